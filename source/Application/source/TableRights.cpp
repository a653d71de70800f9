/*
 * Works out which right of the schema guards the rows of a table. guardOf asks ownGuard about the
 * table itself and, when that gives nothing, climbs through ownerReference to the table it belongs
 * to and asks again. unguardedReason separately tells which tables need no right; guardOf does not
 * consult it, so an empty guard alone does not say whether a right is missing or not needed. The
 * answers rest on two constant lists, the schema's items and the references in the table models,
 * and nothing is remembered between calls.
 */
#include "Application/TableRights.h"

#include <cstring>
#include <iterator>
#include <strings.h>

#include "Application/Permissions.h"
#include "core/comException.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"

namespace tablerights {

namespace {

using framework::ModelOfChoiceItem;
using framework::ModelOfTable;
using framework::ModelOfTableRefer;

// Tables that no item names, kept by the pages of another item ("events": of events of the default
// rights; "event:" and a type: of events of that type), whose rights those pages ask.
constexpr Named LookedAfter[] = {
    {"AgentGroup", "agent"},
    {"AssessmentMethod", "fundingType"},
    {"Brand", "trainingOrganisation"},
    {"BulkEvent", "events"},
    {"CancellationReason", "mark"},
    {"Contact", "employer"},
    {"CoursePricing", "course"},
    {"DefaultEntryPermission", "role"},
    {"DefaultEventPermission", "role"},
    {"DefaultFeaturePermission", "role"},
    {"DefaultReportPermission", "role"},
    {"DeliveryMethod", "fundingType"},
    {"EmployerGroup", "employer"},
    {"EntryPermission", "role"},
    {"EventPermission", "role"},
    {"FeaturePermission", "role"},
    {"HearAboutUs", "apprenticeshipCentre"},
    {"Industry", "course"},
    {"IntakeGroup", "intake"},
    {"ModuleRefresher", "module"},
    {"OtherFee", "event:invoice"},
    {"PaymentMethod", "event:invoice"},
    {"Person", "student"},
    {"Program", "course"},
    {"ReportPermission", "role"},
    {"ReportTo", "trainingOrganisation"},
    {"StudyMode", "course"},
    {"Subcontractor", "trainingOrganisation"},
    {"UnitOfStudyEnrolment", "moduleEnrolment"},
    {"VetFeeHelpUc", "vetFeeHelp"},
    {"VetFeeHelpUcUnitOfStudy", "vetFeeHelp"},
};

// Tables whose rows need no right, nothing guarding them and no row they belong to, with why.
// (A form's table, never written, needs none either: unguardedReason.)
constexpr Named Unguarded[] = {
    {"CommitMark", "the mark each commit of a session writes, the record layer's own"},
    {"ImportStandIn", "what an import keeps of a value it put in place, written with the record the user may write"},
    {"Locadex", "the program's own postcode listing"},
    {"Preference", "the signed-in user's own choices"},
    {"Session", "the sign-in's own row of who is signed in"},
    {"Setting", "a setting of the installation, kept by the pages that show it"},
    {"StudentIdentifierTrigrams", "the search's index of identifiers, kept by the record layer"},
    {"UniqueStudentIdentifierSettings", "the USI service's setting of the installation, kept by its page"},
    {"Word", "the search's index of words, kept by the record layer"},
};

const char* nameOf(const ModelOfTable* table) { return com::Atom::text(table->name()); }

// Letter case is ignored because tables are capitalised ("Brand") while items are written like
// "trainingOrganisation"; an exact comparison would miss an item that differs from its table in
// the first letter alone. Null means that no item has the name.
ModelOfChoiceItem* entryItem(const char* name)
{
    for (ModelOfChoiceItem* item : PermissionTables::schemaItems().entries)
        if (strcasecmp(com::Atom::text(item->name()), name) == 0)
            return item;
    return nullptr;
}

// Unlike entryItem this compares exactly, so an "event:" entry of LookedAfter must spell the type
// just as the schema does.
ModelOfChoiceItem* eventType(const char* name)
{
    for (ModelOfChoiceItem* item : PermissionTables::schemaItems().events)
        if (std::strcmp(com::Atom::text(item->name()), name) == 0)
            return item;
    return nullptr;
}

// The reference by which a row of the table belongs to another: its parent, else what it extends,
// else its container.
ModelOfTableRefer* ownerReference(const ModelOfTable* table)
{
    // The strongest reference wins and an equal one never replaces it: of two Parent references
    // the first in field order stays, while a Container met first (1) gives way to a later Parent
    // (3). A strength ranked 0 cannot be chosen.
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

}  // namespace

// The order of the tests matters: Event is settled before the items are searched, and an item of
// the table's own name goes before the LookedAfter list. "Brand", when no item has that name, ends
// at the item "trainingOrganisation".
Guard ownGuard(const ModelOfTable* table)
{
    Guard guard;
    if (std::strcmp(nameOf(table), "Event") == 0) {
        guard.events = true;
        return guard;
    }
    guard.entry = entryItem(nameOf(table));
    if (guard.entry != nullptr)
        return guard;
    for (const Named& kept : LookedAfter) {
        if (std::strcmp(nameOf(table), kept.table) != 0)
            continue;
        if (std::strcmp(kept.by, "events") == 0) {
            guard.events = true;
        } else if (std::strncmp(kept.by, "event:", 6) == 0) {
            guard.events = true;
            // Skipping the six characters of "event:" leaves the type, so "event:invoice" looks
            // for "invoice".
            guard.eventType = eventType(kept.by + 6);
        } else {
            guard.entry = entryItem(kept.by);
        }
        break;
    }
    return guard;
}

// The nearest guard wins. At most eight tables are asked, the given one and seven owners; a longer
// chain ends in an empty guard, just like a table without an owner.
Guard guardOf(ModelOfTable* table)
{
    // Owners never loop in the schema; the bound keeps a mistaken one from hanging a writer.
    for (int depth = 0; table != nullptr && depth < 8; ++depth) {
        const Guard guard = ownGuard(table);
        if (guard.any())
            return guard;
        ModelOfTableRefer* owner = ownerReference(table);
        table = owner != nullptr ? owner->refer() : nullptr;
    }
    return Guard();
}

framework::ModelOfTableRefer* ownerOf(const ModelOfTable* table) { return ownerReference(table); }

const char* unguardedReason(const ModelOfTable* table)
{
    if (table->isMemory())
        return "a form's rows, which are never written";
    // In this list the field "by" holds the reason in words, whereas in LookedAfter it names an
    // item or event type.
    for (const Named& listed : Unguarded)
        if (std::strcmp(nameOf(table), listed.table) == 0)
            return listed.by;
    return nullptr;
}

bool needsNoRight(const ModelOfTable* table) { return unguardedReason(table) != nullptr; }

void unguardedRefusal(const ModelOfTable* table)
{
    throw e::Assertion("a right guards the table's rows, or the table stands on the list of those that need none",
                       nameOf(table), __FILE__, __LINE__);
}

// For callers that need an item and cannot go on without one: an unknown table, an unguarded one
// and one guarded through events alone all end in the assertion, since none of them yields an
// entry.
ModelOfChoiceItem* entryOf(const char* table)
{
    ModelOfTable* found = nullptr;
    const Guard guard = framework::findTable(found, com::Atom::intern(table)) ? guardOf(found) : Guard();
    if (guard.entry == nullptr)
        throw e::Assertion("an item of \"Entry\" guards the table's rows", table, __FILE__, __LINE__);
    return guard.entry;
}

// The list has static storage, so the pointer stays valid and must not be freed; no end marker
// closes it, hence the count.
const Named* lookedAfter(int& count)
{
    count = int(std::size(LookedAfter));
    return LookedAfter;
}

const Named* unguarded(int& count)
{
    count = int(std::size(Unguarded));
    return Unguarded;
}

}  // namespace tablerights
