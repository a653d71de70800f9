#pragma once
// Real database servers for tests. tools/test starts one MariaDB and one PostgreSQL
// server for the whole run and exports where they listen; a test executable started
// on its own starts private servers through the same script and stops them at exit.
// Every test works in a database of its own (uniqueDatabaseName), so tests may run in
// parallel against the shared servers.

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

}  // namespace testsupport
