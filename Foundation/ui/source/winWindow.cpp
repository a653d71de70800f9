/*
 * Implements the toolkit's window on top of a message loop's window and a native one. create makes
 * both; their messages enter windowProcedure, which allows for the menu bar, and go on to
 * handleMessage, which calls the virtual handlers. Painting goes into a backing image: invalidate
 * collects a rectangle and posts one WM_PAINT, paintStep draws through a DC or Paint, and its
 * destructor copies the result to the screen. From WM_CREATE to WM_DESTROY a window holds a
 * reference to itself. The window and class lists change under windowListLock.
 */
#include "ui/winWindow.h"

#include <algorithm>
#include <cairo.h>
#include <chrono>
#include <cstdio>
#include <exception>

#include "core/comException.h"
#include "core/comText.h"
#include "core/comUnicode.h"
#include "platform/MessageBox.h"
#include "platform/Win32Error.h"
#include "system/comProcess.h"
#include "ui/winTaskIcon.h"
#include "uiChecks.h"
#include "winGdiObjects.h"

namespace win {

namespace {

// Win32 error numbers of the failures of this file.
constexpr uint32_t InvalidWindowHandle = 1400;
constexpr uint32_t ClassAlreadyExists = 1410;

// A worker reporting its progress hands every change to the GUI thread and waits until it has been
// taken there, so a window that painted after each change would keep the worker waiting for its
// paints. While changes keep coming, a window paints at most once in this time, taking the changes
// in between; it paints at once when none has come for the quiet time (the work paused or ended).
constexpr auto PaintInterval = std::chrono::milliseconds(30);
constexpr int QuietMilliseconds = 3;

Window* windowList = nullptr;  // newest first, under the window-list lock
int listedCount = 0;
Window::WindowClass* classList = nullptr;
int classCount = 0;
// 0 until the first window is created, which registers the message.
uint32_t taskIconNumber = 0;
// The window handling the current mouse message: SetCursor sets its cursor.
Window* cursorWindow = nullptr;
// The modifiers of the key message being handled, as its system gave them (0 when none did).
std::intptr_t messageKeys = 0;

// The smallest rectangle holding both (an empty one counts for nothing).
Rect unionOf(const Rect& a, const Rect& b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return Rect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom));
}

// Lets the DC and Paint constructors check their argument while still delegating, before the caret
// lock uses the pointer.
Window* checkedWindow(Window* window, const char* text)
{
    UI_CHECK(isPresent(window), text);
    return window;
}

bool isMouseMessage(uint32_t message)
{
    // WM_MOUSEWHEEL lies just beyond this range, as it must: its point is in screen coordinates,
    // and handleMessage converts it.
    return (message >= platform::WM_MOUSEMOVE && message <= platform::WM_MBUTTONDBLCLK);
}

// The same icon handles every time, so that windows with the default icons share a class.
HICON defaultIcon(int size)
{
    static HICON large = Icon::load(1, 32);
    static HICON small = Icon::load(1, 16);
    return size == 32 ? large : small;
}

}  // namespace

// ---- Window list and classes -------------------------------------------------------------

com::Critical& Window::windowListLock()
{
    // Allocated and not freed, so the lock still exists for windows that go during static
    // destruction.
    static com::Critical* lock = new com::Critical();
    return *lock;
}

Window* Window::firstWindow() { return windowList; }
int Window::windowCount() { return listedCount; }
uint32_t Window::taskIconMessage() { return taskIconNumber; }

Window::WindowClass::WindowClass(uint32_t style, HCURSOR cursor, HICON icon, HICON smallIcon)
    : _style(style), _cursor(cursor), _icon(icon), _smallIcon(smallIcon)
{
    // The name holds just the low 32 bits of the address, so on a 64-bit system two classes could
    // in principle share one; find checks for that.
    _name.format("Tessaveron%08x", static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)));
}

Window::WindowClass* Window::WindowClass::find(const CreateParams& params)
{
    // Held over both the search and the insertion, so that two threads asking for the same
    // attributes cannot each add a class.
    com::Critical::Enter enter(windowListLock());
    for (WindowClass* c = classList; c; c = c->_next)
        if (c->matches(params.classStyle, params.cursor, params.icon, params.smallIcon))
            return c;
    std::unique_ptr<WindowClass> made(new WindowClass(params.classStyle, params.cursor, params.icon, params.smallIcon));
    // Two classes of one name cannot be registered (the name comes from the address).
    for (WindowClass* c = classList; c; c = c->_next)
        if (c->_name.compareTo(made->_name) == 0)
            throw e::Win32(ClassAlreadyExists, com::String("Could not register Window Class"));
    // Until the release on the next line the unique_ptr owns the class, so the throw above frees
    // it.
    made->_next = classList;
    classList = made.release();
    ++classCount;
    return classList;
}

int Window::WindowClass::count()
{
    com::Critical::Enter enter(windowListLock());
    return classCount;
}

// Lists the window for the duration of create. For a window already listed _window stays null,
// which create reports as an error; the destructor undoes the listing when creation fails before
// scope.keep().
Window::EnterWindowList::EnterWindowList(Window* window)
{
    com::Critical::Enter enter(windowListLock());
    if (taskIconNumber == 0)
        taskIconNumber = platform::registerWindowMessage("win::TaskIcon");
    if (window->_listed)
        return;
    window->_listed = true;
    window->enterList();
    _window = window;
}

Window::EnterWindowList::~EnterWindowList()
{
    if (!_window)
        return;
    com::Critical::Enter enter(windowListLock());
    // A window that the failed creation did not already detach leaves the list here.
    if (_window->_listed) {
        _window->_listed = false;
        _window->leaveList();
    }
}

void Window::enterList()
{
    if (_linked || _standIn)
        return;
    _nextWindow = windowList;
    windowList = this;
    _linked = true;
    ++listedCount;
}

void Window::leaveList()
{
    if (!_linked)
        return;
    // link is the pointer that leads to the current window, so the first and a later one are
    // unlinked in the same way.
    for (Window** link = &windowList; *link; link = &(*link)->_nextWindow)
        if (*link == this) {
            *link = _nextWindow;
            break;
        }
    _nextWindow = nullptr;
    _linked = false;
    --listedCount;
    // The process message loop (the GUI thread's, where windows live) ends when the last
    // window made here is gone.
    if (listedCount == 0)
        if (platform::MessageLoop* loop = platform::MessageLoop::current())
            loop->postQuit(0);
}

// ---- Life ----------------------------------------------------------------------------------

Window::Window() = default;

void Window::dealloc()
{
    // Comes first because removing an icon from the notification area needs this window's native
    // handle.
    removeTaskIcons();
    bool destroyNow = false;
    HWND handle = 0;
    platform::NativeWindow native = 0;
    {
        // The handles are copied here and used after the lock is left, because destroyHandle sends
        // WM_DESTROY, which runs handlers and enters this lock itself.
        com::Critical::Enter enter(windowListLock());
        if (_listed) {
            destroyNow = true;
            handle = _handle;
            native = _native;
        }
    }
    if (destroyNow) {
        if (handle)
            destroyHandle(handle, native);
        // destroyHandle does nothing on a thread whose loop does not know the handle, so the
        // window may still be listed here.
        com::Critical::Enter enter(windowListLock());
        if (_listed) {
            _listed = false;
            leaveList();
        }
    }
    if (_capture) {
        _capture->release();
        _capture = nullptr;
    }
    if (_menuBar) {
        delete _menuBar;
        _menuBar = nullptr;
    }
    if (_backing) {
        gdi::deleteObject(_backing);
        _backing = nullptr;
    }
    // showCursor would otherwise reach a window that no longer exists.
    if (cursorWindow == this)
        cursorWindow = nullptr;
    Object::dealloc();
}

// Makes the loop's window, then the native window, and then sends WM_CREATE, which ties this
// object to both. The calling thread needs a message loop. Each failure throws, and the scope then
// takes the window off the list.
void Window::create(Window* parent, const com::String& title, int width, int height, int x, int y)
{
    EnterWindowList scope(this);
    if (!scope.window())
        throw e::Failure("Window is already created");

    CreateParams params;
    // A menu or a box standing in for the system's own leaves the start-up command to the
    // program's first real window.
    if (auto* process = com::Process::current(); process && !_standIn)
        params.showCommand = process->takeShowCommand();
    params.parent = parent;
    params.title = title;
    params.width = width;
    params.height = height;
    params.x = x;
    params.y = y;
    // The subclass may change everything set so far. Icons are filled in afterwards, so one that
    // it sets is kept and one that it leaves out gets the default.
    adjustCreateParams(params);
    if (!params.icon)
        params.icon = defaultIcon(32);
    if (!params.smallIcon)
        params.smallIcon = defaultIcon(16);
    WindowClass* windowClass = WindowClass::find(params);

    // CreateWindowExA: the loop's window, the native window, then WM_CREATE.
    platform::MessageLoop* loop = platform::MessageLoop::current();
    if (!loop)
        throw e::Win32(InvalidWindowHandle, com::String("Could not create Window"));
    // The loop's callback holds this slot instead of the object. It is null before WM_CREATE and
    // again after WM_DESTROY, so a late message finds no window rather than a dangling pointer.
    auto slot = std::make_shared<Window*>(nullptr);
    HWND handle = loop->createWindow([slot](HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
        return windowProcedure(slot, window, message, wParam, lParam);
    });
    platform::WindowSystem& system = platform::WindowSystem::current();
    platform::Bounds area = system.workArea();
    // A default size is three quarters of the work area and a default position centres it: 1600
    // pixels give a width of 1200, starting 200 from the left edge.
    int w = params.width == CW_USEDEFAULT ? area.width * 3 / 4 : params.width;
    int h = params.height == CW_USEDEFAULT ? area.height * 3 / 4 : params.height;
    int left = params.x == CW_USEDEFAULT ? area.x + (area.width - w) / 2 : params.x;
    int top = params.y == CW_USEDEFAULT ? area.y + (area.height - h) / 2 : params.y;
    platform::NativeWindowSpec spec;
    spec.loop = loop;
    spec.target = handle;
    spec.className = windowClass->name().cString();
    spec.title = com::utf8FromAnsi(params.title.cString(), params.title.length());
    // Sizes of zero or less become 1, so the native window is asked for at least one pixel each
    // way.
    spec.bounds = {left, top, std::max(1, w), std::max(1, h)};
    spec.popup = (params.style & WS_POPUP) != 0;
    spec.doubleClicks = (params.classStyle & CS_DBLCLKS) != 0;
    for (HICON icon : {windowClass->icon(), windowClass->smallIcon()})
        if (icon)
            spec.icon.insert(spec.icon.end(), icon->data.begin(), icon->data.end());
    if (params.parent)
        spec.owner = params.parent->_native;
    platform::NativeWindow native = system.create(spec);
    if (!native) {
        // No object is attached yet, so there is no WM_DESTROY to send and the loop's window goes
        // directly.
        loop->destroyWindow(handle);
        throw e::Win32(InvalidWindowHandle, com::String("Could not create Window"));
    }
    _style = params.style;
    _classCursor = windowClass->cursor();
    CreateStruct createStruct{this, &params, native};
    LRESULT created = 0;
    loop->send(handle, platform::WM_CREATE, 0, reinterpret_cast<LPARAM>(&createStruct), &created);
    // -1 means that didCreate refused; a zero _handle means that the window was destroyed while
    // WM_CREATE was being handled.
    if (created == -1 || !_handle) {
        // Sends WM_DESTROY, which gives back the reference taken at WM_CREATE; if the window is
        // already gone, this does nothing.
        destroyHandle(handle, native);
        throw e::Win32(InvalidWindowHandle, com::String("Could not create Window"));
    }
    // From here on the window stays listed until detach takes it off.
    scope.keep();
    MinMaxInfo limits{};
    if (getMinMaxInfo(&limits) && (limits.minTrackSize.x > 0 || limits.minTrackSize.y > 0))
        system.setMinimumSize(native, limits.minTrackSize.x, limits.minTrackSize.y);
    system.setCursor(native, _classCursor);
    system.show(native, params.showCommand);
}

Window* Window::newWindow(Window* parent, const com::String& title, int width, int height, int x, int y)
{
    com::Retained<Window> window;
    window.adopt(new Window());
    window->create(parent, title, width, height, x, y);
    // The window's own reference keeps it alive while it is open, so a caller may drop the
    // autoreleased result; one who needs it after closing must retain it.
    return com::autorelease(window.take());
}

Window* Window::newWindow(const com::String& title, int width, int height, int x, int y)
{
    return newWindow(nullptr, title, width, height, x, y);
}

// Asks rather than forces: WM_CLOSE reaches the virtual close, which a subclass can override to
// stay open, as the message box does.
void Window::sendClose()
{
    if (_handle && _loop)
        _loop->send(_handle, platform::WM_CLOSE);
}

void Window::close() { destroy(); }

void Window::destroy()
{
    if (_handle)
        destroyHandle(_handle, _native);
}

// DestroyWindow: WM_DESTROY reaches the object, then the native window and the loop's window go.
void Window::destroyHandle(HWND handle, platform::NativeWindow native)
{
    // Takes effect only on the thread whose loop knows the handle. A second call for the same
    // handle returns here, which dealloc and create rely on.
    platform::MessageLoop* loop = platform::MessageLoop::current();
    if (!loop || !loop->isWindow(handle))
        return;
    // Goes first, while the native window still exists, because the handler removes the task icons
    // through it.
    loop->send(handle, platform::WM_DESTROY);
    platform::WindowSystem::current().destroy(native);
    loop->destroyWindow(handle);
}

// ---- The window procedure -----------------------------------------------------------------

LRESULT Window::windowProcedure(const std::shared_ptr<Window*>& slot, HWND handle, uint32_t message, WPARAM wParam,
                                LPARAM lParam)
{
    // Exceptions from handlers end here instead of passing into the message loop: they are shown
    // in a box and the message is answered with 0.
    try {
        Window* window = *slot;
        if (!window) {
            if (message != platform::WM_CREATE || lParam == 0)
                return 0;
            auto* create = reinterpret_cast<CreateStruct*>(lParam);
            window = create->window;
            // The window's reference to itself, released at WM_DESTROY.
            window->retain();
            *slot = window;
            window->_handle = handle;
            window->_native = create->native;
            window->_loop = platform::MessageLoop::current();
            // The native window may have got another size than was asked for, so its real bounds
            // are read back.
            platform::Bounds bounds = platform::WindowSystem::current().bounds(create->native);
            window->_nativeWidth = bounds.width;
            window->_nativeHeight = bounds.height;
            LRESULT result = window->handleMessage(handle, message, wParam, lParam);
            if (result == -1)
                return -1;
            return result;
        }
        if (message == platform::WM_DESTROY) {
            // Outlasts the release below, so that didDetach still runs on a living object.
            com::Retained<Window> keep(window);
            try {
                window->handleMessage(handle, message, wParam, lParam);
            } catch (...) {
                // The detachment must happen whatever the handler did.
            }
            {
                // The slot and the handles are cleared together under the lock; didDetach is
                // called after it is left, with the window already off the list.
                com::Critical::Enter enter(windowListLock());
                *slot = nullptr;
                window->detach();
            }
            window->release();  // the reference taken at WM_CREATE
            window->didDetach();
            return 0;
        }

        // The system's input speaks of the whole native window; the client area lies below the
        // menu bar, which takes the input that falls on it.
        const int bar = window->menuBarHeight();
        if (message == platform::WM_KEYDOWN || message == platform::WM_KEYUP || message == platform::WM_CHAR)
            messageKeys = lParam & platform::KeyStateGiven ? lParam : 0;
        if (isMouseMessage(message)) {
            int y = platform::paramY(lParam);
            // During a capture the input goes on to the client even over the bar, and then has a
            // negative y.
            if (bar > 0 && y < 0 + bar && !window->_capture) {
                if (message == platform::WM_LBUTTONDOWN || message == platform::WM_LBUTTONDBLCLK) {
                    // Runs cancelMode first, so a menu mode still open ends before the bar reacts
                    // to the press.
                    window->handleMessage(handle, platform::WM_NCLBUTTONDOWN, platform::HTMENU, lParam);
                    window->menuBarPress(platform::paramX(lParam));
                }
                return 0;
            }
            // With a bar of 20 pixels, a native y of 50 becomes a client y of 30.
            lParam = platform::pointParam(platform::paramX(lParam), y - bar);
            cursorWindow = window;
        } else if (message == platform::WM_SIZE) {
            // Sizes are unsigned 16-bit halves, unlike coordinates: the mask keeps 40000 from
            // being taken as -25536.
            window->_nativeWidth = platform::paramX(lParam) & 0xFFFF;
            window->_nativeHeight = platform::paramY(lParam) & 0xFFFF;
            // didSize is thus given the client size, without the menu bar.
            lParam = platform::pointParam(window->clientWidth(), window->clientHeight());
            window->invalidate();
            window->paintMenuBar();
        } else if (message == platform::WM_PAINT && wParam == 0) {
            // An expose: the window system lost what it showed.
            window->_update = Rect(window->clientWidth(), window->clientHeight());
            window->paintMenuBar();
        }
        return window->handleMessage(handle, message, wParam, lParam);
    } catch (const com::Exception& exception) {
        platform::messageBox("Native Window", com::utf8FromAnsi(com::Thread::messageText(exception)),
                             platform::MB_ICONWARNING);
    } catch (...) {
        platform::messageBox("Native Window", "Unhandled Exception", platform::MB_ICONWARNING);
    }
    return 0;
}

// Called with the window-list lock held. With the handles at 0, later calls such as invalidate,
// setFocus or killTimer do nothing.
void Window::detach()
{
    _handle = 0;
    _native = 0;
    if (_listed) {
        _listed = false;
        leaveList();
    }
}

LRESULT Window::defaultProcedure(HWND, uint32_t message, WPARAM, LPARAM lParam)
{
    switch (message) {
    case platform::WM_NCHITTEST: {
        // The point of a hit test is in screen coordinates and is converted before it is compared
        // with the client area.
        Point point(platform::paramX(lParam), platform::paramY(lParam));
        screenToClient(point);
        if (point.x >= 0 && point.x < clientWidth() && point.y >= 0 && point.y < clientHeight())
            return platform::HTCLIENT;
        // The menu bar lies at negative client y: a bar of 20 pixels covers -20 to -1.
        if (point.y < 0 && point.y >= -menuBarHeight())
            return platform::HTMENU;
        return 0;
    }
    case platform::WM_CLOSE: destroy(); return 0;
    default: return 0;
    }
}

// Cases that return are finished; those that break go on to defaultProcedure. By now
// windowProcedure has made mouse points relative to the client area, except for the wheel and the
// hit test.
LRESULT Window::handleMessage(HWND handle, uint32_t message, WPARAM wParam, LPARAM lParam)
{
    using namespace platform;
    const int x = paramX(lParam), y = paramY(lParam);
    switch (message) {
    case WM_CREATE:
        // create takes the -1 as a refusal, destroys both windows and throws.
        if (!didCreate(*reinterpret_cast<const CreateStruct*>(lParam)))
            return -1;
        break;
    case WM_DESTROY:
        removeTaskIcons();
        didDestroy();
        break;
    case WM_MOVE: didMove(x, y); break;
    case WM_SIZE: didSize(static_cast<int>(wParam), x, y); break;
    case WM_ACTIVATE:
        cancelMode();
        endCapture(EndCapture::Cancel);
        switch (wParam & 0xFFFF) {
        case WA_ACTIVE: activate(false); break;
        case WA_CLICKACTIVE: activate(true); break;
        case WA_INACTIVE:
            destroyCaret();
            endCapture(EndCapture::Cancel);
            deactivate();
            break;
        }
        break;
    case WM_SETFOCUS: didSetFocus(); break;
    case WM_KILLFOCUS:
        destroyCaret();
        cancelMode();
        endCapture(EndCapture::Cancel);
        didKillFocus();
        break;
    case WM_PAINT: paintStep(); return 0;
    case WM_CLOSE: close(); return 0;
    // Says that the background is done, though nothing was drawn: a window's paint has to cover
    // its own background, or the backing image's old picture shows through.
    case WM_ERASEBKGND: return 1;
    case WM_CANCELMODE:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        cancelMode();
        endCapture(EndCapture::Cancel);
        break;
    case WM_SETCURSOR: {
        bool set = _capture ? _capture->setCursor(x, y) : setCursor(static_cast<int>(lParam & 0xFFFF), x, y);
        if (set)
            return 1;
        break;
    }
    case WM_MOUSEACTIVATE:
        if (!_activateOnClick)
            return MA_NOACTIVATE;
        break;
    case WM_GETMINMAXINFO:
        if (getMinMaxInfo(reinterpret_cast<MinMaxInfo*>(lParam)))
            return 0;
        break;
    case WM_NCHITTEST: {
        LRESULT hit = defaultProcedure(handle, message, wParam, lParam);
        int width = 0, height = 0;
        // Only a hit in the client area is looked at again, to find the sizing corner.
        if (hit == HTCLIENT && hasSizeGrip(width, height))
            return hitTest(x, y);
        return hit;
    }
    case WM_GETDLGCODE: return 0x83;
    case WM_KEYDOWN:
        if (keyStep(static_cast<int>(wParam)))
            return 0;
        break;
    case WM_CHAR: {
        // A letter Windows-1252 holds beyond ASCII ("O'Connor" with its acute) is typed as it is: the
        // texts keep it, and the national files write its base letter with a warning.
        unsigned char ch = static_cast<unsigned char>(wParam & 0xFF);
        // Characters beyond ASCII reach the handler as negative numbers: 0xD3 arrives as -45.
        if (com::isTypeable(ch) && character(static_cast<signed char>(ch)))
            return 0;
        break;
    }
    case WM_COMMAND: command(wParam); return 0;
    case WM_TIMER:
        if (timer(wParam))
            return 0;
        break;
    case WM_MENUSELECT:
        if (_menuBar && reinterpret_cast<HMENU>(lParam) == _menuBar) {
            menuSelect(static_cast<int>(wParam & 0xFFFF));
            return 0;
        }
        break;
    case WM_MOUSEMOVE:
        _trackingMouseLeave = true;
        cursorStep(x, y);
        if (_capture)
            _capture->mouseMove(x, y);
        else
            mouseMove(x, y);
        return 0;
    // Buttons are numbered 1 for left, 2 for right and 16 for middle, the same numbers
    // TaskIcon::dispatch uses.
    case WM_LBUTTONDOWN: pressStep(1, static_cast<unsigned>(wParam), x, y, false); return 0;
    case WM_RBUTTONDOWN: pressStep(2, static_cast<unsigned>(wParam), x, y, false); return 0;
    case WM_MBUTTONDOWN: pressStep(16, static_cast<unsigned>(wParam), x, y, false); return 0;
    case WM_LBUTTONDBLCLK: pressStep(1, static_cast<unsigned>(wParam), x, y, true); return 0;
    case WM_RBUTTONDBLCLK: pressStep(2, static_cast<unsigned>(wParam), x, y, true); return 0;
    case WM_MBUTTONDBLCLK: pressStep(16, static_cast<unsigned>(wParam), x, y, true); return 0;
    case WM_LBUTTONUP: releaseStep(1, x, y); return 0;
    case WM_RBUTTONUP: releaseStep(2, x, y); return 0;
    case WM_MBUTTONUP: releaseStep(16, x, y); return 0;
    case WM_MOUSEWHEEL: {
        // The high half is a signed 16-bit amount: 0xFF88 is -120.
        int delta = static_cast<int16_t>((wParam >> 16) & 0xFFFF);
        int cx = x, cy = y;
        screenToClient(cx, cy);
        if (_capture)
            _capture->mouseWheel(delta, cx, cy);
        else
            mouseWheel(delta, cx, cy);
        return 0;
    }
    case WM_CAPTURECHANGED: endCapture(EndCapture::Lost); break;
    case WM_MOVING: moving(reinterpret_cast<Rect*>(lParam)); break;
    case WM_MOUSELEAVE:
        _trackingMouseLeave = false;
        mouseLeave();
        return 0;
    default:
        // Before registration taskIconNumber is 0, so message 0 is excluded, or it would be taken
        // for an icon's message.
        if (message != 0 && message == taskIconNumber) {
            TaskIcon::dispatch(_firstTaskIcon, wParam, lParam);
            return 0;
        }
        break;
    }
    return defaultProcedure(handle, message, wParam, lParam);
}

// ---- Input --------------------------------------------------------------------------------

void Window::pressStep(int button, unsigned keyFlags, int x, int y, bool doubleClick)
{
    if (!doubleClick)
        cancelMode();
    // A press during a capture ends it and is not delivered itself, so one drag cannot start
    // inside another.
    if (_capture) {
        endCapture(EndCapture::CancelWithBeep);
        return;
    }
    // A press in the sizing corner resizes the window instead (the non-client hit test).
    int gripWidth = 0, gripHeight = 0;
    if (button == 1 && hasSizeGrip(gripWidth, gripHeight)) {
        int sx = x, sy = y;
        clientToScreen(sx, sy);
        if (hitTest(sx, sy) == platform::HTBOTTOMRIGHT) {
            platform::WindowSystem::current().startResize(_native, sx, sy);
            return;
        }
    }
    // Recorded so that releaseStep can tell the release that finishes the capture from that of
    // another button.
    _captureButton = button;
    // The handler returns the object that is to follow the mouse until the release, or null for
    // none.
    beginCapture(doubleClick ? mouseDoubleClick(button, keyFlags, x, y) : mouseDown(button, keyFlags, x, y));
}

void Window::releaseStep(int button, int x, int y)
{
    if (!_capture)
        return;
    // Releasing another button cancels the capture instead of completing it.
    if (button != _captureButton) {
        endCapture(EndCapture::Cancel);
        return;
    }
    // mouseUp may close the window or end the capture, so both are held until this method is done
    // with them.
    com::Retained<Window> keep(this);
    com::Retained<Capture> capture(_capture);
    try {
        capture->mouseUp(x, y);
    } catch (...) {
        // The capture ends even when mouseUp throws; the exception then goes on to
        // windowProcedure, which shows it.
        endCapture(EndCapture::Normal);
        throw;
    }
    endCapture(EndCapture::Normal);
}

void Window::cursorStep(int x, int y)
{
    bool set = _capture ? _capture->setCursor(x, y) : setCursor(platform::HTCLIENT, x, y);
    // The handler chose no cursor, so the one of the window class comes back.
    if (!set)
        platform::WindowSystem::current().setCursor(_native, _classCursor);
}

bool Window::keyStep(int key)
{
    // Shift, Control and Alt on their own are not reported as keys; they show up as bits added to
    // the next one.
    if (key >= platform::VK_SHIFT && key <= platform::VK_MENU)
        return false;
    platform::WindowSystem& system = platform::WindowSystem::current();
    // GetKeyState: the state when the key came, where its message tells it.
    auto held = [&](int virtualKey, std::intptr_t bit) {
        return messageKeys ? (messageKeys & bit) != 0 : system.isKeyDown(virtualKey);
    };
    // The modifiers are added above the key number: Ctrl+Shift+Tab comes to 9 + 0x4000 + 0x2000 =
    // 0x6009.
    int code = key;
    if (held(platform::VK_SHIFT, platform::KeyStateShift))
        code += 0x2000;
    if (held(platform::VK_CONTROL, platform::KeyStateControl))
        code += 0x4000;
    if (held(platform::VK_MENU, platform::KeyStateAlt))
        code += 0x8000;
    // The comparison with the bare code means that Escape with a modifier leaves the capture
    // running and goes to keyDown.
    if (!(code & 0x8000) && _capture && code == platform::VK_ESCAPE) {
        endCapture(EndCapture::Cancel);
        return true;
    }
    return keyDown(code);
}

int Window::hitTest(int screenX, int screenY)
{
    int width = 0, height = 0;
    if (!hasSizeGrip(width, height))
        return platform::HTCLIENT;
    // The lower right corner of the client in screen coordinates. With it at x 800 and a grip 16
    // wide, the sizing corner begins at 785.
    int right = clientWidth(), bottom = clientHeight();
    clientToScreen(right, bottom);
    // Strictly inside: the corner's left and top boundary lines still belong to the client.
    if (screenX > right - width && screenY > bottom - height)
        return platform::HTBOTTOMRIGHT;
    return platform::HTCLIENT;
}

void Window::beginCapture(Capture* capture)
{
    endCapture(EndCapture::Cancel);
    if (!capture)
        return;
    // The new reference is taken before an old one is released, so passing the same object twice
    // does not destroy it.
    capture->retain();
    // Usually empty after endCapture, but the cancel handler called there may have begun a capture
    // of its own.
    if (_capture)
        _capture->release();
    _capture = capture;
    platform::WindowSystem::current().capture(_native, false);
}

void Window::endCapture(EndCapture mode)
{
    if (!_capture)
        return;
    Capture* capture = _capture;
    // Cleared before cancel is called, so that a handler which gets back here finds nothing left
    // to end.
    _capture = nullptr;
    // The capture survives the current message: the pool takes the window's reference.
    capture->autorelease();
    platform::WindowSystem& system = platform::WindowSystem::current();
    switch (mode) {
    case EndCapture::Cancel:
        system.releaseCapture();
        capture->cancel();
        break;
    case EndCapture::CancelWithBeep:
        system.releaseCapture();
        capture->cancel();
        system.beep(MB_ICONINFORMATION);
        break;
    // The system has already taken the mouse away, so there is nothing to release.
    case EndCapture::Lost: capture->cancel(); break;
    // mouseUp has completed the action, so cancel must not be called.
    case EndCapture::Normal: system.releaseCapture(); break;
    }
}

void Window::showCursor(int kind)
{
    // The window that last got a mouse message in its client area, whichever window the caller has
    // in mind.
    if (cursorWindow && cursorWindow->_native)
        platform::WindowSystem::current().setCursor(cursorWindow->_native, cursorKind(kind));
}

// ---- Appearance and geometry -----------------------------------------------------------

void Window::showWindow(int command)
{
    if (_native)
        platform::WindowSystem::current().show(_native, command);
}

void Window::show() { showWindow(platform::SW_SHOW); }
void Window::hide() { showWindow(platform::SW_HIDE); }
void Window::minimize() { showWindow(platform::SW_MINIMIZE); }
void Window::restore() { showWindow(platform::SW_RESTORE); }

bool Window::isVisible() const { return _native && platform::WindowSystem::current().isVisible(_native); }

void Window::bringToFront()
{
    if (_native)
        platform::WindowSystem::current().bringToFront(_native);
}

void Window::setFocus()
{
    if (_native)
        platform::WindowSystem::current().setFocus(_native);
}

bool Window::hasFocus() const { return _native && platform::WindowSystem::current().focus() == _native; }

void Window::setTitle(const com::String& title)
{
    if (_native)
        platform::WindowSystem::current().setTitle(_native, com::utf8FromAnsi(title.cString(), title.length()));
}

void Window::invalidate() { invalidate(Rect(clientWidth(), clientHeight())); }

void Window::invalidate(const Rect& rect)
{
    // Without a handle there is no loop window to post to; the first paint after creation comes by
    // message.
    if (!_handle)
        return;
    Rect area = rect;
    // Clipping to the client keeps _update within the backing image that Paint draws into.
    area.intersect(Rect(clientWidth(), clientHeight()));
    if (area.isEmpty())
        return;
    _update = unionOf(_update, area);
    // One WM_PAINT waits at a time, however often the window is invalidated.
    if (!_paintPosted && _loop) {
        _paintPosted = true;
        // The 1 marks a paint the window asked for itself; windowProcedure takes 0 as an expose
        // and then repaints the whole client.
        _loop->post(_handle, platform::WM_PAINT, 1, 0);
    }
}

void Window::moveTo(int x, int y)
{
    if (!_native)
        return;
    // setBounds wants position and size together, so the current size is read and passed back
    // unchanged.
    platform::Bounds bounds = platform::WindowSystem::current().bounds(_native);
    platform::WindowSystem::current().setBounds(_native, {x, y, bounds.width, bounds.height});
}

// The size is that of the native window: the client gets the height less the menu bar.
void Window::resize(int width, int height)
{
    if (!_native)
        return;
    platform::Bounds bounds = platform::WindowSystem::current().bounds(_native);
    platform::WindowSystem::current().setBounds(_native, {bounds.x, bounds.y, width, height});
}

void Window::setBounds(int x, int y, int width, int height)
{
    if (_native)
        platform::WindowSystem::current().setBounds(_native, {x, y, width, height});
}

int Window::clientWidth() const { return _nativeWidth; }
// A window lower than its menu bar has a client height of 0, not a negative one.
int Window::clientHeight() const { return std::max(0, _nativeHeight - menuBarHeight()); }

void Window::clientRect(Rect& rect) const { rect = Rect(clientWidth(), clientHeight()); }

void Window::clientToScreen(int& x, int& y) const
{
    if (!_native)
        return;
    platform::Bounds bounds = platform::WindowSystem::current().bounds(_native);
    x += bounds.x;
    // With the window at screen y 100 and a bar of 20, client y 5 is screen y 125.
    y += bounds.y + menuBarHeight();
}

void Window::screenToClient(int& x, int& y) const
{
    if (!_native)
        return;
    platform::Bounds bounds = platform::WindowSystem::current().bounds(_native);
    x -= bounds.x;
    y -= bounds.y + menuBarHeight();
}

// ---- Timers -------------------------------------------------------------------------------

uintptr_t Window::setTimer(uintptr_t id, unsigned milliseconds)
{
    if (!_handle || !_loop)
        throw e::Win32(InvalidWindowHandle, com::String("SetTimer"));
    _loop->setTimer(_handle, id, milliseconds);
    return id;
}

void Window::killTimer(uintptr_t id)
{
    // Does nothing once the window is detached, so clean-up code may call it late; setTimer throws
    // in that case.
    if (_listed && id != 0 && _handle && _loop)
        _loop->killTimer(_handle, id);
}

// ---- Caret --------------------------------------------------------------------------------

Window::CaretLock::CaretLock(Window* window) : _window(window)
{
    // Locks nest, and only the step from 0 to 1 redraws. presentCaret copies the caret's area
    // again, and with a nonzero count the copy comes without the caret, which erases it.
    if (++_window->_caretHideCount == 1 && _window->_caretShown)
        _window->presentCaret();
}

Window::CaretLock::~CaretLock() { _window->showCaret(); }

void Window::hideCaret()
{
    if (++_caretHideCount == 1 && _caretShown)
        presentCaret();
}

void Window::showCaret()
{
    // A show without a matching hide is ignored, so the count does not drop below 0.
    if (_caretHideCount == 0)
        return;
    if (--_caretHideCount == 0 && _caretShown)
        presentCaret();
}

// Sets the size alone; a new caret appears when setCaretPosition is called.
void Window::createCaret(int width, int height)
{
    UI_CHECK(width != 0 && height != 0, "w!=0 && h!=0");
    // Erases the caret at its old size and place; when the lock goes, it is drawn with the new
    // values. The changes must therefore lie between the two.
    CaretLock lock(this);
    _caretSize = Size(width, height);
}

void Window::createCaret(int x, int y, int width, int height)
{
    UI_CHECK(width != 0 && height != 0, "w!=0 && h!=0");
    CaretLock lock(this);
    _caretSize = Size(width, height);
    _caretPosition = Point(x, y);
    _caretShown = true;
}

void Window::setCaretPosition(int x, int y)
{
    // A width of 0 means that there is no caret.
    if (_caretSize.width == 0)
        return;
    CaretLock lock(this);
    _caretPosition = Point(x, y);
    _caretShown = true;
}

void Window::clearCaret()
{
    CaretLock lock(this);
    _caretShown = false;
}

void Window::destroyCaret()
{
    if (_caretSize.width == 0)
        return;
    bool wasVisible = _caretShown && _caretHideCount == 0;
    _caretShown = false;
    if (wasVisible)
        presentCaret();
    // Cleared last, because presentCaret needs the size to know which area to restore.
    _caretSize = Size(0, 0);
}

// ---- Painting -----------------------------------------------------------------------------

// Made when a paint or a copy first needs it, not with every size the window passes through: a
// window is created at one size and loses its menu bar's height at once, and each image made
// would be a whole window of memory filled for nothing.
HBITMAP Window::backing() const
{
    if (!_handle)
        return _backing;
    // At least one pixel each way, so a client area of no height still has an image to draw into.
    const int width = std::max(1, clientWidth()), height = std::max(1, clientHeight());
    if (_backing) {
        auto* bitmap = static_cast<gdi::BitmapObject*>(_backing);
        if (bitmap->width == width && bitmap->height == height)
            return _backing;
    }
    HDC screen = gdi::createCompatibleDC(nullptr);
    HBITMAP made = gdi::createCompatibleBitmap(screen, width, height);
    gdi::deleteDC(screen);
    if (!made)
        return _backing;  // the old image stays until a later size can be made
    if (_backing)
        gdi::deleteObject(_backing);
    _backing = made;
    return _backing;
}

// The view points into the backing image and is no copy, so it holds good until that image is
// replaced or deleted.
platform::ImageView Window::clientImage() const
{
    if (!backing())
        return {};
    auto* bitmap = static_cast<gdi::BitmapObject*>(_backing);
    // Cairo may still hold back drawing; flushing brings the pixel data up to date before it is
    // read directly.
    cairo_surface_flush(bitmap->surface);
    return {cairo_image_surface_get_data(bitmap->surface), bitmap->width, bitmap->height,
            cairo_image_surface_get_stride(bitmap->surface)};
}

void Window::presentClient(const Rect& rect)
{
    if (!_native || !backing())
        return;
    platform::ImageView image = clientImage();
    Rect area = rect;
    area.intersect(Rect(image.width, image.height));
    // Only the caret's part inside the client is drawn: a caret above it (its field scrolled up)
    // would be inverted on the menu bar, which no copy of the client puts right again.
    Rect caret(_caretPosition.x, _caretPosition.y, _caretPosition.x + _caretSize.width,
               _caretPosition.y + _caretSize.height);
    caret.intersect(Rect(image.width, image.height));
    const bool caretVisible = _caretShown && _caretHideCount == 0 && _caretSize.width != 0 && !caret.isEmpty();
    // The caret is inverted on what was copied: the copy covers it whole, or it would flip.
    if (caretVisible && !area.isEmpty()) {
        area = unionOf(area, caret);
        area.intersect(Rect(image.width, image.height));
    }
    if (area.isEmpty())
        return;
    // The piece shares the image's memory and stride, at four bytes a pixel: an area at (10, 2)
    // starts 2 * stride + 40 bytes in.
    platform::ImageView piece{image.data + static_cast<std::size_t>(area.top) * image.stride + area.left * 4,
                              area.width(), area.height(), image.stride};
    // From here coordinates are those of the native window, where the client begins below the bar.
    const int bar = menuBarHeight();
    platform::Bounds caretBounds{caret.left, caret.top + bar, caret.width(), caret.height()};
    platform::WindowSystem::current().present(_native, piece, area.left, area.top + bar,
                                              caretVisible ? &caretBounds : nullptr);
}

void Window::presentCaret()
{
    if (_caretSize.width == 0)
        return;
    presentClient(Rect(_caretPosition.x, _caretPosition.y, _caretPosition.x + _caretSize.width,
                       _caretPosition.y + _caretSize.height));
}

void Window::paintStep()
{
    // Waits only if the loop has served sent messages since the last paint. A paint that comes in
    // during the wait finds _pacing set and draws at once.
    if (_handle && _loop && !_pacing && _loop->sentServed() != _servedAtPaint) {
        // What the window is shown through may go while the changes are taken.
        com::Retained<Window> keep(this);
        _pacing = true;
        try {
            awaitPaintTime();
        } catch (...) {
            _pacing = false;
            // Without this, invalidate would believe a paint to be under way and post no further
            // one.
            _paintPosted = false;
            throw;
        }
        _pacing = false;
    }
    // Set until here, so that what the changes invalidated joins this paint.
    _paintPosted = false;
    // The window may have been destroyed during the wait.
    if (!_handle)
        return;
    // Paint clips to the invalid area and presents just that; with nothing invalid, the DC
    // presents the whole client.
    if (!_update.isEmpty()) {
        Paint scope(this);
        paint(scope);
    } else {
        DC scope(this);
        paint(scope);
    }
    // Taken after the drawing has been presented, so a slow paint does not use up the interval
    // before the next.
    _paintedAt = std::chrono::steady_clock::now();
    if (_loop)
        _servedAtPaint = _loop->sentServed();
}

void Window::awaitPaintTime()
{
    const auto due = _paintedAt + PaintInterval;
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= due)
            return;
        // Rounded up, so that a rest of less than a millisecond does not become a wait of 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - now).count();
        const std::uint64_t before = _loop->sentServed();
        // With 20 ms left it waits up to 3 ms at a time, with 2 ms left up to 2. Losing the handle
        // ends the wait too.
        _loop->waitServing(static_cast<int>(std::min<std::int64_t>(left, QuietMilliseconds)),
                           [this] { return _handle == 0; });
        // An unchanged count means that nothing came during the quiet time, so the paint need not
        // be held back longer.
        if (!_handle || _loop->sentServed() == before)
            return;
    }
}

// The _caret lock hides the caret while the DC exists. As a member it is released after the
// destructor's body, so the caret is drawn again on the finished picture.
Window::DC::DC(Window* window, const char* failure) : _caret(window), _window(window)
{
    UI_CHECK(_window->_handle != 0, "_window!=0");
}

Window::DC::DC(Window* window) : DC(checkedWindow(window, "window!=0"), "GetDC")
{
    open("GetDC");
    _area = Rect(_window->clientWidth(), _window->clientHeight());
}

Window::DC::DC(Window& window) : DC(checkedWindow(&window, "&window!=0"), "GetDC")
{
    open("GetDC");
    _area = Rect(_window->clientWidth(), _window->clientHeight());
}

void Window::DC::open(const char* failure)
{
    _handle = gdi::createCompatibleDC(nullptr);
    if (_handle && _window->backing())
        _previous = gdi::selectObject(_handle, _window->_backing);
    if (!_handle || !_previous) {
        if (_handle)
            gdi::deleteDC(_handle);
        // The constructor delegated to has already finished, so ~DC runs even though this throws;
        // the null handle makes it return at once.
        _handle = nullptr;
        throw e::Win32(gdi::lastError(), com::String(failure));
    }
}

Window::DC::~DC()
{
    if (!_handle)
        return;
    // The backing image is deselected before the DC is deleted and the image is copied to the
    // window.
    gdi::selectObject(_handle, _previous);
    gdi::deleteDC(_handle);
    _window->presentClient(_area);
}

Window::Paint::Paint(Window* window) : DC(checkedWindow(window, "window!=0"), "BeginPaint")
{
    open("BeginPaint");
    _paint.rcPaint = _window->_update;
    _area = _window->_update;
    // Emptied before the drawing starts, so an area invalidated from within paint is kept for the
    // next one.
    _window->_update = Rect();
    HRGN region = gdi::createRectRgnIndirect(_paint.rcPaint);
    gdi::selectClipRgn(_handle, region);
    gdi::deleteObject(region);
}

Window::Paint::Paint(Window& window) : Paint(checkedWindow(&window, "&window!=0")) {}

// ---- Task icons -----------------------------------------------------------------------------

TaskIcon* Window::addTaskIcon()
{
    // The list links the icon without taking a reference; TaskIcon::dealloc takes it off again.
    auto* icon = new TaskIcon(this);
    icon->_next = _firstTaskIcon;
    _firstTaskIcon = icon;
    return icon;
}

void Window::removeTaskIcon(TaskIcon* icon)
{
    for (TaskIcon** link = &_firstTaskIcon; *link; link = &(*link)->_next)
        if (*link == icon) {
            *link = icon->_next;
            break;
        }
    icon->_next = nullptr;
    icon->_owner = nullptr;
}

void Window::removeTaskIcons()
{
    for (TaskIcon* icon = _firstTaskIcon; icon;) {
        // Read first, because the icon's link is cleared below.
        TaskIcon* next = icon->_next;
        // Needs the owner still set to take the icon off the screen. The object itself lives on
        // without an owner, and its show then does nothing.
        icon->remove();
        icon->_owner = nullptr;
        icon->_next = nullptr;
        icon = next;
    }
    _firstTaskIcon = nullptr;
}

void Window::popupCreateParams(CreateParams& params)
{
    // Every supported system draws the shadow of a menu-like window (Windows NT 5.1 and later did).
    params.classStyle |= CS_DROPSHADOW;
    // Replaces the styles set before, whereas the class style above is added to, so further style
    // flags belong after this call.
    params.style = WS_POPUP;
    params.extendedStyle = WS_EX_TOPMOST;
}

}  // namespace win
