// The decisions of the e-learning import on the events that record its items: the searches (one
// query each, counting rows), the writes (one transaction each) and the rules of the dates.
#include "Import/ImportPellamEvent.h"

#include "Application/Application.h"
#include "Import/ImportPellamJob.h"
#include "Import/ImportPellamLog.h"
#include "Import/ImportWhole.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/EventAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"

namespace {

using Kind = ImportPellamEvent::Kind;
using Item = framework::ModelOfChoiceItem;

// The module rows of events, with their event's columns.
class ModuleEventRows : public fabrication::Query {
public:
    // Starts from the module rows and reaches the event's columns through `event`, so one query
    // can test both the event and its link to a module enrolment.
    ModuleEventRows()
        : Query(schema::table::ModuleEvent), event(*this, schema::column::ModuleEvent_event),
          date(event, schema::column::Event_date), enrolment(event, schema::column::Event_enrolment),
          subject(event, schema::column::Event_subject), trainer(event, schema::column::Event_trainer),
          eventType(event, schema::column::Event_type),
          moduleEnrolment(*this, schema::column::ModuleEvent_moduleEnrolment),
          type(*this, schema::column::ModuleEvent_type), byIdentity(*this, fabrication::Sort::Identity)
    {}
    // Must stay ahead of the values that are built on it: members are initialised in the order of
    // their declaration, not in that of the initialiser list.
    fabrication::ReferValue event;
    fabrication::DateValue date;
    fabrication::ReferValue enrolment;
    fabrication::StringValue subject;
    fabrication::ReferValue trainer;
    fabrication::ChoiceValue eventType;
    fabrication::ReferValue moduleEnrolment;
    // The type of the module row, not to be confused with eventType, the type of the event it
    // belongs to.
    fabrication::ChoiceValue type;
    fabrication::Sort byIdentity;
};

// Events alone, without their module rows. A search over these also finds an event that was
// recorded for another module.
class EventRows : public fabrication::Query {
public:
    EventRows()
        : Query(schema::table::Event), date(*this, schema::column::Event_date),
          enrolment(*this, schema::column::Event_enrolment), subject(*this, schema::column::Event_subject),
          trainer(*this, schema::column::Event_trainer), type(*this, schema::column::Event_type),
          byIdentity(*this, fabrication::Sort::Identity)
    {}
    fabrication::DateValue date;
    fabrication::ReferValue enrolment;
    fabrication::StringValue subject;
    fabrication::ReferValue trainer;
    fabrication::ChoiceValue type;
    fabrication::Sort byIdentity;
};

// The day, the enrolment and the trainer (or none) of every search.
template <class Rows>
void common(Rows& rows, const ImportPellamLog& log, std::int32_t enrolment)
{
    rows.addDateEquals(rows.date, log.date);
    rows.addReferEquals(rows.enrolment, enrolment);
    // No trainer is a condition of its own: if it were simply left out, an event of any trainer
    // would match.
    if (log.trainer != nullptr)
        rows.addReferEquals(rows.trainer, log.trainer->identity);
    else
        rows.addNull(rows.trainer);
}

// Assessment and extension share one type, so in a search only the subject tells them apart; the
// row itself differs by its mark.
const Item* moduleTypeOf(Kind kind)
{
    switch (kind) {
    case Kind::Assessment:
    case Kind::Extension: return schema::item::ModuleEventType_assessed;
    case Kind::Training: return schema::item::ModuleEventType_trained;
    case Kind::Contact: return schema::item::ModuleEventType_referenced;
    }
    return nullptr;
}

const Item* eventTypeOf(Kind kind)
{
    return kind == Kind::Contact ? schema::item::EventType_contact : schema::item::EventType_training;
}

// The shared case is named before the kind is looked at. Contacts and extensions both fall to the
// default text.
const char* secondRowMessage(Kind kind, bool shared)
{
    if (shared)
        return "Multiple (shared) events found";
    switch (kind) {
    case Kind::Assessment: return "Multiple (assessment) events found";
    case Kind::Training: return "Multiple (training) events found";
    default: return "Multiple (exact) events found";
    }
}

// The rows' event identities: false at a second row.
template <class Rows, class Identity>
bool single(Rows& rows, std::int32_t& found, Identity identity)
{
    // Closes the query on every way out, including the early return at a second row.
    fabrication::QueryClosing closing(rows);
    rows.select();
    while (rows.fetch()) {
        // Relies on `found` being 0 at the start, with 0 standing for no event. Rows 41 and 57 set
        // it to 41 and then return false; no rows at all return true and leave 0. Two module rows
        // of one event count as two as well.
        if (found != 0)
            return false;
        found = identity(rows);
    }
    return true;
}

}  // namespace

// Looks for the event that an item would be recorded as. True with _found at 0 means none, true
// with an identity means exactly one, and an ambiguous result is logged as a problem. With
// `shared` the module enrolment is left out, so the hit is an event to which this module can be
// added.
bool ImportPellamEvent::search(Kind kind, bool shared)
{
    _found = 0;
    com::AutoreleaseScope scope;
    bool one = false;
    if (shared) {
        EventRows rows;
        common(rows, *_log, enrolment);
        rows.addStringEquals(rows.subject, _subject);
        rows.addChoiceEquals(rows.type, eventTypeOf(kind));
        one = single(rows, _found, [](EventRows& each) { return each.identity(); });
    } else {
        ModuleEventRows rows;
        common(rows, *_log, enrolment);
        rows.addReferEquals(rows.moduleEnrolment, moduleEnrolment);
        if (kind == Kind::Contact) {
            rows.addStringEquals(rows.subject, _subject);
            rows.addChoiceEquals(rows.eventType, schema::item::EventType_contact);
            rows.addChoiceEquals(rows.type, schema::item::ModuleEventType_referenced);
        } else {
            // The item recorded earlier as a contact under the second subject counts too.
            rows.open(false);
            // Each inner bracket is one complete alternative: own subject, training event and the
            // kind's row type, or second subject, contact event and referenced row. Without the
            // brackets, the subject of one could match together with the types of the other.
            rows.open(true);
            rows.addStringEquals(rows.subject, _subject);
            rows.addChoiceEquals(rows.eventType, schema::item::EventType_training);
            rows.addChoiceEquals(rows.type, moduleTypeOf(kind));
            rows.Where::close();
            rows.open(true);
            rows.addStringEquals(rows.subject, _subjectAlternative);
            rows.addChoiceEquals(rows.eventType, schema::item::EventType_contact);
            rows.addChoiceEquals(rows.type, schema::item::ModuleEventType_referenced);
            rows.Where::close();
            rows.Where::close();
        }
        // The event's identity, not the module row's, as share loads an event by it.
        one = single(rows, _found, [](ModuleEventRows& each) { return each.event.identity(); });
    }
    if (!one)
        return _log->writeProblem(secondRowMessage(kind, shared));
    return true;
}

namespace {

// The kind's module row of the event.
void addModuleRow(EventAlter& event, Kind kind, const ImportPellamEvent& decision, const ImportPellamCore& core,
                  const ImportPellamLog& log)
{
    EventAlter::Module* row = nullptr;
    event.modules.addNew(row);
    row->record().setPresent(true);
    row->moduleEnrolment.storeIdentity(decision.moduleEnrolment);
    row->type.setItem(const_cast<Item*>(moduleTypeOf(kind)));
    // Any grade other than Competent is stored as not yet competent here.
    if (kind == Kind::Assessment)
        row->mark.storeIdentity(log.grade == ImportPellamLog::Competent ? core._markCompetent
                                                                        : core._markNotYetCompetent);
    // An extension is a row with the continuing mark and a proposed end of 3 months.
    if (kind == Kind::Extension) {
        row->mark.storeIdentity(core._markContinuing);
        row->proposedEndType.setItem(schema::item::ProposedType_months);
        row->proposedEndCount.storage().set(3);
    }
}

}  // namespace

// Writes a new event with its one module row. The commit comes last, so a failure on the way there
// does not record half an event.
void ImportPellamEvent::create(Kind kind)
{
    com::AutoreleaseScope scope;
    odbc::Transaction transaction(_core->alterCommand());
    EventAlter event;
    event.date.storage().setClock(_log->date);
    event.enrolment.storeIdentity(enrolment);
    whole(event.subject).set(_subject);
    // Left unset when there is no trainer, which is the very state that the searches ask for in
    // that case.
    if (_log->trainer != nullptr)
        event.trainer.storeIdentity(_log->trainer->identity);
    event.type.setItem(const_cast<Item*>(eventTypeOf(kind)));
    addModuleRow(event, kind, *this, *_core, *_log);
    event.save(transaction);
    transaction.commit();
}

// Adds this module's row to the event in _found and leaves the event's own fields as they are. It
// must directly follow a shared search that found one, since the next search overwrites _found.
void ImportPellamEvent::share(Kind kind)
{
    com::AutoreleaseScope scope;
    odbc::Transaction transaction(_core->alterCommand());
    EventAlter event;
    event.loadUsing(transaction.command(), _found);
    addModuleRow(event, kind, *this, *_core, *_log);
    event.save(transaction);
    transaction.commit();
}

// The start day itself is not before the start: with a start on 5 March, an item of 4 March is,
// one of 5 March is not. An unknown start never is.
bool ImportPellamEvent::beforeStart() const
{
    return !_log->actualStart.isNull() && _log->actualStart.isGreaterThan(_log->date);
}

// The end day already counts as after: with an end on 20 March, an item of 20 March is after it,
// one of 19 March is not. Without an end nothing is.
bool ImportPellamEvent::afterEnd() const
{
    return !_log->actualEnd.isNull() && !_log->date.isLessThan(_log->actualEnd);
}

namespace {

void requireSubject(const com::String& subject)
{
    if (subject.isEmpty())
        throw e::Assertion("!_subject.isEmpty()", __FILE__, __LINE__);
}

}  // namespace

// The order of the tests is the rule: an item already recorded is accepted whatever the dates now
// say, then come the dates, then an event to share, and only then a new one. addAssessment and
// grantExtension keep the same order.
bool ImportPellamEvent::addTraining(bool early)
{
    requireSubject(_subject);
    if (!search(Kind::Training, false))
        return false;
    if (_found != 0)
        return _log->writeSuccess("SUCCESS: Training event already exists");
    // Applies only while no actual start is known. With a proposed start on 10 March, an item of 8
    // March becomes a contact, while one of 10 March goes on as training.
    if (early && _log->actualStart.isNull() &&
        (_log->proposedStart.isNull() || _log->proposedStart.isGreaterThan(_log->date)))
        return addContactEarly();
    if (beforeStart())
        return addContactBefore();
    if (afterEnd())
        return addContactAfter();
    if (!search(Kind::Training, true))
        return false;
    if (_found != 0) {
        share(Kind::Training);
        return _log->writeSuccess("SUCCESS: Training event shared");
    }
    create(Kind::Training);
    return _log->writeSuccess("SUCCESS: Training event added");
}

bool ImportPellamEvent::addAssessment()
{
    requireSubject(_subject);
    if (!search(Kind::Assessment, false))
        return false;
    if (_found != 0)
        return _log->writeSuccess("SUCCESS: Assessment event already exists");
    if (beforeStart())
        return addContactBefore();
    // After the end, a recorded result must not be changed by a late item, so the outcome depends
    // on what the grade would say.
    if (afterEnd()) {
        // Tested before the marks are compared, so this pair becomes a contact whatever mark is
        // recorded.
        if (status == schema::item::ModuleEnrolmentStatus_withdrawn && _log->grade == ImportPellamLog::NotYetCompetent)
            return addContactAfter();
        // Translates the grade into the identity of its mark so that it can be compared with
        // `mark`; a grade that is neither gives 0.
        const std::int32_t given = _log->grade == ImportPellamLog::Competent ? _core->_markCompetent
            : _log->grade == ImportPellamLog::NotYetCompetent                ? _core->_markNotYetCompetent
                                                                             : 0;
        // The result is recorded already: the item only documents a contact.
        if (given == mark)
            return addContactAfter();
        // A different result after the end is only reported; no event is written.
        return _log->writeProblem("CHANGED: Assessment after Actual End Date!");
    }
    if (!search(Kind::Assessment, true))
        return false;
    if (_found != 0) {
        share(Kind::Assessment);
        return _log->writeSuccess("SUCCESS: Assessment event shared");
    }
    create(Kind::Assessment);
    return _log->writeSuccess("SUCCESS: Assessment event added");
}

// Stricter than training: outside the dates it reports a problem instead of falling back to a
// contact.
bool ImportPellamEvent::grantExtension()
{
    requireSubject(_subject);
    if (!search(Kind::Extension, false))
        return false;
    if (_found != 0)
        return _log->writeSuccess("SUCCESS: Extension Granted event already exists");
    if (beforeStart())
        return _log->writeProblem("Contact before Actual Start Date!");
    if (afterEnd())
        return _log->writeProblem("Contact after Actual End Date!");
    if (!search(Kind::Extension, true))
        return false;
    if (_found != 0) {
        share(Kind::Extension);
        return _log->writeSuccess("SUCCESS: Extension Granted event shared");
    }
    create(Kind::Extension);
    return _log->writeSuccess("SUCCESS: Extension Granted event added");
}

bool ImportPellamEvent::addContact()
{
    requireSubject(_subject);
    // A contact is searched for by one subject only. Since the same object serves item after item,
    // a second subject here would be a leftover of another one.
    if (!_subjectAlternative.isEmpty())
        throw e::Assertion("_subjectAlternative.isEmpty()", __FILE__, __LINE__);
    return contactWith(nullptr);
}

// The common end of all contacts: an exact match, then an event to share, then a new one. `word`
// only alters the message: null gives "SUCCESS: Contact event added", "before" gives "SUCCESS:
// Contact (before) event added".
bool ImportPellamEvent::contactWith(const char* word)
{
    const auto message = [word](const char* what) {
        return word == nullptr ? com::String::formatted("SUCCESS: Contact event %s", what)
                               : com::String::formatted("SUCCESS: Contact (%s) event %s", word, what);
    };
    if (!search(Kind::Contact, false))
        return false;
    if (_found != 0)
        return _log->writeSuccess(message("already exists"));
    if (!search(Kind::Contact, true))
        return false;
    if (_found != 0) {
        share(Kind::Contact);
        return _log->writeSuccess(message("shared"));
    }
    create(Kind::Contact);
    return _log->writeSuccess(message("added"));
}

// Turns the item into a contact by making the second subject its only one; the first is lost for
// the caller. When the same item comes again, the search in addTraining or addAssessment finds
// this contact through its second alternative.
bool ImportPellamEvent::contactAs(const char* word)
{
    if (_subjectAlternative.isEmpty())
        throw e::Assertion("!_subjectAlternative.isEmpty()", __FILE__, __LINE__);
    _subject = _subjectAlternative;
    _subjectAlternative = com::String();
    return contactWith(word);
}

// The three differ only in the word that the log shows as the reason for the contact.
bool ImportPellamEvent::addContactBefore() { return contactAs("before"); }
bool ImportPellamEvent::addContactAfter() { return contactAs("after"); }
bool ImportPellamEvent::addContactEarly() { return contactAs("early"); }
