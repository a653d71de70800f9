/*
 * Puts clickable text into a paragraph: a Link heads a run of parts and paints them in the ink for
 * its state, and the EndOfLink behind them sets the ink back. placed remembers the line cursor and
 * drops the old rectangles; those added afterwards are what hits and pointBelow work from. A press
 * makes a Capture, and a release inside the rectangles leads to click, which asks the guard and
 * then runs the action. Repaints of a link alone start again from the remembered cursor, and in
 * the erase modes stop at its end. Rectangle nodes come from one free list shared by the links.
 */
#include "toolkit/qvLink.h"

#include <algorithm>

#include "containers/adtSet.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvManager.h"
#include "ui/themeNamed.h"
#include "ui/winFont.h"

namespace qv {

// ---- Rectangle pool -------------------------------------------------------------------------

namespace {

// Free nodes are chained through the same next field that links a Link's rectangles, so a node can
// be in one list at a time.
Link::RectNode* freeNodes = nullptr;
// Never falls: giveBack returns nodes to the free list, not to the heap.
int nodeBlocks = 0;

// Pops the head of the free list. When the list is empty, 100 nodes are allocated at once and
// chained in order: the first call returns block[0] and leaves block[1] as the head, and block[99]
// ends the chain.
Link::RectNode* takeNode()
{
    if (freeNodes == nullptr) {
        constexpr int BlockSize = 100;
        Link::RectNode* block = new Link::RectNode[BlockSize];
        ++nodeBlocks;
        for (int i = 0; i < BlockSize; ++i)
            block[i] = Link::RectNode{i + 1 < BlockSize ? &block[i + 1] : nullptr, win::Rect()};
        freeNodes = block;
    }
    Link::RectNode* node = freeNodes;
    freeNodes = node->next;
    // Cuts the node off from the free list; a walk along next would otherwise run on into free
    // nodes.
    node->next = nullptr;
    return node;
}

// Pushes the nodes back one by one, so a list a, b, c comes to lie as c, b, a at the head of the
// free list. A null list does nothing.
void giveBack(Link::RectNode* list)
{
    while (list != nullptr) {
        // Must be read before next is overwritten to point into the free list.
        Link::RectNode* next = list->next;
        list->next = freeNodes;
        freeNodes = list;
        list = next;
    }
}

}  // namespace

int Link::poolBlockCount() { return nodeBlocks; }

// ---- A link greyed for a reason ---------------------------------------------------------------

namespace {

class ReasonGuard : public Link::Guard {
public:
    ReasonGuard(const com::String& caption, const com::String& reason) : _caption(caption), _reason(reason) {}
    // The throw leaves Link::click before it can reach the action.
    void ask(Link&) override { throw LinkNotAvailable(_caption, _reason); }

private:
    com::String _caption;
    com::String _reason;
};

}  // namespace

// The reason becomes text of the exception itself; the caption is kept apart and shows up in
// describe.
LinkNotAvailable::LinkNotAvailable(const com::String& caption, const com::String& reason) : _caption(caption)
{
    addText(reason);
}

void LinkNotAvailable::describe(com::Retained<e::Trace>& list) const
{
    writeLine(list, "Not Available");
    if (!_caption.isEmpty())
        writeLine(list, " - Not available: %s", _caption.cString());
}

// The link is disabled but still takes a press, because glyphAtInLine accepts one with a guard.
// click then asks that guard, which throws the reason; the tip gives the same reason without a
// press.
void disableForReason(Link& link, const com::String& caption, const com::String& reason)
{
    link.setEnabled(false);
    link.setTip(reason);
    link.setGuard(com::autorelease(new ReasonGuard(caption, reason)));
}

// ---- Link -----------------------------------------------------------------------------------

Link* Link::create(const Pass& pass, int shortCut) { return com::autorelease(new Link(pass, shortCut)); }

void Link::dealloc()
{
    clearRects();
    _action.clear();
    _guard.clear();
    Field::dealloc();
}

// Greying also disables, but taking the grey away does not enable: after setGreyed(true) and
// setGreyed(false) the link stays disabled until setEnabled(true) is called.
void Link::setGreyed(bool greyed)
{
    _greyed = greyed;
    if (greyed)
        setEnabled(false);
}

void Link::click()
{
    // Decided before the guard runs, so a guard that enables or disables the link does not change
    // this click. A disabled link with a guard gets as far as the guard and no further.
    const bool follows = isEnabled() && !_action.isEmpty();
    if (!follows && !_guard)
        return;
    InteractionLock lock(this);
    // The guard or the action may replace the content that holds this link, and the link is still
    // used after the guard returns.
    com::Retained<Link> keep(this);
    if (_guard) {
        // Holds the guard while it runs, since ask is handed the link and could give it another
        // guard.
        com::Retained<Guard> asked(_guard);
        asked->ask(*this);
    }
    if (!follows)
        return;
    Manager* owner = nullptr;
    if (manager(owner))
        owner->linkWillAct(this);
    _action.call(this);
}

// Gives the left edge of the leftmost rectangle and the bottom of the lowest, added to the origin.
// A link that starts at x 200 on a line with bottom 15 and wraps to x 0 on one with bottom 30
// gives the origin plus (0, 30). Without rectangles, or when disabled without a tip, it gives the
// plain origin.
void Link::pointBelow(win::Point& out)
{
    origin(out);
    if ((!isEnabled() && _tip.isEmpty()) || _rects == nullptr)
        return;
    int left = _rects->rect.left, bottom = _rects->rect.bottom;
    for (RectNode* node = _rects->next; node != nullptr; node = node->next) {
        left = std::min(left, node->rect.left);
        bottom = std::max(bottom, node->rect.bottom);
    }
    out.offset(left, bottom);
}

int Link::firstTextWidth()
{
    Text* text = nullptr;
    return nextPart() != nullptr && nextPart()->asText(text) ? text->width() : 0;
}

// Adds at the front, so the list runs from newest to oldest; hits and pointBelow do not depend on
// the order. The node stays the link's own and goes back to the pool with clearRects.
Link::RectNode* Link::addRect(const win::Rect& rect)
{
    RectNode* node = takeNode();
    node->rect = rect;
    node->next = _rects;
    _rects = node;
    return node;
}

void Link::clearRects()
{
    giveBack(_rects);
    // The nodes now belong to the free list, so the link must not keep pointing at them.
    _rects = nullptr;
}

// Takes a point relative to the link's origin, as the rectangles are.
bool Link::hits(int x, int y) const
{
    for (RectNode* node = _rects; node != nullptr; node = node->next) {
        if (node->rect.contains(x, y))
            return true;
    }
    return false;
}

void Link::setCursor(int x, int y) { win::Window::showCursor(isEnabled() ? HandCursor : ArrowCursor); }

// Paints the parts after the link again, from where placed left the cursor. It works on a copy, so
// the remembered cursor stays good for the next repaint.
void Link::paintFollowing(Canvas& canvas, int x, int y, int mode, theme::Color* ink)
{
    if (nextPart() == nullptr)
        return;
    Para::LineCursor cursor = _placedCursor;
    cursor.offset(x, y);
    cursor.mode = mode;
    canvas.setInk(ink);
    nextPaint(canvas, cursor);
}

// Grey wins over hot, so a greyed link looks the same with the mouse on it. The two erase modes
// also make EndOfLink stop the walk, which keeps the text behind the link from being painted
// again.
void Link::paintHot(Canvas& canvas, int x, int y, bool hot)
{
    if (_greyed)
        paintFollowing(canvas, x, y, _placedCursor.mode, &theme::named::paperInactive);
    else if (hot)
        paintFollowing(canvas, x, y, Para::LineCursor::EraseUnderline, &theme::named::linkHover);
    else
        paintFollowing(canvas, x, y, Para::LineCursor::Erase, &theme::named::link);
}

// Chooses ink and underline as paintInLine does; the two must agree, or a link would change its
// look when repainted alone.
void Link::paintAlone(Canvas& canvas, int x, int y)
{
    if (isEnabled())
        paintFollowing(canvas, x, y, _placedCursor.mode, &theme::named::link);
    else if (_greyed)
        paintFollowing(canvas, x, y, _placedCursor.mode, &theme::named::paperInactive);
    else
        paintFollowing(canvas, x, y, Para::LineCursor::Underline, &theme::named::linkInactive);
}

// A disabled link joins in when it has a guard and answers its key, so that the key reaches click
// and the guard can respond.
void Link::collectShortCuts(adt::Set<Link>* links, int key)
{
    if (key == _shortCut && (isEnabled() || (_guard && _answersKey)))
        links->insert(this);
}

Glyph::Capture* Link::mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y)
{
    // Button 1 alone starts a capture. Nothing is followed yet: the click comes with the release,
    // in Capture::mouseUp.
    if (button != 1)
        return nullptr;
    return com::autorelease(new Capture(this, support));
}

void Link::origin(win::Point& out) { PartOfPara::origin(out); }

void Link::paintInLine(Canvas& canvas, Para::LineCursor& cursor)
{
    // An EndOfLink has already ended this repaint.
    if (cursor.stopped)
        return;
    if (isEnabled()) {
        canvas.setInk(&theme::named::link);
    } else if (_greyed) {
        canvas.setInk(&theme::named::paperInactive);
    } else {
        // Set on the shared cursor, so it carries over to the parts that follow until EndOfLink
        // puts Plain back.
        cursor.mode = Para::LineCursor::Underline;
        canvas.setInk(&theme::named::linkInactive);
    }
    ItemOfPara::paintInLine(canvas, cursor);
}

void Link::layoutInLine(Para::LineBuilder& builder)
{
    // The paragraph's own "..." link ends the walk: neither it nor its dots take room on the
    // lines; the paragraph places it after the content.
    if (builder.noWrapLink == this)
        return;
    ItemOfPara::layoutInLine(builder);
}

void Link::measureInLine(Para::MeasureContext& context)
{
    // The "..." link of a no-wrap paragraph ends the measure; any other link is an item, which
    // keeps the paragraph from collapsing.
    if (context.noWrapLink == this)
        return;
    ItemOfPara::measureInLine(context);
}

Glyph* Link::glyphAtInLine(int x, int y)
{
    // A disabled link with a guard takes a press to say why; any with a tip answers a tip search.
    if ((isEnabled() || _guard || (_searches > 0 && !_tip.isEmpty())) && hits(x, y))
        return this;
    return nextGlyphAt(x, y);
}

// Rectangles of an earlier layout are dropped here, before new ones are added, and the cursor is
// copied as the starting point for paintFollowing.
void Link::placed(Para::LineCursor& cursor, Glyph*& owner)
{
    owner = this;
    clearRects();
    _placedCursor = cursor;
}

Link::Capture::Capture(Link* link, Glyph::Capture::Support* support) : Glyph::Capture(support), _link(link) {}

bool Link::Capture::setCursor(int x, int y)
{
    // Goes by the enabled state alone, so the cursor keeps its shape while the mouse is dragged
    // off the link.
    win::Window::showCursor(_link->isEnabled() ? HandCursor : ArrowCursor);
    return true;
}

bool Link::Capture::hitTest(int x, int y) { return _link->hits(x, y); }

// The highlight follows the mouse in and out of the link, showing whether a release at this point
// would click.
void Link::Capture::mouseMove(int x, int y)
{
    if (hitTest(x, y))
        hotOwner();
    else
        unhot();
}

void Link::Capture::mouseUp(int x, int y)
{
    // Releasing outside the link gives the click up.
    if (!hitTest(x, y))
        return;
    // The highlight goes before click, whose action may change the page under it.
    unhot();
    _link->click();
}

// ---- End of link ----------------------------------------------------------------------------

EndOfLink* EndOfLink::create(bool marked) { return com::autorelease(new EndOfLink(marked)); }

void EndOfLink::paint(Canvas& canvas, int x, int y)
{
    // The arrow takes the ink the link has set, so it must be drawn before the ink goes back to
    // that of plain text.
    if (_marked)
        canvas.drawDownArrow(x + 7, y + _markHeight / 2, canvas.currentInk()->value());
    canvas.setInk(&theme::named::paperInk);
}

void EndOfLink::paintInLine(Canvas& canvas, Para::LineCursor& cursor)
{
    if (cursor.stopped)
        return;
    // These modes repaint one link alone: its mark is still drawn, then the walk stops. In other
    // modes the underline ends here and the line goes on. The y passed on is the top of the item:
    // a line baseline of 40 and an own baseline of 12 give 28.
    if (cursor.mode == Para::LineCursor::EraseUnderline || cursor.mode == Para::LineCursor::Erase) {
        paint(canvas, cursor.x, cursor.baselineY - baseline());
        cursor.stopped = true;
        return;
    }
    cursor.mode = Para::LineCursor::Plain;
    ItemOfPara::paintInLine(canvas, cursor);
}

void EndOfLink::measureInLine(Para::MeasureContext& context)
{
    // Without a mark the end takes no part in the measure as an item, so it does not keep a
    // paragraph from collapsing.
    if (!_marked) {
        nextMeasure(context);
        return;
    }
    // paint centres the arrow on this height, so an ascent of 12 puts it 6 below the top.
    _markHeight = win::Font::plain(1000)->ascent();
    ItemOfPara::measureInLine(context);
}

void EndOfLink::itemSize(Metrics& out)
{
    if (_marked) {
        out.desired = out.minimum = out.natural = MarkWidth;
        out.maximum = MarkWidth;
    } else {
        out = Metrics();
    }
}

}  // namespace qv
