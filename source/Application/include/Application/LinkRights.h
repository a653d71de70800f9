// The signed-in user's rights as the pages read them: on an item of the "Entry" choice
// (entryPermission) or on events of a type (eventTypeRights); the right a link is written by
// (entryRight, eventRight, featureRight, reportRight: a fabrication::Right, which the link keeps,
// greyed while it is denied and refused when followed while it is, in the one wording over
// fabrication::refuseClick); and the rights of a grid's links, one right by one (entryLinkRights,
// eventLinkRights) or reduced as a whole for the grids that follow a kind of entry
// (entryGridRights), where a user who may neither add nor edit gets the view link alone, and each
// link is denied besides where its own access is. Each flag of
// those says where it was read, and is read again as it is now where a grid keeps them. An action
// reached past a link (a double click, Enter on a row, a page opened by name) asks the same right
// through refuseRight. GUI thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Application/Application.h"
#include "Application/Permissions.h"
#include "core/comException.h"
#include "entries/GridLinkRights.h"

// The rights on an item of the "Entry" choice.
inline const PermissionEntry& entryPermission(framework::ModelOfChoiceItem* entry)
{
    return Application::singleton()->permissions().entryPermission(entry);
}

// The rights on events of the type: its own rule, else the default event permission (also for no
// type).
inline const PermissionEntry& eventTypeRights(framework::ModelOfChoiceItem* type)
{
    const PermissionTables& tables = Application::singleton()->permissions();
    const PermissionEntry* found = nullptr;
    return type != nullptr && tables.eventPermissionFind(found, type) ? *found : tables.defaultEventPermission();
}

// The reduction for the grids that follow a kind of entry as a whole, of the item (null: the
// default entry rights): every link denied without the view right, view only without both add and
// edit, else every link, and each link denied besides without its own access; read again as they
// are now where a grid keeps them.
inline fabrication::GridLinkRights entryGridRights(framework::ModelOfChoiceItem* entry)
{
    return fabrication::GridLinkRights::read(fabrication::GridLinkRights::Source::EntryGrid, entry);
}
// By the item's name; the default entry rights for a name the schema lacks.
fabrication::GridLinkRights entryGridRights(const char* entry);

// Each of the four links disabled exactly when the entry's rights deny its action (null, or an
// item the roles' tables lack: the default entry rights); read again as they are now where a grid
// keeps them.
inline fabrication::GridLinkRights entryLinkRights(framework::ModelOfChoiceItem* entry)
{
    return fabrication::GridLinkRights::read(fabrication::GridLinkRights::Source::EntryLinks, entry);
}

// By the item's name; the default entry rights for a name the schema lacks.
fabrication::GridLinkRights entryLinkRights(const char* entry);

// Each of the four links disabled exactly when the rights on events of the type deny its action
// (its own rule, else the default event permission; also for no type); read again as they are now
// where a grid keeps them.
inline fabrication::GridLinkRights eventLinkRights(framework::ModelOfChoiceItem* type)
{
    return fabrication::GridLinkRights::read(fabrication::GridLinkRights::Source::EventLinks, type);
}

// By the type's name; the default event rights for a name the schema lacks.
fabrication::GridLinkRights eventLinkRights(const char* type);

// The right a link is written by: an access of an item of the entry kinds (null, or an item the
// roles' tables lack: the default entry rights), by itself; of events of a type (its own rule, else
// the default event permission; also for no type); a feature; a user report by its identity. By
// name, an item the schema lacks stands for the defaults of its kind.
inline fabrication::Right entryRight(framework::ModelOfChoiceItem* entry, fabrication::Right::Access access)
{
    return {fabrication::Right::Source::EntryLinks, entry, access};
}
fabrication::Right entryRight(const char* entry, fabrication::Right::Access access);
inline fabrication::Right eventRight(framework::ModelOfChoiceItem* type, fabrication::Right::Access access)
{
    return {fabrication::Right::Source::EventLinks, type, access};
}
fabrication::Right eventRight(const char* type, fabrication::Right::Access access);
fabrication::Right featureRight(const char* feature);
inline fabrication::Right reportRight(std::int32_t report)
{
    return {fabrication::Right::Source::Report, nullptr, fabrication::Right::View, static_cast<std::uint32_t>(report)};
}

// The refusal of an action reached past a link (a page opened by name, a double click): nothing
// while the right is given now, else e::AccessDenied in the caption with the right the roles do
// not give (fabrication::refuseClick), the same words as the link's.
inline void refuseRight(const fabrication::LinkRule& rule, const char* caption) { rule.refuse(com::String(caption)); }
