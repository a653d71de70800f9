// The enrolment statistics workbook on MariaDB and PostgreSQL, read back by python3's xlrd: the
// periods of a table of pinned days; one fixture of enrolments against the three sheets' tables
// (an enrolment older than every period, one completed in the window, one completed after the
// last month, those not selected); the indigenous and funding type forms; the steps by funding
// type with and without a default body; the page's run, and "Cancel" leaving nothing saved.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Analyses/ReportEnrolmentStatisticsExcelPage.h"
#include "Analyses/StatisticsPeriods.h"
#include "AnalysesTestSupport.h"
#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "SpreadsheetTestSupport.h"
#include "system/comProgress.h"
#include "toolkit/qvProcess.h"

using namespace analysestest;

namespace workbookstatisticstest {

// Every sheet: "sheet:" and its name, a line a row, "bold:" before a bold cell's value.
const char* const everySheet = R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
for sheet in book.sheets():
    print('sheet:' + sheet.name)
    for r in range(sheet.nrows):
        cells = []
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            value = cell_value(cell) or ''
            if book.font_list[book.xf_list[cell.xf_index].font_index].bold and value:
                value = 'bold:' + value
            cells.append(value)
        print('|'.join(cells).rstrip('|'))
)";

class WorkbookStatisticsServer : public AnalysesServerTest {
protected:
    void SetUp() override
    {
        AnalysesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        pin(2021, 6, 15);
        reportTo = insert(schema::table::ReportTo, {{"state", "2"}});
        bsb = course("BSB1", "Business");
        chc = course("CHC3", "Care");
    }
    void pin(int year, int month, int day)
    {
        com::pinLocalNow(com::Clock(dayOf(year, month, day)).value() + 10 * com::Clock::Hour);
    }
    // An enrolment of the course in the status, between the days (SQL literals), of a student of
    // its own with the indigenous status.
    int enrolmentOf(int ofCourse, const framework::ModelOfChoiceItem* status, const char* commenced,
                    const char* completed, const char* indigenous = "'4'")
    {
        const int made = student("S" + std::to_string(++_students), "Young", "Pat");
        insert(schema::table::StudentAvetmiss, {{"student", id(made)}, {"indigenousStatus", indigenous}});
        return enrolment(status,
                         {{"course", id(ofCourse)},
                          {"student", id(made)},
                          {"reportTo", id(reportTo)},
                          {"commencementDate", commenced},
                          {"completionDate", completed}});
    }
    std::string workbook(std::int32_t fundingType = 0, bool indigenous = false)
    {
        const file::Path written = ReportEnrolmentStatisticsExcelThread::writeWorkbook(
            com::ProgressBlackHole::progress(), fundingType, indigenous);
        path = written.cString();
        return spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + everySheet, path);
    }
    // The rows of one sheet, its name line first.
    static Lines sheetOf(const std::string& read, const std::string& name)
    {
        Lines rows;
        bool in = false;
        for (const std::string& line : linesOf(read)) {
            if (line.rfind("sheet:", 0) == 0)
                in = line == "sheet:" + name;
            if (in)
                rows.push_back(line);
        }
        return rows;
    }

    int reportTo = 0, bsb = 0, chc = 0;
    std::string path;

private:
    int _students = 0;
};

// The periods of the days that move their edges: the 9th and the 10th of a month, February and
// March, July and September.
TEST_P(WorkbookStatisticsServer, ThePeriodsMoveWithToday)
{
    using namespace statistics;
    const struct {
        int year, month, day;
        const char* firstMonth;
        const char* lastMonth;
        int firstYear;
        const char* firstFinancial;
        const char* lastFinancial;
        int windowStart[3];
    } days[] = {
        {2021, 3, 9, "Mar", "Feb", 2017, "2016/17", "2020/21", {2016, 7, 1}},
        {2021, 3, 10, "Apr", "Mar", 2017, "2016/17", "2020/21", {2016, 7, 1}},
        {2021, 2, 15, "Mar", "Feb", 2016, "2016/17", "2020/21", {2016, 1, 1}},
        {2021, 7, 20, "Aug", "Jul", 2017, "2016/17", "2020/21", {2016, 7, 1}},
        {2021, 9, 15, "Oct", "Sep", 2017, "2017/18", "2021/22", {2017, 1, 1}},
    };
    for (const auto& each : days) {
        SCOPED_TRACE(::testing::Message() << each.year << "-" << each.month << "-" << each.day);
        pin(each.year, each.month, each.day);
        const Periods periods = periodsOfToday();
        const PeriodTable& months = periods.table[Months];
        ASSERT_EQ(months.count, 12);
        EXPECT_EQ(std::string(months.heading(0).cString()), each.firstMonth);
        EXPECT_EQ(std::string(months.heading(11).cString()), each.lastMonth);
        // The months end on the first of the month after the last.
        EXPECT_EQ(months.day[12] - months.day[0],
                  dayOf(each.year, each.month + (each.day > 9 ? 1 : 0), 1).dayNumber() -
                      dayOf(each.year - 1, each.month + (each.day > 9 ? 1 : 0), 1).dayNumber());
        const PeriodTable& years = periods.table[Years];
        ASSERT_EQ(years.count, 5);
        EXPECT_EQ(std::string(years.heading(0).cString()), std::to_string(each.firstYear));
        EXPECT_EQ(std::string(years.heading(4).cString()), std::to_string(each.firstYear + 4));
        EXPECT_EQ(years.day[0], dayOf(each.firstYear, 1, 1).dayNumber());
        const PeriodTable& financial = periods.table[FinancialYears];
        ASSERT_EQ(financial.count, 5);
        EXPECT_EQ(std::string(financial.heading(0).cString()), each.firstFinancial);
        EXPECT_EQ(std::string(financial.heading(4).cString()), each.lastFinancial);
        EXPECT_EQ(periods.windowStart,
                  dayOf(each.windowStart[0], each.windowStart[1], each.windowStart[2]).dayNumber());
    }
}

TEST_P(WorkbookStatisticsServer, TheSheetsCountTheEnrolmentsOfEachPeriod)
{
    using namespace schema::item;
    // Older than every period and not completed: active everywhere, commenced nowhere.
    enrolmentOf(bsb, EnrolmentStatus_training, "'2010-01-01'", "null");
    // Completed in the window: active from its start through its end, successful there.
    enrolmentOf(bsb, EnrolmentStatus_completedSuccessfully, "'2020-09-15'", "'2021-02-10'");
    // Cancelled after the last month and the last financial year, inside the last year.
    enrolmentOf(chc, EnrolmentStatus_cancelled, "'2019-03-01'", "'2021-07-01'");
    // Not selected: enrolled, did not start, completed before the window.
    enrolmentOf(chc, EnrolmentStatus_enrolled, "'2021-01-01'", "null");
    enrolmentOf(chc, EnrolmentStatus_didNotStart, "'2021-01-01'", "null");
    enrolmentOf(chc, EnrolmentStatus_completedUnsuccessfully, "'2015-01-01'", "'2016-06-30'");

    const std::string read = workbook();
    EXPECT_NE(path.find("/Enrolment Statistics.xls"), std::string::npos) << path;
    const std::string months = "|bold:s:Jul|bold:s:Aug|bold:s:Sep|bold:s:Oct|bold:s:Nov|bold:s:Dec|bold:s:Jan|bold:s:"
                               "Feb|bold:s:Mar|bold:s:Apr|bold:s:May|bold:s:Jun|bold:s:Total";
    const std::string heading = "bold:s:Course Code|bold:s:Course Name";
    EXPECT_EQ(sheetOf(read, "per Month"),
              (Lines{"sheet:per Month",
                     "bold:s:Enrolment Statistics (per Month)",
                     "",
                     "bold:s:Enrolments Active",
                     heading + months,
                     "s:BSB1|s:Business|n:1|n:1|n:2|n:2|n:2|n:2|n:2|n:2|n:1|n:1|n:1|n:1|bold:n:2",
                     "|bold:s:Total:|bold:n:1|bold:n:1|bold:n:2|bold:n:2|bold:n:2|bold:n:2|bold:n:2|bold:n:2|bold:n:1|"
                     "bold:n:1|bold:n:1|bold:n:1|bold:n:2",
                     "bold:s:Enrolments Commenced",
                     heading + months,
                     "s:BSB1|s:Business|n:0|n:0|n:1|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|bold:n:1",
                     "|bold:s:Total:|bold:n:0|bold:n:0|bold:n:1|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|"
                     "bold:n:0|bold:n:0|bold:n:0|bold:n:1",
                     "bold:s:Enrolments Completed Successfully",
                     heading + months,
                     "s:BSB1|s:Business|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:1|n:0|n:0|n:0|n:0|bold:n:1",
                     "|bold:s:Total:|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:1|bold:n:0|"
                     "bold:n:0|bold:n:0|bold:n:0|bold:n:1",
                     "bold:s:Enrolments Completed Unsuccessfully",
                     heading + months,
                     "|bold:s:Total:|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|"
                     "bold:n:0|bold:n:0|bold:n:0|bold:n:0",
                     "bold:s:Enrolments Cancelled",
                     heading + months,
                     "|bold:s:Total:|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|"
                     "bold:n:0|bold:n:0|bold:n:0|bold:n:0"}))
        << read;
    const std::string years = "|bold:s:2017|bold:s:2018|bold:s:2019|bold:s:2020|bold:s:2021|bold:s:Total";
    EXPECT_EQ(sheetOf(read, "per Year"),
              (Lines{"sheet:per Year",
                     "bold:s:Enrolment Statistics (per Year)",
                     "",
                     "bold:s:Enrolments Active",
                     heading + years,
                     "s:BSB1|s:Business|n:1|n:1|n:1|n:2|n:2|bold:n:2",
                     "s:CHC3|s:Care|n:0|n:0|n:1|n:1|n:1|bold:n:1",
                     "|bold:s:Total:|bold:n:1|bold:n:1|bold:n:2|bold:n:3|bold:n:3|bold:n:3",
                     "bold:s:Enrolments Commenced",
                     heading + years,
                     "s:BSB1|s:Business|n:0|n:0|n:0|n:1|n:0|bold:n:1",
                     "s:CHC3|s:Care|n:0|n:0|n:1|n:0|n:0|bold:n:1",
                     "|bold:s:Total:|bold:n:0|bold:n:0|bold:n:1|bold:n:1|bold:n:0|bold:n:2",
                     "bold:s:Enrolments Completed Successfully",
                     heading + years,
                     "s:BSB1|s:Business|n:0|n:0|n:0|n:0|n:1|bold:n:1",
                     "|bold:s:Total:|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:1|bold:n:1",
                     "bold:s:Enrolments Completed Unsuccessfully",
                     heading + years,
                     "|bold:s:Total:|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0",
                     "bold:s:Enrolments Cancelled",
                     heading + years,
                     "s:CHC3|s:Care|n:0|n:0|n:0|n:0|n:1|bold:n:1",
                     "|bold:s:Total:|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:1|bold:n:1"}))
        << read;
    const std::string financial =
        "|bold:s:2016/17|bold:s:2017/18|bold:s:2018/19|bold:s:2019/20|bold:s:2020/21|bold:s:Total";
    const Lines sheet = sheetOf(read, "per Financial Year");
    ASSERT_GE(sheet.size(), 8u) << read;
    EXPECT_EQ(sheet[1], "bold:s:Enrolment Statistics (per Financial Year)");
    EXPECT_EQ(sheet[4], heading + financial);
    EXPECT_EQ(sheet[5], "s:BSB1|s:Business|n:1|n:1|n:1|n:1|n:2|bold:n:2");
    EXPECT_EQ(sheet[6], "|bold:s:Total:|bold:n:1|bold:n:1|bold:n:1|bold:n:1|bold:n:2|bold:n:2") << read;
}

// The indigenous form keeps statuses 1 to 3 and says so under each title; the funding type form
// keeps the enrolments with a funding row of the type; no funding type restricts nothing.
TEST_P(WorkbookStatisticsServer, TheFormsRestrictTheEnrolments)
{
    using namespace schema::item;
    const int type = insert(schema::table::FundingType, {{"name", "'Skills First'"}});
    const int other = insert(schema::table::FundingType, {{"name", "'Fee for Service'"}});
    int made = 0;
    for (const char* indigenous : {"'1'", "'2'", "'3'", "'4'", "'@'"}) {
        made = enrolmentOf(bsb, EnrolmentStatus_training, "'2021-01-04'", "null", indigenous);
        insert(schema::table::Funding, {{"enrolment", id(made)}, {"type", id(other)}});
    }
    insert(schema::table::Funding, {{"enrolment", id(made)}, {"type", id(type)}});
    const struct {
        std::int32_t fundingType;
        bool indigenous;
        const char* active;
    } forms[] = {{0, false, "bold:n:5"}, {0, true, "bold:n:3"}, {type, false, "bold:n:1"}};
    for (const auto& form : forms) {
        const Lines sheet = sheetOf(workbook(form.fundingType, form.indigenous), "per Year");
        ASSERT_GE(sheet.size(), 7u);
        const int at = form.indigenous ? 1 : 0;
        EXPECT_EQ(sheet[2], form.indigenous ? "bold:s:Indigenous Students" : "");
        EXPECT_EQ(sheet[6 + at].substr(sheet[6 + at].rfind('|') + 1), form.active) << sheet[6 + at];
    }
}

// By funding type: with a default body the funding types of that body, then the report; with two
// bodies neither of which is NCVER the body first. Fakes stand for the two pickers.
TEST_P(WorkbookStatisticsServer, ByFundingTypeAsksForTheBodyWithoutADefault)
{
    std::vector<std::string> asked;
    const auto fake = [&asked](const char* name) {
        PageFactories::addPage(name, [&asked, name](const PageArguments& given) -> qv::Page* {
            asked.push_back(std::string(name) + ":" + std::to_string(given.number) + ":" + given.text);
            return ReportEnrolmentStatisticsExcelPage::createIndigenous();
        });
    };
    fake("SelectFundingTypePage");
    fake("SelectReportToPage");
    ReportToTable& bodies = Application::singleton()->reportToBodies();
    bodies.clear();
    bodies.add(reportTo, 2);
    {
        com::Retained<qv::Process> steps = qv::Process::create(nullptr);
        ReportEnrolmentStatisticsExcelPage::appendByFundingTypeSteps(*steps);
        EXPECT_EQ(steps->stepCount(), 2);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"SelectFundingTypePage:" + id(reportTo) + ":Statistics by {}"}));
    asked.clear();
    bodies.add(reportTo + 1, 3);
    {
        // The body, the step that asks for its funding types once it is known, the report (the
        // program's walk through them is tests/ProgramPagesTest.cpp's).
        com::Retained<qv::Process> steps = qv::Process::create(nullptr);
        ReportEnrolmentStatisticsExcelPage::appendByFundingTypeSteps(*steps);
        EXPECT_EQ(steps->stepCount(), 3);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"SelectReportToPage:0:"}));
    bodies.clear();
    PageFactories::remove("SelectFundingTypePage");
    PageFactories::remove("SelectReportToPage");
}

// The page runs at once and hands the workbook on; "Cancel" ends a run at its next row.
TEST_P(WorkbookStatisticsServer, ThePageRunsAndCancels)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    show(ReportEnrolmentStatisticsExcelPage::create(nullptr));
    waitForThread();
    EXPECT_NE(opener.opened(true).find("/Enrolment Statistics.xls"), std::string::npos) << opener.opened();

    // Many enrolments of students of their own, made after those of a new database.
    other("delete from [StudentAvetmiss]");
    bulkInsert(schema::table::Person, 50000, {{"_identity", "{n} + 1000"}, {"surname", "{text}"}});
    bulkInsert(schema::table::Student, 50000,
               {{"_identity", "{n} + 1000"}, {"person", "{n} + 1000"}, {"identifier", "{text}"}});
    bulkInsert(schema::table::Enrolment, 50000,
               {{"course", id(bsb)},
                {"student", "{n} + 1000"},
                {"reportTo", id(reportTo)},
                {"status", item(schema::item::EnrolmentStatus_training)},
                {"uuid", "{text}"},
                {"commencementDate", "'2021-03-01'"}});
    expectCancelled(ReportEnrolmentStatisticsExcelPage::create(nullptr), opener);
}

ODBC_ON_BOTH_SERVERS(WorkbookStatisticsServer);

}  // namespace workbookstatisticstest
