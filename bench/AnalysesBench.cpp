// Benchmark (not a test), on MariaDB and on PostgreSQL: a college's year of 20,000 students,
// 200,000 enrolments (a funding row each) and 1,000,000 module enrolments in 2,000 courses with 200
// trainers, and 100,000 invoice events, today pinned to 20 November 2019. Each measure of the
// per-month analysis by course counted afresh and written to the page's grid (the page drawn again
// after its counts were dropped, as "Search" does); the enrolment status analysis counted and
// drawn on a new page; the remaining units and hours and this year's tuition fee summary, each run
// from its query to its saved workbook. Prints the median and the best (elapsed). The servers are
// those tools/test-servers starts; tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Analyses/AnalyseEnrolmentStatusPage.h"
#include "Analyses/AnalyseEnrolmentsPerMonthPage.h"
#include "Analyses/ReportRemainingUnitsAndHoursPage.h"
#include "Analyses/ReportTuitionFeeSummaryPage.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "definition/schemaHandles.h"
#include "platform/KeyStore.h"
#include "schema/ModelOfChoiceItem.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace {

constexpr int Students = 20000;
constexpr int Courses = 2000;
constexpr int Enrolments = 200000;
constexpr int ModuleEnrolments = 1000000;
constexpr int Trainers = 200;
constexpr int InvoiceEvents = 100000;
constexpr int Rounds = 3;

void fill(odbc::Command* command, bool postgres)
{
    using namespace schema::item;
    bench::Filler filler(command, postgres);
    filler.fill("Course", Courses, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("Person", Students + Trainers, {{"surname", "{text}"}, {"givenName", "{text}"}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "{text}"}});
    filler.fill("Trainer", Trainers, {{"person", std::to_string(Students) + " + {n}"}});
    filler.fill("FundingType", 10, {{"name", "{text}"}, {"reportTo", "2"}, {"code", "{text}"}});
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
    // A funding row an enrolment, of the same number.
    filler.fill("Funding", Enrolments, {{"enrolment", "{n}"}, {"type", "1 + {n} % 10"}});
    filler.fill("ModuleEnrolment", ModuleEnrolments,
                {{"enrolment", "1 + {n} % " + std::to_string(Enrolments)},
                 {"module", "1 + {n} % 1000"},
                 {"status",
                  bench::cycle("{n}",
                               {ModuleEnrolmentStatus_proposed, ModuleEnrolmentStatus_training,
                                ModuleEnrolmentStatus_training, ModuleEnrolmentStatus_assessed})},
                 {"trainer", "1 + {n} % " + std::to_string(Trainers)},
                 {"funding", "1 + {n} % " + std::to_string(Enrolments)},
                 {"proposedStartDate", bench::daysAfter(postgres, "2019-03-01", "{n} % 700")},
                 {"proposedEndDate", bench::daysAfter(postgres, "2019-05-01", "{n} % 700")},
                 {"scheduledHours", "{n} % 40"},
                 {"uuid", "{text}"},
                 {"moduleDate", bench::daysAfter(postgres, "2000-01-01", "{n} {div} 1000")}});
    // The year's invoices, a few a day, each with its invoice of hours and rate.
    // Two invoices of one enrolment a day, at one rate: one line of the compact layout.
    filler.fill("Event", InvoiceEvents,
                {{"enrolment", "1 + ({n} {div} 2) % " + std::to_string(Enrolments)},
                 {"type", bench::cycle("{n}", {EventType_invoice})},
                 {"date", bench::daysAfter(postgres, "2019-01-01", "({n} {div} 2) % 365")}});
    filler.fill(
        "Invoice", InvoiceEvents,
        {{"event", "{n}"}, {"tuitionFeeHours", "1 + {n} % 20"}, {"tuitionFeeRate", "500 + ({n} {div} 2) % 7 * 100"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// The installation's compact layout of the tuition fee summary: a year of 100,000 invoices is more
// lines than a sheet holds in the standard layout (which refuses them), two courses a line in this.
void compactTuitionFees()
{
    const char* home = std::getenv("HOME");
    const std::string path = std::string(home != nullptr ? home : "/tmp") + "/LocalMachine.keys";
    {
        platform::KeyFile machine(path, true);
        const std::string key = "Software\\Tessaveron\\Vanto";
        const std::uint32_t on = 1;
        machine.createKey(key);
        machine.setValue(key, "Tuition Fee Summary Compact", platform::REG_DWORD,
                         std::string(reinterpret_cast<const char*>(&on), 4));
    }
    platform::KeyStore::setPath(platform::KeyStore::Root::LocalMachine, path);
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
        // The two reports, from the query to the saved workbook, on the GUI thread.
        compactTuitionFees();
        const struct {
            const char* key;
            const char* what;
            file::Path (*run)();
        } reports[] = {
            {"remaining-units", "remaining units and hours",
             [] { return ReportRemainingUnitsAndHoursThread::writeWorkbook(com::ProgressBlackHole::progress()); }},
            {"tuition-fees", "tuition fee summary of this year, compact",
             [] { return ReportTuitionFeeSummaryThread::writeWorkbook(com::ProgressBlackHole::progress(), false); }}};
        for (const auto& report : reports) {
            std::vector<double> written;
            for (int round = 0; round < Rounds; ++round) {
                com::AutoreleaseScope each;
                const bench::Clock::time_point start = bench::Clock::now();
                report.run();
                written.push_back(bench::seconds(start));
            }
            std::sort(written.begin(), written.end());
            std::printf("%-10s %s written: median of %d %.3f s, best %.3f s\n", name, report.what, Rounds,
                        median(written), written.front());
            std::printf("%s-%s-seconds %.6f\n", name, report.key, median(written));  // tools/bench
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
