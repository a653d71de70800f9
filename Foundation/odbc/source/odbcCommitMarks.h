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
// that a commit is never stored without its mark. Alone, before the COMMIT (MySQL, whose server has neither form below); or with it, in one
// text that writes and commits, so that the mark goes with the commit in one round trip: MariaDB's
// compound statement with the slot and the token its parameters, or PostgreSQL's query of two
// statements, the first running the write its session prepared; both prepared once a session
// (prepare). A text sent whole at each commit was parsed and planned each time, which cost the
// server about what the write does. Either server runs nothing of the text after a statement that
// fails: a mark that cannot be written is a commit that did not happen.
enum class Write { Alone, WithCommit };
void write(Command& command, const com::String& table, std::int32_t slot, const std::string& token, Write how);
// Prepares the write with the COMMIT, once a session, before its first commit that writes its mark
// so, so that each commit sends only its execution: MariaDB's compound statement on the statement
// the connection keeps for it, PostgreSQL's write under a name of its session (again: another
// table's was prepared before, and goes).
void prepare(Command& command, const com::String& table, bool again);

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
