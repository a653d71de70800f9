#pragma once
// A lost connection injected at every statement of a piece of work, one run a statement
// (odbc/odbcStatementCuts.h): the server itself ends the sessions, as an administrator's KILL or a
// restart does, so that the driver meets a real cut.

#include <functional>
#include <string>

#include "TestDatabase.h"
#include "odbc/odbcStatementCuts.h"

namespace testsupport {

// Ends every session on the database from a session of the server's own (the process's idle ones
// on it are let go first), and returns once the server has none left there.
void endSessionsOn(Server server, const std::string& database);

struct StatementCut {
    int point;
    // Whether the run reached the point: the first run that does not has run whole, and is the last.
    bool cut;
    odbc::cuts::Kind kind;
    // What the work threw, as its trace reads (empty when it ended without a throw), and whether it
    // was the loss of a connection.
    std::string failure;
    bool lost = false;
};

// Runs `work` again and again, the sessions on the database ended at its n-th point in the n-th run,
// until a run reaches no n-th point (it ran whole); `check` follows each run, told which point was
// cut and how the work ended (it asserts the outcome and puts the database back for the next run).
// Each run is cut at its own n-th point, whatever the runs before left (a session lock to take
// again, a kept statement to prepare anew). The tally: the whole run's points, and by kind the
// points cut. Work that reports its failures itself (a page, a thread's end page) throws none.
odbc::cuts::Tally cutAtEveryStatement(Server server, const std::string& database, const std::function<void()>& work,
                                      const std::function<void(const StatementCut&)>& check);

// "6 points: 2 text, 1 prepared, ..." for a failure's message and the run's log.
std::string describe(const odbc::cuts::Tally& tally);

}  // namespace testsupport
