// The page that shows one enrolment (ViewEnrolmentPage): the enrolment summary in one of three
// layouts, then a line of tabs and the current tab. Every part of the program that views an
// enrolment opens it, by name through PageFactories ("ViewEnrolmentPage",
// "ViewEnrolmentPage.invoices" to start on the invoices tab, and
// "ViewEnrolmentPage.createForCourseTemplate" for an enrolment just added with a course template)
// or through its openers.
//
// What the page and its tabs share lives in one ViewEnrolmentCommon: the enrolment, the facts the
// tabs read (reloaded from the enrolment's row on every build, before anything is written), the
// two layout options and a course template whose event sequence is still to start. The options
// are the page's settings ("summary", "recent-events"), read once a page and stored by the page
// machinery when the page stops being fore, so a choice holds for the next enrolment viewed.
//
// The summary (SummaryWriter) is two numbered lists, dates and details, paired row by row in the
// two-column layouts; the VET FEE-HELP line and the fundings are held back so that they stand
// level with the later dates. The fundings list marks the default funding.
//
// Opened inside a page context the page offers no action links, only its options. The page owns
// its tabs (through the tab list) and common state; a tab keeps plain pointers to both. GUI
// thread only.
#pragma once

#include <cstdint>

#include "Enrolments/ViewEnrolmentTabs.h"
#include "ViewPage/ViewPage.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "records/AggregateValues.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvOptionValue.h"
#include "values/AvetmissState.h"
#include "values/comClock.h"

namespace fabrication {
class Entry;
class FormWriter;
}  // namespace fabrication
namespace qv {
class Link;
class OptionMenu;
class Page;
}  // namespace qv

class ViewEnrolmentPage;

// The enrolment's course with the course it is based on.
class ViewEnrolmentCourse : public CourseRefer {
public:
    ViewEnrolmentCourse(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    ~ViewEnrolmentCourse() override;
    CourseRefer basedOn;
};

// An enrolment this one names (recommences, or is superseded through), with that enrolment's
// course and enrolment date.
class ViewEnrolmentLinked : public fabrication::ReferValue {
public:
    ViewEnrolmentLinked(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    ~ViewEnrolmentLinked() override;
    CourseRefer course;
    fabrication::DateValue enrolmentDate;
};
class ViewEnrolmentRecommence : public ViewEnrolmentLinked {
public:
    explicit ViewEnrolmentRecommence(fabrication::ValueContainer& container);
};
class ViewEnrolmentSupersede : public ViewEnrolmentLinked {
public:
    explicit ViewEnrolmentSupersede(fabrication::ValueContainer& container);
};

// The enrolment's row as the page reads it, with the counts of the enrolments that recommence it
// and that supersede it.
class ViewEnrolmentQuery : public ViewPage::ModifiedByQuery {
public:
    ViewEnrolmentQuery();
    ~ViewEnrolmentQuery() override;

    ArchiveBoxRefer archiveBox;
    CancellationReasonRefer cancellationReason;
    fabrication::DateValue commencementDate;
    fabrication::DateValue completionDate;
    ViewEnrolmentCourse course;
    AssessmentMethodRefer defaultAssessmentMethod;
    fabrication::ClassificationValue defaultConcessionType;
    DeliveryLocationRefer defaultDeliveryLocation;
    DeliveryMethodRefer defaultDeliveryMethod;
    FundingRefer defaultFunding;
    EmployerRefer employer;
    EmployerGroupRefer employerGroup;
    fabrication::BooleanValue employerIsPlacement;
    fabrication::DateValue enrolmentDate;
    IntakeRefer intake;
    ProgramRefer program;
    fabrication::DateValue proposedCommencementDate;
    fabrication::DateValue proposedCompletionDate;
    fabrication::DateValue proposedResumeDate;
    fabrication::DateValue recentDate;
    ViewEnrolmentRecommence recommence;
    fabrication::CountValue recommencedCount;
    ReportToRefer reportTo;
    SchoolRefer school;
    fabrication::ChoiceValue status;
    StudentRefer student;
    CourseStudyModeRefer studyMode;
    fabrication::DateValue suspendedDate;
    ViewEnrolmentSupersede supersede;
    fabrication::CountValue supersededCount;
    TrainerRefer trainer;
    fabrication::BooleanValue vetFeeHelp;
};

// What the page shares with its tabs; the facts are copied from the page's query on every build.
class ViewEnrolmentCommon : public com::DisableCopying {
public:
    static constexpr int SingleColumn = 0;
    static constexpr int DatesLeft = 1;
    static constexpr int DatesRight = 2;

    explicit ViewEnrolmentCommon(ViewEnrolmentPage& owner);
    ~ViewEnrolmentCommon() override;

    void load(ViewEnrolmentQuery& query);
    // The two settings, once a page, and the two option lists.
    void prepareOptions();
    void writeOptionsMenu(fabrication::MenuWriter& writer);
    void recentEventsChanged(qv::OptionMenu*);
    void summaryLayoutChanged(qv::OptionMenu*);
    // Pushes the first event page of a pending course template; whether it did.
    bool startCourseTemplate();
    // The completion of every event page of a course-template sequence: the next page, or the end.
    void courseTemplateStepDone(qv::Page* parent, com::Object* answer, bool& accepted);
    void showEventsTab();

    std::int32_t archiveBox = 0;
    com::Clock commencementDate;
    com::Clock completionDate;
    std::int32_t course = 0;
    std::int32_t basedOnCourse = 0;
    com::String defaultAssessmentMethodName;
    std::int32_t defaultAssessmentMethod = 0;
    com::String defaultConcessionTypeCode;
    com::String defaultConcessionTypeTitle;
    std::int32_t defaultDeliveryLocation = 0;
    com::String defaultDeliveryLocationIdentifier;
    com::String defaultDeliveryLocationName;
    com::String defaultDeliveryMethodName;
    std::int32_t defaultDeliveryMethod = 0;
    com::String defaultFundingContract;
    std::int32_t defaultFunding = 0;
    bool defaultFundingIsApprenticeship = false;
    com::String defaultFundingTypeName;
    std::int32_t employer = 0;
    std::int32_t employerGroup = 0;
    com::Clock enrolmentDate;
    com::Retained<framework::ModelOfChoiceItem> status;
    com::Retained<var::Identity> enrolment;
    std::int32_t recommence = 0;
    avetmiss::AvetmissState reportToState;
    std::int32_t school = 0;
    std::int32_t student = 0;
    std::int32_t supersede = 0;
    bool vetFeeHelpVisible = false;
    com::Retained<var::Identity> courseTemplate;
    bool optionsLoaded = false;
    ViewEnrolmentPage* page;
    int recentEvents = 0;
    qv::OptionValue recentEventsOption;
    int summaryLayout = DatesLeft;
    qv::OptionValue summaryLayoutOption;

private:
    // The event page of the sequence's current step, pushed for the state.
    void pushCourseTemplatePage(com::Object* state);
    // The text put under the key, made when missing.
    void store(const char* key, const com::String& text);
};

class ViewEnrolmentPage : public ViewPage {
public:
    fabrication::Right pageRight() override;
    // The block at the top of the page, written from the page's query for one build.
    class SummaryWriter : public com::DisableCopying {
    public:
        static constexpr int DateItems = 8;
        static constexpr int DetailItems = 18;

        // The enrolment's fundings, by their type's name.
        class FundingQuery : public fabrication::Query {
        public:
            FundingQuery();
            ~FundingQuery() override;

            fabrication::StringValue apprenticeshipContract;
            fabrication::StringValue apprenticeshipStudent;
            ApprenticeshipCentreRefer apprenticeshipCentre;
            fabrication::ReferValue enrolment;
            FundingTypeRefer type;
            fabrication::Sort byType;

        private:
            fabrication::SortBy _typeTerm;
        };

        explicit SummaryWriter(ViewEnrolmentPage& page);
        ~SummaryWriter() override;

        // Record::load of the query; a missing row fails there.
        void load(std::int32_t enrolment);
        void writeDatesLeft(fabrication::FormWriter& form);
        void writeDatesRight(fabrication::FormWriter& form);
        void writeSingleColumn(fabrication::FormWriter& form);

        // Each writes the item at the index, when it shows anything, and advances the index;
        // whether it wrote.
        bool writeDateItem(int& index, fabrication::FormWriter& form, int side);
        bool writeDetailItem(int& index, fabrication::FormWriter& form, int side);
        // Advances over an item that would show nothing; whether it did.
        bool skipEmptyDates(int& index) const;
        bool skipEmptyDetails(int& index) const;
        // The detail held back (H), the date index up to which it is held (DH) and the one up to
        // which the fundings are held (DF).
        void holdPoints(int& held, int& heldUntil, int& fundingsUntil) const;

        ViewEnrolmentQuery query;
        FundingQuery fundings;

    private:
        void writeTwoColumns(fabrication::FormWriter& form, bool datesLeft);
        bool dateShown(int index) const;
        bool detailShown(int index) const;
        void writeFundings(fabrication::FormWriter& form);
        // A link written by the entry's view right (or the edit right when asked): greyed without
        // it, and refused in the caption (the text when none) when followed without it.
        void writeLink(fabrication::FormWriter& form, framework::ModelOfChoiceItem* entry, const com::String& text,
                       void (ViewEnrolmentPage::*action)(qv::Link*), bool editRight, const char* caption);
        void writeValueLink(fabrication::FormWriter& form, framework::ModelOfChoiceItem* entry,
                            fabrication::Value& value, void (ViewEnrolmentPage::*action)(qv::Link*),
                            const char* caption);

        ViewEnrolmentPage* _page;
    };

    // The enrolments that recommence, or that supersede, the page's enrolment; a row opens its
    // view.
    class LinkedEnrolmentsPage : public fabrication::EntryPage {
    public:
        class Grid : public fabrication::SimpleGridEntry {
        public:
            class RowQuery : public fabrication::Query {
            public:
                RowQuery();
                ~RowQuery() override;

                fabrication::DateValue commencementDate;
                fabrication::DateValue completionDate;
                CourseRefer course;
                fabrication::DateValue enrolmentDate;
                fabrication::ReferValue recommence;
                fabrication::ChoiceValue status;
                fabrication::ReferValue supersede;
                fabrication::Sort byEnrolmentDate;

            private:
                fabrication::SortBy _dateTerm;
                fabrication::SortBy _courseTerm;
            };

            explicit Grid(LinkedEnrolmentsPage& page);
            void viewRecord(var::Identity* identity) override;
            void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                            int selectionState) override;

            RowQuery query;
        };

        // Rows whose recommence (or, when superseding, supersede) is the enrolment; autoreleased.
        static LinkedEnrolmentsPage* create(std::int32_t enrolment, bool superseding);
        // It lists enrolments: the right to view them, asked again when the page is built.
        fabrication::Right pageRight() override;
        void writeBody(fabrication::SectWriter& writer) override;

        Grid grid;

    private:
        LinkedEnrolmentsPage(std::int32_t enrolment, bool superseding);
        std::int32_t _enrolment;
        bool _superseding;
    };

    // A page with its tabs, current the modules tab, or the invoices tab when asked; the context
    // (retained, may be null) makes it a browsing page. Autoreleased.
    static ViewEnrolmentPage* create(var::Identity* enrolment, bool openOnInvoices, com::Object* context);
    // Started from the grid entry in a new process.
    static void open(fabrication::Entry& grid, var::Identity* enrolment, com::Object* context);
    static void openOnInvoices(fabrication::Entry& grid, var::Identity* enrolment, com::Object* context);
    // Pushed as the one step of a new child process of the page.
    static void push(qv::Page& from, var::Identity* enrolment, com::Object* context);
    // A page that starts the template's event sequence on its first build; the caller pushes it.
    static ViewEnrolmentPage* createForCourseTemplate(var::Identity* enrolment, var::Identity* courseTemplate);

    void dealloc() override;
    com::Object* pageIdentity() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void writeOptionsMenu(fabrication::MenuWriter& writer) override;

    void addTabs(bool onInvoices);

    // ---- The links' actions -----------------------------------------------------------------
    void editEnrolment(qv::Link*);
    void deleteEnrolment(qv::Link*);
    void viewStudent(qv::Link*);
    void viewCourse(qv::Link*);
    void viewRecommenceEnrolment(qv::Link*);
    void viewSupersedeEnrolment(qv::Link*);
    void viewBasedOnCourse(qv::Link*);
    void viewArchiveBox(qv::Link*);
    // The centre's identity is the link's object.
    void viewApprenticeshipCentre(qv::Link* sender);
    void viewEmployer(qv::Link*);
    void viewEmployerGroup(qv::Link*);
    void viewSchool(qv::Link*);
    void showDetailTab(qv::Link*);
    void listRecommenced(qv::Link*);
    void listSuperseded(qv::Link*);
    void changeCourse(qv::Link*);
    // The course picked for "Change": the enrolment and each module enrolment's folder, in one
    // transaction. A course without folders changes nothing and says so.
    void courseChosen(qv::Page* parent, com::Object* answer, bool& accepted);

    ViewEnrolmentCommon common;
    ViewEnrolment_detail* detailTab = nullptr;
    ViewEnrolment_events* eventsTab = nullptr;
    ViewEnrolment_invoices* invoicesTab = nullptr;
    ViewEnrolment_vetFeeHelp* vetFeeHelpTab = nullptr;

protected:
    ViewEnrolmentPage();
    // The inputs of create: the enrolment, the context and the tabs.
    void prepare(var::Identity* enrolment, bool openOnInvoices, com::Object* context);

private:
    // The page registered under the name for the identity, started in a new process.
    void startNamed(const char* name, std::int32_t row, com::Object* object = nullptr);
};
