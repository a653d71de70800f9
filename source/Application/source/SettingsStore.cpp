// The settings of the whole database (table Setting, one JSON object by name) and the page
// preferences of the signed-in user (table Preference, one JSON object by user and page key),
// with the map of the user's preferences that the pages read.
//
// Rows are written as the records of the program write theirs: a new row with row version 1, a
// change under the version read, which it raises by one, so that a writer that lost a race gets
// e::RecordHasChanged instead of overwriting the other's change.
#include <algorithm>

#include "Application/Application.h"
#include "TableRows.h"
#include "core/comException.h"
#include "crypto/comProtect.h"
#include "formats/Base64.h"
#include "formats/Json.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "odbc/odbcLongData.h"
#include "odbc/odbcTransaction.h"
#include "schema/Framework.h"
#include "schema/ModelOfTable.h"

namespace {

using applicationrows::hasTimestamps;
using applicationrows::Input;
// Names and page keys pass through buffers of this size on their way in and out, so lookups and
// writes treat a key alike.
constexpr int NameLength = 200;

// The row of one name (and user) in Setting or Preference, found or to be made.
struct StoredRow {
    // Filled by findRow for an existing row and by writeRow for a new one; neither value means
    // anything while found is false.
    odbc::Integer identity;
    odbc::Integer version;
    bool found = false;
};

// " where [name] = ?" (and "[user] = ?" for a user's row), bound in that order.
void whereNamed(com::String& sql, odbc::Command* command, odbc::CharT& name, odbc::Integer* user)
{
    std::uint16_t parameter = 0;
    sql.appendText(" where [name] = ?");
    // ODBC reads bound buffers when the statement executes, so name and user come by reference and
    // must outlive this call; findRow keeps them until after execute.
    command->bindCharParameter(++parameter, Input, name);
    if (user) {
        sql.appendText(" and [user] = ?");
        command->bindIntegerParameter(++parameter, Input, *user);
    }
}

// Fetches the identity and version that writeRow needs for its update. A null user leaves the user
// condition out, as for Setting; with a user, the same key may belong to several users.
bool findRow(odbc::Command* command, const char* table, const com::String& key, odbc::Integer* user, StoredRow& row)
{
    odbc::Char<NameLength> name;
    name.setString(key);
    com::String sql = com::String::formatted("select [_identity], [_ordinal] from [%s]", table);
    whereNamed(sql, command, name, user);
    command->execute(sql);
    row.found = command->fetch();
    if (row.found) {
        command->getInteger(1, row.identity);
        command->getInteger(2, row.version);
    }
    // Closes the result and drops the binding to the local name before it goes out of scope, so
    // the caller can run its next statement on the same command.
    command->reset();
    command->resetParameters();
    return row.found;
}

// Writes the object's text into the row: updated under its version when found, else inserted.
void writeRow(odbc::Command* command, const char* table, const com::String& key, odbc::Integer* user,
              const json::JsonObject* json, StoredRow& row)
{
    odbc::Memo text;
    text.setJson(json);
    bool timestamps = hasTimestamps(table);
    std::uint16_t parameter = 0;
    // Example: a row read at version 4 is updated where _ordinal is still 4, becomes 5, and
    // row.version follows to 5. Had another writer raised it first, the where clause would match
    // nothing and the row count would be 0.
    if (row.found) {
        com::String sql = com::String::formatted("update [%s] set [_ordinal] = [_ordinal] + 1", table);
        if (timestamps)
            sql.appendText(", [_modified] = CURRENT_TIMESTAMP");
        sql.appendText(", [json] = ? where [_identity] = ? and [_ordinal] = ?");
        // Bound in the order of the question marks; the timestamp is SQL text and takes no
        // parameter number.
        command->bindMemoParameter(++parameter, Input, text);
        command->bindIntegerParameter(++parameter, Input, row.identity);
        command->bindIntegerParameter(++parameter, Input, row.version);
        command->execute(sql);
        std::int32_t changed = command->rowCount();
        command->resetParameters();
        if (changed != 1)
            throw e::RecordHasChanged();
        row.version.set(row.version.value() + 1);
        return;
    }
    odbc::Char<NameLength> name;
    name.setString(key);
    com::String tableName(table);
    // True means the identity was drawn ahead and has to be inserted explicitly; false means the
    // database assigns it during the insert and lastIdentity fetches it afterwards.
    bool issuedBefore = command->nextIdentity(tableName, row.identity);
    // Columns and values grow side by side, so a column appended here needs its value, and a
    // placeholder its binding, in the same order. Setting with timestamps and no identity drawn
    // ahead gives: insert into [Setting] ([_ordinal], [_created], [_modified], [name], [json])
    // values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, ?, ?).
    com::String sql = com::String::formatted("insert into [%s] ([_ordinal]", table);
    com::String values(") values (1");
    if (timestamps) {
        sql.appendText(", [_created], [_modified]");
        values.appendText(", CURRENT_TIMESTAMP, CURRENT_TIMESTAMP");
    }
    if (issuedBefore) {
        sql.appendText(", [_identity]");
        values.appendText(", ?");
        command->bindIntegerParameter(++parameter, Input, row.identity);
    }
    sql.appendText(", [name], [json]");
    values.appendText(", ?, ?");
    command->bindCharParameter(++parameter, Input, name);
    command->bindMemoParameter(++parameter, Input, text);
    if (user) {
        sql.appendText(", [user]");
        values.appendText(", ?");
        command->bindIntegerParameter(++parameter, Input, *user);
    }
    sql.appendText(values.text());
    sql.appendText(")");
    command->execute(sql);
    command->resetParameters();
    if (!issuedBefore)
        command->lastIdentity(tableName, row.identity);
    row.version.set(1);
    row.found = true;
}

// A deep copy of an object, autoreleased.
json::JsonObject* copyOf(const json::JsonObject* object)
{
    json::JsonObject* copy = nullptr;
    if (!object->clone()->isObject(copy))
        throw e::Assertion("exist->clone()->isObject(answer)", __FILE__, __LINE__);
    return copy;
}

// The setting's object, autoreleased; false when there is no row, its text is empty or it is not
// an object. Text that is not JSON raises the reader's failure.
bool readSetting(odbc::Command* command, const com::String& name, json::JsonObject*& object,
                 const char* sql = "select [json] from [Setting] where [name] = ?")
{
    // The statement in sql must have one placeholder, for the name, and return the JSON text as
    // its first column.
    odbc::Char<NameLength> key;
    key.setString(name);
    command->bindCharParameter(1, Input, key);
    command->execute(sql);
    odbc::Memo text;
    bool found = command->fetch();
    if (found)
        command->getMemo(1, text);
    // Done ahead of the early returns, so that an absent or empty row does not leave the command
    // with an open result.
    command->reset();
    command->resetParameters();
    if (!found || text.isEmpty())
        return false;
    json::JsonObject* parsed = nullptr;
    if (!text.parseJson()->isObject(parsed))
        return false;
    // Assigned last: when the answer is false, the caller's pointer is as it was.
    object = parsed;
    return true;
}

}  // namespace

bool Application::settingLoad(json::JsonObject*& object, const com::String& name)
{
    return readSetting(queryCommand(), name, object);
}

// The same select in each database's own syntax for locking the row it reads until the transaction
// ends: table hints on SQL Server, "with lock" on Firebird, "for update" elsewhere.
com::String Application::settingForUpdateSql(std::int32_t dbmsKind)
{
    switch (dbmsKind) {
    case odbc::SqlServer: return "select [json] from [Setting] with (updlock, rowlock) where [name] = ?";
    case odbc::Firebird: return "select [json] from [Setting] where [name] = ? with lock";
    default: return "select [json] from [Setting] where [name] = ? for update";
    }
}

// The lock belongs to the given transaction, so the read, the change and the settingWrite that
// follows have to share it.
bool Application::settingLoadForUpdate(odbc::Transaction& transaction, json::JsonObject*& object,
                                       const com::String& name)
{
    odbc::Command* command = transaction.command();
    // The temporary string behind text() lives until the end of the full expression, so the SQL
    // stays valid while readSetting runs.
    return readSetting(command, name, object, settingForUpdateSql(command->dbmsKind()).text());
}

void Application::settingSave(const com::String& name, json::JsonObject* json)
{
    if (!json)
        throw e::Assertion("json", __FILE__, __LINE__);
    com::AutoreleaseScope scope;
    odbc::Transaction transaction(alterCommand());
    settingWrite(transaction, name, json);
    transaction.commit();
}

// Leaves the commit to the caller. The version is read afresh here, so the check in writeRow
// covers the moment between this read and the update, not the time since the caller loaded the
// object; settingLoadForUpdate in the same transaction covers that span.
void Application::settingWrite(odbc::Transaction& transaction, const com::String& name, json::JsonObject* json)
{
    if (!json)
        throw e::Assertion("json", __FILE__, __LINE__);
    StoredRow row;
    findRow(transaction.command(), "Setting", name, nullptr, row);
    writeRow(transaction.command(), "Setting", name, nullptr, json, row);
}

// True means this call made the row; false means one was already there, and its content is left
// untouched.
bool Application::settingCreate(const com::String& name, json::JsonObject* json)
{
    if (!json)
        throw e::Assertion("json", __FILE__, __LINE__);
    com::AutoreleaseScope scope;
    try {
        odbc::Transaction transaction(alterCommand());
        StoredRow row;
        if (findRow(transaction.command(), "Setting", name, nullptr, row))
            return false;
        writeRow(transaction.command(), "Setting", name, nullptr, json, row);
        transaction.commit();
        return true;
    } catch (com::Exception&) {
        // The unique name refused a row another writer made meanwhile: that one stands.
        json::JsonObject* other = nullptr;
        // The failed transaction is already destroyed when this handler runs. The read tells a
        // lost race from another failure: without a readable object under the name, the first
        // exception goes on to the caller.
        if (settingLoad(other, name))
            return false;
        throw;
    }
}

std::string Application::installationKey(bool make)
{
    constexpr const char* SettingName = "InstallationKey";
    // Held through the database work too, so a second thread waits and then takes the cached key
    // instead of reading or making one itself.
    std::lock_guard<std::mutex> guard(_installationKeyLock);
    odbc::Database* current = database();
    if (current == nullptr)
        throw e::Assertion("database()", __FILE__, __LINE__);
    // The cached key counts for the Database it was read from; after a change to another one it is
    // read anew.
    if (_installationKeyDatabase.get() == current && !_installationKey.empty())
        return _installationKey;
    com::AutoreleaseScope scope;
    // The first pass may find nothing and create the key, the second reads it back. A stored row
    // without a usable object or "key" is not replaced by settingCreate, so both passes miss and
    // the failure after the loop is raised.
    for (int attempt = 0; attempt < 2; ++attempt) {
        json::JsonObject* stored = nullptr;
        com::String encoded;
        if (settingLoad(stored, SettingName) && stored->findString(encoded, "key")) {
            // Decoding shrinks the text, 44 characters to 32 bytes, so the encoded length is room
            // enough.
            com::MemoryStream* bytes = com::MemoryStream::create(encoded.length());
            base64::Base64::decodeToStream(bytes, encoded.text(), encoded.length());
            if (bytes->size() != 32)
                throw e::Failure("The installation key of the database is damaged");
            _installationKey.assign(reinterpret_cast<const char*>(bytes->bytes()), size_t(bytes->size()));
            _installationKeyDatabase = current;
            return _installationKey;
        }
        if (!make)
            throw e::Failure("The database has no installation key");
        std::string made = com::newSealingKey();
        com::String text;
        base64::Base64::encodeToString(text, made.data(), int(made.size()));
        json::JsonObject* object = json::JsonObject::create();
        object->addString("key", text);
        std::fill(made.begin(), made.end(), '\0');
        // Another workstation's key made first is the one to use: read again.
        settingCreate(SettingName, object);
    }
    throw e::Failure("The installation key of the database could not be made");
}

bool Application::loadPageSettings(json::JsonObject*& object, const com::String& key)
{
    if (!_preferences)
        return false;
    auto stored = _preferences->find(key.text());
    if (stored == _preferences->end())
        return false;
    // A copy, because storePageSettings compares the page's object with the one in the map: a page
    // that changed the shared object would compare equal to itself, and nothing would be written.
    object = copyOf(stored->second);
    return true;
}

void Application::storePageSettings(const com::String& key, json::JsonObject* json)
{
    if (!json)
        throw e::Assertion("json", __FILE__, __LINE__);
    if (!_preferences)
        return;
    auto stored = _preferences->find(key.text());
    // An unchanged object costs neither a write nor a step of the row version.
    if (stored != _preferences->end() && stored->second->equals(json))
        return;
    if (_loginIdentity == 0)
        return;
    writePreference(key, json);
}

void Application::writePreference(const com::String& key, json::JsonObject* json)
{
    com::AutoreleaseScope scope;
    odbc::Integer user;
    user.set(_loginIdentity);
    StoredRow row;
    // Read before the transaction opens; a change by another session in between is caught by the
    // version check in writeRow.
    findRow(queryCommand(), "Preference", key, &user, row);
    odbc::Transaction transaction(alterCommand());
    writeRow(transaction.command(), "Preference", key, &user, json, row);
    // The map follows after the commit, so a failed write leaves the old object there and the next
    // storePageSettings tries again.
    transaction.commit();
    if (_preferences)
        (*_preferences)[key.text()] = json;
}

void Application::loadPreferences(odbc::Command* command)
{
    // Built aside and moved in later, so a failing query leaves the former map in place. Without a
    // user identity the result is an empty map, not null: pages find nothing, and
    // storePageSettings stops at the zero identity.
    auto loaded = std::make_unique<Preferences>();
    if (_loginIdentity != 0) {
        com::AutoreleaseScope scope;
        odbc::Integer user;
        user.set(_loginIdentity);
        command->bindIntegerParameter(1, Input, user);
        command->execute("select [name], [json] from [Preference] where [user] = ?");
        while (command->fetch()) {
            odbc::Char<NameLength> name;
            command->getChar(1, name);
            odbc::Memo text;
            command->getMemo(2, text);
            json::JsonObject* object = nullptr;
            // A damaged preference is dropped like a damaged setting: the page starts from its
            // defaults rather than the user being locked out of every sign-in.
            try {
                // A skipped row stays in the table but out of the map; the next store for that
                // page finds it through findRow and overwrites it.
                if (text.isEmpty() || !text.parseJson()->isObject(object))
                    continue;
            } catch (com::Exception&) {
                continue;
            }
            (*loaded)[name.toString().text()] = object;
        }
        // migratePreference runs its own select on this command, so the result and the binding to
        // the local user have to be gone first.
        command->reset();
        command->resetParameters();
    }
    // Has to precede the moves, which look up and change _preferences.
    _preferences = std::move(loaded);
    // Pages that were renamed keep their users' preferences under the new name.
    static constexpr const char* Moves[][2] = {
        {"ManageEnrolmentsPage", "SearchEnrolmentsPage"},
        {"ManagePreEnrolmentsPage", "SearchPreEnrolmentsPage"},
        {"AnalyseModulesDueForAssessmentPage", "ModuleEnrolmentsDueForAssessmentPage"},
        {"AnalyseModulesDueToStartPage", "ModuleEnrolmentsDueToStartPage"},
    };
    for (const auto& move : Moves)
        migratePreference(command, move[0], move[1], "EnrolmentGrid", "Grid");
}

// Carries one row to its new key, in the table first and then in the map. Example:
// {"EnrolmentGrid": g} under ManageEnrolmentsPage becomes {"Grid": g} under SearchEnrolmentsPage.
// Where the user already has an entry under the new key, that one stands and the old row is
// deleted.
void Application::migratePreference(odbc::Command* command, const char* oldKey, const char* newKey,
                                    const char* oldMember, const char* newMember)
{
    auto old = _preferences->find(oldKey);
    if (old == _preferences->end())
        return;
    com::AutoreleaseScope scope;
    odbc::Integer user;
    user.set(_loginIdentity);
    StoredRow row;
    if (!findRow(command, "Preference", oldKey, &user, row))
        throw e::Assertion("alter.load(d, alter_user, alter_name)", __FILE__, __LINE__);
    odbc::Transaction transaction(alterCommand());
    odbc::Command* writer = transaction.command();
    if (_preferences->count(newKey) != 0) {
        writer->bindIntegerParameter(1, Input, row.identity);
        writer->bindIntegerParameter(2, Input, row.version);
        writer->execute("delete from [Preference] where [_identity] = ? and [_ordinal] = ?");
        std::int32_t deleted = writer->rowCount();
        writer->resetParameters();
        if (deleted != 1)
            throw e::RecordHasChanged();
        transaction.commit();
        _preferences->erase(old);
        return;
    }
    // Keeps the object alive past the erase of its map entry below.
    com::Retained<json::JsonObject> object = old->second;
    json::Json* member = nullptr;
    if (object->find(member, oldMember) && !object->contains(newMember)) {
        // Held across remove, which gives up the object's own reference before add takes a new
        // one.
        com::Retained<json::Json> kept = member;
        object->remove(oldMember);
        object->add(newMember, kept);
    }
    odbc::Char<NameLength> name;
    name.setString(newKey);
    odbc::Memo text;
    text.setJson(object);
    writer->bindCharParameter(1, Input, name);
    writer->bindMemoParameter(2, Input, text);
    writer->bindIntegerParameter(3, Input, row.identity);
    writer->bindIntegerParameter(4, Input, row.version);
    com::String sql("update [Preference] set [_ordinal] = [_ordinal] + 1");
    if (hasTimestamps("Preference"))
        sql.appendText(", [_modified] = CURRENT_TIMESTAMP");
    // Key and content change in one statement, so no reader meets the new key with the old member
    // name.
    sql.appendText(", [name] = ?, [json] = ? where [_identity] = ? and [_ordinal] = ?");
    writer->execute(sql);
    std::int32_t changed = writer->rowCount();
    writer->resetParameters();
    if (changed != 1)
        throw e::RecordHasChanged();
    transaction.commit();
    _preferences->erase(old);
    (*_preferences)[newKey] = object;
}

void Application::enforceLogin(odbc::Command* alter)
{
    com::AutoreleaseScope scope;
    odbc::Transaction transaction(alter);
    json::JsonObject* login = nullptr;
    // An absent row and unusable text both start from an empty object; settingWrite looks the row
    // up itself and updates or inserts accordingly.
    if (!readSetting(transaction.command(), "Login", login))
        login = json::JsonObject::create();
    if (!login->contains("enforced"))
        login->addTrue("enforced");
    settingWrite(transaction, "Login", login);
    transaction.commit();
    // Set after the commit, so a failed write leaves the flag in memory as it was.
    _loginEnforced = true;
}
