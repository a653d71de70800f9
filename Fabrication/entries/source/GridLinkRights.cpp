/*
 * Holds one flag per link kind, where zero allows the link and nonzero refuses it. A flag may
 * carry an origin, and now() asks the application afresh for those; flags without one keep their
 * fixed value. Turned into a LinkRule, a flag hands on its origin or becomes a free or greyed
 * rule.
 */
#include "entries/GridLinkRights.h"

#include "entries/FabricationApplication.h"
#include "schema/Localize.h"

namespace fabrication {

const GridLinkRights GridLinkRights::allLinks = {0, 0, 0, 0};
const GridLinkRights GridLinkRights::noLinks = {1, 1, 1, 1};
const GridLinkRights GridLinkRights::viewOnly = {1, 1, 1, 0};

// Nonzero means denied. Entry 3 outranks the others, and viewOnly needs both 0 and 2: {1, 0, 1, 0}
// gives viewOnly, {1, 0, 0, 0} gives allLinks.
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

GridLinkRights GridLinkRights::now() const
{
    // Works on a copy, so the stored rights stay as they were; without an application the copy is
    // returned unrefreshed.
    GridLinkRights now = *this;
    FabricationApplication* application = FabricationApplication::instance();
    if (application == nullptr)
        return now;
    for (Link link : {Add, Delete, Edit, View}) {
        Flag& flag = now.slot(link);
        if (flag._origin.source != Source::None)
            flag._flag = application->rightNow(flag._origin);
    }
    return now;
}

GridLinkRights::Flag::operator LinkRule() const
{
    // The origin goes before the flag, so the rule carries the source of the right, not the value
    // last read.
    if (_origin.source != Source::None)
        return LinkRule(_origin);
    if (_flag == 0)
        return LinkRule();
    // A flag the grid greys by itself stands for no right: it says why in its own words.
    return LinkRule::greyed(com::String(_reason != nullptr ? _reason : "Not available on this page."));
}

void refuseDeniedLink(const GridLinkRights& rights, GridLinkRights::Link link, const com::String& caption)
{
    static_cast<LinkRule>(rights[link]).refuse(caption);
}

}  // namespace fabrication
