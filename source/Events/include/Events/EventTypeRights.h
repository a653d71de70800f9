// The signed-in user's rights on events of a type, and the grid links they allow, one right by
// one: the reduction to three constants (GridLinkRights::fromPermission) would leave the add link
// working for a user who may edit but not add. GUI thread only.
#pragma once

#include "Application/Application.h"
#include "Application/Permissions.h"
#include "entries/GridLinkRights.h"

namespace events {

// The type's own rule, else the default event permission (also for no type).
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
