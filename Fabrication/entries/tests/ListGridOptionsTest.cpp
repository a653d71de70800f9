// The optional columns of a described list: a writing leaves out the columns of the options it
// was not given, as it leaves out those of other outputs, in the headings and the cells alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingTableWriter.h"
#include "entries/ListGrid.h"

namespace listgridoptionstest {

using fabrication::TableWriter;

struct Student {
    const char* name;
    const char* email;
    int hours;
};

enum : unsigned { EmailOption = 1, HoursOption = 2 };

constexpr fabrication::TableColumn<Student> Columns[] = {
    {.caption = "Student", .cell = [](Student& s, TableWriter& out) { out.text(com::String(s.name)); }},
    {.caption = "Email",
     .cell = [](Student& s, TableWriter& out) { out.text(com::String(s.email)); },
     .shown = TableWriter::Workbook,
     .option = EmailOption},
    {.caption = "Hours",
     .cell = [](Student& s, TableWriter& out) { out.count(s.hours); },
     .format = {6, 20, TableWriter::Align::Right},
     .option = HoursOption},
};

std::vector<std::string> written(TableWriter::Output output, unsigned options)
{
    recordstest::RecordingTableWriter writer(output);
    Student jane{"Jane", "jane@example.org", 20};
    fabrication::writeHeadings(writer, std::span<const fabrication::TableColumn<Student>>(Columns), options);
    writer.row(1);
    fabrication::writeCells(writer, jane, std::span<const fabrication::TableColumn<Student>>(Columns), options);
    return writer.lines();
}

TEST(ListGridOptions, AWritingHasTheColumnsOfItsOptionsAndItsOutput)
{
    const struct {
        TableWriter::Output output;
        unsigned options;
        std::vector<std::string> lines;
    } cases[] = {
        {TableWriter::Workbook,
         fabrication::AllOptions,
         {"columns 10/30/L|10/30/L|6/20/R", "headings Student|Email|Hours", "row 1: Jane|jane@example.org|20"}},
        {TableWriter::Workbook, 0, {"columns 10/30/L", "headings Student", "row 1: Jane"}},
        {TableWriter::Workbook,
         EmailOption,
         {"columns 10/30/L|10/30/L", "headings Student|Email", "row 1: Jane|jane@example.org"}},
        // The option asked for does not bring a column another output has.
        {TableWriter::Print, EmailOption, {"columns 10/30/L", "headings Student", "row 1: Jane"}},
        {TableWriter::Print, HoursOption, {"columns 10/30/L|6/20/R", "headings Student|Hours", "row 1: Jane|20"}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.lines, written(each.output, each.options)) << each.output << " " << each.options;
}

}  // namespace listgridoptionstest
