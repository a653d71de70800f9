// The base of the pages that pick one row of a table for a picker entry elsewhere (the trainer and
// subcontractor pickers): a search entry over the table, in filter mode so that typed text need
// not name one row, and below it the grid of the rows that entry lets through.
//
// The caller's holder takes the chosen row's identity and the page moves on, completing the
// caller's step: Enter on a row the search entry names, the grid's select link, Enter or a double
// click on a grid row, or a row added through the grid's add link. Enter on typed text only
// refreshes the grid; "Cancel" steps back and leaves the holder as it was. The table's pages
// (add, edit, delete, view) are the subclass's grid's. The page retains the holder; the subclass
// owns its search entry and grid as members. GUI thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "entries/EntryPage.h"
#include "entries/ReferEntries.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/alter/SearchAlter.h"
#include "values/varVariable.h"

class SelectRowPage : public fabrication::EntryPage {
public:
    class RowGrid : public fabrication::SimpleGridEntry {
    public:
        // Single selection, no row limit.
        RowGrid(SelectRowPage& page, const com::String& itemName, fabrication::Query& query);

        void recordReturned(var::Identity* identity) override { selectRecord(identity); }
        void openRecord(var::Identity* identity) override { selectRecord(identity); }
        // Assertion "identity" without one.
        void selectRecord(var::Identity* identity) override;
        // The select link, then the standard links.
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

    private:
        SelectRowPage& _page;
    };

    // The holder is required (assertion "holder").
    SelectRowPage(const com::String& title, var::Identity* holder);
    void dealloc() override;

    com::Object* pageIdentity() override { return _holder; }
    // Enter in the search entry: the row it names is chosen, typed text filters the grid.
    void advanceFrom(fabrication::Entry* entry) override;
    // "Search for", the search entry, "Select from", the grid.
    void writeBody(fabrication::SectWriter& writer) override;
    // "Search" and "Cancel".
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    // The holder takes the row and the page moves on.
    void choose(std::int32_t row);

    virtual fabrication::ReferEntry& picker() = 0;
    virtual RowGrid& grid() = 0;
    // The page's own rules on the grid's rows, after the search entry's; none here.
    virtual void restrictRows(fabrication::Query&) {}

    // The search entry as a form, the heading if any, then the grid restricted by what the entry
    // holds now and by the rules given.
    static void writeRestricted(fabrication::SectWriter& writer, fabrication::ReferEntry& picker,
                                fabrication::SimpleGridEntry& grid, const char* heading,
                                const std::function<void(fabrication::Query&)>& restrict = {});

protected:
    // The record the subclass's search entry is bound to.
    SearchAlter search;

private:
    void searchClicked(qv::Link*) { refresh(); }
    void cancelClicked(qv::Link*) { previousStep(); }

    com::Retained<var::Identity> _holder;
};
