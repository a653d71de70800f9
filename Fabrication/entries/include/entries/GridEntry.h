// The entry side of a record grid: the qv::Grid that each build of the page's document makes for
// it (retained until the next build or releaseFields), its place in the page's focus walk, and
// the settings it keeps in the page's settings object under the key of its own class. The rows,
// selection, menus and links of the record grids build on this.
#pragma once

#include "entries/Entry.h"
#include "toolkit/qvGrid.h"

namespace fabrication {

class GridWriter;

class GridEntry : public EntryNotContainer {
public:
    // Selection mode 1: one row at a time; 0: several.
    explicit GridEntry(EntryContainer* container, int selectionMode = 1);
    explicit GridEntry(EntryContainer& container, int selectionMode = 1) : GridEntry(&container, selectionMode) {}
    ~GridEntry() override;

    qv::Grid* grid() const { return _grid; }
    int selectionMode() const { return _selectionMode; }
    // Takes the grid made for it by a section writer; with `write` its rows are written at once.
    void setGrid(qv::Grid* grid, bool write);
    virtual void releaseGrid();
    virtual void writeGrid(GridWriter& writer) = 0;
    // The keyboard focus to the grid; false without one.
    bool focusGrid();

    bool check() override { return true; }
    bool entryForField(Entry*& out, qv::Glyph* field) override;
    bool focusedEntry(Entry*& out) override;
    bool ownsGrid(qv::Grid* grid) override { return grid != nullptr && grid == _grid.get(); }
    bool focusAfter(Entry*& current) override;
    bool fieldAfter(Entry*& current, qv::Glyph*& out) override;
    void prepare(bool adding) override {}
    void releaseFields() override { releaseGrid(); }
    void refresh() override {}
    void store() override {}

    // The key of the entry's class (FabricationApplication::pageKey of its run-time name).
    com::String classKey() const;
    // The entry's object in the page's settings; false without a container or settings.
    bool settings(json::JsonObject*& out, bool forWriting);
    bool settingsForWrite(json::JsonObject*& out) { return settings(out, true); }
    bool settingsForRead(json::JsonObject*& out) { return settings(out, false); }
    void setSetting(const char* name, bool value);
    void setStringSetting(const char* name, const com::String& text);
    bool getSetting(bool& out, const char* name);
    bool getStringSetting(com::String& out, const char* name);
    bool settingOr(const char* name, bool otherwise);
    void stringSettingOr(com::String& out, const char* name, const com::String& otherwise);

private:
    com::Retained<qv::Grid> _grid;
    int _selectionMode;
};

}  // namespace fabrication
