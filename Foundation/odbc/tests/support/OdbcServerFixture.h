#pragma once
// A database of its own on each real server, opened through the database layer.

#include <gtest/gtest.h>

#include <string>

#include "TestDatabase.h"
#include "core/comCritical.h"
#include "core/comObject.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"

class OdbcServerTest : public ::testing::TestWithParam<testsupport::Server> {
protected:
    void SetUp() override
    {
        if (structureKey)
            databaseName = testsupport::databaseLike(server(), "vanto_odbc2", structureKey);
        else {
            databaseName = testsupport::uniqueDatabaseName("vanto_odbc2");
            testsupport::createDatabase(server(), databaseName);
        }
        std::string text = testsupport::connectionString(server(), databaseName);
        // Opened in a scope of its own, so that only the fixture holds it.
        com::AutoreleaseScope opening;
        database = odbc::Database::open(&critical, text.c_str(), "shown");
    }
    void TearDown() override
    {
        database.clear();
        testsupport::dropDatabase(server(), databaseName);
    }
    testsupport::Server server() const { return GetParam(); }
    // Set by a fixture whose database gets its tables from testsupport::prepareFromTemplate.
    const char* structureKey = nullptr;
    bool isMariaDB() const { return server() == testsupport::Server::MariaDB; }
    // Runs SQL (brackets allowed) on a query command of its own.
    void run(const char* sql)
    {
        com::AutoreleaseScope scope;
        database->queryCommand()->execute(sql);
    }
    std::string other(const std::string& sql) { return testsupport::runSql(server(), databaseName, sql); }
    // Ends the session of the command's connection from the server's side.
    void killSession(odbc::Command* command)
    {
        command->execute(isMariaDB() ? "select CONNECTION_ID()" : "select pg_backend_pid()");
        ASSERT_TRUE(command->fetch());
        odbc::Integer id;
        command->getInteger(1, id);
        command->reset();
        std::string session = std::to_string(id.value());
        other(isMariaDB() ? "KILL " + session : "select pg_terminate_backend(" + session + ")");
    }
    // The statements the server prepared for the command's connection, read on a further command
    // of it: MariaDB's count of preparations, or on PostgreSQL each prepared statement whose text
    // is like the pattern with the executions it has had, one a line in the order of the texts.
    std::string preparations(odbc::Command* command, const char* pattern)
    {
        com::AutoreleaseScope scope;
        odbc::Command* reader = command->newCommand();
        std::string found;
        odbc::Char<200> text;
        if (isMariaDB()) {
            reader->execute("show session status like 'Com_stmt_prepare'");
            while (reader->fetch()) {
                reader->getChar(2, text);
                found += text.text();
            }
        } else {
            std::string sql = "select statement || ': ' || (generic_plans + custom_plans) from pg_prepared_statements "
                              "where statement like '";
            reader->execute((sql + pattern + "' order by statement").c_str());
            while (reader->fetch()) {
                reader->getChar(1, text);
                found += std::string(text.text()) + "\n";
            }
        }
        reader->reset();
        return found;
    }
    // The table of commit marks, kept by the database from now on.
    void keepCommitMarks()
    {
        com::AutoreleaseScope scope;
        odbc::createCommitMarks(*database->queryCommand(), "CommitMark");
        database->setCommitMarks("CommitMark");
    }
    // What the bytes of the connection's commit under way hold (called from its beforeNextCommit
    // hook), for a relay to cut at: the mark's token where MariaDB's commit runs the statement its
    // session prepared, whose execution holds no text, else "COMMIT".
    std::string commitBytes(odbc::Connection& connection) const
    {
        const odbc::CommitMark* mark = connection.committing();
        return isMariaDB() && mark && mark->slot != 0 ? mark->token : "COMMIT";
    }
    // A table name quoted for the other session's own client.
    std::string quoted(const char* table) const
    {
        return isMariaDB() ? std::string("`") + table + "`" : std::string("\"") + table + "\"";
    }

    com::Critical critical;
    com::AutoreleaseScope fixtureScope;
    std::string databaseName;
    com::Retained<odbc::Database> database;
};

inline std::string serverParamName(const ::testing::TestParamInfo<testsupport::Server>& info)
{
    return testsupport::serverName(info.param);
}

#define ODBC_ON_BOTH_SERVERS(suite)                                                                                    \
    INSTANTIATE_TEST_SUITE_P(Servers, suite,                                                                           \
                             ::testing::Values(testsupport::Server::MariaDB, testsupport::Server::PostgreSQL),         \
                             serverParamName)

// A suite whose cases are the same on every server (a statement's text in the other dialects, a
// drawing of a page): MariaDB's alone, rather than a case that skips itself on PostgreSQL.
#define ODBC_ON_MARIADB(suite)                                                                                         \
    INSTANTIATE_TEST_SUITE_P(Servers, suite, ::testing::Values(testsupport::Server::MariaDB), serverParamName)
