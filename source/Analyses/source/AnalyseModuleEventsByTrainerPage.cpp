/*
 * Lists one trainer's training and contact events within a date range, on screen as a grid and as
 * an exported workbook. The search fields hold the trainer and the two dates, and applyCriteria
 * turns them into conditions for whichever Events query it is handed. The grid runs on the page's
 * own query, filtered again each time writeList shows it, while writeTo builds a separate query
 * for the export. Both paths need a chosen trainer and share one column table, in which a column
 * can be limited to the screen or to the workbook.
 */
#include "Analyses/AnalyseModuleEventsByTrainerPage.h"

#include "AnalysesGridLinks.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "People/TrainerPages.h"
#include "Shared/PeriodEntries.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WorkbookColumns.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"
#include "values/comClock.h"
#include "values/varVariable.h"

namespace moduleevents {

using fabrication::Comparison;
constexpr Comparison AtLeast = 2;
constexpr Comparison AtMost = 4;

}  // namespace moduleevents

// ---- The query ----------------------------------------------------------------------------------

AnalyseModuleEventsByTrainerPage::Events::Events()
    : Query(schema::table::ModuleEvent), event(*this, schema::column::ModuleEvent_event),
      date(event, schema::column::Event_date), subject(event, schema::column::Event_subject),
      eventTrainer(event, schema::column::Event_trainer), eventType(event, schema::column::Event_type),
      enrolment(event, schema::column::Event_enrolment), course(enrolment, schema::column::Enrolment_course),
      student(enrolment, schema::column::Enrolment_student), mark(*this, schema::column::ModuleEvent_mark),
      moduleEnrolment(*this, schema::column::ModuleEvent_moduleEnrolment),
      module(moduleEnrolment, schema::column::ModuleEnrolment_module),
      moduleTrainer(moduleEnrolment, schema::column::ModuleEnrolment_trainer),
      byDate(*this, com::String("{Event.date}"), com::Atom::intern("date")),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")), _dateTerm(byDate, date),
      _dateNamesTerm(byDate, student.person.name.family, student.person.name.given, student.person.name.middle),
      _dateIdentifierTerm(byDate, student.identifier), _identifierTerm(byIdentifier, student.identifier),
      _identifierDateTerm(byIdentifier, date),
      _namesTerm(byName, student.person.name.family, student.person.name.given, student.person.name.middle),
      _namesIdentifierTerm(byName, student.identifier), _namesDateTerm(byName, date)
{}

AnalyseModuleEventsByTrainerPage::Events::~Events() = default;

// ---- The grid -----------------------------------------------------------------------------------

namespace moduleevents {

using Events = AnalyseModuleEventsByTrainerPage::Events;
using Column = fabrication::TableColumn<Events>;
using fabrication::TableWriter;

// The grid shows the student's names and the module as one value each, the workbook their parts
// under one heading.
constexpr Column Columns[] = {
    {.caption = "Identifier", .value = [](Events& q) -> fabrication::Value& { return q.student.identifier; }},
    {.value = [](Events& q) -> fabrication::Value& { return q.student.person.name; },
     .shown = TableWriter::Screen,
     .wrap = 20},
    fabrication::workbookText<Events, [](Events& q) -> fabrication::Value& { return q.student.person.name.family; }>(
        "Student", 10),
    {.cell = [](Events& q, TableWriter& out) { out.text(q.student.person.name.givenNames()); },
     .format = {10},
     .shown = TableWriter::Workbook},
    {.caption = "{Enrolment.course}",
     .cell = [](Events& q, TableWriter& out) { out.text(q.course.identifier.displayText()); },
     .shown = TableWriter::Screen},
    fabrication::workbookText<Events, [](Events& q) -> fabrication::Value& { return q.course.identifier; }>("Course",
                                                                                                            10),
    {.value = [](Events& q) -> fabrication::Value& { return q.module; }, .shown = TableWriter::Screen, .wrap = 40},
    fabrication::workbookText<Events, [](Events& q) -> fabrication::Value& { return q.module.identifier; }>("Module",
                                                                                                            10),
    fabrication::workbookText<Events, [](Events& q) -> fabrication::Value& { return q.module.name; }>("", 10),
    {.caption = "Date",
     .value = [](Events& q) -> fabrication::Value& { return q.date; },
     .cell = [](Events& q, TableWriter& out) { out.date(q.date.storage().clock()); },
     .format = {10}},
    {.caption = "Subject",
     .value = [](Events& q) -> fabrication::Value& { return q.subject; },
     .cell = [](Events& q, TableWriter& out) { out.text(q.subject.displayText()); },
     .format = {16},
     .wrap = 30},
    // The screen heads it as the module event's mark, the reference showing the mark's name.
    {.caption = "Mark",
     .value = [](Events& q) -> fabrication::Value& { return q.mark; },
     .cell = [](Events& q, TableWriter& out) { out.text(q.mark.name.displayText()); },
     .format = {16},
     .wrap = 10},
};

}  // namespace moduleevents

// The grid takes the same Columns table as writeTo, so a column added there turns up on screen and
// in the workbook unless its shown value limits it to one of them. The links follow the rights on
// enrolment entries, because a row stands for an enrolment here.
AnalyseModuleEventsByTrainerPage::Grid::Grid(AnalyseModuleEventsByTrainerPage& page, Events& query)
    : ListGrid(page, com::String("{Enrolment}"), query, moduleevents::Columns,
               entryLinkRights(CHOICE(Entry, enrolment)), 1, 0)
{}

void AnalyseModuleEventsByTrainerPage::Grid::viewRecord(var::Identity* identity)
{
    // Opens the enrolment, not the module event, so the identity passed in has to be the one
    // rowIdentity returns. A null identity is passed on as 0.
    analysesgrid::startByName(*this, "ViewEnrolmentPage", identity != nullptr ? identity->identity() : 0);
}

// A row is identified by its enrolment. Several events of one enrolment therefore give rows with
// the same identity, so it must not be used to tell events apart. An event without an enrolment
// gives 0.
std::int32_t AnalyseModuleEventsByTrainerPage::Grid::rowIdentity()
{
    return list().enrolment.isNull() ? 0 : list().enrolment.identity();
}

// Hands out the row's student, whereas rowIdentity gives its enrolment; the two answer for
// different records of the same row.
bool AnalyseModuleEventsByTrainerPage::Grid::rowObject(com::Object*& out)
{
    return analysesgrid::studentOf(list().student, out);
}

void AnalyseModuleEventsByTrainerPage::Grid::writeLinks(fabrication::MenuWriter& writer,
                                                        const fabrication::GridLinkRights& rights, bool focused,
                                                        int selectionState)
{
    analysesgrid::writeLinksWithStudent(*this, writer, rights, focused, selectionState);
}

void AnalyseModuleEventsByTrainerPage::Grid::viewStudentClicked(qv::Link*) { analysesgrid::viewStudent(*this); }

// ---- The page -----------------------------------------------------------------------------------

AnalyseModuleEventsByTrainerPage* AnalyseModuleEventsByTrainerPage::create()
{
    return com::autorelease(new AnalyseModuleEventsByTrainerPage());
}

AnalyseModuleEventsByTrainerPage::AnalyseModuleEventsByTrainerPage()
    : ListPage(com::String("{ModuleEvent|s} by {Trainer}"), true, {.dated = "Printed:"},
               fabrication::TableWriter::Workbook),
      trainerEntry(*this, search.trainer), datesTypeEntry(*this, search.datesType),
      datesFromEntry(*this, search.datesFrom), datesThruEntry(*this, search.datesThru), grid(*this, query)
{
    // The period choice and the two dates are set together, because applyCriteria reads only the
    // dates. Setting the choice alone would show last month in the form while the list stayed
    // unbounded.
    search.datesType.setItem(CHOICE(DatesType, lastMonth));
    com::Calendar from, thru;
    periodDateRange(CHOICE(DatesType, lastMonth), from, thru);
    search.datesFrom.storage().setSystemTime(from);
    search.datesThru.storage().setSystemTime(thru);
    // Comes last, after the search values that the entries are bound to have been given their
    // starting contents.
    prepareEntries();
}

void AnalyseModuleEventsByTrainerPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    // Runs for every changed entry, the trainer's included. It is given the entry that changed
    // along with all three period entries, so the choice and its dates can be kept in step.
    shared::followPeriodEntries(entry, datesTypeEntry, datesFromEntry, datesThruEntry);
    // The export follows the trainer as it stands.
    if (entry == &trainerEntry)
        refreshActionMenu();
}

qv::Page* AnalyseModuleEventsByTrainerPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // The selection page starts from the text now in the trainer entry and reports back through
    // the entry's selection answer. Other entries get their page from EntryPage.
    if (entry == &trainerEntry)
        return SelectTrainerPage::create(trainerEntry.selectionAnswer(), trainerEntry.text());
    return EntryPage::pageFor(entry, action, argument);
}

// Makes the trainer compulsory, whatever the entry itself would say. This matches writeList and
// writeTo, which produce no rows without one. Other entries keep their own rule.
bool AnalyseModuleEventsByTrainerPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &trainerEntry)
        return false;
    return entry->allowsNull();
}

void AnalyseModuleEventsByTrainerPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntry(trainerEntry);
    form.writePeriod(com::String("Dated"), true, datesTypeEntry, datesFromEntry, datesThruEntry);
}

void AnalyseModuleEventsByTrainerPage::writeList(fabrication::SectWriter& writer)
{
    // Until a trainer is chosen the page shows the criteria alone, with no empty grid under them.
    if (!trainerChosen())
        return;
    // The conditions must be in place before the grid is written, since the grid reads its rows
    // from this same query.
    applyCriteria(query);
    writer.writeGridEntry(grid);
}

// Shared by the grid and the export, so that both select the same events for the same search. It
// reads the trainer's identity without a check of its own; callers test trainerChosen first.
void AnalyseModuleEventsByTrainerPage::applyCriteria(Events& events)
{
    // The page's query is used again each time the list is written. Without this, conditions from
    // an earlier search would stay and be combined with the new ones.
    events.Where::clear();
    // Each bound is added only when its date is filled in, so an empty From or Thru leaves that
    // side of the range open.
    if (!search.datesFrom.isNull())
        events.addDateCompare(events.date, moduleevents::AtLeast, search.datesFrom.storage().clock());
    if (!search.datesThru.isNull())
        events.addDateCompare(events.date, moduleevents::AtMost, search.datesThru.storage().clock());
    // Events of other types are left out even when trainer and date match.
    events.addChoiceIn2(events.eventType, CHOICE(EventType, training), CHOICE(EventType, contact));
    // The event's own trainer, else the module enrolment's when the event names nobody.
    const std::int32_t trainer = search.trainer.identity();
    // The group opened with false joins its conditions with "or", the one opened with true with
    // "and". An event naming trainer 7 in a module enrolment of trainer 9 is listed for 7 only. If
    // the event names nobody, it is listed for 9.
    events.Where::open(false);
    events.addReferEquals(events.eventTrainer, trainer);
    events.Where::open(true);
    events.addNull(events.eventTrainer);
    events.addReferEquals(events.moduleTrainer, trainer);
    events.Where::close();
    events.Where::close();
}

void AnalyseModuleEventsByTrainerPage::writeTo(fabrication::TableWriter& writer)
{
    // Without a trainer there is no list to write: every trainer's events are not this page's.
    if (!trainerChosen())
        throw e::Failure(framework::localize(com::String("Choose a {Trainer} to export")));
    writer.begin(framework::localize(com::String("{ModuleEvent|s} by {Trainer}")));
    // The heading repeats the search's own dates and trainer, the same values applyCriteria
    // filters by, so the workbook states what it was limited to.
    writer.period(com::String("Dated:"), search.datesFrom.storage().clock(), search.datesThru.storage().clock());
    writer.criterion(framework::localize(com::String("{Trainer}:")), search.trainer.person.name.surnameFirst());
    // Its own query, in event-date order whatever the grid shows.
    Events events;
    // A new query starts with no conditions, so the search has to be applied to it as well. Using
    // the page's query instead would disturb the grid's order and position.
    applyCriteria(events);
    // Under byDate, events of one date follow the student's names and then the identifier, which
    // separates namesakes. The function at the end gives each row its enrolment's identity, or 0
    // without one, as rowIdentity does for the grid.
    fabrication::writeQuery(writer, events, moduleevents::Columns, &events.byDate,
                            [](Events& row) { return row.enrolment.isNull() ? 0 : row.enrolment.identity(); });
    writer.end();
}
