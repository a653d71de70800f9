// Benchmark (not a test), on MariaDB and on PostgreSQL: the enrolment grid of one course with 2,000
// active enrolments, each holding a module enrolment of each of 40 modules (80,000 module
// enrolments), written on screen again as "Search" does (the enrolment query, the column query and
// one select of module enrolments a row); then the template run of 20 other modules over those
// 2,000 enrolments through its lightbox and thread, one transaction an enrolment, until the
// lightbox has closed. The rows the run made are deleted between its rounds (not counted). Prints
// the median and the best (elapsed), and the statements a draw and a run send. The servers are
// those tools/test-servers starts; tools/bench does all of it.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Analyses/AnalyseEnrolmentGridPage.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "schema/ModelOfChoiceItem.h"

namespace {

// The template's modules are numbered after the grid's: 1 to 40 are the columns, 41 to 60 the
// template's. A row of [ModuleEnrolment] with a module above 40 was therefore made by a template
// run, and the count and the delete after a run rely on that.
constexpr int Enrolments = 2000;
constexpr int Columns = 40;
constexpr int TemplateModules = 20;
constexpr int Rounds = 3;

// Atomic because the template run sends its statements from its own thread while this one reads
// and resets the count.
std::atomic<long> statements{0};
void countStatement(const char*) { ++statements; }

// Rows refer to each other by the number {n} they are filled with, so person, student, enrolment
// and funding n belong together. The counts of those four tables must stay equal.
void fill(odbc::Command* command, bool postgres)
{
    using namespace schema::item;
    const std::string columns = std::to_string(Columns);
    bench::Filler filler(command, postgres);
    filler.fill("ReportTo", 1, {{"state", "2"}, {"identifier", "'VIC'"}});
    filler.fill("Course", 1, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}});
    filler.fill("CourseFolder", 1, {{"course", "1"}, {"name", "'Core'"}, {"sequence", "1"}});
    filler.fill("DeliveryLocation", 1, {{"name", "'Campus'"}});
    filler.fill("DeliveryMethod", 1, {{"name", "'Classroom'"}});
    filler.fill("AssessmentMethod", 1, {{"name", "'Observation'"}});
    filler.fill("FundingType", 1, {{"name", "'Fee for service'"}});
    filler.fill("Person", Enrolments, {{"surname", "concat('Student', {n})"}, {"givenName", "'Jane'"}});
    filler.fill("Student", Enrolments, {{"person", "{n}"}, {"identifier", "concat('S', {n})"}});
    filler.fill("Funding", Enrolments, {{"enrolment", "{n}"}, {"type", "1"}});
    // Both statuses are active ones, so all 2,000 enrolments belong in the grid. Enrolment n names
    // funding n as its default and funding n names enrolment n, so neither table could go first
    // with foreign keys enforced.
    filler.fill("Enrolment", Enrolments,
                {{"student", "{n}"},
                 {"course", "1"},
                 {"reportTo", "1"},
                 {"status", bench::cycle("{n}", {EnrolmentStatus_enrolled, EnrolmentStatus_training})},
                 {"defaultDeliveryLocation", "1"},
                 {"defaultDeliveryMethod", "1"},
                 {"defaultAssessmentMethod", "1"},
                 {"defaultConcessionType", "'Z'"},
                 {"defaultFunding", "{n}"},
                 {"enrolmentDate", bench::daysAfter(postgres, "2019-01-01", "{n} % 365")},
                 {"uuid", "{text}"}});
    // The grid's 40 modules, then the template's 20.
    filler.fill("Module", Columns + TemplateModules,
                {{"identifier", "concat('BSBWHS', 100 + {n}, 'A')"},
                 {"name", "concat('Work health and safety, part ', {n})"},
                 {"nominalHours", "20 + {n} % 40"}});
    // The 80,000 numbers are split into enrolment and module, counted from zero by the "- 1": row
    // 40 is enrolment 1, module 40, and row 41 is enrolment 2, module 1. Without it row 40 would
    // fall to enrolment 2. The funding has the enrolment's number, and module m is dated m - 1
    // days after the first of January.
    filler.fill("ModuleEnrolment", Enrolments * Columns,
                {{"enrolment", "1 + ({n} - 1) {div} " + columns},
                 {"module", "1 + ({n} - 1) % " + columns},
                 {"funding", "1 + ({n} - 1) {div} " + columns},
                 {"status",
                  bench::cycle("{n}",
                               {ModuleEnrolmentStatus_proposed, ModuleEnrolmentStatus_training,
                                ModuleEnrolmentStatus_assessed, ModuleEnrolmentStatus_withdrawn})},
                 {"moduleDate", bench::daysAfter(postgres, "2019-01-01", "({n} - 1) % " + columns)},
                 {"uuid", "{text}"}});
    filler.fill("CourseTemplate", 1, {{"course", "1"}, {"name", "'Plan'"}});
    // Modules 41 to 60, which no enrolment holds after the fill, so a run has 20 rows to insert
    // for each enrolment.
    filler.fill("CourseTemplateHasModule", TemplateModules,
                {{"courseTemplate", "1"}, {"courseFolder", "1"}, {"module", columns + " + {n}"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    // The rows went in with their identities: PostgreSQL's sequence starts past them, as MariaDB's
    // counter already does.
    if (postgres) {
        // The highest identity is 80,000, so the next insert gets 80,001. Without this the
        // template run's first inserts would ask for identities the filled rows already have.
        command->execute("select setval('\"ModuleEnrolment___identities\"', (select max([_identity]) from "
                         "[ModuleEnrolment]))");
        command->reset();
    }
    filler.analyze();
}

// Takes a copy, so the caller's times keep their order, which is why the callers look for the best
// with min_element. The list must not be empty; of three times it returns the second.
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void runServer(com::Process& process, platform::HeadlessWindowSystem& headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_enrolment_grid_bench");
    testsupport::createDatabase(server, database);
    {
        // The block ends the application's use of the database before the drop below: PostgreSQL
        // refuses to drop a database that still has connections.
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        odbc::Command* command = application->database()->queryCommand();
        fill(command, server == testsupport::Server::PostgreSQL);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, &headless);
        com::Retained<AnalyseEnrolmentGridPage> page = AnalyseEnrolmentGridPage::create();
        // The course is chosen before the page is shown, so the first showing already draws the
        // full grid. That drawing comes before the hook and the clock and is not counted.
        if (!page->search.course.loadReferred(1))
            throw e::Failure(com::String("the benchmark's course is missing"));
        bench::pushAndShow(process, &headless, *home, page.get(), "the enrolment grid");
        std::vector<double> drawn;
        odbc::Command::setStatementHook(countStatement);
        statements = 0;
        for (int round = 0; round < Rounds; ++round) {
            com::AutoreleaseScope each;
            const bench::Clock::time_point start = bench::Clock::now();
            page->refresh();
            bench::pump(process, &headless);
            drawn.push_back(bench::seconds(start));
        }
        // The mean over the rounds, in whole statements.
        const long drawStatements = statements / Rounds;
        std::printf("%-10s enrolment grid of %d enrolments and %d modules written: median of %d %.3f s, best %.3f s\n",
                    name, Enrolments, Columns, Rounds, median(drawn), *std::min_element(drawn.begin(), drawn.end()));
        std::printf("%-10s statements a draw: %ld\n", name, drawStatements);
        std::printf("%s-enrolment-grid-seconds %.6f\n", name, median(drawn));  // tools/bench
        std::fflush(stdout);

        std::vector<double> runs;
        // Holds the last round's count, not a mean as for the draws.
        long runStatements = 0;
        for (int round = 0; round < Rounds; ++round) {
            com::AutoreleaseScope each;
            // Reset in each round because the count and the delete at the end of the previous one
            // pass through the same hook.
            statements = 0;
            const bench::Clock::time_point start = bench::Clock::now();
            page->addFromTemplate(var::Identity::create(1));
            bench::pump(process, &headless);
            // The run works on its own thread, so this loop keeps handling the window's work until
            // the lightbox is gone. The bound stops a run that never ends from hanging the
            // benchmark; the checks after it then judge what was made.
            for (int i = 0; i < 600000 && home->controller()->lightbox() != nullptr; ++i) {
                bench::pump(process, &headless);
                process.loop().wait(1);
            }
            bench::pump(process, &headless);
            runs.push_back(bench::seconds(start));
            // Read before the check's own select, which would otherwise be counted.
            runStatements = statements;
            const long made = bench::countAnswer(
                command, "select count(*) from [ModuleEnrolment] where [module] > " + std::to_string(Columns));
            // A full run makes 2,000 x 20 = 40,000 rows and leaves the grid as the shown page.
            // Otherwise the time means nothing, and the text on screen goes into the failure to
            // tell what stopped it.
            if (home->controller()->shownPage() != page.get() || made != Enrolments * TemplateModules) {
                std::string shown;
                for (const std::string& line : shelltest::textLines(home->controller()->window()->document()))
                    shown += "\n" + line;
                throw e::Failure(com::String::formatted("the template run did not end cleanly: %ld rows made:%s", made,
                                                        shown.c_str()));
            }
            // Brings the table back to the 80,000 filled rows; with the rows left in, the next
            // round would not have the same work to do.
            command->execute(("delete from [ModuleEnrolment] where [module] > " + std::to_string(Columns)).c_str());
            command->reset();
        }
        std::printf("%-10s template run of %d modules over %d enrolments: median of %d %.3f s, best %.3f s\n", name,
                    TemplateModules, Enrolments, Rounds, median(runs), *std::min_element(runs.begin(), runs.end()));
        std::printf("%-10s statements a run, the page drawn again after it included: %ld\n", name, runStatements);
        std::printf("%s-enrolment-grid-template-seconds %.6f\n", name, median(runs));  // tools/bench
        std::fflush(stdout);
        odbc::Command::setStatementHook(nullptr);
        // The page is let go before the home page closes, and the pool is drained while the
        // application still exists, since released objects may still need it.
        page.clear();
        bench::closeHomePage(process, &headless, home);
        scope.pool()->drain();
        application.reset();
    }
    bench::dropOrKeepDatabase(server, database, name);
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--keep")
            bench::keepDatabases() = true;
    // VANTO_BENCH_SERVER=MariaDB or PostgreSQL measures on that one only.
    const char* only = std::getenv("VANTO_BENCH_SERVER");
    // The name must match exactly, capitals included; with any other value neither server is
    // measured.
    return bench::onBothServersHeadless([&](com::Process& process, platform::HeadlessWindowSystem& headless,
                                            testsupport::Server server, const char* name) {
        if (only == nullptr || std::string(only) == name)
            runServer(process, headless, server, name);
    });
}
