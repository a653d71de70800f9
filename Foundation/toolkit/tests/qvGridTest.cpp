/*
 * Exercises the grid's rows, selection, keyboard, mouse and column bookkeeping, partly on grids
 * retained on their own and partly on one placed in a document window. The fixture's show() builds
 * the windowed case and binds the notice counters before it inserts any row, so a test that counts
 * changes has to zero the counter first. The tests call the grid's handlers directly with key
 * codes and pixel positions, then read the outcome through selectedRows(), focusRow() and rowAt().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "platform/WindowMessages.h"
#include "toolkit/qvGrid.h"
#include "ui/themeNamed.h"

namespace {

using namespace testing_support;

// Counts the grid's notices.
struct Notices {
    void changed(qv::Grid*) { ++changes; }
    void activated(qv::Grid*) { ++activations; }
    int changes = 0;
    int activations = 0;
};

// A row whose one cell holds an item of the size given.
qv::Block* appendRow(qv::Grid* grid, int identity, int height = 16, qv::Block* after = nullptr)
{
    qv::Block* block = qv::Block::create(qv::Block::Row, identity, 0);
    grid->insertBlock(block, after != nullptr ? after : grid->lastBlock());
    qv::Para* para = qv::Para::create();
    // The item is 2 less than the wanted height because the cell adds a margin of 1 above and
    // below it: the default 16 gives an item 14 high with its baseline at 12.
    para->appendPart(Box::create(50, height - 2, height - 4));
    block->addCell(0, 0)->appendPara(para);
    return block;
}

// Follows the block chain from the top, so the result is in grid order whatever order the rows
// were selected in. Blocks that are not rows, such as headers, are left out.
std::vector<int> selectedRows(qv::Grid* grid)
{
    std::vector<int> rows;
    for (qv::Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock())
        if (block->isRow() && block->selected())
            rows.push_back(block->identity());
    return rows;
}

class Grids : public OneWindowDesk<DocumentWindow> {
protected:
    // A grid of rows 1 to count, shown in a headless window.
    qv::Grid* show(int mode, int count)
    {
        window = openDocumentWindow(400, 300);
        grid = qv::Grid::create(mode);
        // Bound before the rows go in, so the inserts below already count in notices.changes.
        grid->selectionChanged().bind(&notices, &Notices::changed);
        grid->activation().bind(&notices, &Notices::activated);
        for (int i = 1; i <= count; ++i)
            appendRow(grid, i);
        qv::Document* document = qv::Document::create();
        qv::Para* para = qv::Para::create();
        para->appendPart(grid);
        document->appendPara(para);
        window->documentManager()->setDocument(document);
        // Lets the window work through its messages before a test reads row heights or clicks at a
        // position. From here on the document holds the grid; the fixture keeps only a plain
        // pointer.
        pump();
        return grid;
    }
    // Returns the first block with this identity, or null when there is none. show() numbers its
    // rows from 1 without repeats, so each number finds one row.
    qv::Block* row(int identity)
    {
        for (qv::Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock())
            if (block->identity() == identity)
                return block;
        return nullptr;
    }

    Notices notices;
    qv::Grid* grid = nullptr;
};

TEST_F(Grids, TheFirstRowIsSelectedAndEachInsertReports)
{
    com::Retained<qv::Grid> alone = qv::Grid::create(1);
    alone->selectionChanged().bind(&notices, &Notices::changed);
    qv::Block* header = qv::Block::create();
    alone->insertBlock(header, nullptr);
    EXPECT_EQ(alone->focusRow(), nullptr);
    // The header's insert reports too, although it leaves no row to take the focus. The count
    // therefore runs 1 for the header, 2 for the first row and 3 for the second.
    EXPECT_EQ(notices.changes, 1);
    qv::Block* first = qv::Block::create(qv::Block::Row, 1, 0);
    alone->insertBlock(first, header);
    EXPECT_EQ(alone->focusRow(), first);
    EXPECT_TRUE(first->selected());
    EXPECT_EQ(notices.changes, 2);
    qv::Block* second = qv::Block::create(qv::Block::Row, 2, 0);
    alone->insertBlock(second, first);
    EXPECT_EQ(notices.changes, 3);
    // The second insert reported a change, yet the selection stays with the row that had it.
    EXPECT_EQ(selectedRows(alone), std::vector<int>{1});

    // Removing the focus row selects the next row, or the first when it was the last.
    alone->insertBlock(qv::Block::create(qv::Block::Row, 3, 0), second);
    alone->removeBlock(first);
    EXPECT_EQ(selectedRows(alone), std::vector<int>{2});
    // Rows 2 and 3 are left. With row 3 selected and then removed there is no next row, so the
    // selection falls back to row 2, the first row, and not to the header in front of it.
    alone->setBlockSelected(alone->lastBlock(), true);
    alone->removeBlock(alone->lastBlock());
    EXPECT_EQ(selectedRows(alone), std::vector<int>{2});
    EXPECT_EQ(alone->focusRow(), second);
}

TEST_F(Grids, KeysMoveAndExtendTheSelection)
{
    show(0, 25);
    grid->moveFocusTo(row(2), false);
    // 0x28 is the virtual key code of Down, and with 0x2000 added it extends the selection: two
    // presses from row 2 select 2, 3 and 4 and leave the focus on 4.
    EXPECT_TRUE(grid->keyDown(0x2028));
    EXPECT_TRUE(grid->keyDown(0x2028));
    EXPECT_EQ(selectedRows(grid), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(grid->focusRow(), row(4));
    // Without the extra bit the range is dropped, and just the row after the focus is selected: 4
    // gives 5.
    EXPECT_TRUE(grid->keyDown(0x28));
    EXPECT_EQ(selectedRows(grid), std::vector<int>{5});

    struct Case {
        int from;
        int key;
        int to;
    };
    // A page moves ten rows and stops at the ends: Page Down takes 1 to 11, but 20 to 25 instead
    // of 30, and Page Up takes 15 to 5, but 5 to 1. Down on the last row and Up on the first stay
    // where they are, and the key still counts as handled.
    for (const Case& c : {Case{20, 0x22, 25}, Case{1, 0x22, 11}, Case{5, 0x21, 1}, Case{15, 0x21, 5}, Case{7, 0x24, 1},
                          Case{7, 0x23, 25}, Case{25, 0x28, 25}, Case{1, 0x26, 1}}) {
        grid->moveFocusTo(row(c.from), false);
        EXPECT_TRUE(grid->keyDown(c.key));
        EXPECT_EQ(grid->focusRow(), row(c.to)) << c.from << " " << std::hex << c.key;
    }
    // Ctrl and Alt chords are not the grid's; Enter is, even without an activate closure.
    EXPECT_FALSE(grid->keyDown(0x4028));
    grid->activation().clear();
    EXPECT_TRUE(grid->keyDown(13));
    EXPECT_EQ(notices.activations, 0);
}

TEST_F(Grids, FiveChangesInAChangeLockReportOnce)
{
    show(0, 6);
    // The inserts in show() have already been counted, so the counter starts afresh here.
    notices.changes = 0;
    {
        // Holds the notices back until it is destroyed at the closing brace, which is why the
        // count is 0 inside the scope and 1 after it.
        qv::Grid::ChangeLock lock(grid);
        for (int i = 2; i <= 6; ++i)
            row(i)->setSelected(true);
        EXPECT_EQ(notices.changes, 0);
    }
    EXPECT_EQ(notices.changes, 1);
    int identity = 0, level = 0;
    // With several rows selected there is no single identity to give, so this lookup fails, while
    // hasSelection() succeeds and sets `many`.
    EXPECT_FALSE(grid->findSelectedIdentityAndLevel(identity, level));
    bool many = false;
    EXPECT_TRUE(grid->hasSelection(many));
    EXPECT_TRUE(many);
}

TEST_F(Grids, MouseClicksSelectAndADoubleClickOnlyActivatesInPlace)
{
    show(0, 5);
    // Rows are 16 high and 2 apart: row 3 begins at 36.
    ASSERT_EQ(row(1)->height(), 16);
    EXPECT_EQ(grid->rowAt(37), row(3));
    // Row 1 covers 0 to 15 and row 2 begins at 18, so 17 lies in the gap, which belongs to the row
    // below it. A position past the end gives the last row.
    EXPECT_EQ(grid->rowAt(17), row(2));
    EXPECT_EQ(grid->rowAt(500), row(5));
    // The press returns a capture that must receive the release; the selection is compared after
    // that. The rows begin at 0, 18, 36, 54 and 72, so 37 is in row 3, 55 in row 4 and 73 in row
    // 5.
    com::Retained<qv::Glyph::Capture> capture = grid->mouseDown(nullptr, 1, 0, 5, 37);
    capture->mouseUp(5, 37);
    EXPECT_EQ(selectedRows(grid), std::vector<int>{3});
    // Shift extends from row 3, where the plain click was, to row 5. The Control click that
    // follows takes row 4 out again and leaves the other two selected.
    capture = grid->mouseDown(nullptr, 1, platform::MK_SHIFT, 5, 73);
    capture->mouseUp(5, 73);
    EXPECT_EQ(selectedRows(grid), (std::vector<int>{3, 4, 5}));
    capture = grid->mouseDown(nullptr, 1, platform::MK_CONTROL, 5, 55);
    capture->mouseUp(5, 55);
    EXPECT_EQ(selectedRows(grid), (std::vector<int>{3, 5}));

    struct Case {
        int dx, dy;
        int activations;
    };
    // A release 3 pixels away along one axis does not activate, while one 2 pixels away on both
    // axes still does. The counter is cleared for each case so that one result cannot carry over.
    for (const Case& c : {Case{3, 0, 0}, Case{0, -3, 0}, Case{2, -2, 1}}) {
        notices.activations = 0;
        capture = grid->mouseDoubleClick(nullptr, 1, 0, 10, 10);
        capture->mouseUp(10 + c.dx, 10 + c.dy);
        EXPECT_EQ(notices.activations, c.activations) << c.dx << "," << c.dy;
    }
}

TEST_F(Grids, RowsShareABaselineAndPapersAlternate)
{
    com::Retained<qv::Grid> alone = qv::Grid::create(1);
    qv::Block* header = qv::Block::create();
    alone->insertBlock(header, nullptr);
    qv::Block* block = qv::Block::create(qv::Block::Row, 1, 0);
    alone->insertBlock(block, header);
    // Cells of height 30 with baseline 12 and 20 with baseline 15 (their items and margins of 1).
    for (int column = 0; column < 2; ++column) {
        qv::Para* para = qv::Para::create();
        para->appendPart(column == 0 ? Box::create(40, 28, 11) : Box::create(40, 18, 14));
        block->addCell(column, 0)->appendPara(para);
    }
    qv::Block* second = qv::Block::create(qv::Block::Row, 2, 0);
    alone->insertBlock(second, block);
    // This grid is in no window, so the test itself runs measure() and then layout() before it
    // reads a size or position.
    alone->measure();
    alone->layout(200);
    // The row takes the larger baseline, 15. The first cell moves down by 15 - 12 = 3 and ends at
    // 3 + 30 = 33; the second stays at 0 and ends at 20, so the row is 33 high.
    EXPECT_EQ(block->baseline(), 15);
    EXPECT_EQ(block->height(), 33);
    qv::Cell *first = nullptr, *next = nullptr;
    ASSERT_TRUE(block->cellAt(first, 0));
    ASSERT_TRUE(block->cellAt(next, 1));
    EXPECT_EQ(first->position().y, 3);
    EXPECT_EQ(next->position().y, 0);
    EXPECT_EQ(next->position().x, alone->columnWidth(0));
    // Under a header the first row is odd.
    EXPECT_EQ(block->paper(), &theme::named::paperOdd);
    EXPECT_EQ(second->paper(), &theme::named::paperEven);
    // The empty header adds no gap; the empty row below adds its 2.
    EXPECT_EQ(alone->size(), win::Size(200, 35));
    // The header takes no height, so the topmost pixel already belongs to the first row.
    EXPECT_EQ(alone->rowAt(0), block);
}

TEST_F(Grids, ADetachedCellGivesUpItsSpanAndRows)
{
    com::Retained<qv::Grid> alone = qv::Grid::create(1);
    qv::Block* block = qv::Block::create(qv::Block::Row, 1, 0);
    alone->insertBlock(block, nullptr);
    // The cells are retained because the test goes on inspecting them after the block has let them
    // go.
    com::Retained<qv::Cell> first = block->addCell(0, 0);
    com::Retained<qv::Cell> second = block->addCell(1, 0);
    // Starts at column 0 of row 1 and covers two columns and two rows, which makes 1 + 2 = 3 rows
    // in the block.
    com::Retained<qv::Cell> wide = block->addCell(0, 1, 2, 2);
    ASSERT_EQ(block->rows(), 3);
    // Read before the removal, because a detached cell no longer knows its span.
    qv::SpanOfGrid* secondSpan = second->span();

    block->removeCell(second);
    EXPECT_EQ(first->nextCell(), wide.get());
    EXPECT_EQ(second->block(), nullptr);
    EXPECT_EQ(second->span(), nullptr);
    EXPECT_EQ(second->row(), 0);
    EXPECT_EQ(second->rowSpan(), 0);
    qv::Glyph* parent = nullptr;
    EXPECT_FALSE(second->parent(parent));
    // Column 1 is still covered by the wide cell: its span stays as a placeholder.
    EXPECT_EQ(alone->columns().findSpan(1, 1), secondSpan);
    EXPECT_EQ(secondSpan->uses, 0);
    EXPECT_EQ(block->rows(), 3);

    block->removeCell(wide);
    // Only the cell at row 0, column 0 is left, so the block shrinks from three rows to one, the
    // grid from two columns to one, and the span of two columns goes as well.
    EXPECT_EQ(block->rows(), 1);
    EXPECT_EQ(alone->columns().columnCount(), 1);
    EXPECT_EQ(alone->columns().findSpan(0, 2), nullptr);

    // Preconditions of detach(): the block named is the one the cell is in, the cell is in a block
    // at all, and the cell can be found in the list passed. `ownList` false passes an empty list
    // to break the last one.
    struct Case {
        qv::Cell* cell;
        qv::Block* block;
        bool ownList;
        const char* expression;
    };
    qv::Block* other = qv::Block::create(qv::Block::Row, 2, 0);
    alone->insertBlock(other, block);
    for (const Case& c : {Case{first, other, true, "_block==block"}, Case{second, nullptr, true, "_block!=0"},
                          Case{first, block, false, "*q!=0"}}) {
        qv::Cell* none = nullptr;
        qv::Cell* list = c.ownList ? block->firstCell() : none;
        try {
            c.cell->detach(c.block, list);
            ADD_FAILURE() << c.expression;
        } catch (const e::Assertion& failure) {
            EXPECT_STREQ(failure.expression(), c.expression);
        }
    }
    // The failed calls must leave the cell chain as it was.
    EXPECT_EQ(block->firstCell(), first.get());

    // A block out of its grid has no spans left to give up.
    com::Retained<qv::Block> kept = block;
    // The block is used after this call, so the reference in `kept` has to be taken before it.
    alone->removeBlock(block);
    EXPECT_EQ(first->span(), nullptr);
    block->removeAllCells();
    EXPECT_EQ(block->firstCell(), nullptr);
    EXPECT_EQ(first->block(), nullptr);
}

}  // namespace
