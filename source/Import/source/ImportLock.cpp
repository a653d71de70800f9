#include "Import/ImportLock.h"

#include <chrono>
#include <thread>

#include "Application/Application.h"
#include "formats/Json.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "platform/System.h"
#include "system/comApplication.h"
#include "system/comThread.h"
#include "values/comCalendar.h"

namespace {

// The statements of one product. A holder that cannot be asked for (null) is taken to be the one
// the description names.
struct LockDialect {
    const char* take;  // answers 1 when taken
    const char* release;
    const char* session;  // this session's number
    const char* holder;  // the holder's session number; no row or NULL when nobody holds it
};

constexpr LockDialect MySqlLock = {
    "select GET_LOCK(concat('Vanto import ', md5(DATABASE())), 0)",
    "select RELEASE_LOCK(concat('Vanto import ', md5(DATABASE())))",
    "select CONNECTION_ID()",
    "select IS_USED_LOCK(concat('Vanto import ', md5(DATABASE())))",
};

constexpr LockDialect PostgreSqlLock = {
    "select case when pg_try_advisory_lock(86211, 1) then 1 else 0 end",
    "select case when pg_advisory_unlock(86211, 1) then 1 else 0 end",
    "select pg_backend_pid()",
    "select pid from pg_locks where locktype = 'advisory' and classid = 86211 and objid = 1 and objsubid = 2 and "
    "granted and database = (select oid from pg_database where datname = current_database())",
};

constexpr LockDialect SqlServerLock = {
    "set nocount on; declare @taken int; exec @taken = sp_getapplock @Resource = 'Vanto import', @LockMode = "
    "'Exclusive', @LockOwner = 'Session', @LockTimeout = 0; select case when @taken >= 0 then 1 else 0 end",
    "set nocount on; declare @released int; exec @released = sp_releaseapplock @Resource = 'Vanto import', "
    "@LockOwner = 'Session'; select @released",
    "select @@SPID",
    nullptr,
};

const LockDialect* lockDialectOf(std::int32_t dbmsKind)
{
    switch (dbmsKind) {
    case odbc::MySql: return &MySqlLock;
    case odbc::PostgreSql: return &PostgreSqlLock;
    case odbc::SqlServer: return &SqlServerLock;
    default: return nullptr;
    }
}

// The first column of the statement's first row as text; false for no row or NULL. Run in a
// transaction of its own, so that no server transaction stays open on the import's connection.
bool selectText(odbc::Command& command, const char* sql, com::String& text)
{
    odbc::Transaction transaction(command);
    odbc::Char<40> value;
    bool found = false;
    try {
        command.execute(com::String(sql));
        if (command.fetch()) {
            command.getChar(1, value);
            found = !value.isNull();
        }
        while (command.fetch()) {
        }
        command.reset();
    } catch (...) {
        command.resetQuietly();
        throw;
    }
    transaction.commit();
    if (found)
        text = value.toString();
    return found;
}

bool answersOne(odbc::Command& command, const char* sql)
{
    com::String answer;
    return selectText(command, sql, answer) && answer.equalsText("1");
}

void writeHolder(odbc::Command& alter, const ImportLock::Holder& self)
{
    com::AutoreleaseScope scope;
    json::JsonObject* object = json::JsonObject::create();
    object->addString("import", self.import);
    object->addString("user", self.user);
    object->addString("workstation", self.workstation);
    object->addString("started", self.started);
    object->addString("session", self.session);
    odbc::Transaction transaction(alter);
    Application::singleton()->settingWrite(transaction, com::String(ImportLock::SettingName), object);
    transaction.commit();
}

ImportLock::Holder readHolder()
{
    com::AutoreleaseScope scope;
    ImportLock::Holder holder;
    json::JsonObject* object = nullptr;
    try {
        if (!Application::singleton()->settingLoad(object, com::String(ImportLock::SettingName)))
            return holder;
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception&) {
        // A description that does not read names nobody; the lock refuses all the same.
        return holder;
    }
    object->findString(holder.import, "import");
    object->findString(holder.user, "user");
    object->findString(holder.workstation, "workstation");
    object->findString(holder.started, "started");
    object->findString(holder.session, "session");
    return holder;
}

// A fresh copy of a text the GUI thread owns, so that no buffer is shared across threads.
com::String copied(const com::String& text) { return com::String(text.text()); }

}  // namespace

ImportLock::Holder ImportLock::describe(const com::String& import)
{
    Holder holder;
    holder.import = import;
    if (auto* application = dynamic_cast<Application*>(com::Application::singleton())) {
        holder.user = copied(application->userDisplayName());
        if (holder.user.isEmpty())
            holder.user = copied(application->loginName());
        if (holder.user.isEmpty())
            holder.user = copied(application->userName());
        if (holder.user.isEmpty())
            holder.user = copied(application->windowsUserName());
    }
    platform::Result<std::string> host = platform::system::hostName();
    holder.workstation = com::String(host.ok() ? host.value().c_str() : "");
    com::Calendar now;
    now.setNow();
    holder.started = com::String::formatted("%02d/%02d/%04d %02d:%02d", int(now.day), int(now.month), int(now.year),
                                            int(now.hour), int(now.minute));
    return holder;
}

bool ImportLock::take(odbc::Command& alter, Holder self, Holder& other)
{
    other = Holder();
    const LockDialect* dialect = lockDialectOf(alter.dbmsKind());
    if (dialect == nullptr)
        return true;
    // From the first attempt on, since a lock whose answer was lost may have been taken: the lock
    // ends with the session, so a session that ends ends the run rather than be made again.
    alter.keepSession();
    selectText(alter, dialect->session, self.session);
    // The holder writes its description just after it took the lock: a refusal waits a moment
    // for it rather than name an earlier import.
    for (int round = 0;; ++round) {
        if (answersOne(alter, dialect->take)) {
            try {
                writeHolder(alter, self);
            } catch (e::ThreadTerminated&) {
                release(alter);
                throw;
            } catch (com::Exception&) {
                // Without its description the lock still keeps a second import out; that one
                // names nobody.
            }
            return true;
        }
        com::String holding;
        const bool held = dialect->holder == nullptr || selectText(alter, dialect->holder, holding);
        if (held) {
            Holder described = readHolder();
            if (described.isKnown() && (dialect->holder == nullptr || described.session.equals(holding))) {
                other = described;
                return false;
            }
        }
        if (round >= 10)
            return false;
        com::Thread::checkCurrentTerminated();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void ImportLock::release(odbc::Command& alter) noexcept
{
    const LockDialect* dialect = lockDialectOf(alter.dbmsKind());
    if (dialect == nullptr)
        return;
    try {
        com::AutoreleaseScope scope;
        com::String answer;
        selectText(alter, dialect->release, answer);
        alter.keepSession(false);
    } catch (...) {
        // A lock left on a connection of the pool would keep every later import out until the
        // program ends: the connection is made again before it serves, which ends its session.
        if (odbc::Connection* connection = alter.connection())
            connection->markLost();
    }
}

e::Failure ImportLock::refusal(const Holder& other)
{
    if (!other.isKnown()) {
        e::Failure failure("Another import is running on this database");
        failure.add(" - Start this import again once it has finished");
        return failure;
    }
    com::String text =
        com::String::formatted("Another import is running on this database: %s, started", other.import.text());
    if (!other.user.isEmpty())
        text.appendFormat(" by %s", other.user.text());
    if (!other.workstation.isEmpty())
        text.appendFormat(" on the workstation %s", other.workstation.text());
    text.appendFormat(" at %s", other.started.text());
    e::Failure failure(text);
    failure.add(" - Start this import again once that one has finished");
    return failure;
}
