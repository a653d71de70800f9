#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "OdbcServerFixture.h"
#include "odbcConnection.h"
#include "odbcException.h"

namespace {

std::uint32_t fakeNow = 0;
std::uint32_t fakeTicks()
{
    return fakeNow;
}

class OdbcPoolServer : public OdbcServerTest {
protected:
    // Ends the session of query connection 0 from the server's side.
    void killFirstSession()
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        ASSERT_EQ(database->queryConnection(0), command->connection());
        command->execute(isMariaDB() ? "select CONNECTION_ID()" : "select pg_backend_pid()");
        ASSERT_TRUE(command->fetch());
        odbc::Integer id;
        command->getInteger(1, id);
        command->reset();
        std::string session = std::to_string(id.value());
        other(isMariaDB() ? "KILL " + session : "select pg_terminate_backend(" + session + ")");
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

std::string assertionText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const e::Assertion& assertion) {
        return assertion.traceText().cString();
    }
    return "(no assertion)";
}

TEST_P(OdbcPoolServer, PoolKeepsItsLimits)
{
    EXPECT_EQ(1, database->queryCount());
    EXPECT_EQ(0, database->alterCount());
    std::vector<com::Retained<odbc::Command>> alters;
    for (int i = 0; i < 4; ++i)
        alters.emplace_back(database->alterCommand());
    EXPECT_EQ(4, database->alterCount());
    EXPECT_FALSE(database->alterConnection(0)->autoCommit());
    EXPECT_NE(std::string::npos,
              assertionText([&] { database->alterCommand(); }).find("_alterCount<sizeOfArray(_alterArray)"));
    std::vector<com::Retained<odbc::Command>> queries;
    for (int i = 0; i < 8; ++i)
        queries.emplace_back(database->queryCommand());
    EXPECT_TRUE(database->queryConnection(7)->autoCommit());
    EXPECT_NE(std::string::npos,
              assertionText([&] { database->queryCommand(); }).find("_queryCount<sizeOfArray(_queryArray)"));
    // A command made from a command shares its connection.
    com::Retained<odbc::Command> further(alters[0]->newCommand());
    EXPECT_EQ(alters[0]->connection(), further->connection());
    EXPECT_TRUE(further->isAlter());
    EXPECT_FALSE(queries[0]->isAlter());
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
    killFirstSession();
    odbc::Connection* first = database->queryConnection(0);
    {
        // The driver may notice the end already when the statement handle is made.
        com::AutoreleaseScope scope;
        EXPECT_THROW(database->queryCommand()->execute("insert into [K] values (1)"), e::LostConnection);
    }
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
    killFirstSession();
    {
        com::AutoreleaseScope scope;
        EXPECT_THROW(database->queryCommand()->execute("select 1"), e::LostConnection);
    }
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    command->execute("select 42");
    ASSERT_TRUE(command->fetch());
    odbc::Integer value;
    command->getInteger(1, value);
    EXPECT_EQ(42, value.value());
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

ODBC_ON_BOTH_SERVERS(OdbcPoolServer);

}  // namespace
