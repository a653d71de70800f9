// The links of the module's grids follow the signed-in user's rights on a kind of entry.
#pragma once

#include "Application/Application.h"
#include "Application/LinkRights.h"

namespace modules {

// Each of the four links disabled exactly when the entry permission denies its right.
inline fabrication::GridLinkRights entryLinkRights(framework::ModelOfChoiceItem* entry)
{
    return gridLinkRights(Application::singleton()->permissions().entryPermission(entry));
}

using ::eventTypeRights;
using ::gridLinkRights;

}  // namespace modules
