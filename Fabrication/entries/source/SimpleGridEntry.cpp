/*
 * Writes a Query's rows as a grid with optional paging, sorting and archived filter, writes the
 * menu links that go with it, and turns clicks on those links into record calls. Writing and
 * clicking share state: a click changes _pageIndex, the sort choice or the archived tick and
 * refreshes the page, and the next writeGrid reads these to choose its rows. Columns must be
 * appended before writing, and the header, record and footer rows walk the same column list so
 * that their cells line up. Pages started for a record carry an identity or a set as their answer,
 * which comes back through pageReturned and becomes the new selection.
 */
#include "entries/SimpleGridEntry.h"

#include <algorithm>

#include "GridSupport.h"
#include "core/comException.h"
#include "entries/EntryPage.h"
#include "entries/GridWriter.h"
#include "entries/LinkNumber.h"
#include "entries/MenuWriter.h"
#include "records/Query.h"
#include "records/Value.h"
#include "schema/Localize.h"
#include "schema/ModelOfTable.h"
#include "toolkit/qvProcess.h"
#include "values/varVariable.h"

namespace fabrication {

namespace {

// The archived restriction of one write: the rules it adds to the Query are taken out again
// however the write ends, so that the Query's own conditions stay as they were.
class ArchivedRestriction : public com::DisableCopying {
public:
    // Must be constructed before the write adds its first rule, since the rule that is last at
    // this moment marks where the Query's own rules end.
    explicit ArchivedRestriction(Where& where) : _where(where), _last(where.Rules::last()) {}
    ~ArchivedRestriction() override
    {
        // Works from the end backwards. With own rules A and B and an added C, C is removed, then
        // B equals _last and the loop stops. If the Query had no rules, _last is null and the loop
        // runs until none are left.
        while (WhereRule* rule = _where.Rules::last()) {
            if (rule == _last)
                break;
            _where.Rules::remove(rule);
        }
    }

private:
    Where& _where;
    WhereRule* _last;
};

// The Delete link's caption: the item's name for one selected row, its plural otherwise.
com::String deleteCaption(const com::String& itemName, int selectionState)
{
    // State 0, nothing selected, takes the plural too. The chosen name may be a temporary; it
    // lives until the whole expression is done, so its text() stays valid while formatted reads
    // it.
    return com::String::formatted("Delete %s",
                                  (selectionState == 1 ? itemName : GridEntry::pluralName(itemName)).text());
}

}  // namespace

// A rowLimit of zero or less makes the grid paged, PageRows rows at a time. A positive one makes
// it show at most that many rows, followed by a "More..." row where others exist.
SimpleGridEntry::SimpleGridEntry(EntryContainer& page, const com::String& itemName, Query& query,
                                 const GridLinkRights& rights, int selectionMode, int rowLimit)
    : GridEntry(page, itemName, selectionMode), _rowLimit(rowLimit), _rights(rights), _query(query)
{}

SimpleGridEntry::~SimpleGridEntry() = default;

// ---- Columns -----------------------------------------------------------------------------------

void SimpleGridEntry::appendColumn(Value* value, const CustomColumn* key, bool isShort, int alignment)
{
    // A null value is let through because custom columns have none. A value the Query does not
    // hold throws before the column is made, so the column list stays unchanged.
    if (value != nullptr && !_query.containsValue(value))
        throw e::Assertion("_query.containsValue(value)", __FILE__, __LINE__);
    com::Retained<SimpleGridEntryColumn> column;
    column.adopt(new SimpleGridEntryColumn(value, key, isShort, alignment));
    Columns::add(column);
}

void SimpleGridEntry::addColumnAligned(Value& value, int alignment) { appendColumn(&value, nullptr, false, alignment); }

void SimpleGridEntry::addShortColumnAligned(Value& value, int alignment)
{
    appendColumn(&value, nullptr, true, alignment);
}

void SimpleGridEntry::addCustomColumnAligned(CustomColumn& key, int alignment)
{
    appendColumn(nullptr, &key, false, alignment);
}

// Values are matched by address, not by content: an equal copy is not found. If the same Value was
// appended twice, the first column is returned, so the setters below change that one alone. Custom
// columns were given a null value and never match.
SimpleGridEntryColumn* SimpleGridEntry::findColumn(const Value& value) const
{
    for (SimpleGridEntryColumn* column = Columns::first(); column != nullptr; column = column->next())
        if (column->value == &value)
            return column;
    return nullptr;
}

SimpleGridEntryColumn* SimpleGridEntry::findCustomColumn(const CustomColumn& key) const
{
    for (SimpleGridEntryColumn* column = Columns::first(); column != nullptr; column = column->next())
        if (column->customKey == &key)
            return column;
    return nullptr;
}

// The result tells whether the value has a column, not whether its visibility changed. A hidden
// column stays in the list, and the row writers skip it.
bool SimpleGridEntry::setColumnVisible(const Value& value, bool visible)
{
    SimpleGridEntryColumn* column = findColumn(value);
    if (column != nullptr)
        column->visible = visible;
    return column != nullptr;
}

// Widths below 1 leave the wrapping of the cells alone, as writeRecordRow tests for at least 1. A
// value without a column is ignored silently.
void SimpleGridEntry::setColumnWrap(const Value& value, int noWrapWidth)
{
    if (SimpleGridEntryColumn* column = findColumn(value))
        column->noWrapWidth = noWrapWidth;
}

// A width of 0 means that no width is set on the header and record cells.
void SimpleGridEntry::setColumnWidth(const Value& value, int width)
{
    if (SimpleGridEntryColumn* column = findColumn(value))
        column->width = width;
}

void SimpleGridEntry::setCustomColumnVisible(const CustomColumn& key, bool visible)
{
    if (SimpleGridEntryColumn* column = findCustomColumn(key))
        column->visible = visible;
}

void SimpleGridEntry::setCustomColumnWrap(const CustomColumn& key, int noWrapWidth)
{
    if (SimpleGridEntryColumn* column = findCustomColumn(key))
        column->noWrapWidth = noWrapWidth;
}

void SimpleGridEntry::setCustomColumnWidth(const CustomColumn& key, int width)
{
    if (SimpleGridEntryColumn* column = findCustomColumn(key))
        column->width = width;
}

// ---- State -------------------------------------------------------------------------------------

bool SimpleGridEntry::isQueryTable(const framework::ModelOfTable* table) const
{
    // The null test matters where the Query itself has no table model: two nulls would otherwise
    // count as the same table.
    return table != nullptr && table == _query.tableModel();
}

// The option's value is a position among all of the Query's sorts, hidden ones included, just as
// loadSortOptions numbers them. With sorts A shown, B hidden and C shown, the items carry 0 and 2,
// and choosing C walks to index 2. Change the counting in one method and the other must follow.
Sort* SimpleGridEntry::currentSort() const
{
    if (_sortOption.itemCount() == 0)
        return nullptr;
    // With nothing selected the Query's first sort applies, even if it is one the menu does not
    // show.
    const int position = _sortOption.isNothingSelected() ? 0 : _sortOption.selectedValue();
    int index = 0;
    for (Sort* sort = _query.firstSort(); sort != nullptr; sort = sort->next(), ++index)
        if (index == position)
            return sort;
    return nullptr;
}

// Returns 0 for no selection, 1 for one row and 2 for several; captions and link enabling are
// chosen by these numbers. Any selection mode other than 0 answers 1 without looking at the
// selection.
int SimpleGridEntry::selectionState() const
{
    if (selectionMode() != 0)
        return 1;
    bool several = false;
    if (!selectionCount(several))
        return 0;
    return several ? 2 : 1;
}

std::int32_t SimpleGridEntry::rowIdentity() { return _query.identity(); }

// Fills the option once and then picks the sort the user last chose. Later calls return at once
// while there are items, so a choice made since then is not overwritten by the stored setting.
void SimpleGridEntry::loadSortOptions()
{
    if (_sortOption.itemCount() > 0)
        return;
    int position = 0;
    // The position advances for hidden sorts as well, because currentSort finds the sort by
    // counting through the whole list.
    for (Sort* sort = _query.firstSort(); sort != nullptr; sort = sort->next(), ++position)
        if (sort->shown())
            _sortOption.addItem(position, framework::localize(sort->title()));
    if (_query.firstSort() == nullptr)
        return;
    com::String stored;
    com::Atom* name = nullptr;
    // The setting holds the text of a sort's key. If there is no setting, or no atom exists for
    // its text, nothing is selected and currentSort falls back to the first sort.
    if (!getStringSetting(stored, "sortBy") || !com::Atom::find(stored.text(), stored.length(), name))
        return;
    position = 0;
    for (Sort* sort = _query.firstSort(); sort != nullptr; sort = sort->next(), ++position)
        if (sort->shown() && sort->key() == name) {
            _sortOption.selectByValue(position);
            return;
        }
}

// ---- Writing -----------------------------------------------------------------------------------

int SimpleGridEntry::spannedColumns() const
{
    // Hidden columns count too: the grid's columns are the same whichever are shown.
    return Columns::count();
}

// Chooses the rows, counts them at the cheapest moment, and writes header, rows, footer and pager,
// or a "No ... found." line. The order matters: restrictions must be in the Query before any
// select or count, and the sort options must be loaded before currentSort is asked.
void SimpleGridEntry::writeGrid(GridWriter& writer)
{
    ArchivedRestriction restriction(_query);
    framework::ModelOfTable* table = _query.tableModel();
    // Archived rows are left out while the table has them, the grid offers the tick and the tick
    // is off. With a kept identity, the identity condition and the not-archived condition go into
    // the Query as one group.
    if (table != nullptr && table->isArchived() && _offerArchived && !_archived.isTicked()) {
        if (_keptIdentity == 0) {
            _query.addNotArchived();
        } else {
            _query.open(false);
            _query.addIdentityEquals(_keptIdentity);
            _query.addNotArchived();
            _query.close();
        }
    }
    loadSortOptions();

    const bool paged = _rowLimit <= 0;
    // A row-limited grid asks for one row beyond its limit to learn whether there are more. With a
    // limit of 5 it selects up to 6: the sixth is not written but becomes the "More..." row.
    const int limit = paged ? PageRows : _rowLimit + 1;
    Sort* sort = currentSort();
    bool any = false;
    // Where the page brings the count of all its rows, one statement does for both; a page past
    // the end (rows deleted, other conditions) brings none, and is chosen again by the count.
    const bool pageCounted = paged && _query.selectPageCounted(sort, limit, _pageIndex * PageRows);
    if (pageCounted) {
        any = _query.fetch();
        if (any) {
            setPagesOf(_query.pageCountedRows());
        } else if (_pageIndex > 0) {
            // The page asked for no longer exists. Counting lets setPagesOf pull _pageIndex back
            // to the last page, and the second select then uses the corrected index. If the count
            // is 0 there is nothing to select again and the grid is written as empty.
            setPagesOf(_query.count());
            if (_recordCount > 0 && _query.selectPageCounted(sort, limit, _pageIndex * PageRows))
                any = _query.fetch();
        } else {
            setPagesOf(0);
        }
    }
    // A first page needs no count to be chosen: one that comes back short is its own count, and
    // a full one is counted after its rows, so that a search that finds less than a page reads its
    // rows once rather than once to count them and again for the page.
    const bool countAfter = !pageCounted && paged && _pageIndex == 0;
    if (!pageCounted) {
        // Reached for a later page or a row-limited grid. The count comes before skip is worked
        // out because setPagesOf may lower _pageIndex; a skip taken from the old index could lie
        // past the last row.
        if (!countAfter && (_pageCount > 0 || _showRecordCount))
            setPagesOf(_query.count());
        const int skip = paged ? _pageIndex * PageRows : 0;
        if (sort != nullptr)
            _query.selectSorted(sort, limit, skip);
        else
            _query.select(limit, skip);
        any = _query.fetch();
    }

    if (any) {
        if (_rowNotifications)
            willWriteRows();
        writeHeaderRow(writer);
        int rows = 0;
        // The first row has been fetched already, hence the test at the end. The limit is checked
        // before writing, so the extra row is neither written nor reported to didWriteRow.
        do {
            if (!paged && rows == _rowLimit) {
                writeMoreRow(writer);
                break;
            }
            writeRecordRow(writer);
            if (_rowNotifications)
                didWriteRow();
            ++rows;
        } while (_query.fetch());
        // Fewer rows than a page holds means that the first page was also the last, so rows is the
        // total. A full page may have others after it, and only then is the Query counted.
        if (countAfter)
            setPagesOf(rows < PageRows ? rows : _query.count());
        // The footer comes after the last didWriteRow, so whatever is gathered there covers the
        // rows written on this page, not all rows of the Query.
        if (_rowNotifications)
            writeFooterRow(writer);
        if (_pageCount > 0 || _showRecordCount)
            writePagerRow(writer);
    } else {
        if (countAfter)
            setPagesOf(0);
        writer.addRow();
        writer.newCell();
        writer.writeText(com::String("No "));
        writer.writeText(pluralName(itemName()));
        writer.writeText(com::String(" found."));
    }
    _query.close();
}

// Takes a fresh total and brings page count and page index into line with it. Were PageRows 20, 41
// records would give (41 + 19) / 20 = 3 pages, and an index of 5 would become 2. Exactly 20
// records need no pager: both are reset to 0, while _recordCount is still kept for display.
void SimpleGridEntry::setPagesOf(int recordCount)
{
    _recordCount = recordCount;
    // A row-limited grid shows no pager: its "More..." row is its way on.
    if (_rowLimit <= 0 && _recordCount > PageRows) {
        _pageCount = (_recordCount + PageRows - 1) / PageRows;
        if (_pageIndex >= _pageCount)
            _pageIndex = _pageCount - 1;
    } else {
        _pageIndex = 0;
        _pageCount = 0;
    }
}

void SimpleGridEntry::writeHeaderRow(GridWriter& writer)
{
    writer.addHeaderRow();
    for (SimpleGridEntryColumn* column = Columns::first(); column != nullptr; column = column->next()) {
        if (!column->visible)
            continue;
        // A heading stands over its amounts: aligned as the column's cells.
        writer.newCellAligned(column->alignment);
        if (column->width != 0)
            writer.setCellWidth(column->width);
        // The custom key is tested first because such a column has a null value, which the other
        // branches would dereference. The public add methods set exactly one of the two. The cast
        // gives the key back the type with which appendColumn received it.
        if (column->customKey != nullptr)
            writeCustomHeader(writer, *static_cast<const CustomColumn*>(column->customKey));
        else if (column->isShort)
            writer.writeValueAbbreviation(*column->value);
        else
            writer.writeValueTitle(*column->value);
    }
}

// Writes the row the Query stands on, so it must run between a successful fetch and the next one.
// The row carries its identity, and also an object where rowObject supplies one.
void SimpleGridEntry::writeRecordRow(GridWriter& writer)
{
    com::Object* object = nullptr;
    if (rowObject(object))
        writer.addRowForIdentityAndObject(rowIdentity(), object, 0);
    else
        writer.addRowForIdentity(rowIdentity(), 0);
    for (SimpleGridEntryColumn* column = Columns::first(); column != nullptr; column = column->next()) {
        if (!column->visible)
            continue;
        writer.newCellAligned(column->alignment);
        if (column->width != 0)
            writer.setCellWidth(column->width);
        if (column->customKey != nullptr)
            writeCustomCell(writer, *static_cast<const CustomColumn*>(column->customKey));
        else if (column->isShort)
            writer.writeShortValue(*column->value);
        else
            writer.writeValue(*column->value);
        if (column->noWrapWidth >= 1)
            writer.setNoWrap(column->noWrapWidth);
    }
}

// Skips the same hidden columns as the header and record rows; a difference here would shift the
// footer cells under the wrong columns.
void SimpleGridEntry::writeFooterRow(GridWriter& writer)
{
    writer.addHeaderRow();
    for (SimpleGridEntryColumn* column = Columns::first(); column != nullptr; column = column->next()) {
        if (!column->visible)
            continue;
        writer.newCellAligned(column->alignment);
        writeFooterCell(writer, *column);
    }
}

void SimpleGridEntry::writeMoreRow(GridWriter& writer)
{
    writer.addRow();
    writer.newCellWide(spannedColumns());
    // Lists more of the rows the grid lists.
    writer.writeTextLink(noRight(), com::String("More..."));
    // lastLink means the link just written, so number and action are set before another link is
    // written.
    setLinkNumber(writer.lastLink(), 0);
    writer.lastLink()->action().bind(this, &SimpleGridEntry::customClicked);
}

// The page is zero-based, as _pageIndex is; pageLinkClicked reads it back from the link's number.
// The visible page numbers are one higher.
void SimpleGridEntry::writePageLink(GridWriter& writer, const com::String& text, int page)
{
    // Shows another page of the rows the grid lists.
    writer.writeTextLink(noRight(), text);
    setLinkNumber(writer.lastLink(), page);
    writer.lastLink()->action().bind(this, &SimpleGridEntry::pageLinkClicked);
}

void SimpleGridEntry::writePagerRow(GridWriter& writer)
{
    // With the record count shown over a single page there is no page count yet: that case reads
    // as page 1 of 1.
    const int n = std::max(_pageCount, 1);
    const int i = std::min(_pageIndex, n - 1);
    // The row is written twice, below and above the rows, so its content is kept in one place.
    auto writeRow = [&] {
        writer.newCellWide(spannedColumns());
        writer.writeText(com::String::formatted("Page %d of %d: ", i + 1, n));
        if (i > 0) {
            writePageLink(writer, com::String("First"), 0);
            writer.writeText(com::String(" "));
            writePageLink(writer, com::String("Previous"), i - 1);
        } else {
            writer.writeText(com::String("First Previous"));
        }
        // Shows up to four pages before the current one and fills up to nine in all. With 20 pages
        // and i = 10 the numbers run from 7 to 15; with i = 1, from 1 to 9. At the last page, i =
        // 19, the range is cut at the end and shows 16 to 20.
        const int start = std::max(0, i - 4);
        const int end = start + 8 < n ? start + 8 : n - 1;
        for (int page = start; page <= end; ++page) {
            writer.writeText(com::String(" "));
            com::String number = com::String::formatted("%d", page + 1);
            if (page == i)
                writer.writeTextBold(number);
            else
                writePageLink(writer, number, page);
        }
        writer.writeText(com::String(" "));
        if (n == i + 1) {
            writer.writeText(com::String("Next Last"));
        } else {
            writePageLink(writer, com::String("Next"), i + 1);
            writer.writeText(com::String(" "));
            writePageLink(writer, com::String("Last"), n - 1);
        }
        if (_showRecordCount)
            writer.writeText(_recordCount == 1 ? com::String(", 1 record.")
                                               : com::String::formatted(", %d records.", _recordCount));
        else
            writer.writeText(com::String("."));
    };
    writer.addRow();
    writeRow();
    // The top pager is written last because on a first page the total may be known only after the
    // rows have been read.
    writer.addRowAtTop();
    writeRow();
}

// ---- Grid menu ---------------------------------------------------------------------------------

void SimpleGridEntry::writeGridMenu(MenuWriter& writer, bool focused)
{
    writeLinks(writer, linkRights(), focused, selectionState());
}

void SimpleGridEntry::writeLinks(MenuWriter& writer, const GridLinkRights& rights, bool focused, int selectionState)
{
    writeStandardLinks(writer, rights, focused, selectionState, false);
}

// Serves both the menu and refuseDenied, so that a refusal names the link as the user saw it. A
// caption set in _addText replaces the standard one for Add.
com::String SimpleGridEntry::linkCaption(GridLinkRights::Link link) const
{
    switch (link) {
    case GridLinkRights::Add: return _addText.isEmpty() ? addText(itemName()) : _addText;
    case GridLinkRights::Delete: return deleteCaption(itemName(), selectionState());
    case GridLinkRights::Edit: return com::String::formatted("Edit %s", itemName().text());
    case GridLinkRights::View: return com::String::formatted("View %s", itemName().text());
    }
    return itemName();
}

void SimpleGridEntry::writeAddLink(MenuWriter& writer, const LinkRule& rule, LinkNeed need)
{
    // The calls that follow set up the link written here, so writeLink has to come first.
    writer.writeLink(rule, true, true, linkCaption(GridLinkRights::Add));
    if (_addShortcut)
        writer.setShortcut(CtrlA);
    writer.linkAction().bind(this, &SimpleGridEntry::addClicked);
    writer.setLinkEnabled({need});
}

void SimpleGridEntry::writePluralAddLink(MenuWriter& writer, const LinkRule& rule, LinkNeed need)
{
    writer.writeLink(rule, true, true, com::String::formatted("Add %s", pluralName(itemName()).text()));
    if (_addShortcut)
        writer.setShortcut(CtrlA);
    writer.linkAction().bind(this, &SimpleGridEntry::addClicked);
    writer.setLinkEnabled({need});
}

void SimpleGridEntry::writeAddOfKindLink(MenuWriter& writer, const LinkRule& rule, const com::String& kindName,
                                         com::Object* kind, LinkNeed need)
{
    writer.writeLink(rule, true, true, addOfKindText(kindName, itemName()));
    writer.linkAction().bind(this, &SimpleGridEntry::addOfKindClicked);
    // The kind travels with the link; addOfKindClicked takes it back through parameterObject and
    // hands it to addRecordOfKind.
    writer.setLinkObject(kind);
    writer.setLinkEnabled({need});
}

void SimpleGridEntry::writeViewLink(MenuWriter& writer, const LinkRule& rule, bool focused, int selectionState,
                                    bool plain)
{
    writer.writeLink(rule, true, plain, linkCaption(GridLinkRights::View));
    writer.linkAction().bind(this, &SimpleGridEntry::viewClicked);
    // Viewing takes exactly one row, as editing does, whereas the Delete, Select and action links
    // use aRowHighlighted in its place.
    writer.setLinkEnabled({fabrication::oneRowHighlighted(focused, selectionState)});
}

void SimpleGridEntry::writeEditLink(MenuWriter& writer, const LinkRule& rule, bool focused, int selectionState,
                                    bool plain)
{
    writer.writeLink(rule, true, plain, linkCaption(GridLinkRights::Edit));
    writer.setShortcut(CtrlE);
    writer.linkAction().bind(this, &SimpleGridEntry::editClicked);
    writer.setLinkEnabled({fabrication::oneRowHighlighted(focused, selectionState)});
}

void SimpleGridEntry::writeDeleteLink(MenuWriter& writer, const LinkRule& rule, bool focused, int selectionState)
{
    writer.writeLink(rule, true, true, deleteCaption(itemName(), selectionState));
    writer.setShortcut(DeleteKey);
    writer.linkAction().bind(this, &SimpleGridEntry::deleteClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused, selectionState)});
}

void SimpleGridEntry::writeSelectLink(MenuWriter& writer, bool focused, int selectionState, bool plain,
                                      const com::String& pattern)
{
    const com::String format = pattern.isEmpty() ? com::String("Select {}") : pattern;
    // The last argument is true for no selection as well as for several rows, the same split as in
    // deleteCaption.
    writer.writeLink(noRight(), true, plain, patternText(format, itemName(), selectionState != 1));
    writer.linkAction().bind(this, &SimpleGridEntry::selectClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused, selectionState)});
}

void SimpleGridEntry::writeRecordActionLink(MenuWriter& writer, const LinkRule& rule, bool focused, int selectionState,
                                            bool plain, const com::String& pattern)
{
    // There is no default wording for an action, unlike Select, so an empty pattern is a
    // programming error and throws before a link is written.
    if (pattern.isEmpty())
        throw e::Assertion("!format.isEmpty()", __FILE__, __LINE__);
    writer.writeLink(rule, true, plain, patternText(pattern, itemName(), selectionState != 1));
    writer.linkAction().bind(this, &SimpleGridEntry::recordActionClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused, selectionState)});
}

void SimpleGridEntry::writeOtherRecordActionLink(MenuWriter& writer, const LinkRule& rule, bool focused,
                                                 int selectionState, bool plain, const com::String& pattern)
{
    if (pattern.isEmpty())
        throw e::Assertion("!format.isEmpty()", __FILE__, __LINE__);
    writer.writeLink(rule, true, plain, patternText(pattern, itemName(), selectionState != 1));
    writer.linkAction().bind(this, &SimpleGridEntry::otherRecordActionClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused, selectionState)});
}

void SimpleGridEntry::writeSortMenu(MenuWriter& writer)
{
    // With a single sort there is nothing to choose, so the menu leaves the option out. The items
    // exist once loadSortOptions has run, which writeGrid sees to.
    if (_sortOption.itemCount() > 1) {
        writer.option(com::String("Sort by"), _sortOption);
        writer.optionAction().bind(this, &SimpleGridEntry::sortMenuChanged);
    }
    framework::ModelOfTable* table = _query.tableModel();
    // Matches the test in writeGrid: rows are held back as archived under the same conditions that
    // put this tick in the menu.
    if (table != nullptr && table->isArchived() && _offerArchived) {
        writer.tick(com::String("Show Archived?"), _archived);
        writer.tickAction().bind(this, &SimpleGridEntry::archivedTickChanged);
    }
}

void SimpleGridEntry::writeStandardLinks(MenuWriter& writer, const GridLinkRights& rights, bool focused,
                                         int selectionState, bool plain)
{
    // With a page context the grid gets the View link but not Add, Edit or Delete. Sorting and the
    // archived tick are offered either way.
    if (hasPageContext()) {
        writeViewLink(writer, rights.view, focused, selectionState, plain);
    } else {
        writeAddLink(writer, rights.add);
        writeViewLink(writer, rights.view, focused, selectionState, plain);
        writeEditLink(writer, rights.edit, focused, selectionState, true);
        writeDeleteLink(writer, rights.remove, focused, selectionState);
    }
    writeSortMenu(writer);
}

// Brings the stored rights up to date on each call, so menu writing and the check at a click both
// work from current rights. The reference points to the member, and a later call changes what it
// shows.
const GridLinkRights& SimpleGridEntry::linkRights()
{
    _rights = currentRights(_rights);
    return _rights;
}

void SimpleGridEntry::refuseDenied(GridLinkRights::Link link)
{
    refuseDeniedLink(linkRights(), link, linkCaption(link));
}

// For links whose caption does not come from linkCaption; the right is checked in the same way.
void SimpleGridEntry::refuseDenied(GridLinkRights::Link link, const char* caption)
{
    refuseDeniedLink(linkRights(), link, com::String(caption));
}

// ---- Actions -----------------------------------------------------------------------------------

void SimpleGridEntry::refreshPage()
{
    if (qv::Page* host = page())
        host->refresh();
}

// Negative numbers become the first page. The upper end is not checked here, since the page count
// may be out of date; setPagesOf corrects it when the next write counts.
void SimpleGridEntry::goToPage(int index)
{
    _pageIndex = std::max(index, 0);
    refreshPage();
}

void SimpleGridEntry::pageLinkClicked(qv::Link* link) { goToPage(linkNumber(link)); }

void SimpleGridEntry::archivedChanged()
{
    // The tick changes which rows there are, so the old page number would point to different rows.
    _pageIndex = 0;
    if (auto* host = dynamic_cast<EntryPage*>(page()))
        host->setFocusGrid(this, false);
    refreshPage();
}

void SimpleGridEntry::sortChanged()
{
    // The key is stored rather than the position, so the setting still finds its sort if the
    // Query's list of sorts is rearranged.
    if (Sort* sort = currentSort())
        setStringSetting("sortBy", com::String(com::Atom::text(sort->key())));
    _pageIndex = 0;
    _pageCount = 0;
    refreshPage();
}

// Exceptions derived from com::Exception, from the rights check or from viewing, are shown to the
// user here instead of leaving the method. Without a selected row nothing happens.
void SimpleGridEntry::activate()
{
    try {
        com::Retained<var::Identity> identity = var::Identity::create(0);
        if (selectedIdentity(identity))
            openRecord(identity);
    } catch (const com::Exception& exception) {
        showException(exception);
    }
}

void SimpleGridEntry::openRecord(var::Identity* identity)
{
    // The right is checked before the record is viewed; the other order would open it first.
    refuseDenied(GridLinkRights::View);
    viewRecord(identity);
}

void SimpleGridEntry::addClicked(qv::Link*) { add(); }

void SimpleGridEntry::add()
{
    // Places a new identity of 0 where startProcess looks for its answer, so a process started
    // within addRecord is tied to it. If the page saves record 57 into it, pageReturned selects
    // row 57; if it stays 0, the selection is left alone.
    CurrentFor<var::Identity> current(_currentIdentity, var::Identity::create(0));
    addRecord(_currentIdentity);
}

void SimpleGridEntry::addRecords()
{
    // The same arrangement for several new records: the set starts empty, and a set that comes
    // back empty leaves the selection alone.
    CurrentFor<adt::Set<unsigned int>> current(_currentSet, newSet());
    addRecordsTo(_currentSet);
}

void SimpleGridEntry::addOfKindClicked(qv::Link* link)
{
    CurrentFor<var::Identity> current(_currentIdentity, var::Identity::create(0));
    addRecordOfKind(_currentIdentity, link != nullptr ? link->parameterObject() : nullptr);
}

void SimpleGridEntry::startPageForIdentity(var::Identity* identity, qv::Page* page)
{
    CurrentFor<var::Identity> current(_currentIdentity, identity);
    Entry::startPage(page);
}

// An identity of another table means nothing in this grid, and could match an unrelated row by
// number. So for such a table the page is started without making the identity current.
void SimpleGridEntry::startPageFor(const framework::ModelOfTable* table, var::Identity* identity, qv::Page* page)
{
    if (isQueryTable(table))
        startPageForIdentity(identity, page);
    else
        Entry::startPage(page);
}

void SimpleGridEntry::startProcess(qv::Process* process)
{
    // A process that already has a completion keeps it. Otherwise the current set is used before
    // the current identity, and with neither the process starts without a completion.
    if (process != nullptr && !process->hasCompletion()) {
        com::Object* answer = _currentSet ? static_cast<com::Object*>(_currentSet.get())
                                          : static_cast<com::Object*>(_currentIdentity.get());
        if (answer != nullptr)
            process->setCompletion(qv::Page::Completion(this, &SimpleGridEntry::pageReturned), answer);
    }
    Entry::startProcess(process);
}

// Like startProcess, but for callers that hold the answer themselves, so _currentSet and
// _currentIdentity play no part in choosing it.
void SimpleGridEntry::startProcessWithAnswer(com::Object* answer, qv::Process* process)
{
    if (process != nullptr && answer != nullptr && !process->hasCompletion())
        process->setCompletion(qv::Page::Completion(this, &SimpleGridEntry::pageReturned), answer);
    Entry::startProcess(process);
}

// Sorts the answer by its type: an identity selects one row, a set several, and null or anything
// else is ignored. The rows are selected before recordReturned or recordsReturned runs, so those
// see the new selection.
void SimpleGridEntry::pageReturned(qv::Page*, com::Object* answer, bool&)
{
    if (auto* identity = dynamic_cast<var::Identity*>(answer)) {
        // A page that saved nothing leaves its identity at 0: the user's selection stays.
        if (identity->identity() == 0)
            return;
        select(identity->identity(), 0);
        recordReturned(identity);
    } else if (auto* identities = dynamic_cast<adt::Set<unsigned int>*>(answer)) {
        if (identities->isEmpty())
            return;
        selectSet(identities, 0);
        recordsReturned(identities);
    }
}

void SimpleGridEntry::editClicked(qv::Link*)
{
    com::Retained<var::Identity> identity = var::Identity::create(0);
    if (selectedIdentity(identity))
        editRecord(identity);
}

void SimpleGridEntry::viewClicked(qv::Link*)
{
    com::Retained<var::Identity> identity = var::Identity::create(0);
    if (selectedIdentity(identity))
        viewRecord(identity);
}

void SimpleGridEntry::deleteClicked(qv::Link*)
{
    com::Retained<adt::Set<unsigned int>> identities = newSet();
    if (!selection(identities))
        return;
    unsigned int only = 0;
    // One selected row goes to deleteRecord and several to deleteRecords, judged by the set's
    // content and not by the selection mode. The cast is needed because sets hold unsigned numbers
    // and Identity takes signed ones.
    if (identities->single(only)) {
        com::Retained<var::Identity> identity = var::Identity::create(static_cast<std::int32_t>(only));
        deleteRecord(identity);
    } else {
        deleteRecords(identities);
    }
}

// In selection mode 1 the selected identity goes to single. In other modes the selection is
// collected as a set and goes to several, even if it holds just one row. With nothing selected
// neither is called.
void SimpleGridEntry::actOnSelection(void (SimpleGridEntry::*single)(var::Identity*),
                                     void (SimpleGridEntry::*several)(adt::Set<unsigned int>*))
{
    if (selectionMode() == 1) {
        com::Retained<var::Identity> identity = var::Identity::create(0);
        if (selectedIdentity(identity))
            (this->*single)(identity);
        return;
    }
    com::Retained<adt::Set<unsigned int>> identities = newSet();
    if (selection(identities))
        (this->*several)(identities);
}

void SimpleGridEntry::selectClicked(qv::Link*)
{
    actOnSelection(&SimpleGridEntry::selectRecord, &SimpleGridEntry::selectRecords);
}

void SimpleGridEntry::recordActionClicked(qv::Link*)
{
    actOnSelection(&SimpleGridEntry::recordAction, &SimpleGridEntry::recordsAction);
}

void SimpleGridEntry::otherRecordActionClicked(qv::Link*)
{
    actOnSelection(&SimpleGridEntry::otherRecordAction, &SimpleGridEntry::otherRecordsAction);
}

// Turns the one identity into a set of one, so that handling selectRecords covers both selection
// modes. A null identity does nothing.
void SimpleGridEntry::selectRecord(var::Identity* identity)
{
    if (identity != nullptr)
        selectRecords(setOf(identity->identity()));
}

// Passes on to recordsAction in the same way, as otherRecordAction does to otherRecordsAction.
void SimpleGridEntry::recordAction(var::Identity* identity)
{
    if (identity != nullptr)
        recordsAction(setOf(identity->identity()));
}

void SimpleGridEntry::otherRecordAction(var::Identity* identity)
{
    if (identity != nullptr)
        otherRecordsAction(setOf(identity->identity()));
}

}  // namespace fabrication
