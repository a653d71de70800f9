// The application shell that every program of the system derives from.
//
// It owns what the program needs before any record is read: the temporary folder, the user's
// name, the catalogue file, the command-line options, the known data sources, the schema, and the
// connected database with the data source it was opened from. It runs the start-up steps in a
// fixed order, connects with a user name and password, prepares the database, and hands out
// statements to the rest of the program. The program's application object overrides the hooks
// and calls the base versions from its overrides.
//
// Every object member is retained by the application. The application's critical section guards
// the start-up steps and the logged-in state; connect runs on the login worker thread and opens and
// prepares the database outside the lock, storing it under the lock only when no other connect was
// first, so a late login thread never replaces the database in use.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "creation/CreateDatabaseHooks.h"
#include "io/filePath.h"
#include "query/FrameworkQuery.h"
#include "system/comApplication.h"
#include "system/comArgument.h"

namespace cat {
class Schema;
}

namespace com {
class FileStream;
class Progress;
}  // namespace com

namespace odbc {
class Command;
class Database;
class SignOn;
class SignOnSet;
}  // namespace odbc

namespace qv {
class Page;
}

namespace framework {

class Framework;
class FrameworkBuilder;
class ModelOfTableField;

class FrameworkApplication : public com::Application, public CreateDatabaseHooks {
public:
    static constexpr int StartupSteps = 6;

    FrameworkApplication(const char* name, const char* registryName = nullptr, const char* dataKeyName = nullptr);
    ~FrameworkApplication() override;

    // The application object as a FrameworkApplication; e::Assertion when it is another kind.
    static FrameworkApplication* singleton();

    // The hooks of the database creation job and its schema writer are those of
    // CreateDatabaseHooks, empty here; the program's application object overrides them.

    // The folder of temporary files: the application's own temporary folder here.
    virtual void temporaryFolder(file::Path& folder);
    using com::Application::temporaryFolder;
    // Command-line hooks: each clears handled() for an argument it does not take.
    virtual void handleSwitch(const com::String& name);
    virtual void handleSwitchOther(const com::String& text);
    virtual void handleOption(const com::String& name, const com::String& value);
    // The options handleOption takes, for the program's usage text.
    static std::span<const com::Argument::Help> options();
    // Called once the catalogue path is computed, before the command line is read.
    virtual void adjustCatalogue();
    // The application declares its whole schema here; the builder's framework is the current one.
    virtual void defineFramework(FrameworkBuilder& builder);
    // The last start-up step.
    virtual void initializeFramework();
    // "Prepare database structure", "Load Choice items", "Default identifiers"; overrides call
    // this first and then add their own.
    virtual void declareLoginSteps(com::Progress* progress);
    // Begins the three login steps: the structure (the creation job over the schema, when there is
    // one), the choice items, the default identifiers.
    virtual void prepareDatabase(odbc::Database* database, com::Progress* progress);
    // The first of them: the creation job brings the database's structure to the schema's. Test
    // applications that make one schema in many databases copy what the job made once instead.
    virtual void prepareStructure(odbc::Database* database, com::Progress* structure);
    // The table of commit marks (odbc/odbcTransaction.h), which a schema may hold.
    static constexpr const char* CommitMarksTable = "CommitMark";
    // After the structure: where the schema holds the commit marks, the database keeps them from
    // now on and clears those of a month ago.
    void keepCommitMarks(odbc::Database* database);
    // Opens the database of a data source that carries the login, autoreleased.
    virtual odbc::Database* openDatabase(odbc::SignOn* signOn);
    // The logins that could not sign in through the data source as it is defined, read from its
    // database, for the page that edits it to name them: none here, nor where its server checks
    // the login; the application's users without a password where its password alone would. A
    // failure to reach the database passes on.
    virtual std::vector<com::String> loginsShutOutBy(odbc::SignOn& signOn);
    // Who is signed in to the data source's database now, read from it, each as the question
    // before a restore names them ("kim since 02/01/2027 09:00:00"): none here; the application's
    // users whose session still beats. A failure to reach the database passes on.
    virtual std::vector<com::String> signedInTo(odbc::SignOn& signOn);
    // The tables whose rows stand for the programs signed in to a database, not for its records:
    // a restore leaves them empty, so that nobody signed in when the backup was made seems to be
    // so still. None here; the application's sessions.
    virtual std::vector<com::String> sessionTables();

    // Runs the start-up steps not yet done; a failed step is retried by the next call.
    void initialize();
    // The argument loop (start-up step 3).
    void parseCommandLine();
    // Until logged in: the login page as the single step of a process started under the page.
    bool startLogin(qv::Page* page);
    // For a LocalDB data source in use: its backup page pushed on the page.
    void startBackupLocalDB(qv::Page* page);
    // Signs on and takes the database into use, unless already logged in.
    void connect(odbc::SignOn* dataSource, const com::String& userName, const com::String& password,
                 com::Progress* progress);
    void connect(odbc::SignOn* dataSource, const com::String& userName, const com::String& password);
    // Builds the schema through defineFramework; a catalogue that lacks a classification of the
    // schema leaves it unset.
    void initializeBuiltInFramework();

    // Commands of the connected database, autoreleased; e::Assertion "_database!=0" before.
    odbc::Command* alterCommand();
    odbc::Command* queryCommand();

    bool isLocalDB();
    void closeCatalogue();
    // Opens the catalogue at its path again, for the schema's classifications too (after a
    // replacement of the file that failed, or succeeded); nothing when one is open.
    void reopenCatalogue();
    // A new file in the first numbered sub-folder ("00/" to "99/") of the temporary folder where
    // the name is free, created exclusively (an existing file is never truncated) and the user's
    // alone, as the reports and letters written there are; null when every folder already has one.
    com::FileStream* createTemporaryFile(file::Path& path, const com::String& fileName);
    // The path of the name in the first numbered sub-folder where it does not exist yet (the one
    // in "99/" when every folder has it).
    void temporaryFilePath(file::Path& path, const com::String& fileName);
    // The names of both are made from titles that hold the user's data (a type's name, a
    // trainer's), so each is first made one plain name of that folder: every path separator and
    // control character becomes "_", leading dots go (no "..", no hidden file), and the name is
    // cut to MaxFileNameLength characters keeping its extension; nothing left gives "_".
    static constexpr int MaxFileNameLength = 80;
    static com::String safeFileName(const com::String& fileName);

    bool handled() const { return _handled; }
    void setHandled(bool handled) { _handled = handled; }
    cat::Schema* catalogue() const { return _catalogue; }
    const file::Path& cataloguePath() const { return _cataloguePath; }
    odbc::Database* database() const { return _database; }
    odbc::SignOn* dataSource() const { return _dataSource; }
    const com::String& dataSourceName() const { return _dataSourceName; }
    odbc::SignOnSet* dataSourceSet() const { return _dataSourceSet; }
    Framework* framework() const { return _framework; }
    const file::Path& frameworkPath() const { return _frameworkPath; }
    int initializationStep() const { return _initializationStep; }
    bool loggedIn() const { return _loggedIn; }
    const com::String& transferViaOdbc() const { return _transferViaOdbc; }
    const com::String& userName() const { return _userName; }
    const com::String& windowsUserName() const { return _windowsUserName; }

protected:
    void setCataloguePath(const file::Path& path) { _cataloguePath = path; }

private:
    void runStep(int step);
    // The numbered sub-folder of the temporary folder, made when missing, and the name in it.
    void numberedPath(file::Path& path, int number, const com::String& fileName);

    bool _handled = false;
    com::Retained<cat::Schema> _catalogue;
    file::Path _cataloguePath;
    com::Retained<odbc::Database> _database;
    // The commands that report and formula queries run on, over the connected database.
    std::unique_ptr<DatabaseQueryCommands> _queryCommands;
    com::Retained<odbc::SignOn> _dataSource;
    com::String _dataSourceName;
    com::Retained<odbc::SignOnSet> _dataSourceSet;
    com::Retained<Framework> _framework;
    file::Path _frameworkPath;
    int _initializationStep = 0;
    bool _loggedIn = false;
    com::String _transferViaOdbc;
    com::String _userName;
    com::String _windowsUserName;
};

}  // namespace framework
