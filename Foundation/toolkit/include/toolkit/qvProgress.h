// Progress grids: how a page shows the progress tree of its worker thread.
//
// A qv::Progress is a single-selection grid with one non-selectable block per progress node,
// indented by the node's depth: the node's caption (bold for the step being worked on), its
// item count ("record 3 of 10") and bars. Its qv::ProgressDisplay owns the tree's manager; the
// worker changes the tree from its own thread, the manager queues the changes, and the page
// manager's timer drains them into blocks and bars on the GUI thread (update, every tenth tick).
// Only the percent of the active step reaches the display at once, as the manager reports it.
//
// Ownership: the item holds its display; the display holds the item back only while something
// besides the item (the manager, while a worker reports) holds the display, so the item lives as
// long as the work can still reach it. Taking the item out of its paragraph, or its end, stops
// the display: later changes are dropped. Each node keeps its block as its user object.
// GUI thread only, except what the manager does under its own lock.
#pragma once

#include <cstdint>

#include "system/comProgressManager.h"
#include "system/comProgressNode.h"
#include "toolkit/qvBodyList.h"
#include "toolkit/qvGrid.h"

namespace com {
class Progress;
}

namespace qv {

class Lay;
class Percent;
class Progress;
class Write;

class ProgressDisplay : public com::ProgressDisplay {
public:
    // A display for the item with its writer, lay and manager (made at once); autoreleased.
    static ProgressDisplay* create(Progress* progress);
    void dealloc() override;
    void didBecomeShared() override;
    void didBecomeUnique() override;
    // The manager's notice: only the overall percent is taken here, into the current bar.
    void progressDidChange() override;

    // Draws every queued change into the grid.
    void applyChanges();
    void showNode(const com::ProgressChange& change);
    void removeNode(const com::ProgressChange& change);
    void updatePercent(const com::ProgressChange& change);
    // The manager stops reporting here; the item, the lay, the bar and the writer are let go.
    void stop();

    bool isStopped() const { return _stopped; }
    Progress* progress() const { return _progress; }
    Percent* currentBar() const { return _bar.get(); }

    // The count text of a node that counts items: "record 3 of 10", "1 record", "4 record(s)".
    static com::String countText(const com::String& itemCaption, int itemIndex, int itemTotal);

private:
    explicit ProgressDisplay(Progress* progress);
    void halt();
    Block* blockOf(com::ProgressNode* node);
    void newBar(Cell* cell, int indent);

    Progress* _progress;
    bool _holdsProgress = false;
    bool _stopped = false;
    com::Retained<Lay> _lay;
    com::Retained<Percent> _bar;
    com::Retained<Write> _write;
};

class Progress : public Grid, public BodyListed<Progress> {
public:
    static constexpr int IndentPerLevel = 20;
    static constexpr int BarIndent = 10;

    // A new item with its display; autoreleased.
    static Progress* create();
    void dealloc() override;

    // The root of the display's tree, for the page's worker; null once the display stopped.
    com::Progress* rootProgress() const;
    // Applies the queued changes (the page manager's periodic refresh).
    void update();
    ProgressDisplay* display() const { return _display.get(); }

    // The body's list of progress grids (the focus list links through CanBeTheFocus).
    using BodyListed<Progress>::link;
    using BodyListed<Progress>::unlink;
    Progress* nextProgress() const { return _listNext; }

    bool asProgress(Progress*& out) override
    {
        out = this;
        return true;
    }
    // Taken out of its own paragraph: the display stops. An enclosing glyph's detaching does not.
    void detached(Glyph* parent) override;

private:
    Progress() : Grid(1) {}

    com::Retained<ProgressDisplay> _display;
};

}  // namespace qv
