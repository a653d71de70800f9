// The search of work placements: those active, commenced or completed within a date range,
// optionally of one employer or of the employers of one group, listed with the student, the
// employer, the dates and the hours worked, and exported as an Excel workbook.
//
// The criteria live in a search record that is never stored; every build of the page sets the
// grid's conditions anew from them (applyConditions), each date a bound parameter. An employer
// group, when chosen, takes the place of the employer, whose entry is greyed until the group is
// cleared. The grid's rows carry their enrolment; its View opens the placement, "View {Enrolment}"
// the enrolment ("ViewEnrolmentPage" through PageFactories, the enrolment's number).
//
// The pickers are other modules' pages, found by name: "SelectEmployerPage" and
// "SelectSimpleTypePage.EmployerGroup", each given the entry's answer (a var::Identity) as the object and
// the current choice as the number; without them the entries search as the user types.
//
// The grid and the workbook are one column table. The workbook goes into the application's
// numbered temporary folders under the page's title and is opened with the desktop's program for
// it. Its rows follow the student identifier order, whatever order the grid shows, with no row
// limit; a list longer than a sheet is refused.
//
// The page owns its entries, grid, query and search record (members); create() makes it
// autoreleased. GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/ListPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/ListGrid.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/AggregateValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

namespace fabrication {
class EntryStart;
}
namespace file {
class Path;
}

class SearchPlacementsPage : public ListPage {
public:
    static constexpr const char* Title = "Search {Placement|s}";

    // The placement's employer with the employer's group, for the group condition.
    class EmployerWithGroup : public EmployerRefer {
    public:
        EmployerWithGroup(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        fabrication::ReferValue group;
    };

    // The placements with what the list and the workbook show of them, in the four sort orders.
    class PlacementRows : public fabrication::Query {
    public:
        PlacementRows();
        ~PlacementRows() override;
        EmployerWithGroup at;
        fabrication::DateValue commencementDate;
        fabrication::DateValue completionDate;
        EnrolmentRefer enrolment;
        // The sort orders, the first being the workbook's.
        fabrication::Sort byIdentifier;
        fabrication::Sort byName;
        fabrication::Sort byCommencement;
        fabrication::Sort byCompletion;

    private:
        fabrication::SortBy _identifierTerm, _identifierCommencement;
        fabrication::SortByNames _nameTerm;
        fabrication::SortBy _nameIdentifier, _nameCommencement;
        fabrication::SortBy _commencementTerm;
        fabrication::SortByNames _commencementName;
        fabrication::SortBy _commencementIdentifier;
        fabrication::SortByCoalesce2 _completionTerm;
        fabrication::SortByNames _completionName;
        fabrication::SortBy _completionIdentifier;
    };

    // The grid's rows, with the sum of each placement's hours rows (null without any). The workbook
    // shows no hours and reads PlacementRows, so it sums nothing.
    class PlacementQuery : public PlacementRows {
    public:
        PlacementQuery();
        ~PlacementQuery() override;
        fabrication::NumberSum totalHours;
    };

    class PlacementGrid : public fabrication::ListGrid<PlacementRows> {
    public:
        PlacementGrid(SearchPlacementsPage& page, PlacementQuery& query);

        void viewRecord(var::Identity* identity) override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        // Opens the enrolment of the single selected row.
        void viewEnrolment(qv::Link* link);
    };

    // A new page looking for the active placements; autoreleased.
    static SearchPlacementsPage* create();
    // A new page in a new page process: the home page's link.
    static void startInProcess(fabrication::EntryStart& start);

    void advanceFrom(fabrication::Entry* after) override;
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;

    // The grid's conditions from the criteria; or those of another query of the placements.
    void applyConditions();
    void applyConditions(PlacementRows& query);
    // The title, the state and its dates, the employer or the group, the placements in the student
    // identifier order and their count.
    void writeTo(fabrication::TableWriter& writer) override;

    // The criteria, never stored, and their entries in the order of the form.
    SearchAlter searchRecord;
    PlacementQuery placements;
    PlacementGrid grid;
    fabrication::ChoiceEntry stateEntry;
    fabrication::DateEntry datesFromEntry;
    fabrication::DateEntry datesThruEntry;
    EmployerEntry employerEntry;
    EmployerGroupEntry employerGroupEntry;

protected:
    void writeIntroduction(fabrication::SectWriter& writer) override;
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;

private:
    SearchPlacementsPage();
    bool groupChosen() const
    {
        return !searchRecord.employerGroup.isNull() && searchRecord.employerGroup.identity() != 0;
    }
    bool employerChosen() const { return !searchRecord.employer.isNull() && searchRecord.employer.identity() != 0; }
};
