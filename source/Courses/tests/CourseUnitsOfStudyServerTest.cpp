// Units of study of a course on MariaDB and PostgreSQL, each change read back with the server's own
// client: the add thread linking units, skipping those already linked and naming those another
// course holds, keeping nothing after a failure in the middle; the link delete; the course's unit
// picker and its reference image; and the openers of the unit-of-study pages, whose pages are fakes
// here.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CourseModulesTestSupport.h"
#include "Courses/CourseUnitOfStudyPages.h"
#include "Courses/UnitOfStudyOpeners.h"
#include "HeardStatements.h"
#include "PageTextSupport.h"
#include "ToolkitTestSupport.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"

namespace courseunitsofstudytest {

using Lines = std::vector<std::string>;

// Runs the unit-of-study pages of a course against a real server and compares the link rows, the
// page text and the answers handed back. The fixture puts a fake master-list picker into the page
// factories and inserts four units; each test then links them to the retail or the business course
// as it needs. The add tests go through a whole process, from a first step to the add page and its
// thread, and read the tables once that thread is done. The picker fixture builds on this one and
// places a page between other steps, and the image fixture builds on that.
class CourseUnitsOfStudyServer : public coursestest::CourseModulesServer {
protected:
    void SetUp() override
    {
        coursestest::CourseModulesServer::SetUp();
        // A fatal failure in the base set-up returns only from that function, so without this test
        // the inserts below would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        // The master-list picker: the units of `picking` into the answer it is given.
        PageFactories::addPage("SelectUnitOfStudyPage", [this](const PageArguments& given) {
            auto* asked = dynamic_cast<SelectUnitOfStudyRequest*>(given.object);
            EXPECT_NE(asked, nullptr);
            // A request can carry a set, a single identity or both. The set receives every unit of
            // the list, the single identity just the first, and an empty list leaves the identity
            // as it was.
            if (asked != nullptr && asked->answers)
                for (int each : picking)
                    asked->answers->insert(static_cast<unsigned int>(each));
            if (asked != nullptr && asked->answer && !picking.empty())
                asked->answer->setIdentity(picking.front());
            pickerCaption = given.caption;
            return PageFactories::placeholder("SelectUnitOfStudyPage", given.caption);
        });
        policy = unit("UOS101", "Workplace policy");
        safety = unit("UOS102", "Workplace safety");
        sales = unit("UOS201", "Sales");
        theirs = unit("UOS301", "Held by the other course");
    }
    void TearDown() override
    {
        // The factory holds a pointer to this fixture, so it is taken out before the fixture goes
        // away.
        PageFactories::remove("SelectUnitOfStudyPage");
        coursestest::CourseModulesServer::TearDown();
    }

    int unit(const std::string& code, const std::string& name)
    {
        // Code and name go between single quotes as they are, so neither may contain a quote.
        return insert(schema::table::UnitOfStudy, {{"identifier", "'" + code + "'"}, {"name", "'" + name + "'"}});
    }
    int link(int course, int theUnit)
    {
        return insert(schema::table::CourseHasUnitOfStudy, {{"course", id(course)}, {"unitOfStudy", id(theUnit)}});
    }
    // Each link as "unit|course", by unit.
    Lines links() { return rows("select [unitOfStudy], [course] from [CourseHasUnitOfStudy] order by [unitOfStudy]"); }
    std::string linkOf(int theUnit)
    {
        return single("select [_identity] from [CourseHasUnitOfStudy] where [unitOfStudy] = " + id(theUnit));
    }
    // The values as sorted text, comparable with what the server's client prints whatever order
    // the set gives them in.
    std::set<std::string> identities(adt::Set<unsigned int>* set)
    {
        std::set<std::string> out;
        adt::Set<unsigned int>::Iterate each(set);
        for (unsigned int value = 0; each.next(value);)
            out.insert(std::to_string(value));
        return out;
    }
    // A page that starts a process of a first step and the add page, moved on to the add page
    // and run; the starting page.
    qv::Page* runAdd(adt::Set<unsigned int>* results, const std::vector<int>& units)
    {
        com::Retained<adt::Set<unsigned int>> adding;
        adding.adopt(new adt::Set<unsigned int>);
        for (int each : units)
            adding->insert(static_cast<unsigned int>(each));
        // The caller is shown first and starts the process itself, so that it is the page in front
        // again when the process completes.
        qv::Process* steps = qv::Process::create(nullptr);
        steps->appendStep(PageFactories::placeholder("Picker"));
        steps->appendStep(AddCourseUnitsOfStudyPage::create(results, var::Identity::create(retail), adding));
        show(PageFactories::placeholder("Caller"));
        qv::Page* caller = fore();
        caller->startProcess(steps);
        pump();
        fore()->nextStep();
        pump();
        // The links are added on a thread of their own, so tables and results are read only after
        // it has ended.
        waitForThread();
        return caller;
    }

    std::string pickerCaption;
    int policy = 0, safety = 0, sales = 0, theirs = 0;
};

TEST_P(CourseUnitsOfStudyServer, AddingLinksTheNewUnitsAndNamesThoseOfAnotherCourse)
{
    link(business, theirs);
    // The identity of the existing link is kept to show later that the row was left alone, not
    // deleted and inserted again.
    const int held = link(retail, policy);
    com::Retained<adt::Set<unsigned int>> results;
    results.adopt(new adt::Set<unsigned int>);
    // The refused inserts come first: on PostgreSQL they must not spoil the others.
    qv::Page* caller = runAdd(results, {theirs, policy, safety, sales});
    ASSERT_EQ(fore(), caller) << ::testing::PrintToString(document());
    EXPECT_EQ(links(),
              (Lines{id(policy) + "|" + id(retail), id(safety) + "|" + id(retail), id(sales) + "|" + id(retail),
                     id(theirs) + "|" + id(business)}));
    EXPECT_EQ(linkOf(policy), id(held));
    // The results hold the identities of the new link rows, not of the units, and leave out the
    // link that was there before.
    EXPECT_EQ(identities(results), (std::set<std::string>{linkOf(safety), linkOf(sales)}));
    // Only the unit of the other course is named.
    const Lines shown = menuLines();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "UOS301 is already in another Course: BSB10120"), shown.end())
        << ::testing::PrintToString(shown);
    // The unit already linked to this course is skipped silently, so its code may not appear in
    // any line.
    for (const std::string& line : shown)
        EXPECT_EQ(line.find("UOS101"), std::string::npos) << line;
}

TEST_P(CourseUnitsOfStudyServer, AFailureInTheMiddleKeepsNoLink)
{
    const int gone = unit("GONE", "Deleted meanwhile");
    // The identity stays in the list to add though its unit is gone, which makes that one insert
    // fail.
    other("delete from [UnitOfStudy] where [_identity] = " + id(gone));
    com::Retained<adt::Set<unsigned int>> results;
    results.adopt(new adt::Set<unsigned int>);
    runAdd(results, {policy, gone, safety});
    ASSERT_NE(dynamic_cast<qv::Error*>(fore()), nullptr) << ::testing::PrintToString(document());
    const Lines lines = document();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Could not add common Unit of Studies"), lines.end())
        << ::testing::PrintToString(lines);
    // The other two units could be linked, so a count of 0 shows that their links went with the
    // failed one.
    EXPECT_EQ(count("CourseHasUnitOfStudy"), "0");
    // The caller's set must stay empty too, or it would name links that are not in the table.
    EXPECT_TRUE(results->isEmpty());
}

TEST_P(CourseUnitsOfStudyServer, DeletingALinkLeavesTheUnit)
{
    const int linked = link(retail, policy);
    show(DeleteCourseUnitOfStudyPage::create(var::Identity::create(linked)));
    EXPECT_EQ(document()[0], "Delete Unit Of Study from Course?") << ::testing::PrintToString(document());
    static_cast<fabrication::DeletePage*>(fore())->confirmDelete();
    pump();
    EXPECT_EQ(count("CourseHasUnitOfStudy"), "0");
    // Found by its old identity with its name unchanged: the delete took the link row alone.
    EXPECT_EQ(single("select [name] from [UnitOfStudy] where [_identity] = " + id(policy)), "Workplace policy");
}

// The link's insert as the two products without a server here receive it.
TEST_P(CourseUnitsOfStudyServer, TheInsertInTheOtherDialects)
{
    std::vector<std::string> written;
    {
        coursestest::Heard heard;
        com::Retained<adt::Set<unsigned int>> units, results;
        units.adopt(new adt::Set<unsigned int>);
        results.adopt(new adt::Set<unsigned int>);
        units->insert(static_cast<unsigned int>(sales));
        // The thread object is made but not started: the work runs on the test's own thread, so
        // the statements are complete when it returns and no wait is needed.
        AddCourseUnitsOfStudyThread::create(nullptr, nullptr, results, var::Identity::create(retail), units)
            ->addUnits();
        // Copied out before the inner block ends, because the listener goes with it.
        written = heard.writes();
    }
    ASSERT_EQ(written.size(), 1u) << ::testing::PrintToString(written);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(written[0].rfind("insert into [CourseHasUnitOfStudy] (", 0), 0u) << written[0];
    // SQL Server takes the bracketed names as written, while Firebird gets them in quotes.
    EXPECT_EQ(coursestest::inDialect(odbc::SqlServer, written[0]), written[0]);
    EXPECT_EQ(coursestest::inDialect(odbc::Firebird, written[0]), coursestest::quoted(written[0]));
    EXPECT_EQ(links(), (Lines{id(sales) + "|" + id(retail)}));
}

class CourseUnitPickerServer : public CourseUnitsOfStudyServer {
protected:
    void start(qv::Page* page) { steps = startBetween(page); }
    // Three answers, so that a link missing from the menu ("-") is not mistaken for one that is
    // greyed ("off").
    std::string linkState(const std::string& text)
    {
        qv::Link* found = findLink(text);
        return found == nullptr ? "-" : found->isEnabled() ? "on" : "off";
    }

    // Kept so that a test can ask for the step that follows the page, at index 2.
    qv::Process* steps = nullptr;
};

TEST_P(CourseUnitPickerServer, OnlyTheCoursesUnitsAndTheMasterListForTheRest)
{
    link(retail, safety);
    link(retail, policy);
    link(business, theirs);
    com::Retained<adt::Set<unsigned int>> results;
    results.adopt(new adt::Set<unsigned int>);
    // The braces in the caption are filled with the kind of thing chosen, which gives the title
    // "Select Units Of Study".
    auto* choosing =
        SelectCourseUnitsOfStudyPage::create(var::Identity::create(retail), results, com::String("Select {}"), false);
    start(choosing);
    EXPECT_EQ(document()[0], "Select Units Of Study") << ::testing::PrintToString(document());
    // The unit of the business course is absent, and UOS101 comes first although UOS102 was linked
    // before it.
    EXPECT_EQ(viewtest::gridRows(choosing->grid().grid()),
              (Lines{" Code|Name", "*UOS101|Workplace policy", "*UOS102|Workplace safety"}))
        << ::testing::PrintToString(viewtest::gridRows(choosing->grid().grid()));
    // Nothing chosen: the step stays.
    com::Retained<adt::Set<unsigned int>> none;
    none.adopt(new adt::Set<unsigned int>);
    choosing->choose(none);
    pump();
    EXPECT_EQ(fore(), choosing);

    // A course without units: the select link greyed, the master list still there.
    com::Retained<var::Identity> answer = var::Identity::create(0);
    // An identity well beyond those inserted here, so no link can match it and the list is empty.
    auto* empty = SelectCourseUnitsOfStudyPage::createSingle(var::Identity::create(business + 1000), answer,
                                                             com::String("Change {}"), false);
    start(empty);
    EXPECT_EQ(document()[0], "Change Units Of Study");
    EXPECT_EQ(linkState("Change highlighted Unit Of Study"), "off") << ::testing::PrintToString(menuLines());
    picking = {sales};
    empty->masterList();
    pump();
    // The fake master list shows the caption it was given, so the same title here means the picker
    // passed its own on.
    EXPECT_EQ(document()[0], "Change Units Of Study");
    fore()->nextStep();
    pump();
    // Going on from the master list leads past the picker to the step after it, with the unit
    // already in the answer.
    EXPECT_EQ(fore(), steps->stepAtIndex(2));
    EXPECT_EQ(answer->identity(), sales);
}

TEST_P(CourseUnitPickerServer, TheOpenersTitleThePickerAndCloseAViewAfterItsDelete)
{
    com::Retained<adt::Set<unsigned int>> answers;
    answers.adopt(new adt::Set<unsigned int>);
    show(unitsofstudy::selectIntoSet(answers, com::String("Add {} to {Course}"), false));
    EXPECT_EQ(pickerCaption, "Add Units Of Study to Course");
    EXPECT_EQ(document()[0], "Add Units Of Study to Course");
    leave();

    // Stands in for the delete page and records each opening with the identity passed to it.
    viewtest::OpenedPages pages({"DeleteUnitOfStudyPage"});
    show(PageFactories::placeholder("ViewUnitOfStudyPage"));
    qv::Page* viewing = fore();
    unitsofstudy::pushDelete(*viewing, var::Identity::create(policy));
    pump();
    ASSERT_EQ(pages.opened.size(), 1u);
    EXPECT_EQ(pages.opened[0].number, policy);
    // The delete confirmed: its process completes and the view steps back.
    fore()->nextStep();
    pump();
    // Both the delete page and the view are gone: a view of a deleted unit would have nothing to
    // show.
    EXPECT_EQ(fore(), home.get());
}

// Adds nothing, but gives the image test a suite name of its own, by which it can be run or left
// out.
class CourseUnitImagesServer : public CourseUnitPickerServer {};

TEST_P(CourseUnitImagesServer, ThePickerOfACoursesUnits)
{
    link(retail, safety);
    link(retail, policy);
    com::Retained<adt::Set<unsigned int>> results;
    results.adopt(new adt::Set<unsigned int>);
    auto* choosing =
        SelectCourseUnitsOfStudyPage::create(var::Identity::create(retail), results, com::String("Select {}"), false);
    start(choosing);
    // The focus changes how the grid is drawn, so it is set, and the messages pumped, before the
    // window is compared.
    ASSERT_TRUE(choosing->grid().focusGrid());
    pump();
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "course-unit-picker.png",
                                                   "source/Courses/tests/data"));
}

// A parameterized suite runs only where it is instantiated, and a derived fixture is a suite of
// its own, so each of the three needs its line.
ODBC_ON_BOTH_SERVERS(CourseUnitsOfStudyServer);
ODBC_ON_BOTH_SERVERS(CourseUnitPickerServer);
ODBC_ON_BOTH_SERVERS(CourseUnitImagesServer);

}  // namespace courseunitsofstudytest
