// Benchmark (not a test), on MariaDB and on PostgreSQL: adding 500 common modules to a course
// folder that holds 50 of them already, as the add page's thread does it: one transaction, each
// insert under a savepoint, the 50 duplicates rolled back to theirs. The database has the whole
// schema as the application prepares one. Prints the median and the best of five runs (elapsed),
// each on a folder of its own. The servers are those tools/test-servers starts (export the two
// lines it prints); tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Courses/CourseModulePages.h"
#include "ViewServerSupport.h"

namespace {

constexpr int Rounds = 5;
constexpr int Modules = 500;
constexpr int Held = 50;

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("Course", 1, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("CourseFolder", Rounds + 1, {{"course", "1"}, {"name", "{text}"}, {"sequence", "{n}"}});
    filler.fill("Module", Modules, {{"identifier", "{text}"}, {"name", "{text}"}});
    // Every folder holds the first 50 modules already (the spare one as well).
    filler.fill("CourseFolderHasModule", Held * (Rounds + 1),
                {{"course", "1"},
                 {"courseFolder", "({n} - 1) {div} " + std::to_string(Held) + " + 1"},
                 {"module", "({n} - 1) % " + std::to_string(Held) + " + 1"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    // The rows filled took their identities from the series: PostgreSQL's sequence of the table
    // must start after them, as MariaDB's auto-increment does by itself.
    if (postgres) {
        const com::String sequence = command->identitySequence(odbc::PostgreSql, com::String("CourseFolderHasModule"));
        command->execute(com::String::formatted("select setval('\"%s\"', %d)", sequence.text(), Held * (Rounds + 1)));
        command->reset();
    }
    filler.analyze();
}

// One run into the folder; the rows it inserted.
int addInto(int folder)
{
    com::AutoreleaseScope scope;
    com::Retained<adt::Set<unsigned int>> modules, results;
    modules.adopt(new adt::Set<unsigned int>);
    results.adopt(new adt::Set<unsigned int>);
    for (int module = 1; module <= Modules; ++module)
        modules->insert(static_cast<unsigned int>(module));
    AddCourseModulesThread::create(nullptr, nullptr, results, var::Identity::create(1), var::Identity::create(folder),
                                   modules)
        ->addModules();
    int added = 0;
    adt::Set<unsigned int>::Iterate each(results.get());
    for (unsigned int row = 0; each.next(row);)
        ++added;
    return added;
}

void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_add_modules_bench");
    testsupport::createDatabase(server, database);
    auto application = bench::connectedApplication(server, database);
    {
        // Drained before the application goes, also when a run fails: its commands go first.
        com::AutoreleaseScope scope;
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        // The statements prepared once, on the spare folder.
        if (addInto(Rounds + 1) != Modules - Held)
            throw e::Failure("the first run added another number of rows");
        std::vector<double> times;
        for (int round = 1; round <= Rounds; ++round) {
            bench::Clock::time_point start = bench::Clock::now();
            if (addInto(round) != Modules - Held)
                throw e::Failure("a run added another number of rows");
            times.push_back(bench::seconds(start));
        }
        std::sort(times.begin(), times.end());
        const double median = times[Rounds / 2];
        std::printf("%-10s %d common modules into a folder holding %d: median of %d %.1f ms, best %.1f ms\n", name,
                    Modules, Held, Rounds, median * 1000, times.front() * 1000);
        std::printf("%s-add-course-modules-seconds %.6f\n", name, median);  // tools/bench
    }
    application.reset();
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    return bench::onBothServersHeadless([](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server,
                                           const char* name) { runServer(server, name); });
}
