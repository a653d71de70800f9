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
// written twice, and wait in an UnsettledCommit until a read of their rows tells whether the
// server stored the work.
#pragma once

#include <functional>
#include <vector>

#include "core/comObject.h"

namespace e {
class CommitOutcomeUnknown;
}

namespace odbc {

class Command;
class Connection;
class InTransaction;
class Transaction;

// What the rows of a participant tell of a commit whose answer was lost.
enum class CommitOutcome { Unknown, Stored, NotStored };

// The participants of a commit whose answer was lost. Each of them holds it until it is settled,
// until the participant joins another transaction (keeping what it wrote) or goes.
class UnsettledCommit : public com::Object {
public:
    // Asks the participants, the first to join first, what their rows read on the command tell,
    // and settles by the first that tells; when none tells, as stored, so that nothing is written
    // twice. Answers whether the work was stored. A read that fails (the server is still out of
    // reach) leaves the commit unsettled and passes the failure on. Stored, the participants keep
    // what they wrote; not stored, each undoes its changes (InTransaction::commitNotStored), the
    // last to join first, and what one throws is swallowed.
    bool settle(Command& command);
    bool isSettled() const { return _settled; }
    std::size_t waiting() const { return _participants.size(); }

private:
    friend class InTransaction;
    friend class Transaction;
    UnsettledCommit() = default;
    void join(InTransaction* participant);
    void leave(InTransaction* participant);

    std::vector<InTransaction*> _participants;  // the first to join first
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
    // Hands every participant to a new unsettled commit, which the failure then carries.
    void leaveUnsettled(e::CommitOutcomeUnknown& unknown);
    // Takes the participant out of the list and out of this transaction.
    void dropParticipant(InTransaction* participant);

    com::Retained<Command> _command;
    com::Retained<Connection> _connection;
    InTransaction* _headOfParticipantList = nullptr;
    Transaction* _outer = nullptr;
};

}  // namespace odbc
