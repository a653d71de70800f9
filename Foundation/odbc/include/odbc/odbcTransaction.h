// Scope transactions and the objects that take part in them.
//
//     odbc::Transaction transaction(command);
//     ... statements, records join with transaction.add(this) ...
//     transaction.commit();
//
// Leaving the scope without commit rolls back: the server (outermost transaction of an alter
// connection only) and every participant, newest first, so that memory and database agree.
// An inner transaction that commits hands its participants to the transaction around it, so a
// later rollback of the outer one still calls them back.
//
// A commit whose link breaks before the server answers (e::CommitOutcomeUnknown) neither commits
// nor rolls back its participants: they keep what they wrote, the state in which no row is
// written twice, and wait in an UnsettledCommit until a read tells whether the server stored the
// work.
//
// What tells is what that transaction alone wrote. Where the database keeps commit marks
// (Database::setCommitMarks), the outermost commit of a transaction with participants writes a
// random token of 128 bits into its session's row of the marks, in the same statement as its COMMIT
// (a statement the session prepared once), so that the mark costs no round trip of its own: a row
// whose token no other session writes, made and committed before the session's first marked commit
// (a statement of its own on a query connection, once a session) or taken over from a session of
// this program that ended cleanly, and rewritten by each commit. The session holds the row's lock
// from that first commit until it ends; the row, on the disk before any commit that writes it, is
// never given to another session while that lock may still be waited for. The settle waits for that lock to go (the server may still be finishing the old commit
// while the program already has a new connection), then reads the row: the token there, stored;
// another, not stored; none, not stored while the mark is younger than the marks are kept, else
// not known. A row of another writer, an identity handed out again after the server crashed or a
// row version another save wrote next, tells nothing of this commit, so the participants' own rows
// are read only where the commit has no mark.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"

namespace e {
class CommitOutcomeUnknown;
}

namespace odbc {

class Command;
class Connection;
class Database;
class InTransaction;
class Transaction;

// What the rows of a participant tell of a commit whose answer was lost.
enum class CommitOutcome { Unknown, Stored, NotStored };

// How long a row of the commit marks stays without a commit before it is cleared
// (Database::clearOldCommitMarks).
constexpr int CommitMarksKeptDays = 30;

// The mark a commit wrote in its session's row of the commit marks; no slot where it wrote none.
struct CommitMark {
    com::String table;  // the marks' table
    std::int32_t slot = 0;  // the identity of the session's row, whose lock the session holds
    std::string token;  // 32 hexadecimal digits, written by this commit alone
    std::chrono::steady_clock::time_point written;
};

// Makes the table of commit marks with the columns the marks are written in, for a database whose
// schema does not make it (tests, benchmarks). The application's schema declares the same table,
// which its upgrade test holds to this one.
void createCommitMarks(Command& command, const com::String& table);

// The participants of a commit whose answer was lost. Each of them holds it until it is settled,
// until the participant joins another transaction (keeping what it wrote) or goes.
class UnsettledCommit : public com::Object {
public:
    // How long a settle waits, by default, for the session of the lost commit to end; tests that
    // see the wait run out set a shorter one (for the whole process) and put it back.
    static constexpr int SessionEndWait = 5000;
    static int sessionEndWait();
    static void setSessionEndWait(int milliseconds);

    // Settles by the commit's mark, read on the command once the session that wrote it has ended
    // (e::CommitNotYetKnown when it is still on the server after waitMilliseconds: the commit may
    // still be stored, and it stays unsettled; the same when the mark is gone and older than the
    // marks are kept). Without a mark it asks the participants, the first to join first, what
    // their rows tell, and settles by the first that tells; when none tells, as stored, so that
    // nothing is written twice. Answers whether the work was stored. A read that fails (the server
    // is still out of reach) leaves the commit unsettled and passes the failure on. Stored, the
    // participants keep what they wrote; not stored, each undoes its changes
    // (InTransaction::commitNotStored), the last to join first, and what one throws is swallowed.
    bool settle(Command& command) { return settle(command, sessionEndWait()); }
    bool settle(Command& command, int waitMilliseconds);
    // The same on a query command of the database. The loss left each connection of its pool to be
    // tested before its next command: one found gone then, or lost during the read, is made again
    // and the read repeated, a few times at most; not where the server did not answer in time.
    bool settle(Database& database);
    bool isSettled() const { return _settled; }
    // Settled: whether the work was stored.
    bool wasStored() const { return _stored; }
    std::size_t waiting() const { return _participants.size(); }
    const CommitMark& mark() const { return _mark; }

private:
    friend class InTransaction;
    friend class Transaction;
    explicit UnsettledCommit(CommitMark mark) : _mark(std::move(mark)) {}
    void join(InTransaction* participant);
    void leave(InTransaction* participant);

    std::vector<InTransaction*> _participants;  // the first to join first
    CommitMark _mark;
    bool _settled = false;
    bool _stored = false;
};

class InTransaction {
public:
    InTransaction() = default;
    InTransaction(const InTransaction&) = delete;
    InTransaction& operator=(const InTransaction&) = delete;
    virtual ~InTransaction();
    // Undo the in-memory changes made since joining the transaction.
    virtual void rollback() = 0;
    // The commit lost its answer: what was written is kept, and what rollback puts back with it,
    // until the commit is settled.
    virtual void commitUnsettled() {}
    // What the participant's rows, read on the command, tell of the unsettled commit.
    virtual CommitOutcome commitOutcome(Command&) { return CommitOutcome::Unknown; }
    // The unsettled commit did not store the work.
    virtual void commitNotStored() { rollback(); }

    Transaction* transaction() const { return _transaction; }
    // The commit whose outcome the participant waits for, or null.
    UnsettledCommit* unsettledCommit() const { return _unsettled.get(); }

private:
    friend class Transaction;
    friend class UnsettledCommit;
    // Linked both ways: a save of many rows drops each from its transaction as it goes, and a walk
    // to find each one made that save grow with the square of its rows.
    InTransaction* _next = nullptr;
    InTransaction* _previous = nullptr;
    Transaction* _transaction = nullptr;
    com::Retained<UnsettledCommit> _unsettled;
};

// Work that can read a lost commit again at once and ends once it has (an import's record, whose run
// stops at a lost connection) goes on after a commit found stored as after one that answered: what
// follows the commit in its body runs, and the body's next statement meets the lost connection
// itself. While the scope lives, a commit on this thread that loses its answer is handed to
// `settle` once its participants wait in the unsettled commit; answering true (stored), the commit
// returns as a made one, else the failure is thrown as without the scope. Scopes nest: the
// innermost answers.
class SettlingLostCommits : public com::DisableCopying {
public:
    using Settle = std::function<bool(e::CommitOutcomeUnknown&)>;
    explicit SettlingLostCommits(Settle settle);
    ~SettlingLostCommits() override;
    // The innermost scope of this thread answers for the lost commit; false without one.
    static bool storedAllTheSame(e::CommitOutcomeUnknown& unknown);

private:
    Settle _settle;
    SettlingLostCommits* _outer;
};

class Transaction : public com::DisableCopying {
public:
    explicit Transaction(Command* command);
    explicit Transaction(Command& command);
    ~Transaction() override;

    // True when the participant joined now, false when it already takes part.
    bool add(InTransaction* participant);
    void remove(InTransaction* participant);
    void commit();
    // A further command inside the same transaction, autoreleased.
    Command* newCommand();
    void restart();

    bool isOpen() const { return _connection.get() != nullptr; }
    Command* command() const { return _command.get(); }

private:
    friend class Connection;
    void begin(Command* command);
    // Releases every participant without calling it.
    void releaseParticipants();
    // Takes every participant out, the first to join first, and hands each over.
    void handOverParticipants(const std::function<void(InTransaction*)>& take);
    // Hands every participant to a new unsettled commit of the mark, which the failure then carries.
    void leaveUnsettled(e::CommitOutcomeUnknown& unknown, CommitMark& mark);
    // Takes the participant out of the list and out of this transaction.
    void dropParticipant(InTransaction* participant);

    com::Retained<Command> _command;
    com::Retained<Connection> _connection;
    InTransaction* _headOfParticipantList = nullptr;
    Transaction* _outer = nullptr;
};

}  // namespace odbc
