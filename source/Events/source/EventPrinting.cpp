/*
 * Decides which event types are withheld from entry, and prints the parchment or report that
 * belongs to an event. Each printable kind has one shared Parchment descriptor, reached by event
 * type or by kind number, that holds the addresses of its schema handles and its policy indices.
 * Printing builds a process: the first page executes the kind's rules, and the pages after it
 * execute the report requests. All these pages share the requests of one ExecuteReports object.
 */
#include "Events/EventPrinting.h"

#include <set>

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Events/EditEventDelegate.h"
#include "Events/Letter.h"
#include "Events/ParchmentKinds.h"
#include "containers/comAtom.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvProcess.h"

namespace {

using Item = framework::ModelOfChoiceItem;

// Choice items are compared by address, not by name or value.
bool is(Item* type, Item* item) { return type == item; }

bool on(Policy::Switch value) { return Policy::global().get(value); }

constexpr int Queensland = 3;

}  // namespace

// True means the type is withheld. The general tests come first: no type, a nonzero add value in
// its rights, no delegate. The types that follow a policy switch or the state come after them. A
// type that no test names gets false from the last statement, so a new event type is offered as
// soon as it has a delegate.
bool isEventTypeWithheld(Item* type, int reportToState, bool)
{
    if (type == nullptr)
        return true;
    if (eventTypeRights(type).add != 0)
        return true;
    // The editor has no form for a type without a delegate: such an event could not be entered.
    if (EditEventDelegate::factoryFor(type) == nullptr)
        return true;
    if (is(type, CHOICE(EventType, academicTranscript)))
        return !on(Policy::academicTranscript);
    if (is(type, CHOICE(EventType, placementCommencement)) || is(type, CHOICE(EventType, placementComment)) ||
        is(type, CHOICE(EventType, placementCompletion)))
        return !on(Policy::placement);
    // Both conditions are needed: with the switch on and reportToState 3 the type is offered,
    // while the switch off or a state of 2 withholds it.
    if (is(type, CHOICE(EventType, prepareForTraining)))
        return !on(Policy::administrationPayment) || reportToState != Queensland;
    if (is(type, CHOICE(EventType, refresherLetter)))
        return !on(Policy::moduleRefresher);
    if (is(type, CHOICE(EventType, sent)))
        return true;
    if (is(type, CHOICE(EventType, statementOfAttendance)))
        return !on(Policy::statementOfAttendance);
    if (is(type, CHOICE(EventType, statementOfParticipation)))
        return !on(Policy::statementOfParticipation);
    if (is(type, CHOICE(EventType, studentContributionFee)))
        return reportToState != Queensland;
    return is(type, CHOICE(EventType, taskComplete)) || is(type, CHOICE(EventType, vetFeeHelpIn)) ||
        is(type, CHOICE(EventType, vetFeeHelpCan)) || is(type, CHOICE(EventType, vetFeeHelpMark));
}

// The result is autoreleased, so whoever needs it beyond the current scope must retain it. Every
// slot is filled here because executeReportPage() reads the request it is given without a null
// test.
ExecuteReports* ExecuteReports::create()
{
    ExecuteReports* made = com::autorelease(new ExecuteReports());
    for (com::Retained<ReportRequest>& run : made->runs)
        run = ReportRequest::create();
    return made;
}

// The requests are released while the object still exists, so the base call has to stay last.
void ExecuteReports::dealloc()
{
    for (com::Retained<ReportRequest>& run : runs)
        run.clear();
    com::Object::dealloc();
}

namespace {

// Returns the handle's address unchanged once both the address and the model behind it are known
// to be set. It works inside the initializer lists, so a descriptor created before the schema is
// defined throws there instead of failing at its first query.
template <class Model>
Model* const* checked(Model* const* handle, const char* expression)
{
    if (handle == nullptr || *handle == nullptr)
        throw e::Assertion(expression, __FILE__, __LINE__);
    return handle;
}

}  // namespace

// For a kind without a table of types: the type handles stay null. numbers and notSentSince are
// indices of policy settings, and a negative value means the kind has no such setting.
Parchment::Parchment(const char* tableName, Kind kind, int numbers, int notSentSince, Item* const* entry,
                     Item* const* eventType, framework::ModelOfTable* const* parchments,
                     framework::ModelOfTableRefer* const* event, framework::ModelOfTableIdentifier* const* number,
                     framework::ModelOfTable* const* rules, const RuleFields& fields)
    : Entry_rule(entry), EventType_parchment(eventType), P_(checked(parchments, "P_!=0")), P_event(event),
      P_number(number), P_type(nullptr), R_(rules), R_type(nullptr), R(fields), S_type(nullptr), T_(nullptr),
      T_name(nullptr), Type_notSentSince(nullptr), _tableName(tableName), _kind(kind), _numbers(numbers),
      _notSentSince(notSentSince)
{}

// For a kind with a table of types: it has no number field, and both policy indices are -1, so
// isNumbered() answers false and the policy supplies no date. The handles of the types are checked
// here because only this form needs them.
Parchment::Parchment(const char* tableName, Kind kind, Item* const* entry, Item* const* eventType,
                     framework::ModelOfTable* const* parchments, framework::ModelOfTableRefer* const* event,
                     framework::ModelOfTableRefer* const* type, framework::ModelOfTable* const* rules,
                     framework::ModelOfTableRefer* const* ruleType, const RuleFields& fields,
                     framework::ModelOfTableRefer* const* searchType, framework::ModelOfTable* const* types,
                     framework::ModelOfTableString* const* typeName,
                     framework::ModelOfTableDate* const* typeNotSentSince)
    : Entry_rule(entry), EventType_parchment(eventType), P_(checked(parchments, "P_!=0")), P_event(event),
      P_number(nullptr), P_type(checked(type, "P_type!=0")), R_(rules), R_type(checked(ruleType, "R_type!=0")),
      R(fields), S_type(checked(searchType, "S_type!=0")), T_(checked(types, "T_!=0")),
      T_name(checked(typeName, "T_name!=0")), Type_notSentSince(checked(typeNotSentSince, "Type_notSentSince!=0")),
      _tableName(tableName), _kind(kind), _numbers(-1), _notSentSince(-1)
{}

// Null stands for an event type that has no parchment, and the callers treat it as nothing to
// print. The descriptor is shared and does not belong to the caller.
const Parchment* Parchment::forEventType(Item* type)
{
    if (type == nullptr)
        return nullptr;
    if (is(type, CHOICE(EventType, academicTranscript)))
        return &AcademicTranscript::instance();
    if (is(type, CHOICE(EventType, certificate)))
        return &Certificate::instance();
    if (is(type, CHOICE(EventType, letter)))
        return &Letter::instance();
    if (is(type, CHOICE(EventType, statementOfAttainment)))
        return &StatementOfAttainment::instance();
    if (is(type, CHOICE(EventType, statementOfAttendance)))
        return &StatementOfAttendance::instance();
    if (is(type, CHOICE(EventType, statementOfParticipation)))
        return &StatementOfParticipation::instance();
    return nullptr;
}

// Reaches the same descriptors as forEventType(), by the number that pushRulesPage() passes to its
// page. A new kind needs an entry in both, and an unknown number gives null.
const Parchment* Parchment::forKind(int number)
{
    switch (number) {
    case CertificateKind: return &Certificate::instance();
    case StatementOfAttainmentKind: return &StatementOfAttainment::instance();
    case StatementOfAttendanceKind: return &StatementOfAttendance::instance();
    case StatementOfParticipationKind: return &StatementOfParticipation::instance();
    case AcademicTranscriptKind: return &AcademicTranscript::instance();
    case LetterKind: return &Letter::instance();
    default: return nullptr;
    }
}

qv::Page* Parchment::createSelectTypePage(const PageArguments&) const { throw e::ShouldNotGetHere(__FILE__, __LINE__); }

bool Parchment::isNumbered() const { return isNumbered(Policy::global()); }

// The sign is tested before the cast because a negative index is not a policy switch.
bool Parchment::isNumbered(const Policy& policy) const
{
    return _numbers >= 0 && policy.get(static_cast<Policy::Switch>(_numbers));
}

// An empty result lets the printing go on. There is a message only when the kind has a number
// field, the policy numbers the kind and the given number is empty.
com::String Parchment::refusalToPrint(const com::String& number, const Policy& policy) const
{
    if (P_number.get() == nullptr || !isNumbered(policy) || !number.isEmpty())
        return com::String();
    return framework::localize(com::String::formatted(
        "This {%s} has no {%s.number}, and the policy numbers them (\"Manage Policy\", \"{%s}\", \"Numbered?\"): "
        "type its number with \"Edit {Event}\" on its page, then print it again",
        _tableName, _tableName, _tableName));
}

// Finds the event's type, then the parchment that refers to the event, and leaves the verdict to
// refusalToPrint(). A missing event, an event without a type and a kind that is not numbered
// refuse nothing. For a numbered kind, a missing parchment row counts like an empty number and is
// refused.
com::String Parchment::refusalToPrintEvent(std::int32_t event, const Policy& policy)
{
    fabrication::Query events(schema::table::Event);
    fabrication::ChoiceValue type(events, schema::column::Event_type);
    events.addIdentityEquals(event);
    events.select();
    Item* item = events.fetch() && !type.isNull() ? type.item() : nullptr;
    events.close();
    const Parchment* kind = item == nullptr ? nullptr : forEventType(item);
    if (kind == nullptr || kind->P_number.get() == nullptr || !kind->isNumbered(policy))
        return com::String();
    fabrication::Query parchments(kind->P_);
    fabrication::ReferValue of(parchments, kind->P_event);
    fabrication::IdentifierValue number(parchments, kind->P_number);
    parchments.addReferEquals(of, event);
    parchments.select();
    const com::String held = parchments.fetch() && !number.isNull() ? number.displayText() : com::String();
    parchments.close();
    return kind->refusalToPrint(held, policy);
}

bool Parchment::listsNotSent() const
{
    std::int32_t day = 0;
    return notSentSince(day) && day != 0;
}

// day is set in either case: to the policy's date, or to 0 when the kind has no such setting. A
// policy date of 0 counts as not set, so the result is false for both.
bool Parchment::notSentSince(std::int32_t& day) const
{
    day = _notSentSince < 0 ? 0 : Policy::global().get(static_cast<Policy::Date>(_notSentSince));
    return day != 0;
}

// The page is found by name, and where no factory is registered under that name nothing is pushed
// and no error is raised.
void Parchment::pushRulesPage(qv::Page& page) const
{
    const char* name = hasTypeTable() ? "ManageParchmentRulesPageWithType" : "ManageParchmentRulesPage";
    if (!PageFactories::has(name))
        return;
    PageArguments arguments;
    arguments.number = _kind;
    arguments.text = _tableName;
    page.pushPage(PageFactories::makePage(name, arguments));
}

// The page receives runs itself, so whatever it puts into the requests is seen by the report pages
// that were given the same objects.
qv::Page* Parchment::createExecuteRulePage(ExecuteReports* runs, std::int32_t event) const
{
    PageArguments arguments;
    arguments.number = event;
    arguments.text = _tableName;
    arguments.object = runs;
    return PageFactories::makePage("ExecuteParchmentRulePage", arguments);
}

namespace {

// The report number is copied when the page is made, which in printEventWithKind() is before the
// rule page has run. A report chosen later reaches this page only through the request passed as
// its object.
qv::Page* executeReportPage(ReportRequest* run, bool direct)
{
    PageArguments arguments;
    arguments.number = run->report;
    arguments.object = run;
    if (direct)
        arguments.text = "direct";
    return PageFactories::makePage("ExecuteReportPage", arguments);
}

// The reports, not archived, whose current version asks for an event of exactly this type.
std::set<std::int32_t> reportsAskingForEvent(Item* type)
{
    // A set, so that a version with several matching asks counts once.
    std::set<std::int32_t> versions;
    {
        fabrication::Query asks(schema::table::ReportAsk);
        fabrication::ReferValue version(asks, schema::column::ReportAsk_report);
        fabrication::StringValue asked(asks, schema::column::ReportAsk_type);
        fabrication::StringValue typed(asks, schema::column::ReportAsk_typed);
        asks.addStringEquals(asked, com::String("Event"));
        asks.addStringEquals(typed, com::String(com::Atom::text(type->name())));
        asks.select();
        while (asks.fetch())
            versions.insert(version.identity());
    }
    std::set<std::int32_t> found;
    fabrication::Query reports(schema::table::Report);
    fabrication::ReferValue current(reports, schema::column::Report_current);
    reports.addNotArchived();
    reports.select();
    // Only the current version counts: if versions holds 7 and a report's current version is 8,
    // the report is not found, even if 7 is one of its earlier versions.
    while (reports.fetch())
        if (!current.isNull() && versions.count(current.identity()) != 0)
            found.insert(reports.identity());
    return found;
}

}  // namespace

// For a type without a parchment kind no process is started, and completion is not called either.
void printEventWithKind(fabrication::EntryStart& starter, std::int32_t event, Item* type,
                        const qv::Page::Completion& completion, com::Object* answer)
{
    const Parchment* kind = Parchment::forEventType(type);
    if (kind == nullptr)
        return;
    ExecuteReports* runs = ExecuteReports::create();
    qv::Process* process = qv::Process::create(nullptr);
    // The rule page must be the first step because the later ones work on the requests it was
    // given.
    process->appendStep(kind->createExecuteRulePage(runs, event));
    for (com::Retained<ReportRequest>& run : runs->runs)
        process->appendStep(executeReportPage(run.get(), kind->printsDirect()));
    process->setName(framework::localize(com::String::formatted("Print {%s}", kind->tableName())));
    process->setCompletion(completion, answer);
    starter.startProcess(process);
}

void printEventByKind(fabrication::EntryStart& starter, std::int32_t event, Item* type)
{
    printEventWithKind(starter, event, type, qv::Page::Completion(), nullptr);
}

// A parchment kind that prints on save goes through its rule page. Otherwise only vetFeeHelpIn and
// vetFeeHelpCan print, directly from a report that asks for such an event, and other types do
// nothing.
void printEventAfterSave(fabrication::EntryStart& starter, std::int32_t event, Item* type)
{
    if (const Parchment* kind = Parchment::forEventType(type); kind != nullptr && kind->printsOnSave()) {
        printEventByKind(starter, event, type);
        return;
    }
    if (!is(type, CHOICE(EventType, vetFeeHelpIn)) && !is(type, CHOICE(EventType, vetFeeHelpCan)))
        return;
    const std::set<std::int32_t> reports = reportsAskingForEvent(type);
    // Prints only when the choice is unambiguous: with no matching report, or with two, the save
    // ends without printing.
    if (reports.size() != 1)
        return;
    ReportRequest* run = ReportRequest::create();
    run->report = *reports.begin();
    run->contextName = com::String("Event");
    // The saved event becomes the context of the report, under the same "Event" that
    // reportsAskingForEvent() searches for.
    run->contextIdentity = event;
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(executeReportPage(run, false));
    process->setName(
        framework::localize(com::String::formatted("Print {EventType.%s}", com::Atom::text(type->name()))));
    starter.startProcess(process);
}
