// The notice pages of the VET student loan menu on MariaDB and PostgreSQL, today pinned: which
// notices each lists (against the rows written), the record count line, the dates and the course,
// the adds and their rights however asked, and "Export all to HEPCAT" over more notices than the
// grid shows, read back by the outside reader of the layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Events/EditEventPage.h"
#include "FailureText.h"
#include "HepcatServerFixture.h"
#include "PageTextSupport.h"
#include "StudentLoans/ExportHepcatCanPage.h"
#include "StudentLoans/HEPCAT.h"
#include "StudentLoans/NoticePages.h"
#include "StudentLoans/StudentLoansPages.h"
#include "containers/adtSet.h"
#include "io/filePath.h"
#include "toolkit/qvPageController.h"
#include "values/comClock.h"
#include "values/varVariable.h"

namespace noticepagestest {

class NoticePagesServer : public studentloanstest::HepcatServer {
protected:
    void SetUp() override
    {
        HepcatServer::SetUp();
        if (HasFatalFailure())
            return;
        com::Clock today;
        today.setIsoDate("2019-07-01");
        com::pinLocalNow(today.value() + 10 * com::Clock::Hour);
        documents = registerPagesWithProvider();
    }
    void TearDown() override
    {
        shown.clear();
        com::pinLocalNow(0);
        PageFactories::remove("ExportHepcatCanPage");
        HepcatServer::TearDown();
    }
    template <class Page>
    Page& showPage(Page* made)
    {
        shown = made;
        show(made);
        return *made;
    }
    // The identities the page's query selects under its criteria now, sorted.
    static std::vector<int> found(notices::NoticeSearchPage& page, fabrication::Query& query)
    {
        com::AutoreleaseScope scope;
        page.applyCriteria();
        std::vector<int> out;
        query.select();
        while (query.fetch())
            out.push_back(query.identity());
        query.close();
        std::sort(out.begin(), out.end());
        return out;
    }
    bool shows(const std::string& text) const
    {
        const std::vector<std::string> lines = document();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    bool menuHas(const std::string& text) const
    {
        const std::vector<std::string> lines = menuLines();
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    static adt::Set<unsigned int>* setOf(int member)
    {
        auto* made = com::autorelease(new adt::Set<unsigned int>);
        made->insert(static_cast<unsigned int>(member));
        return made;
    }
    void denyAdding(framework::ModelOfChoiceItem* type)
    {
        PermissionTables::Rows rules;
        rules.event.push_back({type, 1, Permission::Deny, Permission::Skip, Permission::Skip, Permission::Skip});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rules);
    }
    // The event page the add opened, for the enrolment; back on the list after.
    void expectEditorFor(int theEnrolment, qv::Page& list)
    {
        auto* opened = dynamic_cast<EditEventPage*>(fore());
        ASSERT_NE(nullptr, opened) << ::testing::PrintToString(document());
        EXPECT_EQ(theEnrolment, opened->record.enrolment.identity());
        opened->previousStep();
        pump();
        EXPECT_EQ(&list, fore());
    }
    int unitOn(int theEnrolment, const std::string& code, const std::string& census,
               framework::ModelOfChoiceItem* status)
    {
        return unitEnrolment(theEnrolment, code, census,
                             {{"status", status != nullptr ? item(status) : std::string("null")}});
    }

    // The grid's record rows, without its headings and page lines.
    static std::vector<std::string> noticeRows(fabrication::SimpleGridEntry& grid)
    {
        std::vector<std::string> out;
        for (const std::string& line : viewtest::gridRows(grid.grid()))
            if (line.find("|Citizen") != std::string::npos || line.find("S000") != std::string::npos)
                out.push_back(line);
        return out;
    }
    static com::Clock iso(const char* text)
    {
        com::Clock clock;
        clock.setIsoDate(text);
        return clock;
    }
    // Closes what the export left over the list (its error page, the export's page).
    void backTo(qv::Page& list)
    {
        for (int i = 0; i < 5 && fore() != &list && fore() != nullptr; ++i) {
            fore()->previousStep();
            pump();
        }
    }

    std::string documents;
    com::Retained<qv::Page> shown;
};

// Due on and after its census date, and no longer once a notice answers it.
TEST_P(NoticePagesServer, TheAssistanceNoticesDueAreThoseOfPastCensusDatesWithoutOne)
{
    const int enrolled = enrolment(student("S0001"));
    const int today = invoiceNotice(enrolled, {{"UOS1"}}, "'2019-07-01'");
    invoiceNotice(enrolled, {{"UOS2"}}, "'2019-07-02'");
    assistanceNotice(enrolled, invoiceNotice(enrolled, {{"UOS4"}}, "'2019-06-01'"));
    const int other = enrolment(student("S0002"));
    const int past = invoiceNotice(other, {{"UOS1"}}, "'2019-05-01'");

    auto& page = showPage(SearchVetFeeHelpCanDuePage::create());
    EXPECT_EQ((std::vector<int>{today, past}), found(page, page.notices));
    EXPECT_TRUE(shows(", 2 records.")) << ::testing::PrintToString(document());

    // A course that is not the enrolments' leaves none.
    const int course =
        insert(schema::table::Course, {{"_identity", "2"}, {"identifier", "'OTHER'"}, {"name", "'Other'"}});
    page.search.course.storeIdentity(course);
    page.courseEntry.refresh();
    EXPECT_EQ(std::vector<int>{}, found(page, page.notices));
    page.search.course.storeIdentity(1);
    page.courseEntry.refresh();
    EXPECT_EQ((std::vector<int>{today, past}), found(page, page.notices));

    assistanceNotice(enrolled, today);
    page.searchClicked();
    pump();
    EXPECT_EQ(std::vector<int>{past}, found(page, page.notices));
    EXPECT_TRUE(shows("Page 1 of 1: ")) << ::testing::PrintToString(document());
    EXPECT_TRUE(shows(", 1 record.")) << ::testing::PrintToString(document());

    // The add opens the notice of the row's enrolment, by its link, Enter or a double click.
    ASSERT_TRUE(page.grid.focusGrid());
    pump();
    EXPECT_TRUE(menuHas("[Add Commonwealth Assistance Notice]")) << ::testing::PrintToString(menuLines());
    page.grid.openRecord(nullptr);
    pump();
    expectEditorFor(other, page);

    // Without the right to add one, the link is greyed and either way is refused, naming the right.
    denyAdding(CHOICE(EventType, vetFeeHelpCan));
    page.refresh();
    pump();
    ASSERT_TRUE(page.grid.focusGrid());
    pump();
    EXPECT_TRUE(menuHas("Add Commonwealth Assistance Notice")) << ::testing::PrintToString(menuLines());
    const std::string refused = "Access Denied\n - Access denied to: Add Commonwealth Assistance Notice\nYour Roles "
                                "do not give the right to add Commonwealth Assistance Notice events.";
    EXPECT_EQ(refused, testing_support::failureText([&] { page.grid.openRecord(nullptr); }));
    EXPECT_EQ(refused, shelltest::followGreyed(window(), "Add Commonwealth Assistance Notice"));
    pump();
    EXPECT_EQ(&page, fore());
}

// A unit is due while its census date is less than 42 days away (or past) and no invoice notice
// names it, unless it did not start (a unit always has a status, and a notice its census date).
TEST_P(NoticePagesServer, TheInvoiceNoticesDueAreTheUnitsOfNearCensusDates)
{
    using S = framework::ModelOfChoiceItem;
    S* const enrolled = CHOICE(UnitOfStudyEnrolmentStatus, enrolled);
    const int first = enrolment(student("S0001"));
    // 1 July and 41 days: 11 August; 42 days: 12 August.
    const int near = unitOn(first, "UOS1", "'2019-08-11'", enrolled);
    unitOn(first, "UOS2", "'2019-08-12'", enrolled);
    const int past = unitOn(first, "UOS3", "'2019-01-01'", enrolled);
    unitOn(first, "UOS4", "'2019-07-01'", CHOICE(UnitOfStudyEnrolmentStatus, didNotStart));
    unitOn(first, "UOS6", "null", enrolled);
    // On a notice with another unit: neither is due any longer.
    const int second = enrolment(student("S0002"));
    invoiceNotice(second, {{"UOS1"}, {"UOS2"}}, "'2019-07-05'");

    auto& page = showPage(SearchVetFeeHelpInDuePage::create());
    EXPECT_EQ((std::vector<int>{near, past}), found(page, page.units));

    // Each row adds a notice to its own enrolment, the same for both.
    page.refresh();
    pump();
    ASSERT_TRUE(page.grid.focusGrid());
    pump();
    EXPECT_TRUE(menuHas("[Add Invoice Notice]")) << ::testing::PrintToString(menuLines());
    page.grid.openRecord(nullptr);
    pump();
    expectEditorFor(first, page);
    page.grid.selectSet(setOf(past), 0);
    page.grid.addClicked();
    pump();
    expectEditorFor(first, page);

    denyAdding(CHOICE(EventType, vetFeeHelpIn));
    page.refresh();
    pump();
    ASSERT_TRUE(page.grid.focusGrid());
    pump();
    EXPECT_TRUE(menuHas("Add Invoice Notice")) << ::testing::PrintToString(menuLines());
    EXPECT_THROW(page.grid.openRecord(nullptr), e::AccessDenied);
    pump();
    EXPECT_EQ(&page, fore());
}

// The pages of notices issued, by the date of the notice's own event: the range as set, newest
// first; accepting "from" moves on, accepting "thru" searches; a row opens its enrolment.
TEST_P(NoticePagesServer, TheIssuedNoticesFollowTheirDates)
{
    const int enrolled = enrolment(student("S0001"));
    auto dated = [&](int event, const char* date) {
        other(std::string("update [Event] set [date] = '") + date + "' where [_identity] = " + id(event));
    };
    const int in1 = invoiceNotice(enrolled, {{"UOS1"}});
    const int in2 = invoiceNotice(enrolled, {{"UOS2"}});
    const int in3 = invoiceNotice(enrolled, {{"UOS3"}});
    dated(inEvents[in1], "2019-05-01");
    dated(inEvents[in2], "2019-06-01");
    dated(inEvents[in3], "2019-06-15");
    const int can1 = assistanceNotice(enrolled, in1);
    const int can2 = assistanceNotice(enrolled, in2);
    dated(can1, "2019-05-20");
    dated(can2, "2019-06-20");
    const std::string canOf1 = single("select [_identity] from [VetFeeHelpCan] where [event] = " + id(can1));
    const std::string canOf2 = single("select [_identity] from [VetFeeHelpCan] where [event] = " + id(can2));

    auto& cans = showPage(SearchVetFeeHelpCansPage::create());
    EXPECT_EQ((std::vector<int>{std::stoi(canOf1), std::stoi(canOf2)}), found(cans, cans.notices));
    cans.search.datesFrom.storage().setClock(iso("2019-06-01"));
    EXPECT_EQ(std::vector<int>{std::stoi(canOf2)}, found(cans, cans.notices));
    cans.search.datesFrom.storage().setNull();
    cans.search.datesThru.storage().setClock(iso("2019-05-20"));
    EXPECT_EQ(std::vector<int>{std::stoi(canOf1)}, found(cans, cans.notices));
    cans.search.datesThru.storage().setNull();

    auto& ins = showPage(SearchVetFeeHelpInsPage::create());
    EXPECT_EQ((std::vector<int>{in1, in2, in3}), found(ins, ins.notices));
    ins.search.datesFrom.storage().setClock(iso("2019-06-01"));
    ins.search.datesThru.storage().setClock(iso("2019-06-14"));
    EXPECT_EQ(std::vector<int>{in2}, found(ins, ins.notices));
    ins.search.datesFrom.storage().setNull();
    ins.search.datesThru.storage().setNull();
    ins.refresh();
    pump();
    // Newest first.
    const std::vector<std::string> lines = noticeRows(ins.grid);
    ASSERT_EQ(3u, lines.size()) << ::testing::PrintToString(lines);
    EXPECT_NE(std::string::npos, lines[0].find("15/06/2019")) << lines[0];
    EXPECT_NE(std::string::npos, lines[2].find("01/05/2019")) << lines[2];

    // Leaving "from" searches not, leaving "thru" does.
    const int later = invoiceNotice(enrolled, {{"UOS4"}});
    ins.advanceFrom(ins.datesFromEntry.get());
    pump();
    EXPECT_EQ(3u, noticeRows(ins.grid).size());
    ins.advanceFrom(ins.datesThruEntry.get());
    pump();
    EXPECT_EQ(4u, noticeRows(ins.grid).size());
    EXPECT_NE(later, 0);

    // A row opens its enrolment by name.
    std::vector<int> opened;
    PageFactories::addPage("ViewEnrolmentPage", [&](const PageArguments& given) -> qv::Page* {
        opened.push_back(given.number);
        return nullptr;
    });
    ASSERT_TRUE(ins.grid.focusGrid());
    pump();
    ins.grid.openRecord(nullptr);
    ins.grid.viewEnrolmentClicked();
    pump();
    PageFactories::remove("ViewEnrolmentPage");
    EXPECT_EQ((std::vector<int>{enrolled, enrolled}), opened);
}

// The three orders of each grid: by its date (the issued pages newest first), by student
// identifier, by name; the students' dates run in neither of the other orders.
TEST_P(NoticePagesServer, EachGridSortsByItsDateTheIdentifierAndTheName)
{
    auto dated = [&](int event, const char* date) {
        other(std::string("update [Event] set [date] = '") + date + "' where [_identity] = " + id(event));
    };
    struct Student {
        const char* identifier;
        const char* surname;
        const char* invoiced;
        const char* assisted;
        const char* census;
    };
    const Student students[] = {{"S0001", "Moss", "2019-04-01", "2019-07-04", "'2019-07-06'"},
                                {"S0002", "Zed", "2019-06-01", "2019-07-05", "'2019-07-05'"},
                                {"S0003", "Adams", "2019-05-01", "2019-07-03", "'2019-07-07'"}};
    for (const Student& each : students) {
        const int enrolled = enrolment(student(each.identifier, {{"surname", quoted(each.surname)}}));
        // One notice due its assistance notice, one answered; both of the student's date.
        const int due = invoiceNotice(enrolled, {{"UOS1"}}, "'2019-06-20'");
        const int answered = invoiceNotice(enrolled, {{"UOS2"}}, "'2019-06-20'");
        dated(inEvents[due], each.invoiced);
        dated(inEvents[answered], each.invoiced);
        dated(assistanceNotice(enrolled, answered), each.assisted);
        unitOn(enrolled, "UOS3", each.census, CHOICE(UnitOfStudyEnrolmentStatus, enrolled));
    }
    // The students' order in the grid's rows, by their identifiers' last digits.
    auto order = [&](fabrication::SimpleGridEntry& grid, int sort) {
        grid.sortOption().selectByValue(sort);
        grid.sortChanged();
        pump();
        std::string digits;
        for (const std::string& line : noticeRows(grid))
            for (const char* code : {"S0001", "S0002", "S0003"})
                if (line.find(code) != std::string::npos && digits.find(code[4]) == std::string::npos)
                    digits += code[4];
        return digits;
    };
    auto& canDue = showPage(SearchVetFeeHelpCanDuePage::create());
    EXPECT_EQ("132", order(canDue.grid, 0));
    EXPECT_EQ("123", order(canDue.grid, 1));
    EXPECT_EQ("312", order(canDue.grid, 2));
    auto& cans = showPage(SearchVetFeeHelpCansPage::create());
    EXPECT_EQ("213", order(cans.grid, 0));
    EXPECT_EQ("123", order(cans.grid, 1));
    EXPECT_EQ("312", order(cans.grid, 2));
    auto& inDue = showPage(SearchVetFeeHelpInDuePage::create());
    EXPECT_EQ("213", order(inDue.grid, 0));
    EXPECT_EQ("123", order(inDue.grid, 1));
    EXPECT_EQ("312", order(inDue.grid, 2));
    auto& ins = showPage(SearchVetFeeHelpInsPage::create());
    EXPECT_EQ("231", order(ins.grid, 0));
    EXPECT_EQ("123", order(ins.grid, 1));
    EXPECT_EQ("312", order(ins.grid, 2));
}

// "Export all to HEPCAT": every notice the criteria select, beyond the hundred rows shown, in the
// grid's order; with none the earlier files go; a notice that cannot be written leaves them.
TEST_P(NoticePagesServer, ExportAllWritesEveryNoticeInTheGridsOrder)
{
    constexpr int Many = 250;
    // Written at once: the students in reverse order of their identifiers, the notices' dates in
    // neither order.
    std::string sql;
    for (int n = 1; n <= Many; ++n) {
        const std::string code = id(1000 + Many - n);
        const std::string base = id(n + 100);
        sql += insertSql(schema::table::Person,
                         {{"_identity", base},
                          {"surname", "'Citizen'"},
                          {"givenName", "'Jane'"},
                          {"dob", "'1990-04-05'"},
                          {"gender", item(CHOICE(Gender, female))},
                          {"residentialAddress1", "'1 Main St'"},
                          {"residentialSuburb", "'DARWIN'"},
                          {"residentialPostcode", "'800'"},
                          {"residentialCountry", "'1101'"},
                          {"residentialState", item(CHOICE(State, northernTerritory))}});
        sql += insertSql(
            schema::table::Student,
            {{"_identity", base}, {"person", base}, {"identifier", "'S" + code + "'"}, {"citizenship", "'1'"}});
        sql += insertSql(schema::table::Enrolment,
                         {{"_identity", base},
                          {"student", base},
                          {"course", "1"},
                          {"reportTo", "1"},
                          {"enrolmentDate", "'2019-01-02'"},
                          {"commencementDate", "'2019-02-11'"},
                          {"attendance", "'F'"},
                          {"studyReason", "'@@'"},
                          {"defaultDeliveryLocation", "1"},
                          {"defaultDeliveryMethod", "1"},
                          {"defaultFunding", base}});
        sql += insertSql(schema::table::Funding, {{"_identity", base}, {"enrolment", base}, {"type", "1"}});
        sql += insertSql(schema::table::UnitOfStudy,
                         {{"_identity", base},
                          {"identifier", "'U" + base + "'"},
                          {"name", "'Unit'"},
                          {"eftsl", "125000000"},
                          {"fieldOfEducation", "'080301'"}});
        sql += insertSql(schema::table::UnitOfStudyEnrolment,
                         {{"_identity", base},
                          {"enrolment", base},
                          {"unitOfStudy", base},
                          {"unitOfStudyDate", "'2019-02-11'"},
                          {"censusDate", "'2019-07-01'"}});
        const std::string inEvent = id(2 * n + 1000), canEvent = id(2 * n + 1001);
        sql += insertSql(schema::table::Event,
                         {{"_identity", inEvent},
                          {"enrolment", base},
                          {"type", item(CHOICE(EventType, vetFeeHelpIn))},
                          {"date", "'2019-06-01'"}});
        sql += insertSql(schema::table::VetFeeHelpIn,
                         {{"_identity", base}, {"event", inEvent}, {"censusDate", "'2019-07-01'"}});
        sql += insertSql(schema::table::UnitOfStudyEvent,
                         {{"_identity", base}, {"event", inEvent}, {"unitOfStudyEnrolment", base}});
        sql += insertSql(schema::table::VetFeeHelpInUnitOfStudy,
                         {{"_identity", base},
                          {"unitOfStudy", base},
                          {"creditTransfer", "0"},
                          {"loan", "100000"},
                          {"tuitionFee", "150000"},
                          {"upfrontPayment", "50000"},
                          {"loanFee", "20000"}});
        sql += insertSql(schema::table::Event,
                         {{"_identity", canEvent},
                          {"enrolment", base},
                          {"type", item(CHOICE(EventType, vetFeeHelpCan))},
                          {"date", "'2019-07-" + std::to_string(10 + n % 20) + "'"}});
        sql += insertSql(schema::table::VetFeeHelpCan, {{"_identity", base}, {"event", canEvent}, {"in", base}});
    }
    other(sql);

    auto& page = showPage(SearchVetFeeHelpCansPage::create());
    page.grid.sortOption().selectByValue(1);
    page.grid.sortChanged();
    pump();
    auto exportAll = [&] {
        page.exportClicked();
        pump();
        waitForForeThread();
        pump();
    };
    exportAll();
    EXPECT_EQ(&page, fore()) << ::testing::PrintToString(document());
    std::string failure;
    auto facts = studentloanstest::readFolder(documents, &failure);
    ASSERT_EQ("", failure);
    const std::string file = "1234VDU2019.200001";
    EXPECT_EQ("S1000     ", facts[file + "#1.student"]);
    EXPECT_EQ("S1001     ", facts[file + "#2.student"]);
    EXPECT_EQ("S1249     ", facts[file + "#250.student"]);
    EXPECT_EQ(0u, facts.count(file + "#251.student"));

    // The 120th in the order cannot be written (another state's): the files stay as they were.
    other("update [Enrolment] set [reportTo] = 2 where [_identity] = " + id(100 + Many - 119));
    exportAll();
    EXPECT_NE(std::string::npos, ::testing::PrintToString(document()).find("Victorian enrolments only"))
        << ::testing::PrintToString(document());
    EXPECT_TRUE(facts == studentloanstest::readFolder(documents));
    backTo(page);
    ASSERT_EQ(&page, fore());

    // No notice matches: the earlier files go and none is written.
    page.search.datesFrom.storage().setClock(iso("2020-01-01"));
    page.datesFromEntry->refresh();
    exportAll();
    EXPECT_EQ(std::vector<std::string>{}, studentloanstest::namesIn(documents));
}

ODBC_ON_BOTH_SERVERS(NoticePagesServer);

}  // namespace noticepagestest
