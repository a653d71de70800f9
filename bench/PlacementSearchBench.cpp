// Benchmark (not a test), on MariaDB and on PostgreSQL: 50,000 placements of 5,000 enrolments at
// 100 employers, each with 10 hours rows (500,000 rows summed per placement). The placement
// search's first page of the active placements written as its page writes it (the conditions, the
// count, 100 rows with their correlated sums), and its workbook of every active placement written
// and saved. Prints the median and the best (elapsed). The servers are those tools/test-servers
// starts.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "People/SearchPlacementsPage.h"
#include "RecordingOpener.h"
#include "entries/SectWriter.h"
#include "toolkit/qvSect.h"

namespace {

// Keep this a multiple of 4 and of Enrolments: the page check below expects exactly Placements / 4
// active rows, here 12,500.
constexpr int Placements = 50000;
constexpr int Enrolments = 5000;
constexpr int Employers = 100;
constexpr int HoursEach = 10;
constexpr int PageRounds = 3;
constexpr int WorkbookRounds = 3;

// Rows refer to each other by number, so a table filled with N rows must have the identities 1 to
// N. Placements 5,000 apart share an enrolment: 4 and 5004 both belong to enrolment 5 and commence
// 0 and 100 days after 2020-01-01. As 5,000 and 100 are multiples of 4, both are still running,
// and the active placements gather on 1,250 enrolments and 25 employers.
void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("ReportTo", 1, {{"state", "2"}});
    filler.fill("Course", 1, {{"identifier", "'BSB40120'"}, {"name", "'Certificate IV in Business'"}});
    filler.fill("Person", Enrolments, {{"surname", "{text}"}, {"givenName", "'Pat'"}, {"middleNames", "''"}});
    filler.fill("Student", Enrolments, {{"person", "{n}"}, {"identifier", "{text}"}});
    filler.fill("Enrolment", Enrolments,
                {{"student", "{n}"}, {"course", "1"}, {"reportTo", "1"}, {"enrolmentDate", "date '2019-12-01'"}});
    filler.fill("Employer", Employers, {{"name", "{text}"}});
    // Ten placements of each enrolment, ten days apart; every fourth still running.
    filler.fill("Placement", Placements,
                {{"enrolment", "1 + {n} % " + std::to_string(Enrolments)},
                 {"at", "1 + {n} % " + std::to_string(Employers)},
                 {"commencementDate", bench::daysAfter(postgres, "2020-01-01", "{n} {div} 50")},
                 {"completionDate",
                  "case when {n} % 4 = 0 then null else " + bench::daysAfter(postgres, "2020-03-01", "{n} {div} 50") +
                      " end"}});
    // Subtracting 1 before the division gives rows 1 to 10 to placement 1 and rows 11 to 20 to
    // placement 2. The hours cycle through 1 to 8: row 7 gets 8, row 8 gets 1.
    filler.fill("PlacementHours", Placements * HoursEach,
                {{"placement", "1 + ({n} - 1) {div} " + std::to_string(HoursEach)},
                 {"event", "{n}"},
                 {"hours", "1 + {n} % 8"}});
    // Foreign keys are enforced again for this session only after the last insert; neither setting
    // checks the rows already there.
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// Sorts the caller's vector in place, and the callers rely on it: times.front() is the best time
// only afterwards. The vector must not be empty. Times of 0.5, 0.3 and 0.4 give 0.4.
double median(std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void runServer(com::Process& process, platform::HeadlessWindowSystem& headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_placements_bench");
    testsupport::createDatabase(server, database);
    {
        // All that uses the connection lives in this block, so it is gone before the database is
        // dropped.
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, &headless);
        entriestest::RecordingOpener opener;

        std::vector<double> times;
        for (int round = 0; round < PageRounds; ++round) {
            com::AutoreleaseScope each;
            // A new page each round, made before the clock starts, so that no round profits from
            // what an earlier page had read.
            com::Retained<SearchPlacementsPage> page = SearchPlacementsPage::create();
            com::Retained<qv::Document> document = qv::Document::create();
            bench::Clock::time_point start = bench::Clock::now();
            fabrication::PageWriter section(document);
            page->writeBody(section);
            times.push_back(bench::seconds(start));
            // Checked after the time is taken. No condition is set on the page here, so its
            // initial ones must select just the running placements.
            if (page->grid.recordCount() != Placements / 4)
                throw e::Failure(com::String::formatted("the page counted %d placements", page->grid.recordCount()));
        }
        const double first = median(times);
        std::printf("%-10s placement search, first page of %d active: median of %d %.1f ms, best %.1f ms\n", name,
                    Placements / 4, PageRounds, first * 1000, times.front() * 1000);
        std::printf("%s-placement-page-seconds %.6f\n", name, first);

        // The page times must go, or they would count in the workbook's median.
        times.clear();
        for (int round = 0; round < WorkbookRounds; ++round) {
            com::AutoreleaseScope each;
            com::Retained<SearchPlacementsPage> page = SearchPlacementsPage::create();
            file::Path written;
            bench::Clock::time_point start = bench::Clock::now();
            page->writeWorkbook(written);
            times.push_back(bench::seconds(start));
        }
        const double workbook = median(times);
        std::printf("%-10s placement workbook of %d rows: median of %d %.2f s, best %.2f s\n", name, Placements / 4,
                    WorkbookRounds, workbook, times.front());
        std::printf("%s-placement-workbook-seconds %.6f\n", name, workbook);
        bench::closeHomePage(process, &headless, home);
        // Empties the pool while the application still exists; left to the end of the block, that
        // would happen after the application's destruction, as scope was declared first.
        scope.pool()->drain();
        application.reset();
    }
    // VANTO_BENCH_KEEP leaves the filled database to look at its plans by hand.
    if (platform::system::environmentValue("VANTO_BENCH_KEEP"))
        std::printf("%s kept %s\n", name, database.c_str());
    else
        testsupport::dropDatabase(server, database);
}

}  // namespace

// Takes no size argument, unlike the person benchmarks: the constants above fix the amount of
// data.
int main()
{
    return bench::onBothServersHeadless([&](com::Process& process, platform::HeadlessWindowSystem& headless,
                                            testsupport::Server server,
                                            const char* name) { runServer(process, headless, server, name); });
}
