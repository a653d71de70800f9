// Benchmark (not a test), on MariaDB and on PostgreSQL: building the enrolment view page of an
// enrolment with 60 module enrolments and 200 events, with two fundings, in the headless page
// window: the enrolment's row with its two counts, the fundings, the summary, the tab line and the
// current tab. Each round refreshes the page and counts from the refresh to the end of the build;
// the first build, which prepares the statements, is not counted. Prints the median and the best
// of the rounds and the statements a build sends. The servers are those tools/test-servers starts
// (export the two lines it prints); tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "ViewServerSupport.h"
#include "odbc/odbcCommand.h"
#include "values/varVariable.h"

namespace {

constexpr int Rounds = 31;
constexpr int ModuleEnrolments = 60;
constexpr int Events = 200;

using bench::pump;

int statements = 0;

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("ReportTo", 1, {{"state", "4"}, {"identifier", "'SA'"}});
    filler.fill("Person", 1, {{"surname", "'Citizen'"}, {"givenName", "'Jane'"}});
    filler.fill("Student", 1, {{"person", "1"}, {"identifier", "'S0001'"}});
    filler.fill("Course", 1, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}, {"vetFeeHelp", "0"}});
    filler.fill("CourseFolder", 1, {{"course", "1"}, {"name", "'Core'"}, {"sequence", "1"}});
    filler.fill("DeliveryLocation", 1, {{"identifier", "'CAMPUS'"}, {"name", "'Campus'"}});
    filler.fill("DeliveryMethod", 1, {{"name", "'Classroom'"}});
    filler.fill("FundingType", 2, {{"name", "concat('Funding ', {n})"}, {"reportTo", "1"}, {"isApprenticeship", "0"}});
    filler.fill("Funding", 2, {{"enrolment", "1"}, {"type", "{n}"}});
    filler.fill("Enrolment", 1,
                {{"student", "1"},
                 {"course", "1"},
                 {"reportTo", "1"},
                 {"defaultDeliveryLocation", "1"},
                 {"defaultDeliveryMethod", "1"},
                 {"defaultFunding", "1"},
                 {"enrolmentDate", "date '2025-02-03'"},
                 {"uuid", "{text}"}});
    filler.fill("Module", ModuleEnrolments,
                {{"identifier", "concat('BSBOPS', 1000 + {n})"}, {"name", "concat('Business operations ', {n})"}});
    filler.fill("ModuleEnrolment", ModuleEnrolments,
                {{"enrolment", "1"}, {"module", "{n}"}, {"folder", "1"}, {"uuid", "{text}"}});
    filler.fill("Event", Events,
                {{"enrolment", "1"}, {"date", "date '2025-03-01'"}, {"subject", "concat('Event ', {n})"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// One build of the page: its seconds and its statements.
double build(com::Process& process, platform::HeadlessWindowSystem* headless, ViewEnrolmentPage& page, int& sent)
{
    statements = 0;
    odbc::Command::setStatementHook([](const char*) { ++statements; });
    const bench::Clock::time_point start = bench::Clock::now();
    page.refresh();
    pump(process, headless);
    const double took = bench::seconds(start);
    odbc::Command::setStatementHook(nullptr);
    sent = statements;
    return took;
}

void runServer(com::Process& process, platform::HeadlessWindowSystem* headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_view_enrolment_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, headless);
        com::Retained<ViewEnrolmentPage> page = ViewEnrolmentPage::create(var::Identity::create(1), false, nullptr);
        home->pushPageForAnswer(page.get(), qv::Page::Completion(home.get(), &shelltest::HomePage::completed), nullptr);
        pump(process, headless);
        if (home->controller()->shownPage() != page.get())
            throw e::Failure("the enrolment view did not open");
        int sent = 0;
        build(process, headless, *page, sent);  // prepares the statements: not counted
        std::vector<double> builds;
        for (int round = 0; round < Rounds; ++round)
            builds.push_back(build(process, headless, *page, sent));
        std::sort(builds.begin(), builds.end());
        std::printf("%-10s enrolment view with %d module enrolments and %d events built: median of %d %.2f ms, best "
                    "%.2f ms, %d statements\n",
                    name, ModuleEnrolments, Events, Rounds, builds[Rounds / 2] * 1000, builds.front() * 1000, sent);
        std::printf("%s-view-enrolment-build-seconds %.6f\n", name, builds[Rounds / 2]);  // tools/bench
        page->previousStep();
        pump(process, headless);
        page.clear();
        bench::closeHomePage(process, headless, home);
        scope.pool()->drain();
        application.reset();
    }
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    return bench::onBothServersHeadless([](com::Process& process, platform::HeadlessWindowSystem& headless,
                                           testsupport::Server server,
                                           const char* name) { runServer(process, &headless, server, name); });
}
