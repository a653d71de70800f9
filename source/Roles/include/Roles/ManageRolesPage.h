// The role list: the roles with a search field over their names, the role pages opened from its
// grid, and under "Permissions" a link to each of the four permission pages. The links to the
// permission pages are plain text without the signed-in user's edit right on roles. It is the
// role family's list (`ManageRowsPage`): the grid's links follow the "role" rights, and its actions
// ask them again when they run; it writes the permission links above the search and no heading
// over the grid.
//
// A counted page made by create (autoreleased); its search record, picker and grid are members.
// GUI thread only.
#pragma once

#include "Roles/SelectRolePage.h"
#include "Shared/RowFamily.h"
#include "pickers/Pickers.h"
#include "recordclasses/Records.h"

class ManageRolesPage : public ManageRowsPage {
public:
    class RoleGrid : public FamilyGrid {
    public:
        explicit RoleGrid(ManageRolesPage& page);

        SelectRolePage::RoleGrid::RoleQuery query;
    };

    static ManageRolesPage* create();

    ~ManageRolesPage() override;
    // The permission links, then the search and the grid with no heading between them.
    void writeBody(fabrication::SectWriter& writer) override;

    RoleEntry& searchEntry() { return _searchEntry; }
    RoleEntry& picker() override { return _searchEntry; }
    RoleGrid& grid() override { return _grid; }

private:
    ManageRolesPage();
    void entryPermissionsClicked(qv::Link*);
    void eventPermissionsClicked(qv::Link*);
    void featurePermissionsClicked(qv::Link*);
    void reportPermissionsClicked(qv::Link*);

    SearchAlter _search;
    RoleEntry _searchEntry;
    RoleGrid _grid;
};
