// Benchmark (not a test), on MariaDB and on PostgreSQL: a bulk workshop over 1,000 enrolments, as
// its worker runs it: each enrolment loaded, the module read with its variation, the module
// enrolment inserted with the enrolment's defaults and the training event with its assessed module
// row saved (the module enrolment rule brought along), all in one transaction and one commit. The
// goal on MariaDB is under 20 s. The rows are deleted between the rounds (not counted). Prints the
// median and the best of the rounds. The servers are those tools/test-servers starts (export the
// two lines it prints); tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "EnrolModuleFill.h"
#include "Events/BulkWorkshopRun.h"
#include "ViewServerSupport.h"

namespace {

constexpr int Rounds = 3;
constexpr int Enrolments = 1000;

// The module enrolment fill's enrolment 1 and its module 1, and 999 more enrolments of other
// students in the same course, each with the same defaults.
void fill(odbc::Command* command, bool postgres)
{
    {
        bench::Filler filler(command, postgres);
        bench::fillEnrolmentAndModules(filler, 1);
        filler.fill("Mark", 1, {{"name", "'Competent'"}});
        for (const char* table : {"Enrolment", "Student", "Person"}) {
            command->execute((std::string("delete from [") + table + "]").c_str());
            command->reset();
        }
    }
    // A filler of its own: each analyses the tables it filled, once each.
    bench::Filler filler(command, postgres);
    filler.fill("Person", Enrolments, {{"surname", "concat('Student', {n})"}, {"givenName", "'Jane'"}});
    filler.fill("Student", Enrolments, {{"person", "{n}"}, {"identifier", "concat('S', {n})"}});
    filler.fill("Enrolment", Enrolments,
                {{"student", "{n}"},
                 {"course", "1"},
                 {"reportTo", "1"},
                 {"defaultDeliveryLocation", "1"},
                 {"defaultDeliveryMethod", "1"},
                 {"defaultConcessionType", "'Z'"},
                 {"defaultFunding", "1"},
                 {"enrolmentDate", "date '2025-02-03'"},
                 {"uuid", "{text}"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// The seconds of one run over every enrolment.
double workshop(viewtest::ViewApplication& application, BulkWorkshopRun& run)
{
    com::AutoreleaseScope scope;
    const bench::Clock::time_point start = bench::Clock::now();
    run.enrol(nullptr);
    const double took = bench::seconds(start);
    odbc::Command* command = application.database()->queryCommand();
    command->execute("delete from [ModuleEvent]");
    command->reset();
    command->execute("delete from [Event]");
    command->reset();
    command->execute("delete from [ModuleEnrolment]");
    command->reset();
    return took;
}

void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_bulk_workshop_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        BulkWorkshopRun run;
        run.folder = 1;
        run.module = 1;
        run.date.date().setYear(2025);
        run.date.date().setMonth(5);
        run.date.date().setDay(20);
        run.mark = 1;
        run.subject = com::String("Assessment");
        run.enrolments.adopt(new adt::Set<unsigned int>);
        for (unsigned int enrolment = 1; enrolment <= Enrolments; ++enrolment)
            run.enrolments->insert(enrolment);
        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round)
            times.push_back(workshop(*application, run));
        std::sort(times.begin(), times.end());
        std::printf("%-10s a workshop over %d enrolments: median of %d %.2f s, best %.2f s (goal on MariaDB: 20 s)\n",
                    name, Enrolments, Rounds, times[Rounds / 2], times.front());
        std::printf("%s-bulk-workshop-seconds %.6f\n", name, times[Rounds / 2]);  // tools/bench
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
