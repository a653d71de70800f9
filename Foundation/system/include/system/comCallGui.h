// Work that a worker thread has run on the GUI thread.
//
// A worker never touches the GUI itself: it makes a com::CallGui (usually a closure's
// Parameter, see comClosure.h), and `call` sends it to the GUI thread's hidden window as
// WM_USER+1 and waits until the GUI thread has run it. A failure there comes back to the
// worker as e::Failure with the context line "Exception in GUI thread (through
// com::Closure)" above the GUI side's lines. On the GUI thread itself the work runs at once.
// Without a GUI thread (no com::Process, as in tests of single layers) the work runs on the
// calling thread; after the GUI thread has ended it does not run at all.
#pragma once

#include "core/comException.h"
#include "core/comObject.h"

namespace com {

class CallGui : public Object {
public:
    CallGui() = default;
    void dealloc() override;

    // The work; runs on the GUI thread. The base does nothing.
    virtual void run();

    // Runs `run` on the GUI thread and waits; rethrows a failure there as e::Failure.
    void call();
    // Retains the object for the call and releases it afterwards, also when the call
    // throws, so a caller may pass a freshly made object and keep its own reference.
    static void callRetained(CallGui* object);

    // The GUI side stores the failure of the current hand-off (retained; null clears it).
    void setException(e::Trace* trace);
    e::Trace* exceptionTrace() const { return _trace.get(); }

private:
    Retained<e::Trace> _trace;
};

}  // namespace com
