#pragma once
// Real database servers for tests. tools/test starts one MariaDB and one PostgreSQL
// server for the whole run and exports where they listen; a test executable started
// on its own starts private servers through the same script and stops them at exit.
// Every test works in a database of its own (uniqueDatabaseName), so tests may run in
// parallel against the shared servers.

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

enum class Server { MariaDB, PostgreSQL };

// Socket path (MariaDB) or socket folder (PostgreSQL) of a running server.
std::string serverAddress(Server server);

// ODBC connection string for a database of the server, signed on as its superuser.
std::string connectionString(Server server, const std::string& database);

// A database name that no other test process uses: prefix, process id and a counter.
std::string uniqueDatabaseName(const std::string& prefix);

// Creates (or drops) a database with the server's own client program.
void createDatabase(Server server, const std::string& database);
void dropDatabase(Server server, const std::string& database);

// Runs SQL through the server's own client program, as a second, independent session;
// returns its standard output. Throws std::runtime_error when the client fails.
std::string runSql(Server server, const std::string& database, const std::string& sql);

const char* serverName(Server server);

// Fills an empty database of the server through `prepare`, or with a copy of what `prepare` made
// once in the run. The first test process of the run to ask for `key` on the server runs `prepare`
// on its own database and keeps a dump of the result beside the server; every later one replays
// the dump into its database and runs `prepare` over the copy, which then finds its work done. A
// whole schema is so made by its creation job once a run and server, not once a test, and each
// test still gets a database of its own that no other test has changed. The key names what
// `prepare` makes: one key, one result.
void prepareFromTemplate(Server server, const std::string& database, const std::string& key,
                         const std::function<void()>& prepare);

// Creates the database of a test whose structure comes from prepareFromTemplate with `key`. On
// PostgreSQL, once the run's template for the key is made, the server copies it (a copy of its
// files, a tenth of what replaying the dump costs) and prepareFromTemplate finds the tables there;
// otherwise the database is empty and prepareFromTemplate fills it.
void createDatabaseLike(Server server, const std::string& database, const std::string& key);

}  // namespace testsupport
