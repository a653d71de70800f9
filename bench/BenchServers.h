// The two real servers that the database benchmarks run on, as tools/test-servers starts them
// (export the two lines it prints): their connection strings and the variables that say where
// they listen.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/comCritical.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcSignOn.h"
#include "platform/System.h"

namespace bench {

// An ODBC attribute: its value plain, or in braces where it needs them.
inline std::string attribute(const char* name, const std::string& value)
{
    com::String text;
    text.appendFormat("%s=", name);
    odbc::SignOn::appendValue(text, value.c_str());
    text.appendText(";");
    return text.cString();
}

inline std::string mariaDB(const std::string& socket, const std::string& database)
{
    return "Driver={MariaDB Unicode};" + attribute("Socket", socket) + "User=root;CHARSET=latin1;" +
        (database.empty() ? "" : attribute("Database", database));
}

inline std::string postgreSQL(const std::string& folder, const std::string& database)
{
    return "Driver={PostgreSQL Unicode};" + attribute("Servername", folder) + "Port=5432;Username=postgres;" +
        attribute("Database", database.empty() ? "postgres" : database);
}

using Clock = std::chrono::steady_clock;

inline double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// One server of a benchmark: where it listens, how to connect, and the benchmark's own table text.
struct Server {
    const char* name;
    const char* variable;
    std::string (*connection)(const std::string& address, const std::string& database);
    const char* createTable;
};

// The two servers, each with no table text of its own.
inline const Server bothServers[] = {
    {"MariaDB", "VANTO_TEST_MARIADB_SOCKET", mariaDB, nullptr},
    {"PostgreSQL", "VANTO_TEST_PGSQL_SOCKET_DIR", postgreSQL, nullptr},
};

inline bool isPostgreSQL(const Server& server) { return server.connection == postgreSQL; }

// The benchmark's own database on the server: made anew (one an earlier run left is dropped
// first), or dropped at the end.
inline void runOnServer(const Server& server, const std::string& address, const char* sql)
{
    com::Critical critical;
    com::AutoreleaseScope scope;
    com::Retained<odbc::Database> admin(
        odbc::Database::open(&critical, server.connection(address, "").c_str(), "bench"));
    admin->queryCommand()->execute(sql);
}
inline void createDatabase(const Server& server, const std::string& address, const std::string& name)
{
    runOnServer(server, address, ("drop database if exists " + name).c_str());
    runOnServer(server, address, ("create database " + name).c_str());
}
inline void dropDatabase(const Server& server, const std::string& address, const std::string& name)
{
    runOnServer(server, address, ("drop database " + name + (isPostgreSQL(server) ? " with (force)" : "")).c_str());
}

// The benchmark's own database, made anew on the server and filled by the statements of its
// product; run gets it open, and it is dropped afterwards.
template <int M, int P, class Run>
void withFilledDatabase(const Server& server, const std::string& address, const std::string& name,
                        const char* const (&fillMariaDB)[M], const char* const (&fillPostgreSQL)[P], Run run)
{
    com::Critical critical;
    createDatabase(server, address, name);
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> database(
            odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
        odbc::Command* setup = database->queryCommand();
        if (isPostgreSQL(server)) {
            for (const char* sql : fillPostgreSQL)
                setup->execute(sql);
        } else {
            for (const char* sql : fillMariaDB)
                setup->execute(sql);
        }
        run(database.get());
    }
    dropDatabase(server, address, name);
}

// The median of the times (sorted in place, so the best is first after it): on a shared machine the
// least of a few runs flatters a search that is slow as often as not.
inline double median(std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The least time of ours and of the peer over the rounds, each going first every other round: on
// PostgreSQL the select that follows another pays for the end of the one before.
template <class Ours, class Peer>
std::pair<double, double> bestOfAlternating(int rounds, Ours ours, Peer peer)
{
    double bestOurs = 1e9, bestPeer = 1e9;
    for (int round = 0; round < rounds; ++round) {
        double our = 0, their = 0;
        if (round % 2 == 0) {
            our = ours();
            their = peer();
        } else {
            their = peer();
            our = ours();
        }
        bestOurs = our < bestOurs ? our : bestOurs;
        bestPeer = their < bestPeer ? their : bestPeer;
    }
    return {bestOurs, bestPeer};
}

// The same, into two variables.
template <class Ours, class Peer>
void bestOfAlternating(int rounds, Ours ours, Peer peer, double& bestOurs, double& bestPeer)
{
    std::tie(bestOurs, bestPeer) = bestOfAlternating(rounds, ours, peer);
}

// The line a person reads and the line tools/bench reads ("<server>-<key>-seconds ours peer <theirs>")
// of a comparison of best times, once both ways read the rows they should.
inline void reportPair(const char* server, const char* what, int rows, int expectedRows, int peerRows, int rounds,
                       const char* peerName, double ours, double peer, const char* key)
{
    if (rows != peerRows || rows != expectedRows)
        throw e::Failure("rows differ");
    std::printf("%-10s %d %s, best of %d: ours %.3f s, %s %.3f s (processor), ratio %.2f\n", server, rows, what, rounds,
                ours, peerName, peer, ours / peer);
    std::printf("%s-%s-seconds %.6f peer %.6f\n", server, key, ours, peer);
}

// Runs the benchmark on each server whose address is set; a missing address or a failure is
// reported and makes the answer 1.
template <int N, class Run>
int onEachServer(const Server (&servers)[N], Run run)
{
    int status = 0;
    for (const Server& server : servers) {
        std::optional<std::string> address = platform::system::environmentValue(server.variable);
        if (!address) {
            std::fprintf(stderr, "%s: %s is not set (tools/test-servers start DIR prints it)\n", server.name,
                         server.variable);
            status = 1;
            continue;
        }
        try {
            run(server, *address);
        } catch (com::Exception& failure) {
            std::fprintf(stderr, "%s: %s\n", server.name, failure.traceText().cString());
            status = 1;
        }
    }
    return status;
}

// The number of persons a benchmark makes: its default, or the count given as the first argument
// (at least 1,000, whole batches or transactions), to try a change quickly or to measure growth.
inline int personCount(int argc, char** argv, int persons, int perTransaction)
{
    if (argc > 1 && std::atoi(argv[1]) >= 1000)
        return std::atoi(argv[1]) / perTransaction * perTransaction;
    return persons;
}

}  // namespace bench
