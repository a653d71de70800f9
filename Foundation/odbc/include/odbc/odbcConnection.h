// One ODBC connection of a database's pool.
//
// A connection sets its attributes, connects without prompting, learns the database product
// it talks to (which picks the SQL dialect of its commands and the rules that translate
// diagnostics), makes the statement handles of commands, keeps the stack of open
// transactions and re-establishes itself after its link to the server went.
//
// Connections are made and dropped only by their database; the rest of the program reaches a
// connection through a command. The live-command list and the last-use tick change only under
// the database's lock.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/comCritical.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "odbc/odbcAnswers.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcException.h"

namespace odbc {

class Command;
class Database;
class Transaction;
struct CommitMark;
namespace commitmarks {
class Writer;
}

// The millisecond tick count the pool's idle rule reads (a monotonic clock, wrapping at 2^32).
std::uint32_t tickCount();
// Replaces the tick source (tests); null restores the monotonic clock.
using TickSource = std::uint32_t (*)();
void setTickSource(TickSource source);

// Whether a failed connect is the server refusing the login and password it was given (MariaDB's
// SQLSTATE 28000, PostgreSQL's 28P01, which psqlODBC reports as 08001 with the server's words),
// rather than a server not reached or a database missing.
bool refusesLoginAndPassword(const com::Exception& failure);

// Tests: the next commit of this thread that reaches the server (the next for which `when`, when
// given, holds) loses its answer as a link that breaks at that moment does, after the server
// committed the work (Committed) or rolled it back (RolledBack). It fails as a lost one
// (e::CommitOutcomeUnknown), the connection is lost and its session ends, as the server ends one
// whose link broke.
enum class CommitLoss { None, Committed, RolledBack };
void injectCommitLoss(CommitLoss loss, std::function<bool()> when = {});
// Tests: runs the hook once, on this thread, just before its next commit reaches the server, with
// the connection (a test ends the session or the server there).
void beforeNextCommit(std::function<void(Connection&)> hook);

class Connection : public com::Object {
public:
    // kind: the connection is made with the driver's option for several statements in one text
    // (MySQL only, see Database::batchCommand) or for selects fetched in blocks (PostgreSQL only,
    // see Database::bulkQueryCommand).
    Connection(Database* database, com::Critical* critical, bool isAlter, ConnectionKind kind = ConnectionKind::Plain);
    ~Connection() override;

    // Allocates the connection handle from the environment ("SQLAllocHandle(connection)").
    void allocate(void* environment);
    // Sets the attributes, connects and finds the DBMS kind; on PostgreSQL it states that text
    // crosses as Windows-1252 and that statements run without being compiled first. Failures
    // carry the display string, never the connection string.
    void connect(const com::String& connectionString, const com::String& displayString);
    // The connection string as the driver gets it: the blanks that lead a part dropped (psqlODBC
    // takes " UID" for another key than "UID" and signs in as the system's user), braced values
    // as they stand.
    static std::string driverText(const char* connectionString);

    // A connection taken from the pool after this long unused is tested before its command.
    static constexpr std::int32_t IdleBeforeTest = 5000;

    // A new command on this connection, autoreleased. One taken from the pool (no other command
    // lives, no transaction is open) on a connection found dead before it is handed out (the
    // statement handle refused, or the test of a suspect or long unused one failed) comes on the
    // connection made again.
    Command* newCommand();
    // newCommand in its two halves, for the pool: under its lock the command joins the connection,
    // which is busy from then on (untouched: no other command lived and no transaction was open);
    // then, with the lock let go, the connection is made again or tested where it must be and the
    // command gets its statement handle, autoreleased.
    com::Retained<Command> attachCommand(bool& untouched);
    Command* readyCommand(com::Retained<Command>& command, bool untouched);
    // Re-establishes a lost connection, renewing the statement handle of the command given;
    // other live commands of the connection lose theirs (they fail as lost until made again
    // through this call). A lost connection a live command keeps the session of
    // (Command::keepSession) is not made again: e::LostConnection, saying so. A connection that
    // cannot be made again yet (the server not back) fails as lost too, with the server's words.
    void reconnect(Command* command);
    // Tests a suspect connection with "select 0" on the command.
    void ping(Command* command);
    void detach(Command* command);

    // A statement handle kept for the text (Command::executeRepeated), taken by one command until
    // it gives it back; prepared tells whether the text is prepared on it already. At most
    // KeptStatements are kept, the least recently taken going first. The inserts of records share
    // them with the loads: enough for a save that adds rows to many tables and reads others
    // without preparing its texts again on every round.
    static constexpr std::size_t KeptStatements = 64;
    void* takeKeptStatement(const std::string& text, bool& prepared);
    void giveBackKeptStatement(void* handle, bool stillPrepared);

    void begin(Transaction* transaction, Command* command);
    // The mark of the outermost commit of the transaction open on this connection
    // (odbcTransaction.h); nothing where the database keeps no marks, the product holds no such
    // locks or the connection is lost (its commit fails as it would). The session's first marked
    // commit takes its row (one a query connection makes and commits first, or a free one), the
    // row's lock, and prepares the statement that writes the mark with the COMMIT; every commit
    // chooses its token, which the commit writes.
    void markCommit(CommitMark& mark);
    // Commits the transaction, the outermost one with the mark: where the product takes the mark's
    // statement and the COMMIT in one text (MariaDB, PostgreSQL), in one round trip. A failure of
    // that text that is no lost connection stored nothing, as a failed COMMIT: the transaction
    // stays open for its rollback. A link that breaks before the answer raises
    // e::CommitOutcomeUnknown, the transaction gone from the connection.
    void commit(Transaction* transaction, const CommitMark& mark);
    // The mark of the commit under way, while its hook runs (beforeNextCommit); null otherwise.
    const CommitMark* committing() const { return _committing; }
    void rollback(Transaction* transaction);

    // The link to the server went: every statement handle made on the connection (its live
    // commands' and the kept ones) goes at once, before anything else runs, so that no call of the
    // driver reaches what it holds of the session that ended.
    void markLost();
    [[noreturn]] void raiseError(Error* list, const com::String& function);
    // The call of the function was not made: the command's statement handle went with the session.
    [[noreturn]] void raiseLostBefore(const com::String& function);

    void setAutoCommit(bool on);
    void setIsolation(std::int32_t isolation);
    void setCursors(std::int32_t cursors);
    bool autoCommit();
    std::int32_t isolation();
    std::int32_t cursors();
    void getInfoText(std::int16_t type, com::String& text);
    std::uint32_t getInfoMask(std::int16_t type);
    bool hasFunction(std::uint16_t function);
    static const char* infoLabel(std::int32_t type);
    static const char* maskLabel(std::int32_t type);

    // The connection's database and whether it still has one.
    bool database(Database*& database) const;
    std::int32_t dbmsKind() const { return _dbmsKind; }
    // The server answers an insert's "returning" clause with the row's columns (PostgreSQL,
    // MariaDB from 10.5), so its identity comes back with the insert itself.
    bool insertReturnsRow() const { return _insertReturnsRow; }
    static bool insertReturnsRow(std::int32_t dbmsKind, const char* dbmsName, const char* dbmsVersion);
    // PostgreSQL's major version; 0 for the other products.
    int serverVersion() const { return _serverVersion; }
    bool isAlter() const { return _isAlter; }
    ConnectionKind kind() const { return _kind; }
    bool allowsBatches() const { return _kind == ConnectionKind::Batches; }
    bool isLost() const { return _lost; }
    bool isSuspect() const { return _suspect; }
    bool isBusy() const { return _headOfCommandList != nullptr; }
    // Whether a live command of it was made for a run (Database::alterCommandForRun); asked
    // under the pool's lock.
    bool isHeldForRun() const;
    // Whether a live command of it keeps its session (Command::keepSession).
    bool isSessionKept() const;
    std::uint32_t lastUse() const { return _lastUse; }
    void* handle() const { return _handle; }
    // The socket the program ends when the server does not answer in time (odbcAnswers.h).
    const ServerSocket& serverSocket() const { return _socket; }

    // Called by the database (under its lock).
    void setSuspect() { _suspect = true; }
    // A call on the connection got the server's answer (Database::noteAnswered).
    void heardFromServer()
    {
        if (_database)
            _database->noteAnswered();
    }
    // The database lets the connection go: a row of the commit marks its session used, whose last
    // commit answered, serves the next session that needs one.
    void dropDatabase();
    // The row of the commit marks the session writes, 0 before its first marked commit.
    std::int32_t markSlot() const { return _markSlot; }

    void dealloc() override;

private:
    // Sets the attributes, connects and learns the product (connect adds the context lines).
    void establish(const com::String& connectionString);
    // The driver's bound on a connect, from the connect limit (odbcAnswers.h).
    void setLoginTimeout();
    // Whether the connection's data source is LocalDB, whose server did not answer and has been
    // started again.
    bool startedLocalDB();
    // Whether a live command of it answers true.
    bool anyLiveCommand(bool (Command::*holds)() const) const;
    // A statement handle; one refused on a lost link of a connection taken from the pool comes
    // from the connection made again.
    void* allocateStatement(bool untouched);
    void stateClientEncoding();
    // A setting of the session, committed where the connection has no auto-commit.
    void runSessionStatement(const char* sql);
    // Frees the statement handle of every live command and the kept ones (before the connection
    // handle goes).
    void freeStatements();
    // A LocalDB server that stopped: the loss says that the next action starts it again.
    void sayHowLocalDBComesBack(e::LostConnection& lost) const;
    // The outermost transaction's commit lost its answer: it leaves the connection, which is lost.
    void leaveLost(Transaction* transaction);

    com::Critical* _critical;
    Database* _database;
    std::int32_t _dbmsKind = 0;
    bool _insertReturnsRow = false;
    int _serverVersion = 0;
    void* _handle = nullptr;
    Command* _headOfCommandList = nullptr;
    Transaction* _headOfTransactionList = nullptr;
    bool _isAlter;
    // Set by other threads' losses (Database::markSuspect) while the connection is busy.
    std::atomic<bool> _suspect{false};
    std::atomic<bool> _lost{false};
    std::uint32_t _lastUse = 0;
    ConnectionKind _kind;
    // The session's row of the commit marks' table, whose lock the session holds from its first
    // marked commit on (0 before), and the write of its mark with the COMMIT prepared for it: they
    // belong to one session and go with it.
    com::String _markTable;
    std::int32_t _markSlot = 0;
    std::unique_ptr<commitmarks::Writer> _markWriter;
    // The server takes a statement and the COMMIT in one text (MariaDB's compound statements,
    // PostgreSQL): the mark goes with the commit.
    bool _commitsWithText = false;
    const CommitMark* _committing = nullptr;
    ServerSocket _socket;
    struct KeptStatement {
        std::string text;  // empty when its preparing failed
        void* handle;
        bool taken;
    };
    std::vector<KeptStatement> _kept;  // the most recently taken first
};

// How often a read is run again after its connection was lost.
constexpr int LostConnectionRetries = 2;

// Runs a read on the command; when the connection turns out lost, re-establishes it (a new
// statement handle for the command: the attempt binds again) and runs the read again, at most
// LostConnectionRetries times, so a statement that itself breaks the connection cannot loop.
// On an alter connection the loss is raised at once: the open transaction is gone with it; and so
// is a loss the program made where the server did not answer in time, which asking again would
// meet again.
void retryAfterLostConnection(Command* command, const std::function<void()>& attempt);

}  // namespace odbc
