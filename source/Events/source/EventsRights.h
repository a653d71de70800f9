// The links of the events module's grids follow the user's rights on an entry kind one by one:
// the reduction to three constants (GridLinkRights::fromPermission) would leave the add link
// working for a user who may edit but not add.
#pragma once

#include "Application/Application.h"
#include "Application/Permissions.h"
#include "entries/GridLinkRights.h"

namespace events {

inline const PermissionEntry& entryRights(framework::ModelOfChoiceItem* item)
{
    return Application::singleton()->permissions().entryPermission(item);
}

// The signed-in user's rights on events of the type: its own rule, else the default event
// permission (also for no type).
inline const PermissionEntry& eventTypeRights(framework::ModelOfChoiceItem* type)
{
    const PermissionTables& tables = Application::singleton()->permissions();
    const PermissionEntry* found = nullptr;
    return type != nullptr && tables.eventPermissionFind(found, type) ? *found : tables.defaultEventPermission();
}

inline fabrication::GridLinkRights gridRights(const PermissionEntry& rights)
{
    fabrication::GridLinkRights links;
    links.add = rights.add;
    links.remove = rights.drop;
    links.edit = rights.edit;
    links.view = rights.view;
    return links;
}

}  // namespace events
