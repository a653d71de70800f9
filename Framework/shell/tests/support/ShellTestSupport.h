// Helpers of the application shell's tests: a private key store and temporary folder for the
// length of a test, the process's command line set from a text, and a small application derived
// from the shell whose hooks count their calls and can be told to fail.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "EnvironmentScope.h"
#include "FolderTestSupport.h"
#include "TestDatabase.h"
#include "builder/FrameworkBuilder.h"
#include "core/comException.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcSignOn.h"
#include "platform/KeyStore.h"
#include "platform/System.h"
#include "shell/FrameworkApplication.h"
#include "system/comArgument.h"
#include "system/comProgress.h"

namespace shelltest {

// Where a test application's database gets its structure: the creation job on the database itself
// (no key), or a copy of what the job made once in the run for the key (testsupport's
// prepareFromTemplate), for the fixtures that make the whole schema in database after database.
struct StructureSource {
    testsupport::Server server = testsupport::Server::MariaDB;
    std::string database;
    std::string key;

    void prepare(const std::function<void()>& job) const
    {
        if (key.empty())
            job();
        else
            testsupport::prepareFromTemplate(server, database, key, job);
    }
};

// The current user's keys and the application data below a folder of the test's own.
class PrivateFolders {
public:
    PrivateFolders()
    {
        folder = platform::system::mkdtemp("/tmp/vanto-shell-XXXXXX").value();
        platform::KeyStore::setPath(platform::KeyStore::Root::CurrentUser, folder + "/CurrentUser.keys");
        environment.set("XDG_DATA_HOME", folder + "/data").set("XDG_CONFIG_HOME", folder + "/config");
    }
    ~PrivateFolders()
    {
        platform::KeyStore::setPath(platform::KeyStore::Root::CurrentUser, "");
        testing_support::removeTree(folder);
    }
    PrivateFolders(const PrivateFolders&) = delete;
    PrivateFolders& operator=(const PrivateFolders&) = delete;

    std::string folder;
    testing_support::EnvironmentScope environment;
};

// The process's arguments for the length of a scope (after the program's path).
class CommandLine {
public:
    explicit CommandLine(const std::string& arguments)
    {
        com::Argument::clearAll();
        com::Argument::parseCommandLine(("program " + arguments).c_str());
    }
    ~CommandLine() { com::Argument::clearAll(); }
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;
};

class TestApplication : public framework::FrameworkApplication {
public:
    TestApplication() : FrameworkApplication("Vanto") {}
    int main() override { return 0; }

    void adjustCatalogue() override { ++adjusted; }
    void initializeFramework() override
    {
        ++frameworkRuns;
        if (frameworkFailures > 0) {
            --frameworkFailures;
            throw e::Failure("The schema is not ready");
        }
        initializeBuiltInFramework();
    }
    void defineFramework(framework::FrameworkBuilder& builder) override
    {
        if (define)
            define(builder);
    }
    // Without the database's structure (made by the creation job) the choice items cannot load:
    // tests of the pages may pass the preparation by.
    void prepareDatabase(odbc::Database* database, com::Progress* progress) override
    {
        if (prepare)
            FrameworkApplication::prepareDatabase(database, progress);
    }
    void prepareStructure(odbc::Database* database, com::Progress* structure) override
    {
        if (beforeStructure)
            beforeStructure();
        structureSource.prepare([&] { FrameworkApplication::prepareStructure(database, structure); });
    }
    odbc::Database* openDatabase(odbc::SignOn* signOn) override
    {
        ++opened;
        if (beforeOpen)
            beforeOpen();
        if (connection.empty())
            return FrameworkApplication::openDatabase(signOn);
        return odbc::Database::open(&critical(), connection.c_str(), signOn->name());
    }
    std::vector<com::String> loginsShutOutBy(odbc::SignOn& signOn) override
    {
        return shutOut ? shutOut(signOn) : FrameworkApplication::loginsShutOutBy(signOn);
    }
    std::vector<com::String> signedInTo(odbc::SignOn& signOn) override
    {
        return signedIn ? signedIn(signOn) : FrameworkApplication::signedInTo(signOn);
    }
    std::vector<com::String> sessionTables() override { return sessions; }

    int adjusted = 0;
    int frameworkRuns = 0;
    int frameworkFailures = 0;
    std::function<void(framework::FrameworkBuilder&)> define;
    std::atomic<int> opened = 0;
    std::function<void()> beforeOpen;
    // What loginsShutOutBy answers (none when empty).
    std::function<std::vector<com::String>(odbc::SignOn&)> shutOut;
    // What signedInTo answers (none when empty), and what sessionTables does.
    std::function<std::vector<com::String>(odbc::SignOn&)> signedIn;
    std::vector<com::String> sessions;
    // Runs as the structure's preparation begins (a failure thrown from it fails the preparation).
    std::function<void()> beforeStructure;
    bool prepare = true;
    StructureSource structureSource;
    // Where openDatabase connects, whatever the data source says (the test servers listen on
    // private sockets that no data source definition names); the data source itself when empty.
    std::string connection;
};

}  // namespace shelltest
