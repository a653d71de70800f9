// The training packages' pages: the list searching by code and name with no headings, the picker
// that the course editor, the course list, the module list and the module picker open, the view,
// the editor and the delete. They are the reference family of `RowFamily.h` over the table
// `Package` (`packageFamily`), whose rights are the user's on the "package" entry.
//
// The lists sort by code, or by name and then code; a package added from the list comes back
// selected with the keyboard on the grid.
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities and holders are retained. GUI thread only.
#pragma once

#include "Shared/RowFamily.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/PackageAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/IdentifierValue.h"

// The packages as a family: the "package" entry's rights and the pages below.
const RowFamily& packageFamily();

// The packages by code (the first sort), or by name and then code.
class PackageListQuery : public fabrication::Query {
public:
    PackageListQuery();
    ~PackageListQuery() override;

    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::Sort byIdentifier;
    fabrication::SortBy byIdentifierTerm;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
    fabrication::SortBy byNameIdentifierTerm;
};

class ManagePackagesPage : public ManageRowsPage {
public:
    class PackageGrid : public FamilyGrid {
    public:
        explicit PackageGrid(ManagePackagesPage& page);
        // The keyboard back on the grid, on the package returned, once the page is built again.
        void recordReturned(var::Identity* identity) override;
        PackageListQuery query;

    private:
        ManagePackagesPage& _page;
    };

    static ManagePackagesPage* create();
    static void start(fabrication::EntryStart& starter);

    PackageEntry& picker() override { return _package; }
    PackageGrid& grid() override { return _grid; }
    // The picker's row and the grid, with no heading over either.
    void writeBody(fabrication::SectWriter& writer) override;

private:
    ManagePackagesPage();

    SearchAlter _search;
    PackageEntry _package;
    PackageGrid _grid;
};

class SelectPackagePage : public PickRowPage {
public:
    class PackageGrid : public FamilyPickerGrid {
    public:
        explicit PackageGrid(SelectPackagePage& page);
        PackageListQuery query;
    };

    // The holder is required (assertion "holder"); a text (not empty) is the picker's typed search.
    static SelectPackagePage* create(var::Identity* holder, const com::String& typed);

    PackageEntry& picker() override { return _package; }
    PackageGrid& grid() override { return _grid; }

private:
    explicit SelectPackagePage(var::Identity* holder);

    PackageEntry _package;
    PackageGrid _grid;
};

class ViewPackagePage : public ViewRowPage {
public:
    class PackageQuery : public ViewPage::ArchivedQuery {
    public:
        PackageQuery();
        ~PackageQuery() override;
        fabrication::IdentifierValue identifier;
        fabrication::StringValue name;
    };

    // A holder is made when none is given.
    static ViewPackagePage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);

    // The code and the name; the detail text is both, one blank between.
    void writeBody(fabrication::SectWriter& section) override;

private:
    explicit ViewPackagePage(var::Identity* row);
};

class EditPackagePage : public EditRowPage {
public:
    // An identity without a value adds a package, and holds the new one's after the save.
    static EditPackagePage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);

    // The code, then the name.
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    PackageAlter row;
    fabrication::IdentifierEntry identifierEntry;
    fabrication::StringEntry nameEntry;

private:
    explicit EditPackagePage(var::Identity* identity);
};

class DeletePackagePage : public DeleteRowPage {
public:
    static DeletePackagePage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // Through the starter's own way of starting a page, so that a view page steps back after the
    // delete.
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // The code, then the name.
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    PackageAlter row;

private:
    DeletePackagePage();
};
