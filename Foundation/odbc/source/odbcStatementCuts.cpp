/*
 * Counts the points a program passes through reach while armed, and runs a callback once when the
 * count hits a chosen number. arm starts a fresh count, and disarm ends it and returns the tally.
 */
#include "odbc/odbcStatementCuts.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace odbc::cuts {

namespace {

// Read on every statement: the program pays one load while no test counts.
std::atomic<bool> counting{false};
std::mutex guard;
int target = 0;
Cut armed;
Tally tally;

}  // namespace

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Text: return "text";
    case Kind::Prepared: return "prepared";
    case Kind::Repeated: return "repeated";
    case Kind::Batch: return "batch";
    case Kind::Fetch: return "fetch";
    case Kind::Commit: return "commit";
    case Kind::Rollback: return "rollback";
    case Kind::Catalogue: return "catalogue";
    case Kind::PutData: return "put data";
    case Kind::MoreResults: return "more results";
    }
    return "?";
}

bool sends(Kind kind) { return kind != Kind::Fetch && kind != Kind::MoreResults; }

// Counting starts at 1, so a target of 0 counts points without ever running the callback.
void arm(int at, Cut cut)
{
    std::lock_guard<std::mutex> lock(guard);
    target = at;
    armed = std::move(cut);
    tally = Tally();
    counting = true;
}

Tally disarm()
{
    std::lock_guard<std::mutex> lock(guard);
    counting = false;
    armed = nullptr;
    return tally;
}

void reach(Connection& connection, Kind kind)
{
    if (!counting.load(std::memory_order_relaxed))
        return;
    Cut cut;
    {
        std::lock_guard<std::mutex> lock(guard);
        // Looked at again under the lock, because disarm may have run since the first check.
        if (!counting)
            return;
        ++tally.points;
        ++tally.byKind[std::size_t(kind)];
        tally.kinds.push_back(kind);
        if (tally.points != target || !armed)
            return;
        // Taking the callback out makes it run only once, even if it reaches further points
        // itself.
        cut = std::exchange(armed, nullptr);
        tally.cut = true;
        tally.cutKind = kind;
    }
    // Outside the lock: the cut may take long, and other threads go on counting meanwhile.
    cut(connection, kind);
}

}  // namespace odbc::cuts
