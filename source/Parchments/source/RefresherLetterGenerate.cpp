/*
 * Finds the refresher letters due from students' completed modules and writes them as events. The
 * scan reads completions sorted by student, gathers one student's in a shared table with an entry
 * for each module of the model, runs the passes over it, saves, and resets the entries for the
 * next student. The passes hand results on through the entries' dates and joinedTo pointers, so
 * their order matters: completions settle first, then dates, then drops, pulls and joins. The map
 * has to be built before completions are recorded, and an entry left cleared gets no letter of its
 * own.
 */
#include "Parchments/RefresherLetterGenerate.h"

#include "Application/Application.h"
#include "Application/DueType.h"
#include "Events/FailureContext.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/References.h"
#include "recordclasses/raw/RawEvent.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace refreshergenerate {

namespace c = schema::column;
namespace t = schema::table;

using fabrication::Comparison;
constexpr Comparison After = 1;

bool earlier(const com::Clock& a, const com::Clock& b) { return a.value() < b.value(); }
bool withinWindow(const com::Clock& date, const com::Clock& from, const com::Clock& until)
{
    // Both ends belong to the window: from day 10 until day 20, days 10 and 20 pass and day 21
    // does not.
    return !earlier(date, from) && !earlier(until, date);
}

com::Clock movedBy(const com::Clock& from, bool forward, std::int32_t count, const framework::ModelOfChoiceItem* unit)
{
    com::Calendar calendar;
    calendar.setClock(from);
    return dueDateFrom(calendar, forward, count, unit);
}

std::int32_t referIdentity(const fabrication::ReferValue& value) { return value.isNull() ? 0 : value.identity(); }

// The successful completions of the refreshers' modules, student by student.
class Completions : public fabrication::Query {
public:
    Completions()
        : Query(t::ModuleEnrolment), module(*this, c::ModuleEnrolment_module),
          enrolment(*this, c::ModuleEnrolment_enrolment), student(enrolment, c::Enrolment_student),
          mark(*this, c::ModuleEnrolment_mark), actualEndDate(*this, c::ModuleEnrolment_actualEndDate),
          byStudent(*this), byStudentTerm(byStudent, student)
    {}

    // Members are initialised in the order declared here. student is reached through enrolment and
    // byStudentTerm is attached to byStudent, so each has to stay below the member it is built on.
    fabrication::ReferValue module;
    fabrication::ReferValue enrolment;
    fabrication::ReferValue student;
    MarkRefer mark;
    fabrication::DateValue actualEndDate;
    fabrication::Sort byStudent;
    fabrication::SortBy byStudentTerm;
};

// The suggestions of refresher letters on an enrolment, directly or through a secondary letter.
class Existing : public fabrication::Query {
public:
    Existing()
        : Query(t::RefresherLetterSuggestion), letter(*this, c::RefresherLetterSuggestion_letter),
          event(letter, c::RefresherLetter_event), type(event, c::Event_type), enrolment(event, c::Event_enrolment),
          secondary(letter, c::RefresherLetter_primary), secondaryEvent(secondary, c::RefresherLetter_event),
          secondaryEnrolment(secondaryEvent, c::Event_enrolment), module(*this, c::RefresherLetterSuggestion_module)
    {}

    fabrication::ReferValue letter;
    fabrication::ReferValue event;
    fabrication::ChoiceValue type;
    fabrication::ReferValue enrolment;
    // Follows the reference backwards, from a primary letter to the letters naming it as their
    // primary. Suggestions are saved on the primary letter only, so an enrolment that got just a
    // secondary event is found this way.
    fabrication::ReverseValue secondary;
    fabrication::ReferValue secondaryEvent;
    fabrication::ReferValue secondaryEnrolment;
    fabrication::ReferValue module;
};

}  // namespace refreshergenerate

using namespace refreshergenerate;

// ---- The working data ---------------------------------------------------------------------------

void RefresherLetterData::clear()
{
    // Leaves ownCompletion, saved and isPrimary alone. An entry whose older completion is replaced
    // in propagateCompletion thus still remembers that the student had one of its own, which
    // planLetter asks for optional includes.
    completion.clear();
    expiry.clear();
    earlyBound.clear();
    enrolment = 0;
    joinedTo = nullptr;
    moduleEnrolment = 0;
    suggested.clear();
}

void RefresherLetterData::reset()
{
    // Between students the flags go back too: a saved left true would give the next student an
    // empty plan.
    clear();
    ownCompletion = false;
    saved = false;
    isPrimary = true;
}

// ---- The core -----------------------------------------------------------------------------------

void RefresherLetterGenerateCore::buildMap()
{
    releaseMap();
    std::vector<RefresherLetterModule*> modules;
    RefresherLetterGenerateModel::Modules walk(_model);
    while (RefresherLetterModule* module = walk.next())
        modules.push_back(module);
    // Sized once: the data point at each other by address while a student is processed.
    _data.reserve(modules.size());
    for (RefresherLetterModule* module : modules) {
        _index[module] = _data.size();
        _data.emplace_back(*this, *module);
    }
}

void RefresherLetterGenerateCore::resetAll()
{
    for (RefresherLetterData& data : _data)
        data.reset();
}

void RefresherLetterGenerateCore::releaseMap()
{
    _index.clear();
    _data.clear();
}

RefresherLetterData& RefresherLetterGenerateCore::dataOf(const RefresherLetterModule* module) const
{
    const auto found = _index.find(module);
    if (found == _index.end())
        throw e::Assertion("_core._map->find(include, next)", __FILE__, __LINE__);
    return const_cast<RefresherLetterData&>(_data[found->second]);
}

void RefresherLetterGenerateCore::recordCompletion(std::int32_t module, std::int32_t enrolment,
                                                   std::int32_t moduleEnrolment, const com::Clock& date)
{
    RefresherLetterModule* refresher = nullptr;
    if (!_model.find(module, refresher))
        throw e::Assertion("_model.find(module, moduleIdentity)", __FILE__, __LINE__);
    // A completion of a superseded refresher counts for its successor: if A is superseded by B,
    // completing A fills B's entry, not A's.
    const RefresherLetterModule* counted = refresher->supersededBy() != nullptr ? refresher->supersededBy() : refresher;
    if (_index.find(counted) == _index.end())
        throw e::Assertion("_map->find(data, module->supersededBy()?module->supersededBy():module)", __FILE__,
                           __LINE__);
    RefresherLetterData& data = dataOf(counted);
    // The latest completion wins, whatever order the rows come in. With day 200 held, a row of day
    // 150 or of day 200 again changes nothing; one of day 250 replaces the date and both
    // enrolments together.
    if (data.hasCompletion() && !earlier(data.completion, date))
        return;
    data.completion = date;
    data.ownCompletion = true;
    data.enrolment = enrolment;
    data.moduleEnrolment = moduleEnrolment;
}

RefresherLetterData* RefresherLetterGenerateCore::Modules::next()
{
    if (_at >= _core._data.size())
        return nullptr;
    return const_cast<RefresherLetterData*>(&_core._data[_at++]);
}

bool RefresherLetterGenerateCore::Includes::next(RefresherLetterData*& include, bool& optional)
{
    RefresherLetterModule* module = nullptr;
    if (!_walk.next(module, optional))
        return false;
    include = &_core.dataOf(module);
    return true;
}

RefresherLetterData* RefresherLetterGenerateCore::Includes::next()
{
    RefresherLetterData* include = nullptr;
    bool optional = false;
    return next(include, optional) ? include : nullptr;
}

// ---- The passes ---------------------------------------------------------------------------------

void RefresherLetterGenerateLogic::processStudent()
{
    // Each pass over every data before the next begins, always in the model's order.
    const auto pass = [this](void (RefresherLetterGenerateLogic::*step)(RefresherLetterData&)) {
        Modules walk(*this);
        while (RefresherLetterData* data = walk.next())
            (this->*step)(*data);
    };
    pass(&RefresherLetterGenerateLogic::propagateCompletion);
    pass(&RefresherLetterGenerateLogic::computeDates);
    pass(&RefresherLetterGenerateLogic::dropExpiryOutsideWindow);
    // Comes after the window test, so the database is asked only about entries still in question,
    // and before the pulls, so that a refresher which already has its letter no longer draws
    // others to its expiry.
    pass(&RefresherLetterGenerateLogic::dropExisting);
    pass(&RefresherLetterGenerateLogic::pullTogether);
    pass(&RefresherLetterGenerateLogic::dropSuggestedOutsideWindow);
    pass(&RefresherLetterGenerateLogic::combine);
    pass(&RefresherLetterGenerateLogic::markNotPrimary);
    // Saving waits for all passes, since a plan needs the final joins and primary marks of the
    // other entries too.
    Modules walk(*this);
    while (RefresherLetterData* data = walk.next())
        if (data->enrolment != 0 && data->hasSuggested())
            saveLetter(*data);
}

void RefresherLetterGenerateLogic::propagateCompletion(RefresherLetterData& data)
{
    if (!data.hasCompletion())
        return;
    Includes walk(*this, data, true);
    while (RefresherLetterData* include = walk.next()) {
        // A later completion of the including module counts for what it includes: day 200 replaces
        // an include's day 150 or a missing completion, while day 200 or 250 stays. Stopping at
        // equal dates also ends the recursion where includes lead back to a module already filled.
        if (include->hasCompletion() && !earlier(include->completion, data.completion))
            continue;
        // Clearing drops the module enrolment of the older completion, so no event will refer to
        // it. The enrolment then follows the completion that now counts.
        include->clear();
        include->completion = data.completion;
        include->enrolment = data.enrolment;
        propagateCompletion(*include);
    }
}

void RefresherLetterGenerateLogic::computeDates(RefresherLetterData& data)
{
    if (!data.hasCompletion())
        return;
    // Completed on day 100, with a refresh after 365 days and 30 days allowed early, a module
    // expires on day 465 and may be suggested no earlier than day 435. Until something pulls it,
    // the suggested date is the expiry.
    data.expiry = movedBy(data.completion, true, data.module->refreshCount, data.module->refreshType);
    data.suggested = data.expiry;
    data.earlyBound = movedBy(data.expiry, false, _settings.earlyCount, _settings.earlyType);
}

void RefresherLetterGenerateLogic::dropExpiryOutsideWindow(RefresherLetterData& data)
{
    if (data.hasExpiry() && !withinWindow(data.expiry, _settings.missedFrom, _settings.earlyUntil))
        data.clear();
}

void RefresherLetterGenerateLogic::dropExisting(RefresherLetterData& data)
{
    if (!data.hasExpiry() || data.enrolment == 0)
        return;
    const std::int32_t count =
        events::withContext("Could not check for existing Refresher Letter event", [&] { return countExisting(data); });
    if (count > 0)
        data.clear();
}

void RefresherLetterGenerateLogic::pullTogether(RefresherLetterData& data)
{
    if (!data.hasSuggested())
        return;
    Includes walk(*this, data, false);
    while (RefresherLetterData* include = walk.next()) {
        if (!include->hasSuggested())
            continue;
        // Compares with the other's expiry, not its suggested date, so a module moves only to a
        // day on which the other really expires. With expiry 465 and bound 435, an include
        // expiring on day 450 moves data to 450; one expiring on day 435 exactly does not, as both
        // comparisons are strict.
        if (earlier(data.earlyBound, include->expiry) && earlier(include->expiry, data.suggested))
            data.suggested = include->expiry;
        // The same test the other way round, since either of the two may expire first.
        if (earlier(include->earlyBound, data.expiry) && earlier(data.expiry, include->suggested))
            include->suggested = data.expiry;
    }
}

void RefresherLetterGenerateLogic::dropSuggestedOutsideWindow(RefresherLetterData& data)
{
    // Tests the date after the pulls, against a limit of its own. Say aheadUntil is day 455 and
    // earlyUntil day 485: an expiry of 465 passes the first window, stays here if it was pulled to
    // 450, and is dropped if it was not.
    if (data.hasSuggested() && !withinWindow(data.suggested, _settings.missedFrom, _settings.aheadUntil))
        data.clear();
}

void RefresherLetterGenerateLogic::combine(RefresherLetterData& data)
{
    if (!data.hasSuggested())
        return;
    // An entry already joined passes on its own primary, so that a chain ends at one letter and
    // not at a link in its middle.
    RefresherLetterData* primary = data.joinedTo != nullptr ? data.joinedTo : &data;
    Includes walk(*this, data, false);
    while (RefresherLetterData* include = walk.next())
        if (include->hasSuggested() && include->suggested.equals(data.suggested))
            join(*include, primary, nullptr);
}

void RefresherLetterGenerateLogic::join(RefresherLetterData& data, RefresherLetterData* primary,
                                        RefresherLetterData* expected)
{
    // expected names the link that may be replaced: none for a free entry, or the entry just moved
    // for those hanging on it. Let A include B and B include C, all with one date. If B is
    // combined first, C hangs on B and moves along when A takes B. If A is first, C is still free
    // and is passed over here, then joins A when B is combined.
    if (data.joinedTo != expected)
        return;
    data.joinedTo = primary;
    Includes walk(*this, data, false);
    while (RefresherLetterData* include = walk.next())
        if (include->hasSuggested() && include->suggested.equals(data.suggested))
            join(*include, primary, &data);
}

void RefresherLetterGenerateLogic::markNotPrimary(RefresherLetterData& data)
{
    if (data.hasSuggested())
        markNotPrimaryBelow(data, data);
}

void RefresherLetterGenerateLogic::markNotPrimaryBelow(RefresherLetterData& data, RefresherLetterData& primary)
{
    // Descends only through includes joined to this same primary, so one that belongs to another
    // letter is not marked from here.
    Includes walk(*this, data, true);
    while (RefresherLetterData* include = walk.next())
        if (include->joinedTo == &primary) {
            include->isPrimary = false;
            markNotPrimaryBelow(*include, primary);
        }
}

// ---- The run over the database ------------------------------------------------------------------

void RefresherLetterGenerateEvent::scanModuleEnrolments(odbc::Command* reading, std::int32_t student,
                                                        com::Progress* progress)
{
    events::withContext("Could not load Enrolments", [&] {
        // The checks for earlier letters run while the completions are still being read: on a
        // command of their own.
        _counting = Application::singleton()->queryCommand();
        Completions rows;
        rows.addBooleanEquals(rows.mark.isSuccess, true);
        rows.addDateCompare(rows.actualEndDate, After, _model.earliestCompletion);
        rows.Where::open(false);
        RefresherLetterGenerateModel::Modules modules(_model);
        while (RefresherLetterModule* module = modules.next())
            rows.addReferEquals(rows.module, module->module);
        rows.Where::close();
        if (student != 0)
            rows.addReferEquals(rows.student, student);
        const std::int32_t count = rows.countOn(reading);
        if (count == 0)
            return;
        if (progress != nullptr)
            progress->setItemTotal(count);
        buildMap();
        // The loop takes a change of student as the end of a group; unsorted rows would have a
        // student processed in pieces.
        rows.selectUsing(reading, &rows.byStudent, nullptr, 0, 0);
        fabrication::QueryClosing closing(rows);
        std::int32_t previous = 0;
        while (rows.fetch()) {
            if (progress != nullptr)
                progress->nextItem();
            const std::int32_t current = referIdentity(rows.student);
            if (current != previous) {
                // The finished student is processed before the reset empties the entries. Rows of
                // students 7, 7 and 9 give one call here, on reaching 9, and one after the loop
                // for 9 itself.
                if (previous != 0)
                    processStudent();
                resetAll();
                previous = current;
            }
            recordCompletion(referIdentity(rows.module), referIdentity(rows.enrolment), rows.identity(),
                             rows.actualEndDate.storage().clock());
        }
        // Rows without a student are read but never processed.
        if (previous != 0)
            processStudent();
    });
    _counting = nullptr;
}

std::int32_t RefresherLetterGenerateEvent::countExisting(const RefresherLetterData& data)
{
    Existing existing;
    existing.addChoiceEquals(existing.type, CHOICE(EventType, refresherLetter));
    // Each open and close brackets alternatives, and both brackets must match: the enrolment
    // directly or through a secondary, and any one of the modules listed. No date is compared, so
    // a single earlier letter holds back every further one for this refresher on the enrolment.
    existing.Where::open(false);
    existing.addReferEquals(existing.enrolment, data.enrolment);
    existing.addReferEquals(existing.secondaryEnrolment, data.enrolment);
    existing.Where::close();
    // The refresher, or one it supersedes, in the model's order.
    existing.Where::open(false);
    RefresherLetterGenerateModel::Modules modules(_model);
    while (RefresherLetterModule* module = modules.next())
        if (module == data.module || module->supersededBy() == data.module)
            existing.addReferEquals(existing.module, module->refresher);
    existing.Where::close();
    return existing.countOn(_counting != nullptr ? _counting : Application::singleton()->queryCommand());
}

namespace refreshergenerate {

void startEvent(RawEvent& event, const RefresherLetterData& data, std::int32_t user, const com::String& subject)
{
    // With user 0 both references stay unset.
    if (user != 0) {
        event.createdBy.setIdentity(user);
        event.modifiedBy.setIdentity(user);
    }
    com::Calendar today;
    today.setToday();
    event.date.storage().setSystemTime(today);
    event.enrolment.setIdentity(data.enrolment);
    event.subject.set(subject);
    event.type.setItem(CHOICE(EventType, refresherLetter));
    event.refresherLetter.setPresent(true);
}

void addModuleEvent(RawEvent& event, std::int32_t moduleEnrolment)
{
    RawEvent::Module* item = nullptr;
    event.module.addNew(item);
    item->moduleEnrolment.setIdentity(moduleEnrolment);
    item->type.setItem(CHOICE(ModuleEventType, referenced));
}

std::int32_t ownModuleEnrolment(const RefresherLetterData& data)
{
    // A completion taken over from an including module has no enrolment in this module to refer
    // to. The result is then 0, and callers add no module item.
    return data.ownCompletion ? data.moduleEnrolment : 0;
}

}  // namespace refreshergenerate

RefresherLetterPlan RefresherLetterGenerateLogic::planLetter(const RefresherLetterData& data) const
{
    RefresherLetterPlan plan;
    // A joined entry is covered by its primary's letter and a saved one has its event already;
    // both return the empty plan at which saveLetter stops.
    if (data.saved || data.joinedTo != nullptr)
        return plan;
    const auto suggest = [&](const RefresherLetterData& row) {
        // An include without a suggested date is still listed, under the dates of the letter's own
        // module.
        const RefresherLetterData& dated = row.hasSuggested() ? row : data;
        plan.suggestions.push_back({&row, dated.expiry, dated.suggested, row.isPrimary});
    };
    suggest(data);
    if (const std::int32_t own = ownModuleEnrolment(data); own != 0)
        plan.moduleEnrolments.push_back(own);
    Includes walk(*this, data, false);
    RefresherLetterData* include = nullptr;
    bool optional = false;
    while (walk.next(include, optional)) {
        // An optional include is listed only if the student completed it; a completion passed down
        // to it is not enough.
        if (optional && !include->ownCompletion)
            continue;
        suggest(*include);
        // Not joined to this letter: the include is listed, but adds neither a module enrolment
        // nor a secondary event.
        if (include->joinedTo != &data)
            continue;
        // For a letter on enrolment 5, an include completed on enrolment 5 adds its module
        // enrolment to the letter itself, while one from enrolment 8 gets a secondary event there.
        if (include->enrolment == data.enrolment) {
            if (const std::int32_t own = ownModuleEnrolment(*include); own != 0)
                plan.moduleEnrolments.push_back(own);
        } else if (!include->saved && include->enrolment != 0) {
            plan.secondaries.push_back(include);
        }
    }
    return plan;
}

void RefresherLetterGenerateEvent::saveLetter(RefresherLetterData& data)
{
    const RefresherLetterPlan plan = planLetter(data);
    if (plan.writesNothing())
        return;
    events::withContext("Could not save Refresher Letter event", [&] {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(Application::singleton()->alterCommand());
        RawEvent letter;
        startEvent(letter, data, _user, _subject);
        for (std::int32_t moduleEnrolment : plan.moduleEnrolments)
            addModuleEvent(letter, moduleEnrolment);
        for (const RefresherLetterPlan::Suggestion& suggestion : plan.suggestions) {
            RawEvent::RefresherLetter::Suggestion* row = nullptr;
            letter.refresherLetter.suggestion.addNew(row);
            // The same identity countExisting searches by, so a later run finds this letter.
            row->module.setIdentity(suggestion.data->module->refresher);
            row->moduleExpiry.storage().setClock(suggestion.moduleExpiry);
            row->suggestedExpiry.storage().setClock(suggestion.suggestedExpiry);
            row->isPrimary.storage().setBoolean(suggestion.isPrimary);
        }
        // Has to be saved before the secondaries, which refer to it by its identity.
        letter.save(transaction);
        // A refresher counted through a completion on another enrolment of the student gets its
        // own event there, tied to the primary letter.
        for (const RefresherLetterData* secondary : plan.secondaries) {
            RawEvent event;
            startEvent(event, *secondary, _user, _subject);
            event.refresherLetter.primary.setIdentity(letter.refresherLetter.identity());
            if (const std::int32_t own = ownModuleEnrolment(*secondary); own != 0)
                addModuleEvent(event, own);
            event.save(transaction);
        }
        transaction.commit();
    });
    // Reached only after the commit; a failure leaves by exception and skips both the flags and
    // the count.
    data.saved = true;
    for (RefresherLetterData* secondary : plan.secondaries)
        secondary->saved = true;
    // A letter with two secondaries adds 3.
    _eventsWritten += 1 + static_cast<std::int32_t>(plan.secondaries.size());
}
