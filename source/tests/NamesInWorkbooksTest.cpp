// A person's names written as one rich cell through the workbook writer, as python3's xlrd reads
// the saved book.
#include <gtest/gtest.h>

#include "PeopleTestSupport.h"
#include "SpreadsheetTestSupport.h"
#include "spreadsheets/ExcelWriter.h"

namespace {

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
