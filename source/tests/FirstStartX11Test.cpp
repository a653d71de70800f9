// The first start of the program as a person meets it, on a private Xvfb with a home, XDG folders
// and LocalDB runtime folder of its own: the console's walk finds no data source and opens the
// data source kind page; a new data source is defined, its database made and logged in to, the
// schema written, and the home window opens with the console hidden. Keys and clicks go in through
// xdotool; each page is compared with its golden image (VANTO_UPDATE_GOLDEN=1 makes the pictures
// the golden images), with the regions that hold the machine's paths or the time painted over.
// What the database holds afterwards is read with the server's own client.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <regex>

#include "Application/Application.h"
#include "ProgramWalk.h"

namespace {

using program_walk::linesOf;
using program_walk::Mask;

class FirstStart : public program_walk::ProgramWalk {
protected:
    // The window against its golden image "first-start-NAME.png".
    std::string matches(const std::string& window, const std::string& name, const std::vector<Mask>& masks = {})
    {
        return matchesGolden(window, "first-start-" + name, masks);
    }
    std::string homeMatches(const std::string& window) { return matches(window, "home", {{385, 145, 300, 22}}); }
    // A refused password: the error page as drawn, then back on the log-in page.
    void expectRefused(const std::string& console, const char* login, const char* password)
    {
        typeLogin(console, login, password);
        ASSERT_EQ("Vanto - Error", waitForTitle(console, "Error", 60));
        EXPECT_EQ("ok\n", matches(console, "incorrect-password"));
        click(console, 40, 116);
        ASSERT_EQ("Vanto - Log in", waitForTitle(console, "Log in", 20));
    }

    // The walk's database as the server's dump tool writes it (LocalDB's only while the program runs).
    std::string walkDump()
    {
        if (postgresDatabase.empty())
            return tool({"mariadb-dump", "--no-defaults", "-S", localSocket(), "-uroot", "FirstDb"});
        return tool({"pg_dump", "-h", testsupport::serverAddress(testsupport::Server::PostgreSQL), "-U", "postgres",
                     postgresDatabase});
    }
    // The guest's walk from alice's guest home page on: the program `first` ends on the way, and
    // the walk's last program has exited when it returns.
    void guestBecomesAUser(std::size_t first, std::string homeWindow);
    // How far the home page's lines stand above the LocalDB home page's (an ODBC data source's
    // has no "LocalDB:" line), and what its pictures' names begin with.
    int homeRise = 0;
    std::string homePictures;
    // The texts that must be written nowhere: the users' passwords (a part of each is enough) and
    // any a data source keeps.
    std::vector<std::string> plainPasswords = {"Wonder-", "Builder-"};
};

// The LocalDB walk: the database is made on the private server, the login writes the schema, and
// the guest reaches home; File > Exit there ends the program, which stops the server.
// Help > About opens the maker's site through the desktop's opener (here a script of the test's own
// that writes what it was given).
TEST_F(FirstStart, HelpAboutOpensTheMakersSite)
{
    std::filesystem::create_directories(home + "/bin");
    const std::string opened = home + "/opened";
    {
        std::ofstream opener(home + "/bin/xdg-open");
        opener << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << opened << "'\n";
    }
    std::filesystem::permissions(home + "/bin/xdg-open", std::filesystem::perms::owner_all);
    start();
    std::string console = reachKindPage();
    ASSERT_FALSE(console.empty()) << "no data source kind page";
    ASSERT_TRUE(clickForPopup(console, 131, 10)) << "no Help menu";
    key({"Up", "Return"});
    std::string text;
    for (int i = 0; i < 100 && text.empty(); ++i) {
        pause(100);
        text = testing_support::readFile(opened);
    }
    EXPECT_EQ(std::string(Application::website()) + "\n", text);
}

// With xdg-open there but no browser set (it answers 3), Help > About ends on the window's error
// page, which names the address and says no program is set to open web addresses.
TEST_F(FirstStart, HelpAboutWithoutABrowserSaysSo)
{
    std::filesystem::create_directories(home + "/bin");
    std::ofstream(home + "/bin/xdg-open") << "#!/bin/sh\nexit 3\n";
    std::filesystem::permissions(home + "/bin/xdg-open", std::filesystem::perms::owner_all);
    start();
    std::string console = reachKindPage();
    ASSERT_FALSE(console.empty()) << "no data source kind page";
    ASSERT_TRUE(clickForPopup(console, 131, 10)) << "no Help menu";
    key({"Up", "Return"});
    EXPECT_EQ("Vanto - Error", waitForTitle(console, "Error", 20));
    EXPECT_EQ("ok\n", matchesGolden(console, "first-start-about-without-browser"));
}

// Import Data Source asks through the toolkit's drawn open dialog: a cancelled dialog leaves the
// page as it was; a file that is no sign-on file is refused with its failure, the page kept.
TEST_F(FirstStart, ImportingADataSourceAsksForTheFile)
{
    const std::string nonsense = home + "/nonsense.dsn";
    {
        std::ofstream file(nonsense);
        file << "this is no data source\n";
    }
    start();
    std::string console = reachKindPage();
    ASSERT_FALSE(console.empty()) << "no data source kind page";
    const std::vector<std::string> shown = {"xdotool", "search", "--onlyvisible", "--classname", "Tessaveron"};
    auto windows = [&] { return linesOf(tool(shown)).size(); };
    const std::size_t before = windows();
    ASSERT_TRUE(clickForPopup(console, 347, 102)) << "no file dialog";
    key({"Escape"});
    for (int i = 0; i < 50 && windows() > before; ++i)
        pause(100);
    EXPECT_EQ(before, windows());
    EXPECT_EQ(0u, titleOf(console).rfind("Vanto - Add Data Source", 0)) << titleOf(console);

    ASSERT_TRUE(clickForPopup(console, 347, 102)) << "no file dialog";
    type(nonsense);
    key({"Return"});
    for (int i = 0; i < 50 && windows() > before; ++i)
        pause(100);
    EXPECT_EQ(before, windows());
    // The error page names the file, the row and column and what was wrong there.
    EXPECT_EQ("Vanto - Error", waitForTitle(console, "Error", 20));
}

// Tools > Display Options opens the toolkit's font chooser in a window of its own; Escape closes it.
TEST_F(FirstStart, DisplayOptionsOpensTheFontChooser)
{
    start();
    std::string console = reachKindPage();
    ASSERT_FALSE(console.empty()) << "no data source kind page";
    ASSERT_TRUE(clickForPopup(console, 89, 10)) << "no Tools menu";
    key({"Down", "Return"});
    std::vector<std::string> chooser;
    for (int i = 0; i < 100 && chooser.empty(); ++i) {
        pause(100);
        chooser = linesOf(tool({"xdotool", "search", "--onlyvisible", "--name", "Font"}));
    }
    ASSERT_FALSE(chooser.empty()) << "no font chooser";
    key({"Escape"});
    for (int i = 0; i < 50 && !chooser.empty(); ++i) {
        pause(100);
        chooser = linesOf(tool({"xdotool", "search", "--onlyvisible", "--name", "Font"}));
    }
    EXPECT_TRUE(chooser.empty());
    EXPECT_FALSE(titleOf(console).empty());
}

TEST_F(FirstStart, LocalDBOnThePrivateServer)
{
    const std::size_t program = start();
    const std::string console = reachKindPage();
    ASSERT_FALSE(console.empty()) << "no data source kind page";
    // The desktop entry's StartupWMClass names the class of the program's windows.
    std::ifstream entryFile(std::string(VANTO_SOURCE_DIR) + "/source/program/vanto.desktop");
    std::string line, startupClass;
    while (std::getline(entryFile, line))
        if (line.rfind("StartupWMClass=", 0) == 0)
            startupClass = line.substr(15);
    EXPECT_EQ("Vanto", startupClass);
    const std::string windowClass = tool({"xprop", "-id", console, "WM_CLASS"});
    EXPECT_TRUE(windowClass.ends_with(", \"" + startupClass + "\"\n")) << windowClass;
    addLocalDB(console, false);
    EXPECT_EQ("ok\n", matches(console, "login"));
    click(console, 40, 186);
    const std::string homeWindow = waitForWindow("Home", 180, {console});
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    EXPECT_EQ("ok\n", homeMatches(homeWindow));
    EXPECT_EQ(std::vector<std::string>{homeWindow}, visibleWindows()) << "the console stays hidden";

    EXPECT_EQ("226\n", localSql("FirstDb", "select version from Framework"));
    EXPECT_EQ("4\n",
              localSql("FirstDb",
                       "select count(*) from information_schema.tables where table_schema = "
                       "'FirstDb' and table_name in ('Session', 'User', 'Student', 'Enrolment')"));
    EXPECT_LT(176,
              std::stoi(localSql("FirstDb",
                                 "select count(*) from information_schema.tables where "
                                 "table_schema = 'FirstDb'")));
    // The guest has no session row.
    EXPECT_EQ("0\n", localSql("FirstDb", "select count(*) from Session"));
    // The first sign-in gave the new database its built-in event templates.
    EXPECT_EQ("18\n", localSql("FirstDb", "select count(*) from EventTemplateBuiltin"));
    const std::vector<pid_t> servers = localServers();
    EXPECT_EQ(1u, servers.size());

    // From the home page's out-of-date line to the postcode page, whose Import asks for the
    // national file through the drawn dialog: a cancelled dialog changes nothing, and a nonsense
    // file is refused with its failure ("Unknown postcode file header" and its row).
    const std::string nonsense = home + "/standard_postcode_file_pc001_01012024.csv";
    std::ofstream(nonsense) << "this is no postcode listing\n";
    click(homeWindow, 576, 291);
    ASSERT_EQ("Vanto - Australian suburb and postcode data",
              waitForTitle(homeWindow, "Australian suburb and postcode data", 20));
    ASSERT_TRUE(clickForPopup(homeWindow, 508, 425)) << "no file dialog";
    key({"Escape"});
    pause(500);
    EXPECT_EQ("Vanto - Australian suburb and postcode data",
              waitForTitle(homeWindow, "Australian suburb and postcode data", 5));
    ASSERT_TRUE(clickForPopup(homeWindow, 508, 425)) << "no file dialog";
    type(nonsense);
    key({"Return"});
    EXPECT_EQ("Vanto - Error", waitForTitle(homeWindow, "Error", 30));

    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
    for (int i = 0; i < 100 && !localServers().empty(); ++i)
        pause(100);
    EXPECT_TRUE(localServers().empty()) << "the LocalDB server still runs";
}

// The same walk through an ODBC data source that names a psqlODBC DSN of the user's odbc.ini.
TEST_F(FirstStart, PostgreSQLThroughAnOdbcDsn)
{
    const std::string database = testsupport::uniqueDatabaseName("first");
    testsupport::createDatabase(testsupport::Server::PostgreSQL, database);
    writeDsn(database, "Username=postgres\n");
    const std::size_t program = start();
    const std::string console = reachKindPage();
    ASSERT_FALSE(console.empty()) << "no data source kind page";
    nameOdbcSource(console);
    EXPECT_EQ("ok\n", matches(console, "odbc-edit"));
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Log in", waitForTitle(console, "Log in", 20));
    // The server trusts its local socket: any password does.
    const std::string homeWindow = signIn(console, "postgres", "any", 180);
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    EXPECT_EQ(std::vector<std::string>{homeWindow}, visibleWindows());

    using testsupport::runSql;
    EXPECT_EQ("226",
              linesOf(runSql(testsupport::Server::PostgreSQL, database, "select version from \"Framework\""))[0]);
    EXPECT_LT(176,
              std::stoi(runSql(testsupport::Server::PostgreSQL, database,
                               "select count(*) from information_schema.tables where table_schema = 'public'")));
    EXPECT_EQ(
        "18",
        linesOf(runSql(testsupport::Server::PostgreSQL, database, "select count(*) from \"EventTemplateBuiltin\""))[0]);
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
    EXPECT_EQ("0", linesOf(runSql(testsupport::Server::PostgreSQL, database, "select count(*) from \"Session\""))[0]);
    testsupport::dropDatabase(testsupport::Server::PostgreSQL, database);
}

// With a user row (an MD5-crypt hash written with the server's client) and a data source that
// asks for user name and password: a wrong password shows "Incorrect password" and the login page
// again, the right one reaches home with the user's session row, and a second program of that
// user meets the already-logged-in section, and signs in by itself once the first has gone with
// its session row. On the way, alice backs the database up from home (its page names the file) and
// opens Enrolments by Funding, whose search refuses an impossible date with the date entry's own
// message.
TEST_F(FirstStart, AUserSignsInOnceAtATime)
{
    makeAlicesDatabase();
    ASSERT_FALSE(HasFatalFailure());

    std::size_t first = start();
    std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    expectRefused(console, "alice", "wrong");
    ASSERT_FALSE(HasFatalFailure());
    std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    EXPECT_EQ("alice\n", localSql("FirstDb", "select login from Session join User on User._identity = Session.user"));
    click(homeWindow, 407, 103);
    ASSERT_EQ("Vanto - Backup LocalDB Database", waitForTitle(homeWindow, "Backup LocalDB Database", 20));
    // The page stays once the backup is made, to name its file (the path holds the time).
    const std::filesystem::path backups = home + "/Documents/Vanto backups";
    bool made = false;
    for (int i = 0; i < 300 && !made; ++i) {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(backups, ignored))
            made = made || entry.path().extension() == ".bak";
        if (!made)
            pause(100);
    }
    EXPECT_TRUE(made) << "no backup in " << backups;
    EXPECT_EQ("ok\n", matches(homeWindow, "backup-made", {{288, 95, 680, 32}}));
    click(homeWindow, 47, 186);
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
    click(homeWindow, 400, 532);
    ASSERT_EQ("Vanto - Enrolments by Funding", waitForTitle(homeWindow, "Enrolments by Funding", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "funding"));
    fill(homeWindow, 440, 180, "32/13/2020");
    click(homeWindow, 43, 186);
    EXPECT_EQ("ok\n", matches(homeWindow, "funding-impossible-date"));

    const std::size_t second = start();
    const std::string secondConsole = waitForWindow("Log in", 60, {console, homeWindow});
    ASSERT_FALSE(secondConsole.empty());
    fill(secondConsole, 550, 132, "alice");
    fill(secondConsole, 550, 155, "secret");
    key({"Return"});
    ASSERT_EQ("Vanto - Console", waitForTitle(secondConsole, "Console", 60));
    // The start, the last beat and the countdown are the clock's.
    EXPECT_EQ("ok\n", matches(secondConsole, "already-logged-in", {{360, 168, 300, 60}}));

    // The first's row goes with it; the second's countdown then finds the user free, takes a
    // session of its own (a later start) and opens its home window.
    const std::string firstStart = localSql("FirstDb", "select start from Session");
    EXPECT_EQ(0, exitThroughFileMenu(first, homeWindow));
    const std::string secondHome = waitForWindow("Home", 60, {console, homeWindow, secondConsole});
    ASSERT_FALSE(secondHome.empty()) << titleOf(secondConsole);
    EXPECT_EQ("1\n", localSql("FirstDb", "select count(*) from Session"));
    EXPECT_NE(firstStart, localSql("FirstDb", "select start from Session"));
    EXPECT_EQ(0, exitThroughFileMenu(second, secondHome));
    for (int i = 0; i < 100 && !localServers().empty(); ++i)
        pause(100);
    EXPECT_TRUE(localServers().empty()) << "the LocalDB server still runs";
}

// The guest's walk to signed-in users through the program's own pages, on a data source that
// asks for user name and password: alice signs in as the guest, makes the roles and their rules on
// the role pages, enforces logins by adding herself and bob on the users page with passwords typed
// twice, and from the next start signs in as herself with her rights; bob's rights grey the user
// and role pages. No plain password is written anywhere: not in the program's own output, in the
// private folders or in the database.
void FirstStart::guestBecomesAUser(std::size_t first, std::string homeWindow)
{
    std::string console;
    // "Guest Account", "Current User: alice" and "Enforce logins using Vanto users".
    EXPECT_EQ("ok\n", matches(homeWindow, homePictures + "guest-home"));

    // Management > "Manage User Roles": the two roles, then their rules on the entry permissions
    // page, each added from the item's row with the role chosen and the four rights picked.
    ASSERT_EQ("Vanto - Management", clickForTitle(homeWindow, 683, 347 - homeRise, "Management", 20));
    click(homeWindow, 365, 267);
    ASSERT_EQ("Vanto - Roles", waitForTitle(homeWindow, "Roles", 20));
    for (const char* name : {"Administrators", "Office"}) {
        click(homeWindow, 55, 288);
        ASSERT_EQ("Vanto - Add Role", waitForTitle(homeWindow, "Add Role", 20));
        pause(500);
        type(name);
        key({"ctrl+s"});
        ASSERT_EQ("Vanto - Roles", waitForTitle(homeWindow, "Roles", 20));
    }
    click(homeWindow, 361, 128);
    ASSERT_EQ("Vanto - Entry Permissions", waitForTitle(homeWindow, "Entry Permissions", 20));
    pause(1000);
    // The role's row in the selection page (by name), then add, edit and delete skipped and view
    // denied; the choices' lists open below their boxes, "Deny" second and "Skip" third.
    const std::string countRules = "select count(*) from \"EntryPermission\"";
    int rules = std::stoi(walkSql(countRules));
    auto denyView = [&](int roleY) {
        key({"ctrl+a"});
        ASSERT_EQ("Vanto - Add Permission to Role", waitForTitle(homeWindow, "Add Permission to Role", 20));
        pause(500);
        click(homeWindow, 400, roleY);
        pause(300);
        click(homeWindow, 128, 374);
        ASSERT_EQ("Vanto - Entry Permissions", waitForTitle(homeWindow, "Entry Permissions", 20));
        pause(1000);
        auto chooseAll = [&] {
            for (int box : {340, 365, 390, 415})
                ASSERT_TRUE(choose(homeWindow, 500, box, box + (box == 415 ? 38 : 57))) << "no choice at " << box;
            pause(300);
        };
        chooseAll();
        if (HasFatalFailure())
            return;
        // The list shows the rule once its save has committed; the page then redraws. A key lost
        // to a busy machine is pressed again: a second save of the saved rule adds no row. So is
        // a choice: a click on an option list still being drawn closes it choosing nothing, the
        // box stays blank and the save is refused; choosing again changes no box already chosen.
        ++rules;
        bool saved = false;
        for (int attempt = 0; attempt < 3 && !saved; ++attempt) {
            if (attempt > 0)
                chooseAll();
            if (HasFatalFailure())
                return;
            key({"ctrl+s"});
            saved = sqlAnswers(countRules, std::to_string(rules) + "\n", 20);
        }
        EXPECT_TRUE(saved) << "the rule was not saved";
        pause(500);
    };
    // The rows by caption from "Default": "Role" 27 down, "Trainer" 6 and "User" 8 below it.
    for (int i = 0; i < 27; ++i)
        key({"Down"});
    denyView(233);
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 8; ++i)
        key({"Down"});
    denyView(233);
    ASSERT_FALSE(HasFatalFailure());
    key({"Up", "Up"});
    denyView(214);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ("Administrators trainer skip skip skip deny\nOffice role skip skip skip deny\n"
              "Office user skip skip skip deny\n",
              walkSql("select concat_ws(' ', \"Role\".name, \"Entry\".name, a.name, d.name, e.name, v.name) "
                      "from \"EntryPermission\" p join \"Role\" on \"Role\"._identity = p.role join \"Entry\" "
                      "on \"Entry\"._identity = p.entry join \"Permission\" a on a._identity = p.\"add\" join "
                      "\"Permission\" d on d._identity = p.\"drop\" join \"Permission\" e on e._identity = p.edit "
                      "join \"Permission\" v on v._identity = p.view order by \"Role\".name, \"Entry\".name"));
    click(homeWindow, 40, 84);
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
    pause(500);

    // "Enforce logins using Vanto users" opens the users page in guest mode.
    click(homeWindow, 487, 176 - homeRise);
    ASSERT_EQ("Vanto - Users", waitForTitle(homeWindow, "Users", 20));
    // "Guest mode, waiting for successful login" and "Current Login: alice".
    EXPECT_EQ("ok\n", matches(homeWindow, "guest-users"));
    // Alice's user is added with the pictures on the way: the surname is copied, and copying from
    // a password field leaves no text on the clipboard.
    const std::vector<std::string> clipboard = {"xclip", "-selection", "clipboard", "-o"};
    auto addUser = [&](int addY, const char* surname, const char* given, const char* login, const char* role,
                       const char* password, bool picture) {
        UserSteps steps;
        if (picture) {
            steps.afterSurname = [&] {
                key({"ctrl+a", "ctrl+c"});
                pause(300);
                EXPECT_EQ(surname, tool(clipboard));
            };
            steps.onPasswordPage = [&] {
                // Only the masks show.
                EXPECT_EQ("ok\n", matches(homeWindow, "password"));
                for (const char* copy : {"ctrl+c", "ctrl+x"}) {
                    key({"ctrl+a", copy});
                    pause(300);
                    const std::string copied = tool(clipboard);
                    EXPECT_EQ(std::string::npos, copied.find(password)) << copy;
                    EXPECT_EQ(std::string::npos, copied.find(surname)) << copy << ": the clipboard is not emptied";
                }
                // The cut took the verification away.
                type(password);
            };
        }
        addUserThroughPages(homeWindow, addY, surname, given, login, role, password, steps);
    };
    addUser(256, "Smith", "Alice", "alice", "Administrators", "Wonder-1", true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ("1\n", walkSql("select count(*) from \"User\""));
    pause(1000);
    addUser(256, "Jones", "Bob", "bob", "Office", "Builder-1", false);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ("2\n", walkSql("select count(*) from \"User\""));
    // "Enforced", both users with their roles.
    EXPECT_EQ("ok\n", matches(homeWindow, "users"));
    EXPECT_EQ(0, exitThroughFileMenu(first, homeWindow));

    first = start();
    console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    expectRefused(console, "alice", "wrong");
    ASSERT_FALSE(HasFatalFailure());
    homeWindow = signIn(console, "alice", "Wonder-1");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    pause(1000);
    // "User: Alice Smith", no guest lines, and the trainer links greyed by her role's rule.
    EXPECT_EQ("ok\n", matches(homeWindow, homePictures + "alice-home"));
    // The analysis at the page's end, where "Monthly Trainer Report" names this month and the next.
    auto wheel = [&](const char* button) {
        tool({"xdotool", "mousemove", "--window", homeWindow, "620", "400", "click", "--repeat", "40", "--delay", "30",
              button});
    };
    wheel("5");
    // The month names are the clock's: masked in the picture, judged by their colours instead (text
    // drawn, and none of it in the links' blue).
    const Mask months = {455, 590, 200, 22};
    EXPECT_EQ("ok\n", matches(homeWindow, "alice-trainer-months", {months}));
    const std::string histogram = tool({"convert", home + "/first-start-alice-trainer-months.png", "-crop",
                                        std::to_string(months[2]) + "x" + std::to_string(months[3]) + "+" +
                                            std::to_string(months[0]) + "+" + std::to_string(months[1]),
                                        "-format", "%c", "histogram:info:-"});
    int drawn = 0, blue = 0;
    for (const std::string& line : linesOf(histogram)) {
        int count = 0, red = 0, green = 0, bluePart = 0;
        if (std::sscanf(line.c_str(), " %d: (%d,%d,%d)", &count, &red, &green, &bluePart) != 4)
            continue;
        drawn += red < 180 ? count : 0;
        blue += bluePart - red > 60 ? count : 0;
    }
    EXPECT_LT(0, drawn) << histogram;
    EXPECT_EQ(0, blue) << "a month is a live link\n" << histogram;
    wheel("4");
    EXPECT_EQ("true\n",
              tool({"jq", "-n", "--argjson", "login", walkSql("select json from \"Setting\" where name = 'Login'"),
                    "$login.enforced"}));
    ASSERT_EQ("Vanto - Management", clickForTitle(homeWindow, 683, 295 - homeRise, "Management", 20));
    click(homeWindow, 351, 245);
    ASSERT_EQ("Vanto - Users", waitForTitle(homeWindow, "Users", 20));
    pause(1000);
    // Alice's row, after Bob's (by name).
    click(homeWindow, 500, 257);
    pause(500);
    click(homeWindow, 56, 310);
    pause(2000);
    ASSERT_EQ("Vanto - User (", waitForTitle(homeWindow, "User (", 20));
    // "Set Password": a wrong old password is refused and changes nothing.
    const std::string passOf = "select pass from \"User\" where login = 'alice'";
    const std::string firstHash = walkSql(passOf);
    // Forty characters are taken: the forty-first, typed on this page and on the login page, is not.
    const std::string fortyCharacters = "Wonder-2" + std::string(32, 'q');
    const std::string typed = fortyCharacters + "Z";
    click(homeWindow, 62, 309);
    ASSERT_EQ("Vanto - Set Password", waitForTitle(homeWindow, "Set Password", 20));
    fill(homeWindow, 590, 147, "Wonder-0");
    fill(homeWindow, 590, 193, typed);
    fill(homeWindow, 590, 218, typed);
    key({"ctrl+s"});
    pause(1500);
    EXPECT_EQ("Vanto - Set Password", waitForTitle(homeWindow, "Set Password", 5));
    EXPECT_EQ("ok\n", matches(homeWindow, "permission-denied"));
    EXPECT_EQ(firstHash, walkSql(passOf));
    fill(homeWindow, 590, 147, "Wonder-1");
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - User (", waitForTitle(homeWindow, "User (", 20));
    const std::string secondHash = walkSql(passOf);
    EXPECT_NE(firstHash, secondHash);
    EXPECT_EQ(0, exitThroughFileMenu(first, homeWindow));

    // bob, added by alice as the guest, signs in with his own password; his role denies the view
    // of users and of roles.
    first = start();
    console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    homeWindow = signIn(console, "bob", "Builder-1");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    EXPECT_EQ("bob\n",
              walkSql("select login from \"Session\" join \"User\" on \"User\"._identity = \"Session\".\"user\""));
    ASSERT_EQ("Vanto - Management", clickForTitle(homeWindow, 683, 295 - homeRise, "Management", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "bob-management"));
    // The mouse resting on the greyed "Manage Users" brings its tip below it: the right bob's
    // role does not give.
    {
        const std::vector<std::string> shown = {"xdotool", "search", "--onlyvisible", "--classname", "Tessaveron"};
        const std::vector<std::string> before = linesOf(tool(shown));
        tool({"xdotool", "mousemove", "--window", homeWindow, "351", "245"});
        std::string tip;
        for (int look = 0; look < 50 && tip.empty(); ++look) {
            pause(100);
            for (const std::string& window : linesOf(tool(shown)))
                if (std::find(before.begin(), before.end(), window) == before.end())
                    tip = window;
        }
        ASSERT_FALSE(tip.empty());
        EXPECT_EQ("ok\n", matches(tip, "bob-management-users-tip"));
        tool({"xdotool", "mousemove", "--window", homeWindow, "900", "600"});
    }
    EXPECT_EQ(0, exitThroughFileMenu(first, homeWindow));

    // The old password no longer signs in, the new one does.
    first = start();
    console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    expectRefused(console, "alice", "Wonder-1");
    ASSERT_FALSE(HasFatalFailure());
    homeWindow = signIn(console, "alice", typed.c_str());
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);

    // The stored hashes are MD5-crypt, which openssl makes again from their salts; the plain
    // passwords are in no file of the program's folders, not in what it wrote, and nowhere in the
    // database.
    const struct {
        const char* login;
        std::string password;
    } users[] = {{"alice", fortyCharacters}, {"bob", "Builder-1"}};
    for (const auto& each : users) {
        const std::string stored =
            linesOf(walkSql(std::string("select pass from \"User\" where login = '") + each.login + "'")).at(0);
        EXPECT_TRUE(std::regex_match(stored, std::regex("^\\$1\\$[./0-9A-Za-z]{8}\\$[./0-9A-Za-z]{22}$"))) << stored;
        EXPECT_EQ(stored,
                  linesOf(testing_support::runTool({"openssl", "passwd", "-1", "-salt", stored.substr(3, 8), "-stdin"},
                                                   each.password + "\n")
                              .output)
                      .at(0))
            << each.login;
    }
    EXPECT_EQ(linesOf(secondHash).at(0), linesOf(walkSql(passOf)).at(0));
    const std::string dump = walkDump();
    EXPECT_NE(std::string::npos, dump.find(linesOf(secondHash).at(0)));
    for (const std::string& plain : plainPasswords)
        EXPECT_EQ(std::string::npos, dump.find(plain)) << "a plain password in the database: " << plain;
    EXPECT_EQ(0, exitThroughFileMenu(first, homeWindow));
    for (const char* written : {"/program-output", "/program-errors"}) {
        const std::string text = testing_support::readFile(home + written);
        for (const std::string& plain : plainPasswords)
            EXPECT_EQ(std::string::npos, text.find(plain)) << written << ":\n" << text;
    }
    for (const std::string& folder : {home, runtime}) {
        std::error_code ignored;
        for (auto walk = std::filesystem::recursive_directory_iterator(folder, ignored);
             walk != std::filesystem::recursive_directory_iterator(); walk.increment(ignored)) {
            if (!walk->is_regular_file(ignored) || walk->path().extension() == ".png")
                continue;
            const std::string text = testing_support::readFile(walk->path().string());
            for (const std::string& plain : plainPasswords)
                EXPECT_EQ(std::string::npos, text.find(plain)) << walk->path() << ": " << plain;
        }
    }
}

TEST_F(FirstStart, GuestBecomesAUserLocalDB)
{
    keepOutput = true;
    std::size_t first = 0;
    const std::string homeWindow = guestOnNewLocalDB(first);
    ASSERT_FALSE(homeWindow.empty());
    guestBecomesAUser(first, homeWindow);
}

// On PostgreSQL through an ODBC data source in shared authentication mode: the server's user and
// password are kept in the definition and the login page asks for the Vanto user's name and
// password. The DSN of the user's odbc.ini names no user, so a connection without the shared one
// would reach the server as the system's user and be refused.
TEST_F(FirstStart, GuestBecomesAUserPostgreSQL)
{
    plainPasswords.push_back(sharedPassword);
    homeRise = 21;
    homePictures = "odbc-";
    keepOutput = true;
    std::size_t first = 0;
    const std::string homeWindow = guestOnNewPostgreSQL(
        first, "guest", [&](const std::string& console) { EXPECT_EQ("ok\n", matches(console, "odbc-shared")); });
    ASSERT_FALSE(homeWindow.empty());
    guestBecomesAUser(first, homeWindow);
}

// A program ended by a signal leaves its session row and its LocalDB server behind. The next start
// reuses the server and meets the already-logged-in section, whose "Force my way in" waits until
// the last beat is a minute old (here it was made 55 seconds old, in place of waiting), counts the
// seconds down and then signs in over the stale session.
TEST_F(FirstStart, AKilledProgramsSessionIsForcedAfterItsMinute)
{
    makeAlicesDatabase();
    ASSERT_FALSE(HasFatalFailure());

    std::size_t first = start();
    std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    ASSERT_TRUE(platform::system::kill(programs[first], SIGKILL));
    (void)platform::waitForProcess(programs[first]);
    programs[first] = 0;
    const std::vector<pid_t> left = localServers();
    ASSERT_EQ(1u, left.size()) << "the killed program's server";
    ASSERT_EQ("1\n", localSql("FirstDb", "select count(*) from Session"));
    localSql("FirstDb", "update Session set heartbeat = CURRENT_TIMESTAMP - INTERVAL 55 SECOND");

    const std::size_t second = start();
    // The killed program's windows are gone, and a new client may be given their ids again.
    console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    typeLogin(console, "alice", "secret");
    ASSERT_EQ("Vanto - Console", waitForTitle(console, "Console", 60));
    EXPECT_EQ(left, localServers()) << "the server left running is used again";
    // Still waiting: a click on the greyed link says why and opens nothing; "Where am I" leads back.
    click(console, 357, 221);
    EXPECT_EQ("Vanto - Error", waitForTitle(console, "Error", 20));
    EXPECT_TRUE(waitForWindow("Home", 1, {console}).empty());
    click(console, 40, 84);
    ASSERT_EQ("Vanto - Console", waitForTitle(console, "Console", 20));
    pause(6000);
    click(console, 357, 221);
    homeWindow = waitForWindow("Home", 60, {console});
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    EXPECT_EQ(
        "1\n",
        localSql("FirstDb", "select count(*) from Session where heartbeat > CURRENT_TIMESTAMP - INTERVAL 30 SECOND"));
    // The program that reused the server stops it when it ends.
    EXPECT_EQ(0, exitThroughFileMenu(second, homeWindow));
    for (int i = 0; i < 100 && !localServers().empty(); ++i)
        pause(100);
    EXPECT_TRUE(localServers().empty()) << "the LocalDB server still runs";
}

// The LocalDB server killed under the signed-in program: the first action that meets it may fail,
// saying that the next one starts the server again (a save keeps the page and what was typed), and
// that next one works; a new server runs and the change saved on the policy page is stored there.
TEST_F(FirstStart, ALocalDBServerKilledUnderTheProgramIsStartedByTheNextAction)
{
    makeAlicesDatabase();
    ASSERT_FALSE(HasFatalFailure());

    const std::size_t first = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    const std::vector<pid_t> before = localServers();
    ASSERT_EQ(1u, before.size());
    ASSERT_TRUE(platform::system::kill(before[0], SIGKILL));
    for (int i = 0; i < 100 && !localServers().empty(); ++i)
        pause(100);
    ASSERT_TRUE(localServers().empty());

    // The action, and once more where it failed in words (the page stays where it was, or the
    // error page goes back to it).
    int failed = 0;
    auto twice = [&](const std::function<void()>& action, const std::string& from, const std::string& to) {
        std::string title;
        for (int attempt = 0; attempt < 2 && title != "Vanto - " + to; ++attempt) {
            action();
            title = waitForTitle(homeWindow, to, 10);
            if (title == "Vanto - " + to)
                break;
            ++failed;
            if (title == "Vanto - Error") {
                click(homeWindow, 40, 116);
                ASSERT_EQ("Vanto - " + from, waitForTitle(homeWindow, from, 20));
            }
        }
        ASSERT_EQ("Vanto - " + to, title);
    };
    twice([&] { click(homeWindow, 683, 295); }, "Home", "Management");
    twice([&] { click(homeWindow, 351, 135); }, "Management", "Policy");
    // "Enabled?" under "{Agent}".
    click(homeWindow, 661, 285);
    pause(300);
    twice([&] { key({"ctrl+s"}); }, "Policy", "Management");
    EXPECT_GE(1, failed) << "more than one action failed";
    const std::vector<pid_t> after = localServers();
    ASSERT_EQ(1u, after.size());
    EXPECT_NE(before, after);
    const std::string stored = walkSql("select json from \"Setting\" where name = 'Policy'");
    EXPECT_EQ("true\n", testing_support::runTool({"jq", "-r", ".agent"}, stored).output) << stored;
    EXPECT_EQ(0, exitThroughFileMenu(first, homeWindow));
}

// Alice's management page opens the policy page ("Manage Policy"): the agents ticked and the SMS
// domain typed after "Export with", Ctrl+S stores them and goes back, and the home page offers the
// enrolment searches by agent; a new start reads the stored policy and still does, and the stored
// object read with the server's client and jq holds both.
TEST_F(FirstStart, ThePolicyPageSavesWhatANewStartReads)
{
    makeAlicesDatabase();
    ASSERT_FALSE(HasFatalFailure());

    const std::size_t first = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    ASSERT_EQ("Vanto - Management", clickForTitle(homeWindow, 683, 295, "Management", 20));
    click(homeWindow, 351, 135);
    ASSERT_EQ("Vanto - Policy", waitForTitle(homeWindow, "Policy", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "policy"));
    // "Enabled?" under "{Agent}", then on through the enabled fields to "Export with" (the page
    // scrolls to the focused field).
    click(homeWindow, 661, 285);
    pause(300);
    for (int field = 0; field < 45; ++field)
        key({"Tab"});
    pause(500);
    type("sms.example.com.au");
    EXPECT_EQ("ok\n", matches(homeWindow, "policy-sms-domain"));
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Management", waitForTitle(homeWindow, "Management", 20));
    click(homeWindow, 40, 84);
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
    // "Search Enrolments (by Agent, no Agent)".
    EXPECT_EQ("ok\n", matches(homeWindow, "policy-agent-home"));
    EXPECT_EQ(0, exitThroughFileMenu(first, homeWindow));

    const std::size_t second = start();
    const std::string again = waitForWindow("Log in", 60);
    ASSERT_FALSE(again.empty());
    const std::string secondHome = signIn(again, "alice", "secret");
    ASSERT_FALSE(secondHome.empty()) << titleOf(again);
    EXPECT_EQ("ok\n", matches(secondHome, "policy-agent-home"));
    const std::string stored = walkSql("select json from \"Setting\" where name = 'Policy'");
    EXPECT_EQ("true\nsms.example.com.au\n", testing_support::runTool({"jq", "-r", ".agent, .smsDomain"}, stored).output)
        << stored;
    EXPECT_EQ(0, exitThroughFileMenu(second, secondHome));
}

}  // namespace
