// Benchmark (not a test), on MariaDB and on PostgreSQL: a college's year of 20,000 students,
// 200,000 enrolments (a funding row each) and 1,000,000 module enrolments in 2,000 courses of five
// industries, 400,000 of them assessed in 2019 by 200 assessors, today pinned to 20 November
// 2019. The assessment statistics of 2019 collected and printed, and the monthly trainer report of
// November, each from its query to its written document, the median of three. The servers are
// those tools/test-servers starts; tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Analyses/AnalyseAssessmentStatisticsPage.h"
#include "Analyses/AnalyseMonthlyTrainerReportPage.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace {

// Courses, Trainers and the 1,000 modules each divide Students or Enrolments exactly, so the
// remainders taken in fill repeat in step: all ten enrolments of a student fall in one course.
constexpr int Students = 20000;
constexpr int Courses = 2000;
constexpr int Enrolments = 200000;
// Five to an enrolment, and all five on one module, because 200,000 is a multiple of 1,000. Only
// moduleDate tells them apart: rows 3 and 200,003 both get enrolment 4 and module 4, but lie 0 and
// 200 days after the first date.
constexpr int ModuleEnrolments = 1000000;
constexpr int Trainers = 200;
// Odd, so that the median is a figure that was measured.
constexpr int Rounds = 3;

// Rows refer to each other by computed identity: 1 + {n} % count stays within 1 to count for every
// row, so a count changed here must change in the table referred to as well. The actual end dates
// add at most 364 days to 1 January 2019 and so stay inside the year reported on.
void fill(odbc::Command* command, bool postgres)
{
    using namespace schema::item;
    bench::Filler filler(command, postgres);
    filler.fill("Industry", 5, {{"name", "{text}"}});
    filler.fill("Course", Courses, {{"identifier", "{text}"}, {"name", "{text}"}, {"industry", "1 + {n} % 5"}});
    // Students take persons 1 to 20,000 and trainers the 200 after them; trainer 1 is person
    // 20,001.
    filler.fill("Person", Students + Trainers, {{"surname", "{text}"}, {"givenName", "{text}"}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "{text}"}});
    filler.fill("Trainer", Trainers, {{"person", std::to_string(Students) + " + {n}"}});
    filler.fill("FundingType", 60, {{"name", "{text}"}, {"code", "{text}"}});
    filler.fill("Mark", 5, {{"name", "{text}"}, {"code", "{text}"}, {"outcome", "{text}"}});
    filler.fill("Module", 1000, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("Enrolment", Enrolments,
                {{"course", "1 + {n} % " + std::to_string(Courses)},
                 {"student", "1 + {n} % " + std::to_string(Students)},
                 {"status", bench::cycle("{n}", {EnrolmentStatus_enrolled, EnrolmentStatus_training})},
                 {"enrolmentDate", bench::daysAfter(postgres, "2018-06-01", "{n} % 1009")},
                 {"uuid", "{text}"}});
    // Funding row n belongs to enrolment n. The module enrolments compute enrolment and funding by
    // the same expression, so each is funded by a row of its own enrolment: row 200,003 gets 4 for
    // both.
    filler.fill("Funding", Enrolments, {{"enrolment", "{n}"}, {"type", "1 + {n} % 60"}});
    // Two in five assessed in 2019, two in training, one proposed.
    filler.fill(
        "ModuleEnrolment", ModuleEnrolments,
        {{"enrolment", "1 + {n} % " + std::to_string(Enrolments)},
         {"module", "1 + {n} % 1000"},
         {"status",
          bench::cycle("{n}",
                       {ModuleEnrolmentStatus_assessed, ModuleEnrolmentStatus_training, ModuleEnrolmentStatus_assessed,
                        ModuleEnrolmentStatus_training, ModuleEnrolmentStatus_proposed})},
         {"assessor", "1 + {n} % " + std::to_string(Trainers)},
         {"trainer", "1 + {n} % " + std::to_string(Trainers)},
         {"mark", "1 + {n} % 5"},
         {"funding", "1 + {n} % " + std::to_string(Enrolments)},
         {"actualStartDate", bench::daysAfter(postgres, "2018-09-01", "{n} % 300")},
         {"actualEndDate", bench::daysAfter(postgres, "2019-01-01", "{n} % 365")},
         {"proposedStartDate", bench::daysAfter(postgres, "2019-03-01", "{n} % 400")},
         {"proposedEndDate", bench::daysAfter(postgres, "2019-05-01", "{n} % 400")},
         {"scheduledHours", "{n} % 40"},
         {"attendedHours", "{n} % 30"},
         {"uuid", "{text}"},
         {"moduleDate", bench::daysAfter(postgres, "2000-01-01", "{n} {div} 1000")}});
    // Puts foreign key enforcement back to normal for the session. Neither server rechecks rows
    // already stored, so the identities above have to be right by themselves.
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    // Comes after the last row, so that the planner's statistics describe the filled tables.
    filler.analyze();
}

// Sorts its own copy, so the caller can ask twice. Needs at least one time; three give the element
// at index 1.
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

com::Clock dayOf(int year, int month, int day)
{
    com::Calendar calendar;
    calendar.setYear(year);
    calendar.setMonth(month);
    calendar.setDay(day);
    return com::Clock(calendar);
}

// The inner block ends the application's connection before the database is dropped; PostgreSQL
// refuses to drop one still in use.
void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_assessment_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        com::Calendar november;
        november.setYear(2019);
        november.setMonth(11);
        november.setDay(1);
        const std::int32_t monthStart = november.dayNumber();
        // The lambdas capture nothing, so they convert to plain function pointers of one
        // signature. The statistics ignore the argument, as their period is fixed; key goes into
        // the line for tools/bench and what into the one for people.
        const struct {
            const char* key;
            const char* what;
            file::Path (*run)(std::int32_t);
        } reports[] = {{"assessment-statistics", "assessment statistics of 2019 collected and printed",
                        [](std::int32_t) {
                            return AnalyseAssessmentStatisticsThread::writeReport(
                                com::ProgressBlackHole::progress(), dayOf(2019, 1, 1), dayOf(2019, 12, 31));
                        }},
                       {"monthly-trainer-report", "monthly trainer report of November written", [](std::int32_t month) {
                            return AnalyseMonthlyTrainerReportThread::writeReport(com::ProgressBlackHole::progress(),
                                                                                  month);
                        }}};
        for (const auto& report : reports) {
            std::vector<double> written;
            // No warm-up run is left out: the first round counts, and the median keeps a single
            // slow one from setting the figure.
            for (int round = 0; round < Rounds; ++round) {
                // Frees what a round autoreleased before the next begins. It closes after the time
                // is taken, so that release is not measured.
                com::AutoreleaseScope each;
                const bench::Clock::time_point start = bench::Clock::now();
                report.run(monthStart);
                written.push_back(bench::seconds(start));
            }
            std::printf("%-10s %s: median of %d %.3f s\n", name, report.what, Rounds, median(written));
            std::printf("%s-%s-seconds %.6f\n", name, report.key, median(written));  // tools/bench
            // Output to a pipe is buffered; flushing shows each report's figures before the next
            // one starts.
            std::fflush(stdout);
        }
        // Autoreleased objects have to go while the application still exists. Left to the closing
        // brace, the application, declared after the scope, would be destroyed first.
        scope.pool()->drain();
        application.reset();
    }
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    com::Calendar today;
    today.setYear(2019);
    today.setMonth(11);
    today.setDay(20);
    // Pinned before either server is started, so both see 10:00 on the same day.
    com::pinLocalNow(com::Clock(today).value() + 10 * com::Clock::Hour);
    const char* only = std::getenv("VANTO_BENCH_SERVER");
    return bench::onBothServersHeadless(
        [&](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server, const char* name) {
            // Unset runs both servers; otherwise the value must equal the name exactly. The null
            // test comes first because a std::string cannot be made from a null pointer.
            if (only == nullptr || std::string(only) == name)
                runServer(server, name);
        });
}
