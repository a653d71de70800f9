// A fixture that signs in against a real server's database, over the schema of SignInSchema.h,
// with a new application object for each sign-in, as each run of the program is.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationTestSupport.h"
#include "ClassificationCatalogue.h"
#include "OdbcServerFixture.h"
#include "ProcessTestSupport.h"
#include "ShellTestSupport.h"
#include "SignInSchema.h"
#include "reference/comLocadex.h"
#include "schema/ModelOfChoiceItem.h"
#include "system/comProgress.h"
#include "system/comProgressManager.h"
#include "system/comProgressNode.h"

namespace apptest {

// The captions of the steps a sign-in begins, each once, in order.
class CaptionDisplay : public com::ProgressDisplay {
public:
    void progressDidChange() override
    {
        com::ProgressChange change;
        while (takeChange(change))
            if (!change.caption.isEmpty() &&
                std::find(captions.begin(), captions.end(), change.caption.text()) == captions.end())
                captions.push_back(change.caption.text());
    }
    std::vector<std::string> captions;
};

// Signs the application in on a worker, as the login page's thread does, while the GUI thread's
// process is served; the trace of the failure, empty when signed in. The data source's mode is
// "Shared Authentication" unless given: the login is the Vanto user's, checked by its password; a
// user without a password signs in only where the server checks the login ("Server
// Authentication", which hands the Vanto sign-in no password). Without a typed name the data source
// asks for nothing and the login is the shared user. A sign-in that makes a whole schema on a busy
// machine may be given longer than a minute.
inline std::string signInOn(TestApplication& application, com::Process& process, const char* typed,
                            const char* password, const char* sharedUser = "",
                            std::vector<std::string>* captions = nullptr, int milliseconds = 60000,
                            odbc::SignOn::Mode mode = odbc::SignOn::SharedAuthentication)
{
    com::AutoreleaseScope scope;
    com::UUID identity;
    com::Retained<odbc::SignOn> source;
    source.adopt(new odbc::SignOn(identity));
    source->setName("Test Source");
    source->setType(odbc::SignOn::ODBC);
    source->setMode(mode);
    source->setPrompt(typed ? odbc::SignOn::UserNameAndPassword : odbc::SignOn::Nothing);
    source->setSharedUser(sharedUser);
    com::Retained<CaptionDisplay> display;
    display.adopt(new CaptionDisplay());
    TestApplication* signingIn = &application;
    processtest::Worker* worker = com::autorelease(new processtest::Worker([=](com::Progress* progress) {
        signingIn->connect(source, typed ? typed : "", password ? password : "", progress);
    }));
    worker->setProgress(display->rootProgress());
    worker->threadStart();
    EXPECT_TRUE(processtest::pumpUntil(
        process, [&] { return worker->finished.load(); }, milliseconds));
    if (captions)
        *captions = display->captions;
    return worker->trace_;
}

class SignInFixture : public OdbcServerTest {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        std::ofstream(catalogue, std::ios::binary) << schematest::classificationCatalogue({});
        line = std::make_unique<shelltest::CommandLine>("--catalogue=\"" + catalogue + "\"");
    }
    void TearDown() override
    {
        application.reset();
        com::Locadex::Store::setShared(nullptr);
        OdbcServerTest::TearDown();
    }

    // Signs in on a worker, as the login page's thread does, while the test serves the GUI
    // thread; the trace of the failure, empty when signed in, through the data source signInOn
    // makes.
    std::string signIn(const char* typed, const char* password, const char* sharedUser = "",
                       odbc::SignOn::Mode mode = odbc::SignOn::SharedAuthentication)
    {
        try {
            makeApplication();
        } catch (com::Exception& failure) {
            return failure.traceText().text();
        }
        return connect(typed, password, sharedUser, mode);
    }
    // A new application object, its start-up steps run, not signed in yet.
    void makeApplication()
    {
        application.reset();
        application = std::make_unique<TestApplication>();
        application->define = declareTables;
        application->connection = testsupport::connectionString(server(), databaseName);
        com::AutoreleaseScope scope;
        application->initialize();
    }
    // Signs the application in, as signIn does.
    std::string connect(const char* typed, const char* password, const char* sharedUser = "",
                        odbc::SignOn::Mode mode = odbc::SignOn::SharedAuthentication)
    {
        return signInOn(*application, process, typed, password, sharedUser, &captions, 60000, mode);
    }
    // The identity of a new row; names and values in the other session's own quoting.
    int insert(const char* table, std::vector<std::string> columns, std::vector<std::string> values)
    {
        std::string names = quoted("_ordinal"), texts = "1";
        // Tables with archived rows keep their times as well.
        if (std::string(table) == "User") {
            names += ", " + quoted("_created") + ", " + quoted("_modified");
            texts += ", CURRENT_TIMESTAMP, CURRENT_TIMESTAMP";
        }
        for (size_t i = 0; i < columns.size(); ++i) {
            names += ", " + quoted(columns[i].c_str());
            texts += ", " + values[i];
        }
        other("insert into " + quoted(table) + " (" + names + ") values (" + texts + ")");
        return std::stoi(other("select max(" + quoted("_identity") + ") from " + quoted(table)));
    }
    // A user with a person and a role of their own.
    int addUser(const std::string& login, const std::string& pass, const std::string& type = "2")
    {
        const int role = insert("Role", {"name"}, {"'R'"});
        const int person = insert("Person", {"givenName", "middleNames", "surname"}, {"'" + login + "'", "''", "''"});
        return insert("User", {"login", "pass", "person", "role", "type"},
                      {"'" + login + "'", pass, std::to_string(person), std::to_string(role), type});
    }
    std::string loginSetting()
    {
        return other("select " + quoted("json") + " from " + quoted("Setting") + " where " + quoted("name") +
                     " = 'Login'");
    }
    framework::ModelOfChoiceItem* entry(const char* name)
    {
        framework::ModelOfChoice* list = nullptr;
        framework::ModelOfChoiceItem* item = nullptr;
        EXPECT_TRUE(framework::findChoice(list, com::Atom::intern("Entry")) &&
                    list->findItemByName(item, com::Atom::intern(name)))
            << name;
        return item;
    }

    apptest::PrivateHome home;
    com::Process process;
    std::string catalogue = home.folder + "/test Catalogue.cff";
    std::unique_ptr<shelltest::CommandLine> line;
    std::unique_ptr<TestApplication> application;
    std::vector<std::string> captions;
};

}  // namespace apptest
