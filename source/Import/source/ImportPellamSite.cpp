// The set-up of an e-learning import run and its stored settings: the connections, the maps and
// dates, the temporary folder, the package counter "Quernel-Queue" and the jobs' restart points
// "ImportPellam"; and the site's database.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "Application/Application.h"
#include "Application/OutsideServices.h"
#include "Import/ImportPellamJob.h"
#include "Import/ImportPellamLog.h"
#include "core/comException.h"
#include "formats/Json.h"
#include "http/httpClient.h"
#include "http/httpConnection.h"
#include "http/httpRequest.h"
#include "http/httpResponse.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "platform/System.h"
#include "records/Numbering.h"
#include "system/comProgress.h"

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
    // The zone by name where the server has its zone tables, else the present offset. The name is
    // the environment's, so it goes to the server as a value, never as statement text.
    const char* zone = std::getenv("TZ");
    bool set = false;
    if (zone != nullptr && *zone != 0 && *zone != ':') {
        odbc::CharN named(int(std::strlen(zone)) + 1);
        named.setString(com::String(zone));
        try {
            _moodleQuery->bindCharParameter(1, fabrication::InputParameter, named);
            _moodleQuery->execute(com::String("SET time_zone = ?"));
            set = true;
        } catch (com::Exception&) {
            _moodleQuery->resetQuietly();
        }
        _moodleQuery->resetParameters();
    }
    if (!set)
        _moodleQuery->execute(com::String::formatted("SET time_zone = '%s'", presentOffset().cString()));
    _moodleQuery->reset();
}

odbc::Command* ImportPellamCore::alterCommand() const
{
    return _alterCommand ? _alterCommand.get() : application().alterCommand();
}

void ImportPellamCore::initialise()
{
    Application& program = application();
    loadPellamSettings(program, _settings);
    {
        // Kept for the run, as a run's, and held here alone: the one taken before goes with its
        // replacement, and the pages' saves keep connections of their own.
        com::AutoreleaseScope scope;
        _alterCommandRights.reset();
        _alterCommand = program.database()->alterCommandForRun();
        if (_rights)
            _alterCommandRights.emplace(*_alterCommand, *_rights);
    }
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
    // The desktop itself may not be there yet (a new account's): both are made, the downloads'
    // folder for the user alone.
    if (!_folder.exists())
        _folder.createPrivateFolders();
    loadQueueId();
}

// ---- Stored settings --------------------------------------------------------------------------

namespace {

[[noreturn]] void failQueueNotMade()
{
    ImportPellamCore::failSettingNotMade(com::String("The package number of the import is not set"), QueueSetting, "id",
                                         ImportPellamSettings::FirstPackageEntry);
}

}  // namespace

void ImportPellamCore::failSettingNotMade(const com::String& what, const char* setting, const char* member,
                                          const char* entry)
{
    e::Failure failure(what);
    failure.add(" - Setting: %s", setting);
    if (member != nullptr)
        failure.add(" - Member: %s", member);
    failure.add(" - Set by: \"%s\" on the page \"%s\"", entry, ImportPellamSettings::PageTitle);
    throw failure;
}

void ImportPellamCore::failRestartNotSet(const char* job, const char* member)
{
    const std::string path = std::string(job) + ".restart" + (member != nullptr ? std::string(".") + member : "");
    failSettingNotMade(com::String::formatted("The restart point of the %s job is not set", job), JobsSetting,
                       path.c_str(), ImportPellamSettings::FirstDayEntry);
}

void ImportPellamCore::loadQueueId()
{
    com::AutoreleaseScope scope;
    json::JsonObject* json = nullptr;
    if (!application().settingLoad(json, QueueSetting) || !json->findNumber(_queueId, "id"))
        failQueueNotMade();
}

std::int32_t ImportPellamCore::claimQueueId()
{
    com::AutoreleaseScope scope;
    Application& program = application();
    odbc::Transaction transaction(program.alterCommand());
    json::JsonObject* json = nullptr;
    std::int32_t claimed = 0;
    if (!program.settingLoadForUpdate(transaction, json, QueueSetting) || !json->findNumber(claimed, "id"))
        failQueueNotMade();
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
            failSettingNotMade(com::String("The restart points of the import are not set"), JobsSetting, nullptr,
                               ImportPellamSettings::FirstDayEntry);
        _setting = json;
    }
    if (!_setting->findObject(answer, job))
        failRestartNotSet(job, nullptr);
}

json::JsonObject* ImportPellamCore::jobRestart(const char* job)
{
    json::JsonObject* json = nullptr;
    findJobSetting(json, job);
    if (!json->findObject(json, "restart"))
        failRestartNotSet(job, nullptr);
    return json;
}

void ImportPellamCore::saveSetting()
{
    if (!_setting)
        throw e::Assertion("_setting", __FILE__, __LINE__);
    application().settingSave(JobsSetting, _setting.get());
}

// ---- The hosting gateway and the site ---------------------------------------------------------

namespace {

void requireConnection(const com::Retained<http::Connection>& connection, const char* name)
{
    if (!connection)
        throw e::Assertion(name, __FILE__, __LINE__);
}

// Whether the page holds an input named "password": the login form again.
bool holdsPasswordInput(const std::string& page)
{
    std::string lower(page);
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    for (size_t at = lower.find("<input"); at != std::string::npos; at = lower.find("<input", at + 1)) {
        const size_t end = lower.find('>', at);
        const std::string tag = lower.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (tag.find("name=\"password\"") != std::string::npos || tag.find("name='password'") != std::string::npos ||
            tag.find("name=password") != std::string::npos)
            return true;
    }
    return false;
}

std::string bodyOf(http::Response* response)
{
    com::Stream* stream = response->stream();
    std::string body;
    char piece[4096];
    for (;;) {
        int32_t read = 0;
        stream->read(piece, sizeof piece, read);
        if (read <= 0)
            break;
        body.append(piece, size_t(read));
    }
    return body;
}

}  // namespace

void ImportPellamCore::initialiseHosting(com::Progress* step)
{
    step->addStep("Connect");
    step->addStep("Login");
    step->addStep("MySQL");
    connectHosting(step->nextStep());
    loginHosting(step->nextStep());
    step->nextStep();
    openSiteDatabase();
}

void ImportPellamCore::connectHosting(com::Progress* step)
{
    requireConnection(_hostingConnection, "_hostingConnection");
    step->clearPercent();
    com::AutoreleaseScope scope;
    _hostingConnection->requestOk("", nullptr, step);
}

void ImportPellamCore::loginHosting(com::Progress* step)
{
    requireConnection(_hostingConnection, "_hostingConnection");
    step->clearPercent();
    com::AutoreleaseScope scope;
    http::Form* form = http::Form::create(http::Form::UrlEncoded);
    form->addField("login", "login");
    form->addField("username", _settings.text("hostingUser"));
    form->addField("password", _settings.secret(ImportPellamSettings::HostingPassword));
    form->addField("submit", "Log In");
    http::Response* answer = _hostingConnection->requestOk("?target=&auth_id=&ap_name=", form, step);
    // The answer alone, for the user's own diagnosis: never the form that was sent, and readable by
    // the user alone.
    const com::String dumpFile = _settings.text("hostingDumpFile");
    if (dumpFile.isEmpty())
        return;
    const std::string body = bodyOf(answer);
    platform::Result<void> done = platform::writePrivateFile(file::Path(dumpFile).native(), body);
    if (!done) {
        e::Win32 failure = e::Win32::fromErrno(done.error().code(), com::String(done.error().call()));
        failure.beginContext();
        failure.add("Could not write the hosting sign-in answer");
        failure.add(" - File: %s", dumpFile.cString());
        throw failure;
    }
}

void ImportPellamCore::initialiseSite(com::Progress* step)
{
    step->addStep("Connect");
    step->addStep("Login");
    connectSite(step->nextStep());
    loginSite(step->nextStep());
}

void ImportPellamCore::connectSite(com::Progress* step)
{
    requireConnection(_siteConnection, "_siteConnection");
    step->clearPercent();
    com::AutoreleaseScope scope;
    _siteConnection->requestOk("pellam34/login/index.php", nullptr, step);
}

void ImportPellamCore::loginSite(com::Progress* step)
{
    requireConnection(_siteConnection, "_siteConnection");
    step->clearPercent();
    com::AutoreleaseScope scope;
    http::Form* form = http::Form::create(http::Form::MultiPart);
    form->addField("submit", "Login");
    form->addField("username", _settings.text("siteUser"));
    form->addField("password", _settings.secret(ImportPellamSettings::SitePassword));
    form->addField("testcookies", "1");
    http::Response* answer = _siteConnection->requestOk("pellam34/login/index.php", form, step);
    // A refused login is a page like any other: the session's cookie and a page that is not the
    // login form again tell a login that went through.
    if (answer->headerValues("Set-Cookie").empty() || holdsPasswordInput(bodyOf(answer))) {
        e::Failure failure("The Moodle site refused the login");
        failure.add(" - User: %s", _settings.text("siteUser").cString());
        throw failure;
    }
}

// The key of the export form, found while the page is read in pieces of at most 1,024 bytes.
com::String ImportPellamCore::scanSessionKey(com::Stream* page)
{
    static const char Pattern[] = "input name=\"sesskey\" type=\"hidden\" value=\"";
    constexpr int PatternLength = int(sizeof Pattern) - 1;
    constexpr int KeyCapacity = 100;
    enum { Outside, Matching, Copying } state = Outside;
    int matched = 0;
    char key[KeyCapacity];
    int keyLength = 0;
    char piece[1024];
    for (;;) {
        int32_t read = 0;
        page->read(piece, sizeof piece, read);
        if (!(read > 0))
            throw siteDataFault("pellam34/mod/data/export.php?d=126", "the page ended before its form key",
                                "data_count>0");
        for (int32_t at = 0; at < read; ++at) {
            const char c = piece[at];
            switch (state) {
            case Outside:
                if (c == '<') {
                    state = Matching;
                    matched = 0;
                }
                break;
            case Matching:
                if (c == '<') {
                    matched = 0;
                } else if (c == Pattern[matched]) {
                    if (++matched == PatternLength) {
                        state = Copying;
                        keyLength = 0;
                    }
                } else {
                    state = Outside;
                }
                break;
            case Copying:
                if (c == '<') {
                    state = Matching;
                    matched = 0;
                } else if (c == '"') {
                    return com::String(key, keyLength);
                } else {
                    if (!(keyLength < KeyCapacity - 1))
                        throw siteDataFault("pellam34/mod/data/export.php?d=126",
                                            "the form key is longer than 99 characters",
                                            "sesskey_index<(int)sizeof(sesskey)-1");
                    key[keyLength++] = c;
                }
                break;
            }
        }
    }
}

void ImportPellamCore::downloadEngagementExport(com::MemoryStream*& out, com::Progress* progress)
{
    requireConnection(_siteConnection, "_siteConnection");
    const com::String path("pellam34/mod/data/export.php?d=126");
    com::Stream* page = _siteConnection->requestOk(path, nullptr, progress)->stream();
    const com::String key = scanSessionKey(page);
    http::Form* form = http::Form::create(http::Form::MultiPart);
    form->addField("checkbox_controller1", "1");
    form->addField("sesskey", key);
    form->addField("_qf__mod_data_export_form", "1");
    form->addField("mform_isexpanded_id_notice", "1");
    form->addField("exporttype", "ods");
    form->addField("delimiter_name", "comma");
    for (int field = 1017; field <= 1024; ++field)
        form->addField(com::String::formatted("field_%d", field), "1");
    form->addField("exportuser", "1");
    form->addField("exporttime", "1");
    out = _siteConnection->requestOk(path, form, progress)->stream()->toMemoryStream(progress);
}

com::String ImportPellamFile::downloadPath() const
{
    // The site's folder path and name go into the address escaped, each folder apart; a "." or
    // ".." among them would take the request to another of the site's files, and a path that does
    // not begin and end with "/" is none the site's file store makes.
    const std::string folders =
        filePath.cString() != nullptr ? std::string(filePath.cString(), size_t(filePath.length())) : "";
    const std::string name = fileNameBinary.cString() != nullptr
        ? std::string(fileNameBinary.cString(), size_t(fileNameBinary.length()))
        : "";
    auto unusable = [&](const char* why) {
        e::Failure failure("The site's file row names no file of its item");
        failure.add(" - %s", why);
        failure.add(" - Path: %s", folders.c_str());
        failure.add(" - File: %s", name.c_str());
        failure.add(" - Item: %d", int(itemId));
        return failure;
    };
    if (folders.empty() || folders.front() != '/' || folders.back() != '/')
        throw unusable("its path does not begin and end with \"/\"");
    if (name.empty() || name == "." || name == "..")
        throw unusable("its name is no file's");
    std::string escaped = "/";
    for (size_t at = 1; at < folders.size();) {
        const size_t end = folders.find('/', at);
        const std::string folder = folders.substr(at, end - at);
        if (folder.empty() || folder == "." || folder == "..")
            throw unusable("its path holds an empty, \".\" or \"..\" folder");
        com::String text(folder.data(), int(folder.size()));
        http::escape(text, true);
        escaped += std::string(text.cString(), size_t(text.length())) + "/";
        at = end + 1;
    }
    com::String escapedName(name.data(), int(name.size()));
    http::escape(escapedName, true);
    return com::String::formatted("pellam34/pluginfile.php/%d/%s/%s/%d%s%s?forcedownload=1", contextId,
                                  component.cString(), fileArea.cString(), itemId, escaped.c_str(),
                                  escapedName.cString());
}

void ImportPellamFile::download(ImportPellamCore& core, com::Progress* progress)
{
    http::Connection* site = core.siteConnection();
    if (site == nullptr)
        throw e::Assertion("_siteConnection", __FILE__, __LINE__);
    setContent(site->requestOk(downloadPath(), nullptr, progress)->stream()->toMemoryStream(progress));
}

void ImportPellamCore::downloadFiles(adt::List<ImportPellamFile>& list, com::Progress* progress)
{
    if (list.isEmpty()) {
        progress->nextStep();
        return;
    }
    com::Progress* step = progress->nextStepOfItems("File", list.count());
    adt::List<ImportPellamFile>::Iterate each(&list);
    ImportPellamFile* file = nullptr;
    while (each.next(file)) {
        step->nextItem();
        file->download(*this, step);
    }
}
