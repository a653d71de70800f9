#include "system/comApplication.h"
#include "system/comArgument.h"
#include "system/comProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/MessageBox.h"

namespace {

std::string text(const com::String& s) { return s.cString() ? s.cString() : ""; }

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
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "pipe";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        std::string problem;
        try {
            problem = body();
        } catch (const com::Exception& exception) {
            problem = "exception: " + failureText(exception);
        }
        if (!problem.empty() && ::write(pipeFds[1], problem.data(), problem.size()) < 0)
            std::_Exit(2);
        std::_Exit(problem.empty() ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string problem;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        problem.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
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
        char pattern[] = "/tmp/vanto-application-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        ::setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("XDG_DATA_HOME");
        std::system(("chmod -R u+rwx '" + folder + "' 2>/dev/null; rm -rf '" + folder + "'").c_str());
    }

    static void touch(const std::string& path, int hoursAgo)
    {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
        ::close(fd);
        struct timespec times[2];
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= hoursAgo * 3600;
        times[1] = times[0];
        ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
    }
    static bool exists(const std::string& path)
    {
        struct stat info;
        return ::lstat(path.c_str(), &info) == 0;
    }

    std::string folder;
};

}  // namespace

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
                  const char* argv[] = {"vanto", "--user=bob", nullptr};
                  CHECK(com::Process::main(2, const_cast<char**>(argv)) == 3);
                  CHECK(boxes.empty());
                  application.fail = true;
                  CHECK(com::Process::main(2, const_cast<char**>(argv)) == 1);
                  CHECK(boxes == "Vanto - Process: Theme missing (task modal)\n");
                  return std::string();
              }),
              "");
}

TEST_F(ApplicationTest, OldFilesAreClearedAndYoungOnesKept)
{
    std::string root = folder + "/clear";
    ASSERT_EQ(::mkdir(root.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((root + "/young").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((root + "/emptied").c_str(), 0700), 0);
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
    ASSERT_EQ(
        std::system(("mkdir -p '" + base + "/dead-1/sub' '" + base + "/alive-2' && chmod 700 '" + base + "'").c_str()),
        0);
    touch(base + "/dead-1/.lock", 5);
    touch(base + "/dead-1/sub/old", 5);
    touch(base + "/alive-2/.lock", 5);
    touch(base + "/alive-2/old", 5);
    int aliveLock = ::open((base + "/alive-2/.lock").c_str(), O_RDWR);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t holder = ::fork();
    if (holder == 0) {
        ::flock(aliveLock, LOCK_EX);
        char c;
        ::close(pipeFds[1]);
        (void)!::read(pipeFds[0], &c, 1);
        std::_Exit(0);
    }
    ::close(aliveLock);
    ::close(pipeFds[0]);
    for (const char* dir : {"/dead-1/sub", "/dead-1", "/alive-2"})
        touch(base + dir, 5);
    ::usleep(100000);  // the holder has its lock

    std::string result = inChild([&]() -> std::string {
        static TestApplication application("Vanto");
        com::String txt = application.temporaryFileName(".txt");
        com::String plain = application.temporaryFileName("txt");
        com::String none = application.temporaryFileName(nullptr);
        com::String dot = application.temporaryFileName(".");
        std::string own = text(application.temporaryFolder());
        CHECK(own.rfind(base + "/" + std::to_string(::getpid()) + "-", 0) == 0);
        CHECK(own.back() == '/');
        struct stat info;
        CHECK(::stat(own.c_str(), &info) == 0 && (info.st_mode & 0777) == 0700);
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
            ::mkdir((own + name).c_str(), 0700);
        }
        try {
            application.temporaryOutputFolder();
            return std::string("no limit");
        } catch (const e::Failure& failure) {
            CHECK(failureText(failure) == "Unable to prepare temporary output folder\nReached limit of output folders");
        }
        return std::string();
    });
    ::close(pipeFds[1]);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(result, "");
}
