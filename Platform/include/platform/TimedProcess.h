// Running a helper program to its end within a time limit. The program runs in a process group
// of its own, so that on time-out the whole tree it started is killed, not just the first process.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct TimedRun {
    int exitCode = -1;  // exit code, or 128 + the signal that ended it
    bool timedOut = false;  // killed at the time limit
};

// Starts `program` (an absolute path; no search along PATH, no shell) with `arguments`, standard
// input from /dev/null and standard output and error appended to `logFile` (none when empty),
// and waits at most `limitMilliseconds`. Throws std::system_error when it cannot be started.
TimedRun runWithTimeLimit(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& logFile, int limitMilliseconds);

}  // namespace platform
