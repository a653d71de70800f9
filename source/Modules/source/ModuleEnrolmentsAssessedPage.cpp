/*
 * Lists the module enrolments that ended within a period, on the screen, in print and as a
 * workbook. The search entries fill the search values, applyCriteria turns these into the query's
 * conditions, and the grid reads the rows; writeList and writeTo both go through applyCriteria, so
 * the documents hold the same selection as the screen. One column table serves the three outputs,
 * with flags for where a column appears. Hours and mark text are worked out per row from the
 * status and the mark. The grid's ticks choose columns and leave the selection of rows alone.
 */
#include "Modules/ModuleEnrolmentsAssessedPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Courses/CoursesPages.h"
#include "ModuleEnrolmentColumns.h"
#include "ModulesPickers.h"
#include "Shared/PeriodEntries.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"
#include "values/comClock.h"
#include "values/varVariable.h"

namespace assessed {

constexpr fabrication::Comparison AtLeast = 2;
constexpr fabrication::Comparison AtMost = 4;

// A reference counts as chosen when it is neither null nor 0. The criteria test this first, so an
// entry left empty adds no condition instead of asking for rows that refer to nothing.
bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

// Compares an outcome with a code, leaving trailing spaces out of account: a stored "60  " equals
// "60", while " 60" does not. A null outcome matches no code.
bool outcomeIs(const fabrication::ClassificationValue& outcome, const char* code)
{
    if (outcome.isNull())
        return false;
    // The trimming is done on a local string, so the row's value is left as it was read.
    com::String text(outcome.storage().text());
    text.trimRight();
    return text == code;
}

}  // namespace assessed

// ---- The query ----------------------------------------------------------------------------------

ModuleEnrolmentsAssessedPage::Assessed::Enrolment::Enrolment(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_enrolment), course(*this, schema::column::Enrolment_course),
      employer(*this, schema::column::Enrolment_employer), reportTo(*this, schema::column::Enrolment_reportTo),
      student(*this, schema::column::Enrolment_student)
{}

// Reaches the funding's type through the reference, for the funding type criterion and for the
// workbook's optional column.
ModuleEnrolmentsAssessedPage::Assessed::Funding::Funding(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_funding), type(*this, schema::column::Funding_type)
{}

// The name is what the mark columns write; the outcome is read by hoursOf alone.
ModuleEnrolmentsAssessedPage::Assessed::Mark::Mark(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_mark), name(*this, schema::column::Mark_name),
      outcome(*this, schema::column::Mark_outcome)
{}

// Each sort has its terms in order of weight. By end date, two students who finished on the same
// day follow by family, given and middle name, and two of the same name by identifier, so the
// order doesn't vary between runs on account of equal dates. By employer, the end date comes
// between the employer's name and the student's.
ModuleEnrolmentsAssessedPage::Assessed::Assessed()
    : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      assessor(*this, schema::column::ModuleEnrolment_assessor),
      attendedHours(*this, schema::column::ModuleEnrolment_attendedHours),
      scheduledHours(*this, schema::column::ModuleEnrolment_scheduledHours),
      status(*this, schema::column::ModuleEnrolment_status), module(*this, schema::column::ModuleEnrolment_module),
      mark(*this), enrolment(*this), funding(*this),
      byEndDate(*this, com::String("{ModuleEnrolment.actualEndDate}"), com::Atom::intern("actualEndDate")),
      byEmployer(*this, com::String("{Employer}"), com::Atom::intern("Employer")),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")), _endDate(byEndDate, actualEndDate),
      _endNames(byEndDate, enrolment.student.person.name.family, enrolment.student.person.name.given,
                enrolment.student.person.name.middle),
      _endIdentifier(byEndDate, enrolment.student.identifier), _employerName(byEmployer, enrolment.employer.name),
      _employerEndDate(byEmployer, actualEndDate),
      _employerNames(byEmployer, enrolment.student.person.name.family, enrolment.student.person.name.given,
                     enrolment.student.person.name.middle),
      _employerIdentifier(byEmployer, enrolment.student.identifier),
      _identifier(byIdentifier, enrolment.student.identifier),
      _names(byName, enrolment.student.person.name.family, enrolment.student.person.name.given,
             enrolment.student.person.name.middle),
      _namesIdentifier(byName, enrolment.student.identifier)
{}

ModuleEnrolmentsAssessedPage::Assessed::~Assessed() = default;

// The hours a row counts for, decided by the first rule that fits. Take 40 scheduled and 12
// attended hours: did not start gives 0, withdrawn gives 12, a mark with outcome "60" gives 0, and
// otherwise the row gives 40. Missing hours count as 0, so the result can be written without a
// null test.
std::int32_t ModuleEnrolmentsAssessedPage::hoursOf(Assessed& row)
{
    const framework::ModelOfChoiceItem* status = row.status.item();
    if (status == CHOICE(ModuleEnrolmentStatus, didNotStart))
        return 0;
    // Tested before the mark, so a withdrawn row counts its attended hours even if it has a mark
    // with outcome "60".
    if (status == CHOICE(ModuleEnrolmentStatus, withdrawn))
        return row.attendedHours.isNull() ? 0 : row.attendedHours.storage().value();
    if (!row.mark.outcome.isNull() && assessed::outcomeIs(row.mark.outcome, "60"))
        return 0;
    return row.scheduledHours.isNull() ? 0 : row.scheduledHours.storage().value();
}

// For the two statuses that end without an assessment the status title stands in for the mark,
// even where the row has one. The status is dereferenced only after it has matched one of them, so
// a row without a status falls through to the mark's name.
com::String ModuleEnrolmentsAssessedPage::markTextOf(Assessed& row)
{
    const framework::ModelOfChoiceItem* status = row.status.item();
    if (status == CHOICE(ModuleEnrolmentStatus, didNotStart) || status == CHOICE(ModuleEnrolmentStatus, withdrawn))
        return framework::localize(status->title());
    return row.mark.name.displayText();
}

// ---- The grid -----------------------------------------------------------------------------------

namespace assessed {

using Assessed = ModuleEnrolmentsAssessedPage::Assessed;
using Column = fabrication::TableColumn<Assessed>;
using fabrication::TableWriter;

// The funding type's column, written when "Export {FundingType}" is ticked.
constexpr unsigned FundingTypeOption = 1;

using modulecolumns::surnameFirst;

// Adapts markTextOf to the column table's signature, so the screen and workbook columns share one
// text.
void markText(Assessed& q, TableWriter& out) { out.text(ModuleEnrolmentsAssessedPage::markTextOf(q)); }

// The grid shows the employer first and the course and the module as one value each (its ticks
// choose between the course and the assessor); the workbook has the codes and names in columns
// of their own, the print the codes alone. The mark is headed by its field on the screen, and the
// print shows the mark's name whatever the status.
constexpr Column Columns[] = {
    {.value = [](Assessed& q) -> fabrication::Value& { return q.enrolment.employer; },
     .shown = TableWriter::Screen,
     .wrap = 20},
    modulecolumns::studentIdentifier<Assessed>({10, 30}),
    modulecolumns::studentName<Assessed>({10, 77}, TableWriter::Screen | TableWriter::Print),
    modulecolumns::studentSurname<Assessed>("Surname", {}),
    modulecolumns::studentGivenNames<Assessed>({}),
    modulecolumns::course<Assessed>(40),
    modulecolumns::courseCode<Assessed>("Course", {10, 40}, TableWriter::Print),
    modulecolumns::courseCode<Assessed>("Course Code", {}, TableWriter::Workbook),
    modulecolumns::courseName<Assessed>("Course Name", {20}),
    modulecolumns::module<Assessed>(40),
    modulecolumns::moduleCode<Assessed>("Module", {10, 40}, TableWriter::Print),
    modulecolumns::moduleCode<Assessed>("Module Code", {16}, TableWriter::Workbook),
    modulecolumns::moduleName<Assessed>("Module Name", {20}),
    {.caption = "Date",
     .value = [](Assessed& q) -> fabrication::Value& { return q.actualEndDate; },
     .cell = [](Assessed& q, TableWriter& out) { out.date(q.actualEndDate.storage().clock()); },
     .format = {10, 30}},
    {.caption = "Hours",
     .cell = [](Assessed& q, TableWriter& out) { out.count(ModuleEnrolmentsAssessedPage::hoursOf(q)); },
     .shown = TableWriter::Screen | TableWriter::Workbook},
    {.caption = "{ModuleEnrolment.mark}", .cell = markText, .shown = TableWriter::Screen, .wrap = 12},
    {.caption = "Mark", .cell = markText, .format = {16}, .shown = TableWriter::Workbook},
    {.caption = "Mark",
     .value = [](Assessed& q) -> fabrication::Value& { return q.mark.name; },
     .format = {16, 60},
     .shown = TableWriter::Print},
    {.caption = "Assessor",
     .value = [](Assessed& q) -> fabrication::Value& { return q.assessor; },
     .cell = [](Assessed& q, TableWriter& out) { out.text(surnameFirst(q.assessor.person)); },
     .format = {20},
     .shown = TableWriter::Screen | TableWriter::Workbook,
     .wrap = 20},
    {.caption = "Employer",
     .value = [](Assessed& q) -> fabrication::Value& { return q.enrolment.employer.name; },
     .format = {20},
     .shown = TableWriter::Workbook},
    {.caption = "Funding Type",
     .value = [](Assessed& q) -> fabrication::Value& { return q.funding.type.name; },
     .format = {20},
     .shown = TableWriter::Workbook,
     .option = FundingTypeOption},
};

}  // namespace assessed

// The columns are brought in line with the ticks at once, so the grid is consistent even before
// loadSettings has read the user's own choice.
ModuleEnrolmentsAssessedPage::EnrolmentGrid::EnrolmentGrid(ModuleEnrolmentsAssessedPage& page, Assessed& query)
    : ListGrid(page, com::String("{ModuleEnrolment}"), query, assessed::Columns, fabrication::GridLinkRights::allLinks,
               1, 0),
      _page(page)
{
    setShowRecordCount(true);
    applyColumns();
}

// Worked out anew at each call and kept in a member, because the caller gets a reference that has
// to outlive the call. A later call overwrites what an earlier reference shows.
const fabrication::GridLinkRights& ModuleEnrolmentsAssessedPage::EnrolmentGrid::linkRights()
{
    _rights = entryLinkRights(CHOICE(Entry, moduleEnrolment));
    return _rights;
}

// Both columns are off for a user who has no stored setting. The ticks are set first and the
// columns then follow from them, as applyColumns reads the ticks and not the settings.
void ModuleEnrolmentsAssessedPage::EnrolmentGrid::loadSettings()
{
    showAssessor.setTicked(settingOr("showAssessor", false));
    showEmployer.setTicked(settingOr("showEmployer", false));
    applyColumns();
}

// The assessor takes the place of the course: exactly one of the two is visible, while the
// employer comes and goes by itself. Columns are found by the value they show, so these have to be
// the same fields that the column table returns in its value functions.
void ModuleEnrolmentsAssessedPage::EnrolmentGrid::applyColumns()
{
    setColumnVisible(list().enrolment.employer, showEmployer.isTicked());
    setColumnVisible(list().assessor, showAssessor.isTicked());
    setColumnVisible(list().enrolment.course, !showAssessor.isTicked());
}

// The identity is that of the enrolment, from rowIdentity. A null one is passed on as 0.
void ModuleEnrolmentsAssessedPage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    modules::startByName(*this, "ViewEnrolmentPage", identity != nullptr ? identity->identity() : 0);
}

// The row stands for its enrolment and not for the module enrolment listed, since the view link
// opens the enrolment. Several rows of one enrolment therefore give the same identity.
std::int32_t ModuleEnrolmentsAssessedPage::EnrolmentGrid::rowIdentity() { return list().enrolment.identity(); }

// Carries the student's identity along with the row, next to the enrolment's from rowIdentity,
// because the menu leads to both.
bool ModuleEnrolmentsAssessedPage::EnrolmentGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(list().enrolment.student.identity());
    return true;
}

// Each action or enabling call concerns the link or tick written just before it, so these lines
// have to stay together when the menu is changed.
void ModuleEnrolmentsAssessedPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                             const fabrication::GridLinkRights& rights, bool focused,
                                                             int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    // Viewing the student is a right of its own, apart from the grid's rights for the module
    // enrolment, so a user may have one link without the other.
    writer.link(entryRight(CHOICE(Entry, student), fabrication::Right::View), com::String("View {Student}"));
    writer.linkAction().bind(this, &EnrolmentGrid::viewStudentClicked);
    writer.setLinkEnabled({fabrication::oneRowHighlighted(focused, selectionState)});
    writeSortMenu(writer);
    writer.tick(com::String("Show {ModuleEnrolment.assessor}"), showAssessor);
    writer.tickAction().bind(this, &EnrolmentGrid::rememberedTicked);
    writer.tick(com::String("Show {Employer}"), showEmployer);
    writer.tickAction().bind(this, &EnrolmentGrid::rememberedTicked);
    // Read at the next export only.
    writer.tick(com::String("Export {FundingType}"), exportFundingType);
}

// Serves both ticks and stores both settings whichever was clicked, so it needs no look at the
// sender. The page is refreshed last, after the columns have changed, so that it is drawn with the
// new ones.
void ModuleEnrolmentsAssessedPage::EnrolmentGrid::rememberedTicked(qv::Tick*)
{
    setSetting("showAssessor", showAssessor.isTicked());
    setSetting("showEmployer", showEmployer.isTicked());
    applyColumns();
    _page.refresh();
}

void ModuleEnrolmentsAssessedPage::EnrolmentGrid::viewStudentClicked(qv::Link*) { modules::viewSelectedStudent(*this); }

// ---- The page -----------------------------------------------------------------------------------

ModuleEnrolmentsAssessedPage* ModuleEnrolmentsAssessedPage::create()
{
    return com::autorelease(new ModuleEnrolmentsAssessedPage());
}

void ModuleEnrolmentsAssessedPage::open(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

// The page opens with a period already set, so the first list is limited to last month instead of
// running over all the assessed rows there are.
ModuleEnrolmentsAssessedPage::ModuleEnrolmentsAssessedPage()
    : ListPage(com::String(Title), true, {.dated = "Printed:", .labelsFirst = true}),
      datesTypeEntry(*this, search.datesType), datesFromEntry(*this, search.datesFrom),
      datesThruEntry(*this, search.datesThru), courseEntry(*this, search.course), employerEntry(*this, search.employer),
      reportToEntry(*this, search.reportTo), fundingTypeEntry(*this, search.fundingType),
      assessorEntry(*this, search.assessor), showWithdrawnEntry(*this, search.showWithdrawn), grid(*this, query)
{
    shared::startPeriod(search.datesType, search.datesFrom, search.datesThru, CHOICE(DatesType, lastMonth));
    search.showWithdrawn.storage().setBoolean(false);
    prepareEntries();
    // No ReportTo is chosen yet, so this starts the funding type entry disabled.
    followReportTo();
}

// The stored ticks are read after the base has loaded the page, and before the list is written
// with them.
void ModuleEnrolmentsAssessedPage::load()
{
    EntryPage::load();
    grid.loadSettings();
}

// The funding type depends on a chosen ReportTo. Without one the entry is emptied and disabled, so
// that a type picked earlier doesn't linger unseen; with one it is enabled and keeps its value.
// Here "any" means that no particular ReportTo is asked for.
void ModuleEnrolmentsAssessedPage::followReportTo()
{
    const bool any = !reportToChosen();
    // The entry is refreshed just when a value was in fact removed; otherwise it shows the right
    // thing already.
    if (any && !search.fundingType.isNull()) {
        search.fundingType.setNull();
        fundingTypeEntry.refresh();
    }
    fundingTypeEntry.setEnabled(!any);
}

// Moving on from the assessor runs the search instead of going to the next entry, and the base
// isn't called for it. Other entries advance in the usual way.
void ModuleEnrolmentsAssessedPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &assessorEntry) {
        searchClicked();
        return;
    }
    EntryPage::advanceFrom(after);
}

// Keeps the period's type and its two days in step in both directions, and the funding type in
// step with the ReportTo.
void ModuleEnrolmentsAssessedPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &datesTypeEntry) {
        // Both days are cleared beforehand so that a year of 0 afterwards tells that the chosen
        // type has no range of its own; the days entered then stay as they are.
        com::Calendar from, thru;
        from.clear();
        thru.clear();
        periodDateRange(search.datesType.item(), from, thru);
        if (from.year != 0) {
            datesFromEntry.setDate(from);
            datesThruEntry.setDate(thru);
        }
    } else if (entry == &datesFromEntry || entry == &datesThruEntry) {
        // A day changed by hand no longer has to match the named period, so the type turns to
        // custom.
        datesTypeEntry.setChoice(CHOICE(DatesType, custom));
    } else if (entry == &reportToEntry) {
        followReportTo();
    }
}

// Course, employer and assessor have pickers of their own. Any other entry goes to the base, and
// so does one of these three when its picker can't be made, since the result is then null.
qv::Page* ModuleEnrolmentsAssessedPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    qv::Page* picker = nullptr;
    // The course picker takes its title pattern in a request of its own: given as the page's
    // text, the pattern was the picker's search and it listed nothing.
    if (entry == &courseEntry && PageFactories::has("SelectCoursePage"))
        picker = selectCoursePage(courseEntry.selectionAnswer(), courseEntry.text(),
                                  com::String("Select {} for Analysis"), false);
    else if (entry == &employerEntry)
        picker = modules::pickerPage("SelectEmployerPage", employerEntry, search.employer);
    else if (entry == &assessorEntry)
        picker = modules::pickerPage("SelectTrainerPage", assessorEntry, search.assessor);
    return picker != nullptr ? picker : EntryPage::pageFor(entry, action, argument);
}

// These five criteria may be left empty, which applyCriteria reads as no restriction. The other
// entries, among them the period's, answer by their own rule.
bool ModuleEnrolmentsAssessedPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &courseEntry || entry == &employerEntry || entry == &reportToEntry || entry == &fundingTypeEntry ||
        entry == &assessorEntry)
        return true;
    return entry->allowsNull();
}

// Builds the conditions from the search values. It runs before each list and each document, so it
// starts from an empty set; otherwise the conditions of an earlier search would be added to the
// new ones.
void ModuleEnrolmentsAssessedPage::applyCriteria()
{
    query.Where::clear();
    if (withdrawnShown()) {
        // A row has a single status, so the three have to be alternatives within a group of their
        // own; joined as further conditions they would match nothing. The group is closed before
        // the remaining conditions, which apply to all three.
        query.Where::open(false);
        query.addChoiceEquals(query.status, CHOICE(ModuleEnrolmentStatus, assessed));
        query.addChoiceEquals(query.status, CHOICE(ModuleEnrolmentStatus, withdrawn));
        query.addChoiceEquals(query.status, CHOICE(ModuleEnrolmentStatus, didNotStart));
        query.Where::close();
    } else {
        query.addChoiceEquals(query.status, CHOICE(ModuleEnrolmentStatus, assessed));
    }
    // No end date is never within the period: the comparisons leave nulls out.
    query.addNotNull(query.actualEndDate);
    // Each end of the period is optional: with no first day the list reaches back without limit,
    // and with no last day it runs on without one.
    if (!search.datesFrom.isNull())
        query.addDateCompare(query.actualEndDate, assessed::AtLeast, search.datesFrom.storage().clock());
    if (!search.datesThru.isNull())
        query.addDateCompare(query.actualEndDate, assessed::AtMost, search.datesThru.storage().clock());
    if (assessed::chosen(search.course))
        query.addReferEquals(query.enrolment.course, search.course.identity());
    if (assessed::chosen(search.employer))
        query.addReferEquals(query.enrolment.employer, search.employer.identity());
    // The funding type is looked at inside this test, so it has no effect without a ReportTo, in
    // agreement with followReportTo.
    if (reportToChosen()) {
        query.addReferEquals(query.enrolment.reportTo, search.reportTo.identity());
        if (assessed::chosen(search.fundingType))
            query.addReferEquals(query.funding.type, search.fundingType.identity());
    }
    if (assessed::chosen(search.assessor))
        query.addReferEquals(query.assessor, search.assessor.identity());
}

void ModuleEnrolmentsAssessedPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writePeriod(com::String("Assessed"), true, datesTypeEntry, datesFromEntry, datesThruEntry);
    form.writeEntry(courseEntry);
    form.writeEntry(employerEntry);
    form.writeEntry(reportToEntry);
    form.writeEntry(fundingTypeEntry);
    form.writeEntry(assessorEntry);
    form.writeEntry(showWithdrawnEntry);
}

// The conditions are put in place before the grid is written, because the grid reads its rows from
// that same query.
void ModuleEnrolmentsAssessedPage::writeList(fabrication::SectWriter& writer)
{
    applyCriteria();
    writer.writeGridEntry(grid);
}

// Writes the print or the workbook: a title, the criteria that were set, then the rows. Criteria
// left empty are not named, so the heading tells the reader just what narrowed the list.
void ModuleEnrolmentsAssessedPage::writeTo(fabrication::TableWriter& writer)
{
    using fabrication::TableWriter;
    writer.begin(framework::localize(com::String(Title)));
    const bool print = writer.output() == TableWriter::Print;
    // The print names the criteria in words of its own, the workbook by the schema's titles; and
    // the print reads the period as a phrase where the workbook has its two days.
    auto label = [print](const char* titled, const char* printed) {
        // The workbook's text goes through localize, which resolves the schema names in braces;
        // the print's words are taken as they are.
        return print ? com::String(printed) : framework::localize(com::String(titled));
    };
    if (print)
        writer.line(com::String("Assessed:"),
                    com::String::formatted("%s thru %s", search.datesFrom.displayText().cString(),
                                           search.datesThru.displayText().cString()));
    else
        writer.period(com::String("Assessed:"), search.datesFrom.storage().clock(), search.datesThru.storage().clock());
    // Named only when the option is on; without this line the document holds assessed rows alone.
    if (withdrawnShown())
        writer.criterion(com::String("Show Withdrawn enrolments?:"), com::String("Yes"));
    if (assessed::chosen(search.course)) {
        // The print's code is bold with its label; the workbook gives code and name plain cells.
        using Part = TableWriter::Part;
        const Part course[] = {{print ? Part::Bold : Part::Plain, search.course.identifier.displayText()},
                               {Part::Plain, search.course.name.displayText()}};
        writer.criterionParts(label("{Course}:", "Course:"), course);
    }
    if (assessed::chosen(search.employer))
        writer.criterion(label("{Employer}:", "Employer:"), search.employer.name.displayText());
    if (reportToChosen())
        writer.criterion(label("{ReportTo}:", "Report To:"), com::String(search.reportTo.state.get().title()));
    // Stands outside the ReportTo test, unlike the condition in applyCriteria. The two agree
    // because followReportTo empties the funding type when no ReportTo is chosen.
    if (assessed::chosen(search.fundingType))
        writer.criterion(label("{FundingType}:", "Funding Type:"), search.fundingType.name.displayText());
    if (assessed::chosen(search.assessor))
        writer.criterion(label("{ModuleEnrolment.assessor}:", "Assessor:"), search.assessor.person.name.surnameFirst());
    // Applied again here, since a document can be asked for after the entries have changed and the
    // query may still hold the conditions of the last list.
    applyCriteria();
    // The documents are given the end date sort, whatever order the user picked on the screen. The
    // last argument holds the option bits: with the tick off it is 0, and the funding type column
    // is left out.
    grid.writeTable(writer, &query.byEndDate, grid.exportFundingType.isTicked() ? assessed::FundingTypeOption : 0);
    writer.end();
}
