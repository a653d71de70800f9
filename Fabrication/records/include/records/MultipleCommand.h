// A batch of selects sent to the database in one execution, whose result sets are then read one
// after the other.
//
// Each participant adds its statement while the batch collects (binding its parameters on the
// batch's command with the batch's running counter, so that the parameters of all statements form
// one numbered sequence); after startReading, each participant in the same order moves the batch
// to its result set with next (the first call executes the whole text) and reads it. The command
// must come from odbc::Database::batchCommand: MariaDB accepts several statements only on
// connections made for it. Firebird cannot run a batch.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"

namespace odbc {
class Command;
}

namespace fabrication {

class MultipleCommand : public com::DisableCopying {
public:
    // The command is retained; e::NotWrittenYet on Firebird.
    explicit MultipleCommand(odbc::Command* command);
    ~MultipleCommand() override;

    // Ready for another batch: the command reset, no text, counter 0, collecting.
    void reset();
    // Appends "; " and the statement (no separator before the first).
    void add(const com::String& statement);
    void startReading();
    // The first call executes the batch; later ones move to the next result set (assertion
    // "_d.nextResult()" when there is none).
    void next();

    odbc::Command& d() const { return *_d; }
    std::uint16_t& parameter() { return _parameter; }
    bool isCollecting() const { return _collecting; }
    const com::String& text() const { return _text; }

private:
    odbc::Command* _d;
    bool _pending = false;
    std::uint16_t _parameter = 0;
    bool _collecting = true;
    com::String _text;
};

}  // namespace fabrication
