// The cells the result pages write for a count record: the course headings and counts with the
// derived new and continuing, and the module rate, whose cell stays empty without enrolments.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Compliance/CompetencyCompletion.h"
#include "EntriesTestSupport.h"
#include "entries/GridEntry.h"
#include "entries/GridWriter.h"
#include "entries/SectWriter.h"

namespace competencycompletiongridtest {

using entriestest::CellPlan;

// With no function set it adds no rows, so SetUp can put the grid on the page first and written()
// can fill it later through a writer of its own.
class CountRows : public fabrication::GridEntry {
public:
    using GridEntry::GridEntry;
    void writeGrid(fabrication::GridWriter& writer) override
    {
        if (rows)
            rows(writer);
    }
    std::function<void(fabrication::GridWriter&)> rows;
};

class CompetencyCompletionGrid : public testing_support::ToolkitDesk {
protected:
    void SetUp() override
    {
        ToolkitDesk::SetUp();
        page = std::make_unique<fabrication::PageWriter>(document);
        // Puts the entry on the page before a test asks for its grid.
        page->writeGridEntry(entry);
    }
    void TearDown() override
    {
        // The page writer would otherwise live until the fixture is destroyed, after the desk has
        // been taken down.
        page.reset();
        ToolkitDesk::TearDown();
    }
    // The texts and alignments of the first row's cells.
    std::vector<std::string> written(const std::function<void(fabrication::GridWriter&)>& writing)
    {
        // Each call starts from an empty grid, so the first block is the row just written and not
        // one from an earlier call.
        entry.grid()->removeAllBlocks();
        {
            // The inner scope ends the writer before the cells are read.
            fabrication::GridWriter writer(entry);
            writer.addRow();
            writing(writer);
        }
        std::vector<std::string> texts;
        // A cell is noted as its text, then ">" if it is right-aligned, then "*" and the number of
        // columns if it spans several: "Enrolments*3" covers three columns and is not
        // right-aligned.
        for (const CellPlan& cell : entriestest::cellsOf(entry.grid()->firstBlock()))
            texts.push_back(cell.text + (cell.alignment == qv::Para::Right ? ">" : "") +
                            (cell.columns > 1 ? "*" + std::to_string(cell.columns) : ""));
        return texts;
    }

    entriestest::Schema schema;
    com::Retained<qv::Document> document = qv::Document::create();
    std::unique_ptr<fabrication::PageWriter> page;
    // Declared before the entry, which is constructed from it.
    entriestest::RootEntries root;
    CountRows entry{root};
};

TEST_F(CompetencyCompletionGrid, CourseAndModuleCells)
{
    CompetencyCompletionNumber course;
    // Each of the three flags is true in one call of three. New is the total less the continued, 3
    // - 1 = 2, and continuing is the total less both outcomes, 3 - 1 - 1 = 1.
    course.add(true, true, false);
    course.add(false, false, true);
    course.add(false, false, false);
    EXPECT_EQ((std::vector<std::string>{"Continued>", "New>", "Total>", "Successful>", "Unsuccessful>", "Continuing>"}),
              written([](fabrication::GridWriter& grid) { writeCourseColumnHeadings(grid); }));
    EXPECT_EQ((std::vector<std::string>{"1>", "2>", "3>", "1>", "1>", "1>"}),
              written([&](fabrication::GridWriter& grid) { writeCourseNumberCells(grid, &course); }));
    EXPECT_EQ((std::vector<std::string>{"Enrolments*3", "Completions*3"}),
              written([](fabrication::GridWriter& grid) { writeCourseGroupHeadings(grid); }));

    CompetencyCompletionNumber module;
    // One success in three enrolments gives 1 / 3, shown as 33.33%.
    module.addModule(true);
    module.addModule(false);
    module.addModule(false);
    EXPECT_EQ((std::vector<std::string>{"3>", "1>", "33.33%>"}),
              written([&](fabrication::GridWriter& grid) { writeModuleNumberCells(grid, &module); }));
    // With a total of zero there is nothing to divide by: the rate cell keeps its right alignment
    // but has no text.
    CompetencyCompletionNumber none;
    EXPECT_EQ((std::vector<std::string>{"0>", "0>", ">"}),
              written([&](fabrication::GridWriter& grid) { writeModuleNumberCells(grid, &none); }));
    // A record with no enrolments is valid, but a null one is a caller's error and raises an
    // assertion.
    EXPECT_THROW(written([](fabrication::GridWriter& grid) { writeModuleNumberCells(grid, nullptr); }), e::Assertion);
}

}  // namespace competencycompletiongridtest
