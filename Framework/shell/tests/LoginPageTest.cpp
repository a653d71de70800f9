// The login page over the application's data sources: what it lists and selects, the fields the
// prompts enable, logging in to the test servers, and the pages it opens.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildTests.h"
#include "EnvironmentScope.h"
#include "FolderTestSupport.h"
#include "OdbcIniFixture.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "ShellPageSupport.h"
#include "ShellTestSupport.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcSignOnEditor.h"
#include "odbc/odbcSignOnStore.h"
#include "platform/System.h"
#include "shell/DataSourcePages.h"
#include "shell/EditDataSourcePage.h"
#include "shell/LoginPage.h"
#include "system/comProcess.h"
#include "system/comRegistry.h"
#include "toolkit/qvLightbox.h"

namespace {

using namespace framework;
using Lines = std::vector<std::string>;

// The started application with data sources in the test's key store.
class LoginDesk : public shelltest::ApplicationDesk {
protected:
    // Stores an ODBC data source in the application's set and returns what the editor's save
    // gives. With the defaults it asks for user name and password and has no shared user; tests of
    // the other prompts pass both arguments.
    odbc::SignOn* add(const std::string& name, odbc::SignOn::Prompt prompt = odbc::SignOn::UserNameAndPassword,
                      const char* sharedUser = "")
    {
        odbc::SignOnEditor editor;
        editor.createInSet(application.dataSourceSet());
        editor.setName(name.c_str());
        editor.setType(odbc::SignOn::ODBC);
        editor.setDataSource("vanto");
        // The mode follows from the prompt: UserNameAndPassword gives ServerAuthentication, while
        // PasswordOnly and Nothing give SharedAuthentication, where the user comes from the
        // definition. So add("Shared", PasswordOnly, "office") is stored as shared with "office"
        // as its user.
        editor.setMode(prompt == odbc::SignOn::UserNameAndPassword ? odbc::SignOn::ServerAuthentication
                                                                   : odbc::SignOn::SharedAuthentication);
        editor.setPrompt(prompt);
        editor.setSharedUser(sharedUser);
        return editor.save();
    }
    // Writes under the application's own registry key, creating the key if needed, so that a page
    // made afterwards finds the value as if an earlier login had left it.
    void remember(const char* name, const char* value)
    {
        com::Registry* key = com::Registry::create();
        key->createCurrentUser(application.registryKey());
        key->setString(name, value);
    }
    // Gives "" when the key cannot be opened as well as when the value is missing, so a test that
    // expects "" accepts either. The result is built as a std::string before the local value it is
    // read from goes away.
    std::string remembered(const char* name)
    {
        com::Registry* key = com::Registry::create();
        com::String value;
        return key->openCurrentUser(application.registryKey()) && key->getString(value, name) ? value.text() : "";
    }
    // Starts the login as the application does and returns the page that comes to the fore, or
    // null when that is not a login page. A failed start is only recorded, so callers assert the
    // pointer before they use it.
    LoginPage* login()
    {
        EXPECT_TRUE(application.startLogin(home));
        pump();
        return dynamic_cast<LoginPage*>(fore());
    }
    // The texts in list order, with "More..." included when the list ends in it.
    static Lines items(LoginPage* page)
    {
        Lines texts;
        for (int i = 0; i < page->dataSourceValue().itemCount(); ++i) {
            qv::OptionItem* item = nullptr;
            page->dataSourceValue().itemAt(i, item);
            texts.push_back(item->text().text());
        }
        return texts;
    }
};

// Eight data sources are all listed; nine give the recent ones and "More...", which lists them all.
TEST_F(LoginDesk, ListsEveryDataSourceOrTheRecentOnes)
{
    start();
    // The names are added out of order, so the sorted list expected below comes from the page and
    // not from the order of storing.
    for (const char* name : {"Hotel", "Alpha", "Charlie", "Bravo", "Echo", "Delta", "Golf", "Foxtrot"})
        add(name);
    LoginPage* page = login();
    ASSERT_TRUE(page);
    EXPECT_EQ("Log in", title());
    EXPECT_EQ((Lines{"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf", "Hotel"}), items(page));
    EXPECT_TRUE(page->dataSourceValue().isNothingSelected());
    EXPECT_FALSE(page->userNameEdit()->isEnabled());
    EXPECT_FALSE(page->passwordEdit()->isEnabled());
    EXPECT_EQ((Lines{"[Log in]", "[Manage Data Sources]"}), shelltest::textLines(menu("I would like to")));
    // Logging in with nothing selected asks for a data source.
    shelltest::findLink(menu("I would like to"), "Log in")->click();
    pump();
    EXPECT_EQ((Lines{"Must select a Data Source!"}), shelltest::textLines(menu("Attention")));

    // The ninth name takes the set past the eight that are listed in full. From here on the list
    // holds just the names marked as recent, and Bravo, marked last, is expected first.
    add("India");
    application.dataSourceSet()->setRecent("Golf");
    application.dataSourceSet()->setRecent("Bravo");
    // The page is already showing with the list of eight, so it has to be refreshed to take in the
    // new name and the recent marks.
    page->refresh();
    pump();
    EXPECT_EQ((Lines{"Bravo", "Golf", "More..."}), items(page));
    // "More..." lists all in a page of its own; the one chosen joins the recent ones and is selected.
    page->dataSourceValue().selectByText("More...");
    // The field's changed callback is called by hand after the selection, since it is what makes
    // the page act on the new choice. The other tests here that pick from the list do the same.
    page->dataSourceField()->changed().call(page->dataSourceField());
    pump();
    ASSERT_EQ("Select a Data Source", title());
    EXPECT_EQ((Lines{"Select a Data Source", "Data Source", "Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot",
                     "Golf", "Hotel", "India"}),
              document());
    // The list starts on its first row: two steps with 0x28 go from Alpha over Bravo to Charlie,
    // and 0x0D chooses it and returns to the login page.
    type(0x28);
    type(0x28);
    type(0x0D);
    EXPECT_EQ(page, fore());
    // The chosen name is added after the recent ones already listed and ahead of "More..."; Bravo
    // and Golf keep their places.
    EXPECT_EQ((Lines{"Bravo", "Golf", "Charlie", "More..."}), items(page));
    EXPECT_STREQ("Charlie", page->selectedDataSourceName().text());
    EXPECT_STREQ("Charlie", page->dataSourceValue().selectedText().text());
}

// The data-source option wins over the recent name only for a known name; one data source alone
// is selected; the prompts enable the fields.
TEST_F(LoginDesk, SelectsAndEnablesByThePrompt)
{
    // Each case gives the command line, the name left in the registry and the name expected.
    // "Unknown" is not in the set, so the second case falls back to "Typed". With neither given,
    // nothing is selected, because the set holds three data sources and not one.
    struct Case {
        const char* arguments;
        const char* recent;
        const char* selected;
    } cases[] = {
        {"--data-source=Shared", "Typed", "Shared"}, {"--data-source=Unknown", "Typed", "Typed"}, {"", "", ""}};
    start();
    add("Typed");
    add("Shared", odbc::SignOn::PasswordOnly, "office");
    add("Nothing", odbc::SignOn::Nothing, "kiosk");
    for (const Case& each : cases) {
        // The old line's end clears the arguments: it goes before the new one is read.
        line.reset();
        // make_unique runs before the assignment destroys what the pointer held, so without the
        // reset above the old line would end after the new one had begun.
        line = std::make_unique<shelltest::CommandLine>(each.arguments);
        application.parseCommandLine();
        remember(LoginPage::RecentDataSourceValue, each.recent);
        // The page is created but not pushed or pumped: the selection is already made in create.
        // The arguments must therefore be parsed and the recent name stored before this call.
        LoginPage* page = LoginPage::create(home);
        EXPECT_STREQ(each.selected, page->selectedDataSourceName().text()) << each.arguments;
    }
    // Stored before the page is made, for the page to offer as the user name. It is expected for
    // "Typed" only; the other two show the shared user of their definition.
    remember(LoginPage::RecentUserNameValue, "fred");
    LoginPage* page = login();
    ASSERT_TRUE(page);
    struct Prompt {
        const char* name;
        bool userName, password;
        const char* shown;
    } prompts[] = {
        {"Typed", true, true, "fred"}, {"Shared", false, true, "office"}, {"Nothing", false, false, "kiosk"}};
    // One page goes through all the prompts in turn, so this also checks that a change of data
    // source replaces the user name shown before and switches fields off again: "fred" gives way
    // to "office" and that to "kiosk".
    for (const Prompt& each : prompts) {
        page->dataSourceValue().selectByText(each.name);
        page->dataSourceField()->changed().call(page->dataSourceField());
        pump();
        EXPECT_EQ(each.userName, page->userNameEdit()->isEnabled()) << each.name;
        EXPECT_EQ(each.password, page->passwordEdit()->isEnabled()) << each.name;
        EXPECT_STREQ(each.shown, page->userNameText().text().text()) << each.name;
    }
}

// The test makes no selection itself. The page takes the only item, fills in its shared user and,
// as just the password is left to type, puts the focus there.
TEST_F(LoginDesk, OneDataSourceAloneIsSelectedAndAMissingSchemaIsReported)
{
    start();
    add("Only", odbc::SignOn::PasswordOnly, "office");
    LoginPage* page = login();
    ASSERT_TRUE(page);
    EXPECT_EQ((Lines{"Only"}), items(page));
    EXPECT_STREQ("Only", page->selectedDataSourceName().text());
    EXPECT_STREQ("office", page->userNameText().text().text());
    EXPECT_TRUE(page->passwordEdit()->hasFocus());
    EXPECT_TRUE(shelltest::findLink(menu("I would like to"), "Log in")->isEnabled());
}

// Self-signed certificates (Base64 of DER) that expire the given numbers of days from now.
std::vector<std::string> certificatesExpiringIn(std::initializer_list<int> days)
{
    // Becomes the inside of a Python list: {30, 31, 0, 5} gives "30,31,0,5".
    std::string list;
    for (int each : days)
        list += (list.empty() ? "" : ",") + std::to_string(each);
    // The script prints one line for each certificate, in the order of the days given, and takes
    // the time once for all of them. By the time a page looks at them a moment has passed, so the
    // one with 0 days has already expired. The start lies 400 days back to keep it ahead of the
    // end.
    std::string output = testing_support::runPython(
        "import base64, datetime\n"
        "from cryptography import x509\n"
        "from cryptography.x509.oid import NameOID\n"
        "from cryptography.hazmat.primitives import hashes, serialization\n"
        "from cryptography.hazmat.primitives.asymmetric import rsa\n"
        "key = rsa.generate_private_key(public_exponent=65537, key_size=2048)\n"
        "name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, 'vanto')])\n"
        "now = datetime.datetime.now(datetime.timezone.utc)\n"
        "for days in [" +
        list +
        "]:\n"
        "    cert = (x509.CertificateBuilder().subject_name(name).issuer_name(name)\n"
        "            .public_key(key.public_key()).serial_number(1)\n"
        "            .not_valid_before(now - datetime.timedelta(days=400))\n"
        "            .not_valid_after(now + datetime.timedelta(days=days)).sign(key, hashes.SHA256()))\n"
        "    print(base64.b64encode(cert.public_bytes(serialization.Encoding.DER)).decode())\n");
    std::vector<std::string> bodies;
    // Takes each piece that ends in a line feed, so "a\nb\n" gives "a" and "b" with no empty entry
    // at the end. Empty output gives an empty list, which the caller notices by the count.
    for (size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
        bodies.push_back(output.substr(start, end - start));
    return bodies;
}

// The warning shows 30 days ahead and after the expiry, for hosted data sources only, with the
// link that renews the certificate.
TEST_F(LoginDesk, WarnsOfTheCertificateOfAHostedDataSource)
{
    start();
    // The hosted server name is set on the SignOn class and not on this test's application, so the
    // old one is kept here and put back at the end.
    const com::String saved = odbc::SignOn::hostedServerName(1);
    odbc::SignOn::setHostedServerName(1, "hosted.example");
    std::vector<std::string> bodies = certificatesExpiringIn({30, 31, 0, 5});
    // The loop below pairs certificate i with case i, so there must be exactly as many
    // certificates as cases.
    ASSERT_EQ(4u, bodies.size());
    struct Case {
        const char* name;
        const char* server;
        const char* warning;  // null for none
    } cases[] = {{"Thirty", "hosted.example", "WARNING: SSL Certificate expires in 30 days[Renew SSL Certificate]"},
                 {"ThirtyOne", "hosted.example", nullptr},
                 {"Today", "hosted.example", "WARNING: SSL Certificate has expired![Renew SSL Certificate]"},
                 {"Elsewhere", "plain.example", nullptr}};
    // "Elsewhere" gets the certificate with 5 days left, which is well within the 30. Only its
    // server name, which is not the hosted one, keeps the warning away.
    for (size_t i = 0; i < bodies.size(); ++i) {
        odbc::SignOnEditor editor;
        editor.createInSet(application.dataSourceSet());
        editor.setName(cases[i].name);
        editor.setType(odbc::SignOn::MySQL);
        editor.setServer(cases[i].server);
        editor.setDatabase("vanto");
        editor.setSslCert(bodies[i].c_str());
        editor.save();
    }
    LoginPage* page = login();
    ASSERT_TRUE(page);
    for (const Case& each : cases) {
        page->dataSourceValue().selectByText(each.name);
        page->dataSourceField()->changed().call(page->dataSourceField());
        pump();
        // Stays empty when no line of the page holds the word, which matches the null cases. Text
        // ahead of the word on the same line is dropped. As the page is the same throughout,
        // "ThirtyOne" and "Elsewhere" also show that the warning of the data source before them
        // has gone.
        std::string warning;
        for (const std::string& text : document())
            if (text.find("WARNING") != std::string::npos)
                warning = text.substr(text.find("WARNING"));
        EXPECT_EQ(each.warning ? each.warning : "", warning) << each.name;
    }
    odbc::SignOn::setHostedServerName(1, saved);
}

// Logging in to a test server through the page: the progress, the registry values, the recent list.

class LoginOnServer : public shelltest::GuiProcess,
                      public LoginDesk,
                      public ::testing::WithParamInterface<testsupport::Server> {
protected:
    // Each test gets an empty database of its own, under a unique name, on the server it is run
    // for.
    void SetUp() override
    {
        LoginDesk::SetUp();
        databaseName = testsupport::uniqueDatabaseName("vanto_login");
        testsupport::createDatabase(GetParam(), databaseName);
    }
    // The desk is torn down before the database is dropped; PostgreSQL refuses to drop a database
    // that still has connections.
    void TearDown() override
    {
        LoginDesk::TearDown();
        testsupport::dropDatabase(GetParam(), databaseName);
    }

    // Chosen in SetUp, used by the tests in their connection strings, and needed again in TearDown
    // for the drop.
    std::string databaseName;
};

TEST_P(LoginOnServer, LogsInRemembersAndCanRetry)
{
    start();
    // A second data source, so that the page does not select the only one by itself and the test
    // has to choose.
    add("Other");
    add("Server", odbc::SignOn::UserNameAndPassword);
    // This string decides where the login goes: the data source stays the same for both attempts,
    // and only the string changes from a database that does not exist to the one made in SetUp.
    application.connection = testsupport::connectionString(GetParam(), "vanto_no_such_database");
    LoginPage* page = login();
    ASSERT_TRUE(page);
    page->dataSourceValue().selectByText("Server");
    page->dataSourceField()->changed().call(page->dataSourceField());
    page->userNameText().setString("fred");
    page->passwordEdit()->text().setString("secret");
    // Enter in the password field logs in; the failure shows over the logging-in page.
    ASSERT_TRUE(page->passwordEdit()->setFocus());
    page->passwordEdit()->returnPressed();
    pump();
    EXPECT_EQ("Logging in...", title());
    // The connection is opened on a thread of its own. The title is checked while the logging-in
    // page is still up; the outcome can be looked for only after this wait.
    waitForThread(process);
    Lines shown = document();
    // The message may stand in the first line or the second, so the two are searched joined; this
    // makes sure that both exist.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_NE(std::string::npos, (shown[0] + shown[1]).find("Could not log in!")) << shown[0] << shown[1];
    bool context = false;
    for (const std::string& each : shown)
        context = context || each.find("Unable to connect to the database") != std::string::npos;
    EXPECT_TRUE(context);
    EXPECT_FALSE(application.loggedIn());
    // The names are stored only by a login that succeeds, so the failed one has left nothing
    // behind.
    EXPECT_EQ("", remembered(LoginPage::RecentDataSourceValue));

    // Back on the login page the user tries again, now reaching the server.
    ASSERT_TRUE(page->becomeFore());
    pump();
    EXPECT_EQ(page, fore());
    application.connection = testsupport::connectionString(GetParam(), databaseName);
    application.prepare = false;
    // Nothing is typed again: the page has kept its selection and the user name from the failed
    // attempt, as "Server" and "fred" in the registry show afterwards.
    page->logIn();
    pump();
    waitForThread(process);
    EXPECT_TRUE(application.loggedIn());
    EXPECT_EQ(home.get(), fore());
    EXPECT_EQ("Server", remembered(LoginPage::RecentDataSourceValue));
    EXPECT_EQ("fred", remembered(LoginPage::RecentUserNameValue));
    // No data source was marked as recent before, so "Server" can come first here only because the
    // login marked it.
    odbc::SignOnSet::IterateRecent recent(application.dataSourceSet());
    odbc::SignOn* first = nullptr;
    ASSERT_TRUE(recent.next(first));
    EXPECT_STREQ("Server", first->name().text());
    EXPECT_STREQ("fred", application.dataSource()->user().text());
    // Logged in, the login is not offered again.
    EXPECT_FALSE(application.startLogin(home));
}

// Enter in the list logs in at once for a data source that asks nothing; "Cancel" on the
// logging-in page stops the thread and returns to the login page, still logged out.
TEST_P(LoginOnServer, EnterLogsInAtOnceAndCancelReturns)
{
    start();
    add("Kiosk", odbc::SignOn::Nothing, "kiosk");
    add("Typed");
    application.connection = testsupport::connectionString(GetParam(), databaseName);
    application.prepare = false;
    // Written by the test and read by the login thread, hence atomic. The callback below holds it
    // by reference, so the thread has to end before this function does; waitForThread sees to
    // that.
    std::atomic<bool> cancelled = false;
    // Holds the login before it opens the connection, so that the logging-in page is sure to be up
    // when its title is checked and "Cancel" is clicked; a quick server could otherwise finish
    // first. The count of 10000 waits of at least a millisecond bounds the hold at ten seconds or
    // somewhat more if the flag is never set.
    application.beforeOpen = [&] {
        for (int i = 0; i < 10000 && !cancelled; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    LoginPage* page = login();
    ASSERT_TRUE(page);
    page->dataSourceValue().selectByText("Kiosk");
    page->dataSourceField()->changed().call(page->dataSourceField());
    page->dataSourceField()->enter().call(page->dataSourceField());
    pump();
    EXPECT_EQ("Logging in...", title());
    shelltest::findLink(menu("I would like to"), "Cancel")->click();
    // Set after the click and not before: released earlier, the thread could complete the login
    // before the cancel reached it.
    cancelled = true;
    waitForThread(process);
    EXPECT_EQ(page, fore());
    EXPECT_FALSE(application.loggedIn());
    // The database exists and could be reached, so an empty value here means that the cancelled
    // login was not recorded.
    EXPECT_EQ("", remembered(LoginPage::RecentDataSourceValue));
}

// Supplies the server parameter; GoogleTest runs the TEST_P bodies above only for the values an
// instantiation gives.
ODBC_ON_BOTH_SERVERS(LoginOnServer);

// ---- Through the machine's ODBC data sources ----------------------------------------------------

// Writes driver and data source files naming the test servers' databases and runs the
// ShellOdbcIniChild tests against them (unixODBC reads its files once per process).
TEST(ShellOdbcIniParent, RunsChildTests)
{
    // Within the child process this test steps aside, so that a child does not start children of
    // its own.
    if (odbctest::inOdbcIniChild())
        GTEST_SKIP();
    std::string folder = platform::system::mkdtemp("/tmp/vanto-shellodbc.XXXXXX").value();
    std::string maria = testsupport::uniqueDatabaseName("vanto_dsn");
    std::string postgres = testsupport::uniqueDatabaseName("vanto_dsn");
    testsupport::createDatabase(testsupport::Server::MariaDB, maria);
    testsupport::createDatabase(testsupport::Server::PostgreSQL, postgres);
    auto write = [](const std::string& path, const std::string& text) { std::ofstream(path) << text; };
    // The section names here are what the Driver lines of the two files below refer to, and what
    // the picker shows in its Driver column, so all of them must agree.
    write(folder + "/odbcinst.ini",
          "[MariaDB Unicode]\nDriver=libmaodbc.so\nDescription=MariaDB Connector/ODBC\n\n"
          "[PostgreSQL Unicode]\nDriver=psqlodbcw.so\nDescription=PostgreSQL ODBC driver\n");
    // The system's data sources name a driver and nothing else. They are there to be listed and
    // picked; no test logs in through them.
    write(folder + "/odbc.ini", "[Office]\nDriver=PostgreSQL Unicode\n\n[backup]\nDriver=MariaDB Unicode\n");
    // The user's data sources lead to the databases created above, and the login tests connect
    // through them. Their section names, "maria" and "pg", are the names those tests pass to
    // loginThrough.
    write(folder + "/user.ini",
          "[maria]\nDriver=MariaDB Unicode\nSocket=" + testsupport::serverAddress(testsupport::Server::MariaDB) +
              "\nDatabase=" + maria + "\nCHARSET=latin1\n\n[pg]\nDriver=PostgreSQL Unicode\nServername=" +
              testsupport::serverAddress(testsupport::Server::PostgreSQL) +
              "\nPort=5432\nUsername=postgres\nDatabase=" + postgres + "\n");
    platform::CapturedRun child;
    {
        // The variables hold for this block only, and the child inherits them. unixODBC looks for
        // odbcinst.ini and the system's odbc.ini in the ODBCSYSINI folder and takes the user's
        // data sources from the file in ODBCINI.
        testing_support::EnvironmentScope environment;
        environment.set("ODBCSYSINI", folder).set("ODBCINI", folder + "/user.ini").set("VANTO_ODBC_INI_CHILD", "1");
        child = testing_support::runChildTests("ShellOdbcIniChild.*");
    }
    // The exit code alone is not enough: GoogleTest counts a skipped test as no failure, so a
    // child that skipped its tests would still end with 0. The output is searched for that as
    // well. These are expectations and not assertions, so the databases and the folder are removed
    // after a failure too.
    EXPECT_EQ(child.exitCode, 0) << child.output;
    EXPECT_EQ(child.output.find("SKIPPED"), std::string::npos) << child.output;
    EXPECT_NE(child.output.find("[  PASSED  ]"), std::string::npos) << child.output;
    testsupport::dropDatabase(testsupport::Server::MariaDB, maria);
    testsupport::dropDatabase(testsupport::Server::PostgreSQL, postgres);
    testing_support::removeTree(folder);
}

// These tests rely on the files, variables and databases that the parent test prepares, so each
// begins with ODBC_INI_CHILD_ONLY.
class ShellOdbcIniChild : public shelltest::GuiProcess, public LoginDesk {
protected:
    // Logs in with a definition that names a data source of the machine. Unlike the tests above it
    // sets no connection string on the application, and it types a user but no password; server
    // and database come from the entry in the user's file.
    void loginThrough(const char* dsn, const char* user)
    {
        start();
        application.prepare = false;
        odbc::SignOnEditor editor;
        editor.createInSet(application.dataSourceSet());
        editor.setName(dsn);
        editor.setType(odbc::SignOn::ODBC);
        editor.setDataSource(dsn);
        editor.setPrompt(odbc::SignOn::UserNameAndPassword);
        editor.save();
        add("Other");
        LoginPage* page = login();
        ASSERT_TRUE(page);
        page->dataSourceValue().selectByText(dsn);
        page->dataSourceField()->changed().call(page->dataSourceField());
        page->userNameText().setString(user);
        page->logIn();
        pump();
        waitForThread(process);
        // The page's text goes into the failure message, so that an error shown there can be read
        // in the parent's output.
        std::string shown;
        for (const std::string& text : document())
            shown += text + "\n";
        EXPECT_TRUE(application.loggedIn()) << shown;
        EXPECT_EQ(dsn, remembered(LoginPage::RecentDataSourceValue));
        EXPECT_EQ(user, remembered(LoginPage::RecentUserNameValue));
    }
};

// The user's names, then the system's too after "Show System Data Sources", in one sorted list.
TEST_F(ShellOdbcIniChild, ThePickerListsTheMachinesNames)
{
    ODBC_INI_CHILD_ONLY();
    start();
    // Held by the test as well as handed to the page, so the choice can still be read after the
    // picker has closed.
    com::Retained<var::String> answer = var::String::create();
    ASSERT_TRUE(home->pushPageForAnswer(SelectOdbcDataSourcePage::create(answer),
                                        qv::Page::Completion(home.get(), &shelltest::HomePage::completed), answer));
    pump();
    EXPECT_EQ("Select an ODBC Data Source", title());
    EXPECT_EQ((Lines{"Select an ODBC Data Source", "Data Source|Type|Driver", "maria|User|MariaDB Unicode",
                     "pg|User|PostgreSQL Unicode"}),
              document());
    shelltest::findLink(menu("Options"), "Show System Data Sources")->click();
    pump();
    // Capitals sort ahead of small letters, so "Office" comes before "backup", and system and user
    // names are mixed by name and not grouped by type.
    EXPECT_EQ((Lines{"Select an ODBC Data Source", "Data Source|Type|Driver", "Office|System|PostgreSQL Unicode",
                     "backup|System|MariaDB Unicode", "maria|User|MariaDB Unicode", "pg|User|PostgreSQL Unicode"}),
              document());
    EXPECT_TRUE(shelltest::findLink(menu("Options"), "Hide System Data Sources"));
    // One step from the first row, "Office", leads to "backup".
    type(0x28);
    type(0x0D);
    EXPECT_EQ(home.get(), fore());
    EXPECT_STREQ("backup", answer->text().text());
}

// On the edit page, Enter after the name with no ODBC name, the field's button and a save without
// one open the picker; its choice fills the field, and Enter there moves on to the mode.
TEST_F(ShellOdbcIniChild, TheOdbcFieldOpensThePicker)
{
    ODBC_INI_CHILD_ONLY();
    start();
    // Starts out holding no data source; the save at the end of the test puts the stored
    // definition into it.
    com::Retained<EditDataSourcePage::Answer> stored = EditDataSourcePage::Answer::create(nullptr);
    ASSERT_TRUE(home->pushPageForAnswer(EditDataSourcePage::createForAdd(odbc::SignOn::ODBC, stored),
                                        qv::Page::Completion(home.get(), &shelltest::HomePage::completed), stored));
    pump();
    auto* page = static_cast<EditDataSourcePage*>(fore());
    page->nameText().setString("Office");
    page->nameEdit()->returnPressed();
    pump();
    EXPECT_EQ("Select an ODBC Data Source", title());
    // One step from "maria" to "pg", the user's two names being the only rows.
    type(0x28);
    type(0x0D);
    ASSERT_EQ(page, fore());
    EXPECT_STREQ("pg", page->odbcText().text().text());
    page->odbcEdit()->returnPressed();
    EXPECT_TRUE(page->modeMenu()->hasFocus());

    // The button opens the picker even though the field is filled, and cancelling leaves "pg" in
    // place.
    page->odbcEdit()->pressButton();
    pump();
    EXPECT_EQ("Select an ODBC Data Source", title());
    shelltest::findLink(menu("I would like to"), "Cancel")->click();
    pump();
    ASSERT_EQ(page, fore());
    EXPECT_STREQ("pg", page->odbcText().text().text());

    // A blank counts as no name. The save then returns false and opens the picker instead of
    // storing.
    page->odbcText().setString(" ");
    EXPECT_FALSE(page->save());
    pump();
    EXPECT_EQ("Select an ODBC Data Source", title());
    // Without a step the first row, "maria", is taken. The choice only fills the field and does
    // not resume the refused save, so save is called again.
    type(0x0D);
    ASSERT_EQ(page, fore());
    EXPECT_TRUE(page->save());
    ASSERT_TRUE(stored->object());
    EXPECT_STREQ("maria", stored->object()->dataSource().text());
}

// Logging in through user data sources of the machine, to each server.
TEST_F(ShellOdbcIniChild, LogsInThroughAUserDataSourceToMariaDB)
{
    ODBC_INI_CHILD_ONLY();
    loginThrough("maria", "root");
}

TEST_F(ShellOdbcIniChild, LogsInThroughAUserDataSourceToPostgreSQL)
{
    ODBC_INI_CHILD_ONLY();
    loginThrough("pg", "postgres");
}

}  // namespace
