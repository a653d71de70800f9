// Benchmark (not a test), on MariaDB and on PostgreSQL: the workbook of the module enrolments due
// for assessment, 20,000 of them in training and overdue, spread over 50 trainers (a sheet each) and
// 1,000 students, written by the page as its export link writes it (the page's own conditions, one
// sorted select, a sheet per trainer, the file saved). Prints the median and the best of three
// (elapsed), after one that prepares the statements. The servers are those tools/test-servers
// starts; tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Modules/ModuleEnrolmentsBySheetPages.h"
#include "platform/MappedFile.h"

namespace {

using bench::daysAfter;

constexpr int Trainers = 50;
constexpr int Students = 1000;
constexpr int Modules = 200;
constexpr int Rows = 20000;
constexpr int Rounds = 3;

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    // The first persons are the trainers, the rest the students.
    filler.fill("Person", Trainers + Students, {{"surname", "{text}"}, {"givenName", "{text}"}, {"middleNames", "''"}});
    filler.fill("Trainer", Trainers, {{"person", "{n}"}});
    filler.fill("Student", Students, {{"person", "{n} + " + std::to_string(Trainers)}, {"identifier", "{text}"}});
    filler.fill("Course", 1, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("Enrolment", Students, {{"student", "{n}"}, {"course", "1"}, {"uuid", "{text}"}});
    filler.fill("Module", Modules, {{"identifier", "{text}"}, {"name", "{text}"}});
    // A module enrolment's location and funding are required: the page joins them without nulls.
    filler.fill("ReportTo", 1, {{"state", "3"}, {"identifier", "'QLD'"}});
    filler.fill("DeliveryLocation", 1, {{"identifier", "'CAMPUS'"}, {"name", "'Campus'"}});
    filler.fill("FundingType", 1, {{"name", "'Fee for service'"}, {"reportTo", "1"}});
    filler.fill("Funding", Students, {{"enrolment", "{n}"}, {"type", "1"}});
    // In training, begun in 2023 and due within it: every row is overdue by more than a month.
    filler.fill("ModuleEnrolment", Rows,
                {{"enrolment", "1 + {n} % " + std::to_string(Students)},
                 {"funding", "1 + {n} % " + std::to_string(Students)},
                 {"deliveryLocation", "1"},
                 {"module", "1 + {n} % " + std::to_string(Modules)},
                 {"trainer", "1 + {n} % " + std::to_string(Trainers)},
                 {"status", bench::item(CHOICE(ModuleEnrolmentStatus, training))},
                 {"actualStartDate", daysAfter(postgres, "2023-01-01", "{n} % 200")},
                 {"proposedEndDate", daysAfter(postgres, "2023-03-01", "{n} % 250")},
                 {"scheduledHours", "{n} % 40"},
                 {"uuid", "{text}"},
                 {"moduleDate", daysAfter(postgres, "2000-01-01", "{n}")}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// The size of the written workbook; a workbook of fewer bytes than a short row each has lost rows.
std::uint64_t bytesOf(const file::Path& path)
{
    platform::MappedFile file;
    const char* call = nullptr;
    int error = 0;
    if (!file.open(path.cString(), call, error))
        throw e::Failure(com::String::formatted("%s failed for %s (%d)", call, path.cString(), error));
    return file.size();
}

void runServer(com::Process& process, platform::HeadlessWindowSystem& headless, testsupport::Server server,
               const char* name)
{
    bench::onNewDatabase(server, "vanto_module_due_bench", [&](viewtest::ViewApplication& application) {
        fill(application.database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, &headless);
        com::Retained<ModuleEnrolmentsDueForAssessmentPage> page = ModuleEnrolmentsDueForAssessmentPage::create();
        bench::pushAndShow(process, &headless, *home, page.get(), "the due for assessment page");
        std::vector<double> times;
        std::uint64_t bytes = 0;
        for (int round = 0; round <= Rounds; ++round) {
            com::AutoreleaseScope each;
            file::Path written;
            const bench::Clock::time_point start = bench::Clock::now();
            page->writeWorkbook(written);
            const double seconds = bench::seconds(start);
            bytes = bytesOf(written);
            if (round > 0)
                times.push_back(seconds);
        }
        if (bytes < static_cast<std::uint64_t>(Rows) * 40)
            throw e::Failure(com::String::formatted("the workbook holds %llu bytes: rows are missing",
                                                    static_cast<unsigned long long>(bytes)));
        std::sort(times.begin(), times.end());
        const double seconds = times[times.size() / 2];
        std::printf("%-10s due for assessment workbook of %d module enrolments over %d trainers (%llu bytes): "
                    "median of %d %.2f s, best %.2f s\n",
                    name, Rows, Trainers, static_cast<unsigned long long>(bytes), Rounds, seconds, times.front());
        std::printf("%s-module-due-seconds %.6f\n", name, seconds);  // tools/bench
        page.clear();
        bench::closeHomePage(process, &headless, home);
    });
}

}  // namespace

int main()
{
    return bench::onBothServersHeadless([&](com::Process& process, platform::HeadlessWindowSystem& headless,
                                            testsupport::Server server,
                                            const char* name) { runServer(process, headless, server, name); });
}
