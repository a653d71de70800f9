/*
 * Asks for confirmation before a role is deleted by showing its name; finding the row and deleting
 * it are left to the DeleteRowPage base.
 */
#include "Roles/RolePages.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"

DeleteRolePage* DeleteRolePage::create(var::Identity* identity)
{
    return com::autorelease(new DeleteRolePage(identity));
}

DeleteRolePage::DeleteRolePage(var::Identity* identity) : DeleteRowPage(roleFamily(), _role)
{
    setIdentity(orNewRow(identity));
}

DeleteRolePage::~DeleteRolePage() = default;

void DeleteRolePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(_role.name);
}
