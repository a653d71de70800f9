/*
 * Lists the tasks completed by events of enrolments within a period, on screen or as a workbook.
 * The entries edit the search criteria, and restrictQuery turns those into conditions on one
 * Completions query, which joins an enrolment to its events and their tasks. The grid on screen
 * and the workbook both read that query, so writeList and writeTo each call restrictQuery before
 * any row is written. One column table serves both outputs, each column being marked for the
 * screen or for the workbook.
 */
#include "PreEnrolments/SearchTasksCompletePage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/Permissions.h"
#include "Courses/ListCoursesPage.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "People/ViewStudentPage.h"
#include "PreEnrolments/TaskPages.h"
#include "Shared/PeriodEntries.h"
#include "Shared/StudentLink.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/NamesValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"
#include "values/comClock.h"
#include "values/varVariable.h"

#include "PreEnrolmentRights.h"

namespace taskscomplete {

using Completions = SearchTasksCompletePage::Completions;
using Column = fabrication::TableColumn<Completions>;
using fabrication::TableWriter;
using fabrication::Value;

// Operators for the two ends of the period in restrictQuery: AtLeast goes with the From day and
// AtMost with the Thru day. Swapping them would turn the range inside out.
constexpr fabrication::Comparison AtLeast = 2;
constexpr fabrication::Comparison AtMost = 4;

// An identity of 0 counts as no choice, just as null does. Without the second test a value set to
// 0 would add a condition that looks for row 0.
bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

// Copies the first date that is set into day, so the order of the list is the order of preference.
// When none is set it returns false and leaves day as it was, so a caller must test the result
// before using day. The dates come as pointers because an initializer_list cannot hold references.
bool firstSet(com::Clock& day, std::initializer_list<const fabrication::DateValue*> dates)
{
    for (const fabrication::DateValue* date : dates)
        if (!date->isNull()) {
            day = date->storage().clock();
            return true;
        }
    return false;
}

// Serves both the screen column and the workbook column, so the two outputs derive the day by the
// same rule.
void commenceCell(Completions& q, TableWriter& out)
{
    com::Clock day;
    if (q.commencement(day))
        out.date(day);
    else
        out.skip();
}

void completeCell(Completions& q, TableWriter& out)
{
    com::Clock day;
    if (q.completion(day))
        out.date(day);
    else
        out.skip();
}

// For a stored date, as against the two derived ones above. The null test has to come before
// storage() is read.
void dateCell(TableWriter& out, const fabrication::DateValue& date)
{
    if (date.isNull())
        out.skip();
    else
        out.date(date.storage().clock());
}

// The grid shows the student's names as one value, the course as one and the derived days under
// the enrolment's own captions; the workbook has the codes and names in columns of their own, the
// status's title, the trainer and the location.
constexpr Column Columns[] = {
    {.value = [](Completions& q) -> Value& { return q.student.identifier; }, .shown = TableWriter::Screen},
    {.value = [](Completions& q) -> Value& { return q.student.person.name; }, .shown = TableWriter::Screen},
    {.value = [](Completions& q) -> Value& { return q.status; }, .shown = TableWriter::Screen, .wrap = 10},
    {.caption = "{Enrolment.commencementDate}", .cell = commenceCell, .shown = TableWriter::Screen},
    {.caption = "{Enrolment.completionDate}", .cell = completeCell, .shown = TableWriter::Screen},
    {.value = [](Completions& q) -> Value& { return q.course; }, .shown = TableWriter::Screen, .wrap = 40},
    {.value = [](Completions& q) -> Value& { return q.task; }, .shown = TableWriter::Screen},
    {.value = [](Completions& q) -> Value& { return q.eventDate; }, .shown = TableWriter::Screen},
    {.caption = "Student ID",
     .cell = [](Completions& q, TableWriter& out) { out.text(q.student.identifier.displayText()); },
     .format = {10},
     .shown = TableWriter::Workbook},
    {.caption = "Student Name",
     .cell = [](Completions& q, TableWriter& out) { out.text(q.student.person.name.surnameFirst()); },
     .format = {30},
     .shown = TableWriter::Workbook},
    {.caption = "Status",
     .cell =
         [](Completions& q, TableWriter& out) {
             // A null status gives an empty text, so itemTitle is asked only of a status that is
             // set. The title is localized here because text() is handed a finished string.
             out.text(q.status.isNull() ? com::String() : framework::localize(q.status.itemTitle()));
         },
     .format = {10},
     .shown = TableWriter::Workbook},
    {.caption = "Commencement Date", .cell = commenceCell, .format = {10}, .shown = TableWriter::Workbook},
    {.caption = "Completion Date", .cell = completeCell, .format = {10}, .shown = TableWriter::Workbook},
    {.caption = "Course Code",
     .cell = [](Completions& q, TableWriter& out) { out.text(q.course.identifier.displayText()); },
     .format = {10},
     .shown = TableWriter::Workbook},
    {.caption = "Course Name",
     .cell = [](Completions& q, TableWriter& out) { out.text(q.course.name.displayText()); },
     .format = {30},
     .shown = TableWriter::Workbook},
    {.caption = "Task",
     .cell = [](Completions& q, TableWriter& out) { out.text(q.task.name.displayText()); },
     .format = {30},
     .shown = TableWriter::Workbook},
    {.caption = "Completed",
     .cell = [](Completions& q, TableWriter& out) { dateCell(out, q.eventDate); },
     .format = {10},
     .shown = TableWriter::Workbook},
    {.caption = "Trainer",
     .cell =
         [](Completions& q, TableWriter& out) {
             // An enrolment may have no trainer. The cell is then skipped before the person's name
             // is reached through the empty reference.
             if (q.trainer.isNull())
                 out.skip();
             else
                 out.text(q.trainer.person.name.surnameFirst());
         },
     .format = {30},
     .shown = TableWriter::Workbook},
    {.caption = "Location",
     .cell = [](Completions& q, TableWriter& out) { out.text(q.deliveryLocation.name.displayText()); },
     .format = {30},
     .shown = TableWriter::Workbook},
};

}  // namespace taskscomplete

// ---- The query ----------------------------------------------------------------------------------

SearchTasksCompletePage::Completions::Completions()
    : Query(schema::table::Enrolment), commencementDate(*this, schema::column::Enrolment_commencementDate),
      completionDate(*this, schema::column::Enrolment_completionDate), course(*this, schema::column::Enrolment_course),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      deliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation),
      proposedCommencementDate(*this, schema::column::Enrolment_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Enrolment_proposedCompletionDate),
      status(*this, schema::column::Enrolment_status), student(*this, schema::column::Enrolment_student),
      trainer(*this, schema::column::Enrolment_trainer), event(*this, schema::column::Event_enrolment),
      eventDate(event, schema::column::Event_date), eventTask(event, schema::column::EventTask_event),
      task(eventTask, schema::column::EventTask_task),
      byEventDate(*this, com::String("{Event.date}"), com::Atom::intern("date"), fabrication::Sort::Identity),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier"),
                   fabrication::Sort::Identity),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name"), fabrication::Sort::Identity),
      _eventDate(byEventDate, eventDate),
      _eventNames(byEventDate, student.person.name.family, student.person.name.given, student.person.name.middle),
      _eventIdentifier(byEventDate, student.identifier), _identifier(byIdentifier, student.identifier),
      _names(byName, student.person.name.family, student.person.name.given, student.person.name.middle),
      _namesIdentifier(byName, student.identifier)
{
    // Only the enrolments' events that completed a task.
    event.outer = false;
    // task hangs on eventTask, which hangs on event, so both links must be inner. With either left
    // outer, enrolments without an event, or events without a task, could come through as rows.
    eventTask.outer = false;
}

SearchTasksCompletePage::Completions::~Completions() = default;

bool SearchTasksCompletePage::Completions::commencement(com::Clock& day) const
{
    // The actual day wins, then the proposed one, then the enrolment day. With no actual day, a
    // proposed 3 March and an enrolment on 20 February, the answer is 3 March; without the
    // proposed day it is 20 February.
    return taskscomplete::firstSet(day, {&commencementDate, &proposedCommencementDate, &enrolmentDate});
}

bool SearchTasksCompletePage::Completions::completion(com::Clock& day) const
{
    // There is no third date to fall back on here, so an enrolment with neither an actual nor a
    // proposed completion returns false and its cell is skipped.
    return taskscomplete::firstSet(day, {&completionDate, &proposedCompletionDate});
}

// ---- The grid -----------------------------------------------------------------------------------

SearchTasksCompletePage::EnrolmentGrid::EnrolmentGrid(SearchTasksCompletePage& page, Completions& query)
    : ListGrid(page, com::String("{Enrolment}"), query, taskscomplete::Columns, fabrication::GridLinkRights::allLinks,
               1, 0)
{}

const fabrication::GridLinkRights& SearchTasksCompletePage::EnrolmentGrid::linkRights()
{
    // The rights are worked out again at each call and kept in a member, because the method
    // returns a reference, which must outlive the call.
    _rights = entryLinkRights(CHOICE(Entry, enrolment));
    return _rights;
}

void SearchTasksCompletePage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                        const fabrication::GridLinkRights& rights, bool focused,
                                                        int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    shared::writeStudentLink(writer, *this, &EnrolmentGrid::viewStudentClicked, fabrication::aRowHighlighted(focused));
    writeSortMenu(writer);
}

void SearchTasksCompletePage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    // The test comes before identity is dereferenced. The page gets a new Identity with the same
    // number, not the object passed in.
    if (preenrolments::holds(identity))
        ViewEnrolmentPage::open(*this, var::Identity::create(identity->identity()), nullptr);
}

// The object for a row carries the student's identity, not the enrolment's, and holds 0 when the
// row has no student. It returns true in both cases, so a caller has to look at the number to tell
// them apart.
bool SearchTasksCompletePage::EnrolmentGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(list().student.isNull() ? 0 : list().student.identity());
    return true;
}

void SearchTasksCompletePage::EnrolmentGrid::viewStudentClicked(qv::Link*)
{
    // Does nothing when selectedStudent gives null.
    if (var::Identity* student = shared::selectedStudent(*this))
        ViewStudentPage::open(*this, student, nullptr);
}

// ---- The page -----------------------------------------------------------------------------------

SearchTasksCompletePage::SearchTasksCompletePage()
    : ListPage(com::String(Title), true, {.dated = "Printed:"}, fabrication::TableWriter::Workbook),
      datesTypeEntry(*this, search.datesType), datesFromEntry(*this, search.datesFrom),
      datesThruEntry(*this, search.datesThru), courseEntry(*this, search.course), processEntry(*this, search.process),
      taskEntry(*this, search.task), grid(*this, query)
{
    // The starting criteria are last month and the enrolment process. They are put into the search
    // values that the entries are bound to, ahead of prepareEntries.
    shared::startPeriod(search.datesType, search.datesFrom, search.datesThru, CHOICE(DatesType, lastMonth));
    search.process.setItem(CHOICE(Process, enrolment));
    prepareEntries();
}

SearchTasksCompletePage* SearchTasksCompletePage::create() { return com::autorelease(new SearchTasksCompletePage()); }

// Keeps the period type and its two dates in step. Picking a type fills in both dates, and editing
// either date turns the type to custom, so the type shown does not claim a range that the dates no
// longer match.
void SearchTasksCompletePage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &datesTypeEntry) {
        com::Calendar from, thru;
        // Both days are cleared first so that a year of 0 after the call can mean that the type
        // has no range of its own. The dates already entered then stay.
        from.clear();
        thru.clear();
        periodDateRange(search.datesType.item(), from, thru);
        if (from.year != 0) {
            datesFromEntry.setDate(from);
            datesThruEntry.setDate(thru);
        }
    } else if (entry == &datesFromEntry || entry == &datesThruEntry) {
        datesTypeEntry.setChoice(CHOICE(DatesType, custom));
    }
}

// The task is the last entry that writeCriteria puts on the form, so moving on from it runs the
// search. If the order of the form changes, this test has to follow it.
void SearchTasksCompletePage::advanceFrom(fabrication::Entry* after)
{
    if (after == &taskEntry) {
        searchClicked();
        return;
    }
    ListPage::advanceFrom(after);
}

// Gives the course and task entries their pickers, each passed the place for its answer and the
// text typed so far. SelectTaskPage::create throws when the process is null, so the task case
// tests it first and otherwise falls through to the base class.
qv::Page* SearchTasksCompletePage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &courseEntry)
        return SelectCoursePage::create(courseEntry.selectionAnswer(), courseEntry.text(), com::String("Select {}"),
                                        false);
    // The process is required and preset, so the picker always has one.
    if (entry == &taskEntry && search.process.item() != nullptr)
        return SelectTaskPage::create(taskEntry.selectionAnswer(), search.process.item(), taskEntry.text());
    return ListPage::pageFor(entry, action, argument);
}

bool SearchTasksCompletePage::allowsNull(fabrication::Entry* entry)
{
    // An empty From or Thru searches, and lists nothing.
    if (entry == &courseEntry || entry == &taskEntry || entry == &datesFromEntry || entry == &datesThruEntry)
        return true;
    // The period type and the process are left to the rule of their own entries.
    return entry->allowsNull();
}

void SearchTasksCompletePage::writeCriteria(fabrication::FormWriter& form)
{
    form.writePeriod(com::String("Completed"), true, datesTypeEntry, datesFromEntry, datesThruEntry);
    form.writeEntry(courseEntry);
    form.writeEntry(processEntry);
    form.writeEntry(taskEntry);
}

void SearchTasksCompletePage::writeList(fabrication::SectWriter& writer)
{
    // Must come before the grid is written, since the grid reads its rows through this query.
    restrictQuery();
    writer.writeGridEntry(grid);
}

void SearchTasksCompletePage::restrictQuery()
{
    using namespace taskscomplete;
    // The query lives as long as the page, and each search or export adds its conditions anew.
    // Without the clear they would pile up: a search for course 7 followed by one for course 9
    // would ask for both at once and list nothing.
    query.Where::clear();
    // Both bounds always apply: an empty one becomes a null that no day equals or passes.
    const com::Clock from = search.datesFrom.isNull() ? com::Clock() : search.datesFrom.storage().clock();
    const com::Clock thru = search.datesThru.isNull() ? com::Clock() : search.datesThru.storage().clock();
    query.addDateCompare(query.eventDate, AtLeast, from);
    query.addDateCompare(query.eventDate, AtMost, thru);
    if (chosen(search.course))
        query.addReferEquals(query.course, search.course.identity());
    // A chosen task decides alone, and the process is not tested as well. With task 12 chosen the
    // condition is task = 12; with none chosen, the rows are those whose task belongs to the
    // chosen process.
    if (chosen(search.task))
        query.addReferEquals(query.task, search.task.identity());
    else
        query.addChoiceEquals(query.task.process, search.process.item());
}

// Writes the title, then the criteria as heading lines, then the table, between begin and end. It
// restricts the query itself, so the export follows the criteria as they stand now and does not
// rely on writeList having run.
void SearchTasksCompletePage::writeTo(fabrication::TableWriter& writer)
{
    using fabrication::TableWriter;
    writer.begin(framework::localize(com::String(Title)));
    // Empty dates become the same null clocks as in restrictQuery, so the period in the heading is
    // the one the rows were picked by.
    const com::Clock from = search.datesFrom.isNull() ? com::Clock() : search.datesFrom.storage().clock();
    const com::Clock thru = search.datesThru.isNull() ? com::Clock() : search.datesThru.storage().clock();
    writer.period(com::String("Completed:"), from, thru);
    // The same test as in restrictQuery, so a course is named in the heading just when it narrows
    // the rows.
    if (taskscomplete::chosen(search.course)) {
        using Part = TableWriter::Part;
        const Part course[] = {{Part::Plain, search.course.identifier.displayText()},
                               {Part::Plain, search.course.name.displayText()}};
        writer.criterionParts(framework::localize(com::String("{Course}:")), course);
    }
    // The process is named whenever it is set, even if a chosen task takes its place as the
    // condition.
    if (!search.process.isNull())
        writer.criterion(framework::localize(com::String("{Process}:")),
                         framework::localize(search.process.itemTitle()));
    if (taskscomplete::chosen(search.task))
        writer.criterion(framework::localize(com::String("{Task}:")), search.task.name.displayText());
    restrictQuery();
    // The sort is passed explicitly: by event date, then by the student's names, then by the
    // student's identifier.
    grid.writeTable(writer, &query.byEventDate);
    writer.end();
}
