// What `cmake --install` puts in place: the program's folder with the catalogue and the postcode
// library beside the program, the command on the path, and the desktop entry and icon, which the
// desktop's own tools accept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FolderTestSupport.h"
#include "OutsideTool.h"
#include "platform/System.h"

namespace {

TEST(Installation, TheProgramItsFilesTheDesktopEntryAndTheIcon)
{
    platform::Result<std::string> made =
        platform::system::mkdtemp(std::filesystem::temp_directory_path().string() + "/vanto-install-XXXXXX");
    ASSERT_TRUE(made) << made.error().message();
    const std::string prefix = *made;
    platform::CapturedRun install =
        testing_support::runTool({"/usr/bin/env", "cmake", "--install", VANTO_BINARY_DIR, "--prefix", prefix});
    ASSERT_EQ(0, install.exitCode) << install.output;

    namespace fs = std::filesystem;
    for (const char* file : {"lib/vanto/vanto", "lib/vanto/LocadexListing.so", "lib/vanto/vanto Catalogue.cff",
                             "share/applications/vanto.desktop", "share/icons/hicolor/scalable/apps/vanto.svg"})
        EXPECT_TRUE(fs::is_regular_file(prefix + "/" + file)) << file;
    // The command is a link, so that the program finds its files beside the one it runs from.
    ASSERT_TRUE(fs::is_symlink(prefix + "/bin/vanto"));
    EXPECT_TRUE(fs::equivalent(prefix + "/bin/vanto", prefix + "/lib/vanto/vanto"));

    platform::CapturedRun entry = testing_support::runTool(
        {"/usr/bin/env", "desktop-file-validate", prefix + "/share/applications/vanto.desktop"});
    EXPECT_EQ(0, entry.exitCode) << entry.output;
    EXPECT_EQ("", entry.output);
    platform::CapturedRun icon = testing_support::runTool(
        {"/usr/bin/env", "xmllint", "--noout", prefix + "/share/icons/hicolor/scalable/apps/vanto.svg"});
    EXPECT_EQ(0, icon.exitCode) << icon.output;

    testing_support::removeTree(prefix);
}

}  // namespace
