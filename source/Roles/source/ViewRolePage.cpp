/*
 * Shows one role's name and, when no rule restricts the role, a paragraph warning that a user
 * holding it alone may do everything. The warning depends on counts read from the permission and
 * inheritance tables each time the body is written. Editing and deleting are handed to
 * roleFamily().
 */
#include "Roles/RolePages.h"

#include "Application/Application.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "records/Numbering.h"
#include "schema/Localize.h"

namespace {

// Whether a permission rule names the role or it takes another role's: without either, rights are
// allowed where no rule denies them, so a user who holds it alone may do everything.
bool hasRules(std::int32_t role)
{
    // RoleInherit is matched on the role that inherits, not the one inherited: a row with role 9
    // and inherit 5 counts for 9 and says nothing about 5.
    for (const char* table :
         {"EntryPermission", "DefaultEntryPermission", "EventPermission", "DefaultEventPermission", "FeaturePermission",
          "DefaultFeaturePermission", "ReportPermission", "DefaultReportPermission", "RoleInherit"}) {
        // The command is autoreleased: it goes here, while its database is open.
        com::AutoreleaseScope scope;
        odbc::Command* command = Application::singleton()->queryCommand();
        odbc::Integer identity(role);
        command->bindIntegerParameter(1, fabrication::InputParameter, identity);
        // A table name cannot be a statement parameter, so it is formatted in from the fixed list
        // above, while the role is bound.
        command->execute(com::String::formatted("select count(*) from [%s] where [role] = ?", table));
        odbc::Integer count;
        if (command->fetch())
            command->getInteger(1, count);
        command->reset();
        command->resetParameters();
        // A null count is taken as no rows. One matching row is enough, so the remaining tables
        // are not queried.
        if (!count.isNull() && count.value() > 0)
            return true;
    }
    return false;
}

}  // namespace

ViewRolePage::RoleQuery::RoleQuery() : ArchivedQuery(schema::table::Role), name(*this, schema::column::Role_name) {}

ViewRolePage::RoleQuery::~RoleQuery() = default;

ViewRolePage* ViewRolePage::create(std::int32_t identity) { return com::autorelease(new ViewRolePage(identity)); }

void ViewRolePage::open(qv::Page& page, var::Identity* identity)
{
    // A null identity opens the page for role 0.
    page.pushPage(create(identity != nullptr ? identity->identity() : 0));
}

ViewRolePage::ViewRolePage(std::int32_t role) : ViewRowPage(roleFamily(), var::Identity::create(role)) {}

void ViewRolePage::writeBody(fabrication::SectWriter& section)
{
    RoleQuery query;
    // The load has to come first, since the header, the detail text and the form all read from
    // this query.
    query.load(shown()->identity());
    loadHeader(query);
    _detail = query.name.displayText();
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.name);
    // A role with a rule or an inherited role needs no warning, so the body ends after the name.
    if (hasRules(role()))
        return;
    form.closeBlock();
    section.openParagraph();
    section.writeText(framework::localize(
        com::String("No permission rule names this {Role} and it takes no other {Role}'s: a user who holds it alone "
                    "may do everything, {User|s} and {Role|s} included. Its rules are set under \"Permissions\" on "
                    "the {Role|s} page.")));
    section.endParagraph();
}

// The editor gets an identity object of its own, whereas deleting is given the page's shown()
// itself.
void ViewRolePage::editClicked(qv::Link*) { roleFamily().startEdit(*this, var::Identity::create(role())); }

void ViewRolePage::deleteClicked(qv::Link*) { roleFamily().startDeleteFromPage(*this, shown()); }
