#include "Roles/RolePages.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"

DeleteRolePage* DeleteRolePage::create(var::Identity* identity)
{
    return com::autorelease(new DeleteRolePage(identity));
}

// The page of a role that is gone has nothing to show: it steps back with the delete page.
void DeleteRolePage::open(qv::Page& page, var::Identity* identity) { page.pushPageThenPreviousStep(create(identity)); }

void DeleteRolePage::open(fabrication::Entry& grid, var::Identity* identity) { grid.startPage(create(identity)); }

DeleteRolePage::DeleteRolePage(var::Identity* identity) : DeletePage(_role, com::String("Delete {Role}?"))
{
    setIdentity(identity);
}

DeleteRolePage::~DeleteRolePage() = default;

void DeleteRolePage::dealloc() { DeletePage::dealloc(); }

void DeleteRolePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(_role.name);
}

void DeleteRolePage::beforeDelete(odbc::Transaction&) { requireRoleRight(roleRights().drop, "Delete"); }
