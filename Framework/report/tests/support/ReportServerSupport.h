// Report runs over rows on a real server: the fixture of a test over a database of its own,
// opened after the schema is declared and dropped at the end.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "QueryServerSupport.h"
#include "QueryTestSupport.h"

namespace reporttest {

class ReportServer : public querytest::BuiltSchema, public ::testing::WithParamInterface<testsupport::Server> {
protected:
    // After the tables are declared and their names completed.
    void openDatabase(char const* prefix)
    {
        onServer.open(server(), prefix);
        opened = true;
    }
    void TearDown() override
    {
        if (opened)
            onServer.close();
        BuiltSchema::TearDown();
    }

    testsupport::Server server() const { return GetParam(); }
    bool mariadb() const { return server() == testsupport::Server::MariaDB; }
    void run(std::string const& sql) { onServer.run(sql); }

    querytest::ServerDatabase onServer;
    bool opened = false;
};

using querytest::serverName;

}  // namespace reporttest
