// Benchmark (not a test), on MariaDB and on PostgreSQL: 200 module enrolments made for one
// enrolment in one transaction, as the event editor's save and the enrol-modules page make them:
// each module read with its variation for the enrolment's report-to, checked for a module
// enrolment of the enrolment already there, inserted with the enrolment's defaults and its own
// UUID, then the commit. The rows are deleted between the rounds (not counted); the first round,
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
#include "Events/EnrolModule.h"
#include "ViewServerSupport.h"
#include "odbc/odbcTransaction.h"

namespace {

constexpr int Rounds = 11;
constexpr int Modules = 200;

// One enrolment with a default for each value a module enrolment takes from it, and the modules,
// each with its nominal hours and a variation for the enrolment's report-to.
void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    bench::fillEnrolmentAndModules(filler, Modules);
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// The seconds of one round: every module enrolled in one transaction and committed.
double enrolAll(viewtest::ViewApplication& application)
{
    com::AutoreleaseScope scope;
    const bench::Clock::time_point start = bench::Clock::now();
    {
        odbc::Transaction transaction(application.database()->alterCommand());
        EnrolModule enrol;
        enrol.setCommand(transaction.command());
        enrol.bindEnrolment(1);
        enrol.setFolder(1);
        for (int module = 1; module <= Modules; ++module) {
            enrol.loadModule(module);
            if (enrol.findExisting(transaction))
                throw e::Failure("a module enrolment of the module was there before the round");
            enrol.enrol(transaction);
        }
        transaction.commit();
    }
    const double took = bench::seconds(start);
    odbc::Command* command = application.database()->queryCommand();
    command->execute("delete from [ModuleEnrolment]");
    command->reset();
    return took;
}

void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_enrol_module_bench");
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
        std::printf("%-10s %d module enrolments made in one transaction: median of %d %.1f ms, best %.1f ms\n", name,
                    Modules, Rounds, times[Rounds / 2] * 1000, times.front() * 1000);
        std::printf("%s-enrol-modules-seconds %.6f\n", name, times[Rounds / 2]);  // tools/bench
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
