/*
 * Searches pre-enrolments by a form of criteria, lists them in a grid and exports the same
 * selection as a workbook. The criteria live in searchRecord, and restrictQuery turns them into
 * conditions on the shared rows query just before the grid or the workbook reads it. One table of
 * columns serves both outputs, each column marked for the screen or for the workbook. The grid's
 * ticks show or hide screen columns and also choose the workbook's optional ones.
 */
#include "PreEnrolments/SearchPreEnrolmentsPage.h"

#include <vector>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "Courses/ListCoursesPage.h"
#include "People/ViewStudentPage.h"
#include "PreEnrolments/PreEnrolmentPages.h"
#include "PreEnrolments/ViewPreEnrolmentPage.h"
#include "Shared/PickerRequest.h"
#include "Shared/StudentLink.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/NamesValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableRefer.h"
#include "values/comState.h"
#include "values/varVariable.h"

#include "PreEnrolmentRights.h"

namespace preenrolmentsearch {

using Rows = SearchPreEnrolmentsPage::Rows;
using Column = fabrication::TableColumn<Rows>;
using fabrication::TableWriter;
using fabrication::Value;
using Part = TableWriter::Part;

// The comparisons restrictQuery hands to addDateCompare for the two ends of the start date range.
constexpr fabrication::Comparison AtLeast = 2;
constexpr fabrication::Comparison AtMost = 4;

// The workbook's optional columns, by the ticks that ask for them.
constexpr unsigned IntakeOption = 1;
// Each option is a bit of its own, so that exportOptions can join them in one number; a new option
// needs the next free bit.
constexpr unsigned EmployerOption = 2;
constexpr unsigned FundingTypeOption = 4;
constexpr unsigned TrainerOption = 8;

// A value that is null and one that holds identity 0 both count as no choice, so neither may
// become a condition.
bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }
std::int32_t identityOf(const fabrication::ReferValue& value) { return value.isNull() ? 0 : value.identity(); }

// A code and its name in one cell, the code in bold; empty without either.
std::vector<Part> codeAndName(const com::String& code, const com::String& name)
{
    std::vector<Part> parts;
    if (!code.isEmpty())
        parts.push_back({Part::Bold, code});
    // The name gets a leading space only when a code stands before it. Code "C10" and name
    // "Carpentry" give a bold "C10" and a plain " Carpentry"; without a code the single part is
    // "Carpentry".
    if (!name.isEmpty())
        parts.push_back(
            {Part::Plain, parts.empty() ? name : com::String::formatted(" %s", name.cString()), {}, !parts.empty()});
    return parts;
}

void dateOrEmpty(TableWriter& out, fabrication::DateValue& date)
{
    // A null date has no clock to read, so its cell is skipped instead of written.
    if (date.isNull())
        out.skip();
    else
        out.date(date.storage().clock());
}

// The grid shows the employer and the intake only when ticked, the student's names as one value and
// the course as one; the workbook has the names, the codes and the dates in columns of their own,
// and its optional columns by the ticks.
constexpr Column Columns[] = {
    {.value = [](Rows& q) -> Value& { return q.employer; }, .shown = TableWriter::Screen, .wrap = 20},
    {.value = [](Rows& q) -> Value& { return q.student.identifier; }, .shown = TableWriter::Screen},
    {.value = [](Rows& q) -> Value& { return q.student.person.name; }, .shown = TableWriter::Screen},
    {.value = [](Rows& q) -> Value& { return q.status; }, .shown = TableWriter::Screen, .wrap = 10},
    {.value = [](Rows& q) -> Value& { return q.startDate; }, .shown = TableWriter::Screen},
    {.value = [](Rows& q) -> Value& { return q.course; }, .shown = TableWriter::Screen, .wrap = 40},
    {.value = [](Rows& q) -> Value& { return q.intake; }, .shown = TableWriter::Screen},
    {.caption = "Identifier",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.student.identifier.displayText()); },
     .format = {10},
     .shown = TableWriter::Workbook},
    {.caption = "Surname",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.student.person.name.family.displayText()); },
     .format = {20},
     .shown = TableWriter::Workbook},
    {.caption = "Given Names",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.student.person.name.givenNames()); },
     .format = {25},
     .shown = TableWriter::Workbook},
    {.caption = "Status",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.status.isNull() ? com::String() : q.status.abbreviation()); },
     .format = {12},
     .shown = TableWriter::Workbook},
    {.caption = "Start Date",
     .cell = [](Rows& q, TableWriter& out) { dateOrEmpty(out, q.startDate); },
     .format = {10},
     .shown = TableWriter::Workbook},
    {.caption = "Finish Date",
     .cell = [](Rows& q, TableWriter& out) { dateOrEmpty(out, q.finishDate); },
     .format = {10},
     .shown = TableWriter::Workbook},
    {.caption = "Course Code",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.course.identifier.displayText()); },
     .format = {10},
     .shown = TableWriter::Workbook},
    {.caption = "Course Name",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.course.name.displayText()); },
     .format = {40},
     .shown = TableWriter::Workbook},
    {.caption = "Intake",
     .cell =
         [](Rows& q, TableWriter& out) {
             // An intake with neither code nor name yields no parts, which leaves the cell empty.
             const std::vector<Part> parts =
                 codeAndName(q.intake.identifier.displayText(), q.intake.name.displayText());
             out.textParts(parts);
         },
     .format = {20},
     .shown = TableWriter::Workbook,
     .option = IntakeOption},
    {.caption = "Employer",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.employer.name.displayText()); },
     .format = {20},
     .shown = TableWriter::Workbook,
     .option = EmployerOption},
    {.caption = "Funding Type",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.fundingType.name.displayText()); },
     .format = {20},
     .shown = TableWriter::Workbook,
     .option = FundingTypeOption},
    {.caption = "Trainer",
     .cell =
         [](Rows& q, TableWriter& out) {
             // The null test keeps the name from being built for a pre-enrolment without a
             // trainer.
             out.text(q.trainer.isNull() ? com::String() : q.trainer.person.name.surnameFirst());
         },
     .format = {20},
     .shown = TableWriter::Workbook,
     .option = TrainerOption},
};

}  // namespace preenrolmentsearch

// ---- The query ----------------------------------------------------------------------------------

SearchPreEnrolmentsPage::Rows::Student::Student(fabrication::ValueContainer& container)
    : StudentRefer(container, schema::column::PreEnrolment_student),
      currentEmployer(*this, schema::column::Student_currentEmployer)
{}

// The type hangs on the funding value, which is followed backwards: from the pre-enrolment to the
// PreFunding row whose enrolment column points at it, then on to that row's type.
SearchPreEnrolmentsPage::Rows::FundingType::FundingType(fabrication::ReverseValue& funding)
    : ReferValue(funding, schema::column::PreFunding_type), name(*this, schema::column::FundingType_name)
{}

// Three sort orders are offered: identifier, name and start date. The last two end with the
// student's identifier, so rows that tie have a settled order: two students with the same family,
// given and middle names are listed by identifier.
SearchPreEnrolmentsPage::Rows::Rows()
    : Query(schema::table::PreEnrolment), course(*this, schema::column::PreEnrolment_course),
      employer(*this, schema::column::PreEnrolment_employer),
      finishDate(*this, schema::column::PreEnrolment_finishDate), intake(*this, schema::column::PreEnrolment_intake),
      reportTo(*this, schema::column::PreEnrolment_reportTo), startDate(*this, schema::column::PreEnrolment_startDate),
      status(*this, schema::column::PreEnrolment_status), student(*this),
      trainer(*this, schema::column::PreEnrolment_trainer), funding(*this, schema::column::PreFunding_enrolment),
      fundingType(funding), byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier"),
                                         fabrication::Sort::Identity),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name"), fabrication::Sort::Identity),
      byStartDate(*this, com::String("{PreEnrolment.startDate}"), com::Atom::intern("startDate"),
                  fabrication::Sort::Identity),
      _identifier(byIdentifier, student.identifier),
      _names(byName, student.person.name.family, student.person.name.given, student.person.name.middle),
      _namesIdentifier(byName, student.identifier), _startDate(byStartDate, startDate),
      _startIdentifier(byStartDate, student.identifier)
{}

SearchPreEnrolmentsPage::Rows::~Rows() = default;

// ---- The grid -----------------------------------------------------------------------------------

SearchPreEnrolmentsPage::Grid::Grid(SearchPreEnrolmentsPage& page, Rows& query)
    : ListGrid(page, com::String("{PreEnrolment}"), query, preenrolmentsearch::Columns,
               fabrication::GridLinkRights::allLinks, 1, 0),
      _page(page)
{
    // The employer and intake columns start hidden and stay so until shownTicked sets them from
    // their ticks. A column is named here by the query value it shows.
    setColumnVisible(query.employer, false);
    setColumnVisible(query.intake, false);
}

const fabrication::GridLinkRights& SearchPreEnrolmentsPage::Grid::linkRights()
{
    // The rights are worked out again on each call and kept in a member, because the caller gets a
    // reference that must outlive this function.
    _rights = entryLinkRights(CHOICE(Entry, preEnrolment));
    return _rights;
}

void SearchPreEnrolmentsPage::Grid::writeLinks(fabrication::MenuWriter& writer,
                                               const fabrication::GridLinkRights& rights, bool focused,
                                               int selectionState)
{
    writeAddLink(writer, rights.add);
    writeViewLink(writer, rights.view, focused, selectionState, false);
    shared::writeStudentLink(writer, *this, &Grid::viewStudentClicked, fabrication::aRowHighlighted(focused));
    writeSortMenu(writer);
    // The two show ticks get an action, since the grid must change at once. The two export ticks
    // further down have none: they are merely read by exportOptions when a workbook is written.
    writer.tick(com::String("Show {Employer}"), showEmployer);
    writer.tickAction().bind(this, &Grid::shownTicked);
    writer.tick(com::String("Show {IntakeGroup}"), showIntake);
    writer.tickAction().bind(this, &Grid::shownTicked);
    writer.tick(com::String("Export {FundingType}"), exportFundingType);
    writer.tick(com::String("Export {Trainer}"), exportTrainer);
}

void SearchPreEnrolmentsPage::Grid::shownTicked(qv::Tick*)
{
    // Both ticks lead here, so both columns are set again whichever was clicked. The whole page is
    // then refreshed, which writes the list with the new columns.
    setColumnVisible(list().employer, showEmployer.isTicked());
    setColumnVisible(list().intake, showIntake.isTicked());
    _page.refresh();
}

unsigned SearchPreEnrolmentsPage::Grid::exportOptions() const
{
    using namespace preenrolmentsearch;
    // The show ticks count for the workbook too, not just for the grid. With the employer shown
    // and the trainer exported, the result is 2 | 8 = 10, and the workbook has those two optional
    // columns besides its fixed ones.
    unsigned options = 0;
    if (showIntake.isTicked())
        options |= IntakeOption;
    if (showEmployer.isTicked())
        options |= EmployerOption;
    if (exportFundingType.isTicked())
        options |= FundingTypeOption;
    if (exportTrainer.isTicked())
        options |= TrainerOption;
    return options;
}

// The add link ignores the highlighted row and starts the process without a student.
void SearchPreEnrolmentsPage::Grid::addRecord(var::Identity*) { AddPreEnrolmentProcess::start(*this, nullptr); }

void SearchPreEnrolmentsPage::Grid::viewRecord(var::Identity* identity)
{
    // Does nothing when no row is named. The view gets a new holder of the identity and no page
    // context.
    if (preenrolments::holds(identity))
        ViewPreEnrolmentPage::open(*this, var::Identity::create(identity->identity()), nullptr);
}

bool SearchPreEnrolmentsPage::Grid::rowObject(com::Object*& out)
{
    // The object that goes with a row is its student, not the pre-enrolment. A row without a
    // student gives a holder of 0, not a null pointer.
    out = var::Identity::create(preenrolmentsearch::identityOf(list().student));
    return true;
}

void SearchPreEnrolmentsPage::Grid::viewStudentClicked(qv::Link*)
{
    // With no student selected the pointer is null and the click opens nothing.
    if (var::Identity* student = shared::selectedStudent(*this))
        ViewStudentPage::open(*this, student, nullptr);
}

// ---- The page -----------------------------------------------------------------------------------

SearchPreEnrolmentsPage::SearchPreEnrolmentsPage()
    : ListPage(com::String(Title), true,
               {.fileName = WorkbookTableWriter::searchFileName(framework::localize(com::String(Title))),
                .sheet = "Pre-Enrolments",
                .rows = "search",
                .spaceUnderTitle = true,
                .boldCellParts = true,
                .todayInWords = true},
               fabrication::TableWriter::Workbook),
      studentEntry(*this, searchRecord.student), intakeGroupEntry(*this, searchRecord.intakeGroup),
      courseEntry(*this, searchRecord.course), intakeEntry(*this, searchRecord.intake),
      reportToEntry(*this, searchRecord.reportTo), fundingTypeEntry(*this, searchRecord.fundingType),
      statusEntry(*this, searchRecord.preEnrolmentStatus), datesFromEntry(*this, searchRecord.datesFrom),
      datesThruEntry(*this, searchRecord.datesThru), employerCurrentEntry(*this, searchRecord.employerCurrent),
      employerEntry(*this, searchRecord.employer), trainerEntry(*this, searchRecord.trainer), grid(*this, rows)
{
    // Text that names no student stays as typed: the list is searched by it.
    studentEntry.setFilter(true);
}

SearchPreEnrolmentsPage* SearchPreEnrolmentsPage::create()
{
    // A new page starts out looking for pre-enrolments with the status `started`; the criteria
    // must be set before the page is returned to its opener.
    SearchPreEnrolmentsPage* page = com::autorelease(new SearchPreEnrolmentsPage());
    page->resetCriteria(CHOICE(PreEnrolmentStatus, started));
    return page;
}

void SearchPreEnrolmentsPage::open(fabrication::EntryStart& opener) { opener.startPageInProcess(create()); }

void SearchPreEnrolmentsPage::resetCriteria(framework::ModelOfChoiceItem* status)
{
    // Just the current-employer flag, the body and the status are set by this function; the other
    // criteria keep their values. Each change is followed by a refresh of its entry, so that the
    // form shows what the record holds.
    searchRecord.employerCurrent.storage().set(0);
    employerCurrentEntry.refresh();
    std::int32_t body = 0;
    avetmiss::AvetmissState state;
    // When there is one body to report to, it is filled in for the user. Its state is stored along
    // with the identity because writeExportCriteria writes the "Report To" line only if the state
    // is not null.
    if (Application::singleton()->singleReportTo(body, state)) {
        searchRecord.reportTo.storeIdentity(body);
        searchRecord.reportTo.state.set(state);
        reportToEntry.refresh();
    }
    searchRecord.preEnrolmentStatus.setItem(status);
    statusEntry.refresh();
}

void SearchPreEnrolmentsPage::writeCriteria(fabrication::FormWriter& form)
{
    // The policy decides which entries the form shows, but restrictQuery does not ask it: a
    // criterion that holds a value restricts the list whether or not its entry is written.
    const Policy& policy = Policy::global();
    form.writeEntry(studentEntry);
    if (policy.get(Policy::intakeGroup))
        form.writeEntry(intakeGroupEntry);
    form.writeEntry(courseEntry);
    if (policy.get(Policy::intakeNotGroup))
        form.writeEntry(intakeEntry);
    form.writeEntry(reportToEntry);
    form.writeEntry(fundingTypeEntry);
    form.writeEntry(statusEntry);
    form.writeInlineEntry(datesFromEntry);
    form.writeInlineEntry(datesThruEntry);
    if (policy.get(Policy::employer)) {
        // The label is written by itself so that the current-employer tick and the employer entry
        // can follow it on one row. Without the currentEmployer policy the entry follows the label
        // directly.
        form.writeEntryLabel(employerEntry);
        if (policy.get(Policy::currentEmployer)) {
            form.makeDocument(employerCurrentEntry);
            form.writeText(com::String(" "));
        }
        form.makeDocument(employerEntry);
    }
    form.writeEntry(trainerEntry);
}

void SearchPreEnrolmentsPage::writeList(fabrication::SectWriter& writer)
{
    // The conditions must be rebuilt before the grid is written, since the grid reads the same
    // query object.
    restrictQuery();
    writer.writeGridEntry(grid);
}

void SearchPreEnrolmentsPage::restrictQuery()
{
    using namespace preenrolmentsearch;
    Rows& q = rows;
    // The query lives as long as the page, so the last search's conditions are still in it.
    // Without this they would add up, and each search would narrow the one before.
    q.Where::clear();
    // Student, course and trainer are restricted through their entries rather than by identity
    // alone; for the student, this is where typed text that names nobody takes part in the search.
    studentEntry.fillReferValue(q, q.student);
    courseEntry.fillReferValue(q, q.course);
    if (chosen(searchRecord.intake))
        q.addReferEquals(q.intake, searchRecord.intake.identity());
    if (chosen(searchRecord.intakeGroup))
        q.addReferEquals(q.intake.group, searchRecord.intakeGroup.identity());
    if (chosen(searchRecord.reportTo))
        q.addReferEquals(q.reportTo, searchRecord.reportTo.identity());
    // The funding type restricts whether or not a body is chosen: the export names it as a filter.
    if (chosen(searchRecord.fundingType))
        q.addExistsFieldEqualsRef(schema::column::PreFunding_enrolment, schema::column::PreFunding_type,
                                  searchRecord.fundingType);
    // Either end of the range may be given alone, which leaves the other side open.
    const bool from = !searchRecord.datesFrom.isNull();
    const bool thru = !searchRecord.datesThru.isNull();
    // With `started` and a from date, only the date is a condition, so a pre-enrolment that has
    // since moved to another status is still listed. With `started` and no dates, the status is a
    // condition. Another status is one with or without dates, and no status at all adds none.
    const framework::ModelOfChoiceItem* status = searchRecord.preEnrolmentStatus.item();
    // A range of start dates lists every pre-enrolment started in it when the status is
    // `started`, whatever it has become since; another status narrows it.
    if (status != nullptr && (!(from || thru) || status != CHOICE(PreEnrolmentStatus, started)))
        q.addChoiceEquals(q.status, status);
    if (from)
        q.addDateCompare(q.startDate, AtLeast, searchRecord.datesFrom.storage().clock());
    if (thru)
        q.addDateCompare(q.startDate, AtMost, searchRecord.datesThru.storage().clock());
    if (chosen(searchRecord.employer)) {
        // A flag that is null counts as off, the same as a stored 0.
        const bool current =
            !searchRecord.employerCurrent.isNull() && searchRecord.employerCurrent.storage().value() != 0;
        // With the flag on, the chosen employer is compared with the student's current one,
        // otherwise with the one on the pre-enrolment itself. The cast gives both branches one
        // reference type, so the query's own field is passed on.
        q.addReferEquals(current ? q.student.currentEmployer : static_cast<fabrication::ReferValue&>(q.employer),
                         searchRecord.employer.identity());
    }
    trainerEntry.fillReferValue(q, q.trainer);
}

void SearchPreEnrolmentsPage::advanceFrom(fabrication::Entry* after)
{
    // Leaving the student entry with a student chosen goes straight to that student's page, with
    // no search. Identity 0 means that the text named nobody, so the list is searched instead.
    if (after == &studentEntry) {
        const std::int32_t student = studentEntry.identityChosen();
        if (student == 0) {
            searchClicked();
            return;
        }
        ViewStudentPage::push(this, var::Identity::create(student), nullptr);
        return;
    }
    // Leaving one of these entries runs the search. The from date is not among them, so that the
    // user can go on to the thru date first; it is handled by ListPage like the remaining entries.
    for (fabrication::Entry* searches :
         {static_cast<fabrication::Entry*>(&courseEntry), static_cast<fabrication::Entry*>(&reportToEntry),
          static_cast<fabrication::Entry*>(&fundingTypeEntry), static_cast<fabrication::Entry*>(&datesThruEntry),
          static_cast<fabrication::Entry*>(&employerEntry), static_cast<fabrication::Entry*>(&trainerEntry)})
        if (after == searches) {
            searchClicked();
            return;
        }
    ListPage::advanceFrom(after);
}

qv::Page* SearchPreEnrolmentsPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    using preenrolmentsearch::identityOf;
    constexpr const char* Pattern = "Select {}";
    qv::Page* page = nullptr;
    // The number given to a registered picker differs by entry: the funding type picker gets the
    // chosen body, the two intake pickers get the chosen course, and the employer and trainer
    // pickers get their own present choice. A criterion not yet chosen is passed as 0.
    if (entry == &courseEntry)
        page = SelectCoursePage::create(courseEntry.selectionAnswer(), courseEntry.text(), com::String(Pattern), false);
    else if (entry == &fundingTypeEntry)
        page = registeredPicker("SelectFundingTypePage", fundingTypeEntry, identityOf(searchRecord.reportTo), Pattern);
    else if (entry == &employerEntry)
        page = registeredPicker("SelectEmployerPage", employerEntry, identityOf(searchRecord.employer), nullptr);
    else if (entry == &intakeEntry)
        page = registeredPicker("SelectIntakePage", intakeEntry, identityOf(searchRecord.course), Pattern);
    else if (entry == &intakeGroupEntry)
        page = registeredPicker("SelectIntakeGroupPage", intakeGroupEntry, identityOf(searchRecord.course), Pattern);
    else if (entry == &trainerEntry)
        page = registeredPicker("SelectTrainerPage", trainerEntry, identityOf(searchRecord.trainer), nullptr);
    // An entry not matched above, or a picker that could not be made, is left to the base class.
    return page != nullptr ? page : ListPage::pageFor(entry, action, argument);
}

bool SearchPreEnrolmentsPage::allowsNull(fabrication::Entry*)
{
    // Every criterion may stay empty, the dates too (the schema's own columns are not null).
    return true;
}

void SearchPreEnrolmentsPage::writeExportCriteria(fabrication::TableWriter& writer)
{
    using namespace preenrolmentsearch;
    SearchAlter& search = searchRecord;
    // A chosen course is written as its code and name; otherwise the text typed in the entry is
    // written, if there is some.
    if (chosen(search.course)) {
        const std::vector<Part> parts =
            codeAndName(search.course.identifier.displayText(), search.course.name.displayText());
        writer.criterionParts(com::String("Course:"), parts);
    } else if (!courseEntry.text().isEmpty()) {
        writer.criterion(com::String("Course:"), courseEntry.text());
    }
    // Written whenever a body restricts the list, as the rows are restricted.
    if (chosen(search.reportTo) && !search.reportTo.state.isNull())
        writer.criterion(com::String("Report To:"), com::String(search.reportTo.state.get().title()));
    if (chosen(search.fundingType))
        writer.criterion(com::String("Funding Type:"), search.fundingType.name.displayText());
    // A missing date becomes a default clock, so periodParts is always given two clocks and the
    // open end is told by the default one.
    const com::Clock from = search.datesFrom.isNull() ? com::Clock() : search.datesFrom.storage().clock();
    const com::Clock thru = search.datesThru.isNull() ? com::Clock() : search.datesThru.storage().clock();
    const std::vector<Part> period = TableWriter::periodParts(from, thru, "from", "thru", true);
    // The status title serves as the label of the period: a status titled "Started" gives
    // "Started:" followed by the dates.
    const com::String status =
        search.preEnrolmentStatus.isNull() ? com::String() : framework::localize(search.preEnrolmentStatus.itemTitle());
    writer.criterionParts(com::String::formatted("%s:", status.cString()), period);
    if (chosen(search.employer)) {
        // This is the same test as in restrictQuery, and the two must stay alike, as the label
        // tells the reader which employer the rows were matched on.
        const bool current = !search.employerCurrent.isNull() && search.employerCurrent.storage().value() != 0;
        writer.criterion(com::String(current ? "Current Employer:" : "Enrolment Employer:"),
                         search.employer.name.displayText());
    }
    if (chosen(search.trainer))
        writer.criterion(com::String("Trainer:"), search.trainer.person.name.surnameFirst());
}

void SearchPreEnrolmentsPage::writeTo(fabrication::TableWriter& writer)
{
    writer.begin(framework::localize(com::String(Title)));
    writeExportCriteria(writer);
    // The query is restricted again here, so the export follows the criteria as they stand now and
    // does not depend on the grid having been written.
    restrictQuery();
    // The workbook is sorted by student identifier, whatever order the grid is in. writeTable
    // returns the number of rows it wrote, which the note needs, so the note comes after it: 12
    // rows give "12 Pre-Enrolments".
    const std::int32_t count = grid.writeTable(writer, &rows.byIdentifier, grid.exportOptions());
    writer.note(com::String::formatted("%d Pre-Enrolments", count));
    writer.end();
}
