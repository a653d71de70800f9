// The e-learning import's settings as a person walks to them in the program, signed in as the
// customer's login "pellam" on an installation with the import switched on: the management page
// offers "Pellam Moodle Import Settings"; the form is filled with a host and a password and saved;
// the stored setting, read with the server's own client, holds the host and never the password.
// And the import itself, started from the home page's link: the program's own process reaches the
// python3 stand-in of the outside services through its key store (as the import's tests name it),
// and the site's database on the tests' MariaDB server through the MySQL opener of the
// installation's settings, by a loopback port relayed to the server's socket. The run is held at
// its last job by a table lock: its progress compared with its golden image, then its end, or its
// Cancel, and its workbook read back with python3 once the desktop's opener was given it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "PellamFakeService.h"
#include "PellamSiteTables.h"
#include "PellamSpreadsheets.h"
#include "ProgramWalk.h"
#include "SocketRelay.h"
#include "SpreadsheetTestSupport.h"
#include "TestDatabase.h"
#include "platform/KeyStore.h"

namespace {

class PellamSettingsWalk : public program_walk::ProgramWalk {
protected:
    std::string matches(const std::string& window, const std::string& name)
    {
        return matchesGolden(window, "pellam-settings-walk-" + name);
    }
    // The user "pellam" (password "secret") of alice's role.
    void addPellam()
    {
        const std::string hash = program_walk::linesOf(
            testing_support::runTool({"openssl", "passwd", "-1", "-salt", "abcdefgh", "secret"}).output)[0];
        localSql("FirstDb",
                 "insert into Person (_ordinal, _created, _modified, gender, givenName, middleNames, surname) "
                 "values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 3, 'Pat', '', 'Ellam');"
                 "insert into User (_ordinal, _created, _modified, login, pass, person, role, type) values (1, "
                 "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'pellam', '" +
                     hash + "', (select max(_identity) from Person), (select max(_identity) from Role), 2)");
    }
};

TEST_F(PellamSettingsWalk, TheSettingsAreSavedWithThePasswordSealed)
{
    switchInstallationOn("Customer E-learning Import");
    ASSERT_FALSE(HasFatalFailure());
    makeAlicesDatabase([this] { addPellam(); });
    ASSERT_FALSE(HasFatalFailure());

    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "pellam", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    ASSERT_EQ("Vanto - Management", clickForTitle(homeWindow, 683, 295, "Management", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "management"));
    // The imports stand at the page's end: the wheel turned over the page.
    tool({"xdotool", "mousemove", "--window", homeWindow, "620", "400", "click", "--repeat", "20", "--delay", "30",
          "5"});
    pause(500);
    tool({"xdotool", "mousemove", "--window", homeWindow, "100", "600"});
    EXPECT_EQ("ok\n", matches(homeWindow, "imports"));
    click(homeWindow, 400, 597);
    ASSERT_EQ("Vanto - Pellam Moodle Import Settings", waitForTitle(homeWindow, "Pellam Moodle Import Settings", 20));
    tool({"xdotool", "mousemove", "--window", homeWindow, "100", "600"});
    EXPECT_EQ("ok\n", matches(homeWindow, "form"));
    // The site's host and a password typed (masked as they go), then "Save Changes".
    fill(homeWindow, 700, 197, "moodle.example.org");
    fill(homeWindow, 670, 243, "Walk-pw-8080");
    EXPECT_EQ("ok\n", matches(homeWindow, "typed"));
    click(homeWindow, 65, 218);
    ASSERT_EQ("Vanto - Management", waitForTitle(homeWindow, "Management", 20));
    const std::string stored = localSql("FirstDb", "select json from Setting where name = 'ImportPellamConnections'");
    EXPECT_NE(std::string::npos, stored.find("moodle.example.org")) << stored;
    EXPECT_EQ(std::string::npos, stored.find("8080")) << stored;
    EXPECT_NE(std::string::npos, stored.find("sealed")) << stored;
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

class PellamImportWalk : public PellamSettingsWalk {
protected:
    void TearDown() override
    {
        PellamSettingsWalk::TearDown();
        if (!site.empty())
            testsupport::dropDatabase(testsupport::Server::MariaDB, site);
    }
    // The site's tables in a database of the tests' server, the stand-in answering for the four
    // services in the program's key store, and the installation's settings, the jobs' restart
    // points (all today) and the package counter written as the settings page stores them.
    void prepareSite()
    {
        site = testsupport::uniqueDatabaseName("pellam_walk");
        testsupport::createDatabase(testsupport::Server::MariaDB, site);
        testsupport::runSql(testsupport::Server::MariaDB, site, pellamtest::SiteTables);
        // The program's key store names the stand-in for the four services, as the import's tests'
        // stores do (this process's own store is read once and kept: it is written as a file).
        const std::string folder = home + "/config/Tessaveron";
        std::filesystem::create_directories(folder);
        platform::KeyFile user(folder + "/CurrentUser.keys", true);
        const std::uint32_t port = std::uint32_t(fake.port);
        const std::string portBytes = {char(port & 0xFF), char((port >> 8) & 0xFF), char((port >> 16) & 0xFF),
                                       char((port >> 24) & 0xFF)};
        for (const char* service : {"Pellam Hosting", "Pellam Site", "Pellam Storage", "Pellam Convert"}) {
            const std::string key = std::string("Software\\Tessaveron\\Vanto\\") + service;
            ASSERT_EQ(user.createKey(key), platform::KeyFile::Success);
            ASSERT_EQ(user.setValue(key, "Host", platform::REG_SZ, std::string("127.0.0.1", 10)),
                      platform::KeyFile::Success);
            ASSERT_EQ(user.setValue(key, "Port", platform::REG_DWORD, portBytes), platform::KeyFile::Success);
            ASSERT_EQ(user.setValue(key, "CA File", platform::REG_SZ, fake.certificate() + std::string(1, '\0')),
                      platform::KeyFile::Success);
        }
        // The storage's keys, as the settings below name them.
        fake.write("bucket", "files.example.org");
        fake.write("keyid", "AKIAEXAMPLE123456789");
        fake.write("secret", "c2VjcmV0LWtleS1vZi10aGUtc3RvcmFnZS0wMDAw");
        fake.write("apikey", "123456789");
        fake.write("engagement", pellamtest::emptyEngagementExport());
        ASSERT_NE(relay.port(), 0) << "no relay of the site's server";
    }
    void writeSettings()
    {
        const std::string today = testing_support::runTool({"date", "+%F"}).output.substr(0, 10);
        const std::string marking = R"({"restart": {"modified": ")" + today + R"(T00:00:00", "id": 0}})";
        const std::string connections =
            R"({"hostingHost": "pellam.example.org", "siteHost": "pellam.example.org", "storageHost": )"
            R"("pellam.example.org", "convertHost": "pellam.example.org", "siteUser": "importer", "sitePassword": )"
            R"("s1tePass", "storageBucket": "files.example.org", "storageKeyId": "AKIAEXAMPLE123456789", )"
            R"("storageSecretKey": "c2VjcmV0LWtleS1vZi10aGUtc3RvcmFnZS0wMDAw", "convertApiKey": "123456789", )"
            R"("databaseServer": "127.0.0.1:)" +
            std::to_string(relay.port()) + R"(", "databaseName": ")" + site +
            R"(", "databaseUser": "root", "databasePassword": ""})";
        const std::string jobs = R"({"activity": {"restart": {"date": ")" + today +
            R"("}}, "engagement": {"restart": {"modified": ")" + today + R"(T00:00:00"}}, "submission": )" + marking +
            R"(, "grade": )" + marking + R"(, "feedback": )" + marking + "}";
        localSql("FirstDb",
                 "insert into Setting (_ordinal, name, json) values (1, 'ImportPellamConnections', '" + connections +
                     "'), (2, 'ImportPellam', '" + jobs + "'), (3, 'Quernel-Queue', '{\"id\": 1}')");
        // The marks the site's grades name.
        int ordinal = 0;
        for (const char* mark : {"Competent", "Continuing", "Not yet competent"}) {
            const std::string number = std::to_string(++ordinal);
            localSql("FirstDb",
                     "insert into Mark (_ordinal, _created, _modified, code, name, isSuccess, outcome, type) "
                     "values (" +
                         number + ", CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'M" + number + "', '" + mark +
                         "', 0, 0, (select min(_identity) from MarkType))");
        }
        ASSERT_EQ("3\n", localSql("FirstDb", "select count(*) from Mark where name like 'C%' or name like 'N%'"));
    }
    // The server's client of the site's database holding `lock` until the walk ends it; its index
    // in `programs`, once its sleep shows that the lock is taken (false when it never does).
    bool holdSite(const std::string& lock, std::size_t& client)
    {
        programs.push_back(platform::startProcess("/usr/bin/env",
                                                  {"mariadb", "--no-defaults", "-S",
                                                   testsupport::serverAddress(testsupport::Server::MariaDB), "-uroot",
                                                   site, "-e", lock + "; select sleep(300)"},
                                                  ""));
        client = programs.size() - 1;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            if (siteSql("select count(*) from information_schema.processlist where info like 'select sleep%' and db "
                        "= '" +
                        site + "'") == "1\n")
                return true;
            pause(100);
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }

    std::string siteSql(const std::string& sql) { return testsupport::runSql(testsupport::Server::MariaDB, site, sql); }
    // Everything the run needs, the program signed in as pellam, and the run started from the
    // home page's link and held as the grade job of the day reads the site's grades (the lock's
    // client is `client` of `programs`).
    void startHeldAtTheGrades(std::size_t& program, std::string& homeWindow, std::size_t& client)
    {
        switchInstallationOn("Customer E-learning Import");
        ASSERT_FALSE(HasFatalFailure());
        prepareSite();
        ASSERT_FALSE(HasFatalFailure());
        makeAlicesDatabase([this] {
            addPellam();
            writeSettings();
        });
        ASSERT_FALSE(HasFatalFailure());
        standInOpener("import-log.xls");
        std::string console;
        homeWindow = signInAgain(program, console, "pellam");
        ASSERT_FALSE(homeWindow.empty());
        ASSERT_TRUE(holdSite("lock tables mdl_grade_grades write", client));
        // "Import Pellam Group's Moodle", below "Management".
        click(homeWindow, 683, 316);
        ASSERT_EQ("Vanto - Import Pellam's Moodle", waitForTitle(homeWindow, "Import Pellam's Moodle", 20));
        // The program's query of the grades waits for the lock.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (siteSql("select count(*) from information_schema.processlist where state like 'Waiting for table%' "
                       "and db = '" +
                       site + "'") != "1\n" &&
               std::chrono::steady_clock::now() < end)
            pause(100);
    }
    // The lock let go: the page back at home once the run ended, and the workbook the desktop's
    // opener was given, row by row ("|"-joined cells).
    std::string endOfTheRun(const std::string& homeWindow, std::size_t client)
    {
        platform::endProcess(programs[client]);
        programs[client] = 0;
        EXPECT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 120));
        const std::string opened = openedDocuments(20);
        EXPECT_NE(std::string::npos, opened.find("/Import Log (")) << opened;
        return spreadsheettest::python(
            std::string(spreadsheettest::xlrdCellValue) +
                "book = xlrd.open_workbook(sys.stdin.readline().strip())\nsheet = book.sheet_by_index(0)\n"
                "for r in range(sheet.nrows):\n    print('|'.join(str(cell_value(c)) for c in sheet.row(r)))\n",
            home + "/import-log.xls\n");
    }

    pellamtest::FakeService fake;
    // The site's MySQL opener names a host and port: a loopback port relayed to the Unix socket of
    // the tests' MariaDB server (which has no network), or of the servers this program started when
    // run by hand, stands for the customer's server.
    testing_support::SocketRelay relay{testing_support::SocketRelay::OnLoopback{},
                                       testsupport::serverAddress(testsupport::Server::MariaDB)};
    std::string site;
};

TEST_F(PellamImportWalk, TheImportRunsFromTheHomePageAndOpensItsWorkbook)
{
    std::size_t program = 0;
    std::string homeWindow;
    std::size_t client = 0;
    startHeldAtTheGrades(program, homeWindow, client);
    ASSERT_FALSE(HasFatalFailure());
    // The eleven steps, the day as the item of "Import" (its date painted over) and its five jobs.
    EXPECT_EQ("ok\n", matchesGolden(homeWindow, "pellam-import-walk-running", {{305, 285, 90, 18}}));
    // At the end the workbook opens and the page steps back.
    const std::string rows = endOfTheRun(homeWindow, client);
    EXPECT_NE(std::string::npos, rows.find("s:Import Log")) << rows;
    EXPECT_EQ(std::string::npos, rows.find("Exception")) << rows;
    EXPECT_GE(fake.requestCount(), 4);
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

TEST_F(PellamImportWalk, CancelEndsTheRunAtItsNextStep)
{
    std::size_t program = 0;
    std::string homeWindow;
    std::size_t client = 0;
    startHeldAtTheGrades(program, homeWindow, client);
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = localSql("FirstDb", "select json from Setting where name = 'ImportPellam'");
    // "Cancel" while the grade job waits: the stop is asked at once, and the job's wait for the
    // server is ended two seconds later, the lock still held: the run ends before the lock goes.
    click(homeWindow, 43, 186);
    EXPECT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 30));
    // The workbook of the run so far opens with its exception row; no restart point moved.
    const std::string rows = endOfTheRun(homeWindow, client);
    EXPECT_NE(std::string::npos, rows.find("s:Exception")) << rows;
    EXPECT_NE(std::string::npos,
              rows.find("s: - The work was stopped while it waited for the database server: the connection to it "
                        "was ended"))
        << rows;
    EXPECT_EQ(before, localSql("FirstDb", "select json from Setting where name = 'ImportPellam'"));
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

}  // namespace
