#include "platform/LocalDbServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "OutsideTool.h"
#include "TestDatabase.h"
#include "platform/KnownFolders.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"

using platform::LocalDbServer;

namespace {

const char* const Instance = "v11.0";
const char* const ChildVariable = "VANTO_LOCALDB_CHILD";

bool exists(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

bool waitFor(const std::function<bool()>& done, int seconds = 60)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

pid_t readPid(const std::string& path)
{
    std::ifstream in(path);
    long pid = 0;
    in >> pid;
    return pid_t(pid);
}

bool alive(pid_t pid)
{
    // A zombie counts as gone. The state comes from the process's status line, which the kernel
    // writes from its own record of the process; the command line, read from the process's
    // memory, once said a running server was gone in a loaded run.
    std::string path = "/proc/" + std::to_string(pid) + "/stat";
    platform::Result<platform::FileDescriptor> fd = platform::system::open(path, O_RDONLY);
    if (!fd)
        return false;
    char buffer[512];
    platform::Result<size_t> n = platform::system::read(fd->get(), buffer, sizeof buffer - 1);
    if (!n || *n == 0)
        return false;
    const std::string line(buffer, *n);
    // "pid (name) state …": the name may hold blanks and brackets, the state follows the last ")".
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos || close + 2 >= line.size())
        return false;
    const char state = line[close + 2];
    return state != 'Z' && state != 'X' && state != 'x';
}

// A home of its own for the suite: the data folder is made once, servers come and go.
class LocalDbServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (std::getenv(ChildVariable))
            return;
        char pattern[] = "/tmp/vanto-localdb.XXXXXX";
        root = ::mkdtemp(pattern);
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
            const char* value = std::getenv(name);
            if (value)
                saved[name] = value;
        }
        std::filesystem::create_directories(root + "/home");
        ::mkdir((root + "/run").c_str(), 0700);
        ::setenv("HOME", (root + "/home").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root + "/home/.local/share").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root + "/home/.config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        if (std::getenv(ChildVariable))
            return;
        LocalDbServer::releaseAll();
        platform::LocalDbPlaces places = LocalDbServer::places(Instance);
        pid_t pid = readPid(places.pidFile);
        if (pid > 0 && alive(pid))
            ::kill(pid, SIGKILL);
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
            if (saved.count(name))
                ::setenv(name, saved[name].c_str(), 1);
            else
                ::unsetenv(name);
        }
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // Another program using the instance: this test program again, running the child test below
    // with the folder it signals through.
    pid_t startChild(const std::string& signals)
    {
        std::filesystem::remove_all(signals);
        std::filesystem::create_directories(signals);
        ::setenv(ChildVariable, signals.c_str(), 1);
        pid_t pid = 0;
        try {
            pid = platform::startProcess(platform::executableFile(),
                                         {"--gtest_filter=LocalDbServerChild.UsesTheServer"}, std::string());
        } catch (const std::system_error& failure) {
            ADD_FAILURE() << failure.what();
        }
        ::unsetenv(ChildVariable);
        return pid;
    }
    std::string query(const std::string& sql, const std::string& instance = Instance)
    {
        platform::CapturedRun run =
            testing_support::runTool({"mariadb", "--no-defaults", "-S", LocalDbServer::places(instance).socket, "-u",
                                      LocalDbServer::userName(), "-N", "-B", "-e", sql});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run.output;
    }

    static std::string root;
    static std::map<std::string, std::string> saved;
};

// The bytes of the files below a folder.
std::uintmax_t folderBytes(const std::string& folder)
{
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            total += entry.file_size();
    return total;
}

std::string LocalDbServerTest::root;
std::map<std::string, std::string> LocalDbServerTest::saved;

// The second program: joins the instance, says which server it found, releases it when told.
TEST(LocalDbServerChild, UsesTheServer)
{
    const char* signals = std::getenv(ChildVariable);
    if (!signals)
        GTEST_SKIP() << "runs as the second program of LocalDbServerTest only";
    std::string folder = signals;
    LocalDbServer::ensureRunning(Instance);
    {
        std::ofstream ready(folder + "/ready.tmp");
        ready << readPid(LocalDbServer::places(Instance).pidFile) << "\n";
    }
    std::filesystem::rename(folder + "/ready.tmp", folder + "/ready");
    ASSERT_TRUE(waitFor([&] { return exists(folder + "/go"); }, 300));
    LocalDbServer::release(Instance);
}

TEST_F(LocalDbServerTest, TwoProgramsShareOneServerAndTheLastStopsIt)
{
    platform::LocalDbPlaces places = LocalDbServer::places(Instance);
    EXPECT_FALSE(LocalDbServer::isAnswering(Instance));
    EXPECT_EQ(places.socket.rfind(root + "/run/Tessaveron/LocalDB-v11.0-", 0), 0u) << places.socket;
    EXPECT_EQ(places.dataFolder, root + "/home/.local/share/Tessaveron/Vanto/LocalDB/v11.0/data");

    // This program starts it: a new data folder, networking off, files only in its own folder.
    EXPECT_EQ(LocalDbServer::ensureRunning(Instance), places.socket);
    EXPECT_TRUE(exists(places.dataFolder + "/mysql"));
    EXPECT_FALSE(exists(places.dataFolder + ".new"));
    EXPECT_EQ(query("select @@skip_networking, @@secure_file_priv"), "1\t" + places.filesFolder + "/\n");
    pid_t server = readPid(places.pidFile);
    ASSERT_GT(server, 0);

    // A second program finds it running and uses the same server.
    std::string signals = root + "/signals";
    pid_t child = startChild(signals);
    ASSERT_TRUE(waitFor([&] { return exists(signals + "/ready"); }));
    EXPECT_EQ(readPid(signals + "/ready"), server);

    // The first lets go: the second still uses it.
    LocalDbServer::release(Instance);
    EXPECT_TRUE(LocalDbServer::isAnswering(Instance));
    EXPECT_TRUE(alive(server));

    // The second lets go and was the last: it stops the server although it did not start it.
    std::ofstream(signals + "/go").close();
    EXPECT_EQ(platform::waitForProcess(child), 0);
    EXPECT_FALSE(alive(server));
    EXPECT_FALSE(LocalDbServer::isAnswering(Instance));
    EXPECT_FALSE(exists(places.pidFile));

    // The other way round: the second program starts it, this one joins and stops it last.
    child = startChild(signals);
    ASSERT_TRUE(waitFor([&] { return exists(signals + "/ready"); }));
    pid_t second = readPid(signals + "/ready");
    EXPECT_TRUE(alive(second));
    LocalDbServer::ensureRunning(Instance);
    EXPECT_EQ(readPid(places.pidFile), second);
    std::ofstream(signals + "/go").close();
    EXPECT_EQ(platform::waitForProcess(child), 0);
    EXPECT_TRUE(alive(second));
    EXPECT_TRUE(LocalDbServer::isAnswering(Instance));
    LocalDbServer::release(Instance);
    EXPECT_TRUE(waitFor([&] { return !alive(second); }, 5));
    EXPECT_FALSE(LocalDbServer::isAnswering(Instance));
}

// A program killed while it used the server leaves the server running: the next program finds it
// and uses it, and, the last user now, stops it when it lets go.
// What stands at the socket is the server only where it greets, or keeps a connect silently: a
// connect taken and ended without a word is a server killed a moment ago, whose process the
// system is still tearing down, and is not answering.
TEST_F(LocalDbServerTest, AConnectEndedWithoutTheGreetingIsNoServer)
{
    const std::string socketPath = LocalDbServer::places(Instance).socket;
    std::filesystem::create_directories(std::filesystem::path(socketPath).parent_path());
    struct Case {
        const char* what;
        int greeting;  // -1: the connect is ended unanswered; 0: kept silently; 1: greeted
        bool answering;
    };
    for (const Case& c :
         {Case{"ended unanswered", -1, false}, Case{"kept silently", 0, true}, Case{"greeted", 1, true}}) {
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(listener, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
        ::unlink(socketPath.c_str());
        ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
        ASSERT_EQ(::listen(listener, 4), 0);
        std::thread server([&] {
            const int taken = ::accept(listener, nullptr, nullptr);
            if (taken < 0)
                return;
            if (c.greeting > 0) {
                EXPECT_EQ(::write(taken, "J", 1), 1);
            }
            if (c.greeting == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            ::close(taken);
        });
        EXPECT_EQ(LocalDbServer::isAnswering(Instance), c.answering) << c.what;
        server.join();
        ::close(listener);
        ::unlink(socketPath.c_str());
    }
}

TEST_F(LocalDbServerTest, AKilledProgramsServerIsReusedAndStoppedByTheNext)
{
    platform::LocalDbPlaces places = LocalDbServer::places(Instance);
    std::string signals = root + "/signals";
    pid_t child = startChild(signals);
    ASSERT_TRUE(waitFor([&] { return exists(signals + "/ready"); }));
    pid_t server = readPid(signals + "/ready");
    ASSERT_TRUE(alive(server));
    ::kill(child, SIGKILL);
    platform::waitForProcess(child);
    EXPECT_TRUE(alive(server));

    EXPECT_EQ(LocalDbServer::ensureRunning(Instance), places.socket);
    EXPECT_EQ(readPid(places.pidFile), server);
    EXPECT_EQ(query("select 1"), "1\n");
    LocalDbServer::release(Instance);
    EXPECT_TRUE(waitFor([&] { return !alive(server); }, 5));
    EXPECT_FALSE(LocalDbServer::isAnswering(Instance));
}

TEST_F(LocalDbServerTest, RecoversWhatAKilledServerLeft)
{
    platform::LocalDbPlaces places = LocalDbServer::places(Instance);
    LocalDbServer::ensureRunning(Instance);
    query("create database if not exists kept; create table if not exists kept.t (n int); "
          "insert into kept.t values (7)");
    pid_t killed = readPid(places.pidFile);
    ASSERT_GT(killed, 0);
    ::kill(killed, SIGKILL);
    // Its memory goes before its files: wait until the socket has been let go too.
    ASSERT_TRUE(waitFor([&] { return !alive(killed) && !LocalDbServer::isAnswering(Instance); }));
    // The socket and the pid file stay behind.
    EXPECT_TRUE(exists(places.socket));
    EXPECT_TRUE(exists(places.pidFile));

    LocalDbServer::ensureRunning(Instance);
    pid_t fresh = readPid(places.pidFile);
    EXPECT_NE(fresh, killed);
    EXPECT_EQ(query("select n from kept.t"), "7\n");
    LocalDbServer::release(Instance);
    EXPECT_TRUE(waitFor([&] { return !alive(fresh); }, 5));

    // A socket nobody listens on and a pid file naming some other live process (this one): both
    // are cleared, and that process is left alone.
    {
        platform::FileDescriptor fd = platform::system::socket(AF_UNIX, SOCK_STREAM, 0).value();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, places.socket.c_str());
        ASSERT_TRUE(platform::system::bind(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address));
        std::ofstream(places.pidFile) << ::getpid() << "\n";
    }
    EXPECT_FALSE(LocalDbServer::isAnswering(Instance));
    LocalDbServer::ensureRunning(Instance);
    EXPECT_NE(readPid(places.pidFile), ::getpid());
    EXPECT_EQ(query("select n from kept.t"), "7\n");
    LocalDbServer::release(Instance);
    EXPECT_FALSE(LocalDbServer::isAnswering(Instance));
}

// The environment that named the server's places changes before the release (a test's private
// home put back): the server is still found where this program joined it and stopped by its last
// user, at releaseAll (as at the program's end) and at releaseUnder of the home, and its marker
// names the program that started it.
TEST_F(LocalDbServerTest, AServerIsStoppedWhereItWasStartedWhateverTheEnvironmentNamesNow)
{
    for (const bool atTheEnd : {true, false}) {
        SCOPED_TRACE(atTheEnd ? "releaseAll" : "releaseUnder");
        const platform::LocalDbPlaces places = LocalDbServer::places(Instance);
        LocalDbServer::ensureRunning(Instance);
        const pid_t server = readPid(places.pidFile);
        ASSERT_GT(server, 0);
        std::ifstream marker(places.runtimeFolder + "/started");
        std::string pid, startedBy;
        std::getline(marker, pid);
        std::getline(marker, startedBy);
        EXPECT_EQ(pid, std::to_string(server));
        EXPECT_EQ(startedBy, "started by " + std::to_string(::getpid()) + " " + platform::executableFile());
        const std::string home = std::getenv("XDG_DATA_HOME");
        ::setenv("XDG_DATA_HOME", (root + "/elsewhere").c_str(), 1);
        if (atTheEnd)
            LocalDbServer::releaseAll();
        else
            LocalDbServer::releaseUnder(root + "/home");
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
        // A server ends a while after it is asked to, longer under a loaded or instrumented run.
        EXPECT_TRUE(waitFor([&] { return !alive(server); }, 30));
        EXPECT_TRUE(waitFor([&] { return !LocalDbServer::isAnswering(Instance); }, 30));
    }
}

// A new data folder is a desktop's size, running, and flushes every commit; a data folder made
// with the server's own defaults (a 96 MB redo log) still starts, with its log resized to the
// desktop's, and keeps its rows.
TEST_F(LocalDbServerTest, DataFoldersAreADesktopsSizeAndOldOnesStillStart)
{
    const std::string fresh = "fresh";
    platform::LocalDbPlaces places = LocalDbServer::places(fresh);
    LocalDbServer::ensureRunning(fresh);
    EXPECT_EQ(query("select @@innodb_flush_log_at_trx_commit, @@innodb_doublewrite", fresh), "1\t1\n");
    EXPECT_LT(folderBytes(places.instanceFolder), std::uintmax_t(48) << 20);
    LocalDbServer::release(fresh);

    const std::string older = "older";
    places = LocalDbServer::places(older);
    std::filesystem::create_directories(places.instanceFolder);
    platform::CapturedRun made = testing_support::runTool(
        {"mariadb-install-db", "--no-defaults", "--datadir=" + places.dataFolder, "--user=" + LocalDbServer::userName(),
         "--auth-root-authentication-method=socket", "--skip-test-db"});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const std::string log = places.dataFolder + "/ib_logfile0";
    ASSERT_EQ(std::filesystem::file_size(log), std::uintmax_t(96) << 20);
    for (int start = 0; start < 2; ++start) {
        LocalDbServer::ensureRunning(older);
        if (start == 0)
            query("create database kept; create table kept.t (n int); insert into kept.t values (7)", older);
        EXPECT_EQ(query("select n from kept.t", older), "7\n");
        LocalDbServer::release(older);
    }
    EXPECT_EQ(std::filesystem::file_size(log), std::uintmax_t(16) << 20);
}

TEST(LocalDbServerNames, InstanceNamesAreChecked)
{
    for (const char* good : {"v11.0", "A_b-1", "x"})
        EXPECT_TRUE(LocalDbServer::isValidInstanceName(good)) << good;
    const std::string bads[] = {"", ".x", "-x", "a/b", "../x", "a b", "a;b", "a\nb", std::string(65, 'a')};
    for (const std::string& bad : bads) {
        EXPECT_FALSE(LocalDbServer::isValidInstanceName(bad)) << bad;
        EXPECT_THROW(LocalDbServer::places(bad), std::runtime_error) << bad;
    }
}

}  // namespace
