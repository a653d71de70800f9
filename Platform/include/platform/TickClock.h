#pragma once
// The milliseconds clock of the GUI thread (GetTickCount): timers, click timing and type-ahead
// read it. It is the monotonic clock of the system, unless a test has installed a manual
// clock, which moves only when the test advances it.

#include <cstdint>

namespace platform {

// Milliseconds since an arbitrary start; never goes back.
std::uint64_t tickCount();

// While one lives, tickCount answers its time. Not nestable; one at a time.
class ManualClock {
public:
    explicit ManualClock(std::uint64_t start = 1000000);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advance(std::uint64_t milliseconds);
    std::uint64_t now() const;
    static bool installed();
};

}  // namespace platform
