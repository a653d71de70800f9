// Tests: a lost connection injected at any statement of the program, the way storage engines test
// their handling of faults.
//
// While a count runs, every point at which the program reaches the server through the driver is
// numbered from 1, across threads: each statement run as text (SQLExecDirect), prepared on the
// command's own handle or a kept one for the first time and run, run again on a kept handle
// prepared before, or sent as a batch of several on a connection made for batches; the first fetch
// of each result and each later result set asked for (SQLMoreResults); each outermost commit and
// rollback of an alter connection; each catalogue call (SQLTables, SQLColumns and their kind); and
// each long value sent while its statement runs (SQLPutData). At the point chosen the cut runs
// once, on the thread that reached it and before the driver is called, with the connection the
// point goes on: a test ends sessions there from the server's own side, or has a relay between the
// program and the server lose the answer to the bytes the call sends, so that the driver meets a
// real cut, and the program goes on as it would.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace odbc {

class Connection;

namespace cuts {

enum class Kind { Text, Prepared, Repeated, Batch, Fetch, Commit, Rollback, Catalogue, PutData, MoreResults };
constexpr int KindCount = 10;
// "text", "prepared", "repeated", "batch", "fetch", "commit", "rollback", "catalogue", "put data",
// "more results".
const char* kindName(Kind kind);
// Whether the driver sends the server bytes at a point of the kind (a fetch and a later result set
// read what the driver holds already, or what the server sent with the statement).
bool sends(Kind kind);

using Cut = std::function<void(Connection& connection, Kind kind)>;

// Starts a count: the point numbered `at` (0: none, the count alone) runs `cut`.
void arm(int at, Cut cut = {});

struct Tally {
    int points = 0;
    std::array<int, KindCount> byKind{};
    // The kind of each point reached, the first first.
    std::vector<Kind> kinds;
    // The kind of the point cut; whether one was.
    Kind cutKind = Kind::Text;
    bool cut = false;
};
// Ends the count: what it reached.
Tally disarm();

// The program's side: a point of the kind is reached on the connection.
void reach(Connection& connection, Kind kind);

}  // namespace cuts
}  // namespace odbc
