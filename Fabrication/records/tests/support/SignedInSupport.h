// A server test whose records use the application's own database: a database of its own over the
// test's, handed to the records as the shell hands over the one it signs in to, after the test has
// made its tables.
#pragma once

#include <gtest/gtest.h>

#include "OdbcServerFixture.h"
#include "query/ApplicationDatabase.h"
#include "system/comProcess.h"

namespace recordtest {

// The application's database for the length of a test, with the commands the shell hands out.
class SignedIn : public com::DisableCopying {
public:
    void open(const std::string& connection)
    {
        com::AutoreleaseScope opening;
        database = odbc::Database::open(&critical, connection.c_str(), "shown");
        framework::ApplicationDatabase::set(database);
    }
    void close()
    {
        framework::ApplicationDatabase::release(database.get());
        database.clear();
    }
    ~SignedIn() { close(); }

    odbc::Command* alterCommand() { return framework::ApplicationDatabase::alterCommand(); }
    odbc::Command* queryCommand() { return framework::ApplicationDatabase::queryCommand(); }

    com::Critical critical;
    com::Retained<odbc::Database> database;
};

class ApplicationServerTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        try {
            prepare();
            application.open(testsupport::connectionString(server(), databaseName));
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
    }
    void TearDown() override
    {
        application.close();
        OdbcServerTest::TearDown();
    }
    // The test's tables and rows, made on the test's own connection.
    virtual void prepare() = 0;

    com::Process process;
    // The process makes a pool stack of its own: what the fixture makes is released here.
    com::AutoreleaseScope processScope;
    SignedIn application;
};

}  // namespace recordtest
