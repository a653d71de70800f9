/*
 * Runs SQL statements and catalogue calls on an ODBC statement handle and turns the driver's
 * return codes into results or exceptions. Executed text passes through finishExecution, which
 * supplies values sent in pieces, marks the result as arrived and notes when no row was changed;
 * rows then come through fetch into bound columns, or column by column through getData. The
 * command works on its own handle or, for repeated texts, on a prepared one borrowed from the
 * connection. Binds are recorded beside the handle so that they can be replayed after a switch
 * between the two or after a failed handle was replaced. The current handle, the own handle and
 * both bind lists therefore have to change together, and a borrowed handle must go back before
 * other work starts.
 */
#include "odbc/odbcCommand.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "core/comReserve.h"
#include "crypto/comMD5.h"

#include "odbc/odbcAnswers.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcException.h"
#include "odbc/odbcLongData.h"
#include "odbc/odbcStatementCuts.h"

namespace odbc {

namespace {

// The identity affix of the command's database, or the product's default.
com::String affix(Connection* connection, bool prefix, const char* otherwise)
{
    Database* database = nullptr;
    // The lookup has to succeed before the database is asked for its affixes. A missing
    // connection, a failed lookup and a database without affixes all end in the caller's default.
    if (connection && connection->database(database) && database->hasIdentityAffixes())
        return prefix ? database->identityPrefix() : database->identitySuffix();
    return otherwise;
}

// Gathers a value's pieces into pieces of 1 MiB on their way to SQLPutData. Some drivers
// (psqlODBC) grow their copy of the value by a reallocation for every piece they receive, which
// copies all that came before wherever the allocator cannot grow the block in place: the 16 KiB
// pieces of a stream made sending a value of many MiB quadratic in its size.
class GatheringSink : public com::Sink {
public:
    static constexpr std::int32_t PieceSize = 1 << 20;

    // The target is held by reference and must outlive this sink. No destructor sends the
    // remainder, so whoever writes has to call flush() at the end or lose up to 1 MiB less one
    // byte.
    explicit GatheringSink(com::Sink& target) : _target(target), _piece(PieceSize) {}
    // Takes the whole input, however large. With an empty buffer, a write of 1,572,864 bytes
    // copies 1,048,576, passes them on, and keeps the other 524,288 for the next write or the
    // final flush.
    void write(const void* data, std::int32_t count, std::int32_t& taken) override
    {
        const char* bytes = static_cast<const char*>(data);
        taken = 0;
        while (taken < count) {
            const std::int32_t n = std::min(count - taken, PieceSize - _used);
            std::memcpy(_piece.data() + _used, bytes + taken, size_t(n));
            _used += n;
            taken += n;
            if (_used == PieceSize)
                flush();
        }
    }
    // With nothing gathered the target is not called at all, which lets CommandSink::finish tell
    // an empty value from one already sent.
    void flush()
    {
        if (_used > 0)
            _target.writeAll(_piece.data(), _used);
        _used = 0;
    }

private:
    com::Sink& _target;
    std::vector<char> _piece;
    std::int32_t _used = 0;
};

// A wait for the server on the command's connection, while a call of the driver sends it a request
// and reads its answer: bounded on the window's thread (odbcAnswers.h).
AnswerWait waitForAnswer(const Connection* connection)
{
    // Callers keep the returned object in a local variable across their driver call. A command
    // without a connection gets one made from an empty ServerSocket.
    return AnswerWait(connection ? connection->serverSocket() : ServerSocket(), AnswerWait::Statement);
}

}  // namespace

Command::Command(com::Critical* critical) : _critical(critical) {}

std::int32_t Command::dbmsKind() const { return _connection ? _connection->dbmsKind() : 0; }

bool Command::insertReturnsRow() const { return _connection && _connection->insertReturnsRow(); }

Command* Command::newCommand()
{
    if (!_connection)
        throw e::Assertion("_connection", __FILE__, __LINE__);
    return _connection->newCommand();
}

bool Command::isAlter() const { return _connection && _connection->isAlter(); }

// Passes this command along to the connection; without a connection the call does nothing.
void Command::reconnect()
{
    if (_connection)
        _connection->reconnect(this);
}

// The order matters: closeCursor may return from a kept handle to the own one and replay the
// recorded binds there, so both lists have to be empty by then. A step that raises leaves the
// later ones undone; resetQuietly goes through all of them.
void Command::reset()
{
    resetParameters();
    unbindColumns();
    closeCursor();
}

void Command::resetParameters()
{
    // Runs before the driver's reset because the names are cleared through the current handle's
    // descriptor.
    forgetParameters();
    _parameterBinds.clear();
    // A handle that went with its session holds nothing to reset.
    if (_handle && !SQL_SUCCEEDED(SQLFreeStmt(_handle, SQL_RESET_PARAMS)))
        raiseFailure("SQLFreeStmt(param)");
}

void Command::unbindColumns()
{
    _columnBinds.clear();
    if (_handle && !SQL_SUCCEEDED(SQLFreeStmt(_handle, SQL_UNBIND)))
        raiseFailure("SQLFreeStmt(column)");
}

// Discards the result but not the binds. Columns already on the handle stay bound, while columns
// bound from here on wait until the next statement has run. If the command was on a kept handle,
// this is also where that handle goes back and the binds move to the own one.
void Command::closeCursor()
{
    const AnswerWait waiting = waitForAnswer(_connection);
    _rowsFetched = 0;
    _holdsResult = false;
    if (_handle && !SQL_SUCCEEDED(SQLFreeStmt(_handle, SQL_CLOSE)))
        raiseFailure("SQLFreeStmt(cursor)");
    leaveKeptStatement();
}

// Ignores the driver's answers, so it suits clean-up after a failure. The bind lists are emptied
// before leaveKeptStatement, whose replay then has nothing to bind and so nothing to raise.
void Command::resetQuietly()
{
    forgetParameters();
    _parameterBinds.clear();
    _columnBinds.clear();
    _holdsResult = false;
    if (_handle) {
        SQLFreeStmt(_handle, SQL_RESET_PARAMS);
        SQLFreeStmt(_handle, SQL_UNBIND);
        SQLFreeStmt(_handle, SQL_CLOSE);
    }
    leaveKeptStatement();
}

// Hands the driver's return code to the caller instead of raising. Without a handle there is
// nothing to release, which counts as success.
std::int16_t Command::unbindColumnsQuietly()
{
    _columnBinds.clear();
    return _handle ? SQLFreeStmt(_handle, SQL_UNBIND) : SQLRETURN(SQL_SUCCESS);
}

std::int16_t Command::resetParametersQuietly()
{
    forgetParameters();
    _parameterBinds.clear();
    return _handle ? SQLFreeStmt(_handle, SQL_RESET_PARAMS) : SQLRETURN(SQL_SUCCESS);
}

// Returns from a handle borrowed from the connection to the command's own. The borrowed one is
// first rid of its cursor, parameters and columns, since its binds point into this command's
// buffers and its next user must not write there. It goes back as reusable, with its prepared text
// intact, because none of the three calls discards the plan.
void Command::leaveKeptStatement()
{
    // The usual case, and also the one where both handles are null.
    if (_handle == _ownHandle)
        return;
    void* kept = _handle;
    SQLFreeStmt(kept, SQL_CLOSE);
    SQLFreeStmt(kept, SQL_RESET_PARAMS);
    SQLFreeStmt(kept, SQL_UNBIND);
    _handle = _ownHandle;
    if (_connection)
        _connection->giveBackKeptStatement(kept, true);
    replayBinds();
}

// Sets the recorded binds on whichever handle is now current. Parameters reach the driver at once;
// columns are only marked as waiting and follow in resultArrived after the next successful
// execution.
void Command::replayBinds()
{
    // A handle that went with its session takes nothing: its next call fails as lost.
    for (const ParameterBind& b : _parameterBinds)
        if (_handle &&
            !SQL_SUCCEEDED(SQLBindParameter(_handle, b.number, b.ioType, b.cType, b.sqlType, b.columnSize,
                                            b.decimalDigits, b.value, b.bufferLength, b.indicator)))
            raiseFailure("SQLBindParameter(%d, %d, %d, %d)", b.number, b.ioType, b.cType, b.sqlType);
    // The handle may hold an earlier statement of fewer columns: the columns wait for the result.
    _holdsResult = false;
    for (ColumnBind& b : _columnBinds)
        b.waiting = true;
}

// Called after each successful execution or catalogue call. It hands the waiting columns to the
// driver and lets bindColumn go to the driver directly from now on. A column's mark is cleared
// only once the driver took it, so after a failure that column and those behind it still wait.
void Command::resultArrived()
{
    _holdsResult = true;
    for (ColumnBind& b : _columnBinds) {
        if (!b.waiting)
            continue;
        if (!SQL_SUCCEEDED(SQLBindCol(_handle, b.column, b.cType, b.buffer, b.bufferLength, b.indicator)))
            raiseFailure("SQLBindCol(%d, %d)", b.column, b.cType);
        b.waiting = false;
    }
}

// Tells whether the first word is update, insert or delete, from its first four letters and in
// either case. A line "-- note" followed by "UPDATE t" gives true. Text starting with another word
// gives false even if it changes rows further on, and so does a block comment without an end.
bool Command::isChangeStatement(const char* text)
{
    if (!text)
        return false;
    // Leading white space and comments would otherwise hide the statement's verb, and the
    // update would lose its check that it touched a row.
    const char* p = text;
    for (;;) {
        while (*p && std::isspace((unsigned char)*p))
            ++p;
        if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n')
                ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char* end = std::strstr(p + 2, "*/");
            if (!end)
                return false;
            p = end + 2;
        } else {
            break;
        }
    }
    return strncasecmp(p, "upda", 4) == 0 || strncasecmp(p, "inse", 4) == 0 || strncasecmp(p, "dele", 4) == 0;
}

// Turns square-bracketed names into the quoting of the server: double quotes for PostgreSql and
// Firebird, backticks for MySql. Rewritten text lives in the command's single rewrite buffer and
// lasts only until the next rewrite; other kinds get the caller's own pointer back, with SQL_NTS
// as its length.
const char* Command::dialectText(std::int32_t kind, const char* text, int& length)
{
    length = SQL_NTS;
    if (kind == PostgreSql || kind == Firebird)
        return bracketsForStandard(text, length);
    if (kind == MySql)
        return bracketsForMySql(text, length);
    return text;
}

namespace {
// One hook for the whole process, atomic because one thread may set it while others execute.
std::atomic<Command::StatementHook> statementHook = nullptr;
// A depth and not a flag, so that Unheard objects can be nested: two of them take it from 0 to 2,
// and statements are heard again only when both are gone. It counts per thread, so silencing one
// thread leaves the others heard.
thread_local int unheard = 0;

void hear(const com::String& sql)
{
    // The hook is loaded once into a local, so replacing it between the test and the call cannot
    // lead to a call through null. It gets the text as the caller wrote it, before brackets are
    // rewritten.
    if (Command::StatementHook hook = statementHook.load(); hook != nullptr && unheard == 0)
        hook(sql.cString());
}
}  // namespace

void Command::setStatementHook(StatementHook hook) { statementHook.store(hook); }

Command::Unheard::Unheard() { ++unheard; }

Command::Unheard::~Unheard() { --unheard; }

// Reports a statement that touched no row through nothingChanged; execute() raises
// e::NothingChanged for the same case.
void Command::executeDirect(const com::String& sql, bool& nothingChanged)
{
    // MariaDB Connector/ODBC 3.1 keeps its connection lock after SQLExecDirect of several
    // statements that return results or take parameters (it returns before its unlock), so the
    // next thread to use the connection would wait for ever. Prepared and executed in two calls,
    // the same text lets go of it.
    executeText(sql, nothingChanged, _connection && _connection->allowsBatches());
}

void Command::executePrepared(const com::String& sql)
{
    bool nothingChanged = false;
    executeText(sql, nothingChanged, true);
    if (nothingChanged)
        throw e::NothingChanged();
}

// The shared path of the direct and the prepared form. It works on the command's own handle:
// leaveKeptStatement gives a borrowed one back first and brings the binds over.
void Command::executeText(const com::String& sql, bool& nothingChanged, bool prepareFirst)
{
    const AnswerWait waiting = waitForAnswer(_connection);
    leaveKeptStatement();
    // Asked before the hook, so a command without a handle fails before its statement is reported
    // as run.
    void* handle = statement(sql.cString());
    hear(sql);
    int length = SQL_NTS;
    const char* text = dialectText(dbmsKind(), sql.cString(), length);
    // A null text becomes an empty one of length 0, because the search for "; " below and
    // isChangeStatement's caller work on a real pointer.
    if (!text) {
        text = "";
        length = 0;
    }
    nothingChanged = false;
    if (_connection) {
        // MariaDB takes several statements only on a connection made for them; the others take a
        // batch's "; " on any.
        const bool batch = _connection->allowsBatches() || std::strstr(text, "; ") != nullptr;
        cuts::reach(*_connection, batch ? cuts::Kind::Batch : prepareFirst ? cuts::Kind::Prepared : cuts::Kind::Text);
        // The cut may have taken the handle with the session.
        handle = statement(sql.cString());
    }
    SQLRETURN rc;
    // After a failed SQLPrepare the execution is skipped, so the return code and the diagnostics
    // on the handle are still those of the preparation.
    if (prepareFirst) {
        rc = SQLPrepare(handle, (SQLCHAR*)text, length);
        if (SQL_SUCCEEDED(rc))
            rc = SQLExecute(handle);
    } else {
        rc = SQLExecDirect(handle, (SQLCHAR*)text, length);
    }
    // finishExecution reads the diagnostics off the handle into the exception. Only after that may
    // renewAfterFailure free the handle, which would take the diagnostics with it.
    try {
        finishExecution(rc, text, sql, nothingChanged);
    } catch (...) {
        renewAfterFailure();
        throw;
    }
}

// Replaces the own handle after a failed execution, so that the next statement starts on one
// without leftovers. Nothing is done on a borrowed handle, without a connection or on a lost one,
// where a new handle could not be had.
void Command::renewAfterFailure()
{
    if (!_handle || _handle != _ownHandle || !_connection || _connection->isLost())
        return;
    SQLHSTMT renewed = SQL_NULL_HSTMT;
    const bool made = SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, _connection->handle(), &renewed));
    // The names of named parameters live on the handle's descriptor: they go with it, and the
    // parameters come back by number.
    forgetParameters();
    closeAndFree(_handle);
    // Without a new one the command has none, and its next call fails as a lost connection's would:
    // the failed one is never used again.
    _handle = _ownHandle = made ? renewed : nullptr;
    replayBinds();
}

// Runs a text on a handle that the connection keeps for it, so that a text prepared earlier goes
// straight to SQLExecute. After a success the command stays on that handle.
void Command::executeRepeated(const com::String& sql)
{
    leaveKeptStatement();
    // Names of parameters live on the own handle's descriptor and replayBinds carries only
    // numbers, so a command with named parameters takes the ordinary path. So does one without a
    // connection to keep handles.
    if (!_connection || _namedParameters > 0 || sql.isEmpty()) {
        execute(sql);
        return;
    }
    const AnswerWait waiting = waitForAnswer(_connection);
    statement(sql.cString());
    hear(sql);
    bool prepared = false;
    // The connection answers through prepared whether this handle already holds the text's plan.
    void* kept = _connection->takeKeptStatement(sql.cString(), prepared);
    // The binds move to the kept handle: the own one is left with none, as after a reset.
    SQLFreeStmt(_ownHandle, SQL_RESET_PARAMS);
    SQLFreeStmt(_ownHandle, SQL_UNBIND);
    _handle = kept;
    replayBinds();
    int length = SQL_NTS;
    const char* text = dialectText(dbmsKind(), sql.cString(), length);
    bool nothingChanged = false;
    cuts::reach(*_connection, prepared ? cuts::Kind::Repeated : cuts::Kind::Prepared);
    try {
        // Asked again because the cut may have ended the session and taken the handle along. It
        // stands inside the try so that the borrowed handle goes back in that case too.
        statement(sql.cString());
        SQLRETURN rc = SQL_SUCCESS;
        // The code starts as success, so an already prepared text passes on to the execution
        // without this call.
        if (!prepared)
            rc = SQLPrepare(_handle, (SQLCHAR*)text, length);
        if (SQL_SUCCEEDED(rc))
            rc = SQLExecute(_handle);
        finishExecution(rc, text, sql, nothingChanged);
    } catch (...) {
        // The failure's diagnostics were read from the kept handle. What it holds is not trusted
        // again (a plan the server refuses after a change of the table): the text is prepared
        // anew on its next run.
        _connection->giveBackKeptStatement(kept, false);
        _handle = _ownHandle;
        replayBinds();
        throw;
    }
    // The borrowed handle stays current here, also when the exception is raised, since fetch still
    // has to read its result. closeCursor, a reset or the next execution gives it back.
    if (nothingChanged)
        throw e::NothingChanged();
}

// Prepares a text without running it, so that a later executeRepeated of the same text can find
// the plan ready. Where executeRepeated would take the ordinary path there is nothing to prepare
// ahead, and the call returns silently.
void Command::prepareRepeated(const com::String& sql)
{
    leaveKeptStatement();
    if (!_connection || _namedParameters > 0 || sql.isEmpty())
        return;
    statement(sql.cString());
    bool prepared = false;
    void* kept = _connection->takeKeptStatement(sql.cString(), prepared);
    if (!prepared) {
        int length = SQL_NTS;
        const char* text = dialectText(dbmsKind(), sql.cString(), length);
        cuts::reach(*_connection, cuts::Kind::Prepared);
        // The diagnostics are the kept handle's, which is not kept after a failure.
        _handle = kept;
        try {
            statement(sql.cString());
            if (!SQL_SUCCEEDED(SQLPrepare(_handle, (SQLCHAR*)text, length)))
                raiseStatement(sql);
        } catch (...) {
            _connection->giveBackKeptStatement(kept, false);
            _handle = _ownHandle;
            throw;
        }
        // The handle was borrowed only for the preparation and the binds stayed on the own one, so
        // unlike in executeRepeated none have to be replayed.
        _handle = _ownHandle;
    }
    _connection->giveBackKeptStatement(kept, true);
}

// Sorts the outcome of an execution into three: success, with the result's columns bound; no row
// changed, told through nothingChanged; or a failure raised with the diagnostics. It reads from
// the current handle, so the caller must not switch handles before it returns.
void Command::finishExecution(std::int16_t rc, const char* text, const com::String& sql, bool& nothingChanged)
{
    nothingChanged = false;
    _rowsFetched = 0;
    // The driver asks for this when a parameter was bound as data at execution. Sending the values
    // completes the execution, and the code that comes back replaces the first one.
    if (rc == SQL_NEED_DATA)
        rc = sendDataAtExecution();
    if (SQL_SUCCEEDED(rc)) {
        if (_connection)
            _connection->heardFromServer();
        resultArrived();
        // An update whose condition matches no row succeeds with a count of 0, and this is where
        // it is noticed. A count of -1, by which a driver says that it does not know, passes as a
        // change.
        if (isChangeStatement(text)) {
            SQLLEN count = 0;
            if (!SQL_SUCCEEDED(SQLRowCount(_handle, &count)))
                raiseStatement(sql);
            if (count == 0)
                nothingChanged = true;
        }
        return;
    }
    // ODBC 3 drivers answer an update or delete that touched no row in this way instead of with a
    // count of 0; both end alike for the caller.
    if (rc == SQL_NO_DATA) {
        nothingChanged = true;
        return;
    }
    raiseStatement(sql);
}

void Command::execute(const com::String& sql)
{
    bool nothingChanged = false;
    executeDirect(sql, nothingChanged);
    if (nothingChanged)
        throw e::NothingChanged();
}

// Puts a row limit into a select in the server's own dialect. For "select a from t" with limit 10
// and skip 20, Firebird gets "select first 10 skip 20 a from t", MySql "select a from t limit 20,
// 10", and PostgreSql "select a from t limit 10 offset 20". The kinds not listed in the switch get
// the text unchanged.
com::String Command::limitedText(std::int32_t kind, const com::String& sql, int limit, int skip)
{
    // Zero or less means no limit, and the skip is then ignored as well.
    if (limit <= 0)
        return sql;
    const char* text = sql.text();
    int length = sql.length();
    // Drops the first seven characters, the length of "select ". The text has to begin with
    // exactly that, without leading blanks or comments, for the forms that put the limit behind
    // the verb. Shorter text leaves nothing.
    const char* rest = length >= 7 ? text + 7 : "";
    switch (kind) {
    case Firebird:
        if (skip > 0)
            return com::String::formatted("select first %d skip %d %s", limit, skip, rest);
        return com::String::formatted("select first %d %s", limit, rest);
    case MySql:
        if (skip > 0)
            return com::String::formatted("%s limit %d, %d", text, skip, limit);
        return com::String::formatted("%s limit %d", text, limit);
    // The skipped rows are counted in, as this form has no offset: limit 10 and skip 20 give
    // "select top 30". executeLimited then reads past the first 20.
    case SqlServer: return com::String::formatted("select top %d %s", limit + (skip > 0 ? skip : 0), rest);
    // Unlimited, a paged list would fetch every row and show the first page again for every page.
    case PostgreSql:
        if (skip > 0)
            return com::String::formatted("%s limit %d offset %d", text, limit, skip);
        return com::String::formatted("%s limit %d", text, limit);
    default: return sql;
    }
}

namespace {

// The bytes a value of a fixed-length C type takes; 0 for the types whose length the indicator
// gives.
std::size_t fixedLength(std::int16_t cType)
{
    switch (cType) {
    case SQL_C_BIT:
    case SQL_C_TINYINT:
    case SQL_C_STINYINT:
    case SQL_C_UTINYINT: return 1;
    case SQL_C_SHORT:
    case SQL_C_SSHORT:
    case SQL_C_USHORT: return 2;
    case SQL_C_LONG:
    case SQL_C_SLONG:
    case SQL_C_ULONG: return 4;
    case SQL_C_SBIGINT:
    case SQL_C_UBIGINT: return 8;
    case SQL_C_FLOAT: return sizeof(SQLREAL);
    case SQL_C_DOUBLE: return sizeof(SQLDOUBLE);
    case SQL_C_DATE:
    case SQL_C_TYPE_DATE: return sizeof(SQL_DATE_STRUCT);
    case SQL_C_TIME:
    case SQL_C_TYPE_TIME: return sizeof(SQL_TIME_STRUCT);
    case SQL_C_TIMESTAMP:
    case SQL_C_TYPE_TIMESTAMP: return sizeof(SQL_TIMESTAMP_STRUCT);
    case SQL_C_NUMERIC: return sizeof(SQL_NUMERIC_STRUCT);
    case SQL_C_GUID: return sizeof(SQLGUID);
    default: return 0;
    }
}

// Copies the object's bytes as they lie in memory. The values passed here are plain integers
// without padding, so equal values give equal bytes.
template <class T>
void appendPlain(std::string& image, const T& value)
{
    image.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

// Appends to the image a byte string that stands for the parameters and their present values, so
// that equal images mean equal input. On false the image may hold a part of it and must not be
// used. The order of binding counts: bindParameter moves a number bound again to the end, so the
// same values bound in another order give another image.
bool Command::inputParameterImage(std::string& image) const
{
    for (const ParameterBind& b : _parameterBinds) {
        if (b.ioType != SQL_PARAM_INPUT)
            return false;
        appendPlain(image, b.number);
        appendPlain(image, b.cType);
        appendPlain(image, b.sqlType);
        appendPlain(image, b.columnSize);
        appendPlain(image, b.decimalDigits);
        // Without an indicator, ODBC takes character data as zero-terminated, which is followed
        // here.
        const Length indicator = b.indicator ? *b.indicator : SQL_NTS;
        if (indicator == SQL_NULL_DATA) {
            // The letters N and V keep a null apart from an empty value, which is a V followed by
            // a length of 0.
            image.push_back('N');
            continue;
        }
        image.push_back('V');
        std::size_t length = fixedLength(b.cType);
        if (length == 0) {
            if (b.cType != SQL_C_CHAR && b.cType != SQL_C_BINARY && b.cType != SQL_C_WCHAR)
                return false;
            if (indicator == SQL_NTS) {
                if (b.cType != SQL_C_CHAR || !b.value)
                    return false;
                length = std::strlen(static_cast<const char*>(b.value));
            } else if (indicator >= 0) {
                length = std::size_t(indicator);
            } else {
                // Data at execution: the bytes are not in the buffer.
                return false;
            }
            // The length stands before the bytes, so it is clear where a value of varying size
            // ends and the next parameter begins. Fixed-size types need none, since their C type
            // is already in the image.
            appendPlain(image, length);
        }
        if (length > 0 && !b.value)
            return false;
        image.append(static_cast<const char*>(b.value), length);
    }
    return true;
}

// Rewrites sql in place: afterwards the caller's string holds the limited text that was run.
void Command::executeLimited(com::String& sql, int limit, int skip)
{
    std::int32_t kind = dbmsKind();
    if (!_connection || limit <= 0) {
        execute(sql);
        return;
    }
    sql = limitedText(kind, sql, limit, skip);
    execute(sql);
    if (kind == SqlServer) {
        // Passes over the rows that "top" could not leave out. These fetches fill the bound
        // columns as any other, and a result shorter than the skip ends the loop early, so the
        // caller's next fetch finds the end.
        for (int i = 0; i < skip; ++i)
            if (!fetch())
                break;
    }
}

// Reads the next row into the bound columns; false means the end of the result. A row with a value
// that did not fit its buffer raises instead of returning cut data.
bool Command::fetch()
{
    const AnswerWait waiting = waitForAnswer(_connection);
    // Only the first row of a result counts as a point where the connection may be cut; later
    // fetches pass without it.
    if (_rowsFetched == 0 && _connection)
        cuts::reach(*_connection, cuts::Kind::Fetch);
    SQLRETURN rc = SQLFetch(statement("SQLFetch()"));
    if (SQL_SUCCEEDED(rc)) {
        // Counted before the values are checked, so e::Truncated carries the row's number starting
        // from 1.
        ++_rowsFetched;
        // Every fetch, not only those answered with information: MariaDB Connector/ODBC 3.1 cuts a
        // bound text and answers SQL_SUCCESS on some results.
        refuseCutValues("SQLFetch()", _columnBinds.data(), _columnBinds.size());
        return true;
    }
    if (rc == SQL_NO_DATA)
        return false;
    raiseStatement("SQLFetch()");
}

// Moves on to the next result of a batch and restarts the row count, so its first fetch counts as
// row 1 again. False means that no further result exists.
bool Command::moreResults()
{
    const AnswerWait waiting = waitForAnswer(_connection);
    if (_connection)
        cuts::reach(*_connection, cuts::Kind::MoreResults);
    SQLRETURN rc = SQLMoreResults(statement("SQLMoreResults()"));
    if (SQL_SUCCEEDED(rc)) {
        _rowsFetched = 0;
        return true;
    }
    if (rc == SQL_NO_DATA)
        return false;
    raiseFailure("SQLMoreResults()");
}

std::int16_t Command::columnCount()
{
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(statement("SQLNumResultCols()"), &count)))
        raiseFailure("SQLNumResultCols()");
    return count;
}

std::int32_t Command::rowCount()
{
    SQLLEN count = 0;
    if (!SQL_SUCCEEDED(SQLRowCount(statement("SQLRowCount()"), &count)))
        raiseFailure("SQLRowCount()");
    return std::int32_t(count);
}

namespace {

// The sequence or generator name as a double-quoted identifier's content: a quotation mark
// inside the name is doubled, so the name cannot end the identifier early.
std::string identifierText(const com::String& name)
{
    std::string text;
    for (char c : std::string(name.text())) {
        text.push_back(c);
        if (c == '"')
            text.push_back('"');
    }
    return text;
}

// The same inside a single-quoted literal: apostrophes are doubled as well.
std::string literalText(const std::string& text)
{
    std::string literal;
    for (char c : text) {
        literal.push_back(c);
        if (c == '\'')
            literal.push_back('\'');
    }
    return literal;
}

}  // namespace

// The longest name per server, used by shortenedName as its limit. Changing a value changes the
// names derived for long tables, and sequences already created under the earlier names would no
// longer be found.
int nameLimit(std::int32_t kind)
{
    switch (kind) {
    case Firebird: return 31;
    case PostgreSql: return 63;
    case MySql: return 64;
    default: return 128;
    }
}

// Joins table, separator and name; if the whole is too long, it cuts it and ends it in an
// underscore and four hexadecimal digits. The digits come from the digest of the full name, so
// long names that differ only in the part cut off are still likely to differ. The same input gives
// the same name, which lets a sequence be found again later.
com::String shortenedName(const com::String& table, const char* separator, const com::String& name, int limit)
{
    com::String full = table;
    full.appendText(separator);
    full.append(name);
    if (full.length() <= limit)
        return full;
    com::String digest;
    com::MD5::hexDigest(digest, full);
    // The table part gives way first, but not below 12 characters. With a limit of 31, a table of
    // 30, a separator of 1 and a name of 10, the whole is 41 and keep is 30 - 41 + 31 = 20, so the
    // joined text is 31 long.
    int keep = std::max(12, table.length() - full.length() + limit);
    com::String shortened;
    shortened.appendTextUpTo(table.text(), keep);
    shortened.appendText(separator);
    shortened.append(name);
    com::String result;
    // Five characters are left for the underscore and the four digits: with a limit of 31, 26 + 1
    // + 4 makes 31 again.
    result.appendTextUpTo(shortened.text(), limit - 5);
    result.appendCharacter('_');
    result.appendTextUpTo(digest.text(), 4);
    return result;
}

// Derives the name of the sequence that numbers a table's rows. Without affixes of the database's
// own, the table "orders" has "orders___identities" on PostgreSql and "orders_" on Firebird. Other
// kinds use no sequence here and get an empty string.
com::String Command::identitySequence(std::int32_t kind, const com::String& table) const
{
    const char* suffix = kind == Firebird ? "_" : kind == PostgreSql ? "___identities" : nullptr;
    if (!suffix)
        return com::String();
    com::String prefixed = affix(_connection, true, "");
    prefixed.append(table);
    // The suffix goes in as the separator, with no name behind it. The temporary string from affix
    // lives until the end of this expression; a pointer from text() stored in a variable first
    // would outlast it.
    return shortenedName(prefixed, affix(_connection, false, suffix).text(), com::String(), nameLimit(kind));
}

// Firebird alone is asked for a number before the insert. GEN_ID advances the generator by 1 and
// returns the new value, and RDB$DATABASE serves as a table of exactly one row, so one number
// comes back.
com::String Command::nextIdentityQuery(std::int32_t kind, const com::String& table) const
{
    if (kind != Firebird)
        return com::String();
    std::string name = identifierText(identitySequence(kind, table));
    return com::String::formatted("select GEN_ID(\"%s\", 1) from RDB$DATABASE", name.c_str());
}

// Asks for the number given by the last insert. The servers keep this value per session, so the
// query has to run on the connection that made the insert. Firebird gets an empty text, its number
// having been drawn beforehand.
com::String Command::lastIdentityQuery(std::int32_t kind, const com::String& table) const
{
    switch (kind) {
    case Firebird: return com::String();
    case MySql: return "select LAST_INSERT_ID()";
    case PostgreSql: {
        // Two layers of quoting: currval takes its argument as text, and the double quotes within
        // that text keep the server from folding the name to lower case. Quotation marks are
        // doubled for the inner layer first, then apostrophes for the outer one.
        std::string name = identifierText(identitySequence(kind, table));
        return com::String::formatted("select currval('\"%s\"')", literalText(name).c_str());
    }
    default: return "select @@identity";
    }
}

namespace {

void runIdentityQuery(Command& command, const com::String& query, Integer& identity)
{
    // Cleared first, so that a failed query leaves null and not an earlier number.
    identity.setNull();
    command.execute(query);
    if (!command.fetch())
        throw e::Failure("No record available whilst getting ODBC identity");
    command.getInteger(1, identity);
    // Drops the command's parameter and column binds along with the cursor, so callers have to
    // bind again before reusing the command.
    command.reset();
}

}  // namespace

// The counterpart of nextIdentity, for use after the insert. Where the number had to be drawn
// beforehand it returns without touching identity.
void Command::lastIdentity(const com::String& table, Integer& identity)
{
    if (!_connection)
        throw e::Failure("odbc::Command is not connected");
    com::String query = lastIdentityQuery(dbmsKind(), table);
    if (query.isEmpty())
        return;
    runIdentityQuery(*this, query, identity);
}

// True means that a number was drawn for the coming insert. False leaves identity untouched and
// tells the caller to ask lastIdentity after the insert.
bool Command::nextIdentity(const com::String& table, Integer& identity)
{
    if (!_connection)
        throw e::Failure("odbc::Command is not connected");
    com::String query = nextIdentityQuery(dbmsKind(), table);
    if (query.isEmpty())
        return false;
    runIdentityQuery(*this, query, identity);
    return true;
}

void Command::bindColumn(std::uint16_t column, std::int16_t cType, void* buffer, Length bufferLength, Length* indicator)
{
    // MariaDB Connector/ODBC 3.1 refuses a column past the result of the statement its handle last
    // ran, closed or not (07009, "Invalid descriptor index"): a column bound before its statement
    // runs reaches the handle once that statement has run.
    bool now = _holdsResult;
    // A null buffer means unbinding. A column already on the handle has to be released there even
    // when no result is held, or the driver would go on writing into its buffer. A column still
    // waiting is unknown to the driver, and removing its record is enough.
    if (!buffer && !now)
        now = std::any_of(_columnBinds.begin(), _columnBinds.end(),
                          [column](const ColumnBind& one) { return one.column == column && !one.waiting; });
    if (now && !SQL_SUCCEEDED(SQLBindCol(statement("SQLBindCol()"), column, cType, buffer, bufferLength, indicator)))
        raiseFailure("SQLBindCol(%d, %d)", column, cType);
    // Keeps one record per column: a new bind replaces the old one, and unbinding leaves none. It
    // happens after the driver's call, so a refused bind leaves the earlier record in place.
    std::erase_if(_columnBinds, [column](const ColumnBind& one) { return one.column == column; });
    if (buffer)
        _columnBinds.push_back({column, cType, buffer, bufferLength, indicator, !now});
}

// Reads a column of the current row directly. Repeated calls for a long value give its successive
// pieces, and false means that nothing is left. A piece cut to the buffer's size still returns
// true, so callers have to look at the indicator.
bool Command::getData(std::uint16_t column, std::int16_t cType, void* buffer, Length bufferLength, Length* indicator)
{
    SQLRETURN rc = SQLGetData(statement("SQLGetData()"), column, cType, buffer, bufferLength, indicator);
    if (SQL_SUCCEEDED(rc))
        return true;
    if (rc == SQL_NO_DATA)
        return false;
    raiseFailure("SQLGetData(%d, %d)", column, cType);
}

// The driver keeps the addresses of the value and the indicator and reads them at execution, so
// both must stay valid until then, and as long as the bind may be replayed. The bind is recorded
// only once the driver accepted it, one record per number.
void Command::bindParameter(std::uint16_t number, std::int16_t ioType, std::int16_t cType, std::int16_t sqlType,
                            std::uint64_t columnSize, std::int16_t decimalDigits, void* value, Length bufferLength,
                            Length* indicator)
{
    if (!SQL_SUCCEEDED(SQLBindParameter(statement("SQLBindParameter()"), number, ioType, cType, sqlType, columnSize,
                                        decimalDigits, value, bufferLength, indicator)))
        raiseFailure("SQLBindParameter(%d, %d, %d, %d)", number, ioType, cType, sqlType);
    std::erase_if(_parameterBinds, [number](const ParameterBind& one) { return one.number == number; });
    _parameterBinds.push_back(
        {number, ioType, cType, sqlType, columnSize, decimalDigits, value, bufferLength, indicator});
    // Input texts are remembered a second time, for nameUntranslatableText to search after a
    // refusal. The old entry is removed in any case, as the number may now be bound to another
    // type.
    std::erase_if(_textParameters, [number](const TextParameter& one) { return one.number == number; });
    if (cType == SQL_C_CHAR && (ioType == SQL_PARAM_INPUT || ioType == SQL_PARAM_INPUT_OUTPUT))
        _textParameters.push_back({number, static_cast<const char*>(value), bufferLength, indicator, std::string()});
}

void Command::bindBinding(std::uint16_t column, const Binding& binding)
{
    Binding b = binding;
    // MariaDB's driver never fills a column bound as SQL_C_BIT (a typed read works); the
    // unsigned one-byte integer has the same layout and is filled.
    if (b.cType == SQL_C_BIT && dbmsKind() == MySql)
        b.cType = SQL_C_UTINYINT;
    bindColumn(column, b.cType, b.value, b.bufferLength, b.indicator);
}

namespace {

// The longest value of a character or binary C type that a buffer of the length holds; -1 for
// the other types, whose values are of a fixed size and never cut.
Length roomOf(std::int16_t cType, Length bufferLength)
{
    switch (cType) {
    // The driver ends text with a zero inside the buffer: 256 bytes hold 255 characters of text,
    // while a binary buffer is filled to its last byte.
    case SQL_C_CHAR: return bufferLength - 1;
    case SQL_C_WCHAR: return bufferLength - 2;
    case SQL_C_BINARY: return bufferLength;
    default: return -1;
    }
}

// Whether the driver cut the value whose whole length the indicator tells.
bool wasCut(std::int16_t cType, Length bufferLength, const Length* indicator)
{
    const Length room = roomOf(cType, bufferLength);
    if (!indicator || room < 0 || *indicator == SQL_NULL_DATA)
        return false;
    // With a text buffer of 11 bytes the room is 10: a reported length of 10 fits, one of 11 was
    // cut. SQL_NO_TOTAL counts as cut, since the driver then had more than it could measure.
    return *indicator == SQL_NO_TOTAL || *indicator > room;
}

// A descriptor field of a result column as text; empty when the driver gives none.
com::String columnText(void* handle, std::uint16_t column, SQLUSMALLINT field)
{
    char text[256] = {0};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLColAttribute(handle, column, field, text, sizeof text, &length, nullptr)))
        return com::String();
    // Measured in the buffer, because the length the driver reports is that of the whole text and
    // may exceed what fitted.
    return com::String(text, int(strnlen(text, sizeof text - 1)));
}

}  // namespace

// Reads a value through getData under the same rule as fetch: one that did not fit raises
// e::Truncated. False means that the column has nothing left.
bool Command::readBinding(std::uint16_t column, const Binding& b)
{
    if (!getData(column, b.cType, b.value, b.bufferLength, b.indicator))
        return false;
    if (wasCut(b.cType, b.bufferLength, b.indicator)) {
        const ColumnBind read{column, b.cType, b.value, b.bufferLength, b.indicator, false};
        refuseCutValues(com::Reserve::temporary("SQLGetData(%d, %d)", column, b.cType), &read, 1);
    }
    return true;
}

// Raises one e::Truncated that names all columns cut in this row. The first loop only looks at
// indicators and is all that an ordinary row costs; the driver is asked for names when a cut is
// certain.
void Command::refuseCutValues(const char* function, const ColumnBind* binds, std::size_t count)
{
    bool any = false;
    for (std::size_t i = 0; i < count && !any; ++i)
        any = wasCut(binds[i].cType, binds[i].bufferLength, binds[i].indicator);
    if (!any)
        return;
    // Read before the column attributes: every call on the handle clears its diagnostics.
    Error* diagnostics = Error::readStatement(this);
    std::vector<e::Truncated::Column> cut;
    for (std::size_t i = 0; i < count; ++i) {
        const ColumnBind& b = binds[i];
        if (!wasCut(b.cType, b.bufferLength, b.indicator))
            continue;
        e::Truncated::Column one;
        one.number = b.column;
        // The base table and column are empty for computed columns and on some drivers, so the
        // plainer descriptor fields stand in for them.
        one.table = columnText(_handle, b.column, SQL_DESC_BASE_TABLE_NAME);
        if (one.table.isEmpty())
            one.table = columnText(_handle, b.column, SQL_DESC_TABLE_NAME);
        one.name = columnText(_handle, b.column, SQL_DESC_BASE_COLUMN_NAME);
        if (one.name.isEmpty())
            one.name = columnText(_handle, b.column, SQL_DESC_NAME);
        // A length of -1 tells that the driver could not say how long the value is.
        one.length = *b.indicator == SQL_NO_TOTAL ? -1 : std::int64_t(*b.indicator);
        one.room = roomOf(b.cType, b.bufferLength);
        cut.push_back(one);
    }
    throw e::Truncated(function, diagnostics, _rowsFetched, std::move(cut));
}

void Command::bindParameterBinding(std::uint16_t number, std::int16_t ioType, const Binding& b)
{
    bindParameter(number, ioType, b.cType, b.sqlType, b.columnSize, b.decimalDigits, b.value, b.bufferLength,
                  b.indicator);
}

// Binds by number first, because that creates the descriptor record which the name is then written
// to. If naming fails, the parameter stays bound by its number.
void Command::bindNamedParameter(std::uint16_t number, std::int16_t ioType, std::int16_t cType, std::int16_t sqlType,
                                 std::uint64_t columnSize, std::int16_t decimalDigits, void* value, Length bufferLength,
                                 Length* indicator, const char* name)
{
    bindParameter(number, ioType, cType, sqlType, columnSize, decimalDigits, value, bufferLength, indicator);
    // Kept so that a refused character can later be reported under this name instead of the
    // number.
    for (TextParameter& one : _textParameters)
        if (one.number == number)
            one.name = name ? name : "";
    SQLHDESC descriptor = nullptr;
    if (!SQL_SUCCEEDED(SQLGetStmtAttr(statement("SQLGetStmtAttr()"), SQL_ATTR_IMP_PARAM_DESC, &descriptor, 0, nullptr)))
        raiseFailure("SQLGetStmtAttr(implementation parameter descriptor)");
    // The driver keeps the diagnostics of descriptor calls on the descriptor itself.
    const char* text = name ? name : "";
    if (!SQL_SUCCEEDED(SQLSetDescField(descriptor, number, SQL_DESC_NAME, (SQLPOINTER)text, SQL_NTS)))
        throw e::Odbc(com::String::formatted("SQLSetDescField(%d, name, '%s')", number, text), SQL_HANDLE_DESC,
                      descriptor);
    // The highest number that was named, not a count. It bounds the loop in forgetParameters, and
    // anything above 0 keeps executeRepeated off the connection's kept handles.
    if (number > _namedParameters)
        _namedParameters = number;
    // Naming a record marks it named on a standard driver, which then refuses SQL_NAMED as a
    // value of its own (only SQL_UNNAMED may be set): HY091, or HY092 from some drivers. Other
    // drivers need the mark set.
    SQLSMALLINT unnamed = SQL_UNNAMED;
    if (SQL_SUCCEEDED(SQLGetDescField(descriptor, number, SQL_DESC_UNNAMED, &unnamed, SQL_IS_SMALLINT, nullptr)) &&
        unnamed == SQL_NAMED)
        return;
    if (SQL_SUCCEEDED(SQLSetDescField(descriptor, number, SQL_DESC_UNNAMED, (SQLPOINTER)SQL_NAMED, 0)))
        return;
    Error* list = Error::read(SQL_HANDLE_DESC, descriptor);
    const char* state = list->record(0).state;
    if (std::strcmp(state, "HY091") == 0 || std::strcmp(state, "HY092") == 0)
        return;
    throw e::Odbc(com::String::formatted("SQLSetDescField(%d, unname, false)", number), list);
}

void Command::forgetParameters()
{
    _textParameters.clear();
    if (_namedParameters == 0 || !_handle)
        return;
    // Some drivers free a name only when it is replaced, not with the statement, and a name
    // left behind would also name the next statement's parameter of that number.
    SQLHDESC descriptor = nullptr;
    // Clears the records from 1 up to the highest named number, including those in between that
    // had no name. Failures are passed over, since this also runs during clean-up.
    if (SQL_SUCCEEDED(SQLGetStmtAttr(_handle, SQL_ATTR_IMP_PARAM_DESC, &descriptor, 0, nullptr)) && descriptor)
        for (std::uint16_t number = 1; number <= _namedParameters; ++number)
            SQLSetDescField(descriptor, number, SQL_DESC_NAME, nullptr, 0);
    _namedParameters = 0;
}

void Command::bindNamedBinding(std::uint16_t number, std::int16_t ioType, const Binding& b, const char* name)
{
    bindNamedParameter(number, ioType, b.cType, b.sqlType, b.columnSize, b.decimalDigits, b.value, b.bufferLength,
                       b.indicator, name);
}

void Command::bindMemoParameter(std::uint16_t number, std::int16_t ioType, Memo& memo, const char* name)
{
    bindNamedBinding(number, ioType, memoBinding(memo), name);
}
void Command::bindImageParameter(std::uint16_t number, std::int16_t ioType, Image& image, const char* name)
{
    bindNamedBinding(number, ioType, imageBinding(image), name);
}

// ---------------------------------------------------------------------------------------------
// Catalog functions

namespace {

SQLCHAR* argument(const char* text) { return (SQLCHAR*)text; }

// A null argument goes with length 0, which ODBC takes as an argument not given; for other text
// the driver looks for the terminating zero itself.
SQLSMALLINT argumentLength(const char* text) { return text ? SQL_NTS : 0; }

// How a catalog argument appears in a failure text.
const char* shown(const char* text) { return text ? text : "(null)"; }

// A catalogue call reads the server's tables as a statement does.
void reachCatalogue(Connection* connection)
{
    if (connection)
        cuts::reach(*connection, cuts::Kind::Catalogue);
}

}  // namespace

// The catalogue calls share this order. A borrowed handle goes back first, so that the result
// lands on the own one. statement() is asked only after the possible cut, which may take the
// handle away. resultArrived comes last and binds the columns that were waiting for the result.
void Command::getTypeInfo(std::int16_t sqlType)
{
    leaveKeptStatement();
    const AnswerWait waiting = waitForAnswer(_connection);
    reachCatalogue(_connection);
    if (!SQL_SUCCEEDED(SQLGetTypeInfo(statement("SQLGetTypeInfo()"), sqlType)))
        raiseFailure("SQLGetTypeInfo(%d)", sqlType);
    resultArrived();
}

void Command::tables(const char* catalog, const char* schema, const char* table, const char* tableType)
{
    leaveKeptStatement();
    const AnswerWait waiting = waitForAnswer(_connection);
    reachCatalogue(_connection);
    // These own the escaped texts that the pattern pointers may refer to, so they have to live
    // until the driver has returned.
    com::String c, s, t;
    const char* catalogPattern = patternArgument(catalog, c);
    const char* schemaPattern = patternArgument(schema, s);
    const char* tablePattern = patternArgument(table, t);
    if (!SQL_SUCCEEDED(SQLTables(statement("SQLTables()"), argument(catalogPattern), argumentLength(catalogPattern),
                                 argument(schemaPattern), argumentLength(schemaPattern), argument(tablePattern),
                                 argumentLength(tablePattern), argument(tableType), argumentLength(tableType))))
        raiseFailure("SQLTables('%s','%s','%s','%s')", shown(catalog), shown(schema), shown(table), shown(tableType));
    resultArrived();
}

// ODBC takes the schema, table and column here as patterns but the catalog as a plain name, so the
// catalog is passed without escaping.
void Command::columns(const char* catalog, const char* schema, const char* table, const char* column)
{
    leaveKeptStatement();
    const AnswerWait waiting = waitForAnswer(_connection);
    reachCatalogue(_connection);
    com::String s, t, c;
    const char* schemaPattern = patternArgument(schema, s);
    const char* tablePattern = patternArgument(table, t);
    const char* columnPattern = patternArgument(column, c);
    if (!SQL_SUCCEEDED(SQLColumns(statement("SQLColumns()"), argument(catalog), argumentLength(catalog),
                                  argument(schemaPattern), argumentLength(schemaPattern), argument(tablePattern),
                                  argumentLength(tablePattern), argument(columnPattern),
                                  argumentLength(columnPattern))))
        raiseFailure("SQLColumns('%s','%s','%s','%s')", shown(catalog), shown(schema), shown(table), shown(column));
    resultArrived();
}

void Command::foreignKeys(const char* catalog, const char* schema, const char* table)
{
    leaveKeptStatement();
    const AnswerWait waiting = waitForAnswer(_connection);
    reachCatalogue(_connection);
    // The first three names, those of the referenced table, are left out and the given table
    // stands on the referring side. The result therefore lists the foreign keys that this table
    // holds, not those that point to it.
    if (!SQL_SUCCEEDED(SQLForeignKeys(statement("SQLForeignKeys()"), nullptr, 0, nullptr, 0, nullptr, 0,
                                      argument(catalog), argumentLength(catalog), argument(schema),
                                      argumentLength(schema), argument(table), argumentLength(table))))
        raiseFailure("SQLForeignKeys('%s','%s','%s')", shown(catalog), shown(schema), shown(table));
    resultArrived();
}

// With SQL_QUICK the driver reports row and page counts only where the server has them at hand, so
// these columns may be null or out of date.
void Command::statistics(const char* catalog, const char* schema, const char* table, bool uniqueOnly)
{
    leaveKeptStatement();
    const AnswerWait waiting = waitForAnswer(_connection);
    reachCatalogue(_connection);
    if (!SQL_SUCCEEDED(SQLStatistics(statement("SQLStatistics()"), argument(catalog), argumentLength(catalog),
                                     argument(schema), argumentLength(schema), argument(table), argumentLength(table),
                                     uniqueOnly ? SQL_INDEX_UNIQUE : SQL_INDEX_ALL, SQL_QUICK)))
        raiseFailure("SQLStatistics('%s','%s','%s',%s)", shown(catalog), shown(schema), shown(table),
                     uniqueOnly ? "true" : "false");
    resultArrived();
}

// ODBC takes these arguments as plain names and not as patterns, so escaping them would make a
// name with an underscore miss its table.
void Command::primaryKeys(const char* catalog, const char* schema, const char* table)
{
    leaveKeptStatement();
    const AnswerWait waiting = waitForAnswer(_connection);
    reachCatalogue(_connection);
    if (!SQL_SUCCEEDED(SQLPrimaryKeys(statement("SQLPrimaryKeys()"), argument(catalog), argumentLength(catalog),
                                      argument(schema), argumentLength(schema), argument(table),
                                      argumentLength(table))))
        raiseFailure("SQLPrimaryKeys('%s','%s','%s')", shown(catalog), shown(schema), shown(table));
    resultArrived();
}

// Schema and procedure are patterns and go through patternArgument; the catalog is a plain name.
void Command::procedures(const char* catalog, const char* schema, const char* procedure)
{
    leaveKeptStatement();
    const AnswerWait waiting = waitForAnswer(_connection);
    reachCatalogue(_connection);
    com::String s, p;
    const char* schemaPattern = patternArgument(schema, s);
    const char* procedurePattern = patternArgument(procedure, p);
    if (!SQL_SUCCEEDED(SQLProcedures(statement("SQLProcedures()"), argument(catalog), argumentLength(catalog),
                                     argument(schemaPattern), argumentLength(schemaPattern), argument(procedurePattern),
                                     argumentLength(procedurePattern))))
        raiseFailure("SQLProcedures('%s','%s','%s')", shown(catalog), shown(schema), shown(procedure));
    resultArrived();
}

void Command::procedureColumns(const char* catalog, const char* schema, const char* procedure, const char* column)
{
    leaveKeptStatement();
    const AnswerWait waiting = waitForAnswer(_connection);
    reachCatalogue(_connection);
    com::String s, p, c;
    const char* schemaPattern = patternArgument(schema, s);
    const char* procedurePattern = patternArgument(procedure, p);
    const char* columnPattern = patternArgument(column, c);
    if (!SQL_SUCCEEDED(SQLProcedureColumns(
            statement("SQLProcedureColumns()"), argument(catalog), argumentLength(catalog), argument(schemaPattern),
            argumentLength(schemaPattern), argument(procedurePattern), argumentLength(procedurePattern),
            argument(columnPattern), argumentLength(columnPattern))))
        raiseFailure("SQLProcedureColumns('%s','%s','%s','%s')", shown(catalog), shown(schema), shown(procedure),
                     shown(column));
    resultArrived();
}

void Command::describeColumn(std::uint16_t column, ColumnDescription& description)
{
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT sqlType = 0;
    SQLULEN size = 0;
    SQLSMALLINT digits = 0;
    SQLSMALLINT nullable = SQL_NULLABLE_UNKNOWN;
    description.name[0] = 0;
    if (!SQL_SUCCEEDED(SQLDescribeCol(statement("SQLDescribeCol()"), column, (SQLCHAR*)description.name,
                                      sizeof description.name, &nameLength, &sqlType, &size, &digits, &nullable)))
        raiseFailure("SQLDescribeCol(%d)", column);
    // The returned length is the whole name's, which may not have fitted.
    int end = nameLength < 0 ? 0 : nameLength;
    // Keeps the terminator inside the array: with an array of 64 bytes, a reported length of 80
    // becomes 63.
    if (end >= int(sizeof description.name))
        end = int(sizeof description.name) - 1;
    description.name[end] = 0;
    description.sqlType = sqlType;
    // Held at the largest 32-bit value instead of wrapping, as 4,294,967,296 would otherwise turn
    // into 0.
    description.columnSize = size > 0xFFFFFFFFu ? 0xFFFFFFFFu : std::uint32_t(size);
    description.decimalDigits = digits;
    // Unknown counts as nullable; only a plain statement that nulls are excluded gives false.
    description.nullable = nullable != SQL_NO_NULLS;
}

// The driver's attribute alone is not enough: where exact names are emulated it stands on
// patterns, and _exactNames tells the difference.
bool Command::catalogByPattern()
{
    leaveKeptStatement();
    SQLULEN value = SQL_FALSE;
    if (!SQL_SUCCEEDED(SQLGetStmtAttr(statement("SQLGetStmtAttr()"), SQL_ATTR_METADATA_ID, &value, 0, nullptr)))
        raiseFailure("SQLGetConnectAttr(catalogByPattern)");
    return value == SQL_FALSE && !_exactNames;
}

// Chooses whether catalogue arguments are patterns or exact names. The attribute belongs to a
// single handle, so a borrowed one is left first and the setting lands on the own handle.
void Command::setCatalogByPattern(bool byPattern)
{
    leaveKeptStatement();
    // MariaDB's driver takes identifier arguments as column references of its own catalog
    // query, so every such call fails there; its pattern arguments, escaped, match exactly.
    bool emulate = dbmsKind() == MySql;
    SQLULEN value = byPattern || emulate ? SQL_FALSE : SQL_TRUE;
    if (!SQL_SUCCEEDED(SQLSetStmtAttr(statement("SQLSetStmtAttr()"), SQL_ATTR_METADATA_ID, (SQLPOINTER)value, 0)))
        raiseFailure("SQLSetConnectAttr(catalogByPattern, %s)", byPattern ? "true" : "false");
    // Set only after the driver accepted the attribute, so a failure leaves the former mode in
    // force.
    _exactNames = emulate && !byPattern;
}

// Returns the name itself unless exact names are emulated. Then the result points into escaped,
// which the caller has to keep until the driver's call is over.
const char* Command::patternArgument(const char* name, com::String& escaped)
{
    if (!_exactNames || !name)
        return name;
    escaped = escapePattern(name);
    return escaped.cString();
}

com::String Command::escapePattern(const char* name)
{
    if (!name)
        return com::String();
    com::String escape;
    if (_connection)
        _connection->getInfoText(SQL_SEARCH_PATTERN_ESCAPE, escape);
    return escapePattern(name, escape);
}

// Makes a name match only itself when it is used as a pattern. With a backslash as escape, "a_b%"
// becomes "a\_b\%", and a backslash within the name is doubled. An escape of several characters is
// compared and copied as a whole.
com::String Command::escapePattern(const char* name, const com::String& escape)
{
    if (!name)
        return com::String();
    // Has to come before the loop: a comparison over zero characters succeeds at any position and
    // would advance by nothing, so the loop would not end.
    if (escape.isEmpty())
        return com::String(name);
    const char* e = escape.cString();
    std::size_t escapeLength = std::strlen(e);
    std::string text;
    for (const char* p = name; *p;) {
        if (*p == '_' || *p == '%') {
            text.append(e, escapeLength);
            text.push_back(*p++);
        } else if (std::strncmp(p, e, escapeLength) == 0) {
            text.append(e, escapeLength);
            text.append(e, escapeLength);
            p += escapeLength;
        } else {
            text.push_back(*p++);
        }
    }
    return com::String(text.data(), int(text.size()));
}

const char* sqlTypeName(std::int32_t code)
{
    switch (code) {
    case SQL_BIT: return "bit";
    case SQL_LONGVARBINARY: return "long binary varying";
    case SQL_VARBINARY: return "binary varying";
    case SQL_BINARY: return "binary";
    case SQL_LONGVARCHAR: return "long character varying";
    case SQL_UNKNOWN_TYPE: return "none";
    case SQL_CHAR: return "character";
    case SQL_INTEGER: return "integer";
    case SQL_FLOAT: return "float";
    case SQL_REAL: return "real";
    case SQL_DOUBLE: return "double";
    case SQL_DATETIME: return "date/time group";
    case SQL_INTERVAL: return "interval group";
    case SQL_VARCHAR: return "character varying";
    case SQL_TYPE_DATE: return "date";
    case SQL_TYPE_TIME: return "time";
    case SQL_TYPE_TIMESTAMP: return "date/time";
    // Other codes are shown by number, -8 as "#-8". This text is borrowed from com::Reserve and
    // not a literal as the rest are, so it should be used or copied soon.
    default: return com::Reserve::temporary("#%d", code);
    }
}

// Sends the values that were left out at binding. Each SQLParamData closes the value before it and
// names the next one; once none is left, its return code is that of the execution itself and goes
// back to finishExecution.
std::int16_t Command::sendDataAtExecution()
{
    for (;;) {
        SQLPOINTER token = nullptr;
        SQLRETURN rc = SQLParamData(_handle, &token);
        if (rc != SQL_NEED_DATA)
            return rc;
        if (_connection)
            cuts::reach(*_connection, cuts::Kind::PutData);
        // The token is the value pointer given to bindParameter. A parameter bound as data at
        // execution must therefore have been bound with a Blob's address, as bindBlobParameter
        // does.
        Blob* blob = static_cast<Blob*>(token);
        if (!blob || blob->isNull()) {
            if (SQLPutData(_handle, nullptr, SQL_NULL_DATA) != SQL_SUCCESS)
                raiseFailure("SQLPutData()");
            continue;
        }
        CommandSink sink(this);
        GatheringSink pieces(sink);
        blob->writeTo(pieces);
        // The remainder has to go out before finish, which looks at whether anything was sent and
        // would otherwise take a value under 1 MiB for an empty one.
        pieces.flush();
        sink.finish();
    }
}

// Counts of zero or less send nothing and do not mark the value as begun, so finish still supplies
// the empty piece. taken is set only after the driver accepted the bytes.
void CommandSink::write(const void* data, std::int32_t count, std::int32_t& taken)
{
    taken = 0;
    if (count <= 0)
        return;
    if (SQLPutData(_command->handle(), const_cast<void*>(data), count) != SQL_SUCCESS)
        _command->raiseFailure("SQLPutData()");
    _nothingWritten = false;
    taken = count;
}

// ODBC wants at least one SQLPutData for a value before SQLParamData is called again. An empty
// value produced none, so a piece of length 0 is sent, which stores an empty value and not a null.
void CommandSink::finish()
{
    if (!_nothingWritten)
        return;
    static char empty[1] = {0};
    if (SQLPutData(_command->handle(), empty, 0) != SQL_SUCCESS)
        _command->raiseFailure("SQLPutData(EMPTY)");
    _nothingWritten = false;
}

// Asks with a buffer length of 0, so that the indicator comes back without any of the value being
// used up; the probe only provides a valid address. The length stays in _indicator for writeTo, so
// this is called first.
bool CommandWell::isNull()
{
    char probe[1];
    _command->getData(_column, _cType, probe, 0, &_indicator);
    return _indicator == SQL_NULL_DATA;
}

void CommandWell::writeTo(com::Sink& sink, com::Progress*)
{
    // The size is known only if isNull ran before and the driver could tell it; a negative
    // indicator gives none and the sink grows as it goes.
    if (_indicator >= 0)
        sink.prepareForSize(std::int32_t(_indicator));
    char piece[PieceSize];
    for (;;) {
        if (!_command->getData(_column, _cType, piece, PieceSize, &_indicator))
            break;
        int full = _cType == SQL_C_CHAR ? PieceSize - 1 : PieceSize;
        // The indicator tells what was left before this read, so a value at or above PieceSize
        // means a full piece. Text loses one byte of each piece to the terminator. With pieces of
        // 4096, 10,000 bytes of text arrive as 4095, 4095 and 1810, and binary data as 4096, 4096
        // and 1808.
        int n = _indicator == SQL_NO_TOTAL || _indicator >= PieceSize ? full : int(_indicator);
        if (_indicator == SQL_NULL_DATA)
            n = 0;
        sink.writeAll(piece, n);
    }
}

void Command::getBlob(std::uint16_t column, Blob& blob)
{
    CommandWell well(this, column, blob.kind() == Blob::TextKind ? SQL_C_CHAR : SQL_C_BINARY);
    if (well.isNull())
        blob.clear();
    else
        blob.readFrom(well);
}

// Binds the blob's address as a token and not as a buffer: its content is read in
// sendDataAtExecution while the statement runs. The blob must therefore exist, with the value to
// be sent, until the execution is over.
void Command::bindBlobParameter(std::uint16_t number, Blob& blob)
{
    bool text = blob.kind() == Blob::TextKind;
    bindParameter(number, SQL_PARAM_INPUT, text ? SQL_C_CHAR : SQL_C_BINARY, text ? SQL_LONGVARCHAR : SQL_LONGVARBINARY,
                  1073741824, 0, &blob, 0, blob.indicatorPointer());
}

// Describes the memo's own buffer at its present address, so a memo whose buffer has moved since
// must be bound again. The length comes from the memo's indicator, and a memo without capacity is
// given a column size of 1 in place of 0.
Binding Command::memoBinding(Memo& memo)
{
    return {.cType = SQL_C_CHAR,
            .sqlType = SQL_LONGVARCHAR,
            .columnSize = memo.capacity() ? std::uint64_t(memo.capacity()) : 1,
            .value = memo.buffer(),
            .bufferLength = 0,
            .indicator = memo.indicatorPointer()};
}

Binding Command::imageBinding(Image& image)
{
    return {.cType = SQL_C_BINARY,
            .sqlType = std::int16_t(dbmsKind() == PostgreSql ? SQL_VARBINARY : SQL_LONGVARBINARY),
            .columnSize = image.capacity() > 0 ? std::uint64_t(image.capacity()) : 1,
            .value = image.buffer(),
            .bufferLength = 0,
            .indicator = image.indicatorPointer()};
}

void Command::bindMemoParameter(std::uint16_t number, std::int16_t ioType, Memo& memo)
{
    bindParameterBinding(number, ioType, memoBinding(memo));
}

void Command::bindImageParameter(std::uint16_t number, std::int16_t ioType, Image& image)
{
    bindParameterBinding(number, ioType, imageBinding(image));
}

void Command::getMemo(std::uint16_t column, Memo& memo)
{
    constexpr int Piece = 4096;
    char piece[Piece + 1];
    // A failed read raises: taken for NULL or for the end, it would lose the stored text at the
    // record's next save.
    Length indicator = SQL_NULL_DATA;
    getData(column, SQL_C_CHAR, piece, Piece, &indicator);
    if (indicator == SQL_NULL_DATA) {
        memo.setNull();
        return;
    }
    // With the length known, the memo gets its full room at once and need not grow for each piece.
    // The terminator is then put behind the value, or at the array's last byte when more is to
    // come.
    if (indicator != SQL_NO_TOTAL) {
        memo.setNull();
        memo.reserve(int(indicator), false);
        piece[indicator < Piece ? indicator : Piece] = 0;
    }
    piece[Piece] = 0;
    memo.setText(piece, Piece);
    // Keeps an empty text apart from a null, which returned further up.
    if (indicator == 0)
        memo.setEmpty();
    for (;;) {
        // Reset before each read, so that a call which leaves it unset ends the loop instead of
        // reusing the former piece's length.
        indicator = SQL_NULL_DATA;
        if (!getData(column, SQL_C_CHAR, piece, Piece, &indicator) || indicator == 0 || indicator == SQL_NULL_DATA)
            break;
        int n = indicator == SQL_NO_TOTAL || indicator > Piece ? Piece : int(indicator);
        piece[n] = 0;
        memo.append(piece, n);
    }
}

void Command::getImage(std::uint16_t column, Image& image)
{
    constexpr int Piece = 4096;
    std::uint8_t piece[Piece];
    Length indicator = SQL_NULL_DATA;
    if (!getData(column, SQL_C_BINARY, piece, Piece, &indicator) || indicator == SQL_NULL_DATA) {
        image.setNull();
        return;
    }
    int n = Piece;
    if (indicator != SQL_NO_TOTAL) {
        image.setEmpty();
        image.reserve(int(indicator), false);
        n = indicator < Piece ? int(indicator) : Piece;
    }
    image.set(piece, n);
    // A piece that is not full was the last. With 10,000 bytes the indicators 10,000, 5904 and
    // 1808 give pieces of 4096, 4096 and 1808. A value of exactly 4096 bytes needs one more read,
    // which finds nothing and ends the loop.
    while (n == Piece) {
        if (!getData(column, SQL_C_BINARY, piece, Piece, &indicator))
            break;
        n = indicator == SQL_NO_TOTAL || indicator > Piece ? Piece : int(indicator);
        image.append(piece, n);
    }
}

// Reads the value in one call straight into the memo's buffer, for callers that know its length.
// Unlike fetch and readBinding it does not raise when the value is longer, but keeps the part that
// fitted.
void Command::getMemoSized(std::uint16_t column, Memo& memo, int length)
{
    memo.reserve(length, false);
    Length* indicator = memo.indicatorPointer();
    if (!getData(column, SQL_C_CHAR, memo.buffer(), memo.capacity(), indicator)) {
        memo.setNull();
        return;
    }
    // The driver reports the whole value's length; the memo counts only what arrived.
    Length received = memo.capacity() - 1;
    // With a capacity of 101 and a value of 250, the indicator is brought down from 250 to 100. A
    // null keeps its SQL_NULL_DATA, as neither condition holds for it.
    if (*indicator == SQL_NO_TOTAL || *indicator > received)
        *indicator = received;
}

void Command::getImageSized(std::uint16_t column, Image& image, int length)
{
    image.reserve(length, false);
    Length* indicator = image.indicatorPointer();
    if (!getData(column, SQL_C_BINARY, image.buffer(), image.capacity(), indicator)) {
        image.setNull();
        return;
    }
    // Binary data has no terminator, so the whole capacity counts, where getMemoSized takes one
    // byte less.
    if (*indicator == SQL_NO_TOTAL || *indicator > image.capacity())
        *indicator = image.capacity();
}

const char* Command::bracketsForMySql(const char* text, int& length) { return rewriteBrackets(text, length, '`'); }

const char* Command::bracketsForStandard(const char* text, int& length) { return rewriteBrackets(text, length, '"'); }

// Replaces each square bracket outside a string literal by the given quote. With double quotes,
// "[a] = '[x]'" becomes "\"a\" = '[x]'". One character replaces one, so the length stays the same.
// The result lies in the command's buffer, so a pointer from an earlier call is no longer good.
const char* Command::rewriteBrackets(const char* text, int& length, char quote)
{
    if (!text) {
        length = 0;
        return nullptr;
    }
    int n = int(std::strlen(text));
    if (n >= _rewriteCapacity) {
        delete[] _rewrite;
        // Rounds up to a multiple of 64 that leaves room for the terminator: 63 characters take 64
        // bytes, and 64 take 128.
        _rewriteCapacity = (n + 64) / 64 * 64;
        _rewrite = new char[size_t(_rewriteCapacity)];
    }
    std::memcpy(_rewrite, text, size_t(n) + 1);
    bool inLiteral = false;
    for (int i = 0; i < n; ++i) {
        char c = _rewrite[i];
        // A doubled apostrophe within a literal switches twice, which leaves the state right for
        // what follows.
        if (c == '\'')
            inLiteral = !inLiteral;
        else if (!inLiteral && (c == '[' || c == ']'))
            _rewrite[i] = quote;
    }
    length = n;
    return _rewrite;
}

// Raises the failure of a statement from the diagnostics on the current handle and does not
// return; fetch relies on that, having no value to give after the call. The list is read before
// anything else can use the handle.
void Command::raiseStatement(const com::String& function)
{
    Error* list = Error::readStatement(this);
    if (!_connection)
        throw e::Odbc(function, list);
    if (dbmsKind() == PostgreSql) {
        // No rule of the product's table matches the refusal, so it stays a plain e::Odbc.
        e::Odbc failure(function, list);
        if (nameUntranslatableText(failure, list))
            throw failure;
    }
    _connection->raiseError(list, function);
}

// When the server refused a character for its encoding, adds to the failure which parameter holds
// it. The texts are read again from the caller's buffers, which have to be still valid. False, for
// another refusal or when no such character is found, leaves the failure to the connection's
// translation.
bool Command::nameUntranslatableText(e::Odbc& failure, const Error* list) const
{
    bool refused = false;
    for (int i = 0; i < list->count(); ++i)
        refused = refused || std::strcmp(list->record(i).state, "22P05") == 0;
    if (!refused)
        return false;
    bool named = false;
    // The five bytes that Windows-1252 leaves undefined: com::String keeps them, but a server
    // converting the connection's WIN1252 to its own encoding has nothing to turn them into.
    static const char undefined[] = "\x81\x8D\x8F\x90\x9D";
    for (const TextParameter& one : _textParameters) {
        if (!one.value)
            continue;
        std::size_t length;
        if (!one.indicator || *one.indicator == SQL_NTS)
            length = one.bufferLength > 0 ? strnlen(one.value, std::size_t(one.bufferLength)) : std::strlen(one.value);
        else if (*one.indicator >= 0)
            length = std::size_t(*one.indicator);
        else
            continue;  // null, or sent in pieces while the statement ran
        for (std::size_t i = 0; i < length; ++i) {
            // A zero byte has to be left out first, because strchr also finds the terminator of
            // the searched string and would report it as undefined.
            if (one.value[i] == 0 || !std::strchr(undefined, one.value[i]))
                continue;
            if (one.name.empty())
                failure.add(" - Parameter: %d", one.number);
            else
                failure.add(" - Column: %s", one.name.c_str());
            failure.add(" - Character: 0x%02X (undefined in Windows-1252)", unsigned((unsigned char)one.value[i]));
            named = true;
            // One character is named per parameter, the first; the search then goes on with the
            // next parameter.
            break;
        }
    }
    return named;
}

// Raises the failure of a driver call, worded by the format as the call with its arguments. Like
// raiseStatement it does not return, and it needs the handle on which the call failed to be still
// current.
void Command::raiseFailure(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String function;
    function.formatList(format, arguments);
    va_end(arguments);
    // Read at once: the connection's translation may take the handle out of use.
    Error* list = Error::read(SQL_HANDLE_STMT, _handle);
    // Any call may be the first to meet a link that went: it is worded as the loss, as a statement's.
    if (_connection)
        _connection->raiseError(list, function);
    throw e::Odbc(function, list);
}

// The gate before most driver calls: returns the current handle or raises that the connection is
// gone. Callers ask again after a point where the session may end, instead of holding on to an
// earlier result.
void* Command::statement(const char* function)
{
    if (_handle)
        return _handle;
    if (_connection)
        _connection->raiseLostBefore(function);
    e::LostConnection lost{e::Odbc(com::String(function))};
    lost.add(" - The command's connection is closed: nothing was sent");
    throw lost;
}

void Command::dealloc()
{
    {
        com::Critical::Enter enter(_critical);
        delete[] _rewrite;
        _rewrite = nullptr;
        _rewriteCapacity = 0;
        // The kept handle goes back while the connection is still known.
        if (_connection && _handle != _ownHandle)
            _connection->giveBackKeptStatement(_handle, true);
        _handle = _ownHandle;
        // Detached under the lock and before the handle is freed. With the connection then set to
        // null and the current handle back on the own one, freeHandle has only the own handle left
        // to release.
        if (_connection)
            _connection->detach(this);
        _connection = nullptr;
        freeHandle();
    }
    com::Object::dealloc();
}

// Leaves the command without a handle and without recorded binds, so a later call through
// statement() fails as on a lost connection.
void Command::freeHandle()
{
    // A kept handle is its connection's to free.
    if (_handle != _ownHandle) {
        if (_connection)
            _connection->giveBackKeptStatement(_handle, true);
        _handle = _ownHandle;
    }
    _parameterBinds.clear();
    _columnBinds.clear();
    if (!_handle)
        return;
    // Has to come before the handle is freed, as the names are cleared through its descriptor.
    forgetParameters();
    closeAndFree(_handle);
    _handle = _ownHandle = nullptr;
}

void closeAndFree(void* statement)
{
    // psqlODBC keeps a failed execution's result until the cursor closes (one whose link went among
    // them): freeing the handle alone leaves it behind.
    SQLFreeStmt(statement, SQL_CLOSE);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
}

}  // namespace odbc
