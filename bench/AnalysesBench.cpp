// Benchmark (not a test), on MariaDB and on PostgreSQL: a college's year of 20,000 students,
// 200,000 enrolments and 1,000,000 module enrolments in 2,000 courses, today pinned to 20 November
// 2019. Each measure of the per-month analysis by course counted afresh and written to the page's
// grid (the page drawn again after its counts were dropped, as "Search" does), and the enrolment
// status analysis counted and drawn on a new page. Prints the median and the best (elapsed). The
// servers are those tools/test-servers starts; tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Analyses/AnalyseEnrolmentStatusPage.h"
#include "Analyses/AnalyseEnrolmentsPerMonthPage.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace {

constexpr int Students = 20000;
constexpr int Courses = 2000;
constexpr int Enrolments = 200000;
constexpr int ModuleEnrolments = 1000000;
constexpr int Rounds = 3;

void fill(odbc::Command* command, bool postgres)
{
    using namespace schema::item;
    bench::Filler filler(command, postgres);
    filler.fill("Course", Courses, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("Person", Students + 100, {{"surname", "{text}"}, {"givenName", "{text}"}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "{text}"}});
    filler.fill("Trainer", 100, {{"person", std::to_string(Students) + " + {n}"}});
    filler.fill("Employer", 500, {{"name", "{text}"}});
    filler.fill("ReportTo", 2, {{"state", "1 + 7 * ({n} - 1)"}, {"identifier", "{text}"}});
    filler.fill("Module", 1000, {{"identifier", "{text}"}, {"name", "{text}"}});
    // Course, student and enrolment date are one key: the days run over a prime.
    filler.fill("Enrolment", Enrolments,
                {{"course", "1 + {n} % " + std::to_string(Courses)},
                 {"student", "1 + {n} % " + std::to_string(Students)},
                 {"employer", "1 + {n} % 500"},
                 {"reportTo", "1 + {n} % 2"},
                 {"trainer", "1 + {n} % 100"},
                 {"status",
                  bench::cycle("{n}",
                               {EnrolmentStatus_enrolled, EnrolmentStatus_training, EnrolmentStatus_training,
                                EnrolmentStatus_completedSuccessfully})},
                 {"enrolmentDate", bench::daysAfter(postgres, "2018-06-01", "{n} % 1009")},
                 {"uuid", "{text}"}});
    filler.fill("ModuleEnrolment", ModuleEnrolments,
                {{"enrolment", "1 + {n} % " + std::to_string(Enrolments)},
                 {"module", "1 + {n} % 1000"},
                 {"status",
                  bench::cycle("{n}",
                               {ModuleEnrolmentStatus_proposed, ModuleEnrolmentStatus_training,
                                ModuleEnrolmentStatus_training, ModuleEnrolmentStatus_assessed})},
                 {"trainer", "1 + {n} % 100"},
                 {"proposedStartDate", bench::daysAfter(postgres, "2019-03-01", "{n} % 700")},
                 {"proposedEndDate", bench::daysAfter(postgres, "2019-05-01", "{n} % 700")},
                 {"scheduledHours", "{n} % 40"},
                 {"uuid", "{text}"},
                 {"moduleDate", bench::daysAfter(postgres, "2000-01-01", "{n} {div} 1000")}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void runServer(com::Process& process, platform::HeadlessWindowSystem& headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_analyses_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, &headless);
        const char* const measures[] = {"enrolments", "module-enrolments", "scheduled-hours"};
        for (int measure = 0; measure < 3; ++measure) {
            com::AutoreleaseScope each;
            com::Retained<AnalyseEnrolmentsPerMonthPage> page =
                AnalyseEnrolmentsPerMonthPage::create(measure, AnalyseEnrolmentsPerMonthPage::Course);
            home->pushPageForAnswer(page.get(), qv::Page::Completion(home.get(), &shelltest::HomePage::completed),
                                    nullptr);
            bench::pump(process, &headless);
            std::vector<double> drawn;
            for (int round = 0; round < Rounds; ++round) {
                const bench::Clock::time_point start = bench::Clock::now();
                page->analysis().invalidate();
                page->refresh();
                bench::pump(process, &headless);
                drawn.push_back(bench::seconds(start));
            }
            std::sort(drawn.begin(), drawn.end());
            std::printf("%-10s per month by course, %s, counted and drawn: median of %d %.3f s, best %.3f s "
                        "(total %d)\n",
                        name, measures[measure], Rounds, median(drawn), drawn.front(),
                        page->analysis().bucket(0).count);
            std::printf("%s-per-month-%s-seconds %.6f\n", name, measures[measure], median(drawn));  // tools/bench
            std::fflush(stdout);
        }
        std::vector<double> counted;
        for (int round = 0; round < Rounds; ++round) {
            com::AutoreleaseScope each;
            com::Retained<AnalyseEnrolmentStatusPage> page = AnalyseEnrolmentStatusPage::create();
            const bench::Clock::time_point start = bench::Clock::now();
            home->pushPageForAnswer(page.get(), qv::Page::Completion(home.get(), &shelltest::HomePage::completed),
                                    nullptr);
            bench::pump(process, &headless);
            counted.push_back(bench::seconds(start));
            if (round == 0)
                std::printf("%-10s status analysis: %d enrolments, %d module enrolments\n", name,
                            page->grid.totalEnrolments(), page->grid.totalModules());
        }
        std::sort(counted.begin(), counted.end());
        std::printf("%-10s enrolment status analysis counted and drawn: median of %d %.3f s, best %.3f s\n", name,
                    Rounds, median(counted), counted.front());
        std::printf("%s-enrolment-status-seconds %.6f\n", name, median(counted));  // tools/bench
        std::fflush(stdout);
        bench::closeHomePage(process, &headless, home);
        scope.pool()->drain();
        application.reset();
    }
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    // The window of the analysis is taken from today: November 2019 to October 2020.
    com::Calendar today;
    today.setYear(2019);
    today.setMonth(11);
    today.setDay(20);
    com::pinLocalNow(com::Clock(today).value() + 10 * com::Clock::Hour);
    return bench::onBothServersHeadless([&](com::Process& process, platform::HeadlessWindowSystem& headless,
                                            testsupport::Server server,
                                            const char* name) { runServer(process, headless, server, name); });
}
