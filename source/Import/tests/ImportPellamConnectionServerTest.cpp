// The e-learning import's set-up and its requests against one fake of its outside services on
// loopback, signed in to the application's database on MariaDB and PostgreSQL: the set-up's
// checks and its folder on the desktop; the gateway's sign-in with its answer kept for the user
// alone; the site's login, refused or not, and its session cookie carried by later requests of any
// connection; the export's key; the stored files' addresses; the activity report of a local day.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "EnvironmentScope.h"
#include "FolderTestSupport.h"
#include "Import/ImportPellamEvent.h"
#include "Import/ImportPellamJob.h"
#include "Import/ImportPellamLog.h"
#include "OutsideTool.h"
#include "PellamFakeService.h"
#include "ViewServerSupport.h"
#include "core/comException.h"
#include "formats/Json.h"
#include "http/httpConnection.h"
#include "io/comMemoryStream.h"
#include "io/comStream.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace importpellamconnection {

const char* const HostingPassword = "Gw-pass-0123456789";
const char* const SitePassword = "s1tePass";

class ImportPellamConnection : public viewtest::ViewServerTest {
protected:
    ImportPellamConnection() : core(&event, &log), event(&core, &log) {}
    void SetUp() override
    {
        zone.set("TZ", "Australia/Melbourne");
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(fake.port, 0);
        ImportPellamSettings settings = fake.useWithSiteUser(SitePassword);
        settings.setText("hostingUser", "gateway user");
        settings.setSecret(ImportPellamSettings::HostingPassword, HostingPassword);
        settings.setText("hostingDumpFile", (privateHome.folder + "/gateway-answer.html").c_str());
        savePellamSettings(*application, settings);
    }
    void TearDown() override
    {
        core.dispose();
        http::Connection::clearCookies();
        http::Connection::setTrustedCertificatesForTesting(nullptr);
        ViewServerTest::TearDown();
    }
    void storeQueue(const char* json)
    {
        json::JsonObject* object = nullptr;
        ASSERT_TRUE(json::Json::parse(com::String(json))->isObject(object));
        application->settingSave("Quernel-Queue", object);
    }
    std::string field(int request, const std::string& expression) { return fake.show(request, expression); }
    static com::Progress* progress() { return com::ProgressBlackHole::progress(); }
    std::string traceOf(const com::Exception& failure) { return failure.traceText().text(); }

    testing_support::EnvironmentScope zone;
    pellamtest::FakeService fake;
    ImportPellamLog log;
    ImportPellamCore core;
    ImportPellamEvent event;
};

TEST_P(ImportPellamConnection, TheSetUpNeedsTheCounterAndMakesItsFolderOnce)
{
    com::AutoreleaseScope scope;
    // Without its counter, or with one of text, the run says what to set and where.
    for (const char* stored : {"", R"({"id": "12"})"}) {
        if (*stored != 0)
            storeQueue(stored);
        try {
            core.initialise();
            ADD_FAILURE() << "a run without its counter was set up: " << stored;
        } catch (com::Exception& failure) {
            EXPECT_EQ(traceOf(failure),
                      "The package number of the import is not set\n - Setting: Quernel-Queue\n - Member: id\n - Set "
                      "by: \"First package number\" on the page \"Pellam Moodle Import Settings\"")
                << stored;
        }
    }
    storeQueue(R"({"id": 12})");
    try {
        core.initialise();
    } catch (com::Exception& failure) {
        FAIL() << traceOf(failure);
    }
    EXPECT_EQ(core._queueId, 12);
    const std::string folder = privateHome.desktop() + "/Temporary Moodle Files";
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_STREQ(core.folder().cString(), folder.c_str());
    testing_support::writeFile(folder + "/kept", "x");
    ImportPellamLog secondLog;
    ImportPellamCore second(nullptr, &secondLog);
    second.initialise();
    EXPECT_TRUE(std::filesystem::exists(folder + "/kept"));
    com::Clock today;
    today.setToday();
    EXPECT_EQ(core.today(), today);
    EXPECT_EQ(core.dayCount(), 1);
    EXPECT_EQ(fake.requestCount(), 0);
}

TEST_P(ImportPellamConnection, TheGatewaySignInKeepsItsAnswerForTheUserAlone)
{
    com::AutoreleaseScope scope;
    storeQueue(R"({"id": 1})");
    core.initialise();
    core.connectHosting(progress());
    core.loginHosting(progress());
    ASSERT_EQ(fake.requestCount(), 2);
    EXPECT_EQ(field(1, "r['method'] + ' ' + r['path']"), "GET /");
    EXPECT_EQ(field(2, "r['method'] + ' ' + r['path'] + ' ' + r['type']"),
              "POST /?target=&auth_id=&ap_name= application/x-www-form-urlencoded");
    EXPECT_EQ(field(2, "r['body']"), "login=login&username=gateway+user&password=Gw-pass-0123456789&submit=Log+In");
    const std::string dump = privateHome.folder + "/gateway-answer.html";
    EXPECT_EQ(testing_support::readFile(dump), "<html>signed in to the gateway</html>");
    struct stat status {};
    ASSERT_EQ(stat(dump.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // Without a file named nothing is written.
    std::filesystem::remove(dump);
    ImportPellamSettings settings;
    loadPellamSettings(*application, settings);
    settings.setText("hostingDumpFile", "");
    core.setSettings(settings);
    core.loginHosting(progress());
    EXPECT_FALSE(std::filesystem::exists(dump));
}

TEST_P(ImportPellamConnection, TheSiteLoginAndItsSessionCookie)
{
    com::AutoreleaseScope scope;
    storeQueue(R"({"id": 1})");
    core.initialise();
    // Refusals: the login form again, an answer without a cookie, a failing status.
    for (const char* how : {"form", "nocookie"}) {
        fake.write("login", how);
        try {
            core.loginSite(progress());
            ADD_FAILURE() << how << ": a refused login went through";
        } catch (e::Failure& failure) {
            EXPECT_EQ(traceOf(failure), "The Moodle site refused the login\n - User: importer") << how;
        }
    }
    fake.write("login", "500");
    EXPECT_ANY_THROW(core.loginSite(progress()));
    http::Connection::clearCookies();

    fake.write("login", "");
    const int before = fake.requestCount();
    core.initialiseSite(progress());
    EXPECT_EQ(field(before + 1, "r['method'] + ' ' + r['path']"), "GET /pellam34/login/index.php");
    EXPECT_EQ(field(before + 2, "r['method'] + ' ' + r['path']"), "POST /pellam34/login/index.php");
    EXPECT_EQ(field(before + 2, "' '.join(n + '=' + v for n, v in r['fields'])"),
              "submit=Login username=importer password=s1tePass testcookies=1");

    // The cookie goes with later requests, also of another connection of the process.
    com::MemoryStream* report = nullptr;
    core.setToday(ImportPellamCore::localClockOfUnixTime(1782828000));
    core.downloadActivityLog(report, progress());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(std::string(report->bytes(), size_t(report->size())), "ACTIVITY-ODS");
    const int last = fake.requestCount();
    EXPECT_EQ(field(last, "r['method'] + ' ' + r['path']"),
              "POST /pellam34/report/log/index.php?id=1&date=1782828000&modid&chooselog=1&logreader=logstore_standard&"
              "edulevel=2");
    EXPECT_EQ(field(last, "r['cookie']"), "MoodleSession=s3ss10n");
    EXPECT_EQ(field(last, "' '.join(n + '=' + v for n, v in r['fields'])"), "download=ods");
    ImportPellamLog otherLog;
    ImportPellamCore other(nullptr, &otherLog);
    other.initialise();
    adt::List<ImportPellamFile> files;
    ImportPellamFile* file = ImportPellamFile::create();
    file->contextId = 9;
    file->component = "assignsubmission_file";
    file->fileArea = "submission_files";
    file->itemId = 5;
    file->filePath = "/";
    file->fileNameBinary = "a b \xC3\xA9.pdf";
    files.append(file);
    ImportPellamFile* second = ImportPellamFile::create();
    second->contextId = 9;
    second->component = "assignsubmission_file";
    second->fileArea = "submission_files";
    second->itemId = 5;
    second->filePath = "/drafts/";
    second->fileNameBinary = "report.docx";
    files.append(second);
    other.downloadFiles(files, progress());
    EXPECT_EQ(field(last + 1, "r['path'] + ' ' + r['cookie']"),
              "/pellam34/pluginfile.php/9/assignsubmission_file/submission_files/5/a%20b%20%C3%A9.pdf?forcedownload=1 "
              "MoodleSession=s3ss10n");
    ASSERT_NE(file->content(), nullptr);
    ASSERT_NE(second->content(), nullptr);
    EXPECT_NE(std::string(static_cast<com::MemoryStream*>(second->content())->bytes(),
                          size_t(static_cast<com::MemoryStream*>(second->content())->size()))
                  .find("/5/drafts/report.docx?forcedownload=1"),
              std::string::npos);
    // An empty list sends nothing.
    const int sent = fake.requestCount();
    adt::List<ImportPellamFile> none;
    other.downloadFiles(none, progress());
    EXPECT_EQ(fake.requestCount(), sent);
    // Without the cookie the site refuses: the failure passes on.
    http::Connection::clearCookies();
    EXPECT_ANY_THROW(other.downloadFiles(files, progress()));
}

TEST_P(ImportPellamConnection, TheExportFindsTheKeyOfItsForm)
{
    com::AutoreleaseScope scope;
    storeQueue(R"({"id": 1})");
    core.initialise();
    core.initialiseSite(progress());
    const std::string key99(99, 'k');
    // A page of 100 kB with the key at its end.
    fake.write("export-page",
               std::string(100000, 'x') + "<input name=\"sesskey\" type=\"hidden\" value=\"" + key99 + "\">");
    com::MemoryStream* exported = nullptr;
    core.downloadEngagementExport(exported, progress());
    ASSERT_NE(exported, nullptr);
    EXPECT_EQ(std::string(exported->bytes(), size_t(exported->size())), "ENGAGEMENT-ODS");
    const int last = fake.requestCount();
    EXPECT_EQ(field(last, "' '.join(n + '=' + v for n, v in r['fields'])"),
              "checkbox_controller1=1 sesskey=" + key99 +
                  " _qf__mod_data_export_form=1 mform_isexpanded_id_notice=1 exporttype=ods delimiter_name=comma "
                  "field_1017=1 field_1018=1 field_1019=1 field_1020=1 field_1021=1 field_1022=1 field_1023=1 "
                  "field_1024=1 exportuser=1 exporttime=1");
    EXPECT_EQ(field(last, "r['path'] + ' ' + r['cookie']"),
              "/pellam34/mod/data/export.php?d=126 MoodleSession=s3ss10n");

    struct Case {
        std::string page;
        const char* key;  // null: fails
        const char* assertion;  // the check the failure names
        const char* fault;
    };
    const std::string start = "<input name=\"sesskey\" type=\"hidden\" value=\"";
    const std::vector<Case> cases = {
        {start + std::string(100, 'k') + "\">", nullptr, "sesskey_index<(int)sizeof(sesskey)-1",
         "the form key is longer than 99 characters"},
        {start + "ab<" + "input name=\"sesskey\" type=\"hidden\" value=\"cd\">", "cd", nullptr, nullptr},
        {"<<input name=\"sesskey\" type=\"hidden\" value=\"ef\">", "ef", nullptr, nullptr},
        {"<input name=\"other\"><input name=\"sesskey\" type=\"hidden\" value=\"gh\">", "gh", nullptr, nullptr},
        {start + "unfinished", nullptr, "data_count>0", "the page ended before its form key"},
        {"<html>no key</html>", nullptr, "data_count>0", "the page ended before its form key"},
    };
    for (const Case& each : cases) {
        com::MemoryStream* page = com::MemoryStream::fromString(com::String(each.page.data(), int(each.page.size())));
        page->seekFromBeginning(0);
        try {
            const com::String key = ImportPellamCore::scanSessionKey(page);
            ASSERT_NE(each.key, nullptr) << each.page;
            EXPECT_STREQ(key.cString(), each.key);
        } catch (e::Failure& failure) {
            // The page is outside input: refused with the check it failed, never asserted.
            ASSERT_NE(each.assertion, nullptr) << each.page;
            EXPECT_EQ(traceOf(failure),
                      std::string("The Moodle site gave data the import cannot take\n - Place: "
                                  "pellam34/mod/data/export.php?d=126\n - Fault: ") +
                          each.fault + "\n - Check: " + each.assertion);
        }
    }
}

// The title page goes to the storage under a random name, the conversion service fetches it and
// answers the PDF, and the page is deleted; the package goes to the queue under the number it
// claimed. Signatures are checked by the fake; a wrong secret key fails.
TEST_P(ImportPellamConnection, ThePackagesGoToTheQueueAndTheTitlePagesDoNotStay)
{
    com::AutoreleaseScope scope;
    ImportPellamSettings settings;
    loadPellamSettings(*application, settings);
    fake.useStorage(settings);
    savePellamSettings(*application, settings);
    storeQueue(R"({"id": 1234})");
    core.initialise();
    log.reset();
    ImportPellamItem* student = ImportPellamItem::create();
    student->identifier = "01234";
    ImportPellamItem* unit = ImportPellamItem::create();
    unit->name = "Work safely";
    unit->identifier = "AHCWHS301";
    log.student = student;
    log.module = unit;
    ImportPellamJob job(&core, &event, &log);

    std::vector<std::string> pages;
    for (const char* convert : {"", "500"}) {
        fake.write("convert", convert);
        com::StreamWriter* writer = job.beginHtml("feedback", progress());
        ImportPellamJob::writeHtmlHead(writer, "Trainer Feedback");
        ImportPellamJob::writeHtmlTail(writer);
        const std::string path = job.htmlPath().cString();
        pages.push_back(path);
        EXPECT_EQ(path.rfind("/files.example.org/feedback-", 0), 0u) << path;
        EXPECT_EQ(path.size(), std::string("/files.example.org/feedback-.html").size() + 32) << path;
        if (*convert == 0) {
            job.convertHtmlToPdf(progress());
        } else {
            EXPECT_THROW(job.convertHtmlToPdf(progress()), com::Exception);
        }
        // The service fetched the page as written; the page is gone from the storage since.
        EXPECT_NE(testing_support::readFile(fake.folder + "/converted.txt").find("<h1>Trainer Feedback</h1>"),
                  std::string::npos);
        EXPECT_EQ(testing_support::readFile(fake.folder + "/objects.json").find(path), std::string::npos);
    }
    EXPECT_NE(pages[0], pages[1]);

    // Two packages take the stored number and the next, each queued under it.
    for (int package = 0; package < 2; ++package) {
        job.beginDocument("Trainer Feedback", progress());
        job.addTitlePageRow("Feedback", progress());
        job.setTitlePage(com::MemoryStream::fromString("%PDF-1.4"));
        job.beginArchive(progress());
        job.addTitlePageToArchive(progress());
        job.queueArchive(progress());
    }
    const std::string objects = testing_support::readFile(fake.folder + "/objects.json");
    const std::string listed = testing_support::runPythonWithInput(
        "import json, sys\nfor path, o in sorted(json.load(sys.stdin).items()): print(path, o['type'], o['acl'])",
        objects);
    EXPECT_EQ(listed,
              "/files.example.org/queue/00/00/12/34.zip application/zip None\n"
              "/files.example.org/queue/00/00/12/35.zip application/zip None\n");
    EXPECT_NE(single("select [json] from [Setting] where [name] = 'Quernel-Queue'").find("1236"), std::string::npos);

    // A wrong secret key: the storage refuses, the failure passes on.
    fake.write("secret", "another-secret");
    job.beginHtml("grade", progress());
    EXPECT_THROW(job.convertHtmlToPdf(progress()), com::Exception);
}

ODBC_ON_BOTH_SERVERS(ImportPellamConnection);

}  // namespace importpellamconnection
