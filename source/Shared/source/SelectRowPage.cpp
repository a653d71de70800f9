/*
 * Narrows a grid with a picker and hands the chosen row's identity back through a holder given to
 * the constructor. A row can be chosen in the grid or directly in the picker, and both routes meet
 * in choose, which sets the holder before the page moves on. Each drawing of the body rebuilds the
 * grid's query from the picker's present values.
 */
#include "Shared/SelectRowPage.h"
#include "records/Query.h"

#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"

SelectRowPage::RowGrid::RowGrid(SelectRowPage& page, const com::String& itemName, fabrication::Query& query)
    : SimpleGridEntry(page, itemName, query, fabrication::GridLinkRights::allLinks, 1, 0), _page(page)
{}

void SelectRowPage::RowGrid::selectRecord(var::Identity* identity)
{
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    _page.choose(identity->identity());
}

void SelectRowPage::RowGrid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                        bool focused, int selectionState)
{
    writeDefaultSelectLink(writer, focused, selectionState, false);
    writeStandardLinks(writer, rights, focused, selectionState, false);
}

SelectRowPage::SelectRowPage(const com::String& title, var::Identity* holder) : EntryPage(title), _holder(holder)
{
    if (holder == nullptr)
        throw e::Assertion("holder", __FILE__, __LINE__);
}

void SelectRowPage::dealloc()
{
    _holder.clear();
    EntryPage::dealloc();
}

// Entries other than the picker get the base handling. For the picker, 0 means that no row was
// identified and refreshes the page, while another value, say 42, completes the page through
// choose(42).
void SelectRowPage::advanceFrom(fabrication::Entry* entry)
{
    if (entry != &picker()) {
        EntryPage::advanceFrom(entry);
        return;
    }
    const std::int32_t chosen = picker().identityChosen();
    if (chosen == 0)
        refresh();
    else
        choose(chosen);
}

void SelectRowPage::writeRestricted(fabrication::SectWriter& writer, fabrication::ReferEntry& picker,
                                    fabrication::SimpleGridEntry& grid, const char* heading,
                                    const std::function<void(fabrication::Query&)>& restrict)
{
    {
        // The inner braces end the form writer's lifetime before the heading and the grid are
        // written to the same section.
        fabrication::FormWriter form(writer, false);
        form.writeEntry(picker);
    }
    if (heading != nullptr)
        writer.heading(com::String(heading));
    // The grid's query outlives one drawing, so without this clearing the conditions of earlier
    // searches would pile up. The picker's conditions go in next and the optional restriction
    // last, all before the grid is written.
    grid.query().Where::clear();
    picker.fillRecord(grid.query());
    if (restrict)
        restrict(grid.query());
    writer.writeGridEntry(grid);
}

void SelectRowPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
    writeRestricted(writer, picker(), grid(), "Select from", [this](fabrication::Query& rows) { restrictRows(rows); });
}

void SelectRowPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &SelectRowPage::searchClicked);
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &SelectRowPage::cancelClicked);
}

void SelectRowPage::choose(std::int32_t row)
{
    _holder->setIdentity(row);
    nextStep();
}
