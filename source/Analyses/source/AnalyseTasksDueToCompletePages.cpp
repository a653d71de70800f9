#include "Analyses/AnalyseTasksDueToCompletePages.h"

#include "AnalysesGridLinks.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "People/TrainerPages.h"
#include "PreEnrolments/TaskPages.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comClock.h"
#include "values/varVariable.h"

namespace tasksdue {

using fabrication::Comparison;
constexpr Comparison AtLeast = 2;

bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

// The tables of a count of record and task pairs: the records with their date, the tasks, the
// records' events and the events' task rows (whose columns are "enrolment", "event" and "task").
struct PairTables {
    const char* records;
    const char* date;
    const char* tasks;
    const char* events;
    const char* eventTasks;
};

// The pairs of a record and a task introduced on or before its date, the records counted by date
// and joined to the tasks, less the distinct pairs recorded on the records' events under the same
// conditions. The conditions (each " and ..."), on the records as [r] and the tasks as [t], hold
// only identities of ours, never a user's text. An empty date on either side compares false, as in
// the rows' rule; a pair is done once however many of its events recorded the task.
std::int32_t countPairs(odbc::Command* command, const PairTables& on, const com::String& records,
                        const com::String& tasks)
{
    // MariaDB drove the done pairs from the tasks through the index of their task rows, a look-up
    // a row: reading the task rows in order and keeping those of the chosen tasks first takes two
    // thirds as long.
    const char* join = command->dbmsKind() == odbc::MySql ? "straight_join" : "inner join";
    const com::String text = com::String::formatted(
        "select (select coalesce(sum([g].[n]), 0) from (select [r].[%s] as [d], count(*) as [n] "
        "from [%s] [r] where [r].[%s] is not null%s group by [r].[%s]) [g] "
        "inner join [%s] [t] on [g].[d] >= [t].[introductionDate]%s) - "
        "(select count(*) from (select distinct [v].[enrolment], [vt].[task] from [%s] [vt] "
        "%s [%s] [t] on [t].[_identity] = [vt].[task] "
        "%s [%s] [v] on [v].[_identity] = [vt].[event] "
        "%s [%s] [r] on [r].[_identity] = [v].[enrolment] "
        "where [r].[%s] >= [t].[introductionDate]%s%s) [done])",
        on.date, on.records, on.date, records.text(), on.date, on.tasks, tasks.text(), on.eventTasks, join, on.tasks,
        join, on.events, join, on.records, on.date, tasks.text(), records.text());
    odbc::Integer counted;
    odbc::retryAfterLostConnection(command, [&] {
        command->execute(text);
        if (!command->fetch()) {
            command->resetQuietly();
            throw e::Assertion("command->fetch()", __FILE__, __LINE__);
        }
        command->getInteger(1, counted);
        command->reset();
    });
    return counted.value();
}

}  // namespace tasksdue

// ---- Pre-enrolments -----------------------------------------------------------------------------

AnalysePreTasksDueToCompletePage::PreTasks::PreTasks(fabrication::ValueContainer& container)
    : InjectValue(container, schema::table::PreTask), introductionDate(*this, schema::column::PreTask_introductionDate),
      name(*this, schema::column::PreTask_name)
{}

AnalysePreTasksDueToCompletePage::PreTasks::~PreTasks() = default;

AnalysePreTasksDueToCompletePage::Due::Due()
    : Query(schema::table::PreEnrolment), course(*this, schema::column::PreEnrolment_course),
      startDate(*this, schema::column::PreEnrolment_startDate), status(*this, schema::column::PreEnrolment_status),
      student(*this, schema::column::PreEnrolment_student), trainer(*this, schema::column::PreEnrolment_trainer),
      task(*this), byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      _identifierTerm(byIdentifier, student.identifier),
      _namesTerm(byName, student.person.name.family, student.person.name.given, student.person.name.middle),
      _namesIdentifierTerm(byName, student.identifier)
{
    pageByRecords(task);
}

AnalysePreTasksDueToCompletePage::Due::~Due() = default;

namespace tasksdue {

using PreDue = AnalysePreTasksDueToCompletePage::Due;
using PreColumn = fabrication::TableColumn<PreDue>;
using fabrication::TableWriter;

constexpr PreColumn PreColumns[] = {
    {.caption = "Identifier",
     .value = [](PreDue& q) -> fabrication::Value& { return q.student.identifier; },
     .format = {10}},
    {.caption = "Student",
     .value = [](PreDue& q) -> fabrication::Value& { return q.student.person.name; },
     .cell = [](PreDue& q, TableWriter& out) { out.text(q.student.person.name.surnameFirst()); },
     .format = {30}},
    {.caption = "Status",
     .value = [](PreDue& q) -> fabrication::Value& { return q.status; },
     .cell = [](PreDue& q, TableWriter& out) { out.text(q.status.displayText()); },
     .format = {10},
     .wrap = 10},
    {.caption = "Start Date",
     .value = [](PreDue& q) -> fabrication::Value& { return q.startDate; },
     .cell = [](PreDue& q, TableWriter& out) { out.date(q.startDate.storage().clock()); },
     .format = {10}},
    {.value = [](PreDue& q) -> fabrication::Value& { return q.course; }, .shown = TableWriter::Screen, .wrap = 40},
    {.caption = "Course",
     .cell = [](PreDue& q, TableWriter& out) { out.text(q.course.identifier.displayText()); },
     .format = {10},
     .shown = TableWriter::Workbook},
    {.caption = "Task",
     .value = [](PreDue& q) -> fabrication::Value& { return q.task.name; },
     .cell = [](PreDue& q, TableWriter& out) { out.text(q.task.name.displayText()); },
     .format = {30}},
    {.caption = "Introduction",
     .value = [](PreDue& q) -> fabrication::Value& { return q.task.introductionDate; },
     .cell = [](PreDue& q, TableWriter& out) { out.date(q.task.introductionDate.storage().clock()); },
     .format = {10}},
};

}  // namespace tasksdue

AnalysePreTasksDueToCompletePage::EnrolmentGrid::EnrolmentGrid(AnalysePreTasksDueToCompletePage& page, Due& query)
    : ListGrid(page, com::String("{Enrolment}"), query, tasksdue::PreColumns, entryLinkRights(CHOICE(Entry, enrolment)),
               1, 0)
{}

void AnalysePreTasksDueToCompletePage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    analysesgrid::startByName(*this, "ViewPreEnrolmentPage", identity != nullptr ? identity->identity() : 0);
}

bool AnalysePreTasksDueToCompletePage::EnrolmentGrid::rowObject(com::Object*& out)
{
    return analysesgrid::studentOf(list().student, out);
}

void AnalysePreTasksDueToCompletePage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                                 const fabrication::GridLinkRights& rights,
                                                                 bool focused, int selectionState)
{
    analysesgrid::writeLinksWithStudent(*this, writer, rights, focused, selectionState);
}

void AnalysePreTasksDueToCompletePage::EnrolmentGrid::viewStudentClicked(qv::Link*)
{
    analysesgrid::viewStudent(*this);
}

AnalysePreTasksDueToCompletePage* AnalysePreTasksDueToCompletePage::create()
{
    return com::autorelease(new AnalysePreTasksDueToCompletePage());
}

AnalysePreTasksDueToCompletePage::AnalysePreTasksDueToCompletePage()
    : ListPage(com::String("Pre-{Task|s} Due to Complete"), true, {.dated = "Printed:"},
               fabrication::TableWriter::Workbook),
      preTaskEntry(*this, search.preTask), trainerEntry(*this, search.trainer), grid(*this, query)
{
    prepareEntries();
}

void AnalysePreTasksDueToCompletePage::advanceFrom(fabrication::Entry* after)
{
    if (after == &preTaskEntry || after == &trainerEntry) {
        searchClicked();
        return;
    }
    EntryPage::advanceFrom(after);
}

qv::Page* AnalysePreTasksDueToCompletePage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &preTaskEntry)
        return SelectPreTaskPage::create(preTaskEntry.selectionAnswer(), preTaskEntry.text());
    if (entry == &trainerEntry)
        return SelectTrainerPage::create(trainerEntry.selectionAnswer(), trainerEntry.text());
    return ListPage::pageFor(entry, action, argument);
}

bool AnalysePreTasksDueToCompletePage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &preTaskEntry || entry == &trainerEntry)
        return true;
    return entry->allowsNull();
}

bool AnalysePreTasksDueToCompletePage::checkEntries() { return preTaskEntry.check() && check(); }

void AnalysePreTasksDueToCompletePage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
    ListPage::writeBody(writer);
}

void AnalysePreTasksDueToCompletePage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntry(preTaskEntry);
    form.writeEntry(trainerEntry);
}

void AnalysePreTasksDueToCompletePage::writeList(fabrication::SectWriter& writer)
{
    writer.heading(com::String("{PreTask|s}"));
    applyCriteria(query);
    writer.writeGridEntry(grid);
}

void AnalysePreTasksDueToCompletePage::applyCriteria(Due& due)
{
    Due::Rule rule;
    if (tasksdue::chosen(search.preTask))
        rule.task = search.preTask.identity();
    if (tasksdue::chosen(search.trainer))
        rule.trainer = search.trainer.identity();
    due.apply(rule);
}

void AnalysePreTasksDueToCompletePage::Due::apply(const Rule& rule)
{
    Where::clear();
    // The record's own part of the rule, which also chooses the candidates of a page.
    recordConditions().clear();
    for (fabrication::Where* where : {static_cast<fabrication::Where*>(this), &recordConditions()}) {
        where->addChoiceEquals(status, CHOICE(PreEnrolmentStatus, started));
        where->addNotNull(startDate);
        if (rule.trainer != 0)
            where->addReferEquals(trainer, rule.trainer);
    }
    // A task introduced after the record started does not apply to it; an empty date on either
    // side compares false.
    addDateCompareValue(startDate, tasksdue::AtLeast, task.introductionDate);
    // Not done: no pre-event of the record has a task row of the task.
    addNotExistsExtendedFieldEqualsValue(schema::column::PreEvent_enrolment, schema::column::PreEventTask_event,
                                         schema::column::PreEventTask_task, task);
    if (rule.task != 0)
        task.whereEquals(rule.task);
    _rule = rule;
    _applied = true;
}

std::int32_t AnalysePreTasksDueToCompletePage::Due::countOn(odbc::Command* command, bool distinct)
{
    if (!_applied || distinct)
        return Query::countOn(command, distinct);
    com::String records =
        com::String::formatted(" and [r].[status] = %d", CHOICE(PreEnrolmentStatus, started)->identity());
    if (_rule.trainer != 0)
        records.appendFormat(" and [r].[trainer] = %d", _rule.trainer);
    com::String tasks;
    if (_rule.task != 0)
        tasks.format(" and [t].[_identity] = %d", _rule.task);
    return tasksdue::countPairs(command, {"PreEnrolment", "startDate", "PreTask", "PreEvent", "PreEventTask"}, records,
                                tasks);
}

void AnalysePreTasksDueToCompletePage::writeTo(fabrication::TableWriter& writer)
{
    writer.begin(framework::localize(com::String("{PreTask|s} due to Complete")));
    if (tasksdue::chosen(search.preTask))
        writer.criterion(framework::localize(com::String("{PreTask}:")), search.preTask.name.displayText());
    if (tasksdue::chosen(search.trainer))
        writer.criterion(framework::localize(com::String("{Trainer}:")), search.trainer.person.name.surnameFirst());
    // Its own query from the criteria as they stand, in student-identifier order.
    Due due;
    applyCriteria(due);
    fabrication::writeQuery(writer, due, tasksdue::PreColumns, &due.byIdentifier);
    writer.end();
}

// ---- Enrolments ---------------------------------------------------------------------------------

AnalyseTasksDueToCompletePage::Tasks::Tasks(fabrication::ValueContainer& container)
    : InjectValue(container, schema::table::Task), archived(*this, schema::table::Task),
      introductionDate(*this, schema::column::Task_introductionDate), name(*this, schema::column::Task_name),
      process(*this, schema::column::Task_process)
{}

AnalyseTasksDueToCompletePage::Tasks::~Tasks() = default;

AnalyseTasksDueToCompletePage::Due::Due()
    : Query(schema::table::Enrolment), course(*this, schema::column::Enrolment_course),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      proposedCommencementDate(*this, schema::column::Enrolment_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Enrolment_proposedCompletionDate),
      latestModuleEnd(*this, schema::column::ModuleEnrolment_enrolment,
                      schema::column::ModuleEnrolment_proposedEndDate),
      latestModuleStatus(latestModuleEnd, schema::column::ModuleEnrolment_status),
      status(*this, schema::column::Enrolment_status), student(*this, schema::column::Enrolment_student), task(*this),
      byCommencement(*this, com::String("{Enrolment.commencementDate}"), com::Atom::intern("date")),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      _commencementTerm(byCommencement, proposedCommencementDate, enrolmentDate),
      _commencementNamesTerm(byCommencement, student.person.name.family, student.person.name.given,
                             student.person.name.middle),
      _commencementIdentifierTerm(byCommencement, student.identifier),
      _identifierTerm(byIdentifier, student.identifier),
      _namesTerm(byName, student.person.name.family, student.person.name.given, student.person.name.middle),
      _namesIdentifierTerm(byName, student.identifier)
{
    latestModuleEnd.addChoiceIn2(latestModuleStatus, CHOICE(ModuleEnrolmentStatus, proposed),
                                 CHOICE(ModuleEnrolmentStatus, training));
    // An enrolment with twenty open tasks is twenty rows: a page sorts the enrolments that have
    // one, not every pair of enrolment and task.
    pageByRecords(task);
}

AnalyseTasksDueToCompletePage::Due::~Due() = default;

namespace tasksdue {

using Due = AnalyseTasksDueToCompletePage::Due;
using Column = fabrication::TableColumn<Due>;

constexpr Column Columns[] = {
    {.value = [](Due& q) -> fabrication::Value& { return q.student.identifier; }},
    {.value = [](Due& q) -> fabrication::Value& { return q.student.person.name; }},
    {.value = [](Due& q) -> fabrication::Value& { return q.status; }, .wrap = 10},
    {.caption = "{Enrolment.commencementDate}",
     .cell =
         [](Due& q, TableWriter& out) {
             out.date((q.proposedCommencementDate.isNull() ? q.enrolmentDate : q.proposedCommencementDate)
                          .storage()
                          .clock());
         }},
    {.caption = "{Enrolment.completionDate}",
     .cell =
         [](Due& q, TableWriter& out) {
             if (!q.proposedCompletionDate.isNull())
                 out.date(q.proposedCompletionDate.storage().clock());
             else if (!q.latestModuleEnd.isNull())
                 out.date(q.latestModuleEnd.date().clock());
             else
                 out.skip();
         }},
    {.value = [](Due& q) -> fabrication::Value& { return q.course; }, .wrap = 40},
    {.value = [](Due& q) -> fabrication::Value& { return q.task.name; }},
    {.value = [](Due& q) -> fabrication::Value& { return q.task.introductionDate; }},
};

}  // namespace tasksdue

AnalyseTasksDueToCompletePage::EnrolmentGrid::EnrolmentGrid(AnalyseTasksDueToCompletePage& page, Due& query)
    : ListGrid(page, com::String("{Enrolment}"), query, tasksdue::Columns, entryLinkRights(CHOICE(Entry, enrolment)), 1,
               0)
{}

void AnalyseTasksDueToCompletePage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    analysesgrid::startByName(*this, "ViewEnrolmentPage", identity != nullptr ? identity->identity() : 0);
}

bool AnalyseTasksDueToCompletePage::EnrolmentGrid::rowObject(com::Object*& out)
{
    return analysesgrid::studentOf(list().student, out);
}

void AnalyseTasksDueToCompletePage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                              const fabrication::GridLinkRights& rights, bool focused,
                                                              int selectionState)
{
    analysesgrid::writeLinksWithStudent(*this, writer, rights, focused, selectionState);
}

void AnalyseTasksDueToCompletePage::EnrolmentGrid::viewStudentClicked(qv::Link*) { analysesgrid::viewStudent(*this); }

AnalyseTasksDueToCompletePage* AnalyseTasksDueToCompletePage::create()
{
    return com::autorelease(new AnalyseTasksDueToCompletePage());
}

AnalyseTasksDueToCompletePage::AnalyseTasksDueToCompletePage()
    : ListPage(com::String("{Task|s} Due to Complete"), true, {}, 0), processEntry(*this, search.process),
      taskEntry(*this, search.task), grid(*this, query)
{
    search.process.setItem(CHOICE(Process, enrolment));
    prepareEntries();
}

void AnalyseTasksDueToCompletePage::advanceFrom(fabrication::Entry* after)
{
    if (after == &taskEntry) {
        searchClicked();
        return;
    }
    EntryPage::advanceFrom(after);
}

void AnalyseTasksDueToCompletePage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &processEntry)
        refresh();
}

qv::Page* AnalyseTasksDueToCompletePage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // The picker lists the tasks of a process: without one the entry resolves what was typed
    // among every task.
    if (entry == &taskEntry) {
        if (search.process.item() == nullptr)
            return nullptr;
        return SelectTaskPage::create(taskEntry.selectionAnswer(), search.process.item(), taskEntry.text());
    }
    return ListPage::pageFor(entry, action, argument);
}

bool AnalyseTasksDueToCompletePage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &taskEntry || entry == &processEntry)
        return true;
    return entry->allowsNull();
}

bool AnalyseTasksDueToCompletePage::checkEntries() { return taskEntry.check() && check(); }

void AnalyseTasksDueToCompletePage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
    ListPage::writeBody(writer);
}

void AnalyseTasksDueToCompletePage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntry(processEntry);
    form.writeEntry(taskEntry);
}

void AnalyseTasksDueToCompletePage::writeList(fabrication::SectWriter& writer)
{
    writer.heading(com::String("{Task|s}"));
    applyCriteria(query);
    writer.writeGridEntry(grid);
}

void AnalyseTasksDueToCompletePage::applyCriteria(Due& due)
{
    Due::Rule rule;
    // A chosen task is listed whatever its process, for the statuses of the chosen one.
    if (tasksdue::chosen(search.task))
        rule.task = search.task.identity();
    rule.process = search.process.item();
    if (rule.process == CHOICE(Process, enrolment)) {
        rule.statuses[0] = CHOICE(EnrolmentStatus, enrolled);
        rule.statuses[1] = CHOICE(EnrolmentStatus, training);
    } else if (rule.process == CHOICE(Process, commencement)) {
        rule.statuses[0] = CHOICE(EnrolmentStatus, training);
    } else if (rule.process == CHOICE(Process, successfulCompletion)) {
        rule.statuses[0] = CHOICE(EnrolmentStatus, completedSuccessfully);
    } else if (rule.process == CHOICE(Process, unsuccessfulCompletion)) {
        rule.statuses[0] = CHOICE(EnrolmentStatus, completedUnsuccessfully);
    } else if (rule.process == CHOICE(Process, cancellation)) {
        rule.statuses[0] = CHOICE(EnrolmentStatus, cancelled);
    }
    due.apply(rule);
}

void AnalyseTasksDueToCompletePage::Due::apply(const Rule& rule)
{
    Where::clear();
    addDateCompareValue(enrolmentDate, tasksdue::AtLeast, task.introductionDate);
    addNotExistsExtendedFieldEqualsValue(schema::column::Event_enrolment, schema::column::EventTask_event,
                                         schema::column::EventTask_task, task);
    addNull(task.archived);
    if (rule.task != 0)
        task.whereEquals(rule.task);
    else
        addChoiceEquals(task.process, rule.process);
    // The record's own part of the rule, which also chooses the candidates of a page.
    recordConditions().clear();
    for (fabrication::Where* where : {static_cast<fabrication::Where*>(this), &recordConditions()}) {
        where->addNotNull(enrolmentDate);
        if (rule.statuses[1] != nullptr)
            where->addChoiceIn2(status, rule.statuses[0], rule.statuses[1]);
        else if (rule.statuses[0] != nullptr)
            where->addChoiceEquals(status, rule.statuses[0]);
    }
    _rule = rule;
    _applied = true;
}

std::int32_t AnalyseTasksDueToCompletePage::Due::countOn(odbc::Command* command, bool distinct)
{
    if (!_applied || distinct)
        return Query::countOn(command, distinct);
    // No process and no task: the process compares with null, which chooses no task.
    if (_rule.task == 0 && _rule.process == nullptr)
        return 0;
    com::String tasks(" and [t].[_archived] is null");
    if (_rule.task != 0)
        tasks.appendFormat(" and [t].[_identity] = %d", _rule.task);
    else
        tasks.appendFormat(" and [t].[process] = %d", _rule.process->identity());
    com::String statuses;
    if (_rule.statuses[1] != nullptr)
        statuses.format(" and [r].[status] in (%d, %d)", _rule.statuses[0]->identity(), _rule.statuses[1]->identity());
    else if (_rule.statuses[0] != nullptr)
        statuses.format(" and [r].[status] = %d", _rule.statuses[0]->identity());
    return tasksdue::countPairs(command, {"Enrolment", "enrolmentDate", "Task", "Event", "EventTask"}, statuses, tasks);
}
