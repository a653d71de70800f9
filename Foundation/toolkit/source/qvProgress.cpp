/*
 * Draws the tree of progress nodes as blocks of a grid, and keeps that picture in step with the
 * changes its base class hands out. Changes arrive in two ways: progressDidChange moves the
 * current percent bar, while Progress::update leads to applyChanges, which creates, rewrites or
 * removes whole blocks. The node's object slot remembers the block that shows it. Item and display
 * refer to each other, so the display holds the item just while someone besides the item holds the
 * display. Stopping is final: it drops the writers, the bar and the item, and later calls find
 * nothing to do.
 */
#include "toolkit/qvProgress.h"

#include "core/comException.h"
#include "system/comProgress.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvPercent.h"
#include "toolkit/qvWrite.h"

namespace qv {

namespace {

constexpr int CaptionSize = 1000;
constexpr int RightAligned = 2;

}  // namespace

// ---- ProgressDisplay ------------------------------------------------------------------------

ProgressDisplay::ProgressDisplay(Progress* progress) : _progress(progress)
{
    _lay = Lay::create();
    _write = Write::create();
}

ProgressDisplay* ProgressDisplay::create(Progress* progress)
{
    ProgressDisplay* display = com::autorelease(new ProgressDisplay(progress));
    display->rootProgress();
    return display;
}

// Goes through halt rather than stop, because stop takes a new hold on this display, which must
// not happen while it is being destroyed.
void ProgressDisplay::dealloc()
{
    halt();
    com::ProgressDisplay::dealloc();
}

// A second holder has appeared, so the item must live as long as the display may be used from
// outside. The flag keeps this to one retain however often the call comes.
void ProgressDisplay::didBecomeShared()
{
    if (_progress == nullptr || _holdsProgress)
        return;
    _holdsProgress = true;
    _progress->retain();
}

// The opposite of didBecomeShared: the remaining hold is the item's own, and keeping the item
// retained now would leave a cycle that neither side could end.
void ProgressDisplay::didBecomeUnique()
{
    if (!_holdsProgress)
        return;
    _holdsProgress = false;
    // Releasing the item may end it, and with it the last other hold on this display: nothing
    // may follow the release.
    _progress->release();
}

// The local hold keeps the display alive through halt, where detaching and releasing the item may
// drop the other holds on it.
void ProgressDisplay::stop()
{
    com::Retained<ProgressDisplay> keep = this;
    halt();
}

void ProgressDisplay::halt()
{
    if (_stopped)
        return;
    _stopped = true;
    // The item and the flag are copied and the fields cleared before detach and release, so a call
    // that comes back in during either one finds a stopped display with no item. The release comes
    // last since it may end the item.
    Progress* item = _progress;
    const bool held = _holdsProgress;
    _progress = nullptr;
    _holdsProgress = false;
    _lay.clear();
    _bar.clear();
    _write.clear();
    detach();
    if (held)
        item->release();
}

void ProgressDisplay::progressDidChange()
{
    if (_stopped || !_bar)
        return;
    int32_t percent = 0;
    int32_t scale = 0;
    // Drains the waiting percent values, so the bar ends on the latest one. A scale of 0 means the
    // amount is unknown.
    while (takePercent(percent, scale)) {
        if (scale == 0)
            _bar->setIndeterminate();
        else
            _bar->setValue(percent, scale);
    }
}

void ProgressDisplay::applyChanges()
{
    com::Retained<ProgressDisplay> keep = this;
    com::ProgressChange change;
    // Changes left after a stop are still taken, so the loop runs until none remain, but they are
    // not drawn.
    while (takeChange(change)) {
        if (_stopped)
            continue;
        switch (change.kind) {
        // Without a bar there is nothing to move, so the node is drawn again in full, which
        // creates a bar if it is the fore node and has a percent.
        case com::ProgressChange::PercentOnly:
            if (_bar)
                updatePercent(change);
            else
                showNode(change);
            break;
        case com::ProgressChange::Update: showNode(change); break;
        case com::ProgressChange::Removed: removeNode(change); break;
        default: break;
        }
    }
}

void ProgressDisplay::updatePercent(const com::ProgressChange& change)
{
    if (!_bar)
        return;
    // The percent counts in hundredths: 2500 of 10000 fills a quarter of the bar.
    if (change.percentMode == com::ProgressChange::Value)
        _bar->setValue(change.percent, 10000);
    else
        _bar->setIndeterminate();
}

// Gives null for a node that has not been drawn yet. An object that is not a block throws, since
// showNode stores nothing else there.
Block* ProgressDisplay::blockOf(com::ProgressNode* node)
{
    if (node == nullptr || node->object() == nullptr)
        return nullptr;
    Block* block = nullptr;
    Glyph* glyph = dynamic_cast<Glyph*>(node->object());
    if (glyph == nullptr || !glyph->asBlock(block))
        throw e::Assertion("block", __FILE__, __LINE__);
    return block;
}

void ProgressDisplay::removeNode(const com::ProgressChange& change)
{
    Block* block = blockOf(change.node.get());
    if (block == nullptr)
        return;
    // The block may have left this grid already. The node forgets it in either case, so showing
    // the node again builds a new block.
    if (block->grid() == _progress)
        _progress->removeBlock(block);
    change.node->setObject(nullptr);
}

// With the caption "file": index 3 of 10 gives "file 3 of 10", index 0 with total 1 gives "1
// file", and index 0 with total 10 gives "10 file(s)".
com::String ProgressDisplay::countText(const com::String& itemCaption, int itemIndex, int itemTotal)
{
    if (itemIndex >= 1)
        return com::String::formatted("%s %d of %d", itemCaption.cString(), itemIndex, itemTotal);
    if (itemTotal == 1)
        return com::String::formatted("1 %s", itemCaption.cString());
    return com::String::formatted("%d %s(s)", itemTotal, itemCaption.cString());
}

void ProgressDisplay::newBar(Cell* cell, int indent)
{
    _write->newPara(cell, false);
    _write->setLeftIndent(indent);
    _write->setWrapIndent(indent);
}

void ProgressDisplay::showNode(const com::ProgressChange& change)
{
    com::ProgressNode* node = change.node.get();
    if (_progress == nullptr || node == nullptr)
        return;
    com::Retained<ProgressDisplay> keep = this;
    const int depth = node->depth();
    const int indent = Progress::IndentPerLevel * depth;

    Block* block = blockOf(node);
    if (block != nullptr) {
        // A known node keeps its block, and so its place in the grid; the cells are emptied and
        // written afresh.
        block->removeAllCells();
    } else {
        // A child goes below its parent and the parent's children so far, not at the end.
        Block* after = blockOf(change.parentNode.get());
        if (after != nullptr && after->grid() == _progress) {
            // A block's identity is its node's depth. For a child at depth 2 the walk passes
            // following blocks of depth 2 and more and stops before the next one of depth 1 or 0.
            while (after->nextBlock() != nullptr && after->nextBlock()->identity() >= depth)
                after = after->nextBlock();
        } else {
            after = _progress->lastBlock();
        }
        block = Block::create(Block::Band, depth);
        _progress->insertBlock(block, after);
        node->setObject(block);
    }
    _lay->setBlock(block);

    newBar(_lay->cell(), indent);
    if (change.isFore)
        _write->boldFont(CaptionSize);
    else
        _write->plainFont(CaptionSize);
    _write->textString(change.caption);

    if (change.itemTotal > 0) {
        _write->newPara(_lay->cell(), false);
        _write->setAlignment(RightAligned);
        _write->plainFont(CaptionSize);
        _write->textString(countText(change.itemCaption, change.itemCount, change.itemTotal));
        if (change.isOnCurrentPath) {
            _lay->nextRow();
            newBar(_lay->cell(2), indent + Progress::BarIndent);
            Percent* bar = _write->percent();
            // Weights win over plain counts when there are some: item 1 of 4 with 90 of 100 weight
            // done shows 90 percent, not 25.
            if (change.weightTotal > 0)
                bar->setValue64(change.weightDone, change.weightTotal);
            else
                bar->setValue(change.itemCount, change.itemTotal);
        }
    }
    _write->close();

    if (change.isFore) {
        // The fore node owns the bar that later percent changes move. Other nodes leave _bar
        // alone, and a fore node without a percent leaves it empty.
        _bar.clear();
        if (change.percentMode != com::ProgressChange::NoPercent) {
            _lay->nextRow();
            newBar(_lay->cell(2), indent + Progress::BarIndent);
            _bar = _write->percent();
            if (change.percentMode == com::ProgressChange::Value)
                _bar->setValue(change.percent, 10000);
        }
        _write->close();
    }
    _lay->nextRow();
    _lay->releaseBlock();
}

// ---- Progress -------------------------------------------------------------------------------

Progress* Progress::create()
{
    Progress* item = com::autorelease(new Progress());
    item->_display = ProgressDisplay::create(item);
    return item;
}

void Progress::dealloc()
{
    // Nothing holds the item any more, so the display no longer holds it either.
    com::Retained<ProgressDisplay> display = std::move(_display);
    // The display was moved out of _display first, so update and rootProgress find none while it
    // stops. It is let go before the grid underneath is torn down.
    if (display)
        display->stop();
    display.clear();
    _listPrevious = _listNext = nullptr;
    Grid::dealloc();
}

com::Progress* Progress::rootProgress() const
{
    if (!_display || _display->isStopped())
        return nullptr;
    return _display->rootProgress();
}

void Progress::update()
{
    if (_display)
        _display->applyChanges();
}

void Progress::detached(Glyph* parent)
{
    // Reacts just to the item's own paragraph being the parent; detaching from another parent
    // leaves the display running. Once moved out, the display is not created again for this item.
    if (parent == nullptr || parent != static_cast<Glyph*>(para()) || !_display)
        return;
    com::Retained<ProgressDisplay> display = std::move(_display);
    display->stop();
}

}  // namespace qv
