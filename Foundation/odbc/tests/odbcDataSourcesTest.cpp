/*
 * Lists ODBC data sources from ini files made for the test, so that the result does not depend on
 * what the machine has configured. The parent test fills a temporary folder, points the ODBC
 * environment variables at it and runs the child tests in a process of their own, which starts
 * with those variables set. The child tests then walk the data sources with the iterator and
 * compare name, description and system flag as one line of text. Expected texts in them repeat the
 * names written by the parent, so both must change together.
 */
#include "odbc/odbcDataSources.h"
#include "EnvironmentScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ChildTests.h"
#include "OdbcIniFixture.h"
#include "StreamTestSupport.h"
#include "TestDatabase.h"
#include "odbc/odbcException.h"
#include "platform/KnownFolders.h"
#include "platform/System.h"

namespace odbc_data_sources_test {

using streamtest::writeFile;

// Writes the driver and data source files and runs the OdbcIniChild tests against them.
TEST(OdbcIniParent, RunsChildTests)
{
    if (odbctest::inOdbcIniChild())
        GTEST_SKIP();
    std::string folder = platform::system::mkdtemp("/tmp/vanto-odbcini.XXXXXX").value();
    // A driver name of 120 characters: the source that uses it is still listed, but with an empty
    // description, "long||0".
    std::string longDriver(120, 'D');
    writeFile(folder + "/odbcinst.ini",
              "[MariaDB Unicode]\nDriver=libmaodbc.so\n\n"
              "[SQL Server Native Client 10.0]\nDriver=/nonexistent/nc10.so\n\n"
              "[FreeTDS]\nDriver=/nonexistent/tds.so\n\n"
              "[ODBC Driver 11 for SQL Server]\nDriver=/nonexistent/msodbc11.so\n\n"
              "[Firebird/InterBase(r) driver]\nDriver=/nonexistent/fb.so\n\n"
              "[SQL Server Native Client 11.0]\nDriver=/nonexistent/nc11.so\n\n"
              "[" +
                  longDriver + "]\nDriver=/nonexistent/long.so\n");
    // "shared" stands here and in user.ini with different drivers, so a full listing must show it
    // twice.
    writeFile(folder + "/odbc.ini",
              "[Zeta]\nDriver=MariaDB Unicode\n\n"
              "[shared]\nDriver=FreeTDS\n");
    writeFile(folder + "/user.ini",
              "[shared]\nDriver=MariaDB Unicode\n\n"
              "[alpha]\nDriver=MariaDB Unicode\n\n"
              "[Zulu]\nDriver=FreeTDS\n\n"
              "[fb]\nDriver=Firebird/InterBase(r) driver\n\n"
              "[long]\nDriver=" +
                  longDriver +
                  "\n\n"
                  "[maria]\nDriver=MariaDB Unicode\nSocket=" +
                  testsupport::serverAddress(testsupport::Server::MariaDB) + "\n");
    // The password holds the characters a connection string gives meaning to, so it connects only
    // when quoted, as PWD={a;b}}c{d=e}.
    testsupport::runSql(testsupport::Server::MariaDB, "",
                        "create user if not exists 'vanto_odbc1'@'localhost' identified by 'a;b}c{d=e'");
    std::filesystem::create_directories(folder + "/data");

    platform::CapturedRun child;
    {
        testing_support::EnvironmentScope environment;
        environment.set("ODBCSYSINI", folder)
            .set("ODBCINI", folder + "/user.ini")
            .set("VANTO_ODBC_INI_CHILD", "1")
            .set("XDG_DATA_HOME", folder + "/data");
        child = testing_support::runChildTests("OdbcIniChild.*");
    }
    EXPECT_EQ(child.exitCode, 0) << child.output;
    // Skipped tests leave the exit code at 0, so a child that missed its marker variable would
    // otherwise count as a success.
    EXPECT_EQ(child.output.find("SKIPPED"), std::string::npos) << child.output;
    EXPECT_NE(child.output.find("[  PASSED  ]"), std::string::npos) << child.output;
    std::filesystem::remove_all(folder);
}

std::string listed(odbc::DataSource::Iterate& iterate)
{
    std::string text;
    odbc::DataSource* source;
    while (iterate.next(source))
        text += std::string(source->name().cString()) + "|" + source->description().cString() + "|" +
            std::to_string(source->system()) + ";";
    return text;
}

TEST(OdbcIniChild, DataSourcesInNameOrder)
{
    ODBC_INI_CHILD_ONLY();
    com::AutoreleaseScope scope;
    {
        odbc::DataSource::Iterate all;
        // Capitals sort before small letters, so Zulu precedes alpha; of two equal names the
        // user's comes before the system's.
        EXPECT_EQ(listed(all),
                  "Zeta|MariaDB Unicode|1;Zulu|FreeTDS|0;alpha|MariaDB Unicode|0;"
                  "fb|Firebird/InterBase(r) driver|0;long||0;maria|MariaDB Unicode|0;"
                  "shared|MariaDB Unicode|0;shared|FreeTDS|1;");
    }
    {
        odbc::DataSource::Iterate user(false, false);
        EXPECT_EQ(listed(user),
                  "Zulu|FreeTDS|0;alpha|MariaDB Unicode|0;fb|Firebird/InterBase(r) driver|0;"
                  "long||0;maria|MariaDB Unicode|0;shared|MariaDB Unicode|0;");
    }
    {
        odbc::DataSource::Iterate system(true, false);
        EXPECT_EQ(listed(system), "Zeta|MariaDB Unicode|1;shared|FreeTDS|1;");
    }
    {
        // Entries not taken are released with the iterator.
        odbc::DataSource::Iterate some;
        odbc::DataSource* first;
        ASSERT_TRUE(some.next(first));
        EXPECT_EQ(first->name(), "Zeta");
        EXPECT_FALSE(first->isFirebird());
    }
    odbc::DataSource::Iterate again;
    odbc::DataSource* source;
    while (again.next(source))
        if (source->name() == "fb") {
            // The library named for this driver does not exist, so the answer cannot come from
            // loading it.
            EXPECT_TRUE(source->isFirebird());
        }
}

}  // namespace odbc_data_sources_test
