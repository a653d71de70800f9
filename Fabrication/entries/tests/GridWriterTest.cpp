// The grid writer: where rows go and what they carry, cells and their limits, greyed content, and
// the section writer handing a grid to its entry.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "EntriesTestSupport.h"
#include "entries/FormWriter.h"
#include "entries/GridEntry.h"
#include "entries/GridWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvSect.h"

using namespace entriestest;
using fabrication::GridWriter;

namespace {

// A grid entry whose rows a test writes.
class Rows : public fabrication::GridEntry {
public:
    using GridEntry::GridEntry;
    void writeGrid(GridWriter& writer) override
    {
        if (rows)
            rows(writer);
    }
    std::function<void(GridWriter&)> rows;
};

class Grids : public testing_support::ToolkitDesk {
protected:
    void SetUp() override
    {
        ToolkitDesk::SetUp();
        writerOfPage = std::make_unique<fabrication::PageWriter>(document);
        page().writeGridEntry(entry);
    }
    void TearDown() override
    {
        writerOfPage.reset();
        ToolkitDesk::TearDown();
    }
    qv::Grid* grid() { return entry.grid(); }
    std::vector<std::string> firstTexts()
    {
        std::vector<std::string> texts;
        for (qv::Block* block = grid()->firstBlock(); block != nullptr; block = block->nextBlock()) {
            std::vector<CellPlan> cells = cellsOf(block);
            texts.push_back(cells.empty() ? "" : cells[0].text);
        }
        return texts;
    }

    Schema schema;
    com::Retained<qv::Document> document = qv::Document::create();
    std::unique_ptr<fabrication::PageWriter> writerOfPage;
    fabrication::PageWriter& page() { return *writerOfPage; }
    RootEntries root;
    Rows entry{root};
};

TEST_F(Grids, RowsAfterTheFirstComeInReverseOrder)
{
    {
        // On an empty grid the row goes to the end.
        GridWriter writer(entry);
        writer.addRowAfterFirst();
        writer.writeTextCell(com::String("only"));
    }
    grid()->removeAllBlocks();
    {
        GridWriter writer(entry);
        writer.addHeaderRow();
        writer.writeTextCell(com::String("Name"));
        for (const char* name : {"one", "two", "three"}) {
            writer.addRowAfterFirst();
            writer.writeTextCell(com::String(name));
        }
        writer.addRow();
        writer.writeTextCell(com::String("after three"));
        writer.addRowAtTop();
        writer.writeTextCell(com::String("top"));
    }
    // A plain row follows the current one.
    EXPECT_EQ(firstTexts(), (std::vector<std::string>{"top", "Name", "three", "after three", "two", "one"}));
    qv::Block* header = grid()->firstBlock()->nextBlock();
    EXPECT_TRUE(firstText(header->firstCell()->firstPara())->font()->isBold());
    EXPECT_FALSE(firstText(header->nextBlock()->firstCell()->firstPara())->font()->isBold());
}

TEST_F(Grids, SelectableRowsCarryTheirIdentityObjectAndNumber)
{
    com::Retained<json::JsonObject> object = json::JsonObject::create();
    {
        GridWriter writer(entry);
        writer.addRowForIdentity(42, 1);
        writer.writeGreyedTextCell(com::String("archived"));
        writer.addRowForObject(object, 2);
        writer.writeTextCell(com::String("object"));
        writer.addRowForIdentityAndObject(43, object, 3);
        writer.newCell();
        writer.addPlainRowForIdentity(44, 4);
        writer.newCell();
        writer.addPlainRowForIdentityAndObject(45, object, 5);
        writer.newCell();
    }
    struct Expected {
        int kind;
        int identity;
        bool object;
        int level;
    };
    const Expected expected[] = {
        {1, 42, false, 1}, {1, 0, true, 2}, {1, 43, true, 3}, {0, 44, false, 4}, {0, 45, true, 5}};
    qv::Block* block = grid()->firstBlock();
    for (const Expected& each : expected) {
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->kind(), each.kind);
        EXPECT_EQ(block->identity(), each.identity);
        EXPECT_EQ(block->parameterObject() == object.get(), each.object);
        EXPECT_EQ(block->level(), each.level);
        block = block->nextBlock();
    }
    EXPECT_EQ(block, nullptr);

    // Greyed text is a disabled label; the row stays selectable.
    qv::Block* first = grid()->firstBlock();
    auto* label = dynamic_cast<qv::Label*>(first->firstCell()->firstPara()->firstPart());
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isEnabled());
    EXPECT_TRUE(first->isRow());
}

TEST_F(Grids, CellsAndTheirLimits)
{
    GridWriter writer(entry);
    EXPECT_NE(failureOf([&] { writer.currentRow(); }).find("_lay->block()"), std::string::npos);
    EXPECT_NE(failureOf([&] { writer.setCellWidth(50); }).find("_write->para()"), std::string::npos);
    EXPECT_NE(failureOf([&] { writer.setNoWrap(50); }).find("_write->para()"), std::string::npos);
    writer.addRow();
    EXPECT_NE(failureOf([&] { writer.newCellWide(0); }).find("numberOfColumns>=1"), std::string::npos);
    EXPECT_NE(failureOf([&] { writer.newIndentedCell(-1); }).find("indent>=0"), std::string::npos);
    writer.newCellSpan(0, 1);
    writer.setCellWidth(5);
    qv::Cell* first = writer.lay()->block()->firstCell();
    EXPECT_EQ(first->columns(), 1);
    EXPECT_EQ(first->widthPercentage(), 10);
    writer.setCellWidth(500);
    EXPECT_EQ(first->widthPercentage(), 200);
    writer.setNoWrap(5);
    EXPECT_EQ(writer.write()->currentPara()->noWrapLimit(), 10);
    writer.newCellWide(3);
    writer.setNoWrap(5000);
    EXPECT_EQ(writer.write()->currentPara()->noWrapLimit(), 1000);
    writer.newIndentedCell(12);
    EXPECT_EQ(writer.write()->currentPara()->firstIndent(), 12);
    EXPECT_EQ(writer.write()->currentPara()->wrapIndent(), 12);
    writer.writeRightTextCell(com::String("{Agent|s}"));
    writer.writeStar();
    writer.nextLine();
    writer.newCell();
    std::vector<CellPlan> cells = cellsOf(writer.currentRow());
    ASSERT_EQ(cells.size(), 5u);
    // A no-wrap paragraph ends in the "..." link that unfolds it.
    EXPECT_EQ(cells[1], (CellPlan{0, 1, 3, "...", qv::Para::Left}));
    EXPECT_EQ(cells[3], (CellPlan{0, 5, 1, "Agents\xAB", qv::Para::Right}));
    EXPECT_EQ(cells[4], (CellPlan{1, 0, 1, "", qv::Para::Left}));
    EXPECT_NE(failureOf([] { GridWriter none(static_cast<fabrication::GridEntry*>(nullptr)); }).find("grid"),
              std::string::npos);
}

TEST_F(Grids, ValuesFieldsAndFormsInRows)
{
    Agent agent(schema);
    agent.name.set(com::String("Smith"));
    TextEntry name(root, agent.name);
    qv::Link* link = nullptr;
    {
        GridWriter writer(entry);
        writer.addHeaderRow();
        writer.newCell();
        writer.writeValueTitle(agent.name);
        writer.newCell();
        writer.writeValueAbbreviation(agent.note);
        writer.addRowForIdentity(1, 0);
        writer.writeValueCell(agent.name);
        writer.newCell();
        writer.writeValueLink(fabrication::noRight(), agent.name);
        link = writer.lastLink();
        writer.writeFieldCellMaybeGreyed(true, name);
        writer.addRow();
        fabrication::FormWriter form(false);
        writer.formInRow(form, true);
        form.writeFieldLabel(com::String("{Add}"), true);
        EXPECT_TRUE(form.adding());
    }
    EXPECT_NE(link, nullptr);
    qv::Block* header = grid()->firstBlock();
    std::vector<CellPlan> cells = cellsOf(header);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].text, "Name");
    EXPECT_EQ(cells[1].text, "No");
    cells = cellsOf(header->nextBlock());
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].text, "Smith");
    EXPECT_EQ(cells[1].text, "Smith");
    cells = cellsOf(header->nextBlock()->nextBlock());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].text, "Add:");
}

TEST_F(Grids, AWriterWithoutCellsLeavesOnlyItsRows)
{
    {
        GridWriter writer(entry);
        writer.addRow();
    }
    ASSERT_NE(grid()->firstBlock(), nullptr);
    EXPECT_EQ(grid()->firstBlock()->firstCell(), nullptr);
    EXPECT_EQ(grid()->firstBlock()->nextBlock(), nullptr);
    {
        GridWriter writer(entry);
        writer.clearRows();
    }
    EXPECT_EQ(grid()->firstBlock(), nullptr);

    // The section writer hands each new grid to the entry, which writes its rows.
    entry.rows = [](GridWriter& writer) {
        writer.addRow();
        writer.writeTextCell(com::String("written"));
    };
    page().writeGrid(entry, qv::Para::Left);
    EXPECT_EQ(firstTexts(), (std::vector<std::string>{"written"}));
    fabrication::Entry* found = nullptr;
    EXPECT_TRUE(entry.ownsGrid(grid()));
    EXPECT_TRUE(root.findEntryForField(found, grid()));
    EXPECT_EQ(found, &entry);
    qv::Grid* kept = grid();
    root.releaseFields();
    EXPECT_EQ(entry.grid(), nullptr);
    EXPECT_FALSE(entry.ownsGrid(kept));
}

}  // namespace
