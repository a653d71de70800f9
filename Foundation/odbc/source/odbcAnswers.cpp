#include "odbc/odbcAnswers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <optional>
#include <thread>

#include "odbc/odbcException.h"
#include "platform/System.h"
#include "system/comThread.h"

namespace odbc {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> statementLimit{AnswerLimits{}.statement};
std::atomic<int> pingLimit{AnswerLimits{}.ping};
std::atomic<int> connectLimit{AnswerLimits{}.connect};
std::atomic<int> stoppedLimit{AnswerLimits{}.stopped};

// How often the watch looks whether a waiting worker was asked to stop.
constexpr std::chrono::milliseconds StopLooks{200};

// No two connects of the process run at once, so that the one socket new since a connect began is
// that connect's.
class ConnectTurns {
public:
    // Waits for the turn until the deadline (none: as long as it takes); whether it was had.
    bool take(std::optional<Clock::time_point> deadline)
    {
        std::unique_lock<std::mutex> hold(_lock);
        const auto free = [this] { return !_taken; };
        if (!deadline)
            _free.wait(hold, free);
        else if (!_free.wait_until(hold, *deadline, free))
            return false;
        _taken = true;
        return true;
    }
    void give()
    {
        {
            std::lock_guard<std::mutex> hold(_lock);
            _taken = false;
        }
        _free.notify_one();
    }

private:
    std::mutex _lock;
    std::condition_variable _free;
    bool _taken = false;
};
ConnectTurns connecting;

thread_local ArmedWait* innermost = nullptr;
thread_local int unboundedScopes = 0;

std::vector<ServerSocket> connectedSockets()
{
    std::vector<ServerSocket> sockets;
    // A listing that fails finds nothing new, and the connection is not watched.
    platform::Result<std::vector<platform::system::OpenSocket>> listed = platform::system::openSockets();
    if (listed)
        for (const platform::system::OpenSocket& socket : *listed)
            sockets.push_back(ServerSocket{socket.fd, std::uint64_t(socket.inode)});
    return sockets;
}

// The one socket of `now` that `before` lacks; not known where there are none or several.
ServerSocket theNewSocket(const std::vector<ServerSocket>& before, const std::vector<ServerSocket>& now)
{
    ServerSocket found;
    for (const ServerSocket& socket : now) {
        if (std::any_of(before.begin(), before.end(),
                        [&](const ServerSocket& old) { return old.inode == socket.inode; }))
            continue;
        if (found.known())
            return ServerSocket();
        found = socket;
    }
    return found;
}

// The thread that ends the sockets of waits past their limit. Every wait is armed and disarmed
// under its lock, and its socket is ended under it too: while a wait is armed its thread is inside
// the driver's call on that connection, so the descriptor is still the connection's.
class Watch {
public:
    // Never destroyed: a thread still inside a wait as the process ends disarms it after every
    // static object went.
    static Watch& instance()
    {
        static Watch* watch = new Watch;
        return *watch;
    }

    void arm(ArmedWait& wait)
    {
        std::lock_guard<std::mutex> hold(_lock);
        if (!_started) {
            std::thread([this] { run(); }).detach();
            _started = true;
        }
        _waits.push_back(&wait);
        wait.armed = true;
        // The thread sleeps until the earliest deadline it knew of; a later one is seen when it
        // wakes, so a run of short waits (one a fetched row) wakes it once. A worker's wait is
        // looked at again and again, for a stop request.
        if (wait.deadline < _planned || (wait.owner && _planned - Clock::now() > StopLooks))
            _wake.notify_one();
    }
    void disarm(ArmedWait& wait)
    {
        std::lock_guard<std::mutex> hold(_lock);
        if (!wait.armed)
            return;
        std::erase(_waits, &wait);
        wait.armed = false;
    }
    // Once the socket of a connect is known, the wait goes on over it.
    void follow(ArmedWait& wait, const ServerSocket& socket)
    {
        std::lock_guard<std::mutex> hold(_lock);
        wait.socket = socket;
        wait.before = nullptr;
    }
    const ArmedWait* endedWait()
    {
        std::lock_guard<std::mutex> hold(_lock);
        for (ArmedWait* wait = innermost; wait; wait = wait->outer)
            if (wait->ended)
                return wait;
        return nullptr;
    }
    // Under the lock, or before the wait is armed.
    static void stop(ArmedWait& wait, Clock::time_point now)
    {
        const int limit = stoppedLimit.load();
        wait.stopping = true;
        wait.limit = limit;
        wait.deadline = std::min(wait.deadline, now + std::chrono::milliseconds(limit));
    }

private:
    Watch() = default;

    void run()
    {
        std::unique_lock<std::mutex> hold(_lock);
        for (;;) {
            const Clock::time_point now = Clock::now();
            Clock::time_point next = Clock::time_point::max();
            for (ArmedWait* wait : _waits) {
                if (wait->expired)
                    continue;
                if (wait->owner && !wait->stopping && wait->owner->stopRequested())
                    stop(*wait, now);
                if (wait->deadline <= now)
                    end(*wait, now);
                if (wait->expired)
                    continue;
                next = std::min(next, wait->deadline);
                if (wait->owner && !wait->stopping)
                    next = std::min(next, now + StopLooks);
            }
            _planned = next;
            if (next == Clock::time_point::max())
                _wake.wait(hold);
            else
                _wake.wait_until(hold, next);
        }
    }
    void end(ArmedWait& wait, Clock::time_point now)
    {
        ServerSocket socket = wait.socket;
        if (wait.before) {
            socket = theNewSocket(*wait.before, connectedSockets());
            // A connect past its limit that has no socket yet (it began late, behind another) is
            // looked at again until its socket appears or the driver gives up by itself.
            if (!socket.known()) {
                wait.deadline = now + std::chrono::milliseconds(50);
                return;
            }
        }
        wait.expired = true;
        if (!socket.known())
            return;
        // A descriptor of our own, had only while the number still holds the connection's socket,
        // keeps it from being closed and its number given to another file before it is ended.
        platform::Result<platform::FileDescriptor> held =
            platform::system::duplicateSocket(socket.fd, ino_t(socket.inode));
        if (held)
            wait.ended = platform::system::shutdownSocket(held->get()).ok();
    }

    std::mutex _lock;
    std::condition_variable _wake;
    std::vector<ArmedWait*> _waits;
    Clock::time_point _planned = Clock::time_point::max();
    bool _started = false;
};

// The worker thread that calls, whose stop request bounds its waits; none on the window's thread.
const com::Thread* worker()
{
    const com::Thread* thread = com::Thread::current();
    return thread && !com::Thread::isMainThread() ? thread : nullptr;
}

void arm(ArmedWait& wait, int limit, const ServerSocket& socket, Clock::time_point deadline)
{
    wait.limit = limit;
    wait.socket = socket;
    wait.deadline = deadline;
    wait.owner = worker();
    if (wait.owner && wait.owner->stopRequested())
        Watch::stop(wait, Clock::now());
    wait.outer = innermost;
    innermost = &wait;
    Watch::instance().arm(wait);
}

void disarm(ArmedWait& wait)
{
    // Out of the watch and of its thread's waits in whatever order they end: the watch never holds
    // a wait that went.
    if (!wait.armed)
        return;
    Watch::instance().disarm(wait);
    for (ArmedWait** link = &innermost; *link; link = &(*link)->outer)
        if (*link == &wait) {
            *link = wait.outer;
            break;
        }
}

}  // namespace

AnswerLimits answerLimits()
{
    return AnswerLimits{statementLimit.load(), pingLimit.load(), connectLimit.load(), stoppedLimit.load()};
}

void setAnswerLimits(const AnswerLimits& limits)
{
    statementLimit.store(limits.statement);
    pingLimit.store(limits.ping);
    connectLimit.store(limits.connect);
    stoppedLimit.store(limits.stopped);
}

bool answersThroughOneSocket(std::int32_t dbmsKind) { return dbmsKind == MySql || dbmsKind == PostgreSql; }

AnswerWait::AnswerWait(const ServerSocket& socket, Kind kind)
{
    if (!socket.known())
        return;
    const int limit = kind == Ping ? pingLimit.load() : windowWaitsBounded() ? statementLimit.load() : 0;
    // A worker's unbounded wait is armed too, without a deadline: its stop request sets one.
    if (limit > 0)
        arm(_wait, limit, socket, Clock::now() + std::chrono::milliseconds(limit));
    else if (worker())
        arm(_wait, 0, socket, Clock::time_point::max());
}

AnswerWait::~AnswerWait() { disarm(_wait); }

bool windowWaitsBounded() { return com::Thread::isMainThread() && unboundedScopes == 0; }

UnboundedWaits::UnboundedWaits() { ++unboundedScopes; }

UnboundedWaits::~UnboundedWaits() { --unboundedScopes; }

ConnectWait::ConnectWait(bool mayEnd)
{
    const int limit = connectLimit.load();
    _deadline = Clock::now() + std::chrono::milliseconds(limit);
    // The limit counts from the asking: a connect behind others to a server that answers none of
    // them ends within its own, not after theirs.
    if (!connecting.take(limit > 0 ? std::optional<Clock::time_point>(_deadline) : std::nullopt))
        throw unanswered(limit);
    _turn = true;
    _before = connectedSockets();
    if (!mayEnd || limit <= 0)
        return;
    _wait.before = &_before;
    arm(_wait, limit, ServerSocket(), _deadline);
}

e::Odbc ConnectWait::unanswered(int limit)
{
    e::Odbc failure = unansweredFailure(com::String("SQLDriverConnect(noPrompt)"), limit);
    failure.add(" - Another connection to the server was being made meanwhile, which it did not answer either");
    return failure;
}

e::Odbc unansweredFailure(const com::String& function, int limit)
{
    // It reads as the failure of any wait the watch ended (e::Odbc::unansweredFor): a wait, never
    // armed, stands as the thread's innermost while the failure is made.
    ArmedWait wait;
    wait.limit = limit;
    wait.ended = true;
    wait.outer = innermost;
    innermost = &wait;
    e::Odbc failure(function);
    innermost = wait.outer;
    return failure;
}

ConnectWait::~ConnectWait()
{
    disarm(_wait);
    if (_turn)
        connecting.give();
}

ServerSocket ConnectWait::connected(std::int32_t dbmsKind)
{
    ServerSocket socket;
    if (answersThroughOneSocket(dbmsKind))
        socket = theNewSocket(_before, connectedSockets());
    _turn = false;
    connecting.give();
    if (!_wait.armed) {
        // The product was not known when the connect began: its settings wait within the limit too.
        const int limit = connectLimit.load();
        if (socket.known() && limit > 0)
            arm(_wait, limit, socket, _deadline);
    } else if (socket.known()) {
        Watch::instance().follow(_wait, socket);
    } else {
        disarm(_wait);
    }
    return socket;
}

int unansweredWait()
{
    const ArmedWait* ended = innermost ? Watch::instance().endedWait() : nullptr;
    return ended ? ended->limit : 0;
}

bool stoppedWait()
{
    const ArmedWait* ended = innermost ? Watch::instance().endedWait() : nullptr;
    return ended && ended->stopping;
}

}  // namespace odbc
