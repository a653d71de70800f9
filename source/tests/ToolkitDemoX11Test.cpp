// The demonstration's window on a private Xvfb, as the X tools see it: its properties, its menus
// (the drop-downs and pop-ups override-redirect), Help > About's drawn box, and a screenshot that
// matches the headless system's picture of the same window.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

#include "FolderTestSupport.h"
#include "OutsideTool.h"
#include "StreamTestSupport.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"

namespace {

class ToolkitDemoX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(xvfb.display().empty()) << "Xvfb did not start";
        platform::Result<std::string> made =
            platform::system::mkdtemp(std::filesystem::temp_directory_path().string() + "/vanto-demo-x11-XXXXXX");
        ASSERT_TRUE(made) << made.error().message();
        folder = *made;
        // The program runs beside the test; what it prints goes to the test's own output.
        std::vector<std::string> arguments = environment({"DISPLAY=" + xvfb.display()});
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        program = platform::startProcess("/usr/bin/env", arguments, "");
        window = tool({"timeout", "30", "xdotool", "search", "--sync", "--name", "Toolkit Demonstration"});
        window = window.substr(0, window.find('\n'));
        ASSERT_FALSE(window.empty());
    }
    void TearDown() override
    {
        if (running())
            platform::endProcess(program);
        testing_support::removeTree(folder);
    }

    // The arguments of env that run the program with pinned fonts and a private settings folder:
    // `first` before the settings, then the program's path and `--toolkit-demo`.
    std::vector<std::string> environment(std::vector<std::string> first) const
    {
        for (const std::string& setting :
             {"FONTCONFIG_FILE=" + testing_support::pinnedFontsFile(), "XDG_CONFIG_HOME=" + folder,
              "XDG_DATA_HOME=" + folder, std::string(VANTO_BINARY_DIR) + "/vanto", std::string("--toolkit-demo")})
            first.push_back(setting);
        return first;
    }
    std::string tool(std::vector<std::string> command) { return xvfb.run(std::move(command)); }
    // Whether the program still runs; once it has ended it is reaped here.
    bool running()
    {
        if (program <= 0)
            return false;
        platform::Result<int> ended = platform::system::waitpid(program, WNOHANG);
        if (ended && *ended == 0)
            return true;
        program = 0;
        return false;
    }
    // What xwininfo says of the program's open pop-up (a viewable window of its classes other
    // than the main one), once there is one; empty when none opens in `tries` looks 50 ms apart.
    std::string openPopup(int tries = 200)
    {
        for (int i = 0; i < tries; ++i) {
            std::string ids = tool({"xdotool", "search", "--onlyvisible", "--classname", "Tessaveron"});
            for (std::size_t start = 0, end; start < ids.size(); start = end + 1) {
                end = ids.find('\n', start);
                if (end == std::string::npos)
                    end = ids.size();
                std::string one = ids.substr(start, end - start);
                if (!one.empty() && one != window)
                    return tool({"xwininfo", "-id", one});
            }
            pause(50);
        }
        return {};
    }
    // Clicks a menu-bar item until its drop-down shows: on a loaded machine the first click can
    // reach the window before it takes input.
    std::string clickForPopup(const char* x)
    {
        std::string popup;
        for (int attempt = 0; attempt < 5 && popup.empty(); ++attempt) {
            tool({"xdotool", "mousemove", "--window", window, x, "10", "click", "1"});
            popup = openPopup(60);
        }
        return popup;
    }
    void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

    testing_support::XvfbServer xvfb;
    // Further arguments of the program.
    std::vector<std::string> extra;
    std::string folder;
    std::string window;
    pid_t program = 0;
};

TEST_F(ToolkitDemoX11, TheWindowCarriesItsProperties)
{
    std::string properties =
        tool({"xprop", "-id", window, "WM_CLASS", "_NET_WM_NAME", "WM_NORMAL_HINTS", "_NET_WM_ICON"});
    EXPECT_NE(properties.find("WM_CLASS(STRING) = \"Tessaveron"), std::string::npos) << properties;
    EXPECT_NE(properties.find("_NET_WM_NAME(UTF8_STRING) = \"Vanto - Toolkit Demonstration\""), std::string::npos);
    EXPECT_NE(properties.find("program specified minimum size: 500 by 300"), std::string::npos) << properties;
    EXPECT_NE(properties.find("Icon (32 x 32)"), std::string::npos);
    EXPECT_NE(tool({"xwininfo", "-id", window}).find("Override Redirect State: no"), std::string::npos);
}

TEST_F(ToolkitDemoX11, AScreenshotMatchesTheHeadlessPicture)
{
    std::string shot = folder + "/shot.png", headless = folder + "/headless.png";
    std::vector<std::string> headlessRun = environment({"/usr/bin/env", "-u", "DISPLAY"});
    headlessRun.insert(headlessRun.end(), {"--window-png", headless});
    testing_support::runTool(headlessRun);
    // The window paints a moment after it appears: screenshots are taken until one matches.
    std::string verdict;
    for (int i = 0; i < 20 && verdict != "ok\n"; ++i) {
        pause(250);
        tool({"import", "-window", window, shot});
        verdict = testing_support::comparePictures(shot, headless);
    }
    EXPECT_EQ(verdict, "ok\n");
}

TEST_F(ToolkitDemoX11, HelpAboutShowsADrawnBoxAndMenusAreOverrideRedirect)
{
    // Help is the bar's second item; its drop-down opens, Down and Enter choose About.
    std::string popup = clickForPopup("50");
    EXPECT_NE(popup.find("Override Redirect State: yes"), std::string::npos) << popup;
    tool({"xdotool", "key", "Down", "Return"});
    EXPECT_FALSE(tool({"timeout", "20", "xdotool", "search", "--sync", "--name", "About Vanto"}).empty());
    tool({"xdotool", "key", "Return"});
    for (int i = 0; i < 200 && !tool({"xdotool", "search", "--name", "About Vanto"}).empty(); ++i)
        pause(50);
    EXPECT_EQ(tool({"xdotool", "search", "--name", "About Vanto"}), "");
    // File > Exit ends the program.
    EXPECT_FALSE(clickForPopup("15").empty());
    tool({"xdotool", "key", "Down", "Return"});
    for (int i = 0; i < 200 && running(); ++i)
        pause(50);
    EXPECT_FALSE(running());
}

// The page window alone ("--page"): a screenshot matches the headless picture, a wheel notch of
// xdotool scrolls the document, and a new size lays the window out again.
class ToolkitPageX11 : public ToolkitDemoX11 {
protected:
    ToolkitPageX11() { extra = {"--page"}; }

    // Screenshots until the verdict of `check` on one is "ok\n" (the window paints a moment after
    // each change); answers the last verdict.
    // `of` names another window than the program's.
    std::string screenshotUntil(const std::string& shot, const std::function<std::string()>& check,
                                const std::string& of = {})
    {
        std::string verdict;
        for (int i = 0; i < 40 && verdict != "ok\n"; ++i) {
            pause(250);
            tool({"import", "-window", of.empty() ? window : of, shot});
            verdict = check();
        }
        return verdict;
    }
};

TEST_F(ToolkitPageX11, ScrollsWithTheWheelAndLaysOutAgainAfterAResize)
{
    std::string shot = folder + "/page.png", headless = folder + "/headless.png";
    std::vector<std::string> headlessRun = environment({"/usr/bin/env", "-u", "DISPLAY"});
    headlessRun.insert(headlessRun.end(), {"--page-png", headless});
    testing_support::runTool(headlessRun);
    EXPECT_EQ(screenshotUntil(shot, [&] { return testing_support::comparePictures(shot, headless); }), "ok\n");

    // A notch down over the document moves it up by 30 pixels: the picture no longer matches.
    tool({"xdotool", "mousemove", "--window", window, "600", "300", "click", "5"});
    EXPECT_EQ(screenshotUntil(
                  shot, [&] { return testing_support::comparePictures(shot, headless) != "ok\n" ? "ok\n" : "same"; }),
              "ok\n");

    // A narrower window: the document's bar stands at the new right edge.
    tool({"xdotool", "windowsize", window, "800", "600"});
    std::string laidOut = screenshotUntil(shot, [&] {
        return testing_support::runPython(R"(
from PIL import Image
image = Image.open(')" + shot + R"(').convert('RGB')
width, height = image.size
desk = (128, 160, 240)
print('ok' if width == 800 and image.getpixel((width - 9, height // 2)) != desk else 'not yet %dx%d' % (width, height))
)");
    });
    EXPECT_EQ(laidOut, "ok\n");
}

// A number xwininfo prints after a label ("Absolute upper-left X:"), or -1.
int infoNumber(const std::string& info, const std::string& label)
{
    std::size_t at = info.find(label);
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + label.size());
}

// Ctrl+E on the demonstration's "Choose an action" link opens its elect list, an override-redirect
// window that matches its golden image; a click on its first item closes it and runs the item's
// action once, which the title shows.
TEST_F(ToolkitPageX11, ALinksShortcutOpensItsElectListAndAClickChoosesOnce)
{
    // The pointer rests on the page, away from where the list opens, so that keys reach the window.
    tool({"xdotool", "mousemove", "--window", window, "600", "60"});
    pause(200);
    tool({"xdotool", "key", "ctrl+e"});
    std::string info = openPopup();
    ASSERT_NE(info.find("Override Redirect State: yes"), std::string::npos) << info;
    std::size_t idAt = info.find("Window id: ");
    ASSERT_NE(idAt, std::string::npos);
    std::string list = info.substr(idAt + 11, info.find(' ', idAt + 11) - idAt - 11);
    const int x = infoNumber(info, "Absolute upper-left X:"), y = infoNumber(info, "Absolute upper-left Y:");

    std::string shot = folder + "/elect.png";
    const std::string golden = std::string(VANTO_SOURCE_DIR) + "/source/tests/data/toolkit-elect.png";
    EXPECT_EQ(screenshotUntil(
                  shot, [&] { return testing_support::comparedWithGolden(shot, golden); }, list),
              "ok\n");

    tool({"xdotool", "mousemove", std::to_string(x + 30), std::to_string(y + 10), "click", "1"});
    EXPECT_FALSE(tool({"timeout", "20", "xdotool", "search", "--sync", "--name", "Enrol in a course \\(1\\)"}).empty());
    const std::string listNumber = std::to_string(std::stoul(list, nullptr, 16)) + "\n";
    EXPECT_EQ(tool({"xdotool", "search", "--onlyvisible", "--classname", "Tessaveron"}).find(listNumber),
              std::string::npos);
    pause(500);
    EXPECT_EQ(tool({"xdotool", "search", "--name", "\\(2\\)"}), "");
}

// The pages of "--process": a three-step task driven by keys (F2, Enter, F4, Escape on the
// lightbox) and a click on "Where am I"; each page matches its golden image.
class ToolkitProcessX11 : public ToolkitPageX11 {
protected:
    ToolkitProcessX11() { extra = {"--process"}; }

    std::string matches(const std::string& name)
    {
        const std::string shot = folder + "/" + name;
        const std::string golden = std::string(VANTO_SOURCE_DIR) + "/source/tests/data/toolkit-" + name;
        return screenshotUntil(shot, [&] { return testing_support::comparedWithGolden(shot, golden); });
    }
    void key(const char* name) { tool({"xdotool", "key", name}); }
};

TEST_F(ToolkitProcessX11, TheTaskStepsThroughItsPagesItsQuestionAndItsThread)
{
    // The pointer rests on empty paper, so that keys reach the window and no link is hot.
    tool({"xdotool", "mousemove", "--window", window, "900", "600"});
    EXPECT_EQ(matches("process-home.png"), "ok\n");
    key("F2");
    EXPECT_EQ(matches("process-step-1.png"), "ok\n");
    key("Return");
    EXPECT_EQ(matches("process-step-2.png"), "ok\n");
    key("F4");
    EXPECT_EQ(matches("process-question.png"), "ok\n");
    // Escape dismisses the question unanswered.
    key("Escape");
    EXPECT_EQ(matches("process-step-2.png"), "ok\n");
    key("F4");
    key("Return");
    EXPECT_EQ(matches("process-answered.png"), "ok\n");
    // The third step's thread counts; "Finish" comes when it has ended.
    key("Return");
    pause(1500);
    EXPECT_EQ(matches("process-step-3.png"), "ok\n");
    key("Return");
    EXPECT_EQ(matches("process-done.png"), "ok\n");

    // A click on "Where am I"'s home link leaves a task begun again.
    key("F2");
    EXPECT_EQ(matches("process-step-1.png"), "ok\n");
    tool({"xdotool", "mousemove", "--window", window, "60", "84", "click", "1"});
    tool({"xdotool", "mousemove", "--window", window, "900", "600"});
    pause(500);
    EXPECT_EQ(matches("process-done.png"), "ok\n");
}

}  // namespace

namespace {

// The fields page alone ("--fields"): typing, the suggestion pop-up, the clipboard both ways and
// the tick boxes, driven by the X tools.
class ToolkitFieldsX11 : public ToolkitDemoX11 {
protected:
    ToolkitFieldsX11() { extra = {"--fields"}; }

    std::string clipboard() { return tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"}); }
    bool titled(const std::string& name)
    {
        for (int i = 0; i < 100; ++i) {
            if (!tool({"xdotool", "search", "--name", name}).empty())
                return true;
            pause(50);
        }
        return false;
    }
    // The first tick box of the page on a screenshot, from the top: a square whose top and left
    // edges are runs of exactly its side in the shadow colour. Answers "x y" of its middle.
    std::string firstTickBox()
    {
        std::string shot = folder + "/fields.png";
        tool({"import", "-window", window, shot});
        return testing_support::runPython(R"(
from PIL import Image
image = Image.open(')" + shot + R"(').convert('RGB')
width, height = image.size
shadow = (128, 128, 128)
def run(x, y, dx, dy):
    n = 0
    while 0 <= x < width and 0 <= y < height and image.getpixel((x, y)) == shadow:
        n, x, y = n + 1, x + dx, y + dy
    return n
for y in range(1, height - 1):
    for x in range(1, width - 1):
        if image.getpixel((x, y)) != shadow or image.getpixel((x - 1, y)) == shadow or image.getpixel((x, y - 1)) == shadow:
            continue
        side = run(x, y, 1, 0)
        if 10 <= side <= 30 and run(x, y, 0, 1) == side and image.getpixel((x + 1, y + 1)) != shadow:
            print(x + side // 2, y + side // 2)
            raise SystemExit
print('none')
)");
    }
};

TEST_F(ToolkitFieldsX11, TypedTextSuggestsInAPopUpAndGoesThroughTheClipboardBothWays)
{
    // The suburb field has the focus: typing shows the suggestions below it, in an
    // override-redirect window that leaves the keyboard focus with the page.
    tool({"xdotool", "type", "--delay", "50", "Ringw"});
    std::string popup = openPopup();
    EXPECT_NE(popup.find("Override Redirect State: yes"), std::string::npos) << popup;
    EXPECT_EQ(tool({"xdotool", "getwindowfocus"}), window + "\n");
    // Down and Enter choose "Ringwood"; select all and copy give it to xclip.
    tool({"xdotool", "key", "--delay", "50", "Down", "Return", "ctrl+a", "ctrl+c"});
    std::string copied;
    for (int i = 0; i < 50 && copied != "Ringwood"; ++i) {
        pause(100);
        copied = clipboard();
    }
    EXPECT_EQ(copied, "Ringwood");

    // A text put by xclip pastes with its tab as a blank and its "é" as it is: Windows-1252 holds it.
    // xclip stays behind to serve the selection until the program takes it over.
    const std::string pasted = folder + "/pasted.txt";
    streamtest::writeFile(pasted, "Carlton\tNorth \xC3\xA9");
    platform::waitForProcess(platform::startProcess(
        "/usr/bin/env", {"DISPLAY=" + xvfb.display(), "xclip", "-i", "-selection", "clipboard", pasted}, ""));
    tool({"xdotool", "key", "--delay", "50", "ctrl+a", "ctrl+v", "ctrl+a", "ctrl+c"});
    for (int i = 0; i < 50 && copied != "Carlton North \xC3\xA9"; ++i) {
        pause(100);
        copied = clipboard();
    }
    EXPECT_EQ(copied, "Carlton North \xC3\xA9");
}

// Tab five times from the suburb reaches the study mode menu; Down opens its list, where a click
// chooses; one more Tab reaches the memo, which takes a pasted text of two lines with "é" and
// gives it back whole.
TEST_F(ToolkitFieldsX11, AClickChoosesFromAnOptionMenuAndTheMemoKeepsEveryCharacter)
{
    tool({"xdotool", "key", "--delay", "80", "Tab", "Tab", "Tab", "Tab", "Tab", "Down"});
    std::string list = openPopup();
    ASSERT_NE(list.find("Override Redirect State: yes"), std::string::npos) << list;
    const std::string id = list.substr(list.find("Window id: ") + 11,
                                       list.find(' ', list.find("Window id: ") + 11) - list.find("Window id: ") - 11);
    const int height = std::stoi(list.substr(list.find("Height: ") + 8));
    const int row = (height - 8) / 4;  // four study modes
    tool({"xdotool", "mousemove", "--window", id, "40", std::to_string(4 + 2 * row + row / 2), "click", "1"});
    EXPECT_TRUE(titled("[Online]"));

    const std::string pasted = folder + "/notes.txt";
    streamtest::writeFile(pasted, "Line one\nLigne deux \xC3\xA9\n");
    tool({"xdotool", "key", "Tab"});
    platform::waitForProcess(platform::startProcess(
        "/usr/bin/env", {"DISPLAY=" + xvfb.display(), "xclip", "-i", "-selection", "clipboard", pasted}, ""));
    tool({"xdotool", "key", "--delay", "80", "ctrl+v", "ctrl+shift+Home", "ctrl+c"});
    std::string copied;
    for (int i = 0; i < 50 && copied != "Line one\nLigne deux \xC3\xA9\n"; ++i) {
        pause(100);
        copied = clipboard();
    }
    EXPECT_EQ(copied, "Line one\nLigne deux \xC3\xA9\n");
}

TEST_F(ToolkitFieldsX11, ATickBoxTogglesByClickAndBySpace)
{
    std::string middle;
    for (int i = 0; i < 40 && (middle.empty() || middle == "none\n"); ++i) {
        pause(250);
        middle = firstTickBox();
    }
    ASSERT_NE(middle, "none\n");
    const std::string x = middle.substr(0, middle.find(' ')), y = middle.substr(middle.find(' ') + 1);
    tool({"xdotool", "mousemove", "--window", window, x, y.substr(0, y.size() - 1), "click", "1"});
    EXPECT_TRUE(titled("reminders on"));
    tool({"xdotool", "key", "space"});
    for (int i = 0; i < 100 && !tool({"xdotool", "search", "--name", "reminders on"}).empty(); ++i)
        pause(50);
    EXPECT_EQ(tool({"xdotool", "search", "--name", "reminders on"}), "");
    EXPECT_TRUE(titled("Toolkit Demonstration: fields"));
}

// The sign-ons ("--sign-ons"): an xdotool script types into the memo, ticks a box, chooses a row,
// scrolls the grid to its end and back, runs the worker's progress and opens the sign-on page;
// each stage matches its golden image.
class ToolkitSignOnsX11 : public ToolkitProcessX11 {
protected:
    ToolkitSignOnsX11() { extra = {"--sign-ons"}; }
    void rest() { tool({"xdotool", "mousemove", "--window", window, "900", "600"}); }
    void click(const char* x, const char* y)
    {
        tool({"xdotool", "mousemove", "--window", window, x, y});
        pause(200);
        tool({"xdotool", "click", "1"});
        pause(200);
    }
};

TEST_F(ToolkitSignOnsX11, TypesTicksChoosesScrollsAndRunsTheProgress)
{
    rest();
    EXPECT_EQ(matches("signons-home.png"), "ok\n");
    click("600", "240");
    tool({"xdotool", "type", "--delay", "20", "Call the campus on Monday."});
    click("295", "321");
    click("330", "423");
    rest();
    EXPECT_EQ(matches("signons-chosen.png"), "ok\n");
    key("End");
    EXPECT_EQ(matches("signons-scrolled.png"), "ok\n");
    key("Home");
    key("F5");
    // The worker checks every sign-on (30 of them, 150 ms each), a step of items with a bar each,
    // while the page shows its progress; then the page says so.
    pause(6000);
    EXPECT_EQ(matches("signons-checked.png"), "ok\n");
    key("Return");
    EXPECT_FALSE(tool({"timeout", "20", "xdotool", "search", "--sync", "--name", "Sign-on \\("}).empty());
    EXPECT_EQ(matches("signons-page.png"), "ok\n");
}

}  // namespace
