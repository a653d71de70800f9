// Benchmark (not a test), on MariaDB and on PostgreSQL: a college's year of 200,000 enrolments (a
// funding row each) and 1,000,000 module enrolments in 60 funding types, 20 tasks of the
// enrolment process and 100,000 events that recorded one of them. The hours by funding page over
// the year to 30 June written on screen again (its grid query and the one grouped pass that gives
// its figures), and the tasks due to complete page's first grid page written again (the task
// table cross-joined, the done test a NOT EXISTS), each the median of three. The servers are those
// tools/test-servers starts; tools/bench does all of it. With --keep the filled databases stay for
// a look at the plans.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Analyses/AnalyseTasksDueToCompletePages.h"
#include "Analyses/StatisticsHoursByFundingPage.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace {

constexpr int Students = 20000;
constexpr int Enrolments = 200000;
constexpr int ModuleEnrolments = 1000000;
constexpr int FundingTypes = 60;
constexpr int Tasks = 20;
constexpr int DoneEvents = 100000;
constexpr int Rounds = 3;

void fill(odbc::Command* command, bool postgres)
{
    using namespace schema::item;
    bench::Filler filler(command, postgres);
    filler.fill("ReportTo", 2, {{"state", "1 + 7 * ({n} - 1)"}, {"identifier", "{text}"}});
    filler.fill("Course", 2000, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("Person", Students, {{"surname", "{text}"}, {"givenName", "{text}"}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "{text}"}});
    filler.fill("FundingType", FundingTypes, {{"name", "{text}"}, {"reportTo", "1 + {n} % 2"}, {"code", "{text}"}});
    filler.fill("Module", 1000, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("Enrolment", Enrolments,
                {{"course", "1 + {n} % 2000"},
                 {"student", "1 + {n} % " + std::to_string(Students)},
                 {"status",
                  bench::cycle("{n}",
                               {EnrolmentStatus_enrolled, EnrolmentStatus_training, EnrolmentStatus_training,
                                EnrolmentStatus_completedSuccessfully})},
                 {"enrolmentDate", bench::daysAfter(postgres, "2018-06-01", "{n} % 1009")},
                 {"uuid", "{text}"}});
    filler.fill("Funding", Enrolments, {{"enrolment", "{n}"}, {"type", "1 + {n} % " + std::to_string(FundingTypes)}});
    filler.fill("ModuleEnrolment", ModuleEnrolments,
                {{"enrolment", "1 + {n} % " + std::to_string(Enrolments)},
                 {"module", "1 + {n} % 1000"},
                 {"status",
                  bench::cycle("{n}",
                               {ModuleEnrolmentStatus_proposed, ModuleEnrolmentStatus_training,
                                ModuleEnrolmentStatus_assessed, ModuleEnrolmentStatus_withdrawn})},
                 {"funding", "1 + {n} % " + std::to_string(Enrolments)},
                 {"actualStartDate", bench::daysAfter(postgres, "2018-03-01", "{n} % 700")},
                 {"actualEndDate", bench::daysAfter(postgres, "2018-09-01", "{n} % 700")},
                 {"scheduledHours", "{n} % 40"},
                 {"attendedHours", "{n} % 30"},
                 {"uuid", "{text}"},
                 {"moduleDate", bench::daysAfter(postgres, "2000-01-01", "{n} {div} 1000")}});
    filler.fill("Task", Tasks,
                {{"name", "{text}"},
                 {"introductionDate", bench::daysAfter(postgres, "2017-01-01", "{n} * 30")},
                 {"process", bench::cycle("{n}", {Process_enrolment})}});
    // Half the enrolments recorded one task each.
    filler.fill("Event", DoneEvents,
                {{"enrolment", "{n} * 2"},
                 {"type", bench::cycle("{n}", {EventType_taskComplete})},
                 {"date", bench::daysAfter(postgres, "2019-01-01", "{n} % 365")}});
    filler.fill("EventTask", DoneEvents, {{"event", "{n}"}, {"task", "1 + {n} % " + std::to_string(Tasks)}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The page shown, then written again as "Search" does, the median of the rounds.
double drawn(com::Process& process, platform::HeadlessWindowSystem& headless, shelltest::HomePage& home, qv::Page* page,
             const char* what)
{
    bench::pushAndShow(process, &headless, home, page, what);
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        com::AutoreleaseScope each;
        const bench::Clock::time_point start = bench::Clock::now();
        page->refresh();
        bench::pump(process, &headless);
        times.push_back(bench::seconds(start));
    }
    return median(times);
}

void runServer(com::Process& process, platform::HeadlessWindowSystem& headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_analyses_due_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, &headless);
        {
            com::Retained<StatisticsHoursByFundingPage> page = StatisticsHoursByFundingPage::create();
            const double seconds = drawn(process, headless, *home, page.get(), "hours by funding");
            std::printf("%-10s hours by funding over the year written: median of %d %.3f s\n", name, Rounds, seconds);
            std::printf("%s-hours-by-funding-seconds %.6f\n", name, seconds);  // tools/bench
            std::fflush(stdout);
        }
        bench::closeHomePage(process, &headless, home);
        home = bench::startedHomePage(process, &headless);
        {
            com::Retained<AnalyseTasksDueToCompletePage> page = AnalyseTasksDueToCompletePage::create();
            const double seconds = drawn(process, headless, *home, page.get(), "tasks due to complete");
            std::printf("%-10s tasks due to complete, first page written: median of %d %.3f s\n", name, Rounds,
                        seconds);
            std::printf("%s-tasks-due-seconds %.6f\n", name, seconds);  // tools/bench
            std::fflush(stdout);
        }
        bench::closeHomePage(process, &headless, home);
        scope.pool()->drain();
        application.reset();
    }
    bench::dropOrKeepDatabase(server, database, name);
}

}  // namespace

int main(int argc, char** argv)
{
    bench::keepDatabases() = argc > 1 && std::string(argv[1]) == "--keep";
    // The year to 30 June 2019.
    com::Calendar today;
    today.setYear(2019);
    today.setMonth(3);
    today.setDay(15);
    com::pinLocalNow(com::Clock(today).value() + 10 * com::Clock::Hour);
    const char* only = std::getenv("VANTO_BENCH_SERVER");
    return bench::onBothServersHeadless([&](com::Process& process, platform::HeadlessWindowSystem& headless,
                                            testsupport::Server server, const char* name) {
        if (only == nullptr || std::string(only) == name)
            runServer(process, headless, server, name);
    });
}
