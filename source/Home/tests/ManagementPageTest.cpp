// The management page's document against its sections, switches and rights, and its imports,
// which ask for the file first.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "Home/HomeSections.h"
#include "HomeTestSupport.h"
#include "LocalizedCaption.h"
#include "ToolkitTestSupport.h"
#include "definition/schemaHandles.h"
#include "entries/FabricationApplication.h"
#include "io/filePath.h"
#include "schema/Localize.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPartOfPara.h"

namespace {

using hometest::HomeFixture;
using hometest::Shown;

using localizedcaption::localized;

// Answers every dialog with the path it holds, or cancels without one; remembers the filter.
class AnsweringDialogs : public file::Path::Dialogs {
public:
    bool run(Kind, file::Path& path, platform::WindowHandle, const com::String& title, const com::String& filter,
             const com::String&) override
    {
        ++asked;
        lastTitle = title.text();
        lastFilter = filter.text();
        if (answer.empty())
            return false;
        path = file::Path(answer.c_str());
        return true;
    }
    std::string answer;
    std::string lastTitle;
    std::string lastFilter;
    int asked = 0;
};

class ManagementPages : public HomeFixture {
protected:
    // The document of a new management page.
    std::string document()
    {
        ManagementPage* page = show(ManagementPage::create());
        return documentOf(page);
    }
};

TEST_F(ManagementPages, TheDocumentWithEverySwitchOff)
{
    policy("{" + everySwitch(false) + "}");
    const std::string quiet = document();
    std::ifstream file(std::string(VANTO_SOURCE_DIR) + "/source/Home/tests/data/management-quiet.txt");
    std::stringstream expected;
    expected << file.rdbuf();
    if (quiet != expected.str())
        std::ofstream(std::string(VANTO_BINARY_DIR) + "/management-quiet.txt") << quiet;
    EXPECT_EQ(expected.str(), quiet);
}

// Each case: the policy and the denied rights, then what some lines become.
TEST_F(ManagementPages, SwitchesGreyOrRemoveLinesAndRightsDenyThem)
{
    struct Case {
        const char* what;
        const char* policy;
        std::vector<HomeFixture::Denial> denied;
        std::vector<std::pair<const char*, Shown>> lines;
    };
    const Case cases[] = {
        {"agent off", "{}", {}, {{"Manage {AgentGroup|s}", Shown::Greyed}, {"Manage {Agent|s}", Shown::Greyed}}},
        {"agent on",
         R"({"agent":true})",
         {},
         {{"Manage {AgentGroup|s}", Shown::Live}, {"Manage {Agent|s}", Shown::Live}}},
        {"agents not viewable",
         "{}",
         {{"Entry", "agent", "v"}},
         {{"Manage {AgentGroup|s}", Shown::Denied}, {"Manage {Agent|s}", Shown::Denied}}},
        {"letter off", "{}", {}, {{"Manage {LetterType|s}", Shown::Absent}, {"Manage {LetterRule|s}", Shown::Absent}}},
        {"letter on, its rules not viewable",
         R"({"letter":true})",
         {{"Entry", "letterRule", "v"}},
         {{"Manage {LetterType|s}", Shown::Denied}, {"Manage {LetterRule|s}", Shown::Denied}}},
        {"users not viewable",
         "{}",
         {{"Entry", "user", "v"}},
         {{"Manage Policy", Shown::Denied},
          {"Manage {User|s}", Shown::Denied},
          {"Manage {User} {Role|s}", Shown::Live}}},
        {"modules not editable",
         "{}",
         {{"Entry", "module", "e"}},
         {{"Apply classifications from Kadastra", Shown::Denied}, {"Manage {Module|s}", Shown::Live}}},
        {"courses not editable",
         "{}",
         {{"Entry", "course", "e"}},
         {{"Apply classifications from Kadastra", Shown::Denied}}},
        {"no survey", "{}", {}, {{"Manage {HearAboutUs|s}", Shown::Greyed}, {"Manage {Program|s}", Shown::Live}}},
        {"enrolments not addable",
         "{}",
         {{"Entry", "enrolment", "a"}},
         {{"Import EDUonGo assessments", Shown::Denied},
          {"Import Enrolment Forms", Shown::Denied},
          {"Import Training Dates", Shown::Denied},
          {"Import Victorian DELTA CBA Report File", Shown::Denied},
          {"Import Victorian DELTA RTO Report File", Shown::Denied},
          {"Import Victorian DELTA RTO Transfer Report File", Shown::Denied},
          {"Import Certificate Numbers", Shown::Live}}},
        {"users not editable",
         "{}",
         {{"Entry", "user", "e"}},
         {{"Manage SMS", Shown::Denied},
          {"Manage Email", Shown::Denied},
          {"{UniqueStudentIdentifier} Settings", Shown::Denied},
          {"Xero Integration", Shown::Denied},
          {"Manage {User|s}", Shown::Live}}},
        {"certificates not editable",
         "{}",
         {{"EventType", "certificate", "e"}},
         {{"Import Certificate Numbers", Shown::Denied}, {"Import Statement of Attainment Numbers", Shown::Live}}},
        {"invoices not viewable",
         "{}",
         {{"EventType", "invoice", "v"}},
         {{"Manage {OtherFee|s}", Shown::Denied}, {"Manage {PaymentMethod|s}", Shown::Denied}}},
    };
    for (const Case& each : cases) {
        policy(each.policy);
        deny({});
        for (const auto& denial : each.denied)
            deny({denial});
        const std::string text = document();
        for (const auto& [caption, state] : each.lines)
            EXPECT_STREQ(hometest::name(state), hometest::name(hometest::shownAs(text, localized(caption))))
                << each.what << ": " << caption;
    }
}

// The customer e-learning import's settings show where its import shows: with the installation's
// switch, to its login; the edit right on users greys them.
TEST_F(ManagementPages, TheCustomerImportSettingsShowOnlyToItsLoginWhereInstalled)
{
    const char* settings = "Pellam Moodle Import Settings";
    application->logInUser(nullptr, com::String(links::CustomerImportLogin), nullptr, false,
                           Application::LoginCheck::Server);
    EXPECT_EQ(Shown::Absent, hometest::shownAs(document(), settings));
    home.setMachineValue("Customer E-learning Import", 1);
    EXPECT_EQ(Shown::Live, hometest::shownAs(document(), settings));
    deny({{"Entry", "user", "e"}});
    EXPECT_EQ(Shown::Denied, hometest::shownAs(document(), settings));
    deny({});
    application->logInUser(nullptr, com::String("reception"), nullptr, false, Application::LoginCheck::Server);
    EXPECT_EQ(Shown::Absent, hometest::shownAs(document(), settings));
}

// Every greyed link says why as its tip: the right the roles do not give, the Policy switch that
// is off (named by its caption on the policy page) and a page not built yet; a live link says
// nothing. With every switch off and every right given, the links greyed are the switches' alone.
TEST_F(ManagementPages, EachGreyedLinkSaysWhyAsItsTip)
{
    auto tips = [this]() { return tipsOf(show(ManagementPage::create())); };
    const std::string policyOff = " (\"%s\"), which cannot be changed yet: Manage Policy is not available yet.";
    auto off = [&](const char* caption) {
        return "Switched off in the Policy" + std::string(com::String::formatted(policyOff.c_str(), caption).text());
    };
    struct Case {
        const char* what;
        std::vector<HomeFixture::Denial> denied;
        const char* caption;
        std::string tip;
    } cases[] = {
        {"a switch off", {}, "Manage {Subcontractor|s}", off("Subcontractors are enabled?")},
        {"a switch off, the page not built",
         {},
         "Manage {EmployerGroup|s}",
         off("Employer Groups are enabled?") + " This page is not available yet."},
        {"a right denied and a switch off",
         {{"Entry", "agent", "v"}},
         "Manage {Agent|s}",
         "Your Roles do not give the right to view Agents. " + off("Agents are enabled?")},
        {"an event right denied",
         {{"EventType", "invoice", "v"}},
         "Manage {OtherFee|s}",
         "Your Roles do not give the right to view Invoice events. This page is not available yet."},
        {"a right of one of two denied",
         {{"Entry", "course", "e"}},
         "Apply classifications from Kadastra",
         "Your Roles do not give the right to edit Courses. This page is not available yet."},
        {"live", {}, "Manage {User|s}", "-"},
    };
    // The two pages these cases name as built; every other target is not, in this fixture.
    for (const char* built : {"ManageSubcontractoresPage", "ManageAgentsPage"})
        PageFactories::addPage(built, [](const PageFactories::Arguments&) { return PageFactories::placeholder("x"); });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        policy("{}");
        deny({});
        for (const auto& denial : each.denied)
            deny({denial});
        EXPECT_EQ(each.tip, tips()[localized(each.caption)]);
    }
    // With the policy page built, the tip says where the switch is ticked.
    PageFactories::addPage("ManagePolicyPage",
                           [](const PageFactories::Arguments&) { return PageFactories::placeholder("x"); });
    EXPECT_EQ("Switched off in the Policy: tick \"Subcontractors are enabled?\" in Manage Policy.",
              tips()[localized("Manage {Subcontractor|s}")]);
    for (const char* built : {"ManageSubcontractoresPage", "ManageAgentsPage", "ManagePolicyPage"})
        PageFactories::remove(built);

    policy("{" + everySwitch(false) + "}");
    deny({});
    ManagementPage* page = show(ManagementPage::create());
    int greyed = 0;
    for (qv::Link* link : linksOf(page->findWindow()->document())) {
        if (link->isEnabled())
            continue;
        ++greyed;
        EXPECT_NE(std::string::npos, std::string(link->tip().text()).find("Switched off in the Policy"));
    }
    EXPECT_EQ(16, greyed);
}

// Without student loans the courses and modules section ends with the study modes; with them the
// units of study follow.
TEST_F(ManagementPages, TheUnitsOfStudyFollowTheStudyModesOnlyWithStudentLoans)
{
    // The line after the study modes' (greyed or live).
    auto after = [](const std::string& text) {
        const std::string modes = localized("Manage {StudyMode|s}") + "]\n";
        const std::size_t at = text.find(modes);
        if (at == std::string::npos)
            return std::string("(no study modes)");
        const std::size_t start = at + modes.size();
        return text.substr(start, text.find('\n', start) - start);
    };
    EXPECT_EQ("General", after(document()));
    policy(R"({"vetFeeHelp":true})");
    EXPECT_EQ("[" + localized("Manage {UnitOfStudy|s}") + "]", after(document()));
}

// An import asks for its file first, with its own dialog's title and filter: cancelling opens
// nothing; a file chosen opens the import with it, the DELTA reports with their kind.
TEST_F(ManagementPages, AnImportAsksForItsFileAndOpensWithIt)
{
    struct Import {
        const char* caption;
        const char* target;
        const char* title;
        const char* filter;
        int number;
    };
    const char* csvTitle = "Select CSV file";
    const char* csv = "CSV File (*.csv)|*.csv";
    const char* workbookTitle = "Select an Excel Workbook";
    const char* workbook = "Excel Workbook (*.xls)|*.xls";
    const Import imports[] = {
        {"Import EDUonGo assessments", "ImportEDUonGoPage", csvTitle, csv, 0},
        {"Import Enrolment Forms", "ImportEnrolmentFormPage", csvTitle, csv, 0},
        {"Import Training Dates", "ImportTrainingDatesPage", csvTitle, csv, 0},
        {"Import Victorian DELTA CBA Report File", "ImportDeltaRtoReportPage", csvTitle, csv, 0},
        {"Import Victorian DELTA RTO Report File", "ImportDeltaRtoReportPage", csvTitle, csv, 1},
        {"Import Victorian DELTA RTO Transfer Report File", "ImportDeltaRtoReportPage", csvTitle, csv, 2},
        {"Import Certificate Numbers", "ImportCertificateNumbersPage", workbookTitle, workbook, 0},
        {"Import Statement of Attainment Numbers", "ImportStatementOfAttainmentNumbersPage", workbookTitle, workbook,
         0},
    };
    AnsweringDialogs dialogs;
    file::Path::Dialogs* previous = file::Path::installDialogs(&dialogs);
    std::vector<std::pair<std::string, PageArguments>> opened;
    for (const Import& each : imports)
        PageFactories::addPage(each.target, [&opened, target = std::string(each.target)](const PageArguments& given) {
            opened.emplace_back(target, given);
            return PageFactories::placeholder(target);
        });
    ManagementPage* page = show(ManagementPage::create());
    for (const Import& each : imports) {
        opened.clear();
        dialogs.answer.clear();
        const int asked = dialogs.asked;
        shelltest::findLink(page->findWindow()->document(), each.caption)->click();
        pump();
        EXPECT_EQ(asked + 1, dialogs.asked) << each.caption;
        EXPECT_EQ(each.title, dialogs.lastTitle) << each.caption;
        EXPECT_EQ(each.filter, dialogs.lastFilter) << each.caption;
        EXPECT_TRUE(opened.empty()) << each.caption;
        EXPECT_EQ("", childTitle(page)) << each.caption;

        dialogs.answer = home.folder + "/chosen file";
        shelltest::findLink(page->findWindow()->document(), each.caption)->click();
        pump();
        ASSERT_EQ(1u, opened.size()) << each.caption;
        EXPECT_EQ(each.target, opened[0].first);
        ASSERT_EQ(1u, opened[0].second.paths.size()) << each.caption;
        EXPECT_EQ(dialogs.answer, opened[0].second.paths[0].cString()) << each.caption;
        EXPECT_EQ(each.number, opened[0].second.number) << each.caption;
        EXPECT_EQ(each.target, childTitle(page)) << each.caption;
        closeChild(page);
    }
    for (const Import& each : imports)
        PageFactories::remove(each.target);
    file::Path::installDialogs(previous);
}

// Every live link opens its target as a new child process of the management page.
// An entry whose list finds no rows links to the management page's row of their table, written by
// that row's rule (greyed as the row is, and refused when followed); a table without a row there
// has none.
TEST_F(ManagementPages, AnEmptyListLinksToTheRowThatKeepsItsTable)
{
    using RowsKeptAt = fabrication::FabricationApplication::RowsKeptAt;
    fabrication::FabricationApplication* app = fabrication::FabricationApplication::instance();
    ASSERT_TRUE(app);
    policy("{}");
    deny({});
    RowsKeptAt at;
    ASSERT_TRUE(app->rowsKeptAt(schema::table::PaymentMethod, at));
    EXPECT_EQ("Manage Payment Methods", std::string(at.caption.text()));
    EXPECT_FALSE(at.rule.greys()) << at.rule.whyGreyed().text();
    ASSERT_TRUE(at.open);
    EXPECT_TRUE(at.open());
    EXPECT_FALSE(app->rowsKeptAt(schema::table::Enrolment, at));

    deny({{"EventType", "invoice", "v"}});
    RowsKeptAt denied;
    ASSERT_TRUE(app->rowsKeptAt(schema::table::PaymentMethod, denied));
    EXPECT_TRUE(denied.rule.greys());
    EXPECT_THROW(denied.rule.refuse(denied.caption), e::AccessDenied);
    deny({});
}

TEST_F(ManagementPages, EveryLiveLinkOpensItsTargetAsAChildProcess)
{
    AnsweringDialogs dialogs;
    dialogs.answer = home.folder + "/chosen.csv";
    file::Path::Dialogs* previous = file::Path::installDialogs(&dialogs);
    std::string all = "{" + everySwitch();
    policy(all + "}");
    ManagementPage* page = show(ManagementPage::create());
    const std::size_t count = linksOf(page->findWindow()->document()).size();
    EXPECT_GT(count, 55u);
    for (std::size_t index = 0; index < count; ++index) {
        std::vector<qv::Link*> links = linksOf(page->findWindow()->document());
        auto* target = dynamic_cast<links::LinkTarget*>(links[index]->parameterObject());
        ASSERT_NE(nullptr, target) << index;
        // A page not built yet is titled with the link's caption.
        const std::string expected = target->caption.text();
        links[index]->click();
        pump();
        EXPECT_EQ(expected, childTitle(page)) << index;
        closeChild(page);
    }
    file::Path::installDialogs(previous);
}

}  // namespace

namespace {

// How the two pages look, headless: the management page whole, the home page's top (the month
// links at its foot follow today's date).
TEST_F(ManagementPages, BothPagesLookAsTheirPictures)
{
    ManagementPage* management = show(ManagementPage::create());
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(management->findWindow(), win::Rect(), "management.png",
                                                   "source/Home/tests/data"));
    HomePage* homePage = show(HomePage::create());
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(homePage->findWindow(), win::Rect(0, 0, 600, 360), "home-top.png",
                                                   "source/Home/tests/data"));
}

}  // namespace
