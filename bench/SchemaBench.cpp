// Benchmark (not a test): the application's schema defined in memory over the shipped catalogue,
// then created from nothing by the database creation job on MariaDB and on PostgreSQL, and the
// second, empty run over the database just made. The servers are those tools/test-servers starts:
//   tools/test-servers start /tmp/bench-servers     (export the two lines it prints)
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//   cmake --build build/bench -j4 --target schema_bench catalogue
//   build/bench/bench/schema_bench
//   tools/test-servers stop /tmp/bench-servers
#include <cstdio>
#include <string>

#include "BenchSchema.h"
#include "BenchServers.h"
#include "builder/FrameworkBuilder.h"
#include "core/comCritical.h"
#include "creation/CreateDatabaseJob.h"
#include "definition/schemaDefinition.h"
#include "formula/FieldCompiler.h"
#include "odbc/odbcDatabase.h"
#include "reference/catSchema.h"
#include "schema/Framework.h"
#include "schema/ModelOfClassification.h"
#include "system/comProcess.h"
#include "system/comProgress.h"

namespace {

using bench::Clock;
using bench::seconds;
using bench::Server;

const Server servers[] = {
    {"MariaDB", "VANTO_TEST_MARIADB_SOCKET", bench::mariaDB, nullptr},
    {"PostgreSQL", "VANTO_TEST_PGSQL_SOCKET_DIR", bench::postgreSQL, nullptr},
};

void createOnServer(framework::Framework* schema, const Server& server, const std::string& address)
{
    const std::string name = "vanto_schema_bench";
    bench::createDatabase(server, address, name);
    {
        com::Critical critical;
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> database(
            odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
        const char* runs[] = {"create", "second"};
        for (const char* run : runs) {
            com::AutoreleaseScope inner;
            Clock::time_point start = Clock::now();
            framework::CreateDatabaseJob(schema, nullptr)
                .run(database->alterCommand(), com::ProgressBlackHole::progress(), com::String());
            double elapsed = seconds(start);
            std::printf("%s-%s-seconds %.6f\n", server.name, run, elapsed);
        }
    }
    bench::dropDatabase(server, address, name);
}

}  // namespace

int main()
{
    com::Process process;
    com::AutoreleaseRoot root;
    com::Retained<cat::Schema> catalogue;
    com::Retained<framework::Framework> schema = bench::defineSchema(catalogue, [](auto define) {
        Clock::time_point start = Clock::now();
        define();
        std::printf("define-seconds %.6f\n", seconds(start));
    });
    return bench::onEachServer(
        servers, [&](const Server& server, const std::string& address) { createOnServer(schema, server, address); });
}
