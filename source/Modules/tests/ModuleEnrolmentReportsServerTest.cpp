// The durations and scheduled hours reports on MariaDB and PostgreSQL: the duration buckets and
// the scheduled hours classes as tables; what each report selects, its workbook as python3's xlrd
// reads it; the pages' threads, their "Cancel" over a large fixture, a refused empty year and a
// course deleted before its run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Courses/CoursesPages.h"
#include "Modules/ReportModuleEnrolmentDurationsPage.h"
#include "Modules/ReportModuleEnrolmentScheduledHoursPage.h"
#include "ModulesTestSupport.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "schema/Localize.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvProcess.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

using namespace modulestest;

namespace reportstest {

using Lines = std::vector<std::string>;
using HoursEntry = ReportModuleEnrolmentScheduledHoursEntry;

// Turns an ISO date into a clock by way of a calendar; null gives a default clock, which the class
// table uses for a missing start or end.
com::Clock clockOf(const char* iso)
{
    if (iso == nullptr)
        return com::Clock();
    com::Calendar calendar;
    calendar.setIsoDate(iso);
    return com::Clock(calendar);
}

// A module date of its own for the n-th row: enrolment, module and module date are one key.
std::string moduleDateOf(int n)
{
    // Counts through 28 days, 12 months and then years (28 * 12 = 336), so each n gives a
    // different date and no day passes 28, which every month has. For example 1 gives
    // '2000-01-02', 28 gives '2000-02-01' and 336 gives '2001-01-01'. The quotes are part of the
    // text, ready for SQL.
    char text[32];
    std::snprintf(text, sizeof text, "'%04d-%02d-%02d'", 2000 + n / 336, 1 + n / 28 % 12, 1 + n % 28);
    return text;
}

// The classes of a module enrolment in 2023 by its dates, status and mark.
TEST(ScheduledHoursClasses, FollowTheDatesThenTheStatusThenTheMark)
{
    using Start = HoursEntry::Start;
    using End = HoursEntry::End;
    // Both ends of the year count as inside it: a start on 1 January is commenced, and an end on
    // 31 December closes the enrolment. An end after the year is continuing even with a successful
    // mark, and withdrawal goes before the mark. A missing start, a start after the year or an end
    // before it isn't counted.
    const struct {
        const char* start;
        const char* end;
        bool withdrawn, successful, counted;
        Start startClass;
        End endClass;
    } cases[] = {
        {"2022-06-01", nullptr, false, false, true, Start::existing, End::continuing},
        {"2023-01-01", nullptr, false, false, true, Start::commenced, End::continuing},
        {"2022-06-01", "2023-12-31", false, true, true, Start::existing, End::successful},
        {"2023-02-01", "2023-12-31", false, false, true, Start::commenced, End::unsuccessful},
        {"2023-02-01", "2024-01-01", false, true, true, Start::commenced, End::continuing},
        {"2023-02-01", "2023-05-01", true, true, true, Start::commenced, End::withdrawn},
        {"2022-02-01", "2023-01-01", false, true, true, Start::existing, End::successful},
        {"2024-01-01", nullptr, false, false, false, Start::existing, End::continuing},
        {"2022-01-01", "2022-12-31", false, true, false, Start::existing, End::continuing},
        {nullptr, "2023-05-01", false, true, false, Start::existing, End::continuing},
    };
    for (const auto& each : cases) {
        // Given values beforehand so that they are never read uninitialised. For rows that aren't
        // counted the classes in the table are mere fillers, and the check below passes over them.
        Start startClass = Start::existing;
        End endClass = End::continuing;
        const bool counted = ReportModuleEnrolmentScheduledHoursThread::classify(
            clockOf("2023-01-01"), clockOf("2023-12-31"), clockOf(each.start), clockOf(each.end), each.withdrawn,
            each.successful, startClass, endClass);
        // Names the case by its two dates, with a dash for a missing one, so that a failure can be
        // found in the table.
        const std::string name = std::string(each.start ? each.start : "-") + " " + (each.end ? each.end : "-");
        EXPECT_EQ(counted, each.counted) << name;
        if (counted && each.counted) {
            EXPECT_EQ(startClass, each.startClass) << name;
            EXPECT_EQ(endClass, each.endClass) << name;
        }
    }
}

// Both sheets: the title, course and heading rows as read, then a line a module: its code, the
// shares that hold a value under their heading, and the total; the widths; the share cells'
// number format.
const char* const durationsScript = R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
for sheet in book.sheets():
    print('sheet:' + sheet.name)
    for r in range(min(4, sheet.nrows)):
        print('|'.join((cell_value(c) or '') for c in sheet.row(r)).rstrip('|'))
    head = [(cell_value(c) or '')[2:] for c in sheet.row(3)]
    for r in range(4, sheet.nrows):
        row = sheet.row(r)
        shares = ['%s=%s' % (head[c], cell_value(row[c])[2:]) for c in range(2, len(row) - 1)
                  if cell_value(row[c]) not in (None, 'n:0')]
        print(' '.join([cell_value(row[0])[2:]] + shares + ['total', cell_value(row[-1])[2:]]))
        for c in range(2, len(row) - 1):
            if cell_value(row[c]):
                fmt = book.format_map[book.xf_list[row[c].xf_index].format_key].format_str
                if fmt != '0.00%':
                    print('format:' + fmt)
    print('widths:' + ','.join(str(sheet.colinfo_map[c].width // 256) for c in sorted(sheet.colinfo_map)))
)";

// Runs each report through its real page and thread and reads the workbook back as text lines. The
// fixture holds the pages, the marks and a counter that keeps the inserted rows distinct.
class ReportsServer : public ModulesServerTest {
protected:
    void SetUp() override
    {
        ModulesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        // Three marks cover what the reports distinguish: the durations report counts rows with
        // the first two and leaves out the third, and the third is also the one without isSuccess,
        // which the hours report puts under unsuccessful.
        competentMark =
            insert(schema::table::Mark, {{"name", "'Competent (20)'"}, {"outcome", "'20'"}, {"isSuccess", "1"}});
        recognised = insert(schema::table::Mark, {{"name", "'Recognised'"}, {"outcome", "'30'"}, {"isSuccess", "1"}});
        notYet = insert(schema::table::Mark, {{"name", "'Not yet'"}, {"outcome", "'40'"}, {"isSuccess", "0"}});
    }
    // The pages, and the threads reached through them, are let go before the base fixture ends.
    void TearDown() override
    {
        durations.clear();
        hours.clear();
        ModulesServerTest::TearDown();
    }
    // A module enrolment of the enrolment, its dates (null for none) and other columns.
    int row(int ofModule, const framework::ModelOfChoiceItem* status, int mark, const char* start, const char* end,
            std::vector<std::pair<std::string, std::string>> columns = {})
    {
        // Adds the fixture's enrolment only when the caller gave none, because a column named
        // twice would make the insert invalid. Rows for another enrolment pass their own.
        if (std::none_of(columns.begin(), columns.end(), [](const auto& each) { return each.first == "enrolment"; }))
            columns.emplace_back("enrolment", id(enrolment));
        columns.emplace_back("module", id(ofModule));
        columns.emplace_back("folder", id(core));
        columns.emplace_back("status", item(status));
        // The counter goes up here and the next line reads the new value, so the two must stay in
        // this order. The first row gets 'r1' and the module date '2000-01-02'.
        columns.emplace_back("uuid", "'r" + std::to_string(++rows) + "'");
        columns.emplace_back("moduleDate", moduleDateOf(rows));
        // A mark of 0 leaves the column out of the insert, so the row has no mark; null dates are
        // left out in the same way.
        if (mark != 0)
            columns.emplace_back("mark", id(mark));
        if (start != nullptr)
            columns.emplace_back("actualStartDate", std::string("'") + start + "'");
        if (end != nullptr)
            columns.emplace_back("actualEndDate", std::string("'") + end + "'");
        return insert(schema::table::ModuleEnrolment, std::move(columns));
    }
    // Here a mark of 0 means the competent mark, not a missing one. An assessed row without a mark
    // has to be made through row directly.
    int assessed(int ofModule, const char* start, const char* end, int mark = 0)
    {
        return row(ofModule, schema::item::ModuleEnrolmentStatus_assessed, mark != 0 ? mark : competentMark, start,
                   end);
    }
    // This page starts its thread as soon as it is shown, with no click. An empty result means
    // that no workbook was written, which is how the tests recognise a failed run.
    std::string runDurations(int ofCourse)
    {
        durations = ReportModuleEnrolmentDurationsPage::create(var::Identity::create(ofCourse));
        show(durations);
        waitForThread();
        if (!durations->thread() || std::string(durations->thread()->written().cString()).empty())
            return "";
        // The script gets the workbook's path on its standard input. It drops shares of zero and
        // the type prefix of each value, and prints a "format:" line only for a share cell whose
        // number format isn't 0.00%, so a wrong format turns up as an extra line in the
        // comparison.
        return spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + durationsScript,
                                       durations->thread()->written().cString());
    }
    // The year chosen in the page's option menu.
    void chooseYear(int year)
    {
        // Writes the year to the storage behind the search field and then refreshes the entry,
        // without opening a menu. The page must exist by then, as both go through it.
        hours->search.year.storage().set(year);
        hours->yearEntry.refresh();
    }
    // Unlike the durations page, this one waits for "Report". The year has to be chosen before the
    // click, since an empty one is refused and starts no thread; an empty result again means that
    // no workbook was written.
    std::string runHours(int year)
    {
        hours = ReportModuleEnrolmentScheduledHoursPage::create();
        show(hours);
        chooseYear(year);
        hours->reportClicked();
        pump();
        waitForThread();
        if (!hours->thread() || std::string(hours->thread()->written().cString()).empty())
            return "";
        return spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) +
                                           spreadsheettest::xlrdFirstSheetRows + spreadsheettest::xlrdFirstSheetWidths,
                                       hours->thread()->written().cString());
    }
    // Module enrolments of the enrolment in bulk, `count` of them (a multiple of 1000 up to 10,000),
    // each with the columns given: one statement of the server's own client.
    void bulkRows(int ofModule, int count, std::vector<std::pair<std::string, std::string>> columns)
    {
        // Builds an ordinary single-row insert and then rewrites its text into an insert from a
        // select. The two marker words hold the places of the values that must differ from row to
        // row.
        columns.emplace_back("enrolment", id(enrolment));
        columns.emplace_back("module", id(ofModule));
        columns.emplace_back("folder", id(core));
        columns.emplace_back("uuid", "uuidmark");
        columns.emplace_back("moduleDate", "datemark");
        std::string sql = insertSql(schema::table::ModuleEnrolment, std::move(columns));
        // Ten rows holding the digits 0 to 9. Four of these joined without a condition give 10,000
        // combinations, one for each number from 0 to 9999.
        const std::string digits = "(select 0 as d union all select 1 union all select 2 union all select 3 union all "
                                   "select 4 union all select 5 union all select 6 union all select 7 union all "
                                   "select 8 union all select 9)";
        // Both markers are 8 characters long, hence the length in the replacements. The digits are
        // joined unit first: 1, 2, 3 and 4 give 'bulk1234'.
        sql.replace(sql.find("uuidmark"), 8, "concat('bulk', a.d, b.d, c.d, e.d)");
        // The same digits read as a number, 4321 in that example, serve as a count of days after 1
        // January 2000, so no two rows share a module date. The dates overlap those of
        // moduleDateOf, so the module should have no other rows in this enrolment.
        const std::string number = "(a.d + 10 * b.d + 100 * c.d + 1000 * e.d)";
        // The servers add days in different ways: MariaDB through date_add with an interval,
        // PostgreSQL by adding a whole number to a date.
        sql.replace(sql.find("datemark"), 8,
                    isMariaDB() ? "date_add('2000-01-01', interval " + number + " day)"
                                : "date '2000-01-01' + " + number);
        // Takes away the opening bracket of the value list, and the replacement after it takes the
        // closing one, searched from the end because the expressions put in above contain brackets
        // too.
        sql.replace(sql.find(" values ("), 9, " select ");
        // The last digit is the thousands, so this condition sets the number of rows: a count of
        // 3000 keeps 0, 1 and 2 and gives 3000 rows. A count below 1000 divides to 0 and inserts
        // nothing.
        sql.replace(sql.rfind(");"), 2,
                    " from " + digits + " a cross join " + digits + " b cross join " + digits + " c cross join " +
                        digits + " e where e.d < " + std::to_string(count / 1000) + ";");
        other(sql);
    }

    // The marks are identities filled by SetUp. The row counter starts at 0 for each test, as each
    // gets a fixture of its own.
    int competentMark = 0, recognised = 0, notYet = 0, rows = 0;
    com::Retained<ReportModuleEnrolmentDurationsPage> durations;
    com::Retained<ReportModuleEnrolmentScheduledHoursPage> hours;
};

// The buckets of both sheets as a table of one module each, by module code; the shares of a
// module of three rows; what the query leaves out, a row without an actual date among them.
TEST_P(ReportsServer, DurationsFallInTheirBuckets)
{
    // Takes note of what the report opens. It has to be ready before the run, because the workbook
    // is opened as part of it.
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    // Months go by the calendar: 31 January to 1 February is one day but falls under 2. Weeks fit
    // whole days divided by 7, plus one: 7 days fall under 2, 363 under 52, and 364 under Longer.
    // An end up to 6 days before the start still falls under 1; at 7 days the module is listed
    // with a total of 0 on both sheets.
    const struct {
        const char* code;
        const char* start;
        const char* end;
        const char* months;
        const char* weeks;
    } cases[] = {
        {"C01", "2024-03-03", "2024-03-28", "C01 1=1 total 1", "C01 4=1 total 1"},
        {"C02", "2024-01-31", "2024-02-01", "C02 2=1 total 1", "C02 1=1 total 1"},
        {"C03", "2024-01-01", "2024-01-08", "C03 1=1 total 1", "C03 2=1 total 1"},
        {"C04", "2023-01-01", "2023-12-30", "C04 12=1 total 1", "C04 52=1 total 1"},
        {"C05", "2023-01-01", "2023-12-31", "C05 12=1 total 1", "C05 Longer=1 total 1"},
        {"C06", "2024-05-20", "2024-05-14", "C06 1=1 total 1", "C06 1=1 total 1"},
        {"C07", "2024-05-20", "2024-05-13", "C07 total 0", "C07 total 0"},
        {"C08", "2023-01-15", "2024-01-15", "C08 +=1 total 1", "C08 Longer=1 total 1"},
    };
    Lines months{"sheet:Months", "s:Module Enrolment Durations (Months)", "s:BSB50120|s:Diploma of Business", "",
                 "s:Code|s:Module|n:1|n:2|n:3|n:4|n:5|n:6|n:7|n:8|n:9|n:10|n:11|n:12|s:+|s:Total"};
    std::string weeksHeading = "s:Code|s:Module";
    // One heading for each week from 1 to 52; longer durations go to the column after them.
    for (int week = 1; week <= 52; ++week)
        weeksHeading += "|n:" + std::to_string(week);
    Lines weeks{"sheet:Weeks", "s:Module Enrolment Durations (Weeks)", "s:BSB50120|s:Diploma of Business", "",
                weeksHeading + "|s:Longer|s:Total"};
    for (const auto& each : cases) {
        assessed(module(each.code, "Module"), each.start, each.end);
        months.push_back(each.months);
        weeks.push_back(each.weeks);
    }
    // One of three in the same month, two of three two months on.
    const int shared = module("C09", "Shared");
    // 1 March to 2 March falls in month 1 and week 1. 1 January to 1 March touches three months
    // and lasts 60 days, and 60 / 7 is 8, plus one gives week 9. The shares are 1/3 and 2/3, and
    // the total stays a count of 3.
    assessed(shared, "2024-03-01", "2024-03-02");
    assessed(shared, "2024-01-01", "2024-03-01", recognised);
    assessed(shared, "2024-01-01", "2024-03-01");
    months.push_back("C09 1=0.3333 3=0.6667 total 3");
    weeks.push_back("C09 1=0.3333 9=0.6667 total 3");
    // Not counted at all: not assessed, another outcome, another course, no actual end or start.
    const int left = module("C10", "Left out");
    // C10 has no line in the expected lists, so a single one of these rows being counted would add
    // one and fail the comparison.
    row(left, schema::item::ModuleEnrolmentStatus_training, competentMark, "2024-01-01", "2024-01-02");
    assessed(left, "2024-01-01", "2024-01-02", notYet);
    // Made through row because assessed would replace the 0 with the competent mark.
    row(left, schema::item::ModuleEnrolmentStatus_assessed, 0, "2024-01-01", "2024-01-02");
    const int elsewhere =
        insert(schema::table::Enrolment, {{"course", id(otherCourse)}, {"student", id(student)}, {"uuid", "'other'"}});
    row(left, schema::item::ModuleEnrolmentStatus_assessed, competentMark, "2024-01-01", "2024-01-02",
        {{"enrolment", id(elsewhere)}});
    assessed(left, "2024-01-01", nullptr);
    assessed(left, nullptr, "2024-01-02");

    months.push_back("widths:10,30,10,10,10,10,10,10,10,10,10,10,10,10,10,10");
    std::string weekWidths = "widths:10,30";
    // 52 weeks, Longer and Total make the 54 narrow columns after the code and the module name.
    for (int column = 0; column < 54; ++column)
        weekWidths += ",10";
    weeks.push_back(weekWidths);
    // The script prints the sheets one after the other, so the months lines, with their widths
    // last, come before those for weeks.
    Lines expected = months;
    expected.insert(expected.end(), weeks.begin(), weeks.end());
    const std::string book = runDurations(course);
    EXPECT_EQ(linesOf(book), expected) << book;
    EXPECT_EQ(fore(), home.get());
    EXPECT_NE(opener.opened(true).find("/Module Enrolment Durations.xls"), std::string::npos) << opener.opened();

    // A course without rows: the title, course and heading rows only.
    const int bare = insert(schema::table::Course, {{"identifier", "'BARE01'"}, {"name", "'No rows'"}});
    const Lines none = linesOf(runDurations(bare));
    // Index 4 is the heading row in both lists, after the sheet name, title, course and blank
    // line. It is reused here because the headings don't depend on the course.
    EXPECT_EQ(none,
              (Lines{"sheet:Months", "s:Module Enrolment Durations (Months)", "s:BARE01|s:No rows", "", months[4],
                     "widths:10,30,10,10,10,10,10,10,10,10,10,10,10,10,10,10", "sheet:Weeks",
                     "s:Module Enrolment Durations (Weeks)", "s:BARE01|s:No rows", "", weeks[4], weekWidths}))
        << ::testing::PrintToString(none);
}

// More than a hundred modules are all listed, in code order; a deleted course fails the run with
// "Record Not Found" on the error page and opens nothing.
TEST_P(ReportsServer, DurationsListEveryModuleAndFailForADeletedCourse)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    std::string batch;
    // Each module is followed at once by its module enrolment, which finds it as the highest
    // identity in the table. Inserting all the modules first would attach every row to the last
    // one. The code is padded to three digits so that its text order is also its number order.
    for (int each = 1; each <= 101; ++each) {
        char code[16];
        std::snprintf(code, sizeof code, "M%03d", each);
        batch += insertSql(schema::table::Module, {{"identifier", std::string("'") + code + "'"}, {"name", "'Many'"}});
        batch += insertSql(schema::table::ModuleEnrolment,
                           {{"enrolment", id(enrolment)},
                            {"module", std::string("(select max([_identity]) from [Module])")},
                            {"folder", id(core)},
                            {"status", item(schema::item::ModuleEnrolmentStatus_assessed)},
                            {"mark", id(competentMark)},
                            {"uuid", std::string("'many") + code + "'"},
                            {"actualStartDate", "'2024-01-01'"},
                            {"actualEndDate", "'2024-01-02'"}});
    }
    other(batch);
    const Lines book = linesOf(runDurations(course));
    // A sheet has 5 lines before the modules, 101 modules and 1 line of widths, 107 in all. The
    // weeks sheet therefore starts at index 107, and its last module is at 107 + 5 + 100 = 212.
    // The size check is fatal because the lines after it index into the list.
    ASSERT_EQ(book.size(), 2u * (5 + 101 + 1)) << ::testing::PrintToString(book);
    EXPECT_EQ(book[5], "M001 1=1 total 1");
    EXPECT_EQ(book[5 + 100], "M101 1=1 total 1");
    EXPECT_EQ(book[107 + 5 + 100], "M101 1=1 total 1");

    // Kept so that the end of the test can show that the failed run opened nothing more.
    const std::string opened = opener.opened(true);
    // Inserted and then deleted, so the identity is well formed but no longer names a course when
    // the report reads it.
    const int gone = insert(schema::table::Course, {{"identifier", "'GONE01'"}, {"name", "'Deleted'"}});
    other("delete from [Course] where [_identity] = " + id(gone));
    EXPECT_EQ(runDurations(gone), "");
    ASSERT_NE(dynamic_cast<qv::Error*>(fore()), nullptr);
    const Lines shown = document();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const std::string& line) {
        return line.find("Record Not Found") != std::string::npos;
    })) << ::testing::PrintToString(shown);
    EXPECT_EQ(opener.opened(), opened);
}

// The year's module enrolments by course in course name order, courses without counted rows left
// out; the total row's classes each add up to its rows; the year is written nowhere.
TEST_P(ReportsServer, ScheduledHoursCountEachCourseAndTheTotal)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    // Its name would sort before the other courses, so if it were listed it would be the first
    // line.
    insert(schema::table::Course, {{"identifier", "'AAA'"}, {"name", "'A course without rows'"}});
    const int unit = module("BSB101", "Accounts");
    const int elsewhere =
        insert(schema::table::Enrolment, {{"course", id(otherCourse)}, {"student", id(student)}, {"uuid", "'other'"}});
    using namespace schema::item;
    auto hoursOf = [](int scheduled) {
        return std::vector<std::pair<std::string, std::string>>{{"scheduledHours", std::to_string(scheduled)}};
    };
    // Diploma of Business: existing and continuing; commenced and successful; withdrawn with a
    // successful mark; training ended without a mark: unsuccessful.
    row(unit, ModuleEnrolmentStatus_training, 0, "2022-06-01", nullptr, hoursOf(10));
    // Starts on the first day of the year and ends on the last, so both limits are seen to belong
    // to the year.
    row(unit, ModuleEnrolmentStatus_assessed, competentMark, "2023-01-01", "2023-12-31", hoursOf(20));
    row(unit, ModuleEnrolmentStatus_withdrawn, competentMark, "2023-02-01", "2023-05-01", hoursOf(30));
    // Has an actual end but no mark, so it counts as ended without success even though its status
    // is still training.
    row(unit, ModuleEnrolmentStatus_training, 0, "2023-02-01", "2023-06-01", hoursOf(40));
    // Never counted: statuses outside the three, dates outside the year, no start.
    for (const auto* status :
         {ModuleEnrolmentStatus_proposed, ModuleEnrolmentStatus_didNotStart, ModuleEnrolmentStatus_internalTransfer})
        row(unit, status, competentMark, "2023-02-01", "2023-03-01", hoursOf(1000));
    // One row starts after the year, one ended the day before it and one has no start. With 1000
    // hours each, against 10 to 40 for the counted rows, any of them slipping in would stand out
    // in the hours columns.
    row(unit, ModuleEnrolmentStatus_assessed, competentMark, "2024-01-01", nullptr, hoursOf(1000));
    row(unit, ModuleEnrolmentStatus_assessed, competentMark, "2022-01-01", "2022-12-31", hoursOf(1000));
    row(unit, ModuleEnrolmentStatus_assessed, competentMark, nullptr, "2023-03-01", hoursOf(1000));
    // Early Childhood: assessed not yet competent, ended on the first day of the next year.
    row(unit, ModuleEnrolmentStatus_assessed, notYet, "2022-03-01", "2023-03-01",
        {{"enrolment", id(elsewhere)}, {"scheduledHours", "5"}});
    // Has a successful mark but ends after the year, so it is continuing. With 0 hours it raises
    // the commenced and continuing counts without changing the hours beside them.
    row(unit, ModuleEnrolmentStatus_assessed, competentMark, "2023-03-01", "2024-01-01",
        {{"enrolment", id(elsewhere)}, {"scheduledHours", "0"}});

    const Lines heading{"sheet:Course", "bold:s:Module Enrolment Scheduled Hours (Course)", "",
                        "bold:s:Code|bold:s:Course|bold:s:Existing|bold:s:Hours|bold:s:Commenced|bold:s:Hours|"
                        "bold:s:Successful|bold:s:Hours|bold:s:Unsuccessful|bold:s:Hours|bold:s:Withdrawn|"
                        "bold:s:Hours|bold:s:Continuing|bold:s:Hours"};
    const std::string widths = "widths:10,30,10,10,10,10,10,10,10,10,10,10,10,10";
    Lines expected = heading;
    // Each counted row stands once in a start class and once in an end class. For the first course
    // that is 1 + 3 = 4 rows against 1 + 1 + 1 + 1, and 10 + 90 = 100 hours against 20 + 40 + 30 +
    // 10. The total row has 6 rows and 105 hours on both sides.
    expected.insert(expected.end(),
                    {"s:BSB50120|s:Diploma of Business|n:1|n:10|n:3|n:90|n:1|n:20|n:1|n:40|n:1|n:30|n:1|n:10",
                     "s:CHC30121|s:Early Childhood|n:1|n:5|n:1|n:0|n:0|n:0|n:1|n:5|n:0|n:0|n:1|n:0",
                     "|bold:s:Total:|bold:n:2|bold:n:15|bold:n:4|bold:n:90|bold:n:1|bold:n:20|bold:n:2|bold:n:45|"
                     "bold:n:1|bold:n:30|bold:n:2|bold:n:10",
                     widths});
    const std::string book = runHours(2023);
    EXPECT_EQ(linesOf(book), expected) << book;
    EXPECT_EQ(book.find("2023"), std::string::npos) << book;
    EXPECT_EQ(fore(), home.get());
    EXPECT_NE(opener.opened(true).find("/Module Enrolment Scheduled Hours.xls"), std::string::npos) << opener.opened();

    // No counted row: the title, headings and a total of zeros.
    Lines noRows = heading;
    noRows.insert(noRows.end(),
                  {"|bold:s:Total:|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|bold:n:0|"
                   "bold:n:0|bold:n:0|bold:n:0|bold:n:0",
                   widths});
    // With no module enrolments left, both course lines disappear while the total row stays.
    other("delete from [ModuleEnrolment]");
    EXPECT_EQ(linesOf(runHours(2023)), noRows);
}

// The page: an empty year is refused before any thread; "Report" turns the page to its progress
// and "Cancel"; "Cancel" over a large fixture ends the run with no workbook saved or opened.
TEST_P(ReportsServer, TheReportPagesRefuseAnEmptyYearAndCancel)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    hours = ReportModuleEnrolmentScheduledHoursPage::create();
    show(hours);
    EXPECT_EQ(menuLines(), (Lines{"[Home]", "Module Enrolment Scheduled Hours", "[Report]"}));
    // Clicked with no year chosen. The page must neither be running nor have created a thread
    // afterwards.
    hours->reportClicked();
    pump();
    EXPECT_FALSE(hours->running());
    EXPECT_EQ(hours->thread(), nullptr);
    Lines refused = document();
    const Lines menus = menuLines();
    // The page lines and the menu lines are searched together, so the check doesn't depend on
    // which of them carries the message.
    refused.insert(refused.end(), menus.begin(), menus.end());
    EXPECT_TRUE(std::any_of(refused.begin(), refused.end(), [](const std::string& line) {
        return line.find("cannot be left blank!") != std::string::npos;
    })) << ::testing::PrintToString(refused);

    const int unit = module("BSB101", "Accounts");
    // Gives the run enough rows to be still at work when it is cancelled; with a few it could
    // finish first and leave a workbook behind.
    bulkRows(unit, 10000,
             {{"status", item(schema::item::ModuleEnrolmentStatus_assessed)},
              {"mark", id(competentMark)},
              {"actualStartDate", "'2023-01-01'"},
              {"actualEndDate", "'2023-02-01'"}});
    chooseYear(2023);
    hours->reportClicked();
    pump();
    // Fatal, as the lines below cancel the run and read its thread, which only makes sense once it
    // has started.
    ASSERT_TRUE(hours->running());
    EXPECT_EQ(menuLines(), (Lines{"[Home]", "Module Enrolment Scheduled Hours", "[Cancel]"}));
    ASSERT_NE(hours->thread(), nullptr);
    hours->cancel();
    // Cancelling only asks the thread to stop, so its result is read after it has ended. The check
    // on endedByStop tells a stopped run from one that finished.
    waitForThread();
    EXPECT_TRUE(hours->thread()->endedByStop());
    EXPECT_EQ(fore(), hours.get());
    EXPECT_TRUE(std::string(hours->thread()->written().cString()).empty());

    // Cancels straight after showing, since this page starts by itself. It reads the same bulk
    // rows, which belong to an enrolment of this course.
    durations = ReportModuleEnrolmentDurationsPage::create(var::Identity::create(course));
    show(durations);
    ASSERT_NE(durations->thread(), nullptr);
    durations->cancel();
    waitForThread();
    EXPECT_TRUE(durations->thread()->endedByStop());
    EXPECT_TRUE(std::string(durations->thread()->written().cString()).empty());
    EXPECT_EQ(opener.opened(), "");
}

// The durations process: the course picker asked by name, with the report's action text, for the
// identity the report then reads.
TEST_P(ReportsServer, TheDurationsProcessPicksTheCourseFirst)
{
    // Filled by the page factory below while the process is being made, and retained so that the
    // request can be examined afterwards.
    com::Retained<SelectCourseRequest> asked;
    std::string placeholderTitle;
    // The factory keeps references to this test's local variables, so it must be removed before
    // they go out of scope. It returns a plain page in place of the real picker and records the
    // request and the caption it was given.
    PageFactories::addPage("SelectCoursePage", [&](const PageArguments& given) {
        asked = dynamic_cast<SelectCourseRequest*>(given.object);
        placeholderTitle = given.caption;
        return PageFactories::placeholder("SelectCoursePage");
    });
    com::Retained<qv::Process> steps = PageFactories::makeProcess(ReportModuleEnrolmentDurationsPage::FactoryName);
    PageFactories::remove("SelectCoursePage");
    // Fatal, because the page at index 1 is read at the end of the test.
    ASSERT_EQ(steps->stepCount(), 2);
    ASSERT_TRUE(asked);
    ASSERT_TRUE(asked->answer);
    // No course is picked yet, so the identity is 0. The request and the report share this answer:
    // the picker fills it and the report reads it in the second step.
    EXPECT_EQ(asked->answer->identity(), 0);
    EXPECT_STREQ(asked->titlePattern.cString(), "{Module} durations for {}");
    EXPECT_FALSE(asked->fixedTitle);
    EXPECT_TRUE(asked->searchText.isEmpty());
    // The request's pattern keeps "{}" for the picker to fill, whereas the caption is the
    // finished, localized text that names the course in its place.
    EXPECT_EQ(placeholderTitle, framework::localize(com::String("{Module} durations for {Course}")).cString());
    EXPECT_NE(dynamic_cast<ReportModuleEnrolmentDurationsPage*>(steps->stepAtIndex(1)), nullptr);
}

// Covers the TEST_P tests of this fixture only; the class table above is a plain TEST and runs
// once, without a server.
ODBC_ON_BOTH_SERVERS(ReportsServer);

}  // namespace reportstest
