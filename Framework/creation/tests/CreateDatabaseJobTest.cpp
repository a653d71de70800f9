// The creation job on real MariaDB and PostgreSQL servers: a new database, an equal, a newer and
// an older version, a Framework table without its row, a version select that fails for another
// reason, PostgreSQL's three levels of rollback on errors, and two programs preparing one new
// database at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CreationTestSupport.h"
#include "MeasureTestSupport.h"
#include "OdbcServerFixture.h"
#include "ProcessTestSupport.h"
#include "TestDatabase.h"
#include "creation/CreateDatabaseJob.h"
#include "odbc/odbcDatabase.h"
#include "schema/ModelOfTableString.h"

using namespace framework;
using creationtest::atom;

namespace {

const char* VersionSelect = "select [version] from [Framework] where [_singleton] = 0";

class JobServer : public creationtest::ProcessOfTheTest, public OdbcServerTest, public creationtest::SchemaFixture {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        build.setVersion(212, "");
        ModelOfChoice* kind = build.addChoice(atom("AgentKind"), false, 0);
        build.addChoiceItem(kind, atom("broker"));
        ModelOfTable* agent = build.addTable(atom("Agent"), false, false, false, false);
        build.addStringField(agent, atom("name"), frameworkType::string, 40, "", 1);
        build.addChoiceField(agent, atom("kind"), kind);
    }

    // Runs the job on a worker over the database given (the test's by default); the failure's
    // text, or empty. The statements go into the log, the step captions into `captions`.
    processtest::Worker* startJob(odbc::Database* target, std::vector<std::string>& log,
                                  std::vector<std::string>* captions = nullptr)
    {
        processtest::Worker* worker =
            com::autorelease(new processtest::Worker([this, target, &log](com::Progress* progress) {
                com::AutoreleaseScope scope;
                CreateDatabaseJob job(framework, nullptr);
                job.setStatementLog(&log);
                job.run(target->alterCommand(), progress, "");
            }));
        querytest::StepDisplay* display = com::autorelease(new querytest::StepDisplay());
        if (captions)
            display->onCaption = [captions](const std::string& caption) { captions->push_back(caption); };
        worker->setProgress(display->rootProgress());
        worker->threadStart();
        return worker;
    }
    std::string runJob(std::vector<std::string>& log, std::vector<std::string>* captions = nullptr,
                       odbc::Database* target = nullptr)
    {
        com::AutoreleaseScope scope;
        processtest::Worker* worker = startJob(target ? target : database.get(), log, captions);
        EXPECT_TRUE(processtest::pumpUntil(
            process, [&] { return worker->finished.load(); }, 60000));
        return worker->trace_;
    }
    std::string runJob()
    {
        std::vector<std::string> log;
        return runJob(log);
    }
    std::string storedVersion()
    {
        return other("select " + quoted("version") + " from " + quoted("Framework") + " where " + quoted("_singleton") +
                     " = 0");
    }
    static bool creates(const std::vector<std::string>& log)
    {
        return std::any_of(log.begin(), log.end(),
                           [](const std::string& statement) { return statement.rfind("create table", 0) == 0; });
    }
};

TEST_P(JobServer, NewDatabaseIsCreatedAndTheNextRunOnlyReadsTheVersion)
{
    std::vector<std::string> log, captions;
    EXPECT_EQ("", runJob(log, &captions));
    EXPECT_EQ("212\n", storedVersion());
    std::string shown = "\n";
    for (const std::string& caption : captions)
        shown += caption + "\n";
    for (const char* step : {"Find existing tables", "Create system tables", "Create choice tables",
                             "Add choice entries", "Create tables", "Create keys"})
        EXPECT_NE(std::string::npos, shown.find("\n" + std::string(step))) << step << "\n" << shown;
    EXPECT_EQ("1\n", other("select count(*) from " + quoted("AgentKind")));
    EXPECT_EQ("0\n", other("select count(*) from " + quoted("Agent")));
    EXPECT_EQ("0\n", other("select count(*) from " + quoted("FrameworkIdentifier")));
    // The identifier table's share refers to its name.
    run("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled]) values (1, "
        "'Agent.code', '###', 0, 1)");
    EXPECT_THROW(run("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled], "
                     "[share]) values (1, 'Agent.other', '', 0, 1, 'Missing')"),
                 com::Exception);

    log.clear();
    EXPECT_EQ("", runJob(log));
    EXPECT_EQ(std::vector<std::string>{VersionSelect}, log);
}

// The stored version decides: newer is refused unchanged, older runs again and changes nothing
// of a complete structure, a table without its row gets the row.
TEST_P(JobServer, TheStoredVersionDecides)
{
    ASSERT_EQ("", runJob());
    run("update [Framework] set [version] = 213");
    std::string trace = runJob();
    EXPECT_NE(std::string::npos,
              trace.find("Please update!\nThe database version is newer than expected\n - Database: 213\n - "
                         "Expected: 212"))
        << trace;
    EXPECT_EQ(std::string::npos, trace.find("Database information")) << trace;
    EXPECT_EQ("213\n", storedVersion());

    run("update [Framework] set [version] = 200");
    std::vector<std::string> log;
    EXPECT_EQ("", runJob(log));
    EXPECT_FALSE(creates(log));
    for (const std::string& statement : log)
        EXPECT_TRUE(statement.rfind("select", 0) == 0 || statement.rfind("update", 0) == 0 ||
                    statement.rfind("set lock_timeout", 0) == 0)
            << statement;
    EXPECT_EQ("212\n", storedVersion());

    run("delete from [Framework]");
    EXPECT_EQ("", runJob());
    EXPECT_EQ("212\n", storedVersion());
    EXPECT_EQ("1\n", other("select count(*) from " + quoted("Framework")));
}

// Only a missing Framework table means a new database: a select that fails for another reason
// stops the job with its context, and nothing is created.
TEST_P(JobServer, OtherVersionSelectFailuresAreRaised)
{
    run("create table [Framework] ([_ordinal] integer not null, [_identity] integer not null, [_singleton] integer "
        "not null)");
    std::vector<std::string> log;
    std::string trace = runJob(log);
    EXPECT_NE(std::string::npos, trace.find("Database information\n - Type: ")) << trace;
    EXPECT_FALSE(creates(log));
    EXPECT_EQ(std::vector<std::string>{VersionSelect}, log);
}

// Two programs preparing one new database at once both succeed; the structure is made once.
TEST_P(JobServer, TwoProgramsPrepareOneDatabaseOnce)
{
    com::Retained<odbc::Database> second;
    {
        com::AutoreleaseScope scope;
        second =
            odbc::Database::open(&critical, testsupport::connectionString(server(), databaseName).c_str(), "second");
    }
    std::vector<std::string> firstLog, secondLog;
    {
        com::AutoreleaseScope scope;
        processtest::Worker* one = startJob(database, firstLog);
        processtest::Worker* two = startJob(second, secondLog);
        EXPECT_TRUE(processtest::pumpUntil(
            process, [&] { return one->finished.load() && two->finished.load(); }, 60000));
        EXPECT_EQ("", one->trace_);
        EXPECT_EQ("", two->trace_);
    }
    EXPECT_NE(creates(firstLog), creates(secondLog));
    EXPECT_EQ("1\n", other("select count(*) from " + quoted("Framework")));
    EXPECT_EQ("212\n", storedVersion());
    second.clear();
}

ODBC_ON_BOTH_SERVERS(JobServer);

// PostgreSQL ends a transaction at a failed statement; at each of psqlODBC's levels of rollback
// on errors the job goes on past the failed version select of a new database.
class JobPostgreSql : public JobServer {};

TEST_P(JobPostgreSql, NewDatabaseAtEveryLevelOfRollbackOnErrors)
{
    for (const char* level : {"0", "1", "2"}) {
        std::string name = testsupport::uniqueDatabaseName("vanto_job");
        testsupport::createDatabase(server(), name);
        {
            com::Retained<odbc::Database> target;
            {
                com::AutoreleaseScope scope;
                std::string text = testsupport::connectionString(server(), name) + "Protocol=7.4-" + level + ";";
                target = odbc::Database::open(&critical, text.c_str(), "levels");
            }
            std::vector<std::string> log;
            EXPECT_EQ("", runJob(log, nullptr, target)) << level;
            EXPECT_TRUE(creates(log)) << level;
            EXPECT_EQ("212\n", testsupport::runSql(server(), name, "select \"version\" from \"Framework\""));
        }
        testsupport::dropDatabase(server(), name);
    }
}

INSTANTIATE_TEST_SUITE_P(Server, JobPostgreSql, ::testing::Values(testsupport::Server::PostgreSQL), serverParamName);

}  // namespace
