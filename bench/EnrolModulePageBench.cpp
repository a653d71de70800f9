// Benchmark (not a test), on MariaDB and on PostgreSQL: "Add from {CourseTemplate}" of a course
// template of 60 modules, as the enrol-modules page's thread runs it on its own alter command: the
// template's rows read, each module read with its variation for the enrolment's report-to, checked
// for a module enrolment of the enrolment already there and inserted, then the commit. The target
// is under one second. The rows are deleted between the rounds (not counted); the first round,
// which prepares the statements, is not counted either. Prints the median and the best of the
// rounds. The servers are those tools/test-servers starts (export the two lines it prints);
// tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "EnrolModuleFill.h"
#include "Enrolments/EnrolModulePage.h"
#include "ViewServerSupport.h"
#include "containers/adtSet.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcTransaction.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/varVariable.h"

namespace {

constexpr int Rounds = 11;
constexpr int Modules = 60;

// The enrolment and its modules, and a template of every module, some with hours of its own.
void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    bench::fillEnrolmentAndModules(filler, Modules);
    filler.fill("CourseTemplate", 1,
                {{"course", "1"},
                 {"name", "'Full'"},
                 {"behaviour", std::to_string(CHOICE(CourseTemplateBehaviour, noDates)->identity())}});
    filler.fill(
        "CourseTemplateHasModule", Modules,
        {{"courseTemplate", "1"}, {"module", "{n}"}, {"courseFolder", "1"}, {"scheduledHours", "{n} % 3 * 10"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// The seconds of one round: the template's modules enrolled in one transaction and committed.
double enrolAll(viewtest::ViewApplication& application)
{
    com::AutoreleaseScope scope;
    com::Retained<adt::Set<unsigned int>> results;
    results.adopt(new adt::Set<unsigned int>);
    const bench::Clock::time_point start = bench::Clock::now();
    EnrolModuleThread::createForTemplate(nullptr, nullptr, results, var::Identity::create(1), var::Identity::create(1))
        ->enrolModules();
    const double took = bench::seconds(start);
    odbc::Command* command = application.database()->queryCommand();
    command->execute("delete from [ModuleEnrolment]");
    command->reset();
    return took;
}

void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_enrol_template_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        enrolAll(*application);  // prepares the statements: not counted
        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round)
            times.push_back(enrolAll(*application));
        std::sort(times.begin(), times.end());
        std::printf("%-10s a template of %d modules enrolled: median of %d %.1f ms, best %.1f ms\n", name, Modules,
                    Rounds, times[Rounds / 2] * 1000, times.front() * 1000);
        std::printf("%s-enrol-template-seconds %.6f\n", name, times[Rounds / 2]);  // tools/bench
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
