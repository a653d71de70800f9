#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdbcServerFixture.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"

namespace odbc_transaction_test {

// A participant that records the order of its call backs.
struct Record : odbc::InTransaction {
    Record(std::vector<std::string>& callLog, std::string participant, bool failing = false)
        : log(callLog), name(std::move(participant)), throws(failing)
    {}
    void rollback() override
    {
        log.push_back(name);
        if (throws)
            throw e::Failure("participant failed");
    }
    std::vector<std::string>& log;
    std::string name;
    bool throws;
};

using OdbcTransactionServer = OdbcServerTest;

// Every connection reads at READ COMMITTED, as the server's session says: a transaction that read
// a row reads it again as another session has committed it since, on MariaDB too, whose sessions
// otherwise repeat their first read.
TEST_P(OdbcTransactionServer, TransactionsReadWhatOthersCommitted)
{
    run("create table [T] ([Id] int primary key, [N] int)");
    run("insert into [T] values (1, 41)");
    com::AutoreleaseScope scope;
    auto single = [](odbc::Command* command, const char* sql) {
        command->execute(sql);
        odbc::Char<40> text;
        EXPECT_TRUE(command->fetch());
        command->getChar(1, text);
        command->reset();
        return std::string(text.text());
    };
    const char* level = isMariaDB() ? "select @@tx_isolation" : "show transaction_isolation";
    EXPECT_EQ(isMariaDB() ? "READ-COMMITTED" : "read committed", single(database->queryCommand(), level));
    odbc::Command* command = database->alterCommand();
    EXPECT_EQ(isMariaDB() ? "READ-COMMITTED" : "read committed", single(command, level));
    odbc::Transaction transaction(command);
    EXPECT_EQ("41", single(command, "select [N] from [T]"));
    other("update " + quoted("T") + " set " + quoted("N") + " = 42");
    EXPECT_EQ("42", single(command, "select [N] from [T]"));
    transaction.commit();
    // MariaDB's sessions keep grouped sub-selects whole and, up to 64 MB, in memory, on both
    // connections.
    if (isMariaDB())
        for (odbc::Command* each : {database->queryCommand(), command}) {
            EXPECT_EQ("67108864 67108864 1",
                      single(each,
                             "select concat(@@tmp_table_size, ' ', @@max_heap_table_size, ' ', "
                             "@@optimizer_switch like '%split_materialized=off%')"));
        }
}

TEST_P(OdbcTransactionServer, CommitReachesTheServerOnceAndCallsNobody)
{
    run("create table [T] ([Id] int primary key)");
    std::vector<std::string> log;
    Record a(log, "a");
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->alterCommand();
        odbc::Transaction outer(command);
        EXPECT_TRUE(outer.add(&a));
        EXPECT_FALSE(outer.add(&a));
        {
            odbc::Transaction inner(command);
            command->execute("insert into [T] values (1)");
            inner.commit();
        }
        // The inner commit made no server commit: another session sees nothing yet.
        EXPECT_EQ("", other("select " + quoted("Id") + " from " + quoted("T")));
        outer.commit();
        outer.commit();
    }
    EXPECT_EQ("1\n", other("select " + quoted("Id") + " from " + quoted("T")));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(nullptr, a.transaction());
}

TEST_P(OdbcTransactionServer, RollbackCallsParticipantsNewestFirstIncludingCommittedInnerOnes)
{
    run("create table [T] ([Id] int primary key)");
    std::vector<std::string> log;
    Record a(log, "a"), b(log, "b", true), c(log, "c"), d(log, "d");
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->alterCommand();
        odbc::Transaction outer(*command);
        outer.add(&a);
        {
            odbc::Transaction inner(outer.newCommand());
            inner.add(&b);
            inner.add(&c);
            command->execute("insert into [T] values (1)");
            inner.commit();
        }
        EXPECT_EQ(&outer, b.transaction());
        {
            Record gone(log, "gone");
            outer.add(&gone);
        }
        outer.add(&d);
    }
    // b throws, yet every participant is called once, newest first.
    EXPECT_EQ((std::vector<std::string>{"d", "c", "b", "a"}), log);
    EXPECT_EQ("", other("select " + quoted("Id") + " from " + quoted("T")));
    EXPECT_EQ(nullptr, b.transaction());
}

// Participants that leave from the oldest end, the middle and the newest end, some of them handed
// over by an inner commit: the rest are still called back, each once, newest first.
TEST_P(OdbcTransactionServer, ParticipantsLeavingFromAnyPlaceLeaveTheRestInOrder)
{
    std::vector<std::string> log;
    Record a(log, "a"), b(log, "b"), c(log, "c"), d(log, "d"), e(log, "e"), f(log, "f");
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->alterCommand();
        odbc::Transaction outer(command);
        outer.add(&a);
        outer.add(&b);
        {
            odbc::Transaction inner(outer.newCommand());
            inner.add(&c);
            inner.add(&d);
            inner.add(&e);
            inner.remove(&d);
            inner.commit();
        }
        outer.add(&f);
        outer.remove(&a);
        outer.remove(&f);
        outer.remove(&c);
        EXPECT_EQ(nullptr, c.transaction());
        outer.add(&d);
    }
    EXPECT_EQ((std::vector<std::string>{"d", "e", "b"}), log);
    for (const Record* each : {&a, &b, &c, &d, &e, &f})
        EXPECT_EQ(nullptr, each->transaction()) << each->name;
}

TEST_P(OdbcTransactionServer, MisuseIsAnAssertion)
{
    std::vector<std::string> log;
    Record a(log, "a");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->alterCommand();
    odbc::Transaction outer(command);
    odbc::Transaction inner(command);
    try {
        outer.commit();
        FAIL() << "committed";
    } catch (const e::Assertion& failure) {
        EXPECT_NE(nullptr, strstr(failure.traceText().cString(), "_headOfTransactionList==transaction"));
    }
    inner.add(&a);
    EXPECT_THROW(outer.add(&a), e::Assertion);
    EXPECT_THROW(outer.remove(&a), e::Assertion);
    EXPECT_THROW(outer.add(nullptr), e::Assertion);
    inner.remove(&a);
    inner.commit();
    outer.commit();
    EXPECT_TRUE(log.empty());
}

TEST_P(OdbcTransactionServer, QueryCommandTransactionsCallParticipantsWithoutTheServer)
{
    run("create table [T] ([Id] int primary key)");
    std::vector<std::string> log;
    Record a(log, "a");
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        odbc::Transaction transaction(command);
        transaction.add(&a);
        command->execute("insert into [T] values (1)");
    }
    // Auto-commit: the row stays, the participant is called back.
    EXPECT_EQ("1\n", other("select " + quoted("Id") + " from " + quoted("T")));
    EXPECT_EQ((std::vector<std::string>{"a"}), log);
}

TEST_P(OdbcTransactionServer, RestartOpensACommittedTransactionAgain)
{
    run("create table [T] ([Id] int primary key)");
    std::vector<std::string> log;
    Record a(log, "a");
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->alterCommand();
        odbc::Transaction transaction(command);
        command->execute("insert into [T] values (1)");
        transaction.restart();  // open: nothing happens
        transaction.commit();
        EXPECT_FALSE(transaction.isOpen());
        transaction.restart();
        EXPECT_TRUE(transaction.isOpen());
        transaction.add(&a);
        transaction.newCommand()->execute("insert into [T] values (2)");
    }
    // The first part was committed; the restarted one rolled back with its participant.
    EXPECT_EQ("1\n", other("select " + quoted("Id") + " from " + quoted("T")));
    EXPECT_EQ((std::vector<std::string>{"a"}), log);
}

ODBC_ON_BOTH_SERVERS(OdbcTransactionServer);

}  // namespace odbc_transaction_test
