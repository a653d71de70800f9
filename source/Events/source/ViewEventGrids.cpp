// The module and unit-of-study grids of the event view page. Each grid runs its query anew on
// every build, so the rows always show the event as that build found it; a grid places itself in
// the section only when its first row (or its "None" row) comes, so an empty grid without the
// None flag leaves no trace on the page.
#include "Events/ViewEventDelegate.h"
#include "Events/ViewEventPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "values/varVariable.h"

namespace vieweventgrids {

// The sort of the query at the position, counting from 0 in declaration order; a position past
// the last sort is our mistake.
fabrication::Sort* sortAt(fabrication::Query& query, int index)
{
    // The index falls by one with each step, so position 2 is tested as 2, then 1, then 0, and the
    // third sort is returned.
    for (fabrication::Sort* sort = query.firstSort(); sort != nullptr; sort = sort->next(), --index)
        if (index == 0)
            return sort;
    // Reached for a position past the end, for a negative one, which moves away from 0 with each
    // step, and for a query without sorts.
    throw e::Assertion("index==0", __FILE__, __LINE__);
}

// Each item's value is the position of its sort, the same number that sortAt counts back to a
// sort. Both walk the query's list from firstSort, and must go on doing so, or the menu would name
// one sort and the query use another.
void addSortItems(qv::OptionValue& option, fabrication::Query& query)
{
    // Starts at 0 because sortAt counts from 0.
    int position = 0;
    for (fabrication::Sort* sort = query.firstSort(); sort != nullptr; sort = sort->next(), ++position)
        option.addItem(position, framework::localize(sort->title()));
    // The first sort is the one in use until another is chosen; the menu shows it so.
    if (option.itemCount() > 0)
        option.select(0);
}

// An option without a selection reads as position 0, the first sort, so the result can go to
// sortAt as it is for a query that has at least one sort.
int chosenIndex(const qv::OptionValue& option) { return option.isNothingSelected() ? 0 : option.selectedValue(); }

}  // namespace vieweventgrids

// ---- Sorts --------------------------------------------------------------------------------------

ViewEventPage::ModuleSort::ModuleSort(ViewEventPage& page, ViewEventModules& query)
    : GridEntry(page, com::String("{Module|s}"), 1), _page(page), _query(&query)
{}

// Writes no rows: the modules are written by the separate module grids, and this entry only
// carries the sort option they share.
void ViewEventPage::ModuleSort::writeGrid(fabrication::GridWriter&)
{
    // Filled once and then kept, so the user's choice outlasts a refresh. Filling again would add
    // the same titles twice and set the selection back to the first.
    if (option.itemCount() == 0)
        vieweventgrids::addSortItems(option, *_query);
}

void ViewEventPage::ModuleSort::writeGridMenu(fabrication::MenuWriter& writer, bool)
{
    // With one sort or none there is nothing to choose, so the menu gets no sort option.
    if (option.itemCount() <= 1)
        return;
    writer.option(com::String("Sort by"), option);
    writer.optionAction().bind(this, &ModuleSort::sortChanged);
}

// Nothing is sorted here. The refresh builds the page again, and selectModules then reads the new
// choice from the option.
void ViewEventPage::ModuleSort::sortChanged(qv::OptionMenu*) { _page.refresh(); }

ViewEventPage::UnitOfStudyGrid::UnitOfStudyGrid(ViewEventPage& page, ViewEventUnitsOfStudy& query)
    : GridEntry(page, com::String("{UnitOfStudy|s}"), 1), _page(page), _query(&query)
{}

// Called by selectUnitsOfStudy rather than from a writeGrid, so the items are there before the
// first query of the units runs. Later calls leave the items and the choice alone.
void ViewEventPage::UnitOfStudyGrid::fillItems()
{
    if (option.itemCount() == 0)
        vieweventgrids::addSortItems(option, *_query);
}

void ViewEventPage::UnitOfStudyGrid::writeGridMenu(fabrication::MenuWriter& writer, bool)
{
    if (option.itemCount() <= 1)
        return;
    writer.option(com::String("Sort by"), option);
    writer.optionAction().bind(this, &UnitOfStudyGrid::sortChanged);
}

// As with the modules, the choice takes effect when the rebuilt page runs selectUnitsOfStudy.
void ViewEventPage::UnitOfStudyGrid::sortChanged(qv::OptionMenu*) { _page.refresh(); }

// A module grid can be built before ModuleSort::writeGrid has filled the option. With no items
// there is no choice to read, so the query is left to pick its own sort; once filled, the chosen
// position decides.
void ViewEventPage::selectModules()
{
    if (_moduleSort.option.itemCount() == 0)
        _modules.selectSortedOrFirst(nullptr);
    else
        _modules.selectSorted(vieweventgrids::sortAt(_modules, vieweventgrids::chosenIndex(_moduleSort.option)));
}

void ViewEventPage::selectUnitsOfStudy()
{
    // Must come before chosenIndex reads the option, so that the first build already shows the
    // menu's preselected sort.
    _unitGrid.fillItems();
    _units.selectSorted(vieweventgrids::sortAt(_units, vieweventgrids::chosenIndex(_unitGrid.option)));
}

// ---- Module grids -------------------------------------------------------------------------------

template <class Heading, class Titles, class Cells>
void ViewEventPage::writeModules(fabrication::SectWriter& section, ModuleGrid& grid, Item* moduleType, bool none,
                                 bool noWrapName, Heading heading, Titles titles, Cells cells)
{
    // One query object serves every module grid of the page, so the conditions of the grid before
    // must go first. Otherwise a trained grid built after the scheduled one would still carry the
    // scheduled condition.
    _modules.Where::clear();
    _modules.event.whereEquals(_event->identity());
    _modules.type.whereEquals(moduleType);
    // The delegate's hooks serve every grid of referenced modules: the page's main grid, and the
    // fee views' own three.
    const bool hooked = moduleType == CHOICE(ModuleEventType, referenced) && _delegate;
    // The hook stands between the clearing and the select: earlier, what it adds to the query
    // would be cleared away; later, it would miss this run.
    if (hooked)
        _delegate->prepareModuleQuery();
    selectModules();
    fabrication::GridWriter writer(grid);
    bool placed = false;
    // Called at most once per grid, either by the first fetched row or by the "None" branch. The
    // heading is written before the grid is opened, which puts it above the rows.
    auto place = [&]() {
        heading();
        section.openGridWriter(writer);
        placed = true;
    };
    std::int32_t folder = 0;
    while (_modules.fetch()) {
        ViewEventModuleEnrolmentRefer& enrolment = _modules.moduleEnrolment;
        // The column titles wait for the first row, as the grid has no place in the section before
        // that.
        if (!placed) {
            place();
            writer.addHeaderRow();
            writer.newCell();
            writer.writeValueTitle(enrolment.module.identifier);
            writer.newCell();
            writer.writeValueTitle(enrolment.module.name);
            titles(writer);
        }
        // A module without folder reads 0: at the top it needs no folder row, after foldered
        // rows it gets one with an empty name.
        const std::int32_t rowFolder = enrolment.folder.isNull() ? 0 : enrolment.folder.identity();
        // Compared with the row before only: folders 0, 0, 7, 7, 0 give a folder row before the
        // third and before the fifth module. The grouping therefore leans on a sort that keeps the
        // modules of a folder together.
        if (rowFolder != folder) {
            folder = rowFolder;
            writer.addRow();
            writer.newCell();
            writer.newIndentedCell(20);
            writer.setPlainFont();
            writer.writeValue(enrolment.folder.name);
        }
        writer.addRowForIdentity(_modules.identity(), 0);
        writer.writeValueCell(enrolment.module.identifier);
        writer.writeValueCell(enrolment.module.name);
        if (noWrapName)
            writer.setNoWrap(40);
        // Must add as many cells as the caller's titles added, or the columns no longer line up.
        cells(writer);
    }
    // Closed before the hook below runs and before the next grid selects with the same query.
    _modules.close();
    if (placed) {
        // Inside the placed branch, so the delegate's closing rows never follow a "None" row.
        if (hooked)
            _delegate->afterModuleRows(writer);
    } else if (none) {
        // Gives the heading and a single row; no column titles are written in this case.
        place();
        writer.addRow();
        writer.writeTextCell(com::String("None"));
    }
}

// A type of days with a count of 3 gives "In 3 day(s)", and a date type gives the date itself.
// With neither, a trained module reads "As before" and the others keep an empty cell.
void ViewEventPage::writeEndCell(fabrication::GridWriter& writer, bool trained)
{
    // The cell is opened before the type is looked at, so a row without a proposed end still fills
    // its column.
    writer.newCell();
    fabrication::ChoiceValue& type = _modules.proposedEndType;
    const char* unit = type.is(CHOICE(ProposedType, days)) ? " day(s)"
        : type.is(CHOICE(ProposedType, weeks))             ? " week(s)"
        : type.is(CHOICE(ProposedType, months))            ? " month(s)"
                                                           : nullptr;
    if (!type.isNull() && type.is(CHOICE(ProposedType, date))) {
        writer.writeValue(_modules.proposedEndDate);
    } else if (unit != nullptr) {
        writer.writeText(com::String("In "));
        writer.writeValue(_modules.proposedEndCount);
        writer.writeText(com::String(unit));
    } else if (trained) {
        writer.writeText(com::String("As before"));
    }
}

// The caller names the grid because the fee views bring their own. Heading, titles and cells come
// from the delegate without a test, so one must be attached; writeBody sees to that before it lets
// the delegate write.
void ViewEventPage::writeReferencedModules(fabrication::SectWriter& section, ModuleGrid& grid, bool none)
{
    writeModules(
        section, grid, CHOICE(ModuleEventType, referenced), none, true,
        [&]() { _delegate->writeModulesHeading(section); },
        [&](fabrication::GridWriter& writer) { _delegate->writeModuleColumnTitles(writer); },
        [&](fabrication::GridWriter& writer) { _delegate->writeModuleCells(writer); });
}

void ViewEventPage::writeScheduledModules(fabrication::SectWriter& section, bool none)
{
    writeModules(
        section, _scheduledGrid, CHOICE(ModuleEventType, scheduled), none, true,
        [&]() { section.subheading(com::String("{ModuleEventType.scheduled} {Module|s}")); },
        [&](fabrication::GridWriter& writer) {
            // Two titles for two cells: the start date below, and the one cell that writeEndCell
            // adds.
            writer.writeTextCell(com::String("Start"));
            writer.writeTextCell(com::String("End"));
        },
        [&](fabrication::GridWriter& writer) {
            writer.writeValueCell(_modules.proposedStartDate);
            writeEndCell(writer, false);
        });
}

// The one extra column is filled by writeEndCell with its trained flag set, so a module without a
// proposed end says "As before" here.
void ViewEventPage::writeTrainedModules(fabrication::SectWriter& section, bool none)
{
    writeModules(
        section, _trainedGrid, CHOICE(ModuleEventType, trained), none, true,
        [&]() { section.subheading(com::String("{ModuleEventType.trained} {Module|s}")); },
        [&](fabrication::GridWriter& writer) { writer.writeTextCell(com::String("Scheduled")); },
        [&](fabrication::GridWriter& writer) { writeEndCell(writer, true); });
}

void ViewEventPage::writeAssessedModules(fabrication::SectWriter& section, bool none)
{
    writeModules(
        section, _assessedGrid, CHOICE(ModuleEventType, assessed), none, true,
        [&]() { section.subheading(com::String("{ModuleEventType.assessed} {Module|s}")); },
        [&](fabrication::GridWriter& writer) {
            // The mark's title comes from the field itself and needs its cell opened first, while
            // writeTextCell is given its text directly.
            writer.newCell();
            writer.writeValueTitle(_modules.mark);
            writer.writeTextCell(com::String("Scheduled"));
        },
        [&](fabrication::GridWriter& writer) {
            writer.writeValueCell(_modules.mark);
            writeEndCell(writer, false);
        });
}

// The only one of these grids that passes false for noWrapName.
void ViewEventPage::writeWithdrawnModules(fabrication::SectWriter& section, bool none)
{
    writeModules(
        section, _withdrawnGrid, CHOICE(ModuleEventType, withdrawn), none, false,
        [&]() { section.subheading(com::String("{ModuleEventType.withdrawn} {Module|s}")); },
        [&](fabrication::GridWriter& writer) {
            writer.newCell();
            writer.writeValueTitle(_modules.attendedHours);
        },
        [&](fabrication::GridWriter& writer) {
            // Only a null gives the "did not start" text; a stored 0 is written as hours.
            if (_modules.attendedHours.isNull())
                writer.writeTextCell(com::String("{ModuleEnrolmentStatus.didNotStart}"));
            else
                writer.writeValueCell(_modules.attendedHours);
        });
}

// ---- The unit-of-study grid ---------------------------------------------------------------------

void ViewEventPage::writeUnitsOfStudy(fabrication::SectWriter& section, bool none)
{
    // The conditions of the last build go before this event's are set. The delegate's hook follows
    // the clearing and comes before the select, for the same reason as with the modules.
    _units.Where::clear();
    _units.event.whereEquals(_event->identity());
    if (_delegate)
        _delegate->prepareUnitOfStudyQuery();
    selectUnitsOfStudy();
    fabrication::GridWriter writer(_unitGrid);
    bool placed = false;
    // Uses the delegate without a test, as do the titles, cells and closing rows below, so the
    // grid can be written only while one is attached.
    auto place = [&]() {
        _delegate->writeUnitsOfStudyHeading(section);
        section.openGridWriter(writer);
        placed = true;
    };
    while (_units.fetch()) {
        UnitOfStudyRefer& unit = _units.unitOfStudyEnrolment.unitOfStudy;
        if (!placed) {
            place();
            writer.addHeaderRow();
            writer.newCell();
            writer.writeValueTitle(unit.identifier);
            writer.newCell();
            writer.writeValueTitle(unit.name);
            _delegate->writeUnitOfStudyColumnTitles(writer);
        }
        writer.addRowForIdentity(_units.identity(), 0);
        writer.writeValueCell(unit.identifier);
        writer.writeValueCell(unit.name);
        writer.setNoWrap(40);
        _delegate->writeUnitOfStudyCells(writer);
    }
    // The query is closed before the closing rows are written.
    _units.close();
    if (placed) {
        // Runs only after at least one unit row. The invoice notice view adds its totals row here.
        _delegate->afterUnitOfStudyRows(writer);
    } else if (none) {
        place();
        writer.addRow();
        writer.writeTextCell(com::String("None"));
    }
}
