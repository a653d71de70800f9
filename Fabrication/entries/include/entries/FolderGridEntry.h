// A record grid of two levels: a bold folder row (level 0) for each row of a folder Query, each
// followed by the item rows (level 1) that an item Query selects for it, for instance the module
// folders of a course with their modules. Cells of item rows are indented in the columns that also
// show a folder value. The grid offers add, view, edit, delete and select links for items and for
// folders, a "Sort by" menu for each level kept in the page's settings ("sortFolderBy",
// "sortItemBy"), and hands records back from started pages as a simple grid does; its links and the
// open of a row ask the rights again at the click, as a simple grid's do. It has no paging, row
// limit, archived tick or footer.
//
// Neither Query is owned. The subclass builds the item Query so that it selects the items of the
// folder Query's current row: the grid runs it afresh after each folder row, so a grid of n
// folders costs n + 1 selects (one more when the subclass keeps items outside every folder).
// GUI thread only.
#pragma once

#include <cstdint>

#include "containers/adtSet.h"
#include "containers/comContains.h"
#include "entries/GridEntry.h"
#include "entries/GridLinkRights.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPage.h"

namespace var {
class Identity;
}

namespace fabrication {

class FolderGridEntry;
class GridWriter;
class MenuWriter;
class Query;
class Sort;
class Value;

class FolderGridEntryColumn : public com::Object, public com::Contains<FolderGridEntry, FolderGridEntryColumn>::Item {
public:
    FolderGridEntryColumn(const com::DisableCopying* key, Value* folder, Value* item, int noWrap)
        : customKey(key), folderValue(folder), itemValue(item), noWrapWidth(noWrap)
    {}

    const com::DisableCopying* customKey;
    // Shown in folder rows; may be null.
    Value* folderValue;
    bool visible = true;
    // Shown in item rows and heading the column; null for a custom column.
    Value* itemValue;
    int noWrapWidth;
};

class FolderGridEntry : public GridEntry, public com::Contains<FolderGridEntry, FolderGridEntryColumn> {
public:
    using Columns = com::Contains<FolderGridEntry, FolderGridEntryColumn>;
    class CustomColumn : public com::DisableCopying {};

    static constexpr int ItemIndent = 20;

    // One name for folders and items.
    FolderGridEntry(EntryContainer& page, const com::String& name, Query& folders, Query& items,
                    const GridLinkRights& rights, int selectionMode);
    FolderGridEntry(EntryContainer& page, const com::String& folderName, const com::String& itemName, Query& folders,
                    Query& items, const GridLinkRights& rights, int selectionMode);
    ~FolderGridEntry() override;

    // ---- Columns ---------------------------------------------------------------------------------
    void addCustomColumn(CustomColumn& key);
    // Asserts "_item.containsValue(item)".
    void addItemColumn(Value& item);
    // Assert "_folder.containsValue(folder)", then "_item.containsValue(item)".
    void addColumn(Value& folder, Value& item) { addColumnWithWrap(folder, item, 0); }
    void addColumnWithWrap(Value& folder, Value& item, int noWrapWidth);
    FolderGridEntryColumn* findColumn(const Value& value) const;
    FolderGridEntryColumn* findCustomColumn(const CustomColumn& key) const;
    void setColumnVisible(const Value& value, bool visible);
    void setCustomColumnVisible(const CustomColumn& key, bool visible);

    const com::String& folderName() const { return GridEntry::itemName(); }
    const com::String& itemName() const { return _itemName; }
    Query& folderQuery() const { return _folders; }
    Query& itemQuery() const { return _items; }
    qv::OptionValue& folderSortOption() { return _folderSort; }
    qv::OptionValue& itemSortOption() { return _itemSort; }
    Sort* currentFolderSort() const;
    Sort* currentItemSort() const;

    // ---- Selection: each answers false without a grid ----------------------------------------
    // The folder row under which every selected row lies.
    bool folderOfSelection(int& key) const;
    bool selectedFolder(var::Identity* identity) const;
    bool selectedItem(var::Identity* identity) const;
    bool isOneFolderSelected() const;
    bool isOneItemSelected() const;
    // True when every selected row is of the level (at least one).
    bool selectedFolders(adt::Set<unsigned int>* identities) const;
    bool selectedItems(adt::Set<unsigned int>* identities) const;
    bool onlyFoldersSelected() const;
    bool onlyItemsSelected() const;
    bool folderSelection(bool& several) const;
    bool itemSelectionOnly(bool& several) const;
    bool hasSelectedItem() const;
    // Some item row is selected; several: more than one is.
    bool itemSelection(bool& several) const;
    // Whether the selected folder rows are the first, or the last, folder rows.
    void folderMoveLimits(bool& first, bool& second) const;
    bool folderOfRow(qv::Block* row, int& key) const;
    bool itemOfRow(qv::Block* row, int& key) const;
    void selectRow(int key) { select(key, 0); }

    // ---- Grid entry ------------------------------------------------------------------------------
    void startProcess(qv::Process* process) override;
    void activate() override;
    void writeGridMenu(MenuWriter& writer, bool focused) override;
    void writeGrid(GridWriter& writer) override;

    // ---- Hooks (the base forms do what their comment says, most nothing) ------------------------
    // A new empty identity is the current item identity while addItemRecord runs.
    virtual void addItem(var::Identity* folder);
    virtual void addItemRecord(var::Identity* folder, var::Identity* identity) {}
    virtual void itemReturned(var::Identity* identity) {}
    // A new empty identity is the current folder identity while addFolderRecord runs.
    virtual void addFolder();
    virtual void addFolderRecord(var::Identity* identity) {}
    virtual void folderReturned(var::Identity* identity) {}
    virtual void addItemsTo(var::Identity* folder, adt::Set<unsigned int>* identities) {}
    virtual void itemsReturned(adt::Set<unsigned int>* identities) {}
    virtual void addFoldersTo(adt::Set<unsigned int>* identities) {}
    virtual void foldersReturned(adt::Set<unsigned int>* identities) {}
    virtual void deleteItem(var::Identity* identity) {}
    virtual void deleteFolder(var::Identity* identity) {}
    virtual void deleteItems(adt::Set<unsigned int>* identities) {}
    virtual void deleteFolders(adt::Set<unsigned int>* identities) {}
    virtual void editItem(var::Identity* identity) {}
    virtual void editFolder(var::Identity* identity) {}
    // Refused as the item's, or the folder's, View link is (refuseDenied), then viewItem or
    // viewFolder: Enter or a double click on a row views it. A grid whose open does something
    // else asks that action's right itself.
    virtual void openItem(var::Identity* identity);
    virtual void openFolder(var::Identity* identity);
    virtual void selectItem(var::Identity* identity);
    virtual void selectFolder(var::Identity* identity);
    virtual void selectItems(adt::Set<unsigned int>* identities) {}
    virtual void selectFolders(adt::Set<unsigned int>* identities) {}
    virtual void viewItem(var::Identity* identity) {}
    virtual void viewFolder(var::Identity* identity) {}
    // False: items are added only into the one folder that holds the selection.
    virtual bool itemsNeedNoFolder() { return false; }
    virtual void folderSortChanged();
    virtual void itemSortChanged();
    virtual void startPageForItem(var::Identity* identity, qv::Page* page);
    virtual void writeCustomFolderCell(GridWriter& writer, const CustomColumn& key) {}
    virtual std::int32_t folderRowIdentity();
    virtual bool folderRowObject(com::Object*& out) { return false; }
    virtual bool folderRowsSelectable() { return true; }
    virtual void writeCustomItemCell(GridWriter& writer, const CustomColumn& key) {}
    virtual std::int32_t itemRowIdentity();
    virtual bool itemRowObject(com::Object*& out) { return false; }
    virtual bool itemRowsSelectable() { return true; }
    virtual void writeCustomHeader(GridWriter& writer, const CustomColumn& key) {}
    // Items that no folder row holds (their folder is empty, or not one the folder Query selects):
    // a subclass that keeps such items makes the item Query select them and answers true. They
    // follow the last folder row under a folder row of their own (key 0, never selectable), and
    // a grid without folder rows that has some shows them instead of "No ...". The base has none.
    virtual bool selectUnfiledItems() { return false; }
    // The title of that folder row, localized into the first column that shows folder values;
    // empty (the base) leaves the row without values.
    virtual com::String unfiledFolderTitle() { return com::String(); }
    // The rights given to the constructor, as they are now (currentRights); they disable the
    // links of both levels, and the actions ask them before they run.
    virtual const GridLinkRights& linkRights();

    // A new empty set is the current folder set while addFoldersTo runs.
    void addFolders();

    // ---- Links -----------------------------------------------------------------------------------
    void writeAddItemLink(MenuWriter& writer);
    void writeAddFolderLink(MenuWriter& writer);
    void writeViewLink(MenuWriter& writer, bool focused, bool plain);
    void writeViewFolderLink(MenuWriter& writer, bool focused, bool plain);
    void writeEditItemLink(MenuWriter& writer, bool focused);
    void writeEditFolderLink(MenuWriter& writer, bool focused);
    void writeDeleteItemLink(MenuWriter& writer, bool focused);
    void writeDeleteFolderLink(MenuWriter& writer, bool focused);
    void writeSelectItemLink(MenuWriter& writer, bool focused, bool plain, const com::String& pattern);
    void writeSelectFolderLink(MenuWriter& writer, bool focused, bool plain, const com::String& pattern);
    void writeDefaultSelectItemLink(MenuWriter& writer, bool focused, bool plain)
    {
        writeSelectItemLink(writer, focused, plain, com::String());
    }
    void writeDefaultSelectFolderLink(MenuWriter& writer, bool focused, bool plain)
    {
        writeSelectFolderLink(writer, focused, plain, com::String());
    }
    void writeSortMenus(MenuWriter& writer);
    void writeStandardLinks(MenuWriter& writer, bool focused, bool plain);

    // "Delete %s" with the name; with several rows of its level selected a template's closing
    // brace becomes "|s}", while a plain name stays singular.
    static com::String deleteText(const com::String& name, bool several);

    // e::AccessDenied in the link's caption (of the items' link, or of the folders') when
    // linkRights(), asked now, disable it (refuseDeniedLink): the standard links of both levels and
    // the open of a row ask it before their hooks run.
    void refuseDenied(GridLinkRights::Link link, bool folders);
    // The caption of a standard link of the items, or of the folders, as its writer writes it.
    com::String levelCaption(GridLinkRights::Link link, bool folders) const;

protected:
    void addItemClicked(qv::Link* link);
    void addFolderClicked(qv::Link* link);
    void deleteItemClicked(qv::Link* link);
    void deleteFolderClicked(qv::Link* link);
    void editItemClicked(qv::Link* link);
    void editFolderClicked(qv::Link* link);
    void selectItemClicked(qv::Link* link);
    void selectFolderClicked(qv::Link* link);
    void viewItemClicked(qv::Link* link);
    void viewFolderClicked(qv::Link* link);
    void itemPageReturned(qv::Page* parent, com::Object* answer, bool& accepted);
    void folderPageReturned(qv::Page* parent, com::Object* answer, bool& accepted);
    void folderSortMenuChanged(qv::OptionMenu*) { folderSortChanged(); }
    void itemSortMenuChanged(qv::OptionMenu*) { itemSortChanged(); }

private:
    void appendColumn(const CustomColumn* key, Value* folder, Value* item, int noWrapWidth);
    void loadSortOptions();
    void restoreSortChoices();
    // The selected row's key when it is the only one (the first in a single-selection grid) and
    // of the level.
    bool selectedOfLevel(var::Identity* identity, int level) const;
    bool selectedSetOfLevel(adt::Set<unsigned int>* identities, int level) const;
    void returned(com::Object* answer, int level);
    // The gathered rows of one level: one to the single hook, several to the set hook.
    void actOnSelected(bool (FolderGridEntry::*gather)(adt::Set<unsigned int>*) const,
                       void (FolderGridEntry::*one)(var::Identity*),
                       void (FolderGridEntry::*several)(adt::Set<unsigned int>*));
    void writeFolderRow(GridWriter& writer);
    void writeItemRow(GridWriter& writer);
    // Runs the unfiled items and fetches the first; false when there are none.
    bool startUnfiledItems(Sort* itemSort);
    void writeUnfiledFolderRow(GridWriter& writer);
    void writeLevelLink(MenuWriter& writer, const LinkRule& rule, bool plain, const com::String& text, int shortcut,
                        void (FolderGridEntry::*action)(qv::Link*), LinkNeed need);

    com::Retained<var::Identity> _currentItem;
    com::Retained<var::Identity> _currentFolder;
    com::Retained<adt::Set<unsigned int>> _currentItems;
    com::Retained<adt::Set<unsigned int>> _currentFolders;
    Query& _folders;
    qv::OptionValue _folderSort;
    Query& _items;
    qv::OptionValue _itemSort;
    com::String _itemName;
    GridLinkRights _rights;
};

}  // namespace fabrication
