#include "system/comThread.h"

#include <cstring>
#include <exception>
#include <mutex>
#include <poll.h>
#include <system_error>
#include <thread>

#include "system/comCallGui.h"

#include "system/comProgress.h"
#include "system/comProgressManager.h"

namespace com {

namespace {

thread_local Thread* currentThread = nullptr;
// Message texts of threads that have no com::Thread.
thread_local char fallbackText[Thread::MessageTextSize];

// The GUI thread: its loop and hidden window. Senders copy the loop's pointer, so a loop
// that closes while a worker still sends stays alive until that send has returned.
struct Gui {
    std::mutex lock;
    std::shared_ptr<platform::MessageLoop> loop;
    platform::WindowHandle hiddenWindow = 0;
};

Gui& gui()
{
    static Gui* instance = new Gui();  // never destroyed: workers may outlive main
    return *instance;
}

// The process-wide list of threads; never destroyed, for the same reason.
Critical& listLock()
{
    static Critical* lock = new Critical();
    return *lock;
}
Thread* listHead = nullptr;

void wakeGui()
{
    if (auto loop = Thread::guiLoop())
        loop->wake();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Construction and end of life

Thread::Thread()
{
    std::memset(_text, 0, sizeof _text);
    link();
}

Thread::Thread(MainThread)
{
    std::memset(_text, 0, sizeof _text);
    _started = true;
    _isMain = true;
    _previousPools = ThreadPools::install(&_pools);
    currentThread = this;
    auto loop = std::make_shared<platform::MessageLoop>();
    platform::WindowHandle window = loop->createWindow(&Thread::windowProcedure);
    std::lock_guard<std::mutex> guard(gui().lock);
    gui().loop = std::move(loop);
    gui().hiddenWindow = window;
}

Thread::~Thread()
{
    if (_isMain) {
        std::shared_ptr<platform::MessageLoop> loop;
        {
            std::lock_guard<std::mutex> guard(gui().lock);
            loop = std::move(gui().loop);
            gui().hiddenWindow = 0;
        }
        // Workers still sending are released with "not delivered".
        if (loop)
            loop->close();
        if (currentThread == this)
            currentThread = nullptr;
        if (ThreadPools::installed() == &_pools)
            ThreadPools::install(_previousPools);
    } else {
        unlink();
    }
}

void Thread::dealloc()
{
    _stopEvent.reset();
    Progress* progress = _progress;
    _progress = nullptr;
    com::release(progress);
    Object::dealloc();
}

void Thread::link()
{
    Critical::Enter enter(listLock());
    _next = listHead;
    listHead = this;
    _linked = true;
}

void Thread::unlink()
{
    {
        Critical::Enter enter(listLock());
        if (!_linked)
            return;
        for (Thread** link = &listHead; *link; link = &(*link)->_next) {
            if (*link == this) {
                *link = _next;
                break;
            }
        }
        _next = nullptr;
        _linked = false;
    }
    wakeGui();
}

Critical& Thread::threadListLock() { return listLock(); }

bool Thread::terminateAll()
{
    Critical::Enter enter(listLock());
    bool running = false;
    for (Thread* thread = listHead; thread; thread = thread->_next) {
        thread->terminate();
        running = running || thread->_started;
    }
    return running;
}

bool Thread::hasRunningThreads()
{
    Critical::Enter enter(listLock());
    for (Thread* thread = listHead; thread; thread = thread->_next)
        if (thread->_started)
            return true;
    return false;
}

// ---------------------------------------------------------------------------------------
// Identity

Thread* Thread::current() { return currentThread; }

bool Thread::isMainThread()
{
    Thread* thread = currentThread;
    return thread && thread->_isMain;
}

std::shared_ptr<platform::MessageLoop> Thread::guiLoop()
{
    std::lock_guard<std::mutex> guard(gui().lock);
    return gui().loop;
}

platform::WindowHandle Thread::hiddenWindow()
{
    std::lock_guard<std::mutex> guard(gui().lock);
    return gui().hiddenWindow;
}

// ---------------------------------------------------------------------------------------
// Worker control

void Thread::willCallGui() {}

void Thread::didFinish(e::Trace*) {}

void Thread::setProgress(Progress* progress)
{
    if (_started)
        return;
    com::retain(progress);
    Progress* old = _progress;
    _progress = progress;
    com::release(old);
}

void Thread::threadStart()
{
    {
        Critical::Enter enter(listLock());
        if (_started)
            return;
        _started = true;
    }
    try {
        {
            std::lock_guard<std::mutex> guard(_stopLock);
            // A stop asked for before the start is seen by the worker's first wait.
            _stopEvent = std::make_unique<platform::Event>(_stopRequested.load());
        }
        // The running thread's own reference is taken before it runs: the starter may drop its
        // own at once (a page left while its thread starts), and the thread would read itself
        // freed before it could take one.
        retain();
        try {
            std::thread(&Thread::entry, this).detach();
        } catch (const std::system_error& error) {
            release();
            throw e::Win32::fromErrno(error.code().value(), "CreateThread");
        }
    } catch (const std::runtime_error&) {
        e::Win32 failure = e::Win32::fromErrno(errno, "CreateEvent");
        failure.beginContext();
        failure.add("Called by com::Thread::threadStart()");
        throw failure;
    } catch (Exception& exception) {
        exception.beginContext();
        exception.add("Called by com::Thread::threadStart()");
        throw;
    }
}

void Thread::terminate()
{
    if (_isMain)
        return;
    std::lock_guard<std::mutex> guard(_stopLock);
    _stopRequested = true;
    if (_stopEvent)
        _stopEvent->set();
}

void Thread::checkTerminated() const
{
    if (!_isMain && _stopRequested.load())
        throw e::ThreadTerminated();
}

void Thread::checkCurrentTerminated()
{
    if (Thread* thread = currentThread)
        thread->checkTerminated();
}

bool Thread::waitTerminated(int milliseconds)
{
    platform::Event* event;
    {
        std::lock_guard<std::mutex> guard(_stopLock);
        event = _stopEvent.get();
    }
    if (event)
        event->wait(milliseconds);
    return _stopRequested.load();
}

bool Thread::waitFor(const platform::Event& event, int milliseconds)
{
    const platform::WaitDeadline deadline(milliseconds);
    for (;;) {
        int left = deadline.left();
        if (waitForDescriptor(event.fd(), POLLIN, left))
            return true;  // stopped, or the time ran out
        if (event.wait(0))
            return false;  // signalled (and taken, for an auto-reset event)
        if (left == 0)
            return true;  // another waiter took it, and no time is left
    }
}

bool Thread::waitForDescriptor(int fd, short events, int milliseconds)
{
    Thread* thread = currentThread;
    platform::Event* stop = nullptr;
    if (thread && !thread->_isMain) {
        std::lock_guard<std::mutex> guard(thread->_stopLock);
        stop = thread->_stopEvent.get();
    }
    int index = stop ? platform::waitAny(fd, events, {stop->fd()}, milliseconds)
                     : platform::waitAny(fd, events, {}, milliseconds);
    return index != 0;
}

void Thread::drainRootPool() { _pools.drainRootPool(); }

// ---------------------------------------------------------------------------------------
// The worker's life

void Thread::setErrorFromCurrentException()
{
    try {
        throw;
    } catch (const e::ThreadTerminated& stop) {
        _endedByStop = true;
        _errorTrace = stop.trace();
    } catch (const Exception& exception) {
        // A wait the stop ended fails in its own words (which server, which call), and the worker
        // ends by the stop all the same: its page takes it as a cancel, not as an error.
        _endedByStop = exception.endedByStop() && stopRequested();
        _errorTrace = exception.trace();
    } catch (const std::exception& exception) {
        _errorTrace = e::Trace::create(exception.what());
    } catch (...) {
        _errorTrace = e::Trace::create("Unhandled Exception");
    }
}

void Thread::entry(Thread* thread)
{
    try {
        ThreadPools* previous = ThreadPools::install(&thread->_pools);
        currentThread = thread;
        {
            AutoreleaseRoot root;
            try {
                ComScope com;
                com.initialize();
                if (thread->_progress)
                    thread->_progress->start();
                AutoreleaseScope scope;
                thread->run(thread->_progress);
            } catch (...) {
                thread->setErrorFromCurrentException();
            }
            // The run's last counts may still wait for a telling; the display takes them now.
            if (thread->_progress) {
                try {
                    thread->_progress->tellWaiting();
                } catch (...) {
                    // The run's own outcome stands; a display that fails here has nothing to add.
                }
            }
            Progress* progress = thread->_progress;
            thread->_progress = nullptr;
            com::release(progress);
        }
        ThreadPools::install(previous);
        // The running thread's own reference now travels with the end message.
    } catch (...) {
        // Nothing of the bookkeeping may keep the end from being reported.
    }

    bool delivered = false;
    if (auto loop = guiLoop())
        delivered = loop->send(hiddenWindow(), ThreadFinishedMessage, 0, reinterpret_cast<std::intptr_t>(thread));
    if (!delivered) {
        // No GUI thread to hear of it (any more): end the object's part here.
        thread->unlink();
        try {
            thread->release();
        } catch (...) {
        }
    }
    currentThread = nullptr;
}

// ---------------------------------------------------------------------------------------
// The hidden window of the GUI thread

namespace {

// Runs one hand-off on the calling thread, storing a failure in the work object.
void serveCall(CallGui* call, Thread* caller)
{
    try {
        if (caller)
            caller->willCallGui();
        if (call)
            call->run();
    } catch (const Exception& exception) {
        if (call)
            call->setException(exception.trace());
    } catch (const std::exception& exception) {
        if (call)
            call->setException(e::Trace::create(exception.what()));
    } catch (...) {
        if (call)
            call->setException(e::Trace::create("Unhandled Exception"));
    }
}

}  // namespace

std::intptr_t Thread::windowProcedure(platform::WindowHandle, uint32_t message, std::uintptr_t wParam,
                                      std::intptr_t lParam)
{
    if (message == CallGuiMessage) {
        serveCall(reinterpret_cast<CallGui*>(wParam), reinterpret_cast<Thread*>(lParam));
    } else if (message == ThreadFinishedMessage) {
        if (Thread* thread = reinterpret_cast<Thread*>(lParam)) {
            thread->unlink();
            try {
                thread->didFinish(thread->_errorTrace.get());
            } catch (...) {
                // A failing end handler must not unwind the GUI thread's loop.
            }
            thread->release();
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// Message texts

const char* Thread::messageText(const e::Trace* trace)
{
    char* buffer = currentThread ? currentThread->_text : fallbackText;
    return e::Trace::write(trace, buffer, MessageTextSize - 1);
}

const char* Thread::messageText(const Exception& exception)
{
    AutoreleaseScope scope;
    return messageText(exception.trace());
}

// ---------------------------------------------------------------------------------------
// com::CallGui

void CallGui::dealloc() {}

void CallGui::run() {}

void CallGui::setException(e::Trace* trace) { _trace = trace; }

void CallGui::call()
{
    _trace.clear();
    Thread* caller = Thread::current();
    auto loop = Thread::guiLoop();
    if (!loop)
        serveCall(this, caller);
    else
        loop->send(Thread::hiddenWindow(), Thread::CallGuiMessage, reinterpret_cast<std::uintptr_t>(this),
                   reinterpret_cast<std::intptr_t>(caller));
    if (_trace) {
        e::Trace* trace = com::autorelease(_trace.take());
        e::Failure failure = e::Failure::fromTrace(trace);
        failure.add("Exception in GUI thread (through com::Closure)");
        throw failure;
    }
}

void CallGui::callRetained(CallGui* object)
{
    COM_ASSERT_VALID(object);
    object->retain();
    try {
        object->call();
    } catch (...) {
        object->release();
        throw;
    }
    object->release();
}

}  // namespace com
