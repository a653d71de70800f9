// A timer without a window: calls its action at a fixed interval from the GUI thread's loop.
//
// Running timers are kept in one process-wide list, newest first; each tick carries the id the
// loop gave the timer when it started, and a tick whose id matches no running timer is ignored.
// Every start takes a new id, so a restarted timer never answers an old tick. The timer retains
// its action; its end stops it and releases the action. GUI thread only.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "system/comClosure.h"

namespace qv {

class Timer : public com::DisableCopying {
public:
    using Action = com::Closure<com::Null, com::Null, com::Null, com::Null, com::Null>;

    Timer() = default;
    ~Timer() override;

    // False when running already, or without a message loop on this thread.
    bool start();
    void stop();
    bool isRunning() const { return _id != 0; }
    // Restarts a running timer (with a new id); a stopped one only keeps the interval.
    void setInterval(int milliseconds);
    void setAction(Action::Pointer* action) { _action = action; }

    int interval() const { return _interval; }
    uint32_t id() const { return _id; }
    Action::Pointer* action() const { return _action.pointer(); }

    // The shared procedure: runs the action of the first running timer with the id.
    static void tick(uint32_t id);
    static Timer* running() { return _running; }

private:
    Action _action;
    int _interval = 1000;
    Timer* _next = nullptr;
    uint32_t _id = 0;
    static inline Timer* _running = nullptr;
};

}  // namespace qv
