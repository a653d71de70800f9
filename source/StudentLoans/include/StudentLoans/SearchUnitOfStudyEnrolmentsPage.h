// The unit-of-study enrolment search: the unit-of-study enrolments by student, course, unit of
// study, enrolment state, what they are ("Is": active, assessed, charged, due to end, due to
// invoice, due to charge, enrolled, invoiced) between two dates, and mark; a grid whose rows open
// their enrolment, and the workbook "Unit of Study Enrolments.xls" of every row found.
//
// The criteria live in an unsaved Search record; the grid's conditions are made anew from them
// each time the page is written and before the workbook, so what is written is what the form
// shows. The grid and the workbook are one column table. The page owns its criteria record,
// entries, query and grid (members); made autoreleased by create. GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/ListPage.h"
#include "StudentLoans/UnitOfStudyEnrolmentRows.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/ListGrid.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/SubQueryValue.h"

class SearchUnitOfStudyEnrolmentsPage : public ListPage {
public:
    static constexpr const char* Title = "Search {UnitOfStudyEnrolment|s}";

    class Rows : public UnitOfStudyEnrolmentRows {
    public:
        // The unit-of-study events of the row, with their event's date and type.
        class Events : public fabrication::SubQuery {
        public:
            explicit Events(fabrication::ValueContainer& container);
            fabrication::ReferValue event;
            fabrication::DateValue date;
            fabrication::ChoiceValue type;
        };

        Rows();
        ~Rows() override;

        // The assistance notice rules' and the invoice notice rules'.
        Events charges;
        Events invoices;
    };

    // Keyed by the row's enrolment, whose view it opens; the row object is the student.
    class EnrolmentGrid : public fabrication::ListGrid<UnitOfStudyEnrolmentRows> {
    public:
        EnrolmentGrid(SearchUnitOfStudyEnrolmentsPage& page, Rows& query);
        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void viewStudentClicked(qv::Link* link = nullptr);
    };

    // Autoreleased: "active" between no dates, every other criterion empty.
    // The name the VET student loan menu opens the page by.
    static constexpr const char* FactoryName = "SearchUnitOfStudyEnrolmentsPage";

    static SearchUnitOfStudyEnrolmentsPage* create();

    void advanceFrom(fabrication::Entry* after) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;

    // The grid's conditions from the entries as they are now.
    void applyCriteria();
    void writeTo(fabrication::TableWriter& writer) override;

    SearchAlter search;
    Rows rows;
    StudentEntry studentEntry;
    CourseEntry courseEntry;
    UnitOfStudyEntry unitOfStudyEntry;
    fabrication::ChoiceEntry enrolmentStatusEntry;
    fabrication::ChoiceEntry isEntry;
    fabrication::DateEntry datesFromEntry;
    fabrication::DateEntry datesThruEntry;
    fabrication::ChoiceEntry markEntry;
    EnrolmentGrid grid;

protected:
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;

private:
    SearchUnitOfStudyEnrolmentsPage();
    void addIsRules();
};
