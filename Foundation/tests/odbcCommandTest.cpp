/*
 * Tests odbc::Command at two levels. The OdbcCommandText tests need no server: they check how
 * bracketed names, paging and identity queries are written for each product, using a command
 * without a connection. The parameterised tests run real statements through the fixture's database
 * and often check the outcome from a second session. The command suite runs on MariaDB and
 * PostgreSQL, the character set suite on MariaDB alone.
 */
#include <gtest/gtest.h>

#include "OdbcServerFixture.h"
#include "odbcConnection.h"
#include "odbcException.h"

namespace {

TEST(OdbcCommandText, BracketsBecomeTheDialectsQuotesOutsideLiterals)
{
    // Declared before the command, which gets its address, so that it is destroyed after it.
    com::Critical critical;
    com::Retained<odbc::Command> command;
    command.adopt(new odbc::Command(&critical));
    struct Case {
        const char* text;
        const char* mysql;
        const char* standard;
    } cases[] = {
        {"select [Name] from [Person] where [Name] = '[x]'", "select `Name` from `Person` where `Name` = '[x]'",
         "select \"Name\" from \"Person\" where \"Name\" = '[x]'"},
        {"select 'it''s [a]', [b]", "select 'it''s [a]', `b`", "select 'it''s [a]', \"b\""},
        {"select [a] where x = 'open [b]", "select `a` where x = 'open [b]", "select \"a\" where x = 'open [b]"},
        {"", "", ""},
    };
    // A doubled quote does not end a literal, so [a] in 'it''s [a]' stays as it is. A literal that
    // is never closed runs to the end of the text.
    for (const Case& c : cases) {
        // Starting from -1 shows that the call sets the length. Each bracket becomes one quote
        // character, so the result is as long as the source.
        int length = -1;
        EXPECT_STREQ(c.mysql, command->bracketsForMySql(c.text, length)) << c.text;
        EXPECT_EQ(int(strlen(c.text)), length);
        EXPECT_STREQ(c.standard, command->bracketsForStandard(c.text, length)) << c.text;
    }
    int length = 5;
    EXPECT_EQ(nullptr, command->bracketsForMySql(nullptr, length));
    // The buffer grows for long texts and keeps room for the terminating NUL.
    std::string longText(64, '[');
    // Brackets are replaced one by one without being paired, so 64 opening brackets give 64
    // quotes.
    EXPECT_EQ(std::string(64, '`'), command->bracketsForMySql(longText.c_str(), length));
    std::string longer(200, ']');
    EXPECT_EQ(std::string(200, '"'), command->bracketsForStandard(longer.c_str(), length));
}

TEST(OdbcCommandText, ChangeStatementsAreFoundAfterWhiteSpaceAndComments)
{
    struct Case {
        const char* text;
        bool change;
    } cases[] = {
        {"UPDATE [x] set a = 1", true},
        {"insert into x values (1)", true},
        {"Delete from x", true},
        {" update x set a = 1", true},
        {"\n\t-- note\n  delete from x", true},
        {"/* why */ update x set a = 1", true},
        {"select * from x", false},
        {"/* unclosed update", false},
        {"", false},
        {nullptr, false},
    };
    // The first word decides, in either case, once white space and both kinds of comment are
    // skipped. A comment that is never closed hides the rest, so its update does not count.
    for (const Case& c : cases)
        EXPECT_EQ(c.change, odbc::Command::isChangeStatement(c.text)) << (c.text ? c.text : "(null)");
}

TEST(OdbcCommandText, PagingFollowsEachProduct)
{
    com::String select("select [a] from [b]");
    struct Case {
        int kind;
        int limit;
        int skip;
        const char* expected;
    } cases[] = {
        {odbc::Firebird, 10, 20, "select first 10 skip 20 [a] from [b]"},
        {odbc::Firebird, 10, 0, "select first 10 [a] from [b]"},
        {odbc::MySql, 10, 20, "select [a] from [b] limit 20, 10"},
        {odbc::MySql, 10, 0, "select [a] from [b] limit 10"},
        {odbc::SqlServer, 10, 20, "select top 30 [a] from [b]"},
        {odbc::SqlServer, 10, 0, "select top 10 [a] from [b]"},
        {odbc::PostgreSql, 10, 20, "select [a] from [b]"},
        {odbc::Access, 10, 20, "select [a] from [b]"},
        {odbc::MySql, 0, 20, "select [a] from [b]"},
        {odbc::SqlServer, -1, 0, "select [a] from [b]"},
    };
    // Firebird takes the numbers right after select, MySQL at the end with the skip first. SQL
    // Server gets only a top of limit plus skip (10 + 20 = 30), so its result still begins with
    // the rows to be skipped. PostgreSQL and Access texts stay unchanged, and so does any text
    // whose limit is 0 or negative, even with a skip of 20.
    for (const Case& c : cases)
        EXPECT_STREQ(c.expected, odbc::Command::limitedText(c.kind, select, c.limit, c.skip).cString())
            << c.kind << " " << c.limit << " " << c.skip;
}

TEST(OdbcCommandText, IdentityQueriesOfEachProduct)
{
    com::Critical critical;
    com::Retained<odbc::Command> command;
    command.adopt(new odbc::Command(&critical));
    com::String table("Person");
    // Firebird fetches its number before the insert, the others read it afterwards; an empty query
    // means that the product does not use that way.
    EXPECT_STREQ("select GEN_ID(\"Person_\", 1) from RDB$DATABASE",
                 command->nextIdentityQuery(odbc::Firebird, table).cString());
    EXPECT_TRUE(command->nextIdentityQuery(odbc::SqlServer, table).isEmpty());
    EXPECT_TRUE(command->nextIdentityQuery(odbc::MySql, table).isEmpty());
    EXPECT_TRUE(command->lastIdentityQuery(odbc::Firebird, table).isEmpty());
    EXPECT_STREQ("select LAST_INSERT_ID()", command->lastIdentityQuery(odbc::MySql, table).cString());
    // currval takes the sequence name as a string literal. The double quotes inside it keep the
    // capital letters, which PostgreSQL would otherwise fold to lower case.
    EXPECT_STREQ("select currval('\"Person___identities\"')",
                 command->lastIdentityQuery(odbc::PostgreSql, table).cString());
    EXPECT_STREQ("select @@identity", command->lastIdentityQuery(odbc::SqlServer, table).cString());
    EXPECT_STREQ("select @@identity", command->lastIdentityQuery(odbc::UnknownDbms, table).cString());

    // The 5 must still be there after the exception: a failed call may not touch the caller's
    // value.
    odbc::Integer identity(5);
    try {
        command->lastIdentity(table, identity);
        FAIL() << "no exception";
    } catch (const e::Failure& failure) {
        EXPECT_NE(nullptr, strstr(failure.traceText().cString(), "odbc::Command is not connected"));
    }
    EXPECT_EQ(5, identity.value());
}

TEST(OdbcCommandText, LabelsOfInformationTypes)
{
    EXPECT_STREQ("DBMS", odbc::Connection::infoLabel(17));
    EXPECT_STREQ("Driver Manager Version", odbc::Connection::infoLabel(171));
    EXPECT_EQ(nullptr, odbc::Connection::infoLabel(3));
    EXPECT_STREQ("Batch Row Count", odbc::Connection::maskLabel(120));
    EXPECT_STREQ("Batch Support", odbc::Connection::maskLabel(121));
    // 17 has a plain label but no mask label, so the two lookups are separate.
    EXPECT_EQ(nullptr, odbc::Connection::maskLabel(17));
}

using OdbcCommandServer = OdbcServerTest;

TEST_P(OdbcCommandServer, BracketedNamesReachTheServerAndLiteralsStay)
{
    // A MariaDB server counts as MySql, which selects backquotes and the limit clause.
    EXPECT_EQ(isMariaDB() ? odbc::MySql : odbc::PostgreSql, database->queryConnection(0)->dbmsKind());
    run("create table [Person] ([Id] int primary key, [Name] varchar(40))");
    // The brackets inside the literal must pass unchanged, while those around the names turn into
    // the server's quotes.
    run("insert into [Person] ([Id], [Name]) values (1, '[not a name]')");
    // Opened before the command is obtained, so that autoreleased objects stay alive until the end
    // of the test.
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    command->execute("select [Name] from [Person] where [Id] = 1");
    ASSERT_TRUE(command->fetch());
    odbc::Char<40> text;
    ASSERT_TRUE(command->getChar(1, text));
    EXPECT_STREQ("[not a name]", text.text());
    EXPECT_FALSE(command->fetch());
    command->reset();
    // The case of the bracketed name survives the quoting.
    std::string tables = other(isMariaDB() ? "show tables" : "select tablename from pg_tables where tablename = 'Person'");
    // Without quotes PostgreSQL would have stored the name as person, and this search would fail.
    EXPECT_NE(std::string::npos, tables.find("Person"));
}

TEST_P(OdbcCommandServer, UpdateOfNoRowReportsNothingChanged)
{
    run("create table [T] ([Id] int primary key, [V] int)");
    run("insert into [T] values (1, 10)");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    // execute raises an exception when an update or delete touches no row; executeDirect reports
    // the same result through its flag.
    EXPECT_THROW(command->execute("UPDATE [T] set [V] = 2 where [Id] = 99"), e::NothingChanged);
    // The leading comment must not hide the update from the check for change statements.
    EXPECT_THROW(command->execute("  /* check */ update [T] set [V] = 2 where [Id] = 99"), e::NothingChanged);
    EXPECT_THROW(command->execute("delete from [T] where [Id] = 99"), e::NothingChanged);
    bool nothingChanged = false;
    command->executeDirect("update [T] set [V] = 2 where [Id] = 99", nothingChanged);
    EXPECT_TRUE(nothingChanged);
    command->execute("update [T] set [V] = 3 where [Id] = 1");
    // The flag is still true from the update before, so the select has to set it back to false
    // itself.
    command->executeDirect("select [V] from [T]", nothingChanged);
    EXPECT_FALSE(nothingChanged);
    command->reset();
    // This text does not pass through the command, so its names need the server's quotes already.
    EXPECT_EQ("3\n", other("select " + quoted("V") + " from " + quoted("T")));
}

TEST_P(OdbcCommandServer, ParametersAndTypedReadsRoundTrip)
{
    run("create table [P] ([Id] int primary key, [Name] varchar(40), [Born] date)");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    odbc::Integer id(7);
    odbc::Char<40> name;
    // The quote and the semicolon would break a pasted statement. Bound as a parameter, the text
    // is plain data and comes back unchanged.
    name.set("Ann O'Neil; drop table P");
    // The command works with the bound variables, so id and name are filled before execute and
    // stay in scope through it.
    command->bindIntegerParameter(1, 1, id);
    command->bindCharParameter(2, 1, name);
    command->execute("insert into [P] ([Id], [Name]) values (?, ?)");
    command->reset();
    command->execute("select [Id], [Name], [Born] from [P]");
    odbc::Integer readId;
    odbc::Char<40> readName;
    // Columns 1 and 2 are bound before fetch, which fills them. Column 3 is read afterwards with
    // getDate; it is null because the insert leaves Born out.
    command->bindInteger(1, readId);
    command->bindChar(2, readName);
    ASSERT_TRUE(command->fetch());
    EXPECT_EQ(7, readId.value());
    EXPECT_STREQ("Ann O'Neil; drop table P", readName.text());
    odbc::Date born;
    born.setNull();
    command->getDate(3, born);
    EXPECT_TRUE(born.isNull());
    command->reset();
}

TEST_P(OdbcCommandServer, ConstraintViolationsRaiseTheirKinds)
{
    run("create table [Parent] ([Id] int primary key)");
    run("create table [Child] ([Id] int primary key, [ParentId] int, constraint [FK_Child_Parent] foreign key ([ParentId]) references [Parent] ([Id]))");
    run("insert into [Parent] values (1)");
    // This row makes the last delete below fail, since it refers to parent 1.
    run("insert into [Child] values (1, 1)");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    // Each statement breaks one rule: key 1 exists already, parent 5 does not exist, and parent 1
    // still has a child.
    EXPECT_THROW(command->execute("insert into [Parent] values (1)"), e::Duplicate);
    EXPECT_THROW(command->execute("insert into [Child] values (2, 5)"), e::ReferenceMissing);
    EXPECT_THROW(command->execute("delete from [Parent] where [Id] = 1"), e::StillReferenced);
    // The command stays usable after a failure.
    command->reset();
    command->execute("insert into [Parent] values (2)");
}

TEST_P(OdbcCommandServer, PagingAndLastIdentity)
{
    if (isMariaDB())
        run("create table [N] ([Id] int auto_increment primary key, [V] int)");
    else {
        // The sequence name is the table name followed by ___identities, the same name that
        // lastIdentity builds for currval. With another name the insert would work but reading the
        // number would fail.
        run("create sequence [N___identities]");
        run("create table [N] ([Id] int primary key default nextval('\"N___identities\"'), [V] int)");
    }
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    odbc::Integer identity;
    for (int i = 1; i <= 5; ++i) {
        // Neither server hands out a number before the insert, so the call answers false and the
        // table fills in Id itself.
        EXPECT_FALSE(command->nextIdentity("N", identity));
        command->execute(com::String::formatted("insert into [N] ([V]) values (%d)", i * 10));
        command->reset();
        // Both servers keep this number per session, so it has to be asked for on the connection
        // that did the insert.
        command->lastIdentity("N", identity);
        EXPECT_EQ(i, identity.value());
    }
    com::String sql("select [V] from [N] order by [V]");
    // Asks for two rows after skipping one, and may rewrite sql itself. MariaDB gets " limit 1, 2"
    // and returns 20 and 30; for PostgreSQL the text stays as it was and all five rows arrive, so
    // there the caller has to do the paging.
    command->executeLimited(sql, 2, 1);
    std::vector<int> seen;
    odbc::Integer value;
    while (command->fetch()) {
        command->getInteger(1, value);
        seen.push_back(value.value());
    }
    command->reset();
    if (isMariaDB()) {
        EXPECT_STREQ("select [V] from [N] order by [V] limit 1, 2", sql.cString());
        EXPECT_EQ((std::vector<int>{20, 30}), seen);
    } else {
        EXPECT_STREQ("select [V] from [N] order by [V]", sql.cString());
        EXPECT_EQ((std::vector<int>{10, 20, 30, 40, 50}), seen);
    }
}

// TEST_P only describes the tests; this line creates the ones that run, once for each server.
ODBC_ON_BOTH_SERVERS(OdbcCommandServer);

}  // namespace

namespace {

using OdbcCharsetServer = OdbcServerTest;

TEST_P(OdbcCharsetServer, WindowsTextIsStoredExactly)
{
    run("create table [C] ([Id] int primary key, [Name] varchar(40))");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    odbc::Char<40> name;
    // In Windows-1252 the byte 80 is the euro sign, while in Latin-1 it is a control character, so
    // this text tells the two apart. A hex escape goes on as long as hex digits follow; here a
    // blank or the v ends it.
    name.set("Caf\xe9 \x80 na\xefve");
    command->bindCharParameter(1, 1, name);
    command->execute("insert into [C] values (1, ?)");
    command->reset();
    // The other session reads UTF-8.
    EXPECT_EQ("Café € naïve\n", other("select " + quoted("Name") + " from " + quoted("C")));
    command->execute("select [Name] from [C]");
    ASSERT_TRUE(command->fetch());
    odbc::Char<40> read;
    command->getChar(1, read);
    // The same bytes must come back, which shows that the conversion is undone on reading as well.
    EXPECT_STREQ("Caf\xe9 \x80 na\xefve", read.text());
    command->reset();
}

// Only MariaDB is listed, so these tests do not run against PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Servers, OdbcCharsetServer, ::testing::Values(testsupport::Server::MariaDB), serverParamName);

}  // namespace
