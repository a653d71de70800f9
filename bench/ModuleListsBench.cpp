// Benchmark (not a test), on MariaDB and on PostgreSQL: 10,000 modules against a register of
// 10,000 units (the entries' large register fixture: the shipped catalogue's register tables are
// empty). The agreed nominal hours report run whole on its worker thread (count, one pass with a
// register look-up a module, workbook saved), and the active module list's first page written as
// its page writes it (its conditions, the versioned-code pass over every module, 100 rows with
// their counts and register look-ups) on a new page each round, so the register is asked afresh.
// Prints the median and the best (elapsed). The servers are those tools/test-servers starts;
// tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Modules/ListModulesPages.h"
#include "Modules/ReportAgreedNominalHoursPage.h"
#include "RecordingOpener.h"
#include "TgaFixture.h"
#include "entries/SectWriter.h"
#include "reference/catSchema.h"
#include "toolkit/qvSect.h"

namespace {

constexpr int Modules = 10000;
constexpr int ReportRounds = 3;
constexpr int PageRounds = 7;

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    const std::string code = postgres ? "'U' || lpad(i::text, 7, '0')" : "concat('U', lpad(seq, 7, '0'))";
    // A third of the modules keep the register's hours, the others differ.
    filler.fill("Module", Modules,
                {{"identifier", code},
                 {"name", "{text}"},
                 {"nominalHours", "case when {n} % 3 = 0 then {n} % 100 else 1 + {n} % 100 end"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

double median(std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void runServer(com::Process& process, platform::HeadlessWindowSystem& headless, testsupport::Server server,
               const char* name, cat::Schema* catalogue)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_modules_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        // Over the shipped catalogue's empty register, which the application bound.
        fabrication::undefineTrainingRegister();
        fabrication::defineTrainingRegister(catalogue);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, &headless);
        entriestest::RecordingOpener opener;

        std::vector<double> times;
        for (int round = 0; round < ReportRounds; ++round) {
            com::AutoreleaseScope each;
            com::Retained<ReportAgreedNominalHoursPage> report = ReportAgreedNominalHoursPage::create();
            bench::Clock::time_point start = bench::Clock::now();
            home->pushPageForAnswer(report, qv::Page::Completion(home.get(), &shelltest::HomePage::completed), nullptr);
            bench::pump(process, &headless);
            for (int i = 0; i < 60000 && home->controller()->foreThread(); ++i) {
                bench::pump(process, &headless);
                process.loop().wait(1);
            }
            bench::pump(process, &headless);
            times.push_back(bench::seconds(start));
            if (home->controller()->shownPage() != home.get()) {
                std::string shown;
                for (const std::string& line : shelltest::textLines(home->controller()->window()->document()))
                    shown += "\n" + line;
                throw e::Failure(com::String::formatted("the report did not end cleanly:%s", shown.c_str()));
            }
        }
        const double report = median(times);
        std::printf("%-10s agreed nominal hours report over %d modules: median of %d %.2f s, best %.2f s\n", name,
                    Modules, ReportRounds, report, times.front());
        std::printf("%s-agreed-hours-seconds %.6f\n", name, report);  // tools/bench

        times.clear();
        for (int round = 0; round < PageRounds; ++round) {
            com::AutoreleaseScope each;
            com::Retained<ActiveModulesPage> page = ActiveModulesPage::create();
            com::Retained<qv::Document> document = qv::Document::create();
            bench::Clock::time_point start = bench::Clock::now();
            fabrication::PageWriter section(document);
            page->writeBody(section);
            times.push_back(bench::seconds(start));
            if (page->registerLookups() != fabrication::SimpleGridEntry::PageRows)
                throw e::Failure(
                    com::String::formatted("the page asked the register %d times", page->registerLookups()));
        }
        const double first = median(times);
        std::printf("%-10s active modules, first page of %d: median of %d %.1f ms, best %.1f ms\n", name, Modules,
                    PageRounds, first * 1000, times.front() * 1000);
        std::printf("%s-active-modules-seconds %.6f\n", name, first);  // tools/bench
        bench::closeHomePage(process, &headless, home);
        scope.pool()->drain();
        application.reset();
    }
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    // The register of the benchmark's own, as the catalogue would carry it.
    streamtest::TemporaryFolder folder;
    const std::string path = folder.native() + "register.cff";
    std::ofstream(path, std::ios::binary) << entriestest::tgaLargeFixtureBytes(Modules);
    com::Retained<cat::Schema> catalogue;
    return bench::onBothServersHeadless([&](com::Process& process, platform::HeadlessWindowSystem& headless,
                                            testsupport::Server server, const char* name) {
        if (!catalogue)
            catalogue = cat::Schema::create(com::String(path.c_str()));
        runServer(process, headless, server, name, catalogue);
    });
}
