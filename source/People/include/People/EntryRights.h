// The signed-in user's rights on one item of the "Entry" choice, as the pages of one table read
// them for their links, their grids and, once more, their actions: a link written greyed can still
// be reached (a shortcut, a test), so the action asks again. GUI thread only.
#pragma once

#include "Application/Permissions.h"
#include "entries/GridLinkRights.h"

namespace framework {
class ModelOfChoiceItem;
}

namespace entryrights {

const PermissionEntry& of(framework::ModelOfChoiceItem* entry);
// e::AccessDenied "<action> <what>" when the right denies it (not 0).
void refuseUnlessAllowed(int right, const char* action, const char* what);
// A grid's link rights from the entry's rights now.
void fill(fabrication::GridLinkRights& out, framework::ModelOfChoiceItem* entry);

}  // namespace entryrights
