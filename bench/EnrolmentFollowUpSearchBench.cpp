// Benchmark (not a test), on MariaDB and on PostgreSQL: 200,000 enrolments of 100,000 students,
// two a student in one course with one funding type code, a quarter of the later ones linked as
// recommencing the earlier, and 1,000,000 events of training, contact and other types over two
// years. The first page of the enrolments due for contact (a month back) and of those that should
// have recommenced, each drawn again as "Search" does it. Prints the median and the best
// (elapsed). The servers are those tools/test-servers starts; tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Searches/SearchEnrolmentsFollowUpPages.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace {

constexpr int Students = 100000;
constexpr int Enrolments = 200000;
constexpr int Events = 1000000;
constexpr int Rounds = 7;

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    const std::string students = std::to_string(Students);
    const std::string enrolments = std::to_string(Enrolments);
    filler.fill("Course", 500, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("ReportTo", 1, {{"state", "2"}});
    filler.fill("DeliveryLocation", 1, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("DeliveryMethod", 1, {{"name", "{text}"}});
    filler.fill("FundingType", 2, {{"name", "{text}"}, {"code", "case {n} when 1 then '11' else '20' end"}});
    filler.fill("Person", Students, {{"surname", "{text}"}, {"givenName", "{text}"}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "{text}"}});
    // Enrolments n and n + 100,000 are the same student's, in the same course with the same code.
    filler.fill(
        "Enrolment", Enrolments,
        {{"course", "1 + ({n} % " + students + ") % 500"},
         {"student", "1 + {n} % " + students},
         {"uuid", "{text}"},
         {"reportTo", "1"},
         {"defaultFunding", "{n}"},
         {"status",
          bench::cycle("{n}",
                       {schema::item::EnrolmentStatus_training, schema::item::EnrolmentStatus_training,
                        schema::item::EnrolmentStatus_enrolled, schema::item::EnrolmentStatus_completedSuccessfully})},
         {"enrolmentDate", bench::daysAfter(postgres, "2022-01-01", "{n} % 730")},
         {"recommence", "case when {n} > " + students + " and {n} % 4 = 0 then {n} - " + students + " end"}});
    filler.fill("Funding", Enrolments, {{"enrolment", "{n}"}, {"type", "1 + ({n} % " + students + ") % 2"}});
    filler.fill("Event", Events,
                {{"enrolment", "1 + {n} % " + enrolments},
                 {"type",
                  bench::cycle("{n}",
                               {schema::item::EventType_training, schema::item::EventType_contact,
                                schema::item::EventType_comment, schema::item::EventType_letter})},
                 {"date", bench::daysAfter(postgres, "2022-03-01", "({n} * 7) % 730")}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The page pushed and shown once, then drawn again each round; the median and the best printed.
void measure(com::Process& process, platform::HeadlessWindowSystem& headless, shelltest::HomePage& home,
             SearchEnrolmentsBasePage* page, const char* name, const char* what, const char* key)
{
    com::Retained<SearchEnrolmentsBasePage> kept = page;
    home.pushPageForAnswer(page, qv::Page::Completion(&home, &shelltest::HomePage::completed), nullptr);
    bench::pump(process, &headless);
    std::vector<double> drawn;
    for (int round = 0; round < Rounds; ++round) {
        com::AutoreleaseScope each;
        const bench::Clock::time_point start = bench::Clock::now();
        page->refresh();
        bench::pump(process, &headless);
        drawn.push_back(bench::seconds(start));
    }
    std::sort(drawn.begin(), drawn.end());
    std::printf("%-10s %s over %d enrolments with %d events: first page drawn, median of %d %.3f s, best %.3f s\n",
                name, what, Enrolments, Events, Rounds, median(drawn), drawn.front());
    std::printf("%s-%s %.6f\n", name, key, median(drawn));  // tools/bench
    std::fflush(stdout);
    page->previousStep();
    bench::pump(process, &headless);
}

void runServer(com::Process& process, platform::HeadlessWindowSystem& headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_enrolment_follow_up_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, &headless);
        // A month back from within the events' two years.
        com::Calendar today;
        today.setYear(2023);
        today.setMonth(9);
        today.setDay(15);
        com::pinLocalNow(com::Clock(today).value() + 10 * com::Clock::Hour);
        measure(process, headless, *home, SearchEnrolmentsDueForContactPage::create(), name, "due for contact",
                "enrolments-due-for-contact-seconds");
        measure(process, headless, *home, SearchEnrolmentsRecommenceShouldPage::create(), name,
                "should have recommenced", "enrolments-should-recommence-seconds");
        com::pinLocalNow(0);
        bench::closeHomePage(process, &headless, home);
        scope.pool()->drain();
        application.reset();
    }
    bench::dropOrKeepDatabase(server, database, name);
}

}  // namespace

int main(int argc, char** argv)
{
    bench::keepDatabases() = argc > 1 && std::string(argv[1]) == "--keep";
    return bench::onBothServersHeadless([&](com::Process& process, platform::HeadlessWindowSystem& headless,
                                            testsupport::Server server,
                                            const char* name) { runServer(process, headless, server, name); });
}
