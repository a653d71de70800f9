// A database of the program's whole schema on each real server, an application signed in to it as
// a user of the database, and a start page in a window from which a test pushes the page it
// tests. The first sign-in makes every table; a test adds its users with the plain record classes
// (`save` fills what they require), signs one in and shows the start page.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "ApplicationTestSupport.h"
#include "OdbcServerFixture.h"
#include "RawCatalogue.h"
#include "RecordServerSupport.h"
#include "ShellPageSupport.h"
#include "SignInFixture.h"
#include "WindowTestSupport.h"
#include "definition/schemaDefinition.h"
#include "records/SuburbValue.h"
#include "toolkit/qvPageController.h"
#include "ui/themeTheme.h"

namespace apptest {

// A session row of the user, started two minutes ago, whose last beat is that old by the server's
// clock: the statement for the server's own client.
inline std::string sessionRowSql(bool mariaDB, int user, int age)
{
    const std::string now = mariaDB ? "CURRENT_TIMESTAMP" : "LOCALTIMESTAMP";
    auto ago = [&](int seconds) {
        return mariaDB ? now + " - interval " + std::to_string(seconds) + " second"
                       : now + " - interval '" + std::to_string(seconds) + " seconds'";
    };
    auto quoted = [&](const char* name) {
        return mariaDB ? "`" + std::string(name) + "`" : "\"" + std::string(name) + "\"";
    };
    return "insert into " + quoted("Session") + " (" + quoted("_ordinal") + ", " + quoted("_created") + ", " +
        quoted("_modified") + ", " + quoted("user") + ", " + quoted("start") + ", " + quoted("heartbeat") +
        ") values (1, " + now + ", " + now + ", " + std::to_string(user) + ", " + ago(120) + ", " + ago(age) + ")";
}

class SchemaPageServerTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        structureKey = "signin";
        OdbcServerTest::SetUp();
        ASSERT_EQ("", signIn(nullptr));
    }
    void TearDown() override
    {
        closeStart();
        if (application)
            application->closeDisplay();
        application.reset();
        OdbcServerTest::TearDown();
    }
    // The pages the test holds, let go once their window is gone.
    virtual void dropPages() {}
    // The start page's window gone, the pages let go, and the theme with them.
    void closeStart()
    {
        {
            com::AutoreleaseScope scope;
            if (start && start->controller() && start->controller()->window())
                start->controller()->window()->destroy();
            pump();
            shelltest::unwindChain(start);
            dropPages();
            start.clear();
            pump();
        }
        theme.reset();
    }

    // Signs in anew as the login typed (none: the data source's own sign-in) with the password
    // typed (none: an empty one beside a typed login); the trace of a failure, else empty.
    // Through a data source of the mode (signInOn); a user without a password signs in where the
    // server checks the login.
    std::string signIn(const char* typed, const char* password = nullptr,
                       odbc::SignOn::Mode mode = odbc::SignOn::SharedAuthentication)
    {
        com::AutoreleaseScope scope;
        application.reset();
        application = std::make_unique<apptest::TestApplication>();
        application->define = [](framework::FrameworkBuilder& builder) { schema::define(builder); };
        application->connection = testsupport::connectionString(server(), databaseName);
        application->structureSource = {server(), databaseName, structureKey};
        try {
            application->initialize();
        } catch (com::Exception& failure) {
            return failure.traceText().text();
        }
        // The first sign-in makes every table of the schema: minutes on a busy machine.
        std::string trace = apptest::signInOn(*application, process, typed,
                                              password    ? password
                                                  : typed ? ""
                                                          : nullptr,
                                              "", nullptr, 600000, mode);
        if (trace.empty() && application->database() == nullptr)
            return "not signed in";
        return trace;
    }
    // The display, the theme and the start page, shown.
    void showStart()
    {
        application->openDisplay();
        theme = std::make_unique<theme::Theme>();
        start.adopt(new shelltest::HomePage());
        start->startToInteract();
        pump();
    }
    void pump()
    {
        processtest::pumpUntil(
            process, [] { return false; }, 100);
    }
    // Pumps until the thread of the start window's fore page has ended (at most a minute): its
    // end comes through the loop of the GUI thread's process object.
    void waitForForeThread()
    {
        qv::PageController* controller = start->controller();
        for (int i = 0; i < 6000 && controller->foreThread(); ++i) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        pump();
    }

    // Saves the record in a transaction of its own, its required values filled first.
    void save(fabrication::Record& record)
    {
        com::AutoreleaseScope scope;
        recordclassestest::fillRequired(record, [this](framework::ModelOfTable* table) { return rowOf(table); });
        // The suburb of an address is a kind of its own.
        for (fabrication::ValueContainer::Values::Iterate walk(&record); fabrication::Value* value = walk.next();)
            if (auto* suburb = dynamic_cast<fabrication::SuburbValue*>(value); suburb && suburb->isNull())
                suburb->set(com::String("x"));
        recordclassestest::saveReported(application->database(), record);
    }
    // One row a table, made once, for the references the tests do not look at.
    int rowOf(framework::ModelOfTable* table)
    {
        int& made = shared[table];
        if (made != 0)
            return made;
        for (const recordclassestest::RawClass& each : recordclassestest::rawClasses)
            if (*each.table == table) {
                std::unique_ptr<fabrication::Record> record = each.make();
                save(*record);
                made = record->identity();
                return made;
            }
        ADD_FAILURE() << "no plain record class for " << table->name()->text();
        return 0;
    }

    apptest::PrivateHome home;
    com::Process process;
    // What the test makes autoreleased goes when it ends.
    com::AutoreleaseScope testScope;
    shelltest::CommandLine commandLine{"--catalogue=\"" + std::string(VANTO_CATALOGUE) + "\""};
    std::unique_ptr<apptest::TestApplication> application;
    std::unique_ptr<theme::Theme> theme;
    com::Retained<shelltest::HomePage> start;
    // The rows `rowOf` made, by table.
    std::map<framework::ModelOfTable*, int> shared;
};

}  // namespace apptest
