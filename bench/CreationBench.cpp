// Benchmark (not a test): a person's first login on a new database, the application's whole schema
// made by the creation job (with the choice items and identifiers the login adds) on an empty
// database. Three servers: a LocalDB server of the benchmark's own, started as the program starts
// LocalDB (its durability included: every commit is flushed), and the MariaDB and PostgreSQL of
// tools/test-servers (export the two lines it prints). Prints the best wall time of the rounds.
//
//     creation_bench [ROUNDS] [--keep]
//
// ROUNDS (1 unless given) new databases are made on each server; --keep leaves the last one
// (vanto_creation_bench) in place, to compare its structure with another build's. The LocalDB
// instance lives in a folder of the system's temporary folder, kept between runs so that the
// server's own first start is paid once; the server is stopped at the end.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "BenchServers.h"
#include "MeasureTestSupport.h"
#include "SchemaDefinitionSupport.h"
#include "core/comCritical.h"
#include "odbc/odbcDatabase.h"
#include "platform/LocalDbServer.h"
#include "system/comProcess.h"

namespace {

int Rounds = 1;
bool keep = false;
const char* const LocalDbInstance = "bench";
std::string localDbSocket;

// The connection of the program's own LocalDB sign-on: the socket, the system user, no server-side
// prepared statements, text as latin1.
std::string localDb(const std::string& socket, const std::string& database)
{
    return "Driver={MariaDB Unicode};" + bench::attribute("Socket", socket) + "NO_SSPS=1;" +
        bench::attribute("User", platform::LocalDbServer::userName()) + "CHARSET=latin1;" +
        (database.empty() ? "" : bench::attribute("Database", database));
}

const bench::Server servers[] = {
    {"LocalDB", "VANTO_BENCH_LOCALDB_SOCKET", localDb, nullptr},
    {"MariaDB", "VANTO_TEST_MARIADB_SOCKET", bench::mariaDB, nullptr},
    {"PostgreSQL", "VANTO_TEST_PGSQL_SOCKET_DIR", bench::postgreSQL, nullptr},
};

// The LocalDB instance lives below a folder of the benchmark's own: its data and its private
// runtime folder, as the program's lie below the user's.
void startLocalDb()
{
    std::filesystem::path root = std::filesystem::temp_directory_path() / "vanto-creation-bench";
    std::filesystem::create_directories(root / "data");
    std::filesystem::create_directories(root / "run");
    ::chmod((root / "run").c_str(), 0700);
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
    localDbSocket = platform::LocalDbServer::ensureRunning(LocalDbInstance);
    ::setenv("VANTO_BENCH_LOCALDB_SOCKET", localDbSocket.c_str(), 1);
}

void runServer(const bench::Server& server, const std::string& address)
{
    const std::string name = "vanto_creation_bench";
    double best = 1e9;
    for (int round = 0; round < Rounds; ++round) {
        com::Critical critical;
        bench::createDatabase(server, address, name);
        {
            com::AutoreleaseScope scope;
            com::Retained<odbc::Database> database(
                odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
            com::Retained<querytest::StepDisplay> display;
            display.adopt(new querytest::StepDisplay());
            display->rootProgress()->start();
            bench::Clock::time_point start = bench::Clock::now();
            schemadefinitiontest::prepareDatabase(schemadefinitiontest::builtSchema(), database.get(),
                                                  display->rootProgress());
            double took = bench::seconds(start);
            best = took < best ? took : best;
            std::printf("%-10s round %d: %.3f s\n", server.name, round + 1, took);
        }
        if (!keep || round + 1 < Rounds)
            bench::dropDatabase(server, address, name);
    }
    std::printf("%-10s first login on a new database (the whole schema made), best of %d: %.3f s\n", server.name,
                Rounds, best);
    std::printf("%s-creation-seconds %.6f\n", server.name, best);
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--keep")
            keep = true;
        else if (std::atoi(argv[i]) > 0)
            Rounds = std::atoi(argv[i]);
    }
    com::Process process;
    com::AutoreleaseRoot root;
    int status = 0;
    try {
        startLocalDb();
    } catch (std::exception& failure) {
        std::fprintf(stderr, "LocalDB: %s\n", failure.what());
        status = 1;
    }
    schemadefinitiontest::builtSchema();
    status |= bench::onEachServer(servers, runServer);
    schemadefinitiontest::built.reset();
    platform::LocalDbServer::releaseAll();
    return status;
}
