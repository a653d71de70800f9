#include <gtest/gtest.h>

#include <memory>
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

// A participant that tells what its rows say of a commit whose answer was lost, and logs what it
// is told and asked.
struct Waiting : odbc::InTransaction {
    Waiting(std::vector<std::string>& callLog, std::string participant,
            odbc::CommitOutcome tells = odbc::CommitOutcome::Unknown)
        : log(callLog), name(std::move(participant)), outcome(tells)
    {}
    void rollback() override { log.push_back(name); }
    void commitUnsettled() override { log.push_back("unsettled " + name); }
    odbc::CommitOutcome commitOutcome(odbc::Command&) override
    {
        log.push_back("asked " + name);
        return outcome;
    }
    std::vector<std::string>& log;
    std::string name;
    odbc::CommitOutcome outcome;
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

// The session ends while the server commits: the client cannot tell whether the row went in. The
// commit fails as a lost connection whose outcome is unknown; nobody is called back, and the
// participants wait for a read to settle it.
TEST_P(OdbcTransactionServer, ACommitThatLosesItsLinkLeavesItsParticipantsUnsettled)
{
    run("create table [T] ([Id] int primary key)");
    std::vector<std::string> log;
    Waiting a(log, "a"), b(log, "b", odbc::CommitOutcome::NotStored), c(log, "c", odbc::CommitOutcome::Stored);
    com::Retained<odbc::UnsettledCommit> unsettled;
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->alterCommand();
        odbc::Transaction transaction(command);
        transaction.add(&a);
        transaction.add(&b);
        transaction.add(&c);
        command->execute("insert into [T] values (1)");
        killSession(command);
        try {
            transaction.commit();
            FAIL() << "committed";
        } catch (const e::LostConnection& lost) {
            auto* unknown = dynamic_cast<const e::CommitOutcomeUnknown*>(&lost);
            ASSERT_NE(nullptr, unknown);
            const std::string text = lost.traceText().cString();
            EXPECT_EQ(0u,
                      text.find("Lost ODBC connection during commit\n - The changes may have been stored: read "
                                "them again before making them again\nError accessing ODBC database\n"
                                " - Function: SQLEndTran(connection, commit)\n"))
                << text;
            unsettled = unknown->commit();
        }
        EXPECT_FALSE(transaction.isOpen());
        EXPECT_TRUE(command->connection()->isLost());
    }
    ASSERT_NE(nullptr, unsettled.get());
    EXPECT_EQ((std::vector<std::string>{"unsettled a", "unsettled b", "unsettled c"}), log);
    EXPECT_EQ(3u, unsettled->waiting());
    EXPECT_EQ(unsettled.get(), b.unsettledCommit());
    EXPECT_EQ(nullptr, b.transaction());
    log.clear();

    // The first participant whose rows tell decides, and the rest are not asked; not stored, each
    // undoes its changes, the last to join first.
    com::AutoreleaseScope scope;
    EXPECT_FALSE(unsettled->settle(*database->queryCommand()));
    EXPECT_EQ((std::vector<std::string>{"asked a", "asked b", "c", "b", "a"}), log);
    EXPECT_TRUE(unsettled->isSettled());
    EXPECT_EQ(0u, unsettled->waiting());
    EXPECT_EQ(nullptr, a.unsettledCommit());
    EXPECT_EQ("", other("select " + quoted("Id") + " from " + quoted("T")));
    // The lost connection is made again for the next command.
    database->alterCommand()->execute("insert into [T] values (2)");
}

// A commit whose answer was lost after the server committed, or after it rolled back: the row is
// there or not, as the server left it; participants that join another transaction or go leave the
// commit, and a commit none of whose participants can tell counts as stored.
TEST_P(OdbcTransactionServer, AnAnswerLostAtTheCommitKeepsWhatTheServerDid)
{
    run("create table [T] ([Id] int primary key)");
    for (odbc::CommitLoss loss : {odbc::CommitLoss::Committed, odbc::CommitLoss::RolledBack}) {
        const bool committed = loss == odbc::CommitLoss::Committed;
        SCOPED_TRACE(committed ? "committed" : "rolled back");
        other("delete from " + quoted("T"));
        std::vector<std::string> log;
        Waiting a(log, "a"), b(log, "b");
        auto gone = std::make_unique<Waiting>(log, "gone");
        com::Retained<odbc::UnsettledCommit> unsettled;
        {
            com::AutoreleaseScope scope;
            odbc::Command* command = database->alterCommand();
            odbc::Transaction transaction(command);
            for (Waiting* each : {&a, gone.get(), &b})
                transaction.add(each);
            command->execute("insert into [T] values (1)");
            odbc::injectCommitLoss(loss);
            try {
                transaction.commit();
                FAIL() << "committed";
            } catch (const e::CommitOutcomeUnknown& unknown) {
                unsettled = unknown.commit();
            }
        }
        EXPECT_EQ(committed ? "1\n" : "", other("select " + quoted("Id") + " from " + quoted("T")));
        ASSERT_NE(nullptr, unsettled.get());
        gone.reset();
        {
            com::AutoreleaseScope scope;
            odbc::Command* command = database->alterCommand();
            odbc::Transaction again(command);
            again.add(&b);
            EXPECT_EQ(nullptr, b.unsettledCommit());
            command->execute("insert into [T] values (2)");
            again.commit();
        }
        EXPECT_EQ(1u, unsettled->waiting());
        log.clear();
        com::AutoreleaseScope scope;
        EXPECT_TRUE(unsettled->settle(*database->queryCommand()));
        EXPECT_EQ((std::vector<std::string>{"asked a"}), log);
        EXPECT_EQ(committed ? "1\n2\n" : "2\n",
                  other("select " + quoted("Id") + " from " + quoted("T") + " order by " + quoted("Id")));
    }
}

ODBC_ON_BOTH_SERVERS(OdbcTransactionServer);

}  // namespace odbc_transaction_test
