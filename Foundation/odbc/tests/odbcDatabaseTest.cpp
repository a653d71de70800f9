#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include <sql.h>
#include <sqlext.h>
#include <stdlib.h>

#include "FailureText.h"
#include "FirebirdScript.h"
#include "OdbcIniFixture.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "SocketRelay.h"
#include "StatementCuts.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcException.h"
#include "odbc/odbcLongData.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcTransaction.h"

namespace odbc_database_test {

std::uint32_t fakeNow = 0;
std::uint32_t fakeTicks() { return fakeNow; }

class OdbcPoolServer : public OdbcServerTest {
protected:
    // Ends the session of query connection 0 from the server's side under a live command, whose
    // next statement meets the loss: it was sent, so the caller hears of it.
    void loseFirstConnection(const char* sql = "select 1")
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        ASSERT_EQ(database->queryConnection(0), command->connection());
        killSession(command);
        EXPECT_THROW(command->execute(sql), e::LostConnection);
    }
    // The rows of the table whose [a] is one of `count` parameters, each "x", counted as results
    // gives them; the command's parameters reset after it.
    std::string lookUp(odbc::Command* command, const char* table, int count)
    {
        std::string sql = std::string("select count(*) from [") + table + "] where [a] in (";
        for (int i = 0; i < count; ++i) {
            lookUpValues[std::size_t(i)].set("x");
            command->bindCharParameter(std::uint16_t(i + 1), SQL_PARAM_INPUT, lookUpValues[std::size_t(i)]);
            sql += i == 0 ? "?" : ", ?";
        }
        command->execute((sql + ")").c_str());
        std::string counted = results(command);
        command->resetParameters();
        return counted;
    }
    std::vector<odbc::Char<21>> lookUpValues = std::vector<odbc::Char<21>>(100);
    // The integers of the first column of every row, then of each further result.
    static std::string results(odbc::Command* command)
    {
        std::string text;
        odbc::Integer value;
        do {
            while (command->fetch()) {
                command->getInteger(1, value);
                text += std::to_string(value.value()) + ";";
            }
            text += "|";
        } while (command->moreResults());
        command->reset();
        return text;
    }

    void SetUp() override
    {
        fakeNow = 1000;
        odbc::setTickSource(fakeTicks);
        OdbcServerTest::SetUp();
    }
    void TearDown() override
    {
        OdbcServerTest::TearDown();
        odbc::setTickSource(nullptr);
    }
};

TEST_P(OdbcPoolServer, PoolKeepsItsLimits)
{
    EXPECT_EQ(1, database->queryCount());
    EXPECT_EQ(0, database->alterCount());
    std::vector<com::Retained<odbc::Command>> alters;
    for (int i = 0; i < 4; ++i)
        alters.emplace_back(database->alterCommand());
    EXPECT_EQ(4, database->alterCount());
    EXPECT_FALSE(database->alterConnection(0)->autoCommit());
    // Saves that meet at a full pool are no mistake of the program's: the fifth is refused in words.
    EXPECT_EQ(testing_support::inputFailureText([&] { database->alterCommand(); }),
              "Every connection for changes to the database is busy\n - Start this again in a moment");
    std::vector<com::Retained<odbc::Command>> queries;
    for (int i = 0; i < 8; ++i)
        queries.emplace_back(database->queryCommand());
    EXPECT_TRUE(database->queryConnection(7)->autoCommit());
    // So are reads beyond the pool: a report's queries nest, each holding its connection.
    EXPECT_EQ(testing_support::inputFailureText([&] { database->queryCommand(); }),
              "Every connection for reading the database is busy\n - Start this again in a moment");
    // A command made from a command shares its connection.
    com::Retained<odbc::Command> further(alters[0]->newCommand());
    EXPECT_EQ(alters[0]->connection(), further->connection());
    EXPECT_TRUE(further->isAlter());
    EXPECT_FALSE(queries[0]->isAlter());
}

// Work that keeps a command for its whole run holds at most two alter connections, so that two
// stay for the saves of pages; a third run, and a run that finds every connection busy, are
// refused in words, never with the pool's assertion. A connection counts as held only while the
// run's command lives.
TEST_P(OdbcPoolServer, RunsHoldAtMostTwoAlterConnections)
{
    using testing_support::inputFailureText;
    // Each command held by the test alone, so that letting it go frees its connection.
    auto held = [](auto take) {
        com::AutoreleaseScope scope;
        return com::Retained<odbc::Command>(take());
    };
    auto run = [&] { return held([&] { return database->alterCommandForRun(); }); };
    auto save = [&] { return held([&] { return database->alterCommand(); }); };
    std::vector<com::Retained<odbc::Command>> runs;
    for (int i = 0; i < odbc::Database::RunLimit; ++i)
        runs.push_back(run());
    EXPECT_NE(runs[0]->connection(), runs[1]->connection());
    EXPECT_TRUE(runs[0]->isForRun());
    EXPECT_EQ(database->heldForRun(), 2);
    EXPECT_EQ(inputFailureText([&] { run(); }),
              "Two imports, exports or other long tasks are running already in this program\n"
              " - Start this one again once one of them has finished");
    // A command made on a run's connection is the run's own work, not a run of its own.
    EXPECT_FALSE(held([&] { return runs[0]->newCommand(); })->isForRun());
    std::vector<com::Retained<odbc::Command>> saves;
    for (int i = 0; i < 2; ++i)
        saves.push_back(save());
    EXPECT_EQ(database->alterCount(), 4);
    runs.pop_back();
    EXPECT_EQ(database->heldForRun(), 1);
    saves.push_back(save());
    EXPECT_EQ(inputFailureText([&] { run(); }),
              "Every connection for changes to the database is busy\n - Start this again in a moment");
    saves.pop_back();
    runs.push_back(run());
    EXPECT_EQ(database->heldForRun(), 2);
}

// A run that keeps state of its own in its session (an import's lock, which ends with it) hears of
// the session's end as the loss it is however it goes on: a further command of its connection, as
// a record's read or a settle makes one, and a reconnect of its own fail as lost, where each came
// on a new session without that state. Once the run lets go, the next taker gets the connection
// made again without a word.
TEST_P(OdbcPoolServer, ASessionARunKeepsIsNotMadeAgainWhileTheRunLives)
{
    com::Retained<odbc::Command> run;
    {
        com::AutoreleaseScope scope;
        run = database->alterCommandForRun();
    }
    run->keepSession();
    odbc::Connection* connection = run->connection();
    killSession(run.get());
    EXPECT_THROW(run->execute("select 1"), e::LostConnection);
    auto lostSaying = [](auto step) {
        try {
            com::AutoreleaseScope scope;
            step();
        } catch (const e::LostConnection& lost) {
            return std::string(lost.traceText().cString());
        } catch (const com::Exception&) {
        }
        return std::string();
    };
    const std::string kept = " - The session ended with what the work on it keeps in it (a lock): it is not made "
                             "again for that work";
    EXPECT_NE(lostSaying([&] { run->newCommand(); }).find(kept), std::string::npos);
    EXPECT_NE(lostSaying([&] { run->reconnect(); }).find(kept), std::string::npos);
    EXPECT_TRUE(connection->isLost());
    run.clear();
    com::AutoreleaseScope scope;
    odbc::Command* next = database->alterCommand();
    EXPECT_EQ(next->connection(), connection);
    next->execute("select 1");
    next->reset();
    EXPECT_FALSE(connection->isLost());
}

// Commands still held when their database closes lose their connection; using them fails,
// and letting them go afterwards frees nothing twice.
TEST_P(OdbcPoolServer, CommandsOutlivingTheirDatabaseEndCleanly)
{
    com::Retained<odbc::Command> query, alter;
    {
        com::AutoreleaseScope scope;
        query = database->queryCommand();
        alter = database->alterCommand();
        query->execute("select 1");
    }
    database.clear();
    EXPECT_EQ(nullptr, query->connection());
    EXPECT_EQ(nullptr, alter->connection());
    EXPECT_THROW(query->execute("select 1"), e::Odbc);
    query.clear();
    alter.clear();
}

// Worker threads take commands of one database at once: each gets a connection of its own and
// its own answers, and the pool stays within its limit.
TEST_P(OdbcPoolServer, ThreadsShareThePool)
{
    constexpr int threadCount = 4, rounds = 10;
    std::vector<std::string> failures(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back([this, t, &failures] {
            try {
                for (int i = 0; i < rounds; ++i) {
                    com::AutoreleaseScope scope;
                    odbc::Command* command = database->queryCommand();
                    int expected = t * 100 + i;
                    command->execute(("select " + std::to_string(expected)).c_str());
                    odbc::Integer value;
                    if (!command->fetch() || (command->getInteger(1, value), value.value() != expected))
                        failures[t] += "wrong answer for " + std::to_string(expected) + "; ";
                    command->reset();
                }
            } catch (const com::Exception& failure) {
                failures[t] += failure.traceText().cString();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (const std::string& failure : failures)
        EXPECT_EQ("", failure);
    EXPECT_LE(database->queryCount(), threadCount);
    for (int i = 0; i < database->queryCount(); ++i)
        EXPECT_FALSE(database->queryConnection(i)->isBusy());
}

// Work split over connections: each part runs on a connection of its own at the same time (each
// waits for all to have started), as many parts as spare connections allow while two places of
// the pool stay free; a part's failure reaches the caller after every part has ended.
TEST_P(OdbcPoolServer, WorkRunsApartOnSpareConnections)
{
    com::AutoreleaseScope scope;
    odbc::Command* own = database->queryCommand();
    std::mutex lock;
    std::condition_variable started;
    std::vector<odbc::Connection*> connections;
    int answers = 0;
    auto part = [&](odbc::Command& command, int at, int parts) {
        {
            std::unique_lock<std::mutex> hold(lock);
            connections.push_back(command.connection());
            started.notify_all();
            // All parts at once, or none: a part run after another would wait for ever.
            ASSERT_TRUE(
                started.wait_for(hold, std::chrono::seconds(20), [&] { return int(connections.size()) == parts; }));
        }
        command.execute(("select " + std::to_string(at)).c_str());
        odbc::Integer value;
        ASSERT_TRUE(command.fetch());
        command.getInteger(1, value);
        command.reset();
        std::lock_guard<std::mutex> hold(lock);
        answers += value.value() == at ? 1 : 0;
    };
    database->runApart(*own, 10, part);
    // Eight places less the two kept: the own connection and five more.
    EXPECT_EQ(6u, connections.size());
    EXPECT_EQ(6, answers);
    std::sort(connections.begin(), connections.end());
    EXPECT_EQ(connections.end(), std::adjacent_find(connections.begin(), connections.end()));
    EXPECT_NE(connections.end(), std::find(connections.begin(), connections.end(), own->connection()));

    // With every place but the kept two taken, the work runs whole on the own command.
    std::vector<com::Retained<odbc::Command>> held;
    {
        // Held by the list alone: clearing it frees their connections.
        com::AutoreleaseScope holding;
        while (held.size() < 5)
            held.emplace_back(database->queryCommand());
    }
    EXPECT_EQ(odbc::Database::QueryLimit - 2, database->queryCount());
    EXPECT_EQ(nullptr, database->spareQueryCommand());
    connections.clear();
    database->runApart(*own, 4, part);
    EXPECT_EQ(std::vector<odbc::Connection*>{own->connection()}, connections);
    held.clear();

    int ran = 0;
    std::string failure = testing_support::failureText([&] {
        database->runApart(*own, 3, [&](odbc::Command& command, int at, int) {
            {
                std::lock_guard<std::mutex> hold(lock);
                ++ran;
            }
            if (at == 1)
                command.execute("select * from [no_such_table]");
        });
    });
    EXPECT_EQ(3, ran);
    EXPECT_NE(std::string::npos, failure.find("no_such_table")) << failure;
}

// Takes n commands at once and lets them all go again.
void take(odbc::Database* database, bool alter, int n)
{
    com::AutoreleaseScope scope;
    for (int i = 0; i < n; ++i)
        database->command(alter);
}

TEST_P(OdbcPoolServer, IdleLastConnectionClosesAfterItsTime)
{
    take(database.get(), true, 2);
    EXPECT_EQ(2, database->alterCount());
    // Entry 1 was last used at 1000: 120000 ms later it stays, a millisecond more closes it.
    fakeNow = 1000 + 120000;
    take(database.get(), true, 1);
    EXPECT_EQ(2, database->alterCount());
    fakeNow = 1000 + 120001 + 120000;  // entry 0 was used again at 121000
    take(database.get(), true, 1);
    EXPECT_EQ(1, database->alterCount());
    // The free connection found is the last one: nothing closes.
    fakeNow += 10000000;
    take(database.get(), true, 1);
    EXPECT_EQ(1, database->alterCount());

    // Query connections: entry 2 closes after more than 60000 ms, entry 1 only later.
    take(database.get(), false, 3);
    EXPECT_EQ(3, database->queryCount());
    fakeNow += 60000;
    take(database.get(), false, 1);
    EXPECT_EQ(3, database->queryCount());
    fakeNow += 1;
    take(database.get(), false, 1);
    EXPECT_EQ(2, database->queryCount());
    take(database.get(), false, 1);
    EXPECT_EQ(2, database->queryCount());
}

TEST_P(OdbcPoolServer, KilledSessionGivesLostConnectionThenReconnects)
{
    run("create table [K] ([Id] int)");
    take(database.get(), false, 2);
    EXPECT_EQ(2, database->queryCount());
    odbc::Connection* first = database->queryConnection(0);
    loseFirstConnection("insert into [K] values (1)");
    EXPECT_TRUE(first->isLost());
    EXPECT_TRUE(database->queryConnection(1)->isSuspect());
    {
        com::AutoreleaseScope scope;
        odbc::Command* a = database->queryCommand();
        EXPECT_EQ(first, a->connection());
        EXPECT_FALSE(first->isLost());
        a->execute("insert into [K] values (2)");
        // The sibling is tested once with "select 0" and is fine.
        odbc::Command* b = database->queryCommand();
        EXPECT_EQ(database->queryConnection(1), b->connection());
        EXPECT_FALSE(database->queryConnection(1)->isSuspect());
        b->execute("insert into [K] values (3)");
        // Re-establishing a connection that is not lost changes nothing.
        void* handle = b->handle();
        b->reconnect();
        EXPECT_EQ(handle, b->handle());
    }
    EXPECT_EQ("2\n3\n", other("select " + quoted("Id") + " from " + quoted("K") + " order by " + quoted("Id")));
}

TEST_P(OdbcPoolServer, KilledSessionReconnectsOnTheNextCommand)
{
    loseFirstConnection();
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    command->execute("select 42");
    ASSERT_TRUE(command->fetch());
    odbc::Integer value;
    command->getInteger(1, value);
    EXPECT_EQ(42, value.value());
}

// The test of a connection unused a while reads one column on the handle it then hands out: the
// caller's columns, bound before its own statement runs, still read (a field's suggestions typed
// after a pause).
TEST_P(OdbcPoolServer, ColumnsBoundFirstReadOnAConnectionTestedAfterAPause)
{
    fakeNow += odbc::Connection::IdleBeforeTest + 1;
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    odbc::Integer first, second;
    command->bindInteger(1, first);
    command->bindInteger(2, second);
    ASSERT_NO_THROW(command->execute("select 1, 2"));
    ASSERT_TRUE(command->fetch());
    EXPECT_EQ(std::pair(1, 2), std::pair(first.value(), second.value()));
    command->reset();
}

// Every session of the database ends at once, as when its server is restarted: what the pool
// hands out next works without a word, whether the connections lay unused a while or a sibling
// found the loss first, since nothing of the caller's had been sent. A statement that was sent is
// never run again unheard, least of all inside an open transaction.
TEST_P(OdbcPoolServer, AConnectionFoundDeadBeforeItsFirstStatementIsMadeAgainUnheard)
{
    run("create table [K] ([Id] int)");
    take(database.get(), false, 2);
    take(database.get(), true, 1);
    auto restart = [&] {
        const std::string sessions = isMariaDB()
            ? "select id from information_schema.processlist where db = '" + databaseName +
                "' and id <> connection_id()"
            : "select pid from pg_stat_activity where datname = '" + databaseName + "' and pid <> pg_backend_pid()";
        std::istringstream ids(other(sessions));
        for (std::string id; std::getline(ids, id);)
            if (!id.empty())
                other(isMariaDB() ? "kill " + id : "select pg_terminate_backend(" + id + ")");
        for (int i = 0; i < 200 && !other(sessions).empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_EQ("", other(sessions));
    };
    auto save = [&](int id) {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->alterCommand();
        odbc::Transaction transaction(command);
        command->execute(("insert into [K] values (" + std::to_string(id) + ")").c_str());
        transaction.commit();
    };
    auto read = [&] {
        com::AutoreleaseScope scope;
        odbc::Command* first = database->queryCommand();
        odbc::Command* second = database->queryCommand();
        first->execute("select count(*) from [K]");
        second->execute("select 2");
        return results(first) + results(second);
    };

    // Unused a while: each connection is tested before it is handed out.
    restart();
    fakeNow += odbc::Connection::IdleBeforeTest + 1;
    SCOPED_TRACE("after a pause");
    ASSERT_NO_THROW(save(1));
    ASSERT_NO_THROW(EXPECT_EQ("1;|2;|", read()));

    // A statement meets the loss on a command that lived through it: that one was sent and is
    // heard of; the siblings, now suspect, are made again before they are handed out.
    {
        com::AutoreleaseScope scope;
        odbc::Command* live = database->queryCommand();
        restart();
        EXPECT_THROW(live->execute("select 1"), e::LostConnection);
    }
    EXPECT_TRUE(database->alterConnection(0)->isSuspect());
    SCOPED_TRACE("after a sibling's loss");
    ASSERT_NO_THROW(save(2));
    ASSERT_NO_THROW(EXPECT_EQ("2;|2;|", read()));

    // Inside an open transaction the loss is heard, however long the pause, and the row sent
    // before it is not stored.
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->alterCommand();
        odbc::Transaction transaction(command);
        command->execute("insert into [K] values (3)");
        restart();
        fakeNow += odbc::Connection::IdleBeforeTest + 1;
        EXPECT_THROW(
            {
                transaction.newCommand()->execute("insert into [K] values (4)");
                transaction.commit();
            },
            e::LostConnection);
    }
    EXPECT_EQ("1\n2\n", other("select " + quoted("Id") + " from " + quoted("K") + " order by " + quoted("Id")));
}

// The statement handle a lost connection replaces had named parameters: their names go with it
// (some drivers free a name only when it is replaced, so the sanitizer's leak check judges this),
// and the new statement takes names again.
TEST_P(OdbcPoolServer, NamedParametersGoWithAReplacedStatement)
{
    run("create table [P] ([V] int)");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    killSession(command);
    odbc::Integer value(7);
    command->bindIntegerParameter(1, SQL_PARAM_INPUT, value, "V");
    EXPECT_THROW(command->execute("insert into [P] values (?)"), e::LostConnection);
    command->reconnect();
    command->bindIntegerParameter(1, SQL_PARAM_INPUT, value, "V");
    command->execute("insert into [P] values (?)");
    command->reset();
    EXPECT_EQ("7\n", other("select " + quoted("V") + " from " + quoted("P")));
}

// A direct execution that failed, refused at its preparing or on a link the server had ended, leaves
// nothing of itself for the next statement of its command: MariaDB's driver kept the failed one's
// parameter array on the handle and copied the next one's hundred parameters into it, past its end
// (the AVETMISS import's look-up of a hundred students after a cut), which the sanitizer stops.
// A command that keeps its session is not made again, so the look-up meets the loss, in its words.
TEST_P(OdbcPoolServer, AFailedStatementLeavesNothingForTheNextOfMoreParameters)
{
    run("create table [T] ([a] varchar(20))");
    run("insert into [T] values ('x')");
    auto select = [&](odbc::Command* command, const char* table, int count) { return lookUp(command, table, count); };
    com::Retained<odbc::Command> kept;
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        EXPECT_THROW(select(command, "Missing", 3), e::Odbc);
        command->resetQuietly();
        EXPECT_EQ("1;|", select(command, "T", 100));
        kept = database->alterCommandForRun();
    }
    kept->keepSession();
    killSession(kept.get());
    EXPECT_THROW(select(kept.get(), "T", 3), e::LostConnection);
    kept->resetQuietly();
    try {
        select(kept.get(), "T", 100);
        ADD_FAILURE() << "the look-up ran on a session that ended";
    } catch (const e::LostConnection& lost) {
        EXPECT_NE(std::string(lost.traceText().cString()).find("Lost ODBC connection"), std::string::npos);
    }
    kept.clear();
    com::AutoreleaseScope scope;
    EXPECT_EQ("1;|", select(database->alterCommand(), "T", 100));
}

// Every call that meets a lost connection says so, whichever call it is and however the connection
// is found: a sibling command whose connection was made again for another (its handle went with the
// old session) until it is made again for it too, a catalogue call, and a save while the server is
// not back. The words are read whole: psqlODBC's for a catalogue call are longer than it first says.
TEST_P(OdbcPoolServer, EveryCallMeetingALostConnectionSaysItWasLost)
{
    auto lostOrWhat = [](auto step) {
        try {
            com::AutoreleaseScope scope;
            step();
            return std::string("done");
        } catch (const e::LostConnection& lost) {
            const std::string words = lost.traceText().cString();
            return words.find("Lost ODBC connection") != std::string::npos ? std::string("lost") : words;
        } catch (const com::Exception& other) {
            return std::string(other.traceText().cString());
        }
    };
    {
        com::AutoreleaseScope scope;
        odbc::Command* first = database->queryCommand();
        odbc::Command* sibling = first->newCommand();
        sibling->execute("select 2");
        killSession(first);
        EXPECT_EQ("lost", lostOrWhat([&] { first->execute("select 1"); }));
        first->reconnect();
        EXPECT_EQ("1;|", results((first->execute("select 1"), first)));
        EXPECT_EQ("lost", lostOrWhat([&] { sibling->fetch(); }));
        EXPECT_EQ("lost", lostOrWhat([&] { sibling->execute("select 2"); }));
        sibling->reset();
        sibling->reconnect();
        EXPECT_EQ("2;|", results((sibling->execute("select 2"), sibling)));
        killSession(first);
        EXPECT_EQ("lost", lostOrWhat([&] { first->columns(nullptr, nullptr, "T", nullptr); }));
    }

    database.clear();
    testsupport::OwnServer own(server());
    const std::string name = testsupport::uniqueDatabaseName("vanto_odbc2");
    testsupport::createDatabase(server(), name);
    {
        com::AutoreleaseScope opening;
        database = odbc::Database::open(&critical, testsupport::connectionString(server(), name).c_str(), "shown");
    }
    run("create table [K] ([Id] int)");
    auto save = [&] {
        odbc::Command* command = database->alterCommand();
        odbc::Transaction transaction(command);
        command->execute("insert into [K] values (1)");
        transaction.commit();
    };
    EXPECT_EQ("done", lostOrWhat(save));
    own.crash();
    // The first save meets the dead link; the next ones cannot make it again while the server is down.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ("lost", lostOrWhat(save)) << i;
    fakeNow += odbc::Connection::IdleBeforeTest + 1;
    EXPECT_EQ("lost", lostOrWhat(save)) << "tested after a pause";
    own.start();
    EXPECT_EQ("done", lostOrWhat(save));
    EXPECT_EQ("2\n", testsupport::runSql(server(), name, "select count(*) from " + quoted("K")));
    database.clear();
    testsupport::dropDatabase(server(), name);
}

// The link to the server lost at each point of a piece of work that reaches the server in every
// way (text, prepared, repeated, a batch and its later result, fetches, a commit with its mark, a
// rollback, a catalogue call, a long value sent while its statement runs, a command that keeps its
// session going on after a failure), the ways taken in turn:
// the sessions ended by the server before the call, or the call's bytes reaching the server and its
// answer lost whole or half way. Each cut ends in the one failure that says the connection was
// lost, a transaction is stored whole or not at all, and the work runs whole again at once.
TEST_P(OdbcPoolServer, ASessionEndedAtAnyStatementFailsAsLostAndTheNextRunWorks)
{
    run("create table [W] ([Id] int, [Part] int)");
    run(isMariaDB() ? "create table [L] ([Id] int, [Memo] longtext)" : "create table [L] ([Id] int, [Memo] text)");
    run("create table [A] ([a] varchar(20))");
    const std::unique_ptr<testing_support::SocketRelay> relay = testsupport::relayTo(server());
    com::Retained<odbc::Database> relayed;
    {
        com::AutoreleaseScope opening;
        relayed = odbc::Database::open(
            &critical, testsupport::connectionStringThrough(server(), *relay, databaseName).c_str(), "shown");
        odbc::createCommitMarks(*relayed->queryCommand(), "CommitMark");
        relayed->setCommitMarks("CommitMark");
    }
    int runs = 0;
    auto work = [&] {
        com::AutoreleaseScope scope;
        const int id = ++runs;
        odbc::Command* read = relayed->queryCommand();
        odbc::retryAfterLostConnection(read, [&] {
            read->execute("select count(*) from [W]");
            results(read);
        });
        odbc::retryAfterLostConnection(read, [&] {
            read->tables(nullptr, nullptr, "W", "TABLE");
            while (read->fetch()) {
            }
            read->reset();
        });
        odbc::Command* batch = relayed->batchCommand();
        batch->execute("select 1; select 2");
        results(batch);
        odbc::Command* command = relayed->alterCommand();
        {
            // Given up: rolled back.
            odbc::Transaction transaction(command);
            bool nothingChanged = false;
            command->executeDirect("update [W] set [Part] = 0 where [Id] = 0", nothingChanged);
        }
        odbc::Transaction transaction(command);
        odbc::Integer identity(id), part;
        command->bindIntegerParameter(1, SQL_PARAM_INPUT, identity);
        command->bindIntegerParameter(2, SQL_PARAM_INPUT, part);
        for (int each = 1; each <= 2; ++each) {
            part.set(each);
            command->executeRepeated("insert into [W] ([Id], [Part]) values (?, ?)");
        }
        command->executePrepared("update [W] set [Part] = [Part] + 10 where [Id] = ?");
        command->reset();
        odbc::Text memo;
        com::MemoryStream* text = com::MemoryStream::create(0);
        text->writeAll("long", 4);
        memo.setStream(text);
        command->bindIntegerParameter(1, SQL_PARAM_INPUT, identity);
        command->bindBlobParameter(2, memo);
        command->execute("insert into [L] ([Id], [Memo]) values (?, ?)");
        command->reset();
        transaction.commit();
        // A run's command keeps its session (an import's, for its lock) and goes on after a failed
        // statement, as an import's records do: one the server refuses at preparing, or one a cut
        // ends, then a look-up of a hundred parameters, which runs or fails as lost, never on the
        // handle that failed nor on one of the session that went.
        odbc::Command* kept = relayed->alterCommandForRun();
        kept->keepSession();
        auto inItsOwn = [&](const char* table, int count) {
            odbc::Transaction each(kept);
            lookUp(kept, table, count);
            each.commit();
        };
        for (auto [table, count] :
             {std::pair{"Missing", 3}, std::pair{"A", 100}, std::pair{"A", 3}, std::pair{"A", 100}})
            try {
                inItsOwn(table, count);
            } catch (const e::Odbc& failure) {
                kept->resetQuietly();
                if (std::string(table) != "Missing" && dynamic_cast<const e::LostConnection*>(&failure) == nullptr)
                    throw;
            }
        kept->keepSession(false);
    };
    const odbc::cuts::Tally tally = testsupport::cutAtEveryStatement(
        server(), databaseName, work,
        [&](const testsupport::StatementCut& cut) {
            if (!cut.cut) {
                EXPECT_EQ(cut.failure, "");
                return;
            }
            // A cut inside a read before anything was sent is made again unheard.
            if (!cut.failure.empty()) {
                EXPECT_TRUE(cut.lost) << cut.failure;
            }
            const std::string parts =
                other("select " + quoted("Part") + " from " + quoted("W") + " where " + quoted("Id") + " = " +
                      std::to_string(runs) + " order by " + quoted("Part"));
            const std::string longs =
                other("select count(*) from " + quoted("L") + " where " + quoted("Id") + " = " + std::to_string(runs));
            const bool stored = parts == "11\n12\n" && longs == "1\n", none = parts == "" && longs == "0\n";
            EXPECT_TRUE(cut.failure.empty()                        ? stored
                            : cut.kind == odbc::cuts::Kind::Commit ? stored || none
                                                                   : none)
                << parts << longs;
            // The next run finds the pool's connections suspect and tests them first; the one after
            // starts as the first did, so that each run's n-th point is the first run's.
            ASSERT_NO_THROW(work());
            ASSERT_NO_THROW(work());
        },
        testsupport::CutPlan{1, relay.get()});
    for (int kind = 0; kind < odbc::cuts::KindCount; ++kind)
        EXPECT_GT(tally.byKind[std::size_t(kind)], 0) << testsupport::describe(tally);
    std::printf("[ cuts     ] the layer's own work on %s, %s\n", testsupport::serverName(server()),
                testsupport::describe(tally).c_str());
    relayed.clear();
}

TEST_P(OdbcPoolServer, RejectedOpenShowsTheDisplayStringOnly)
{
    std::string text = testsupport::connectionString(server(), "no_such_database_here") + "PWD=secret;";
    try {
        odbc::Database::open(&critical, text.c_str(), "shown PWD=...");
        FAIL() << "opened";
    } catch (const e::Odbc& failure) {
        std::string message = failure.traceText().cString();
        EXPECT_NE(std::string::npos, message.find("Unable to connect to ODBC database")) << message;
        EXPECT_NE(std::string::npos, message.find(" - Connection: shown PWD=...")) << message;
        EXPECT_EQ(std::string::npos, message.find("secret")) << message;
    }
}

TEST_P(OdbcPoolServer, BatchesRunOnlyOnBatchCommands)
{
    {
        com::AutoreleaseScope scope;
        odbc::Command* batch = database->batchCommand();
        batch->execute("select 1; select 2");
        EXPECT_EQ("1;|2;|", results(batch));
        if (!isMariaDB()) {
            // No option is needed: the one connection serves both.
            EXPECT_EQ(database->queryConnection(0), batch->connection());
            return;
        }
        // MariaDB: the batch went over a connection of its own, and an ordinary query refuses
        // a second statement.
        EXPECT_EQ(database->queryConnection(1), batch->connection());
        EXPECT_TRUE(batch->connection()->allowsBatches());
        odbc::Command* query = database->queryCommand();
        EXPECT_EQ(database->queryConnection(0), query->connection());
        EXPECT_FALSE(query->connection()->allowsBatches());
        EXPECT_THROW(query->execute("select 1; select 2"), e::Odbc);
        query->reset();
    }
    com::AutoreleaseScope scope;
    // While the batch connection is free, a query that finds the others busy still gets one
    // without the option.
    database->queryCommand();
    odbc::Command* second = database->queryCommand();
    EXPECT_EQ(database->queryConnection(2), second->connection());
    EXPECT_FALSE(second->connection()->allowsBatches());
    // Re-established after a loss, the batch connection still takes batches.
    odbc::Command* again = database->batchCommand();
    ASSERT_EQ(database->queryConnection(1), again->connection());
    killSession(again);
    EXPECT_THROW(again->execute("select 3"), e::LostConnection);
    again->reconnect();
    again->execute("select 3; select 4");
    EXPECT_EQ("3;|4;|", results(again));
}

// A select of many rows runs on a connection of its own on PostgreSQL, where the driver declares
// a cursor for it and fetches its rows a block at a time: the server lists the cursor while the
// rows are read. Statements run on other commands meanwhile, and the rows come whole and in
// order. Elsewhere the plain connection serves.
TEST_P(OdbcPoolServer, ManyRowsComeInBlocksOnTheirOwnConnection)
{
    // More rows than two blocks hold.
    run("create table [B] ([Id] int primary key)");
    for (int from = 1; from <= 85000; from += 1000) {
        std::string values;
        for (int id = from; id < from + 1000; ++id)
            values += (values.empty() ? "(" : ", (") + std::to_string(id) + ")";
        run(("insert into [B] values " + values).c_str());
    }
    com::AutoreleaseScope scope;
    com::String text, display;
    database->connectionStrings(odbc::ConnectionKind::InBlocks, text, display);
    const bool postgreSql = !isMariaDB();
    EXPECT_EQ(postgreSql, std::strstr(display.cString(), ";UseDeclareFetch=1;Fetch=40000;") != nullptr)
        << display.cString();
    odbc::Connection* used = nullptr;
    {
        com::AutoreleaseScope reading;
        odbc::Command* bulk = database->bulkQueryCommand();
        used = bulk->connection();
        EXPECT_EQ(postgreSql ? database->queryConnection(1) : database->queryConnection(0), used);
        bulk->execute("select [Id] from [B] order by [Id]");
        odbc::Integer value;
        int expected = 0;
        bool listed = !postgreSql;
        while (bulk->fetch()) {
            bulk->getInteger(1, value);
            ASSERT_EQ(++expected, value.value());
            if (expected % 10000 == 1) {
                com::AutoreleaseScope inner;
                odbc::Command* other = database->queryCommand();
                EXPECT_NE(bulk->connection(), other->connection());
                other->execute("select 7");
                EXPECT_EQ("7;|", results(other));
            }
            if (expected == 1 && postgreSql) {
                com::Retained<odbc::Command> probe(bulk->newCommand());
                probe->execute("select statement from pg_cursors");
                odbc::CharN statement(400);
                while (probe->fetch()) {
                    probe->getChar(1, statement);
                    listed = listed || (statement.text() && std::strstr(statement.text(), "from \"B\" order by"));
                }
                probe->reset();
            }
        }
        bulk->reset();
        EXPECT_EQ(85000, expected);
        EXPECT_TRUE(listed);
    }
    // Free again, the connection serves the next select of many rows.
    EXPECT_EQ(used, database->bulkQueryCommand()->connection());

    // In a full pool the two kinds serve each other rather than fail.
    auto take = [&](bool inBlocks) {
        com::AutoreleaseScope taking;
        return com::Retained<odbc::Command>(inBlocks ? database->bulkQueryCommand() : database->queryCommand());
    };
    std::vector<com::Retained<odbc::Command>> held;
    held.push_back(take(true));
    while (database->queryCount() < odbc::Database::QueryLimit)
        held.push_back(take(false));
    odbc::Connection* freed = held.back()->connection();
    held.pop_back();
    held.push_back(take(true));
    EXPECT_EQ(freed, held.back()->connection());
    odbc::Connection* blocks = held.front()->connection();
    held.erase(held.begin());
    EXPECT_EQ(blocks, take(false)->connection());
}

// After a batch with results, another thread's batch runs on the same connection. (MariaDB's
// driver kept the connection locked for the thread that sent the batch: the second waited for
// ever.)
TEST_P(OdbcPoolServer, BatchConnectionServesAnotherThreadAfterABatch)
{
    odbc::Connection* first;
    {
        com::AutoreleaseScope scope;
        odbc::Command* batch = database->batchCommand();
        first = batch->connection();
        batch->execute("select 1; select 2");
        EXPECT_EQ("1;|2;|", results(batch));
    }
    struct Answer {
        std::string text;
        odbc::Connection* connection = nullptr;
    };
    auto answer = std::make_shared<std::promise<Answer>>();
    std::future<Answer> future = answer->get_future();
    odbc::Database* shared = database.get();
    std::thread([shared, answer] {
        Answer result;
        try {
            com::AutoreleaseScope scope;
            odbc::Command* batch = shared->batchCommand();
            result.connection = batch->connection();
            batch->execute("select 5; select 6");
            result.text = results(batch);
        } catch (const com::Exception& failure) {
            result.text = failure.traceText().cString();
        }
        answer->set_value(result);
    }).detach();
    if (future.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // The thread still waits inside the driver: the database stays for it.
        shared->retain();
        FAIL() << "the second thread's batch did not come back";
    }
    Answer result = future.get();
    EXPECT_EQ("5;|6;|", result.text);
    EXPECT_EQ(first, result.connection);
}

TEST_P(OdbcPoolServer, LostConnectionRetryIsBounded)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    // A read whose every run loses the connection is given up after the retries.
    int attempts = 0;
    auto losing = [&] {
        ++attempts;
        killSession(command);
        command->execute("select 1");
    };
    EXPECT_THROW(odbc::retryAfterLostConnection(command, losing), e::LostConnection);
    EXPECT_EQ(1 + odbc::LostConnectionRetries, attempts);
    // A read that loses it once runs again on the re-established connection.
    attempts = 0;
    odbc::retryAfterLostConnection(command, [&] {
        if (++attempts == 1)
            killSession(command);
        command->execute("select 42");
        ASSERT_TRUE(command->fetch());
        odbc::Integer value;
        command->getInteger(1, value);
        EXPECT_EQ(42, value.value());
        command->reset();
    });
    EXPECT_EQ(2, attempts);
    // On an alter connection the transaction is gone with the session: no retry.
    odbc::Command* alter = database->alterCommand();
    attempts = 0;
    EXPECT_THROW(odbc::retryAfterLostConnection(alter,
                                                [&] {
                                                    ++attempts;
                                                    killSession(alter);
                                                    alter->execute("select 1");
                                                }),
                 e::LostConnection);
    EXPECT_EQ(1, attempts);
    // Other failures pass at once.
    attempts = 0;
    EXPECT_THROW(odbc::retryAfterLostConnection(command,
                                                [&] {
                                                    ++attempts;
                                                    command->execute("select [no such column]");
                                                }),
                 e::Odbc);
    EXPECT_EQ(1, attempts);
}

TEST_P(OdbcPoolServer, WindowsTextSurvivesRollbackAndReconnect)
{
    run("create table [C] ([Id] int primary key, [Name] varchar(40))");
    const char* text = "Caf\xe9 \x80 na\xefve \x92";
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->alterCommand();
        {
            // A rollback first: it must not undo what the connection stated when it connected.
            odbc::Transaction transaction(command);
            command->execute("insert into [C] values (9, 'x')");
        }
        odbc::Transaction transaction(command);
        odbc::Char<40> name;
        name.set(text);
        command->bindCharParameter(1, 1, name);
        command->execute("insert into [C] values (1, ?)");
        command->reset();
        transaction.commit();
    }
    // The other session reads UTF-8.
    EXPECT_EQ("Café € naïve ’\n", other("select " + quoted("Name") + " from " + quoted("C")));
    // Stated again when the connection is re-established.
    loseFirstConnection();
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    command->execute("select [Name] from [C] where [Name] = 'Caf\xe9 \x80 na\xefve \x92'");
    ASSERT_TRUE(command->fetch());
    odbc::Char<40> read;
    command->getChar(1, read);
    EXPECT_STREQ(text, read.text());
    command->reset();
}

// On PostgreSQL the driver leaves a failed statement's transaction to the program: the server
// refuses the rest of it, and only a savepoint of the program's own lets it go on.
TEST_P(OdbcPoolServer, FailedStatementLeavesItsTransactionToTheProgram)
{
    run("create table [R] ([Id] int primary key)");
    com::AutoreleaseScope scope;
    const bool postgreSql = !isMariaDB();
    com::String text, display;
    database->connectionStrings(odbc::ConnectionKind::Plain, text, display);
    EXPECT_EQ(postgreSql, std::strstr(text.cString(), ";Protocol=7.4-0;") != nullptr) << text.cString();
    EXPECT_EQ(postgreSql, std::strstr(display.cString(), ";Protocol=7.4-0;") != nullptr) << display.cString();
    odbc::Command* command = database->alterCommand();
    {
        odbc::Transaction transaction(command);
        command->execute("insert into [R] values (1)");
        EXPECT_THROW(command->execute("insert into [R] values (1)"), e::Duplicate);
        if (postgreSql)
            EXPECT_THROW(command->execute("insert into [R] values (2)"), e::Odbc);
        else
            command->execute("insert into [R] values (2)");
    }
    // The rollback of the scope frees the connection for the next transaction.
    {
        odbc::Transaction transaction(command);
        command->execute("insert into [R] values (3)");
        command->execute("savepoint retry");
        EXPECT_THROW(command->execute("insert into [R] values (3)"), e::Duplicate);
        command->execute("rollback to savepoint retry");
        command->execute("insert into [R] values (4)");
        transaction.commit();
    }
    EXPECT_EQ("3\n4\n", other("select " + quoted("Id") + " from " + quoted("R") + " order by " + quoted("Id")));
}

TEST_P(OdbcPoolServer, ConnectionOfAClosedDatabaseCannotBeReestablished)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->alterCommand();
    odbc::Transaction transaction(command);
    killSession(command);
    // The open transaction keeps the connection after its database went.
    database.clear();
    EXPECT_THROW(command->execute("select 1"), e::LostConnection);
    void* handle = command->handle();
    try {
        command->reconnect();
        FAIL() << "reconnected";
    } catch (const e::Odbc& failure) {
        EXPECT_NE(std::string::npos,
                  std::string(failure.traceText().cString()).find("the database of this connection is closed"));
    }
    EXPECT_EQ(handle, command->handle());
    EXPECT_THROW(transaction.newCommand(), e::Odbc);
}

ODBC_ON_BOTH_SERVERS(OdbcPoolServer);

TEST(OdbcDialectText, EachProductReceivesItsQuoting)
{
    com::Critical critical;
    com::Retained<odbc::Command> command;
    command.adopt(new odbc::Command(&critical));
    const char* sql = "select [Name] from [Person] where [Note] = '[x]'";
    struct Case {
        int kind;
        const char* sent;  // null: the text itself, with SQL_NTS
    } cases[] = {
        {odbc::UnknownDbms, nullptr},
        {odbc::Access, nullptr},
        {odbc::SqlServer, nullptr},
        {odbc::OpenRdaDam, nullptr},
        {odbc::PostgreSql, "select \"Name\" from \"Person\" where \"Note\" = '[x]'"},
        {odbc::Firebird, "select \"Name\" from \"Person\" where \"Note\" = '[x]'"},
        {odbc::MySql, "select `Name` from `Person` where `Note` = '[x]'"},
    };
    for (const Case& c : cases) {
        int length = 0;
        const char* sent = command->dialectText(c.kind, sql, length);
        if (!c.sent) {
            EXPECT_EQ(sql, sent) << c.kind;
            EXPECT_EQ(-3, length) << c.kind;  // SQL_NTS
        } else {
            EXPECT_STREQ(c.sent, sent) << c.kind;
            EXPECT_EQ(int(strlen(sql)), length) << c.kind;
        }
    }
    // Kinds come from the driver's product name, ignoring case.
    EXPECT_EQ(odbc::SqlServer, odbc::dbmsKindOfName("microsoft sql server"));
    EXPECT_EQ(odbc::UnknownDbms, odbc::dbmsKindOfName("SQL Server"));
    EXPECT_EQ(odbc::Firebird, odbc::dbmsKindOfName("FIREBIRD"));
}

// Firebird has no ODBC driver here; its own client, running the engine embedded, judges the texts
// a Firebird connection would be sent: quoting, paging and the generator's identity.
TEST(OdbcDialectText, FirebirdRunsTheTextsItIsSent)
{
    com::Critical critical;
    com::Retained<odbc::Command> command;
    command.adopt(new odbc::Command(&critical));
    std::string script = "set list on;\n";
    auto add = [&](const com::String& sql) {
        int length = 0;
        script += std::string(command->dialectText(odbc::Firebird, sql.cString(), length)) + ";\n";
    };
    add("create table [Person] ([Id] int not null primary key, [Name] varchar(40))");
    add("create generator [Person_]");
    add("insert into [Person] ([Id], [Name]) values (1, 'a [1]')");
    add("insert into [Person] ([Id], [Name]) values (2, 'b')");
    add("insert into [Person] ([Id], [Name]) values (3, 'c')");
    add(odbc::Command::limitedText(odbc::Firebird, "select [Name] from [Person] order by [Id]", 2, 1));
    add(odbc::Command::limitedText(odbc::Firebird, "select [Name] from [Person] order by [Id]", 1, 0));
    add(command->nextIdentityQuery(odbc::Firebird, "Person"));
    add(command->nextIdentityQuery(odbc::Firebird, "Person"));
    platform::CapturedRun run = testsupport::runFirebirdScript(script);
    const std::string& output = run.output;
    EXPECT_EQ(0, run.exitCode) << output << script;
    // In list form every value is a line of its column's name and the value.
    std::string values;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            values += line.substr(line.find_last_of(' ') + 1) + ";";
    EXPECT_EQ("b;c;[1];1;2;", values) << output;
}

// The openers through temporary sign-ons, with the drivers and data sources of
// odbcDataSourcesTest.cpp (data source "maria" reaches the test server).
TEST(OdbcIniChild, OpenersMakeTemporarySignOns)
{
    ODBC_INI_CHILD_ONLY();
    com::Critical critical;
    com::AutoreleaseScope scope;
    {
        com::Retained<odbc::Database> database(
            odbc::Database::openConnectionString(&critical, "maria", "vanto_odbc1", "a;b}c{d=e"));
        ASSERT_NE(nullptr, database->signOn());
        EXPECT_EQ(odbc::SignOn::ODBC, database->signOn()->type());
        EXPECT_STREQ("DSN=maria; UID=vanto_odbc1; PWD={a;b}}c{d=e};", database->connectionString().cString());
        EXPECT_STREQ("DSN=maria; UID=vanto_odbc1; PWD=...;", database->displayString().cString());
        EXPECT_EQ(odbc::MySql, database->queryConnection(0)->dbmsKind());
        com::AutoreleaseScope inner;
        database->queryCommand()->execute("select 1");
        // Batch connections add the driver's option to the same texts.
        com::String text, display;
        database->connectionStrings(odbc::ConnectionKind::Batches, text, display);
        EXPECT_STREQ("DSN=maria; UID=vanto_odbc1; PWD=...; OPTION=67108864;", display.cString());
        odbc::Command* batch = database->batchCommand();
        batch->execute("select 1; select 2");
        batch->reset();
    }
    struct Case {
        std::function<odbc::Database*()> open;
        const char* shown;
    } cases[] = {
        {[&] { return odbc::Database::openMySql(&critical, "localhost:1", "vanto", "ann", "secret"); },
         "DRIVER={MariaDB Unicode}; SERVER=localhost; PORT=1; NO_SSPS=1; CHARSET=latin1; DATABASE=vanto;"
         " USER=ann; PASSWORD=...;"},
        {[&] { return odbc::Database::openSqlServer(&critical, "srv\\SQLEXPRESS", "Vanto", "ann", "secret"); },
         "DRIVER={ODBC Driver 11 for SQL Server}; SERVER=srv\\SQLEXPRESS; DATABASE=Vanto; UID=ann; PWD=...;"},
        {[&] { return odbc::Database::openFirebird(&critical, "/var/db/v.fdb", "SYSDBA", "secret"); },
         "DRIVER={Firebird/InterBase(r) driver}; DATABASE=/var/db/v.fdb; CHARSET=ISO8859_1; SENSITIVE=Y;"
         " UID=SYSDBA; PWD=...;"},
        {[&] { return odbc::Database::openAccess(&critical, "/data/old.mdb", nullptr, nullptr); },
         "DRIVER={Microsoft Access Driver (*.mdb)}; DBQ=/data/old.mdb; EXCLUSIVE=0;"},
        {[&] { return odbc::Database::openAccess(&critical, "/data/a;b.mdb", "ann", "secret"); },
         "DRIVER={Microsoft Access Driver (*.mdb)}; DBQ={/data/a;b.mdb}; EXCLUSIVE=0; UID=ann; PWD=...;"},
    };
    for (const Case& c : cases) {
        try {
            c.open();
            ADD_FAILURE() << "opened " << c.shown;
        } catch (const e::Odbc& failure) {
            std::string message = failure.traceText().cString();
            EXPECT_NE(std::string::npos, message.find("Unable to connect to ODBC database")) << message;
            std::string line = std::string(" - Connection: ") + c.shown;
            size_t at = message.find(line);
            ASSERT_NE(std::string::npos, at) << message;
            at += line.size();
            EXPECT_TRUE(at == message.size() || message[at] == '\n') << message;
            EXPECT_EQ(std::string::npos, message.find("secret")) << message;
        }
    }
}

}  // namespace odbc_database_test
