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

GridLinkRights::Flag& GridLinkRights::slot(Link link)
{
    switch (link) {
    case Add: return add;
    case Delete: return remove;
    case Edit: return edit;
    case View: break;
    }
    return view;
}

GridLinkRights GridLinkRights::read(Source source, framework::ModelOfChoiceItem* item)
{
    GridLinkRights read;
    for (Link link : {Add, Delete, Edit, View})
        read.slot(link) = Flag(0, Origin{source, item, link});
    return read.now();
}

bool GridLinkRights::hasOrigin() const
{
    for (Link link : {Add, Delete, Edit, View})
        if ((*this)[link].origin().source != Source::Fixed)
            return true;
    return false;
}

GridLinkRights GridLinkRights::now() const
{
    GridLinkRights now = *this;
    FabricationApplication* application = FabricationApplication::instance();
    if (application == nullptr)
        return now;
    for (Link link : {Add, Delete, Edit, View}) {
        Flag& flag = now.slot(link);
        if (flag._origin.source != Source::Fixed)
            flag._flag = application->gridRightNow(flag._origin, flag._flag);
    }
    return now;
}

void refuseClick(const com::String& caption, const com::String& whyDenied)
{
    e::AccessDenied refused(framework::localize(caption));
    if (!whyDenied.isEmpty())
        refused.addText(framework::localize(whyDenied));
    throw refused;
}

void refuseDeniedLink(const GridLinkRights& rights, GridLinkRights::Link link, const com::String& caption)
{
    if (!rights.denies(link))
        return;
    // A flag the grid fixed itself stands for no right that could be named.
    const GridLinkRights::Origin& origin = rights[link].origin();
    FabricationApplication* application = FabricationApplication::instance();
    const bool named = application != nullptr && origin.source != GridLinkRights::Source::Fixed;
    refuseClick(caption, named ? application->gridRightDenied(origin) : com::String());
}

}  // namespace fabrication
