/*
 * Decides whether the user may add, edit or delete a record, and refuses the click when the right
 * is denied. Each write is first turned into an asking, which names the guard, the event type if
 * there is one, and the right to look up; that right can differ from the write itself. The guard
 * comes from the record's own table or, failing that, from the table it refers to as its owner.
 * Rows reported as made are remembered with the asking that applied to them, so later writes to
 * them or to rows they own can be judged by it.
 */
#include "Application/UserWriteRights.h"

#include <algorithm>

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

// The identity of the row the record belongs to through the reference (0 when unknown).
std::int32_t ownerIdentity(fabrication::Record& record, ModelOfTableRefer* reference)
{
    // The record held by the extension is preferred, but only when it is linked through this same
    // reference; otherwise the record's own value for the reference is read.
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

// The flags record denials, so a nonzero flag refuses and an entry of zeros permits everything.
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

// Worked out on the first call for a table and kept in _tables, so later calls repeat none of the
// schema lookups.
const UserWriteRights::OfTable& UserWriteRights::ofTable(ModelOfTable* table) const
{
    const auto found = _tables.find(table);
    if (found != _tables.end())
        return found->second;
    OfTable rows;
    rows.own = tablerights::ownGuard(table);
    // Without a fixed event type, the row's own "type" field has to supply it, so the field is
    // looked up here for askingOf.
    if (rows.own.events && rows.own.eventType == nullptr)
        table->findFieldByName(rows.type, com::Atom::intern("type"));
    // The owner matters only when the table has no guard of its own. A table left with neither
    // guard is marked unlisted unless it is one that needs no right.
    if (!rows.own.any()) {
        rows.owner = tablerights::ownerOf(table);
        if (rows.owner != nullptr)
            rows.ofOwner = tablerights::guardOf(rows.owner->refer());
        rows.unlisted = !rows.ofOwner.any() && !tablerights::needsNoRight(table);
    }
    return _tables.emplace(table, rows).first->second;
}

namespace {

// The first run that begins after the identity.
template <class Runs>
auto runAfter(Runs& runs, std::int32_t identity)
{
    return std::upper_bound(runs.begin(), runs.end(), identity,
                            [](std::int32_t wanted, const auto& run) { return wanted < run.first; });
}

}  // namespace

bool UserWriteRights::Identities::holds(std::int32_t identity) const
{
    const auto after = runAfter(_runs, identity);
    // Runs are inclusive and sorted, so only the last run starting at or before the identity can
    // hold it. With runs 1-3 and 7-9, 8 is tested against 7-9 and found, while 5 is tested against
    // 1-3 and is not.
    return after != _runs.begin() && identity <= std::prev(after)->second;
}

// Keeps the runs sorted, disjoint and never adjacent, which the search in holds relies on. Adding
// an identity twice changes nothing.
void UserWriteRights::Identities::add(std::int32_t identity)
{
    // The sum is taken in 64 bits because adding 1 to the largest 32-bit identity would overflow.
    if (_runs.empty() || identity > std::int64_t(_runs.back().second) + 1) {
        _runs.emplace_back(identity, identity);
        return;
    }
    if (identity == std::int64_t(_runs.back().second) + 1) {
        _runs.back().second = identity;
        return;
    }
    // Before the last run's end (another writer's rows came between, or the numbering went back):
    // in its place, joined to the runs it touches.
    if (holds(identity))
        return;
    // With runs 1-3 and 5-9, adding 4 inserts 4-4, joins it to the next run as 4-9, then to the
    // one before as 1-9.
    auto at = _runs.insert(runAfter(_runs, identity), {identity, identity});
    if (const auto next = std::next(at); next != _runs.end() && std::int64_t(at->second) + 1 == next->first) {
        at->second = next->second;
        _runs.erase(next);
    }
    if (at != _runs.begin()) {
        const auto before = std::prev(at);
        if (std::int64_t(before->second) + 1 == at->first) {
            before->second = at->second;
            _runs.erase(at);
        }
    }
}

// The result points into _made, so askingOf copies it instead of keeping it.
const UserWriteRights::Asking* UserWriteRights::madeAsking(const ModelOfTable* table, std::int32_t identity) const
{
    for (const Made& made : _made)
        if (made.table == table && made.identities.holds(identity))
            return &made.asking;
    return nullptr;
}

UserWriteRights::Asking UserWriteRights::askingOf(fabrication::Record& record, Write write) const
{
    ModelOfTable* table = record.model();
    const OfTable& rows = ofTable(table);
    Asking asking;
    asking.guard = rows.own;
    if (asking.guard.any()) {
        asking.type = asking.guard.eventType;
        if (fabrication::ChoiceValue* type = nullptr; rows.type != nullptr && record.findValueOf(type, rows.type))
            asking.type = type->item();
        // Editing a saved row that was recorded as made asks for the Add right again, so someone
        // who may add but not edit can still finish the row. Deleting it still asks for Delete.
        const bool ours = write == Write::Edit && !record.isNew() && madeAsking(table, record.identity()) != nullptr;
        asking.right = ours ? Write::Add : write;
        return asking;
    }
    if (rows.unlisted)
        tablerights::unguardedRefusal(table);
    if (rows.owner == nullptr)
        return asking;
    // A row whose owner was made here takes over the owner's asking whatever the write is, so it
    // passes or fails as the owner's did.
    if (const Asking* made = madeAsking(rows.owner->refer(), ownerIdentity(record, rows.owner)))
        return *made;
    asking.guard = rows.ofOwner;
    // Otherwise adding, editing or deleting an owned row counts as editing its owner.
    asking.right = Write::Edit;
    return asking;
}

void UserWriteRights::ask(fabrication::Record& record, Write write)
{
    const Asking asking = askingOf(record, write);
    // Messages name the right that was asked for, so deleting an owned row can be refused as an
    // edit.
    const char* action = actionOf(asking.right);
    const PermissionEntry* found = nullptr;
    if (asking.guard.events) {
        // An event type without a permission of its own, or no type at all, falls back to the
        // default event permission.
        const bool own = asking.type != nullptr && _rights.eventPermissionFind(found, asking.type);
        if (denies(own ? *found : _rights.defaultEventPermission(), asking.right))
            fabrication::refuseClick(
                com::String::formatted("%s {Event}", captionOf(asking.right)),
                eventRightDenied(action, asking.type != nullptr ? com::Atom::text(asking.type->name()) : nullptr,
                                 _guest));
        return;
    }
    // No guard at all means the table needs no right, so the write passes.
    if (asking.guard.entry == nullptr)
        return;
    const bool own = _rights.entryPermissionFind(found, asking.guard.entry);
    if (!denies(own ? *found : _rights.defaultEntryPermission(), asking.right))
        return;
    const char* item = com::Atom::text(asking.guard.entry->name());
    fabrication::refuseClick(com::String::formatted("%s %s", captionOf(asking.right), entryKindCaption(item).text()),
                             entryRightDenied(action, item, _guest));
}

// The record must already have its identity, since that is what gets stored. An owned row is
// stored with the asking it inherited, so rows below it inherit the same one in turn.
void UserWriteRights::made(fabrication::Record& record)
{
    const Asking asking = askingOf(record, Write::Add);
    const ModelOfTable* table = record.model();
    auto group = std::find_if(_made.begin(), _made.end(),
                              [&](const Made& made) { return made.table == table && made.asking == asking; });
    if (group == _made.end())
        group = _made.insert(_made.end(), Made{table, asking, {}});
    group->identities.add(record.identity());
}
