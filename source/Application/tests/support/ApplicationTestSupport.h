// Helpers of the application's tests: an application of the program's own class whose schema,
// database and program folder a test chooses, and a private home folder (desktop, documents, key
// stores, data folders) for the length of a test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "EnvironmentScope.h"
#include "FolderTestSupport.h"
#include "SchemaDefinitionSupport.h"
#include "ShellTestSupport.h"
#include "builder/FrameworkBuilder.h"
#include "formats/Json.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcSignOn.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/KeyStore.h"
#include "platform/LocalDbServer.h"
#include "platform/System.h"
#include "system/comProcess.h"
#include "toolkit/qvPage.h"

namespace apptest {

// The policy in use loaded from the JSON object text: what the text leaves out takes its default.
inline void usePolicy(const char* json)
{
    json::JsonObject* object = nullptr;
    ASSERT_TRUE(json::Json::parse(com::String(json))->isObject(object)) << json;
    Policy::global().load(object);
}

class TestApplication : public Application {
public:
    explicit TestApplication(bool preview = false) : Application(preview)
    {
        // The application builds the framework: a test program's own schema of earlier tests goes.
        schemadefinitiontest::releaseBuiltSchema();
    }

    void defineSchema(framework::FrameworkBuilder& builder) override
    {
        if (define)
            define(builder);
    }
    // The test servers listen on private sockets that no data source names: the connection
    // string wins.
    odbc::Database* openSignOnDatabase(odbc::SignOn* signOn) override
    {
        if (connection.empty())
            return Application::openSignOnDatabase(signOn);
        return odbc::Database::open(&critical(), connection.c_str(), signOn->name());
    }
    void prepareStructure(odbc::Database* database, com::Progress* structure) override
    {
        structureSource.prepare([&] { Application::prepareStructure(database, structure); });
    }
    void programFolder(file::Path& folder) const override
    {
        if (programFolderText.empty())
            Application::programFolder(folder);
        else
            folder = programFolderText.c_str();
    }
    // Windows are the headless system's pictures.
    bool openDisplay() override
    {
        headless = new platform::HeadlessWindowSystem(&com::Process::current()->loop());
        platform::WindowSystem::install(std::unique_ptr<platform::WindowSystem>(headless));
        return true;
    }
    void closeDisplay() override
    {
        platform::WindowSystem::install(nullptr);
        headless = nullptr;
    }

    // The update step opens a page of its own without asking the update server; the check is
    // done once it is open, as the real one clears the flag when it has run.
    void showUpdatePage(qv::Page* console) override
    {
        ++updatePages;
        setUpdateCheckPending(false);
        console->pushPage(PageFactories::placeholder("UpdatePage"));
    }

    std::function<void(framework::FrameworkBuilder&)> define;
    int updatePages = 0;
    std::string connection;
    shelltest::StructureSource structureSource;
    std::string programFolderText;
    platform::HeadlessWindowSystem* headless = nullptr;
};

// HOME, the XDG folders and the key stores below a folder of the test's own; the desktop and the
// documents folder are HOME/Desktop and HOME/Documents.
class PrivateHome {
public:
    PrivateHome()
    {
        folder = platform::system::mkdtemp("/tmp/vanto-application-XXXXXX").value();
        environment.set("HOME", folder)
            .set("XDG_CONFIG_HOME", folder + "/config")
            .set("XDG_DATA_HOME", folder + "/data")
            .set("XDG_CONFIG_DIRS", folder + "/machine")
            .set("XDG_DATA_DIRS", folder + "/shared");
        platform::KeyStore::setPath(platform::KeyStore::Root::CurrentUser, folder + "/CurrentUser.keys");
        platform::KeyStore::setPath(platform::KeyStore::Root::LocalMachine, folder + "/LocalMachine.keys");
    }
    ~PrivateHome()
    {
        // A LocalDB server started on the home's data ends with it, not at the process's end, when
        // the data it runs on has gone.
        platform::LocalDbServer::releaseUnder(folder);
        platform::KeyStore::setPath(platform::KeyStore::Root::CurrentUser, "");
        platform::KeyStore::setPath(platform::KeyStore::Root::LocalMachine, "");
        testing_support::removeTree(folder);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    // A 32-bit value under the application's key of the machine's store.
    void setMachineValue(const char* name, std::uint32_t value)
    {
        std::string data(4, '\0');
        std::memcpy(data.data(), &value, 4);
        setMachine(name, platform::REG_DWORD, data);
    }
    // A string value there.
    void setMachineText(const char* name, const std::string& text)
    {
        setMachine(name, platform::REG_SZ, text + std::string(1, '\0'));
    }
    void setMachine(const char* name, std::uint32_t kind, const std::string& data)
    {
        {
            platform::KeyFile machine(folder + "/LocalMachine.keys", true);
            const std::string key = "Software\\Tessaveron\\Vanto";
            ASSERT_EQ(machine.createKey(key), platform::KeyFile::Success);
            ASSERT_EQ(machine.setValue(key, name, kind, data), platform::KeyFile::Success);
        }
        // The store reads the file again.
        platform::KeyStore::setPath(platform::KeyStore::Root::LocalMachine, folder + "/LocalMachine.keys");
    }

    std::string desktop() const { return folder + "/Desktop"; }
    std::string documents() const { return folder + "/Documents"; }

    std::string folder;
    testing_support::EnvironmentScope environment;
};

}  // namespace apptest
