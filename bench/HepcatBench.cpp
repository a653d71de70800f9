// Benchmark (not a test), on MariaDB and on PostgreSQL: the HEPCAT notice files of a year, 20,000
// commonwealth assistance notices of three units each, written through the export page's thread
// (median of three, elapsed, with the statements an export sends), and a completion submission
// of 60,000 units generated, one committed transaction a unit (once, elapsed). The database has the whole schema as the
// application prepares one. The servers are those tools/test-servers starts; tools/bench does all
// of it.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "StudentLoans/ExportHepcatCanPage.h"
#include "StudentLoans/UnitOfStudyCompletions.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "schema/ModelOfChoiceItem.h"

namespace {

// Doubles as the offset between the two kinds of event: invoice notice n has event n, and the
// assistance notice that follows it has event 20,000 + n.
constexpr int Notices = 20000;
// The factor is tied to the fill, which makes three units of study and spreads the unit rows with
// a division and a remainder by 3. Changing it here alone would leave rows pointing at enrolments
// or events that do not exist.
constexpr int Units = 3 * Notices;
// Odd, so the middle of the sorted times, index 3 / 2 = 1, is a true median.
constexpr int ExportRounds = 3;

// Set to zero before each export round and read after it, so it holds the statements of one
// export.
std::atomic<long> statements{0};
void countStatement(const char*) { ++statements; }

// Fills the database with rows that refer to one another by row number, so the identities have to
// run from 1 as they do in fresh tables. Some rows name others that are filled later, which works
// only while foreign keys are not enforced; the set statement near the end turns them on again.
void fill(odbc::Command* command, bool postgres)
{
    const std::string n = std::to_string(Notices);
    bench::Filler filler(command, postgres);
    filler.fill("ReportTo", 1, {{"state", "2"}, {"identifier", "'VIC'"}});
    filler.fill("Course", 1, {{"identifier", "'BSB50120'"}, {"name", "{text}"}});
    filler.fill("DeliveryLocation", 1, {{"identifier", "'MEL'"}, {"name", "{text}"}, {"postcode", "'3000'"}});
    filler.fill("DeliveryMethod", 1, {{"name", "{text}"}, {"help", "'1'"}});
    filler.fill("FundingType", 1, {{"name", "{text}"}, {"reportTo", "1"}, {"codeNational", "'11'"}});
    filler.fill("Person", Notices,
                {{"surname", "{text}"},
                 {"givenName", "'Jane'"},
                 {"dob", postgres ? "date '1990-01-01'" : "'1990-01-01'"},
                 {"residentialPostcode", "'3000'"},
                 {"residentialCountry", "'1101'"}});
    filler.fill("Student", Notices, {{"person", "{n}"}, {"identifier", "{text}"}, {"citizenship", "'1'"}});
    filler.fill("StudentAvetmiss", Notices,
                {{"student", "{n}"},
                 {"country", "'1101'"},
                 {"language", "'1201'"},
                 {"indigenousStatus", "'4'"},
                 {"hasDisability", "'N'"},
                 {"employmentStatus", "'01'"}});
    // Enrolment n names funding n, and funding n names enrolment n. With such a circle neither
    // table could go first under enforced foreign keys.
    filler.fill("Enrolment", Notices,
                {{"student", "{n}"},
                 {"course", "1"},
                 {"reportTo", "1"},
                 {"commencementDate", "date '2019-02-11'"},
                 {"attendance", "'F'"},
                 {"studyReason", "'01'"},
                 {"defaultDeliveryLocation", "1"},
                 {"defaultDeliveryMethod", "1"},
                 {"defaultFunding", "{n}"}});
    filler.fill("Funding", Notices, {{"enrolment", "{n}"}, {"type", "1"}});
    filler.fill(
        "UnitOfStudy", 3,
        {{"identifier", "{text}"}, {"name", "{text}"}, {"eftsl", "125000000"}, {"fieldOfEducation", "'080301'"}});
    // Three consecutive rows share an enrolment and take units of study 1, 2 and 3. Row 4 gives 3
    // div 3 + 1 = enrolment 2 with unit 3 % 3 + 1 = 1, and row 60,000 gives enrolment 20,000 with
    // unit 3.
    filler.fill("UnitOfStudyEnrolment", Units,
                {{"enrolment", "({n} - 1) {div} 3 + 1"},
                 {"unitOfStudy", "({n} - 1) % 3 + 1"},
                 {"unitOfStudyDate", "date '2019-02-11'"},
                 {"censusDate", "date '2019-07-01'"},
                 {"status", std::to_string(CHOICE(UnitOfStudyEnrolmentStatus, assessed)->identity())},
                 {"mark", std::to_string(CHOICE(UnitOfStudyMark, successful)->identity())}});
    // Events 1 to 20,000 are the invoice notices, the rest the assistance notices that follow them.
    filler.fill("Event", 2 * Notices,
                {{"enrolment", "({n} - 1) % " + n + " + 1"},
                 {"type",
                  "case when {n} <= " + n + " then " + std::to_string(CHOICE(EventType, vetFeeHelpIn)->identity()) +
                      " else " + std::to_string(CHOICE(EventType, vetFeeHelpCan)->identity()) + " end"},
                 {"date", "date '2019-06-01'"}});
    filler.fill("VetFeeHelpIn", Notices, {{"event", "{n}"}, {"censusDate", "date '2019-07-01'"}});
    // The same division as for the enrolments, so a unit's event belongs to that unit's own
    // enrolment. The events reached stop at 20,000, so the units hang on the invoice notices
    // alone.
    filler.fill("UnitOfStudyEvent", Units, {{"event", "({n} - 1) {div} 3 + 1"}, {"unitOfStudyEnrolment", "{n}"}});
    // The amounts agree with each other: the loan of 100,000 and the upfront payment of 50,000
    // make up the tuition fee of 150,000. The loan fee stands outside that sum.
    filler.fill("VetFeeHelpInUnitOfStudy", Units,
                {{"unitOfStudy", "{n}"},
                 {"creditTransfer", "0"},
                 {"loan", "100000"},
                 {"tuitionFee", "150000"},
                 {"upfrontPayment", "50000"},
                 {"loanFee", "20000"}});
    // Assistance notice 1 takes event 20,001, which the event fill gave to enrolment 20,000 %
    // 20,000 + 1 = 1, the enrolment of the invoice notice it points to.
    filler.fill("VetFeeHelpCan", Notices, {{"event", "{n} + " + n}, {"in", "{n}"}});
    // The one submission, identity 1, which the completion generation is given by number. Its date
    // lies after the census dates of all the units.
    filler.fill("VetFeeHelpUc", 1, {{"date", "date '2021-03-31'"}});
    // Neither server goes back over the rows already inserted, so a wrong reference in the fill
    // would not be reported here.
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// Makes a database of its own name, times the exports and then the generation in it, and drops it.
// The exports come first, so they read the data as filled, before the generation has written
// anything.
void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_hepcat_bench");
    testsupport::createDatabase(server, database);
    auto application = bench::connectedApplication(server, database);
    {
        com::AutoreleaseScope scope;
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        std::vector<ExportHepcatCanThread::Notice> notices;
        // Pairs each assistance notice with its event, by the same offset as in the fill: notice 1
        // with event 20,001.
        for (int notice = 1; notice <= Notices; ++notice)
            notices.emplace_back(notice, Notices + notice);
        std::vector<double> times;
        long exportStatements = 0;
        for (int round = 0; round < ExportRounds; ++round) {
            // Objects autoreleased by one export go at the end of its round and do not pile up
            // into the next.
            com::AutoreleaseScope each;
            statements = 0;
            odbc::Command::setStatementHook(countStatement);
            bench::Clock::time_point start = bench::Clock::now();
            // Run by a plain call on this thread, so the clock stops when the files are written.
            // Creating the thread object falls within the time and the statement count as well.
            ExportHepcatCanThread::create(nullptr, nullptr, notices)->run(nullptr);
            times.push_back(bench::seconds(start));
            // Taken away after each round, so the generation below is not slowed by the counting.
            odbc::Command::setStatementHook(nullptr);
            // Each round overwrites the last, so the figure printed is that of the final round and
            // not a sum.
            exportStatements = statements;
        }
        std::sort(times.begin(), times.end());
        std::printf("%-10s the notice files of %d notices of 3 units: median of %d %.2f s, best %.2f s\n", name,
                    Notices, ExportRounds, times[ExportRounds / 2], times.front());
        std::printf("%-10s statements an export: %ld\n", name, exportStatements);
        std::printf("%s-hepcat-notices-seconds %.6f\n", name, times[ExportRounds / 2]);  // tools/bench

        bench::Clock::time_point start = bench::Clock::now();
        // Timed once and not in rounds, because it writes its results to the database and a second
        // run would not start from the same data.
        studentloans::generateUnitOfStudyCompletions(application->alterCommand(), 1, nullptr);
        const double generated = bench::seconds(start);
        std::printf("%-10s a completion submission of %d units generated: %.2f s\n", name, Units, generated);
        std::printf("%s-completion-generation-seconds %.6f\n", name, generated);  // tools/bench
    }
    // The connections have to close before the drop, as PostgreSQL refuses to drop a database that
    // is still in use. The inner block has ended by now, so the autoreleased objects went before
    // the application.
    application.reset();
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    // Line buffering, set before anything is printed, lets each result appear as soon as it is
    // ready even when the output goes to a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return bench::onBothServersHeadless([](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server,
                                           const char* name) { runServer(server, name); });
}
