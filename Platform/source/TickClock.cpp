/*
 * Counts milliseconds from the steady clock, or from a hand-driven counter while a ManualClock
 * exists. The flag and the counter belong to the whole process, so a ManualClock changes the time
 * for every caller of tickCount().
 */
#include "platform/TickClock.h"

#include <atomic>
#include <chrono>

namespace platform {

namespace {

std::atomic<bool> manual{false};
std::atomic<std::uint64_t> manualNow{0};

}  // namespace

std::uint64_t tickCount()
{
    if (manual.load(std::memory_order_acquire))
        return manualNow.load(std::memory_order_acquire);
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

ManualClock::ManualClock(std::uint64_t start)
{
    // The counter is stored before the flag is released, so a reader that sees the flag set also
    // sees this start.
    manualNow.store(start);
    manual.store(true, std::memory_order_release);
}

ManualClock::~ManualClock() { manual.store(false, std::memory_order_release); }

void ManualClock::advance(std::uint64_t milliseconds) { manualNow.fetch_add(milliseconds); }

std::uint64_t ManualClock::now() const { return manualNow.load(); }

bool ManualClock::installed() { return manual.load(); }

}  // namespace platform
