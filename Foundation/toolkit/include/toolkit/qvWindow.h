// A native window joined to a manager: every input, paint, focus and timer event of the window
// is handed to the manager, which owns the glyph tree shown in it.
//
// qv::Window is abstract: the page window and the pop-up window hold their managers. The
// window's scopes PaintLock and InteractionLock lock the manager of a window (nothing for a
// null window). GUI thread only.
#pragma once

#include "toolkit/qvGlyph.h"
#include "toolkit/qvManager.h"
#include "ui/winWindow.h"

namespace com {
class Thread;
}

namespace qv {

class Window : public win::Window {
public:
    static constexpr int MinimumWidth = 500;
    static constexpr int MinimumHeight = 300;

    class PaintLock : public Glyph::PaintLock {
    public:
        explicit PaintLock(Window& window);
        explicit PaintLock(Window* window);
    };
    class InteractionLock : public Glyph::InteractionLock {
    public:
        explicit InteractionLock(Window& window);
        explicit InteractionLock(Window* window);
    };

    // ---- The window's own operations --------------------------------------------------------
    virtual void focusDidChange(Glyph* focus) {}
    virtual Manager* glyphManager() { return manager(); }
    virtual bool hasManager() = 0;
    // Asserts that the manager is a valid object ("_manager").
    virtual Manager* manager() = 0;

    void unlockManagerPaint();
    bool isInteractionLocked();
    bool isPaintLocked();
    // The manager keeps the wait cursor while it holds the thread and asks it to stop on Escape.
    void watchThread(com::Thread* thread);
    void stopWatchingThread();

    // ---- Events handed to the manager -------------------------------------------------------
    void cancelMode() override;
    bool setCursor(int hitTest, int x, int y) override;
    bool keyDown(int key) override;
    bool character(signed char c) override;
    win::Capture* mouseDoubleClick(int button, unsigned keyFlags, int x, int y) override;
    win::Capture* mouseDown(int button, unsigned keyFlags, int x, int y) override;
    void mouseLeave() override;
    void mouseMove(int x, int y) override;
    void mouseWheel(int delta, int x, int y) override;
    void paint(win::Canvas::DC& dc) override;
    bool timer(uintptr_t id) override;
    void activate(bool byClick) override;
    void deactivate() override;
    void didSize(int type, int width, int height) override;
    bool hasSizeGrip(int& width, int& height) override;
    void adjustCreateParams(CreateParams& params) override;
    bool getMinMaxInfo(win::MinMaxInfo* info) override;
};

}  // namespace qv
