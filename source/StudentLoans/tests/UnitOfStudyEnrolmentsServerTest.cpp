// An enrolment's unit-of-study enrolments on MariaDB and PostgreSQL, read back with the server's
// own client: the enrolling run (its rows, a duplicate that keeps none of them, an empty run, an
// enrolment that is gone), the folder grid's cells and orders, the picker, the view with its
// events and rights, the single and multiple deletes, and the enrolment view's student loan tab
// meeting these pages by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "Courses/CourseUnitOfStudyPages.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "Enrolments/ViewEnrolmentVetFeeHelpTab.h"
#include "Events/EnrolUnitOfStudy.h"
#include "Events/SelectUnitOfStudyEnrolmentsPage.h"
#include "FailureText.h"
#include "StudentLoans/EcafFiles.h"
#include "StudentLoans/UnitOfStudyEnrolmentPages.h"
#include "StudentLoans/ViewUnitOfStudyPage.h"
#include "ToolkitTestSupport.h"
#include "UnitOfStudyPagesFixture.h"
#include "core/comException.h"
#include "formats/Json.h"
#include "odbc/odbcTransaction.h"
#include "toolkit/qvProcess.h"

namespace unitofstudyenrolmentstest {

using Lines = std::vector<std::string>;

// Seeds one enrolment with its student, course and three units of study for every test, and gives
// the tests helpers that insert further rows straight into the tables. A test puts its rows in
// place, opens a page or runs a process over a placeholder, pumps the messages, then compares the
// page's text, its grid rows or the rows read back with what it expects. The identities set in
// SetUp are shared by the helpers, so a row made through them belongs to that one enrolment. Each
// test is parameterised and runs once for each server.
class UnitOfStudyEnrolmentsServer : public studentloanstest::UnitOfStudyPagesServer {
protected:
    void SetUp() override
    {
        UnitOfStudyPagesServer::SetUp();
        // A fatal assertion in the base's SetUp leaves only that function, so without this check
        // the inserts below would go on against a fixture that was not set up.
        if (HasFatalFailure())
            return;
        // Parents go in before the rows that name them, because each insert returns the identity
        // that the next one writes as its reference: person, then student, then the enrolment over
        // student, course and this row.
        reportTo = insert(schema::table::ReportTo, {{"identifier", "'RT4'"}, {"state", "4"}});
        const int person = insert(schema::table::Person, {{"surname", "'Citizen'"}, {"givenName", "'Jane'"}});
        student = insert(schema::table::Student, {{"identifier", "'S0001'"}, {"person", id(person)}});
        course = insert(schema::table::Course,
                        {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}, {"vetFeeHelp", "1"}});
        enrolment = insert(schema::table::Enrolment,
                           {{"student", id(student)},
                            {"course", id(course)},
                            {"reportTo", id(reportTo)},
                            {"enrolmentDate", "'2025-01-20'"},
                            {"commencementDate", "'2025-02-03'"},
                            {"status", std::to_string(CHOICE(EnrolmentStatus, training)->identity())}});
        // The codes and the names sort differently: by code the order is policy, safety, risk, but
        // by name "Risk management" comes first. The sorting test relies on this to tell the two
        // orders apart.
        policy = unit("UOS101", "Workplace policy");
        safety = unit("UOS102", "Workplace safety");
        risk = unit("UOS103", "Risk management");
    }
    void TearDown() override
    {
        // The page names are taken out of the registry, which is reached through static calls and
        // not held by the fixture, so that a name registered during one test does not carry over
        // into the next.
        for (const char* name : {"EnrolUnitOfStudyPage", "ViewUnitOfStudyEnrolmentPage",
                                 "DeleteUnitOfStudyEnrolmentPage", "DeleteMultipleUnitOfStudyEnrolmentsPage"})
            PageFactories::remove(name);
        UnitOfStudyPagesServer::TearDown();
    }

    // A unit-of-study enrolment of the enrolment (SQL literals; "null" for none).
    int enrolled(int unitOfStudy, framework::ModelOfChoiceItem* status, const std::string& start = "null",
                 const std::string& census = "null", const std::string& end = "null",
                 const std::string& actualEnd = "null", framework::ModelOfChoiceItem* mark = nullptr)
    {
        // The dates go into the statement as they are given, so a caller passes them with their
        // own quotes, as in "'2025-02-03'", and leaves null bare. The unit-of-study date is fixed
        // at 1 July 2025, which keeps these rows apart from those of the enrolling run, dated 1
        // January 1900.
        return insert(schema::table::UnitOfStudyEnrolment,
                      {{"enrolment", id(enrolment)},
                       {"unitOfStudy", id(unitOfStudy)},
                       {"unitOfStudyDate", "'2025-07-01'"},
                       {"status", std::to_string(status->identity())},
                       {"proposedStartDate", start},
                       {"censusDate", census},
                       {"proposedEndDate", end},
                       {"actualEndDate", actualEnd},
                       {"mark", mark == nullptr ? "null" : std::to_string(mark->identity())}});
    }
    int module(const std::string& code, const std::string& name)
    {
        // Here the quotes are added by the helper, unlike the dates of the enrolment helpers, so
        // code and name come plain and must hold no single quote of their own.
        return insert(schema::table::Module, {{"identifier", "'" + code + "'"}, {"name", "'" + name + "'"}});
    }
    int moduleEnrolled(int unitOfStudyEnrolment, int ofModule, framework::ModelOfChoiceItem* status,
                       const std::string& mark = "null", const std::string& start = "null",
                       const std::string& actualStart = "null", const std::string& end = "null",
                       const std::string& actualEnd = "null")
    {
        // The mark is the text of an identity in the Mark table, not a choice item as it is for a
        // unit. The uuid is built from module and unit enrolment, so module 5 under unit enrolment
        // 9 gives 'uuid-5-9'; the same pair inserted twice would repeat it.
        return insert(
            schema::table::ModuleEnrolment,
            {{"enrolment", id(enrolment)},
             {"module", id(ofModule)},
             {"unitOfStudyEnrolment", id(unitOfStudyEnrolment)},
             {"status", std::to_string(status->identity())},
             {"mark", mark},
             {"proposedStartDate", start},
             {"actualStartDate", actualStart},
             {"proposedEndDate", end},
             {"actualEndDate", actualEnd},
             {"internalTransfer", "null"},
             {"uuid", "'uuid-" + std::to_string(ofModule) + "-" + std::to_string(unitOfStudyEnrolment) + "'"}});
    }
    int event(framework::ModelOfChoiceItem* type, const std::string& date, const std::string& subject)
    {
        // The event hangs on the enrolment only. It shows in a unit enrolment's view, or holds up
        // its delete, once unitEvent has tied the two together. Date and subject come without
        // quotes.
        return insert(schema::table::Event,
                      {{"enrolment", id(enrolment)},
                       {"date", "'" + date + "'"},
                       {"subject", "'" + subject + "'"},
                       {"type", std::to_string(type->identity())}});
    }
    int unitEvent(int ofEvent, int unitOfStudyEnrolment)
    {
        return insert(schema::table::UnitOfStudyEvent,
                      {{"event", id(ofEvent)}, {"unitOfStudyEnrolment", id(unitOfStudyEnrolment)}});
    }
    // The enrolling page as the second step of a process after a placeholder picker, brought
    // forward and run to its end.
    void runEnrol(adt::Set<unsigned int>* results, int ofEnrolment, adt::Set<unsigned int>* units)
    {
        // The picker placeholder is the first step so that the enrolling page is reached by
        // nextStep, as in real use, and has a page to go back to on "Cancel". The caller page lies
        // under the process and is what shows again when the process completes.
        qv::Process* steps = qv::Process::create(nullptr);
        steps->appendStep(PageFactories::placeholder("Picker"));
        steps->appendStep(EnrolUnitOfStudyPage::create(results, var::Identity::create(ofEnrolment), units));
        show(PageFactories::placeholder("Caller"));
        fore()->startProcess(steps);
        pump();
        fore()->nextStep();
        pump();
        // The wait stands between two pumps: the first lets the page start its run, the wait lets
        // the run end, and the last handles what the run leaves for the page to do. Checking
        // earlier could find the run half done.
        waitForForeThread();
        pump();
    }
    Lines unitRows()
    {
        // The five columns that the run leaves empty are folded into one word, so a row reads as
        // unit, status, date and "bare", and a single filled column turns the word into "dated".
        // The order is by the unit's identity, which follows the order of the inserts in SetUp.
        return rows("select [unitOfStudy], [status], [unitOfStudyDate], case when [censusDate] is null and "
                    "[proposedStartDate] is null and [proposedEndDate] is null and [actualEndDate] is null and [mark] "
                    "is null then 'bare' else 'dated' end from [UnitOfStudyEnrolment] order by [unitOfStudy]");
    }

    // All are identities of inserted rows and stay 0 until SetUp has filled them.
    int reportTo = 0, student = 0, course = 0, enrolment = 0, policy = 0, safety = 0, risk = 0;
};

// ---- Enrolling ----------------------------------------------------------------------------------

TEST_P(UnitOfStudyEnrolmentsServer, EnrollingMakesOneBareRowAUnitAndHandsThemBack)
{
    com::Retained<adt::Set<unsigned int>> results;
    results.adopt(new adt::Set<unsigned int>);
    runEnrol(results, enrolment, setOf({policy, safety}));
    const std::string enrolledItem = std::to_string(CHOICE(UnitOfStudyEnrolmentStatus, enrolled)->identity());
    EXPECT_EQ((Lines{id(policy) + "|" + enrolledItem + "|1900-01-01|bare",
                     id(safety) + "|" + enrolledItem + "|1900-01-01|bare"}),
              unitRows());
    // The answer holds the identities of the new enrolment rows, not those of the units passed in,
    // so it is compared with the identity column read back.
    std::vector<int> made;
    for (const std::string& row : rows("select [_identity] from [UnitOfStudyEnrolment] order by [unitOfStudy]"))
        made.push_back(std::stoi(row));
    EXPECT_EQ(made, inOrder(results));
    // The run's step completed the process: the caller is fore again.
    EXPECT_EQ("Caller", document()[0]) << ::testing::PrintToString(document());

    // An empty set commits nothing and completes with an empty answer.
    runEnrol(results, enrolment, setOf({}));
    // The same set still held the two identities of the first run. Finding it empty shows that a
    // run clears the answer before it fills it, while the two rows stay in the table.
    EXPECT_TRUE(inOrder(results).empty());
    EXPECT_EQ(2u, unitRows().size());
    EXPECT_EQ("Caller", document()[0]);
}

TEST_P(UnitOfStudyEnrolmentsServer, ADuplicateKeepsNoRowOfTheRunAndHandsNothingBack)
{
    // The first row is made through the object and not through the insert helper, because a
    // duplicate must match in enrolment, unit and date. The helper's date of 2025 would not clash
    // with the 1900 date that the run writes.
    EnrolUnitOfStudy first;
    first.prepare();
    {
        // The transaction opens on the object's own command, so prepare has to come first. The
        // inner block ends the transaction before the page's run works on the same table.
        odbc::Transaction transaction(first.command());
        first.loadEnrolment(enrolment);
        EXPECT_EQ(course, first.enrolment().course.identity());
        first.setUnitOfStudy(safety);
        first.enrol(transaction);
        transaction.commit();
    }
    com::Retained<adt::Set<unsigned int>> results;
    results.adopt(new adt::Set<unsigned int>);
    // A value put in beforehand makes the later check for an empty set mean something: the failed
    // run has to clear the answer, not merely leave it alone.
    results->insert(999);
    // The new unit is saved first, then the duplicate ends the run: neither stays.
    runEnrol(results, enrolment, setOf({risk, safety}));
    // The one row is the unit committed above. The row for risk was saved within the run's
    // transaction and went when the duplicate ended it.
    EXPECT_EQ(1u, unitRows().size());
    EXPECT_TRUE(inOrder(results).empty());
    const Lines text = document();
    EXPECT_TRUE(mentions(text, "Could not enrol Units of Study")) << ::testing::PrintToString(text);
    // The text names the enrolment by its number and the unit by its code, with the date as day,
    // month, year. "#1" holds because the enrolment from SetUp is the first row in its table.
    EXPECT_TRUE(mentions(text,
                         "A Unit Of Study Enrolment with Enrolment #1, Unit Of Study \"UOS102\" and Unit Of Study "
                         "Date 01/01/1900 already exists"))
        << ::testing::PrintToString(text);
    // The error page closed, the run's page stays on its step with its "Cancel".
    com::Retained<qv::Page> error = fore();
    // The page is retained because previousStep closes it while the test still has it in hand.
    error->previousStep();
    pump();
    EXPECT_NE(nullptr, dynamic_cast<EnrolUnitOfStudyPage*>(fore())) << ::testing::PrintToString(document());
    EXPECT_EQ("Enrol Units Of Study", document()[0]);
    EXPECT_EQ("on", linkState("Cancel")) << ::testing::PrintToString(menuLines());
    click("Cancel");
    EXPECT_EQ("Picker", document()[0]);
}

TEST_P(UnitOfStudyEnrolmentsServer, AnEnrolmentThatIsGoneFailsBeforeAnyRow)
{
    com::Retained<adt::Set<unsigned int>> results;
    results.adopt(new adt::Set<unsigned int>);
    // SetUp makes a single enrolment, so an identity 100 higher names no row. The run has to fail
    // on loading it, before any unit is saved.
    runEnrol(results, enrolment + 100, setOf({policy}));
    EXPECT_TRUE(mentions(document(), "Record Not Found")) << ::testing::PrintToString(document());
    EXPECT_TRUE(mentions(document(), "Could not enrol Units of Study"));
    EXPECT_TRUE(unitRows().empty());

    // The same through the object, with no command of the run: our own mistake.
    EnrolUnitOfStudy unprepared;
    // Without prepare there is no command to load with, and this is reported as an assertion and
    // not as a record that was not found.
    EXPECT_THROW(unprepared.loadEnrolment(enrolment), e::Assertion);
}

// ---- The folder grid, through the picker --------------------------------------------------------

// Each folder and item row's cells as the grid writes them: greyed parts in parentheses.
TEST_P(UnitOfStudyEnrolmentsServer, TheCellsGreyWhatIsNotYetSo)
{
    // This unit has no actual end and no mark, so its proposed end and its status are both
    // expected in parentheses. The proposed start is greyed for the finished unit as well.
    const int first =
        enrolled(policy, CHOICE(UnitOfStudyEnrolmentStatus, enrolled), "'2025-02-03'", "'2025-03-31'", "'2025-06-30'");
    // With an actual end the cell shows 20/06/2025 plain in place of the proposed 30/06/2025, and
    // the mark takes the place of the status.
    const int second = enrolled(safety, CHOICE(UnitOfStudyEnrolmentStatus, assessed), "'2025-02-03'", "'2025-03-31'",
                                "'2025-06-30'", "'2025-06-20'", CHOICE(UnitOfStudyMark, successful));
    // A unit without dates gives "()" for start and end but an empty census cell, since the census
    // date is written without parentheses.
    enrolled(risk, CHOICE(UnitOfStudyEnrolmentStatus, charged));
    const int mark = insert(schema::table::Mark, {{"name", "'Competent'"}});
    moduleEnrolled(first, module("BSB101", "Proposed one"), CHOICE(ModuleEnrolmentStatus, proposed), "null",
                   "'2025-02-03'", "null", "'2025-03-01'");
    // The actual start of 5 February replaces the proposed 3 February and loses the parentheses,
    // while the end is still only proposed and keeps them.
    moduleEnrolled(first, module("BSB102", "Started one"), CHOICE(ModuleEnrolmentStatus, training), "null",
                   "'2025-02-03'", "'2025-02-05'", "'2025-03-01'");
    // A mark on a module still in training shows in parentheses. The next module carries the same
    // mark with the status assessed, and there it shows plain.
    moduleEnrolled(second, module("BSB103", "Marked in training"), CHOICE(ModuleEnrolmentStatus, training), id(mark));
    moduleEnrolled(second, module("BSB104", "Assessed one"), CHOICE(ModuleEnrolmentStatus, assessed), id(mark), "null",
                   "null", "'2025-04-01'", "'2025-03-28'");
    // A withdrawn module has no mark to show, so its status stands in the mark column, and plain,
    // because it is final.
    moduleEnrolled(second, module("BSB105", "Withdrawn one"), CHOICE(ModuleEnrolmentStatus, withdrawn));

    com::Retained<adt::Set<unsigned int>> answer;
    answer.adopt(new adt::Set<unsigned int>);
    SelectUnitOfStudyEnrolmentsPage& picker =
        showPage(SelectUnitOfStudyEnrolmentsPage::create(enrolment, answer, com::String(), false));
    // A folder row begins with an asterisk. A module's row begins with a blank and has ">20"
    // before its code and its name. Modules follow directly under the unit they belong to.
    const Lines expected = {
        " Code|Name|Start Date|Census Date|End Date|Mark",
        "*UOS101|Workplace policy|(03/02/2025)|31/03/2025|(30/06/2025)|(Enrolled)",
        " >20 BSB101|>20 Proposed one|(03/02/2025)||(01/03/2025)|(Proposed)",
        " >20 BSB102|>20 Started one|05/02/2025||(01/03/2025)|(Started)",
        "*UOS102|Workplace safety|(03/02/2025)|31/03/2025|20/06/2025|Successful",
        " >20 BSB103|>20 Marked in training|()||()|(Competent)",
        " >20 BSB104|>20 Assessed one|()||28/03/2025|Competent",
        " >20 BSB105|>20 Withdrawn one|()||()|Withdrawn",
        "*UOS103|Risk management|()||()|CAN sent",
    };
    EXPECT_EQ(expected, viewtest::gridRows(picker.grid().grid()));
}

// The four orders of each level, their terms as the columns give them.
TEST_P(UnitOfStudyEnrolmentsServer, EachLevelHasItsFourOrders)
{
    // The actual end of 1 May lies before the other two units' ends, while the proposed 1
    // September lies after them. The place of this row in the order by end therefore shows which
    // date was used.
    const int a = enrolled(risk, CHOICE(UnitOfStudyEnrolmentStatus, enrolled), "'2025-03-01'", "null", "'2025-09-01'",
                           "'2025-05-01'");
    const int b =
        enrolled(policy, CHOICE(UnitOfStudyEnrolmentStatus, enrolled), "'2025-04-01'", "null", "'2025-06-01'");
    const int c =
        enrolled(safety, CHOICE(UnitOfStudyEnrolmentStatus, enrolled), "'2025-02-01'", "null", "'2025-08-01'");
    // As with the unit above, the actual end differs enough from the proposed one to move the row:
    // 1 January puts it first by end, where 1 June would put it last.
    const int x = moduleEnrolled(a, module("BSB300", "Alpha"), CHOICE(ModuleEnrolmentStatus, proposed), "null",
                                 "'2025-05-01'", "null", "'2025-06-01'", "'2025-01-01'");
    // The actual start of 1 July puts this module last by start, although its proposed 1 February
    // is the earliest of the three.
    const int y = moduleEnrolled(a, module("BSB100", "Gamma"), CHOICE(ModuleEnrolmentStatus, proposed), "null",
                                 "'2025-02-01'", "'2025-07-01'", "'2025-03-01'");
    const int z = moduleEnrolled(a, module("BSB200", "Beta"), CHOICE(ModuleEnrolmentStatus, proposed), "null",
                                 "'2025-03-01'", "null", "'2025-04-01'");
    com::Retained<adt::Set<unsigned int>> answer;
    answer.adopt(new adt::Set<unsigned int>);
    SelectUnitOfStudyEnrolmentsPage& picker =
        showPage(SelectUnitOfStudyEnrolmentsPage::create(enrolment, answer, com::String(), false));
    UnitOfStudyEnrolmentsGrid& grid = picker.grid();
    // Runs a query under one sort and returns the identities in the order fetched. It takes the
    // common Query type so that it serves both levels, and the scope releases the temporary
    // objects of each call.
    auto ordered = [](fabrication::Query& query, fabrication::Sort& sort) {
        com::AutoreleaseScope scope;
        std::vector<int> found;
        query.selectSorted(&sort);
        while (query.fetch())
            found.push_back(query.identity());
        return found;
    };
    // By code the units run UOS101, UOS102, UOS103, which are b, c and a.
    EXPECT_EQ((std::vector<int>{b, c, a}), ordered(grid.folders, grid.folders.byIdentifier));
    EXPECT_EQ((std::vector<int>{a, b, c}), ordered(grid.folders, grid.folders.byName));
    EXPECT_EQ((std::vector<int>{c, a, b}), ordered(grid.folders, grid.folders.byStart));
    // The actual end before the proposed one.
    EXPECT_EQ((std::vector<int>{a, b, c}), ordered(grid.folders, grid.folders.byEnd));
    // The items' own condition is dropped and the enrolment alone put in its place, so that one
    // query returns all three modules. Without the clear, the new condition would only be added to
    // whatever the grid had set.
    grid.items.Where::clear();
    grid.items.enrolment.whereEquals(enrolment);
    EXPECT_EQ((std::vector<int>{y, z, x}), ordered(grid.items, grid.items.byIdentifier));
    EXPECT_EQ((std::vector<int>{x, z, y}), ordered(grid.items, grid.items.byName));
    // The starts compared are 1 March for z, 1 May for x and the actual 1 July for y. By the
    // proposed dates alone y would come first.
    EXPECT_EQ((std::vector<int>{z, x, y}), ordered(grid.items, grid.items.byStart));
    EXPECT_EQ((std::vector<int>{x, y, z}), ordered(grid.items, grid.items.byEnd));
    // Each level's four, as the sort menus offer them.
    EXPECT_EQ(4, grid.folderSortOption().itemCount());
    EXPECT_EQ(4, grid.itemSortOption().itemCount());
}

// ---- The picker ---------------------------------------------------------------------------------

TEST_P(UnitOfStudyEnrolmentsServer, ThePickerChoosesHighlightedUnitsOnly)
{
    const int first = enrolled(policy, CHOICE(UnitOfStudyEnrolmentStatus, enrolled));
    const int second = enrolled(safety, CHOICE(UnitOfStudyEnrolmentStatus, enrolled));
    const int moduleRow =
        moduleEnrolled(first, module("BSB101", "Operations"), CHOICE(ModuleEnrolmentStatus, proposed));
    {
        // This block shows the page on its own, outside a process, to check the heading it has
        // when no wording for the task is passed.
        com::Retained<adt::Set<unsigned int>> answer;
        answer.adopt(new adt::Set<unsigned int>);
        showPage(SelectUnitOfStudyEnrolmentsPage::create(enrolment, answer, com::String(), false));
        EXPECT_EQ("Select Unit Of Study Enrolments", document()[0]);
    }
    com::Retained<adt::Set<unsigned int>> answer;
    answer.adopt(new adt::Set<unsigned int>);
    // The 7 stands for a choice made earlier. The picker adds to the set it is given, unlike the
    // enrolling run, which empties it, so the 7 must still be there at the end.
    answer->insert(7);
    qv::Process* steps = qv::Process::create(nullptr);
    // The wording is a pattern: "{}" becomes the name of what is chosen and the word in braces
    // loses them, giving "Add Unit Of Study Enrolments to Event" as the heading. The link puts
    // "highlighted" before the same name.
    auto* picker = SelectUnitOfStudyEnrolmentsPage::create(enrolment, answer, com::String("Add {} to {Event}"), false);
    steps->appendStep(picker);
    show(PageFactories::placeholder("Caller"));
    fore()->startProcess(steps);
    pump();
    const Lines text = document();
    EXPECT_EQ("Add Unit Of Study Enrolments to Event", text[0]);
    EXPECT_TRUE(mentions(text, "Diploma of Business")) << ::testing::PrintToString(text);
    EXPECT_TRUE(mentions(text, "Training"));
    EXPECT_TRUE(mentions(text, "03/02/2025"));

    // A module enrolment's row is written, and cannot be highlighted.
    const Lines grid = viewtest::gridRows(picker->grid().grid());
    // The four rows are the header, the first unit, its module and the second unit, so index 2 is
    // the module's row.
    ASSERT_EQ(4u, grid.size()) << ::testing::PrintToString(grid);
    EXPECT_EQ(0u, grid[2].find(" >20 BSB101|")) << grid[2];
    // The second argument is the level: 1 addresses the module rows and 0 the unit folders. At
    // level 1 the selection is expected to have no effect.
    picker->grid().selectSet(setOf({moduleRow}), 1);
    bool several = false;
    EXPECT_FALSE(picker->grid().itemSelection(several));
    picker->grid().selectSet(setOf({first, second}), 0);
    // The links follow the highlighted rows only after a refresh, and the grid's own links are
    // offered while the grid has the focus, so both steps come before the menu is read.
    picker->refresh();
    pump();
    ASSERT_TRUE(picker->grid().focusGrid());
    pump();
    // A view opens one record, so with two units highlighted the link is "off". This differs from
    // "greyed", used below where a right is denied, and from an empty state, which means that the
    // link is not there.
    EXPECT_EQ("off", linkState("View Unit Of Study Enrolment"));
    click("Add highlighted Unit Of Study Enrolments to Event");
    EXPECT_EQ((std::set<int>{7, first, second}), members(answer));
    EXPECT_EQ("Caller", document()[0]);

    // Without the view right on module enrolments the view link is greyed; "Cancel" leaves the set.
    denyRights(schema::item::Entry_moduleEnrolment, false, false, false, true);
    // The set is emptied first, so that finding it empty after "Cancel" shows that the highlighted
    // unit was not added.
    answer->removeAll();
    steps = qv::Process::create(nullptr);
    picker = SelectUnitOfStudyEnrolmentsPage::create(enrolment, answer, com::String("Add {} to {Event}"), false);
    steps->appendStep(picker);
    fore()->startProcess(steps);
    pump();
    picker->grid().selectSet(setOf({first}), 0);
    picker->refresh();
    pump();
    ASSERT_TRUE(picker->grid().focusGrid());
    pump();
    EXPECT_EQ("greyed", linkState("View Unit Of Study Enrolment")) << ::testing::PrintToString(menuLines());
    click("Cancel");
    EXPECT_TRUE(inOrder(answer).empty());
    EXPECT_EQ("Caller", document()[0]);
    // Passing no set at all is a mistake of the caller and ends in an assertion.
    EXPECT_THROW(picker->grid().selectFolders(nullptr), e::Assertion);
}

// The picker with a unit of each kind of row, against its reference image (VANTO_UPDATE_GOLDEN=1
// makes it anew, to be looked at).
TEST_P(UnitOfStudyEnrolmentsServer, ThePickerAsDrawn)
{
    const int first =
        enrolled(policy, CHOICE(UnitOfStudyEnrolmentStatus, enrolled), "'2025-02-03'", "'2025-03-31'", "'2025-06-30'");
    enrolled(safety, CHOICE(UnitOfStudyEnrolmentStatus, assessed), "'2025-02-03'", "'2025-03-31'", "'2025-06-30'",
             "'2025-06-20'", CHOICE(UnitOfStudyMark, successful));
    moduleEnrolled(first, module("BSB101", "Operations"), CHOICE(ModuleEnrolmentStatus, training), "null",
                   "'2025-02-03'", "'2025-02-05'", "'2025-03-01'");
    com::Retained<adt::Set<unsigned int>> answer;
    answer.adopt(new adt::Set<unsigned int>);
    showPage(SelectUnitOfStudyEnrolmentsPage::create(enrolment, answer, com::String("Add {} to {Event}"), false));
    // The comparison answers with text, and "ok" with a line end is its answer for a match. Any
    // other text appears in the test's output.
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "unit-of-study-enrolment-picker.png",
                                                   "source/StudentLoans/tests/data"));
}

// ---- The view -----------------------------------------------------------------------------------

TEST_P(UnitOfStudyEnrolmentsServer, TheViewShowsTheUnitAndItsEventsNewestFirst)
{
    const int row = enrolled(policy, CHOICE(UnitOfStudyEnrolmentStatus, assessed), "'2025-02-03'", "'2025-03-31'",
                             "'2025-06-30'", "'2025-06-20'", CHOICE(UnitOfStudyMark, successful));
    const int older = event(CHOICE(EventType, vetFeeHelpIn), "2025-02-10", "Invoice notice");
    // Two events share a date to check the order within one day: the one inserted later, "Second
    // notice", has to come first.
    const int sameDayFirst = event(CHOICE(EventType, vetFeeHelpMark), "2025-06-20", "First mark");
    const int sameDaySecond = event(CHOICE(EventType, vetFeeHelpCan), "2025-06-20", "Second notice");
    for (int each : {older, sameDayFirst, sameDaySecond})
        unitEvent(each, row);
    ViewUnitOfStudyEnrolmentPage& view = showPage(ViewUnitOfStudyEnrolmentPage::create(row, nullptr));
    const Lines text = document();
    EXPECT_EQ("Unit Of Study Enrolment", text[0]);
    for (const char* wanted :
         {"South Australia", "S0001", "Citizen", "Diploma of Business", "20/01/2025", "UOS101", "Workplace policy",
          "Assessed", "31/03/2025", "30/06/2025", "20/06/2025", "Successful", "Events"})
        EXPECT_TRUE(mentions(text, wanted)) << wanted << "\n" << ::testing::PrintToString(text);
    EXPECT_EQ(enrolment, view.enrolment());
    EXPECT_EQ(policy, view.unitOfStudy());
    const Lines events = viewtest::gridRows(view.eventGrid().grid());
    // Four rows are the header and the three events, so the newest is at index 1.
    ASSERT_EQ(4u, events.size()) << ::testing::PrintToString(events);
    EXPECT_NE(std::string::npos, events[1].find("Second notice")) << events[1];
    EXPECT_NE(std::string::npos, events[2].find("First mark")) << events[2];
    EXPECT_NE(std::string::npos, events[3].find("Invoice notice")) << events[3];
    EXPECT_EQ("on", linkState("Delete Unit Of Study Enrolment"));

    // The unit's name opens the unit's own view over this one.
    click("Workplace policy");
    EXPECT_NE(nullptr, dynamic_cast<ViewUnitOfStudyPage*>(fore())) << ::testing::PrintToString(document());
}

TEST_P(UnitOfStudyEnrolmentsServer, TheEventRightsAndTheContextDecideTheLinks)
{
    const int row = enrolled(policy, CHOICE(UnitOfStudyEnrolmentStatus, charged));
    const int notice = event(CHOICE(EventType, vetFeeHelpCan), "2025-04-01", "Notice");
    unitEvent(notice, row);
    // Assistance notices may not be edited; by default events may.
    PermissionTables::Rows rules;
    // The rule is for one event type and for role 1, the role that resolve is given below. Its one
    // Deny falls on the edit, and Skip leaves the other rights to the defaults, which is why "View
    // Event" stays on.
    rules.event.push_back(
        {CHOICE(EventType, vetFeeHelpCan), 1, Permission::Skip, Permission::Skip, Permission::Deny, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rules);
    // No row to select: the default rights, which allow the edit.
    const int without = enrolled(safety, CHOICE(UnitOfStudyEnrolmentStatus, enrolled));
    ViewUnitOfStudyEnrolmentPage& empty = showPage(ViewUnitOfStudyEnrolmentPage::create(without, nullptr));
    // The rights are held as reasons for refusal: zero means allowed, and a value other than zero
    // means denied.
    EXPECT_EQ(0, empty.eventGrid().linkRights().edit);
    ViewUnitOfStudyEnrolmentPage& view = showPage(ViewUnitOfStudyEnrolmentPage::create(row, nullptr));
    // The rights follow the type of the selected event, so the notice has to be highlighted before
    // its rule can show in the links.
    view.eventGrid().selectSet(setOf({notice}), 0);
    view.refresh();
    pump();
    ASSERT_TRUE(view.eventGrid().focusGrid());
    pump();
    EXPECT_NE(0, view.eventGrid().linkRights().edit);
    EXPECT_EQ("greyed", linkState("Edit Event")) << ::testing::PrintToString(menuLines());
    EXPECT_EQ("on", linkState("View Event"));
    // From here the two event pages are replaced by a recorder under their names, which keeps the
    // arguments that each was opened with.
    viewtest::OpenedPages opened({"ViewEventPage", "EditEventPage"});
    // The call goes past the greyed link straight to the grid, to show that the edit checks the
    // right itself and refuses before a page is opened.
    EXPECT_EQ("Access Denied\n - Access denied to: Edit Event\nYour Roles do not give the right to edit Commonwealth "
              "Assistance Notice events.",
              testing_support::failureText([&] { view.eventGrid().editRecord(var::Identity::create(notice)); }));
    pump();
    EXPECT_TRUE(opened.opened.empty());

    // The default event rights denying the edit, with none selected the edit is denied.
    rules.event.clear();
    // A rule without an event type is the default for all types. The view opened next has no
    // events, so only this default can decide its edit right.
    rules.defaultEvent.push_back({nullptr, 1, Permission::Skip, Permission::Skip, Permission::Deny, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rules);
    showPage(ViewUnitOfStudyEnrolmentPage::create(without, nullptr));
    EXPECT_NE(0, dynamic_cast<ViewUnitOfStudyEnrolmentPage*>(fore())->eventGrid().linkRights().edit);

    // Opened with a context: no delete, the grid only views, and its view hands the context on.
    com::Retained<fabrication::PageContext> context = fabrication::PageContext::create();
    // The page is made by name, as other pages open it: the number carries the record and the
    // object carries the context.
    PageArguments arguments;
    arguments.number = row;
    arguments.object = context.get();
    auto* inContext = dynamic_cast<ViewUnitOfStudyEnrolmentPage*>(
        PageFactories::makePage(ViewUnitOfStudyEnrolmentPage::FactoryName, arguments));
    ASSERT_NE(nullptr, inContext);
    showPage(inContext);
    inContext->eventGrid().selectSet(setOf({notice}), 0);
    inContext->refresh();
    pump();
    ASSERT_TRUE(inContext->eventGrid().focusGrid());
    pump();
    // An empty state means that the link is absent. The denied edit right alone would leave "Edit
    // Event" greyed, as seen above, so its absence comes from the context.
    EXPECT_EQ("", linkState("Delete Unit Of Study Enrolment")) << ::testing::PrintToString(menuLines());
    EXPECT_EQ("", linkState("Edit Event"));
    EXPECT_EQ("on", linkState("View Event"));
    inContext->eventGrid().viewRecord(var::Identity::create(notice));
    pump();
    // Nothing was recorded for the refused edit, so the one entry is this view. It must carry the
    // very context object passed in, not another one like it.
    ASSERT_EQ(1u, opened.opened.size());
    EXPECT_EQ(notice, opened.opened[0].number);
    EXPECT_EQ(context.get(), opened.opened[0].object);
}

TEST_P(UnitOfStudyEnrolmentsServer, AViewWithoutEventsAndOneOfARowThatIsGone)
{
    const int row = enrolled(policy, CHOICE(UnitOfStudyEnrolmentStatus, enrolled));
    ViewUnitOfStudyEnrolmentPage& view = showPage(ViewUnitOfStudyEnrolmentPage::create(row, nullptr));
    EXPECT_TRUE(mentions(document(), "Events")) << ::testing::PrintToString(document());
    // Only the header row is left, and the "Events" heading is still shown above it.
    EXPECT_EQ(1u, viewtest::gridRows(view.eventGrid().grid()).size());
    showPage(ViewUnitOfStudyEnrolmentPage::create(row + 100, nullptr));
    EXPECT_TRUE(mentions(document(), "Record Not Found")) << ::testing::PrintToString(document());
}

// ---- The deletes --------------------------------------------------------------------------------

TEST_P(UnitOfStudyEnrolmentsServer, ADeleteGoesOrListsTheEventsThatHoldIt)
{
    // One row has no events and can go. The other is tied to two, and those ties are what refuse
    // its delete.
    const int free = enrolled(safety, CHOICE(UnitOfStudyEnrolmentStatus, enrolled));
    const int held = enrolled(policy, CHOICE(UnitOfStudyEnrolmentStatus, invoiced));
    unitEvent(event(CHOICE(EventType, vetFeeHelpIn), "2025-02-10", "Older notice"), held);
    unitEvent(event(CHOICE(EventType, vetFeeHelpCan), "2025-04-01", "Newer notice"), held);

    showPage(DeleteUnitOfStudyEnrolmentPage::create(var::Identity::create(free)));
    EXPECT_EQ("Delete Unit Of Study Enrolment?", document()[0]);
    click("Confirm Delete");
    EXPECT_EQ("0", count("UnitOfStudyEnrolment", "[_identity] = " + id(free)));
    // Deleted, the page's process completed.
    EXPECT_EQ(home.get(), fore()) << ::testing::PrintToString(document());

    PageArguments arguments;
    arguments.number = held;
    // The page is kept under its own type because the test reads its event grid after the refusal.
    auto* page = dynamic_cast<DeleteUnitOfStudyEnrolmentPage*>(
        PageFactories::makePage(DeleteUnitOfStudyEnrolmentPage::FactoryName, arguments));
    ASSERT_NE(nullptr, page);
    showPage(page);
    click("Confirm Delete");
    const Lines text = document();
    for (const char* wanted : {"S0001", "Diploma of Business", "03/02/2025", "UOS101",
                               "Unable to delete while these Unit Of Study Events exist."})
        EXPECT_TRUE(mentions(text, wanted)) << wanted << "\n" << ::testing::PrintToString(text);
    // After a refusal the page stays open but no longer offers the delete, and lists the events
    // that stand in the way instead.
    EXPECT_EQ("", linkState("Confirm Delete"));
    const Lines events = viewtest::gridRows(page->eventGrid.grid());
    ASSERT_EQ(3u, events.size()) << ::testing::PrintToString(events);
    EXPECT_NE(std::string::npos, events[1].find("Newer notice")) << events[1];
    EXPECT_NE(std::string::npos, events[2].find("Older notice")) << events[2];
    EXPECT_EQ("1", count("UnitOfStudyEnrolment", "[_identity] = " + id(held)));

    showPage(DeleteUnitOfStudyEnrolmentPage::create(var::Identity::create(held + 100)));
    EXPECT_TRUE(mentions(document(), "Record Not Found!")) << ::testing::PrintToString(document());
    EXPECT_TRUE(mentions(document(), "Unable to load details of record #" + id(held + 100) + "."));
}

TEST_P(UnitOfStudyEnrolmentsServer, AMultipleDeleteIsAllOrNothingInTheOrderChosen)
{
    const int a = enrolled(risk, CHOICE(UnitOfStudyEnrolmentStatus, enrolled));
    const int b = enrolled(policy, CHOICE(UnitOfStudyEnrolmentStatus, enrolled));
    const int c = enrolled(safety, CHOICE(UnitOfStudyEnrolmentStatus, invoiced));
    unitEvent(event(CHOICE(EventType, vetFeeHelpIn), "2025-02-10", "Notice"), c);
    // Another enrolment's row, and one that is gone, among the chosen.
    const int otherEnrolment = insert(schema::table::Enrolment, {{"student", id(student)}, {"course", id(course)}});
    // It has the same unit as b, so only the enrolment can tell the two apart when the page picks
    // out its own rows.
    const int foreign = insert(schema::table::UnitOfStudyEnrolment,
                               {{"enrolment", id(otherEnrolment)},
                                {"unitOfStudy", id(policy)},
                                {"unitOfStudyDate", "'2025-07-01'"},
                                {"status", std::to_string(CHOICE(UnitOfStudyEnrolmentStatus, enrolled)->identity())}});

    PageArguments arguments;
    arguments.number = enrolment;
    // The order is deliberately neither by code nor by identity. The identity that does not exist
    // and the other enrolment's row are passed over without an error, which leaves c, b, a:
    // UOS102, UOS101, UOS103.
    arguments.object = setOf({c, a + 1000, foreign, b, a});
    auto* page = dynamic_cast<DeleteMultipleUnitOfStudyEnrolmentsPage*>(
        PageFactories::makePage(DeleteMultipleUnitOfStudyEnrolmentsPage::FactoryName, arguments));
    ASSERT_NE(nullptr, page);
    show(PageFactories::placeholder("Caller"));
    fore()->pushPage(page);
    pump();
    const Lines text = document();
    ASSERT_EQ(4u, text.size()) << ::testing::PrintToString(text);
    EXPECT_EQ("Delete Unit Of Study Enrolments?", text[0]);
    EXPECT_EQ("Student:|S0001|Person:|Citizen, Jane v|Course:|BSB50120 Diploma of Business|Commencement "
              "Date:|03/02/2025",
              text[1]);
    EXPECT_EQ("Units Of Study", text[2]);
    EXPECT_EQ("Unit Of Study:|UOS102 Workplace safety|Unit Of Study:|UOS101 Workplace policy|Unit Of Study:|UOS103 "
              "Risk management",
              text[3]);

    // The held one refuses, and none goes; the failure names the table.
    try {
        // The delete is called directly and not through its link, so that the exception reaches
        // the test and its text can be read.
        page->confirmDelete();
        ADD_FAILURE() << "the delete was not refused";
    } catch (com::Exception& failure) {
        EXPECT_NE(std::string(failure.traceText().text()).find("Could not delete Unit Of Study Enrolment!"),
                  std::string::npos)
            << failure.traceText().text();
    }
    // The four are a, b, c and the other enrolment's row, so the refusal has cost none of them.
    EXPECT_EQ("4", count("UnitOfStudyEnrolment"));

    // Without the held one the rest goes, and the process completes.
    other("delete from [UnitOfStudyEvent]");
    arguments.object = setOf({a, b, c});
    showPage(PageFactories::makePage(DeleteMultipleUnitOfStudyEnrolmentsPage::FactoryName, arguments));
    // The shortcut does the work of "Confirm Delete". No event ties are left, so all three rows
    // can go.
    control('D');
    // The row that remains belongs to the other enrolment and was not among those chosen this
    // time.
    EXPECT_EQ("1", count("UnitOfStudyEnrolment")) << ::testing::PrintToString(document());

    // The set is still the one from before. It is the enrolment that cannot be loaded, so the
    // message names its number and not that of a unit.
    arguments.number = enrolment + 100;
    showPage(PageFactories::makePage(DeleteMultipleUnitOfStudyEnrolmentsPage::FactoryName, arguments));
    EXPECT_TRUE(mentions(document(), "Record Not Found!")) << ::testing::PrintToString(document());
    EXPECT_TRUE(mentions(document(), "Unable to load details of record #" + id(enrolment + 100) + "."));
}

// ---- From the enrolment view --------------------------------------------------------------------

// The student loan tab adds two of the course's units through the picker and the enrolling page,
// shows them as folder rows, highlighted; a folder row opens its view, and the highlighted rows
// go to the multiple delete, all through the names the tab opens them by.
TEST_P(UnitOfStudyEnrolmentsServer, TheStudentLoanTabMeetsThePages)
{
    json::JsonObject* object = nullptr;
    ASSERT_TRUE(json::Json::parse(com::String(R"({"vetFeeHelp":true})"))->isObject(object));
    Policy::global().load(object);
    // The policy is global to the process, so it has to be put back even when an ASSERT leaves the
    // test early. A destructor does that on every way out.
    struct PolicyBack {
        ~PolicyBack() { Policy::global().load(nullptr); }
    } policyBack;
    // The rows the enrolment's filled-in references name.
    insert(schema::table::DeliveryLocation, {{"_identity", "1"}, {"identifier", "'CAMPUS'"}, {"name", "'Campus'"}});
    insert(schema::table::DeliveryMethod, {{"_identity", "1"}, {"name", "'Classroom'"}});
    // Only these two units are tied to the course. The third is left out, as the course's picker
    // is to offer the course's own units.
    for (int each : {policy, safety})
        insert(schema::table::CourseHasUnitOfStudy, {{"course", id(course)}, {"unitOfStudy", id(each)}});
    auto* view = ViewEnrolmentPage::create(var::Identity::create(enrolment), false, nullptr);
    showPage(view);
    ViewEnrolment_vetFeeHelp* tab = nullptr;
    // The cast is assigned on every turn, so the loop ends with the tab when it is found and with
    // null when no tab has that type, which the assertion below then reports.
    for (ViewEnrolmentPage::Tabs::Iterate walk(view); ViewPageTab* each = walk.next();)
        if ((tab = dynamic_cast<ViewEnrolment_vetFeeHelp*>(each)) != nullptr)
            break;
    ASSERT_NE(nullptr, tab);
    view->selectTab(tab);
    pump();

    tab->units.addFolder();
    pump();
    auto* picker = dynamic_cast<fabrication::EntryPage*>(fore());
    ASSERT_NE(nullptr, picker) << ::testing::PrintToString(document());
    EXPECT_EQ("Add Units Of Study to Enrolment", document()[0]);
    auto* units = dynamic_cast<SelectCourseUnitsOfStudyPage*>(picker);
    ASSERT_NE(nullptr, units);
    // The choice is made by a direct call in place of highlighting and clicking. It moves the
    // process on to the enrolling page, whose run needs the same pump, wait and pump as in
    // runEnrol.
    units->choose(setOf({policy, safety}));
    pump();
    waitForForeThread();
    pump();
    EXPECT_EQ(view, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ("2", count("UnitOfStudyEnrolment", "[enrolment] = " + id(enrolment)));
    const Lines grid = viewtest::gridRows(tab->units.grid());
    ASSERT_EQ(3u, grid.size()) << ::testing::PrintToString(grid);
    EXPECT_EQ(0u, grid[1].find("*UOS101|Workplace policy|")) << grid[1];
    EXPECT_EQ(0u, grid[2].find("*UOS102|Workplace safety|")) << grid[2];
    com::Retained<adt::Set<unsigned int>> chosen;
    chosen.adopt(new adt::Set<unsigned int>);
    // The set receives the identities of the new unit enrolments, not those of the units, and is
    // handed on below as the rows to delete.
    EXPECT_TRUE(tab->units.selectedUnits(chosen.get())) << "the rows made are highlighted";
    EXPECT_EQ(2u, inOrder(chosen).size());

    const int first = std::stoi(single("select min([_identity]) from [UnitOfStudyEnrolment]"));
    tab->units.openFolder(var::Identity::create(first));
    pump();
    auto* opened = dynamic_cast<ViewUnitOfStudyEnrolmentPage*>(fore());
    ASSERT_NE(nullptr, opened) << ::testing::PrintToString(document());
    EXPECT_EQ(first, opened->identity());
    opened->previousStep();
    pump();
    EXPECT_EQ(view, fore());

    // The same set goes to the multiple delete, which finds both rows under this enrolment. Once
    // confirmed, its process ends back on the enrolment's view.
    tab->units.deleteFolders(chosen.get());
    pump();
    EXPECT_NE(nullptr, dynamic_cast<DeleteMultipleUnitOfStudyEnrolmentsPage*>(fore()))
        << ::testing::PrintToString(document());
    control('D');
    EXPECT_EQ("0", count("UnitOfStudyEnrolment"));
    EXPECT_EQ(view, fore()) << ::testing::PrintToString(document());

    // "Export to eCAF" writes the enrolment's file through the page it opens by name.
    tab->exportToEcaf();
    pump();
    waitForForeThread();
    pump();
    EXPECT_EQ(view, fore()) << ::testing::PrintToString(document());
    // The file name is made from the person's name and the student's identifier set in SetUp. The
    // unit enrolments are already deleted by now, so the file is written for an enrolment without
    // any.
    EXPECT_TRUE(std::filesystem::exists(ecaf::exportFolder() + "/eCAF Enrolment for Jane Citizen (S0001).csv"));
}

// The parameterised tests above run only once they are instantiated, and this does so for both
// servers.
ODBC_ON_BOTH_SERVERS(UnitOfStudyEnrolmentsServer);

}  // namespace unitofstudyenrolmentstest
