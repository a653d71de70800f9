/*
 * Shows, for one state, how many enrolments and completions each course or module has, and leads
 * on to the students behind a count. The counts come from a CompetencyCompletionDetail that the
 * page holds and passes on to the student page; the database supplies just the identifiers and
 * names, in the chosen order. A page is made through create, which prepares its entries once
 * construction is over. The query of codes, the form at the top and the search for a lone row are
 * used by the student pages too, and the success page takes the last of these.
 */
#include "Compliance/CompetencyCompletionStatePages.h"

#include "Application/LinkRights.h"
#include "CompetencyCompletionPageParts.h"
#include "Compliance/CompetencyCompletionStudentPages.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableField.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvWrite.h"

namespace competencycompletionstatepages {

const char* title(bool modules)
{
    return modules ? "Enrolments and Completions per {Module}" : "Enrolments and Completions per {Course}";
}

}  // namespace competencycompletionstatepages

namespace ccsp = competencycompletionstatepages;

// The flag picks the table and its two columns once, so later code reads identifier and name
// without asking which kind it has. Both orders are built here: a caller hands byName or
// byIdentifier to selectSorted, or loads a single record by its identity.
CompetencyCompletionCodes::CompetencyCompletionCodes(bool modules)
    : Query(modules ? schema::table::Module : schema::table::Course),
      identifier(*this, modules ? schema::column::Module_identifier : schema::column::Course_identifier),
      name(*this, modules ? schema::column::Module_name : schema::column::Course_name), byName(*this),
      byIdentifier(*this), _nameTerm(byName, name), _identifierTerm(byIdentifier, identifier)
{}

CompetencyCompletionCodes::~CompetencyCompletionCodes() = default;

// Lets an action work without a selection when the grid leaves no doubt which row is meant. All
// rows are counted, and identity is set at the first. With rows 12 and 15, identity becomes 12 but
// the count is 2 and the answer false, so identity may be used only after true.
bool onlyGridRow(const fabrication::GridEntry& entry, int& identity)
{
    if (entry.grid() == nullptr)
        return false;
    int rows = 0;
    for (qv::Block* block = entry.grid()->firstBlock(); block != nullptr; block = block->nextBlock())
        if (block->isRow() && ++rows == 1)
            identity = block->identity();
    return rows == 1;
}

// ---- The grid -----------------------------------------------------------------------------------

CompetencyCompletionViewCountsPage::CountGrid::CountGrid(CompetencyCompletionViewCountsPage& page, const char* itemName)
    : GridEntry(page, com::String(itemName), 1), _page(page)
{}

void CompetencyCompletionViewCountsPage::CountGrid::writeGridMenu(fabrication::MenuWriter& writer, bool)
{
    // A module's students are viewed by the right to view modules.
    writer.link(_page._modules ? fabrication::LinkRule(entryRight(CHOICE(Entry, module), fabrication::Right::View))
                               : fabrication::LinkRule(),
                com::String("View"));
    writer.linkAction().bind(this, &CountGrid::viewStudents);
    writer.option(com::String("Sort by"), sortOption);
    writer.optionAction().bind(this, &CountGrid::sortChanged);
}

void CompetencyCompletionViewCountsPage::CountGrid::sortChanged(qv::OptionMenu*)
{
    // The choice is not applied here. writeGrid reads sortOption, so the new order shows once the
    // page is written again.
    if (qv::Page* host = page())
        host->refresh();
}

void CompetencyCompletionViewCountsPage::CountGrid::writeGrid(fabrication::GridWriter& writer)
{
    const bool modules = _page._modules;
    const CompetencyCompletionDetail& detail = *_page._detail;
    CompetencyCompletionCodes codes(modules);
    // The option outlives one writing of the grid, so its items are added the first time only; a
    // refresh would otherwise add them again. The values 0 and 1 are what the sort below tests
    // for.
    if (sortOption.itemCount() == 0) {
        sortOption.addItem(0,
                           framework::localize(com::String(modules ? "{Module.identifier}" : "{Course.identifier}")));
        sortOption.addItem(1, framework::localize(com::String(modules ? "{Module.name}" : "{Course.name}")));
    }
    writer.addHeaderRow();
    if (modules) {
        writer.writeTextCell(com::String("{Module}"));
        writeModuleColumnHeadings(writer);
    } else {
        // The empty cell stands over the name column, so that the group headings start above the
        // counts.
        writer.newCell();
        writeCourseGroupHeadings(writer);
        writer.writeTextCell(com::String("{Course}"));
        writeCourseColumnHeadings(writer);
    }
    // Value 1 sorts by name; whatever else is selected falls back to the identifier.
    codes.selectSorted(sortOption.selectedValue() == 1 ? &codes.byName : &codes.byIdentifier);
    while (codes.fetch()) {
        // Cleared for each record, so that a failed lookup cannot leave the counts of the record
        // before.
        const CompetencyCompletionNumber* number = nullptr;
        const bool found = modules ? detail.moduleNumber(codes.identity(), _page._state, number)
                                   : detail.courseNumber(codes.identity(), _page._state, number);
        // The query walks the whole table, while the detail knows just what was counted. A course
        // that has no number for this state, or a total of 0, gets no row.
        if (!found || number == nullptr || number->total == 0)
            continue;
        // The row carries the identity of the course or module itself. viewStudents gets it back
        // from the selection and passes it to the student page.
        writer.addRowForIdentity(codes.identity(), 0);
        writer.newCell();
        writer.writeValue(codes.identifier);
        writer.writeText(com::String(" "));
        writer.writeValue(codes.name);
        writer.setNoWrap(40);
        if (modules)
            writeModuleNumberCells(writer, number);
        else
            writeCourseNumberCells(writer, number);
    }
    codes.close();
    const CompetencyCompletionNumber* total = nullptr;
    // The total is asked of the detail, not added up from the rows above, so it does not depend on
    // which rows were written. A detail that has no total for the state cannot be shown, and the
    // writing stops with an assertion.
    if (modules ? !detail.moduleTotal(total, _page._state) : !detail.courseTotal(total, _page._state))
        throw e::Assertion(modules ? "_page._detail->moduleTotal(number, _page._state)"
                                   : "_page._detail->courseTotal(number, _page._state)",
                           __FILE__, __LINE__);
    writer.addHeaderRow();
    writer.writeRightTextCell(com::String("Total:"));
    if (modules)
        writeModuleNumberCells(writer, total);
    else
        writeCourseNumberCells(writer, total);
}

void CompetencyCompletionViewCountsPage::CountGrid::viewStudents(qv::Link* link)
{
    int identity = 0;
    // A selected row comes first, then the grid's single row. With no rows, or several and none
    // selected, the action quietly does nothing.
    if (!selectedIdentityNumber(identity) && !onlyGridRow(*this, identity))
        return;
    try {
        // Reached past the link (Enter on a row): the right the link is written by.
        if (link == nullptr && _page._modules)
            refuseRight(entryRight(CHOICE(Entry, module), fabrication::Right::View), "View");
        // The student page gets the same detail object and state, so its form names the same
        // organisation, year and state source as this page.
        CompetencyCompletionDetail* detail = _page._detail.get();
        if (_page._modules)
            startPage(CompetencyCompletionViewModuleStudentsPage::create(detail, _page._state, identity));
        else
            startPage(CompetencyCompletionViewCourseStudentsPage::create(detail, _page._state, identity));
    } catch (com::Exception& failure) {
        // A refused right and a student page that cannot be made both end here: the user sees the
        // message and stays on this page.
        showException(failure);
    }
}

// ---- The page -----------------------------------------------------------------------------------

CompetencyCompletionViewCountsPage::CompetencyCompletionViewCountsPage(CompetencyCompletionDetail* detail,
                                                                       const com::State& state, bool modules)
    : EntryPage(com::String(ccsp::title(modules))), grid(*this, modules ? "{Module}" : "{Course}"), _detail(detail),
      _state(state), _modules(modules)
{}

CompetencyCompletionViewCoursesPage* CompetencyCompletionViewCoursesPage::create(CompetencyCompletionDetail* detail,
                                                                                 const com::State& state)
{
    com::Object::assertValid(detail, "detail", __FILE__, __LINE__);
    // Entries are prepared after the constructor has finished, when the whole page exists. The
    // page is returned autoreleased, so a caller that keeps it must take its own hold on it.
    auto* page = com::autorelease(new CompetencyCompletionViewCoursesPage(detail, state));
    page->prepareEntries();
    return page;
}

CompetencyCompletionViewModulesPage* CompetencyCompletionViewModulesPage::create(CompetencyCompletionDetail* detail,
                                                                                 const com::State& state)
{
    com::Object::assertValid(detail, "detail", __FILE__, __LINE__);
    auto* page = com::autorelease(new CompetencyCompletionViewModulesPage(detail, state));
    page->prepareEntries();
    return page;
}

void CompetencyCompletionViewCountsPage::dealloc()
{
    // The detail is let go before the base class tears the page down; members must not be used
    // after that call.
    _detail.clear();
    EntryPage::dealloc();
}

void writeCompetencyCompletionForm(fabrication::FormWriter& rows, const CompetencyCompletionDetail& detail,
                                   const com::State& state, bool stateFirst)
{
    rows.writeFieldLabel(com::String("{TrainingOrganisation}"), true);
    rows.writeInlineText(detail.organisationIdentifier());
    // Stored text: shown as it is, never read as a caption pattern.
    rows.write()->textString(detail.organisationName());
    rows.writeFieldLabel(com::String("Year"), true);
    rows.writeFormat("%d", int(detail.year()));
    // Kept as one piece because the state is written either before or after the state source, and
    // both places must look the same.
    const auto writeState = [&] {
        rows.writeFieldLabel(com::String("State"), true);
        rows.write()->textString(com::String(state.name()));
    };
    if (stateFirst)
        writeState();
    rows.writeFieldLabel(schema::column::Search_competencyCompletionState->title(), true);
    // Without a state source the label still stands, with nothing after it.
    if (detail.stateSource() != nullptr)
        rows.writeText(detail.stateSource()->title());
    if (!stateFirst)
        writeState();
}

void CompetencyCompletionViewCountsPage::writeBody(fabrication::SectWriter& writer)
{
    {
        // The inner block ends the form writer before the heading goes to the same section writer.
        fabrication::FormWriter rows(writer, false);
        // The page's own flag serves as stateFirst: the modules page puts the state above its
        // source, the courses page below it.
        writeCompetencyCompletionForm(rows, *_detail, _state, _modules);
    }
    writer.heading(com::String(ccsp::title(_modules)));
    writer.writeGridEntry(grid);
}
