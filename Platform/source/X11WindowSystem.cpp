/*
 * Implements the window system over Xlib: it creates windows, paints bitmaps into them and turns X
 * events into Windows-style messages posted to each window's own loop. The connection is a source
 * of the message loop; dispatch() drains its events and handle() routes each one by window and
 * type. A record per window holds the state that events update, such as size and mapping. The
 * clipboard runs through an invisible selection window, with large texts sent in pieces. Tray
 * icons are small windows of their own whose mouse events are reported to an owner window.
 */
#include "platform/X11WindowSystem.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>
#include <cairo-xlib.h>
#include <cairo.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "platform/Event.h"
#include "platform/KnownFolders.h"
#include "platform/System.h"
#include "platform/TickClock.h"
#include "platform/WindowMessages.h"

namespace platform {

namespace {

// Xlib's own handler ends the process on any error; a request about a window that has just
// gone (a requestor of the clipboard, a tray that quit) must not.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// Set by the handler that stands in while the server is asked to attach a shared segment: a
// server on another machine offers MIT-SHM but cannot reach our memory.
bool attachRefused = false;
// The error arrives only when the server's answers are read, so sharedSegment() looks at the flag
// after an XSync, not right after the attach request.
int noteAttachError(Display*, XErrorEvent*)
{
    attachRefused = true;
    return 0;
}

// The class half of WM_CLASS: the program's file name with a capital, as X programs name their
// class ("Vanto" for vanto), so that a desktop entry's StartupWMClass finds its windows. The
// instance half stays the window class's own name, which is made from an address and so differs
// from run to run.
const std::string& programClass()
{
    // Worked out once, at the first call, and kept. A path such as /opt/bin/tool gives Tool; when
    // the path cannot be had, the exception is swallowed and a fixed name is used, so creating a
    // window does not fail over it.
    static const std::string name = [] {
        std::string file;
        try {
            file = executableFile();
        } catch (...) {
        }
        // Without a slash find_last_of gives npos, and npos + 1 is 0, so the whole text is kept.
        std::string base = file.substr(file.find_last_of('/') + 1);
        if (base.empty())
            return std::string("Tessaveron");
        if (base[0] >= 'a' && base[0] <= 'z')
            base[0] = static_cast<char>(base[0] - 'a' + 'A');
        return base;
    }();
    return name;
}

// The virtual key of a KeySym: the keys Windows names, with letters and digits as themselves.
int virtualKeyOf(KeySym keysym)
{
    // Windows has one key code per letter, that of the capital: XK_a and XK_A both give 'A'
    // (0x41). The case travels in WM_CHAR.
    if (keysym >= XK_a && keysym <= XK_z)
        return static_cast<int>(keysym - XK_a + 'A');
    if (keysym >= XK_A && keysym <= XK_Z)
        return static_cast<int>(keysym);
    if (keysym >= XK_0 && keysym <= XK_9)
        return static_cast<int>(keysym);
    // The keysyms and the VK_F codes both run in sequence, so XK_F5 gives VK_F1 + 4.
    if (keysym >= XK_F1 && keysym <= XK_F24)
        return static_cast<int>(VK_F1 + (keysym - XK_F1));
    // The digits of the number pad start at 0x60, so XK_KP_7 gives 0x67.
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return static_cast<int>(0x60 + (keysym - XK_KP_0));
    struct Pair {
        KeySym keysym;
        int key;
    };
    static const Pair table[] = {
        {XK_BackSpace, VK_BACK},
        {XK_Tab, VK_TAB},
        {XK_ISO_Left_Tab, VK_TAB},
        {XK_Return, VK_RETURN},
        {XK_KP_Enter, VK_RETURN},
        {XK_Shift_L, VK_SHIFT},
        {XK_Shift_R, VK_SHIFT},
        {XK_Control_L, VK_CONTROL},
        {XK_Control_R, VK_CONTROL},
        {XK_Alt_L, VK_MENU},
        {XK_Alt_R, VK_MENU},
        {XK_Pause, VK_PAUSE},
        {XK_Escape, VK_ESCAPE},
        {XK_space, VK_SPACE},
        {XK_Prior, VK_PRIOR},
        {XK_Next, VK_NEXT},
        {XK_End, VK_END},
        {XK_Home, VK_HOME},
        {XK_Left, VK_LEFT},
        {XK_Up, VK_UP},
        {XK_Right, VK_RIGHT},
        {XK_Down, VK_DOWN},
        {XK_Insert, VK_INSERT},
        {XK_Delete, VK_DELETE},
        {XK_KP_Prior, VK_PRIOR},
        {XK_KP_Next, VK_NEXT},
        {XK_KP_End, VK_END},
        {XK_KP_Home, VK_HOME},
        {XK_KP_Left, VK_LEFT},
        {XK_KP_Up, VK_UP},
        {XK_KP_Right, VK_RIGHT},
        {XK_KP_Down, VK_DOWN},
        {XK_KP_Insert, VK_INSERT},
        {XK_KP_Delete, VK_DELETE},
        {XK_Menu, VK_APPS},
        {XK_KP_Multiply, 0x6A},
        {XK_KP_Add, 0x6B},
        {XK_KP_Subtract, 0x6D},
        {XK_KP_Decimal, 0x6E},
        {XK_KP_Divide, 0x6F},
        // The punctuation keys of a US layout (VK_OEM_*), under either shift state.
        {XK_semicolon, 0xBA},
        {XK_colon, 0xBA},
        {XK_equal, 0xBB},
        {XK_plus, 0xBB},
        {XK_comma, 0xBC},
        {XK_less, 0xBC},
        {XK_minus, 0xBD},
        {XK_underscore, 0xBD},
        {XK_period, 0xBE},
        {XK_greater, 0xBE},
        {XK_slash, 0xBF},
        {XK_question, 0xBF},
        {XK_grave, 0xC0},
        {XK_asciitilde, 0xC0},
        {XK_bracketleft, 0xDB},
        {XK_braceleft, 0xDB},
        {XK_backslash, 0xDC},
        {XK_bar, 0xDC},
        {XK_bracketright, 0xDD},
        {XK_braceright, 0xDD},
        {XK_apostrophe, 0xDE},
        {XK_quotedbl, 0xDE},
    };
    // A keysym without a row gives 0, and handleKey() then posts no key message, though a
    // character may still follow.
    for (const Pair& pair : table)
        if (pair.keysym == keysym)
            return pair.key;
    return 0;
}

// The Unicode character a KeySym types, or 0.
std::uint32_t codePointOf(KeySym keysym)
{
    // Keysyms of Latin-1 characters equal their code points: XK_eacute is 0xE9.
    if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF))
        return static_cast<std::uint32_t>(keysym);
    // Keysyms made from Unicode carry the code point in their low 24 bits: 0x010020AC is U+20AC.
    if ((keysym & 0xFF000000) == 0x01000000)
        return static_cast<std::uint32_t>(keysym & 0x00FFFFFF);
    // The euro also has a keysym of its own, outside the ranges above.
    if (keysym == XK_EuroSign)
        return 0x20AC;
    return 0;
}

// Turns a cursor kind into a glyph of the X cursor font. A kind outside 0 to 13 gives the plain
// arrow, so the table is not read past its end.
unsigned fontCursorOf(int kind)
{
    static const unsigned shapes[14] = {XC_watch,
                                        XC_left_ptr,
                                        XC_crosshair,
                                        XC_hand2,
                                        XC_question_arrow,
                                        XC_xterm,
                                        XC_X_cursor,
                                        XC_fleur,
                                        XC_bottom_left_corner,
                                        XC_sb_v_double_arrow,
                                        XC_bottom_right_corner,
                                        XC_sb_h_double_arrow,
                                        XC_sb_up_arrow,
                                        XC_watch};
    return kind >= 0 && kind < 14 ? shapes[kind] : XC_left_ptr;
}

// Converts for requestors that ask for XA_STRING, which is Latin-1. The bytes C3 A9 become 0x03 <<
// 6 | 0x29 = 0xE9; a character above 0xFF, such as the euro, becomes a question mark.
std::string latin1FromUtf8(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::uint32_t code = c;
        // The lead byte tells how many bytes follow: C3 one, E2 two, F0 three. ASCII and a stray
        // continuation byte have none and pass through as they are.
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // Only the payload bits of the lead byte stay: 0x1F for a sequence of two bytes, 0x0F for
        // three, 0x07 for four.
        if (extra)
            code = c & (0x3F >> extra);
        ++i;
        // The second test stops at the end of the text, so a sequence cut short does not read
        // beyond it.
        for (int k = 0; k < extra && i < text.size(); ++k, ++i)
            code = code << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
        out += code <= 0xFF ? static_cast<char>(code) : '?';
    }
    return out;
}

// The way back, for a selection owner that answers with XA_STRING. A byte from 0x80 up takes two
// bytes: 0xE9 becomes C3 A9.
std::string utf8FromLatin1(const std::string& text)
{
    std::string out;
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Callers know a window by its X id. The class owns the connection and what hangs on it: surfaces,
// cursors, the shared segment, graphics contexts and tray windows. Xlib buffers requests, so a
// method that must take effect soon ends with XFlush; otherwise the request waits until something
// else sends the buffer.
class X11WindowSystem : public WindowSystem, private LoopSource {
public:
    X11WindowSystem(MessageLoop& loop, Display* display);
    ~X11WindowSystem() override;

    bool isHeadless() const override { return false; }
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
    void startResize(NativeWindow window, int screenX, int screenY) override;
    void beep(unsigned) override
    {
        XBell(_display, 0);
        XFlush(_display);
    }
    Bounds workArea() override;
    void pointer(int& screenX, int& screenY) override;
    bool isKeyDown(int virtualKey) override;
    bool setClipboard(const std::string& text) override;
    void clearClipboard() override;
    bool readClipboard(std::string& text, const std::function<void()>& serve) override;
    bool addTrayIcon(NativeWindow owner, unsigned id, std::uint32_t message, const IconData& icon,
                     const std::string& tip) override;
    bool modifyTrayIcon(NativeWindow owner, unsigned id, const IconData& icon, const std::string& tip) override;
    bool deleteTrayIcon(NativeWindow owner, unsigned id) override;
    void announce(const std::string& name) override;

private:
    // What is known of one window. loop and target say where its messages go; width and height are
    // the last reported size, against which ConfigureNotify is compared; surface exists only once
    // present() has had to go through Cairo.
    struct Record {
        MessageLoop* loop;
        WindowHandle target;
        bool popup;
        bool doubleClicks;
        // Follows MapNotify and UnmapNotify rather than show(), because the server refuses the
        // focus to a window that is not viewable yet.
        bool mapped = false;
        // Set by show() and read when MapNotify arrives, the first moment at which the focus can
        // be given.
        bool focusOnMap = false;
        int width = 1;
        int height = 1;
        cairo_surface_t* surface = nullptr;
    };
    // window is the icon's own X window, docked in the tray; owner is the window that gets the
    // mouse reports. icon holds the width, the height and then width times height ARGB pixels.
    struct TrayIcon {
        Window owner;
        unsigned id;
        std::uint32_t message;
        Window window;
        IconData icon;
    };
    // A large answer to a requestor, written piece by piece as it deletes the property.
    struct Transfer {
        Window requestor;
        Atom property;
        Atom type;
        std::string data;
        // Bytes already written. Reaching the end of data does not finish the transfer: one more,
        // empty piece has to go out.
        std::size_t sent = 0;
    };

    int fd() const override { return ConnectionNumber(_display); }
    bool pending() override
    {
        // Requests must leave before the loop sleeps on the connection.
        XFlush(_display);
        // These events have already been read off the socket, so waiting on the descriptor would
        // not notice them; they would lie there until new input came.
        return XEventsQueued(_display, QueuedAlready) > 0;
    }
    void dispatch() override;
    void handle(XEvent& event);
    void post(Window window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
    Record* record(Window window);
    unsigned keyFlags(unsigned state) const;
    void handleKey(XKeyEvent& event, bool down);
    void handleButton(XButtonEvent& event, bool down);
    void handleTrayEvent(TrayIcon& icon, XEvent& event);
    void drawTrayIcon(const TrayIcon& icon);
    void answerSelectionRequest(XSelectionRequestEvent& request);
    void continueTransfer(XPropertyEvent& event);
    // Waits for an event of the selection window, serving meanwhile; false after the time-out.
    bool awaitSelectionEvent(int type, XEvent& event, const std::function<void()>& serve);
    bool readProperty(Atom property, Atom& type, std::string& data);
    bool iconic(Window window);
    bool convertClipboard(Atom target, std::string& text, const std::function<void()>& serve);
    Atom atom(const char* name) { return XInternAtom(_display, name, False); }
    // A segment shared with the server of at least `bytes`, or false: then images go through
    // the socket.
    bool sharedSegment(std::size_t bytes);
    void releaseSegment();

    MessageLoop& _loop;
    Display* _display;
    int _screen;
    Window _root;
    Visual* _visual;
    Window _selectionWindow;
    std::map<Window, Record> _windows;
    std::map<int, Cursor> _cursors;
    std::vector<TrayIcon> _tray;
    std::vector<Transfer> _transfers;
    // An extra reference to the device behind Cairo's Xlib surfaces, taken at the first one and
    // given back in the destructor.
    cairo_device_t* _device = nullptr;
    int _depth = 24;
    // True when the server's pixels have the layout of Cairo's ARGB32, so that rows can be copied
    // without conversion.
    bool _directImages = false;
    bool _shareImages = false;  // the server offers MIT-SHM and has attached what we asked it to
    XShmSegmentInfo _segment{};
    // Zero means that no segment is attached.
    std::size_t _segmentSize = 0;
    GC _copyContext = nullptr;
    GC _caretContext = nullptr;
    // The window last told that it has the focus, 0 for none. It follows the server's focus
    // events, not the calls to setFocus().
    Window _focus = 0;
    Window _capture = 0;
    Window _hover = 0;
    unsigned _modifiers = 0;  // ShiftMask, ControlMask, Mod1Mask as the last event told
    // The server's time of the last key or button event. Selection requests carry it, because X
    // settles disputes over ownership by the time of the input that caused them.
    Time _lastTime = CurrentTime;
    ClickCounter _clicks;
    std::string _clipboard;
    // The text in _clipboard is given out only while this is true; SelectionClear turns it off
    // when another client takes the selection.
    bool _ownsClipboard = false;
    // The process id and the selection window's id, which tell this instance's announcements from
    // those of others.
    std::string _announceToken;
    unsigned _announceCount = 0;
    std::size_t _pieceSize;
    Atom _clipboardAtom, _targetsAtom, _utf8Atom, _incrAtom, _deleteAtom, _protocolsAtom, _transferAtom, _announceAtom,
        _trayOpcodeAtom, _wmStateAtom, _activeWindowAtom;
};

// Members are initialised from earlier ones, _root and _visual from _screen, so their order of
// declaration counts. The selection window must exist before the announcement token that contains
// its id, and the loop learns of this source only after the atoms, flags and contexts are set.
X11WindowSystem::X11WindowSystem(MessageLoop& loop, Display* display)
    : _loop(loop), _display(display), _screen(DefaultScreen(display)), _root(RootWindow(display, _screen)),
      _visual(DefaultVisual(display, _screen))
{
    _clipboardAtom = atom("CLIPBOARD");
    _targetsAtom = atom("TARGETS");
    _utf8Atom = atom("UTF8_STRING");
    _incrAtom = atom("INCR");
    _deleteAtom = atom("WM_DELETE_WINDOW");
    _protocolsAtom = atom("WM_PROTOCOLS");
    _transferAtom = atom("VANTO_SELECTION");
    _announceAtom = atom("_TESSAVERON_ANNOUNCE");
    _trayOpcodeAtom = atom("_NET_SYSTEM_TRAY_OPCODE");
    _wmStateAtom = atom("WM_STATE");
    _activeWindowAtom = atom("_NET_ACTIVE_WINDOW");
    // Pieces well inside one request, so a large text never needs a larger request.
    _pieceSize = std::min<std::size_t>(static_cast<std::size_t>(XMaxRequestSize(display)) * 4 / 2, 128 * 1024);
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    // An InputOnly window off the screen that is never mapped: it owns the selection and receives
    // the answers. It needs PropertyChangeMask because the pieces of a large text are made known
    // by PropertyNotify.
    _selectionWindow =
        XCreateWindow(display, _root, -10, -10, 1, 1, 0, 0, InputOnly, CopyFromParent, CWEventMask, &attributes);
    // Announcements are a property of the root window, so its PropertyNotify events are asked for
    // as well.
    XSelectInput(display, _root, PropertyChangeMask);
    _announceToken = std::to_string(system::processId()) + "." + std::to_string(_selectionWindow);
    _depth = DefaultDepth(display, _screen);
    // Rows can go over unconverted only if red, green and blue sit where ARGB32 puts them and the
    // server takes the low byte first. Other visuals are painted through Cairo, which converts.
    _directImages = _visual->c_class == TrueColor && (_depth == 24 || _depth == 32) && _visual->red_mask == 0xFF0000 &&
        _visual->green_mask == 0xFF00 && _visual->blue_mask == 0xFF && ImageByteOrder(display) == LSBFirst;
    // Sharing needs the direct layout too, since pixels are copied into the segment as they are.
    // An offered extension does not prove that attaching works; sharedSegment() clears the flag at
    // the first failure.
    _shareImages = _directImages && XShmQueryExtension(display);
    _copyContext = XCreateGC(display, _root, 0, nullptr);
    XGCValues invert{};
    invert.function = GXinvert;
    // Limits the inversion to the 24 colour bits and leaves the top byte of a 32-bit pixel alone.
    invert.plane_mask = _depth >= 24 ? 0xFFFFFF : AllPlanes;
    _caretContext = XCreateGC(display, _root, GCFunction | GCPlaneMask, &invert);
    _loop.addSource(this);
    // A round trip: from here on the server tells us of every announcement.
    XSync(display, False);
}

X11WindowSystem::~X11WindowSystem()
{
    // The loop lets go of this source first, since what its calls would use is torn down next.
    _loop.removeSource(this);
    // Surfaces go before their Cairo device, and the device before the connection they draw
    // through. The X windows are not destroyed one by one: closing the connection makes the server
    // remove them.
    for (auto& [window, record] : _windows)
        if (record.surface)
            cairo_surface_destroy(record.surface);
    for (auto& [kind, cursor] : _cursors)
        XFreeCursor(_display, cursor);
    // Sends a detach request, so the connection must still be open.
    releaseSegment();
    XFreeGC(_display, _copyContext);
    XFreeGC(_display, _caretContext);
    // Cairo keeps state for the connection until its device is finished.
    if (_device) {
        cairo_device_finish(_device);
        cairo_device_destroy(_device);
    }
    XCloseDisplay(_display);
}

// Null for an id without a record, such as a window already destroyed whose events are still
// queued, so callers test the result. A pointer into the map stays valid until that window's own
// entry is erased.
X11WindowSystem::Record* X11WindowSystem::record(Window window)
{
    auto it = _windows.find(window);
    return it == _windows.end() ? nullptr : &it->second;
}

// Drops the message when the window has no record. Each window names its own loop, which may be
// another one than the loop that reads this connection.
void X11WindowSystem::post(Window window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (Record* r = record(window))
        r->loop->post(r->target, message, wParam, lParam);
}

// Sets hints and properties before anything maps the window, because a window manager reads them
// at that moment. The window stays hidden until show() is called. The result is the X id, or 0 on
// failure.
NativeWindow X11WindowSystem::create(const NativeWindowSpec& spec)
{
    XSetWindowAttributes attributes{};
    // A page window keeps no background, so that an expose or a resize never flashes before its
    // bitmap is copied back. A dialog (a window with an owner) comes up over a page, and its first
    // paint may come late in a busy program: the server clears it to white paper meanwhile, so that
    // the page's labels never show through it.
    const bool dialog = spec.owner != 0 && !spec.popup;
    attributes.background_pixmap = None;
    attributes.background_pixel = WhitePixel(_display, _screen);
    // On a resize the old contents stay pinned to the top left corner instead of being thrown
    // away, so less flickers until the repaint.
    attributes.bit_gravity = NorthWestGravity;
    // Override-redirect keeps the window manager away from a popup: it gets no frame and stays
    // where it is put.
    attributes.override_redirect = spec.popup ? True : False;
    // PropertyChangeMask: the window manager says through WM_STATE that the window was minimized.
    attributes.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
        PointerMotionMask | EnterWindowMask | LeaveWindowMask | StructureNotifyMask | FocusChangeMask |
        (spec.popup ? 0 : PropertyChangeMask);
    // X rejects a window of zero width or height, so an empty size becomes 1 by 1.
    const int width = std::max(1, spec.bounds.width), height = std::max(1, spec.bounds.height);
    Window window = XCreateWindow(_display, _root, spec.bounds.x, spec.bounds.y, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                                  static_cast<unsigned long>(dialog ? CWBackPixel : CWBackPixmap) | CWBitGravity |
                                      CWOverrideRedirect | CWEventMask,
                                  &attributes);
    if (!window)
        return 0;
    XClassHint classHint;
    std::string className = spec.className;
    std::string programClassName = programClass();
    // The hint takes writable pointers, hence the local copies, which must live until the
    // Xutf8SetWMProperties call below.
    classHint.res_name = className.data();
    classHint.res_class = programClassName.data();
    XWMHints wmHints{};
    wmHints.flags = InputHint;
    // A popup asks for no keyboard focus, so the window that had it can keep it.
    wmHints.input = spec.popup ? False : True;
    XSizeHints sizeHints{};
    sizeHints.flags = PPosition | PSize;
    sizeHints.x = spec.bounds.x;
    sizeHints.y = spec.bounds.y;
    sizeHints.width = width;
    sizeHints.height = height;
    if (spec.minimumWidth > 0 || spec.minimumHeight > 0) {
        sizeHints.flags |= PMinSize;
        sizeHints.min_width = spec.minimumWidth;
        sizeHints.min_height = spec.minimumHeight;
    }
    Xutf8SetWMProperties(_display, window, spec.title.c_str(), spec.title.c_str(), nullptr, 0, &sizeHints, &wmHints,
                         &classHint);
    // The older title properties are set above; this one is UTF-8 by definition, and current
    // window managers prefer it.
    XChangeProperty(_display, window, atom("_NET_WM_NAME"), _utf8Atom, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(spec.title.data()), static_cast<int>(spec.title.size()));
    // Without this protocol a window manager may close the window by cutting the whole connection.
    // With it a ClientMessage arrives, and handle() turns that into WM_CLOSE.
    XSetWMProtocols(_display, window, &_deleteAtom, 1);
    long pid = static_cast<long>(system::processId());
    XChangeProperty(_display, window, atom("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&pid), 1);
    if (!spec.icon.empty()) {
        // Format 32 properties travel as longs in Xlib's memory.
        std::vector<long> icon(spec.icon.begin(), spec.icon.end());
        XChangeProperty(_display, window, atom("_NET_WM_ICON"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(icon.data()), static_cast<int>(icon.size()));
    }
    Atom type = spec.popup ? atom("_NET_WM_WINDOW_TYPE_POPUP_MENU") : atom("_NET_WM_WINDOW_TYPE_NORMAL");
    XChangeProperty(_display, window, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&type), 1);
    // Ties the window to its owner, so that a window manager keeps it above the owner.
    if (spec.owner)
        XSetTransientForHint(_display, window, static_cast<Window>(spec.owner));
    Record r{spec.loop, spec.target, spec.popup, spec.doubleClicks, false, false, width, height, nullptr};
    r.width = width;
    r.height = height;
    // Must be in the map before events of the window are handled, since post() drops what it
    // cannot find.
    _windows.emplace(window, r);
    XFlush(_display);
    return window;
}

// Ignores ids that are unknown or already destroyed. The record goes before the X window, so late
// events find nothing to post to. Capture and focus are cleared here for the same reason: the
// events that would do it no longer match a record.
void X11WindowSystem::destroy(NativeWindow id)
{
    Window window = static_cast<Window>(id);
    auto it = _windows.find(window);
    if (it == _windows.end())
        return;
    if (it->second.surface)
        cairo_surface_destroy(it->second.surface);
    _windows.erase(it);
    // Icons do not outlive their owner, as their reports would have nowhere to go. erase() returns
    // the next element, so the iterator is advanced only when nothing was removed.
    for (auto icon = _tray.begin(); icon != _tray.end();) {
        if (icon->owner == window) {
            XDestroyWindow(_display, icon->window);
            icon = _tray.erase(icon);
        } else {
            ++icon;
        }
    }
    if (_capture == window)
        releaseCapture();
    if (_focus == window)
        _focus = 0;
    if (_hover == window)
        _hover = 0;
    XDestroyWindow(_display, window);
    XFlush(_display);
}

void X11WindowSystem::show(NativeWindow id, int command)
{
    Window window = static_cast<Window>(id);
    Record* r = record(window);
    if (!r)
        return;
    if (command == SW_HIDE) {
        XUnmapWindow(_display, window);
    } else if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE) {
        // A window manager minimizes only windows it manages, and that begins with mapping, so the
        // map request goes first.
        XMapWindow(_display, window);
        XIconifyWindow(_display, window, _screen);
    } else {
        // Set before the map request, because the focus is given when MapNotify comes back. Popups
        // and the two commands that show without activating leave the focus where it is.
        r->focusOnMap = !r->popup && command != SW_SHOWNOACTIVATE && command != SW_SHOWNA;
        XMapRaised(_display, window);
        // A window that is already mapped gets no new MapNotify, so it is given the focus at once.
        if (r->mapped && r->focusOnMap)
            XSetInputFocus(_display, window, RevertToParent, CurrentTime);
    }
    XFlush(_display);
}

// Asks the server, not the record. IsViewable requires the ancestors to be mapped too, so a window
// in an unmapped frame counts as not visible, and so does one whose query fails.
bool X11WindowSystem::isVisible(NativeWindow id)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(_display, static_cast<Window>(id), &attributes))
        return false;
    return attributes.map_state == IsViewable;
}

void X11WindowSystem::setTitle(NativeWindow id, const std::string& title)
{
    Window window = static_cast<Window>(id);
    // The null hints leave the size, input and class hints from create() as they are; only the
    // names change.
    Xutf8SetWMProperties(_display, window, title.c_str(), title.c_str(), nullptr, 0, nullptr, nullptr, nullptr);
    XChangeProperty(_display, window, atom("_NET_WM_NAME"), _utf8Atom, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    XFlush(_display);
}

// The new size is not stored here: ConfigureNotify reports what came of the request, and handle()
// then updates the record and posts WM_SIZE and WM_MOVE. Sizes below 1 are raised to 1, as X
// rejects zero.
void X11WindowSystem::setBounds(NativeWindow id, const Bounds& bounds)
{
    XMoveResizeWindow(_display, static_cast<Window>(id), bounds.x, bounds.y,
                      static_cast<unsigned>(std::max(1, bounds.width)),
                      static_cast<unsigned>(std::max(1, bounds.height)));
    XFlush(_display);
}

Bounds X11WindowSystem::bounds(NativeWindow id)
{
    Window window = static_cast<Window>(id), root, child;
    int x, y;
    unsigned width, height, border, depth;
    if (!XGetGeometry(_display, window, &root, &x, &y, &width, &height, &border, &depth))
        return {};
    // XGetGeometry gives x and y against the parent, which is a frame once a window manager has
    // wrapped the window. Translating the window's own point 0, 0 to the root gives its place on
    // the screen.
    XTranslateCoordinates(_display, window, _root, 0, 0, &x, &y, &child);
    return {x, y, static_cast<int>(width), static_cast<int>(height)};
}

void X11WindowSystem::setMinimumSize(NativeWindow id, int width, int height)
{
    XSizeHints hints{};
    hints.flags = PMinSize;
    hints.min_width = width;
    hints.min_height = height;
    XSetWMNormalHints(_display, static_cast<Window>(id), &hints);
}

// Brings a bitmap to the window in one of three ways: shared memory for large images, XPutImage
// when the pixel layouts agree, Cairo for other visuals. x and y place the image within the
// window, and the pixels remain the caller's. The caret comes last, because it inverts the pixels
// just drawn.
void X11WindowSystem::present(NativeWindow id, const ImageView& image, int x, int y, const Bounds* caret)
{
    Window window = static_cast<Window>(id);
    Record* r = record(window);
    if (!r || image.width <= 0 || image.height <= 0)
        return;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    // An image of 400 by 300 takes 1600 * 300 = 480000 bytes, above the 65536 from which shared
    // memory is used; a strip of 400 by 20 takes 32000 and goes through the socket.
    const std::size_t bytes = rowBytes * static_cast<std::size_t>(image.height);
    // A small piece (a caret, a line of text) costs less through the socket than a round trip.
    if (_shareImages && bytes >= 64 * 1024 && sharedSegment(bytes)) {
        // The server reads the pixels from the shared segment, not through the socket; the
        // round trip after the request keeps the segment ours until the server has read it.
        for (int row = 0; row < image.height; ++row)
            std::memcpy(_segment.shmaddr + row * rowBytes, image.data + static_cast<std::size_t>(row) * image.stride,
                        rowBytes);
        // The rows were packed without the padding of the caller's stride, so this image's stride
        // is rowBytes and not image.stride.
        XImage* picture = XCreateImage(_display, _visual, static_cast<unsigned>(_depth), ZPixmap, 0, _segment.shmaddr,
                                       static_cast<unsigned>(image.width), static_cast<unsigned>(image.height), 32,
                                       static_cast<int>(rowBytes));
        if (picture) {
            // XShmPutImage finds the segment through obdata. The image comes from plain
            // XCreateImage, so the link is made by hand.
            picture->obdata = reinterpret_cast<char*>(&_segment);
            XShmPutImage(_display, window, _copyContext, picture, 0, 0, x, y, static_cast<unsigned>(image.width),
                         static_cast<unsigned>(image.height), False);
            XSync(_display, False);
            // XDestroyImage frees data and obdata if they are set, and neither was allocated for
            // it, so both are cleared first.
            picture->data = nullptr;  // the segment's, and the segment's description is ours
            picture->obdata = nullptr;
            XDestroyImage(picture);
        }
    } else if (_directImages) {
        // Cairo's ARGB32 is the server's own pixel layout on a 24-bit true-colour visual: the
        // rows go over as they are (Xlib splits what does not fit one request).
        XImage* picture =
            XCreateImage(_display, _visual, static_cast<unsigned>(_depth), ZPixmap, 0,
                         reinterpret_cast<char*>(const_cast<unsigned char*>(image.data)),
                         static_cast<unsigned>(image.width), static_cast<unsigned>(image.height), 32, image.stride);
        if (picture) {
            XPutImage(_display, window, _copyContext, picture, 0, 0, x, y, static_cast<unsigned>(image.width),
                      static_cast<unsigned>(image.height));
            picture->data = nullptr;  // the caller's pixels
            XDestroyImage(picture);
        }
    } else {
        // Made at the first present of the window and then reused; ConfigureNotify keeps its size
        // in step.
        if (!r->surface) {
            r->surface = cairo_xlib_surface_create(_display, window, _visual, r->width, r->height);
            // The surface has its own reference and may go with its window; the extra one keeps
            // the device until the destructor finishes it.
            if (!_device)
                _device = cairo_device_reference(cairo_surface_get_device(r->surface));
        }
        cairo_surface_t* source = cairo_image_surface_create_for_data(
            const_cast<unsigned char*>(image.data), CAIRO_FORMAT_ARGB32, image.width, image.height, image.stride);
        cairo_t* cr = cairo_create(r->surface);
        // SOURCE replaces the pixels, alpha included; the default operator would blend translucent
        // ones with what the surface held before.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, source, x, y);
        cairo_rectangle(cr, x, y, image.width, image.height);
        cairo_fill(cr);
        cairo_destroy(cr);
        // Cairo's drawing must be out before the caret is inverted through Xlib directly.
        cairo_surface_flush(r->surface);
        cairo_surface_destroy(source);
    }
    if (caret)
        XFillRectangle(_display, window, _caretContext, caret->x, caret->y, static_cast<unsigned>(caret->width),
                       static_cast<unsigned>(caret->height));
    XFlush(_display);
}

// Returns true at once if the attached segment is large enough, and otherwise replaces it. A
// failure on the way clears _shareImages, so present() uses XPutImage from then on and does not
// try again.
bool X11WindowSystem::sharedSegment(std::size_t bytes)
{
    if (bytes <= _segmentSize)
        return true;
    releaseSegment();
    // Grown by halves over the need, so a window that grows a little at a time seldom remakes it.
    std::size_t size = std::max<std::size_t>(bytes + bytes / 2, 256 * 1024);
    // A need of 300000 bytes asks for 450000; small needs get at least 262144.
    int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (id < 0) {
        _shareImages = false;
        return false;
    }
    void* address = shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        // A segment outlives the process unless it is removed, and here nobody has attached to it,
        // so it goes at once.
        shmctl(id, IPC_RMID, nullptr);
        _shareImages = false;
        return false;
    }
    _segment.shmid = id;
    _segment.shmaddr = static_cast<char*>(address);
    // The server only reads the pixels, so it attaches without the right to write.
    _segment.readOnly = True;
    attachRefused = false;
    // Collects the errors of earlier requests first; they would otherwise reach the new handler
    // and pass for a refused attach.
    XSync(_display, False);
    auto previous = XSetErrorHandler(noteAttachError);
    // XShmAttach only queues the request, and a refusal comes back later as an error. The XSync
    // makes it arrive before attachRefused is read and before the old handler is put back.
    const bool attached = XShmAttach(_display, &_segment) && (XSync(_display, False), !attachRefused);
    XSetErrorHandler(previous);
    // Marked for removal now: the system frees it once both sides have let go, however we end.
    shmctl(id, IPC_RMID, nullptr);
    if (!attached) {
        // _segmentSize is still 0 from releaseSegment(), so a later release does not touch the
        // failed segment.
        shmdt(address);
        _segment = XShmSegmentInfo{};
        _shareImages = false;
        return false;
    }
    _segmentSize = size;
    return true;
}

void X11WindowSystem::releaseSegment()
{
    if (_segmentSize == 0)
        return;
    // The server lets go first, and the XSync waits for that, before our own mapping is dropped.
    // The segment was marked for removal when it was attached, so the last detach frees it.
    XShmDetach(_display, &_segment);
    XSync(_display, False);
    shmdt(_segment.shmaddr);
    _segment = XShmSegmentInfo{};
    _segmentSize = 0;
}

void X11WindowSystem::setCursor(NativeWindow id, int kind)
{
    // An unknown kind becomes 1, the arrow, before the lookup, so it does not add an entry of its
    // own. Cursors are made once for each kind and kept until the destructor.
    if (kind < 0 || kind > 13)
        kind = 1;
    auto it = _cursors.find(kind);
    if (it == _cursors.end())
        it = _cursors.emplace(kind, XCreateFontCursor(_display, fontCursorOf(kind))).first;
    XDefineCursor(_display, static_cast<Window>(id), it->second);
    XFlush(_display);
}

void X11WindowSystem::capture(NativeWindow id, bool keyboard)
{
    Window window = static_cast<Window>(id);
    // While this is set, handleButton() does not activate clicked windows and LeaveNotify posts no
    // WM_MOUSELEAVE.
    _capture = window;
    // The False stands for owner_events: pointer events are reported to this window, in its
    // coordinates, even while the pointer is over another window or outside.
    XGrabPointer(_display, window, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                 GrabModeAsync, None, None, CurrentTime);
    // This grab brings the keys to a window that does not have the focus, such as a popup.
    if (keyboard)
        XGrabKeyboard(_display, window, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XFlush(_display);
}

// Drops both grabs whether or not the keyboard was taken; releasing a grab that is not held does
// nothing in X.
void X11WindowSystem::releaseCapture()
{
    _capture = 0;
    XUngrabPointer(_display, CurrentTime);
    XUngrabKeyboard(_display, CurrentTime);
    XFlush(_display);
}

void X11WindowSystem::setFocus(NativeWindow id)
{
    Record* r = record(static_cast<Window>(id));
    // Popups and unmapped windows are passed over; X answers a focus request for a window that is
    // not viewable with an error. _focus is not changed here but when FocusIn arrives.
    if (r && !r->popup && r->mapped)
        XSetInputFocus(_display, static_cast<Window>(id), RevertToParent, CurrentTime);
    XFlush(_display);
}

void X11WindowSystem::bringToFront(NativeWindow id)
{
    // A window manager decides what is in front: ask it (source 1, an application); without one the
    // raise and the focus below do it.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(id);
    event.xclient.message_type = _activeWindowAtom;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;
    event.xclient.data.l[1] = CurrentTime;
    // Goes to the root with the substructure masks, because the window manager is the client that
    // selects for them there.
    XSendEvent(_display, _root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XRaiseWindow(_display, static_cast<Window>(id));
    setFocus(id);
}

// Any pointer grab has to go first, because the window manager needs its own to follow the drag. X
// grabs the pointer by itself while a button is held, so this matters even when capture() was not
// called.
void X11WindowSystem::startResize(NativeWindow id, int screenX, int screenY)
{
    // The window manager follows the pointer (_NET_WM_MOVERESIZE, bottom-right corner).
    XUngrabPointer(_display, CurrentTime);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(id);
    event.xclient.message_type = atom("_NET_WM_MOVERESIZE");
    event.xclient.format = 32;
    event.xclient.data.l[0] = screenX;
    event.xclient.data.l[1] = screenY;
    event.xclient.data.l[2] = 4;
    // The drag lasts until this button is released.
    event.xclient.data.l[3] = Button1;
    event.xclient.data.l[4] = 1;
    XSendEvent(_display, _root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(_display);
}

// The whole screen is the answer when no window manager publishes _NET_WORKAREA. The property
// holds four numbers for each desktop, and the first four are read.
Bounds X11WindowSystem::workArea()
{
    Bounds area{0, 0, DisplayWidth(_display, _screen), DisplayHeight(_display, _screen)};
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(_display, _root, atom("_NET_WORKAREA"), 0, 4, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32 && count >= 4) {
        // Xlib hands out format 32 items as long, 8 bytes each on a 64-bit system, so reading them
        // as 32-bit values would mix up the fields.
        const long* values = reinterpret_cast<const long*>(data);
        area = {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                static_cast<int>(values[3])};
    }
    // Data may have been allocated even when one of the tests above failed, so it is freed outside
    // the branch.
    if (data)
        XFree(data);
    return area;
}

void X11WindowSystem::pointer(int& screenX, int& screenY)
{
    Window root, child;
    int x = 0, y = 0, wx, wy;
    unsigned mask;
    XQueryPointer(_display, _root, &root, &child, &x, &y, &wx, &wy, &mask);
    screenX = x;
    screenY = y;
}

// Answers from the modifiers of the last input event, without a question to the server. Keys other
// than Shift, Ctrl and Alt are reported as up.
bool X11WindowSystem::isKeyDown(int virtualKey)
{
    switch (virtualKey) {
    case VK_SHIFT: return (_modifiers & ShiftMask) != 0;
    case VK_CONTROL: return (_modifiers & ControlMask) != 0;
    case VK_MENU: return (_modifiers & Mod1Mask) != 0;
    default: return false;
    }
}

unsigned X11WindowSystem::keyFlags(unsigned state) const
{
    unsigned flags = 0;
    if (state & ShiftMask)
        flags |= MK_SHIFT;
    if (state & ControlMask)
        flags |= MK_CONTROL;
    if (state & Button1Mask)
        flags |= MK_LBUTTON;
    // X numbers the middle button 2 and the right one 3, the other way round from the order
    // Windows uses.
    if (state & Button2Mask)
        flags |= MK_MBUTTON;
    if (state & Button3Mask)
        flags |= MK_RBUTTON;
    return flags;
}

// ---- Events ------------------------------------------------------------------------------

void X11WindowSystem::dispatch()
{
    // XPending sends the buffer and reads the socket when its queue is empty, so the loop ends
    // only when nothing is left. handle() may take further events off the queue, which is why each
    // turn asks again.
    while (XPending(_display) > 0) {
        XEvent event;
        XNextEvent(_display, &event);
        handle(event);
    }
    XFlush(_display);
}

// Posts WM_KEYDOWN or WM_KEYUP for the key and, on a press, WM_CHAR for the character it types. A
// letter gives both, an arrow key only the first, and a dead key neither.
void X11WindowSystem::handleKey(XKeyEvent& event, bool down)
{
    _lastTime = event.time;
    char bytes[8] = {};
    KeySym keysym = NoSymbol;
    // Gives the keysym with Shift and Caps Lock applied, which the character needs; the bytes
    // serve for control characters.
    int count = XLookupString(&event, bytes, sizeof bytes, &keysym, nullptr);
    // The state of the event is the state before this key; the modifier keys change it.
    unsigned mask = 0;
    if (keysym == XK_Shift_L || keysym == XK_Shift_R)
        mask = ShiftMask;
    else if (keysym == XK_Control_L || keysym == XK_Control_R)
        mask = ControlMask;
    else if (keysym == XK_Alt_L || keysym == XK_Alt_R)
        mask = Mod1Mask;
    _modifiers = (event.state & (ShiftMask | ControlMask | Mod1Mask));
    // A press of Shift arrives with Shift still clear in the state, so the bit is added; its
    // release arrives with the bit set, so it is taken off. Without this isKeyDown() would lag one
    // event behind.
    _modifiers = down ? (_modifiers | mask) : (_modifiers & ~mask);
    Window target = event.window;
    // Index 0 is the key without Shift, so Shift+1 on a US layout gives '1' and not the
    // exclamation mark, for which there is no virtual key. The shifted keysym is used only when
    // index 0 is empty.
    int key = virtualKeyOf(XLookupKeysym(&event, 0) != NoSymbol ? XLookupKeysym(&event, 0) : keysym);
    const std::intptr_t state = keyStateParam(_modifiers & ShiftMask, _modifiers & ControlMask, _modifiers & Mod1Mask);
    if (key)
        post(target, down ? WM_KEYDOWN : WM_KEYUP, static_cast<std::uintptr_t>(key), state);
    if (!down)
        return;
    // Control characters come as XLookupString gives them (Ctrl+Z is 0x1A, as on Windows).
    unsigned char character = 0;
    // A typed character goes through its code point to an ANSI byte, so the euro becomes 0x80.
    // Ctrl combinations and keys such as Enter or Backspace take the single byte from
    // XLookupString. A character outside the code page gives 0, and no WM_CHAR is posted.
    if (std::uint32_t code = codePointOf(keysym); code != 0 && !(event.state & ControlMask))
        character = ansiOfCodePoint(code);
    else if (count == 1)
        character = static_cast<unsigned char>(bytes[0]);
    if (character)
        post(target, WM_CHAR, character, state);
}

// X reports wheel steps as presses of buttons 4 and 5. The left, right and middle buttons become
// 1, 2 and 16, and further buttons are ignored. A press may first activate the window; then the
// message is posted.
void X11WindowSystem::handleButton(XButtonEvent& event, bool down)
{
    _lastTime = event.time;
    _modifiers = event.state & (ShiftMask | ControlMask | Mod1Mask);
    Record* r = record(event.window);
    if (!r)
        return;
    if (event.button == Button4 || event.button == Button5) {
        if (down) {
            // Each wheel step also brings a release, which is swallowed, so one notch posts one
            // message. With a WHEEL_DELTA of 120 a step down is -120, or 0xFF88 as 16 bits; the
            // narrow cast keeps the sign from spreading beyond them.
            int delta = event.button == Button4 ? WHEEL_DELTA : -WHEEL_DELTA;
            // The position is the screen's, unlike the window coordinates of the button messages,
            // as Windows has it for the wheel.
            post(event.window, WM_MOUSEWHEEL,
                 static_cast<std::uintptr_t>(static_cast<std::uint16_t>(delta)) << 16 | keyFlags(event.state),
                 pointParam(event.x_root, event.y_root));
        }
        return;
    }
    int button = event.button == Button1 ? 1 : event.button == Button3 ? 2 : event.button == Button2 ? 16 : 0;
    if (!button)
        return;
    // The key flags name the buttons held after the event, as Windows reports them.
    unsigned state = event.state;
    // X gives the state before the event: a left press arrives without Button1Mask, and its
    // release with the bit still set.
    unsigned buttonMask = button == 1 ? Button1Mask : button == 2 ? Button3Mask : Button2Mask;
    state = down ? (state | buttonMask) : (state & ~buttonMask);
    bool doubleClick = false;
    if (down) {
        // The server's time of the press: input read in a burst keeps its real spacing.
        doubleClick = _clicks.press(event.window, button, event.x_root, event.y_root, event.time, r->doubleClicks);
        // Without a window manager nothing gives a clicked window the focus; a click activates,
        // unless the window, asked first as on Windows, answers that it does not.
        if (!r->popup && !_capture && _focus != event.window) {
            std::intptr_t answer = 0;
            // The answer is needed before going on, hence send() and not post(). A handler may
            // destroy the window meanwhile, so r must not be used after this call.
            r->loop->send(r->target, WM_MOUSEACTIVATE, 0, 0, &answer);
            if (answer != MA_NOACTIVATE)
                XSetInputFocus(_display, event.window, RevertToParent, event.time);
        }
    }
    post(event.window, buttonMessage(button, down, doubleClick), keyFlags(state), pointParam(event.x, event.y));
}

// Tray windows are matched first, because they have no record and report to their owner instead.
// For the others, post() and record() drop what concerns a window already destroyed.
void X11WindowSystem::handle(XEvent& event)
{
    for (TrayIcon& icon : _tray)
        if (icon.window == event.xany.window) {
            handleTrayEvent(icon, event);
            return;
        }
    switch (event.type) {
    case Expose:
        // count says how many Expose events of the same batch still follow; one WM_PAINT after the
        // last covers them all.
        if (event.xexpose.count == 0)
            post(event.xexpose.window, WM_PAINT, 0, 0);
        break;
    case ConfigureNotify: {
        Record* r = record(event.xconfigure.window);
        if (!r)
            break;
        // A plain move brings ConfigureNotify too, so WM_SIZE is posted only on a real change. The
        // Cairo surface must be told as well, or drawing would stay clipped to the old size.
        if (event.xconfigure.width != r->width || event.xconfigure.height != r->height) {
            r->width = event.xconfigure.width;
            r->height = event.xconfigure.height;
            if (r->surface)
                cairo_xlib_surface_set_size(r->surface, r->width, r->height);
            post(event.xconfigure.window, WM_SIZE, 0, pointParam(r->width, r->height));
        }
        post(event.xconfigure.window, WM_MOVE, 0, pointParam(event.xconfigure.x, event.xconfigure.y));
        break;
    }
    case MapNotify:
        if (Record* r = record(event.xmap.window)) {
            r->mapped = true;
            // The window can now take the focus that show() meant for it.
            if (r->focusOnMap)
                XSetInputFocus(_display, event.xmap.window, RevertToParent, CurrentTime);
        }
        break;
    case UnmapNotify:
        if (Record* r = record(event.xunmap.window))
            r->mapped = false;
        break;
    case ClientMessage:
        // WM_PROTOCOLS carries several kinds of message, told apart by the first data item; only
        // the request to close is acted on.
        if (event.xclient.message_type == _protocolsAtom && static_cast<Atom>(event.xclient.data.l[0]) == _deleteAtom)
            post(event.xclient.window, WM_CLOSE, 0, 0);
        break;
    case FocusIn:
        // These details do not mean that the window itself gained the focus: the first follows the
        // pointer, the second moves within the window's own tree.
        if (event.xfocus.detail == NotifyPointer || event.xfocus.detail == NotifyInferior ||
            !record(event.xfocus.window))
            break;
        // A repeated FocusIn posts nothing. If another window is still on record as focused, its
        // deactivation is posted first, so the loss comes before the gain.
        if (_focus != event.xfocus.window) {
            if (_focus) {
                post(_focus, WM_ACTIVATE, WA_INACTIVE, 0);
                post(_focus, WM_KILLFOCUS, 0, 0);
            }
            _focus = event.xfocus.window;
            post(_focus, WM_ACTIVATE, WA_ACTIVE, 0);
            post(_focus, WM_SETFOCUS, 0, 0);
        }
        break;
    case FocusOut:
        // A keyboard grab, such as capture() can make, takes the focus away only while it lasts,
        // so neither its start nor its end counts as a loss.
        if (event.xfocus.detail == NotifyPointer || event.xfocus.detail == NotifyInferior ||
            event.xfocus.mode == NotifyGrab || event.xfocus.mode == NotifyUngrab)
            break;
        // If _focus already names another window, the FocusIn of that window has posted the loss,
        // and nothing is posted twice.
        if (_focus == event.xfocus.window) {
            post(_focus, WM_ACTIVATE, WA_INACTIVE, 0);
            post(_focus, WM_KILLFOCUS, 0, 0);
            _focus = 0;
        }
        break;
    case MappingNotify:
        // Another client changed the keyboard (a layout switched, a tool that types by binding a
        // spare keycode). Xlib keeps the keysyms it read at the first key; over XKB it reads the
        // changes again at the next lookup by itself, but on a server without XKB only this
        // refresh does, and a key went on typing the old mapping's letter, or none.
        if (event.xmapping.request != MappingPointer)
            XRefreshKeyboardMapping(&event.xmapping);
        break;
    case KeyPress: handleKey(event.xkey, true); break;
    case KeyRelease: handleKey(event.xkey, false); break;
    case ButtonPress: handleButton(event.xbutton, true); break;
    case ButtonRelease: handleButton(event.xbutton, false); break;
    case MotionNotify: {
        // Only the newest position of a run of moves matters.
        while (XCheckTypedWindowEvent(_display, event.xmotion.window, MotionNotify, &event)) {
        }
        // event now holds the last move of the run, since each check that found one overwrote it.
        _modifiers = event.xmotion.state & (ShiftMask | ControlMask | Mod1Mask);
        _hover = event.xmotion.window;
        post(event.xmotion.window, WM_MOUSEMOVE, keyFlags(event.xmotion.state),
             pointParam(event.xmotion.x, event.xmotion.y));
        break;
    }
    case LeaveNotify:
        // Crossings made by a grab that starts or ends are no real leaving, and a window holding
        // the capture goes on receiving moves.
        if (event.xcrossing.mode == NotifyNormal && !_capture)
            post(event.xcrossing.window, WM_MOUSELEAVE, 0, 0);
        break;
    case SelectionRequest: answerSelectionRequest(event.xselectionrequest); break;
    case SelectionClear:
        // Another client has taken the clipboard, so our text must no longer be given out.
        if (event.xselectionclear.selection == _clipboardAtom) {
            _ownsClipboard = false;
            _clipboard.clear();
        }
        break;
    case PropertyNotify:
        // PropertyNotify tells of three things: an announcement on the root, a window that was
        // minimized, and a requestor that deleted a piece and waits for the next. While the
        // clipboard is read, awaitSelectionEvent() takes the selection window's own notices out of
        // the queue.
        if (event.xproperty.window == _root && event.xproperty.atom == _announceAtom &&
            event.xproperty.state == PropertyNewValue) {
            Atom type;
            std::string value;
            // Our own announcements come back too; only another instance's count.
            if (readProperty(_announceAtom, type, value)) {
                std::size_t line = value.find('\n');
                // The value is token, dot, counter, newline and name, as announce() writes it. The
                // dot is compared too, so that the token 12.34 does not match an announcement by
                // 12.345.
                if (line != std::string::npos && value.compare(0, _announceToken.size() + 1, _announceToken + ".") != 0)
                    announced(value.substr(line + 1));
            }
        } else if (event.xproperty.atom == _wmStateAtom && event.xproperty.state == PropertyNewValue) {
            // IconicState (3) is the minimized window of Windows' WM_SIZE with SIZE_MINIMIZED.
            if (Record* r = record(event.xproperty.window); r != nullptr && iconic(event.xproperty.window))
                post(event.xproperty.window, WM_SIZE, 1, pointParam(r->width, r->height));
        } else if (event.xproperty.state == PropertyDelete) {
            continueTransfer(event.xproperty);
        }
        break;
    default: break;
    }
}

// ---- Clipboard ---------------------------------------------------------------------------

bool X11WindowSystem::setClipboard(const std::string& text)
{
    XSetSelectionOwner(_display, _clipboardAtom, _selectionWindow, _lastTime);
    // The server ignores a request whose time is older than the last change of owner, and
    // XSetSelectionOwner does not report that, so the owner is asked for. The text is stored only
    // once the selection is ours.
    if (XGetSelectionOwner(_display, _clipboardAtom) != _selectionWindow) {
        _ownsClipboard = false;
        return false;
    }
    _clipboard = text;
    _ownsClipboard = true;
    XFlush(_display);
    return true;
}

void X11WindowSystem::clearClipboard()
{
    _clipboard.clear();
    // Given up only if it is still ours: another client may have taken it while the SelectionClear
    // lies unread in our queue.
    if (_ownsClipboard && XGetSelectionOwner(_display, _clipboardAtom) == _selectionWindow)
        XSetSelectionOwner(_display, _clipboardAtom, None, _lastTime);
    _ownsClipboard = false;
    XFlush(_display);
}

// Writes the clipboard into the requestor's property and then sends SelectionNotify. The reply
// starts with the property None, which means a refusal, and keeps it for another selection, an
// unknown target or a clipboard that is no longer ours, so the requestor is not left waiting.
void X11WindowSystem::answerSelectionRequest(XSelectionRequestEvent& request)
{
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = None;
    // Obsolete clients name no property: the target's name serves.
    Atom property = request.property != None ? request.property : request.target;
    if (request.selection == _clipboardAtom && _ownsClipboard) {
        if (request.target == _targetsAtom) {
            // The list of forms the text can be had in. It has to match the targets served by the
            // next branch.
            Atom targets[] = {_targetsAtom, _utf8Atom, XA_STRING};
            XChangeProperty(_display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(targets), 3);
            reply.xselection.property = property;
        } else if (request.target == _utf8Atom || request.target == XA_STRING) {
            std::string data = request.target == _utf8Atom ? _clipboard : latin1FromUtf8(_clipboard);
            if (data.size() > _pieceSize) {
                // INCR: the size first; the pieces follow as the requestor deletes each one.
                long size = static_cast<long>(data.size());
                // Selected before the property is written, so that its deletion, which asks for
                // the first piece, cannot be missed.
                XSelectInput(_display, request.requestor, PropertyChangeMask);
                XChangeProperty(_display, request.requestor, property, _incrAtom, 32, PropModeReplace,
                                reinterpret_cast<unsigned char*>(&size), 1);
                // The transfer keeps its own copy of the text, so a later change of the clipboard
                // does not disturb one already under way.
                _transfers.push_back({request.requestor, property, request.target, std::move(data), 0});
            } else {
                XChangeProperty(_display, request.requestor, property, request.target, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
            }
            reply.xselection.property = property;
        }
    }
    // The requestor reads the property when this event arrives, so the event is sent after the
    // write; requests on one connection keep their order.
    XSendEvent(_display, request.requestor, False, NoEventMask, &reply);
    XFlush(_display);
}

// Sends one piece for each deletion by the requestor. With pieces of 131070 bytes a text of 300000
// goes as 131070, 131070 and 37860 bytes and then an empty piece. Deletions that match no transfer
// are ignored.
void X11WindowSystem::continueTransfer(XPropertyEvent& event)
{
    for (auto it = _transfers.begin(); it != _transfers.end(); ++it) {
        if (it->requestor != event.window || it->property != event.atom)
            continue;
        std::size_t count = std::min(_pieceSize, it->data.size() - it->sent);
        // The last piece is empty: it tells the requestor that the text is whole.
        XChangeProperty(_display, it->requestor, it->property, it->type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(it->data.data() + it->sent), static_cast<int>(count));
        it->sent += count;
        if (count == 0) {
            // The requestor's window is of no more interest. The iterator is invalid after the
            // erase, and the return below keeps the loop from using it.
            XSelectInput(_display, it->requestor, NoEventMask);
            _transfers.erase(it);
        }
        XFlush(_display);
        return;
    }
}

// Takes only events of the wanted type on the selection window and leaves the others queued for
// dispatch(). The time limit starts anew with each call, so in an INCR transfer it applies to each
// piece and not to the whole text.
bool X11WindowSystem::awaitSelectionEvent(int type, XEvent& event, const std::function<void()>& serve)
{
    const WaitDeadline deadline(ClipboardAnswerMilliseconds);
    for (;;) {
        if (XCheckTypedWindowEvent(_display, _selectionWindow, type, &event)) {
            if (type != PropertyNotify ||
                (event.xproperty.atom == _transferAtom && event.xproperty.state == PropertyNewValue))
                return true;
            // A notice of a deletion, such as readProperty() causes itself, is dropped and the
            // queue is looked at again without a wait.
            continue;
        }
        if (serve)
            serve();
        // Read after serve(), so the time spent there counts against the limit.
        int left = deadline.left();
        if (left == 0)
            return false;
        // Sends what serve() may have left in the buffer before the thread sleeps.
        XFlush(_display);
        pollfd set{ConnectionNumber(_display), POLLIN, 0};
        // Short turns, so that work handed over meanwhile is served promptly.
        ::poll(&set, 1, std::min(left, 20));
        // Moves what poll() saw on the socket into Xlib's queue, where the check above looks.
        XEventsQueued(_display, QueuedAfterReading);
    }
}

// Reads the first item of WM_STATE, which the window manager sets. A missing property leaves count
// at 0 and the answer false, so a window that no window manager looks after does not count as
// minimized.
bool X11WindowSystem::iconic(Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool answer = false;
    if (XGetWindowProperty(_display, window, _wmStateAtom, 0, 2, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) == 0 &&
        data != nullptr && format == 32 && count >= 1)
        answer = reinterpret_cast<long*>(data)[0] == IconicState;
    if (data != nullptr)
        XFree(data);
    return answer;
}

// Collects a whole property, at most 65536 units of four bytes at a time. The selection window's
// property is deleted after the last chunk, which in an INCR transfer asks the owner for the next
// piece. The announcement on the root stays, as other instances read it too.
bool X11WindowSystem::readProperty(Atom property, Atom& type, std::string& data)
{
    Window window = property == _announceAtom ? _root : _selectionWindow;
    data.clear();
    long offset = 0;
    for (;;) {
        int format;
        unsigned long count, after;
        unsigned char* bytes = nullptr;
        if (XGetWindowProperty(_display, window, property, offset, 1 << 16, False, AnyPropertyType, &type, &format,
                               &count, &after, &bytes) != Success)
            return false;
        if (bytes) {
            // Format 32 items are long in memory, so on a 64-bit system each takes 8 bytes here
            // though only 4 on the wire.
            std::size_t unit = format == 32 ? sizeof(long) : format == 16 ? sizeof(short) : 1;
            data.append(reinterpret_cast<const char*>(bytes), count * unit);
            XFree(bytes);
        }
        if (after == 0)
            break;
        // The offset counts four-byte units of the wire format: 262144 items of format 8 move it
        // on by 262144 * 1 / 4 = 65536.
        offset += static_cast<long>(count * (format / 8) / 4);
    }
    if (window == _selectionWindow)
        XDeleteProperty(_display, window, property);
    return true;
}

// Asks the owner for the clipboard in one target form and waits for the text. False covers a
// refusal, a time-out, a failed read and a type that is not text. The caller's string is written
// only on success, so readClipboard() can go on to another target.
bool X11WindowSystem::convertClipboard(Atom target, std::string& text, const std::function<void()>& serve)
{
    // A value left by an earlier read that timed out could otherwise be taken for this answer.
    XDeleteProperty(_display, _selectionWindow, _transferAtom);
    XConvertSelection(_display, _clipboardAtom, target, _transferAtom, _selectionWindow, _lastTime);
    XEvent event;
    if (!awaitSelectionEvent(SelectionNotify, event, serve) || event.xselection.property == None)
        return false;
    // The owner's writing of the answer told us of a new value before it told us the answer is
    // there; those notices are spent, and must not pass for INCR pieces.
    XEvent spent;
    while (XCheckTypedWindowEvent(_display, _selectionWindow, PropertyNotify, &spent)) {
    }
    Atom type;
    std::string data;
    if (!readProperty(_transferAtom, type, data))
        return false;
    if (type == _incrAtom) {
        // Deleting the INCR property asks for the pieces; an empty piece ends the text.
        data.clear();
        for (;;) {
            XFlush(_display);
            if (!awaitSelectionEvent(PropertyNotify, event, serve))
                return false;
            std::string piece;
            if (!readProperty(_transferAtom, type, piece))
                return false;
            if (piece.empty())
                break;
            data += piece;
        }
    }
    // After an INCR transfer this is the type of the closing empty piece, since each read sets it
    // anew.
    if (type != _utf8Atom && type != XA_STRING && type != atom("TEXT"))
        return false;
    text = type == XA_STRING ? utf8FromLatin1(data) : data;
    return true;
}

bool X11WindowSystem::readClipboard(std::string& text, const std::function<void()>& serve)
{
    Window owner = XGetSelectionOwner(_display, _clipboardAtom);
    if (owner == None)
        return false;
    // Our own text is returned directly. A request to ourselves would have to be answered by
    // handle(), which the wait does not call, so it would run into the time limit.
    if (owner == _selectionWindow) {
        if (!_ownsClipboard)
            return false;
        text = _clipboard;
        return true;
    }
    // UTF-8 comes first, as XA_STRING holds only Latin-1. An owner that never answers uses up the
    // time limit twice.
    return convertClipboard(_utf8Atom, text, serve) || convertClipboard(XA_STRING, text, serve);
}

// ---- Notification area -------------------------------------------------------------------

bool X11WindowSystem::addTrayIcon(NativeWindow owner, unsigned id, std::uint32_t message, const IconData& icon,
                                  const std::string& tip)
{
    // The tray is whichever client owns this selection, _NET_SYSTEM_TRAY_S0 on screen 0. Without a
    // tray, or for an owner without a record, no icon is made.
    Window tray = XGetSelectionOwner(_display, atom(("_NET_SYSTEM_TRAY_S" + std::to_string(_screen)).c_str()));
    if (tray == None || !record(static_cast<Window>(owner)))
        return false;
    XSetWindowAttributes attributes{};
    attributes.event_mask =
        ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | StructureNotifyMask;
    Window window = XCreateWindow(_display, _root, 0, 0, 22, 22, 0, CopyFromParent, InputOutput, CopyFromParent,
                                  CWEventMask, &attributes);
    if (!window)
        return false;
    // The second number asks the tray to map the window once it is docked, which is why no
    // XMapWindow follows here.
    long info[2] = {0, 1};  // XEmbed version 0, mapped
    Atom infoAtom = atom("_XEMBED_INFO");
    XChangeProperty(_display, window, infoAtom, infoAtom, 32, PropModeReplace, reinterpret_cast<unsigned char*>(info),
                    2);
    Xutf8SetWMProperties(_display, window, tip.c_str(), tip.c_str(), nullptr, 0, nullptr, nullptr, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = tray;
    event.xclient.message_type = _trayOpcodeAtom;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(_lastTime);
    event.xclient.data.l[1] = 0;  // SYSTEM_TRAY_REQUEST_DOCK
    event.xclient.data.l[2] = static_cast<long>(window);
    // The tray takes the window over by making it a child of its own. A true result says only that
    // the request went out, not that the tray accepted it.
    if (!XSendEvent(_display, tray, False, NoEventMask, &event)) {
        XDestroyWindow(_display, window);
        return false;
    }
    // Nothing is painted yet; the first Expose of the docked window does that through
    // handleTrayEvent().
    _tray.push_back({static_cast<Window>(owner), id, message, window, icon});
    XFlush(_display);
    return true;
}

bool X11WindowSystem::modifyTrayIcon(NativeWindow owner, unsigned id, const IconData& icon, const std::string& tip)
{
    // Owner and id together name an icon, so two windows may use the same id. The message given to
    // addTrayIcon() stays as it was.
    for (TrayIcon& existing : _tray)
        if (existing.owner == static_cast<Window>(owner) && existing.id == id) {
            existing.icon = icon;
            Xutf8SetWMProperties(_display, existing.window, tip.c_str(), tip.c_str(), nullptr, 0, nullptr, nullptr,
                                 nullptr);
            // A window already on show gets no Expose for a new icon, so it is drawn here.
            drawTrayIcon(existing);
            return true;
        }
    return false;
}

bool X11WindowSystem::deleteTrayIcon(NativeWindow owner, unsigned id)
{
    for (auto it = _tray.begin(); it != _tray.end(); ++it)
        if (it->owner == static_cast<Window>(owner) && it->id == id) {
            // Destroying the window is enough to leave the tray, which is told when an embedded
            // window goes.
            XDestroyWindow(_display, it->window);
            _tray.erase(it);
            XFlush(_display);
            return true;
        }
    return false;
}

// Reports to the owner in the Windows manner: the message chosen in addTrayIcon(), with the icon's
// id in wParam and the mouse message in lParam. The position of the pointer is not passed on.
void X11WindowSystem::handleTrayEvent(TrayIcon& icon, XEvent& event)
{
    auto notify = [&](std::uint32_t mouse) {
        post(icon.owner, icon.message, icon.id, static_cast<std::intptr_t>(mouse));
    };
    switch (event.type) {
    case Expose:
        if (event.xexpose.count == 0)
            drawTrayIcon(icon);
        break;
    case MotionNotify: notify(WM_MOUSEMOVE); break;
    case ButtonPress:
    case ButtonRelease: {
        int button = event.xbutton.button == Button1 ? 1
            : event.xbutton.button == Button3        ? 2
            : event.xbutton.button == Button2        ? 16
                                                     : 0;
        if (!button)
            break;
        bool down = event.type == ButtonPress;
        // The && keeps a release away from the click counter, which would take it for a second
        // press. The counter is shared with the ordinary windows, but it compares windows, so a
        // click on each makes no pair.
        bool doubleClick = down &&
            _clicks.press(icon.window, button, event.xbutton.x_root, event.xbutton.y_root, event.xbutton.time, true);
        _modifiers = event.xbutton.state & (ShiftMask | ControlMask | Mod1Mask);
        notify(buttonMessage(button, down, doubleClick));
        break;
    }
    default: break;
    }
}

// Stretches the icon to the size the tray gave its window, which is asked for at each draw. Data
// without a header, or with fewer pixels than the header promises, is not drawn, so the loop stays
// inside the vector: 22 by 22 needs 2 + 484 = 486 entries.
void X11WindowSystem::drawTrayIcon(const TrayIcon& icon)
{
    if (icon.icon.size() < 2)
        return;
    Window root;
    int x, y;
    unsigned width, height, border, depth;
    if (!XGetGeometry(_display, icon.window, &root, &x, &y, &width, &height, &border, &depth))
        return;
    const int iconWidth = static_cast<int>(icon.icon[0]), iconHeight = static_cast<int>(icon.icon[1]);
    if (icon.icon.size() < 2 + static_cast<std::size_t>(iconWidth) * iconHeight)
        return;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iconWidth, iconHeight);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int row = 0; row < iconHeight; ++row)
        for (int column = 0; column < iconWidth; ++column) {
            std::uint32_t argb = icon.icon[2 + static_cast<std::size_t>(row) * iconWidth + column];
            std::uint32_t a = argb >> 24;
            // Cairo wants colours multiplied by their alpha, while the icon holds them plain.
            // Adding 127 rounds to the nearest: 255 at alpha 128 gives (32640 + 127) / 255 = 128.
            auto premultiply = [&](int shift) { return ((argb >> shift & 255) * a + 127) / 255 << shift; };
            reinterpret_cast<std::uint32_t*>(data + row * stride)[column] =
                a << 24 | premultiply(16) | premultiply(8) | premultiply(0);
        }
    // The pixels were written without Cairo's knowledge; unless told, it may draw from an older
    // copy.
    cairo_surface_mark_dirty(image);
    cairo_surface_t* surface =
        cairo_xlib_surface_create(_display, icon.window, _visual, static_cast<int>(width), static_cast<int>(height));
    cairo_t* cr = cairo_create(surface);
    // An icon 16 pixels wide in a window of 24 is drawn at 1.5 times its size; the two directions
    // scale apart.
    cairo_scale(cr, double(width) / iconWidth, double(height) / iconHeight);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    cairo_surface_destroy(image);
    XFlush(_display);
}

// ---- Announcements -----------------------------------------------------------------------

void X11WindowSystem::announce(const std::string& name)
{
    // The counter makes each announcement a new value, so that every one is noticed.
    std::string value = _announceToken + "." + std::to_string(++_announceCount) + "\n" + name;
    // The root window is shared by the clients of the screen, so other instances see the change
    // there. The new value replaces the last one and looks like 4242.8388609.1, a newline and the
    // name.
    XChangeProperty(_display, _root, _announceAtom, _utf8Atom, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(value.data()), static_cast<int>(value.size()));
    XFlush(_display);
}

}  // namespace

// Null when the display cannot be opened, so the caller can carry on without one. Otherwise the
// new object owns the connection and closes it in its destructor.
std::unique_ptr<WindowSystem> openX11WindowSystem(MessageLoop& loop, const char* display)
{
    Display* connection = XOpenDisplay(display);
    if (!connection)
        return nullptr;
    // Xlib keeps one handler for the whole process. It is set before the constructor sends its
    // first requests.
    XSetErrorHandler(ignoreErrors);
    return std::make_unique<X11WindowSystem>(loop, connection);
}

}  // namespace platform
