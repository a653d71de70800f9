#include "entries/GridEntry.h"

#include <typeinfo>

#include "entries/FabricationApplication.h"
#include "entries/GridWriter.h"
#include "formats/Json.h"

namespace fabrication {

GridEntry::GridEntry(EntryContainer* container, int selectionMode)
    : EntryNotContainer(container), _selectionMode(selectionMode)
{}

GridEntry::~GridEntry() = default;

void GridEntry::setGrid(qv::Grid* grid, bool write)
{
    _grid = grid;
    if (write && grid != nullptr) {
        GridWriter writer(*this);
        writeGrid(writer);
    }
}

void GridEntry::releaseGrid() { _grid.clear(); }

bool GridEntry::focusGrid() { return _grid && _grid->setFocus(); }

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

bool GridEntry::focusAfter(Entry*& current)
{
    if (current == nullptr)
        return focusGrid();
    if (current == this)
        current = nullptr;
    return false;
}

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
