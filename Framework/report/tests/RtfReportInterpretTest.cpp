// The RTF interpretation without a database: the placement of {List}, {Separator} and
// {Repeat Section}, the marks they leave in the tree, and the row formats at a list's edges.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ReportRunSupport.h"
#include "ReportTemplateSupport.h"
#include "report/RtfReport.h"

namespace rtf_report_interpret_test {

using namespace framework;

std::string const include = "\\pard {Include Student Globally}{End Include}\\par ";

std::string table(int rows, std::string const& first, bool definition = true)
{
    std::string text;
    for (int row = 0; row < rows; ++row) {
        if (definition)
            text += "\\trowd\\trgaph108\\trleft0\\clbrdrb\\brdrs\\brdrw10 \\cellx2000\\cellx4000 ";
        text += "\\pard\\intbl " + std::string(row == 0 ? first : "r" + std::to_string(row)) + "\\cell x\\cell\\row ";
    }
    return text;
}

class RtfReportInterpret : public reporttest::ReportTemplate {
protected:
    RtfReport* compile(std::string const& body)
    {
        return RtfReport::create(
            reporttest::templateBlock("{\\rtf1 " + reporttest::typedStatements(body) + "\\pard end\\par}"),
            com::String("Letter"));
    }
    // The errors, one a line, or "" for none.
    std::string errors(std::string const& body)
    {
        std::string text;
        std::string failure = reporttest::failureOf([&] {
            for (std::string const& line : reporttest::placedErrors(*compile(body)->document()))
                text += line + "\n";
        });
        return failure == "no exception" ? text : failure;
    }
    // The outline's labels of marks and rows.
    std::string marks(RtfReport* report)
    {
        struct Lines : com::StreamWriter {
            void newLine() override { text += "\n"; }
            void write(const void* data, int32_t count) override
            {
                text.append(static_cast<const char*>(data), size_t(count));
            }
            std::string text;
        } lines;
        report->rtfDocument()->dump(lines);
        std::istringstream in(lines.text);
        std::string line, result;
        while (std::getline(in, line))
            if (line == "list" || line == "list end" || line == "row content" || line == "sections" ||
                line == "end sections" || line == "section")
                result += line + ";";
        return result;
    }
};

TEST_F(RtfReportInterpret, PlacesOfTheRtfStatements)
{
    struct Case {
        std::string body;
        char const* errors;
    } const cases[] = {
        {include + table(2, "{List Student}"), ""},
        {include + table(3, "{List Student Spanning 3 Rows}"), ""},
        {include + table(2, "{List Student Spanning 3 Rows}"),
         "List span is longer than the table (or nested list) [0,28]\n"},
        {include + table(2, "{List Student Spanning 0 Rows}"), "Span must be at least 1 [0,28]\n"},
        {include + "\\pard {List Student}\\par ", "Not allowed inside {Section} [0,12]\n"},
        {include + table(1, "{If True}{List Student}{End If}"), "Not allowed inside {If} [0,12]\n"},
        {include + table(1, "{List Student}", false), "List needs a row definition before its row [0,12]\n"},
        {include + table(1, "{List Student}{Separator Light Grey}"), ""},
        {include + table(1, "{List Student}{Separator Light}"),
         "Separator type must be one of None, Dotted, Dashed, Solid, Heavy, Light Grey or Dark Grey. [10,15]\n"},
        {include + table(1, "{Separator Solid}"),
         "Separator statements are only valid inside a row with a List statement [0,9]\n"},
        {include + table(1, "{List Nobody}"), "Include not found by name [5,11]\n"},
        {include + table(1, "{Repeat Section Student}"), "Not allowed inside {Cell} [0,22]\n"},
        {include + "\\pard {Repeat Section Student}\\par ", ""},
        {include + "\\pard {Repeat 2 Sections Student}\\par ", "Section span is longer than the document [0,25]\n"},
        {include + "\\pard {Repeat 0 Sections Student}\\par ", "Span must be at least 1 [0,25]\n"},
        {include + "\\pard {Repeat 2 Student}\\par ", "Expecting 'Sections'. [9,16]\n"},
        {"\\pard {Include Student Globally}Hello{End Include}\\par ",
         "Text not alowed within an {Include} statement\n"},
        {"\\pard {Include Student Globally} \\tab {End Include}\\par ", ""},
    };
    for (auto const& each : cases)
        EXPECT_EQ(each.errors, errors(each.body)) << each.body;
}

TEST_F(RtfReportInterpret, MarksOfRepeatedRowsAndSections)
{
    // Two rows of four repeated: the marks stand around them.
    std::string rows = table(1, "r0") + table(1, "{List Student Spanning 2 Rows}") + table(2, "r");
    EXPECT_EQ("section;row content;list;row content;row content;list end;row content;", marks(compile(include + rows)));
    // A second list in the row is nested inside the first.
    RtfReport* nested = compile(include + table(2, "{List Student Spanning 2 Rows}{List Student}"));
    EXPECT_EQ("section;list;list;row content;list end;row content;list end;", marks(nested));
    // The nested list must end within the first.
    EXPECT_EQ("List span is longer than the table (or nested list) [0,28]\n",
              errors(include + table(2, "{List Student}{List Student Spanning 2 Rows}")));
    // A section span, and a template whose first pass fails gets no marks at all.
    EXPECT_EQ("sections;section;end sections;section;",
              marks(compile(include + "\\pard {Repeat Section Student}\\par\\sect ")));
    RtfReport* failed =
        compile(include + "\\pard {Include Nothing Globally}{End Include}\\par " + table(2, "{List Student}"));
    EXPECT_TRUE(failed->hasErrors());
    EXPECT_EQ("section;row content;row content;", marks(failed));
}

TEST_F(RtfReportInterpret, RowFormatsAtTheEdgesOfAList)
{
    // The list ends at the table's last row: while more records follow the row takes the
    // separator, the last entry the edge merged with nothing below.
    RtfReport* report =
        compile(include + table(1, "top") + table(2, "{List Student Spanning 2 Rows}{Separator Heavy}"));
    auto* section = static_cast<RtfReportSection*>(report->rtfDocument()->RtfReportDocument::Sections::first());
    RtfReportTable* found = nullptr;
    for (auto* item = section->RtfReportParagraphContainer::Items::first(); item; item = item->next())
        if (item->isTable())
            found = static_cast<RtfReportTable*>(item);
    ASSERT_TRUE(found);
    std::vector<RtfReportRow*> rows;
    for (auto* item = found->RowItems::first(); item; item = item->next())
        if (item->isRow())
            rows.push_back(static_cast<RtfReportRow*>(item));
    ASSERT_EQ(3u, rows.size());
    auto kinds = [](RtfReportRow* row) {
        std::string text;
        if (row->rules()) {
            adt::Set<RtfReportRowFormatRule>::Iterate each(row->rules());
            RtfReportRowFormatRule* rule = nullptr;
            while (each.next(rule))
                text += std::to_string(rule->kind());
        }
        return text;
    };
    EXPECT_EQ("0", kinds(rows[0]));
    EXPECT_EQ("0", kinds(rows[1]));
    EXPECT_EQ("40", kinds(rows[2]));
    adt::Set<RtfReportRowFormatRule>::Iterate each(rows[2]->rules());
    RtfReportRowFormatRule* separator = nullptr;
    ASSERT_TRUE(each.next(separator));
    EXPECT_EQ(30, separator->format()->cell(0).border(rtfReportCellBorder::Bottom).width);
    RtfReportRowFormatRule* last = nullptr;
    ASSERT_TRUE(each.next(last));
    // Merged with no row below: the cell keeps its own bottom.
    EXPECT_EQ(10, last->format()->cell(0).border(rtfReportCellBorder::Bottom).width);
    // The row above the list draws the edge; the first entry loses its top.
    adt::Set<RtfReportRowFormatRule>::Iterate above(rows[0]->rules());
    RtfReportRowFormatRule* rule = nullptr;
    ASSERT_TRUE(above.next(rule));
    EXPECT_EQ(0, rule->format()->border(rtfReportRowBorder::Top).style);
}

}  // namespace rtf_report_interpret_test
