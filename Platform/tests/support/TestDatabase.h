#pragma once
// Real database servers for tests. tools/test starts one MariaDB and one PostgreSQL
// server for the whole run and exports where they listen; a test executable started
// on its own starts private servers through the same script and stops them at exit.
// Every test works in a database of its own (uniqueDatabaseName), so tests may run in
// parallel against the shared servers.
//
// SQL a test sends beside the program under test goes through the servers' own client libraries
// (MariaDB Connector/C and libpq) on sessions of their own, not through the ODBC layer the tests
// test: a second, independent user of the database. Its output is what the servers' command-line
// clients print in batch mode, so a test reads it as it read their output.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace testsupport {

enum class Server { MariaDB, PostgreSQL };

// Socket path (MariaDB) or socket folder (PostgreSQL) of a running server.
std::string serverAddress(Server server);

// ODBC connection string for a database of the server, signed on as its superuser.
std::string connectionString(Server server, const std::string& database);
// The same for the server reached at another address (the form serverAddress gives), such as a
// relay's.
std::string connectionString(Server server, const std::string& database, const std::string& address);
// The socket file at an address of the server kind: MariaDB's is the address, PostgreSQL's lies in
// the folder.
std::string socketAt(Server server, const std::string& address);

// A database name that no other test process uses: prefix, process id and a counter.
std::string uniqueDatabaseName(const std::string& prefix);

// Creates (or drops) a database. A database that databaseLike lent is given back instead of
// dropped: see there.
void createDatabase(Server server, const std::string& database);
void dropDatabase(Server server, const std::string& database);

// Runs SQL, one or several statements, as a session of its own on the database (none: the
// server's own) and returns what the server's command-line client prints for it in batch mode:
// each result's rows a line each; MariaDB's fields joined by tabs with NULL as "NULL" and tabs,
// line ends and backslashes escaped (`mariadb -N -B`), PostgreSQL's joined by "|" with NULL empty
// and its notices first (`psql -A -t -q`). The statements run in order up to the first that fails;
// on PostgreSQL they are one transaction, as psql sends them. Throws std::runtime_error naming the
// server and the server's message when a statement fails or the database cannot be reached.
std::string runSql(Server server, const std::string& database, const std::string& sql);

const char* serverName(Server server);

// The SQL of what the key column of a code (codeKey, beside the identifiers of courses, modules,
// delivery locations and packages) holds for a row whose code is the SQL given: the code without
// trailing blanks in capitals, as hexadecimal digits, as the program writes it beside every code
// (fabrication::codeKeyOf) for the codes of plain letters and digits that tests write. A row a
// test writes by SQL takes it, so that the program finds and compares its code as its own rows'.
std::string codeKeySql(Server server, const std::string& code);
// The same for the row of the columns and SQL given, whose code is its identifier's.
std::string codeKeySql(Server server, const std::vector<std::pair<std::string, std::string>>& values);

// Ends the process's idle sessions on the servers of the kind (a test's own server went).
void forgetIdleSessions(Server server);

// Processes stopped (SIGSTOP) while it lives, as a hung machine stops answering: they go on
// (SIGCONT) when it goes, or by themselves after `longest`, so that a test whose program waits for
// them without end still ends, failing. It is made once every thread of them has stopped.
class StoppedProcesses {
public:
    explicit StoppedProcesses(const std::vector<pid_t>& processes,
                              std::chrono::milliseconds longest = std::chrono::seconds(20));
    ~StoppedProcesses();
    StoppedProcesses(const StoppedProcesses&) = delete;
    StoppedProcesses& operator=(const StoppedProcesses&) = delete;

private:
    std::mutex _lock;
    std::condition_variable _ended;
    std::vector<pid_t> _stopped;
    bool _resumed = false;
    std::thread _resumer;
};

// A server of one test's own, never the run's: the test may crash it and start it again. Its
// commits reach the disk before they are answered. While it lives, the helpers above reach it in
// place of the run's server of its kind. It stops, and its folder goes, with the object.
class OwnServer {
public:
    explicit OwnServer(Server server);
    ~OwnServer();
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;

    // Kills every process of the server at once (SIGKILL), as a crash of its machine would, and
    // returns when they are gone; the idle sessions on it are forgotten.
    void crash();
    // Starts it again on its data, which it recovers as after a crash.
    void start();
    // Stops every process of the server (StoppedProcesses): its sockets still take connections and
    // bytes, and nothing answers them until it goes on by answerAgain, after `longest` by itself,
    // or when the object goes.
    void stopAnswering(std::chrono::milliseconds longest = std::chrono::seconds(20));
    void answerAgain();

private:
    Server _server;
    std::string _folder;
    std::string _variable;
    std::optional<std::string> _before;
    std::unique_ptr<StoppedProcesses> _stopped;
};

// A database as it stood when copied, to be put back in its place again and again (a test that
// runs a piece of work on it once for each of its statements): PostgreSQL's a database made from it
// as a template, MariaDB's its dump. No session may be on the database while it is copied
// (PostgreSQL copies only a database nobody uses): the idle ones of the process are let go here.
class DatabaseCopy {
public:
    DatabaseCopy(Server server, const std::string& database);
    ~DatabaseCopy();
    DatabaseCopy(const DatabaseCopy&) = delete;
    DatabaseCopy& operator=(const DatabaseCopy&) = delete;

    // Drops the database (ending the sessions on it) and makes it again as the copy holds it.
    void putBack(const std::string& database) const;

private:
    Server _server;
    std::string _copy;  // PostgreSQL: the template database; MariaDB: the dump's file
};

// Fills an empty database of the server through `prepare`, or with a copy of what `prepare` made
// once in the run. The first test process of the run to ask for `key` on the server runs `prepare`
// on its own database and keeps a dump of the result beside the server, and a database made from
// it, the run's template for the key; every later one gets a copy and runs `prepare` over it, which
// then finds its work done. A whole schema is so made by its creation job once a run and server,
// not once a test, and each test still gets a database of its own that no other test has changed.
// The key names what `prepare` makes: one key, one result.
void prepareFromTemplate(Server server, const std::string& database, const std::string& key,
                         const std::function<void()>& prepare);

// A database for one test whose structure comes from prepareFromTemplate with `key`: its name, of
// the prefix. Once the run's template for the key is made, it holds a copy of the template, which
// prepareFromTemplate finds there; before, it is empty and prepareFromTemplate fills it.
// A database of the process is lent: dropDatabase gives it back, and what the test changed is put
// back as the template has it (the tables a test wrote are emptied and filled from it, the next
// identities reset) before it is lent again. A database whose tables, columns, keys or references
// the test changed is dropped instead. MariaDB, which has no copy of a database, makes the
// process's first one from the dump; PostgreSQL copies the template's files into it, and lends only
// such copies (the template itself must stay without sessions to be copied). The process drops the
// databases it keeps when it ends.
// The template is the run's: a run that changes the schema's definition starts its servers anew.
std::string databaseLike(Server server, const std::string& prefix, const std::string& key);

}  // namespace testsupport
