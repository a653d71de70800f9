// The program on a private Xvfb, as the X tools see it: one window at the start, the console,
// whose start-up walk makes the export folders and goes on to the update and login pages; File >
// Exit ends the program with exit code 0 on whichever page the walk has reached. New Window and
// Console are offered once a session runs: the console page's tests over real databases show them.
// A start that cannot draw ends with its own words.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "FolderTestSupport.h"
#include "OutsideTool.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"

namespace {

class ApplicationX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(xvfb.display().empty()) << "Xvfb did not start";
        platform::Result<std::string> made =
            platform::system::mkdtemp(std::filesystem::temp_directory_path().string() + "/vanto-x11-XXXXXX");
        ASSERT_TRUE(made) << made.error().message();
        home = *made;
        // A home of its own, so that the export folders are made there.
        program =
            platform::startProcess("/usr/bin/env",
                                   {"DISPLAY=" + xvfb.display(), "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                                    "XDG_DATA_HOME=" + home + "/data", "XDG_CONFIG_DIRS=" + home + "/machine",
                                    "FONTCONFIG_FILE=" + testing_support::pinnedFontsFile(),
                                    std::string(VANTO_BINARY_DIR) + "/vanto", "--no-update"},
                                   "");
        console = first(tool({"timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Vanto - "}));
        ASSERT_FALSE(console.empty());
    }
    void TearDown() override
    {
        if (program > 0)
            platform::endProcess(program);
        testing_support::removeTree(home);
    }
    static std::string first(const std::string& lines) { return lines.substr(0, lines.find('\n')); }
    std::string tool(std::vector<std::string> command) { return xvfb.run(std::move(command)); }
    // The program's visible windows, one id a line, once there are `count` of them (ten seconds
    // at most).
    std::vector<std::string> visibleWindows(std::size_t count)
    {
        std::vector<std::string> ids;
        for (int i = 0; i < 200; ++i) {
            ids.clear();
            std::string lines = tool({"xdotool", "search", "--onlyvisible", "--name", "^Vanto - "});
            for (std::size_t start = 0, end; start < lines.size(); start = end + 1) {
                end = lines.find('\n', start);
                if (end == std::string::npos)
                    end = lines.size();
                if (end > start)
                    ids.push_back(lines.substr(start, end - start));
            }
            if (ids.size() == count)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return ids;
    }
    // The File menu of the window, then the item the keys reach (the list opens with no item
    // chosen: Down goes to the first, Up to the last).
    void chooseFileItem(const std::string& window, std::vector<std::string> keys)
    {
        tool({"xdotool", "mousemove", "--window", window, "15", "10", "click", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        keys.insert(keys.begin(), {"xdotool", "key"});
        keys.push_back("Return");
        tool(keys);
    }
    // The program's exit code; a program still running twenty seconds on is a failure (and is
    // killed), so that a hang fails the test instead of holding the run up.
    int exitCode()
    {
        std::future<int> ended =
            std::async(std::launch::async, [pid = program] { return platform::waitForProcess(pid); });
        if (ended.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "the program still runs twenty seconds after File > Exit";
            (void)platform::system::kill(program, SIGKILL);
        }
        int code = ended.get();
        program = 0;
        return code;
    }
    // The console's title once the walk has stopped on a page (ten seconds at most).
    std::string settledTitle()
    {
        std::string title, last;
        for (int i = 0, same = 0; i < 200 && same < 10; ++i) {
            title = first(tool({"xdotool", "getwindowname", console}));
            same = title == last ? same + 1 : 0;
            last = title;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return title;
    }

    testing_support::XvfbServer xvfb;
    std::string home;
    std::string console;
    pid_t program = 0;
};

// The program starts on its console alone, whose walk has made the export folders.
TEST_F(ApplicationX11, TheProgramStartsOnItsConsole)
{
    EXPECT_EQ(std::vector<std::string>{console}, visibleWindows(1));
    EXPECT_TRUE(std::filesystem::is_directory(home + "/Desktop/Vanto Files/Reports"));
}

// Without a data source the walk ends on the page that adds one, in the console's window; Exit
// there (the only File item before a session runs) ends the program.
TEST_F(ApplicationX11, FileExitOnTheWalkEndsTheProgram)
{
    const std::string title = settledTitle();
    EXPECT_EQ(0u, title.rfind("Vanto - Add Data Source", 0)) << title;
    chooseFileItem(console, {"Up"});
    EXPECT_EQ(0, exitCode());
}

// A start that cannot draw, here where fontconfig finds no configuration: the program's own words
// on standard error and exit code 2, as a refused option ends, where it aborted.
TEST(ApplicationX11Start, WithoutAFontItSaysSoAndEnds)
{
    testing_support::XvfbServer xvfb;
    ASSERT_FALSE(xvfb.display().empty()) << "Xvfb did not start";
    platform::Result<std::string> home =
        platform::system::mkdtemp(std::filesystem::temp_directory_path().string() + "/vanto-x11-XXXXXX");
    ASSERT_TRUE(home) << home.error().message();
    platform::CaptureOptions options;
    options.separateErrors = true;
    const platform::CapturedRun run =
        platform::runAndCapture({"/usr/bin/env", "DISPLAY=" + xvfb.display(), "HOME=" + *home,
                                 "XDG_CONFIG_HOME=" + *home + "/config", "XDG_DATA_HOME=" + *home + "/data",
                                 "FONTCONFIG_FILE=", std::string(VANTO_BINARY_DIR) + "/vanto", "--no-update"},
                                options);
    testing_support::removeTree(*home);
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    EXPECT_NE(run.errors.find("Vanto cannot draw its windows:\n"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("No font was found to draw text with\n - Reason: fontconfig finds no configuration"),
              std::string::npos)
        << run.errors;
}

}  // namespace
