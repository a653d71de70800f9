// The set-up of an e-learning import run and its stored settings: the connections, the maps and
// dates, the temporary folder, the package counter "Quernel-Queue" and the jobs' restart points
// "ImportPellam"; and the site's database.
#include <cstdlib>
#include <ctime>

#include "Application/Application.h"
#include "Application/OutsideServices.h"
#include "Import/ImportPellamJob.h"
#include "Import/ImportPellamLog.h"
#include "core/comException.h"
#include "formats/Json.h"
#include "http/httpConnection.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"

namespace {

constexpr const char* QueueSetting = "Quernel-Queue";
constexpr const char* JobsSetting = "ImportPellam";

Application& application()
{
    Application* application = Application::singleton();
    if (application == nullptr)
        throw e::Assertion("Application::singleton()", __FILE__, __LINE__);
    return *application;
}

// The installation's MySQL server of the site; its session keeps the program's zone, so that the
// site's Unix times in SQL (FROM_UNIXTIME) fall on the days the program counts.
odbc::Database* openMySqlSite(const ImportPellamSettings& settings)
{
    com::String server = settings.text("databaseServer");
    if (server.isEmpty())
        server = settings.text("siteHost");
    return odbc::Database::openMySql(&Application::singleton()->critical(), server, settings.text("databaseName"),
                                     settings.text("databaseUser"),
                                     settings.secret(ImportPellamSettings::DatabasePassword));
}

ImportPellamCore::SiteDatabaseOpener& installedOpener()
{
    static ImportPellamCore::SiteDatabaseOpener opener;
    return opener;
}

// The local zone's present offset from UTC as MySQL takes it ("+10:00").
com::String presentOffset()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long offset = local.tm_gmtoff;
    const long minutes = (offset < 0 ? -offset : offset) / 60;
    return com::String::formatted("%c%02ld:%02ld", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

}  // namespace

void ImportPellamCore::installSiteDatabaseOpener(SiteDatabaseOpener opener) { installedOpener() = std::move(opener); }

void ImportPellamCore::openSiteDatabase()
{
    com::AutoreleaseScope scope;
    const SiteDatabaseOpener& opener = installedOpener();
    odbc::Database* database = opener ? opener(_settings) : openMySqlSite(_settings);
    _moodleQuery.clear();
    _moodleDatabase = database;
    _moodleQuery = database->queryCommand();
    // The zone by name where the server has its zone tables, else the present offset.
    const char* zone = std::getenv("TZ");
    bool set = false;
    if (zone != nullptr && *zone != 0 && *zone != ':') {
        try {
            _moodleQuery->execute(com::String::formatted("SET time_zone = '%s'", zone));
            set = true;
        } catch (com::Exception&) {
            _moodleQuery->resetQuietly();
        }
    }
    if (!set)
        _moodleQuery->execute(com::String::formatted("SET time_zone = '%s'", presentOffset().cString()));
    _moodleQuery->reset();
}

void ImportPellamCore::initialise()
{
    Application& program = application();
    loadPellamSettings(program, _settings);
    _alterCommand = program.alterCommand();
    _hostingConnection = outsideServer::open("Pellam Hosting", _settings.text("hostingHost").cString());
    makeMaps();
    _siteConnection = outsideServer::open("Pellam Site", _settings.text("siteHost").cString());
    _convertConnection = outsideServer::open("Pellam Convert", _settings.text("convertHost").cString());
    _storageConnection = outsideServer::open("Pellam Storage", _settings.text("storageHost").cString());
    com::Clock now;
    now.setNow();
    setToday(now);
    _started = now;
    file::Path desktop;
    desktop.specialDesktop();
    _folder = desktop;
    _folder.appendName(FolderName);
    if (!_folder.exists())
        _folder.createFolder();
    loadQueueId();
}

// ---- Stored settings --------------------------------------------------------------------------

void ImportPellamCore::loadQueueId()
{
    com::AutoreleaseScope scope;
    json::JsonObject* json = nullptr;
    if (!application().settingLoad(json, QueueSetting))
        throw e::Assertion("application.settingLoad(json, \"Quernel-Queue\")", __FILE__, __LINE__);
    if (!json->findNumber(_queueId, "id"))
        throw e::Assertion("json->findNumber(_queueId, atom::id)", __FILE__, __LINE__);
}

std::int32_t ImportPellamCore::claimQueueId()
{
    com::AutoreleaseScope scope;
    Application& program = application();
    odbc::Transaction transaction(program.alterCommand());
    json::JsonObject* json = nullptr;
    if (!program.settingLoadForUpdate(transaction, json, QueueSetting))
        throw e::Assertion("application.settingLoad(json, \"Quernel-Queue\")", __FILE__, __LINE__);
    std::int32_t claimed = 0;
    if (!json->findNumber(claimed, "id"))
        throw e::Assertion("json->findNumber(_queueId, atom::id)", __FILE__, __LINE__);
    if (!json->replaceNumber("id", claimed + 1))
        throw e::Assertion("json->replaceNumber(atom::id, _queueId+1)", __FILE__, __LINE__);
    program.settingWrite(transaction, QueueSetting, json);
    transaction.commit();
    _queueId = claimed + 1;
    return claimed;
}

void ImportPellamCore::findJobSetting(json::JsonObject*& answer, const char* job)
{
    if (!_setting) {
        com::AutoreleaseScope scope;
        json::JsonObject* json = nullptr;
        if (!application().settingLoad(json, JobsSetting))
            throw e::Assertion("application.settingLoad(json, \"ImportPellam\")", __FILE__, __LINE__);
        _setting = json;
    }
    if (!_setting->findObject(answer, job))
        throw e::Assertion("_setting->findObject(answer, job)", __FILE__, __LINE__);
}

void ImportPellamCore::saveSetting()
{
    if (!_setting)
        throw e::Assertion("_setting", __FILE__, __LINE__);
    application().settingSave(JobsSetting, _setting.get());
}
