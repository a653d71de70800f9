// The signed-in user's rights as the pages read them: on an item of the "Entry" choice
// (entryPermission) or on events of a type (eventTypeRights); as the links of a grid allow them,
// one right by one (gridLinkRights, entryLinkRights, eventLinkRights) or reduced as a whole for the
// grids that follow a kind of entry (entryGridRights), where a user who may edit but not add gets
// the view link alone; and once more at an action (refuseUnlessAllowed): a link written greyed can
// still be reached (a shortcut, a test), so the action asks again. The grid rights made from an
// item say so, and are read again as they are now where a grid keeps them (the grid's actions ask
// them at the click and refuse in the link's name with the right the roles do not give,
// fabrication::refuseDeniedLink); those made from a bare PermissionEntry cannot be. GUI thread
// only.
#pragma once

#include "Application/Application.h"
#include "Application/Permissions.h"
#include "core/comException.h"
#include "entries/GridLinkRights.h"

// The rights on an item of the "Entry" choice.
inline const PermissionEntry& entryPermission(framework::ModelOfChoiceItem* entry)
{
    return Application::singleton()->permissions().entryPermission(entry);
}

// e::AccessDenied "<action> <what>" when the right denies it (not 0).
inline void refuseUnlessAllowed(int right, const char* action, const char* what)
{
    if (right != 0)
        throw e::AccessDenied(com::String::formatted("%s %s", action, what));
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
    fabrication::GridLinkRights rights;
    rights.readFrom(fabrication::GridLinkRights::Source::EntryGrid, entry);
    return fabrication::currentRights(rights);
}
// By the item's name; the default entry rights for a name the schema lacks.
fabrication::GridLinkRights entryGridRights(const char* entry);

// Each of the four links disabled exactly when the rights deny its action.
inline fabrication::GridLinkRights gridLinkRights(const PermissionEntry& rights)
{
    fabrication::GridLinkRights links;
    links.add = rights.add;
    links.remove = rights.drop;
    links.edit = rights.edit;
    links.view = rights.view;
    return links;
}

// Each of the four links disabled exactly when the entry's rights deny its action (null, or an
// item the roles' tables lack: the default entry rights); read again as they are now where a grid
// keeps them.
inline fabrication::GridLinkRights entryLinkRights(framework::ModelOfChoiceItem* entry)
{
    fabrication::GridLinkRights links;
    links.readFrom(fabrication::GridLinkRights::Source::EntryLinks, entry);
    return fabrication::currentRights(links);
}

// By the item's name; the default entry rights for a name the schema lacks.
fabrication::GridLinkRights entryLinkRights(const char* entry);

// Each of the four links disabled exactly when the rights on events of the type deny its action
// (its own rule, else the default event permission; also for no type); read again as they are now
// where a grid keeps them.
inline fabrication::GridLinkRights eventLinkRights(framework::ModelOfChoiceItem* type)
{
    fabrication::GridLinkRights links = gridLinkRights(eventTypeRights(type));
    links.readFrom(fabrication::GridLinkRights::Source::EventLinks, type);
    return links;
}

// A link greyed by the entry's right (by the right on events of the type) refused at its click
// when that right, asked now, denies it: e::AccessDenied in the link's caption ("View
// {Enrolment}") with the right the user's roles do not give (fabrication::refuseDeniedLink).
inline void refuseEntryLink(framework::ModelOfChoiceItem* entry, fabrication::GridLinkRights::Link link,
                            const char* caption)
{
    fabrication::refuseDeniedLink(entryLinkRights(entry), link, com::String(caption));
}
inline void refuseEventLink(framework::ModelOfChoiceItem* type, fabrication::GridLinkRights::Link link,
                            const char* caption)
{
    fabrication::refuseDeniedLink(eventLinkRights(type), link, com::String(caption));
}
