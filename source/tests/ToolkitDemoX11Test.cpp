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
    pause(500);
    std::string shot = folder + "/shot.png", headless = folder + "/headless.png";
    tool("import -window " + window + " '" + shot + "'");
    testing_support::runCommand("env -u DISPLAY " + environment() + "'" + std::string(VANTO_BINARY_DIR) +
                                "/vanto' --toolkit-demo --window-png '" + headless + "' 2>&1");
    EXPECT_EQ(testing_support::comparePictures(shot, headless), "ok\n");
}

TEST_F(ToolkitDemoX11, HelpAboutShowsADrawnBoxAndMenusAreOverrideRedirect)
{
    // Help is the bar's second item; its drop-down opens, Down and Enter choose About.
    tool("xdotool mousemove --window " + window + " 50 10 click 1");
    pause(400);
    std::string popups;
    for (std::string id : {std::string("search --classname Tessaveron")}) {
        std::string ids = tool("xdotool " + id);
        std::size_t start = 0;
        while (start < ids.size()) {
            std::size_t end = ids.find('\n', start);
            std::string one = ids.substr(start, end - start);
            if (!one.empty() && one != window &&
                tool("xwininfo -id " + one).find("Map State: IsViewable") != std::string::npos)
                popups += tool("xwininfo -id " + one);
            start = end == std::string::npos ? ids.size() : end + 1;
        }
    }
    EXPECT_NE(popups.find("Override Redirect State: yes"), std::string::npos) << popups;
    tool("xdotool key Down Return");
    std::string box = tool("timeout 10 xdotool search --sync --name 'About Vanto'");
    EXPECT_FALSE(box.empty());
    tool("xdotool key Return");
    pause(500);
    EXPECT_EQ(tool("xdotool search --name 'About Vanto'"), "");
    // File > Exit ends the program.
    tool("xdotool mousemove --window " + window + " 15 10 click 1");
    pause(300);
    tool("xdotool key Down Return");
    for (int i = 0; i < 100 && running(); ++i)
        pause(50);
    EXPECT_FALSE(running());
}

}  // namespace
