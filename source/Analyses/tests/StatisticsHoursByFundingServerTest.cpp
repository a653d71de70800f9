// Hours by funding on MariaDB and PostgreSQL: the new page's period whatever today's month; one
// table of module enrolments by their actual start and end against the period, each in the
// measures its row says, the page's figures against hand-written SQL of the six sub-selects; an
// enrolment counted once; a funding type without an overlapping module enrolment not listed; the
// report-to body restricting the types and "Any" listing all again; an empty thru date listing
// nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Analyses/StatisticsHoursByFundingPage.h"
#include "AnalysesTestSupport.h"
#include "schema/ModelOfChoiceItem.h"

using namespace analysestest;

namespace hoursbyfundingtest {

using Page = StatisticsHoursByFundingPage;

class HoursByFundingServer : public AnalysesServerTest {
protected:
    void TearDown() override
    {
        shown.clear();
        AnalysesServerTest::TearDown();
    }
    Page& showPage()
    {
        shown = Page::create();
        show(shown);
        return *shown;
    }
    // The page's rows: name, then the five figures, as the query reads them.
    Lines figures(Page& page)
    {
        Page::Types types;
        page.applyCriteria(types);
        types.selectSorted(&types.byName);
        fabrication::QueryClosing closing(types);
        Lines found;
        auto number = [](fabrication::IntegerOf& value) {
            return std::to_string(value.storage().isNull() ? 0 : value.storage().value());
        };
        while (types.fetch())
            found.push_back(std::string(types.name.displayText().cString()) + "|" + number(types.enrolments.count) +
                            "|" + number(types.assessed.sum) + "|" + number(types.withdrawn.sum) + "|" +
                            number(types.commenced.sum) + "|" + number(types.continued.sum));
        return found;
    }
    // The same by hand: the six sub-selects of the rule, the period's days as literals.
    Lines expected(const std::string& from, const std::string& thru, int reportTo = 0)
    {
        const std::string f = "'" + from + "'", t = "'" + thru + "'";
        const std::string of = "from [ModuleEnrolment] [m] join [Funding] [f] on [f].[_identity] = [m].[funding] "
                               "where [f].[type] = [ft].[_identity] and ";
        const std::string overlapping =
            "[m].[actualStartDate] <= " + t + " and ([m].[actualEndDate] is null or [m].[actualEndDate] >= " + f + ")";
        const std::string open = "([m].[actualEndDate] is null or [m].[actualEndDate] >= " + t + ")";
        auto sum = [&](const char* hours, const std::string& rule) {
            return "coalesce((select sum([m].[" + std::string(hours) + "]) " + of + rule + "), 0)";
        };
        return rows(
            "select [ft].[name], (select count([e].[enrolmentDate]) from [Enrolment] [e] where exists (select 1 " + of +
            "[m].[enrolment] = [e].[_identity] and " + overlapping + ")), " +
            sum("scheduledHours",
                "[m].[actualEndDate] >= " + f + " and [m].[actualEndDate] <= " + t +
                    " and [m].[status] = " + item(schema::item::ModuleEnrolmentStatus_assessed)) +
            ", " +
            sum("attendedHours",
                "[m].[actualEndDate] >= " + f + " and [m].[actualEndDate] <= " + t +
                    " and [m].[status] = " + item(schema::item::ModuleEnrolmentStatus_withdrawn)) +
            ", " +
            sum("scheduledHours",
                "[m].[actualStartDate] >= " + f + " and [m].[actualStartDate] <= " + t + " and " + open) +
            ", " + sum("scheduledHours", "[m].[actualStartDate] < " + f + " and " + open) +
            " from [FundingType] [ft] where exists (select 1 " + of + overlapping + ")" +
            (reportTo != 0 ? " and [ft].[reportTo] = " + id(reportTo) : std::string()) + " order by [ft].[name]");
    }
    // An enrolment with a funding row of the type; the funding row.
    int fundedEnrolment(int type)
    {
        const int enrolled = enrolment(schema::item::EnrolmentStatus_enrolled, {{"enrolmentDate", "'2018-01-01'"}});
        return insert(schema::table::Funding, {{"enrolment", id(enrolled)}, {"type", id(type)}});
    }
    // A module enrolment of the funding row's enrolment: its start, end (empty: none), status and
    // hours.
    void module(int funding, const std::string& start, const std::string& end,
                const framework::ModelOfChoiceItem* status, int scheduled, int attended = 0)
    {
        const int ofEnrolment =
            std::stoi(single("select [enrolment] from [Funding] where [_identity] = " + id(funding)));
        Columns columns{{"funding", id(funding)},
                        {"actualStartDate", text(start)},
                        {"scheduledHours", std::to_string(scheduled)},
                        {"attendedHours", std::to_string(attended)}};
        if (!end.empty())
            columns.emplace_back("actualEndDate", text(end));
        moduleEnrolment(ofEnrolment, status, columns);
    }

    com::Retained<Page> shown;
};

// A new page: "Any" and the year from 1 July of last year to 30 June of this one, in March and in
// September alike.
TEST_P(HoursByFundingServer, ANewPageShowsTheYearToJune)
{
    for (int month : {3, 9}) {
        com::Calendar day;
        day.setYear(2020);
        day.setMonth(month);
        day.setDay(15);
        com::pinLocalNow(com::Clock(day).value() + 10 * com::Clock::Hour);
        com::Retained<Page> page = Page::create();
        EXPECT_TRUE(page->search.reportTo.isNull() || page->search.reportTo.identity() == 0);
        EXPECT_EQ(std::string(page->search.datesFrom.displayText().cString()), "01/07/2019");
        EXPECT_EQ(std::string(page->search.datesThru.displayText().cString()), "30/06/2020");
    }
    Page& page = showPage();
    EXPECT_TRUE(page.allowsNull(&page.datesFromEntry));
    EXPECT_TRUE(page.allowsNull(&page.datesThruEntry));
}

// One table of module enrolments against the year to 30 June 2019, each noted with the measures
// it counts in; the page's figures against the hand-written sub-selects; the report-to body and
// "Any"; no thru date, nothing.
TEST_P(HoursByFundingServer, EachModuleEnrolmentCountsInItsMeasures)
{
    using namespace schema::item;
    const int bodyA = insert(schema::table::ReportTo, {{"state", "1"}, {"identifier", "'10001'"}});
    const int bodyB = insert(schema::table::ReportTo, {{"state", "2"}, {"identifier", "'20001'"}});
    const int fee = insert(schema::table::FundingType, {{"name", "'Fee'"}, {"reportTo", id(bodyA)}});
    const int grant = insert(schema::table::FundingType, {{"name", "'Grant'"}, {"reportTo", id(bodyB)}});
    const int idle = insert(schema::table::FundingType, {{"name", "'Idle'"}, {"reportTo", id(bodyA)}});
    const int first = fundedEnrolment(fee), second = fundedEnrolment(fee), third = fundedEnrolment(fee);
    // Assessed on the last day: assessed, and commenced as it is still open by the test E >= thru.
    module(first, "2018-08-01", "2019-06-30", ModuleEnrolmentStatus_assessed, 10);
    // Started before, not ended: continued.
    module(first, "2018-01-01", "", ModuleEnrolmentStatus_training, 20);
    // Started and ended inside, assessed: assessed only.
    module(first, "2018-09-01", "2019-01-01", ModuleEnrolmentStatus_assessed, 40);
    // Withdrawn inside: its attended hours withdrawn.
    module(second, "2018-09-01", "2019-02-01", ModuleEnrolmentStatus_withdrawn, 80, 7);
    // After and before the period: nothing, and its enrolment not counted.
    module(third, "2019-07-01", "", ModuleEnrolmentStatus_training, 160);
    module(third, "2017-01-01", "2018-06-30", ModuleEnrolmentStatus_assessed, 320);
    // Started before, assessed on the last day: assessed and continued.
    module(first, "2018-01-01", "2019-06-30", ModuleEnrolmentStatus_assessed, 640);
    module(fundedEnrolment(grant), "2018-08-01", "", ModuleEnrolmentStatus_training, 5);
    // A type whose only module enrolment is outside the period is not listed.
    module(fundedEnrolment(idle), "2019-08-01", "", ModuleEnrolmentStatus_training, 9);
    Page& page = showPage();
    EXPECT_EQ(std::string(page.search.datesFrom.displayText().cString()), "01/07/2018");
    const Lines all = figures(page);
    EXPECT_EQ(all, (Lines{"Fee|2|690|7|10|660", "Grant|1|0|0|5|0"}));
    EXPECT_EQ(all, expected("2018-07-01", "2019-06-30"));
    // The grid shows the same, its pager line counting the types on its one page.
    EXPECT_EQ(viewtest::gridRows(page.grid.grid()),
              (Lines{" Page 1 of 1: First Previous 1 Next Last, 2 records.",
                     " Report To|Name|# of Enrolments|Assessed Hours|Withdrawn Hours|Commenced Hours|Continued Hours",
                     "*New South Wales|Fee|2|690|7|10|660", "*Victoria|Grant|1|0|0|5|0",
                     " Page 1 of 1: First Previous 1 Next Last, 2 records."}));
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "hours-by-funding.png",
                                                   "source/Analyses/tests/data"),
              "ok\n");

    ASSERT_TRUE(page.search.reportTo.loadReferred(bodyB));
    EXPECT_EQ(figures(page), (Lines{"Grant|1|0|0|5|0"}));
    EXPECT_EQ(figures(page), expected("2018-07-01", "2019-06-30", bodyB));
    page.search.reportTo.setNull();
    EXPECT_EQ(figures(page).size(), 2u);
    page.search.datesThru.setNull();
    EXPECT_EQ(figures(page), Lines{});
}

ODBC_ON_BOTH_SERVERS(HoursByFundingServer);

}  // namespace hoursbyfundingtest
