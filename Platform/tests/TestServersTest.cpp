#include "TestDatabase.h"

#include <gtest/gtest.h>

using testsupport::Server;

class TestServers : public ::testing::TestWithParam<Server> {};

// The servers the database tests rely on answer through their own clients, and a
// database of a test's own can be made and dropped.
TEST_P(TestServers, AnswerAndKeepDatabasesApart)
{
    Server server = GetParam();
    std::string name = testsupport::uniqueDatabaseName("servers");
    testsupport::createDatabase(server, name);
    testsupport::runSql(server, name, "CREATE TABLE t (a INTEGER)");
    testsupport::runSql(server, name, "INSERT INTO t VALUES (42)");
    EXPECT_EQ(testsupport::runSql(server, name, "SELECT a FROM t"), "42\n");
    testsupport::dropDatabase(server, name);
    EXPECT_THROW(testsupport::runSql(server, name, "SELECT 1"), std::runtime_error);
    EXPECT_NE(testsupport::connectionString(server, name).find(testsupport::serverAddress(server)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Both, TestServers, ::testing::Values(Server::MariaDB, Server::PostgreSQL),
                         [](const auto& instance) { return std::string(testsupport::serverName(instance.param)); });
