/*
 * Holds the selection, menu and settings of a grid that can come and go. setGrid attaches a grid
 * and can have it written; afterWrite then applies the kept selection and binds the grid's events,
 * and rememberSelection captures the grid's selection for the next build. The _remember flag
 * decides whether that capture happens: a selection set by code switches it off, and focus or a
 * selection change switches it on. Queries about rows and selection answer false while no grid is
 * attached.
 */
#include "entries/GridEntry.h"

#include <cstring>
#include <string_view>
#include <typeinfo>

#include "core/comException.h"
#include "entries/FabricationApplication.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "formats/Json.h"
#include "schema/Article.h"
#include "schema/Localize.h"
#include "values/varVariable.h"

namespace fabrication {

GridEntry::GridEntry(EntryContainer* container, int selectionMode)
    : EntryNotContainer(container), _selectionMode(selectionMode)
{}

GridEntry::GridEntry(EntryContainer& container, const com::String& itemName, int selectionMode)
    : EntryNotContainer(container), _selectionMode(selectionMode), _itemName(itemName)
{}

// A name ending in a brace gets the plural marker inside the braces: "{order}" becomes
// "{order|s}". A name that already has the marker comes back unchanged, so repeated calls do no
// harm. Other names, the empty one included, are left to setPlural.
com::String GridEntry::pluralName(const com::String& name)
{
    com::String plural;
    const int length = name.length();
    if (length > 0 && name.text()[length - 1] == '}') {
        // The length test keeps the pointer from starting before the text when the name is as
        // short as "}".
        if (length >= 3 && std::string_view(name.text() + length - 3) == "|s}")
            return name;
        plural.setLeft(name, length - 1);
        plural.appendText("|s}");
        return plural;
    }
    plural.setPlural(name);
    return plural;
}

GridEntry::~GridEntry() = default;

void GridEntry::setGrid(qv::Grid* grid, bool write)
{
    // Stored before the writer is made, because GridWriter asks the entry for its grid when it
    // adds a row.
    _grid = grid;
    // A null grid only detaches the old one. The writer ends with this block, which closes its
    // last open paragraph before setGrid returns.
    if (write && grid != nullptr) {
        GridWriter writer(*this);
        writeGrid(writer);
    }
}

// For a name in braces the article goes inside them: "{order}" gives "Add {a order}". The + 1
// skips the name's own opening brace, since the format supplies one. Other names get their article
// from indefiniteArticle.
com::String GridEntry::addText(const com::String& name)
{
    const char first = name.isEmpty() ? 0 : name.text()[0];
    if (first == '{')
        return com::String::formatted("Add {a %s", name.text() + 1);
    return com::String::formatted("Add %s %s", framework::indefiniteArticle(name.text()), name.text());
}

// The kind, not the name, decides the article, as it comes first in the text: "{rush}" and "order"
// give "Add {a rush} order".
com::String GridEntry::addOfKindText(const com::String& kindName, const com::String& name)
{
    const char first = kindName.isEmpty() ? 0 : kindName.text()[0];
    if (first == '{')
        return com::String::formatted("Add {a %s %s", kindName.text() + 1, name.text());
    return com::String::formatted("Add %s %s %s", framework::indefiniteArticle(kindName.text()), kindName.text(),
                                  name.text());
}

// Fills the first "{}" of the pattern and copies the rest as it is: "Delete {}" with "order" gives
// "Delete highlighted order". A pattern without "{}", or without text, comes back unchanged.
com::String GridEntry::patternText(const com::String& pattern, const com::String& name, bool plural)
{
    const char* text = pattern.text();
    const char* hole = text != nullptr ? std::strstr(text, "{}") : nullptr;
    if (hole == nullptr)
        return pattern;
    com::String result;
    result.appendCharacters(text, static_cast<int>(hole - text));
    result.appendText("highlighted ");
    result.append(plural ? pluralName(name) : name);
    result.appendText(hole + 2);
    return result;
}

void GridEntry::releaseGrid() { _grid.clear(); }

qv::Menu* GridEntry::makeGridMenu(bool focused)
{
    MenuWriter writer(pluralName(_itemName));
    writeGridMenu(writer, focused);
    return writer.finish();
}

// Skipped while _remember is false. Otherwise a selection set through select() would be replaced
// by what the old grid still shows before the new grid could use it.
void GridEntry::rememberSelection()
{
    if (_grid && _remember)
        _selection->capture(_grid);
}

// The kept selection is applied to the blocks the grid holds at this moment, so the rows have to
// be written first.
void GridEntry::afterWrite()
{
    if (!_grid)
        return;
    _selection->apply(_grid);
    // Bound after the kept selection is applied: applying it is not the user's choice.
    _grid->selectionChanged().bind(this, &GridEntry::gridSelectionChanged);
    _grid->activation().bind(this, &GridEntry::gridActivated);
}

// Focus alone ends the hold that select() has on the kept selection: from here on the grid's own
// selection is captured again, even if it has not changed.
void GridEntry::gridFocused()
{
    _remember = true;
    if (_grid)
        if (qv::Page* host = page())
            host->refreshFocusMenu(_grid);
}

void GridEntry::gridSelectionChanged(qv::Grid*)
{
    // Bound after the kept selection was applied, so only the user's changes arrive here: they
    // count again at the next build, and the links of the grid menu follow them.
    _remember = true;
    refreshMenu();
}

void GridEntry::gridActivated(qv::Grid*) { activate(); }

// ---- Selection ---------------------------------------------------------------------------------

bool GridEntry::rowCountState(bool& none, bool& one) const
{
    // Set before the grid is tested, so the outputs read as "no rows" even when the result is
    // false.
    none = true;
    one = false;
    if (!_grid)
        return false;
    int rows = 0;
    // Stops at the second row, as only none, one and more than one are told apart. With rows A, B
    // and C the walk ends after B with rows at 2, leaving both none and one false.
    for (qv::Block* block = _grid->firstBlock(); block != nullptr && rows < 2; block = block->nextBlock())
        if (block->isRow())
            ++rows;
    none = rows == 0;
    one = rows == 1;
    return true;
}

bool GridEntry::hasRecordRows() const
{
    bool none = true, one = false;
    return rowCountState(none, one) && !none;
}

bool GridEntry::hasSelection() const
{
    bool several = false;
    return selectionCount(several);
}

// The result tells whether anything is selected, and several whether it is more than one row. One
// selected row gives true with several false.
bool GridEntry::selectionCount(bool& several) const
{
    several = false;
    if (!_grid)
        return false;
    int selected = 0;
    for (qv::Block* block = _grid->firstBlock(); block != nullptr; block = block->nextBlock())
        if (block->isRow() && block->selected())
            ++selected;
    several = selected > 1;
    return selected > 0;
}

// Succeeds for exactly one selected row. With two, out already holds the first identity when false
// is returned, so it may be read only after true.
bool GridEntry::selectedIdentityNumber(int& out) const
{
    if (!_grid)
        return false;
    bool found = false;
    for (qv::Block* block = _grid->firstBlock(); block != nullptr; block = block->nextBlock()) {
        if (!block->isRow() || !block->selected())
            continue;
        if (found)
            return false;
        out = block->identity();
        found = true;
        // A single-selection grid has no second selected row to look for, so the rest need not be
        // walked.
        if (_grid->isSingleSelection())
            break;
    }
    return found;
}

bool GridEntry::selectedIdentity(var::Identity* identity) const
{
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    // Read into a local first, so the caller's identity stays untouched unless exactly one row is
    // selected.
    int number = 0;
    if (!selectedIdentityNumber(number))
        return false;
    identity->setIdentity(number);
    return true;
}

namespace {

// Serves both selection() and allIdentities(); line is passed in so that a failed assertion
// reports the calling method's line. The set is emptied before the grid is tested, so no old keys
// survive a false result. Rows sharing an identity count once, and a negative identity is stored
// as its unsigned form, -1 as 4294967295.
bool gatherKeys(qv::Grid* grid, adt::Set<unsigned int>* identities, bool selectedOnly, int line)
{
    if (identities == nullptr)
        throw e::Assertion("identities", __FILE__, line);
    identities->removeAll();
    if (grid == nullptr)
        return false;
    for (qv::Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock())
        if (block->isRow() && (!selectedOnly || block->selected()))
            identities->insert(static_cast<unsigned int>(block->identity()));
    return !identities->isEmpty();
}

}  // namespace

bool GridEntry::selection(adt::Set<unsigned int>* identities) const
{
    return gatherKeys(_grid, identities, true, __LINE__);
}

bool GridEntry::allIdentities(adt::Set<unsigned int>* identities) const
{
    return gatherKeys(_grid, identities, false, __LINE__);
}

bool GridEntry::selectedObject(com::Object*& out) const { return _grid && _grid->findSelectedParameterObject(out); }

// atStart means that no unselected row comes before the first selected one; atEnd means that no
// unselected row comes after it. In rows A, B, C, selecting B and C gives false and true, while
// selecting A and C gives true and false. Returns false, with both flags false, when nothing is
// selected.
bool GridEntry::selectionAtEnds(bool& atStart, bool& atEnd) const
{
    atStart = atEnd = false;
    if (!_grid)
        return false;
    qv::Block* first = nullptr;
    bool unselectedBefore = false;
    for (qv::Block* block = _grid->firstBlock(); block != nullptr; block = block->nextBlock()) {
        if (!block->isRow())
            continue;
        if (block->selected()) {
            first = block;
            break;
        }
        unselectedBefore = true;
    }
    if (first == nullptr)
        return false;
    atStart = !unselectedBefore;
    atEnd = true;
    for (qv::Block* block = first->nextBlock(); block != nullptr; block = block->nextBlock())
        if (block->isRow() && !block->selected()) {
            atEnd = false;
            break;
        }
    return true;
}

void GridEntry::select(int key, int level)
{
    com::Retained<adt::Set<unsigned int>> keys;
    keys.adopt(new adt::Set<unsigned int>);
    keys->insert(static_cast<unsigned int>(key));
    selectSet(keys, level);
}

// Clearing _remember lets this selection win over the one in the grid at the next build. The grid
// itself does not change until afterWrite or applySelection runs.
void GridEntry::selectSet(adt::Set<unsigned int>* keys, int level)
{
    _remember = false;
    _selection->setIdentities(keys, level);
}

void GridEntry::setSelectionItems(qv::GridSelection::Items* items)
{
    _remember = false;
    _selection->setItems(items);
}

void GridEntry::applySelection()
{
    if (_grid)
        _selection->apply(_grid);
}

void GridEntry::refreshMenu()
{
    if (!_grid)
        return;
    if (qv::Page* host = page())
        host->refreshGridMenu(_grid);
}

// A grid that already has the focus counts as success without asking for it again.
bool GridEntry::focusGrid() { return _grid && (_grid->hasFocus() || _grid->setFocus()); }

bool GridEntry::entryForField(Entry*& out, qv::Glyph* field)
{
    if (!_grid || field != static_cast<qv::Glyph*>(_grid.get()))
        return false;
    out = this;
    return true;
}

bool GridEntry::focusedEntry(Entry*& out)
{
    if (!_grid || !_grid->hasFocus())
        return false;
    out = this;
    return true;
}

// One step of a search for the next entry to focus. A null current means the starting entry has
// been passed, so this grid tries to take the focus. If this entry is the start, it clears current
// and answers false, leaving the focus to whichever entry is asked next.
bool GridEntry::focusAfter(Entry*& current)
{
    if (current == nullptr)
        return focusGrid();
    if (current == this)
        current = nullptr;
    return false;
}

// Offers the grid when current is null or this entry. current is cleared before the grid is
// tested, so a search can go on past an entry that has no grid.
bool GridEntry::fieldAfter(Entry*& current, qv::Glyph*& out)
{
    if (current != nullptr && current != this)
        return false;
    current = nullptr;
    if (!_grid)
        return false;
    out = _grid;
    return true;
}

// typeid of *this gives the most derived class, so derived grids get keys of their own, while two
// entries of the same class get the same key.
com::String GridEntry::classKey() const
{
    com::String key;
    FabricationApplication::pageKey(key, typeid(*this).name());
    return key;
}

bool GridEntry::settings(json::JsonObject*& out, bool forWriting)
{
    out = nullptr;
    EntryContainer* container = parent();
    return container != nullptr && container->settingsFor(out, classKey(), forWriting);
}

// Without a settings object to write to, for instance when the entry has no container, the value
// is silently dropped.
void GridEntry::setSetting(const char* name, bool value)
{
    json::JsonObject* own = nullptr;
    if (!settingsForWrite(own))
        return;
    own->replaceBoolean(name, value);
}

void GridEntry::setStringSetting(const char* name, const com::String& text)
{
    json::JsonObject* own = nullptr;
    if (!settingsForWrite(own))
        return;
    own->replaceString(name, text);
}

bool GridEntry::getSetting(bool& out, const char* name)
{
    json::JsonObject* own = nullptr;
    return settingsForRead(own) && own->findBoolean(out, name);
}

bool GridEntry::getStringSetting(com::String& out, const char* name)
{
    json::JsonObject* own = nullptr;
    return settingsForRead(own) && own->findString(out, name);
}

// Returns otherwise itself on failure, so the answer does not depend on what a failed lookup
// leaves in value.
bool GridEntry::settingOr(const char* name, bool otherwise)
{
    bool value = otherwise;
    return getSetting(value, name) ? value : otherwise;
}

void GridEntry::stringSettingOr(com::String& out, const char* name, const com::String& otherwise)
{
    if (!getStringSetting(out, name))
        out = otherwise;
}

}  // namespace fabrication
