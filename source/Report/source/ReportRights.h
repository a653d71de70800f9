// The signed-in user's rights on reports, as the report pages read them for their links and, once
// more, for their actions: a link written greyed can still be reached.
#pragma once

#include <cstdint>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "schema/Localize.h"

namespace reports {

inline const PermissionEntry& reportRights() { return entryPermission(schema::item::Entry_report); }

// The rule a link that runs the report is written by: the report's own run permission, greyed
// besides while no report is chosen.
inline fabrication::LinkRule runRule(std::int32_t report)
{
    return fabrication::LinkRule(reportRight(report)).greyedIf(report == 0, com::String("Highlight a {Report} first."));
}

inline fabrication::Right reportEntryRight(fabrication::Right::Access access)
{
    return entryRight(schema::item::Entry_report, access);
}

}  // namespace reports
