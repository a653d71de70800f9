// The enrolment statistics headless over MariaDB and PostgreSQL: the four breakdowns of 2,000
// random enrolments (a fixed seed) against hand-written GROUP BY statements, for all locations
// and for one; false VET in schools flags counted on one "No" row; no current
// enrolment gives only the totals of 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DialectText.h"
#include "EnrolmentServerSupport.h"
#include "Enrolments/EnrolmentStatisticsPage.h"
#include "SentStatements.h"
#include "definition/schemaHandles.h"

namespace enrolmentstatisticstest {

using Page = EnrolmentStatisticsPage;
using Counts = std::vector<int>;

// Supplies the rows and the two count helpers that the tests share. randomRows() fills the tables,
// expected() counts them in SQL written here and shown() reduces the page's own groups to the same
// form, so a test compares two plain lists of numbers. The labels take no part in that comparison.
class EnrolmentStatisticsPageServer : public enrolmenttest::EnrolmentServerTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp() returns from that function alone, so it has to be
        // asked for here before any statement is sent.
        EnrolmentServerTest::SetUp();
        if (HasFatalFailure())
            return;
        // The fixed rows that the enrolments refer to by identity: report-to 1, course 1 and
        // delivery locations 1 to 3. Students are left to randomRows(), which a test must call
        // before it inserts an enrolment for student 1.
        std::string sql;
        sql += insertSql(schema::table::ReportTo, {{"_identity", "1"}, {"state", "1"}, {"identifier", "'NSW'"}});
        sql += insertSql(schema::table::Course, {{"_identity", "1"}, {"identifier", "'C1'"}, {"name", "'Course'"}});
        for (int location : {1, 2, 3})
            sql += insertSql(schema::table::DeliveryLocation,
                             {{"_identity", std::to_string(location)},
                              {"identifier", "'L" + std::to_string(location) + "'"},
                              {"name", "'Place'"}});
        other(sql);
    }
    // Students with a random gender and, for most, an AVETMISS row of random codes; then
    // enrolments of random status, location and flag.
    void randomRows(int students, int enrolments)
    {
        // The standard fixes the sequence of mt19937 for a given seed, and plain remainders are
        // used instead of a library distribution, whose results may differ between
        // implementations. The draws in a braced list are evaluated left to right, so adding or
        // moving one changes the rows after it.
        std::mt19937 random(20251220);
        const char* genders[] = {item(CHOICE(Gender, other)), item(CHOICE(Gender, male)), item(CHOICE(Gender, female)),
                                 item(CHOICE(Gender, notSpecified))};
        const char* indigenous[] = {"'1'", "'2'", "'4'", "'@'"};
        const char* languages[] = {"'1201'", "'2201'", "'7100'"};
        std::string sql;
        for (int student = 1; student <= students; ++student) {
            // Sends what has gathered before student 40, 80 and so on is added: the first part
            // holds students 1 to 39. The rest stays in the text and goes out with the first
            // enrolments, or in the last call when there are none.
            if (student % 40 == 0) {
                other(sql);
                sql.clear();
            }
            const std::string id = std::to_string(student);
            sql += insertSql(schema::table::Person,
                             {{"_identity", id},
                              {"surname", "'P" + id + "'"},
                              {"givenName", "'Jo'"},
                              {"middleNames", "''"},
                              {"gender", genders[random() % 4]}});
            sql +=
                insertSql(schema::table::Student, {{"_identity", id}, {"person", id}, {"identifier", "'S" + id + "'"}});
            // About one student in five gets no row here. Their enrolments reach the breakdowns
            // through the left join with a null code, which forms a group of its own.
            if (random() % 5 != 0)
                sql += insertSql(schema::table::StudentAvetmiss,
                                 {{"student", id},
                                  {"indigenousStatus", indigenous[random() % 4]},
                                  {"language", languages[random() % 3]}});
        }
        // Two of the three statuses count as current in expected(), so about a third of the
        // enrolments must be left out by the page's filter.
        const char* statuses[] = {item(CHOICE(EnrolmentStatus, enrolled)), item(CHOICE(EnrolmentStatus, training)),
                                  item(CHOICE(EnrolmentStatus, completedSuccessfully))};
        const char* locations[] = {"3", "1", "2"};
        const char* flags[] = {"0", "1", "0"};
        // The client takes the statements in parts: one argument list holds only so much.
        for (int row = 1; row <= enrolments; ++row) {
            // The text still holds the last students when the first part is sent, and they stand
            // before the enrolments that name them. With 2,000 enrolments the parts begin at rows
            // 80, 160 and so on, and the call after the loop sends the remainder.
            if (row % 80 == 0) {
                other(sql);
                sql.clear();
            }
            sql += insertSql(schema::table::Enrolment,
                             {{"student", std::to_string(1 + random() % students)},
                              {"course", "1"},
                              {"reportTo", "1"},
                              {"status", statuses[random() % 3]},
                              {"defaultDeliveryLocation", locations[random() % 3]},
                              {"vetInSchools", flags[random() % 3]},
                              {"enrolmentDate", distinctDate(row)},
                              {"uuid", "'u" + std::to_string(row) + "'"}});
        }
        other(sql);
    }
    // A day of its own for each number below 7,500, as the enrolments of one student in one
    // course must have.
    static std::string distinctDate(int number)
    {
        // Month and day together take 12 times 25 = 300 values before the year moves on, and no
        // day passes 25, so the date exists in every month. Number 2000 gives year 2000 + 6, month
        // 1 + 8 and day 1 + 16: '2006-09-17'.
        auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
        return "'" + std::to_string(2000 + number / 300) + "-" + two(1 + number % 12) + "-" +
            two(1 + number / 12 % 25) + "'";
    }
    const char* item(framework::ModelOfChoiceItem* choice)
    {
        // The returned pointer must outlive this call, since callers keep it in arrays. A deque
        // leaves its elements in place when it grows at the end, whereas a vector could move the
        // strings and leave earlier pointers dangling.
        _items.push_back(std::to_string(choice->identity()));
        return _items.back().c_str();
    }
    // The counts of one hand-written grouping over the current enrolments, largest first.
    Counts expected(const std::string& column, const std::string& joins, int location)
    {
        // The current enrolments are those enrolled or in training. The caller's joins must bring
        // in the alias used in the column: s and p for the person, a for the AVETMISS row.
        std::string sql = "select count(*) from [Enrolment] e " + joins + " where e.[status] in (" +
            std::to_string(CHOICE(EnrolmentStatus, enrolled)->identity()) + ", " +
            std::to_string(CHOICE(EnrolmentStatus, training)->identity()) + ")";
        // Location 0 stands for no restriction.
        if (location != 0)
            sql += " and e.[defaultDeliveryLocation] = " + std::to_string(location);
        sql += " group by " + column + ";\n";
        Counts counts;
        for (const std::string& line : rows(sql))
            counts.push_back(std::stoi(line));
        // Sorting through reverse iterators puts the largest first, so 3, 1, 2 becomes 3, 2, 1.
        // The statement has no order of its own, and shown() sorts the same way.
        std::sort(counts.rbegin(), counts.rend());
        return counts;
    }
    static Counts shown(const std::vector<Page::Group>& groups)
    {
        Counts counts;
        // A group is a pair of count and label; the label is dropped.
        for (const auto& group : groups)
            counts.push_back(group.first);
        std::sort(counts.rbegin(), counts.rend());
        return counts;
    }

private:
    std::deque<std::string> _items;
};

TEST_P(EnrolmentStatisticsPageServer, TheBreakdownsEqualGroupedStatements)
{
    randomRows(300, 2000);
    auto* page = Page::create();
    show(page);
    const std::string person = "join [Student] s on s.[_identity] = e.[student] join [Person] p on p.[_identity] = "
                               "s.[person] ";
    const std::string avetmiss = "left join [StudentAvetmiss] a on a.[student] = e.[student] ";
    // All locations must come first: nothing clears the location once it has been loaded into the
    // search record.
    for (int location : {0, 2}) {
        if (location != 0) {
            page->searchRecord.deliveryLocation.loadReferred(location);
            page->deliveryLocationEntry.refresh();
        }
        EXPECT_EQ(expected("p.[gender]", person, location), shown(page->groups(Page::Gender))) << location;
        EXPECT_EQ(expected("a.[indigenousStatus]", avetmiss, location), shown(page->groups(Page::IndigenousStatus)))
            << location;
        EXPECT_EQ(expected("a.[language]", avetmiss, location), shown(page->groups(Page::Language))) << location;
        EXPECT_EQ(expected("coalesce(e.[vetInSchools], 0)", "", location), shown(page->groups(Page::VetInSchools)))
            << location;
        int total = 0;
        // The fixture has one course, so this grouping yields a single count; summing also gives 0
        // when no row matches.
        for (int each : expected("e.[course]", "", location))
            total += each;
        // The groups above were asked for directly; the search is what writes the totals for this
        // location into the document, which is read after the pump.
        page->search();
        pump();
        const std::vector<std::string> lines = document();
        const std::string ending = std::to_string(total) + ":|Total";
        EXPECT_EQ(4,
                  std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& line) {
                                    // The size is tested first because the subtraction is unsigned
                                    // and would wrap for a line shorter than the ending.
                                    return line.size() >= ending.size() &&
                                        line.compare(line.size() - ending.size(), ending.size(), ending) == 0;
                                }))
            << ::testing::PrintToString(lines);
    }
}

// The column is required, so a database holds no empty flag: false rows and a true one.
TEST_P(EnrolmentStatisticsPageServer, FalseFlagsAreOneNoRow)
{
    // Three students and no enrolments, so the four rows below are the only ones counted.
    randomRows(3, 0);
    int row = 0;
    for (const char* flag : {"0", "0", "0", "1"})
        insert(schema::table::Enrolment,
               {{"student", "1"},
                {"course", "1"},
                {"reportTo", "1"},
                {"status", item(CHOICE(EnrolmentStatus, enrolled))},
                {"vetInSchools", flag},
                {"enrolmentDate", distinctDate(++row)},
                {"uuid", "''"}});
    auto* page = Page::create();
    std::vector<Page::Group> groups = page->groups(Page::VetInSchools);
    // Pairs sort by count and then by label, which puts the single "Yes" before the three "No"
    // whatever order the page returns.
    std::sort(groups.begin(), groups.end());
    EXPECT_EQ((std::vector<Page::Group>{{1, "Yes"}, {3, "No"}}), groups);
}

TEST_P(EnrolmentStatisticsPageServer, NoCurrentEnrolmentGivesTotalsOfZero)
{
    // One cancelled enrolment is added, so the zeros come from the status filter and not from an
    // empty table.
    randomRows(3, 0);
    insert(schema::table::Enrolment,
           {{"student", "1"},
            {"course", "1"},
            {"reportTo", "1"},
            {"status", item(CHOICE(EnrolmentStatus, cancelled))},
            {"enrolmentDate", "'2025-01-01'"},
            {"uuid", "''"}});
    show(Page::create());
    const std::vector<std::string> lines = document();
    EXPECT_EQ(4, std::count(lines.begin(), lines.end(), "0:|Total")) << ::testing::PrintToString(lines);
    // Beyond the four totals, a line with a bar may only be one that begins with "Delivery"; a
    // leftover group row would fail here.
    for (const std::string& line : lines)
        EXPECT_TRUE(line.find("|") == std::string::npos || line == "0:|Total" || line.find("Delivery") == 0) << line;
}

// Cases whose text or drawing is the same on every server: run on one.
class EnrolmentStatisticsPageMariaDB : public EnrolmentStatisticsPageServer {};

// SQL Server and Firebird run nowhere here: the four grouped selects for one location, as they
// would get them.
TEST_P(EnrolmentStatisticsPageMariaDB, TheGroupedSelectsAsSqlServerAndFirebirdReadThem)
{
    auto* page = Page::create();
    page->searchRecord.deliveryLocation.loadReferred(2);
    // Each select joins only what it groups by.
    const std::string person = "inner join [Student] on [Student].[_identity] = [Enrolment].[student] inner join "
                               "[Person] on [Person].[_identity] = [Student].[person] ";
    const std::string avetmiss = "inner join [Student] on [Student].[_identity] = [Enrolment].[student] left join "
                                 "[StudentAvetmiss] on [StudentAvetmiss].[student] = [Student].[_identity] ";
    const std::vector<std::tuple<Page::Breakdown, std::string, std::string>> grouped = {
        {Page::Gender, "[Person].[gender]", person},
        {Page::IndigenousStatus, "[StudentAvetmiss].[indigenousStatus]", avetmiss},
        {Page::Language, "[StudentAvetmiss].[language]", avetmiss},
        {Page::VetInSchools, "[Enrolment].[vetInSchools]", ""}};
    for (const auto& [breakdown, column, joins] : grouped) {
        // Declared outside the block so that the texts remain after the recorder has gone.
        std::vector<std::string> selects;
        {
            enrolmenttest::SentStatements sent;
            page->groups(breakdown);
            selects = sent.starting("select");
        }
        // This has to be fatal, as front() on an empty vector is undefined.
        ASSERT_EQ(1u, selects.size()) << breakdown << ::testing::PrintToString(selects);
        const std::string& sql = selects.front();
        // The first two markers stand for the current statuses and the third for the location, so
        // the values are bound and not written into the text.
        EXPECT_EQ("select count(*), " + column + " from [Enrolment] " + joins +
                      "where ([Enrolment].[status] = ? or [Enrolment].[status] = ?) and "
                      "[Enrolment].[defaultDeliveryLocation] = ? group by " +
                      column,
                  sql);
        testsupport::expectSqlServerAndFirebirdText(*application->queryCommand(), sql);
    }
}

ODBC_ON_BOTH_SERVERS(EnrolmentStatisticsPageServer);
// Tests declared with TEST_P belong to the suite they name, so this derived suite runs its one
// test and does not repeat those of its base.
ODBC_ON_MARIADB(EnrolmentStatisticsPageMariaDB);

}  // namespace enrolmentstatisticstest
