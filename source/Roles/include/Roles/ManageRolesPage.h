// The role list: the roles with a search field over their names, the role pages opened from its
// grid, and under "Permissions" a link to each of the four permission pages. The links to the
// permission pages are plain text without the signed-in user's edit right on roles; the grid's
// links follow the "role" rights, and its actions ask them again when they run.
//
// A counted page made by create (autoreleased) or pushed by open; its search record, picker and
// grid are members. GUI thread only.
#pragma once

#include "Roles/SelectRolePage.h"
#include "entries/EntryPage.h"
#include "entries/GridLinkRights.h"
#include "entries/SimpleGridEntry.h"
#include "pickers/Pickers.h"
#include "recordclasses/Records.h"

class ManageRolesPage : public fabrication::EntryPage {
public:
    class RoleGrid : public fabrication::SimpleGridEntry {
    public:
        explicit RoleGrid(ManageRolesPage& page);

        // The role pages, each refused without its right.
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        const fabrication::GridLinkRights& linkRights() override;

        SelectRolePage::RoleGrid::RoleQuery query;

    private:
        fabrication::GridLinkRights _rights;
    };

    static ManageRolesPage* create();
    // Pushes a new page as a child step of the page.
    static void open(qv::Page& page);

    ~ManageRolesPage() override;
    void dealloc() override;
    // Enter in the search field: the role named there opens, an empty field searches again.
    void advanceFrom(fabrication::Entry* entry) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    RoleEntry& searchEntry() { return _searchEntry; }
    RoleGrid& grid() { return _grid; }

private:
    ManageRolesPage();
    void searchClicked(qv::Link*) { refresh(); }
    void entryPermissionsClicked(qv::Link*);
    void eventPermissionsClicked(qv::Link*);
    void featurePermissionsClicked(qv::Link*);
    void reportPermissionsClicked(qv::Link*);

    SearchAlter _search;
    RoleEntry _searchEntry;
    RoleGrid _grid;
};
