// The module enrolment statistics workbook on MariaDB and PostgreSQL, read back by python3's
// xlrd: one fixture of module enrolments against the month sheet's tables (assessed without a
// mark or with an unsuccessful one, in training with an end, older than every period, those not
// selected), the year sheet's totals against the rules counted in SQL, the page's run handing the
// workbook to the desktop, and "Cancel" leaving nothing saved or opened.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Analyses/ReportModuleEnrolmentStatisticsExcelPage.h"
#include "AnalysesTestSupport.h"
#include "SpreadsheetTestSupport.h"
#include "system/comProgress.h"

using namespace analysestest;

namespace moduleworkbooktest {

// The first sheet's rows, "bold:" before a bold cell's value.
const char* const firstSheet = R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
print(','.join(sheet.name for sheet in book.sheets()))
sheet = book.sheet_by_index(0)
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

class ModuleWorkbookServer : public AnalysesServerTest {
protected:
    void SetUp() override
    {
        AnalysesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        // Today is 15 June 2021: the months run from July 2020 to June 2021.
        com::pinLocalNow(com::Clock(dayOf(2021, 6, 15)).value() + 10 * com::Clock::Hour);
        const int made = student("S1", "Young", "Pat");
        ofEnrolment = enrolment(schema::item::EnrolmentStatus_training,
                                {{"course", id(course("BSB1", "Business"))}, {"student", id(made)}});
        module = insert(schema::table::Module, {{"identifier", "'BSBWHS'"}, {"name", "'Safety'"}});
    }
    void unit(const framework::ModelOfChoiceItem* status, const char* start, const char* end,
              const std::string& mark = "null")
    {
        moduleEnrolment(ofEnrolment, status,
                        {{"module", id(module)}, {"actualStartDate", start}, {"actualEndDate", end}, {"mark", mark}});
    }

    int ofEnrolment = 0, module = 0;
};

TEST_P(ModuleWorkbookServer, TheTablesCountTheModuleEnrolmentsOfEachMonth)
{
    using namespace schema::item;
    const int passed = insert(schema::table::Mark, {{"name", "'Passed'"}, {"isSuccess", "1"}});
    const int failed = insert(schema::table::Mark, {{"name", "'Failed'"}, {"isSuccess", "0"}});
    // Assessed without a mark, with a mark that is no success, with a success.
    unit(ModuleEnrolmentStatus_assessed, "'2021-02-01'", "'2021-03-10'");
    unit(ModuleEnrolmentStatus_assessed, "'2021-04-01'", "'2021-04-05'", id(failed));
    unit(ModuleEnrolmentStatus_assessed, "'2021-04-01'", "'2021-05-05'", id(passed));
    // In training with an end: active up to it, no outcome.
    unit(ModuleEnrolmentStatus_training, "'2021-01-04'", "'2021-03-01'");
    // Older than every period and not ended: active in every month.
    unit(ModuleEnrolmentStatus_training, "'2010-01-04'", "null");
    // Withdrawn after the last month: started, active nowhere, withdrawn nowhere.
    unit(ModuleEnrolmentStatus_withdrawn, "'2021-05-03'", "'2021-07-01'");
    // Not selected.
    unit(ModuleEnrolmentStatus_proposed, "'2021-01-04'", "null");
    unit(ModuleEnrolmentStatus_didNotStart, "'2021-01-04'", "null");
    unit(ModuleEnrolmentStatus_internalTransfer, "'2021-01-04'", "null");

    const file::Path written =
        ReportModuleEnrolmentStatisticsExcelThread::writeWorkbook(com::ProgressBlackHole::progress());
    EXPECT_NE(std::string(written.cString()).find("/Module Enrolment Statistics.xls"), std::string::npos);
    const std::string read =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + firstSheet, written.cString());
    const std::string heading = "bold:s:Module Code|bold:s:Module Name|bold:s:Jul|bold:s:Aug|bold:s:Sep|bold:s:Oct|"
                                "bold:s:Nov|bold:s:Dec|bold:s:Jan|bold:s:Feb|bold:s:Mar|bold:s:Apr|bold:s:May|bold:s:"
                                "Jun|bold:s:Total";
    const auto total = [](const std::string& counts) {
        std::string row = "|bold:s:Total:";
        for (char each : counts)
            row += each == ',' ? std::string() : "|bold:n:" + std::string(1, each);
        return row;
    };
    EXPECT_EQ(linesOf(read),
              (Lines{"per Month,per Year,per Financial Year",
                     "bold:s:Module Enrolment Statistics (per Month)",
                     "",
                     "bold:s:Module Enrolments Active",
                     heading,
                     "s:BSBWHS|s:Safety|n:1|n:1|n:1|n:1|n:1|n:1|n:2|n:3|n:3|n:3|n:2|n:1|bold:n:5",
                     total("1,1,1,1,1,1,2,3,3,3,2,1,5"),
                     "bold:s:Module Enrolments Started",
                     heading,
                     "s:BSBWHS|s:Safety|n:0|n:0|n:0|n:0|n:0|n:0|n:1|n:1|n:0|n:2|n:1|n:0|bold:n:5",
                     total("0,0,0,0,0,0,1,1,0,2,1,0,5"),
                     "bold:s:Module Enrolments Successful",
                     heading,
                     "s:BSBWHS|s:Safety|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:1|n:0|bold:n:1",
                     total("0,0,0,0,0,0,0,0,0,0,1,0,1"),
                     "bold:s:Module Enrolments Unsuccessful",
                     heading,
                     "s:BSBWHS|s:Safety|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:1|n:1|n:0|n:0|bold:n:2",
                     total("0,0,0,0,0,0,0,0,1,1,0,0,2"),
                     "bold:s:Module Enrolments Withdrawn",
                     heading,
                     total("0,0,0,0,0,0,0,0,0,0,0,0,0")}))
        << read;
}

// The year sheet's totals of each table against the rules counted in SQL over module enrolments
// of many statuses, marks and dates about the window's edges (the years 2017 to 2021 of 15 June
// 2021, the window from 1 July 2016).
TEST_P(ModuleWorkbookServer, TheYearTotalsAreTheRulesCountedInSql)
{
    using namespace schema::item;
    const int passed = insert(schema::table::Mark, {{"name", "'Passed'"}, {"isSuccess", "1"}});
    const int failed = insert(schema::table::Mark, {{"name", "'Failed'"}, {"isSuccess", "0"}});
    const auto daysFrom2015 = [&](const std::string& days) {
        return isMariaDB() ? "date_add('2015-01-01', interval " + days + " day)" : "date '2015-01-01' + " + days;
    };
    bulkInsert(
        schema::table::ModuleEnrolment, 700,
        {{"enrolment", id(ofEnrolment)},
         {"module", id(module)},
         {"status",
          "case {n} % 5 when 0 then " + item(ModuleEnrolmentStatus_assessed) + " when 1 then " +
              item(ModuleEnrolmentStatus_training) + " when 2 then " + item(ModuleEnrolmentStatus_withdrawn) +
              " when 3 then " + item(ModuleEnrolmentStatus_proposed) + " else " + item(ModuleEnrolmentStatus_assessed) +
              " end"},
         {"mark", "case {n} % 3 when 0 then " + id(passed) + " when 1 then " + id(failed) + " end"},
         {"actualStartDate", daysFrom2015("{n} * 5")},
         {"actualEndDate", "case when {n} % 7 = 0 then null else " + daysFrom2015("{n} * 5 + {n} * 37 % 400") + " end"},
         {"moduleDate", "{day}"},
         {"uuid", "{text}"}});

    // Selected; the period of the start (0 without one) and of the end (the last when there is
    // none, -1 when it falls in none).
    const std::string from =
        " from [ModuleEnrolment] left join [Mark] on [Mark].[_identity] = [ModuleEnrolment].[mark] where [status] "
        "not in (" +
        item(ModuleEnrolmentStatus_proposed) + ", " + item(ModuleEnrolmentStatus_didNotStart) + ", " +
        item(ModuleEnrolmentStatus_internalTransfer) +
        ") and ([actualEndDate] is null or [actualEndDate] >= '2016-07-01')";
    const std::string inWindow = " between '2017-01-01' and '2021-12-31'";
    const std::string a =
        "(case when [actualStartDate]" + inWindow + " then extract(year from [actualStartDate]) - 2017 else 0 end)";
    const std::string b = "(case when [actualEndDate] is null then 4 when [actualEndDate]" + inWindow +
        " then extract(year from [actualEndDate]) - 2017 else -1 end)";
    const std::string success = "coalesce([Mark].[isSuccess], 0) <> 0";
    const std::string assessed = "[status] = " + item(ModuleEnrolmentStatus_assessed);
    const std::string endedIn = "extract(year from [actualEndDate]) = ";
    const struct {
        const char* table;
        std::function<std::string(const std::string& year)> rule;
        std::string total;
    } tables[] = {
        {"Active", [&](const std::string& i) { return a + " <= " + i + " and " + i + " <= " + b; }, a + " <= " + b},
        {"Started", [&](const std::string& i) { return "extract(year from [actualStartDate]) = 2017 + " + i; },
         "[actualStartDate]" + inWindow},
        {"Successful",
         [&](const std::string& i) { return assessed + " and " + success + " and " + endedIn + "2017 + " + i; },
         assessed + " and " + success + " and [actualEndDate]" + inWindow},
        {"Unsuccessful",
         [&](const std::string& i) { return assessed + " and not (" + success + ") and " + endedIn + "2017 + " + i; },
         assessed + " and not (" + success + ") and [actualEndDate]" + inWindow},
        {"Withdrawn",
         [&](const std::string& i) {
             return "[status] = " + item(ModuleEnrolmentStatus_withdrawn) + " and " + endedIn + "2017 + " + i;
         },
         "[status] = " + item(ModuleEnrolmentStatus_withdrawn) + " and [actualEndDate]" + inWindow}};
    Lines counted;
    for (const auto& each : tables) {
        std::string row = std::string(each.table) + "||s:Total:";
        for (int year = 0; year < 5; ++year)
            row += "|n:" + single("select count(*)" + from + " and " + each.rule(std::to_string(year)));
        counted.push_back(row + "|n:" + single("select count(*)" + from + " and " + each.total));
    }

    const file::Path written =
        ReportModuleEnrolmentStatisticsExcelThread::writeWorkbook(com::ProgressBlackHole::progress());
    const Lines read = linesOf(spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + R"(
book = xlrd.open_workbook(sys.stdin.read())
sheet = book.sheet_by_name('per Year')
table = ''
for r in range(sheet.nrows):
    cells = [cell_value(sheet.cell(r, c)) or '' for c in range(sheet.ncols)]
    if cells[0].startswith('s:Module Enrolments '):
        table = cells[0][len('s:Module Enrolments '):]
    if len(cells) > 1 and cells[1] == 's:Total:':
        print(table + '|' + '|'.join(cells))
)",
                                                       written.cString()));
    EXPECT_EQ(read, counted);
    // The fixture reaches every table.
    for (const std::string& row : counted)
        EXPECT_EQ(row.find("|n:0", row.rfind('|')), std::string::npos) << row;
}

// The page runs at once and hands the workbook on; "Cancel" ends a run at its next row.
TEST_P(ModuleWorkbookServer, ThePageRunsAndCancels)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    show(ReportModuleEnrolmentStatisticsExcelPage::create());
    waitForThread();
    EXPECT_NE(opener.opened(true).find("/Module Enrolment Statistics.xls"), std::string::npos) << opener.opened();

    bulkInsert(schema::table::ModuleEnrolment, 50000,
               {{"enrolment", id(ofEnrolment)},
                {"module", id(module)},
                {"status", item(schema::item::ModuleEnrolmentStatus_training)},
                {"actualStartDate", "'2021-01-04'"},
                {"moduleDate", "{day}"},
                {"uuid", "{text}"}});
    expectCancelled(ReportModuleEnrolmentStatisticsExcelPage::create(), opener);
}

ODBC_ON_BOTH_SERVERS(ModuleWorkbookServer);

}  // namespace moduleworkbooktest
