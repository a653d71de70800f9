#include "odbcCommitMarks.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcException.h"
#include "platform/Random.h"

namespace odbc::commitmarks {

namespace {

constexpr std::int16_t Input = 1;  // SQL_PARAM_INPUT
constexpr int TokenDigits = 32;
constexpr const char* LockName = "Vanto commit";
constexpr std::int32_t LockKey = 86212;

// The time a row is written at. PostgreSQL's CURRENT_TIMESTAMP is its transaction's start, which
// on a connection that read a while before saving lies long before the commit: such a stored mark
// could be cleared as old as soon as its session went.
const char* now(std::int32_t dbmsKind)
{
    return dbmsKind == PostgreSql ? "statement_timestamp()" : "CURRENT_TIMESTAMP";
}

// The token goes into the statement's text: it must be the hexadecimal digits the program made.
void checkToken(const std::string& token)
{
    if (token.size() != std::size_t(TokenDigits) || !std::all_of(token.begin(), token.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        }))
        throw e::Assertion("token of 32 hexadecimal digits", __FILE__, __LINE__);
}

}  // namespace

bool supported(std::int32_t dbmsKind) { return dbmsKind == MySql || dbmsKind == PostgreSql; }

ServerLock lockOf(std::int32_t slot) { return ServerLock::ofFamily(LockName, LockKey, slot); }

std::int32_t makeCommitted(Database& database, const com::String& table)
{
    com::AutoreleaseScope scope;
    Command* command = database.queryCommand();
    const std::string token = platform::randomHex(TokenDigits);
    Integer identity;
    // A row whose answer was lost is left behind, as any session's row whose lock is free, for the
    // clearing: the second try makes another.
    retryAfterLostConnection(command, [&] {
        // Both products number their own rows (identities issued before the insert are Firebird's).
        CommandResetting resetting(*command);
        Char<TokenDigits> text;
        text.set(token.c_str());
        command->bindCharParameter(1, Input, text);
        const char* written = now(command->dbmsKind());
        com::String sql = com::String::formatted("insert into [%s] ([_ordinal], [_created], [_modified], [token]) "
                                                 "values (1, %s, %s, ?)",
                                                 table.text(), written, written);
        if (command->insertReturnsRow()) {
            sql.appendText(" returning [_identity]");
            command->execute(sql);
            if (!command->fetch())
                throw e::Failure("No record available whilst getting ODBC identity");
            command->getInteger(1, identity);
            return;
        }
        command->execute(sql);
        command->reset();
        command->lastIdentity(table, identity);
    });
    return identity.value();
}

namespace {

// PostgreSQL's statement of the write, which each session prepares once under this name.
constexpr const char* Prepared = "vanto_commit_mark";

// The write: the token into the slot's row, making the row again where it is gone; the slot and
// the token as the expressions given.
com::String upsert(std::int32_t dbmsKind, const com::String& table, const char* slot, const char* token)
{
    const char* written = now(dbmsKind);
    com::String sql = com::String::formatted(
        "insert into [%s] ([_identity], [_ordinal], [_created], [_modified], [token]) values (%s, 1, %s, %s, %s) ",
        table.text(), slot, written, written, token);
    if (dbmsKind == PostgreSql)
        sql.appendFormat("on conflict ([_identity]) do update set [_ordinal] = [%s].[_ordinal] + 1, [_modified] = "
                         "excluded.[_modified], [token] = excluded.[token]",
                         table.text());
    else
        sql.appendFormat("on duplicate key update [_ordinal] = [_ordinal] + 1, [_modified] = %s, [token] = "
                         "values([token])",
                         written);
    return sql;
}

// PostgreSQL's write from version 15, which merges rather than inserts: the insert that met the
// session's row at every commit checked the key, locked the row and then updated it, which cost
// twice what the update does (a third of the mark's cost). Its parameters $1 the slot, $2 the token.
com::String merge(const com::String& table)
{
    const char* name = table.text();
    const char* written = now(PostgreSql);
    return com::String::formatted(
        "merge into [%s] using (select $1::integer as [slot], $2::varchar as [token]) as [mark] on [%s].[_identity] "
        "= [mark].[slot] when matched then update set [_ordinal] = [%s].[_ordinal] + 1, [_modified] = %s, [token] "
        "= [mark].[token] when not matched then insert ([_identity], [_ordinal], [_created], [_modified], [token]) "
        "values ([mark].[slot], 1, %s, %s, [mark].[token])",
        name, name, name, written, written, written);
}

// MariaDB's text that writes and commits, its parameters the token, the slot, the slot and the
// token, as the server is sent it. The row is there at every commit but one after someone deleted
// it, so the write is a plain update of it, the insert run only where the update changed nothing
// (each commit's token is new): the insert that met the row at every commit (on duplicate key)
// looked its key up and locked it before the update, which measured as a tenth of a one-record
// save.
std::string compound(const com::String& table)
{
    const char* name = table.text();
    const char* written = now(MySql);
    return com::String::formatted(
               "BEGIN NOT ATOMIC update `%s` set `_ordinal` = `_ordinal` + 1, `_modified` = %s, `token` = ? where "
               "`_identity` = ?; if row_count() = 0 then insert into `%s` (`_identity`, `_ordinal`, `_created`, "
               "`_modified`, `token`) values (?, 1, %s, %s, ?); end if; COMMIT; END",
               name, written, name, written, written)
        .cString();
}

// The table's name goes into the texts as it is: it must be one of the program's own.
void checkTable(const com::String& table)
{
    const char* name = table.text();
    if (table.isEmpty() || !std::all_of(name, name + table.length(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        }))
        throw e::Assertion("a plain table name", __FILE__, __LINE__);
}

}  // namespace

void writeAlone(Command& command, const com::String& table, std::int32_t slot, const std::string& token)
{
    checkToken(token);
    CommandResetting resetting(command);
    Integer identity(slot);
    Char<TokenDigits> text;
    text.set(token.c_str());
    command.bindIntegerParameter(1, Input, identity);
    command.bindCharParameter(2, Input, text);
    command.executeRepeated(upsert(command.dbmsKind(), table, "?", "?"));
}

static_assert(sizeof(SQLLEN) == sizeof(std::int64_t) && sizeof(SQLINTEGER) == sizeof(std::int32_t));

Writer::~Writer() { freeHandle(); }

void Writer::freeHandle()
{
    if (_handle)
        closeAndFree(_handle);
    _handle = nullptr;
}

void Writer::sessionEnded()
{
    freeHandle();
    _namedOnSession = false;
}

void Writer::prepare(Connection& connection, Command& command, const com::String& table, std::int32_t slot)
{
    checkTable(table);
    freeHandle();
    const std::int32_t kind = connection.dbmsKind();
    if (kind == PostgreSql) {
        CommandResetting resetting(command);
        bool nothingChanged = false;
        if (_namedOnSession)
            command.executeDirect(com::String::formatted("DEALLOCATE %s", Prepared), nothingChanged);
        _namedOnSession = false;
        const com::String write =
            connection.serverVersion() >= 15 ? merge(table) : upsert(PostgreSql, table, "$1", "$2");
        command.executeDirect(com::String::formatted("PREPARE %s(integer, varchar) AS %s", Prepared, write.text()),
                              nothingChanged);
        _namedOnSession = true;
        _text = com::String::formatted("EXECUTE %s(%d, '", Prepared, int(slot)).cString();
        _tokenAt = _text.size();
        _text.append(std::size_t(TokenDigits), '0');
        _text.append("'); COMMIT");
    }
    SQLHSTMT handle = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection.handle(), &handle)))
        connection.raiseError(Error::read(SQL_HANDLE_DBC, connection.handle()), "SQLAllocHandle(commit mark)");
    _handle = handle;
    if (kind != PostgreSql) {
        _slotValue = slot;
        _slotLength = 0;
        _tokenLength = SQL_NTS;
        auto* slotLength = reinterpret_cast<SQLLEN*>(&_slotLength);
        auto* tokenLength = reinterpret_cast<SQLLEN*>(&_tokenLength);
        const SQLUSMALLINT tokenAt[] = {1, 4}, slotAt[] = {2, 3};
        SQLRETURN rc = SQL_SUCCESS;
        for (SQLUSMALLINT at : tokenAt)
            if (SQL_SUCCEEDED(rc))
                rc = SQLBindParameter(handle, at, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, TokenDigits, 0, _token,
                                      sizeof _token, tokenLength);
        for (SQLUSMALLINT at : slotAt)
            if (SQL_SUCCEEDED(rc))
                rc = SQLBindParameter(handle, at, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &_slotValue, 0,
                                      slotLength);
        const std::string text = compound(table);
        if (SQL_SUCCEEDED(rc))
            rc = SQLPrepare(handle, (SQLCHAR*)text.c_str(), SQLINTEGER(text.size()));
        if (!SQL_SUCCEEDED(rc)) {
            Error* errors = Error::read(SQL_HANDLE_STMT, handle);
            freeHandle();
            connection.raiseError(errors, "SQLPrepare(commit mark)");
        }
    }
    _table = table;
    _slot = slot;
}

void Writer::write(Connection& connection, const std::string& token)
{
    checkToken(token);
    if (!_handle)
        throw e::Assertion("a prepared commit mark", __FILE__, __LINE__);
    SQLRETURN rc;
    if (connection.dbmsKind() == PostgreSql) {
        _text.replace(_tokenAt, std::size_t(TokenDigits), token);
        rc = SQLExecDirect(_handle, (SQLCHAR*)_text.data(), SQLINTEGER(_text.size()));
    } else {
        std::memcpy(_token, token.c_str(), sizeof _token);
        rc = SQLExecute(_handle);
    }
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
        Error* errors = Error::read(SQL_HANDLE_STMT, _handle);
        freeHandle();
        connection.raiseError(errors, "SQLExecute(commit mark)");
    }
    SQLFreeStmt(_handle, SQL_CLOSE);
}

CommitOutcome read(Command& command, const CommitMark& mark, int waitMilliseconds)
{
    Command::Unheard unheard;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::milliseconds(std::max(0, waitMilliseconds));
    // Often gone at once (the link broke because the session ended); else a commit finishing takes
    // some milliseconds to seconds, so the checks grow further apart up to a fifth of a second.
    auto pause = std::chrono::milliseconds(10);
    const ServerLock lock = lockOf(mark.slot);
    while (lock.held(command)) {
        const Clock::time_point now = Clock::now();
        if (now >= end)
            throw e::CommitNotYetKnown(int(std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count()));
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, end - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(200));
    }
    CommandResetting resetting(command);
    Integer identity(mark.slot);
    command.bindIntegerParameter(1, Input, identity);
    command.execute(com::String::formatted("select [token] from [%s] where [_identity] = ?", mark.table.text()));
    Char<TokenDigits> token;
    if (!command.fetch()) {
        // A day's margin for the server's clock against ours.
        if (Clock::now() - mark.written < std::chrono::hours(24 * (CommitMarksKeptDays - 1)))
            return CommitOutcome::NotStored;
        throw e::CommitNotYetKnown(e::CommitNotYetKnown::MarkCleared);
    }
    command.getChar(1, token);
    return token.equals(com::String(mark.token.c_str())) ? CommitOutcome::Stored : CommitOutcome::NotStored;
}

void clearOld(Command& command, const com::String& table, int days)
{
    const std::int32_t kind = command.dbmsKind();
    const com::String age = kind == MySql ? com::String::formatted("INTERVAL %d DAY", days)
                                          : com::String::formatted("INTERVAL '%d days'", days);
    bool nothingChanged = false;
    command.executeDirect(
        com::String::formatted("delete from [%s] where [_modified] < CURRENT_TIMESTAMP - %s and %s", table.text(),
                               age.text(), ServerLock::freeForColumn(kind, LockName, LockKey, "[_identity]").text()),
        nothingChanged);
}

}  // namespace odbc::commitmarks

namespace odbc {

void createCommitMarks(Command& command, const com::String& table)
{
    CommandResetting resetting(command);
    const char* name = table.text();
    if (command.dbmsKind() == MySql)
        command.execute(com::String::formatted(
            "create table [%s] ([_ordinal] integer not null, [_identity] integer not null auto_increment, [_created] "
            "datetime not null, [_modified] datetime not null, [token] varchar(32) not null, primary key "
            "([_identity])) engine=InnoDB",
            name));
    else
        command.execute(com::String::formatted(
            "create table [%s] ([_ordinal] integer not null, [_identity] serial not null, [_created] timestamp not "
            "null, [_modified] timestamp not null, [token] varchar(32) not null, constraint [%s___identity] primary "
            "key ([_identity]))",
            name, name));
}

}  // namespace odbc
