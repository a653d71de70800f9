#include "People/EntryRights.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "odbc/odbcException.h"

namespace entryrights {

const PermissionEntry& of(framework::ModelOfChoiceItem* entry)
{
    return Application::singleton()->permissions().entryPermission(entry);
}

void refuseUnlessAllowed(int right, const char* action, const char* what)
{
    if (right != 0)
        throw e::AccessDenied(com::String::formatted("%s %s", action, what));
}

void fill(fabrication::GridLinkRights& out, framework::ModelOfChoiceItem* entry) { out = gridLinkRights(of(entry)); }

}  // namespace entryrights
