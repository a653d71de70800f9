/*
 * Runs the platform layer's system calls, file writer and random draws against the real kernel,
 * mostly in a temporary folder made for one test and removed after it. Failures come back as a
 * Result holding the errno and the name of the call, and value() or check() turns one into an
 * exception. The tests of the private-file writer swap its write, fsync or rename for a function
 * that records, fails or waits, then look at what is left in the folder. Such functions are plain
 * pointers that can capture nothing, so what they share with a test lies in globals. Limits,
 * signal handlers and the umask belong to the whole process, so a test that changes one puts it
 * back.
 */
#include "platform/System.h"
#include "platform/Files.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "FolderTestSupport.h"
#include "InjectedCalls.h"
#include "OutsideTool.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// GoogleTest makes a new fixture object for each test, so files written by one test are not seen
// by the next.
class SystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A folder that cannot be made throws from value() here, so the test fails at once instead
        // of working on paths under an empty folder name.
        folder = system::mkdtemp(fs::temp_directory_path().string() + "/vanto-system-XXXXXX").value();
        // Only the name is set. No file stands there until a test writes one, and tests that
        // compare the folder's names count on that.
        path = folder + "/settings";
    }
    void TearDown() override
    {
        // The overload taking an error code does not throw, so a folder that cannot be removed
        // does not fail a test that passed.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // A file that cannot be opened gives its error in angle brackets, as in "<No such file or
    // directory>", so a failed comparison shows the reason. A failure while reading throws from
    // value() instead.
    static std::string contentOf(const std::string& file)
    {
        Result<FileDescriptor> fd = system::open(file, O_RDONLY);
        return fd ? system::readAll(fd->get()).value() : "<" + fd.error().message() + ">";
    }
    // The names in the folder, in no particular order.
    std::vector<std::string> names() const { return folderNames(folder).value(); }

    std::string folder;
    std::string path;
};

TEST_F(SystemTest, FailuresCarryTheirErrnoAndCall)
{
    Result<FileDescriptor> missing = system::open(folder + "/missing", O_RDONLY);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code(), ENOENT);
    EXPECT_STREQ(missing.error().call(), "open");
    EXPECT_EQ(missing.error().message(), "No such file or directory");
    try {
        (void)missing.value();
        FAIL() << "no exception";
    } catch (const std::system_error& failure) {
        EXPECT_EQ(failure.code().value(), ENOENT);
    }

    // A Result<void> has no value to ask for, so check() is what turns its failure into the
    // exception.
    Result<void> removed = system::rmdir(folder + "/missing");
    ASSERT_FALSE(removed);
    EXPECT_EQ(removed.error().code(), ENOENT);
    EXPECT_STREQ(removed.error().call(), "rmdir");
    EXPECT_THROW(removed.check(), std::system_error);
    EXPECT_FALSE(Folder::open(folder + "/missing"));
}

TEST_F(SystemTest, ResourceLimitsAndUsageComeThroughTheSeam)
{
    // The limit holds for the whole process, and a write past it raises SIGXFSZ, which ends the
    // program by default. Only the soft limit is lowered: the hard one stays as saved, so an
    // ordinary user may raise the soft one back. Nothing is written between the two calls.
    Result<struct rlimit> saved = system::getrlimit(RLIMIT_FSIZE);
    ASSERT_TRUE(saved);
    struct rlimit lowered = *saved;
    lowered.rlim_cur = 4096;
    ASSERT_TRUE(system::setrlimit(RLIMIT_FSIZE, lowered));
    EXPECT_EQ(system::getrlimit(RLIMIT_FSIZE)->rlim_cur, rlim_t(4096));
    ASSERT_TRUE(system::setrlimit(RLIMIT_FSIZE, *saved));
    EXPECT_EQ(system::getrlimit(RLIMIT_FSIZE)->rlim_cur, saved->rlim_cur);

    // No resource has the number -1, so the kernel refuses with EINVAL whatever limits are passed.
    Result<void> refused = system::setrlimit(-1, *saved);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code(), EINVAL);
    EXPECT_STREQ(refused.error().call(), "setrlimit");

    Result<struct rusage> usage = system::getrusage(RUSAGE_SELF);
    ASSERT_TRUE(usage);
    EXPECT_GT(usage->ru_maxrss, 0);
    EXPECT_FALSE(system::getrusage(12345));
}

TEST_F(SystemTest, EnvironmentAndSignalHandlersComeThroughTheSeam)
{
    // The process id in the name makes it unlikely that the variable was already in the inherited
    // environment, which the first expectation needs.
    const std::string name = "VANTO_SYSTEM_TEST_" + std::to_string(system::processId());
    EXPECT_EQ(system::environmentValue(name), std::nullopt);
    ASSERT_TRUE(system::setEnvironmentValue(name, "a=b c"));
    EXPECT_EQ(system::environmentValue(name), "a=b c");
    // A variable set to nothing is not the same as one that is unset: the first reads as an empty
    // string, the second as nullopt.
    ASSERT_TRUE(system::setEnvironmentValue(name, ""));
    EXPECT_EQ(system::environmentValue(name), "");
    ASSERT_TRUE(system::unsetEnvironmentValue(name));
    EXPECT_EQ(system::environmentValue(name), std::nullopt);
    // The equals sign parts name from value in the environment, so a name holding one is refused.
    Result<void> refused = system::setEnvironmentValue("A=B", "c");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code(), EINVAL);

    Result<system::SignalHandler> previous = system::setSignalHandler(SIGUSR2, SIG_IGN);
    ASSERT_TRUE(previous);
    EXPECT_EQ(*previous, SIG_DFL);
    // Putting the default back returns the handler it replaces, which also proves that SIG_IGN had
    // been installed.
    EXPECT_EQ(system::setSignalHandler(SIGUSR2, SIG_DFL).value(), SIG_IGN);
    // The kernel lets no process catch or ignore SIGKILL.
    EXPECT_FALSE(system::setSignalHandler(SIGKILL, SIG_IGN));
}

// The user's name comes from the password database, as id(1) reads it; a user without an entry
// has none.
TEST_F(SystemTest, UserNamesComeFromThePasswordDatabase)
{
    platform::CapturedRun id = testing_support::runTool({"id", "-un"});
    ASSERT_EQ(0, id.exitCode) << id.output;
    // The tool ends the name with a line break, so "user\n" is cut to "user".
    std::string expected = id.output.substr(0, id.output.find('\n'));
    auto name = platform::system::userName(platform::system::effectiveUserId());
    ASSERT_TRUE(name.ok());
    EXPECT_EQ(expected, name.value());
    auto nobody = platform::system::userName(uid_t(987654321));
    ASSERT_FALSE(nobody.ok());
    EXPECT_EQ(ENOENT, nobody.error().code());
}

// The descriptor's number is kept as a plain int, so that the kernel can still be asked about it
// once the owners are gone. F_GETFD changes nothing and fails with EBADF on a number that is not
// open.
TEST_F(SystemTest, ADescriptorClosesWhenItsLastOwnerGoes)
{
    int number = -1;
    {
        FileDescriptor first = system::open(folder, O_RDONLY | O_DIRECTORY).value();
        number = first.get();
        FileDescriptor second(std::move(first));
        EXPECT_FALSE(first.isOpen());
        EXPECT_TRUE(system::fcntl(number, F_GETFD));  // the move closed nothing
        FileDescriptor third;
        third = std::move(second);
        EXPECT_TRUE(system::fcntl(number, F_GETFD));
    }
    // Nothing may be opened between the end of the block and this call: the kernel gives out the
    // lowest free number, so a new descriptor could take this one and make it valid again.
    Result<int> gone = system::fcntl(number, F_GETFD);
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error().code(), EBADF);

    FileDescriptor closed = system::open(folder, O_RDONLY | O_DIRECTORY).value();
    number = closed.get();
    EXPECT_TRUE(closed.close());
    EXPECT_FALSE(closed.isOpen());
    EXPECT_TRUE(closed.close());  // closing twice is harmless
    EXPECT_FALSE(system::fcntl(number, F_GETFD));

    // Descriptors never pass to started programs.
    FileDescriptor file = system::open(folder, O_RDONLY | O_DIRECTORY).value();
    EXPECT_EQ(system::fcntl(file.get(), F_GETFD).value() & FD_CLOEXEC, FD_CLOEXEC);
    PipeEnds ends = system::pipe().value();
    EXPECT_EQ(system::fcntl(ends.read.get(), F_GETFD).value() & FD_CLOEXEC, FD_CLOEXEC);
    EXPECT_EQ(system::fcntl(ends.write.get(), F_GETFD).value() & FD_CLOEXEC, FD_CLOEXEC);
}

// A write that takes one byte at a time, after being interrupted once.
ssize_t grudgingWrite(int fd, const void* data, std::size_t size)
{
    // The flag turns over at each call, so one call fails with EINTR and the next writes a byte.
    // The 13 bytes of "several bytes" thus take 26 calls, and the flag ends as it began.
    static bool interrupted = false;
    interrupted = !interrupted;
    if (interrupted) {
        errno = EINTR;
        return -1;
    }
    // This must reach the real write, since the injected one would call itself. An empty request
    // stays empty, so no byte is read past the data.
    return system::systemCalls().write(fd, data, size > 0 ? 1 : 0);
}

TEST_F(SystemTest, WriteAllGoesRoundUntilEveryByteIsWritten)
{
    // The members stand for write, fsync and rename in that order, and a null one leaves its call
    // working as usual.
    InjectedCalls calls({grudgingWrite, nullptr, nullptr});
    FileDescriptor fd = system::open(path, O_WRONLY | O_CREAT | O_EXCL, 0600).value();
    ASSERT_TRUE(system::writeAll(fd.get(), std::string_view("several bytes")));
    EXPECT_EQ(contentOf(path), "several bytes");
}

// The process's sockets are listed with their inodes, and a duplicate is had only of the socket
// named; ending it wakes a read another thread waits in on the first descriptor, at the end of the
// stream, and leaves both descriptors open.
TEST_F(SystemTest, SocketsAreListedAndEndingOneWakesItsReader)
{
    SocketEnds ends = system::socketPair().value();
    FileDescriptor file = system::open(folder, O_RDONLY | O_DIRECTORY).value();
    const ino_t first = system::fstat(ends.first.get()).value().st_ino;
    const ino_t second = system::fstat(ends.second.get()).value().st_ino;
    std::vector<system::OpenSocket> listed = system::openSockets().value();
    // Zero stands for a descriptor that is not in the list, which is what the open folder must
    // give.
    auto inodeOf = [&](int fd) {
        for (const system::OpenSocket& socket : listed)
            if (socket.fd == fd)
                return socket.inode;
        return ino_t(0);
    };
    EXPECT_EQ(first, inodeOf(ends.first.get()));
    EXPECT_EQ(second, inodeOf(ends.second.get()));
    EXPECT_EQ(ino_t(0), inodeOf(file.get()));
    // The number is that of the first end but the inode that of the second. A number can be reused
    // for another socket, so the inode decides, and a mismatch is ESTALE.
    Result<FileDescriptor> other = system::duplicateSocket(ends.first.get(), second);
    ASSERT_FALSE(other);
    EXPECT_EQ(ESTALE, other.error().code());
    EXPECT_FALSE(system::duplicateSocket(file.get(), first));
    FileDescriptor duplicate = system::duplicateSocket(ends.first.get(), first).value();
    EXPECT_EQ(system::fcntl(duplicate.get(), F_GETFD).value() & FD_CLOEXEC, FD_CLOEXEC);

    std::optional<Result<std::size_t>> read;
    // Nothing is ever sent to this end, so recv can return only through the shutdown. The result
    // is written by the thread and looked at after join(), so it needs no lock.
    std::thread reader([&] {
        char byte = 0;
        read.emplace(system::recv(ends.first.get(), &byte, 1, 0));
    });
    // The pause lets the reader get into recv. Should it come late, recv on a socket already shut
    // down also returns 0, so the test does not fail for being slow.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Shutdown acts on the socket itself and not on one descriptor, which is why it reaches a read
    // made through the other. Closing the duplicate would not wake the reader.
    ASSERT_TRUE(system::shutdownSocket(duplicate.get()));
    reader.join();
    ASSERT_TRUE(read.has_value() && read->ok());
    EXPECT_EQ(0u, read->value());
    EXPECT_TRUE(system::fcntl(ends.first.get(), F_GETFD));
    EXPECT_TRUE(system::fcntl(duplicate.get(), F_GETFD));
}

TEST_F(SystemTest, FolderListsEveryNameWithoutTheDots)
{
    ASSERT_TRUE(system::mkdir(folder + "/sub", 0700));
    ASSERT_TRUE(writePrivateFile(folder + "/file", "x"));
    // The link's target does not exist, so the listing must not follow links, and readlink must
    // give the stored text.
    ASSERT_TRUE(system::symlink("missing", folder + "/link"));
    std::vector<std::string> found = names();
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"file", "link", "sub"}));
    EXPECT_EQ(system::readlink(folder + "/link").value(), "missing");
}

TEST_F(SystemTest, RenameNoReplaceKeepsAnExistingTarget)
{
    ASSERT_TRUE(writePrivateFile(folder + "/a", "a"));
    ASSERT_TRUE(writePrivateFile(folder + "/b", "b"));
    Result<void> refused = system::renameNoReplace(folder + "/a", folder + "/b");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code(), EEXIST);
    EXPECT_EQ(contentOf(folder + "/b"), "b");
    // This also shows that the refused rename left the source in place.
    ASSERT_TRUE(system::renameNoReplace(folder + "/a", folder + "/c"));
    EXPECT_EQ(contentOf(folder + "/c"), "a");
}

// ---------------------------------------------------------------------------------------------
// The private-file writer

TEST_F(SystemTest, APrivateFileIsTheUsersAloneWhateverTheUmask)
{
    // The mask 0277 is the hard case: a file asked for with 0600 is made with 0400, so the owner's
    // write bit has to be given back explicitly. The comparison with 07777 takes in the set-id and
    // sticky bits too.
    for (mode_t mask : {mode_t(0), mode_t(022), mode_t(0277)}) {
        SCOPED_TRACE(mask);
        testing_support::UmaskScope masked(mask);
        Result<void> written = writePrivateFile(path, "secret");
        ASSERT_TRUE(written);
        EXPECT_EQ(system::stat(path).value().st_mode & 07777, 0600u);
        EXPECT_EQ(contentOf(path), "secret");
        ASSERT_TRUE(system::unlink(path));
    }
}

// Opened for a stream of its own, the file is the user's alone too: when it is made, whatever the
// umask, and when it stood there with a wider mode (a truncated file keeps its mode); a device is
// opened as it is.
TEST_F(SystemTest, AnOpenedPrivateFileIsTheUsersAloneHoweverItStood)
{
    struct Case {
        const char* what;
        mode_t mask;
        int before;  // the mode of a file there first; -1 for none
        int flags;
    } const cases[] = {
        {"new, nothing masked", 0, -1, O_WRONLY | O_CREAT | O_EXCL},
        {"new, all but the owner's reading masked", 0277, -1, O_WRONLY | O_CREAT | O_TRUNC},
        {"truncated, readable by all", 022, 0644, O_WRONLY | O_CREAT | O_TRUNC},
        {"opened, writable by all", 0, 0666, O_RDWR},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        if (each.before >= 0) {
            ASSERT_TRUE(writePrivateFile(path, "old"));
            // chmod is not subject to the umask, so the file stands with exactly the mode of the
            // case before the file is opened.
            ASSERT_TRUE(system::chmod(path, mode_t(each.before)));
        }
        testing_support::UmaskScope masked(each.mask);
        Result<FileDescriptor> opened = openPrivateFile(path, each.flags);
        ASSERT_TRUE(opened);
        EXPECT_EQ(system::fstat(opened->get()).value().st_mode & 07777, 0600u);
        ASSERT_TRUE(system::unlink(path));
    }
    Result<FileDescriptor> device = openPrivateFile("/dev/null", O_WRONLY);
    ASSERT_TRUE(device);
    // Narrowing the mode would succeed for root and shut other users out of the device, so the
    // mode is checked after the open.
    EXPECT_EQ(system::stat("/dev/null").value().st_mode & 0777, 0666u);
    Result<FileDescriptor> nowhere = openPrivateFile(folder + "/missing/file", O_WRONLY | O_CREAT);
    ASSERT_FALSE(nowhere);
    EXPECT_EQ(nowhere.error().code(), ENOENT);
}

TEST_F(SystemTest, APrivateFileReplacesTheOldOneOrKeepsIt)
{
    ASSERT_TRUE(writePrivateFile(path, "old"));
    // The length is given because a plain literal would end at the zero byte: 3 + 1 + 7 makes 11.
    ASSERT_TRUE(writePrivateFile(path, std::string("new\0content", 11)));
    EXPECT_EQ(contentOf(path), std::string("new\0content", 11));
    ASSERT_TRUE(writePrivateFile(path, ""));
    EXPECT_EQ(contentOf(path), "");

    ASSERT_TRUE(writePrivateFile(path, "first"));
    Result<void> second = writePrivateFile(path, "second", Existing::Keep);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().code(), EEXIST);
    EXPECT_EQ(contentOf(path), "first");
    ASSERT_TRUE(writePrivateFile(folder + "/other", "made", Existing::Keep));
    EXPECT_EQ(contentOf(folder + "/other"), "made");
    // No temporary file is left behind, whether the file was written or kept.
    std::vector<std::string> found = names();
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"other", "settings"}));

    Result<void> nowhere = writePrivateFile(folder + "/missing/settings", "x");
    ASSERT_FALSE(nowhere);
    EXPECT_EQ(nowhere.error().code(), ENOENT);
}

// The calls the writer made, in order; "fsync" of the file and of the folder alike.
std::vector<std::string> callsMade;

// The three recorders note the call before passing it to the real one, so the writer does its full
// work while its order is seen.
ssize_t recordedWrite(int fd, const void* data, std::size_t size)
{
    callsMade.push_back("write");
    return system::systemCalls().write(fd, data, size);
}
int recordedFsync(int fd)
{
    callsMade.push_back("fsync");
    return system::systemCalls().fsync(fd);
}
// The flags must go through unchanged, since a rename that keeps an existing target and one that
// replaces it both come this way.
int recordedRename(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    callsMade.push_back("rename");
    return system::systemCalls().rename(fromFolder, from, toFolder, to, flags);
}

// The content must be on disk before the name points to it, or a crash could leave the name on an
// empty or partial file. The second fsync makes the rename itself last.
TEST_F(SystemTest, APrivateFileIsSyncedBeforeItsRenameAndTheFolderAfter)
{
    InjectedCalls calls({recordedWrite, recordedFsync, recordedRename});
    for (Existing existing : {Existing::Replace, Existing::Keep}) {
        callsMade.clear();
        (void)system::unlink(path);
        ASSERT_TRUE(writePrivateFile(path, "content", existing));
        EXPECT_EQ(callsMade, (std::vector<std::string>{"write", "fsync", "rename", "fsync"}));
    }
}

// Takes the first bytes of the content, then finds the disk full.
ssize_t failingWrite(int fd, const void* data, std::size_t size)
{
    // The length tells the first call from the next without any state: 23 bytes are asked for, 3
    // are taken, and the request for the other 20 fails. The text must stay the same as the one
    // the test below writes.
    if (size == std::string_view("the new content, longer").size())
        return system::systemCalls().write(fd, data, 3);
    errno = ENOSPC;
    return -1;
}
int failingFsync(int)
{
    errno = EIO;
    return -1;
}
int failingRename(int, const char*, int, const char*, unsigned)
{
    errno = EXDEV;
    return -1;
}

TEST_F(SystemTest, AFailedWriteSyncOrRenameLeavesTheOldFileWhole)
{
    struct Case {
        const char* name;
        system::Calls calls;
        int error;
        const char* call;
    } cases[] = {
        {"write", {failingWrite, nullptr, nullptr}, ENOSPC, "write"},
        {"fsync", {nullptr, failingFsync, nullptr}, EIO, "fsync"},
        {"rename", {nullptr, nullptr, failingRename}, EXDEV, "rename"},
    };
    ASSERT_TRUE(writePrivateFile(path, "the old content"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Existing existing : {Existing::Replace, Existing::Keep}) {
            // Keep is tried on a name not yet taken, so that the injected failure is what stops it
            // and not EEXIST.
            std::string target = existing == Existing::Replace ? path : folder + "/new";
            InjectedCalls calls(c.calls);
            Result<void> written = writePrivateFile(target, "the new content, longer", existing);
            ASSERT_FALSE(written);
            EXPECT_EQ(written.error().code(), c.error);
            EXPECT_STREQ(written.error().call(), c.call);
        }
        EXPECT_EQ(contentOf(path), "the old content");
        EXPECT_EQ(names(), std::vector<std::string>{"settings"});  // no half file, no temporary
    }
}

// The child's end of the pipe, for the rename that tells the parent it has come so far.
int renameReached = -1;

int renameThatWaits(int, const char*, int, const char*, unsigned)
{
    (void)system::writeAll(renameReached, "r", 1);
    // pause() returns after a handled signal, so the loop keeps the rename from ever finishing.
    for (;;)
        ::pause();
}

// The byte sent from the injected rename tells the parent that the content is written and the name
// not yet changed, so the kill lands in exactly that gap.
TEST_F(SystemTest, AWriterKilledBetweenWriteAndRenameLeavesTheOldFileWhole)
{
    ASSERT_TRUE(writePrivateFile(path, "the old content"));
    PipeEnds ends = system::pipe().value();
    pid_t child = system::fork().value();
    if (child == 0) {
        ends.read.reset();
        renameReached = ends.write.get();
        // The calls stay replaced for good, which is harmless as this copy of the process never
        // goes back to the tests.
        system::replaceCalls({nullptr, nullptr, renameThatWaits});
        (void)writePrivateFile(path, "the new content");
        // Reached only if the writer returns. Leaving this way skips TearDown, which would remove
        // the folder the parent still uses.
        std::_Exit(1);
    }
    // With the parent's own write end closed, a child that dies early gives a read of 0 bytes.
    // Left open, it would make the parent wait forever.
    ends.write.reset();
    char reached = 0;
    ASSERT_EQ(system::read(ends.read.get(), &reached, 1).value(), 1u) << "the child never came to its rename";
    ASSERT_TRUE(system::kill(child, SIGKILL));
    int status = system::waitpid(child).value();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(contentOf(path), "the old content");
    // The dead writer's whole new content lies in its temporary file, which never took the name.
    std::vector<std::string> found = names();
    ASSERT_EQ(found.size(), 2u);
    // The listing has no fixed order, so the temporary file is whichever of the two names is not
    // the target.
    std::string temporary = found[0] == "settings" ? found[1] : found[0];
    // Searching backwards from position 0 can match only at the start, so this is a test of the
    // prefix: child 4321 must have left "settings.tmp.4321." and some ending.
    EXPECT_EQ(temporary.rfind("settings.tmp." + std::to_string(child) + ".", 0), 0u) << temporary;
    EXPECT_EQ(contentOf(folder + "/" + temporary), "the new content");
    EXPECT_EQ(system::stat(folder + "/" + temporary).value().st_mode & 0777, 0600u);

    // The next writer is not hindered by what the dead one left.
    ASSERT_TRUE(writePrivateFile(path, "the next content"));
    EXPECT_EQ(contentOf(path), "the next content");
}

}  // namespace

TEST(PlatformRandom, DrawsStayWithinTheRangeAndCoverIt)
{
    EXPECT_EQ(0u, platform::randomUpTo(0));
    bool seen[4] = {false, false, false, false};
    // With even draws, the chance that 400 of them miss one of the four values is below 1 in 10 to
    // the power 49.
    for (int i = 0; i < 400; ++i) {
        std::uint32_t drawn = platform::randomUpTo(3);
        // The bound is asserted before the value is used as an index, as the array has room for 0
        // to 3 only.
        ASSERT_LE(drawn, 3u);
        seen[drawn] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
    EXPECT_LE(platform::randomUpTo(100000000), 100000000u);
    // Both halves of each byte drawn give a digit: an odd count too, and every digit comes up in the
    // first place and the last.
    EXPECT_EQ(7u, platform::randomHex(7).size());
    // Sixteen entries in each set mean that all hex digits came up there. With even draws, 400
    // strings miss one in about two runs in ten billion.
    std::set<char> first, last;
    for (int i = 0; i < 400; ++i) {
        const std::string drawn = platform::randomHex(32);
        ASSERT_EQ(std::string::npos, drawn.find_first_not_of("0123456789abcdef")) << drawn;
        first.insert(drawn.front());
        last.insert(drawn.back());
    }
    EXPECT_EQ(16u, first.size());
    EXPECT_EQ(16u, last.size());
}
