// Tests: a lost connection injected at any statement of the program, the way storage engines test
// their handling of faults.
//
// While a count runs, every point at which the program reaches the server through the driver is
// numbered from 1, across threads: each statement run as text (SQLExecDirect), prepared on the
// command's own handle or a kept one for the first time and run, run again on a kept handle
// prepared before, or sent as a batch of several on a connection made for batches; the first fetch
// of each result; and each outermost commit of an alter connection. At the point chosen the cut
// runs once, on the thread that reached it and before the driver is called, with the connection the
// point goes on: a test ends sessions there from the server's own side, so that the driver meets a
// real cut, and the program goes on as it would.
#pragma once

#include <array>
#include <functional>

namespace odbc {

class Connection;

namespace cuts {

enum class Kind { Text, Prepared, Repeated, Batch, Fetch, Commit };
constexpr int KindCount = 6;
// "text", "prepared", "repeated", "batch", "fetch", "commit".
const char* kindName(Kind kind);

using Cut = std::function<void(Connection& connection, Kind kind)>;

// Starts a count: the point numbered `at` (0: none, the count alone) runs `cut`.
void arm(int at, Cut cut = {});

struct Tally {
    int points = 0;
    std::array<int, KindCount> byKind{};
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
