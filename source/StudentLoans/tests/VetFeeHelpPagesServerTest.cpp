// The VET student loan menu and the completion submission pages on MariaDB and PostgreSQL, today
// pinned: the menu's links, their rights and what they open; the date a new submission is offered
// and the dates it refuses; saving one opens its view, which generates its rows; the view's links
// by the chain; a failed run leaves the page usable; the deletes; and two saves racing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "ExportTestSupport.h"
#include "FailureText.h"
#include "HepcatServerFixture.h"
#include "PageTextSupport.h"
#include "StudentLoans/NoticePages.h"
#include "StudentLoans/SearchUnitOfStudyEnrolmentsPage.h"
#include "StudentLoans/VetFeeHelpPage.h"
#include "StudentLoans/VetFeeHelpUcPages.h"
#include "core/comException.h"
#include "schema/Localize.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPageController.h"
#include "values/comCalendar.h"
#include "values/comClock.h"
#include "values/varVariable.h"

namespace vetfeehelppagestest {

class VetFeeHelpPagesServer : public studentloanstest::HepcatServer {
protected:
    void SetUp() override
    {
        HepcatServer::SetUp();
        if (HasFatalFailure())
            return;
        com::pinLocalNow(iso("2019-07-01").value() + 10 * com::Clock::Hour);
        documents = registerPagesWithProvider();
    }
    void TearDown() override
    {
        shown.clear();
        com::pinLocalNow(0);
        HepcatServer::TearDown();
    }
    static com::Clock iso(const char* text)
    {
        com::Clock clock;
        clock.setIsoDate(text);
        return clock;
    }
    template <class Page>
    Page& showPage(Page* made)
    {
        shown = made;
        show(made);
        return *made;
    }
    bool lineHas(const std::vector<std::string>& lines, const std::string& text) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // "on", "off" (written, not yet usable), "greyed" (a denied caption) or "" (not there).
    std::string linkState(const std::string& text)
    {
        if (qv::Link* link = findLink(text))
            return link->isEnabled() ? "on" : "off";
        return lineHas(menuLines(), text) || lineHas(document(), text) ? "greyed" : "";
    }
    void click(const std::string& text)
    {
        qv::Link* link = findLink(text);
        ASSERT_NE(nullptr, link) << text << "\n" << ::testing::PrintToString(menuLines());
        link->click();
        pump();
        pump();
    }
    void typeDate(fabrication::DateEntry& entry, const char* text)
    {
        entry.buffer().setString(com::String(text));
        entry.textChanged();
        pump();
    }
    // An assessed unit on an invoice notice of its own, census in February.
    int assessedUnit(const std::string& identifier, const std::string& code)
    {
        const int theEnrolment = enrolment(student(identifier));
        invoiceNotice(theEnrolment, {{code}}, "'2019-02-01'");
        const int unit = enrolledBy[{theEnrolment, code}];
        other("update [UnitOfStudyEnrolment] set [status] = " + item(CHOICE(UnitOfStudyEnrolmentStatus, assessed)) +
              ", [mark] = " + item(CHOICE(UnitOfStudyMark, successful)) + " where [_identity] = " + id(unit));
        return unit;
    }
    std::string count(const std::string& sql) { return single("select count(*) from " + sql); }
    void backTo(qv::Page& page)
    {
        for (int i = 0; i < 5 && fore() != &page && fore() != nullptr; ++i) {
            fore()->previousStep();
            pump();
        }
    }

    std::string documents;
    com::Retained<qv::Page> shown;
};

// ---- The menu -----------------------------------------------------------------------------------

TEST_P(VetFeeHelpPagesServer, TheMenuListsItsLinksInTwoColumns)
{
    ASSERT_TRUE(PageFactories::has("VetFeeHelpPage"));
    auto& menu = showPage(dynamic_cast<VetFeeHelpPage*>(PageFactories::makePage("VetFeeHelpPage")));
    EXPECT_TRUE(lineHas(document(), "[Search VET Student Loan Enrolments]")) << ::testing::PrintToString(document());
    EXPECT_FALSE(lineHas(document(), "missing TFN")) << ::testing::PrintToString(document());

    application->takeLoginSettings({{com::String("Policy"), com::String(R"({"vetFeeHelpNumber":"1234","tfn":true})")}});
    menu.refresh();
    pump();
    // The columns side by side: the first's last line beside the second's first.
    const std::vector<std::string> expected = {
        "VET Student Loan",
        "[Search VET Student Loan Enrolments] / [missing TFN]",
        "[Search Unit Of Study Enrolments]",
        "[Unit Of Study Enrolments due for Assessment]",
        "[Invoice Notices due to be Issued]",
        "[Invoice Notices Issued]|[Commonwealth Assistance Notices due to be Issued]",
        "[Commonwealth Assistance Notices Issued]",
        "[Unit of Study Completion Submissions]",
        "[eCAF Progression]",
    };
    EXPECT_EQ(expected, document());

    // Without the view right on VET student loans, the last two are greyed, their tip saying why;
    // the notices follow the enrolments' rights.
    PermissionTables::Rows rules;
    rules.entry.push_back(
        {CHOICE(Entry, vetFeeHelp), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rules);
    menu.refresh();
    pump();
    for (const char* caption : {"Unit of Study Completion Submissions", "eCAF Progression"}) {
        EXPECT_EQ("greyed", linkState(caption)) << caption;
        qv::Link* greyed = shelltest::findWindowLink(window(), caption, true);
        ASSERT_NE(nullptr, greyed) << caption;
        EXPECT_EQ("Your Roles do not give the right to view VET Student Loan.", std::string(greyed->tip().cString()))
            << caption;
    }
    EXPECT_EQ("on", linkState("Invoice Notices Issued"));
    EXPECT_EQ("on", linkState("Search Unit Of Study Enrolments"));
}

TEST_P(VetFeeHelpPagesServer, EachLinkOpensItsPage)
{
    application->takeLoginSettings({{com::String("Policy"), com::String(R"({"vetFeeHelpNumber":"1234","tfn":true})")}});
    std::vector<std::string> asked;
    for (const char* name : {"SearchVetFeeHelpEnrolmentsPage", "SearchEnrolmentsWithNoTFNPage"})
        PageFactories::addPage(name, [&asked, name](const PageArguments&) -> qv::Page* {
            asked.push_back(name);
            return ManageVetFeeHelpUcsPage::create();
        });
    auto& menu = showPage(VetFeeHelpPage::create());
    struct Case {
        const char* link;
        bool (*opened)(qv::Page*);
    };
    const Case cases[] = {
        {"Search VET Student Loan Enrolments",
         [](qv::Page* p) { return dynamic_cast<ManageVetFeeHelpUcsPage*>(p) != nullptr; }},
        {"missing TFN", [](qv::Page* p) { return dynamic_cast<ManageVetFeeHelpUcsPage*>(p) != nullptr; }},
        {"Search Unit Of Study Enrolments",
         [](qv::Page* p) { return dynamic_cast<SearchUnitOfStudyEnrolmentsPage*>(p) != nullptr; }},
        {"Invoice Notices due to be Issued",
         [](qv::Page* p) { return dynamic_cast<SearchVetFeeHelpInDuePage*>(p) != nullptr; }},
        {"Invoice Notices Issued", [](qv::Page* p) { return dynamic_cast<SearchVetFeeHelpInsPage*>(p) != nullptr; }},
        {"Commonwealth Assistance Notices due to be Issued",
         [](qv::Page* p) { return dynamic_cast<SearchVetFeeHelpCanDuePage*>(p) != nullptr; }},
        {"Commonwealth Assistance Notices Issued",
         [](qv::Page* p) { return dynamic_cast<SearchVetFeeHelpCansPage*>(p) != nullptr; }},
        {"Unit of Study Completion Submissions",
         [](qv::Page* p) { return dynamic_cast<ManageVetFeeHelpUcsPage*>(p) != nullptr; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.link);
        click(each.link);
        EXPECT_TRUE(each.opened(fore())) << ::testing::PrintToString(document());
        backTo(menu);
        ASSERT_EQ(&menu, fore());
    }
    EXPECT_EQ((std::vector<std::string>{"SearchVetFeeHelpEnrolmentsPage", "SearchEnrolmentsWithNoTFNPage"}), asked);
    PageFactories::remove("SearchVetFeeHelpEnrolmentsPage");
    PageFactories::remove("SearchEnrolmentsWithNoTFNPage");

    // The progression file is written and handed to the desktop's program.
    peopletest::recordOpenedDocuments(privateHome);
    click("eCAF Progression");
    EXPECT_NE(std::string::npos, peopletest::openedDocuments(privateHome).find("/eCAF Progression for 2019-07-01.csv"))
        << peopletest::openedDocuments(privateHome);
}

// ---- Adding a submission ------------------------------------------------------------------------

// Every link drawn live asks its right again when followed: with the view rights on enrolments,
// module enrolments and VET student loans withdrawn while the menu stands, each is refused in its
// own name with the right the roles do not give, opens nothing, and the progression writes no file.
TEST_P(VetFeeHelpPagesServer, ALinkDrawnLiveIsRefusedOnceItsRightIsWithdrawn)
{
    application->takeLoginSettings({{com::String("Policy"), com::String(R"({"vetFeeHelpNumber":"1234","tfn":true})")}});
    auto& menu = showPage(VetFeeHelpPage::create());
    const std::string enrolmentRight = "Your Roles do not give the right to view Enrolments.";
    const std::string unitRight = "Your Roles do not give the right to view Module Enrolments.";
    const std::string loanRight = "Your Roles do not give the right to view VET Student Loan.";
    // A link that is a part of its line is refused in the title of the page it opens.
    const std::pair<const char*, std::string> cases[] = {
        {"Search VET Student Loan Enrolments", enrolmentRight},
        {"missing TFN", enrolmentRight},
        {"Search Unit Of Study Enrolments", unitRight},
        {"Unit Of Study Enrolments due for Assessment", unitRight},
        {"Invoice Notices due to be Issued", enrolmentRight},
        {"Invoice Notices Issued", enrolmentRight},
        {"Commonwealth Assistance Notices due to be Issued", enrolmentRight},
        {"Commonwealth Assistance Notices Issued", enrolmentRight},
        {"Unit of Study Completion Submissions", loanRight},
        {"eCAF Progression", loanRight},
    };
    std::vector<com::Retained<qv::Link>> drawn;
    for (const auto& [caption, why] : cases) {
        drawn.emplace_back(findLink(caption));
        ASSERT_NE(nullptr, drawn.back().get()) << caption;
    }
    PermissionTables::Rows rules;
    for (auto* entry : {CHOICE(Entry, enrolment), CHOICE(Entry, moduleEnrolment), CHOICE(Entry, vetFeeHelp)})
        rules.entry.push_back({entry, 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rules);
    peopletest::recordOpenedDocuments(privateHome);
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        const auto& [caption, why] = cases[at];
        const std::string named = at == 1 ? "Enrolments with no TFN" : caption;
        EXPECT_EQ("Access Denied\n - Access denied to: " + named + "\n" + why,
                  testing_support::failureText([&] { drawn[at]->click(); }))
            << caption;
        pump();
        EXPECT_EQ(&menu, fore()) << caption;
    }
    EXPECT_EQ("", peopletest::openedDocuments(privateHome));
}

TEST_P(VetFeeHelpPagesServer, ANewSubmissionIsOfferedTheLastDayOfTheMonthAfterTheLatest)
{
    struct Case {
        const char* latest;
        const char* offered;
    };
    const Case cases[] = {{"2019-03-15", "2019-04-30"},
                          {"2020-01-31", "2020-02-29"},
                          {"2021-01-31", "2021-02-28"},
                          {"2019-12-31", "2020-01-31"},
                          {"2019-11-30", "2019-12-31"}};
    for (const Case& each : cases)
        EXPECT_EQ(std::string(each.offered), EditVetFeeHelpUcPage::offeredAfter(iso(each.latest)).isoDateText())
            << each.latest;

    auto& first = showPage(EditVetFeeHelpUcPage::create(var::Identity::create(0)));
    EXPECT_EQ("31/12/2016", std::string(first.record.date.displayText().text()));
    EXPECT_EQ(0, first.record.previous.identity());

    first.discard();
    pump();
    const int march = submission("2019-03-15");
    auto& next = showPage(EditVetFeeHelpUcPage::create(var::Identity::create(0)));
    EXPECT_EQ("30/04/2019", std::string(next.record.date.displayText().text()));
    EXPECT_EQ(march, next.record.previous.identity());
    EXPECT_TRUE(lineHas(document(), "15/03/2019")) << ::testing::PrintToString(document());

    // Not on or before the previous one's, not after today; today is.
    struct Typed {
        const char* date;
        const char* refusal;
    };
    const Typed typed[] = {{"15/03/2019", "Date must be after previous submission!"},
                           {"02/07/2019", "Date cannot be in the future!"},
                           {"01/07/2019", nullptr}};
    for (const Typed& each : typed) {
        SCOPED_TRACE(each.date);
        typeDate(next.dateEntry, each.date);
        EXPECT_EQ(each.refusal == nullptr, next.check());
        pump();
        if (each.refusal != nullptr) {
            EXPECT_TRUE(lineHas(menuLines(), each.refusal)) << ::testing::PrintToString(menuLines());
        }
    }
}

// Saved from the list, a new submission's view opens and generates its rows at once; the list
// shows the newest first and offers no edit.
TEST_P(VetFeeHelpPagesServer, SavingANewSubmissionOpensItsViewGenerating)
{
    const int march = submission("2019-03-15");
    const int unit = assessedUnit("S0001", "UOS1");
    auto& list = showPage(ManageVetFeeHelpUcsPage::create());
    ASSERT_TRUE(list.grid.focusGrid());
    pump();
    EXPECT_EQ("", linkState("Edit")) << ::testing::PrintToString(menuLines());
    list.grid.add();
    pump();
    auto* adding = dynamic_cast<EditVetFeeHelpUcPage*>(fore());
    ASSERT_NE(nullptr, adding);
    adding->saveAndFinish();
    pump();
    auto* view = dynamic_cast<ViewVetFeeHelpUcPage*>(fore());
    ASSERT_NE(nullptr, view) << ::testing::PrintToString(document());
    waitForForeThread();
    pump();
    const std::string april = single("select [_identity] from [VetFeeHelpUc] where [date] = '2019-04-30'");
    EXPECT_EQ(id(march), single("select [previous] from [VetFeeHelpUc] where [_identity] = " + april));
    EXPECT_EQ(id(unit), single("select [unitOfStudy] from [VetFeeHelpUcUnitOfStudy] where [submission] = " + april));
    EXPECT_FALSE(view->running());
    const std::vector<std::string> rows = viewtest::gridRows(view->grid.grid());
    EXPECT_TRUE(lineHas(rows, "UOS1")) << ::testing::PrintToString(rows);
    EXPECT_TRUE(lineHas(document(), "15/03/2019")) << ::testing::PrintToString(document());
    EXPECT_EQ("on", linkState("Check for more")) << ::testing::PrintToString(menuLines());

    backTo(list);
    list.refresh();
    pump();
    const std::vector<std::string> listed = viewtest::gridRows(list.grid.grid());
    const auto at = [&](const char* date) {
        return std::find_if(listed.begin(), listed.end(),
                            [&](const std::string& line) { return line.find(date) != std::string::npos; }) -
            listed.begin();
    };
    EXPECT_LT(at("30/04/2019"), at("15/03/2019")) << ::testing::PrintToString(listed);
}

// Only the latest may be checked for more or deleted; deleting it from its view takes its rows and
// steps the view back; an earlier one is in use.
TEST_P(VetFeeHelpPagesServer, OnlyTheLatestIsCheckedAgainOrDeleted)
{
    const int march = submission("2019-03-15");
    const int april = submission("2019-04-30", march);
    const int unit = assessedUnit("S0001", "UOS1");
    insert(schema::table::VetFeeHelpUcUnitOfStudy, {{"submission", id(april)}, {"unitOfStudy", id(unit)}});

    auto& earlier = showPage(ViewVetFeeHelpUcPage::create(var::Identity::create(march), false));
    EXPECT_TRUE(lineHas(document(), "30/04/2019")) << ::testing::PrintToString(document());
    EXPECT_EQ("off", linkState("Check for more")) << ::testing::PrintToString(menuLines());
    EXPECT_EQ("off", linkState("Delete Unit of Study Completion Submission")) << ::testing::PrintToString(menuLines());
    EXPECT_FALSE(earlier.isLatest());

    auto& latest = showPage(ViewVetFeeHelpUcPage::create(var::Identity::create(april), false));
    EXPECT_TRUE(latest.isLatest());
    EXPECT_EQ("on", linkState("Delete Unit of Study Completion Submission")) << ::testing::PrintToString(menuLines());
    // Cancelled, the view stays.
    click("Delete Unit of Study Completion Submission");
    ASSERT_NE(nullptr, dynamic_cast<DeleteVetFeeHelpUcPage*>(fore())) << ::testing::PrintToString(document());
    click("Cancel");
    ASSERT_EQ(&latest, fore()) << ::testing::PrintToString(document());
    click("Delete Unit of Study Completion Submission");
    auto* deleting = dynamic_cast<DeleteVetFeeHelpUcPage*>(fore());
    ASSERT_NE(nullptr, deleting) << ::testing::PrintToString(document());
    click("Confirm Delete");
    pump();
    EXPECT_EQ("0", count("[VetFeeHelpUc] where [_identity] = " + id(april)));
    EXPECT_EQ("0", count("[VetFeeHelpUcUnitOfStudy] where [submission] = " + id(april)));
    EXPECT_NE(&latest, fore());

    // The next one names it: the earlier submission's delete page says why it may not go and
    // greys "Confirm Delete", and a delete driven past it is refused in the same words.
    const int may = submission("2019-05-31", march);
    EXPECT_NE(0, may);
    auto& earlierDelete = showPage(DeleteVetFeeHelpUcPage::create(var::Identity::create(march)));
    const std::string notLatest = framework::localize(com::String(DeleteVetFeeHelpUcPage::NotLatest)).text();
    EXPECT_TRUE(lineHas(document(), notLatest)) << ::testing::PrintToString(document());
    EXPECT_EQ("greyed", linkState("Confirm Delete")) << ::testing::PrintToString(menuLines());
    EXPECT_EQ("Not Available\n - Not available: Confirm Delete\n" + notLatest,
              shelltest::followGreyed(window(), "Confirm Delete"));
    pump();
    EXPECT_EQ("1", count("[VetFeeHelpUc] where [_identity] = " + id(march)));
    EXPECT_EQ(&earlierDelete, fore());

    // The latest's own page neither says it nor greys the link.
    showPage(DeleteVetFeeHelpUcPage::create(var::Identity::create(may)));
    EXPECT_FALSE(lineHas(document(), notLatest)) << ::testing::PrintToString(document());
    EXPECT_EQ("on", linkState("Confirm Delete")) << ::testing::PrintToString(menuLines());
}

// Without the "vetFeeHelp" rights, each link of the list and the view is refused when followed, in
// its own name, and nothing opens or runs.
TEST_P(VetFeeHelpPagesServer, EachActionIsRefusedWithoutItsRight)
{
    const int march = submission("2019-03-15");
    PermissionTables::Rows denied;
    denied.entry.push_back(
        {schema::item::Entry_vetFeeHelp, 1, Permission::Deny, Permission::Deny, Permission::Deny, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), denied);

    auto& list = showPage(ManageVetFeeHelpUcsPage::create());
    auto& view = showPage(ViewVetFeeHelpUcPage::create(var::Identity::create(march), false));
    // Without the view right the view refuses its own build; its links are drawn with that right.
    EXPECT_TRUE(view.buildRefused());
    PermissionTables::Rows viewed;
    viewed.entry.push_back(
        {schema::item::Entry_vetFeeHelp, 1, Permission::Deny, Permission::Deny, Permission::Deny, Permission::Skip});
    using Link = fabrication::GridLinkRights;
    auto onView = [&](const char* caption) {
        application->permissions().resolve({1}, PermissionTables::schemaItems(), viewed);
        view.refresh();
        pump();
        qv::Link* link = shelltest::findWindowLink(window(), caption, true);
        if (link == nullptr)
            throw std::runtime_error(std::string("no greyed ") + caption);
        link->click();
    };
    const struct {
        const char* action;
        std::function<void()> run;
    } refused[] = {
        {"Add a Submission\nYour Roles do not give the right to add VET Student Loan.",
         [&] { viewtest::followGridLink(list.grid, Link::Add, 0); }},
        {"Delete Submission\nYour Roles do not give the right to delete VET Student Loan.",
         [&] { viewtest::followGridLink(list.grid, Link::Delete, march); }},
        {"View Submission\nYour Roles do not give the right to view VET Student Loan.",
         [&] { viewtest::followGridLink(list.grid, Link::View, march); }},
        {"Export all to HEPCAT\nYour Roles do not give the right to edit VET Student Loan.",
         [&] { onView("Export all to HEPCAT"); }},
        {"Check for more\nYour Roles do not give the right to add VET Student Loan.",
         [&] { onView("Check for more"); }},
        {"Delete Unit of Study Completion Submission\nYour Roles do not give the right to delete VET Student Loan.",
         [&] { onView("Delete Unit of Study Completion Submission"); }},
    };
    for (const auto& each : refused) {
        SCOPED_TRACE(each.action);
        try {
            each.run();
            ADD_FAILURE() << "not refused";
        } catch (const e::AccessDenied& failure) {
            EXPECT_EQ(std::string("Access Denied\n - Access denied to: ") + each.action, failure.traceText().text());
        }
        pump();
        EXPECT_EQ(&view, fore());
        EXPECT_FALSE(view.running());
    }
}

// A generation that fails shows its error, and the page is usable again after.
TEST_P(VetFeeHelpPagesServer, AFailedRunLeavesThePageUsable)
{
    const int april = submission("2019-04-30");
    const int unit = assessedUnit("S0001", "UOS1");
    // Reported in this very submission with another mark: the generation stops by name.
    insert(schema::table::VetFeeHelpUcUnitOfStudy,
           {{"submission", id(april)}, {"unitOfStudy", id(unit)}, {"mark", item(CHOICE(UnitOfStudyMark, withdrawn))}});
    auto& view = showPage(ViewVetFeeHelpUcPage::create(var::Identity::create(april), true));
    waitForForeThread();
    pump();
    EXPECT_NE(&view, fore());
    EXPECT_TRUE(lineHas(document(), "already in this submission with another mark"))
        << ::testing::PrintToString(document());
    backTo(view);
    ASSERT_EQ(&view, fore());
    EXPECT_FALSE(view.running());
    EXPECT_EQ("on", linkState("Check for more")) << ::testing::PrintToString(menuLines());
    EXPECT_EQ("", linkState("Cancel")) << ::testing::PrintToString(menuLines());
}

// "Cancel" stops the generation at its next unit: the rows made stay and the page is usable again.
TEST_P(VetFeeHelpPagesServer, ACancelledRunLeavesThePageUsable)
{
    unitsOnNotices(enrolment(student("S0001")), 300, "2019-01-01", "2019-02-01");
    const int april = submission("2019-04-30");
    auto made = [&] { return std::stoi(count("[VetFeeHelpUcUnitOfStudy]")); };
    auto& view = showPage(ViewVetFeeHelpUcPage::create(var::Identity::create(april), true));
    EXPECT_TRUE(view.running());
    EXPECT_EQ("on", linkState("Cancel")) << ::testing::PrintToString(menuLines());
    // The thread's progress calls the GUI thread: the loop serves it while the test waits.
    for (int polls = 0; polls < 3000 && made() == 0; ++polls) {
        pump();
        testing_support::pumpMessages(process.loop());
        process.loop().wait(5);
    }
    click("Cancel");
    waitForForeThread();
    pump();
    const int kept = made();
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 300);
    ASSERT_EQ(&view, fore()) << ::testing::PrintToString(document());
    EXPECT_FALSE(view.running());
    EXPECT_EQ("on", linkState("Check for more")) << ::testing::PrintToString(menuLines());

    // A row opens its enrolment, not its unit.
    std::vector<int> opened;
    PageFactories::addPage("ViewEnrolmentPage", [&](const PageArguments& given) -> qv::Page* {
        opened.push_back(given.number);
        return nullptr;
    });
    ASSERT_TRUE(view.grid.focusGrid());
    pump();
    view.grid.viewRecord(nullptr);
    pump();
    PageFactories::remove("ViewEnrolmentPage");
    EXPECT_EQ(std::vector<int>{1}, opened);
}

// Two workstations adding at once: the second save waits for the first's transaction, then names
// the first's submission as its previous and is refused by the same date test.
TEST_P(VetFeeHelpPagesServer, TwoSavesRacingGiveOneChain)
{
    const int march = submission("2019-03-15");
    auto& adding = showPage(EditVetFeeHelpUcPage::create(var::Identity::create(0)));
    ASSERT_EQ(march, adding.record.previous.identity());
    const std::string pause = isMariaDB() ? "select sleep(2);" : "select pg_sleep(2);";
    const std::string racing = "begin; select [_identity] from [VetFeeHelpUc] for update;\n" +
        insertSql(schema::table::VetFeeHelpUc, {{"date", "'2019-04-30'"}, {"previous", id(march)}}) + pause +
        "\ncommit;";
    std::thread first([&] { other(racing); });
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    std::string failure;
    try {
        adding.saveAndFinish();
    } catch (com::Exception& refused) {
        failure = refused.traceText().text();
    }
    first.join();
    EXPECT_NE(std::string::npos, failure.find("Date must be after previous submission!")) << failure;
    EXPECT_EQ("1", count("[VetFeeHelpUc] where [previous] = " + id(march)));
    EXPECT_EQ("2", count("[VetFeeHelpUc]"));
}

ODBC_ON_BOTH_SERVERS(VetFeeHelpPagesServer);

}  // namespace vetfeehelppagestest
