// Benchmark (not a test), on MariaDB and on PostgreSQL: the refresher letter generation over a
// college's 5,000 students with 20,000 successful completions of 20 one-year refreshers spread over
// two years, today pinned, so that about a sixth of them fall due. Counted (elapsed, once each): a
// run as the generation thread makes it (the settings and the model read, every completion read
// student by student, the check for earlier letters per refresher still due, a transaction per
// letter written); then a second run over the same data, which finds every letter written and
// writes nothing. The servers are those tools/test-servers starts (export the two lines it prints);
// tools/bench does all of it.
#include <cstdio>
#include <memory>
#include <string>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Parchments/RefresherLetterGenerate.h"
#include "ViewServerSupport.h"
#include "values/comCalendar.h"

namespace {

constexpr int Students = 5000;
constexpr int Completions = 20000;
constexpr int Refreshers = 20;

using bench::daysAfter;
using bench::item;

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("Person", Students, {{"surname", "concat('Surname', {n})"}, {"givenName", "'Jane'"}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "concat('S', 10000 + {n})"}});
    filler.fill("Course", 1, {{"identifier", "'HLT'"}, {"name", "'Health'"}});
    filler.fill("Enrolment", Students,
                {{"student", "{n}"}, {"course", "1"}, {"enrolmentDate", "date '2023-02-05'"}, {"uuid", "{text}"}});
    filler.fill("Module", Refreshers, {{"identifier", "concat('HLT', {n})"}, {"name", "concat('Refresher ', {n})"}});
    filler.fill(
        "ModuleRefresher", Refreshers,
        {{"module", "{n}"}, {"refreshCount", "1"}, {"refreshType", item(CHOICE(DueType, years))}, {"shortName", "''"}});
    filler.fill("Mark", 1, {{"name", "'Competent'"}, {"isSuccess", "1"}});
    // Four completions a student, of four different refreshers, over the two years before today.
    const std::string students = std::to_string(Students);
    filler.fill("ModuleEnrolment", Completions,
                {{"enrolment", "1 + ({n} - 1) % " + students},
                 {"module", "1 + ((({n} - 1) {div} " + students + ") * 5 + ({n} - 1)) % " + std::to_string(Refreshers)},
                 {"mark", "1"},
                 {"uuid", "{text}"},
                 {"moduleDate", daysAfter(postgres, "2023-06-15", "(({n} * 7) % 730)")},
                 {"actualEndDate", daysAfter(postgres, "2023-06-15", "(({n} * 7) % 730)")}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// One run as the generation thread makes it; the letter events written.
int generate(viewtest::ViewApplication& application, double& took)
{
    com::AutoreleaseScope scope;
    const bench::Clock::time_point start = bench::Clock::now();
    RefresherLetterSettings settings;
    settings.load();
    RefresherLetterGenerateModel model;
    model.load(settings);
    RefresherLetterGenerateEvent letters(model, settings);
    letters.setWriter(0, com::String("Refresher Letter"));
    letters.scanModuleEnrolments(application.queryCommand(), 0, nullptr);
    letters.releaseMap();
    took = bench::seconds(start);
    return letters.eventsWritten();
}

void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_refresher_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        com::Calendar today;
        today.clear();
        today.setYear(2025);
        today.setMonth(6);
        today.setDay(15);
        com::pinLocalNow(com::Clock(today).value() + 10 * com::Clock::Hour);
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);

        double first = 0;
        const int written = generate(*application, first);
        if (written == 0)
            throw e::Failure("the first run wrote no letter");
        std::printf("%-10s refresher letters over %d completions of %d students: %d letters in %.3f s\n", name,
                    Completions, Students, written, first);
        std::printf("%s-refresher-letters-seconds %.6f\n", name, first);  // tools/bench
        double second = 0;
        const int again = generate(*application, second);
        if (again != 0)
            throw e::Failure(com::String::formatted("the second run wrote %d letters", again));
        std::printf("%-10s refresher letters again, nothing to write: %.3f s\n", name, second);
        std::printf("%s-refresher-letters-again-seconds %.6f\n", name, second);  // tools/bench
        com::pinLocalNow(0);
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
