// The missed module enrolments of last month on MariaDB and PostgreSQL: the period for pinned
// days; one fixture counted by employer and by trainer and written to the grid, the workbook (as
// python3's xlrd reads it) and the print (as unrtf reads it) against one table of expected
// counters; the filters, which narrow the counts and are kept until an entry is left; the drawn
// trainer missed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Modules/ModuleEnrolmentsMissedPage.h"
#include "ModulesTestSupport.h"
#include "OutsideTool.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

using namespace modulestest;

namespace missedtest {

using Lines = std::vector<std::string>;

com::Calendar dayOf(int year, int month, int day)
{
    com::Calendar calendar;
    calendar.setYear(year);
    calendar.setMonth(month);
    calendar.setDay(day);
    return calendar;
}

// A module date of its own for the n-th row: enrolment, module and module date are one key.
std::string moduleDateOf(int n)
{
    char text[32];
    std::snprintf(text, sizeof text, "'%04d-%02d-%02d'", 2000 + n / 336, 1 + n / 28 % 12, 1 + n % 28);
    return text;
}

// Any day of a month gives the whole month before, across a leap day and a year's turn.
TEST(ModuleEnrolmentsMissedPeriod, IsTheWholeMonthBeforeToday)
{
    const struct {
        int year, month;
        const char* start;
        const char* end;
    } cases[] = {{2024, 3, "01/02/2024", "29/02/2024"},
                 {2023, 3, "01/02/2023", "28/02/2023"},
                 {2025, 1, "01/12/2024", "31/12/2024"}};
    for (const auto& each : cases)
        for (int day : {1, 15, 28, 31}) {
            com::Clock start, end;
            ModuleEnrolmentsMissedPage::AnalysisGrid::periodOf(dayOf(each.year, each.month, day), start, end);
            EXPECT_STREQ(start.dateText(), each.start) << each.year << "-" << each.month << "-" << day;
            EXPECT_STREQ(end.dateText(), each.end) << each.year << "-" << each.month << "-" << day;
        }
}

// One group's expected counts: start due, start missed, assessment due, assessment missed.
struct Expected {
    std::string name;
    int startDue, startMissed, assessmentDue, assessmentMissed;
};

// Missed of due in hundredths of a percent, to the nearest.
long hundredths(int missed, int due) { return (missed * 20000L / due + 1) / 2; }

// The percentage as the grid ("%ld.%02ld %%") or the print ("%ld.%02ld%%") writes it, empty for
// a due of 0.
std::string percent(int missed, int due, const char* form)
{
    if (due == 0)
        return "";
    char text[32];
    std::snprintf(text, sizeof text, form, hundredths(missed, due) / 100, hundredths(missed, due) % 100);
    return text;
}

class MissedServer : public ModulesServerTest {
protected:
    void SetUp() override
    {
        ModulesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        // Today is 15 March 2024: the period is February of a leap year.
        com::pinLocalNow(com::Clock(dayOf(2024, 3, 15)).value() + 10 * com::Clock::Hour);
        acme = insert(schema::table::Employer, {{"name", "'Acme'"}});
        zenith = insert(schema::table::Employer, {{"name", "'Zenith'"}});
        insert(schema::table::Employer, {{"name", "'Idle'"}});
        adams = trainer("Adams", "Zed");
        brown = trainer("Brown%", "Alice");
        cole = trainer("Cole", "Cat");
        trainer("Idle", "Ian");
        nsw = insert(schema::table::ReportTo, {{"state", "1"}, {"identifier", "'20001'"}});
        atAcme = enrolmentOf(acme, reportTo);
        atZenith = enrolmentOf(zenith, nsw);
        unemployed = enrolmentOf(0, reportTo);
        unit = module("BSB101", "Accounts");
        // Due to start on the last day of last month, not started.
        row(atAcme, brown, proposed(), {{"proposedStartDate", "'2024-02-29'"}});
        // Due to start on the first day of this month: not counted.
        row(atAcme, brown, proposed(), {{"proposedStartDate", "'2024-03-01'"}});
        // Due in both groups, started but not finished.
        row(atAcme, adams, training(),
            {{"proposedStartDate", "'2024-02-10'"},
             {"proposedEndDate", "'2024-02-20'"},
             {"actualStartDate", "'2024-02-10'"}});
        // Withdrawn and transferred rows count as any other.
        row(atZenith, brown, schema::item::ModuleEnrolmentStatus_withdrawn,
            {{"proposedStartDate", "'2024-02-05'"}, {"actualStartDate", "'2024-02-05'"}});
        row(atZenith, 0, schema::item::ModuleEnrolmentStatus_internalTransfer,
            {{"proposedEndDate", "'2024-02-01'"}, {"actualEndDate", "'2024-02-01'"}});
        // Proposed to start before the period, due for assessment in it.
        row(unemployed, adams, training(),
            {{"proposedStartDate", "'2024-01-31'"}, {"proposedEndDate", "'2024-02-15'"}});
        row(atAcme, adams, training(), {{"proposedStartDate", "'2024-02-01'"}, {"actualStartDate", "'2024-02-02'"}});
        row(atZenith, cole, schema::item::ModuleEnrolmentStatus_assessed,
            {{"proposedEndDate", "'2024-02-29'"}, {"actualEndDate", "'2024-02-28'"}});
    }
    void TearDown() override
    {
        shown.clear();
        com::pinLocalNow(0);
        ModulesServerTest::TearDown();
    }
    static const framework::ModelOfChoiceItem* proposed() { return schema::item::ModuleEnrolmentStatus_proposed; }
    static const framework::ModelOfChoiceItem* training() { return schema::item::ModuleEnrolmentStatus_training; }
    int trainer(const char* surname, const char* given)
    {
        const int someone = insert(schema::table::Person,
                                   {{"surname", std::string("'") + surname + "'"},
                                    {"givenName", std::string("'") + given + "'"},
                                    {"middleNames", "''"}});
        return insert(schema::table::Trainer, {{"person", id(someone)}});
    }
    int enrolmentOf(int employer, int reportingTo)
    {
        // Course, student and enrolment date are one key, as is the UUID.
        const std::string number = std::to_string(++enrolments);
        std::vector<std::pair<std::string, std::string>> columns{{"course", id(course)},
                                                                 {"student", id(student)},
                                                                 {"reportTo", id(reportingTo)},
                                                                 {"enrolmentDate", "'2022-01-0" + number + "'"},
                                                                 {"uuid", "'e" + number + "'"}};
        if (employer != 0)
            columns.emplace_back("employer", id(employer));
        return insert(schema::table::Enrolment, columns);
    }
    int row(int ofEnrolment, int teacher, const framework::ModelOfChoiceItem* status,
            std::vector<std::pair<std::string, std::string>> columns)
    {
        columns.emplace_back("enrolment", id(ofEnrolment));
        columns.emplace_back("module", id(unit));
        columns.emplace_back("folder", id(core));
        columns.emplace_back("status", item(status));
        columns.emplace_back("uuid", "'m" + std::to_string(++rows) + "'");
        columns.emplace_back("moduleDate", moduleDateOf(rows));
        if (teacher != 0)
            columns.emplace_back("trainer", id(teacher));
        return insert(schema::table::ModuleEnrolment, std::move(columns));
    }
    template <class Page>
    Page& showPage()
    {
        com::Retained<Page> made = Page::create();
        shown = made.get();
        show(made);
        return *made;
    }
    // The grid as the page shows it.
    Lines grid() const { return gridRows(shown->analysis().grid()); }
    // The rows the grid writes for the expected groups: the headings, a row a group, the total.
    static Lines gridFor(const char* caption, const std::vector<Expected>& groups, const Expected& total)
    {
        // The two heading rows are one block of the grid, read as one line.
        Lines out{std::string(" ") + caption +
                  "|Due to Start|Due for Assessment||Due|Missed|Missed %|Due|Missed|Missed %"};
        auto cells = [](const Expected& each) {
            return std::to_string(each.startDue) + "|" + std::to_string(each.startMissed) + "|" +
                percent(each.startMissed, each.startDue, "%ld.%02ld %%") + "|" + std::to_string(each.assessmentDue) +
                "|" + std::to_string(each.assessmentMissed) + "|" +
                percent(each.assessmentMissed, each.assessmentDue, "%ld.%02ld %%");
        };
        for (const Expected& each : groups)
            out.push_back("*" + each.name + "|" + cells(each));
        out.push_back(" Total:|" + cells(total));
        return out;
    }
    // The workbook row of a group: its name cell, the counts, the shares as stored (empty for a
    // due of 0; a trailing empty cell is not written).
    static std::string bookRow(const Expected& each, const std::string& name)
    {
        auto share = [](int missed, int due) {
            if (due == 0)
                return std::string();
            std::ostringstream text;
            text.precision(15);
            text << "n:" << static_cast<double>(hundredths(missed, due)) / 10000;
            return text.str();
        };
        std::string line = name + "|n:" + std::to_string(each.startDue) + "|n:" + std::to_string(each.startMissed) +
            "|" + share(each.startMissed, each.startDue) + "|n:" + std::to_string(each.assessmentDue) +
            "|n:" + std::to_string(each.assessmentMissed) + "|" + share(each.assessmentMissed, each.assessmentDue);
        while (!line.empty() && line.back() == '|')
            line.pop_back();
        return line;
    }
    static std::string writtenPath(const std::string& opened) { return opened.substr(2, opened.find('\n') - 2); }

    int acme = 0, zenith = 0, adams = 0, brown = 0, cole = 0, nsw = 0;
    int atAcme = 0, atZenith = 0, unemployed = 0, unit = 0, rows = 0, enrolments = 0;
    com::Retained<ModuleEnrolmentsMissedPage> shown;

    // The fixture's counts, shared by the three outputs.
    const std::vector<Expected> byEmployer{{"Acme", 3, 1, 1, 1}, {"Zenith", 1, 0, 2, 0}, {"Not assigned", 0, 0, 1, 1}};
    const std::vector<Expected> byTrainer{{"Zed Adams", 2, 0, 2, 2},
                                          {"Alice Brown%", 2, 1, 0, 0},
                                          {"Cat Cole", 0, 0, 1, 0},
                                          {"Not assigned", 0, 0, 1, 0}};
    const Expected total{"Total:", 4, 1, 4, 2};
};

// Counted by employer and by trainer: named groups in their order, "Not assigned" after them and
// the total last; groups without counts absent. The form shows the period.
TEST_P(MissedServer, TheGridCountsEachGroupAndTheTotal)
{
    showPage<ModuleEnrolmentsMissedPage_Employer>();
    EXPECT_EQ(grid(), gridFor("Employer", byEmployer, total));
    const Lines text = document();
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](const std::string& line) {
        return line.find("Last month (01/02/2024 .. 29/02/2024)") != std::string::npos;
    })) << ::testing::PrintToString(text);
    EXPECT_EQ(menuLines(), (Lines{"[Home]", "Module Enrolments Missed", "[Search]", "[Print]", "[Export to Excel]"}));

    showPage<ModuleEnrolmentsMissedPage_Trainer>();
    EXPECT_EQ(grid(), gridFor("Trainer", byTrainer, total));
    // Drawn as the reference image shows it (VANTO_UPDATE_GOLDEN=1 makes it anew), on either server.
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "missed-by-trainer.png",
                                                   "source/Modules/tests/data"),
              "ok\n");

    // Nothing due last month: the headings and a total of zeros.
    other("update [ModuleEnrolment] set [proposedStartDate] = null, [proposedEndDate] = null");
    shown->searchClicked();
    pump();
    EXPECT_EQ(grid(), gridFor("Trainer", {}, {"Total:", 0, 0, 0, 0}));
}

// Each filter narrows the counts; the counts are kept until an entry is left or "Search", so an
// export in between writes what the grid shows.
TEST_P(MissedServer, TheFiltersNarrowAndTheCountsAreKept)
{
    auto& byEmployerPage = showPage<ModuleEnrolmentsMissedPage_Employer>();
    ASSERT_TRUE(byEmployerPage.search.trainer.loadReferred(brown));
    byEmployerPage.advanceFrom(&byEmployerPage.trainerEntry);
    pump();
    EXPECT_EQ(grid(), gridFor("Employer", {{"Acme", 1, 1, 0, 0}, {"Zenith", 1, 0, 0, 0}}, {"Total:", 2, 1, 0, 0}));

    auto& byTrainerPage = showPage<ModuleEnrolmentsMissedPage_Trainer>();
    ASSERT_TRUE(byTrainerPage.search.employer.loadReferred(zenith));
    byTrainerPage.advanceFrom(&byTrainerPage.employerEntry);
    pump();
    const Lines zenithOnly =
        gridFor("Trainer", {{"Alice Brown%", 1, 0, 0, 0}, {"Cat Cole", 0, 0, 1, 0}, {"Not assigned", 0, 0, 1, 0}},
                {"Total:", 1, 0, 2, 0});
    EXPECT_EQ(grid(), zenithOnly);

    // A row added now is not counted until an entry is left.
    row(atZenith, cole, training(), {{"proposedStartDate", "'2024-02-12'"}});
    byTrainerPage.refresh();
    pump();
    EXPECT_EQ(grid(), zenithOnly);
    file::Path book;
    byTrainerPage.writeWorkbook(book);
    const std::string cells = spreadsheettest::python(
        std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows, book.cString());
    EXPECT_TRUE(spreadsheettest::hasLines(cells, {bookRow({"", 1, 0, 2, 0}, "bold:s:Total:")}));

    ASSERT_TRUE(byTrainerPage.search.reportTo.loadReferred(nsw));
    byTrainerPage.advanceFrom(&byTrainerPage.reportToEntry);
    pump();
    EXPECT_EQ(grid(),
              gridFor("Trainer", {{"Alice Brown%", 1, 0, 0, 0}, {"Cat Cole", 1, 1, 1, 0}, {"Not assigned", 0, 0, 1, 0}},
                      {"Total:", 2, 1, 2, 0}));
    // The report-to of the other enrolments leaves none of Zenith's.
    ASSERT_TRUE(byTrainerPage.search.reportTo.loadReferred(reportTo));
    byTrainerPage.advanceFrom(&byTrainerPage.reportToEntry);
    pump();
    EXPECT_EQ(grid(), gridFor("Trainer", {}, {"Total:", 0, 0, 0, 0}));
}

// The workbook: sheet and file named by the title; the title, period and printed rows, the two
// heading rows, the groups and the total from the same counts; the filter rows with the state's
// title and the trainer's names surname first as typed; the widths and the percentage format.
TEST_P(MissedServer, TheWorkbookHoldsTheSameCounts)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    auto& missed = showPage<ModuleEnrolmentsMissedPage_Employer>();
    missed.exportToExcelClicked();
    pump();
    const std::string opened = opener.opened(true);
    ASSERT_EQ(0u, opened.find("1|")) << opened;
    const std::string path = writtenPath(opened);
    EXPECT_NE(std::string::npos, path.find("/Module Enrolments Missed.xls")) << path;
    static const char* const format = R"(
cell = sheet.cell(8, 3)
print('format:' + book.format_map[book.xf_list[cell.xf_index].format_key].format_str)
)";
    const std::string book =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
                                    spreadsheettest::xlrdFirstSheetWidths + format,
                                path);
    Lines expected{"sheet:Module Enrolments Missed",
                   "bold:s:Module Enrolments Missed",
                   "",
                   "|bold:s:Due last month:|date:2024-02-01|date:2024-02-29",
                   "|bold:s:Printed on:|date:2024-03-15",
                   "",
                   "bold:s:Employer||bold:s:Due to Start|||bold:s:Due for Assessment",
                   "|bold:s:Due|bold:s:Missed|bold:s:Missed %|bold:s:Due|bold:s:Missed|bold:s:Missed %"};
    for (const Expected& each : byEmployer)
        expected.push_back(bookRow(each, "s:" + each.name));
    expected.push_back(bookRow(total, "bold:s:Total:"));
    expected.push_back("widths:20,10,10,10,10,10,10");
    expected.push_back("format:0.00%");
    EXPECT_EQ(linesOf(book), expected) << book;
    EXPECT_NE(std::string::npos, book.find("|n:0.3333|")) << book;

    // With the filters: their rows between the period and the printed date.
    auto& trainers = showPage<ModuleEnrolmentsMissedPage_Trainer>();
    ASSERT_TRUE(trainers.search.reportTo.loadReferred(nsw));
    ASSERT_TRUE(trainers.search.employer.loadReferred(zenith));
    trainers.searchClicked();
    file::Path filtered;
    trainers.writeWorkbook(filtered);
    ASSERT_TRUE(missed.search.trainer.loadReferred(brown));
    missed.searchClicked();
    file::Path ofTrainer;
    missed.writeWorkbook(ofTrainer);
    const std::string script = std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows;
    EXPECT_TRUE(spreadsheettest::hasLines(spreadsheettest::python(script, filtered.cString()),
                                          {"|bold:s:Due last month:|date:2024-02-01|date:2024-02-29",
                                           "|bold:s:Employer:|s:Zenith", "|bold:s:Report To:|s:New South Wales",
                                           "|bold:s:Printed on:|date:2024-03-15",
                                           bookRow({"", 1, 0, 0, 0}, "s:Brown%, Alice")}));
    EXPECT_TRUE(spreadsheettest::hasLines(spreadsheettest::python(script, ofTrainer.cString()),
                                          {"|bold:s:Trainer:|s:Brown%, Alice", "|bold:s:Printed on:|date:2024-03-15",
                                           bookRow({"", 1, 1, 0, 0}, "s:Acme")}));
}

// The print: landscape, its title and lines, the two header rows of the given widths, the same
// counts with an empty cell for a due of 0; an employer's name printed as typed.
TEST_P(MissedServer, ThePrintHoldsTheSameCounts)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    // MariaDB's string literals take a backslash as an escape; PostgreSQL's keep it.
    const std::string typed = isMariaDB() ? "'{\\\\b x} \\\\par'" : "'{\\b x} \\par'";
    other("update [Employer] set [name] = " + typed + " where [_identity] = " + id(zenith));
    auto& missed = showPage<ModuleEnrolmentsMissedPage_Employer>();
    ASSERT_TRUE(missed.search.employer.loadReferred(zenith));
    ASSERT_TRUE(missed.search.reportTo.loadReferred(nsw));
    missed.searchClicked();
    missed.printClicked();
    pump();
    const std::string opened = opener.opened(true);
    ASSERT_EQ(0u, opened.find("1|")) << opened;
    const std::string path = writtenPath(opened);
    EXPECT_NE(std::string::npos, path.find("/Module Enrolments Missed.rtf")) << path;
    std::ifstream in(path, std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The columns' right edges in twips: 147, 65 and 65 mm; then 147, 20, 20, 25, 20, 20, 25 mm.
    std::string edges;
    for (size_t at = rtf.find("\\cellx"); at != std::string::npos; at = rtf.find("\\cellx", at + 1))
        edges += rtf.substr(at + 6, rtf.find_first_not_of("0123456789", at + 6) - at - 6) + " ";
    EXPECT_EQ(0u, edges.find("8335 12021 15707 8335 9469 10603 12021 13155 14289 15707 ")) << edges;
    // The name as typed, escaped.
    for (const char* control : {"\\landscape", "\\trhdr", "\\{\\\\b x\\} \\\\par"})
        EXPECT_NE(std::string::npos, rtf.find(control)) << control;

    platform::CapturedRun parsed = testing_support::runTool({"unrtf", "--text", path});
    EXPECT_EQ(0, parsed.exitCode) << parsed.output;
    // Zenith's row within New South Wales: one start due, none missed, two assessments due.
    size_t at = 0;
    for (const char* text : {"Module Enrolments Missed", "Due last month: 01/02/2024 .. 29/02/2024",
                             "Employer: {\\b x} \\par", "Report To: New South Wales", "Printed on 15th of March 2024",
                             "Employer", "Due to Start", "Due for Assessment", "Due", "Missed", "Missed %",
                             // unrtf writes its cell separator after the leading escapes.
                             "b x} \\par\t1\t0\t0.00%\t2\t0\t0.00%", "Total:"}) {
        at = parsed.output.find(text, at);
        ASSERT_NE(std::string::npos, at) << text << "\n" << parsed.output;
    }

    // Unfiltered, the shares of the same table as the grid's: 33.33% for 3 and 1, and the empty
    // cell of a due of 0 (no share between "Not assigned"'s two zeros and its assessments).
    missed.search.employer.clear();
    missed.search.reportTo.clear();
    missed.searchClicked();
    file::Path all;
    missed.writePrint(all);
    parsed = testing_support::runTool({"unrtf", "--text", all.cString()});
    EXPECT_NE(std::string::npos, parsed.output.find("33.33%")) << parsed.output;
    at = 0;
    for (const Expected& each : byEmployer)
        for (const std::string& text :
             {each.name == "Zenith" ? std::string("b x} \\par") : each.name, std::to_string(each.startDue),
              percent(each.startMissed, each.startDue, "%ld.%02ld%%"), std::to_string(each.assessmentDue),
              percent(each.assessmentMissed, each.assessmentDue, "%ld.%02ld%%")})
            if (!text.empty()) {
                at = parsed.output.find(text, at);
                ASSERT_NE(std::string::npos, at) << text << "\n" << parsed.output;
            }
    EXPECT_NE(std::string::npos, parsed.output.find("Total:", at)) << parsed.output;
}

ODBC_ON_BOTH_SERVERS(MissedServer);

}  // namespace missedtest
