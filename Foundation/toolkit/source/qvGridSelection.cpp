#include "toolkit/qvGridSelection.h"

#include <algorithm>

#include "core/comException.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvManager.h"

namespace qv {

namespace {

constexpr int Levels = 4;
constexpr int RingSize = 4;

// The last identities pushed at one level before the focus row.
struct Ring {
    int ids[RingSize] = {0, 0, 0, 0};
    int pushes = 0;
    int position = RingSize - 1;

    void push(int identity)
    {
        position = (position + 1) % RingSize;
        ids[position] = identity;
        ++pushes;
    }
};

}  // namespace

// ---- Items --------------------------------------------------------------------------------------

void GridSelection::Item::dealloc()
{
    _object.clear();
    com::Object::dealloc();
}

GridSelection::Items* GridSelection::Items::create() { return com::autorelease(new Items()); }

void GridSelection::Items::dealloc()
{
    removeAll();
    com::Object::dealloc();
}

void GridSelection::Items::add(int identity, com::Object* object, int level)
{
    com::Retained<GridSelection::Item> item;
    item.adopt(new GridSelection::Item(identity, object, level));
    addFirst(item);
}

void GridSelection::Items::addBlock(Block* block)
{
    if (block == nullptr)
        throw e::Assertion("block", __FILE__, __LINE__);
    add(block->identity(), block->parameterObject(), block->level());
}

bool GridSelection::Items::contains(int identity, com::Object* object, int level) const
{
    for (GridSelection::Item* item = first(); item != nullptr; item = item->next()) {
        if (level != 0 && level != item->level())
            continue;
        if ((object != nullptr && object == item->object()) || (identity != 0 && identity == item->identity()))
            return true;
    }
    return false;
}

bool GridSelection::Items::containsBlock(Block* block) const
{
    // Of the block's own level only: in a folder grid a folder row (level 0) whose identity is
    // that of a chosen item row is not chosen with it.
    if (block == nullptr)
        return false;
    for (GridSelection::Item* item = first(); item != nullptr; item = item->next()) {
        if (item->level() != block->level())
            continue;
        com::Object* object = block->parameterObject();
        if ((object != nullptr && object == item->object()) ||
            (block->identity() != 0 && block->identity() == item->identity()))
            return true;
    }
    return false;
}

// ---- Recent rows --------------------------------------------------------------------------------

void GridSelection::pushRecent(int identity, int level)
{
    for (int i = std::min(_recentCount, RecentCapacity - 1); i > 0; --i)
        _recent[i] = _recent[i - 1];
    _recent[0] = {identity, level};
    _recentCount = std::min(_recentCount + 1, RecentCapacity);
}

void GridSelection::appendRecent(int identity, int level)
{
    if (_recentCount < RecentCapacity)
        _recent[_recentCount++] = {identity, level};
}

bool GridSelection::findRecent(int& index, int identity, int level) const
{
    for (int i = 0; i < _recentCount; ++i)
        if (_recent[i].identity == identity && _recent[i].level == level) {
            index = i;
            return true;
        }
    return false;
}

void GridSelection::setIdentities(adt::Set<unsigned int>* identities, int level)
{
    if (!_items)
        _items = Items::create();
    else
        _items->removeAll();
    if (identities == nullptr)
        return;
    adt::Set<unsigned int>::Iterate each(identities);
    unsigned int identity = 0;
    while (each.next(identity)) {
        pushRecent(static_cast<int>(identity), level);
        _items->addIdentity(static_cast<int>(identity), level);
    }
}

// ---- Capture and apply --------------------------------------------------------------------------

void GridSelection::capture(Grid* grid)
{
    _recentCount = 0;
    const bool single = grid->isSingleSelection();
    if (single)
        _items.clear();
    else if (!_items)
        _items = Items::create();
    else
        _items->removeAll();
    Block* focus = grid->focusRow();
    if (focus == nullptr || grid->firstBlock() == nullptr)
        return;

    bool passed = false;
    int total = 0, current = 0, placesLeft = 0;
    Ring rings[Levels];
    // The rings from the current level down to a shallower one give their rows, nearest first.
    auto empty = [&](int down) {
        for (int level = current; level > down; --level) {
            Ring& ring = rings[level];
            while (total > 0 && ring.pushes > 0) {
                appendRecent(ring.ids[ring.position], level);
                ring.position = (ring.position + RingSize - 1) % RingSize;
                --ring.pushes;
                --total;
            }
        }
    };
    for (Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock()) {
        if (!single && block->selected())
            _items->addBlock(block);
        if (!block->isRow())
            continue;
        const int level = std::clamp(block->level(), 0, Levels - 1);
        if (!passed) {
            if (level > current) {
                for (int deeper = current + 1; deeper <= level; ++deeper)
                    rings[deeper] = Ring();
                current = level;
            } else if (level < current) {
                for (int deeper = current; deeper > level; --deeper)
                    total -= rings[deeper].pushes;
                current = level;
            }
            if (block == focus) {
                passed = true;
                appendRecent(block->identity(), block->level());
                total = std::min(total, 2);
                placesLeft = 4 - total;
            } else {
                rings[level].push(block->identity());
                ++total;
            }
            continue;
        }
        if (level > current || placesLeft <= 0)
            continue;
        if (level < current) {
            empty(level);
            current = level;
        }
        --placesLeft;
        appendRecent(block->identity(), block->level());
        if (single && placesLeft == 0)
            break;
    }
    if (passed && placesLeft > 0)
        empty(-1);
}

void GridSelection::apply(Grid* grid)
{
    Block* candidate = nullptr;
    int best = RecentCapacity;
    for (Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock()) {
        int index = 0;
        if (!block->isRow() || !findRecent(index, block->identity(), block->level()) || index >= best)
            continue;
        candidate = block;
        best = index;
        if (index == 0)
            break;
    }
    if (grid->isSingleSelection()) {
        if (candidate != nullptr)
            grid->setBlockSelected(candidate, true);
        return;
    }
    if (Manager* manager = grid->findManager()) {
        Grid::ChangeLock lock(grid);
        Block* firstSelected = nullptr;
        for (Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock()) {
            if (!block->isRow())
                continue;
            const bool selected = containsBlock(block);
            grid->setBlockSelected(block, selected);
            if (selected && firstSelected == nullptr)
                firstSelected = block;
        }
        if (Block* focus = candidate != nullptr ? candidate : firstSelected)
            grid->_focusRow = focus;
        manager->scrollIntoView(grid);
        return;
    }
    Block* firstSelected = nullptr;
    for (Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock()) {
        if (!block->isRow())
            continue;
        block->_selected = containsBlock(block);
        if (block->_selected && firstSelected == nullptr)
            firstSelected = block;
    }
    if (Block* focus = firstSelected != nullptr ? firstSelected : candidate)
        grid->_focusRow = focus;
    if (firstSelected == nullptr && grid->_focusRow != nullptr)
        grid->_focusRow->_selected = true;
}

}  // namespace qv
