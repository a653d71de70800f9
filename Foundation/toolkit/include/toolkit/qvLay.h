// The builder that fills grids: it adds blocks to a grid and places cells in a block row by row,
// column by column, keeping track of cells that span several rows so that later rows skip the
// columns they still cover. At most 64 columns; a cell can reach column 62 at the last, so
// column 63 is never used. GUI thread only.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "toolkit/qvGrid.h"

namespace qv {

class Lay : public com::Object {
public:
    static constexpr int MaximumColumns = 64;
    static constexpr int MaximumRows = 63;

    static Lay* create();
    void dealloc() override;

    // Asserts "_block==0" and "block!=0"; new cells go below the block's existing ones.
    void setBlock(Block* block);
    void releaseBlock();
    bool isAtStart() const;
    bool selectBlock(bool selected);
    Block* block() const { return _block; }
    Cell* currentCell() const { return _cell; }
    int columnIndex() const { return _column; }
    int rowIndex() const { return _row; }

    // After the open block when it is in the grid, else at the grid's end. Assert "grid!=0".
    Block* addBlock(Grid* grid, int kind, int identity = 0, int level = 0);
    Block* addBlockWithParameterObject(Grid* grid, int kind, com::Object* object, int level);
    // After the given block (the top for none); asserts "grid" and "after==0 || grid==after->grid()".
    Block* addBlockToGrid(Grid* grid, Block* after, int kind, int identity, int level);
    // Assert "after!=0" and "grid!=0".
    Block* addBlockAfterCurrent(int kind, int identity, int level);
    Block* addBlockAfterCurrentWithParameterObject(int kind, com::Object* object, int level);
    Block* addBlockAfter(Block* after, int kind, int identity, int level);
    Block* addBlockAfterWithParameterObject(Block* after, int kind, com::Object* object, int level);

    // A cell over the columns and rows given (0 counts as 1, rows above 63 as 63); null when
    // only reserving the room.
    Cell* cell(int columns = 1, int rows = 1, bool reserveOnly = false);
    void reserve(int columns, int rows) { cell(columns, rows, true); }
    void nextRow();
    int setCellWidth(int percent);
    // Asserts "as>0 && as<1000"; the share of the current cell's columns in every block.
    void setCellShare(int share);
    int cellShare() const;

private:
    Block* insert(Grid* grid, Block* after, Block* block);
    // Asserts "after!=0" and "grid!=0".
    Block* insertAfter(Block* after, Block* block);
    void skipCovered();

    Cell* _cell = nullptr;
    int32_t _extended[MaximumColumns] = {};
    com::Retained<Block> _block;
    int32_t _column = 0;
    int32_t _row = 0;
};

}  // namespace qv
