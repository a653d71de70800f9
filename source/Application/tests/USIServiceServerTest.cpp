// The student identifier helper channel against a python stand-in for the helper (AF_UNIX), over
// the whole schema on real MariaDB and PostgreSQL servers: the framing, the key store's life and
// the request counter in the database, the faults that reset the channel (the helper then ended
// and reaped), the answers that keep it, the diagnostic files, and the guard against a stranger.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "Application/Application.h"
#include "Application/OutsideServices.h"
#include "EnvironmentScope.h"
#include "OdbcServerFixture.h"
#include "ProcessTestSupport.h"
#include "SchemaPageFixture.h"
#include "core/comException.h"
#include "io/filePath.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace usiservicetest {

const std::string Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool exists(const std::string& path) { return platform::pathExists(path); }

// The file's permission bits; a test that needs them fails without them.
unsigned permissionsOf(const std::string& path)
{
    platform::Result<unsigned> found = platform::filePermissions(path);
    EXPECT_TRUE(found) << path;
    return found ? *found : 0;
}

// The file's size; a test that needs it fails without it.
std::uint64_t sizeOf(const std::string& path)
{
    platform::Result<std::uint64_t> found = platform::fileSize(path);
    EXPECT_TRUE(found) << path;
    return found ? *found : 0;
}

bool processLives(pid_t pid)
{
    if (pid <= 0)
        return false;
    auto probed = platform::system::kill(pid, 0);
    return probed.ok() || probed.error().code() != ESRCH;
}

// The framed request as the helper reads it.
std::string framed(const std::string& elements)
{
    const std::string document = Declaration + "<request>" + elements + "</request>\r\n";
    const size_t n = document.size();
    return std::string{char(n & 0xFF), char((n >> 8) & 0xFF), char((n >> 16) & 0xFF)} + document;
}

class USIServiceServerTest : public apptest::SchemaPageServerTest {
protected:
    void SetUp() override
    {
        SchemaPageServerTest::SetUp();
        (void)platform::makeFolders(fake);
        helperFolder.set("USI_FAKE_DIR", fake);
        USIService::setHelperForTesting(VANTO_SOURCE_DIR "/source/Application/tests/support/usi_fake_helper.py");
    }
    void TearDown() override
    {
        if (application)
            service()->disconnect();
        USIService::setHelperForTesting(nullptr);
        com::pinLocalNow(0);
        SchemaPageServerTest::TearDown();
    }

    USIService* service() const { return application->usiService(); }
    std::string request(int n) const { return fileText(fake + "/request-" + std::to_string(n) + ".bin"); }
    void answer(const std::string& operation, const std::string& text) const
    {
        std::ofstream(fake + "/answer-" + operation, std::ios::binary) << text;
    }
    void touch(const char* name) const { std::ofstream(fake + "/" + name) << "1"; }
    // The helper started last.
    pid_t fakePid() const { return pid_t(std::atoi(fileText(fake + "/pid").c_str())); }
    std::string diagnostic(const char* name) const
    {
        file::Path folder;
        application->documentsFolder(folder, "USI");
        return folder.native() + "/" + name;
    }
    std::string row()
    {
        std::string text = other("select " + quoted("keyStore") + ", " + quoted("requestGenerator") + " from " +
                                 quoted("UniqueStudentIdentifierSettings"));
        std::replace(text.begin(), text.end(), '|', '\t');
        return text;
    }
    void setCounter(int value)
    {
        other("update " + quoted("UniqueStudentIdentifierSettings") + " set " + quoted("requestGenerator") + " = " +
              std::to_string(value));
    }
    static std::string failureOf(const std::function<void()>& step)
    {
        try {
            com::AutoreleaseScope scope;
            step();
        } catch (com::Exception& failure) {
            return failure.traceText().text();
        }
        return "no failure";
    }
    // A helper that holds the key store and a log-in.
    void ready()
    {
        service()->saveKeyStore("<key-store/>");
        ASSERT_EQ(0, service()->login("college", "secret"));
    }

    const std::string fake = home.folder + "/usi-fake";
    // Where the stand-in helper works, for this test only.
    testing_support::EnvironmentScope helperFolder;
};

TEST_P(USIServiceServerTest, KeyStoreLoginAndRequestsGoOutFramed)
{
    com::AutoreleaseScope scope;
    // Without a stored key store nothing is sent and no helper is started.
    service()->loadKeyStore();
    EXPECT_FALSE(service()->keyStoreReady());
    USICredentials credentials;
    EXPECT_FALSE(service()->listCredentials(credentials));
    EXPECT_EQ(0, service()->helperProcess());
    EXPECT_FALSE(exists(fake + "/pid"));

    // Every ampersand of the key store reaches the helper as the characters it was.
    service()->saveKeyStore("<ks>&amp; & x</ks>");
    EXPECT_TRUE(service()->keyStoreReady());
    EXPECT_EQ(framed("<set-key-store>&lt;ks&gt;&amp;amp; &amp; x&lt;/ks&gt;</set-key-store>"), request(1));
    EXPECT_EQ(fakePid(), service()->helperProcess());
    EXPECT_EQ(isMariaDB() ? "<ks>&amp; & x</ks>\t1\n" : "\\x3c6b733e26616d703b202620783c2f6b733e\t1\n", row()) << row();
    // The last answer is on disk, for the user alone.
    EXPECT_EQ(0600u, permissionsOf(diagnostic("error.xml")));
    EXPECT_EQ(Declaration + "<response/>\r\n", fileText(diagnostic("error.xml")));

    ASSERT_TRUE(service()->listCredentials(credentials));
    ASSERT_EQ(1u, credentials.list.size());
    EXPECT_EQ(0, credentials.loggedIn);
    EXPECT_STREQ("College Pty Ltd", credentials.list[0].organisationLegalName.text());

    // The password goes over the pipe only.
    answer("login", "<response><wrong-password/></response>");
    EXPECT_EQ(1, service()->login("college", "s3cret&"));
    EXPECT_FALSE(service()->loginReady());
    EXPECT_EQ(0, service()->login("college", "s3cret&"));
    EXPECT_TRUE(service()->loginReady());
    const std::string sent = request(4);
    EXPECT_NE(std::string::npos, sent.find("<password>s3cret&amp;</password>")) << sent;
    const std::string copy = fileText(diagnostic("login-request.xml"));
    EXPECT_NE(std::string::npos, copy.find("<alias>college</alias><password/><login")) << copy;
    EXPECT_EQ(std::string::npos, copy.find("s3cret")) << copy;
    EXPECT_EQ(Declaration + "<response><login/></response>\r\n", fileText(diagnostic("login-response.xml")));
    EXPECT_EQ(0600u, permissionsOf(diagnostic("login-request.xml")));

    // Request identifiers come from the committed counter and the local time.
    com::Calendar midnight;
    midnight.year = 2020;
    midnight.month = 1;
    midnight.day = 1;
    com::pinLocalNow(com::Clock(midnight).value());
    setCounter(31);
    USICreate* create = USICreate::create();
    create->surname = "Citizen";
    USIPassport* passport = USIPassport::create();
    passport->number = "PA1";
    create->document = passport;
    service()->create(create);
    EXPECT_EQ(USICreate::Success, create->result);
    EXPECT_EQ(USICreate::True, create->verified);
    EXPECT_STREQ("ABCDE23456", create->usi.text());
    EXPECT_NE(std::string::npos, request(5).find("<request-id>Vanto0000001f@1c7200</request-id></create>"));
    EXPECT_NE(std::string::npos, row().find("\t32\n")) << row();

    USILocate* locate = USILocate::create();
    locate->givenName = "Jane";
    locate->surname = "Citizen";
    service()->locate(locate);
    EXPECT_EQ(USILocate::Exact, locate->result);
    EXPECT_STREQ("JANE MARY", locate->messageGivenNames.text());
    EXPECT_NE(std::string::npos, request(6).find("<request-id>Vanto00000020@1c7200</request-id></locate>"));

    USIVerify* verify = USIVerify::createFromContact(locate);
    service()->verify(verify);
    EXPECT_EQ(USIVerify::Valid, verify->status);

    // A request that fails still uses its number.
    answer("locate", "EXIT");
    const std::string failed = failureOf([&] { service()->locate(locate); });
    EXPECT_NE(std::string::npos, failed.find("Could not locate USI")) << failed;
    EXPECT_NE(std::string::npos, row().find("\t34\n")) << row();
    EXPECT_FALSE(service()->keyStoreReady());

    // A new helper is given the stored key store again.
    const pid_t before = fakePid();
    service()->loadKeyStore();
    EXPECT_TRUE(service()->keyStoreReady());
    EXPECT_NE(before, fakePid());
    EXPECT_EQ(framed("<set-key-store>&lt;ks&gt;&amp;amp; &amp; x&lt;/ks&gt;</set-key-store>"), request(1));

    // The application's end ends the helper too.
    const pid_t last = service()->helperProcess();
    ASSERT_TRUE(processLives(last));
    application.reset();
    EXPECT_FALSE(processLives(last));
}

TEST_P(USIServiceServerTest, AKeyStoreTheHelperRefusesIsNotStored)
{
    com::AutoreleaseScope scope;
    setCounter(0);
    service()->saveKeyStore("first");
    other("update " + quoted("UniqueStudentIdentifierSettings") + " set " + quoted("requestGenerator") + " = 7");
    answer("set-key-store", "<response><error>The key store is damaged</error></response>");
    const std::string trace = failureOf([&] { service()->saveKeyStore("second"); });
    EXPECT_NE(std::string::npos, trace.find("Could not save key store")) << trace;
    EXPECT_NE(std::string::npos, trace.find("The key store is damaged")) << trace;
    EXPECT_EQ(isMariaDB() ? "first\t7\n" : "\\x6669727374\t7\n", row());
    // An error answer keeps the helper; the next key store starts a fresh one all the same.
    EXPECT_TRUE(processLives(service()->helperProcess()));
    const pid_t kept = service()->helperProcess();
    service()->saveKeyStore("third");
    EXPECT_FALSE(processLives(kept));
    EXPECT_NE(std::string::npos, row().find("\t7\n")) << row();
}

// Each fault of the exchange fails under the operation's line, and ends and reaps the helper.
TEST_P(USIServiceServerTest, ExchangeFaultsResetTheChannel)
{
    com::AutoreleaseScope scope;
    const char* const faults[] = {"EMPTY", "SHORT", "EXIT", "<response><verify></response>"};
    for (const char* fault : faults) {
        ready();
        const pid_t helper = service()->helperProcess();
        ASSERT_TRUE(processLives(helper));
        answer("verify", fault);
        USIVerify* verify = USIVerify::create();
        verify->status = USIVerify::Valid;
        const std::string trace = failureOf([&] { service()->verify(verify); });
        EXPECT_NE(std::string::npos, trace.find("Could not verify USI\nCould not call USI service")) << fault << trace;
        EXPECT_EQ(USIVerify::Invalid, verify->status);
        EXPECT_EQ(0, service()->helperProcess());
        EXPECT_FALSE(service()->keyStoreReady());
        EXPECT_FALSE(processLives(helper)) << fault;
        // The program's own precondition then holds the next request back.
        EXPECT_THROW(service()->verify(verify), e::Assertion);
    }
}

// Error answers and answers of another shape fail, and the helper stays connected.
TEST_P(USIServiceServerTest, ErrorAnswersKeepTheChannel)
{
    com::AutoreleaseScope scope;
    ready();
    const pid_t helper = service()->helperProcess();
    struct Case {
        const char* answer;
        const char* lines;
    };
    const Case cases[] = {
        {"<response><error>No such identifier</error></response>", "Could not verify USI\nNo such identifier"},
        {"<response><error><type>Fault</type><message>Outer</message><error><type>Inner</type><message>In"
         "</message></error></error></response>",
         "Could not verify USI\nFault\n - Message: Outer\nInner\n - Message: In"},
        {"<answer/>", "Could not verify USI\nXml document is invalid\nLooking for body element <response>"},
        {"<response><verify><status>Valid</status></verify></response>",
         "Could not verify USI\nThe USI helper gave an unexpected answer\n - Element: response/verify/surname"},
    };
    for (const Case& each : cases) {
        answer("verify", each.answer);
        USIVerify* verify = USIVerify::create();
        const std::string trace = failureOf([&] { service()->verify(verify); });
        EXPECT_NE(std::string::npos, trace.find(each.lines)) << trace;
        EXPECT_EQ(USIVerify::Invalid, verify->status);
        EXPECT_EQ(helper, service()->helperProcess());
        EXPECT_TRUE(service()->loginReady());
        EXPECT_NE(std::string::npos, fileText(diagnostic("error.xml")).find(each.answer));
    }
}

TEST_P(USIServiceServerTest, RequestsBeyondTheLengthAreRefusedUnsent)
{
    com::AutoreleaseScope scope;
    ready();
    const pid_t helper = service()->helperProcess();
    const std::string trace =
        failureOf([&] { service()->setKeyStore(com::String(std::string(USIService::LongestMessage, 'k').c_str())); });
    EXPECT_NE(std::string::npos,
              trace.find("Could not set key store\nCould not call USI service\nRequest is too long "
                         "for the USI helper"))
        << trace.substr(0, 400);
    // Nothing went out: the helper read no third request.
    EXPECT_FALSE(exists(fake + "/request-3.bin"));
    EXPECT_FALSE(processLives(helper));

    // An answer of the longest length a frame announces is read whole (and written back with its
    // line end).
    answer("set-key-store", "LONGEST");
    service()->setKeyStore("k");
    EXPECT_EQ(std::uint64_t(USIService::LongestMessage) + 2, sizeOf(diagnostic("error.xml")));
}

// The program waits ten seconds; the test waits a shorter time for the same end.
TEST_P(USIServiceServerTest, AHelperThatNeverConnectsFailsInTime)
{
    com::AutoreleaseScope scope;
    EXPECT_EQ(10000, USIService::ConnectMilliseconds);
    constexpr int Wait = 1000;
    USIService::setConnectMillisecondsForTesting(Wait);
    touch("never-connect");
    const auto began = std::chrono::steady_clock::now();
    const std::string trace = failureOf([&] { service()->saveKeyStore("k"); });
    const auto waited = std::chrono::steady_clock::now() - began;
    USIService::setConnectMillisecondsForTesting(0);
    EXPECT_NE(std::string::npos, trace.find("Server connection failed on named pipe")) << trace;
    EXPECT_GE(waited, std::chrono::milliseconds(Wait));
    EXPECT_LT(waited, std::chrono::milliseconds(Wait + 8000));
    EXPECT_FALSE(processLives(fakePid()));
    EXPECT_EQ("", row());
}

// Two workers at once never put two requests in flight; a stranger that connects first gets
// nothing, and the helper is served.
TEST_P(USIServiceServerTest, OneRequestAtATimeAndOnlyForTheHelper)
{
    com::AutoreleaseScope scope;
    touch("stranger");
    std::ofstream(fake + "/delay") << "150";
    ready();
    EXPECT_EQ("closed", fileText(fake + "/stranger-saw"));
    std::atomic<int> done{0};
    auto verifying = [&] {
        com::AutoreleaseScope threadScope;
        for (int i = 0; i < 3; ++i) {
            USIVerify* verify = USIVerify::create();
            service()->verify(verify);
            if (verify->status == USIVerify::Valid)
                ++done;
        }
    };
    std::thread first(verifying), second(verifying);
    first.join();
    second.join();
    EXPECT_EQ(6, done.load());
    EXPECT_FALSE(exists(fake + "/overlap")) << fileText(fake + "/overlap");
}

// A stop request to the worker cancels the exchange it waits in.
TEST_P(USIServiceServerTest, AStopRequestCancelsAWaitingExchange)
{
    com::AutoreleaseScope scope;
    ready();
    std::ofstream(fake + "/delay") << "20000";
    const pid_t helper = service()->helperProcess();
    std::string trace;
    com::Retained<processtest::Worker> worker;
    worker.adopt(new processtest::Worker(
        [&](com::Progress*) { trace = failureOf([&] { service()->verify(USIVerify::create()); }); }));
    worker->setProgress(com::ProgressBlackHole::create());
    const auto began = std::chrono::steady_clock::now();
    worker->threadStart();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    worker->terminate();
    ASSERT_TRUE(processtest::pumpUntil(
        process, [&] { return worker->finished.load(); }, 15000));
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(15));
    EXPECT_NE(std::string::npos, trace.find("Could not verify USI\nCould not call USI service")) << trace;
    EXPECT_FALSE(processLives(helper));
}

ODBC_ON_BOTH_SERVERS(USIServiceServerTest);

}  // namespace usiservicetest
