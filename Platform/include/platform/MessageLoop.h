#pragma once
// The message loop of a GUI thread, standing in for the Win32 queue of a thread with its
// windows. One thread owns the loop and waits in it on a timer heap, a cross-thread queue
// woken through an eventfd, and any further descriptors (the X11 connection joins as one
// more source). Posted messages are queued; a message sent from another thread waits
// until the owner has handled it, which the owner does whenever it retrieves messages or
// waits through `waitServing`, so a waiting GUI thread never blocks a worker. Without any
// source the loop runs headless, as in tests.

#include "platform/Event.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

using WindowHandle = std::uintptr_t;

// Message numbers keep their Win32 values.
constexpr std::uint32_t WM_NULL = 0x0000;
constexpr std::uint32_t WM_DESTROY = 0x0002;
constexpr std::uint32_t WM_PAINT = 0x000F;
constexpr std::uint32_t WM_CLOSE = 0x0010;
constexpr std::uint32_t WM_QUIT = 0x0012;
constexpr std::uint32_t WM_TIMER = 0x0113;
constexpr std::uint32_t WM_USER = 0x0400;

struct Message {
    WindowHandle window = 0;
    std::uint32_t message = WM_NULL;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

using WindowProcedure = std::function<std::intptr_t(WindowHandle, std::uint32_t, std::uintptr_t, std::intptr_t)>;

// A further descriptor the loop waits on. `dispatch` runs on the owner thread when the
// descriptor is readable or `pending` says input is already buffered; it reads what is
// ready and posts or dispatches the messages that it makes.
class LoopSource {
public:
    virtual ~LoopSource() = default;
    virtual int fd() const = 0;
    virtual bool pending() { return false; }
    virtual void dispatch() = 0;
};

class MessageLoop {
public:
    // The calling thread becomes the owner.
    MessageLoop();
    // Closes the loop: senders still waiting return false, and the destructor returns once they
    // have left `send`.
    ~MessageLoop();
    MessageLoop(const MessageLoop&) = delete;
    MessageLoop& operator=(const MessageLoop&) = delete;

    // The open loop owned by the calling thread, or null.
    static MessageLoop* current();
    bool isOwnerThread() const { return std::this_thread::get_id() == _owner; }

    // Windows: a handle and the procedure that receives its messages. Owner thread only.
    WindowHandle createWindow(WindowProcedure procedure);
    void destroyWindow(WindowHandle window);
    bool isWindow(WindowHandle window) const;

    // Any thread. Queues a message; false when the loop is closed.
    bool post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
    // Any thread. The loop returns WM_QUIT with this code once no posted message is left.
    void postQuit(int exitCode);
    // Any thread. On the owner the procedure runs at once; from another thread the call
    // waits until the owner has run it. False (result 0) when the loop is closed or
    // closes before the message was handled, or the window does not exist.
    bool send(WindowHandle window, std::uint32_t message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0,
              std::intptr_t* result = nullptr);

    // Owner thread. Serves waiting sent messages, then takes the next posted message, a
    // due timer (WM_TIMER, wParam the timer id) or the quit message (WM_QUIT, wParam the
    // exit code). False when there is nothing.
    bool peek(Message& message, bool remove = true);
    // Owner thread. Waits for the next message; false for WM_QUIT.
    bool get(Message& message);
    // Owner thread. Blocks until something may be waiting (a posted or sent message, a
    // timer, a source), at most `milliseconds` (negative: without limit).
    void wait(int milliseconds = -1);
    std::intptr_t dispatch(const Message& message);
    // Owner thread. Serves the sent messages that wait now; returns how many.
    int serveSent();
    // Owner thread. How many sent messages the loop has served since it was made.
    std::uint64_t sentServed() const { return _sentServed; }
    // Owner thread. Waits up to `milliseconds` serving sent messages (and nothing else),
    // ending early once `done` answers true; returns `done()`.
    bool waitServing(int milliseconds, const std::function<bool()>& done);

    // Owner thread. A repeating timer: WM_TIMER to the window with the id as wParam.
    // Setting an existing (window, id) pair restarts it. Timers run on tickCount, so a
    // test's manual clock (TickClock.h) decides when they are due; under a manual clock
    // a wait does not end for a timer that is not due yet.
    void setTimer(WindowHandle window, std::uintptr_t id, unsigned milliseconds);
    void killTimer(WindowHandle window, std::uintptr_t id);

    // Owner thread. The source stays the caller's; remove it before destroying it.
    void addSource(LoopSource* source);
    void removeSource(LoopSource* source);

    // Any thread. Wakes the owner from `wait` or `waitServing` so that it looks again.
    void wake() { _wake.set(); }

    // Refuses further posts and sends and releases waiting senders. Owner thread.
    void close();
    bool isClosed() const;

private:
    void leaveThread();

    struct Sent {
        Message message;
        std::intptr_t result = 0;
        bool done = false;
        bool delivered = false;
    };
    struct Timer {
        std::uint64_t due;  // tickCount milliseconds
        WindowHandle window;
        std::uintptr_t id;
        unsigned interval;
        std::uint64_t generation;
    };

    std::shared_ptr<WindowProcedure> procedureOf(WindowHandle window) const;
    bool takeDueTimer(Message& message, bool remove);
    int nextTimerTimeout() const;
    void pollSources(int timeout);

    std::thread::id _owner;
    MessageLoop* _previous;
    mutable std::mutex _lock;
    std::condition_variable _sentDone;
    Event _wake;
    std::deque<Message> _posted;
    std::deque<Sent*> _sent;
    int _senders = 0;  // threads inside `send` from another thread
    std::uint64_t _sentServed = 0;  // owner thread only
    bool _quit = false;
    int _quitCode = 0;
    bool _closed = false;
    WindowHandle _nextWindow = 1;
    std::map<WindowHandle, std::shared_ptr<WindowProcedure>> _windows;
    std::vector<Timer> _timers;  // a heap ordered by due time
    std::map<std::pair<WindowHandle, std::uintptr_t>, std::uint64_t> _timerGenerations;
    std::uint64_t _nextGeneration = 1;
    std::vector<LoopSource*> _sources;
};

}  // namespace platform
