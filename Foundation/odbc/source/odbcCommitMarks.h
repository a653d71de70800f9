// The statements of the commit marks (odbcTransaction.h): a session's row of the marks table (the
// columns createCommitMarks makes: [_identity], [_ordinal], [_created], [_modified] and [token],
// the 32 hexadecimal digits its last commit wrote) and the lock the session holds from its first
// marked commit until it ends, which tells a settle that the session is gone and keeps the clearing
// of old rows away from the row. The lock is the row's own (odbcServerLock.h: the family "Vanto
// commit", PostgreSQL's first key 86212, the row's identity), so the clearing can tell from each
// row whether its session is still there. Only MariaDB (and MySQL) and PostgreSQL keep marks.
#pragma once

#include <cstdint>
#include <string>

#include "core/comString.h"
#include "odbc/odbcServerLock.h"
#include "odbc/odbcTransaction.h"

namespace odbc {

class Command;
class Connection;
class Database;

namespace commitmarks {

// Whether the product keeps marks.
bool supported(std::int32_t dbmsKind);

// The lock of the session whose row is the slot.
ServerLock lockOf(std::int32_t slot);

// Makes a session's row, committed before the session's first commit: on a query connection of the
// database, which commits each statement as it runs. Its token is one no commit writes. Its
// identity. A row made in the transaction of that first commit went with the commit in a crash, and
// the server gave its identity again to another session, whose lock then held the lost commit's
// settle for as long as that session lived.
std::int32_t makeCommitted(Database& database, const com::String& table);

// Writes the token into the slot's row, making the row again where it is gone (deleted by hand), so
// that a commit is never stored without its mark: alone, before the COMMIT, for MySQL, whose server
// takes no statement with the COMMIT in one text (the Writer below does for the others).
void writeAlone(Command& command, const com::String& table, std::int32_t slot, const std::string& token);

// The write of one session that goes with its COMMIT in one text and one round trip (MariaDB,
// PostgreSQL), and makes the row again where it is gone, as writeAlone does: MariaDB's compound
// statement, its slot and token parameters; PostgreSQL's query of two statements, the first running
// the write its session prepared under a name (a merge from version 15, else an insert on
// conflict). The connection keeps a statement handle for it, MariaDB's compound prepared on it with
// its parameters bound once to the writer's own buffers, PostgreSQL's text written once but for the
// token, so that a commit sends its execution alone and the program makes no command, text or
// binding for it: making them cost about a quarter of what the mark added to a one-record save. A
// text sent whole at each commit was parsed and planned each time, which cost the server about
// what the write does. Either server runs nothing of the text after a statement that fails: a mark
// that cannot be written is a commit that did not happen.
class Writer {
public:
    Writer() = default;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();

    bool preparedFor(const com::String& table, std::int32_t slot) const
    {
        return _handle != nullptr && _slot == slot && _table.equals(table);
    }
    // Makes the handle of the slot's row of the table on the connection (PostgreSQL prepares its
    // write on the command, under a name of the session, again where it prepared another's).
    void prepare(Connection& connection, Command& command, const com::String& table, std::int32_t slot);
    // Writes the token and commits. A failure goes through the connection's rules (a link that
    // broke: e::LostConnection), and the handle goes: one whose execution failed is not used again.
    void write(Connection& connection, const std::string& token);
    // The session ended, and with it the handle and what it prepared.
    void sessionEnded();

private:
    void freeHandle();

    void* _handle = nullptr;
    com::String _table;
    std::int32_t _slot = 0;
    bool _namedOnSession = false;  // PostgreSQL's write, prepared under its name
    // MariaDB's parameters, bound to these.
    std::int32_t _slotValue = 0;
    char _token[33] = {};
    std::int64_t _slotLength = 0;
    std::int64_t _tokenLength = 0;
    // PostgreSQL's text, the token's digits at _tokenAt.
    std::string _text;
    std::size_t _tokenAt = 0;
};

// Waits, up to the time given, for the session of the mark to end, then reads its row: the mark's
// token, stored; another, not stored. No row is not stored while the mark is younger than the
// clearing's age (a stored mark would have been written at the commit, and only the rows of a
// month ago are cleared); past that age nothing tells, and the settle never guesses:
// e::CommitNotYetKnown, as while the session is still on the server.
CommitOutcome read(Command& command, const CommitMark& mark, int waitMilliseconds);

// Deletes the rows no commit has written for the days given whose session is gone (its lock free):
// a live session's row stays whatever its age.
void clearOld(Command& command, const com::String& table, int days);

}  // namespace commitmarks
}  // namespace odbc
