// A server test whose records use the application's own database: a test application connected
// to the server's database of the test, after the test has made its tables.
#pragma once

#include <gtest/gtest.h>

#include "OdbcServerFixture.h"
#include "ShellTestSupport.h"
#include "system/comProcess.h"

namespace recordtest {

class ApplicationServerTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        try {
            prepare();
            connectApplication();
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
    }
    // The test's tables and rows, made on the test's own connection.
    virtual void prepare() = 0;

    shelltest::PrivateFolders folders;
    com::Process process;
    // The process makes a pool stack of its own: what the fixture makes is released here.
    com::AutoreleaseScope processScope;
    shelltest::TestApplication application;

private:
    void connectApplication()
    {
        application.connection = testsupport::connectionString(server(), databaseName);
        com::UUID identity;
        com::Retained<odbc::SignOn> source;
        source.adopt(new odbc::SignOn(identity));
        application.connect(source, "tester", "");
    }
};

}  // namespace recordtest
