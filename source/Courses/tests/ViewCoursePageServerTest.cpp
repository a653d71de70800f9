// The course view on real servers: the header with the register link by what the register data
// knows of the code, the opener of the register's page; the five tabs, each querying only its own
// grids, with the blocks the organisation's report-to and policy switch; the grids' rights; the
// action menu's delete that steps the view back; a course gone; the pages by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "Courses/ListCoursesPage.h"
#include "Courses/ViewCoursePage.h"
#include "EditCourseTestSupport.h"
#include "EnvironmentScope.h"
#include "HeardStatements.h"
#include "PageTextSupport.h"
#include "ToolkitTestSupport.h"
#include "platform/System.h"
#include "records/SqlSelect.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace viewcoursetest {

using Lines = std::vector<std::string>;

class ViewCourseServer : public coursestest::CourseRowsServer {
protected:
    void TearDown() override
    {
        view.clear();
        // The policy is the process's: the next test starts without the switches this one set.
        Policy::global().load(nullptr);
        CourseRowsServer::TearDown();
    }
    ViewCoursePage* open(ViewCoursePage* page)
    {
        leave();
        view = page;
        show(page);
        return page;
    }
    ViewCoursePage* open(int course) { return open(ViewCoursePage::create(var::Identity::create(course))); }
    // The tables whose rows the statements heard select as their main table, in order, once each.
    static Lines selected(const coursestest::Heard& heard)
    {
        Lines tables;
        for (const std::string& sql : heard.all()) {
            if (sql.rfind("select [", 0) != 0)
                continue;
            const std::string table = sql.substr(8, sql.find(']') - 8);
            if (std::find(tables.begin(), tables.end(), table) == tables.end())
                tables.push_back(table);
        }
        return tables;
    }
    std::string localized(const char* text) { return coursestest::textOf(framework::localize(com::String(text))); }

    com::Retained<ViewCoursePage> view;
};

// The register link after the code when the register data knows the code as an accredited
// course, a qualification or a skill set; neither link nor brackets otherwise. Following it gives
// the opener the register's page of the code.
TEST_P(ViewCourseServer, TheHeaderLinksTheRegisterWhenItKnowsTheCode)
{
    const struct {
        const char* code;
        bool linked;
    } cases[] = {{"10001NAT", true}, {"SIR30207", true}, {"SIRSS00001", true}, {"ZZZ99999", false}};
    const std::string site = "https://training.gov.au";
    for (const auto& each : cases) {
        SCOPED_TRACE(each.code);
        other("update [Course] set [identifier] = '" + std::string(each.code) +
              "' where [_identity] = " + id(business));
        ViewCoursePage* page = open(business);
        EXPECT_EQ(each.linked, page->registerLinked());
        EXPECT_EQ(each.linked, link(site) == "on");
        EXPECT_EQ(each.linked, showsText(std::string(each.code) + " ([" + site + "])"))
            << ::testing::PrintToString(document());
        EXPECT_FALSE(!each.linked && showsText(" ("));
        com::String detail;
        page->detail(detail);
        EXPECT_EQ(std::string(each.code) + " Certificate I in Workplace Skills", coursestest::textOf(detail));
    }

    const std::string opened = folder.file("opened").native();
    const std::string opener = folder.file("xdg-open").native();
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << opened << "'\n";
    platform::system::chmod(opener, 0700).check();
    testing_support::EnvironmentScope environment;
    environment.set("PATH", folder.native() + ":/usr/bin:/bin");
    other("update [Course] set [identifier] = 'SIRSS00001' where [_identity] = " + id(business));
    open(business);
    ASSERT_NE(findLink(site), nullptr);
    findLink(site)->click();
    pump();
    EXPECT_EQ(site + "/Training/Details/SIRSS00001\n", streamtest::readFile(opened));
}

// Each tab queries only its own grids; tab 0's Victorian block follows the organisation's
// report-to and its loan block the policy; tab 1 shows the units of study only for a loan course.
TEST_P(ViewCourseServer, OnlyTheChosenTabIsWrittenAndQueried)
{
    other("update [Course] set [vetFeeHelp] = 0 where [_identity] = " + id(retail));
    ViewCoursePage* page = open(retail);
    EXPECT_EQ(ViewCoursePage::ModulesTab, page->currentTabIndex());
    const struct {
        int tab;
        Lines tables;
    } cases[] = {
        {ViewCoursePage::DetailTab, {"Course", "CourseSupersede"}},
        {ViewCoursePage::ModulesTab, {"Course", "CourseFolder"}},
        {ViewCoursePage::TemplatesTab, {"Course", "CourseTemplate"}},
        {ViewCoursePage::PricingsTab, {"Course", "CoursePricing"}},
        {ViewCoursePage::StudyModesTab, {"Course", "CourseStudyMode"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tab);
        coursestest::Heard heard;
        page->chooseTab(each.tab);
        pump();
        EXPECT_EQ(each.tables, selected(heard)) << ::testing::PrintToString(heard.all());
    }

    const std::string loanHeading = localized("{Title.vetFeeHelp}");
    page->chooseTab(ViewCoursePage::DetailTab);
    pump();
    EXPECT_FALSE(showsText("Victoria"));
    EXPECT_FALSE(showsText(loanHeading));
    application->reportToBodies().add(1, 2);
    Policy::global().switchOnVetFeeHelp();
    page->refresh();
    pump();
    EXPECT_TRUE(showsText("Victoria")) << ::testing::PrintToString(document());
    EXPECT_TRUE(showsText(" (PUSH)"));
    EXPECT_TRUE(showsText(loanHeading));

    // A loan course: the units of study and the heading of the common modules before the folders.
    const std::string units = localized("{UnitOfStudy|s}");
    page->chooseTab(ViewCoursePage::ModulesTab);
    pump();
    EXPECT_FALSE(showsText(units));
    other("update [Course] set [vetFeeHelp] = 1 where [_identity] = " + id(retail));
    coursestest::Heard heard;
    page->refresh();
    pump();
    EXPECT_TRUE(showsText(units));
    EXPECT_EQ((Lines{"Course", "CourseHasUnitOfStudy", "CourseFolder"}), selected(heard));
}

// Denying the course view greys every child grid's links; denying adding and editing courses
// leaves View; the template grid follows the course template permission.
TEST_P(ViewCourseServer, TheGridsFollowTheirRights)
{
    const int pricing = insert(schema::table::CoursePricing, {{"course", id(retail)}, {"name", "'Standard'"}});
    (void)pricing;
    const struct {
        const char* what;
        framework::ModelOfChoiceItem* entry;
        int add, view;
        std::string addLink, viewLink;
        int tab;
        const char* item;
    } cases[] = {
        // Without the view right on courses the view refuses its own build and writes no link.
        {"course view denied", CHOICE(Entry, course), 0, 1, "-", "-", ViewCoursePage::PricingsTab, "{CoursePricing-}"},
        {"course add and edit denied", CHOICE(Entry, course), 1, 0, "denied", "on", ViewCoursePage::PricingsTab,
         "{CoursePricing-}"},
        {"template add denied", CHOICE(Entry, courseTemplate), 1, 0, "denied", "-", ViewCoursePage::TemplatesTab,
         "{CourseTemplate-}"},
        {"nothing denied", CHOICE(Entry, course), 0, 0, "on", "on", ViewCoursePage::PricingsTab, "{CoursePricing-}"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        PermissionTables::Rows denied;
        const Permission add = each.add != 0 ? Permission::Deny : Permission::Skip;
        denied.entry.push_back(
            {each.entry, 1, add, Permission::Skip, add, each.view != 0 ? Permission::Deny : Permission::Skip});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), denied);
        ViewCoursePage* page = open(retail);
        page->chooseTab(each.tab);
        pump();
        const std::string item = localized(each.item);
        EXPECT_EQ(each.addLink, link("Add a " + item)) << ::testing::PrintToString(menuLines());
        if (each.viewLink != "-") {
            fabrication::SimpleGridEntry& grid = page->pricingGrid();
            grid.focusGrid();
            pump();
            EXPECT_EQ(each.viewLink, link("View " + item)) << ::testing::PrintToString(menuLines());
        }
    }
}

// "Delete {Course}" steps the view back once the course is gone; a course gone meanwhile fails the
// build with the record layer's not-found failure.
TEST_P(ViewCourseServer, TheDeleteStepsTheViewBackAndACourseGoneFails)
{
    show(PageFactories::placeholder("Before"));
    qv::Page* before = fore();
    ViewCoursePage* page = ViewCoursePage::create(var::Identity::create(business));
    view = page;
    before->pushPage(page);
    pump();
    ASSERT_EQ(fore(), page);
    clickLink(localized("Delete {Course}"));
    auto* deleting = dynamic_cast<fabrication::DeletePage*>(fore());
    ASSERT_NE(deleting, nullptr);
    deleting->confirmDelete();
    pump();
    EXPECT_EQ("0", count("Course", "[_identity] = " + id(business)));
    EXPECT_EQ(before, fore());

    com::Retained<ViewCoursePage> gone = ViewCoursePage::create(var::Identity::create(business));
    EXPECT_ANY_THROW({
        com::AutoreleaseScope scope;
        qv::Glyph* focus = nullptr;
        com::Retained<qv::Document> document = gone->makeDocument(focus);
    });
}

// Templates of another course copied onto a course of one common module: its folder and module.
class TemplateCloneServer : public ViewCourseServer {
protected:
    void SetUp() override
    {
        ViewCourseServer::SetUp();
        if (HasFatalFailure())
            return;
        other("update [Course] set [vetFeeHelp] = 0");
        core = insert(schema::table::CourseFolder, {{"course", id(retail)}, {"name", "'Core'"}, {"sequence", "1"}});
        theirs = insert(schema::table::CourseFolder, {{"course", id(business)}, {"name", "'Core'"}, {"sequence", "1"}});
        for (int& each : modules)
            each = insert(schema::table::Module,
                          {{"identifier", "'M" + id(int(&each - modules)) + "'"},
                           {"name", "'Module " + id(int(&each - modules)) + "'"}});
        insert(schema::table::CourseFolderHasModule,
               {{"course", id(retail)}, {"courseFolder", id(core)}, {"module", id(modules[0])}});
    }
    int courseTemplate(int course, const std::string& name, const std::vector<int>& rows)
    {
        const int made = insert(schema::table::CourseTemplate,
                                {{"course", id(course)},
                                 {"name", "'" + name + "'"},
                                 {"behaviour", id(int(CHOICE(CourseTemplateBehaviour, trainingPlan)->identity()))}});
        for (int module : rows)
            insert(schema::table::CourseTemplateHasModule,
                   {{"courseTemplate", id(made)}, {"module", id(module)}, {"courseFolder", id(theirs)}});
        return made;
    }
    // A unit of study linked to the course, in the template.
    int unitIn(int course, int owner, const std::string& code)
    {
        const int unit = insert(schema::table::UnitOfStudy, {{"identifier", "'" + code + "'"}, {"name", "'Unit'"}});
        insert(schema::table::CourseHasUnitOfStudy, {{"course", id(course)}, {"unitOfStudy", id(unit)}});
        insert(schema::table::CourseTemplateHasUnitOfStudy,
               {{"courseTemplate", id(owner)},
                {"unitOfStudy", id(unit)},
                {"proposedStartDate", "'2026-03-01'"},
                {"censusDate", "'2026-03-10'"},
                {"proposedEndDate", "'2026-03-31'"}});
        return unit;
    }

    int core = 0, theirs = 0;
    int modules[3] = {};
};

// Opened on its templates with one common module and no template: the course picker at once and no
// body; its Cancel leaves the view on the templates without asking again. A second common module
// greys the copy link.
TEST_P(TemplateCloneServer, OpenedOnTemplatesTheCoursePickerComesAtOnce)
{
    ViewCoursePage* page = ViewCoursePage::createOnTemplates(var::Identity::create(retail));
    view = page;
    show(PageFactories::placeholder("Before"));
    qv::Process* steps = qv::Process::create(nullptr);
    steps->appendStep(page);
    fore()->startProcess(steps);
    pump();
    EXPECT_FALSE(page->cloneOnOpen());
    ASSERT_NE(dynamic_cast<SelectSingleCoursePage*>(fore()), nullptr) << ::testing::PrintToString(document());
    clickLink("Cancel");
    EXPECT_EQ(page, fore());
    EXPECT_EQ(ViewCoursePage::TemplatesTab, page->currentTabIndex());
    page->refresh();
    pump();
    EXPECT_EQ(page, fore());
    const std::string copyLink = localized("Clone {CourseTemplate-|s} from another {Course}");
    EXPECT_EQ("on", link(copyLink));

    insert(schema::table::CourseFolderHasModule,
           {{"course", id(retail)}, {"courseFolder", id(core)}, {"module", id(modules[1])}});
    page->refresh();
    pump();
    EXPECT_EQ("off", link(copyLink));
}

// Of templates with zero, one and two module rows only the one-module template is copied, with
// this course's folder and module; its unit of this course goes with it, the other course's unit is
// left out and counted. A failure in the middle keeps the copies made before it.
TEST_P(TemplateCloneServer, OnlyOneModuleTemplatesAreCopiedWithoutOtherCoursesUnits)
{
    courseTemplate(business, "None", {});
    const int one = courseTemplate(business, "One", {modules[1]});
    courseTemplate(business, "Two", {modules[1], modules[2]});
    const int own = unitIn(retail, one, "OWN1");
    unitIn(business, one, "THEIRS1");
    ViewCoursePage* page = open(retail);
    page->chooseTab(ViewCoursePage::TemplatesTab);
    pump();
    int leftOut = 0;
    EXPECT_EQ(1, page->templateGrid().cloneFrom(business, leftOut));
    EXPECT_EQ(1, leftOut);
    const Lines copied = rows(
        "select [CourseTemplate].[name], [CourseTemplateHasModule].[courseFolder], "
        "[CourseTemplateHasModule].[module] from [CourseTemplate] join [CourseTemplateHasModule] on "
        "[CourseTemplateHasModule].[courseTemplate] = [CourseTemplate].[_identity] where [CourseTemplate].[course] = " +
        id(retail));
    EXPECT_EQ((Lines{"One|" + id(core) + "|" + id(modules[0])}), copied);
    EXPECT_EQ((Lines{id(own)}),
              rows("select [unitOfStudy] from [CourseTemplateHasUnitOfStudy] join [CourseTemplate] on "
                   "[CourseTemplate].[_identity] = [CourseTemplateHasUnitOfStudy].[courseTemplate] "
                   "where [CourseTemplate].[course] = " +
                   id(retail)));
    // The source keeps its own rows.
    EXPECT_EQ("2", count("CourseTemplateHasUnitOfStudy", "[courseTemplate] = " + id(one)));

    // A second run in the templates' order: "First" (the former "None", now of one module) is
    // copied; "One" is taken on this course and stops the loop, so "Another" is not reached.
    const int first = std::stoi(single("select [_identity] from [CourseTemplate] where [name] = 'None'"));
    other("update [CourseTemplate] set [name] = 'First' where [_identity] = " + id(first));
    insert(schema::table::CourseTemplateHasModule,
           {{"courseTemplate", id(first)}, {"module", id(modules[2])}, {"courseFolder", id(theirs)}});
    courseTemplate(business, "Another", {modules[2]});
    EXPECT_THROW(page->templateGrid().cloneFrom(business, leftOut), e::Duplicate);
    EXPECT_EQ("1", count("CourseTemplate", "[course] = " + id(retail) + " and [name] = 'First'"));
    EXPECT_EQ("1", count("CourseTemplate", "[course] = " + id(retail) + " and [name] = 'One'"));
    EXPECT_EQ("0", count("CourseTemplate", "[course] = " + id(retail) + " and [name] = 'Another'"));
}

// The course's select with its two counts, as SQL Server and Firebird would receive it.
TEST_P(ViewCourseServer, TheCourseQueryInTheOtherDialects)
{
    com::AutoreleaseScope scope;
    ViewCoursePage::CourseQuery query;
    odbc::Command* command = application->queryCommand();
    fabrication::SqlSelect select(false);
    std::uint16_t parameter = 0;
    query.writeSelectText(select, *command, parameter, nullptr, nullptr);
    const std::string sql = coursestest::textOf(select.text());
    command->reset();
    for (const char* count :
         {"(select count([CourseFolderHasModule].[module]) from [CourseFolderHasModule] where "
          "[CourseFolderHasModule].[course] = [Course].[_identity])",
          "(select count([CourseTemplate].[name]) from [CourseTemplate] where [CourseTemplate].[course] = "
          "[Course].[_identity])"})
        EXPECT_NE(sql.find(count), std::string::npos) << sql;
    EXPECT_EQ(coursestest::inDialect(odbc::SqlServer, sql), sql);
    EXPECT_EQ(coursestest::inDialect(odbc::Firebird, sql), coursestest::quoted(sql));
}

// Tabs 0, 1 and 2 of a course with a folder, a common module, a superseded course and a template.
TEST_P(ViewCourseServer, TheTabsAsDrawn)
{
    other("update [Course] set [vetFeeHelp] = 0, [_created] = '2026-01-05 09:00:00', [_modified] = '2026-01-05 "
          "09:00:00' where [_identity] = " +
          id(retail));
    const int core =
        insert(schema::table::CourseFolder, {{"course", id(retail)}, {"name", "'Core'"}, {"sequence", "1"}});
    const int module =
        insert(schema::table::Module,
               {{"identifier", "'SIRXSLS001'"}, {"name", "'Sell to the retail customer'"}, {"nominalHours", "40"}});
    insert(schema::table::CourseFolderHasModule,
           {{"course", id(retail)}, {"courseFolder", id(core)}, {"module", id(module)}});
    insert(schema::table::CourseSupersede, {{"course", id(retail)}, {"supersedes", id(business)}});
    insert(schema::table::CourseTemplate,
           {{"course", id(retail)},
            {"name", "'Standard plan'"},
            {"behaviour", id(int(CHOICE(CourseTemplateBehaviour, trainingPlan)->identity()))}});
    ViewCoursePage* page = open(retail);
    const struct {
        int tab;
        const char* golden;
    } cases[] = {{ViewCoursePage::DetailTab, "view-course-detail.png"},
                 {ViewCoursePage::ModulesTab, "view-course-modules.png"},
                 {ViewCoursePage::TemplatesTab, "view-course-templates.png"}};
    for (const auto& each : cases) {
        page->chooseTab(each.tab);
        pump();
        EXPECT_EQ("ok\n",
                  testing_support::clientMatchesGolden(window(), win::Rect(), each.golden, "source/Courses/tests/data"))
            << each.golden;
    }
}

// From the picker: the course chosen there gives its templates, the Attention panel counts the
// units of study left out, and the view shows the copy.
TEST_P(TemplateCloneServer, TheCourseChosenInThePickerGivesItsTemplates)
{
    insert(schema::table::CourseFolderHasModule,
           {{"course", id(business)}, {"courseFolder", id(theirs)}, {"module", id(modules[1])}});
    const int one = courseTemplate(business, "One", {modules[1]});
    unitIn(business, one, "THEIRS1");
    unitIn(business, one, "THEIRS2");
    ViewCoursePage* page = open(retail);
    page->chooseTab(ViewCoursePage::TemplatesTab);
    pump();
    page->templateGrid().chooseCourseToCloneFrom();
    pump();
    auto* picker = dynamic_cast<SelectSingleCoursePage*>(fore());
    ASSERT_NE(picker, nullptr);
    picker->courseGrid().selectRecord(var::Identity::create(business));
    pump();
    EXPECT_EQ(page, fore());
    const std::string leftOut = localized("2 {UnitOfStudy|s} of other {Course|s} left out");
    const Lines menus = menuLines();
    EXPECT_TRUE(std::any_of(menus.begin(), menus.end(), [&](const std::string& line) {
        return line.find(leftOut) != std::string::npos;
    })) << ::testing::PrintToString(menus);
    EXPECT_EQ((Lines{" Name", "*One"}), viewtest::gridRows(page->templateGrid().grid()));
}

TEST_P(ViewCourseServer, TheCourseViewByName)
{
    PageArguments arguments;
    arguments.number = retail;
    auto* plain = dynamic_cast<ViewCoursePage*>(PageFactories::makePage("ViewCoursePage", arguments));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(ViewCoursePage::ModulesTab, plain->currentTabIndex());
    auto* templates =
        dynamic_cast<ViewCoursePage*>(PageFactories::makePage("ViewCoursePage.openOnTemplates", arguments));
    ASSERT_NE(templates, nullptr);
    EXPECT_EQ(ViewCoursePage::TemplatesTab, templates->currentTabIndex());
    EXPECT_EQ("https://training.gov.au/Training/Details/BSB10120",
              coursestest::textOf(ViewCoursePage::registerAddress(com::String("BSB10120"))));
}

ODBC_ON_BOTH_SERVERS(ViewCourseServer);
ODBC_ON_BOTH_SERVERS(TemplateCloneServer);

}  // namespace viewcoursetest
