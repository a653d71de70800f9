// Reading workbooks: our own books back (sheets, gaps between rows, rich texts, widths), books
// that LibreOffice and python3's xlwt write (formula results, hidden sheets, 40,000 rows) with the
// values xlrd reads, and damaged files, which are refused or read but never crash.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "SpreadsheetTestSupport.h"
#include "StreamTestSupport.h"
#include "spreadsheets/ExcelWriter.h"
#include "spreadsheets/biffReader.h"
#include "spreadsheets/excelBook.h"
#include "spreadsheets/poifsEntry.h"
#include "spreadsheets/poifsStream.h"
#include "values/comCalendar.h"

namespace excel_read_test {

using excel::Book;
using excel::ExcelWriter;
using spreadsheettest::dumpWithOurReader;
using spreadsheettest::dumpWithXlrd;
using spreadsheettest::hasLines;
using streamtest::failureText;

void writeSmallBook(ExcelWriter& writer)
{
    writer.beginBook();
    writer.addSheet("First");
    writer.nextHeadingRow();
    writer.writeString("Name");
    writer.writeString("Amount");
    writer.nextRow();
    writer.writeTwoStrings("Jo", "Citizen");
    writer.writeMoney(123456);
    writer.writePercent(1250);
    writer.writeBoolean(false);
    writer.setColumnWidth(20);
    writer.skipRows(100);
    writer.nextRow();
    writer.clearRuns();
    writer.addRun("Total ");
    writer.addRunAlternate("12");
    writer.addRun(" items");
    writer.writeRuns();
    writer.writeInteger(1 << 29);
    writer.addSheet("Second \x80");
    writer.nextRow();
    writer.skipCell();
    for (int i = 0; i < 5; ++i)
        writer.writeHundredths(i * 101);
    writer.addSheet("Third");
    for (int row = 0; row < 70; ++row) {
        writer.nextRow();
        writer.writeFormat("row %d", row);
    }
}

// The book at the path, or null with the failure's text added to the test.
Book* openBook(const file::Path& path)
{
    try {
        return Book::open(path);
    } catch (com::Exception& failure) {
        ADD_FAILURE() << failure.traceText().cString();
        return nullptr;
    }
}

class ExcelRead : public ::testing::Test {
protected:
    streamtest::TemporaryFolder folder;
};

TEST_F(ExcelRead, OurBooksReadBackAsXlrdReadsThem)
{
    com::AutoreleaseScope scope;
    ExcelWriter writer;
    writeSmallBook(writer);
    writer.book()->setActiveSheet(writer.book()->sheet(1));
    file::Path path = folder.file("ours.xls");
    writer.saveAs(path);

    Book* book = openBook(path);
    ASSERT_NE(book, nullptr);
    std::string ours = dumpWithOurReader(book);
    EXPECT_EQ(ours, dumpWithXlrd(path.native()));
    EXPECT_EQ(ours, dumpWithOurReader(writer.book()));
    ASSERT_EQ(book->sheetCount(), 3);
    EXPECT_EQ(book->activeSheet(), book->sheet(1));
    EXPECT_EQ(book->sheet(1)->name(), "Second \x80");

    // The rich text keeps its runs (bold from 6, the default font from 8) and the widths stay.
    excel::Cell* cell = nullptr;
    ASSERT_TRUE(book->sheet(0)->findCell(cell, 102, 0));
    excel::Text* text = cell->text();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->runCount(), 2);
    EXPECT_EQ(text->run(0).length, 6);
    EXPECT_EQ(text->run(0).font->weight(), 700);
    EXPECT_EQ(text->run(1).length, 2);
    EXPECT_EQ(text->run(1).font->index(), 0);
    excel::Column* column = nullptr;
    ASSERT_TRUE(book->sheet(0)->findColumn(column, 3));
    EXPECT_EQ(column->storedWidth(), 20 * 256 + 182);
    ASSERT_TRUE(book->sheet(0)->findCell(cell, 1, 1));
    EXPECT_EQ(cell->hundredths(), 123456);
    EXPECT_EQ(cell->style()->format()->formatString(), "$#,##0.00;[Red]-$#,##0.00");

    // A book read is written again as it was read.
    file::Path again = folder.file("again.xls");
    book->saveAs(again);
    EXPECT_EQ(dumpWithXlrd(again.native()), ours);
}

// A book of two sheets of 65,536 rows each, a different text of some 300 characters and a number in
// every row, is some 45 MB: past the 40 MiB that once bounded a workbook's image, and past the 109
// BAT blocks the header lists, so the BAT goes on in DIFAT blocks. xlrd reads every row of both
// sheets, and our reader the first, middle and last.
std::string fullRowText(int sheet, int row)
{
    char head[16];
    std::snprintf(head, sizeof head, "%d/%05d ", sheet, row);
    return head + std::string(290, char('a' + row % 26));
}

TEST_F(ExcelRead, ABookOfFullSheetsPast40MiBIsWrittenAndReadBack)
{
    com::AutoreleaseScope scope;
    ExcelWriter writer;
    writer.beginBook();
    for (int sheet = 0; sheet < 2; ++sheet) {
        writer.addSheet(sheet == 0 ? "Full one" : "Full two");
        for (int row = 0; row < excel::MaximumRows; ++row) {
            writer.nextRow();
            writer.writeString(fullRowText(sheet, row).c_str());
            writer.writeInteger(row);
        }
    }
    file::Path path = folder.file("full.xls");
    writer.saveAs(path);
    EXPECT_GT(std::filesystem::file_size(path.native()), uintmax_t(40) << 20);

    const char* script = R"(
import sys, xlrd
book = xlrd.open_workbook(sys.stdin.read())
def text(sheet, row):
    return '%d/%05d ' % (sheet, row) + chr(97 + row % 26) * 290
for number in range(book.nsheets):
    sheet = book.sheet_by_index(number)
    wrong = sum(sheet.cell_value(r, 0) != text(number, r) or sheet.cell_value(r, 1) != r for r in range(sheet.nrows))
    print(sheet.name, sheet.nrows, sheet.ncols, wrong)
)";
    EXPECT_EQ(spreadsheettest::python(script, path.native()), "Full one 65536 2 0\nFull two 65536 2 0\n");

    Book* book = openBook(path);
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->sheetCount(), 2);
    for (int sheet = 0; sheet < 2; ++sheet)
        for (int row : {0, 40000, excel::MaximumRows - 1}) {
            excel::Cell* cell = nullptr;
            ASSERT_TRUE(book->sheet(sheet)->findCell(cell, row, 0)) << sheet << " " << row;
            ASSERT_NE(cell->text(), nullptr);
            EXPECT_EQ(cell->text()->string().cString(), fullRowText(sheet, row));
        }
}

// xlwt's book: 40,000 rows, a formula, a boolean, a text outside Latin-1 and a hidden sheet.
// LibreOffice's: formulas with number, text and boolean results, a gap, a hidden sheet, and
// 40,000 rows converted from CSV.
TEST_F(ExcelRead, BooksOfOtherWritersReadAsXlrdReadsThem)
{
    static const char* const xlwtScript = R"(
import sys, xlwt
book = xlwt.Workbook(encoding='utf-8')
data = book.add_sheet('Data')
for r in range(40000):
    data.write(r, 0, r)
    data.write(r, 1, 'row %d' % r)
    data.write(r, 2, r / 8)
data.write(0, 3, xlwt.Formula('A2*2'))
data.write(1, 3, True)
data.write(2, 3, 'Caf\u00e9 \u20ac \u201cquoted\u201d')
hidden = book.add_sheet('Hidden')
hidden.write(0, 0, 'secret')
hidden.visibility = 1
book.save(sys.stdin.read())
)";
    std::string xlwtBook = folder.native() + "xlwt.xls";
    spreadsheettest::python(xlwtScript, xlwtBook);

    static const char* const fods = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" office:version="1.2"
 office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
 <style:style style:name="hidden" style:family="table"><style:table-properties table:display="false"/></style:style>
</office:automatic-styles>
<office:body><office:spreadsheet>
<table:table table:name="Formulas">
 <table:table-row>
  <table:table-cell office:value-type="float" office:value="2"><text:p>2</text:p></table:table-cell>
  <table:table-cell office:value-type="float" office:value="3"><text:p>3</text:p></table:table-cell>
  <table:table-cell table:formula="of:=[.A1]*[.B1]" office:value-type="float" office:value="6"><text:p>6</text:p></table:table-cell>
  <table:table-cell table:formula="of:=CONCATENATE(&quot;a&quot;;&quot;b&quot;)" office:value-type="string" office:string-value="ab"><text:p>ab</text:p></table:table-cell>
  <table:table-cell table:formula="of:=[.A1]&gt;1" office:value-type="boolean" office:boolean-value="true"><text:p>TRUE</text:p></table:table-cell>
  <table:table-cell office:value-type="string"><text:p>Caf&#xe9; &#x20ac; &#x201c;q&#x201d;</text:p></table:table-cell>
 </table:table-row>
 <table:table-row table:number-rows-repeated="40"><table:table-cell/></table:table-row>
 <table:table-row>
  <table:table-cell office:value-type="float" office:value="0.1"><text:p>0.1</text:p></table:table-cell>
 </table:table-row>
</table:table>
<table:table table:name="Hidden" table:style-name="hidden">
 <table:table-row><table:table-cell office:value-type="string"><text:p>secret</text:p></table:table-cell></table:table-row>
</table:table>
</office:spreadsheet></office:body></office:document>
)xml";
    streamtest::writeFile(folder.native() + "formulas.fods", fods);
    std::string csv;
    for (int row = 0; row < 40000; ++row)
        csv += std::to_string(row) + ",row " + std::to_string(row) + "," + std::to_string(row / 8.0) + "\n";
    streamtest::writeFile(folder.native() + "rows.csv", csv);
    spreadsheettest::convertWithLibreOffice({folder.native() + "formulas.fods", folder.native() + "rows.csv"}, "xls",
                                            folder.native());

    for (const char* name : {"xlwt.xls", "formulas.xls", "rows.xls"}) {
        SCOPED_TRACE(name);
        com::AutoreleaseScope scope;
        std::string path = folder.native() + name;
        std::string theirs = dumpWithXlrd(path);
        Book* book = openBook(path.c_str());
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(dumpWithOurReader(book), theirs);
        EXPECT_GT(theirs.size(), 40u);
    }
}

// A workbook stream made record by record, as other writers lay it out.
class StreamBuilder {
public:
    static std::string u16(uint32_t value) { return std::string{char(value), char(value >> 8)}; }
    static std::string u32(uint32_t value) { return u16(value) + u16(value >> 16); }
    static std::string f64(double value)
    {
        std::string bytes(8, '\0');
        std::memcpy(bytes.data(), &value, 8);
        return bytes;
    }
    static std::string record(uint16_t type, const std::string& data)
    {
        return u16(type) + u16(uint32_t(data.size())) + data;
    }
    static std::string bof(uint16_t kind)
    {
        return record(0x0809, u16(0x0600) + u16(kind) + u16(0) + u16(0) + u32(0) + u32(6));
    }
    static std::string cell(uint16_t type, uint16_t row, uint16_t column, const std::string& rest)
    {
        return record(type, u16(row) + u16(column) + u16(0) + rest);
    }
    // FONT: Arial, 10 points, with the colour given.
    static std::string font(uint16_t colour = 0x7FFF)
    {
        return record(0x0031,
                      u16(200) + u16(0) + u16(colour) + u16(400) + u16(0) + std::string(4, '\0') +
                          std::string("\x05\x00"
                                      "Arial",
                                      7));
    }
    // XF: a style XF (0xFFF5), or a cell XF of the parent given, with no attributes of its own.
    static std::string xf(uint16_t typeWord = 0xFFF5, uint16_t formatIndex = 0, uint8_t used = 0)
    {
        return record(0x00E0,
                      u16(0) + u16(formatIndex) + u16(typeWord) + std::string("\x20\0\0", 3) + char(used) + u32(0) +
                          u32(0) + u16(0x20C0));
    }
    // A whole workbook stream: the globals (BOF, `styles`, one BOUNDSHEET a sheet with its stream
    // position, `rest`, EOF), then each sheet's substream.
    static std::string book(const std::string& styles, const std::vector<std::pair<std::string, std::string>>& sheets,
                            const std::string& rest)
    {
        auto boundSheet = [](uint32_t position, const std::string& name) {
            return record(0x0085, u32(position) + '\0' + '\0' + char(name.size()) + '\0' + name);
        };
        size_t position = bof(5).size() + styles.size() + rest.size() + 4;
        for (const auto& [name, data] : sheets)
            position += boundSheet(0, name).size();
        std::string globals = bof(5) + styles, substreams;
        for (const auto& [name, data] : sheets) {
            globals += boundSheet(uint32_t(position + substreams.size()), name);
            substreams += data;
        }
        return globals + rest + record(0x000A, "") + substreams;
    }
    // A worksheet substream: its column records, DIMENSIONS, the records given and EOF.
    static std::string sheet(const std::string& records, const std::string& columns = "")
    {
        return bof(0x0010) + columns + record(0x0200, u32(0) + u32(100) + u16(0) + u16(256) + u16(0)) + records +
            record(0x000A, "");
    }
};

// Saves a workbook stream as the "Workbook" of a new compound file.
void saveWorkbookStream(const file::Path& path, const std::string& stream)
{
    com::AutoreleaseScope scope;
    poifs::Drive* drive = poifs::Drive::createNew(path);
    drive->root()->createFile("Workbook")->openWrite()->writeAll(stream.data(), int32_t(stream.size()));
    drive->close();
}

// Globals with no WINDOW1, DATEMODE, FORMAT or STYLE; an SST whose rich text starts with its run,
// the run's entry in a CONTINUE record; a worksheet whose cells lie in row 40,000 without a
// DBCELL (formula results of each kind, LABEL in UTF-16, RSTRING, LABELSST); a chart sheet; a
// hidden sheet whose cells refer to two equal SST entries. Our reader reads what xlrd reads, and
// writes it again.
TEST_F(ExcelRead, OrdinaryRecordsOfOtherWritersRead)
{
    using B = StreamBuilder;
    std::string font = B::font();
    std::string xf = B::xf();
    std::string sst = B::record(0x00FC, B::u32(3) + B::u32(3) + B::u16(10) + "\x08" + B::u16(1) + "Bold start") +
        B::record(0x003C, B::u32(0) + B::u16(1) + std::string(1, '\0') + "x" + B::u16(1) + std::string(1, '\0') + "x");
    const uint16_t row = 40000;
    std::string data = B::bof(0x0010) +
        B::record(0x0200, B::u32(0) + B::u32(row + 1) + B::u16(0) + B::u16(7) + B::u16(0)) +
        B::record(0x0208,
                  B::u16(row) + B::u16(0) + B::u16(7) + B::u16(0x8000) + B::u16(0) + B::u16(0) + B::u32(0x100)) +
        B::cell(0x0006, row, 0, B::f64(2.5) + B::u16(0) + B::u32(0) + B::u16(0)) +
        B::cell(0x0006, row, 1, std::string("\0\0\0\0\0\0\xff\xff", 8) + B::u16(0) + B::u32(0) + B::u16(0)) +
        B::record(0x0207, B::u16(5) + std::string(1, '\0') + "hello") +
        B::cell(0x0006, row, 2, std::string("\x01\0\x01\0\0\0\xff\xff", 8) + B::u16(0) + B::u32(0) + B::u16(0)) +
        B::cell(0x0006, row, 3, std::string("\x02\0\x07\0\0\0\xff\xff", 8) + B::u16(0) + B::u32(0) + B::u16(0)) +
        B::cell(0x0204, row, 4, B::u16(3) + "\x01" + B::u16('a') + B::u16(0x20AC) + B::u16(0x2013)) +
        B::cell(0x00D6, row, 5, B::u16(4) + std::string(1, '\0') + "rich" + B::u16(1) + B::u16(0) + B::u16(0)) +
        B::cell(0x00FD, row, 6, B::u32(0)) + B::record(0x000A, "");
    std::string chart =
        B::bof(0x0020) + B::record(0x0200, B::u32(0) + B::u32(0) + B::u32(0) + B::u16(0)) + B::record(0x000A, "");
    std::string hidden = B::bof(0x0010) + B::record(0x0200, B::u32(0) + B::u32(1) + B::u16(0) + B::u16(2) + B::u16(0)) +
        B::record(0x0208, B::u16(0) + B::u16(0) + B::u16(2) + B::u16(0x8000) + B::u16(0) + B::u16(0) + B::u32(0x100)) +
        B::cell(0x00FD, 0, 0, B::u32(1)) + B::cell(0x00FD, 0, 1, B::u32(2)) + B::record(0x000A, "");
    auto boundSheet = [](uint32_t position, char visibility, char kind, const std::string& name) {
        return B::record(0x0085, B::u32(position) + visibility + kind + char(name.size()) + '\0' + name);
    };
    size_t globalsSize = B::bof(5).size() + font.size() + xf.size() + sst.size() + 4 +
        boundSheet(0, 0, 0, "Data").size() + boundSheet(0, 0, 2, "Chart").size() + boundSheet(0, 1, 0, "Hidden").size();
    std::string stream = B::bof(0x0005) + font + xf + boundSheet(uint32_t(globalsSize), 0, 0, "Data") +
        boundSheet(uint32_t(globalsSize + data.size()), 0, 2, "Chart") +
        boundSheet(uint32_t(globalsSize + data.size() + chart.size()), 1, 0, "Hidden") + sst + B::record(0x000A, "") +
        data + chart + hidden;

    com::AutoreleaseScope scope;
    file::Path path = folder.file("others.xls");
    saveWorkbookStream(path, stream);
    Book* book = openBook(path);
    ASSERT_NE(book, nullptr);
    std::string ours = dumpWithOurReader(book);
    EXPECT_EQ(ours, dumpWithXlrd(path.native()));
    EXPECT_TRUE(hasLines(ours,
                         {"Data\t40000\t1\ts:hello", "Data\t40000\t3\te:7", "Data\t40000\t4\ts:a\u20ac\u2013",
                          "Data\t40000\t5\ts:rich", "Hidden\t0\t0\ts:x", "Hidden\t0\t1\ts:x"}))
        << ours;
    // Written again, the cells of both equal SST entries keep their text.
    file::Path again = folder.file("again.xls");
    book->saveAs(again);
    EXPECT_EQ(dumpWithXlrd(again.native()), ours);
    ASSERT_EQ(book->sheetCount(), 2);
    excel::Cell* cell = nullptr;
    ASSERT_TRUE(book->sheet(0)->findCell(cell, row, 6));
    ASSERT_EQ(cell->text()->runCount(), 1);
    EXPECT_EQ(cell->text()->run(0).length, 0);
}

// Texts with phonetic (Far East) data, as Japanese Excel writes them: plain, after rich-text runs,
// in UTF-16, and with the data running on into a CONTINUE record before the next string. The texts
// keep their characters and runs; xlrd reads the same.
TEST_F(ExcelRead, TextsWithPhoneticDataRead)
{
    using B = StreamBuilder;
    // A phonetic block: its header, then the reading's characters and runs, as bytes to pass over.
    const std::string phonetic = B::u16(1) + B::u16(14) + B::u16(0) + B::u16(0) + B::u16(1) + B::u16(2) + B::u16(2) +
        B::u16(0x30C8) + B::u16(0x30AD);
    auto size = [](const std::string& bytes) { return B::u32(uint32_t(bytes.size())); };
    std::string sst = B::record(0x00FC,
                                B::u32(5) + B::u32(5) + B::u16(5) + "\x04" + size(phonetic) + "Tokyo" + phonetic +
                                    B::u16(12) + "\x0c" + B::u16(1) + size(phonetic) + "Osaka castle" + B::u32(6) +
                                    phonetic + B::u16(2) + "\x05" + size(phonetic) + B::u16(0x6771) + B::u16(0x4EAC) +
                                    phonetic + B::u16(4) + "\x04" + size(phonetic) + "Kobe" + phonetic.substr(0, 5)) +
        B::record(0x003C, phonetic.substr(5) + B::u16(5) + std::string(1, '\0') + "after");
    std::string cells;
    for (uint16_t i = 0; i < 5; ++i)
        cells += B::cell(0x00FD, i, 0, B::u32(i));
    std::string stream = B::book(B::font() + B::xf(), {{"Data", B::sheet(cells)}}, sst);

    com::AutoreleaseScope scope;
    file::Path path = folder.file("phonetic.xls");
    saveWorkbookStream(path, stream);
    Book* book = openBook(path);
    ASSERT_NE(book, nullptr);
    std::string ours = dumpWithOurReader(book);
    EXPECT_EQ(ours,
              "Data\t0\t0\ts:Tokyo\nData\t1\t0\ts:Osaka castle\nData\t2\t0\ts:?\?\n"
              "Data\t3\t0\ts:Kobe\nData\t4\t0\ts:after\n");
    std::string theirs = dumpWithXlrd(path.native());
    EXPECT_TRUE(hasLines(theirs,
                         {"Data\t0\t0\ts:Tokyo", "Data\t1\t0\ts:Osaka castle", "Data\t2\t0\ts:\u6771\u4eac",
                          "Data\t3\t0\ts:Kobe", "Data\t4\t0\ts:after"}))
        << theirs;
    excel::Cell* cell = nullptr;
    ASSERT_TRUE(book->sheet(0)->findCell(cell, 1, 0));
    ASSERT_EQ(cell->text()->runCount(), 1);
    EXPECT_EQ(cell->text()->run(0).length, 6);
}

// The line that names the record at `at` of the stream: its type, name and offset.
std::string recordLine(const std::string& stream, size_t at)
{
    uint16_t type = uint16_t(uint8_t(stream[at]) | uint8_t(stream[at + 1]) << 8);
    char line[80];
    std::snprintf(line, sizeof line, "%04x %s at offset %zu", type, excel::Biff::types().nameOf(type), at);
    return line;
}

// The failure of a reading, or "" when it read; an assertion fails the test, since the bytes are
// input and must be refused as input.
template <class Action>
std::string inputFailureText(Action action)
{
    try {
        action();
    } catch (const e::Assertion& assertion) {
        ADD_FAILURE() << "an assertion:\n" << assertion.traceText().cString();
        return "";
    } catch (com::Exception& failure) {
        return failure.traceText().cString();
    }
    return "";
}

// Tiny workbooks, each broken in one way that outside bytes can be: every one is refused with an
// input failure that says what is wrong and where (the record and its offset, the sheet, the cell).
TEST_F(ExcelRead, BrokenWorkbooksFailAsInputWithTheirPlace)
{
    using B = StreamBuilder;
    const std::string styles = B::font() + B::xf();
    const std::string texts = B::record(0x00FC, B::u32(1) + B::u32(1) + B::u16(2) + std::string(1, '\0') + "ab");
    auto withCell = [&](const std::string& record) { return B::book(styles, {{"Data", B::sheet(record)}}, texts); };
    auto withColumn = [&](const std::string& record) {
        return B::book(styles, {{"Data", B::sheet("", record)}}, texts);
    };
    auto withText = [&](const std::string& sst) { return B::book(styles, {{"Data", B::sheet("")}}, sst); };
    auto richText = [](uint16_t start, uint16_t font) {
        return B::record(0x00FC,
                         B::u32(1) + B::u32(1) + B::u16(3) + "\x08" + B::u16(1) + "abc" +
                             B::u32(uint32_t(font) << 16 | start));
    };
    struct Case {
        const char* name;
        std::string stream;
        // The record the failure stands on (its bytes find its offset), and the lines after it.
        std::string record;
        std::vector<std::string> lines;
    };
    const std::string labelSst = B::cell(0x00FD, 1, 2, B::u32(9));
    const std::string column256 = B::cell(0x0203, 0, 256, B::f64(1));
    const std::string mulRk = B::record(0x00BD,
                                        B::u16(4) + B::u16(254) + B::u16(0) + B::u32(6) + B::u16(0) + B::u32(6) +
                                            B::u16(0) + B::u32(6) + B::u16(256));
    const std::string missingXf = B::record(0x0203, B::u16(0) + B::u16(1) + B::u16(7) + B::f64(1));
    const std::string notANumber = B::cell(0x0203, 9, 0, B::f64(std::numeric_limits<double>::quiet_NaN()));
    const std::string narrow =
        B::record(0x007D, B::u16(0) + B::u16(3) + B::u16(100) + B::u16(0) + B::u16(2) + B::u16(0));
    const std::string colour = B::font(100);
    const std::string orphan = B::xf(0x0050);
    const std::string noFormat = B::xf(0x0000, 30, 0x04);
    const std::string cellStyle = B::record(0x0293, B::u16(0x8001) + "\x03\xff");
    const Case cases[] = {
        {"a text the SST lacks",
         withCell(labelSst),
         labelSst,
         {" - Sheet: Data", " - Cell: C2", "textMap->find(text, textIndex)", " - SST index: 9"}},
        {"a cell in column 256",
         withCell(column256),
         column256,
         {" - Sheet: Data", " - Cell: IW1", "Column past the last column of a sheet", " - Column: 256"}},
        {"a MULRK running past column 255",
         withCell(mulRk),
         mulRk,
         {" - Sheet: Data", " - Cell: IW5", "Column past the last column of a sheet", " - Column: 256"}},
        {"a cell of an XF the book lacks",
         withCell(missingXf),
         missingXf,
         {" - Sheet: Data", " - Cell: B1", "book->findStyleByIndex(style, styleIndex)", " - XF: 7"}},
        {"a number that is not one",
         withCell(notANumber),
         notANumber,
         {" - Sheet: Data", " - Cell: A10", "A workbook cannot hold a number that is not finite", " - Value: nan"}},
        {"a column narrower than Excel's least",
         withColumn(narrow),
         narrow,
         {" - Sheet: Data", "as>200 && as<32000", " - Width: 100"}},
        {"a run in a font the book lacks",
         withText(richText(1, 9)),
         richText(1, 9),
         {" - Shared string: 0 of 1", "book->findFontByIndex(font, decode.fontIndex)", " - Font: 9"}},
        {"a run starting at the text's end",
         withText(richText(3, 0)),
         richText(3, 0),
         {" - Shared string: 0 of 1", "runTotal<as.length()", " - Run start: 3"}},
        {"a font of colour 100",
         B::book(colour + B::xf(), {}, texts),
         colour,
         {"colour::isValid(colourIndex)", " - Colour: 100"}},
        {"a cell XF whose parent comes later",
         B::book(styles + orphan, {}, texts),
         orphan,
         {"_book->findStyleByIndex(parent, parentIndex)", " - XF: 5"}},
        {"a format neither built in nor defined",
         B::book(styles + noFormat, {}, texts),
         noFormat,
         {"!answer->_formatString.isEmpty()", " - Format: 30"}},
        {"a STYLE naming a cell XF",
         B::book(styles + B::xf(0x0000) + cellStyle, {}, texts),
         cellStyle,
         {"style->type()==style::Style", " - XF: 1"}},
        {"a sheet name Excel refuses",
         B::book(styles, {{"a/b", B::sheet("")}}, texts),
         std::string("\x85\x00", 2),
         {"Invalid Sheet name in Excel Workbook", " - Name: a/b"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        com::AutoreleaseScope scope;
        size_t at = each.stream.find(each.record);
        ASSERT_NE(at, std::string::npos);
        std::string failure = inputFailureText([&] {
            Book::read(biff::Reader::create(spreadsheettest::memoryStream(each.stream), &excel::Biff::types()));
        });
        std::vector<std::string> lines = {" - Record: " + recordLine(each.stream, at)};
        lines.insert(lines.end(), each.lines.begin(), each.lines.end());
        EXPECT_TRUE(hasLines(failure, lines));
    }
    // From a file, the file comes first.
    file::Path path = folder.file("broken.xls");
    saveWorkbookStream(path, cases[0].stream);
    EXPECT_TRUE(hasLines(inputFailureText([&] { Book::open(path); }),
                         {"Could not open excel file", " - File: " + path.native(), " - Sheet: Data", " - Cell: C2"}));
}

// Every byte of a small workbook file flipped in turn: the book is refused with an input failure or
// read.
TEST_F(ExcelRead, DamagedFilesAreRefusedOrRead)
{
    com::AutoreleaseScope scope;
    ExcelWriter writer;
    writeSmallBook(writer);
    file::Path path = folder.file("small.xls");
    writer.saveAs(path);
    std::string bytes = streamtest::readFile(path.native());
    int refused = 0;
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        damaged[at] = char(damaged[at] ^ 0x5A);
        com::AutoreleaseScope each;
        try {
            Book::openStream(spreadsheettest::memoryStream(damaged), nullptr);
        } catch (const e::Assertion& assertion) {
            ADD_FAILURE() << "byte " << at << " raised an assertion:\n" << assertion.traceText().cString();
        } catch (com::Exception& failure) {
            ++refused;
            ASSERT_TRUE(hasLines(failure.traceText().cString(), {"Could not open excel stream"}));
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(ExcelRead, FailuresNameTheFileAndTheRecord)
{
    com::AutoreleaseScope scope;
    // A compound file without a workbook stream.
    file::Path empty = folder.file("empty.xls");
    poifs::Drive* drive = poifs::Drive::createNew(empty);
    drive->root()->createFile("Other");
    drive->close();
    EXPECT_TRUE(
        hasLines(failureText([&] { Book::open(empty); }),
                 {"Could not open excel file", " - File: " + empty.native(), "Missing Workbook entry in POIFS file"}));
    // A workbook in the 1904 date system.
    Book* book = Book::create();
    std::string stream = spreadsheettest::workbookStream(book);
    size_t dateMode = stream.find(std::string("\x22\x00\x02\x00\x00\x00", 6));
    ASSERT_NE(dateMode, std::string::npos);
    stream[dateMode + 4] = 1;
    std::string failure = failureText(
        [&] { Book::read(biff::Reader::create(spreadsheettest::memoryStream(stream), &excel::Biff::types())); });
    EXPECT_TRUE(hasLines(failure, {"Record data mismatch", " - Record: 0022 DATEMODE"})) << failure;
}

}  // namespace excel_read_test
