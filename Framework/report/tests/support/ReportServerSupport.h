// Report runs over rows on a real server: a database of its own for each test, made after the
// schema is declared and dropped at the end, the commands of the framework's queries over it, and
// SQL written with [brackets] for either server's quotes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OdbcServerFixture.h"
#include "QueryTestSupport.h"
#include "TestDatabase.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "query/FrameworkQuery.h"

namespace reporttest {

class ReportServer : public querytest::BuiltSchema, public ::testing::WithParamInterface<testsupport::Server> {
protected:
    // After the tables are declared and their names completed.
    void openDatabase(char const* prefix)
    {
        databaseName = testsupport::uniqueDatabaseName(prefix);
        testsupport::createDatabase(server(), databaseName);
        {
            com::AutoreleaseScope opening;
            database = odbc::Database::open(&critical(), testsupport::connectionString(server(), databaseName).c_str(),
                                            "shown");
        }
        commands = std::make_unique<framework::DatabaseQueryCommands>(database);
        framework::FrameworkQueryCommands::setCurrent(commands.get());
    }
    void TearDown() override
    {
        framework::FrameworkQueryCommands::setCurrent(nullptr);
        commands.reset();
        database.clear();
        if (!databaseName.empty())
            testsupport::dropDatabase(server(), databaseName);
        BuiltSchema::TearDown();
    }

    testsupport::Server server() const { return GetParam(); }
    bool mariadb() const { return server() == testsupport::Server::MariaDB; }
    void run(std::string sql)
    {
        for (char& c : sql)
            if (c == '[' || c == ']')
                c = mariadb() ? '`' : '"';
        com::AutoreleaseScope scope;
        database->queryCommand()->execute(sql.c_str());
    }

    static com::Critical& critical()
    {
        static com::Critical shared;
        return shared;
    }

    std::string databaseName;
    com::Retained<odbc::Database> database;
    std::unique_ptr<framework::DatabaseQueryCommands> commands;
};

inline std::string serverName(const ::testing::TestParamInfo<testsupport::Server>& info)
{
    return testsupport::serverName(info.param);
}

}  // namespace reporttest
