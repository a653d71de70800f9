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
#pragma once

#include "core/comObject.h"

namespace odbc {

class Command;
class Connection;
class Transaction;

class InTransaction {
public:
    InTransaction() = default;
    InTransaction(const InTransaction&) = delete;
    InTransaction& operator=(const InTransaction&) = delete;
    virtual ~InTransaction();
    // Undo the in-memory changes made since joining the transaction.
    virtual void rollback() = 0;

    Transaction* transaction() const { return _transaction; }

private:
    friend class Transaction;
    // Linked both ways: a save of many rows drops each from its transaction as it goes, and a walk
    // to find each one made that save grow with the square of its rows.
    InTransaction* _next = nullptr;
    InTransaction* _previous = nullptr;
    Transaction* _transaction = nullptr;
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
    // Takes the participant out of the list and out of this transaction.
    void dropParticipant(InTransaction* participant);

    com::Retained<Command> _command;
    com::Retained<Connection> _connection;
    InTransaction* _headOfParticipantList = nullptr;
    Transaction* _outer = nullptr;
};

}  // namespace odbc
