// What the module's pages share: whether a holder names a row, and the signed-in user's rights on
// the "preEnrolment" entry, which the pre-enrolment and pre-event pages follow.
#pragma once

#include "Application/LinkRights.h"
#include "Application/Permissions.h"
#include "definition/schemaHandles.h"
#include "values/varVariable.h"

namespace preenrolments {

inline bool holds(const var::Identity* identity) { return identity != nullptr && identity->identity() != 0; }

inline const PermissionEntry& preEnrolmentRights() { return entryPermission(CHOICE(Entry, preEnrolment)); }

// The right of the pre-enrolments a link is written by.
inline fabrication::Right preEnrolmentRight(fabrication::Right::Access access)
{
    return entryRight(CHOICE(Entry, preEnrolment), access);
}

// The right a save asks: to add, or to edit.
inline fabrication::Right saveRight(bool adding)
{
    return preEnrolmentRight(adding ? fabrication::Right::Add : fabrication::Right::Edit);
}

// The right a pre-event's delete asks, wherever it is reached from: the edit right, as for adding
// and editing one, since a pre-event is part of its pre-enrolment's history and deleting one is
// no delete of the pre-enrolment.
inline fabrication::Right preEventDeleteRight() { return preEnrolmentRight(fabrication::Right::Edit); }

}  // namespace preenrolments
