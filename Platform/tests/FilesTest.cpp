#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

using namespace platform;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = system::mkdtemp(fs::temp_directory_path().string() + "/vanto-files-XXXXXX").value();
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string folder;
};

// A second taker is kept out while the first holds the lock (locks go with the open folder, so
// even one process is two takers) and gets it once the first lets go; a missing folder is a failure.
TEST_F(FilesTest, AFolderLockKeepsASecondTakerOut)
{
    {
        FolderLock first = FolderLock::take(folder).value();
        EXPECT_TRUE(first.holds());
        Result<FolderLock> second = FolderLock::takeIfFree(folder);
        ASSERT_TRUE(second);
        EXPECT_FALSE(second->holds());
    }
    Result<FolderLock> again = FolderLock::takeIfFree(folder);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->holds());
    Result<FolderLock> missing = FolderLock::takeIfFree(folder + "/missing");
    ASSERT_FALSE(missing);
    EXPECT_EQ(ENOENT, missing.error().code());
}

// Kinds of open files, what exists, a folder's names, new files written once, nested folders.
TEST_F(FilesTest, KindsNamesAndNewFiles)
{
    const std::string file = folder + "/a.txt";
    ASSERT_TRUE(writeNewFileSynced(file, "12345"));
    Result<void> twice = writeNewFileSynced(file, "x");
    ASSERT_FALSE(twice);
    EXPECT_EQ(EEXIST, twice.error().code());
    EXPECT_EQ(5u, fileSize(file).value());
    EXPECT_TRUE(syncFile(file));
    ASSERT_TRUE(writePrivateFile(folder + "/private", "secret"));
    EXPECT_EQ(0600u, filePermissions(folder + "/private").value());

    FileDescriptor opened = system::open(file, O_RDONLY).value();
    EXPECT_EQ(FileKind::Regular, fileKindOf(opened.get()).value());
    FileDescriptor listing = system::open(folder, O_RDONLY | O_DIRECTORY).value();
    EXPECT_EQ(FileKind::Folder, fileKindOf(listing.get()).value());
    PipeEnds ends = system::pipe().value();
    EXPECT_EQ(FileKind::Pipe, fileKindOf(ends.read.get()).value());

    ASSERT_TRUE(system::symlink(folder + "/nowhere", folder + "/dangling"));
    EXPECT_TRUE(pathExists(folder + "/dangling"));
    EXPECT_FALSE(pathExists(folder + "/nowhere"));

    EXPECT_TRUE(makeFolders(folder + "/b/c/d"));
    EXPECT_TRUE(makeFolders(folder + "/b/c/d"));
    EXPECT_FALSE(makeFolders(file + "/e"));
    std::vector<std::string> names = folderNames(folder).value();
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"a.txt", "b", "dangling", "private"}), names);
    EXPECT_FALSE(folderNames(folder + "/nowhere"));
}

}  // namespace
