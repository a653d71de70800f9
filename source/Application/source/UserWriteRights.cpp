#include "Application/UserWriteRights.h"

#include <cstring>
#include <strings.h>

#include "Application/Application.h"
#include "entries/GridLinkRights.h"
#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/RecordExtend.h"
#include "records/ReferValue.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"

namespace {

using framework::ModelOfChoiceItem;
using framework::ModelOfTable;
using framework::ModelOfTableRefer;
using Write = fabrication::WriteRights::Write;

// Tables that no item names, looked after by the pages of another item, as those pages are guarded.
constexpr std::pair<const char*, const char*> LookedAfterBy[] = {
    {"AssessmentMethod", "fundingType"},
    {"CancellationReason", "mark"},
    {"Contact", "employer"},
    {"DeliveryMethod", "fundingType"},
    {"IntakeGroup", "intake"},
    {"Person", "student"},
    {"ReportTo", "trainingOrganisation"},
    {"Subcontractor", "trainingOrganisation"},
};

const char* nameOf(const ModelOfTable* table) { return com::Atom::text(table->name()); }

ModelOfChoiceItem* entryItem(const char* name)
{
    for (ModelOfChoiceItem* item : PermissionTables::schemaItems().entries)
        if (strcasecmp(com::Atom::text(item->name()), name) == 0)
            return item;
    return nullptr;
}

bool isEventTable(const ModelOfTable* table) { return std::strcmp(nameOf(table), "Event") == 0; }

// The reference by which a row of the table belongs to another: its parent, else what it extends,
// else its container.
ModelOfTableRefer* ownerReference(const ModelOfTable* table)
{
    ModelOfTableRefer* found = nullptr;
    int rank = 0;
    ModelOfTable::Fields::Iterate fields(const_cast<ModelOfTable*>(table));
    while (framework::ModelOfTableField* field = fields.next()) {
        ModelOfTableRefer* refer = nullptr;
        if (!field->asRefer(refer))
            continue;
        const int ranked = refer->strength() == ModelOfTableRefer::Parent ? 3
            : refer->strength() == ModelOfTableRefer::Extend              ? 2
            : refer->strength() == ModelOfTableRefer::Container           ? 1
                                                                          : 0;
        if (ranked > rank) {
            rank = ranked;
            found = refer;
        }
    }
    return found;
}

// The guard of a table's own rows, without walking to an owner.
UserWriteRights::Guard ownGuard(ModelOfTable* table)
{
    UserWriteRights::Guard guard;
    if (isEventTable(table)) {
        guard.events = true;
        return guard;
    }
    guard.entry = entryItem(nameOf(table));
    for (const auto& [name, item] : LookedAfterBy)
        if (guard.entry == nullptr && std::strcmp(nameOf(table), name) == 0)
            guard.entry = entryItem(item);
    return guard;
}

// The identity of the row the record belongs to through the reference (0 when unknown).
std::int32_t ownerIdentity(fabrication::Record& record, ModelOfTableRefer* reference)
{
    if (auto* extension = dynamic_cast<fabrication::RecordExtend_*>(&record);
        extension != nullptr && extension->record() != nullptr && extension->field() == reference)
        return extension->record()->identity();
    fabrication::ReferValue* value = nullptr;
    if (record.findValueOf(value, reference) && !value->identityBuffer().isNull())
        return value->identityBuffer().value();
    return 0;
}

const char* actionOf(Write write)
{
    switch (write) {
    case Write::Add: return "add";
    case Write::Edit: return "edit";
    default: return "delete";
    }
}

bool denies(const PermissionEntry& rights, Write write)
{
    switch (write) {
    case Write::Add: return rights.add != 0;
    case Write::Edit: return rights.edit != 0;
    default: return rights.drop != 0;
    }
}

const char* captionOf(Write write)
{
    switch (write) {
    case Write::Add: return "Add";
    case Write::Edit: return "Edit";
    default: return "Delete";
    }
}

}  // namespace

UserWriteRights* UserWriteRights::ofSignedIn()
{
    const PermissionTables& rights = Application::singleton()->permissions();
    return create(rights, rights.guest());
}

UserWriteRights* UserWriteRights::create(const PermissionTables& rights, bool guest)
{
    return com::autorelease(new UserWriteRights(rights, guest));
}

UserWriteRights::Guard UserWriteRights::guardOf(ModelOfTable* table)
{
    // Owners never loop in the schema; the bound keeps a mistaken one from hanging a writer.
    for (int depth = 0; table != nullptr && depth < 8; ++depth) {
        Guard guard = ownGuard(table);
        if (guard.any())
            return guard;
        ModelOfTableRefer* owner = ownerReference(table);
        table = owner != nullptr ? owner->refer() : nullptr;
    }
    return Guard();
}

UserWriteRights::Asking UserWriteRights::askingOf(fabrication::Record& record, Write write) const
{
    ModelOfTable* table = record.model();
    Asking asking;
    asking.guard = ownGuard(table);
    if (asking.guard.any()) {
        if (asking.guard.events) {
            fabrication::ChoiceValue* type = nullptr;
            framework::ModelOfTableField* field = nullptr;
            if (table->findFieldByName(field, com::Atom::intern("type")) && record.findValueOf(type, field))
                asking.type = type->item();
        }
        const bool ours = !record.isNew() && _made.count({table, record.identity()}) != 0;
        asking.right = write == Write::Edit && ours ? Write::Add : write;
        return asking;
    }
    ModelOfTableRefer* owner = ownerReference(table);
    if (owner == nullptr)
        return asking;
    const auto made = _made.find({owner->refer(), ownerIdentity(record, owner)});
    if (made != _made.end())
        return made->second;
    asking.guard = guardOf(owner->refer());
    asking.right = Write::Edit;
    return asking;
}

void UserWriteRights::ask(fabrication::Record& record, Write write)
{
    const Asking asking = askingOf(record, write);
    const char* action = actionOf(asking.right);
    const PermissionEntry* found = nullptr;
    if (asking.guard.events) {
        const bool own = asking.type != nullptr && _rights.eventPermissionFind(found, asking.type);
        if (denies(own ? *found : _rights.defaultEventPermission(), asking.right))
            fabrication::refuseClick(
                com::String::formatted("%s {Event}", captionOf(asking.right)),
                eventRightDenied(action, asking.type != nullptr ? com::Atom::text(asking.type->name()) : nullptr,
                                 _guest));
        return;
    }
    if (asking.guard.entry == nullptr)
        return;
    const bool own = _rights.entryPermissionFind(found, asking.guard.entry);
    if (!denies(own ? *found : _rights.defaultEntryPermission(), asking.right))
        return;
    const char* item = com::Atom::text(asking.guard.entry->name());
    fabrication::refuseClick(com::String::formatted("%s %s", captionOf(asking.right), entryKindCaption(item).text()),
                             entryRightDenied(action, item, _guest));
}

void UserWriteRights::made(fabrication::Record& record)
{
    Asking asking = askingOf(record, Write::Add);
    _made[{record.model(), record.identity()}] = asking;
}
