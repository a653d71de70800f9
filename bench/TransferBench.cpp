// Benchmark (not a test), on MariaDB and on PostgreSQL: every row of a data source copied into a
// new database by the creation job (the transfer-via-odbc path): 100,000 rows of a table of ten
// columns (four texts, one of them often NULL, a flag, a number, money, a date, a date-time and a
// memo). The source is created by the job and filled by the server itself; each round drops and
// makes the target anew and times the whole job on it (structure, transfer, keys, sequences), in
// elapsed seconds, as the user waits for it. The best of the rounds counts; the target is checked
// to hold every row with its identity. The servers are those tools/test-servers starts (export the
// two lines it prints); tools/bench does all of it.
#include <cstdio>
#include <string>

#include "BenchServers.h"
#include "builder/FrameworkBuilder.h"
#include "core/comCritical.h"
#include "creation/CreateDatabaseJob.h"
#include "formula/FieldCompiler.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "schema/Framework.h"
#include "system/comProcess.h"
#include "system/comProgress.h"

namespace {

constexpr int Rounds = 3;
constexpr int Rows = 100000;

using bench::Clock;
using bench::Server;

const Server servers[] = {
    {"MariaDB", "VANTO_TEST_MARIADB_SOCKET", bench::mariaDB,
     "insert into [Learner] ([_ordinal], [given], [family], [email], [street], [active], [score], [fee], [born], "
     "[seen], [notes]) select 1, concat('Given ', seq), 'Family', concat('learner', seq, '@example.com'), case when "
     "seq % 3 = 0 then null else concat(seq, ' Long Street, Fortitude Valley') end, seq % 2, seq % 1000, seq * 25, "
     "date_add('1970-01-01', interval seq % 15000 day), date_add('2024-01-01 08:00:00', interval seq minute), "
     "concat('Notes of learner ', seq, ': ', repeat('enrolment ', seq % 40)) from seq_1_to_100000"},
    {"PostgreSQL", "VANTO_TEST_PGSQL_SOCKET_DIR", bench::postgreSQL,
     "insert into [Learner] ([_ordinal], [given], [family], [email], [street], [active], [score], [fee], [born], "
     "[seen], [notes]) select 1, 'Given ' || n, 'Family', 'learner' || n || '@example.com', case when n % 3 = 0 "
     "then null else n || ' Long Street, Fortitude Valley' end, n % 2, n % 1000, n * 25, date '1970-01-01' + n % "
     "15000, timestamp '2024-01-01 08:00:00' + n * interval '1 minute', 'Notes of learner ' || n || ': ' || "
     "repeat('enrolment ', n % 40) from generate_series(1, 100000) n"},
};

// The schema: the one table, at the version both databases are brought to.
void declare(framework::FrameworkBuilder& build)
{
    auto atom = [](const char* text) { return com::Atom::intern(text); };
    using framework::frameworkType::string;
    build.setVersion(212, "");
    framework::ModelOfTable* table = build.addTable(atom("Learner"), false, false, false, false);
    build.addStringField(table, atom("given"), string, 40, "", 1);
    build.addStringField(table, atom("family"), string, 40, "", 1);
    build.addStringField(table, atom("email"), string, 100, "", 1);
    build.allowNull(build.addStringField(table, atom("street"), string, 120, "", 1));
    build.addBooleanField(table, atom("active"));
    build.addNumberField(table, atom("score"));
    build.addMoneyField(table, atom("fee"));
    build.addDateField(table, atom("born"));
    build.addTimeField(table, atom("seen"));
    build.allowNull(build.addMemoField(table, atom("notes")));
}

std::string answer(odbc::Database* database, const char* sql)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    command->execute(sql);
    odbc::Integer value;
    if (!command->fetch())
        throw e::Failure("No answer");
    command->getInteger(1, value);
    command->reset();
    return std::to_string(value.value());
}

void runServer(framework::Framework* schema, const Server& server, const std::string& address)
{
    com::Critical critical;
    const std::string sourceName = "vanto_transfer_source", targetName = "vanto_transfer_target";
    bench::createDatabase(server, address, sourceName);
    double best = 1e9;
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> source(
            odbc::Database::open(&critical, server.connection(address, sourceName).c_str(), "source"));
        framework::CreateDatabaseJob(schema, nullptr)
            .run(source->alterCommand(), com::ProgressBlackHole::progress(), com::String());
        source->queryCommand()->execute(server.createTable);
        const std::string count = answer(source, "select count(*) from [Learner]");
        if (count != std::to_string(Rows))
            throw e::Failure("The source was not filled");
        const std::string largest = answer(source, "select max([_identity]) from [Learner]");
        for (int round = 0; round < Rounds; ++round) {
            bench::createDatabase(server, address, targetName);
            {
                com::AutoreleaseScope inner;
                com::Retained<odbc::Database> target(
                    odbc::Database::open(&critical, server.connection(address, targetName).c_str(), "target"));
                Clock::time_point start = Clock::now();
                framework::CreateDatabaseJob(schema, nullptr)
                    .run(target->alterCommand(), com::ProgressBlackHole::progress(), source, "source");
                double elapsed = bench::seconds(start);
                best = elapsed < best ? elapsed : best;
                if (answer(target, "select count(*) from [Learner]") != count ||
                    answer(target, "select max([_identity]) from [Learner]") != largest)
                    throw e::Failure("The target does not hold every row of the source");
            }
            bench::dropDatabase(server, address, targetName);
        }
        std::printf("%-10s %s rows of ten columns transferred by the creation job, best of %d: %.3f s (target 10 s)\n",
                    server.name, count.c_str(), Rounds, best);
        std::printf("%s-transfer-seconds %.6f\n", server.name, best);  // for tools/bench
    }
    bench::dropDatabase(server, address, sourceName);
}

}  // namespace

int main()
{
    com::Process process;
    com::AutoreleaseRoot root;
    framework::installBuiltIns();
    com::Retained<framework::Framework> schema;
    {
        framework::FrameworkBuilder build;
        declare(build);
        schema = build.framework();
    }
    return bench::onEachServer(
        servers, [&](const Server& server, const std::string& address) { runServer(schema, server, address); });
}
