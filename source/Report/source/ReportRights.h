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

// The report's own run permission allows the user to run it.
inline bool mayRun(std::int32_t report)
{
    return report != 0 && Application::singleton()->permissions().reportPermission(std::uint32_t(report)) == 0;
}

}  // namespace reports
