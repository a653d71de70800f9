// The base of every visual item of the toolkit: sections, bodies, paragraphs and their parts,
// fields, grids, scroll bars and the managers themselves.
//
// A page's content is a tree of glyphs whose root is a body attached to a manager; the manager
// owns the native window. Everything that happens to a glyph arrives through its virtual
// operations: the manager measures, lays out and paints the tree through them, hit-tests the
// mouse, routes keys and clipboard commands to the focus and tracks the glyph under the mouse.
//
// Ownership: glyphs are counted; a parent retains its children and each subclass keeps its own
// parent link, children and geometry. Coordinates are pixels of the managing window's client
// area; paint and the mouse operations take them relative to the glyph's own origin. `out`
// arguments are written only when the answer is true unless said otherwise.
//
// The non-virtual operations find the manager through `manager` and do nothing (or answer false
// or null) without one. GUI thread only.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "ui/winRect.h"
#include "ui/winWindow.h"

namespace adt {
template <class T>
class Set;
}

namespace theme {
class Color;
}

namespace qv {

class Block;
class Body;
class CanBeTheFocus;
class Canvas;
class Edit;
class Field;
class Grid;
class Horizontal;
class Link;
class Manager;
class Memo;
class OptionMenu;
class Para;
class Percent;
class Progress;
class Sizer;
class Tick;
class Vertical;
class Window;

// Key codes are virtual keys with these bits for the held modifiers (Shift+Tab is 0x2009).
constexpr int ShiftKey = 0x2000;
constexpr int ControlKey = 0x4000;
constexpr int AltKey = 0x8000;

// Cursor kinds of win::Window::showCursor that the toolkit uses.
constexpr int ArrowCursor = 1;
constexpr int HandCursor = 3;
constexpr int IBeamCursor = 5;
constexpr int WaitCursor = 13;

class Glyph : public com::Object {
public:
    // Receives the rest of a mouse gesture after mouseDown, in coordinates relative to the
    // origin of the glyph that made it.
    class Capture : public com::Object {
    public:
        // The services of the manager a capture calls back; the manager implements it.
        class Support {
        public:
            virtual void highlightCapture(bool on) = 0;
            virtual void clearHot() = 0;
            virtual bool makeCaptureHot() = 0;
            virtual uint32_t trackMenu(win::SafeMenu& menu, int x, int y) = 0;

        protected:
            ~Support() = default;
        };

        explicit Capture(Support* support) : _support(support) {}

        // The gesture ended without a release (Escape, focus or activation change, capture lost).
        virtual void cancel() {}
        virtual bool setCursor(int x, int y);
        virtual void mouseMove(int x, int y) {}
        // The captured button was released; the capture then ends.
        virtual void mouseUp(int x, int y) = 0;
        virtual void mouseWheel(int delta, int x, int y) {}

        void notifySupport(bool on);
        void unhot();
        bool hotOwner();
        uint32_t showMenu(win::SafeMenu& menu, int x, int y);
        Support* support() const { return _support; }

    private:
        Support* _support;
    };

    // The children of a glyph, one at a time: next hands out the held child autoreleased.
    class Iterate : public com::Object {
    public:
        virtual Glyph* next() = 0;
    };

    // Counted scopes on a manager (found from a glyph); both do nothing without a manager.
    // Changes under paint locks cost one invalidation when the last lock ends; interaction
    // locks refuse input with a beep and show the wait cursor.
    class PaintLock : public com::DisableCopying {
    public:
        explicit PaintLock(Glyph* glyph);
        explicit PaintLock(Manager* manager);
        ~PaintLock() override;

    private:
        Manager* _manager = nullptr;
    };

    class InteractionLock : public com::DisableCopying {
    public:
        explicit InteractionLock(Glyph* glyph);
        explicit InteractionLock(Manager* manager);
        ~InteractionLock() override;

    private:
        Manager* _manager = nullptr;
    };

    // ---- Virtual operations, in the order of the toolkit's interface ----------------------
    virtual Iterate* iterate() { return nullptr; }
    virtual void updateCaret() {}
    virtual int baseline() { return 0; }
    virtual bool asBlock(Block*& out) { return false; }
    virtual bool asBody(Body*& out) { return false; }
    // Sets out to null when it answers false.
    virtual bool asCanBeTheFocus(CanBeTheFocus*& out)
    {
        out = nullptr;
        return false;
    }
    virtual bool asEdit(Edit*& out) { return false; }
    virtual bool asField(Field*& out) { return false; }
    virtual bool asGrid(Grid*& out) { return false; }
    virtual bool asLink(Link*& out) { return false; }
    virtual bool asMemo(Memo*& out) { return false; }
    virtual bool asOptionMenu(OptionMenu*& out) { return false; }
    virtual bool asPara(Para*& out) { return false; }
    virtual bool asPercent(Percent*& out) { return false; }
    virtual bool asProgress(Progress*& out) { return false; }
    virtual bool asTick(Tick*& out) { return false; }
    virtual bool canPaste() { return false; }
    virtual bool canCopy() { return false; }
    virtual bool canRedo() { return false; }
    virtual bool canSelectAll() { return false; }
    virtual bool canUndo() { return false; }
    virtual void cancelMode() {}
    // The paper and selected flag a lone repaint pushes, and the area it clips to.
    virtual void background(theme::Color*& paper, bool& selected, win::Rect& area) = 0;
    virtual void setCursor(int x, int y);
    virtual void didGetFocus() {}
    virtual void didLoseFocus() {}
    virtual void paint(Canvas& canvas, int x, int y) = 0;
    virtual void paintHot(Canvas& canvas, int x, int y, bool hot) {}
    virtual void paintAlone(Canvas& canvas, int x, int y) { paint(canvas, x, y); }
    virtual void paintFocus(Canvas& canvas, int x, int y) {}
    virtual void copy() {}
    virtual void cut() {}
    virtual void deleteSelection() {}
    virtual void paste() {}
    virtual void redo() {}
    virtual void selectAll() {}
    virtual void undo() {}
    virtual void expandToFill(int spareHeight, int& usedHeight) {}
    virtual bool manager(Manager*& out) = 0;
    virtual bool firstFocus(Glyph*& out) { return false; }
    virtual bool nextFocus(Glyph*& out) { return false; }
    virtual bool parent(Glyph*& out) { return false; }
    virtual void collectShortCuts(adt::Set<Link>* links, int key) {}
    virtual win::Size size() { return win::Size(); }
    virtual bool keyDown(int key) { return false; }
    virtual bool character(char c) { return false; }
    virtual void layout(int width) {}
    virtual void setNeedsLayout() {}
    virtual void measure() {}
    virtual Capture* mouseDoubleClick(Capture::Support* support, int button, unsigned keyFlags, int x, int y)
    {
        return mouseDown(support, button, keyFlags, x, y);
    }
    virtual Capture* mouseDown(Capture::Support* support, int button, unsigned keyFlags, int x, int y)
    {
        return nullptr;
    }
    virtual void origin(win::Point& out) = 0;
    virtual void originOfHorizontal(win::Point& out, Horizontal* bar) { out = win::Point(); }
    virtual void originOfSizer(win::Point& out, Sizer* sizer) { out = win::Point(); }
    virtual void originOfVertical(win::Point& out, Vertical* bar) { out = win::Point(); }
    virtual void horizontalDidScroll(Horizontal* bar) {}
    virtual void verticalDidScroll(Vertical* bar) {}
    virtual bool focusRect(win::Rect& out) { return false; }
    virtual bool tracksHot() { return false; }
    virtual bool paintsFocus() { return false; }
    virtual Glyph* glyphAt(int x, int y) = 0;
    virtual void descendantAttached(Glyph* glyph) {}
    virtual void attached(Glyph* parent) {}
    virtual void descendantDetached(Glyph* glyph) {}
    virtual void detached(Glyph* parent) {}

    // ---- Operations of every glyph ---------------------------------------------------------
    bool children(Iterate*& out);
    void scrollIntoView();
    bool findEnclosingBlock(Block*& out);
    bool findEnclosingBody(Body*& out);
    bool isInBody(Body* body);
    bool managerFocus(Glyph*& out);
    bool managerWindow(Window*& out);
    Window* nativeWindow();
    bool hasFocus();
    bool setFocus();
    void focusNext();
    void focusPrevious();
    void repaint();
    void repaintField();
    void invalidate();
    void invalidate(Glyph* glyph);
    void clearCaret();
    void createCaret(int width, int height);
    void setCaretPosition(int x, int y);
    void createCaretAt(int x, int y, int width, int height);
    void attachToParent() { walkFromParent(true); }
    void detachFromParent() { walkFromParent(false); }

    // The attach walk: this glyph hears `attached`, every ancestor from `parent` up hears
    // `descendantAttached`, and the same runs for every child with the same parent. The detach
    // walk is its mirror, run before a glyph is unlinked.
    void attach(Glyph* parent) { walk(parent, true); }
    void detach(Glyph* parent) { walk(parent, false); }

    // The manager, or null.
    Manager* findManager();

private:
    void walk(Glyph* parent, bool attaching);
    void walkFromParent(bool attaching);
    template <class T>
    bool findUp(bool (Glyph::*as)(T*&), T*& out);
};

}  // namespace qv
