// The unit-of-study view on MariaDB and PostgreSQL, read back with the server's own client: the
// counts that enable its views (archived courses and templates, and enrolments no longer current,
// left out), the enrolments it lists, its rights; and the unit's modules added on the worker thread
// (a module linked already skipped on every server, a failure keeping nothing) and removed.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Courses/CourseModulePages.h"
#include "Modules/SelectModulePage.h"
#include "StudentLoans/UnitOfStudyPages.h"
#include "StudentLoans/ViewUnitOfStudyPage.h"
#include "ToolkitTestSupport.h"
#include "UnitOfStudyPagesFixture.h"
#include "toolkit/qvProcess.h"

namespace viewunitofstudytest {

using Lines = std::vector<std::string>;

// Every test starts from one unit of study, one course and three modules with nothing linking
// them. A test adds the links it needs itself, so whatever a view lists or counts comes from rows
// written in that same test.
class ViewUnitOfStudyServer : public studentloanstest::UnitOfStudyPagesServer {
protected:
    void SetUp() override
    {
        // The base opens what the inserts below write through, so it goes first. A fatal assertion
        // only leaves the function it is in, hence the check before going on.
        UnitOfStudyPagesServer::SetUp();
        if (HasFatalFailure())
            return;
        policy = unit("UOS101", "Workplace policy", {{"eftsl", "125000000"}});
        // Values are SQL text: strings carry their own quotes, while numbers and CURRENT_TIMESTAMP
        // go in bare.
        course = insert(schema::table::Course, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}});
        // The modules are inserted in the order the tests list them. links() sorts by module
        // identity, and the expected lists run operations, safety, risk.
        operations = insert(schema::table::Module, {{"identifier", "'BSBOPS101'"}, {"name", "'Operations'"}});
        safety = insert(schema::table::Module, {{"identifier", "'BSBWHS201'"}, {"name", "'Safety'"}});
        risk = insert(schema::table::Module, {{"identifier", "'BSBRSK301'"}, {"name", "'Risk'"}});
    }
    ViewUnitOfStudyPage& showView(var::Identity* context = nullptr)
    {
        // Without a context the module grid's add offers every module; with a course as context it
        // offers that course's modules.
        return showPage(ViewUnitOfStudyPage::create(var::Identity::create(policy), context));
    }
    // Which of the three views that list rows can be chosen.
    std::string views()
    {
        // Builds one line to compare whole, such as "Courses on, Unit Of Study Enrolments off,
        // Course Templates off". A link that is not found reads as off, just like one that is
        // disabled.
        std::string out;
        for (const char* name : {"Courses", "Unit Of Study Enrolments", "Course Templates"}) {
            qv::Link* link = findLink(name);
            out +=
                std::string(out.empty() ? "" : ", ") + name + (link != nullptr && link->isEnabled() ? " on" : " off");
        }
        return out;
    }
    int enrolment(const std::string& student)
    {
        // Person, student and enrolment are written in this order because each row refers to the
        // one before. The student's text serves as both identifier and surname, so a grid row can
        // be recognised by it.
        const int person = insert(schema::table::Person, {{"surname", "'" + student + "'"}, {"givenName", "'Jo'"}});
        const int learner =
            insert(schema::table::Student, {{"identifier", "'" + student + "'"}, {"person", id(person)}});
        return insert(schema::table::Enrolment, {{"student", id(learner)}, {"course", id(course)}});
    }
    int enrolUnit(int inEnrolment, framework::ModelOfChoiceItem* status, const std::string& census)
    {
        // Both dates take the census value, and the enrolment list is ordered by census, so the
        // date passed decides the row's place. The status column holds the identity of the choice
        // item.
        return insert(schema::table::UnitOfStudyEnrolment,
                      {{"enrolment", id(inEnrolment)},
                       {"unitOfStudy", id(policy)},
                       {"unitOfStudyDate", "'" + census + "'"},
                       {"censusDate", "'" + census + "'"},
                       {"status", std::to_string(status->identity())}});
    }
    // The add page as the second step of a process after a placeholder picker, run to its end.
    void runAdd(adt::Set<unsigned int>* results, qv::Page* adding)
    {
        // The tested page needs a step before it, as in the program, where a picker leads to it.
        // The placeholder takes that place, and nextStep() moves from it to the adding page.
        qv::Process* steps = qv::Process::create(nullptr);
        steps->appendStep(PageFactories::placeholder("Picker"));
        steps->appendStep(adding);
        // A page must be in front before the process starts, since fore() is what starts it.
        show(PageFactories::placeholder("Caller"));
        fore()->startProcess(steps);
        pump();
        fore()->nextStep();
        pump();
        // The links are written on a worker thread. The first pump lets the page start it, this
        // waits for it to end, and the last pump handles what it posted back. Reading the links
        // any earlier could find the run half done.
        waitForForeThread();
        pump();
    }
    // Takes the links of all units and drops no duplicates, so a module linked twice would appear
    // twice and fail the comparison.
    Lines links() { return rows("select [module] from [UnitOfStudyHasModule] order by [module]"); }

    int policy = 0, course = 0, operations = 0, safety = 0, risk = 0;
};

// Three stages: a bare unit, then only rows that must not count, then current rows beside them.
// The middle stage is what shows the counts filter rather than merely find rows.
TEST_P(ViewUnitOfStudyServer, TheViewsAreEnabledByWhatIsCurrent)
{
    ViewUnitOfStudyPage& view = showView();
    EXPECT_EQ("Unit Of Study", document()[0]);
    EXPECT_TRUE(mentions(menuLines(), "UOS101 Workplace policy")) << ::testing::PrintToString(menuLines());
    EXPECT_EQ("Courses off, Unit Of Study Enrolments off, Course Templates off", views())
        << ::testing::PrintToString(document());

    // An archived course and a template of an archived course count for nothing.
    const int archived =
        insert(schema::table::Course, {{"identifier", "'OLD'"}, {"name", "'Old'"}, {"_archived", "CURRENT_TIMESTAMP"}});
    insert(schema::table::CourseHasUnitOfStudy, {{"course", id(archived)}, {"unitOfStudy", id(policy)}});
    const int oldTemplate =
        insert(schema::table::CourseTemplate, {{"course", id(archived)}, {"name", "'Old template'"}});
    insert(schema::table::CourseTemplateHasUnitOfStudy,
           {{"courseTemplate", id(oldTemplate)}, {"unitOfStudy", id(policy)}});
    // One learner holds two enrolments in the unit, assessed and did not start. Neither status is
    // current, so the enrolments view must stay off although two rows exist.
    const int learner = enrolment("S001");
    enrolUnit(learner, CHOICE(UnitOfStudyEnrolmentStatus, assessed), "2024-03-01");
    enrolUnit(learner, CHOICE(UnitOfStudyEnrolmentStatus, didNotStart), "2024-04-01");
    // The rows were written behind the page's back, so it has to count again before its links can
    // change.
    view.refresh();
    pump();
    EXPECT_EQ("Courses off, Unit Of Study Enrolments off, Course Templates off", views());

    // A unit is in one course at most: the link moves to the current course.
    other("update [CourseHasUnitOfStudy] set [course] = " + id(course));
    const int current = insert(schema::table::CourseTemplate, {{"course", id(course)}, {"name", "'Full time'"}});
    // The archived course's template stays linked, so the template list read later also shows that
    // it is left out.
    insert(schema::table::CourseTemplateHasUnitOfStudy, {{"courseTemplate", id(current)}, {"unitOfStudy", id(policy)}});
    const int enrolled = enrolUnit(enrolment("S002"), CHOICE(UnitOfStudyEnrolmentStatus, enrolled), "2024-05-01");
    enrolUnit(enrolment("S003"), CHOICE(UnitOfStudyEnrolmentStatus, charged), "2024-06-01");
    view.refresh();
    pump();
    EXPECT_EQ("Courses on, Unit Of Study Enrolments on, Course Templates on", views());

    view.selectView(ViewUnitOfStudyPage::Courses);
    pump();
    // The header is the first row gridRows gives, so a grid's size is one more than its records.
    EXPECT_EQ((Lines{" Code|Name", "*BSB50120|Diploma of Business"}), viewtest::gridRows(view.courseGrid.grid()));
    view.selectView(ViewUnitOfStudyPage::CourseTemplates);
    pump();
    const Lines templates = viewtest::gridRows(view.templateGrid.grid());
    // Two rows are the header and "Full time"; "Old template" is still linked and would make
    // three. The assertion is fatal because the next line indexes the second row.
    ASSERT_EQ(2u, templates.size()) << ::testing::PrintToString(templates);
    EXPECT_NE(std::string::npos, templates[1].find("Full time"));

    // The current enrolments, newest census first, each opening its own view.
    view.selectView(ViewUnitOfStudyPage::Enrolments);
    pump();
    const Lines enrolments = viewtest::gridRows(view.enrolmentGrid.grid());
    // Header plus S003 and S002. S003 has the census 2024-06-01 and comes before S002 with
    // 2024-05-01; the two rows of S001 stay out.
    ASSERT_EQ(3u, enrolments.size()) << ::testing::PrintToString(enrolments);
    EXPECT_EQ(0u, enrolments[1].find("*S003|")) << enrolments[1];
    EXPECT_EQ(0u, enrolments[2].find("*S002|")) << enrolments[2];
    EXPECT_NE(std::string::npos, enrolments[2].find("BSB50120"));
    // Must exist before viewRecord() runs, since it records the pages opened under this name. The
    // number recorded is then compared with the unit enrolment's identity, not the learner's or
    // the unit's.
    viewtest::OpenedPages opened({"ViewUnitOfStudyEnrolmentPage"});
    view.enrolmentGrid.viewRecord(var::Identity::create(enrolled));
    pump();
    ASSERT_EQ(1u, opened.opened.size());
    EXPECT_EQ(enrolled, opened.opened[0].number);
}

TEST_P(ViewUnitOfStudyServer, TheRightsGreyTheActionsAndDeleteStepsBack)
{
    // Gives the module grid a record, so that View Module and Delete Module have something to act
    // on.
    insert(schema::table::UnitOfStudyHasModule, {{"unitOfStudy", id(policy)}, {"module", id(operations)}});
    denyRights(schema::item::Entry_unitOfStudy, true, true, true, false);
    ViewUnitOfStudyPage& view = showView();
    // The grid takes the focus first, because the states read below include the links of its own
    // records.
    ASSERT_TRUE(view.moduleGrid.focusGrid());
    pump();
    EXPECT_EQ("greyed", linkState("Edit Unit Of Study")) << ::testing::PrintToString(menuLines());
    EXPECT_EQ("greyed", linkState("Delete Unit Of Study"));
    // Adding and removing modules follows the rights on the unit of study, so these two are greyed
    // along with the unit's own actions, while viewing a module stays open.
    EXPECT_EQ("greyed", linkState("Add Modules"));
    EXPECT_EQ("on", linkState("View Module"));
    EXPECT_EQ("greyed", linkState("Delete Module"));
    EXPECT_EQ(0u, shelltest::followGreyed(window(), "Delete Unit Of Study").find("Access Denied\n"));

    denyRights(schema::item::Entry_unitOfStudy, false, false, false, false);
    // With this link gone, no row written by the test refers to the unit when it is deleted.
    other("delete from [UnitOfStudyHasModule]");
    view.refresh();
    pump();
    click("Delete Unit Of Study");
    // The first click only asks; the row is removed by Confirm Delete.
    EXPECT_EQ("Delete Unit Of Study?", document()[0]);
    click("Confirm Delete");
    EXPECT_EQ("0", count("UnitOfStudy"));
    // The unit is gone: the view stepped back with the delete.
    EXPECT_EQ(home.get(), fore()) << ::testing::PrintToString(document());
}

TEST_P(ViewUnitOfStudyServer, AddingModulesLinksEachOnceAndSkipsThoseLinkedAlready)
{
    insert(schema::table::UnitOfStudyHasModule, {{"unitOfStudy", id(policy)}, {"module", id(operations)}});
    com::Retained<adt::Set<unsigned int>> results;
    // The set is shared: the page fills it and the test reads it after the run, so the test keeps
    // its own hold on it. adopt() takes over the reference that new returned.
    results.adopt(new adt::Set<unsigned int>);
    // A module linked already, then a new one: the new link stays on every server.
    runAdd(results,
           AddUnitOfStudyModulesPage::create(results, var::Identity::create(policy), setOf({operations, safety})));
    // Operations was linked before the run and is asked for again, yet appears once.
    EXPECT_EQ((Lines{id(operations), id(safety)}), links());
    EXPECT_EQ(1u, members(results).size());
    // What comes back are the identities of the new link rows, not of the modules, so the expected
    // one is looked up by its module.
    EXPECT_EQ(std::set<int>{std::stoi(
                  single("select [_identity] from [UnitOfStudyHasModule] where [module] = " + id(safety)))},
              members(results));

    // Every module linked already: an empty answer; no module at all: nothing written.
    runAdd(results,
           AddUnitOfStudyModulesPage::create(results, var::Identity::create(policy), setOf({operations, safety})));
    // The same set is used again, so an identity left over from the first run would show here.
    EXPECT_TRUE(members(results).empty());
    runAdd(results, AddUnitOfStudyModulesPage::create(results, var::Identity::create(policy), setOf({})));
    EXPECT_TRUE(members(results).empty());
    EXPECT_EQ(2u, links().size());

    // Two folders of a course sharing a module link it once.
    auto* first = CourseModules::create(1);
    first->insert(static_cast<unsigned int>(risk));
    auto* second = CourseModules::create(2);
    second->insert(static_cast<unsigned int>(risk));
    com::Retained<adt::Set<CourseModules>> folders;
    folders.adopt(new adt::Set<CourseModules>);
    folders->insert(first);
    folders->insert(second);
    // Both folders hold only the risk module. Two inserts would give four links and two results;
    // one gives three links and one result.
    runAdd(results, AddUnitOfStudyModulesPage::createForCourseModules(results, var::Identity::create(policy), folders));
    EXPECT_EQ((Lines{id(operations), id(safety), id(risk)}), links());
    EXPECT_EQ(1u, members(results).size());
}

TEST_P(ViewUnitOfStudyServer, AFailureInTheRunKeepsNoLink)
{
    // The third insert refers to no module: the server refuses it, and the run rolls back.
    com::Retained<adt::Set<unsigned int>> results;
    results.adopt(new adt::Set<unsigned int>);
    runAdd(results,
           AddUnitOfStudyModulesPage::create(results, var::Identity::create(policy),
                                             setOf({operations, safety, risk + 1000})));
    EXPECT_TRUE(mentions(document(), "Could not add common Unit of Studies")) << ::testing::PrintToString(document());
    EXPECT_TRUE(links().empty());
    // Identities of links that were rolled back must not reach the caller either.
    EXPECT_TRUE(members(results).empty());
}

TEST_P(ViewUnitOfStudyServer, TheModuleGridAddsFromTheCourseOrEveryModuleAndRemovesOneLink)
{
    {
        // As the course view's unit grid opens it, by name with its course.
        PageArguments arguments;
        // The number is the unit to view and the object is the course it is seen from, which
        // becomes the page's context.
        arguments.number = policy;
        arguments.object = var::Identity::create(course);
        auto* made = dynamic_cast<ViewUnitOfStudyPage*>(
            PageFactories::makePage("ViewUnitOfStudyPage.openWithContext", arguments));
        ASSERT_NE(nullptr, made);
        ASSERT_NE(nullptr, made->context());
        ViewUnitOfStudyPage& view = showPage(made);
        EXPECT_EQ(course, view.context()->identity());
        view.moduleGrid.add();
        pump();
        // With a course as context the picker is the one for that course's modules; the same add()
        // without it, below, opens the general picker under the same title.
        EXPECT_NE(nullptr, dynamic_cast<SelectCourseModulesPage*>(fore())) << ::testing::PrintToString(document());
        EXPECT_EQ("Add Modules to Unit Of Study", document()[0]);
    }
    ViewUnitOfStudyPage& view = showView();
    view.moduleGrid.add();
    pump();
    auto* picker = dynamic_cast<SelectModulePage*>(fore());
    ASSERT_NE(nullptr, picker) << ::testing::PrintToString(document());
    EXPECT_EQ("Add Modules to Unit Of Study", document()[0]);
    // Choosing goes on to the adding page and its worker thread, so the wait between two pumps is
    // needed here as in runAdd().
    picker->choose(*setOf({operations, safety}));
    pump();
    waitForForeThread();
    pump();
    // The same view object must be in front again, not a second view of the unit, and its grid
    // must already list the new links.
    EXPECT_EQ(&view, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ((Lines{id(operations), id(safety)}), links());
    const Lines listed = viewtest::gridRows(view.moduleGrid.grid());
    EXPECT_EQ((Lines{" Code|Name", "*BSBOPS101|Operations", "*BSBWHS201|Safety"}), listed);

    // The grid's records are links, so a delete takes the identity of the link row. The module
    // itself is not what is removed.
    const int link = std::stoi(single("select [_identity] from [UnitOfStudyHasModule] where [module] = " + id(safety)));
    view.moduleGrid.deleteRecord(var::Identity::create(link));
    pump();
    EXPECT_EQ("Delete Module from Unit Of Study?", document()[0]);
    EXPECT_TRUE(mentions(document(), "Safety")) << ::testing::PrintToString(document());
    click("Confirm Delete");
    EXPECT_EQ((Lines{id(operations)}), links());

    // The link was deleted just above, so asking again must end in a message and not in a
    // confirmation.
    view.moduleGrid.deleteRecord(var::Identity::create(link));
    pump();
    EXPECT_TRUE(mentions(document(), "Record Not Found!")) << ::testing::PrintToString(document());
}

// The master list and the view's detail against their reference images (VANTO_UPDATE_GOLDEN=1
// makes them anew, to be looked at).
TEST_P(ViewUnitOfStudyServer, TheMasterListAndTheDetailAsDrawn)
{
    // Fixed timestamps keep the image the same from run to run. The update has no condition, so it
    // must come before UOS102 is inserted, or both units would get these values.
    other("update [UnitOfStudy] set [tuitionFee] = 150000, [tuitionFeeSubsidised] = 90050, [fieldOfEducation] = "
          "'080301', [_created] = '2021-03-01 09:30:00', [_modified] = '2021-03-02 10:45:00'");
    unit("UOS102", "Workplace safety",
         {{"eftsl", "250000000"}, {"tuitionFee", "300000"}, {"tuitionFeeSubsidised", "0"}});
    // Two modules, so that the detail's module grid is drawn with rows.
    insert(schema::table::UnitOfStudyHasModule, {{"unitOfStudy", id(policy)}, {"module", id(operations)}});
    insert(schema::table::UnitOfStudyHasModule, {{"unitOfStudy", id(policy)}, {"module", id(safety)}});
    showPage(ManageUnitsOfStudyPage::create());
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "unit-of-study-list.png",
                                                   "source/StudentLoans/tests/data"));
    showView();
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "unit-of-study-view.png",
                                                   "source/StudentLoans/tests/data"));
}

// TEST_P cases run only once their fixture is instantiated; this does it for both servers.
ODBC_ON_BOTH_SERVERS(ViewUnitOfStudyServer);

}  // namespace viewunitofstudytest
