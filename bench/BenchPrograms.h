// What the benchmarks of the program's own pages share: the program's application over the whole
// schema, headless, connected to a new database of a test server (the one tools/test-servers
// starts), the choice items written into filled rows, and the main that runs a benchmark on both
// servers.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchServers.h"
#include "ViewServerSupport.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"

namespace bench {

// The stored value of a choice item, as SQL.
inline std::string item(framework::ModelOfChoiceItem* item) { return std::to_string(item->identity()); }

// A choice among items by the series number modulo their count, as SQL.
inline std::string cycle(const std::string& of, const std::vector<framework::ModelOfChoiceItem*>& items)
{
    std::string sql = "case (" + of + ") % " + std::to_string(items.size());
    for (size_t at = 0; at < items.size(); ++at)
        sql += " when " + std::to_string(at) + " then " + item(items[at]);
    return sql + " end";
}

// The date that many days after the start (a date literal's text), as SQL of the server.
inline std::string daysAfter(bool postgres, const char* start, const std::string& days)
{
    return postgres ? "date '" + std::string(start) + "' + (" + days + ")"
                    : "date '" + std::string(start) + "' + interval (" + days + ") day";
}

// The page loop until the queued input is routed.
inline void pump(com::Process& process, platform::HeadlessWindowSystem* headless)
{
    for (int round = 0; round < 1000; ++round) {
        const bool waiting = headless->queuedInput() > 0;
        testing_support::pumpMessages(process.loop());
        if (!waiting)
            break;
    }
}

// A home page in a new page window, started and shown, for the benchmark's pages to be pushed on.
inline com::Retained<shelltest::HomePage> startedHomePage(com::Process& process,
                                                          platform::HeadlessWindowSystem* headless)
{
    com::Retained<shelltest::HomePage> home;
    home.adopt(new shelltest::HomePage());
    home->startToInteract();
    pump(process, headless);
    return home;
}

// The home page's window closed and the home page let go, with the pages pushed on it.
inline void closeHomePage(com::Process& process, platform::HeadlessWindowSystem* headless,
                          com::Retained<shelltest::HomePage>& home)
{
    if (qv::PageWindow* window = home->controller() ? home->controller()->window() : nullptr)
        window->destroy();
    pump(process, headless);
    home.clear();
    pump(process, headless);
}

// A count answered by the server, -1 when it answers no row.
inline long countAnswer(odbc::Command* command, const std::string& sql)
{
    command->execute(sql.c_str());
    odbc::CharN text(32);
    command->bindChar(1, text);
    const long answer = command->fetch() ? std::atol(text.toString().cString()) : -1;
    command->reset();
    return answer;
}
// The number of rows of a table, on the command.
inline long rowCount(odbc::Command* command, const char* table)
{
    return countAnswer(command, std::string("select count(*) from [") + table + "]");
}

// The program's application, every right allowed, signed in to the database of the server, which
// it prepares with the whole schema.
inline std::unique_ptr<viewtest::ViewApplication> connectedApplication(testsupport::Server server,
                                                                       const std::string& database)
{
    auto application = std::make_unique<viewtest::ViewApplication>();
    application->initialize();
    viewtest::grantRights(*application);
    application->connection = testsupport::connectionString(server, database);
    com::UUID identity;
    com::Retained<odbc::SignOn> source;
    source.adopt(new odbc::SignOn(identity));
    source->setName("Bench Source");
    application->connect(source, "bench", "");
    return application;
}

// The run given the program's application connected to a new database of the server, named from
// the prefix; the application let go and the database dropped afterwards.
template <class Run>
void onNewDatabase(testsupport::Server server, const char* prefix, Run run)
{
    const std::string database = testsupport::uniqueDatabaseName(prefix);
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = connectedApplication(server, database);
        run(*application);
        scope.pool()->drain();
        application.reset();
    }
    testsupport::dropDatabase(server, database);
}

// The page pushed on the home page and shown; a failure with the shown page's text when another
// page (an error) stands there instead.
inline void pushAndShow(com::Process& process, platform::HeadlessWindowSystem* headless, shelltest::HomePage& home,
                        qv::Page* page, const char* what)
{
    home.pushPageForAnswer(page, qv::Page::Completion(&home, &shelltest::HomePage::completed), nullptr);
    pump(process, headless);
    if (home.controller()->shownPage() == page)
        return;
    std::string shown;
    for (const std::string& line : shelltest::textLines(home.controller()->window()->document()))
        shown += "\n" + line;
    throw e::Failure(com::String::formatted("%s did not open:%s", what, shown.c_str()));
}

// A page that runs on its own thread pushed on the home page, started, and run until its thread has
// ended and the home page is fore again; the seconds it took. A failure with the shown page's text
// when another page (an error) stands there instead.
inline double runToEnd(com::Process& process, platform::HeadlessWindowSystem& headless, shelltest::HomePage* home,
                       qv::Page* page, const std::function<void()>& started)
{
    Clock::time_point start = Clock::now();
    home->pushPageForAnswer(page, qv::Page::Completion(home, &shelltest::HomePage::completed), nullptr);
    pump(process, &headless);
    started();
    pump(process, &headless);
    for (int i = 0; i < 600000 && home->controller()->foreThread(); ++i) {
        pump(process, &headless);
        process.loop().wait(1);
    }
    pump(process, &headless);
    const double elapsed = seconds(start);
    if (home->controller()->shownPage() != home) {
        std::string shown;
        for (const std::string& line : shelltest::textLines(home->controller()->window()->document()))
            shown += "\n" + line;
        throw e::Failure(com::String::formatted("the run did not end cleanly:%s", shown.c_str()));
    }
    return elapsed;
}

// Set by a benchmark's argument --keep: its filled databases stay for a look at the plans.
inline bool& keepDatabases()
{
    static bool keep = false;
    return keep;
}

// The benchmark's database dropped, or kept with its name printed when --keep asked for it.
inline void dropOrKeepDatabase(testsupport::Server server, const std::string& database, const char* name)
{
    if (keepDatabases())
        std::printf("%s kept %s\n", name, database.c_str());
    else
        testsupport::dropDatabase(server, database);
}

// The main of a benchmark of pages: the process, a private home, the shipped catalogue, the
// headless window system and a theme, then the run on MariaDB and on PostgreSQL (only the one
// VANTO_BENCH_ONLY names, "MariaDB" or "PostgreSQL", when it is set). A failure is reported and
// makes the answer 1.
template <class Run>
int onBothServersHeadless(Run run)
{
    com::Process process;
    com::AutoreleaseScope processScope;
    apptest::PrivateHome privateHome;
    shelltest::CommandLine commandLine{"--catalogue=\"" + std::string(VANTO_CATALOGUE) + "\""};
    auto system = std::make_unique<platform::HeadlessWindowSystem>(&process.loop());
    platform::HeadlessWindowSystem* headless = system.get();
    platform::WindowSystem::install(std::move(system));
    win::Display::installServices();
    auto theme = std::make_unique<testing_support::TestTheme>();
    int status = 0;
    const std::pair<testsupport::Server, const char*> servers[] = {{testsupport::Server::MariaDB, "MariaDB"},
                                                                   {testsupport::Server::PostgreSQL, "PostgreSQL"}};
    for (const auto& [server, name] : servers) {
        if (const char* only = std::getenv("VANTO_BENCH_ONLY"); only && std::string(only) != name)
            continue;
        try {
            run(process, *headless, server, name);
        } catch (com::Exception& failure) {
            std::fprintf(stderr, "%s: %s\n", name, failure.traceText().cString());
            status = 1;
        } catch (std::exception& failure) {
            std::fprintf(stderr, "%s: %s\n", name, failure.what());
            status = 1;
        }
    }
    platform::WindowSystem::install(nullptr);
    theme->end();
    return status;
}

}  // namespace bench
