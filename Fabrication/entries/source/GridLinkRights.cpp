#include "entries/GridLinkRights.h"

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

}  // namespace fabrication
