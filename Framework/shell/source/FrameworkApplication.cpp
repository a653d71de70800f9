#include "shell/FrameworkApplication.h"

#include <string>
#include <vector>

#include "builder/FrameworkBuilder.h"
#include "creation/CreateDatabaseJob.h"
#include "creation/IdentifierCounter.h"
#include "formats/xmlItem.h"
#include "formula/FieldCompiler.h"
#include "io/comFileStream.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcSignOnStore.h"
#include "platform/System.h"
#include "platform/Win32Error.h"
#include "query/ApplicationDatabase.h"
#include "query/ContentQuery.h"
#include "reference/catSchema.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfClassification.h"
#include "shell/LocalDBPages.h"
#include "shell/LoginPage.h"
#include "system/comArgument.h"
#include "system/comProgress.h"
#include "toolkit/qvProcess.h"

namespace framework {

namespace {

// Signs on with the data source's own copy: the one the application keeps once connected.
void addConnectionContext(com::Exception& failure, odbc::SignOn* dataSource, const com::String& userName)
{
    failure.add("Unable to connect to the database");
    failure.add(" - Data Source: %s", dataSource->name().text());
    failure.add(" - Data Source Type: %s", odbc::SignOn::typeName(dataSource->type()));
    failure.add(" - User Name: %s", userName.text());
}

}  // namespace

FrameworkApplication::FrameworkApplication(const char* name, const char* registryName, const char* dataKeyName)
    : com::Application(name, registryName, dataKeyName)
{}

FrameworkApplication::~FrameworkApplication()
{
    // What was made for this application's life points into its schema and database: it goes first.
    endLife();
    if (_queryCommands && FrameworkQueryCommands::current() == _queryCommands.get())
        FrameworkQueryCommands::setCurrent(nullptr);
    ApplicationDatabase::release(_database.get());
}

FrameworkApplication* FrameworkApplication::singleton()
{
    auto* application = dynamic_cast<FrameworkApplication*>(com::Application::singleton());
    COM_ASSERT(application);
    return application;
}

void FrameworkApplication::temporaryFolder(file::Path& folder)
{
    prepareTemporaryFolder();
    folder = com::Application::temporaryFolder();
}

void FrameworkApplication::handleSwitch(const com::String&) { _handled = false; }

void FrameworkApplication::handleSwitchOther(const com::String&) { _handled = false; }

void FrameworkApplication::handleOption(const com::String& name, const com::String& value)
{
    if (name.equalsText("catalogue"))
        _cataloguePath = value;
    else if (name.equalsText("data-source"))
        _dataSourceName = value;
    else if (name.equalsText("framework"))
        _frameworkPath = value;
    else if (name.equalsText("transfer-via-odbc"))
        _transferViaOdbc = value;
    else if (name.equalsText("user") || name.equalsText("user-name"))
        _userName = value;
    else
        _handled = false;
}

std::span<const com::Argument::Help> FrameworkApplication::options()
{
    static constexpr com::Argument::Help shell[] = {
        {"catalogue", "FILE", "opens this catalogue, not the one beside the program"},
        {"data-source", "NAME", "chooses this data source on the login page"},
        {"user", "NAME", "fills in this user name on the login page"},
        {"user-name", "NAME", "the same as --user"},
        {"transfer-via-odbc", "NAME", "copies this data source's data into a new database"},
        {"framework", "FILE", "taken, but the program's built-in schema is used"},
    };
    return shell;
}

void FrameworkApplication::adjustCatalogue() {}

void FrameworkApplication::defineFramework(FrameworkBuilder&) {}

void FrameworkApplication::initializeFramework() {}

void FrameworkApplication::declareLoginSteps(com::Progress* progress)
{
    progress->addStep("Prepare database structure");
    progress->addStep("Load Choice items");
    progress->addStep("Default identifiers");
}

void FrameworkApplication::prepareDatabase(odbc::Database* database, com::Progress* progress)
{
    com::AutoreleaseScope scope;
    // The structure is created, upgraded or copied by the database creation job in this step.
    com::Progress* structure = progress->nextStep();
    if (_framework) {
        try {
            prepareStructure(database, structure);
        } catch (e::PleaseUpdateDatabase&) {
            // Its own message says what to do: install the newer program.
            throw;
        } catch (com::Exception& failure) {
            failure.add("Could not prepare database structure");
            throw;
        }
    }
    if (_framework)
        keepCommitMarks(database);
    progress->nextStep();
    odbc::Command* command = database->queryCommand();
    if (_framework) {
        std::vector<ModelOfChoice*> choices;
        Framework::Choices::Iterate walk(_framework.get());
        while (ModelOfChoice* choice = walk.next())
            choices.push_back(choice);
        // Every list is read in one batch: on MySQL that takes a connection with several
        // statements allowed, which the query connection is not.
        ModelOfChoice::loadItems(database->batchCommand(), choices);
    }
    progress->nextStep();
    if (_framework)
        IdentifierCounter::createDefaults(_framework, command);
}

void FrameworkApplication::keepCommitMarks(odbc::Database* database)
{
    // A commit whose answer was lost is then settled by the mark it alone wrote, not by rows that
    // another session may have written since. The marks of sessions that went a month ago go.
    ModelOfTable* marks = nullptr;
    if (!_framework->findTableByName(marks, com::Atom::intern(CommitMarksTable)))
        return;
    database->setCommitMarks(CommitMarksTable);
    database->clearOldCommitMarks();
}

void FrameworkApplication::prepareStructure(odbc::Database* database, com::Progress* structure)
{
    CreateDatabaseJob(_framework, this).run(database->alterCommand(), structure, _transferViaOdbc);
}

odbc::Database* FrameworkApplication::openDatabase(odbc::SignOn* signOn)
{
    return odbc::Database::openSignOn(&critical(), signOn);
}

std::vector<com::String> FrameworkApplication::loginsShutOutBy(odbc::SignOn&) { return {}; }

std::vector<com::String> FrameworkApplication::signedInTo(odbc::SignOn&) { return {}; }

std::vector<com::String> FrameworkApplication::sessionTables() { return {}; }

void FrameworkApplication::initialize()
{
    com::Critical::Enter lock(critical());
    while (_initializationStep < StartupSteps) {
        try {
            runStep(_initializationStep);
        } catch (com::Exception& failure) {
            failure.add("Initializing Application");
            throw;
        }
        ++_initializationStep;
    }
}

void FrameworkApplication::runStep(int step)
{
    switch (step) {
    case 0: prepareTemporaryFolder(); break;
    case 1: _dataSourceSet = odbc::SignOnSet::create(); break;
    case 2: {
        auto name = platform::system::userName(platform::system::effectiveUserId());
        if (name.ok())
            _windowsUserName = name.value().c_str();
        file::Path program;
        program.executableFile();
        int length = program.length();
        if (length >= 4 && com::String(program.text() + length - 4).equalsIgnoringCase(".exe"))
            program.setLeft(file::Path(program), length - 4);
        program.appendText(" Catalogue.cff");
        _cataloguePath = program;
        adjustCatalogue();
        break;
    }
    case 3: parseCommandLine(); break;
    case 4:
        _catalogue = cat::Schema::create(_cataloguePath);
        ModelOfClassification::setCatalogue(_catalogue);
        break;
    case 5: initializeFramework(); break;
    }
}

void FrameworkApplication::parseCommandLine()
{
    auto unrecognised = [](const com::String& text) {
        return e::Failure(com::String::formatted("Unrecognised command line option: %s", text.text()));
    };
    com::Argument::Iterate walk;
    com::Argument* argument = nullptr;
    while (walk.next(argument)) {
        _handled = true;
        if (!argument->isOption()) {
            handleSwitchOther(argument->text());
            if (!_handled)
                throw unrecognised(argument->text());
            continue;
        }
        if (argument->hasValue()) {
            handleOption(argument->name(), argument->value());
            if (!_handled)
                throw unrecognised(argument->text());
            continue;
        }
        handleSwitch(argument->name());
        if (_handled)
            continue;
        com::Argument* next = nullptr;
        if (!walk.nextPlain(next))
            throw unrecognised(argument->text());
        _handled = true;
        handleOption(argument->name(), next->text());
        if (!_handled)
            throw unrecognised(argument->text());
    }
}

bool FrameworkApplication::startLogin(qv::Page* page)
{
    if (_loggedIn)
        return false;
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(LoginPage::create(page));
    page->startProcess(process);
    return true;
}

void FrameworkApplication::startBackupLocalDB(qv::Page* page)
{
    if (!isLocalDB())
        return;
    LocalDBWorkPage* backup = BackupLocalDBPage::create(_dataSource);
    backup->setTellsWhere(true);
    page->pushPage(backup);
}

void FrameworkApplication::initializeBuiltInFramework()
{
    _frameworkPath.clear();
    com::AutoreleaseScope scope;
    com::Retained<Framework> built;
    try {
        // Every schema declared in code has the function library and the field compiler; content
        // builders read query elements where a build admits them.
        installBuiltIns();
        installContentQueries();
        FrameworkBuilder builder;
        built = builder.framework();
        defineFramework(builder);
        built->completeNames();
    } catch (e::ClassificationNotInCatalogue&) {
        // The login page reports the missing schema as an out-of-date catalogue.
        return;
    } catch (com::Exception& failure) {
        failure.add("Unable to initialize empty framework");
        throw;
    }
    _framework = built;
}

void FrameworkApplication::connect(odbc::SignOn* dataSource, const com::String& userName, const com::String& password)
{
    connect(dataSource, userName, password, com::ProgressBlackHole::progress());
}

void FrameworkApplication::connect(odbc::SignOn* dataSource, const com::String& userName, const com::String& password,
                                   com::Progress* progress)
{
    COM_ASSERT(dataSource);
    {
        com::Critical::Enter lock(critical());
        if (_loggedIn)
            return;
    }
    progress->nextStepNamedFormat("Connecting to: %s", dataSource->name().text());
    progress->nextStepNamedFormat("Logging in as: %s", userName.text());
    com::Retained<odbc::SignOn> copy;
    com::Retained<odbc::Database> database;
    {
        com::AutoreleaseScope scope;
        try {
            copy = dataSource->withCredentials(userName, password);
            database = openDatabase(copy);
        } catch (com::Exception& failure) {
            addConnectionContext(failure, dataSource, userName);
            throw;
        }
    }
    declareLoginSteps(progress);
    prepareDatabase(database, progress);
    com::Critical::Enter lock(critical());
    // Another connect that finished first keeps its database; this one is released with the
    // holder here.
    if (_loggedIn)
        return;
    _database = database;
    _dataSource = copy;
    _loggedIn = true;
    // Records, queries and values below the shell reach the database through it.
    ApplicationDatabase::set(database);
    // The application holds the database for as long as the commands live.
    _queryCommands = std::make_unique<DatabaseQueryCommands>(database, false);
    FrameworkQueryCommands::setCurrent(_queryCommands.get());
}

odbc::Command* FrameworkApplication::alterCommand()
{
    COM_ASSERT(_database!=0);
    return _database->alterCommand();
}

odbc::Command* FrameworkApplication::queryCommand()
{
    COM_ASSERT(_database!=0);
    return _database->queryCommand();
}

bool FrameworkApplication::isLocalDB() { return _dataSource && _dataSource->type() == odbc::SignOn::LocalDB; }

void FrameworkApplication::closeCatalogue()
{
    if (!_catalogue)
        return;
    if (ModelOfClassification::catalogue() == _catalogue)
        ModelOfClassification::setCatalogue(nullptr);
    _catalogue->forceClose();
    _catalogue.clear();
}

void FrameworkApplication::reopenCatalogue()
{
    if (_catalogue || _cataloguePath.isEmpty())
        return;
    _catalogue = cat::Schema::create(_cataloguePath);
    ModelOfClassification::setCatalogue(_catalogue);
}

com::String FrameworkApplication::safeFileName(const com::String& fileName)
{
    std::string name;
    for (int at = 0; at < fileName.length(); ++at) {
        const unsigned char c = static_cast<unsigned char>(fileName.characterAtIndex(at));
        if (name.empty() && c == '.')
            continue;
        name += c == '/' || c == '\\' || c < 0x20 || c == 0x7f ? '_' : char(c);
    }
    // A name of the 1252 set takes up to three bytes a character on disk; 80 of them stay within
    // the 255 bytes a Linux file name may have.
    if (int(name.size()) > MaxFileNameLength) {
        const size_t dot = name.rfind('.');
        const size_t extension = dot == std::string::npos || name.size() - dot > 10 ? 0 : name.size() - dot;
        name = name.substr(0, size_t(MaxFileNameLength) - extension) + name.substr(name.size() - extension);
    }
    // Returned apart rather than assigned: GCC 12 at -O3 takes the assignment for an overlapping
    // copy (-Wrestrict) and the optimised build stops.
    if (name.empty())
        return com::String("_");
    return com::String(name.c_str());
}

void FrameworkApplication::numberedPath(file::Path& path, int number, const com::String& fileName)
{
    file::Path folder;
    temporaryFolder(folder);
    if (!folder.isEmpty() && !folder.endsWithCharacter('/'))
        folder.appendCharacter('/');
    folder.appendFormat("%02d/", number);
    folder.createPrivateFolder();
    path = folder;
    path.append(safeFileName(fileName));
}

com::FileStream* FrameworkApplication::createTemporaryFile(file::Path& path, const com::String& fileName)
{
    for (int number = 0; number < 100; ++number) {
        numberedPath(path, number, fileName);
        try {
            com::FileStream* made = com::FileStream::createNewPrivate(path);
            noteTemporaryWrite(path);
            return made;
        } catch (e::Win32& failure) {
            // Linux has no sharing violation: a file of that name, whoever holds it, is left
            // alone and the next folder is tried.
            if (failure.code() != platform::win32::FileExists && failure.code() != platform::win32::AlreadyExists &&
                failure.code() != platform::win32::FileNotFound)
                throw;
        }
    }
    return nullptr;
}

void FrameworkApplication::temporaryFilePath(file::Path& path, const com::String& fileName)
{
    for (int number = 0; number < 100; ++number) {
        numberedPath(path, number, fileName);
        if (!path.exists()) {
            noteTemporaryWrite(path);
            return;
        }
    }
}

}  // namespace framework
