// The windows on a real X server (a private Xvfb), judged by the X tools: xdotool's input,
// xwininfo's view of pop-ups, xclip at the other end of the clipboard, and a raw Xlib client
// standing in for a clipboard owner that never answers and for a system tray.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>

#include "OutsideTool.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"
#include "platform/X11WindowSystem.h"
#include "system/comClipboard.h"
#include "ui/winTaskIcon.h"

// Xlib's macros (None, Success, Status) last, after every header they would spoil.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>

namespace {

using testing_support::makeWindow;
using testing_support::pumpFor;
using testing_support::RecordingWindow;

// A raw client of the display that owns a selection and never reads its connection: a clipboard
// owner that never answers, or a system tray that only takes messages.
Display* ownerOf(const std::string& display, const char* selection)
{
    Display* client = XOpenDisplay(display.c_str());
    if (!client)
        return nullptr;
    Window owner = XCreateSimpleWindow(client, DefaultRootWindow(client), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(client, XInternAtom(client, selection, False), owner, CurrentTime);
    XSync(client, False);
    return client;
}

class X11Windows : public ::testing::Test {
protected:
    X11Windows() = default;
    // `options` go to the private Xvfb (such as "-extension", "MIT-SHM" to leave one out).
    explicit X11Windows(const std::vector<std::string>& options) : xvfb(options) {}
    void SetUp() override
    {
        ASSERT_FALSE(xvfb.display().empty()) << "Xvfb did not start";
        ASSERT_TRUE(win::Display::open(loop, xvfb.display().c_str()));
    }
    void TearDown() override
    {
        testing_support::pumpMessages(loop);
        win::Display::close();
    }
    std::string run(std::vector<std::string> command, const std::string& input = {})
    {
        return xvfb.run(std::move(command), input);
    }
    // Runs a tool on another thread while the loop serves the display; answers its output.
    std::string runServing(std::vector<std::string> command, int milliseconds = 20000)
    {
        auto output = std::async(std::launch::async, [&] { return run(command); });
        pumpFor(loop, milliseconds,
                [&] { return output.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; });
        return output.get();
    }
    // A window shown and given the focus.
    com::Retained<RecordingWindow> shownWindow()
    {
        auto window = makeWindow(300, 200, 100, 100);
        pumpFor(loop, 3000, [&] { return window->hasFocus(); });
        return window;
    }
    std::string id(const win::Window& window) { return std::to_string(window.native()); }
    // The clipboard's text once xclip, which takes the selection in a process of its own a little
    // after its start, holds a text that begins with `prefix` (the last text read otherwise).
    com::String clipboardOnceItBegins(const win::Window& window, const std::string& prefix)
    {
        com::String text;
        for (int i = 0; i < 100; ++i) {
            {
                com::Clipboard clipboard(&window);
                if (clipboard.getText(text) && std::string(text.cString()).rfind(prefix, 0) == 0)
                    break;
            }
            pumpFor(loop, 50);
        }
        return text;
    }

    testing_support::XvfbServer xvfb;
    platform::MessageLoop loop;
    com::AutoreleaseScope scope;
};

TEST_F(X11Windows, ClicksAndKeysArriveAtClientCoordinatesAndCodes)
{
    auto window = shownWindow();
    win::SafeMenu bar, file;
    bar.createMenuBar();
    file.createPopup();
    file.appendItem(com::String("E&xit"), 1);
    bar.appendSubMenu(com::String("&File"), file);
    window->setMenuBar(bar);
    const int top = window->menuBarHeight();
    window->captures = false;
    // A click, and after more than the double-click time a double click.
    run({"xdotool", "mousemove", "--window", id(*window), "30", std::to_string(top + 40), "click", "1", "sleep", "0.6",
         "click", "--repeat", "2", "--delay", "80", "1"});
    run({"xdotool", "key", "ctrl+z", "shift+ctrl+z", "shift+Tab", "Escape"});
    run({"xdotool", "type", "a~"});
    run({"xdotool", "click", "4", "click", "5"});
    pumpFor(loop, 3000, [&] { return window->characters.size() == 2; });
    std::vector<std::string> presses;
    for (const std::string& line : window->log)
        if (line.rfind("down", 0) == 0 || line.rfind("double", 0) == 0)
            presses.push_back(line);
    EXPECT_EQ(presses, (std::vector<std::string>{"down 1 30,40", "down 1 30,40", "double 1 30,40"}));
    EXPECT_EQ(window->keys, (std::vector<int>{0x405A, 0x605A, 0x2009, 0x1B, 'A', 0xC0 + 0x2000}));
    EXPECT_EQ(window->characters, "a~");
    pumpFor(loop, 1000, [&] { return window->log.back().rfind("wheel -120", 0) == 0; });
    EXPECT_EQ(window->log.back(), "wheel -120 30,40");
    window->destroy();
}

// Another client binds a keycode the keyboard left empty to a letter while the window runs (a
// layout switched, a tool that types by binding a spare keycode): the letter typed afterwards
// arrives, an accented one included, where it was dropped without a word.
TEST_F(X11Windows, ALetterBoundWhileTheWindowRunsArrivesAccentedOrNot)
{
    auto window = shownWindow();
    window->captures = false;
    run({"xdotool", "type", "a"});
    pumpFor(loop, 3000, [&] { return window->characters == "a"; });
    ASSERT_EQ(window->characters, "a");

    Display* other = XOpenDisplay(xvfb.display().c_str());
    ASSERT_NE(other, nullptr);
    int first = 0, last = 0, perCode = 0;
    XDisplayKeycodes(other, &first, &last);
    KeySym* map = XGetKeyboardMapping(other, static_cast<KeyCode>(first), last - first + 1, &perCode);
    int spare = 0;
    for (int code = last; code >= first && !spare; --code) {
        bool empty = true;
        for (int i = 0; i < perCode; ++i)
            empty = empty && map[(code - first) * perCode + i] == NoSymbol;
        if (empty)
            spare = code;
    }
    XFree(map);
    ASSERT_NE(spare, 0) << "the keyboard has no keycode without a symbol";
    KeySym oAcute[] = {XK_Oacute, XK_Oacute};
    XChangeKeyboardMapping(other, spare, 2, oAcute, 1);
    XSync(other, False);
    XCloseDisplay(other);
    pumpFor(loop, 500);

    run({"xdotool", "key", "Oacute", "apostrophe", "C"});
    pumpFor(loop, 3000, [&] { return window->characters.size() == 4; });
    EXPECT_EQ(window->characters, "a\xD3'C");
    window->destroy();
}

TEST_F(X11Windows, WindowsCarryClassTitleIconAndSizeHints)
{
    struct Limited : RecordingWindow {
        bool getMinMaxInfo(win::MinMaxInfo* info) override
        {
            info->minTrackSize = win::Point(500, 300);
            return true;
        }
    };
    com::Retained<Limited> window;
    window.adopt(new Limited());
    window->create(com::String("Caf\xE9 window"), 640, 480, 20, 20);
    pumpFor(loop, 300);
    std::string properties =
        run({"xprop", "-id", id(*window), "WM_CLASS", "_NET_WM_NAME", "WM_NORMAL_HINTS", "_NET_WM_ICON"});
    EXPECT_NE(properties.find("WM_CLASS(STRING) = \"Tessaveron"), std::string::npos) << properties;
    // The class half is the program's file name with a capital, the same in every run.
    EXPECT_NE(properties.find("\", \"Ui_tests\"\n"), std::string::npos) << properties;
    EXPECT_NE(properties.find("_NET_WM_NAME(UTF8_STRING) = \"Caf\xC3\xA9 window\""), std::string::npos) << properties;
    EXPECT_NE(properties.find("program specified minimum size: 500 by 300"), std::string::npos) << properties;
    EXPECT_NE(properties.find("Icon (32 x 32)"), std::string::npos) << properties;
    EXPECT_NE(properties.find("Icon (16 x 16)"), std::string::npos) << properties;
    window->destroy();
}

TEST_F(X11Windows, PopUpsAreOverrideRedirect)
{
    struct Popup : win::Window {
        void adjustCreateParams(CreateParams& params) override { popupCreateParams(params); }
    };
    auto owner = shownWindow();
    com::Retained<Popup> popup;
    popup.adopt(new Popup());
    popup->create(owner.get(), com::String(), 120, 80, 150, 150);
    pumpFor(loop, 300);
    EXPECT_NE(run({"xwininfo", "-id", id(*popup)}).find("Override Redirect State: yes"), std::string::npos);
    EXPECT_NE(run({"xwininfo", "-id", id(*owner)}).find("Override Redirect State: no"), std::string::npos);
    popup->destroy();
    owner->destroy();
}

// A dialog comes up over its owner white before it paints anything, not showing what lies beneath
// it: the loop is not served between its creation and the look, so nothing has painted it.
TEST_F(X11Windows, ADialogIsWhiteBeforeItsFirstPaint)
{
    auto owner = shownWindow();
    com::Retained<RecordingWindow> dialog;
    dialog.adopt(new RecordingWindow());
    dialog->create(owner.get(), com::String("Dialog"), 120, 80, 150, 150);
    ASSERT_TRUE(dialog->isVisible());
    // One colour, white: the enumeration of the unique colours is one pixel wide.
    const std::string colours =
        run({"sh", "-c", "import -window " + id(*dialog) + " png:- | convert png:- -unique-colors -depth 8 txt:-"});
    EXPECT_NE(colours.find("enumeration: 1,1,"), std::string::npos) << colours;
    EXPECT_NE(colours.find("#FFFFFF"), std::string::npos) << colours;
    dialog->destroy();
    owner->destroy();
}

TEST_F(X11Windows, TheClipboardRoundTripsWithXclip)
{
    auto window = shownWindow();
    {
        com::Clipboard clipboard(window.get());
        clipboard.empty();
        clipboard.setText(com::String("caf\xE9"));
    }
    EXPECT_EQ(runServing({"xclip", "-o", "-selection", "clipboard", "-target", "UTF8_STRING"}), "caf\xC3\xA9");
    EXPECT_EQ(runServing({"xclip", "-o", "-selection", "clipboard", "-target", "STRING"}), "caf\xE9");
    EXPECT_EQ(runServing({"xclip", "-o", "-selection", "primary"}).find("caf"), std::string::npos);  // never PRIMARY

    run({"xclip", "-i", "-selection", "clipboard"}, "Caf\xC3\xA9");
    EXPECT_STREQ(clipboardOnceItBegins(*window, "Caf").cString(), "Caf\xE9");
    window->destroy();
}

TEST_F(X11Windows, AMegabyteCrossesWholeBothWays)
{
    auto window = shownWindow();
    std::string big;
    for (int i = 0; big.size() < 1024 * 1024; ++i)
        big += "line " + std::to_string(i) + " of the large text\n";
    big.resize(1024 * 1024);
    {
        com::Clipboard clipboard(window.get());
        clipboard.empty();
        clipboard.setText(big.c_str(), static_cast<int>(big.size()));
    }
    std::string out = runServing({"xclip", "-o", "-selection", "clipboard"});
    EXPECT_EQ(out.size(), big.size());
    EXPECT_TRUE(out == big);

    std::string rows;
    for (int i = 0; rows.size() < 1024 * 1024; ++i)
        rows += "row " + std::to_string(i) + "\n";
    rows.resize(1024 * 1024);
    run({"xclip", "-i", "-selection", "clipboard"}, rows);
    com::String text = clipboardOnceItBegins(*window, "row 0");
    ASSERT_EQ(text.length(), 1024 * 1024);
    EXPECT_EQ(std::string(text.cString(), 16), "row 0\nrow 1\nrow ");
    window->destroy();
}

TEST_F(X11Windows, AnOwnerThatNeverAnswersGivesNoTextAndTheLoopIsServed)
{
    Display* silent = ownerOf(xvfb.display(), "CLIPBOARD");
    ASSERT_NE(silent, nullptr);

    auto window = shownWindow();
    platform::WindowHandle target = loop.createWindow([](auto, uint32_t, uintptr_t, intptr_t) { return 7; });
    std::atomic<bool> served{false};
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        intptr_t result = 0;
        served = loop.send(target, platform::WM_USER) && result == 0;
    });
    const auto start = std::chrono::steady_clock::now();
    com::String text("untouched");
    bool got;
    {
        com::Clipboard clipboard(window.get());
        got = clipboard.getText(text);
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    worker.join();
    EXPECT_FALSE(got);
    EXPECT_STREQ(text.cString(), "untouched");
    EXPECT_TRUE(served);  // served during the wait, not after it
    EXPECT_LT(waited, std::chrono::milliseconds(platform::ClipboardAnswerMilliseconds * 2 + 1000));
    loop.destroyWindow(target);
    XCloseDisplay(silent);
    window->destroy();
}

TEST_F(X11Windows, TrayIconsDockIntoTheSystemTray)
{
    Display* tray = ownerOf(xvfb.display(), "_NET_SYSTEM_TRAY_S0");
    ASSERT_NE(tray, nullptr);

    auto window = shownWindow();
    com::Retained<win::TaskIcon> icon = window->addTaskIcon();
    icon->release();
    icon->setIconResource(1);
    icon->setTip(com::String("Vanto"));
    icon->show();
    EXPECT_EQ(icon->id(), 1u);
    pumpFor(loop, 200);
    XEvent event;
    bool docked = false;
    for (int i = 0; i < 100 && !docked; ++i) {
        while (XPending(tray) && !docked) {
            XNextEvent(tray, &event);
            docked = event.type == ClientMessage &&
                event.xclient.message_type == XInternAtom(tray, "_NET_SYSTEM_TRAY_OPCODE", False) &&
                event.xclient.data.l[1] == 0 && event.xclient.data.l[2] != 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(docked);
    // Pressing the icon's window reaches the owner's operation.
    Window iconWindow = static_cast<Window>(event.xclient.data.l[2]);
    XMapWindow(tray, iconWindow);
    XSync(tray, False);
    pumpFor(loop, 300);
    run({"xdotool", "mousemove", "--window", std::to_string(iconWindow), "5", "5", "click", "1"});
    pumpFor(loop, 2000, [&] { return !window->log.empty(); });
    EXPECT_EQ(window->log, std::vector<std::string>{"icon down 1"});
    XCloseDisplay(tray);
    window->destroy();
}

TEST_F(X11Windows, AnnouncementsReachTheOtherInstancesOnly)
{
    platform::MessageLoop& gui = loop;
    std::unique_ptr<platform::WindowSystem> other = platform::openX11WindowSystem(gui, xvfb.display().c_str());
    ASSERT_NE(other, nullptr);
    std::vector<std::string> heardHere, heardThere;
    platform::WindowSystem::current().setAnnouncementHandler([&](const std::string& n) { heardHere.push_back(n); });
    other->setAnnouncementHandler([&](const std::string& n) { heardThere.push_back(n); });
    platform::WindowSystem::current().announce("Quovis Theme Changed");
    pumpFor(loop, 2000, [&] { return !heardThere.empty(); });
    EXPECT_EQ(heardThere, std::vector<std::string>{"Quovis Theme Changed"});
    EXPECT_TRUE(heardHere.empty());
    other.reset();
}

// A window whose every pixel differs from its neighbours', in a pattern that changes with its
// phase.
class PatternWindow : public win::Window {
public:
    static win::COLORREF colour(int x, int y, int phase)
    {
        return win::rgb((x * 7 + phase * 90) & 255, (y * 5 + x) & 255, (x * y + phase * 40) & 255);
    }
    void paint(win::Canvas::DC& dc) override
    {
        win::Canvas canvas(dc);
        const platform::ImageView image = clientImage();
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                canvas.setPixel(x, y, colour(x, y, phase));
        ++paints;
    }
    int phase = 0;
    int paints = 0;
};

// The pixels the server shows in `window` that differ from the window's own image (0 when the
// server shows the image exactly).
int differencesOnTheServer(Display* client, const win::Window& window)
{
    platform::ImageView image = window.clientImage();
    XImage* shown =
        XGetImage(client, static_cast<::Window>(window.native()), 0, window.menuBarHeight(),
                  static_cast<unsigned>(image.width), static_cast<unsigned>(image.height), AllPlanes, ZPixmap);
    if (!shown)
        return -1;
    int differences = 0;
    for (int y = 0; y < image.height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(image.data + static_cast<std::size_t>(y) * image.stride);
        for (int x = 0; x < image.width; ++x)
            differences += (XGetPixel(shown, x, y) & 0xFFFFFF) != (row[x] & 0xFFFFFF);
    }
    XDestroyImage(shown);
    return differences;
}

// The window's image reaches the server unchanged whether its pixels cross in memory shared with
// the server (MIT-SHM) or through the socket when the server does not offer that; a whole window
// and a piece small enough to take the socket anyway.
class X11Pictures : public X11Windows, public ::testing::WithParamInterface<bool> {
protected:
    X11Pictures()
        : X11Windows(GetParam() ? std::vector<std::string>{} : std::vector<std::string>{"-extension", "MIT-SHM"})
    {}
};

TEST_P(X11Pictures, TheServerShowsTheWindowsImagePixelForPixel)
{
    const bool shared = GetParam();
    Display* client = XOpenDisplay(xvfb.display().c_str());
    ASSERT_TRUE(client);
    EXPECT_EQ(XShmQueryExtension(client) != 0, shared);
    {
        com::Retained<PatternWindow> window;
        window.adopt(new PatternWindow());
        window->create(com::String("Pattern"), 300, 200, 100, 100);
        pumpFor(loop, 3000, [&] { return window->paints > 0 && window->hasFocus(); });
        ASSERT_GT(window->paints, 0);
        auto settled = [&] {
            int differences = -1;
            for (int i = 0; i < 100 && differences != 0; ++i) {
                pumpFor(loop, 20);
                differences = differencesOnTheServer(client, *window);
            }
            return differences;
        };
        EXPECT_EQ(settled(), 0);

        window->phase = 1;
        const int paints = window->paints;
        window->invalidate(win::Rect(10, 20, 40, 35));
        pumpFor(loop, 3000, [&] { return window->paints > paints; });
        EXPECT_EQ(settled(), 0);
        // The piece was repainted and only the piece.
        auto at = [&](int x, int y) {
            const std::uint32_t* row =
                reinterpret_cast<const std::uint32_t*>(window->clientImage().data + y * window->clientImage().stride);
            return row[x] & 0xFFFFFF;
        };
        auto expected = [](int x, int y, int phase) {
            win::COLORREF c = PatternWindow::colour(x, y, phase);
            return std::uint32_t(win::redOf(c)) << 16 | std::uint32_t(win::greenOf(c)) << 8 |
                std::uint32_t(win::blueOf(c));
        };
        EXPECT_EQ(at(15, 25), expected(15, 25, 1));
        EXPECT_EQ(at(100, 100), expected(100, 100, 0));
        window->destroy();
    }
    XCloseDisplay(client);
}

INSTANTIATE_TEST_SUITE_P(SharedOrSocket, X11Pictures, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? std::string("SharedMemory") : std::string("Socket");
                         });

}  // namespace
