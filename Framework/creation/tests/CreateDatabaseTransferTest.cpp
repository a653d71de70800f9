// Transfer of every row from another data source into a new database, within one server and
// across the two: rows and identities identical, identities going on after the largest, the
// source's version checked, a target that holds data refused unchanged.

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
#include "odbc/odbcLongData.h"
#include "odbc/odbcTransaction.h"
#include "schema/ModelOfTableString.h"

using namespace framework;
using creationtest::atom;

namespace {

// Statements that run through an odbc command write names in square brackets, while those handed
// to runSql use the server's own quoting: backticks for MariaDB, double quotes for PostgreSQL.
// Nothing is escaped, so a name must not contain its own quote character.
std::string quotedFor(testsupport::Server server, const char* name)
{
    return server == testsupport::Server::MariaDB ? std::string("`") + name + "`" : std::string("\"") + name + "\"";
}

// Source and target are both built by the same job from the model in SetUp, so a difference
// between their rows comes from the copying. A test fills a source with makeSource, hands it to
// prepare together with a target, compares both through rows and ends with dropSource. The target
// sits on server(), while the source may sit on either server.
class TransferServer : public creationtest::ProcessOfTheTest,
                       public OdbcServerTest,
                       public creationtest::SchemaFixture {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        // The version check compares the source's stored number with this one; the second test
        // stores 211 to be refused.
        build.setVersion(212, "");
        ModelOfChoice* kind = build.addChoice(atom("AgentKind"), false, 2);
        build.setItemIdentifier(build.addChoiceItem(kind, atom("broker")), "BR");
        build.setItemIdentifier(build.addChoiceItem(kind, atom("partner")), "PA");
        ModelOfTable* agent = build.addTable(atom("Agent"), true, false, false, false);
        // The name is not wrapped in allowNull, and the last test depends on that: a NULL here is
        // what the target refuses. The fields that are wrapped give the copy NULLs to carry.
        build.addStringField(agent, atom("name"), frameworkType::string, 16, "", 1);
        build.allowNull(build.addStringField(agent, atom("street"), frameworkType::string, 250, "", 1));
        build.addChoiceField(agent, atom("kind"), kind);
        build.allowNull(build.addChoiceField(agent, atom("state"), build.stateChoice()));
        build.allowNull(build.addMemoField(agent, atom("notes")));
        build.allowNull(build.addBinaryField(agent, atom("photo")));
        build.allowNull(build.addDateField(agent, atom("born")));
        build.allowNull(build.addTimeField(agent, atom("seen")));
        ModelOfTable* contact = build.addTable(atom("Contact"), false, false, false, false);
        build.addReferField(contact, atom("agent"), agent, 0);
    }

    // Runs the job over the database, copying from the source when one is given; the trace.
    std::string prepare(odbc::Database* target, odbc::Database* source)
    {
        com::AutoreleaseScope scope;
        // The job runs on a worker thread while the calling thread pumps the process, for at most
        // two minutes. A failure in the job is not thrown to the caller but comes back as trace
        // text, which the tests compare or search. "Old" is the name under which the job's
        // messages mention the source.
        processtest::Worker* worker = com::autorelease(new processtest::Worker([&](com::Progress* progress) {
            com::AutoreleaseScope inner;
            CreateDatabaseJob job(framework, nullptr);
            if (source)
                job.run(target->alterCommand(), progress, source, "Old");
            else
                job.run(target->alterCommand(), progress, "");
        }));
        worker->setProgress(com::autorelease(new querytest::StepDisplay())->rootProgress());
        worker->threadStart();
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(processtest::pumpUntil(
            process, [&] { return worker->finished.load(); }, 120000));
        return worker->trace_;
    }

    // A database of the test's server, opened as a target.
    com::Retained<odbc::Database> open(const std::string& name)
    {
        // The returned Retained is constructed before this scope closes, so the database already
        // has a holder when the scope ends.
        com::AutoreleaseScope scope;
        return com::Retained<odbc::Database>(
            odbc::Database::open(&critical, testsupport::connectionString(server(), name).c_str(), "t"));
    }

    // A database of its own on a server, made and filled as the old data source.
    struct Source {
        // Kept with the source because it can differ from server(), and dropSource has to reach
        // the server the database was made on.
        testsupport::Server server;
        std::string name;
        com::Retained<odbc::Database> database;
    };
    void makeSource(Source& source, testsupport::Server on)
    {
        source.server = on;
        source.name = testsupport::uniqueDatabaseName("vanto_source");
        testsupport::createDatabase(on, source.name);
        {
            com::AutoreleaseScope scope;
            source.database =
                odbc::Database::open(&critical, testsupport::connectionString(on, source.name).c_str(), "source");
        }
        // Without a source the job builds the tables from the model and fills in the choice items;
        // the inserts below look up the lowest AgentKind identity and need those rows.
        ASSERT_EQ("", prepare(source.database, nullptr));
        // 70000 characters exceed the 65535 bytes of a MariaDB TEXT column, so the notes need a
        // larger type and must be read to their end. Byte 0xE9 is an accented e in Latin-1 but is
        // not valid UTF-8 in front of an x, so a slip in character conversion can show in the
        // checksum that rows compares.
        std::string longText(70000, 'x');
        longText[10] = '\xe9';
        com::AutoreleaseScope scope;
        odbc::Command* command = source.database->alterCommand();
        odbc::Transaction transaction(command);
        // A text longer than 200 characters, as the register password's column holds.
        odbc::Char<250> street;
        // The address has 32 characters and the 218 added make 250, which fills both the buffer
        // and the column to the last place.
        street.set((std::string("12 Long Street, Fortitude Valley") + std::string(218, 'v')).c_str());
        odbc::Memo notes;
        notes.setText(longText.c_str(), int(longText.size()));
        for (int i = 1; i <= 5; ++i) {
            // Both values are bound again in each pass, since the pass before ended with
            // resetParameters. Numbers follow the question marks in the statement: 1 is the
            // street, 2 the notes.
            command->bindCharParameter(1, 1, street);
            command->bindMemoParameter(2, 1, notes);
            command->execute(com::String::formatted(
                "insert into [Agent] ([_ordinal], [_created], [_modified], [name], [street], [kind], [state], "
                "[notes], [born], [seen]) values (%d, '2024-03-05 10:11:12', '2024-03-06 01:02:03', 'Agent %d', "
                "?, (select min([_identity]) from [AgentKind]), %s, ?, '1970-01-0%d', '2024-03-05 10:11:12')",
                i, i, i == 2 ? "NULL" : "3", i));
            command->resetParameters();
        }
        // Agents 1, 3 and 5 remain. A transfer that let the target number its rows afresh would
        // give 1, 2, 3 and fail the comparison.
        command->execute("delete from [Agent] where [_identity] in (2, 4)");
        // This reference finds its agent in the target only if identity 5 was carried over, as
        // just three agents are left.
        command->execute("insert into [Contact] ([_ordinal], [agent]) values (1, 5)");
        command->execute("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled]) "
                         "values (1, 'Agent.code', 'A###', 7, 1)");
        command->execute("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled], "
                         "[share]) values (1, 'Contact.code', '', 0, 1, 'Agent.code')");
        transaction.commit();
    }
    void dropSource(Source& source)
    {
        // The connection goes first, because PostgreSQL refuses to drop a database that still has
        // sessions.
        source.database.clear();
        testsupport::dropDatabase(source.server, source.name);
    }

    // The rows of the tables as each server's client shows them, in a form both share.
    static std::string rows(testsupport::Server on, const std::string& database)
    {
        // Every statement sorts by its first column, the identity, since SQL promises no order
        // otherwise. The notes are compared by md5, which keeps texts of 70000 characters out of
        // the output. Only the columns named here take part in the comparison.
        auto q = [&](const char* name) { return quotedFor(on, name); };
        std::string text;
        for (const std::string& sql :
             {"select " + q("_identity") + ", " + q("_ordinal") + ", " + q("name") + ", " + q("street") + ", " +
                  q("kind") + ", " + q("state") + ", md5(" + q("notes") + "), " + q("born") + ", " + q("seen") + ", " +
                  q("_created") + " from " + q("Agent") + " order by 1",
              "select " + q("_identity") + ", " + q("agent") + " from " + q("Contact") + " order by 1",
              "select " + q("_identity") + ", " + q("name") + ", " + q("title") + ", " + q("identifier") + " from " +
                  q("AgentKind") + " order by 1",
              "select " + q("_identity") + ", " + q("name") + ", " + q("format") + ", " + q("previous") + ", " +
                  q("share") + " from " + q("FrameworkIdentifier") + " order by 1"})
            text += testsupport::runSql(on, database, sql);
        // The clients differ in separator and in how they show NULL. A line ending in 7 and a NULL
        // is "7|" from PostgreSQL but 7, a tab and "NULL" from MariaDB; both become 7 and a tab.
        // Test data should hold neither a bar nor the word NULL, which would be rewritten as well.
        std::replace(text.begin(), text.end(), '|', '\t');
        for (size_t at; (at = text.find("NULL")) != std::string::npos;)
            text.erase(at, 4);
        return text;
    }
};

TEST_P(TransferServer, CopiesEveryRowWithItsIdentity)
{
    // The source's server varies here and the target's with the test parameter, so the two
    // parameters together cover all four pairs. The trace names the source's server in a failure.
    for (testsupport::Server on : {testsupport::Server::MariaDB, testsupport::Server::PostgreSQL}) {
        SCOPED_TRACE(testsupport::serverName(on));
        Source source;
        makeSource(source, on);
        std::string target = testsupport::uniqueDatabaseName("vanto_target");
        testsupport::createDatabase(server(), target);
        {
            // The enclosing block lets go of this connection before the target is dropped below.
            com::Retained<odbc::Database> opened = open(target);
            EXPECT_EQ("", prepare(opened, source.database));
            std::string expected = rows(on, source.name);
            // Two blank results would also be equal, so the source must first show its last agent.
            EXPECT_NE(std::string::npos, expected.find("Agent 5"));
            EXPECT_EQ(expected, rows(server(), target));
            // Identities go on after the largest copied.
            com::AutoreleaseScope scope;
            odbc::Command* command = opened->alterCommand();
            odbc::Transaction transaction(command);
            // The one copied contact has identity 1, so the next must be 2. Identities written
            // explicitly do not move a PostgreSQL sequence, and one left at its start would hand
            // out 1 again.
            command->execute("insert into [Contact] ([_ordinal], [agent]) values (1, 1)");
            odbc::Integer identity;
            command->lastIdentity("Contact", identity);
            transaction.commit();
            EXPECT_EQ(2, identity.value());
        }
        testsupport::dropDatabase(server(), target);
        dropSource(source);
    }
}

TEST_P(TransferServer, RefusesAnotherVersionAndATargetWithData)
{
    Source source;
    makeSource(source, server());
    // Only the stored number changes; the tables still fit the model, so the refusal can come from
    // the version alone.
    testsupport::runSql(server(), source.name,
                        "update " + quotedFor(server(), "Framework") + " set " + quotedFor(server(), "version") +
                            " = 211");
    std::string trace = prepare(database, source.database);
    // Each line is searched on its own, so neither their order nor the text between them is fixed
    // by this test.
    for (const char* line : {"TRANSFER Framework version does not match", " - Framework: 211", " - Expecting: 212",
                             "TRANSFER Framework table is not available"})
        EXPECT_NE(std::string::npos, trace.find(line)) << line << "\n" << trace;
    // The version matches again, so the refusals below cannot be due to it.
    testsupport::runSql(server(), source.name,
                        "update " + quotedFor(server(), "Framework") + " set " + quotedFor(server(), "version") +
                            " = 212");

    // A database of the current version, and one without a version that holds a row.
    ASSERT_EQ("", prepare(database, nullptr));
    run("insert into [AgentKind] ([_ordinal], [abbreviation], [abbreviationIsCustom], [identifier], [name], [title], "
        "[titleIsCustom]) values (1, 'X', 0, 'XX', 'extra', 'Extra', 0)");
    // One snapshot serves both refusals below and is compared after the second.
    std::string before = rows(server(), databaseName);
    trace = prepare(database, source.database);
    EXPECT_NE(std::string::npos,
              trace.find("Cannot transfer into a database that already holds data\n - Data Source: Old"))
        << trace;
    // Now the target has no version row, yet its other rows must still count as data. The function
    // rows does not read this table, so the delete leaves the final comparison intact.
    run("delete from [Framework]");
    trace = prepare(database, source.database);
    EXPECT_NE(std::string::npos,
              trace.find("Cannot transfer into a database that already holds data\n - Data Source: Old"))
        << trace;
    EXPECT_EQ(before, rows(server(), databaseName));
    dropSource(source);
}

// Enough rows for several inserts of many rows and a last short one, with NULLs and long memos
// spread across them; then a row the target refuses in the middle of a later batch.
TEST_P(TransferServer, CopiesInBatchesAndFailsOnARowOfABatch)
{
    Source source;
    makeSource(source, server());
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = source.database->alterCommand();
        odbc::Transaction transaction(command);
        odbc::Char<200> street;
        odbc::Memo notes;
        // Numbering goes on after the five of makeSource; these 252 rows and the 3 left there make
        // 255.
        for (int i = 6; i <= 257; ++i) {
            // Each column has its own divisor, so NULLs fall in changing combinations. Row 12 has
            // no street, state, born or seen but the notes "short 12"; row 35 has NULL notes
            // although 7 divides it, because 5 is tested first. Both values are set in every pass,
            // so none is left over from the row before.
            if (i % 3 == 0)
                street.setNull();
            else
                street.setString(com::String::formatted("%d Batch Street", i));
            if (i % 5 == 0)
                notes.setNull();
            else if (i % 7 == 0)
                notes.setString(com::String::formatted("%d%s", i, std::string(5000, 'm').c_str()));
            else
                notes.setString(com::String::formatted("short %d", i));
            command->bindCharParameter(1, 1, street);
            command->bindMemoParameter(2, 1, notes);
            command->execute(com::String::formatted(
                "insert into [Agent] ([_ordinal], [_created], [_modified], [name], [street], [kind], [state], "
                "[notes], [born], [seen]) values (%d, '2024-03-05 10:11:12', '2024-03-06 01:02:03', 'Agent %d', ?, "
                "(select max([_identity]) from [AgentKind]), %s, ?, %s, %s)",
                i, i, i % 4 ? "2" : "NULL", i % 2 ? "'1999-12-31'" : "NULL", i % 6 ? "'2024-01-02 03:04:05'" : "NULL"));
            command->resetParameters();
        }
        transaction.commit();
    }
    std::string target = testsupport::uniqueDatabaseName("vanto_target");
    testsupport::createDatabase(server(), target);
    {
        com::Retained<odbc::Database> opened = open(target);
        EXPECT_EQ("", prepare(opened, source.database));
        std::string expected = rows(server(), source.name);
        EXPECT_NE(std::string::npos, expected.find("Agent 257"));
        EXPECT_EQ(expected, rows(server(), target));
    }
    testsupport::dropDatabase(server(), target);

    // A NULL name, which the target's column refuses, on the 150th row.
    auto q = [&](const char* name) { return quotedFor(server(), name); };
    // The source has to accept the NULL first. MariaDB's modify restates the whole column type,
    // while PostgreSQL drops just the constraint. The target is built from the model and keeps
    // refusing it.
    testsupport::runSql(server(), source.name,
                        "alter table " + q("Agent") +
                            (server() == testsupport::Server::MariaDB
                                 ? " modify " + q("name") + " varchar(16) null"
                                 : " alter column " + q("name") + " drop not null"));
    // Ordinals 1, 3 and 5 come first and 6 onward follow without a gap, so ordinal 152 stands at
    // place 3 + 147 = 150.
    testsupport::runSql(server(), source.name,
                        "update " + q("Agent") + " set " + q("name") + " = NULL where " + q("_ordinal") + " = 152");
    std::string trace = prepare(database, source.database);
    EXPECT_NE(std::string::npos, trace.find("Could not transfer entries\n - Table: Agent")) << trace;
    // The table's rows go in one transaction: the batch before the failing one is gone too.
    EXPECT_EQ("0\n", testsupport::runSql(server(), databaseName, "select count(*) from " + q("Agent")));
    dropSource(source);
}

// GoogleTest runs a TEST_P body only once its suite is instantiated.
ODBC_ON_BOTH_SERVERS(TransferServer);

}  // namespace
