// Benchmark (not a test), on MariaDB and on PostgreSQL: 100,000 module enrolments of 5,000
// students (each with a person, an enrolment and a funding) over 200 modules, 20,000 of them in one
// course. The module enrolment search's first page ("enrolled", no dates) written with its record
// count, in the default order (student identifier, then the start date), and the workbook of the
// 20,000 rows of that course written and saved. Prints the median and the best (elapsed). The
// servers are those tools/test-servers starts; tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Modules/SearchModuleEnrolmentsPage.h"
#include "ModulesTestSupport.h"
#include "entries/SectWriter.h"
#include "io/filePath.h"
#include "platform/System.h"
#include "toolkit/qvSect.h"

namespace {

using bench::daysAfter;

constexpr int Students = 5000;
constexpr int Courses = 50;
constexpr int Modules = 200;
constexpr int Rows = 100000;
constexpr int CourseRows = 20000;
constexpr int Rounds = 7;
constexpr int WorkbookRounds = 3;

std::string item(framework::ModelOfChoiceItem* item) { return std::to_string(item->identity()); }

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("Course", Courses, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("Person", Students, {{"surname", "{text}"}, {"givenName", "{text}"}, {"middleNames", "''"}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "{text}"}});
    filler.fill("ReportTo", 1, {{"identifier", "{text}"}, {"state", "2"}});
    filler.fill("FundingType", 1, {{"name", "{text}"}, {"reportTo", "1"}});
    // Student 1 to 1,000 in course 1, the others spread over the other courses.
    filler.fill("Enrolment", Students,
                {{"student", "{n}"},
                 {"course", "case when {n} <= 1000 then 1 else 2 + {n} % " + std::to_string(Courses - 1) + " end"},
                 {"uuid", "{text}"}});
    filler.fill("Funding", Students, {{"enrolment", "{n}"}, {"type", "1"}});
    filler.fill("Module", Modules, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("Mark", 1, {{"name", "{text}"}});
    // Every module enrolment has its delivery location.
    filler.fill("DeliveryLocation", 1, {{"identifier", "{text}"}, {"name", "{text}"}});
    // Twenty a student, the first 20,000 in course 1: a quarter proposed with proposed dates, the
    // others started, half of those assessed.
    filler.fill("ModuleEnrolment", Rows,
                {{"enrolment", "1 + ({n} - 1) % " + std::to_string(Students)},
                 {"funding", "1 + ({n} - 1) % " + std::to_string(Students)},
                 {"module", "1 + {n} % " + std::to_string(Modules)},
                 {"status",
                  "case {n} % 4 when 0 then " + item(CHOICE(ModuleEnrolmentStatus, proposed)) + " when 1 then " +
                      item(CHOICE(ModuleEnrolmentStatus, training)) + " else " +
                      item(CHOICE(ModuleEnrolmentStatus, assessed)) + " end"},
                 {"mark", "case when {n} % 4 > 1 then 1 else null end"},
                 {"actualStartDate",
                  "case when {n} % 4 = 0 then null else " + daysAfter(postgres, "2023-01-01", "{n} % 300") + " end"},
                 {"actualEndDate",
                  "case when {n} % 4 > 1 then " + daysAfter(postgres, "2023-03-01", "{n} % 300") + " else null end"},
                 {"proposedStartDate", daysAfter(postgres, "2023-01-01", "{n} % 300")},
                 {"proposedEndDate", daysAfter(postgres, "2023-06-01", "{n} % 300")},
                 {"scheduledHours", "{n} % 50"},
                 {"uuid", "{text}"},
                 {"moduleDate", daysAfter(postgres, "2000-01-01", "{n}")}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// One write of the page's body into a new document; the grid's rows (header and pager included).
int writePage(SearchModuleEnrolmentsPage& page)
{
    com::AutoreleaseScope scope;
    com::Retained<qv::Document> document = qv::Document::create();
    fabrication::PageWriter section(document);
    page.writeBody(section);
    int rows = 0;
    for (qv::Block* block = page.grid.grid()->firstBlock(); block != nullptr; block = block->nextBlock())
        ++rows;
    return rows;
}

double median(std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_module_search_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);

        com::Retained<SearchModuleEnrolmentsPage> page = SearchModuleEnrolmentsPage::create();
        // The header, 100 rows and the two page lines; the first write prepares.
        const int rows = writePage(*page);
        if (rows != 1 + 100 + 2 || page->grid.recordCount() != Rows)
            throw e::Failure(com::String::formatted("the grid has %d rows of %d", rows, page->grid.recordCount()));
        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round) {
            bench::Clock::time_point start = bench::Clock::now();
            if (writePage(*page) != rows)
                throw e::Failure("the rows differ between writes");
            times.push_back(bench::seconds(start));
        }
        double seconds = median(times);
        std::printf("%-10s module enrolment search, first page of %d with its count: median of %d %.1f ms, best "
                    "%.1f ms\n",
                    name, Rows, Rounds, seconds * 1000, times.front() * 1000);
        std::printf("%s-module-search-page-seconds %.6f\n", name, seconds);  // tools/bench

        page->courseEntry.setIdentity(1);
        times.clear();
        for (int round = 0; round < WorkbookRounds; ++round) {
            com::AutoreleaseScope each;
            file::Path written;
            bench::Clock::time_point start = bench::Clock::now();
            page->writeWorkbook(written);
            times.push_back(bench::seconds(start));
            // A leftover file only takes the next free folder.
            (void)platform::system::unlink(written.cString());
        }
        seconds = median(times);
        std::printf("%-10s module enrolment search workbook of the %d rows of a course: median of %d %.2f s, best "
                    "%.2f s\n",
                    name, CourseRows, WorkbookRounds, seconds, times.front());
        std::printf("%s-module-search-workbook-seconds %.6f\n", name, seconds);  // tools/bench
        page.clear();
        scope.pool()->drain();
        application.reset();
    }
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    return bench::onBothServersHeadless([](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server,
                                           const char* name) { runServer(server, name); });
}
