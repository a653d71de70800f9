/*
 * Gives a thread a Win32-style message queue with windows, timers, quit and pollable sources.
 * Other threads post or send under one lock and set the wake event; the owner's wait polls that
 * event along with the sources, and peek then picks the next message. A send from another thread
 * blocks until the owner serves it or the loop closes. Window procedures run without the lock, so
 * they may call back into the loop.
 */
#include "platform/MessageLoop.h"

#include "platform/TickClock.h"

#include <algorithm>
#include <poll.h>
#include <stdexcept>

namespace platform {

namespace {

// The innermost loop of this thread; the outer ones follow through _previous.
thread_local MessageLoop* currentLoop = nullptr;

// The standard heap functions keep the greatest element in front, so this reversed order puts the
// earliest due timer there.
bool laterDue(const auto& a, const auto& b) { return a.due > b.due; }

}  // namespace

// A closed loop stops being its thread's, wherever it stands among the thread's loops: the
// last holder of a closed loop may be a worker, and then its end never runs on the owner.
void MessageLoop::leaveThread()
{
    // currentLoop is a separate variable in each thread, so from another thread the owner's chain
    // cannot be reached.
    if (!isOwnerThread())
        return;
    for (MessageLoop** link = &currentLoop; *link; link = &(*link)->_previous)
        if (*link == this) {
            *link = _previous;
            return;
        }
}

MessageLoop::MessageLoop() : _owner(std::this_thread::get_id()), _previous(currentLoop) { currentLoop = this; }

MessageLoop::~MessageLoop()
{
    close();
    {
        // Senders that close released still have to wake and leave `send` through the lock and
        // the condition: the loop stays until the last of them is out.
        std::unique_lock<std::mutex> guard(_lock);
        _sentDone.wait(guard, [&] { return _senders == 0; });
    }
}

MessageLoop* MessageLoop::current() { return currentLoop; }

WindowHandle MessageLoop::createWindow(WindowProcedure procedure)
{
    std::lock_guard<std::mutex> guard(_lock);
    WindowHandle window = _nextWindow++;
    // Shared, so a procedure that destroys its own window stays alive until its call returns.
    _windows.emplace(window, std::make_shared<WindowProcedure>(std::move(procedure)));
    return window;
}

void MessageLoop::destroyWindow(WindowHandle window)
{
    std::lock_guard<std::mutex> guard(_lock);
    _windows.erase(window);
    // Only the generations go; the heap entries stay until takeDueTimer finds them without one and
    // drops them.
    for (auto it = _timerGenerations.begin(); it != _timerGenerations.end();)
        it = it->first.first == window ? _timerGenerations.erase(it) : std::next(it);
}

bool MessageLoop::isWindow(WindowHandle window) const
{
    std::lock_guard<std::mutex> guard(_lock);
    return _windows.count(window) != 0;
}

std::shared_ptr<WindowProcedure> MessageLoop::procedureOf(WindowHandle window) const
{
    std::lock_guard<std::mutex> guard(_lock);
    auto it = _windows.find(window);
    return it == _windows.end() ? nullptr : it->second;
}

bool MessageLoop::post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    {
        std::lock_guard<std::mutex> guard(_lock);
        if (_closed)
            return false;
        _posted.push_back({window, message, wParam, lParam});
        // Under the lock: once a poster lets go of it, the owner may destroy the loop.
        _wake.set();
    }
    return true;
}

void MessageLoop::postQuit(int exitCode)
{
    {
        std::lock_guard<std::mutex> guard(_lock);
        _quit = true;
        _quitCode = exitCode;
        _wake.set();
    }
}

bool MessageLoop::send(WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                       std::intptr_t* result)
{
    if (result)
        *result = 0;
    // The owner calls the procedure directly, since waiting for itself to serve the queue would
    // never end.
    if (isOwnerThread()) {
        auto procedure = procedureOf(window);
        if (!procedure)
            return false;
        std::intptr_t value = (*procedure)(window, message, wParam, lParam);
        if (result)
            *result = value;
        return true;
    }

    // Lives on this stack while the queue holds only its address, so this call must not return
    // before done is set.
    Sent sent;
    sent.message = {window, message, wParam, lParam};
    std::unique_lock<std::mutex> guard(_lock);
    if (_closed)
        return false;
    _sent.push_back(&sent);
    ++_senders;
    _wake.set();
    _sentDone.wait(guard, [&] { return sent.done; });
    if (result)
        *result = sent.result;
    if (--_senders == 0)
        _sentDone.notify_all();  // a destructor may be waiting for the last sender
    return sent.delivered;
}

// Runs queued sends in order of arrival until none is left, including those that arrive meanwhile,
// and answers how many it took. Entries are taken off one at a time, so a procedure that re-enters
// this function goes on with the rest and never runs the same send twice.
int MessageLoop::serveSent()
{
    int served = 0;
    for (;;) {
        Sent* sent;
        {
            std::lock_guard<std::mutex> guard(_lock);
            if (_sent.empty())
                return served;
            sent = _sent.front();
            _sent.pop_front();
        }
        ++served;
        ++_sentServed;
        auto procedure = procedureOf(sent->message.window);
        std::intptr_t value = 0;
        // Once done is set and the lock is let go, the sender may return and its Sent is gone, so
        // nothing may touch it after this.
        auto finish = [&](bool delivered) {
            std::lock_guard<std::mutex> guard(_lock);
            sent->result = value;
            sent->delivered = delivered;
            sent->done = true;
            _sentDone.notify_all();
        };
        if (!procedure) {
            finish(false);
            continue;
        }
        try {
            value =
                (*procedure)(sent->message.window, sent->message.message, sent->message.wParam, sent->message.lParam);
        } catch (...) {
            // The sender is released before the failure unwinds the owner thread.
            finish(true);
            throw;
        }
        finish(true);
    }
}

// Finds the earliest timer that is still valid and due. pop_heap moves it to the back, where its
// due time can change before push_heap restores the order. Without remove the due time stays, so
// the next look reports the same timer again.
bool MessageLoop::takeDueTimer(Message& message, bool remove)
{
    std::lock_guard<std::mutex> guard(_lock);
    const std::uint64_t now = tickCount();
    while (!_timers.empty()) {
        std::pop_heap(_timers.begin(), _timers.end(), laterDue<Timer, Timer>);
        Timer timer = _timers.back();
        auto it = _timerGenerations.find({timer.window, timer.id});
        if (it == _timerGenerations.end() || it->second != timer.generation) {
            _timers.pop_back();  // killed or restarted since
            continue;
        }
        if (timer.due > now) {
            std::push_heap(_timers.begin(), _timers.end(), laterDue<Timer, Timer>);
            return false;
        }
        message = {timer.window, WM_TIMER, timer.id, 0};
        if (remove) {
            // Like Win32, a late timer fires once, not once per missed interval.
            _timers.back().due = now + timer.interval;
        }
        std::push_heap(_timers.begin(), _timers.end(), laterDue<Timer, Timer>);
        return true;
    }
    return false;
}

// Milliseconds until the front timer, 0 when it is due, -1 for no limit. The front may be a killed
// timer; that only ends the wait early, and the next peek discards it.
int MessageLoop::nextTimerTimeout() const
{
    std::lock_guard<std::mutex> guard(_lock);
    if (_timers.empty())
        return -1;
    const std::uint64_t now = tickCount();
    if (_timers.front().due <= now)
        return 0;
    if (ManualClock::installed())
        return -1;  // only the test moves the clock
    // Round up so that the wait does not end just before the timer is due.
    return static_cast<int>(_timers.front().due - now) + 1;
}

void MessageLoop::setTimer(WindowHandle window, std::uintptr_t id, unsigned milliseconds)
{
    {
        std::lock_guard<std::mutex> guard(_lock);
        std::uint64_t generation = _nextGeneration++;
        // Restarting a timer replaces its generation, which makes the older heap entry stale
        // without searching for it.
        _timerGenerations[{window, id}] = generation;
        _timers.push_back({tickCount() + milliseconds, window, id, milliseconds, generation});
        std::push_heap(_timers.begin(), _timers.end(), laterDue<Timer, Timer>);
    }
    // Ends a wait in progress, whose time-out was worked out without this timer.
    _wake.set();
}

void MessageLoop::killTimer(WindowHandle window, std::uintptr_t id)
{
    std::lock_guard<std::mutex> guard(_lock);
    _timerGenerations.erase({window, id});
}

// The list has no lock, so sources are added and removed on the thread that runs the loop. Adding
// one twice has no effect.
void MessageLoop::addSource(LoopSource* source)
{
    if (std::find(_sources.begin(), _sources.end(), source) == _sources.end())
        _sources.push_back(source);
}

void MessageLoop::removeSource(LoopSource* source)
{
    _sources.erase(std::remove(_sources.begin(), _sources.end(), source), _sources.end());
}

void MessageLoop::pollSources(int timeout)
{
    std::vector<pollfd> set;
    // The wake event takes slot 0, so slot i belongs to source i - 1.
    set.push_back({_wake.fd(), POLLIN, 0});
    for (LoopSource* source : _sources)
        set.push_back({source->fd(), POLLIN, 0});
    int n = ::poll(set.data(), set.size(), timeout);
    if (n <= 0)
        return;  // time-out, or a signal: the caller looks again
    // Copy: a source's dispatch may add or remove sources.
    std::vector<LoopSource*> ready;
    for (std::size_t i = 1; i < set.size(); ++i)
        if (set[i].revents != 0)
            ready.push_back(_sources[i - 1]);
    // An earlier dispatch in this round may have removed a source, so each is looked up again
    // before it is used.
    for (LoopSource* source : ready)
        if (std::find(_sources.begin(), _sources.end(), source) != _sources.end())
            source->dispatch();
}

// Serves sends and sources first, then offers posted messages, due timers and finally quit. Quit
// therefore appears only when no posted message and no due timer is left. Without remove the
// message stays, but sends and sources are still served.
bool MessageLoop::peek(Message& message, bool remove)
{
    serveSent();
    if (!_sources.empty()) {
        std::vector<LoopSource*> sources = _sources;
        for (LoopSource* source : sources)
            if (source->pending())
                source->dispatch();
        pollSources(0);
        serveSent();
    }
    {
        std::lock_guard<std::mutex> guard(_lock);
        if (!_posted.empty()) {
            message = _posted.front();
            if (remove)
                _posted.pop_front();
            return true;
        }
    }
    if (takeDueTimer(message, remove))
        return true;
    std::lock_guard<std::mutex> guard(_lock);
    if (_quit) {
        // Widened through the signed type, so an exit code of -1 keeps its sign and can be cast
        // back.
        message = {0, WM_QUIT, static_cast<std::uintptr_t>(static_cast<std::intptr_t>(_quitCode)), 0};
        if (remove)
            _quit = false;
        return true;
    }
    return false;
}

bool MessageLoop::get(Message& message)
{
    while (!peek(message, true))
        wait(-1);
    return message.message != WM_QUIT;
}

void MessageLoop::wait(int milliseconds)
{
    // Must come before the checks: a message posted after them sets the event again and ends the
    // poll at once. Resetting later could erase that signal and leave the message waiting.
    _wake.reset();
    {
        std::lock_guard<std::mutex> guard(_lock);
        if (!_posted.empty() || !_sent.empty() || _quit)
            return;
    }
    for (LoopSource* source : _sources)
        if (source->pending())
            return;
    int timeout = nextTimerTimeout();
    if (timeout == 0)
        return;
    // The shorter limit wins: with a timer in 51 ms and a limit of 200 the wait is 51, with no
    // timer it is 200.
    if (milliseconds >= 0 && (timeout < 0 || milliseconds < timeout))
        timeout = milliseconds;
    pollSources(timeout);
}

std::intptr_t MessageLoop::dispatch(const Message& message)
{
    auto procedure = procedureOf(message.window);
    if (!procedure)
        return 0;
    return (*procedure)(message.window, message.message, message.wParam, message.lParam);
}

// Blocks the owner until done answers true or time runs out, still serving sends so that other
// threads do not deadlock on it. Posted messages and timers stay queued. done is asked again only
// after a wake-up or the time-out, so whatever makes it true should also wake the loop.
bool MessageLoop::waitServing(int milliseconds, const std::function<bool()>& done)
{
    const WaitDeadline deadline(milliseconds);
    for (;;) {
        _wake.reset();
        serveSent();
        if (done())
            return true;
        int timeout = deadline.left();
        if (timeout == 0)
            return done();
        waitReadable({_wake.fd()}, timeout);
    }
}

// Refuses later posts and sends from other threads, and releases the senders still queued as
// undelivered. A send already being served is no longer in the queue and ends through serveSent.
// Calling it again does no harm, as the destructor does after an explicit close.
void MessageLoop::close()
{
    leaveThread();
    std::lock_guard<std::mutex> guard(_lock);
    _closed = true;
    for (Sent* sent : _sent) {
        sent->done = true;
        sent->delivered = false;
    }
    _sent.clear();
    _sentDone.notify_all();
}

bool MessageLoop::isClosed() const
{
    std::lock_guard<std::mutex> guard(_lock);
    return _closed;
}

}  // namespace platform
