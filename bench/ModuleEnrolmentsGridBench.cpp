// Benchmark (not a test), on MariaDB and on PostgreSQL: the module enrolments grid of one
// enrolment of 300 module enrolments filed in the 20 folders of its course, written into a
// document as its page writes it: the folder select, one select of the items a folder, the select
// of the items no folder holds, and every row's cells (marks, greyed proposed dates). The database
// has the whole schema as the application prepares one, filled by the server. Prints the median
// and the best of seven writes (elapsed), after one that prepares the statements. The servers are
// those tools/test-servers starts (export the two lines it prints); tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "ModulesTestSupport.h"
#include "entries/SectWriter.h"
#include "toolkit/qvSect.h"

namespace {

using bench::daysAfter;

constexpr int Rounds = 7;
constexpr int Folders = 20;
constexpr int ModuleEnrolments = 300;

std::string item(framework::ModelOfChoiceItem* item) { return std::to_string(item->identity()); }

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("Course", 1, {{"identifier", "{text}"}});
    filler.fill("CourseFolder", Folders, {{"course", "1"}, {"name", "{text}"}, {"sequence", "{n}"}});
    filler.fill("Module", ModuleEnrolments, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("Mark", 1, {{"name", "{text}"}});
    // Filed round the folders; a third assessed with the mark, a third in training, a third
    // proposed with proposed dates only.
    filler.fill("ModuleEnrolment", ModuleEnrolments,
                {{"enrolment", "1"},
                 {"folder", "1 + {n} % " + std::to_string(Folders)},
                 {"module", "{n}"},
                 {"uuid", "{text}"},
                 {"moduleDate", daysAfter(postgres, "2022-01-01", "{n}")},
                 {"status",
                  "case {n} % 3 when 0 then " + item(CHOICE(ModuleEnrolmentStatus, assessed)) + " when 1 then " +
                      item(CHOICE(ModuleEnrolmentStatus, training)) + " else " +
                      item(CHOICE(ModuleEnrolmentStatus, proposed)) + " end"},
                 {"mark", "case when {n} % 3 = 0 then 1 else null end"},
                 {"actualStartDate",
                  "case when {n} % 3 < 2 then " + daysAfter(postgres, "2022-01-01", "{n}") + " else null end"},
                 {"proposedStartDate", daysAfter(postgres, "2022-01-01", "{n}")},
                 {"proposedEndDate", daysAfter(postgres, "2022-03-01", "{n}")}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// One write of the grid into a new document; its row count.
int writeGrid(modulestest::EnrolmentModulesPage& page)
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

void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_grid_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        auto application = std::make_unique<viewtest::ViewApplication>();
        application->initialize();
        viewtest::grantRights(*application);
        application->connection = testsupport::connectionString(server, database);
        com::UUID identity;
        com::Retained<odbc::SignOn> source;
        source.adopt(new odbc::SignOn(identity));
        source->setName("Bench Source");
        application->connect(source, "bench", "");
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);

        com::Retained<modulestest::EnrolmentModulesPage> page;
        page.adopt(new modulestest::EnrolmentModulesPage(1, 1));
        // The header, the folder rows and the module enrolments: the first write prepares.
        const int rows = writeGrid(*page);
        if (rows != 1 + Folders + ModuleEnrolments)
            throw e::Failure(com::String::formatted("the grid has %d rows", rows));
        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round) {
            bench::Clock::time_point start = bench::Clock::now();
            if (writeGrid(*page) != rows)
                throw e::Failure("the rows differ between writes");
            times.push_back(bench::seconds(start));
        }
        std::sort(times.begin(), times.end());
        const double median = times[Rounds / 2];
        std::printf("%-10s module enrolments grid of %d in %d folders: median of %d %.1f ms, best %.1f ms\n", name,
                    ModuleEnrolments, Folders, Rounds, median * 1000, times.front() * 1000);
        std::printf("%s-module-grid-seconds %.6f\n", name, median);  // tools/bench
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
