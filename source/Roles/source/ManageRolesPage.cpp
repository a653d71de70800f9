/*
 * Shows the roles in a grid with a search entry, under links to the four permission pages. The
 * page supplies the links, the search and the name column; the rest of the list comes from
 * ManageRowsPage and FamilyGrid through roleFamily().
 */
#include "Roles/ManageRolesPage.h"

#include "Roles/PermissionPages.h"
#include "Roles/RolePages.h"
#include "entries/SectWriter.h"

// ---- The grid -----------------------------------------------------------------------------------

ManageRolesPage::RoleGrid::RoleGrid(ManageRolesPage& page) : FamilyGrid(page, roleFamily(), query)
{
    addColumn(query.name);
}

// ---- The page -----------------------------------------------------------------------------------

ManageRolesPage* ManageRolesPage::create() { return com::autorelease(new ManageRolesPage()); }

ManageRolesPage::ManageRolesPage() : ManageRowsPage(roleFamily()), _searchEntry(*this, _search.role), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _searchEntry.setFilter(true);
}

ManageRolesPage::~ManageRolesPage() = default;

void ManageRolesPage::writeBody(fabrication::SectWriter& writer)
{
    writer.subheading(com::String("Permissions"));
    // Greyed without the right to edit roles, saying so, and refused when followed.
    const fabrication::LinkRule rule = roleFamily().rule(fabrication::GridLinkRights::Edit);
    // Each caption sits beside its handler, so a further link takes one more line here and a
    // method of the same signature.
    const struct {
        const char* text;
        void (ManageRolesPage::*clicked)(qv::Link*);
    } links[] = {
        {"{EntryPermission|s}", &ManageRolesPage::entryPermissionsClicked},
        {"{EventPermission|s}", &ManageRolesPage::eventPermissionsClicked},
        {"{FeaturePermission|s}", &ManageRolesPage::featurePermissionsClicked},
        {"{ReportPermission|s}", &ManageRolesPage::reportPermissionsClicked},
    };
    for (const auto& each : links) {
        writer.linkLine(rule, com::String(each.text));
        // The action is bound to the link just written, so this must follow linkLine directly;
        // when there is no last link, nothing is bound.
        if (qv::Link* link = writer.lastLink())
            link->action().bind(this, each.clicked);
    }
    writer.subheading(com::String("Search for"));
    writeSearch(writer);
}

// The click handlers test no right themselves: the push functions check the right to edit roles
// before they open a page.
void ManageRolesPage::entryPermissionsClicked(qv::Link*) { pushEntryPermissionsPage(*this); }

void ManageRolesPage::eventPermissionsClicked(qv::Link*) { pushEventPermissionsPage(*this); }

void ManageRolesPage::featurePermissionsClicked(qv::Link*) { pushFeaturePermissionsPage(*this); }

void ManageRolesPage::reportPermissionsClicked(qv::Link*) { pushReportPermissionsPage(*this); }
