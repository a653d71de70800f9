#include "entries/GridLinkRights.h"

#include "entries/FabricationApplication.h"
#include "odbc/odbcException.h"
#include "schema/Localize.h"

namespace fabrication {

const GridLinkRights GridLinkRights::allLinks = {0, 0, 0, 0};
const GridLinkRights GridLinkRights::noLinks = {1, 1, 1, 1};
const GridLinkRights GridLinkRights::viewOnly = {1, 1, 1, 0};

const GridLinkRights& GridLinkRights::fromPermission(const std::int32_t (&permission)[4])
{
    if (permission[3] != 0)
        return noLinks;
    if (permission[0] != 0 && permission[2] != 0)
        return viewOnly;
    return allLinks;
}

std::int32_t& GridLinkRights::flag(Link link)
{
    switch (link) {
    case Add: return add;
    case Delete: return remove;
    case Edit: return edit;
    case View: break;
    }
    return view;
}

bool GridLinkRights::denies(Link link) const { return const_cast<GridLinkRights*>(this)->flag(link) != 0; }

void GridLinkRights::readFrom(Source source, framework::ModelOfChoiceItem* item)
{
    for (Origin& origin : origins)
        origin = {source, item};
}

void GridLinkRights::take(Link link, const GridLinkRights& other)
{
    flag(link) = other.denies(link) ? 1 : 0;
    origins[link] = other.origins[link];
}

bool GridLinkRights::hasOrigin() const
{
    for (const Origin& origin : origins)
        if (origin.source != Source::Fixed)
            return true;
    return false;
}

GridLinkRights currentRights(const GridLinkRights& rights)
{
    GridLinkRights now = rights;
    FabricationApplication* application = FabricationApplication::instance();
    if (now.hasOrigin() && application != nullptr)
        application->readGridRights(now);
    return now;
}

void refuseDeniedLink(const GridLinkRights& rights, GridLinkRights::Link link, const com::String& caption)
{
    if (!rights.denies(link))
        return;
    e::AccessDenied refused(framework::localize(caption));
    FabricationApplication* application = FabricationApplication::instance();
    const com::String why = application != nullptr ? application->gridRightDenied(rights, link) : com::String();
    if (!why.isEmpty())
        refused.addText(framework::localize(why));
    throw refused;
}

}  // namespace fabrication
