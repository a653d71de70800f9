// Entry windows on a private Xvfb: the main window hides instead of closing while another window
// is open and is asked to close again when the last one goes; a minimized main window leaves the
// screen only while it is not alone; the File menus of both kinds of window. What is mapped is
// read back from the server with xdotool.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "PageTestSupport.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"
#include "entries/EntryWindow.h"
#include "ui/winDisplay.h"

namespace {

using namespace entriestest;
using fabrication::EntryWindow;

// What a window manager sends when the user closes a window: WM_PROTOCOLS with
// WM_DELETE_WINDOW, sent by another client of the display (Python over libX11).
const char* const deleteWindow = R"(
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
display = x.XOpenDisplay(None)
window = int(sys.argv[1])
event = Event()
event.xclient.type = 33
event.xclient.window = window
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
# A round trip before the connection goes: on a loaded machine the server saw this client hang up
# and dropped the event still unread behind it.
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
x.XSync(display, 0)
x.XCloseDisplay(display)
)";

class TitlePage : public fabrication::EntryPage {
public:
    TitlePage(std::int32_t mode, const char* title) : EntryPage(mode, com::String(title)) {}
    void writeBody(fabrication::SectWriter& writer) override { writer.writeText(com::String("Body")); }
    void mayClose(bool& allow) override
    {
        ++closeRequests;
        if (refuse)
            allow = false;
    }
    int closeRequests = 0;
    bool refuse = false;
};

class EntryWindowX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(xvfb.display().empty()) << "Xvfb did not start";
        ASSERT_TRUE(win::Display::open(loop, xvfb.display().c_str()));
        theme = std::make_unique<testing_support::TestTheme>();
    }
    void TearDown() override
    {
        for (TitlePage* page : {main.get(), second.get()})
            if (page != nullptr && page->controller() != nullptr)
                if (qv::PageWindow* window = page->controller()->window(); window != nullptr && window->handle() != 0)
                    window->destroy();
        serve(200);
        main.clear();
        second.clear();
        theme->end();
        win::Display::close();
    }
    // Long enough for a window manager's message on a loaded machine; a wait that its condition ends
    // costs only what the condition took.
    static constexpr int WindowWait = 30000;
    void serve(int milliseconds, const std::function<bool()>& done = {})
    {
        testing_support::pumpFor(loop, milliseconds, done);
    }
    static std::string id(const win::Window* window) { return std::to_string(window->native()); }
    // The user closes the window through the window manager.
    void closeByUser(const win::Window* window) { xvfb.run({"/usr/bin/python3", "-c", deleteWindow, id(window)}); }
    // The window manager minimizes the window: its WM_STATE becomes IconicState.
    void minimizeByUser(const win::Window* window)
    {
        xvfb.run({"xprop", "-id", id(window), "-f", "WM_STATE", "32c", "-set", "WM_STATE", "3"});
    }
    // The windows the server shows, by id.
    std::vector<std::string> visible()
    {
        std::istringstream lines(xvfb.run({"xdotool", "search", "--onlyvisible", "--name", "."}));
        std::vector<std::string> ids;
        for (std::string line; std::getline(lines, line);)
            if (!line.empty())
                ids.push_back(line);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static std::vector<std::string> fileItems(win::Window* window)
    {
        std::vector<std::string> items;
        win::HMENU bar = window->menuBar();
        if (bar == nullptr || bar->items.empty() || bar->items.front().sub == nullptr)
            return items;
        for (const win::Menu::Item& item : bar->items.front().sub->items)
            items.push_back(item.text.empty() ? "-" : item.text);
        return items;
    }
    void openBoth()
    {
        main.adopt(new TitlePage(1, "Console"));
        main->startToInteract();
        second.adopt(new TitlePage(0, "Home"));
        second->startToInteract();
        mainWindow = main->controller()->window();
        secondWindow = second->controller()->window();
        serve(WindowWait, [&] { return mainWindow->isVisible() && secondWindow->isVisible(); });
    }

    testing_support::XvfbServer xvfb;
    platform::MessageLoop loop;
    com::AutoreleaseScope scope;
    std::unique_ptr<testing_support::TestTheme> theme;
    PageApplication application;
    com::Retained<TitlePage> main;
    com::Retained<TitlePage> second;
    qv::PageWindow* mainWindow = nullptr;
    qv::PageWindow* secondWindow = nullptr;
};

TEST_F(EntryWindowX11, TheMainWindowHidesWhileAnotherIsOpenAndClosesAfterIt)
{
    openBoth();
    ASSERT_EQ(EntryWindow::mainWindow(), mainWindow);
    EXPECT_EQ(1, EntryWindow::secondaryCount());
    const std::string mainId = id(mainWindow), secondId = id(secondWindow);
    EXPECT_EQ(std::vector<std::string>({mainId, secondId}), visible());

    // The user closes the main window: it only hides, and its page was not asked to close.
    closeByUser(mainWindow);
    serve(WindowWait, [&] { return !mainWindow->isVisible(); });
    EXPECT_EQ(std::vector<std::string>({secondId}), visible());
    EXPECT_EQ(0, main->closeRequests);
    EXPECT_EQ(EntryWindow::mainWindow(), mainWindow);

    // "&Console" brings it back.
    secondWindow->command(EntryWindow::ShowConsole);
    serve(WindowWait, [&] { return mainWindow->isVisible(); });
    EXPECT_EQ(std::vector<std::string>({mainId, secondId}), visible());
    closeByUser(mainWindow);
    serve(WindowWait, [&] { return !mainWindow->isVisible(); });

    // The last other window goes: the main window is shown and asked to close, and now it does.
    closeByUser(secondWindow);
    serve(WindowWait, [&] { return EntryWindow::mainWindow() == nullptr; });
    EXPECT_EQ(0, EntryWindow::secondaryCount());
    EXPECT_EQ(1, main->closeRequests);
    EXPECT_EQ(nullptr, EntryWindow::mainWindow());
    EXPECT_TRUE(visible().empty());
}

TEST_F(EntryWindowX11, AMinimizedMainWindowLeavesTheScreenOnlyWhileNotAlone)
{
    openBoth();
    main->refuse = true;
    minimizeByUser(mainWindow);
    serve(WindowWait, [&] { return !mainWindow->isVisible(); });
    EXPECT_FALSE(mainWindow->isVisible());

    closeByUser(secondWindow);
    serve(WindowWait, [&] { return EntryWindow::secondaryCount() == 0; });
    // Left alone and hidden, the main window was asked to close; this page refuses, so it stays.
    EXPECT_EQ(1, main->closeRequests);
    ASSERT_EQ(EntryWindow::mainWindow(), mainWindow);
    serve(WindowWait, [&] { return mainWindow->isVisible(); });
    minimizeByUser(mainWindow);
    serve(300);
    EXPECT_TRUE(mainWindow->isVisible());
}

TEST_F(EntryWindowX11, TheFileMenusOfBothKindsOfWindow)
{
    openBoth();
    EXPECT_EQ(std::vector<std::string>({"New &Window", "-", "&Console", "-", "E&xit"}), fileItems(secondWindow));
    EXPECT_EQ(std::vector<std::string>({"E&xit"}), fileItems(mainWindow));

    application.newWindow = false;
    com::Retained<TitlePage> third;
    third.adopt(new TitlePage(0, "Third"));
    third->startToInteract();
    qv::PageWindow* thirdWindow = third->controller()->window();
    EXPECT_EQ(std::vector<std::string>({"&Console", "-", "E&xit"}), fileItems(thirdWindow));
    EXPECT_EQ(2, EntryWindow::secondaryCount());
    thirdWindow->destroy();
    serve(200);
    EXPECT_EQ(1, EntryWindow::secondaryCount());
}

}  // namespace
