/*
 * Simulates a desktop's windows, input, clipboard and notification area in memory, so that code
 * written against window messages can run without a screen. Injected input waits in a queue;
 * dispatch takes one entry at a time and route turns it into messages for the loop of the window
 * it belongs to. Routing depends on shared state: the window map and its stacking order, plus
 * focus, capture, hover and the keys and buttons held down. That state changes when an input is
 * routed, not when it is injected, so a caller sees no effect until the queue has been dispatched.
 */
#include "platform/HeadlessWindowSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/TickClock.h"
#include "platform/WindowMessages.h"

namespace platform {

// A null loop is accepted and means no registration. A loop that is given must outlive this
// object, because the destructor calls it again.
HeadlessWindowSystem::HeadlessWindowSystem(MessageLoop* loop) : _loop(loop)
{
    if (_loop)
        _loop->addSource(this);
}

HeadlessWindowSystem::~HeadlessWindowSystem()
{
    if (_loop)
        _loop->removeSource(this);
}

// ---- Injection ---------------------------------------------------------------------------

void HeadlessWindowSystem::pressKey(int virtualKey) { _input.push_back({Input::KeyDown, virtualKey}); }
void HeadlessWindowSystem::releaseKey(int virtualKey) { _input.push_back({Input::KeyUp, virtualKey}); }

// The modifiers enclose the key, so they count as held when it is routed. With both set, six
// entries are queued: shift down, control down, key down, key up, control up, shift up. No
// character entry is among them; text needs typeCharacter.
void HeadlessWindowSystem::typeKey(int virtualKey, bool shift, bool control)
{
    if (shift)
        pressKey(VK_SHIFT);
    if (control)
        pressKey(VK_CONTROL);
    pressKey(virtualKey);
    releaseKey(virtualKey);
    if (control)
        releaseKey(VK_CONTROL);
    if (shift)
        releaseKey(VK_SHIFT);
}

// The unsigned type keeps codes above 127 positive when they widen to the int stored in the entry.
void HeadlessWindowSystem::typeCharacter(unsigned char character) { _input.push_back({Input::Character, character}); }
void HeadlessWindowSystem::movePointer(int x, int y) { _input.push_back({Input::Move, 0, x, y}); }
void HeadlessWindowSystem::pressButton(int button) { _input.push_back({Input::ButtonDown, button}); }
void HeadlessWindowSystem::releaseButton(int button) { _input.push_back({Input::ButtonUp, button}); }

// Takes three dispatches to play out. The move must come first, since button entries carry no
// position and use the one the last routed move left behind.
void HeadlessWindowSystem::click(int x, int y, int button)
{
    movePointer(x, y);
    pressButton(button);
    releaseButton(button);
}

void HeadlessWindowSystem::wheel(int delta) { _input.push_back({Input::Wheel, delta}); }

void HeadlessWindowSystem::dispatch()
{
    if (_input.empty())
        return;
    // The entry is copied and removed before routing, because route can call into a window through
    // send, and the queue must already be consistent if that code injects more input.
    Input input = _input.front();
    _input.pop_front();
    route(input);
}

// Builds the flags from what has been routed so far, not from what is still queued. With shift and
// button 1 held, the result is MK_SHIFT | MK_LBUTTON, which is 5.
unsigned HeadlessWindowSystem::keyFlags() const
{
    unsigned flags = 0;
    if (_keysDown.count(VK_SHIFT))
        flags |= MK_SHIFT;
    if (_keysDown.count(VK_CONTROL))
        flags |= MK_CONTROL;
    if (_buttonsDown.count(1))
        flags |= MK_LBUTTON;
    if (_buttonsDown.count(2))
        flags |= MK_RBUTTON;
    // The middle button is number 16 here, not 3; pressButton must be given the same numbers that
    // are tested in this method.
    if (_buttonsDown.count(16))
        flags |= MK_MBUTTON;
    return flags;
}

NativeWindow HeadlessWindowSystem::windowAt(int x, int y) const
{
    // Pop-ups lie above the other windows; within each kind the newer above the older.
    for (bool popups : {true, false})
        for (auto it = _stack.rbegin(); it != _stack.rend(); ++it) {
            // at() relies on each id in _stack having an entry in _windows; create and destroy
            // change the two together.
            const Window& window = _windows.at(*it);
            if (window.visible && !window.minimized && window.spec.popup == popups && window.bounds.contains(x, y))
                return *it;
        }
    return 0;
}

void HeadlessWindowSystem::post(NativeWindow window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // A message for an id that is not in the map, or for a window without a loop, is dropped
    // silently. Callers such as the key routing can therefore pass a target without checking it.
    auto it = _windows.find(window);
    if (it != _windows.end() && it->second.spec.loop)
        it->second.spec.loop->post(it->second.spec.target, message, wParam, lParam);
}

void HeadlessWindowSystem::activate(NativeWindow window, bool byClick)
{
    // Activating the window that already has the focus posts nothing, so repeated calls produce no
    // duplicate messages.
    if (window == _focus)
        return;
    NativeWindow old = _focus;
    // The old window hears of its loss before the new one hears of its gain. Going from window 3
    // to 5 posts WM_ACTIVATE and WM_KILLFOCUS to 3, then WM_ACTIVATE and WM_SETFOCUS to 5. Passing
    // 0 only takes the focus away.
    _focus = window;
    if (old) {
        post(old, WM_ACTIVATE, WA_INACTIVE, 0);
        post(old, WM_KILLFOCUS, 0, 0);
    }
    if (window) {
        post(window, WM_ACTIVATE, byClick ? WA_CLICKACTIVE : WA_ACTIVE, 0);
        post(window, WM_SETFOCUS, 0, 0);
    }
}

void HeadlessWindowSystem::route(const Input& input)
{
    switch (input.kind) {
    case Input::KeyDown:
    case Input::KeyUp:
    case Input::Character: {
        // The held keys are updated before the message is built, so pressing shift already reports
        // shift as down and releasing it reports it as up.
        if (input.kind == Input::KeyDown)
            _keysDown.insert(input.value);
        else if (input.kind == Input::KeyUp)
            _keysDown.erase(input.value);
        // A capture diverts keys only if it was taken with the keyboard flag; otherwise they still
        // go to the focused window while the mouse is captured.
        NativeWindow target = _capture && _captureKeyboard ? _capture : _focus;
        std::uint32_t message = input.kind == Input::KeyDown ? WM_KEYDOWN
            : input.kind == Input::KeyUp                     ? WM_KEYUP
                                                             : WM_CHAR;
        post(target, message, static_cast<std::uintptr_t>(input.value),
             keyStateParam(_keysDown.count(VK_SHIFT) != 0, _keysDown.count(VK_CONTROL) != 0,
                           _keysDown.count(VK_MENU) != 0));
        return;
    }
    case Input::Move: {
        _pointerX = input.x;
        _pointerY = input.y;
        NativeWindow under = windowAt(input.x, input.y);
        // The leave message is held back during a capture, when mouse messages go to the capturing
        // window wherever the pointer is.
        if (!_capture && _hover && _hover != under)
            post(_hover, WM_MOUSELEAVE, 0, 0);
        _hover = under;
        NativeWindow target = _capture ? _capture : under;
        if (target) {
            // Positions are relative to the window: with the window at 100,50 and the pointer at
            // 130,70 the message carries 30,20. Under capture they can be negative or lie beyond
            // the window's size.
            const Bounds& b = _windows.at(target).bounds;
            post(target, WM_MOUSEMOVE, keyFlags(), pointParam(input.x - b.x, input.y - b.y));
        }
        return;
    }
    case Input::ButtonDown:
    case Input::ButtonUp: {
        bool down = input.kind == Input::ButtonDown;
        NativeWindow target = _capture ? _capture : windowAt(_pointerX, _pointerY);
        // Updated even when no window is hit, so that later flags stay right. A press therefore
        // includes its own button in the flags and a release does not.
        if (down)
            _buttonsDown.insert(input.value);
        else
            _buttonsDown.erase(input.value);
        if (!target)
            return;
        const Window& window = _windows.at(target);
        bool doubleClick = false;
        if (down) {
            doubleClick =
                _clicks.press(target, input.value, _pointerX, _pointerY, tickCount(), window.spec.doubleClicks);
            // Like Windows, the window is asked first whether a click activates it.
            if (!window.spec.popup && !_capture && target != _focus && window.spec.loop) {
                // Zero differs from MA_NOACTIVATE, so a window that leaves the answer alone is
                // activated. Pop-ups, captured clicks and the window already in focus skip the
                // question altogether.
                std::intptr_t answer = 0;
                window.spec.loop->send(window.spec.target, WM_MOUSEACTIVATE, 0, 0, &answer);
                if (answer != MA_NOACTIVATE)
                    activate(target, true);
            }
        }
        // Posted after any activation, so a window receives its focus messages before the click
        // that caused them.
        post(target, buttonMessage(input.value, down, doubleClick), keyFlags(),
             pointParam(_pointerX - window.bounds.x, _pointerY - window.bounds.y));
        return;
    }
    case Input::Wheel: {
        NativeWindow target = _capture ? _capture : windowAt(_pointerX, _pointerY);
        // The delta goes through 16 bits into the high word, which preserves its sign for the
        // receiver: -120 becomes 0xFF88, giving 0xFF880000 before the flags are added. Unlike the
        // other mouse messages, this one carries the pointer position without subtracting the
        // window's origin, as on Windows.
        if (target)
            post(target, WM_MOUSEWHEEL,
                 static_cast<std::uintptr_t>(static_cast<std::uint16_t>(input.value)) << 16 | keyFlags(),
                 pointParam(_pointerX, _pointerY));
        return;
    }
    }
}

// ---- Records and scripts -----------------------------------------------------------------

const HeadlessWindowSystem::Window* HeadlessWindowSystem::window(NativeWindow window) const
{
    // The result points into the map, so it must not be used after the window is destroyed. An
    // unknown id gives null.
    auto it = _windows.find(window);
    return it == _windows.end() ? nullptr : &it->second;
}

std::vector<NativeWindow> HeadlessWindowSystem::windows() const
{
    std::vector<NativeWindow> all;
    for (const auto& [id, window] : _windows)
        all.push_back(id);
    return all;
}

// Clears only the recorded events; windows, queued input, clipboard and the preset box answer stay
// as they are.
void HeadlessWindowSystem::clearRecords()
{
    _beeps.clear();
    _boxes.clear();
    _announcements.clear();
    _resizes.clear();
}

// Records the box and returns the preset answer at once, without waiting for anyone. The flags are
// stored but do not influence the answer.
int HeadlessWindowSystem::answerBox(const std::string& caption, const std::string& text, unsigned flags)
{
    _boxes.push_back({caption, text, flags});
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    return _boxAnswer;
}

// ---- Windows -----------------------------------------------------------------------------

NativeWindow HeadlessWindowSystem::create(const NativeWindowSpec& spec)
{
    NativeWindow id = _next++;
    Window& window = _windows[id];
    window.spec = spec;
    window.bounds = spec.bounds;
    // Negative sizes count as zero, so a 300 by -5 window gets an empty picture. Widening before
    // the multiplication keeps large sizes from overflowing int.
    window.picture.assign(static_cast<std::size_t>(std::max(0, spec.bounds.width)) *
                              static_cast<std::size_t>(std::max(0, spec.bounds.height)),
                          0);
    _stack.push_back(id);
    _newest = id;
    return id;
}

void HeadlessWindowSystem::destroy(NativeWindow window)
{
    // Erasing first makes a second destroy of the same id harmless. The steps below then remove
    // the id wherever else it is held, since route looks up stacked and captured ids with at().
    if (!_windows.erase(window))
        return;
    _stack.erase(std::remove(_stack.begin(), _stack.end(), window), _stack.end());
    // Cleared directly rather than through activate: the window is already out of the map, so post
    // would drop its messages anyway.
    if (_focus == window)
        _focus = 0;
    if (_capture == window)
        _capture = 0;
    if (_hover == window)
        _hover = 0;
    _tray.erase(std::remove_if(_tray.begin(), _tray.end(), [&](const TrayIcon& icon) { return icon.owner == window; }),
                _tray.end());
}

void HeadlessWindowSystem::show(NativeWindow id, int command)
{
    auto it = _windows.find(id);
    if (it == _windows.end())
        return;
    Window& window = it->second;
    bool wasVisible = window.visible;
    // A minimized window still counts as visible; windowAt skips it through the separate flag.
    window.visible = command != SW_HIDE;
    window.minimized = command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE;
    // Hiding the focused window leaves no window in focus; the next one in the stack is not
    // activated.
    if (command == SW_HIDE && _focus == id)
        activate(0, false);
    bool activates = command != SW_HIDE && command != SW_SHOWNOACTIVATE && command != SW_SHOWNA &&
        command != SW_SHOWMINNOACTIVE && command != SW_MINIMIZE && !window.spec.popup;
    if (activates)
        activate(id, false);
    // Only the change from hidden to visible asks for a paint; showing a visible window again does
    // not.
    if (window.visible && !wasVisible)
        post(id, platform::WM_PAINT, 0, 0);
}

bool HeadlessWindowSystem::isVisible(NativeWindow window)
{
    auto it = _windows.find(window);
    return it != _windows.end() && it->second.visible;
}

void HeadlessWindowSystem::setTitle(NativeWindow window, const std::string& title)
{
    auto it = _windows.find(window);
    if (it != _windows.end())
        it->second.spec.title = title;
}

void HeadlessWindowSystem::setBounds(NativeWindow id, const Bounds& bounds)
{
    auto it = _windows.find(id);
    if (it == _windows.end())
        return;
    Window& window = it->second;
    Bounds old = window.bounds;
    window.bounds = bounds;
    // A new size discards the old pixels, so the window stays zeroed until the next present. A
    // mere move keeps the picture, and unchanged bounds post nothing.
    if (bounds.width != old.width || bounds.height != old.height) {
        window.picture.assign(static_cast<std::size_t>(std::max(0, bounds.width)) *
                                  static_cast<std::size_t>(std::max(0, bounds.height)),
                              0);
        post(id, WM_SIZE, 0, pointParam(bounds.width, bounds.height));
    }
    if (bounds.x != old.x || bounds.y != old.y)
        post(id, WM_MOVE, 0, pointParam(bounds.x, bounds.y));
}

Bounds HeadlessWindowSystem::bounds(NativeWindow window)
{
    auto it = _windows.find(window);
    return it == _windows.end() ? Bounds{} : it->second.bounds;
}

void HeadlessWindowSystem::setMinimumSize(NativeWindow window, int width, int height)
{
    auto it = _windows.find(window);
    if (it != _windows.end()) {
        it->second.spec.minimumWidth = width;
        it->second.spec.minimumHeight = height;
    }
}

void HeadlessWindowSystem::present(NativeWindow id, const ImageView& image, int x, int y, const Bounds* caret)
{
    auto it = _windows.find(id);
    if (it == _windows.end())
        return;
    Window& window = it->second;
    const int width = window.bounds.width, height = window.bounds.height;
    // Row by row with memcpy: the headless tests paint at every pump, and a pixel at a time (or
    // AddressSanitizer's memmove, a byte at a time) was half their time.
    const int first = std::max(0, -x), last = std::min(image.width, width - x);
    // first and last are image columns clipped to the window. With a window 100 wide and an image
    // 50 wide at x = -10, they are 10 and 50, so 40 pixels land from window column 0. The test
    // matters because a negative count would turn into a huge size for memcpy.
    if (first < last)
        for (int row = std::max(0, -y); row < image.height && y + row < height; ++row)
            std::memcpy(&window.picture[static_cast<std::size_t>(y + row) * width + x + first],
                        image.data + static_cast<std::size_t>(row) * image.stride + first * sizeof(std::uint32_t),
                        static_cast<std::size_t>(last - first) * sizeof(std::uint32_t));
    // The caret is given in window coordinates, not relative to the image. XOR inverts the three
    // low bytes of each pixel and leaves the top byte alone, so it shows on both black and white.
    if (caret)
        for (int ty = std::max(0, caret->y); ty < std::min(height, caret->y + caret->height); ++ty)
            for (int tx = std::max(0, caret->x); tx < std::min(width, caret->x + caret->width); ++tx)
                window.picture[static_cast<std::size_t>(ty) * width + tx] ^= 0x00FFFFFF;
}

void HeadlessWindowSystem::setCursor(NativeWindow window, int kind)
{
    auto it = _windows.find(window);
    if (it != _windows.end())
        it->second.cursor = kind;
}

void HeadlessWindowSystem::capture(NativeWindow window, bool keyboard)
{
    // The id is not checked here, yet route looks it up with at(), which throws for an unknown
    // one. Pass an existing window, or 0 for none.
    _capture = window;
    _captureKeyboard = keyboard;
}

void HeadlessWindowSystem::releaseCapture()
{
    _capture = 0;
    _captureKeyboard = false;
}

void HeadlessWindowSystem::setFocus(NativeWindow window)
{
    auto it = _windows.find(window);
    // Pop-ups never take the focus through this call.
    if (it != _windows.end() && !it->second.spec.popup)
        activate(window, false);
}

void HeadlessWindowSystem::bringToFront(NativeWindow window)
{
    auto it = std::find(_stack.begin(), _stack.end(), window);
    if (it == _stack.end())
        return;
    // The end of the stack is the front, because windowAt searches backwards. A pop-up is moved
    // too, but setFocus then leaves the focus where it was.
    _stack.erase(it);
    _stack.push_back(window);
    setFocus(window);
}

// ---- Clipboard ---------------------------------------------------------------------------

bool HeadlessWindowSystem::setClipboard(const std::string& text)
{
    // A refused call leaves the previous text in place; a successful one also ends the
    // silent-owner state.
    if (!_clipboardOwnable)
        return false;
    _clipboard = text;
    _hasClipboard = true;
    _clipboardSilent = false;
    return true;
}

void HeadlessWindowSystem::clearClipboard()
{
    _clipboard.clear();
    _hasClipboard = false;
}

bool HeadlessWindowSystem::readClipboard(std::string& text, const std::function<void()>& serve)
{
    if (_clipboardSilent) {
        // The owner never answers: the wait serves the loop and ends without text.
        if (serve)
            serve();
        return false;
    }
    // A separate flag tells an empty text from no text: after setting an empty string, reading
    // succeeds. When reading fails, the caller's string is untouched.
    if (!_hasClipboard)
        return false;
    text = _clipboard;
    return true;
}

// ---- Notification area -------------------------------------------------------------------

bool HeadlessWindowSystem::addTrayIcon(NativeWindow owner, unsigned id, std::uint32_t message, const IconData& icon,
                                       const std::string& tip)
{
    if (!_trayPresent || _trayRefusing || !_windows.count(owner))
        return false;
    // An icon is identified by owner and id together, so two windows may use the same id, but one
    // window may not add it twice.
    for (const TrayIcon& existing : _tray)
        if (existing.owner == owner && existing.id == id)
            return false;
    _tray.push_back({owner, id, message, tip, icon});
    return true;
}

bool HeadlessWindowSystem::modifyTrayIcon(NativeWindow owner, unsigned id, const IconData& icon, const std::string& tip)
{
    for (TrayIcon& existing : _tray)
        if (existing.owner == owner && existing.id == id) {
            // The callback message chosen when the icon was added stays in force.
            existing.icon = icon;
            existing.tip = tip;
            return true;
        }
    return false;
}

bool HeadlessWindowSystem::deleteTrayIcon(NativeWindow owner, unsigned id)
{
    auto it = std::find_if(_tray.begin(), _tray.end(),
                           [&](const TrayIcon& icon) { return icon.owner == owner && icon.id == id; });
    if (it == _tray.end())
        return false;
    _tray.erase(it);
    return true;
}

void HeadlessWindowSystem::trayMouse(NativeWindow owner, unsigned id, std::uint32_t mouseMessage)
{
    for (const TrayIcon& icon : _tray)
        if (icon.owner == owner && icon.id == id) {
            // Bypasses the input queue and is posted at once, so it can overtake input injected
            // earlier. The icon's id travels in wParam and the mouse message in lParam.
            post(owner, icon.message, id, static_cast<std::intptr_t>(mouseMessage));
            return;
        }
}

}  // namespace platform
