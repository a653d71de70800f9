// Native windows: the toolkit's only wrapper of a top-level window of the window system.
//
// win::Window makes the native window (through platform::WindowSystem, X11 or headless) and a
// window of the GUI thread's message loop that receives its messages, and turns each message
// into a call of a virtual operation, so that subclasses never see raw messages. It owns the
// mouse-capture protocol (win::Capture), the counted caret hiding (CaretLock), the painting
// scopes (DC, Paint), timers, the menu bar, the standard cursors and the process-wide window
// list, whose emptying posts the quit message.
//
// Ownership: the window procedure retains the object from WM_CREATE to WM_DESTROY, so a native
// window keeps its object alive whoever else releases it. After WM_DESTROY the object is
// detached (no handle) and lives on while references remain; its dealloc destroys a native
// window that still exists.
//
// Linux forms: the client area is an image (the backing store) that painting scopes draw into
// and that is copied to the native window when a scope ends; the caret is inverted on the
// native window after each copy and never lies in the image. A menu bar is drawn by the window
// at the top of the native window, above the client area, and its drop-down and pop-up menus
// are pop-up windows run in a nested loop (SafeMenu). Client coordinates start below the bar.
//
// GUI thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/comCritical.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "platform/MessageLoop.h"
#include "platform/WindowMessages.h"
#include "platform/WindowSystem.h"
#include "ui/winCanvas.h"
#include "ui/winGdi.h"
#include "ui/winRect.h"

namespace win {

class Capture;
class TaskIcon;
class Window;
struct Menu;
struct Icon;

using HWND = platform::WindowHandle;
using HMENU = Menu*;
using HICON = const Icon*;
// A cursor is one of the 14 standard kinds of showCursor.
using HCURSOR = int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);
constexpr uint32_t CS_DBLCLKS = 0x0008;
constexpr uint32_t CS_DROPSHADOW = 0x00020000;
constexpr uint32_t WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr uint32_t WS_POPUP = 0x80000000;
constexpr uint32_t WS_EX_TOPMOST = 0x00000008;
constexpr uint32_t MF_ENABLED = 0x0000, MF_GRAYED = 0x0001, MF_DISABLED = 0x0002, MF_CHECKED = 0x0008,
                   MF_POPUP = 0x0010, MF_SEPARATOR = 0x0800;
constexpr unsigned MB_ICONINFORMATION = 0x0040;
using platform::MA_NOACTIVATE;

// An icon in the sizes it has: _NET_WM_ICON's layout (width, height, pixels, per size).
struct Icon {
    platform::IconData data;
    // Icon resource `id` of the program at a size (only resource 1, the program's icon,
    // exists); null for another id.
    static HICON load(int id, int size);
};

// A menu of the window system's kind: items with texts ("&" marks the mnemonic, "\t" puts a
// shortcut text at the right), command ids, flags and drop-downs. A menu owns its drop-downs.
struct Menu {
    struct Item {
        std::string text;  // Windows-1252
        uint32_t id = 0;
        uint32_t flags = 0;
        HMENU sub = nullptr;
    };
    bool bar = false;
    std::vector<Item> items;
    ~Menu();
    // The item of a command, searched through the drop-downs too.
    Item* find(uint32_t id);
};

struct MinMaxInfo {
    Point reserved;
    Point maxSize;
    Point maxPosition;
    Point minTrackSize;
    Point maxTrackSize;
};

struct PaintStruct {
    Rect rcPaint;
};

// A capture of the mouse from a press until the release of its button.
class Capture : public com::Object {
public:
    // The capture ends without the release of its button.
    virtual void cancel() {}
    virtual bool setCursor(int x, int y) { return false; }
    virtual void mouseMove(int x, int y) {}
    virtual void mouseUp(int x, int y) = 0;
    virtual void mouseWheel(int delta, int x, int y) {}
};

// A menu handle's holder: destroys a handle it still owns.
class SafeMenu : public com::DisableCopying {
public:
    SafeMenu() = default;
    ~SafeMenu() override { destroy(); }

    void createMenuBar();
    void createPopup();
    void appendItem(const com::String& text, uint32_t id, uint32_t flags = MF_ENABLED);
    void appendSeparator();
    void appendSubMenu(const com::String& text, SafeMenu& sub, uint32_t flags = MF_ENABLED);
    HMENU giveUp();
    void destroy();
    void enableItem(uint32_t id, bool enabled);
    HMENU handle() const { return _handle; }

    // Shows the menu at a client point of the window and returns the chosen item's id, 0 when
    // the menu was dismissed.
    uint32_t trackAt(Window* window, int x, int y);
    // The same, with the choice arriving at the window as WM_COMMAND.
    void track(Window* window, int x, int y);

private:
    HMENU _handle = nullptr;
};

class Window : public com::Object {
public:
    struct CreateParams {
        uint32_t classStyle = CS_DBLCLKS;
        HCURSOR cursor = 1;
        uint32_t extendedStyle = 0;
        int height = CW_USEDEFAULT;
        HICON icon = nullptr;
        HICON smallIcon = nullptr;
        Window* parent = nullptr;
        int showCommand = platform::SW_SHOW;
        uint32_t style = WS_OVERLAPPEDWINDOW;
        com::String title;
        int width = CW_USEDEFAULT;
        int x = CW_USEDEFAULT;
        int y = CW_USEDEFAULT;
    };
    struct CreateStruct {
        Window* window;
        CreateParams* params;
        platform::NativeWindow native;
    };

    // The registered classes: one per distinct class style, cursor, icon and small icon,
    // kept to the end of the process.
    class WindowClass : public com::DisableCopying {
    public:
        WindowClass(uint32_t style, HCURSOR cursor, HICON icon, HICON smallIcon);
        const com::String& name() const { return _name; }
        bool matches(uint32_t style, HCURSOR cursor, HICON icon, HICON smallIcon) const
        {
            return style == _style && cursor == _cursor && icon == _icon && smallIcon == _smallIcon;
        }
        uint32_t style() const { return _style; }
        HCURSOR cursor() const { return _cursor; }
        HICON icon() const { return _icon; }
        HICON smallIcon() const { return _smallIcon; }
        WindowClass* next() const { return _next; }
        // Finds or registers the class of the parameters (under the window-list lock).
        static WindowClass* find(const CreateParams& params);
        static int count();

    private:
        uint32_t _style;
        HCURSOR _cursor;
        HICON _icon;
        HICON _smallIcon;
        com::String _name;
        WindowClass* _next = nullptr;
    };

    // Holds a window in the window list for the length of a creation.
    class EnterWindowList : public com::DisableCopying {
    public:
        explicit EnterWindowList(Window* window);
        ~EnterWindowList() override;
        Window* window() const { return _window; }
        // The creation succeeded: the window stays listed.
        void keep() { _window = nullptr; }

    private:
        Window* _window = nullptr;
    };

    // Hides the caret for its scope.
    class CaretLock : public com::DisableCopying {
    public:
        explicit CaretLock(Window* window);
        explicit CaretLock(Window& window) : CaretLock(&window) {}
        ~CaretLock() override;

    private:
        Window* _window;
    };

    // A device context on the client area; what was drawn reaches the window when it ends.
    class DC : public Canvas::DC {
    public:
        explicit DC(Window* window);
        explicit DC(Window& window);
        ~DC() override;
        HDC handle() const override { return _handle; }

    protected:
        DC(Window* window, const char* failure);
        void open(const char* failure);
        CaretLock _caret;
        Window* _window;
        HDC _handle = nullptr;
        HGDIOBJ _previous = nullptr;
        Rect _area;
    };

    // The painting scope of WM_PAINT: its area is the update region, which it validates.
    class Paint : public DC {
    public:
        explicit Paint(Window* window);
        explicit Paint(Window& window);
        ~Paint() override = default;
        const PaintStruct& paintStruct() const { return _paint; }

    private:
        PaintStruct _paint;
    };

    Window();
    void dealloc() override;

    // ---- Virtual operations ------------------------------------------------------------
    virtual void cancelMode() {}
    virtual void close();
    virtual bool setCursor(int hitTest, int x, int y) { return false; }
    virtual bool keyDown(int key) { return false; }
    virtual bool character(signed char character) { return false; }
    virtual void command(WPARAM wParam) {}
    virtual void menuSelect(int item) {}
    virtual LRESULT handleMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam);
    virtual Capture* mouseDoubleClick(int button, unsigned keyFlags, int x, int y) { return nullptr; }
    virtual Capture* mouseDown(int button, unsigned keyFlags, int x, int y) { return nullptr; }
    virtual void mouseLeave() {}
    virtual void mouseMove(int x, int y) {}
    virtual void mouseWheel(int delta, int x, int y) {}
    virtual void paint(Canvas::DC& dc) {}
    virtual void taskIconDoubleClick(TaskIcon* icon, int button, unsigned keyFlags, int x, int y) {}
    virtual void taskIconButtonDown(TaskIcon* icon, int button, unsigned keyFlags, int x, int y) {}
    virtual void taskIconMouseMove(TaskIcon* icon, unsigned keyFlags, int x, int y) {}
    virtual void taskIconButtonUp(TaskIcon* icon, int button, unsigned keyFlags, int x, int y) {}
    virtual bool timer(uintptr_t id) { return false; }
    virtual void activate(bool byClick) {}
    virtual bool didCreate(const CreateStruct& create) { return true; }
    virtual void deactivate() {}
    virtual void didDetach() {}
    virtual void didSetFocus() {}
    virtual void didKillFocus() {}
    virtual void didMove(int x, int y) {}
    virtual void didSize(int type, int width, int height) {}
    virtual bool hasSizeGrip(int& width, int& height) { return false; }
    virtual void adjustCreateParams(CreateParams& params) {}
    virtual void didDestroy() {}
    virtual void moving(Rect* proposed) {}
    virtual bool getMinMaxInfo(MinMaxInfo* info) { return false; }
    virtual void removeTaskIcon(TaskIcon* icon);

    // ---- Creation and destruction ------------------------------------------------------
    void create(Window* parent, const com::String& title, int width, int height, int x, int y);
    void create(const com::String& title, int width, int height, int x, int y)
    {
        create(nullptr, title, width, height, x, y);
    }
    static Window* newWindow(Window* parent, const com::String& title, int width, int height, int x, int y);
    static Window* newWindow(const com::String& title, int width, int height, int x, int y);
    void sendClose();
    // DestroyWindow.
    void destroy();

    // ---- Appearance and geometry -------------------------------------------------------
    void show();
    void hide();
    void minimize();
    void restore();
    bool isVisible() const;
    void bringToFront();
    void setFocus();
    bool hasFocus() const;
    void setTitle(const com::String& title);
    void invalidate();
    void invalidate(const Rect& rect);
    void moveTo(int x, int y);
    void resize(int width, int height);
    void setBounds(int x, int y, int width, int height);
    void clientRect(Rect& rect) const;
    void clientToScreen(int& x, int& y) const;
    void clientToScreen(Point& point) const { clientToScreen(point.x, point.y); }
    void screenToClient(int& x, int& y) const;
    void screenToClient(Point& point) const { screenToClient(point.x, point.y); }

    // ---- Menus ---------------------------------------------------------------------------
    void setMenuBar(SafeMenu& menu);
    void enableMenuItem(uint32_t id, bool enabled);
    HMENU menuBar() const { return _menuBar; }
    // The height of the drawn menu bar above the client area (0 without a bar).
    int menuBarHeight() const;

    // ---- Timers --------------------------------------------------------------------------
    uintptr_t setTimer(uintptr_t id, unsigned milliseconds);
    void killTimer(uintptr_t id);

    // ---- Caret ---------------------------------------------------------------------------
    void createCaret(int width, int height);
    void createCaret(int x, int y, int width, int height);
    void setCaretPosition(int x, int y);
    void clearCaret();
    void hideCaret();
    void showCaret();
    bool isCaretHidden() const { return _caretHideCount > 0; }
    bool caretShown() const { return _caretShown; }
    int caretHideCount() const { return _caretHideCount; }
    Point caretPosition() const { return _caretPosition; }
    Size caretSize() const { return _caretSize; }

    // ---- Mouse ---------------------------------------------------------------------------
    enum class EndCapture { Cancel, CancelWithBeep, Lost, Normal };
    void beginCapture(Capture* capture);
    void endCapture(EndCapture mode);
    Capture* capture() const { return _capture; }
    int captureButton() const { return _captureButton; }
    // SetCursor with one of the 14 standard cursors; above 13 the arrow.
    static void showCursor(int kind);
    static int cursorKind(int kind) { return kind >= 0 && kind <= 13 ? kind : 1; }

    // ---- Task icons ----------------------------------------------------------------------
    TaskIcon* addTaskIcon();
    void removeTaskIcons();
    TaskIcon* firstTaskIcon() const { return _firstTaskIcon; }
    // The number of the registered message "win::TaskIcon" (0 until the first creation).
    static uint32_t taskIconMessage();

    // For the adjustCreateParams of pop-up windows: own class with a drop shadow, WS_POPUP
    // and WS_EX_TOPMOST.
    static void popupCreateParams(CreateParams& params);

    // ---- State ---------------------------------------------------------------------------
    HWND handle() const { return _handle; }
    platform::NativeWindow native() const { return _native; }
    bool listed() const { return _listed; }
    bool activateOnClick() const { return _activateOnClick; }
    void setActivateOnClick(bool activate) { _activateOnClick = activate; }
    bool isPopup() const { return (_style & WS_POPUP) != 0; }
    // The window list, newest first, and how many windows are in it.
    static Window* firstWindow();
    static int windowCount();
    Window* nextWindow() const { return _nextWindow; }
    static com::Critical& windowListLock();
    // What the client area holds (the backing store), for tests and screenshots.
    platform::ImageView clientImage() const;

protected:
    // The window stands in for one the system draws itself (a menu, a message box): it is not
    // counted in the window list, so its end never ends the message loop.
    void standInForSystem() { _standIn = true; }
    // The menu bar's own input (drawn by the window): a press opens its drop-down.
    void menuBarPress(int x);
    void paintMenuBar();

    bool _activateOnClick = true;

private:
    friend class CaretLock;
    friend class DC;
    friend class TaskIcon;
    static LRESULT windowProcedure(const std::shared_ptr<Window*>& slot, HWND window, uint32_t message, WPARAM wParam,
                                   LPARAM lParam);
    static void destroyHandle(HWND handle, platform::NativeWindow native);
    LRESULT defaultProcedure(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam);
    void detach();
    void enterList();
    void leaveList();
    void pressStep(int button, unsigned keyFlags, int x, int y, bool doubleClick);
    void releaseStep(int button, int x, int y);
    void cursorStep(int x, int y);
    bool keyStep(int key);
    int hitTest(int screenX, int screenY);
    void paintStep();
    void awaitPaintTime();
    void destroyCaret();
    void showWindow(int command);
    void presentClient(const Rect& area);
    void presentCaret();
    HBITMAP backing() const;
    int clientWidth() const;
    int clientHeight() const;

    Capture* _capture = nullptr;
    int _captureButton = 0;
    bool _caretShown = false;
    int _caretHideCount = 0;
    Point _caretPosition;
    Size _caretSize;
    HWND _handle = 0;
    bool _listed = false;
    TaskIcon* _firstTaskIcon = nullptr;
    Window* _nextWindow = nullptr;
    bool _trackingMouseLeave = false;

    platform::NativeWindow _native = 0;
    platform::MessageLoop* _loop = nullptr;
    uint32_t _style = 0;
    HCURSOR _classCursor = 1;
    bool _linked = false;
    bool _standIn = false;
    HMENU _menuBar = nullptr;
    int _menuBarHot = -1;
    int _nativeWidth = 0;
    int _nativeHeight = 0;
    mutable HBITMAP _backing = nullptr;  // the client area's image, of the client's size once used
    Rect _update;
    bool _paintPosted = false;
    // When the window last painted, and how many sent messages its loop had served by then.
    std::chrono::steady_clock::time_point _paintedAt;
    std::uint64_t _servedAtPaint = 0;
    bool _pacing = false;  // taking changes before a paint
};

}  // namespace win
