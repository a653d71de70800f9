#pragma once
// The window system without a display: windows are records with a picture of what was
// presented to them, and input is injected by tests. Injected input waits in a queue that
// the message loop drains one event a turn (the system is a LoopSource of the loop given at
// construction), so input injected before a pop-up opens reaches the pop-up, as typed-ahead
// input would. A pointer event goes to the capturing window, else to the topmost visible
// window under the point (pop-ups above other windows, newer above older); keys go to the
// keyboard capture, else to the focus window.
//
// Beeps, announcements and message boxes are recorded. A message box is written to standard
// error and answered with the scripted answer (IDOK unless set), unless the toolkit is asked
// to draw boxes (`drawBoxes`). The notification area is a fake tray owner that records its
// icons and can be absent or refuse; the clipboard is in memory, and can be made unownable or
// have an owner that never answers.

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/LargePages.h"
#include "platform/WindowSystem.h"

namespace platform {

class HeadlessWindowSystem : public WindowSystem, private LoopSource {
public:
    struct Box {
        std::string caption;
        std::string text;
        unsigned flags;
    };
    struct TrayIcon {
        NativeWindow owner;
        unsigned id;
        std::uint32_t message;
        std::string tip;
        IconData icon;
    };
    struct Window {
        NativeWindowSpec spec;
        Bounds bounds;
        bool visible = false;
        bool minimized = false;
        int cursor = 1;
        // What was presented, bounds.width x bounds.height: a window's size of memory for each
        // window, in large pages for the reason the allocator gives.
        std::vector<std::uint32_t, system::LargePageAllocator<std::uint32_t>> picture;
    };

    // Without a loop nothing can be injected (the program's stand-in without a display).
    explicit HeadlessWindowSystem(MessageLoop* loop = nullptr);
    ~HeadlessWindowSystem() override;

    // Injection: all positions are screen positions.
    void pressKey(int virtualKey);
    void releaseKey(int virtualKey);
    // WM_KEYDOWN and WM_KEYUP around one key, with Shift and Control held as asked.
    void typeKey(int virtualKey, bool shift = false, bool control = false);
    // WM_CHAR of a Windows-1252 byte.
    void typeCharacter(unsigned char character);
    void movePointer(int x, int y);
    void pressButton(int button);
    void releaseButton(int button);
    void click(int x, int y, int button = 1);
    void wheel(int delta);
    // Injected events not routed yet.
    std::size_t queuedInput() const { return _input.size(); }

    // Records.
    const std::vector<unsigned>& beeps() const { return _beeps; }
    const std::vector<Box>& boxes() const { return _boxes; }
    const std::vector<std::string>& announcements() const { return _announcements; }
    const std::vector<TrayIcon>& trayIcons() const { return _tray; }
    const Window* window(NativeWindow window) const;
    // The newest window made, or 0.
    NativeWindow newestWindow() const { return _stack.empty() ? 0 : _newest; }
    // Every window alive, oldest first.
    std::vector<NativeWindow> windows() const;
    void clearRecords();

    // Scripts.
    void setBoxAnswer(int answer) { _boxAnswer = answer; }
    void setDrawBoxes(bool draw) { _drawBoxes = draw; }
    bool drawBoxes() const { return _drawBoxes; }
    int answerBox(const std::string& caption, const std::string& text, unsigned flags);
    void setTray(bool present, bool refusing = false)
    {
        _trayPresent = present;
        _trayRefusing = refusing;
    }
    void setClipboardOwnable(bool ownable) { _clipboardOwnable = ownable; }
    // The clipboard is held by an owner that never answers a request.
    void setClipboardSilentOwner(bool silent) { _clipboardSilent = silent; }
    void setWorkArea(const Bounds& area) { _workArea = area; }

    bool isHeadless() const override { return true; }
    NativeWindow create(const NativeWindowSpec& spec) override;
    void destroy(NativeWindow window) override;
    void show(NativeWindow window, int command) override;
    bool isVisible(NativeWindow window) override;
    void setTitle(NativeWindow window, const std::string& title) override;
    void setBounds(NativeWindow window, const Bounds& bounds) override;
    Bounds bounds(NativeWindow window) override;
    void setMinimumSize(NativeWindow window, int width, int height) override;
    void present(NativeWindow window, const ImageView& image, int x, int y, const Bounds* caret) override;
    void setCursor(NativeWindow window, int kind) override;
    void capture(NativeWindow window, bool keyboard) override;
    void releaseCapture() override;
    NativeWindow captured() override { return _capture; }
    void setFocus(NativeWindow window) override;
    NativeWindow focus() override { return _focus; }
    void bringToFront(NativeWindow window) override;
    void startResize(NativeWindow window, int screenX, int screenY) override { _resizes.push_back(window); }
    const std::vector<NativeWindow>& resizes() const { return _resizes; }
    void beep(unsigned type) override { _beeps.push_back(type); }
    Bounds workArea() override { return _workArea; }
    void pointer(int& screenX, int& screenY) override
    {
        screenX = _pointerX;
        screenY = _pointerY;
    }
    bool isKeyDown(int virtualKey) override { return _keysDown.count(virtualKey) != 0; }
    bool setClipboard(const std::string& text) override;
    void clearClipboard() override;
    bool readClipboard(std::string& text, const std::function<void()>& serve) override;
    const std::string& clipboardText() const { return _clipboard; }
    bool hasClipboard() const { return _hasClipboard; }
    bool addTrayIcon(NativeWindow owner, unsigned id, std::uint32_t message, const IconData& icon,
                     const std::string& tip) override;
    bool modifyTrayIcon(NativeWindow owner, unsigned id, const IconData& icon, const std::string& tip) override;
    bool deleteTrayIcon(NativeWindow owner, unsigned id) override;
    // A mouse message (WM_LBUTTONDOWN ...) on a tray icon, as the tray owner reports it.
    void trayMouse(NativeWindow owner, unsigned id, std::uint32_t mouseMessage);
    void announce(const std::string& name) override { _announcements.push_back(name); }
    // Another instance's announcement arriving.
    void receiveAnnouncement(const std::string& name) { announced(name); }

private:
    struct Input {
        enum Kind { KeyDown, KeyUp, Character, Move, ButtonDown, ButtonUp, Wheel } kind;
        int value = 0;
        int x = 0;
        int y = 0;
    };

    int fd() const override { return -1; }
    bool pending() override { return !_input.empty(); }
    void dispatch() override;
    void route(const Input& input);
    void post(NativeWindow window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
    NativeWindow windowAt(int x, int y) const;
    unsigned keyFlags() const;
    void activate(NativeWindow window, bool byClick);

    MessageLoop* _loop;
    std::map<NativeWindow, Window> _windows;
    std::vector<NativeWindow> _stack;  // bottom first
    NativeWindow _next = 1;
    NativeWindow _newest = 0;
    NativeWindow _focus = 0;
    NativeWindow _capture = 0;
    NativeWindow _hover = 0;
    bool _captureKeyboard = false;
    std::deque<Input> _input;
    std::set<int> _keysDown;
    std::set<int> _buttonsDown;
    int _pointerX = 0;
    int _pointerY = 0;
    ClickCounter _clicks;
    std::vector<unsigned> _beeps;
    std::vector<Box> _boxes;
    std::vector<std::string> _announcements;
    std::vector<NativeWindow> _resizes;
    std::vector<TrayIcon> _tray;
    int _boxAnswer = 1;
    bool _drawBoxes = false;
    bool _trayPresent = true;
    bool _trayRefusing = false;
    std::string _clipboard;
    bool _hasClipboard = false;
    bool _clipboardOwnable = true;
    bool _clipboardSilent = false;
    Bounds _workArea{0, 0, 1280, 1024};
};

}  // namespace platform
