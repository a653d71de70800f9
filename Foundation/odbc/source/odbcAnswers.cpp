#include "odbc/odbcAnswers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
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

// No two connects of the process run at once, so that the one socket new since a connect began is
// that connect's.
std::mutex connecting;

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
        // wakes, so a run of short waits (one a fetched row) wakes it once.
        if (wait.deadline < _planned)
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
    int endedLimit()
    {
        std::lock_guard<std::mutex> hold(_lock);
        for (ArmedWait* wait = innermost; wait; wait = wait->outer)
            if (wait->ended)
                return wait->limit;
        return 0;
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
                if (wait->deadline <= now)
                    end(*wait);
                else
                    next = std::min(next, wait->deadline);
            }
            _planned = next;
            if (next == Clock::time_point::max())
                _wake.wait(hold);
            else
                _wake.wait_until(hold, next);
        }
    }
    void end(ArmedWait& wait)
    {
        wait.expired = true;
        ServerSocket socket = wait.socket;
        if (wait.before)
            socket = theNewSocket(*wait.before, connectedSockets());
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

void arm(ArmedWait& wait, int limit, const ServerSocket& socket)
{
    wait.limit = limit;
    wait.socket = socket;
    wait.deadline = Clock::now() + std::chrono::milliseconds(limit);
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

AnswerLimits answerLimits() { return AnswerLimits{statementLimit.load(), pingLimit.load(), connectLimit.load()}; }

void setAnswerLimits(const AnswerLimits& limits)
{
    statementLimit.store(limits.statement);
    pingLimit.store(limits.ping);
    connectLimit.store(limits.connect);
}

bool answersThroughOneSocket(std::int32_t dbmsKind) { return dbmsKind == MySql || dbmsKind == PostgreSql; }

AnswerWait::AnswerWait(const ServerSocket& socket, Kind kind)
{
    if (!socket.known())
        return;
    const int limit = kind == Ping                            ? pingLimit.load()
        : com::Thread::isMainThread() && unboundedScopes == 0 ? statementLimit.load()
                                                              : 0;
    if (limit > 0)
        arm(_wait, limit, socket);
}

AnswerWait::~AnswerWait() { disarm(_wait); }

UnboundedWaits::UnboundedWaits() { ++unboundedScopes; }

UnboundedWaits::~UnboundedWaits() { --unboundedScopes; }

ConnectWait::ConnectWait(bool mayEnd) : _connecting(connecting)
{
    _before = connectedSockets();
    const int limit = connectLimit.load();
    if (!mayEnd || limit <= 0)
        return;
    _wait.before = &_before;
    arm(_wait, limit, ServerSocket());
}

ConnectWait::~ConnectWait() { disarm(_wait); }

ServerSocket ConnectWait::connected(std::int32_t dbmsKind)
{
    ServerSocket socket;
    if (answersThroughOneSocket(dbmsKind))
        socket = theNewSocket(_before, connectedSockets());
    _connecting.unlock();
    if (!_wait.armed) {
        // The product was not known when the connect began: its settings wait within the limit too.
        const int limit = connectLimit.load();
        if (socket.known() && limit > 0)
            arm(_wait, limit, socket);
    } else if (socket.known()) {
        Watch::instance().follow(_wait, socket);
    } else {
        disarm(_wait);
    }
    return socket;
}

int unansweredWait() { return innermost ? Watch::instance().endedLimit() : 0; }

}  // namespace odbc
