/*
 * Passes the events of a window on to its manager, which does the work for the glyphs inside. A
 * window can exist without a manager, so every forwarding method asks hasManager first and
 * otherwise does nothing or answers false or null. The window itself decides only a few things:
 * which hit areas and size changes concern the manager, the size grip, the icons and the smallest
 * size.
 */
#include "toolkit/qvWindow.h"

#include "platform/WindowMessages.h"
#include "system/comThread.h"

namespace qv {

namespace {

constexpr int SizeRestored = 0;
constexpr int SizeMaximized = 2;
constexpr int GripSize = 17;

// Gives null for a null window as well as for one without a manager, so the lock constructors
// below can be used with either.
Manager* managerOf(Window* window) { return window != nullptr && window->hasManager() ? window->manager() : nullptr; }

}  // namespace

Window::PaintLock::PaintLock(Window& window) : Glyph::PaintLock(managerOf(&window)) {}
Window::PaintLock::PaintLock(Window* window) : Glyph::PaintLock(managerOf(window)) {}
Window::InteractionLock::InteractionLock(Window& window) : Glyph::InteractionLock(managerOf(&window)) {}
Window::InteractionLock::InteractionLock(Window* window) : Glyph::InteractionLock(managerOf(window)) {}

void Window::unlockManagerPaint()
{
    if (hasManager())
        manager()->unlockPaint();
}

bool Window::isInteractionLocked() { return hasManager() && manager()->isInteractionLocked(); }

bool Window::isPaintLocked() { return hasManager() && manager()->isPaintLocked(); }

void Window::watchThread(com::Thread* thread)
{
    if (hasManager())
        manager()->setBusyTask(thread);
}

void Window::stopWatchingThread()
{
    if (hasManager())
        manager()->clearBusy();
}

void Window::cancelMode()
{
    if (hasManager())
        manager()->cancelMode();
}

// Only the client area belongs to the manager; false leaves the frame's cursors to the caller.
// Inside the client area the answer is true even without a manager.
bool Window::setCursor(int hitTest, int x, int y)
{
    if (hitTest != platform::HTCLIENT)
        return false;
    if (hasManager())
        manager()->setCursor(x, y);
    return true;
}

bool Window::keyDown(int key) { return hasManager() && manager()->keyDown(key); }

bool Window::character(signed char c) { return hasManager() && manager()->character(static_cast<char>(c)); }

win::Capture* Window::mouseDoubleClick(int button, unsigned keyFlags, int x, int y)
{
    return hasManager() ? manager()->mouseDoubleClick(button, keyFlags, x, y) : nullptr;
}

win::Capture* Window::mouseDown(int button, unsigned keyFlags, int x, int y)
{
    return hasManager() ? manager()->mouseDown(button, keyFlags, x, y) : nullptr;
}

void Window::mouseLeave()
{
    if (!hasManager())
        return;
    manager()->clearHot();
    manager()->leaveTip();
}

void Window::mouseMove(int x, int y)
{
    if (hasManager())
        manager()->hover(x, y, false);
}

void Window::mouseWheel(int delta, int x, int y)
{
    if (hasManager())
        manager()->mouseWheel(delta, x, y);
}

void Window::paint(win::Canvas::DC& dc)
{
    if (hasManager())
        manager()->paint(dc);
}

bool Window::timer(uintptr_t id) { return hasManager() && manager()->timer(id); }

void Window::activate(bool byClick)
{
    if (hasManager())
        manager()->activated();
}

void Window::deactivate()
{
    if (hasManager())
        manager()->deactivated();
}

// Other kinds of size change are ignored. Minimizing in particular would report an empty client
// area, and the manager would lay out its contents for it.
void Window::didSize(int type, int width, int height)
{
    if ((type == SizeRestored || type == SizeMaximized) && hasManager())
        manager()->resize(width, height);
}

// The grip appears only together with the horizontal bar. On false, width and height are left
// untouched.
bool Window::hasSizeGrip(int& width, int& height)
{
    if (!hasManager() || !manager()->showsHorizontalBar())
        return false;
    width = GripSize;
    height = GripSize;
    return true;
}

void Window::adjustCreateParams(CreateParams& params)
{
    params.icon = win::Icon::load(1, 32);
    params.smallIcon = win::Icon::load(1, 16);
}

bool Window::getMinMaxInfo(win::MinMaxInfo* info)
{
    // Only the smallest tracking size is set; the other fields keep what the caller put there.
    info->minTrackSize = win::Point(MinimumWidth, MinimumHeight);
    return true;
}

}  // namespace qv
