#include "Roles/RolePages.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"

ViewRolePage::RoleQuery::RoleQuery() : ArchivedQuery(schema::table::Role), name(*this, schema::column::Role_name) {}

ViewRolePage::RoleQuery::~RoleQuery() = default;

ViewRolePage* ViewRolePage::create(std::int32_t identity) { return com::autorelease(new ViewRolePage(identity)); }

void ViewRolePage::open(qv::Page& page, var::Identity* identity)
{
    page.pushPage(create(identity != nullptr ? identity->identity() : 0));
}

void ViewRolePage::open(fabrication::Entry& grid, var::Identity* identity)
{
    grid.startPage(create(identity != nullptr ? identity->identity() : 0));
}

ViewRolePage::ViewRolePage(std::int32_t role) : ViewPage(com::String("{Role}")), _role(var::Identity::create(role)) {}

void ViewRolePage::dealloc()
{
    _role.clear();
    ViewPage::dealloc();
}

void ViewRolePage::writeBody(fabrication::SectWriter& section)
{
    RoleQuery query;
    query.load(_role->identity());
    loadHeader(query);
    _name = query.name.displayText();
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.name);
}

void ViewRolePage::writeActionMenu(fabrication::MenuWriter& menu)
{
    const PermissionEntry rights = roleRights();
    menu.link(rights.edit != 0, com::String("Edit {Role}"));
    menu.linkAction().bind(this, &ViewRolePage::editClicked);
    menu.link(rights.drop != 0, com::String("Delete {Role}"));
    menu.linkAction().bind(this, &ViewRolePage::deleteClicked);
    writeArchivedToggle(menu, schema::item::Entry_role);
}

void ViewRolePage::editClicked(qv::Link*)
{
    requireRoleRight(roleRights().edit, "Edit");
    startPage(EditRolePage::create(var::Identity::create(_role->identity())));
}

void ViewRolePage::deleteClicked(qv::Link*)
{
    requireRoleRight(roleRights().drop, "Delete");
    DeleteRolePage::open(*this, var::Identity::create(_role->identity()));
}
