// The signed-in user's rights as the pages read them: on an item of the "Entry" choice
// (entryPermission) or on events of a type (eventTypeRights); as the links of a grid allow them,
// one right by one (gridLinkRights, entryLinkRights, eventLinkRights) or reduced as a whole for the
// grids that follow a kind of entry (entryGridRights), where a user who may edit but not add gets
// the view link alone; and once more at an action reached by a click, which asks through the one
// refusal family below (refuseEntryLink, refuseEventLink, refuseReportLink, over
// fabrication::refuseClick; the menus' links ask theirs through links::refuseDenied): a link
// written greyed can still be reached (a shortcut, a page drawn before the right went), so the
// action asks again and refuses in the link's name with the right the roles do not give. The
// grid rights made from an item say so, and are read again as they are now where a grid keeps
// them; those made from a bare PermissionEntry cannot be. GUI thread only.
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

// The reduction for the grids that follow a kind of entry as a whole: every link denied without
// the view right, view only without both add and edit, else every link.
inline const fabrication::GridLinkRights& entryGridRights(const PermissionEntry& rights)
{
    const std::int32_t flags[4] = {rights.add, rights.drop, rights.edit, rights.view};
    return fabrication::GridLinkRights::fromPermission(flags);
}
// The same for the item (null: the default entry rights), read again as they are now where a grid
// keeps them.
inline fabrication::GridLinkRights entryGridRights(framework::ModelOfChoiceItem* entry)
{
    return fabrication::GridLinkRights::read(fabrication::GridLinkRights::Source::EntryGrid, entry);
}
// By the item's name; the default entry rights for a name the schema lacks.
fabrication::GridLinkRights entryGridRights(const char* entry);

// Each of the four links disabled exactly when the rights deny its action.
inline fabrication::GridLinkRights gridLinkRights(const PermissionEntry& rights)
{
    return fabrication::GridLinkRights(rights.add, rights.drop, rights.edit, rights.view);
}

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

// A link greyed by the entry's right (by the right on events of the type) refused at its click
// when that right, asked now, denies it: e::AccessDenied in the link's caption ("View
// {Enrolment}") with the right the user's roles do not give (fabrication::refuseDeniedLink).
// These, the grids' refuseDenied and the row family's refusals over them are how an action
// reached by a click asks its right: a link written live stays live after the right went, and a
// shortcut or a double click reach an action past a greyed link.
inline void refuseEntryLink(framework::ModelOfChoiceItem* entry, fabrication::GridLinkRights::Link link,
                            const char* caption)
{
    fabrication::refuseDeniedLink(entryLinkRights(entry), link, com::String(caption));
}
// By the entry's name, for the pages of this module, whose schema's handles may not be set.
inline void refuseEntryLink(const std::string& entry, fabrication::GridLinkRights::Link link, const char* caption)
{
    fabrication::refuseDeniedLink(entryLinkRights(entry.c_str()), link, com::String(caption));
}
inline void refuseEventLink(framework::ModelOfChoiceItem* type, fabrication::GridLinkRights::Link link,
                            const char* caption)
{
    fabrication::refuseDeniedLink(eventLinkRights(type), link, com::String(caption));
}
inline void refuseEventLink(const std::string& type, fabrication::GridLinkRights::Link link, const char* caption)
{
    fabrication::refuseDeniedLink(eventLinkRights(type.c_str()), link, com::String(caption));
}
// A link greyed by the right to run a user report (its identity), refused so at its click.
inline void refuseReportLink(std::int32_t report, const char* caption)
{
    if (Application::singleton()->permissions().reportPermission(static_cast<std::uint32_t>(report)) != 0)
        fabrication::refuseClick(com::String(caption), reportRightDenied());
}
