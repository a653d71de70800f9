// Benchmark (not a test), on MariaDB and on PostgreSQL: a delivery method applied to 200
// highlighted module enrolments of one enrolment, as the delivery methods tab writes them: each row
// loaded on one transaction, its method and is-default flag set and saved, then the commit. The
// target is under 400 ms. The rounds alternate the method named and the enrolment's default (the
// same method, the flag set), so every round changes every row; the first round, which prepares the statements, is not counted.
// Prints the median and the best of the rounds. The servers are those tools/test-servers starts
// (export the two lines it prints).
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "EnrolModuleFill.h"
#include "Enrolments/ViewEnrolmentTabs.h"
#include "ViewServerSupport.h"
#include "containers/adtSet.h"
#include "definition/schemaHandles.h"

namespace {

constexpr int Rounds = 11;
constexpr int Rows = 200;

// The enrolment and 200 modules, each enrolled once.
void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    bench::fillEnrolmentAndModules(filler, Rows);
    filler.fill("ModuleEnrolment", Rows,
                {{"enrolment", "1"},
                 {"module", "{n}"},
                 {"folder", "1"},
                 {"status", std::to_string(CHOICE(ModuleEnrolmentStatus, proposed)->identity())},
                 {"deliveryMethod", "1"},
                 {"deliveryMethodIsDefault", "1"},
                 {"concessionType", "'Z'"},
                 {"uuid", "{text}"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// The seconds of one round.
double applyAll(int value)
{
    com::AutoreleaseScope scope;
    com::Retained<adt::Set<unsigned int>> rows;
    rows.adopt(new adt::Set<unsigned int>);
    for (int row = 1; row <= Rows; ++row)
        rows->insert(static_cast<unsigned int>(row));
    const bench::Clock::time_point start = bench::Clock::now();
    ViewEnrolmentAttributeGrid::writeReference(rows, schema::column::ModuleEnrolment_deliveryMethod,
                                               schema::column::ModuleEnrolment_deliveryMethodIsDefault, value, 1);
    return bench::seconds(start);
}

void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_attribute_apply_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        std::vector<double> times;
        try {
            fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
            applyAll(1);  // prepares the statements: not counted
            for (int round = 0; round < Rounds; ++round)
                times.push_back(applyAll(round % 2 == 0 ? 0 : 1));
        } catch (com::Exception& failure) {
            // The application's commands go before the application does.
            std::fprintf(stderr, "%s: %s\n", name, failure.traceText().cString());
            scope.pool()->drain();
            throw;
        }
        std::sort(times.begin(), times.end());
        std::printf("%-10s a delivery method applied to %d module enrolments: median of %d %.1f ms, best %.1f ms\n",
                    name, Rows, Rounds, times[Rounds / 2] * 1000, times.front() * 1000);
        std::printf("%s-attribute-apply-seconds %.6f\n", name, times[Rounds / 2]);
        scope.pool()->drain();
        application.reset();
    }
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    return bench::onBothServersHeadless([](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server,
                                           const char* name) { runServer(server, name); });
}
