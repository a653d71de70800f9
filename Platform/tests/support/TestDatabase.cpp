#include "TestDatabase.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "OutsideTool.h"
#include "platform/System.h"

// MariaDB Connector/ODBC 3.1 keeps 1 KiB of every connection made with its multi-statement
// option. The suppression names only the driver's own module: nothing of ours is allocated
// inside it. (Defined here, beside the servers, so every test program that talks to a database
// links it in.) It replaces the user interface's weak hook, so it names Pango's font caches too
// (winGdiText.cpp) for the programs that link both.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libmaodbc.so\nleak:libfontconfig.so\nleak:libpangoft2-1.0.so\n";
}

// MariaDB Connector/ODBC 3.1 keeps its connection lock after some failed or multi-statement
// texts sent with SQLExecDirect: odbc::Command sends batches in two calls for that reason, but a
// second statement that an ordinary connection refuses (a test checks the refusal) still leaves
// the lock held. ThreadSanitizer then sees every later call of ours that takes a lock while the
// driver's is still held as an inverted order, and the driver destroying its held lock when the
// connection is freed. Both reports are about the driver's own lock; only its module is named,
// so races and lock orders of ours are still reported.
// psqlODBC takes its own statement and connection locks in one order in SQLExecDirect and in the
// other in SQLParamData (data at execution): a cycle of two locks of the driver's, named by the
// driver function that closes it.
extern "C" __attribute__((used, visibility("default"))) const char* __tsan_default_suppressions()
{
    return "deadlock:libmaodbc.so\n"
           "mutex:libmaodbc.so\n"
           "deadlock:SQLParamData\n";
}

namespace testsupport {

namespace {

std::string sourceDir()
{
    const char* dir = std::getenv("VANTO_SOURCE_DIR");
#ifdef VANTO_SOURCE_DIR
    if (!dir)
        dir = VANTO_SOURCE_DIR;
#endif
    if (!dir)
        throw std::runtime_error("VANTO_SOURCE_DIR is not set");
    return dir;
}

// Private servers of this process, when tools/test did not start shared ones.
struct PrivateServers {
    std::string folder;
    std::string mariadb;
    std::string postgresql;

    PrivateServers()
    {
        char templ[] = "/tmp/vanto-servers.XXXXXX";
        if (!mkdtemp(templ))
            throw std::runtime_error("mkdtemp failed");
        folder = templ;
        platform::CapturedRun started =
            testing_support::runTool({sourceDir() + "/tools/test-servers", "start", folder});
        if (started.exitCode != 0)
            throw std::runtime_error("Could not start the test database servers:\n" + started.output);
        const std::string& output = started.output;
        size_t at = 0;
        while (at < output.size()) {
            size_t end = output.find('\n', at);
            if (end == std::string::npos)
                end = output.size();
            std::string line = output.substr(at, end - at);
            at = end + 1;
            auto take = [&](const char* name, std::string& into) {
                size_t n = std::strlen(name);
                if (line.compare(0, n, name) == 0 && line.size() > n && line[n] == '=')
                    into = line.substr(n + 1);
            };
            take("VANTO_TEST_MARIADB_SOCKET", mariadb);
            take("VANTO_TEST_PGSQL_SOCKET_DIR", postgresql);
        }
    }

    ~PrivateServers()
    {
        testing_support::runTool({sourceDir() + "/tools/test-servers", "stop", folder});
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

PrivateServers& privateServers()
{
    static PrivateServers servers;
    return servers;
}

}  // namespace

namespace {

// Debian's `psql` is a Perl wrapper that chooses a version at every call; the tests call the
// client thousands of times, and on a busy machine the wrapper was most of a client's time. The
// newest server's own client, as tools/test-servers chooses the server.
const std::string& psqlProgram()
{
    static const std::string program = [] {
        std::string best = "psql";
        int bestVersion = -1;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ignored)) {
            const std::string name = entry.path().filename().string();
            const std::filesystem::path client = entry.path() / "bin" / "psql";
            if (name.empty() || name.find_first_not_of("0123456789.") != std::string::npos ||
                !std::filesystem::exists(client, ignored))
                continue;
            const int version = std::atoi(name.c_str());
            if (version > bestVersion) {
                bestVersion = version;
                best = client.string();
            }
        }
        return best;
    }();
    return program;
}

}  // namespace

const char* serverName(Server server) { return server == Server::MariaDB ? "MariaDB" : "PostgreSQL"; }

std::string serverAddress(Server server)
{
    const char* shared =
        std::getenv(server == Server::MariaDB ? "VANTO_TEST_MARIADB_SOCKET" : "VANTO_TEST_PGSQL_SOCKET_DIR");
    if (shared && *shared)
        return shared;
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    PrivateServers& servers = privateServers();
    return server == Server::MariaDB ? servers.mariadb : servers.postgresql;
}

namespace {

// An attribute value as the ODBC grammar wants it: plain when it holds nothing special (psqlODBC
// keeps braces as part of the value), else in braces with a closing brace doubled.
std::string attributeValue(const std::string& value)
{
    if (value.find_first_of(";{}= ") == std::string::npos)
        return value;
    std::string text = "{";
    for (char c : value) {
        text += c;
        if (c == '}')
            text += '}';
    }
    return text + "}";
}

}  // namespace

std::string connectionString(Server server, const std::string& database)
{
    // Text crosses MariaDB connections as Windows-1252 (its latin1 is that code page).
    if (server == Server::MariaDB)
        return "Driver={MariaDB Unicode};Socket=" + attributeValue(serverAddress(server)) +
            ";User=root;Database=" + attributeValue(database) + ";CHARSET=latin1;";
    return "Driver={PostgreSQL Unicode};Servername=" + attributeValue(serverAddress(server)) +
        ";Port=5432;Username=postgres;Database=" + attributeValue(database) + ";";
}

std::string uniqueDatabaseName(const std::string& prefix)
{
    static std::atomic<int> counter{0};
    // Process ids come round again on servers kept between runs, where a run that ended badly
    // leaves its databases: a random part per process keeps the names apart.
    static const std::string salt = [] {
        std::random_device source;
        char text[9];
        std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(source()) & 0xFFFFFFu);
        return std::string(text);
    }();
    return prefix + "_" + std::to_string(getpid()) + salt + "_" + std::to_string(++counter);
}

std::string runSql(Server server, const std::string& database, const std::string& sql)
{
    std::vector<std::string> argv;
    if (server == Server::MariaDB)
        argv = {"mariadb", "--no-defaults", "-S", serverAddress(server), "-uroot", "-N", "-B", "-e", sql};
    else
        argv = {psqlProgram(), "-h", serverAddress(server), "-U", "postgres", "-X", "-A", "-t",
                "-q",          "-v", "ON_ERROR_STOP=1",     "-c", sql};
    if (!database.empty()) {
        if (server == Server::MariaDB)
            argv.insert(argv.begin() + 5, "-D" + database);
        else
            argv.insert(argv.begin() + 5, {"-d", database});
    }
    platform::CapturedRun run = testing_support::runTool(argv);
    if (run.exitCode != 0)
        throw std::runtime_error(std::string(serverName(server)) + " client failed: " + run.output);
    return run.output;
}

void createDatabase(Server server, const std::string& database) { runSql(server, "", "CREATE DATABASE " + database); }

void dropDatabase(Server server, const std::string& database)
{
    // A session a failed test left open must not keep the database.
    runSql(server, "", "DROP DATABASE IF EXISTS " + database + (server == Server::PostgreSQL ? " WITH (FORCE)" : ""));
}

namespace {

// The run's templates of a server are kept beside its socket, so they end with the server.
std::string templateBase(Server server, const std::string& key)
{
    std::filesystem::path address = serverAddress(server);
    std::filesystem::path folder = server == Server::MariaDB ? address.parent_path() : address;
    return (folder / ("template-" + key)).string();
}

void runClient(const std::vector<std::string>& argv, const std::string& input, const std::string& what)
{
    platform::CapturedRun run = testing_support::runTool(argv, input);
    if (run.exitCode != 0)
        throw std::runtime_error(what + " failed: " + run.output);
}

// The PostgreSQL database that holds the run's template for the key, from which the server copies
// new databases. It takes its name only once it is whole.
std::string templateDatabase(const std::string& key) { return "vanto_template_" + key; }

void runDump(Server server, const std::string& database, const std::string& dump, const std::string& what)
{
    const std::string address = serverAddress(server);
    if (server == Server::MariaDB) {
        namespace sys = platform::system;
        platform::FileDescriptor file = sys::open(dump, O_RDONLY).value();
        runClient({"mariadb", "--no-defaults", "-S", address, "-uroot", "-D" + database},
                  sys::readAll(file.get()).value(), what);
    } else {
        runClient({psqlProgram(), "-h", address, "-U", "postgres", "-X", "-q", "-v", "ON_ERROR_STOP=1", "-d", database,
                   "-f", dump},
                  {}, what);
    }
}

}  // namespace

void createDatabaseLike(Server server, const std::string& database, const std::string& key)
{
    if (server == Server::PostgreSQL) {
        const std::string copy = templateDatabase(key);
        if (runSql(server, "", "select count(*) from pg_database where datname = '" + copy + "'") == "1\n") {
            runSql(server, "", "CREATE DATABASE " + database + " TEMPLATE " + copy);
            return;
        }
    }
    createDatabase(server, database);
}

void prepareFromTemplate(Server server, const std::string& database, const std::string& key,
                         const std::function<void()>& prepare)
{
    namespace sys = platform::system;
    // A database that has its tables already (a second sign-in on it) is the job's alone.
    const std::string tables = runSql(
        server, database,
        server == Server::MariaDB ? "select count(*) from information_schema.tables where table_schema = database()"
                                  : "select count(*) from information_schema.tables where table_schema = 'public'");
    if (std::stoi(tables) != 0) {
        prepare();
        return;
    }
    const std::string base = templateBase(server, key);
    const std::string dump = base + ".sql";
    const std::string address = serverAddress(server);
    // Test processes of one run ask at once: the first makes the dump while the others wait. A
    // dump that has its name is whole, so the copies need not take turns.
    platform::FileDescriptor lock = sys::open(base + ".lock", O_RDWR | O_CREAT, 0600).value();
    sys::flock(lock.get(), LOCK_EX).check();
    if (std::filesystem::exists(dump)) {
        lock = platform::FileDescriptor();
        runDump(server, database, dump, "Copying the template " + key);
        prepare();
        return;
    }
    prepare();
    // Written under another name and renamed, so that a dump that failed half-way is never taken.
    const std::string written = base + ".part";
    if (server == Server::MariaDB)
        runClient({"mariadb-dump", "--no-defaults", "-S", address, "-uroot", "--skip-dump-date",
                   "--result-file=" + written, database},
                  {}, "Dumping the template " + key);
    else {
        runClient(
            {"pg_dump", "-h", address, "-U", "postgres", "--no-owner", "--no-privileges", "-f", written, database}, {},
            "Dumping the template " + key);
        const std::string copy = templateDatabase(key);
        dropDatabase(server, copy + "_part");
        createDatabase(server, copy + "_part");
        runDump(server, copy + "_part", written, "Making the template database " + key);
        runSql(server, "", "ALTER DATABASE " + copy + "_part RENAME TO " + copy);
    }
    std::filesystem::rename(written, dump);
}

}  // namespace testsupport
