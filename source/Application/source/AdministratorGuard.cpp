#include "Application/AdministratorGuard.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Application/Application.h"
#include "PermissionRows.h"
#include "core/comException.h"
#include "formats/Json.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "schema/Localize.h"

const char* const AdministratorGuard::RefusalText = "At least one {User} must be able to edit {User|s} and {Role|s}.";

namespace {

// The setting row whose lock stands for the guard where the server has no lock of a transaction's
// own; its object says nothing.
constexpr const char* LockRowName = "AdministratorGuard";

void run(odbc::Command& command, const char* sql)
{
    command.execute(sql);
    while (command.fetch()) {
    }
    command.reset();
}

constexpr const char* LockRowQuery = "select [_identity] from [Setting] where [name] = 'AdministratorGuard'";

// Whether the guard's setting row is there, read outside the transaction: a read inside it would
// fix what a repeatable-read transaction sees before its lock is held, or lock the gap where the
// row goes.
bool lockRowExists()
{
    odbc::Command* command = Application::singleton()->database()->queryCommand();
    command->execute(LockRowQuery);
    bool found = false;
    while (command->fetch())
        found = true;
    command->reset();
    return found;
}

void lockAdministrators(odbc::Command& command)
{
    switch (command.dbmsKind()) {
    case odbc::PostgreSql: run(command, "select pg_advisory_xact_lock(hashtext('Vanto administrators'))"); return;
    case odbc::SqlServer:
        run(command,
            "exec sp_getapplock @Resource = 'Vanto administrators', @LockMode = 'Exclusive', "
            "@LockOwner = 'Transaction'");
        return;
    default:
        // MySQL locks rows, not names, for as long as a transaction runs: the guard's setting row,
        // made first in a transaction of its own when it is missing, so that it is there for every
        // guarded change to wait on. Two programs making it at once: one of them finds it made.
        if (!lockRowExists()) {
            try {
                Application::singleton()->settingSave(com::String(LockRowName), json::JsonObject::create());
            } catch (e::Duplicate&) {
            }
        }
        const com::String sql = com::String::formatted(
            "%s%s", LockRowQuery, command.dbmsKind() == odbc::Firebird ? " for update with lock" : " for update");
        command.execute(sql);
        bool found = false;
        while (command.fetch())
            found = true;
        command.reset();
        if (!found)
            throw e::Assertion("lockRow(command)", __FILE__, __LINE__);
    }
}

bool isArchived(odbc::Command& rows, std::uint16_t column)
{
    odbc::Time archived;
    rows.getTime(column, archived);
    return !archived.isNull();
}

}  // namespace

AdministratorGuard::AdministratorGuard(odbc::Transaction& transaction) : _transaction(transaction)
{
    if (!transaction.isOpen())
        throw e::Assertion("transaction.isOpen()", __FILE__, __LINE__);
    odbc::Command& command = *transaction.newCommand();
    lockAdministrators(command);
    _before = count(command);
}

void AdministratorGuard::check()
{
    const Census after = count(*_transaction.newCommand());
    if (!allows(_before, after))
        throw e::Failure(framework::localize(com::String(RefusalText)));
}

bool AdministratorGuard::allows(const Census& before, const Census& after)
{
    if (after.users == 0 || after.administrators > 0)
        return true;
    return before.users > 0 && before.administrators == 0;
}

AdministratorGuard::Census AdministratorGuard::count(odbc::Command& command)
{
    using permissionrows::choiceNamed;
    using permissionrows::itemNamed;
    Census census;
    // The users that may count, by the role they hold.
    framework::ModelOfChoiceItem* normal = itemNamed(choiceNamed("UserType"), "normal");
    std::map<std::uint32_t, int> holders;
    command.execute("select [role], [type], [_archived] from [User]");
    while (command.fetch()) {
        ++census.users;
        odbc::Integer type;
        const std::uint32_t role = permissionrows::Reader::integer(command, 1);
        command.getInteger(2, type);
        if (!isArchived(command, 3) && normal != nullptr && !type.isNull() && type.value() == normal->identity())
            ++holders[role];
    }
    command.reset();
    if (holders.empty())
        return census;

    std::vector<std::pair<std::uint32_t, std::uint32_t>> inherits;
    command.execute(permissionrows::InheritSelect);
    permissionrows::Reader::inheritRows(command, inherits);
    command.reset();
    // Only the default rows and the rows of the two entries decide their edit rights.
    framework::ModelOfChoice* entries = choiceNamed("Entry");
    framework::ModelOfChoiceItem* user = itemNamed(entries, "user");
    framework::ModelOfChoiceItem* role = itemNamed(entries, "role");
    if (user == nullptr || role == nullptr)
        throw e::Assertion("user && role", __FILE__, __LINE__);
    permissionrows::Reader reader;
    PermissionTables::Rows rows;
    command.execute(permissionrows::entrySelect("DefaultEntryPermission", nullptr));
    reader.entryRows(command, nullptr, rows.defaultEntry);
    command.reset();
    std::vector<PermissionTables::EntryRow> every;
    command.execute(permissionrows::entrySelect("EntryPermission", "entry"));
    reader.entryRows(command, entries, every);
    command.reset();
    for (const PermissionTables::EntryRow& row : every)
        if (row.item == user || row.item == role)
            rows.entry.push_back(row);

    PermissionTables::Items items;
    items.entries = {user, role};
    PermissionTables tables;
    for (const auto& [held, users] : holders) {
        tables.resolve(roleClosure(held, inherits), items, rows);
        if (tables.entryPermission(user).edit == 0 && tables.entryPermission(role).edit == 0)
            census.administrators += users;
    }
    return census;
}
