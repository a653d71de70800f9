// The program's one application object: its names, its start-up and message loop, the command-line
// switches of its own, the web links behind Help and About, the catalogue override, the folders in
// the user's documents or on the desktop where exports go, and the settings and page preferences
// that it keeps in the database.
//
// There is one object a process (com::Application refuses a second). The program builds it with
// Application::program() before the process main runs; tests build one of their own, derived, for
// the length of a test. It owns the four service objects (e-mail, SMS, student identifier and
// accounting) and keeps them until the process ends; the preferences are retained JSON objects,
// each replaced as a whole. Everything is read and written on the GUI thread, apart from the
// sign-in, which runs while no page reads the state.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "Application/OutsideServices.h"
#include "Application/Permissions.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "entries/FabricationApplication.h"
#include "http/httpClient.h"
#include "io/filePath.h"
#include "system/comArgument.h"
#include "values/comVersion.h"

namespace com {
class Calendar;
}
namespace json {
class JsonObject;
}
namespace odbc {
class Command;
class Database;
class SignOn;
class Transaction;
}  // namespace odbc
namespace fabrication {
class MultipleCommand;
}
namespace framework {
class ModelOfChoiceItem;
class ModelOfTable;
class ModelOfTableField;
}  // namespace framework
namespace qv {
class OptionValue;
class Page;
class PageWindow;
}  // namespace qv

class Application : public fabrication::FabricationApplication {
public:
    static constexpr const char* ProductName = "Vanto";
    static constexpr const char* PreviewName = "Vanto (Preview)";
    // The web site the Help and About actions open (a setting of the build).
    static const char* website();

    explicit Application(bool preview = false);
    ~Application() override;

    // The program's own object, made on the first call (before the process main runs).
    static Application& program();
    // The application object as an Application; e::Assertion when it is another kind.
    static Application* singleton();
    // The database given, else the signed-in application's; e::Assertion without either.
    static odbc::Database* databaseOr(odbc::Database* given);

    // ---- The process ------------------------------------------------------------------------
    // The command line read before any window (answerCommandLine), the version line on standard
    // output, then the theme, the console page in a window of its own, the message loop; answers
    // the loop's exit code.
    int main() override;
    // The toolkit's drawn file dialogs and font chooser, which the program's commands ask through;
    // installed as the message loop starts.
    static void installDialogs();
    // The preview build's desk colour on the theme made.
    void prepareTheme();
    // Opens a new window on a home page (the New Window command).
    void goHome() override;
    // The page registered as "HomePage" (PageFactories) in a window of its own.
    void createHomePage();
    // The console window, restored and in front (the Console command); nothing without one.
    void showConsole();
    // The window of the console page, while it is open.
    qv::PageWindow* consoleWindow() const;
    bool allowsNewWindow() const { return true; }
    bool offersNewWindow() override { return allowsNewWindow(); }
    // A value a person gave a field from its page ends what an import put in its place there
    // (recordclasses/ImportStandInRows.h).
    void valuesGiven(odbc::Transaction& transaction, const std::vector<GivenValue>& given) override;
    // The start-up walk's update step: the update page pushed on the console.
    virtual void showUpdatePage(qv::Page* console);

    // ---- The command line -------------------------------------------------------------------
    // What only the program's main knows: the line that names the build's version, and the options
    // of the development tools that take the command line over (the toolkit demonstration). Given
    // before the process main runs, for --version and --help; both stay valid for good.
    static void describeProgram(const char* versionLine, std::span<const com::Argument::Help> development);
    // "Vanto" until the program describes itself.
    static const char* versionLine();
    // The program's pages by name and the event kinds' tables, registered by the given function
    // as soon as the start-up has defined the schema: those tables are keyed by the schema's
    // choice items, which do not exist before (registered earlier, every event type would lack
    // its form). Given by the program's main before the process main runs.
    static void registerPagesWhenDefined(void (*registration)());
    // What a module makes in a database that lacks it (the built-in event templates of a new
    // database): run once a sign-in is through, before the home page opens, each asking the
    // database itself and making nothing where its rows are there. A function given twice is
    // kept once.
    using DatabaseDefault = void (*)(Application& application);
    static void addDatabaseDefault(DatabaseDefault made);
    // Runs every database default on the signed-in database (the console, before it opens the
    // first home page).
    void makeDatabaseDefaults();
    // The switches of the application itself, --help and --version among them.
    static std::span<const com::Argument::Help> options();
    // The synopsis, then one line an option: the application's, the shell's, the development ones.
    static std::string usage();
    // The message and the usage on standard error; answers the exit code of a refused command
    // line, 2.
    static int refuseCommandLine(const char* message);
    // Reads the command line through the shell's argument loop: -1 when the program is to start,
    // else the exit code once --help or --version has been answered or an option refused. The
    // start-up reads it again as its step 3, which sets the same values.
    int answerCommandLine();

    // ---- The shell's hooks ------------------------------------------------------------------
    void showAbout(qv::Page* page) override;
    void showHelp(qv::Page* page) override;
    void browseWebsite();
    void browseWebsiteIndex();
    void handleSwitch(const com::String& name) override;
    void handleOption(const com::String& name, const com::String& value) override;
    void parseSwitch(const com::String& name);
    void parseValuedSwitch(const com::String& name, const com::String& value);
    void adjustCatalogue() override;
    void adjustCataloguePath();
    void defineFramework(framework::FrameworkBuilder& builder) override;
    // The schema of the program (tests give schemas of their own).
    virtual void defineSchema(framework::FrameworkBuilder& builder);
    void initializeFramework() override;
    void defineTrainingRegister();
    // The reports folder once the export folder check has run, else the process's own folder.
    void temporaryFolder(file::Path& folder) override;
    using framework::FrameworkApplication::temporaryFolder;
    virtual bool isDebugMode() const { return false; }

    // Database upgrade (source/Upgrade.cpp): the application's steps in the creation job's list,
    // each begun once by its hook. The choice upgrade renames old choice tables, items and
    // columns, and ends by turning the old fee events into comments before their types are
    // dropped; the table upgrade brings old tables and columns to their present names and shape
    // (UpgradeTables.h); the data upgrade (source/UpgradeData.cpp) works through the nine data
    // steps, moving old values into their present places and dropping what is obsolete.
    void declareChoiceUpgradeSteps(com::Progress* progress) override;
    void declareTableUpgradeSteps(com::Progress* progress) override;
    void declareDataUpgradeSteps(com::Progress* progress) override;
    void upgradeRenameChoicesStep(com::Progress* progress);
    void upgradeChoices(framework::CreateDatabaseWorker* worker, com::Progress* progress) override;
    void upgradeRenameChoices(framework::CreateDatabaseWorker* worker, com::Progress* progress);
    void upgradeTables(framework::CreateDatabaseWorker* worker, com::Progress* progress) override;
    void upgradeData(framework::CreateDatabaseWorker* worker, com::Progress* progress) override;
    // What writes the built-in event templates that a database lacks on the command given,
    // counting them on the progress given (the events area's installer: that area stands above
    // this module). Set as its pages are registered; none in a program without it.
    using BuiltinEventTemplatesInstaller = void (*)(odbc::Command* command, com::Progress* progress);
    static void setBuiltinEventTemplatesInstaller(BuiltinEventTemplatesInstaller installer);
    // The data upgrade's last step: begins "Built in Event templates" and runs the installer on
    // the worker's command, so that a database made for another data source gets its templates
    // and the signed-in one none. Without an installer the step is begun and counts nothing.
    static void addBuiltinEventTemplates(framework::CreateDatabaseWorker* worker, com::Progress* progress);
    // The existing rows' values of a column the job makes not null (source/UpgradeFillIns.cpp),
    // chosen by its table and name; none for a column without an entry. Rows an entry leaves
    // empty stop the upgrade before the change with "Could not fill %s.%s", how many and the
    // first identity.
    void fillNewColumn(framework::CreateDatabaseWorker* worker, framework::ModelOfTableField* field) override;

    // ---- Export folders ---------------------------------------------------------------------
    // Finds the export root ("Vanto Files" on the desktop, or in Documents when the machine's
    // "Export to My Documents" value says so) and the reports folder, once per process; answers
    // false (start-up goes on).
    bool checkExportFolder(qv::Page* console);
    // The sub-folder of the export root, both made when missing.
    void documentsFolder(file::Path& path, const com::String& subFolder);
    // Where that folder is, in words, for messages to the user.
    void describeDocumentsFolder(com::String& text, const com::String& subFolder) const;
    // "Vanto Files" for this application.
    com::String exportRootName() const;
    bool exportFolderReady() const { return _exportFolderReady; }
    bool exportToMyDocuments() const { return _exportToMyDocuments; }
    const file::Path& reportsFolder() const { return _reportsFolder; }
    bool reportsFolderReady() const { return _reportsFolderReady; }

    // ---- Settings and preferences -----------------------------------------------------------
    // The setting of that name as an object, autoreleased; false when there is none, its text is
    // empty or it is not an object. Text that is not JSON raises the reader's failure.
    bool settingLoad(json::JsonObject*& object, const com::String& name);
    // Writes the setting in a transaction of its own (the object is required: assertion "json").
    void settingSave(const com::String& name, json::JsonObject* json);
    // Writes the setting inside the caller's transaction; the row is made when missing and never
    // deleted.
    void settingWrite(odbc::Transaction& transaction, const com::String& name, json::JsonObject* json);
    // The setting inside the caller's transaction with its row locked until the transaction ends,
    // so that a read, change and settingWrite of a counter hands no number out twice; false when
    // there is no row, its text is empty or it is not an object.
    bool settingLoadForUpdate(odbc::Transaction& transaction, json::JsonObject*& object, const com::String& name);
    // Its select for a product (odbc::DbmsKind): the row lock in the product's words.
    static com::String settingForUpdateSql(std::int32_t dbmsKind);
    // Makes the setting only where there is no row of the name yet: false (nothing written) when
    // one is there, also one that another workstation wrote a moment before.
    bool settingCreate(const com::String& name, json::JsonObject* json);
    // The installation's key that seals the outside services' secrets (32 bytes), kept in the
    // setting "InstallationKey" of the signed-in database, which the first secret makes (with
    // make set; without, a missing key fails). Read once a database; callable on any thread.
    virtual std::string installationKey(bool make);
    // A page's preferences: a copy the page may change; false when there are none.
    bool loadPageSettings(json::JsonObject*& object, const com::String& key) override;
    // Stores a page's preferences for the signed-in user when they changed.
    void storePageSettings(const com::String& key, json::JsonObject* json) override;
    void writePreference(const com::String& key, json::JsonObject* json);
    // The sign-in step "Load Preferences": the signed-in user's rows, then the old page keys
    // moved to their new names.
    void loadPreferences(odbc::Command* command);
    // The installation's caption overrides applied to the schema's tables, fields and choice items
    // (Installation::captionOverride), after the sign-in's last step.
    static void applyCaptionOverrides();
    void migratePreference(odbc::Command* command, const char* oldKey, const char* newKey, const char* oldMember,
                           const char* newMember);
    // The "Login" setting gets "enforced": true unless it says otherwise already.
    void enforceLogin() { enforceLogin(alterCommand()); }
    void enforceLogin(odbc::Command* alter);
    bool hasPreferences() const { return _preferences != nullptr; }

    // ---- Sign-in ----------------------------------------------------------------------------
    void declareLoginSteps(com::Progress* progress) override { loginSteps(progress); }
    void prepareDatabase(odbc::Database* database, com::Progress* progress) override { connected(database, progress); }
    // The shell's three steps, then the eighteen of the application's sign-in.
    void loginSteps(com::Progress* progress);
    // The shell prepares the database, then the sign-in reads what the session keeps: settings,
    // postcode listing, organisation, user, roles and rights, default brand, preferences. Until
    // the schema declares every table the sign-in reads, the shell's steps are all there is.
    void connected(odbc::Database* database, com::Progress* progress);
    // Whether the schema holds the tables the application's sign-in reads.
    static bool hasSignInTables();
    // The name the User row is sought under: typed, the connection's own user (as the driver
    // reports it), or the definition's shared user, by the definition's login source.
    static com::String loginNameOf(const odbc::SignOn& signOn, const com::String& typedName,
                                   const com::String& connectionUser);
    // SQL Server's "dbo" is whoever owns the database: its row is the server login's or "dbo".
    static bool seeksSystemUser(const odbc::SignOn& signOn, const com::String& connectionUser);
    // What checks the login a data source signs in with: the database server (a login the server
    // knows, "Server Authentication", or the connection's own user of "Single Sign-On"), or the
    // Vanto password alone (the definition's shared login connects, "Shared Authentication" and
    // "Single Sign-On (Shared)", or the user name typed is no login the server checked). Under the
    // password alone a user without one cannot sign in.
    enum class LoginCheck { Server, PasswordAlone };
    static LoginCheck loginCheckOf(const odbc::SignOn& signOn);
    // What a data source that hands Vanto no password at sign-in (it asks for nothing, or the
    // password it asks for is the database server's) needs set to take a user's Vanto password, as
    // the words after "set" ("\"Prompt for:\" to \"User name and password\""); empty where it takes one.
    static com::String settingThatTakesPassword(const odbc::SignOn& signOn);
    // The logins of the users who have no password and are not disabled, in order, read on the
    // command: those the password alone would leave unchecked.
    static std::vector<com::String> loginsWithoutPassword(odbc::Command& command);
    // Those, read through the data source itself, where its password alone would check them.
    std::vector<com::String> loginsShutOutBy(odbc::SignOn& signOn) override;
    // The logins whose session still beats (its last beat within the minute after which a session
    // counts as stalled), in login order, each with its session's start; none before the schema
    // holds the sign-in's tables.
    std::vector<com::String> signedInTo(odbc::SignOn& signOn) override;
    // "Session", once the schema holds the sign-in's tables.
    std::vector<com::String> sessionTables() override;
    // A row of the settings the sign-in reads, its JSON as text.
    struct LoginSetting {
        com::String name;
        com::String json;
    };
    // The step "Log in Settings": "Policy" and "Features" load the policy (its defaults when
    // neither does), "Login" says whether login is enforced, and the NCVER export's set-up offers
    // its "tuitionFeeRatePerYear". A row that is not a JSON object is passed over.
    void takeLoginSettings(const std::vector<LoginSetting>& rows);
    // The first batch of a sign-in on a command that takes several statements: the settings above,
    // and the date of the database's postcode listing, against which the cached listing is taken
    // into use. Answers whether the database's listing is newer than the one in use.
    bool readLoginSettings(odbc::Command* batchCommand);
    bool postcodeDataNewer() const { return _postcodeDataNewer; }
    // The User row the login names, as the sign-in reads it.
    struct UserRow {
        std::int32_t identity = 0;
        com::String login;
        com::String pass;
        bool archived = false;
        bool browse = false;
        com::String displayName;
    };
    // The step "Log in User": the row found for the login name (null for none) against the
    // password typed (null when none could be typed), under what checks the data source's login.
    // A database that holds users refuses a login that names none of them. Failures: "Password
    // not supplied", "Incorrect password", "User has no password" (checked by the password alone),
    // "User has been disabled (archived)", "User not found".
    // The data source, where given, words the way to a refusal's remedy.
    void logInUser(const UserRow* row, const com::String& loginName, const com::String* password, bool databaseHasUsers,
                   LoginCheck check, const odbc::SignOn* signOn = nullptr);
    // The training organisation with its report-to bodies and brands, read again in one batch
    // (the organisation's view page shows edits at once).
    void reloadTrainingOrganisation();
    // Whether the database's organisation always offers student loans (an installation setting);
    // false when its identifier cannot be read.
    bool isStudentLoanOrganisation(odbc::Command* command);
    // Such an organisation's policy offers student loans.
    void applyStudentLoanPolicy();
    // The sign-in step "Default Brand": a brand "Default" when the organisation has none.
    void makeDefaultBrand() { makeDefaultBrand(alterCommand()); }
    void makeDefaultBrand(odbc::Command* alter);
    std::int32_t trainingOrganisationIdentity() const { return _organisationIdentity; }
    const com::String& trainingOrganisationIdentifier() const { return _organisationIdentifier; }
    const com::String& trainingOrganisationName() const { return _organisationName; }

    // Ends the session: every right denied, the messages kept for the pages' notice. GUI thread.
    void endSession(const std::vector<com::String>& messages);
    bool sessionEnded() override { return _sessionEnded; }
    // The heading below and the termination messages, a line each.
    void writeSessionTerminated(fabrication::SectWriter& writer) override;
    const std::vector<com::String>& terminationMessages() const { return _terminationMessages; }
    // The heading of the notice the pages write in place of their bodies once the session ended.
    static constexpr const char* SessionTerminated = "Your login session has been terminated";

    // The tables the sign-in fills and the pages read.
    PermissionTables& permissions() { return _permissions; }
    // The signed-in user's rights on the entry kind, event type or feature of that name; the
    // defaults of its kind for a name the schema lacks.
    PermissionEntry entryRights(const char* name);
    PermissionEntry eventRights(const char* name);
    int featureRight(const char* name);
    // A grid's flag read again from the right it was read from, as it is now; and the line
    // saying which right a disabled link lacks: the right its flag stands for where the roles
    // deny it, else the first they deny of view, edit, add and delete (a grid whose rights are
    // reduced as a whole greys its delete link without both add and edit).
    std::int32_t rightNow(const fabrication::Right& right) override;
    com::String rightDenied(const fabrication::Right& right) override;
    BrandTable& brands() { return _brands; }
    ReportToTable& reportToBodies() { return _reportTo; }
    // The reporting body a search preselects: the organisation's only one; false when it has none
    // or several.
    bool singleReportTo(std::int32_t& identity, avetmiss::AvetmissState& state) const
    {
        if (_reportTo.count() != 1)
            return false;
        identity = _reportTo.identityByIndex(0);
        state = _reportTo.stateByIndex(0);
        return true;
    }
    // The choices of an option menu over ReportTo (each body not hidden from choices, in table
    // order, captioned with its state's title) or Brand (every brand, archived ones included, in
    // name order); false for any other table, which the entries fill themselves.
    bool restrictRows(framework::ModelOfTable* table, qv::OptionValue& options);
    bool fillTableChoices(framework::ModelOfTable* table, qv::OptionValue& options) override
    {
        return restrictRows(table, options);
    }
    const com::String& loginName() const { return _loginName; }
    const com::String& userDisplayName() const { return _userDisplayName; }
    bool browseUser() const { return _browseUser; }

    // ---- Outside services -------------------------------------------------------------------
    EmailSettings* emailSettings();
    void loadEmailSettings();
    void setEmailSettings(const EmailSettings& settings);
    SMSSettings* smsSettings();
    void loadSmsSettings();
    void setSmsSettings(const SMSSettings& settings);
    XeroSettings* accountingSettings();
    void loadAccountingSettings();
    void setAccountingSettings(const XeroSettings& settings);
    // Clears the accounting settings, gives them a new private key and saves them.
    void renewAccountingKey();
    USIService* usiService() const { return _usiService.get(); }

    // ---- State ------------------------------------------------------------------------------
    std::int32_t loginIdentity() const { return _loginIdentity; }
    void setLoginIdentity(std::int32_t identity) { _loginIdentity = identity; }
    bool loginEnforced() const { return _loginEnforced; }
    bool preview() const { return _preview; }
    bool updateEnabled() const { return _updateEnabled; }
    void setUpdateEnabled(bool enabled) { _updateEnabled = enabled; }
    bool updateCheckPending() const { return _updateCheckPending; }
    void setUpdateCheckPending(bool pending) { _updateCheckPending = pending; }
    // What the update check found installed, written by its thread under the application's lock;
    // the console shows them.
    void publishInstalled(const com::Version& program, const com::Version& postcodes, const com::String& catalogue);
    com::Version installedProgramVersion();
    com::Version installedPostcodeVersion();
    com::String installedCatalogueBuild();
    // The folder the program's files are installed in (the running program's), with its "/".
    void installationFolder(file::Path& folder) const { programFolder(folder); }
    // The process's one HTTP client, named after the application.
    http::Client& httpClient() { return _httpClient; }
    int uuidDifference() const { return _uuidDifference; }
    bool olderEditionLayout() const { return _olderEditionLayout; }
    bool mergingPersonsEnabled() const { return _mergingPersonsEnabled; }
    void setMergingPersonsEnabled(bool enabled) { _mergingPersonsEnabled = enabled; }
    bool changeCourseModuleEnabled() const { return _changeCourseModuleEnabled; }
    void setChangeCourseModuleEnabled(bool enabled) { _changeCourseModuleEnabled = enabled; }
    bool changeEnrolmentUuidEnabled() const { return _changeEnrolmentUuidEnabled; }
    void setChangeEnrolmentUuidEnabled(bool enabled) { _changeEnrolmentUuidEnabled = enabled; }
    bool emailTestMode() const { return _emailTestMode; }
    void setEmailTestMode(bool enabled) { _emailTestMode = enabled; }
    bool smsTestMode() const { return _smsTestMode; }
    void setSmsTestMode(bool enabled) { _smsTestMode = enabled; }

protected:
    // Remembers the sign-on (with what was typed) that the sign-in's steps take the login from.
    odbc::Database* openDatabase(odbc::SignOn* signOn) override;
    virtual odbc::Database* openSignOnDatabase(odbc::SignOn* signOn);
    // The display the windows open on; false without one.
    virtual bool openDisplay();
    virtual void closeDisplay();
    // The folder the user's exports go below: Documents or the desktop, by the flag.
    virtual void exportBase(file::Path& base) const;
    // Whether a catalogue lies in the shared library folder; its path when it does.
    virtual bool sharedCatalogue(file::Path& path) const;
    // The folder of the running program, with its closing "/".
    virtual void programFolder(file::Path& folder) const;

private:
    // The queries of the organisation, its report-to bodies and its brands, written into a batch
    // and then read in the same order.
    void writeOrganisationQueries(fabrication::MultipleCommand& batch);
    void readOrganisationRows(fabrication::MultipleCommand& batch);

    using Preferences = std::map<std::string, com::Retained<json::JsonObject>>;

    bool _exportFolderReady = false;
    bool _exportToMyDocuments = false;
    bool _olderEditionLayout = false;
    // Set by --help and --version, which the program answers without starting.
    bool _helpAsked = false;
    bool _versionAsked = false;
    bool _loginEnforced = false;
    std::int32_t _loginIdentity = 0;
    bool _browseUser = false;
    bool _postcodeDataNewer = false;
    com::Retained<odbc::SignOn> _signingOn;
    bool _sessionEnded = false;
    std::vector<com::String> _terminationMessages;
    PermissionTables _permissions;
    BrandTable _brands;
    ReportToTable _reportTo;
    std::int32_t _organisationIdentity = 0;
    com::String _organisationIdentifier;
    com::String _organisationName;
    com::String _userDisplayName;
    com::String _loginName;
    bool _mergingPersonsEnabled = false;
    bool _changeCourseModuleEnabled = false;
    bool _changeEnrolmentUuidEnabled = false;
    bool _emailTestMode = false;
    bool _smsTestMode = false;
    std::unique_ptr<Preferences> _preferences;
    bool _preview;
    file::Path _reportsFolder;
    bool _reportsFolderReady = false;
    bool _updateEnabled = true;
    bool _updateCheckPending = true;
    com::Version _installedProgram;
    com::Version _installedPostcodes;
    com::String _installedCatalogue;
    http::Client _httpClient;
    int _uuidDifference = 0;
    std::unique_ptr<EmailSettings> _emailSettings;
    std::unique_ptr<SMSSettings> _smsSettings;
    std::unique_ptr<USIService> _usiService;
    std::unique_ptr<XeroSettings> _accountingSettings;
    // The installation key read last and the database it belongs to.
    std::mutex _installationKeyLock;
    std::string _installationKey;
    com::Retained<odbc::Database> _installationKeyDatabase;
};

// Sets the two dates to the period a "DatesType" item names, relative to today's local date (or
// the date given): last or this month, last or this year. Any other item leaves both as they were.
void periodDateRange(framework::ModelOfChoiceItem* item, com::Calendar& from, com::Calendar& thru);
void periodDateRange(const com::String& itemName, const com::Calendar& today, com::Calendar& from, com::Calendar& thru);

// Runs the migration that turns the old fee events into comments, once (the choice upgrade).
void updateFeeEvents(framework::CreateDatabaseWorker* worker, com::Progress* progress);
