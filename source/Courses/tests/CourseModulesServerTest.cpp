// Common modules of a course on MariaDB and PostgreSQL, each change read back with the server's own
// client: the add thread skipping modules already in the folder, committing nothing on a failure
// in the middle; the single and multiple deletes; the common-module picker's answers and titles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CourseModulesTestSupport.h"
#include "toolkit/qvLightbox.h"

namespace coursemodulestest {

using Lines = std::vector<std::string>;
using coursestest::CaughtCourseView;

class CourseModulesServer : public coursestest::CourseModulesServer {
protected:
    // The identity of the folder's row of the module, as stored ("" when none).
    std::string rowOf(int inFolder, int theModule)
    {
        // The folder and module together pick out the placement. The result stays text so it can
        // be compared directly with id() and with keys turned into strings.
        return single("select [_identity] from [CourseFolderHasModule] where [courseFolder] = " + id(inFolder) +
                      " and [module] = " + id(theModule));
    }
    // A process of a first step and the add page, moved on to the add page and run.
    AddCourseModulesPage* runAdd(adt::Set<unsigned int>* results, const std::vector<int>& modules)
    {
        // adopt takes over the reference that `new` created, so the set is released when this
        // function's holder goes and its other holders let go.
        com::Retained<adt::Set<unsigned int>> adding;
        adding.adopt(new adt::Set<unsigned int>);
        // The tests give the modules in the order they want to discuss, for instance one that
        // fails between two that would insert.
        for (int each : modules)
            adding->insert(static_cast<unsigned int>(each));
        // The arguments run: the set that receives the new rows, the course, the folder, then the
        // modules to add. The two sets have the same type, so swapping them would still compile.
        AddCourseModulesPage* page =
            AddCourseModulesPage::create(results, var::Identity::create(retail), var::Identity::create(core), adding);
        // The placeholder stands where the real picker would, which gives the add page a step to
        // go back to on Cancel. With the add page as first step that path could not be tested.
        qv::Process* steps = qv::Process::create(nullptr);
        steps->appendStep(PageFactories::placeholder("Picker"));
        steps->appendStep(page);
        show(PageFactories::placeholder("Home"));
        // Taken before the process starts, because a run that completes must bring exactly this
        // step to the front again.
        homeStep = fore();
        fore()->startProcess(steps);
        pump();
        // Moving on from the placeholder brings up the add page, which starts its thread without
        // any further call.
        fore()->nextStep();
        pump();
        // The inserts run on a thread of their own. Reading the tables or the front page before it
        // ends would race with it.
        waitForThread();
        return page;
    }

    // The step in front before runAdd started its process, null until runAdd has been called. A
    // test compares it with fore() to see that the process ended by itself.
    qv::Page* homeStep = nullptr;
};

TEST_P(CourseModulesServer, AddingSkipsTheFolderItsModulesAndSelectsOnlyTheNewRows)
{
    // Core starts with sell and Electives with advise. Adding sell, advise and serve to Core must
    // therefore skip one, add one that another folder also has, and add one that is placed
    // nowhere.
    const int held = place(retail, core, sell);
    place(retail, electives, advise);
    openView(retail);
    // The link is checked with the folder row, level 0 of the grid, selected.
    selectRows({core}, 0);
    EXPECT_EQ(link("Add a Common Module"), "on");

    // The module already in the folder comes first: on PostgreSQL its refused insert must not
    // spoil the others.
    picking = {sell, advise, serve};
    // addItem gets the folder's identity, and the process it starts has the picker in front.
    grid().addItem(var::Identity::create(core));
    pump();
    EXPECT_EQ(picker.name, "SelectModulePage");
    EXPECT_EQ(picker.text, "Add {} to {Course}");
    // Leaving the picker hands over `picking` and brings up the add page, so the thread has to be
    // waited for here too.
    fore()->nextStep();
    pump();
    waitForThread();
    ASSERT_EQ(fore(), view.get()) << ::testing::PrintToString(document());

    // Both new rows belong to the folder's course; the module of the other folder has a row in
    // each.
    EXPECT_EQ(placed(core),
              (Lines{id(sell) + "|" + id(retail), id(advise) + "|" + id(retail), id(serve) + "|" + id(retail)}));
    EXPECT_EQ(placed(electives), (Lines{id(advise) + "|" + id(retail)}));
    // The same identity as before the run: the row was skipped, not deleted and inserted again.
    EXPECT_EQ(rowOf(core, sell), id(held));
    com::Retained<adt::Set<unsigned int>> selected;
    selected.adopt(new adt::Set<unsigned int>);
    // The grid fills the set with its selected keys, which are identities of placement rows, not
    // of modules.
    ASSERT_TRUE(grid().selection(selected));
    std::vector<std::string> keys;
    adt::Set<unsigned int>::Iterate each(selected.get());
    for (unsigned int key = 0; each.next(key);)
        keys.push_back(std::to_string(key));
    // Both lists are sorted as text, so "10" comes before "9" in the two alike and the set's own
    // order does not matter.
    std::sort(keys.begin(), keys.end());
    Lines added = {rowOf(core, advise), rowOf(core, serve)};
    std::sort(added.begin(), added.end());
    // Equality also rules out extra keys: neither the row of sell, which was there before, nor the
    // one of advise in Electives may be selected.
    EXPECT_EQ(keys, added);
}

TEST_P(CourseModulesServer, AnEmptySetCompletesAndAFailureInTheMiddleKeepsNoRow)
{
    com::Retained<adt::Set<unsigned int>> results;
    results.adopt(new adt::Set<unsigned int>);
    // With nothing to insert the step must still complete and return to the home step, not wait or
    // show an error.
    runAdd(results, {});
    EXPECT_EQ(fore(), homeStep);
    EXPECT_TRUE(results->isEmpty());
    EXPECT_EQ(count("CourseFolderHasModule"), "0");

    // A module deleted since it was chosen, between two that insert: none of the run stays, and
    // the error names the whole step.
    const int gone = module("GONE01", "Deleted meanwhile", 10);
    // The row goes by SQL after its identity was taken, so the add page receives a module number
    // that no longer exists.
    other("delete from [Module] where [_identity] = " + id(gone));
    // A leftover key from before the run. The set being empty afterwards proves that the failed
    // run cleared it, which an initially empty set could not show.
    results->insert(12345);
    // sell comes before the failing module, so its insert has already been made when the error
    // arises. Finding no rows afterwards shows that it was rolled back.
    AddCourseModulesPage* page = runAdd(results, {sell, gone, advise});
    auto* error = dynamic_cast<qv::Error*>(fore());
    ASSERT_NE(error, nullptr) << ::testing::PrintToString(document());
    const Lines lines = document();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Could not add common modules"), lines.end())
        << ::testing::PrintToString(lines);
    EXPECT_EQ(count("CourseFolderHasModule"), "0");
    EXPECT_TRUE(results->isEmpty());

    // Closing the error leaves the add page, which does not run again by itself; its Cancel leads
    // back to the picker.
    fore()->previousStep();
    pump();
    EXPECT_EQ(fore(), page);
    // No thread in front means the page is idle: showing it again after the error did not start
    // the inserts a second time.
    EXPECT_EQ(controller()->foreThread(), nullptr);
    page->cancel();
    pump();
    EXPECT_EQ(document()[0], "Picker") << ::testing::PrintToString(document());
}

TEST_P(CourseModulesServer, DeletingSeveralRowsTakesOnlyThoseOfTheCourse)
{
    // Three placements to delete, spread over two folders, and a fourth of the same course that is
    // not chosen.
    const int a = place(retail, core, sell), b = place(retail, core, advise), c = place(retail, electives, serve);
    const int kept = place(retail, electives, sell);
    const int theirFolder = folder(business, "Theirs", 1);
    // A placement in another course, put among the chosen rows below although the page is opened
    // for retail.
    const int theirs = place(business, theirFolder, advise);

    com::Retained<adt::Set<unsigned int>> chosen;
    chosen.adopt(new adt::Set<unsigned int>);
    for (int each : {a, b, c, theirs})
        chosen->insert(static_cast<unsigned int>(each));
    auto* deleting = DeleteMultipleCourseModulesPage::create(var::Identity::create(retail), chosen);
    show(deleting);
    const Lines shown = document();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Delete Common Modules?");
    // The codes cover the three chosen modules of the course. advise is also the module of the
    // other course's row, so this text cannot tell whether that row was left out; the rows read
    // back below can.
    for (const char* code : {"SIRXSLS001", "SIRXCEG002", "SIRXCEG001"})
        EXPECT_NE(shown[1].find(code), std::string::npos) << shown[1];
    EXPECT_EQ(link("Delete Common Modules"), "on");
    deleting->confirmDelete();
    pump();
    // What remains is the row that was not chosen and the one of the other course, so the delete
    // is limited by course as well as by the chosen keys.
    EXPECT_EQ(rows("select [_identity] from [CourseFolderHasModule] order by [_identity]"),
              (Lines{id(kept), id(theirs)}));
    // Placements were deleted, while the three modules themselves stay.
    EXPECT_EQ(count("Module"), "3");
}

TEST_P(CourseModulesServer, ARowGoneBeforeTheDeleteLoadsIsNotFound)
{
    const int a = place(retail, core, sell), b = place(retail, core, advise);
    // The row vanishes after its identity is known and before a page loads it, as when another
    // user deletes it in between.
    other("delete from [CourseFolderHasModule] where [_identity] = " + id(b));
    const Lines expected = {"Record Not Found!", "Unable to load details of record #" + id(b) + "."};

    show(DeleteCourseModulePage::create(var::Identity::create(b)));
    Lines lines = document();
    // The first line, the page's title, is left out so that one expected list serves both the
    // single and the multiple page.
    EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), expected) << ::testing::PrintToString(lines);
    leave();

    com::Retained<adt::Set<unsigned int>> chosen;
    chosen.adopt(new adt::Set<unsigned int>);
    // One of the two chosen rows still exists. A single missing row is enough to turn the whole
    // page into the not-found answer, which names the missing row and not the other.
    chosen->insert(static_cast<unsigned int>(a));
    chosen->insert(static_cast<unsigned int>(b));
    show(DeleteMultipleCourseModulesPage::create(var::Identity::create(retail), chosen));
    lines = document();
    EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), expected) << ::testing::PrintToString(lines);
    // Only Cancel: the row still there is not deleted unseen.
    EXPECT_EQ(link("Delete Common Modules"), "-");
    EXPECT_EQ(link("Cancel"), "on");
    EXPECT_EQ(count("CourseFolderHasModule"), "1");

    // The one-row page deletes its row and leaves the module.
    leave();
    show(DeleteCourseModulePage::create(var::Identity::create(a)));
    EXPECT_EQ(document()[0], "Delete Common Module?");
    // The cast goes to the common base of the delete pages, which is all that confirming needs.
    static_cast<fabrication::DeletePage*>(fore())->confirmDelete();
    pump();
    EXPECT_EQ(count("CourseFolderHasModule"), "0");
    EXPECT_EQ(count("Module", "[_identity] = " + id(sell)), "1");
}

// Adds the process around a picker page to the fixture. The picker stands between two other steps,
// so choosing shows as the step at index 2 coming to the front.
class CoursePickerServer : public CourseModulesServer {
protected:
    void start(qv::Page* page) { steps = startBetween(page); }

    // The process of the latest start(), kept so that a test can ask it for the step after the
    // picker.
    qv::Process* steps = nullptr;
};

TEST_P(CoursePickerServer, TheSingleFormAnswersAMasterListModuleAndTheChosenFolder)
{
    place(retail, core, sell);
    const int outside = module("BSBOUT001", "Not a module of the course", 10);
    // The answer starts with folder 0 and no module, and the pages fill in this same object.
    // `kept` holds a reference so it can still be read after they have passed it on.
    CourseModules* answer = CourseModules::create(0);
    com::Retained<CourseModules> kept = answer;
    auto* choosing =
        SelectCourseModulesPage::createSingle(var::Identity::create(retail), answer, com::String("Select {}"), false);
    start(choosing);
    // Electives is listed although it holds no module, so an empty folder still has its row.
    EXPECT_EQ(viewtest::gridRows(choosing->grid().grid()),
              (Lines{" Code|Name", " |Core", "*SIRXSLS001|>20 Sell to the retail customer", " |Electives"}))
        << ::testing::PrintToString(viewtest::gridRows(choosing->grid().grid()));

    // The module lies in no folder of the course, so the grid cannot offer it and the choice has
    // to go through the master list.
    picking = {outside};
    choosing->masterList();
    pump();
    EXPECT_EQ(picker.name, "SelectModulePage.intoSet");
    fore()->nextStep();
    pump();
    // A module from the master list brings no folder with it, so the process asks for one before
    // it can answer.
    auto* folders = dynamic_cast<SelectCourseFolderPage*>(fore());
    ASSERT_NE(folders, nullptr) << ::testing::PrintToString(document());
    folders->choose(electives);
    pump();
    EXPECT_EQ(fore(), steps->stepAtIndex(2));
    EXPECT_EQ(answer->folder, electives);
    unsigned int only = 0;
    // single() succeeds and gives the one module, which together with the folder makes up the
    // whole answer.
    EXPECT_TRUE(answer->single(only));
    EXPECT_EQ(static_cast<int>(only), outside);
}

TEST_P(CoursePickerServer, TheMultipleFormAnswersTheChosenModulesByFolderInGridOrder)
{
    // sell is placed in both folders and is not chosen. It would appear in the answers if whole
    // folders were returned instead of the selected rows.
    place(retail, core, sell);
    place(retail, core, advise);
    place(retail, electives, serve);
    place(retail, electives, sell);
    com::Retained<adt::Set<CourseModules>> results;
    results.adopt(new adt::Set<CourseModules>);
    auto* choosing =
        SelectCourseModulesPage::create(var::Identity::create(retail), results, com::String("Select {}"), false);
    start(choosing);
    com::Retained<adt::Set<unsigned int>> chosen;
    chosen.adopt(new adt::Set<unsigned int>);
    // serve is named first here though its folder comes second in the grid, so the expected answer
    // cannot come from the order of choosing.
    for (int each : {serve, advise})
        chosen->insert(static_cast<unsigned int>(each));
    // Level 1 holds the modules under their folders, and the keys here are module identities.
    choosing->grid().selectSet(chosen, 1);
    choosing->refresh();
    pump();
    choosing->chooseSelected();
    pump();
    EXPECT_EQ(fore(), steps->stepAtIndex(2));
    std::vector<std::string> answered;
    adt::Set<CourseModules>::Iterate each(results.get());
    // One result per folder, and each result is itself the set of its modules, hence the inner
    // iteration. For Core the text becomes the folder's number, a colon and the number of advise.
    for (CourseModules* modules = nullptr; each.next(modules);) {
        std::string text = id(modules->folder) + ":";
        adt::Set<unsigned int>::Iterate member(modules);
        for (unsigned int module = 0; member.next(module);)
            text += " " + std::to_string(module);
        answered.push_back(text);
    }
    EXPECT_EQ(answered, (Lines{id(core) + ": " + id(advise), id(electives) + ": " + id(serve)}));
}

TEST_P(CoursePickerServer, TheTitleFollowsThePatternUnlessFixed)
{
    // The third case pairs with the second: the same pattern, but fixed, gives "Select Modules",
    // so the pattern has no effect on a fixed title.
    const struct {
        const char* pattern;
        bool fixed;
        const char* title;
    } cases[] = {
        {"Select {}", false, "Select Modules"},
        {"Change {}", false, "Change Modules"},
        {"Change {}", true, "Select Modules"},
    };
    for (const auto& each : cases) {
        com::Retained<adt::Set<CourseModules>> results;
        results.adopt(new adt::Set<CourseModules>);
        start(SelectCourseModulesPage::create(var::Identity::create(retail), results, com::String(each.pattern),
                                              each.fixed));
        EXPECT_EQ(document()[0], each.title) << each.pattern << (each.fixed ? " fixed" : "");
        // Closes this round's picker before the next round starts a new process.
        leave();
    }
}

TEST_P(CourseModulesServer, ThePagesOpenByName)
{
    // The pages are built but not shown, so what counts is which class the name leads to. That is
    // why the course number can also serve as the number for the delete pages.
    PageArguments arguments;
    arguments.number = retail;
    EXPECT_NE(dynamic_cast<ViewCoursePage*>(PageFactories::makePage("ViewCoursePage", arguments)), nullptr);
    arguments.object = CourseModules::create(core);
    EXPECT_NE(dynamic_cast<AddCourseModulesPage*>(PageFactories::makePage("AddCourseModulesPage", arguments)), nullptr);
    // The suffix after the dot selects the creator: this name gives the single form, the bare
    // class name below the multiple one.
    auto* single = dynamic_cast<SelectCourseModulesPage*>(
        PageFactories::makePage("SelectCourseModulesPage.createSingle", arguments));
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(single->single());
    // The course pages' own opener of the single-module picker reaches it, no longer a placeholder.
    EXPECT_NE(dynamic_cast<SelectCourseModulesPage*>(selectSingleCourseModule(retail, CourseModules::create(0))),
              nullptr);
    com::Retained<adt::Set<CourseModules>> results;
    results.adopt(new adt::Set<CourseModules>);
    // The multiple form takes a set of answers where the single form takes one answer, so the
    // object must be changed before the name is.
    arguments.object = results;
    auto* several =
        dynamic_cast<SelectCourseModulesPage*>(PageFactories::makePage("SelectCourseModulesPage", arguments));
    ASSERT_NE(several, nullptr);
    EXPECT_FALSE(several->single());
    // The delete pages are made from the number alone, with no object to pass.
    arguments.object = nullptr;
    EXPECT_NE(dynamic_cast<DeleteCourseModulePage*>(PageFactories::makePage("DeleteCourseModulePage", arguments)),
              nullptr);
    EXPECT_NE(dynamic_cast<DeleteMultipleCourseModulesPage*>(
                  PageFactories::makePage("DeleteMultipleCourseModulesPage", arguments)),
              nullptr);
}

// A TEST_P suite has no tests to run until it is instantiated.
ODBC_ON_BOTH_SERVERS(CourseModulesServer);
// Deriving from CourseModulesServer does not carry the instantiation over; the picker suite needs
// its own.
ODBC_ON_BOTH_SERVERS(CoursePickerServer);

}  // namespace coursemodulestest
