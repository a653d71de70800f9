// Benchmark (not a test), on MariaDB and on PostgreSQL: an export run that stores 20,000 located
// errors. Each round runs the whole frame (clear, collect a small collection, the pass before the
// save, the save); the errors go in with the history row in one transaction. The figure is the
// median of the save step alone, timed on the export's thread: the difference of two whole runs
// (with and without the errors) was the difference of two noisy figures and came out below zero.
// The whole runs' medians, with and without the errors, are printed beside it. The servers are
// those tools/test-servers starts (export the two lines it prints); tools/bench does all of it.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "ExportTestSupport.h"
#include "definition/schemaHandles.h"

namespace {

constexpr int Rounds = 5;
constexpr int Errors = 20000;

using exporttest::TestExportThread;

void addOrganisationAndStudent(TestExportThread& thread)
{
    auto* organisation = thread.addRecord<AvetmissOrganisation>(CHOICE(AvetmissErrorType, trainingOrganisation), 0);
    organisation->setIdentifier(com::String("0001"));
    auto* student = thread.addRecord<AvetmissStudent>(CHOICE(AvetmissErrorType, student), 1);
    student->setIdentifier(com::String("S0001"));
}

struct Timed {
    double run = 0;
    double save = 0;
};

// One whole run: its seconds, and those of its save step.
Timed exportOnce(com::Process& process, platform::HeadlessWindowSystem* headless, int reportTo, int errors)
{
    AvetmissExportDetail* detail = AvetmissExportDetail::createForYearAndReportTo(2019, reportTo);
    detail->system.setIdentity(5);
    detail->kadastraError = false;
    com::Retained<TestExportThread> thread;
    thread.adopt(new TestExportThread(detail, [errors](TestExportThread& run, com::Progress*) {
        addOrganisationAndStudent(run);
        for (int at = 0; at < errors; ++at)
            run.addError(CHOICE(AvetmissErrorType, student), 1, AvetmissTarget{4, 2}, "The %s must not be blank (%d)",
                         "Highest School Level Completed", at);
    }));
    com::Retained<exporttest::CaptionDisplay> display = com::autorelease(new exporttest::CaptionDisplay());
    thread->setProgress(display->rootProgress());
    const bench::Clock::time_point start = bench::Clock::now();
    thread->threadStart();
    while (!thread->finished)
        bench::pump(process, headless);
    const double took = bench::seconds(start);
    if (!thread->trace_.empty())
        throw e::Failure(com::String(thread->trace_.c_str()));
    return {took, thread->saveSeconds};
}

void runServer(com::Process& process, platform::HeadlessWindowSystem* headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_avetmiss_errors_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        const bool postgres = server == testsupport::Server::PostgreSQL;
        {
            odbc::Command* command = application->database()->queryCommand();
            bench::Filler filler(command, postgres);
            filler.fill("ReportTo", 1, {{"state", "5"}, {"identifier", "'0001'"}});
            filler.fill("Person", 1, {{"surname", "'Citizen'"}, {"givenName", "'Jane'"}});
            filler.fill("Student", 1, {{"person", "1"}, {"identifier", "'S0001'"}});
            command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
            command->reset();
        }
        application->reportToBodies().clear();
        application->reportToBodies().add(1, 5);
        std::vector<double> plain, located, stored;
        exportOnce(process, headless, 1, 0);  // prepares the statements: not counted
        exportOnce(process, headless, 1, Errors);
        for (int round = 0; round < Rounds; ++round) {
            plain.push_back(exportOnce(process, headless, 1, 0).run);
            const Timed withErrors = exportOnce(process, headless, 1, Errors);
            located.push_back(withErrors.run);
            stored.push_back(withErrors.save);
        }
        const double storing = bench::median(stored);
        std::printf("%-10s export run: median of %d %.3f s without errors, %.3f s with %d located errors, their save "
                    "step %.3f s\n",
                    name, Rounds, bench::median(plain), bench::median(located), Errors, storing);
        std::printf("%s-avetmiss-errors-stored-seconds %.6f\n", name, storing);  // tools/bench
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
