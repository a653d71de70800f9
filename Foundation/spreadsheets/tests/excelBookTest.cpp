// The workbook model and the records it writes: a new book's fonts, formats and XFs, the byte
// layouts of XF, FONT, STYLE, RK, MULRK and row blocks, the members' numbering and use counts, and
// the bad input that the model refuses with its messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

#include "SpreadsheetTestSupport.h"
#include "StreamTestSupport.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "spreadsheets/ExcelWriter.h"
#include "spreadsheets/excelBook.h"

namespace excel_book_test {

using excel::Book;
using excel::Cell;
using spreadsheettest::hasLines;
using spreadsheettest::Record;
using spreadsheettest::recordsOf;
using spreadsheettest::workbookStream;
using streamtest::failureText;
namespace record = excel::record;

// Two lower-case digits per byte, high half first, so 0xf5 gives "f5". The layout tests compare
// these strings because a mismatch then shows in the failure text where the bytes differ.
std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // The loop variable must be unsigned: with a signed char a byte from 0x80 up would be
    // negative, and its shifted value would index before the start of digits.
    for (unsigned char byte : bytes) {
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

// Hexadecimal written with spaces for reading.
std::string unspaced(std::string text)
{
    // remove() shifts the kept characters forward and erase() cuts the leftover tail. Spaces alone
    // go, so a tab or a line break in an expected string would stay and break the comparison.
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// Keeps the stream's order, which the callers rely on when they name a record by its position
// among those of its type. An empty answer means that the type was not written.
std::vector<Record> recordsOfType(const std::vector<Record>& records, uint16_t type)
{
    std::vector<Record> found;
    for (const Record& each : records)
        if (each.type == type)
            found.push_back(each);
    return found;
}

// The record types of the first worksheet substream, from its BOF to its EOF.
std::vector<uint16_t> sheetRecordTypes(Book* book)
{
    std::vector<Record> records = recordsOf(workbookStream(book));
    std::vector<uint16_t> types;
    int bofs = 0;
    for (const Record& each : records) {
        // The comparison adds 1 for a BOF and 0 otherwise. The first BOF opens the workbook's own
        // records and the second the first worksheet, so collecting starts at the count of 2. A
        // book without sheets gives an empty list.
        bofs += each.type == record::Bof;
        if (bofs == 2) {
            types.push_back(each.type);
            // Stops after the sheet's EOF has been added, so a second sheet's records never join
            // the list.
            if (each.type == record::Eof)
                break;
        }
    }
    return types;
}

// Holds the starting state that the other tests build on: two fonts, six formats and 21 XFs, so
// the first added font is number 2 and the first added XF is number 21. A change to these defaults
// also moves the positions and bytes that RecordBytes expects.
TEST(ExcelBook, NewBookHasItsFontsStylesAndBuiltinFormats)
{
    com::AutoreleaseScope scope;
    Book* book = Book::create();
    ASSERT_EQ(book->fontCount(), 2);
    EXPECT_EQ(book->font(1)->index(), 1);
    EXPECT_EQ(book->font(0)->name(), "Arial");
    std::vector<int32_t> formats;
    for (int32_t i = 0; i < book->formatCount(); ++i)
        formats.push_back(book->formatAt(i)->index());
    EXPECT_EQ(formats, (std::vector<int32_t>{0, 9, 41, 42, 43, 44}));
    ASSERT_EQ(book->styleCount(), 21);
    EXPECT_EQ(book->sheetCount(), 0);
    // XF: type, built-in identifier, format index (-1 without a format), parent XF (-1 without).
    struct Expected {
        excel::style::Type type;
        int32_t builtin, format, parent;
    };
    for (int32_t xf = 0; xf < 21; ++xf) {
        // The starting value describes XFs 1 to 14, plain style XFs with neither format nor
        // parent. XF 0, XF 15 and XFs 16 to 20 override it below.
        Expected expected = {excel::style::Style, 0, -1, -1};
        if (xf == 0)
            expected = {excel::style::Builtin, 0, 0, -1};
        else if (xf == 15)
            expected = {excel::style::Cell, 0, -1, 0};
        else if (xf > 15) {
            static const Expected later[] = {{excel::style::Builtin, 3, 43, -1},
                                             {excel::style::Builtin, 6, 41, -1},
                                             {excel::style::Builtin, 4, 44, -1},
                                             {excel::style::Builtin, 7, 42, -1},
                                             {excel::style::Builtin, 5, 9, -1}};
            // XF 16 takes entry 0 and XF 20 entry 4, which is built-in style 5 with format 9.
            // RecordBytes finds the same 9 in the format field of XF 20.
            expected = later[xf - 16];
        }
        excel::Style* style = book->styleAt(xf);
        SCOPED_TRACE(xf);
        EXPECT_EQ(style->xfIndex(), xf);
        EXPECT_EQ(style->type(), expected.type);
        EXPECT_EQ(style->builtinIdentifier(), expected.builtin);
        // Format and parent may be null. Mapping null to -1 keeps it apart from index 0, which is
        // a real format and a real parent XF.
        EXPECT_EQ(style->format() ? style->format()->index() : -1, expected.format);
        EXPECT_EQ(style->parent() ? style->parent()->xfIndex() : -1, expected.parent);
    }
    EXPECT_EQ(book->defaultCellStyle(), book->styleAt(15));

    std::string stream = workbookStream(book);
    EXPECT_EQ(stream.size(), 4096u);
    std::vector<Record> records = recordsOf(stream);
    // The book has six formats, yet none is written: a FORMAT record appears only once a test adds
    // a format, or gives a number a string of its own.
    EXPECT_TRUE(recordsOfType(records, record::Format).empty());
    EXPECT_EQ(recordsOfType(records, record::Font).size(), 2u);
    EXPECT_EQ(recordsOfType(records, record::Xf).size(), 21u);
    // One STYLE record for each XF of type Builtin: XF 0 and XFs 16 to 20 make six. The style
    // added in RecordBytes is therefore found at position 6.
    EXPECT_EQ(recordsOfType(records, record::Style).size(), 6u);
}

// The byte examples: each case makes a book, and names the record (by type and position among the
// records of that type) and the bytes it must hold.
TEST(ExcelBook, RecordBytes)
{
    struct Case {
        const char* name;
        // Changes the new book before it is written. An empty function tests the records that
        // every book has from the start.
        std::function<void(Book*)> make;
        uint16_t type;
        size_t position;
        const char* bytes;
    };
    // Numbers are little-endian. In "RowLevel 2", 1580 is 0x8015, XF 21 with the top bit set, and
    // the argument 0x0201 is split into identifier 01 (low byte) and level 02 (high byte). In
    // "user format", a400 is index 164, 0300 the length and 302e30 the text "0.0". Format 14 is
    // written because its string is the caller's own.
    const Case cases[] = {
        {"Normal XF", [](Book*) {}, record::Xf, 0, "0000 0000 f5ff 20 00 00 00 00000000 00000000 c020"},
        {"style XF", [](Book*) {}, record::Xf, 1, "0000 0000 f5ff 20 00 00 f4 00000000 00000000 c020"},
        {"default cell XF", [](Book*) {}, record::Xf, 15, "0000 0000 0100 20 00 00 00 00000000 00000000 c020"},
        {"Percent XF", [](Book*) {}, record::Xf, 20, "0000 0900 f5ff 20 00 00 f8 00000000 00000000 c020"},
        {"font grbit",
         [](Book* book) {
             // The three setters account for bc02 (700), for the italic bit in the flags and for
             // the underline byte 01. The rest comes from the font's defaults, among them height
             // c800 (200) and the name: length 05, then 01 for two-byte characters, then "Arial".
             excel::Font* font = book->newFont();
             font->setWeight(700);
             font->setItalic(true);
             font->setUnderline(1);
         },
         record::Font, 2, "c800 0700 ff7f bc02 0000 01 00 00 00 05 01 4100720069006100 6c00"},
        {"RowLevel 2 STYLE", [](Book* book) { book->builtinStyle(0x0201); }, record::Style, 6, "15800102"},
        {"Normal STYLE", [](Book*) {}, record::Style, 0, "008000ff"},
        {"user format", [](Book* book) { book->newFormat("0.0"); }, record::Format, 0, "a400 0300 00 302e30"},
        {"format 14 of another string", [](Book* book) { book->findOrAddFormat(14, "d/m/yy"); }, record::Format, 0,
         "0e00 0600 00 642f6d2f7979"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        com::AutoreleaseScope scope;
        // A new book for each case, since an added font, format or style would shift the positions
        // in the next one.
        Book* book = Book::create();
        each.make(book);
        std::vector<Record> records = recordsOfType(recordsOf(workbookStream(book)), each.type);
        // Guards the index below. A failed ASSERT leaves the whole test function, so the cases
        // after it are not run.
        ASSERT_GT(records.size(), each.position);
        EXPECT_EQ(hex(records[each.position].data), unspaced(each.bytes));
    }
}

// An RK value has 30 bits of number above two flag bits: bit 0 says that the value was multiplied
// by 100, bit 1 that it is an integer. So integer 1 is 1*4+2 = 6, hundredths 12345 are 12345*4+3 =
// 0xC0E7, and the real 0.1 is stored as the top of the double 10.0 with bit 0 set, 0x40240001.
// Signed 30 bits reach from -2^29 to 2^29-1, hence -2^29 fits and 2^29 does not.
TEST(ExcelBook, NumbersTakeTheirRKFormWhenTheyHaveOne)
{
    struct Case {
        const char* name;
        std::function<void(Cell*)> set;
        bool hasRK;
        uint32_t rk;
    };
    const Case cases[] = {
        {"Integer 1", [](Cell* c) { c->setInteger(1); }, true, 6},
        {"Integer 2^29", [](Cell* c) { c->setInteger(1 << 29); }, false, 0},
        {"Integer -2^29", [](Cell* c) { c->setInteger(-(1 << 29)); }, true, 0x80000002},
        {"Hundredths 12345", [](Cell* c) { c->setHundredths(12345); }, true, 0x0000C0E7},
        {"Hundredths 2^29", [](Cell* c) { c->setHundredths(1 << 29); }, false, 0},
        {"Real 0.5", [](Cell* c) { c->setReal(0.5); }, true, 0x3FE00000},
        {"Real 0.01", [](Cell* c) { c->setReal(0.01); }, true, 0x3FF00001},
        {"Real 0.1", [](Cell* c) { c->setReal(0.1); }, true, 0x40240001},
        {"Real 1/3", [](Cell* c) { c->setReal(1.0 / 3); }, false, 0},
        {"Boolean", [](Cell* c) { c->setBoolean(1); }, false, 0},
    };
    com::AutoreleaseScope scope;
    Book* book = Book::create();
    Cell* cell = book->newSheetBefore(nullptr)->cell(0, 0);
    // Decoding goes into a second cell, so the result can be compared with the cell that was
    // encoded.
    Cell* decoded = book->sheet(0)->cell(0, 1);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.set(cell);
        uint32_t rk = 0;
        ASSERT_EQ(cell->encodeRK(rk), each.hasRK);
        // Without an RK form there is nothing to compare or decode. The second cell then keeps the
        // value of the last case that had one.
        if (!each.hasRK)
            continue;
        EXPECT_EQ(rk, each.rk);
        decoded->decodeRK(rk);
        // The flag bits must bring back the kind of number as well as its value: hundredths return
        // as hundredths, not as a real.
        EXPECT_EQ(decoded->type(), cell->type());
        EXPECT_EQ(decoded->tenThousandths(), cell->tenThousandths());
    }
    // Without an RK form a number is written as NUMBER: 2^29 hundredths are 5368709.12.
    cell->setHundredths(1 << 29);
    std::vector<Record> numbers = recordsOfType(recordsOf(workbookStream(book)), record::Number);
    // Just one NUMBER is expected although the sheet has two cells: the second still holds the
    // decoded 0.1, which has an RK form.
    ASSERT_EQ(numbers.size(), 1u);
    double value;
    // The double follows row, column and XF index, two bytes each, hence offset 6. memcpy is
    // needed because that address need not be aligned for a double.
    std::memcpy(&value, numbers[0].data.data() + 6, 8);
    EXPECT_EQ(value, 5368709.12);
}

// Comparing bits is stricter than ==, which takes -0.0 and 0.0 as equal and would hide a lost
// sign.
uint64_t bitsOf(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A number cell's value as the double it stands for.
double numberOf(const Cell* cell)
{
    // Expects a number cell, as any type other than the two integer kinds is read as a real.
    // Hundredths are divided by 100.0, which is exact, and not multiplied by 0.01, which is itself
    // rounded and could change the last bit.
    switch (cell->type()) {
    case Cell::Integer: return double(cell->integer());
    case Cell::Hundredths: return cell->hundredths() / 100.0;
    default: return cell->real();
    }
}

// Numbers written to a workbook read back bit for bit, in our reader and in xlrd: an RK form is
// taken only when decoding it gives back the very same double (the hundredfold of
// 0.09999999999999999 rounds to 10, that of 1.8e306 overflows), NUMBER otherwise. Each number
// stands alone in a row (RK or NUMBER) and all stand side by side in one row (MULRK).
TEST(ExcelBook, NumbersReadBackBitForBit)
{
    // Either leaves the choice of record open: for those values the test asks only that the same
    // bits come back.
    enum RK { No, Yes, Either };
    struct Case {
        // A double holds every int32_t exactly, so one field serves both setters. The flag picks
        // the setter, and it matters: 536870912 has an RK form as a real, being a power of two
        // with few significant bits, but none as an integer, where it is one past the range.
        double value;
        bool integer;
        RK rk;
    };
    const Case cases[] = {
        {0.1, false, Yes},
        {0.09999999999999999, false, No},
        {0.5, false, Yes},
        {-0.0, false, Yes},
        {1.0 / 3, false, No},
        {1e-300, false, No},
        {1.8e306, false, No},
        {1.7976931348623157e308, false, No},
        {-1e307, false, No},
        {123456789.01, false, No},
        {536870911.0, false, Either},
        {536870912.0, false, Yes},
        {536870913.0, false, Either},
        {-536870912.0, false, Yes},
        {536870911, true, Yes},
        {536870912, true, No},
        {-536870912, true, Yes},
        {-536870913, true, No},
        {2147483647, true, No},
    };
    const int count = int(sizeof cases / sizeof cases[0]);
    // Must be greater than the number of cases, or this row would collide with the rows of the
    // single numbers. The Python script below repeats the 100 as a literal, so the two have to
    // change together.
    const int sideBySide = 100;
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    Book* book = Book::create();
    excel::Sheet* sheet = book->newSheetBefore(nullptr);
    for (int i = 0; i < count; ++i)
        for (Cell* cell : {sheet->cell(i, 0), sheet->cell(sideBySide, i)}) {
            if (cases[i].integer)
                cell->setInteger(int32_t(cases[i].value));
            else
                cell->setReal(cases[i].value);
            uint32_t rk = 0;
            // encodeRK is asked before saving, so a wrong choice of form is reported apart from a
            // wrong value read back.
            if (cases[i].rk != Either) {
                EXPECT_EQ(cell->encodeRK(rk), cases[i].rk == Yes) << "case " << i;
            }
        }
    file::Path path = folder.file("numbers.xls");
    book->saveAs(path);

    Book* read = Book::open(path);
    std::string expected;
    for (int i = 0; i < count; ++i) {
        Cell* alone = nullptr;
        Cell* beside = nullptr;
        // A missing cell ends the test here, before its null pointer is used below.
        ASSERT_TRUE(read->sheet(0)->findCell(alone, i, 0));
        ASSERT_TRUE(read->sheet(0)->findCell(beside, sideBySide, i));
        EXPECT_EQ(bitsOf(numberOf(alone)), bitsOf(cases[i].value)) << "case " << i;
        EXPECT_EQ(bitsOf(numberOf(beside)), bitsOf(cases[i].value)) << "case " << i;
        char line[64];
        // Row, column and 16 hexadecimal digits, just as the script prints them: 0.5 in case 2
        // gives "2 0 3fe0000000000000" and then "100 2 3fe0000000000000". The order, alone and
        // then beside, must follow the script's loop too.
        std::snprintf(line, sizeof line, "%d 0 %016llx\n", i, static_cast<unsigned long long>(bitsOf(cases[i].value)));
        expected += line;
        std::snprintf(line, sizeof line, "%d %d %016llx\n", sideBySide, i,
                      static_cast<unsigned long long>(bitsOf(cases[i].value)));
        expected += line;
    }
    // Each number alone, then beside the others, as its bit pattern; anything else is no number.
    const char* script = R"(
import struct, sys, xlrd
sheet = xlrd.open_workbook(sys.stdin.read()).sheet_by_index(0)
def line(r, c):
    cell = sheet.cell(r, c)
    if cell.ctype != xlrd.XL_CELL_NUMBER:
        return '%d %d not a number' % (r, c)
    return '%d %d %016x' % (r, c, struct.unpack('<Q', struct.pack('<d', cell.value))[0])
for r in range(sheet.ncols):
    print(line(r, 0))
    print(line(100, r))
)";
    // The script reads the path from its standard input. It takes the number of cases from the
    // sheet's column count, which holds because the shared row has one column per case.
    EXPECT_EQ(spreadsheettest::python(script, path.native()), expected);
}

// A workbook lists students: its file is the user's alone whatever the umask, also where it
// replaces one readable by all.
TEST(ExcelBook, TheSavedFileIsTheUsersAlone)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    testing_support::UmaskScope open;
    Book* book = Book::create();
    book->newSheetBefore(nullptr)->cell(0, 0)->setInteger(1);
    const file::Path path = folder.file("book.xls");
    book->saveAs(path);
    EXPECT_EQ(0600u, platform::filePermissions(path.native()).value());
    // Opens the file to other readers first. Without this step the check after saveReplacing would
    // pass even if the old file's permissions were simply kept.
    ASSERT_TRUE(platform::system::chmod(path.native(), 0644));
    book->saveReplacing(path);
    EXPECT_EQ(0600u, platform::filePermissions(path.native()).value());
}

// An infinity or a NaN has no form in a workbook: saving refuses it, naming the sheet and the
// cell, and leaves no file.
TEST(ExcelBook, NumbersThatAreNotFiniteAreRefused)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* line;
    } cases[] = {{infinity, " - Value: inf"},
                 {-infinity, " - Value: -inf"},
                 {std::numeric_limits<double>::quiet_NaN(), " - Value: nan"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.line);
        com::AutoreleaseScope scope;
        streamtest::TemporaryFolder folder;
        Book* book = Book::create();
        book->newSheetBefore(nullptr)->setName("Totals");
        // A valid number directly to the left, so that the refused one is met in the middle of a
        // row. Row 2 and column 1 count from zero, which the message gives as B3.
        book->sheet(0)->cell(2, 0)->setInteger(1);
        book->sheet(0)->cell(2, 1)->setReal(each.value);
        file::Path path = folder.file("refused.xls");
        std::string failure;
        // The refusal has to be an ordinary exception with a message for the user. The handler for
        // assertions stands first so that an assertion fails the test and does not count as the
        // refusal. If nothing is thrown, failure stays empty and the expected lines are not found.
        try {
            book->saveAs(path);
        } catch (const e::Assertion& assertion) {
            ADD_FAILURE() << assertion.traceText().cString();
        } catch (com::Exception& refused) {
            failure = refused.traceText().cString();
        }
        EXPECT_TRUE(hasLines(failure,
                             {"Could not save excel file", " - File: " + path.native(), " - Sheet: Totals",
                              " - Cell: B3", "A workbook cannot hold a number that is not finite", each.line}));
        EXPECT_FALSE(platform::system::access(path.native(), F_OK));
    }
}

TEST(ExcelBook, AdjacentNumbersAndBlanksShareARecord)
{
    com::AutoreleaseScope scope;
    Book* book = Book::create();
    excel::Sheet* sheet = book->newSheetBefore(nullptr);
    // Column 3 is left out, which ends the shared record after column 2 and leaves column 4 with
    // an RK record of its own.
    for (int32_t column : {0, 1, 2, 4})
        sheet->cell(0, column)->setInteger(column + 1);
    // Asking for a cell creates it, so these two calls are enough to make blank cells.
    sheet->cell(1, 3);
    sheet->cell(1, 4);
    std::vector<Record> records = recordsOf(workbookStream(book));
    std::vector<Record> mulrk = recordsOfType(records, record::MulRk);
    ASSERT_EQ(mulrk.size(), 1u);
    // Row 0, first column 0, then a pair of XF 15 (0f00) and RK value for each cell, and last the
    // final column 2. The values 1, 2 and 3 become 4n+2: 06, 0a and 0e.
    EXPECT_EQ(hex(mulrk[0].data), unspaced("0000 0000 0f00 06000000 0f00 0a000000 0f00 0e000000 0200"));
    std::vector<Record> rk = recordsOfType(records, record::Rk);
    ASSERT_EQ(rk.size(), 1u);
    EXPECT_EQ(hex(rk[0].data), unspaced("0000 0400 0f00 16000000"));
    std::vector<Record> mulblank = recordsOfType(records, record::MulBlank);
    ASSERT_EQ(mulblank.size(), 1u);
    // Row 1 from column 3, one XF index per blank cell, and the last column 4 at the end.
    EXPECT_EQ(hex(mulblank[0].data), unspaced("0100 0300 0f00 0f00 0400"));
}

TEST(ExcelBook, RowsAreWrittenInBlocksOfAtMost32)
{
    com::AutoreleaseScope scope;
    Book* book = Book::create();
    excel::Sheet* sheet = book->newSheetBefore(nullptr);
    for (int32_t row : {0, 1, 100, 101})
        sheet->cell(row, 0)->setInteger(row);
    const uint16_t R = record::Row, K = record::Rk;
    std::vector<uint16_t> types = sheetRecordTypes(book);
    // Cuts off the two records before the first ROW and the two after the last cell, BOF and EOF
    // among them. A record added to the sheet's start or end means changing these offsets.
    std::vector<uint16_t> rows(types.begin() + 2, types.end() - 2);
    // A block is its ROW records followed by their cells. Rows 0 and 1 share one, giving R R K K,
    // while rows 100 and 101 are each expected as a ROW with its own cell.
    EXPECT_EQ(rows, (std::vector<uint16_t>{R, R, K, K, R, K, R, K}));
    // A Formula cell writes nothing but counts for the dimensions.
    sheet->cell(101, 7)->setFormula(book->newFormula());
    std::vector<Record> dimensions = recordsOfType(recordsOf(workbookStream(book)), record::Dimensions);
    // The ends are one past the last used: row 101 gives 66 (102) and the formula's column 7 gives
    // 08. The other cells are all in column 0, so the 08 can come only from the formula cell.
    EXPECT_EQ(hex(dimensions[0].data), unspaced("00000000 66000000 0000 0800 0000"));
}

TEST(ExcelBook, EqualColumnsShareAColumnRecordAndAnEmptySheetHasZeroDimensions)
{
    com::AutoreleaseScope scope;
    Book* book = Book::create();
    excel::Sheet* sheet = book->newSheetBefore(nullptr);
    for (int32_t column : {2, 3, 4})
        sheet->column(column)->setWidth(1000);
    sheet->column(5)->setWidth(2000);
    std::vector<Record> records = recordsOf(workbookStream(book));
    std::vector<Record> columns = recordsOfType(records, record::ColInfo);
    ASSERT_EQ(columns.size(), 2u);
    // First column 2, last column 4, then the width: 9e04 is 1182, the 1000 that was set plus 182.
    // Column 5 has another width and so its own record, with 2000 + 182 = 2182 (8608).
    EXPECT_EQ(hex(columns[0].data), unspaced("0200 0400 9e04 0f00 0200 0400"));
    EXPECT_EQ(hex(columns[1].data), unspaced("0500 0500 8608 0f00 0200 0400"));
    // 28 digits are the record's 14 bytes, all zero. Setting column widths makes neither cells nor
    // rows.
    EXPECT_EQ(hex(recordsOfType(records, record::Dimensions)[0].data), std::string(28, '0'));
    EXPECT_TRUE(recordsOfType(records, record::Row).empty());
}

TEST(ExcelBook, SheetsAreNamedNumberedAndActivated)
{
    com::AutoreleaseScope scope;
    Book* book = Book::create();
    excel::Sheet* first = book->newSheetBefore(nullptr);
    excel::Sheet* second = book->newSheetBefore(nullptr);
    excel::Sheet* third = book->newSheetBefore(nullptr);
    EXPECT_EQ(third->name(), "Sheet3");
    EXPECT_EQ(book->activeSheet(), first);
    book->removeSheet(second);
    // Removing the second sheet freed its name, and a new sheet takes the free number 2 and not 4.
    EXPECT_EQ(book->newSheetAfter(third)->name(), "Sheet2");
    book->setActiveSheet(third);
    book->removeSheet(third);
    // When the active sheet goes, the one after it becomes active. The next removal takes the last
    // sheet, and there the one before it takes over.
    EXPECT_EQ(book->activeSheet()->name(), "Sheet2");
    book->removeSheet(book->activeSheet());
    EXPECT_EQ(book->activeSheet(), first);
    // The check for duplicates ignores case but must leave out the sheet being renamed, or a sheet
    // could not change the case of its own name.
    first->setName("SHEET1");
    EXPECT_EQ(first->name(), "SHEET1");
}

// Titles made from data become names the sheets take: refused characters replaced, cut to 31,
// numbered apart from the book's other sheets whatever their case.
TEST(ExcelBook, TitlesFromDataBecomeNamesTheSheetsTake)
{
    com::AutoreleaseScope scope;
    Book* book = Book::create();
    // 40 characters, beyond the limit of 31. The first use keeps 31 of them; the second is cut to
    // 27 to leave room for the four characters of " (2)".
    const std::string forty = "Licence/Permit: " + std::string(24, 'x');
    // The order of the cases matters, as each name is given to a sheet before the next is asked
    // for: "plain" becomes "plain (2)" because of "Plain", and "PLAIN" then finds both taken and
    // gets (3).
    const struct {
        std::string title, name;
    } cases[] = {
        {"Plain", "Plain"},     {"a:b\\c/d?e*f[g]h\tend", "a_b_c_d_e_f_g_h_end"},
        {"", "Sheet"},          {forty, ("Licence_Permit_ " + std::string(24, 'x')).substr(0, 31)},
        {"plain", "plain (2)"}, {forty, ("Licence_Permit_ " + std::string(24, 'x')).substr(0, 27) + " (2)"},
        {"PLAIN", "PLAIN (3)"},
    };
    for (const auto& each : cases) {
        const com::String name = excel::Sheet::fittingName(book, com::String(each.title.c_str()));
        EXPECT_EQ(each.name, name.text()) << each.title;
        // setName throws on an invalid or duplicate name, so this also proves that the book
        // accepts what fittingName returns.
        book->newSheetBefore(nullptr)->setName(name);
    }
    // Without a book there are no names to differ from, and only the characters and the length are
    // dealt with.
    EXPECT_EQ("a_b", std::string(excel::Sheet::fittingName(nullptr, "a/b").text()));
}

TEST(ExcelBook, FontsSkipIndexFourAndCloseUpWhenOneGoes)
{
    com::AutoreleaseScope scope;
    Book* book = Book::create();
    for (int i = 0; i < 4; ++i)
        book->newFont();
    // Reads the indexes afresh on each call, so the same lambda shows them before and after the
    // removal.
    auto indexes = [book] {
        std::vector<int32_t> answer;
        for (int32_t i = 0; i < book->fontCount(); ++i)
            answer.push_back(book->font(i)->index());
        return answer;
    };
    // Position and index differ from the fifth font on: position 4 has index 5. After the removal
    // the later fonts move down, and 4 is still left out.
    EXPECT_EQ(indexes(), (std::vector<int32_t>{0, 1, 2, 3, 5, 6}));
    book->removeFont(book->font(2));
    EXPECT_EQ(indexes(), (std::vector<int32_t>{0, 1, 2, 3, 5}));
    // A font that a style uses stays.
    EXPECT_TRUE(
        hasLines(failureText([&] { book->removeFont(book->font(0)); }), {" - Assertion: font->usedCount()==0"}));
}

TEST(ExcelBook, UsedTextsAreWrittenInTableOrder)
{
    com::AutoreleaseScope scope;
    Book* book = Book::create();
    excel::Sheet* sheet = book->newSheetBefore(nullptr);
    // The run starts at character 4 of the text, counted from zero, and uses font 0.
    excel::Run run{book->font(0), 4};
    sheet->cell(0, 0)->setText(book->newText("b"));
    sheet->cell(0, 1)->setText(book->newText("a"));
    sheet->cell(0, 2)->setText(book->newText("a text here", &run, 1));
    sheet->cell(0, 3)->setText(book->newText("a"));
    book->newText("unused");
    std::vector<Record> sst = recordsOfType(recordsOf(workbookStream(book)), record::Sst);
    ASSERT_EQ(sst.size(), 1u);
    // Total 4, unique 3: "a", "a text here" with its run (font 0 from 4), "b".
    EXPECT_EQ(hex(sst[0].data),
              unspaced("04000000 03000000 0100 00 61 0b00 08 0100 6120746578742068657265 04000000 0100 00 62"));
    // newText gives back the text already in the table for an equal string, so these calls read
    // the positions from the stream written above. "b" was made first but comes last.
    EXPECT_EQ(book->newText("a")->sstIndex(), 0);
    EXPECT_EQ(book->newText("b")->sstIndex(), 2);
}

// The text table through growth and removals: every text found again, equal strings and runs one
// text, and the table's order the order of the strings' bytes.
TEST(ExcelBook, TextTableFindsEachTextThroughGrowthAndRemovals)
{
    com::AutoreleaseScope scope;
    Book* book = Book::create();
    excel::Run run{book->font(0), 1};
    std::vector<std::string> strings;
    std::vector<excel::Text*> texts;
    for (int i = 0; i < 3000; ++i) {
        // 7919 has no factor in common with 3000, so the numbers are all of 0 to 2999, each once,
        // in scattered order: i = 1 gives 1919. As 7919 is odd and 3000 even, odd i give odd
        // numbers.
        strings.push_back("text " + std::to_string(i * 7919 % 3000));
        texts.push_back(book->newText(com::String(strings.back().data(), int(strings.back().size()))));
    }
    excel::Text* withRun = book->newText("text 1", &run, 1);
    // "text 1" is already among the 3000, so the plain text returned here is the existing one.
    // Equality of texts includes their runs.
    EXPECT_NE(withRun, book->newText("text 1"));
    EXPECT_EQ(withRun, book->newText("text 1", &run, 1));
    // Removes every second text, which are the even numbers. "text 1" stays, both plain and with
    // its run.
    for (size_t i = 0; i < texts.size(); i += 2)
        book->removeText(texts[i]);
    for (size_t i = 0; i < texts.size(); ++i) {
        excel::Text* found = nullptr;
        com::String string(strings[i].data(), int(strings[i].size()));
        // Searching with no runs must find the plain text and, for a removed string, nothing.
        EXPECT_EQ(book->findText(found, string, nullptr, 0), i % 2 == 1) << strings[i];
        if (i % 2 == 1) {
            EXPECT_EQ(found, texts[i]);
            EXPECT_TRUE(book->containsText(texts[i]));
        }
    }
    std::vector<std::string> expected;
    for (size_t i = 1; i < strings.size(); i += 2)
        expected.push_back(strings[i]);
    expected.push_back("text 1");  // with its run, after the plain one
    // Byte order, not numeric order: "text 11" comes before "text 3".
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> ordered;
    for (excel::Text* text : book->texts())
        ordered.emplace_back(text->string().text(), size_t(text->string().length()));
    EXPECT_EQ(ordered, expected);
    // Of equal strings, the one without runs comes first.
    std::vector<excel::Text*> all = book->texts();
    // The only equal neighbours are the two texts "text 1", with 0 runs and 1 run.
    for (size_t i = 1; i < all.size(); ++i) {
        if (ordered[i] == ordered[i - 1]) {
            EXPECT_LT(all[i - 1]->runCount(), all[i]->runCount());
        }
    }
}

// Bad input and the texts it gives.
TEST(ExcelBook, BadInputIsRefusedWithItsMessage)
{
    streamtest::TemporaryFolder folder;
    struct Case {
        const char* name;
        std::function<void(Book*)> action;
        std::vector<std::string> lines;
    };
    // Shared by the action, which writes and cuts this file, and by the expected message, which
    // must name the same path.
    std::string truncated = folder.native() + "truncated.xls";
    const Case cases[] = {
        {"row 65,536",
         [](Book* book) { book->newSheetBefore(nullptr)->cell(65536, 0); },
         {" - Assertion: rowIndex<65536"}},
        {"column 256",
         [](Book* book) { book->newSheetBefore(nullptr)->cell(0, 256); },
         {" - Assertion: columnIndex<256"}},
        {"column info 256",
         [](Book* book) { book->newSheetBefore(nullptr)->column(256); },
         {" - Assertion: columnIndex<256"}},
        {"eighth run",
         [](Book*) {
             excel::ExcelWriter writer;
             writer.beginBook();
             writer.addSheet("Runs");
             // Up to ten runs are offered, and the fourth addRunAlternate is the eighth: seven are
             // already held, so the count is no longer below 7.
             for (int i = 0; i < 5; ++i) {
                 writer.addRun("plain");
                 writer.addRunAlternate("strong");
             }
         },
         {" - Assertion: _runCount<7"}},
        {"duplicate sheet name",
         [](Book* book) {
             book->newSheetBefore(nullptr)->setName("Data");
             book->newSheetBefore(nullptr)->setName("DATA");
         },
         {" - Assertion: Duplicate Sheet name in Excel Workbook"}},
        {"sheet name of 32",
         [](Book* book) { book->newSheetBefore(nullptr)->setName(std::string(32, 'x').c_str()); },
         {" - Assertion: Invalid Sheet name in Excel Workbook"}},
        {"sheet name with /",
         [](Book* book) { book->newSheetBefore(nullptr)->setName("a/b"); },
         {" - Assertion: Invalid Sheet name in Excel Workbook"}},
        {"sheet name with [",
         [](Book* book) { book->newSheetBefore(nullptr)->setName("[x]"); },
         {" - Assertion: Invalid Sheet name in Excel Workbook"}},
        {"width too large",
         [](Book* book) { book->newSheetBefore(nullptr)->column(0)->setWidth(31818); },
         {" - Assertion: as>200 && as<32000-ExtraWidthForExcel97"}},
        {"underline 3",
         [](Book* book) { book->newFont()->setUnderline(3); },
         {" - Assertion: Invalid underline value"}},
        {"run past the text",
         [](Book* book) {
             // A run must start inside the text. "abc" has positions 0 to 2, so 3 is the first
             // start that is refused.
             excel::Run run{book->font(0), 3};
             book->newText("abc", &run, 1);
         },
         {" - Assertion: runTotal<string.length()"}},
        {"truncated file",
         [&truncated](Book* book) {
             excel::Sheet* sheet = book->newSheetBefore(nullptr);
             // Many rows make the file long enough that half of it is still a sizeable piece and
             // yet lacks part of what was saved.
             for (int32_t row = 0; row < 2000; ++row)
                 sheet->cell(row, 0)->setInteger(row);
             file::Path path(truncated.c_str());
             book->saveAs(path);
             std::string bytes = streamtest::readFile(truncated);
             streamtest::writeFile(truncated, bytes.substr(0, bytes.size() / 2));
             Book::open(path);
         },
         {"Could not open excel file", " - File: " + truncated}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        com::AutoreleaseScope scope;
        // Each case gets its own book, because an action may leave sheets or fonts behind when it
        // is refused midway.
        Book* book = Book::create();
        EXPECT_TRUE(hasLines(failureText([&] { each.action(book); }), each.lines));
    }
}

}  // namespace excel_book_test
