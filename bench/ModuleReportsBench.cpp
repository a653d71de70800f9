// Benchmark (not a test), on MariaDB and on PostgreSQL: 100,000 module enrolments in 2,000 courses,
// 20,000 of them assessed in one course over 150 modules. The scheduled hours report of their year
// and the durations report of that course, each run whole on its worker thread (count, one pass,
// workbook saved). Prints the median and the best (elapsed). The servers are those
// tools/test-servers starts; tools/bench does all of it.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Modules/ReportModuleEnrolmentDurationsPage.h"
#include "Modules/ReportModuleEnrolmentScheduledHoursPage.h"
#include "RecordingOpener.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"

namespace {

constexpr int Courses = 2000;
constexpr int Modules = 150;
// Includes the CourseRows below, so the other 80,000 rows go to the remaining 1,999 courses, about
// 40 each.
constexpr int Rows = 100000;
constexpr int CourseRows = 20000;
constexpr int Rounds = 3;

// Rows refer to each other by number, so this relies on ids running from 1 in the order filled.
// Enrolment n belongs to course n, which lets a module enrolment pick its course through its
// enrolment: rows 1 to 20,000 take enrolment 1, and row 20,001 takes 2 + 20,001 % 1,999 = 13. The
// modulus is Courses - 1 so that no later row falls back into course 1.
void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("Course", Courses, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("Enrolment", Courses, {{"course", "{n}"}, {"uuid", "{text}"}});
    filler.fill("Module", Modules, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("Mark", 2,
                {{"name", "{text}"}, {"outcome", "case when {n} = 1 then '20' else '30' end"}, {"isSuccess", "1"}});
    const std::string assessed = std::to_string(schema::item::ModuleEnrolmentStatus_assessed->identity());
    const std::string training = std::to_string(schema::item::ModuleEnrolmentStatus_training->identity());
    // Starts run from 1 January to 27 October 2023, so every row starts in the year the scheduled
    // hours report is asked for.
    const std::string start = bench::daysAfter(postgres, "2023-01-01", "{n} % 300");
    // Repeats the start's offset and adds 0 to 96 days, so an end is never before its start; the
    // latest is 31 January 2024. Every fourth row is in training and has no end at all.
    const std::string end = bench::daysAfter(postgres, "2023-01-01", "{n} % 300 + {n} % 97");
    // The first 20,000 in course 1, the others spread over the other courses; one module date each.
    filler.fill("ModuleEnrolment", Rows,
                {{"enrolment",
                  "case when {n} <= " + std::to_string(CourseRows) + " then 1 else 2 + {n} % " +
                      std::to_string(Courses - 1) + " end"},
                 {"module", "1 + {n} % " + std::to_string(Modules)},
                 {"status", "case when {n} % 4 = 0 then " + training + " else " + assessed + " end"},
                 {"mark", "1 + {n} % 2"},
                 {"actualStartDate", start},
                 {"actualEndDate", "case when {n} % 4 = 0 then null else " + end + " end"},
                 {"scheduledHours", "{n} % 50"},
                 {"uuid", "{text}"},
                 {"moduleDate", bench::daysAfter(postgres, "2000-01-01", "{n}")}});
    // Puts foreign key checking back for this connection, which the reports go on to use.
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

void runServer(com::Process& process, platform::HeadlessWindowSystem& headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_module_reports_bench");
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
            com::Retained<ReportModuleEnrolmentScheduledHoursPage> report =
                ReportModuleEnrolmentScheduledHoursPage::create();
            // The year goes straight into the search's storage, so the entry is refreshed before
            // the click. It has to match the year of the start dates in fill.
            times.push_back(bench::runToEnd(process, headless, home, report, [&]() {
                report->search.year.storage().set(2023);
                report->yearEntry.refresh();
                report->reportClicked();
            }));
        }
        // Must come before the printing: times.front() is the best only once median has left the
        // times in ascending order.
        double seconds = bench::median(times);
        std::printf("%-10s scheduled hours report over %d module enrolments in %d courses: median of %d %.2f s, "
                    "best %.2f s\n",
                    name, Rows, Courses, Rounds, seconds, times.front());
        std::printf("%s-scheduled-hours-seconds %.6f\n", name, seconds);  // tools/bench

        // Without this the first report's times would count in the second's median.
        times.clear();
        for (int round = 0; round < Rounds; ++round) {
            com::AutoreleaseScope each;
            // Course 1 is the one that fill gives the 20,000 rows. This report needs no entry set,
            // hence the empty step below.
            com::Retained<ReportModuleEnrolmentDurationsPage> report =
                ReportModuleEnrolmentDurationsPage::create(var::Identity::create(1));
            times.push_back(bench::runToEnd(process, headless, home, report, []() {}));
        }
        seconds = bench::median(times);
        std::printf("%-10s durations report of a course of %d module enrolments over %d modules: median of %d "
                    "%.2f s, best %.2f s\n",
                    name, CourseRows, Modules, Rounds, seconds, times.front());
        std::printf("%s-durations-seconds %.6f\n", name, seconds);  // tools/bench
        bench::closeHomePage(process, &headless, home);
        // Objects still waiting in the pool are released while the application exists, so the
        // drain comes before the reset.
        scope.pool()->drain();
        application.reset();
    }
    // Outside the block, when the application is gone: PostgreSQL refuses to drop a database that
    // still has sessions connected.
    testsupport::dropDatabase(server, database);
}

}  // namespace

// Each server gets a database of its own, filled anew, and the result of the two runs is the exit
// status.
int main()
{
    return bench::onBothServersHeadless([&](com::Process& process, platform::HeadlessWindowSystem& headless,
                                            testsupport::Server server,
                                            const char* name) { runServer(process, headless, server, name); });
}
