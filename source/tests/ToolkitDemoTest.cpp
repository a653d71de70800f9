#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "FolderTestSupport.h"
#include "OutsideTool.h"
#include "UiTestSupport.h"
#include "platform/System.h"

namespace {

// The sample sheet of "vanto --toolkit-demo --png FILE", drawn with the pinned fonts. The golden
// image is rewritten only on request: VANTO_UPDATE_GOLDEN=1.
class ToolkitDemo : public ::testing::Test {
public:
    void SetUp() override
    {
        platform::Result<std::string> made =
            platform::system::mkdtemp(std::filesystem::temp_directory_path().string() + "/vanto-demo-XXXXXX");
        ASSERT_TRUE(made) << made.error().message();
        folder = *made;
    }
    void TearDown() override { testing_support::removeTree(folder); }

    // Runs the program with the pinned fonts and a key store of the test's own; answers its exit
    // code, its output in `output`.
    int run(const std::vector<std::string>& arguments, std::string& output)
    {
        std::vector<std::string> command = {"/usr/bin/env",
                                            "-u",
                                            "DISPLAY",
                                            "FONTCONFIG_FILE=" + testing_support::pinnedFontsFile(),
                                            "XDG_CONFIG_HOME=" + folder,
                                            "XDG_DATA_HOME=" + folder,
                                            std::string(VANTO_BINARY_DIR) + "/vanto"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        platform::CapturedRun ran = testing_support::runTool(command);
        output = ran.output;
        return ran.exitCode;
    }

    std::string folder;
};

// Draws a picture with the switch and compares it with its golden image in source/tests/data; the
// golden image is rewritten only on request: VANTO_UPDATE_GOLDEN=1.
std::string drawnAsGolden(ToolkitDemo& demo, const std::string& option, const std::string& name)
{
    const std::string golden = std::string(VANTO_SOURCE_DIR) + "/source/tests/data/" + name;
    std::string picture = demo.folder + "/" + name;
    std::string output;
    if (demo.run({"--toolkit-demo", option, picture}, output) != 0)
        return output;
    return testing_support::comparedWithGolden(picture, golden);
}

TEST_F(ToolkitDemo, SheetMatchesItsGoldenImage)
{
    EXPECT_EQ(drawnAsGolden(*this, "--png", "toolkit-demo.png"), "ok\n");
}

// The demonstration document of "vanto --toolkit-demo --document-png FILE".
TEST_F(ToolkitDemo, DocumentMatchesItsGoldenImage)
{
    EXPECT_EQ(drawnAsGolden(*this, "--document-png", "toolkit-document.png"), "ok\n");
}

// The page window of "vanto --toolkit-demo --page-png FILE": a long document, two side menus and
// both bars.
TEST_F(ToolkitDemo, PageWindowMatchesItsGoldenImage)
{
    EXPECT_EQ(drawnAsGolden(*this, "--page-png", "toolkit-page.png"), "ok\n");
}

// The shadows of the sheet (over "Desk") and of the menu card (over "Paper"), to the unit: black
// of the strips' alphas blended over the colour under them.
TEST_F(ToolkitDemo, ShadowsCarryTheirAlphas)
{
    std::string sheet = folder + "/sheet.png";
    std::string output;
    ASSERT_EQ(run({"--toolkit-demo", "--png", sheet}, output), 0) << output;
    std::string verdict = testing_support::runPython(R"(
from PIL import Image
image = Image.open(')" + sheet + R"(').convert('RGB')
ramps = [[60, 121, 155], [41, 91, 121], [14, 41, 60]]
body = [171, 134, 69]
def alpha(depth, index):
    return ramps[depth][index] if index < 3 else body[depth]
def shadowed(under, a):
    return tuple((c * (255 - a) + 127) // 255 for c in under)
wrong = []
def check(left, top, right, bottom, under):
    for depth in range(3):
        for x in range(left + 6, right):
            expected = shadowed(under, alpha(depth, x - left - 6))
            if image.getpixel((x, bottom + depth)) != expected: wrong.append((x, bottom + depth))
        for x in range(right, right + 3):
            expected = shadowed(under, ramps[depth][2 - (x - right)])
            if image.getpixel((x, bottom + depth)) != expected: wrong.append((x, bottom + depth))
        for y in range(top + 6, bottom):
            expected = shadowed(under, alpha(depth, y - top - 6))
            if image.getpixel((right + depth, y)) != expected: wrong.append((right + depth, y))
check(20, 20, 740, 540, (128, 160, 240))
check(420, 176, 580, 246, (255, 255, 208))
print('ok' if not wrong else 'wrong at %s' % wrong[:5])
)");
    EXPECT_EQ(verdict, "ok\n");
}

TEST_F(ToolkitDemo, WithoutADisplayItSaysWhatItNeeds)
{
    std::string output;
    EXPECT_EQ(run({"--toolkit-demo"}, output), 2);
    EXPECT_NE(output.find("needs a display"), std::string::npos) << output;
    EXPECT_NE(output.find("vanto --toolkit-demo --png FILE"), std::string::npos) << output;
}

}  // namespace
