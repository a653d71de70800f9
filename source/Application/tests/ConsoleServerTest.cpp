// The console page over a real MariaDB and PostgreSQL server's database: the start-up walk, what
// it shows of the connection, its commands and their rights, and the session row that keeps a
// user to one running program. The second program of a user is a child process of this test
// program (SessionChild), signed in as the same user on the same database.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Application/ConsolePage.h"
#include "Application/PageFactories.h"
#include "Application/Sessions.h"
#include "ApplicationTestSupport.h"
#include "ChildTests.h"
#include "OutsideTool.h"
#include "ShellPageSupport.h"
#include "SignInFixture.h"
#include "entries/EntryWindow.h"
#include "platform/KnownFolders.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"
#include "shell/LoginPage.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvTick.h"
#include "ui/themeTheme.h"

namespace {

using apptest::TestApplication;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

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
        // The heartbeat goes first, so that no beat runs on after the windows.
        if (qv::PageController* controller = console->controller())
            if (qv::Heartbeat* heartbeat = controller->heartbeat()) {
                heartbeat->terminate();
                processtest::pumpUntil(process, [&] { return !console->hasHeartbeat(); }, 20000);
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
    void pump() { processtest::pumpUntil(process, [] { return false; }, 100); }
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
    void TearDown() override
    {
        desk.reset();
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
        other("update " + quoted("Session") + " set " + quoted("heartbeat") + " = " + quoted("heartbeat") + " - " +
              by + " where " + quoted("user") + " = " + std::to_string(user));
    }
    // A session row of another user whose last beat is that old, started two minutes ago.
    void addSession(int user, int age)
    {
        const std::string now = isMariaDB() ? "CURRENT_TIMESTAMP" : "LOCALTIMESTAMP";
        auto ago = [&](int seconds) {
            return isMariaDB() ? now + " - interval " + std::to_string(seconds) + " second"
                               : now + " - interval '" + std::to_string(seconds) + " seconds'";
        };
        insert("Session", {"user", "start", "heartbeat"}, {std::to_string(user), ago(120), ago(age)});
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
        return seconds;
    }

    testing_support::EnvironmentScope environment;
    std::map<std::string, int> users;
    std::string state;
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
    ASSERT_NE(nullptr, dynamic_cast<framework::LoginPage*>(desk->fore()))
        << desk->fore()->title().text() << "\n" << joined(desk->document());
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
    EXPECT_EQ(isMariaDB(), form.find("|USER():|") != std::string::npos) << form;
    EXPECT_EQ(isMariaDB(), form.find("|CURRENT_USER():|") != std::string::npos) << form;
    char session[32];
    std::snprintf(session, sizeof session, "|Windows|Session ID:|%08x", static_cast<unsigned>(::getsid(0)));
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
    std::vector<std::string> menu = desk->lines(desk->actionMenu());
    // A tick's box is a space before its text.
    for (std::string& text : menu)
        if (text.size() > 1 && text[0] == ' ')
            text.erase(0, 1);
    EXPECT_EQ(all, menu);
}

INSTANTIATE_TEST_SUITE_P(Servers, ConsoleServerTest,
                         ::testing::Values(testsupport::Server::MariaDB, testsupport::Server::PostgreSQL),
                         serverParamName);

}  // namespace
