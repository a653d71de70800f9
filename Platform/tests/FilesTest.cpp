#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdlib.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <vector>

#include "FolderTestSupport.h"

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
    EXPECT_EQ(0600u, filePermissions(file).value());
    EXPECT_TRUE(syncFile(file));
    ASSERT_TRUE(writePrivateFile(folder + "/private", "secret"));
    EXPECT_EQ(0600u, filePermissions(folder + "/private").value());

    FileDescriptor opened = system::open(file, O_RDONLY).value();
    EXPECT_EQ(FileKind::Regular, fileKindOf(opened.get()).value());
    FileDescriptor listing = system::open(folder, O_RDONLY | O_DIRECTORY).value();
    EXPECT_EQ(FileKind::Folder, fileKindOf(listing.get()).value());
    PipeEnds ends = system::pipe().value();
    EXPECT_EQ(FileKind::Pipe, fileKindOf(ends.read.get()).value());
    // Character devices: a terminal, and one that is none.
    FileDescriptor null = system::open("/dev/null", O_WRONLY).value();
    EXPECT_EQ(FileKind::Device, fileKindOf(null.get()).value());
    FileDescriptor terminal(posix_openpt(O_RDWR | O_NOCTTY));
    ASSERT_GE(terminal.get(), 0) << "no pseudo-terminal";
    EXPECT_EQ(FileKind::Terminal, fileKindOf(terminal.get()).value());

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

// Files moved over others and removed; folders made private or unique, and removed whole.
TEST_F(FilesTest, MovesRemovalsAndWholeFolders)
{
    ASSERT_TRUE(writeNewFileSynced(folder + "/new", "new"));
    ASSERT_TRUE(writeNewFileSynced(folder + "/old", "old"));
    ASSERT_TRUE(moveFile(folder + "/new", folder + "/old"));
    EXPECT_EQ(3u, fileSize(folder + "/old").value());
    EXPECT_FALSE(pathExists(folder + "/new"));
    EXPECT_EQ(ENOENT, moveFile(folder + "/new", folder + "/old").error().code());
    EXPECT_TRUE(removeFile(folder + "/old"));
    EXPECT_EQ(ENOENT, removeFile(folder + "/old").error().code());
    EXPECT_TRUE(syncFolder(folder));

    const std::string unique = makeUniqueFolder(folder + "/tree.XXXXXX").value();
    EXPECT_EQ(0700u, filePermissions(unique).value());
    ASSERT_TRUE(makePrivateFolder(unique + "/inner"));
    EXPECT_EQ(EEXIST, makePrivateFolder(unique + "/inner").error().code());
    EXPECT_EQ(0700u, filePermissions(unique + "/inner").value());
    ASSERT_TRUE(writeNewFileSynced(unique + "/inner/a", "a"));
    ASSERT_TRUE(writeNewFileSynced(unique + "/b", "b"));
    EXPECT_FALSE(removeFile(unique + "/inner"));
    // A link within goes as a link; a link at the path is no folder and stays, as does its target.
    ASSERT_TRUE(makePrivateFolder(folder + "/elsewhere"));
    ASSERT_TRUE(writeNewFileSynced(folder + "/elsewhere/mine", "mine"));
    ASSERT_TRUE(system::symlink(folder + "/elsewhere", unique + "/inner/away"));
    ASSERT_TRUE(system::symlink(folder + "/elsewhere", folder + "/pointing"));
    removeFolderTree(folder + "/pointing");
    EXPECT_TRUE(pathExists(folder + "/pointing"));
    removeFolderTree(unique + "/");
    EXPECT_FALSE(pathExists(unique));
    removeFolderTree(unique);  // nothing there: nothing to do
    EXPECT_EQ(4u, fileSize(folder + "/elsewhere/mine").value());
}

// A folder made to hold the user's files is the user's alone whatever the umask, even one that
// takes the owner's own bits, and so is every folder made on the way to it; one that stood there
// keeps its mode.
TEST_F(FilesTest, FoldersMadeAreTheUsersAloneWhateverTheUmask)
{
    const std::string there = folder + "/there";
    ASSERT_TRUE(system::mkdir(there, 0700));
    ASSERT_TRUE(system::chmod(there, 0755));
    for (mode_t mask : {mode_t(0), mode_t(022), mode_t(0277)}) {
        SCOPED_TRACE(mask);
        const std::string top = there + "/" + std::to_string(mask);
        {
            testing_support::UmaskScope masked(mask);
            ASSERT_TRUE(makeFolders(top + "/a/b"));
            ASSERT_TRUE(makePrivateFolder(top + "/c"));
        }
        for (const std::string& made : {top, top + "/a", top + "/a/b", top + "/c"})
            EXPECT_EQ(0700u, filePermissions(made).value()) << made;
    }
    EXPECT_EQ(0755u, filePermissions(there).value());
}

// An existing folder that lets others in is closed to them; one that does not keeps its mode, and
// what is no folder (a link to one too) is left as it is. A file another program wrote is made
// the user's alone.
TEST_F(FilesTest, FoldersAndFilesClosedToOthers)
{
    struct Case {
        const char* name;
        mode_t before, after;
    } const cases[] = {
        {"open", 0755, 0700}, {"searchable", 0711, 0700}, {"private", 0700, 0700}, {"read only", 0500, 0500}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string path = folder + "/" + each.name;
        ASSERT_TRUE(system::mkdir(path, 0700));
        ASSERT_TRUE(system::chmod(path, each.before));
        EXPECT_TRUE(closeFolderToOthers(path));
        EXPECT_EQ(each.after, filePermissions(path).value());
    }
    const std::string open = folder + "/open", file = folder + "/file", link = folder + "/link";
    ASSERT_TRUE(system::chmod(open, 0755));
    ASSERT_TRUE(system::symlink(open, link));
    ASSERT_TRUE(writeNewFileSynced(file, "x"));
    ASSERT_TRUE(system::chmod(file, 0644));
    for (const std::string& left : {link, file, folder + "/nowhere"})
        EXPECT_TRUE(closeFolderToOthers(left)) << left;
    EXPECT_EQ(0755u, filePermissions(open).value());
    EXPECT_EQ(0644u, filePermissions(file).value());

    ASSERT_TRUE(makeFilePrivate(file));
    EXPECT_EQ(0600u, filePermissions(file).value());
}

// A staged set moves in whole: the names given are set aside and the staged files take their
// places; undoing after the move, or a move that fails half-way, leaves the folder as it was; the
// staging folder (private, beside the folder) goes with the set.
TEST_F(FilesTest, AStagedSetMovesInWholeOrNotAtAll)
{
    const std::string target = folder + "/target";
    ASSERT_TRUE(makePrivateFolder(target));
    ASSERT_TRUE(writeNewFileSynced(target + "/OLD1", "old1"));
    ASSERT_TRUE(writeNewFileSynced(target + "/KEEP", "keep"));
    auto listed = [](const std::string& path) {
        std::vector<std::string> names = folderNames(path).value();
        std::sort(names.begin(), names.end());
        return names;
    };
    std::string staging;
    {
        StagedFileSet files;
        ASSERT_TRUE(files.make(target, ".staged."));
        staging = files.path();
        EXPECT_EQ(folder + "/.staged.", staging.substr(0, staging.size() - 6));
        EXPECT_EQ(0700u, filePermissions(staging).value());
        EXPECT_FALSE(FolderLock::takeIfFree(staging)->holds());
        ASSERT_TRUE(writeNewFileSynced(staging + "/NEW1", "new1"));
        ASSERT_TRUE(files.sync());
        ASSERT_TRUE(files.moveIn({"OLD1", "OLD2"}));
        EXPECT_TRUE(files.swapped());
        EXPECT_EQ((std::vector<std::string>{"KEEP", "NEW1"}), listed(target));
        files.undoMoveIn();
        EXPECT_EQ((std::vector<std::string>{"KEEP", "OLD1"}), listed(target));
    }
    EXPECT_FALSE(pathExists(staging));
    {
        // The set stands: the old one goes with the staging folder, a file kept is there still.
        StagedFileSet files;
        ASSERT_TRUE(files.make(target, ".staged."));
        staging = files.path();
        ASSERT_TRUE(writeNewFileSynced(staging + "/NEW1", "new1"));
        ASSERT_TRUE(files.moveIn({"OLD1"}));
    }
    EXPECT_FALSE(pathExists(staging));
    EXPECT_EQ((std::vector<std::string>{"KEEP", "NEW1"}), listed(target));
    EXPECT_EQ(4u, fileSize(target + "/KEEP").value());
    ASSERT_TRUE(removeFile(target + "/NEW1"));
    ASSERT_TRUE(writeNewFileSynced(target + "/OLD1", "old1"));
    {
        // The second staged file cannot take its place (a folder stands there): nothing changes.
        ASSERT_TRUE(makePrivateFolder(target + "/NEW2"));
        ASSERT_TRUE(writeNewFileSynced(target + "/NEW2/inside", "x"));
        StagedFileSet files;
        ASSERT_TRUE(files.make(target, ".staged."));
        ASSERT_TRUE(writeNewFileSynced(files.path() + "/NEW1", "new1"));
        ASSERT_TRUE(writeNewFileSynced(files.path() + "/NEW2", "new2"));
        Result<void> moved = files.moveIn({"OLD1"});
        ASSERT_FALSE(moved);
        EXPECT_EQ(StagedFileSet::Step::Move, files.failedStep());
        EXPECT_EQ(target + "/NEW2", files.failedPath());
        EXPECT_EQ((std::vector<std::string>{"KEEP", "NEW2", "OLD1"}), listed(target));
        EXPECT_EQ(4u, fileSize(target + "/OLD1").value());
    }
    StagedFileSet nowhere;
    Result<void> made = nowhere.make(folder + "/missing/target", ".staged.");
    ASSERT_FALSE(made);
    EXPECT_EQ(StagedFileSet::Step::Make, nowhere.failedStep());
}

// Files a person saves into the folder while a set is put in (after the folder was listed, before
// the swap), whether new or in place of a file the folder keeps, stay there, through an undo too,
// and so does one saved after the swap; the old set alone goes. A move that cannot take them along
// fails and leaves the folder as it was, with them.
TEST_F(FilesTest, FilesSavedDuringAMoveStayInTheFolder)
{
    const std::string target = folder + "/target";
    ASSERT_TRUE(makePrivateFolder(target));
    ASSERT_TRUE(writeNewFileSynced(target + "/OLD1", "old1"));
    ASSERT_TRUE(writeNewFileSynced(target + "/KEEP", "keep"));
    auto listed = [&] {
        std::vector<std::string> names = folderNames(target).value();
        std::sort(names.begin(), names.end());
        return names;
    };
    auto text = [&](const char* name) {
        FileDescriptor fd = system::open(target + "/" + name, O_RDONLY).value();
        return system::readAll(fd.get()).value();
    };
    // At the swap of a move, a person saves a file of their own and a new version of the one kept.
    static std::string seam;
    static int saves = 0;
    static bool armed = false;
    static int failCarry = 0;  // the carry that fails after the swap, from 1; 0 none
    seam = target;
    system::Calls calls = system::systemCalls();
    calls.rename = [](int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) -> int {
        if (flags == 0 && failCarry > 0 && --failCarry == 0) {
            errno = EIO;
            return -1;
        }
        if (flags == RENAME_EXCHANGE && armed) {
            armed = false;
            ++saves;
            const std::string own = seam + "/SAVED" + std::to_string(saves);
            std::ofstream(own) << "mine";
            std::ofstream(seam + "/KEEP.new") << "edited " << saves;
            ::rename((seam + "/KEEP.new").c_str(), (seam + "/KEEP").c_str());
        }
        return system::systemCalls().rename(fromFolder, from, toFolder, to, flags);
    };
    const system::Calls previous = system::replaceCalls(calls);
    {
        StagedFileSet files;
        ASSERT_TRUE(files.make(target, ".staged."));
        ASSERT_TRUE(writeNewFileSynced(files.path() + "/NEW1", "new1"));
        armed = true;
        ASSERT_TRUE(files.moveIn({"OLD1"}));
        ASSERT_TRUE(files.swapped());
        EXPECT_EQ((std::vector<std::string>{"KEEP", "NEW1", "SAVED1"}), listed());
        EXPECT_EQ("edited 1", text("KEEP"));
        ASSERT_TRUE(writeNewFileSynced(target + "/LATER", "later"));
        files.undoMoveIn();
        EXPECT_EQ((std::vector<std::string>{"KEEP", "LATER", "OLD1", "SAVED1"}), listed());
        EXPECT_EQ("edited 1", text("KEEP"));
    }
    {
        StagedFileSet files;
        ASSERT_TRUE(files.make(target, ".staged."));
        ASSERT_TRUE(writeNewFileSynced(files.path() + "/NEW1", "new1"));
        armed = true;
        ASSERT_TRUE(files.moveIn({"OLD1"}));
    }
    EXPECT_EQ((std::vector<std::string>{"KEEP", "LATER", "NEW1", "SAVED1", "SAVED2"}), listed());
    EXPECT_EQ("edited 2", text("KEEP"));
    EXPECT_EQ("mine", text("SAVED2"));
    {
        // The second of the two files to take along cannot be moved: the first comes back.
        StagedFileSet files;
        ASSERT_TRUE(files.make(target, ".staged."));
        ASSERT_TRUE(writeNewFileSynced(files.path() + "/NEW2", "new2"));
        armed = true;
        failCarry = 2;
        ASSERT_FALSE(files.moveIn({"NEW1"}));
        EXPECT_EQ(StagedFileSet::Step::Move, files.failedStep());
    }
    system::replaceCalls(previous);
    EXPECT_EQ((std::vector<std::string>{"KEEP", "LATER", "NEW1", "SAVED1", "SAVED2", "SAVED3"}), listed());
    EXPECT_EQ("edited 3", text("KEEP"));
}

// The taker of a folder's lock that waited while the folder was swapped for another holds the
// lock of the folder at the path now, not of the one swapped away.
TEST_F(FilesTest, AFolderLockIsOnTheFolderThatStandsAtThePath)
{
    const std::string target = folder + "/target";
    const std::string other = folder + "/other";
    ASSERT_TRUE(makePrivateFolder(target));
    ASSERT_TRUE(makePrivateFolder(other));
    std::optional<FolderLock> first(FolderLock::take(target).value());
    std::atomic<bool> taken{false};
    FolderLock second;
    std::thread waiter([&] {
        second = FolderLock::take(target).value();
        taken = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(system::renameExchange(target, other));
    first.reset();
    waiter.join();
    ASSERT_TRUE(taken);
    EXPECT_FALSE(FolderLock::takeIfFree(target)->holds()) << "the folder there now is the taker's";
    EXPECT_TRUE(FolderLock::takeIfFree(other)->holds()) << "the one swapped away is nobody's";
}

// A process killed at any point of a move finds, after it, the old set or the new one whole: the
// folders swap in one rename, and a set that stood but whose owner died before it went carries its
// note. Where a folder of its own stands in the folder, the files move one by one, the note there
// from the first move on; the clean-up of the dead run's staging folder leaves the folder as it is.
TEST_F(FilesTest, AMoveKilledAnywhereLeavesAWholeSetOrItsNote)
{
    const std::string target = folder + "/target";
    auto listed = [&] {
        std::vector<std::string> names = folderNames(target).value();
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> oldSet = {"A", "B", "KEEP"};
    const std::vector<std::string> newSet = {"A", "B", "C", "KEEP"};
    struct Case {
        const char* what;
        bool withFolder;  // a folder of the user's stands in the target
        int killAt;  // the rename the child dies at; 0: after the move, before the set goes
    };
    const Case cases[] = {{"at the swap", false, 1},
                          {"after the swap", false, 0},
                          {"at the first file set aside", true, 1},
                          {"at the second", true, 2},
                          {"at the first file moved in", true, 3},
                          {"at the last", true, 5},
                          {"after the moves", true, 0}};
    static std::atomic<int> renames{0};
    static int killAt = 0;
    for (const Case& c : cases) {
        removeFolderTree(target);
        ASSERT_TRUE(makePrivateFolder(target));
        for (const char* name : {"A", "B", "KEEP"}) {
            ASSERT_TRUE(writeNewFileSynced(target + "/" + name, std::string("old ") + name));
        }
        if (c.withFolder) {
            ASSERT_TRUE(makePrivateFolder(target + "/Mine"));
        }
        renames = 0;
        killAt = c.killAt;
        const pid_t child = system::fork().value();
        if (child == 0) {
            system::replaceCalls(
                {nullptr, nullptr,
                 [](int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) -> int {
                     if (++renames == killAt)
                         ::raise(SIGKILL);
                     return system::systemCalls().rename(fromFolder, from, toFolder, to, flags);
                 }});
            StagedFileSet files;
            files.setNote("NOTE.txt", "unfinished");
            if (!files.make(target, ".staged."))
                std::_Exit(2);
            for (const char* name : {"A", "B", "C"})
                if (!writeNewFileSynced(files.path() + "/" + name, std::string("new ") + name))
                    std::_Exit(3);
            if (!files.moveIn({"A", "B"}))
                std::_Exit(4);
            ::raise(SIGKILL);
        }
        const int status = system::waitpid(child).value();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << c.what << ": " << status;
        StagedFileSet::recoverAbandoned(target, ".staged.");
        std::vector<std::string> names = listed();
        const bool noted = std::find(names.begin(), names.end(), "NOTE.txt") != names.end();
        names.erase(std::remove(names.begin(), names.end(), "NOTE.txt"), names.end());
        names.erase(std::remove(names.begin(), names.end(), "Mine"), names.end());
        const bool whole = names == oldSet || names == newSet;
        EXPECT_TRUE(whole || noted) << c.what << ": " << ::testing::PrintToString(names);
        if (!c.withFolder) {
            EXPECT_TRUE(whole) << c.what;
            EXPECT_EQ(noted, c.killAt == 0) << c.what;
        }
        if (names == newSet) {
            EXPECT_EQ(5u, fileSize(target + "/C").value()) << c.what;
        }
        if (c.withFolder) {
            EXPECT_TRUE(pathExists(target + "/Mine")) << c.what;
        }
        EXPECT_EQ(8u, fileSize(target + "/KEEP").value()) << c.what;
        const std::vector<std::string> beside = folderNames(folder).value();
        for (const std::string& name : beside)
            EXPECT_NE(name.rfind(".staged.", 0), 0u) << c.what << ": " << name;
    }
}

// What a person does in the folder at the swap (saves a file of their own, saves a newer version
// of a file the folder keeps in its place, deletes a file it keeps) is never lost nor reverted,
// whatever step of the swap, of what follows the set in and of an undo a process is killed at: the
// next set's move carries it over from the staging folder the dead run left, as that run would
// have, and a run that ends whole keeps it too.
TEST_F(FilesTest, AKillAtAnyStepOfASwapLosesAndRevertsNothingAPersonDid)
{
    const std::string target = folder + "/target";
    const std::string acted = folder + "/acted";
    auto text = [&](const std::string& name) -> std::string {
        Result<FileDescriptor> fd = system::open(target + "/" + name, O_RDONLY);
        return fd ? system::readAll(fd->get()).value() : std::string("(none)");
    };
    static std::atomic<int> steps{0};
    static int killAt = 0;
    static std::string seam, actedFile;
    seam = target;
    actedFile = acted;
    // Every call of the seam is a step; the person acts at the swap, before it.
    struct Counted {
        static void step()
        {
            if (++steps == killAt)
                ::raise(SIGKILL);
        }
        static ssize_t write(int fd, const void* data, std::size_t size)
        {
            step();
            return system::systemCalls().write(fd, data, size);
        }
        static int fsync(int fd)
        {
            step();
            return system::systemCalls().fsync(fd);
        }
        static int rename(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
        {
            if (flags == RENAME_EXCHANGE && !fs::exists(actedFile)) {
                std::ofstream(seam + "/SAVED") << "mine";
                std::ofstream(seam + "/KEEP.new") << "edited";
                ::rename((seam + "/KEEP.new").c_str(), (seam + "/KEEP").c_str());
                ::unlink((seam + "/GONE").c_str());
                std::ofstream(actedFile) << "acted";
            }
            step();
            return system::systemCalls().rename(fromFolder, from, toFolder, to, flags);
        }
        static int link(const char* existing, const char* name)
        {
            step();
            return system::systemCalls().link(existing, name);
        }
        static int unlink(int folder, const char* path, int flags)
        {
            step();
            return system::systemCalls().unlink(folder, path, flags);
        }
    };
    for (const bool undo : {false, true}) {
        bool finished = false;
        int at = 1;
        for (; !finished && at < 200; ++at) {
            const std::string what = std::string(undo ? "undone, " : "") + "killed at step " + std::to_string(at);
            removeFolderTree(target);
            (void)removeFile(acted);
            ASSERT_TRUE(makePrivateFolder(target));
            for (const char* name : {"OLD", "KEEP", "GONE"})
                ASSERT_TRUE(writeNewFileSynced(target + "/" + name, "old"));
            steps = 0;
            killAt = at;
            const pid_t child = system::fork().value();
            if (child == 0) {
                {
                    StagedFileSet files;
                    if (!files.make(target, ".staged.") || !writeNewFileSynced(files.path() + "/NEW", "first"))
                        std::_Exit(2);
                    system::replaceCalls({Counted::write, Counted::fsync, Counted::rename, nullptr, nullptr,
                                          Counted::link, Counted::unlink});
                    if (!files.moveIn({"OLD"}))
                        std::_Exit(3);
                    if (undo)
                        files.undoMoveIn();
                }
                std::_Exit(0);
            }
            const int status = system::waitpid(child).value();
            finished = WIFEXITED(status);
            ASSERT_TRUE((finished && WEXITSTATUS(status) == 0) || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
                << what << ": " << status;
            // The next set of the folder.
            {
                StagedFileSet next;
                ASSERT_TRUE(next.make(target, ".staged."));
                ASSERT_TRUE(writeNewFileSynced(next.path() + "/NEW", "next"));
                ASSERT_TRUE(next.moveIn({"OLD", "NEW"})) << what;
            }
            std::vector<std::string> names = folderNames(target).value();
            std::sort(names.begin(), names.end());
            if (fs::exists(acted)) {
                EXPECT_EQ((std::vector<std::string>{"KEEP", "NEW", "SAVED"}), names) << what;
                EXPECT_EQ("mine", text("SAVED")) << what;
                EXPECT_EQ("edited", text("KEEP")) << what;
            } else {
                EXPECT_EQ((std::vector<std::string>{"GONE", "KEEP", "NEW"}), names) << what;
                EXPECT_EQ("old", text("KEEP")) << what;
            }
            EXPECT_EQ("next", text("NEW")) << what;
            const std::vector<std::string> beside = folderNames(folder).value();
            for (const std::string& name : beside)
                EXPECT_NE(name.rfind(".staged.", 0), 0u) << what << ": " << name;
        }
        EXPECT_TRUE(finished) << "a run that no step kills";
        EXPECT_GT(at, 10) << "the steps of a swap";
    }
}

// Everything under a path as it stands, links unfollowed: each name with its file's text, "link to"
// its target, or "folder".
std::map<std::string, std::string> treeOf(const std::string& path)
{
    std::map<std::string, std::string> tree;
    std::error_code ignored;
    for (auto at = fs::recursive_directory_iterator(path, ignored); at != fs::recursive_directory_iterator();
         at.increment(ignored)) {
        const std::string name = at->path().string().substr(path.size());
        if (at->is_symlink())
            tree[name] = "link to " + fs::read_symlink(at->path()).string();
        else if (at->is_directory())
            tree[name] = "folder";
        else
            tree[name] = system::readAll(system::open(at->path().string(), O_RDONLY).value().get()).value();
    }
    return tree;
}

// The recovery of a staging folder left by a run that died removes, moves and writes only what the
// program made: a link standing at a staging folder's name (to another of the person's folders,
// with or without a record there), or a file of the name, is left alone, and nothing outside the
// folder changes; a leftover whose record is damaged (a byte of its heading, of a name, of its
// seal) keeps every file it holds, a person's among them, under a name a person finds beside the
// folder with a note of why, whether the record stands in it or (after the swap) in the folder.
TEST_F(FilesTest, ARecoveryTouchesOnlyALeftoverTheProgramMadeAndKeepsOneItCannotRead)
{
    const std::string target = folder + "/target", other = folder + "/other";
    const std::string leftover = folder + "/.staged.ABCDEF", name = ".staged.ABCDEF";
    StagedFileSet::Record record;
    record.setNames = {"NAT00010.txt", name};
    const std::string whole = StagedFileSet::recordBytes(record);
    const auto damaged = [&](const std::string& part) {
        std::string bytes = whole;
        bytes[bytes.find(part)] ^= 1;
        return bytes;
    };
    struct Case {
        const char* what;
        // What stands at the leftover's name, and the record where it goes ("" none).
        enum { LinkToOther, FileOfTheName, OwnFolder } standing;
        std::string recordInOther, recordInLeftover, recordInTarget;
        bool kept;
    };
    const Case cases[] = {
        {"a link to another folder", Case::LinkToOther, "", "", "", false},
        {"a link to another folder holding a record", Case::LinkToOther, whole, "", "", false},
        {"a link, the record in the folder", Case::LinkToOther, "", "", whole, false},
        {"a file of the name", Case::FileOfTheName, "", "", "", false},
        {"a heading damaged", Case::OwnFolder, "", damaged("staged"), "", true},
        {"a name damaged", Case::OwnFolder, "", damaged("NAT00010"), "", true},
        {"the seal damaged", Case::OwnFolder, "", whole.substr(0, whole.size() - 2) + "x", "", true},
        {"a damaged record in the folder", Case::OwnFolder, "", "", damaged("NAT00010"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& each : {target, other, leftover, folder + "/target kept ABCDEF"}) {
            (void)system::unlink(each);
            removeFolderTree(each);
        }
        ASSERT_TRUE(makePrivateFolder(target));
        ASSERT_TRUE(writeNewFileSynced(target + "/NAT00010.txt", "new set"));
        ASSERT_TRUE(makePrivateFolder(other));
        ASSERT_TRUE(writeNewFileSynced(other + "/letter.txt", "a person's other file"));
        if (!c.recordInOther.empty()) {
            ASSERT_TRUE(writeNewFileSynced(other + "/" + name, c.recordInOther));
        }
        if (!c.recordInTarget.empty()) {
            ASSERT_TRUE(writeNewFileSynced(target + "/" + name, c.recordInTarget));
        }
        if (c.standing == Case::LinkToOther) {
            ASSERT_TRUE(system::symlink(other, leftover));
        } else if (c.standing == Case::FileOfTheName) {
            ASSERT_TRUE(writeNewFileSynced(leftover, "not a folder"));
        } else {
            ASSERT_TRUE(makePrivateFolder(leftover));
            ASSERT_TRUE(writeNewFileSynced(leftover + "/NAT00010.txt", "old set"));
            ASSERT_TRUE(writeNewFileSynced(leftover + "/SAVED.txt", "saved by a person at the swap"));
            if (!c.recordInLeftover.empty()) {
                ASSERT_TRUE(writeNewFileSynced(leftover + "/" + name, c.recordInLeftover));
            }
        }
        const auto otherBefore = treeOf(other), targetBefore = treeOf(target), leftoverBefore = treeOf(leftover);
        const std::vector<std::string> kept = StagedFileSet::recoverAbandoned(target, ".staged.");
        EXPECT_EQ(otherBefore, treeOf(other));
        if (!c.kept) {
            EXPECT_EQ(targetBefore, treeOf(target));
            EXPECT_TRUE(kept.empty());
            EXPECT_TRUE(pathExists(leftover));
            continue;
        }
        const std::string keptFolder = folder + "/target kept ABCDEF";
        EXPECT_EQ(std::vector<std::string>{keptFolder}, kept);
        EXPECT_FALSE(pathExists(leftover));
        std::map<std::string, std::string> expected = leftoverBefore;
        if (!c.recordInTarget.empty())
            expected["/" + name] = c.recordInTarget;
        std::map<std::string, std::string> found = treeOf(keptFolder);
        const std::string note = "/" + std::string(StagedFileSet::KeptNoteName);
        ASSERT_EQ(1u, found.count(note));
        EXPECT_NE(found[note].find("Move any file of yours\r\nback into \"target\""), std::string::npos);
        found.erase(note);
        EXPECT_EQ(expected, found);
        std::map<std::string, std::string> targetNow = targetBefore;
        targetNow.erase("/" + name);
        EXPECT_EQ(targetNow, treeOf(target));
        // Kept, it is no leftover of the next run's.
        EXPECT_TRUE(StagedFileSet::recoverAbandoned(target, ".staged.").empty());
        EXPECT_TRUE(pathExists(keptFolder + "/SAVED.txt"));
    }
}

}  // namespace
