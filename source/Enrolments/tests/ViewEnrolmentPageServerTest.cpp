// The enrolment view headless over MariaDB and PostgreSQL: its tabs by policy and the "More"
// list, the two options read from and stored in the page's settings (the stored row read by
// Python's json.tool), the links of a browsing page and of denied rights, the summary's items,
// rows and fundings in its three layouts (against their reference images; VANTO_UPDATE_GOLDEN=1
// makes them anew), the lists of recommencing and superseding enrolments, the change of course,
// the course template's event sequence, the enrolment select as SQL Server and Firebird read
// it, the events tab (its order, template list, menus and image), the enrol-modules thread, the
// modules tab (its recent events, pick list, adding through the enrol-modules page, menus and
// image), the course folders tab (its two statements checked by SQL, its list and rights) and the
// module attribute tabs (their lists, applies, rights and an image) and the detail tab (its form
// by state, archive boxes and the identifier changes, read back by Python's uuid).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "Courses/CourseFolderPages.h"
#include "Courses/CourseTemplateState.h"
#include "Courses/ListCoursesPage.h"
#include "DialectText.h"
#include "EnrolmentServerSupport.h"
#include "Enrolments/EditEnrolmentPage.h"
#include "Enrolments/EnrolModulePage.h"
#include "Enrolments/EnrolmentsPages.h"
#include "Enrolments/SelectFundingPage.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "Events/EditEventDelegate.h"
#include "Events/EditEventPage.h"
#include "Events/EventPrinting.h"
#include "Events/EventTemplateCache.h"
#include "Events/EventsPages.h"
#include "Fees/FeesPages.h"
#include "ToolkitTestSupport.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcTransaction.h"
#include "platform/ProcessStart.h"
#include "records/Record.h"
#include "records/SqlSelect.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvElectWindow.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "values/comMoney.h"

namespace viewenrolmenttest {

using Lines = std::vector<std::string>;

// The page with the pop-up lists and attention texts it showed.
class Viewer : public ViewEnrolmentPage {
public:
    Viewer(int enrolment, bool onInvoices, com::Object* context)
    {
        prepare(var::Identity::create(enrolment), onInvoices, context);
    }
    void showElect(qv::Elect* elect, qv::Link*) override { shown = elect; }
    bool showAttention(const com::String& text) override
    {
        attention.push_back(framework::localize(text).cString());
        return ViewEnrolmentPage::showAttention(text);
    }
    // The tab of that title template.
    ViewPageTab* tab(const char* title)
    {
        for (Tabs::Iterate walk(this); ViewPageTab* each = walk.next();)
            if (std::string(each->caption) == title)
                return each;
        return nullptr;
    }
    int tabCount()
    {
        int count = 0;
        for (Tabs::Iterate walk(this); walk.next();)
            ++count;
        return count;
    }

    com::Retained<qv::Elect> shown;
    std::vector<std::string> attention;
};

// A page context that asks nothing.
class Browsing : public fabrication::PageContext {};

class ViewEnrolmentPageServer : public enrolmenttest::EnrolmentServerTest {
protected:
    void SetUp() override
    {
        EnrolmentServerTest::SetUp();
        if (HasFatalFailure())
            return;
        std::string sql =
            insertSql(schema::table::ReportTo, {{"_identity", "4"}, {"state", "4"}, {"identifier", "'RT4'"}}) +
            insertSql(schema::table::Person,
                      {{"_identity", "1"}, {"surname", "'Citizen'"}, {"givenName", "'Jane'"}, {"middleNames", "''"}}) +
            insertSql(schema::table::Student, {{"_identity", "1"}, {"person", "1"}, {"identifier", "'S0001'"}}) +
            insertSql(schema::table::Course,
                      {{"_identity", "1"},
                       {"identifier", "'BSB30120'"},
                       {"name", "'Certificate III in Business'"},
                       {"vetFeeHelp", "0"},
                       {"basedOn", "null"}}) +
            insertSql(schema::table::Course,
                      {{"_identity", "2"},
                       {"identifier", "'BSB50120'"},
                       {"name", "'Diploma of Business'"},
                       {"vetFeeHelp", "1"},
                       {"basedOn", "null"}}) +
            insertSql(
                schema::table::FundingType,
                {{"_identity", "1"}, {"name", "'Fee for service'"}, {"isApprenticeship", "0"}, {"reportTo", "4"}}) +
            insertSql(
                schema::table::FundingType,
                {{"_identity", "2"}, {"name", "'Apprenticeship'"}, {"isApprenticeship", "1"}, {"reportTo", "4"}}) +
            insertSql(schema::table::ApprenticeshipCentre, {{"_identity", "1"}, {"name", "'North Centre'"}}) +
            insertSql(schema::table::Person,
                      {{"_identity", "50"}, {"surname", "'Clerk'"}, {"givenName", "'Carol'"}, {"middleNames", "''"}}) +
            insertSql(schema::table::User, {{"_identity", "1"}, {"login", "'clerk'"}, {"person", "50"}}) +
            insertSql(schema::table::DeliveryLocation,
                      {{"_identity", "1"}, {"identifier", "'CAMPUS'"}, {"name", "'Campus'"}}) +
            insertSql(schema::table::DeliveryMethod, {{"_identity", "1"}, {"name", "'Classroom'"}});
        other(sql);
        application->setLoginIdentity(1);
        application->loadPreferences(application->queryCommand());
    }
    void TearDown() override
    {
        page.clear();
        EnrolmentServerTest::TearDown();
    }

    // An enrolment of student 1 reporting to state 4; its identity.
    int enrolment(std::vector<std::pair<std::string, std::string>> values = {}, int course = 1)
    {
        auto given = [&values](const char* column) {
            return std::any_of(values.begin(), values.end(),
                               [column](const auto& value) { return value.first == column; });
        };
        values.emplace_back("student", "1");
        values.emplace_back("course", std::to_string(course));
        values.emplace_back("reportTo", "4");
        values.emplace_back("uuid", "''");
        // Distinct dates: the student's enrolments in a course are unique by date.
        if (!given("enrolmentDate"))
            values.emplace_back("enrolmentDate", "'2025-02-" + std::to_string(3 + _rows++ % 25) + "'");
        if (!given("status"))
            values.emplace_back("status", std::to_string(schema::item::EnrolmentStatus_enrolled->identity()));
        for (const char* column : {"recommence", "supersede", "defaultFunding", "archiveBox", "employer", "school",
                                   "intake", "trainer", "program", "cancellationReason", "studyMode"})
            if (!given(column))
                values.emplace_back(column, "null");
        return insert(schema::table::Enrolment, std::move(values));
    }
    int funding(int enrolmentRow, int type, std::vector<std::pair<std::string, std::string>> values = {})
    {
        values.emplace_back("enrolment", std::to_string(enrolmentRow));
        values.emplace_back("type", std::to_string(type));
        return insert(schema::table::Funding, std::move(values));
    }
    Viewer& open(int row, bool onInvoices = false, com::Object* context = nullptr)
    {
        page.adopt(new Viewer(row, onInvoices, context));
        show(page);
        return *page;
    }
    // The labels of the summary in the order written ("Report To", "Student", ...).
    std::string labels() const
    {
        std::string all = document().size() > 1 ? document()[1] : "";
        std::string out;
        size_t from = 0;
        while (from < all.size()) {
            size_t to = all.find('|', from);
            if (to == std::string::npos)
                to = all.size();
            const std::string cell = all.substr(from, to - from);
            if (cell.size() > 1 && cell.back() == ':')
                out += (out.empty() ? "" : ",") + cell.substr(0, cell.size() - 1);
            from = to + 1;
        }
        return out;
    }
    // The document line of the tabs: the one that ends with the tab titles.
    // What the "More" link of the tab line offers, in its order (none without the link).
    std::vector<std::string> moreListed(Viewer& shown)
    {
        std::vector<std::string> listed;
        qv::Link* more = findLink("More");
        if (more == nullptr)
            return listed;
        more->action().call(more);
        pump();
        for (const auto& [text, number] : viewtest::electItems(shown.shown.get()))
            listed.push_back(text);
        return listed;
    }
    std::string tabLine() const
    {
        const std::string all = document().size() > 1 ? document()[1] : "";
        size_t at = all.rfind("[Detail] | ");
        if (at == std::string::npos)
            at = all.rfind("Detail | ");
        if (at == std::string::npos)
            return "(no tab line)\n" + joinedDocument();
        return all.substr(at);
    }

    // Two folders of course 1 with three modules, and a template of two of them (the second with
    // hours of its own).
    void courseRows()
    {
        core = insert(schema::table::CourseFolder, {{"course", "1"}, {"name", "'Core'"}, {"sequence", "1"}});
        elective = insert(schema::table::CourseFolder, {{"course", "1"}, {"name", "'Elective'"}, {"sequence", "2"}});
        for (int i = 0; i < 3; ++i)
            modules.push_back(insert(schema::table::Module,
                                     {{"identifier", "'M" + std::to_string(i) + "'"},
                                      {"name", "'Module " + std::to_string(i) + "'"},
                                      {"nominalHours", "40"}}));
        courseTemplate = insert(schema::table::CourseTemplate,
                                {{"course", "1"},
                                 {"name", "'Full'"},
                                 {"behaviour", std::to_string(CHOICE(CourseTemplateBehaviour, noDates)->identity())}});
        insert(schema::table::CourseTemplateHasModule,
               {{"courseTemplate", std::to_string(courseTemplate)},
                {"module", std::to_string(modules[0])},
                {"courseFolder", std::to_string(core)}});
        insert(schema::table::CourseTemplateHasModule,
               {{"courseTemplate", std::to_string(courseTemplate)},
                {"module", std::to_string(modules[1])},
                {"courseFolder", std::to_string(elective)},
                {"scheduledHours", "12"}});
    }

    // An enrolment with a default delivery location, delivery method and funding; its identity.
    int enrolmentWithDefaults()
    {
        const int made = enrolment({{"defaultDeliveryLocation", "1"}, {"defaultDeliveryMethod", "1"}});
        other("update [Enrolment] set [defaultFunding] = " + std::to_string(funding(made, 1)) +
              " where [_identity] = " + std::to_string(made));
        return made;
    }

    com::Retained<Viewer> page;
    int core = 0, elective = 0, courseTemplate = 0;
    std::vector<int> modules;

private:
    int _rows = 0;
};

// ---- Tabs -----------------------------------------------------------------------------------------

// The policies decide three tabs, the course and the policy the VET FEE-HELP tab's place in the
// line; the line holds the primary tabs, the current one as plain text, and "More".
TEST_P(ViewEnrolmentPageServer, TheTabsByPolicyAndTheTabLine)
{
    const int plain = enrolment();
    const int loan = enrolment({}, 2);
    const std::string line = "[Detail] | Module Enrolments | [Events] | [Invoices] | [More]";
    struct Case {
        const char* name;
        const char* policies;
        int row;
        int tabs;
        std::string line;
    } const cases[] = {
        {"policies off", "{}", plain, 11, line},
        {"all on", R"({"placement":true,"subcontractor":true,"task":true})", plain, 14,
         "[Detail] | Module Enrolments | [Events] | [Invoices] | [Tasks] | [More]"},
        {"a loan course without the policy", "{}", loan, 11, line},
        {"a loan course with the policy", R"({"vetFeeHelp":true})", loan, 11,
         "[Detail] | Module Enrolments | [Events] | [VET Student Loan] | [Invoices] | [More]"},
        {"the policy without a loan course", R"({"vetFeeHelp":true})", plain, 11, line},
    };
    for (const Case& each : cases) {
        policy(each.policies);
        Viewer& shown = open(each.row);
        EXPECT_EQ(each.tabs, shown.tabCount()) << each.name;
        EXPECT_EQ(each.line, tabLine()) << each.name;
        fore()->previousStep();
        pump();
    }
}

// The tab line keeps to one line of the page as it is drawn, every tab and policy on: at the
// window's first size every primary tab in it (in a smaller size than the line of fewer tabs);
// with a secondary tab current, or in a narrow window, the tabs it has no room for under "More",
// the current one still in the line.
TEST_P(ViewEnrolmentPageServer, TheTabLineKeepsToOneLine)
{
    const int loan = enrolment({}, 2);
    policy(R"({"placement":true,"subcontractor":true,"task":true,"vetFeeHelp":true})");
    const std::vector<std::string> tabs = {
        "Detail", "Module Enrolments", "Events", "VET Student Loan", "Invoices", "Tasks", "More"};
    struct Case {
        int width;
        const char* current;
        bool whole;
    } const cases[] = {{1000, nullptr, true}, {1000, "{DeliveryMethod|s}", false}, {760, nullptr, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.width) + " " + (each.current != nullptr ? each.current : ""));
        Viewer& shown = open(loan);
        window()->resize(each.width, 704);
        pump();
        // Drawn again at the window's size.
        if (each.current != nullptr)
            shown.tabChosen(0, shown.tab(each.current));
        else
            shown.refresh();
        pump();
        std::set<int> tops;
        std::vector<std::string> missing;
        for (const std::string& tab : tabs) {
            if (qv::Link* link = findLink(tab); link != nullptr && link->rects() != nullptr)
                tops.insert(link->rects()->rect.top);
            else if (tab != "Module Enrolments" || each.current != nullptr)
                missing.push_back(tab);
        }
        EXPECT_EQ(1u, tops.size()) << tabLine();
        if (each.current != nullptr) {
            EXPECT_NE(std::string::npos, tabLine().find(" Delivery Methods ")) << tabLine();
        }
        EXPECT_EQ(each.whole, missing.empty()) << tabLine();
        const std::vector<std::string> listed = moreListed(shown);
        // What the line has no room for, "More" offers.
        for (const std::string& tab : missing)
            EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), tab))
                << tab << " " << ::testing::PrintToString(listed);
        window()->pageManager()->cancelMode();
        shown.previousStep();
        pump();
    }
}

// "More" lists the secondary tabs in the words of the tab line (the list drawn as its reference
// image shows it; VANTO_UPDATE_GOLDEN=1 makes it anew); the one chosen joins the line in its place
// as the current tab. A page asked for the invoices, by its opener or by name, starts on that tab.
TEST_P(ViewEnrolmentPageServer, AChosenSecondaryTabJoinsTheLineAndInvoicesCanOpenFirst)
{
    const int row = enrolment();
    Viewer& shown = open(row);
    const std::vector<std::string> listed = moreListed(shown);
    qv::Link* more = findLink("More");
    ASSERT_NE(nullptr, more);
    EXPECT_EQ((std::vector<std::string>{"Concession Types", "Folders", "Fundings", "Delivery Locations",
                                        "Delivery Methods", "Trainers"}),
              listed);
    qv::PageManager* manager = window()->pageManager();
    manager->showElect(more, shown.shown.get());
    pump();
    ASSERT_NE(nullptr, manager->electWindow());
    EXPECT_EQ(testing_support::clientMatchesGolden(manager->electWindow(), win::Rect(), "enrolment-view-more.png",
                                                   "source/Enrolments/tests/data"),
              "ok\n");
    manager->cancelMode();
    pump();
    shown.tabChosen(0, shown.tab("{Trainer|s}"));
    pump();
    EXPECT_EQ("[Detail] | [Module Enrolments] | [Events] | [Invoices] | Trainers | [More]", tabLine());

    shown.previousStep();
    pump();
    open(row, true);
    EXPECT_EQ("[Detail] | [Module Enrolments] | [Events] | Invoices | [More]", tabLine());
    for (const auto& [name, title] : {std::pair{"ViewEnrolmentPage", "{ModuleEnrolment|s}"},
                                      std::pair{"ViewEnrolmentPage.invoices", "{Invoice|s}"}}) {
        PageArguments arguments;
        arguments.number = row;
        com::Retained<qv::Page> made = PageFactories::makePage(name, arguments);
        auto* view = dynamic_cast<ViewEnrolmentPage*>(made.get());
        ASSERT_NE(nullptr, view) << name;
        ASSERT_NE(nullptr, view->currentTab()) << name;
        EXPECT_EQ(std::string(title), view->currentTab()->caption) << name;
        EXPECT_EQ(row, view->common.enrolment->identity()) << name;
    }
}

// Every tab's content comes with its own pages: until then these write nothing after the line.
TEST_P(ViewEnrolmentPageServer, TheTabsThatStillWriteNothing)
{
    policy(R"({"placement":true,"subcontractor":true,"task":true,"vetFeeHelp":true})");
    Viewer& shown = open(enrolment({}, 2));
    std::vector<std::string> empty;
    for (ViewPage::Tabs::Iterate walk(&shown); ViewPageTab* tab = walk.next();) {
        shown.selectTab(tab);
        pump();
        const std::string all = document().size() > 1 ? document()[1] : "";
        if (all.size() >= 6 && all.compare(all.size() - 6, 6, "[More]") == 0 && document().size() == 2)
            empty.push_back(tab->caption);
    }
    EXPECT_EQ(std::vector<std::string>{}, empty);
}

// ---- Options and links --------------------------------------------------------------------------------

// The stored settings as the page reads them: a number of recent events, "none", a text that is
// no number; a known layout, an unknown one, none stored.
TEST_P(ViewEnrolmentPageServer, TheOptionsAsTheSettingsGiveThem)
{
    const int row = enrolment();
    com::String key;
    fabrication::FabricationApplication::pageKey(key, typeid(Viewer).name());
    struct Case {
        const char* stored;
        const char* recent;
        const char* summary;
    } const cases[] = {
        {nullptr, "None", "Dates to the left"},
        {R"({"recent-events":"4"})", "Four", "Dates to the left"},
        {R"({"recent-events":"none","summary":"single-column"})", "None", "Single column"},
        {R"({"recent-events":"three","summary":"dates-to-the-right"})", "None", "Dates to the right"},
        {R"({"recent-events":"3","summary":"sideways"})", "Three", "Dates to the left"},
    };
    for (const Case& each : cases) {
        if (each.stored != nullptr) {
            json::JsonObject* object = nullptr;
            ASSERT_TRUE(json::Json::parse(com::String(each.stored))->isObject(object));
            application->storePageSettings(key, object);
        }
        Viewer& shown = open(row);
        EXPECT_EQ(each.recent, std::string(shown.common.recentEventsOption.selectedText().text()))
            << (each.stored ? each.stored : "none");
        EXPECT_EQ(each.summary, std::string(shown.common.summaryLayoutOption.selectedText().text()))
            << (each.stored ? each.stored : "none");
        shown.previousStep();
        pump();
    }
}

// Picking the item in force changes nothing; another is stored when the page stops being fore,
// as JSON that Python reads back, and the next page opens with it.
TEST_P(ViewEnrolmentPageServer, AChosenOptionHoldsForTheNextPage)
{
    const int row = enrolment();
    Viewer& first = open(row);
    first.common.summaryLayoutOption.selectByValue(ViewEnrolmentCommon::DatesLeft);
    first.common.summaryLayoutChanged(nullptr);
    first.common.recentEventsOption.selectByValue(0);
    first.common.recentEventsChanged(nullptr);
    EXPECT_FALSE(first.settingsChanged());
    first.common.summaryLayoutOption.selectByValue(ViewEnrolmentCommon::DatesRight);
    first.common.summaryLayoutChanged(nullptr);
    first.common.recentEventsOption.selectByValue(4);
    first.common.recentEventsChanged(nullptr);
    pump();
    EXPECT_TRUE(first.settingsChanged());
    EXPECT_EQ("Student,Report To,Course,Status,Enrolment Date,Funding,Recent", labels());
    first.previousStep();
    pump();

    com::String key;
    fabrication::FabricationApplication::pageKey(key, typeid(Viewer).name());
    const std::string stored =
        single("select [json] from [Preference] where [name] = '" + std::string(key.text()) + "'");
    platform::CaptureOptions input;
    input.input = stored;
    const platform::CapturedRun checked =
        platform::runAndCapture({"/usr/bin/python3", "-m", "json.tool", "--sort-keys"}, input);
    EXPECT_EQ(0, checked.exitCode) << stored << checked.output;
    EXPECT_EQ("{\n    \"recent-events\": \"4\",\n    \"summary\": \"dates-to-the-right\"\n}\n", checked.output);

    Viewer& second = open(row);
    EXPECT_EQ(4, second.common.recentEvents);
    EXPECT_EQ(ViewEnrolmentCommon::DatesRight, second.common.summaryLayout);
}

// Inside a page context the page writes none of its links, only the two options; denied rights
// grey "Edit {Enrolment}" and "Delete {Enrolment}".
TEST_P(ViewEnrolmentPageServer, ABrowsingPageAndDeniedRights)
{
    const int row = enrolment();
    com::Retained<Browsing> context;
    context.adopt(new Browsing());
    open(row, false, context);
    std::string menus = joinedMenus();
    for (const char* absent : {"Edit Enrolment", "Delete Enrolment", "Print"})
        EXPECT_EQ(std::string::npos, menus.find(absent)) << absent << "\n" << menus;
    for (const char* present : {"Summary:", "Recent Events:"})
        EXPECT_NE(std::string::npos, menus.find(present)) << present << "\n" << menus;
    fore()->previousStep();
    pump();

    PermissionTables::Rows rows;
    rows.entry.push_back(
        {schema::item::Entry_enrolment, 1, Permission::Skip, Permission::Deny, Permission::Deny, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    open(row);
    menus = joinedMenus();
    for (const char* greyed : {"Edit Enrolment", "Delete Enrolment"}) {
        EXPECT_NE(std::string::npos, menus.find(greyed)) << greyed << "\n" << menus;
        EXPECT_EQ(std::string::npos, menus.find(std::string("[") + greyed + "]")) << greyed << "\n" << menus;
    }
    EXPECT_NE(std::string::npos, menus.find("[Print Enrolment]")) << menus;
}

// The summary's links to related enrolments, to the lists of those that recommence it and to the
// archive box's history are drawn with the view right on enrolments; without it the view refuses
// its own build, saying why, and draws none of them.
TEST_P(ViewEnrolmentPageServer, TheSummaryLinksFollowTheViewRight)
{
    other(insertSql(schema::table::ArchiveBox, {{"_identity", "1"}, {"number", "'B-7'"}, {"name", "'Shelf 7'"}}));
    const int earlier = enrolment();
    const int row = enrolment({{"recommence", std::to_string(earlier)}, {"archiveBox", "1"}});
    enrolment({{"recommence", std::to_string(row)}});
    const char* const links[] = {"Yes", "History", "Certificate III in Business"};
    open(row);
    for (const char* text : links)
        EXPECT_NE(nullptr, findLink(text)) << text << "\n" << joinedDocument();
    fore()->previousStep();
    pump();

    PermissionTables::Rows rows;
    rows.entry.push_back(
        {schema::item::Entry_enrolment, 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    open(row);
    for (const char* text : links)
        EXPECT_EQ(nullptr, findLink(text)) << text << "\n" << joinedDocument();
    EXPECT_NE(
        std::string::npos,
        joinedDocument().find("Access denied to: Enrolment\nYour Roles do not give the right to view Enrolments."))
        << joinedDocument();
}

// Each link of the summary and the action menu opens its page: by name for the other modules'
// pages, the editor, the course picker of "Change", the view of the recommenced enrolment, and the
// detail tab for "History"; each link to a row asks the right to view it again at its click.
TEST_P(ViewEnrolmentPageServer, TheLinksOpenTheirPages)
{
    policy(R"({"enrolmentBasedOn":true})");
    application->setChangeCourseModuleEnabled(true);
    other(insertSql(schema::table::Course,
                    {{"_identity", "3"},
                     {"identifier", "'BSB50120A'"},
                     {"name", "'Diploma part'"},
                     {"vetFeeHelp", "0"},
                     {"basedOn", "2"}}) +
          insertSql(schema::table::ArchiveBox, {{"_identity", "1"}, {"number", "'B-7'"}, {"name", "'Shelf 7'"}}) +
          insertSql(schema::table::EmployerGroup, {{"_identity", "1"}, {"name", "'Acme Group'"}}) +
          insertSql(schema::table::Employer, {{"_identity", "1"}, {"name", "'Acme Pty Ltd'"}, {"group", "1"}}) +
          insertSql(schema::table::School, {{"_identity", "1"}, {"name", "'High School'"}}) +
          insertSql(schema::table::Brand, {{"_identity", "1"}, {"name", "'Main'"}}));
    const int earlier = enrolment();
    const int row = enrolment(
        {{"recommence", std::to_string(earlier)}, {"archiveBox", "1"}, {"employer", "1"}, {"school", "1"}}, 3);
    std::vector<std::string> asked;
    const char* const names[] = {"ViewStudentPage",       "ViewCoursePage", "ViewArchiveBoxPage", "ViewEmployerPage",
                                 "ViewEmployerGroupPage", "ViewSchoolPage", "DeleteEnrolmentPage"};
    for (const char* name : names)
        PageFactories::addPage(name, [&asked, name](const PageArguments& given) {
            asked.push_back(std::string(name) + " " + std::to_string(given.number));
            return PageFactories::placeholder(name);
        });
    struct Case {
        const char* link;
        std::string opened;
    } const cases[] = {
        {"Citizen, Jane", "ViewStudentPage 1"},
        {"Diploma part", "ViewCoursePage 3"},
        {"Diploma of Business", "ViewCoursePage 2"},
        {"Shelf 7", "ViewArchiveBoxPage 1"},
        {"Acme Pty Ltd", "ViewEmployerPage 1"},
        {"Acme Group", "ViewEmployerGroupPage 1"},
        {"High School", "ViewSchoolPage 1"},
        {"Delete Enrolment", "DeleteEnrolmentPage " + std::to_string(row)},
        {"Certificate III in Business", "the recommenced enrolment"},
        {"Edit Enrolment", "the editor"},
        {"Change", "the course picker"},
    };
    Viewer& shown = open(row);
    for (const Case& each : cases) {
        asked.clear();
        qv::Link* link = findLink(each.link);
        ASSERT_NE(nullptr, link) << each.link << "\n" << joinedDocument();
        link->action().call(link);
        pump();
        ASSERT_NE(&shown, fore()) << each.link;
        std::string opened = asked.empty() ? "" : asked.front();
        if (auto* view = dynamic_cast<ViewEnrolmentPage*>(fore()))
            opened = view->common.enrolment->identity() == earlier ? "the recommenced enrolment" : "another enrolment";
        else if (dynamic_cast<EditEnrolmentPage*>(fore()) != nullptr)
            opened = "the editor";
        else if (dynamic_cast<SelectCoursePage*>(fore()) != nullptr)
            opened = "the course picker";
        EXPECT_EQ(each.opened, opened) << each.link << "\n" << joinedDocument();
        for (int back = 0; back < 4 && fore() != &shown; ++back) {
            if (!fore()->previousStep())
                fore()->cancelProcess();
            pump();
        }
        ASSERT_EQ(&shown, fore()) << each.link;
    }
    qv::Link* history = findLink("History");
    ASSERT_NE(nullptr, history);
    history->action().call(history);
    pump();
    EXPECT_EQ(shown.detailTab, shown.currentTab());
    // A row's right to view withdrawn with its link drawn live: the click asks it again and opens
    // nothing.
    struct Withdrawn {
        const char* link;
        framework::ModelOfChoiceItem* entry;
    } const withdrawn[] = {
        {"Citizen, Jane", schema::item::Entry_student},
        {"Diploma part", schema::item::Entry_course},
        {"Diploma of Business", schema::item::Entry_course},
        {"Shelf 7", schema::item::Entry_archiveBox},
        {"Acme Pty Ltd", schema::item::Entry_employer},
        {"Acme Group", schema::item::Entry_employer},
        {"High School", schema::item::Entry_school},
        {"Certificate III in Business", schema::item::Entry_enrolment},
    };
    for (const Withdrawn& each : withdrawn) {
        com::Retained<qv::Link> link = findLink(each.link);
        ASSERT_NE(nullptr, link.get()) << each.link;
        PermissionTables::Rows rows;
        rows.entry.push_back({each.entry, 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
        asked.clear();
        EXPECT_THROW(link->click(), e::AccessDenied) << each.link;
        EXPECT_EQ(std::vector<std::string>(), asked) << each.link;
        application->permissions().resolve({1}, PermissionTables::schemaItems(), {});
    }
    for (const char* name : names)
        PageFactories::remove(name);
}

// ---- The summary ------------------------------------------------------------------------------------

// The items on fixtures, in the single column: proposed dates under their own short captions,
// "Recent" only without a completion date, the counts of enrolments that recommence and supersede.
TEST_P(ViewEnrolmentPageServer, TheSummaryItems)
{
    const std::string head = "Report To,Student,Course";
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> values;
        int recommencing;
        int superseding;
        std::string labels;
        const char* shown;
    } const cases[] = {
        {"nothing but the enrolment", {}, 0, 0, head + ",Status,Enrolment Date,Recent,Funding", ""},
        {"a proposed commencement",
         {{"proposedCommencementDate", "'2025-03-03'"}},
         0,
         0,
         head + ",Status,Enrolment Date,Commence?,Recent,Funding",
         "03/03/2025"},
        {"commenced, proposed completion",
         {{"commencementDate", "'2025-03-04'"},
          {"proposedCompletionDate", "'2025-12-05'"},
          {"recentDate", "'2025-05-06'"}},
         0,
         0,
         head + ",Status,Enrolment Date,Commence,Complete?,Recent,Funding",
         "06/05/2025"},
        {"completed",
         {{"commencementDate", "'2025-03-04'"},
          {"completionDate", "'2025-11-07'"},
          {"proposedCompletionDate", "'2025-12-05'"},
          {"recentDate", "'2025-05-06'"}},
         0,
         0,
         head + ",Status,Enrolment Date,Commence,Complete,Funding",
         "07/11/2025"},
        {"suspended",
         {{"suspendedDate", "'2025-04-01'"}, {"proposedResumeDate", "'2025-05-01'"}},
         0,
         0,
         head + ",Status,Enrolment Date,Suspended,Resume?,Recent,Funding",
         "01/05/2025"},
        {"recommenced once", {}, 1, 0, head + ",Recommenced,Status,Enrolment Date,Recent,Funding", "[Yes]"},
        {"superseded three times", {}, 0, 3, head + ",Superseded,Status,Enrolment Date,Recent,Funding", "[3 times]"},
    };
    for (const Case& each : cases) {
        const int row = enrolment(each.values);
        for (int made = 0; made < each.recommencing; ++made)
            enrolment({{"recommence", std::to_string(row)}});
        for (int made = 0; made < each.superseding; ++made)
            enrolment({{"supersede", std::to_string(row)}});
        page.adopt(new Viewer(row, false, nullptr));
        page->common.optionsLoaded = true;
        page->common.summaryLayout = ViewEnrolmentCommon::SingleColumn;
        show(page);
        EXPECT_EQ(each.labels, labels()) << each.name;
        EXPECT_NE(std::string::npos, joinedDocument().find(each.shown)) << each.name << "\n" << joinedDocument();
        fore()->previousStep();
        pump();
    }
}

// The two-column rows: under the VET FEE-HELP policy with a completion date the loan line waits
// for date item 3 and the fundings for item 6, whichever side the dates are on; without the policy
// only the fundings wait.
TEST_P(ViewEnrolmentPageServer, TheRowsOfTheTwoColumnLayouts)
{
    const int row = enrolment({{"commencementDate", "'2025-03-04'"}, {"completionDate", "'2025-11-07'"}});
    struct Case {
        const char* policies;
        int layout;
        const char* labels;
    } const cases[] = {
        {R"({"vetFeeHelp":true})", ViewEnrolmentCommon::DatesLeft,
         "Report To,Student,Status,Course,Enrolment Date,Commence,VET Student Loan,Complete,Funding"},
        {R"({"vetFeeHelp":true})", ViewEnrolmentCommon::DatesRight,
         "Student,Report To,Course,Status,Enrolment Date,VET Student Loan,Commence,Funding,Complete"},
        {"{}", ViewEnrolmentCommon::DatesLeft,
         "Report To,Student,Status,Course,Enrolment Date,Commence,Complete,Funding"},
    };
    for (const Case& each : cases) {
        policy(each.policies);
        page.adopt(new Viewer(row, false, nullptr));
        page->common.optionsLoaded = true;
        page->common.summaryLayout = each.layout;
        show(page);
        EXPECT_EQ(each.labels, labels()) << each.policies << " " << each.layout;
        fore()->previousStep();
        pump();
    }
}

// The fundings by type name, an apprenticeship with its contract and centre, the marker before the
// default funding alone; the centre opens its view by name.
TEST_P(ViewEnrolmentPageServer, TheFundingsAndTheDefaultMarker)
{
    const int row = enrolment();
    const int fee = funding(row, 1);
    funding(row, 2, {{"apprenticeshipContract", "'C-123'"}, {"apprenticeshipCentre", "1"}});
    other("update [Enrolment] set [defaultFunding] = " + std::to_string(fee) +
          " where [_identity] = " + std::to_string(row));
    open(row);
    const std::string all = joinedDocument();
    EXPECT_NE(std::string::npos, all.find("Funding:|Apprenticeship # C-123 [North Centre]<AB>Fee for service|")) << all;
    std::vector<int> asked;
    PageFactories::addPage("ViewApprenticeshipCentrePage", [&asked](const PageArguments& given) -> qv::Page* {
        asked.push_back(given.number);
        return nullptr;
    });
    qv::Link* centre = findLink("North Centre");
    ASSERT_NE(nullptr, centre);
    centre->action().call(centre);
    PageFactories::remove("ViewApprenticeshipCentrePage");
    EXPECT_EQ(std::vector<int>{1}, asked);
}

// The three layouts of one enrolment with most items set.
TEST_P(ViewEnrolmentPageServer, TheThreeLayoutsMatchTheirImages)
{
    policy(R"({"vetFeeHelp":true,"enrolmentBasedOn":true})");
    other(insertSql(schema::table::Course,
                    {{"_identity", "3"},
                     {"identifier", "'BSB50120A'"},
                     {"name", "'Diploma part'"},
                     {"vetFeeHelp", "1"},
                     {"basedOn", "2"}}) +
          insertSql(schema::table::Employer, {{"_identity", "1"}, {"name", "'Acme Pty Ltd'"}, {"group", "null"}}));
    const int earlier = enrolment({{"enrolmentDate", "'2024-02-05'"}}, 2);
    // Fixed stamps: the Details menu shows them.
    const int row = enrolment({{"_created", "'2025-02-03 09:10:00'"},
                               {"_modified", "'2025-02-04 11:12:00'"},
                               {"recommence", std::to_string(earlier)},
                               {"employer", "1"},
                               {"employerIsPlacement", "1"},
                               {"commencementDate", "'2025-03-04'"},
                               {"proposedCompletionDate", "'2025-12-05'"},
                               {"recentDate", "'2025-05-06'"}},
                              3);
    const int fee = funding(row, 1);
    funding(row, 2, {{"apprenticeshipContract", "'C-123'"}, {"apprenticeshipCentre", "1"}});
    other("update [Enrolment] set [defaultFunding] = " + std::to_string(fee) +
          " where [_identity] = " + std::to_string(row));
    for (const auto& [layout, name] : {std::pair{ViewEnrolmentCommon::SingleColumn, "single-column"},
                                       std::pair{ViewEnrolmentCommon::DatesLeft, "dates-to-the-left"},
                                       std::pair{ViewEnrolmentCommon::DatesRight, "dates-to-the-right"}}) {
        page.adopt(new Viewer(row, false, nullptr));
        page->common.optionsLoaded = true;
        page->common.summaryLayout = layout;
        show(page);
        const std::string image = std::string("enrolment-view-") + name + ".png";
        EXPECT_EQ(
            testing_support::clientMatchesGolden(window(), win::Rect(), image.c_str(), "source/Enrolments/tests/data"),
            "ok\n")
            << name;
        fore()->previousStep();
        pump();
    }
}

// "Yes" and "%d times" list the enrolments that recommence (or supersede) this one; a row opens
// its own view.
TEST_P(ViewEnrolmentPageServer, TheRecommencingEnrolmentsAreListedAndOpen)
{
    const int row = enrolment();
    const int later = enrolment({{"recommence", std::to_string(row)}, {"enrolmentDate", "'2025-08-01'"}});
    open(row);
    qv::Link* yes = findLink("Yes");
    ASSERT_NE(nullptr, yes) << joinedDocument();
    yes->action().call(yes);
    pump();
    auto* listed = dynamic_cast<ViewEnrolmentPage::LinkedEnrolmentsPage*>(fore());
    ASSERT_NE(nullptr, listed) << joinedDocument();
    EXPECT_NE(std::string::npos, joinedDocument().find("01/08/2025")) << joinedDocument();
    listed->grid.viewRecord(var::Identity::create(later));
    pump();
    auto* opened = dynamic_cast<ViewEnrolmentPage*>(fore());
    ASSERT_NE(nullptr, opened);
    EXPECT_EQ(later, opened->common.enrolment->identity());
}

// ---- Change of course ---------------------------------------------------------------------------------

class ViewEnrolmentCourseChangeServer : public ViewEnrolmentPageServer {
protected:
    // Course 3 has folders 10 (sequence 2) and 11 (sequence 1), module 100 in folder 10; course 4
    // has none. The enrolment's module enrolments: 100 and 101, both in folder 1 of course 1.
    void SetUp() override
    {
        ViewEnrolmentPageServer::SetUp();
        if (HasFatalFailure())
            return;
        std::string sql;
        for (int course : {3, 4})
            sql += insertSql(schema::table::Course,
                             {{"_identity", std::to_string(course)},
                              {"identifier", "'C" + std::to_string(course) + "'"},
                              {"vetFeeHelp", "0"},
                              {"basedOn", "null"}});
        for (const auto& [folder, course, sequence] : {std::tuple{1, 1, 1}, std::tuple{10, 3, 2}, std::tuple{11, 3, 1}})
            sql += insertSql(schema::table::CourseFolder,
                             {{"_identity", std::to_string(folder)},
                              {"course", std::to_string(course)},
                              {"name", "'F" + std::to_string(folder) + "'"},
                              {"sequence", std::to_string(sequence)}});
        sql += insertSql(schema::table::CourseFolderHasModule,
                         {{"course", "3"}, {"module", "100"}, {"courseFolder", "10"}});
        other(sql);
        row = enrolment();
        for (int module : {100, 101})
            insert(schema::table::ModuleEnrolment,
                   {{"enrolment", std::to_string(row)},
                    {"module", std::to_string(module)},
                    {"folder", "1"},
                    {"uuid", "'me-" + std::to_string(module) + "'"}});
    }
    std::string stored()
    {
        std::string out = single("select [course] from [Enrolment] where [_identity] = " + std::to_string(row));
        for (int module : {100, 101})
            out += "|" + single("select [folder] from [ModuleEnrolment] where [module] = " + std::to_string(module));
        return out;
    }
    int row = 0;
};

// A module in a folder of the new course moves there, any other to its first folder by sequence;
// a course without folders changes nothing and says so; a save that fails leaves everything.
TEST_P(ViewEnrolmentCourseChangeServer, TheModulesFollowTheNewCoursesFolders)
{
    Viewer& shown = open(row);
    bool accepted = true;
    shown.courseChosen(nullptr, var::Identity::create(4), accepted);
    EXPECT_EQ("1|1|1", stored());
    EXPECT_EQ(std::vector<std::string>{"The chosen Course has no Folders; nothing was changed."}, shown.attention);

    // The second module's folder names no row: the database refuses it, after the course and the
    // first module were written.
    other(
        insertSql(schema::table::Course, {{"_identity", "5"}, {"identifier", "'C5'"}, {"basedOn", "null"}}) +
        insertSql(schema::table::CourseFolder, {{"_identity", "12"}, {"course", "5"}, {"sequence", "1"}}) +
        insertSql(schema::table::CourseFolderHasModule, {{"course", "5"}, {"module", "101"}, {"courseFolder", "999"}}));
    EXPECT_THROW(shown.courseChosen(nullptr, var::Identity::create(5), accepted), com::Exception);
    EXPECT_EQ("1|1|1", stored());

    shown.courseChosen(nullptr, var::Identity::create(3), accepted);
    pump();
    EXPECT_EQ("3|10|11", stored());
    EXPECT_NE(std::string::npos, joinedDocument().find("C3")) << joinedDocument();
}

// ---- The course template's sequence ---------------------------------------------------------------------

// A page made for a course template pushes the first event page for the template's state, once;
// each page that names a next step gets the next one with the day moved on; template 0 is a
// plain page.
TEST_P(ViewEnrolmentPageServer, TheCourseTemplateSequence)
{
    const int row = enrolment();
    std::vector<com::Retained<CourseTemplateState>> asked;
    PageFactories::addPage("EditEventPage.openForCourseTemplate", [&asked, row](const PageArguments& given) {
        EXPECT_EQ(row, given.number);
        asked.emplace_back(dynamic_cast<CourseTemplateState*>(given.object));
        return PageFactories::placeholder("EditEventPage.openForCourseTemplate");
    });
    page = static_cast<Viewer*>(nullptr);
    com::Retained<ViewEnrolmentPage> made =
        ViewEnrolmentPage::createForCourseTemplate(var::Identity::create(row), var::Identity::create(5));
    show(made);
    ASSERT_EQ(1u, asked.size());
    ASSERT_TRUE(asked[0]);
    EXPECT_EQ(5, asked[0]->identity());
    EXPECT_NE(made.get(), fore());

    asked[0]->setNextStep(2);
    asked[0]->nextDueDay = 4;
    fore()->nextStep();
    pump();
    ASSERT_EQ(2u, asked.size());
    EXPECT_EQ(asked[0].get(), asked[1].get());
    EXPECT_EQ(2, asked[1]->step());
    EXPECT_EQ(0, asked[1]->nextStep);
    EXPECT_EQ(4, asked[1]->day);
    EXPECT_EQ(3, asked[1]->dayStep);

    fore()->nextStep();
    pump();
    EXPECT_EQ(made.get(), fore());
    EXPECT_EQ(2u, asked.size());
    made->refresh();
    pump();
    EXPECT_EQ(2u, asked.size());

    com::Retained<ViewEnrolmentPage> plain =
        ViewEnrolmentPage::createForCourseTemplate(var::Identity::create(row), var::Identity::create(0));
    show(plain);
    EXPECT_EQ(plain.get(), fore());
    EXPECT_EQ(2u, asked.size());
    PageFactories::remove("EditEventPage.openForCourseTemplate");
}

// Cases whose text or drawing is the same on every server: run on one.
class ViewEnrolmentPageMariaDB : public ViewEnrolmentPageServer {};

// The enrolment's select with its two counts of the enrolments that recommence and supersede it,
// in the text SQL Server and Firebird are sent.
TEST_P(ViewEnrolmentPageMariaDB, TheEnrolmentSelectAsEveryServerReadsIt)
{
    ViewEnrolmentQuery query;
    query.Where::setIdentity(7);
    odbc::Command* command = application->queryCommand();
    fabrication::SqlSelect select(false);
    std::uint16_t parameter = 0;
    query.writeSelectText(select, *command, parameter, nullptr, nullptr);
    command->reset();
    const std::string sql = select.text().text();
    for (const char* part :
         {", (select count(*) from [Enrolment] Counted where Counted.[recommence] = [Enrolment].[_identity])",
          ", (select count(*) from [Enrolment] Counted where Counted.[supersede] = [Enrolment].[_identity])"})
        EXPECT_NE(std::string::npos, sql.find(part)) << part << "\n" << sql;
    testsupport::expectSqlServerAndFirebirdText(*command, sql);
}

// ---- Events tab -----------------------------------------------------------------------------------

void eventForm(EditEventPage&, framework::ModelOfChoiceItem*) {}

// Every event type with a form while the test runs; the templates read afresh.
class ViewEnrolmentEventsServer : public ViewEnrolmentPageServer {
protected:
    void SetUp() override
    {
        EventTemplateCache::reset();
        ViewEnrolmentPageServer::SetUp();
        framework::ModelOfChoice::Items::Iterate walk(schema::EventType_);
        while (framework::ModelOfChoiceItem* type = walk.next()) {
            _factories.emplace_back(type, EditEventDelegate::factoryFor(type));
            EditEventDelegate::registerFactory(type, &eventForm);
        }
    }
    void TearDown() override
    {
        for (const auto& [type, factory] : _factories)
            EditEventDelegate::registerFactory(type, factory);
        EventTemplateCache::reset();
        ViewEnrolmentPageServer::TearDown();
    }
    void addTemplate(const std::string& name, int sequence, framework::ModelOfChoiceItem* type,
                     framework::ModelOfChoiceItem* rule = nullptr)
    {
        insert(schema::table::EventTemplate,
               {{"name", "'" + name + "'"},
                {"sequence", std::to_string(sequence)},
                {"type", std::to_string(type->identity())},
                {"modules", rule != nullptr ? std::to_string(rule->identity()) : "null"},
                {"subject", "''"}});
    }
    void event(int enrolmentRow, const std::string& date, const std::string& subject,
               framework::ModelOfChoiceItem* type)
    {
        insert(schema::table::Event,
               {{"enrolment", std::to_string(enrolmentRow)},
                {"date", "'" + date + "'"},
                {"subject", "'" + subject + "'"},
                {"type", std::to_string(type->identity())}});
    }
    void denyAdding(const std::vector<framework::ModelOfChoiceItem*>& types, bool byDefault = false)
    {
        PermissionTables::Rows rows;
        if (byDefault)
            rows.defaultEvent.push_back(
                {nullptr, 1, Permission::Deny, Permission::Skip, Permission::Skip, Permission::Skip});
        for (framework::ModelOfChoiceItem* type : types)
            rows.event.push_back({type, 1, Permission::Deny, Permission::Skip, Permission::Skip, Permission::Skip});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    }
    Viewer& openEvents(int row, com::Object* context = nullptr)
    {
        Viewer& shown = open(row, false, context);
        shown.selectTab(shown.tab("{Event|s}"));
        pump();
        return shown;
    }
    std::vector<std::string> templateList(Viewer& shown)
    {
        shown.shown.clear();
        qv::Link* add = findLink("Add Event");
        if (add == nullptr)
            return {"(no link)"};
        add->click();
        pump();
        std::vector<std::string> names;
        for (const auto& [text, number] : viewtest::electItems(shown.shown.get()))
            names.push_back(text);
        return names;
    }

private:
    std::vector<std::pair<framework::ModelOfChoiceItem*, EditEventDelegate::Factory>> _factories;
};

// Newest first, whatever order the rows came in.
TEST_P(ViewEnrolmentEventsServer, TheEventsNewestFirst)
{
    const int row = enrolment();
    event(row, "2025-03-01", "Middle", CHOICE(EventType, comment));
    event(row, "2025-05-01", "Newest", CHOICE(EventType, contact));
    event(row, "2025-01-01", "Oldest", CHOICE(EventType, comment));
    event(enrolment(), "2025-04-01", "Another enrolment", CHOICE(EventType, comment));
    openEvents(row);
    const std::string all = joinedDocument();
    const size_t newest = all.find("Newest"), middle = all.find("Middle"), oldest = all.find("Oldest");
    ASSERT_NE(std::string::npos, oldest) << all;
    EXPECT_LT(newest, middle) << all;
    EXPECT_LT(middle, oldest) << all;
    EXPECT_EQ(std::string::npos, all.find("Another enrolment")) << all;
}

// Completion and cancellation templates are enabled only for an enrolled or training enrolment, a
// training template acting on selected modules never; a type withheld or denied is left out.
TEST_P(ViewEnrolmentEventsServer, TheTemplateListByStatusAndRights)
{
    addTemplate("Note", 1, CHOICE(EventType, comment));
    addTemplate("Done", 2, CHOICE(EventType, completeSuccessfully));
    addTemplate("Cancel", 3, CHOICE(EventType, cancelled));
    addTemplate("Train selected", 4, CHOICE(EventType, training), CHOICE(EventTemplateModules, selected));
    addTemplate("Train all", 5, CHOICE(EventType, training));
    addTemplate("Sent", 6, CHOICE(EventType, sent));
    addTemplate("Invoice", 7, CHOICE(EventType, invoice));
    struct Case {
        framework::ModelOfChoiceItem* status;
        std::vector<std::string> listed;
    };
    const std::vector<Case> cases = {
        {CHOICE(EnrolmentStatus, enrolled), {"Note", "Done", "Cancel", "(Train selected)", "Train all", "Invoice"}},
        {CHOICE(EnrolmentStatus, training), {"Note", "Done", "Cancel", "(Train selected)", "Train all", "Invoice"}},
        {CHOICE(EnrolmentStatus, cancelled),
         {"Note", "(Done)", "(Cancel)", "(Train selected)", "Train all", "Invoice"}},
        {CHOICE(EnrolmentStatus, completedSuccessfully),
         {"Note", "(Done)", "(Cancel)", "(Train selected)", "Train all", "Invoice"}},
    };
    for (const Case& each : cases) {
        Viewer& shown = openEvents(enrolment({{"status", std::to_string(each.status->identity())}}));
        EXPECT_EQ(each.listed, templateList(shown)) << com::Atom::text(each.status->name());
        fore()->previousStep();
        pump();
    }
    denyAdding({CHOICE(EventType, invoice)});
    Viewer& shown = openEvents(enrolment());
    EXPECT_EQ((std::vector<std::string>{"Note", "Done", "Cancel", "(Train selected)", "Train all"}),
              templateList(shown));
}

// Past twenty templates the pop-up ends in "More...", which lists the rest: none is out of reach.
TEST_P(ViewEnrolmentEventsServer, ATwentiethItemListsTheRest)
{
    std::vector<std::string> names;
    for (int i = 1; i <= 45; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Note %02d", i);
        names.push_back(name);
        addTemplate(name, i, CHOICE(EventType, comment));
    }
    Viewer& shown = openEvents(enrolment());
    std::vector<std::string> listed = templateList(shown);
    std::vector<std::string> all;
    for (int round = 0; round < 3; ++round) {
        ASSERT_FALSE(listed.empty());
        EXPECT_LE(listed.size(), 20u);
        const bool more = listed.back() == "More...";
        all.insert(all.end(), listed.begin(), listed.end() - (more ? 1 : 0));
        if (!more)
            break;
        qv::Elect* elect = shown.shown.get();
        shown.shown.clear();
        com::Retained<qv::Elect> keep = elect;
        keep->item(keep->count() - 1).run();
        pump();
        listed.clear();
        for (const auto& [text, number] : viewtest::electItems(shown.shown.get()))
            listed.push_back(text);
    }
    EXPECT_EQ(names, all);
}

// A default that denies adding greys both add links; a page opened in a context offers only the
// view link and the sort menu.
TEST_P(ViewEnrolmentEventsServer, TheMenuByRightsAndContext)
{
    const int row = enrolment();
    event(row, "2025-03-01", "Note", CHOICE(EventType, comment));
    openEvents(row);
    std::string menus = joinedMenus();
    for (const char* link : {"[Add Event]", "[Add Other Event]"})
        EXPECT_NE(std::string::npos, menus.find(link)) << link << "\n" << menus;
    fore()->previousStep();
    pump();

    denyAdding({}, true);
    openEvents(row);
    menus = joinedMenus();
    for (const char* link : {"Add Event", "Add Other Event"}) {
        EXPECT_NE(std::string::npos, menus.find(link)) << link << "\n" << menus;
        EXPECT_EQ(std::string::npos, menus.find(std::string("[") + link + "]")) << link << "\n" << menus;
    }
    fore()->previousStep();
    pump();

    viewtest::grantRights(*application);
    com::Retained<Browsing> context;
    context.adopt(new Browsing());
    openEvents(row, context);
    menus = joinedMenus();
    for (const char* absent : {"Add Event", "Add Other Event", "Edit Event", "Delete Event"})
        EXPECT_EQ(std::string::npos, menus.find(absent)) << absent << "\n" << menus;
    EXPECT_NE(std::string::npos, menus.find("View Event")) << menus;
}

// The tab with three events against its reference image (VANTO_UPDATE_GOLDEN=1 makes it anew).
TEST_P(ViewEnrolmentEventsServer, TheTabMatchesItsImage)
{
    // Fixed stamps: the Details menu shows them.
    const int row = enrolment({{"enrolmentDate", "'2025-02-03'"},
                               {"_created", "'2025-02-03 09:10:00'"},
                               {"_modified", "'2025-02-04 11:12:00'"}});
    event(row, "2025-03-01", "Welcome call", CHOICE(EventType, contact));
    event(row, "2025-05-01", "Assessment booked", CHOICE(EventType, comment));
    event(row, "2025-01-01", "Enquiry", CHOICE(EventType, comment));
    openEvents(row);
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "enrolment-view-events.png",
                                                   "source/Enrolments/tests/data"),
              "ok\n");
}

ODBC_ON_BOTH_SERVERS(ViewEnrolmentEventsServer);

// ---- Enrolling modules ----------------------------------------------------------------------------

// The course's folders, modules and template, and an enrolment; the thread's work run directly,
// as the benchmark runs it.
class EnrolModuleServer : public ViewEnrolmentPageServer {
protected:
    void SetUp() override
    {
        ViewEnrolmentPageServer::SetUp();
        if (HasFatalFailure())
            return;
        courseRows();
        row = enrolmentWithDefaults();
        results.adopt(new adt::Set<unsigned int>);
    }
    void TearDown() override
    {
        results.clear();
        ViewEnrolmentPageServer::TearDown();
    }
    // The module enrolments of the enrolment: module, folder and hours, by module.
    std::string enrolled()
    {
        std::string out = other("select [module], [folder], [scheduledHours] from [ModuleEnrolment] where "
                                "[enrolment] = " +
                                std::to_string(row) + " order by [module]");
        std::replace(out.begin(), out.end(), '\t', '|');
        return out;
    }
    std::string rowOf(int module, int folder, int hours) const
    {
        return std::to_string(module) + "|" + std::to_string(folder) + "|" + std::to_string(hours) + "\n";
    }
    void runTemplate()
    {
        run(EnrolModuleThread::createForTemplate(nullptr, nullptr, results, var::Identity::create(row),
                                                 var::Identity::create(courseTemplate)));
    }
    void runChosen(ChosenCourseModules* chosen)
    {
        run(EnrolModuleThread::createForModules(nullptr, nullptr, results, var::Identity::create(row), chosen));
    }
    // A failure the test does not expect shows its trace.
    static void run(EnrolModuleThread* thread)
    {
        try {
            thread->enrolModules();
        } catch (com::Exception& failure) {
            failureText = failure.traceText().text();
            throw;
        }
    }
    static inline std::string failureText;
    static CourseModules* folderOf(int folder, std::vector<int> members)
    {
        CourseModules* made = CourseModules::create(folder);
        for (int member : members)
            made->insert(static_cast<unsigned int>(member));
        return made;
    }
    int newIdentities() const
    {
        int count = 0;
        adt::Set<unsigned int>::Iterate each(results.get());
        for (unsigned int identity = 0; each.next(identity);)
            ++count;
        return count;
    }

    int row = 0;
    com::Retained<adt::Set<unsigned int>> results;
};

// The template's modules under their folders, the template's own hours winning; run again with
// one of them already enrolled it adds only the other, and hands back only that one.
TEST_P(EnrolModuleServer, TemplateModeAddsOnlyTheMissingModules)
try {
    runTemplate();
    EXPECT_EQ(rowOf(modules[0], core, 40) + rowOf(modules[1], elective, 12), enrolled());
    EXPECT_EQ(2, newIdentities());
    other("delete from [ModuleEnrolment] where [module] = " + std::to_string(modules[1]));
    runTemplate();
    EXPECT_EQ(rowOf(modules[0], core, 40) + rowOf(modules[1], elective, 12), enrolled());
    ASSERT_EQ(1, newIdentities());
    unsigned int added = 0;
    adt::Set<unsigned int>::Iterate each(results.get());
    ASSERT_TRUE(each.next(added));
    EXPECT_EQ(single("select [_identity] from [ModuleEnrolment] where [module] = " + std::to_string(modules[1])),
              std::to_string(added));
} catch (com::Exception&) {
    ADD_FAILURE() << failureText;
}

// Each chosen module goes under its own folder; one chosen twice, or already enrolled, once; an
// empty choice enrols nothing.
TEST_P(EnrolModuleServer, ModulesModeKeepsTheFoldersAndNeverEnrolsTwice)
try {
    com::Retained<ChosenCourseModules> none;
    none.adopt(new ChosenCourseModules);
    runChosen(none);
    EXPECT_EQ("", enrolled());
    EXPECT_EQ(0, newIdentities());

    com::Retained<ChosenCourseModules> chosen;
    chosen.adopt(new ChosenCourseModules);
    chosen->insert(folderOf(core, {modules[0]}));
    chosen->insert(folderOf(elective, {modules[1], modules[2]}));
    runChosen(chosen);
    EXPECT_EQ(rowOf(modules[0], core, 40) + rowOf(modules[1], elective, 40) + rowOf(modules[2], elective, 40),
              enrolled());
    EXPECT_EQ(3, newIdentities());
    runChosen(chosen);
    EXPECT_EQ(0, newIdentities());
    EXPECT_EQ("3", single("select count(*) from [ModuleEnrolment] where [enrolment] = " + std::to_string(row)));
} catch (com::Exception&) {
    ADD_FAILURE() << failureText;
}

// A module that does not exist fails the run after the first was enrolled: nothing remains, no
// identity is handed back, and the failure says what was being done.
TEST_P(EnrolModuleServer, AFailureLeavesNoRow)
{
    com::Retained<ChosenCourseModules> chosen;
    chosen.adopt(new ChosenCourseModules);
    chosen->insert(folderOf(core, {modules[0], 999999}));
    try {
        runChosen(chosen);
        ADD_FAILURE() << "no failure";
    } catch (com::Exception& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find("Could not enrol modules"))
            << failure.traceText().text();
    }
    EXPECT_EQ("", enrolled());
    EXPECT_EQ(0, newIdentities());
}

ODBC_ON_BOTH_SERVERS(EnrolModuleServer);

// ---- The modules tab ------------------------------------------------------------------------------

// The events fixture with the course's folders, modules and template, an enrolment with the
// first two modules (one in each folder), the pickers and the pages of other modules answered by
// stubs that note what they were asked.
class ViewEnrolmentModulesServer : public ViewEnrolmentEventsServer {
protected:
    void SetUp() override
    {
        ViewEnrolmentEventsServer::SetUp();
        if (HasFatalFailure())
            return;
        courseRows();
        row = enrolmentWithDefaults();
        held.push_back(moduleEnrolment(core, modules[0]));
        held.push_back(moduleEnrolment(elective, modules[1]));
        for (const char* name : Stubbed)
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                asked.push_back({name, given.number, given.text});
                if (auto* chosen = dynamic_cast<ChosenCourseModules*>(given.object))
                    chosen->insert(picked.get());
                else if (auto* identity = dynamic_cast<var::Identity*>(given.object); identity && pickIdentity != 0)
                    identity->setIdentity(pickIdentity);
                return PageFactories::placeholder(name);
            });
    }
    void TearDown() override
    {
        for (const char* name : Stubbed)
            PageFactories::remove(name);
        picked.clear();
        ViewEnrolmentEventsServer::TearDown();
    }
    int moduleEnrolment(int folder, int module, const std::string& internalTransfer = "null")
    {
        return insert(schema::table::ModuleEnrolment,
                      {{"enrolment", std::to_string(row)},
                       {"folder", std::to_string(folder)},
                       {"module", std::to_string(module)},
                       {"status", std::to_string(CHOICE(ModuleEnrolmentStatus, proposed)->identity())},
                       {"uuid", "'" + std::to_string(++_uuids) + "'"},
                       {"internalTransfer", internalTransfer},
                       {"concessionType", "'Z'"}});
    }
    // The page with that many recent events ("none" for 0), on its modules tab.
    Viewer& openModules(int recent = 0, com::Object* context = nullptr, int enrolmentRow = 0)
    {
        com::String key;
        fabrication::FabricationApplication::pageKey(key, typeid(Viewer).name());
        json::JsonObject* object = nullptr;
        const std::string stored =
            std::string(R"({"recent-events":")") + (recent == 0 ? "none" : std::to_string(recent)) + "\"}";
        EXPECT_TRUE(json::Json::parse(com::String(stored.c_str()))->isObject(object));
        application->storePageSettings(key, object);
        return open(enrolmentRow != 0 ? enrolmentRow : row, false, context);
    }
    ViewEnrolment_modules& tab() { return *dynamic_cast<ViewEnrolment_modules*>(page->tab("{ModuleEnrolment|s}")); }
    // The rows highlighted in the grid (the modules tab's by default), the page written again and
    // the grid focused.
    void selectModules(const std::vector<int>& keys, ModuleEnrolmentsBaseGrid* grid = nullptr)
    {
        if (grid == nullptr)
            grid = &tab().modules;
        com::Retained<adt::Set<unsigned int>> set;
        set.adopt(new adt::Set<unsigned int>);
        for (int key : keys)
            set->insert(static_cast<unsigned int>(key));
        grid->selectSet(set, 1);
        page->refresh();
        pump();
        ASSERT_TRUE(grid->focusGrid());
        pump();
    }
    void clickLink(const std::string& text)
    {
        qv::Link* found = findLink(text);
        ASSERT_NE(nullptr, found) << text << "\n" << joinedMenus();
        found->click();
        pump();
    }
    // "on", "off" (a link not enabled now), "denied" (a greyed label) or "-" (absent).
    std::string link(const std::string& text)
    {
        if (qv::Link* found = findLink(text))
            return found->isEnabled() ? "on" : "off";
        for (const std::string& line : menuLines())
            if (line == text)
                return "denied";
        return "-";
    }
    std::vector<std::string> selectedRows()
    {
        com::Retained<adt::Set<unsigned int>> selected;
        selected.adopt(new adt::Set<unsigned int>);
        std::vector<std::string> keys;
        if (!tab().modules.selection(selected))
            return keys;
        adt::Set<unsigned int>::Iterate each(selected.get());
        for (unsigned int key = 0; each.next(key);)
            keys.push_back(std::to_string(key));
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    void waitForThread()
    {
        for (int i = 0; i < 6000 && controller()->foreThread(); ++i) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        pump();
    }

    struct Asked {
        std::string name;
        int number;
        std::string text;
    };
    std::vector<Asked> asked;
    static constexpr const char* Stubbed[] = {"SelectCourseModulesPage",
                                              "SelectCourseTemplatePage",
                                              "SelectInternalTransferPage",
                                              "ViewModuleEnrolmentPage",
                                              "EditEventPage.openForCourseTemplate",
                                              "SelectCourseFolderPage.createForIdentity",
                                              "SelectDeliveryLocationPage",
                                              "SelectSubcontractorPage"};
    com::Retained<CourseModules> picked;
    // What an identity picker answers (0: it leaves the answer as it was).
    int pickIdentity = 0;
    int row = 0;
    std::vector<int> held;

private:
    int _uuids = 0;
};

// "none" writes no heading and no rows and leaves the two add links; three and four list that
// many, newest first (the first highlighted, so View is on), with a "More..." row that makes the
// events tab current.
TEST_P(ViewEnrolmentModulesServer, TheRecentEventsByTheOption)
{
    for (int day = 1; day <= 5; ++day)
        event(row, "2025-03-0" + std::to_string(day), "Note " + std::to_string(day), CHOICE(EventType, comment));
    struct Case {
        int recent;
        std::vector<std::string> listed;
        std::string view;
    } const cases[] = {
        {0, {}, "-"},
        {3, {"Note 5", "Note 4", "Note 3"}, "on"},
        {4, {"Note 5", "Note 4", "Note 3", "Note 2"}, "on"},
    };
    for (const Case& each : cases) {
        openModules(each.recent);
        const std::string all = joinedDocument();
        std::vector<std::string> listed;
        for (int day = 5; day >= 1; --day)
            if (all.find("Note " + std::to_string(day)) != std::string::npos)
                listed.push_back("Note " + std::to_string(day));
        EXPECT_EQ(each.listed, listed) << each.recent << "\n" << all;
        EXPECT_EQ(each.recent != 0, all.find("Recent Events") != std::string::npos) << each.recent << "\n" << all;
        EXPECT_EQ("on", link("Add Event")) << each.recent << "\n" << joinedMenus();
        EXPECT_EQ("on", link("Add Other Event")) << each.recent;
        EXPECT_EQ(each.view, link("View Event")) << each.recent << "\n" << joinedMenus();
        if (each.recent != 0) {
            ASSERT_NE(nullptr, findLink("More...")) << all;
            findLink("More...")->click();
            pump();
            EXPECT_EQ(page->tab("{Event|s}"), page->currentTab());
        }
        fore()->previousStep();
        pump();
    }
}

// Each recent event carries its type: edit denied on comments greys Edit for a comment only.
TEST_P(ViewEnrolmentModulesServer, TheRecentRowsFollowTheRightsOfTheirType)
{
    event(row, "2025-03-01", "A comment", CHOICE(EventType, comment));
    event(row, "2025-03-02", "A contact", CHOICE(EventType, contact));
    PermissionTables::Rows rows;
    rows.event.push_back(
        {CHOICE(EventType, comment), 1, Permission::Skip, Permission::Skip, Permission::Deny, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    openModules(3);
    ViewEnrolment_modules::EventGrid& events = tab().eventGrid(3);
    for (const auto& [subject, edit] : {std::pair{"A comment", "denied"}, std::pair{"A contact", "on"}}) {
        const int key =
            std::stoi(single("select [_identity] from [Event] where [subject] = '" + std::string(subject) + "'"));
        events.select(key, 0);
        page->refresh();
        pump();
        ASSERT_TRUE(events.focusGrid());
        pump();
        EXPECT_EQ(edit, link("Edit Event")) << subject << "\n" << joinedMenus();
    }
}

// The pick list by the enrolment's status, by the highlighted module enrolments (a contact
// template is always enabled; the grid highlights its first row, so an enrolment without module
// enrolments stands for none highlighted) and by the add right of each type.
TEST_P(ViewEnrolmentModulesServer, ThePickListByStatusSelectionAndRights)
{
    addTemplate("Note", 1, CHOICE(EventType, comment));
    addTemplate("Done", 2, CHOICE(EventType, completeSuccessfully));
    addTemplate("Certificate", 3, CHOICE(EventType, certificate));
    addTemplate("Train selected", 4, CHOICE(EventType, training), CHOICE(EventTemplateModules, selected));
    addTemplate("Call selected", 5, CHOICE(EventType, contact), CHOICE(EventTemplateModules, selected));
    addTemplate("Invoice", 6, CHOICE(EventType, invoice));
    struct Case {
        framework::ModelOfChoiceItem* status;
        bool select;
        std::vector<std::string> listed;
    };
    const std::vector<Case> cases = {
        {CHOICE(EnrolmentStatus, enrolled), false, {"Note", "Done", "(Train selected)", "Call selected", "Invoice"}},
        {CHOICE(EnrolmentStatus, enrolled), true, {"Note", "Done", "Train selected", "Call selected", "Invoice"}},
        {CHOICE(EnrolmentStatus, cancelled),
         false,
         {"Note", "Certificate", "(Train selected)", "Call selected", "Invoice"}},
        {CHOICE(EnrolmentStatus, completedSuccessfully),
         true,
         {"Note", "Certificate", "Train selected", "Call selected", "Invoice"}},
    };
    const int bare = enrolment();
    for (const Case& each : cases) {
        const int shownRow = each.select ? row : bare;
        other("update [Enrolment] set [status] = " + std::to_string(each.status->identity()) +
              " where [_identity] = " + std::to_string(shownRow));
        Viewer& shown = openModules(0, nullptr, shownRow);
        if (each.select)
            selectModules({held[1]});
        EXPECT_EQ(each.listed, templateList(shown)) << com::Atom::text(each.status->name()) << each.select;
        fore()->previousStep();
        pump();
    }
    denyAdding({CHOICE(EventType, invoice)});
    Viewer& shown = openModules(0, nullptr, bare);
    EXPECT_EQ((std::vector<std::string>{"Note", "Certificate", "(Train selected)", "Call selected"}),
              templateList(shown));
}

// A template on the selected modules does nothing without a selection, unless it is a contact,
// which opens the editor without modules; with a selection the editor opens.
TEST_P(ViewEnrolmentModulesServer, AChosenTemplateActsOnTheSelection)
{
    addTemplate("Train selected", 1, CHOICE(EventType, training), CHOICE(EventTemplateModules, selected));
    addTemplate("Call selected", 2, CHOICE(EventType, contact), CHOICE(EventTemplateModules, selected));
    auto choose = [this](const std::string& name) {
        templateList(*page);
        com::Retained<qv::Elect> elect = page->shown;
        for (int i = 0; elect && i < elect->count(); ++i)
            if (std::string(elect->item(i).text().text()) == name)
                elect->item(i).run();
        pump();
        return dynamic_cast<EditEventPage*>(fore()) != nullptr;
    };
    openModules(0, nullptr, enrolment());
    EXPECT_FALSE(choose("Train selected"));
    EXPECT_TRUE(choose("Call selected"));
    fore()->previousStep();
    pump();
    fore()->previousStep();
    pump();
    openModules();
    selectModules({held[1]});
    EXPECT_TRUE(choose("Train selected"));
}

// Both ways of adding: the modules picked (one of them held already) and every module of the
// template; the rows the run made are the ones selected afterwards, and the run went through the
// enrol-modules page's thread.
TEST_P(ViewEnrolmentModulesServer, AddingModulesAndATemplateSelectTheNewRows)
{
    other("delete from [ModuleEnrolment] where [_identity] = " + std::to_string(held[1]));
    struct Case {
        const char* link;
        const char* picker;
        const char* text;
    } const cases[] = {
        {"Add a Module Enrolment", "SelectCourseModulesPage", "Add {} to {Enrolment}"},
        {"Add from Course Template", "SelectCourseTemplatePage", "Add from {} "},
    };
    for (const Case& each : cases) {
        other("delete from [ModuleEnrolment] where [module] <> " + std::to_string(modules[0]));
        picked = CourseModules::create(elective);
        picked->insert(static_cast<unsigned int>(modules[0]));
        picked->insert(static_cast<unsigned int>(modules[1]));
        pickIdentity = courseTemplate;
        asked.clear();
        openModules();
        ASSERT_EQ("on", link(each.link)) << joinedMenus();
        clickLink(each.link);
        ASSERT_EQ(1u, asked.size()) << each.link;
        EXPECT_EQ(each.picker, asked[0].name);
        EXPECT_EQ(1, asked[0].number);
        EXPECT_EQ(each.text, asked[0].text);
        fore()->nextStep();
        pump();
        waitForThread();
        ASSERT_EQ(fore(), page.get()) << each.link << "\n" << joinedDocument();
        EXPECT_EQ("2", single("select count(*) from [ModuleEnrolment] where [enrolment] = " + std::to_string(row)));
        const std::string added =
            single("select [_identity] from [ModuleEnrolment] where [module] = " + std::to_string(modules[1]));
        EXPECT_EQ(std::vector<std::string>{added}, selectedRows()) << each.link;
        fore()->previousStep();
        pump();
    }
}

// "Apply {a CourseTemplate}" starts the template's event sequence once a template is picked.
TEST_P(ViewEnrolmentModulesServer, ApplyingATemplateStartsItsEventSequence)
{
    openModules();
    clickLink("Apply a Course Template");
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ("SelectCourseTemplatePage", asked[0].name);
    EXPECT_EQ("Apply {} to {Enrolment}", asked[0].text);
    fore()->nextStep();
    pump();
    EXPECT_EQ(1u, asked.size()) << "nothing picked, no sequence";

    pickIdentity = courseTemplate;
    clickLink("Apply a Course Template");
    fore()->nextStep();
    pump();
    ASSERT_EQ(3u, asked.size());
    EXPECT_EQ("EditEventPage.openForCourseTemplate", asked[2].name);
    EXPECT_EQ(row, asked[2].number);
}

// The internal transfer follows the add right of its event type and acts on one row alone; a
// browsing page offers the view link and the sort menu only.
TEST_P(ViewEnrolmentModulesServer, TheModuleMenuByRightsAndContext)
{
    openModules();
    const std::string transfer = "Apply Internal Transfer";
    EXPECT_EQ("on", link(transfer)) << joinedMenus();
    selectModules({held[0], held[1]});
    clickLink(transfer);
    EXPECT_TRUE(asked.empty());
    selectModules({held[1]});
    clickLink(transfer);
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ("SelectInternalTransferPage", asked[0].name);
    EXPECT_EQ(held[1], asked[0].number);
    fore()->previousStep();
    pump();
    fore()->previousStep();
    pump();

    denyAdding({CHOICE(EventType, internalTransfer)});
    openModules();
    EXPECT_EQ("denied", link(transfer)) << joinedMenus();
    fore()->previousStep();
    pump();

    viewtest::grantRights(*application);
    com::Retained<Browsing> context;
    context.adopt(new Browsing());
    openModules(0, context);
    const std::string menus = joinedMenus();
    for (const char* absent : {"Add a Module Enrolment", "Add from Course Template", "Apply a Course Template",
                               "Edit Module Enrolment", "Delete Module Enrolment", "Apply Internal Transfer"})
        EXPECT_EQ(std::string::npos, menus.find(absent)) << absent << "\n" << menus;
    EXPECT_NE(std::string::npos, menus.find("View Module Enrolment")) << menus;
}

// A nested module enrolment shows "Nested" as a link to its own view.
TEST_P(ViewEnrolmentModulesServer, ANestedRowLinksToItsView)
{
    const int nested = moduleEnrolment(core, modules[2], std::to_string(held[0]));
    openModules();
    clickLink("Nested");
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ("ViewModuleEnrolmentPage", asked[0].name);
    EXPECT_EQ(nested, asked[0].number);
}

// The tab with three recent events over two folders against its reference image
// (VANTO_UPDATE_GOLDEN=1 makes it anew).
TEST_P(ViewEnrolmentModulesServer, TheTabMatchesItsImage)
{
    other("update [Enrolment] set [enrolmentDate] = '2025-02-03', [_created] = '2025-02-03 09:10:00', "
          "[_modified] = '2025-02-04 11:12:00' where [_identity] = " +
          std::to_string(row));
    event(row, "2025-03-01", "Welcome call", CHOICE(EventType, contact));
    event(row, "2025-05-01", "Assessment booked", CHOICE(EventType, comment));
    event(row, "2025-01-01", "Enquiry", CHOICE(EventType, comment));
    event(row, "2024-12-01", "First contact", CHOICE(EventType, contact));
    openModules(3);
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "enrolment-view-modules.png",
                                                   "source/Enrolments/tests/data"),
              "ok\n");
}

ODBC_ON_BOTH_SERVERS(ViewEnrolmentModulesServer);

// ---- The course folders tab -------------------------------------------------------------------------

// A row's folder alone, as a page holding the row would save it.
class FolderRow : public fabrication::Record {
public:
    FolderRow() : Record(schema::table::ModuleEnrolment), folder(*this, schema::column::ModuleEnrolment_folder) {}
    fabrication::ReferValue folder;
};

// The modules fixture with a third module enrolment (module 2, in the core folder) and a folder
// of course 2.
class ViewEnrolmentFoldersServer : public ViewEnrolmentModulesServer {
protected:
    void SetUp() override
    {
        ViewEnrolmentModulesServer::SetUp();
        if (HasFatalFailure())
            return;
        held.push_back(moduleEnrolment(core, modules[2]));
        foreign = insert(schema::table::CourseFolder, {{"course", "2"}, {"name", "'Foreign'"}, {"sequence", "1"}});
    }
    Viewer& openFolders()
    {
        Viewer& shown = openModules();
        shown.selectTab(shown.tab("{CourseFolder-|s}"));
        pump();
        return shown;
    }
    ViewEnrolment_folders::ModuleGrid& grid()
    {
        return dynamic_cast<ViewEnrolment_folders*>(page->tab("{CourseFolder-|s}"))->grid;
    }
    void courseMapping(int module, int folder)
    {
        insert(schema::table::CourseFolderHasModule,
               {{"course", "1"}, {"courseFolder", std::to_string(folder)}, {"module", std::to_string(module)}});
    }
    // Each module enrolment's folder and row version, by module.
    std::vector<std::string> placed()
    {
        std::string all =
            other("select [folder], [_ordinal] from [ModuleEnrolment] where [enrolment] = " + std::to_string(row) +
                  " order by [module]");
        std::replace(all.begin(), all.end(), '\t', '|');
        std::vector<std::string> lines;
        for (size_t from = 0, to = 0; from < all.size(); from = to + 1) {
            to = all.find('\n', from);
            if (to == std::string::npos)
                to = all.size();
            lines.push_back(all.substr(from, to - from));
        }
        return lines;
    }
    std::string folderOf(int moduleEnrolment)
    {
        return single("select [folder] from [ModuleEnrolment] where [_identity] = " + std::to_string(moduleEnrolment));
    }
    std::vector<std::string> folderList()
    {
        page->shown.clear();
        qv::Link* set = findLink("Set Folder as");
        if (set == nullptr)
            return {"(no link)"};
        set->click();
        pump();
        std::vector<std::string> names;
        for (const auto& [text, number] : viewtest::electItems(page->shown.get()))
            names.push_back(text);
        return names;
    }

    int foreign = 0;
};

// From the course: only the module with exactly one mapping row moves, and only its version
// advances, so a page holding it then fails to save; template 0 moves nothing; a template may
// move a row out of the course's folders, where the tab still lists it under its own title.
TEST_P(ViewEnrolmentFoldersServer, TheStatementsMoveOnlyRowsWithExactlyOneMapping)
{
    courseMapping(modules[0], elective);
    courseMapping(modules[1], core);
    courseMapping(modules[1], elective);
    openFolders();
    FolderRow stale;
    stale.load(held[0]);
    const std::vector<std::string> before = placed();
    grid().applyMapping(ViewEnrolment_folders::ModuleGrid::FromCourse, 1);
    const std::vector<std::string> after = placed();
    ASSERT_EQ(3u, after.size());
    EXPECT_EQ(std::to_string(elective), after[0].substr(0, after[0].find('|'))) << after[0];
    EXPECT_NE(before[0], after[0]);
    EXPECT_EQ(before[1], after[1]);
    EXPECT_EQ(before[2], after[2]);
    stale.folder.storeIdentity(core);
    EXPECT_THROW(
        {
            odbc::Transaction transaction(application->alterCommand());
            stale.saveAll(transaction);
            transaction.commit();
        },
        e::RecordHasChanged);
    EXPECT_EQ(std::to_string(elective), folderOf(held[0]));

    grid().applyMapping(ViewEnrolment_folders::ModuleGrid::FromTemplate, 0);
    EXPECT_EQ(after, placed());
    const int other = insert(schema::table::CourseTemplate,
                             {{"course", "1"},
                              {"name", "'Foreign'"},
                              {"behaviour", std::to_string(CHOICE(CourseTemplateBehaviour, noDates)->identity())}});
    insert(schema::table::CourseTemplateHasModule,
           {{"courseTemplate", std::to_string(other)},
            {"module", std::to_string(modules[2])},
            {"courseFolder", std::to_string(foreign)}});
    grid().applyMapping(ViewEnrolment_folders::ModuleGrid::FromTemplate, other);
    pump();
    EXPECT_EQ(std::to_string(foreign), folderOf(held[2]));
    const std::string moved = joinedDocument();
    const size_t unfiled = moved.find("Not in a Course Folder");
    ASSERT_NE(std::string::npos, unfiled) << moved;
    EXPECT_NE(std::string::npos, moved.find("Module 2", unfiled)) << moved;
    if (isMariaDB())
        for (const char* statement :
             {ViewEnrolment_folders::ModuleGrid::FromCourse, ViewEnrolment_folders::ModuleGrid::FromTemplate})
            testsupport::expectSqlServerAndFirebirdText(*application->queryCommand(), statement);
}

// The template link goes through the course's template picker; its answer applies that template.
TEST_P(ViewEnrolmentFoldersServer, TheTemplatePickerAppliesItsAnswer)
{
    pickIdentity = courseTemplate;
    openFolders();
    clickLink("Apply Folders from Course Template");
    ASSERT_EQ(1u, asked.size()) << joinedMenus();
    EXPECT_EQ("SelectCourseTemplatePage", asked[0].name);
    EXPECT_EQ(1, asked[0].number);
    fore()->nextStep();
    pump();
    EXPECT_EQ(std::to_string(core), folderOf(held[0]));
    EXPECT_EQ(std::to_string(elective), folderOf(held[1]));
}

// The folder holding every highlighted row is greyed; the choice moves the highlighted rows
// alone; past twenty folders "Other..." starts the folder picker; a denied edit right greys all
// three links.
TEST_P(ViewEnrolmentFoldersServer, TheFolderListAndItsRights)
{
    openFolders();
    selectModules({held[0], held[2]}, &grid());
    EXPECT_EQ((std::vector<std::string>{"(Core)", "Elective"}), folderList());
    selectModules({held[0], held[1]}, &grid());
    EXPECT_EQ((std::vector<std::string>{"Core", "Elective"}), folderList());
    selectModules({held[0]}, &grid());
    folderList();
    com::Retained<qv::Elect> elect = page->shown;
    elect->item(1).run();
    pump();
    EXPECT_EQ(std::to_string(elective), folderOf(held[0]));
    EXPECT_EQ(std::to_string(core), folderOf(held[2]));

    for (int i = 3; i <= 22; ++i)
        insert(schema::table::CourseFolder,
               {{"course", "1"}, {"name", "'Folder " + std::to_string(i) + "'"}, {"sequence", std::to_string(i)}});
    selectModules({held[2]}, &grid());
    const std::vector<std::string> listed = folderList();
    ASSERT_EQ(20u, listed.size());
    EXPECT_EQ("Other...", listed.back());
    pickIdentity = foreign;
    elect = page->shown;
    elect->item(19).run();
    pump();
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ("SelectCourseFolderPage.createForIdentity", asked[0].name);
    EXPECT_EQ(1, asked[0].number);
    fore()->nextStep();
    pump();
    EXPECT_EQ(std::to_string(foreign), folderOf(held[2]));
    fore()->previousStep();
    pump();

    viewtest::grantRights(*application, {schema::item::Entry_moduleEnrolment});
    openFolders();
    selectModules({held[0]}, &grid());
    for (const char* denied : {"Set Folder as", "Apply Folders from Course", "Apply Folders from Course Template"})
        EXPECT_EQ("denied", link(denied)) << denied << "\n" << joinedMenus();
}

ODBC_ON_BOTH_SERVERS(ViewEnrolmentFoldersServer);

// ---- The module attribute tabs ---------------------------------------------------------------------

// The modules fixture with a second delivery method and location, an assessment method, a
// subcontractor and a second, apprenticeship, funding of the enrolment.
class ViewEnrolmentAttributesServer : public ViewEnrolmentModulesServer {
protected:
    void SetUp() override
    {
        ViewEnrolmentModulesServer::SetUp();
        if (HasFatalFailure())
            return;
        // Identities of their own: the view fixture's rows were given theirs.
        online = insert(schema::table::DeliveryMethod, {{"_identity", "2"}, {"name", "'Online'"}});
        observation = insert(schema::table::AssessmentMethod, {{"name", "'Observation'"}});
        acme = insert(schema::table::Subcontractor, {{"name", "'Acme Training'"}, {"abn", "''"}});
        annex = insert(schema::table::DeliveryLocation,
                       {{"_identity", "2"}, {"identifier", "'ANNEX'"}, {"name", "'Annex'"}});
        apprenticeship = funding(row, 2, {{"apprenticeshipContract", "'C-77'"}});
    }
    Viewer& openTab(const char* title, int enrolmentRow = 0)
    {
        Viewer& shown = openModules(0, nullptr, enrolmentRow);
        shown.selectTab(shown.tab(title));
        pump();
        return shown;
    }
    ModuleEnrolmentsBaseGrid* grid(const char* title)
    {
        ViewPageTab* shown = page->tab(title);
        if (auto* tab = dynamic_cast<ViewEnrolment_deliveryMethods*>(shown))
            return &tab->grid;
        if (auto* tab = dynamic_cast<ViewEnrolment_deliveryLocations*>(shown))
            return &tab->grid;
        if (auto* tab = dynamic_cast<ViewEnrolment_fundings*>(shown))
            return &tab->grid;
        if (auto* tab = dynamic_cast<ViewEnrolment_subcontractors*>(shown))
            return &tab->grid;
        if (auto* tab = dynamic_cast<ViewEnrolment_trainers*>(shown))
            return &tab->grid;
        if (auto* tab = dynamic_cast<ViewEnrolment_concessionTypes*>(shown))
            return &tab->grid;
        return nullptr;
    }
    // The list of the set link, its entries' texts.
    std::vector<std::string> listOf(const std::string& setLink)
    {
        page->shown.clear();
        clickLink(setLink);
        std::vector<std::string> names;
        for (const auto& [text, number] : viewtest::electItems(page->shown.get()))
            names.push_back(text);
        return names;
    }
    void choose(const std::string& entry)
    {
        com::Retained<qv::Elect> elect = page->shown;
        ASSERT_TRUE(elect);
        for (int i = 0; i < elect->count(); ++i)
            if (std::string(elect->item(i).text().text()) == entry) {
                elect->item(i).run();
                pump();
                return;
            }
        ADD_FAILURE() << "no entry " << entry;
    }
    // The attribute and its flag of the first two module enrolments.
    std::string attribute(const std::string& column, const std::string& flag)
    {
        std::string all = other("select " + column + (flag.empty() ? "" : ", " + flag) +
                                " from [ModuleEnrolment] where [_identity] in (" + std::to_string(held[0]) + ", " +
                                std::to_string(held[1]) + ") order by [_identity]");
        std::replace(all.begin(), all.end(), '\t', '|');
        std::replace(all.begin(), all.end(), '\n', ';');
        return all;
    }

    int online = 0, observation = 0, acme = 0, annex = 0, apprenticeship = 0;
};

// One table over the tabs: the default entry writes the enrolment's default (null without one)
// with the flag, a named entry that value without it; a list past twenty ends in "Other...",
// whose picker's answer applies too.
TEST_P(ViewEnrolmentAttributesServer, TheDefaultAndANamedValueByTab)
try {
    policy(R"({"subcontractor":true,"trainingPlanMethod":true})");
    const std::string fundingDefault =
        single("select [defaultFunding] from [Enrolment] where [_identity] = " + std::to_string(row));
    struct Case {
        const char* tab;
        const char* link;
        const char* column;
        const char* flag;
        std::string defaultEntry, defaultValue, named, namedValue;
        int picked = 0;
    };
    const std::vector<Case> cases = {
        {"{DeliveryMethod|s} and {AssessmentMethod|s}", "Set Delivery Method as", "[deliveryMethod]",
         "[deliveryMethodIsDefault]", "Classroom", "1", "Online", std::to_string(online)},
        {"{DeliveryMethod|s} and {AssessmentMethod|s}", "Set Assessment Method as", "[assessmentMethod]",
         "[assessmentMethodIsDefault]", "", isMariaDB() ? "NULL" : "", "Observation", std::to_string(observation)},
        {"{ModuleEnrolment.deliveryLocation|s}", "Set Delivery Location as", "[deliveryLocation]",
         "[deliveryLocationIsDefault]", "Campus", "1", "Other...", std::to_string(annex), annex},
        {"{Funding|s}", "Set Funding as", "[funding]", "[fundingIsDefault]", "Fee for service", fundingDefault,
         "Apprenticeship # C-77", std::to_string(apprenticeship)},
        {"{ModuleEnrolment.subcontractor|s}", "Set Subcontractor as", "[subcontractor]", "", "No subcontractor",
         isMariaDB() ? "NULL" : "", "Acme Training", std::to_string(acme)},
    };
    for (const Case& each : cases) {
        openTab(each.tab);
        selectModules({held[0], held[1]}, grid(each.tab));
        const std::vector<std::string> listed = listOf(each.link);
        ASSERT_FALSE(listed.empty()) << each.link;
        EXPECT_EQ(each.defaultEntry, listed[0]) << each.link;
        choose(listed[0]);
        const std::string flagged = std::string(*each.flag ? "|1" : "");
        EXPECT_EQ(each.defaultValue + flagged + ";" + each.defaultValue + flagged + ";",
                  attribute(each.column, each.flag))
            << each.link;
        pickIdentity = each.picked;
        selectModules({held[0], held[1]}, grid(each.tab));
        const std::vector<std::string> again = listOf(each.link);
        asked.clear();
        choose(each.named);
        if (each.picked != 0) {
            ASSERT_EQ(1u, asked.size()) << ::testing::PrintToString(again);
            ASSERT_EQ("SelectDeliveryLocationPage", asked[0].name);
            fore()->nextStep();
            pump();
        }
        const std::string cleared = std::string(*each.flag ? "|0" : "");
        EXPECT_EQ(each.namedValue + cleared + ";" + each.namedValue + cleared + ";", attribute(each.column, each.flag))
            << each.link;
        fore()->previousStep();
        pump();
    }

    for (int i = 0; i < 25; ++i)
        insert(schema::table::Subcontractor, {{"name", "'Sub " + std::to_string(10 + i) + "'"}, {"abn", "''"}});
    openTab("{ModuleEnrolment.subcontractor|s}");
    selectModules({held[0]}, grid("{ModuleEnrolment.subcontractor|s}"));
    const std::vector<std::string> listed = listOf("Set Subcontractor as");
    ASSERT_EQ(20u, listed.size());
    EXPECT_EQ("Other...", listed.back());
    asked.clear();
    pickIdentity = acme;
    choose("Other...");
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ("SelectSubcontractorPage", asked[0].name);
} catch (com::Exception& failure) {
    ADD_FAILURE() << failure.traceText().text();
}

// Past twenty entries the fundings list ends in "Other...", which opens the picker of the
// enrolment's own fundings: every one of them, and none of another enrolment's; the one chosen
// there is set on the highlighted rows.
TEST_P(ViewEnrolmentAttributesServer, OtherFundingsArePickedFromTheEnrolmentsOwn)
try {
    registerSelectFundingPage();
    // Identities of their own: the fixture's types were given theirs.
    int last = 0;
    for (int i = 0; i < 25; ++i) {
        const std::string type = std::to_string(100 + i);
        insert(schema::table::FundingType, {{"_identity", type}, {"name", "'Type " + type + "'"}, {"reportTo", "4"}});
        if (i < 24)
            last = funding(row, 100 + i);
    }
    insert(schema::table::Funding, {{"enrolment", std::to_string(enrolment())}, {"type", "124"}});
    openTab("{Funding|s}");
    selectModules({held[0], held[1]}, grid("{Funding|s}"));
    const std::vector<std::string> listed = listOf("Set Funding as");
    ASSERT_EQ(20u, listed.size()) << ::testing::PrintToString(listed);
    EXPECT_EQ("Other...", listed.back());
    choose("Other...");
    auto* picker = dynamic_cast<SelectFundingPage*>(fore());
    ASSERT_NE(nullptr, picker) << joinedDocument();
    EXPECT_EQ(row, picker->enrolment());
    std::vector<int> rows;
    for (qv::Block* block = picker->grid().grid()->firstBlock(); block != nullptr; block = block->nextBlock())
        if (block->isRow())
            rows.push_back(block->identity());
    EXPECT_EQ(26u, rows.size()) << joinedDocument();
    EXPECT_EQ(std::string::npos, joinedDocument().find("Type 124")) << joinedDocument();
    EXPECT_NE(std::find(rows.begin(), rows.end(), last), rows.end());
    // Its search suggests the enrolment's own fundings alone: types 120 to 123, not 124.
    picker->picker().editText().setString(com::String("Type 12"));
    qv::Edit* edit = nullptr;
    picker->picker().field()->asEdit(edit);
    ASSERT_NE(nullptr, edit);
    qv::Edit::Suggestions suggested(edit);
    picker->picker().suggest(suggested);
    EXPECT_EQ(4, suggested.count);
    picker->grid().openRecord(var::Identity::create(last));
    pump();
    EXPECT_EQ(std::to_string(last) + "|0;" + std::to_string(last) + "|0;",
              attribute("[funding]", "[fundingIsDefault]"));
} catch (com::Exception& failure) {
    ADD_FAILURE() << failure.traceText().text();
}

// The concession codes of the report-to state follow the default entry, each applying its own code
// without the flag; the default entry applies the enrolment's code with it.
TEST_P(ViewEnrolmentAttributesServer, TheConcessionCodesOfTheState)
{
    // Queensland has codes of its own in the shipped classification.
    insert(schema::table::ReportTo, {{"_identity", "3"}, {"state", "3"}, {"identifier", "'RT3'"}});
    other("update [Enrolment] set [reportTo] = 3 where [_identity] = " + std::to_string(row));
    Viewer& shown = openTab("{ModuleEnrolment.concessionType|s}");
    selectModules({held[0], held[1]}, grid("{ModuleEnrolment.concessionType|s}"));
    const std::vector<std::string> listed = listOf("Set Concession Type as");
    ASSERT_GE(listed.size(), 2u) << joinedMenus();
    EXPECT_EQ(std::string(shown.common.defaultConcessionTypeTitle.cString()), listed[0]);
    const std::string code = page->shown->item(1).detail().cString();
    ASSERT_FALSE(code.empty());
    choose(listed[1]);
    EXPECT_EQ(code + "|0;" + code + "|0;", attribute("[concessionType]", "[concessionTypeIsDefault]"));
    selectModules({held[0], held[1]}, grid("{ModuleEnrolment.concessionType|s}"));
    listOf("Set Concession Type as");
    choose(listed[0]);
    const std::string fallback = shown.common.defaultConcessionTypeCode.cString();
    EXPECT_EQ(fallback + "|1;" + fallback + "|1;", attribute("[concessionType]", "[concessionTypeIsDefault]"));
}

// The set link greys without a module enrolment to highlight or without the edit right; a row
// gone since it was highlighted fails the apply and leaves the other row as it was.
TEST_P(ViewEnrolmentAttributesServer, TheSetLinkAndAFailedApply)
{
    openTab("{DeliveryMethod|s}", enrolment());
    EXPECT_EQ("off", link("Set Delivery Method as")) << joinedMenus();
    EXPECT_EQ("-", link("Set Assessment Method as"));
    EXPECT_EQ(std::string::npos, joinedDocument().find("Assessment Method")) << joinedDocument();
    EXPECT_NE(std::string::npos, joinedDocument().find(" Indicates the Delivery Method")) << joinedDocument();
    fore()->previousStep();
    pump();

    openTab("{DeliveryMethod|s}");
    selectModules({held[0], held[1]}, grid("{DeliveryMethod|s}"));
    listOf("Set Delivery Method as");
    const std::string before = attribute("[deliveryMethod]", "[deliveryMethodIsDefault]");
    other("delete from [ModuleEnrolment] where [_identity] = " + std::to_string(held[1]));
    EXPECT_ANY_THROW({
        com::Retained<qv::Elect> elect = page->shown;
        elect->item(1).run();
    });
    EXPECT_EQ(before.substr(0, before.find(';') + 1), attribute("[deliveryMethod]", "[deliveryMethodIsDefault]"));
    fore()->previousStep();
    pump();

    viewtest::grantRights(*application, {schema::item::Entry_moduleEnrolment});
    openTab("{DeliveryMethod|s}");
    selectModules({held[0]}, grid("{DeliveryMethod|s}"));
    EXPECT_EQ("denied", link("Set Delivery Method as")) << joinedMenus();
}

// The delivery methods tab against its reference image (VANTO_UPDATE_GOLDEN=1 makes it anew).
TEST_P(ViewEnrolmentAttributesServer, TheDeliveryMethodsTabMatchesItsImage)
{
    other("update [Enrolment] set [enrolmentDate] = '2025-02-03', [_created] = '2025-02-03 09:10:00', "
          "[_modified] = '2025-02-04 11:12:00' where [_identity] = " +
          std::to_string(row));
    other("update [ModuleEnrolment] set [deliveryMethod] = 1, [deliveryMethodIsDefault] = 1 where [_identity] = " +
          std::to_string(held[0]));
    other("update [ModuleEnrolment] set [deliveryMethod] = " + std::to_string(online) +
          ", [deliveryMethodIsDefault] = 0 where [_identity] = " + std::to_string(held[1]));
    openTab("{DeliveryMethod|s}");
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "enrolment-view-delivery-methods.png",
                                                   "source/Enrolments/tests/data"),
              "ok\n");
}

ODBC_ON_BOTH_SERVERS(ViewEnrolmentAttributesServer);

// ---- The detail tab -------------------------------------------------------------------------------

// The modules fixture with report-to bodies of New South Wales, Victoria and Queensland.
class ViewEnrolmentDetailServer : public ViewEnrolmentModulesServer {
protected:
    void SetUp() override
    {
        ViewEnrolmentModulesServer::SetUp();
        if (HasFatalFailure())
            return;
        for (int state : {1, 2, 3})
            insert(schema::table::ReportTo,
                   {{"_identity", std::to_string(state)},
                    {"state", std::to_string(state)},
                    {"identifier", "'RT" + std::to_string(state) + "'"}});
    }
    // The detail tab's document of the enrolment.
    std::string detailOf(int enrolmentRow)
    {
        Viewer& shown = open(enrolmentRow);
        shown.selectTab(shown.tab("Detail"));
        pump();
        return joinedDocument();
    }
    static std::string label(const char* caption) { return framework::localize(com::String(caption)).cString(); }
    static int occurrences(const std::string& all, const std::string& part)
    {
        int count = 0;
        for (size_t at = all.find(part); at != std::string::npos; at = all.find(part, at + part.size()))
            ++count;
        return count;
    }
};

// By the report-to state: Victoria shows no tuition fee, its override only when set and always
// the eligibility exemption; New South Wales the tuition fee and the training plan; Queensland
// under VET FEE-HELP the attendance once; without a default funding "Empty".
TEST_P(ViewEnrolmentDetailServer, TheFormByState)
{
    policy(R"({"vetFeeHelp":true})");
    struct Case {
        const char* name;
        int state;
        int course;
        std::string set;
        std::vector<const char*> shown, hidden;
        int attendance;
    };
    const std::vector<Case> cases = {
        {"Victoria",
         2,
         1,
         "",
         {"{Enrolment.eligibilityExemption}"},
         {"{Enrolment.tuitionFee}", "{Enrolment.commencementOverride}"},
         0},
        {"Victoria with override",
         2,
         1,
         "[commencementOverride] = '2025-03-04'",
         {"{Enrolment.eligibilityExemption}", "{Enrolment.commencementOverride}"},
         {"{Enrolment.tuitionFee}"},
         0},
        {"New South Wales",
         1,
         1,
         "",
         {"{Enrolment.tuitionFee}", "{Enrolment.trainingPlanDeveloped}"},
         {"{Enrolment.eligibilityExemption}"},
         0},
        {"Queensland loan", 3, 2, "", {"VET Student Loan"}, {"{Enrolment.tuitionFee}"}, 1},
        {"Queensland", 3, 1, "", {}, {"{Enrolment.tuitionFee}"}, 1},
    };
    for (const Case& each : cases) {
        const int made = enrolment({}, each.course);
        other("update [Enrolment] set [reportTo] = " + std::to_string(each.state) +
              (each.set.empty() ? "" : ", " + each.set) + " where [_identity] = " + std::to_string(made));
        const std::string all = detailOf(made);
        for (const char* caption : each.shown)
            EXPECT_NE(std::string::npos, all.find(label(caption))) << each.name << " " << caption << "\n" << all;
        for (const char* caption : each.hidden)
            EXPECT_EQ(std::string::npos, all.find(label(caption) + ":")) << each.name << " " << caption << "\n" << all;
        EXPECT_EQ(each.attendance, occurrences(all, label("{Enrolment.attendance}") + ":")) << each.name << "\n" << all;
        EXPECT_NE(std::string::npos, all.find("|Empty")) << each.name << "\n" << all;
        EXPECT_NE(std::string::npos, all.find("(SVTS's Program Enrolment identifier)")) << all;
        fore()->previousStep();
        pump();
    }
    const std::string funded = detailOf(row);
    EXPECT_EQ(std::string::npos, funded.find("|Empty")) << funded;
    EXPECT_NE(std::string::npos, funded.find("Fee for service")) << funded;
    // The defaults and an apprenticeship's centre as the references' link texts.
    EXPECT_NE(std::string::npos, funded.find(label("{Enrolment.defaultDeliveryLocation}") + ":|CAMPUS Campus"))
        << funded;
    EXPECT_NE(std::string::npos, funded.find(label("{Enrolment.defaultDeliveryMethod}") + ":|Classroom")) << funded;
    fore()->previousStep();
    pump();
    const int apprentice = enrolment();
    other("update [Enrolment] set [defaultFunding] = " +
          std::to_string(funding(apprentice, 2, {{"apprenticeshipCentre", "1"}})) +
          " where [_identity] = " + std::to_string(apprentice));
    const std::string centred = detailOf(apprentice);
    EXPECT_NE(std::string::npos, centred.find(label("{Funding.apprenticeshipCentre}") + ":|North Centre")) << centred;
}

// The archive boxes of the enrolment, newest first.
TEST_P(ViewEnrolmentDetailServer, TheArchiveBoxes)
{
    const int shelf = insert(schema::table::ArchiveBox, {{"name", "'Shelf 9'"}, {"number", "'0009'"}});
    const int crate = insert(schema::table::ArchiveBox, {{"name", "'Crate 2'"}, {"number", "'0002'"}});
    for (const auto& [box, date] : {std::pair{shelf, "2025-01-01"}, std::pair{crate, "2025-06-01"}})
        insert(schema::table::Event,
               {{"enrolment", std::to_string(row)},
                {"date", std::string("'") + date + "'"},
                {"subject", "''"},
                {"archiveBox", std::to_string(box)},
                {"type", std::to_string(CHOICE(EventType, archiveBox)->identity())}});
    const std::string all = detailOf(row);
    ASSERT_NE(std::string::npos, all.find("Recent Archive Boxes")) << all;
    EXPECT_LT(all.find("Crate 2"), all.find("Shelf 9")) << all;
}

// Under the console option "Change" writes a new identifier that Python's uuid reads, and
// "Change All" one for every module enrolment; without it neither link is written.
TEST_P(ViewEnrolmentDetailServer, TheIdentifierChanges)
{
    EXPECT_EQ("-", (detailOf(row), link("Change")));
    fore()->previousStep();
    pump();
    application->setChangeEnrolmentUuidEnabled(true);
    detailOf(row);
    const std::string before = single("select [uuid] from [Enrolment] where [_identity] = " + std::to_string(row));
    clickLink("Change");
    const std::string after = single("select [uuid] from [Enrolment] where [_identity] = " + std::to_string(row));
    EXPECT_NE(before, after);
    platform::CaptureOptions input;
    input.input = after;
    const platform::CapturedRun checked = platform::runAndCapture(
        {"/usr/bin/python3", "-c", "import sys, uuid; print(uuid.UUID(sys.stdin.read().strip()).version)"}, input);
    EXPECT_EQ(0, checked.exitCode) << after << checked.output;
    EXPECT_EQ("4\n", checked.output);

    const std::string modulesBefore = other(
        "select [uuid] from [ModuleEnrolment] where [enrolment] = " + std::to_string(row) + " order by [_identity]");
    clickLink("Change All Modules");
    const std::string modulesAfter = other(
        "select [uuid] from [ModuleEnrolment] where [enrolment] = " + std::to_string(row) + " order by [_identity]");
    EXPECT_NE(modulesBefore, modulesAfter);
    EXPECT_EQ("2",
              single("select count(distinct [uuid]) from [ModuleEnrolment] where [enrolment] = " + std::to_string(row) +
                     " and [uuid] like '%-4%'"));
    application->setChangeEnrolmentUuidEnabled(false);
}

// Cases whose text or drawing is the same on every server: run on one.
class ViewEnrolmentDetailMariaDB : public ViewEnrolmentDetailServer {};

// The selects of the recent events and of the archive boxes, newest first, in the text SQL Server
// and Firebird are sent.
TEST_P(ViewEnrolmentDetailMariaDB, TheTabsSelectsAsEveryServerReadsThem)
{
    odbc::Command* command = application->queryCommand();
    auto textOf = [command](fabrication::Query& query, fabrication::Sort* sort) {
        fabrication::SqlSelect select(false);
        std::uint16_t parameter = 0;
        query.writeSelectText(select, *command, parameter, sort, nullptr);
        command->reset();
        return std::string(select.text().text());
    };
    ViewEnrolment_events::EventQuery events;
    events.addReferEquals(events.enrolment, 7);
    const std::string recent = textOf(events, &events.byDate);
    EXPECT_NE(std::string::npos, recent.find("where [Event].[enrolment] = ? order by [Event].[date] DESC")) << recent;
    testsupport::expectSqlServerAndFirebirdText(*command, recent);
    ViewEnrolment_detail::ArchiveBoxGrid::Events boxes;
    boxes.archiveBox.whereNotNull();
    boxes.addReferEquals(boxes.enrolment, 7);
    const std::string archived = textOf(boxes, &boxes.byDate);
    std::string lower = archived;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_NE(std::string::npos, lower.find("[event].[archivebox] is not null")) << archived;
    testsupport::expectSqlServerAndFirebirdText(*command, archived);
}

// A Victorian enrolment's detail tab against its reference image (VANTO_UPDATE_GOLDEN=1 makes it
// anew).
TEST_P(ViewEnrolmentDetailServer, TheVictorianTabMatchesItsImage)
{
    other("update [Enrolment] set [reportTo] = 2, [enrolmentDate] = '2025-02-03', [commencementOverride] = "
          "'2025-03-04', [uuid] = '6f1c2a4e-8b0d-4c3e-9a57-2d6b1e0f9c11', [_created] = '2025-02-03 09:10:00', "
          "[_modified] = '2025-02-04 11:12:00' where [_identity] = " +
          std::to_string(row));
    detailOf(row);
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "enrolment-view-detail-victoria.png",
                                                   "source/Enrolments/tests/data"),
              "ok\n");
}

ODBC_ON_BOTH_SERVERS(ViewEnrolmentDetailServer);
ODBC_ON_MARIADB(ViewEnrolmentDetailMariaDB);

ODBC_ON_BOTH_SERVERS(ViewEnrolmentPageServer);
ODBC_ON_MARIADB(ViewEnrolmentPageMariaDB);
ODBC_ON_BOTH_SERVERS(ViewEnrolmentCourseChangeServer);

// ---- The invoices, placements and tasks tabs ---------------------------------------------------------

// The module enrolments of the modules tests with the invoices, payments, placements and tasks
// written through the server's own client; the pages these tabs open by name are caught.
class ViewEnrolmentMoneyServer : public ViewEnrolmentModulesServer {
protected:
    void SetUp() override
    {
        ViewEnrolmentModulesServer::SetUp();
        if (HasFatalFailure())
            return;
        for (const char* name : CaughtNames)
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                auto* identity = dynamic_cast<var::Identity*>(given.object);
                caught.push_back(
                    {name, given.number, identity != nullptr ? identity->identity() : -1, given.object != nullptr});
                return PageFactories::placeholder(name);
            });
    }
    void TearDown() override
    {
        for (const char* name : CaughtNames)
            PageFactories::remove(name);
        ViewEnrolmentModulesServer::TearDown();
    }

    Viewer& openTab(const char* title, com::Object* context = nullptr, int enrolmentRow = 0)
    {
        Viewer& shown = open(enrolmentRow != 0 ? enrolmentRow : row, false, context);
        shown.selectTab(shown.tab(title));
        pump();
        return shown;
    }
    template <class Tab>
    Tab& current()
    {
        return *dynamic_cast<Tab*>(page->currentTab());
    }
    int eventOf(framework::ModelOfChoiceItem* type, const std::string& date, const std::string& subject,
                int enrolmentRow = 0)
    {
        return insert(schema::table::Event,
                      {{"enrolment", std::to_string(enrolmentRow != 0 ? enrolmentRow : row)},
                       {"date", "'" + date + "'"},
                       {"subject", "'" + subject + "'"},
                       {"type", std::to_string(type->identity())}});
    }
    // An invoice event with its Invoice row of the total (cents); the two identities.
    std::pair<int, int> invoice(const std::string& date, const std::string& subject, int total, int enrolmentRow = 0)
    {
        const int event = eventOf(CHOICE(EventType, invoice), date, subject, enrolmentRow);
        const int made =
            insert(schema::table::Invoice,
                   {{"event", std::to_string(event)}, {"total", std::to_string(total)}, {"employerInvoiced", "0"}});
        return {event, made};
    }
    // A payment event of the total with an installment of each amount against its invoice row.
    int payment(const std::string& date, int total, const std::vector<std::pair<int, int>>& installments)
    {
        const int event = eventOf(CHOICE(EventType, receivePayment), date, "Payment");
        const int made =
            insert(schema::table::ReceivePayment, {{"event", std::to_string(event)}, {"total", std::to_string(total)}});
        for (const auto& [invoiceRow, amount] : installments)
            insert(schema::table::ReceivePaymentInstallment,
                   {{"receivePayment", std::to_string(made)},
                    {"invoice", std::to_string(invoiceRow)},
                    {"amount", std::to_string(amount)}});
        return event;
    }
    // The document line that holds the text, empty when none does.
    std::string lineWith(const std::string& text) const
    {
        for (const std::string& line : document())
            for (size_t from = 0, to = 0; from < line.size(); from = to + 1) {
                to = line.find('\n', from);
                if (to == std::string::npos)
                    to = line.size();
                const std::string part = line.substr(from, to - from);
                if (part.find(text) != std::string::npos)
                    return part;
            }
        return "";
    }
    static std::string money(long long cents) { return com::formatMoney(static_cast<std::int32_t>(cents)); }

    struct Caught {
        std::string name;
        int number;
        int identity;
        bool object;
    };
    // The rows of a select through the server's client, each split into its fields.
    std::vector<std::vector<std::string>> rows(const std::string& sql)
    {
        std::vector<std::vector<std::string>> out;
        std::stringstream lines(other(sql));
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> fields;
            for (size_t from = 0, to = 0; from <= line.size(); from = to + 1) {
                to = line.find_first_of("\t|", from);
                if (to == std::string::npos)
                    to = line.size();
                fields.push_back(line.substr(from, to - from));
            }
            out.push_back(fields);
        }
        return out;
    }
    // Whether the texts stand in the line in that order.
    static bool inOrder(const std::string& line, const std::vector<std::string>& texts)
    {
        size_t at = 0;
        for (const std::string& text : texts) {
            at = line.find(text, at);
            if (at == std::string::npos)
                return false;
            at += text.size();
        }
        return true;
    }
    // "on", "off" (written, not enabled now) or "denied" (a greyed label, or absent) in the grid's
    // own menu, as the grid writes it while focused.
    static std::string menuLink(fabrication::GridEntry& grid, const std::string& text)
    {
        com::Retained<qv::Menu> menu = grid.makeGridMenu(true);
        qv::Link* found = menu ? shelltest::findLink(menu.get(), text) : nullptr;
        return found == nullptr ? "denied" : found->isEnabled() ? "on" : "off";
    }
    static int shortCutOf(fabrication::GridEntry& grid, const std::string& text)
    {
        com::Retained<qv::Menu> menu = grid.makeGridMenu(true);
        qv::Link* found = menu ? shelltest::findLink(menu.get(), text) : nullptr;
        return found == nullptr ? -1 : found->shortCut();
    }
    void deny(framework::ModelOfChoiceItem* type, bool add, bool edit)
    {
        PermissionTables::Rows rules;
        rules.event.push_back({type, 1, add ? Permission::Deny : Permission::Skip, Permission::Skip,
                               edit ? Permission::Deny : Permission::Skip, Permission::Skip});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rules);
    }
    // The highlighted rows of a grid at the level (0 a simple grid's rows or folders, 1 items),
    // the page written again and the grid focused.
    void highlight(fabrication::GridEntry& grid, const std::vector<int>& keys, int level)
    {
        com::Retained<adt::Set<unsigned int>> set;
        set.adopt(new adt::Set<unsigned int>);
        for (int key : keys)
            set->insert(static_cast<unsigned int>(key));
        grid.selectSet(set, level);
        page->refresh();
        pump();
        ASSERT_TRUE(grid.focusGrid());
        pump();
    }

    std::vector<Caught> caught;
    static constexpr const char* CaughtNames[] = {"EditEventPage.openReceivePayment", "ViewPlacementPage"};
};

// Random invoices, installments and payments (a fixed seed): each invoice row shows its total,
// what its installments paid and what is still due as the hand-written select has them, oldest
// first; the footers add up the rows; an invoice without installments is due in full; another
// enrolment's invoice is not listed.
TEST_P(ViewEnrolmentMoneyServer, EachInvoiceIsDueItsTotalLessItsPayments)
{
    std::mt19937 random(145);
    std::uniform_int_distribution<int> amount(1, 90000);
    std::vector<std::pair<int, int>> invoices;
    for (int i = 0; i < 6; ++i)
        invoices.push_back(
            invoice("2025-03-" + std::to_string(20 - i), "Invoice " + std::to_string(i), amount(random)));
    invoice("2025-03-01", "Not this enrolment", 5000, enrolment());
    long long paymentTotal = 0;
    for (int p = 0; p < 5; ++p) {
        // The last invoice is never paid: it is due in full.
        std::vector<int> which = {0, 1, 2, 3, 4};
        std::shuffle(which.begin(), which.end(), random);
        std::vector<std::pair<int, int>> parts;
        int total = 0;
        for (int n = std::uniform_int_distribution<int>(1, 3)(random); n > 0; --n) {
            const int part = amount(random) / 4;
            parts.push_back({invoices[static_cast<size_t>(which[static_cast<size_t>(n)])].second, part});
            total += part;
        }
        payment("2025-04-1" + std::to_string(p), total, parts);
        paymentTotal += total;
    }
    openTab("{Invoice|s}");
    const auto expected = rows("select [e].[subject], [i].[total], coalesce([p].[paid], 0) from [Invoice] [i] "
                               "join [Event] [e] on [e].[_identity] = [i].[event] left join (select [invoice], "
                               "sum([amount]) as [paid] from [ReceivePaymentInstallment] group by [invoice]) [p] on "
                               "[p].[invoice] = [i].[_identity] where [e].[enrolment] = " +
                               std::to_string(row) + " order by [e].[date]");
    ASSERT_EQ(6u, expected.size()) << other("select * from [Invoice]");
    const std::string all = joinedDocument();
    long long totals = 0, paid = 0;
    size_t previous = 0;
    for (const auto& fields : expected) {
        const long long total = std::stoll(fields.at(1)), part = std::stoll(fields.at(2));
        const std::string line = lineWith(fields.at(0));
        EXPECT_TRUE(inOrder(line, {money(total), money(part), money(total - part), fields.at(0)}))
            << fields.at(0) << ": " << line << "\n"
            << all;
        const size_t at = all.find(fields.at(0));
        EXPECT_LT(previous, at) << fields.at(0) << " out of order\n" << all;
        previous = at;
        totals += total;
        paid += part;
    }
    // The unpaid one: due in full.
    EXPECT_EQ("0",
              single("select count(*) from [ReceivePaymentInstallment] where [invoice] = " +
                     std::to_string(invoices[5].second)));
    const long long unpaid =
        std::stoll(single("select [total] from [Invoice] where [_identity] = " + std::to_string(invoices[5].second)));
    EXPECT_TRUE(inOrder(lineWith("Invoice 5"), {money(unpaid), money(0), money(unpaid)})) << all;
    EXPECT_NE(std::string::npos, all.find("|" + money(totals) + "|" + money(paid) + "|" + money(totals - paid) + "|"))
        << money(totals) << " " << money(paid) << "\n"
        << all;
    EXPECT_NE(std::string::npos, all.find(money(paymentTotal))) << all;
    EXPECT_EQ(std::string::npos, all.find("Not this enrolment")) << all;
}

// "Not Invoiced" leaves out the module enrolments an invoice event names and keeps one named only
// by another type's event. "Add an Invoice" opens an invoice of the highlighted module enrolments,
// and nothing when no module enrolment row is left to highlight; opening an invoice row, or its
// "Receive Payment" link, starts a payment against that invoice event.
TEST_P(ViewEnrolmentMoneyServer, NotInvoicedAndTheInvoiceActions)
{
    const int third = moduleEnrolment(core, modules[2]);
    const auto billed = invoice("2025-03-05", "Term fees", 120000);
    insert(schema::table::ModuleEvent,
           {{"event", std::to_string(billed.first)},
            {"moduleEnrolment", std::to_string(held[0])},
            {"type", std::to_string(CHOICE(ModuleEventType, referenced)->identity())}});
    const int call = eventOf(CHOICE(EventType, contact), "2025-03-06", "Call");
    insert(schema::table::ModuleEvent,
           {{"event", std::to_string(call)},
            {"moduleEnrolment", std::to_string(held[1])},
            {"type", std::to_string(CHOICE(ModuleEventType, referenced)->identity())}});
    EditEventDelegate::registerFactory(CHOICE(EventType, invoice),
                                       [](EditEventPage& made, EditEventDelegate::Item* type) {
                                           com::Retained<EditEventDelegate> plain;
                                           plain.adopt(new EditEventDelegate(made, type));
                                           plain->attach();
                                       });
    openTab("{Invoice|s}");
    const std::string all = joinedDocument();
    const std::string notInvoiced = all.substr(std::min(all.size(), all.find("Not Invoiced")));
    EXPECT_EQ(std::string::npos, notInvoiced.find("Module 0")) << all;
    EXPECT_NE(std::string::npos, notInvoiced.find("Module 1")) << all;
    EXPECT_NE(std::string::npos, notInvoiced.find("Module 2")) << all;

    ViewEnrolment_invoices& tab = current<ViewEnrolment_invoices>();
    const std::string add = "Add an Invoice";
    highlight(tab.modules, {held[1], third}, 1);
    EXPECT_EQ("on", menuLink(tab.modules, add)) << joinedMenus();
    {
        com::Retained<qv::Menu> menu = tab.modules.makeGridMenu(true);
        shelltest::findLink(menu.get(), add)->click();
        pump();
    }
    auto* editor = dynamic_cast<EditEventPage*>(fore());
    ASSERT_NE(nullptr, editor) << joinedDocument();
    EXPECT_TRUE(editor->record.type.is(CHOICE(EventType, invoice)));
    std::vector<int> named;
    decltype(editor->record.modules)::Iterate rows(editor->record.modules);
    while (EventAlter::Module* module = rows.next())
        named.push_back(module->moduleEnrolment.identity());
    std::sort(named.begin(), named.end());
    EXPECT_EQ((std::vector<int>{held[1], third}), named);
    editor->discard();
    pump();

    // Everything invoiced: no row to highlight, and nothing opens.
    for (int each : {held[1], third})
        insert(schema::table::ModuleEvent,
               {{"event", std::to_string(billed.first)},
                {"moduleEnrolment", std::to_string(each)},
                {"type", std::to_string(CHOICE(ModuleEventType, referenced)->identity())}});
    Viewer& none = openTab("{Invoice|s}");
    current<ViewEnrolment_invoices>().modules.addInvoiceClicked(nullptr);
    pump();
    EXPECT_EQ(static_cast<qv::Page*>(&none), fore());
    fore()->previousStep();
    pump();

    openTab("{Invoice|s}");
    current<ViewEnrolment_invoices>().invoices.openRecord(var::Identity::create(billed.first));
    pump();
    ASSERT_EQ(1u, caught.size());
    fore()->previousStep();
    pump();
    highlight(current<ViewEnrolment_invoices>().invoices, {billed.first}, 0);
    clickLink("Receive Payment");
    ASSERT_EQ(2u, caught.size()) << joinedMenus();
    for (const Caught& each : caught) {
        EXPECT_EQ("EditEventPage.openReceivePayment", each.name);
        EXPECT_EQ(row, each.number);
        EXPECT_EQ(billed.first, each.identity);
    }
}

// The invoices grid's add link follows the add right on invoices, whatever the edit right; the
// "Add an Invoice" of "Not Invoiced" too, and "Receive Payment" the add right on payments.
TEST_P(ViewEnrolmentMoneyServer, TheInvoiceLinksFollowTheAddRight)
{
    invoice("2025-03-05", "Term fees", 120000);
    struct Case {
        framework::ModelOfChoiceItem* type;
        bool addDenied, editDenied;
        const char* invoices;
        const char* notInvoiced;
        const char* payment;
    } const cases[] = {
        {CHOICE(EventType, invoice), false, false, "on", "on", "on"},
        {CHOICE(EventType, invoice), false, true, "on", "on", "on"},
        {CHOICE(EventType, invoice), true, false, "denied", "denied", "on"},
        {CHOICE(EventType, receivePayment), true, false, "on", "on", "denied"},
    };
    for (const Case& each : cases) {
        viewtest::grantRights(*application);
        deny(each.type, each.addDenied, each.editDenied);
        openTab("{Invoice|s}");
        ViewEnrolment_invoices& tab = current<ViewEnrolment_invoices>();
        const std::string label =
            std::string(each.type->name()->text()) + (each.addDenied ? " add" : "") + (each.editDenied ? " edit" : "");
        EXPECT_EQ(each.invoices, menuLink(tab.invoices, "Add an Invoice")) << label;
        EXPECT_EQ(each.notInvoiced, menuLink(tab.modules, "Add an Invoice")) << label;
        EXPECT_EQ(each.payment, menuLink(tab.invoices, "Receive Payment")) << label;
        // One short cut per key on the page: Ctrl+A adds an invoice, and the payments' add has none.
        if (&each == &cases[0]) {
            EXPECT_EQ(16384 + 'A', shortCutOf(tab.invoices, "Add an Invoice"));
            EXPECT_EQ(0, shortCutOf(tab.payments, "Receive Payment"));
            EXPECT_EQ(-1, shortCutOf(tab.payments, "Add a Receive Payment"));
        }
        fore()->previousStep();
        pump();
    }
}

// ---- Placements ---------------------------------------------------------------------------------------

class ViewEnrolmentPlacementsServer : public ViewEnrolmentMoneyServer {
protected:
    void SetUp() override
    {
        ViewEnrolmentMoneyServer::SetUp();
        if (HasFatalFailure())
            return;
        policy(R"({"placement":true,"task":true})");
        acme = insert(schema::table::Employer, {{"name", "'Acme Works'"}});
        bay = insert(schema::table::Employer, {{"name", "'Bay Builders'"}});
    }
    int placement(int employer, const std::string& commenced, int enrolmentRow = 0)
    {
        return insert(schema::table::Placement,
                      {{"enrolment", std::to_string(enrolmentRow != 0 ? enrolmentRow : row)},
                       {"at", std::to_string(employer)},
                       {"commencementDate", "'" + commenced + "'"},
                       {"completionDate", "null"}});
    }
    void hours(int placementRow, int worked)
    {
        const int event = eventOf(CHOICE(EventType, placementHours), "2025-05-01", "Hours");
        insert(schema::table::PlacementHours,
               {{"event", std::to_string(event)},
                {"placement", std::to_string(placementRow)},
                {"hours", std::to_string(worked)}});
    }

    int acme = 0, bay = 0;
};

// The hours column sums each placement's hours (as the select over PlacementHours does); the
// follow-up links need exactly one highlighted placement, the add link none; the hours link opens
// the hours event of that placement, and a row its view with the page's context.
TEST_P(ViewEnrolmentPlacementsServer, TheHoursAndTheFollowUpLinks)
{
    const int first = placement(acme, "2025-03-01");
    const int second = placement(bay, "2025-04-01");
    placement(acme, "2025-03-02", enrolment());
    for (int worked : {5, 7, 8})
        hours(first, worked);
    openTab("{Placement|s}");
    const std::string all = joinedDocument();
    const std::string summed =
        single("select sum([hours]) from [PlacementHours] where [placement] = " + std::to_string(first));
    EXPECT_EQ("20", summed);
    EXPECT_TRUE(inOrder(lineWith("Acme Works"), {"Acme Works", summed})) << all;
    EXPECT_LT(all.find("Acme Works"), all.find("Bay Builders")) << all;
    EXPECT_EQ(all.find("Acme Works"), all.rfind("Acme Works")) << all;

    ViewEnrolment_placements::PlacementGrid& grid = current<ViewEnrolment_placements>().grid;
    const std::vector<std::string> followUps = {"Add Placement Hours Event", "Add Placement Comment Event",
                                                "Add Placement Completion Event"};
    for (const auto& [keys, state] :
         {std::pair{std::vector<int>{first}, "on"}, std::pair{std::vector<int>{first, second}, "off"}}) {
        highlight(grid, keys, 0);
        EXPECT_EQ("on", menuLink(grid, "Add a Placement")) << keys.size() << "\n" << joinedMenus();
        for (const std::string& link : followUps)
            EXPECT_EQ(state, menuLink(grid, link)) << link << " " << keys.size();
    }
    highlight(grid, {second}, 0);
    grid.addHours();
    pump();
    auto* editor = dynamic_cast<EditEventPage*>(fore());
    ASSERT_NE(nullptr, editor);
    EXPECT_TRUE(editor->record.type.is(CHOICE(EventType, placementHours)));
    EXPECT_EQ(second, editor->record.placement.identity());
    editor->discard();
    pump();

    com::Retained<Browsing> context;
    context.adopt(new Browsing());
    Viewer& browsing = openTab("{Placement|s}", context);
    current<ViewEnrolment_placements>().grid.viewRecord(var::Identity::create(first));
    pump();
    ASSERT_EQ(1u, caught.size());
    EXPECT_EQ("ViewPlacementPage", caught[0].name);
    EXPECT_EQ(first, caught[0].number);
    EXPECT_TRUE(caught[0].object);
    EXPECT_EQ("denied", menuLink(current<ViewEnrolment_placements>().grid, "Add a Placement"));
    browsing.previousStep();
    pump();

    // An enrolment without placements: nothing to highlight, only the add link works.
    openTab("{Placement|s}", nullptr, enrolment());
    for (const std::string& link : followUps)
        EXPECT_EQ("off", menuLink(current<ViewEnrolment_placements>().grid, link)) << link;
    EXPECT_EQ("on", menuLink(current<ViewEnrolment_placements>().grid, "Add a Placement"));
}

// ---- Tasks --------------------------------------------------------------------------------------------

// The outstanding tasks by the enrolment's status, one table against the hand-written select: a
// task introduced after the enrolment date is never outstanding, nor one this enrolment completed
// (another enrolment's completion does not count); statuses outside the list offer every process.
TEST_P(ViewEnrolmentPlacementsServer, TheOutstandingTasksByStatus)
{
    other("update [Enrolment] set [enrolmentDate] = '2025-02-10' where [_identity] = " + std::to_string(row));
    const char* const processes[] = {"enrolment", "commencement", "cancellation", "successfulCompletion",
                                     "unsuccessfulCompletion"};
    std::vector<std::string> names;
    for (const char* name : processes) {
        framework::ModelOfChoiceItem* item = nullptr;
        ASSERT_TRUE(schema::Process_->findItemByName(item, com::Atom::intern(name)));
        for (const auto& [when, date] :
             {std::pair{"early", "2025-01-01"}, std::pair{"same", "2025-02-10"}, std::pair{"late", "2025-03-01"}}) {
            names.push_back(std::string("Task ") + name + " " + when);
            insert(schema::table::Task,
                   {{"name", "'" + names.back() + "'"},
                    {"process", std::to_string(item->identity())},
                    {"introductionDate", std::string("'") + date + "'"}});
        }
    }
    auto completeFor = [&](const std::string& name, int enrolmentRow) {
        const int event = eventOf(CHOICE(EventType, taskComplete), "2025-02-20", name, enrolmentRow);
        insert(schema::table::EventTask,
               {{"event", std::to_string(event)},
                {"task", single("select [_identity] from [Task] where [name] = '" + name + "'")}});
    };
    completeFor("Task enrolment early", row);
    completeFor("Task commencement early", enrolment());
    const std::string enrolment = std::to_string(CHOICE(Process, enrolment)->identity()),
                      commencement = std::to_string(CHOICE(Process, commencement)->identity());
    struct Case {
        framework::ModelOfChoiceItem* status;
        std::string processes;
    } const cases[] = {
        {CHOICE(EnrolmentStatus, enrolled), enrolment},
        {CHOICE(EnrolmentStatus, training), enrolment + ", " + commencement},
        {CHOICE(EnrolmentStatus, cancelled),
         enrolment + ", " + commencement + ", " + std::to_string(CHOICE(Process, cancellation)->identity())},
        {CHOICE(EnrolmentStatus, completedUnsuccessfully),
         enrolment + ", " + commencement + ", " + std::to_string(CHOICE(Process, unsuccessfulCompletion)->identity())},
        {CHOICE(EnrolmentStatus, completedSuccessfully),
         enrolment + ", " + commencement + ", " + std::to_string(CHOICE(Process, successfulCompletion)->identity())},
        {CHOICE(EnrolmentStatus, suspended), ""},
        {CHOICE(EnrolmentStatus, didNotStart), ""},
    };
    for (const Case& each : cases) {
        const std::string status = each.status->name()->text();
        other("update [Enrolment] set [status] = " + std::to_string(each.status->identity()) +
              " where [_identity] = " + std::to_string(row));
        std::vector<std::string> expected;
        for (const auto& fields :
             rows("select [t].[name] from [Task] [t], [Enrolment] [e] where [e].[_identity] = " + std::to_string(row) +
                  " and [t].[introductionDate] <= [e].[enrolmentDate] and not exists (select 1 from [EventTask] [k] "
                  "join [Event] [v] on [v].[_identity] = [k].[event] where [k].[task] = [t].[_identity] and "
                  "[v].[enrolment] = [e].[_identity])" +
                  (each.processes.empty() ? "" : " and [t].[process] in (" + each.processes + ")") +
                  " order by [t].[name]"))
            expected.push_back(fields.at(0));
        openTab("{Task|s}");
        const std::string all = joinedDocument();
        const size_t split = all.find("Completed Tasks");
        ASSERT_NE(std::string::npos, split) << all;
        const std::string outstanding = all.substr(0, split);
        std::vector<std::string> shown;
        for (const std::string& name : names)
            if (outstanding.find("\n" + name + "|") != std::string::npos)
                shown.push_back(name);
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(expected, shown) << status << "\n" << outstanding;
        EXPECT_EQ(std::string::npos, outstanding.find(" late")) << status;
        fore()->previousStep();
        pump();
    }
}

// "Complete Task" on the one highlighted task opens its event with the task's name as subject;
// once saved the task leaves "Outstanding Tasks" for "Completed Tasks". Without the edit right on
// tasks the link is greyed.
TEST_P(ViewEnrolmentPlacementsServer, CompletingATaskMovesIt)
{
    other("update [Enrolment] set [enrolmentDate] = '2025-02-10' where [_identity] = " + std::to_string(row));
    const int task = insert(schema::table::Task,
                            {{"name", "'Induction done'"},
                             {"process", std::to_string(CHOICE(Process, enrolment)->identity())},
                             {"introductionDate", "'2025-01-01'"}});
    openTab("{Task|s}");
    ViewEnrolment_tasks& tab = current<ViewEnrolment_tasks>();
    highlight(tab.outstanding, {task}, 0);
    clickLink("Complete Task");
    auto* editor = dynamic_cast<EditEventPage*>(fore());
    ASSERT_NE(nullptr, editor) << joinedDocument();
    EXPECT_EQ("Induction done", std::string(editor->record.subject.displayText().text()));
    ASSERT_TRUE(editor->save()) << joinedMenus() << joinedDocument();
    pump();
    EXPECT_EQ(std::to_string(task), single("select [task] from [EventTask]"));
    while (fore() != nullptr && fore() != page.get() && dynamic_cast<Viewer*>(fore()) == nullptr) {
        fore()->previousStep();
        pump();
    }
    page->refresh();
    pump();
    const std::string all = joinedDocument();
    const size_t split = all.find("Completed Tasks");
    ASSERT_NE(std::string::npos, split) << all;
    EXPECT_EQ(std::string::npos, all.substr(0, split).find("Induction done")) << all;
    EXPECT_NE(std::string::npos, all.substr(split).find("Induction done")) << all;
    fore()->previousStep();
    pump();

    viewtest::grantRights(*application, {CHOICE(Entry, task)});
    openTab("{Task|s}");
    EXPECT_EQ("denied", menuLink(current<ViewEnrolment_tasks>().outstanding, "Complete Task"));
}

// Cases whose text or drawing is the same on every server: run on one.
class ViewEnrolmentPlacementsMariaDB : public ViewEnrolmentPlacementsServer {};

// The selects of the invoices, payments, not-invoiced module enrolments and outstanding and
// completed tasks, as the tabs last wrote them, in the text SQL Server and Firebird are sent.
TEST_P(ViewEnrolmentPlacementsMariaDB, TheTabsSelectsAsEveryServerReadsThem)
{
    odbc::Command* command = application->queryCommand();
    auto textOf = [command](fabrication::Query& query, fabrication::Sort* sort) {
        fabrication::SqlSelect select(false);
        std::uint16_t parameter = 0;
        query.writeSelectText(select, *command, parameter, sort, nullptr);
        command->reset();
        return std::string(select.text().text());
    };
    auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    other("update [Enrolment] set [status] = " + std::to_string(CHOICE(EnrolmentStatus, training)->identity()) +
          " where [_identity] = " + std::to_string(row));
    openTab("{Invoice|s}");
    ViewEnrolment_invoices& money = current<ViewEnrolment_invoices>();
    const std::string invoices = textOf(money.invoices.query, &money.invoices.query.byDate);
    EXPECT_NE(std::string::npos, lower(invoices).find("sum(")) << invoices;
    testsupport::expectSqlServerAndFirebirdText(*command, invoices);
    const std::string payments = textOf(money.payments.query, &money.payments.query.byDate);
    testsupport::expectSqlServerAndFirebirdText(*command, payments);
    const std::string notInvoiced = textOf(money.modules.items, nullptr);
    EXPECT_NE(std::string::npos, lower(notInvoiced).find("not exists")) << notInvoiced;
    testsupport::expectSqlServerAndFirebirdText(*command, notInvoiced);
    fore()->previousStep();
    pump();

    openTab("{Task|s}");
    ViewEnrolment_tasks& tasks = current<ViewEnrolment_tasks>();
    const std::string outstanding = textOf(tasks.outstanding.query, nullptr);
    EXPECT_NE(std::string::npos, lower(outstanding).find("not exists")) << outstanding;
    EXPECT_NE(std::string::npos, lower(outstanding).find(" or ")) << outstanding;
    testsupport::expectSqlServerAndFirebirdText(*command, outstanding);
    testsupport::expectSqlServerAndFirebirdText(*command, textOf(tasks.completed.query, nullptr));
}

// The three tabs against their reference images (VANTO_UPDATE_GOLDEN=1 makes them anew).
TEST_P(ViewEnrolmentPlacementsServer, TheTabsMatchTheirImages)
{
    other("update [Enrolment] set [enrolmentDate] = '2025-02-03', [_created] = '2025-02-03 09:10:00', "
          "[_modified] = '2025-02-04 11:12:00' where [_identity] = " +
          std::to_string(row));
    // The payments read as payments, not as the action that receives one.
    openTab("{Invoice|s}");
    const std::vector<std::string> empty = document();
    for (const char* line : {"Payments", "No Payments found."})
        EXPECT_NE(empty.end(), std::find(empty.begin(), empty.end(), line)) << line << "\n"
                                                                            << ::testing::PrintToString(empty);
    fore()->previousStep();
    pump();
    const auto fees = invoice("2025-03-05", "Term fees", 120000);
    invoice("2025-03-20", "Materials", 8550);
    payment("2025-03-25", 50000, {{fees.second, 50000}});
    insert(schema::table::ModuleEvent,
           {{"event", std::to_string(fees.first)},
            {"moduleEnrolment", std::to_string(held[0])},
            {"type", std::to_string(CHOICE(ModuleEventType, referenced)->identity())}});
    const int first = placement(acme, "2025-03-01");
    placement(bay, "2025-04-01");
    hours(first, 12);
    insert(schema::table::Task,
           {{"name", "'Induction done'"},
            {"process", std::to_string(CHOICE(Process, enrolment)->identity())},
            {"introductionDate", "'2025-01-01'"}});
    const int signedPlan = insert(schema::table::Task,
                                  {{"name", "'Training plan signed'"},
                                   {"process", std::to_string(CHOICE(Process, enrolment)->identity())},
                                   {"introductionDate", "'2025-01-01'"}});
    const int done = eventOf(CHOICE(EventType, taskComplete), "2025-02-20", "Training plan signed");
    insert(schema::table::EventTask, {{"event", std::to_string(done)}, {"task", std::to_string(signedPlan)}});
    for (const auto& [title, image] : {std::pair{"{Invoice|s}", "enrolment-view-invoices.png"},
                                       std::pair{"{Placement|s}", "enrolment-view-placements.png"},
                                       std::pair{"{Task|s}", "enrolment-view-tasks.png"}}) {
        openTab(title);
        EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), image, "source/Enrolments/tests/data"),
                  "ok\n")
            << image;
        fore()->previousStep();
        pump();
    }
}

ODBC_ON_BOTH_SERVERS(ViewEnrolmentMoneyServer);
ODBC_ON_BOTH_SERVERS(ViewEnrolmentPlacementsServer);
ODBC_ON_MARIADB(ViewEnrolmentPlacementsMariaDB);

// ---- A new database -------------------------------------------------------------------------------

// The enrolment of a database as a new installation has it: the event kinds as the program's
// start-up registers them (each type's real form, fees too), and the defaults its sign-in makes,
// run once the test has made what it wants made before.
class ViewEnrolmentNewDatabaseServer : public ViewEnrolmentModulesServer {
protected:
    // The program's registration as the start-up runs it, over a table emptied first; what it
    // registered is kept, since the events tab's fixture gives every type a form of its own after.
    static void startUpRegistration()
    {
        framework::ModelOfChoice::Items::Iterate clear(schema::EventType_);
        while (framework::ModelOfChoiceItem* type = clear.next())
            EditEventDelegate::registerFactory(type, nullptr);
        registerEventsPages();
        registerFeesPages();
        registered().clear();
        framework::ModelOfChoice::Items::Iterate walk(schema::EventType_);
        while (framework::ModelOfChoiceItem* type = walk.next())
            registered().emplace_back(type, EditEventDelegate::factoryFor(type));
    }
    static std::vector<std::pair<framework::ModelOfChoiceItem*, EditEventDelegate::Factory>>& registered()
    {
        static std::vector<std::pair<framework::ModelOfChoiceItem*, EditEventDelegate::Factory>> kinds;
        return kinds;
    }
    void SetUp() override
    {
        registered().clear();
        Application::registerPagesWhenDefined(&startUpRegistration);
        ViewEnrolmentModulesServer::SetUp();
        Application::registerPagesWhenDefined(nullptr);
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(registered().empty());
        for (const auto& [type, factory] : registered())
            EditEventDelegate::registerFactory(type, factory);
    }
    void signIn()
    {
        application->makeDatabaseDefaults();
        EventTemplateCache::reset();
    }
    Viewer& openTab(const char* title)
    {
        Viewer& shown = open(row);
        shown.selectTab(shown.tab(title));
        pump();
        return shown;
    }
    template <class Tab>
    Tab& current()
    {
        return *dynamic_cast<Tab*>(page->currentTab());
    }
    static std::string caption(framework::ModelOfChoiceItem* type)
    {
        const com::String title = framework::localize(type->title());
        return title.isNull() ? std::string() : title.cString();
    }
    // The editor that came to the fore: its type, and whether it has a form for it.
    void expectEditor(framework::ModelOfChoiceItem* type, const char* how)
    {
        auto* editor = dynamic_cast<EditEventPage*>(fore());
        ASSERT_NE(nullptr, editor) << how << "\n" << joinedDocument();
        EXPECT_TRUE(editor->record.type.is(type)) << how;
        EXPECT_NE(nullptr, editor->delegate()) << how;
        EXPECT_EQ(std::string::npos, joinedDocument().find("cannot be edited here")) << how << "\n" << joinedDocument();
        editor->discard();
        pump();
    }
};

// The two templates a user made come after the built-in ones, which the first sign-in made: none
// hides the others. The built-in training kinds act on selected modules, so this tab lists them
// disabled; the student contribution fee is withheld outside Queensland.
TEST_P(ViewEnrolmentNewDatabaseServer, AddEventListsTheBuiltInTemplatesAndTheUsers)
{
    addTemplate("Induction call", 1, CHOICE(EventType, contact), CHOICE(EventTemplateModules, none));
    addTemplate("Site visit", 2, CHOICE(EventType, comment), CHOICE(EventTemplateModules, none));
    signIn();
    const std::vector<std::string> listed = templateList(openEvents(row));
    for (const char* name : {"Induction call", "Site visit", "Training Plan", "(Training)", "(Assessment)",
                             "(Withdrawn)", "Comment", "Contact", "Certificate", "Invoice"})
        EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), name)) << name << "\n"
                                                                               << ::testing::PrintToString(listed);
    for (const char* name : {"Student Contribution Fee", "Refresher Letter", "Academic Transcript"})
        EXPECT_EQ(listed.end(), std::find(listed.begin(), listed.end(), name)) << name;
    // A second sign-in makes nothing more.
    const std::string templates = single("select count(*) from [EventTemplate]");
    signIn();
    EXPECT_EQ(templates, single("select count(*) from [EventTemplate]"));
    // Choosing one opens its editor with the type's own form.
    fore()->previousStep();
    pump();
    Viewer& shown = openEvents(row);
    templateList(shown);
    qv::Elect* elect = shown.shown.get();
    ASSERT_NE(nullptr, elect);
    for (int i = 0; i < elect->count(); ++i)
        if (std::string(elect->item(i).text().text()) == "Comment") {
            com::Retained<qv::Elect> keep = elect;
            keep->item(i).run();
            pump();
            break;
        }
    expectEditor(CHOICE(EventType, comment), "Comment template");
}

// "Add Other Event" offers every type this enrolment may be given by hand and that has a form;
// choosing one opens its editor.
TEST_P(ViewEnrolmentNewDatabaseServer, AddOtherEventOffersTheTypes)
{
    signIn();
    openEvents(row);
    clickLink("Add Other Event");
    const std::vector<std::string> lines = shelltest::textLines(window()->pageManager()->lightbox());
    const std::string box = joinedLines(lines);
    for (framework::ModelOfChoiceItem* type :
         {CHOICE(EventType, training), CHOICE(EventType, comment), CHOICE(EventType, contact),
          CHOICE(EventType, invoice), CHOICE(EventType, receivePayment), CHOICE(EventType, certificate),
          CHOICE(EventType, completeSuccessfully), CHOICE(EventType, trainingPlan)})
        EXPECT_NE(std::string::npos, box.find("[" + caption(type) + "]")) << com::Atom::text(type->name()) << "\n"
                                                                          << box;
    for (framework::ModelOfChoiceItem* type : {CHOICE(EventType, sent), CHOICE(EventType, taskComplete),
                                               CHOICE(EventType, attendance), CHOICE(EventType, employerComment)})
        EXPECT_EQ(std::string::npos, box.find("[" + caption(type) + "]")) << com::Atom::text(type->name()) << "\n"
                                                                          << box;
    qv::Link* training = shelltest::findLink(window()->pageManager()->lightbox(), caption(CHOICE(EventType, training)));
    ASSERT_NE(nullptr, training) << box;
    training->click();
    pump();
    expectEditor(CHOICE(EventType, training), "Add Other Event");
}

// "Add an Invoice" of the module enrolments not invoiced and the payments' "Receive Payment" open their
// editors with the fee forms.
TEST_P(ViewEnrolmentNewDatabaseServer, TheInvoicesTabOpensTheFeeEditors)
{
    signIn();
    openTab("{Invoice|s}");
    ViewEnrolment_invoices& tab = current<ViewEnrolment_invoices>();
    highlightRows(*page, tab.modules, {held[0]});
    {
        com::Retained<qv::Menu> menu = current<ViewEnrolment_invoices>().modules.makeGridMenu(true);
        qv::Link* add = shelltest::findLink(menu.get(), "Add an Invoice");
        ASSERT_NE(nullptr, add) << joinedMenus();
        add->click();
        pump();
    }
    expectEditor(CHOICE(EventType, invoice), "Add an Invoice");
    fore()->previousStep();
    pump();

    openTab("{Invoice|s}");
    current<ViewEnrolment_invoices>().payments.addRecord(var::Identity::create(0));
    pump();
    expectEditor(CHOICE(EventType, receivePayment), "Add a Receive Payment");
}

ODBC_ON_BOTH_SERVERS(ViewEnrolmentNewDatabaseServer);

// The pages registered as the program registers them: handed to the start-up, which runs the
// registration once the schema is defined. Each event kind is then found by the item the pages
// hold (registered before, every type would be found without a form, and no list would offer it).
class ViewEnrolmentStartUp : public viewtest::ViewDesk {
protected:
    static void registration()
    {
        registerEventsPages();
        registerFeesPages();
        registeredWith = CHOICE(EventType, invoice);
    }
    void SetUp() override
    {
        registeredWith = nullptr;
        Application::registerPagesWhenDefined(&registration);
        viewtest::ViewDesk::SetUp();
    }
    void TearDown() override
    {
        Application::registerPagesWhenDefined(nullptr);
        viewtest::ViewDesk::TearDown();
    }
    static inline framework::ModelOfChoiceItem* registeredWith = nullptr;
};

TEST_F(ViewEnrolmentStartUp, TheEventKindsAreRegisteredByTheSchemasItems)
{
    ASSERT_NE(nullptr, registeredWith);
    EXPECT_EQ(CHOICE(EventType, invoice), registeredWith);
    for (framework::ModelOfChoiceItem* type :
         {CHOICE(EventType, training), CHOICE(EventType, comment), CHOICE(EventType, invoice),
          CHOICE(EventType, receivePayment), CHOICE(EventType, completeSuccessfully)}) {
        EXPECT_NE(nullptr, EditEventDelegate::factoryFor(type)) << com::Atom::text(type->name());
        EXPECT_FALSE(isEventTypeWithheld(type, 4, false)) << com::Atom::text(type->name());
    }
}

}  // namespace viewenrolmenttest
