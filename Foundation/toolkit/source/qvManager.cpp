/*
 * Runs the glyphs of one window: it passes keys, mouse and edit commands on to them and keeps a
 * bitmap of the page. Changes queue a glyph or ask for a full paint; paint brings the bitmap up to
 * date and copies it to the window, while hot and animated glyphs may also be drawn there at once.
 * Paint locks hold invalidation back and interaction locks turn input away; both nest, so each
 * lock needs its unlock. One glyph at a time is the focus, and a press makes a Capture that hands
 * the mouse to the pressed glyph in its own coordinates.
 */
#include "toolkit/qvManager.h"

#include "containers/adtSet.h"
#include "platform/MessageBox.h"
#include "platform/WindowSystem.h"
#include "toolkit/qvCanBeTheFocus.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMemo.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWindow.h"
#include "ui/themeNamed.h"

namespace qv {

namespace {

constexpr int EscapeKey = 27;
constexpr int TabKey = 9;
constexpr int EnterCharacter = 13;

// Gives null both for a null glyph and for one that cannot be the focus, so callers have one test
// to make.
CanBeTheFocus* focusableOf(Glyph* glyph)
{
    CanBeTheFocus* focusable = nullptr;
    return glyph != nullptr && glyph->asCanBeTheFocus(focusable) ? focusable : nullptr;
}

}  // namespace

void Manager::beep() { platform::WindowSystem::current().beep(platform::MB_OK); }

Manager::Manager(Window* window) : _window(window) {}

// Closes down in order: queue and locks first, then the focus glyph, which still gets its
// callbacks, then the bitmap and the window pointer, and the base class last.
void Manager::dealloc()
{
    clearQueue();
    // Locks taken for good: from here on nothing is drawn and no input is taken.
    lockInteraction();
    lockPaint();
    _hotGlyph = nullptr;
    _busyTask.clear();
    if (_focus) {
        com::Retained<Glyph> old;
        // take empties _focus and hands its reference to old, so the manager has no focus any more
        // while the glyph's callbacks run.
        old.adopt(_focus.take());
        // An exception from the callbacks is dropped so that the rest of the teardown still
        // happens.
        try {
            old->cancelMode();
            old->didLoseFocus();
        } catch (...) {
        }
    }
    _bitmap.clear();
    _window = nullptr;
    Glyph::dealloc();
}

// ---- Locks ----------------------------------------------------------------------------------

void Manager::unlockPaint()
{
    // An unlock without a lock is ignored, which keeps the count from going below zero.
    if (_paintLocks <= 0)
        return;
    if (_paintLocks > 1) {
        --_paintLocks;
        return;
    }
    // Runs while the last lock is still held, so whatever it marks for repainting does not
    // invalidate by itself. The test below then covers it with a single invalidation.
    willUnlockPaint();
    _paintLocks = 0;
    if (_needsFullPaint || _dirtyCount > 0)
        invalidate();
}

void Manager::lockInteraction()
{
    // The first lock shows the wait cursor; nested ones just raise the count.
    if (_interactionLocks++ == 0)
        win::Window::showCursor(WaitCursor);
}

void Manager::unlockInteraction()
{
    if (_interactionLocks <= 0)
        return;
    // When the last lock goes, the cursor is worked out again for whatever is under the mouse.
    // Going from 2 to 1 changes nothing on the screen.
    if (--_interactionLocks == 0)
        updateCursor();
}

// Under a lock this does nothing, and unlockPaint later looks at the full-paint flag and the queue
// instead. Callers must therefore set one of these first, or the request is lost.
void Manager::invalidateUnlessLocked()
{
    if (_paintLocks == 0)
        invalidate();
}

void Manager::invalidateAll()
{
    _needsFullPaint = true;
    invalidateUnlessLocked();
}

// Asks the window for a repaint; the drawing itself is done when paint is called.
void Manager::invalidate()
{
    if (_window != nullptr && _window->handle() != 0)
        _window->invalidate();
}

// Measuring can move the focus glyph, so its caret is put in place afterwards.
void Manager::relayout()
{
    measure();
    if (_focus)
        _focus->updateCaret();
}

// ---- Focus ----------------------------------------------------------------------------------

bool Manager::getFocus(Glyph*& out)
{
    // Without a focus, out is left as it was.
    if (!_focus)
        return false;
    out = _focus;
    return true;
}

bool Manager::mayFocus(Glyph* glyph)
{
    // Null is allowed because setFocus(nullptr) is how the focus is given up.
    if (glyph == nullptr)
        return true;
    // The glyph must be able to be the focus, be willing at this moment and lie inside a body;
    // mayFocusIn then has the last word.
    CanBeTheFocus* focusable = focusableOf(glyph);
    if (focusable == nullptr || !focusable->mayTakeFocus())
        return false;
    Body* body = nullptr;
    if (!glyph->findEnclosingBody(body))
        return false;
    return mayFocusIn(glyph, body);
}

// Returns true when the focus has changed. False covers a refusal as well as a glyph that is the
// focus already, so it does not mean that the glyph lacks the focus.
bool Manager::setFocus(Glyph* glyph)
{
    if (!mayFocus(glyph))
        return false;
    // Gathers the repaints caused by the losing and the gaining glyph into one invalidation.
    PaintLock lock(this);
    // Comes before the test for an unchanged focus: the window may have lost the keyboard while
    // the glyph stayed the focus.
    if (glyph != nullptr && _window != nullptr && _window->handle() != 0 && !_window->hasFocus())
        _window->setFocus();
    if (glyph == _focus.get())
        return false;
    if (_window != nullptr && _window->handle() != 0)
        _window->clearCaret();
    if (_focus) {
        // The old glyph is kept alive and _focus emptied before its callbacks run, so during them
        // the manager reports no focus.
        com::Retained<Glyph> old = _focus;
        _focus.clear();
        old->cancelMode();
        old->didLoseFocus();
    }
    // Stored before didGetFocus is called, because the caret methods ignore a glyph that is not
    // _focus.
    _focus = glyph;
    if (glyph != nullptr) {
        glyph->didGetFocus();
        scrollIntoView(glyph);
    }
    invalidateAll();
    if (_window != nullptr && _focus)
        _window->focusDidChange(_focus);
    return true;
}

// Asks the focus glyph for its successor first, then goes through the bodies after its own until
// one has a glyph to offer. With no focus the search starts from a null body.
void Manager::focusNext()
{
    Glyph* focusAtStart = _focus;
    Body* start = nullptr;
    if (focusAtStart != nullptr) {
        Glyph* next = nullptr;
        if (focusAtStart->nextFocus(next)) {
            setFocus(next);
            return;
        }
        if (!focusAtStart->findEnclosingBody(start))
            return;
    }
    Body* cursor = start;
    bool found = false;
    for (;;) {
        nextBody(cursor);
        Glyph* first = nullptr;
        // A null cursor is stepped over, which lets the search wrap round. If the search started
        // from null, coming back to null ends it.
        if (cursor != nullptr && cursor->nextFocus(first)) {
            setFocus(first);
            found = true;
            break;
        }
        // Tested after the body was asked, so the starting body gets its turn last and a field
        // earlier in it can still be found.
        if (cursor == start)
            break;
    }
    // Nothing was found. The old focus stays unless it is no longer willing to have it; then the
    // focus is given up.
    if (found || _focus.get() != focusAtStart || focusAtStart == nullptr)
        return;
    CanBeTheFocus* focusable = focusableOf(focusAtStart);
    if (focusable != nullptr && !focusable->mayTakeFocus())
        setFocus(nullptr);
}

// Walks the chain backwards from the glyph before `glyph`; stop is set when the search ends
// (a glyph was focused, or one that cannot be the focus broke the chain).
bool Manager::focusBackwardsFrom(Glyph* glyph, bool& stop)
{
    // The glyph passed in is itself the first candidate, so callers pass the predecessor of the
    // focus or the last focusable glyph of a body.
    for (Glyph* previous = glyph; previous != nullptr;) {
        CanBeTheFocus* focusable = focusableOf(previous);
        if (focusable == nullptr) {
            stop = true;
            return false;
        }
        if (focusable->mayTakeFocus()) {
            setFocus(previous);
            stop = true;
            return true;
        }
        previous = focusable->previous();
    }
    return false;
}

// Mirrors focusNext: first back along the chain of the focus, then through the bodies before it,
// each from its last focusable glyph.
void Manager::focusPrevious()
{
    Body* start = nullptr;
    bool stop = false;
    if (CanBeTheFocus* focusable = focusableOf(_focus)) {
        if (focusBackwardsFrom(focusable->previous(), stop) || stop)
            return;
        if (!_focus->findEnclosingBody(start))
            return;
    }
    Body* cursor = start;
    for (;;) {
        previousBody(cursor);
        if (cursor == nullptr) {
            // A null body means the walk has run off one end. With no starting body that ends the
            // search; otherwise it wraps round and goes on.
            if (start == nullptr)
                return;
            continue;
        }
        if (focusBackwardsFrom(cursor->lastFocusable(), stop) || stop)
            return;
        // Reached after the starting body's own chain was tried from its end, so the fields behind
        // the old focus come last.
        if (cursor == start)
            return;
    }
}

// ---- Repainting -----------------------------------------------------------------------------

Glyph* Manager::canvasFocus()
{
    // Null while the window does not have the keyboard, so canvases made with it show no glyph as
    // the focus.
    return _window != nullptr && _window->handle() != 0 && _window->hasFocus() ? _focus.get() : nullptr;
}

// Paints one layer of a glyph alone: clipped to its background's area, in its background's
// colours, at its origin.
void Manager::paintOver(Canvas& canvas, Glyph* glyph, Layer layer, bool on)
{
    theme::Color* paper = nullptr;
    bool selected = false;
    win::Rect area;
    glyph->background(paper, selected, area);
    win::Canvas::Clip clip(canvas, area);
    Canvas::Push push(canvas, paper, selected);
    win::Point at;
    glyph->origin(at);
    switch (layer) {
    case Layer::Alone: glyph->paintAlone(canvas, at.x, at.y); break;
    case Layer::Hot: glyph->paintHot(canvas, at.x, at.y, on); break;
    case Layer::Focus: glyph->paintFocus(canvas, at.x, at.y); break;
    }
}

// Three ways out: the hot glyph is drawn on the window at once, a glyph already queued is not
// queued again, and any other joins the queue for the next paint. Null is ignored.
void Manager::repaintGlyph(Glyph* glyph)
{
    if (glyph == nullptr)
        return;
    if (glyph == _hotGlyph && _bitmap && _window != nullptr && _window->handle() != 0) {
        // The hot glyph never waits for WM_PAINT: it is drawn onto the window at once.
        CaretLock caret(this);
        win::Window::DC dc(_window);
        Canvas canvas(dc, canvasFocus());
        paintOver(canvas, glyph, Layer::Alone);
        win::Rect focus;
        if (glyph == canvas.focus() && glyph->focusRect(focus))
            theme::named::focus.drawThin(canvas, focus);
        // Comes last because painting the glyph alone has just covered its highlight.
        paintOver(canvas, glyph, Layer::Hot, true);
        return;
    }
    for (int i = 0; i < _dirtyCount; ++i) {
        if (_dirtyGlyphs[i] == glyph)
            return;
    }
    // The queue is full, so one full paint takes its place. The glyphs waiting in it can be
    // dropped, since that paint covers them.
    if (_dirtyCount == QueueLength) {
        clearQueue();
        _needsFullPaint = true;
    } else {
        _dirtyGlyphs[_dirtyCount++] = glyph;
    }
    invalidateUnlessLocked();
}

// Wipes the window around the focus by copying that part back from the bitmap, then draws the
// focus layer afresh. That removes the old decoration of a dragged glyph, which paint puts on the
// window but not into the bitmap.
void Manager::refreshFocus()
{
    if (!_focus || _window == nullptr || _window->handle() == 0)
        return;
    CaretLock caret(this);
    win::Window::DC dc(_window);
    win::Rect focus;
    if (_bitmap && _focus->focusRect(focus)) {
        // Takes in decoration just outside the field: a span from 100 to 200 becomes 92 to 208.
        focus.inflate(8, 8);
        Body* body = nullptr;
        if (_focus->findEnclosingBody(body)) {
            win::Rect area;
            bodyArea(area, body);
            // Keeps the copy inside the body's area; when the field is scrolled out altogether,
            // the size test below skips it.
            focus.intersect(area);
        }
        if (focus.width() > 0 && focus.height() > 0) {
            win::Bitmap::DC source(_bitmap);
            win::Canvas target(dc);
            target.copy(focus.left, focus.top, focus.width(), focus.height(), source, focus.left, focus.top);
        }
    }
    if (_focus->paintsFocus()) {
        Canvas canvas(dc, canvasFocus());
        paintOver(canvas, _focus, Layer::Focus);
    }
}

// ---- Hot glyph ------------------------------------------------------------------------------

bool Manager::setHot(Glyph* glyph)
{
    if (glyph == _hotGlyph)
        return false;
    // showHot works on _hotGlyph, so the old highlight must be taken off before the pointer
    // changes. Passing null just takes it off.
    showHot(false);
    _hotGlyph = glyph;
    showHot(true);
    return true;
}

void Manager::clearHot()
{
    if (_hotGlyph == nullptr)
        return;
    showHot(false);
    _hotGlyph = nullptr;
}

bool Manager::makeCaptureHot() { return setHot(_captureGlyph); }

// Switches the highlight of a pressed glyph without forgetting that it is the hot one; clearHot
// would also reset the pointer.
void Manager::highlightCapture(bool on)
{
    if (_hotGlyph != nullptr && _hotGlyph == _captureGlyph)
        showHot(on);
}

void Manager::paintHotLayer(Canvas& canvas, bool on)
{
    if (_hotGlyph != nullptr)
        paintOver(canvas, _hotGlyph, Layer::Hot, on);
}

// Draws the highlight into the bitmap and copies that area to the window straight away. Before the
// first paint there is no bitmap and nothing is drawn; that paint adds the highlight itself.
void Manager::showHot(bool on)
{
    if (_hotGlyph == nullptr || !_bitmap)
        return;
    win::Rect area;
    {
        // This DC closes with its block, before another is opened on the same bitmap for the copy.
        // Windows lets a bitmap be selected into one DC at a time.
        win::Bitmap::DC dc(_bitmap);
        Canvas canvas(dc, canvasFocus());
        theme::Color* paper = nullptr;
        bool selected = false;
        _hotGlyph->background(paper, selected, area);
        paintHotLayer(canvas, on);
        // timer draws animated glyphs on the window alone, so without this the copy below could
        // put an old frame back.
        paintAnimated(canvas);
    }
    if (_window == nullptr || _window->handle() == 0)
        return;
    // A glyph scrolled partly off has an area reaching outside the bitmap: one from -20 to 80 is
    // cut to 0 to 80.
    area.intersect(0, 0, _bitmap->width(), _bitmap->height());
    if (area.isEmpty())
        return;
    CaretLock caret(this);
    win::Window::DC dc(_window);
    win::Canvas target(dc);
    win::Bitmap::DC source(_bitmap);
    target.copy(area.left, area.top, area.width(), area.height(), source, area.left, area.top);
}

// The position is relative to the glyph under capture, if there is one. Without a window the
// result is 0.
uint32_t Manager::trackMenu(win::SafeMenu& menu, int x, int y)
{
    if (_window == nullptr || _window->handle() == 0)
        return 0;
    win::Point at;
    if (_captureGlyph != nullptr)
        _captureGlyph->origin(at);
    return menu.trackAt(_window, x + at.x, y + at.y);
}

// ---- Painting -------------------------------------------------------------------------------

void Manager::paint(win::Canvas::DC& dc)
{
    // The first call creates the bitmap to suit the window's DC and lays the page out; the new
    // bitmap holds no page yet, so a full paint must follow.
    if (!_bitmap) {
        _bitmap = win::Bitmap::createCompatible(dc, _size.width, _size.height);
        relayout();
        _needsFullPaint = true;
    } else if (_needsFullPaint) {
        // The bitmap takes on a new size in a full paint alone, so a change of _size has to come
        // with the full-paint flag.
        _bitmap->setSize(dc, _size.width, _size.height);
    }
    if (!_firstPaintDone) {
        _firstPaintDone = true;
        // Lowers the count directly: unlockPaint would call willUnlockPaint and could invalidate
        // in the middle of this paint.
        if (_paintLocks > 0)
            --_paintLocks;
    }
    {
        win::Bitmap::DC bitmapDc(_bitmap);
        if (_needsFullPaint) {
            // Queue and flag are cleared before drawing, so a repaint that a glyph asks for while
            // it is being painted is kept for the next round.
            clearQueue();
            _needsFullPaint = false;
            startTicking();
            Canvas canvas(bitmapDc, canvasFocus());
            static_cast<Glyph*>(this)->paint(canvas, 0, 0);
            paintHotLayer(canvas, true);
        } else if (_dirtyCount > 0) {
            repaintDirty(bitmapDc);
            clearQueue();
        }
    }
    win::Bitmap::DC source(_bitmap);
    {
        win::Canvas target(dc);
        // Copies the whole bitmap even when a single glyph was redrawn, so the window ends up
        // matching it everywhere.
        target.copy(0, 0, _bitmap->width(), _bitmap->height(), source, 0, 0);
    }
    // The focus decoration of a glyph being dragged goes onto the window only, never into the
    // bitmap.
    if (_focus && _focus.get() == _captureGlyph && _focus->paintsFocus()) {
        Canvas canvas(dc, canvasFocus());
        paintOver(canvas, _focus, Layer::Focus);
    }
}

void Manager::repaintDirty(const win::Canvas::DC& dc)
{
    Canvas canvas(dc, canvasFocus());
    // The count is read anew on each round, so a glyph queued while another is painting is drawn
    // in the same pass.
    for (int i = 0; i < _dirtyCount; ++i) {
        Glyph* glyph = _dirtyGlyphs[i];
        paintOver(canvas, glyph, Layer::Alone);
        if (glyph != canvas.focus())
            continue;
        win::Rect focus;
        if (glyph->focusRect(focus))
            theme::named::focus.drawThin(canvas, focus);
        if (glyph->paintsFocus()) {
            win::Point at;
            glyph->origin(at);
            glyph->paintFocus(canvas, at.x, at.y);
        }
    }
    // The highlight goes on last, as a repainted glyph may have covered it.
    paintHotLayer(canvas, true);
}

void Manager::paintAnimatedGlyph(Canvas& canvas, Glyph* glyph)
{
    // Percents (the only animated glyphs) repaint alone over their own background.
    if (glyph == nullptr)
        return;
    theme::Color* paper = nullptr;
    bool selected = false;
    win::Rect area;
    glyph->background(paper, selected, area);
    Canvas::Push push(canvas, paper, selected);
    win::Point at;
    glyph->origin(at);
    glyph->paintAlone(canvas, at.x, at.y);
}

// ---- Tick -----------------------------------------------------------------------------------

void Manager::startTicking()
{
    // paint calls this on every full paint, so a timer that is already running must be left alone.
    if (_tickTimer != 0 || _window == nullptr || _window->handle() == 0)
        return;
    _tickCount = 0;
    _window->setTimer(TickTimer, TickInterval);
    _tickTimer = TickTimer;
}

void Manager::stopTicking()
{
    if (_tickTimer == 0)
        return;
    if (_window != nullptr && _window->handle() != 0)
        _window->killTimer(_tickTimer);
    // Reset even when the window is gone, or startTicking would take the timer for a running one.
    _tickTimer = 0;
}

// Returns false for a timer that is not its own. Animated glyphs are drawn on each tick and
// progress is refreshed on every tenth: the count runs from 0 to 9, and (9 + 1) % 10 brings it
// back to 0.
bool Manager::timer(uintptr_t id)
{
    if (id != TickTimer)
        return false;
    if (hasAnimated() && _window != nullptr && _window->handle() != 0) {
        win::Window::DC dc(_window);
        Canvas canvas(dc, canvasFocus());
        paintAnimated(canvas);
    }
    _tickCount = (_tickCount + 1) % 10;
    if (_tickCount == 0)
        refreshProgress();
    return true;
}

// ---- Notifications --------------------------------------------------------------------------

void Manager::themeDidChange() { invalidateAll(); }

// Focus decoration depends on the window having the keyboard, so the whole page is repainted here
// and in deactivated.
void Manager::activated()
{
    invalidateAll();
    if (_focus)
        _focus->updateCaret();
}

void Manager::deactivated()
{
    if (_focus)
        _focus->cancelMode();
    invalidateAll();
}

void Manager::horizontalDidScroll(Horizontal* bar)
{
    invalidateAll();
    caretFollowsScroll();
}

void Manager::verticalDidScroll(Vertical* bar)
{
    invalidateAll();
    caretFollowsScroll();
}

void Manager::caretFollowsScroll()
{
    if (!_focus)
        return;
    _focus->updateCaret();
    if (_window == nullptr || _window->handle() == 0 || !_window->caretShown())
        return;
    // A field scrolled out of its body's view (under the side menus, past the window's edges)
    // keeps no caret there: the caret would stay drawn over whatever stands in its place.
    Body* body = nullptr;
    win::Rect view;
    if (_focus->findEnclosingBody(body))
        bodyArea(view, body);
    const win::Point at = _window->caretPosition();
    const win::Size size = _window->caretSize();
    // The caret has to fit completely: one 2 wide at x 99 ends at 101, and with the view's right
    // edge at 100 it is cleared.
    if (at.x < view.left || at.y < view.top || at.x + size.width > view.right || at.y + size.height > view.bottom)
        _window->clearCaret();
}

void Manager::background(theme::Color*& paper, bool& selected, win::Rect& area)
{
    paper = &theme::named::paper;
    selected = false;
    area = win::Rect(_size.width, _size.height);
}

void Manager::backgroundOfBody(theme::Color*& paper, bool& selected, win::Rect& area, Body* body)
{
    paper = &theme::named::paper;
    selected = false;
    bodyArea(area, body);
}

// ---- Edit commands --------------------------------------------------------------------------

bool Manager::canPaste() { return _focus && _focus->canPaste(); }
bool Manager::canCopy() { return _focus && _focus->canCopy(); }
bool Manager::canRedo() { return _focus && _focus->canRedo(); }
bool Manager::canSelectAll() { return _focus && _focus->canSelectAll(); }
bool Manager::canUndo() { return _focus && _focus->canUndo(); }

// Each command goes to the focus, and does nothing without one or while interaction is locked. The
// can... queries above do not look at the lock, so they may say yes while the command would do
// nothing.
#define QV_MANAGER_COMMAND(name)                                                                                       \
    void Manager::name()                                                                                               \
    {                                                                                                                  \
        if (_focus && !isInteractionLocked())                                                                          \
            _focus->name();                                                                                            \
    }
QV_MANAGER_COMMAND(copy)
QV_MANAGER_COMMAND(cut)
QV_MANAGER_COMMAND(deleteSelection)
QV_MANAGER_COMMAND(paste)
QV_MANAGER_COMMAND(redo)
QV_MANAGER_COMMAND(selectAll)
QV_MANAGER_COMMAND(undo)
#undef QV_MANAGER_COMMAND

// ---- Keys -----------------------------------------------------------------------------------

bool Manager::keyDown(int key)
{
    // Comes before the lock test, which would otherwise swallow the Escape meant to end the task.
    if (_busyTask && key == EscapeKey)
        _busyTask->terminate();
    if (isInteractionLocked()) {
        beep();
        return true;
    }
    dismissPopups(nullptr);
    if (key == TabKey) {
        Memo* memo = nullptr;
        // A focused memo is offered Tab first and may use it in its text; if it declines, Tab
        // moves the focus. Shift+Tab is not offered to it.
        if (_focus && _focus->asMemo(memo) && _focus->keyDown(TabKey))
            return true;
        focusNext();
        return true;
    }
    if (key == (ShiftKey | TabKey)) {
        focusPrevious();
        return true;
    }
    // A Ctrl+letter that a link shows beside itself is that link's, even where the focus has a
    // use of its own for the key (an edit's Ctrl+A): the page says what the key does.
    const int letter = key & ~(ShiftKey | ControlKey);
    const bool commandKey = (key & ControlKey) != 0 && letter >= 'A' && letter <= 'Z';
    // Also true when several links share the key, so then too the focus does not get it.
    if (commandKey && clickShortCut(key))
        return false;
    if (_focus) {
        // Handling the key may move the focus or replace the content, so the glyph is held until
        // its keyDown returns.
        com::Retained<Glyph> focus = _focus;
        if (focus->keyDown(key))
            return true;
    }
    // Other keys belong to the focus first, and to links when it declines. Ctrl+letter had its try
    // above and must not be tried twice.
    if (!commandKey)
        clickShortCut(key);
    return false;
}

// Clicks when exactly one link answers the key. Two or more are ambiguous, so it beeps and clicks
// none. The result is true in both cases, and false when no link answers.
bool Manager::clickShortCut(int key)
{
    com::Retained<adt::Set<Link>> links;
    links.adopt(new adt::Set<Link>());
    collectShortCuts(links, key);
    if (links->count() == 1) {
        Link* link = nullptr;
        links->single(link);
        link->click();
    } else if (links->count() > 1) {
        beep();
    }
    return links->count() > 0;
}

bool Manager::character(char c)
{
    // While locked, the character is used up with a beep. Otherwise the focus decides, and without
    // a focus the result is false.
    if (isInteractionLocked()) {
        beep();
        return true;
    }
    if (c != EnterCharacter)
        dismissPopups(nullptr);
    return _focus && _focus->character(c);
}

// ---- Mouse ----------------------------------------------------------------------------------

// A press or the second press of a double click: under a paint lock, after the focus closed
// its pop-ups; refused with a beep while interaction is locked, and for a double click whose
// first press brought new content.
win::Capture* Manager::press(int button, unsigned keyFlags, int x, int y, bool doubleClick)
{
    PaintLock lock(this);
    if (!doubleClick)
        _contentReplaced = false;
    willMouseDown();
    if (_focus)
        _focus->cancelMode();
    if (isInteractionLocked()) {
        beep();
        return nullptr;
    }
    if (doubleClick && _contentReplaced) {
        _contentReplaced = false;
        beep();
        return nullptr;
    }
    Glyph* glyph = glyphAt(x, y);
    if (glyph == nullptr)
        return nullptr;
    // Gets the pressed glyph, where the key handlers pass null.
    dismissPopups(glyph);
    win::Point at;
    glyph->origin(at);
    // Glyphs take the mouse relative to their own origin: a press at (130, 50) on a glyph at (100,
    // 40) arrives as (30, 10).
    Glyph::Capture* inner = doubleClick ? glyph->mouseDoubleClick(this, button, keyFlags, x - at.x, y - at.y)
                                        : glyph->mouseDown(this, button, keyFlags, x - at.x, y - at.y);
    // The glyph does not want to follow the mouse, so no capture is made and _captureGlyph stays
    // as it was.
    if (inner == nullptr)
        return nullptr;
    return com::autorelease(new Capture(this, glyph, inner));
}

win::Capture* Manager::mouseDown(int button, unsigned keyFlags, int x, int y)
{
    return press(button, keyFlags, x, y, false);
}

win::Capture* Manager::mouseDoubleClick(int button, unsigned keyFlags, int x, int y)
{
    return press(button, keyFlags, x, y, true);
}

void Manager::setCursor(int x, int y)
{
    // A busy task or a lock keeps the wait cursor whatever glyph is under the mouse, so both must
    // be cleared before updateCursor can show another.
    if (_busyTask || isInteractionLocked()) {
        win::Window::showCursor(WaitCursor);
        return;
    }
    Glyph* glyph = glyphAt(x, y);
    if (glyph == nullptr) {
        win::Window::showCursor(ArrowCursor);
        return;
    }
    win::Point at;
    glyph->origin(at);
    glyph->setCursor(x - at.x, y - at.y);
}

// Brings highlight, cursor and tip into line with the glyph at a point. The paint lock gathers the
// invalidations this may cause.
void Manager::hover(int x, int y, bool alsoSetCursor)
{
    PaintLock lock(this);
    Glyph* glyph = glyphAt(x, y);
    if (glyph != nullptr && glyph->tracksHot())
        setHot(glyph);
    else
        clearHot();
    if (alsoSetCursor)
        setCursor(x, y);
    hoverTip(x, y);
}

// Takes the pointer's present position instead of one from a mouse message, so it can be used when
// the page has moved under a resting mouse.
void Manager::hoverAtCursor()
{
    if (_window == nullptr || _window->handle() == 0)
        return;
    int x = 0, y = 0;
    platform::WindowSystem::current().pointer(x, y);
    _window->screenToClient(x, y);
    hover(x, y, true);
}

// Sets the cursor for the present pointer position and leaves highlight and tip alone, unlike
// hoverAtCursor.
void Manager::updateCursor()
{
    if (_window == nullptr || _window->handle() == 0)
        return;
    int x = 0, y = 0;
    platform::WindowSystem::current().pointer(x, y);
    _window->screenToClient(x, y);
    setCursor(x, y);
}

void Manager::mouseWheel(int delta, int x, int y)
{
    if (isInteractionLocked())
        return;
    // A focused memo under the mouse scrolls its own lines rather than the page around it.
    Memo* memo = nullptr;
    win::Rect area;
    if (_focus && _focus->asMemo(memo) && memo != nullptr && _focus->focusRect(area) && area.contains(x, y)) {
        memo->scrollByWheel(delta);
    } else {
        // A wheel turn outside the client area is ignored; the right and bottom edges already
        // count as outside.
        if (x < 0 || y < 0 || x >= _size.width || y >= _size.height)
            return;
        wheelScroll(delta, x, y);
    }
    // Scrolling has put other content under a mouse that did not move.
    hover(x, y, true);
}

// ---- Busy task and caret --------------------------------------------------------------------

void Manager::setBusyTask(com::Thread* thread)
{
    // Null means that the task is over.
    if (thread == nullptr) {
        clearBusy();
        return;
    }
    _busyTask = thread;
    win::Window::showCursor(WaitCursor);
}

void Manager::clearBusy()
{
    if (!_busyTask)
        return;
    // Must come before updateCursor, since setCursor shows the wait cursor as long as a task is
    // set.
    _busyTask.clear();
    updateCursor();
}

void Manager::clearCaretOf(Glyph* glyph)
{
    // The window has one caret, and it belongs to the focus: a late call from a glyph that has
    // lost the focus must not take it from the new one. The caret methods below make the same
    // test.
    if (glyph == _focus.get() && _window != nullptr && _window->handle() != 0)
        _window->clearCaret();
}

void Manager::createCaretFor(Glyph* glyph, int width, int height)
{
    if (glyph == _focus.get() && _window != nullptr && _window->handle() != 0)
        _window->createCaret(width, height);
}

void Manager::setCaretPositionFor(int x, int y, Glyph* glyph)
{
    if (glyph != _focus.get() || _window == nullptr || _window->handle() == 0)
        return;
    win::Point at;
    glyph->origin(at);
    // The window wants its own coordinates: x 5 in a glyph whose origin is at 100 becomes 105.
    _window->setCaretPosition(x + at.x, y + at.y);
}

void Manager::createCaretAt(int x, int y, int width, int height, Glyph* glyph)
{
    if (glyph != _focus.get() || _window == nullptr || _window->handle() == 0)
        return;
    win::Point at;
    glyph->origin(at);
    _window->createCaret(x + at.x, y + at.y, width, height);
}

bool Manager::getWindow(Window*& out)
{
    // out is left untouched when there is no window.
    if (_window == nullptr)
        return false;
    out = _window;
    return true;
}

win::HWND Manager::windowHandle() const { return _window != nullptr ? _window->handle() : 0; }

// ---- Capture bridge -------------------------------------------------------------------------

Manager::Capture::Capture(Manager* manager, Glyph* glyph, Glyph::Capture* inner)
    : _inner(inner), _glyph(glyph), _manager(manager)
{
    // Marks the pressed glyph for the time of the capture; the highlight, trackMenu and the focus
    // decoration in paint go by it.
    manager->_captureGlyph = glyph;
}

void Manager::Capture::dealloc()
{
    // Cleared only if it is still this capture's glyph: a capture on another glyph may have been
    // started since, and its mark must stay.
    if (_manager && _manager->_captureGlyph == _glyph.get())
        _manager->_captureGlyph = nullptr;
    _inner.clear();
    _glyph.clear();
    _manager.clear();
    win::Capture::dealloc();
}

// Asks for the origin on every call, so the result stays right when the page scrolls during a
// drag.
win::Point Manager::Capture::local(int x, int y)
{
    win::Point at;
    _glyph->origin(at);
    return win::Point(x - at.x, y - at.y);
}

void Manager::Capture::cancel() { _inner->cancel(); }

bool Manager::Capture::setCursor(int x, int y)
{
    win::Point at = local(x, y);
    return _inner->setCursor(at.x, at.y);
}

void Manager::Capture::mouseMove(int x, int y)
{
    win::Point at = local(x, y);
    _inner->mouseMove(at.x, at.y);
}

void Manager::Capture::mouseUp(int x, int y)
{
    win::Point at = local(x, y);
    _inner->mouseUp(at.x, at.y);
}

// A captured memo scrolls by itself while the mouse is over it; elsewhere inside the client area
// the page scrolls.
void Manager::Capture::mouseWheel(int delta, int x, int y)
{
    Memo* memo = nullptr;
    win::Rect area;
    if (_glyph->asMemo(memo) && _glyph->focusRect(area) && area.contains(x, y)) {
        win::Point at = local(x, y);
        _inner->mouseWheel(delta, at.x, at.y);
        return;
    }
    win::Size size = _manager->clientSize();
    if (x < 0 || y < 0 || x >= size.width || y >= size.height)
        return;
    _manager->wheelScroll(delta, x, y);
    // Worked out after the scroll, which may have moved the glyph under the mouse. The move passed
    // on next lets a drag catch up although the mouse itself has not moved.
    win::Point at = local(x, y);
    _inner->mouseMove(at.x, at.y);
    _inner->setCursor(at.x, at.y);
}

// Hides the caret while something is drawn straight onto the window, so the drawing and the caret
// do not spoil each other. Windows counts the hides, so each needs one show; the window is chosen
// once here so that the destructor pairs with it. Without a usable window both do nothing.
Manager::CaretLock::CaretLock(Manager* manager)
    : _window(manager != nullptr && manager->_window != nullptr && manager->_window->handle() != 0 ? manager->_window
                                                                                                   : nullptr)
{
    if (_window != nullptr)
        _window->hideCaret();
}

Manager::CaretLock::~CaretLock()
{
    if (_window != nullptr)
        _window->showCaret();
}

}  // namespace qv
