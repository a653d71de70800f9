#pragma once
// A waitable event over an eventfd, standing in for a Win32 event object. Its file
// descriptor can join a poll set, so one wait can cover an event, a socket and the
// message loop's wake-up at once.

#include <chrono>
#include <initializer_list>

#include "platform/System.h"

namespace platform {

class Event {
public:
    // A manual-reset event stays signalled until reset; an auto-reset one is taken
    // back by the wait that sees it.
    explicit Event(bool signalled = false, bool manualReset = true);
    ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void set();
    void reset();
    bool isSet() const;
    // Waits at most `milliseconds` (negative: without limit); true when signalled.
    bool wait(int milliseconds) const;
    int fd() const { return _fd.get(); }

private:
    FileDescriptor _fd;
    bool _manualReset;
};

// The time left of a wait of `milliseconds` that begins at construction, for waits that go round
// again (after an interruption, a stolen signal, a message served): -1 throughout for a negative
// time (without limit), else the milliseconds left, never below 0.
class WaitDeadline {
public:
    explicit WaitDeadline(int milliseconds);
    int left() const;

private:
    bool _limited;
    std::chrono::steady_clock::time_point _end;
};

// Waits until one of the descriptors is readable; returns its index in the list, or -1
// when the time ran out. A negative time waits without limit. Interrupted waits resume
// with the time that is left.
int waitReadable(std::initializer_list<int> fds, int milliseconds);

// Waits for the given poll events on one descriptor or readability of the others.
// Returns the index (0 for `fd`), or -1 on time-out.
int waitAny(int fd, short events, std::initializer_list<int> others, int milliseconds);

}  // namespace platform
