// The links of the module's grids follow the signed-in user's rights on a kind of entry.
#pragma once

#include "Application/Application.h"
#include "Application/Permissions.h"
#include "entries/GridLinkRights.h"

namespace modules {

inline fabrication::GridLinkRights linkRightsOf(const PermissionEntry& rights);

// Each of the four links disabled exactly when the entry permission denies its right.
inline fabrication::GridLinkRights entryLinkRights(framework::ModelOfChoiceItem* entry)
{
    return linkRightsOf(Application::singleton()->permissions().entryPermission(entry));
}

// The signed-in user's rights on events of the type: its own rule, else the default event
// permission (also for no type).
inline const PermissionEntry& eventTypeRights(framework::ModelOfChoiceItem* type)
{
    const PermissionTables& tables = Application::singleton()->permissions();
    const PermissionEntry* found = nullptr;
    return type != nullptr && tables.eventPermissionFind(found, type) ? *found : tables.defaultEventPermission();
}

// Each of the four links disabled exactly when the rights deny its action.
inline fabrication::GridLinkRights linkRightsOf(const PermissionEntry& rights)
{
    fabrication::GridLinkRights links;
    links.add = rights.add;
    links.remove = rights.drop;
    links.edit = rights.edit;
    links.view = rights.view;
    return links;
}

}  // namespace modules
