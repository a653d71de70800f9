// The entry side of a record grid: the qv::Grid that each build of the page's document makes for
// it (retained until the next build or releaseFields), its place in the page's focus walk, and
// the settings it keeps in the page's settings object under the key of its own class.
//
// Every build makes a new qv::Grid, so the selection lives here: before a build the user's
// selection is copied into the kept one (while the remember flag is set), after it the kept one
// is applied to the new grid. A selection the program chooses (a record a started page has just
// added) clears the flag, so that it survives the next build instead of the user's older one;
// the flag is set again when the grid gets the focus. The selection queries look at record rows
// only (blocks of kind 1) and answer false while no grid exists. GUI thread only.
#pragma once

#include <memory>

#include "containers/adtSet.h"
#include "entries/Entry.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvGridSelection.h"

namespace var {
class Identity;
}

namespace fabrication {

class GridWriter;
class MenuWriter;

class GridEntry : public EntryNotContainer {
public:
    // Selection mode 1: one row at a time; 0: several.
    explicit GridEntry(EntryContainer* container, int selectionMode = 1);
    explicit GridEntry(EntryContainer& container, int selectionMode = 1) : GridEntry(&container, selectionMode) {}
    // The item name is what one row is called, a noun or a brace template such as "{Agent}".
    GridEntry(EntryContainer& container, const com::String& itemName, int selectionMode);
    ~GridEntry() override;

    qv::Grid* grid() const { return _grid; }
    int selectionMode() const { return _selectionMode; }
    const com::String& itemName() const { return _itemName; }
    // A brace template gets "|s}" for its closing brace, anything else the English plural.
    static com::String pluralName(const com::String& name);
    // The texts of the links: "Add a %s", "Add an %s" or "Add {a %s" by the name's first character
    // (so that the localizer chooses the article of a template); a pattern's first "{}" becomes
    // "highlighted " and the name, plural unless one row is meant.
    static com::String addText(const com::String& name);
    static com::String addOfKindText(const com::String& kindName, const com::String& name);
    static com::String patternText(const com::String& pattern, const com::String& name, bool plural);
    // Takes the grid made for it by a section writer; with `write` its rows are written at once.
    void setGrid(qv::Grid* grid, bool write);
    virtual void releaseGrid();
    virtual void writeGrid(GridWriter& writer) = 0;
    // The keyboard focus to the grid (true when it has it already); false without one.
    bool focusGrid();

    bool check() override { return true; }
    bool entryForField(Entry*& out, qv::Glyph* field) override;
    bool focusedEntry(Entry*& out) override;
    bool ownsGrid(qv::Grid* grid) override { return grid != nullptr && grid == _grid.get(); }
    bool focusAfter(Entry*& current) override;
    bool fieldAfter(Entry*& current, qv::Glyph*& out) override;
    // A menu titled with the localized plural item name, none when nothing was written.
    qv::Menu* makeGridMenu(bool focused) override;
    void rememberSelection() override;
    void afterWrite() override;
    void prepare(bool adding) override {}
    void releaseFields() override { releaseGrid(); }
    void refresh() override {}
    void store() override {}

    // The grid got the keyboard focus: the user's selection counts again, and the grid menu
    // shows this grid's links.
    virtual void gridFocused();
    // The page controller saw the grid take the focus and has remade its menu already.
    void focusReported() { _remember = true; }
    // Enter in the grid.
    virtual void activate() { accept(); }
    virtual void writeGridMenu(MenuWriter& writer, bool focused) {}

    // ---- Selection ------------------------------------------------------------------------------
    // Without a grid: none true, one false.
    bool rowCountState(bool& none, bool& one) const;
    bool hasRecordRows() const;
    bool hasSelection() const;
    bool selectionCount(bool& several) const;
    // The one selected row's key (the first in a single-selection grid); false for none, or for
    // several in a multiple-selection grid.
    bool selectedIdentityNumber(int& out) const;
    // Asserts "identity".
    bool selectedIdentity(var::Identity* identity) const;
    // Each asserts "identities" and empties the set first; true when it is not empty.
    bool selection(adt::Set<unsigned int>* identities) const;
    bool allIdentities(adt::Set<unsigned int>* identities) const;
    bool selectedObject(com::Object*& out) const;
    // Whether no unselected record row comes before (at start) or after (at end) the first selected
    // one; both false without a selection.
    bool selectionAtEnds(bool& atStart, bool& atEnd) const;

    // Selections chosen by the program; each clears the remember flag.
    void select(int key, int level);
    void selectItem(int key, int level) { select(key, level); }
    void selectSet(adt::Set<unsigned int>* keys, int level);
    // Forgets the last selections too.
    void setSelectionItems(qv::GridSelection::Items* items);
    void applySelection();
    void refreshMenu();
    bool remembers() const { return _remember; }
    const qv::GridSelection& keptSelection() const { return *_selection; }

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
    void gridSelectionChanged(qv::Grid* grid);
    void gridActivated(qv::Grid* grid);

    com::Retained<qv::Grid> _grid;
    bool _remember = true;
    std::unique_ptr<qv::GridSelection> _selection = std::make_unique<qv::GridSelection>();
    int _selectionMode;
    com::String _itemName;
};

}  // namespace fabrication
