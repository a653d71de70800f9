#include "system/comApplication.h"
#include "EnvironmentScope.h"
#include "system/comArgument.h"
#include "system/comProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "ChildTests.h"
#include "FolderTestSupport.h"
#include "platform/KnownFolders.h"
#include "platform/MessageBox.h"
#include "platform/System.h"

namespace {

// This test program's own version block, as the build writes the program's (comVersion.h):
// file and product version 2.1.7.0.
struct TestVersionBlock {
    char magic[4];
    uint32_t words[7];
    char strings[24];
};
[[gnu::used, gnu::section(".vanto.version")]] const TestVersionBlock testVersionBlock = {
    {'V', 'N', 'T', 'V'},
    {1, 0x00020001, 0x00070000, 0x00020001, 0x00070000, 0, 0},
    "FileVersion\0"
    "2.1.7.0\0",
};

std::string text(const com::String& s) { return s.text(); }

std::string failureText(const com::Exception& exception)
{
    com::AutoreleaseScope scope;
    return text(e::Trace::text(exception.trace()));
}

class TestApplication : public com::Application {
public:
    using com::Application::Application;
    int main() override
    {
        if (fail)
            throw e::Failure("Theme missing");
        return 3;
    }
    bool fail = false;
};

// The application object is one per process: each case runs in a child of its own, which
// reports what went wrong on standard error and exits with 0 only when all went well.
template <class Body>
std::string inChild(Body body)
{
    platform::Result<platform::PipeEnds> ends = platform::system::pipe();
    if (!ends)
        return "pipe";
    pid_t pid = platform::system::fork().value();
    if (pid == 0) {
        ends->read.reset();
        std::string problem;
        try {
            problem = body();
        } catch (const com::Exception& exception) {
            problem = "exception: " + failureText(exception);
        }
        if (!problem.empty() && !platform::system::writeAll(ends->write.get(), problem))
            std::_Exit(2);
        std::_Exit(problem.empty() ? 0 : 1);
    }
    ends->write.reset();
    std::string problem = platform::system::readAll(ends->read.get()).value();
    int status = platform::system::waitpid(pid).value();
    if (!WIFEXITED(status))
        return "child died: " + problem;
    return problem;
}

#define CHECK(condition)                                                                                               \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            return std::string("failed: " #condition);                                                                 \
    } while (0)

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = platform::system::mkdtemp("/tmp/vanto-application-XXXXXX").value();
        environment.set("XDG_DATA_HOME", folder + "/data");
    }
    void TearDown() override { testing_support::removeTree(folder); }

    static void touch(const std::string& path, int hoursAgo)
    {
        (void)platform::system::open(path, O_WRONLY | O_CREAT, 0600);
        struct timespec times[2];
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= hoursAgo * 3600;
        times[1] = times[0];
        (void)platform::system::utimensat(path, times, AT_SYMLINK_NOFOLLOW);
    }
    static bool exists(const std::string& path) { return bool(platform::system::lstat(path)); }

    testing_support::EnvironmentScope environment;
    std::string folder;
};

TEST_F(ApplicationTest, OneSingletonWithItsNamesAndKeys)
{
    EXPECT_STREQ(com::Application::name(), "Application");
    EXPECT_EQ(com::Application::runMain(), 0);
    EXPECT_EQ(inChild([]() -> std::string {
                  static TestApplication application("Vanto");
                  CHECK(com::Application::singleton() == &application);
                  CHECK(std::string(com::Application::name()) == "Vanto");
                  CHECK(std::string(application.registryName()) == "Vanto");
                  CHECK(std::string(application.dataKeyName()) == "Vanto");
                  CHECK(text(application.registryKey()) == "Software\\Tessaveron\\Vanto");
                  CHECK(text(application.registryKey("Window", "Home")) == "Software\\Tessaveron\\Vanto\\Window\\Home");
                  CHECK(text(application.dataKey("Sign-on")) == "Software\\Tessaveron\\Vanto\\Sign-on");
                  CHECK(com::Application::runMain() == 3);
                  try {
                      TestApplication second("Other");
                      return std::string("a second application was made");
                  } catch (const com::ApplicationSingletonException& exception) {
                      CHECK(failureText(exception) == "Cannot have two Application objects!");
                  }
                  CHECK(com::Application::singleton() == &application);
                  return std::string();
              }),
              "");
    // A destroyed application leaves no singleton behind, and another may be made.
    EXPECT_EQ(inChild([]() -> std::string {
                  {
                      TestApplication first("Vanto");
                  }
                  CHECK(com::Application::singleton() == nullptr);
                  TestApplication second("Other");
                  CHECK(com::Application::singleton() == &second);
                  return std::string();
              }),
              "");
    EXPECT_EQ(inChild([]() -> std::string {
                  static TestApplication application("Vanto", "Registry");
                  CHECK(text(application.dataKey()) == "Software\\Tessaveron\\Registry");
                  return std::string();
              }),
              "");
}

TEST_F(ApplicationTest, TheProcessMainRunsTheApplicationAndShowsItsFailure)
{
    // Without an application the exit code is 0.
    const char* argv[] = {"vanto", nullptr};
    EXPECT_EQ(com::Process::main(1, const_cast<char**>(argv)), 0);

    EXPECT_EQ(inChild([]() -> std::string {
                  static std::string boxes;
                  platform::setMessageBoxHandler(
                      [](const std::string& caption, const std::string& body, unsigned flags) {
                          boxes += caption + ": " + body + (flags & platform::MB_TASKMODAL ? " (task modal)\n" : "\n");
                          return platform::IDOK;
                      });
                  static TestApplication application("Vanto");
                  const char* withUser[] = {"vanto", "--user=bob", nullptr};
                  CHECK(com::Process::main(2, const_cast<char**>(withUser)) == 3);
                  CHECK(boxes.empty());
                  application.fail = true;
                  CHECK(com::Process::main(2, const_cast<char**>(withUser)) == 1);
                  CHECK(boxes == "Vanto - Process: Theme missing (task modal)\n");
                  return std::string();
              }),
              "");
}

TEST_F(ApplicationTest, OldFilesAreClearedAndYoungOnesKept)
{
    std::string root = folder + "/clear";
    ASSERT_TRUE(platform::system::mkdir(root, 0700));
    ASSERT_TRUE(platform::system::mkdir(root + "/young", 0700));
    ASSERT_TRUE(platform::system::mkdir(root + "/emptied", 0700));
    touch(root + "/two-hours", 2);
    touch(root + "/three-hours", 3);
    touch(root + "/young/file", 0);
    touch(root + "/emptied/old", 5);
    EXPECT_FALSE(com::Application::clearTemporaryFolder(com::String((root + "/").c_str())));
    EXPECT_TRUE(exists(root + "/two-hours"));
    EXPECT_FALSE(exists(root + "/three-hours"));
    EXPECT_TRUE(exists(root + "/young/file"));
    EXPECT_FALSE(exists(root + "/emptied"));

    try {
        com::Application::clearTemporaryFolder(com::String((folder + "/missing/").c_str()));
        FAIL();
    } catch (const e::Win32& failure) {
        std::string message = failureText(failure);
        EXPECT_EQ(message.substr(0, message.find('\n')), "Unable to clear temporary folder");
    }
}

TEST_F(ApplicationTest, TemporaryNamesAreCreatedExclusivelyInAPrivateFolderPerProcess)
{
    std::string base = folder + "/data/Tessaveron/Vanto/Temporary";
    // A folder of a program that has ended (its lock is free) and one of a running program.
    std::filesystem::create_directories(base + "/dead-1/sub");
    std::filesystem::create_directories(base + "/alive-2");
    std::filesystem::permissions(base, std::filesystem::perms::owner_all);
    touch(base + "/dead-1/.lock", 5);
    touch(base + "/dead-1/sub/old", 5);
    touch(base + "/alive-2/.lock", 5);
    touch(base + "/alive-2/old", 5);
    platform::FileDescriptor aliveLock = platform::system::open(base + "/alive-2/.lock", O_RDWR).value();
    platform::PipeEnds ends = platform::system::pipe().value();
    pid_t holder = platform::system::fork().value();
    if (holder == 0) {
        (void)platform::system::flock(aliveLock.get(), LOCK_EX);
        char c;
        ends.write.reset();
        (void)platform::system::read(ends.read.get(), &c, 1);
        std::_Exit(0);
    }
    aliveLock.reset();
    ends.read.reset();
    for (const char* dir : {"/dead-1/sub", "/dead-1", "/alive-2"})
        touch(base + dir, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the holder has its lock

    std::string result = inChild([&]() -> std::string {
        static TestApplication application("Vanto");
        com::String txt = application.temporaryFileName(".txt");
        com::String plain = application.temporaryFileName("txt");
        com::String none = application.temporaryFileName(nullptr);
        com::String dot = application.temporaryFileName(".");
        std::string own = text(application.temporaryFolder());
        CHECK(own.rfind(base + "/" + std::to_string(platform::system::processId()) + "-", 0) == 0);
        CHECK(own.back() == '/');
        platform::Result<struct stat> info = platform::system::stat(own);
        CHECK(info && (info->st_mode & 0777) == 0700);
        CHECK(text(txt).rfind(own + "Temporary File (", 0) == 0);
        CHECK(text(txt).size() == own.size() + std::string("Temporary File (abcd).txt").size());
        CHECK(text(txt).substr(text(txt).size() - 4) == ".txt");
        CHECK(text(plain).substr(text(plain).size() - 4) == ".txt");
        CHECK(!txt.equals(plain));
        CHECK(text(none).substr(text(none).size() - 4) == ".tmp");
        CHECK(text(dot).substr(text(dot).size() - 4) == ".tmp");
        CHECK(exists(text(txt)) && exists(text(plain)));
        CHECK(text(application.temporaryOutputFolder()) == own + "0001/");
        CHECK(text(application.temporaryOutputFolder()) == own + "0002/");
        // The ended program's folder is gone; the running one's is untouched.
        CHECK(!exists(base + "/dead-1"));
        CHECK(exists(base + "/alive-2/old"));
        // Output folders up to 9999, then the limit.
        for (int n = 3; n <= 9999; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "%04d", n);
            (void)platform::system::mkdir(own + name, 0700);
        }
        try {
            application.temporaryOutputFolder();
            return std::string("no limit");
        } catch (const e::Failure& failure) {
            CHECK(failureText(failure) == "Unable to prepare temporary output folder\nReached limit of output folders");
        }
        return std::string();
    });
    ends.write.reset();
    (void)platform::system::waitpid(holder);
    EXPECT_EQ(result, "");
}

// A killed program's folder is cleared at the next start however new its files are, when the
// process its name begins with has ended; a program's own folder goes when its application does.
TEST_F(ApplicationTest, AKilledProgramsFolderGoesAtOnceAndTheOwnGoesAtTheEnd)
{
    std::string base = folder + "/data/Tessaveron/Vanto/Temporary";
    pid_t ended = platform::system::fork().value();
    if (ended == 0)
        std::_Exit(0);
    (void)platform::system::waitpid(ended);
    const std::string killed = base + "/" + std::to_string(ended) + "-AbCdEf";
    std::filesystem::create_directories(killed + "/0001");
    std::filesystem::permissions(base, std::filesystem::perms::owner_all);
    touch(killed + "/.lock", 0);
    touch(killed + "/0001/report.rtf", 0);
    // A folder of the same age whose name names no process keeps waiting for its two hours.
    std::filesystem::create_directories(base + "/recent");
    touch(base + "/recent/.lock", 0);

    std::string result = inChild([&]() -> std::string {
        std::string own;
        {
            TestApplication application("Vanto");
            (void)application.temporaryFileName(".txt");
            (void)application.temporaryOutputFolder();
            own = text(application.temporaryFolder());
            CHECK(exists(own));
            CHECK(!exists(killed));
            CHECK(exists(base + "/recent/.lock"));
        }
        CHECK(!exists(own));
        return std::string();
    });
    EXPECT_EQ(result, "");
}

// At its end the application takes away what it wrote to its own folder, the output folders with
// all they hold, but a file a person saved there (from a viewer, say) stays, and keeps the folder.
TEST_F(ApplicationTest, AtTheEndOnlyWhatTheProgramWroteGoes)
{
    std::string result = inChild([&]() -> std::string {
        std::string own, document, output, pdf, kept;
        {
            TestApplication application("Vanto");
            document = text(application.temporaryFileName(".rtf"));
            output = text(application.temporaryOutputFolder());
            touch(output + "NAT00010.txt", 0);
            own = text(application.temporaryFolder());
            std::filesystem::create_directories(own + "00");
            pdf = own + "00/letter.pdf";
            touch(pdf, 0);
            application.noteTemporaryWrite(com::String(pdf.c_str()));
            kept = own + "00/letter (my copy).rtf";
            touch(kept, 0);
            // A name outside the own folder is never the program's to take.
            application.noteTemporaryWrite(com::String((folder + "/elsewhere.txt").c_str()));
            touch(folder + "/elsewhere.txt", 0);
        }
        CHECK(!exists(document));
        CHECK(!exists(output));
        CHECK(!exists(pdf));
        CHECK(exists(kept));
        CHECK(exists(folder + "/elsewhere.txt"));
        return std::string();
    });
    EXPECT_EQ(result, "");
    // The next start, in another process, leaves the young file a person saved.
    result = inChild([&]() -> std::string {
        std::string own;
        {
            TestApplication application("Vanto");
            (void)application.temporaryFileName(".xls");
            own = text(application.temporaryFolder());
            bool kept = false;
            for (const auto& entry :
                 std::filesystem::recursive_directory_iterator(folder + "/data/Tessaveron/Vanto/Temporary"))
                kept = kept || entry.path().filename() == "letter (my copy).rtf";
            CHECK(kept);
        }
        CHECK(!exists(own));
        return std::string();
    });
    EXPECT_EQ(result, "");
}

// The version block of the program file: the title shows its file version. The cases without a
// block or with version 0 run in copies of this program whose block objcopy has hidden or zeroed.
TEST_F(ApplicationTest, TitleShowsTheProgramFilesVersion)
{
    EXPECT_EQ(inChild([]() -> std::string {
                  static TestApplication application("Vanto");
                  com::VersionInfo* info = application.versionInfo();
                  CHECK(info != nullptr && info == application.versionInfo());
                  CHECK(info->fileVersion().toString() == "2.1.7.0");
                  CHECK(text(info->string("FileVersion")) == "2.1.7.0");
                  CHECK(text(application.title()) == "Vanto (2.1.7.0)");
                  return std::string();
              }),
              "");

    std::string program = platform::executableFile();
    struct Copy {
        std::string path, expected;
        std::vector<std::string> objcopy;
    };
    TestVersionBlock zero = testVersionBlock;
    for (int i = 1; i <= 4; ++i)
        zero.words[i] = 0;
    std::string zeroFile = folder + "/zero-version.bin";
    ASSERT_TRUE(
        platform::writePrivateFile(zeroFile, std::string_view(reinterpret_cast<const char*>(&zero), sizeof zero)));
    const Copy copies[] = {
        {folder + "/no-version", "missing", {"--rename-section", ".vanto.version=.vanto.hidden"}},
        {folder + "/version-zero", "Vanto ()", {"--update-section", ".vanto.version=" + zeroFile}},
    };
    for (const Copy& copy : copies) {
        std::vector<std::string> command = {"objcopy"};
        command.insert(command.end(), copy.objcopy.begin(), copy.objcopy.end());
        command.push_back(program);
        command.push_back(copy.path);
        platform::CapturedRun made = testing_support::runTool(command);
        ASSERT_EQ(made.exitCode, 0) << made.output;
        platform::CapturedRun run;
        {
            testing_support::EnvironmentScope child;
            child.set("VANTO_EXPECTED_TITLE", copy.expected);
            run = testing_support::runTool({copy.path, "--gtest_filter=ApplicationVersionChild.TitleOfThisProgram"});
        }
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << run.output;
    }
}

// What an application's life makes goes with it: two applications one after the other in one
// process (tests in one program, a program that makes a second) each see values of their own,
// made anew even where the second application takes the first one's address.
struct Counted {
    Counted() { ++made; }
    ~Counted() { ++ended; }
    int value = 0;
    static inline int made = 0;
    static inline int ended = 0;
};

TEST(ApplicationLocal, EachApplicationHasItsOwnValueDroppedAtItsEnd)
{
    static com::ApplicationLocal<Counted> local;
    // Without an application the value is the process's, kept until an application asks.
    local->value = 7;
    EXPECT_EQ(7, local->value);
    EXPECT_EQ(1, Counted::made);

    std::uint64_t firstLife = 0;
    {
        TestApplication first("First");
        firstLife = first.life();
        EXPECT_EQ(0, local->value) << "the application's own value, not the process's";
        EXPECT_EQ(1, Counted::ended);
        local->value = 1;
        EXPECT_EQ(1, local.get().value);
    }
    EXPECT_EQ(2, Counted::ended) << "the value ended with its application";
    {
        auto second = std::make_unique<TestApplication>("Second");
        EXPECT_GT(second->life(), firstLife);
        EXPECT_EQ(0, local->value);
        local->value = 2;
        second.reset();
    }
    EXPECT_EQ(3, Counted::ended);

    // An end that makes a value (a descriptor asking for another as it goes) has that value end
    // too; a holder destroyed before its application (as statics are at exit) leaves the
    // application's end harmless.
    auto holder = std::make_unique<com::ApplicationLocal<Counted>>();
    {
        TestApplication third("Third");
        third.atEnd([&] { local->value = 5; });
        (*holder)->value = 3;
        holder.reset();
        EXPECT_EQ(3, Counted::ended);
    }
    EXPECT_EQ(5, Counted::made);
    EXPECT_EQ(5, Counted::ended);
}

TEST(ApplicationVersionChild, TitleOfThisProgram)
{
    std::optional<std::string> expected = platform::system::environmentValue("VANTO_EXPECTED_TITLE");
    if (!expected)
        GTEST_SKIP() << "runs inside ApplicationTest.TitleShowsTheProgramFilesVersion";
    static TestApplication application("Vanto");
    if (*expected != "missing") {
        EXPECT_EQ(text(application.title()), *expected);
        return;
    }
    // Without a block nothing is kept: every call reads the file again and fails the same way.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            application.versionInfo();
            ADD_FAILURE() << "a version block was found";
        } catch (const e::Win32& failure) {
            EXPECT_NE(failureText(failure).find("GetFileVersionInfoSize"), std::string::npos) << failureText(failure);
        }
    }
    EXPECT_THROW(application.title(), e::Win32);
}

}  // namespace

#undef CHECK
