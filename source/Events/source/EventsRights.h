// The links of the events module's grids follow the user's rights on an entry kind one by one.
#pragma once

#include "Events/EventTypeRights.h"

namespace events {

inline const PermissionEntry& entryRights(framework::ModelOfChoiceItem* item)
{
    return Application::singleton()->permissions().entryPermission(item);
}

}  // namespace events
