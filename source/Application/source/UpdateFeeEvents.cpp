/*
 * Turns events of three old fee types into comment events. Type names are looked up as identities,
 * with 0 for a name that is absent, and each old type found gets one UPDATE. The old types stay in
 * EventType, so a later run finds them again but has no events left to change.
 */
#include "Application/UpdateFeeEvents.h"

#include "TableRows.h"

#include "core/comException.h"
#include "creation/CreateDatabaseWorker.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"
#include "system/comProgress.h"

namespace {

using applicationrows::Input;

}  // namespace

UpdateFeeEvents::UpdateFeeEvents(framework::CreateDatabaseWorker* worker) : _worker(worker), _command(worker->command())
{}

// Only the first match is read. Without a row the identity stays NULL and the result is 0.
std::int32_t UpdateFeeEvents::lookUp(const char* name)
{
    odbc::Char<100> text;
    text.set(name);
    odbc::Transaction transaction(_command);
    _command->bindCharParameter(1, Input, text);
    _command->execute("SELECT [_identity] FROM [EventType] WHERE [name] = ?");
    odbc::Integer identity;
    if (_command->fetch())
        _command->getInteger(1, identity);
    _command->reset();
    _command->resetParameters();
    transaction.commit();
    return identity.isNull() ? 0 : identity.value();
}

void UpdateFeeEvents::move(std::int32_t from)
{
    odbc::Integer comment, old;
    comment.set(_comment);
    old.set(from);
    odbc::Transaction transaction(_command);
    // The new type is bound first because SET comes before WHERE in the statement.
    _command->bindIntegerParameter(1, Input, comment);
    _command->bindIntegerParameter(2, Input, old);
    _command->execute("UPDATE [Event] SET [type] = ? WHERE [type] = ?");
    _command->resetParameters();
    transaction.commit();
}

void UpdateFeeEvents::run(com::Progress* progress)
{
    try {
        // The worker knows the tables as given or in lower case, as the products keep them.
        if (!_worker->findTable("Event") || !_worker->findTable("EventType"))
            return;
        _fee = lookUp("fee");
        _feePayment = lookUp("feePayment");
        _feeSchedule = lookUp("feeSchedule");
        if (_fee == 0 && _feePayment == 0 && _feeSchedule == 0)
            return;
        // The comment type is demanded only once an old type has been found, so a database without
        // old fee types passes without it.
        _comment = lookUp("comment");
        if (_comment == 0)
            throw e::Assertion("CHOICE(EventType, comment)", __FILE__, __LINE__);
        // Added after the early returns, so a run with nothing to do shows no step.
        progress->addStep("Comment Events");
        progress->nextStep();
        for (std::int32_t old : {_fee, _feePayment, _feeSchedule})
            if (old != 0)
                move(old);
    } catch (com::Exception& failure) {
        failure.add("Could not comment out old Fee events");
        throw;
    }
}
