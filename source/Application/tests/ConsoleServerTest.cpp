// The console page over a real MariaDB and PostgreSQL server's database: the start-up walk, what
// it shows of the connection, its commands and their rights, and the session row that keeps a
// user to one running program. The second program of a user is a child process of this test
// program (SessionChild), signed in as the same user on the same database.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Application/ConsolePage.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Sessions.h"
#include "ApplicationTestSupport.h"
#include "ChildTests.h"
#include "FailureText.h"
#include "OutsideTool.h"
#include "ShellPageSupport.h"
#include "SignInFixture.h"
#include "TestDatabase.h"
#include "UpdateTestSupport.h"
#include "entries/EntryWindow.h"
#include "odbc/odbcAnswers.h"
#include "platform/KnownFolders.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"
#include "schema/Framework.h"
#include "shell/LoginPage.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvTick.h"
#include "ui/themeTheme.h"

namespace {

using apptest::TestApplication;

using updatetest::readFile;

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The line that starts with the text, or "".
std::string lineStarting(const std::vector<std::string>& lines, const std::string& start)
{
    for (const std::string& line : lines)
        if (line.compare(0, start.size(), start) == 0)
            return line;
    return "";
}

// The windows of one running program: its console, the home pages it opened, its theme.
struct Desk {
    Desk(TestApplication& shown, com::Process& served) : application(shown), process(served)
    {
        application.openDisplay();
        theme = std::make_unique<theme::Theme>();
        PageFactories::addPage("HomePage", [this](const PageArguments&) {
            homes.emplace_back(PageFactories::placeholder("Home"));
            return homes.back().get();
        });
        console = ConsolePage::create();
        console->startToInteract();
        pump();
    }
    ~Desk()
    {
        com::AutoreleaseScope scope;
        // The heartbeat goes first, so that no beat runs on after the windows.
        if (qv::PageController* controller = console->controller())
            if (qv::Heartbeat* heartbeat = controller->heartbeat()) {
                heartbeat->terminate();
                processtest::pumpUntil(
                    process, [&] { return !console->hasHeartbeat(); }, 20000);
            }
        for (auto& home : homes)
            if (qv::PageWindow* window = home->findWindow())
                window->destroy();
        if (qv::PageWindow* window = console->findWindow())
            window->destroy();
        pump();
        homes.clear();
        console.clear();
        PageFactories::remove("HomePage");
        theme.reset();
        application.closeDisplay();
    }
    void pump()
    {
        processtest::pumpUntil(
            process, [] { return false; }, 100);
    }
    qv::PageWindow* window() const { return console->findWindow(); }
    std::vector<std::string> document() const
    {
        com::AutoreleaseScope scope;
        return shelltest::textLines(window()->document());
    }
    std::vector<std::string> lines(qv::Glyph* glyph) const
    {
        com::AutoreleaseScope scope;
        return shelltest::textLines(glyph);
    }
    qv::Page* fore() const { return console->controller()->shownPage(); }
    com::Retained<qv::Menu> actionMenu() const
    {
        com::Retained<qv::Menu> menu = console->makeActionMenu();
        return menu;
    }
    void click(qv::Glyph* in, const std::string& text)
    {
        qv::Link* link = shelltest::findLink(in, text);
        ASSERT_NE(nullptr, link) << text;
        link->click();
        pump();
    }

    TestApplication& application;
    com::Process& process;
    std::unique_ptr<theme::Theme> theme;
    com::Retained<ConsolePage> console;
    std::vector<com::Retained<qv::Page>> homes;
};

class ConsoleServerTest : public apptest::SignInFixture {
protected:
    void SetUp() override
    {
        SignInFixture::SetUp();
        // What the test leaves to autorelease goes before the process does.
        scope = std::make_unique<com::AutoreleaseScope>();
    }
    void TearDown() override
    {
        shownMenu.clear();
        desk.reset();
        scope.reset();
        HeartbeatThread::beatMilliseconds = 10000;
        SignInFixture::TearDown();
    }
    // The database made by a first sign-in, with users of the password "secret".
    void prepare(const std::vector<std::string>& logins)
    {
        ASSERT_EQ("", signIn("nobody", "secret"));
        application.reset();
        platform::CapturedRun made =
            testing_support::runTool({"openssl", "passwd", "-1", "-salt", "Zq8Kd2Pw", "secret"});
        ASSERT_EQ(0, made.exitCode);
        const std::string hash = "'" + made.output.substr(0, made.output.find('\n')) + "'";
        for (const std::string& login : logins)
            users[login] = addUser(login, hash);
    }
    // Signs in as the user and shows the console, the update check done.
    void showConsole(const char* login)
    {
        ASSERT_EQ("", signIn(login, "secret"));
        application->setUpdateCheckPending(false);
        desk = std::make_unique<Desk>(*application, process);
    }
    int sessionRows() { return std::stoi(other("select count(*) from " + quoted("Session"))); }
    // Moves the beats of the user's row back by the seconds given, by the server's clock.
    void ageSession(int user, int seconds)
    {
        const std::string by = isMariaDB() ? "interval " + std::to_string(seconds) + " second"
                                           : "interval '" + std::to_string(seconds) + " seconds'";
        other("update " + quoted("Session") + " set " + quoted("heartbeat") + " = " + quoted("heartbeat") + " - " + by +
              " where " + quoted("user") + " = " + std::to_string(user));
    }
    // Starts the second program, signed in as the user; its state goes to a file.
    pid_t startChild(const char* login, int beatMilliseconds)
    {
        state = home.folder + "/child-state";
        std::remove(state.c_str());
        environment.set("VANTO_SESSION_CONNECTION", testsupport::connectionString(server(), databaseName))
            .set("VANTO_SESSION_STATE", state)
            .set("VANTO_SESSION_LOGIN", login)
            .set("VANTO_SESSION_BEAT", std::to_string(beatMilliseconds));
        pid_t child = platform::startProcess(platform::executableFile(), {"--gtest_filter=SessionChild.*"}, "");
        EXPECT_TRUE(processtest::pumpUntil(
            process, [&] { return readFile(state).find("registered") != std::string::npos; }, 30000))
            << readFile(state);
        return child;
    }
    // The seconds of " (in N seconds)" after "Force my way in", -1 when the link is live.
    int countdown()
    {
        const std::string shown = lineStarting(desk->document(), "[Force my way in]");
        qv::Link* link = shelltest::findLink(desk->window()->document(), "Force my way in");
        EXPECT_NE(nullptr, link);
        if (link == nullptr || link->isEnabled()) {
            EXPECT_EQ("[Force my way in]", shown);
            return -1;
        }
        int seconds = -1;
        EXPECT_EQ(1, std::sscanf(shown.c_str(), "[Force my way in] (in %d seconds)", &seconds)) << shown;
        // Clicked while it waits, it says why it cannot be followed yet.
        const std::string clicked = testing_support::failureText([&] { link->click(); });
        EXPECT_NE(std::string::npos,
                  clicked.find("The other session may still be running: wait "
                               "until it has been silent for 60 seconds."))
            << clicked;
        return seconds;
    }

    // The action menu's lines, a tick's box (a blank) left out.
    std::vector<std::string> menuLines()
    {
        std::vector<std::string> menu = desk->lines(desk->actionMenu());
        for (std::string& text : menu)
            if (text.size() > 1 && text[0] == ' ')
                text.erase(0, 1);
        return menu;
    }
    // The ticks of the action menu, in order; the menu is kept until the next call.
    std::vector<qv::Tick*> ticks()
    {
        shownMenu = desk->actionMenu();
        return shelltest::ticksIn(shownMenu);
    }
    std::vector<bool> ticksEnabled()
    {
        std::vector<bool> enabled;
        for (qv::Tick* tick : ticks())
            enabled.push_back(tick->isEnabled());
        return enabled;
    }

    com::Retained<qv::Menu> shownMenu;
    testing_support::EnvironmentScope environment;
    std::map<std::string, int> users;
    std::string state;
    std::unique_ptr<com::AutoreleaseScope> scope;
    std::unique_ptr<Desk> desk;
};

// The walk stops at the update page, then at the login, then registers the session: the first
// running show opens one home window and hides the console; later shows change nothing and "New
// Window" opens one more.
TEST_P(ConsoleServerTest, TheStartUpWalk)
{
    prepare({"fred"});
    makeApplication();
    shelltest::addDataSource(application->dataSourceSet(), odbc::SignOn::ODBC, "Office");
    desk = std::make_unique<Desk>(*application, process);
    EXPECT_EQ(1, application->updatePages);
    EXPECT_EQ("UpdatePage", std::string(desk->fore()->title().text()));
    desk->fore()->previousStep();
    desk->pump();
    EXPECT_EQ(1, application->updatePages);
    ASSERT_NE(nullptr, dynamic_cast<framework::LoginPage*>(desk->fore())) << desk->fore()->title().text() << "\n"
                                                                          << joined(desk->document());
    ASSERT_EQ("", connect("fred", "secret"));
    desk->fore()->previousStep();
    desk->pump();
    EXPECT_EQ(desk->console.get(), desk->fore());
    EXPECT_TRUE(desk->console->hasHeartbeat());
    EXPECT_EQ(1, sessionRows());
    ASSERT_EQ(1u, desk->homes.size());
    EXPECT_FALSE(desk->window()->isVisible());
    EXPECT_NE(std::string::npos, joined(desk->document()).find("Logged in|")) << joined(desk->document());

    desk->console->refresh();
    desk->pump();
    EXPECT_EQ(1u, desk->homes.size());
    desk->window()->command(fabrication::EntryWindow::ShowConsole);
    desk->pump();
    EXPECT_TRUE(desk->window()->isVisible());
    desk->click(desk->actionMenu(), "New Window");
    EXPECT_EQ(2u, desk->homes.size());
    EXPECT_FALSE(desk->window()->isVisible());
}

// A step that fails shows its error and runs again at the next show.
TEST_P(ConsoleServerTest, AFailingStepRunsAgainAtTheNextShow)
{
    prepare({});
    makeApplication();
    shelltest::addDataSource(application->dataSourceSet(), odbc::SignOn::ODBC, "Office");
    application->setUpdateCheckPending(false);
    // The export folder's name is taken by a file.
    const std::string root = home.desktop() + "/Vanto Files";
    file::Path((home.desktop() + "/").c_str()).createFolders();
    std::ofstream(root) << "in the way";
    desk = std::make_unique<Desk>(*application, process);
    const std::string error = joined(shelltest::textLines(desk->fore()->findWindow()->document()));
    EXPECT_NE(std::string::npos, error.find("Expecting")) << error;
    EXPECT_EQ(nullptr, dynamic_cast<framework::LoginPage*>(desk->fore()));
    std::remove(root.c_str());
    desk->console->becomeFore();
    desk->pump();
    EXPECT_NE(nullptr, dynamic_cast<framework::LoginPage*>(desk->fore()));
}

// What the console shows of the session, the connection and the database: the MySQL kind adds
// the server's user rows, PostgreSQL only the four answers of the driver.
TEST_P(ConsoleServerTest, TheConsoleInformation)
{
    prepare({"fred"});
    showConsole("fred");
    // The form is one block of label and value cells.
    const std::string form = joined(desk->document());
    for (const char* rows : {"Logged in|Login:|fred|", "|[Other Users logged in]|Version|Vanto:||Vanto Catalogue:||",
                             "|Connection|Name:|Test Source|Type:|ODBC|ODBC:||Database|Name:|"})
        EXPECT_NE(std::string::npos, form.find(rows)) << rows << "\n" << form;
    const std::string name = databaseName;
    EXPECT_NE(std::string::npos, form.find(":|" + name + "|User:|")) << form;
    // The version reads as the server gives it, unpadded, and the catalogue term is a label.
    EXPECT_TRUE(std::regex_search(
        form, std::regex("\\|Database\\|Name:\\|(MariaDB|PostgreSQL) [1-9][0-9]*(\\.(0|[1-9][0-9]*))*\\|")))
        << form;
    EXPECT_TRUE(std::regex_search(form, std::regex("\\|[A-Z][a-z]*:\\|" + name + "\\|User:\\|"))) << form;
    EXPECT_EQ(isMariaDB(), form.find("|USER():|") != std::string::npos) << form;
    EXPECT_EQ(isMariaDB(), form.find("|CURRENT_USER():|") != std::string::npos) << form;
    char session[32];
    platform::Result<pid_t> id = platform::system::sessionId();
    ASSERT_TRUE(id);
    std::snprintf(session, sizeof session, "|Linux|Session ID:|%08x", static_cast<unsigned>(*id));
    EXPECT_NE(std::string::npos, form.find(session)) << form;
}

// The commands in order, greyed by the user's rights; the ticks keep their state across the
// menu's rebuilding and set the application's switches; a cancelled picker does nothing.
TEST_P(ConsoleServerTest, TheCommandsFollowTheRights)
{
    prepare({"fred"});
    const std::vector<std::string> all{"[New Window]",
                                       "[Create Database]",
                                       "[Calculate Database]",
                                       "[Import from Tovik]",
                                       "[Import from Vanto]",
                                       "[Import from AVETMISS 6.1 files]",
                                       "[Import from AVETMISS 7.0 files]",
                                       "[Import from AVETMISS 8.0 files]",
                                       "[Import RTO # Ostrand]",
                                       "[Import from VETtrak]",
                                       "[Defer Certificates not issued]",
                                       "[Defer Statement of Attainments not issued (Complete Successfully)]",
                                       "[Defer Statement of Attainments not issued (Cancelled)]",
                                       "[Defer Statement of Participations not issued (Complete Successfully)]",
                                       "[Merge Enrolments]",
                                       "Merging People is enabled?",
                                       "Change {Course} / {Module} is enabled?",
                                       "Change {Enrolment} {Enrolment.uuid} is enabled?",
                                       "Email reports in test mode?",
                                       "SMS reports in test mode?"};
    home.setMachineValue("Import RTO Ostrand", 1);
    showConsole("fred");
    EXPECT_EQ(all, menuLines());
    EXPECT_EQ(std::vector<bool>(5, true), ticksEnabled());

    // A tick sets its switch and keeps its state while the menu is written again.
    EXPECT_FALSE(application->emailTestMode());
    ticks()[3]->value().commit(true);
    EXPECT_TRUE(application->emailTestMode());
    EXPECT_FALSE(application->smsTestMode());
    EXPECT_TRUE(ticks()[3]->value().isTicked());
    EXPECT_FALSE(ticks()[4]->value().isTicked());

    // A cancelled picker does nothing; a picked file starts the import's steps.
    {
        shelltest::ChosenFiles files;
        desk->click(desk->actionMenu(), "Import from Tovik");
        ASSERT_EQ(1u, files.asked.size());
        EXPECT_EQ("Select Tovik.mdb file", files.asked[0].title);
        EXPECT_EQ("Tovik (*.mdb)|*.mdb", files.asked[0].filter);
        EXPECT_EQ("mdb", files.asked[0].extension);
        EXPECT_EQ(desk->console.get(), desk->fore());
        files.answers = {home.folder + "/Tovik.mdb"};
        desk->click(desk->actionMenu(), "Import from Tovik");
        EXPECT_EQ("ImportTovikPage", std::string(desk->fore()->title().text()));
    }
}

// A user whose rights deny them sees the commands greyed, never hidden; without the installation
// setting there is no Ostrand import.
TEST_P(ConsoleServerTest, DeniedRightsGreyTheCommands)
{
    prepare({"ann"});
    const std::string role = other("select " + quoted("role") + " from " + quoted("User"));
    auto deny = [&](const char* table, const char* object, int item, const char* add, const char* drop,
                    const char* edit, const char* view) {
        insert(table, {object, "sequence", "role", "add", "drop", "edit", "view"},
               {std::to_string(item), "1", role.substr(0, role.find('\n')), add, drop, edit, view});
    };
    // Permission: allow 1, deny 2, skip 3. Entry: user 1, enrolment 5, student 7.
    deny("EntryPermission", "entry", 1, "1", "1", "2", "1");
    deny("EntryPermission", "entry", 5, "2", "2", "2", "1");
    deny("EntryPermission", "entry", 7, "1", "1", "1", "2");
    deny("EventPermission", "event", 3, "2", "1", "1", "1");
    showConsole("ann");
    const std::vector<std::string> greyed{"[New Window]",
                                          "Create Database",
                                          "Calculate Database",
                                          "Import from Tovik",
                                          "Import from Vanto",
                                          "Import from AVETMISS 6.1 files",
                                          "Import from AVETMISS 7.0 files",
                                          "Import from AVETMISS 8.0 files",
                                          "Import from VETtrak",
                                          "Defer Certificates not issued",
                                          "Defer Statement of Attainments not issued (Complete Successfully)",
                                          "Defer Statement of Attainments not issued (Cancelled)",
                                          "Defer Statement of Participations not issued (Complete Successfully)",
                                          "Merge Enrolments",
                                          "Merging People is enabled?",
                                          "Change {Course} / {Module} is enabled?",
                                          "Change {Enrolment} {Enrolment.uuid} is enabled?",
                                          "Email reports in test mode?",
                                          "SMS reports in test mode?"};
    EXPECT_EQ(greyed, menuLines());
    EXPECT_EQ((std::vector<bool>{false, false, false, true, true}), ticksEnabled());
    // Each greyed command says, as the home page's links do, which right is missing (the kind by
    // its table's plural where the schema has the table, else by its entry's title).
    const com::Retained<qv::Menu> menu = desk->actionMenu();
    const std::pair<const char*, const char*> tips[] = {
        {"Create Database", "Your Roles do not give the right to edit User"},
        {"Calculate Database", "Your Roles do not give the right to edit Enrolment"},
        {"Import from AVETMISS 8.0 files", "Your Roles do not give the right to add Enrolment"},
        {"Import from VETtrak", "Your Roles do not give the right to add Enrolment"},
        {"Defer Certificates not issued", "Your Roles do not give the right to add Award Deferred events."},
        {"Merge Enrolments", "Your Roles do not give the right to delete Enrolment"},
    };
    for (const auto& [caption, tip] : tips) {
        qv::Link* link = shelltest::findLink(menu.get(), caption, true);
        ASSERT_NE(nullptr, link) << caption;
        EXPECT_FALSE(link->isEnabled()) << caption;
        EXPECT_EQ(0u, std::string(link->tip().cString()).find(tip)) << caption << ": " << link->tip().cString();
    }
}

// Every command and the sessions link drawn live ask their rights again at the click: withdrawn
// while the console stands, each is refused in its own name with the right the roles do not give
// and opens nothing.
TEST_P(ConsoleServerTest, ACommandDrawnLiveIsRefusedOnceItsRightIsWithdrawn)
{
    prepare({"fred"});
    home.setMachineValue("Import RTO Ostrand", 1);
    showConsole("fred");
    const com::Retained<qv::Menu> menu = desk->actionMenu();
    const std::pair<const char*, const char*> cases[] = {
        {"Other Users logged in", "view Users"},
        {"Create Database", "edit Users"},
        {"Calculate Database", "edit Enrolment"},
        {"Import from Tovik", "add Enrolment"},
        {"Import from Vanto", "add Enrolment"},
        {"Import from AVETMISS 7.0 files", "add Enrolment"},
        {"Import RTO # Ostrand", "add Enrolment"},
        {"Import from VETtrak", "add Enrolment"},
        {"Defer Statement of Attainments not issued (Cancelled)", "add Award Deferred events"},
        {"Merge Enrolments", "delete Enrolment"},
    };
    std::vector<com::Retained<qv::Link>> drawn;
    for (const auto& [caption, right] : cases) {
        qv::Link* link = shelltest::findLink(menu.get(), caption);
        drawn.emplace_back(link != nullptr ? link : shelltest::findLink(desk->window()->document(), caption));
        ASSERT_NE(nullptr, drawn.back().get()) << caption;
        ASSERT_TRUE(drawn.back()->isEnabled()) << caption;
    }
    framework::ModelOfChoice* types = nullptr;
    framework::ModelOfChoiceItem* deferred = nullptr;
    ASSERT_TRUE(framework::findChoice(types, com::Atom::intern("EventType")) &&
                types->findItemByName(deferred, com::Atom::intern("awardDeferred")));
    PermissionTables::Rows rows;
    const Permission no = Permission::Deny;
    const Permission skip = Permission::Skip;
    rows.entry.push_back({entry("user"), 1, skip, skip, no, no});
    rows.entry.push_back({entry("enrolment"), 1, no, no, no, skip});
    rows.event.push_back({deferred, 1, no, skip, skip, skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        const auto& [caption, right] = cases[at];
        EXPECT_EQ(std::string("Access Denied\n - Access denied to: ") + caption +
                      "\nYour Roles do not give the right to " + right + ".",
                  testing_support::failureText([&] { drawn[at]->click(); }))
            << caption;
        desk->pump();
        EXPECT_EQ(desk->console.get(), desk->fore()) << caption;
    }
}

// A second program of the same user is led to the already-logged-in section with "Force my way
// in" greyed while the first beats; forcing in ends the first program's session at its next
// beat, with the heading alone.
TEST_P(ConsoleServerTest, ForcingInEndsTheOtherProgramsSession)
{
    prepare({"fred"});
    pid_t first = startChild("fred", 500);
    showConsole("fred");
    const std::vector<std::string> shown = desk->document();
    EXPECT_EQ("Already logged in? or Vanto did not close cleanly?", lineStarting(shown, "Already")) << joined(shown);
    const int seconds = countdown();
    EXPECT_GE(seconds, 50);
    EXPECT_LE(seconds, 60);
    EXPECT_FALSE(desk->console->hasHeartbeat());
    EXPECT_TRUE(desk->homes.empty());

    desk->console->forceMyWayIn(nullptr);
    desk->pump();
    EXPECT_TRUE(desk->console->hasHeartbeat());
    EXPECT_EQ(1u, desk->homes.size());
    EXPECT_EQ(0, platform::waitForProcess(first));
    const std::string ended = readFile(state);
    EXPECT_NE(std::string::npos, ended.find("ended\nConsole\nYour login session has been terminated\nend\n")) << ended;
    EXPECT_EQ(std::to_string(users["fred"]) + "\n", other("select " + quoted("user") + " from " + quoted("Session")));
}

// A program that was killed leaves its row: the link is live once the row's last beat is 60
// seconds old by the server's clock, and takes the session over.
TEST_P(ConsoleServerTest, AKilledProgramsSessionIsTakenOverAfterAMinute)
{
    prepare({"fred"});
    pid_t first = startChild("fred", 10000);
    ASSERT_TRUE(static_cast<bool>(platform::system::kill(first, SIGKILL)));
    EXPECT_EQ(128 + SIGKILL, platform::waitForProcess(first));
    showConsole("fred");
    EXPECT_GE(countdown(), 50);
    ageSession(users["fred"], 60);
    desk->click(desk->window()->document(), "Try to log in again");
    EXPECT_EQ(-1, countdown());
    EXPECT_FALSE(desk->console->hasHeartbeat());
    desk->click(desk->window()->document(), "Force my way in");
    EXPECT_TRUE(desk->console->hasHeartbeat());
    EXPECT_EQ(1u, desk->homes.size());
    EXPECT_EQ(1, sessionRows());
}

// While "Force my way in" waits, its seconds fall by themselves, and the link comes alive once the
// last beat is a minute old, without "Try to log in again".
TEST_P(ConsoleServerTest, TheCountdownFallsAndTheLinkComesAliveWithoutAClick)
{
    prepare({"fred"});
    pid_t first = startChild("fred", 10000);
    ASSERT_TRUE(static_cast<bool>(platform::system::kill(first, SIGKILL)));
    EXPECT_EQ(128 + SIGKILL, platform::waitForProcess(first));
    showConsole("fred");
    const int before = countdown();
    ASSERT_GE(before, 50);
    EXPECT_TRUE(processtest::pumpUntil(
        process,
        [&] {
            const int now = countdown();
            return now >= 0 && now < before;
        },
        5000));
    ageSession(users["fred"], 60);
    EXPECT_TRUE(processtest::pumpUntil(
        process, [&] { return countdown() == -1; }, 5000));
    desk->click(desk->window()->document(), "Force my way in");
    EXPECT_TRUE(desk->console->hasHeartbeat());
}

// A stop (the window closing, the program ending) deletes the row without waiting on the GUI
// thread, which may serve no calls by then, and leaves the session state alone.
TEST_P(ConsoleServerTest, AStoppedHeartbeatDeletesTheRowWithoutTheGuiThread)
{
    prepare({"fred"});
    showConsole("fred");
    ASSERT_EQ(1, sessionRows());
    desk->console->controller()->heartbeat()->terminate();
    // The GUI thread serves nothing meanwhile.
    for (int i = 0; i < 100 && sessionRows() != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(0, sessionRows());
    EXPECT_TRUE(processtest::pumpUntil(
        process, [&] { return !desk->console->hasHeartbeat(); }, 10000));
    EXPECT_FALSE(application->sessionEnded());
}

// Without a user (a database that has none) no row is written, and the heartbeat runs all the
// same.
TEST_P(ConsoleServerTest, WithoutAUserNoRowIsWritten)
{
    prepare({});
    showConsole("nobody");
    EXPECT_EQ(0, application->loginIdentity());
    EXPECT_TRUE(desk->console->hasHeartbeat());
    EXPECT_EQ(0, sessionRows());
}

// "Create Database" on a database the sign-in has brought to the schema finds nothing to make and
// is back on the console at once: the console says what the run found, where the click seemed to do
// nothing. The job's own steps and failures are the create database page's.
TEST_P(ConsoleServerTest, CreateDatabaseSaysTheDatabaseHoldsTheSchema)
{
    prepare({"fred"});
    showConsole("fred");
    const std::string said = "Create Database: the database holds every table, key and choice table of the "
                             "program's schema (version " +
        std::to_string(application->framework()->version()) + ").";
    EXPECT_EQ("", lineStarting(desk->document(), "Create Database:"));
    desk->click(desk->actionMenu(), "Create Database");
    ASSERT_TRUE(processtest::pumpUntil(
        process, [&] { return desk->fore() == desk->console.get() && !desk->console->controller()->foreThread(); },
        20000));
    desk->pump();
    EXPECT_EQ(said, lineStarting(desk->document(), "Create Database:")) << joined(desk->document());
    EXPECT_NE("", lineStarting(desk->document(), "Logged in"));
}

// The guest's greyed commands say what the guest lacks: a sign-in as a user, not a right of its
// roles, which it has none of (a user it makes has its role's rights from its own sign-in).
TEST_P(ConsoleServerTest, TheGuestsGreyedCommandsSayToSignInAsAUser)
{
    prepare({});
    showConsole("nobody");
    const com::Retained<qv::Menu> menu = desk->actionMenu();
    for (const char* caption :
         {"Import from AVETMISS 8.0 files", "Calculate Database", "Defer Certificates not issued"}) {
        qv::Link* link = shelltest::findLink(menu.get(), caption, true);
        ASSERT_NE(nullptr, link) << caption;
        EXPECT_FALSE(link->isEnabled()) << caption;
        EXPECT_EQ("Signed in as the guest, who may manage only Users and Roles: sign in again as your User (File > "
                  "Exit, then start again) for the rights of its Role.",
                  std::string(link->tip().cString()))
            << caption;
    }
}

// A beat that fails otherwise (here: the row was changed behind its back) deletes the row and
// ends the session with the failure's lines; the console then shows the notice and no commands.
TEST_P(ConsoleServerTest, AFailingBeatEndsTheSessionWithItsLines)
{
    prepare({"fred"});
    HeartbeatThread::beatMilliseconds = 200;
    showConsole("fred");
    ASSERT_TRUE(desk->console->hasHeartbeat());
    other("update " + quoted("Session") + " set " + quoted("_ordinal") + " = " + quoted("_ordinal") + " + 5");
    // The heartbeat's thread marks the session ended before the console hears that it has
    // stopped and builds its notice: waited for on the page.
    EXPECT_TRUE(processtest::pumpUntil(
        process,
        [&] {
            if (!application->sessionEnded())
                return false;
            desk->pump();
            const std::vector<std::string> page = desk->document();
            return page.size() == application->terminationMessages().size() + 2 && page.size() >= 3 &&
                page[1] == "Your login session has been terminated";
        },
        10000));
    desk->pump();
    const std::vector<std::string> shown = desk->document();
    ASSERT_GE(shown.size(), 3u) << joined(shown);
    EXPECT_EQ("Your login session has been terminated", shown[1]);
    EXPECT_EQ(application->terminationMessages().size() + 2, shown.size()) << joined(shown);
    EXPECT_FALSE(application->terminationMessages().empty());
    EXPECT_TRUE(desk->lines(desk->actionMenu()).empty() ||
                desk->lines(desk->actionMenu()) == std::vector<std::string>{"I would like to..."});
    EXPECT_EQ(0, sessionRows());
}

INSTANTIATE_TEST_SUITE_P(Servers, ConsoleServerTest,
                         ::testing::Values(testsupport::Server::MariaDB, testsupport::Server::PostgreSQL),
                         serverParamName);

// The database lives on a server of the test's own, which stops answering (every process of it
// stopped) for a while; the program waits at most the limits set here.
class StoppedConsoleServerTest : public ConsoleServerTest {
protected:
    void SetUp() override
    {
        odbc::setAnswerLimits({2000, 1000, 2000});
        ConsoleServerTest::SetUp();
    }
    void TearDown() override
    {
        own.answerAgain();
        ConsoleServerTest::TearDown();
        odbc::setAnswerLimits(odbc::AnswerLimits());
    }
    testsupport::OwnServer own{GetParam()};
};

// A server away for longer than every limit while the window holds every connection of the pool (a
// save waiting on it): the beats meet connections that cannot be made and a server that answers
// again, and the login stays, its row beating on once the server answers.
TEST_P(StoppedConsoleServerTest, AServerAwayAWhileLosesBeatsAndNeverTheLogin)
{
    prepare({"fred"});
    HeartbeatThread::beatMilliseconds = 300;
    showConsole("fred");
    ASSERT_TRUE(desk->console->hasHeartbeat());
    {
        com::AutoreleaseScope held;
        odbc::Database* pool = application->database();
        const auto anyFree = [&](bool alter) {
            for (int i = 0; i < (alter ? pool->alterCount() : pool->queryCount()); ++i) {
                odbc::Connection* connection = alter ? pool->alterConnection(i) : pool->queryConnection(i);
                if (!connection->isBusy() && connection->kind() == odbc::ConnectionKind::Plain)
                    return true;
            }
            return false;
        };
        std::vector<odbc::Command*> reads, changes;
        while (anyFree(false))
            reads.push_back(pool->queryCommand());
        while (anyFree(true))
            changes.push_back(pool->alterCommand());
        ASSERT_FALSE(reads.empty());
        own.stopAnswering(std::chrono::seconds(5));
        std::string read;
        try {
            reads.front()->execute(com::String("select 1"));
        } catch (const com::Exception& failure) {
            read = failure.traceText().text();
        }
        EXPECT_NE(std::string::npos, read.find("did not answer within 2 seconds")) << read;
        processtest::pumpUntil(
            process, [] { return false; }, 3000);
    }
    own.answerAgain();
    const std::string beat = "select " + quoted("heartbeat") + " from " + quoted("Session");
    const std::string before = other(beat);
    processtest::pumpUntil(
        process, [&] { return application->sessionEnded() || other(beat) != before; }, 5000);
    std::string said;
    for (const com::String& message : application->terminationMessages())
        said += std::string(message.text()) + "\n";
    EXPECT_FALSE(application->sessionEnded()) << said;
    EXPECT_TRUE(desk->console->hasHeartbeat());
    EXPECT_EQ(1, sessionRows());
    EXPECT_NE(before, other(beat));
}

ODBC_ON_BOTH_SERVERS(StoppedConsoleServerTest);

// The "Logged in" cell: more than 60 seconds since the last beat is stalled, 60 is not.
TEST(SessionText, StalledAfterAMinute)
{
    const com::String start("18/12/2026 09:00:00");
    struct Case {
        bool started;
        std::int64_t silent, running;
        const char* text;
    } cases[] = {
        {true, 75, 600, "Stalled for 0:01:15s"},
        {true, 61, 61, "Stalled for 0:01:01s"},
        {true, 60, 125, "18/12/2026 09:00:00 (0:02:05s)"},
        {true, 0, 0, "18/12/2026 09:00:00 (0:00:00s)"},
        {true, 3 * 3600 + 59, 4000, "Stalled for 3:00:59s"},
        {true, 5, 36 * 3600 + 61, "18/12/2026 09:00:00 (36:01:01s)"},
        {false, 600, 600, ""},
    };
    for (const Case& each : cases)
        EXPECT_STREQ(each.text, sessionLoggedInText(each.started, each.silent, each.running, start).text())
            << each.silent;
}

// The first program of a session test: signs in as the user its parent names on the parent's
// database, registers its session, and runs until the session ends; its state goes to the file.
TEST(SessionChild, HoldsTheSession)
{
    auto connection = platform::system::environmentValue("VANTO_SESSION_CONNECTION");
    if (!connection)
        GTEST_SKIP() << "started by the session tests only";
    const std::string state = *platform::system::environmentValue("VANTO_SESSION_STATE");
    const std::string login = *platform::system::environmentValue("VANTO_SESSION_LOGIN");
    HeartbeatThread::beatMilliseconds = std::stoi(*platform::system::environmentValue("VANTO_SESSION_BEAT"));
    apptest::PrivateHome home;
    com::Process process;
    com::AutoreleaseScope scope;
    const std::string catalogue = home.folder + "/test Catalogue.cff";
    std::ofstream(catalogue, std::ios::binary) << schematest::classificationCatalogue({});
    shelltest::CommandLine line("--catalogue=\"" + catalogue + "\"");
    TestApplication application;
    application.define = apptest::declareTables;
    application.connection = *connection;
    application.initialize();
    ASSERT_EQ("", apptest::signInOn(application, process, login.c_str(), "secret"));
    application.setUpdateCheckPending(false);
    {
        Desk desk(application, process);
        ASSERT_TRUE(desk.console->hasHeartbeat());
        std::ofstream(state, std::ios::app) << "registered\n";
        ASSERT_TRUE(processtest::pumpUntil(
            process, [&] { return application.sessionEnded(); }, 60000));
        desk.pump();
        std::ofstream(state, std::ios::app) << "ended\n" << joined(desk.document()) << "end\n";
    }
}

}  // namespace
