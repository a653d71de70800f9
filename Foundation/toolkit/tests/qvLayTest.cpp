/*
 * Drives a qv::Lay that adds blocks to a grid and cells to a block, and checks the row and column
 * each cell lands on. It works on one open block at a time: addBlock() or setBlock() opens it,
 * cell() and reserve() move along the current row, and nextRow() goes down one. An open block has
 * to be released before setBlock() can open another. The last test runs misuses one by one and
 * compares the text of the assertion each raises.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvWrite.h"

namespace {

using namespace testing_support;
using Lays = ToolkitDesk;

// The expression of the assertion an operation fails with, or "" when it does not fail.
std::string failureOf(const std::function<void()>& operation)
{
    // Only assertions are caught; another kind of exception passes through and fails the test. The
    // expression is returned as a string of its own, so it outlives the exception object.
    try {
        operation();
    } catch (const e::Assertion& failure) {
        return failure.expression();
    }
    return "";
}

TEST_F(Lays, CellsGoRowByRowSkippingColumnsStillCovered)
{
    com::Retained<qv::Document> document = qv::Document::create();
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    qv::Grid* grid = write->grid(1);
    write->close();
    com::Retained<qv::Lay> lay = qv::Lay::create();
    EXPECT_TRUE(lay->isAtStart());
    // Each addBlock() opens its new block without a release in between, so the cells made further
    // down go into `second`, the last one added.
    qv::Block* header = lay->addBlock(grid, qv::Block::Band);
    qv::Block* first = lay->addBlock(grid, qv::Block::Row, 1, 0);
    qv::Block* second = lay->addBlock(grid, qv::Block::Row, 2, 0);
    EXPECT_EQ(grid->firstBlock(), header);
    EXPECT_EQ(header->nextBlock(), first);
    EXPECT_EQ(first->nextBlock(), second);
    EXPECT_TRUE(first->selected());
    EXPECT_EQ(grid->focusRow(), first);

    // A cell two rows high at column 0: the next row's cell goes to column 1.
    EXPECT_TRUE(lay->isAtStart());
    qv::Cell* tall = lay->cell(1, 2);
    EXPECT_FALSE(lay->isAtStart());
    // Spans of zero count as 1. Column 0 is taken by the tall cell, so this one lands on column 1.
    qv::Cell* beside = lay->cell(0, 0);
    lay->nextRow();
    // The tall cell covers rows 0 and 1 of column 0, so column 0 is skipped in this row as well.
    qv::Cell* below = lay->cell(1, 1);
    EXPECT_EQ(tall->rowSpan(), 2);
    EXPECT_EQ(beside->firstColumn(), 1);
    EXPECT_EQ(beside->rowSpan(), 1);
    EXPECT_EQ(below->firstColumn(), 1);
    EXPECT_EQ(below->row(), 1);
    // A row span is capped: 100 asked for gives 63.
    EXPECT_EQ(lay->cell(1, 100)->rowSpan(), 63);

    // Reserving leaves the room empty and no current cell.
    lay->releaseBlock();
    lay->setBlock(header);
    lay->reserve(2, 1);
    EXPECT_EQ(lay->currentCell(), nullptr);
    // After reserve() there is no cell to take the share, so 5 is dropped and cellShare() answers
    // 1. Once cell() has made one, in column 2 after the two reserved columns, the 7 sticks.
    lay->setCellShare(5);
    EXPECT_EQ(lay->cellShare(), 1);
    EXPECT_EQ(lay->cell()->firstColumn(), 2);
    lay->setCellShare(7);
    EXPECT_EQ(lay->cellShare(), 7);
    // The width is cut to the upper limit, and the call returns the value actually used.
    EXPECT_EQ(lay->setCellWidth(500), 200);

    // A block with cells in rows 0 and 1 takes new cells from row 2.
    lay->releaseBlock();
    lay->setBlock(first);
    lay->cell();
    lay->nextRow();
    lay->cell();
    lay->releaseBlock();
    lay->setBlock(first);
    EXPECT_EQ(lay->rowIndex(), 2);
    EXPECT_FALSE(lay->isAtStart());
}

TEST_F(Lays, ABlockForAnObjectGoesRightAfterTheOpenBlockAndBecomesIt)
{
    com::Retained<qv::Grid> grid = qv::Grid::create(0);
    com::Retained<qv::Lay> lay = qv::Lay::create();
    qv::Block* header = lay->addBlock(grid, qv::Block::Band);
    qv::Block* footer = lay->addBlock(grid, qv::Block::Band);
    // The footer was added last and is still open. It is released so that the header can be
    // opened, which puts the new block between the two and not at the end.
    lay->releaseBlock();
    lay->setBlock(header);
    lay->cell();
    com::Retained<qv::Grid> object = qv::Grid::create(0);
    qv::Block* row = lay->addBlockAfterCurrentWithParameterObject(qv::Block::Row, object, 2);
    EXPECT_EQ(header->nextBlock(), row);
    EXPECT_EQ(row->nextBlock(), footer);
    EXPECT_EQ(row->kind(), qv::Block::Row);
    EXPECT_EQ(row->identity(), 0);
    EXPECT_EQ(row->level(), 2);
    EXPECT_EQ(row->parameterObject(), object.get());
    EXPECT_EQ(lay->block(), row);
    // The header already had a cell, but the new block is empty, so the position starts afresh
    // with it.
    EXPECT_TRUE(lay->isAtStart());
    qv::Block* found = nullptr;
    // The block's identity is 0, so it is looked up by its object instead.
    EXPECT_TRUE(grid->findBlockByParameterObject(found, object));
    EXPECT_EQ(found, row);

    // The next one follows the new block.
    qv::Block* second = lay->addBlockAfterCurrentWithParameterObject(qv::Block::Row, nullptr, 0);
    EXPECT_EQ(row->nextBlock(), second);
    EXPECT_EQ(second->nextBlock(), footer);
}

TEST_F(Lays, MisuseFailsWithItsAssertion)
{
    com::Retained<qv::Grid> grid = qv::Grid::create(0);
    com::Retained<qv::Grid> other = qv::Grid::create(0);
    com::Retained<qv::Lay> lay = qv::Lay::create();
    qv::Block* block = lay->addBlock(grid, qv::Block::Row, 1, 0);
    // Brings the next column to 62. Two more columns would make 64, which fails the strict
    // comparison; one more makes 63 and passes. The column is then 63, so even a single cell
    // reaches 64 and fails.
    for (int i = 0; i < 62; ++i)
        lay->reserve(1, 1);
    EXPECT_EQ(failureOf([&] { lay->cell(2, 1); }), "_indexOfColumn+numberOfColumns<_maxNumberOfColumns");
    EXPECT_NE(lay->cell(1, 1), nullptr);
    EXPECT_EQ(lay->columnIndex(), 63);
    EXPECT_EQ(failureOf([&] { lay->cell(1, 1); }), "_indexOfColumn+numberOfColumns<_maxNumberOfColumns");

    struct Case {
        std::function<void()> operation;
        const char* expression;
    };
    // The operations run only inside failureOf(), one after the other. The first entry depends on
    // `lay` still having its block open, since setBlock() demands that none is.
    const Case cases[] = {
        {[&] { lay->setBlock(block); }, "_block==0"},
        {[&] { lay->setCellShare(1000); }, "as>0 && as<1000"},
        {[&] { lay->addBlock(nullptr, 1); }, "grid!=0"},
        {[&] { lay->addBlockToGrid(other, block, 1, 2, 0); }, "after==0 || grid==after->grid()"},
        {[&] { lay->addBlockAfter(nullptr, 1, 2, 0); }, "after!=0"},
        {[&] { qv::Lay::create()->addBlockAfterCurrentWithParameterObject(1, grid, 0); }, "after!=0"},
        {[&] {
             com::Retained<qv::Lay> loose = qv::Lay::create();
             // Here a block is open but belongs to no grid, so the call gets past the check for a
             // block and fails on the grid. The entry before it has no open block and fails
             // earlier.
             loose->setBlock(qv::Block::create(qv::Block::Row));
             loose->addBlockAfterCurrentWithParameterObject(1, grid, 0);
         },
         "grid!=0"},
        {[&] {
             com::Retained<qv::Lay> empty = qv::Lay::create();
             empty->cell();
         },
         "_block!=0"},
        {[&] {
             // The one entry that must raise nothing: a cell two rows high, a column count of -1
             // in the row below it, a reserved column and a row left empty are all accepted.
             com::Retained<qv::Lay> covered = qv::Lay::create();
             covered->addBlock(grid, qv::Block::Row, 3, 0);
             covered->cell(1, 2);
             covered->nextRow();
             covered->cell(-1, 1);
             covered->reserve(1, 1);
             covered->nextRow();
             covered->nextRow();
             covered->cell(1, 1);
             covered->cell(1, 1);
         },
         ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failureOf(c.operation), c.expression);
}

}  // namespace
