// What the pages of the outside services share: who may change their settings, and the
// "Service" part that names the service with a link to its web address.
#pragma once

#include <string>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "entries/FormWriter.h"
#include "toolkit/qvLink.h"

namespace outsidePages {

// The right to change the outside services' settings, the edit right on users, as their links are
// written by it: greyed without it, refused when followed while it is withheld.
inline fabrication::Right settingsRight() { return entryRight("user", fabrication::Right::Edit); }

// "Service", "Name:" with the service's name and its web address in brackets (a link that calls
// the page's webSiteClicked), then "Account".
template <class Page>
void writeService(fabrication::FormWriter& form, Page* page, const char* name, const char* webSite)
{
    form.writeHeading(com::String("Service"));
    form.writeFieldLabel(com::String("Name"), true);
    form.writeText(com::String::formatted("%s (", name));
    form.writeTextLink(fabrication::noRight(), com::String(webSite));
    if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
        link->action().bind(page, &Page::webSiteClicked);
    form.writeText(com::String(")"));
    form.writeSubheading(com::String("Account"));
}

}  // namespace outsidePages
