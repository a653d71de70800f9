// Benchmark (not a test), on MariaDB and on PostgreSQL: 1,000 events of one enrolment, each with
// thirty module rows that carry their invoice lines, loaded one by one by identity into a fresh
// EventAlter (its seventeen parts and four lists with it). The database is made with the whole
// schema as the application prepares one, filled by the server itself and analysed; every column
// that may not be null gets a value of its type. Prints the best wall time of three rounds and the
// statements one load runs. The servers are those tools/test-servers starts (export the two lines
// it prints); tools/bench does all of it.
//
//     event_load_bench [EVENTS] [--statements]
//
// EVENTS (1,000 unless given) events are loaded; --statements prints the statements of one load.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "BenchServers.h"
#include "MeasureTestSupport.h"
#include "SchemaDefinitionSupport.h"
#include "core/comCritical.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "recordclasses/Records.h"
#include "system/comProcess.h"

namespace {

constexpr int Rounds = 3;
constexpr int ModulesPerEvent = 30;
// The number of events, and whether to print the statements of one load (the arguments).
int Events = 1000;
bool showStatements = false;

using bench::Server;

std::atomic<int> statements{0};
void countStatement(const char* sql)
{
    ++statements;
    if (showStatements)
        std::printf("  %s\n", sql);
}

// Rows made by the server from a series: the columns given as expressions of the series number
// {n} ({text} a text of it, {div} dividing whole numbers), every other column that may not be null a constant of its
// type.
class Filler {
public:
    // Foreign keys are not checked while the rows go in, so that the tables may fill in any order.
    Filler(odbc::Command* command, bool postgres) : _command(command), _postgres(postgres)
    {
        _command->execute(postgres ? "set session_replication_role = replica" : "set foreign_key_checks = 0");
    }

    void fill(const std::string& table, int count, std::map<std::string, std::string> columns)
    {
        columns["_identity"] = "{n}";
        for (const auto& [column, type] : notNull(table)) {
            if (columns.count(column))
                continue;
            std::string value = "'v'";
            if (type.find("int") != std::string::npos || type == "numeric" || type == "decimal" ||
                type.find("bit") != std::string::npos)
                value = "1";
            else if (type == "date")
                value = "date '2024-01-01'";
            else if (type.find("time") != std::string::npos)
                value = "timestamp '2024-01-01 00:00:00'";
            columns[column] = value;
        }
        std::string names, values;
        for (const auto& [column, value] : columns) {
            names += (names.empty() ? "[" : ", [") + column + "]";
            values += (values.empty() ? "" : ", ") + value;
        }
        std::string sql = "insert into [" + table + "] (" + names + ") select " + values + " from " +
            (_postgres ? "generate_series(1, " + std::to_string(count) + ") i" : "seq_1_to_" + std::to_string(count));
        for (size_t at = sql.find("{n}"); at != std::string::npos; at = sql.find("{n}"))
            sql.replace(at, 3, _postgres ? "i" : "seq");
        for (size_t at = sql.find("{text}"); at != std::string::npos; at = sql.find("{text}"))
            sql.replace(at, 6, _postgres ? "'M' || i" : "concat('M', seq)");
        // Whole-number division: MariaDB's "/" gives a fraction, which an integer column rounds.
        for (size_t at = sql.find("{div}"); at != std::string::npos; at = sql.find("{div}"))
            sql.replace(at, 5, _postgres ? "/" : "div");
        _command->execute(sql.c_str());
        _filled.push_back(table);
    }

    // The statistics of the filled tables, as a database in use has them: without them
    // PostgreSQL's plan for the module rows reads every invoice line of every event.
    void analyze()
    {
        if (_postgres) {
            for (const std::string& table : _filled)
                _command->execute(("analyze [" + table + "]").c_str());
            return;
        }
        std::string tables;
        for (const std::string& table : _filled)
            tables += (tables.empty() ? "[" : ", [") + table + "]";
        _command->execute(("analyze table " + tables).c_str());
        while (_command->fetch()) {
        }
        _command->reset();
    }

private:
    std::vector<std::pair<std::string, std::string>> notNull(const std::string& table)
    {
        std::vector<std::pair<std::string, std::string>> found;
        _command->execute(("select column_name, data_type from information_schema.columns where table_name = '" +
                           table + "' and is_nullable = 'NO' and " +
                           (_postgres ? "table_schema = 'public'" : "table_schema = database()"))
                              .c_str());
        odbc::CharN name(64), type(64);
        std::uint16_t column = 0;
        _command->bindChar(++column, name);
        _command->bindChar(++column, type);
        while (_command->fetch())
            found.emplace_back(name.toString().cString(), type.toString().cString());
        _command->reset();
        return found;
    }

    odbc::Command* _command;
    bool _postgres;
    std::vector<std::string> _filled;
};

void runServer(const Server& server, const std::string& address)
{
    com::Critical critical;
    const std::string name = "vanto_event_bench";
    bool postgres = bench::isPostgreSQL(server);
    bench::createDatabase(server, address, name);
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> database(
            odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
        com::Retained<querytest::StepDisplay> display;
        display.adopt(new querytest::StepDisplay());
        display->rootProgress()->start();
        schemadefinitiontest::builtApplication().prepareDatabase(database, display->rootProgress());

        // One enrolment of one student in one course; thirty module enrolments; the events.
        Filler filler(database->queryCommand(), postgres);
        for (const char* table : {"Person", "Student", "ReportTo", "Course", "CourseFolder", "Enrolment", "Brand",
                                  "DeliveryLocation", "DeliveryMethod"})
            filler.fill(table, 1, {});
        std::string module = std::to_string(ModulesPerEvent);
        filler.fill("Module", ModulesPerEvent, {{"identifier", "{text}"}});
        filler.fill("ModuleEnrolment", ModulesPerEvent, {{"module", "{n}"}, {"uuid", "{text}"}});
        filler.fill("Event", Events, {{"date", "date '2024-02-01'"}});
        filler.fill(
            "ModuleEvent", Events * ModulesPerEvent,
            {{"event", "({n} - 1) {div} " + module + " + 1"}, {"moduleEnrolment", "({n} - 1) % " + module + " + 1"}});
        filler.fill("InvoiceModule", Events * ModulesPerEvent, {{"module", "{n}"}});
        filler.analyze();

        double best = 1e9;
        int rows = 0;
        for (int round = 0; round < Rounds; ++round) {
            com::AutoreleaseScope inner;
            odbc::Command* command = database->queryCommand();
            rows = 0;
            bench::Clock::time_point start = bench::Clock::now();
            for (int identity = 1; identity <= Events; ++identity) {
                com::AutoreleaseScope each;
                EventAlter event;
                event.loadUsing(command, identity);
                rows += event.modules.count();
            }
            double loaded = bench::seconds(start);
            // A fill that the loads do not read back would time empty lists.
            if (rows != Events * ModulesPerEvent)
                throw e::Failure(
                    com::String::formatted("%d module rows loaded instead of %d", rows, Events * ModulesPerEvent));
            best = loaded < best ? loaded : best;
        }
        statements = 0;
        odbc::Command::setStatementHook(countStatement);
        {
            com::AutoreleaseScope inner;
            EventAlter event;
            event.loadUsing(database->queryCommand(), 1);
        }
        odbc::Command::setStatementHook(nullptr);
        std::printf("%-10s %d events loaded by identity with %d module rows, best of %d: %.3f s; %d statements a "
                    "load\n",
                    server.name, Events, rows, Rounds, best, statements.load());
        std::printf("%s-event-seconds %.6f\n", server.name, best);  // tools/bench
    }
    bench::dropDatabase(server, address, name);
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--statements")
            showStatements = true;
        else if (std::atoi(argv[i]) > 0)
            Events = std::atoi(argv[i]);
    }
    com::Process process;
    com::AutoreleaseRoot root;
    schemadefinitiontest::builtApplication();
    int status = bench::onEachServer(bench::bothServers, runServer);
    schemadefinitiontest::started.reset();
    return status;
}
