/*
 * Keeps the intervals that govern refresher letters and builds an in-memory graph of refreshers,
 * with what supersedes each and what each includes. Loading runs in a fixed order: all refreshers
 * first, then the superseding links, then the direct includes, and last an expansion that lists on
 * each refresher everything it reaches. The same graph can be built by hand with add() and
 * addInclude(), closed by finish(). One set and two maps share the refresher objects, and
 * addInclude() keeps the graph free of cycles, which the recursive functions rely on to end.
 * Modules and Includes walk the result.
 */
#include "Parchments/RefresherLetterModel.h"

#include <algorithm>

#include "Application/Application.h"
#include "Application/DueType.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "formats/Json.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"

namespace refresherlettermodel {

namespace c = schema::column;
namespace t = schema::table;

using Unit = const framework::ModelOfChoiceItem*;

// The unit of that name, exactly as the schema spells it; the unit as it was otherwise.
void readInterval(const json::JsonObject& stored, const char* countKey, const char* typeKey, std::int32_t& count,
                  Unit& type)
{
    // Only a number member counts: a count stored as text leaves the one there was.
    if (std::int32_t number = 0; stored.findNumber(number, countKey))
        count = number;
    // Count and unit are taken separately. With 3 months in place, a stored count of 6 beside a
    // unit name that is not found gives 6 months.
    if (com::String name; stored.findString(name, typeKey)) {
        framework::ModelOfChoiceItem* found = nullptr;
        if (dueTypeFind(found, name))
            type = found;
    }
}

// A missing unit, or one without a name, is written as empty text, so a null unit does not stop
// the settings from being saved.
com::String unitName(Unit unit)
{
    return unit != nullptr && unit->name() != nullptr ? com::String(unit->name()->text()) : com::String("");
}

// dueDateFrom() starts from a calendar but its result is kept as a clock, so a date counted from
// an earlier result has to pass through here.
com::Calendar calendarOf(const com::Clock& clock)
{
    com::Calendar calendar;
    calendar.setClock(clock);
    return calendar;
}

// Zero stands for no reference throughout the model; resolveSuperseded() skips refreshers that
// carry it.
std::int32_t identityOrZero(const fabrication::ReferValue& value) { return value.isNull() ? 0 : value.identity(); }

// Every refresher with its module's code and name, archived rows too, by the module's name and then
// the refresher: the passes of a run visit the refreshers in this order, which must not depend on
// the server.
class RefresherRows : public fabrication::Query {
public:
    RefresherRows()
        : Query(t::ModuleRefresher), module(*this, c::ModuleRefresher_module),
          refreshCount(*this, c::ModuleRefresher_refreshCount), refreshType(*this, c::ModuleRefresher_refreshType),
          supersededBy(*this, c::ModuleRefresher_supersededBy), byName(*this, fabrication::Sort::Identity),
          byNameTerm(byName, module.name)
    {}

    ModuleRefer module;
    fabrication::NumberValue refreshCount;
    fabrication::ChoiceValue refreshType;
    fabrication::ReferValue supersededBy;
    // Must stay declared before byNameTerm, which is constructed from it: members are initialised
    // in the order of their declaration.
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
};

// The include rows in the order they were added: which of two paths to a refresher comes first
// decides its flag, and that must not depend on the server's row order.
class IncludeRows : public fabrication::Query {
public:
    IncludeRows()
        : Query(t::ModuleRefresherInclude), include(*this, c::ModuleRefresherInclude_include),
          isOptional(*this, c::ModuleRefresherInclude_isOptional),
          refresher(*this, c::ModuleRefresherInclude_refresher), byIdentity(*this, fabrication::Sort::Identity)
    {}

    fabrication::ReferValue include;
    fabrication::BooleanValue isOptional;
    fabrication::ReferValue refresher;
    fabrication::Sort byIdentity;
};

// Lets a walk over a model that was never started, and so has no set, simply find nothing instead
// of iterating over null.
adt::Set<RefresherLetterModule>* setOrEmpty(adt::Set<RefresherLetterModule>* set)
{
    if (set != nullptr)
        return set;
    auto* empty = new adt::Set<RefresherLetterModule>();
    empty->autorelease();
    return empty;
}

}  // namespace refresherlettermodel

using namespace refresherlettermodel;

// ---- The settings -------------------------------------------------------------------------------

RefresherLetterSettings::RefresherLetterSettings()
    : aheadType(CHOICE(DueType, months)), contextType(CHOICE(DueType, years)), earlyType(CHOICE(DueType, months)),
      missedType(CHOICE(DueType, months))
{}

// A key that is absent leaves its value alone, so settings stored with only some of the members
// keep the current values for the rest.
void RefresherLetterSettings::read(const json::JsonObject& stored)
{
    readInterval(stored, "aheadCount", "aheadType", aheadCount, aheadType);
    readInterval(stored, "contextCount", "contextType", contextCount, contextType);
    readInterval(stored, "earlyCount", "earlyType", earlyCount, earlyType);
    readInterval(stored, "missedCount", "missedType", missedCount, missedType);
}

// Writes all four intervals under the keys that read() looks for. A new interval has to be added
// in both places, or it would be lost between saving and loading.
json::JsonObject* RefresherLetterSettings::written() const
{
    json::JsonObject* object = json::JsonObject::create();
    object->addNumber("aheadCount", aheadCount);
    object->addString("aheadType", unitName(aheadType));
    object->addNumber("contextCount", contextCount);
    object->addString("contextType", unitName(contextType));
    object->addNumber("earlyCount", earlyCount);
    object->addString("earlyType", unitName(earlyType));
    object->addNumber("missedCount", missedCount);
    object->addString("missedType", unitName(missedType));
    return object;
}

// The flag passed to dueDateFrom() gives the direction, true for forward. With today 1 March, 2
// months ahead, 1 month early and 3 months missed, aheadUntil is 1 May, earlyUntil 1 June and
// missedFrom 1 December of the year before.
void RefresherLetterSettings::computeDates(const com::Calendar& today)
{
    aheadUntil = dueDateFrom(today, true, aheadCount, aheadType);
    // Counted from the end of the ahead period and not from today, so aheadUntil has to be set
    // first.
    earlyUntil = dueDateFrom(calendarOf(aheadUntil), true, earlyCount, earlyType);
    missedFrom = dueDateFrom(today, false, missedCount, missedType);
}

// The dates are worked out even when nothing is stored, from the values already in the object.
// They depend on today, so they are made afresh on each load.
void RefresherLetterSettings::load()
{
    json::JsonObject* stored = nullptr;
    if (Application::singleton()->settingLoad(stored, com::String(SettingName)))
        read(*stored);
    com::Calendar today;
    today.setToday();
    computeDates(today);
}

// Only counts and units are stored; the computed dates are not.
void RefresherLetterSettings::save() const
{
    Application::singleton()->settingSave(com::String(SettingName), written());
}

// ---- The refreshers -----------------------------------------------------------------------------

RefresherLetterInclude* RefresherLetterInclude::create(RefresherLetterModule* include, bool optional)
{
    auto* item = new RefresherLetterInclude(include, optional);
    item->autorelease();
    return item;
}

RefresherLetterModule::RefresherLetterModule() : refreshType(CHOICE(DueType, years)) {}

// Comes back autoreleased, so it lasts only if the model's collections or the caller hold on to
// it.
RefresherLetterModule* RefresherLetterModule::create()
{
    auto* module = new RefresherLetterModule();
    module->autorelease();
    return module;
}

// The items point at other refreshers, so they go first, and the base class comes last because it
// ends the object.
void RefresherLetterModule::dealloc()
{
    Items::removeAll();
    _supersededBy = nullptr;
    refreshType = nullptr;
    com::Object::dealloc();
}

// Compares addresses, not identities, which works because the model makes one object for each
// refresher. When nothing matches, item is left untouched.
bool RefresherLetterModule::findItem(RefresherLetterInclude*& item, const RefresherLetterModule* include) const
{
    for (RefresherLetterInclude* each = Items::first(); each != nullptr; each = each->next())
        if (each->include() == include) {
            item = each;
            return true;
        }
    return false;
}

// ---- The model ----------------------------------------------------------------------------------

void RefresherLetterGenerateModel::release()
{
    // The maps and the set hold the same objects: the items point at refreshers only the model
    // keeps, so the refreshers' items go first.
    if (_modules) {
        adt::Set<RefresherLetterModule>::Iterate walk(_modules.get());
        RefresherLetterModule* module = nullptr;
        // Only each refresher's own list is emptied; the set being walked stays as it is until the
        // walk is over.
        while (walk.next(module))
            module->Items::removeAll();
    }
    _byIdentity = nullptr;
    _byModule = nullptr;
    _modules = nullptr;
}

// Begins an empty graph and drops any earlier one, so a second load does not mix old refreshers
// with new.
void RefresherLetterGenerateModel::start()
{
    release();
    _byIdentity.adopt(new adt::Map<unsigned int, RefresherLetterModule>());
    _byModule.adopt(new adt::Map<unsigned int, RefresherLetterModule>());
    _modules.adopt(new adt::Set<RefresherLetterModule>());
}

// Makes a refresher from given values instead of a database row and enters it in both maps and the
// set. The first call starts the model if nothing has yet.
RefresherLetterModule* RefresherLetterGenerateModel::add(std::int32_t refresher, std::int32_t module,
                                                         const com::String& code, std::int32_t refreshCount,
                                                         const framework::ModelOfChoiceItem* refreshType,
                                                         std::int32_t supersededBy)
{
    if (!_modules)
        start();
    RefresherLetterModule* made = RefresherLetterModule::create();
    made->refresher = refresher;
    made->module = module;
    made->moduleCode = code;
    // No name is passed in, so the code serves as the name too, for instance in the message about
    // a cycle.
    made->moduleName = code;
    made->refreshCount = refreshCount;
    made->refreshType = refreshType;
    // Only the identity is noted here. The pointer is filled in by finish(), so the superseding
    // refresher may be added later than the one it replaces.
    made->_supersededByIdentity = supersededBy;
    _byIdentity->insert(static_cast<unsigned int>(refresher), made);
    _byModule->insert(static_cast<unsigned int>(module), made);
    _modules->insert(made);
    return made;
}

// Does for refreshers added by hand what load() does for stored ones. Call it after the last add()
// and addInclude(), and only on a started model, since it walks the set without testing for one.
void RefresherLetterGenerateModel::finish()
{
    resolveSuperseded();
    adt::Set<RefresherLetterModule>::Iterate walk(_modules.get());
    RefresherLetterModule* module = nullptr;
    while (walk.next(module))
        flattenIncludes(module);
}

// The links can be resolved only when all refreshers are in the maps, so the order of these steps
// is fixed.
void RefresherLetterGenerateModel::load(const RefresherLetterSettings& settings)
{
    start();
    loadRefreshers(settings);
    RefresherLetterModule* any = nullptr;
    // An empty set is reported with an exception of its own, before any links are looked for.
    if (!_modules->first(any))
        throw NoneDefined();
    resolveSuperseded();
    loadIncludes();
}

// Looks up by module identity, where findRefresher() goes by the refresher's own. A model not
// started finds nothing.
bool RefresherLetterGenerateModel::find(std::int32_t module, RefresherLetterModule*& found) const
{
    return _byModule && _byModule->find(found, static_cast<unsigned int>(module));
}

bool RefresherLetterGenerateModel::findRefresher(std::int32_t refresher, RefresherLetterModule*& found) const
{
    return _byIdentity && _byIdentity->find(found, static_cast<unsigned int>(refresher));
}

// Finds how far back completions matter: the longest refresh interval before today, and then the
// context period before that. With 90 days, 10 weeks and 3 years, the longest are 90 days and 36
// months; 90 is less than 36 * 30 = 1080, so it goes back 36 months. With all four zero only the
// context period is taken off.
com::Clock RefresherLetterGenerateModel::earliestFrom(const com::Calendar& today, std::int32_t days, std::int32_t weeks,
                                                      std::int32_t months, std::int32_t years,
                                                      const RefresherLetterSettings& settings)
{
    const std::int32_t longestDays = std::max(weeks * 7, days);
    const std::int32_t longestMonths = std::max(years * 12, months);
    // A month counts as 30 days only to decide which interval is longer; the one chosen is then
    // counted in its own unit. 400 days against 12 months compares 400 with 360, so it goes back
    // 400 days.
    const com::Clock back = longestDays >= longestMonths * 30
        ? dueDateFrom(today, false, longestDays, CHOICE(DueType, days))
        : dueDateFrom(today, false, longestMonths, CHOICE(DueType, months));
    return dueDateFrom(calendarOf(back), false, settings.contextCount, settings.contextType);
}

void RefresherLetterGenerateModel::loadRefreshers(const RefresherLetterSettings& settings)
{
    try {
        RefresherRows rows;
        // The largest refresh count met so far for each unit. They are kept apart because the
        // units are weighed against each other only in earliestFrom().
        std::int32_t days = 0, weeks = 0, months = 0, years = 0;
        rows.selectSorted(&rows.byName);
        fabrication::QueryClosing closing(rows);
        while (rows.fetch()) {
            RefresherLetterModule* module = RefresherLetterModule::create();
            module->refresher = rows.identity();
            module->module = identityOrZero(rows.module);
            module->moduleCode = rows.module.identifier.string();
            module->moduleName = rows.module.name.string();
            module->refreshCount = rows.refreshCount.isNull() ? 0 : rows.refreshCount.storage().value();
            // A row without a unit leaves null here, replacing the years that the constructor
            // sets.
            module->refreshType = rows.refreshType.isNull() ? nullptr : rows.refreshType.item();
            module->_supersededByIdentity = identityOrZero(rows.supersededBy);
            _byIdentity->insert(static_cast<unsigned int>(module->refresher), module);
            _byModule->insert(static_cast<unsigned int>(module->module), module);
            _modules->insert(module);

            // Points at the maximum for this refresher's unit. A missing unit, or one outside
            // these four, gives null and has no say in how far back to look.
            std::int32_t* largest = module->refreshType == CHOICE(DueType, days) ? &days
                : module->refreshType == CHOICE(DueType, weeks)                  ? &weeks
                : module->refreshType == CHOICE(DueType, months)                 ? &months
                : module->refreshType == CHOICE(DueType, years)                  ? &years
                                                                                 : nullptr;
            if (largest != nullptr)
                *largest = std::max(*largest, module->refreshCount);
        }
        com::Calendar today;
        today.setToday();
        // Needs the maxima over all rows, so it can only follow the loop.
        earliestCompletion = earliestFrom(today, days, weeks, months, years, settings);
    } catch (com::Exception& failure) {
        // The exception is caught by reference and rethrown as it is, so the text added here
        // travels on with the original failure.
        failure.beginContext();
        failure.add("Could not load Module Refreshers");
        throw;
    }
}

// A pass of its own, because the superseding refresher may come later in name order than the one
// that refers to it.
void RefresherLetterGenerateModel::resolveSuperseded()
{
    try {
        adt::Set<RefresherLetterModule>::Iterate walk(_modules.get());
        RefresherLetterModule* module = nullptr;
        while (walk.next(module)) {
            if (module->_supersededByIdentity == 0)
                continue;
            RefresherLetterModule* supersededBy = nullptr;
            // An identity that matches no loaded refresher counts as a broken assumption and stops
            // the load; the link is not quietly left out.
            if (!_byIdentity->find(supersededBy, static_cast<unsigned int>(module->_supersededByIdentity)))
                throw e::Assertion("_byIdentity->find(supersededBy, module->_supersededByIdentity)", __FILE__,
                                   __LINE__);
            module->_supersededBy = supersededBy;
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not load superseded Module Refreshers");
        throw;
    }
}

void RefresherLetterGenerateModel::loadIncludes()
{
    try {
        IncludeRows rows;
        rows.selectSorted(&rows.byIdentity);
        fabrication::QueryClosing closing(rows);
        while (rows.fetch()) {
            RefresherLetterModule* module = nullptr;
            if (!_byIdentity->find(module, static_cast<unsigned int>(identityOrZero(rows.refresher))))
                throw e::Assertion("_byIdentity->find(module, query_module.asIdentity())", __FILE__, __LINE__);
            RefresherLetterModule* include = nullptr;
            if (!_byIdentity->find(include, static_cast<unsigned int>(identityOrZero(rows.include))))
                throw e::Assertion("_byIdentity->find(include, query_include.asIdentity())", __FILE__, __LINE__);
            // A flag that is null counts as required: only a stored true makes the include
            // optional.
            addInclude(module, include, !rows.isOptional.isNull() && rows.isOptional.storage().value() != 0);
        }
        // Expansion waits until all rows are in. If A includes B and the row that B includes C
        // came later, expanding A at once would miss C.
        adt::Set<RefresherLetterModule>::Iterate walk(_modules.get());
        RefresherLetterModule* module = nullptr;
        while (walk.next(module))
            flattenIncludes(module);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not load Module Refresher Includes");
        throw;
    }
}

bool RefresherLetterGenerateModel::includesDirectly(const RefresherLetterModule* module,
                                                    const RefresherLetterModule* include)
{
    RefresherLetterInclude* item = nullptr;
    return module->findItem(item, include);
}

// Searches depth first along the includes. A refresher counts as reaching itself, and the
// recursion ends because addInclude() lets no cycle in.
bool RefresherLetterGenerateModel::includesTransitively(const RefresherLetterModule* from,
                                                        const RefresherLetterModule* target)
{
    if (from == target)
        return true;
    for (RefresherLetterInclude* item = from->RefresherLetterModule::Items::first(); item != nullptr;
         item = item->next())
        if (includesTransitively(item->include(), target))
            return true;
    return false;
}

// The one place where includes are added, for stored rows, for callers and for the expansion, so
// its two rules hold for the whole graph: no include appears twice on a refresher, and none leads
// back to it.
void RefresherLetterGenerateModel::addInclude(RefresherLetterModule* module, RefresherLetterModule* include,
                                              bool optional)
{
    // The first entry wins, flag included: if B is already listed as optional, adding it again as
    // required changes nothing.
    if (includesDirectly(module, include))
        return;
    // An include of the refresher itself is the shortest cycle: taken as one, it can never make
    // the expansion below recurse without end.
    if (includesTransitively(include, module)) {
        // For example, when A includes B and B includes C, adding A to C is refused, because the
        // search from A reaches C.
        e::Failure failure("Cyclic Module Refresher includes");
        failure.add(" - Module: %s %s", module->moduleCode.text(), module->moduleName.text());
        failure.add(" - Include: %s %s", include->moduleCode.text(), include->moduleName.text());
        throw failure;
    }
    module->Items::add(RefresherLetterInclude::create(include, optional));
}

// Afterwards the refresher lists directly everything it reaches. The list grows while it is
// walked, but the walk asks an item for its successor only on the next call, and an added item it
// then reaches brings nothing new, as its own includes were added along with it.
void RefresherLetterGenerateModel::flattenIncludes(RefresherLetterModule* module)
{
    Includes walk(module, false);
    RefresherLetterModule* include = nullptr;
    bool optional = false;
    while (walk.next(include, optional))
        expandIncludes(include, module, optional);
}

// Walks the includes of one refresher and adds them to another, level by level. The two are never
// the same object, since that would take a cycle, so the list walked here does not change.
void RefresherLetterGenerateModel::expandIncludes(RefresherLetterModule* from, RefresherLetterModule* module,
                                                  bool optional)
{
    Includes walk(from, false);
    RefresherLetterModule* include = nullptr;
    bool itemOptional = false;
    while (walk.next(include, itemOptional)) {
        // One optional step makes everything beyond it optional: if A includes B optionally and B
        // requires C, then C is optional for A.
        const bool flag = optional || itemOptional;
        addInclude(module, include, flag);
        // Goes deeper even when the include was already listed; repeats are dropped by
        // addInclude().
        expandIncludes(include, module, flag);
    }
}

// ---- The walks ----------------------------------------------------------------------------------

RefresherLetterGenerateModel::Modules::Modules(const RefresherLetterGenerateModel& model)
    : _set(setOrEmpty(model._modules.get())), _walk(_set.get())
{}

// Null marks the end of the walk.
RefresherLetterModule* RefresherLetterGenerateModel::Modules::next()
{
    RefresherLetterModule* module = nullptr;
    return _walk.next(module) ? module : nullptr;
}

// With requiredOnly the walk passes over optional includes. The expansion asks for all of them,
// because it has to hand the flag on.
RefresherLetterGenerateModel::Includes::Includes(const RefresherLetterModule* module, bool requiredOnly)
    : _module(module), _requiredOnly(requiredOnly)
{}

// Gives the next include with its flag. On false both arguments keep their old values, so they are
// only to be read after true.
bool RefresherLetterGenerateModel::Includes::next(RefresherLetterModule*& include, bool& optional)
{
    for (;;) {
        // _started tells a walk not yet begun from one that has ended, since _current is null in
        // both. Once the end is reached, further calls keep returning false and do not begin
        // again.
        _current = _started ? (_current != nullptr ? _current->next() : nullptr)
                            : _module->RefresherLetterModule::Items::first();
        _started = true;
        if (_current == nullptr)
            return false;
        // The item stays current, so the next turn of the loop moves on from it.
        if (_requiredOnly && _current->isOptional())
            continue;
        include = _current->include();
        optional = _current->isOptional();
        return true;
    }
}
