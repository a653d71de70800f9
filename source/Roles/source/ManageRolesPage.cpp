#include "Roles/ManageRolesPage.h"

#include "Roles/PermissionPages.h"
#include "Roles/RolePages.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"

// ---- The grid -----------------------------------------------------------------------------------

ManageRolesPage::RoleGrid::RoleGrid(ManageRolesPage& page)
    : SimpleGridEntry(page, com::String("{Role}"), query, fabrication::GridLinkRights::allLinks, 1, 0)
{
    addColumn(query.name);
}

const fabrication::GridLinkRights& ManageRolesPage::RoleGrid::linkRights()
{
    fillRoleLinkRights(_rights);
    return _rights;
}

void ManageRolesPage::RoleGrid::addRecord(var::Identity* identity)
{
    requireRoleRight(roleRights().add, "Add");
    EditRolePage::open(*this, identity);
}

void ManageRolesPage::RoleGrid::editRecord(var::Identity* identity)
{
    requireRoleRight(roleRights().edit, "Edit");
    EditRolePage::open(*this, identity);
}

void ManageRolesPage::RoleGrid::deleteRecord(var::Identity* identity)
{
    requireRoleRight(roleRights().drop, "Delete");
    DeleteRolePage::open(*this, identity);
}

void ManageRolesPage::RoleGrid::viewRecord(var::Identity* identity)
{
    requireRoleRight(roleRights().view, "View");
    ViewRolePage::open(*this, identity);
}

// ---- The page -----------------------------------------------------------------------------------

ManageRolesPage* ManageRolesPage::create() { return com::autorelease(new ManageRolesPage()); }

void ManageRolesPage::open(qv::Page& page) { page.pushPage(create()); }

ManageRolesPage::ManageRolesPage() : EntryPage(com::String("{Role|s}")), _searchEntry(*this, _search.role), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _searchEntry.setFilter(true);
}

ManageRolesPage::~ManageRolesPage() = default;

void ManageRolesPage::dealloc() { EntryPage::dealloc(); }

void ManageRolesPage::advanceFrom(fabrication::Entry* entry)
{
    if (entry != &_searchEntry) {
        EntryPage::advanceFrom(entry);
        return;
    }
    const std::int32_t chosen = _searchEntry.identityChosen();
    if (chosen == 0) {
        refresh();
        return;
    }
    requireRoleRight(roleRights().view, "View");
    ViewRolePage::open(*this, var::Identity::create(chosen));
}

void ManageRolesPage::writeBody(fabrication::SectWriter& writer)
{
    writer.subheading(com::String("Permissions"));
    const bool denied = roleRights().edit != 0;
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
        if (denied) {
            writer.openParagraph();
            writer.writeText(com::String(each.text));
            writer.endParagraph();
            continue;
        }
        writer.linkLine(false, com::String(each.text));
        if (qv::Link* link = writer.lastLink())
            link->action().bind(this, each.clicked);
    }
    writer.subheading(com::String("Search for"));
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(_searchEntry);
    }
    _grid.query.Where::clear();
    _searchEntry.fillRecord(_grid.query);
    writer.writeGridEntry(_grid);
}

void ManageRolesPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Search"));
    writer.linkAction().bind(this, &ManageRolesPage::searchClicked);
}

void ManageRolesPage::entryPermissionsClicked(qv::Link*) { pushEntryPermissionsPage(*this); }

void ManageRolesPage::eventPermissionsClicked(qv::Link*) { pushEventPermissionsPage(*this); }

void ManageRolesPage::featurePermissionsClicked(qv::Link*) { pushFeaturePermissionsPage(*this); }

void ManageRolesPage::reportPermissionsClicked(qv::Link*) { pushReportPermissionsPage(*this); }
