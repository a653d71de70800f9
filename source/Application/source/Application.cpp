#include "Application/Application.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include "Application/ConsolePage.h"
#include "Application/PageFactories.h"
#include "Application/UpdatePage.h"
#include "core/comException.h"
#include "definition/schemaDefinition.h"
#include "entries/EntryWindow.h"
#include "entries/Tga.h"
#include "formats/Json.h"
#include "http/httpConnection.h"
#include "odbc/odbcSignOn.h"
#include "platform/Files.h"
#include "platform/KnownFolders.h"
#include "recordclasses/ImportStandInRows.h"
#include "records/Record.h"
#include "reference/catSchema.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "system/comProcess.h"
#include "system/comProgress.h"
#include "system/comRegistry.h"
#include "system/comThread.h"
#include "toolkit/qvFileDialog.h"
#include "toolkit/qvFontChooser.h"
#include "ui/themeNamed.h"
#include "ui/themeTheme.h"
#include "ui/winDisplay.h"
#include "ui/winGdi.h"
#include "values/comCalendar.h"

#ifndef VANTO_WEBSITE
#define VANTO_WEBSITE "https://www.tessaveron.com.au"
#endif

namespace {

const char* const ExportValue = "Export to My Documents";
const char* const ReportsFolder = "Reports";
// The largest second group an imported enrolment's identifier can hold ("%04d").
constexpr int LargestUuidDifference = 9999;

// What the program's main says of itself (Application::describeProgram).
const char* programVersionLine = Application::ProductName;
std::span<const com::Argument::Help> developmentOptions;

// Reads a decimal integer that is the whole text; false for anything else, or one past int.
bool wholeNumber(const com::String& text, long& value)
{
    const char* start = text.text();
    if (*start == '\0')
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtol(start, &end, 10);
    return *end == '\0' && errno == 0;
}

// A failure of the call on the folder, as a located failure of the start.
void checkFolder(const platform::Result<void>& result, const file::Path& folder)
{
    if (result.ok())
        return;
    e::Win32 failure = e::Win32::fromErrno(result.error().code(), com::String(result.error().call()));
    failure.beginContext();
    failure.add("Could not make the folder private");
    failure.add(" - Folder: %s", folder.text());
    throw failure;
}

// The root and the folders in it closed to others, where an older version made them readable by
// all: each holds exports, reports or messages of students.
void closeDocumentsFolders(const file::Path& root)
{
    const std::string native = root.native();
    checkFolder(platform::closeFolderToOthers(native), root);
    platform::Result<std::vector<std::string>> names = platform::folderNames(native);
    if (!names)
        checkFolder(names.error(), root);
    for (const std::string& name : *names) {
        const std::string folder = native + "/" + name;
        checkFolder(platform::closeFolderToOthers(folder), file::Path::fromNative(folder));
    }
}

}  // namespace

const char* Application::website() { return VANTO_WEBSITE; }

Application::Application(bool preview)
    : FabricationApplication(preview ? PreviewName : ProductName, preview ? PreviewName : ProductName,
                             preview ? PreviewName : ProductName),
      _preview(preview)
{
    _emailSettings = std::make_unique<EmailSettings>();
    _smsSettings = std::make_unique<SMSSettings>();
    _usiService = std::make_unique<USIService>();
    _accountingSettings = std::make_unique<XeroSettings>();
    _httpClient.open(com::Application::name());
    // The rows that stand beside a record by its identity go with it.
    fabrication::Record::setRowRemoved(&importstandins::forgetRecord);
}

void Application::valuesGiven(odbc::Transaction& transaction, const std::vector<GivenValue>& given)
{
    for (const GivenValue& each : given)
        if (each.field != nullptr)
            importstandins::endGiven(transaction, *each.field, each.identity);
}

void Application::publishInstalled(const com::Version& program, const com::Version& postcodes,
                                   const com::String& catalogue)
{
    com::Critical::Enter lock(critical());
    _installedProgram = program;
    _installedPostcodes = postcodes;
    _installedCatalogue = catalogue;
}

com::Version Application::installedProgramVersion()
{
    com::Critical::Enter lock(critical());
    return _installedProgram;
}

com::Version Application::installedPostcodeVersion()
{
    com::Critical::Enter lock(critical());
    return _installedPostcodes;
}

com::String Application::installedCatalogueBuild()
{
    com::Critical::Enter lock(critical());
    return _installedCatalogue;
}

Application::~Application()
{
    // What was made for this application's life goes while the catalogue and the schema still live.
    endLife();
    // The register's kinds and the schema's classifications read the catalogue through pointers of
    // their own.
    fabrication::undefineTrainingRegister();
    closeCatalogue();
}

Application& Application::program()
{
    static Application instance;
    return instance;
}

Application* Application::singleton()
{
    auto* application = dynamic_cast<Application*>(com::Application::singleton());
    COM_ASSERT(application);
    return application;
}

odbc::Database* Application::databaseOr(odbc::Database* given)
{
    if (given)
        return given;
    auto* application = framework::FrameworkApplication::singleton();
    COM_ASSERT(application && application->database());
    return application->database();
}

// ---------------------------------------------------------------------------------------------
// The process

int Application::main()
{
    if (int answered = answerCommandLine(); answered >= 0)
        return answered;
    std::printf("%s\n", versionLine());
    std::fflush(stdout);
    // Without a display the windows are pictures that nobody sees, and nothing could end the loop.
    if (!openDisplay()) {
        std::fprintf(stderr, "%s needs a display: set DISPLAY to the X display to open its window on.\n",
                     com::Application::name());
        return 2;
    }
    int exitCode = 0;
    {
        com::AutoreleaseScope scope;
        // A start that cannot draw (no font, say) ends as a refused option does: the failure in
        // the program's own words, where no window could show it.
        std::optional<theme::Theme> theme;
        try {
            theme.emplace();
        } catch (const com::Exception& failure) {
            std::fprintf(stderr, "%s cannot draw its windows:\n%s\n", com::Application::name(),
                         com::Thread::messageText(failure));
            std::fflush(stderr);
            exitCode = 2;
        }
        if (theme) {
            prepareTheme();
            installDialogs();
            ConsolePage::create()->startToInteract();
            exitCode = com::Process::current()->run();
            if (qv::PageWindow* console = consoleWindow())
                console->destroy();
        }
    }
    closeDisplay();
    return exitCode;
}

void Application::installDialogs()
{
    // Opening and saving files (imports, exports, backups, restores, sign-on files) and Display
    // Options ask through these: without them every such command fails.
    qv::FileDialog::install();
    qv::FontChooser::install();
}

bool Application::openDisplay() { return win::Display::open(com::Process::current()->loop()); }

void Application::closeDisplay() { win::Display::close(); }

void Application::prepareTheme()
{
    // A preview build shows a pink desk, so that nobody takes it for the released program.
    if (_preview)
        theme::named::desk.setUserDefined(win::rgb(240, 128, 160));
}

void Application::goHome() { createHomePage(); }

void Application::createHomePage() { PageFactories::makePage("HomePage")->startToInteract(); }

void Application::showConsole() { fabrication::EntryWindow::showMainWindow(); }

qv::PageWindow* Application::consoleWindow() const { return fabrication::EntryWindow::mainWindow(); }

void Application::showUpdatePage(qv::Page* console) { console->pushPage(UpdatePage::create()); }

// ---------------------------------------------------------------------------------------------
// The command line

void Application::describeProgram(const char* versionLine, std::span<const com::Argument::Help> development)
{
    programVersionLine = versionLine;
    developmentOptions = development;
}

const char* Application::versionLine() { return programVersionLine; }

std::span<const com::Argument::Help> Application::options()
{
    static constexpr com::Argument::Help application[] = {
        {"help", nullptr, "shows this text and ends"},
        {"version", nullptr, "shows the program's version and ends"},
        {"no-update", nullptr, "does not look for a newer version at start"},
        {"zorva-sa", nullptr, "imports read the older product's other table layout"},
        {"uuid-diff", "N", "puts N (0 to 9999) in imported enrolments' UUIDs"},
    };
    return application;
}

std::string Application::usage()
{
    std::string text = "Usage: vanto [OPTION]...\n"
                       "Starts Vanto on the X display that DISPLAY names: its console window, then the login page.\n"
                       "\nOptions:\n";
    com::Argument::appendHelp(text, options());
    com::Argument::appendHelp(text, framework::FrameworkApplication::options());
    if (!developmentOptions.empty()) {
        text += "\nDevelopment options:\n";
        com::Argument::appendHelp(text, developmentOptions);
    }
    text += "\nAn option's value can also be the next argument: --user jsmith.\n";
    return text;
}

int Application::refuseCommandLine(const char* message)
{
    std::fprintf(stderr, "%s\n\n%s", message, usage().c_str());
    return 2;
}

int Application::answerCommandLine()
{
    // Read before the display is opened, so that --help, --version and a mistyped option answer on
    // the terminal, with or without a display, as other Linux programs do.
    try {
        parseCommandLine();
    } catch (e::Failure& failure) {
        return refuseCommandLine(failure.traceText().text());
    }
    if (_helpAsked) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    if (_versionAsked) {
        std::printf("%s\n", versionLine());
        return 0;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// The shell's hooks

void Application::showAbout(qv::Page*) { browseWebsite(); }

void Application::showHelp(qv::Page*) { browseWebsiteIndex(); }

void Application::browseWebsite() { file::Path(website()).openDocument(); }

void Application::browseWebsiteIndex() { file::Path(com::String::formatted("%s/index", website())).openDocument(); }

void Application::handleSwitch(const com::String& name) { parseSwitch(name); }

void Application::handleOption(const com::String& name, const com::String& value) { parseValuedSwitch(name, value); }

void Application::parseSwitch(const com::String& name)
{
    if (name.equals("no-update"))
        _updateEnabled = false;
    else if (name.equals("zorva-sa"))
        _olderEditionLayout = true;
    else if (name.equals("help"))
        _helpAsked = true;
    else if (name.equals("version"))
        _versionAsked = true;
    else
        FrameworkApplication::handleSwitch(name);
}

void Application::parseValuedSwitch(const com::String& name, const com::String& value)
{
    if (!name.equals("uuid-diff")) {
        FrameworkApplication::handleOption(name, value);
        return;
    }
    long number = 0;
    if (!wholeNumber(value, number)) {
        _uuidDifference = 0;
        return;
    }
    // The difference is written as a group of four digits: any other number would make an
    // identifier of the wrong shape, so it is refused like an unknown option.
    if (number < 0 || number > LargestUuidDifference) {
        setHandled(false);
        return;
    }
    _uuidDifference = static_cast<int>(number);
}

void Application::adjustCatalogue() { adjustCataloguePath(); }

void Application::adjustCataloguePath()
{
    file::Path shared;
    if (sharedCatalogue(shared))
        setCataloguePath(shared);
    file::Path folder;
    programFolder(folder);
    if (USIService::isDevelopmentFolder(folder))
        _updateEnabled = false;
}

bool Application::sharedCatalogue(file::Path& path) const
{
    std::string folder = platform::xdgFirstFolder("XDG_DATA_DIRS", "/usr/local/share");
    path = file::Path::fromNative(folder + "/Tessaveron/Library/Avetmiss Catalogue.cff");
    return path.fileExists();
}

void Application::programFolder(file::Path& folder) const { folder.executableFolder(); }

namespace {

void (*pagesRegistration)() = nullptr;

std::vector<Application::DatabaseDefault>& databaseDefaults()
{
    static std::vector<Application::DatabaseDefault> given;
    return given;
}

}  // namespace

void Application::registerPagesWhenDefined(void (*registration)()) { pagesRegistration = registration; }

void Application::addDatabaseDefault(DatabaseDefault made)
{
    std::vector<DatabaseDefault>& given = databaseDefaults();
    if (made != nullptr && std::find(given.begin(), given.end(), made) == given.end())
        given.push_back(made);
}

void Application::makeDatabaseDefaults()
{
    for (DatabaseDefault made : databaseDefaults())
        made(*this);
}

void Application::defineFramework(framework::FrameworkBuilder& builder)
{
    defineSchema(builder);
    if (pagesRegistration != nullptr)
        pagesRegistration();
}

void Application::defineSchema(framework::FrameworkBuilder& builder) { schema::define(builder); }

void Application::initializeFramework() { defineTrainingRegister(); }

void Application::defineTrainingRegister()
{
    // The HTTP client is open from the construction on, with the application's name as its agent.
    // The register's seven record kinds bind to the loaded catalogue before the schema is built,
    // and a catalogue without one of the schema's classifications stops the start-up there.
    // A catalogue made without the register (the small ones of tests) leaves it unbound: its
    // searches then find nothing, as over the shipped catalogue's empty register tables.
    cat::Table* registerTable = nullptr;
    if (catalogue() && catalogue()->findTable(registerTable, "TrainingPackage"))
        fabrication::defineTrainingRegister(catalogue());
    schema::initializeFramework(*this);
}

void Application::temporaryFolder(file::Path& folder)
{
    if (_reportsFolderReady) {
        folder = _reportsFolder;
        return;
    }
    FrameworkApplication::temporaryFolder(folder);
}

// ---------------------------------------------------------------------------------------------
// Export folders

com::String Application::exportRootName() const { return com::String::formatted("%s Files", com::Application::name()); }

void Application::exportBase(file::Path& base) const
{
    if (_exportToMyDocuments)
        base.specialMyDocuments();
    else
        base.specialDesktop();
}

bool Application::checkExportFolder(qv::Page*)
{
    if (!_exportFolderReady) {
        _exportToMyDocuments = false;
        com::Retained<com::Registry> machine = com::Registry::create();
        std::int32_t value = 0;
        if (machine->openLocalMachine(registryKey()) && machine->getInteger(value, ExportValue))
            _exportToMyDocuments = value != 0;
        file::Path root;
        exportBase(root);
        root.appendName(exportRootName());
        if (root.fileExists())
            throw e::Failure(com::String::formatted(_exportToMyDocuments
                                                        ? "Expecting '%s' in your My Documents to be a folder"
                                                        : "Expecting '%s' on your Desktop to be a folder",
                                                    exportRootName().text()));
        if (!root.folderExists())
            root.createPrivateFolders();
        else
            closeDocumentsFolders(root);
        _exportFolderReady = true;
    }
    if (!_reportsFolderReady) {
        file::Path reports;
        documentsFolder(reports, ReportsFolder);
        // Only the numbered folders are the program's own; whatever the user keeps beside them in
        // the folder stays.
        for (int number = 0; number < 100; ++number) {
            file::Path numbered;
            numbered.setFolderAndName(reports, com::String::formatted("%02d", number));
            if (!numbered.folderExists())
                continue;
            if (com::Application::clearTemporaryFolder(numbered))
                numbered.deleteFolder();
        }
        _reportsFolder = reports;
        _reportsFolderReady = true;
    }
    return false;
}

void Application::documentsFolder(file::Path& path, const com::String& subFolder)
{
    file::Path root;
    exportBase(root);
    root.appendName(exportRootName());
    // Every folder below the root holds exports, reports or messages of students: the user's
    // alone, as the files in them are.
    if (!root.folderExists())
        root.createPrivateFolders();
    path.setFolderAndName(root, subFolder);
    if (!path.folderExists())
        path.createPrivateFolder();
}

void Application::describeDocumentsFolder(com::String& text, const com::String& subFolder) const
{
    text.format(_exportToMyDocuments ? "in your My Documents called '%s/%s'" : "on your Desktop called '%s/%s'",
                exportRootName().text(), subFolder.text());
}

// ---------------------------------------------------------------------------------------------
// Outside services

namespace {

void loadService(Application& application, ServiceSettings& settings)
{
    com::AutoreleaseScope scope;
    json::JsonObject* stored = nullptr;
    application.settingLoad(stored, settings.settingName());
    settings.load(stored);
}

// The settings object, loaded on its first use.
template <class Settings>
Settings* loaded(Application& application, const std::unique_ptr<Settings>& settings)
{
    if (!settings->isLoaded())
        loadService(application, *settings);
    return settings.get();
}

// A copy of the values, saved under the object's name, every secret sealed first.
void saveService(Application& application, ServiceSettings& settings, const ServiceSettings& values)
{
    com::AutoreleaseScope scope;
    com::Retained<json::JsonObject> before = settings.json();
    settings.assign(values);
    try {
        settings.sealPlainSecrets();
        application.settingSave(settings.settingName(), settings.json());
    } catch (com::Exception&) {
        // A save that failed leaves the process's settings as they were stored.
        settings.load(before);
        throw;
    }
}

}  // namespace

EmailSettings* Application::emailSettings() { return loaded(*this, _emailSettings); }
void Application::loadEmailSettings() { loadService(*this, *_emailSettings); }
void Application::setEmailSettings(const EmailSettings& settings) { saveService(*this, *_emailSettings, settings); }
SMSSettings* Application::smsSettings() { return loaded(*this, _smsSettings); }
void Application::loadSmsSettings() { loadService(*this, *_smsSettings); }
void Application::setSmsSettings(const SMSSettings& settings) { saveService(*this, *_smsSettings, settings); }
XeroSettings* Application::accountingSettings()
{
    if (!_accountingSettings->isLoaded())
        loadAccountingSettings();
    return _accountingSettings.get();
}

void Application::loadAccountingSettings()
{
    com::AutoreleaseScope scope;
    // Read aside first: a stored key that does not decode fails here and leaves the settings
    // unloaded, so that the next use reads them again.
    XeroSettings read;
    loadService(*this, read);
    if (read.upgradeKeyForm()) {
        read.sealPlainSecrets();
        settingSave(read.settingName(), read.json());
    }
    read.hasPrivateKey();
    _accountingSettings->assign(read);
}
void Application::setAccountingSettings(const XeroSettings& settings)
{
    saveService(*this, *_accountingSettings, settings);
}

void Application::renewAccountingKey()
{
    // Made aside: a key that could not be stored is not used.
    XeroSettings renewed;
    renewed.resetWithNewKey();
    saveService(*this, *_accountingSettings, renewed);
}

// ---------------------------------------------------------------------------------------------
// Periods

void periodDateRange(framework::ModelOfChoiceItem* item, com::Calendar& from, com::Calendar& thru)
{
    if (!item || !item->name())
        return;
    com::Calendar today;
    today.setToday();
    periodDateRange(com::String(item->name()->text()), today, from, thru);
}

void periodDateRange(const com::String& itemName, const com::Calendar& today, com::Calendar& from, com::Calendar& thru)
{
    int year = today.year, month = today.month;
    int firstMonth = 0, months = 0;
    if (itemName.equals("lastMonth")) {
        firstMonth = month - 1;
        months = 1;
    } else if (itemName.equals("thisMonth")) {
        firstMonth = month;
        months = 1;
    } else if (itemName.equals("lastYear")) {
        --year;
        firstMonth = 1;
        months = 12;
    } else if (itemName.equals("thisYear")) {
        firstMonth = 1;
        months = 12;
    } else {
        return;
    }
    if (firstMonth < 1) {
        firstMonth += 12;
        --year;
    }
    com::Calendar start;
    start.setYear(year);
    start.setMonth(firstMonth);
    start.setDay(1);
    // The last day is the day before the next period begins.
    int nextMonth = firstMonth + months, nextYear = year;
    while (nextMonth > 12) {
        nextMonth -= 12;
        ++nextYear;
    }
    com::Calendar next;
    next.setYear(nextYear);
    next.setMonth(nextMonth);
    next.setDay(1);
    com::Calendar end;
    end.setDayNumber(next.dayNumber() - 1);
    from = start;
    thru = end;
}
