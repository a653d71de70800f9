// One list described once and written by every writer: the recording writer's lines, the page's
// grid, the workbook as python3's xlrd reads it and the print as unrtf reads it: the title, a line,
// a criterion and a period, a row of group headings over the columns' own, rows of texts, counts,
// percents, money, dates and skipped cells, and the totals; the workbook in a report thread's
// layouts, and a page's own workbook layout and what it hears of a search; and a list in parts, a
// sheet a part, with greyed dates, days and cells in pieces, from a page of a workbook alone laid
// out otherwise; criteria's pieces joined in one rich-text cell, columns sharing the print's width,
// the documents a page offers (or none) and the entries' checks it answers for, a heading above its
// form and today in words. Signed in on MariaDB alone, as a page needs the application's temporary
// folders and the desktop opener: the writers read nothing of the database, so a second server
// would only sign in again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "FolderTestSupport.h"
#include "OdbcServerFixture.h"
#include "OutsidePagesFixture.h"
#include "OutsideTool.h"
#include "PageTextSupport.h"
#include "RecordingOpener.h"
#include "RecordingTableWriter.h"
#include "Shared/ListPage.h"
#include "Shared/WorkbookTableWriter.h"
#include "SpreadsheetTestSupport.h"
#include "entries/GridEntry.h"
#include "entries/GridTableWriter.h"
#include "entries/SectWriter.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace {

using fabrication::TableWriter;

com::Clock day(const char* text)
{
    com::Clock clock;
    clock.setDateText(text, false);
    return clock;
}

// Today's row of a workbook as xlrd reads it: its label and the date.
std::string todayRow(const char* label)
{
    com::Calendar today;
    today.setToday();
    char text[64];
    std::snprintf(text, sizeof text, "bold:s:%s|date:%04d-%02d-%02d", label, today.year, today.month, today.day);
    return text;
}

// The list of the tests: what a page's writeTo gives every writer.
void writeSample(TableWriter& writer)
{
    writer.begin(com::String("Sample List"));
    writer.line(com::String("No contact for 2 Months"), com::String("(Since 1st of March 2024)"));
    // Braces, a backslash and a tilde are the print's own marks; the name is Windows-1252.
    writer.criterion(com::String("Employer:"), com::String("Acme {Pty} \\ Sons ~ Zo\xEB"));
    writer.period(com::String("Due last month:"), day("01/02/2024"), day("29/02/2024"));
    const TableWriter::Column columns[] = {{20, 60, TableWriter::Align::Left},
                                           {10, 20, TableWriter::Align::Right},
                                           {10, 25, TableWriter::Align::Right},
                                           {12, 30, TableWriter::Align::Right},
                                           {12, 30, TableWriter::Align::Centre}};
    writer.columns(columns);
    const TableWriter::Heading groups[] = {{com::String(""), 1, TableWriter::Align::Left},
                                           {com::String("Due to Start"), 2, TableWriter::Align::Centre},
                                           {com::String("Fees"), 2, TableWriter::Align::Centre}};
    writer.headings(groups);
    const TableWriter::Heading captions[] = {{com::String("Name")},
                                             {com::String("Due"), 1, TableWriter::Align::Right},
                                             {com::String("Missed %"), 1, TableWriter::Align::Right},
                                             {com::String("Paid"), 1, TableWriter::Align::Right},
                                             {com::String("On"), 1, TableWriter::Align::Centre}};
    writer.headings(captions);
    writer.row(7);
    writer.text(com::String("Zo\xEB Smith"));
    writer.count(3);
    writer.percent(1250);
    writer.money(123456);
    writer.date(day("15/03/2024"));
    writer.row(0);
    writer.text(com::String("Not assigned"));
    writer.count(0);
    writer.skip();
    writer.money(-500);
    writer.skip();
    writer.totalRow(com::String("Total:"));
    writer.count(3);
    writer.percent(10000);
    writer.money(122956);
    writer.skip();
    writer.end();
}

// A list whose criteria and one column are written in pieces, with a note under its table.
void writeInPieces(TableWriter& writer)
{
    using Part = TableWriter::Part;
    writer.begin(com::String("Pieces"));
    const Part course[] = {{Part::Bold, com::String("BSB50120")}, {Part::Plain, com::String("Arts \\ Crafts")}};
    writer.criterionParts(com::String("Course:"), course);
    const Part dates[] = {{Part::Plain, com::String("Enrolled")},
                          {Part::Bold, com::String("from:")},
                          {Part::Day, com::String(), day("01/03/2024")},
                          {Part::Bold, com::String("thru:")},
                          {Part::Day}};
    writer.criterionParts(com::String(), dates);
    const TableWriter::Column columns[] = {{10, 40}, {10, 60}};
    writer.columns(columns);
    const TableWriter::Heading captions[] = {{com::String("Identifier")}, {com::String("Course")}};
    writer.headings(captions);
    writer.row(3);
    writer.text(com::String("S0001"));
    writer.textParts(course);
    writer.note(com::String("1 listed"));
    writer.end();
}

// A list handed out in parts, a trainer's rows to each: two parts of namesakes.
void writeParts(TableWriter& writer)
{
    using Part = TableWriter::Part;
    writer.begin(com::String("Due Sheets"));
    const Part course[] = {{Part::Bold, com::String("BSB50120")}, {Part::Plain, com::String("Diploma of Business")}};
    writer.criterionParts(com::String("Course:"), course);
    const Part due[] = {{Part::Day, com::String(), day("15/02/2024")}};
    writer.criterionParts(com::String("Due by:"), due);
    const TableWriter::Column columns[] = {{10, 30}, {30, 60}, {10, 30}, {16, 30}};
    writer.columns(columns);
    const TableWriter::Heading captions[] = {
        {com::String("Identifier")}, {com::String("Module")}, {com::String("Start")}, {com::String("Days")}};
    writer.headings(captions);
    // Each row a part of its own, its module's code bold before the name.
    auto partRow = [&writer](std::int32_t identity, const char* identifier, const char* module) {
        writer.part(com::String("Trainer:"), com::String("Adams, Zed"));
        writer.row(identity);
        writer.text(com::String(identifier));
        const Part parts[] = {{Part::Bold, com::String(module)}, {Part::Plain, com::String("Unit")}};
        writer.textParts(parts);
    };
    partRow(1, "S0001", "BSB101");
    writer.date(day("01/02/2024"));
    writer.days(-3);
    partRow(2, "S0002", "BSB102");
    writer.greyedDate(day("05/01/2024"));
    writer.days(4);
    writer.end();
}

using Sample = void (*)(TableWriter&);

class SampleGrid : public fabrication::GridEntry {
public:
    SampleGrid(fabrication::EntryContainer& page, Sample written)
        : GridEntry(page, com::String("Sample"), 1), _written(written)
    {}
    void writeGrid(fabrication::GridWriter& writer) override
    {
        fabrication::GridTableWriter table(writer);
        _written(table);
    }

private:
    Sample _written;
};

// Offers the documents it is made with, greys the one denied, answers for its entries' checks,
// counts the searches that passed them, and writes the heading it is given above its form.
class SampleListPage : public ListPage {
public:
    explicit SampleListPage(WorkbookTableWriter::Layout workbook = {}, Sample written = writeSample,
                            unsigned documents = TableWriter::Documents)
        : ListPage(com::String("Sample"), true, workbook, documents), grid(*this, written), _written(written)
    {
        prepareEntries();
    }
    void writeTo(TableWriter& writer) override { _written(writer); }
    void writeList(fabrication::SectWriter& writer) override { writer.writeGridEntry(grid); }
    fabrication::LinkRule writeRule(TableWriter::Output document) override
    {
        return fabrication::LinkRule().greyedIf(document == denied, com::String("Not offered here."));
    }
    bool checkEntries() override { return passes; }
    void searched() override { ++searches; }
    void writeIntroduction(fabrication::SectWriter& writer) override
    {
        if (introduction != nullptr)
            writer.heading(com::String(introduction));
    }

    SampleGrid grid;
    unsigned denied = 0;
    bool passes = true;
    int searches = 0;
    const char* introduction = nullptr;

private:
    Sample _written;
};

// A workbook alone, its labels in the first column, today's row "Printed:", a file of its own and
// the bold pieces of its cells bold.
class PartsListPage : public SampleListPage {
public:
    PartsListPage()
        : SampleListPage({.fileName = "Due Sheets by Trainer.xls",
                          .dated = "Printed:",
                          .labelsFirst = true,
                          .boldCellParts = true},
                         writeParts, TableWriter::Workbook)
    {}
};

// Every sheet: its name, its rows with the dates ("grey:" for a greyed one) and the formats of
// numbers not in the general one, and its widths.
const char* const everySheet = R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
def shown(cell):
    xf = book.xf_list[cell.xf_index]
    value = cell_value(cell) or ''
    if cell.ctype == xlrd.XL_CELL_DATE:
        grey = book.font_list[xf.font_index].colour_index not in (8, 0x7FFF)
        value = ('grey:' if grey else 'date:') + '%04d-%02d-%02d' % xlrd.xldate_as_tuple(cell.value, book.datemode)[:3]
    elif value.startswith('n:') and book.format_map[xf.format_key].format_str != 'General':
        value += '@' + book.format_map[xf.format_key].format_str
    return 'bold:' + value if value and book.font_list[xf.font_index].bold else value
for sheet in book.sheets():
    print('sheet:' + sheet.name)
    for r in range(sheet.nrows):
        print('|'.join(shown(cell) for cell in sheet.row(r)).rstrip('|'))
    print('widths:' + ','.join(str(sheet.colinfo_map[c].width // 256) for c in sorted(sheet.colinfo_map)))
)";

// Whether the texts stand in the text in this order.
::testing::AssertionResult inOrder(const std::string& text, const std::vector<std::string>& wanted)
{
    size_t at = 0;
    for (const std::string& each : wanted) {
        const size_t found = text.find(each, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << each << "\" in order in:\n" << text;
        at = found + each.size();
    }
    return ::testing::AssertionSuccess();
}

class TableWritersServerTest : public apptest::OutsidePagesTest {
protected:
    void SetUp() override
    {
        OutsidePagesTest::SetUp();
        showStart();
        page.adopt(new SampleListPage());
        open(page.get());
    }
    void TearDown() override
    {
        page = nullptr;
        OutsidePagesTest::TearDown();
    }
    // The first rows of a workbook as xlrd reads them.
    static std::vector<std::string> bookRows(const file::Path& path, size_t most)
    {
        const std::string book = spreadsheettest::python(
            std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows, path.cString());
        std::vector<std::string> rows;
        for (size_t at = 0, end; at < book.size() && rows.size() < most; at = end + 1) {
            end = book.find('\n', at);
            rows.push_back(book.substr(at, end - at));
        }
        return rows;
    }
    // The path the desktop was handed last.
    std::string opened()
    {
        std::string lines = opener.opened(true);
        const size_t bar = lines.rfind('|');
        std::string path = bar == std::string::npos ? "" : lines.substr(bar + 1);
        if (!path.empty() && path.back() == '\n')
            path.pop_back();
        return path;
    }

    entriestest::RecordingOpener opener;
    com::Retained<SampleListPage> page;
};

TEST(TableWriterRecording, KeepsEveryCallInOrder)
{
    recordstest::RecordingTableWriter recorded;
    writeSample(recorded);
    EXPECT_EQ(std::vector<std::string>(
                  {"begin Sample List", "line No contact for 2 Months|(Since 1st of March 2024)",
                   "criterion Employer:|Acme {Pty} \\ Sons ~ Zo\xEB", "period Due last month:|01/02/2024 .. 29/02/2024",
                   "columns 20/60/L|10/20/R|10/25/R|12/30/R|12/30/C", "headings |Due to Start*2|Fees*2",
                   "headings Name|Due|Missed %|Paid|On", "row 7: Zo\xEB Smith|3|12.50%|$1,234.56|15/03/2024",
                   "row 0: Not assigned|0||-$5.00|", "total Total:|3|100.00%|$1,229.56|", "end"}),
              recorded.lines());
}

TEST_P(TableWritersServerTest, TheGridShowsTheTableBelowTheForm)
{
    // The grid leaves out the title and the criteria, which the form above it shows; its heading
    // rows are the lines of one header block, and a row of no record can be chosen too.
    EXPECT_EQ(std::vector<std::string>({" |Due to Start|Fees|Name|Due|Missed %|Paid|On",
                                        "*Zo\xEB Smith|3|12.50 %|$1,234.56|15/03/2024", "*Not assigned|0||-$5.00|",
                                        " Total:|3|100.00 %|$1,229.56|"}),
              viewtest::gridRows(page->grid.grid()));
}

TEST_P(TableWritersServerTest, TheWorkbookReadsBackInXlrd)
{
    ASSERT_TRUE(opener.ready());
    page->exportToExcelClicked();
    pump();
    const std::string path = opened();
    EXPECT_NE(std::string::npos, path.find("/Sample List.xls")) << path;
    const std::string book =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
                                    spreadsheettest::xlrdFirstSheetWidths,
                                path);
    const std::string printedOn = "|" + todayRow("Printed on:");
    // A centred group's caption stands over the middle of its columns: over two, the first.
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {"sheet:Sample List", "bold:s:Sample List", "|bold:s:Employer:|s:Acme {Pty} \\ Sons ~ Zo\xC3\xAB",
         "|bold:s:Due last month:|date:2024-02-01|date:2024-02-29", printedOn, "|bold:s:Due to Start||bold:s:Fees",
         "bold:s:Name|bold:s:Due|bold:s:Missed %|bold:s:Paid|bold:s:On",
         "s:Zo\xC3\xAB Smith|n:3|n:0.125|n:1234.56|date:2024-03-15", "s:Not assigned|n:0||n:-5",
         "bold:s:Total:|n:3|n:1|n:1229.56", "widths:20,10,10,12,12"}))
        << book;
}

TEST_P(TableWritersServerTest, ThePrintReadsBackInUnrtf)
{
    ASSERT_TRUE(opener.ready());
    page->printClicked();
    pump();
    const std::string path = opened();
    EXPECT_NE(std::string::npos, path.find("/Sample List.rtf")) << path;
    // unrtf writes the document's code page as it stands: "\xEB" is Windows-1252's e with diaeresis.
    platform::CapturedRun parsed = testing_support::runTool({"unrtf", "--text", path});
    ASSERT_EQ(0, parsed.exitCode) << parsed.output;
    std::vector<std::string> lines;
    for (const char* wanted : {"Sample List", "No contact for 2 Months (Since 1st of March 2024)",
                               "Employer: Acme {Pty} \\ Sons ~ Zo\xEB", "Due last month: 01/02/2024 .. 29/02/2024",
                               "Printed on", "Due to Start", "Fees", "Name", "Missed %", "Zo\xEB Smith", "12.50%",
                               "$1,234.56", "15/03/2024", "Not assigned", "-$5.00", "Total:", "100.00%", "$1,229.56"})
        lines.emplace_back(wanted);
    size_t at = 0;
    for (const std::string& wanted : lines) {
        const size_t found = parsed.output.find(wanted, at);
        ASSERT_NE(std::string::npos, found) << "\"" << wanted << "\" in order in:\n" << parsed.output;
        at = found + wanted.size();
    }
}

// A report thread's layouts: the file and sheet named apart from the title; the lines under the
// title with and without their bold part, no dated row and the empty row; or another label for the
// dated row and no empty row, days in the days format and a bold total row whose label stands in a
// later column; a full sheet naming its rows.
TEST_P(TableWritersServerTest, AReportsLayoutsReadBackInXlrd)
{
    using Layout = WorkbookTableWriter::Layout;
    const std::string script = std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
        spreadsheettest::xlrdFirstSheetWidths + R"(
for r in range(sheet.nrows):
    for c in range(sheet.ncols):
        key = book.xf_list[sheet.cell(r, c).xf_index].format_key
        if 'days' in book.format_map[key].format_str:
            print('days:%d,%d:%s' % (r, c, book.format_map[key].format_str))
)";
    const std::string dated = "|" + todayRow("Generated:");
    const std::string format = "0 \"days early\";[Red]0 \"days later\"";
    const WorkbookTableWriter::Caption captions[] = {{"Code", 10}, {"Name", 20}, {"Late", 15}, {"Count", 8}};
    const struct {
        Layout layout;
        const char* file;
        std::vector<std::string> lines;
    } cases[] = {
        {{.fileName = "Layout Sample.xls", .sheet = "Units", .dated = nullptr, .lines = true},
         "/Layout Sample.xls",
         {"sheet:Units", "bold:s:Sample Report", "s:Plain line", "bold:s:Bold: and plain", "bold:s:Bold alone", "",
          "bold:s:Code|bold:s:Name|bold:s:Late|bold:s:Count", "s:E1|s:Early|n:3|n:1", "s:E2|s:Late|n:-32|n:4",
          "bold:s:Total:|||n:5", "widths:10,20,15,8", "days:6,2:" + format, "days:7,2:" + format}},
        {{.sheet = "Counts", .dated = "Generated:", .gap = false, .boldTotals = true, .totalLabelColumn = 1},
         "/Sample Report.xls",
         {"sheet:Counts", "bold:s:Sample Report", dated, "bold:s:Code|bold:s:Name|bold:s:Late|bold:s:Count",
          "s:E1|s:Early|n:3|n:1", "s:E2|s:Late|n:-32|n:4", "|bold:s:Total:||bold:n:5", "widths:10,20,15,8",
          "days:3,2:" + format, "days:4,2:" + format}},
    };
    for (const auto& each : cases) {
        file::Path written;
        {
            WorkbookTableWriter writer(written, each.layout);
            writer.begin(com::String("Sample Report"));
            writer.line(com::String(), com::String("Plain line"));
            writer.line(com::String("Bold:"), com::String("and plain"));
            writer.line(com::String("Bold alone"), com::String());
            writer.captions(captions);
            writer.row(1);
            writer.text(com::String("E1"));
            writer.text(com::String("Early"));
            writer.daysEarly(3);
            writer.count(1);
            writer.row(2);
            writer.text(com::String("E2"));
            writer.text(com::String("Late"));
            writer.daysEarly(-32);
            writer.count(4);
            writer.totalRow(com::String("Total:"));
            writer.skip(each.layout.totalLabelColumn == 0 ? 2 : 1);
            writer.count(5);
            writer.end();
        }
        const std::string path = written.cString();
        EXPECT_NE(std::string::npos, path.find(each.file)) << path;
        const std::string book = spreadsheettest::python(script, path);
        std::vector<std::string> lines;
        std::istringstream in(book);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        EXPECT_EQ(lines, each.lines) << book;
    }

    // A sheet that fills names the layout's rows, and nothing is saved.
    file::Path written;
    WorkbookTableWriter writer(written, {.rows = "events"});
    writer.begin(com::String("Full Report"));
    writer.captions(captions);
    writer.book().skipRows(excel::MaximumRows - 2 - writer.book().rowIndex());
    writer.row(1);
    try {
        writer.row(2);
        ADD_FAILURE() << "the row after the last was written";
    } catch (const com::Exception& failure) {
        const std::string text = failure.traceText().text();
        EXPECT_NE(std::string::npos, text.find("The events has more rows than an Excel sheet holds")) << text;
    }
    EXPECT_STREQ(written.cString(), "");
}

// A page's layout leaves a row empty under the workbook's title, and nothing else moves; "Search"
// tells the page, as one that keeps what it found forgets it then.
TEST_P(TableWritersServerTest, AWorkbookLayoutAndAPagesOwnSearch)
{
    com::Retained<SampleListPage> spaced;
    spaced.adopt(new SampleListPage({.spaceUnderTitle = true}));
    open(spaced.get());
    click("Search");
    EXPECT_EQ(1, spaced->searches);

    file::Path path;
    spaced->writeWorkbook(path);
    EXPECT_EQ(std::vector<std::string>({"sheet:Sample List", "bold:s:Sample List", "",
                                        "|bold:s:Employer:|s:Acme {Pty} \\ Sons ~ Zo\xC3\xAB",
                                        "|bold:s:Due last month:|date:2024-02-01|date:2024-02-29"}),
              bookRows(path, 5));
}

// Criteria and a cell in pieces, and a note under the table: the workbook a cell a piece (the
// labels in the first column where the layout says so, an empty one left empty), the print the
// bold pieces bold, the screen and the recording writer the pieces' texts, the note only in the
// documents.
TEST_P(TableWritersServerTest, PiecesAndANote)
{
    recordstest::RecordingTableWriter recorded;
    writeInPieces(recorded);
    EXPECT_EQ(std::vector<std::string>({"begin Pieces", "criterion Course:|BSB50120 Arts \\ Crafts",
                                        "criterion |Enrolled from: 01/03/2024 thru: ", "columns 10/40/L|10/60/L",
                                        "headings Identifier|Course", "row 3: S0001|BSB50120 Arts \\ Crafts",
                                        "note 1 listed", "end"}),
              recorded.lines());

    com::Retained<SampleListPage> pieces;
    pieces.adopt(new SampleListPage({.spaceUnderTitle = true, .labelsFirst = true}, writeInPieces));
    open(pieces.get());
    EXPECT_EQ(std::vector<std::string>({" Identifier|Course", "*S0001|BSB50120 Arts \\ Crafts"}),
              viewtest::gridRows(pieces->grid.grid()));

    file::Path book;
    pieces->writeWorkbook(book);
    const std::string printedOn = todayRow("Printed on:");
    EXPECT_EQ(std::vector<std::string>(
                  {"sheet:Pieces", "bold:s:Pieces", "", "bold:s:Course:|bold:s:BSB50120|s:Arts \\ Crafts",
                   "|s:Enrolled|bold:s:from:|date:2024-03-01|bold:s:thru:", printedOn, "",
                   "bold:s:Identifier|bold:s:Course", "s:S0001|s:BSB50120 Arts \\ Crafts", "s:1 listed"}),
              bookRows(book, 20));

    file::Path print;
    pieces->writePrint(print);
    std::ifstream in(print.cString(), std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The code bold in the criterion and in the cell, the text after it escaped.
    EXPECT_NE(std::string::npos, rtf.find("\\qc {\\b Course:} {\\b BSB50120} Arts \\\\ Crafts")) << rtf;
    EXPECT_NE(std::string::npos, rtf.find("\\qc Enrolled {\\b from:} 01/03/2024 {\\b thru:} ")) << rtf;
    EXPECT_NE(std::string::npos, rtf.find("S0001")) << rtf;
    EXPECT_NE(std::string::npos, rtf.find("{\\b BSB50120} Arts \\\\ Crafts", rtf.find("S0001"))) << rtf;
    platform::CapturedRun parsed = testing_support::runTool({"unrtf", "--text", print.cString()});
    ASSERT_EQ(0, parsed.exitCode) << parsed.output;
    size_t at = 0;
    for (const char* wanted : {"Course: BSB50120 Arts \\ Crafts", "Enrolled from: 01/03/2024 thru:", "Printed on",
                               "Identifier", "S0001", "BSB50120 Arts \\ Crafts", "1 listed"}) {
        const size_t found = parsed.output.find(wanted, at);
        ASSERT_NE(std::string::npos, found) << "\"" << wanted << "\" in order in:\n" << parsed.output;
        at = found + std::strlen(wanted);
    }
}

TEST_P(TableWritersServerTest, APartedListGivesEveryPartASheetAndRunsTheOthersTogether)
{
    recordstest::RecordingTableWriter recorded;
    writeParts(recorded);
    EXPECT_EQ(std::vector<std::string>({"begin Due Sheets", "criterion Course:|BSB50120 Diploma of Business",
                                        "criterion Due by:|15/02/2024", "columns 10/30/L|30/60/L|10/30/L|16/30/L",
                                        "headings Identifier|Module|Start|Days", "part Trainer:|Adams, Zed",
                                        "row 1: S0001|BSB101 Unit|01/02/2024|days -3", "part Trainer:|Adams, Zed",
                                        "row 2: S0002|BSB102 Unit|grey 05/01/2024|days 4", "end"}),
              recorded.lines());

    com::Retained<PartsListPage> parts;
    parts.adopt(new PartsListPage());
    open(parts.get());
    // The screen: one grid, the greyed date greyed, the pieces and the days as plain texts.
    EXPECT_EQ(std::vector<std::string>({" Identifier|Module|Start|Days", "*S0001|BSB101 Unit|01/02/2024|-3",
                                        "*S0002|BSB102 Unit|(05/01/2024)|4"}),
              viewtest::gridRows(parts->grid.grid()));
    EXPECT_EQ("-", link("Print"));
    EXPECT_EQ("Export to Excel", link("Export to Excel"));

    ASSERT_TRUE(opener.ready());
    parts->exportToExcelClicked();
    pump();
    const std::string path = opened();
    EXPECT_NE(std::string::npos, path.find("/Due Sheets by Trainer.xls")) << path;
    const std::string printed = todayRow("Printed:");
    const std::string days = "@0 \"days away\";[Red]0 \"days overdue\"";
    const std::string header = std::string("bold:s:Due Sheets\nbold:s:Trainer:|bold:s:Adams, Zed\n") +
        "bold:s:Course:|bold:s:BSB50120|s:Diploma of Business\nbold:s:Due by:|date:2024-02-15\n" + printed +
        "\n\nbold:s:Identifier|bold:s:Module|bold:s:Start|bold:s:Days\n";
    // The cell's code bold: the cell takes the bold style of its first piece.
    EXPECT_EQ("sheet:Adams, Zed\n" + header + "s:S0001|bold:s:BSB101 Unit|date:2024-02-01|n:-3" + days +
                  "\nwidths:10,30,10,16\nsheet:Adams, Zed (2)\n" + header +
                  "s:S0002|bold:s:BSB102 Unit|grey:2024-01-05|n:4" + days + "\nwidths:10,30,10,16\n",
              spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + everySheet, path));

    // The print runs the parts together, the codes bold.
    file::Path print;
    parts->writePrint(print);
    platform::CapturedRun parsed = testing_support::runTool({"unrtf", "--text", print.cString()});
    ASSERT_EQ(0, parsed.exitCode) << parsed.output;
    EXPECT_TRUE(
        inOrder(parsed.output,
                {"Due Sheets", "Course: BSB50120 Diploma of Business", "Due by: 15/02/2024", "Printed on", "Identifier",
                 "S0001", "BSB101 Unit", "01/02/2024", "-3", "S0002", "BSB102 Unit", "05/01/2024", "4"}));
    EXPECT_EQ(std::string::npos, parsed.output.find("Trainer:")) << parsed.output;
    const std::string rtf = testing_support::readFile(print.cString());
    EXPECT_NE(std::string::npos, rtf.find("{\\b BSB101} Unit")) << rtf;
}

// A list of criteria and a cell in pieces, some joined in one cell, a line without a bold part and
// columns sharing the print's width; the workbook in a page's layout.
const com::Clock first = day("01/02/2024"), last = day("29/02/2024");

void writeJoined(TableWriter& writer)
{
    using Part = TableWriter::Part;
    writer.begin(com::String("Joined List"));
    writer.line(com::String(""), com::String("A plain line"));
    // A period apart, a cell a piece, and run on in one cell.
    writer.criterionParts(com::String("Active"), TableWriter::periodParts(first, last, "from:", "thru:"));
    writer.criterionParts(com::String("Issued:"), TableWriter::periodParts(first, last, "from", "thru", true));
    const TableWriter::Column columns[] = {
        {10, 25}, {20, 0, TableWriter::Align::Left, 3}, {20, 0, TableWriter::Align::Left, 1}};
    writer.columns(columns);
    const TableWriter::Heading captions[] = {{com::String("Code")}, {com::String("Name")}, {com::String("Note")}};
    writer.headings(captions);
    writer.row(1);
    writer.text(com::String("A1"));
    const Part name[] = {{Part::Bold, com::String("A1")}, {Part::Plain, com::String(" Alpha {x} ~b"), {}, true}};
    writer.textParts(name);
    writer.text(com::String("n"));
    writer.note(com::String("1 row."));
    writer.end();
}

// A page's layout for it: "Printed:", a row under the title, its rows named when a sheet fills, the
// bold pieces of a cell bold.
const WorkbookTableWriter::Layout joinedLayout = {
    .dated = "Printed:", .rows = "parts", .spaceUnderTitle = true, .boldCellParts = true};

TEST_P(TableWritersServerTest, JoinedPiecesAndWeightedColumnsAsEachWriterHasThem)
{
    recordstest::RecordingTableWriter recorded;
    writeJoined(recorded);
    EXPECT_EQ(std::vector<std::string>(
                  {"begin Joined List", "line |A plain line", "criterion Active|from: 01/02/2024 thru: 29/02/2024",
                   "criterion Issued:|from 01/02/2024 thru 29/02/2024", "columns 10/25/L|20/w3/L|20/w1/L",
                   "headings Code|Name|Note", "row 1: A1|A1 Alpha {x} ~b|n", "note 1 row.", "end"}),
              recorded.lines());

    com::Retained<SampleListPage> parts;
    parts.adopt(new SampleListPage(joinedLayout, writeJoined));
    file::Path written;
    parts->writeWorkbook(written);
    const std::string book =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
                                    spreadsheettest::xlrdFirstSheetRuns,
                                written.cString());
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = book.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(book.substr(at, end - at));
    ASSERT_LE(4u, lines.size()) << book;
    // The row under the title is empty; the pieces are cells of their own unless joined.
    EXPECT_EQ((std::vector<std::string>{"bold:s:Joined List", "",
                                        "|bold:s:Active|bold:s:from:|date:2024-02-01|bold:s:thru:|date:2024-02-29"}),
              std::vector<std::string>(lines.begin() + 1, lines.begin() + 4))
        << book;
    com::Calendar today;
    today.setToday();
    char printed[64];
    std::snprintf(printed, sizeof printed, "|bold:s:Printed:|date:%04d-%02d-%02d", today.year, today.month, today.day);
    // A rich text cell is in its first run's font.
    EXPECT_TRUE(
        spreadsheettest::hasLines(book,
                                  {"|bold:s:Issued:|bold:s:from 01/02/2024 thru 29/02/2024", printed,
                                   "bold:s:Code|bold:s:Name|bold:s:Note", "s:A1|bold:s:A1 Alpha {x} ~b|s:n", "s:1 row.",
                                   "runs:from */01/02/2024/ thru */29/02/2024", "runs:A1*/ Alpha {x} ~b"}))
        << book;

    parts->writePrint(written);
    platform::CapturedRun parsed = testing_support::runTool({"unrtf", "--text", written.cString()});
    ASSERT_EQ(0, parsed.exitCode) << parsed.output;
    size_t at = 0;
    for (const char* wanted : {"A plain line", "Active from: 01/02/2024 thru: 29/02/2024",
                               "Issued: from 01/02/2024 thru 29/02/2024", "Printed on", "A1 Alpha {x} ~b", "1 row."}) {
        const size_t found = parsed.output.find(wanted, at);
        ASSERT_NE(std::string::npos, found) << "\"" << wanted << "\" in order in:\n" << parsed.output;
        at = found;
    }
    // The label and the bold pieces in bold groups, a joined piece without a blank before it; the
    // weighted columns share the rest of the width three to one.
    std::ifstream in(written.cString(), std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(in), {}};
    for (const char* control :
         {"\\qc {\\b Active} {\\b from:} 01/02/2024", "{\\b A1} Alpha \\{x\\}", "\\qc A plain line"})
        EXPECT_NE(std::string::npos, rtf.find(control)) << control << "\n" << rtf;
    std::vector<int> edges;
    for (size_t cell = rtf.find("\\cellx"); cell != std::string::npos && edges.size() < 3;
         cell = rtf.find("\\cellx", cell + 1))
        edges.push_back(std::stoi(rtf.substr(cell + 6)));
    ASSERT_EQ(3u, edges.size()) << rtf;
    EXPECT_NEAR(25 * 1440 / 25.4, edges[0], 1);
    EXPECT_NEAR(3.0, double(edges[1] - edges[0]) / (edges[2] - edges[1]), 0.01);
}

// A page may offer one document and grey its link for a user who may not have it; "Search" tells
// the page once the entries have passed their checks.
TEST_P(TableWritersServerTest, APageOffersItsDocumentsAndGreysTheDenied)
{
    com::Retained<SampleListPage> parts;
    parts.adopt(new SampleListPage(joinedLayout, writeJoined, TableWriter::Workbook));
    parts->denied = TableWriter::Workbook;
    open(parts.get());
    EXPECT_EQ("Search", link("Search"));
    EXPECT_EQ("-", link("Print"));
    EXPECT_EQ("(Export to Excel)", link("Export to Excel"));
    click("Search");
    EXPECT_EQ(1, parts->searches);
}

// Entries that do not pass stop the search and the documents, as the page answers for them.
TEST_P(TableWritersServerTest, EntriesThatDoNotPassStopTheSearchAndTheDocuments)
{
    ASSERT_TRUE(opener.ready());
    com::Retained<SampleListPage> parts;
    parts.adopt(new SampleListPage(joinedLayout, writeJoined));
    parts->passes = false;
    open(parts.get());
    click("Search");
    click("Print");
    click("Export to Excel");
    EXPECT_EQ(0, parts->searches);
    EXPECT_EQ("", opener.opened());
    parts->passes = true;
    click("Search");
    click("Print");
    EXPECT_EQ(1, parts->searches);
    EXPECT_NE(std::string::npos, opened().find("/Joined List.rtf"));
}

// A period's parts open at either end or at both, apart and run on: "B" a bold piece, "D" a day,
// "+" before a joined one.
TEST(TableWriterParts, APeriodOpenAtEitherEnd)
{
    const com::Clock none;
    auto shape = [](const std::vector<TableWriter::Part>& parts) {
        std::string text;
        for (const TableWriter::Part& part : parts)
            text += std::string(part.joined ? "+" : " ") + (part.kind == TableWriter::Part::Day ? "D" : "B") + "[" +
                (part.kind == TableWriter::Part::Day ? part.day.dateText() : part.text.cString()) + "]";
        return text;
    };
    const struct {
        com::Clock start, end;
        bool runOn;
        const char* shape;
    } cases[] = {
        {first, last, false, " B[from:] D[01/02/2024] B[thru:] D[29/02/2024]"},
        {none, last, false, " B[thru:] D[29/02/2024]"},
        {first, last, true, " B[from ]+D[01/02/2024]+B[ thru ]+D[29/02/2024]"},
        {first, none, true, " B[from ]+D[01/02/2024]"},
        {none, last, true, " B[thru ]+D[29/02/2024]"},
        {none, none, true, ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.shape,
                  shape(TableWriter::periodParts(
                      each.start, each.end, each.runOn ? "from" : "from:", each.runOn ? "thru" : "thru:", each.runOn)));
}

// A page whose documents are links of its own offers none of the base's; its heading stands above
// its form, and its workbook's dated row says today in words.
TEST_P(TableWritersServerTest, NoDocumentsAHeadingAboveTheFormAndTodayInWords)
{
    com::Retained<SampleListPage> own;
    own.adopt(new SampleListPage({.todayInWords = true}, writeSample, 0));
    own->introduction = "Search for";
    open(own.get());
    EXPECT_EQ("Search", link("Search"));
    EXPECT_EQ("-", link("Print"));
    EXPECT_EQ("-", link("Export to Excel"));
    EXPECT_LT(document().find("Search for"), document().find("Name")) << document();
    file::Path written;
    own->writeWorkbook(written);
    EXPECT_EQ("|bold:s:Printed on:|s:Today", bookRows(written, 5).at(4));
}

INSTANTIATE_TEST_SUITE_P(Servers, TableWritersServerTest, ::testing::Values(testsupport::Server::MariaDB),
                         serverParamName);

}  // namespace
