#include "People/EntryRights.h"

#include "Application/Application.h"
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

void fill(fabrication::GridLinkRights& out, framework::ModelOfChoiceItem* entry)
{
    const PermissionEntry& now = of(entry);
    out.add = now.add;
    out.remove = now.drop;
    out.edit = now.edit;
    out.view = now.view;
}

}  // namespace entryrights
