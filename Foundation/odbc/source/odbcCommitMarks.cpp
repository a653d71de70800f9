#include "odbcCommitMarks.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "odbc/odbcException.h"

namespace odbc::commitmarks {

namespace {

constexpr std::int16_t Input = 1;  // SQL_PARAM_INPUT
constexpr int TokenDigits = 32;

// The MariaDB lock's name: the server's names are shared by all its databases.
std::string lockName(const std::string& key) { return "vanto-commit-" + key; }

// PostgreSQL's advisory lock of two keys, each of 31 bits of the key, which fit the server's
// int4 and the oid columns of pg_locks alike.
std::int32_t lockPart(const std::string& key, int part)
{
    const std::string digits = key.substr(std::size_t(part) * 8, 8);
    return std::int32_t(std::strtoul(digits.c_str(), nullptr, 16) & 0x7fffffffu);
}

// The one integer of a select's one row.
std::int32_t singleInteger(Command& command, const char* sql)
{
    Integer value;
    command.execute(sql);
    if (!command.fetch())
        throw e::Failure(com::String::formatted("No row answered: %s", sql));
    command.getInteger(1, value);
    return value.value();
}

// The session lock's key bound as the command's parameters, for as long as it lives: MariaDB's
// name, or PostgreSQL's two keys.
struct BoundKey {
    BoundKey(Command& command, const std::string& key) : first(lockPart(key, 0)), second(lockPart(key, 1))
    {
        if (command.dbmsKind() == MySql) {
            name.set(lockName(key).c_str());
            command.bindCharParameter(1, Input, name);
        } else {
            command.bindIntegerParameter(1, Input, first);
            command.bindIntegerParameter(2, Input, second);
        }
    }
    Char<64> name;
    Integer first, second;
};

bool sessionGone(Command& command, const std::string& key)
{
    CommandResetting resetting(command);
    BoundKey bound(command, key);
    if (command.dbmsKind() == MySql)
        return singleInteger(command, "select IS_USED_LOCK(?) is null") != 0;
    return singleInteger(command,
                         "select count(*) from pg_locks where locktype = 'advisory' and objsubid = 2 and "
                         "classid::bigint = ? and objid::bigint = ? and database = (select oid from "
                         "pg_database where datname = current_database())") == 0;
}

}  // namespace

bool supported(std::int32_t dbmsKind) { return dbmsKind == MySql || dbmsKind == PostgreSql; }

void lockSession(Command& command, const std::string& key)
{
    CommandResetting resetting(command);
    BoundKey bound(command, key);
    const std::int32_t taken =
        singleInteger(command,
                      command.dbmsKind() == MySql ? "select GET_LOCK(?, 0)"
                                                  : "select case when pg_try_advisory_lock(?, ?) then 1 else 0 end");
    // A key of 128 random bits is nobody else's: a lock refused is a fault of the server's.
    if (taken != 1)
        throw e::Failure(com::String::formatted("The server refused the lock of the session: %s", key.c_str()));
}

bool rewrite(Command& command, const com::String& table, std::int32_t slot, const std::string& token)
{
    Char<TokenDigits> text;
    text.set(token.c_str());
    Integer identity(slot);
    command.bindCharParameter(1, Input, text);
    command.bindIntegerParameter(2, Input, identity);
    // Prepared once a connection: it runs at every commit.
    bool gone = false;
    try {
        command.executeRepeated(com::String::formatted("update [%s] set [_ordinal] = [_ordinal] + 1, [_modified] = "
                                                       "CURRENT_TIMESTAMP, [token] = ? where [_identity] = ?",
                                                       table.cString()));
    } catch (e::NothingChanged&) {
        gone = true;
    } catch (...) {
        command.resetQuietly();
        throw;
    }
    command.reset();
    return !gone;
}

std::int32_t make(Command& command, const com::String& table, const std::string& token)
{
    // Both products number their own rows (identities issued before the insert are Firebird's).
    CommandResetting resetting(command);
    Char<TokenDigits> text;
    text.set(token.c_str());
    command.bindCharParameter(1, Input, text);
    com::String sql = com::String::formatted("insert into [%s] ([_ordinal], [_created], [_modified], [token]) values "
                                             "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, ?)",
                                             table.cString());
    Integer identity;
    if (command.insertReturnsRow()) {
        sql.appendText(" returning [_identity]");
        command.execute(sql);
        if (!command.fetch())
            throw e::Failure("No record available whilst getting ODBC identity");
        command.getInteger(1, identity);
        return identity.value();
    }
    command.execute(sql);
    command.reset();
    command.lastIdentity(table, identity);
    return identity.value();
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
    while (!sessionGone(command, mark.session)) {
        const Clock::time_point now = Clock::now();
        if (now >= end)
            throw e::CommitNotYetKnown(int(std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count()));
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, end - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(200));
    }
    CommandResetting resetting(command);
    Integer identity(mark.slot);
    command.bindIntegerParameter(1, Input, identity);
    command.execute(com::String::formatted("select [token] from [%s] where [_identity] = ?", mark.table.cString()));
    Char<TokenDigits> token;
    if (!command.fetch()) {
        // A row a day younger than the clearing's age was never cleared: none was stored.
        const bool young = Clock::now() - mark.written < std::chrono::hours(24 * (CommitMarksKeptDays - 1));
        return mark.madeRow && young ? CommitOutcome::NotStored : CommitOutcome::Unknown;
    }
    command.getChar(1, token);
    return token.equals(com::String(mark.token.c_str())) ? CommitOutcome::Stored : CommitOutcome::NotStored;
}

void clearOld(Command& command, const com::String& table, int days)
{
    bool nothingChanged = false;
    command.executeDirect(command.dbmsKind() == MySql
                              ? com::String::formatted("delete from [%s] where [_modified] < CURRENT_TIMESTAMP - "
                                                       "INTERVAL %d DAY",
                                                       table.cString(), days)
                              : com::String::formatted("delete from [%s] where [_modified] < CURRENT_TIMESTAMP - "
                                                       "INTERVAL '%d days'",
                                                       table.cString(), days),
                          nothingChanged);
}

}  // namespace odbc::commitmarks
