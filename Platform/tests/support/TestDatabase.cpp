#include "TestDatabase.h"

#include <libpq-fe.h>
#include <mysql.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <strings.h>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include "FolderTestSupport.h"
#include "OutsideTool.h"
#include "platform/Files.h"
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
        // Stopped by the script once this process has gone, as a test's own server is: a test
        // program killed at its time limit or aborting runs no destructor, and its two servers
        // stayed up with their data in /tmp.
        setenv("VANTO_TEST_SERVERS_OWNER", std::to_string(getpid()).c_str(), 1);
        platform::CapturedRun started =
            testing_support::runTool({sourceDir() + "/tools/test-servers", "start", folder});
        unsetenv("VANTO_TEST_SERVERS_OWNER");
        if (started.exitCode != 0) {
            // What did start is stopped, and its folder goes: no destructor runs for a constructor
            // that throws.
            stop();
            throw std::runtime_error("Could not start the test database servers in " + folder + " (exit code " +
                                     std::to_string(started.exitCode) + "):\n" +
                                     (started.output.empty() ? "tools/test-servers said nothing\n" : started.output));
        }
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

    ~PrivateServers() { stop(); }

    void stop()
    {
        testing_support::runTool({sourceDir() + "/tools/test-servers", "stop", folder});
        platform::removeFolderTree(folder);
    }
};

PrivateServers& privateServers()
{
    static PrivateServers servers;
    return servers;
}

// Debian's `psql` is a Perl wrapper that chooses a version at every call. The newest server's own
// client, as tools/test-servers chooses the server; it replays PostgreSQL's dumps, whose COPY
// blocks only the client reads.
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

std::string codeKeySql(Server server, const std::string& code)
{
    if (server == Server::MariaDB)
        return "hex(upper(rtrim(" + code + ")))";
    return "upper(encode(convert_to(upper(rtrim(" + code + ")), 'WIN1252'), 'hex'))";
}

std::string codeKeySql(Server server, const std::vector<std::pair<std::string, std::string>>& values)
{
    for (const auto& [column, sql] : values)
        if (column == "identifier")
            return codeKeySql(server, sql);
    throw std::runtime_error("A code's key needs the row's identifier");
}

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
    return connectionString(server, database, serverAddress(server));
}

std::string connectionString(Server server, const std::string& database, const std::string& address)
{
    // Text crosses MariaDB connections as Windows-1252 (its latin1 is that code page).
    if (server == Server::MariaDB)
        return "Driver={MariaDB Unicode};Socket=" + attributeValue(address) +
            ";User=root;Database=" + attributeValue(database) + ";CHARSET=latin1;";
    return "Driver={PostgreSQL Unicode};Servername=" + attributeValue(address) +
        ";Port=5432;Username=postgres;Database=" + attributeValue(database) + ";";
}

std::string socketAt(Server server, const std::string& address)
{
    return server == Server::MariaDB ? address : address + "/.s.PGSQL.5432";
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

// ---------------------------------------------------------------------------------------------
// Sessions of the servers' own client libraries. A test sends SQL beside the program thousands of
// times a run; started as a command-line client each time, the clients were a third of what a
// server test cost. A session is kept for the next SQL on the same database and reset between
// uses, so no setting, temporary table or open transaction of one use reaches the next.

namespace {

[[noreturn]] void fail(Server server, const std::string& what)
{
    throw std::runtime_error(std::string(serverName(server)) + " client failed: " + what);
}

class Session {
public:
    virtual ~Session() = default;
    // What the server's command-line client prints for the statements; throws on a failure.
    virtual std::string run(const std::string& sql) = 0;
    // Clears what a use left in the session; false when it cannot be used again.
    virtual bool reset() = 0;
};

class MariaSession : public Session {
public:
    explicit MariaSession(const std::string& database) : _database(database)
    {
        // The server first: starting it may fail, and a handle taken before would leak then.
        const std::string socket = serverAddress(Server::MariaDB);
        static std::once_flag initialised;
        std::call_once(initialised, [] { mysql_library_init(0, nullptr, nullptr); });
        _mysql = mysql_init(nullptr);
        if (_mysql == nullptr)
            fail(Server::MariaDB, "out of memory");
        unsigned int protocol = MYSQL_PROTOCOL_SOCKET;
        mysql_options(_mysql, MYSQL_OPT_PROTOCOL, &protocol);
        mysql_options(_mysql, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        if (mysql_real_connect(_mysql, "localhost", "root", nullptr, database.empty() ? nullptr : database.c_str(), 0,
                               socket.c_str(), CLIENT_MULTI_STATEMENTS | CLIENT_MULTI_RESULTS) == nullptr) {
            std::string message = error();
            mysql_close(_mysql);
            fail(Server::MariaDB, message);
        }
    }
    ~MariaSession() override { mysql_close(_mysql); }

    std::string run(const std::string& sql) override
    {
        // The client's own DELIMITER lines (around a trigger's body) end statements where it says.
        std::vector<std::string> statements;
        if (splitAtDelimiters(sql, statements)) {
            std::string output;
            for (const std::string& statement : statements)
                output += send(statement);
            return output;
        }
        return send(sql);
    }

    bool reset() override
    {
        if (mysql_reset_connection(_mysql) != 0)
            return false;
        return _database.empty() || mysql_select_db(_mysql, _database.c_str()) == 0;
    }

private:
    // The statements of a text with "delimiter" lines, as the client reads them; false without any.
    static bool splitAtDelimiters(const std::string& sql, std::vector<std::string>& statements)
    {
        auto isDelimiterLine = [](const std::string& line, std::string& delimiter) {
            const std::size_t start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line.size() - start < 10 ||
                strncasecmp(line.c_str() + start, "delimiter", 9) != 0 ||
                (line[start + 9] != ' ' && line[start + 9] != '\t'))
                return false;
            const std::size_t from = line.find_first_not_of(" \t", start + 9);
            const std::size_t to = line.find_last_not_of(" \t\r");
            if (from == std::string::npos)
                return false;
            delimiter = line.substr(from, to - from + 1);
            return true;
        };
        std::vector<std::string> lines;
        for (std::size_t start = 0; start <= sql.size();) {
            std::size_t end = sql.find('\n', start);
            if (end == std::string::npos)
                end = sql.size();
            lines.push_back(sql.substr(start, end - start));
            start = end + 1;
        }
        std::string delimiter = ";";
        bool any = false;
        std::string pending;
        for (const std::string& line : lines) {
            std::string given;
            if (isDelimiterLine(line, given)) {
                any = true;
                delimiter = given;
                continue;
            }
            pending += line + "\n";
            for (std::size_t at; (at = pending.find(delimiter)) != std::string::npos;) {
                statements.push_back(pending.substr(0, at));
                pending.erase(0, at + delimiter.size());
            }
        }
        if (pending.find_first_not_of(" \t\r\n") != std::string::npos)
            statements.push_back(pending);
        return any;
    }

    std::string send(const std::string& sql)
    {
        std::string output;
        // The client sends nothing for an empty text; the server would call it an error.
        if (sql.find_first_not_of(" \t\r\n;") == std::string::npos)
            return output;
        if (mysql_real_query(_mysql, sql.data(), sql.size()) != 0)
            fail(Server::MariaDB, output + error());
        for (;;) {
            if (MYSQL_RES* result = mysql_store_result(_mysql)) {
                print(result, output);
                mysql_free_result(result);
            } else if (mysql_field_count(_mysql) != 0)
                fail(Server::MariaDB, output + error());
            const int next = mysql_next_result(_mysql);
            if (next < 0)
                break;
            if (next > 0)
                fail(Server::MariaDB, output + error());
        }
        return output;
    }

    std::string error() const
    {
        return "ERROR " + std::to_string(mysql_errno(_mysql)) + " (" + mysql_sqlstate(_mysql) +
            ") at line 1: " + mysql_error(_mysql) + "\n";
    }

    // A result as `mariadb -N -B` prints it.
    static void print(MYSQL_RES* result, std::string& output)
    {
        const unsigned int columns = mysql_num_fields(result);
        while (MYSQL_ROW row = mysql_fetch_row(result)) {
            const unsigned long* lengths = mysql_fetch_lengths(result);
            for (unsigned int at = 0; at < columns; ++at) {
                if (at > 0)
                    output += '\t';
                if (row[at] == nullptr) {
                    output += "NULL";
                    continue;
                }
                for (unsigned long i = 0; i < lengths[at]; ++i) {
                    const char c = row[at][i];
                    switch (c) {
                    case '\0': output += "\\0"; break;
                    case '\t': output += "\\t"; break;
                    case '\n': output += "\\n"; break;
                    case '\\': output += "\\\\"; break;
                    default: output += c;
                    }
                }
            }
            output += '\n';
        }
    }

    std::string _database;
    MYSQL* _mysql = nullptr;
};

class PgSession : public Session {
public:
    explicit PgSession(const std::string& database)
    {
        const std::string host = serverAddress(Server::PostgreSQL);
        const char* keys[] = {"host", "port", "user", "dbname", "client_encoding", nullptr};
        const char* values[] = {host.c_str(), "5432", "postgres", database.empty() ? "postgres" : database.c_str(),
                                "UTF8",       nullptr};
        _connection = PQconnectdbParams(keys, values, 0);
        if (PQstatus(_connection) != CONNECTION_OK) {
            std::string message = PQerrorMessage(_connection);
            PQfinish(_connection);
            fail(Server::PostgreSQL, message);
        }
        PQsetNoticeProcessor(
            _connection, [](void* into, const char* message) { static_cast<std::string*>(into)->append(message); },
            &_notices);
    }
    ~PgSession() override { PQfinish(_connection); }

    std::string run(const std::string& sql) override
    {
        _notices.clear();
        if (PQsendQuery(_connection, sql.c_str()) == 0)
            fail(Server::PostgreSQL, PQerrorMessage(_connection));
        std::string rows;
        std::string failure;
        while (PGresult* result = PQgetResult(_connection)) {
            switch (PQresultStatus(result)) {
            case PGRES_TUPLES_OK: print(result, rows); break;
            case PGRES_COMMAND_OK:
            case PGRES_EMPTY_QUERY: break;
            case PGRES_COPY_IN:
            case PGRES_COPY_OUT:
            case PGRES_COPY_BOTH:
                PQclear(result);
                PQfinish(_connection);
                _connection = nullptr;
                fail(Server::PostgreSQL, "COPY is not read through a test's session");
            default:
                if (failure.empty())
                    failure = PQresultErrorMessage(result);
            }
            PQclear(result);
        }
        // psql writes its notices unbuffered and its rows at its end: the notices come first.
        std::string output = _notices + rows;
        if (!failure.empty())
            fail(Server::PostgreSQL, output + failure);
        return output;
    }

    bool reset() override
    {
        if (_connection == nullptr || PQstatus(_connection) != CONNECTION_OK)
            return false;
        if (PQtransactionStatus(_connection) != PQTRANS_IDLE && !command("ROLLBACK"))
            return false;
        return command("DISCARD ALL");
    }

private:
    bool command(const char* sql)
    {
        PGresult* result = PQexec(_connection, sql);
        const bool done = PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
        return done;
    }

    // A result as `psql -A -t` prints it.
    static void print(PGresult* result, std::string& output)
    {
        const int columns = PQnfields(result);
        for (int row = 0, rows = PQntuples(result); row < rows; ++row) {
            for (int at = 0; at < columns; ++at) {
                if (at > 0)
                    output += '|';
                if (!PQgetisnull(result, row, at))
                    output.append(PQgetvalue(result, row, at), PQgetlength(result, row, at));
            }
            output += '\n';
        }
    }

    PGconn* _connection = nullptr;
    std::string _notices;
};

// The idle sessions of the process, by server and database. A session in use is its user's alone,
// so SQL from several threads runs side by side as it did through separate clients.
class Sessions {
public:
    static Sessions& instance()
    {
        // Never destroyed: a test's SQL may run while the process ends.
        static Sessions* made = new Sessions();
        return *made;
    }

    std::string run(Server server, const std::string& database, const std::string& sql)
    {
        std::unique_ptr<Session> session = take(server, database);
        std::string output;
        try {
            output = session->run(sql);
        } catch (...) {
            give(server, database, std::move(session));
            throw;
        }
        give(server, database, std::move(session));
        return output;
    }

    // Ends the idle sessions on the database, before it is dropped, renamed or copied.
    void forget(Server server, const std::string& database)
    {
        std::lock_guard<std::mutex> guard(_lock);
        _idle.erase(std::make_pair(server, database));
    }

    // Ends the idle sessions on every database of the servers of the kind.
    void forgetServer(Server server)
    {
        std::lock_guard<std::mutex> guard(_lock);
        std::erase_if(_idle, [server](const auto& entry) { return entry.first.first == server; });
    }

    // Ends the idle sessions on the database but one, so that SQL run on it next takes that one and
    // sees no other session of this process.
    void forgetAllButOne(Server server, const std::string& database)
    {
        std::lock_guard<std::mutex> guard(_lock);
        auto [first, last] = _idle.equal_range(std::make_pair(server, database));
        if (first != last)
            _idle.erase(std::next(first), last);
    }

private:
    using Key = std::pair<Server, std::string>;

    std::unique_ptr<Session> take(Server server, const std::string& database)
    {
        {
            std::lock_guard<std::mutex> guard(_lock);
            auto found = _idle.find(std::make_pair(server, database));
            if (found != _idle.end()) {
                std::unique_ptr<Session> session = std::move(found->second);
                _idle.erase(found);
                return session;
            }
        }
        if (server == Server::MariaDB)
            return std::make_unique<MariaSession>(database);
        return std::make_unique<PgSession>(database);
    }

    void give(Server server, const std::string& database, std::unique_ptr<Session> session)
    {
        if (!session || !session->reset())
            return;
        std::lock_guard<std::mutex> guard(_lock);
        _idle.emplace(std::make_pair(server, database), std::move(session));
    }

    std::mutex _lock;
    std::multimap<Key, std::unique_ptr<Session>> _idle;
};

// A name for SQL text: every database and table of the tests is made of letters, digits and
// underscores. Databases are named bare, as the tests name them to the servers' clients; MariaDB's
// tables in its quotes, as their names keep their case.
const std::string& checkedName(const std::string& name)
{
    if (name.empty() ||
        name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") != std::string::npos)
        throw std::runtime_error("Not a name a test database may have: " + name);
    return name;
}

std::string quotedTable(const std::string& database, const std::string& table)
{
    return "`" + checkedName(database) + "`.`" + checkedName(table) + "`";
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

}  // namespace

std::string runSql(Server server, const std::string& database, const std::string& sql)
{
    return Sessions::instance().run(server, database, sql);
}

void forgetIdleSessions(Server server) { Sessions::instance().forgetServer(server); }

namespace {

// The processes of a server: MariaDB's one, or PostgreSQL's postmaster and its children.
std::vector<pid_t> serverProcesses(Server server, const std::string& folder)
{
    const std::string pidFile =
        server == Server::MariaDB ? folder + "/mariadb/pid" : folder + "/postgresql/data/postmaster.pid";
    const pid_t pid = std::atoi(testing_support::readFile(pidFile).c_str());
    // Ours: its command line names the data folder of this server, and no other's.
    const std::string cmdline = testing_support::readFile("/proc/" + std::to_string(pid) + "/cmdline");
    if (pid <= 0 || cmdline.find(folder) == std::string::npos)
        return {};
    std::vector<pid_t> found{pid};
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // The parent is the fourth field, after the name in parentheses.
        const std::string stat = testing_support::readFile(entry.path().string() + "/stat");
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        int parent = 0;
        char state = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == pid)
            found.push_back(std::atoi(name.c_str()));
    }
    return found;
}

}  // namespace

OwnServer::OwnServer(Server server) : _server(server)
{
    char folder[] = "/tmp/vanto-own-server.XXXXXX";
    if (!mkdtemp(folder))
        throw std::runtime_error("mkdtemp failed");
    _folder = folder;
    _variable = server == Server::MariaDB ? "VANTO_TEST_MARIADB_SOCKET" : "VANTO_TEST_PGSQL_SOCKET_DIR";
    if (const char* before = std::getenv(_variable.c_str()))
        _before = before;
    start();
}

OwnServer::~OwnServer()
{
    answerAgain();
    forgetIdleSessions(_server);
    testing_support::runTool(
        {sourceDir() + "/tools/test-servers", "stop", _folder, _server == Server::MariaDB ? "mariadb" : "postgresql"});
    if (_before)
        setenv(_variable.c_str(), _before->c_str(), 1);
    else
        unsetenv(_variable.c_str());
    forgetIdleSessions(_server);
    platform::removeFolderTree(_folder);
}

void OwnServer::start()
{
    // Stopped by the script should this process end before its destructor runs (a test killed or
    // aborting).
    setenv("VANTO_TEST_SERVERS_DURABLE", "1", 1);
    setenv("VANTO_TEST_SERVERS_OWNER", std::to_string(getpid()).c_str(), 1);
    platform::CapturedRun started = testing_support::runTool(
        {sourceDir() + "/tools/test-servers", "start", _folder, _server == Server::MariaDB ? "mariadb" : "postgresql"});
    unsetenv("VANTO_TEST_SERVERS_DURABLE");
    unsetenv("VANTO_TEST_SERVERS_OWNER");
    if (started.exitCode != 0)
        throw std::runtime_error("Could not start a test's own server in " + _folder + ":\n" + started.output);
    const std::size_t equals = started.output.find('=');
    std::string address = started.output.substr(equals + 1);
    while (!address.empty() && (address.back() == '\n' || address.back() == '\r'))
        address.pop_back();
    setenv(_variable.c_str(), address.c_str(), 1);
    // Sessions kept from the run's server would take SQL meant for this one.
    forgetIdleSessions(_server);
}

void OwnServer::crash()
{
    const std::vector<pid_t> processes = serverProcesses(_server, _folder);
    if (processes.empty())
        throw std::runtime_error("No server of its own runs in " + _folder);
    for (pid_t pid : processes)
        kill(pid, SIGKILL);
    // Gone once reaped: PostgreSQL takes a process that answers a signal, a zombie too, for a server
    // still running on its data.
    for (int i = 0; i < 800; ++i) {
        bool gone = true;
        for (pid_t pid : processes)
            gone = gone && kill(pid, 0) != 0;
        if (gone)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    forgetIdleSessions(_server);
}

namespace {

// Whether every thread of the process is stopped: a signal is delivered as each thread next runs, so
// a busy server may still answer a moment after kill() returned.
bool allThreadsStopped(pid_t pid)
{
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ignored)) {
        const std::string stat = testing_support::readFile(task.path().string() + "/stat");
        const std::size_t close = stat.rfind(')');
        if (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'T' && stat[close + 2] != 't')
            return false;
    }
    return true;
}

}  // namespace

StoppedProcesses::StoppedProcesses(const std::vector<pid_t>& processes, std::chrono::milliseconds longest)
{
    for (pid_t pid : processes)
        if (kill(pid, SIGSTOP) == 0)
            _stopped.push_back(pid);
    for (int i = 0; i < 400; ++i) {
        if (std::all_of(_stopped.begin(), _stopped.end(), allThreadsStopped))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    _resumer = std::thread([this, longest] {
        std::unique_lock<std::mutex> waiting(_lock);
        _ended.wait_for(waiting, longest, [this] { return _resumed; });
        for (pid_t pid : _stopped)
            kill(pid, SIGCONT);
    });
}

StoppedProcesses::~StoppedProcesses()
{
    {
        std::lock_guard<std::mutex> hold(_lock);
        _resumed = true;
    }
    _ended.notify_all();
    _resumer.join();
}

void OwnServer::stopAnswering(std::chrono::milliseconds longest)
{
    answerAgain();
    // PostgreSQL's sessions are children of its postmaster: those of the sessions open now too.
    const std::vector<pid_t> processes = serverProcesses(_server, _folder);
    if (processes.empty())
        throw std::runtime_error("No server of its own runs in " + _folder);
    _stopped = std::make_unique<StoppedProcesses>(processes, longest);
}

void OwnServer::answerAgain() { _stopped.reset(); }

namespace {

void dropNow(Server server, const std::string& database)
{
    Sessions::instance().forget(server, database);
    // A session a failed test left open must not keep the database.
    runSql(server, "",
           "DROP DATABASE IF EXISTS " + checkedName(database) + (server == Server::PostgreSQL ? " WITH (FORCE)" : ""));
}

// The run's templates of a server are kept beside its socket, so they end with the server.
std::string templateBase(Server server, const std::string& key)
{
    std::filesystem::path address = serverAddress(server);
    std::filesystem::path folder = server == Server::MariaDB ? address.parent_path() : address;
    return (folder / ("template-" + key)).string();
}

// The database that holds the run's template for the key. It is whole once the template's dump has
// its name, which it takes last.
std::string templateDatabase(const std::string& key) { return "vanto_template_" + key; }

bool templateMade(Server server, const std::string& key)
{
    std::error_code ignored;
    return std::filesystem::exists(templateBase(server, key) + ".sql", ignored);
}

void runClient(const std::vector<std::string>& argv, const std::string& input, const std::string& what)
{
    platform::CapturedRun run = testing_support::runTool(argv, input);
    if (run.exitCode != 0)
        throw std::runtime_error(what + " failed: " + run.output);
}

void runDump(Server server, const std::string& database, const std::string& dump, const std::string& what)
{
    if (server == Server::MariaDB) {
        namespace sys = platform::system;
        platform::FileDescriptor file = sys::open(dump, O_RDONLY).value();
        try {
            runSql(server, database, sys::readAll(file.get()).value());
        } catch (const std::runtime_error& failure) {
            throw std::runtime_error(what + " failed: " + failure.what());
        }
    } else {
        runClient({psqlProgram(), "-h", serverAddress(server), "-U", "postgres", "-X", "-q", "-v", "ON_ERROR_STOP=1",
                   "-d", database, "-f", dump},
                  {}, what);
    }
}

// ---------------------------------------------------------------------------------------------
// MariaDB's lent databases. Making one from the template's dump costs a fifth of a second of the
// server's time (some two hundred tables with their keys and references) and dropping it more; a
// test changes a few rows of a few tables. So a process keeps the databases its tests had and puts
// back, before the next test has one, the tables whose content or next identity is not the
// template's.

// What a database must be to be the template's copy.
struct TemplateFacts {
    std::vector<std::string> tables;
    std::set<std::string> named;  // the tables again, to look names up
    std::map<std::string, std::string> checksums;  // by table
    std::map<std::string, std::string> nextIdentities;  // by table, of those with an auto-increment column
    std::string shape;  // a digest of the tables, their columns, keys, references and checks
    std::string routines;  // the digest of the routines alone, the part of the shape no file shows
    bool lendable = true;
};

// A digest of one list of the database's shape. Each select names the database by the column
// information_schema looks it up by: a condition on another column, or a select inside an
// expression, makes the server read the tables of every database.
std::string digestSql(const std::string& database, const char* columns, const char* order, const char* table,
                      const char* schema)
{
    return std::string("select md5(group_concat(concat_ws(',', ") + columns + ") order by " + order +
        " separator ';')) from information_schema." + table + " where " + schema + " = '" + checkedName(database) +
        "';";
}

std::string routinesSql(const std::string& database)
{
    return digestSql(database, "routine_name, routine_type", "routine_name", "routines", "routine_schema");
}

std::string routinesOf(const std::string& database) { return runSql(Server::MariaDB, "", routinesSql(database)); }

// A digest a line of each list of the database's shape, some 18 ms of the server's time.
std::string shapeOf(const std::string& database)
{
    auto digest = [&](const char* columns, const char* order, const char* table, const char* schema) {
        return digestSql(database, columns, order, table, schema);
    };
    const std::string sql = "SET SESSION group_concat_max_len = 67108864;" +
        digest("table_name, table_type, engine, table_collation", "table_name", "tables", "table_schema") +
        digest("table_name, column_name, ordinal_position, column_type, is_nullable, ifnull(column_default, '~'), "
               "extra, ifnull(collation_name, '~')",
               "table_name, ordinal_position", "columns", "table_schema") +
        digest("table_name, index_name, seq_in_index, column_name, non_unique", "table_name, index_name, seq_in_index",
               "statistics", "table_schema") +
        digest("constraint_name, table_name, column_name, referenced_table_name, referenced_column_name",
               "constraint_name, table_name, ordinal_position", "key_column_usage", "table_schema") +
        digest("constraint_name, update_rule, delete_rule", "constraint_name", "referential_constraints",
               "constraint_schema") +
        digest("table_name, constraint_name, constraint_type", "table_name, constraint_name", "table_constraints",
               "table_schema") +
        digest("table_name, constraint_name, check_clause", "table_name, constraint_name", "check_constraints",
               "constraint_schema") +
        digest("trigger_name, event_object_table", "trigger_name", "triggers", "event_object_schema") +
        routinesSql(database);
    return runSql(Server::MariaDB, "", sql);
}

// The server's data folder, where each database is a folder of its own; empty when the server does
// not say.
const std::string& dataFolder()
{
    static const std::string folder = [] {
        std::string said = runSql(Server::MariaDB, "", "select @@datadir");
        while (!said.empty() && (said.back() == '\n' || said.back() == '/'))
            said.pop_back();
        return said;
    }();
    return folder;
}

// The name, file, size and times of each file of the database's folder on the server, in the
// order the folder lists them: every change of a table's shape (an instant ALTER TABLE too, and one
// that only sets a default), of its triggers, of the tables or views there are and of the
// database's options writes its files again, so a mark that has not moved is a shape that has not
// moved, for a small part of the digest's cost. Routines live in the server's own tables: they are
// digested apart. Given the tables, the mark is empty unless the folder holds the definition of
// each and of no other (a folder that is not this database's, or a name the server spells
// otherwise on disk); empty too when the folder cannot be read: then only the digest answers.
std::string filesMarkOf(const std::string& database, const std::set<std::string>* tables)
{
    namespace sys = platform::system;
    if (dataFolder().empty())
        return "";
    const std::string folder = dataFolder() + "/" + checkedName(database) + "/";
    platform::Result<platform::Folder> opened = platform::Folder::open(folder);
    if (!opened)
        return "";
    std::string mark;
    mark.reserve(16384);
    std::size_t definitions = 0;
    const std::string_view definition = ".frm";
    for (std::string name; opened.value().next(name);) {
        platform::Result<struct stat> found = sys::lstat(folder + name);
        if (!found)
            return "";
        const struct stat& file = found.value();
        mark += name;
        const std::initializer_list<long long> numbers = {
            static_cast<long long>(file.st_ino),         static_cast<long long>(file.st_size),
            static_cast<long long>(file.st_mtim.tv_sec), static_cast<long long>(file.st_mtim.tv_nsec),
            static_cast<long long>(file.st_ctim.tv_sec), static_cast<long long>(file.st_ctim.tv_nsec)};
        for (const long long number : numbers) {
            char digits[24];
            mark += ' ';
            mark.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
        }
        mark += '\n';
        if (tables != nullptr && name.size() > definition.size() &&
            name.compare(name.size() - definition.size(), definition.size(), definition) == 0) {
            if (tables->count(name.substr(0, name.size() - definition.size())) == 0)
                return "";
            ++definitions;
        }
    }
    if (tables != nullptr && definitions != tables->size())
        return "";
    return mark;
}

std::map<std::string, std::string> checksumsOf(const std::string& database, const std::vector<std::string>& tables)
{
    std::map<std::string, std::string> sums;
    if (tables.empty())
        return sums;
    std::string sql = "CHECKSUM TABLE ";
    for (std::size_t at = 0; at < tables.size(); ++at)
        sql += (at > 0 ? ", " : "") + quotedTable(database, tables[at]);
    const std::string prefix = database + ".";
    for (const std::string& line : linesOf(runSql(Server::MariaDB, "", sql))) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || line.compare(0, prefix.size(), prefix) != 0)
            throw std::runtime_error("MariaDB's checksum line is not of a table of " + database + ": " + line);
        sums[line.substr(prefix.size(), tab - prefix.size())] = line.substr(tab + 1);
    }
    return sums;
}

// The next identity of each table that has an auto-increment column; of the tables given only, when
// given: a look-up that names its table opens that table alone.
std::map<std::string, std::string> nextIdentitiesOf(const std::string& database,
                                                    const std::vector<std::string>* tables = nullptr)
{
    const std::string select =
        "select table_name, auto_increment from information_schema.tables where table_schema = '" +
        checkedName(database) + "' and auto_increment is not null";
    std::string sql;
    if (tables == nullptr)
        sql = select;
    for (std::size_t at = 0; tables != nullptr && at < tables->size(); ++at)
        sql += (at > 0 ? " union all " : "") + select + " and table_name = '" + checkedName((*tables)[at]) + "'";
    std::map<std::string, std::string> next;
    if (sql.empty())
        return next;
    for (const std::string& line : linesOf(runSql(Server::MariaDB, "", sql))) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos)
            next[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return next;
}

// Of the tables, those that hold many rows. A test that writes tens of thousands of rows (a sheet's
// limit, a run over many enrolments) left them for the put-back to delete one by one and the
// server to purge after, which cost more of the server's time than the test itself: such a table
// is emptied whole instead. A table of a few rows is deleted from, which costs the server less than
// making the table again.
std::set<std::string> largeTablesOf(const std::string& database, const std::vector<std::string>& tables)
{
    constexpr int manyRows = 1000;
    std::set<std::string> large;
    std::string sql;
    for (const std::string& table : tables)
        sql += std::string(sql.empty() ? "" : " UNION ALL ") + "SELECT '" + checkedName(table) +
            "' FROM (SELECT 1 FROM " + quotedTable(database, table) + " LIMIT " + std::to_string(manyRows) +
            ") AS kept HAVING COUNT(*) = " + std::to_string(manyRows);
    if (!sql.empty())
        for (const std::string& line : linesOf(runSql(Server::MariaDB, "", sql)))
            large.insert(line);
    return large;
}

// The databases a process lends go when it ends; a child forked from it keeps its parent's.
class DroppedAtExit {
public:
    void watch(void (*dropAll)())
    {
        if (_watching)
            return;
        _watching = true;
        _owner = getpid();
        std::atexit(dropAll);
    }
    bool byThisProcess() const { return getpid() == _owner; }

private:
    bool _watching = false;
    pid_t _owner = 0;
};

void dropEach(Server server, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        try {
            dropNow(server, name);
        } catch (const std::runtime_error&) {
            // The server is gone already: its data goes with it.
        }
    }
}

// The databases put back that a test process leaves at its end to the run's next ones: making a
// copy of the template and dropping it costs the server some 0.25 s, and each process of a run
// made its own. A file beside the template's dump lists them, a line a database with the dump it
// is a copy of, so that a template made again is never stood in for by copies of the one before.
class Pool {
public:
    // A database of the pool, no longer in it; empty when there is none.
    static std::string take(const std::string& key)
    {
        const std::string copyOf = dumpOf(key);
        std::vector<std::string> lines;
        std::string taken;
        std::vector<std::string> stale;
        {
            std::optional<platform::FileDescriptor> file = locked(key);
            if (!file)
                return "";
            platform::Result<std::string> text = platform::system::readAll(file->get());
            if (!text)
                return "";
            lines = linesOf(text.value());
            while (!lines.empty() && taken.empty()) {
                const std::string line = lines.back();
                lines.pop_back();
                const std::size_t tab = line.find('\t');
                if (tab != std::string::npos && !copyOf.empty() && line.substr(tab + 1) == copyOf)
                    taken = line.substr(0, tab);
                else
                    stale.push_back(line.substr(0, tab));
            }
            std::string left;
            for (const std::string& line : lines)
                left += line + '\n';
            if (!platform::system::ftruncate(file->get(), 0) || !platform::system::lseek(file->get(), 0, SEEK_SET) ||
                !platform::system::writeAll(file->get(), left))
                return "";
        }
        dropEach(Server::MariaDB, stale);
        // A database dropped meanwhile (a test that drops what it finds) is no copy.
        if (!taken.empty() &&
            runSql(Server::MariaDB, "",
                   "select count(*) from information_schema.schemata where schema_name = '" + checkedName(taken) +
                       "'") != "1\n")
            return "";
        return taken;
    }

    // Leaves the databases, each a clean copy of the key's template, to the pool; false when the pool
    // cannot take them (the caller drops them).
    static bool leave(const std::string& key, const std::vector<std::string>& names)
    {
        const std::string copyOf = dumpOf(key);
        if (copyOf.empty())
            return false;
        std::optional<platform::FileDescriptor> file = locked(key);
        if (!file || !platform::system::lseek(file->get(), 0, SEEK_END))
            return false;
        std::string lines;
        for (const std::string& name : names)
            lines += name + '\t' + copyOf + '\n';
        return platform::system::writeAll(file->get(), lines).ok();
    }

private:
    static std::optional<platform::FileDescriptor> locked(const std::string& key)
    {
        platform::Result<platform::FileDescriptor> file =
            platform::system::open(templateBase(Server::MariaDB, key) + ".pool", O_RDWR | O_CREAT, 0600);
        if (!file || !platform::system::flock(file.value().get(), LOCK_EX))
            return std::nullopt;
        return std::move(file).value();
    }

    // The template's dump by its file and time; empty while there is none.
    static std::string dumpOf(const std::string& key)
    {
        platform::Result<struct stat> found = platform::system::stat(templateBase(Server::MariaDB, key) + ".sql");
        if (!found)
            return "";
        return std::to_string(found.value().st_ino) + ' ' + std::to_string(found.value().st_mtim.tv_sec) + '.' +
            std::to_string(found.value().st_mtim.tv_nsec);
    }
};

class Lending {
public:
    static Lending& instance()
    {
        // Never destroyed, as the sessions it uses: its databases are dropped at exit (atExit).
        static Lending* made = new Lending();
        return *made;
    }

    std::string take(const std::string& prefix, const std::string& key)
    {
        {
            std::lock_guard<std::mutex> guard(_lock);
            std::vector<std::string>& clean = _clean[key];
            if (!clean.empty()) {
                std::string name = clean.back();
                clean.pop_back();
                _lent[name] = key;
                return name;
            }
        }
        if (templateMade(Server::MariaDB, key)) {
            if (std::string pooled = Pool::take(key); !pooled.empty()) {
                std::lock_guard<std::mutex> guard(_lock);
                _lent[pooled] = key;
                watchExit();
                return pooled;
            }
        }
        const std::string name = uniqueDatabaseName(prefix);
        runSql(Server::MariaDB, "", "CREATE DATABASE " + name);
        {
            std::lock_guard<std::mutex> guard(_lock);
            _lent[name] = key;
            watchExit();
        }
        if (templateMade(Server::MariaDB, key))
            runDump(Server::MariaDB, name, templateBase(Server::MariaDB, key) + ".sql", "Copying the template " + key);
        return name;
    }

    // True when the database was lent and is kept again, its content the template's; false when it
    // was not lent (the caller drops it). A lent database that cannot be put back is dropped here.
    bool giveBack(const std::string& name)
    {
        std::string key;
        {
            std::lock_guard<std::mutex> guard(_lock);
            auto found = _lent.find(name);
            if (found == _lent.end())
                return false;
            key = found->second;
            _lent.erase(found);
        }
        Sessions::instance().forget(Server::MariaDB, name);
        std::string mark;
        {
            std::lock_guard<std::mutex> guard(_lock);
            if (auto found = _marks.find(name); found != _marks.end()) {
                mark = std::move(found->second);
                _marks.erase(found);
            }
        }
        bool kept = false;
        try {
            kept = putBack(name, key, mark);
        } catch (const std::runtime_error&) {
            kept = false;
        }
        if (!kept) {
            dropNow(Server::MariaDB, name);
            return true;
        }
        std::lock_guard<std::mutex> guard(_lock);
        _clean[key].push_back(name);
        if (!mark.empty())
            _marks[name] = std::move(mark);
        return true;
    }

private:
    // The mark is the files' mark of the database when it was last put back (empty for a new copy),
    // and becomes the one of the database as put back now.
    bool putBack(const std::string& name, const std::string& key, std::string& mark)
    {
        const TemplateFacts* facts = factsOf(key);
        if (facts == nullptr || !facts->lendable)
            return false;
        // Whole only when the files say the tables may have moved: a test that changes a table and
        // changes it back has written its files all the same.
        // A mark is kept only once its folder is known to hold these tables: one that has not moved
        // needs no second look.
        const std::string before = filesMarkOf(name, nullptr);
        const bool unmoved = !before.empty() && before == mark;
        if (unmoved ? routinesOf(name) != facts->routines : shapeOf(name) != facts->shape)
            return false;
        mark = unmoved ? before : filesMarkOf(name, &facts->named);
        const std::map<std::string, std::string> sums = checksumsOf(name, facts->tables);
        const std::map<std::string, std::string> next = nextIdentitiesOf(name);
        std::vector<std::string> changed;
        std::set<std::string> moved;  // the tables whose next identity is not the template's
        for (const std::string& table : facts->tables) {
            auto sum = sums.find(table);
            auto wanted = facts->nextIdentities.find(table);
            auto has = next.find(table);
            const bool identityMoved = (wanted == facts->nextIdentities.end()) != (has == next.end()) ||
                (wanted != facts->nextIdentities.end() && wanted->second != has->second);
            if (identityMoved)
                moved.insert(table);
            if (sum == sums.end() || sum->second != facts->checksums.at(table) || identityMoved)
                changed.push_back(table);
        }
        if (changed.empty())
            return true;
        const std::set<std::string> large = largeTablesOf(name, changed);
        std::vector<std::string> identified;  // the changed tables that have a next identity
        bool rewritten = false;  // a table's file written again: an identity set, a table emptied whole
        // The template's rows go back as they are: references are not checked (the tables come back
        // one after another) and a zero identity stays zero. Rows written again leave the next
        // identity where it was, and emptying a table whole sets it back: only then, or when the
        // test moved it, is it set again (an ALTER TABLE, of the server's costliest statements here).
        std::string sql = "SET FOREIGN_KEY_CHECKS = 0; SET SESSION sql_mode = 'NO_AUTO_VALUE_ON_ZERO';";
        for (const std::string& table : changed) {
            const std::string into = quotedTable(name, table);
            sql += (large.count(table) != 0 ? "TRUNCATE TABLE " : "DELETE FROM ") + into + "; INSERT INTO " + into +
                " SELECT * FROM " + quotedTable(templateDatabase(key), table) + ";";
            rewritten = rewritten || large.count(table) != 0;
            auto wanted = facts->nextIdentities.find(table);
            if (wanted == facts->nextIdentities.end())
                continue;
            identified.push_back(table);
            if (moved.count(table) != 0 || large.count(table) != 0) {
                sql += "ALTER TABLE " + into + " AUTO_INCREMENT = " + wanted->second + ";";
                rewritten = true;
            }
        }
        runSql(Server::MariaDB, "", sql);
        // Checked again, so that a put-back that missed a change is never lent.
        const std::map<std::string, std::string> after = checksumsOf(name, changed);
        const std::map<std::string, std::string> nextAfter = nextIdentitiesOf(name, &identified);
        for (const std::string& table : changed) {
            if (after.at(table) != facts->checksums.at(table))
                return false;
            auto wanted = facts->nextIdentities.find(table);
            if (wanted != facts->nextIdentities.end() &&
                (nextAfter.count(table) == 0 || nextAfter.at(table) != wanted->second))
                return false;
        }
        if (rewritten)
            mark = filesMarkOf(name, &facts->named);
        return true;
    }

    // The facts of the run's template for the key, read once; null while it is not made.
    const TemplateFacts* factsOf(const std::string& key)
    {
        std::lock_guard<std::mutex> guard(_lock);
        auto found = _facts.find(key);
        if (found != _facts.end())
            return &found->second;
        if (!templateMade(Server::MariaDB, key))
            return nullptr;
        const std::string database = templateDatabase(key);
        TemplateFacts facts;
        for (const std::string& line :
             linesOf(runSql(Server::MariaDB, "",
                            "select table_name, table_type from information_schema.tables where table_schema = '" +
                                database + "' order by table_name"))) {
            const std::size_t tab = line.find('\t');
            facts.tables.push_back(line.substr(0, tab));
            // A sequence or a view holds state that no checksum shows: such a database is not lent.
            if (tab == std::string::npos || line.substr(tab + 1) != "BASE TABLE")
                facts.lendable = false;
        }
        facts.named.insert(facts.tables.begin(), facts.tables.end());
        facts.checksums = checksumsOf(database, facts.tables);
        facts.nextIdentities = nextIdentitiesOf(database);
        facts.shape = shapeOf(database);
        facts.routines = routinesOf(database);
        return &_facts.emplace(key, std::move(facts)).first->second;
    }

    void watchExit()
    {
        _exit.watch([] { instance().dropAll(); });
    }

    void dropAll()
    {
        if (!_exit.byThisProcess())
            return;
        std::vector<std::string> names;
        std::map<std::string, std::vector<std::string>> clean;
        {
            std::lock_guard<std::mutex> guard(_lock);
            clean.swap(_clean);
            // A database still lent at the end is in whatever state its test left it.
            for (auto& [name, key] : _lent)
                names.push_back(name);
            _lent.clear();
            _marks.clear();
        }
        for (auto& [key, kept] : clean) {
            bool left = false;
            try {
                left = Pool::leave(key, kept);
            } catch (const std::runtime_error&) {
                left = false;
            }
            if (!left)
                names.insert(names.end(), kept.begin(), kept.end());
        }
        dropEach(Server::MariaDB, names);
    }

    std::mutex _lock;
    std::map<std::string, std::vector<std::string>> _clean;  // by key
    std::map<std::string, std::string> _lent;  // the key of each database lent
    std::map<std::string, std::string> _marks;  // the files' mark of each kept database, by name
    std::map<std::string, TemplateFacts> _facts;  // by key
    DroppedAtExit _exit;
};

// PostgreSQL 15 copies a template block by block through its write-ahead log unless told to copy
// the files, which for a schema of some two hundred small tables takes half the time.
std::string copyStrategy()
{
    static const std::string strategy =
        std::stoi(runSql(Server::PostgreSQL, "", "show server_version_num")) >= 150000 ? " STRATEGY FILE_COPY" : "";
    return strategy;
}

// ---------------------------------------------------------------------------------------------
// PostgreSQL's lent databases. The server copies a template database file by file, some fourteen
// hundred files for the schema's tables and keys, and that copy and the drop after it were most of
// what the server spent on a test. So a process keeps these databases too and puts back what a
// test changed. PostgreSQL reads no table of another database: the template's rows are kept as
// statements that make them again, read from the process's first copy (the template itself may
// have no session, or the next copy of it fails). A row a test wrote carries a transaction newer
// than the database's last put-back, and a row it deleted shows in the count.

struct PgTemplateFacts {
    std::vector<std::string> tables;
    std::map<std::string, std::string> counts;  // by table
    std::map<std::string, std::string> refills;  // by table, of those with rows: what makes them again
    std::string sequences;  // each sequence's name, last value and start
    std::string sequenceResets;  // what gives each sequence its value again
    std::string catalogs;  // as pgCatalogSql counts them
};

// What a copy of the template keeps besides its rows: the catalogs' rows of its tables, columns,
// defaults, constraints, keys, triggers, functions, types, rules, schemas, extensions, large objects
// and settings, counted with those newer than the transaction `since`. A change of shape writes a
// catalog row or removes one; a test's rows and sequences touch none.
std::string pgCatalogSql(const std::string& since)
{
    std::string sql = "select concat_ws(';'";
    for (const char* catalog : {"pg_class", "pg_attribute", "pg_attrdef", "pg_constraint", "pg_index", "pg_trigger",
                                "pg_proc", "pg_type", "pg_rewrite", "pg_namespace", "pg_extension", "pg_inherits",
                                "pg_policy", "pg_largeobject_metadata", "pg_largeobject"})
        sql += std::string(", (select count(*) || ':' || count(*) filter (where xmin::text::bigint > ") + since +
            ") from pg_catalog." + catalog + ")";
    return sql +
        ", (select count(*) from pg_db_role_setting where setdatabase = (select oid from pg_database "
        "where datname = current_database())));";
}

// The tables of the database that hold a page or more, named in one line: one that holds none has
// had no row since it was last emptied by a vacuum, as none has ever been written to it.
const char* pgTablesWrittenSql()
{
    return "select coalesce(string_agg(relname, ',' order by relname), '') from pg_class where relnamespace = "
           "'public'::regnamespace and relkind = 'r' and pg_relation_size(oid) > 0;";
}

// Each sequence's name, last value and start, in one line.
const char* pgSequencesSql()
{
    return "select string_agg(c.relname || ':' || coalesce(pg_sequence_last_value(c.oid)::text, '~') || ':' || "
           "s.seqstart, ';' order by c.relname) from pg_class c join pg_sequence s on s.seqrelid = c.oid where "
           "c.relnamespace = 'public'::regnamespace;";
}

// Each table's rows, and those written since the transaction `since` (a number, or SQL that gives
// one), a line a table.
std::string pgCountsSql(const std::vector<std::string>& tables, const std::string& since)
{
    std::string sql;
    for (const std::string& table : tables)
        sql += std::string(sql.empty() ? "" : " union all ") + "select '" + checkedName(table) +
            "', count(*), count(*) filter (where xmin::text::bigint > " + since + ") from public.\"" + table + "\"";
    return sql + ";";
}

// The transaction's own number, as rows it writes carry it: a row written after it carries a newer one.
const char* pgTransactionSql() { return "txid_current() % 4294967296"; }

// The newest transaction.
std::string pgTransactionNow(const std::string& database)
{
    std::string now = runSql(Server::PostgreSQL, database, std::string("select ") + pgTransactionSql() + ";");
    while (!now.empty() && now.back() == '\n')
        now.pop_back();
    return now;
}

// What a lent database holds that the put-back compares, read in one round trip: the sessions on it
// other than the one reading, its catalogs since the transaction `since`, its sequences and the
// tables written. Each statement gives one line.
struct PgState {
    std::string others;
    std::string catalogs;
    std::string sequences;
    std::vector<std::string> written;
};

PgState pgStateOf(const std::string& database, const std::string& since)
{
    const std::vector<std::string> lines = linesOf(
        runSql(Server::PostgreSQL, database,
               std::string("select count(*) from pg_stat_activity where datname = current_database() and pid <> "
                           "pg_backend_pid() and backend_type = 'client backend';") +
                   pgCatalogSql(since) + pgSequencesSql() + pgTablesWrittenSql()));
    if (lines.size() != 4)
        throw std::runtime_error("PostgreSQL's state of a lent database is not of four lines");
    PgState state{lines[0], lines[1] + "\n", lines[2] + "\n", {}};
    for (std::size_t start = 0, end = 0; start < lines[3].size(); start = end + 1) {
        end = lines[3].find(',', start);
        if (end == std::string::npos)
            end = lines[3].size();
        state.written.push_back(lines[3].substr(start, end - start));
    }
    return state;
}

class PgLending {
public:
    static PgLending& instance()
    {
        // Never destroyed, as the sessions it uses: its databases are dropped at exit (atExit).
        static PgLending* made = new PgLending();
        return *made;
    }

    std::string take(const std::string& prefix, const std::string& key)
    {
        {
            std::lock_guard<std::mutex> guard(_lock);
            std::vector<Kept>& clean = _clean[key];
            if (!clean.empty()) {
                Kept kept = clean.back();
                clean.pop_back();
                _lent[kept.name] = {key, kept.since};
                return kept.name;
            }
        }
        const std::string name = uniqueDatabaseName(prefix);
        if (!templateMade(Server::PostgreSQL, key)) {
            // Filled by its first test, whose database becomes the template: not the template's copy.
            createDatabase(Server::PostgreSQL, name);
            return name;
        }
        runSql(Server::PostgreSQL, "",
               "CREATE DATABASE " + name + " TEMPLATE " + templateDatabase(key) + copyStrategy());
        const std::string since = pgTransactionNow("");
        {
            std::lock_guard<std::mutex> guard(_lock);
            watchExit();
        }
        // The process's first copy of the template gives the facts of it, before a test has it.
        bool known = false;
        {
            std::lock_guard<std::mutex> guard(_lock);
            known = _facts.count(key) != 0;
        }
        if (!known) {
            try {
                PgTemplateFacts facts = factsOf(name, since);
                std::lock_guard<std::mutex> guard(_lock);
                _facts.emplace(key, std::move(facts));
            } catch (const std::runtime_error&) {
                // Not lent: the test has it as a plain copy, dropped after it.
                Sessions::instance().forget(Server::PostgreSQL, name);
                return name;
            }
        }
        std::lock_guard<std::mutex> guard(_lock);
        _lent[name] = {key, since};
        return name;
    }

    // As Lending::giveBack.
    bool giveBack(const std::string& name)
    {
        Lent lent;
        {
            std::lock_guard<std::mutex> guard(_lock);
            auto found = _lent.find(name);
            if (found == _lent.end())
                return false;
            lent = found->second;
            _lent.erase(found);
        }
        Sessions::instance().forgetAllButOne(Server::PostgreSQL, name);
        std::string since;
        try {
            since = putBack(name, lent);
        } catch (const std::runtime_error&) {
            since.clear();
        }
        if (since.empty()) {
            dropNow(Server::PostgreSQL, name);
            return true;
        }
        std::lock_guard<std::mutex> guard(_lock);
        _clean[lent.key].push_back({name, since});
        return true;
    }

private:
    struct Lent {
        std::string key;
        std::string since;  // the newest transaction when the database was last the template's
    };
    struct Kept {
        std::string name;
        std::string since;
    };

    static PgTemplateFacts factsOf(const std::string& database, const std::string& since)
    {
        PgTemplateFacts facts;
        const PgState state = pgStateOf(database, since);
        facts.catalogs = state.catalogs;
        facts.sequences = state.sequences;
        facts.sequenceResets =
            runSql(Server::PostgreSQL, database,
                   "select string_agg(format('select setval(%L, %s, %s);', format('public.%I', sequencename), "
                   "coalesce(last_value, start_value), (last_value is not null)::text), '') from pg_sequences where "
                   "schemaname = "
                   "'public';");
        while (!facts.sequenceResets.empty() && facts.sequenceResets.back() == '\n')
            facts.sequenceResets.pop_back();
        facts.tables = linesOf(runSql(Server::PostgreSQL, database,
                                      "select tablename from pg_tables where schemaname = 'public' order by 1;"));
        for (const std::string& table : facts.tables)
            checkedName(table);
        for (const std::string& line : linesOf(runSql(Server::PostgreSQL, database, pgCountsSql(facts.tables, "0")))) {
            const std::vector<std::string> fields = fieldsOf(line);
            facts.counts[fields.at(0)] = fields.at(1);
            if (fields.at(1) == "0")
                continue;
            // The rows as JSON, made again by the row type: every column's text form comes back.
            std::string refill =
                runSql(Server::PostgreSQL, database,
                       "select format('insert into public.%I overriding system value select * from "
                       "json_populate_recordset(null::public.%I, %L);', '" +
                           fields[0] + "', '" + fields[0] + "', json_agg(t)) from public.\"" + fields[0] + "\" t;");
            while (!refill.empty() && refill.back() == '\n')
                refill.pop_back();
            facts.refills[fields[0]] = refill;
        }
        return facts;
    }

    static std::vector<std::string> fieldsOf(const std::string& line)
    {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t end; (end = line.find('|', start)) != std::string::npos; start = end + 1)
            fields.push_back(line.substr(start, end - start));
        fields.push_back(line.substr(start));
        if (fields.size() != 3)
            throw std::runtime_error("PostgreSQL's count line is not of a table: " + line);
        return fields;
    }

    // The transaction after which the database is the template's again; empty when it cannot be
    // made so (the caller drops it).
    std::string putBack(const std::string& name, const Lent& lent)
    {
        const PgTemplateFacts* facts = nullptr;
        {
            std::lock_guard<std::mutex> guard(_lock);
            auto found = _facts.find(lent.key);
            if (found == _facts.end())
                return "";
            facts = &found->second;
        }
        // A session the test left open (the program's own, or one a failed test never closed) may
        // hold a transaction or temporary tables: such a database goes. A session that is ending
        // leaves the list in a moment. The state is read on this process's one remaining session
        // on the database, which is kept for the next test and the next put-back.
        PgState state;
        for (int tries = 0;; ++tries) {
            state = pgStateOf(name, lent.since);
            if (state.others == "0")
                break;
            if (tries == 50)
                return "";
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (state.catalogs != facts->catalogs)
            return "";
        std::set<std::string> counted(state.written.begin(), state.written.end());
        for (const auto& [table, count] : facts->counts)
            if (count != "0")
                counted.insert(table);
        std::vector<std::string> changed;
        for (const std::string& line :
             linesOf(runSql(Server::PostgreSQL, name,
                            pgCountsSql(std::vector<std::string>(counted.begin(), counted.end()), lent.since)))) {
            const std::vector<std::string> fields = fieldsOf(line);
            auto count = facts->counts.find(fields[0]);
            if (count == facts->counts.end())
                return "";
            if (count->second != fields[1] || fields[2] != "0")
                changed.push_back(fields[0]);
        }
        const bool sequencesMoved = state.sequences != facts->sequences;
        if (changed.empty() && !sequencesMoved)
            return lent.since;
        // Rows go back without their references checked: the tables come back one after another.
        // The put-back and its check are one transaction, whose number the rows put back carry: the
        // database is the template's as of it.
        std::string sql = "set session_replication_role = replica;";
        for (const std::string& table : changed) {
            sql += "delete from public.\"" + table + "\";";
            if (auto refill = facts->refills.find(table); refill != facts->refills.end())
                sql += refill->second;
        }
        if (sequencesMoved)
            sql += facts->sequenceResets;
        sql += std::string("select ") + pgTransactionSql() + ";" + pgSequencesSql();
        if (!changed.empty())
            sql += pgCountsSql(changed, "0");
        // Checked again, so that a put-back that missed a change is never lent. The check's lines
        // are the last, after those of the sequences' resets.
        const std::vector<std::string> lines = linesOf(runSql(Server::PostgreSQL, name, sql));
        if (lines.size() < 2 + changed.size())
            return "";
        const std::size_t check = lines.size() - 2 - changed.size();
        if (lines[check + 1] + "\n" != facts->sequences)
            return "";
        for (std::size_t at = check + 2; at < lines.size(); ++at) {
            const std::vector<std::string> fields = fieldsOf(lines[at]);
            if (facts->counts.at(fields[0]) != fields[1])
                return "";
        }
        return lines[check];
    }

    void watchExit()
    {
        _exit.watch([] { instance().dropAll(); });
    }

    void dropAll()
    {
        if (!_exit.byThisProcess())
            return;
        std::vector<std::string> names;
        {
            std::lock_guard<std::mutex> guard(_lock);
            for (auto& [key, clean] : _clean)
                for (const Kept& kept : clean)
                    names.push_back(kept.name);
            for (auto& [name, lent] : _lent)
                names.push_back(name);
            _clean.clear();
            _lent.clear();
        }
        dropEach(Server::PostgreSQL, names);
    }

    std::mutex _lock;
    std::map<std::string, std::vector<Kept>> _clean;  // by key
    std::map<std::string, Lent> _lent;  // by name
    std::map<std::string, PgTemplateFacts> _facts;  // by key
    DroppedAtExit _exit;
};

}  // namespace

void createDatabase(Server server, const std::string& database)
{
    runSql(server, "", "CREATE DATABASE " + checkedName(database));
}

void dropDatabase(Server server, const std::string& database)
{
    if (server == Server::MariaDB && Lending::instance().giveBack(database))
        return;
    if (server == Server::PostgreSQL && PgLending::instance().giveBack(database))
        return;
    dropNow(server, database);
}

std::string databaseLike(Server server, const std::string& prefix, const std::string& key)
{
    if (server == Server::MariaDB)
        return Lending::instance().take(prefix, key);
    return PgLending::instance().take(prefix, key);
}

DatabaseCopy::DatabaseCopy(Server server, const std::string& database) : _server(server)
{
    Sessions::instance().forget(server, database);
    if (server == Server::PostgreSQL) {
        _copy = uniqueDatabaseName("vanto_copy");
        runSql(server, "", "CREATE DATABASE " + checkedName(_copy) + " TEMPLATE " + checkedName(database));
        return;
    }
    _copy = platform::makeUniqueFolder("/tmp/vanto-copy.XXXXXX").value() + "/dump.sql";
    runClient({"mariadb-dump", "--no-defaults", "-S", serverAddress(server), "-uroot", "--skip-dump-date",
               "--result-file=" + _copy, database},
              {}, "Dumping " + database);
}

DatabaseCopy::~DatabaseCopy()
{
    try {
        if (_server == Server::PostgreSQL) {
            dropNow(_server, _copy);
            return;
        }
    } catch (const std::exception&) {
        return;
    }
    // The dump's folder is the copy's own; a link standing in its place is not followed.
    platform::removeFolderTree(std::filesystem::path(_copy).parent_path().string());
}

void DatabaseCopy::putBack(const std::string& database) const
{
    dropNow(_server, database);
    if (_server == Server::PostgreSQL) {
        runSql(_server, "", "CREATE DATABASE " + checkedName(database) + " TEMPLATE " + checkedName(_copy));
        return;
    }
    createDatabase(_server, database);
    runDump(_server, database, _copy, "Putting back " + database);
}

void prepareFromTemplate(Server server, const std::string& database, const std::string& key,
                         const std::function<void()>& prepare)
{
    namespace sys = platform::system;
    // A database that has its tables already (a copy of the template, or a second sign-in on it) is
    // the job's alone.
    const std::string tables = runSql(
        server, database,
        server == Server::MariaDB ? "select count(*) from information_schema.tables where table_schema = database()"
                                  : "select count(*) from pg_class where relnamespace = (select oid from pg_namespace "
                                    "where nspname = 'public') and relkind in ('r', 'p', 'v', 'f')");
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
    // Written under another name and renamed, so that a dump that failed half-way is never taken;
    // the template database is whole before the dump takes its name.
    const std::string written = base + ".part";
    const std::string copy = templateDatabase(key);
    if (server == Server::MariaDB) {
        runClient({"mariadb-dump", "--no-defaults", "-S", address, "-uroot", "--skip-dump-date",
                   "--result-file=" + written, database},
                  {}, "Dumping the template " + key);
        dropNow(server, copy);
        createDatabase(server, copy);
        runDump(server, copy, written, "Making the template database " + key);
    } else {
        runClient(
            {"pg_dump", "-h", address, "-U", "postgres", "--no-owner", "--no-privileges", "-f", written, database}, {},
            "Dumping the template " + key);
        dropNow(server, copy + "_part");
        createDatabase(server, copy + "_part");
        runDump(server, copy + "_part", written, "Making the template database " + key);
        Sessions::instance().forget(server, copy + "_part");
        runSql(server, "", "ALTER DATABASE " + copy + "_part RENAME TO " + copy);
    }
    std::filesystem::rename(written, dump);
}

}  // namespace testsupport
