// One open ODBC data source: its environment, its connection string and a small pool of
// connections that never waits.
//
// Alter connections (auto-commit off, at most 4) run every change inside transactions; query
// connections (auto-commit on, at most 8) run reads. A connection is free when no command made
// on it is alive. Work that keeps an alter command for its whole run (an import, an export, a
// thread that writes over a person's selection) takes it through alterCommandForRun, which lets
// such work hold at most two of the four at once and refuses more in words; the other two stay
// for the saves of pages, of the heartbeat and of threads that write a record at a time, which
// take a command for one transaction and let it go. Those may still meet at the last two, so an
// alter request beyond the limit is refused in words too, and so is a query request beyond it
// (open queries nest without bound, and threads read beside them). Extra connections close
// again after an idle time that halves with their index (120 s for index 1 down to 1.875 s),
// one per request and only the last of its array.
//
// Several statements in one text (a batch) run only on commands from batchCommand: on MySQL the
// driver accepts batches only on connections made with its multi-statement option, and only the
// query connections that send batches are made with it, so that no other statement text can
// carry a second statement.
//
// A select of many rows read once from first to last runs on a command from bulkQueryCommand: on
// PostgreSQL its connection is made with psqlODBC's declare/fetch option, so that the rows come a
// block at a time; elsewhere it is a plain query command. In a full pool the plain and the
// block-fetching connections serve either kind of request.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/comCritical.h"
#include "core/comObject.h"
#include "core/comString.h"

namespace odbc {

class Command;
class Connection;
class SignOn;

// What a connection is made for beside plain statements: several statements in one text (MySQL)
// or selects fetched a block at a time (PostgreSQL). Where the server needs no connection of its
// own for one, a plain connection serves it.
enum class ConnectionKind : std::uint8_t { Plain, Batches, InBlocks };

class Database : public com::Object {
public:
    static constexpr int AlterLimit = 4;
    static constexpr int QueryLimit = 8;
    // Alter connections that commands kept for a whole run may hold at once.
    static constexpr int RunLimit = AlterLimit - 2;

    // Each returns a new database, autoreleased, with one working query connection.
    static Database* open(com::Critical* critical, const com::String& connectionString,
                          const com::String& displayString);
    static Database* openSignOn(com::Critical* critical, SignOn* signOn);
    static Database* openAccess(com::Critical* critical, const char* path, const char* user, const char* password);
    // Through a temporary sign-on with the login given (a user name and password that may be
    // empty): an ODBC data source by name, a Firebird database, a MySQL or SQL Server database.
    static Database* openConnectionString(com::Critical* critical, const com::String& dataSource,
                                          const com::String& user, const com::String& password);
    static Database* openFirebird(com::Critical* critical, const com::String& database, const com::String& user,
                                  const com::String& password);
    static Database* openMySql(com::Critical* critical, const com::String& server, const com::String& database,
                               const com::String& user, const com::String& password);
    static Database* openSqlServer(com::Critical* critical, const com::String& server, const com::String& database,
                                   const com::String& user, const com::String& password);

    // The attribute a MySQL connection string gets on connections that may send batches.
    static constexpr const char* MultiStatementOption = " OPTION=67108864;";
    // The attribute every PostgreSQL connection after the first gets: psqlODBC leaves a failed
    // statement's transaction to the program instead of wrapping each statement in a savepoint.
    static constexpr const char* TransactionRollbackOption = "Protocol=7.4-0;";
    // The attributes a PostgreSQL connection for selects of many rows gets: without them psqlODBC
    // holds a whole result twice over (libpq's and its own copy) until its last row is read, some
    // 600 MB for the 200,000 module enrolments of a national export. Each block costs the driver
    // far more than its rows do: that export read in blocks of 1,000 rows took some 7 s longer
    // than in blocks of 10,000, and those took 2 s longer than blocks of 40,000, which hold some
    // 60 MB more; blocks of 100,000 saved nothing more.
    static constexpr const char* BlockFetchOption = "UseDeclareFetch=1;Fetch=40000;";

    // Commands, autoreleased.
    Command* alterCommand();
    Command* queryCommand();
    Command* command(bool alter) { return alter ? alterCommand() : queryCommand(); }
    // An alter command for work that keeps it for its whole run, on a connection of its own: while
    // it lives its connection counts against RunLimit. e::Failure in words, never the assertion,
    // when RunLimit connections are held so already, or when every alter connection is busy.
    Command* alterCommandForRun();
    // Alter connections held by commands for a run.
    int heldForRun() const;
    // A query command whose statement text may hold several statements separated by "; ".
    Command* batchCommand();
    // A query command for a select of many rows read once from first to last (no other
    // statement runs on it while its rows are read).
    Command* bulkQueryCommand();
    // A query command on a free connection, or on a new one while the pool keeps two places for
    // the rest of the program; else (or when the new one cannot connect) null, never the
    // assertion: for work that can also run on fewer connections.
    Command* spareQueryCommand();
    // Runs a task in parts at the same time, each on a connection of its own: as many
    // parts as spare query commands can be had beside `own`, up to `most`. The task is called
    // with its command, its part's number and the number of parts: part 0 on the calling thread
    // with `own`, the others on threads of their own. Returns when every part has ended; the first
    // failure, in the parts' order, is then raised. A part reads only through the command it is
    // given and writes only what it alone writes.
    void runApart(Command& own, int most, const std::function<void(Command&, int, int)>& task);

    void setIdentityAffixes(const com::String& prefix, const com::String& suffix);
    void markSuspect();
    // A wait of the window's thread for the server was ended because it did not answer within the
    // limit (odbcAnswers.h). For the rest of that action (RestOfAnAction, which a person's next
    // click comes after) the window's thread does not wait for the server again to test a
    // connection or make one, each as long again: that fails at once as the lost connection
    // (e::Odbc::unansweredFor), so that a whole action of the window waits at most one limit. An
    // answer of the server on any connection ends that at once.
    static constexpr int RestOfAnAction = 1000;
    void noteUnanswered(int limit);
    void noteAnswered()
    {
        if (_unansweredLimit.load(std::memory_order_relaxed) != 0)
            _unansweredLimit.store(0);
    }
    void refuseWaitingAgain(const char* function) const;

    // The table of commit marks (odbcTransaction.h): from now on the outermost commit of every
    // transaction with participants writes its mark there. Empty: no marks (the table is not there).
    void setCommitMarks(const com::String& table);
    const com::String& commitMarks() const { return _commitMarks; }
    // Deletes the rows of the marks no commit has written for CommitMarksKeptDays: the sessions of
    // programs that ended or went, and of lost commits settled or never settled. A settle of a
    // commit that recent finds its row.
    void clearOldCommitMarks();
    // A row of the marks that a session of this program used and left with its last commit
    // answered, for the next session (0 when none is kept); and such a row left.
    std::int32_t takeFreeMarkSlot();
    void keepFreeMarkSlot(std::int32_t slot);

    void* environment() const { return _environment; }
    const com::String& connectionString() const { return _connectionString; }
    const com::String& displayString() const { return _displayString; }
    // The texts a connection of the kind given connects with.
    void connectionStrings(ConnectionKind kind, com::String& connection, com::String& display) const;
    com::Critical* critical() const { return _critical; }
    bool hasIdentityAffixes() const { return _hasIdentityAffixes; }
    const com::String& identityPrefix() const { return _identityPrefix; }
    const com::String& identitySuffix() const { return _identitySuffix; }
    SignOn* signOn() const { return _signOn; }
    // The product its first connection found (DbmsKind), 0 until then.
    std::int32_t dbmsKind() const { return _dbmsKind; }
    int alterCount() const { return _alterCount; }
    int queryCount() const { return _queryCount; }
    Connection* alterConnection(int index) const;
    Connection* queryConnection(int index) const;

    void dealloc() override;

private:
    Database(com::Critical* critical, const com::String& connectionString, const com::String& displayString);
    static Database* openWith(com::Critical* critical, const com::String& connectionString,
                              const com::String& displayString, SignOn* signOn);
    static Database* openTemporary(com::Critical* critical, int type, const com::String& server,
                                   const com::String& database, const com::String& user, const com::String& password);
    // A command on a free connection of the kind, or on a new one; spare: null rather than a new
    // connection past the limit less two, or one that cannot connect.
    Command* takeCommand(Connection** array, std::int32_t& count, int limit, bool alter, ConnectionKind kind,
                         bool spare = false);
    // Takes a connection out of the array and lets it go.
    void forget(Connection** array, std::int32_t& count, Connection* connection);
    void closeIdle(Connection** array, std::int32_t& count, int chosen);
    Connection* makeConnection(bool alter, ConnectionKind kind);

    Connection* _alterArray[AlterLimit] = {};
    std::int32_t _alterCount = 0;
    com::String _connectionString;
    com::String _displayString;
    com::Critical* _critical;
    void* _environment = nullptr;
    com::String _identitySuffix;
    com::String _identityPrefix;
    bool _hasIdentityAffixes = false;
    Connection* _queryArray[QueryLimit] = {};
    std::int32_t _queryCount = 0;
    std::atomic<std::uint32_t> _unansweredAt{0};
    std::atomic<int> _unansweredLimit{0};
    SignOn* _signOn = nullptr;
    // Whether batches need connections of their own (the product is MySQL).
    bool _batchesApart = false;
    // The product is PostgreSQL: connections are told to leave a failed statement's transaction
    // alone, and selects of many rows need connections of their own.
    bool _postgreSql = false;
    std::int32_t _dbmsKind = 0;
    com::String _commitMarks;
    std::vector<std::int32_t> _freeMarkSlots;
};

}  // namespace odbc
