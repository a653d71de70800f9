// A lock of the database server's own, held by one session at a time until that session lets it go
// or ends (committed or not, and also when the program is killed or its link breaks): one import
// at a time on a database, and the commit marks' sign that the session of a lost commit is gone
// (odbcTransaction.h).
//
// Each product keeps it its own way:
// - MariaDB (and MySQL): a named lock (GET_LOCK). The server's names are shared by all its
//   databases, so the name sent is the lock's name, a space and the MD5 digest of the database's
//   name. The server tells the holder's connection number.
// - PostgreSQL: an advisory lock of the session with two 32-bit keys; such locks are the
//   database's own. The server tells the holder's backend number.
// - SQL Server: an application lock of the session, by name; the server does not tell its holder.
// The others have none.
//
// The statements run on the command given, inside whatever transaction is open on its connection:
// none of these locks comes or goes with a transaction.
#pragma once

#include <cstdint>

#include "core/comString.h"

namespace odbc {

class Command;

class ServerLock {
public:
    // The lock of the name (letters, digits and spaces of the program's own, at most 31 characters)
    // and, on PostgreSQL, of the two keys.
    ServerLock(const char* name, std::int32_t firstKey, std::int32_t secondKey);

    // Whether the product has such locks.
    static bool supported(std::int32_t dbmsKind);
    // Whether the product tells which session holds a lock (not SQL Server).
    static bool tellsHolder(std::int32_t dbmsKind);

    // Takes the lock for the command's session without waiting: false when another session holds it.
    bool take(Command& command) const;
    // Lets it go; false when this session did not hold it.
    bool release(Command& command) const;
    // Whether a session holds it; with `holder`, that session's number as the server gives it
    // (sessionNumber). Only where the product tells the holder (assertion otherwise).
    bool held(Command& command, com::String* holder = nullptr) const;

    // The server's number of the command's session (MariaDB's connection id, PostgreSQL's backend
    // pid, SQL Server's SPID): what held gives as the holder.
    static com::String sessionNumber(Command& command);

    // For a where clause over rows whose column holds each row's lock of a family of locks: the
    // lock of the row whose column holds N is the lock of the name `name` + " " + N and of the keys
    // (firstKey, N). True where that lock is free. MariaDB, MySQL and PostgreSQL only.
    static com::String freeForColumn(std::int32_t dbmsKind, const char* name, std::int32_t firstKey,
                                     const char* column);
    // The lock of that family for the number.
    static ServerLock ofFamily(const char* name, std::int32_t firstKey, std::int32_t number);

private:
    com::String _name;
    std::int32_t _firstKey;
    std::int32_t _secondKey;
};

}  // namespace odbc
