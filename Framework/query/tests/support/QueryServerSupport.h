// A database of its own on one of the real test servers, for the tests that run queries and
// reports over rows: made empty with a unique name, the running queries' commands set on it, and
// dropped again at the end.
#pragma once

#include <memory>
#include <string>

#include "OdbcServerFixture.h"
#include "TestDatabase.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "query/FrameworkQuery.h"

namespace querytest {

class ServerDatabase {
public:
    // A new database on the server named after the prefix; the running queries use it.
    void open(testsupport::Server on, char const* prefix)
    {
        server = on;
        name = testsupport::uniqueDatabaseName(prefix);
        testsupport::createDatabase(server, name);
        {
            com::AutoreleaseScope opening;
            database = odbc::Database::open(&critical(), testsupport::connectionString(server, name).c_str(), "shown");
        }
        commands = std::make_unique<framework::DatabaseQueryCommands>(database);
        framework::FrameworkQueryCommands::setCurrent(commands.get());
    }
    void close()
    {
        framework::FrameworkQueryCommands::setCurrent(nullptr);
        commands.reset();
        database.clear();
        testsupport::dropDatabase(server, name);
    }
    bool mariadb() const { return server == testsupport::Server::MariaDB; }
    // A statement in the program's SQL, [brackets] for names, which the command layer quotes.
    void run(std::string const& sql)
    {
        com::AutoreleaseScope scope;
        database->queryCommand()->execute(sql.c_str());
    }

    testsupport::Server server = testsupport::Server::MariaDB;
    std::string name;
    com::Retained<odbc::Database> database;
    std::unique_ptr<framework::DatabaseQueryCommands> commands;

private:
    // Outlives the fixture's autorelease pool, whose commands still use it when it drains.
    static com::Critical& critical()
    {
        static com::Critical shared;
        return shared;
    }
};

inline std::string serverName(const ::testing::TestParamInfo<testsupport::Server>& info)
{
    return testsupport::serverName(info.param);
}

}  // namespace querytest
