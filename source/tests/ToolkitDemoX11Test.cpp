// The demonstration's window on a private Xvfb, as the X tools see it: its properties, its menus
// (the drop-downs and pop-ups override-redirect), Help > About's drawn box, and a screenshot that
// matches the headless system's picture of the same window.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "OutsideTool.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"
#include "platform/System.h"

namespace {

class ToolkitDemoX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(xvfb.display().empty()) << "Xvfb did not start";
        std::string pattern = std::filesystem::temp_directory_path().string() + "/vanto-demo-x11-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The program in the background; its process id comes back from the shell.
        std::string pid = tool(environment() + "'" + std::string(VANTO_BINARY_DIR) + "/vanto' --toolkit-demo > '" +
                               folder + "/out.txt' 2>&1 & echo $!");
        program = std::stoi(pid);
        window = tool("timeout 30 xdotool search --sync --name 'Toolkit Demonstration' | head -1");
        while (!window.empty() && window.back() == '\n')
            window.pop_back();
        ASSERT_FALSE(window.empty()) << tool("cat '" + folder + "/out.txt'");
    }
    void TearDown() override
    {
        if (program > 0 && running())
            (void)platform::system::kill(program, SIGTERM);
        for (int i = 0; i < 100 && program > 0 && running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string environment() const
    {
        return "FONTCONFIG_FILE='" + testing_support::pinnedFontsFile() + "' XDG_CONFIG_HOME='" + folder +
            "' XDG_DATA_HOME='" + folder + "' ";
    }
    std::string tool(const std::string& line) { return testing_support::runCommand(xvfb.command(line)); }
    bool running() const { return platform::system::kill(program, 0).ok(); }
    // What xwininfo says of the program's open pop-up (a viewable window of its classes other
    // than the main one), once there is one; empty when none opens in ten seconds.
    std::string openPopup()
    {
        for (int i = 0; i < 200; ++i) {
            std::string ids = tool("xdotool search --onlyvisible --classname Tessaveron");
            for (std::size_t start = 0, end; start < ids.size(); start = end + 1) {
                end = ids.find('\n', start);
                if (end == std::string::npos)
                    end = ids.size();
                std::string one = ids.substr(start, end - start);
                if (!one.empty() && one != window)
                    return tool("xwininfo -id " + one);
            }
            pause(50);
        }
        return {};
    }
    void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

    testing_support::XvfbServer xvfb;
    std::string folder;
    std::string window;
    pid_t program = 0;
};

TEST_F(ToolkitDemoX11, TheWindowCarriesItsProperties)
{
    std::string properties = tool("xprop -id " + window + " WM_CLASS _NET_WM_NAME WM_NORMAL_HINTS _NET_WM_ICON");
    EXPECT_NE(properties.find("WM_CLASS(STRING) = \"Tessaveron"), std::string::npos) << properties;
    EXPECT_NE(properties.find("_NET_WM_NAME(UTF8_STRING) = \"Vanto - Toolkit Demonstration\""), std::string::npos);
    EXPECT_NE(properties.find("program specified minimum size: 500 by 300"), std::string::npos) << properties;
    EXPECT_NE(properties.find("Icon (32 x 32)"), std::string::npos);
    EXPECT_NE(tool("xwininfo -id " + window).find("Override Redirect State: no"), std::string::npos);
}

TEST_F(ToolkitDemoX11, AScreenshotMatchesTheHeadlessPicture)
{
    std::string shot = folder + "/shot.png", headless = folder + "/headless.png";
    testing_support::runCommand("env -u DISPLAY " + environment() + "'" + std::string(VANTO_BINARY_DIR) +
                                "/vanto' --toolkit-demo --window-png '" + headless + "' 2>&1");
    // The window paints a moment after it appears: screenshots are taken until one matches.
    std::string verdict;
    for (int i = 0; i < 20 && verdict != "ok\n"; ++i) {
        pause(250);
        tool("import -window " + window + " '" + shot + "'");
        verdict = testing_support::comparePictures(shot, headless);
    }
    EXPECT_EQ(verdict, "ok\n");
}

TEST_F(ToolkitDemoX11, HelpAboutShowsADrawnBoxAndMenusAreOverrideRedirect)
{
    // Help is the bar's second item; its drop-down opens, Down and Enter choose About.
    tool("xdotool mousemove --window " + window + " 50 10 click 1");
    std::string popup = openPopup();
    EXPECT_NE(popup.find("Override Redirect State: yes"), std::string::npos) << popup;
    tool("xdotool key Down Return");
    EXPECT_FALSE(tool("timeout 20 xdotool search --sync --name 'About Vanto'").empty());
    tool("xdotool key Return");
    for (int i = 0; i < 200 && !tool("xdotool search --name 'About Vanto'").empty(); ++i)
        pause(50);
    EXPECT_EQ(tool("xdotool search --name 'About Vanto'"), "");
    // File > Exit ends the program.
    tool("xdotool mousemove --window " + window + " 15 10 click 1");
    EXPECT_FALSE(openPopup().empty());
    tool("xdotool key Down Return");
    for (int i = 0; i < 200 && running(); ++i)
        pause(50);
    EXPECT_FALSE(running());
}

}  // namespace
