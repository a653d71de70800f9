/*
 * Tests the shell's application object from command line parsing through the numbered start-up
 * steps and temporary files to the database login. The start-up cases work over a small generated
 * catalogue in private folders. The login cases run connect on a worker while the test thread
 * pumps the process, and repeat on both ODBC servers. Tests steer the application by setting its
 * hooks (define, beforeOpen, beforeStructure) and its connection string before the call, then read
 * its counters and state. Where a login is to prepare a schema, initialize must have run first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>

#include "ClassificationCatalogue.h"
#include "FolderTestSupport.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "ProcessTestSupport.h"
#include "SchemaTestSupport.h"
#include "ShellTestSupport.h"
#include "core/comException.h"
#include "creation/CreateDatabaseJob.h"
#include "io/comFileStream.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcSignOnStore.h"
#include "platform/Files.h"
#include "reference/catSchema.h"
#include "schema/Framework.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTableIdentifier.h"
#include "system/comProgressManager.h"
#include "system/comProgressNode.h"

namespace {

using shelltest::CommandLine;
using shelltest::TestApplication;

// Returns a copy as std::string, so callers can search the text after the exception's own strings
// are gone.
std::string failureText(const com::Exception& failure) { return failure.traceText().text(); }

TEST(FrameworkApplication, ReadsTheCommandLine)
{
    // Declared first and so destroyed last, after the applications and command lines built below.
    com::AutoreleaseScope scope;
    // A null failure means the parse succeeds and userName is compared; otherwise a failure naming
    // that word is expected. In "--user --data-source=d" the next option is not taken as the
    // missing value, so "--user" is reported. An unknown option is reported as typed, with its
    // "=1".
    struct Case {
        const char* arguments;
        const char* userName;
        const char* failure;  // the option named by "Unrecognised command line option: %s"
    } cases[] = {
        {"--user x", "x", nullptr},
        {"--user=x", "x", nullptr},
        {"--user-name y", "y", nullptr},
        {"--user", "", "--user"},
        {"--user --data-source=d", "", "--user"},
        {"word", "", "word"},
        {"--unknown=1", "", "--unknown=1"},
        {"--unknown", "", "--unknown"},
    };
    for (const Case& each : cases) {
        // A fresh command line and application for each case, so that a user name read by one case
        // cannot satisfy the next.
        CommandLine line(each.arguments);
        TestApplication application;
        if (!each.failure) {
            application.parseCommandLine();
            EXPECT_STREQ(each.userName, application.userName().text()) << each.arguments;
            continue;
        }
        try {
            application.parseCommandLine();
            ADD_FAILURE() << each.arguments;
        } catch (e::Failure& failure) {
            // A substring search, because the trace may carry other text around the message.
            EXPECT_NE(std::string::npos,
                      failureText(failure).find(std::string("Unrecognised command line option: ") + each.failure))
                << failureText(failure);
        }
    }
    // Mixes the two spellings of a value, after a space and after "=", in one line, so each option
    // must consume exactly its own value for the next to be read.
    CommandLine line("--data-source Home --transfer-via-odbc=Old --framework f.xml --catalogue=c.cff");
    TestApplication application;
    application.parseCommandLine();
    EXPECT_STREQ("Home", application.dataSourceName().text());
    EXPECT_STREQ("Old", application.transferViaOdbc().text());
    EXPECT_STREQ("f.xml", application.frameworkPath().text());
    EXPECT_STREQ("c.cff", application.cataloguePath().text());
}

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        schematest::CatalogueClassification occupation("Occupation", "Occupation", 4);
        occupation.codes = {{"1234", "Chef"}};
        // The stream is a temporary: it closes at the end of the statement, so the catalogue is
        // complete on disk before a test opens it. Binary mode keeps the bytes unchanged.
        std::ofstream(catalogue, std::ios::binary) << schematest::classificationCatalogue({occupation});
    }
    // A classification of the schema, declared through the builder over the open catalogue.
    static void declareClassification(framework::FrameworkBuilder& builder, const char* name)
    {
        // Needs the catalogue step to be done, so this helper is only called from the define hook
        // and not directly from a test body.
        framework::ModelOfClassification::bindCatalogue();
        builder.addClassification(com::Atom::intern(name), 4);
    }

    // Must stay ahead of catalogue, whose initializer reads folders.folder. The scope comes last
    // and is therefore destroyed first, while the folders object still exists.
    shelltest::PrivateFolders folders;
    std::string catalogue = folders.folder + "/test Catalogue.cff";
    com::AutoreleaseScope scope;
};

// The steps run in order; the catalogue option wins over the computed path; a failing step is
// retried by the next call without repeating the steps done.
TEST_F(StartUpTest, RunsTheStepsOnceAndRetriesAFailedOne)
{
    // The path contains a space ("test Catalogue.cff"), so it is quoted to stay one argument.
    CommandLine line("--catalogue=\"" + catalogue + "\" --user=fred");
    TestApplication application;
    // Makes the schema step fail once; the next run of it succeeds.
    application.frameworkFailures = 1;
    application.define = [](framework::FrameworkBuilder& builder) { declareClassification(builder, "Occupation"); };
    try {
        application.initialize();
        ADD_FAILURE() << "the failing step passed";
    } catch (e::Failure& failure) {
        // The trace must hold both the cause and the context added around it.
        EXPECT_NE(std::string::npos, failureText(failure).find("The schema is not ready"));
        EXPECT_NE(std::string::npos, failureText(failure).find("Initializing Application"));
    }
    // The counter stays at the step that failed: 5 is the schema step still to do, with the
    // adjustment already made and the catalogue open.
    EXPECT_EQ(5, application.initializationStep());
    EXPECT_EQ(1, application.adjusted);
    ASSERT_TRUE(application.catalogue());
    // The first call resumes at step 5 and finishes; the second finds nothing left. So
    // frameworkRuns ends at 2, one failure and one success, while adjusted stays at 1.
    application.initialize();
    application.initialize();
    EXPECT_EQ(6, application.initializationStep());
    EXPECT_EQ(1, application.adjusted);
    EXPECT_EQ(2, application.frameworkRuns);
    EXPECT_STREQ(catalogue.c_str(), application.cataloguePath().text());
    EXPECT_STREQ("fred", application.userName().text());
    ASSERT_TRUE(application.framework());
    EXPECT_TRUE(application.dataSourceSet());
    // Asks the system for the user name independently of the application. The tool ends its output
    // with a newline, which is cut off before comparing.
    platform::CapturedRun id = testing_support::runTool({"id", "-un"});
    EXPECT_EQ(id.output.substr(0, id.output.find('\n')), application.windowsUserName().text());
    application.closeCatalogue();
    EXPECT_FALSE(application.catalogue());
}

// Without the option the catalogue is the program's name and " Catalogue.cff" beside it.
TEST_F(StartUpTest, FindsTheCatalogueBesideTheProgram)
{
    CommandLine line("");
    TestApplication application;
    EXPECT_THROW(application.initialize(), com::Exception);
    // Start-up stops one step earlier than when the schema fails, because no catalogue could be
    // opened. The computed path is kept and can still be read after the throw.
    EXPECT_EQ(4, application.initializationStep());
    file::Path program;
    program.executableFile();
    EXPECT_EQ(std::string(program.text()) + " Catalogue.cff", application.cataloguePath().text());
}

// A schema naming a classification that the catalogue lacks is left unset, without an error.
TEST_F(StartUpTest, ACatalogueWithoutAClassificationLeavesTheSchemaUnset)
{
    CommandLine line("--catalogue=\"" + catalogue + "\"");
    TestApplication application;
    application.define = [](framework::FrameworkBuilder& builder) { declareClassification(builder, "Missing"); };
    application.initialize();
    // Start-up counts as complete although no schema was set.
    EXPECT_EQ(6, application.initializationStep());
    EXPECT_FALSE(application.framework());
    // The static accessor must agree with the application, so no half-built schema stays reachable
    // through it.
    EXPECT_FALSE(framework::Framework::current());
}

TEST_F(StartUpTest, StatementsNeedAConnection)
{
    TestApplication application;
    try {
        // Nothing has connected, so both ways of getting a command must stop at an assertion. The
        // first is also checked to name the condition that failed.
        application.alterCommand();
        ADD_FAILURE();
    } catch (e::Assertion& failure) {
        EXPECT_NE(std::string::npos, failureText(failure).find("_database!=0"));
    }
    EXPECT_THROW(application.queryCommand(), e::Assertion);
}

// Temporary files go into the first numbered folder where the name is free; an existing file is
// never truncated. Each is the user's alone whatever the umask: reports and letters go there.
TEST_F(StartUpTest, TemporaryFilesTakeTheNextFreeFolder)
{
    // Replaces the umask for this test, so the 0600 check below does not depend on the one the
    // tests were started with.
    testing_support::UmaskScope open;
    TestApplication application;
    file::Path first, second, planned;
    // Only works out the path and reserves nothing: the creation that follows gets the same one.
    application.temporaryFilePath(planned, "report.txt");
    com::Retained<com::FileStream> one(application.createTemporaryFile(first, "report.txt"));
    ASSERT_TRUE(one);
    EXPECT_STREQ(planned.text(), first.text());
    EXPECT_NE(std::string::npos, std::string(first.text()).find("/00/report.txt"));
    std::int32_t taken = 0;
    // Leaves known content in the first file, closed before the same name is asked for again, so
    // that truncation would show.
    one->write("kept", 4, taken);
    one->close();
    com::Retained<com::FileStream> two(application.createTemporaryFile(second, "report.txt"));
    ASSERT_TRUE(two);
    EXPECT_NE(std::string::npos, std::string(second.text()).find("/01/report.txt"));
    for (const file::Path& made : {first, second})
        EXPECT_EQ(0600u, platform::filePermissions(made.native()).value()) << made.cString();
    // Reads the first file back after the second was created under the same name.
    std::ifstream kept(first.text());
    EXPECT_EQ("kept", std::string(std::istreambuf_iterator<char>(kept), {}));
    // Folders 00 and 01 now both hold the name, so planning moves on to 02.
    application.temporaryFilePath(planned, "report.txt");
    EXPECT_NE(std::string::npos, std::string(planned.text()).find("/02/report.txt"));
}

// A name made of the user's data stays one file of the numbered folder: separators and control
// characters become "_", leading dots go, a long name keeps its extension within the bound.
TEST_F(StartUpTest, TemporaryFileNamesMadeFromDataStayInTheirFolder)
{
    // Longer than the bound of 80 characters. With ".xls" the stem is cut to 76, since 76 + 4 =
    // 80; without an extension 80 characters remain.
    const std::string longName(120, 'x');
    // Separators are replaced and leading dots dropped: "../../etc/passwd" becomes
    // ".._.._etc_passwd" and then "_.._etc_passwd". Dots further in are kept. A name with nothing
    // left, such as "..." or "", becomes "_", so the result is never empty.
    const struct {
        std::string given, expected;
    } cases[] = {
        {"A/B Register.xls", "A_B Register.xls"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"..\\up\tand\ndown.rtf", "_up_and_down.rtf"},
        {".hidden.xls", "hidden.xls"},
        {"...", "_"},
        {"", "_"},
        {longName + ".xls", std::string(76, 'x') + ".xls"},
        {longName, std::string(80, 'x')},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.expected, framework::FrameworkApplication::safeFileName(com::String(each.given.c_str())).text())
            << each.given;

    TestApplication application;
    file::Path planned;
    // Planning and creating must both clean the name; either one alone would let the other leave
    // the numbered folder.
    application.temporaryFilePath(planned, "../Type/Name Register.xls");
    EXPECT_NE(std::string::npos, std::string(planned.text()).find("/00/_Type_Name Register.xls")) << planned.text();
    file::Path made;
    com::Retained<com::FileStream> stream(application.createTemporaryFile(made, "a/b.rtf"));
    ASSERT_TRUE(stream);
    stream->close();
    EXPECT_NE(std::string::npos, std::string(made.text()).find("/00/a_b.rtf")) << made.text();
}

// A display that keeps every caption the progress showed, in order.
class CaptionDisplay : public com::ProgressDisplay {
public:
    void progressDidChange() override
    {
        com::ProgressChange change;
        // Takes every pending change, as one call may stand for several. Empty captions and
        // immediate repeats are skipped, but a caption that returns after another is kept again:
        // A, A, B, A gives A, B, A.
        while (takeChange(change))
            if (!change.caption.isEmpty() && (captions.empty() || captions.back() != change.caption.text()))
                captions.push_back(change.caption.text());
    }
    std::vector<std::string> captions;
};

// Connecting runs on a worker, as the login page's thread does, while the test serves the GUI
// thread.
class ConnectTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        // The base goes first, before server() and databaseName are used below.
        OdbcServerTest::SetUp();
        com::UUID identity;
        source.adopt(new odbc::SignOn(identity));
        source->setName("Test Source");
        source->setType(odbc::SignOn::ODBC);
        // Read when a login opens its database, so a test can replace it between logins.
        application.connection = testsupport::connectionString(server(), databaseName);
    }

    // Starts a login on a worker; its trace when it failed, else empty, once it has ended.
    processtest::Worker* startLogin(const char* userName, CaptionDisplay* display = nullptr)
    {
        // The worker is autoreleased: the caller needs an open AutoreleaseScope for as long as it
        // reads the result. The lambda keeps only the userName pointer, so the text must outlive
        // the thread, as the literals passed here do.
        processtest::Worker* worker = com::autorelease(new processtest::Worker(
            [this, userName](com::Progress* p) { application.connect(source, userName, "secret", p); }));
        if (!display)
            display = com::autorelease(new CaptionDisplay());
        // The progress is set before the thread starts, so the login reports to it from its first
        // caption.
        worker->setProgress(display->rootProgress());
        worker->threadStart();
        return worker;
    }
    std::string login(const char* userName, CaptionDisplay* display = nullptr)
    {
        // Releases the worker and any default display on return; the returned string is built
        // before that happens.
        com::AutoreleaseScope scope;
        processtest::Worker* worker = startLogin(userName, display);
        // The wait is bounded, so a stuck login fails the test instead of hanging it. EXPECT is
        // used because ASSERT cannot return from a function with a result.
        EXPECT_TRUE(processtest::pumpUntil(
            process, [&] { return worker->finished.load(); }, 30000));
        return worker->trace_;
    }

    // Members are destroyed in reverse order, so the data source and the application go before the
    // process object and the folders.
    shelltest::PrivateFolders folders;
    com::Process process;
    TestApplication application;
    com::Retained<odbc::SignOn> source;
};

TEST_P(ConnectTest, ConnectsOnceAndHandsOutCommands)
{
    // Held by the test itself, because its captions are read after login has closed its own scope.
    com::Retained<CaptionDisplay> display;
    display.adopt(new CaptionDisplay());
    EXPECT_EQ("", login("fred", display));
    EXPECT_TRUE(application.loggedIn());
    // The connection's two captions, then the three login steps in order.
    std::vector<std::string> shown;
    // Keeps the first appearance of each caption, since the display drops only adjacent repeats.
    for (const std::string& caption : display->captions)
        if (std::find(shown.begin(), shown.end(), caption) == shown.end())
            shown.push_back(caption);
    EXPECT_EQ((std::vector<std::string>{"Connecting to: Test Source", "Logging in as: fred",
                                        "Prepare database structure", "Load Choice items", "Default identifiers"}),
              shown);
    EXPECT_STREQ("fred", application.dataSource()->user().text());
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = application.queryCommand();
        command->execute("select 1");
        EXPECT_TRUE(command->fetch());
        command->reset();
        EXPECT_TRUE(application.alterCommand()->isAlter());
    }
    odbc::Database* inUse = application.database();
    // Already logged in, so this succeeds without opening anything: the count stays at 1 and the
    // same database object remains in use, though the user name differs.
    EXPECT_EQ("", login("other"));
    EXPECT_EQ(1, application.opened.load());
    EXPECT_EQ(inUse, application.database());
}

TEST_P(ConnectTest, AFailedConnectCarriesItsContext)
{
    application.connection = testsupport::connectionString(server(), "vanto_no_such_database");
    std::string text = login("fred");
    for (const char* line : {"Unable to connect to the database", " - Data Source: Test Source",
                             " - Data Source Type: ODBC", " - User Name: fred"})
        EXPECT_NE(std::string::npos, text.find(line)) << line << "\n" << text;
    EXPECT_FALSE(application.loggedIn());
    EXPECT_FALSE(application.database());
    // The same application must connect once the database can be reached, so the failed attempt
    // may leave nothing behind that blocks it.
    application.connection = testsupport::connectionString(server(), databaseName);
    EXPECT_EQ("", login("fred"));
    EXPECT_TRUE(application.loggedIn());
}

// Two logins that both open a database: one database is taken into use and stays; the other is
// released with its login.
TEST_P(ConnectTest, RacingConnectsLeaveOneDatabase)
{
    com::AutoreleaseScope scope;
    // Shared by both workers through the hook, hence atomic. It is a local captured by reference,
    // so both logins must end before the test returns.
    std::atomic<int> waiting = 0;
    application.beforeOpen = [&] {
        // Both logins are past the logged-in test before either opens.
        ++waiting;
        // Gives up after 5000 short sleeps, so if the other login never arrives the test fails on
        // its counts rather than waiting forever.
        for (int i = 0; i < 5000 && waiting.load() < 2; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    processtest::Worker* first = startLogin("first");
    processtest::Worker* second = startLogin("second");
    EXPECT_TRUE(processtest::pumpUntil(
        process, [&] { return first->finished.load() && second->finished.load(); }, 30000));
    EXPECT_EQ("", first->trace_);
    EXPECT_EQ("", second->trace_);
    // Proves that the race took place: both logins opened a database before either was taken into
    // use.
    EXPECT_EQ(2, application.opened.load());
    EXPECT_TRUE(application.loggedIn());
    odbc::Database* inUse = application.database();
    ASSERT_TRUE(inUse);
    // Only the application still holds the database, so neither login has left a reference behind.
    EXPECT_EQ(1, inUse->retainCount());
    EXPECT_EQ("", login("third"));
    EXPECT_EQ(inUse, application.database());
    EXPECT_EQ(2, application.opened.load());
}

// Logging in to an empty database prepares it for the schema: its tables, the Framework row with
// the schema's version and the default identifier rows.
TEST_P(ConnectTest, LoginPreparesTheDatabaseForTheSchema)
{
    com::AutoreleaseScope scope;
    std::string catalogue = folders.folder + "/test Catalogue.cff";
    // An empty catalogue is enough, because this schema declares no classification.
    std::ofstream(catalogue, std::ios::binary) << schematest::classificationCatalogue({});
    CommandLine line("--catalogue=\"" + catalogue + "\"");
    application.define = [](framework::FrameworkBuilder& builder) {
        builder.setVersion(212, "");
        framework::ModelOfTable* agent = schematest::makeTable("Agent", false);
        // An automated identifier with a format is what yields the default row checked at the end:
        // table and field name, "AG###" and enabled.
        auto* code = schematest::addField<framework::ModelOfTableIdentifier>(agent, "code");
        code->setLength(10);
        code->setAutomate(true);
        code->setAutomateFormat("AG###");
    };
    // The schema has to be in place before the login, which prepares the database from it.
    application.initialize();
    ASSERT_TRUE(application.framework());
    EXPECT_EQ("", login("fred"));
    EXPECT_EQ("212\n", other("select " + quoted("version") + " from " + quoted("Framework")));
    // The count of 0 shows that the table exists as well as that it is empty, since a missing
    // table would fail the query.
    EXPECT_EQ("0\n", other("select count(*) from " + quoted("Agent")));
    std::string rows = other("select " + quoted("name") + ", " + quoted("format") + ", " + quoted("isEnabled") +
                             " from " + quoted("FrameworkIdentifier"));
    // Columns may come back separated by "|" or by a tab; turning one into the other lets a single
    // expected text serve.
    std::replace(rows.begin(), rows.end(), '|', '\t');
    EXPECT_EQ("Agent.code\tAG###\t1\n", rows);
}

// A failed preparation of the structure says so, and the login stays undone; a database newer
// than the program keeps its own message alone.
TEST_P(ConnectTest, AFailedPreparationOfTheStructureSaysSo)
{
    com::AutoreleaseScope scope;
    std::string catalogue = folders.folder + "/test Catalogue.cff";
    std::ofstream(catalogue, std::ios::binary) << schematest::classificationCatalogue({});
    CommandLine line("--catalogue=\"" + catalogue + "\"");
    application.define = [](framework::FrameworkBuilder& builder) { builder.setVersion(212, ""); };
    application.initialize();
    ASSERT_TRUE(application.framework());

    // Throws in the middle of the login. The trace must then carry this cause together with the
    // context of the structure step.
    application.beforeStructure = [] { throw e::Failure("The disk is full"); };
    std::string text = login("fred");
    EXPECT_NE(std::string::npos, text.find("The disk is full")) << text;
    EXPECT_NE(std::string::npos, text.find("Could not prepare database structure")) << text;
    EXPECT_FALSE(application.loggedIn());

    // The database's 213 is newer than the schema's 212. The message names the version, and the
    // general context line must be absent.
    application.beforeStructure = [] { throw e::PleaseUpdateDatabase(213, 212); };
    text = login("fred");
    EXPECT_NE(std::string::npos, text.find("213")) << text;
    EXPECT_EQ(std::string::npos, text.find("Could not prepare database structure")) << text;
    EXPECT_FALSE(application.loggedIn());

    // With the hook cleared the same application logs in, so the two failures left it able to try
    // again.
    application.beforeStructure = nullptr;
    EXPECT_EQ("", login("fred"));
    EXPECT_TRUE(application.loggedIn());
}

// Instantiates the TEST_P cases above for both servers; without an instantiation they would not
// run.
ODBC_ON_BOTH_SERVERS(ConnectTest);

}  // namespace
