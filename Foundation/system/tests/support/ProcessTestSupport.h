// Helpers shared by the tests that run workers beside the GUI thread's message loop.
#pragma once

#include <chrono>
#include <functional>

#include "platform/MessageLoop.h"
#include "system/comProcess.h"

namespace processtest {

using Clock = std::chrono::steady_clock;

inline long long millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Runs the GUI thread's loop, draining the root pool after each message, until the condition
// holds or the time is up; answers the condition.
inline bool pumpUntil(com::Process& process, const std::function<bool()>& done, int milliseconds = 10000)
{
    auto start = Clock::now();
    platform::Message message;
    while (!done() && millisecondsSince(start) < milliseconds) {
        if (process.loop().peek(message)) {
            process.loop().dispatch(message);
            process.drainRootPool();
        } else {
            process.loop().wait(20);
        }
    }
    return done();
}

}  // namespace processtest
