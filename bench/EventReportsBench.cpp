// Benchmark (not a test), on MariaDB and on PostgreSQL: the events entered late report over
// 100,000 events of 2,000 enrolments in a year (half of them entered 30 days or more after their
// date, half with a module row), and the generation of revised training plans over 2,000 enrolments
// with two modules due each (2,000 events of two scheduled modules, each in its own transaction).
// Each runs whole on its worker thread from its page (select, workbook saved; the generation's
// saves). Prints the median and the best (elapsed) of the report and the one run of the
// generation, whose saves change what a second run would find. The servers are those
// tools/test-servers starts.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Events/ReportEventsEnteredLatePage.h"
#include "Events/TrainingPlanRevisedGeneratePage.h"
#include "RecordingOpener.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"

namespace {

constexpr int Enrolments = 2000;
constexpr int Events = 100000;
constexpr int Modules = 100;
constexpr int Rounds = 3;

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("ReportTo", 1, {{"state", "3"}});
    filler.fill("Course", 1, {{"identifier", "'BSB40120'"}, {"name", "'Certificate IV in Business'"}});
    filler.fill("Person", Enrolments, {{"surname", "{text}"}, {"givenName", "'Pat'"}, {"middleNames", "''"}});
    filler.fill("Student", Enrolments, {{"person", "{n}"}, {"identifier", "{text}"}});
    filler.fill("Enrolment", Enrolments,
                {{"student", "{n}"},
                 {"course", "1"},
                 {"reportTo", "1"},
                 {"enrolmentDate", "date '2024-01-01'"},
                 {"uuid", "{text}"}});
    filler.fill("Module", Modules, {{"identifier", "{text}"}, {"name", "{text}"}});
    // Two module enrolments of each enrolment in training, due before the run's next month (the
    // pinned day below); a third not yet due.
    const std::string training = bench::item(schema::item::ModuleEnrolmentStatus_training);
    filler.fill("ModuleEnrolment", Enrolments * 3,
                {{"enrolment", "1 + ({n} - 1) {div} 3"},
                 {"module", "1 + {n} % " + std::to_string(Modules)},
                 {"status", training},
                 {"actualStartDate", "date '2024-06-01'"},
                 {"proposedEndDate",
                  "case when {n} % 3 = 0 then date '2025-06-30' else " +
                      bench::daysAfter(postgres, "2024-11-01", "{n} % 40") + " end"},
                 {"uuid", "{text}"},
                 {"moduleDate", bench::daysAfter(postgres, "2000-01-01", "{n}")}});
    // Events through 2024, entered 0 to 59 days after their date.
    filler.fill("Event", Events,
                {{"type", bench::item(schema::item::EventType_comment)},
                 {"enrolment", "1 + {n} % " + std::to_string(Enrolments)},
                 {"date", bench::daysAfter(postgres, "2024-01-01", "{n} % 366")},
                 {"_created", bench::daysAfter(postgres, "2024-01-01", "{n} % 366 + {n} % 60")},
                 {"subject", "{text}"}});
    filler.fill("ModuleEvent", Events / 2,
                {{"event", "2 * {n}"},
                 {"moduleEnrolment", "1 + {n} % " + std::to_string(Enrolments * 3)},
                 {"type", bench::item(schema::item::ModuleEventType_trained)}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    // The rows filled took their identities from the series: PostgreSQL's sequences of the tables
    // the generation inserts into must start after them, as MariaDB's auto-increment does by itself.
    if (postgres)
        for (const auto& [table, filled] : {std::pair{"Event", Events}, std::pair{"ModuleEvent", Events / 2}}) {
            const com::String sequence = command->identitySequence(odbc::PostgreSql, com::String(table));
            command->execute(com::String::formatted("select setval('\"%s\"', %d)", sequence.text(), filled));
            command->reset();
        }
    filler.analyze();
}

void runServer(com::Process& process, platform::HeadlessWindowSystem& headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_event_reports_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, &headless);
        entriestest::RecordingOpener opener;

        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round) {
            com::AutoreleaseScope each;
            com::Retained<ReportEventsEnteredLatePage> report = ReportEventsEnteredLatePage::create();
            times.push_back(bench::runToEnd(process, headless, home, report, [&]() {
                com::Calendar from, thru;
                from.setIsoDate("2024-01-01");
                thru.setIsoDate("2024-12-31");
                report->fromEntry.setDate(from);
                report->thruEntry.setDate(thru);
                report->reportClicked();
            }));
        }
        double seconds = bench::median(times);
        std::printf("%-10s events entered late over %d events, 30 days or more late: median of %d %.2f s, best "
                    "%.2f s\n",
                    name, Events, Rounds, seconds, times.front());
        std::printf("%s-events-entered-late-seconds %.6f\n", name, seconds);

        // On 15 December 2024 every module due up to the 31st is generated again.
        com::Calendar day;
        day.setIsoDate("2024-12-15");
        com::pinLocalNow(com::Clock(day).value() + 10 * com::Clock::Hour);
        com::Retained<TrainingPlanRevisedGeneratePage> generate = TrainingPlanRevisedGeneratePage::create();
        seconds = bench::runToEnd(process, headless, home, generate, []() {});
        com::pinLocalNow(0);
        const std::int32_t saved = generate->thread() ? generate->thread()->saved() : 0;
        if (saved != Enrolments)
            throw e::Failure(com::String::formatted("the generation saved %d events", saved));
        std::printf("%-10s revised training plans of %d enrolments with two modules due each: %.2f s\n", name,
                    Enrolments, seconds);
        std::printf("%s-generate-revised-seconds %.6f\n", name, seconds);
        bench::closeHomePage(process, &headless, home);
        scope.pool()->drain();
        application.reset();
    }
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    return bench::onBothServersHeadless([&](com::Process& process, platform::HeadlessWindowSystem& headless,
                                            testsupport::Server server,
                                            const char* name) { runServer(process, headless, server, name); });
}
