// Benchmark (not a test): measuring a database of 300 tables on MariaDB and on PostgreSQL.
//
// Each table is shaped as the program's own are: an identity primary key, text, date and long text
// columns, a unique key of two columns, a plain index and a foreign key to the table made before
// it. The database is made afresh on each server, measured five times (the best time counts) and
// dropped. The servers are those tools/test-servers starts:
//   tools/test-servers start /tmp/bench-servers     (export the two lines it prints)
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//   cmake --build build/bench -j4 --target measure_bench
//   build/bench/bench/measure_bench
//   tools/test-servers stop /tmp/bench-servers
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "BenchServers.h"
#include "core/comCritical.h"
#include "core/comException.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "platform/System.h"
#include "query/MeasureDatabase.h"
#include "system/comProcess.h"
#include "system/comProgress.h"

namespace {

constexpr int TableCount = 300;
constexpr int Rounds = 5;

using bench::Clock;
using bench::seconds;
using bench::Server;

using bench::mariaDB;
using bench::postgreSQL;

const Server servers[] = {
    {"MariaDB", "VANTO_TEST_MARIADB_SOCKET", mariaDB,
     "create table [T%03d] ([id] int not null auto_increment, [code] varchar(20) not null, [name] varchar(60), "
     "[born] date, [notes] longtext, [parent] int, primary key ([id]), unique key [T%03d_code] ([code], [name]), "
     "key [T%03d_born] ([born])%s)"},
    {"PostgreSQL", "VANTO_TEST_PGSQL_SOCKET_DIR", postgreSQL,
     "create table [T%03d] ([id] serial not null, [code] varchar(20) not null, [name] varchar(60), [born] date, "
     "[notes] text, [parent] int, primary key ([id]), constraint [T%03d_code] unique ([code], [name])%s); create "
     "index [T%03d_born] on [T%03d] ([born])"},
};

void run(const char* sql, odbc::Command* command) { command->execute(sql); }

double measureServer(const Server& server, const std::string& address)
{
    com::Critical critical;
    const std::string name = "vanto_measure_bench";
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> admin(
            odbc::Database::open(&critical, server.connection(address, "").c_str(), "bench"));
        admin->queryCommand()->execute(("drop database if exists " + name).c_str());
        admin->queryCommand()->execute(("create database " + name).c_str());
    }
    double best = 1e9;
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> database(
            odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
        odbc::Command* command = database->queryCommand();
        bool postgres = server.connection == postgreSQL;
        for (int i = 1; i <= TableCount; ++i) {
            char key[160] = "";
            if (i > 1)
                std::snprintf(key, sizeof key,
                              ", constraint [T%03d_parent] foreign key ([parent]) references [T%03d] ([id])", i, i - 1);
            com::String sql;
            if (postgres)
                sql.format(server.createTable, i, i, key, i, i);
            else
                sql.format(server.createTable, i, i, i, key);
            // PostgreSQL's index goes in a statement of its own.
            const char* text = sql.cString();
            const char* split = postgres ? std::strstr(text, "; ") : nullptr;
            if (split) {
                run(std::string(text, size_t(split - text)).c_str(), command);
                run(split + 2, command);
            } else {
                run(text, command);
            }
        }
        int tables = 0;
        for (int round = 0; round < Rounds; ++round) {
            com::AutoreleaseScope inner;
            Clock::time_point start = Clock::now();
            framework::MeasureDatabase* measured =
                framework::MeasureDatabase::create(database->queryCommand(), com::ProgressBlackHole::progress());
            double elapsed = seconds(start);
            best = elapsed < best ? elapsed : best;
            tables = measured->tables().count();
        }
        std::printf("%-10s %d tables measured, best of %d: %.3f s\n", server.name, tables, Rounds, best);
        // For tools/bench: the servers do most of the work, so this is the time the program waits.
        std::printf("%s-seconds %.6f\n", server.name, best);
    }
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> admin(
            odbc::Database::open(&critical, server.connection(address, "").c_str(), "bench"));
        // A connection of the measured database that its driver still keeps must not hold it.
        bool postgres = server.connection == postgreSQL;
        admin->queryCommand()->execute(("drop database " + name + (postgres ? " with (force)" : "")).c_str());
    }
    return best;
}

}  // namespace

int main()
{
    com::Process process;
    com::AutoreleaseRoot root;
    return bench::onEachServer(
        servers, [&](const Server& server, const std::string& address) { measureServer(server, address); });
}
