// The links of the module's grids follow the signed-in user's rights on a kind of entry.
#pragma once

#include "Application/Application.h"
#include "entries/GridLinkRights.h"

namespace modules {

// Each of the four links disabled exactly when the entry permission denies its right.
inline fabrication::GridLinkRights entryLinkRights(framework::ModelOfChoiceItem* entry)
{
    const PermissionEntry& rights = Application::singleton()->permissions().entryPermission(entry);
    fabrication::GridLinkRights links;
    links.add = rights.add;
    links.remove = rights.drop;
    links.edit = rights.edit;
    links.view = rights.view;
    return links;
}

}  // namespace modules
