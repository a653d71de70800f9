#include "toolkit/qvLay.h"

#include <algorithm>

#include "core/comException.h"

namespace qv {

Lay* Lay::create() { return com::autorelease(new Lay()); }

void Lay::dealloc()
{
    _cell = nullptr;
    _block.clear();
    com::Object::dealloc();
}

void Lay::setBlock(Block* block)
{
    if (_block)
        throw e::Assertion("_block==0", __FILE__, __LINE__);
    if (block == nullptr)
        throw e::Assertion("block!=0", __FILE__, __LINE__);
    _block = block;
    _cell = nullptr;
    _column = 0;
    _row = 0;
    for (Cell* each = block->firstCell(); each != nullptr; each = each->nextCell())
        _row = std::max(_row, each->rowEnd());
    std::fill(std::begin(_extended), std::end(_extended), 0);
}

void Lay::releaseBlock()
{
    _cell = nullptr;
    _block.clear();
}

bool Lay::isAtStart() const { return !_block || (_column <= 0 && _row <= 0); }

bool Lay::selectBlock(bool selected)
{
    if (!_block || _block->grid() == nullptr)
        return false;
    return _block->grid()->setBlockSelected(_block, selected);
}

Block* Lay::insert(Grid* grid, Block* after, Block* block)
{
    grid->insertBlock(block, after);
    releaseBlock();
    setBlock(block);
    return block;
}

Block* Lay::addBlock(Grid* grid, int kind, int identity, int level)
{
    if (grid == nullptr)
        throw e::Assertion("grid!=0", __FILE__, __LINE__);
    Block* after = _block && _block->grid() == grid ? _block.get() : grid->lastBlock();
    return insert(grid, after, Block::create(kind, identity, level));
}

Block* Lay::addBlockWithParameterObject(Grid* grid, int kind, com::Object* object, int level)
{
    if (grid == nullptr)
        throw e::Assertion("grid!=0", __FILE__, __LINE__);
    Block* after = _block && _block->grid() == grid ? _block.get() : grid->lastBlock();
    return insert(grid, after, Block::createWithObject(kind, 0, object, level));
}

Block* Lay::addBlockToGrid(Grid* grid, Block* after, int kind, int identity, int level)
{
    if (grid == nullptr)
        throw e::Assertion("grid", __FILE__, __LINE__);
    if (after != nullptr && after->grid() != grid)
        throw e::Assertion("after==0 || grid==after->grid()", __FILE__, __LINE__);
    return insert(grid, after, Block::create(kind, identity, level));
}

Block* Lay::addBlockAfterCurrent(int kind, int identity, int level)
{
    return addBlockAfter(_block, kind, identity, level);
}

Block* Lay::addBlockAfterCurrentWithParameterObject(int kind, com::Object* object, int level)
{
    return addBlockAfterWithParameterObject(_block, kind, object, level);
}

Block* Lay::addBlockAfter(Block* after, int kind, int identity, int level)
{
    return insertAfter(after, Block::create(kind, identity, level));
}

Block* Lay::addBlockAfterWithParameterObject(Block* after, int kind, com::Object* object, int level)
{
    return insertAfter(after, Block::createWithObject(kind, 0, object, level));
}

Block* Lay::insertAfter(Block* after, Block* block)
{
    if (after == nullptr)
        throw e::Assertion("after!=0", __FILE__, __LINE__);
    if (after->grid() == nullptr)
        throw e::Assertion("grid!=0", __FILE__, __LINE__);
    // The open block may be the one to follow: releasing it on the way must not free it.
    com::Retained<Block> keep = after;
    return insert(after->grid(), after, block);
}

void Lay::skipCovered()
{
    while (_column < MaximumColumns && _extended[_column] > 0)
        ++_column;
}

Cell* Lay::cell(int columns, int rows, bool reserveOnly)
{
    _cell = nullptr;
    if (!_block)
        throw e::Assertion("_block!=0", __FILE__, __LINE__);
    if (_column >= MaximumColumns)
        throw e::Assertion("_indexOfColumn<_maxNumberOfColumns", __FILE__, __LINE__);
    const int count = columns == 0 ? 1 : columns;
    if (_column + count >= MaximumColumns)
        throw e::Assertion("_indexOfColumn+numberOfColumns<_maxNumberOfColumns", __FILE__, __LINE__);
    const int rowCount = rows == 0 ? 1 : std::min(rows, MaximumRows);
    if (columns >= 0)
        for (int i = 0; i < count; ++i)
            if (_extended[_column + i] != 0)
                throw e::Assertion("_columnExtendedBy[_indexOfColumn+i]==0", __FILE__, __LINE__);
    Cell* made = reserveOnly ? nullptr : _block->addCell(_column, _row, count, rowCount);
    if (columns >= 0) {
        for (int i = 0; i < count; ++i)
            _extended[_column + i] = rowCount;
        _column += count;
    }
    skipCovered();
    _cell = made;
    return made;
}

void Lay::nextRow()
{
    if (!_block)
        throw e::Assertion("_block!=0", __FILE__, __LINE__);
    for (int32_t& extension : _extended)
        if (extension > 0)
            --extension;
    _column = 0;
    ++_row;
    skipCovered();
}

int Lay::setCellWidth(int percent)
{
    if (_cell == nullptr)
        return 0;
    _cell->setWidthPercentage(percent);
    return _cell->widthPercentage();
}

void Lay::setCellShare(int share)
{
    if (!(share > 0 && share < 1000))
        throw e::Assertion("as>0 && as<1000", __FILE__, __LINE__);
    if (_cell != nullptr && _cell->span() != nullptr)
        _cell->span()->share = share;
}

int Lay::cellShare() const { return _cell != nullptr && _cell->span() != nullptr ? _cell->span()->share : 1; }

}  // namespace qv
