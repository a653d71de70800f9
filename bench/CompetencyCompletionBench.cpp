// Benchmark (not a test), on MariaDB and on PostgreSQL: the whole competency completion export
// thread, the counts of one year and the three files, over a database filled by the server:
// 20,000 students in the eight states, 25,000 enrolments of 400 courses and 200,000 module
// enrolments of 3,000 modules, all in one year. Prints the median and the best of three runs and
// the statements a run sends. The servers are those tools/test-servers starts; tools/bench does
// all of it.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Compliance/CompetencyCompletion.h"
#include "Compliance/CompetencyCompletionThread.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "io/filePath.h"
#include "schema/ModelOfChoiceItem.h"

namespace {

constexpr int Year = 2025;
constexpr int Students = 20000;
// There are more enrolments than students, so students 1 to 5,000 get a second one: enrolment
// 20,001 belongs to student 1 again.
constexpr int Enrolments = 25000;
constexpr int ModulesEach = 8;
constexpr int Courses = 400;
constexpr int Modules = 3000;
constexpr int Rounds = 3;

using bench::item;

// The server makes the rows from expressions over the row number {n}, so both servers get the same
// data in every run. Rows refer to each other by computed keys; changing a count here means
// checking the expressions that use it.
void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    // The second argument is an SQL expression worked out for each row, not a number of days known
    // here.
    auto day = [postgres](const char* start, const std::string& days) {
        return bench::daysAfter(postgres, start, days);
    };
    filler.fill("TrainingOrganisation", 1, {{"identifier", "'90001'"}, {"name", "'Acme Training'"}, {"state", "5"}});
    filler.fill("ReportTo", 1, {{"identifier", "'0001'"}, {"state", "1"}, {"trainingOrganisation", "1"}});
    filler.fill("DeliveryLocation", 1,
                {{"identifier", "'L1'"}, {"name", "'Campus'"}, {"state", "2"}, {"postcode", "'3000'"}});
    // Mark 1 is the successful one and mark 2 the other; the module enrolments below refer to them
    // by these numbers.
    filler.fill("Mark", 2, {{"name", "{text}"}, {"isSuccess", "case when {n} = 1 then 1 else 0 end"}});
    filler.fill("Course", Courses,
                {{"identifier", "concat('BSB', 10000 + {n})"},
                 {"name", "concat('Certificate IV in Business ', {n})"},
                 {"countAs", item(CHOICE(CourseCountAs, self))}});
    filler.fill("Module", Modules,
                {{"identifier", "concat('BSBOPS', 10000 + {n})"},
                 {"name", "concat('Unit ', {n})"},
                 {"countAs", item(CHOICE(ModuleCountAs, self))}});
    // States run from 1 to 8, 2,500 students in each: person 7 gets state 8 and person 8 gets
    // state 1.
    filler.fill("Person", Students,
                {{"surname", "{text}"}, {"givenName", "'Jane'"}, {"residentialState", "1 + {n} % 8"}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "{text}"}});
    // Enrolment n: one in four completed successfully in the year, one in ten cancelled, the
    // others in training; one in five began the year before.
    filler.fill("Enrolment", Enrolments,
                {{"student", "1 + ({n} - 1) % " + std::to_string(Students)},
                 {"course", "1 + {n} % " + std::to_string(Courses)},
                 {"reportTo", "1"},
                 {"defaultDeliveryLocation", "1"},
                 {"enrolmentDate", day("2024-01-01", "{n} % 300")},
                 {"uuid", "{text}"},
                 {"status",
                  "case when {n} % 4 = 0 then " + item(CHOICE(EnrolmentStatus, completedSuccessfully)) +
                      " when {n} % 10 = 1 then " + item(CHOICE(EnrolmentStatus, cancelled)) + " else " +
                      item(CHOICE(EnrolmentStatus, training)) + " end"},
                 {"completionDate",
                  "case when {n} % 4 = 0 or {n} % 10 = 1 then " + day("2025-06-01", "{n} % 180") + " else null end"}});
    // Module enrolment m of enrolment 1 + (m - 1) / 8: the first five assessed or withdrawn and
    // ended in the year, the rest in training; those of one enrolment in five started the year
    // before.
    const std::string enrolment = "(1 + ({n} - 1) {div} " + std::to_string(ModulesEach) + ")";
    // Position of the row within its enrolment, from 0 to 7: row 8 has place 7, row 9 starts
    // enrolment 2 at place 0. The outer brackets let it be pasted into products such as place *
    // 10.
    const std::string place = "(({n} - 1) % " + std::to_string(ModulesEach) + ")";
    // As 7 and 3,000 share no factor, every module is used, and the eight of one enrolment differ.
    // 3,000 is a multiple of 8, so a module keeps its place: rows 1 and 3,001 are both module 8 at
    // place 0. The order of the cases matters: row 13 (place 4) is withdrawn, but row 39 (place 6)
    // stays in training although 13 divides it. The latest end is 80 days after 1 March, still
    // within the year.
    filler.fill("ModuleEnrolment", Enrolments * ModulesEach,
                {{"enrolment", enrolment},
                 {"module", "1 + ({n} * 7) % " + std::to_string(Modules)},
                 {"uuid", "{text}"},
                 {"status",
                  "case when " + place + " >= 5 then " + item(CHOICE(ModuleEnrolmentStatus, training)) +
                      " when {n} % 13 = 0 then " + item(CHOICE(ModuleEnrolmentStatus, withdrawn)) + " else " +
                      item(CHOICE(ModuleEnrolmentStatus, assessed)) + " end"},
                 {"mark", "case when " + place + " >= 5 then null when {n} % 9 = 0 then 2 else 1 end"},
                 {"actualStartDate",
                  "case when " + enrolment + " % 5 = 0 then " + day("2024-09-01", place + " * 10") + " else " +
                      day("2025-01-10", place + " * 10") + " end"},
                 {"actualEndDate",
                  "case when " + place + " >= 5 then null else " + day("2025-03-01", place + " * 20") + " end"}});
    // Foreign keys are enforced again on this connection once the last row is in.
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// Zeroed at the start of each round and read at its end; atomic, so statements sent from several
// threads would all be counted.
std::atomic<long> statementCount{0};
void countStatement(const char*) { ++statementCount; }

// Counts newline bytes, so a last line without one is left out. A file that cannot be opened gives
// 0, which the check in runServer then rejects.
long linesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return long(std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_competency_bench");
    testsupport::createDatabase(server, database);
    auto application = bench::connectedApplication(server, database);
    {
        // This scope ends before the application is reset, so autoreleased objects go while the
        // application still exists.
        com::AutoreleaseScope scope;
        const bench::Clock::time_point filling = bench::Clock::now();
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        const double filled = bench::seconds(filling);
        // Set after the fill, so its inserts are not counted.
        odbc::Command::setStatementHook(countStatement);
        std::vector<double> times;
        long statements = 0;
        com::Retained<CompetencyCompletionDetail> detail = CompetencyCompletionDetail::create();
        detail->setYear(Year);
        // Takes the state from the students' residential addresses, which the fill spread over
        // eight states.
        detail->setStateSource(CHOICE(CompetencyCompletionState, studentResidentialAddress));
        for (int round = 0; round < Rounds; ++round) {
            // The pool empties at the end of the round, after the time was taken, so this release
            // is not measured.
            com::AutoreleaseScope each;
            statementCount = 0;
            const bench::Clock::time_point start = bench::Clock::now();
            CompetencyCompletionThread::create(nullptr, nullptr, detail.get())->run(nullptr);
            times.push_back(bench::seconds(start));
            statements = statementCount;
        }
        odbc::Command::setStatementHook(nullptr);
        file::Path folder;
        competencyCompletionFolder(folder);
        const long courseLines = linesOf(folder.native() + "/" + CompetencyCompletionThread::QualificationFile);
        const long unitLines = linesOf(folder.native() + "/" + CompetencyCompletionThread::UnitFile);
        const CompetencyCompletionNumber* courses = nullptr;
        const CompetencyCompletionNumber* modules = nullptr;
        detail->courseTotal(courses);
        detail->moduleTotal(modules);
        // Keeps a run that skipped work from passing as a fast one. The total must be exactly
        // 25,000 after three runs on the same detail, so counts must not add up from round to
        // round; the files need at least a line for each course and module.
        if (courses->total != Enrolments || courseLines < Courses || unitLines < Modules)
            throw e::Failure(com::String::formatted("the export counted %d enrolments and wrote %ld and %ld lines",
                                                    courses->total, courseLines, unitLines));
        // Sorted, the three times have the best at the front and the median at index 1.
        std::sort(times.begin(), times.end());
        std::printf("%-10s competency completion export of %d enrolments, %d module enrolments (filled in %.1f s): "
                    "median of %d %.3f s, best %.3f s; %ld statements a run; %d module enrolments counted; "
                    "%ld and %ld activity lines\n",
                    name, Enrolments, Enrolments * ModulesEach, filled, Rounds, times[Rounds / 2], times.front(),
                    statements, modules->total, courseLines, unitLines);
        std::printf("%s-competency-completion-seconds %.6f\n", name, times[Rounds / 2]);  // tools/bench
    }
    // Closes the application's connection before the drop, as PostgreSQL normally refuses to drop
    // a database still in use.
    application.reset();
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    // Line buffering shows the first server's result at once, even when the output goes to a pipe
    // or file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return bench::onBothServersHeadless([](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server,
                                           const char* name) { runServer(server, name); });
}
