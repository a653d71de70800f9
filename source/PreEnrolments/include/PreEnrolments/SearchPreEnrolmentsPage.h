// The pre-enrolment search: criteria above (student, intake group, course, intake, report-to body,
// funding type, status with a range of start dates, employer, trainer), the matching
// pre-enrolments in a grid below, once per funding row, and their workbook ("Export to Excel").
//
// The list is described once, as a column table of the grid and the workbook. Every build of the
// page, and every export before it writes, clears the grid's conditions and sets them again from
// the criteria on the screen, every date a bound parameter; the export first passes the entries'
// checks as "Search" does, so its criteria lines and its rows always agree. The range of start
// dates applies whatever the status: with `started` alone (pre-enrolments since finished or
// cancelled included), with another status together with it, with none by itself. A chosen
// funding type restricts to the pre-enrolments with a funding row of that type, with or without a
// report-to body.
//
// The student entry takes free text: Enter with a student chosen opens the student's view, with
// text it searches by the text. Made autoreleased by create; the page owns its criteria record,
// entries, query and grid. GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/ListPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/ListGrid.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "toolkit/qvTick.h"

namespace fabrication {
class EntryStart;
}

class SearchPreEnrolmentsPage : public ListPage {
public:
    static constexpr const char* FactoryName = "SearchPreEnrolmentsPage";
    static constexpr const char* Title = "Search {PreEnrolment|s}";

    // The pre-enrolments, one row per funding row (one without any once).
    class Rows : public fabrication::Query {
    public:
        class Student : public StudentRefer {
        public:
            explicit Student(fabrication::ValueContainer& container);
            fabrication::ReferValue currentEmployer;
        };
        // A funding row's type by its name alone: every row of the list joins it, and the list
        // reads nothing else of it.
        class FundingType : public fabrication::ReferValue {
        public:
            explicit FundingType(fabrication::ReverseValue& funding);
            fabrication::StringValue name;
        };

        Rows();
        ~Rows() override;

        CourseRefer course;
        EmployerRefer employer;
        fabrication::DateValue finishDate;
        IntakeRefer intake;
        fabrication::ReferValue reportTo;
        fabrication::DateValue startDate;
        fabrication::ChoiceValue status;
        Student student;
        TrainerRefer trainer;
        fabrication::ReverseValue funding;
        FundingType fundingType;
        fabrication::Sort byIdentifier, byName, byStartDate;

    private:
        fabrication::SortBy _identifier;
        fabrication::SortByNames _names;
        fabrication::SortBy _namesIdentifier, _startDate, _startIdentifier;
    };

    class Grid : public fabrication::ListGrid<Rows> {
    public:
        Grid(SearchPreEnrolmentsPage& page, Rows& query);

        void addRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        // The row's student.
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        void viewStudentClicked(qv::Link* link = nullptr);
        // "Show {Employer}" and "Show {IntakeGroup}": the column shown or hidden, the page anew.
        void shownTicked(qv::Tick* tick = nullptr);
        // The workbook's optional columns the ticks ask for.
        unsigned exportOptions() const;

        // Unticked whenever the page is made, kept in memory only; the two "Export" ticks change
        // only the next workbook.
        qv::TickValue showEmployer, showIntake, exportFundingType, exportTrainer;

    private:
        SearchPreEnrolmentsPage& _page;
        fabrication::GridLinkRights _rights;
    };

    // Autoreleased, its criteria reset to the status `started`.
    static SearchPreEnrolmentsPage* create();
    static void open(fabrication::EntryStart& opener);

    void advanceFrom(fabrication::Entry* after) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;
    // The workbook: the title, the criteria as the form shows them now, "Printed on:" today, the
    // headings and the rows under the conditions they make, in the first sort, and their count.
    void writeTo(fabrication::TableWriter& writer) override;

    // "Current Employer?" clear, the application's only report-to body, the status given.
    void resetCriteria(framework::ModelOfChoiceItem* status);
    // The grid's conditions from the criteria as the form shows them now.
    void restrictQuery();

    SearchAlter searchRecord;
    Rows rows;
    StudentEntry studentEntry;
    IntakeGroupEntry intakeGroupEntry;
    CourseEntry courseEntry;
    IntakeEntry intakeEntry;
    ReportToEntry reportToEntry;
    FundingTypeEntry fundingTypeEntry;
    fabrication::ChoiceEntry statusEntry;
    fabrication::DateEntry datesFromEntry;
    fabrication::DateEntry datesThruEntry;
    fabrication::BooleanEntry employerCurrentEntry;
    EmployerEntry employerEntry;
    TrainerEntry trainerEntry;
    Grid grid;

protected:
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;

private:
    SearchPreEnrolmentsPage();

    void writeExportCriteria(fabrication::TableWriter& writer);
};
