// The module enrolment statistics workbook on MariaDB and PostgreSQL, read back by python3's
// xlrd: one fixture of module enrolments against the month sheet's tables (assessed without a
// mark or with an unsuccessful one, in training with an end, older than every period, those not
// selected), the page's run handing the workbook to the desktop, and "Cancel" leaving nothing
// saved or opened.

#include <gtest/gtest.h>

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
