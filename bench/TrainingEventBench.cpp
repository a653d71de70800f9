// Benchmark (not a test), on MariaDB and on PostgreSQL: a training event over 60 modules in the
// event editor with the program's own training delegate, opened, its date changed and saved. One
// round counts from making the page to its first paint in the headless page window (the event with
// its 60 module rows in the scheduled, trained, assessed and withdrawn grids, 15 each), then the new
// event date, whose counted proposed dates the rows work out again, then the save: the checks, the
// one transaction that updates the Event row and the module rows whose dates moved, with the
// derived values of the enrolment and of each of their module enrolments, and the commit. The date
// goes back and forth between two days, so that every round changes it. The database has the
// whole schema as the application prepares one, filled by the server; an earlier training event
// keeps the enrolment's commencement before both days. Prints the median and the best of the
// rounds and the three parts' medians; the first round, which prepares the statements, is not
// counted. The servers are those tools/test-servers starts (export the two lines it prints);
// tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Events/EditEventPage.h"
#include "Events/EventsPages.h"
#include "ViewServerSupport.h"
#include "values/comClock.h"
#include "values/varVariable.h"

namespace {

constexpr int Rounds = 31;
constexpr int ModuleRows = 60;

using bench::cycle;
using bench::item;
using bench::pump;

// One enrolment with a module enrolment for each of the event's module rows; the measured
// training event (1) with its rows in the four grids, counted in weeks from the event date, and
// an earlier training event (2) without modules.
void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("ReportTo", 1, {{"state", "3"}, {"identifier", "'QLD'"}});
    filler.fill("Person", 1, {{"surname", "'Citizen'"}, {"givenName", "'Jane'"}});
    filler.fill("Student", 1, {{"person", "1"}, {"identifier", "'S0001'"}});
    filler.fill("Course", 1, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}});
    filler.fill("CourseFolder", 1, {{"course", "1"}, {"name", "'Core'"}, {"sequence", "1"}});
    filler.fill("DeliveryLocation", 1, {{"name", "'Campus'"}});
    filler.fill("FundingType", 1, {{"name", "'Fee for service'"}});
    filler.fill("Funding", 1, {{"enrolment", "1"}, {"type", "1"}});
    filler.fill("Enrolment", 1,
                {{"student", "1"},
                 {"course", "1"},
                 {"reportTo", "1"},
                 {"defaultDeliveryLocation", "1"},
                 {"defaultFunding", "1"},
                 {"enrolmentDate", "date '2025-02-03'"},
                 {"uuid", "{text}"}});
    filler.fill("Module", ModuleRows,
                {{"identifier", "concat('BSBOPS', 100 + {n})"},
                 {"name", "concat('Manage business operations and records, part ', {n})"}});
    filler.fill("Mark", 1, {{"name", "'Not yet competent'"}, {"type", item(CHOICE(MarkType, interimAssessment))}});
    filler.fill("ModuleEnrolment", ModuleRows,
                {{"enrolment", "1"},
                 {"folder", "1"},
                 {"module", "{n}"},
                 {"deliveryLocation", "1"},
                 {"funding", "1"},
                 {"status", item(CHOICE(ModuleEnrolmentStatus, training))},
                 {"moduleDate", bench::daysAfter(postgres, "2025-02-03", "{n}")},
                 {"uuid", "{text}"}});
    filler.fill("Event", 2,
                {{"enrolment", "1"},
                 {"type", item(CHOICE(EventType, training))},
                 {"date", "case {n} when 1 then date '2025-03-04' else date '2025-02-10' end"},
                 {"subject", "'Week 4 training'"},
                 {"comment", "'Workplace visit with the supervisor; evidence collected for the cluster.'"}});
    filler.fill("ModuleEvent", ModuleRows,
                {{"event", "1"},
                 {"moduleEnrolment", "{n}"},
                 {"type",
                  cycle("{n}",
                        {CHOICE(ModuleEventType, scheduled), CHOICE(ModuleEventType, trained),
                         CHOICE(ModuleEventType, assessed), CHOICE(ModuleEventType, withdrawn)})},
                 {"proposedStartType", item(CHOICE(ProposedType, weeks))},
                 {"proposedStartCount", "1"},
                 {"proposedEndType", item(CHOICE(ProposedType, weeks))},
                 {"proposedEndCount", "6"},
                 {"mark", "1"},
                 {"attendedHours", "{n}"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

struct Timed {
    double open = 0;
    double change = 0;
    double save = 0;
    double all() const { return open + change + save; }
};

// One open to the first paint, one change of the event date and one save of the editor: their
// seconds.
Timed openChangeAndSave(com::Process& process, platform::HeadlessWindowSystem* headless, shelltest::HomePage& home,
                        int round)
{
    com::AutoreleaseScope scope;
    Timed took;
    bench::Clock::time_point start = bench::Clock::now();
    com::Retained<EditEventPage> page = EditEventPage::create(var::Identity::create(1));
    home.pushPageForAnswer(page.get(), qv::Page::Completion(&home, &shelltest::HomePage::completed), nullptr);
    pump(process, headless);
    took.open = bench::seconds(start);
    if (page->record.modules.count() != ModuleRows || home.controller()->shownPage() != page.get()) {
        std::string shown;
        for (const std::string& line : shelltest::textLines(home.controller()->window()->document()))
            shown += "\n" + line;
        throw e::Failure(com::String::formatted("the event editor did not open with its %d module rows (%d):%s",
                                                ModuleRows, page->record.modules.count(), shown.c_str()));
    }
    com::Calendar date;
    date.year = 2025;
    date.month = 3;
    date.day = std::uint16_t(round % 2 ? 5 : 4);
    start = bench::Clock::now();
    page->dateEntry.setDate(date);
    page->entryChangedOwn(&page->dateEntry, false, true);
    pump(process, headless);
    took.change = bench::seconds(start);
    start = bench::Clock::now();
    const bool saved = page->save();
    took.save = bench::seconds(start);
    if (!saved) {
        std::string shown;
        for (const std::string& line : shelltest::sideMenuLines(home.controller()->window()))
            shown += "\n" + line;
        throw e::Failure(com::String::formatted("the event editor did not save:%s", shown.c_str()));
    }
    page->finish();
    pump(process, headless);
    return took;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void runServer(com::Process& process, platform::HeadlessWindowSystem* headless, testsupport::Server server,
               const char* name)
{
    bench::onNewDatabase(server, "vanto_training_event_bench", [&](viewtest::ViewApplication& application) {
        fill(application.database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        // No warning for an event date long past.
        application.takeLoginSettings({{com::String("Policy"), com::String(R"({"eventBackDated":0})")}});
        registerEventsPages();
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, headless);
        openChangeAndSave(process, headless, *home, 0);  // prepares the statements: not counted
        std::vector<double> all, opens, changes, saves;
        for (int round = 1; round <= Rounds; ++round) {
            const Timed took = openChangeAndSave(process, headless, *home, round);
            all.push_back(took.all());
            opens.push_back(took.open);
            changes.push_back(took.change);
            saves.push_back(took.save);
        }
        std::printf("%-10s training event of %d modules opened, its date changed and saved: median of %d %.2f ms, "
                    "best %.2f ms (open %.2f ms, date %.2f ms, save %.2f ms)\n",
                    name, ModuleRows, Rounds, median(all) * 1000, *std::min_element(all.begin(), all.end()) * 1000,
                    median(opens) * 1000, median(changes) * 1000, median(saves) * 1000);
        std::printf("%s-training-event-seconds %.6f\n", name, median(all));  // tools/bench
        bench::closeHomePage(process, headless, home);
        Policy::global().load(nullptr);
    });
}

}  // namespace

int main()
{
    return bench::onBothServersHeadless([](com::Process& process, platform::HeadlessWindowSystem& headless,
                                           testsupport::Server server,
                                           const char* name) { runServer(process, &headless, server, name); });
}
