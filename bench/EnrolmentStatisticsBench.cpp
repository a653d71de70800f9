// Benchmark (not a test), on MariaDB and on PostgreSQL: a college's year of 20,000 students (their
// AVETMISS details, dates of birth and postcodes), 200,000 enrolments (a funding row each) in
// 2,000 courses, commenced from 2016 to 2021 in five statuses, 1,000,000 module enrolments of
// 1,000 modules and 20,000 suspension events, today pinned to 15 June 2021. The enrolment
// statistics document (RTF), the enrolment statistics workbook, the module enrolment statistics
// workbook and the monthly enrolment statistics, each from its queries to its saved file, the
// median of three. The servers are those tools/test-servers starts; tools/bench does all of it.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Analyses/MonthlyEnrolmentStatisticsPage.h"
#include "Analyses/ReportEnrolmentStatisticsExcelPage.h"
#include "Analyses/ReportEnrolmentStatisticsPage.h"
#include "Analyses/ReportModuleEnrolmentStatisticsExcelPage.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace {

// The fill takes remainders by these sizes, so their ratios shape the data: 200,000 enrolments
// give each of 20,000 students ten and each of 2,000 courses a hundred, and 1,000,000 module
// enrolments give each enrolment five.
constexpr int Students = 20000;
constexpr int Courses = 2000;
constexpr int Enrolments = 200000;
constexpr int ModuleEnrolments = 1000000;
// Suspension n goes to enrolment 6 * n, so six times this must not exceed Enrolments: the last one
// here is 120,000 of 200,000.
constexpr int Suspensions = 20000;
constexpr int Rounds = 3;

// References, dates and statuses are formulas over the row number {n}, which starts at 1, so both
// servers hold the same ones on each run. A formula that refers to another table must stay within
// that table's row count.
void fill(odbc::Command* command, bool postgres)
{
    using namespace schema::item;
    bench::Filler filler(command, postgres);
    filler.fill("ReportTo", 2, {{"state", "1 + 7 * ({n} - 1)"}, {"identifier", "{text}"}});
    filler.fill("Course", Courses, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("FundingType", 60, {{"name", "{text}"}, {"reportTo", "1 + {n} % 2"}, {"code", "{text}"}});
    // Births run from 1 January 1960 over 15,000 days, to January 2001. Postcodes run from 0800 to
    // 3799; lpad restores the leading zero, and PostgreSQL needs the cast because its lpad takes
    // text only.
    filler.fill("Person", Students,
                {{"surname", "{text}"},
                 {"givenName", "{text}"},
                 {"dob", bench::daysAfter(postgres, "1960-01-01", "{n} % 15000")},
                 {"residentialPostcode",
                  postgres ? "lpad(cast(800 + {n} % 3000 as text), 4, '0')" : "lpad(800 + {n} % 3000, 4, '0')"}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "{text}"}});
    filler.fill("StudentAvetmiss", Students,
                {{"student", "{n}"},
                 {"language", "case {n} % 3 when 0 then '1201' when 1 then '2201' else '@@@@' end"},
                 {"indigenousStatus", "case {n} % 4 when 0 then '1' when 1 then '4' else '@' end"},
                 {"hasDisability", "case {n} % 2 when 0 then 'Y' else 'N' end"}});
    // The status follows {n} % 6, with training at both 0 and 5; the completion date tests the
    // same remainders, so the two must change together. Commencement and completion share the
    // offset {n} % 2000, which puts each completion 244 days after its commencement. Row 2001 has
    // offset 1: it commences on 2 January 2016 and, as 2001 % 6 is 3, is cancelled with a
    // completion date of 2 September 2016.
    filler.fill("Enrolment", Enrolments,
                {{"course", "1 + {n} % " + std::to_string(Courses)},
                 {"student", "1 + {n} % " + std::to_string(Students)},
                 {"reportTo", "1 + {n} % 2"},
                 {"status",
                  bench::cycle("{n}",
                               {EnrolmentStatus_training, EnrolmentStatus_completedSuccessfully,
                                EnrolmentStatus_completedUnsuccessfully, EnrolmentStatus_cancelled,
                                EnrolmentStatus_suspended, EnrolmentStatus_training})},
                 {"enrolmentDate", bench::daysAfter(postgres, "2015-12-01", "{n} % 1009")},
                 {"commencementDate", bench::daysAfter(postgres, "2016-01-01", "{n} % 2000")},
                 // In training without a completion date.
                 {"completionDate",
                  "case when {n} % 6 in (0, 5) then null else " +
                      bench::daysAfter(postgres, "2016-09-01", "{n} % 2000") + " end"},
                 {"defaultConcessionType", "case {n} % 3 when 0 then 'C' when 1 then 'Z' else '' end"},
                 {"uuid", "{text}"}});
    filler.fill("Funding", Enrolments, {{"enrolment", "{n}"}, {"type", "1 + {n} % 60"}});
    filler.fill("Module", 1000, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("Mark", 2, {{"name", "{text}"}, {"isSuccess", "{n} % 2"}});
    // An enrolment's five rows lie 200,000 apart and so share their module as well, because 1,000
    // divides 200,000. Only moduleDate and uuid are there to tell them apart: rows 1 and 200,001
    // both give enrolment 2 and module 2, but module dates 0 and 200 days after 1 January 2000.
    filler.fill(
        "ModuleEnrolment", ModuleEnrolments,
        {{"enrolment", "1 + {n} % " + std::to_string(Enrolments)},
         {"module", "1 + {n} % 1000"},
         {"status",
          bench::cycle("{n}",
                       {ModuleEnrolmentStatus_assessed, ModuleEnrolmentStatus_training, ModuleEnrolmentStatus_assessed,
                        ModuleEnrolmentStatus_withdrawn, ModuleEnrolmentStatus_proposed})},
         {"mark", "1 + {n} % 2"},
         {"actualStartDate", bench::daysAfter(postgres, "2016-01-01", "{n} % 2000")},
         {"actualEndDate", bench::daysAfter(postgres, "2016-04-01", "{n} % 2000")},
         {"uuid", "{text}"},
         {"moduleDate", bench::daysAfter(postgres, "2000-01-01", "{n} {div} 1000")}});
    // One suspension each of 20,000 enrolments in training, from 2020 to 2021.
    filler.fill("Event", Suspensions,
                {{"enrolment", "6 * {n}"},
                 {"type", bench::item(EventType_suspendEnrolment)},
                 {"date", bench::daysAfter(postgres, "2020-01-01", "{n} % 500")}});
    // Puts foreign key enforcement back to normal for this session. Neither server checks rows
    // that are already stored when this is set, so the formulas above must themselves point at
    // existing rows.
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// Fills a database of its own on one server, times the reports on it one after another, then drops
// it.
void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_statistics_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        // The lambdas capture nothing, which lets them convert to the plain function pointer. The
        // key becomes part of the result line's name, the other text is for the reader.
        const struct {
            const char* key;
            const char* what;
            file::Path (*run)();
        } reports[] = {
            {"enrolment-statistics-rtf", "enrolment statistics document written",
             [] { return ReportEnrolmentStatisticsThread::writeDocument(com::ProgressBlackHole::progress()); }},
            {"enrolment-statistics-xls", "enrolment statistics workbook written",
             [] {
                 return ReportEnrolmentStatisticsExcelThread::writeWorkbook(com::ProgressBlackHole::progress(), 0,
                                                                            false);
             }},
            {"module-enrolment-statistics-xls", "module enrolment statistics workbook written",
             [] {
                 return ReportModuleEnrolmentStatisticsExcelThread::writeWorkbook(com::ProgressBlackHole::progress());
             }},
            {"monthly-enrolment-statistics-xls", "monthly enrolment statistics written",
             [] { return MonthlyEnrolmentStatisticsThread::writeWorkbook(com::ProgressBlackHole::progress()); }}};
        for (const auto& report : reports) {
            std::vector<double> written;
            for (int round = 0; round < Rounds; ++round) {
                // Opened before the clock starts and closed after the time is stored, so releasing
                // a round's objects is not counted.
                com::AutoreleaseScope each;
                const bench::Clock::time_point start = bench::Clock::now();
                report.run();
                written.push_back(bench::seconds(start));
            }
            std::printf("%-10s %s: median of %d %.3f s\n", name, report.what, Rounds, bench::median(written));
            std::printf("%s-%s-seconds %.6f\n", name, report.key, bench::median(written));  // tools/bench
            // Shows each result as soon as it is known, even when the output goes to a pipe and is
            // buffered.
            std::fflush(stdout);
        }
        // Pooled objects are released while the application and its database connection still
        // exist.
        scope.pool()->drain();
        application.reset();
    }
    // Comes after the block because PostgreSQL refuses to drop a database that still has
    // connections.
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    com::Calendar today;
    today.setYear(2021);
    today.setMonth(6);
    today.setDay(15);
    // Pinned before either server runs, since the filled dates are fixed: reports that look at the
    // current date then cover the same periods whenever the benchmark is run.
    com::pinLocalNow(com::Clock(today).value() + 10 * com::Clock::Hour);
    const char* only = std::getenv("VANTO_BENCH_SERVER");
    return bench::onBothServersHeadless(
        [&](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server, const char* name) {
            // Without the variable both servers are measured. The match is exact, so a value that
            // equals neither name measures nothing.
            if (only == nullptr || std::string(only) == name)
                runServer(server, name);
        });
}
