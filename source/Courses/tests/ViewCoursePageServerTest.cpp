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
#include "Courses/ViewCoursePage.h"
#include "EditCourseTestSupport.h"
#include "EnvironmentScope.h"
#include "HeardStatements.h"
#include "platform/System.h"
#include "toolkit/qvLink.h"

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
        {"course view denied", CHOICE(Entry, course), 0, 1, "denied", "denied", ViewCoursePage::PricingsTab,
         "{CoursePricing-}"},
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

}  // namespace viewcoursetest
