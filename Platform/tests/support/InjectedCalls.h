#pragma once
// Replaces the system seam's write, fsync and rename for the life of a test, so that a test can
// make one of them fail (or stop the process there) and check that nothing is lost. Calls left
// null stay the system's own.

#include "platform/System.h"

class InjectedCalls {
public:
    explicit InjectedCalls(const platform::system::Calls& calls) : _before(platform::system::replaceCalls(calls)) {}
    ~InjectedCalls() { platform::system::replaceCalls(_before); }
    InjectedCalls(const InjectedCalls&) = delete;
    InjectedCalls& operator=(const InjectedCalls&) = delete;

private:
    platform::system::Calls _before;
};
