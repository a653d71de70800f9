/*
 * Builds a page that lists enrolments and, beside each one, counts of its modules and successes
 * split by the type of their funding. The search entries fill one search record, and setRules()
 * turns that record into conditions on one query and on its five module subqueries. The screen
 * list and the documents share that query, so both writeList() and writeTo() call setRules()
 * before the grid is written. One column table serves screen, print and workbook: a column names
 * the outputs it belongs to and may carry an option bit. The grid computes those bits from its
 * ticks and from whether a funding type is chosen, so a new tick needs a bit, a setting and a
 * column that uses them.
 */
#include "Home/ManageEnrolmentsByFundingPage.h"

#include <vector>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "Shared/StudentLink.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvTick.h"
#include "values/varVariable.h"

namespace {

using fabrication::Comparison;
// The period rules use AtLeast against the first day and AtMost against the last.
constexpr Comparison AtLeast = 2;
constexpr Comparison AtMost = 4;

// The date as the documents write it, "dd/mm/yyyy".
com::String dateText(const fabrication::DateValue& value) { return value.storage().toText(); }

// Null is not tested here, so a caller that must tell "not set" from "No" checks isNull() first,
// as writeTo() does.
const char* yesNo(const fabrication::BooleanValue& value) { return value.storage().value() != 0 ? "Yes" : "No"; }

}  // namespace

// ---- References -----------------------------------------------------------------------------

ManageEnrolmentsByFundingPage::FundingWithType::TypeWithName::TypeWithName(fabrication::ValueContainer& container,
                                                                           framework::ModelOfTableRefer* column)
    : ReferValue(container, column), name(*this, schema::column::FundingType_name)
{}

// Binding the type to this reference lets a condition or a cell reach through a funding to its
// type, as setRules() does with modules.funding.type.
ManageEnrolmentsByFundingPage::FundingWithType::FundingWithType(fabrication::ValueContainer& container,
                                                                framework::ModelOfTableRefer* column)
    : ReferValue(container, column), type(*this, schema::column::Funding_type)
{}

// The success flag is read through the mark, so setRules() can ask for successful marks with one
// condition and needs no list of them.
ManageEnrolmentsByFundingPage::MarkWithSuccess::MarkWithSuccess(fabrication::ValueContainer& container,
                                                                framework::ModelOfTableRefer* column)
    : ReferValue(container, column), isSuccess(*this, schema::column::Mark_isSuccess)
{}

// The enrolment column passed to SubQuery ties these modules to the enrolment of the outer row, so
// a count over them is a count for that row. Each of the five subqueries is a separate Modules
// object because each carries its own conditions.
ManageEnrolmentsByFundingPage::Modules::Modules(fabrication::ValueContainer& enrolments)
    : SubQuery(enrolments, schema::column::ModuleEnrolment_enrolment),
      actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      funding(*this, schema::column::ModuleEnrolment_funding), mark(*this, schema::column::ModuleEnrolment_mark),
      status(*this, schema::column::ModuleEnrolment_status)
{}

// ---- The query ------------------------------------------------------------------------------

ManageEnrolmentsByFundingPage::Enrolments::Enrolments()
    : Query(schema::table::Enrolment), commencementDate(*this, schema::column::Enrolment_commencementDate),
      completionDate(*this, schema::column::Enrolment_completionDate),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      proposedCommencementDate(*this, schema::column::Enrolment_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Enrolment_proposedCompletionDate),
      course(*this, schema::column::Enrolment_course), defaultFunding(*this, schema::column::Enrolment_defaultFunding),
      employer(*this, schema::column::Enrolment_employer), reportTo(*this, schema::column::Enrolment_reportTo),
      status(*this, schema::column::Enrolment_status), vetInSchools(*this, schema::column::Enrolment_vetInSchools),
      student(*this, schema::column::Enrolment_student), fundedModules(*this),
      fundedModulesCount(fundedModules, fundedModules.status), fundedSuccesses(*this),
      fundedSuccessesCount(fundedSuccesses, fundedSuccesses.status), otherModules(*this),
      otherModulesCount(otherModules, otherModules.status), otherSuccesses(*this),
      otherSuccessesCount(otherSuccesses, otherSuccesses.status), totalSuccesses(*this),
      totalSuccessesCount(totalSuccesses, totalSuccesses.status),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      byCommencement(*this, com::String("{Enrolment.commencementDate}"), com::Atom::intern("commencementDate")),
      byCompletion(*this, com::String("{Enrolment.completionDate}"), com::Atom::intern("completionDate")),
      _identifierTerm(byIdentifier, student.identifier), _identifierCommencement(byIdentifier, commencementDate),
      _nameTerm(byName, student.person.name.family, student.person.name.given, student.person.name.middle),
      _nameIdentifier(byName, student.identifier), _nameCommencement(byName, commencementDate),
      _commencementTerm(byCommencement, commencementDate, proposedCommencementDate, enrolmentDate),
      _commencementName(byCommencement, student.person.name.family, student.person.name.given,
                        student.person.name.middle),
      _commencementIdentifier(byCommencement, student.identifier), _completionTerm(byCompletion, completionDate),
      _completionName(byCompletion, student.person.name.family, student.person.name.given, student.person.name.middle),
      _completionIdentifier(byCompletion, student.identifier)
{}

// ---- The grid ----------------------------------------------------------------------------

namespace byfunding {

using Enrolments = ManageEnrolmentsByFundingPage::Enrolments;
using Grid = ManageEnrolmentsByFundingPage::EnrolmentGrid;
using Column = fabrication::TableColumn<Enrolments>;
using fabrication::TableWriter;
using fabrication::Value;

// Output flags combine as bits, so one column can serve two outputs. The employer has this mask
// and no print column, which is why ticking it leaves the print as it was.
constexpr unsigned ScreenAndWorkbook = TableWriter::Screen | TableWriter::Workbook;
constexpr TableWriter::Align Right = TableWriter::Align::Right;

// The Start and End the grid and the print show: the date, else the proposed one marked " ?",
// else what the column falls back to.
com::String markedDate(const fabrication::DateValue& date, const fabrication::DateValue& proposed,
                       const com::String& otherwise)
{
    // The actual date wins even when a proposed one is also set, and only the proposed one gets a
    // mark.
    if (!date.isNull())
        return dateText(date);
    // A proposed date of 3 February 2020 gives "03/02/2020 ?". The temporary string lives until
    // formatted() has returned, so its cString() is valid for the call.
    if (!proposed.isNull())
        return com::String::formatted("%s ?", dateText(proposed).cString());
    // The caller decides what an undated cell shows: startText() passes the marked enrolment date,
    // endText() an empty text.
    return otherwise;
}

// With both start dates null and an enrolment date of 12 February 2020 the cell reads "12/02/2020
// !". The fallback is an argument, so it is built for each row, even where another date wins.
void startText(Enrolments& q, TableWriter& out)
{
    // An enrolment not yet begun starts at its enrolment date, marked " !".
    out.text(markedDate(q.commencementDate, q.proposedCommencementDate,
                        com::String::formatted("%s !", dateText(q.enrolmentDate).cString())));
}

// Unlike the start, the end has no third date to fall back on, so an enrolment with neither
// completion date gives an empty cell.
void endText(Enrolments& q, TableWriter& out)
{
    out.text(markedDate(q.completionDate, q.proposedCompletionDate, com::String("")));
}

// The workbook's are the dates alone, which a spreadsheet sorts.
void startDate(Enrolments& q, TableWriter& out)
{
    // The order of preference is that of startText() and must stay so, or screen and workbook
    // would show different days. The marks are dropped, so the workbook does not tell a proposed
    // start from an actual one.
    const fabrication::DateValue& started = !q.commencementDate.isNull() ? q.commencementDate
        : !q.proposedCommencementDate.isNull()                           ? q.proposedCommencementDate
                                                                         : q.enrolmentDate;
    out.date(started.storage().clock());
}

void endDate(Enrolments& q, TableWriter& out)
{
    // When neither date is set this refers to the proposed date, and its own stored clock is what
    // goes to date().
    const fabrication::DateValue& ended = !q.completionDate.isNull() ? q.completionDate : q.proposedCompletionDate;
    out.date(ended.storage().clock());
}

// The grid shows a count as its value's text; the documents as a number.
template <fabrication::CountOf Enrolments::*count>
void counted(Enrolments& q, TableWriter& out)
{
    if (out.output() == TableWriter::Screen)
        out.value(q.*count);
    else
        out.count((q.*count).storage().value());
}

// The count to show is a template argument, so each of these is a plain function without captured
// state and can be the cell of a constexpr column. The same function serves columns of several
// outputs, since counted() asks the writer which output it is.
constexpr auto fundedModules = counted<&Enrolments::fundedModulesCount>;
constexpr auto fundedSuccesses = counted<&Enrolments::fundedSuccessesCount>;
constexpr auto otherModules = counted<&Enrolments::otherModulesCount>;
constexpr auto otherSuccesses = counted<&Enrolments::otherSuccessesCount>;
constexpr auto totalSuccesses = counted<&Enrolments::totalSuccessesCount>;

// Each output names the columns its own way: the grid by its fields and counts in two lines, the
// print short to fit its ten columns on the page, the workbook in full. The print has every column
// of its own whatever the ticks and the funding type; the options say what shows the others.
constexpr Column Columns[] = {
    {.caption = "Employer",
     .value = [](Enrolments& q) -> Value& { return q.employer; },
     .cell = [](Enrolments& q, TableWriter& out) { out.text(q.employer.name.displayText()); },
     .format = {30},
     .shown = ScreenAndWorkbook,
     .wrap = 20,
     .option = Grid::WithEmployer},
    {.caption = "Identifier",
     .value = [](Enrolments& q) -> Value& { return q.student.identifier; },
     .format = {10, 30}},
    {.value = [](Enrolments& q) -> Value& { return q.student.person.name; }, .shown = TableWriter::Screen},
    {.caption = "Student",
     .cell = [](Enrolments& q, TableWriter& out) { out.text(q.student.person.name.surnameFirst()); },
     .format = {.printWidth = 55},
     .shown = TableWriter::Print},
    {.caption = "Last Name",
     .cell = [](Enrolments& q, TableWriter& out) { out.text(q.student.person.name.family.displayText()); },
     .format = {20},
     .shown = TableWriter::Workbook},
    {.caption = "Given Names",
     .cell = [](Enrolments& q, TableWriter& out) { out.text(q.student.person.name.givenNames()); },
     .format = {25},
     .shown = TableWriter::Workbook},
    {.caption = "Status",
     .value = [](Enrolments& q) -> Value& { return q.status; },
     .cell = [](Enrolments& q, TableWriter& out) { out.text(q.status.abbreviation()); },
     .format = {12},
     .shown = ScreenAndWorkbook,
     .wrap = 10},
    {.caption = "State",
     .cell = [](Enrolments& q, TableWriter& out) { out.text(q.status.abbreviation()); },
     .shown = TableWriter::Print},
    {.caption = "{Enrolment.commencementDate}", .cell = startText, .shown = TableWriter::Screen},
    {.caption = "Comm.", .cell = startText, .shown = TableWriter::Print},
    {.caption = "Commencement Date", .cell = startDate, .format = {10}, .shown = TableWriter::Workbook},
    {.caption = "{Enrolment.completionDate}", .cell = endText, .shown = TableWriter::Screen},
    {.caption = "Comp.", .cell = endText, .shown = TableWriter::Print},
    {.caption = "Completion Date", .cell = endDate, .format = {10}, .shown = TableWriter::Workbook},
    {.value = [](Enrolments& q) -> Value& { return q.course; }, .shown = TableWriter::Screen, .wrap = 40},
    {.caption = "Course",
     .cell =
         [](Enrolments& q, TableWriter& out) {
             // The print puts code and name into one cell as a bold and a plain part; the workbook
             // has a column for each.
             const TableWriter::Part parts[] = {{TableWriter::Part::Bold, q.course.identifier.displayText()},
                                                {TableWriter::Part::Plain, q.course.name.displayText()}};
             out.textParts(parts);
         },
     .format = {.printWidth = 102},
     .shown = TableWriter::Print},
    {.caption = "Course Code",
     .cell = [](Enrolments& q, TableWriter& out) { out.text(q.course.identifier.displayText()); },
     .format = {10},
     .shown = TableWriter::Workbook},
    {.caption = "Course Name",
     .cell = [](Enrolments& q, TableWriter& out) { out.text(q.course.name.displayText()); },
     .format = {40},
     .shown = TableWriter::Workbook},
    {.caption = "VET in Schools",
     .cell = [](Enrolments& q, TableWriter& out) { out.text(com::String(yesNo(q.vetInSchools))); },
     .format = {10},
     .shown = TableWriter::Workbook,
     .option = Grid::WithVetInSchools},
    {.caption = "Funding Type",
     .cell = [](Enrolments& q, TableWriter& out) { out.text(q.defaultFunding.type.name.displayText()); },
     .format = {20},
     .shown = TableWriter::Workbook,
     .option = Grid::WithoutFundingType},
    {.caption = "Module(s)\nFunded", .cell = fundedModules, .format = {.align = Right}, .shown = TableWriter::Screen},
    {.caption = "Success\nFunded", .cell = fundedSuccesses, .format = {.align = Right}, .shown = TableWriter::Screen},
    {.caption = "Module(s)\nOther",
     .cell = otherModules,
     .format = {.align = Right},
     .shown = TableWriter::Screen,
     .option = Grid::WithOtherFunding},
    {.caption = "Success\nOther",
     .cell = otherSuccesses,
     .format = {.align = Right},
     .shown = TableWriter::Screen,
     .option = Grid::WithOtherFunding},
    {.caption = "Success\nTotal",
     .cell = totalSuccesses,
     .format = {.align = Right},
     .shown = TableWriter::Screen,
     .option = Grid::WithTotal},
    {.caption = "# Fund", .cell = fundedModules, .shown = TableWriter::Print},
    {.caption = "# Success Fund", .cell = fundedSuccesses, .shown = TableWriter::Print},
    {.caption = "# Funded", .cell = fundedModules, .shown = TableWriter::Workbook},
    {.caption = "# Success Funded", .cell = fundedSuccesses, .shown = TableWriter::Workbook},
    {.caption = "# Other", .cell = otherModules, .shown = TableWriter::Documents, .option = Grid::WithOtherOfType},
    {.caption = "# Success Other",
     .cell = otherSuccesses,
     .shown = TableWriter::Documents,
     .option = Grid::WithOtherOfType},
    {.caption = "# Success Total", .cell = totalSuccesses, .shown = TableWriter::Workbook, .option = Grid::WithTotal},
};

}  // namespace byfunding

// The grid keeps a reference to its page because options() depends on the funding type chosen
// there, and a changed tick makes the page store its settings and refresh.
ManageEnrolmentsByFundingPage::EnrolmentGrid::EnrolmentGrid(ManageEnrolmentsByFundingPage& page, Enrolments& query)
    : ListGrid(page, com::String("{Enrolment}"), query, byfunding::Columns,
               entryLinkRights(schema::item::Entry_enrolment), 1, 0),
      _page(page)
{
    setShowRecordCount(true);
    // The same default as in loadSettings(), so the grid starts out as it will look for a user
    // with no stored settings.
    showOtherFunding.setTicked(true);
    // This runs while the page itself is still being constructed and already calls the page's
    // fundingTypeChosen(), so whatever that reads must be constructed before the grid.
    applyVisibility();
}

// The page's load() calls this, and the stored choices replace the ticks set in the constructor.
void ManageEnrolmentsByFundingPage::EnrolmentGrid::loadSettings()
{
    // The second argument applies when no choice is stored; only other funding is on by default.
    exportVetInSchools.setTicked(settingOr(ExportVetInSchools, false));
    showEmployer.setTicked(settingOr(ShowEmployer, false));
    showOtherFunding.setTicked(settingOr(ShowOtherFunding, true));
    showTotal.setTicked(settingOr(ShowTotal, false));
    // One call after the last tick is set brings the columns into line; before this, they still
    // follow the old ticks.
    applyVisibility();
}

// Shows or hides the screen columns that carry an option. Columns without one are left alone, and
// the documents choose theirs through the options passed to writeTable(). With the default ticks
// the two "Other" columns show, while Employer and "Success Total" are hidden.
void ManageEnrolmentsByFundingPage::EnrolmentGrid::applyVisibility()
{
    // The screen columns use no bit that depends on the funding type, so choosing another type
    // needs no new call.
    const unsigned shown = options();
    for (const byfunding::Column& column : described())
        if ((column.shown & fabrication::TableWriter::Screen) != 0 && column.option != 0)
            showColumn(column, (column.option & shown) != 0);
}

// Turns the ticks and the funding type into the bits that the columns name in their option.
unsigned ManageEnrolmentsByFundingPage::EnrolmentGrid::options() const
{
    // The type decides two document options. With "Show Other Funding" ticked and a type chosen,
    // the workbook gets its "# Other" columns and no "Funding Type" column, since a criterion line
    // already names the type. With no type chosen it is the reverse: the type is listed for each
    // row and the "# Other" columns are left out.
    const bool type = _page.fundingTypeChosen();
    return (showEmployer.isTicked() ? WithEmployer : 0u) | (showOtherFunding.isTicked() ? WithOtherFunding : 0u) |
        (showOtherFunding.isTicked() && type ? WithOtherOfType : 0u) | (showTotal.isTicked() ? WithTotal : 0u) |
        (exportVetInSchools.isTicked() ? WithVetInSchools : 0u) | (type ? 0u : WithoutFundingType);
}

// Writes the add and view links, the link to the student, the sort menu and the four ticks.
void ManageEnrolmentsByFundingPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                              const fabrication::GridLinkRights& rights, bool focused,
                                                              int selectionState)
{
    writeAddLink(writer, rights.add);
    writeViewLink(writer, rights.view, focused, selectionState, true);
    // The student link follows the view right of students, not the enrolment rights passed in.
    writer.writeLink(entryRight(schema::item::Entry_student, fabrication::Right::View), true, true,
                     com::String("View {Student}"));
    // Neither this call nor the next names a link: they apply to the one just written, so they
    // must follow writeLink() before another link is written.
    writer.linkAction().bind(this, &EnrolmentGrid::viewStudent);
    writer.setLinkEnabled({fabrication::aRowHighlighted(hasSelection())});
    writeSortMenu(writer);
    // The table holds pointers to the grid's own tick values, so ticking in the menu changes what
    // options() reads.
    const struct {
        const char* caption;
        qv::TickValue* value;
    } ticks[] = {{"Show {Employer}", &showEmployer},
                 {"Show Other Funding", &showOtherFunding},
                 {"Show Total", &showTotal},
                 {"Export {Enrolment.vetInSchools}", &exportVetInSchools}};
    for (const auto& tick : ticks) {
        writer.tick(com::String(tick.caption), *tick.value);
        // All four ticks share one handler, which works out for itself which of them changed.
        writer.tickAction().bind(this, &EnrolmentGrid::tickChanged);
    }
}

// Stores the changed tick and, where it affects the list, redraws the page. A tick added to
// writeLinks() also needs a line in this table, or changing it would be neither stored nor shown.
void ManageEnrolmentsByFundingPage::EnrolmentGrid::tickChanged(qv::Tick* tick)
{
    const struct {
        const char* name;
        qv::TickValue* value;
        // False for a tick that changes only the workbook: the list on screen stays the same, so
        // no refresh is needed.
        bool shown;
    } settings[] = {{ShowEmployer, &showEmployer, true},
                    {ShowOtherFunding, &showOtherFunding, true},
                    {ShowTotal, &showTotal, true},
                    {ExportVetInSchools, &exportVetInSchools, false}};
    for (const auto& setting : settings) {
        // The setting is found by comparing values, not captions, so a caption can be reworded
        // freely. A null tick matches no setting and nothing is stored.
        if (tick == nullptr || tick->value().value() != setting.value->value())
            continue;
        // The setting must be set before the page stores its settings, or the old choice would be
        // kept.
        setSetting(setting.name, setting.value->isTicked());
        // A tick is kept at once, not only when the page is left.
        _page.storeSettings();
        if (setting.shown) {
            // The columns are switched before the refresh, so that the list is redrawn with the
            // new set.
            applyVisibility();
            _page.refresh();
        }
        // One call handles one tick, so the search ends at the first match.
        return;
    }
}

void ManageEnrolmentsByFundingPage::EnrolmentGrid::addRecord(var::Identity*)
{
    // The process is made by name, so this page does not depend on its class.
    startProcess(PageFactories::makeProcess("AddEnrolmentProcess"));
}

void ManageEnrolmentsByFundingPage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    // Identity 0 stands for no record, so it is treated like a missing one and no page opens.
    if (identity == nullptr || identity->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = identity->identity();
    startPage(PageFactories::makePage("ViewEnrolmentPage", arguments));
}

// The object behind a row is the identity of its student, not of its enrolment. viewStudent()
// relies on this; viewRecord() is handed its identity as an argument instead.
bool ManageEnrolmentsByFundingPage::EnrolmentGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(list().student.identity());
    return true;
}

void ManageEnrolmentsByFundingPage::EnrolmentGrid::viewStudent(qv::Link*)
{
    com::Object* object = nullptr;
    // With no selection, or an object of another kind, the result is null and identity 0 goes to
    // openStudent().
    auto* student = selectedObject(object) ? dynamic_cast<var::Identity*>(object) : nullptr;
    shared::openStudent(*this, student != nullptr ? student->identity() : 0);
}

// ---- The page -------------------------------------------------------------------------------

ManageEnrolmentsByFundingPage* ManageEnrolmentsByFundingPage::create()
{
    // The new page goes straight to com::autorelease, so callers get a pointer they do not delete
    // themselves.
    return com::autorelease(new ManageEnrolmentsByFundingPage());
}

void ManageEnrolmentsByFundingPage::registerFactory()
{
    // Until this has run, the page cannot be made by its name. The lambda ignores the arguments,
    // so a page opened this way takes no criteria from its opener.
    PageFactories::addPage(FactoryName, [](const PageArguments&) -> qv::Page* { return create(); });
}

// Each entry is bound to its field of the search record, which setRules() and writeTo() read back.
// The record and the query must therefore be constructed before the entries and the grid that
// refer to them.
ManageEnrolmentsByFundingPage::ManageEnrolmentsByFundingPage()
    // The workbook has always left a row under its title.
    : ListPage(com::String("{Enrolment|s} by {Funding}"), true, {.spaceUnderTitle = true}),
      reportToEntry(*this, searchRecord.reportTo, searchRecord.reportTo.state),
      fundingTypeEntry(*this, searchRecord.fundingType, searchRecord.fundingType.name),
      vetInSchoolsEntry(*this, searchRecord.vetInSchools),
      courseEntry(*this, searchRecord.course, searchRecord.course.identifier, searchRecord.course.name),
      datesFromEntry(*this, searchRecord.datesFrom), datesThruEntry(*this, searchRecord.datesThru),
      grid(*this, enrolments)
{}

void ManageEnrolmentsByFundingPage::advanceFrom(fabrication::Entry* after)
{
    // The criteria that narrow the list most run the search at once.
    if (after == &courseEntry || after == &reportToEntry || after == &fundingTypeEntry || after == &datesThruEntry) {
        // The refresh takes the place of the base's step, hence the return.
        refresh();
        return;
    }
    // Leaving the from date or the VET in Schools entry comes here and starts no search, so a
    // period can be completed with its second date first.
    ListPage::advanceFrom(after);
}

void ManageEnrolmentsByFundingPage::load() { grid.loadSettings(); }

bool ManageEnrolmentsByFundingPage::allowsNull(fabrication::Entry* entry)
{
    // Either date may be empty by itself, which leaves the period open on that side: setRules()
    // adds a bound only for a date that is set.
    if (entry == &datesFromEntry || entry == &datesThruEntry)
        return true;
    return entry->allowsNull();
}

qv::Page* ManageEnrolmentsByFundingPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // The selection pages of courses and funding types are other modules' (found by name); without
    // one registered, the entries search as the user types.
    const char* name = entry == &courseEntry ? "SelectCoursePage"
        : entry == &fundingTypeEntry         ? "SelectFundingTypePage"
                                             : nullptr;
    // The null test comes first so that has() is not asked about a null name. An entry without a
    // selection page and a page that is not registered both end in the base's answer.
    if (name == nullptr || !PageFactories::has(name))
        return EntryPage::pageFor(entry, action, argument);
    PageArguments arguments;
    if (entry == &fundingTypeEntry) {
        // The entry reads the chosen type back from its own answer.
        arguments.object = fundingTypeEntry.selectionAnswer();
        // The funding type picker also receives the chosen report-to identity, which is 0 when
        // none is chosen.
        arguments.number = searchRecord.reportTo.identity();
    } else {
        // The course picker puts its choice into the entry's answer, which the entry reads back.
        arguments.object = courseEntry.selectionAnswer();
        // What the user has typed so far goes along to the course picker.
        arguments.text = courseEntry.text().text();
    }
    return PageFactories::makePage(name, arguments);
}

void ManageEnrolmentsByFundingPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntry(reportToEntry);
    form.writeEntry(fundingTypeEntry);
    // Without the policy the entry is not written, and setRules() adds no condition for it as long
    // as its value is null.
    if (Policy::global().get(Policy::vetInSchools))
        form.writeEntry(vetInSchoolsEntry);
    form.writeEntry(courseEntry);
    // Both period dates may stay empty (allowsNull), so neither carries the mandatory mark.
    form.writeEntryAs(datesFromEntry, true);
    form.writeInlineEntry(datesThruEntry);
}

void ManageEnrolmentsByFundingPage::writeList(fabrication::SectWriter& writer)
{
    // While a search is awaited the list needs both a report-to and a funding type: with only one
    // of them the page shows its text, with both it lists at once. Once no search is awaited, the
    // list is written whatever is chosen.
    if (_awaitingSearch && (searchRecord.reportTo.identity() == 0 || !fundingTypeChosen())) {
        writer.endParagraph();
        writer.writeText(com::String(AwaitingSearch));
        return;
    }
    // The conditions must be in place before the grid is written, since the query still holds
    // those of the previous search.
    setRules();
    writer.writeGridEntry(grid);
}

// Rebuilds the conditions of the query and its subqueries from the search record. It can be called
// repeatedly, because it clears each set before filling it.
void ManageEnrolmentsByFundingPage::setRules()
{
    using fabrication::DateValue;
    // Identity 0 means that no type is chosen.
    const std::int32_t type = searchRecord.fundingType.identity();
    const bool from = !searchRecord.datesFrom.isNull();
    const bool thru = !searchRecord.datesThru.isNull();
    // The clocks are read even from empty dates, so they may be used only under the from and thru
    // flags.
    const com::Clock fromDay = searchRecord.datesFrom.storage().clock();
    const com::Clock thruDay = searchRecord.datesThru.storage().clock();

    // Adds what makes a module a success: a successful mark and the assessed status, both
    // required. With inPeriod, its actual end date must also lie within the dates given.
    auto success = [&](Modules& modules, bool inPeriod) {
        modules.addBooleanEquals(modules.mark.isSuccess, true);
        modules.addChoiceEquals(modules.status, schema::item::ModuleEnrolmentStatus_assessed);
        if (inPeriod && from)
            modules.addDateCompare(modules.actualEndDate, AtLeast, fromDay);
        if (inPeriod && thru)
            modules.addDateCompare(modules.actualEndDate, AtMost, thruDay);
    };
    // Other funding is any other type; with no type chosen, a funding without one (or none).
    auto other = [&](Modules& modules) {
        // With type 7 chosen, a module funded by type 9 counts as other.
        if (type != 0)
            modules.addReferNotEquals(modules.funding.type, type);
        else
            modules.addNull(modules.funding.type);
    };

    // The subqueries outlive the call, so without this the conditions of the last search would add
    // to the new ones.
    for (Modules* modules : {&enrolments.fundedModules, &enrolments.fundedSuccesses, &enrolments.otherModules,
                             &enrolments.otherSuccesses, &enrolments.totalSuccesses})
        modules->Where::clear();
    // With no type chosen the funded counts get no funding condition and cover modules of any
    // funding. The other counts then cover a part of the same modules, so the two must not be
    // added up.
    if (type != 0) {
        enrolments.fundedModules.addReferEquals(enrolments.fundedModules.funding.type, type);
        enrolments.fundedSuccesses.addReferEquals(enrolments.fundedSuccesses.funding.type, type);
    }
    success(enrolments.fundedSuccesses, true);
    other(enrolments.otherModules);
    other(enrolments.otherSuccesses);
    success(enrolments.otherSuccesses, true);
    // The total ignores the period. With a from date of 1 July and two successes of the chosen
    // type that ended on 10 March and 10 July, "Funded" shows 1 and "Total" 2.
    success(enrolments.totalSuccesses, false);

    enrolments.Where::clear();
    if (searchRecord.reportTo.identity() != 0)
        enrolments.addReferEquals(enrolments.reportTo, searchRecord.reportTo.identity());
    // This asks whether the enrolment has a funding record of the type, not whether a module uses
    // it, so a listed enrolment can still show 0 funded modules.
    if (type != 0)
        enrolments.addExistsFieldEqualsRef(schema::column::Funding_enrolment, schema::column::Funding_type,
                                           searchRecord.fundingType);
    // The entry adds the course condition itself, because it may hold typed text instead of a
    // chosen course; writeTo() makes the same distinction.
    courseEntry.fillReferValue(enrolments, enrolments.course);
    // Null means no preference, while a stored "No" is a condition of its own.
    if (!searchRecord.vetInSchools.isNull())
        enrolments.addBooleanEquals(enrolments.vetInSchools, searchRecord.vetInSchools.storage().value() != 0);

    // Without a period, enrolments are kept whatever their dates, and only those that did not
    // start are left out.
    if (!from && !thru) {
        enrolments.addChoiceNotEquals(enrolments.status, schema::item::EnrolmentStatus_didNotStart);
        return;
    }
    // Active in the period: enrolled by its end, or started by its end and not finished before
    // its start. (The brackets are the Where's: Query::close would end a selection.)
    enrolments.Where::open(false);
    // A bracket opened with false joins its conditions with "or", one opened with true with "and".
    // The outer bracket thus holds two alternatives, and this is the first.
    enrolments.Where::open(true);
    // An enrolment with this status is judged by its enrolment date alone, and the from date plays
    // no part. With a last day of 30 June, one enrolled on 1 May is listed and one enrolled on 1
    // July is not.
    enrolments.addChoiceEquals(enrolments.status, schema::item::EnrolmentStatus_enrolled);
    if (thru)
        enrolments.addDateCompare(enrolments.enrolmentDate, AtMost, thruDay);
    enrolments.Where::close();
    enrolments.Where::open(true);
    // The enrolled status belongs to the first alternative, so leaving it out here keeps the two
    // from overlapping.
    enrolments.addChoiceNotIn2(enrolments.status, schema::item::EnrolmentStatus_didNotStart,
                               schema::item::EnrolmentStatus_enrolled);
    if (from) {
        // An enrolment without a completion date is still running and must pass. With a from date
        // of 1 January 2020, one completed on 15 December 2019 drops out and one completed on 15
        // January 2020 stays.
        enrolments.Where::open(false);
        enrolments.addNull(enrolments.completionDate);
        enrolments.addDateCompare(enrolments.completionDate, AtLeast, fromDay);
        enrolments.Where::close();
    }
    if (thru)
        enrolments.addDateCompare(enrolments.commencementDate, AtMost, thruDay);
    // Closes the second alternative, and the next line closes the outer bracket. A bracket opened
    // under a condition is closed under the same one, so the pairs match whichever dates are set.
    enrolments.Where::close();
    enrolments.Where::close();
}

// ---- The documents --------------------------------------------------------------------------

void ManageEnrolmentsByFundingPage::writeTo(fabrication::TableWriter& writer)
{
    using fabrication::TableWriter;
    using Part = TableWriter::Part;
    // The writer is either the print or the workbook here, so whatever is not print gets the
    // workbook's labels and columns.
    const bool print = writer.output() == TableWriter::Print;
    writer.begin(com::String(DocumentName));
    // The criteria are written from the same search record that setRules() reads, so the heading
    // describes the rows below it.
    if (courseChosen()) {
        // The print heads its lines with the course's code in bold, the workbook labels it.
        const Part course[] = {{Part::Bold, searchRecord.course.identifier.displayText()},
                               {Part::Plain, searchRecord.course.name.displayText()}};
        writer.criterionParts(com::String(print ? "" : "Course:"), course);
    } else if (!courseEntry.text().isEmpty()) {
        // Typed text without a chosen course still narrows the list, so it is named too.
        writer.criterion(com::String("Course:"), courseEntry.text());
    }
    if (searchRecord.reportTo.identity() != 0)
        writer.criterion(com::String("Report To:"), com::String(searchRecord.reportTo.state.get().title()));
    if (fundingTypeChosen())
        writer.criterion(com::String("Funding Type:"), searchRecord.fundingType.name.displayText());
    if (!searchRecord.vetInSchools.isNull())
        writer.criterion(com::String("VET in Schools:"), com::String(yesNo(searchRecord.vetInSchools)));
    // One date is enough for the line; both clocks are passed on, whether or not both dates are
    // set.
    if (!searchRecord.datesFrom.isNull() || !searchRecord.datesThru.isNull()) {
        // The print's line begins with a plain "Active", the workbook labels the row with it.
        std::vector<Part> active = TableWriter::periodParts(searchRecord.datesFrom.storage().clock(),
                                                            searchRecord.datesThru.storage().clock(), "from:", "thru:");
        if (print)
            active.insert(active.begin(), {Part::Plain, com::String("Active")});
        writer.criterionParts(com::String(print ? "" : "Active"), active);
    }

    // The document cannot rely on writeList(), which returns before setRules() while the page is
    // awaiting a search.
    setRules();
    // Rows come in identifier order, whatever sort is picked on screen. The print takes every
    // option because its layout is fixed, while the workbook follows the ticks. The row count is
    // known only after this call, so the note comes last.
    const int rows =
        grid.writeTable(writer, &enrolments.byIdentifier, print ? fabrication::AllOptions : grid.options());
    // Each document has always counted its enrolments so: the print's line ends in a full stop.
    writer.note(com::String::formatted(print ? "%d Enrolments." : "%d Enrolments", rows));
    writer.end();
}
