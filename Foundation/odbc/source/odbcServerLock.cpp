/*
 * Takes, releases and looks up named locks that the database server holds for a session, with one
 * SQL statement per call for each kind of server. MariaDB and SQL Server know a lock by its name,
 * PostgreSQL by a pair of numbers, so a ServerLock carries both. Statements go through firstValue,
 * which reads one value as text, and answersOne, which compares it with "1". A lock belongs to the
 * session that took it, so take and release must run on the same connection. Callers ask
 * supported, or tellsHolder for held and freeForColumn, beforehand, since another kind of server
 * throws.
 */
#include "odbc/odbcServerLock.h"

#include "core/comException.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "odbc/odbcException.h"

namespace odbc {

namespace {

// The longest name: MariaDB takes names of 64 characters, and the digest and its space take 33.
constexpr int NameLimit = 31;

// The name goes into the statements' text: it must be one of the program's own.
bool isPlainName(const com::String& name)
{
    // Quotes and backslashes are refused along with other signs, so the name can stand between
    // quotes in a statement without escaping.
    if (name.isEmpty() || name.length() > NameLimit)
        return false;
    for (const char* at = name.cString(); *at; ++at) {
        const char c = *at;
        if (!(c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

// MariaDB's name of the lock on the command's database, as an expression.
com::String mySqlName(const com::String& name)
{
    // These locks are shared by the whole server; the digest of the database name keeps equal
    // names in two databases apart.
    return com::String::formatted("concat('%s ', md5(DATABASE()))", name.text());
}

// The column given of PostgreSQL's advisory locks held in the database of the first key and of
// the second key the expression gives (a lock of two keys has objsubid 2).
com::String postgreSqlHeld(const char* column, std::int32_t firstKey, const char* secondKey)
{
    // pg_locks lists the locks of all databases, hence the condition on the current one. The
    // second key comes as text so that it can be a number, as in held, or a column of an outer
    // query, as in freeForColumn.
    return com::String::formatted("select %s from pg_locks where locktype = 'advisory' and objsubid = 2 and granted "
                                  "and classid::bigint = %d and objid::bigint = %s and database = (select oid from "
                                  "pg_database where datname = current_database())",
                                  column, int(firstKey), secondKey);
}

// The first column of the statement's first row as text; false for no row or NULL.
bool firstValue(Command& command, const com::String& sql, com::String& value)
{
    CommandResetting resetting(command);
    Char<40> text;
    command.execute(sql);
    if (!command.fetch())
        return false;
    command.getChar(1, text);
    // NULL is an answer here: MariaDB's IS_USED_LOCK gives it for a free lock, and RELEASE_LOCK
    // for a lock that does not exist.
    if (text.isNull())
        return false;
    value = text.toString();
    return true;
}

// No row, NULL and any text other than "1" all count as no.
bool answersOne(Command& command, const com::String& sql)
{
    com::String answer;
    return firstValue(command, sql, answer) && answer.equalsText("1");
}

}  // namespace

ServerLock::ServerLock(const char* name, std::int32_t firstKey, std::int32_t secondKey)
    : _name(name), _firstKey(firstKey), _secondKey(secondKey)
{
    if (!isPlainName(_name))
        throw e::Assertion("isPlainName(name)", __FILE__, __LINE__);
}

// Joins name and number, so "job" with first key 5 and number 12 gives the name "job 12" and the
// keys 5 and 12. The joined name must pass the constructor's check: it may have 31 characters at
// most, and a negative number throws because of its minus sign.
ServerLock ServerLock::ofFamily(const char* name, std::int32_t firstKey, std::int32_t number)
{
    return ServerLock(com::String::formatted("%s %d", name, int(number)).cString(), firstKey, number);
}

bool ServerLock::supported(std::int32_t dbmsKind)
{
    return dbmsKind == MySql || dbmsKind == PostgreSql || dbmsKind == SqlServer;
}

// Narrower than supported: SQL Server can take and release but is not asked who holds a lock.
bool ServerLock::tellsHolder(std::int32_t dbmsKind) { return dbmsKind == MySql || dbmsKind == PostgreSql; }

// Does not wait: if another session holds the lock, the answer is false at once. PostgreSQL counts
// repeated takes by one session, and each needs its own release.
bool ServerLock::take(Command& command) const
{
    switch (command.dbmsKind()) {
    case MySql: return answersOne(command, com::String::formatted("select GET_LOCK(%s, 0)", mySqlName(_name).text()));
    case PostgreSql:
        // The case turns the boolean into 1 or 0, so the text compared does not depend on how a
        // driver writes booleans.
        return answersOne(command,
                          com::String::formatted("select case when pg_try_advisory_lock(%d, %d) then 1 else 0 end",
                                                 int(_firstKey), int(_secondKey)));
    case SqlServer:
        // Without nocount, row counts could come before the result of the select. sp_getapplock
        // gives 0 or 1 when the lock is granted and a negative number otherwise. The Session owner
        // keeps the lock beyond the end of a transaction. The name needs no digest, since these
        // locks belong to the current database.
        return answersOne(command,
                          com::String::formatted("set nocount on; declare @taken int; exec @taken = sp_getapplock "
                                                 "@Resource = '%s', @LockMode = 'Exclusive', @LockOwner = 'Session', "
                                                 "@LockTimeout = 0; select case when @taken >= 0 then 1 else 0 end",
                                                 _name.text()));
    default: throw e::Assertion("ServerLock::supported(dbmsKind)", __FILE__, __LINE__);
    }
}

// False means that this session did not hold the lock, for instance because another one does.
bool ServerLock::release(Command& command) const
{
    switch (command.dbmsKind()) {
    case MySql: return answersOne(command, com::String::formatted("select RELEASE_LOCK(%s)", mySqlName(_name).text()));
    case PostgreSql:
        return answersOne(command,
                          com::String::formatted("select case when pg_advisory_unlock(%d, %d) then 1 else 0 end",
                                                 int(_firstKey), int(_secondKey)));
    case SqlServer:
        return answersOne(command,
                          com::String::formatted("set nocount on; declare @released int; exec @released = "
                                                 "sp_releaseapplock @Resource = '%s', @LockOwner = 'Session'; select "
                                                 "case when @released >= 0 then 1 else 0 end",
                                                 _name.text()));
    default: throw e::Assertion("ServerLock::supported(dbmsKind)", __FILE__, __LINE__);
    }
}

// Tells whether any session holds the lock, the caller's own included. The holder may be a null
// pointer, and it is left unchanged when the lock is free.
bool ServerLock::held(Command& command, com::String* holder) const
{
    com::String session;
    bool found = false;
    switch (command.dbmsKind()) {
    case MySql:
        found =
            firstValue(command, com::String::formatted("select IS_USED_LOCK(%s)", mySqlName(_name).text()), session);
        break;
    case PostgreSql:
        found = firstValue(
            command, postgreSqlHeld("pid", _firstKey, com::String::formatted("%d", int(_secondKey)).text()), session);
        break;
    default: throw e::Assertion("ServerLock::tellsHolder(dbmsKind)", __FILE__, __LINE__);
    }
    if (found && holder)
        *holder = session;
    return found;
}

// Gives the number in the form held reports it on MariaDB and PostgreSQL, so comparing the two
// texts shows whether the holder is this session.
com::String ServerLock::sessionNumber(Command& command)
{
    const char* sql = nullptr;
    switch (command.dbmsKind()) {
    case MySql: sql = "select CONNECTION_ID()"; break;
    case PostgreSql: sql = "select pg_backend_pid()"; break;
    case SqlServer: sql = "select @@SPID"; break;
    default: throw e::Assertion("ServerLock::supported(dbmsKind)", __FILE__, __LINE__);
    }
    com::String number;
    if (!firstValue(command, com::String(sql), number))
        throw e::Failure(com::String::formatted("No row answered: %s", sql));
    return number;
}

// Builds a condition for a query over many rows, true where the family's lock with the number in
// the column is free. It looks without taking, so another session may take the lock before the
// caller does; only take decides.
com::String ServerLock::freeForColumn(std::int32_t dbmsKind, const char* name, std::int32_t firstKey,
                                      const char* column)
{
    if (!isPlainName(com::String(name)))
        throw e::Assertion("isPlainName(name)", __FILE__, __LINE__);
    switch (dbmsKind) {
    case MySql:
        // Must build the same text as ofFamily and mySqlName: "job" and a column value of 12 give
        // "job 12 " followed by the digest. A different space would name another lock, which would
        // always look free.
        return com::String::formatted("IS_FREE_LOCK(concat('%s ', %s, ' ', md5(DATABASE()))) = 1", name, column);
    // The column is used inside a subquery on pg_locks, so a name that table also has, such as
    // pid, needs its own table's prefix.
    case PostgreSql: return com::String::formatted("not exists (%s)", postgreSqlHeld("1", firstKey, column).text());
    default: throw e::Assertion("ServerLock::tellsHolder(dbmsKind)", __FILE__, __LINE__);
    }
}

}  // namespace odbc
