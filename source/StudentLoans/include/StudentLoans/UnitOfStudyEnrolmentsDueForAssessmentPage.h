// The units of study due for assessment: the unit-of-study enrolments whose module enrolments have
// all ended (one without any passes), and that are not yet assessed (nor did not start), or one of
// whose modules ended after the unit's own actual end; narrowed to a course, with the workbook
// "Unit of Study Enrolments due for Assessment.xls". A row's due date is the latest end of its
// module enrolments; "Add {a EventType.vetFeeHelpMark}" (and Enter or a double click on a row)
// opens a new assessment event of the row's enrolment dated with it, for a user whose event
// rights allow adding one: the action asks again, since a click on a row goes round the link.
//
// The page owns its criteria record, entry, query and grid (members); made autoreleased by create.
// GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/ListPage.h"
#include "StudentLoans/UnitOfStudyEnrolmentRows.h"
#include "entries/ListGrid.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/SubQueryValue.h"
#include "values/comClock.h"

class UnitOfStudyEnrolmentsDueForAssessmentPage : public ListPage {
public:
    static constexpr const char* Title = "{UnitOfStudyEnrolment|s} due for Assessment";

    class Rows : public UnitOfStudyEnrolmentRows {
    public:
        // The row's module enrolments with their actual end.
        class Modules : public fabrication::SubQuery {
        public:
            explicit Modules(fabrication::ValueContainer& container);
            fabrication::DateValue actualEndDate;
        };

        Rows();
        ~Rows() override;

        // Those still open (M1), and those whose latest end is the due date (M2).
        Modules open;
        Modules ended;
        fabrication::DateMaxOf dueDate;
        fabrication::Sort byRecent;

    private:
        fabrication::SortBy _recentDue, _recentIdentifier, _recentStart;
    };

    // What a row carries: its due date (zero for none), its enrolment and its student.
    class Extra : public com::Object {
    public:
        Extra(const com::Clock& due, std::int32_t enrolmentIdentity, std::int32_t studentIdentity)
            : dueDate(due), enrolment(enrolmentIdentity), student(studentIdentity)
        {}
        com::Clock dueDate;
        std::int32_t enrolment;
        std::int32_t student;
    };

    class EnrolmentGrid : public fabrication::ListGrid<UnitOfStudyEnrolmentRows> {
    public:
        EnrolmentGrid(UnitOfStudyEnrolmentsDueForAssessmentPage& page, Rows& query);
        void openRecord(var::Identity* identity) override;
        // The right "Add a Mark" is written by.
        static fabrication::Right markRight();
        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        // The new assessment event of the selected row; nothing without one or without the right.
        void addAssessment(qv::Link* link = nullptr);

    private:
        UnitOfStudyEnrolmentsDueForAssessmentPage& _page;
    };

    // The name the VET student loan menu opens the page by.
    static constexpr const char* FactoryName = "UnitOfStudyEnrolmentsDueForAssessmentPage";

    static UnitOfStudyEnrolmentsDueForAssessmentPage* create();

    void advanceFrom(fabrication::Entry* after) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    void applyCriteria();
    void writeTo(fabrication::TableWriter& writer) override;

    SearchAlter search;
    Rows rows;
    CourseEntry courseEntry;
    EnrolmentGrid grid;

protected:
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;

private:
    UnitOfStudyEnrolmentsDueForAssessmentPage();
};
