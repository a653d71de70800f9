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

namespace commitmarks {

// Whether the product keeps marks.
bool supported(std::int32_t dbmsKind);

// The lock of the session whose row is the slot.
ServerLock lockOf(std::int32_t slot);

// Makes a row holding the token, in the command's transaction; its identity.
std::int32_t make(Command& command, const com::String& table, const std::string& token);

// The statement that writes the token into the slot's row, making the row again where it is gone
// (a row made by a transaction that rolled back, or deleted by hand), so that a commit is never
// stored without its mark. With `commit`, the same text also commits, so that the mark goes with
// the commit in one round trip: MariaDB's compound statement, PostgreSQL's two statements in one
// query. Either server runs nothing of the text after a statement that fails: a mark that cannot
// be written is a commit that did not happen.
com::String writeText(std::int32_t dbmsKind, const com::String& table, std::int32_t slot, const std::string& token,
                      bool commit);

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
