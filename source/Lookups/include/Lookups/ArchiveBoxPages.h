// The archive boxes' pages: the list counting the archive events into each box, the picker that
// the archive page and the archive box event editor open, the editor and the delete. They are the
// reference family of `RowFamily.h` over the table `ArchiveBox` (`archiveBoxFamily`), whose rights
// are the user's on the "archiveBox" entry. The view, with the enrolments filed in the box, is the
// enrolments' ("ViewArchiveBoxPage", opened by name with the box as the number).
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities and holders are retained. GUI thread only.
#pragma once

#include "Shared/RowFamily.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/ArchiveBoxAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/AggregateValues.h"
#include "records/IdentifierValue.h"

// The archive boxes as a family: the "archiveBox" entry's rights and the pages below.
const RowFamily& archiveBoxFamily();

// The boxes by number, or by name then number.
class ArchiveBoxListQuery : public fabrication::Query {
public:
    ArchiveBoxListQuery();
    ~ArchiveBoxListQuery() override;

    fabrication::StringValue name;
    fabrication::IdentifierValue number;
    fabrication::Sort byNumber;
    fabrication::SortBy byNumberTerm;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
    fabrication::SortBy byNameNumberTerm;
};

class ManageArchiveBoxesPage : public ManageRowsPage {
public:
    // The boxes with the number of archive events into each: an enrolment moved on to another box
    // still counts in this one.
    class ArchiveBoxGrid : public FamilyGrid {
    public:
        explicit ArchiveBoxGrid(ManageArchiveBoxesPage& page);
        // The keyboard back on the grid once the page is built again.
        void recordReturned(var::Identity* identity) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;

        class Boxes : public ArchiveBoxListQuery {
        public:
            Boxes();
            fabrication::CountValue events;
        } query;
        CustomColumn eventsColumn;

    private:
        ManageArchiveBoxesPage& _page;
    };

    static ManageArchiveBoxesPage* create();
    static void start(fabrication::EntryStart& starter);

    ArchiveBoxEntry& picker() override { return _box; }
    ArchiveBoxGrid& grid() override { return _grid; }

private:
    ManageArchiveBoxesPage();

    SearchAlter _search;
    ArchiveBoxEntry _box;
    ArchiveBoxGrid _grid;
};

class SelectArchiveBoxPage : public PickRowPage {
public:
    class ArchiveBoxGrid : public FamilyPickerGrid {
    public:
        explicit ArchiveBoxGrid(SelectArchiveBoxPage& page);
        ArchiveBoxListQuery query;
    };

    // The holder is required (assertion "holder"); opened on the box it holds, else a typed text
    // (not empty) is the picker's search text.
    static SelectArchiveBoxPage* create(var::Identity* holder, const com::String& typed);

    ArchiveBoxEntry& picker() override { return _box; }
    ArchiveBoxGrid& grid() override { return _grid; }

private:
    explicit SelectArchiveBoxPage(var::Identity* holder);

    ArchiveBoxEntry _box;
    ArchiveBoxGrid _grid;
};

class EditArchiveBoxPage : public EditRowPage {
public:
    // An identity without a value adds a box, and holds the new one's after the save.
    static EditArchiveBoxPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);

    // The number, then the name.
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    ArchiveBoxAlter row;
    fabrication::IdentifierEntry numberEntry;
    fabrication::StringEntry nameEntry;

private:
    explicit EditArchiveBoxPage(var::Identity* identity);
};

class DeleteArchiveBoxPage : public DeleteRowPage {
public:
    static DeleteArchiveBoxPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // Through the starter's own way of starting a page, so that a view page steps back after the
    // delete.
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // The number, then the name.
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    ArchiveBoxAlter row;

private:
    DeleteArchiveBoxPage();
};
