// Threads: the GUI thread's object and worker threads, with their stop requests and the
// hand-off of work and of every worker's end to the GUI thread.
//
// A worker is a class derived from com::Thread that overrides `run`:
//
//     class Export : public com::Thread {
//         int32_t run(com::Progress* progress) override { ... checkTerminated(); ... }
//         void didFinish(e::Trace* trace) override { ... }   // on the GUI thread
//     };
//     Export* thread = new Export();
//     thread->threadStart();
//     ...
//     thread->release();
//
// Stopping is cooperative: `terminate` sets a flag and the stop event; the worker ends with
// e::ThreadTerminated at its next `checkTerminated`, progress operation, `waitFor` or
// `waitTerminated`. A stop requested before the start is seen by the first wait too.
//
// The end of every worker arrives on the GUI thread (WM_USER+2), where `didFinish` runs with
// the error trace (null after a normal end); the thread then leaves the process's thread
// list, so exit never waits for an object that someone still holds after its run ended.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "core/comCritical.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "platform/Event.h"
#include "platform/MessageLoop.h"

namespace com {

class Progress;

class Thread : public Object {
public:
    // Messages of the hidden window of the GUI thread.
    static constexpr uint32_t CallGuiMessage = platform::WM_USER + 1;
    static constexpr uint32_t ThreadFinishedMessage = platform::WM_USER + 2;
    static constexpr int MessageTextSize = 1024;

    // The worker form: links the object into the process's thread list.
    Thread();
    ~Thread() override;
    void dealloc() override;

    // Requests a worker to stop; nothing on the GUI thread's object.
    virtual void terminate();
    // The worker's body, given its progress (may be null); returns the exit code.
    virtual int32_t run(Progress* progress) = 0;
    // On the GUI thread, before work that this thread sent runs; may throw to refuse it.
    virtual void willCallGui();
    // On the GUI thread, after the worker ended: its error trace, null after a normal end.
    virtual void didFinish(e::Trace* trace);

    // The calling thread's object, or null on a thread that has none.
    static Thread* current();
    bool isCurrent() const { return current() == this; }
    // Whether the calling thread is the GUI thread.
    static bool isMainThread();

    // Replaces the progress handed to `run`; ignored once started (the GUI thread's object
    // counts as started).
    void setProgress(Progress* progress);
    Progress* progress() const { return _progress; }
    // Starts the worker, once; a second call does nothing, also after a failed first one.
    void threadStart();

    // Throws e::ThreadTerminated when this is a worker whose stop was requested.
    void checkTerminated() const;
    // The same for the calling thread's object (nothing on a thread without one).
    static void checkCurrentTerminated();
    // Waits on this object's stop event at most `milliseconds` (negative: without limit),
    // then answers whether a stop was requested.
    bool waitTerminated(int milliseconds);
    // Waits for the event or the calling thread's stop event: false when the event was
    // signalled, true on a stop or when the time ran out.
    static bool waitFor(const platform::Event& event, int milliseconds);
    // The same for poll events on a descriptor (a socket or pipe).
    static bool waitForDescriptor(int fd, short events, int milliseconds);

    // Drains the root autorelease pool, when there is one (the GUI thread after every message).
    void drainRootPool();
    ThreadPools& pools() { return _pools; }

    // Writes a trace into the calling thread's 1,024-character buffer (lines joined by line
    // feeds, at most 1,023 characters); "Exception" for a null trace. Valid until the next
    // call on the same thread.
    static const char* messageText(const e::Trace* trace);
    static const char* messageText(const Exception& exception);

    bool isMain() const { return _isMain; }
    bool isStarted() const { return _started; }
    bool stopRequested() const { return _stopRequested.load(); }
    // Set when `run` ended through e::ThreadTerminated.
    bool endedByStop() const { return _endedByStop; }
    e::Trace* errorTrace() const { return _errorTrace.get(); }

    // The GUI thread's loop and hidden window (null while there is no GUI thread).
    static std::shared_ptr<platform::MessageLoop> guiLoop();
    static platform::WindowHandle hiddenWindow();
    // The lock of the process-wide thread list.
    static Critical& threadListLock();
    // Calls `terminate` on every listed thread; answers whether a started one is still
    // listed (one whose end the GUI thread has not handled yet).
    static bool terminateAll();
    static bool hasRunningThreads();

protected:
    struct MainThread {};
    // The GUI thread's form: makes the message loop and the hidden window on the calling
    // thread and installs the object as the thread's own. Used by com::Process.
    explicit Thread(MainThread);

private:
    static void entry(Thread* thread);
    static std::intptr_t windowProcedure(platform::WindowHandle window, uint32_t message, std::uintptr_t wParam,
                                         std::intptr_t lParam);
    void link();
    void unlink();
    void setErrorFromCurrentException();

    ThreadPools _pools;
    ThreadPools* _previousPools = nullptr;  // the GUI thread's record before this object's
    char _text[MessageTextSize];
    Thread* _next = nullptr;
    Retained<e::Trace> _errorTrace;
    bool _started = false;
    bool _isMain = false;
    bool _linked = false;
    Progress* _progress = nullptr;  // retained
    std::atomic<bool> _stopRequested{false};
    std::mutex _stopLock;
    std::unique_ptr<platform::Event> _stopEvent;
    bool _endedByStop = false;
};

// COM has no Linux form; the scope only records that its thread asked for it.
class ComScope {
public:
    void initialize() { _initialized = true; }
    bool initialized() const { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace com
