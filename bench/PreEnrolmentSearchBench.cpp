// Benchmark (not a test), on MariaDB and on PostgreSQL: 50,000 pre-enrolments of 25,000 students in
// 50 courses, each with its funding row, two in five of them started. The pre-enrolment search's
// first page as it opens (the started ones: the conditions, the count and a page of rows joined to
// their funding rows) written as its page writes it, and the workbook of those 20,000 written and
// saved. Prints the median and the best (elapsed). The servers are those tools/test-servers starts.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "PreEnrolments/SearchPreEnrolmentsPage.h"
#include "definition/schemaHandles.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvSect.h"

namespace {

constexpr int PreEnrolments = 50000;
constexpr int Students = 25000;
constexpr int Courses = 50;
constexpr int Started = PreEnrolments * 2 / 5;
constexpr int Rounds = 7;

std::string item(framework::ModelOfChoiceItem* choice) { return std::to_string(choice->identity()); }

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("ReportTo", 1, {{"state", "2"}});
    filler.fill("Course", Courses, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("FundingType", 3, {{"name", "{text}"}, {"isApprenticeship", "0"}});
    filler.fill("Person", Students, {{"surname", "{text}"}, {"givenName", "'Pat'"}, {"middleNames", "''"}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "{text}"}});
    // A student's two pre-enrolments in two courses a year apart; two in five started, the others
    // finished or cancelled.
    filler.fill("PreEnrolment", PreEnrolments,
                {{"student", "1 + {n} % " + std::to_string(Students)},
                 {"course", "1 + {n} % " + std::to_string(Courses)},
                 {"reportTo", "1"},
                 {"vetInSchools", "0"},
                 {"status",
                  "case when {n} % 5 < 2 then " + item(CHOICE(PreEnrolmentStatus, started)) +
                      " when {n} % 5 = 2 then " + item(CHOICE(PreEnrolmentStatus, cancelled)) + " else " +
                      item(CHOICE(PreEnrolmentStatus, finished)) + " end"},
                 {"startDate",
                  bench::daysAfter(postgres, "2020-01-01", "({n} {div} " + std::to_string(Students) + ") * 365")}});
    filler.fill("PreFunding", PreEnrolments, {{"enrolment", "{n}"}, {"type", "1 + {n} % 3"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

double median(std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The page written as it opens, the median of the rounds; its grid's count checked.
double firstPage()
{
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        com::AutoreleaseScope each;
        com::Retained<SearchPreEnrolmentsPage> page = SearchPreEnrolmentsPage::create();
        com::Retained<qv::Document> document = qv::Document::create();
        bench::Clock::time_point start = bench::Clock::now();
        fabrication::PageWriter section(document);
        page->writeBody(section);
        times.push_back(bench::seconds(start));
        if (page->grid.recordCount() != Started)
            throw e::Failure(com::String::formatted("the page counted %d pre-enrolments", page->grid.recordCount()));
    }
    return median(times);
}

void runServer(com::Process& process, platform::HeadlessWindowSystem& headless, testsupport::Server server,
               const char* name)
{
    bench::onNewDatabase(server, "vanto_pre_enrolment_search_bench", [&](viewtest::ViewApplication& application) {
        fill(application.database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, &headless);
        const double page = firstPage();
        std::printf("%-10s pre-enrolment search, first page of %d started of %d: median of %d %.1f ms\n", name, Started,
                    PreEnrolments, Rounds, page * 1000);
        std::printf("%s-pre-enrolment-search-page-seconds %.6f\n", name, page);
        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round) {
            com::AutoreleaseScope each;
            com::Retained<SearchPreEnrolmentsPage> searched = SearchPreEnrolmentsPage::create();
            file::Path written;
            bench::Clock::time_point start = bench::Clock::now();
            searched->writeWorkbook(written);
            times.push_back(bench::seconds(start));
        }
        const double workbook = median(times);
        std::printf("%-10s pre-enrolment search workbook of %d started: median of %d %.2f s, best %.2f s\n", name,
                    Started, Rounds, workbook, times.front());
        std::printf("%s-pre-enrolment-search-workbook-seconds %.6f\n", name, workbook);
        bench::closeHomePage(process, &headless, home);
    });
}

}  // namespace

int main()
{
    return bench::onBothServersHeadless([&](com::Process& process, platform::HeadlessWindowSystem& headless,
                                            testsupport::Server server,
                                            const char* name) { runServer(process, headless, server, name); });
}
