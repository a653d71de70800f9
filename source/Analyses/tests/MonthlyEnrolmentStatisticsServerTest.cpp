// The monthly enrolment statistics on MariaDB and PostgreSQL, read back by python3's xlrd: the
// sections of one fixture of enrolments (opening ones, completions in and after the year, those
// not selected), a table of suspensions against the suspension rows, the sections and rows left
// out without unsuccessful completions or suspensions, and the page's run.

#include <gtest/gtest.h>

#include <string>

#include "Analyses/MonthlyEnrolmentStatisticsPage.h"
#include "AnalysesTestSupport.h"
#include "SpreadsheetTestSupport.h"
#include "system/comProgress.h"

using namespace analysestest;

namespace monthlytest {

const char* const firstSheet = R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
sheet = book.sheet_by_index(0)
print('sheet:' + sheet.name)
for r in range(sheet.nrows):
    print('|'.join((cell_value(sheet.cell(r, c)) or '') for c in range(sheet.ncols)).rstrip('|'))
)";

class MonthlyServer : public AnalysesServerTest {
protected:
    void SetUp() override
    {
        AnalysesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        com::pinLocalNow(com::Clock(dayOf(2021, 6, 15)).value() + 10 * com::Clock::Hour);
        bsb = course("BSB1", "Business");
    }
    int enrolmentOf(const framework::ModelOfChoiceItem* status, const char* commenced, const char* completed)
    {
        const int made = student("S" + std::to_string(++_students), "Young", "Pat");
        return enrolment(status,
                         {{"course", id(bsb)},
                          {"student", id(made)},
                          {"commencementDate", commenced},
                          {"completionDate", completed}});
    }
    void event(int ofEnrolment, const framework::ModelOfChoiceItem* type, const char* day)
    {
        insert(schema::table::Event, {{"enrolment", id(ofEnrolment)}, {"date", text(day)}, {"type", item(type)}});
    }
    // The workbook of the year (0: this year, 2021 here).
    Lines sheet(int year = 0)
    {
        const file::Path written =
            MonthlyEnrolmentStatisticsThread::writeWorkbook(com::ProgressBlackHole::progress(), year);
        path = written.cString();
        return linesOf(spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + firstSheet, path));
    }
    // The line that begins with the text, empty for none.
    static std::string lineOf(const Lines& lines, const std::string& start)
    {
        for (const std::string& line : lines)
            if (line.rfind(start, 0) == 0)
                return line;
        return std::string();
    }

    int bsb = 0;
    std::string path;

private:
    int _students = 0;
};

TEST_P(MonthlyServer, TheSectionsCountTheYearsEnrolments)
{
    using namespace schema::item;
    // Opening: commenced before the year and not completed.
    enrolmentOf(EnrolmentStatus_training, "'2019-05-01'", "null");
    // Commenced in March, completed in June.
    enrolmentOf(EnrolmentStatus_completedSuccessfully, "'2021-03-02'", "'2021-06-01'");
    // In training with a completion date: commenced only.
    enrolmentOf(EnrolmentStatus_training, "'2021-04-02'", "'2021-08-01'");
    // Completed next year: commenced only.
    enrolmentOf(EnrolmentStatus_cancelled, "'2021-04-05'", "'2022-01-10'");
    enrolmentOf(EnrolmentStatus_cancelled, "'2020-04-05'", "'2021-02-10'");
    // Not selected.
    enrolmentOf(EnrolmentStatus_enrolled, "'2021-04-05'", "null");
    enrolmentOf(EnrolmentStatus_entering, "'2021-04-05'", "null");
    enrolmentOf(EnrolmentStatus_didNotStart, "'2021-04-05'", "null");

    const Lines read = sheet();
    EXPECT_NE(path.find("/Monthly Enrolment Statistics.xls"), std::string::npos) << path;
    EXPECT_EQ(read,
              (Lines{"sheet:2021", "s:Monthly Enrolment Statistics 2021", "",
                     "s:Commenced|s:Jan|s:Feb|s:Mar|s:Apr|s:May|s:Jun|s:Jul|s:Aug|s:Sep|s:Oct|s:Nov|s:Dec|s:Total",
                     "s:BSB1 Business|n:0|n:0|n:1|n:2|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:3",
                     "s:Total:|n:0|n:0|n:1|n:2|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:3", "",
                     "s:Successful|s:Jan|s:Feb|s:Mar|s:Apr|s:May|s:Jun|s:Jul|s:Aug|s:Sep|s:Oct|s:Nov|s:Dec|s:Total",
                     "s:BSB1 Business|n:0|n:0|n:0|n:0|n:0|n:1|n:0|n:0|n:0|n:0|n:0|n:0|n:1",
                     "s:Total:|n:0|n:0|n:0|n:0|n:0|n:1|n:0|n:0|n:0|n:0|n:0|n:0|n:1", "",
                     "s:Cancelled|s:Jan|s:Feb|s:Mar|s:Apr|s:May|s:Jun|s:Jul|s:Aug|s:Sep|s:Oct|s:Nov|s:Dec|s:Total",
                     "s:BSB1 Business|n:0|n:1|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:1",
                     "s:Total:|n:0|n:1|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:1", "",
                     "s:Difference for Month:|n:0|n:-1|n:1|n:2|n:0|n:-1|n:0|n:0|n:0|n:0|n:0|n:0|n:1", "",
                     "s:Active at end of Month:|n:2|n:1|n:2|n:4|n:4|n:3|n:3|n:3|n:3|n:3|n:3|n:3|n:3"}))
        << ::testing::PrintToString(read);

    // Last year's, as the home page's "Last Year" asks it: its own sheet, those commenced in it
    // by their month, the one before it opening the year.
    const Lines last = sheet(2020);
    EXPECT_EQ(lineOf(last, "sheet:"), "sheet:2020");
    EXPECT_EQ(lineOf(last, "s:Monthly"), "s:Monthly Enrolment Statistics 2020");
    EXPECT_EQ(lineOf(last, "s:BSB1 Business"), "s:BSB1 Business|n:0|n:0|n:0|n:1|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:1");
    EXPECT_EQ(lineOf(last, "s:Active at end of Month:"),
              "s:Active at end of Month:|n:1|n:1|n:1|n:2|n:2|n:2|n:2|n:2|n:2|n:2|n:2|n:2|n:2");
}

// Each suspension's rows: begun, ended, and open at the end of each month.
TEST_P(MonthlyServer, TheSuspensionsCountByMonth)
{
    using namespace schema::item;
    const struct {
        const char* name;
        std::vector<std::pair<const framework::ModelOfChoiceItem*, const char*>> events;
        const char* suspended;
        const char* resumed;
        const char* atEnd;
    } cases[] = {
        {"March to May",
         {{EventType_suspendEnrolment, "2021-03-10"}, {EventType_resumeEnrolment, "2021-05-05"}},
         "n:0|n:0|n:1|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:1",
         "n:0|n:0|n:0|n:0|n:1|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:1",
         "n:0|n:0|n:1|n:1|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0"},
        {"November to next February",
         {{EventType_suspendEnrolment, "2021-11-10"}, {EventType_resumeEnrolment, "2022-02-01"}},
         "n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:1|n:0|n:1",
         "n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0",
         "n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:1|n:1|n:1"},
        {"November without end",
         {{EventType_suspendEnrolment, "2021-11-10"}},
         "n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:1|n:0|n:1",
         "n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0",
         "n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:1|n:1|n:1"},
        {"last year to February",
         {{EventType_suspendEnrolment, "2020-10-10"}, {EventType_resumeEnrolment, "2021-02-01"}},
         "n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0",
         "n:0|n:1|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:1",
         "n:1|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0"},
        {"two suspensions, then a resumption",
         {{EventType_suspendEnrolment, "2021-03-10"},
          {EventType_suspendEnrolment, "2021-04-10"},
          {EventType_resumeEnrolment, "2021-05-05"}},
         "n:0|n:0|n:1|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:1",
         "n:0|n:0|n:0|n:0|n:1|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:1",
         "n:0|n:0|n:1|n:1|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const int suspended = enrolmentOf(EnrolmentStatus_training, "'2020-01-06'", "null");
        for (const auto& [type, day] : each.events)
            event(suspended, type, day);
        const Lines read = sheet();
        EXPECT_EQ(lineOf(read, "s:Suspended:"), std::string("s:Suspended:|") + each.suspended);
        EXPECT_EQ(lineOf(read, "s:Resumed or Cancelled:"), std::string("s:Resumed or Cancelled:|") + each.resumed);
        EXPECT_EQ(lineOf(read, "s:Suspended at end of Month:"),
                  std::string("s:Suspended at end of Month:|") + each.atEnd);
        other("delete from [Event]");
        other("delete from [Enrolment]");
    }
    // A suspension within last year: no suspension rows.
    const int before = enrolmentOf(EnrolmentStatus_training, "'2020-01-06'", "null");
    event(before, EventType_suspendEnrolment, "2020-03-10");
    event(before, EventType_resumeEnrolment, "2020-05-05");
    EXPECT_EQ(lineOf(sheet(), "s:Suspended:"), "");
}

// The page runs at once and hands the workbook on; "Cancel" ends a run at its next row.
TEST_P(MonthlyServer, ThePageRunsAndCancels)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    show(MonthlyEnrolmentStatisticsPage::create());
    waitForThread();
    EXPECT_NE(opener.opened(true).find("/Monthly Enrolment Statistics.xls"), std::string::npos) << opener.opened();

    bulkInsert(schema::table::Enrolment, 50000,
               {{"course", id(bsb)},
                {"student", "{n}"},
                {"status", item(schema::item::EnrolmentStatus_training)},
                {"uuid", "{text}"},
                {"commencementDate", "'2021-03-01'"}});
    expectCancelled(MonthlyEnrolmentStatisticsPage::create(), opener);
}

ODBC_ON_BOTH_SERVERS(MonthlyServer);

}  // namespace monthlytest
