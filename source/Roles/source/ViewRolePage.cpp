#include "Roles/RolePages.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"

ViewRolePage::RoleQuery::RoleQuery() : ArchivedQuery(schema::table::Role), name(*this, schema::column::Role_name) {}

ViewRolePage::RoleQuery::~RoleQuery() = default;

ViewRolePage* ViewRolePage::create(std::int32_t identity) { return com::autorelease(new ViewRolePage(identity)); }

void ViewRolePage::open(qv::Page& page, var::Identity* identity)
{
    page.pushPage(create(identity != nullptr ? identity->identity() : 0));
}

ViewRolePage::ViewRolePage(std::int32_t role) : ViewRowPage(roleFamily(), var::Identity::create(role)) {}

void ViewRolePage::writeBody(fabrication::SectWriter& section)
{
    RoleQuery query;
    query.load(shown()->identity());
    loadHeader(query);
    _detail = query.name.displayText();
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.name);
}

void ViewRolePage::editClicked(qv::Link*) { roleFamily().edit(*this, var::Identity::create(role())); }

void ViewRolePage::deleteClicked(qv::Link*) { roleFamily().removeFromPage(*this, shown()); }
