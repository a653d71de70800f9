#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "EnvironmentScope.h"
#include "OutsideTool.h"

using testsupport::Server;

class TestServers : public ::testing::TestWithParam<Server> {};

// The servers the database tests rely on answer, and a database of a test's own can be made and
// dropped.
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

// What a test reads is what the server's command-line client prints in batch mode: the tests were
// written against `mariadb -N -B` and `psql -A -t -q`, and read their output still.
TEST_P(TestServers, OutputIsTheCommandLineClientsInBatchMode)
{
    const Server server = GetParam();
    const bool maria = server == Server::MariaDB;
    const std::string name = testsupport::uniqueDatabaseName("servers");
    testsupport::createDatabase(server, name);
    auto sql = [&](const std::string& text) { return testsupport::runSql(server, name, text); };
    sql("create table t (a integer, b varchar(20))");
    EXPECT_EQ("", sql(""));
    // Every result of several statements, a row a line; NULL as each client shows it.
    EXPECT_EQ(maria ? "1\tNULL\n2\tx\n3\n" : "1|\n2|x\n3\n",
              sql("insert into t values (1, null), (2, 'x'); select a, b from t order by a; select 3"));
    // MariaDB's client escapes what would break its lines; psql prints the text as it is.
    sql(maria ? "delete from t; insert into t values (4, 'a\tb\\\\c')"
              : "delete from t; insert into t values (4, 'a\tb\\c')");
    EXPECT_EQ(maria ? "4\ta\\tb\\\\c\n" : "4|a\tb\\c\n", sql("select a, b from t"));
    // Text crosses as UTF-8.
    EXPECT_EQ("\xC3\xA9\n", sql("select '\xC3\xA9'"));
    // A failure names the server's message; MariaDB keeps what ran before it, PostgreSQL runs the
    // text as one transaction.
    try {
        sql("insert into t values (5, 'y'); select nothere from t");
        ADD_FAILURE() << "a bad statement must fail";
    } catch (const std::runtime_error& failure) {
        EXPECT_NE(std::string(failure.what()).find(maria ? "Unknown column" : "nothere"), std::string::npos)
            << failure.what();
    }
    EXPECT_EQ(maria ? "2\n" : "1\n", sql("select count(*) from t"));
    // A session's settings and open transaction do not reach the next text.
    sql(maria ? "set @kept = 7; start transaction; insert into t values (6, 'z')"
              : "set search_path = nowhere; begin; insert into public.t values (6, 'z')");
    EXPECT_EQ(maria ? "NULL\n" : "public\n", sql(maria ? "select @kept" : "select current_schema()"));
    EXPECT_EQ("0\n", sql("select count(*) from t where a = 6"));
    if (maria) {
        // The client's DELIMITER lines, around a trigger's body.
        sql("delimiter $$\ncreate trigger refuse before insert on t for each row if new.a = 9 then "
            "signal sqlstate '45000' set message_text = 'refused'; end if$$\ndelimiter ;");
        EXPECT_THROW(sql("insert into t values (9, 'no')"), std::runtime_error);
    } else {
        // Notices come first, as psql writes them unbuffered.
        EXPECT_EQ("NOTICE:  table \"nothere\" does not exist, skipping\n1\n",
                  sql("drop table if exists nothere; select 1"));
    }
    // Sessions run side by side: one waits on another's lock while a third answers.
    std::thread holder([&] {
        sql(maria ? "select get_lock('servers', 10), sleep(1), release_lock('servers')" : "select pg_sleep(1)");
    });
    EXPECT_EQ("1\n", sql("select 1"));
    holder.join();
    testsupport::dropDatabase(server, name);
}

// A database like the run's template holds what the template holds whatever the test before did
// with it: the process lends its database again once the rows, the next identities and the shape
// are put back, and a database whose shape a test changed is never lent again. The template is made
// first, by a database of its own: PostgreSQL lends only the template's copies.
TEST_P(TestServers, ADatabaseLikeTheTemplateHoldsWhatItHolds)
{
    const Server server = GetParam();
    const bool maria = server == Server::MariaDB;
    const std::string key = "servers_lending";
    auto made = [&](const std::string& name) {
        testsupport::prepareFromTemplate(server, name, key, [&] {
            // Over a copy the work is done already.
            if (testsupport::runSql(server, name,
                                    "select count(*) from information_schema.tables where table_name = 'p'") != "0\n")
                return;
            testsupport::runSql(server, name,
                                maria ? "create table p (id integer auto_increment primary key, v varchar(10));"
                                        "create table c (id integer primary key, p integer references p (id));"
                                        "insert into p (v) values ('one'), ('two'); insert into c values (1, 2)"
                                      : "create table p (id serial primary key, v varchar(10));"
                                        "create table c (id integer primary key, p integer references p (id));"
                                        "insert into p (v) values ('one'), ('two'); insert into c values (1, 2)");
        });
    };
    auto sql = [&](const std::string& name, const std::string& text) {
        return testsupport::runSql(server, name, text);
    };
    const std::string maker = testsupport::databaseLike(server, "servers", key);
    made(maker);
    testsupport::dropDatabase(server, maker);

    const std::string first = testsupport::databaseLike(server, "servers", key);
    made(first);
    // A table of many rows is emptied whole, one of a few row by row; both come back.
    sql(first,
        std::string("update p set v = 'changed' where id = 1; insert into p (v) values ('three'), ('four');") +
            (maria ? "insert into p (v) select 'many' from seq_1_to_2000;"
                   : "insert into p (v) select 'many' from generate_series(1, 2000);") +
            "delete from c; insert into c values (5, 1)");
    testsupport::dropDatabase(server, first);

    const std::string second = testsupport::databaseLike(server, "servers", key);
    made(second);
    EXPECT_EQ(first, second) << "the process lends its database again";
    EXPECT_EQ(maria ? "1\tone\n2\ttwo\n" : "1|one\n2|two\n", sql(second, "select id, v from p order by id"));
    EXPECT_EQ(maria ? "1\t2\n" : "1|2\n", sql(second, "select id, p from c"));
    // The next identity is the template's, not the one the first test moved it to.
    EXPECT_EQ("3\n",
              sql(second,
                  maria ? "insert into p (v) values ('x'); select last_insert_id()"
                        : "insert into p (v) values ('x') returning id"));
    sql(second, "alter table c add column note varchar(5)");
    testsupport::dropDatabase(server, second);

    const std::string third = testsupport::databaseLike(server, "servers", key);
    made(third);
    EXPECT_NE(second, third) << "a database whose shape changed is dropped";
    EXPECT_EQ("2\n", sql(third, "select count(*) from p"));
    EXPECT_EQ(maria ? "id\np\n" : "id\np\n",
              sql(third,
                  maria ? "select column_name from information_schema.columns where table_schema = database()"
                          " and table_name = 'c' order by ordinal_position"
                        : "select column_name from information_schema.columns where table_name = 'c'"
                          " order by ordinal_position"));
    testsupport::dropDatabase(server, third);
}

// A database given back unchanged is lent again without its shape digested whole, on the word of
// its files on the server; every kind of change of its shape still keeps it from being lent again,
// and a change made and undone, or of what the shape does not hold, is found to be no change.
TEST(TestServersMariaDB, EveryChangeOfShapeKeepsTheDatabaseFromBeingLentAgain)
{
    const Server server = Server::MariaDB;
    const std::string key = "servers_files";
    auto lent = [&] {
        const std::string name = testsupport::databaseLike(server, "shape", key);
        testsupport::prepareFromTemplate(server, name, key, [&] {
            testsupport::runSql(server, name,
                                "create table if not exists sp (id integer auto_increment primary key, v varchar(10));"
                                "create table if not exists sc (id integer primary key, p integer references sp (id))");
        });
        return name;
    };
    testsupport::dropDatabase(server, lent());
    const struct {
        const char* change;
        bool lentAgain;
    } cases[] = {
        {"insert into sp (v) values ('row'); delete from sc", true},
        {"alter table sp add column n integer; alter table sp drop column n", true},
        {"alter table sp add column n integer", false},
        {"alter table sp add column n integer first", false},
        {"alter table sp alter column v set default 'd'", false},
        {"alter table sp modify v varchar(11)", false},
        {"alter table sp comment = 'noted'", true},
        {"create index sp_v on sp (v)", false},
        {"alter table sc add constraint c_positive check (id > 0)", false},
        {"alter table sc add constraint c_again foreign key (p) references sp (id)", false},
        {"create trigger p_named before insert on sp for each row set new.v = 'x'", false},
        {"create view pv as select id from sp", false},
        {"create table q (id integer)", false},
        {"rename table sc to sd", false},
        {"create procedure noted() select 1", false},
        {"create function one() returns integer return 1", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.change);
        // Given back once unchanged, so that its files' mark is the one taken as it was put back.
        const std::string name = lent();
        testsupport::dropDatabase(server, name);
        ASSERT_EQ(name, lent());
        testsupport::runSql(server, name, each.change);
        testsupport::dropDatabase(server, name);
        const std::string next = lent();
        EXPECT_EQ(each.lentAgain, next == name);
        EXPECT_EQ("sc\nsp\n",
                  testsupport::runSql(server, next,
                                      "select table_name from information_schema.tables where table_schema"
                                      " = database() order by table_name"));
        EXPECT_EQ("0\n", testsupport::runSql(server, next, "select count(*) from sp"));
        testsupport::dropDatabase(server, next);
    }
}

namespace {

const std::string poolKey = "servers_pool";
const char* const poolChild = "VANTO_TEST_POOL_CHILD";

std::string pooledLikeTheTemplate()
{
    const std::string name = testsupport::databaseLike(Server::MariaDB, "pool", poolKey);
    testsupport::prepareFromTemplate(Server::MariaDB, name, poolKey, [&] {
        testsupport::runSql(Server::MariaDB, name, "create table if not exists pp (id integer primary key)");
    });
    return name;
}

}  // namespace

// Run by the case below as a process of its own: one database given back, one still lent at the end.
TEST(TestServersMariaDBChild, EndsWithADatabaseGivenBackAndOneLent)
{
    if (!std::getenv(poolChild))
        GTEST_SKIP() << "runs as the second program of TestServersMariaDB only";
    const std::string given = pooledLikeTheTemplate();
    const std::string lent = pooledLikeTheTemplate();
    testsupport::dropDatabase(Server::MariaDB, given);
    testsupport::runSql(Server::MariaDB, lent, "insert into pp values (1)");
    std::printf("given\t%s\nlent\t%s\n", given.c_str(), lent.c_str());
}

// A database put back outlives the process that had it, for the run's next process; one still lent
// when its process ends is dropped, whatever its test did to it.
TEST(TestServersMariaDB, ADatabaseGivenBackIsTheNextProcesssAndOneLentIsDropped)
{
    testsupport::dropDatabase(Server::MariaDB, pooledLikeTheTemplate());
    // The other process uses this one's server, the run's or the one this process started.
    const char* const socket = "VANTO_TEST_MARIADB_SOCKET";
    const bool shared = std::getenv(socket) != nullptr;
    ::setenv(socket, testsupport::serverAddress(Server::MariaDB).c_str(), 1);
    ::setenv(poolChild, "1", 1);
    const platform::CapturedRun run = testing_support::runTool(
        {"/proc/self/exe", "--gtest_filter=TestServersMariaDBChild.EndsWithADatabaseGivenBackAndOneLent"});
    ::unsetenv(poolChild);
    if (!shared)
        ::unsetenv(socket);
    ASSERT_EQ(0, run.exitCode) << run.output;
    auto named = [&](const std::string& what) {
        const std::size_t at = run.output.find(what + "\t");
        return at == std::string::npos
            ? std::string()
            : run.output.substr(at + what.size() + 1, run.output.find('\n', at) - at - what.size() - 1);
    };
    const std::string given = named("given"), lent = named("lent");
    ASSERT_FALSE(given.empty()) << run.output;
    auto exists = [](const std::string& name) {
        return testsupport::runSql(Server::MariaDB, "",
                                   "select count(*) from information_schema.schemata where schema_name = '" + name +
                                       "'") == "1\n";
    };
    EXPECT_FALSE(exists(lent));
    // This process's own copy first, then the one the other process left.
    const std::string own = pooledLikeTheTemplate();
    const std::string next = pooledLikeTheTemplate();
    EXPECT_EQ(given, next);
    EXPECT_EQ("0\n", testsupport::runSql(Server::MariaDB, next, "select count(*) from pp"));
    testsupport::dropDatabase(Server::MariaDB, next);
    testsupport::dropDatabase(Server::MariaDB, own);
}

namespace {

const char* const startChild = "VANTO_TEST_START_CHILD";

}  // namespace

// Run by the case below as a process of its own, with no servers of the run: the servers it starts
// fail, and it prints the failure.
TEST(TestServersStartChild, PrintsWhyItsServersDidNotStart)
{
    if (!std::getenv(startChild))
        GTEST_SKIP() << "runs as the second program of TestServersStart only";
    try {
        testsupport::runSql(Server::MariaDB, "", "select 1");
        std::printf("started\n");
    } catch (const std::runtime_error& failure) {
        std::printf("%s\n", failure.what());
    }
}

// A program that cannot start its servers says why in the server's own words, and leaks nothing
// on the way (the child's leak check at its end). Its tools/test-servers is the real one over a
// folder whose MariaDB data folder is taken by a file.
TEST(TestServersStart, AFailedStartNamesWhyAndLeaksNothing)
{
    const std::string source = std::getenv("VANTO_SOURCE_DIR") ? std::getenv("VANTO_SOURCE_DIR") : VANTO_SOURCE_DIR;
    char folder[] = "/tmp/vanto-start-XXXXXX";
    ASSERT_NE(nullptr, ::mkdtemp(folder));
    const std::string fake = std::string(folder) + "/source";
    std::filesystem::create_directories(fake + "/tools");
    {
        std::ofstream script(fake + "/tools/test-servers");
        script << "#!/bin/sh\n[ \"$1\" = start ] && mkdir -p \"$2/mariadb\" && echo taken > \"$2/mariadb/data\"\nexec "
               << source << "/tools/test-servers \"$@\"\n";
    }
    std::filesystem::permissions(fake + "/tools/test-servers", std::filesystem::perms::owner_all);
    testing_support::EnvironmentScope environment;
    environment.unset("VANTO_TEST_MARIADB_SOCKET").unset("VANTO_TEST_PGSQL_SOCKET_DIR");
    environment.set("VANTO_SOURCE_DIR", fake).set(startChild, "1");
    const platform::CapturedRun run = testing_support::runTool(
        {"/proc/self/exe", "--gtest_filter=TestServersStartChild.PrintsWhyItsServersDidNotStart"});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    EXPECT_EQ(0, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("Could not start the test database servers in /tmp/vanto-servers."))
        << run.output;
    EXPECT_NE(std::string::npos, run.output.find("mariadb-install-db failed in ")) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("Can't create database directory")) << run.output;
}

namespace {

const char* const killedChild = "VANTO_TEST_KILLED_CHILD";

}  // namespace

// Run by the case below as a process of its own: it starts private servers, says where, and ends
// as a killed program does, running no destructor.
TEST(TestServersKilledChild, StartsItsServersAndEndsUnclean)
{
    if (!std::getenv(killedChild))
        GTEST_SKIP() << "runs as the second program of TestServersKilled only";
    testsupport::runSql(Server::MariaDB, "", "select 1");
    std::printf("socket=%s\n", testsupport::serverAddress(Server::MariaDB).c_str());
    std::fflush(stdout);
    std::_Exit(0);
}

// A test program that ends without its destructors (killed at its time limit, aborting) leaves no
// server behind: the servers it started for itself stop once it has gone.
TEST(TestServersKilled, APrivateServersFolderGoesWithItsProgram)
{
    testing_support::EnvironmentScope environment;
    environment.unset("VANTO_TEST_MARIADB_SOCKET").unset("VANTO_TEST_PGSQL_SOCKET_DIR").set(killedChild, "1");
    const platform::CapturedRun run = testing_support::runTool(
        {"/proc/self/exe", "--gtest_filter=TestServersKilledChild.StartsItsServersAndEndsUnclean"});
    const std::size_t at = run.output.find("socket=");
    ASSERT_NE(std::string::npos, at) << run.output;
    const std::string socket = run.output.substr(at + 7, run.output.find('\n', at) - at - 7);
    const std::filesystem::path folder = std::filesystem::path(socket).parent_path().parent_path();
    ASSERT_EQ(0u, folder.string().rfind("/tmp/vanto-servers.", 0)) << socket;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::filesystem::exists(folder) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(std::filesystem::exists(folder)) << folder << " is still there a minute after its program ended";
}

INSTANTIATE_TEST_SUITE_P(Both, TestServers, ::testing::Values(Server::MariaDB, Server::PostgreSQL),
                         [](const auto& instance) { return std::string(testsupport::serverName(instance.param)); });

// PostgreSQL's put-back keeps its session on the database for the next test, and the rows it puts
// back carry its own transaction: a later test's change is still seen, a sequence moved by an
// insert rolled back is put back, and a session left on the database (here one still running a
// statement) still has the database dropped.
TEST(TestServersPostgreSQL, EachTestsChangeIsPutBackAndASessionLeftOpenDropsTheDatabase)
{
    const Server server = Server::PostgreSQL;
    const std::string key = "servers_lending_again";
    auto lend = [&] {
        const std::string name = testsupport::databaseLike(server, "servers", key);
        testsupport::prepareFromTemplate(server, name, key, [&] {
            if (testsupport::runSql(server, name, "select count(*) from pg_tables where tablename = 'p'") != "0\n")
                return;
            testsupport::runSql(server, name,
                                "create table p (id serial primary key, v varchar(10));"
                                "insert into p (v) values ('one'), ('two')");
        });
        return name;
    };
    auto sql = [&](const std::string& name, const std::string& text) {
        return testsupport::runSql(server, name, text);
    };
    testsupport::dropDatabase(server, lend());

    const std::string first = lend();
    for (const char* change : {"delete from p where id = 2", "update p set v = 'changed' where id = 1",
                               "begin; insert into p (v) values ('gone'); rollback"}) {
        sql(first, change);
        testsupport::dropDatabase(server, first);
        EXPECT_EQ(first, lend()) << change;
        EXPECT_EQ("1|one\n2|two\n", sql(first, "select id, v from p order by id")) << change;
    }
    EXPECT_EQ("3\n", sql(first, "insert into p (v) values ('x') returning id"));
    testsupport::dropDatabase(server, first);

    const std::string again = lend();
    EXPECT_EQ(first, again);
    std::thread open([&] {
        try {
            sql(again, "select pg_sleep(5)");
        } catch (const std::runtime_error&) {
            // Ended by the drop.
        }
    });
    while (sql("", "select count(*) from pg_stat_activity where query = 'select pg_sleep(5)'") != "1\n")
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    testsupport::dropDatabase(server, again);
    open.join();
    const std::string next = lend();
    EXPECT_NE(again, next) << "a database with a session open is dropped";
    EXPECT_EQ("2\n", sql(next, "select count(*) from p"));
    testsupport::dropDatabase(server, next);
}
