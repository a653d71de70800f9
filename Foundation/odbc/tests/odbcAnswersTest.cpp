// A server that stops answering (every process of it stopped) under the database layer's waits: the
// window's thread's statement, the pool's test of a suspect connection and a connect, on another
// thread too, end within their limits as lost connections that say the server did not answer, and
// are not asked again; another thread's statement waits on; once the server answers again, that
// statement ends well and the next command works. A statement of the window's thread that the
// server takes longer to answer is ended too, unless its work waits unbounded.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "OdbcServerFixture.h"
#include "ProcessTestSupport.h"
#include "TestDatabase.h"
#include "odbc/odbcAnswers.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcException.h"
#include "system/comProcess.h"
#include "system/comThread.h"

namespace {

using Clock = std::chrono::steady_clock;

// Short limits, on the window's thread.
class BoundedWaitsTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        odbc::setAnswerLimits({Statement, Ping, Connect});
        OdbcServerTest::SetUp();
    }
    void TearDown() override
    {
        OdbcServerTest::TearDown();
        odbc::setAnswerLimits(odbc::AnswerLimits());
    }
    // What `act` raised, and how long it took; "" when it raised nothing.
    struct Ended {
        std::string words;
        int unanswered = 0;
        long long milliseconds = 0;
    };
    static Ended ending(const std::function<void()>& act)
    {
        Ended ended;
        const Clock::time_point start = Clock::now();
        try {
            com::AutoreleaseScope scope;
            act();
        } catch (const e::Odbc& failure) {
            ended.words = com::Thread::messageText(failure);
            ended.unanswered = failure.unansweredFor();
        } catch (const com::Exception& failure) {
            ended.words = com::Thread::messageText(failure);
        }
        ended.milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        return ended;
    }
    // Within the limit and what a loaded machine adds to it, never before it.
    static void expectEndedAfter(const Ended& ended, int limit, const char* words)
    {
        EXPECT_EQ(limit, ended.unanswered) << ended.words;
        EXPECT_NE(std::string::npos, ended.words.find(words)) << ended.words;
        EXPECT_GE(ended.milliseconds, limit - 50);
        EXPECT_LT(ended.milliseconds, limit + 8000);
    }
    static constexpr int Statement = 2000, Ping = 1000, Connect = 1500;

    // The window's thread: its statements are bounded.
    com::Process process;
};

// The database lives on a server of the test's own, which it stops.
class OdbcAnswersServer : public BoundedWaitsTest {
protected:
    void TearDown() override
    {
        own.answerAgain();
        BoundedWaitsTest::TearDown();
    }
    testsupport::OwnServer own{GetParam()};
};

TEST_P(OdbcAnswersServer, AServerThatStopsAnsweringEndsTheWindowsWaitsAndThePoolsInWords)
{
    com::AutoreleaseScope scope;
    odbc::Command* reading = database->queryCommand();
    odbc::Command* other = database->alterCommand();
    {
        // A second query connection, free and soon suspect.
        com::AutoreleaseScope held;
        database->queryCommand();
    }
    own.stopAnswering();

    // Another thread's statement is not bounded: it waits for the server.
    std::atomic<bool> otherEnded{false};
    std::string otherWords = "none";
    std::thread run([&] {
        com::AutoreleaseRoot root;
        Ended ended = ending([&] { other->execute("select 1"); });
        otherWords = ended.words;
        otherEnded = true;
    });

    // The window's read ends once, not asked again on a connection made anew.
    int attempts = 0;
    const Ended read = ending([&] {
        odbc::retryAfterLostConnection(reading, [&] {
            ++attempts;
            reading->execute("select 1");
        });
    });
    expectEndedAfter(read, Statement,
                     "Lost ODBC connection\nError accessing ODBC database\n - The database server did "
                     "not answer within 2 seconds: the connection to it was ended\n");
    EXPECT_EQ(1, attempts);

    // The rest of the window's action does not wait for the server again, each as long: it is said
    // at once.
    const Ended refused = ending([&] { database->queryCommand(); });
    EXPECT_EQ(Statement, refused.unanswered) << refused.words;
    EXPECT_LT(refused.milliseconds, 100);
    EXPECT_EQ(0u,
              refused.words.find("The database server did not answer a moment ago: the next action asks it "
                                 "again\nLost ODBC connection\n"))
        << refused.words;

    // The loss left the other query connection suspect: its test, on another thread, is bounded, and
    // no connection is made again behind it.
    Ended tested;
    std::thread testing([&] {
        com::AutoreleaseRoot root;
        tested = ending([&] { database->queryCommand(); });
    });
    testing.join();
    expectEndedAfter(tested, Ping, " - The database server did not answer within 1 second:");

    // Making that connection again, in a later action, is bounded too.
    std::this_thread::sleep_for(std::chrono::milliseconds(odbc::Database::RestOfAnAction));
    const Ended connecting = ending([&] { database->queryCommand(); });
    expectEndedAfter(connecting, Connect, " - The database server did not answer within 1500 ms");
    EXPECT_NE(std::string::npos, connecting.words.find("Unable to connect to ODBC database")) << connecting.words;

    EXPECT_FALSE(otherEnded.load());
    own.answerAgain();
    run.join();
    EXPECT_EQ("", otherWords);

    const Ended again = ending([&] {
        odbc::Command* command = database->queryCommand();
        command->execute("select 7");
        ASSERT_TRUE(command->fetch());
        odbc::Integer seven;
        command->getInteger(1, seven);
        EXPECT_EQ(7, seven.value());
        command->reset();
    });
    EXPECT_EQ("", again.words);
}

ODBC_ON_BOTH_SERVERS(OdbcAnswersServer);

// Another thread's waits for the server in the pool (the heartbeat's test of a suspect connection,
// its connect) lengthen no wait of the window: the window's statement, its end as a lost
// connection and its next command take no longer than its limit and the pool's own test.
TEST_P(OdbcAnswersServer, AnotherThreadsWaitsInThePoolLengthenNoneOfTheWindows)
{
    odbc::setAnswerLimits({Statement, Ping, 4000});
    com::AutoreleaseScope scope;
    odbc::Command* reading = database->queryCommand();
    {
        com::AutoreleaseScope held;
        database->alterCommand();
    }
    own.stopAnswering();
    std::atomic<bool> done{false};
    std::thread beating([&] {
        com::AutoreleaseRoot root;
        while (!done) {
            database->markSuspect();
            ending([&] { database->alterCommand(); });
        }
    });
    // The other thread's test ends after its limit, and it is in its connect (the connection made
    // again) when the window's statement ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(Ping + 200));
    const Ended read = ending([&] { reading->execute("select 1"); });
    done = true;
    beating.join();
    expectEndedAfter(read, Statement, "Lost ODBC connection\n");
    EXPECT_LT(read.milliseconds, Statement + 500) << read.words;
}

// Connects made at once wait for one another (each takes the one socket new while it connects), and
// each ends within its own limit, counted from its asking, where the server answers none of them.
TEST_P(OdbcAnswersServer, ConnectsMadeAtOnceEachEndWithinTheirLimit)
{
    odbc::setAnswerLimits({Statement, Ping, 3000});
    own.stopAnswering();
    const std::string text = testsupport::connectionString(server(), databaseName);
    std::vector<Ended> ended(4);
    std::vector<std::thread> connecting;
    for (Ended& each : ended)
        connecting.emplace_back([&] {
            com::AutoreleaseRoot root;
            com::Critical apart;
            each = ending([&] { odbc::Database::open(&apart, text.c_str(), "shown"); });
        });
    for (std::thread& each : connecting)
        each.join();
    for (const Ended& each : ended) {
        EXPECT_EQ(3000, each.unanswered) << each.words;
        EXPECT_NE(std::string::npos, each.words.find(" - The database server did not answer within 3 seconds"))
            << each.words;
        // Within the limit and what a loaded machine adds to it, well before a second limit.
        EXPECT_GE(each.milliseconds, 3000 - 50);
        EXPECT_LT(each.milliseconds, 2 * 3000);
    }
}

// A server that answers, but later than the limit: the window's statement is ended as one that did
// not answer, and the same statement in work that waits unbounded gets its row.
TEST_P(BoundedWaitsTest, AWindowsStatementAnsweredPastItsLimitEndsUnlessItsWorkWaitsUnbounded)
{
    const char* sleep = isMariaDB() ? "select sleep(3)" : "select pg_sleep(3)";
    const Ended cut = ending([&] { database->queryCommand()->execute(sleep); });
    expectEndedAfter(cut, Statement, " - The database server did not answer within 2 seconds:");

    const Ended waited = ending([&] {
        const odbc::UnboundedWaits changingTables;
        odbc::Command* command = database->queryCommand();
        command->execute(sleep);
        EXPECT_TRUE(command->fetch());
        command->reset();
    });
    EXPECT_EQ("", waited.words);
    EXPECT_GE(waited.milliseconds, 3000);

    // The scope ended: the limit holds again.
    expectEndedAfter(ending([&] { database->queryCommand()->execute(sleep); }), Statement, "did not answer");
}

ODBC_ON_BOTH_SERVERS(BoundedWaitsTest);

// A worker asked to stop while it waits for the server (here for a lock another session holds, as
// long as a stopped server would keep it) ends within the limit of a stopped wait as a lost
// connection that says the work was stopped; and so does a wait it begins after the request.
TEST_P(BoundedWaitsTest, AStopRequestEndsAWorkersWaitForTheServer)
{
    constexpr int Stopped = 500;
    odbc::setAnswerLimits({Statement, Ping, Connect, Stopped});
    run("create table [Held] ([Id] integer)");
    run("insert into [Held] values (1)");
    com::AutoreleaseScope scope;
    std::optional<odbc::Transaction> holding;
    holding.emplace(database->alterCommand());
    bool nothingChanged = false;
    holding->command()->executeDirect("update [Held] set [Id] = 2", nothingChanged);

    std::vector<Ended> ended(2);
    std::atomic<int> begun{0};
    com::Retained<processtest::Worker> worker;
    worker.adopt(new processtest::Worker([&](com::Progress*) {
        for (Ended& each : ended)
            each = ending([&] {
                odbc::Command* command = database->alterCommand();
                odbc::Transaction transaction(command);
                ++begun;
                bool none = false;
                command->executeDirect("update [Held] set [Id] = 3", none);
            });
    }));
    worker->threadStart();
    ASSERT_TRUE(processtest::pumpUntil(
        process, [&] { return begun.load() > 0; }, 10000));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Clock::time_point asked = Clock::now();
    worker->terminate();
    const bool stopped = processtest::pumpUntil(
        process, [&] { return worker->finished.load(); }, 8000);
    const long long took = processtest::millisecondsSince(asked);
    // A wait the request did not end is let go, so that the test ends.
    holding.reset();
    processtest::pumpUntil(
        process, [&] { return worker->finished.load(); }, 20000);
    ASSERT_TRUE(stopped) << "the worker still waited";
    EXPECT_EQ(2, begun.load());
    for (const Ended& each : ended) {
        EXPECT_EQ(Stopped, each.unanswered) << each.words;
        EXPECT_NE(std::string::npos,
                  each.words.find("Lost ODBC connection\nError accessing ODBC database\n - The "
                                  "work was stopped while it waited for the database server"))
            << each.words;
    }
    // The request is looked for a few times a second, and then the wait has its limit.
    EXPECT_LT(took, 2 * Stopped + 1500);
}

// A call whose wait the watch ended fails as the lost connection it is, whatever the driver made of
// the end of its stream: words no rule of the product knows (the client library's own, or in the
// language of the machine), or none at all. Without the watch's end the same words stay a plain
// failure.
TEST(WatchedCallFailures, AreLostConnectionsWhateverTheDriverSays)
{
    odbc::setAnswerLimits({2000, 50, 1500});
    struct Case {
        std::int32_t dbmsKind;
        odbc::Error::Diagnostic said;
    } cases[] = {
        {odbc::PostgreSql, {"HY000", 1, "Server hat die Verbindung unerwartet geschlossen"}},
        {odbc::PostgreSql, {"HY000", 1, "could not send data to server: Broken pipe"}},
        {odbc::PostgreSql, {"", 0, ""}},
        {odbc::MySql, {"HY000", 2026, "TLS/SSL error: unexpected eof while reading"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.said.message);
        com::AutoreleaseScope scope;
        bool marked = false;
        const auto raise = [&] {
            odbc::raiseError(each.dbmsKind, odbc::Error::create(&each.said, each.said.state[0] ? 1 : 0), "SQLExecute()",
                             [&] { marked = true; });
        };
        EXPECT_THROW(raise(), e::Odbc);
        EXPECT_FALSE(marked);

        int ends[2];
        ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, ends));
        struct stat status {};
        ASSERT_EQ(0, fstat(ends[0], &status));
        {
            const odbc::AnswerWait waiting(odbc::ServerSocket{ends[0], std::uint64_t(status.st_ino)},
                                           odbc::AnswerWait::Ping);
            char byte = 0;
            EXPECT_EQ(0, read(ends[0], &byte, 1));
            try {
                raise();
            } catch (const e::LostConnection& lost) {
                EXPECT_TRUE(marked);
                EXPECT_EQ(50, lost.unansweredFor());
            } catch (const e::Odbc& failure) {
                ADD_FAILURE() << com::Thread::messageText(failure);
            }
        }
        close(ends[0]);
        close(ends[1]);
    }
    odbc::setAnswerLimits(odbc::AnswerLimits());
}

}  // namespace
