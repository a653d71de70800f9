// The guard that keeps someone able to manage users and roles: a change of roles, permission rules
// or users that would leave the database with users but no administrator is refused, since the
// sign-in then lets nobody in who could mend it without a database client.
//
// An administrator is a user that is not archived, of type "normal", whose rights, resolved from
// the stored rows as the sign-in resolves them (its role and every role it inherits, then the
// default and entry permission rows of those roles), allow edit on both "user" and "role". The
// rights are resolved once for each distinct role that such users hold, not once a user.
//
// A guarded change opens the guard inside its own transaction before its statements:
//
//     odbc::Transaction transaction(application->alterCommand());
//     AdministratorGuard guard(transaction);   // the lock, then the census before
//     ... the change's statements ...
//     guard.check();                           // the census after; e::Failure when refused
//     transaction.commit();
//
// Opening takes one lock that every guarded transaction takes first, held to the transaction's
// end, so two guarded changes never pass together: the second counts only once the first has
// committed or rolled back. The guard must open before the transaction's first read: the
// connections read at READ COMMITTED, but a server that repeats reads (MySQL's default where the
// isolation did not reach the session) reads from a snapshot taken at the first read, and the
// census must see what the guarded change before it committed. The change is refused when the
// database would hold users but no administrator, unless it held users but no administrator before
// (a database in that state is not made worse; a change that makes an administrator mends it). No
// users at all is guest mode, not a lock-out.
//
// The guard keeps a reference to the transaction, which must outlive it. GUI thread or a thread of
// its own, as the transaction's command allows.
#pragma once

namespace odbc {
class Command;
class Transaction;
}  // namespace odbc

class AdministratorGuard {
public:
    // Who the stored rows say may manage users and roles.
    struct Census {
        int users = 0;
        int administrators = 0;

        bool operator==(const Census&) const = default;
    };

    // The lock, then the census before the change; e::Assertion "transaction.isOpen()" for a
    // transaction that is not open.
    explicit AdministratorGuard(odbc::Transaction& transaction);
    AdministratorGuard(const AdministratorGuard&) = delete;
    AdministratorGuard& operator=(const AdministratorGuard&) = delete;

    // The census after the change: e::Failure "At least one {User} must be able to edit {User|s}
    // and {Role|s}." (localized) when the change may not pass; the caller's transaction then
    // rolls back as it unwinds.
    void check();
    const Census& before() const { return _before; }

    // The rows as the command's transaction sees them, counted.
    static Census count(odbc::Command& command);
    // Whether a change that turns the first census into the second may pass.
    static bool allows(const Census& before, const Census& after);
    // The text of the refusal, localized.
    static const char* const RefusalText;

private:
    odbc::Transaction& _transaction;
    Census _before;
};
