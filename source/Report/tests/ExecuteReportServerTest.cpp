// The run page of a user report over the whole schema on real MariaDB and PostgreSQL servers,
// signed in: stored reports with gzipped templates, the page through its states as document dumps,
// its threads run to their end, the outputs delivered by the executors, with xdg-open replaced by a
// script that records what it was asked to open and the e-mail service's fake on loopback.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "EmailFakeService.h"
#include "Events/EventPrinting.h"
#include "Events/EventsPages.h"
#include "Events/ViewEventPage.h"
#include "FolderTestSupport.h"
#include "OdbcServerFixture.h"
#include "OutsidePagesFixture.h"
#include "Parchments/ExecuteParchmentRulePage.h"
#include "Parchments/ParchmentsPages.h"
#include "Report/ExecutePage.h"
#include "Report/Executors.h"
#include "SMSFakeGateway.h"
#include "ViewPage/ReportContext.h"
#include "ViewServerSupport.h"
#include "XmlPackageSupport.h"
#include "archives/Gzip.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/ReferEntries.h"
#include "entries/TextEntries.h"
#include "formula/FrameworkVariable.h"
#include "odbc/odbcTransaction.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "query/ModelOfVariable.h"
#include "recordclasses/alter/ReportAlter.h"
#include "recordclasses/alter/ReportVersionAlter.h"
#include "recordclasses/raw/RawCertificateRule.h"
#include "recordclasses/raw/RawCourse.h"
#include "recordclasses/raw/RawEvent.h"
#include "recordclasses/raw/RawPerson.h"
#include "recordclasses/raw/RawRole.h"
#include "recordclasses/raw/RawStudent.h"
#include "recordclasses/raw/RawUser.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvElectWindow.h"
#include "toolkit/qvPageManager.h"

namespace {

using reports::ExecuteReport;
using reports::ExecuteReportPage;

std::string bytesOf(com::MemoryStreamBlock* block) { return std::string(block->data(), size_t(block->size())); }
std::string text(const com::String& string) { return string.text(); }

// The same statements as a template of each kind, where the kind's text would stand.
struct TemplateKind {
    const char* name;
    framework::ModelOfChoiceItem* type;
    std::string bytes;
};
std::vector<TemplateKind> templateKinds(const std::string& statements)
{
    return {
        {"sms", schema::item::ReportType_sms, "Hi " + statements},
        {"email", schema::item::ReportType_email,
         bytesOf(reporttest::bodyPackage("<html>{Send From}College {Email 'office@college.example'}{End Send}"
                                         "{Send To}Jo {Email 'jo@example.org'}{End Send}<p>" +
                                         statements + "</p></html>"))},
        {"rtf", schema::item::ReportType_rtf,
         "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}" + reporttest::typedStatements("\\pard Hi " + statements + "\\par ") +
             "}"},
    };
}

// One answer set a listed event, the event's question answered and the run's context set to it,
// as a search's iterator does for its rows.
class EventsIterator : public reports::ExecuteReportIterator {
public:
    static EventsIterator* create(std::vector<int> events)
    {
        auto* made = com::autorelease(new EventsIterator());
        made->events = std::move(events);
        return made;
    }
    void finish(com::Progress*) override { ++finished; }
    com::Progress* begin(ExecuteReport* run, com::Progress* progress) override
    {
        detail = run;
        return progress;
    }
    bool next(com::Retained<reports::AnswerSet>& out, com::Progress*) override
    {
        if (at >= events.size())
            return false;
        const int event = events[at++];
        detail->contextName = com::String("Event");
        detail->contextIdentity = event;
        framework::ReportBase::IterateAsk walk(detail->report());
        framework::ReportAsk* ask = nullptr;
        out.adopt(new reports::AnswerSet());
        while (walk.next(ask))
            out->insert(framework::FrameworkVariableIdentity::create(ask->variable(), event));
        return true;
    }

    std::vector<int> events;
    size_t at = 0;
    int finished = 0;
    ExecuteReport* detail = nullptr;
};

// A stored report's questions (kind and subtype) and flags.
struct Asked {
    std::string type;
    std::string typed;
};
struct Flags {
    bool bulkOnly = false;
    bool archived = false;
    std::vector<Asked> asks;
};

class ExecuteReportServer : public apptest::OutsidePagesTest {
protected:
    void SetUp() override
    {
        OutsidePagesTest::SetUp();
        const std::string opener = home.folder + "/xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << home.folder << "/opened'\n";
        platform::system::chmod(opener, 0700).check();
        home.environment.set("PATH", home.folder + ":/usr/bin:/bin");
        reports::MessageExecutor::setStampForTesting("2026-12-19 10-00-00");
        ASSERT_NE(0, fake.port);
        fake.useForEmail();
        ASSERT_NE(0, gateway.port);
        gateway.useForSMS();
        showStart();
    }
    void TearDown() override
    {
        reports::MessageExecutor::setStampForTesting(nullptr);
        http::Connection::setTrustedCertificatesForTesting(nullptr);
        OutsidePagesTest::TearDown();
    }

    // A report of the kind whose current version holds the template, gzipped (or the bytes as they
    // are when not packed); its version.
    int storeReport(const std::string& name, framework::ModelOfChoiceItem* type, const std::string& bytes,
                    bool packed = true, const Flags& flags = Flags())
    {
        try {
            return storeReportRows(name, type, bytes, packed, flags);
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
            return 0;
        }
    }
    int storeReportRows(const std::string& name, framework::ModelOfChoiceItem* type, const std::string& bytes,
                        bool packed, const Flags& flags)
    {
        com::AutoreleaseScope scope;
        com::MemoryStream* stored = com::MemoryStream::create(0);
        if (packed) {
            com::Stream::Sink out(stored);
            GzipSink gzip(out);
            if (!bytes.empty())
                gzip.writeAll(bytes.data(), int32_t(bytes.size()));
            gzip.finish();
        } else {
            int32_t written = 0;
            stored->write(bytes.data(), int32_t(bytes.size()), written);
        }
        stored->seekFromBeginning(0);
        odbc::Transaction transaction(application->alterCommand());
        ReportAlter report;
        report.name.set(com::String(name.c_str()));
        report.type.setItem(type);
        report.bulkOnly.storage().set(flags.bulkOnly ? 1 : 0);
        if (flags.archived)
            report.archived.archive();
        report.save(transaction);
        ReportVersionAlter version;
        version.report.storeIdentity(report.identity());
        version.rtfGz.set(stored);
        version.rtfSize.storage().set(int32_t(bytes.size()));
        version.version.stampNow();
        version.comment.storage().set("");
        for (const Asked& asked : flags.asks) {
            ReportVersionAlter::Ask* ask = nullptr;
            version.asks.addNew(ask);
            ask->name.set(com::String(("Asked " + std::to_string(version.asks.count())).c_str()));
            ask->type.set(com::String(asked.type.c_str()));
            ask->typed.set(com::String(asked.typed.c_str()));
        }
        version.save(transaction);
        report.current.storeIdentity(version.identity());
        report.save(transaction);
        transaction.commit();
        return version.identity();
    }
    void storeEmail(bool enabled)
    {
        EmailSettings settings;
        settings.setEnabled(enabled);
        settings.setKey("k-3f9c0-secret");
        settings.setDomain("mg.example.org");
        application->setEmailSettings(settings);
    }
    ExecuteReportPage* run(int version, const char* context = "", int identity = 0)
    {
        ExecuteReportPage* page = ExecuteReportPage::createForVersion(version, com::String(context), identity, false);
        open(page);
        return page;
    }
    std::string folderOf(const char* sub)
    {
        file::Path folder;
        application->documentsFolder(folder, com::String(sub));
        return folder.native();
    }
    std::set<std::string> files(const char* sub)
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folderOf(sub)))
            if (entry.path().extension() != ".json" &&
                entry.path().filename().string().find(" to ") != std::string::npos)
                names.insert(entry.path().filename().string());
        return names;
    }
    // The permissions of each saved message of the folder, the user's alone when all are 0600.
    std::set<unsigned> modes(const char* sub)
    {
        std::set<unsigned> found;
        for (const std::string& name : files(sub))
            found.insert(platform::filePermissions(folderOf(sub) + "/" + name).value());
        return found;
    }
    std::vector<std::string> opened()
    {
        std::vector<std::string> lines;
        std::ifstream in(home.folder + "/opened");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The report of a version.
    int versionReport(int version)
    {
        ReportVersionAlter row;
        row.load(version);
        return row.report.identity();
    }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    void storeSms(bool enabled)
    {
        SMSSettings settings;
        settings.setEnabled(enabled);
        settings.setUser("college");
        settings.setKey("K-77aa1-SECRET");
        settings.setSenderKind(SMSSettings::SenderNone);
        application->setSmsSettings(settings);
    }
    // A student of the family name whose mobile is the number; its identity.
    int makeStudent(const char* family, const char* mobile = "0412 345 678")
    {
        RawPerson person;
        person.name.family.set(family);
        person.name.given.set("Jo");
        person.mobile.set(mobile);
        save(person);
        RawStudent student;
        student.identifier.set(com::String(("S" + std::to_string(++students)).c_str()));
        student.person.setIdentity(person.identity());
        save(student);
        return student.identity();
    }
    // An event of the subject for an enrolment of a student whose mobile is the number.
    int makeEvent(const char* subject, const char* mobile = "0412 345 678")
    {
        const int student = makeStudent("Ames", mobile);
        shared[schema::table::Student] = student;
        shared.erase(schema::table::Enrolment);
        RawEvent event;
        event.type.setItem(CHOICE(EventType, comment));
        event.subject.set(subject);
        save(event);
        return event.identity();
    }
    // "subject|comment|sent" of each event of type sent, in the order made.
    std::string sentEvents()
    {
        std::string rows =
            other("select e." + quoted("subject") + ", e." + quoted("comment") + ", s." + quoted("sent") + " from " +
                  quoted("Event") + " e join " + quoted("Sent") + " s on s." + quoted("event") + " = e." +
                  quoted("_identity") + " where e." + quoted("type") + " = " +
                  std::to_string(CHOICE(EventType, sent)->identity()) + " order by e." + quoted("_identity"));
        // The servers' clients part the columns differently.
        for (char& c : rows)
            if (c == '\t')
                c = '|';
        return rows;
    }

    emailtest::FakeService fake;
    smstest::FakeGateway gateway;
    int students = 0;
};

TEST_P(ExecuteReportServer, ThePageAsksOnlyWhatTheContextDoesNotAnswer)
{
    // Neither report nor version: done at once, without a worker.
    ExecuteReportPage* page = ExecuteReportPage::create(ExecuteReport::create(0, 0), false);
    open(page);
    EXPECT_TRUE(page->done());
    EXPECT_NE(page, fore());

    struct Case {
        const char* name;
        const char* text;
        const char* context;
        int identity;
        const char* shows;  // "ran", "form", or the words of the refusal
    };
    const Case cases[] = {
        {"no questions", "Hello", "", 0, "ran"},
        {"the context's kind", "{Ask For Enrolment}Hello", "Enrolment", 7, "ran"},
        {"another kind", "{Ask For Note As String}Hello", "Enrolment", 7, "form"},
        // From the report's own page, where no record answers it, or for a date: a letter for no
        // enrolment would have every field blank, so the page says where it is run.
        {"a record no context answers", "{Ask For Enrolment}{Ask For Note As String}Hello", "", 0,
         "asks for an Enrolment, which only the page of an Enrolment answers: run it there with \"Print "
         "Enrolment\"."},
        {"a record for a date", "{Ask For Enrolment}Hello", "date", 0,
         "asks for an Enrolment, which only the page of an Enrolment answers"},
        // An event printing an enrolment's letter: the refusal says what the template must ask for.
        {"a record of another kind than the context's", "{Ask For Enrolment}Hello", "Event", 7,
         "asks for an Enrolment, but is printed for an Event: its template must ask for an Event."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const int version = storeReport(std::string("Letter ") + each.name, schema::item::ReportType_sms, each.text);
        page = run(version, each.context, each.identity);
        const std::string text = document();
        const std::string shows = each.shows;
        if (shows == "form") {
            EXPECT_TRUE(page->asking()) << text;
            for (const char* part : {"Report", "Conditions", "Bulk only?", "Letter "})
                EXPECT_TRUE(has(text, part)) << part << "\n" << text;
            EXPECT_EQ("Execute Report", link("Execute Report"));
        } else if (shows == "ran") {
            const std::string ran = document();
            EXPECT_TRUE(page->done()) << ran;
            EXPECT_TRUE(has(ran, "1 of 1 messages were not sent and were saved in ")) << ran;
            EXPECT_TRUE(has(ran, "The SMS service is not enabled: 1")) << ran;
            click("Continue");
            EXPECT_NE(page, fore());
        } else {
            EXPECT_TRUE(page->refused()) << text;
            EXPECT_TRUE(has(text, shows)) << text;
            EXPECT_EQ(nullptr, shelltest::findWindowLink(window(), "Execute Report"));
            EXPECT_EQ(0, page->detail()->outputs);
        }
    }

    // Two questions of the context's kind: only the first takes the context.
    {
        const int version =
            storeReport("Two", schema::item::ReportType_sms, "{Ask For Enrolment}{Ask For Other As Enrolment}Hi");
        page = run(version, "Enrolment", 7);
        std::vector<ExecuteReportPage::Ask*> rows = page->askRows();
        ASSERT_EQ(2u, rows.size());
        EXPECT_EQ(7, rows[0]->hiddenIdentity());
        EXPECT_EQ(0, rows[1]->hiddenIdentity());
        EXPECT_TRUE(page->refused());
    }
    // Enter while a run is requested does nothing more.
    {
        const int version = storeReport("Typed", schema::item::ReportType_sms, "{Ask For Note As String}Hi {Note}");
        page = run(version);
        ASSERT_TRUE(page->asking()) << document();
        auto* note = dynamic_cast<fabrication::StringEntry*>(page->askRows()[0]->shownEntry());
        ASSERT_NE(nullptr, note);
        note->buffer().setString(com::String("ready"));
        pump();
        click("Execute Report");
        EXPECT_TRUE(page->done()) << document();
        page->defaultAction();
        EXPECT_EQ(1, page->detail()->outputs);
    }
}

TEST_P(ExecuteReportServer, ABrokenTemplateRunsNothing)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool packed;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"damaged", "not a gzip member", false, {"Could not uncompress report", "Error whilst preparing report"}},
        {"statement errors", "{Frobnicate}", true, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const int version = storeReport(each.name, schema::item::ReportType_sms, each.bytes, each.packed);
        ExecuteReportPage* page = run(version);
        EXPECT_NE(page, fore());
        EXPECT_FALSE(page->runRequested());
        const std::string text = document();
        for (const std::string& line : each.lines)
            EXPECT_TRUE(has(text, line)) << line << "\n" << text;
        EXPECT_EQ(0, page->detail()->outputs);
    }
}

// A stored template of any kind that names the settings, a user's password, the identifier key
// store or the register's password is refused when it is read for the run, at the words that name
// it: nothing runs, nothing is sent or written, and the page shows nothing of the secret.
TEST_P(ExecuteReportServer, ATemplateNamingASecretRunsNothingAndShowsNothingOfIt)
{
    storeEmail(true);
    {
        RawRole role;
        role.name.set("Clerks");
        save(role);
        RawPerson person;
        person.name.family.set("Clerk");
        save(person);
        RawUser user;
        user.login.set("clerk");
        user.pass.set("$1$saltsalt$Hx7LeakedHashOfTheClerk");
        user.person.setIdentity(person.identity());
        user.role.setIdentity(role.identity());
        user.type.setItemNumber(2);
        save(user);
    }
    // Each stored hash and setting, as the server's own client reads them.
    std::vector<std::string> hidden = {"sealed", "InstallationKey", "Hx7LeakedHashOfTheClerk"};
    for (const std::string& sql : {"select " + quoted("pass") + " from " + quoted("User"),
                                   "select " + quoted("json") + " from " + quoted("Setting")}) {
        std::istringstream rows(other(sql));
        for (std::string row; std::getline(rows, row);)
            if (!row.empty())
                hidden.push_back(row);
    }
    ASSERT_GT(hidden.size(), 5u) << ::testing::PrintToString(hidden);
    struct Secret {
        const char* name;
        const char* statements;
        const char* refused;
    };
    const Secret secrets[] = {
        {"settings", "{Include System Setting Globally}{End Include}{Repeat System Setting}{Json}{End Repeat}",
         "System Setting is not available to reports"},
        // The hash's caption cannot even be written: a template's word ends in no digit.
        {"password", "{Include User Globally}{End Include}{Repeat User}{Login} {MD5 hash of password}{End Repeat}",
         "Unexpected digit at end of word"},
        {"key store", "{Ask For Keys As USI Settings}{Keys's Key Store}", "USI Settings is not available to reports"},
        {"register password",
         "{Include VSR Settings Globally}{End Include}{Repeat VSR Settings}{User} {Pass}{End Repeat}",
         "Pass is not available to reports"},
    };
    for (const Secret& secret : secrets) {
        for (const TemplateKind& kind : templateKinds(secret.statements)) {
            const std::string name = std::string(secret.name) + " in " + kind.name;
            SCOPED_TRACE(name);
            const int version = storeReport(name, kind.type, kind.bytes);
            ExecuteReportPage* page = run(version);
            EXPECT_NE(page, fore());
            EXPECT_FALSE(page->runRequested());
            EXPECT_EQ(0, page->detail()->outputs);
            const std::string text = document();
            EXPECT_TRUE(has(text, std::string("Error: ") + secret.refused)) << text;
            EXPECT_TRUE(has(text, name + " @ 1:")) << text;
            for (const std::string& each : hidden)
                EXPECT_FALSE(has(text, each)) << each << "\n" << text;
        }
    }
    EXPECT_EQ(0, fake.requestCount());
    EXPECT_EQ(std::vector<std::string>{}, opened());
}

// An Include whose table name is missing (its reader stopped at Within) is the template's own
// error at that word when a stored template of any kind is read for the run: nothing runs.
TEST_P(ExecuteReportServer, AStoredTemplateIncludingNoTableIsRefusedAtItsWord)
{
    storeEmail(true);
    for (const TemplateKind& kind : templateKinds("{Include Enrolments m As Within Student}{End Include}")) {
        const std::string name = std::string("Within in ") + kind.name;
        SCOPED_TRACE(name);
        ExecuteReportPage* page = run(storeReport(name, kind.type, kind.bytes));
        EXPECT_NE(page, fore());
        EXPECT_FALSE(page->runRequested());
        EXPECT_EQ(0, page->detail()->outputs);
        const std::string text = document();
        EXPECT_TRUE(has(text, "Error: Expecting name.")) << text;
        EXPECT_TRUE(has(text, name + " @ 1:")) << text;
    }
    EXPECT_EQ(0, fake.requestCount());
}

TEST_P(ExecuteReportServer, SavedMessagesAreNamedCountedAndTheFirstFourOpened)
{
    // One run over five events with the gateway disabled: five files, four opened, and the page
    // says what was not sent before it moves on.
    storeSms(false);
    std::vector<int> events;
    for (int i = 0; i < 5; ++i)
        events.push_back(makeEvent("Reminder"));
    const int version = storeReport("Notice", schema::item::ReportType_sms,
                                    "{Ask For Event}{SMS To Enrolment's Student's Mobile}Hello");
    ExecuteReportPage* page =
        ExecuteReportPage::createWithIterator(ExecuteReport::create(0, version), false, EventsIterator::create(events));
    open(page);
    ASSERT_TRUE(page->done()) << document();
    const std::string written = document();
    EXPECT_TRUE(has(written, "5 of 5 messages were not sent and were saved in " + folderOf("SMS"))) << written;
    EXPECT_TRUE(has(written, "The SMS service is not enabled: 5")) << written;
    // After the run the page lists the analysed template, braces as the template has them.
    EXPECT_TRUE(has(written, "Notice\ndocument\n")) << written;
    EXPECT_TRUE(has(written, " - is: {SMS To Enrolment's Student's Mobile}")) << written;
    click("Continue");
    EXPECT_NE(page, fore());
    const std::set<std::string> expected = {
        "2026-12-19 10-00-00 SMS sent to 0412 345 678.txt", "2026-12-19 10-00-00#1 SMS sent to 0412 345 678.txt",
        "2026-12-19 10-00-00#2 SMS sent to 0412 345 678.txt", "2026-12-19 10-00-00#3 SMS sent to 0412 345 678.txt",
        "2026-12-19 10-00-00#4 SMS sent to 0412 345 678.txt"};
    EXPECT_EQ(expected, files("SMS"));
    EXPECT_EQ(std::set<unsigned>{0600u}, modes("SMS"));
    EXPECT_EQ(4u, opened().size());
    EXPECT_EQ(0, gateway.requestCount());
    EXPECT_EQ("", sentEvents());
    EXPECT_EQ("a_b_c_d_e", text(reports::MessageExecutor::safeFileText(com::String("a:b/c\\d|e"))));
}

// Runs saving at once for one number in one second: each takes the next free name, none writes
// over another's message.
TEST_P(ExecuteReportServer, RunsSavingForOneNumberInOneSecondKeepEveryMessage)
{
    storeSms(false);
    constexpr int runs = 4;
    constexpr int outputs = 25;
    std::vector<com::Retained<reports::SMSExecutor>> executors;
    for (int run = 0; run < runs; ++run) {
        reports::SMSExecutor* executor = reports::SMSExecutor::create(ExecuteReport::create(0, 0), nullptr);
        com::Stream* out = nullptr;
        executor->openOutput(out);
        const std::string text = "message of run " + std::to_string(run);
        int32_t written = 0;
        out->write(text.data(), int32_t(text.size()), written);
        executor->setPhoneNumber(com::String("0412 345 678"));
        executors.emplace_back(executor);
    }
    std::atomic<int> ready = 0;
    std::vector<std::string> failures(runs);
    std::vector<std::thread> threads;
    for (int run = 0; run < runs; ++run)
        threads.emplace_back([&, run] {
            ++ready;
            while (ready < runs)
                std::this_thread::yield();
            try {
                com::AutoreleaseScope threadScope;
                for (int output = 0; output < outputs; ++output)
                    executors[run]->deliver();
            } catch (com::Exception& failure) {
                failures[run] = failure.traceText().text();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (const std::string& failure : failures)
        EXPECT_EQ("", failure);
    std::map<std::string, int> kept;
    for (const std::string& name : files("SMS"))
        ++kept[testing_support::readFile(folderOf("SMS") + "/" + name)];
    std::map<std::string, int> expected;
    for (int run = 0; run < runs; ++run)
        expected["message of run " + std::to_string(run)] = outputs;
    EXPECT_EQ(expected, kept);
    EXPECT_EQ(size_t(runs * outputs), files("SMS").size());
}

TEST_P(ExecuteReportServer, AnEmailGoesToTheServiceOrIsSavedWithItsReason)
{
    const std::string body = "<html>{Send From}College {Email 'office@college.example'}{End Send}"
                             "{Send To}Jo {Email 'jo@example.org'}{End Send}"
                             "{Send Subject}Welcome{End Send}<p>Dear Jo</p></html>";
    const std::string noFrom = "<html>{Send To}Jo {Email 'jo@example.org'}{End Send}<p>Hi</p></html>";
    const std::string package = bytesOf(reporttest::package(
        {{"email.html", body}, {"attachment\\notes.txt", "Bring a pen"}, {"inline\\logo.png", "PNG"}}));
    const int sent = storeReport("Welcome", schema::item::ReportType_email, package);
    const int unsent =
        storeReport("No sender", schema::item::ReportType_email, bytesOf(reporttest::bodyPackage(noFrom)));

    storeEmail(true);
    ExecuteReportPage* page = run(sent);
    EXPECT_NE(page, fore()) << document();
    ASSERT_EQ(1, fake.requestCount()) << document();
    EXPECT_EQ("POST /v3/mg.example.org/messages", fake.show(1, "r['method'] + ' ' + r['path']"));
    const std::string parts = fake.request(1);
    for (const char* part :
         {"office@college.example", "jo@example.org", "Welcome", "Dear Jo", "notes.txt", "Bring a pen", "logo.png"})
        EXPECT_TRUE(has(parts, part)) << part << "\n" << parts;

    // No From address, with the service enabled: saved, and the page says why.
    page = run(unsent);
    EXPECT_TRUE(page->done());
    EXPECT_TRUE(has(document(), "The message has no From address: 1")) << document();
    EXPECT_EQ(1, fake.requestCount());
    click("Continue");

    // Test mode, then a disabled service: saved under the address, the second with the counter.
    application->setEmailTestMode(true);
    page = run(sent);
    EXPECT_TRUE(has(document(), "E-mail reports are in test mode: 1")) << document();
    click("Continue");
    application->setEmailTestMode(false);
    storeEmail(false);
    page = run(sent);
    EXPECT_TRUE(has(document(), "The e-mail service is not enabled: 1")) << document();
    EXPECT_EQ(1, fake.requestCount());
    const std::set<std::string> expected = {"2026-12-19 10-00-00 Email to jo@example.org.xml",
                                            "2026-12-19 10-00-00#1 Email to jo@example.org.xml",
                                            "2026-12-19 10-00-00#2 Email to jo@example.org.xml"};
    EXPECT_EQ(expected, files("Email"));
    EXPECT_EQ(std::set<unsigned>{0600u}, modes("Email"));

    // The service refusing: the client's lines and the run's.
    storeEmail(true);
    fake.answer("400", "{\"message\": \"'from' parameter is not a valid address.\"}");
    page = run(sent);
    EXPECT_FALSE(page->done());
    const std::string text = document();
    EXPECT_TRUE(has(text, "Failed to send email")) << text;
    EXPECT_TRUE(has(text, "Error whilst executing report")) << text;
}

TEST_P(ExecuteReportServer, AnRtfLetterOpensItsFileInsideTheTemporaryFolder)
{
    const int version = storeReport("../../escape/Letter", schema::item::ReportType_rtf,
                                    "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}\\pard Dear reader\\par }");
    ExecuteReportPage* page = run(version);
    EXPECT_TRUE(page->done()) << document();
    const std::vector<std::string> lines = opened();
    ASSERT_EQ(1u, lines.size());
    const std::filesystem::path file = lines[0];
    EXPECT_EQ(".rtf", file.extension().string());
    EXPECT_EQ(std::string::npos, file.filename().string().find('/'));
    file::Path temporary;
    application->temporaryFolder(temporary);
    EXPECT_EQ(0u, lines[0].find(temporary.native())) << lines[0];
    EXPECT_EQ(0600u, platform::filePermissions(lines[0]).value());
    std::ifstream in(file);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(has(written, "Dear reader")) << written;
}

// With no program set for RTF (the desktop's opener answers 4, as "gio open" does), the letter's
// failure names the file, says why in this system's words and offers the folder it lies in.
TEST_P(ExecuteReportServer, AnRtfLetterWithNoProgramForItOffersItsFolder)
{
    std::ofstream(home.folder + "/xdg-open") << "#!/bin/sh\nexit 4\n";
    const int version = storeReport("Letter", schema::item::ReportType_rtf,
                                    "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}\\pard Dear reader\\par }");
    run(version);
    const std::string text = document();
    file::Path temporary;
    application->temporaryFolder(temporary);
    EXPECT_TRUE(has(text, "Could not open document\n - File: " + temporary.native())) << text;
    EXPECT_TRUE(
        has(text, ".rtf\n - Reason: no program is set to open this kind of file\n - Folder: " + temporary.native()))
        << text;
    EXPECT_TRUE(has(text, "[Open the folder]")) << text;
    EXPECT_FALSE(has(text, "Win32")) << text;
    // The letter was written: its page says so, not that the run failed.
    EXPECT_EQ(0u, text.find("Document Written\n")) << text;
    EXPECT_FALSE(has(text, "Error whilst executing report")) << text;
}

TEST_P(ExecuteReportServer, AMessageForAnEventIsRecordedAsASentEvent)
{
    const int event = makeEvent("Welcome letter");
    storeEmail(true);
    storeSms(true);
    const int email = storeReport(
        "Event mail", schema::item::ReportType_email,
        bytesOf(reporttest::bodyPackage("<html>{Ask For Event}{Send From}College {Email 'office@college.example'}"
                                        "{End Send}{Send To}Jo {Email 'jo@example.org'}{End Send}<p>Hi</p></html>")));
    const int ccOnly = storeReport(
        "Event copy", schema::item::ReportType_email,
        bytesOf(reporttest::bodyPackage("<html>{Ask For Event}{Send From}College {Email 'office@college.example'}"
                                        "{End Send}{Send Cc}Jo {Email 'jo@example.org'}{End Send}<p>Hi</p></html>")));
    const int sms = storeReport("Event text", schema::item::ReportType_sms,
                                "{Ask For Event}{SMS To Enrolment's Student's Mobile}Hi");

    ExecuteReportPage* page = run(email, "Event", event);
    EXPECT_TRUE(page->done()) << document();
    EXPECT_EQ(1, fake.requestCount());
    // Copies only: sent, not recorded.
    page = run(ccOnly, "Event", event);
    EXPECT_TRUE(page->done()) << document();
    EXPECT_EQ(2, fake.requestCount());
    page = run(sms, "Event", event);
    EXPECT_TRUE(page->done()) << document();
    EXPECT_EQ(1, gateway.requestCount());
    EXPECT_EQ("to=+61412345678;",
              gateway.show(1, "''.join('%s=%s;' % (p[0], p[1]) for p in r['parts'] if p[0] == 'to')"));
    const std::string id = std::to_string(event);
    EXPECT_EQ("Welcome letter sent by Email|<20261219.1@mg.example.org>|" + id + "\nWelcome letter sent by SMS|M-1|" +
                  id + "\n",
              sentEvents());

    // The gateway refusing: the client's failure ends the run, nothing is recorded.
    const std::string recorded = sentEvents();
    gateway.answer(
        "200", "{\"recipientcount\": 1, \"messages\": [{\"result\": \"2006\", \"errortext\": \"Not enough credit\"}]}");
    page = run(sms, "Event", event);
    EXPECT_FALSE(page->done());
    EXPECT_TRUE(has(document(), "Click Send error")) << document();
    EXPECT_TRUE(has(document(), "Error whilst executing report")) << document();
    EXPECT_EQ(recorded, sentEvents());

    // An event that is gone: the message goes out, and the failure says it was sent.
    page = run(email, "Event", event + 1000);
    EXPECT_FALSE(page->done());
    EXPECT_EQ(3, fake.requestCount());
    const std::string text = document();
    for (const char* line : {"The message was sent but not recorded", "Error whilst executing report"})
        EXPECT_TRUE(has(text, line)) << line << "\n" << text;
    EXPECT_TRUE(has(text, "<20261219.1@mg.example.org>")) << text;
}

TEST_P(ExecuteReportServer, AnSmsThatCannotGoIsSavedUnderTheNumberTheTemplateGave)
{
    storeSms(true);
    const int sms =
        storeReport("Reminder", schema::item::ReportType_sms, "{Ask For Event}{SMS To Enrolment's Student's Mobile}Hi");
    const int landline = makeEvent("Landline", "02 9999 1234");
    EXPECT_TRUE(run(sms, "Event", landline)->done());
    EXPECT_TRUE(has(document(), "The number is no mobile number: 1")) << document();
    click("Continue");
    application->setSmsTestMode(true);
    const int odd = makeEvent("Odd", "04:12/345");
    EXPECT_TRUE(run(sms, "Event", odd)->done());
    EXPECT_TRUE(has(document(), "SMS reports are in test mode: 1")) << document();
    click("Continue");
    application->setSmsTestMode(false);
    EXPECT_EQ(0, gateway.requestCount());
    EXPECT_EQ((std::set<std::string>{"2026-12-19 10-00-00 SMS sent to 02 9999 1234.txt",
                                     "2026-12-19 10-00-00 SMS sent to 04_12_345.txt"}),
              files("SMS"));
    EXPECT_EQ("", sentEvents());
}

TEST_P(ExecuteReportServer, ARunThatFailsPartWayResumesWithoutSendingTwice)
{
    storeEmail(true);
    const int first = makeEvent("First");
    const int third = makeEvent("Third");
    const int email = storeReport(
        "Event mail", schema::item::ReportType_email,
        bytesOf(reporttest::bodyPackage("<html>{Ask For Event}{Send From}College {Email 'office@college.example'}"
                                        "{End Send}{Send To}Jo {Email 'jo@example.org'}{End Send}<p>Hi</p></html>")));
    EventsIterator* events = EventsIterator::create({first, third + 1000, third});
    ExecuteReportPage* page = ExecuteReportPage::createWithIterator(ExecuteReport::create(0, email), false, events);
    open(page);
    // The second event is gone: its message went out, its record failed, the run stopped.
    EXPECT_NE(page, fore());
    EXPECT_FALSE(page->done());
    EXPECT_TRUE(has(document(), "The message was sent but not recorded")) << document();
    EXPECT_EQ(2, fake.requestCount());
    // Back on the page, the run goes on after the failed record.
    fore()->previousStep();
    settle();
    EXPECT_TRUE(page->done()) << document();
    EXPECT_EQ(3, fake.requestCount());
    EXPECT_EQ(1, events->finished);
    EXPECT_EQ("First sent by Email|<20261219.1@mg.example.org>|" + std::to_string(first) +
                  "\nThird sent by Email|<20261219.1@mg.example.org>|" + std::to_string(third) + "\n",
              sentEvents());
}

TEST_P(ExecuteReportServer, AnRtfLetterAsPdfHoldsTheLetterAndIsPrinted)
{
    const int version = storeReport("Certificate", schema::item::ReportType_rtf,
                                    "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}\\pard Awarded with distinction\\par }");
    // With the print flag the PDF, not the RTF, goes to the printer (on Linux desktops the
    // document opens for printing).
    ExecuteReport* detail = ExecuteReport::create(0, version);
    detail->asPdf = true;
    ExecuteReportPage* page = ExecuteReportPage::create(detail, true);
    open(page);
    EXPECT_TRUE(page->done()) << document();
    const std::vector<std::string> lines = opened();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(".pdf", std::filesystem::path(lines[0]).extension().string());
    platform::CapturedRun read = reporttest::runTool({"pdftotext", lines[0], "-"});
    EXPECT_TRUE(has(read.output, "Awarded with distinction")) << read.output << read.errors;
}

// A letter made a PDF takes in nothing from outside it: a field that names a picture on the
// machine, which the converter would put into the PDF, is refused before the conversion in words
// that name the field and where it stands, and no PDF is made or opened.
TEST_P(ExecuteReportServer, AnRtfLetterAsPdfTakesInNoFileFromOutsideIt)
{
    const std::string picture = home.folder + "/elsewhere.png";
    std::ofstream(picture, std::ios::binary) << std::string(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08"
        "\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x00"
        "\x03\x01\x01\x00\xc9\xfe\x92\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
        69);
    const int version = storeReport("Letter", schema::item::ReportType_rtf,
                                    "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}\\pard Dear reader\\par\n"
                                    "{\\field{\\*\\fldinst INCLUDEPICTURE \"" +
                                        picture + "\" \\\\d}{\\fldrslt }}\\par }");
    ExecuteReport* detail = ExecuteReport::create(0, version);
    detail->asPdf = true;
    ExecuteReportPage* page = ExecuteReportPage::create(detail, true);
    open(page);
    EXPECT_FALSE(page->done());
    const std::string text = document();
    EXPECT_TRUE(has(text,
                    "The letter cannot be made a PDF: a field of it takes in a file or a link from outside "
                    "the letter"))
        << text;
    EXPECT_TRUE(has(text, " - Field: INCLUDEPICTURE \"" + picture + "\" \\d (line 2, column 11)")) << text;
    EXPECT_TRUE(opened().empty());
}

TEST_P(ExecuteReportServer, ACourseQuestionShowsTheCourseOfTheContext)
{
    RawCourse course;
    course.identifier.set("BSB40215");
    course.name.set("Certificate IV in Business");
    save(course);
    const int version =
        storeReport("Course letter", schema::item::ReportType_sms, "{Ask For Course}{Ask For Note As String}Hi");
    ExecuteReportPage* page = run(version, "Course", course.identity());
    ASSERT_TRUE(page->asking()) << document();
    auto* picker = dynamic_cast<fabrication::ReferEntry*>(page->askRows()[0]->shownEntry());
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ(course.identity(), picker->identity());
    EXPECT_EQ("Certificate IV in Business", text(picker->text()));
}

TEST_P(ExecuteReportServer, ABulkLetterAsksOnceAndMakesOneDocument)
{
    std::vector<int> bulk;
    for (const char* family : {"Able", "Baker"})
        bulk.push_back(makeStudent(family));
    const int version =
        storeReport("Bulk letter", schema::item::ReportType_rtf,
                    "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}" +
                        reporttest::typedStatements(
                            "\\pard {Ask For Note As String}{Ask For Student}Dear {Surname}, {Note}\\par ") +
                        "}");
    ExecuteReportPage* page = ExecuteReportPage::createBulk(version, com::String("Student"), bulk, false);
    open(page);
    ASSERT_TRUE(page->asking()) << document();
    auto* note = dynamic_cast<fabrication::StringEntry*>(page->askRows()[0]->shownEntry());
    ASSERT_NE(nullptr, note);
    note->buffer().setString(com::String("welcome"));
    pump();
    click("Execute Report");
    EXPECT_TRUE(page->done()) << document();
    const std::vector<std::string> lines = opened();
    ASSERT_EQ(1u, lines.size());
    platform::CapturedRun read = reporttest::runTool({"unrtf", "--text", lines[0]});
    EXPECT_TRUE(has(read.output, "Dear Able, welcome")) << read.output << read.errors;
    EXPECT_TRUE(has(read.output, "Dear Baker, welcome")) << read.output << read.errors;
}

// The menus of the reports that fit a context, as the view pages, the searches and the refresher
// letters show them.
class ReportMenuServer : public ExecuteReportServer {
protected:
    class Starter : public fabrication::EntryStart {
    public:
        void showElect(qv::Elect* elect, qv::Link*) override { shown = elect; }
        void startProcess(qv::Process*) override {}
        com::Retained<qv::Elect> shown;
    };
    using Items = std::vector<std::pair<std::string, int>>;
    Items menu(ReportContext* context, framework::ModelOfChoiceItem* filter, bool bulk)
    {
        Starter starter;
        writeReportsForContext(starter, nullptr, context, filter, qv::Elect::Action(), bulk);
        return viewtest::electItems(starter.shown.get());
    }
    int report(const std::string& name, framework::ModelOfChoiceItem* type, std::vector<Asked> asks,
               bool bulkOnly = false, bool archived = false)
    {
        Flags flags;
        flags.bulkOnly = bulkOnly;
        flags.archived = archived;
        flags.asks = std::move(asks);
        return storeReport(name, type, "Hi", true, flags);
    }
};

TEST_P(ReportMenuServer, AContextListsTheReportsThatFitIt)
{
    viewtest::grantRights(*application);
    framework::ModelOfChoiceItem* rtf = schema::item::ReportType_rtf;
    framework::ModelOfChoiceItem* email = schema::item::ReportType_email;
    std::map<int, int> versions;  // by the number in the name
    for (int i = 1; i <= 25; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Letter %02d", 26 - i);
        versions[26 - i] = report(name, rtf, {{"VictorianStudentNumber", ""}});
    }
    const int bulk = report("Bulk only", rtf, {{"VictorianStudentNumber", ""}}, true);
    report("Archived", rtf, {{"VictorianStudentNumber", ""}}, false, true);
    const int trainerLetter = report("Trainer letter", rtf, {{"Trainer", ""}});
    const int trainerMail = report("Trainer mail", email, {{"Student", ""}, {"Trainer", ""}});
    const int anyEvent = report("Any event", rtf, {{"Event", ""}});
    const int refresher = report("Refresher", rtf, {{"Event", "refresherLetter"}});
    report("Invoice", rtf, {{"Event", "invoice"}});

    Items twenty;
    for (int n = 1; n <= 20; ++n)
        twenty.emplace_back(std::string("Letter ") + (n < 10 ? "0" : "") + std::to_string(n), versions[n]);
    Items bulkTwenty = {{"Bulk only", bulk}};
    bulkTwenty.insert(bulkTwenty.end(), twenty.begin(), twenty.end() - 1);
    struct Case {
        const char* name;
        ReportContext* context;
        framework::ModelOfChoiceItem* filter;
        bool bulk;
        Items listed;
    };
    const Case cases[] = {
        {"none fitting",
         ReportContext::createForIdentity(com::String("Avetmiss"), 3),
         nullptr,
         false,
         {{"(No reports found!)", 0}}},
        {"the first twenty by name", ReportContext::createForIdentity(com::String("VictorianStudentNumber"), 3),
         nullptr, false, twenty},
        {"bulk-only in a bulk menu", ReportContext::create(com::String("VictorianStudentNumber")), nullptr, true,
         bulkTwenty},
        {"every kind",
         ReportContext::createForIdentity(com::String("Trainer"), 4),
         nullptr,
         false,
         {{"Trainer letter", trainerLetter}, {"Trainer mail", trainerMail}}},
        {"RTF only",
         ReportContext::createForIdentity(com::String("Trainer"), 4),
         rtf,
         false,
         {{"Trainer letter", trainerLetter}}},
        {"a subtype and untyped",
         ReportContext::createTyped(com::String("Event"), CHOICE(EventType, refresherLetter)),
         nullptr,
         true,
         {{"Any event", anyEvent}, {"Refresher", refresher}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(each.listed, menu(each.context, each.filter, each.bulk));
    }

    // A report the user may not run is left out, the next one takes its place; all of them denied
    // is the same as none.
    viewtest::grantRights(*application, {}, {std::uint32_t(versionReport(versions[2]))});
    Items without = twenty;
    without.erase(without.begin() + 1);
    without.emplace_back("Letter 21", versions[21]);
    EXPECT_EQ(without,
              menu(ReportContext::createForIdentity(com::String("VictorianStudentNumber"), 3), nullptr, false));
    viewtest::grantRights(*application, {}, {std::uint32_t(versionReport(trainerLetter))});
    EXPECT_EQ((Items{{"(No reports found!)", 0}}),
              menu(ReportContext::createForIdentity(com::String("Trainer"), 4), rtf, false));
    EXPECT_THROW(ReportContext::createForIdentity(com::String("Trainer"), 0), e::Assertion);
}

TEST_P(ReportMenuServer, AChosenItemOpensTheRunOfItsVersionAndContext)
{
    reports::registerReportPages();
    PageArguments arguments;
    arguments.number = 77;
    arguments.object = ReportContext::createForIdentity(com::String("Trainer"), 4);
    for (const char* name : {"ExecuteReportPage", "ExecuteReportPageAsPdf"}) {
        SCOPED_TRACE(name);
        auto* page = dynamic_cast<ExecuteReportPage*>(PageFactories::makePage(name, arguments));
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(77, page->detail()->versionIdentity);
        EXPECT_EQ(0, page->detail()->reportIdentity);
        EXPECT_EQ("Trainer", text(page->detail()->contextName));
        EXPECT_EQ(4, page->detail()->contextIdentity);
        EXPECT_EQ(std::string(name) == "ExecuteReportPageAsPdf", page->detail()->asPdf);
    }
    PageFactories::remove("ExecuteReportPage");
    PageFactories::remove("ExecuteReportPageAsPdf");
}

// An event's document printed from its view, as a person prints it: the certificate's print link
// runs the report its rule names through the report engine, and an invoice, which has no document
// of its own, prints through the event's report menu, as RTF and as PDF.
class EventPrintServer : public ExecuteReportServer {
protected:
    void SetUp() override
    {
        ExecuteReportServer::SetUp();
        registerEventsPages();
        registerParchmentsPages();
        reports::registerReportPages();
        PermissionTables::Rows rows;
        rows.defaultEvent.push_back(
            {nullptr, 1, Permission::Allow, Permission::Allow, Permission::Allow, Permission::Allow});
        rows.defaultReport.push_back({nullptr, 0, 1, Permission::Allow});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    }
    // An event of the type and subject for an enrolment of a student of the family name.
    int makeEventOf(framework::ModelOfChoiceItem* type, const char* subject, const char* family)
    {
        shared[schema::table::Student] = makeStudent(family);
        shared.erase(schema::table::Enrolment);
        RawEvent event;
        event.type.setItem(type);
        event.subject.set(subject);
        save(event);
        return event.identity();
    }
    // An RTF report asking for an event of the type, writing the line; its report.
    int eventReport(const char* name, const char* type, const std::string& line)
    {
        Flags flags;
        flags.asks = {{"Event", type}};
        const int version =
            storeReport(name, schema::item::ReportType_rtf,
                        "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}" +
                            reporttest::typedStatements("\\pard {Ask For Event}" + line + "\\par ") + "}",
                        true, flags);
        return versionReport(version);
    }
    void view(int event) { open(ViewEventPage::create(var::Identity::create(event), nullptr)); }
    // Pumps while the print process goes from step to step, until a document was opened or the
    // process has gone back to the view.
    void settleUntilOpened(size_t count)
    {
        for (int i = 0; i < 200 && opened().size() < count && dynamic_cast<ViewEventPage*>(fore()) == nullptr; ++i)
            settle();
    }
    std::string unrtf(const std::string& path) { return reporttest::runTool({"unrtf", "--text", path}).output; }
};

// A certificate prints the report of its rule for its event, with its number; with numbering off,
// one without a number prints as it is.
TEST_P(EventPrintServer, ACertificatePrintedFromItsEventRunsTheReportOfItsRule)
{
    const int report = eventReport("Certificate", "certificate",
                                   "Awarded to {Enrolment's Student's Surname}: {Subject}, number "
                                   "{Event's Certificate Number}");
    RawCertificateRule rule;
    rule.report.setIdentity(report);
    save(rule);
    const int event = makeEventOf(CHOICE(EventType, certificate), "Certificate III in Business", "Ames");
    const auto print = [&](size_t count) {
        view(event);
        click("Print Certificate");
        settleUntilOpened(count);
    };
    RawEvent numbered;
    numbered.load(event);
    numbered.certificate.setPresent(true);
    numbered.certificate.number.set("0007");
    save(numbered);
    print(1);
    std::vector<std::string> lines = opened();
    ASSERT_EQ(1u, lines.size()) << document();
    EXPECT_EQ(".rtf", std::filesystem::path(lines[0]).extension().string());
    EXPECT_TRUE(has(unrtf(lines[0]), "Awarded to Ames: Certificate III in Business, number 0007")) << unrtf(lines[0]);
    // The process ran its steps and went back to the view.
    EXPECT_NE(nullptr, dynamic_cast<ViewEventPage*>(fore())) << document();

    // Not numbered by the policy: the certificate without a number prints as it is.
    other("delete from " + quoted("Certificate"));
    application->takeLoginSettings({{com::String("Policy"), com::String(R"({"certificateNumbers":false})")}});
    print(2);
    lines = opened();
    ASSERT_EQ(2u, lines.size()) << document();
    EXPECT_TRUE(has(unrtf(lines[1]), "Awarded to Ames: Certificate III in Business, number")) << unrtf(lines[1]);

    // Without a rule for it nothing prints, and the view comes back.
    other("delete from " + quoted("CertificateRule"));
    print(3);
    EXPECT_EQ(2u, opened().size());
    EXPECT_NE(nullptr, dynamic_cast<ViewEventPage*>(fore())) << document();
}

// An award of a kind the policy numbers is printed only with its number, whichever way it is
// printed. Printed for it alone (its print process, the view's print line and "PDF"), the run is
// refused before anything is asked, saying why and how to number it, with "Cancel" alone; the
// numbered award prints. Among other records (a bulk run, a list's run over its rows) it is left
// out, the others printed, and the run says so when done.
TEST_P(EventPrintServer, AnAwardWithoutItsNumberIsRefusedWhicheverWayItIsPrinted)
{
    const int report = eventReport("Certificate", "certificate",
                                   "Awarded to {Enrolment's Student's Surname}, number {Event's Certificate Number}");
    RawCertificateRule rule;
    rule.report.setIdentity(report);
    save(rule);
    const int unnumbered = makeEventOf(CHOICE(EventType, certificate), "Certificate III in Business", "Ames");
    const int numbered = makeEventOf(CHOICE(EventType, certificate), "Certificate III in Business", "Baker");
    RawEvent withNumber;
    withNumber.load(numbered);
    withNumber.certificate.setPresent(true);
    withNumber.certificate.number.set("0007");
    save(withNumber);
    const std::string refusal = "This Certificate has no Certificate #, and the policy numbers them (\"Manage "
                                "Policy\", \"Certificate\", \"Numbered?\"): type its number with \"Edit Event\" on "
                                "its page, then print it again";
    const auto read = [&](const std::string& path) { return unrtf(path); };
    const auto refused = [&] {
        auto* page = dynamic_cast<ExecuteReportPage*>(fore());
        return page != nullptr && page->refused();
    };

    // The numbered award printed by its process is the case above, and as PDF the invoice's (its
    // conversion costs seconds): here the view's print line.
    size_t printed = 0;
    for (const char* way : {"Print Certificate", "Print Event", "PDF"})
        for (const int event : {unnumbered, numbered}) {
            if (event == numbered && std::string(way) != "Print Event")
                continue;
            SCOPED_TRACE(std::string(way) + (event == numbered ? ", numbered" : ", without a number"));
            view(event);
            click(way);
            if (std::string(way) != "Print Certificate") {
                qv::ElectWindow* list = window()->pageManager()->electWindow();
                ASSERT_NE(nullptr, list) << document() << menus();
                ASSERT_EQ(1, list->elect()->count());
                list->elect()->item(0).run();
            }
            for (int i = 0; i < 200 && !refused() && opened().size() == printed; ++i)
                settle();
            if (event == numbered) {
                const std::vector<std::string> lines = opened();
                ASSERT_EQ(++printed, lines.size()) << document();
                EXPECT_TRUE(has(read(lines.back()), "Awarded to Baker, number 0007")) << read(lines.back());
                continue;
            }
            ASSERT_TRUE(refused()) << document();
            EXPECT_TRUE(has(document(), refusal)) << document();
            EXPECT_EQ(printed, opened().size());
            click("Cancel");
            settle();
            EXPECT_NE(nullptr, dynamic_cast<ViewEventPage*>(fore())) << document();
        }

    // Among others: each run prints the numbered award and says what it left out.
    ReportAlter stored;
    stored.load(report);
    const int version = stored.current.identity();
    for (const char* way : {"a bulk run", "a list's run"}) {
        SCOPED_TRACE(way);
        view(numbered);
        auto* viewed = dynamic_cast<ViewEventPage*>(fore());
        ASSERT_NE(nullptr, viewed);
        if (std::string(way) == "a bulk run")
            ExecuteReportPage::openBulk(*viewed, version, com::String("Event"), {unnumbered, numbered});
        else
            ExecuteReportPage::openWithIterator(*viewed, version, EventsIterator::create({unnumbered, numbered}));
        auto* page = dynamic_cast<ExecuteReportPage*>(fore());
        ASSERT_NE(nullptr, page);
        for (int i = 0; i < 200 && !page->done(); ++i)
            settle();
        ASSERT_TRUE(page->done()) << document();
        const std::vector<std::string> lines = opened();
        ASSERT_EQ(++printed, lines.size()) << document();
        const std::string text = read(lines.back());
        EXPECT_TRUE(has(text, "Awarded to Baker, number 0007")) << text;
        EXPECT_FALSE(has(text, "Ames")) << text;
        EXPECT_TRUE(has(document(), "1 of the records were left out, as they may not be printed:")) << document();
        EXPECT_TRUE(has(document(), " - " + refusal + ": 1")) << document();
        click("Continue");
        settle();
        EXPECT_NE(nullptr, dynamic_cast<ViewEventPage*>(fore())) << document();
    }
    // A bulk run of nothing but such awards is refused whole.
    view(numbered);
    ExecuteReportPage::openBulk(*dynamic_cast<ViewEventPage*>(fore()), version, com::String("Event"), {unnumbered});
    ASSERT_TRUE(refused()) << document();
    EXPECT_TRUE(has(document(), refusal)) << document();
    EXPECT_EQ(printed, opened().size());
}

TEST_P(EventPrintServer, AnInvoicePrintsThroughItsEventsReportMenuAsRtfAndAsPdf)
{
    eventReport("Tax invoice", "invoice", "Tax invoice for {Enrolment's Student's Surname}: {Subject}");
    const int event = makeEventOf(CHOICE(EventType, invoice), "Tuition 2025", "Baker");
    int count = 0;
    for (const char* link : {"Print Event", "PDF"}) {
        SCOPED_TRACE(link);
        view(event);
        click(link);
        qv::ElectWindow* list = window()->pageManager()->electWindow();
        ASSERT_NE(nullptr, list) << document() << menus();
        ASSERT_EQ(1, list->elect()->count());
        list->elect()->item(0).run();
        settleUntilOpened(++count);
        const std::vector<std::string> lines = opened();
        ASSERT_EQ(size_t(count), lines.size()) << document();
        const std::string path = lines.back();
        if (std::string(link) == "PDF") {
            EXPECT_EQ(".pdf", std::filesystem::path(path).extension().string());
            platform::CapturedRun read = reporttest::runTool({"pdftotext", path, "-"});
            EXPECT_TRUE(has(read.output, "Tax invoice for Baker: Tuition 2025")) << read.output << read.errors;
        } else {
            const std::string read = unrtf(path);
            EXPECT_TRUE(has(read, "Tax invoice for Baker: Tuition 2025")) << read;
        }
    }
}

// A VET student loan notice prints after its event is saved through the one report that asks for
// such an event, run for it.
TEST_P(EventPrintServer, ANoticeSavedPrintsThroughItsOneReport)
{
    eventReport("Notice", "vetFeeHelpIn", "Notice for {Enrolment's Student's Surname}: {Subject}");
    const int event = makeEventOf(CHOICE(EventType, vetFeeHelpIn), "Census 2025", "Cole");
    view(event);
    auto* viewed = dynamic_cast<ViewEventPage*>(fore());
    ASSERT_NE(nullptr, viewed);
    printEventAfterSave(*viewed, event, CHOICE(EventType, vetFeeHelpIn));
    settle();
    settleUntilOpened(1);
    const std::vector<std::string> lines = opened();
    ASSERT_EQ(1u, lines.size()) << document();
    const std::string read = unrtf(lines[0]);
    EXPECT_TRUE(has(read, "Notice for Cole: Census 2025")) << read;
}

// The rule step for an event of another type stops with its error and runs no report.
TEST_P(EventPrintServer, TheRuleStepOfAnotherTypesEventShowsItsError)
{
    const int event = makeEventOf(CHOICE(EventType, comment), "Note", "Dunn");
    ExecuteReports* runs = ExecuteReports::create();
    PageArguments arguments;
    arguments.number = event;
    arguments.text = "Certificate";
    arguments.object = runs;
    auto* page =
        dynamic_cast<ExecuteParchmentRulePage*>(PageFactories::makePage("ExecuteParchmentRulePage", arguments));
    ASSERT_NE(nullptr, page);
    open(page);
    EXPECT_FALSE(page->done());
    EXPECT_TRUE(has(document(), "Error whilst selecting Certificate report")) << document();
    for (const com::Retained<ReportRequest>& run : runs->runs)
        EXPECT_EQ(0, run->report);
}

// A certificate whose event became a comment under its view: the rule step stops with its error
// over it and prints nothing; the trail names the print process as the user reads it.
TEST_P(EventPrintServer, AFailedRuleStepPrintsNothing)
{
    const int report = eventReport("Certificate", "certificate", "Awarded to {Enrolment's Student's Surname}");
    RawCertificateRule rule;
    rule.report.setIdentity(report);
    save(rule);
    const int event = makeEventOf(CHOICE(EventType, certificate), "Certificate III in Business", "Ames");
    view(event);
    auto* viewed = dynamic_cast<ViewEventPage*>(fore());
    ASSERT_NE(nullptr, viewed);
    other("update " + quoted("Event") + " set " + quoted("type") + " = " +
          std::to_string(CHOICE(EventType, comment)->identity()) + " where " + quoted("_identity") + " = " +
          std::to_string(event));
    click("Print Certificate");
    settle();
    EXPECT_TRUE(has(document(), "Error whilst selecting Certificate report")) << document();
    // The process is named in the trail as the user reads it.
    EXPECT_TRUE(has(menus(), "[Print Certificate]Step 1 of 4")) << menus();
    settle();
    EXPECT_EQ(0u, opened().size());
}

ODBC_ON_BOTH_SERVERS(ExecuteReportServer);
ODBC_ON_BOTH_SERVERS(EventPrintServer);
ODBC_ON_BOTH_SERVERS(ReportMenuServer);

}  // namespace
