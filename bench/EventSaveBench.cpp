// Benchmark (not a test), on MariaDB and on PostgreSQL: the 1,000th event of one enrolment saved
// through EventAlter in a transaction of its own, its enrolment recomputed from all its events by
// the enrolment's rule (one load of the enrolment, one select of its events, one update). The 999
// events before it are made by the server, of the rule's types and others, spread over a year;
// each round saves one more training event and then deletes it by hand, so that every round
// replays the same 1,000 events. Prints the best and the median of seven rounds and the
// statements one save runs. The servers are those tools/test-servers starts (export the two lines
// it prints); tools/bench does all of it.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchServers.h"
#include "MeasureTestSupport.h"
#include "SchemaDefinitionSupport.h"
#include "core/comCritical.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/EventAlter.h"
#include "schema/ModelOfChoiceItem.h"
#include "system/comProcess.h"

namespace {

constexpr int Rounds = 7;
constexpr int Events = 1000;

using bench::Server;

std::atomic<int> statements{0};
void countStatement(const char*) { ++statements; }

std::string item(framework::ModelOfChoiceItem* item) { return std::to_string(item->identity()); }

void runServer(const Server& server, const std::string& address)
{
    com::Critical critical;
    const std::string name = "vanto_event_save_bench";
    bool postgres = bench::isPostgreSQL(server);
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> database(bench::preparedDatabase(critical, server, address, name));

        bench::Filler filler(database->queryCommand(), postgres);
        for (const char* table :
             {"Person", "Student", "ReportTo", "Course", "Enrolment", "Brand", "DeliveryLocation", "DeliveryMethod"})
            filler.fill(table, 1, {});
        // Training, plans, completions and comments in turn, one a day or so.
        std::string type = "case {n} % 4 when 0 then " + item(CHOICE(EventType, training)) + " when 1 then " +
            item(CHOICE(EventType, trainingPlan)) + " when 2 then " + item(CHOICE(EventType, completeSuccessfully)) +
            " else " + item(CHOICE(EventType, comment)) + " end";
        std::string date =
            postgres ? "date '2023-01-01' + ({n} % 365)" : "date '2023-01-01' + interval ({n} % 365) day";
        filler.fill("Event", Events - 1, {{"enrolment", "1"}, {"type", type}, {"date", date}});
        if (postgres) {
            // The rows' own identities leave the table's sequence behind.
            odbc::Command* command = database->queryCommand();
            std::string sequence = command->identitySequence(odbc::PostgreSql, "Event").cString();
            command->execute(
                ("select setval(to_regclass('\"" + sequence + "\"'), " + std::to_string(Events) + ")").c_str());
            command->reset();
        }

        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round) {
            com::AutoreleaseScope inner;
            EventAlter event;
            event.enrolment.storeIdentity(1);
            event.type.setItem(CHOICE(EventType, training));
            event.date.storage().setYear(2024);
            event.date.storage().setMonth(1);
            event.date.storage().setDay(15);
            event.subject.set("Training");
            if (round == Rounds - 1) {
                statements = 0;
                odbc::Command::setStatementHook(countStatement);
            }
            bench::Clock::time_point start = bench::Clock::now();
            {
                odbc::Transaction transaction(database->alterCommand());
                event.save(transaction);
                transaction.commit();
            }
            times.push_back(bench::seconds(start));
            odbc::Command::setStatementHook(nullptr);
            database->queryCommand()->execute(
                ("delete from [Event] where [_identity] = " + std::to_string(event.identity())).c_str());
        }
        std::sort(times.begin(), times.end());
        std::printf("%-10s the %dth event of one enrolment saved with its enrolment recomputed, best of %d: %.1f ms, "
                    "median %.1f ms; %d statements a save\n",
                    server.name, Events, Rounds, times.front() * 1000, times[Rounds / 2] * 1000, statements.load());
        std::printf("%s-affect-seconds %.6f\n", server.name, times[Rounds / 2]);  // tools/bench
    }
    bench::dropDatabase(server, address, name);
}

}  // namespace

int main() { return bench::onBothServersWithSchema(runServer); }
