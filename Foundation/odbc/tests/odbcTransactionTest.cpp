#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "OdbcServerFixture.h"
#include "SocketRelay.h"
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

// A participant that tells by whether its row of [T] is there, as a record tells of a new row.
struct Inserted : odbc::InTransaction {
    explicit Inserted(int key) : id(key) {}
    void rollback() override {}
    odbc::CommitOutcome commitOutcome(odbc::Command& command) override
    {
        command.execute(com::String::formatted("select count(*) from [T] where [Id] = %d", id));
        odbc::Integer count;
        EXPECT_TRUE(command.fetch());
        command.getInteger(1, count);
        command.reset();
        return count.value() > 0 ? odbc::CommitOutcome::Stored : odbc::CommitOutcome::NotStored;
    }
    int id;
};

class OdbcTransactionServer : public OdbcServerTest {
protected:
    // Inserts the row of [T] in a transaction the participant joins, the commit losing its answer
    // as given; the commit left unsettled, if any.
    com::Retained<odbc::UnsettledCommit> save(odbc::InTransaction& participant, int id, odbc::CommitLoss loss)
    {
        com::Retained<odbc::UnsettledCommit> unsettled;
        com::AutoreleaseScope scope;
        odbc::Command* command = database->alterCommand();
        odbc::Transaction transaction(command);
        transaction.add(&participant);
        command->execute(com::String::formatted("insert into [T] values (%d)", id));
        odbc::injectCommitLoss(loss);
        try {
            transaction.commit();
        } catch (const e::CommitOutcomeUnknown& unknown) {
            unsettled = unknown.commit();
        }
        EXPECT_EQ(loss != odbc::CommitLoss::None, unsettled.get() != nullptr);
        return unsettled;
    }
};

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

// Where the database keeps commit marks, a commit whose answer was lost is settled by the token it
// wrote into its session's row, never by its participants' rows, which another writer may have
// written since (here they tell the opposite, and are not asked). A session's later commits rewrite
// its row and the session after a lost one makes its own.
TEST_P(OdbcTransactionServer, ALostCommitIsSettledByTheMarkItAloneWrote)
{
    run("create table [T] ([Id] int primary key)");
    keepCommitMarks();
    const std::string marks = "select count(*) from " + quoted("CommitMark");
    int id = 0;
    for (odbc::CommitLoss loss : {odbc::CommitLoss::Committed, odbc::CommitLoss::RolledBack}) {
        const bool committed = loss == odbc::CommitLoss::Committed;
        SCOPED_TRACE(committed ? "committed" : "rolled back");
        std::vector<std::string> log;
        Waiting a(log, "a", committed ? odbc::CommitOutcome::NotStored : odbc::CommitOutcome::Stored);
        save(a, ++id, odbc::CommitLoss::None);
        save(a, ++id, odbc::CommitLoss::None);
        com::Retained<odbc::UnsettledCommit> unsettled = save(a, ++id, loss);
        ASSERT_NE(nullptr, unsettled.get());
        EXPECT_NE(0, unsettled->mark().slot) << "the session's row, rewritten by the commit";
        EXPECT_EQ(committed ? "1" : "2", other(marks).substr(0, 1));
        com::AutoreleaseScope scope;
        EXPECT_EQ(committed, unsettled->settle(*database->queryCommand()));
        // Not stored, it undoes its work.
        const std::vector<std::string> told =
            committed ? std::vector<std::string>{"unsettled a"} : std::vector<std::string>{"unsettled a", "a"};
        EXPECT_EQ(told, log);
        EXPECT_EQ(committed ? "1" : "0",
                  other("select count(*) from " + quoted("T") + " where " + quoted("Id") + " = " + std::to_string(id))
                      .substr(0, 1));
    }
}

// A session's row deleted under it (by hand, or made by a first commit that rolled back) is made
// again by its next commit: a commit is never stored without its mark, so a lost one that was
// stored settles stored, one rolled back not stored, and the session keeps one row.
TEST_P(OdbcTransactionServer, ACommitMakesItsSessionsRowAgainWhereItIsGone)
{
    run("create table [T] ([Id] int primary key)");
    keepCommitMarks();
    const std::string marks = "select count(*) from " + quoted("CommitMark");
    int id = 0;
    for (odbc::CommitLoss loss : {odbc::CommitLoss::Committed, odbc::CommitLoss::RolledBack}) {
        const bool committed = loss == odbc::CommitLoss::Committed;
        std::vector<std::string> log;
        Waiting a(log, "a", committed ? odbc::CommitOutcome::NotStored : odbc::CommitOutcome::Stored);
        other("delete from " + quoted("CommitMark"));
        save(a, ++id, odbc::CommitLoss::None);
        save(a, ++id, odbc::CommitLoss::None);
        other("delete from " + quoted("CommitMark"));
        save(a, ++id, odbc::CommitLoss::None);
        EXPECT_EQ("1", other(marks).substr(0, 1));
        other("delete from " + quoted("CommitMark"));
        com::Retained<odbc::UnsettledCommit> unsettled = save(a, ++id, loss);
        ASSERT_NE(nullptr, unsettled.get());
        EXPECT_EQ(committed ? "1" : "0", other(marks).substr(0, 1));
        com::AutoreleaseScope scope;
        EXPECT_EQ(committed, unsettled->settle(*database->queryCommand()));
        const std::vector<std::string> told =
            committed ? std::vector<std::string>{"unsettled a"} : std::vector<std::string>{"unsettled a", "a"};
        EXPECT_EQ(told, log);
    }
}

// The mark goes in the text that commits, and a mark the server refuses stores nothing: neither
// server runs the COMMIT after a statement of the text that failed. The commit fails as a refused
// COMMIT does (not as a lost one), and the transaction rolls back with its participants.
TEST_P(OdbcTransactionServer, ACommitWhoseMarkIsRefusedStoresNothing)
{
    run("create table [T] ([Id] int primary key)");
    keepCommitMarks();
    std::vector<std::string> log;
    Waiting a(log, "a");
    save(a, 1, odbc::CommitLoss::None);
    other(isMariaDB() ? "rename table `CommitMark` to `CommitMarkAway`"
                      : "alter table \"CommitMark\" rename to \"CommitMarkAway\"");
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->alterCommand();
        odbc::Transaction transaction(command);
        transaction.add(&a);
        command->execute("insert into [T] values (2)");
        try {
            transaction.commit();
            FAIL() << "committed";
        } catch (const e::CommitOutcomeUnknown&) {
            FAIL() << "taken for a lost commit";
        } catch (const e::Odbc&) {
        }
    }
    EXPECT_EQ((std::vector<std::string>{"a"}), log);
    EXPECT_EQ("1\n", other("select " + quoted("Id") + " from " + quoted("T")));
    // The connection serves on.
    other(isMariaDB() ? "rename table `CommitMarkAway` to `CommitMark`"
                      : "alter table \"CommitMarkAway\" rename to \"CommitMark\"");
    save(a, 3, odbc::CommitLoss::None);
    EXPECT_EQ("1\n3\n", other("select " + quoted("Id") + " from " + quoted("T") + " order by " + quoted("Id")));
}

// The clearing of old marks takes a row only once its session is gone: a program left open a month
// keeps its row. A's commit is rolled back but loses its answer, its row a month old; another
// workstation saves the same record (so the row version A would have written is there) and a third
// signs in and clears A's row. A's settle finds its mark gone, which a stored commit would have
// written just now: not stored, and its participant, whose rows would say stored, is not asked.
TEST_P(OdbcTransactionServer, AMarkClearedAfterItsCommitWasLostSettlesNotStored)
{
    run("create table [T] ([Id] int primary key)");
    keepCommitMarks();
    const std::string marks = "select count(*) from " + quoted("CommitMark");
    const std::string monthOld = "update " + quoted("CommitMark") + " set " + quoted("_modified") + " = " +
        (isMariaDB() ? "CURRENT_TIMESTAMP - INTERVAL 40 DAY" : "CURRENT_TIMESTAMP - INTERVAL '40 days'");
    std::vector<std::string> log;
    Waiting a(log, "a", odbc::CommitOutcome::Stored);
    save(a, 1, odbc::CommitLoss::None);
    other(monthOld);
    database->clearOldCommitMarks();
    EXPECT_EQ("1", other(marks).substr(0, 1)) << "the session still holds its row";

    com::Retained<odbc::UnsettledCommit> unsettled = save(a, 2, odbc::CommitLoss::RolledBack);
    ASSERT_NE(nullptr, unsettled.get());
    // The server lets the lost session's lock go a moment after its link.
    for (int tries = 0; tries < 100 && other(marks).substr(0, 1) != "0"; ++tries) {
        database->clearOldCommitMarks();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ("0", other(marks).substr(0, 1));
    log.clear();
    com::AutoreleaseScope scope;
    // Read forty days after the loss (the mark's time put back), a mark gone tells nothing: a stored
    // one could have been cleared by then. Not known, never stored, and the commit stays unsettled.
    odbc::CommitMark& mark = const_cast<odbc::CommitMark&>(unsettled->mark());
    const auto written = mark.written;
    mark.written -= std::chrono::hours(24 * 40);
    try {
        unsettled->settle(*database->queryCommand());
        FAIL() << "settled";
    } catch (const e::CommitNotYetKnown& old) {
        EXPECT_TRUE(old.markCleared());
        EXPECT_EQ("The mark of the commit whose connection was lost has been cleared as old\n"
                  " - Whether the changes were stored can no longer be told: read them again",
                  std::string(old.traceText().cString()));
    }
    EXPECT_FALSE(unsettled->isSettled());
    mark.written = written;
    EXPECT_FALSE(unsettled->settle(*database->queryCommand()));
    EXPECT_EQ((std::vector<std::string>{"a"}), log);
}

// The link goes while the commit is on its way, and the server commits after the client has seen
// the loss: a read at once would find nothing stored. The settle waits for the session that made
// the commit to end; while it lasts, past the time given, it cannot tell yet, and the commit stays
// unsettled. The same for a session's first marked commit, whose row was made and committed just
// before it, and for a later one.
TEST_P(OdbcTransactionServer, ASettleWaitsForTheSessionOfTheLostCommitToEnd)
{
    run("create table [T] ([Id] int primary key)");
    keepCommitMarks();
    testing_support::SocketRelay relay(isMariaDB() ? "socket" : ".s.PGSQL.5432",
                                       testsupport::socketAt(server(), testsupport::serverAddress(server())));
    com::Retained<odbc::Database> relayed;
    {
        com::AutoreleaseScope opening;
        relayed = odbc::Database::open(
            &critical,
            testsupport::connectionString(server(), databaseName, isMariaDB() ? relay.path() : relay.folder()).c_str(),
            "relayed");
    }
    relayed->setCommitMarks("CommitMark");
    const std::string ids = "select " + quoted("Id") + " from " + quoted("T") + " order by " + quoted("Id");
    auto insert = [&](odbc::InTransaction& row, int id, bool cut) {
        com::Retained<odbc::UnsettledCommit> unsettled;
        com::AutoreleaseScope scope;
        odbc::Command* command = relayed->alterCommand();
        odbc::Transaction transaction(command);
        transaction.add(&row);
        command->execute(com::String::formatted("insert into [T] values (%d)", id));
        // The commit waits on its way while the client sees its link go.
        if (cut)
            odbc::beforeNextCommit([&](odbc::Connection& connection) { relay.cutAtNextSend(commitBytes(connection)); });
        try {
            transaction.commit();
            EXPECT_FALSE(cut) << "committed";
        } catch (const e::CommitOutcomeUnknown& unknown) {
            unsettled = unknown.commit();
        }
        return unsettled;
    };
    for (bool committedBefore : {false, true}) {
        SCOPED_TRACE(committedBefore ? "a later commit of its session" : "the first commit of its session");
        Inserted before(2), row(committedBefore ? 3 : 1);
        if (committedBefore)
            insert(before, 2, false);
        com::Retained<odbc::UnsettledCommit> unsettled = insert(row, row.id, true);
        ASSERT_NE(nullptr, unsettled.get());
        com::AutoreleaseScope scope;
        try {
            unsettled->settle(*database->queryCommand(), 100);
            FAIL() << "settled";
        } catch (const e::CommitNotYetKnown& early) {
            EXPECT_EQ(0u,
                      std::string(early.traceText().cString())
                          .find("The server has not yet ended the session of the commit whose connection was lost\n"));
        }
        EXPECT_FALSE(unsettled->isSettled());
        EXPECT_EQ(committedBefore ? "1\n2\n" : "", other(ids));
        // The server gets the commit a fifth of a second into the next settle, which waits for the
        // session to end and then reads what it stored.
        relay.sendHeld(std::chrono::milliseconds(200));
        EXPECT_TRUE(unsettled->settle(*database->queryCommand()));
        EXPECT_TRUE(relay.cutFinished());
        EXPECT_EQ(committedBefore ? "1\n2\n3\n" : "1\n", other(ids));
    }
    relayed.clear();
}

ODBC_ON_BOTH_SERVERS(OdbcTransactionServer);

}  // namespace odbc_transaction_test
