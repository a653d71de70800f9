// Benchmark (not a test), on MariaDB and on PostgreSQL: the first page of the single-module course
// picker over 5,000 courses, written into a document as its page writes it: one select of the
// courses with one module in their folders and at least one template, each count grouped once for
// the list, and the count of the pages. Half the courses hold one module, half two; a quarter
// have a template, so 1,250 courses qualify and the page shows the first 100. The database has the
// whole schema as the application prepares one, filled by the server. Prints the median and the
// best of seven writes (elapsed), after one that prepares the statement. The servers are those
// tools/test-servers starts (export the two lines it prints); tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Courses/ListCoursesPage.h"
#include "ViewServerSupport.h"
#include "entries/SectWriter.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvSect.h"

namespace {

constexpr int Rounds = 7;
constexpr int Courses = 5000;

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("Course", Courses, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("CourseFolder", Courses, {{"course", "{n}"}, {"name", "{text}"}, {"sequence", "1"}});
    filler.fill("Module", 2, {{"identifier", "{text}"}, {"name", "{text}"}});
    // Module 1 in every course's folder, module 2 besides in every even course's.
    const std::string half = std::to_string(Courses);
    const std::string course = "case when {n} <= " + half + " then {n} else ({n} - " + half + ") * 2 end";
    filler.fill(
        "CourseFolderHasModule", Courses + Courses / 2,
        {{"course", course}, {"courseFolder", course}, {"module", "case when {n} <= " + half + " then 1 else 2 end"}});
    filler.fill("CourseTemplate", Courses / 4, {{"course", "{n} * 4 - 3"}, {"name", "{text}"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// One write of the picker's page into a new document; its selectable rows.
int writePage(SelectSingleCoursePage& page)
{
    com::AutoreleaseScope scope;
    com::Retained<qv::Document> document = qv::Document::create();
    fabrication::PageWriter section(document);
    page.writeBody(section);
    int rows = 0;
    for (qv::Block* block = page.courseGrid().grid()->firstBlock(); block != nullptr; block = block->nextBlock())
        rows += block->isRow() ? 1 : 0;
    return rows;
}

void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_picker_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        auto application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);

        com::Retained<SelectSingleCoursePage> page = SelectSingleCoursePage::create(
            var::Identity::create(0), var::Identity::create(Courses), com::String("Select {}"), false);
        const int rows = writePage(*page);
        if (rows != fabrication::SimpleGridEntry::PageRows)
            throw e::Failure(com::String::formatted("the first page has %d rows", rows));
        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round) {
            bench::Clock::time_point start = bench::Clock::now();
            if (writePage(*page) != rows)
                throw e::Failure("the rows differ between writes");
            times.push_back(bench::seconds(start));
        }
        std::sort(times.begin(), times.end());
        const double median = times[Rounds / 2];
        std::printf(
            "%-10s single-module course picker over %d courses, first page: median of %d %.1f ms, best %.1f ms\n", name,
            Courses, Rounds, median * 1000, times.front() * 1000);
        std::printf("%s-single-course-picker-seconds %.6f\n", name, median);  // tools/bench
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
