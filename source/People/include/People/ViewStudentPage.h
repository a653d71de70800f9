// The view of one student: its identifier, the person's details (the base's), the unique student
// identifier with its verification, the Victorian student number (only where the organisation
// reports to Victoria), the current employer, the student loan and employee details by policy,
// the comment, the person's other roles, and the grids of its enrolments and pre-enrolments.
//
// Its menus lead to the AVETMISS view and editor, the student editor, the delete page, the
// refresher letters, the user reports of the student, its USI row and its VSN row, the person
// merge, and, on an installation that switches it on (Installation::moodleExport), the export of
// the student as a user of a Moodle site (MoodleExport). Pages of other modules (the enrolment and
// pre-enrolment pages and sequences, the refresher letters) are opened by name through
// PageFactories, with the student's or the row's identity as the number.
//
// Without the right to view students the page shows nothing of the student: its build fails with
// e::AccessDenied ("View Student"), however it was opened, after a pending enrolment's view is
// pushed. Opened with a page context the page offers only "View {StudentAvetmiss}" and its grids
// only View.
// A page made to show a new enrolment first pushes that enrolment's view on its first build and
// is itself shown when the user comes back. The page owns its grids, retains its identities and
// contexts, and rebuilds everything it shows on every build. GUI thread only.
#pragma once

#include <cstdint>

#include "People/ViewPersonBasePage.h"
#include "entries/SimpleGridEntry.h"
#include "io/filePath.h"
#include "recordclasses/References.h"
#include "records/ClassificationValue.h"
#include "records/LongValues.h"
#include "records/TimeValue.h"

class ViewStudentPage : public ViewPersonBasePage {
public:
    fabrication::Right pageRight() override;
    // A course with the identifier of the course it is based on.
    class BasedOnCourse : public fabrication::ReferValue {
    public:
        BasedOnCourse(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        fabrication::IdentifierValue identifier;
    };
    class EnrolledCourse : public CourseRefer {
    public:
        EnrolledCourse(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        BasedOnCourse basedOn;
    };

    // The student's one-to-one rows, each found through its student reference.
    class ChessnOf : public fabrication::ReverseValue {
    public:
        explicit ChessnOf(fabrication::ValueContainer& student);
        fabrication::StringValue chessn;
    };
    class EmployeeOf : public fabrication::ReverseValue {
    public:
        explicit EmployeeOf(fabrication::ValueContainer& student);
        fabrication::StringValue number;
        fabrication::DateValue startDate;
    };
    class TaxFileNumberOf : public fabrication::ReverseValue {
    public:
        explicit TaxFileNumberOf(fabrication::ValueContainer& student);
        fabrication::StringValue tfn;
    };
    class UsiOf : public fabrication::ReverseValue {
    public:
        explicit UsiOf(fabrication::ValueContainer& student);
        fabrication::StringValue usi;
        fabrication::TimeValue verified;
        UserRefer verifiedBy;
        fabrication::BooleanValue verifiedManually;
    };
    class VsnOf : public fabrication::ReverseValue {
    public:
        explicit VsnOf(fabrication::ValueContainer& student);
        fabrication::ChoiceValue is;
        fabrication::StringValue vsn;
        fabrication::TimeValue printed;
    };

    class StudentQuery : public DerivedByQuery {
    public:
        StudentQuery();
        ~StudentQuery() override;

        AlsoContact alsoContact;
        AlsoTrainer alsoTrainer;
        AlsoUser alsoUser;
        ChessnOf chessn;
        fabrication::ClassificationValue citizenship;
        fabrication::MemoValue comment;
        EmployerRefer currentEmployer;
        EmployeeOf employee;
        fabrication::IdentifierValue identifier;
        TaxFileNumberOf taxFileNumber;
        UsiOf uniqueStudentIdentifier;
        VsnOf victorianStudentNumber;
    };

    // What a grid of the student's rows opens by name: the sequence that adds one for the
    // student, and the pages of a row, each started with the row's identity as the number; the
    // entry whose rights the links follow.
    struct RowPages {
        const char* add;
        const char* view;
        const char* edit;
        const char* remove;
        framework::ModelOfChoiceItem* const* entry;
    };
    class RowGrid : public fabrication::SimpleGridEntry {
    public:
        RowGrid(ViewStudentPage& page, const char* itemName, fabrication::Query& query, const RowPages& pages);
        // Each refused without its right; a page a sequence hands back opens its row's view.
        void addRecord(var::Identity* identity) override;
        void recordReturned(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        const fabrication::GridLinkRights& linkRights() override;

    private:
        void start(const char* name, var::Identity* row, com::Object* context);

        ViewStudentPage& _page;
        const RowPages& _pages;
        fabrication::GridLinkRights _rights;
    };

    class EnrolmentGrid : public RowGrid {
    public:
        class EnrolmentQuery : public fabrication::Query {
        public:
            EnrolmentQuery();
            ~EnrolmentQuery() override;

            fabrication::DateValue commencementDate;
            fabrication::DateValue completionDate;
            EnrolledCourse course;
            fabrication::DateValue enrolmentDate;
            fabrication::DateValue proposedCommencementDate;
            fabrication::DateValue proposedCompletionDate;
            fabrication::ChoiceValue status;
            fabrication::ReferValue student;
            fabrication::Sort byEnrolmentDate;

        private:
            fabrication::SortByCoalesce3 _dateTerm;
            fabrication::SortBy _courseTerm;
        };

        explicit EnrolmentGrid(ViewStudentPage& page);
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;

        EnrolmentQuery query;
        CustomColumn commencement;
        CustomColumn completion;
        CustomColumn partOf;
    };

    class PreEnrolmentGrid : public RowGrid {
    public:
        class PreEnrolmentQuery : public fabrication::Query {
        public:
            PreEnrolmentQuery();
            ~PreEnrolmentQuery() override;

            EnrolledCourse course;
            fabrication::DateValue startDate;
            fabrication::ChoiceValue status;
            fabrication::ReferValue student;
            fabrication::Sort byStartDate;

        private:
            fabrication::SortBy _dateTerm;
            fabrication::SortBy _courseTerm;
        };

        explicit PreEnrolmentGrid(ViewStudentPage& page);
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;

        PreEnrolmentQuery query;
        CustomColumn partOf;
    };

    // The factories; the context may be null.
    static ViewStudentPage* create(var::Identity* identity, fabrication::PageContext* context);
    static void push(qv::Page* page, var::Identity* identity, fabrication::PageContext* context);
    static void open(fabrication::Entry& grid, var::Identity* identity, fabrication::PageContext* context);
    // The student beneath the view of its new enrolment, which the first build pushes. With a
    // course template that view starts the template's event pages, and has no context of its own.
    static ViewStudentPage* createOpeningEnrolment(var::Identity* student, var::Identity* enrolment,
                                                   var::Identity* courseTemplate,
                                                   fabrication::PageContext* enrolmentContext);
    // Without the grids: the page the enrolment and pre-enrolment views open.
    static ViewStudentPage* createWithoutGrids(var::Identity* identity);
    static void pushWithoutGrids(qv::Page* page, var::Identity* identity);

    void dealloc() override;
    void writeDetailsMenu(fabrication::MenuWriter& writer) override;
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    // The export of "Export to Moodle"; the file written in written.
    void exportToMoodle(file::Path& written);

    EnrolmentGrid enrolmentGrid;
    PreEnrolmentGrid preEnrolmentGrid;
    bool showEnrolments = true;
    bool showPreEnrolments = true;
    std::int32_t usiIdentity = 0;
    std::int32_t vsnIdentity = 0;
    com::Retained<var::Identity> pendingEnrolment;
    com::Retained<fabrication::PageContext> pendingEnrolmentContext;
    com::Retained<var::Identity> pendingCourseTemplate;

private:
    ViewStudentPage();

    void viewAvetmissClicked(qv::Link*);
    void editClicked(qv::Link*);
    void editAvetmissClicked(qv::Link*);
    void deleteClicked(qv::Link*);
    void refreshersClicked(qv::Link*);
    void moodleClicked(qv::Link*);
};
