// The upkeep pages on a headless desk over the whole schema on real MariaDB and PostgreSQL
// servers: the postcode page importing the repository's own national listing (the cache file and
// the Locadex row compared with cmp after the servers' own clients dumped the row), its failures,
// and the built-in reports page closing when done and keeping what it stored when cancelled.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Application/BuiltinReports.h"
#include "Application/BuiltinReportsPage.h"
#include "Application/PageFactories.h"
#include "Application/PostcodeCache.h"
#include "ApplicationTestSupport.h"
#include "Home/LocadexCacheManagePage.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "RecordClassesTestSupport.h"
#include "SchemaDefinitionSupport.h"
#include "ShellPageSupport.h"
#include "UpdateTestSupport.h"
#include "formats/xmlItem.h"
#include "io/comMemoryStream.h"
#include "platform/System.h"
#include "system/comRegistry.h"
#include "toolkit/qvLightbox.h"

namespace {

using updatetest::readFile;
using updatetest::writeFile;

const std::string RealListing =
    std::string(VANTO_SOURCE_DIR) + "/Foundation/reference/data/postcodes/standard_postcode_file_pc001_06022020.csv";

class UpkeepPages : public shelltest::GuiProcess,
                    public shelltest::PageDesk,
                    public ::testing::WithParamInterface<testsupport::Server> {
protected:
    void SetUp() override
    {
        PageDesk::SetUp();
        ASSERT_TRUE(schemadefinitiontest::builtSchema());
        database = recordclassestest::SharedDatabases::of(GetParam(), databaseName);
        client("delete from " + quoted("Locadex"));
        // No data library: the listing in use is the empty one.
        com::Locadex::Store::setShared(com::Locadex::Memory::empty());
        std::remove(cachePath().c_str());
    }
    void TearDown() override
    {
        com::Locadex::Store::setShared(nullptr);
        BuiltinReports::shared().clear();
        recordclassestest::SharedDatabases::release(GetParam());
        PageDesk::TearDown();
    }

    bool isMariaDB() const { return GetParam() == testsupport::Server::MariaDB; }
    std::string quoted(const std::string& name) const { return isMariaDB() ? "`" + name + "`" : "\"" + name + "\""; }
    std::string client(const std::string& sql, const std::string& on = "")
    {
        return testsupport::runSql(GetParam(), on.empty() ? databaseName : on, sql);
    }
    std::string cachePath()
    {
        file::Path path;
        EXPECT_TRUE(locadexCachePath(path));
        return path.text();
    }
    // The Locadex row's image as the server's own client dumps it, into a file.
    std::string dumpedRow()
    {
        std::string hex = client("select " + std::string(isMariaDB() ? "hex(data)" : "encode(data, 'hex')") + " from " +
                                 quoted("Locadex"));
        std::string path = user.folder + "/row.bin";
        testing_support::runPythonWithInput(
            "import binascii,sys; open('" + path + "', 'wb').write(binascii.unhexlify(sys.stdin.read().strip()))", hex);
        return path;
    }
    int rowCount() { return std::stoi(client("select count(*) from " + quoted("Locadex"))); }
    int64_t listingDate()
    {
        com::AutoreleaseScope pool;
        return com::Locadex::Store::shared()->date();
    }
    std::string allText()
    {
        std::string all;
        for (const std::string& each : document())
            all += each + "\n";
        return all;
    }
    LocadexCacheManagePage* showPostcodePage(odbc::Database* on)
    {
        postcodePage = LocadexCacheManagePage::create(on);
        EXPECT_TRUE(fore()->pushPage(postcodePage));
        pump();
        return postcodePage;
    }
    // Clicks the link and waits for the thread the rebuild starts.
    void click(const char* text)
    {
        qv::Link* link = shelltest::findLink(window()->document(), text);
        ASSERT_TRUE(link) << text;
        link->click();
        pump();
        waitForThread(process);
    }

    apptest::PrivateHome user;
    // The process's application object: the installation's identity for the postcode cache, the
    // HTTP client for the downloads.
    apptest::TestApplication application;
    std::string databaseName;
    odbc::Database* database = nullptr;
    com::Retained<LocadexCacheManagePage> postcodePage;
};

// Without a listing the page says so; the dialog is asked for a PC001 file, and cancelling it
// leaves the page as it was; the web site link opens the site. Importing the repository's listing
// shows its date, puts the same image in the cache file and the one Locadex row (cmp), and takes
// it into use; a second import changes the one row.
TEST_P(UpkeepPages, ThePostcodePageImportsTheNationalListing)
{
    std::string opened = user.folder + "/opened";
    writeFile(user.folder + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + opened + "'\n");
    platform::system::chmod(user.folder + "/xdg-open", 0700).check();
    user.environment.set("PATH", user.folder + ":/usr/bin:/bin");

    showPostcodePage(database);
    EXPECT_EQ("Australian suburb and postcode data", title());
    std::string text = allText();
    for (const char* line :
         {"Vanto uses postcode and suburb data to help you enter valid address details.", "Not available",
          "No postcode and suburb data is available.", "Please update with the instructions below.",
          "NOTE: Until you update the postcode and suburb data, you will not be able to enter any addresses into "
          "Vanto.",
          "Update Instructions", "You can update your postcode and suburb data by completing the following steps:",
          "Login to the USI Organisation Portal,",
          "(start with a button titled Training Organisation Login or I want to login to the USI Registry System)",
          "If the import is successful, the last updated time at the top of this page will change."})
        EXPECT_NE(std::string::npos, text.find(line)) << line << "\n" << text;
    EXPECT_TRUE(shelltest::textLines(postcodePage->makeActionMenu()).empty());

    click(LocadexCacheManagePage::webSite());
    EXPECT_EQ(std::string(LocadexCacheManagePage::webSite()) + "\n", readFile(opened));

    {
        shelltest::ChosenFiles files;
        click("Import");
        ASSERT_EQ(1u, files.asked.size());
        EXPECT_EQ("Select an PC001 file", files.asked[0].title);
        EXPECT_EQ("PC001 (*.csv)|*.csv", files.asked[0].filter);
        EXPECT_EQ("csv", files.asked[0].extension);
        EXPECT_EQ(LocadexCacheManagePage::Idle, postcodePage->state());
        EXPECT_EQ(text, allText());

        files.answers = {RealListing};
        click("Import");
    }
    EXPECT_EQ(postcodePage.get(), fore());
    EXPECT_EQ(LocadexCacheManagePage::Idle, postcodePage->state());
    text = allText();
    EXPECT_NE(std::string::npos, text.find("6th of February 2020\n")) << text;
    EXPECT_NE(std::string::npos,
              text.find("Your postcode and suburb data was last updated on the 6th of February 2020, 00:00."))
        << text;
    EXPECT_EQ(std::string::npos, text.find("Not available"));
    ASSERT_EQ(1, rowCount());
    platform::CapturedRun same = testing_support::runTool({"cmp", cachePath(), dumpedRow()});
    EXPECT_EQ(0, same.exitCode) << same.output;
    EXPECT_GT(readFile(cachePath()).size(), 100000u);
    {
        com::AutoreleaseScope pool;
        com::Locadex::Store* store = com::Locadex::Store::shared();
        EXPECT_NE(nullptr, dynamic_cast<com::Locadex::Memory*>(store));
        EXPECT_GT(store->codeCount(), 18000);
    }
    EXPECT_EQ("2020-02-06 00:00:00", client("select updated from " + quoted("Locadex")).substr(0, 19));

    std::string later = user.folder + "/standard_postcode_file_pc001_01032021.csv";
    writeFile(later, "Pcode,Locality,State,Comment,Category\n3000,MELBOURNE,VIC,,Delivery Area\n");
    {
        shelltest::ChosenFiles files;
        files.answers = {later};
        click("Import");
    }
    EXPECT_NE(std::string::npos, allText().find("1st of March 2021\n")) << allText();
    EXPECT_EQ(1, rowCount());
    EXPECT_EQ(0, testing_support::runTool({"cmp", cachePath(), dumpedRow()}).exitCode);
    EXPECT_EQ("2021-03-01 00:00:00", client("select updated from " + quoted("Locadex")).substr(0, 19));

    // Cancel asks the running import to stop; however far it got, the page ends idle and starts
    // no import of its own again.
    {
        shelltest::ChosenFiles files;
        files.answers = {RealListing};
        qv::Link* link = shelltest::findLink(window()->document(), "Import");
        ASSERT_TRUE(link);
        link->click();
        pump();
        EXPECT_EQ((std::vector<std::string>{"[Cancel]"}), shelltest::textLines(postcodePage->makeActionMenu()));
        postcodePage->cancelClicked(nullptr);
        waitForThread(process);
    }
    EXPECT_EQ(postcodePage.get(), fore());
    EXPECT_EQ(LocadexCacheManagePage::Idle, postcodePage->state());
    EXPECT_EQ(nullptr, controller()->foreThread());
    EXPECT_EQ(1, rowCount());
}

// A file that does not compile writes nothing; a database that cannot take the listing (it has no
// Locadex table) keeps the listing in use, though the cache already holds the new one. Both show on
// the error page, and the page stays importing, so that coming back to it tries again.
TEST_P(UpkeepPages, FailedImportsKeepTheListingInUse)
{
    std::string bad = user.folder + "/standard_postcode_file_pc001_01032021.csv";
    writeFile(bad, "Postcode;Suburb\n3000;MELBOURNE\n");
    showPostcodePage(database);
    {
        shelltest::ChosenFiles files;
        files.answers = {bad};
        click("Import");
    }
    ASSERT_NE(nullptr, dynamic_cast<qv::Error*>(fore()));
    EXPECT_NE(std::string::npos, allText().find("Could not compile postcode file")) << allText();
    EXPECT_EQ(LocadexCacheManagePage::Importing, postcodePage->state());
    EXPECT_FALSE(file::Path(cachePath().c_str()).fileExists());
    EXPECT_EQ(0, rowCount());
    EXPECT_EQ(0, listingDate());

    std::string empty = testsupport::uniqueDatabaseName("vanto_nolocadex");
    testsupport::createDatabase(GetParam(), empty);
    static com::Critical critical;
    com::Retained<odbc::Database> other;
    {
        com::AutoreleaseScope opening;
        other = odbc::Database::open(&critical, testsupport::connectionString(GetParam(), empty).c_str(), "shown");
    }
    showPostcodePage(other);
    {
        shelltest::ChosenFiles files;
        files.answers = {RealListing};
        click("Import");
    }
    EXPECT_NE(nullptr, dynamic_cast<qv::Error*>(fore()));
    EXPECT_NE(std::string::npos, allText().find("Could not save Locadex data to database")) << allText();
    EXPECT_TRUE(file::Path(cachePath().c_str()).fileExists());
    EXPECT_EQ(0, listingDate());
    if (qv::PageWindow* shown = window(); shown != nullptr && shown->handle() != 0)
        shown->destroy();
    pump();
    postcodePage.clear();
    other.clear();
    testsupport::dropDatabase(GetParam(), empty);
}

// The built-in reports page: Cancel while the second report is fetched ends the thread by the stop
// and keeps the first report stored; a new page fetches the rest and closes when done.
TEST_P(UpkeepPages, TheBuiltinReportsPageClosesWhenDoneAndCancelKeepsWhatIsStored)
{
    // The fixture's application holds the process's one HTTP client.
    updatetest::UpdateServer server;
    updatetest::useServer(server);
    static int round = 0;
    const std::string first = "First " + std::to_string(++round), second = "Second " + std::to_string(round);
    auto gzipOf = [](const std::string& text) {
        return testing_support::runPythonWithInput(
            "import gzip,sys; sys.stdout.buffer.write(gzip.compress(sys.stdin.buffer.read()))", text);
    };
    std::string firstGzip = gzipOf("{\\rtf1 first}"), secondGzip = gzipOf("{\\rtf1 second}");
    writeFile(server.root() + "report/2020-01-01 00-00-00 " + first + ".rtf.gz", firstGzip);
    // The second template is a pipe: the server waits on it until the test writes.
    std::string gate = server.root() + "report/2020-01-01 00-00-00 " + second + ".rtf.gz";
    ASSERT_EQ(0, testing_support::runTool({"mkfifo", gate}).exitCode);
    auto report = [](const std::string& name, const std::string& gzip) {
        return "<report name=\"" + name + "\"><version time=\"2020-01-01\"" + updatetest::packageAttributes(gzip) +
            "><summary>First</summary></version></report>";
    };
    {
        com::AutoreleaseScope pool;
        std::string text = "<quernel>" + report(first, firstGzip) + report(second, secondGzip) + "</quernel>";
        com::MemoryStream* stream = com::MemoryStream::create(int32_t(text.size()));
        stream->writeAll(text.data(), int32_t(text.size()));
        stream->seekFromBeginning(0);
        BuiltinReports::shared().compile(xml::Item::readStrict(stream, nullptr, nullptr)->body("quernel"));
    }
    auto versions = [&](const std::string& name) {
        return client("select count(*) from " + quoted("ReportVersion") + " v join " + quoted("ReportBuiltin") +
                      " b on b." + quoted("report") + " = v." + quoted("report") + " where b." + quoted("name") +
                      " = '" + name + "'");
    };

    com::Retained<BuiltinReportsPage> page = BuiltinReportsPage::create(database);
    ASSERT_TRUE(home->pushPage(page));
    pump();
    EXPECT_EQ((std::vector<std::string>{"[Cancel]"}), shelltest::textLines(page->makeActionMenu()));
    for (int i = 0; i < 6000 && server.requests().find(second) == std::string::npos; ++i) {
        pump();
        testing_support::pumpMessages(process.loop());
        process.loop().wait(10);
    }
    ASSERT_NE(std::string::npos, server.requests().find(second));
    page->cancel();
    ASSERT_TRUE(page->thread() && page->thread()->stopRequested());
    {
        // Lets the server answer: an empty body, which the stopped download never checks.
        ASSERT_TRUE(platform::system::open(gate, O_WRONLY));
    }
    waitForThread(process);
    EXPECT_TRUE(page->thread()->endedByStop());
    EXPECT_EQ(page.get(), fore());
    EXPECT_EQ("1\n", versions(first));
    EXPECT_EQ("0\n", versions(second));

    // A new page over the cancelled one fetches the rest and closes, the cancelled one fore again.
    std::remove(gate.c_str());
    writeFile(gate, secondGzip);
    com::Retained<BuiltinReportsPage> again = BuiltinReportsPage::create(database);
    ASSERT_TRUE(page->pushPage(again));
    pump();
    waitForThread(process);
    EXPECT_EQ(page.get(), fore());
    EXPECT_EQ("1\n", versions(first));
    EXPECT_EQ("1\n", versions(second));
    EXPECT_EQ(0, BuiltinReports::shared().pendingCount());
}

// A desk without a database, for what the page does before it imports.
class PostcodePageDesk : public shelltest::GuiProcess, public shelltest::PageDesk {
protected:
    void SetUp() override
    {
        PageDesk::SetUp();
        com::Locadex::Store::setShared(com::Locadex::Memory::empty());
    }
    void TearDown() override
    {
        com::Locadex::Store::setShared(nullptr);
        PageDesk::TearDown();
    }
};

// The page is found by its class name once registered, and opens as a process of its own.
TEST_F(PostcodePageDesk, IsRegisteredByItsNameAndOpensOverAPage)
{
    LocadexCacheManagePage::registerFactory();
    com::AutoreleaseScope pool;
    EXPECT_NE(nullptr, dynamic_cast<LocadexCacheManagePage*>(PageFactories::makePage("LocadexCacheManagePage")));
    PageFactories::remove("LocadexCacheManagePage");
    LocadexCacheManagePage::open(home);
    pump();
    EXPECT_NE(nullptr, dynamic_cast<LocadexCacheManagePage*>(fore()));
}

ODBC_ON_BOTH_SERVERS(UpkeepPages);

}  // namespace
