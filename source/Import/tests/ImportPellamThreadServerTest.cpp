// A whole run of the e-learning import's thread against the fake gateway, site, storage and
// converter, a stand-in of the site's database on the tests' MariaDB server and the application's
// database on MariaDB and PostgreSQL: a run whose restart points are all today imports that day
// and saves its workbook; a failure of a step ends the run with its exception row in the workbook;
// a missing package counter fails before any step, with no workbook. And the page: each showing
// makes a new holder and display, and the page is reached by its name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Application/PageFactories.h"
#include "FolderTestSupport.h"
#include "Import/ImportPages.h"
#include "Import/ImportPellam.h"
#include "PellamRunSupport.h"
#include "PellamSiteTables.h"
#include "PellamSpreadsheets.h"
#include "RecordedOpener.h"
#include "SpreadsheetTestSupport.h"
#include "TestDatabase.h"
#include "core/comException.h"
#include "odbc/odbcDatabase.h"
#include "values/varVariable.h"

namespace importpellamthread {

class ImportPellamThreadServer : public pellamtest::PellamRunTest {
protected:
    void SetUp() override
    {
        PellamRunTest::SetUp();
        if (HasFatalFailure())
            return;
        site = testsupport::uniqueDatabaseName("pellam_thread");
        testsupport::createDatabase(testsupport::Server::MariaDB, site);
        testsupport::runSql(testsupport::Server::MariaDB, site, pellamtest::SiteTables);
        const std::string connection = testsupport::connectionString(testsupport::Server::MariaDB, site);
        ImportPellamCore::installSiteDatabaseOpener([connection](const ImportPellamSettings&) {
            return odbc::Database::open(&Application::singleton()->critical(), connection.c_str(), "Moodle");
        });
        ImportPellamSettings settings = fake.useWithSiteUser("s1tePass");
        fake.useStorage(settings);
        savePellamSettings(*application, settings);
        for (const char* mark : {"'Competent'", "'Continuing'", "'Not yet competent'"})
            insert(schema::table::Mark, {{"name", mark}});
        fake.write("engagement", pellamtest::emptyEngagementExport());
        com::Clock today;
        today.setToday();
        todayText = today.isoDateText();
    }
    void TearDown() override
    {
        ImportPellamCore::installSiteDatabaseOpener(nullptr);
        if (!site.empty())
            testsupport::dropDatabase(testsupport::Server::MariaDB, site);
        PellamRunTest::TearDown();
    }
    // Every job's restart point today; the feedback job's as given.
    void storeRestarts(const std::string& feedbackModified)
    {
        const std::string marking = R"({"restart": {"modified": ")" + todayText + R"(T00:00:00", "id": 0}})";
        saveJson("ImportPellam",
                 R"({"activity": {"restart": {"date": ")" + todayText +
                     R"("}}, "engagement": {"restart": {"modified": ")" + todayText +
                     R"(T00:00:00"}}, "submission": )" + marking + R"(, "grade": )" + marking +
                     R"(, "feedback": {"restart": {"modified": ")" + feedbackModified + R"(", "id": 0}}})");
    }
    // Runs the thread of a new page to its end: "" or the failure's trace.
    std::string runThread(var::String*& report)
    {
        try {
            com::AutoreleaseScope scope;
            report = var::String::create();
            report->retain();
            ImportPellamThread* thread = ImportPellamThread::create(ImportPellamPage::create(), nullptr, report);
            EXPECT_EQ(thread->run(progress()), 0);
        } catch (const com::Exception& failure) {
            return failure.traceText().text();
        }
        return "";
    }

    std::string site;
    std::string todayText;
};

TEST_P(ImportPellamThreadServer, ARunImportsFromTheEarliestRestartPointAndSavesItsWorkbook)
{
    // No package counter: nothing is set up, no workbook.
    storeRestarts(todayText + "T00:00:00");
    var::String* report = nullptr;
    const std::string refused = runThread(report);
    EXPECT_NE(refused.find("Unable to Import Pellam's Moodle"), std::string::npos) << refused;
    EXPECT_NE(refused.find("The package number of the import is not set"), std::string::npos) << refused;
    EXPECT_TRUE(report->text().isEmpty());
    report->release();

    // Every restart point today: that one day, and the workbook.
    saveJson("Quernel-Queue", R"({"id": 1})");
    EXPECT_EQ(runThread(report), "");
    ASSERT_FALSE(report->text().isEmpty());
    EXPECT_TRUE(std::filesystem::exists(report->text().cString()));
    report->release();
    EXPECT_GE(fake.requestCount(), 4);

    // A step that fails (a restart point nobody set) ends the run with its row in the workbook.
    storeRestarts("");
    EXPECT_EQ(runThread(report), "");
    ASSERT_FALSE(report->text().isEmpty());
    const std::string saved = report->text().cString();
    report->release();
    const std::string rows = spreadsheettest::python(
        std::string(spreadsheettest::xlrdCellValue) +
            "book = xlrd.open_workbook(sys.stdin.readline().strip())\nsheet = book.sheet_by_index(0)\n"
            "for r in range(sheet.nrows):\n    print('|'.join(str(cell_value(c)) for c in sheet.row(r)))\n",
        saved + "\n");
    EXPECT_NE(rows.find("The restart point of the feedback job is not set"), std::string::npos) << rows;

    // A module the application does not hold: its problem row, the first day's activity job, and
    // nothing after it (the feedback job's restart point nobody set is never looked at).
    storeRestarts(todayText + "T00:00:00");
    testsupport::runSql(testsupport::Server::MariaDB, site,
                        "insert into mdl_course values (12, 'Work safely (AHCWHS301)')");
    EXPECT_EQ(runThread(report), "");
    const std::string stopped = spreadsheettest::python(
        std::string(spreadsheettest::xlrdCellValue) +
            "book = xlrd.open_workbook(sys.stdin.readline().strip())\nsheet = book.sheet_by_index(0)\n"
            "for r in range(sheet.nrows):\n    print('|'.join(str(cell_value(c)) for c in sheet.row(r)))\n",
        std::string(report->text().cString()) + "\n");
    report->release();
    EXPECT_NE(stopped.find("Module not found in Vanto"), std::string::npos) << stopped;
    EXPECT_EQ(stopped.find("Exception"), std::string::npos) << stopped;
}

TEST_P(ImportPellamThreadServer, EachShowingOfThePageIsANewRun)
{
    com::AutoreleaseScope scope;
    registerImportPages();
    auto* pellam = dynamic_cast<ImportPellamPage*>(PageFactories::makePage(ImportPellamPage::FactoryName));
    ASSERT_NE(pellam, nullptr);
    EXPECT_STREQ(pellam->title().cString(), "Import Pellam's Moodle");
    // Each thread the page makes has a holder of its own.
    qv::Glyph* focus = nullptr;
    pellam->makeDocument(focus);
    saveJson("Quernel-Queue", R"({"id": 1})");
    pellam->makeThread();
    var::String* first = pellam->report();
    pellam->makeDocument(focus);
    EXPECT_EQ(pellam->report(), nullptr);
    pellam->makeThread();
    EXPECT_NE(pellam->report(), first);

    // At the end the workbook the holder names opens on the desktop.
    apptest::recordDesktopOpener(privateHome);
    const std::string workbook = privateHome.folder + "/Import Log.xls";
    testing_support::writeFile(workbook, "x");
    pellam->report()->setText(com::String(workbook.c_str()));
    pellam->threadDidFinish(nullptr);
    EXPECT_EQ(apptest::desktopOpened(privateHome), workbook + "\n");
}

ODBC_ON_BOTH_SERVERS(ImportPellamThreadServer);

}  // namespace importpellamthread
