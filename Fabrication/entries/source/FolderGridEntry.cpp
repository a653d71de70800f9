/*
 * Shows folders and the items in them as a grid of two levels, written from two queries over one
 * set of columns. writeGrid runs the folder query once and the item query again for each folder;
 * items without a folder follow under a row of their own. Links, selection and actions are kept
 * apart by level: a link is tied to a right and to a highlight, and its click reads the selection
 * and calls the hook for one row or for several. Objects set as current during an action come back
 * through returned, which selects what was saved.
 */
#include "entries/FolderGridEntry.h"

#include "GridSupport.h"
#include "core/comException.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "records/Query.h"
#include "records/Value.h"
#include "schema/Localize.h"
#include "toolkit/qvProcess.h"
#include "values/varVariable.h"

namespace fabrication {

namespace {

// What the level links need highlighted, in the words that say so while it is not.
const char* const OneItem = "Highlight one row of the list first.";
const char* const OneFolder = "Highlight one folder of the list first.";
const char* const Items = "Highlight the rows of the list first, and no folder with them.";
const char* const Folders = "Highlight the folders of the list first, and no row with them.";

// The rows are written with these levels and the grid reports them back, so writing and selection
// must use the same numbers.
constexpr int FolderLevel = 0;
constexpr int ItemLevel = 1;

// The Sort at a position among all Sorts of the Query (none past the end or without items).
Sort* sortAt(const qv::OptionValue& option, Query& query)
{
    if (option.itemCount() == 0)
        return nullptr;
    // Without a choice the first Sort applies. Positions count the Sorts as fillSortOption does,
    // so both walks must go over the same Sorts in the same order.
    const int position = option.isNothingSelected() ? 0 : option.selectedValue();
    int index = 0;
    for (Sort* sort = query.firstSort(); sort != nullptr; sort = sort->next(), ++index)
        if (index == position)
            return sort;
    return nullptr;
}

void fillSortOption(qv::OptionValue& option, Query& query)
{
    // Filled once; filling again at each writing would double the choices.
    if (option.itemCount() > 0)
        return;
    int position = 0;
    for (Sort* sort = query.firstSort(); sort != nullptr; sort = sort->next(), ++position)
        option.addItem(position, framework::localize(sort->title()));
}

void selectSortNamed(qv::OptionValue& option, Query& query, const com::String& stored)
{
    com::Atom* name = nullptr;
    // With fewer than two Sorts there is nothing to choose. The name is only looked up, and one
    // that is unknown or fits no Sort of the query leaves the choice as it is. Equal names share
    // one atom, so the keys can be compared as pointers.
    if (option.itemCount() <= 1 || !com::Atom::find(stored.text(), stored.length(), name) || name == nullptr)
        return;
    int position = 0;
    for (Sort* sort = query.firstSort(); sort != nullptr; sort = sort->next(), ++position)
        if (sort->key() == name) {
            option.selectByValue(position);
            return;
        }
}

void runSorted(Query& query, Sort* sort)
{
    // A query that has no Sort is run in its own order.
    if (sort != nullptr)
        query.selectSorted(sort);
    else
        query.select();
}

}  // namespace

// One name serves both levels, so the captions for folders and items read alike.
FolderGridEntry::FolderGridEntry(EntryContainer& page, const com::String& name, Query& folders, Query& items,
                                 const GridLinkRights& rights, int selectionMode)
    : FolderGridEntry(page, name, name, folders, items, rights, selectionMode)
{}

FolderGridEntry::FolderGridEntry(EntryContainer& page, const com::String& folderName, const com::String& itemName,
                                 Query& folders, Query& items, const GridLinkRights& rights, int selectionMode)
    : GridEntry(page, folderName, selectionMode), _folders(folders), _items(items), _itemName(itemName), _rights(rights)
{}

FolderGridEntry::~FolderGridEntry() = default;

// ---- Columns -----------------------------------------------------------------------------------

void FolderGridEntry::appendColumn(const CustomColumn* key, Value* folder, Value* item, int noWrapWidth)
{
    // The arguments decide the kind of column: a key alone makes a custom column, an item value
    // alone leaves the folder's cell empty, and both values fill the cell on both levels.
    com::Retained<FolderGridEntryColumn> column;
    column.adopt(new FolderGridEntryColumn(key, folder, item, noWrapWidth));
    Columns::add(column);
}

void FolderGridEntry::addCustomColumn(CustomColumn& key) { appendColumn(&key, nullptr, nullptr, 0); }

void FolderGridEntry::addItemColumn(Value& item)
{
    // The value must belong to the item query, because writeItemRow reads it after each fetch from
    // that query.
    if (!_items.containsValue(&item))
        throw e::Assertion("_item.containsValue(item)", __FILE__, __LINE__);
    appendColumn(nullptr, nullptr, &item, 0);
}

// Each value is checked against its own query, so that swapped arguments are caught at once. A
// noWrapWidth of 1 or more is passed to setNoWrap for the item's cell; 0 leaves the cell as it is.
void FolderGridEntry::addColumnWithWrap(Value& folder, Value& item, int noWrapWidth)
{
    if (!_folders.containsValue(&folder))
        throw e::Assertion("_folder.containsValue(folder)", __FILE__, __LINE__);
    if (!_items.containsValue(&item))
        throw e::Assertion("_item.containsValue(item)", __FILE__, __LINE__);
    appendColumn(nullptr, &folder, &item, noWrapWidth);
}

// Columns are found by the address of the Value, not by its content, and either the folder's or
// the item's value leads to the column.
FolderGridEntryColumn* FolderGridEntry::findColumn(const Value& value) const
{
    for (FolderGridEntryColumn* column = Columns::first(); column != nullptr; column = column->next())
        if (column->folderValue == &value || column->itemValue == &value)
            return column;
    return nullptr;
}

FolderGridEntryColumn* FolderGridEntry::findCustomColumn(const CustomColumn& key) const
{
    // The key is compared by address as well, so the same CustomColumn object must be used for
    // adding and for finding.
    for (FolderGridEntryColumn* column = Columns::first(); column != nullptr; column = column->next())
        if (column->customKey == &key)
            return column;
    return nullptr;
}

// A value without a column is passed over. The change shows when the grid is next written.
void FolderGridEntry::setColumnVisible(const Value& value, bool visible)
{
    if (FolderGridEntryColumn* column = findColumn(value))
        column->visible = visible;
}

void FolderGridEntry::setCustomColumnVisible(const CustomColumn& key, bool visible)
{
    if (FolderGridEntryColumn* column = findCustomColumn(key))
        column->visible = visible;
}

// Null until loadSortOptions has filled the choices, and for a query without Sorts.
Sort* FolderGridEntry::currentFolderSort() const { return sortAt(_folderSort, _folders); }

Sort* FolderGridEntry::currentItemSort() const { return sortAt(_itemSort, _items); }

// ---- Selection ---------------------------------------------------------------------------------

bool FolderGridEntry::folderOfSelection(int& key) const
{
    // Asks for the folder group of the highlight, not for a selected folder row as selectedFolder
    // does.
    return grid() != nullptr && grid()->findGroupIdentity(key, FolderLevel);
}

// identity may be null when only the answer counts. On false it is left as it was, which lets
// activate try both levels with one object.
bool FolderGridEntry::selectedOfLevel(var::Identity* identity, int level) const
{
    int key = 0, found = 0;
    if (grid() == nullptr || !grid()->findSelectedIdentityAndLevel(key, found) || found != level)
        return false;
    if (identity != nullptr)
        identity->setIdentity(key);
    return true;
}

bool FolderGridEntry::selectedSetOfLevel(adt::Set<unsigned int>* identities, int level) const
{
    // Starts at -1, which is no level, so a value the grid never set cannot match.
    int found = -1;
    if (grid() == nullptr) {
        identities->removeAll();
        return false;
    }
    // On false the set may hold identities of the other level; callers must look at the result
    // before they use it.
    return grid()->selectedIdentitiesOfLevel(identities, found) && found == level;
}

bool FolderGridEntry::selectedFolder(var::Identity* identity) const { return selectedOfLevel(identity, FolderLevel); }

bool FolderGridEntry::selectedItem(var::Identity* identity) const { return selectedOfLevel(identity, ItemLevel); }

bool FolderGridEntry::isOneFolderSelected() const { return selectedOfLevel(nullptr, FolderLevel); }

bool FolderGridEntry::isOneItemSelected() const { return selectedOfLevel(nullptr, ItemLevel); }

bool FolderGridEntry::selectedFolders(adt::Set<unsigned int>* identities) const
{
    return selectedSetOfLevel(identities, FolderLevel);
}

bool FolderGridEntry::selectedItems(adt::Set<unsigned int>* identities) const
{
    return selectedSetOfLevel(identities, ItemLevel);
}

bool FolderGridEntry::onlyFoldersSelected() const
{
    bool several = false;
    return folderSelection(several);
}

bool FolderGridEntry::onlyItemsSelected() const
{
    bool several = false;
    return itemSelectionOnly(several);
}

bool FolderGridEntry::folderSelection(bool& several) const
{
    // Reset first, so that several has a defined value even without a grid.
    several = false;
    return grid() != nullptr && grid()->selectionIsOfLevel(several, FolderLevel);
}

bool FolderGridEntry::itemSelectionOnly(bool& several) const
{
    several = false;
    return grid() != nullptr && grid()->selectionIsOfLevel(several, ItemLevel);
}

bool FolderGridEntry::hasSelectedItem() const { return grid() != nullptr && grid()->hasSelectedRowOfLevel(ItemLevel); }

// Asks whether item rows are among the selection, where itemSelectionOnly asks whether the
// selection is of that level.
bool FolderGridEntry::itemSelection(bool& several) const
{
    several = false;
    return grid() != nullptr && grid()->hasSelectedRowsOfLevel(several, ItemLevel);
}

void FolderGridEntry::folderMoveLimits(bool& first, bool& second) const
{
    // Both are cleared first, so without a grid neither limit is reported.
    first = second = false;
    if (grid() != nullptr)
        grid()->selectionEnds(first, second, FolderLevel);
}

// The level has to be checked because folders and items come from different queries, and the same
// number can stand for one of each.
bool FolderGridEntry::folderOfRow(qv::Block* row, int& key) const
{
    if (grid() == nullptr || row == nullptr || row->level() != FolderLevel)
        return false;
    key = row->identity();
    return true;
}

bool FolderGridEntry::itemOfRow(qv::Block* row, int& key) const
{
    if (grid() == nullptr || row == nullptr || row->level() != ItemLevel)
        return false;
    key = row->identity();
    return true;
}

// ---- Writing -----------------------------------------------------------------------------------

void FolderGridEntry::loadSortOptions()
{
    fillSortOption(_folderSort, _folders);
    fillSortOption(_itemSort, _items);
}

// Needs the choices filled by loadSortOptions, as an empty option takes no selection. The settings
// hold the key of a Sort and not its position, so a stored choice still fits when the Sorts change
// their order.
void FolderGridEntry::restoreSortChoices()
{
    com::String stored;
    if (getStringSetting(stored, "sortFolderBy"))
        selectSortNamed(_folderSort, _folders, stored);
    if (getStringSetting(stored, "sortItemBy"))
        selectSortNamed(_itemSort, _items, stored);
}

// Reads the query's current row, so it holds only after a successful fetch; the same goes for
// items below.
std::int32_t FolderGridEntry::folderRowIdentity() { return _folders.identity(); }

std::int32_t FolderGridEntry::itemRowIdentity() { return _items.identity(); }

void FolderGridEntry::writeGrid(GridWriter& writer)
{
    loadSortOptions();
    restoreSortChoices();
    Sort* itemSort = currentItemSort();
    runSorted(_folders, currentFolderSort());
    // The first row is fetched ahead because it decides between the header and the "No" line; the
    // loop below then starts with this row.
    bool folder = _folders.fetch();
    // Without folder rows the unfiled items decide between the grid and the "No" line.
    bool unfiled = !folder && startUnfiledItems(itemSort);
    if (!folder && !unfiled) {
        writer.addRow();
        writer.newCell();
        writer.writeText(com::String("No "));
        writer.writeText(pluralName(folderName()));
        writer.writeText(com::String("."));
        // Only the folder query is still open: the item query was either not run or was closed by
        // startUnfiledItems.
        _folders.close();
        return;
    }
    writer.addHeaderRow();
    for (FolderGridEntryColumn* column = Columns::first(); column != nullptr; column = column->next()) {
        if (!column->visible)
            continue;
        writer.newCell();
        // A column made by the add methods has either a key or an item value, so itemValue is set
        // wherever the key is null.
        if (column->customKey != nullptr)
            writeCustomHeader(writer, *static_cast<const CustomColumn*>(column->customKey));
        else
            writer.writeValueTitle(*column->itemValue);
    }
    for (; folder; folder = _folders.fetch()) {
        writeFolderRow(writer);
        // Run anew for each folder while the folder query is still open, and closed before the
        // next folder is fetched.
        runSorted(_items, itemSort);
        while (_items.fetch())
            writeItemRow(writer);
        _items.close();
    }
    _folders.close();
    // Without folder rows the unfiled items were started above and must not be started twice. With
    // them they are looked for only now, when the item query is free again. Either way the first
    // item is already fetched, hence a loop that writes before it fetches.
    if (unfiled || startUnfiledItems(itemSort)) {
        writeUnfiledFolderRow(writer);
        do
            writeItemRow(writer);
        while (_items.fetch());
        _items.close();
    }
}

// On true the item query is left open on its first row, which the caller must write before
// fetching on, and then close. On false there is nothing to close.
bool FolderGridEntry::startUnfiledItems(Sort* itemSort)
{
    if (!selectUnfiledItems())
        return false;
    runSorted(_items, itemSort);
    if (_items.fetch())
        return true;
    _items.close();
    return false;
}

void FolderGridEntry::writeUnfiledFolderRow(GridWriter& writer)
{
    // No folder record stands behind this row, so it gets identity 0 and is written plain even
    // where folder rows can be selected.
    writer.addPlainRowForIdentity(0, FolderLevel);
    writer.setBoldFont();
    const com::String title = unfiledFolderTitle();
    // An empty title counts as already written. Otherwise it goes into the first visible column
    // with a folder value, and the other columns get empty cells, which keep the row in step with
    // the header.
    bool titled = title.isEmpty();
    for (FolderGridEntryColumn* column = Columns::first(); column != nullptr; column = column->next()) {
        if (!column->visible)
            continue;
        if (!titled && column->customKey == nullptr && column->folderValue != nullptr) {
            writer.writeTextCell(title);
            titled = true;
        } else {
            writer.newCell();
        }
    }
}

void FolderGridEntry::writeFolderRow(GridWriter& writer)
{
    const std::int32_t key = folderRowIdentity();
    com::Object* object = nullptr;
    const bool withObject = folderRowObject(object);
    // Two questions choose among four ways to open the row: whether folder rows can be selected,
    // and whether the row carries an object.
    if (folderRowsSelectable()) {
        if (withObject)
            writer.addRowForIdentityAndObject(key, object, FolderLevel);
        else
            writer.addRowForIdentity(key, FolderLevel);
    } else if (withObject) {
        writer.addPlainRowForIdentityAndObject(key, object, FolderLevel);
    } else {
        writer.addPlainRowForIdentity(key, FolderLevel);
    }
    writer.setBoldFont();
    for (FolderGridEntryColumn* column = Columns::first(); column != nullptr; column = column->next()) {
        if (!column->visible)
            continue;
        if (column->customKey != nullptr) {
            writer.newCell();
            writeCustomFolderCell(writer, *static_cast<const CustomColumn*>(column->customKey));
        } else if (column->folderValue != nullptr) {
            writer.writeValueCell(*column->folderValue);
        } else {
            // Still writes a cell, empty as it is, or the cells after it would slip one column to
            // the left.
            writer.newCell();
        }
    }
}

void FolderGridEntry::writeItemRow(GridWriter& writer)
{
    const std::int32_t key = itemRowIdentity();
    com::Object* object = nullptr;
    const bool withObject = itemRowObject(object);
    if (itemRowsSelectable()) {
        if (withObject)
            writer.addRowForIdentityAndObject(key, object, ItemLevel);
        else
            writer.addRowForIdentity(key, ItemLevel);
    } else if (withObject) {
        writer.addPlainRowForIdentityAndObject(key, object, ItemLevel);
    } else {
        writer.addPlainRowForIdentity(key, ItemLevel);
    }
    for (FolderGridEntryColumn* column = Columns::first(); column != nullptr; column = column->next()) {
        if (!column->visible)
            continue;
        // Indented only below a folder value, so the item stands in from the folder's text. Where
        // the folder's cell is empty, as in custom and item columns, the item starts at the edge.
        if (column->folderValue != nullptr)
            writer.newIndentedCell(ItemIndent);
        else
            writer.newCell();
        if (column->customKey != nullptr) {
            writeCustomItemCell(writer, *static_cast<const CustomColumn*>(column->customKey));
        } else {
            writer.writeValue(*column->itemValue);
            // Follows the value because it applies to the cell just written; widths below 1 mean
            // no setting.
            if (column->noWrapWidth >= 1)
                writer.setNoWrap(column->noWrapWidth);
        }
    }
}

// ---- Links -------------------------------------------------------------------------------------

com::String FolderGridEntry::deleteText(const com::String& name, bool several)
{
    // For several rows a closing brace is replaced by a plural ending: "{row}" first gives "Delete
    // {row}", 12 characters, of which 11 are kept and "|s}" is added, so "Delete {row|s}". A name
    // that does not end in a brace stays the same for one and for several.
    com::String text = com::String::formatted("Delete %s", name.text());
    const int length = text.length();
    if (several && length > 0 && text.text()[length - 1] == '}') {
        com::String plural;
        plural.setLeft(text, length - 1);
        plural.appendText("|s}");
        return plural;
    }
    return text;
}

const GridLinkRights& FolderGridEntry::linkRights()
{
    // The rights are asked for again at each use, with the last answer as the starting point. The
    // result refers to the member, so a later call changes what an earlier caller holds.
    _rights = currentRights(_rights);
    return _rights;
}

com::String FolderGridEntry::levelCaption(GridLinkRights::Link link, bool folders) const
{
    const com::String& name = folders ? folderName() : _itemName;
    switch (link) {
    case GridLinkRights::Add: return addText(name);
    case GridLinkRights::Delete: {
        // The caption follows the present selection, since it takes the plural for several rows.
        bool several = false;
        if (folders)
            folderSelection(several);
        else
            itemSelectionOnly(several);
        return deleteText(name, several);
    }
    case GridLinkRights::Edit: return com::String::formatted("Edit %s", name.text());
    // Leaves the switch for the return below, which also covers a value outside the enumeration.
    case GridLinkRights::View: break;
    }
    return com::String::formatted("View %s", name.text());
}

// Used by openItem and openFolder, which are reached from activate and not through a link tied to
// a right. The caption is the one the link would have, so a refusal names the same action.
void FolderGridEntry::refuseDenied(GridLinkRights::Link link, bool folders)
{
    refuseDeniedLink(linkRights(), link, levelCaption(link, folders));
}

// The link is written first, because shortcut, action and need are then set on the link written
// last. A shortcut of 0 means none.
void FolderGridEntry::writeLevelLink(MenuWriter& writer, const LinkRule& rule, bool plain, const com::String& text,
                                     int shortcut, void (FolderGridEntry::*action)(qv::Link*), LinkNeed need)
{
    writer.writeLink(rule, true, plain, text);
    if (shortcut != 0)
        writer.setShortcut(shortcut);
    writer.linkAction().bind(this, action);
    writer.setLinkEnabled({need});
}

void FolderGridEntry::writeAddItemLink(MenuWriter& writer)
{
    // An item needs a folder to go into unless itemsNeedNoFolder says otherwise. The need does not
    // ask for the focus, so the link also works while another field has it.
    int folder = 0;
    writeLevelLink(writer, linkRights().add, true, levelCaption(GridLinkRights::Add, false), 0,
                   &FolderGridEntry::addItemClicked,
                   {itemsNeedNoFolder() || folderOfSelection(folder), "Highlight the folder to add to first."});
}

void FolderGridEntry::writeAddFolderLink(MenuWriter& writer)
{
    // A new folder needs no highlight, so only the right decides about this link.
    writeLevelLink(writer, linkRights().add, true, levelCaption(GridLinkRights::Add, true), 0,
                   &FolderGridEntry::addFolderClicked, {true, nullptr});
}

void FolderGridEntry::writeViewLink(MenuWriter& writer, bool focused, bool plain)
{
    // The need holds only while the grid has the focus, even if a row is still highlighted.
    writeLevelLink(writer, linkRights().view, plain, levelCaption(GridLinkRights::View, false), 0,
                   &FolderGridEntry::viewItemClicked, {focused && isOneItemSelected(), OneItem});
}

void FolderGridEntry::writeViewFolderLink(MenuWriter& writer, bool focused, bool plain)
{
    writeLevelLink(writer, linkRights().view, plain, levelCaption(GridLinkRights::View, true), 0,
                   &FolderGridEntry::viewFolderClicked, {focused && isOneFolderSelected(), OneFolder});
}

void FolderGridEntry::writeEditItemLink(MenuWriter& writer, bool focused)
{
    // Has the same shortcut as the link for editing a folder. A single highlighted row is of one
    // level, so at most one of the two links has its need met.
    writeLevelLink(writer, linkRights().edit, true, levelCaption(GridLinkRights::Edit, false), CtrlE,
                   &FolderGridEntry::editItemClicked, {focused && isOneItemSelected(), OneItem});
}

void FolderGridEntry::writeEditFolderLink(MenuWriter& writer, bool focused)
{
    writeLevelLink(writer, linkRights().edit, true, levelCaption(GridLinkRights::Edit, true), CtrlE,
                   &FolderGridEntry::editFolderClicked, {focused && isOneFolderSelected(), OneFolder});
}

void FolderGridEntry::writeDeleteItemLink(MenuWriter& writer, bool focused)
{
    bool several = false;
    // Called in a statement of its own, because it fills several for the caption. Inside the
    // argument list the order of the two would be left to the compiler.
    const bool only = itemSelectionOnly(several);
    writeLevelLink(writer, linkRights().remove, true, deleteText(_itemName, several), DeleteKey,
                   &FolderGridEntry::deleteItemClicked, {focused && only, Items});
}

void FolderGridEntry::writeDeleteFolderLink(MenuWriter& writer, bool focused)
{
    bool several = false;
    const bool only = folderSelection(several);
    writeLevelLink(writer, linkRights().remove, true, deleteText(folderName(), several), DeleteKey,
                   &FolderGridEntry::deleteFolderClicked, {focused && only, Folders});
}

void FolderGridEntry::writeSelectItemLink(MenuWriter& writer, bool focused, bool plain, const com::String& pattern)
{
    bool several = false;
    const bool any = itemSelection(several);
    // An empty pattern stands for "Select {}"; several tells patternText whether the name is meant
    // for more than one row.
    const com::String format = pattern.isEmpty() ? com::String("Select {}") : pattern;
    writeLevelLink(writer, noRight(), plain, patternText(format, _itemName, several), 0,
                   &FolderGridEntry::selectItemClicked, {focused && any, Items});
}

void FolderGridEntry::writeSelectFolderLink(MenuWriter& writer, bool focused, bool plain, const com::String& pattern)
{
    bool several = false;
    const bool only = folderSelection(several);
    const com::String format = pattern.isEmpty() ? com::String("Select {}") : pattern;
    writeLevelLink(writer, noRight(), plain, patternText(format, folderName(), several), 0,
                   &FolderGridEntry::selectFolderClicked, {focused && only, Folders});
}

void FolderGridEntry::writeSortMenus(MenuWriter& writer)
{
    // A single Sort leaves nothing to choose and gets no menu. The action is bound right after its
    // option, as it belongs to the option written last.
    if (_folderSort.itemCount() > 1) {
        writer.option(com::String("Sort by"), _folderSort);
        writer.optionAction().bind(this, &FolderGridEntry::folderSortMenuChanged);
    }
    if (_itemSort.itemCount() > 1) {
        writer.option(com::String("Sort by"), _itemSort);
        writer.optionAction().bind(this, &FolderGridEntry::itemSortMenuChanged);
    }
}

// Covers the item level only, apart from the folder sorting. A class that wants links for folders
// has to write them itself.
void FolderGridEntry::writeStandardLinks(MenuWriter& writer, bool focused, bool plain)
{
    writeAddItemLink(writer);
    writeViewLink(writer, focused, plain);
    writeEditItemLink(writer, focused);
    writeDeleteItemLink(writer, focused);
    writeSortMenus(writer);
}

void FolderGridEntry::writeGridMenu(MenuWriter& writer, bool focused) { writeStandardLinks(writer, focused, false); }

// ---- Actions -----------------------------------------------------------------------------------

void FolderGridEntry::folderSortChanged()
{
    // Stored before the refresh, because writeGrid restores the choice from the settings each
    // time; the other way round the old order would come back.
    if (Sort* sort = currentFolderSort())
        setStringSetting("sortFolderBy", com::String(com::Atom::text(sort->key())));
    if (qv::Page* host = page())
        host->refresh();
}

void FolderGridEntry::itemSortChanged()
{
    // Must come before the refresh for the same reason as with the folders.
    if (Sort* sort = currentItemSort())
        setStringSetting("sortItemBy", com::String(com::Atom::text(sort->key())));
    if (qv::Page* host = page())
        host->refresh();
}

void FolderGridEntry::addItem(var::Identity* folder)
{
    // Makes a new identity the current item while the hook runs, so that startProcess can attach
    // it to what the hook starts. It begins at 0, which returned takes as nothing saved. folder is
    // null when no folder is highlighted.
    CurrentFor<var::Identity> current(_currentItem, var::Identity::create(0));
    addItemRecord(folder, _currentItem);
}

void FolderGridEntry::addFolder()
{
    CurrentFor<var::Identity> current(_currentFolder, var::Identity::create(0));
    addFolderRecord(_currentFolder);
}

void FolderGridEntry::addFolders()
{
    // For several records an empty set plays the part of identity 0: returned ignores it.
    CurrentFor<adt::Set<unsigned int>> current(_currentFolders, newSet());
    addFoldersTo(_currentFolders);
}

void FolderGridEntry::startPageForItem(var::Identity* identity, qv::Page* page)
{
    // The identity is current only while the page is started, so a later action does not meet it.
    CurrentFor<var::Identity> current(_currentItem, identity);
    Entry::startPage(page);
}

void FolderGridEntry::startProcess(qv::Process* process)
{
    // The current object decides which completion is attached, with a single record before a set
    // and items before folders. A process that has its own completion keeps it, and without a
    // current object it starts with none.
    if (process != nullptr && !process->hasCompletion()) {
        if (_currentItem)
            process->setCompletion(qv::Page::Completion(this, &FolderGridEntry::itemPageReturned), _currentItem);
        else if (_currentFolder)
            process->setCompletion(qv::Page::Completion(this, &FolderGridEntry::folderPageReturned), _currentFolder);
        else if (_currentItems)
            process->setCompletion(qv::Page::Completion(this, &FolderGridEntry::itemPageReturned), _currentItems);
        else if (_currentFolders)
            process->setCompletion(qv::Page::Completion(this, &FolderGridEntry::folderPageReturned), _currentFolders);
    }
    Entry::startProcess(process);
}

// The type of the answer tells one record from several. Null or another type fits neither cast and
// is ignored.
void FolderGridEntry::returned(com::Object* answer, int level)
{
    if (auto* identity = dynamic_cast<var::Identity*>(answer)) {
        // Nothing saved: the user's selection stays.
        if (identity->identity() == 0)
            return;
        // Selected before the hook is called, so the hook already finds the new row as the
        // selection.
        select(identity->identity(), level);
        if (level == ItemLevel)
            itemReturned(identity);
        else
            folderReturned(identity);
    } else if (auto* identities = dynamic_cast<adt::Set<unsigned int>*>(answer)) {
        if (identities->isEmpty())
            return;
        selectSet(identities, level);
        if (level == ItemLevel)
            itemsReturned(identities);
        else
            foldersReturned(identities);
    }
}

void FolderGridEntry::itemPageReturned(qv::Page*, com::Object* answer, bool&) { returned(answer, ItemLevel); }

void FolderGridEntry::folderPageReturned(qv::Page*, com::Object* answer, bool&) { returned(answer, FolderLevel); }

void FolderGridEntry::activate()
{
    // Refusals and errors from the hooks are shown to the user here and do not reach the caller.
    try {
        com::Retained<var::Identity> identity = var::Identity::create(0);
        // Items are tried first, but the order does not matter: a single highlighted row is of one
        // level, and a highlight of several rows opens nothing.
        if (selectedItem(identity))
            openItem(identity);
        else if (selectedFolder(identity))
            openFolder(identity);
    } catch (const com::Exception& exception) {
        showException(exception);
    }
}

void FolderGridEntry::openItem(var::Identity* identity)
{
    refuseDenied(GridLinkRights::View, false);
    viewItem(identity);
}

void FolderGridEntry::openFolder(var::Identity* identity)
{
    refuseDenied(GridLinkRights::View, true);
    viewFolder(identity);
}

void FolderGridEntry::addFolderClicked(qv::Link*) { addFolder(); }

void FolderGridEntry::addItemClicked(qv::Link*)
{
    int folder = 0;
    if (folderOfSelection(folder)) {
        com::Retained<var::Identity> identity = var::Identity::create(folder);
        addItem(identity);
    } else {
        // Reached where itemsNeedNoFolder lets the link work without a highlighted folder; null
        // then tells the hook that there is none.
        addItem(nullptr);
    }
}

void FolderGridEntry::actOnSelected(bool (FolderGridEntry::*gather)(adt::Set<unsigned int>*) const,
                                    void (FolderGridEntry::*one)(var::Identity*),
                                    void (FolderGridEntry::*several)(adt::Set<unsigned int>*))
{
    com::Retained<adt::Set<unsigned int>> identities = newSet();
    // The selection is read at the click, as it can have changed since the link was written.
    // gather gives false when the selection is not of its level, and then nothing happens.
    if (!(this->*gather)(identities))
        return;
    unsigned int only = 0;
    // A single row goes to its own hook, so the hook for several is not called with a set of one.
    if (identities->single(only)) {
        // The set holds unsigned numbers while an identity is signed; the cast turns 4294967295
        // back into -1.
        com::Retained<var::Identity> identity = var::Identity::create(static_cast<std::int32_t>(only));
        (this->*one)(identity);
    } else {
        (this->*several)(identities);
    }
}

void FolderGridEntry::deleteItemClicked(qv::Link*)
{
    actOnSelected(&FolderGridEntry::selectedItems, &FolderGridEntry::deleteItem, &FolderGridEntry::deleteItems);
}

void FolderGridEntry::deleteFolderClicked(qv::Link*)
{
    actOnSelected(&FolderGridEntry::selectedFolders, &FolderGridEntry::deleteFolder, &FolderGridEntry::deleteFolders);
}

void FolderGridEntry::editItemClicked(qv::Link*)
{
    com::Retained<var::Identity> identity = var::Identity::create(0);
    // Read again here, so a link that is clicked after the highlight has changed to several rows
    // or to a folder does nothing.
    if (selectedItem(identity))
        editItem(identity);
}

void FolderGridEntry::editFolderClicked(qv::Link*)
{
    com::Retained<var::Identity> identity = var::Identity::create(0);
    if (selectedFolder(identity))
        editFolder(identity);
}

void FolderGridEntry::viewItemClicked(qv::Link*)
{
    com::Retained<var::Identity> identity = var::Identity::create(0);
    // The right was tied to the link by writeViewLink, so it is not asked for again; openItem asks
    // because it works without a link.
    if (selectedItem(identity))
        viewItem(identity);
}

void FolderGridEntry::viewFolderClicked(qv::Link*)
{
    com::Retained<var::Identity> identity = var::Identity::create(0);
    if (selectedFolder(identity))
        viewFolder(identity);
}

void FolderGridEntry::selectItemClicked(qv::Link*)
{
    actOnSelected(&FolderGridEntry::selectedItems, &FolderGridEntry::selectItem, &FolderGridEntry::selectItems);
}

void FolderGridEntry::selectFolderClicked(qv::Link*)
{
    actOnSelected(&FolderGridEntry::selectedFolders, &FolderGridEntry::selectFolder, &FolderGridEntry::selectFolders);
}

// One row is passed on as a set of one, so a class that overrides only selectItems gets single
// rows there too. Null is ignored.
void FolderGridEntry::selectItem(var::Identity* identity)
{
    if (identity != nullptr)
        selectItems(setOf(identity->identity()));
}

// Folders follow the same way, with selectFolders as the one place to handle them.
void FolderGridEntry::selectFolder(var::Identity* identity)
{
    if (identity != nullptr)
        selectFolders(setOf(identity->identity()));
}

}  // namespace fabrication
