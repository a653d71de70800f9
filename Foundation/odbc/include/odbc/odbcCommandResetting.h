// A guard that resets a command when the scope that runs a statement on it ends.
#pragma once

#include <exception>

#include "odbc/odbcCommand.h"

namespace odbc {

// Resets the command when the scope ends, however it ends: a failure while the rows are read must
// not leave the cursor open, or the bindings on buffers of the scope, for the next statement on
// the command. The reset after a failure is quiet, so that the failure on its way is the one told.
class CommandResetting {
public:
    explicit CommandResetting(Command& command) : _command(command), _failures(std::uncaught_exceptions()) {}
    ~CommandResetting() noexcept(false)
    {
        if (std::uncaught_exceptions() == _failures)
            _command.reset();
        else
            _command.resetQuietly();
    }
    CommandResetting(const CommandResetting&) = delete;
    CommandResetting& operator=(const CommandResetting&) = delete;

private:
    Command& _command;
    int _failures;
};

}  // namespace odbc
