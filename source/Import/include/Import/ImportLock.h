// One import at a time writes into a database, whichever workstation runs it: two that ran at once
// would each look a record up before the other had stored it, and each would then list the
// other's students as duplicates.
//
// The lock is the server's own (odbc::ServerLock "Vanto import", PostgreSQL's keys 86211 and 1),
// held by the session of the import's write command for the whole run. It goes with that session
// when the program ends without letting go, or its connection is lost; so the import's command
// keeps its session (odbc::Command::keepSession): a session that ended is never made again under
// the run, which stops there as at any lost connection, rather than go on without its lock while
// another import starts. Firebird and the others have no such
// lock: there an import runs unguarded, as before.
//
// Beside the lock, its holder writes who it is into the setting "ImportRunning" (the import, the
// user, the workstation, the start and the server's number of its session), so that an import
// refused names the one running, and clears it as it lets go. A description whose session is not
// the lock's holder (one left by an import whose program was killed, or not yet written) names
// nobody; the next import to take the lock replaces it.
#pragma once

#include <cstdint>

#include "core/comException.h"
#include "core/comString.h"

namespace odbc {
class Command;
}

class ImportLock {
public:
    // The setting that describes the holder.
    static constexpr const char* SettingName = "ImportRunning";

    struct Holder {
        com::String import;  // "the AVETMISS import"
        com::String user;
        com::String workstation;
        com::String started;  // the holder's local time, "05/03/2027 10:32"
        com::String session;  // the server's number of the holder's session; empty: unknown

        bool isKnown() const { return !import.isEmpty(); }
    };

    // This program's holder of an import: the signed-in user, this machine's name, now.
    static Holder describe(const com::String& import);
    // Takes the lock for the session of the alter command's connection without waiting, and
    // writes `self` (with that session) as its holder: true. False when another session holds
    // it; `other` is then its holder as it described itself, or empty where no description of that
    // session is there within a second. A lock the product lacks is taken at once.
    static bool take(odbc::Command& alter, Holder self, Holder& other);
    // Clears the description and lets the lock go on the same command. Never throws: where the
    // server does not answer, the connection is marked lost, so that its session ends before the
    // connection serves again.
    static void release(odbc::Command& alter) noexcept;
    // The refusal of an import while `other` runs, in words that name it where it is known.
    static e::Failure refusal(const Holder& other);
};
