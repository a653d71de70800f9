#include "records/MultipleCommand.h"

#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"

namespace fabrication {

MultipleCommand::MultipleCommand(odbc::Command* command) : _d(com::retain(command))
{
    // Firebird prepares one statement per execution: a batch cannot be sent there.
    if (command->dbmsKind() == odbc::Firebird) {
        com::release(_d);
        COM_NOT_WRITTEN_YET();
    }
}

MultipleCommand::~MultipleCommand() { com::release(_d); }

void MultipleCommand::reset()
{
    _d->reset();
    _text.clear();
    _parameter = 0;
    _pending = false;
    _collecting = true;
}

void MultipleCommand::add(const com::String& statement)
{
    if (!_text.isEmpty())
        _text.appendText("; ");
    _text.append(statement);
}

void MultipleCommand::startReading()
{
    _pending = true;
    _collecting = false;
}

void MultipleCommand::next()
{
    if (_pending) {
        _pending = false;
        _d->execute(_text);
        return;
    }
    // The columns bound for the last result set are not those of the next one.
    _d->unbindColumns();
    bool nextResult = _d->moreResults();
    if (!nextResult)
        throw e::Assertion("_d.nextResult()", __FILE__, __LINE__);
}

}  // namespace fabrication
