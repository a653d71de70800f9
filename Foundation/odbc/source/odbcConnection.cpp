#include "odbc/odbcConnection.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcStatementCuts.h"
#include "odbc/odbcTransaction.h"
#include "odbcCommitMarks.h"
#include "platform/Random.h"

namespace odbc {

namespace {

std::atomic<TickSource> tickSource{nullptr};

thread_local CommitLoss injectedCommitLoss = CommitLoss::None;
thread_local std::function<bool()> injectedCommitLossWhen;
thread_local std::function<void(Connection&)> beforeCommitHook;

// What a link that broke during the commit answers, in the words of MariaDB's driver; the rules of
// PostgreSQL and SQL Server take its SQLSTATE alone.
const Error::Diagnostic lostAnswer = {"08S01", 2013, "Lost connection to server during query"};

std::uint32_t steadyTicks()
{
    using namespace std::chrono;
    return std::uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

std::uint32_t tickCount()
{
    TickSource source = tickSource.load();
    return source ? source() : steadyTicks();
}

void setTickSource(TickSource source) { tickSource.store(source); }

void injectCommitLoss(CommitLoss loss, std::function<bool()> when)
{
    injectedCommitLoss = loss;
    injectedCommitLossWhen = std::move(when);
}

void beforeNextCommit(std::function<void(Connection&)> hook) { beforeCommitHook = std::move(hook); }

Connection::Connection(Database* database, com::Critical* critical, bool isAlter, ConnectionKind kind)
    : _critical(critical), _database(database), _isAlter(isAlter), _kind(kind),
      _markWriter(std::make_unique<commitmarks::Writer>())
{}

Connection::~Connection() = default;

bool refusesLoginAndPassword(const com::Exception& failure)
{
    const auto* odbc = dynamic_cast<const e::Odbc*>(&failure);
    const Error* errors = odbc != nullptr ? odbc->errors() : nullptr;
    for (int at = 0; errors != nullptr && at < errors->count(); ++at) {
        const Error::Diagnostic& record = errors->record(at);
        const std::string state = record.state;
        if (state == "28000" || state == "28P01")
            return true;
        if (state == "08001" && record.message != nullptr &&
            std::strstr(record.message, "password authentication failed") != nullptr)
            return true;
    }
    return false;
}

void Connection::allocate(void* environment)
{
    SQLHDBC handle = SQL_NULL_HDBC;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, environment, &handle)))
        throw e::Odbc("SQLAllocHandle(connection)", SQL_HANDLE_ENV, environment);
    _handle = handle;
}

void Connection::connect(const com::String& connectionString, const com::String& displayString)
{
    try {
        try {
            establish(connectionString);
        } catch (const e::Odbc&) {
            if (!startedLocalDB())
                throw;
            // A link half made goes before the second try.
            SQLDisconnect(_handle);
            establish(connectionString);
        }
    } catch (com::Exception& exception) {
        exception.beginContext();
        exception.add("Unable to connect to ODBC database");
        exception.add(" - Connection: %s", displayString.cString());
        // The shared password is kept for each user of each workstation: where it was never typed,
        // the driver only says that it was given none.
        const SignOn* signOn = _database ? _database->signOn() : nullptr;
        if (signOn && signOn->usesSharedPassword() && signOn->sharedPassword().isEmpty())
            exception.add(" - The shared password of this data source was never typed on this workstation: type it "
                          "once in Manage Data Sources > Edit Data Source");
        // The shared password is typed once on each workstation and kept: a password changed on
        // the server since is typed there again.
        else if (signOn && signOn->usesSharedPassword() && refusesLoginAndPassword(exception))
            exception.add(" - The database server refused the shared login \"%s\" with the shared password kept on "
                          "this workstation: where its password was changed on the server, type the new one as "
                          "\"Shared Password:\" in Manage Data Sources > Edit Data Source",
                          signOn->sharedUser().cString());
        throw;
    }
    // A connection made this moment has nothing to test: its command was attached before the
    // connect, when its last use was none, which would have sent it the idle connection's test.
    _lastUse = tickCount();
    _suspect = false;
    if (_database)
        _database->noteAnswered();
}

bool Connection::startedLocalDB()
{
    // LocalDB's server is the program's own, started when a database of it was opened: gone since
    // (killed, or crashed), it is started again rather than every later connect failing.
    const SignOn* signOn = _database ? _database->signOn() : nullptr;
    if (!signOn || signOn->type() != SignOn::LocalDB || SignOn::localDBAnswers())
        return false;
    SignOn::startLocalDB();
    return true;
}

void Connection::establish(const com::String& connectionString)
{
    setAutoCommit(!_isAlter);
    setIsolation(SQL_TXN_READ_COMMITTED);
    setCursors(SQL_CUR_USE_DRIVER);
    setLoginTimeout();
    SQLCHAR output[1024];
    SQLSMALLINT outputLength = 0;
    const std::string driverString = driverText(connectionString.cString());
    _socket = ServerSocket();
    const std::int32_t known = _database ? _database->dbmsKind() : 0;
    ConnectWait connecting(known == 0 || answersThroughOneSocket(known));
    SQLRETURN rc = SQLDriverConnect(_handle, nullptr, (SQLCHAR*)driverString.c_str(), SQLSMALLINT(driverString.size()),
                                    output, sizeof output, &outputLength, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc))
        throw e::Odbc("SQLDriverConnect(noPrompt)", SQL_HANDLE_DBC, _handle);
    com::String name;
    getInfoText(SQL_DBMS_NAME, name);
    std::int32_t kind = dbmsKindOfName(name.cString());
    _socket = connecting.connected(kind);
    if (kind >= Access && kind <= MySql)
        internErrorRules(kind);
    if (kind == PostgreSql)
        stateClientEncoding();
    // MariaDB's driver keeps an isolation set before the connection only as its answer to
    // SQLGetConnectAttr and leaves the session at the server's REPEATABLE READ; set on the
    // open connection it is sent to the server.
    if (kind == MySql)
        setIsolation(SQL_TXN_READ_COMMITTED);
    _dbmsKind = kind;
    com::String version;
    if (kind == MySql)
        getInfoText(SQL_DBMS_VER, version);
    _insertReturnsRow = insertReturnsRow(kind, name.cString(), version.cString());
    const bool mariaDB = kind == MySql && name.equalsText("MariaDB");
    _commitsWithText = mariaDB || kind == PostgreSql;
    // A sub-select grouped by its parent and joined on it is written so that the child rows
    // are read once in all; MariaDB would split it into one lateral sub-select a row again.
    // Its rows, one for each parent, stay in memory up to 64 MB: past the server's 16 MB the
    // temporary table went to disk and every joined row looked its group up there (the
    // invoices with their paid sums over 500,000 invoices, 26 s rather than 10 s).
    if (mariaDB)
        runSessionStatement("set session optimizer_switch = 'split_materialized=off', max_heap_table_size = "
                            "67108864, tmp_table_size = 67108864");
}

std::string Connection::driverText(const char* connectionString)
{
    std::string out;
    bool braced = false;
    bool partBegins = true;
    for (const char* at = connectionString ? connectionString : ""; *at; ++at) {
        const char c = *at;
        if (braced) {
            out += c;
            // "}}" stands for one brace inside a braced value.
            if (c == '}') {
                if (at[1] == '}')
                    out += *++at;
                else
                    braced = false;
            }
            continue;
        }
        if (partBegins && c == ' ')
            continue;
        partBegins = c == ';';
        braced = c == '{';
        out += c;
    }
    return out;
}

bool Connection::insertReturnsRow(std::int32_t dbmsKind, const char* dbmsName, const char* dbmsVersion)
{
    if (dbmsKind == PostgreSql)
        return true;
    // MySQL has no such clause; MariaDB has it from 10.5. Its version may come behind the
    // "5.5.5-" that older clients were shown.
    if (dbmsKind != MySql || !dbmsName || std::strcmp(dbmsName, "MariaDB") != 0 || !dbmsVersion)
        return false;
    const char* text = dbmsVersion;
    if (std::strncmp(text, "5.5.5-", 6) == 0)
        text += 6;
    int major = 0, minor = 0;
    if (std::sscanf(text, "%d.%d", &major, &minor) != 2)
        return false;
    return major > 10 || (major == 10 && minor >= 5);
}

void Connection::stateClientEncoding()
{
    // Text is Windows-1252 on this side; the server converts it, so stored text is exact
    // whatever the data source or the driver would otherwise choose. From version 11 the server
    // may compile a statement it thinks costly before running it: a page's select of thirty
    // joined tables over a few rows spent five seconds compiling and milliseconds running, so
    // the session runs its statements without it.
    com::String version;
    getInfoText(SQL_DBMS_VER, version);
    _serverVersion = std::atoi(version.cString());
    runSessionStatement("set client_encoding to 'WIN1252'");
    if (_serverVersion >= 11)
        runSessionStatement("set jit = off");
}

void Connection::setLoginTimeout()
{
    // A connect() that no socket of ours shows yet (a server machine that answers nothing at all)
    // is bounded by the driver: in whole seconds, a second past the limit, so that the watch, which
    // ends a connect it sees at the limit, is the one that ends it and says so.
    const int limit = answerLimits().connect;
    if (limit <= 0)
        return;
    // A driver that has no such bound (a file's) connects as it did: its refusal is no failure.
    const SQLULEN seconds = SQLULEN((limit + 999) / 1000 + 1);
    SQLSetConnectAttr(_handle, SQL_ATTR_LOGIN_TIMEOUT, (SQLPOINTER)seconds, SQL_IS_UINTEGER);
}

void Connection::runSessionStatement(const char* sql)
{
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, _handle, &statement)))
        throw e::Odbc("SQLAllocHandle(statement)", SQL_HANDLE_DBC, _handle);
    if (!SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)sql, SQL_NTS))) {
        e::Odbc failure(sql, SQL_HANDLE_STMT, statement);
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
        throw failure;
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    // Without auto-commit the setting opened a transaction, and a rollback would undo it.
    if (_isAlter && !SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, _handle, SQL_COMMIT)))
        throw e::Odbc("SQLEndTran(connection, commit)", SQL_HANDLE_DBC, _handle);
}

Command* Connection::newCommand()
{
    bool untouched = false;
    com::Retained<Command> command = attachCommand(untouched);
    return readyCommand(command, untouched);
}

com::Retained<Command> Connection::attachCommand(bool& untouched)
{
    com::Critical::Enter enter(_critical);
    // Taken from the pool: no command of the connection lives and no transaction is open on it, so
    // nothing of anyone's is on the server's side.
    untouched = !_headOfCommandList && !_headOfTransactionList;
    const std::uint32_t now = tickCount();
    // A server that went away and came back while the connection lay unused (a restart) left it
    // dead without a sign: one unused a while is tested as a suspect one is.
    if (untouched && std::int32_t(now - _lastUse) > IdleBeforeTest)
        _suspect = true;
    _lastUse = now;
    com::Retained<Command> command;
    command.adopt(new Command(_critical));
    command->_connection = this;
    command->_next = _headOfCommandList;
    _headOfCommandList = command.get();
    return command;
}

Command* Connection::readyCommand(com::Retained<Command>& command, bool untouched)
{
    // The command makes the connection busy, the calling thread's alone: what waits here for the
    // server (the test of a suspect connection, making a lost one again) waits outside the pool's
    // lock, which every other thread's next command and every command's release wait for. A link
    // found dead now, before the caller has sent anything, is made again at once and the caller
    // never hears of it; once the caller has sent a statement a loss is its own to hear, since the
    // statement may have run.
    reconnect(nullptr);
    command->adoptHandle(allocateStatement(untouched));
    if (!untouched) {
        ping(command.get());
        return com::autorelease(command.take());
    }
    try {
        if (_suspect) {
            AnswerWait waiting(_socket, AnswerWait::Ping);
            ping(command.get());
            // The test's read began a transaction on an alter connection (PostgreSQL's driver
            // sends its BEGIN first): it ends before the caller's work begins.
            if (_isAlter && !SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, _handle, SQL_ROLLBACK)))
                raiseError(Error::read(SQL_HANDLE_DBC, _handle), "SQLEndTran(connection, rollback)");
        }
    } catch (const e::LostConnection& lost) {
        // A server that did not answer the test would leave a new connection waiting as long.
        if (lost.unansweredFor() > 0)
            throw;
        reconnect(command.get());
    }
    return com::autorelease(command.take());
}

void* Connection::allocateStatement(bool untouched)
{
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, _handle, &statement)))
        return statement;
    // A link that has gone already refuses the statement handle (MariaDB: 08003), so this failure
    // is translated like a statement's and can mark the connection lost.
    Error* errors = Error::read(SQL_HANDLE_DBC, _handle);
    com::String constraint;
    if (!untouched || translateErrors(_dbmsKind, errors, constraint) != ErrorRule::LostConnection)
        raiseError(errors, "SQLAllocHandle(statement)");
    markLost();
    reconnect(nullptr);
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, _handle, &statement)))
        raiseError(Error::read(SQL_HANDLE_DBC, _handle), "SQLAllocHandle(statement)");
    return statement;
}

void Connection::reconnect(Command* command)
{
    if (!_lost) {
        // Made again already, for another command: this one lost its handle with the old session.
        if (command && !command->handle())
            command->adoptHandle(allocateStatement(false));
        return;
    }
    if (isSessionKept()) {
        // What the session held (an import's lock) went with it, and a new session would go on
        // without it: the loss stays the caller's to hear until the keeper lets the connection go.
        e::LostConnection lost{e::Odbc(com::String("reconnect"))};
        lost.add(" - The session ended with what the work on it keeps in it (a lock): it is not made again for "
                 "that work");
        throw lost;
    }
    // The database's environment and connection strings are gone with it: such a connection
    // stays lost, and its handles stay as they are.
    Database* database = _database;
    if (!database)
        throw e::Odbc("SQLAllocHandle(re-connection): the database of this connection is closed");
    database->refuseWaitingAgain("reconnect");
    freeStatements();
    if (_handle) {
        SQLDisconnect(_handle);
        SQLFreeHandle(SQL_HANDLE_DBC, _handle);
        _handle = nullptr;
    }
    // The lost session's row of the marks may yet get its last commit's token from the server: it
    // stays that session's, for the settle, and the new session takes a row of its own.
    _markSlot = 0;
    SQLHDBC handle = SQL_NULL_HDBC;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, database->environment(), &handle)))
        throw e::Odbc("SQLAllocHandle(re-connection)", SQL_HANDLE_ENV, database->environment());
    _handle = handle;
    com::String text, display;
    database->connectionStrings(_kind, text, display);
    try {
        connect(text, display);
    } catch (const e::LostConnection&) {
        throw;
    } catch (const e::Odbc& failure) {
        if (failure.unansweredFor() > 0)
            database->noteUnanswered(failure.unansweredFor());
        // The server is not back yet (starting, recovering) or refuses the session: the caller meets
        // the loss it found, in its words, with why it is not mended yet.
        e::LostConnection lost(failure);
        lost.beginContext();
        lost.add("The connection to the database was lost and could not be made again");
        throw lost;
    }
    if (command) {
        SQLHSTMT statement = SQL_NULL_HSTMT;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, _handle, &statement)))
            throw e::Odbc("SQLAllocHandle(re-statement)", SQL_HANDLE_DBC, _handle);
        command->adoptHandle(statement);
    }
    _suspect = false;
    _lost = false;
}

void Connection::ping(Command* command)
{
    if (!_suspect)
        return;
    if (_database)
        _database->refuseWaitingAgain("select 0");
    AnswerWait waiting(_socket, AnswerWait::Ping);
    bool nothingChanged = false;
    command->executeDirect("select 0", nothingChanged);
    command->reset();
    _suspect = false;
}

bool Connection::isHeldForRun() const { return anyLiveCommand(&Command::isForRun); }

bool Connection::isSessionKept() const { return anyLiveCommand(&Command::keepsSession); }

bool Connection::anyLiveCommand(bool (Command::*holds)() const) const
{
    for (const Command* command = _headOfCommandList; command; command = command->_next)
        if ((command->*holds)())
            return true;
    return false;
}

void Connection::detach(Command* command)
{
    if (!command)
        return;
    if (command->_connection != this)
        throw e::Assertion("command->_connection==this", __FILE__, __LINE__);
    for (Command** link = &_headOfCommandList; *link; link = &(*link)->_next) {
        if (*link == command) {
            *link = command->_next;
            break;
        }
    }
    command->_next = nullptr;
    command->_connection = nullptr;
}

void Connection::begin(Transaction* transaction, Command* command)
{
    transaction->_outer = _headOfTransactionList;
    _headOfTransactionList = transaction;
    transaction->_connection = this;
    transaction->_command = command;
}

void Connection::markCommit(CommitMark& mark)
{
    Database* database = _database;
    if (!_isAlter || _lost || !database || database->commitMarks().isEmpty() || !commitmarks::supported(_dbmsKind))
        return;
    CommitMark next;
    next.table = database->commitMarks();
    next.token = platform::randomHex(32);
    next.written = std::chrono::steady_clock::now();
    // A slot is of one table.
    if (!_markTable.equals(next.table))
        _markSlot = 0;
    if (_markSlot == 0 || (_commitsWithText && !_markWriter->preparedFor(next.table, _markSlot))) {
        com::AutoreleaseScope scope;
        Command::Unheard unheard;
        Command& command = *newCommand();
        _markTable = next.table;
        if (_markSlot == 0) {
            // A row left by a session of this program that ended cleanly, whose lock the server
            // may not have let go yet: then a row of its own, committed already.
            std::int32_t slot = database->takeFreeMarkSlot();
            if (slot != 0 && !commitmarks::lockOf(slot).take(command))
                slot = 0;
            if (slot == 0) {
                slot = commitmarks::makeCommitted(*database, next.table);
                // The identity is new, so no other session holds its lock: refused, the server failed.
                if (!commitmarks::lockOf(slot).take(command))
                    throw e::Failure(
                        com::String::formatted("The server refused the lock of the commit marks' row %d", int(slot)));
            }
            _markSlot = slot;
        }
        if (_commitsWithText)
            _markWriter->prepare(*this, command, next.table, _markSlot);
    }
    next.slot = _markSlot;
    mark = std::move(next);
}

void Connection::dropDatabase()
{
    if (_database && !_lost && _markSlot != 0)
        _database->keepFreeMarkSlot(_markSlot);
    _markSlot = 0;
    _database = nullptr;
}

void Connection::commit(Transaction* transaction, const CommitMark& mark)
{
    if (_headOfTransactionList != transaction)
        throw e::Assertion("_headOfTransactionList==transaction", __FILE__, __LINE__);
    if (!transaction->_outer && _isAlter) {
        if (std::function<void(Connection&)> hook = std::exchange(beforeCommitHook, nullptr)) {
            _committing = &mark;
            try {
                hook(*this);
            } catch (...) {
                _committing = nullptr;
                throw;
            }
            _committing = nullptr;
        }
        AnswerWait waiting(_socket, AnswerWait::Statement);
        cuts::reach(*this, cuts::Kind::Commit);
        CommitLoss loss = CommitLoss::None;
        if (injectedCommitLoss != CommitLoss::None && (!injectedCommitLossWhen || injectedCommitLossWhen())) {
            loss = std::exchange(injectedCommitLoss, CommitLoss::None);
            injectedCommitLossWhen = nullptr;
        }
        Error* failure = nullptr;
        try {
            if (loss == CommitLoss::RolledBack) {
                SQLEndTran(SQL_HANDLE_DBC, _handle, SQL_ROLLBACK);
            } else {
                bool committed = false;
                if (mark.slot != 0) {
                    // Either server runs nothing of the text after a statement that fails: a mark
                    // refused stored nothing, and fails as a refused COMMIT does. A connection lost
                    // already is not made again for it: the work went with the old session.
                    if (_lost)
                        throw e::LostConnection(e::Odbc(com::String("SQLEndTran(connection, commit)")));
                    if (_commitsWithText) {
                        _markWriter->write(*this, mark.token);
                        committed = true;
                    } else {
                        com::AutoreleaseScope scope;
                        Command::Unheard unheard;
                        commitmarks::writeAlone(*newCommand(), mark.table, mark.slot, mark.token);
                    }
                }
                if (!committed && !SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, _handle, SQL_COMMIT)) &&
                    loss == CommitLoss::None)
                    failure = Error::read(SQL_HANDLE_DBC, _handle);
            }
        } catch (e::LostConnection& lost) {
            // Sent, and its answer lost: committed or not, as the server got it.
            leaveLost(transaction);
            throw e::CommitOutcomeUnknown(lost);
        }
        if (loss != CommitLoss::None) {
            // The link breaks: the server ends the session, as it does one whose client went.
            freeStatements();
            SQLDisconnect(_handle);
            failure = Error::create(&lostAnswer, 1);
        }
        if (failure) {
            e::Odbc error("SQLEndTran(connection, commit)", failure);
            com::String constraint;
            if (translateErrors(_dbmsKind, failure, constraint) != ErrorRule::LostConnection &&
                error.unansweredFor() == 0)
                throw error;
            leaveLost(transaction);
            throw e::CommitOutcomeUnknown(error);
        }
    }
    _headOfTransactionList = transaction->_outer;
    transaction->_outer = nullptr;
    transaction->_connection.clear();
}

void Connection::leaveLost(Transaction* transaction)
{
    // The server's transaction went with the link, committed or not: there is nothing left to roll
    // back, and the transaction leaves the connection now.
    com::Retained<Connection> self(this);
    _headOfTransactionList = transaction->_outer;
    transaction->_connection.clear();
    markLost();
}

void Connection::rollback(Transaction* transaction)
{
    if (_headOfTransactionList != transaction)
        throw e::Assertion("_headOfTransactionList==transaction", __FILE__, __LINE__);
    // Keep this connection alive while the transaction lets go of it.
    com::Retained<Connection> self(this);
    _headOfTransactionList = transaction->_outer;
    transaction->_outer = nullptr;
    transaction->_connection.clear();
    // A link that went takes the server's transaction with it, uncommitted: where the loss is known
    // already there is nothing to roll back, and the participants undo what they did as after any
    // rollback; one found now is translated, and the connection is made again before its next
    // command rather than refusing it.
    if (!_headOfTransactionList && _isAlter && !_lost) {
        AnswerWait waiting(_socket, AnswerWait::Statement);
        cuts::reach(*this, cuts::Kind::Rollback);
        if (!SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, _handle, SQL_ROLLBACK)))
            raiseError(Error::read(SQL_HANDLE_DBC, _handle), "SQLEndTran(connection, rollback)");
    }
}

void Connection::markLost()
{
    _lost = true;
    freeStatements();
    if (!_database)
        return;
    if (const int limit = unansweredWait())
        _database->noteUnanswered(limit);
    _database->markSuspect();
}

void Connection::raiseError(Error* list, const com::String& function)
{
    try {
        odbc::raiseError(_dbmsKind, list, function, [this] { markLost(); });
    } catch (e::LostConnection& lost) {
        sayHowLocalDBComesBack(lost);
        throw;
    }
}

void Connection::raiseLostBefore(const com::String& function)
{
    e::LostConnection lost{e::Odbc(function)};
    lost.add(" - The connection was lost before this call: nothing of it was sent");
    sayHowLocalDBComesBack(lost);
    throw lost;
}

void Connection::sayHowLocalDBComesBack(e::LostConnection& lost) const
{
    // The loss of a LocalDB server says how to go on: the next command starts it again.
    const SignOn* signOn = _database ? _database->signOn() : nullptr;
    if (signOn && signOn->type() == SignOn::LocalDB && !SignOn::localDBAnswers()) {
        lost.beginContext();
        lost.add("The LocalDB server has stopped: the next action starts it again");
    }
}

void Connection::setAutoCommit(bool on)
{
    SQLULEN value = on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF;
    if (!SQL_SUCCEEDED(SQLSetConnectAttr(_handle, SQL_ATTR_AUTOCOMMIT, (SQLPOINTER)value, SQL_IS_UINTEGER)))
        throw e::Odbc(com::String::formatted("SQLSetConnectAttr(autoCommit, %d)", int(value)), SQL_HANDLE_DBC, _handle);
}

void Connection::setIsolation(std::int32_t isolation)
{
    if (!SQL_SUCCEEDED(
            SQLSetConnectAttr(_handle, SQL_ATTR_TXN_ISOLATION, (SQLPOINTER)(SQLULEN)isolation, SQL_IS_UINTEGER)))
        throw e::Odbc(com::String::formatted("SQLSetConnectAttr(isolation, %d)", isolation), SQL_HANDLE_DBC, _handle);
}

void Connection::setCursors(std::int32_t cursors)
{
    if (!SQL_SUCCEEDED(
            SQLSetConnectAttr(_handle, SQL_ATTR_ODBC_CURSORS, (SQLPOINTER)(SQLULEN)cursors, SQL_IS_UINTEGER)))
        throw e::Odbc(com::String::formatted("SQLSetConnectAttr(cursors, %d)", cursors), SQL_HANDLE_DBC, _handle);
}

bool Connection::autoCommit()
{
    SQLULEN value = 0;
    if (!SQL_SUCCEEDED(SQLGetConnectAttr(_handle, SQL_ATTR_AUTOCOMMIT, &value, SQL_IS_UINTEGER, nullptr)))
        throw e::Odbc("SQLGetConnectAttr(autoCommit)", SQL_HANDLE_DBC, _handle);
    return value == SQL_AUTOCOMMIT_ON;
}

std::int32_t Connection::isolation()
{
    SQLULEN value = 0;
    if (!SQL_SUCCEEDED(SQLGetConnectAttr(_handle, SQL_ATTR_TXN_ISOLATION, &value, SQL_IS_UINTEGER, nullptr)))
        throw e::Odbc("SQLGetConnectAttr(isolation)", SQL_HANDLE_DBC, _handle);
    return std::int32_t(value);
}

std::int32_t Connection::cursors()
{
    SQLULEN value = 0;
    if (!SQL_SUCCEEDED(SQLGetConnectAttr(_handle, SQL_ATTR_ODBC_CURSORS, &value, SQL_IS_UINTEGER, nullptr)))
        throw e::Odbc("SQLGetConnectAttr(cursors)", SQL_HANDLE_DBC, _handle);
    return std::int32_t(value);
}

void Connection::getInfoText(std::int16_t type, com::String& text)
{
    char buffer[256];
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetInfo(_handle, SQLUSMALLINT(type), buffer, sizeof buffer, &length)))
        throw e::Odbc(com::String::formatted("SQLGetInfo(ascii, %d)", type), SQL_HANDLE_DBC, _handle);
    int n = length < 0 ? 0 : (length >= int(sizeof buffer) ? int(sizeof buffer) - 1 : length);
    n = int(strnlen(buffer, size_t(n)));
    text = com::String(buffer, n);
}

std::uint32_t Connection::getInfoMask(std::int16_t type)
{
    SQLUINTEGER value = 0;
    if (!SQL_SUCCEEDED(SQLGetInfo(_handle, SQLUSMALLINT(type), &value, sizeof value, nullptr)))
        throw e::Odbc(com::String::formatted("SQLGetInfo(mask, %d)", type), SQL_HANDLE_DBC, _handle);
    return value;
}

bool Connection::hasFunction(std::uint16_t function)
{
    SQLUSMALLINT supported = 0;
    if (!SQL_SUCCEEDED(SQLGetFunctions(_handle, function, &supported)))
        throw e::Odbc(com::String::formatted("SQLGetFunctions(%d)", function), SQL_HANDLE_DBC, _handle);
    return supported != 0;
}

const char* Connection::infoLabel(std::int32_t type)
{
    switch (type) {
    case 2: return "Data Source";
    case 6: return "Driver";
    case 7: return "Driver Version";
    case 10: return "Driver Manager Conformance";
    case 13: return "Server";
    case 16: return "Catalog";
    case 17: return "DBMS";
    case 18: return "DBMS Version";
    case 29: return "Identifier Quote Character";
    case 39: return "Term for Schema";
    case 40: return "Term for Procedure";
    case 42: return "Term for Catalog";
    case 45: return "Term for Table";
    case 47: return "User";
    case 77: return "Driver Conformance";
    case 111: return "Need Long Data Length";
    case 171: return "Driver Manager Version";
    default: return nullptr;
    }
}

const char* Connection::maskLabel(std::int32_t type)
{
    if (type == SQL_BATCH_ROW_COUNT)
        return "Batch Row Count";
    if (type == SQL_BATCH_SUPPORT)
        return "Batch Support";
    return nullptr;
}

bool Connection::database(Database*& database) const
{
    database = _database;
    return _database != nullptr;
}

void retryAfterLostConnection(Command* command, const std::function<void()>& attempt)
{
    for (int retries = 0;; ++retries) {
        try {
            attempt();
            return;
        } catch (const e::LostConnection& lost) {
            if (retries >= LostConnectionRetries || command->isAlter() || lost.unansweredFor() > 0)
                throw;
        }
        command->reconnect();
    }
}

void Connection::freeStatements()
{
    // SQLDisconnect frees the statements of a connection with it, so a command that outlives
    // its connection's handle would later free its own a second time (a crash in the driver
    // manager); its handle goes here, first, and the command finds none.
    for (Command* command = _headOfCommandList; command; command = command->_next)
        command->freeHandle();
    for (KeptStatement& kept : _kept)
        closeAndFree(kept.handle);
    _kept.clear();
    _markWriter->sessionEnded();
}

void* Connection::takeKeptStatement(const std::string& text, bool& prepared)
{
    com::Critical::Enter enter(_critical);
    // A command reading the text's result still holds its handle: another command of the
    // connection running the same text meanwhile gets a second one.
    auto found = std::find_if(_kept.begin(), _kept.end(),
                              [&](const KeptStatement& kept) { return !kept.taken && kept.text == text; });
    if (found != _kept.end()) {
        std::rotate(_kept.begin(), found, found + 1);
        _kept.front().taken = true;
        prepared = true;
        return _kept.front().handle;
    }
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, _handle, &statement)))
        raiseError(Error::read(SQL_HANDLE_DBC, _handle), "SQLAllocHandle(statement)");
    _kept.insert(_kept.begin(), KeptStatement{text, statement, true});
    for (std::size_t i = _kept.size(); i-- > 0 && _kept.size() > KeptStatements;) {
        if (_kept[i].taken)
            continue;
        closeAndFree(_kept[i].handle);
        _kept.erase(_kept.begin() + std::ptrdiff_t(i));
    }
    prepared = false;
    return statement;
}

void Connection::giveBackKeptStatement(void* handle, bool stillPrepared)
{
    com::Critical::Enter enter(_critical);
    for (KeptStatement& kept : _kept) {
        if (kept.handle != handle)
            continue;
        if (stillPrepared) {
            kept.taken = false;
            return;
        }
        closeAndFree(handle);
        _kept.erase(_kept.begin() + (&kept - _kept.data()));
        return;
    }
}

void Connection::dealloc()
{
    {
        com::Critical::Enter enter(_critical);
        freeStatements();
        while (_headOfCommandList)
            detach(_headOfCommandList);
        if (_handle) {
            SQLDisconnect(_handle);
            SQLFreeHandle(SQL_HANDLE_DBC, _handle);
            _handle = nullptr;
        }
        _dbmsKind = 0;
        _insertReturnsRow = false;
    }
    com::Object::dealloc();
}

}  // namespace odbc
