// A pre-enrolment's add sequence, editor and delete page. A pre-enrolment is a student's planned
// enrolment in a course before the enrolment exists: the report-to body, a start date, the brand,
// intake, trainer, school and employer, and its funding rows, each naming a funding type of the
// report-to body and, for apprenticeship funding, the details the body's state asks for.
//
// The add sequence (`AddPreEnrolmentProcess`) asks for the student when none is given, then the
// course (the qualification and a course based on it, with `enrolmentBasedOn`), then the editor.
// The editor's form is written by its funding grid: the pre-enrolment's own rows, "Default
// Funding" and a row per funding; a row deleted there is greyed and kept until the save removes
// it. The funding row's labels, checks and enabling follow the rules the enrolment editor's rows
// use (Application/FundingRules.h and Application/FundingEntries.h); its type picker offers the
// funding types of the pre-enrolment's report-to body, so the row is labelled and checked by one
// state.
//
// The signed-in user's "preEnrolment" right greys "Save Changes" and "Confirm Delete", and every
// save and delete asks it again when it runs, refusing with e::AccessDenied before anything is
// written; a page drawn without it (reached so, or the right gone while it is open) stays drawn.
// Pages are made autoreleased and own their record and entries; identity holders are retained. GUI
// thread only.
#pragma once

#include "PreEnrolments/PreEnrolmentLinks.h"
#include "Shared/AddEnrolmentDetail.h"
#include "entries/ChoiceEntries.h"
#include "entries/ClassificationEntry.h"
#include "entries/DateEntries.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/EntryRecord.h"
#include "entries/GridEntry.h"
#include "entries/Marker.h"
#include "entries/NumberEntries.h"
#include "entries/ReferOptionEntries.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/PreEnrolmentAlter.h"
#include "toolkit/qvProcess.h"

namespace fabrication {
class EntryStart;
class GridWriter;
class MarkerWriter;
}  // namespace fabrication

// The completion object of the add sequence: the new pre-enrolment's identity holder.
class AddPreEnrolmentProcessDetail : public com::Object {
public:
    static AddPreEnrolmentProcessDetail* create(var::Identity* preEnrolment);
    void dealloc() override;
    var::Identity* preEnrolment() const { return _preEnrolment; }
    // The new pre-enrolment's view, pushed from the page that started the sequence (assertion
    // "sender").
    void completed(qv::Page* sender, com::Object* answer, bool& accepted);

private:
    com::Retained<var::Identity> _preEnrolment;
};

class AddPreEnrolmentProcess : public qv::Process {
public:
    // The steps for the student given (none or an empty one asks for it), named "Add
    // {PreEnrolment}"; autoreleased.
    static AddPreEnrolmentProcess* create(var::Identity* student);
    // Appends the steps to a process made elsewhere (the PageFactories one), as create does; the
    // new pre-enrolment goes into the answer when one is given.
    static void appendSteps(qv::Process& process, var::Identity* student, var::Identity* answer = nullptr);
    static void start(fabrication::EntryStart& opener, var::Identity* student);
};

class EditPreEnrolmentPage : public fabrication::EditPage {
public:
    class Funding : public fabrication::EntryRecord<EditPreEnrolmentPage> {
    public:
        Funding(EditPreEnrolmentPage& page, PreEnrolmentAlter::Funding& child);

        // The row's entries for the pre-enrolment's state.
        void writeRow(fabrication::FormWriter& form, int state);
        void updateEnabled();
        bool present() const;

        void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
        qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
        bool allowsNull(fabrication::Entry* entry) override;
        bool accepts(fabrication::Entry* entry) override;

        PreEnrolmentAlter::Funding& child;
        // The pre-enrolment's report-to as the child's reference to it carries it: the funding
        // types offered are those of that body.
        fabrication::ReferValue preEnrolmentReportTo;
        FundingTypeEntry typeEntry;
        ApprenticeshipCentreEntry apprenticeshipCentreEntry;
        fabrication::DateEntry apprenticeshipCommencementDateEntry;
        fabrication::DateEntry apprenticeshipCompletionDateEntry;
        fabrication::StringEntry contractEntry;
        fabrication::StringEntry studentIdEntry;
        fabrication::ClassificationEntry industryCodeEntry;
        fabrication::StringEntry bookingIdEntry;
        fabrication::StringEntry commitmentIdEntry;
        fabrication::MoneyEntry tuitionFeeRateEntry;
        fabrication::Marker tuitionFeeMarker;

    private:
        void writeTuitionFee(fabrication::Marker*, fabrication::MarkerWriter& writer);
    };
    using Fundings =
        fabrication::EntryRecords<EditPreEnrolmentPage, Funding, PreEnrolmentAlter, PreEnrolmentAlter::Funding>;

    // The grid that writes the whole form; each funding is a selectable row for the menu.
    class FundingGrid : public fabrication::GridEntry {
    public:
        explicit FundingGrid(EditPreEnrolmentPage& page);

        void writeGrid(fabrication::GridWriter& writer) override;
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;

        // The menu's actions; delete and un-delete assert the selected row's present flag.
        void addFunding();
        void deleteSelected();
        void undeleteSelected();
        // The selected row; asserts the row object is a funding row.
        Funding* selectedRow() const;

    private:
        void addClicked(qv::Link*) { addFunding(); }
        void deleteClicked(qv::Link*) { deleteSelected(); }
        void undeleteClicked(qv::Link*) { undeleteSelected(); }

        EditPreEnrolmentPage& _page;
    };

    static EditPreEnrolmentPage* create(var::Identity* identity);
    // A new pre-enrolment of the student and course the holders name (the add sequence's last
    // step); the identity holds the new row's after the save.
    static EditPreEnrolmentPage* createForAdd(var::Identity* identity, var::Identity* student, var::Identity* course);
    static void open(fabrication::EntryStart& opener, var::Identity* identity);

    void dealloc() override;
    void afterLoad() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void afterStore() override;
    void writeForm(fabrication::SectWriter&, fabrication::FormWriter&) override {}
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    fabrication::LinkRule saveRule() override;

    // The AVETMISS state of the pre-enrolment's report-to body, 0 without one.
    int state() const;
    FundingGrid& fundingGrid() { return _fundingGrid; }
    // The pre-enrolment's own rows of the form.
    void writePreEnrolmentForm(fabrication::FormWriter& form);

    PreEnrolmentAlter record;
    fabrication::DateEntry startDateEntry;
    ReportToEntry reportToEntry;
    fabrication::ReferEntryAsOption brandEntry;
    IntakeEntry intakeEntry;
    TrainerEntry trainerEntry;
    fabrication::BooleanEntry vetInSchoolsEntry;
    SchoolEntry schoolEntry;
    EmployerEntry employerEntry;
    ContactEntry employerContactEntry;
    EmployerEntry employmentAgencyEntry;
    Fundings fundingsEntry;

protected:
    EditPreEnrolmentPage();
    // The holders a new pre-enrolment takes its student and course from.
    void addFor(var::Identity* student, var::Identity* course);

private:
    void employerChosen();

    com::Retained<var::Identity> _student;
    com::Retained<var::Identity> _course;
    FundingGrid _fundingGrid;
    PreEnrolmentLinks _links{*this};
};

class DeletePreEnrolmentPage : public fabrication::DeletePage {
public:
    static DeletePreEnrolmentPage* create(var::Identity* identity, fabrication::PageContext* context);
    static void open(fabrication::EntryStart& opener, var::Identity* identity);
    static void start(fabrication::EntryStart& opener, var::Identity* identity);

    void dealloc() override;
    // The student, report-to and course as links, then the start date.
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    fabrication::LinkRule deleteRule() override;

    PreEnrolmentAlter record;

private:
    DeletePreEnrolmentPage();

    PreEnrolmentLinks _links{*this};
};
