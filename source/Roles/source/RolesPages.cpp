/*
 * Registers under "ManageRolesPage" a factory that ignores its page arguments.
 */
#include "Roles/RolesPages.h"

#include "Application/PageFactories.h"
#include "Roles/ManageRolesPage.h"

void registerRolesPages()
{
    PageFactories::addPage("ManageRolesPage", [](const PageArguments&) { return ManageRolesPage::create(); });
}
