// The statements with which a person's save adds a word to the shared list of name words.
//
// Two saves may add the same new word at once; the unique key on the word lets one insert it and
// makes the other wait for that transaction, then fail. The insert therefore runs under a
// savepoint (PostgreSQL aborts the whole transaction on a failed statement otherwise), and after
// such a failure the word is read again with a read that sees the other's commit: a locking read,
// since MariaDB's consistent read in a repeatable-read transaction would keep showing the old
// snapshot. The texts are per database product and carry no outside input: the word itself is
// bound as a parameter of the read.
#pragma once

#include <cstdint>

#include "core/comString.h"

namespace odbc {
class Transaction;
}

struct PersonWords {
    // Empty where the product has no such statement (SQL Server releases nothing).
    static com::String savepoint(std::int32_t dbmsKind);
    static com::String rollbackToSavepoint(std::int32_t dbmsKind);
    static com::String releaseSavepoint(std::int32_t dbmsKind);
    // The word's identity, row version and text, the word bound as the one parameter.
    static com::String lockingRead(std::int32_t dbmsKind);
};

// Removes the person of a role row just deleted in the transaction, unless other rows still refer
// to it (a student, trainer, user or another contact): the database's refusal is undone under a
// savepoint and the person stays. Any other failure goes to the caller, whose rollback takes the
// role row's delete back too, so a role is never half deleted. A person 0 does nothing.
void removePersonIfUnused(odbc::Transaction& transaction, std::int32_t person);
