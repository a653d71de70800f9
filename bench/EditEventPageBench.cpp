// Benchmark (not a test), on MariaDB and on PostgreSQL: the event editor of one training event with
// 40 module rows. Opening counts from making the page to its first paint in the headless page
// window: the event loaded with its child and extension rows, the enrolment's values, the
// delegate's date, trainer, subject and comment, the menus and the layout. Saving counts the whole
// save of that page with a changed subject: the checks, the one transaction that updates the Event
// row and its 40 module rows with their module enrolments' derived values, and the commit. Until
// the training events have a delegate of their own, the benchmark's delegate writes the shared
// fields theirs will. The database has the whole schema as the application prepares one, filled by
// the server. Prints the median and the best of the rounds; the first open and save, which prepare
// the statements, are not counted. The servers are those tools/test-servers starts (export the two
// lines it prints); tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Events/EditEventDelegate.h"
#include "Events/EditEventPage.h"
#include "ViewServerSupport.h"
#include "values/varVariable.h"

namespace {

constexpr int Rounds = 31;
constexpr int ModuleRows = 40;

using bench::daysAfter;
using bench::item;
using bench::pump;

class TrainingDelegate : public EditEventDelegate {
public:
    using EditEventDelegate::EditEventDelegate;
    static void create(EditEventPage& page, Item* type)
    {
        com::Retained<TrainingDelegate> delegate;
        delegate.adopt(new TrainingDelegate(page, type));
        delegate->attach();
    }
    void writeForm(fabrication::SectWriter&, fabrication::FormWriter& form) override
    {
        writeDate(form);
        writeTrainer(form);
        writeSubjectAndComment(form);
    }
    bool canSave() override { return requireModules(); }
};

// One enrolment with a module enrolment for each of the event's module rows, and the training
// event with its rows trained, dated and marked. The event is dated today: an event more than the
// policy's days in the past waits for its warning to be acknowledged, and the save would refuse.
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
    filler.fill("Mark", 1, {{"name", "'Competent'"}});
    filler.fill("ModuleEnrolment", ModuleRows,
                {{"enrolment", "1"},
                 {"folder", "1"},
                 {"module", "{n}"},
                 {"deliveryLocation", "1"},
                 {"funding", "1"},
                 {"moduleDate", daysAfter(postgres, "2025-02-03", "{n}")},
                 {"uuid", "{text}"}});
    filler.fill("Event", 1,
                {{"enrolment", "1"},
                 {"type", item(CHOICE(EventType, training))},
                 {"date", "current_date"},
                 {"subject", "'Week 4 training'"},
                 {"comment", "'Workplace visit with the supervisor; evidence collected for the cluster.'"}});
    filler.fill("ModuleEvent", ModuleRows,
                {{"event", "1"},
                 {"moduleEnrolment", "{n}"},
                 {"type", item(CHOICE(ModuleEventType, trained))},
                 {"proposedStartDate", daysAfter(postgres, "2025-03-10", "{n}")},
                 {"proposedEndDate", daysAfter(postgres, "2025-06-30", "{n}")},
                 {"mark", "1"},
                 {"attendedHours", "{n}"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

struct Timed {
    double open = 0;
    double save = 0;
};

// One open to the first paint and one save of the editor: their seconds.
Timed openAndSave(com::Process& process, platform::HeadlessWindowSystem* headless, shelltest::HomePage& home, int round)
{
    com::AutoreleaseScope scope;
    Timed took;
    bench::Clock::time_point start = bench::Clock::now();
    com::Retained<EditEventPage> page = EditEventPage::create(var::Identity::create(1));
    home.pushPageForAnswer(page.get(), qv::Page::Completion(&home, &shelltest::HomePage::completed), nullptr);
    pump(process, headless);
    took.open = bench::seconds(start);
    if (page->record.modules.count() != ModuleRows || home.controller()->shownPage() != page.get())
        throw e::Failure("the event editor did not open with its module rows");
    page->record.subject.set(com::String::formatted("Week 4 training, round %d", round));
    start = bench::Clock::now();
    const bool saved = page->save();
    took.save = bench::seconds(start);
    if (!saved)
        throw e::Failure("the event editor did not save");
    page->finish();
    pump(process, headless);
    return took;
}

void runServer(com::Process& process, platform::HeadlessWindowSystem* headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_edit_event_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        EditEventDelegate::registerFactory(CHOICE(EventType, training), &TrainingDelegate::create);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, headless);
        openAndSave(process, headless, *home, 0);  // prepares the statements: not counted
        std::vector<double> opens, saves;
        for (int round = 1; round <= Rounds; ++round) {
            const Timed took = openAndSave(process, headless, *home, round);
            opens.push_back(took.open);
            saves.push_back(took.save);
        }
        std::sort(opens.begin(), opens.end());
        std::sort(saves.begin(), saves.end());
        std::printf("%-10s event editor of %d module rows opened (load to paint): median of %d %.2f ms, best %.2f ms\n",
                    name, ModuleRows, Rounds, opens[Rounds / 2] * 1000, opens.front() * 1000);
        std::printf("%-10s event editor of %d module rows saved: median of %d %.2f ms, best %.2f ms\n", name,
                    ModuleRows, Rounds, saves[Rounds / 2] * 1000, saves.front() * 1000);
        std::printf("%s-edit-event-open-seconds %.6f\n", name, opens[Rounds / 2]);  // tools/bench
        std::printf("%s-edit-event-save-seconds %.6f\n", name, saves[Rounds / 2]);
        bench::closeHomePage(process, headless, home);
        EditEventDelegate::registerFactory(CHOICE(EventType, training), nullptr);
        Policy::global().load(nullptr);
        scope.pool()->drain();
        application.reset();
    }
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    return bench::onBothServersHeadless([](com::Process& process, platform::HeadlessWindowSystem& headless,
                                           testsupport::Server server,
                                           const char* name) { runServer(process, &headless, server, name); });
}
