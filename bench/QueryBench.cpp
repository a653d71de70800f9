// Benchmark (not a test): 100,000 rows of 10 columns read through a running query, against a plain
// command fetch loop over the same select, on MariaDB. The query must read at no less than 0.8
// times the speed of the plain loop (its time at most 1.25 times the loop's).
//
// The table holds five integer, three text and two date columns; the rows are made by the server
// from its sequence engine. Each reading runs five times and the best time counts. The server is
// the one tools/test-servers starts:
//   tools/test-servers start /tmp/bench-servers     (export the two lines it prints)
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//   cmake --build build/bench -j2 --target query_bench
//   build/bench/bench/query_bench
//   tools/test-servers stop /tmp/bench-servers
#include <cstdio>
#include <string>

#include "BenchServers.h"
#include "builder/FrameworkBuilder.h"
#include "core/comCritical.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "query/FrameworkQuery.h"
#include "query/ModelOfQuery.h"
#include "schema/FrameworkContext.h"
#include "system/comProcess.h"

namespace {

constexpr int Rows = 100000;
constexpr int Rounds = 5;

using bench::Clock;
using bench::seconds;
using bench::Server;

const Server servers[] = {
    {"MariaDB", "VANTO_TEST_MARIADB_SOCKET", bench::mariaDB,
     "create table [B] ([_identity] int primary key, [n1] int, [n2] int, [n3] int, [n4] int, [n5] int, "
     "[t1] varchar(20), [t2] varchar(20), [t3] varchar(20), [d1] date, [d2] date)"},
};

const char* select =
    "select [B].[_identity], [B].[n1], [B].[n2], [B].[n3], [B].[n4], [B].[n5], [B].[t1], [B].[t2], [B].[t3], "
    "[B].[d1], [B].[d2] from [B]";

class NoValues : public framework::FrameworkContext {
public:
    NoValues() { reset(); }
};

// The plain loop: every column of every row read into buffers of the same kinds the query uses.
double plainLoop(odbc::Database* database, long& checksum)
{
    com::AutoreleaseScope scope;
    Clock::time_point start = Clock::now();
    odbc::Command* command = database->queryCommand();
    command->execute(select);
    odbc::Integer integer;
    odbc::CharN text(21);
    odbc::Date date;
    while (command->fetch()) {
        for (std::uint16_t column = 1; column <= 6; ++column) {
            command->getInteger(column, integer);
            checksum += integer.value();
        }
        for (std::uint16_t column = 7; column <= 9; ++column)
            command->getChar(column, text);
        for (std::uint16_t column = 10; column <= 11; ++column)
            command->getDate(column, date);
    }
    return seconds(start);
}

double throughQuery(framework::ModelOfQuery* model, long& checksum)
{
    com::AutoreleaseScope scope;
    NoValues context;
    Clock::time_point start = Clock::now();
    framework::FrameworkQuery* query = framework::FrameworkQuery::create(model, nullptr, &context);
    for (; !query->isFinished(); query->next())
        checksum += query->identity();
    return seconds(start);
}

void runServer(const Server& server, const std::string& address)
{
    com::Critical critical;
    const std::string name = "vanto_query_bench";
    com::AutoreleaseScope scope;
    {
        com::Retained<odbc::Database> admin(
            odbc::Database::open(&critical, server.connection(address, "").c_str(), "bench"));
        admin->queryCommand()->execute(("drop database if exists " + name).c_str());
        admin->queryCommand()->execute(("create database " + name).c_str());
    }
    com::Retained<odbc::Database> database(
        odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
    database->queryCommand()->execute(server.createTable);
    database->queryCommand()->execute(
        "insert into [B] select seq, seq, seq * 2, seq % 1000, seq % 7, -seq, concat('text ', seq), "
        "concat('more ', seq % 100), 'constant', date_add('2000-01-01', interval seq % 9000 day), "
        "date_add('2020-06-30', interval -(seq % 3000) day) from seq_1_to_100000");

    framework::FrameworkBuilder build;
    using framework::frameworkType::string;
    auto atom = [](char const* text) { return com::Atom::intern(text); };
    framework::ModelOfTable* table = build.addTable(atom("B"), false, false, false, false);
    for (char const* field : {"n1", "n2", "n3", "n4", "n5"})
        build.addNumberField(table, atom(field));
    for (char const* field : {"t1", "t2", "t3"})
        build.addStringField(table, atom(field), string, 20, "X", 1);
    for (char const* field : {"d1", "d2"})
        build.addDateField(table, atom(field));
    com::Retained<xml::Item> document;
    document = xml::Item::createDocument();
    auto* source = com::autorelease(new framework::FrameworkSourceXml(document->addElement("query")));
    framework::ModelOfQuery* model = framework::ModelOfQuery::createByName(source, atom("B"), nullptr, nullptr);
    for (char const* field : {"n1", "n2", "n3", "n4", "n5", "t1", "t2", "t3", "d1", "d2"}) {
        framework::ModelOfQueryField* entry = nullptr;
        model->findFieldByPath(model, entry, source, atom(field), false);
    }
    framework::DatabaseQueryCommands commands(database);
    framework::FrameworkQueryCommands::setCurrent(&commands);

    double plain = 1e9, query = 1e9;
    long plainSum = 0, querySum = 0;
    for (int round = 0; round < Rounds; ++round) {
        double a = plainLoop(database, plainSum);
        double b = throughQuery(model, querySum);
        plain = a < plain ? a : plain;
        query = b < query ? b : query;
    }
    framework::FrameworkQueryCommands::setCurrent(nullptr);
    std::printf("%-10s %d rows of 10 columns, best of %d: plain fetch loop %.3f s, query %.3f s, query speed %.2f "
                "of the loop's (target at least 0.80)\n",
                server.name, Rows, Rounds, plain, query, plain / query);
    std::printf("%s-plain-seconds %.6f\n", server.name, plain);
    std::printf("%s-query-seconds %.6f\n", server.name, query);
    std::printf("%s-query-speed %.6f\n", server.name, plain / query);
    database.clear();
    com::Retained<odbc::Database> admin(
        odbc::Database::open(&critical, server.connection(address, "").c_str(), "bench"));
    admin->queryCommand()->execute(("drop database " + name).c_str());
    (void)plainSum;
    (void)querySum;
}

}  // namespace

int main()
{
    com::Process process;
    com::AutoreleaseRoot root;
    return bench::onEachServer(servers,
                               [&](const Server& server, const std::string& address) { runServer(server, address); });
}
