// A toolkit grid exported through the workbook writer, as python3's xlrd reads the saved book:
// texts at their columns, spans and reserved room left empty, bands in bold, paragraphs on lines
// of their own, and the grid's column widths; and a person's names written as one rich cell.
#include <gtest/gtest.h>

#include "PeopleTestSupport.h"
#include "SpreadsheetTestSupport.h"
#include "StreamTestSupport.h"
#include "ToolkitTestSupport.h"
#include "application/GridExport.h"
#include "spreadsheets/ExcelWriter.h"
#include "spreadsheets/excelSheet.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWrite.h"

namespace {

using GridExports = testing_support::ToolkitDesk;

// What xlrd (formatting_info=True) sees: a line a column width, then a line a cell with its row,
// column, value and weight.
std::string readWithXlrd(const std::string& nativePath)
{
    static const char* const script = R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
sheet = book.sheet_by_index(0)
for c, info in sorted(sheet.colinfo_map.items()):
    print('width', c, info.width)
for r in range(sheet.nrows):
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        value = cell_value(cell)
        if value:
            bold = book.font_list[book.xf_list[cell.xf_index].font_index].bold
            print('%d\t%d\t%s\t%s' % (r, c, value, 'bold' if bold else 'plain'))
)";
    return spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + script, nativePath);
}

TEST_F(GridExports, RowsAndBandsReadBackInXlrd)
{
    com::Retained<qv::Document> document = qv::Document::create();
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    qv::Grid* grid = write->grid(1);
    com::Retained<qv::Lay> lay = qv::Lay::create();
    auto text = [&](qv::Cell* cell, const char* characters) {
        write->newPara(cell, false);
        write->text(characters);
    };
    lay->addBlock(grid, qv::Block::Band);
    for (const char* heading : {"Student", "Course", "Status"})
        text(lay->cell(), heading);
    // A row with a cell over two columns, then one with reserved room before its last cell and a
    // cell of two paragraphs two rows high.
    lay->addBlock(grid, qv::Block::Row, 1, 0);
    text(lay->cell(), "Zo\xEB Smith");  // the program's text is Windows-1252
    text(lay->cell(2, 1), "BSB50420 Diploma of Leadership and Management");
    lay->addBlock(grid, qv::Block::Row, 2, 0);
    qv::Cell* tall = lay->cell(1, 2);
    text(tall, "Jos\xE9");
    write->nextPara();
    write->text("M\xFCller");
    lay->reserve(1, 1);
    text(lay->cell(), "Withdrawn");
    lay->nextRow();
    text(lay->cell(), "second line of the block");
    lay->releaseBlock();
    write->close();
    grid->measure();
    grid->layout(600);

    excel::ExcelWriter writer;
    writer.beginBook();
    writer.addSheet("Grid");
    GridExport exported(grid);
    writer.write(exported);
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("grid.xls");
    writer.saveAs(path);

    std::string seen = readWithXlrd(path.native());
    std::string widths;
    for (int column = 0; column < 3; ++column) {
        ASSERT_GT(grid->columnWidth(column), 0);
        widths += "width " + std::to_string(column) + " " +
            std::to_string(GridExport::widthUnits(grid->columnWidth(column)) + excel::ExtraWidthForExcel97) + "\n";
    }
    EXPECT_EQ(seen.substr(0, widths.size()), widths);
    EXPECT_EQ(seen.substr(widths.size()),
              "0\t0\ts:Student\tbold\n"
              "0\t1\ts:Course\tbold\n"
              "0\t2\ts:Status\tbold\n"
              "1\t0\ts:Zoë Smith\tplain\n"
              "1\t1\ts:BSB50420 Diploma of Leadership and Management\tplain\n"
              "2\t0\ts:José\nMüller\tplain\n"
              "2\t2\ts:Withdrawn\tplain\n"
              "3\t1\ts:second line of the block\tplain\n");
}

TEST(GridExportWidths, PixelsBecomeCharactersWithinTheWorkbooksBounds)
{
    EXPECT_EQ(GridExport::widthUnits(70), 2560);
    EXPECT_EQ(GridExport::widthUnits(0), 256);
    EXPECT_EQ(GridExport::widthUnits(1000000), 25500);
}

// Names written through the workbook writer: one cell a person, the family name's font bold and
// the rest of the text in a plain run, as xlrd reads the saved book.
TEST(NamesInWorkbooks, NamesWriteOneRichCell)
{
    com::AutoreleaseScope scope;
    peopletest::People people;
    peopletest::Person person(people);
    person.names.family.set("Smith");
    person.names.given.set("John");
    person.names.middle.set("Paul");
    excel::ExcelWriter writer;
    writer.beginBook();
    writer.addSheet("People");
    writer.nextRow();
    person.names.write(writer);
    person.names.middle.set("");
    writer.nextRow();
    person.names.write(writer);
    const file::Path path = people.folder.file("names.xls");
    writer.saveAs(path);
    // Each cell's text, its font (the family name's, where the text starts), then its runs as
    // start:bold or start:plain.
    static const char* const script = R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
weight = lambda index: 'bold' if book.font_list[index].bold else 'plain'
sheet = book.sheet_by_index(0)
for r in range(sheet.nrows):
    cell = sheet.cell(r, 0)
    runs = sheet.rich_text_runlist_map.get((r, 0), [])
    print(cell.value + '|' + weight(book.xf_list[cell.xf_index].font_index) + '|' + ' '.join('%d:%s' % (start, weight(font)) for start, font in runs))
)";
    EXPECT_EQ("Smith, John Paul|bold|5:plain\nSmith, John|bold|5:plain\n",
              spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + script, path.native()));
}

}  // namespace
