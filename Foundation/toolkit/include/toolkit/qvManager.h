// The glyph at the root of one toolkit window.
//
// A qv::Window owns one manager and hands it every input and paint event. The manager owns the
// bodies shown in the window (through its subclasses, the page manager and the pop-up manager),
// keeps the keyboard focus, the hot glyph under the mouse, the caret relay and the paint and
// interaction locks, routes keys, characters, presses, moves and wheel turns to glyphs, bridges
// mouse captures between the native window and glyphs, and paints the window through an
// off-screen bitmap (an image surface) with partial repaints of up to four glyphs.
//
// A manager is born with one paint lock, which its first paint removes: nothing invalidates the
// window before that. It retains its focus glyph, its bitmap and the busy worker thread; the
// hot glyph, the capture glyph, the queued glyphs and the window are plain pointers. After
// dealloc it takes locks for good, so it ignores input and draws nothing. GUI thread only; of
// the busy thread it only calls the stop request, which is safe from any thread.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "system/comThread.h"
#include "toolkit/qvGlyph.h"
#include "ui/themeTheme.h"
#include "ui/winBitmap.h"
#include "ui/winWindow.h"

namespace qv {

class Link;

class Manager : public Glyph, public Glyph::Capture::Support, public theme::Theme::DidChange {
public:
    static constexpr uintptr_t TickTimer = 2;
    static constexpr int TickInterval = 30;
    static constexpr int QueueLength = 4;

    // The bridge from the native capture to a glyph's capture: native client coordinates in,
    // the glyph's own coordinates out (asked anew for every event, so a drag stays right while
    // the content scrolls).
    class Capture : public win::Capture {
    public:
        Capture(Manager* manager, Glyph* glyph, Glyph::Capture* inner);
        void dealloc() override;
        void cancel() override;
        bool setCursor(int x, int y) override;
        void mouseMove(int x, int y) override;
        void mouseUp(int x, int y) override;
        void mouseWheel(int delta, int x, int y) override;

        Glyph::Capture* inner() const { return _inner; }
        Glyph* glyph() const { return _glyph; }

    private:
        win::Point local(int x, int y);
        com::Retained<Glyph::Capture> _inner;
        com::Retained<Glyph> _glyph;
        com::Retained<Manager> _manager;
    };

    // Hides the manager window's caret for its scope (nothing without a window).
    class CaretLock : public com::DisableCopying {
    public:
        explicit CaretLock(Manager* manager);
        ~CaretLock() override;

    private:
        win::Window* _window;
    };

    explicit Manager(Window* window);
    void dealloc() override;
    using Glyph::mouseDoubleClick;
    using Glyph::mouseDown;
    using Glyph::paint;

    // ---- Operations the subclasses fill ---------------------------------------------------
    virtual void bodyNeedsLayout(Body* body) = 0;
    virtual bool mayFocusIn(Glyph* glyph, Body* body) = 0;
    void highlightCapture(bool on) override;
    void clearHot() override;
    bool makeCaptureHot() override;
    uint32_t trackMenu(win::SafeMenu& menu, int x, int y) override;
    virtual void dismissPopups(Glyph* glyph) {}
    virtual void bodyArea(win::Rect& out, Body* body) = 0;
    virtual void paintAnimated(Canvas& canvas) = 0;
    virtual bool hasAnimated() = 0;
    virtual void refreshProgress() = 0;
    virtual void scrollIntoView(Glyph* glyph) = 0;
    virtual void willMouseDown() {}
    // A link of one of the manager's bodies is about to run its action (by a click or its
    // shortcut).
    virtual void linkWillAct(Link* link) {}
    virtual void wheelScroll(int delta, int x, int y) {}
    virtual void bodyOrigin(win::Point& out, Body* body) = 0;
    virtual void willUnlockPaint() = 0;
    virtual void scrollTo(int x, int y) {}
    // The body after (before) the given one in focus order; none gives the first (last), the
    // last (first) gives none.
    virtual void nextBody(Body*& body) = 0;
    virtual void previousBody(Body*& body) = 0;
    virtual bool showsHorizontalBar() { return false; }
    void themeDidChange() override;
    virtual bool timer(uintptr_t id);
    virtual void bodyTitleDidChange(Body* body) {}
    virtual void resize(int width, int height) = 0;

    // ---- Glyph operations -----------------------------------------------------------------
    bool canPaste() override;
    bool canCopy() override;
    bool canRedo() override;
    bool canSelectAll() override;
    bool canUndo() override;
    void background(theme::Color*& paper, bool& selected, win::Rect& area) override;
    void setCursor(int x, int y) override;
    void copy() override;
    void cut() override;
    void deleteSelection() override;
    void paste() override;
    void redo() override;
    void selectAll() override;
    void undo() override;
    bool manager(Manager*& out) override
    {
        out = this;
        return true;
    }
    bool keyDown(int key) override;
    bool character(char c) override;
    void origin(win::Point& out) override { out = win::Point(); }
    void horizontalDidScroll(Horizontal* bar) override;
    void verticalDidScroll(Vertical* bar) override;

    // ---- For glyphs -------------------------------------------------------------------------
    bool getFocus(Glyph*& out);
    bool setFocus(Glyph* glyph);
    bool mayFocus(Glyph* glyph);
    void focusNext();
    void focusPrevious();
    void repaintGlyph(Glyph* glyph);
    void refreshFocus();
    void invalidateAll();
    void invalidate();
    void relayout();
    void lockPaint() { ++_paintLocks; }
    void unlockPaint();
    bool isPaintLocked() const { return _paintLocks > 0; }
    void lockInteraction();
    void unlockInteraction();
    bool isInteractionLocked() const { return _interactionLocks > 0; }
    void clearCaretOf(Glyph* glyph);
    void createCaretFor(Glyph* glyph, int width, int height);
    void setCaretPositionFor(int x, int y, Glyph* glyph);
    void createCaretAt(int x, int y, int width, int height, Glyph* glyph);
    bool getWindow(Window*& out);
    Window* window() const { return _window; }
    win::HWND windowHandle() const;
    void backgroundOfBody(theme::Color*& paper, bool& selected, win::Rect& area, Body* body);

    // ---- For the window -------------------------------------------------------------------
    win::Capture* mouseDown(int button, unsigned keyFlags, int x, int y);
    win::Capture* mouseDoubleClick(int button, unsigned keyFlags, int x, int y);
    void hover(int x, int y, bool alsoSetCursor);
    // The mouse rests at the point, or has left the window: a manager that shows tips follows it.
    virtual void hoverTip(int x, int y) {}
    virtual void leaveTip() {}
    void hoverAtCursor();
    // After a scroll: the focused field's caret moves with it, and goes while the field stands
    // outside its body's view.
    void caretFollowsScroll();
    void mouseWheel(int delta, int x, int y);
    void paint(win::Canvas::DC& dc);
    void activated();
    void deactivated();
    void setBusyTask(com::Thread* thread);
    void clearBusy();
    void updateCursor();
    void startTicking();
    void stopTicking();
    // The hot glyph is forgotten without drawing (its content was replaced).
    void forgetHot() { _hotGlyph = nullptr; }
    // Advances a percent's animation and repaints it alone when it runs.
    void paintAnimatedGlyph(Canvas& canvas, Glyph* glyph);

    // ---- State ----------------------------------------------------------------------------
    win::Bitmap* bitmap() const { return _bitmap; }
    Glyph* captureGlyph() const { return _captureGlyph; }
    Glyph* hotGlyph() const { return _hotGlyph; }
    bool contentReplaced() const { return _contentReplaced; }
    void setContentReplaced(bool replaced) { _contentReplaced = replaced; }
    int interactionLocks() const { return _interactionLocks; }
    int paintLocks() const { return _paintLocks; }
    bool needsFullPaint() const { return _needsFullPaint; }
    bool firstPaintDone() const { return _firstPaintDone; }
    uintptr_t tickTimer() const { return _tickTimer; }
    win::Size clientSize() const { return _size; }
    com::Thread* busyTask() const { return _busyTask; }
    int dirtyCount() const { return _dirtyCount; }
    Glyph* dirtyGlyph(int index) const { return _dirtyGlyphs[index]; }

protected:
    void setClientSize(int width, int height) { _size.set(width, height); }
    // The canvas's focus: the focus glyph while the window has the keyboard focus.
    Glyph* canvasFocus();

private:
    friend class Capture;
    bool setHot(Glyph* glyph);
    void showHot(bool on);
    void paintHotLayer(Canvas& canvas, bool on);
    void repaintDirty(const win::Canvas::DC& dc);
    enum class Layer { Alone, Hot, Focus };
    void paintOver(Canvas& canvas, Glyph* glyph, Layer layer, bool on = false);
    void invalidateUnlessLocked();
    void clearQueue() { _dirtyCount = 0; }
    bool focusBackwardsFrom(Glyph* glyph, bool& stop);
    win::Capture* press(int button, unsigned keyFlags, int x, int y, bool doubleClick);
    // Clicks the one enabled link with the short cut, beeps for several; whether any has it.
    bool clickShortCut(int key);
    static void beep();

    com::Retained<win::Bitmap> _bitmap;
    Glyph* _captureGlyph = nullptr;
    com::Retained<Glyph> _focus;
    Glyph* _hotGlyph = nullptr;
    bool _contentReplaced = false;
    int32_t _interactionLocks = 0;
    int32_t _paintLocks = 1;
    bool _needsFullPaint = false;
    bool _firstPaintDone = false;
    uintptr_t _tickTimer = 0;
    int32_t _tickCount = 0;
    win::Size _size{768, 512};
    com::Retained<com::Thread> _busyTask;
    Glyph* _dirtyGlyphs[QueueLength] = {};
    int32_t _dirtyCount = 0;
    Window* _window;
};

}  // namespace qv
