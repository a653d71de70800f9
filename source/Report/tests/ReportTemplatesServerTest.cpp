// Importing report templates, adding and editing report versions, and editing and opening stored
// templates as files, over the whole schema on real MariaDB and PostgreSQL servers, signed in.
// Template fixtures of the three kinds are written into the test's own folder; xdg-open is a
// script that records what it was asked to open; stored templates are read back with the servers'
// own clients and inflated by python3's gzip.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Application/Permissions.h"
#include "FolderTestSupport.h"
#include "OdbcServerFixture.h"
#include "OutsidePagesFixture.h"
#include "OutsideTool.h"
#include "Report/Execute.h"
#include "Report/ImportPage.h"
#include "Report/TemplatePages.h"
#include "Report/VersionPages.h"
#include "ReportRunSupport.h"
#include "XmlPackageSupport.h"
#include "definition/schemaHandles.h"
#include "platform/System.h"
#include "shell/FrameworkApplication.h"
#include "toolkit/qvMemo.h"
#include "toolkit/qvProcess.h"

namespace reporttemplatestest {

using reports::ImportReport;
using reports::ImportReportPage;

std::string text(const com::String& string) { return string.text(); }
std::string bytesOf(com::MemoryStreamBlock* block) { return std::string(block->data(), size_t(block->size())); }
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The LibreOffice letter with one question, written once; its other statements made text.
std::string fixtureRtf()
{
    std::string rtf =
        testing_support::readFile(std::string(VANTO_SOURCE_DIR) + "/Framework/report/tests/fixtures/rtf/letter.rtf");
    const std::pair<const char*, const char*> statements[] = {
        {"\\{Organisation.name\\}", "College"}, {"\\{Student.givenName\\}", "\\{Ask For Note As String\\}\\{Note\\}"},
        {"\\{List ModuleEnrolments\\}", ""},    {"\\{Module.code\\}", "BSBWHS211"},
        {"\\{Result\\}", "Competent"},          {"\\{Count\\}", "1"},
    };
    for (const auto& [statement, replacement] : statements)
        for (size_t at = rtf.find(statement); at != std::string::npos; at = rtf.find(statement, at))
            rtf.replace(at, std::string(statement).size(), replacement);
    return rtf;
}

// The open dialog: answers the queued paths in turn (an empty one cancels) and keeps what it was
// shown.
class Dialogs : public file::Path::Dialogs {
public:
    bool run(Kind, file::Path& path, platform::WindowHandle, const com::String& title, const com::String& filter,
             const com::String& extension) override
    {
        shown.push_back(text(title) + "|" + text(filter) + "|" + text(extension));
        const std::string answer = answers.empty() ? std::string() : answers.front();
        if (!answers.empty())
            answers.erase(answers.begin());
        if (answer.empty())
            return false;
        path = file::Path(answer.c_str());
        return true;
    }
    std::vector<std::string> answers;
    std::vector<std::string> shown;
};

class TemplatesServer : public apptest::OutsidePagesTest {
protected:
    void SetUp() override
    {
        OutsidePagesTest::SetUp();
        const std::string opener = home.folder + "/xdg-open";
        testing_support::writeFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + home.folder + "/opened'\n");
        platform::system::chmod(opener, 0700).check();
        home.environment.set("PATH", home.folder + ":/usr/bin:/bin");
        templates = home.folder + "/templates/";
        platform::system::mkdir(templates, 0700).check();
        previousDialogs = file::Path::installDialogs(&dialogs);
        // The versions are saved by the reports' rights, which the fixture's sign-in does not give.
        application->permissions().resolve({1}, PermissionTables::schemaItems(), {});
        showStart();
    }
    void TearDown() override
    {
        file::Path::installDialogs(previousDialogs);
        OutsidePagesTest::TearDown();
    }

    std::string writeTemplate(const std::string& name, const std::string& bytes)
    {
        testing_support::writeFile(templates + name, bytes);
        return templates + name;
    }
    // A query's rows by the server's client, without the last line's end.
    std::string read(const std::string& sql)
    {
        std::string rows = other(sql);
        while (!rows.empty() && rows.back() == '\n')
            rows.pop_back();
        return rows;
    }
    std::vector<std::string> opened()
    {
        std::vector<std::string> lines;
        std::string all = testing_support::readFile(home.folder + "/opened");
        for (size_t at = 0, end; (end = all.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(all.substr(at, end - at));
        return lines;
    }
    // python3's gzip over compressed bytes given in hexadecimal.
    static std::string gunzipHex(const std::string& hex)
    {
        int status = 0;
        std::string errors;
        std::string plain = testing_support::runPythonWithInput(
            "import sys, gzip, binascii\n"
            "sys.stdout.buffer.write(gzip.decompress(binascii.unhexlify(sys.stdin.read().strip())))",
            hex, &errors, &status);
        return status == 0 ? plain : "gunzip failed: " + errors;
    }
    static std::string hexOf(com::MemoryStream* stream)
    {
        static const char digits[] = "0123456789abcdef";
        std::string hex;
        for (int32_t at = 0; at < stream->size(); ++at) {
            const auto c = static_cast<unsigned char>(stream->bytes()[at]);
            hex += digits[c >> 4];
            hex += digits[c & 15];
        }
        return hex;
    }
    // The stored template of a version, read by the server's client, inflated.
    std::string storedTemplate(int version)
    {
        const std::string column =
            isMariaDB() ? "hex(" + quoted("rtfGz") + ")" : "encode(" + quoted("rtfGz") + ", 'hex')";
        return gunzipHex(read("select " + column + " from " + quoted("ReportVersion") + " where " +
                              quoted("_identity") + " = " + std::to_string(version)));
    }
    std::string column(const char* table, const char* name, int identity)
    {
        return read("select " + quoted(name) + " from " + quoted(table) + " where " + quoted("_identity") + " = " +
                    std::to_string(identity));
    }
    // "name|type|typed" of each prompt of a version, in the order written.
    std::string prompts(int version)
    {
        std::string rows = read("select " + quoted("name") + ", " + quoted("type") + ", coalesce(" + quoted("typed") +
                                ", '') from " + quoted("ReportAsk") + " where " + quoted("report") + " = " +
                                std::to_string(version) + " order by " + quoted("_identity"));
        for (char& c : rows)
            if (c == '\t')
                c = '|';
        return rows;
    }
    std::string count(const char* table) { return read("select count(*) from " + quoted(table)); }
    // What the version tables hold: reports, versions, prompts and each report's current version.
    std::string snapshot()
    {
        return count("Report") + "/" + count("ReportVersion") + "/" + count("ReportAsk") + "/" +
            read("select coalesce(sum(" + quoted("current") + "), 0) from " + quoted("Report"));
    }

    // The import page over a known path, on its own; the import once its thread has ended.
    ImportReport* importFile(const std::string& path, int kind)
    {
        ImportReport* import = ImportReport::create();
        import->kind = kind;
        import->setPath(file::Path(path.c_str()));
        open(ImportReportPage::create(import));
        return import;
    }

    // The process that adds a version from a file (or a report with its first version, for a
    // report identity of 0, named and typed as the report's own page would): the import, then the
    // version page, whose "Save Changes" is clicked. The new version's identity, 0 when not saved.
    int addFromFile(const std::string& path, int kind, int report, const char* name = "")
    {
        ImportReport* import = ImportReport::create();
        import->kind = kind;
        import->setPath(file::Path(path.c_str()));
        import->record().name.set(com::String(name));
        import->record().type.setItem(reports::reportTypeItem(kind));
        import->record().bulkOnly.storage().set(0);
        if (report != 0)
            ageVersions(report);
        auto* result = var::Identity::create(0);
        auto* into = var::Identity::create(report);
        auto* page = reports::EditReportVersionPage::createAdding(result, into, import);
        qv::Process* steps = qv::Process::create(nullptr);
        steps->appendStep(ImportReportPage::create(import));
        steps->appendStep(page);
        steps->setCompletion(qv::Page::Completion(start.get(), &shelltest::HomePage::completed), result);
        start->startProcess(steps);
        settle();
        if (fore() != page) {
            ADD_FAILURE() << "the version page is not shown\n" << document();
            return 0;
        }
        versionShown = document();
        saveVersion();
        return result->identity();
    }
    // The fore version page saved with a comment.
    void saveVersion(const char* comment = "Imported")
    {
        auto* page = dynamic_cast<reports::EditReportVersionPage*>(fore());
        ASSERT_NE(nullptr, page) << document();
        try {
            page->commentEntry().memo()->setString(com::String(comment));
            pump();
            click("Save Changes");
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
        }
    }
    // The report's versions a minute older: a version is stamped to the second, and a test adds
    // the next one sooner than a user could.
    void ageVersions(int report)
    {
        other("update " + quoted("ReportVersion") + " set " + quoted("version") + " = " + quoted("version") + " - " +
              (isMariaDB() ? "interval 1 minute" : "interval '1 minute'") + " where " + quoted("report") + " = " +
              std::to_string(report));
    }
    int reportOf(int version) { return std::stoi(column("ReportVersion", "report", version)); }
    int currentOf(int report) { return std::stoi(column("Report", "current", report)); }

    Dialogs dialogs;
    file::Path::Dialogs* previousDialogs = nullptr;
    std::string templates;
    std::string versionShown;
};

// ---- Importing ----------------------------------------------------------------------------------

using ImportReportServer = TemplatesServer;

TEST_P(ImportReportServer, EachKindIsAnalysedUnderItsNameAndCompressedWhole)
{
    struct Case {
        const char* file;
        int kind;
        std::string bytes;
        const char* name;
    };
    const Case cases[] = {
        {"a.b.rtf", reports::RtfKind, fixtureRtf(), "a.b"},
        {"Notice.txt", reports::SmsKind, "{Ask For Note As String}Hello {Note}\r\n", "Notice"},
        {"Welcome.zip", reports::EmailKind, bytesOf((reporttest::bodyPackage("<html><p>Dear Jo</p></html>"))),
         "Welcome"},
        {"empty", reports::SmsKind, "", "empty"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        ImportReport* import = importFile(writeTemplate(each.file, each.bytes), each.kind);
        ASSERT_NE(nullptr, import->report()) << document();
        EXPECT_FALSE(import->report()->hasErrors()) << document();
        EXPECT_EQ(each.name, text(import->report()->name()));
        EXPECT_EQ(int32_t(each.bytes.size()), import->size);
        ASSERT_NE(nullptr, import->compressed());
        EXPECT_TRUE(gunzipHex(hexOf(import->compressed())) == each.bytes);
        // Accepted: the page moved its process on.
        EXPECT_NE(shown.get(), fore());
    }
    EXPECT_EQ("a.b", text(ImportReport::templateName(com::String("C:\\Templates\\a.b.rtf"))));
    EXPECT_EQ("notes", text(ImportReport::templateName(com::String("/srv/x.y/notes"))));
}

// A caption through a cousin that extends the template's own row (a person's student, whose super
// table is the person) reaches the person's fields through it, in every kind of template; one that
// names nothing there is the template's error at its words.
TEST_P(ImportReportServer, ACaptionThroughACousinExtendingTheRowResolvesInEachKind)
{
    const auto kinds = [](const std::string& statements) {
        return std::vector<std::pair<int, std::string>>{
            {reports::SmsKind, statements + "\r\n"},
            {reports::EmailKind, bytesOf(reporttest::bodyPackage("<html><p>" + statements + "</p></html>"))},
            {reports::RtfKind,
             "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}" + reporttest::typedStatements("\\pard " + statements + "\\par ") +
                 "}"},
        };
    };
    const std::pair<const char*, const char*> cases[] = {
        {"{Ask For Person}{Person: Student's Surname}", ""},
        {"{Ask For Person}{Person: Student's Nothing}", "Name not found"},
    };
    for (const auto& [statements, error] : cases) {
        for (const auto& [kind, bytes] : kinds(statements)) {
            SCOPED_TRACE(std::string(statements) + " as kind " + std::to_string(kind));
            ImportReport* import = importFile(writeTemplate("cousin", bytes), kind);
            ASSERT_NE(nullptr, import->report()) << document();
            EXPECT_EQ(*error != 0, import->report()->hasErrors()) << document();
            if (*error)
                EXPECT_TRUE(has(document(), error)) << document();
            else
                EXPECT_NE(shown.get(), fore()) << document();
        }
    }
}

TEST_P(ImportReportServer, AFileThatCannotBeTakenInIsReportedWithItsPath)
{
    const std::string large = templates + "large.rtf";
    {
        platform::FileDescriptor file = platform::system::open(large, O_CREAT | O_WRONLY | O_CLOEXEC, 0600).value();
        platform::system::ftruncate(file.get(), (off_t(65) << 20)).check();
    }
    struct Case {
        const char* name;
        std::string path;
        std::vector<std::string> lines;
    };
    const std::string missing = templates + "missing.rtf";
    const Case cases[] = {
        {"missing",
         missing,
         {"Open existing file for read", " - File: " + missing, "Could not import report template"}},
        {"larger than 64 MiB",
         large,
         {"Report template is larger than 64 MiB", " - File: " + large, "Could not import report template"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ImportReport* import = importFile(each.path, reports::RtfKind);
        const std::string shows = document();
        for (const std::string& line : each.lines)
            EXPECT_TRUE(has(shows, line)) << line << "\n" << shows;
        EXPECT_EQ(nullptr, import->report());
        EXPECT_EQ(nullptr, import->compressed());
        EXPECT_EQ(0, import->size);
    }
}

TEST_P(ImportReportServer, TheDialogOfTheKindAsksAgainAfterAnErrorAndCancelLeaves)
{
    EXPECT_EQ("Open Email Template", std::string(ImportReportPage::dialogOf(reports::EmailKind).title));
    EXPECT_THROW(ImportReportPage::dialogOf(3), e::ShouldNotGetHere);
    EXPECT_THROW(ImportReportPage::create(nullptr), e::Assertion);

    const std::string broken = writeTemplate("broken.txt", "{Frobnicate}");
    dialogs.answers = {broken, ""};
    ImportReport* import = ImportReport::create();
    import->kind = reports::SmsKind;
    auto* page = ImportReportPage::create(import);
    open(page);
    // The template's errors are listed; the import keeps what it read.
    EXPECT_NE(page, fore());
    EXPECT_TRUE(has(document(), "Frobnicate")) << document();
    ASSERT_NE(nullptr, import->report());
    EXPECT_TRUE(import->report()->hasErrors());
    EXPECT_EQ(12, import->size);
    // Back on the page the dialog asks again; cancelled, the page leaves its process.
    fore()->previousStep();
    settle();
    EXPECT_EQ((std::vector<std::string>{"Open SMS Template|SMS Template (*.txt)|*.txt|txt",
                                        "Open SMS Template|SMS Template (*.txt)|*.txt|txt"}),
              dialogs.shown);
    EXPECT_NE(page, fore());
    EXPECT_EQ(start.get(), fore());
}

// ---- Versions -----------------------------------------------------------------------------------

using ReportVersionServer = TemplatesServer;

// Adds a prompt the template's first one repeats, as a template of two questions of one name would.
class RepeatingPromptPage : public reports::EditReportVersionPage {
public:
    static RepeatingPromptPage* create(var::Identity* identity, var::Identity* addToReport, ImportReport* import)
    {
        auto* page = com::autorelease(new RepeatingPromptPage());
        page->setIdentity(identity);
        page->setAdding(addToReport, import);
        return page;
    }
    void afterStore() override
    {
        EditReportVersionPage::afterStore();
        if (!repeat)
            return;
        repeat = false;
        ReportVersionAlter::Ask* repeated = nullptr;
        version().asks.addNew(repeated);
        repeated->name.set(version().asks.first()->name.displayText());
        repeated->type.set(com::String("string"));
        repeated->typed.set(com::String::empty());
    }
    bool repeat = true;
};

TEST_P(ReportVersionServer, AReportAndItsVersionsAreWrittenWithTheirPromptsAndMadeCurrent)
{
    // A report added with its first version: both written, already current.
    const std::string first = writeTemplate("Reminder.txt", "{Ask For Student}{Ask For Note As String}Hi");
    const int version1 = addFromFile(first, reports::SmsKind, 0, "Reminder");
    ASSERT_NE(0, version1) << document();
    EXPECT_TRUE(has(versionShown, "Reminder")) << versionShown;
    const int report = reportOf(version1);
    EXPECT_EQ(version1, currentOf(report));
    EXPECT_EQ("Reminder", column("Report", "name", report));
    EXPECT_EQ("Student|Student|\nNote|string|", prompts(version1));
    EXPECT_EQ(testing_support::readFile(first), storedTemplate(version1));
    EXPECT_EQ(std::to_string(testing_support::readFile(first).size()), column("ReportVersion", "rtfSize", version1));

    // A new version of it from three questions, one typed with an item: three rows in template
    // order, current from the moment it exists.
    const std::string second = writeTemplate(
        "Reminder 2.txt", "{Ask For Event Typed Comment}{Ask For Deadline As Date}{Ask For Note As String}Hi");
    const int version2 = addFromFile(second, reports::SmsKind, report);
    ASSERT_NE(0, version2) << document();
    EXPECT_EQ(report, reportOf(version2));
    EXPECT_EQ(version2, currentOf(report));
    EXPECT_EQ("Event|Event|comment\nDeadline|date|\nNote|string|", prompts(version2));
    EXPECT_EQ(testing_support::readFile(second), storedTemplate(version2));
    EXPECT_EQ("Student|Student|\nNote|string|", prompts(version1));

    // A template without questions: a version without prompts.
    const int version3 = addFromFile(writeTemplate("Plain.txt", "Hello"), reports::SmsKind, report);
    ASSERT_NE(0, version3) << document();
    EXPECT_EQ("", prompts(version3));
    EXPECT_EQ(version3, currentOf(report));
}

TEST_P(ReportVersionServer, AFailedStepRollsEverythingBack)
{
    const std::string path = writeTemplate("Letter.txt", "{Ask For Note As String}Hi");
    const int version1 = addFromFile(path, reports::SmsKind, 0, "Letter");
    ASSERT_NE(0, version1);
    const int report = reportOf(version1);
    const std::string before = snapshot();

    // A prompt name repeated: neither the new report, its version nor its prompts are left.
    {
        ImportReport* import = ImportReport::create();
        import->kind = reports::SmsKind;
        import->setPath(file::Path(path.c_str()));
        import->record().name.set(com::String("Letter Two"));
        import->record().type.setItem(schema::item::ReportType_sms);
        import->record().bulkOnly.storage().set(0);
        auto* result = var::Identity::create(0);
        qv::Process* steps = qv::Process::create(nullptr);
        steps->appendStep(ImportReportPage::create(import));
        steps->appendStep(RepeatingPromptPage::create(result, var::Identity::create(0), import));
        start->startProcess(steps);
        settle();
        qv::Page* page = fore();
        saveVersion();
        EXPECT_EQ(0, result->identity());
        EXPECT_EQ(before, snapshot()) << document();
        EXPECT_EQ("0",
                  read("select count(*) from " + quoted("Report") + " where " + quoted("name") + " = 'Letter Two'"));
        // Saved again, the report is written anew with the version, which names it.
        ASSERT_NE(page, fore());
        fore()->previousStep();
        settle();
        ASSERT_EQ(page, fore()) << document();
        saveVersion();
        ASSERT_NE(0, result->identity()) << document();
        const int added = reportOf(result->identity());
        EXPECT_EQ("Letter Two", column("Report", "name", added));
        EXPECT_EQ(result->identity(), currentOf(added));
        EXPECT_EQ("Note|string|", prompts(result->identity()));
        EXPECT_EQ(testing_support::readFile(path), storedTemplate(result->identity()));
    }
    // A second version of the report at the time of one it has: the duplicate page, nothing kept.
    {
        ImportReport* import = ImportReport::create();
        import->kind = reports::SmsKind;
        import->setPath(file::Path(path.c_str()));
        auto* result = var::Identity::create(0);
        auto* page = reports::EditReportVersionPage::createAdding(result, var::Identity::create(report), import);
        qv::Process* steps = qv::Process::create(nullptr);
        steps->appendStep(ImportReportPage::create(import));
        steps->appendStep(page);
        start->startProcess(steps);
        settle();
        ASSERT_EQ(page, fore()) << document();
        const odbc::Time& at = page->version().version.storage();
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d", at.year(), at.month(), at.day(), at.hour(),
                      at.minute(), at.second());
        other("update " + quoted("ReportVersion") + " set " + quoted("version") + " = '" + stamp + "' where " +
              quoted("_identity") + " = " + std::to_string(version1));
        const std::string taken = snapshot();
        saveVersion();
        EXPECT_EQ(0, result->identity());
        EXPECT_EQ(taken, snapshot());
        EXPECT_EQ(version1, currentOf(report));
    }
}

TEST_P(ReportVersionServer, EditingChangesOnlyTheCommentAndDeletingTakesThePrompts)
{
    const std::string path = writeTemplate("Notice.txt", "{Ask For Student}{Ask For Note As String}Hi");
    const int version = addFromFile(path, reports::SmsKind, 0, "Notice");
    ASSERT_NE(0, version);
    const int report = reportOf(version);
    const std::string kept = column("ReportVersion", "version", version) + "|" +
        column("ReportVersion", "rtfSize", version) + "|" + prompts(version);

    auto* edit = reports::EditReportVersionPage::create(var::Identity::create(version));
    open(edit);
    ASSERT_EQ(edit, fore()) << document();
    edit->commentEntry().memo()->setString(com::String("Second thoughts"));
    pump();
    click("Save Changes");
    EXPECT_EQ("Second thoughts", column("ReportVersion", "comment", version));
    EXPECT_EQ(kept,
              column("ReportVersion", "version", version) + "|" + column("ReportVersion", "rtfSize", version) + "|" +
                  prompts(version));
    EXPECT_EQ(testing_support::readFile(path), storedTemplate(version));
    EXPECT_EQ(version, currentOf(report));

    // A second version, so that the first is no longer current, then the first deleted.
    const int newer = addFromFile(writeTemplate("Notice 2.txt", "Hi"), reports::SmsKind, report);
    ASSERT_NE(0, newer);
    auto* drop = reports::DeleteReportVersionPage::create(var::Identity::create(version));
    open(drop);
    const std::string question = document();
    EXPECT_TRUE(has(question, "Notice") && has(question, "Second thoughts")) << question;
    click("Confirm Delete");
    EXPECT_EQ("0",
              read("select count(*) from " + quoted("ReportVersion") + " where " + quoted("_identity") + " = " +
                   std::to_string(version)));
    EXPECT_EQ("", prompts(version));
    EXPECT_EQ(newer, currentOf(report));
}

// ---- Editing and opening templates --------------------------------------------------------------

using ReportTemplateServer = TemplatesServer;

TEST_P(ReportTemplateServer, TheWorkingFileIsNamedFromTheReport)
{
    struct Case {
        const char* name;
        framework::ModelOfChoiceItem* type;
        const char* file;
    };
    const Case cases[] = {
        {"Letter 1.2: Final", schema::item::ReportType_rtf, "Letter 1_2_ Final.rtf"},
        {"a<b>c\"d/e\\f|g", schema::item::ReportType_sms, "a_b_c_d_e_f_g.txt"},
        {"Why? *Now*", schema::item::ReportType_email, "Why? *Now*.zip"},
        {"", schema::item::ReportType_rtf, ".rtf"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.file, text(reports::templateFileName(com::String(each.name), each.type))) << each.name;
    EXPECT_THROW(reports::templateFileName(com::String("x"), nullptr), e::ShouldNotGetHere);
    EXPECT_EQ("/tmp/w/.~lock.a b.rtf#", text(reports::lockFileOf(file::Path("/tmp/w/a b.rtf"))));
}

TEST_P(ReportTemplateServer, AnEditedTemplateComesBackAsTheNewCurrentVersion)
{
    const std::string original = fixtureRtf();
    const int version = addFromFile(writeTemplate("Letter.rtf", original), reports::RtfKind, 0, "Letter 1.2: Final");
    ASSERT_NE(0, version) << document();
    const int report = reportOf(version);

    auto* result = var::Identity::create(0);
    auto* page = reports::EditReportTemplatePage::create(version, result);
    open(page);
    ASSERT_EQ(page, fore()) << document();
    file::Path folder;
    framework::FrameworkApplication::singleton()->temporaryFolder(folder);
    folder.appendName(com::String(std::to_string(version).c_str()));
    file::Path expected;
    expected.setFolderAndName(folder, com::String("Letter 1_2_ Final.rtf"));
    ASSERT_EQ(text(expected), text(page->workingFile()));
    EXPECT_EQ(report, page->reportIdentity()->identity());
    // The stored template unchanged, by cmp.
    const std::string saved = writeTemplate("saved.rtf", original);
    EXPECT_EQ(0, testing_support::runTool({"cmp", saved, expected.native()}).exitCode);
    EXPECT_EQ(std::vector<std::string>{expected.native()}, opened());
    EXPECT_EQ("Save Changes", link("Save Changes"));
    EXPECT_EQ("Discard Changes", link("Discard Changes"));
    EXPECT_EQ("-", link("Cancel"));

    // "Discard Changes" leaves the database as it was and the file where it is.
    const std::string before = snapshot();
    click("Discard Changes");
    EXPECT_NE(page, fore());
    EXPECT_EQ(before, snapshot());
    EXPECT_TRUE(expected.fileExists());

    // The user edits the file and saves it; while the editor holds it (its lock file beside it)
    // a second edit opens it as it is.
    std::string edited = original;
    edited.replace(edited.find("College"), 7, "Academy");
    testing_support::writeFile(expected.native(), edited);
    testing_support::writeFile(reports::lockFileOf(expected).native(), "user,host;");
    page = reports::EditReportTemplatePage::create(version, result);
    open(page);
    ASSERT_EQ(text(expected), text(page->workingFile())) << document();
    EXPECT_EQ(edited, testing_support::readFile(expected.native()));
    EXPECT_EQ(2u, opened().size());

    // "Save Changes" imports it as a new version, current, and completes the page.
    ageVersions(report);
    click("Save Changes");
    ASSERT_NE(page, fore());
    saveVersion();
    const int added = result->identity();
    ASSERT_NE(0, added) << document();
    EXPECT_NE(version, added);
    EXPECT_EQ(added, currentOf(report));
    EXPECT_EQ(edited, storedTemplate(added));
    EXPECT_EQ("Note|string|", prompts(added));
    EXPECT_EQ(start.get(), fore()) << document();

    // The editor gone, an edit writes the stored template again; two versions side by side.
    platform::system::unlink(reports::lockFileOf(expected).native()).check();
    auto* again = reports::EditReportTemplatePage::create(version, var::Identity::create(0));
    open(again);
    EXPECT_EQ(original, testing_support::readFile(again->workingFile().native()));
    auto* other = reports::EditReportTemplatePage::create(added, var::Identity::create(0));
    open(other);
    EXPECT_NE(text(again->workingFile()), text(other->workingFile()));
    EXPECT_TRUE(has(text(other->workingFile()), "/" + std::to_string(added) + "/Letter 1_2_ Final.rtf"));
    EXPECT_EQ(edited, testing_support::readFile(other->workingFile().native()));
    EXPECT_TRUE(again->workingFile().fileExists());
}

TEST_P(ReportTemplateServer, AFailedExportStaysOnThePageWithItsLines)
{
    // No such version.
    auto* page = reports::EditReportTemplatePage::create(999999, var::Identity::create(0));
    open(page);
    EXPECT_TRUE(has(document(), "Error whilst editing report template")) << document();
    EXPECT_TRUE(page->workingFile().isEmpty());
    EXPECT_THROW(reports::EditReportTemplatePage::create(1, nullptr), e::Assertion);

    // A folder where the working file would be: the file cannot be made.
    const int version = addFromFile(writeTemplate("Blocked.txt", "Hi"), reports::SmsKind, 0, "Blocked");
    ASSERT_NE(0, version);
    file::Path folder;
    framework::FrameworkApplication::singleton()->temporaryFolder(folder);
    folder.appendName(com::String(std::to_string(version).c_str()));
    file::Path blocked;
    blocked.setFolderAndName(folder, com::String("Blocked.txt"));
    blocked.createFolders();
    page = reports::EditReportTemplatePage::create(version, var::Identity::create(0));
    open(page);
    const std::string shows = document();
    for (const std::string& line : {std::string("Could not export report template"), " - File: " + blocked.native(),
                                    std::string("Error whilst editing report template")})
        EXPECT_TRUE(has(shows, line)) << line << "\n" << shows;
    EXPECT_TRUE(page->workingFile().isEmpty());
    EXPECT_TRUE(opened().empty());
}

TEST_P(ReportTemplateServer, AnOpenedTemplateIsACopyInReportTemplates)
{
    const std::string bytes = "{Ask For Note As String}Hello {Note}";
    const int version = addFromFile(writeTemplate("Hello.txt", bytes), reports::SmsKind, 0, "Hello: World");
    ASSERT_NE(0, version);
    file::Path folder;
    application->documentsFolder(folder, com::String("Report Templates"));
    file::Path copy;
    copy.setFolderAndName(folder, com::String("Hello_ World.txt"));

    auto* page = reports::OpenReportTemplatePage::create(version);
    open(page);
    EXPECT_TRUE(page->done()) << document();
    EXPECT_NE(page, fore());
    EXPECT_EQ(bytes, testing_support::readFile(copy.native()));
    EXPECT_EQ(std::vector<std::string>{copy.native()}, opened());

    // A second open replaces the copy.
    testing_support::writeFile(copy.native(), "scribbled");
    page = reports::OpenReportTemplatePage::create(version);
    open(page);
    EXPECT_TRUE(page->done()) << document();
    EXPECT_EQ(bytes, testing_support::readFile(copy.native()));

    // A copy open in its editor is not replaced.
    testing_support::writeFile(copy.native(), "scribbled");
    testing_support::writeFile(reports::lockFileOf(copy).native(), "user,host;");
    page = reports::OpenReportTemplatePage::create(version);
    open(page);
    EXPECT_FALSE(page->done());
    EXPECT_TRUE(has(document(), "Error opening report template")) << document();
    EXPECT_EQ("scribbled", testing_support::readFile(copy.native()));
    EXPECT_EQ(2u, opened().size());
}

ODBC_ON_BOTH_SERVERS(ImportReportServer);
ODBC_ON_BOTH_SERVERS(ReportVersionServer);
ODBC_ON_BOTH_SERVERS(ReportTemplateServer);

}  // namespace reporttemplatestest
