// Benchmark (not a test), on MariaDB and on PostgreSQL: one guarded save of the role editor, an
// inherited role added to a role or taken off it again, over 1,000 users who hold 50 roles (in
// chains of five that inherit one another) and 2,000 entry permission rules with a default rule a
// role. The save's guard takes its lock and counts the administrators before and after the
// change, resolving the rights of every role the active users hold. Prints the median and the best
// of the rounds; the first save, which prepares the statements, is not counted. The servers are
// those tools/test-servers starts (export the two lines it prints); tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Application/AdministratorGuard.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Roles/RolePages.h"
#include "ViewServerSupport.h"

namespace {

constexpr int Rounds = 21;
constexpr int Roles = 50;
constexpr int Users = 1000;
constexpr int Rules = 2000;
// The role whose editor saves, and the role it takes on and gives up in turn (of another chain).
constexpr int Edited = 12;
constexpr int Taken = 37;

using bench::cycle;
using bench::item;
using bench::pump;

void run(odbc::Command* command, const std::string& sql)
{
    command->execute(sql.c_str());
    command->reset();
}

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    const std::vector<framework::ModelOfChoiceItem*> rights = {CHOICE(Permission, allow), CHOICE(Permission, deny),
                                                               CHOICE(Permission, skip)};
    const std::vector<framework::ModelOfChoiceItem*> entries = PermissionTables::schemaItems().entries;
    filler.fill("Role", Roles, {{"name", "{text}"}});
    // Each role inherits the next but the last of every five.
    filler.fill("RoleInherit", Roles, {{"role", "{n}"}, {"inherit", "1 + {n} % " + std::to_string(Roles)}});
    run(command, "delete from [RoleInherit] where [role] % 5 = 0");
    filler.fill("Person", Users, {});
    // One user in ten a browse user, one in fifty archived.
    filler.fill("User", Users,
                {{"person", "{n}"},
                 {"login", "{text}"},
                 {"pass", "'$0$'"},
                 {"role", "1 + {n} % " + std::to_string(Roles)},
                 {"type",
                  "case when {n} % 10 = 0 then " + item(CHOICE(UserType, browse)) + " else " +
                      item(CHOICE(UserType, normal)) + " end"},
                 {"_archived", "case when {n} % 50 = 0 then timestamp '2024-01-01 00:00:00' else null end"}});
    filler.fill("DefaultEntryPermission", Roles,
                {{"role", "{n}"},
                 {"sequence", "{n}"},
                 {"add", cycle("{n}", rights)},
                 {"drop", cycle("{n} + 1", rights)},
                 {"edit", cycle("{n} + 2", rights)},
                 {"view", cycle("{n}", rights)}});
    filler.fill("EntryPermission", Rules,
                {{"entry", cycle("{n}", entries)},
                 {"role", "1 + {n} % " + std::to_string(Roles)},
                 {"sequence", "{n}"},
                 {"add", cycle("{n}", rights)},
                 {"drop", cycle("{n} + 1", rights)},
                 {"edit", cycle("{n} {div} 7", rights)},
                 {"view", cycle("{n} + 2", rights)}});
    // The saves insert inheritance rows: PostgreSQL's counter goes on from the rows made here.
    if (postgres) {
        const com::String sequence = command->identitySequence(odbc::PostgreSql, com::String("RoleInherit"));
        run(command,
            "select setval('\"" + std::string(sequence.cString()) +
                "\"', (select max([_identity]) from [RoleInherit]))");
    }
    run(command, postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    filler.analyze();
}

// One save of the edited role's editor, the taken role added or its row marked for deletion: the
// seconds the save took.
double saveOnce(com::Process& process, platform::HeadlessWindowSystem* headless, shelltest::HomePage* home, bool adding)
{
    com::AutoreleaseScope scope;
    EditRolePage* page = EditRolePage::create(var::Identity::create(Edited));
    home->pushPageForAnswer(page, qv::Page::Completion(home, &shelltest::HomePage::completed), nullptr);
    pump(process, headless);
    com::Retained<adt::Set<unsigned int>> taken;
    taken.adopt(new adt::Set<unsigned int>);
    taken->insert(Taken);
    page->grid().rolesChosen(*taken);
    pump(process, headless);
    if (!adding) {
        page->grid().deleteSelected();
        pump(process, headless);
    }
    const bench::Clock::time_point start = bench::Clock::now();
    if (!page->save()) {
        pump(process, headless);
        std::string shown;
        for (const std::string& line : shelltest::textLines(home->controller()->window()->document()))
            shown += line + "\n";
        throw e::Failure(com::String::formatted("the role was not saved:\n%s", shown.c_str()));
    }
    const double took = bench::seconds(start);
    page->previousStep();
    pump(process, headless);
    return took;
}

void runServer(com::Process& process, platform::HeadlessWindowSystem* headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_guard_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        const bool postgres = server == testsupport::Server::PostgreSQL;
        fill(application->database()->queryCommand(), postgres);
        const AdministratorGuard::Census census = AdministratorGuard::count(*application->database()->queryCommand());
        if (census.administrators == 0)
            throw e::Failure("the filled database has no administrator");

        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, headless);
        saveOnce(process, headless, home, true);  // prepares the statements: not counted
        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round)
            times.push_back(saveOnce(process, headless, home, round % 2 == 1));
        std::sort(times.begin(), times.end());
        const double median = times[Rounds / 2];
        std::printf("%-10s one guarded role save, %d users (%d of them administrators) over %d roles and %d rules: "
                    "median of %d %.4f s, best %.4f s\n",
                    name, census.users, census.administrators, Roles, Rules, Rounds, median, times.front());
        std::printf("%s-guard-seconds %.6f\n", name, median);  // tools/bench
        bench::closeHomePage(process, headless, home);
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
