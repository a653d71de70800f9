#pragma once
// A lost connection injected at every statement of a piece of work, one run a statement
// (odbc/odbcStatementCuts.h): the server itself ends the sessions, as an administrator's KILL or a
// restart does, so that the driver meets a real cut.

#include <functional>
#include <memory>
#include <string>

#include "TestDatabase.h"
#include "odbc/odbcStatementCuts.h"

namespace testing_support {
class SocketRelay;
}

namespace testsupport {

// Ends every session on the database from a session of the server's own (the process's idle ones
// on it are let go first), and returns once the server has none left there.
void endSessionsOn(Server server, const std::string& database);

// How a point is cut: the sessions ended by the server before the call, or through the relay the
// program's connections go through, the call's bytes reaching the server and its answer lost whole
// or in its middle (a result half read), every link then ending.
enum class CutWay { Before, AfterSend, MidAnswer };
const char* wayName(CutWay way);

struct StatementCut {
    int point;
    // Whether the run reached the point: the first run that does not has run whole, and is the last.
    bool cut;
    odbc::cuts::Kind kind;
    CutWay way = CutWay::Before;
    // What the work threw, as its trace reads (empty when it ended without a throw), and whether it
    // was the loss of a connection.
    std::string failure;
    bool lost = false;
};

// Which points a run of the cuts cuts, and how. A case too costly to cut at each of its points in CI
// cuts every stride-th of them there (the first, then one a stride on); VANTO_CUT_EVERY_POINT=1 in
// the environment cuts at each (tools/cut-every-point). With a relay that the work's connections go
// through (its path in their connection string, testsupport::connectionString), the cuts of points
// that send take the three ways in turn, one a cut; VANTO_CUT_EVERY_WAY=1 cuts each such point in
// each way, a run a way. VANTO_CUT_FROM=N begins at the N-th point (a run taken up again).
// Cut at each commit (everyCommit), a case cuts every commit of the work whatever its stride, each
// once a run has reached it: the commits are where a body's work may go on after a commit read
// again as stored.
struct CutPlan {
    int stride = 1;
    testing_support::SocketRelay* relay = nullptr;
    bool everyCommit = false;
};

// Runs `work` again and again, the sessions on the database ended at its n-th point in the n-th run,
// until a run reaches no n-th point (it ran whole); `check` follows each run, told which point was
// cut and how the work ended (it asserts the outcome and puts the database back for the next run).
// Each run is cut at its own n-th point, whatever the runs before left (a session lock to take
// again, a kept statement to prepare anew). The tally: the whole run's points, and by kind the
// points cut. Work that reports its failures itself (a page, a thread's end page) throws none.
odbc::cuts::Tally cutAtEveryStatement(Server server, const std::string& database, const std::function<void()>& work,
                                      const std::function<void(const StatementCut&)>& check,
                                      const CutPlan& plan = CutPlan());

// A relay to the server for the work's connections (CutPlan::relay), and the connection string of a
// database of the server reached through it.
std::unique_ptr<testing_support::SocketRelay> relayTo(Server server);
std::string connectionStringThrough(Server server, const testing_support::SocketRelay& relay,
                                    const std::string& database);

// "6 points: 2 text, 1 prepared, ..." for a failure's message and the run's log; "240 points, cut at
// 60: 10 text, ..." where the points cut (their kinds) are fewer than the run's.
std::string describe(const odbc::cuts::Tally& tally);

}  // namespace testsupport
