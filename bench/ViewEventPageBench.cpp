// Benchmark (not a test), on MariaDB and on PostgreSQL: the view page of one training event with
// 100 module rows filed in the 5 folders of its course, built as a refresh builds it: the event
// loaded with its one select, the enrolment rows, the delegate's heading, trainer, subject and
// comment, the four training grids (scheduled, trained, assessed, withdrawn, each with its folder
// rows) with one select each, the menus, and the document laid out in the headless page window.
// Painting is not counted. Until the training events have a delegate of their own, the benchmark's
// delegate writes what theirs will. The database has the whole schema as the application prepares
// one, filled by the server. Prints the median and the best of the rounds; the first build, which
// prepares the statements, is not counted. The servers are those tools/test-servers starts (export
// the two lines it prints); tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Events/ViewEventDelegate.h"
#include "Events/ViewEventPage.h"
#include "ViewServerSupport.h"
#include "entries/SectWriter.h"
#include "toolkit/qvSect.h"
#include "values/varVariable.h"

namespace {

constexpr int Rounds = 51;
constexpr int Folders = 5;
constexpr int ModuleRows = 100;

using bench::cycle;
using bench::daysAfter;
using bench::item;
using bench::pump;

// The training view's part of the page: heading, trainer, subject and comment, then its grids.
class TrainingDelegate : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type)
    {
        com::Retained<TrainingDelegate> delegate;
        delegate.adopt(new TrainingDelegate(page, type));
        delegate->attach();
    }
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override
    {
        writeHeader(form);
        writeTrainer(form);
        writeFooter(form);
        writeTrainingGrids(section);
    }
};

// One enrolment in a course of five folders, a module enrolment in a folder for each of the
// event's module rows, and the event: its rows by module event type in turn, each type's rows
// across every folder, with start and end dates, end counts, marks and attended hours.
void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("ReportTo", 1, {{"state", "3"}, {"identifier", "'QLD'"}});
    filler.fill("Person", 1, {{"surname", "'Citizen'"}, {"givenName", "'Jane'"}});
    filler.fill("Student", 1, {{"person", "1"}, {"identifier", "'S0001'"}});
    filler.fill("Course", 1, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}});
    filler.fill("CourseFolder", Folders, {{"course", "1"}, {"name", "concat('Cluster ', {n})"}, {"sequence", "{n}"}});
    filler.fill("Enrolment", 1,
                {{"student", "1"},
                 {"course", "1"},
                 {"reportTo", "1"},
                 {"enrolmentDate", "date '2025-02-03'"},
                 {"uuid", "{text}"}});
    filler.fill("Module", ModuleRows,
                {{"identifier", "concat('BSBOPS', 100 + {n})"},
                 {"name", "concat('Manage business operations and records, part ', {n})"}});
    filler.fill("Mark", 1, {{"name", "'Competent'"}});
    filler.fill("ModuleEnrolment", ModuleRows,
                {{"enrolment", "1"},
                 {"folder", "1 + {n} % " + std::to_string(Folders)},
                 {"module", "{n}"},
                 {"moduleDate", daysAfter(postgres, "2025-02-03", "{n}")},
                 {"uuid", "{text}"}});
    filler.fill("Event", 1,
                {{"enrolment", "1"},
                 {"type", item(CHOICE(EventType, training))},
                 {"date", "date '2025-03-04'"},
                 {"subject", "'Week 4 training'"},
                 {"comment", "'Workplace visit with the supervisor; evidence collected for the cluster.'"}});
    const std::vector<framework::ModelOfChoiceItem*> types = {
        CHOICE(ModuleEventType, scheduled), CHOICE(ModuleEventType, trained), CHOICE(ModuleEventType, assessed),
        CHOICE(ModuleEventType, withdrawn)};
    const std::string type = "(({n} - 1) {div} " + std::to_string(Folders) + ")";
    filler.fill(
        "ModuleEvent", ModuleRows,
        {{"event", "1"},
         {"moduleEnrolment", "{n}"},
         {"type", cycle(type, types)},
         {"proposedStartDate", daysAfter(postgres, "2025-03-10", "{n}")},
         {"proposedEndType",
          cycle("{n}", {CHOICE(ProposedType, date), CHOICE(ProposedType, weeks), CHOICE(ProposedType, months)})},
         {"proposedEndCount", "1 + {n} % 6"},
         {"proposedEndDate", daysAfter(postgres, "2025-06-30", "{n}")},
         {"mark", "case when " + type + " % 4 = 2 then 1 else null end"},
         {"attendedHours", "case when {n} % 2 = 0 then {n} else null end"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// One build of the shown page, laid out: its seconds. The paint it posts runs afterwards.
double buildOnce(com::Process& process, platform::HeadlessWindowSystem* headless, ViewEventPage& page,
                 qv::PageWindow* window, size_t lines)
{
    com::AutoreleaseScope scope;
    const bench::Clock::time_point start = bench::Clock::now();
    page.refresh();
    const double took = bench::seconds(start);
    if (window->document() == nullptr || window->document()->size().height == 0)
        throw e::Failure("the page was not laid out");
    if (lines != 0 && shelltest::textLines(window->document()).size() != lines)
        throw e::Failure("the page's lines differ between builds");
    pump(process, headless);
    return took;
}

void runServer(com::Process& process, platform::HeadlessWindowSystem* headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_event_page_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        ViewEventDelegate::registerFactory(CHOICE(EventType, training), &TrainingDelegate::create);

        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, headless);
        com::Retained<ViewEventPage> page = ViewEventPage::create(var::Identity::create(1), nullptr);
        home->pushPageForAnswer(page.get(), qv::Page::Completion(home.get(), &shelltest::HomePage::completed), nullptr);
        pump(process, headless);
        qv::PageWindow* window = home->controller()->window();
        // The enrolment rows and the heading, then a heading, a header row and a row a module a
        // grid, and a folder row where each grid's folder changes.
        const std::vector<std::string> shown = shelltest::textLines(window->document());
        size_t moduleLines = 0;
        for (const std::string& line : shown)
            moduleLines += line.rfind("BSBOPS", 0) == 0 ? 1 : 0;
        if (moduleLines != ModuleRows) {
            std::string text;
            for (const std::string& line : shown)
                text += line + "\n";
            throw e::Failure(com::String::formatted("the page shows %zu module rows:\n%s", moduleLines, text.c_str()));
        }
        buildOnce(process, headless, *page, window, shown.size());  // prepares the statements: not counted
        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round)
            times.push_back(buildOnce(process, headless, *page, window, shown.size()));
        std::sort(times.begin(), times.end());
        const double median = times[Rounds / 2];
        std::printf("%-10s event view page of %d module rows in %d folders built (load, document, layout): "
                    "median of %d %.2f ms, best %.2f ms\n",
                    name, ModuleRows, Folders, Rounds, median * 1000, times.front() * 1000);
        std::printf("%s-event-page-seconds %.6f\n", name, median);  // tools/bench
        page.clear();
        bench::closeHomePage(process, headless, home);
        ViewEventDelegate::registerFactory(CHOICE(EventType, training), nullptr);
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
