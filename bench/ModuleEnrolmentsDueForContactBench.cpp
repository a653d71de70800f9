// Benchmark (not a test), on MariaDB and on PostgreSQL: 50,000 module enrolments of 5,000
// enrolments, three in four in training, with 500,000 module events of training, contact and
// other types. The module enrolments due for contact (a month back) drawn as the page shows them
// (the first hundred rows in date order and their count), and the workbook of them all. Prints
// the median and the best (elapsed). The servers are those tools/test-servers starts; tools/bench
// does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Modules/ModuleEnrolmentsDueForContactPage.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"

namespace {

constexpr int Enrolments = 5000;
// Rows and Events are whole multiples of the counts they cycle over: each enrolment gets 50,000 /
// 5,000 = 10 module enrolments, and each of those 500,000 / 50,000 = 10 events.
constexpr int Rows = 50000;
constexpr int Events = 500000;
// Odd, so that the median is one measured round: index 3 / 2 = 1 of the sorted times.
constexpr int Rounds = 3;

// Parents go in before the rows that refer to them, and each reference is computed from the row
// number. The form 1 + {n} % count stays within 1 and count, so a divisor must match the row count
// of the table referred to. Event dates step by 7 days modulo 730: row 105 gives 735 % 730 = 5,
// hence 2022-03-06, and no date falls after 2024-02-28.
void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    const std::string enrolments = std::to_string(Enrolments);
    filler.fill("Course", 50, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("Person", Enrolments, {{"surname", "{text}"}, {"givenName", "{text}"}});
    filler.fill("Student", Enrolments, {{"person", "{n}"}, {"identifier", "{text}"}});
    filler.fill("Enrolment", Enrolments, {{"course", "1 + {n} % 50"}, {"student", "{n}"}, {"uuid", "{text}"}});
    filler.fill("Module", 500, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("Trainer", 50, {{"person", "{n}"}});
    // As 500 and 50 divide 5,000, the ten rows of one enrolment share their module and trainer:
    // rows 1 and 5,001 both get enrolment 2, module 2 and trainer 2. Only uuid and moduleDate tell
    // them apart.
    filler.fill(
        "ModuleEnrolment", Rows,
        {{"enrolment", "1 + {n} % " + enrolments},
         {"module", "1 + {n} % 500"},
         {"status",
          bench::cycle("{n}",
                       {schema::item::ModuleEnrolmentStatus_training, schema::item::ModuleEnrolmentStatus_training,
                        schema::item::ModuleEnrolmentStatus_training, schema::item::ModuleEnrolmentStatus_assessed})},
         {"trainer", "1 + {n} % 50"},
         {"uuid", "{text}"},
         {"moduleDate", bench::daysAfter(postgres, "2000-01-01", "{n}")}});
    // Ten events a module enrolment, over two years up to the benchmark's month.
    filler.fill("Event", Events,
                {{"enrolment", "1 + {n} % " + enrolments},
                 {"type",
                  bench::cycle("{n}",
                               {schema::item::EventType_training, schema::item::EventType_contact,
                                schema::item::EventType_comment, schema::item::EventType_letter})},
                 {"date", bench::daysAfter(postgres, "2022-03-01", "({n} * 7) % 730")}});
    // One row an event; events 1 and 50,001 both belong to module enrolment 2.
    filler.fill("ModuleEvent", Events, {{"event", "{n}"}, {"moduleEnrolment", "1 + {n} % " + std::to_string(Rows)}});
    // Turning the checks back on does not test rows already stored, so the formulas above must
    // themselves give references that exist.
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// Sorts the caller's vector in place, and the callers rely on it: front() is the best time only
// after this call. The vector must not be empty.
double median(std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void runServer(com::Process& process, platform::HeadlessWindowSystem& headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_due_for_contact_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, &headless);

        // Shown once, then drawn again as "Search" does it; the workbook written each round.
        com::Retained<ModuleEnrolmentsDueForContactPage> page = ModuleEnrolmentsDueForContactPage::create();
        // The first showing is timed apart from the rounds, so its one-off costs stay out of the
        // median.
        bench::Clock::time_point start = bench::Clock::now();
        home->pushPageForAnswer(page.get(), qv::Page::Completion(home.get(), &shelltest::HomePage::completed), nullptr);
        bench::pump(process, &headless);
        const double shown = bench::seconds(start);
        const std::string listed = std::to_string(page->grid.recordCount());
        std::vector<double> drawn, exported;
        for (int round = 0; round < Rounds; ++round) {
            com::AutoreleaseScope each;
            start = bench::Clock::now();
            page->refresh();
            // Pumped inside the timed span, so that work the refresh leaves to the event loop is
            // counted too.
            bench::pump(process, &headless);
            drawn.push_back(bench::seconds(start));
            // Restarted, so that the workbook's time does not include the drawing.
            start = bench::Clock::now();
            file::Path written;
            page->writeWorkbook(written);
            exported.push_back(bench::seconds(start));
        }
        std::printf("%-10s due for contact page shown first: %.3f s\n", name, shown);
        // Flushed so that the line appears at once even when the output goes to a pipe.
        std::fflush(stdout);
        double seconds = median(drawn);
        std::printf("%-10s due for contact over %d module enrolments with %d module events (%s listed): page drawn, "
                    "median of %d %.3f s, best %.3f s\n",
                    name, Rows, Events, listed.c_str(), Rounds, seconds, drawn.front());
        std::printf("%s-due-for-contact-page-seconds %.6f\n", name, seconds);  // tools/bench
        seconds = median(exported);
        std::printf("%-10s due for contact workbook of all listed: median of %d %.3f s, best %.3f s\n", name, Rounds,
                    seconds, exported.front());
        std::printf("%s-due-for-contact-workbook-seconds %.6f\n", name, seconds);  // tools/bench
        std::fflush(stdout);
        // The page goes before the home page it was pushed on, and the application last, once the
        // pool has let go of its objects. All of it comes before the drop below, as PostgreSQL
        // refuses to drop a database that still has connections.
        page.clear();
        bench::closeHomePage(process, &headless, home);
        scope.pool()->drain();
        application.reset();
    }
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    return bench::onBothServersHeadless([&](com::Process& process, platform::HeadlessWindowSystem& headless,
                                            testsupport::Server server,
                                            const char* name) { runServer(process, headless, server, name); });
}
