#include "Application/ConsolePage.h"

#include <algorithm>

#include "Application/Application.h"
#include "Application/Installation.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Sessions.h"
#include "core/comException.h"
#include "entries/FormWriter.h"
#include "entries/LinkNumber.h"
#include "entries/Marker.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "io/filePath.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcException.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcTransaction.h"
#include "platform/System.h"
#include "records/Numbering.h"
#include "schema/Framework.h"
#include "shell/CreateDatabasePage.h"
#include "system/comProcess.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvProcess.h"

namespace {

// The information types of SQLGetInfo that the console shows.
constexpr std::int16_t InfoServerName = 13;
constexpr std::int16_t InfoDatabaseName = 16;
constexpr std::int16_t InfoDbmsName = 17;
constexpr std::int16_t InfoDbmsVersion = 18;
constexpr std::int16_t InfoCatalogTerm = 42;
constexpr std::int16_t InfoUserName = 47;

using Link = fabrication::GridLinkRights::Link;

PermissionEntry entryRights(const char* name) { return Application::singleton()->entryRights(name); }

// The AVETMISS imports by release, 1 to 3.
constexpr const char* AvetmissImports[] = {"Import from AVETMISS 6.1 files", "Import from AVETMISS 7.0 files",
                                           "Import from AVETMISS 8.0 files"};

// The deferrals of the awards not issued, each with the kind its lightbox defers.
struct Deferral {
    const char* caption;
    int kind;
};
constexpr Deferral Deferrals[] = {
    {"Defer Certificates not issued", 1},
    {"Defer Statement of Attainments not issued (Complete Successfully)", 2},
    {"Defer Statement of Attainments not issued (Cancelled)", 0},
    {"Defer Statement of Participations not issued (Complete Successfully)", 3},
};

bool deniesAny(const PermissionEntry& rights)
{
    return rights.add != 0 || rights.drop != 0 || rights.edit != 0 || rights.view != 0;
}

// A text row of the form: the label, then the value as it is.
void writeRow(fabrication::FormWriter& form, const char* label, const com::String& value)
{
    form.writeFieldLabel(com::String(label), true);
    form.writeText(value);
}

com::String versionText(const com::Version& version) { return version.isZero() ? com::String("") : version.toString(); }

// The drivers pad each part of the server's version ("10.11.000019"); it reads as the server
// gives it ("10.11.19").
com::String serverVersionText(const com::String& padded)
{
    std::string out;
    const char* text = padded.text() ? padded.text() : "";
    for (const char* at = text; *at; ++at) {
        const bool partBegins = at == text || at[-1] == '.';
        if (partBegins && *at == '0' && at[1] >= '0' && at[1] <= '9')
            while (*at == '0' && at[1] >= '0' && at[1] <= '9')
                ++at;
        out += *at;
    }
    return com::String(out.c_str());
}

// The driver's catalogue term is lower case ("database"); a label begins with a capital.
com::String labelText(const com::String& term)
{
    std::string out = term.text() ? term.text() : "";
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
        out[0] = char(out[0] - 'a' + 'A');
    return com::String(out.c_str());
}

// The AVETMISS imports: the release each reads, and the files its dialog offers.
constexpr const char* AvetmissFilter61 =
    "AVETMISS Files|NAT00010.txt;*.zip|AVETMISS File (NAT00010.txt)|NAT00010.txt|AVETMISS Archive (*.zip)|*.zip";
constexpr const char* AvetmissFilter70 =
    "AVETMISS Files|NAT00010.txt;RAPT Enrolment.txt;Enrol.txt;*.zip|AVETMISS File (NAT00010.txt)|NAT00010.txt|"
    "AVETMISS Archive (*.zip)|*.zip|RAPT File (RAPT Enrolment.txt)|RAPT Enrolment.txt;Enrol.txt";

}  // namespace

ConsolePage* ConsolePage::create() { return com::autorelease(new ConsolePage()); }

ConsolePage::ConsolePage() : EntryPage(1, com::String("Console")) {}

void ConsolePage::dealloc()
{
    _countdown.stop();
    EntryPage::dealloc();
}

void ConsolePage::countdownTick() { refresh(); }

// ---------------------------------------------------------------------------------------------
// The start-up walk

void ConsolePage::writeBody(fabrication::SectWriter& writer)
{
    // Only the already-logged-in section counts down; it starts the timer again when it waits.
    _countdown.stop();
    Application* application = Application::singleton();
    try {
        application->initialize();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Initializing Application");
        throw;
    }
    application->checkExportFolder(this);
    if (application->updateCheckPending()) {
        application->showUpdatePage(this);
        return;
    }
    if (!application->loggedIn()) {
        application->startLogin(this);
        return;
    }
    // Registering goes straight on to the running state instead of building the page again.
    if (!hasHeartbeat() && !startSessionHeartbeat(this)) {
        writeAlreadyLoggedIn(writer);
        return;
    }
    writeConsoleInformation(writer);
    if (_firstShow) {
        _firstShow = false;
        // Once the sign-in is through the application's commands reach the database: what a new
        // database lacks is made before the first page reads it.
        application->makeDatabaseDefaults();
        openHomeWindow();
    }
}

void ConsolePage::openHomeWindow()
{
    Application::singleton()->createHomePage();
    if (qv::PageWindow* window = findWindow())
        window->hide();
}

void ConsolePage::heartbeatDidEnd(e::Trace*)
{
    // An ended session shows its notice. A heartbeat stopped with the window leaves the page as
    // it is: building it again would register the session anew.
    if (Application::singleton()->sessionEnded() && findWindow() != nullptr)
        refresh();
}

void ConsolePage::windowWillClose()
{
    // The console goes last: with it the program ends.
    com::Process::postQuitMessage(0);
}

// ---------------------------------------------------------------------------------------------
// Console information

void ConsolePage::writeConsoleInformation(fabrication::SectWriter& writer)
{
    Application* application = Application::singleton();
    if (_databaseCreated) {
        writer.writeFormat("Create Database: the database holds every table, key and choice table of the program's "
                           "schema (version %d).",
                           application->framework()->version());
        writer.endParagraph();
    }
    fabrication::FormWriter form(writer, false);
    form.writeHeading(com::String("Logged in"));
    writeRow(form, "{User.login}", application->loginName());
    writeRow(form, "{User.name}", application->userDisplayName());
    form.writeFieldLabel(com::String("{Session|s}"), true);
    form.writeTextLink(entryRight("user", fabrication::Right::View), com::String("Other {User|s} logged in"));
    if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
        link->action().bind(this, &ConsolePage::showSessions);

    form.writeHeading(com::String("Version"));
    writeRow(form, "Vanto", versionText(application->installedProgramVersion()));
    writeRow(form, "Vanto Catalogue", application->installedCatalogueBuild());
    writeRow(form, "Locadex Listing", versionText(application->installedPostcodeVersion()));

    writeConnection(form);
    writeDatabase(form);

    // The session is the operating system's, and here that system is Linux.
    form.writeHeading(com::String("Linux"));
    auto session = platform::system::sessionId();
    if (!session)
        throw e::Failure(com::String::formatted("getsid: %s", session.error().message().c_str()));
    writeRow(form, "Session ID", com::String::formatted("%08x", static_cast<unsigned>(*session)));
}

void ConsolePage::writeConnection(fabrication::FormWriter& form)
{
    odbc::SignOn* source = Application::singleton()->dataSource();
    if (source == nullptr)
        return;
    form.writeHeading(com::String("Connection"));
    writeRow(form, "Name", source->name());
    writeRow(form, "Type", com::String(odbc::SignOn::typeName(source->type())));
    if (source->type() == odbc::SignOn::ODBC) {
        writeRow(form, "ODBC", source->dataSource());
    } else {
        writeRow(form, "Server", source->server());
        writeRow(form, "Database", source->database());
    }
}

void ConsolePage::writeDatabase(fabrication::FormWriter& form)
{
    Application* application = Application::singleton();
    if (application->database() == nullptr)
        return;
    com::AutoreleaseScope scope;
    odbc::Command* command = application->queryCommand();
    odbc::Connection* connection = command->connection();
    if (connection == nullptr)
        return;
    auto info = [&](std::int16_t type) {
        com::String text;
        connection->getInfoText(type, text);
        return text;
    };
    form.writeHeading(com::String("Database"));
    writeRow(
        form, "Name",
        com::String::formatted("%s %s", info(InfoDbmsName).text(), serverVersionText(info(InfoDbmsVersion)).text()));
    writeRow(form, "Server", info(InfoServerName));
    // The catalogue term is the product's own word and never a caption template.
    form.writeFieldLabel(labelText(info(InfoCatalogTerm)), true);
    form.writeText(info(InfoDatabaseName));
    writeRow(form, "User", info(InfoUserName));

    std::vector<const char*> columns;
    const char* sql = nullptr;
    if (connection->dbmsKind() == odbc::MySql) {
        sql = "select USER(), CURRENT_USER()";
        columns = {"USER()", "CURRENT_USER()"};
    } else if (connection->dbmsKind() == odbc::SqlServer) {
        sql = "select USER, CURRENT_USER, SYSTEM_USER, SESSION_USER";
        columns = {"USER", "CURRENT_USER", "SYSTEM_USER", "SESSION_USER"};
    } else {
        return;
    }
    command->execute(com::String(sql));
    if (!command->fetch())
        throw e::Assertion("command->fetch()", __FILE__, __LINE__);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        odbc::Char<255> value;
        command->getChar(static_cast<std::uint16_t>(i + 1), value);
        writeRow(form, columns[i], value.toString());
    }
    command->reset();
}

// ---------------------------------------------------------------------------------------------
// The commands

void ConsolePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    Application* application = Application::singleton();
    if (!hasHeartbeat() || application->sessionEnded())
        return;
    using Right = fabrication::Right;
    const Right import = entryRight("enrolment", Right::Add);

    writer.link(fabrication::noRight(), com::String("New Window"));
    writer.linkAction().bind(this, &ConsolePage::newWindow);
    writer.writeLink(entryRight("user", Right::Edit), true, true, com::String("Create Database"));
    writer.linkAction().bind(this, &ConsolePage::createDatabase);
    writer.writeLink(entryRight("enrolment", Right::Edit), false, true, com::String("Calculate Database"));
    writer.linkAction().bind(this, &ConsolePage::chooseCalculation);

    writer.writeLink(import, true, true, com::String("Import from Tovik"));
    writer.linkAction().bind(this, &ConsolePage::importTovik);
    writer.writeLink(import, true, true, com::String("Import from Vanto"));
    writer.linkAction().bind(this, &ConsolePage::importVanto);
    for (int release = 1; release <= 3; ++release) {
        writer.writeLink(import, true, true, com::String(AvetmissImports[release - 1]));
        writer.setLinkValue(release);
        writer.linkAction().bind(this, &ConsolePage::importAvetmiss);
    }
    if (Installation::ostrandImport()) {
        writer.writeLink(import, true, true, com::String("Import RTO # Ostrand"));
        writer.linkAction().bind(this, &ConsolePage::importOstrand);
    }
    writer.writeLink(import, true, true, com::String("Import from VETtrak"));
    writer.linkAction().bind(this, &ConsolePage::importVettrak);

    for (const Deferral& deferral : Deferrals) {
        writer.writeLink(eventRight("awardDeferred", Right::Add), true, true, com::String(deferral.caption));
        writer.setLinkValue(deferral.kind);
        writer.linkAction().bind(this, &ConsolePage::deferMissing);
    }
    writer.writeLink(entryRight("enrolment", Right::Delete), true, true, com::String("Merge Enrolments"));
    writer.linkAction().bind(this, &ConsolePage::mergeEnrolments);

    const bool changeDenied = deniesAny(entryRights("enrolment")) || deniesAny(entryRights("moduleEnrolment"));
    const struct {
        const char* caption;
        qv::TickValue* value;
        bool greyed;
    } ticks[] = {
        {"Merging {Person|s} is enabled?", &_mergingPersons, deniesAny(entryRights("student"))},
        {"Change {Course} / {Module} is enabled?", &_changeCourseModule, changeDenied},
        {"Change {Enrolment} {Enrolment.uuid} is enabled?", &_changeEnrolmentUuid, changeDenied},
        {"Email reports in test mode?", &_emailTestMode, false},
        {"SMS reports in test mode?", &_smsTestMode, false},
    };
    for (const auto& tick : ticks) {
        writer.tick(com::String(tick.caption), *tick.value);
        writer.tickAction().bind(this, &ConsolePage::tickChanged);
        writer.setTickEnabled(!tick.greyed);
    }
}

void ConsolePage::tickChanged(qv::Tick*)
{
    Application* application = Application::singleton();
    application->setMergingPersonsEnabled(_mergingPersons.isTicked());
    application->setChangeCourseModuleEnabled(_changeCourseModule.isTicked());
    application->setChangeEnrolmentUuidEnabled(_changeEnrolmentUuid.isTicked());
    application->setEmailTestMode(_emailTestMode.isTicked());
    application->setSmsTestMode(_smsTestMode.isTicked());
}

void ConsolePage::createDatabase(qv::Link*)
{
    // The sign-in has brought the database to the schema already, so the job mostly finds nothing
    // to do and the page completes at once: the console says what the run found, or the click would
    // seem to do nothing.
    pushPageForAnswer(framework::CreateDatabasePage::create(), Completion(this, &ConsolePage::databaseCreated),
                      nullptr);
}

void ConsolePage::databaseCreated(qv::Page*, com::Object*, bool&)
{
    _databaseCreated = true;
    refresh();
}

void ConsolePage::chooseCalculation(qv::Link* link)
{
    fabrication::ElectWriter writer;
    const char* items[] = {"{Enrolment|s}", "{ModuleEnrolment|s}", "{Person.name|s}", "{UnitOfStudyEnrolment|s}"};
    com::Closure<int, com::Object*> action;
    action.bind(this, &ConsolePage::calculate);
    for (int value = 0; value < 4; ++value) {
        writer.add(false, com::String(items[value]));
        writer.elect()->setItemValue(value);
        writer.elect()->setItemClosure(action);
    }
    showElect(writer.elect(), link);
}

void ConsolePage::calculate(int number, com::Object*)
{
    // Chosen from the list the link showed, after its right may have gone.
    refuseRight(entryRight("enrolment", Link::Edit), "Calculate Database");
    PageFactories::Arguments arguments;
    arguments.number = number;
    pushPage(PageFactories::makePage("CalculateDatabasePage", arguments));
}

namespace {

// Asks for one file, the console window owning the dialog; false when the user cancels.
bool pickFile(qv::Page* page, file::Path& path, const char* title, const char* filter, const char* extension)
{
    qv::PageWindow* window = page->findWindow();
    path = file::Path();
    return path.requestFileToOpen(window != nullptr ? window->handle() : 0, com::String(title), com::String(filter),
                                  com::String(extension));
}

// Starts the import's steps under the page.
void startImport(qv::Page* page, const char* name, PageFactories::Arguments arguments)
{
    page->startProcess(PageFactories::makeProcess(name, arguments));
}

}  // namespace

void ConsolePage::importTovik(qv::Link*)
{
    file::Path path;
    if (!pickFile(this, path, "Select Tovik.mdb file", "Tovik (*.mdb)|*.mdb", "mdb"))
        return;
    startImport(this, "ImportTovikPage", {0, {path}});
}

void ConsolePage::importVanto(qv::Link*)
{
    qv::PageWindow* window = findWindow();
    file::Path folder;
    if (!folder.browseForFolder(window != nullptr ? window->handle() : 0, com::String("Select a Vanto folder")))
        return;
    startImport(this, "ImportVantoPage", {0, {folder}});
}

void ConsolePage::importAvetmiss(qv::Link* link)
{
    const int release = fabrication::linkNumber(link);
    file::Path path;
    if (!pickFile(this, path, "Select an AVETMISS file", release == 1 ? AvetmissFilter61 : AvetmissFilter70, ""))
        return;
    startImport(this, "ImportAvetmissPage", {release, {path}});
}

void ConsolePage::importOstrand(qv::Link*)
{
    const struct {
        const char* title;
        const char* filter;
    } asked[] = {
        {"Select Students file", "Students (*.xls)|*.xls"},
        {"Select Enrolments file", "Enrolments (*.xls)|*.xls"},
        {"Select Competencies file", "Competencies (*.xls)|*.xls"},
    };
    PageFactories::Arguments arguments;
    for (const auto& each : asked) {
        file::Path path;
        if (!pickFile(this, path, each.title, each.filter, "xls"))
            return;
        arguments.paths.push_back(path);
    }
    startImport(this, "ImportRTOOstrandPage", arguments);
}

void ConsolePage::importVettrak(qv::Link*) { startImport(this, "ImportVettrakPage", {}); }

void ConsolePage::deferMissing(qv::Link* link)
{
    PageFactories::Arguments arguments;
    arguments.number = fabrication::linkNumber(link);
    PageFactories::showLightbox(this, "MissingLightbox", arguments);
}

void ConsolePage::mergeEnrolments(qv::Link*) { pushPage(PageFactories::makePage("MergeEnrolmentPage")); }

void ConsolePage::showSessions(qv::Link*) { pushPage(SessionsPage::create()); }

// ---------------------------------------------------------------------------------------------
// Already logged in

void ConsolePage::writeAlreadyLoggedIn(fabrication::SectWriter& writer)
{
    Application* application = Application::singleton();
    writer.heading(com::String("Already logged in? or Vanto did not close cleanly?"));
    odbc::Time start, heartbeat, now;
    bool found = false;
    {
        fabrication::FormWriter form(writer, false);
        writeRow(form, "{User.login}", application->loginName());
        writeRow(form, "{User.name}", application->userDisplayName());
        {
            com::AutoreleaseScope scope;
            odbc::Command* command = application->queryCommand();
            odbc::Integer user(application->loginIdentity());
            command->bindIntegerParameter(1, fabrication::InputParameter, user);
            command->execute(
                com::String("select [start], [heartbeat], CURRENT_TIMESTAMP from [Session] where [user] = ?"));
            found = command->fetch();
            if (found) {
                command->getTime(1, start);
                command->getTime(2, heartbeat);
                command->getTime(3, now);
            }
            command->reset();
            command->resetParameters();
        }
        if (found) {
            writeRow(form, "{Session.start}", start.toText());
            writeRow(form, "{Session.heartbeat}", heartbeat.toText());
        } else {
            writeRow(form, "{Session.start}", com::String("{Session} not found!"));
            form.writeFieldLabel(com::String("{Session.heartbeat}"), true);
        }
    }
    if (found) {
        writer.linkLine(fabrication::noRight(), com::String("Force my way in"));
        qv::Link* link = writer.lastLink();
        if (link != nullptr)
            link->action().bind(this, &ConsolePage::forceMyWayIn);
        // The wait runs from the last beat to the moment it is 60 seconds old, by the server's
        // clock: both times come from the one query above.
        const std::int64_t waitSteps =
            heartbeat.toFileTime() - (now.toFileTime() - std::int64_t(StalledAfterSeconds) * 10'000'000);
        if (waitSteps > 0) {
            if (link != nullptr)
                fabrication::disableFor(*link, com::String("Force my way in"),
                                        com::String::formatted("The other session may still be running: wait until "
                                                               "it has been silent for %d seconds.",
                                                               StalledAfterSeconds));
            writer.writeFormat(" (in %d seconds)", static_cast<int>(waitSteps / 10'000'000));
            // writeBody stopped it; it runs again while the link waits.
            _countdown.setAction(qv::Timer::Action::make(this, &ConsolePage::countdownTick));
            _countdown.setInterval(1000);
            _countdown.start();
        }
    }
    writer.linkLine(fabrication::noRight(), com::String("Try to log in again"));
    if (qv::Link* link = writer.lastLink())
        link->action().bind(this, &ConsolePage::tryAgain);
}

void ConsolePage::forceMyWayIn(qv::Link*)
{
    Application* application = Application::singleton();
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(application->alterCommand());
        odbc::Command& command = *transaction.command();
        odbc::Integer user(application->loginIdentity());
        command.bindIntegerParameter(1, fabrication::InputParameter, user);
        bool nothingChanged = false;
        command.executeDirect(com::String("delete from [Session] where [user] = ?"), nothingChanged);
        command.resetParameters();
        transaction.commit();
    }
    refresh();
}

void ConsolePage::tryAgain(qv::Link*) { refresh(); }
