/*
 * Holds the event templates in one set shared by the whole process, and writes the built-in
 * templates into a database. all() hands out the shared set and loads it when there is none, and
 * reset() drops it so that the next call reads again. Iterate and builtinSubject() both work on
 * what all() returns. The built-in table feeds makeDefaults(), which stands in for an empty
 * template table and is also the source for install(). Installing does not refresh the set, so a
 * reset() has to follow, as installOnNewDatabase() does itself.
 */
#include "Events/EventTemplateCache.h"

#include <cstdint>
#include <functional>

#include "core/comCritical.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/EventTemplateAlter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "shell/FrameworkApplication.h"
#include "system/comProgress.h"

namespace eventtemplates {

// The global set and what guards it. The generation counts the resets, so that a set whose
// reading began before a reset is not kept after it.
struct Global {
    // Guards both members below, and is held only to look at them or exchange them.
    com::Critical lock;
    // Null before the first reading and after each reset.
    com::Retained<EventTemplateCache::Set> set;
    std::uint64_t generation = 0;
};

// A static inside the function is created at the first call, so it is ready even for a caller that
// runs during static initialization, and its creation is thread-safe.
Global& global()
{
    static Global shared;
    return shared;
}

// One row of the built-in table: the key names its event type item unless the type is given.
struct Builtin {
    // install() stores the key with the template and recognises an installed default by it, so a
    // changed key would install that default a second time. It must be unique, since "training",
    // "assessment" and "withdrawn" share one event type.
    const char* key;
    framework::ModelOfChoiceItem* const* type;
    // Null: the type's caption.
    const char* name;
    framework::ModelOfChoiceItem* const* modules;
    framework::ModelOfChoiceItem* const* moduleType;
    // The default's own switch, which install() stores only where the built-in templates are
    // enabled as a whole.
    bool enabled;
};

using namespace schema::item;

// The handles are set when the schema is defined, so the table keeps their addresses.
const Builtin builtins[] = {
    {"trainingPlan", &EventType_trainingPlan, nullptr, nullptr, nullptr, true},
    {"trainingPlanRevised", &EventType_trainingPlanRevised, nullptr, &EventTemplateModules_default, nullptr, true},
    {"training", &EventType_training, "Training", &EventTemplateModules_selected, &ModuleEventType_trained, true},
    {"assessment", &EventType_training, "Assessment", &EventTemplateModules_selected, &ModuleEventType_assessed, true},
    {"withdrawn", &EventType_training, "Withdrawn", &EventTemplateModules_selected, &ModuleEventType_withdrawn, true},
    {"contact", &EventType_contact, nullptr, &EventTemplateModules_selected, &ModuleEventType_referenced, true},
    {"comment", &EventType_comment, nullptr, &EventTemplateModules_none, &ModuleEventType_referenced, true},
    {"completeSuccessfully", &EventType_completeSuccessfully, nullptr, nullptr, nullptr, true},
    {"completeUnsuccessfully", &EventType_completeUnsuccessfully, nullptr, nullptr, nullptr, true},
    {"cancelled", &EventType_cancelled, nullptr, nullptr, nullptr, true},
    {"certificate", &EventType_certificate, nullptr, &EventTemplateModules_default, nullptr, true},
    {"statementOfAttainment", &EventType_statementOfAttainment, nullptr, &EventTemplateModules_default, nullptr, true},
    {"statementOfAttendance", &EventType_statementOfAttendance, nullptr, &EventTemplateModules_default, nullptr, false},
    {"statementOfParticipation", &EventType_statementOfParticipation, nullptr, &EventTemplateModules_default, nullptr,
     false},
    {"academicTranscript", &EventType_academicTranscript, nullptr, &EventTemplateModules_default, nullptr, false},
    {"refresherLetter", &EventType_refresherLetter, nullptr, nullptr, nullptr, false},
    {"studentContributionFee", &EventType_studentContributionFee, nullptr, &EventTemplateModules_default,
     &ModuleEventType_referenced, true},
    {"invoice", &EventType_invoice, nullptr, &EventTemplateModules_default, &ModuleEventType_referenced, true},
};

// A null address means that the default leaves this choice empty. The type is not read through
// here, because every row has one.
framework::ModelOfChoiceItem* itemOf(framework::ModelOfChoiceItem* const* handle)
{
    return handle != nullptr ? *handle : nullptr;
}

// The built-in rows, narrowed by key or by their switch.
struct BuiltinRows : fabrication::Query {
    BuiltinRows()
        : Query(schema::table::EventTemplateBuiltin), name(*this, schema::column::EventTemplateBuiltin_name),
          isEnabled(*this, schema::column::EventTemplateBuiltin_isEnabled)
    {}
    fabrication::StringValue name;
    fabrication::BooleanValue isEnabled;
};

// The template rows, narrowed by name.
struct NamedTemplates : fabrication::Query {
    NamedTemplates() : Query(schema::table::EventTemplate), name(*this, schema::column::EventTemplate_name) {}
    fabrication::StringValue name;
};

// Looks for the key and not for the template's name, so a renamed built-in template is still
// found.
bool hasBuiltin(odbc::Command* command, const com::String& key)
{
    BuiltinRows rows;
    rows.name.whereEquals(key);
    return rows.countOn(command) > 0;
}

bool nameTaken(odbc::Command* command, const com::String& name)
{
    NamedTemplates rows;
    rows.name.whereEquals(name);
    return rows.countOn(command) > 0;
}

}  // namespace eventtemplates

// ---- The cached template ----------------------------------------------------------------------

EventTemplateCache::MarkRecord::MarkRecord()
    : Record(schema::table::EventTemplate), mark(*this, schema::column::EventTemplate_mark)
{}

EventTemplateCache::EventTemplateCache() : _markRecord(std::make_unique<MarkRecord>()) {}

// Returned autoreleased: it lasts beyond the current scope only if something retains it.
EventTemplateCache* EventTemplateCache::create()
{
    auto* made = new EventTemplateCache();
    made->autorelease();
    return made;
}

// The references go before the base call, which must be the last step.
void EventTemplateCache::dealloc()
{
    moduleType.clear();
    modules.clear();
    proposedEndType.clear();
    proposedStartType.clear();
    type.clear();
    _markRecord.reset();
    Object::dealloc();
}

// The switch and the key are reached through builtin, the EventTemplateBuiltin row that refers to
// the template. The sort term joins bySequence with sequence. builtin, bySequence and sequence
// therefore have to be constructed before the members that take them.
EventTemplateCache::TemplateQuery::TemplateQuery()
    : Query(schema::table::EventTemplate), builtin(*this, schema::column::EventTemplateBuiltin_eventTemplate),
      builtinIsEnabled(builtin, schema::column::EventTemplateBuiltin_isEnabled),
      builtinName(builtin, schema::column::EventTemplateBuiltin_name), mark(*this, schema::column::EventTemplate_mark),
      moduleType(*this, schema::column::EventTemplate_moduleType),
      modules(*this, schema::column::EventTemplate_modules), name(*this, schema::column::EventTemplate_name),
      proposedEndCount(*this, schema::column::EventTemplate_proposedEndCount),
      proposedEndDate(*this, schema::column::EventTemplate_proposedEndDate),
      proposedEndType(*this, schema::column::EventTemplate_proposedEndType),
      proposedStartCount(*this, schema::column::EventTemplate_proposedStartCount),
      proposedStartDate(*this, schema::column::EventTemplate_proposedStartDate),
      proposedStartType(*this, schema::column::EventTemplate_proposedStartType),
      sequence(*this, schema::column::EventTemplate_sequence), subject(*this, schema::column::EventTemplate_subject),
      type(*this, schema::column::EventTemplate_type),
      bySequence(*this, com::String("{EventTemplate.sequence}"), com::Atom::intern("sequence")),
      bySequenceTerm(bySequence, sequence)
{}

EventTemplateCache::TemplateQuery::~TemplateQuery() = default;

// Copies the row the query stands on, so a fetch() must have succeeded before the call.
EventTemplateCache* EventTemplateCache::fromRow(TemplateQuery& query)
{
    EventTemplateCache* made = create();
    const bool builtin = !query.builtin.isNull();
    made->key = builtin ? query.builtinName.storage().toString() : com::String();
    // A template without a built-in row has no switch and counts as enabled. A built-in one is
    // enabled only when its switch is neither null nor 0.
    made->enabled =
        !builtin || (!query.builtinIsEnabled.storage().isNull() && query.builtinIsEnabled.storage().value() != 0);
    made->mark().set(query.mark);
    made->moduleType = query.moduleType.item();
    made->modules = query.modules.item();
    made->name = query.name.storage().toString();
    // The flag keeps an absent count apart from a real zero: a null column gives true and 0, a
    // stored 0 gives false and 0. The start count below works the same way.
    made->proposedEndCountIsNull = query.proposedEndCount.storage().isNull();
    made->proposedEndCount = made->proposedEndCountIsNull ? 0 : query.proposedEndCount.storage().value();
    // A missing date becomes a default-constructed clock.
    made->proposedEndDate = query.proposedEndDate.isNull() ? com::Clock() : query.proposedEndDate.date().clock();
    made->proposedEndType = query.proposedEndType.item();
    made->proposedStartCountIsNull = query.proposedStartCount.storage().isNull();
    made->proposedStartCount = made->proposedStartCountIsNull ? 0 : query.proposedStartCount.storage().value();
    made->proposedStartDate = query.proposedStartDate.isNull() ? com::Clock() : query.proposedStartDate.date().clock();
    made->proposedStartType = query.proposedStartType.item();
    made->subject = query.subject.storage().toString();
    made->type = query.type.item();
    return made;
}

// Builds the set from the table alone, without a database. The schema must be defined by then,
// because the handles are followed here.
EventTemplateCache::Set* EventTemplateCache::makeDefaults()
{
    auto* set = new Set();
    set->autorelease();
    for (const eventtemplates::Builtin& each : eventtemplates::builtins) {
        EventTemplateCache* made = create();
        made->key = com::String(each.key);
        made->enabled = each.enabled;
        made->type = *each.type;
        // "training" gets the name "Training" from the table, while "contact" has none there and
        // takes the localized title of its event type. The subject starts out the same as the
        // name.
        made->name = each.name != nullptr ? com::String(each.name) : framework::localize((*each.type)->title());
        made->subject = made->name;
        made->modules = eventtemplates::itemOf(each.modules);
        made->moduleType = eventtemplates::itemOf(each.moduleType);
        set->insert(made);
    }
    return set;
}

// Reads the templates ordered by their sequence. Only when the table has no row at all do the
// defaults stand in, and they are not saved; a single template of any kind keeps them out.
EventTemplateCache::Set* EventTemplateCache::load()
{
    auto* set = new Set();
    set->autorelease();
    TemplateQuery query;
    query.selectSorted(&query.bySequence);
    while (query.fetch())
        set->insert(fromRow(query));
    EventTemplateCache* first = nullptr;
    if (!set->first(first))
        return makeDefaults();
    return set;
}

// ---- The global set ---------------------------------------------------------------------------

com::Retained<EventTemplateCache::Set> EventTemplateCache::all()
{
    // The lock is taken twice, with the reading in between, so two threads may both read the
    // database. The first to finish stores its set, and the other then returns the stored one in
    // place of its own.
    eventtemplates::Global& shared = eventtemplates::global();
    std::uint64_t generation = 0;
    {
        com::Critical::Enter enter(shared.lock);
        if (shared.set)
            return shared.set;
        generation = shared.generation;
    }
    // Read without the lock: a reset on the GUI thread never waits for the database.
    com::Retained<Set> built;
    {
        // Frees what the loading autoreleased, while the reference in built keeps the set itself
        // alive.
        com::AutoreleaseScope scope;
        built = load();
    }
    com::Critical::Enter enter(shared.lock);
    if (shared.set)
        return shared.set;
    // If the generation was 4 at the start and a reset() made it 5 during the reading, the set may
    // be out of date. It then goes to this caller only, and the next call reads again.
    if (shared.generation == generation)
        shared.set = built;
    return built;
}

// A reader that already holds the old set can finish with it, since its own reference keeps the
// set alive.
void EventTemplateCache::reset()
{
    eventtemplates::Global& shared = eventtemplates::global();
    com::Retained<Set> dropped;
    {
        com::Critical::Enter enter(shared.lock);
        dropped = std::move(shared.set);
        // Counted even when there was no set to drop, because another thread may be reading one at
        // this moment and must not store it.
        ++shared.generation;
    }
    // The last reference (when nobody reads the set) goes here, outside the lock.
}

// _set has to be constructed before _cursor, which walks it. Its reference keeps the walk valid
// when a reset() comes in between.
EventTemplateCache::Iterate::Iterate() : _set(all()), _cursor(_set.get()) {}

// Passes over the disabled templates, and leaves out null at the end.
bool EventTemplateCache::Iterate::next(EventTemplateCache*& out)
{
    while (_cursor.next(out))
        if (out->enabled)
            return true;
    out = nullptr;
    return false;
}

// Searches the disabled templates too, unlike Iterate. When no template has the key, the key
// itself is returned, so a caller still gets "training" as a subject.
com::String EventTemplateCache::builtinSubject(const com::String& key)
{
    com::Retained<Set> set = all();
    Set::Iterate each(set.get());
    EventTemplateCache* cached = nullptr;
    while (each.next(cached))
        if (cached->key.equals(key))
            return cached->subject;
    return key;
}

namespace eventtemplates {

// The subject of a wrapper's key.
com::String subjectOf(const char* key) { return EventTemplateCache::builtinSubject(com::String(key)); }

}  // namespace eventtemplates

// The keys in these wrappers must match the built-in table letter for letter, as a misspelt one
// would be returned as the subject without an error.
com::String EventTemplateCache::assessmentSubject() { return eventtemplates::subjectOf("assessment"); }
com::String EventTemplateCache::cancelledSubject() { return eventtemplates::subjectOf("cancelled"); }
com::String EventTemplateCache::certificateSubject() { return eventtemplates::subjectOf("certificate"); }
com::String EventTemplateCache::completeSuccessfullySubject()
{
    return eventtemplates::subjectOf("completeSuccessfully");
}
com::String EventTemplateCache::refresherLetterSubject() { return eventtemplates::subjectOf("refresherLetter"); }
com::String EventTemplateCache::statementOfAttainmentSubject()
{
    return eventtemplates::subjectOf("statementOfAttainment");
}
com::String EventTemplateCache::statementOfParticipationSubject()
{
    return eventtemplates::subjectOf("statementOfParticipation");
}
com::String EventTemplateCache::trainingSubject() { return eventtemplates::subjectOf("training"); }
com::String EventTemplateCache::trainingPlanSubject() { return eventtemplates::subjectOf("trainingPlan"); }
com::String EventTemplateCache::trainingPlanRevisedSubject()
{
    return eventtemplates::subjectOf("trainingPlanRevised");
}

// ---- Installing the built-in templates --------------------------------------------------------

namespace eventtemplates {

// A database without built-in rows counts as enabled, so a first installation follows each
// default's own switch. After that one enabled row is enough; if all have been switched off,
// defaults added later arrive switched off as well.
bool builtinsEnabledOn(odbc::Command* command)
{
    BuiltinRows every;
    if (every.countOn(command) == 0)
        return true;
    BuiltinRows enabled;
    enabled.isEnabled.whereEquals(true);
    return enabled.countOn(command) > 0;
}

// The installation over the commands the caller hands out: one to read with and one to write
// each template on, asked for again for every default.
void install(const std::function<odbc::Command*()>& reading, const std::function<odbc::Command*()>& writing,
             com::Progress* progress)
{
    // Keeps the autoreleased defaults alive until the loop is done; the scope inside each round
    // does not reach them.
    com::AutoreleaseScope scope;
    EventTemplateCache::Set* defaults = EventTemplateCache::makeDefaults();
    if (progress != nullptr)
        progress->setItems(com::String("Event"), std::int32_t(sizeof builtins / sizeof builtins[0]));
    // Settled before the first row is written, so that all defaults of one run follow the same
    // answer.
    const bool enabled = builtinsEnabledOn(reading());
    EventTemplateAlter record;
    EventTemplateCache::Set::Iterate each(defaults);
    EventTemplateCache* builtin = nullptr;
    while (each.next(builtin)) {
        // Each default's commands go back to the pool before the next one takes its own.
        com::AutoreleaseScope round;
        odbc::Command* command = reading();
        if (progress != nullptr)
            progress->nextItemNamed(builtin->name);
        // Makes a repeated installation harmless: a default that is already there is left as it
        // stands, with its present name and switch.
        if (hasBuiltin(command, builtin->key))
            continue;
        com::String name;
        bool free = false;
        // Tries the plain name, then the numbers 1 to 9. With "Training" and "Training (1)" taken,
        // attempt 2 settles on "Training (2)". When all ten are taken the default is left out, and
        // the run goes on with the next.
        for (int attempt = 0; attempt <= 9 && !free; ++attempt) {
            const com::String candidate =
                attempt == 0 ? builtin->name : com::String::formatted("%s (%d)", builtin->name.cString(), attempt);
            free = !nameTaken(command, candidate);
            if (free)
                name = candidate;
        }
        if (!free)
            continue;
        // One record serves all rounds, so the values of the previous default must be cleared.
        record.reset();
        record.builtin.setPresent(true);
        record.builtin.name.set(builtin->key);
        // Both switches must be on: "certificate" is stored as 1 only where the built-in templates
        // are enabled, and "academicTranscript" as 0 in either case.
        record.builtin.isEnabled.storage().set(enabled && builtin->enabled ? 1 : 0);
        record.moduleType.setItem(builtin->moduleType.get());
        record.modules.setItem(builtin->modules.get());
        record.name.set(name);
        // The subject stays without the number that may have been added to the name.
        record.subject.set(builtin->subject);
        record.type.setItem(builtin->type.get());
        // Each default has a transaction of its own. If a later one fails, the earlier ones stay
        // committed, and the next run adds only those still missing.
        odbc::Transaction transaction(writing());
        record.save(transaction);
        transaction.commit();
    }
}

}  // namespace eventtemplates

bool EventTemplateCache::builtinsEnabled(framework::FrameworkApplication& application)
{
    return eventtemplates::builtinsEnabledOn(application.queryCommand());
}

// Reads on the application's query command and writes on its alter command. The shared set is not
// reset here, so the caller has to do it.
void EventTemplateCache::installBuiltins(framework::FrameworkApplication& application, com::Progress* progress)
{
    eventtemplates::install([&application] { return application.queryCommand(); },
                            [&application] { return application.alterCommand(); }, progress);
}

// Reads and writes on the caller's single command, one after the other, for callers that have no
// application to ask.
void EventTemplateCache::installBuiltins(odbc::Command* command, com::Progress* progress)
{
    const auto same = [command] { return command; };
    eventtemplates::install(same, same, progress);
}

// Does nothing once the database has a built-in row, so it can be called repeatedly.
void EventTemplateCache::installOnNewDatabase(framework::FrameworkApplication& application)
{
    {
        // Closes the check before installBuiltins() asks for commands of its own.
        com::AutoreleaseScope scope;
        eventtemplates::BuiltinRows every;
        if (every.countOn(application.queryCommand()) > 0)
            return;
    }
    installBuiltins(application, nullptr);
    // A set read before the installation would lack the new rows, or be the unsaved defaults.
    reset();
}
