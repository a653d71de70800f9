// Benchmark (not a test), on MariaDB and on PostgreSQL: 200,000 enrolments of 100,000 students in
// 100 courses at one delivery location, each with two module enrolments not yet ended, one of them
// not yet started. The general enrolment search's first page of every enrolment written as its page
// writes it (the conditions, the count, a page of rows with their two module date sub-queries), the
// same narrowed to one course's 2,000 enrolments, and the workbook of the 20,000 enrolments in
// training written and saved. Prints the median and the best (elapsed). The servers are those
// tools/test-servers starts.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "RecordingOpener.h"
#include "Searches/SearchEnrolmentsPage.h"
#include "definition/schemaHandles.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvSect.h"

namespace {

constexpr int Enrolments = 200000;
constexpr int Students = 100000;
constexpr int Courses = 100;
constexpr int Rounds = 7;

std::string item(framework::ModelOfChoiceItem* choice) { return std::to_string(choice->identity()); }

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("ReportTo", 1, {{"state", "2"}});
    filler.fill("Course", Courses, {{"identifier", "{text}"}, {"name", "{text}"}});
    // The one place every enrolment is delivered at, which the grid's rows join.
    filler.fill("DeliveryLocation", 1, {{"identifier", "'MEL'"}, {"name", "'Melbourne'"}});
    filler.fill("Person", Students, {{"surname", "{text}"}, {"givenName", "'Pat'"}, {"middleNames", "''"}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "{text}"}});
    // Every tenth in training, the others enrolled; a student's two enrolments a year apart.
    filler.fill("Enrolment", Enrolments,
                {{"uuid", "{text}"},
                 {"student", "1 + {n} % " + std::to_string(Students)},
                 {"course", "1 + {n} % " + std::to_string(Courses)},
                 {"reportTo", "1"},
                 {"status",
                  "case when {n} % 10 = 0 then " + item(CHOICE(EnrolmentStatus, training)) + " else " +
                      item(CHOICE(EnrolmentStatus, enrolled)) + " end"},
                 {"enrolmentDate",
                  bench::daysAfter(postgres, "2020-01-01", "({n} {div} " + std::to_string(Students) + ") * 365")},
                 {"proposedCommencementDate", bench::daysAfter(postgres, "2020-02-01", "{n} % 300")}});
    filler.fill("Module", 200, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill(
        "ModuleEnrolment", Enrolments * 2,
        {{"enrolment", "1 + ({n} - 1) {div} 2"},
         {"module", "1 + {n} % 200"},
         {"uuid", "{text}"},
         {"status", item(CHOICE(ModuleEnrolmentStatus, proposed))},
         {"proposedStartDate", bench::daysAfter(postgres, "2020-03-01", "{n} % 300")},
         {"proposedEndDate", bench::daysAfter(postgres, "2020-09-01", "{n} % 300")},
         {"actualStartDate",
          "case when {n} % 2 = 0 then " + bench::daysAfter(postgres, "2020-03-01", "{n} % 300") + " else null end"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

double median(std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The page written as it is shown, the median of the rounds; its grid's count checked.
double firstPage(int course, int expected)
{
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        com::AutoreleaseScope each;
        com::Retained<SearchEnrolmentsPage> page = SearchEnrolmentsPage::create();
        if (course != 0)
            page->courseEntry.setIdentity(course);
        com::Retained<qv::Document> document = qv::Document::create();
        bench::Clock::time_point start = bench::Clock::now();
        fabrication::PageWriter section(document);
        page->writeBody(section);
        times.push_back(bench::seconds(start));
        if (page->grid().recordCount() != expected)
            throw e::Failure(com::String::formatted("the page counted %d enrolments", page->grid().recordCount()));
    }
    return median(times);
}

void runServer(com::Process& process, platform::HeadlessWindowSystem& headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_enrolment_search_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, &headless);
        entriestest::RecordingOpener opener;

        const double all = firstPage(0, Enrolments);
        std::printf("%-10s enrolment search, first page of %d: median of %d %.1f ms\n", name, Enrolments, Rounds,
                    all * 1000);
        std::printf("%s-enrolment-search-page-seconds %.6f\n", name, all);
        const double course = firstPage(1, Enrolments / Courses);
        std::printf("%-10s enrolment search, first page of one course's %d: median of %d %.1f ms\n", name,
                    Enrolments / Courses, Rounds, course * 1000);
        std::printf("%s-enrolment-search-course-seconds %.6f\n", name, course);

        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round) {
            com::AutoreleaseScope each;
            com::Retained<SearchEnrolmentsPage> page = SearchEnrolmentsPage::create();
            page->searchRecord.enrolmentIs.setItem(CHOICE(EnrolmentIs, training));
            file::Path written;
            bench::Clock::time_point start = bench::Clock::now();
            page->exportToExcel(written, false);
            times.push_back(bench::seconds(start));
        }
        const double workbook = median(times);
        std::printf("%-10s enrolment search workbook of %d rows: median of %d %.2f s, best %.2f s\n", name,
                    Enrolments / 10, Rounds, workbook, times.front());
        std::printf("%s-enrolment-search-workbook-seconds %.6f\n", name, workbook);
        bench::closeHomePage(process, &headless, home);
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

int main()
{
    return bench::onBothServersHeadless([&](com::Process& process, platform::HeadlessWindowSystem& headless,
                                            testsupport::Server server,
                                            const char* name) { runServer(process, headless, server, name); });
}
