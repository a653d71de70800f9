// The events entered late report on MariaDB and PostgreSQL: its workbook as python3's xlrd reads
// it, the lateness bound and its sign as a table of cases, the rows against hand-written SQL over
// random events, the condition as SQL Server and Firebird read it, and the page after a failed run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "EventReportsTestSupport.h"
#include "Events/EventsPages.h"
#include "Events/ReportEventsEnteredLatePage.h"
#include "odbc/odbcException.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvLightbox.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace enteredlatetest {

using namespace eventreportstest;
using Page = ReportEventsEnteredLatePage;

// The rows and widths, then the number format of every "Late" cell below the headings.
const std::string workbookScript = std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
    spreadsheettest::xlrdFirstSheetWidths + R"(
for r in range(5, sheet.nrows):
    print('late:' + book.format_map[book.xf_list[sheet.cell(r, 3).xf_index].format_key].format_str)
)";

// The event view tests' enrolments (Jane Citizen, S0001); the third given to Adam Abbot (S0000);
// two modules enrolled in the first.
class EnteredLateTest : public EventReportServer {
protected:
    void SetUp() override
    {
        EventReportServer::SetUp();
        if (HasFatalFailure())
            return;
        std::string sql;
        sql += insertSql(schema::table::Person,
                         {{"_identity", "2"}, {"surname", "'Abbot'"}, {"givenName", "'Adam'"}, {"middleNames", "'B'"}});
        sql += insertSql(schema::table::Student, {{"_identity", "2"}, {"person", "2"}, {"identifier", "'S0000'"}});
        sql += "update [Enrolment] set [student] = 2 where [_identity] = 3;\n";
        for (int module = 1; module <= 2; ++module) {
            const std::string n = std::to_string(module);
            sql += insertSql(schema::table::Module,
                             {{"_identity", n}, {"identifier", "'BSB0" + n + "'"}, {"name", "'Unit " + n + "'"}});
            sql += insertSql(schema::table::ModuleEnrolment,
                             {{"_identity", n}, {"enrolment", "1"}, {"module", n}, {"uuid", "'u" + n + "'"}});
        }
        other(sql);
        registerEventsPages();
    }
    void TearDown() override
    {
        report.clear();
        EventReportServer::TearDown();
    }

    // An event of the date created at the stamp; its identity.
    int event(const std::string& date, const std::string& created, const std::string& subject, int enrolment = 1)
    {
        return addEvent(CHOICE(EventType, comment),
                        {{"date", "'" + date + "'"},
                         {"_created", "'" + created + "'"},
                         {"_modified", "'" + created + "'"},
                         {"subject", "'" + subject + "'"}},
                        enrolment);
    }
    // The page with the range and day count given (an empty count left empty), reported; the
    // workbook as xlrd reads it, or "" when none was written.
    std::string run(const std::string& from, const std::string& thru, const int* lateBy)
    {
        report = Page::create();
        show(report);
        report->fromEntry.setDate(calendarOf(from));
        report->thruEntry.setDate(calendarOf(thru));
        if (lateBy != nullptr)
            report->search.dueCount.storage().set(*lateBy);
        else
            report->search.dueCount.setNull();
        report->lateByEntry.refresh();
        report->reportClicked();
        pump();
        waitForThread();
        if (!report->thread() || std::string(report->thread()->written().cString()).empty())
            return "";
        return spreadsheettest::python(workbookScript, report->thread()->written().cString());
    }
    std::string run(const std::string& from, const std::string& thru, int lateBy) { return run(from, thru, &lateBy); }
    // The subjects the report's select lists, in its order: for the counts the page's entry does
    // not take.
    Lines queried(const std::string& from, const std::string& thru, int lateBy)
    {
        Lines listed;
        ReportEventsEnteredLateThread::Late rows(clockOf(from), clockOf(thru), lateBy);
        rows.selectUsing(Application::singleton()->queryCommand(), &rows.byDate, nullptr, 0, 0);
        while (rows.fetch())
            listed.push_back(rows.subject.displayText().cString());
        rows.close();
        return listed;
    }
    // The subjects the workbook lists, in its order.
    static Lines subjects(const std::string& book)
    {
        Lines listed;
        const Lines lines = linesOf(book);
        for (size_t at = 6; at < lines.size() && lines[at].rfind("date:", 0) == 0; ++at) {
            const std::string& line = lines[at];
            const size_t start = line.find("|s:") + 3;
            listed.push_back(line.substr(start, line.find('|', start) - start));
        }
        return listed;
    }
    com::Retained<Page> report;
};

// The heading rows, the twelve columns with their widths; one row for each module row of an
// event and one with empty module columns for an event without; date then student order; the
// lateness negative in the "days later" format; the file opened.
TEST_P(EnteredLateTest, TheWorkbookAsXlrdReadsIt)
{
    ASSERT_TRUE(opener.ready());
    const int twoModules = event("2025-02-01", "2025-03-05 09:30:00", "Two modules");
    for (int moduleEnrolment : {1, 2})
        insert(schema::table::ModuleEvent,
               {{"event", std::to_string(twoModules)},
                {"moduleEnrolment", std::to_string(moduleEnrolment)},
                {"type", item(CHOICE(ModuleEventType, trained))}});
    event("2025-02-03", "2025-03-10 23:59:00", "Second student", 1);
    event("2025-02-03", "2025-03-06 00:00:00", "First student", 3);
    event("2025-02-04", "2025-02-05 00:00:00", "On time");
    event("2025-01-31", "2025-03-31 00:00:00", "Before the range");
    event("2025-03-01", "2025-04-30 00:00:00", "After the range");

    const std::string book = run("2025-02-01", "2025-02-28", 30);
    const Lines expected{
        "sheet:Events entered late",
        "bold:s:Events entered late",
        "|bold:s:Dated:|date:2025-02-01|bold:s:thru:|date:2025-02-28",
        "|bold:s:Late by:|n:30|bold:s:days",
        "",
        "bold:s:Date|bold:s:Subject|bold:s:Created|bold:s:Late|bold:s:Modified|bold:s:Student|bold:s:Name|"
        "bold:s:Course|bold:s:Name|bold:s:Enrolment|bold:s:Module|bold:s:Name",
    };
    const Lines lines = linesOf(book);
    ASSERT_GE(lines.size(), expected.size() + 4) << book;
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6), expected) << book;
    const std::string jane = "|s:S0001|s:Citizen, Jane|s:BSB30120|s:Certificate III in Business|";
    EXPECT_EQ(
        Lines(lines.begin() + 6, lines.begin() + 11),
        (Lines{"date:2025-02-01|s:Two modules|date:2025-03-05|n:-32|date:2025-03-05" + jane +
                   "date:2025-02-03|s:BSB01|s:Unit 1",
               "date:2025-02-01|s:Two modules|date:2025-03-05|n:-32|date:2025-03-05" + jane +
                   "date:2025-02-03|s:BSB02|s:Unit 2",
               "date:2025-02-03|s:First student|date:2025-03-06|n:-31|date:2025-03-06|s:S0000|s:Abbot, Adam B|"
               "s:BSB30120|s:Certificate III in Business|date:2025-02-05",
               "date:2025-02-03|s:Second student|date:2025-03-10|n:-35|date:2025-03-10" + jane + "date:2025-02-03",
               "widths:10,20,10,15,10,10,20,10,30,10,10,30"}))
        << book;
    for (size_t at = 11; at < lines.size(); ++at)
        EXPECT_EQ(lines[at], "late:0 \"days early\";[Red]0 \"days later\"");
    EXPECT_EQ(fore(), home.get());
    EXPECT_NE(opener.opened(true).find("/Events entered late.xls"), std::string::npos) << opener.opened();

    // LibreOffice reads it too (its text export gives the lateness as the number it is).
    const std::string csv = asCsv(report->thread()->written(), "Events entered late");
    EXPECT_NE(csv.find("Events entered late"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Date,Subject,Created,Late,Modified,Student,Name,Course,Name,Enrolment,Module,Name"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find(",-35,"), std::string::npos) << csv;
}

// The bound: exactly lateBy days is listed, a day less not; a negative count (through the select,
// as the entry takes no sign) lists events entered before their date; an empty count is 0, which lists every event entered on or after its day.
TEST_P(EnteredLateTest, TheLatenessBoundAndItsSign)
{
    ASSERT_TRUE(opener.ready());
    event("2025-02-01", "2025-03-03 00:00:00", "30 days");
    event("2025-02-02", "2025-03-03 23:59:59", "29 days");
    event("2025-02-03", "2025-02-03 08:00:00", "Same day");
    event("2025-02-10", "2025-02-05 12:00:00", "5 days ahead");
    event("2025-02-11", "2025-02-05 12:00:00", "6 days ahead");
    const struct {
        std::optional<int> lateBy;
        Lines listed;
    } cases[] = {
        {30, {"30 days"}},
        {29, {"30 days", "29 days"}},
        {0, {"30 days", "29 days", "Same day"}},
        {std::nullopt, {"30 days", "29 days", "Same day"}},
    };
    for (const auto& each : cases) {
        const std::string book = run("2025-02-01", "2025-02-28", each.lateBy ? &*each.lateBy : nullptr);
        EXPECT_EQ(subjects(book), each.listed) << (each.lateBy ? std::to_string(*each.lateBy) : "empty") << book;
    }
    EXPECT_EQ(queried("2025-02-01", "2025-02-28", -5), (Lines{"30 days", "29 days", "Same day", "5 days ahead"}));
}

// Random events (fixed seed) listed as hand-written SQL over the creation and event days lists
// them, bounds inclusive.
TEST_P(EnteredLateTest, TheRowsAreThoseOfHandWrittenSql)
{
    ASSERT_TRUE(opener.ready());
    std::mt19937 random(20250301);
    std::string sql;
    for (int n = 0; n < 120; ++n) {
        com::Clock date = clockOf("2025-01-20");
        date.addDays(int(random() % 50));
        com::Clock created = date;
        created.addDays(int(random() % 80) - 20);
        com::Calendar day, stamp;
        day.setClock(date);
        stamp.setClock(created);
        char dateText[64], createdText[64];
        std::snprintf(dateText, sizeof dateText, "%04d-%02d-%02d", day.year, day.month, day.day);
        std::snprintf(createdText, sizeof createdText, "%04d-%02d-%02d %02d:00:00", stamp.year, stamp.month, stamp.day,
                      int(random() % 24));
        sql += insertSql(schema::table::Event,
                         {{"type", item(CHOICE(EventType, comment))},
                          {"enrolment", std::to_string(1 + n % 3)},
                          {"date", std::string("'") + dateText + "'"},
                          {"_created", std::string("'") + createdText + "'"},
                          {"subject", "'e" + std::to_string(n) + "'"}});
    }
    other(sql);
    const std::string days = isMariaDB() ? "datediff([_created], [date])" : "(cast([_created] as date) - [date])";
    for (int lateBy : {-10, 0, 17}) {
        Lines expected = rows("select [subject] from [Event] where [date] >= '2025-02-01' and [date] <= '2025-02-28' "
                              "and " +
                              days + " >= " + std::to_string(lateBy) + ";");
        Lines listed = lateBy < 0 ? queried("2025-02-01", "2025-02-28", lateBy)
                                  : subjects(run("2025-02-01", "2025-02-28", lateBy));
        ASSERT_FALSE(expected.empty());
        std::sort(expected.begin(), expected.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, expected) << lateBy;
    }
}

// The condition in the other servers' date arithmetic, the count being the program's own integer.
TEST(EnteredLateCondition, InEachServersDateArithmetic)
{
    const struct {
        std::int32_t kind;
        int lateBy;
        const char* text;
    } cases[] = {
        {odbc::MySql, 30, "[E].[_created] >= date_add([E].[date], interval 30 day)"},
        {odbc::PostgreSql, -2, "[E].[_created] >= [E].[date] + -2"},
        {odbc::SqlServer, 30, "[E].[_created] >= dateadd(day, 30, [E].[date])"},
        {odbc::Firebird, 0, "[E].[_created] >= dateadd(0 day to [E].[date])"},
    };
    for (const auto& each : cases)
        EXPECT_STREQ(ReportEventsEnteredLateThread::latenessCondition(each.kind, com::String("[E].[_created]"),
                                                                      com::String("[E].[date]"), each.lateBy)
                         .cString(),
                     each.text);
}

// A failed run shows its error and leaves the page idle behind it, so that it makes no further
// thread when it is fore again; the page's defaults; an empty date refused.
TEST_P(EnteredLateTest, AFailedRunLeavesTheFormAndAnEmptyDateIsRefused)
{
    ASSERT_TRUE(opener.ready());
    report = Page::create();
    EXPECT_EQ(report->search.datesType.item(), CHOICE(DatesType, lastMonth));
    EXPECT_EQ(report->search.dueCount.storage().value(), 30);
    EXPECT_FALSE(report->search.datesFrom.isNull());
    report.clear();

    other("alter table [Module] rename column [name] to [gone];");
    EXPECT_EQ(run("2025-02-01", "2025-02-28", 30), "");
    ASSERT_NE(dynamic_cast<qv::Error*>(fore()), nullptr);
    EXPECT_FALSE(report->running());
    EXPECT_EQ(report->thread(), nullptr);
    EXPECT_EQ(report->makeThread(), nullptr);
    EXPECT_EQ(opener.opened(), "");

    report->fromEntry.setDate(com::Calendar());
    report->reportClicked();
    pump();
    EXPECT_FALSE(report->running());
    EXPECT_EQ(report->thread(), nullptr);
}

ODBC_ON_BOTH_SERVERS(EnteredLateTest);

}  // namespace enteredlatetest
