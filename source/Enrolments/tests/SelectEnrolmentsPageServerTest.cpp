// The enrolments picker headless over MariaDB and PostgreSQL: the report-to mode's rows (a default
// funding whose type has a booking or a course site identifier, narrowed by student and funding
// type), the course mode's statuses, the caller's set after a selection, the title and select
// link worded from the pattern, both modes' selects as SQL Server and Firebird read them, and the
// page against its reference image (VANTO_UPDATE_GOLDEN=1 makes it anew).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "DialectText.h"
#include "EnrolmentServerSupport.h"
#include "Enrolments/SelectEnrolmentsPage.h"
#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "records/SqlSelect.h"
#include "schema/Localize.h"

namespace selectenrolmentstest {

using Rows = std::vector<int>;

// Seeds two bodies, three funding types, two students and two courses, on which each test builds
// the enrolments it needs. A test then creates the page in report-to or course mode, handing it
// the shared result set, and either reads the page's query directly or shows the page and works
// its grid and link. The set must exist before a page is created, and the page must be shown
// through the fixture before its title is asked for.
class SelectEnrolmentsPageServer : public enrolmenttest::EnrolmentServerTest {
protected:
    void SetUp() override
    {
        EnrolmentServerTest::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so without this
        // check the seeding would go on without a working connection.
        if (HasFatalFailure())
            return;
        result.adopt(new adt::Set<unsigned int>);
        // Gathers the whole seed into one script, sent at the end. Values are pasted in as SQL
        // text, so strings carry their own quotes and null is written bare. Rows referred to come
        // first: each person goes in before the student who names it.
        std::string sql;
        for (int body : {1, 2})
            sql += insertSql(schema::table::ReportTo,
                             {{"_identity", std::to_string(body)},
                              {"state", std::to_string(body)},
                              {"identifier", "'RT" + std::to_string(body) + "'"}});
        // Type 1 has only a booking identifier, type 2 only a course site and type 3 neither, so
        // each half of the condition is met alone once and both fail once.
        sql += insertSql(schema::table::FundingType,
                         {{"_identity", "1"}, {"name", "'Booked'"}, {"bookingId", "'B1'"}, {"courseSiteId", "null"}});
        sql += insertSql(schema::table::FundingType,
                         {{"_identity", "2"}, {"name", "'Sited'"}, {"bookingId", "null"}, {"courseSiteId", "'C1'"}});
        sql += insertSql(schema::table::FundingType,
                         {{"_identity", "3"}, {"name", "'Plain'"}, {"bookingId", "null"}, {"courseSiteId", "null"}});
        for (int person : {1, 2})
            sql += insertSql(schema::table::Person,
                             {{"_identity", std::to_string(person)},
                              {"surname", person == 1 ? "'Citizen'" : "'Brown'"},
                              {"givenName", "'Jo'"},
                              {"middleNames", "''"}});
        for (int student : {1, 2})
            sql += insertSql(schema::table::Student,
                             {{"_identity", std::to_string(student)},
                              {"person", std::to_string(student)},
                              {"identifier", "'S" + std::to_string(student) + "'"}});
        for (int course : {1, 2})
            sql += insertSql(schema::table::Course,
                             {{"_identity", std::to_string(course)},
                              {"identifier", "'C" + std::to_string(course) + "'"},
                              {"name", "'Course " + std::to_string(course) + "'"}});
        other(sql);
    }
    void TearDown() override
    {
        // Lets go of the set before the base class takes down what it set up.
        result.clear();
        EnrolmentServerTest::TearDown();
    }
    // An enrolment of the student in the course for the body, its default funding of that type
    // (none for 0), with the status given (enrolled when none); its identity.
    int enrolment(int student, int body, int type, int course = 1, framework::ModelOfChoiceItem* status = nullptr)
    {
        // Apart by their dates, as one student's enrolments in a course must be.
        const std::string date = "'2025-02-" + std::to_string(10 + ++_rows) + "'";
        if (status == nullptr)
            status = schema::item::EnrolmentStatus_enrolled;
        // The enrolment and its funding refer to each other, so the enrolment goes in first with
        // no default funding; the funding then takes its identity, and the update below closes the
        // circle.
        const int row = insert(schema::table::Enrolment,
                               {{"student", std::to_string(student)},
                                {"course", std::to_string(course)},
                                {"reportTo", std::to_string(body)},
                                {"status", std::to_string(status->identity())},
                                {"enrolmentDate", date},
                                {"uuid", "''"},
                                {"defaultFunding", "null"}});
        if (type != 0) {
            const int funding =
                insert(schema::table::Funding, {{"enrolment", std::to_string(row)}, {"type", std::to_string(type)}});
            other("update [Enrolment] set [defaultFunding] = " + std::to_string(funding) +
                  " where [_identity] = " + std::to_string(row) + ";\n");
        }
        return row;
    }
    // The identities the page's query lists, as it has just written them, in identity order.
    static Rows listed(SelectEnrolmentsPage& page)
    {
        Rows rows;
        // Has to come before the select, so that criteria changed since the last call are in
        // force.
        page.setRules();
        page.enrolments.selectSorted(&page.enrolments.byName);
        while (page.enrolments.fetch())
            rows.push_back(page.enrolments.identity());
        // Puts the rows in identity order, which keeps the expected lists free of the order by
        // name.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    SelectEnrolmentsPage& showPage(SelectEnrolmentsPage* page)
    {
        // Kept for title(), which asks this page and not whichever one is in front.
        shown = page;
        show(page);
        return *page;
    }
    void highlight(SelectEnrolmentsPage& page, const Rows& keys) { highlightRows(page, page.grid, keys); }
    std::string title()
    {
        // The page gives its title as a text still to be localized; comparing the localized form
        // lets tests expect plain words such as "Add Enrolments to Page".
        com::String out;
        shown->title(out);
        return framework::localize(out).cString();
    }

    // Retained here so that a test can still read the choice after the link has been clicked.
    com::Retained<adt::Set<unsigned int>> result;
    SelectEnrolmentsPage* shown = nullptr;

private:
    // Enrolments inserted so far in this test, used as a day of February 2025 after adding 10: the
    // first falls on the 11th and the eighteenth on the 28th, the last day of that month.
    int _rows = 0;
};

TEST_P(SelectEnrolmentsPageServer, ReportToModeListsOnlyFundingsWithABookingOrACourseSite)
{
    const int booked = enrolment(1, 1, 1);
    const int sited = enrolment(2, 1, 2);
    // This row and the next two must stay out of the list: a type with neither identifier, no
    // default funding at all, and a booked type under the other body.
    enrolment(1, 1, 3);
    enrolment(1, 1, 0);
    enrolment(1, 2, 1);
    const int bookedOther = enrolment(2, 1, 1);
    SelectEnrolmentsPage& page =
        showPage(SelectEnrolmentsPage::createForReportTo(result, 1, com::String("Add {} to Export"), false));
    struct Case {
        const char* name;
        int student;
        int type;
        Rows expected;
    } const cases[] = {
        {"no criteria", 0, 0, {booked, sited, bookedOther}}, {"by funding type", 0, 1, {booked, bookedOther}},
        {"by student", 2, 0, {sited, bookedOther}},          {"by both", 2, 2, {sited}},
        {"a type of neither identifier", 0, 3, {}},
    };
    for (const Case& each : cases) {
        // One page serves all the cases, so both criteria are set or nulled each time. Were type 1
        // left over from "by funding type", "by student" would list only bookedOther and miss
        // sited.
        for (auto [refer, identity] :
             {std::pair<fabrication::ReferValue*, int>{&page.searchRecord.student, each.student},
              {&page.searchRecord.fundingType, each.type}})
            if (identity == 0)
                refer->setNull();
            else
                ASSERT_TRUE(refer->loadReferred(identity));
        EXPECT_EQ(each.expected, listed(page)) << each.name;
    }
}

TEST_P(SelectEnrolmentsPageServer, CourseModeListsEnrolledTrainingAndEntering)
{
    Rows kept;
    // Collected as inserted and compared with a list sorted by identity, so this counts on
    // identities that rise with each insert. None has a funding, which shows that course mode does
    // not ask for one.
    for (auto* status : {schema::item::EnrolmentStatus_enrolled, schema::item::EnrolmentStatus_training,
                         schema::item::EnrolmentStatus_entering})
        kept.push_back(enrolment(1, 1, 0, 1, status));
    for (auto* status : {schema::item::EnrolmentStatus_suspended, schema::item::EnrolmentStatus_completedSuccessfully,
                         schema::item::EnrolmentStatus_completedUnsuccessfully, schema::item::EnrolmentStatus_cancelled,
                         schema::item::EnrolmentStatus_didNotStart})
        enrolment(1, 1, 0, 1, status);
    // Enrolled like the first row, so only its course keeps it out.
    enrolment(1, 1, 0, 2);
    SelectEnrolmentsPage& page =
        showPage(SelectEnrolmentsPage::createForCourse(result, 1, com::String("Add {} to Page"), false));
    EXPECT_EQ(kept, listed(page));
}

TEST_P(SelectEnrolmentsPageServer, TheSetHoldsExactlyTheChosenAndTheLinkFollowsTheHighlight)
{
    const int first = enrolment(1, 1, 0);
    const int second = enrolment(2, 1, 0);
    // Put in beforehand to show that a selection replaces what the set held; had it only added to
    // it, 999 would turn up among the chosen.
    result->insert(999);
    SelectEnrolmentsPage& page =
        showPage(SelectEnrolmentsPage::createForCourse(result, 1, com::String("Add {} to Page"), false));
    EXPECT_EQ("Add Enrolments to Page", title());

    highlight(page, {first, second});
    qv::Link* link = findLink("Add highlighted Enrolments to Page");
    ASSERT_NE(nullptr, link) << joinedMenus();
    link->click();
    pump();
    Rows chosen;
    // Walks the keys in rising order, far enough to meet 999, so the result can be compared with
    // the two identities as they were inserted.
    for (unsigned int key = 0; key < 1000; ++key)
        if (result->contains(key))
            chosen.push_back(static_cast<int>(key));
    EXPECT_EQ((Rows{first, second}), chosen);
}

TEST_P(SelectEnrolmentsPageServer, OneRowHighlightedNamesOneEnrolment)
{
    const int first = enrolment(1, 1, 0);
    // Listed but not highlighted, so the singular in the link must come from the number
    // highlighted and not from the number listed.
    enrolment(2, 1, 0);
    SelectEnrolmentsPage& page =
        showPage(SelectEnrolmentsPage::createForCourse(result, 1, com::String("Add {} to Page"), false));
    highlight(page, {first});
    EXPECT_NE(nullptr, findLink("Add highlighted Enrolment to Page")) << joinedMenus();
}

TEST_P(SelectEnrolmentsPageServer, AReportToIsRequired)
{
    try {
        SelectEnrolmentsPage::createForReportTo(result, 0, com::String(), false);
        // FAIL records the failure and returns without throwing, so the handler below does not
        // take it for the expected assertion.
        FAIL() << "no assertion";
    } catch (e::Assertion& failure) {
        // Looks for the name of the missing argument, so that an assertion about something else
        // does not pass the test.
        EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find("reportTo"));
    }
}

TEST_P(SelectEnrolmentsPageServer, ThePageMatchesItsImage)
{
    const int booked = enrolment(1, 1, 1);
    const int sited = enrolment(2, 1, 2);
    SelectEnrolmentsPage& page =
        showPage(SelectEnrolmentsPage::createForReportTo(result, 1, com::String("Add {} to Export"), false));
    // Highlights one row of each kind, booked and sited, so the image covers both.
    highlight(page, {booked, sited});
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "enrolment-select.png",
                                                   "source/Enrolments/tests/data"),
              "ok\n");
}

// Cases whose text or drawing is the same on every server: run on one.
class SelectEnrolmentsPageMariaDB : public SelectEnrolmentsPageServer {};

// The two modes' selects as the grid sends them, in the text SQL Server and Firebird are sent.
TEST_P(SelectEnrolmentsPageMariaDB, BothSelectsAsEveryServerReadsThem)
{
    // Looks for fragments and not whole statements, so the test does not depend on the columns
    // selected. The three status placeholders match the three statuses that course mode lists.
    struct Case {
        SelectEnrolmentsPage* page;
        std::vector<std::string> parts;
    } const cases[] = {
        {SelectEnrolmentsPage::createForReportTo(result, 1, com::String("Add {} to Export"), false),
         {"[Enrolment].[reportTo] = ?", "[bookingId] is not null or ", "[courseSiteId] is not null)", " order by "}},
        {SelectEnrolmentsPage::createForCourse(result, 1, com::String("Add {} to Page"), false),
         {"[Enrolment].[course] = ?",
          "([Enrolment].[status] = ? or [Enrolment].[status] = ? or "
          "[Enrolment].[status] = ?)"}},
    };
    for (const Case& each : cases) {
        SelectEnrolmentsPage& page = *each.page;
        // Loads both criteria from seeded rows before the rules are set, so that their conditions
        // are part of the text written for the other servers too.
        page.searchRecord.student.loadReferred(1);
        page.searchRecord.fundingType.loadReferred(1);
        page.setRules();
        odbc::Command* command = application->queryCommand();
        fabrication::SqlSelect select(false);
        // Starts again at 0 for each mode, as each select is a statement of its own.
        std::uint16_t parameter = 0;
        page.enrolments.writeSelectText(select, *command, parameter, &page.enrolments.byName, nullptr);
        command->reset();
        const std::string sql = select.text().text();
        for (const std::string& part : each.parts)
            EXPECT_NE(std::string::npos, sql.find(part)) << part << "\n" << sql;
        testsupport::expectSqlServerAndFirebirdText(*command, sql);
    }
}

// A TEST_P suite runs only once it is instantiated. The derived fixture is a suite of its own, so
// its single test runs on MariaDB alone and does not repeat the tests of its base.
ODBC_ON_BOTH_SERVERS(SelectEnrolmentsPageServer);
ODBC_ON_MARIADB(SelectEnrolmentsPageMariaDB);

}  // namespace selectenrolmentstest
