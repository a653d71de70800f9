// A record grid over one Query: one row a record, in the columns the subclass adds, sorted by the
// Sort chosen in its "Sort by" menu, paged by 100 rows (or cut at a fixed row limit with a "More..."
// row), with a "Show Archived?" tick for archivable tables, an optional record count and the links
// of its grid menu (Add, View, Edit, Delete, Select, record actions).
//
// The grid does not own its Query: as a rule the Query is a member of the subclass, built with its
// values, conditions and sorts in the subclass's constructor, which then adds the columns. The
// columns are owned by the grid. A first page is counted after its rows, only when it came back
// full: a short one is its own count, record count shown or not, so a short list costs one select;
// a later page is counted before it is chosen. A paged Query that can bring the count with its page
// (Query::selectPageCounted) is always counted so, in the one select.
//
// The Add, View, Edit and Delete links and the open of a row ask the grid's link rights again at
// the click, as they are now (linkRights), and refuse in the link's name where those grey it.
//
// Pages started from the grid hand their record back: while an add (or a page start for a record)
// runs, an identity or a set is current; the grid registers itself as the completion of the process
// that the hook starts, with that object as answer, and selects what the page put into it when the
// process completes. GUI thread only.
#pragma once

#include <cstdint>

#include "containers/adtSet.h"
#include "containers/comContains.h"
#include "entries/GridEntry.h"
#include "entries/GridLinkRights.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvTick.h"

namespace framework {
class ModelOfTable;
}

namespace var {
class Identity;
}

namespace fabrication {

class GridWriter;
class MenuWriter;
class Query;
class Sort;
class SimpleGridEntry;
class Value;

class SimpleGridEntryColumn : public com::Object, public com::Contains<SimpleGridEntry, SimpleGridEntryColumn>::Item {
public:
    // Alignment: 0 left, 1 centre, 2 right, 3 full.
    SimpleGridEntryColumn(Value* shown, const com::DisableCopying* key, bool abbreviated, int aligned)
        : customKey(key), isShort(abbreviated), alignment(aligned), value(shown)
    {}

    const com::DisableCopying* customKey;
    bool isShort;
    bool visible = true;
    int alignment;
    int noWrapWidth = 0;
    int width = 0;
    Value* value;
};

class SimpleGridEntry : public GridEntry, public com::Contains<SimpleGridEntry, SimpleGridEntryColumn> {
public:
    using Columns = com::Contains<SimpleGridEntry, SimpleGridEntryColumn>;
    // The key of a column whose header and cells the subclass writes.
    class CustomColumn : public com::DisableCopying {};

    static constexpr int PageRows = 100;

    // Row limit at most 0: pages of 100 rows; above 0: at most that many rows and "More...".
    SimpleGridEntry(EntryContainer& page, const com::String& itemName, Query& query, const GridLinkRights& rights,
                    int selectionMode, int rowLimit);
    ~SimpleGridEntry() override;

    // ---- Columns: each appends one; a value not of the Query fails "_query.containsValue(value)".
    void addColumn(Value& value) { addColumnAligned(value, 0); }
    void addColumnAligned(Value& value, int alignment);
    void addShortColumn(Value& value) { addShortColumnAligned(value, 0); }
    void addShortColumnAligned(Value& value, int alignment);
    void addCustomColumn(CustomColumn& key) { addCustomColumnAligned(key, 0); }
    void addCustomColumnAligned(CustomColumn& key, int alignment);
    SimpleGridEntryColumn* findColumn(const Value& value) const;
    SimpleGridEntryColumn* findCustomColumn(const CustomColumn& key) const;
    bool setColumnVisible(const Value& value, bool visible);
    void setColumnWrap(const Value& value, int noWrapWidth);
    void setColumnWidth(const Value& value, int width);
    void setCustomColumnVisible(const CustomColumn& key, bool visible);
    void setCustomColumnWrap(const CustomColumn& key, int noWrapWidth);
    void setCustomColumnWidth(const CustomColumn& key, int width);

    // ---- Settings made by subclasses -------------------------------------------------------------
    void setOfferArchived(bool offer) { _offerArchived = offer; }
    void setKeptIdentity(std::int32_t identity) { _keptIdentity = identity; }
    void setShowRecordCount(bool show) { _showRecordCount = show; }
    void setRowNotifications(bool on) { _rowNotifications = on; }
    // A page shows one short cut per key: the second grid of a page that adds gives its add link
    // none, so that Ctrl+A is not shown twice and beeps.
    void setAddShortcut(bool on) { _addShortcut = on; }
    // The add link's words where "Add a" and the item's caption do not read as English (the item
    // "Receive Payment" is added by "Receive Payment"); empty: "Add a" and the caption.
    void setAddText(const com::String& text) { _addText = text; }
    void setArchivedTicked(bool ticked) { _archived.setTicked(ticked); }
    bool isQueryTable(const framework::ModelOfTable* table) const;
    // The chosen Sort, or none.
    Sort* currentSort() const;

    Query& query() const { return _query; }
    int rowLimit() const { return _rowLimit; }
    int pageCount() const { return _pageCount; }
    int pageIndex() const { return _pageIndex; }
    int recordCount() const { return _recordCount; }
    qv::OptionValue& sortOption() { return _sortOption; }
    qv::TickValue& archivedTick() { return _archived; }
    // 0 none selected, 1 one, 2 several; always 1 in a single-selection grid.
    int selectionState() const;

    // ---- Grid entry ------------------------------------------------------------------------------
    void activate() override;
    void writeGridMenu(MenuWriter& writer, bool focused) override;
    void writeGrid(GridWriter& writer) override;
    void startProcess(qv::Process* process) override;

    // ---- Hooks (the base forms do what their comment says) ---------------------------------------
    // Nothing: subclasses start the page that adds, deletes, edits or views.
    virtual void addRecord(var::Identity* identity) {}
    virtual void recordReturned(var::Identity* identity) {}
    virtual void addRecordsTo(adt::Set<unsigned int>* identities) {}
    virtual void recordsReturned(adt::Set<unsigned int>* identities) {}
    virtual void addRecordOfKind(var::Identity* identity, com::Object* kind) {}
    virtual void deleteRecord(var::Identity* identity) {}
    virtual void deleteRecords(adt::Set<unsigned int>* identities) {}
    virtual void editRecord(var::Identity* identity) {}
    // Refused as the View link is (refuseDenied), then viewRecord: Enter or a double click on a
    // row views it. A grid whose open does something else asks that action's right itself.
    virtual void openRecord(var::Identity* identity);
    // Run by the "More..." row.
    virtual void customAction() {}
    // selectRecords with a one-element set.
    virtual void selectRecord(var::Identity* identity);
    virtual void selectRecords(adt::Set<unsigned int>* identities) {}
    // For the Query's table the grid is told when the page returns; otherwise only started.
    virtual void startPageFor(const framework::ModelOfTable* table, var::Identity* identity, qv::Page* page);
    // recordsAction with a one-element set.
    virtual void recordAction(var::Identity* identity);
    virtual void recordsAction(adt::Set<unsigned int>* identities) {}
    virtual void otherRecordAction(var::Identity* identity);
    virtual void otherRecordsAction(adt::Set<unsigned int>* identities) {}
    virtual void viewRecord(var::Identity* identity) {}
    virtual std::int32_t rowIdentity();
    virtual bool rowObject(com::Object*& out) { return false; }
    virtual void writeLinks(MenuWriter& writer, const GridLinkRights& rights, bool focused, int selectionState);
    // The rights given to the constructor, as they are now (currentRights). A grid whose links
    // follow other rights answers those, since its actions ask this before they run.
    virtual const GridLinkRights& linkRights();
    virtual void archivedChanged();
    virtual void sortChanged();
    virtual void didWriteRow() {}
    virtual void willWriteRows() {}
    virtual void writeCustomCell(GridWriter& writer, const CustomColumn& key) {}
    virtual void writeCustomHeader(GridWriter& writer, const CustomColumn& key) {}
    virtual void writeFooterCell(GridWriter& writer, SimpleGridEntryColumn& column) {}

    // ---- Actions ---------------------------------------------------------------------------------
    // A new empty identity is current while addRecord runs.
    void add();
    // A new empty set is current while addRecordsTo runs.
    void addRecords();
    // The identity is current while the page starts, whatever table it is about.
    void startPageForIdentity(var::Identity* identity, qv::Page* page);
    // Registers pageReturned with the answer unless the process has a completion already.
    void startProcessWithAnswer(com::Object* answer, qv::Process* process);
    void goToPage(int index);

    // ---- Links -------------------------------------------------------------------------------
    // Each written by its rule (LinkRule: a flag of the link rights is one), which greys it and is
    // asked again when it is followed.
    // An add link is enabled while its need is met (none: always).
    void writeAddLink(MenuWriter& writer, const LinkRule& rule, LinkNeed need = {true, nullptr});
    void writePluralAddLink(MenuWriter& writer, const LinkRule& rule, LinkNeed need = {true, nullptr});
    void writeAddOfKindLink(MenuWriter& writer, const LinkRule& rule, const com::String& kindName, com::Object* kind,
                            LinkNeed need = {true, nullptr});
    void writeViewLink(MenuWriter& writer, const LinkRule& rule, bool focused, int selectionState, bool plain);
    void writeEditLink(MenuWriter& writer, const LinkRule& rule, bool focused, int selectionState, bool plain);
    void writeDeleteLink(MenuWriter& writer, const LinkRule& rule, bool focused, int selectionState);
    void writeSelectLink(MenuWriter& writer, bool focused, int selectionState, bool plain, const com::String& pattern);
    void writeDefaultSelectLink(MenuWriter& writer, bool focused, int selectionState, bool plain)
    {
        writeSelectLink(writer, focused, selectionState, plain, com::String());
    }
    // An empty pattern fails "!format.isEmpty()".
    void writeRecordActionLink(MenuWriter& writer, const LinkRule& rule, bool focused, int selectionState, bool plain,
                               const com::String& pattern);
    void writeRecordActionLinkPlain(MenuWriter& writer, const LinkRule& rule, bool focused, int selectionState,
                                    const com::String& pattern)
    {
        writeRecordActionLink(writer, rule, focused, selectionState, true, pattern);
    }
    void writeOtherRecordActionLink(MenuWriter& writer, const LinkRule& rule, bool focused, int selectionState,
                                    bool plain, const com::String& pattern);
    void writeOtherRecordActionLinkPlain(MenuWriter& writer, const LinkRule& rule, bool focused, int selectionState,
                                         const com::String& pattern)
    {
        writeOtherRecordActionLink(writer, rule, focused, selectionState, true, pattern);
    }
    void writeSortMenu(MenuWriter& writer);
    void writeStandardLinks(MenuWriter& writer, const GridLinkRights& rights, bool focused, int selectionState,
                            bool plain);
    // The caption of a standard link as its writer writes it ("Add {a Agent}", "View {Agent}",
    // "Edit {Agent}", "Delete {Agent|s}" for a selection of several).
    com::String linkCaption(GridLinkRights::Link link) const;

    // ---- Rights at the click -------------------------------------------------------------------
    // e::AccessDenied in the link's caption when linkRights(), asked now, disable the link (see
    // refuseDeniedLink): the Add, View, Edit and Delete links and the open of a row ask it before
    // their hooks run, since a link written live stays live after the right went, and a double
    // click or a key reach an action past a greyed link.
    void refuseDenied(GridLinkRights::Link link);
    // The same for a link of the grid's own greyed by one of those rights, in its caption.
    void refuseDenied(GridLinkRights::Link link, const char* caption);

protected:
    // The link actions: the standard ones refused first (refuseDenied).
    void addClicked(qv::Link* link);
    void addOfKindClicked(qv::Link* link);
    void deleteClicked(qv::Link* link);
    void editClicked(qv::Link* link);
    void customClicked(qv::Link* link) { customAction(); }
    void selectClicked(qv::Link* link);
    void recordActionClicked(qv::Link* link);
    void otherRecordActionClicked(qv::Link* link);
    void viewClicked(qv::Link* link);
    void pageLinkClicked(qv::Link* link);
    void pageReturned(qv::Page* parent, com::Object* answer, bool& accepted);
    void sortMenuChanged(qv::OptionMenu*) { sortChanged(); }
    void archivedTickChanged(qv::Tick*) { archivedChanged(); }

private:
    void appendColumn(Value* value, const CustomColumn* key, bool isShort, int alignment);
    void loadSortOptions();
    // Records a single-selection grid's one, or several, to the single or set hook.
    void actOnSelection(void (SimpleGridEntry::*single)(var::Identity*),
                        void (SimpleGridEntry::*several)(adt::Set<unsigned int>*));
    int spannedColumns() const;
    // The record count, and the pages of a paged grid with the page kept among them.
    void setPagesOf(int recordCount);
    void writeHeaderRow(GridWriter& writer);
    void writeRecordRow(GridWriter& writer);
    void writeFooterRow(GridWriter& writer);
    void writeMoreRow(GridWriter& writer);
    void writePagerRow(GridWriter& writer);
    void writePageLink(GridWriter& writer, const com::String& text, int page);
    void refreshPage();

    com::Retained<var::Identity> _currentIdentity;
    com::Retained<adt::Set<unsigned int>> _currentSet;
    int _rowLimit;
    int _pageCount = 0;
    int _pageIndex = 0;
    GridLinkRights _rights;
    Query& _query;
    bool _offerArchived = true;
    std::int32_t _keptIdentity = 0;
    qv::TickValue _archived;
    bool _showRecordCount = false;
    bool _rowNotifications = false;
    bool _addShortcut = true;
    com::String _addText;
    qv::OptionValue _sortOption;
    int _recordCount = 0;
};

}  // namespace fabrication
