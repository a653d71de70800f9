// Benchmark (not a test), on MariaDB and on PostgreSQL: the bulk event editor over an intake group
// of 1,000 enrolments with 5 module enrolments each, in the headless page window. Two runs, each
// timed in two parts:
// - a stored assessment bulk event with its 1,000 events of 5 marked module events: the page made
//   and pushed until its load thread ended and the page was written again with its 5,000 rows
//   (the load), then the date changed and saved in one transaction, every event and module event
//   updated with the module enrolments' derived values (the save);
// - a new training bulk event for the group: the page pushed until loaded with its 1,000 students
//   and the 5 modules added as the picker adds them (the load), then the date and subject given and
//   saved, 1,000 events and 5,000 module events made (the save).
// Three rounds of each, the medians and the worst printed with the statements a round sent; the
// first edit round prepares the statements and is counted all the same, as a user's first open is.
// The database has the whole schema as the application prepares one, filled by the server. The
// servers are those tools/test-servers starts (export the two lines it prints); tools/bench does
// all of it.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Application/Policy.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Events/BulkEventEditPage.h"
#include "Events/EventsPages.h"
#include "ViewServerSupport.h"
#include "odbc/odbcCommand.h"
#include "values/comClock.h"
#include "values/varVariable.h"

namespace {

constexpr int Rounds = 3;
constexpr int Enrolments = 1000;
constexpr int Modules = 5;

using bench::item;
using bench::pump;

// Intake 1 of group 1 over course 1; enrolment n of student n with module enrolments 5n-4 to 5n,
// one of each module; bulk event 1 an assessment with event n of enrolment n and module event m of
// module enrolment m.
void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("ReportTo", 1, {{"state", "3"}, {"identifier", "'QLD'"}});
    filler.fill("Course", 1, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}});
    filler.fill("CourseFolder", 1, {{"course", "1"}, {"name", "'Core'"}, {"sequence", "1"}});
    filler.fill("IntakeGroup", 1, {{"identifier", "'G1'"}, {"name", "'Group'"}});
    filler.fill("Intake", 1, {{"course", "1"}, {"group", "1"}, {"identifier", "'I1'"}, {"name", "'Intake'"}});
    filler.fill("Person", Enrolments,
                {{"surname", "concat('Surname', {n})"}, {"givenName", "'Jo'"}, {"middleNames", "''"}});
    filler.fill("Student", Enrolments, {{"person", "{n}"}, {"identifier", "concat('S', 10000 + {n})"}});
    filler.fill("Enrolment", Enrolments,
                {{"student", "{n}"},
                 {"course", "1"},
                 {"intake", "1"},
                 {"reportTo", "1"},
                 {"status", item(CHOICE(EnrolmentStatus, enrolled))},
                 {"enrolmentDate", "date '2025-02-03'"},
                 {"archiveBox", "null"},
                 {"defaultFunding", "null"},
                 {"uuid", "{text}"}});
    filler.fill("Module", Modules,
                {{"identifier", "concat('BSBOPS', 100 + {n})"}, {"name", "concat('Business operations ', {n})"}});
    filler.fill("Mark", 3, {{"name", "concat('Mark ', {n})"}});
    filler.fill("ModuleEnrolment", Enrolments * Modules,
                {{"enrolment", "1 + ({n} - 1) {div} " + std::to_string(Modules)},
                 {"module", "1 + ({n} - 1) % " + std::to_string(Modules)},
                 {"folder", "1"},
                 {"internalTransfer", "null"},
                 {"status", item(CHOICE(ModuleEnrolmentStatus, proposed))},
                 {"uuid", "{text}"}});
    filler.fill("BulkEvent", 1,
                {{"intakeGroup", "1"},
                 {"intake", "null"},
                 {"type", item(CHOICE(EventType, training))},
                 {"moduleType", item(CHOICE(ModuleEventType, assessed))},
                 {"date", "date '2025-03-04'"},
                 {"subject", "'Assessment'"}});
    filler.fill("Event", Enrolments,
                {{"enrolment", "{n}"},
                 {"bulk", "1"},
                 {"type", item(CHOICE(EventType, training))},
                 {"date", "date '2025-03-04'"},
                 {"subject", "'Assessment'"},
                 {"archiveBox", "null"}});
    filler.fill("ModuleEvent", Enrolments * Modules,
                {{"event", "1 + ({n} - 1) {div} " + std::to_string(Modules)},
                 {"moduleEnrolment", "{n}"},
                 {"type", item(CHOICE(ModuleEventType, assessed))},
                 {"mark", "1 + {n} % 3"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    // The rows filled took their identities from the series: PostgreSQL's sequences of the tables
    // the add run writes must start after them, as MariaDB's auto-increment does by itself.
    if (postgres)
        for (const auto& [table, count] :
             {std::pair{"BulkEvent", 1}, {"Event", Enrolments}, {"ModuleEvent", Enrolments * Modules}}) {
            const com::String sequence = command->identitySequence(odbc::PostgreSql, com::String(table));
            command->execute(com::String::formatted("select setval('\"%s\"', %d)", sequence.text(), count));
            command->reset();
        }
    filler.analyze();
}

struct Timed {
    double load = 0;
    double save = 0;
    int loadStatements = 0;
    int saveStatements = 0;
};

std::atomic<int> statements = 0;

void countStatements()
{
    odbc::Command::setStatementHook([](const char*) { ++statements; });
}

std::string shownText(shelltest::HomePage& home)
{
    std::string shown;
    for (const std::string& line : shelltest::textLines(home.controller()->window()->document()))
        shown += "\n" + line;
    for (const std::string& line : shelltest::sideMenuLines(home.controller()->window()))
        shown += "\n" + line;
    return shown;
}

// The page pushed and pumped until its thread's load ended and the page was written again.
void pushAndLoad(com::Process& process, platform::HeadlessWindowSystem* headless, shelltest::HomePage& home,
                 BulkEventEditPage* page)
{
    home.pushPageForAnswer(page, qv::Page::Completion(&home, &shelltest::HomePage::completed), nullptr);
    for (int round = 0; round < 60000 && !page->loaded(); ++round) {
        pump(process, headless);
        if (!page->loaded())
            process.loop().wait(1);
    }
    pump(process, headless);
    if (!page->loaded() || home.controller()->shownPage() != page)
        throw e::Failure(com::String::formatted("the bulk event editor did not load:%s", shownText(home).c_str()));
}

void saved(com::Process& process, platform::HeadlessWindowSystem* headless, shelltest::HomePage& home,
           BulkEventEditPage& page)
{
    if (!page.save())
        throw e::Failure(com::String::formatted("the bulk event editor did not save:%s", shownText(home).c_str()));
    page.finish();
    pump(process, headless);
}

com::Calendar day(int date)
{
    com::Calendar made;
    made.year = 2025;
    made.month = 3;
    made.day = std::uint16_t(date);
    return made;
}

Timed editRound(com::Process& process, platform::HeadlessWindowSystem* headless, shelltest::HomePage& home, int round)
{
    com::AutoreleaseScope scope;
    Timed took;
    bench::Clock::time_point start = bench::Clock::now();
    statements = 0;
    com::Retained<BulkEventEditPage> page = BulkEventEditPage::create(var::Identity::create(1));
    pushAndLoad(process, headless, home, page.get());
    took.load = bench::seconds(start);
    took.loadStatements = statements;
    if (page->students().size() != Enrolments || page->modules().size() != Modules)
        throw e::Failure(com::String::formatted("the stored bulk event loaded %zu students and %zu modules",
                                                page->students().size(), page->modules().size()));
    page->dateEntry().setDate(day(round % 2 ? 5 : 4));
    page->entryChangedOwn(&page->dateEntry(), false, true);
    start = bench::Clock::now();
    statements = 0;
    saved(process, headless, home, *page);
    took.save = bench::seconds(start);
    took.saveStatements = statements;
    return took;
}

Timed addRound(com::Process& process, platform::HeadlessWindowSystem* headless, shelltest::HomePage& home,
               odbc::Command* query)
{
    com::AutoreleaseScope scope;
    Timed took;
    bench::Clock::time_point start = bench::Clock::now();
    statements = 0;
    com::Retained<BulkEventEditPage> page =
        BulkEventEditPage::createForIntakeGroup(var::Identity::create(0), 1, CHOICE(EventType, training),
                                                CHOICE(ModuleEventType, trained), com::String("Group work"));
    pushAndLoad(process, headless, home, page.get());
    for (int module = 1; module <= Modules; ++module)
        if (page->addModule(module, true) == nullptr)
            throw e::Failure(com::String::formatted("module %d matched no module enrolment", module));
    page->refresh();
    pump(process, headless);
    took.load = bench::seconds(start);
    took.loadStatements = statements;
    page->dateEntry().setDate(day(10));
    page->entryChangedOwn(&page->dateEntry(), false, true);
    start = bench::Clock::now();
    statements = 0;
    saved(process, headless, home, *page);
    took.save = bench::seconds(start);
    took.saveStatements = statements;
    // The new bulk event's rows go again, so that every round adds the same.
    query->execute("delete from [ModuleEvent] where [event] in (select [_identity] from [Event] where [bulk] <> 1)");
    query->reset();
    query->execute("delete from [Event] where [bulk] <> 1");
    query->reset();
    query->execute("delete from [BulkEvent] where [_identity] <> 1");
    query->reset();
    return took;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void print(const char* name, const char* what, const char* key, const std::vector<Timed>& rounds)
{
    std::vector<double> loads, saves;
    for (const Timed& each : rounds) {
        loads.push_back(each.load);
        saves.push_back(each.save);
    }
    std::printf("%-10s %s: load median of %d %.3f s (worst %.3f s, %d statements), save %.3f s (worst %.3f s, %d "
                "statements)\n",
                name, what, Rounds, median(loads), *std::max_element(loads.begin(), loads.end()),
                rounds.back().loadStatements, median(saves), *std::max_element(saves.begin(), saves.end()),
                rounds.back().saveStatements);
    std::printf("%s-bulk-%s-load-seconds %.6f\n", name, key, median(loads));  // tools/bench
    std::printf("%s-bulk-%s-save-seconds %.6f\n", name, key, median(saves));  // tools/bench
}

void runServer(com::Process& process, platform::HeadlessWindowSystem* headless, testsupport::Server server,
               const char* name)
{
    bench::onNewDatabase(server, "vanto_bulk_event_bench", [&](viewtest::ViewApplication& application) {
        odbc::Command* query = application.database()->queryCommand();
        fill(query, server == testsupport::Server::PostgreSQL);
        // No warning for an event date long past.
        application.takeLoginSettings({{com::String("Policy"), com::String(R"({"eventBackDated":0})")}});
        registerEventsPages();
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, headless);
        countStatements();
        std::vector<Timed> edits, adds;
        for (int round = 1; round <= Rounds; ++round)
            edits.push_back(editRound(process, headless, *home, round));
        for (int round = 1; round <= Rounds; ++round)
            adds.push_back(addRound(process, headless, *home, query));
        print(name, "stored assessment of 1,000 enrolments x 5 modules", "edit", edits);
        print(name, "new training event for the group, 5 modules added", "add", adds);
        odbc::Command::setStatementHook(nullptr);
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
