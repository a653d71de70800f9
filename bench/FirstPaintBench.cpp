// From the program's start to the home page's first paint, on a private Xvfb, against a database
// that is current on the test MariaDB server (an ODBC data source of a private odbc.ini). The
// login page's input is typed by xdotool, and the time that takes is left out: the figure is the
// start up to the login page's first paint plus the sign-in from the typed Return up to the home
// page's first paint. A page counts as painted once the blue heading of its "Where am I" menu shows
// in the window. Prints "seconds" (the median of the runs) with both parts.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BenchServers.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"
// Xlib last: its macros (None, Success) would stand for names in the headers above.
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on

namespace {

using bench::Clock;

struct Desk {
    std::string display;
    std::string home;
    pid_t xvfb = 0;
    Display* connection = nullptr;
};

void fail(const std::string& message)
{
    std::fprintf(stderr, "first_paint_bench: %s\n", message.c_str());
    std::exit(1);
}

void tool(const Desk& desk, std::vector<std::string> command)
{
    command.insert(command.begin(), {"/usr/bin/env", "DISPLAY=" + desk.display});
    (void)platform::runAndCapture(command, platform::CaptureOptions());
}

std::string titleOf(Display* connection, Window window)
{
    Atom utf8 = XInternAtom(connection, "UTF8_STRING", False);
    Atom name = XInternAtom(connection, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(connection, window, name, 0, 256, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

// The program's viewable top-level window whose title begins "Vanto - " + page and whose "Where am
// I" heading is painted, or 0.
Window paintedWindow(Display* connection, const std::string& page)
{
    Window root = DefaultRootWindow(connection), parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(connection, root, &root, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(connection, children[i], &attributes) || attributes.map_state != IsViewable ||
            attributes.width < 200 || titleOf(connection, children[i]).rfind("Vanto - " + page, 0) != 0)
            continue;
        XImage* image = XGetImage(connection, children[i], 100, 40, 1, 1, AllPlanes, ZPixmap);
        if (image) {
            if ((XGetPixel(image, 0, 0) & 0xFFFFFF) == 0x0040C0)
                found = children[i];
            XDestroyImage(image);
        }
    }
    if (children)
        XFree(children);
    return found;
}

Window waitForPage(const Desk& desk, const std::string& page, int seconds)
{
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        if (Window window = paintedWindow(desk.connection, page))
            return window;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    fail("no painted \"" + page + "\" page");
    return 0;
}

pid_t startProgram(const Desk& desk)
{
    return platform::startProcess("/usr/bin/env",
                                  {"DISPLAY=" + desk.display, "HOME=" + desk.home,
                                   "XDG_CONFIG_HOME=" + desk.home + "/config", "XDG_DATA_HOME=" + desk.home + "/data",
                                   "XDG_CONFIG_DIRS=" + desk.home + "/machine", "ODBCINI=" + desk.home + "/.odbc.ini",
                                   std::string(VANTO_BINARY_DIR) + "/vanto"},
                                  "");
}

void click(const Desk& desk, Window window, int x, int y)
{
    tool(desk,
         {"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y), "click",
          "1"});
}

// The login as root, without a password, ending with the Return that signs in.
void typeLogin(const Desk& desk, Window window)
{
    click(desk, window, 550, 132);
    tool(desk, {"xdotool", "key", "ctrl+a", "BackSpace"});
    tool(desk, {"xdotool", "type", "root"});
    click(desk, window, 550, 155);
    tool(desk, {"xdotool", "key", "ctrl+a", "BackSpace", "Return"});
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    const std::optional<std::string> socket = platform::system::environmentValue("VANTO_TEST_MARIADB_SOCKET");
    if (!socket)
        fail("VANTO_TEST_MARIADB_SOCKET is not set (tools/test-servers start)");
    Desk desk;
    platform::Result<std::string> made = platform::system::mkdtemp("/tmp/vanto-paint-XXXXXX");
    if (!made)
        fail(made.error().message());
    desk.home = *made;
    const std::string database = "first_paint_bench";
    bench::createDatabase(bench::bothServers[0], *socket, database);
    std::ofstream(desk.home + "/.odbc.ini") << "[VantoBench]\nDriver=MariaDB Unicode\nSocket=" << *socket
                                            << "\nDatabase=" << database << "\nCHARSET=latin1\n";

    for (int n = 200 + static_cast<int>(platform::system::processId() % 300); n < 1000 && desk.display.empty(); ++n) {
        if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            continue;
        desk.xvfb = platform::startProcess(
            "/usr/bin/Xvfb", {":" + std::to_string(n), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, "");
        for (int wait = 0; wait < 200 && !desk.connection; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            desk.connection = XOpenDisplay((":" + std::to_string(n)).c_str());
        }
        if (desk.connection)
            desk.display = ":" + std::to_string(n);
    }
    if (!desk.connection)
        fail("Xvfb did not start");

    // The data source, defined once through the pages; the first login writes the schema.
    pid_t program = startProgram(desk);
    Window console = waitForPage(desk, "Add Data Source", 60);
    click(desk, console, 400, 410);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    tool(desk, {"xdotool", "type", "Bench"});
    tool(desk, {"xdotool", "key", "Tab"});
    tool(desk, {"xdotool", "type", "VantoBench"});
    tool(desk, {"xdotool", "key", "ctrl+s"});
    console = waitForPage(desk, "Log in", 30);
    typeLogin(desk, console);
    waitForPage(desk, "Home", 300);
    platform::endProcess(program);

    std::vector<double> totals, starts, signIns;
    for (int run = 0; run < runs; ++run) {
        const auto started = Clock::now();
        program = startProgram(desk);
        console = waitForPage(desk, "Log in", 60);
        const double toLogin = bench::seconds(started);
        typeLogin(desk, console);
        const auto typed = Clock::now();
        waitForPage(desk, "Home", 60);
        const double signIn = bench::seconds(typed);
        platform::endProcess(program);
        starts.push_back(toLogin);
        signIns.push_back(signIn);
        totals.push_back(toLogin + signIn);
    }
    auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    std::printf("start-to-login-seconds %.6f\n", median(starts));
    std::printf("sign-in-to-home-seconds %.6f\n", median(signIns));
    std::printf("seconds %.6f\n", median(totals));

    XCloseDisplay(desk.connection);
    platform::endProcess(desk.xvfb);
    bench::dropDatabase(bench::bothServers[0], *socket, database);
    std::error_code ignored;
    std::filesystem::remove_all(desk.home, ignored);
    return 0;
}
