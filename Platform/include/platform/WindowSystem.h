#pragma once
// The window system behind the toolkit's windows: native windows, their input, cursors, the
// bell, the work area, the clipboard, notification-area icons and announcements to the
// program's other running instances. Two systems implement it: X11 (X11WindowSystem.h) and
// headless (HeadlessWindowSystem.h), which tests drive with injected input and a manual clock.
//
// A native window belongs to a window of the message loop (its target) and reports its
// input by posting Win32 messages to it (WindowMessages.h): keys as virtual keys with the
// character as WM_CHAR in Windows-1252, buttons with double clicks made here from the timing
// (ClickCounter), the wheel as +-120 per notch, expose as WM_PAINT, the close button as
// WM_CLOSE, moves and sizes as WM_MOVE and WM_SIZE, focus as WM_ACTIVATE with WM_SETFOCUS and
// WM_KILLFOCUS. Coordinates are those of the native window's own area; the owner of the
// window maps them to its client area.
//
// One system is installed for the process at a time; without one the headless system with
// no display stands in. Everything runs on the GUI thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/MessageLoop.h"

namespace platform {

using NativeWindow = std::uint64_t;

struct Bounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool operator==(const Bounds&) const = default;
};

// Pixels as Cairo keeps them: 32-bit premultiplied ARGB, native byte order, rows `stride`
// bytes apart. A view; the owner keeps the memory.
struct ImageView {
    const unsigned char* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    std::uint32_t pixel(int x, int y) const
    {
        return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride)[x];
    }
};

// An icon as _NET_WM_ICON carries it: for each size, width, height and the ARGB pixels
// (not premultiplied), row by row.
using IconData = std::vector<std::uint32_t>;

struct NativeWindowSpec {
    MessageLoop* loop = nullptr;  // the loop of the target window
    WindowHandle target = 0;
    std::string className;  // WM_CLASS
    std::string title;  // UTF-8
    Bounds bounds;  // on the screen
    bool popup = false;  // override-redirect: placed by us, never takes the focus
    bool doubleClicks = true;  // CS_DBLCLKS
    int minimumWidth = 0;
    int minimumHeight = 0;
    IconData icon;
    NativeWindow owner = 0;  // a window it stays above
};

// Double clicks from presses: a press of the same button within 500 ms and 4 x 4 pixels of
// the previous press is a double click; the press after a double click starts again.
class ClickCounter {
public:
    static constexpr std::uint64_t Interval = 500;
    static constexpr int Distance = 2;  // each way from the first press
    // Whether the press at screen (x, y) at time `now` is a double click.
    bool press(NativeWindow window, int button, int x, int y, std::uint64_t now, bool doubleClicks);

private:
    NativeWindow _window = 0;
    int _button = 0;
    int _x = 0;
    int _y = 0;
    std::uint64_t _time = 0;
    bool _armed = false;
};

// The message of a button press (1 left, 2 right, 16 middle), release or double click.
std::uint32_t buttonMessage(int button, bool down, bool doubleClick);

class WindowSystem {
public:
    virtual ~WindowSystem();

    // The installed system, or the headless one without a display.
    static WindowSystem& current();
    // Installs a system for the process (null: back to the headless stand-in); returns the
    // previous one, which the caller ends after the windows it made are gone.
    static std::unique_ptr<WindowSystem> install(std::unique_ptr<WindowSystem> system);

    virtual bool isHeadless() const = 0;

    // 0 when the window could not be made. Made hidden.
    virtual NativeWindow create(const NativeWindowSpec& spec) = 0;
    virtual void destroy(NativeWindow window) = 0;
    // SW_ show commands.
    virtual void show(NativeWindow window, int command) = 0;
    virtual bool isVisible(NativeWindow window) = 0;
    virtual void setTitle(NativeWindow window, const std::string& title) = 0;
    virtual void setBounds(NativeWindow window, const Bounds& bounds) = 0;
    virtual Bounds bounds(NativeWindow window) = 0;
    virtual void setMinimumSize(NativeWindow window, int width, int height) = 0;
    // Copies the image to the window at (x, y), then inverts the caret rectangle when one is
    // given (window coordinates).
    virtual void present(NativeWindow window, const ImageView& image, int x, int y, const Bounds* caret) = 0;
    // One of the 14 standard cursors (0 to 13, as win::Window::showCursor numbers them).
    virtual void setCursor(NativeWindow window, int kind) = 0;
    // The pointer (and with `keyboard` the keys) go to the window until released.
    virtual void capture(NativeWindow window, bool keyboard) = 0;
    virtual void releaseCapture() = 0;
    virtual NativeWindow captured() = 0;
    virtual void setFocus(NativeWindow window) = 0;
    virtual NativeWindow focus() = 0;
    virtual void bringToFront(NativeWindow window) = 0;
    // The window manager resizes from the bottom-right corner, following the pointer.
    virtual void startResize(NativeWindow window, int screenX, int screenY) = 0;

    // MessageBeep's type.
    virtual void beep(unsigned type) = 0;
    // The screen less the panels.
    virtual Bounds workArea() = 0;
    virtual void pointer(int& screenX, int& screenY) = 0;
    // Whether Shift (0x10), Control (0x11) or Alt (0x12) is held, as the last input told.
    virtual bool isKeyDown(int virtualKey) = 0;

    // The CLIPBOARD selection as UTF-8 text. setClipboard is false when the selection could
    // not be owned. readClipboard is false when there is no text; `serve` runs while the
    // answer is awaited, and an owner that does not answer in time gives no text.
    virtual bool setClipboard(const std::string& text) = 0;
    virtual void clearClipboard() = 0;
    virtual bool readClipboard(std::string& text, const std::function<void()>& serve) = 0;

    // Notification-area icons of a window: `message` reaches the owner's target with the
    // icon's id as wParam and the mouse message as lParam. False when there is no
    // notification area or it refused.
    virtual bool addTrayIcon(NativeWindow owner, unsigned id, std::uint32_t message, const IconData& icon,
                             const std::string& tip) = 0;
    virtual bool modifyTrayIcon(NativeWindow owner, unsigned id, const IconData& icon, const std::string& tip) = 0;
    virtual bool deleteTrayIcon(NativeWindow owner, unsigned id) = 0;

    // Tells the program's other running instances a registered message name; theirs
    // call the announcement handler with it.
    virtual void announce(const std::string& name) = 0;
    void setAnnouncementHandler(std::function<void(const std::string&)> handler)
    {
        _announcementHandler = std::move(handler);
    }

protected:
    void announced(const std::string& name)
    {
        if (_announcementHandler)
            _announcementHandler(name);
    }

private:
    std::function<void(const std::string&)> _announcementHandler;
};

}  // namespace platform
