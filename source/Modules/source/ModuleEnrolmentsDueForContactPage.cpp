/*
 * Lists module enrolments in training whose latest training or contact event lies before a since
 * date, which is counted back from today by a chosen number of units. The search values feed
 * applyConditions, which rebuilds the conditions of the one shared query before either output runs
 * it: the grid on the page in writeList, or a printed or workbook table in writeTo. Both outputs
 * draw their columns from the same table. The since date is worked out afresh wherever it is
 * needed, so the marker beside the entries, the query and the heading of the table follow the same
 * rule.
 */
#include "Modules/ModuleEnrolmentsDueForContactPage.h"

#include "Application/Application.h"
#include "Application/DueType.h"
#include "Application/LinkRights.h"
#include "ModuleEnrolmentColumns.h"
#include "Modules/ModuleEnrolmentsBySheetPages.h"
#include "ModulesPickers.h"
#include "Shared/NoContactPeriod.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"
#include "values/varVariable.h"

namespace dueforcontact {

constexpr fabrication::Comparison Before = 3;
constexpr const char* ListTitle = "Module Enrolments due for Contact";

// A null reference and an identity of 0 both count as no choice, so such a filter adds neither a
// condition to the query nor a criterion line to the table.
bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

}  // namespace dueforcontact

// ---- The query ----------------------------------------------------------------------------------

ModuleEnrolmentsDueForContactPage::Events::Events(fabrication::ValueContainer& moduleEnrolments)
    : SubQuery(moduleEnrolments, schema::column::ModuleEvent_moduleEnrolment),
      event(*this, schema::column::ModuleEvent_event), date(event, schema::column::Event_date),
      type(event, schema::column::Event_type)
{}

// Course, employer and student hang on this reference rather than on the query itself, so the
// columns, filters and sort terms reach them by way of the enrolment.
ModuleEnrolmentsDueForContactPage::Contacts::Enrolment::Enrolment(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_enrolment), course(*this, schema::column::Enrolment_course),
      employer(*this, schema::column::Enrolment_employer), student(*this, schema::column::Enrolment_student)
{}

// Sorting by date falls back on the student's names and then the identifier where dates are equal;
// sorting by name falls back on the identifier. Members are built in the order the class declares
// them, whatever the order here, so events must be declared ahead of latest, and the sorts ahead
// of their terms.
ModuleEnrolmentsDueForContactPage::Contacts::Contacts()
    : Query(schema::table::ModuleEnrolment), enrolment(*this), module(*this, schema::column::ModuleEnrolment_module),
      events(*this), latest(events, events.date), status(*this, schema::column::ModuleEnrolment_status),
      trainer(*this, schema::column::ModuleEnrolment_trainer),
      byDate(*this, com::String("Date"), com::Atom::intern("date")),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")), _date(byDate, latest),
      _dateNames(byDate, enrolment.student.person.name.family, enrolment.student.person.name.given,
                 enrolment.student.person.name.middle),
      _dateIdentifier(byDate, enrolment.student.identifier), _identifier(byIdentifier, enrolment.student.identifier),
      _names(byName, enrolment.student.person.name.family, enrolment.student.person.name.given,
             enrolment.student.person.name.middle),
      _namesIdentifier(byName, enrolment.student.identifier)
{
    // The latest event is shown, tested against the since date and sorted by.
    latest.joinGrouped();
}

ModuleEnrolmentsDueForContactPage::Contacts::~Contacts() = default;

// ---- The grid -----------------------------------------------------------------------------------

namespace dueforcontact {

using Contacts = ModuleEnrolmentsDueForContactPage::Contacts;
using Column = fabrication::TableColumn<Contacts>;
using fabrication::TableWriter;

using modulecolumns::surnameFirst;

// The grid shows the course and the module as one value each; the documents show their codes,
// the workbook their names beside them under the same heading, the employer and the trainer.
constexpr Column Columns[] = {
    modulecolumns::studentIdentifier<Contacts>({10, 30}),
    modulecolumns::studentName<Contacts>({20, 80}, TableWriter::Everywhere),
    {.caption = "Recent",
     .cell =
         [](Contacts& q, TableWriter& out) {
             // The screen takes the value's display text; the other outputs are handed the clock
             // value, so they receive a date and not a piece of text.
             if (out.output() == TableWriter::Screen)
                 out.text(q.latest.displayText());
             else
                 out.date(q.latest.storage().clock());
         },
     .format = {10, 30}},
    modulecolumns::course<Contacts>(30),
    modulecolumns::courseCode<Contacts>("Course", {10, 60}, TableWriter::Documents),
    modulecolumns::courseName<Contacts>("", {30, 0}),
    modulecolumns::module<Contacts>(40),
    modulecolumns::moduleCode<Contacts>("Module", {10, 77}, TableWriter::Documents),
    modulecolumns::moduleName<Contacts>("", {30, 0}),
    {.caption = "Employer",
     .value = [](Contacts& q) -> fabrication::Value& { return q.enrolment.employer.name; },
     .format = {30, 0},
     .shown = TableWriter::Workbook},
    {.caption = "Trainer",
     .value = [](Contacts& q) -> fabrication::Value& { return q.trainer; },
     .cell = [](Contacts& q, TableWriter& out) { out.text(surnameFirst(q.trainer.person)); },
     .format = {20, 0},
     .shown = TableWriter::Screen | TableWriter::Workbook,
     .wrap = 20},
};

}  // namespace dueforcontact

ModuleEnrolmentsDueForContactPage::EnrolmentGrid::EnrolmentGrid(ModuleEnrolmentsDueForContactPage& page,
                                                                Contacts& query)
    : ListGrid(page, com::String("{ModuleEnrolment}"), query, dueforcontact::Columns,
               fabrication::GridLinkRights::allLinks, 1, 0)
{}

// Asks for the rights of the enrolment entry at each call, in place of the allLinks passed at
// construction. The result is kept in a member because a reference to it is returned; the next
// call overwrites what that reference shows.
const fabrication::GridLinkRights& ModuleEnrolmentsDueForContactPage::EnrolmentGrid::linkRights()
{
    _rights = entryLinkRights(CHOICE(Entry, enrolment));
    return _rights;
}

// Opens the enrolment, in keeping with rowIdentity. A null identity is passed on as 0.
void ModuleEnrolmentsDueForContactPage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    modules::startByName(*this, "ViewEnrolmentPage", identity != nullptr ? identity->identity() : 0);
}

// A row stands for its enrolment although the query reads module enrolments, so two modules of one
// enrolment give rows with the same identity. linkRights and viewRecord count on this being an
// enrolment.
std::int32_t ModuleEnrolmentsDueForContactPage::EnrolmentGrid::rowIdentity() { return list().enrolment.identity(); }

// The row's object is the student, while its identity is the enrolment, so one row can lead to
// either record.
bool ModuleEnrolmentsDueForContactPage::EnrolmentGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(list().enrolment.student.identity());
    return true;
}

void ModuleEnrolmentsDueForContactPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                                  const fabrication::GridLinkRights& rights,
                                                                  bool focused, int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    // The rights passed in belong to enrolments, so the student link asks for the view right of
    // the student entry itself.
    writer.link(entryRight(CHOICE(Entry, student), fabrication::Right::View), com::String("View {Student}"));
    writer.linkAction().bind(this, &EnrolmentGrid::viewStudentClicked);
    // Neither linkAction nor setLinkEnabled names a link, so both have to stay directly behind the
    // student link they concern.
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    writeSortMenu(writer);
}

void ModuleEnrolmentsDueForContactPage::EnrolmentGrid::viewStudentClicked(qv::Link*)
{
    modules::viewSelectedStudent(*this);
}

// ---- The page -----------------------------------------------------------------------------------

ModuleEnrolmentsDueForContactPage* ModuleEnrolmentsDueForContactPage::create()
{
    // The page is handed back autoreleased: a caller must not release it, and has to retain it to
    // keep it.
    return com::autorelease(new ModuleEnrolmentsDueForContactPage());
}

void ModuleEnrolmentsDueForContactPage::open(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

ModuleEnrolmentsDueForContactPage::ModuleEnrolmentsDueForContactPage()
    : ListPage(com::String(Title)), dueCountEntry(*this, search.dueCount), dueTypeEntry(*this, search.dueType),
      employerEntry(*this, search.employer), trainerEntry(*this, search.trainer), grid(*this, query)
{
    // The page opens on one month. The defaults are in place before prepareEntries runs, and
    // before the marker or the query first asks for the since date.
    search.dueCount.storage().set(1);
    search.dueType.setItem(CHOICE(DueType, months));
    // The marker keeps no text of its own; writeSinceMarker supplies it at each writing, so it
    // shows the current count and unit.
    sinceMarker.writer().bind(this, &ModuleEnrolmentsDueForContactPage::writeSinceMarker);
    prepareEntries();
}

// Takes today as an argument, so the result depends on nothing but what is passed in; sinceDate
// supplies the real day. From 31 March, 2 weeks back is 17 March, and 1 month back is the last day
// of February.
com::Clock ModuleEnrolmentsDueForContactPage::sinceDateFrom(const com::Calendar& today, std::int32_t count,
                                                            const framework::ModelOfChoiceItem* unit)
{
    // Back as the due pages count overdue: weeks of seven days, months and years day-clamped.
    return dueDateFrom(today, false, count, unit);
}

// An emptied count reads as 0, so the storage of a null value is not read; the since date is then
// asked for zero units back.
std::int32_t ModuleEnrolmentsDueForContactPage::count() const
{
    return search.dueCount.isNull() ? 0 : search.dueCount.storage().value();
}

// Nothing is cached: a page left open past midnight uses the new day the next time it writes its
// marker or list.
com::Clock ModuleEnrolmentsDueForContactPage::sinceDate() const
{
    com::Calendar today;
    today.setToday();
    return sinceDateFrom(today, count(), search.dueType.item());
}

void ModuleEnrolmentsDueForContactPage::writeSinceMarker(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    // The leading space parts the text from the entry written before it.
    writer.text(com::String::formatted(" since %s", sinceDate().relativeDateText(true)));
}

// The two filters may stay empty whatever the entries themselves would answer. The count and the
// unit keep their own rule.
bool ModuleEnrolmentsDueForContactPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &employerEntry || entry == &trainerEntry)
        return true;
    return entry->allowsNull();
}

// Leaving the trainer entry, the last one written by writeCriteria, reads the list again; from the
// other entries the focus moves on as usual.
void ModuleEnrolmentsDueForContactPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &trainerEntry) {
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

// A new count or unit rewrites the marker at once, while the list keeps its rows until the page is
// refreshed.
void ModuleEnrolmentsDueForContactPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &dueCountEntry || entry == &dueTypeEntry)
        sinceMarker.rewrite(this);
}

// An entry without a picker here, or a null from pickerPage, falls through to the base page.
qv::Page* ModuleEnrolmentsDueForContactPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    qv::Page* picker = nullptr;
    if (entry == &employerEntry)
        picker = modules::pickerPage("SelectEmployerPage", employerEntry, search.employer);
    else if (entry == &trainerEntry)
        picker = modules::pickerPage("SelectTrainerPage", trainerEntry, search.trainer);
    return picker != nullptr ? picker : EntryPage::pageFor(entry, action, argument);
}

void ModuleEnrolmentsDueForContactPage::applyConditions()
{
    // The query object lives as long as the page and this method runs for each output, so both
    // sets of conditions are cleared first. Without that, a change from 1 month to 2 would leave
    // the old since date in force beside the new one.
    query.events.Where::clear();
    // The types are restricted inside the subquery, so the latest date is taken among training and
    // contact events alone. An event of another type, however recent, does not count as contact.
    query.events.addChoiceIn2(query.events.type, CHOICE(EventType, training), CHOICE(EventType, contact));
    query.Where::clear();
    query.addChoiceEquals(query.status, CHOICE(ModuleEnrolmentStatus, training));
    // No such event at all gives no latest date, which is never before the since date.
    query.addDateMaxOfCompare(query.latest, dueforcontact::Before, sinceDate());
    if (dueforcontact::chosen(search.employer))
        query.addReferEquals(query.enrolment.employer, search.employer.identity());
    if (dueforcontact::chosen(search.trainer))
        query.addReferEquals(query.trainer, search.trainer.identity());
}

// The trainer entry has to stay last, because advanceFrom takes leaving it as the end of the
// criteria.
void ModuleEnrolmentsDueForContactPage::writeCriteria(fabrication::FormWriter& form)
{
    writeNoContactPeriod(form, dueCountEntry, dueTypeEntry, sinceMarker);
    form.writeEntry(employerEntry);
    form.writeEntry(trainerEntry);
}

void ModuleEnrolmentsDueForContactPage::writeList(fabrication::SectWriter& writer)
{
    // The grid runs the query while it is written, so the conditions must be in place beforehand.
    applyConditions();
    writer.writeGridEntry(grid);
}

void ModuleEnrolmentsDueForContactPage::writeTo(fabrication::TableWriter& writer)
{
    const com::String title(dueforcontact::ListTitle);
    writer.begin(title);
    // "1 month", "2 months": a single one without the unit's plural "s".
    com::String unit;
    // Without a unit the text stays empty and the line still gives the count.
    if (const framework::ModelOfChoiceItem* item = search.dueType.item()) {
        unit = framework::localize(item->title());
        // With a count of 1, "months" has length 6 and an "s" at index 5, so the first 5
        // characters are kept: "month". A localized title that ends otherwise is left whole, and
        // the length test guards the index when the title is empty.
        if (count() == 1 && unit.length() > 0 && unit.characterAtIndex(unit.length() - 1) == 's') {
            com::String single;
            single.setLeft(unit, unit.length() - 1);
            unit = single;
        }
    }
    writer.line(com::String::formatted("No contact for %d %s", count(), unit.cString()),
                com::String::formatted("(Since %s)", sinceDate().relativeDateText(false)));
    if (dueforcontact::chosen(search.employer))
        writer.criterion(com::String("Employer:"), search.employer.name.displayText());
    if (dueforcontact::chosen(search.trainer))
        writer.criterion(com::String("Trainer:"), search.trainer.person.name.surnameFirst());
    // Applied again here because the table can be written without the list having been written
    // since the last change to the search values.
    applyConditions();
    // The table is given the date sort explicitly and does not depend on the order picked in the
    // grid's sort menu.
    grid.writeTable(writer, &query.byDate);
    writer.end();
}
