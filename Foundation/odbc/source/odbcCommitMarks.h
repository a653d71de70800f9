// The statements of the commit marks (odbcTransaction.h): a session's row of the marks table
// ([_identity], [_ordinal], [_created], [_modified] and [token], the 32 hexadecimal digits its last
// commit wrote) and the lock a session holds from its first marked commit until it ends, which
// tells a settle that the session is gone. MariaDB's lock is a named one (GET_LOCK), PostgreSQL's
// an advisory lock of the session; both go with the session, committed or not, and only once its
// transaction has ended. Other products keep no marks.
#pragma once

#include <cstdint>
#include <string>

#include "core/comString.h"
#include "odbc/odbcTransaction.h"

namespace odbc {

class Command;

namespace commitmarks {

// Whether sessions of the product can hold the lock of the marks.
bool supported(std::int32_t dbmsKind);

// Takes the session's lock of the key (32 hexadecimal digits) on the command's session.
void lockSession(Command& command, const std::string& key);

// Writes the token into the row of the slot; false when the row is gone.
bool rewrite(Command& command, const com::String& table, std::int32_t slot, const std::string& token);
// Makes a row holding the token; its identity.
std::int32_t make(Command& command, const com::String& table, const std::string& token);

// Waits, up to the time given, for the session of the mark to end, then reads its row: the
// mark's token, stored; another, not stored; none, not stored where the commit made the row less
// than the clearing's age ago, else unknown (cleared since). e::CommitNotYetKnown when the session
// is still there.
CommitOutcome read(Command& command, const CommitMark& mark, int waitMilliseconds);

// Deletes the rows no commit has written for the days given.
void clearOld(Command& command, const com::String& table, int days);

}  // namespace commitmarks
}  // namespace odbc
