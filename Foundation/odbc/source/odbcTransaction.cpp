/*
 * Runs transactions, nested ones included, and keeps the participants whose state in memory has to
 * follow the outcome on the server. Committing an inner transaction hands its participants to the
 * outer one, while committing the outermost lets them go. A transaction destroyed while still open
 * is rolled back, and its participants are called back. When a commit's outcome is unknown, the
 * participants move to an UnsettledCommit, which finds out later and tells them if nothing was
 * stored.
 */
#include "odbc/odbcTransaction.h"

#include <atomic>

#include "core/comException.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcException.h"
#include "odbcCommitMarks.h"

namespace odbc {

// Both lists hold plain pointers, so a participant has to leave them before it is gone. No
// exception may escape a destructor.
InTransaction::~InTransaction()
{
    if (_transaction) {
        try {
            _transaction->remove(this);
        } catch (...) {
        }
    }
    if (_unsettled)
        _unsettled->leave(this);
}

namespace {
std::atomic<int> defaultSessionEndWait{UnsettledCommit::SessionEndWait};
thread_local SettlingLostCommits* innermostSettling = nullptr;
}  // namespace

// Handlers form a stack for each thread, linked through _outer. They must be destroyed on the same
// thread in reverse order, or the destructor would restore the wrong one.
SettlingLostCommits::SettlingLostCommits(Settle settle) : _settle(std::move(settle)), _outer(innermostSettling)
{
    innermostSettling = this;
}

SettlingLostCommits::~SettlingLostCommits() { innermostSettling = _outer; }

// Only the innermost handler is asked. With none on this thread the answer is false, and commit
// throws on.
bool SettlingLostCommits::storedAllTheSame(e::CommitOutcomeUnknown& unknown)
{
    return innermostSettling != nullptr && innermostSettling->_settle(unknown);
}

int UnsettledCommit::sessionEndWait() { return defaultSessionEndWait.load(); }

void UnsettledCommit::setSessionEndWait(int milliseconds) { defaultSessionEndWait.store(milliseconds); }

// Each participant holds a reference to the commit, so the commit lives at least as long as one of
// them is waiting.
void UnsettledCommit::join(InTransaction* participant)
{
    _participants.push_back(participant);
    participant->_unsettled = this;
}

void UnsettledCommit::leave(InTransaction* participant)
{
    // The participant's reference may be the last one.
    com::Retained<UnsettledCommit> self(this);
    std::erase(_participants, participant);
    participant->_unsettled.clear();
}

bool UnsettledCommit::settle(Command& command, int waitMilliseconds)
{
    if (_settled)
        return _stored;
    com::Retained<UnsettledCommit> self(this);
    // A mark alone tells: the participants' rows may be another writer's since.
    CommitOutcome outcome = CommitOutcome::Unknown;
    // Slot 0 means that there is no mark. The participants are then asked in turn until one knows
    // the outcome.
    if (_mark.slot != 0)
        outcome = commitmarks::read(command, _mark, waitMilliseconds);
    else
        for (std::size_t i = 0; i < _participants.size() && outcome == CommitOutcome::Unknown; ++i)
            outcome = _participants[i]->commitOutcome(command);
    // An outcome that is still unknown counts as stored, so participants are told otherwise only
    // on a definite NotStored.
    const bool stored = outcome != CommitOutcome::NotStored;
    // Set before the participants are called, so one that asks again during its call gets the
    // answer at once.
    _settled = true;
    _stored = stored;
    // One at a time from the list, which a participant going during another's call leaves.
    while (!_participants.empty()) {
        InTransaction* participant = _participants.back();
        _participants.pop_back();
        participant->_unsettled.clear();
        if (stored)
            continue;
        try {
            participant->commitNotStored();
        } catch (...) {
        }
    }
    return stored;
}

bool UnsettledCommit::settle(Database& database)
{
    // A connection lost while reading the outcome leaves the commit unsettled, so asking again is
    // possible. With LostConnectionRetries at 2 there would be at most three passes.
    for (int tries = 0;; ++tries) {
        com::AutoreleaseScope scope;
        try {
            Command* command = database.queryCommand();
            bool stored = false;
            retryAfterLostConnection(command, [&] { stored = settle(*command); });
            return stored;
        } catch (e::LostConnection& lost) {
            // A server that did not answer in time is not asked again at once.
            if (tries >= LostConnectionRetries || lost.unansweredFor() > 0)
                throw;
        }
    }
}

Transaction::Transaction(Command* command)
{
    com::Object::assertValid(command, "command", __FILE__, __LINE__);
    if (!command->connection())
        throw e::Assertion("command->connection()", __FILE__, __LINE__);
    begin(command);
}

Transaction::Transaction(Command& command)
{
    if (!command.connection())
        throw e::Assertion("command.connection()", __FILE__, __LINE__);
    begin(&command);
}

void Transaction::begin(Command* command) { command->connection()->begin(this, command); }

// Joining twice has no effect and returns false. New participants go to the head, so a rollback
// calls the latest one first.
bool Transaction::add(InTransaction* participant)
{
    if (!participant)
        throw e::Assertion("rollback", __FILE__, __LINE__);
    if (participant->_transaction == this)
        return false;
    if (participant->_transaction)
        throw e::Assertion("rollback->_transaction==0", __FILE__, __LINE__);
    // What it wrote in the unsettled commit stands until this transaction ends.
    if (participant->_unsettled)
        participant->_unsettled->leave(participant);
    participant->_next = _headOfParticipantList;
    participant->_previous = nullptr;
    if (_headOfParticipantList)
        _headOfParticipantList->_previous = participant;
    participant->_transaction = this;
    _headOfParticipantList = participant;
    return true;
}

void Transaction::remove(InTransaction* participant)
{
    if (!participant)
        return;
    if (participant->_transaction != this)
        throw e::Assertion("rollback->_transaction==this", __FILE__, __LINE__);
    dropParticipant(participant);
}

void Transaction::dropParticipant(InTransaction* participant)
{
    if (participant->_previous)
        participant->_previous->_next = participant->_next;
    else
        _headOfParticipantList = participant->_next;
    if (participant->_next)
        participant->_next->_previous = participant->_previous;
    participant->_next = nullptr;
    participant->_previous = nullptr;
    participant->_transaction = nullptr;
}

void Transaction::commit()
{
    if (!_connection)
        return;
    // Taken before the connection commits, so that what follows does not depend on the members
    // still being set.
    Transaction* outer = _outer;
    com::Retained<Connection> connection(_connection);
    // Only what has participants is ever settled.
    CommitMark mark;
    if (!outer && _headOfParticipantList)
        connection->markCommit(mark);
    try {
        connection->commit(this, mark);
    } catch (e::CommitOutcomeUnknown& unknown) {
        // Comes before the handler is asked, because it attaches the unsettled commit to the
        // exception the handler receives.
        leaveUnsettled(unknown, mark);
        // Stored: the participants keep what they wrote, as after a commit that answered.
        if (SettlingLostCommits::storedAllTheSame(unknown))
            return;
        throw;
    }
    if (outer) {
        // The server work of an inner transaction stays part of the outer one, so its
        // participants must still be called back should the outer transaction roll back.
        // They move oldest first, so that the outer list stays newest first.
        handOverParticipants([outer](InTransaction* participant) { outer->add(participant); });
        return;
    }
    releaseParticipants();
}

// Goes from the oldest participant to the newest. Each is dropped before take gets it, since add
// refuses a participant that still belongs to another transaction.
void Transaction::handOverParticipants(const std::function<void(InTransaction*)>& take)
{
    InTransaction* oldest = _headOfParticipantList;
    while (oldest && oldest->_next)
        oldest = oldest->_next;
    while (InTransaction* participant = oldest) {
        // Read first, because dropParticipant clears the link.
        oldest = participant->_previous;
        dropParticipant(participant);
        take(participant);
    }
}

// The mark is moved into the new commit and must not be used afterwards. Each participant joins
// before commitUnsettled is called, so it already has its reference by then.
void Transaction::leaveUnsettled(e::CommitOutcomeUnknown& unknown, CommitMark& mark)
{
    com::Retained<UnsettledCommit> unsettled;
    unsettled.adopt(new UnsettledCommit(std::move(mark)));
    handOverParticipants([&unsettled](InTransaction* participant) {
        unsettled->join(participant);
        participant->commitUnsettled();
    });
    unknown.setCommit(unsettled);
}

void Transaction::releaseParticipants()
{
    while (InTransaction* participant = _headOfParticipantList)
        dropParticipant(participant);
}

Command* Transaction::newCommand()
{
    if (!_connection)
        throw e::Assertion("_connection", __FILE__, __LINE__);
    return _connection->newCommand();
}

// Begins again with the command from the first start, and does nothing while the transaction is
// still open.
void Transaction::restart()
{
    if (!_command)
        throw e::Assertion("_command", __FILE__, __LINE__);
    if (_connection)
        return;
    if (!_command->connection())
        throw e::Assertion("command->connection()", __FILE__, __LINE__);
    begin(_command.get());
}

// If the rollback on the server throws, the participants are released without being called back.
// Otherwise those still listed are called newest first, and an exception from one does not keep
// the rest from their turn.
Transaction::~Transaction()
{
    bool callBack = true;
    if (_connection) {
        try {
            _connection->rollback(this);
        } catch (...) {
            releaseParticipants();
            callBack = false;
        }
    }
    _command.clear();
    if (!callBack)
        return;
    while (InTransaction* participant = _headOfParticipantList) {
        try {
            participant->rollback();
        } catch (...) {
        }
        // The participant may have left during its call back.
        if (_headOfParticipantList == participant)
            dropParticipant(participant);
    }
}

}  // namespace odbc
