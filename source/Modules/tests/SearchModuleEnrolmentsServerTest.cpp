// The module enrolment search on MariaDB and PostgreSQL, today pinned to 15 March 2024: the
// thirteen "module enrolment is" rules as one table over module enrolments of every status with
// dates on and around the two criteria dates; the other criteria, the unassigned mode and the
// presets; the grid's sorts, cells, ticks and links; the workbook and the SLIMS workbook (read
// with python3's xlrd) and the print (read with unrtf).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "FailureText.h"
#include "Modules/SearchModuleEnrolmentsPage.h"
#include "ModulesTestSupport.h"
#include "OutsideTool.h"
#include "RecordServerSupport.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "formats/Json.h"
#include "recordclasses/alter/PersonAlter.h"
#include "schema/Localize.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

using namespace modulestest;

namespace searchtest {

using Lines = std::vector<std::string>;
using Item = framework::ModelOfChoiceItem;

// Gives midnight at the start of the day, with months counted from 1. SetUp adds ten hours to it
// for the pinned time.
com::Clock dayOf(int year, int month, int day)
{
    com::Calendar calendar;
    calendar.setYear(year);
    calendar.setMonth(month);
    calendar.setDay(day);
    return com::Clock(calendar);
}

// A null pointer becomes the bare word null and anything else a quoted literal, so a column can be
// set to null on purpose. The text goes in as it is and must not hold an apostrophe.
std::string quoted(const char* text) { return text == nullptr ? "null" : std::string("'") + text + "'"; }

// Tests build their rows with enrol and row, then read the result either from the page's query
// through listed or as drawn through grid. The pinned clock and the policy reach the whole
// process, so TearDown puts both back before the next test.
class SearchServer : public ModulesServerTest {
protected:
    void SetUp() override
    {
        ModulesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        // The time is fixed at ten in the morning on 15 March 2024. The printed dates in the
        // workbooks and the print depend on it, and the SLIMS workbook writes the hour too, as
        // "2024-03-15 10:00:00".
        com::pinLocalNow(dayOf(2024, 3, 15).value() + 10 * com::Clock::Hour);
        other("update [Person] set [middleNames] = '' where [_identity] = " + id(person));
        policy({});
    }
    void TearDown() override
    {
        // The page is let go while the base fixture still stands, as it holds a query on the
        // database that the base's TearDown ends.
        shown.clear();
        Policy::global().load(nullptr);
        com::pinLocalNow(0);
        ModulesServerTest::TearDown();
    }

    // A student of the names with an enrolment in the course and its funding; the enrolment.
    int enrol(const char* identifier, const char* surname, const char* given, int& ofFunding)
    {
        // Saved as a person record, so that the name's words are there for the search by name.
        PersonAlter someone;
        someone.gender.setItem(schema::item::Gender_male);
        someone.name.family.set(surname);
        someone.name.given.set(given);
        someone.name.middle.set("");
        recordclassestest::fillRequired(someone);
        recordclassestest::saveReported(application->database(), someone);
        const int learner =
            insert(schema::table::Student, {{"person", id(someone.identity())}, {"identifier", quoted(identifier)}});
        // The new enrolment is in the same course as the fixture's own, so the students are told
        // apart by their identifier, name or enrolment and not by the course.
        const int made = insert(schema::table::Enrolment,
                                {{"course", id(course)},
                                 {"reportTo", id(reportTo)},
                                 {"student", id(learner)},
                                 {"enrolmentDate", "'2021-01-04'"}});
        // A module enrolment is made with an enrolment and its funding together. The enrolment is
        // returned and the funding goes out through the reference, and the caller hands both on to
        // row.
        ofFunding = insert(schema::table::Funding, {{"enrolment", id(made)}, {"type", id(fundingType)}});
        return made;
    }
    // A module enrolment of its own module (code and name) in the enrolment given (0: the
    // fixture's), its dates given as text or null.
    int row(const char* code, const Item* status, const char* start, const char* end, const char* proposedStart,
            const char* proposedEnd, std::vector<std::pair<std::string, std::string>> columns = {}, int ofEnrolment = 0,
            int ofFunding = 0)
    {
        // The columns are taken by value, so the four dates are added to a copy. A date not given
        // is written as an explicit null and does not fall back on something set by the helper.
        columns.emplace_back("actualStartDate", quoted(start));
        columns.emplace_back("actualEndDate", quoted(end));
        columns.emplace_back("proposedStartDate", quoted(proposedStart));
        columns.emplace_back("proposedEndDate", quoted(proposedEnd));
        // moduleEnrolment takes its enrolment and funding from the fixture's members. They are
        // exchanged for the one call and put back after it, so that later rows go to the fixture's
        // own enrolment again. An enrolment given without its funding would join the row to
        // funding 0.
        const int keptEnrolment = enrolment, keptFunding = funding;
        if (ofEnrolment != 0) {
            enrolment = ofEnrolment;
            funding = ofFunding;
        }
        // Every row gets a module of its own, "P1" with the name "Unit P1", so a module code in a
        // result stands for exactly one module enrolment. Each code is for one call in a test.
        const int made = moduleEnrolment(core, module(code, (std::string("Unit ") + code).c_str()), status, columns);
        enrolment = keptEnrolment;
        funding = keptFunding;
        return made;
    }
    SearchModuleEnrolmentsPage& showPage(SearchModuleEnrolmentsPage* searched)
    {
        // The member keeps the page alive and is also what grid() reads. Showing another page
        // replaces it, so a reference returned earlier should not be used after the next call.
        shown = searched;
        show(searched);
        return *searched;
    }
    // The module codes the conditions select, in code order, blank-separated.
    std::string listed(SearchModuleEnrolmentsPage& searched)
    {
        // The criteria are put into the query and the rows read from it directly, without the
        // grid. This works for a page that was never shown, too, and sorting here keeps the result
        // free of the servers' own order. No rows give an empty string.
        searched.applyCriteria();
        std::vector<std::string> codes;
        searched.rows.select();
        while (searched.rows.fetch())
            codes.push_back(searched.rows.module.identifier.displayText().cString());
        std::sort(codes.begin(), codes.end());
        std::string text;
        for (const std::string& each : codes)
            text += (text.empty() ? "" : " ") + each;
        return text;
    }
    Lines grid() const { return gridRows(shown->grid.grid()); }
    // The line above and below the rows, for a result that fits on one page. It begins with a
    // blank because it is no record, and one row is "1 record." in the singular.
    static std::string pager(int count)
    {
        return count == 1 ? " Page 1 of 1: First Previous 1 Next Last, 1 record."
                          : " Page 1 of 1: First Previous 1 Next Last, " + std::to_string(count) + " records.";
    }
    // The path of the last file the opener was handed.
    static std::string lastOpened(const std::string& opened)
    {
        // The last entry is found from the end. For "1|/tmp/a.xls" and a line end, the entry
        // starts at 0 and the line end is at 12, so ten characters from position 2 give the path.
        // At least one file must have been opened.
        const size_t start = opened.rfind("1|", opened.size() - 2);
        return opened.substr(start + 2, opened.find('\n', start) - start - 2);
    }
    // The switches given on; employers are off unless given.
    static void policy(std::initializer_list<Policy::Switch> on)
    {
        // Employers are set to false first, so that a true from the list below can still replace
        // it. The object becomes the whole policy: switches given in an earlier call are gone
        // after this one.
        com::Retained<json::JsonObject> object = json::JsonObject::create();
        object->replaceBoolean(Policy::name(Policy::employer), false);
        for (Policy::Switch each : on)
            object->replaceBoolean(Policy::name(each), true);
        Policy::global().load(object);
    }
    void denyStudentViews()
    {
        // One row for the student entry denies the last of its four permissions and skips the
        // others. Resolving replaces the rights in force, but a page already shown must be
        // refreshed before its menu follows.
        PermissionTables::Rows rows;
        rows.entry.push_back(
            {schema::item::Entry_student, 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    }

    com::Retained<SearchModuleEnrolmentsPage> shown;
};

// ---- The module-enrolment-is rules ----------------------------------------------------------------

// Every item between no dates, a from date (1 March), a thru date (31 March) and both, over rows
// of every status whose dates stand on, before and after them; the nested row never shows.
TEST_P(SearchServer, TheModuleEnrolmentIsRulesAsOneTable)
{
    const Item* proposed = CHOICE(ModuleEnrolmentStatus, proposed);
    const Item* training = CHOICE(ModuleEnrolmentStatus, training);
    const Item* assessed = CHOICE(ModuleEnrolmentStatus, assessed);
    const Item* withdrawn = CHOICE(ModuleEnrolmentStatus, withdrawn);
    const Item* didNotStart = CHOICE(ModuleEnrolmentStatus, didNotStart);
    // Code, status, actual start and end, proposed start and end.
    row("P1", proposed, nullptr, nullptr, "2024-03-15", "2024-04-30");
    // A row with no dates shows how each rule treats a missing one. As due to start it is listed
    // whatever the criteria dates; as due to end it drops out once both dates are given.
    row("P2", proposed, nullptr, nullptr, nullptr, nullptr);
    row("P3", proposed, nullptr, nullptr, "2024-04-10", "2024-05-30");
    row("P4", proposed, nullptr, nullptr, "2024-02-01", "2024-02-28");
    row("T1", training, "2024-02-10", nullptr, nullptr, "2024-03-31");
    // The dates lie on the edges: T2 starts on the from date itself and T3 one day after the thru
    // date. "Starting" between both dates must therefore give T2 alone. T2's identity is kept for
    // the nested row below.
    const int t2 = row("T2", training, "2024-03-01", nullptr, nullptr, nullptr);
    row("T3", training, "2024-04-01", nullptr, nullptr, "2024-05-01");
    // A1 ended on 1 March, the from date, and A2 on 29 February, the day before it. With a from
    // date "assessed" keeps A1 and drops A2, so the limit itself counts as inside.
    row("A1", assessed, "2024-01-10", "2024-03-01", nullptr, nullptr);
    row("A2", assessed, "2024-01-10", "2024-02-29", nullptr, nullptr);
    row("W1", withdrawn, "2024-03-05", "2024-03-31", nullptr, nullptr);
    row("D1", didNotStart, nullptr, "2024-03-10", "2024-03-01", nullptr);
    row("D2", didNotStart, nullptr, nullptr, nullptr, nullptr);
    // This module enrolment is in training and its dates would fit, but it hangs below T2 as an
    // internal transfer. No expected list holds it.
    row("X1", training, "2024-03-05", nullptr, nullptr, nullptr, {{"internalTransfer", id(t2)}});

    // "Active" and "enrolled" share these three results and differ only when no date is given:
    // active then leaves out the assessed, withdrawn and not started rows. A from date drops A2; a
    // thru date drops D2, P2, P3 and T3; both dates drop all five.
    const std::string everyCurrentFrom = "A1 D1 D2 P1 P2 P3 P4 T1 T2 T3 W1";
    const std::string everyCurrentThru = "A1 A2 D1 P1 P4 T1 T2 W1";
    const std::string everyCurrentBoth = "A1 D1 P1 P4 T1 T2 W1";
    // The result for both dates has a column of its own because it need not be what the from and
    // the thru lists have in common. For "due to end" those share P2, T1 and T2, yet both dates
    // together give T1 alone, the one with a proposed end inside them.
    struct Case {
        const Item* is;
        const char* none;
        std::string from, thru, both;
    };
    const Case cases[] = {
        {CHOICE(ModuleEnrolmentIs, active), "P1 P2 P3 P4 T1 T2 T3", everyCurrentFrom, everyCurrentThru,
         everyCurrentBoth},
        {CHOICE(ModuleEnrolmentIs, assessed), "A1 A2", "A1", "A1 A2", "A1"},
        {CHOICE(ModuleEnrolmentIs, didNotStart), "D1 D2", "D1", "D1", "D1"},
        {CHOICE(ModuleEnrolmentIs, dueToEnd), "P1 P2 P3 P4 T1 T2 T3", "P1 P2 P3 T1 T2 T3", "P2 P4 T1 T2", "T1"},
        {CHOICE(ModuleEnrolmentIs, dueToStart), "P1 P2 P3 P4", "P1 P2 P3", "P1 P2 P4", "P1 P2"},
        {CHOICE(ModuleEnrolmentIs, ended), "A1 A2 D1 D2 W1", "A1 D1 W1", "A1 A2 D1 W1", "A1 D1 W1"},
        {CHOICE(ModuleEnrolmentIs, enrolled), "A1 A2 D1 D2 P1 P2 P3 P4 T1 T2 T3 W1", everyCurrentFrom, everyCurrentThru,
         everyCurrentBoth},
        {CHOICE(ModuleEnrolmentIs, proposed), "P1 P2 P3 P4", "P1 P2 P3", "P1 P2 P4", "P1 P2"},
        {CHOICE(ModuleEnrolmentIs, started), "A1 A2 T1 T2 T3 W1", "T2 T3 W1", "A1 A2 T1 T2 W1", "T2 W1"},
        {CHOICE(ModuleEnrolmentIs, starting), "T1 T2 T3", "T2 T3", "T1 T2", "T2"},
        {CHOICE(ModuleEnrolmentIs, trained), "A1 A2 T1 T2 T3 W1", "A1 T1 T2 T3 W1", "A1 A2 T1 T2 W1", "A1 T1 T2 W1"},
        {CHOICE(ModuleEnrolmentIs, training), "T1 T2 T3", "T1 T2 T3", "T1 T2", "T1 T2"},
        {CHOICE(ModuleEnrolmentIs, withdrawn), "W1", "W1", "W1", "W1"},
    };
    com::Retained<SearchModuleEnrolmentsPage> searched = SearchModuleEnrolmentsPage::create();
    for (const Case& each : cases) {
        searched->search.moduleEnrolmentIs.setItem(const_cast<Item*>(each.is));
        // The counter is read as two bits, 1 for the from date and 2 for the thru date, so 0 to 3
        // run through none, from, thru and both. The array of expected lists below must keep that
        // order.
        for (int dates = 0; dates < 4; ++dates) {
            // One page serves all cases, so a date that is not wanted has to be set to null;
            // otherwise the date of the case before would still narrow the rows.
            if (dates & 1)
                searched->search.datesFrom.storage().setClock(dayOf(2024, 3, 1));
            else
                searched->search.datesFrom.setNull();
            if (dates & 2)
                searched->search.datesThru.storage().setClock(dayOf(2024, 3, 31));
            else
                searched->search.datesThru.setNull();
            const std::string expected[] = {each.none, each.from, each.thru, each.both};
            EXPECT_EQ(listed(*searched), expected[dates]) << each.is->name()->text() << " dates " << dates;
        }
    }
}

// ---- The other criteria -------------------------------------------------------------------------

// A typed student text matches identifiers and names; each reference narrows; the policy's rows;
// without a trainer assigned "None assigned" stands for the trainer and a chosen one is ignored;
// the presets; Enter on the thru date searches, on the from date moves on; a failing check keeps
// the rows shown.
TEST_P(SearchServer, TheCriteriaNarrowTheRows)
{
    int otherFunding = 0;
    const int bob = enrol("S0002", "Adams", "Bob", otherFunding);
    const int trainerPerson =
        insert(schema::table::Person, {{"surname", "'Teach'"}, {"givenName", "'Tom'"}, {"middleNames", "''"}});
    const int teacher = insert(schema::table::Trainer, {{"person", id(trainerPerson)}});
    const int employer = insert(schema::table::Employer, {{"name", "'Acme'"}});
    const int school = insert(schema::table::School, {{"name", "'High'"}});
    const int subcontractor = insert(schema::table::Subcontractor, {{"name", "'Sub'"}});
    // The employer and the school belong to Bob's enrolment, not to a module enrolment. Through
    // them B1 alone can be found.
    other("update [Enrolment] set [employer] = " + id(employer) + ", [school] = " + id(school) +
          " where [_identity] = " + id(bob));
    const Item* training = CHOICE(ModuleEnrolmentStatus, training);
    row("J1", training, "2024-02-01", nullptr, nullptr, nullptr, {{"trainer", id(teacher)}});
    const int j2 = row("J2", training, "2024-02-01", nullptr, nullptr, nullptr, {{"mark", id(competent)}});
    other("update [ModuleEnrolment] set [deliveryLocation] = " + id(otherLocation) + " where [_identity] = " + id(j2));
    // The same person is the trainer on J1 and the assessor here. The trainer criterion must then
    // give J1 and the assessor criterion B1; if one of them looked at the other's column, the
    // lists would change places.
    row("B1", training, "2024-02-01", nullptr, nullptr, nullptr,
        {{"subcontractor", id(subcontractor)}, {"assessor", id(teacher)}}, bob, otherFunding);

    auto& searched = showPage(SearchModuleEnrolmentsPage::create());
    EXPECT_EQ(listed(searched), "B1 J1 J2");
    // Putting the text in the field is followed by the change notice, as when typing. What is
    // typed can match an identifier, "S0002", or a name in any case, "adams".
    auto typed = [&](const char* text) {
        searched.studentEntry.editText().setString(com::String(text));
        searched.studentEntry.textChanged();
    };
    typed("S0002");
    EXPECT_EQ(listed(searched), "B1");
    typed("S0001");
    EXPECT_EQ(listed(searched), "J1 J2");
    typed("adams");
    EXPECT_EQ(listed(searched), "B1");
    typed("");
    // Each reference alone, then cleared again.
    struct Narrowing {
        fabrication::ReferEntry* entry;
        int identity;
        const char* rows;
    };
    // Each reference is expected to leave exactly the row that carries it. The other course has no
    // module enrolment, so its list is empty. The loop clears an entry before the next one is
    // tried, so that two criteria do not add up.
    const Narrowing narrowing[] = {{&searched.courseEntry, otherCourse, ""},
                                   {&searched.employerEntry, employer, "B1"},
                                   {&searched.schoolEntry, school, "B1"},
                                   {&searched.subcontractorEntry, subcontractor, "B1"},
                                   {&searched.trainerEntry, teacher, "J1"},
                                   {&searched.assessorEntry, teacher, "B1"},
                                   {&searched.deliveryLocationEntry, otherLocation, "J2"}};
    for (const Narrowing& each : narrowing) {
        each.entry->setIdentity(each.identity);
        EXPECT_EQ(listed(searched), each.rows) << each.entry->referredTable()->name()->text();
        each.entry->clear();
    }
    ASSERT_TRUE(searched.search.mark.loadReferred(competent));
    EXPECT_EQ(listed(searched), "J2");
    searched.search.mark.setNull();
    searched.search.enrolmentStatus.setItem(CHOICE(EnrolmentStatus, completedSuccessfully));
    EXPECT_EQ(listed(searched), "");
    searched.search.enrolmentStatus.setNull();

    // The subcontractor, employer and school rows only with their switches.
    searched.refresh();
    pump();
    // A label is looked for as a whole cell, with the bar before it and the colon and bar after
    // it. The word "Employer" somewhere else on the page is then not mistaken for the criterion's
    // row.
    auto labelled = [&](const char* label) {
        const Lines lines = document();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(std::string("|") + label + ":|") != std::string::npos;
        });
    };
    EXPECT_FALSE(labelled("Subcontractor"));
    EXPECT_FALSE(labelled("Employer"));
    EXPECT_FALSE(labelled("School"));
    // The new policy shows only once the page is drawn again, hence the refresh before the labels
    // are looked for.
    policy({Policy::subcontractor, Policy::employer, Policy::school});
    searched.refresh();
    pump();
    EXPECT_TRUE(labelled("Subcontractor")) << ::testing::PrintToString(document());
    EXPECT_TRUE(labelled("Employer"));
    EXPECT_TRUE(labelled("School"));

    // Enter on the thru date searches (the rows change), on the from date only moves on.
    const Lines before = grid();
    com::Calendar newYear;
    // The three rows start on 1 February, so a thru date of 1 January leaves nothing. That makes
    // the difference visible: unchanged rows mean that no search ran, the "found" line means that
    // one did.
    newYear.setClock(dayOf(2024, 1, 1));
    searched.datesThruEntry.setDate(newYear);
    searched.advanceFrom(&searched.datesFromEntry);
    pump();
    EXPECT_EQ(grid(), before);
    searched.advanceFrom(&searched.datesThruEntry);
    pump();
    EXPECT_EQ(grid(), (Lines{" No Module Enrolments found."}));
    // A failing check keeps what the grid shows.
    searched.datesThruEntry.clear();
    // The thru date has just been cleared, so a search that went ahead would bring rows back. The
    // text names no course, the check fails, and the empty result of the search before must still
    // be there.
    searched.courseEntry.editText().setString(com::String("no such course"));
    searched.courseEntry.textChanged();
    searched.searchClicked();
    pump();
    EXPECT_EQ(grid(), (Lines{" No Module Enrolments found."}));

    // Unassigned: "None assigned", the trainer held ignored, only the rows without one.
    auto& unassigned = showPage(SearchModuleEnrolmentsPage::createUnassigned());
    // The trainer set here is the one on J1. If it were used, J1 would be listed; instead the rows
    // without a trainer come, B1 and J2.
    unassigned.trainerEntry.setIdentity(teacher);
    EXPECT_EQ(listed(unassigned), "B1 J2");
    unassigned.refresh();
    pump();
    EXPECT_TRUE(labelled("Trainer")) << ::testing::PrintToString(document());
    const Lines lines = document();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.find("None assigned") != std::string::npos; }),
              lines.end())
        << ::testing::PrintToString(lines);

    // For a module: "active" and the module of that identifier; an unknown one chooses none.
    com::Retained<SearchModuleEnrolmentsPage> forModule =
        SearchModuleEnrolmentsPage::createForModule(com::String("J2"));
    // The page made for a module starts with "active", whereas a page made without one starts with
    // "enrolled", as checked a few lines below.
    EXPECT_TRUE(forModule->search.moduleEnrolmentIs.is(CHOICE(ModuleEnrolmentIs, active)));
    EXPECT_EQ(forModule->search.module.name.displayText(), com::String("Unit J2"));
    EXPECT_EQ(listed(*forModule), "J2");
    com::Retained<SearchModuleEnrolmentsPage> unknown =
        SearchModuleEnrolmentsPage::createForModule(com::String("NONE"));
    // With an unknown identifier the module criterion stays empty, and the page then lists the
    // active rows of every module rather than none.
    EXPECT_TRUE(unknown->search.module.isNull());
    EXPECT_EQ(listed(*unknown), "B1 J1 J2");
    EXPECT_TRUE(SearchModuleEnrolmentsPage::create()->search.moduleEnrolmentIs.is(CHOICE(ModuleEnrolmentIs, enrolled)));

    // The organisation's only reporting body is preselected; with two, none is.
    EXPECT_TRUE(SearchModuleEnrolmentsPage::create()->search.reportTo.isNull());
    // The bodies are read when a page is created, so a new page is made after each change. The 2
    // given here comes back as the state of the criterion that was preselected.
    application->reportToBodies().add(reportTo, 2);
    com::Retained<SearchModuleEnrolmentsPage> preset = SearchModuleEnrolmentsPage::create();
    EXPECT_EQ(preset->search.reportTo.identity(), reportTo);
    EXPECT_EQ(preset->search.reportTo.state.get().value(), 2);
    application->reportToBodies().add(reportTo + 100, 3);
    EXPECT_TRUE(SearchModuleEnrolmentsPage::create()->search.reportTo.isNull());
    application->reportToBodies().clear();
}

// A funding type needs a report-to: without one its entry is greyed and cleared, so no output
// names a funding type over rows of every funding type.
TEST_P(SearchServer, AFundingTypeWithoutReportToIsCleared)
{
    // The row F1 has funding of the fixture's type, so this second type must find nothing once it
    // is allowed as a criterion, and the fixture's type must find F1.
    const int otherType = insert(schema::table::FundingType, {{"name", "'Other'"}});
    row("F1", CHOICE(ModuleEnrolmentStatus, training), "2024-02-01", nullptr, nullptr, nullptr);
    auto& searched = showPage(SearchModuleEnrolmentsPage::create());
    EXPECT_FALSE(searched.fundingTypeEntry.field()->isEnabled());
    ASSERT_TRUE(searched.search.fundingType.loadReferred(otherType));
    // Loading or clearing a criterion on the search record does not tell the page, so the test
    // calls the page's handler itself. Here no report-to is chosen, and the handler takes away the
    // funding type that was just put in.
    searched.entryChangedOwn(&searched.reportToEntry, true, true);
    EXPECT_TRUE(searched.search.fundingType.isNull());
    ASSERT_TRUE(searched.search.reportTo.loadReferred(reportTo));
    searched.entryChangedOwn(&searched.reportToEntry, false, true);
    EXPECT_TRUE(searched.fundingTypeEntry.field()->isEnabled());
    ASSERT_TRUE(searched.search.fundingType.loadReferred(otherType));
    EXPECT_EQ(listed(searched), "");
    ASSERT_TRUE(searched.search.fundingType.loadReferred(fundingType));
    EXPECT_EQ(listed(searched), "F1");
    // The way back: the report-to goes while a funding type is still chosen. Both the value and
    // the use of its entry must go with it, as at the start of the test.
    searched.search.reportTo.setNull();
    searched.entryChangedOwn(&searched.reportToEntry, true, true);
    EXPECT_TRUE(searched.search.fundingType.isNull());
    EXPECT_FALSE(searched.fundingTypeEntry.field()->isEnabled());
}

// ---- The grid -----------------------------------------------------------------------------------

// Three rows of two students: the four sorts by their COALESCE orders; " ?" after a proposed
// date; the employer and trainer columns by their ticks; the searched line above and below; either
// row of one enrolment opens that enrolment, and "View Student" its student.
TEST_P(SearchServer, TheGridSortsMarksProposedDatesAndOpensTheRows)
{
    int otherFunding = 0;
    const int bob = enrol("S0002", "Adams", "Bob", otherFunding);
    const int employer = insert(schema::table::Employer, {{"name", "'Acme'"}});
    // The employer is on the fixture's enrolment only, so Jane's two rows will show Acme and Bob's
    // row will have no employer.
    other("update [Enrolment] set [employer] = " + id(employer) + " where [_identity] = " + id(enrolment));
    const int trainerPerson =
        insert(schema::table::Person, {{"surname", "'Teach'"}, {"givenName", "'Tom'"}, {"middleNames", "''"}});
    const int teacher = insert(schema::table::Trainer, {{"person", id(trainerPerson)}});
    row("G1", CHOICE(ModuleEnrolmentStatus, training), "2024-02-05", nullptr, nullptr, "2024-04-30",
        {{"trainer", id(teacher)}});
    row("G2", CHOICE(ModuleEnrolmentStatus, proposed), nullptr, nullptr, "2024-03-20", "2024-04-15");
    row("G3", CHOICE(ModuleEnrolmentStatus, assessed), "2024-01-15", "2024-03-01", nullptr, nullptr, {}, bob,
        otherFunding);

    auto& searched = showPage(SearchModuleEnrolmentsPage::create());
    const std::string courseCell = "|BSB50120 Diploma of Business|";
    // The mark follows each date by itself. G1 has started, so 05/02/2024 is plain, but its end is
    // still the proposed one and is written "30/04/2024 ?". Both dates of G2 are proposed and both
    // of G3 are actual.
    const std::string g1 = "*S0001|Citizen, Jane|Training|05/02/2024|30/04/2024 ?" + courseCell + "G1 Unit G1";
    const std::string g2 = "*S0001|Citizen, Jane|Proposed|20/03/2024 ?|15/04/2024 ?" + courseCell + "G2 Unit G2";
    const std::string g3 = "*S0002|Adams, Bob|Assessed|15/01/2024|01/03/2024" + courseCell + "G3 Unit G3";
    const std::string heading = " Identifier|Person|Status|Start Date|End Date|Course|Module";
    // The count is taken from the rows as they grow. A heading and three rows make 4, less 1 gives
    // 3; with the first pager line in front there are 5, less 2 gives 3 again.
    auto paged = [&](Lines rows) {
        rows.insert(rows.begin(), pager(static_cast<int>(rows.size()) - 1));
        rows.push_back(pager(static_cast<int>(rows.size()) - 2));
        return rows;
    };
    EXPECT_EQ(grid(), paged({heading, g1, g2, g3}));
    struct Sorted {
        int option;
        Lines rows;
    };
    // By name Adams comes first; by start date the earliest of actual, else proposed; by end date
    // the same of the end dates.
    const Sorted sorts[] = {{1, {heading, g3, g1, g2}}, {2, {heading, g3, g1, g2}}, {3, {heading, g3, g2, g1}}};
    // Choosing an option has to be followed by sortChanged, as the list does not reorder by
    // itself. By start date the order is 15 January, 5 February and the proposed 20 March; by end
    // date 1 March, then the proposed 15 and 30 April.
    for (const Sorted& each : sorts) {
        searched.grid.sortOption().selectByValue(each.option);
        searched.grid.sortChanged();
        pump();
        EXPECT_EQ(grid(), paged(each.rows)) << each.option;
    }
    // The first sort is restored, so that G1 is again the first record and can be checked at index
    // 2 below, after the pager and the heading.
    searched.grid.sortOption().selectByValue(0);
    searched.grid.sortChanged();

    searched.grid.showEmployer.setTicked(true);
    searched.grid.showEmployerChanged();
    searched.grid.showTrainer.setTicked(true);
    searched.grid.showTrainerChanged();
    pump();
    const Lines both = grid();
    ASSERT_EQ(both.size(), 6u) << ::testing::PrintToString(both);
    EXPECT_EQ(both[1], " Employer|Identifier|Person|Status|Start Date|End Date|Course|Module|Trainer");
    // The employer's column is put in front and the trainer's at the end, so the star moves to the
    // employer. substr(1) takes it off the G1 line used before.
    EXPECT_EQ(both[2], "*Acme|" + g1.substr(1) + "|Teach, Tom");
    // Drawn as the reference image shows it (VANTO_UPDATE_GOLDEN=1 makes it anew), on either server.
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "search-module-enrolments.png",
                                                   "source/Modules/tests/data"),
              "ok\n");

    // One row: ", 1 record."; none: the "No ... found." line.
    searched.moduleEntry.setIdentity(std::stoi(single("select [_identity] from [Module] where [identifier] = 'G3'")));
    searched.searchClicked();
    pump();
    EXPECT_EQ(grid().front(), pager(1));
    searched.search.moduleEnrolmentIs.setItem(CHOICE(ModuleEnrolmentIs, withdrawn));
    // The item was set on the search record beneath the entry, so the entry is refreshed to show
    // it before the search reads the criteria.
    searched.moduleEnrolmentIsEntry.refresh();
    searched.searchClicked();
    pump();
    EXPECT_EQ(grid(), (Lines{" No Module Enrolments found."}));
    searched.moduleEntry.clear();
    searched.search.moduleEnrolmentIs.setItem(CHOICE(ModuleEnrolmentIs, enrolled));
    searched.moduleEnrolmentIsEntry.refresh();
    searched.searchClicked();
    pump();
    // The criteria are back to where they began, and the grid must have its six lines again before
    // rows are picked from it: two pager lines, the heading and three records.
    ASSERT_EQ(grid().size(), 6u);

    // The second row of Jane's enrolment opens her enrolment; View Student her student.
    OpenedPages pages({"ViewEnrolmentPage", "ViewStudentPage"});
    qv::Grid* shownGrid = searched.grid.grid();
    int rowsSeen = 0;
    // The grid has blocks that are not rows, and these are not counted. Each row is set one way or
    // the other, so the second one, G2, is the only one selected afterwards.
    for (qv::Block* block = shownGrid->firstBlock(); block != nullptr; block = block->nextBlock())
        if (block->isRow())
            block->setSelected(++rowsSeen == 2);
    searched.grid.activate();
    pump();
    searched.grid.viewStudentClicked();
    pump();
    ASSERT_EQ(pages.opened.size(), 2u);
    EXPECT_EQ(pages.opened[0].name, "ViewEnrolmentPage");
    // G2 is a module enrolment, but the number handed on is that of the enrolment it belongs to;
    // for the student's page it is the student's.
    EXPECT_EQ(pages.opened[0].number, enrolment);
    EXPECT_EQ(pages.opened[1].name, "ViewStudentPage");
    EXPECT_EQ(pages.opened[1].number, student);
}

ODBC_ON_BOTH_SERVERS(SearchServer);

// ---- The outputs --------------------------------------------------------------------------------

class SearchOutputs : public SearchServer {
protected:
    // Adds two module enrolments for each of two students to the database, one of each status that
    // the outputs treat differently. The check after the base's SetUp keeps the inserts from
    // running when that has failed.
    void SetUp() override
    {
        SearchServer::SetUp();
        if (HasFatalFailure())
            return;
        bob = enrol("S0002", "Adams", "Bob", bobFunding);
        acme = insert(schema::table::Employer, {{"name", "'Acme'"}});
        other("update [Enrolment] set [employer] = " + id(acme) + " where [_identity] = " + id(enrolment));
        const int trainerPerson =
            insert(schema::table::Person, {{"surname", "'Teach'"}, {"givenName", "'Tom'"}, {"middleNames", "''"}});
        teacher = insert(schema::table::Trainer, {{"person", id(trainerPerson)}});
        // The mark's outcome, 20, is what the SLIMS workbook writes as the result of E4, while the
        // other workbook shows the mark's name, "Pass".
        pass = insert(schema::table::Mark, {{"name", "'Pass'"}, {"outcome", "'20'"}});
        // Training (scheduled hours), withdrawn (attended hours), did not start (none), assessed (its
        // mark); 20 scheduled and 7 attended hours each.
        const std::vector<std::pair<std::string, std::string>> hours{{"scheduledHours", "20"}, {"attendedHours", "7"}};
        // Adds the same hours to the columns particular to a row. As the hours are equal on all
        // four, a difference in the workbook's hours comes from the status alone.
        auto with = [&](std::vector<std::pair<std::string, std::string>> more) {
            more.insert(more.end(), hours.begin(), hours.end());
            return more;
        };
        row("E1", CHOICE(ModuleEnrolmentStatus, training), "2024-02-05", nullptr, nullptr, "2024-04-30",
            with({{"trainer", id(teacher)}}));
        row("E2", CHOICE(ModuleEnrolmentStatus, withdrawn), "2024-02-01", "2024-03-02", nullptr, nullptr, with({}));
        row("E3", CHOICE(ModuleEnrolmentStatus, didNotStart), nullptr, "2024-03-03", "2024-03-01", nullptr, with({}),
            bob, bobFunding);
        row("E4", CHOICE(ModuleEnrolmentStatus, assessed), "2024-01-10", "2024-03-01", nullptr, nullptr,
            with({{"mark", id(pass)}}), bob, bobFunding);
    }
    // Writes the first sheet as text, one line for each row with cells parted by '|'. A cell
    // begins with its type, such as "s:", "n:" or "date:", after "bold:" if it is bold, and the
    // column widths are the last line.
    std::string sheet(const std::string& path)
    {
        return spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) +
                                           spreadsheettest::xlrdFirstSheetRows + spreadsheettest::xlrdFirstSheetWidths,
                                       path);
    }
    int bob = 0, bobFunding = 0, acme = 0, teacher = 0, pass = 0;
};

// Every criterion row in its order (with no row to list: the headings and a count of 0), then
// the rows in the grid's order with the hours rule, the mark or the status, dates without " ?"
// and the ticked columns.
TEST_P(SearchOutputs, TheWorkbookNamesItsCriteriaAndListsTheRowsInTheGridsOrder)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    const int school = insert(schema::table::School, {{"name", "'High'"}});
    const int subcontractor = insert(schema::table::Subcontractor, {{"name", "'Sub'"}});
    auto& unassigned = showPage(SearchModuleEnrolmentsPage::createUnassigned());
    unassigned.courseEntry.setIdentity(course);
    unassigned.moduleEntry.setIdentity(std::stoi(single("select [_identity] from [Module] where [identifier] = 'E1'")));
    ASSERT_TRUE(unassigned.search.reportTo.loadReferred(reportTo));
    // The page has to learn of the report-to before the funding type is set. Without one the
    // funding type is cleared, and its line would be missing from the workbook.
    unassigned.entryChangedOwn(&unassigned.reportToEntry, false, true);
    unassigned.fundingTypeEntry.setIdentity(fundingType);
    unassigned.search.enrolmentStatus.setItem(CHOICE(EnrolmentStatus, completedSuccessfully));
    // E1 is in training, so asking for the withdrawn one of this module finds nothing. Each
    // criterion can so be set at once and the sheet ends with "0 Module Enrolments".
    unassigned.search.moduleEnrolmentIs.setItem(CHOICE(ModuleEnrolmentIs, withdrawn));
    com::Calendar from, thru;
    from.setClock(dayOf(2024, 3, 1));
    thru.setClock(dayOf(2024, 3, 31));
    unassigned.datesFromEntry.setDate(from);
    unassigned.datesThruEntry.setDate(thru);
    unassigned.search.mark.loadReferred(competent);
    unassigned.subcontractorEntry.setIdentity(subcontractor);
    unassigned.employerEntry.setIdentity(acme);
    unassigned.deliveryLocationEntry.setIdentity(location);
    unassigned.schoolEntry.setIdentity(school);
    unassigned.exportToExcelClicked();
    pump();
    const std::string opened = opener.opened(true);
    const std::string emptyPath = lastOpened(opened);
    EXPECT_NE(std::string::npos, emptyPath.find("/Module Enrolments.xls")) << opened;
    // The employer has its column in the workbook although the grid's tick for it is off. The
    // trainer and funding type columns are different: they follow at the end, and only when
    // ticked.
    const std::string headings = "bold:s:Employer|bold:s:Identifier|bold:s:Last Name|bold:s:Given Names|bold:s:Status|"
                                 "bold:s:Start Date|bold:s:End Date|bold:s:Hours|bold:s:Course Code|bold:s:Course "
                                 "Name|bold:s:Module Code|bold:s:Module Name";
    const Lines criteria{
        "sheet:Module Enrolments",
        "bold:s:Module Enrolments",
        "",
        "bold:s:Course:|bold:s:BSB50120|s:Diploma of Business",
        "bold:s:Module:|bold:s:E1|s:Unit E1",
        "bold:s:Report To:|s:Victoria",
        "bold:s:Funding Type:|s:Fee for service",
        "bold:s:Enrolment State:|s:" +
            std::string(framework::localize(schema::item::EnrolmentStatus_completedSuccessfully->title()).cString()),
        "bold:s:Withdrawn|bold:s:from:|date:2024-03-01|bold:s:thru:|date:2024-03-31",
        "bold:s:Mark:|s:Competent",
        "bold:s:Subcontractor:|s:Sub",
        "bold:s:Employer:|s:Acme",
        "bold:s:Delivery Location:|s:Melbourne",
        "bold:s:School:|s:High",
        "bold:s:Trainer:|s:None assigned",
        "bold:s:Printed on:|date:2024-03-15",
        "",
        headings,
        "s:0 Module Enrolments",
        "widths:30,10,20,25,12,10,10,10,10,40,10,40"};
    EXPECT_EQ(linesOf(sheet(emptyPath)), criteria) << sheet(emptyPath);

    // By start date (actual, else proposed), with the trainer and funding type columns.
    auto& searched = showPage(SearchModuleEnrolmentsPage::create());
    // The order must be that of the grid: E4 on 10 January, E2 on 1 February, E1 on 5 February,
    // and E3 by its proposed start on 1 March, as it has no actual one.
    searched.grid.sortOption().selectByValue(2);
    searched.grid.sortChanged();
    searched.grid.showTrainer.setTicked(true);
    searched.grid.exportFundingType.setTicked(true);
    searched.exportToExcelClicked();
    pump();
    const std::string path = lastOpened(opener.opened(true));
    // The second export has the same name but must go to another path, so that a workbook still
    // open from the first is not written over.
    ASSERT_NE(path, emptyPath);
    const std::string courseCells = "|s:BSB50120|s:Diploma of Business|";
    // The hours follow the status: 20 scheduled for E4 and E1, 7 attended for the withdrawn E2,
    // and 0 for E3, which did not start. E4 shows its mark in the status column, the others the
    // abbreviation of their status.
    const Lines rows{"sheet:Module Enrolments",
                     "bold:s:Module Enrolments",
                     "",
                     "bold:s:Enrolled",
                     "bold:s:Printed on:|date:2024-03-15",
                     "",
                     headings + "|bold:s:Trainer|bold:s:Funding Type",
                     "|s:S0002|s:Adams|s:Bob|s:Pass|date:2024-01-10|date:2024-03-01|n:20" + courseCells +
                         "s:E4|s:Unit E4||s:Fee for service",
                     "s:Acme|s:S0001|s:Citizen|s:Jane|s:" +
                         std::string(schema::item::ModuleEnrolmentStatus_withdrawn->abbreviation().cString()) +
                         "|date:2024-02-01|date:2024-03-02|n:7" + courseCells + "s:E2|s:Unit E2||s:Fee for service",
                     "s:Acme|s:S0001|s:Citizen|s:Jane|s:" +
                         std::string(schema::item::ModuleEnrolmentStatus_training->abbreviation().cString()) +
                         "|date:2024-02-05|date:2024-04-30|n:20" + courseCells +
                         "s:E1|s:Unit E1|s:Teach, Tom|s:Fee for service",
                     "|s:S0002|s:Adams|s:Bob|s:" +
                         std::string(schema::item::ModuleEnrolmentStatus_didNotStart->abbreviation().cString()) +
                         "|date:2024-03-01|date:2024-03-03|n:0" + courseCells + "s:E3|s:Unit E3||s:Fee for service",
                     "s:4 Module Enrolments",
                     "widths:30,10,20,25,12,10,10,10,10,40,10,40,40,20"};
    EXPECT_EQ(linesOf(sheet(path)), rows) << sheet(path);
}

// Landscape, the criteria lines, six columns of 30, 55, 30, 30, 30 and 102 mm under a header row
// repeated on every searched; the rows by student identifier whatever the grid's order, proposed
// dates marked " ?"; stored text with RTF's own characters printed as typed.
TEST_P(SearchOutputs, ThePrintIsByStudentAndEscapesWhatIsStored)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    // MariaDB reads a backslash in a literal as an escape, so it needs two where PostgreSQL takes
    // one. Both then store the same name, {\b x} \par, which would be formatting if it went into
    // the RTF as it is.
    other(std::string("update [Course] set [name] = ") + (isMariaDB() ? "'{\\\\b x} \\\\par'" : "'{\\b x} \\par'") +
          " where [_identity] = " + id(course));
    auto& searched = showPage(SearchModuleEnrolmentsPage::create());
    // The grid is sorted by end date on purpose. The print must not follow it: the lines below
    // expect S0001 before S0002.
    searched.grid.sortOption().selectByValue(3);
    searched.grid.sortChanged();
    searched.courseEntry.setIdentity(course);
    searched.printClicked();
    pump();
    const std::string printed = lastOpened(opener.opened(true));
    EXPECT_NE(std::string::npos, printed.find("/Module Enrolments.rtf")) << printed;
    platform::CapturedRun parsed = testing_support::runTool({"unrtf", "--text", printed});
    ASSERT_EQ(0, parsed.exitCode) << parsed.output;
    size_t at = 0;
    // The texts must come in this order. Each search starts just past the place where the one
    // before was found, so a text named twice, such as "S0001", has to be there twice.
    for (const char* text : {"Module Enrolments",
                             "BSB50120 {\\b x} \\par",
                             "Module Enrolment State: Enrolled",
                             "Printed on 15th of March 2024",
                             "Identifier",
                             "Student",
                             "State",
                             "Comm.",
                             "Comp.",
                             "Course",
                             "S0001",
                             "Citizen, Jane",
                             "01/02/2024",
                             "02/03/2024",
                             "S0001",
                             "05/02/2024",
                             "30/04/2024 ?",
                             "S0002",
                             "Adams, Bob",
                             "S0002",
                             "01/03/2024 ?",
                             "03/03/2024",
                             "BSB50120 {\\b x} \\par",
                             "4 Module Enrolments."}) {
        const size_t found = parsed.output.find(text, at);
        ASSERT_NE(std::string::npos, found) << text << "\n" << parsed.output;
        at = found + 1;
    }
    // The document itself: landscape, the columns' right edges in twips, the header row repeated.
    std::ifstream in(printed);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, raw.find("\\landscape")) << raw.substr(0, 800);
    EXPECT_NE(std::string::npos, raw.find("\\trhdr")) << raw;
    size_t edge = raw.find("\\trhdr");
    // The edges are running sums of the widths: 30, 85, 115, 145, 175 and 277 mm at 56.7 twips
    // each, rounded. So 30 mm gives 1701 and 85 mm gives 4820. The search starts at the header row
    // and moves on from edge to edge.
    for (int twips : {1701, 4820, 6521, 8222, 9923, 15706}) {
        edge = raw.find("\\cellx" + std::to_string(twips), edge);
        ASSERT_NE(std::string::npos, edge) << twips << "\n" << raw;
    }

    // With dates the line names the item and the dates.
    com::Calendar from;
    from.setClock(dayOf(2024, 1, 1));
    searched.datesFromEntry.setDate(from);
    searched.printClicked();
    pump();
    parsed = testing_support::runTool({"unrtf", "--text", lastOpened(opener.opened(true))});
    EXPECT_NE(std::string::npos, parsed.output.find("Enrolled from: 01/01/2024")) << parsed.output;
}

// Offered with the installation's switch and greyed, its action refused, without the right to
// view students; its rows as a table; its extra values leave the grid's own select as it was.
TEST_P(SearchOutputs, TheSlimsWorkbookIsTheInstallationsAndNeedsTheStudentViewRight)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    // Jane has a Queensland student number and Bob has none, so the column is filled in her rows
    // and blank in his.
    insert(schema::table::StudentAvetmiss, {{"student", id(student)}, {"queenslandStudentNumber", "'1234567890'"}});
    other("update [Person] set [dob] = '1990-05-04', [gender] = " + item(CHOICE(Gender, female)) +
          " where [_identity] = " + id(person));
    other("update [Enrolment] set [attendance] = 'F' where [_identity] = " + id(enrolment));
    other("update [Enrolment] set [attendance] = 'P', [completionDate] = '2024-03-10', [status] = " +
          item(CHOICE(EnrolmentStatus, completedSuccessfully)) + " where [_identity] = " + id(bob));

    insert(schema::table::TrainingOrganisation, {{"identifier", "'41234'"}, {"name", "'Tessaveron Training'"}});
    // The application keeps the training organisation it has loaded. It must read it again after
    // the insert, or the workbook's first line would lack the number and name.
    application->reloadTrainingOrganisation();
    auto& searched = showPage(SearchModuleEnrolmentsPage::create());
    const Lines withoutSwitch = menuLines();
    EXPECT_EQ(std::find(withoutSwitch.begin(), withoutSwitch.end(), "[Export to SLIMS]"), withoutSwitch.end());
    // The switch is set on the machine, not in the policy, and shows in the menu once the page is
    // refreshed.
    privateHome.setMachineValue("SLIMS Export", 1);
    searched.refresh();
    pump();
    const Lines menus = menuLines();
    EXPECT_NE(std::find(menus.begin(), menus.end(), "[Export to SLIMS]"), menus.end())
        << ::testing::PrintToString(menus);

    // Statements are gathered in three rounds: a plain refresh, the export, and a refresh again.
    // Each listener lives in a block of its own, so that it has stopped before the next begins and
    // the rounds do not mix.
    Lines before, after, exported;
    {
        recordclassestest::Statements heard;
        searched.refresh();
        pump();
        before = heard.holding("ModuleEnrolment");
    }
    {
        recordclassestest::Statements heard;
        searched.exportToSlimsClicked();
        pump();
        exported = heard.holding("StudentAvetmiss");
    }
    {
        recordclassestest::Statements heard;
        searched.refresh();
        pump();
        after = heard.holding("ModuleEnrolment");
    }
    // Two empty lists would be equal as well, so the first round must have heard something for the
    // comparison to mean anything.
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(before, after);
    EXPECT_FALSE(exported.empty());
    for (const std::string& sql : before)
        EXPECT_EQ(sql.find("StudentAvetmiss"), std::string::npos) << sql;

    const std::string path = lastOpened(opener.opened(true));
    EXPECT_NE(std::string::npos, path.find("/Module Enrolments (SLIMS).xls")) << path;
    const std::string courseCells = "|s:BSB50120|s:Diploma of Business|";
    // The first line counts the 4 rows. E3 did not start: it has status D and, with only a
    // proposed start, no enrolment date. The completion date is that of Bob's enrolment and the
    // result date the module's own end. E1 has neither, so its line stops after the enrolment
    // date.
    const Lines expected{
        "sheet:VET Course Record Layout",
        "s:ER V1.0|s:2024-03-15 10:00:00|n:4|s:41234|s:Tessaveron Training|s:RTO",
        "s:#Type|s:Status|s:LUI|s:Last Name|s:Given Names|s:DOB|s:Gender|s:Course Code|s:Course Name|s:Full "
        "Time|s:Module Code|s:Module Name|s:Enrolment Date|s:Completion Date|s:Result Date|s:Result",
        "s:VET|s:U|s:1234567890|s:Citizen|s:Jane|s:1990-05-04|s:F" + courseCells +
            "s:Y|s:E2|s:Unit E2|s:2024-02-01||s:2024-03-02|s:40",
        "s:VET|s:U|s:1234567890|s:Citizen|s:Jane|s:1990-05-04|s:F" + courseCells + "s:Y|s:E1|s:Unit E1|s:2024-02-05",
        "s:VET|s:U||s:Adams|s:Bob||s:M" + courseCells +
            "s:N|s:E4|s:Unit E4|s:2024-01-10|s:2024-03-10|s:2024-03-01|s:20",
        "s:VET|s:D||s:Adams|s:Bob||s:M" + courseCells + "s:N|s:E3|s:Unit E3||s:2024-03-10|s:2024-03-03",
        "widths:10,10,10,20,25,10,10,10,40,10,10,40,10,10,10,10"};
    EXPECT_EQ(linesOf(sheet(path)), expected) << sheet(path);

    // Without the right to view students: greyed, and refused.
    denyStudentViews();
    searched.refresh();
    pump();
    const Lines denied = menuLines();
    EXPECT_NE(std::find(denied.begin(), denied.end(), "Export to SLIMS"), denied.end())
        << ::testing::PrintToString(denied);
    // Noted before the greyed link is followed. After the pump the record must be the same, so an
    // export that ran in spite of the message would be seen.
    const std::string openedBefore = opener.opened();
    EXPECT_EQ("Access Denied\n - Access denied to: Export to SLIMS\nYour Roles do not give the right to view Students.",
              shelltest::followGreyed(window(), "Export to SLIMS"));
    pump();
    EXPECT_EQ(opener.opened(), openedBefore);
}

// The derived fixture is a suite of its own and needs its own instantiation. The tests of
// SearchServer are not run a second time by it.
ODBC_ON_BOTH_SERVERS(SearchOutputs);

}  // namespace searchtest
