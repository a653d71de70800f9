// The per-month analysis on MariaDB and PostgreSQL with today pinned to 20 November 2019 (the
// window November 2019 to October 2020): one fixture of an item a course counted by each measure
// through a recording writer, against a table of expected rows; the call order with every filter
// set, the trainer filter on a module enrolment's own trainer, the groups the group query does not
// return, "Not assigned" last; the page on the screen, its counts kept until a search or a filter,
// the print as unrtf reads it and the workbook as python3's xlrd reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Analyses/AnalyseEnrolmentsPerMonthPage.h"
#include "Analyses/AnalysesPages.h"
#include "AnalysesTestSupport.h"
#include "OutsideTool.h"
#include "RecordingOpener.h"
#include "RecordingTableWriter.h"
#include "SpreadsheetTestSupport.h"
#include "odbc/odbcCommand.h"
#include "toolkit/qvGrid.h"

using namespace analysestest;

namespace permonthtest {

using Page = AnalyseEnrolmentsPerMonthPage;
using fabrication::TableWriter;

// Statements that read the enrolments or module enrolments counted: both kinds name an end date.
std::atomic<int> itemQueries{0};
void countItemQueries(const char* sql)
{
    if (std::strstr(sql, "proposedEndDate") != nullptr && std::strstr(sql, "select") != nullptr &&
        std::strstr(sql, "count(") == nullptr)
        ++itemQueries;
}

// The recording writer's row: the group, Past, the months given by their index (0 is November
// 2019), Other.
std::string rowLine(const std::string& lead, int past, const std::map<int, int>& months, int other)
{
    std::string line = lead + "|" + std::to_string(past);
    for (int at = 0; at < Page::Months; ++at) {
        const auto found = months.find(at);
        line += "|" + std::to_string(found == months.end() ? 0 : found->second);
    }
    return line + "|" + std::to_string(other);
}

std::string allMonths(int each)
{
    std::map<int, int> months;
    for (int at = 0; at < Page::Months; ++at)
        months[at] = each;
    return rowLine("", 0, months, 0).substr(3);
}

class PerMonthServer : public AnalysesServerTest {
protected:
    void SetUp() override
    {
        AnalysesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        using namespace schema::item;
        const auto* enrolled = EnrolmentStatus_enrolled;
        const auto* cancelled = EnrolmentStatus_cancelled;
        const auto* assessed = ModuleEnrolmentStatus_assessed;
        for (int n = 1; n <= 12; ++n) {
            char code[8], name[16];
            std::snprintf(code, sizeof code, "C%02d", n);
            std::snprintf(name, sizeof name, "Case %02d", n);
            courses[n] = course(code, name);
        }
        auto of = [&](int n) { return id(courses[n]); };
        // Enrolled, dated in the window, no module end dates: Past.
        enrolment(enrolled, {{"course", of(1)}, {"enrolmentDate", "'2019-11-05'"}});
        // In training, dated today, its latest module end (the actual one, not the later
        // proposed) 45 days on: 4 January 2020.
        const int today = enrolment(EnrolmentStatus_training, {{"course", of(2)}, {"enrolmentDate", "'2019-11-20'"}});
        moduleEnrolment(today, assessed, {{"actualEndDate", "'2020-01-04'"}, {"proposedEndDate", "'2021-05-01'"}});
        // Begun two years ago, ending in a year: every month.
        const int long_ = enrolment(enrolled, {{"course", of(3)}, {"enrolmentDate", "'2017-11-20'"}});
        moduleEnrolment(long_, assessed, {{"actualEndDate", "'2020-11-20'"}});
        moduleEnrolment(long_, assessed, {{"proposedEndDate", "'2020-03-01'"}});
        // Ending in the window before its start: its start month alone.
        const int reversed = enrolment(enrolled, {{"course", of(4)}, {"enrolmentDate", "'2020-03-10'"}});
        moduleEnrolment(reversed, assessed, {{"actualEndDate", "'2019-12-15'"}});
        // Completed: not counted.
        const int completed =
            enrolment(EnrolmentStatus_completedSuccessfully, {{"course", of(5)}, {"enrolmentDate", "'2019-11-20'"}});
        moduleEnrolment(completed, assessed, {{"actualEndDate", "'2020-02-01'"}});
        // The module enrolments, of enrolments that are not counted themselves.
        auto held = [&](int n) { return enrolment(cancelled, {{"course", of(n)}, {"enrolmentDate", "'2019-01-01'"}}); };
        // Only a proposed start, in February.
        moduleEnrolment(held(6), ModuleEnrolmentStatus_proposed,
                        {{"proposedStartDate", "'2020-02-10'"}, {"scheduledHours", "5"}});
        // 10 hours from November to January.
        moduleEnrolment(
            held(7), ModuleEnrolmentStatus_training,
            {{"proposedStartDate", "'2019-11-15'"}, {"proposedEndDate", "'2020-01-20'"}, {"scheduledHours", "10"}});
        // 7 hours from September to December: the shares of September and October dropped.
        moduleEnrolment(
            held(8), ModuleEnrolmentStatus_training,
            {{"proposedStartDate", "'2019-09-10'"}, {"proposedEndDate", "'2019-12-05'"}, {"scheduledHours", "7"}});
        // The actual start before the proposed one.
        moduleEnrolment(
            held(9), ModuleEnrolmentStatus_proposed,
            {{"actualStartDate", "'2020-03-03'"}, {"proposedStartDate", "'2019-05-01'"}, {"scheduledHours", "2"}});
        // Assessed: not counted.
        moduleEnrolment(held(10), assessed, {{"proposedStartDate", "'2019-12-01'"}, {"scheduledHours", "9"}});
        // Starting after the window: Other.
        moduleEnrolment(held(11), ModuleEnrolmentStatus_proposed,
                        {{"proposedStartDate", "'2021-01-01'"}, {"scheduledHours", "3"}});
        // Ended before it: Past.
        moduleEnrolment(
            held(12), ModuleEnrolmentStatus_training,
            {{"proposedStartDate", "'2019-01-01'"}, {"proposedEndDate", "'2019-06-01'"}, {"scheduledHours", "4"}});
        // A course the group query does not return (no such row): the totals only.
        enrolment(enrolled, {{"course", "99999"}, {"enrolmentDate", "'2019-12-10'"}});
    }
    void TearDown() override
    {
        odbc::Command::setStatementHook(nullptr);
        shown.clear();
        AnalysesServerTest::TearDown();
    }
    // What the analysis writes, as the print's recording writer reads it; the page made with the
    // filters the function sets.
    Lines recorded(int measure, int group, const std::function<void(Page&)>& filters = {},
                   const std::function<void(Page::AnalysisGrid&)>& counted = {})
    {
        com::Retained<Page> page = Page::create(measure, group);
        if (filters)
            filters(*page);
        if (counted) {
            page->analysis().prepare();
            counted(page->analysis());
        }
        recordstest::RecordingTableWriter writer(TableWriter::Print);
        page->analysis().write(writer);
        return writer.lines();
    }
    // The rows only: between the headings and the end.
    Lines rowsOf(const Lines& lines)
    {
        Lines rows;
        for (const std::string& line : lines)
            if (line.rfind("row ", 0) == 0 || line.rfind("total ", 0) == 0)
                rows.push_back(line);
        return rows;
    }
    std::string courseRow(int n, int past, const std::map<int, int>& months, int other)
    {
        char lead[40];
        std::snprintf(lead, sizeof lead, "row %d: C%02d Case %02d", courses[n], n, n);
        return rowLine(lead, past, months, other);
    }
    Page& showPage(int measure, int group)
    {
        shown = Page::create(measure, group);
        show(shown);
        return *shown;
    }
    Lines grid() const { return viewtest::gridRows(shown->analysis().grid()); }
    static std::string writtenPath(const std::string& opened) { return opened.substr(2, opened.find('\n') - 2); }

    std::map<int, int> courses;
    com::Retained<Page> shown;
};

// Each item of the fixture in its course's row under each measure: the window's months, Past and
// Other, the hours shared out with their remainder in the end month; the totals include the course
// the group query does not list.
TEST_P(PerMonthServer, EachMeasureCountsItsItemsByTheRules)
{
    const struct {
        int measure;
        Lines rows;
    } cases[] = {
        {Page::Enrolments,
         {courseRow(1, 1, {}, 0),
          // 20 November to 4 January: November, December and January.
          courseRow(2, 0, {{0, 1}, {1, 1}, {2, 1}}, 0),
          courseRow(3, 0,
                    {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}},
                    0),
          courseRow(4, 0, {{4, 1}}, 1),
          rowLine("total Total:", 2,
                  {{0, 2}, {1, 2}, {2, 2}, {3, 1}, {4, 2}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}},
                  1)}},
        {Page::ModuleEnrolments,
         {courseRow(6, 0, {{3, 1}}, 0), courseRow(7, 0, {{0, 1}, {1, 1}, {2, 1}}, 0),
          courseRow(8, 0, {{0, 1}, {1, 1}}, 0), courseRow(9, 0, {{4, 1}}, 0), courseRow(11, 0, {}, 1),
          courseRow(12, 1, {}, 0), rowLine("total Total:", 1, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 1}}, 1)}},
        {Page::ScheduledHours,
         {courseRow(6, 0, {{3, 5}}, 0), courseRow(7, 0, {{0, 3}, {1, 3}, {2, 4}}, 0),
          // 7 over four months: 1 each, the remainder 3 in December; 5 of them shown.
          courseRow(8, 0, {{0, 1}, {1, 4}}, 0), courseRow(9, 0, {{4, 2}}, 0), courseRow(11, 0, {}, 3),
          courseRow(12, 4, {}, 0), rowLine("total Total:", 4, {{0, 4}, {1, 7}, {2, 4}, {3, 5}, {4, 2}}, 3)}},
    };
    for (const auto& each : cases) {
        // The schema keeps an enrolment date on every enrolment: one without (an item of no start)
        // is counted as the collection would count it, in Other even though it has ended.
        const auto undated = [&](Page::AnalysisGrid& grid) {
            if (each.measure == Page::Enrolments)
                grid.count(static_cast<std::uint32_t>(courses[4]), 0, dayOf(2019, 1, 1).dayNumber());
        };
        EXPECT_EQ(rowsOf(recorded(each.measure, Page::Course, {}, undated)), each.rows) << "measure " << each.measure;
    }
}

// Every filter set: the title, the filters in the order course, employer, report-to, trainer (the
// code bold before the name, the state's title, the names surname first), the columns, one
// heading row, the rows, the totals; the module enrolment counted by its own trainer, not its
// enrolment's, and "Not assigned" after the named groups.
TEST_P(PerMonthServer, TheCallsComeInTheirOrder)
{
    const int adams = trainer("Adams", "Zed"), brown = trainer("Brown", "Alice");
    const int acme = insert(schema::table::Employer, {{"name", "'Acme'"}});
    insert(schema::table::Employer, {{"name", "'Idle'"}});
    const int ncver = insert(schema::table::ReportTo, {{"state", "9"}, {"identifier", "'90001'"}});
    const int c13 = course("C13", "Case 13");
    using namespace schema::item;
    const int ofBrown = enrolment(EnrolmentStatus_training,
                                  {{"course", id(c13)},
                                   {"employer", id(acme)},
                                   {"reportTo", id(ncver)},
                                   {"trainer", id(brown)},
                                   {"enrolmentDate", "'2019-10-01'"}});
    const int ofAdams = enrolment(
        EnrolmentStatus_training,
        {{"course", id(c13)}, {"reportTo", id(ncver)}, {"trainer", id(adams)}, {"enrolmentDate", "'2019-10-02'"}});
    moduleEnrolment(ofBrown, ModuleEnrolmentStatus_training,
                    {{"trainer", id(adams)}, {"proposedStartDate", "'2019-12-02'"}});
    moduleEnrolment(ofAdams, ModuleEnrolmentStatus_training,
                    {{"trainer", id(adams)}, {"proposedStartDate", "'2020-01-02'"}});
    moduleEnrolment(ofAdams, ModuleEnrolmentStatus_training,
                    {{"trainer", id(brown)}, {"proposedStartDate", "'2019-12-03'"}});

    std::string columns = "columns 10/95/L";
    std::string headings = "headings Course|Past";
    for (int at = 0; at < Page::Months; ++at) {
        columns += "|0/13/R";
        static const char* const months[] = {"Nov", "Dec", "Jan", "Feb", "Mar", "Apr",
                                             "May", "Jun", "Jul", "Aug", "Sep", "Oct"};
        headings += std::string("|") + (at < 2 ? "2019\n" : "2020\n") + months[at];
    }
    columns += "|0/13/R|0/13/R";
    headings += "|Other";
    const auto all = [&](Page& page) {
        ASSERT_TRUE(page.search.course.loadReferred(c13));
        ASSERT_TRUE(page.search.employer.loadReferred(acme));
        ASSERT_TRUE(page.search.reportTo.loadReferred(ncver));
        ASSERT_TRUE(page.search.trainer.loadReferred(adams));
    };
    EXPECT_EQ(recorded(Page::ModuleEnrolments, Page::Employer, all),
              (Lines{"begin Module Enrolments per Month", "criterion Course:|C13 Case 13", "criterion Employer:|Acme",
                     "criterion Report To:|NCVER", "criterion Trainer:|Adams, Zed", columns,
                     headings.replace(headings.find("Course"), 6, "Employer"),
                     rowLine("row " + std::to_string(acme) + ": Acme", 0, {{1, 1}}, 0),
                     rowLine("total Total:", 0, {{1, 1}}, 0), "end"}));

    // By trainer without the filters: the module enrolments' own trainers, the unassigned last.
    const Lines byTrainer = rowsOf(recorded(Page::ModuleEnrolments, Page::Trainer));
    ASSERT_GE(byTrainer.size(), 3u);
    EXPECT_EQ(byTrainer[0], rowLine("row " + std::to_string(adams) + ": Adams, Zed", 0, {{1, 1}, {2, 1}}, 0));
    EXPECT_EQ(byTrainer[1], rowLine("row " + std::to_string(brown) + ": Brown, Alice", 0, {{1, 1}}, 0));
    EXPECT_EQ(byTrainer[2].rfind("row 0: Not assigned|", 0), 0u) << byTrainer[2];
    // By employer: Acme, the others not assigned; Idle, with nothing counted, has no row.
    const Lines byEmployer = rowsOf(recorded(Page::Enrolments, Page::Employer));
    ASSERT_EQ(byEmployer.size(), 3u);
    EXPECT_EQ(byEmployer[0], rowLine("row " + std::to_string(acme) + ": Acme", 1, {}, 0));
    EXPECT_EQ(byEmployer[1].rfind("row 0: Not assigned|", 0), 0u) << byEmployer[1];
    // By report-to: the NCVER body by its AVETMISS title in the documents.
    const Lines byReportTo = rowsOf(recorded(Page::Enrolments, Page::ReportTo));
    ASSERT_FALSE(byReportTo.empty());
    EXPECT_EQ(byReportTo[0].rfind("row " + std::to_string(ncver) + ": NCVER|", 0), 0u) << byReportTo[0];
}

// A grouping outside 0 to 3 is a fault of the caller; a measure outside 0 to 2 fails at counting.
TEST_P(PerMonthServer, AnUnknownGroupOrMeasureFails)
{
    try {
        Page::create(Page::Enrolments, 4);
        ADD_FAILURE() << "no failure";
    } catch (const e::Assertion& failure) {
        EXPECT_NE(std::string(failure.traceText().text()).find("Unknown AnalyseEnrolmentsPerMonthPage::Group"),
                  std::string::npos)
            << failure.traceText().text();
    }
    com::Retained<Page> odd = Page::create(3, Page::Course);
    EXPECT_STREQ(Page::titleOf(3), "Analyse per Month");
    EXPECT_THROW(odd->analysis().prepare(), e::ShouldNotGetHere);
    EXPECT_FALSE(odd->analysis().prepared());
}

// The course grouping on the screen: the other filters in their order, the year above each month,
// a selectable row a course carrying its identity, the bold totals; the items read once for the
// grid, a refresh, a print and a workbook, again for "Search" and for a filter accepted.
TEST_P(PerMonthServer, TheScreenShowsTheCountsKeptUntilASearch)
{
    itemQueries = 0;
    odbc::Command::setStatementHook(countItemQueries);
    Page& page = showPage(Page::ModuleEnrolments, Page::Course);
    EXPECT_EQ(itemQueries.load(), 1);
    // The filters but the course's, in their order.
    const Lines text = document();
    EXPECT_NE(std::find(text.begin(), text.end(), "Employer:||Report To:||Trainer:|"), text.end())
        << ::testing::PrintToString(text);
    EXPECT_EQ(menuLines(),
              (Lines{"[Home]", "Module Enrolments per Month", "[Search]", "[Print]", "[Export to Excel]"}));
    const Lines rows = grid();
    ASSERT_EQ(rows.size(), 8u) << ::testing::PrintToString(rows);
    EXPECT_EQ(rows.front().rfind(" Course|Past|2019", 0), 0u) << rows.front();
    EXPECT_NE(rows.front().find("Nov"), std::string::npos) << rows.front();
    EXPECT_NE(rows.front().find("2020"), std::string::npos) << rows.front();
    EXPECT_EQ(rows[1], "*C06 Case 06|0|0|0|0|1|0|0|0|0|0|0|0|0|0");
    EXPECT_EQ(rows.back(), " Total:|1|2|2|1|1|1|0|0|0|0|0|0|0|1");
    std::vector<int> identities;
    for (qv::Block* block = page.analysis().grid()->firstBlock(); block != nullptr; block = block->nextBlock())
        if (block->isRow())
            identities.push_back(block->identity());
    EXPECT_EQ(identities, (std::vector<int>{courses[6], courses[7], courses[8], courses[9], courses[11], courses[12]}));
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "per-month-by-course.png",
                                                   "source/Analyses/tests/data"),
              "ok\n");

    // A row added now is not counted until a search.
    const int later = enrolment(schema::item::EnrolmentStatus_training, {{"course", id(courses[6])}});
    moduleEnrolment(later, schema::item::ModuleEnrolmentStatus_proposed, {{"proposedStartDate", "'2020-02-11'"}});
    page.refresh();
    pump();
    file::Path print, book;
    page.writePrint(print);
    page.writeWorkbook(book);
    EXPECT_EQ(itemQueries.load(), 1);
    EXPECT_EQ(grid()[1], "*C06 Case 06|0|0|0|0|1|0|0|0|0|0|0|0|0|0");
    page.searchClicked();
    pump();
    EXPECT_EQ(itemQueries.load(), 2);
    EXPECT_EQ(grid()[1], "*C06 Case 06|0|0|0|0|2|0|0|0|0|0|0|0|0|0");
    page.advanceFrom(&page.trainerEntry);
    pump();
    EXPECT_EQ(itemQueries.load(), 3);
}

// The print: landscape A4, the title, the filters set, "Printed on" with today in words, a header
// row repeated on each page with a double rule under it, the group column of 95 mm and fourteen
// of 13 mm, the code bold before the name in one cell; a name of control words printed as typed.
TEST_P(PerMonthServer, ThePrintHoldsTheSameCounts)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    // MariaDB's string literals take a backslash as an escape; PostgreSQL's keep it.
    const std::string typed = isMariaDB() ? "'{\\\\b x} ~b'" : "'{\\b x} ~b'";
    other("update [Course] set [name] = " + typed + " where [_identity] = " + id(courses[7]));
    const int nsw = insert(schema::table::ReportTo, {{"state", "1"}, {"identifier", "'10001'"}});
    const int adams = trainer("Adams", "Zed");
    Page& page = showPage(Page::ModuleEnrolments, Page::Course);
    page.printClicked();
    pump();
    const std::string opened = opener.opened(true);
    ASSERT_EQ(0u, opened.find("1|")) << opened;
    const std::string path = writtenPath(opened);
    EXPECT_NE(std::string::npos, path.find("/Module Enrolments per Month.rtf")) << path;
    std::ifstream in(path, std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int> edges;
    for (size_t at = rtf.find("\\cellx"); at != std::string::npos && edges.size() < 15;
         at = rtf.find("\\cellx", at + 1))
        edges.push_back(std::stoi(rtf.substr(at + 6)));
    ASSERT_EQ(edges.size(), 15u);
    EXPECT_EQ(edges[0], 5387);
    for (std::size_t at = 1; at < edges.size(); ++at)
        EXPECT_EQ(edges[at] - edges[at - 1], 737) << at;
    for (const char* control : {"\\landscape", "\\paperw16838", "\\trhdr", "\\brdrdb", "\\fs40", "\\qc\\b ",
                                "{\\b C06} Case 06", "{\\b C07} \\{\\\\b x\\} ~b"})
        EXPECT_NE(std::string::npos, rtf.find(control)) << control;
    // No stored text switched bold on or off: only the program's own control words.
    EXPECT_EQ(std::string::npos, rtf.find("~b\\b ")) << rtf;
    platform::CapturedRun parsed = testing_support::runTool({"unrtf", "--text", path});
    EXPECT_EQ(0, parsed.exitCode) << parsed.output;
    size_t at = 0;
    for (const char* text : {"Module Enrolments per Month", "Printed on 20th of November 2019", "Course", "Past",
                             "2019", "Nov", "Other", "C06", "Case 06", "C07", "b x} ~b", "Total:"}) {
        at = parsed.output.find(text, at);
        ASSERT_NE(std::string::npos, at) << text << "\n" << parsed.output;
    }
    EXPECT_EQ(std::string::npos, parsed.output.find("Report To:")) << parsed.output;

    // The filters that are set, each on its line, the report-to body by its state's title.
    Page& byEmployer = showPage(Page::ModuleEnrolments, Page::Employer);
    ASSERT_TRUE(byEmployer.search.course.loadReferred(courses[7]));
    ASSERT_TRUE(byEmployer.search.reportTo.loadReferred(nsw));
    ASSERT_TRUE(byEmployer.search.trainer.loadReferred(adams));
    byEmployer.searchClicked();
    file::Path filtered;
    byEmployer.writePrint(filtered);
    parsed = testing_support::runTool({"unrtf", "--text", filtered.cString()});
    at = 0;
    for (const char* text : {"Module Enrolments per Month", "Course: C07 {\\b x} ~b", "Report To: New South Wales",
                             "Trainer: Adams, Zed", "Printed on 20th of November 2019", "Employer"}) {
        at = parsed.output.find(text, at);
        ASSERT_NE(std::string::npos, at) << text << "\n" << parsed.output;
    }
    EXPECT_EQ(std::string::npos, parsed.output.find("Employer:")) << parsed.output;
}

// The workbook: one sheet named by the title, the title row, the filters' rows with their labels
// in column B, "Printed on:" with today as a date cell, an empty row, the headings with the caption
// in A and the months from E, the course's code in A and name in B, numbers as number cells and
// "Total:" in C; A to C ten characters wide. Two exports of one title keep two workbooks.
TEST_P(PerMonthServer, TheWorkbookHoldsTheSameCounts)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    Page& page = showPage(Page::ScheduledHours, Page::Course);
    page.exportToExcelClicked();
    pump();
    const std::string opened = opener.opened(true);
    ASSERT_EQ(0u, opened.find("1|")) << opened;
    const std::string path = writtenPath(opened);
    EXPECT_NE(std::string::npos, path.find("/00/Scheduled Hours per Month.xls")) << path;
    static const char* const format = R"(
print('format:%d' % book.xf_list[sheet.cell(1, 2).xf_index].format_key)
)";
    const std::string read =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
                                    spreadsheettest::xlrdFirstSheetWidths + format,
                                path);
    std::string headings = "s:Course|||s:Past";
    for (const char* month : {"2019 Nov", "2019 Dec", "2020 Jan", "2020 Feb", "2020 Mar", "2020 Apr", "2020 May",
                              "2020 Jun", "2020 Jul", "2020 Aug", "2020 Sep", "2020 Oct"})
        headings += std::string("|s:") + month;
    headings += "|s:Other";
    // Every heading is bold in the heading row.
    for (std::size_t at = headings.find("s:"); at != std::string::npos; at = headings.find("s:", at + 7))
        headings.insert(at, "bold:");
    auto numbers = [](std::vector<int> cells) {
        std::string line;
        for (int cell : cells)
            line += "|n:" + std::to_string(cell);
        return line;
    };
    EXPECT_EQ(linesOf(read),
              (Lines{"sheet:Scheduled Hours per Month", "bold:s:Scheduled Hours per Month",
                     "|bold:s:Printed on:|date:2019-11-20", "", headings,
                     "s:C06|s:Case 06|" + numbers({0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                     "s:C07|s:Case 07|" + numbers({0, 3, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                     "s:C08|s:Case 08|" + numbers({0, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                     "s:C09|s:Case 09|" + numbers({0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}),
                     "s:C11|s:Case 11|" + numbers({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}),
                     "s:C12|s:Case 12|" + numbers({4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                     "||bold:s:Total:" + numbers({4, 4, 7, 4, 5, 2, 0, 0, 0, 0, 0, 0, 0, 3}), "widths:10,10,10",
                     "format:14"}))
        << read;

    // With filters: a row each, its label in B, then "Printed on:".
    const int acme = insert(schema::table::Employer, {{"name", "'Acme'"}});
    const int ncver = insert(schema::table::ReportTo, {{"state", "9"}, {"identifier", "'90001'"}});
    Page& byTrainer = showPage(Page::ScheduledHours, Page::Trainer);
    ASSERT_TRUE(byTrainer.search.course.loadReferred(courses[7]));
    ASSERT_TRUE(byTrainer.search.employer.loadReferred(acme));
    ASSERT_TRUE(byTrainer.search.reportTo.loadReferred(ncver));
    byTrainer.searchClicked();
    file::Path filtered;
    byTrainer.writeWorkbook(filtered);
    EXPECT_NE(std::string::npos, std::string(filtered.cString()).find("/01/Scheduled Hours per Month.xls"))
        << filtered.cString();
    EXPECT_TRUE(file::Path::fromNative(path).fileExists());
    const std::string filteredRead = spreadsheettest::python(
        std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows, filtered.cString());
    EXPECT_TRUE(spreadsheettest::hasLines(filteredRead,
                                          {"bold:s:Scheduled Hours per Month", "|bold:s:Course:|s:C07|s:Case 07",
                                           "|bold:s:Employer:|s:Acme", "|bold:s:Report To:|s:NCVER",
                                           "|bold:s:Printed on:|date:2019-11-20", ""}))
        << filteredRead;
    EXPECT_NE(std::string::npos, filteredRead.find("\n\nbold:s:Trainer|||bold:s:Past|")) << filteredRead;
}

// A caption overridden with a colon, a slash and more than 31 characters: the sheet takes the
// name Excel allows, the title cell the whole title, and the export is written.
TEST_P(PerMonthServer, AnOverriddenCaptionStillNamesTheSheet)
{
    const com::String kept = schema::table::Enrolment->title();
    schema::table::Enrolment->setTitle(com::String("Student: Course/Enrolment Record"));
    file::Path book;
    {
        com::Retained<Page> page = Page::create(Page::Enrolments, Page::Course);
        try {
            page->writeWorkbook(book);
        } catch (const com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
        }
    }
    schema::table::Enrolment->setTitle(kept);
    ASSERT_TRUE(book.fileExists()) << book.cString();
    const Lines read = linesOf(spreadsheettest::python(
        std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows, book.cString()));
    ASSERT_GE(read.size(), 2u);
    EXPECT_EQ(read[1], "bold:s:Student: Course/Enrolment Records per Month");
    const std::string sheet = read[0].substr(6);
    EXPECT_LE(sheet.size(), 31u) << sheet;
    EXPECT_EQ(sheet.find_first_of(":/\\?*[]"), std::string::npos) << sheet;
}

ODBC_ON_BOTH_SERVERS(PerMonthServer);

}  // namespace permonthtest
