// Helpers of the view page and audit tests: the program's application object over the whole
// schema, connected to a database of its own on a real server and drawing headless, with every
// right allowed until a test denies some; rows written through the server's own client; and the
// texts of the documents and menus the pages write.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ApplicationTestSupport.h"
#include "OdbcServerFixture.h"
#include "ShellPageSupport.h"
#include "ShellTestSupport.h"
#include "ToolkitTestSupport.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"
#include "definition/schemaDefinition.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcSignOn.h"
#include "platform/HeadlessWindowSystem.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"
#include "system/comProcess.h"
#include "ui/winDisplay.h"

namespace viewtest {

// The program's application with the schema of the program and no sign-in steps beyond the
// shell's: the tests give the rights themselves.
class ViewApplication : public apptest::TestApplication {
public:
    void defineSchema(framework::FrameworkBuilder& builder) override { schema::define(builder); }
    void initializeFramework() override { schema::initializeFramework(*this); }
    void declareLoginSteps(com::Progress* progress) override
    {
        framework::FrameworkApplication::declareLoginSteps(progress);
    }
    void prepareDatabase(odbc::Database* database, com::Progress* progress) override
    {
        framework::FrameworkApplication::prepareDatabase(database, progress);
    }
};

inline std::vector<framework::ModelOfChoiceItem*> itemsOf(framework::ModelOfChoice* choice)
{
    std::vector<framework::ModelOfChoiceItem*> items;
    for (com::Contains<framework::ModelOfChoice, framework::ModelOfChoiceItem>::Iterate walk(choice);
         framework::ModelOfChoiceItem* item = walk.next();)
        items.push_back(item);
    return items;
}

// Every right of role 1 allowed, then the denials given: entries whose edit right is denied, and
// reports the user may not run.
inline void grantRights(Application& application, const std::vector<framework::ModelOfChoiceItem*>& editDenied = {},
                        const std::vector<std::uint32_t>& reportsDenied = {})
{
    PermissionTables::Items items{itemsOf(schema::Entry_), itemsOf(schema::EventType_), itemsOf(schema::Feature_),
                                  schema::item::Entry_report};
    PermissionTables::Rows rows;
    for (framework::ModelOfChoiceItem* item : editDenied)
        rows.entry.push_back({item, 1, Permission::Skip, Permission::Skip, Permission::Deny, Permission::Skip});
    for (std::uint32_t report : reportsDenied)
        rows.report.push_back({nullptr, report, 1, Permission::Deny});
    application.permissions().resolve({1}, items, rows);
}

// A database of the test's own on the server, with the whole schema, and the application
// connected to it; windows are the headless system's.
class ViewServerTest : public ::testing::TestWithParam<testsupport::Server> {
protected:
    void SetUp() override
    {
        auto system = std::make_unique<platform::HeadlessWindowSystem>(&com::Process::current()->loop());
        headless = system.get();
        platform::WindowSystem::install(std::move(system));
        win::Display::installServices();
        theme = std::make_unique<testing_support::TestTheme>();
        databaseName = testsupport::uniqueDatabaseName("vanto_view");
        testsupport::createDatabase(GetParam(), databaseName);
        application = std::make_unique<ViewApplication>();
        application->connection = testsupport::connectionString(GetParam(), databaseName);
        try {
            com::AutoreleaseScope scope;
            application->initialize();
            com::UUID identity;
            com::Retained<odbc::SignOn> source;
            source.adopt(new odbc::SignOn(identity));
            source->setName("View Source");
            application->connect(source, "tester", "");
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
        grantRights(*application);
    }
    void TearDown() override
    {
        pump();
        // What the test left autoreleased (commands among it) goes while the database is there.
        processScope.pool()->drain();
        application.reset();
        platform::WindowSystem::install(nullptr);
        theme->end();
        testsupport::dropDatabase(GetParam(), databaseName);
    }

    bool isMariaDB() const { return GetParam() == testsupport::Server::MariaDB; }
    // Brackets become the server client's own quotes.
    std::string clientSql(std::string sql) const
    {
        for (char& c : sql)
            if (c == '[' || c == ']')
                c = isMariaDB() ? '`' : '"';
        return sql;
    }
    // SQL through the server's own client, as another user would run it; its output.
    std::string other(const std::string& sql) { return testsupport::runSql(GetParam(), databaseName, clientSql(sql)); }
    // The first field of the first line of a select's output.
    std::string single(const std::string& sql)
    {
        std::string out = other(sql);
        std::string first = out.substr(0, out.find_first_of("\t|\n"));
        return first == "NULL" ? "" : first;
    }
    // A new row of the table with the columns given (SQL literals), its creation and change
    // times the server's now where the table keeps them; its identity.
    int insert(framework::ModelOfTable* table, const std::vector<std::pair<std::string, std::string>>& values)
    {
        const std::string name = table->name()->text();
        std::string columns = "[_ordinal]", literals = "1";
        for (framework::ModelOfTableField* stamp : {table->createdField(), table->modifiedField()})
            if (stamp != nullptr) {
                columns += ", [" + std::string(stamp->name()->text()) + "]";
                literals += ", CURRENT_TIMESTAMP";
            }
        for (const auto& [column, literal] : values) {
            columns += ", [" + column + "]";
            literals += ", " + literal;
        }
        other("insert into [" + name + "] (" + columns + ") values (" + literals + ")");
        return std::stoi(single("select max([_identity]) from [" + name + "]"));
    }
    // The window's and the process's loops until the injected input has all been routed.
    void pump()
    {
        for (int round = 0; round < 1000; ++round) {
            const bool waiting = headless != nullptr && headless->queuedInput() > 0;
            testing_support::pumpMessages(com::Process::current()->loop());
            if (!waiting)
                break;
        }
    }

    com::Process process;
    com::AutoreleaseScope processScope;
    apptest::PrivateHome home;
    shelltest::CommandLine commandLine{"--catalogue=\"" + std::string(VANTO_CATALOGUE) + "\""};
    platform::HeadlessWindowSystem* headless = nullptr;
    std::unique_ptr<testing_support::TestTheme> theme;
    std::string databaseName;
    std::unique_ptr<ViewApplication> application;
};

}  // namespace viewtest
