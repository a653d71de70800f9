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

#include "BenchFiller.h"
#include "BenchServers.h"
#include "MeasureTestSupport.h"
#include "SchemaDefinitionSupport.h"
#include "core/comCritical.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "recordclasses/alter/EventAlter.h"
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

void runServer(const Server& server, const std::string& address)
{
    com::Critical critical;
    const std::string name = "vanto_event_bench";
    bool postgres = bench::isPostgreSQL(server);
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> database(bench::preparedDatabase(critical, server, address, name));

        // One enrolment of one student in one course; thirty module enrolments; the events.
        bench::Filler filler(database->queryCommand(), postgres);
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
    return bench::onBothServersWithSchema(runServer);
}
