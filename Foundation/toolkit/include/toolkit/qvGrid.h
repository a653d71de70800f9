// Grids: the toolkit's tables. A grid is an item of a paragraph that stacks blocks (rows,
// headers, footers), 2 pixels apart; a block holds cells, sections placed in columns and rows
// inside it, and every block lines up in the grid's one set of columns (qvGridColumns.h).
//
// A grid with a selectable row (a block of kind 1) takes the keyboard focus as a whole, keeps a
// focus row, and lets the user select one row (single selection, mode 1) or any set of rows
// (multiple selection) with the keys (Up, Down, Page Up, Page Down, Home, End, with Shift to
// extend; Enter activates) and the mouse (click, Shift, Ctrl, drag). Every change of the
// selection or the focus row calls the selection-changed closure, once per ChangeLock.
//
// A grid holds a reference on each of its blocks, a block on each of its cells. GUI thread only.
#pragma once

#include <cstdint>

#include "containers/adtSet.h"
#include "containers/adtSetOfInt.h"
#include "system/comClosure.h"
#include "toolkit/qvCanBeTheFocus.h"
#include "toolkit/qvGridColumns.h"
#include "toolkit/qvPartOfPara.h"
#include "toolkit/qvSect.h"

namespace theme {
class Color;
}

namespace var {
class Identity;
}

namespace qv {

class Block;
class Grid;

class Cell : public Sect {
public:
    // Asserts "block!=0" and "block->grid()!=0"; appended to the block's cells.
    static Cell* create(Block* block, int firstColumn, int row, int columns, int rowSpan);

    int firstColumn() const;
    int columns() const;
    int row() const { return _row; }
    int rowSpan() const { return _rowSpan; }
    int rowEnd() const { return _row + _rowSpan; }
    win::Point position() const { return _position; }
    SpanOfGrid* span() const { return _span; }
    Cell* nextCell() const { return _next; }
    Block* block() const { return _block; }
    void place(int y);
    void dropSpan(Grid* grid);
    // Takes the cell out of the block's list (`cells`, which the block keeps), giving up its
    // span and its rows; the reference the block held passes to the caller. Asserts
    // "_block==block", "_block!=0" and "*q!=0" (the cell is in the list).
    void detach(Block* block, Cell*& cells);
    using Glyph::detach;

    void background(theme::Color*& paper, bool& selected, win::Rect& area) override;
    bool manager(Manager*& out) override;
    bool parent(Glyph*& out) override;
    void setNeedsLayout() override;
    void origin(win::Point& out) override;
    bool nextFocusAfter(Glyph*& out, Para* para) override;

private:
    friend class Block;
    Cell() : Sect(1) {}

    Block* _block = nullptr;
    int32_t _row = 0;
    Cell* _next = nullptr;
    int32_t _rowSpan = 1;
    win::Point _position;
    SpanOfGrid* _span = nullptr;
};

class Block : public Glyph {
public:
    enum Kind { Band = 0, Row = 1 };

    static Block* create(int kind = Band, int identity = 0, int level = 0);
    static Block* createWithObject(int kind, int identity, com::Object* object, int level);
    void dealloc() override;

    Cell* addCell(int firstColumn, int row, int columns = 1, int rowSpan = 1);
    bool cellAt(Cell*& out, int index) const;
    bool findFocusableInCells(Glyph*& out, Cell* after);
    bool findFocusableAfterCell(Glyph*& out, Cell* cell);
    bool next(Block*& out) const;
    bool previous(Block*& out) const;
    void extendRows(int row, int rowSpan);
    // Lays the rows out to the columns' widths; rows get their paper by the parity.
    void layoutRows(bool parity);
    // Detaches the cell and lets go of it; the cell must be one of the block's.
    void removeCell(Cell* cell);
    void removeAllCells();
    void removeFromGrid();
    void setSelected(bool selected);
    void rememberSelection() { _remembered = _selected; }
    void revertSelection();
    void setPaper(theme::Color* paper) { _paper = paper; }
    void setParameterObject(com::Object* object) { _parameterObject = object; }
    bool rect(win::Rect& out);

    bool isRow() const { return _kind == Row; }
    int kind() const { return _kind; }
    int identity() const { return _identity; }
    int level() const { return _level; }
    com::Object* parameterObject() const { return _parameterObject; }
    bool selected() const { return _selected; }
    int height() const { return _height; }
    int rows() const { return _rows; }
    Grid* grid() const { return _grid; }
    Cell* firstCell() const { return _cells; }
    Block* nextBlock() const { return _next; }
    Block* previousBlock() const { return _previous; }
    theme::Color* paper() const { return _paper; }

    Glyph::Iterate* iterate() override;
    int baseline() override { return _baseline; }
    bool asBlock(Block*& out) override
    {
        out = this;
        return true;
    }
    void background(theme::Color*& paper, bool& selected, win::Rect& area) override;
    void paint(Canvas& canvas, int x, int y) override;
    bool manager(Manager*& out) override;
    bool firstFocus(Glyph*& out) override { return findFocusableInCells(out, nullptr); }
    bool nextFocus(Glyph*& out) override;
    bool parent(Glyph*& out) override;
    void collectShortCuts(adt::Set<Link>* links, int key) override;
    void setNeedsLayout() override;
    void measure() override;
    void origin(win::Point& out) override;
    Glyph* glyphAt(int x, int y) override;

private:
    friend class Cell;
    friend class Grid;
    friend class GridSelection;
    void attachTo(Grid* grid, Block* after);
    void detachFrom(Grid* grid);

    int32_t _baseline = 0;
    Grid* _grid = nullptr;
    Cell* _cells = nullptr;
    int32_t _height = 0;
    Block* _next = nullptr;
    int32_t _rows = 0;
    theme::Color* _paper = nullptr;
    int32_t _identity = 0;
    com::Retained<com::Object> _parameterObject;
    int32_t _level = 0;
    Block* _previous = nullptr;
    int32_t _kind = Band;
    bool _selected = false;
    bool _remembered = false;
};

class Grid : public ItemOfPara, public CanBeTheFocus {
public:
    static constexpr int BlockGap = 2;
    static constexpr int RowGap = 4;
    static constexpr int PageRows = 10;
    using Notice = com::Closure<Grid*>;

    // Holds notifications back: the closure runs once when the last lock ends, before painting
    // resumes.
    class ChangeLock : public Glyph::PaintLock {
    public:
        explicit ChangeLock(Grid* grid);
        ~ChangeLock() override;

    private:
        com::Retained<Grid> _grid;
    };

    class Capture : public Glyph::Capture {
    public:
        Capture(Grid* grid, Glyph::Capture::Support* support, unsigned keyFlags, int y);
        void mouseMove(int x, int y) override;
        void mouseUp(int x, int y) override;
        void cancel() override;

    private:
        bool _toggle = false;
        com::Retained<Grid> _grid;
        Block* _current = nullptr;
        Block* _anchor = nullptr;
        bool _state = true;
    };

    class DoubleClick : public Glyph::Capture {
    public:
        DoubleClick(Grid* grid, Glyph::Capture::Support* support, int x, int y)
            : Glyph::Capture(support), _grid(grid), _x(x), _y(y)
        {}
        void mouseUp(int x, int y) override;

    private:
        com::Retained<Grid> _grid;
        int _x;
        int _y;
    };

    // The rows a command applies to: the selected rows while the grid has the focus, the block
    // of a focused field inside it, else nothing.
    class IterateSelected : public com::DisableCopying {
    public:
        explicit IterateSelected(Grid* grid);
        bool next(Block*& out, bool& holdsFocusedField);
        bool nextBlock(Block*& out);

    private:
        Block* _next = nullptr;
        bool _onlyOne = false;
    };

    static Grid* create(int selectionMode);
    explicit Grid(int selectionMode) : _selectionMode(selectionMode) {}
    void dealloc() override;

    Notice& selectionChanged() { return _selectionChanged; }
    Notice& activation() { return _activate; }

    // ---- Structure ---------------------------------------------------------------------------
    void insertBlock(Block* block, Block* after);
    void removeBlock(Block* block);
    void removeAllBlocks();
    bool hasBlock(Block* block) const;
    Block* rowAt(int y) const;
    int columnWidth(int index) const;
    GridColumns& columns() { return _columns; }
    void setAttachment(com::Object* object) { _attachment = object; }
    // Overwrites the height of the last layout.
    void setHeight(int height) { _size.height = height; }

    // ---- Focus and selection -----------------------------------------------------------------
    void focusBlock(Block* block);
    bool setBlockSelected(Block* block, bool selected);
    void selectBlocks(Block* from, Block* to, bool toggle, bool state);
    void moveFocusTo(Block* block, bool extend);
    void moveToFirst(bool extend) { moveFocusTo(firstRow(), extend); }
    void moveToLast(bool extend) { moveFocusTo(lastRow(), extend); }
    void moveToNext(bool extend);
    void moveToPrevious(bool extend);
    void pageDown(bool extend);
    void pageUp(bool extend);
    void rememberSelection();
    void revertSelection();
    void selectionDidChange();
    void activate();

    // ---- Queries -----------------------------------------------------------------------------
    bool hasRows() const { return firstRow() != nullptr; }
    Block* firstRow() const;
    Block* lastRow() const;
    bool findFirstSelectedBlock(Block*& out) const;
    bool findBlockByParameterObject(Block*& out, com::Object* object) const;
    bool hasSelection() const;
    bool hasSelection(bool& many) const;
    // The selected row in a single-selection grid, the only one in a multiple-selection grid:
    // false when none is, or as soon as a second selected row is met (the outputs then hold the
    // second's values).
    bool findSelectedIdentityAndLevel(int& identity, int& level) const;
    bool findSelectedIdentity(int& identity) const;
    // Asserts "identity".
    bool findSelectedIdentity(var::Identity* identity, int& level) const;
    bool findSelectedLevel(int& level) const;
    bool findSelectedParameterObject(com::Object*& object) const;

    // Every selected row's block, identity, number or parameter object (rows without an object
    // add none); true when the set is not empty. Each clears its set first and asserts it
    // ("blocks", "identities", "numbers", "objects"). The level forms stop with false at the
    // first selected row whose level differs from the first selected row's, which they give.
    bool selectedBlocks(adt::Set_* blocks) const;
    bool selectedIdentities(adt::Set<unsigned int>* identities) const;
    bool selectedNumbers(adt::SetOf<int>* numbers) const;
    bool selectedIdentitiesOfLevel(adt::Set<unsigned int>* identities, int& level) const;
    bool selectedNumbersOfLevel(adt::SetOf<int>* numbers, int& level) const;
    bool selectedObjects(adt::Set_* objects) const;
    bool selectedObjectsOfLevel(adt::Set_* objects, int& level) const;
    // Where the objects go when the caller keeps them in a collection of its own.
    class ObjectCollection {
    public:
        virtual void clear() = 0;
        virtual void add(com::Object* object) = 0;
        virtual bool isEmpty() = 0;

    protected:
        ~ObjectCollection() = default;
    };
    bool selectedObjectsInto(ObjectCollection& collection) const;
    // The second row, or null; noRows and oneRow tell the counts below two.
    Block* secondRow(bool& noRows, bool& oneRow) const;
    bool hasSingleSelection() const;
    bool hasSingleSelectionOfLevel(int level) const;
    // At least one selected row, all of one level, which it gives.
    bool selectedLevel(int& level) const;
    bool selectedCountAndLevel(int& count, int& level) const;
    bool hasSelectedRowOfLevel(int level) const;
    // The same; many when at least two selected rows have the level.
    bool hasSelectedRowsOfLevel(bool& many, int level) const;
    // At least one row selected and every selected row of the level; many for two or more.
    bool selectionIsOfLevel(bool& many, int level) const;
    bool allSelectedOfLevel(int level) const;
    // Every selected row lies in the group opened by one block of the level.
    bool findGroupIdentity(int& identity, int level) const;
    bool isWithinOneGroup(int level) const;
    bool findGroupObject(com::Object*& object, int level) const;
    // atFirst: the single selected row is the first; atLast: no unselected row of the level
    // follows the selection.
    void selectionEnds(bool& atFirst, bool& atLast, int level) const;

    Block* focusRow() const { return _focusRow; }
    Block* anchor() const { return _anchor; }
    Block* firstBlock() const { return _firstBlock; }
    Block* lastBlock() const { return _lastBlock; }
    int selectionMode() const { return _selectionMode; }
    bool isSingleSelection() const { return _selectionMode == 1; }
    int changeLockCount() const { return _changeLocks; }

    // ---- Glyph -------------------------------------------------------------------------------
    Glyph::Iterate* iterate() override;
    int baseline() override { return _baseline; }
    bool asCanBeTheFocus(CanBeTheFocus*& out) override
    {
        out = this;
        return true;
    }
    bool asGrid(Grid*& out) override
    {
        out = this;
        return true;
    }
    void paint(Canvas& canvas, int x, int y) override;
    bool firstFocus(Glyph*& out) override;
    bool nextFocus(Glyph*& out) override;
    void collectShortCuts(adt::Set<Link>* links, int key) override;
    win::Size size() override { return _size; }
    bool keyDown(int key) override;
    void layout(int width) override;
    void setNeedsLayout() override;
    void measure() override;
    Glyph::Capture* mouseDoubleClick(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x,
                                     int y) override;
    Glyph::Capture* mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y) override;
    bool focusRect(win::Rect& out) override;
    Glyph* glyphAt(int x, int y) override;
    void itemSize(Metrics& out) override;

    // ---- Focus interface ---------------------------------------------------------------------
    bool glyph(Glyph*& out) override
    {
        out = this;
        return true;
    }
    bool mayTakeFocus() override { return _focusRow != nullptr; }

private:
    friend class Block;
    friend class ChangeLock;
    friend class GridSelection;
    void focusRemoved(Block* removed);
    bool findGroup(Block*& group, int level) const;
    bool findSelected(Block*& out) const;

    Notice _selectionChanged;
    Notice _activate;
    int32_t _baseline = 0;
    Block* _focusRow = nullptr;
    int32_t _changeLocks = 0;
    bool _changePending = false;
    Block* _firstBlock = nullptr;
    Block* _anchor = nullptr;
    GridColumns _columns;
    GridMetrics _metrics;
    com::Retained<com::Object> _attachment;
    int32_t _selectionMode;
    win::Size _size;
    Block* _lastBlock = nullptr;
};

}  // namespace qv
