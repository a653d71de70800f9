// The grid writer: every write operation in a saved book, as python3's xlrd reads it (values,
// number formats, bold fonts, runs, column widths and sheet names) and as LibreOffice converts it
// to CSV, the cursor, and saving over a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "SpreadsheetTestSupport.h"
#include "StreamTestSupport.h"
#include "spreadsheets/ExcelWriter.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace excel_writer_test {

using excel::ExcelWriter;
using spreadsheettest::hasLines;
using streamtest::failureText;

com::Calendar calendar(int year, int month, int day, int hour = 0)
{
    com::Calendar answer;
    answer.year = uint16_t(year);
    answer.month = uint16_t(month);
    answer.day = uint16_t(day);
    answer.hour = uint16_t(hour);
    return answer;
}

// What xlrd (formatting_info=True) sees: a line a sheet and a line a column width, then a line a
// cell: row, column, value (as dumpWithXlrd writes it), format string, bold or plain, and the
// runs as start:bold or start:plain.
std::string readWithXlrd(const std::string& nativePath)
{
    // The path arrives on standard input. cell_value, and the modules that the script uses without
    // importing them, have to come from xlrdCellValue, which is put in front. A cell without a
    // value leaves no line, so a gap in a row shows as a missing line; a cell that has a format
    // but no content can show as "blank".
    static const char* const script = R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
weight = lambda index: 'bold' if book.font_list[index].bold else 'plain'
for sheet in book.sheets():
    print('sheet', sheet.name)
    for c, info in sorted(sheet.colinfo_map.items()):
        print('width', c, info.width)
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            value = cell_value(cell) or ('blank' if cell.ctype == xlrd.XL_CELL_BLANK else None)
            if not value:
                continue
            xf = book.xf_list[cell.xf_index]
            line = '%d\t%d\t%s\t%s\t%s' % (r, c, value, book.format_map[xf.format_key].format_str, weight(xf.font_index))
            runs = sheet.rich_text_runlist_map.get((r, c))
            if runs:
                line += '\t' + ' '.join('%d:%s' % (start, weight(font)) for start, font in runs)
            print(line)
)";
    return spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + script, nativePath);
}

// One writer call and the line it must leave. The row is missing from cell because it follows from
// the operation's place in the table.
struct Operation {
    const char* name;
    std::function<void(ExcelWriter&)> write;
    // The cell as readWithXlrd shows it after the row and column.
    const char* cell;
};

const char* const Money = "$#,##0.00;[Red]-$#,##0.00";

// One operation a row, each in column 0.
const std::vector<Operation>& operations()
{
    // The place in the table is the row in the sheet "Report", as writeBook starts a row before
    // each operation. Amounts are given in hundredths: 12345 reads back as 123.45, and a
    // percentage of 1250 is 12.5 percent, stored as 0.125. Dates are stored as days after 30
    // December 1899, so 1 January 1900 is 2. writeClock drops the time of day (9:00 still gives
    // 45356), while writeDateTime keeps noon as the half in 45356.5. 2^29 is the first integer too
    // large for BIFF's 30-bit signed form.
    static const std::vector<Operation> table = {
        {"writeString", [](ExcelWriter& w) { w.writeString("plain"); }, "s:plain\tGeneral\tplain"},
        {"writeFormat", [](ExcelWriter& w) { w.writeFormat("%d items", 12); }, "s:12 items\tGeneral\tplain"},
        {"writeHeading", [](ExcelWriter& w) { w.writeHeading("Heading"); }, "s:Heading\tGeneral\tbold"},
        {"writeHeadingCentred", [](ExcelWriter& w) { w.writeHeadingCentred("HC"); }, "s:HC\tGeneral\tbold"},
        {"writeHeadingRight", [](ExcelWriter& w) { w.writeHeadingRight("HR"); }, "s:HR\tGeneral\tbold"},
        {"writeHeadingUpwards", [](ExcelWriter& w) { w.writeHeadingUpwards("HU"); }, "s:HU\tGeneral\tbold"},
        {"writeStringCentred", [](ExcelWriter& w) { w.writeStringCentred("C"); }, "s:C\tGeneral\tplain"},
        {"writeStringRed", [](ExcelWriter& w) { w.writeStringRed("R"); }, "s:R\tGeneral\tplain"},
        {"writeStringRight", [](ExcelWriter& w) { w.writeStringRight("Ri"); }, "s:Ri\tGeneral\tplain"},
        {"writeSubtitle", [](ExcelWriter& w) { w.writeSubtitle("S"); }, "s:S\tGeneral\tbold"},
        {"writeSubtitleCentred", [](ExcelWriter& w) { w.writeSubtitleCentred("SC"); }, "s:SC\tGeneral\tbold"},
        {"writeUpwards", [](ExcelWriter& w) { w.writeUpwards("U"); }, "s:U\tGeneral\tplain"},
        {"writeInteger", [](ExcelWriter& w) { w.writeInteger(42); }, "n:42\tGeneral\tplain"},
        {"writeInteger 2^29", [](ExcelWriter& w) { w.writeInteger(1 << 29); }, "n:536870912\tGeneral\tplain"},
        {"writeIntegerHeading", [](ExcelWriter& w) { w.writeIntegerHeading(7); }, "n:7\tGeneral\tbold"},
        {"writeIntegerHeadingCentred", [](ExcelWriter& w) { w.writeIntegerHeadingCentred(8); }, "n:8\tGeneral\tbold"},
        {"writeIntegerCentred", [](ExcelWriter& w) { w.writeIntegerCentred(9); }, "n:9\tGeneral\tplain"},
        {"writeIntegerSubtitle", [](ExcelWriter& w) { w.writeIntegerSubtitle(10); }, "n:10\tGeneral\tbold"},
        {"writeIntegerSubtitleCentred", [](ExcelWriter& w) { w.writeIntegerSubtitleCentred(11); },
         "n:11\tGeneral\tbold"},
        {"writeDaysAway", [](ExcelWriter& w) { w.writeDaysAway(5); },
         "n:5\t0 \"days away\";[Red]0 \"days overdue\"\tplain"},
        {"writeDaysEarly", [](ExcelWriter& w) { w.writeDaysEarly(-3); },
         "n:-3\t0 \"days early\";[Red]0 \"days later\"\tplain"},
        {"writeBoolean", [](ExcelWriter& w) { w.writeBoolean(true); }, "b:1\tGeneral\tplain"},
        {"writeHundredths", [](ExcelWriter& w) { w.writeHundredths(12345); }, "n:123.45\tGeneral\tplain"},
        {"writeMoney", [](ExcelWriter& w) { w.writeMoney(12345); }, "n:123.45\t$#,##0.00;[Red]-$#,##0.00\tplain"},
        {"writeMoney negative", [](ExcelWriter& w) { w.writeMoney(-250); }, "n:-2.5\t$#,##0.00;[Red]-$#,##0.00\tplain"},
        {"writePercent", [](ExcelWriter& w) { w.writePercent(1250); }, "n:0.125\t0%\tplain"},
        {"writePercent whole", [](ExcelWriter& w) { w.writePercent(1200); }, "n:0.12\t0%\tplain"},
        {"writePercentTwoPlaces", [](ExcelWriter& w) { w.writePercentTwoPlaces(1234); }, "n:0.1234\t0.00%\tplain"},
        {"writeCalendar", [](ExcelWriter& w) { w.writeCalendar(calendar(1900, 1, 1)); }, "n:2\tm/d/yy\tplain"},
        {"writeCalendarGrey", [](ExcelWriter& w) { w.writeCalendarGrey(calendar(2024, 3, 5)); },
         "n:45356\tm/d/yy\tplain"},
        {"writeClock", [](ExcelWriter& w) { w.writeClock(com::Clock(calendar(2024, 3, 5, 9))); },
         "n:45356\tm/d/yy\tplain"},
        {"writeClockGrey", [](ExcelWriter& w) { w.writeClockGrey(com::Clock(calendar(2024, 3, 6))); },
         "n:45357\tm/d/yy\tplain"},
        {"writeDateTime", [](ExcelWriter& w) { w.writeDateTime(com::Clock(calendar(2024, 3, 5, 12))); },
         "n:45356.5\tm/d/yy h:mm\tplain"},
        {"writeTwoStrings", [](ExcelWriter& w) { w.writeTwoStrings("Name", "Smith"); },
         "s:Name Smith\tGeneral\tbold\t4:plain"},
        {"writeRuns",
         [](ExcelWriter& w) {
             // The runs gather in the writer until writeRuns makes one cell of them. "Total "
             // fills positions 0 to 5 in the cell's own font, so the bold run starts at 6 and the
             // plain one at 6 + 2 = 8. The first run is not listed, since the cell's font covers
             // it.
             w.clearRuns();
             w.addRun("Total ");
             w.addRunAlternate("12");
             w.addRun(" items");
             w.writeRuns();
         },
         "s:Total 12 items\tGeneral\tplain\t6:bold 8:plain"},
        {"writeRuns red",
         [](ExcelWriter& w) {
             // readWithXlrd shows bold or plain but no colour, so this row proves the run's place
             // and weight, not that it is red.
             w.clearRunsWith(ExcelWriter::RedPair);
             w.addRun("late ");
             w.addRunAlternate("now");
             w.writeRuns();
         },
         "s:late now\tGeneral\tplain\t5:bold"},
        {"writeString Windows-1252", [](ExcelWriter& w) { w.writeString("\x80 \x93quoted\x94 \x96 dash"); },
         "s:\u20ac \u201cquoted\u201d \u2013 dash\tGeneral\tplain"},
    };
    return table;
}

// A book of three sheets: every operation on the first, a few cells with gaps on the others.
void writeBook(ExcelWriter& writer)
{
    // The book comes first, then a sheet, then a row: a fresh sheet's cursor stands at row -1, and
    // the first nextRow makes it 0.
    writer.beginBook();
    writer.addSheet("Report");
    for (const Operation& operation : operations()) {
        writer.nextRow();
        operation.write(writer);
    }
    // Both widths read back 182 units wider than asked: 30 characters as 30 * 256 + 182 = 7862,
    // and 5000 units as 5182.
    writer.setColumnWidthAt(0, 30);
    writer.setColumnWidthUnits(1, 5000);
    writer.addSheet("Second");
    // The row itself sets the font here: the plain writeString calls below are expected in bold.
    writer.nextHeadingRow();
    writer.writeString("a");
    writer.skipCell();
    writer.writeString("c");
    // No column is named, so the width goes to the one written last, column 2: 12 * 256 + 182 =
    // 3254.
    writer.setColumnWidth(12);
    // From row 0 this leads to 40, and nextRow to 41, which makes 42 rows in all for the CSV
    // check.
    writer.skipRows(40);
    writer.nextRow();
    // A null clock uses up its column without making a cell, so -1 lands in column 1.
    writer.writeClock(com::Clock());
    writer.writeInteger(-1);
    writer.addSheet("Third \x80");
    writer.nextTitleRow();
    writer.writeString("Title");
}

class ExcelWriterFile : public ::testing::Test {
protected:
    streamtest::TemporaryFolder folder;
};

TEST_F(ExcelWriterFile, EveryOperationReadsInXlrd)
{
    com::AutoreleaseScope scope;
    ExcelWriter writer;
    writeBook(writer);
    file::Path path = folder.file("operations.xls");
    writer.saveAs(path);

    std::string seen = readWithXlrd(path.native());
    // The lines follow the script's order: the sheet, its widths by column, then its cells by row.
    std::vector<std::string> expected = {"sheet Report", "width 0 7862", "width 1 5182"};
    for (size_t row = 0; row < operations().size(); ++row)
        expected.push_back(std::to_string(row) + "\t0\t" + operations()[row].cell);
    for (const char* line : {"sheet Second", "width 2 3254", "0\t0\ts:a\tGeneral\tbold", "0\t2\ts:c\tGeneral\tbold",
                             "41\t1\tn:-1\tGeneral\tplain", "sheet Third \u20ac", "0\t0\ts:Title\tGeneral\tbold"})
        expected.push_back(line);
    EXPECT_TRUE(hasLines(seen, expected));
    // The skipped cell and the null clock leave no cell behind.
    EXPECT_EQ(seen.find("0\t1\t"), std::string::npos) << seen;
    // The pattern carries no sheet name and so searches the whole dump. It would also match row 41
    // of "Report", so this check holds only while the table has at most 41 operations.
    EXPECT_EQ(seen.find("41\t0\t"), std::string::npos) << seen;
}

// LibreOffice writes each sheet into its own CSV file (<stem>-<sheet>.csv); its cells are compared
// with xlrd's reading of the same book: texts as they are, numbers as LibreOffice shows them
// (percentages with "%", dates as month/day/year), booleans as TRUE and FALSE or 1 and 0.
TEST_F(ExcelWriterFile, LibreOfficeConvertsEverySheetToCsv)
{
    com::AutoreleaseScope scope;
    ExcelWriter writer;
    writeBook(writer);
    // The script builds the CSV names from the stem "book", so the two must change together.
    file::Path path = folder.file("book.xls");
    writer.saveAs(path);
    // Standard input gives the book's path and the folder on two lines. soffice gets a profile
    // inside that folder, so that it does not depend on the user's own settings or on an instance
    // already running. number turns the shown text back into the stored value: "3/5/2024" becomes
    // 45356 days after 30 December 1899, "12%" becomes 0.12. Rows or cells that the CSV lacks
    // count as empty text, which is right for an empty cell. Each sheet prints its name and row
    // count, and the differences follow at the end.
    static const char* const script = R"(
import csv, datetime, os, subprocess, sys, xlrd
def number(text):
    if text.endswith('%'):
        return float(text[:-1]) / 100
    for form in ('%m/%d/%Y %H:%M:%S', '%m/%d/%Y'):
        try:
            return (datetime.datetime.strptime(text, form) - datetime.datetime(1899, 12, 30)).total_seconds() / 86400
        except ValueError:
            pass
    return float(text)
path, folder = sys.stdin.read().split('\n')[:2]
command = ['soffice', '-env:UserInstallation=file://' + folder + '/profile', '--headless', '--convert-to',
           'csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false,false,false,-1', '--outdir', folder, path]
subprocess.run(command, capture_output=True, timeout=600, check=True)
book = xlrd.open_workbook(path)
faults = []
for sheet in book.sheets():
    name = os.path.join(folder, 'book-%s.csv' % sheet.name)
    with open(name, encoding='utf-8', newline='') as f:
        rows = list(csv.reader(f))
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            theirs = rows[r][c] if r < len(rows) and c < len(rows[r]) else ''
            if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                same = theirs == ''
            elif cell.ctype == xlrd.XL_CELL_TEXT:
                same = theirs == cell.value
            elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
                # A boolean in the General format shows as its number.
                same = theirs in (('TRUE', '1') if cell.value else ('FALSE', '0'))
            else:
                try:
                    same = abs(number(theirs) - cell.value) < 1e-9
                except ValueError:
                    same = False
            if not same:
                faults.append('%s %d %d: %r and %r' % (sheet.name, r, c, cell.value, theirs))
    print(sheet.name, len(rows))
print('\n'.join(faults))
)";
    std::string output = spreadsheettest::python(script, path.native() + "\n" + folder.native());
    // Row counts run to the last used row: "Second" has rows 0 to 41, thus 42.
    EXPECT_TRUE(hasLines(output, {"Report " + std::to_string(operations().size()), "Second 42", "Third \u20ac 1"}));
    // A difference is printed as sheet, row and column followed by a colon and a blank, which the
    // summary lines do not contain; finding none means that every cell agreed.
    EXPECT_EQ(output.find(": "), std::string::npos) << output;
}

TEST_F(ExcelWriterFile, SaveAsRefusesAnExistingFileAndSaveAsReplacingReplacesIt)
{
    com::AutoreleaseScope scope;
    file::Path path = folder.file("existing.xls");
    streamtest::writeFile(path.native(), "old");
    ExcelWriter writer;
    writer.beginBook();
    writer.addSheet("Only");
    writer.nextRow();
    writer.writeInteger(1);
    // The refusal must name the file and leave its content alone; the same writer can then still
    // save the book.
    std::string failure = failureText([&] { writer.saveAs(path); });
    EXPECT_TRUE(hasLines(failure, {"Could not save excel file", " - File: " + path.native()})) << failure;
    EXPECT_EQ(streamtest::readFile(path.native()), "old");
    writer.saveAsReplacing(path);
    EXPECT_EQ(spreadsheettest::dumpWithXlrd(path.native()), "Only\t0\t0\tn:1\n");
    // Nothing but the file itself is left in the folder: the save went through a temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.native()), {}), 1);
}

TEST(ExcelWriter, CursorMovesRowByRowAndColumnByColumn)
{
    com::AutoreleaseScope scope;
    ExcelWriter writer;
    writer.beginBook();
    writer.addSheet("Grid");
    writer.nextRow();
    writer.writeString("a");
    writer.writeString("b");
    writer.skipCell();
    writer.writeClock(com::Clock());
    writer.writeString("e");
    writer.skipColumns(2);
    writer.writeInteger(8);
    // "a" and "b" take columns 0 and 1, the skipped cell 2, the null clock 3 and "e" 4; skipping 5
    // and 6 puts the 8 in column 7. The cursor stays on the cell written last, not after it.
    EXPECT_EQ(writer.columnIndex(), 7);
    excel::Row* row = nullptr;
    ASSERT_TRUE(writer.sheet()->findRow(row, 0));
    std::vector<int32_t> columns;
    for (int32_t i = 0; i < row->cellCount(); ++i)
        columns.push_back(row->cellAt(i)->column());
    // Columns passed over have no cell, not even an empty one.
    EXPECT_EQ(columns, (std::vector<int32_t>{0, 1, 4, 7}));
    writer.addSheet("Next");
    // A new sheet starts before its first row and column, so a row must be begun before a cell is
    // written.
    EXPECT_EQ(writer.rowIndex(), -1);
    EXPECT_EQ(writer.columnIndex(), -1);
    EXPECT_EQ(writer.book()->sheetCount(), 2);
}

// The writer makes 6 fonts, 3 user formats and 21 cell styles under the default cell style.
TEST(ExcelWriter, BeginBookMakesItsFontsFormatsAndStyles)
{
    com::AutoreleaseScope scope;
    ExcelWriter writer;
    writer.beginBook();
    excel::Book* book = writer.book();
    // Six made by the writer on top of the two the book starts with; likewise 21 + 21 = 42 styles
    // below.
    EXPECT_EQ(book->fontCount(), 8);
    EXPECT_EQ(writer.font(ExcelWriter::BoldRedFont)->colour()->index(), 2);
    // Font heights are in twentieths of a point, so this is 20 points.
    EXPECT_EQ(writer.font(ExcelWriter::TitleFont)->height(), 400);
    // User formats are numbered from 164 in BIFF, above the built-in ones; with three of them, 166
    // is the last.
    EXPECT_EQ(writer.format(ExcelWriter::MoneyFormat)->index(), 166);
    EXPECT_EQ(book->styleCount(), 42);
    for (int kind = 0; kind < ExcelWriter::StyleKinds; ++kind) {
        excel::Style* style = writer.style(ExcelWriter::StyleKind(kind));
        EXPECT_EQ(style->type(), excel::style::Cell);
        EXPECT_EQ(style->parent(), book->defaultCellStyle());
    }
    EXPECT_EQ(writer.style(ExcelWriter::HeadingUpwards)->rotation(), 90);
    // Only the parts that the style sets for itself are marked, here its font and its alignment.
    EXPECT_EQ(writer.style(ExcelWriter::HeadingUpwards)->attributes(),
              excel::style::attribute::Font | excel::style::attribute::Alignment);
}

}  // namespace excel_writer_test
