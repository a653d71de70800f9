// How long the program waits for a database server to answer.
//
// A server that stops answering (its process stopped, its machine hung, its disk stalled) leaves
// the driver waiting on the connection's socket for as long as it stays so: neither driver bounds
// the wait of a connection that is made. MariaDB Connector/ODBC's read and write time-outs would
// hold for every read of the connection, an import's silent batch and a long report's first row
// among them, and psqlODBC has none (its query time-out is the server's statement_timeout, which a
// stopped server never applies; TCP's keep-alives see a machine whose kernel still answers, and
// nothing at all over a local socket). The waits that a person or the whole program waits behind
// are bounded here instead, the same way for every product that talks to its server through one
// socket (MySQL and MariaDB, PostgreSQL): a watch thread ends the connection's socket (shutdown)
// once a wait has lasted its limit, the driver meets the end of the stream as a link that broke,
// and the call fails as the lost connection it now is, saying that the server did not answer
// (e::Odbc::unansweredFor). What the call sent may have reached the server, so it is never sent
// again by itself: a read is not run again on a connection made anew, and a commit so ended is
// settled as any commit whose answer was lost.
//
// Bounded are the statements, fetches, commits and rollbacks of the window's thread (the GUI
// thread: com::Thread::isMainThread), whose wait freezes the window; the pool's test of a suspect
// connection; and the making of a connection, on every thread. The statements of the other threads
// (imports, exports, reports, the upgrade) wait as long as their server takes: their long
// statements may rightly be silent for minutes, and the window goes on meanwhile; until the thread
// is asked to stop (its work cancelled), when they are bounded too (AnswerLimits::stopped).
//
// The socket is the one that appeared while the driver connected: each connect lists the process's
// connected sockets before and after, under a lock that no other connect of the process holds
// meanwhile, and a connection whose product talks through one socket takes the one new socket
// (by its inode, which a descriptor number used again does not share). Where none or several
// appeared (another part of the program opened one at that moment) the connection is not watched.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

namespace com {
class String;
class Thread;
}  // namespace com
namespace e {
class Odbc;
}

namespace odbc {

// The limits, in milliseconds (0: that wait is not bounded).
struct AnswerLimits {
    // A statement, fetch, commit or rollback of the window's thread: three times the slowest page's
    // whole drawing, all its statements, on the largest databases measured (tools/bench's targets:
    // 5 s for a per-month analysis over a million module enrolments) and a hundred times a save's
    // (50 to 150 ms), so that a server that answers never meets it; and short enough that the
    // window says why it stopped before a person takes the program for hung and ends it with what
    // they typed.
    int statement = 15000;
    // The pool's test of a suspect connection ("select 0"), on every thread.
    int ping = 5000;
    // Making a connection, from its asking (a wait for the connect ahead included) up to and with
    // its session's settings, on every thread; a second more is given to the driver as its login
    // time-out, for a connect() that no socket shows yet (a server machine that does not answer at
    // all).
    int connect = 10000;
    // Any wait, unbounded ones too, of a worker thread asked to stop (an import or export
    // cancelled, the heartbeat of a window that closes), from the request on: what a server that
    // answers finishes in that time ends as it would; a wait longer (a server stopped, a lock
    // another session holds) is ended as one the server did not answer, and the work stops.
    int stopped = 2000;
};
AnswerLimits answerLimits();
// Tests: the limits of the whole process from now on (and AnswerLimits{} back).
void setAnswerLimits(const AnswerLimits& limits);

// Whether a product of the kind talks to its server through one socket a connection, the one the
// watch ends (MySQL and MariaDB, PostgreSQL).
bool answersThroughOneSocket(std::int32_t dbmsKind);

// A connection's socket to its server, as found when it connected; fd -1 when not known.
struct ServerSocket {
    int fd = -1;
    std::uint64_t inode = 0;
    bool known() const { return fd >= 0; }
};

// The watch's record of one wait (internal to the watch and its two scopes).
struct ArmedWait {
    std::chrono::steady_clock::time_point deadline;
    int limit = 0;
    ServerSocket socket;
    // A connect whose socket is not yet known: the sockets there were before it.
    const std::vector<ServerSocket>* before = nullptr;
    bool armed = false;
    // The watch took it up past its deadline, and ended its socket.
    bool expired = false;
    bool ended = false;
    // The worker thread waiting, whose stop request ends the wait within the stopped limit.
    const com::Thread* owner = nullptr;
    bool stopping = false;
    ArmedWait* outer = nullptr;  // the thread's next outer wait
};

// One wait of the calling thread for the server on the socket, for as long as it lives, bounded by
// the limit of its kind where the thread's waits of that kind are.
class AnswerWait {
public:
    enum Kind { Statement, Ping };
    AnswerWait(const ServerSocket& socket, Kind kind);
    ~AnswerWait();
    AnswerWait(const AnswerWait&) = delete;
    AnswerWait& operator=(const AnswerWait&) = delete;

private:
    ArmedWait _wait;
};

// While it lives, the statements of the calling thread wait for the server as long as it takes:
// work on the window's thread that may rightly keep a server silent for minutes, behind a progress
// of its own (the database's creation and upgrade: a table's change, a wait for other sessions'
// locks). The pool's test and connects stay bounded.
// Whether the calling thread is the window's and its statements are bounded (no UnboundedWaits).
bool windowWaitsBounded();

class UnboundedWaits {
public:
    UnboundedWaits();
    ~UnboundedWaits();
    UnboundedWaits(const UnboundedWaits&) = delete;
    UnboundedWaits& operator=(const UnboundedWaits&) = delete;
};

// The making of a connection, bounded by the connect limit from its asking: the wait for the connect
// ahead (connects run one at a time), SQLDriverConnect while it lives, then `connected` tells the
// socket, and the rest of the session's set-up waits within the same limit. A connect still behind
// another at its limit fails at once, as one the server did not answer (e::Odbc).
class ConnectWait {
public:
    // mayEnd: the one socket new since the connect began, the driver's, may be ended before the
    // connect knows it: the database's product answers through one socket, or it is not known yet
    // (the database's first connection). A driver of a product known to answer otherwise (a file's)
    // may have opened none, and the one new socket would be another part of the program's.
    explicit ConnectWait(bool mayEnd);
    ~ConnectWait();
    ConnectWait(const ConnectWait&) = delete;
    ConnectWait& operator=(const ConnectWait&) = delete;
    // After the driver connected to a product of the kind: its socket (not known where the product
    // answers otherwise, or where not exactly one socket appeared); the other connects may go on.
    ServerSocket connected(std::int32_t dbmsKind);

private:
    e::Odbc unanswered(int limit);

    bool _turn = false;
    std::chrono::steady_clock::time_point _deadline;
    std::vector<ServerSocket> _before;
    ArmedWait _wait;
};

// The limit in milliseconds of a wait of the calling thread that the watch ended and that still
// lasts, for the failures of the call it ended (e::Odbc); 0 when none.
int unansweredWait();
// Whether that wait was ended because its thread was asked to stop.
bool stoppedWait();
// The failure of a call not made, or given up, because the server did not answer within the limit.
e::Odbc unansweredFailure(const com::String& function, int limit);

}  // namespace odbc
