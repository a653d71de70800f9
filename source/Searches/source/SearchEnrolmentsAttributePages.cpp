/*
 * Holds the enrolment searches that each look for one attribute or gap, such as age, a student
 * loan, a missing number, interim assessments or the state of the modules. A page passes its grid
 * to the base page, and its restrictQuery calls the base's and adds its own conditions to the
 * page's rows, so the general criteria go on applying. Values the base does not read are joined in
 * by the page's own row class, and the same joined values serve the conditions, the grid columns
 * and the export cells. Conditions on a sub-query stay with the page, so they are cleared before
 * they are built again. The pages can be opened by name once registerSearchesAttributePages has
 * run.
 */
#include "Searches/SearchEnrolmentsAttributePages.h"

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "SearchPageMaking.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "values/AvetmissState.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace attributes {

using fabrication::Comparison;
// Used with the field first and the bound second. The bound itself counts, which is why a student
// who turns eighteen today passes the under 18 test below.
constexpr Comparison AtLeast = 2;
constexpr Comparison AtMost = 4;

// Decides whether the learner number search is offered at all, and which reporting body that
// search is preset to.
const avetmiss::AvetmissState Queensland(3);

// A number not given: no row, or a row whose column the schema keeps as an empty text.
void addNoNumber(fabrication::Where& where, fabrication::StringValue& number)
{
    where.Where::open(false);
    where.addNull(number);
    where.addStringEquals(number, com::String(""));
    where.Where::close();
}

// The classification's text; an empty cell for none.
void classificationCell(fabrication::TableWriter& writer, const fabrication::ClassificationValue& value)
{
    if (value.isNull())
        writer.skip();
    else
        writer.text(value.displayText());
}

using fabrication::TableWriter;
using searchmaking::Column;
using BaseRows = SearchEnrolmentsBasePage::Rows;
using LuiRows = SearchEnrolmentsWithNoLUIPage::LuiRows;
using AssessmentRows = SearchEnrolmentsWithInterimAssessmentsPage::AssessmentRows;
constexpr auto Workbook = TableWriter::Workbook;

// The school column is exported only when columnOptions sets this bit. It takes the base's
// PageOption value, so a second optional column on the same page would need a bit of its own.
constexpr unsigned SchoolOption = SearchEnrolmentsBasePage::PageOption;

constexpr Column School[] = {
    {.caption = "School",
     .cell = [](BaseRows& q, TableWriter& out) { out.text(q.school.name.displayText()); },
     .format = {25},
     .shown = Workbook,
     .option = SchoolOption},
};

// The cells receive the base's rows and cast them down unchecked. That holds only while these
// columns are added to a page whose rows are LuiRows; on any other page the casts would be
// undefined behaviour.
constexpr Column Schooling[] = {
    {.caption = "Date of Birth",
     .cell = [](BaseRows& q, TableWriter& out) { searchmaking::dateCell(out, static_cast<LuiRows&>(q).dob); },
     .format = {10},
     .shown = Workbook},
    {.caption = "Highest School Level",
     .cell = [](BaseRows& q,
                TableWriter& out) { classificationCell(out, static_cast<LuiRows&>(q).avetmiss.highestSchoolLevel); },
     .format = {10},
     .shown = Workbook},
    {.caption = "Year of School Level",
     .cell =
         [](BaseRows& q, TableWriter& out) {
             out.text(static_cast<LuiRows&>(q).avetmiss.yearOfHighestSchoolLevel.displayText());
         },
     .format = {10},
     .shown = Workbook},
    {.caption = "Still at School",
     .cell = [](BaseRows& q, TableWriter& out) { classificationCell(out, static_cast<LuiRows&>(q).avetmiss.atSchool); },
     .format = {10},
     .shown = Workbook},
};

// The same unchecked cast as for the schooling columns, here to AssessmentRows. The date and
// subject come from the joined event that restrictQuery tests, so the export shows the event that
// made the enrolment match.
constexpr Column Assessment[] = {
    {.caption = "Date",
     .cell = [](BaseRows& q,
                TableWriter& out) { searchmaking::dateCell(out, static_cast<AssessmentRows&>(q).events.date); },
     .format = {10},
     .shown = Workbook},
    {.caption = "Subject",
     .cell = [](BaseRows& q,
                TableWriter& out) { out.text(static_cast<AssessmentRows&>(q).events.subject.displayText()); },
     .format = {40},
     .shown = Workbook},
};

}  // namespace attributes

// ---- Under 18 -----------------------------------------------------------------------------------

SearchEnrolmentsUnder18Page::AgeRows::AgeRows() : dob(student.person, schema::column::Person_dob) {}

SearchEnrolmentsUnder18Page::SearchEnrolmentsUnder18Page()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), _grid(*this, _rows)
{
    prepareEntries();
}

SearchEnrolmentsUnder18Page::~SearchEnrolmentsUnder18Page() = default;

SearchEnrolmentsUnder18Page* SearchEnrolmentsUnder18Page::create()
{
    return searchmaking::made(new SearchEnrolmentsUnder18Page());
}

void SearchEnrolmentsUnder18Page::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchEnrolmentsUnder18Page::writeCriteria(fabrication::FormWriter& form)
{
    searchmaking::fixedLine(form, "Age", com::String("Under 18"));
    SearchEnrolmentsBasePage::writeCriteria(form);
}

void SearchEnrolmentsUnder18Page::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    // The limit is a date of birth, worked out anew on each run. On 15 March 2025 it is 15 March
    // 2007: a student born that day is listed, one born on 14 March 2007 is not.
    com::Calendar born;
    born.setToday();
    born.addYears(-18);
    // Eighteen today is still under 18 here.
    _rows.addDateCompare(_rows.dob, attributes::AtLeast, com::Clock(born));
}

// ---- Student loan -------------------------------------------------------------------------------

SearchVetFeeHelpEnrolmentsPage::LoanRows::LoanRows()
    : fundingTypeVetFeeHelp(funding.type, schema::column::FundingType_vetFeeHelp),
      vetFeeHelp(*this, schema::column::Enrolment_vetFeeHelp)
{}

SearchVetFeeHelpEnrolmentsPage::SearchVetFeeHelpEnrolmentsPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), _grid(*this, _rows)
{
    prepareEntries();
}

SearchVetFeeHelpEnrolmentsPage::~SearchVetFeeHelpEnrolmentsPage() = default;

SearchVetFeeHelpEnrolmentsPage* SearchVetFeeHelpEnrolmentsPage::create()
{
    return searchmaking::made(new SearchVetFeeHelpEnrolmentsPage());
}

void SearchVetFeeHelpEnrolmentsPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchVetFeeHelpEnrolmentsPage::writeCriteria(fabrication::FormWriter& form)
{
    searchmaking::fixedLine(form, "{FundingType.vetFeeHelp}", com::String("Yes"));
    SearchEnrolmentsBasePage::writeCriteria(form);
}

void SearchVetFeeHelpEnrolmentsPage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    // Opened with false, the group joins its conditions with "or": a loan flag on the course, on
    // the funding type or on the enrolment itself is enough. Without the group the three would
    // each be required along with the base's conditions. The Where:: prefix picks the condition
    // list's own open and close, whatever a derived class declares under those names.
    _rows.Where::open(false);
    _rows.addBooleanEquals(_rows.course.vetFeeHelp, true);
    _rows.addBooleanEquals(_rows.fundingTypeVetFeeHelp, true);
    _rows.addBooleanEquals(_rows.vetFeeHelp, true);
    _rows.Where::close();
}

// ---- No tax file number -------------------------------------------------------------------------

SearchEnrolmentsWithNoTFNPage::TfnRows::Number::Number(fabrication::ValueContainer& student)
    : ReverseValue(student, schema::column::TaxFileNumber_student), tfn(*this, schema::column::TaxFileNumber_tfn)
{}

SearchEnrolmentsWithNoTFNPage::TfnRows::TfnRows() : number(student) {}

// The constructor reads a field of the rows to make its column, so in the page class the rows must
// be declared before the grid; members are constructed in the order of declaration, not in that of
// the initialiser list.
SearchEnrolmentsWithNoTFNPage::Grid::Grid(SearchEnrolmentsWithNoTFNPage& page, TfnRows& query) : BaseGrid(page, query)
{
    addColumn(query.number.tfn);
}

SearchEnrolmentsWithNoTFNPage::SearchEnrolmentsWithNoTFNPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), _grid(*this, _rows)
{
    // Only a starting value for the enrolment-is criterion. It is set before prepareEntries; the
    // employment survey page, which sets its value after that call, has to refresh its entry
    // itself.
    searchRecord.enrolmentIs.setItem(CHOICE(EnrolmentIs, active));
    prepareEntries();
}

SearchEnrolmentsWithNoTFNPage::~SearchEnrolmentsWithNoTFNPage() = default;

SearchEnrolmentsWithNoTFNPage* SearchEnrolmentsWithNoTFNPage::create()
{
    return searchmaking::made(new SearchEnrolmentsWithNoTFNPage());
}

void SearchEnrolmentsWithNoTFNPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchEnrolmentsWithNoTFNPage::writeCriteria(fabrication::FormWriter& form)
{
    searchmaking::fixedLine(form, "{FundingType.vetFeeHelp}", com::String("Yes"));
    SearchEnrolmentsBasePage::writeCriteria(form);
}

void SearchEnrolmentsWithNoTFNPage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    // The course's flag alone does not make the tax file number needed.
    _rows.Where::open(false);
    _rows.addBooleanEquals(_rows.fundingTypeVetFeeHelp, true);
    _rows.addBooleanEquals(_rows.vetFeeHelp, true);
    _rows.Where::close();
    // A second "or" group beside the one above, so both must hold: a loan flag on the funding type
    // or the enrolment, and no tax file number. A student with no number row at all counts the
    // same as one whose row holds an empty text.
    attributes::addNoNumber(_rows, _rows.number.tfn);
}

// ---- VET in Schools -----------------------------------------------------------------------------

SearchEnrolmentsVETInSchoolsPage::SearchEnrolmentsVETInSchoolsPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)),
      successfulModulesEntry(*this, searchRecord.successfulModules), _grid(*this, _rows)
{
    // Added whatever the policy says; columnOptions decides at each export whether the column is
    // written.
    addColumns(Place::First, attributes::School);
    prepareEntries();
}

SearchEnrolmentsVETInSchoolsPage::~SearchEnrolmentsVETInSchoolsPage() = default;

SearchEnrolmentsVETInSchoolsPage* SearchEnrolmentsVETInSchoolsPage::create()
{
    return searchmaking::made(new SearchEnrolmentsVETInSchoolsPage());
}

void SearchEnrolmentsVETInSchoolsPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchEnrolmentsVETInSchoolsPage::writeCriteria(fabrication::FormWriter& form)
{
    searchmaking::fixedLine(form, "{Enrolment.vetInSchools}", com::String("Yes"));
    SearchEnrolmentsBasePage::writeCriteria(form);
}

void SearchEnrolmentsVETInSchoolsPage::writeDateCriteria(fabrication::FormWriter& form)
{
    SearchEnrolmentsBasePage::writeDateCriteria(form);
    form.writeEntryAutoLabel(successfulModulesEntry);
}

// Requires the flag outright, in step with the fixed "Yes" line of writeCriteria; no criterion of
// the user's is consulted.
void SearchEnrolmentsVETInSchoolsPage::restrictByVetInSchools() { _rows.addBooleanEquals(_rows.vetInSchools, true); }

void SearchEnrolmentsVETInSchoolsPage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    // An unanswered question adds no condition, which is different from the answer "No".
    if (searchRecord.successfulModules.isNull())
        return;
    // "Yes" needs at least one module enrolment whose mark counts as a success. "No" needs that
    // there is none, so an enrolment with no modules at all, or with modules not yet marked, is
    // listed under "No".
    if (searchmaking::isYes(searchRecord.successfulModules))
        _rows.addExistsTypeFieldEquals(schema::column::ModuleEnrolment_enrolment, schema::column::ModuleEnrolment_mark,
                                       schema::column::Mark_isSuccess, true);
    else
        _rows.addNotExistsTypeFieldEquals(schema::column::ModuleEnrolment_enrolment,
                                          schema::column::ModuleEnrolment_mark, schema::column::Mark_isSuccess, true);
}

unsigned SearchEnrolmentsVETInSchoolsPage::columnOptions() const
{
    const bool school = Policy::global().get(Policy::school);
    return SearchEnrolmentsBasePage::columnOptions() | (school ? attributes::SchoolOption : 0);
}

// ---- No Queensland learner number ---------------------------------------------------------------

SearchEnrolmentsWithNoLUIPage::LuiRows::Avetmiss::Avetmiss(fabrication::ValueContainer& student)
    : ReverseValue(student, schema::column::StudentAvetmiss_student),
      queenslandStudentNumber(*this, schema::column::StudentAvetmiss_queenslandStudentNumber),
      highestSchoolLevel(*this, schema::column::StudentAvetmiss_highestSchoolLevel),
      yearOfHighestSchoolLevel(*this, schema::column::StudentAvetmiss_yearOfHighestSchoolLevel),
      atSchool(*this, schema::column::StudentAvetmiss_atSchool)
{}

SearchEnrolmentsWithNoLUIPage::LuiRows::LuiRows() : avetmiss(student), dob(student.person, schema::column::Person_dob)
{}

// Reads the fields of the rows while it is constructed, so here too the rows must be declared
// before the grid.
SearchEnrolmentsWithNoLUIPage::Grid::Grid(SearchEnrolmentsWithNoLUIPage& page, LuiRows& query) : BaseGrid(page, query)
{
    addColumn(query.dob);
    addColumn(query.avetmiss.highestSchoolLevel);
    addColumn(query.avetmiss.yearOfHighestSchoolLevel);
    addColumn(query.avetmiss.atSchool);
}

SearchEnrolmentsWithNoLUIPage::SearchEnrolmentsWithNoLUIPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), _grid(*this, _rows)
{
    addColumns(Place::Last, attributes::Schooling);
    searchRecord.enrolmentIs.setItem(CHOICE(EnrolmentIs, active));
    // The reporting body is preset by looking up its identity from the state. The form later shows
    // it as plain text, so this preset is what the search goes by.
    searchRecord.reportTo.storeIdentity(
        Application::singleton()->reportToBodies().identityByState(attributes::Queensland));
    searchRecord.reportTo.state.set(attributes::Queensland);
    prepareEntries();
}

SearchEnrolmentsWithNoLUIPage::~SearchEnrolmentsWithNoLUIPage() = default;

// True when the organisation has a reporting body for Queensland. Both create and the registered
// factory ask it, because the constructor looks that body's identity up.
bool SearchEnrolmentsWithNoLUIPage::offered()
{
    return Application::singleton()->reportToBodies().reportTo(attributes::Queensland);
}

// Throws when the page is not offered, and so does start, which calls it directly. The factory
// registered below asks offered first and answers a null page instead, so opening the page by name
// does not end in this exception.
SearchEnrolmentsWithNoLUIPage* SearchEnrolmentsWithNoLUIPage::create()
{
    if (!offered())
        throw e::Assertion("application.reportTo(AvetmissState::Queensland)", __FILE__, __LINE__);
    return searchmaking::made(new SearchEnrolmentsWithNoLUIPage());
}

void SearchEnrolmentsWithNoLUIPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchEnrolmentsWithNoLUIPage::writeCriteria(fabrication::FormWriter& form)
{
    searchmaking::fixedLine(form, "Age", com::String("Under 18"));
    SearchEnrolmentsBasePage::writeCriteria(form);
}

// Writes the entry's label but not the entry, with the fixed name in its place, so the form gives
// the user nothing with which to change the preset body.
void SearchEnrolmentsWithNoLUIPage::writeReportToCriterion(fabrication::FormWriter& form)
{
    form.writeEntryLabel(reportToEntry);
    form.writeText(com::String("Queensland"));
}

void SearchEnrolmentsWithNoLUIPage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    _rows.addNull(_rows.avetmiss.queenslandStudentNumber);
    // Everybody who turns 18 or less during this calendar year.
    com::Calendar born;
    // Goes back to 1 January of the year eighteen years ago. During 2025 the limit is 1 January
    // 2007: a student born on 2 January 2007 is still listed in December, though eighteen since
    // January, while one born on 31 December 2006 is not listed at any time that year. The limit
    // therefore stays the same all year, unlike that of the under 18 search, which moves each day.
    born.setToday();
    born.setYear(born.year - 18);
    born.setMonth(1);
    born.setDay(1);
    _rows.addDateCompare(_rows.dob, attributes::AtLeast, com::Clock(born));
}

void SearchEnrolmentsWithNoLUIPage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    writer.criterion(com::String("Age:"), com::String("Under 18"));
    SearchEnrolmentsBasePage::writeExcelCriteria(writer);
}

// ---- Missing apprenticeship numbers -------------------------------------------------------------

SearchEnrolmentsWithNoApprenticeshipNumbersPage::NumberRows::Fundings::Fundings(fabrication::ValueContainer& enrolment)
    : ReverseValue(enrolment, schema::column::Funding_enrolment),
      apprenticeshipContract(*this, schema::column::Funding_apprenticeshipContract),
      apprenticeshipStudent(*this, schema::column::Funding_apprenticeshipStudent),
      type(*this, schema::column::Funding_type)
{}

// The fundings are reached from the enrolment through their own link to it, apart from the base's
// single default funding. The state is read from the enrolment's reporting body, because it
// decides which numbers are needed.
SearchEnrolmentsWithNoApprenticeshipNumbersPage::NumberRows::NumberRows()
    : fundings(*this), reportToState(reportTo, schema::column::ReportTo_state)
{}

SearchEnrolmentsWithNoApprenticeshipNumbersPage::SearchEnrolmentsWithNoApprenticeshipNumbersPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), _grid(*this, _rows)
{
    prepareEntries();
}

SearchEnrolmentsWithNoApprenticeshipNumbersPage::~SearchEnrolmentsWithNoApprenticeshipNumbersPage() = default;

SearchEnrolmentsWithNoApprenticeshipNumbersPage* SearchEnrolmentsWithNoApprenticeshipNumbersPage::create()
{
    return searchmaking::made(new SearchEnrolmentsWithNoApprenticeshipNumbersPage());
}

void SearchEnrolmentsWithNoApprenticeshipNumbersPage::start(fabrication::EntryStart& start)
{
    start.startPageInProcess(create());
}

void SearchEnrolmentsWithNoApprenticeshipNumbersPage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    // Only enrolments of the last twelve months are looked at, the first day included: on 15 March
    // 2025 that is from 15 March 2024 on.
    com::Calendar since;
    since.setToday();
    since.addMonths(-12);
    _rows.addDateCompare(_rows.enrolmentDate, attributes::AtLeast, com::Clock(since));
    // The type and both numbers are tested on this one joined funding. Testing the type on the
    // base's funding instead could pair the type of one funding with the numbers of another.
    NumberRows::Fundings& fundings = _rows.fundings;
    _rows.addBooleanEquals(fundings.type.isApprenticeship, true);
    // New South Wales, South Australia and Western Australia need the contract number alone.
    _rows.Where::open(false);
    attributes::addNoNumber(_rows, fundings.apprenticeshipContract);
    // Opened with true, the inner group joins with "and" inside the outer "or": the contract
    // number is missing, or the state is none of the three and the student number is missing. With
    // the contract number present and the student number empty, an enrolment reporting to state 3
    // is listed and one reporting to state 1 is not.
    _rows.Where::open(true);
    for (int state : {1, 4, 5})
        _rows.addChoiceNotEqualsAvetmissState(_rows.reportToState, avetmiss::AvetmissState(state));
    attributes::addNoNumber(_rows, fundings.apprenticeshipStudent);
    _rows.Where::close();
    _rows.Where::close();
}

// ---- Queensland employment survey ---------------------------------------------------------------

SearchEnrolmentsWithQueenslandEmploymentSurveyPage::SurveyRows::Events::Events(fabrication::ValueContainer& enrolments)
    : SubQuery(enrolments, schema::column::Event_enrolment), type(*this, schema::column::Event_type)
{}

SearchEnrolmentsWithQueenslandEmploymentSurveyPage::SurveyRows::SurveyRows() : events(*this) {}

SearchEnrolmentsWithQueenslandEmploymentSurveyPage::SearchEnrolmentsWithQueenslandEmploymentSurveyPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title), true),
      surveyEntry(*this, searchRecord.queenslandEmploymentSurvey), _grid(*this, _rows)
{
    prepareEntries();
}

SearchEnrolmentsWithQueenslandEmploymentSurveyPage::~SearchEnrolmentsWithQueenslandEmploymentSurveyPage() = default;

// The question starts as "Yes". The value is stored after the constructor has prepared the
// entries, so the entry is refreshed to show it, and the refresh has to follow the store.
SearchEnrolmentsWithQueenslandEmploymentSurveyPage* SearchEnrolmentsWithQueenslandEmploymentSurveyPage::create()
{
    auto* page = searchmaking::made(new SearchEnrolmentsWithQueenslandEmploymentSurveyPage());
    page->searchRecord.queenslandEmploymentSurvey.storage().set(1);
    page->surveyEntry.refresh();
    return page;
}

void SearchEnrolmentsWithQueenslandEmploymentSurveyPage::start(fabrication::EntryStart& start)
{
    start.startPageInProcess(create());
}

void SearchEnrolmentsWithQueenslandEmploymentSurveyPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntryAutoLabel(surveyEntry);
    SearchEnrolmentsBasePage::writeCriteria(form);
}

void SearchEnrolmentsWithQueenslandEmploymentSurveyPage::restrictQuery()
{
    SurveyRows::Events& events = _rows.events;
    // The sub-query lives as long as the page, so without the clear each further search would add
    // its condition to those left from the one before.
    events.Where::clear();
    events.addChoiceEquals(events.type, CHOICE(EventType, queenslandEmploymentSurvey));
    // The same sub-query serves both answers. Under "No" an enrolment with no events at all is
    // listed, since nothing of the survey type exists for it.
    if (searchmaking::isYes(searchRecord.queenslandEmploymentSurvey))
        _rows.addSubQueryExists(events);
    else
        _rows.addSubQueryNotExists(events);
    SearchEnrolmentsBasePage::restrictQuery();
}

void SearchEnrolmentsWithQueenslandEmploymentSurveyPage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    const fabrication::BooleanValue& survey = searchRecord.queenslandEmploymentSurvey;
    if (!survey.isNull())
        writer.criterion(framework::localize(com::String("{Search.queenslandEmploymentSurvey}:")),
                         com::String(searchmaking::isYes(survey) ? "Yes" : "No"));
    SearchEnrolmentsBasePage::writeExcelCriteria(writer);
}

// ---- Interim assessments ------------------------------------------------------------------------

using AssessmentRows = SearchEnrolmentsWithInterimAssessmentsPage::AssessmentRows;

// A sub-query, not a join, because it is only asked whether a fitting module event exists. An
// event that assessed three modules therefore does not bring its enrolment into the list three
// times.
AssessmentRows::ModuleEvents::ModuleEvents(fabrication::ValueContainer& events)
    : SubQuery(events, schema::column::ModuleEvent_event), mark(*this, schema::column::ModuleEvent_mark)
{}

// Joined to the enrolment, unlike the module events, because the grid and the export show the
// event's date and subject.
AssessmentRows::Events::Events(fabrication::ValueContainer& enrolment)
    : ReverseValue(enrolment, schema::column::Event_enrolment), date(*this, schema::column::Event_date),
      subject(*this, schema::column::Event_subject), type(*this, schema::column::Event_type), moduleEvents(*this)
{}

AssessmentRows::AssessmentRows() : events(*this) {}

SearchEnrolmentsWithInterimAssessmentsPage::Grid::Grid(SearchEnrolmentsWithInterimAssessmentsPage& page,
                                                       AssessmentRows& query)
    : BaseGrid(page, query)
{
    addColumn(query.events.date);
    addColumn(query.events.subject);
}

SearchEnrolmentsWithInterimAssessmentsPage::SearchEnrolmentsWithInterimAssessmentsPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), assessedFromEntry(*this, assessment.datesFrom),
      assessedThruEntry(*this, assessment.datesThru), markEntry(*this, assessment.mark, assessment.mark.name),
      _grid(*this, _rows)
{
    addColumns(Place::Last, attributes::Assessment);
    prepareEntries();
}

SearchEnrolmentsWithInterimAssessmentsPage::~SearchEnrolmentsWithInterimAssessmentsPage() = default;

SearchEnrolmentsWithInterimAssessmentsPage* SearchEnrolmentsWithInterimAssessmentsPage::create()
{
    return searchmaking::made(new SearchEnrolmentsWithInterimAssessmentsPage());
}

void SearchEnrolmentsWithInterimAssessmentsPage::start(fabrication::EntryStart& start)
{
    start.startPageInProcess(create());
}

void SearchEnrolmentsWithInterimAssessmentsPage::advanceFrom(fabrication::Entry* after)
{
    // The mark is the last criterion on the form and belongs to this page, so leaving it refreshes
    // the page; other entries, the two assessment dates among them, go on to the base.
    if (after == &markEntry) {
        refresh();
        return;
    }
    SearchEnrolmentsBasePage::advanceFrom(after);
}

// Either end of the assessment period may be emptied, which leaves the period open on that side;
// restrictQuery and the export heading therefore test each end on its own.
bool SearchEnrolmentsWithInterimAssessmentsPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &assessedFromEntry || entry == &assessedThruEntry)
        return true;
    return SearchEnrolmentsBasePage::allowsNull(entry);
}

void SearchEnrolmentsWithInterimAssessmentsPage::writeCriteria(fabrication::FormWriter& form)
{
    SearchEnrolmentsBasePage::writeCriteria(form);
    form.writeSubheading(com::String("{MarkType.interimAssessment}"));
    form.writeEntry(assessedFromEntry);
    form.writeInlineEntry(assessedThruEntry);
    form.writeEntry(markEntry);
}

void SearchEnrolmentsWithInterimAssessmentsPage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    AssessmentRows::Events& events = _rows.events;
    // Type and dates are tested on the same joined event, and both ends of the period count. From
    // 1 March to 31 March, a training event of 31 March is in and one of 1 April is out.
    _rows.addChoiceEquals(events.type, CHOICE(EventType, training));
    if (!assessment.datesFrom.isNull())
        _rows.addDateCompare(events.date, attributes::AtLeast, assessment.datesFrom.storage().clock());
    if (!assessment.datesThru.isNull())
        _rows.addDateCompare(events.date, attributes::AtMost, assessment.datesThru.storage().clock());
    AssessmentRows::ModuleEvents& moduleEvents = events.moduleEvents;
    // Cleared for each search. Otherwise a mark chosen earlier would still be required beside the
    // new one, and as a module event holds one mark, nothing would match.
    moduleEvents.Where::clear();
    // A null mark and an identity of zero both mean that no mark was chosen, and then any interim
    // assessment mark will do.
    if (!assessment.mark.isNull() && assessment.mark.identity() != 0)
        moduleEvents.addReferEquals(moduleEvents.mark, assessment.mark.identity());
    // Added even when a mark was chosen, so a mark of another type finds nothing.
    moduleEvents.addChoiceEquals(moduleEvents.mark.type, CHOICE(MarkType, interimAssessment));
    _rows.addSubQueryExists(moduleEvents);
}

void SearchEnrolmentsWithInterimAssessmentsPage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    SearchEnrolmentsBasePage::writeExcelCriteria(writer);
    // With neither end given there is no period to describe, so the heading gets no line for it.
    if (assessment.datesFrom.isNull() && assessment.datesThru.isNull())
        return;
    // An end that was left empty is passed on as a default clock, since the storage is read only
    // for a value that is not null.
    const com::Clock from = assessment.datesFrom.isNull() ? com::Clock() : assessment.datesFrom.storage().clock();
    const com::Clock thru = assessment.datesThru.isNull() ? com::Clock() : assessment.datesThru.storage().clock();
    writer.criterionParts(com::String("Assessment:"),
                          fabrication::TableWriter::periodParts(from, thru, "from", "thru", true));
}

// ---- No modules ---------------------------------------------------------------------------------

SearchEnrolmentsWithNoModulesPage::SearchEnrolmentsWithNoModulesPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), _grid(*this, _rows)
{
    searchRecord.enrolmentIs.setItem(CHOICE(EnrolmentIs, active));
    prepareEntries();
}

SearchEnrolmentsWithNoModulesPage::~SearchEnrolmentsWithNoModulesPage() = default;

SearchEnrolmentsWithNoModulesPage* SearchEnrolmentsWithNoModulesPage::create()
{
    return searchmaking::made(new SearchEnrolmentsWithNoModulesPage());
}

void SearchEnrolmentsWithNoModulesPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchEnrolmentsWithNoModulesPage::writeCriteria(fabrication::FormWriter& form)
{
    searchmaking::fixedLine(form, "{Module|s}", com::String("None enrolled"));
    SearchEnrolmentsBasePage::writeCriteria(form);
}

void SearchEnrolmentsWithNoModulesPage::restrictQuery()
{
    // The mere existence of a module enrolment rules the enrolment out, whatever its status or
    // mark. The search for no remaining modules below is wider: it allows modules as long as none
    // is still open.
    _rows.addNotExists(schema::column::ModuleEnrolment_enrolment);
    SearchEnrolmentsBasePage::restrictQuery();
}

void SearchEnrolmentsWithNoModulesPage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    writer.criterion(com::String("Modules:"), com::String("None enrolled"));
    SearchEnrolmentsBasePage::writeExcelCriteria(writer);
}

// ---- No remaining modules -----------------------------------------------------------------------

SearchEnrolmentsWithNoRemainingModulesPage::RemainingRows::Modules::Modules(fabrication::ValueContainer& enrolments)
    : SubQuery(enrolments, schema::column::ModuleEnrolment_enrolment),
      status(*this, schema::column::ModuleEnrolment_status)
{}

SearchEnrolmentsWithNoRemainingModulesPage::RemainingRows::RemainingRows() : modules(*this) {}

SearchEnrolmentsWithNoRemainingModulesPage::SearchEnrolmentsWithNoRemainingModulesPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), _grid(*this, _rows)
{
    searchRecord.enrolmentIs.setItem(CHOICE(EnrolmentIs, active));
    prepareEntries();
}

SearchEnrolmentsWithNoRemainingModulesPage::~SearchEnrolmentsWithNoRemainingModulesPage() = default;

SearchEnrolmentsWithNoRemainingModulesPage* SearchEnrolmentsWithNoRemainingModulesPage::create()
{
    return searchmaking::made(new SearchEnrolmentsWithNoRemainingModulesPage());
}

void SearchEnrolmentsWithNoRemainingModulesPage::start(fabrication::EntryStart& start)
{
    start.startPageInProcess(create());
}

void SearchEnrolmentsWithNoRemainingModulesPage::writeCriteria(fabrication::FormWriter& form)
{
    searchmaking::fixedLine(form, "{Module|s}", com::String("None remaining"));
    SearchEnrolmentsBasePage::writeCriteria(form);
}

void SearchEnrolmentsWithNoRemainingModulesPage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    RemainingRows::Modules& modules = _rows.modules;
    // Cleared because the sub-query keeps its conditions from one search to the next.
    modules.Where::clear();
    // Proposed and in training are the two states that count as remaining. An enrolment with eight
    // modules, all past those states, is listed; one module still in training takes it out. An
    // enrolment with no modules has none remaining either, so it is listed too.
    modules.addChoiceIn2(modules.status, CHOICE(ModuleEnrolmentStatus, proposed),
                         CHOICE(ModuleEnrolmentStatus, training));
    _rows.addSubQueryNotExists(modules);
}

void SearchEnrolmentsWithNoRemainingModulesPage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    writer.criterion(com::String("Modules:"), com::String("None remaining"));
    SearchEnrolmentsBasePage::writeExcelCriteria(writer);
}

// Until this has run, these pages cannot be opened by their factory names. A new page in this
// group needs its line here.
void registerSearchesAttributePages()
{
    searchmaking::addPage<SearchEnrolmentsUnder18Page>();
    searchmaking::addPage<SearchVetFeeHelpEnrolmentsPage>();
    searchmaking::addPage<SearchEnrolmentsWithNoTFNPage>();
    searchmaking::addPage<SearchEnrolmentsVETInSchoolsPage>();
    // Offered only to an organisation that reports to Queensland: no page for any other.
    PageFactories::addPage(SearchEnrolmentsWithNoLUIPage::FactoryName, [](const PageArguments&) -> qv::Page* {
        // Asked each time the page is opened, not once at registration, so registering does not
        // depend on the reporting bodies being known yet.
        return SearchEnrolmentsWithNoLUIPage::offered() ? SearchEnrolmentsWithNoLUIPage::create() : nullptr;
    });
    searchmaking::addPage<SearchEnrolmentsWithNoApprenticeshipNumbersPage>();
    searchmaking::addPage<SearchEnrolmentsWithQueenslandEmploymentSurveyPage>();
    searchmaking::addPage<SearchEnrolmentsWithInterimAssessmentsPage>();
    searchmaking::addPage<SearchEnrolmentsWithNoModulesPage>();
    searchmaking::addPage<SearchEnrolmentsWithNoRemainingModulesPage>();
}
