// Helpers shared by the tests that run workers beside the GUI thread's message loop.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

#include "platform/MessageLoop.h"
#include "system/comProcess.h"
#include "system/comThread.h"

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

// A worker that runs the body it is given with its progress, and keeps the trace of its end,
// which arrives on the GUI thread.
class Worker : public com::Thread {
public:
    explicit Worker(std::function<void(com::Progress*)> body) : _body(std::move(body)) {}
    int32_t run(com::Progress* progress) override
    {
        _body(progress);
        return 0;
    }
    void didFinish(e::Trace* trace) override
    {
        trace_ = e::Trace::text(trace).cString() ? e::Trace::text(trace).cString() : "";
        finished = true;
    }
    std::atomic<bool> finished{false};
    std::string trace_;

private:
    std::function<void(com::Progress*)> _body;
};

}  // namespace processtest
