// Benchmark (not a test), on MariaDB and on PostgreSQL: 10,000 parents listed with the number of
// their children and the sum of the children's amounts, 500,000 children in all, read through a
// Query holding a CountValue and a MoneySum in their grouped form (as a list of every parent asks
// for them: one sub-select grouped by the parent and left-joined each), beside the grouped left
// join that a developer would write by hand for the same figures. The child's
// reference column is indexed, as the schema writer indexes every reference; the children of one
// parent are spread over the table, as rows added over time are. The work is the
// server's, so the elapsed time counts here (not this process's processor time); each is run seven
// times, each first every other round, and the least time of each counts. The servers are those
// tools/test-servers starts (export the two lines it prints); tools/bench does all of it.
#include <cstdio>
#include <string>

#include "BenchModel.h"
#include "BenchServers.h"
#include "core/comCritical.h"
#include "formats/xmlItem.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "records/AggregateValues.h"
#include "records/ConditionValues.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "schema/Framework.h"
#include "schema/FrameworkSourceXml.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comProcess.h"

namespace {

constexpr int Rounds = 7;
constexpr int Parents = 10000;
constexpr int Children = 500000;

using bench::Server;

using bench::addField;
using bench::addTable;

struct Model {
    Model()
    {
        xml::Item* document = xml::Item::createDocument();
        framework.adopt(new framework::Framework(
            framework::FrameworkSourceXml::forDocumentElement(document->addElement("application"))));
        framework->becomeCurrent();
        parents = addTable(framework, "Parent");
        name = addField<framework::ModelOfTableString>(parents, "name", &framework::frameworkType::string);
        name->setLength(40);
        children = addTable(framework, "Child");
        parent = addField<framework::ModelOfTableRefer>(children, "parent", framework::ModelOfTableRefer::Refer);
        parent->setTable(parents);
        amount = addField<framework::ModelOfTableMoney>(children, "amount");
        amount->setNullable(true);
    }

    com::Retained<framework::Framework> framework;
    framework::ModelOfTable* parents;
    framework::ModelOfTableString* name;
    framework::ModelOfTable* children;
    framework::ModelOfTableRefer* parent;
    framework::ModelOfTableMoney* amount;
};

struct Figures : fabrication::Query {
    explicit Figures(Model& model)
        : Query(model.parents), name(*this, model.name), count(*this, model.parent),
          total(*this, model.parent, model.amount)
    {
        count.joinGrouped();
        total.joinGrouped();
    }
    fabrication::StringValue name;
    fabrication::CountValue count;
    fabrication::MoneySum total;
};

const Server servers[] = {
    {"MariaDB", "VANTO_TEST_MARIADB_SOCKET", bench::mariaDB, nullptr},
    {"PostgreSQL", "VANTO_TEST_PGSQL_SOCKET_DIR", bench::postgreSQL, nullptr},
};

const char* const fillMariaDB[] = {
    "create table [Parent] ([_identity] integer not null auto_increment primary key, [_ordinal] integer not null, "
    "[name] varchar(40))",
    "insert into [Parent] ([_ordinal], [name]) select 1, concat('Parent ', seq) from seq_1_to_10000",
    "create table [Child] ([_identity] integer not null auto_increment primary key, [_ordinal] integer not null, "
    "[parent] integer not null, [amount] integer)",
    "insert into [Child] ([_ordinal], [parent], [amount]) select 1, 1 + seq % 10000, seq % 1000 from "
    "seq_1_to_500000",
    "create index [Child__by_parent] on [Child] ([parent])",
};
const char* const fillPostgreSQL[] = {
    "create sequence [Parent___identities]",
    "create table [Parent] ([_identity] integer not null default nextval('\"Parent___identities\"') primary key, "
    "[_ordinal] integer not null, [name] varchar(40))",
    "insert into [Parent] ([_ordinal], [name]) select 1, 'Parent ' || i from generate_series(1, 10000) i",
    "create sequence [Child___identities]",
    "create table [Child] ([_identity] integer not null default nextval('\"Child___identities\"') primary key, "
    "[_ordinal] integer not null, [parent] integer not null, [amount] integer)",
    "insert into [Child] ([_ordinal], [parent], [amount]) select 1, 1 + i % 10000, i % 1000 from "
    "generate_series(1, 500000) i",
    "create index [Child__by_parent] on [Child] ([parent])",
    // The state autovacuum leaves a loaded table in, taken now so that it does not start halfway
    // through the rounds: the visibility map lets the count read the index alone.
    "vacuum analyze [Parent]",
    "vacuum analyze [Child]",
};

// The figures by hand: one grouped left join, the same columns bound to the same kinds of buffers.
const char* const byHand =
    "select [Parent].[_ordinal], [Parent].[_identity], [Parent].[name], count([Child].[_identity]), "
    "sum([Child].[amount]) from [Parent] left join [Child] on [Child].[parent] = "
    "[Parent].[_identity] group by [Parent].[_identity], [Parent].[_ordinal], [Parent].[name]";

double throughQuery(Model& model, odbc::Database* database, int& rows, long long& checksum)
{
    com::AutoreleaseScope scope;
    Figures figures(model);
    odbc::Command* command = database->queryCommand();
    bench::Clock::time_point start = bench::Clock::now();
    figures.selectOn(command);
    rows = 0;
    checksum = 0;
    while (figures.fetch()) {
        ++rows;
        checksum += figures.count.count() + figures.total.storage().value();
    }
    return bench::seconds(start);
}

double grouped(odbc::Database* database, int& rows, long long& checksum)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    odbc::Integer ordinal, identity, count, total;
    odbc::CharN name(40);
    bench::Clock::time_point start = bench::Clock::now();
    command->execute(byHand);
    std::uint16_t column = 0;
    command->bindInteger(++column, ordinal);
    command->bindInteger(++column, identity);
    command->bindChar(++column, name);
    command->bindInteger(++column, count);
    command->bindInteger(++column, total);
    rows = 0;
    checksum = 0;
    while (command->fetch()) {
        ++rows;
        checksum += count.value() + total.value();
    }
    command->reset();
    return bench::seconds(start);
}

void runServer(Model& model, const Server& server, const std::string& address)
{
    bench::withFilledDatabase(
        server, address, "vanto_derived_bench", fillMariaDB, fillPostgreSQL, [&](odbc::Database* database) {
            int queryRows = 0, handRows = 0;
            long long queryChecksum = 0, handChecksum = 0;
            auto [bestQuery, bestHand] = bench::bestOfAlternating(
                Rounds, [&] { return throughQuery(model, database, queryRows, queryChecksum); },
                [&] { return grouped(database, handRows, handChecksum); });
            if (queryRows != Parents || handRows != Parents || queryChecksum != handChecksum)
                throw e::Failure("the figures differ");
            std::printf("%-10s %d parents over %d children, count and sum, best of %d: "
                        "query %.3f s, grouped join %.3f s (elapsed), ratio %.2f\n",
                        server.name, queryRows, Children, Rounds, bestQuery, bestHand, bestQuery / bestHand);
            // tools/bench reads this line.
            std::printf("%s-derived-seconds %.6f peer %.6f\n", server.name, bestQuery, bestHand);
        });
}

}  // namespace

int main()
{
    com::Process process;
    com::AutoreleaseRoot root;
    Model model;
    return bench::onEachServer(
        servers, [&](const Server& server, const std::string& address) { runServer(model, server, address); });
}
