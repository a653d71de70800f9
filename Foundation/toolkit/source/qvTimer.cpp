#include "toolkit/qvTimer.h"

#include "platform/MessageLoop.h"

namespace qv {

namespace {

// The window of the loop that receives the ticks of every window-less timer: Windows gives a
// thread timer without a window a fresh id from the thread's own queue; here the loop keeps
// timers per window, so one hidden window of each loop stands in for "no window".
struct TimerWindow {
    platform::MessageLoop* loop = nullptr;
    platform::WindowHandle handle = 0;
    uint32_t lastId = 0;
};

TimerWindow& timerWindow()
{
    static TimerWindow window;
    return window;
}

platform::WindowHandle windowOf(platform::MessageLoop* loop)
{
    TimerWindow& window = timerWindow();
    if (window.loop != loop || !loop->isWindow(window.handle)) {
        window.loop = loop;
        window.handle = loop->createWindow([](platform::WindowHandle, uint32_t message, uintptr_t wParam, intptr_t) {
            if (message == platform::WM_TIMER)
                Timer::tick(static_cast<uint32_t>(wParam));
            return intptr_t(0);
        });
    }
    return window.handle;
}

}  // namespace

Timer::~Timer()
{
    stop();
    _action.clear();
}

bool Timer::start()
{
    if (_id != 0)
        return false;
    platform::MessageLoop* loop = platform::MessageLoop::current();
    if (loop == nullptr || loop->isClosed())
        return false;
    platform::WindowHandle window = windowOf(loop);
    TimerWindow& shared = timerWindow();
    uint32_t id = ++shared.lastId;
    if (id == 0)
        id = ++shared.lastId;
    loop->setTimer(window, id, static_cast<unsigned>(_interval > 0 ? _interval : 0));
    _id = id;
    _next = _running;
    _running = this;
    return true;
}

void Timer::stop()
{
    if (_id == 0)
        return;
    TimerWindow& shared = timerWindow();
    platform::MessageLoop* loop = platform::MessageLoop::current();
    if (loop != nullptr && loop == shared.loop && loop->isWindow(shared.handle))
        loop->killTimer(shared.handle, _id);
    _id = 0;
    for (Timer** link = &_running; *link != nullptr; link = &(*link)->_next) {
        if (*link == this) {
            *link = _next;
            break;
        }
    }
    _next = nullptr;
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds == _interval)
        return;
    bool wasRunning = isRunning();
    stop();
    _interval = milliseconds;
    if (wasRunning)
        start();
}

void Timer::tick(uint32_t id)
{
    for (Timer* timer = _running; timer != nullptr; timer = timer->_next) {
        if (timer->_id == id && !timer->_action.isEmpty()) {
            // The action may stop or destroy the timer: hold the callable for the call.
            com::Retained<Action::Pointer> action(timer->_action.pointer());
            action->call();
            return;
        }
    }
}

}  // namespace qv
