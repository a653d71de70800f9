// Benchmark (not a test), on MariaDB and on PostgreSQL: the whole EduPoint export of 20,000 students
// (their AVETMISS details, half of them with two disabilities and two prior educations, each
// read by its own query as the row is written), 60,000 enrolments in 2,000 courses (a funding row
// each), 1,000 modules and 60,000 module enrolments: the five sheets from their queries to the saved workbook, the
// median of three, and the process's peak resident memory after them. The servers are those
// tools/test-servers starts; tools/bench does all of it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Analyses/ExportEduPointPage.h"
#include "BenchFiller.h"
#include "BenchMemory.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"
#include "system/comProgress.h"

namespace {

// Must stay even: the disability and prior education rows pair up on even numbers, and with an odd
// count the last pair would name a student one past the end.
constexpr int Students = 20000;
constexpr int Courses = 2000;
// Three for each student and thirty for each course. Row n of Funding and of ModuleEnrolment names
// enrolment n, so this is also the highest module enrolment count whose references all find a row.
constexpr int Enrolments = 60000;
// Odd, so the median is a time that was measured.
constexpr int Rounds = 3;

// The module enrolments: 60,000, or as many as VANTO_BENCH_MODULE_ENROLMENTS names.
int moduleEnrolments()
{
    // Read again at each call, for the fill and for the printed lines alike. Text that does not
    // start with a number counts as 0.
    const char* given = std::getenv("VANTO_BENCH_MODULE_ENROLMENTS");
    return given != nullptr ? std::atoi(given) : 60000;
}

void fill(odbc::Command* command, bool postgres)
{
    using namespace schema::item;
    // The values are SQL expressions, hence the inner quotes around literals. The references below
    // take row n of a table to have identity n, which needs the tables to be empty at the start.
    bench::Filler filler(command, postgres);
    // The one row each that the enrolments' references that may not be null name.
    filler.fill("ReportTo", 1, {{"state", "2"}, {"identifier", "{text}"}});
    filler.fill("DeliveryLocation", 1, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("DeliveryMethod", 1, {{"name", "{text}"}});
    filler.fill("Brand", 1, {{"name", "{text}"}});
    filler.fill("Course", Courses, {{"identifier", "{text}"}, {"name", "{text}"}});
    // Birth dates spread over about 41 years. Postcodes run from 800 to 3799 and are padded to
    // four digits, so n = 1 gives 0801; PostgreSQL pads only text, hence its cast.
    filler.fill("Person", Students,
                {{"surname", "{text}"},
                 {"givenName", "{text}"},
                 {"middleNames", "''"},
                 {"email", "{text}"},
                 {"dob", bench::daysAfter(postgres, "1960-01-01", "{n} % 15000")},
                 {"residentialPostcode",
                  postgres ? "lpad(cast(800 + {n} % 3000 as text), 4, '0')" : "lpad(800 + {n} % 3000, 4, '0')"}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "{text}"}});
    filler.fill("StudentAvetmiss", Students,
                {{"student", "{n}"},
                 {"language", "'1201'"},
                 {"indigenousStatus", "'4'"},
                 {"hasDisability", "case {n} % 2 when 0 then 'Y' else 'N' end"},
                 {"hasPriorEducation", "case {n} % 2 when 0 then 'Y' else 'N' end"}});
    // Integer division sends two rows to each even student, the ones marked 'Y' above: n = 1 and 2
    // give 2, n = 3 and 4 give 4, n = 20000 gives 20000. The codes alternate, so the two rows of a
    // student differ.
    filler.fill("StudentDisability", Students,
                {{"studentAvetmiss", "2 * (1 + ({n} - 1) {div} 2)"},
                 {"disability", "case {n} % 2 when 0 then '11' else '12' end"}});
    filler.fill("StudentPriorEducation", Students,
                {{"studentAvetmiss", "2 * (1 + ({n} - 1) {div} 2)"},
                 {"priorEducation", "case {n} % 2 when 0 then '008' else '410' end"}});
    // The three enrolments of a student fall in the same course, as 2,000 divides 20,000, so the
    // date must tell them apart. 1009 does not divide the distance between them: n = 1, 20001 and
    // 40001 all give student 2 and course 2, but days 1, 830 and 650.
    filler.fill(
        "Enrolment", Enrolments,
        {{"course", "1 + {n} % " + std::to_string(Courses)},
         {"student", "1 + {n} % " + std::to_string(Students)},
         {"status",
          bench::cycle("{n}",
                       {EnrolmentStatus_training, EnrolmentStatus_completedSuccessfully, EnrolmentStatus_cancelled})},
         {"enrolmentDate", bench::daysAfter(postgres, "2018-06-01", "{n} % 1009")},
         {"commencementDate", bench::daysAfter(postgres, "2018-07-01", "{n} % 1009")},
         {"uuid", "{text}"}});
    filler.fill("FundingType", 60, {{"name", "{text}"}, {"reportTo", "1"}, {"code", "{text}"}});
    filler.fill("Funding", Enrolments, {{"enrolment", "{n}"}, {"type", "1 + {n} % 60"}});
    filler.fill("Module", 1000, {{"identifier", "{text}"}, {"name", "{text}"}});
    // Module and date are the remainder and quotient of n by 1,000, so no two rows share both: n =
    // 2345 gives module 346 and day 2.
    filler.fill("ModuleEnrolment", moduleEnrolments(),
                {{"enrolment", "{n}"},
                 {"funding", "{n}"},
                 {"module", "1 + {n} % 1000"},
                 {"status", bench::cycle("{n}", {ModuleEnrolmentStatus_assessed, ModuleEnrolmentStatus_training})},
                 {"actualStartDate", bench::daysAfter(postgres, "2018-09-01", "{n} % 300")},
                 {"uuid", "{text}"},
                 {"moduleDate", bench::daysAfter(postgres, "2000-01-01", "{n} {div} 1000")}});
    // Switches the enforcement of references back on for this session. Rows already present are
    // not checked by it, so the expressions above must name existing rows themselves.
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_edupoint_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        std::vector<double> written;
        std::uintmax_t bytes = 0;
        for (int round = 0; round < Rounds; ++round) {
            // Releases what one export left in the pool before the next starts, so that rounds do
            // not add up in the peak.
            com::AutoreleaseScope each;
            const bench::Clock::time_point start = bench::Clock::now();
            try {
                const file::Path saved = ExportEduPointThread::writeWorkbook(com::ProgressBlackHole::progress());
                // The clock is read before the file's size is looked up.
                written.push_back(bench::seconds(start));
                bytes = std::filesystem::file_size(saved.cString());
            } catch (const com::Exception& failure) {
                // No figure: the run names its failure and the time it took to fail.
                std::printf("%-10s EduPoint export of %d module enrolments failed after %.3f s:\n%s\n", name,
                            moduleEnrolments(), bench::seconds(start), failure.traceText().cString());
                std::fflush(stdout);
                break;
            }
        }
        // A failed round leaves fewer times than Rounds, and then no figure is printed, not even
        // from the rounds that succeeded.
        if (written.size() == Rounds) {
            // The peak is the process's highest so far, so it includes the fill and anything the
            // process ran earlier.
            std::printf("%-10s EduPoint export of %d module enrolments written (%ju bytes): median of %d %.3f s, "
                        "peak %.1f MiB\n",
                        name, moduleEnrolments(), bytes, Rounds, bench::median(written), bench::peakMegabytes());
            std::printf("%s-edupoint-export-seconds %.6f\n", name, bench::median(written));  // tools/bench
            std::printf("%s-edupoint-export-peak-mib %.1f\n", name, bench::peakMegabytes());  // tools/bench
            std::fflush(stdout);
        }
        // Pooled objects go first, while the application they may depend on still exists; the
        // application goes before the drop, since PostgreSQL refuses to drop a database with open
        // connections.
        scope.pool()->drain();
        application.reset();
    }
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    // Must equal the printed server name exactly; unset, both servers are measured. Naming one
    // keeps the other's export out of its peak.
    const char* only = std::getenv("VANTO_BENCH_SERVER");
    return bench::onBothServersHeadless(
        [&](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server, const char* name) {
            if (only == nullptr || std::string(only) == name)
                runServer(server, name);
        });
}
