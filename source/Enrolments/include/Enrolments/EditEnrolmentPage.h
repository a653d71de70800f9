// The page on which one enrolment is added or edited (EditEnrolmentPage): the last step of the
// add-enrolment sequence, and the editor the enrolment view opens.
//
// Its form is written by the funding grid (EditEnrolmentPage::FundingGrid): the enrolment form,
// the default funding, the additional fundings and the survey block, in that order. What the
// form shows, the defaults it fills in and the values cleared on saving follow the AVETMISS state
// of the enrolment's report-to body and the installation's policy. A new enrolment takes its
// defaults from the add-enrolment detail, the pre-enrolment it comes from, its course template
// and its intake. A new default funding is named by the enrolment in a second save of the same
// transaction, since its identity exists only once the children are saved.
//
// The page owns its record and entries and retains the detail it was made for. GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/AddEnrolmentDetail.h"
#include "entries/ChoiceEntries.h"
#include "entries/ClassificationEntry.h"
#include "entries/DateEntries.h"
#include "entries/EditPage.h"
#include "entries/EntryRecord.h"
#include "entries/GridEntry.h"
#include "entries/Marker.h"
#include "entries/NumberEntries.h"
#include "entries/ReferOptionEntries.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/EnrolmentAlter.h"
#include "recordclasses/alter/PreEnrolmentAlter.h"
#include "records/ScalarValues.h"
#include "toolkit/qvTick.h"

namespace qv {
class Link;
class Tick;
}  // namespace qv

namespace fabrication {
class EntryStart;
class GridWriter;
class MenuWriter;
}  // namespace fabrication

// The enrolment with what the editor reads of its course and intake.
class EditEnrolmentAlter : public EnrolmentAlter {
public:
    EditEnrolmentAlter();
    ~EditEnrolmentAlter() override;

    fabrication::NumberValue courseDefaultHours;
    fabrication::ReferValue intakeDeliveryLocation;
    fabrication::ReferValue intakeStudyMode;
    // The linked enrolments' default funding types, which bind the default funding's type; the
    // page reads them whenever a link changes.
    fabrication::ReferValue recommenceDefaultFunding;
    FundingTypeRefer recommenceFundingType;
    fabrication::ReferValue supersedeDefaultFunding;
    FundingTypeRefer supersedeFundingType;
};

class EditEnrolmentPage : public fabrication::EditPage {
public:
    fabrication::LinkRule saveRule() override;
    // One funding row of the enrolment. A deleted row keeps its child with the present flag
    // cleared: the row stays, greyed, until the save removes it.
    class Funding : public fabrication::EntryRecord<EditEnrolmentPage> {
    public:
        Funding(EditEnrolmentPage& page, EnrolmentAlter::Funding& child);

        // The row's entries for the enrolment's state; `showOverride` is the grid's tick.
        void writeRow(fabrication::FormWriter& form, int state, bool showOverride);
        void updateEnabled();
        bool isDefault() const;
        bool present() const;
        // The AVETMISS state of the chosen funding type's report-to body, 0 without one.
        int typeState() const;

        void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
        qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
        bool allowsNull(fabrication::Entry* entry) override;
        bool accepts(fabrication::Entry* entry) override;

        bool nonAvetmiss = false;
        EnrolmentAlter::Funding& child;
        // The enrolment's report-to as the child's reference to its enrolment carries it: the
        // funding types offered are those of that body.
        fabrication::ReferValue enrolmentReportTo;
        FundingTypeEntry typeEntry;
        // "Must match original enrolement: " with the linked enrolment's type as a link.
        fabrication::Marker mustMatch;
        fabrication::BooleanValue reportToAvetmiss;
        ApprenticeshipCentreEntry apprenticeshipCentreEntry;
        fabrication::DateEntry apprenticeshipCommencementDateEntry;
        fabrication::DateEntry apprenticeshipCompletionDateEntry;
        fabrication::StringEntry contractEntry;
        fabrication::StringEntry studentIdEntry;
        fabrication::DateEntry commencementOverrideEntry;
        fabrication::ClassificationEntry industryCodeEntry;
        fabrication::StringEntry bookingIdEntry;
        fabrication::StringEntry commitmentIdEntry;
        fabrication::BooleanEntry commitmentClaimedEntry;
        fabrication::MoneyEntry tuitionFeeRateEntry;
        fabrication::Marker tuitionFeeMarker;
        fabrication::NumberEntry uniqueSupervisedHoursEntry;

    private:
        // The recommenced, else the superseded enrolment's Victorian default funding type when it
        // differs from this row's; null otherwise. Only the default row is bound.
        FundingTypeRefer* mustMatchType() const;
        void writeMustMatch(fabrication::Marker*, fabrication::MarkerWriter& writer);
        void writeTuitionFee(fabrication::Marker*, fabrication::MarkerWriter& writer);
        void matchClicked(qv::Link*);
        bool needsUniqueSupervisedHours() const;
    };
    using Fundings = fabrication::EntryRecords<EditEnrolmentPage, Funding, EnrolmentAlter, EnrolmentAlter::Funding>;

    // The grid that writes the whole form, row after row; each funding is a selectable row for
    // the menu.
    class FundingGrid : public fabrication::GridEntry {
    public:
        explicit FundingGrid(EditEnrolmentPage& page);

        void writeGrid(fabrication::GridWriter& writer) override;
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void setNonAvetmiss(bool nonAvetmiss) { _nonAvetmiss = nonAvetmiss; }
        bool nonAvetmiss() const { return _nonAvetmiss; }

        // The menu's actions on the selected row.
        void addFunding();
        void makeDefault();
        void deleteSelected();
        void undeleteSelected();
        // The first selected row; asserts the row object is a funding row.
        Funding* selectedRow() const;

        // "Show {Enrolment.commencementOverride}".
        qv::TickValue showCommencementOverride;

    private:
        // The selected row, asserted to be an additional funding whose present flag is as given.
        Funding* selectedAdditional(bool present) const;
        void writeFundingRow(fabrication::GridWriter& writer, Funding& row, int state);
        void addClicked(qv::Link*) { addFunding(); }
        void makeDefaultClicked(qv::Link*) { makeDefault(); }
        void deleteClicked(qv::Link*) { deleteSelected(); }
        void undeleteClicked(qv::Link*) { undeleteSelected(); }
        void overrideChanged(qv::Tick*);

        EditEnrolmentPage& _page;
        bool _nonAvetmiss = false;
    };

    // The existing enrolment of that identity.
    static EditEnrolmentPage* create(var::Identity* identity);
    // That page started from an entry in a new process.
    static void startEdit(fabrication::EntryStart& opener, var::Identity* identity);
    // A new enrolment for the detail of the add-enrolment sequence, whose enrolment holder takes
    // the new identity.
    static EditEnrolmentPage* createForAdd(AddEnrolmentDetail* detail);

    void dealloc() override;

    // A new enrolment made once keeps what the user entered when the page is built again after a
    // step back.
    void load() override;
    void afterLoad() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeForm(fabrication::SectWriter&, fabrication::FormWriter&) override {}
    void afterStore() override;
    void beforeSave(odbc::Transaction& transaction) override;
    void afterSave(odbc::Transaction& transaction) override;
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;
    bool accepts(fabrication::Entry* entry) override;
    bool check() override;

    // The form of the enrolment's own fields, and the survey block.
    void writeEnrolmentForm(fabrication::FormWriter& form, int state);
    void writeSurvey(fabrication::FormWriter& form);
    void updateDeliveryLocationEnabled();
    void updateStudyModeEnabled();

    // The answer of the recommencement question: kind 0 recommences the enrolment of the
    // identity, 1 supersedes it, 2 neither.
    void linkAnswered(std::int32_t identity, int kind);

    // The AVETMISS state of the report-to body, 0 without one.
    int state() const;
    bool isVetFeeHelpCourse() const;
    Funding* defaultFundingRow();
    EnrolmentAlter::Funding* fundingDefault() const { return _fundingDefault; }
    FundingGrid& fundingGrid() { return _fundingGrid; }

    EditEnrolmentAlter record;
    fabrication::DateEntry enrolmentDateEntry;
    fabrication::ReferEntryAsOption brandEntry;
    fabrication::ClassificationEntry studyReasonEntry;
    IntakeEntry intakeEntry;
    fabrication::ReferEntryAsOption studyModeEntry;
    AgentEntry agentEntry;
    fabrication::BooleanEntry vetInSchoolsEntry;
    SchoolEntry schoolEntry;
    EmployerEntry employerEntry;
    fabrication::BooleanEntry employerIsPlacementEntry;
    ContactEntry employerContactEntry;
    EmployerEntry employmentAgencyEntry;
    ProgramEntry programEntry;
    DeliveryLocationEntry deliveryLocationEntry;
    fabrication::ReferEntryAsOption deliveryMethodEntry;
    fabrication::ReferEntryAsOption assessmentMethodEntry;
    fabrication::ClassificationEntry concessionTypeEntry;
    fabrication::StringEntry concessionReferenceEntry;
    fabrication::MoneyEntry tuitionFeeEntry;
    fabrication::ClassificationEntry trainingPlanDevelopedEntry;
    fabrication::ClassificationEntry attendanceEntry;
    fabrication::DateEntry commencementOverrideEntry;
    fabrication::ClassificationEntry eligibilityExemptionEntry;
    fabrication::ClassificationEntry trainingTypeEntry;
    fabrication::ClassificationEntry enrolmentCategoryEntry;
    fabrication::BooleanEntry vetFeeHelpEntry;
    fabrication::StringEntry ecafIdEntry;
    Fundings fundingsEntry;
    fabrication::ExistEntry surveyEntry;
    fabrication::ReferEntryAsOption hearAboutUsEntry;
    fabrication::StringEntry hearAboutUsSpecifyEntry;

protected:
    explicit EditEnrolmentPage(AddEnrolmentDetail* detail);

    // Pushes the recommencement question (EditEnrolmentLinkPage) for the student and course,
    // answering through linkAnswered; false leaves the form to be written at once.
    virtual bool pushLinkPage(bool automatic);
    void linkPageAnswered(qv::Page* parent, com::Object* answer, bool& accepted);

private:
    void loadNew();
    void applyCourseTemplate();
    void copyLinkedDefaults(std::int32_t identity);
    // The linked enrolments' default funding types, read afresh for the funding rows' binding.
    void loadLinkedFundingTypes();
    void fillStateDefaults(int state);
    void updateConcessionReferenceEnabled();
    void updateSurveyEnabled();
    void updateEcafEnabled();
    // The state rule of a Queensland concession "@" under a funding code that needs one.
    bool concessionRefused();
    void employerChosen();
    void intakeChosen();
    void reviewLink(qv::Link*) { pushLinkPage(false); }

    com::Retained<AddEnrolmentDetail> _addEnrolment;
    com::Retained<var::Identity> _course;
    com::Retained<var::Identity> _student;
    com::Retained<var::Identity> _courseTemplate;
    com::Retained<var::Identity> _preEnrolment;
    EnrolmentAlter::Funding* _fundingDefault = nullptr;
    bool _linkAnswered = false;
    bool _newPrepared = false;
    PreEnrolmentAlter _preEnrolmentRecord;
    FundingGrid _fundingGrid;
};
