// A server that stops answering (every process of it stopped) under the database layer's waits: the
// window's thread's statement, the pool's test of a suspect connection and a connect, on another
// thread too, end within their limits as lost connections that say the server did not answer, and
// are not asked again; another thread's statement waits on; once the server answers again, that
// statement ends well and the next command works. A statement of the window's thread that the
// server takes longer to answer is ended too, unless its work waits unbounded.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "OdbcServerFixture.h"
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

    // The loss left the other query connection suspect: its test, on another thread, is bounded, and
    // no connection is made again behind it.
    Ended tested;
    std::thread testing([&] {
        com::AutoreleaseRoot root;
        tested = ending([&] { database->queryCommand(); });
    });
    testing.join();
    expectEndedAfter(tested, Ping, " - The database server did not answer within 1 second:");

    // Making that connection again is bounded too.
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

}  // namespace
