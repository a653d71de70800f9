// The program as a person meets it, on a private Xvfb with a home, XDG folders and LocalDB
// runtime folder of its own: the program is started and driven with keys and clicks through
// xdotool, each page met is compared with its golden image (VANTO_UPDATE_GOLDEN=1 makes the
// pictures the golden images) with the regions that hold the machine's paths or the time painted
// over, and what the database holds is read with the server's own client. The walks of several
// test programs share this fixture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "EnvironmentScope.h"
#include "FolderTestSupport.h"
#include "OutsideTool.h"
#include "TestDatabase.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"
#include "platform/Files.h"
#include "platform/KeyStore.h"
#include "platform/KnownFolders.h"
#include "platform/LocalDbServer.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"
#include "values/comCalendar.h"

namespace program_walk {

using Mask = testing_support::PictureMask;

inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

class ProgramWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(xvfb.display().empty()) << "Xvfb did not start";
        platform::Result<std::string> made =
            platform::system::mkdtemp(std::filesystem::temp_directory_path().string() + "/vanto-first-XXXXXX");
        ASSERT_TRUE(made) << made.error().message();
        home = *made;
        // The LocalDB server's socket lies in the runtime folder, whose path must stay short.
        platform::Result<std::string> runtimeMade = platform::system::mkdtemp("/tmp/vfr-XXXXXX");
        ASSERT_TRUE(runtimeMade) << runtimeMade.error().message();
        runtime = *runtimeMade;
    }
    void TearDown() override
    {
        for (pid_t& program : programs)
            if (program > 0)
                platform::endProcess(program);
        // A server left by a failed walk ends with the test.
        endLocalServers();
        if (!postgresDatabase.empty())
            testsupport::dropDatabase(testsupport::Server::PostgreSQL, postgresDatabase);
        testing_support::removeTree(home);
        testing_support::removeTree(runtime);
    }

    // Starts one more program of the user; answers its index in `programs`.
    std::size_t start()
    {
        std::vector<std::string> arguments = {
            "DISPLAY=" + xvfb.display(), "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
            "XDG_DATA_HOME=" + home + "/data", "XDG_CONFIG_DIRS=" + home + "/machine", "XDG_RUNTIME_DIR=" + runtime,
            "ODBCINI=" + home + "/.odbc.ini", "FONTCONFIG_FILE=" + testing_support::pinnedFontsFile(),
            // A desktop opener of the test's own can come first.
            "PATH=" + home + "/bin:" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"),
            std::string(VANTO_BINARY_DIR) + "/vanto"};
        // Further settings of the walk's own come before the program.
        arguments.insert(arguments.end() - 1, environment.begin(), environment.end());
        if (keepOutput) {
            // The program's standard output and error are kept for the walk to read afterwards.
            arguments.insert(
                arguments.begin(),
                {"-c", "exec /usr/bin/env \"$@\" >> '" + home + "/program-output' 2>> '" + home + "/program-errors'",
                 "sh"});
            programs.push_back(platform::startProcess("/bin/sh", arguments, ""));
        } else {
            programs.push_back(platform::startProcess("/usr/bin/env", arguments, ""));
        }
        return programs.size() - 1;
    }
    std::string tool(std::vector<std::string> command) { return xvfb.run(std::move(command)); }
    void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
    std::vector<std::string> visibleWindows()
    {
        return linesOf(tool({"xdotool", "search", "--onlyvisible", "--name", "^Vanto - "}));
    }
    std::string titleOf(const std::string& window)
    {
        std::vector<std::string> lines = linesOf(tool({"xdotool", "getwindowname", window}));
        return lines.empty() ? std::string() : lines[0];
    }
    // The visible window whose title begins "Vanto - " + `page`, once there is one that was not
    // among `known` (`seconds` at most); empty when none shows.
    std::string waitForWindow(const std::string& page, int seconds, const std::vector<std::string>& known = {})
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        do {
            for (const std::string& window : visibleWindows()) {
                bool old = false;
                for (const std::string& one : known)
                    old = old || one == window;
                if (!old && titleOf(window).rfind("Vanto - " + page, 0) == 0)
                    return window;
            }
            pause(100);
        } while (std::chrono::steady_clock::now() < end);
        return {};
    }
    // The window's title once it begins "Vanto - " + `page` (`seconds` at most): the last title
    // seen otherwise, for the failure message.
    std::string waitForTitle(const std::string& window, const std::string& page, int seconds)
    {
        std::string title;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        do {
            title = titleOf(window);
            if (title.rfind("Vanto - " + page, 0) == 0)
                return "Vanto - " + page;
            pause(100);
        } while (std::chrono::steady_clock::now() < end);
        return title;
    }
    // A click that opens another page of the window, made again while the window still shows the
    // page it showed: on a loaded machine a click that comes as a window is first shown can be
    // lost. Five seconds between clicks, so that a click only slow to be served is not followed by
    // one on the page it opens. Answers as waitForTitle does.
    std::string clickForTitle(const std::string& window, int x, int y, const std::string& page, int seconds)
    {
        const std::string before = titleOf(window);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        std::string title;
        do {
            click(window, x, y);
            title = waitForTitle(window, page, 5);
            if (title == "Vanto - " + page)
                return title;
        } while (title == before && std::chrono::steady_clock::now() < end);
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(end - std::chrono::steady_clock::now());
        return waitForTitle(window, page, std::max(0, static_cast<int>(left.count())));
    }
    // Input goes without a pause after it: the X server keeps the order of the events, and every
    // step that changes the page is waited on by what it shows (a title, a window, a picture, a
    // pop-up).
    void click(const std::string& window, int x, int y)
    {
        tool({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
    }
    void doubleClick(const std::string& window, int x, int y)
    {
        tool({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "--repeat",
              "2", "--delay", "80", "1"});
    }
    void type(const std::string& text) { tool({"xdotool", "type", "--delay", "20", text}); }
    void key(std::vector<std::string> keys)
    {
        keys.insert(keys.begin(), {"xdotool", "key", "--delay", "50"});
        tool(keys);
    }
    // The SQL of one enrolment of the course of the code, enrolled on 5 February 2024 and commencing
    // on 4 March 2024, for the student S01 (Pat Quokka), with the rows its references name (a
    // delivery location, a brand, a delivery method and a report-to in Victoria), for a database's
    // client in the mode the walks' seeds run in.
    static std::string oneEnrolmentSql(const std::string& courseCode)
    {
        return "insert into Person (_ordinal, _created, _modified, gender, givenName, middleNames, surname) values "
               "(2, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 2, 'Pat', '', 'Quokka');"
               "insert into Student (_ordinal, _created, _modified, person, identifier) values (1, "
               "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, (select max(_identity) from Person), 'S01');"
               "insert into DeliveryLocation (_ordinal, _created, _modified, identifier, codeKey, name) values (1, "
               "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'MEL', '4D454C', 'Melbourne');"
               "insert into Brand (_ordinal, _created, _modified, name) values (1, CURRENT_TIMESTAMP, "
               "CURRENT_TIMESTAMP, 'Main');"
               "insert into DeliveryMethod (_ordinal, _created, _modified, name) values (1, CURRENT_TIMESTAMP, "
               "CURRENT_TIMESTAMP, 'Classroom');"
               "insert into ReportTo (_ordinal, _created, _modified, identifier, state) values (1, "
               "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, '0001', 2);"
               "insert into Enrolment (_ordinal, _created, _modified, defaultDeliveryLocation, "
               "defaultDeliveryMethod, brand, reportTo, student, course, status, enrolmentDate, commencementDate) "
               "values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, (select max(_identity) from DeliveryLocation), "
               "(select max(_identity) from DeliveryMethod), (select max(_identity) from Brand), (select "
               "max(_identity) from ReportTo), (select max(_identity) from Student), (select _identity from Course "
               "where identifier = '" +
            courseCode +
            "'), (select _identity from EnrolmentStatus where name = 'enrolled'), '2024-02-05', "
            "'2024-03-04');";
    }
    // From the home page's "Search Enrolments" (its line at searchY), the course's code typed and
    // accepted lists the course's one enrolment, which a double click opens; false when the
    // enrolment's view did not come.
    bool openTheCoursesEnrolment(const std::string& window, int searchY, const std::string& courseCode)
    {
        click(window, 366, searchY);
        if (waitForTitle(window, "Search Enrolments", 20) != "Vanto - Search Enrolments")
            return false;
        pause(500);
        type(courseCode);
        key({"Return"});
        pause(2000);
        doubleClick(window, 400, 408);
        if (waitForTitle(window, "Enrolment", 20) != "Vanto - Enrolment")
            return false;
        pause(1000);
        return true;
    }
    // A field of the window emptied and given the text.
    void fill(const std::string& window, int x, int y, const std::string& text)
    {
        click(window, x, y);
        // The field takes the focus only as the program handles the click, which a loaded machine
        // may put after the keys that follow; nothing outside shows the focus to wait on.
        pause(300);
        key({"ctrl+a", "BackSpace"});
        type(text);
    }
    // The window matched against its golden image "NAME.png" of the tests' data, looked at until it
    // matches (ten seconds at most, for the page to settle); a picture that never matches is kept
    // beside the build for a look.
    std::string matchesGolden(const std::string& window, const std::string& name, const std::vector<Mask>& masks = {})
    {
        const std::string shot = home + "/" + name + ".png";
        const std::string golden = std::string(VANTO_SOURCE_DIR) + "/source/tests/data/" + name + ".png";
        std::string verdict;
        for (int i = 0; i < 40; ++i) {
            tool({"import", "-window", window, shot});
            verdict = testing_support::comparedWithGolden(shot, golden, masks);
            if (verdict == "ok\n")
                return verdict;
            pause(250);
        }
        std::error_code ignored;
        std::filesystem::copy_file(shot, std::string(VANTO_BINARY_DIR) + "/" + name + ".png",
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        return verdict;
    }
    // Whether the window's pixel at x, y turns white within `seconds`.
    bool waitForWhite(const std::string& window, int x, int y, int seconds)
    {
        const std::string crop = "1x1+" + std::to_string(x) + "+" + std::to_string(y);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        do {
            const std::string pixel = tool({"import", "-window", window, "-crop", crop, "-depth", "8", "txt:-"});
            if (pixel.find("#FFFFFF") != std::string::npos)
                return true;
            pause(100);
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }
    // A click that opens a pop-up (a menu, an option list), made again until one shows: on a
    // loaded machine the first can come before the window takes input. Answers whether one shows.
    bool clickForPopup(const std::string& window, int x, int y)
    {
        const std::vector<std::string> shown = {"xdotool", "search", "--onlyvisible", "--classname", "Tessaveron"};
        // The windows of two programs open at one place: the one asked comes to the top first.
        tool({"xdotool", "windowraise", window});
        // A menu opens late on a loaded machine: a click again too soon would close it.
        for (int attempt = 0; attempt < 5; ++attempt) {
            const std::size_t before = linesOf(tool(shown)).size();
            click(window, x, y);
            for (int look = 0; look < 30; ++look) {
                if (linesOf(tool(shown)).size() > before)
                    return true;
                pause(100);
            }
        }
        return false;
    }
    // An item of an option list picked: the list opened from its box at x, y, then its item at
    // itemY clicked until the list closes. A click that comes while the list is still mapping is
    // lost on a loaded machine, and keys sent after it would go to the list instead of the page.
    bool choose(const std::string& window, int x, int y, int itemY)
    {
        const std::vector<std::string> shown = {"xdotool", "search", "--onlyvisible", "--classname", "Tessaveron"};
        const std::size_t before = linesOf(tool(shown)).size();
        if (!clickForPopup(window, x, y))
            return false;
        for (int attempt = 0; attempt < 5; ++attempt) {
            click(window, x, itemY);
            for (int look = 0; look < 30; ++look) {
                if (linesOf(tool(shown)).size() <= before)
                    return true;
                pause(100);
            }
        }
        return false;
    }
    // File > Exit of the window (the last item of its File menu), asked again until the menu
    // opens; answers the program's exit code, or -1 when it still runs thirty seconds on (it is
    // then killed, so that a hang fails the test instead of holding the run up).
    int exitThroughFileMenu(std::size_t program, const std::string& window)
    {
        std::future<int> ended =
            std::async(std::launch::async, [pid = programs[program]] { return platform::waitForProcess(pid); });
        if (clickForPopup(window, 15, 10))
            key({"Up", "Return"});
        if (ended.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            (void)platform::system::kill(programs[program], SIGKILL);
            ended.wait();
            programs[program] = 0;
            return -1;
        }
        programs[program] = 0;
        return ended.get();
    }
    // File > Exit of the console shown again, then of the home window: the console only hides
    // while the home window is open (the home window needs it), and the home window's close then
    // closes the hidden console too. Answers as exitThroughFirstThenLast does.
    int exitThroughConsoleThenHome(std::size_t program, const std::string& console, const std::string& homeWindow)
    {
        return exitThroughFirstThenLast(program, console, homeWindow);
    }
    // File > Exit of `first`, which leaves `last` the only window shown and the program running,
    // then of `last`, which ends the program. Answers the program's exit code as
    // exitThroughFileMenu does; -2 when `first` did not go or the program ended with it.
    int exitThroughFirstThenLast(std::size_t program, const std::string& first, const std::string& last)
    {
        if (clickForPopup(first, 15, 10))
            key({"Up", "Return"});
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (visibleWindows() != std::vector<std::string>{last} && std::chrono::steady_clock::now() < end)
            pause(100);
        if (visibleWindows() != std::vector<std::string>{last} || !platform::processRuns(programs[program]))
            return -2;
        return exitThroughFileMenu(program, last);
    }
    // An opener in place of the desktop's that notes each document it is asked to open and keeps a
    // copy of the last as the file `copy` of the home folder, as the program removes its temporary
    // folders when it ends; without a copy (a folder opened) it only notes.
    void standInOpener(const std::string& copy)
    {
        std::filesystem::create_directories(home + "/bin");
        {
            std::ofstream opener(home + "/bin/xdg-open");
            opener << "#!/bin/sh\n";
            if (!copy.empty())
                opener << "cp \"$1\" '" << home << "/" << copy << "' && ";
            opener << "printf '%s\\n' \"$1\" >> '" << home << "/opened'\n";
        }
        std::filesystem::permissions(home + "/bin/xdg-open", std::filesystem::perms::owner_all);
    }
    // The documents the stand-in opener was asked to open so far, one a line, waited for up to
    // `seconds`.
    std::string openedDocuments(int seconds)
    {
        const std::string noted = home + "/opened";
        for (int i = 0; i < seconds * 4; ++i) {
            if (std::filesystem::exists(noted)) {
                pause(250);
                return testing_support::readFile(noted);
            }
            pause(250);
        }
        return {};
    }
    // An installation's switch (a 32-bit value of 1 under the application's key) in the machine's
    // key store, which the programs the walk starts read.
    void switchInstallationOn(const std::string& value)
    {
        const std::string folder = home + "/machine/Tessaveron";
        std::filesystem::create_directories(folder);
        platform::KeyFile machine(folder + "/LocalMachine.keys", true);
        const std::string key = "Software\\Tessaveron\\Vanto";
        ASSERT_EQ(machine.createKey(key), platform::KeyFile::Success);
        ASSERT_EQ(machine.setValue(key, value, platform::REG_DWORD, std::string("\1\0\0\0", 4)),
                  platform::KeyFile::Success);
    }
    // The LocalDB server's socket, or empty while none runs.
    std::string localSocket()
    {
        std::error_code ignored;
        const std::filesystem::path folder = runtime + "/Tessaveron";
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
            if (entry.path().filename().string().rfind("LocalDB-", 0) == 0 &&
                std::filesystem::exists(entry.path() / "socket"))
                return (entry.path() / "socket").string();
        return {};
    }
    // The server's client of the LocalDB database, holding `lock` until the walk ends it; its
    // index in `programs`.
    std::size_t holdLock(const std::string& lock)
    {
        programs.push_back(platform::startProcess(
            "/usr/bin/env",
            {"mariadb", "--no-defaults", "-S", localSocket(), "-uroot", "FirstDb", "-e", lock + "; select sleep(300)"},
            ""));
        return programs.size() - 1;
    }
    void release(std::size_t client)
    {
        platform::endProcess(programs[client]);
        programs[client] = 0;
    }
    // Whether the client's lock is taken (its sleep has begun) within `seconds`.
    bool lockTaken(int seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        do {
            if (localSql("FirstDb",
                         "select count(*) from information_schema.processlist where info like 'select "
                         "sleep%'") == "1\n")
                return true;
            pause(100);
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }
    // The process ids of the LocalDB servers that still run.
    std::vector<pid_t> localServers()
    {
        std::vector<pid_t> servers;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(runtime + "/Tessaveron", ignored)) {
            std::ifstream pidFile(entry.path() / "pid");
            pid_t pid = 0;
            if (pidFile >> pid && platform::processRuns(pid))
                servers.push_back(pid);
        }
        return servers;
    }
    void endLocalServers()
    {
        for (pid_t server : localServers())
            platform::askProcessToEnd(server);
    }
    std::string localSql(const std::string& database, const std::string& sql)
    {
        return tool({"mariadb", "--no-defaults", "-S", localSocket(), "-uroot", "-N", "-B", database, "-e", sql});
    }
    // The walk's SQL through the server's own client, one text for both servers: identifiers in
    // double quotes, which MariaDB is told to take as PostgreSQL does.
    std::string walkSql(const std::string& sql)
    {
        if (postgresDatabase.empty())
            return localSql(localDatabase, "set sql_mode = concat(@@sql_mode, ',ANSI_QUOTES'); " + sql);
        return testsupport::runSql(testsupport::Server::PostgreSQL, postgresDatabase, sql);
    }
    // Whether the walk's SQL answers `expected` within `seconds`.
    bool sqlAnswers(const std::string& sql, const std::string& expected, int seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        do {
            if (walkSql(sql) == expected)
                return true;
            pause(200);
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }
    // The first screens up to the data source kind page, which is checked against its image.
    std::string reachKindPage()
    {
        std::string console = waitForWindow("Add Data Source", 60);
        if (console.empty())
            return console;
        EXPECT_EQ(std::vector<std::string>{console}, visibleWindows());
        EXPECT_EQ("ok\n", matchesGolden(console, "first-start-kind"));
        return console;
    }
    // A LocalDB data source added and its database made, up to the login page.
    void addLocalDB(const std::string& console, bool prompting)
    {
        click(console, 430, 146);
        type("First");
        key({"Tab"});
        type("FirstDb");
        if (prompting) {
            // "Prompt for:" opens its list over the box; its first item asks for both.
            EXPECT_TRUE(clickForPopup(console, 520, 193));
            click(console, 520, 155);
        }
        EXPECT_EQ("ok\n",
                  matchesGolden(console, prompting ? "first-start-localdb-prompting" : "first-start-localdb-edit"));
        key({"ctrl+s"});
        ASSERT_EQ("Vanto - View Data Source", waitForTitle(console, "View Data Source", 20));
        // The paths name the private home folder.
        EXPECT_EQ("ok\n", matchesGolden(console, "first-start-localdb-view", {{360, 175, 640, 36}}));
        click(console, 414, 244);
        ASSERT_EQ("Vanto - Log in", waitForTitle(console, "Log in", 60));
        EXPECT_TRUE(std::filesystem::exists(home + "/data/Tessaveron/Vanto/FirstDb_data.mdf"));
    }

    // The user's odbc.ini with the psqlODBC DSN "VantoFirst" for a database of the PostgreSQL test
    // server; `more`: further lines of its section. Another DSN is added after it (a section of
    // its own) when `section` names another.
    void writeDsn(const std::string& database, const std::string& more, const std::string& section = "VantoFirst")
    {
        std::ofstream(home + "/.odbc.ini", section == "VantoFirst" ? std::ios::trunc : std::ios::app)
            << "[" << section << "]\nDriver=PostgreSQL Unicode\nServername="
            << testsupport::serverAddress(testsupport::Server::PostgreSQL) << "\nDatabase=" << database << "\n"
            << more;
    }
    // From the kind page: an ODBC data source "Postgres" that names the DSN, its editor still open.
    void nameOdbcSource(const std::string& console)
    {
        click(console, 400, 410);
        type("Postgres");
        key({"Tab"});
        type("VantoFirst");
    }

    // The password of the shared PostgreSQL user that guestOnNewPostgreSQL keeps in its data source.
    const std::string sharedPassword = "Shared-7";
    // The program started (its index in `program`) for its first start: a LocalDB data source that
    // asks for user name and password (or, not `prompting`, the default one, which asks for
    // nothing) and its new database, signed in as the guest (no user yet: any login name does). The
    // guest's home window, or empty.
    std::string guestOnNewLocalDB(std::size_t& program, bool prompting = true)
    {
        program = start();
        const std::string console = reachKindPage();
        EXPECT_FALSE(console.empty()) << "no data source kind page";
        if (console.empty())
            return {};
        addLocalDB(console, prompting);
        if (::testing::Test::HasFatalFailure())
            return {};
        const std::string guestHome =
            prompting ? signIn(console, "alice", "anything", 180) : signInWithEnter(console, 180);
        EXPECT_FALSE(guestHome.empty()) << titleOf(console);
        return guestHome;
    }
    // The same on a new database of the PostgreSQL test server (its name begins with `prefix`),
    // through an ODBC data source in shared authentication mode: the server's user and password
    // are kept in the definition and the login page asks for the Vanto user's name and password.
    // Not `shared`, the data source is as "Add ODBC Data Source" makes it (server authentication):
    // the login page asks for the server's own login, "postgres" (whom the test server asks no
    // password of). `beforeSave` looks at the definition's page before it is saved.
    std::string guestOnNewPostgreSQL(std::size_t& program, const std::string& prefix,
                                     const std::function<void(const std::string&)>& beforeSave = {}, bool shared = true)
    {
        postgresDatabase = testsupport::uniqueDatabaseName(prefix);
        testsupport::createDatabase(testsupport::Server::PostgreSQL, postgresDatabase);
        writeDsn(postgresDatabase, "");
        program = start();
        const std::string console = reachKindPage();
        EXPECT_FALSE(console.empty()) << "no data source kind page";
        if (console.empty())
            return {};
        nameOdbcSource(console);
        if (shared) {
            // "Mode:" opens its list with the chosen item over the box, "Shared Authentication"
            // below it.
            EXPECT_TRUE(choose(console, 515, 170, 189));
            fill(console, 600, 216, "postgres");
            fill(console, 600, 239, sharedPassword);
        }
        if (beforeSave)
            beforeSave(console);
        key({"ctrl+s"});
        EXPECT_EQ("Vanto - Log in", waitForTitle(console, "Log in", 20));
        // The connection is the shared user's, or the login's typed.
        const std::string guestHome = signIn(console, shared ? "alice" : "postgres", "anything", 180);
        EXPECT_FALSE(guestHome.empty()) << titleOf(console);
        return guestHome;
    }

    // The login and the password typed on the log-in page, then Return.
    void typeLogin(const std::string& console, const char* login, const char* password)
    {
        fill(console, 550, 132, login);
        fill(console, 550, 155, password);
        key({"Return"});
    }
    // The home window once the log-in went through, or empty.
    std::string signIn(const std::string& console, const char* login, const char* password, int seconds = 120)
    {
        typeLogin(console, login, password);
        return waitForWindow("Home", seconds, {console});
    }
    // Return on the log-in page as it comes, whose data source list has the focus: a data source
    // that asks for nothing signs in at once. The home window once it went through, or empty.
    std::string signInWithEnter(const std::string& console, int seconds = 120)
    {
        tool({"xdotool", "windowfocus", "--sync", console});
        key({"Return"});
        return waitForWindow("Home", seconds, {console});
    }
    // The program started again on the database made before and signed in as the login with the
    // password "secret": the home window, or empty; `console` is the log-in page's window.
    std::string signInAgain(std::size_t& program, std::string& console, const char* login)
    {
        program = start();
        console = waitForWindow("Log in", 60);
        if (console.empty())
            return {};
        const std::string homeWindow = signIn(console, login, "secret");
        EXPECT_FALSE(homeWindow.empty()) << titleOf(console);
        return homeWindow;
    }
    // File > Console of the home window: whether the console shows.
    bool showConsole(const std::string& homeWindow, const std::string& console)
    {
        if (!clickForPopup(homeWindow, 15, 10))
            return false;
        click(homeWindow, 40, 61);
        return waitForTitle(console, "Console", 20) == "Vanto - Console";
    }
    // Alice's program signed in, with its console shown again from the home window's File menu:
    // the console window, or empty with the step that did not come recorded as a failure.
    std::string signedInConsole()
    {
        makeAlicesDatabase();
        if (HasFatalFailure())
            return {};
        std::size_t program = 0;
        std::string console;
        const std::string homeWindow = signInAgain(program, console, "alice");
        if (homeWindow.empty()) {
            ADD_FAILURE() << "no home window";
            return {};
        }
        if (!showConsole(homeWindow, console)) {
            ADD_FAILURE() << "no console";
            return {};
        }
        return console;
    }
    // What a walk does on the way through "Add a User": after the surname is typed, once the form
    // is filled before the save that asks for the password, that save itself (Ctrl+S when none is
    // given), and on the password page once both fields are filled.
    struct UserSteps {
        std::function<void()> afterSurname;
        std::function<void()> beforePasswordPage;
        std::function<void()> save;
        std::function<void()> onPasswordPage;
    };
    // "Add a User" of the users page (its place in the menu as the list shows it): the
    // identification step first, then the whole form with the role's name, and the password typed
    // twice (none typed when it is null); the list again once saved.
    void addUserThroughPages(const std::string& window, int addY, const char* surname, const char* given,
                             const char* login, const char* role, const char* password, const UserSteps& steps = {})
    {
        click(window, 60, addY);
        ASSERT_EQ("Vanto - Add User", waitForTitle(window, "Add User", 20));
        pause(500);
        type(surname);
        if (steps.afterSurname)
            steps.afterSurname();
        key({"Tab"});
        type(given);
        key({"Tab"});
        // The gender's list opens below its box.
        ASSERT_TRUE(choose(window, 467, 180, 217));
        pause(500);
        // The check's thread finds nobody; nothing but the picture shows the form's change, whose
        // role entry (white) stands where the identification step has none.
        key({"ctrl+s"});
        ASSERT_TRUE(waitForWhite(window, 690, 176, 30)) << "no user form";
        type(login);
        fill(window, 690, 176, role);
        key({"Tab"});
        pause(1000);
        if (steps.beforePasswordPage)
            steps.beforePasswordPage();
        if (steps.save)
            steps.save();
        else
            key({"ctrl+s"});
        ASSERT_EQ("Vanto - Set Password", waitForTitle(window, "Set Password", 20));
        if (password != nullptr) {
            fill(window, 590, 193, password);
            fill(window, 590, 218, password);
        }
        if (steps.onPasswordPage)
            steps.onPasswordPage();
        key({"ctrl+s"});
        ASSERT_EQ("Vanto - Users", waitForTitle(window, "Users", 20));
    }

    // The user "alice" with the password "secret" (an MD5-crypt hash written with the server's
    // client), of a role of her own that may do everything with every entry.
    void addAlice()
    {
        const std::string hash =
            linesOf(testing_support::runTool({"openssl", "passwd", "-1", "-salt", "abcdefgh", "secret"}).output)[0];
        localSql(
            "FirstDb",
            "insert into Role (_ordinal, _created, _modified, name) values (1, CURRENT_TIMESTAMP, "
            "CURRENT_TIMESTAMP, 'Administrators');"
            "insert into Person (_ordinal, _created, _modified, gender, givenName, middleNames, surname) "
            "values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 3, 'Alice', '', 'Smith');"
            "insert into User (_ordinal, _created, _modified, login, pass, person, role, type) values (1, "
            "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'alice', '" +
                hash +
                "', (select max(_identity) from Person), (select max(_identity) from Role), 2);"
                "insert into DefaultEntryPermission (_ordinal, _created, _modified, sequence, role, `add`, `drop`, "
                "edit, view) values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 1, (select max(_identity) from "
                "Role), 1, 1, 1, 1)");
    }

    // A LocalDB data source "First" made on the first start, its database "FirstDb" with the schema
    // and alice (addAlice), and whatever `more` writes; the program has ended when it returns, and
    // the next start meets the log-in page. Every walk that begins so begins alike: the first of a
    // run makes the database through the pages in a home of its own (alicesHomeThroughThePages),
    // and each walk starts from a copy of that home, where `more` writes on the walk's own LocalDB
    // server, started and stopped as a program does. A walk whose first start differs (settings or
    // machine keys of its own) makes its database through the pages, `more` written while the
    // guest is signed in.
    void makeAlicesDatabase(const std::function<void()>& more = {})
    {
        if (!environment.empty() || std::filesystem::exists(home + "/machine")) {
            alicesHomeThroughThePages(more);
            return;
        }
        copyAlicesHome();
        if (HasFatalFailure() || !more)
            return;
        onLocalServer(more);
    }
    // `work` on the walk's own LocalDB server while no program of the walk runs: the server started
    // and stopped as a program does.
    void onLocalServer(const std::function<void()>& work)
    {
        const std::string instances = home + "/data/Tessaveron/Vanto/LocalDB";
        std::string instance;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(instances, ignored))
            instance = entry.path().filename().string();
        ASSERT_FALSE(instance.empty()) << "no LocalDB instance in " << instances;
        // The server finds its folders as the walk's programs do, through the home's settings.
        testing_support::EnvironmentScope settings;
        settings.set("HOME", home).set("XDG_DATA_HOME", home + "/data").set("XDG_RUNTIME_DIR", runtime);
        try {
            platform::LocalDbServer::ensureRunning(instance);
        } catch (const std::exception& failure) {
            FAIL() << "the walk's LocalDB server did not start: " << failure.what();
        }
        work();
        // Asked to end through its client, the server ends at once; a SIGTERM that comes a moment
        // after it started was seen to wait out the minute before the kill.
        localSql("mysql", "shutdown");
        platform::LocalDbServer::release(instance);
    }

    // Alice's home made through the pages from the first start: the program started on the kind
    // page, the data source added and its database made, the guest signed in, alice added and
    // `more` written, the program ended through its File menu.
    void alicesHomeThroughThePages(const std::function<void()>& more = {})
    {
        const std::size_t program = start();
        const std::string console = reachKindPage();
        ASSERT_FALSE(console.empty()) << "no data source kind page";
        addLocalDB(console, true);
        // No user yet: any login name signs in without a user.
        const std::string homeWindow = signIn(console, "alice", "anything", 180);
        ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
        addAlice();
        ASSERT_EQ("1\n", localSql("FirstDb", "select count(*) from User"));
        if (more)
            more();
        ASSERT_EQ(0, exitThroughFileMenu(program, homeWindow));
    }

    // The walk's home given what alice's home made through the pages holds, the walk's own files
    // kept. That home lies beside the walks' homes, its name as long as theirs (the pages show
    // paths in it), one for each build folder; it is made again when the program or the tests
    // were built again, or on another day (the rows carry the day they were made). Walks of
    // other processes wait for the one that makes it.
    void copyAlicesHome()
    {
        const std::string build = std::string(VANTO_BINARY_DIR);
        char name[7];
        std::snprintf(name, sizeof name, "%06zx", std::hash<std::string>{}(build) % 0x1000000);
        const std::string made = std::filesystem::temp_directory_path().string() + "/vanto-alice-" + name;
        const std::string lockFolder = made + "-lock";
        ASSERT_TRUE(platform::makeFolders(lockFolder)) << "no folder " << lockFolder;
        platform::Result<platform::FolderLock> lock = platform::FolderLock::take(lockFolder);
        ASSERT_TRUE(lock) << "no lock on " << lockFolder << ": " << lock.error().message();
        const std::string key =
            builtAt(build + "/vanto") + builtAt(platform::executableFile()) + std::to_string(com::todayDayNumber());
        if (testing_support::readFile(made + ".key") != key) {
            (void)platform::removeFile(made + ".key");
            testing_support::removeTree(made);
            makeAlicesHomeIn(made);
            if (HasFatalFailure()) {
                testing_support::removeTree(made);
                return;
            }
            testing_support::writeFile(made + ".key", key);
        }
        std::error_code failure;
        std::filesystem::copy(made, home,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing,
                              failure);
        ASSERT_FALSE(failure) << "alice's home not copied from " << made << ": " << failure.message();
        // The database's data file names the server's data folder, which is the walk's now.
        const std::string dataFile = home + "/data/Tessaveron/Vanto/FirstDb_data.mdf";
        std::string text = testing_support::readFile(dataFile);
        for (std::size_t at; (at = text.find(made + "/")) != std::string::npos;)
            text.replace(at, made.size(), home);
        testing_support::writeFile(dataFile, text);
    }
    static std::string builtAt(const std::string& file)
    {
        std::error_code sizeFailure;
        std::error_code timeFailure;
        const std::uintmax_t size = std::filesystem::file_size(file, sizeFailure);
        const auto written = std::filesystem::last_write_time(file, timeFailure);
        if (sizeFailure || timeFailure)
            return "missing " + file + "\n";
        return file + " " + std::to_string(size) + " " + std::to_string(written.time_since_epoch().count()) + "\n";
    }
    // alicesHomeThroughThePages in the folder, with a runtime folder of its own and none of the
    // walk's settings; a server it leaves ends with it.
    void makeAlicesHomeIn(const std::string& folder)
    {
        ASSERT_TRUE(platform::makePrivateFolder(folder)) << "no folder " << folder;
        platform::Result<std::string> runtimeMade = platform::makeUniqueFolder("/tmp/vfr-XXXXXX");
        ASSERT_TRUE(runtimeMade) << runtimeMade.error().message();
        const std::string walkHome = std::exchange(home, folder);
        const std::string walkRuntime = std::exchange(runtime, *runtimeMade);
        const bool walkOutput = std::exchange(keepOutput, false);
        alicesHomeThroughThePages();
        keepOutput = walkOutput;
        // The pictures looked at on the way are the walk's, not part of the home.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
            if (entry.path().extension() == ".png")
                std::filesystem::remove(entry.path(), ignored);
        endLocalServers();
        testing_support::removeTree(runtime);
        home = walkHome;
        runtime = walkRuntime;
    }

    // What the guest's walk runs on: the private LocalDB server's database (`localDatabase`), or
    // (when named) a database of the PostgreSQL test server reached through an ODBC data source.
    std::string postgresDatabase;
    std::string localDatabase = "FirstDb";
    testing_support::XvfbServer xvfb;
    // Whether start() keeps what the program writes in the files "program-output" and
    // "program-errors" of the home folder.
    bool keepOutput = false;
    // Further "NAME=value" settings of the programs the walk starts.
    std::vector<std::string> environment;
    std::string home;
    std::string runtime;
    std::vector<pid_t> programs;
};

}  // namespace program_walk
