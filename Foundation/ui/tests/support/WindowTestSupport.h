#pragma once

// Helpers of the window tests: a headless desk (the GUI thread's loop, a manual clock and the
// headless window system with injected input), a private Xvfb server for the X11 tests, and a
// window that records what reaches it.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

#include "OutsideTool.h"
#include "core/comObject.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MessageLoop.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"
#include "platform/TickClock.h"
#include "platform/WindowMessages.h"
#include "system/comProcess.h"
#include "ui/winDisplay.h"
#include "ui/winWindow.h"

namespace testing_support {

// Runs the loop's messages as the process loop would, each with its own autorelease scope.
// Answers whether the quit message came.
inline bool pumpMessages(platform::MessageLoop& loop)
{
    bool quit = false;
    platform::Message message;
    while (loop.peek(message)) {
        if (message.message == platform::WM_QUIT) {
            quit = true;
            continue;
        }
        com::AutoreleaseScope scope;
        com::Broadcast::dispatch(message.message);
        loop.dispatch(message);
    }
    return quit;
}

// The loop, served for a while: for the X11 tests, whose answers come from another process.
inline bool pumpFor(platform::MessageLoop& loop, int milliseconds, const std::function<bool()>& done = {})
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    bool quit = false;
    while (std::chrono::steady_clock::now() < end) {
        quit = pumpMessages(loop) || quit;
        if (done && done())
            return quit;
        loop.wait(10);
    }
    return quit;
}

// The GUI thread of a test without a display: its loop, a manual clock, and the headless
// system installed for the test's length.
class HeadlessDesk : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto system = std::make_unique<platform::HeadlessWindowSystem>(&loop);
        headless = system.get();
        platform::WindowSystem::install(std::move(system));
        win::Display::installServices();
    }
    void TearDown() override
    {
        pump();
        platform::WindowSystem::install(nullptr);
    }
    // Runs what waits, injected input included; answers whether the quit message came.
    bool pump() { return pumpMessages(loop); }

    platform::MessageLoop loop;
    platform::ManualClock clock;
    com::AutoreleaseScope scope;
    platform::HeadlessWindowSystem* headless = nullptr;
};

// A private X server for one test: Xvfb on a display number nobody uses, 1280 x 1024 at 96 dpi,
// ended (by its process id) with the object.
class XvfbServer {
public:
    // `options` go to Xvfb after the screen's (such as "-extension", "MIT-SHM" to leave one out).
    explicit XvfbServer(const std::vector<std::string>& options = {})
    {
        for (int n = 100 + static_cast<int>(platform::system::processId() % 400); n < 1000; ++n) {
            std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (platform::system::access(lock, 0) || platform::system::access(socket, 0))
                continue;
            // -noreset: by default the server starts over when its last client leaves, and a
            // client that connects meanwhile (just after the check below) finds no display.
            std::vector<std::string> arguments{
                ":" + std::to_string(n), "-screen", "0", "1280x1024x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"};
            arguments.insert(arguments.end(), options.begin(), options.end());
            _pid = platform::startProcess("/usr/bin/Xvfb", arguments, "");
            // Another test may have taken the number at the same moment: then this server ends at
            // once with a failure (a running one leaves the status 0), and the next number is tried.
            for (int wait = 0; wait < 500; ++wait) {
                platform::Result<int> ended = platform::system::waitpid(_pid, WNOHANG);
                if (ended && *ended != 0) {
                    _pid = 0;
                    break;
                }
                // The socket alone may be another test's server that took the number first while
                // ours is still failing: the lock file names the process that holds the display.
                if (platform::system::access(socket, 0) && lockHolder(lock) == _pid) {
                    // The socket is there before the server answers: on a loaded machine a client
                    // started at once could find no display. Wait until one answers.
                    const std::string display = ":" + std::to_string(n);
                    for (int answer = 0; answer < 300; ++answer) {
                        if (runTool({"/usr/bin/env", "DISPLAY=" + display, "xdpyinfo"}).exitCode == 0) {
                            _display = display;
                            return;
                        }
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    }
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            stop();
        }
    }
    ~XvfbServer() { stop(); }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& display() const { return _display; }
    // Runs an X tool (found along PATH) on this display to its end, with `input` on its standard
    // input; answers what it printed, its standard error included.
    std::string run(std::vector<std::string> command, const std::string& input = {}) const
    {
        command.insert(command.begin(), {"/usr/bin/env", "DISPLAY=" + _display});
        return runTool(command, input).output;
    }

private:
    // The process id an X server writes into its lock file, or 0 while there is none.
    static pid_t lockHolder(const std::string& lock)
    {
        std::ifstream file(lock);
        long pid = 0;
        return file >> pid ? static_cast<pid_t>(pid) : 0;
    }
    void stop()
    {
        if (_pid > 0) {
            (void)platform::system::kill(_pid, SIGTERM);
            platform::waitForProcess(_pid);
            _pid = 0;
        }
    }

    pid_t _pid = 0;
    std::string _display;
};

// A window that records the operations that reach it.
class RecordingWindow : public win::Window {
public:
    // A capture that records its calls into the window's log.
    class Recorder : public win::Capture {
    public:
        explicit Recorder(std::vector<std::string>& log) : _log(log) {}
        void cancel() override { _log.push_back("cancel"); }
        void mouseMove(int x, int y) override { _log.push_back("capture move " + point(x, y)); }
        void mouseUp(int x, int y) override { _log.push_back("capture up " + point(x, y)); }

    private:
        std::vector<std::string>& _log;
    };

    static std::string point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

    win::Capture* mouseDown(int button, unsigned flags, int x, int y) override
    {
        log.push_back("down " + std::to_string(button) + " " + point(x, y));
        return captures ? com::autorelease(new Recorder(log)) : nullptr;
    }
    win::Capture* mouseDoubleClick(int button, unsigned flags, int x, int y) override
    {
        log.push_back("double " + std::to_string(button) + " " + point(x, y));
        return nullptr;
    }
    void mouseMove(int x, int y) override { log.push_back("move " + point(x, y)); }
    void mouseWheel(int delta, int x, int y) override
    {
        log.push_back("wheel " + std::to_string(delta) + " " + point(x, y));
    }
    bool keyDown(int key) override
    {
        keys.push_back(key);
        return true;
    }
    bool character(signed char c) override
    {
        characters += static_cast<char>(c);
        return true;
    }
    bool timer(uintptr_t id) override
    {
        timers.push_back(id);
        return true;
    }
    void command(win::WPARAM id) override { commands.push_back(static_cast<uint32_t>(id)); }
    void menuSelect(int item) override { menuSelects.push_back(item); }
    bool didCreate(const CreateStruct&) override { return acceptCreate; }
    bool hasSizeGrip(int& width, int& height) override
    {
        width = grip;
        height = grip;
        return grip > 0;
    }
    void paint(win::Canvas::DC& dc) override { ++paints; }
    void taskIconDoubleClick(win::TaskIcon*, int button, unsigned flags, int x, int y) override
    {
        log.push_back("icon double " + std::to_string(button) + " " + std::to_string(flags));
    }
    void taskIconButtonDown(win::TaskIcon*, int button, unsigned flags, int x, int y) override
    {
        log.push_back("icon down " + std::to_string(button));
    }

    std::vector<std::string> log;
    std::vector<int> keys;
    std::string characters;
    std::vector<uintptr_t> timers;
    std::vector<uint32_t> commands;
    std::vector<int> menuSelects;
    bool captures = true;
    bool acceptCreate = true;
    int grip = 0;
    int paints = 0;
};

// A new recording window, created and retained by the holder.
inline com::Retained<RecordingWindow> makeWindow(int width = 300, int height = 200, int x = 100, int y = 100,
                                                 const std::function<void(RecordingWindow&)>& prepare = {})
{
    com::Retained<RecordingWindow> window;
    window.adopt(new RecordingWindow());
    if (prepare)
        prepare(*window);
    window->create(com::String("Test"), width, height, x, y);
    return window;
}

}  // namespace testing_support
