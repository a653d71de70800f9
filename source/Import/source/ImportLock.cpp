#include "Import/ImportLock.h"

#include <chrono>
#include <thread>

#include "Application/Application.h"
#include "formats/Json.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcServerLock.h"
#include "odbc/odbcTransaction.h"
#include "platform/System.h"
#include "system/comApplication.h"
#include "system/comThread.h"
#include "values/comCalendar.h"

namespace {

// The lock of imports on the database; MariaDB's name and PostgreSQL's keys are those of every
// earlier version, so that workstations of two versions keep each other out.
const odbc::ServerLock importLock("Vanto import", 86211, 1);

// Runs the lock's statement in a transaction of its own, so that no server transaction stays open
// on the import's connection.
template <typename Work>
auto inOwnTransaction(odbc::Command& command, Work work)
{
    odbc::Transaction transaction(command);
    auto answer = work();
    transaction.commit();
    return answer;
}

// Writes the holder's description; an empty one (no import) names nobody.
void writeHolder(odbc::Command& alter, const ImportLock::Holder& self)
{
    com::AutoreleaseScope scope;
    json::JsonObject* object = json::JsonObject::create();
    if (self.isKnown()) {
        object->addString("import", self.import);
        object->addString("user", self.user);
        object->addString("workstation", self.workstation);
        object->addString("started", self.started);
        object->addString("session", self.session);
    }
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
    const std::int32_t kind = alter.dbmsKind();
    if (!odbc::ServerLock::supported(kind))
        return true;
    // From the first attempt on, since a lock whose answer was lost may have been taken: the lock
    // ends with the session, so a session that ends ends the run rather than be made again.
    alter.keepSession();
    self.session = inOwnTransaction(alter, [&] { return odbc::ServerLock::sessionNumber(alter); });
    const bool tells = odbc::ServerLock::tellsHolder(kind);
    // The holder writes its description just after it took the lock: a refusal waits a moment
    // for it rather than name an earlier import.
    for (int round = 0;; ++round) {
        if (inOwnTransaction(alter, [&] { return importLock.take(alter); })) {
            // Whatever an import that ended without letting go left there goes now.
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
        // A product that does not tell the holder is taken to be held by the one described.
        com::String holding;
        const bool held = !tells || inOwnTransaction(alter, [&] { return importLock.held(alter, &holding); });
        if (held) {
            Holder described = readHolder();
            if (described.isKnown() && (!tells || described.session.equals(holding))) {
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
    if (!odbc::ServerLock::supported(alter.dbmsKind()))
        return;
    try {
        com::AutoreleaseScope scope;
        // Still the holder, it clears its description, so that none names an import that ended.
        writeHolder(alter, Holder());
        inOwnTransaction(alter, [&] { return importLock.release(alter); });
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
