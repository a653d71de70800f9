// The application's database on the test servers for the benchmarks over persons: the schema
// defined once, a database made by the creation job on each server, and the upkeep a loaded
// database has.
#pragma once

#include <cstdlib>
#include <string>

#include "BenchSchema.h"
#include "BenchServers.h"
#include "creation/CreateDatabaseJob.h"
#include "odbc/odbcDatabase.h"
#include "platform/System.h"
#include "system/comProcess.h"
#include "system/comProgress.h"

namespace bench {

// The benchmark's run on each server whose address is set (onEachServer), with the schema defined
// once for all of them.
template <int N, class Run>
int onEachServerWithSchema(const Server (&servers)[N], Run run)
{
    com::Process process;
    com::AutoreleaseRoot root;
    com::Retained<cat::Schema> catalogue;
    com::Retained<framework::Framework> schema = defineSchema(catalogue, [](auto define) { define(); });
    return onEachServer(servers,
                        [&](const Server& server, const std::string& address) { run(schema.get(), server, address); });
}

// The application's database, made anew on the server by the creation job; run gets it open, and
// it is dropped afterwards unless VANTO_BENCH_KEEP is set.
template <class Run>
void withApplicationDatabase(framework::Framework* schema, const Server& server, const std::string& address,
                             const std::string& name, Run run)
{
    com::Critical critical;
    createDatabase(server, address, name);
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> database(
            odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
        framework::CreateDatabaseJob(schema, nullptr)
            .run(database->alterCommand(), com::ProgressBlackHole::progress(), com::String());
        run(database.get());
    }
    // VANTO_BENCH_KEEP keeps it for a look at the plans.
    if (!platform::system::environmentValue("VANTO_BENCH_KEEP"))
        dropDatabase(server, address, name);
}

// The person tables as the server's own upkeep leaves them after a load. On PostgreSQL that takes
// autovacuum's pass, which so many new rows set off: until it marks the pages all-visible, the
// planner prices each index read of PersonNames as a read of the table too and scans the whole
// table instead (about 40 ms a search against 4). Whether the pass came before a search was
// chance; it is run here, the same way every time.
inline void analysePersons(const Server& server, odbc::Database* database)
{
    com::AutoreleaseScope scope;
    database->queryCommand()->execute(isPostgreSQL(server) ? "vacuum analyze"
                                                           : "analyze table [Person], [Word], [PersonNames]");
}

}  // namespace bench
