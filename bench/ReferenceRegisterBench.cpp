// Benchmark (not a test), on MariaDB and on PostgreSQL: the event reference register exported to
// its workbook with no criteria, 20,000 rows: 10,000 training events of 1,000 students, each with
// two module events and one reference, the students with birth dates, addresses, phones and
// e-mail. Counted: the register's select, the workbook built and saved. Prints the median and the
// best of the rounds; the first export, which prepares the statement, is not counted. The servers
// are those tools/test-servers starts (export the two lines it prints); tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Events/ManageEventReferenceRegisterPage.h"
#include "ViewServerSupport.h"

namespace {

// Keep this odd: the median is read as times[Rounds / 2] after sorting, index 2 of 0 to 4, which
// is the middle one only when the count is odd.
constexpr int Rounds = 5;
constexpr int Students = 1000;
constexpr int Events = 10000;
// The register lists a row for each module event, not for each event, hence twice Events.
// runServer refuses to time anything if the count differs.
constexpr int Rows = 2 * Events;

using bench::daysAfter;
using bench::item;

// Each {n} expression must yield keys that exist in the table it refers to, as the rows are linked
// by arithmetic alone. Students has to divide Events, or the module events would point at another
// student's module enrolments.
void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("Person", Students,
                {{"surname", "concat('Surname', {n})"},
                 {"givenName", "'Jane'"},
                 {"middleNames", "'Ann'"},
                 {"dob", daysAfter(postgres, "1980-01-01", "{n}")},
                 {"residentialAddress1", "concat({n}, ' High Street')"},
                 {"residentialAddress2", "'Unit 2'"},
                 {"residentialSuburb", "'NEWTOWN'"},
                 {"residentialState", "1"},
                 {"residentialPostcode", "'2042'"},
                 {"residentialCountry", "'1101'"},
                 {"homePhone", "'02 9999 0000'"},
                 {"workPhone", "'02 9999 0001'"},
                 {"mobile", "'0400 000 000'"},
                 {"email", "concat('student', {n}, '@example.com')"}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "concat('S', 10000 + {n})"}});
    filler.fill("Course", 1, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}});
    filler.fill("Enrolment", Students,
                {{"student", "{n}"}, {"course", "1"}, {"enrolmentDate", "date '2024-02-05'"}, {"uuid", "{text}"}});
    filler.fill("Module", 2, {{"identifier", "concat('BSBOPS', 100 + {n})"}, {"name", "concat('Operations ', {n})"}});
    // The first thousand rows take module 1 and the second thousand module 2, so enrolment e owns
    // rows e and e + 1000. Row 1500 is enrolment 500 in module 2.
    filler.fill("ModuleEnrolment", 2 * Students,
                {{"enrolment", "1 + ({n} - 1) % " + std::to_string(Students)},
                 {"module", "1 + ({n} - 1) {div} " + std::to_string(Students)},
                 {"moduleDate", "date '2024-02-05'"},
                 {"uuid", "{text}"}});
    // Enrolments repeat every thousand events, ten events each: event 1500 belongs to enrolment
    // 500.
    filler.fill("Event", Events,
                {{"enrolment", "1 + ({n} - 1) % " + std::to_string(Students)},
                 {"type", item(CHOICE(EventType, training))},
                 {"date", daysAfter(postgres, "2024-03-01", "({n} % 300)")}});
    // Rows 1 to 10000 give each event its module 1 entry, the rest its module 2 entry. Row 11500
    // is event 1500 with module enrolment 1 + 499 + 1000 * 1 = 1500, which is enrolment 500 again,
    // the one the event itself has.
    filler.fill("ModuleEvent", 2 * Events,
                {{"event", "1 + ({n} - 1) % " + std::to_string(Events)},
                 {"moduleEnrolment",
                  "1 + ({n} - 1) % " + std::to_string(Students) + " + " + std::to_string(Students) +
                      " * (({n} - 1) {div} " + std::to_string(Events) + ")"},
                 {"type", item(CHOICE(ModuleEventType, trained))}});
    filler.fill("EventReferenceType", 1, {{"name", "'Certificate'"}});
    filler.fill("EventReference", Events, {{"event", "{n}"}, {"type", "1"}, {"number", "concat('C', 100000 + {n})"}});
    // Leaves the session enforcing foreign keys for whatever runs on this connection next; origin
    // is the role under which PostgreSQL fires its ordinary triggers, those of foreign keys among
    // them.
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// The clock stops before the workbook is deleted and before the scope releases its objects, so
// neither is in the result. Deleting it here keeps the rounds from piling up files.
double exportOnce(ManageEventReferenceRegisterPage& page)
{
    com::AutoreleaseScope scope;
    const bench::Clock::time_point start = bench::Clock::now();
    file::Path written;
    page.writeWorkbook(written);
    const double took = bench::seconds(start);
    written.deleteFile();
    return took;
}

// The inner block ends the application's connection before the database is dropped, since
// PostgreSQL will not drop a database that still has sessions.
void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_reference_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        com::Retained<ManageEventReferenceRegisterPage> page = ManageEventReferenceRegisterPage::create();
        {
            // A scope of its own, so that what the check leaves behind is released before the
            // first export.
            com::AutoreleaseScope counting;
            page->applyCriteria();
            if (page->query.count() != Rows)
                throw e::Failure(com::String::formatted("the register lists %d rows", page->query.count()));
        }
        exportOnce(*page);  // prepares the statement: not counted
        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round)
            times.push_back(exportOnce(*page));
        std::sort(times.begin(), times.end());
        const double median = times[Rounds / 2];
        std::printf("%-10s event reference register of %d rows exported to its workbook: median of %d %.3f s, "
                    "best %.3f s\n",
                    name, Rows, Rounds, median, times.front());
        std::printf("%s-reference-register-seconds %.6f\n", name, median);  // tools/bench
        // The order matters: the page goes first, then the pool's objects, and the application
        // last, so that they are released while it still exists.
        page.clear();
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
