/*
 * Derives captions, access rights and pages for a kind of record from its table definition. Pages
 * are made by name, a page kind joined to the table's name, and the start methods differ in the
 * kind they ask for and in how they start it. Rights follow one of two routes, by event type or by
 * table entry, and rightsOf decides which.
 */
#include "Shared/SimpleType.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/TableRights.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "schema/ModelOfTable.h"
#include "system/comApplication.h"
#include "toolkit/qvPage.h"
#include "values/varVariable.h"

SimpleType::SimpleType(framework::ModelOfTable* table, framework::ModelOfTableString* nameField,
                       framework::ModelOfTableRefer* searchField)
    : _table(table), _nameField(nameField), _searchField(searchField)
{
    // The order here fixes which caption each index of _captions holds, and each pattern takes the
    // table's name once: for a table named Room the second gives "{Add} {Room}". A list shorter
    // than Captions would still compile and leave null patterns at its end.
    static const char* const patterns[Captions] = {"Delete {%s}?",  "{Add} {%s}",  "{%s|s}",    "{%s}",
                                                   "{%s.name}",     "{%s|s}",      "{%s}",      "{%s.name}",
                                                   "Select {a %s}", "Delete {%s}", "Edit {%s}", "{%s}"};
    const char* name = table->name()->text();
    for (int at = 0; at < Captions; ++at)
        _captions[at] = com::String::formatted(patterns[at], name);
}

// The flag tells permission and linkRights which lookup the item belongs to, so item and flag must
// be set together.
SimpleType::RightsOf SimpleType::rightsOf() const
{
    const tablerights::Guard guard = tablerights::guardOf(_table);
    if (guard.events)
        return {guard.eventType, true};
    return {tablerights::entryOf(_table->name()->text())};
}

const PermissionEntry& SimpleType::permission()
{
    const RightsOf of = rightsOf();
    return of.events ? eventTypeRights(of.item) : entryPermission(of.item);
}

fabrication::GridLinkRights SimpleType::linkRights()
{
    const RightsOf of = rightsOf();
    return of.events ? eventLinkRights(of.item) : entryLinkRights(of.item);
}

// For the argument "Pick" and a table named Room this gives "Pick.Room", the exact key that the
// page factory is asked for.
std::string SimpleType::pageName(const char* page) const { return std::string(page) + "." + _table->name()->text(); }

qv::Page* SimpleType::makePage(const char* page, var::Identity* identity) const
{
    PageArguments arguments;
    arguments.object = identity;
    // No identity travels as a null object with the number 0, which is how startManage asks for
    // its page.
    arguments.number = identity != nullptr ? identity->identity() : 0;
    return PageFactories::makePage(pageName(page), arguments);
}

qv::Page* SimpleType::createSelectPage(var::Identity* identity, const com::String* text)
{
    PageArguments arguments;
    arguments.object = identity;
    arguments.number = identity != nullptr ? identity->identity() : 0;
    if (text != nullptr && !text->isNull())
        arguments.text = text->text();
    return PageFactories::makePage(pageName(SelectName), arguments);
}

// Adding asks for the same page as startEdit, so only the identity passed can tell the two apart.
void SimpleType::startAdd(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(makePage(EditName, identity));
}

void SimpleType::startDelete(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(makePage(DeleteName, identity));
}

// Unlike startDelete, this uses startPage rather than startPageInProcess for the same delete page.
void SimpleType::startDeleteFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(makePage(DeleteName, identity));
}

void SimpleType::startEdit(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(makePage(EditName, identity));
}

void SimpleType::startManage(fabrication::EntryStart& starter)
{
    starter.startPageInProcess(makePage(ManageName, nullptr));
}

void SimpleType::startView(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(makePage(ViewName, identity));
}
