/*
 * Lays out, paints and selects blocks of cells arranged in shared columns. A grid keeps a doubly
 * linked list of blocks and each block a singly linked list of cells, with the lists holding one
 * reference per entry; a cell gets its x and width from a span owned by the grid's columns.
 * Measuring passes cell widths up into the spans, and layout then fixes the columns before it
 * stacks the rows. Keys and mouse captures move the focus row and change the selection through
 * setBlockSelected, which acts only on blocks that are rows. Listeners hear of changes through
 * selectionDidChange, and a ChangeLock merges many changes into one notice.
 */
#include "toolkit/qvGrid.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/comException.h"
#include "platform/WindowMessages.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvManager.h"
#include "ui/themeNamed.h"
#include "values/varVariable.h"

namespace qv {

namespace {

constexpr int EnterKey = 13;
// Modifier bits share one int with the key code: 0x2028 is key 0x28 with shift, and keyDown strips
// the bit before its switch.
constexpr int ShiftBit = 0x2000;
constexpr int CtrlOrAlt = 0x4000 | 0x8000;

// The children of a block or a grid, one at a time, each handed out autoreleased.
template <class T, T* (T::*Next)() const>
class ChainIterate : public Glyph::Iterate {
public:
    explicit ChainIterate(T* first) : _next(first) {}
    Glyph* next() override
    {
        T* current = _next.get();
        if (current == nullptr)
            return nullptr;
        // take() empties _next without releasing, so the reference passes to the autorelease pool
        // and the node outlives its removal from the list while the caller works on it.
        com::autorelease(_next.take());
        // The successor is fetched and retained before the current node is returned. The caller
        // may therefore unlink the current node without ending the walk.
        _next = (current->*Next)();
        return current;
    }

private:
    com::Retained<T> _next;
};

}  // namespace

// ---- Cell ---------------------------------------------------------------------------------------

Cell* Cell::create(Block* block, int firstColumn, int row, int columns, int rowSpan)
{
    if (block == nullptr)
        throw e::Assertion("block!=0", __FILE__, __LINE__);
    if (block->grid() == nullptr)
        throw e::Assertion("block->grid()!=0", __FILE__, __LINE__);
    Cell* cell = com::autorelease(new Cell());
    cell->_block = block;
    cell->_row = std::max(row, 0);
    cell->_rowSpan = std::max(rowSpan, 1);
    // Walks to the terminating link, so cells are appended in the order they are added. layoutRows
    // reads them in that order and needs the rows to be ascending.
    Cell** link = &block->_cells;
    while (*link != nullptr)
        link = &(*link)->_next;
    *link = cell;
    // This reference belongs to the block's list; removeCell or Block::dealloc gives it back. The
    // one from new is autoreleased above.
    cell->retain();
    block->extendRows(cell->_row, cell->_rowSpan);
    cell->_span = block->grid()->columns().addSpan(firstColumn, columns);
    cell->attachToParent();
    block->setNeedsLayout();
    return cell;
}

int Cell::firstColumn() const { return _span != nullptr ? _span->firstColumn : 0; }

int Cell::columns() const { return _span != nullptr ? _span->columns : 0; }

// x comes from the span, so it is right only after the grid has arranged its columns.
void Cell::place(int y) { _position = win::Point(_span != nullptr ? _span->x : 0, y); }

// The span belongs to the grid's columns and is returned to them when a grid is given. With a null
// grid the pointer is just forgotten.
void Cell::dropSpan(Grid* grid)
{
    if (grid != nullptr)
        grid->columns().releaseSpan(_span);
    _span = nullptr;
}

void Cell::detach(Block* block, Cell*& cells)
{
    if (_block != block)
        throw e::Assertion("_block==block", __FILE__, __LINE__);
    if (_block == nullptr)
        throw e::Assertion("_block!=0", __FILE__, __LINE__);
    // Looks for the link that points at this cell, so that removing the first cell needs no
    // special case. A cell that is not in the list is an assertion.
    Cell** q = &cells;
    while (*q != nullptr && *q != this)
        q = &(*q)->_next;
    if (*q == nullptr)
        throw e::Assertion("*q!=0", __FILE__, __LINE__);
    // Runs while _block is still set, because parent() and manager() answer from it.
    detachFromParent();
    _row = 0;
    _rowSpan = 0;
    // Without a grid the span went when the block left it; either way it is no longer ours.
    dropSpan(block->grid());
    *q = _next;
    _next = nullptr;
    _block = nullptr;
    // The rows of the cells left, and a layout: the columns may have changed.
    block->_rows = 0;
    // extendRows can only raise _rows, hence the restart from zero. With cells in rows 0 and 2 the
    // count is 3, and removing the second one brings it down to 1.
    for (Cell* each = cells; each != nullptr; each = each->_next)
        block->extendRows(each->_row, each->_rowSpan);
    block->setNeedsLayout();
}

void Cell::background(theme::Color*& paper, bool& selected, win::Rect& area)
{
    if (_block != nullptr)
        _block->background(paper, selected, area);
}

bool Cell::manager(Manager*& out) { return _block != nullptr && _block->manager(out); }

bool Cell::parent(Glyph*& out)
{
    out = _block;
    return _block != nullptr;
}

void Cell::setNeedsLayout()
{
    if (_block != nullptr)
        _block->setNeedsLayout();
}

void Cell::origin(win::Point& out)
{
    if (_block != nullptr)
        _block->origin(out);
    out.offset(_position.x, _position.y);
}

bool Cell::nextFocusAfter(Glyph*& out, Para* para)
{
    // Tries the rest of this cell first, then the later cells of the block, the later blocks and
    // finally what follows the grid.
    return firstFocusAfter(out, para) || (_block != nullptr && _block->findFocusableAfterCell(out, this));
}

// ---- Block --------------------------------------------------------------------------------------

Block* Block::create(int kind, int identity, int level) { return createWithObject(kind, identity, nullptr, level); }

// The block comes back autoreleased and outside a grid. It must be inserted into one before cells
// can be added, since Cell::create asserts on the grid.
Block* Block::createWithObject(int kind, int identity, com::Object* object, int level)
{
    Block* block = com::autorelease(new Block());
    block->_kind = kind;
    block->_identity = identity;
    block->_parameterObject = object;
    block->_level = level;
    return block;
}

void Block::dealloc()
{
    // Each cell is unlinked before its release, so a cell that someone else still holds does not
    // point back at a dead block. No spans are returned here: a block in a grid is kept alive by
    // the grid's reference, and detachFrom has dropped them by the time it goes.
    while (_cells != nullptr) {
        Cell* cell = _cells;
        _cells = cell->_next;
        cell->_block = nullptr;
        cell->_next = nullptr;
        cell->release();
    }
    _parameterObject.clear();
    Glyph::dealloc();
}

Cell* Block::addCell(int firstColumn, int row, int columns, int rowSpan)
{
    return Cell::create(this, firstColumn, row, columns, rowSpan);
}

// Counts in list order, not by column. A negative index or one past the end gives null and false.
bool Block::cellAt(Cell*& out, int index) const
{
    out = nullptr;
    if (index < 0)
        return false;
    Cell* cell = _cells;
    for (int i = 0; cell != nullptr && i < index; ++i)
        cell = cell->_next;
    out = cell;
    return cell != nullptr;
}

bool Block::findFocusableInCells(Glyph*& out, Cell* after)
{
    // A null `after` means the search starts at the first cell.
    for (Cell* cell = after != nullptr ? after->_next : _cells; cell != nullptr; cell = cell->_next)
        if (cell->firstFocus(out))
            return true;
    return false;
}

bool Block::findFocusableAfterCell(Glyph*& out, Cell* cell)
{
    if (findFocusableInCells(out, cell))
        return true;
    for (Block* block = _next; block != nullptr; block = block->_next)
        if (block->findFocusableInCells(out, nullptr))
            return true;
    // The qualified call skips Grid::nextFocus, which would start again at the first block and
    // send the focus round inside the grid.
    return _grid != nullptr && _grid->ItemOfPara::nextFocus(out);
}

bool Block::nextFocus(Glyph*& out) { return findFocusableAfterCell(out, nullptr); }

bool Block::next(Block*& out) const
{
    out = _next;
    return out != nullptr;
}

bool Block::previous(Block*& out) const
{
    out = _previous;
    return out != nullptr;
}

// Keeps the highest row end seen so far: a cell in row 1 that spans 2 rows makes it at least 3.
void Block::extendRows(int row, int rowSpan) { _rows = std::max(_rows, row + rowSpan); }

void Block::removeCell(Cell* cell)
{
    cell->detach(this, _cells);
    // Gives back the list's reference, which may free the cell, so it has to come after the
    // unlinking.
    cell->release();
}

void Block::removeAllCells()
{
    while (_cells != nullptr)
        removeCell(_cells);
    setNeedsLayout();
}

void Block::removeFromGrid()
{
    if (_grid != nullptr)
        _grid->removeBlock(this);
}

// Goes through the grid so that the selection rules, the repaint and the notice apply. Blocks that
// are not rows, and calls that change nothing, stop here.
void Block::setSelected(bool selected)
{
    if (isRow() && _selected != selected && _grid != nullptr)
        _grid->setBlockSelected(this, selected);
}

void Block::revertSelection()
{
    if (_remembered != _selected && _grid != nullptr)
        _grid->setBlockSelected(this, _remembered);
}

bool Block::rect(win::Rect& out)
{
    win::Point at;
    origin(at);
    // A block is as wide as the whole grid, however few columns its cells cover.
    const int width = _grid != nullptr ? _grid->size().width : 0;
    out = win::Rect(at.x, at.y, at.x + width, at.y + _height);
    return true;
}

Glyph::Iterate* Block::iterate() { return com::autorelease(new ChainIterate<Cell, &Cell::nextCell>(_cells)); }

void Block::background(theme::Color*& paper, bool& selected, win::Rect& area)
{
    // The surroundings answer first and a row then overrides them with its own paper and area.
    // Other blocks pass the grid's answer through unchanged.
    if (_grid != nullptr)
        _grid->background(paper, selected, area);
    if (!isRow())
        return;
    if (_paper != nullptr)
        paper = _paper;
    // A selected row counts as selected background only while the grid itself has the focus; paint
    // applies the same idea through the canvas's focus.
    if (_selected && !selected && _grid != nullptr && _grid->hasFocus())
        selected = true;
    rect(area);
}

void Block::paint(Canvas& canvas, int x, int y)
{
    const bool selectedLook = _grid != nullptr && canvas.focus() == _grid && _selected;
    Canvas::PushGrid push(canvas, _paper, selectedLook);
    if (push.active() && _grid != nullptr)
        canvas.fillPaper(win::Rect(x, y, x + _grid->size().width, y + _height));
    for (Cell* cell = _cells; cell != nullptr; cell = cell->_next)
        cell->paint(canvas, x + cell->_position.x, y + cell->_position.y);
}

bool Block::manager(Manager*& out) { return _grid != nullptr && _grid->manager(out); }

bool Block::parent(Glyph*& out)
{
    out = _grid;
    return _grid != nullptr;
}

void Block::collectShortCuts(adt::Set<Link>* links, int key)
{
    for (Cell* cell = _cells; cell != nullptr; cell = cell->_next)
        cell->collectShortCuts(links, key);
}

void Block::setNeedsLayout()
{
    if (_grid != nullptr)
        _grid->setNeedsLayout();
}

void Block::measure()
{
    // The spans gather these widths from the cells that use them, so Grid::measure must clear the
    // old ones before the first block and compute the constraints after the last.
    for (Cell* cell = _cells; cell != nullptr; cell = cell->_next) {
        cell->measure();
        if (cell->_span != nullptr)
            cell->_span->takeCell(
                {cell->desiredWidth(), cell->minimumWidth(), cell->naturalWidth(), cell->maximumWidth()});
    }
}

void Block::origin(win::Point& out)
{
    if (_grid != nullptr)
        _grid->origin(out);
    else
        out = win::Point();
    // A block does not store its y, so it is summed from the blocks above. The third block lies
    // below the heights of the first two plus two gaps. The cost grows with the position in the
    // list.
    for (Block* above = _grid != nullptr ? _grid->firstBlock() : nullptr; above != nullptr && above != this;
         above = above->_next)
        out.y += above->_height + Grid::BlockGap;
}

Glyph* Block::glyphAt(int x, int y)
{
    for (Cell* cell = _cells; cell != nullptr; cell = cell->_next) {
        const win::Size size = cell->size();
        const win::Point at = cell->_position;
        // x and y are relative to the block, like the cells' positions. Right and bottom edges are
        // exclusive, so a point on a shared edge belongs to one cell only.
        if (x >= at.x && y >= at.y && x < at.x + size.width && y < at.y + size.height)
            return cell->glyphAt(x - at.x, y - at.y);
    }
    return nullptr;
}

void Block::layoutRows(bool parity)
{
    // Rows alternate between two papers. The grid flips parity for every block, so one that is not
    // a row also takes a turn.
    if (isRow())
        _paper = parity ? &theme::named::paperEven : &theme::named::paperOdd;
    const int n = _grid != nullptr ? _grid->columns().columnCount() : 0;
    // For each column these hold how many more rows its latest cell covers and how much of that
    // cell's height is still to be placed.
    std::vector<int> rowsLeft(n, 0), heightLeft(n, 0);
    // An empty block has no height, and its _baseline keeps the earlier value.
    if (_cells == nullptr) {
        _height = 0;
        return;
    }
    int y = 0;
    Cell* cell = _cells;
    // Cells are consumed strictly forward, row by row, so they must stand in the list by ascending
    // row. A row without cells passes through with no new entries.
    for (int row = 0;; ++row) {
        int rowBaseline = 0;
        // A first pass over the row lays out its cells and finds the deepest baseline; placing has
        // to wait for it.
        for (Cell* each = cell; each != nullptr && each->_row == row; each = each->_next) {
            each->layout(each->_span != nullptr ? each->_span->width : 0);
            rowBaseline = std::max(rowBaseline, each->baseline());
        }
        if (row == 0)
            _baseline = rowBaseline;
        for (; cell != nullptr && cell->_row == row; cell = cell->_next) {
            // Cells are lowered until their baselines meet: with baselines 12 and 18, the first
            // cell moves down by 6. If it is 20 high, it then needs 26 from the top of the row,
            // which is `below`.
            cell->place(y + rowBaseline - cell->baseline());
            const int below = cell->size().height - cell->baseline() + rowBaseline;
            // A cell without a column count still takes one column, and the end is clamped so that
            // the vectors are not overrun.
            const int end = std::min(cell->firstColumn() + std::max(cell->columns(), 1), n);
            for (int column = cell->firstColumn(); column < end; ++column) {
                rowsLeft[column] = std::max(rowsLeft[column], cell->_rowSpan);
                heightLeft[column] = below;
            }
        }
        // Only cells that end in this row decide its height; a taller cell that goes on below
        // leaves its remainder to later rows. Say column 0 has two cells of height 20 and column 1
        // one cell of height 50 over both rows, with equal baselines. Row 0 becomes 20 high, 30 is
        // left over, and row 1 becomes 30.
        int rowHeight = 0;
        for (int column = 0; column < n; ++column)
            if (rowsLeft[column] == 1)
                rowHeight = std::max(rowHeight, heightLeft[column]);
        y += rowHeight;
        for (int column = 0; column < n; ++column)
            if (rowsLeft[column] > 0) {
                --rowsLeft[column];
                heightLeft[column] = std::max(0, heightLeft[column] - rowHeight);
            }
        // The block ends with the row that used its last cell, so no gap is added below it.
        if (cell == nullptr) {
            _height = y;
            return;
        }
        y += Grid::RowGap;
    }
}

void Block::attachTo(Grid* grid, Block* after)
{
    // A block can be in one grid at a time and must be detached before it is inserted elsewhere.
    if (_grid != nullptr)
        throw e::Assertion("_grid==0", __FILE__, __LINE__);
    if (grid == nullptr)
        throw e::Assertion("grid!=0", __FILE__, __LINE__);
    // A block's grid is set exactly while it is in the grid's list: no walk of a long list.
    if (after != nullptr && after->_grid != grid)
        after = grid->_lastBlock;
    // Null puts the block first. An `after` that is not in this grid has become the last block
    // above, which appends instead, or inserts first when the grid is empty.
    _previous = after;
    _next = after != nullptr ? after->_next : grid->_firstBlock;
    if (_next != nullptr)
        _next->_previous = this;
    else
        grid->_lastBlock = this;
    if (_previous != nullptr)
        _previous->_next = this;
    else
        grid->_firstBlock = this;
    // Set before attachToParent, because parent() and manager() answer from _grid.
    _grid = grid;
    attachToParent();
}

void Block::detachFrom(Grid* grid)
{
    if (_grid != grid)
        throw e::Assertion("_grid==grid", __FILE__, __LINE__);
    if (_grid == nullptr)
        throw e::Assertion("_grid!=0", __FILE__, __LINE__);
    if (!grid->hasBlock(this))
        throw e::Assertion("p!=0", __FILE__, __LINE__);
    // Must run while _grid is still set, since the way up to the ancestors goes through it.
    detachFromParent();
    if (_previous != nullptr)
        _previous->_next = _next;
    else
        grid->_firstBlock = _next;
    if (_next != nullptr)
        _next->_previous = _previous;
    else
        grid->_lastBlock = _previous;
    _next = _previous = nullptr;
    // The spans go back to the columns of the grid being left, so its width no longer depends on
    // these cells. The cells themselves stay in the block.
    for (Cell* cell = _cells; cell != nullptr; cell = cell->_next)
        cell->dropSpan(grid);
    _grid = nullptr;
}

// ---- Grid: structure ----------------------------------------------------------------------------

Grid* Grid::create(int selectionMode) { return com::autorelease(new Grid(selectionMode)); }

void Grid::dealloc()
{
    // Raises the lock count and does not lower it again, so removing the blocks only marks a
    // change as pending. Listeners are not called with a grid that is being destroyed.
    ++_changeLocks;
    removeAllBlocks();
    _attachment.clear();
    _selectionChanged.clear();
    _activate.clear();
    ItemOfPara::dealloc();
}

void Grid::insertBlock(Block* block, Block* after)
{
    com::Object::assertValid(block, "block", __FILE__, __LINE__);
    // Attaching comes before the selection below, because setBlockSelected refuses a block whose
    // grid is not this one.
    block->attachTo(this, after);
    block->retain();
    // The first row to arrive while there is no focus row becomes focused and selected, in both
    // selection modes.
    if (block->isRow() && _focusRow == nullptr)
        setBlockSelected(block, true);
    else
        selectionDidChange();
    setNeedsLayout();
}

void Grid::removeBlock(Block* block)
{
    if (block == nullptr)
        return;
    // Keeps the block valid until the end of the method, even if the list held the last reference.
    com::Retained<Block> keep = block;
    const bool wasFocus = block == _focusRow;
    Block* candidate = nullptr;
    // The successor is looked up before detachFrom clears the links. The next row below takes over
    // the focus, and if there is none the first row does.
    for (Block* each = block->_next; each != nullptr && candidate == nullptr; each = each->_next)
        if (each->isRow())
            candidate = each;
    block->detachFrom(this);
    if (_anchor == block)
        _anchor = nullptr;
    if (wasFocus) {
        _focusRow = nullptr;
        focusRemoved(candidate != nullptr ? candidate : firstRow());
    } else {
        selectionDidChange();
    }
    block->release();
    setNeedsLayout();
}

void Grid::focusRemoved(Block* candidate)
{
    // In single selection the row that takes over is also selected. If setBlockSelected reports no
    // change, the notice is sent here, because the removal itself changed the selection.
    if (isSingleSelection() && candidate != nullptr) {
        if (!setBlockSelected(candidate, true))
            selectionDidChange();
        return;
    }
    selectionDidChange();
    // Assigned directly rather than through focusBlock, which would also pull the manager's focus
    // to the grid. The new focus row is not selected here.
    _focusRow = candidate;
    if (Manager* manager = findManager())
        manager->invalidateAll();
}

void Grid::removeAllBlocks()
{
    while (_firstBlock != nullptr)
        removeBlock(_firstBlock);
}

bool Grid::hasBlock(Block* block) const
{
    for (Block* each = _firstBlock; each != nullptr; each = each->_next)
        if (each == block)
            return true;
    return false;
}

// y is relative to the grid. A y above the list gives the first row and one past the end the last,
// so a drag outside still finds a row. A y in a gap or on a block that is not a row gives the next
// row below, or the last one above when none follows. Null means the grid has no rows.
Block* Grid::rowAt(int y) const
{
    Block* candidate = nullptr;
    for (Block* block = _firstBlock; block != nullptr; block = block->_next) {
        if (block->isRow()) {
            candidate = block;
            if (y < block->_height)
                break;
        }
        y -= block->_height + BlockGap;
    }
    return candidate;
}

int Grid::columnWidth(int index) const
{
    return index >= 0 && index < _columns.columnCount() ? _columns.columnWidth(index) : 0;
}

Block* Grid::firstRow() const
{
    for (Block* block = _firstBlock; block != nullptr; block = block->_next)
        if (block->isRow())
            return block;
    return nullptr;
}

Block* Grid::lastRow() const
{
    for (Block* block = _lastBlock; block != nullptr; block = block->_previous)
        if (block->isRow())
            return block;
    return nullptr;
}

// ---- Grid: focus and selection ------------------------------------------------------------------

void Grid::focusBlock(Block* block)
{
    if (block != nullptr && block->isRow() && block->_grid == this) {
        _focusRow = block;
        if (Manager* manager = findManager())
            manager->setFocus(this);
    }
    // The anchor goes even when the block was refused above. A caller that wants to keep extending
    // a range has to put it back, as moveFocusTo does.
    _anchor = nullptr;
}

// Returns true only if the selection changed, and then the repaint and the notice have been
// requested. A null block, one that is not a row or one of another grid is refused.
bool Grid::setBlockSelected(Block* block, bool selected)
{
    if (block == nullptr || !block->isRow() || block->_grid != this)
        return false;
    Manager* manager = findManager();
    if (isSingleSelection()) {
        // Single selection cannot be emptied through this method: deselecting is refused, and the
        // old row is cleared by selecting another one.
        if (!selected || block->_selected)
            return false;
        // The focus row is set before the grid is scrolled into view, since focusRect reports the
        // rectangle of that row.
        focusBlock(block);
        if (manager != nullptr)
            manager->scrollIntoView(this);
        for (Block* each = _firstBlock; each != nullptr; each = each->_next)
            if (each->isRow())
                each->_selected = each == block;
    } else {
        // With several rows allowed, the first one touched becomes the focus row even if its state
        // does not change.
        if (_focusRow == nullptr)
            focusBlock(block);
        if (block->_selected == selected)
            return false;
        block->_selected = selected;
    }
    if (manager != nullptr)
        manager->invalidateAll();
    selectionDidChange();
    return true;
}

// Gives the rows between from and to, in either order and both included, the given state. The rows
// outside get the opposite state, or with toggle the one that rememberSelection stored. In single
// selection just `to` is selected.
void Grid::selectBlocks(Block* from, Block* to, bool toggle, bool state)
{
    if (isSingleSelection()) {
        setBlockSelected(to, true);
        return;
    }
    if (findManager() == nullptr)
        return;
    // Merges the notices of the loop into one at the end of the scope and holds painting back
    // until then.
    ChangeLock lock(this);
    bool inside = false;
    Block* closing = nullptr;
    for (Block* block = _firstBlock; block != nullptr; block = block->_next) {
        if (!inside && from != nullptr && (block == from || block == to)) {
            inside = true;
            // Whichever end comes first in the list opens the range and the other closes it. For
            // rows A, B, C, D with from C and to A, it opens at A and closes at C. If both ends
            // are the same row, it opens and closes there.
            closing = block == from ? to : from;
        }
        if (inside) {
            block->setSelected(state);
            if (block == closing)
                inside = false;
        } else {
            // Going back to the remembered state lets a toggling drag shrink again: a row it
            // leaves regains the selection it had before the press.
            block->setSelected(toggle ? block->_remembered : !state);
        }
    }
}

void Grid::moveFocusTo(Block* block, bool extend)
{
    if (isSingleSelection()) {
        setBlockSelected(block, true);
        return;
    }
    Manager* manager = findManager();
    if (block == nullptr || manager == nullptr)
        return;
    ChangeLock lock(this);
    // Read before focusBlock, which replaces _focusRow and clears _anchor. The first extending
    // move anchors at the old focus row, and later ones keep that anchor.
    Block* anchor = extend ? (_anchor != nullptr ? _anchor : _focusRow) : nullptr;
    focusBlock(block);
    manager->scrollIntoView(this);
    // Put back after focusBlock cleared it. From B, two extending moves down select B to C and
    // then B to D; one move up gives B to C again.
    _anchor = anchor;
    bool inside = false;
    Block* closing = nullptr;
    for (Block* each = _firstBlock; each != nullptr; each = each->_next) {
        bool select = false;
        if (anchor == nullptr) {
            // Without an anchor the range is the target row alone and everything else is
            // deselected.
            select = each == block;
        } else {
            if (!inside && (each == anchor || each == block)) {
                inside = true;
                closing = each == anchor ? block : anchor;
            }
            select = inside;
            if (inside && each == closing)
                inside = false;
        }
        each->setSelected(select);
    }
}

void Grid::moveToNext(bool extend)
{
    if (_focusRow == nullptr) {
        moveFocusTo(firstRow(), extend);
        return;
    }
    // Blocks that are not rows are stepped over. At the last row nothing happens and the selection
    // stays as it is.
    for (Block* block = _focusRow->_next; block != nullptr; block = block->_next)
        if (block->isRow()) {
            moveFocusTo(block, extend);
            return;
        }
}

void Grid::moveToPrevious(bool extend)
{
    if (_focusRow == nullptr) {
        moveFocusTo(lastRow(), extend);
        return;
    }
    for (Block* block = _focusRow->_previous; block != nullptr; block = block->_previous)
        if (block->isRow()) {
            moveFocusTo(block, extend);
            return;
        }
}

void Grid::pageDown(bool extend)
{
    if (_focusRow == nullptr) {
        moveFocusTo(firstRow(), extend);
        return;
    }
    Block* target = _focusRow;
    int moved = 0;
    // Counts rows, not blocks, and stops early at the end of the list. If no row follows, target
    // is still the focus row and a plain move leaves just that row selected.
    for (Block* block = _focusRow->_next; block != nullptr && moved < PageRows; block = block->_next)
        if (block->isRow()) {
            target = block;
            ++moved;
        }
    moveFocusTo(target, extend);
}

void Grid::pageUp(bool extend)
{
    if (_focusRow == nullptr) {
        moveFocusTo(lastRow(), extend);
        return;
    }
    Block* target = _focusRow;
    int moved = 0;
    for (Block* block = _focusRow->_previous; block != nullptr && moved < PageRows; block = block->_previous)
        if (block->isRow()) {
            target = block;
            ++moved;
        }
    moveFocusTo(target, extend);
}

// The stored states serve selectBlocks with toggle and revertSelection, so this has to run before
// a drag changes anything.
void Grid::rememberSelection()
{
    for (Block* block = _firstBlock; block != nullptr; block = block->_next)
        block->rememberSelection();
}

void Grid::revertSelection()
{
    if (findManager() == nullptr)
        return;
    ChangeLock lock(this);
    // In single selection the deselecting calls are refused, but selecting the remembered row
    // again clears the others, so the old state comes back all the same.
    for (Block* block = _firstBlock; block != nullptr; block = block->_next)
        block->revertSelection();
}

void Grid::selectionDidChange()
{
    // Under a lock the change is only noted; several changes collapse into the single flag that
    // the outermost ChangeLock reads.
    if (_changeLocks > 0) {
        _changePending = true;
        return;
    }
    // Called through a local copy, so that a handler may rebind or clear the member while it runs.
    Notice notice = _selectionChanged;
    notice.call(this);
}

void Grid::activate()
{
    Notice notice = _activate;
    notice.call(this);
}

// The PaintLock base is constructed before the count goes up and destroyed after this class's
// destructor body. The notice is therefore sent while painting is still locked, and what its
// handler changes shows in the same repaint.
Grid::ChangeLock::ChangeLock(Grid* grid) : Glyph::PaintLock(static_cast<Glyph*>(grid)), _grid(grid)
{
    ++grid->_changeLocks;
}

Grid::ChangeLock::~ChangeLock()
{
    _grid->_changeLocks = std::max(0, _grid->_changeLocks - 1);
    if (_grid->_changeLocks == 0 && _grid->_changePending) {
        // Cleared before the call, so that a change made by the handler under a new lock is
        // recorded again.
        _grid->_changePending = false;
        try {
            _grid->selectionDidChange();
        } catch (...) {
            // The lock's end cannot fail; the change was made.
        }
    }
}

// ---- Grid: queries ------------------------------------------------------------------------------

bool Grid::findFirstSelectedBlock(Block*& out) const
{
    for (Block* block = _firstBlock; block != nullptr; block = block->_next)
        if (block->isRow() && block->_selected) {
            out = block;
            return true;
        }
    out = nullptr;
    return false;
}

// A null object is a valid question: it finds the first row that has no parameter object.
bool Grid::findBlockByParameterObject(Block*& out, com::Object* object) const
{
    for (Block* block = _firstBlock; block != nullptr; block = block->_next)
        if (block->isRow() && block->_parameterObject.get() == object) {
            out = block;
            return true;
        }
    out = nullptr;
    return false;
}

bool Grid::hasSelection() const
{
    Block* first = nullptr;
    return findFirstSelectedBlock(first);
}

bool Grid::hasSelection(bool& many) const
{
    int count = 0;
    for (Block* block = _firstBlock; block != nullptr && count < 2; block = block->_next)
        if (block->isRow() && block->_selected)
            ++count;
    many = count >= 2;
    return count > 0;
}

// True means that exactly one row is selected. With several, the result is false but out holds the
// second selected row: if B and D are selected, out is D. In single selection the walk ends at the
// first hit.
bool Grid::findSelected(Block*& out) const
{
    out = nullptr;
    for (Block* block = _firstBlock; block != nullptr; block = block->_next) {
        if (!block->isRow() || !block->_selected)
            continue;
        const bool second = out != nullptr;
        out = block;
        if (second)
            return false;
        if (isSingleSelection())
            return true;
    }
    return out != nullptr;
}

bool Grid::findSelectedIdentityAndLevel(int& identity, int& level) const
{
    Block* block = nullptr;
    const bool found = findSelected(block);
    // Tests the block rather than the result, so identity and level are also filled when several
    // rows are selected. With no selection they stay untouched.
    if (block != nullptr) {
        identity = block->_identity;
        level = block->_level;
    }
    return found;
}

bool Grid::findSelectedIdentity(int& identity) const
{
    int level = 0;
    return findSelectedIdentityAndLevel(identity, level);
}

bool Grid::findSelectedIdentity(var::Identity* identity, int& level) const
{
    com::Object::assertValid(identity, "identity", __FILE__, __LINE__);
    // The identity object is written in any case and receives 0 when nothing is selected.
    int value = 0;
    const bool found = findSelectedIdentityAndLevel(value, level);
    identity->setIdentity(value);
    return found;
}

bool Grid::findSelectedLevel(int& level) const
{
    int identity = 0;
    return findSelectedIdentityAndLevel(identity, level);
}

bool Grid::findSelectedParameterObject(com::Object*& object) const
{
    object = nullptr;
    Block* block = nullptr;
    const bool found = findSelected(block);
    if (block != nullptr)
        object = block->parameterObject();
    return found;
}

namespace {

// Hands every selected row to `add`; with a level, stops with false at the first selected row
// whose level differs from the first selected row's, which it gives.
template <class Add>
bool eachSelectedRow(Block* first, int* level, Add add)
{
    bool seen = false;
    for (Block* block = first; block != nullptr; block = block->nextBlock()) {
        if (!block->isRow() || !block->selected())
            continue;
        if (level != nullptr) {
            // Rows handed over before a mismatch stay handed over. With selected levels 2, 2 and
            // 3, two rows reach `add`, *level is 2 and the result is false.
            if (!seen)
                *level = block->level();
            else if (block->level() != *level)
                return false;
        }
        seen = true;
        add(block);
    }
    return true;
}

template <class Set>
bool collectIdentities(Block* first, Set* set, const char* name, int* level)
{
    com::Object::assertValid(set, name, __FILE__, __LINE__);
    // The set is emptied first, so old content does not count. False means no selection or mixed
    // levels; in the second case the set holds the identities found before the mismatch.
    set->removeAll();
    const bool ok = eachSelectedRow(first, level, [&](Block* block) { set->insert(block->identity()); });
    return ok && !set->isEmpty();
}

bool collectObjects(Block* first, adt::Set_* set, const char* name, int* level, bool blocks)
{
    com::Object::assertValid(set, name, __FILE__, __LINE__);
    set->clear();
    const bool ok = eachSelectedRow(first, level, [&](Block* block) {
        // Collects either the rows themselves or their parameter objects. Rows without an object
        // are skipped, so a selection made up of such rows alone gives false.
        com::Object* object = blocks ? block : block->parameterObject();
        if (object != nullptr)
            set->insert(object);
    });
    return ok && !set->isEmpty();
}

}  // namespace

bool Grid::selectedBlocks(adt::Set_* blocks) const
{
    return collectObjects(_firstBlock, blocks, "blocks", nullptr, true);
}

bool Grid::selectedIdentities(adt::Set<unsigned int>* identities) const
{
    return collectIdentities(_firstBlock, identities, "identities", nullptr);
}

bool Grid::selectedNumbers(adt::SetOf<int>* numbers) const
{
    return collectIdentities(_firstBlock, numbers, "numbers", nullptr);
}

bool Grid::selectedIdentitiesOfLevel(adt::Set<unsigned int>* identities, int& level) const
{
    return collectIdentities(_firstBlock, identities, "identities", &level);
}

bool Grid::selectedNumbersOfLevel(adt::SetOf<int>* numbers, int& level) const
{
    return collectIdentities(_firstBlock, numbers, "numbers", &level);
}

bool Grid::selectedObjects(adt::Set_* objects) const
{
    return collectObjects(_firstBlock, objects, "objects", nullptr, false);
}

bool Grid::selectedObjectsOfLevel(adt::Set_* objects, int& level) const
{
    return collectObjects(_firstBlock, objects, "objects", &level, false);
}

bool Grid::selectedObjectsInto(ObjectCollection& collection) const
{
    collection.clear();
    eachSelectedRow(_firstBlock, nullptr, [&](Block* block) {
        if (block->parameterObject() != nullptr)
            collection.add(block->parameterObject());
    });
    return !collection.isEmpty();
}

// Returns the second row, if there is one, and stops there instead of counting a long list. On
// null the two flags tell whether the grid has no rows or just one.
Block* Grid::secondRow(bool& noRows, bool& oneRow) const
{
    int count = 0;
    for (Block* block = _firstBlock; block != nullptr; block = block->_next)
        if (block->isRow() && ++count == 2) {
            noRows = oneRow = false;
            return block;
        }
    noRows = count == 0;
    oneRow = count == 1;
    return nullptr;
}

bool Grid::selectedCountAndLevel(int& count, int& level) const
{
    count = 0;
    for (Block* block = _firstBlock; block != nullptr; block = block->_next) {
        if (!block->isRow() || !block->_selected)
            continue;
        // level is compared only after the first selected row has set it. On a mismatch count
        // holds the rows seen before it and the result is false.
        if (count > 0 && block->_level != level)
            return false;
        level = block->_level;
        ++count;
    }
    return count > 0;
}

bool Grid::selectedLevel(int& level) const
{
    int count = 0;
    return selectedCountAndLevel(count, level);
}

bool Grid::hasSingleSelection() const
{
    bool many = false;
    // In single selection a `many` answer is not held against the selection.
    return hasSelection(many) && (!many || isSingleSelection());
}

bool Grid::hasSingleSelectionOfLevel(int level) const
{
    int count = 0, found = 0;
    return hasSingleSelection() && selectedCountAndLevel(count, found) && found == level;
}

bool Grid::hasSelectedRowOfLevel(int level) const
{
    bool many = false;
    return hasSelectedRowsOfLevel(many, level);
}

// Selected rows of other levels are ignored here, whereas selectionIsOfLevel fails on them. The
// walk stops at two, which is enough to decide `many`.
bool Grid::hasSelectedRowsOfLevel(bool& many, int level) const
{
    int count = 0;
    for (Block* block = _firstBlock; block != nullptr && count < 2; block = block->_next)
        if (block->isRow() && block->_selected && block->_level == level)
            ++count;
    many = count >= 2;
    return count > 0;
}

// Every selected row must have the level. `many` is set only when the walk completes, so it is
// false after a mismatch.
bool Grid::selectionIsOfLevel(bool& many, int level) const
{
    int count = 0;
    many = false;
    for (Block* block = _firstBlock; block != nullptr; block = block->_next) {
        if (!block->isRow() || !block->_selected)
            continue;
        if (block->_level != level)
            return false;
        ++count;
    }
    many = count >= 2;
    return count > 0;
}

bool Grid::allSelectedOfLevel(int level) const
{
    bool many = false;
    return selectionIsOfLevel(many, level);
}

// Finds the one group that contains the whole selection; a group starts at a block of the given
// level and ends at the next block of that level or a lower one. For level 1, take G1, a, b, G2, c
// with a and b selected: the result is G1. If c is selected too, it is false. group may be set
// even then, so check the result first.
bool Grid::findGroup(Block*& group, int level) const
{
    // 0: no group, 1: in a group, 2: a selection seen in it, 3: the group closed after one.
    int state = 0;
    group = nullptr;
    for (Block* block = _firstBlock; block != nullptr; block = block->_next) {
        // A block of a lower level ends the current group: without a selection the search starts
        // afresh, and after one the group is closed.
        if (block->_level < level)
            state = state == 1 ? 0 : state == 2 ? 3 : state;
        if (block->_level == level) {
            if (state == 0 || state == 1) {
                group = block;
                state = 1;
            } else if (state == 2) {
                state = 3;
            }
        }
        // Checked after the level, so a group block that is itself a selected row counts as inside
        // its own group. A selected row before any group, or after the closed one, fails.
        if (block->isRow() && block->_selected) {
            if (state == 0 || state == 3)
                return false;
            if (state == 1)
                state = 2;
        }
    }
    return state == 2 || state == 3;
}

bool Grid::findGroupIdentity(int& identity, int level) const
{
    Block* group = nullptr;
    if (!findGroup(group, level))
        return false;
    identity = group->_identity;
    return true;
}

bool Grid::isWithinOneGroup(int level) const
{
    Block* group = nullptr;
    return findGroup(group, level);
}

bool Grid::findGroupObject(com::Object*& object, int level) const
{
    Block* group = nullptr;
    if (!findGroup(group, level))
        return false;
    object = group->_parameterObject;
    return true;
}

// Tells whether the selection sits at the top or at the bottom among the rows of a level. Of rows
// A, B, C, selecting A gives atFirst, C gives atLast and B neither. A second selected row of the
// level clears atFirst, and a selected row of another level clears both.
void Grid::selectionEnds(bool& atFirst, bool& atLast, int level) const
{
    atFirst = true;
    atLast = false;
    bool seen = false;
    for (Block* block = _firstBlock; block != nullptr; block = block->_next) {
        if (!block->isRow())
            continue;
        const bool ofLevel = block->_level == level;
        if (ofLevel && block->_selected) {
            if (seen) {
                atFirst = false;
            } else {
                atLast = true;
                seen = true;
            }
        } else if (ofLevel) {
            if (seen)
                atLast = false;
            else
                atFirst = false;
        } else if (block->_selected) {
            atFirst = atLast = false;
            seen = true;
        } else if (!seen) {
            atFirst = false;
        }
    }
    // atFirst starts out true, so an empty grid or one without a selection has to be corrected
    // here.
    if (!seen)
        atFirst = false;
}

// The focus decides what is visited. With the focus on the grid these are the selected rows; with
// it in a field inside a cell it is just that field's block, selected or not. With the focus
// elsewhere the iteration is empty.
Grid::IterateSelected::IterateSelected(Grid* grid)
{
    com::Object::assertValid(grid, "grid", __FILE__, __LINE__);
    Glyph* focus = nullptr;
    if (!grid->managerFocus(focus) || focus == nullptr)
        return;
    if (focus == grid) {
        Block* first = nullptr;
        grid->findFirstSelectedBlock(first);
        _next = first;
        return;
    }
    Block* block = nullptr;
    // The nearest block must belong to this grid, so a field in a grid nested inside a cell yields
    // nothing for the outer grid.
    if (focus->findEnclosingBlock(block) && block != nullptr && block->grid() == grid) {
        _next = block;
        _onlyOne = true;
    }
}

bool Grid::IterateSelected::next(Block*& out, bool& holdsFocusedField)
{
    out = _next;
    holdsFocusedField = _onlyOne;
    if (out == nullptr)
        return false;
    if (_onlyOne) {
        _next = nullptr;
        return true;
    }
    // The next selected row is looked up before out is returned, so deselecting or removing out
    // does not cut the walk short.
    Block* after = out->nextBlock();
    while (after != nullptr && !(after->isRow() && after->selected()))
        after = after->nextBlock();
    _next = after;
    return true;
}

bool Grid::IterateSelected::nextBlock(Block*& out)
{
    bool holds = false;
    return next(out, holds);
}

// ---- Grid: keys and the mouse -------------------------------------------------------------------

bool Grid::keyDown(int key)
{
    // Keys with these modifiers are left to the caller, as is Enter with shift below.
    if ((key & CtrlOrAlt) != 0)
        return false;
    const bool extend = (key & ShiftBit) != 0;
    switch (key & ~ShiftBit) {
    case EnterKey:
        if (extend)
            return false;
        activate();
        return true;
    case 0x21: pageUp(extend); return true;
    case 0x22: pageDown(extend); return true;
    case 0x23: moveToLast(extend); return true;
    case 0x24: moveToFirst(extend); return true;
    case 0x26: moveToPrevious(extend); return true;
    case 0x28: moveToNext(extend); return true;
    default: return false;
    }
}

Grid::Capture::Capture(Grid* grid, Glyph::Capture::Support* support, unsigned keyFlags, int y)
    : Glyph::Capture(support), _grid(grid)
{
    Block* row = grid->rowAt(y);
    // With shift the range starts at the old focus row, so this must be read before
    // focusBlock(row) replaces it.
    _anchor = (keyFlags & platform::MK_SHIFT) != 0 ? grid->focusRow() : row;
    _current = _anchor;
    if ((keyFlags & platform::MK_CONTROL) != 0) {
        _toggle = true;
        // The pressed row decides for the whole drag: starting on a selected row clears the rows
        // it passes, starting on an unselected one selects them.
        _state = !(row != nullptr && row->selected());
    }
    // Taken before the first change; toggling during the drag and cancel() both return to this
    // state.
    grid->rememberSelection();
    grid->focusBlock(row);
    grid->selectBlocks(_anchor, row, _toggle, _state);
}

void Grid::Capture::mouseMove(int x, int y)
{
    Block* row = _grid->rowAt(y);
    // Movement within one row changes nothing, so the list is not walked again for each mouse
    // message.
    if (row == _current)
        return;
    _current = row;
    _grid->focusBlock(row);
    _grid->selectBlocks(_anchor, row, _toggle, _state);
}

// The selection is already in place from the press and the moves; releasing just settles the focus
// row.
void Grid::Capture::mouseUp(int x, int y) { _grid->focusBlock(_grid->rowAt(y)); }

// Restores the rows selected before the press. With multiple selection the focus row stays where
// the drag left it.
void Grid::Capture::cancel() { _grid->revertSelection(); }

void Grid::DoubleClick::mouseUp(int x, int y)
{
    // A release more than 2 units away from the press in either direction does not activate, so
    // moving off takes the double click back.
    if (std::abs(x - _x) <= 2 && std::abs(y - _y) <= 2)
        _grid->activate();
}

Glyph::Capture* Grid::mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y)
{
    if (button == 1)
        return com::autorelease(new Capture(this, support, keyFlags, y));
    // Other buttons ignore the modifier keys, select the pressed row alone at once and start no
    // capture.
    Block* row = rowAt(y);
    focusBlock(row);
    selectBlocks(row, row, false, true);
    return nullptr;
}

Glyph::Capture* Grid::mouseDoubleClick(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y)
{
    return button == 1 ? com::autorelease(new DoubleClick(this, support, x, y)) : nullptr;
}

// ---- Grid: glyph --------------------------------------------------------------------------------

Glyph::Iterate* Grid::iterate() { return com::autorelease(new ChainIterate<Block, &Block::nextBlock>(_firstBlock)); }

void Grid::paint(Canvas& canvas, int x, int y)
{
    // Blocks outside the clip are skipped: a screen of a long list paints only what shows.
    const win::Canvas::Clip* clip = canvas.clip();
    for (Block* block = _firstBlock; block != nullptr; block = block->_next) {
        // Blocks run from top to bottom, so the first one that starts below the clip ends the
        // loop.
        if (clip != nullptr && y >= clip->rect().bottom)
            break;
        if (clip == nullptr || y + block->_height > clip->rect().top)
            block->paint(canvas, x, y);
        y += block->_height + BlockGap;
    }
}

bool Grid::firstFocus(Glyph*& out)
{
    // Once there is a focus row the grid takes the focus itself; without one it goes to the first
    // focusable glyph in a cell.
    if (_focusRow != nullptr) {
        out = this;
        return true;
    }
    for (Block* block = _firstBlock; block != nullptr; block = block->_next)
        if (block->findFocusableInCells(out, nullptr))
            return true;
    return false;
}

bool Grid::nextFocus(Glyph*& out)
{
    // From the grid the focus enters its cells before it moves on past the grid. The steps from
    // cell to cell then go through findFocusableAfterCell.
    for (Block* block = _firstBlock; block != nullptr; block = block->_next)
        if (block->findFocusableInCells(out, nullptr))
            return true;
    return ItemOfPara::nextFocus(out);
}

void Grid::collectShortCuts(adt::Set<Link>* links, int key)
{
    for (Block* block = _firstBlock; block != nullptr; block = block->_next)
        block->collectShortCuts(links, key);
}

void Grid::layout(int width)
{
    // Uses the minimum found by measure, which must have run before. The column widths must be
    // fixed here, because layoutRows lays out its cells to the widths of their spans.
    const int arranged = _columns.arrange(width, _metrics.minimum);
    bool parity = true;
    int height = 0;
    _baseline = 0;
    bool baselineFound = false;
    for (Block* block = _firstBlock; block != nullptr; block = block->_next) {
        block->layoutRows(parity);
        parity = !parity;
        if (height > 0)
            height += BlockGap;
        // The grid's baseline is that of its first block with a height, measured from the top of
        // the grid. Empty blocks in front of it do not count.
        if (!baselineFound && block->_height != 0) {
            _baseline = height + block->_baseline;
            baselineFound = true;
        }
        height += block->_height;
    }
    // If every block is empty, the last one's baseline stands in.
    if (!baselineFound && _lastBlock != nullptr)
        _baseline = _lastBlock->_baseline;
    _size = win::Size(arranged, height);
}

void Grid::setNeedsLayout()
{
    // A grid does not lay itself out; the request goes to the paragraph that contains it and is
    // dropped when there is none.
    if (Para* owner = para())
        owner->setNeedsLayout();
}

void Grid::measure()
{
    // The order matters: old widths are cleared, the cells report new ones, and the constraints
    // are computed from them.
    _columns.clearSpanMetrics();
    for (Block* block = _firstBlock; block != nullptr; block = block->_next)
        block->measure();
    _columns.computeConstraints(_metrics);
}

bool Grid::focusRect(win::Rect& out) { return _focusRow != nullptr && _focusRow->rect(out); }

Glyph* Grid::glyphAt(int x, int y)
{
    if (y < 0)
        return nullptr;
    for (Block* block = _firstBlock; block != nullptr; block = block->_next) {
        if (y < block->_height) {
            // A glyph in a cell wins. Empty space in a row belongs to the grid, so that a press
            // there selects the row, while empty space in other blocks hits nothing.
            if (Glyph* inside = block->glyphAt(x, y))
                return inside;
            return block->isRow() ? this : nullptr;
        }
        y -= block->_height + BlockGap;
        // A gap belongs to the block below it.
        if (y < 0)
            return block->_next != nullptr && block->_next->isRow() ? this : nullptr;
    }
    return nullptr;
}

void Grid::itemSize(Metrics& out)
{
    out.desired = _metrics.desired;
    out.minimum = _metrics.minimum;
    out.natural = _metrics.natural;
    out.maximum = _metrics.maximum;
}

}  // namespace qv
