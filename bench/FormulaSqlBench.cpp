// Benchmark (not a test): 100,000 module enrolments listed with the schema's formulas actualHours,
// startedHours and markOrStatusCode written as SQL by the query model, against the same listing
// written by hand, on MariaDB and on PostgreSQL. The query must cost at most 1.3 times the
// hand-written select. The memory form (the formulas computed from the row) is printed beside.
//
// Only the columns the formulas read exist in the two tables; the status items take the
// identities 1 to 6, as a database's list would give them. Each reading runs five times and the
// best time counts. The servers are those tools/test-servers starts:
//   tools/test-servers start /tmp/bench-servers     (export the two lines it prints)
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//   cmake --build build/bench -j2 --target formula_sql_bench catalogue
//   build/bench/bench/formula_sql_bench
//   tools/test-servers stop /tmp/bench-servers
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSchema.h"
#include "BenchServers.h"
#include "builder/FrameworkBuilder.h"
#include "core/comCritical.h"
#include "definition/schemaDefinition.h"
#include "formula/FieldCompiler.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "query/FrameworkQuery.h"
#include "query/ModelOfQuery.h"
#include "reference/catSchema.h"
#include "schema/Framework.h"
#include "schema/FrameworkContext.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfClassification.h"
#include "system/comProcess.h"

namespace {

constexpr int Rows = 100000;
constexpr int Rounds = 5;

using bench::Clock;
using bench::seconds;
using bench::Server;

const Server servers[] = {
    {"MariaDB", "VANTO_TEST_MARIADB_SOCKET", bench::mariaDB, "seq_1_to_100000"},
    {"PostgreSQL", "VANTO_TEST_PGSQL_SOCKET_DIR", bench::postgreSQL, "generate_series(1, 100000) seq"},
};

class NoValues : public framework::FrameworkContext {
public:
    NoValues() { reset(); }
};

// Identities 1 to 6 in the order of the list's items.
const char* const statuses[] = {"assessed", "didNotStart", "internalTransfer", "proposed", "training", "withdrawn"};

const char* handWritten =
    "select [M].[_identity], "
    "CASE WHEN [M].[status] = 2 THEN NULL WHEN [M].[status] = 6 THEN [M].[attendedHours] "
    "WHEN [K].[outcome] = '60' THEN 0 ELSE [M].[scheduledHours] END, "
    "CASE WHEN [M].[status] = 5 THEN [M].[scheduledHours] WHEN [M].[status] = 1 THEN "
    "(CASE WHEN [K].[outcome] = '60' THEN 0 ELSE [M].[scheduledHours] END) WHEN [M].[status] = 6 THEN "
    "[M].[attendedHours] END, "
    "CASE WHEN [M].[status] = 2 THEN 'DNS' WHEN [M].[status] = 6 THEN 'W' ELSE [K].[code] END "
    "from [ModuleEnrolment] [M] left join [Mark] [K] on [K].[_identity] = [M].[mark]";

double byHand(odbc::Database* database, long& checksum)
{
    com::AutoreleaseScope scope;
    Clock::time_point start = Clock::now();
    odbc::Command* command = database->queryCommand();
    command->execute(handWritten);
    odbc::Integer integer;
    odbc::CharN text(251);
    while (command->fetch()) {
        for (std::uint16_t column = 1; column <= 3; ++column) {
            command->getInteger(column, integer);
            checksum += integer.isNull() ? 0 : integer.value();
        }
        command->getChar(4, text);
    }
    return seconds(start);
}

double throughQuery(framework::ModelOfQuery* model, const std::vector<framework::ModelOfQueryField*>& fields,
                    long& checksum)
{
    com::AutoreleaseScope scope;
    NoValues context;
    Clock::time_point start = Clock::now();
    framework::FrameworkQuery* query = framework::FrameworkQuery::create(model, nullptr, &context);
    context.pushScope(query);
    for (; !query->isFinished(); query->next()) {
        checksum += query->identity();
        for (framework::ModelOfQueryField* field : fields) {
            framework::FrameworkValue* value = nullptr;
            field->findValue(value, &context);
            checksum += value && !value->isNull() ? 1 : 0;
        }
    }
    context.popScope(query);
    return seconds(start);
}

void runServer(const Server& server, const std::string& address)
{
    const std::string name = "vanto_formula_bench";
    bench::createDatabase(server, address, name);
    com::Critical critical;
    com::AutoreleaseScope scope;
    com::Retained<odbc::Database> database(
        odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
    auto run = [&](std::string sql) { database->queryCommand()->execute(sql.c_str()); };
    run("create table [Mark] ([_identity] int primary key, [outcome] varchar(2) not null, [code] varchar(20) not "
        "null)");
    run("insert into [Mark] values (1, '60', 'CT'), (2, '20', 'C'), (3, '51', 'RPL'), (4, '20', 'I')");
    run("create table [ModuleEnrolment] ([_identity] int primary key, [status] int not null, [mark] int null, "
        "[attendedHours] int null, [scheduledHours] int not null)");
    // Every status, a mark on four rows of five, hours of each kind.
    run(std::string("insert into [ModuleEnrolment] select seq, seq % 6 + 1, CASE WHEN seq % 5 = 0 THEN NULL ELSE "
                    "seq % 4 + 1 END, CASE WHEN seq % 3 = 0 THEN NULL ELSE seq % 40 END, seq % 100 from ") +
        server.createTable);

    auto atom = [](char const* text) { return com::Atom::intern(text); };
    framework::ModelOfQuery* model = framework::ModelOfQuery::createByName(framework::Framework::singleton()->source(),
                                                                           atom("ModuleEnrolment"), nullptr, nullptr);
    std::vector<framework::ModelOfQueryField*> fields;
    for (char const* field : {"actualHours", "startedHours", "markOrStatusCode"}) {
        framework::ModelOfQueryField* entry = nullptr;
        model->findFieldByPath(model, entry, framework::Framework::singleton()->source(), atom(field), false);
        entry->require(framework::Framework::singleton()->source());
        fields.push_back(entry);
    }
    framework::DatabaseQueryCommands commands(database);
    framework::FrameworkQueryCommands::setCurrent(&commands);

    double hand = 1e9, sql = 1e9, memory = 1e9;
    long handSum = 0, sqlSum = 0, memorySum = 0;
    for (int round = 0; round < Rounds; ++round) {
        double a = byHand(database, handSum);
        model->setFormulasInSql(true);
        double b = throughQuery(model, fields, sqlSum);
        model->setFormulasInSql(false);
        double c = throughQuery(model, fields, memorySum);
        hand = a < hand ? a : hand;
        sql = b < sql ? b : sql;
        memory = c < memory ? c : memory;
    }
    framework::FrameworkQueryCommands::setCurrent(nullptr);
    std::printf("%-10s %d module enrolments with three formulas, best of %d: by hand %.3f s, in SQL %.3f s (%.2f "
                "times; target at most 1.30), in memory %.3f s\n",
                server.name, Rows, Rounds, hand, sql, sql / hand, memory);
    std::printf("%s-hand-seconds %.6f\n", server.name, hand);
    std::printf("%s-sql-seconds %.6f\n", server.name, sql);
    std::printf("%s-memory-seconds %.6f\n", server.name, memory);
    std::printf("%s-sql-ratio %.6f\n", server.name, sql / hand);
    database.clear();
    bench::dropDatabase(server, address, name);
    (void)handSum;
    (void)sqlSum;
    (void)memorySum;
}

}  // namespace

int main()
{
    com::Process process;
    com::AutoreleaseRoot root;
    com::Retained<cat::Schema> catalogue;
    com::Retained<framework::Framework> schema = bench::defineSchema(catalogue, [](auto define) { define(); });
    int identity = 0;
    for (const char* status : statuses) {
        framework::ModelOfChoiceItem* item = nullptr;
        schema::ModuleEnrolmentStatus_->findItemByName(item, com::Atom::intern(status));
        if (item)
            item->setIdentity(++identity);
    }
    return bench::onEachServer(servers,
                               [&](const Server& server, const std::string& address) { runServer(server, address); });
}
