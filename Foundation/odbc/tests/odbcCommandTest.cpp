/*
 * Checks commands and connections in two parts. The first needs no server: commands without a
 * connection, and static functions, turn names, limits and identities into the SQL of each
 * product. The second runs on real servers through the fixture: run() prepares tables, a command
 * from `database` binds, executes, fetches and is reset, and other() tells what another session
 * sees. Bound buffers are read or written when the statement runs or fetches, so they must live
 * until then, and a reset must come before the command's next use with other bindings.
 */
#include <gtest/gtest.h>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "FailureText.h"
#include "OdbcServerFixture.h"
#include "odbc/odbcCommandResetting.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcException.h"
#include "odbc/odbcLongData.h"

namespace odbc_command_test {

TEST(OdbcCommandText, BracketsBecomeTheDialectsQuotesOutsideLiterals)
{
    // Translating text needs no connection, so a command made from a lock alone will do.
    com::Critical critical;
    com::Retained<odbc::Command> command;
    command.adopt(new odbc::Command(&critical));
    // In the second case the doubled quote of 'it''s does not end the literal, so [a] keeps its
    // brackets and only [b] is a name. In the third the literal is never closed, and the rest of
    // the text counts as part of it.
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
    for (const Case& c : cases) {
        // Starts at -1 so that the check below proves the call sets it. One quote replaces one
        // bracket, so the length is that of the text given.
        int length = -1;
        EXPECT_STREQ(c.mysql, command->bracketsForMySql(c.text, length)) << c.text;
        EXPECT_EQ(int(strlen(c.text)), length);
        EXPECT_STREQ(c.standard, command->bracketsForStandard(c.text, length)) << c.text;
    }
    int length = 5;
    EXPECT_EQ(nullptr, command->bracketsForMySql(nullptr, length));
    // The buffer grows for long texts and keeps room for the terminating NUL.
    std::string longText(64, '[');
    // Brackets are turned one by one and not paired: 64 opening ones give 64 backquotes, and the
    // 200 closing ones after them make the buffer grow.
    EXPECT_EQ(std::string(64, '`'), command->bracketsForMySql(longText.c_str(), length));
    std::string longer(200, ']');
    EXPECT_EQ(std::string(200, '"'), command->bracketsForStandard(longer.c_str(), length));
}

TEST(OdbcCommandText, ChangeStatementsAreFoundAfterWhiteSpaceAndComments)
{
    // The first word decides, in capitals or not, once blanks and both kinds of comment are passed
    // over. A comment that is never closed hides the word "update" in it, so that text is no
    // change. UpdateOfNoRowReportsNothingChanged shows the effect on a server.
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
    for (const Case& c : cases)
        EXPECT_EQ(c.change, odbc::Command::isChangeStatement(c.text)) << (c.text ? c.text : "(null)");
}

TEST(OdbcCommandText, PagingFollowsEachProduct)
{
    com::String select("select [a] from [b]");
    // SQL Server's "top" cannot skip: limit 10 and skip 20 become "top 30", and the first 20 rows
    // are still in the result for the caller to pass over. MySQL's form puts the skip before the
    // count. A limit of 0 or less leaves the text alone even when a skip is given, and so does
    // Access for any limit.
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
        {odbc::PostgreSql, 10, 20, "select [a] from [b] limit 10 offset 20"},
        {odbc::PostgreSql, 10, 0, "select [a] from [b] limit 10"},
        {odbc::PostgreSql, 0, 20, "select [a] from [b]"},
        {odbc::Access, 10, 20, "select [a] from [b]"},
        {odbc::MySql, 0, 20, "select [a] from [b]"},
        {odbc::SqlServer, -1, 0, "select [a] from [b]"},
    };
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
    // Firebird draws the number before the insert, so it has a query for the next identity and
    // none for the last. The other products tested number the row during the insert and have it
    // the other way round.
    EXPECT_STREQ("select GEN_ID(\"Person_\", 1) from RDB$DATABASE",
                 command->nextIdentityQuery(odbc::Firebird, table).cString());
    EXPECT_TRUE(command->nextIdentityQuery(odbc::SqlServer, table).isEmpty());
    EXPECT_TRUE(command->nextIdentityQuery(odbc::MySql, table).isEmpty());
    EXPECT_TRUE(command->lastIdentityQuery(odbc::Firebird, table).isEmpty());
    EXPECT_STREQ("select LAST_INSERT_ID()", command->lastIdentityQuery(odbc::MySql, table).cString());
    // The sequence name is quoted twice: double quotes keep its capitals, and the single quotes
    // around them make it the text that currval() takes.
    EXPECT_STREQ("select currval('\"Person___identities\"')",
                 command->lastIdentityQuery(odbc::PostgreSql, table).cString());
    EXPECT_STREQ("select @@identity", command->lastIdentityQuery(odbc::SqlServer, table).cString());
    EXPECT_STREQ("select @@identity", command->lastIdentityQuery(odbc::UnknownDbms, table).cString());

    // Without a connection the call raises, and the 5 must still be there afterwards: a failed
    // read does not touch the caller's value.
    odbc::Integer identity(5);
    try {
        command->lastIdentity(table, identity);
        FAIL() << "no exception";
    } catch (const e::Failure& failure) {
        EXPECT_NE(nullptr, strstr(failure.traceText().cString(), "odbc::Command is not connected"));
    }
    EXPECT_EQ(5, identity.value());
}

TEST(OdbcCommandText, InsertsReturnTheirRowOnPostgreSqlAndMariaDbFrom105)
{
    // Version parts compare as numbers: 10.11 is past 10.5, though as text it would sort before
    // it. The "5.5.5-" some MariaDB servers put in front is passed over, so 5.5.5-10.6.12 counts
    // as 10.6 and 5.5.5-10.4.1 as 10.4. MySQL shares MariaDB's kind, so the name has to be looked
    // at too; an empty or null version gives false.
    struct Case {
        std::int32_t kind;
        const char* name;
        const char* version;
        bool returns;
    } cases[] = {
        {odbc::PostgreSql, "PostgreSQL", "15.0010", true},
        {odbc::MySql, "MariaDB", "10.11.000019", true},
        {odbc::MySql, "MariaDB", "10.5.000000", true},
        {odbc::MySql, "MariaDB", "11.4.2-MariaDB", true},
        {odbc::MySql, "MariaDB", "5.5.5-10.6.12-MariaDB", true},
        {odbc::MySql, "MariaDB", "10.4.000032", false},
        {odbc::MySql, "MariaDB", "5.5.5-10.4.1-MariaDB", false},
        {odbc::MySql, "MariaDB", "", false},
        {odbc::MySql, "MariaDB", nullptr, false},
        {odbc::MySql, "MySQL", "8.0.36", false},
        {odbc::SqlServer, "Microsoft SQL Server", "16.00.1000", false},
        {odbc::Firebird, "Firebird", "5.0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.returns, odbc::Connection::insertReturnsRow(c.kind, c.name, c.version))
            << c.name << " " << (c.version ? c.version : "(none)");
}

// What the driver gets: the blanks that lead a part dropped, braced values as they stand.
TEST(OdbcCommandText, TheDriverGetsThePartsWithoutTheirLeadingBlanks)
{
    // In the third case the semicolon and the blanks lie inside braces and belong to the password,
    // and "}}" is a brace within it, not its end. Dropping blanks there would change the password.
    // The blank inside "a b" leads no part and stays.
    struct Case {
        const char* given;
        const char* driver;
    } cases[] = {
        {"DSN=Vanto; UID=postgres; PWD=any;", "DSN=Vanto;UID=postgres;PWD=any;"},
        {"  DRIVER={PostgreSQL Unicode};  SERVER=h; DATABASE=d;", "DRIVER={PostgreSQL Unicode};SERVER=h;DATABASE=d;"},
        {"DSN=X; PWD={ a; b}}; c };", "DSN=X;PWD={ a; b}}; c };"},
        {"DSN=X; UID=a b;", "DSN=X;UID=a b;"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.driver, odbc::Connection::driverText(c.given)) << c.given;
}

TEST(OdbcCommandText, LabelsOfInformationTypes)
{
    // Plain labels and mask labels are separate lists: 17 has a label in the first and none in the
    // second. A number without a label gives null, which a caller must check before printing.
    EXPECT_STREQ("DBMS", odbc::Connection::infoLabel(17));
    EXPECT_STREQ("Driver Manager Version", odbc::Connection::infoLabel(171));
    EXPECT_EQ(nullptr, odbc::Connection::infoLabel(3));
    EXPECT_STREQ("Batch Row Count", odbc::Connection::maskLabel(120));
    EXPECT_STREQ("Batch Support", odbc::Connection::maskLabel(121));
    EXPECT_EQ(nullptr, odbc::Connection::maskLabel(17));
}

TEST(OdbcCommandText, SqlTypeNames)
{
    // A code the function has no name for comes back as "#" and its number, so the result can be
    // printed for any code here. That includes -9, the wide character type under which MariaDB's
    // driver lists its varchar columns.
    struct Case {
        int code;
        const char* name;
    } cases[] = {
        {-7, "bit"},
        {-4, "long binary varying"},
        {-3, "binary varying"},
        {-2, "binary"},
        {-1, "long character varying"},
        {0, "none"},
        {1, "character"},
        {4, "integer"},
        {6, "float"},
        {7, "real"},
        {8, "double"},
        {9, "date/time group"},
        {10, "interval group"},
        {12, "character varying"},
        {91, "date"},
        {92, "time"},
        {93, "date/time"},
        {2, "#2"},
        {5, "#5"},
        {-9, "#-9"},
        {-5, "#-5"},
        {-11, "#-11"},
        {2147483647, "#2147483647"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.name, odbc::sqlTypeName(c.code)) << c.code;
}

TEST(OdbcCommandText, PatternEscapesMakeANameMatchOnlyItself)
{
    // The escape goes before "_", before "%" and before itself: without the last, the "!" that
    // ends "a_b!" would be taken for the start of an escape. An escape of two characters is put in
    // whole, and an empty one, from a driver that has none, leaves the name as it is.
    struct Case {
        const char* name;
        const char* escape;
        const char* pattern;
    } cases[] = {
        {"Person", "\\", "Person"},
        {"a_b", "\\", "a\\_b"},
        {"100%_done", "\\", "100\\%\\_done"},
        {"back\\slash", "\\", "back\\\\slash"},
        {"a_b", "", "a_b"},
        {"a_b!", "!", "a!_b!!"},
        {"x__y", "~~", "x~~_~~_y"},
        {"", "\\", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.pattern, odbc::Command::escapePattern(c.name, c.escape).cString()) << c.name;
    EXPECT_TRUE(odbc::Command::escapePattern(nullptr, "\\").isEmpty());
}

TEST(OdbcCommandText, IdentityNamesCannotLeaveTheirQuotes)
{
    com::Critical critical;
    com::Retained<odbc::Command> command;
    command.adopt(new odbc::Command(&critical));
    // The double quote is doubled in both products, since the name stands between double quotes.
    // The single quote is doubled only for PostgreSQL, where the quoted name also lies inside a
    // text literal; in Firebird's query it has no meaning and stays.
    com::String table("a\"b'c");
    EXPECT_STREQ("select GEN_ID(\"a\"\"b'c_\", 1) from RDB$DATABASE",
                 command->nextIdentityQuery(odbc::Firebird, table).cString());
    EXPECT_STREQ("select currval('\"a\"\"b''c___identities\"')",
                 command->lastIdentityQuery(odbc::PostgreSql, table).cString());
}

// Names past a product's limit keep their front and end in four digits of the whole name's
// digest; the identity sequences of the layer follow the same rule.
TEST(OdbcCommandText, LongNamesAreShortenedAtTheProductsLimit)
{
    struct Case {
        const char* table;
        const char* separator;
        const char* name;
        int limit;
        const char* expected;
    };
    // A limit of 31 leaves 26 characters once "_" and four digits are taken off. In the second
    // case these are 13 of the table, the separator's 2 and 11 of the name. In the third the table
    // is the single letter T, so the name gets what the table leaves. In the last two the suffix
    // is passed as the separator and is cut as well.
    const Case cases[] = {
        {"Agent", "__", "state", 31, "Agent__state"},
        {"EnrolmentOutcomeRecord", "__", "assessmentMethod", 31, "EnrolmentOutc__assessmentM_bb4e"},
        {"T", "_", "aVeryLongUniqueNameThatGoesOnAndOn", 31, "T_aVeryLongUniqueNameThatG_7187"},
        {"PersonPersonPersonPersonPersonPerson", "_", "", 31, "PersonPersonPersonPersonPe_da45"},
        {"PersonPersonPersonPersonPersonPersonPersonPersonPersonPersonPerson", "___identities", "", 63,
         "PersonPersonPersonPersonPersonPersonPersonPersonPe___ident_f0ef"},
        {"PersonPersonPersonPersonPersonPersonPersonPersonPersonPersonPerson", "___identity", "", 64,
         "PersonPersonPersonPersonPersonPersonPersonPersonPerso___ide_c08d"},
    };
    for (const Case& c : cases) {
        com::String shortened = odbc::shortenedName(c.table, c.separator, c.name, c.limit);
        EXPECT_STREQ(c.expected, shortened.cString()) << c.table << c.separator << c.name;
        EXPECT_LE(shortened.length(), c.limit);
    }
    EXPECT_EQ(31, odbc::nameLimit(odbc::Firebird));
    EXPECT_EQ(63, odbc::nameLimit(odbc::PostgreSql));
    EXPECT_EQ(64, odbc::nameLimit(odbc::MySql));

    com::Critical critical;
    com::Retained<odbc::Command> command;
    command.adopt(new odbc::Command(&critical));
    com::String table("PersonPersonPersonPersonPersonPersonPersonPersonPersonPersonPerson");
    // The query must ask for the sequence under the name it was created with, so it has the same
    // "f0ef" as the shortened name above. Were the two rules to differ, long table names would
    // find no sequence.
    EXPECT_STREQ("select currval('\"PersonPersonPersonPersonPersonPersonPersonPersonPe___ident_f0ef\"')",
                 command->lastIdentityQuery(odbc::PostgreSql, table).cString());
    EXPECT_STREQ("select GEN_ID(\"PersonPersonPersonPersonPe_da45\", 1) from RDB$DATABASE",
                 command->nextIdentityQuery(odbc::Firebird, "PersonPersonPersonPersonPersonPerson").cString());
    // MySQL numbers rows by the column itself, so there is no sequence to name.
    EXPECT_TRUE(command->identitySequence(odbc::MySql, table).isEmpty());
}

using OdbcCommandServer = OdbcServerTest;

TEST_P(OdbcCommandServer, BracketedNamesReachTheServerAndLiteralsStay)
{
    // The kind comes from the server the connection reached; the command picks its quotes by it.
    EXPECT_EQ(isMariaDB() ? odbc::MySql : odbc::PostgreSql, database->queryConnection(0)->dbmsKind());
    run("create table [Person] ([Id] int primary key, [Name] varchar(40))");
    run("insert into [Person] ([Id], [Name]) values (1, '[not a name]')");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    command->execute("select [Name] from [Person] where [Id] = 1");
    ASSERT_TRUE(command->fetch());
    odbc::Char<40> text;
    ASSERT_TRUE(command->getChar(1, text));
    // The brackets inside the literal were stored as data, while those around the names in the
    // same statement became quotes.
    EXPECT_STREQ("[not a name]", text.text());
    EXPECT_FALSE(command->fetch());
    command->reset();
    // The case of the bracketed name survives the quoting.
    std::string tables =
        other(isMariaDB() ? "show tables" : "select tablename from pg_tables where tablename = 'Person'");
    EXPECT_NE(std::string::npos, tables.find("Person"));
    // PostgreSQL's sessions run their statements without compiling them first.
    if (!isMariaDB()) {
        command->execute("show jit");
        ASSERT_TRUE(command->fetch());
        ASSERT_TRUE(command->getChar(1, text));
        EXPECT_STREQ("off", text.text());
        command->reset();
    }
}

// A scope that reads only the first of two rows leaves the cursor open and the bindings on its
// buffers: the guard resets the command whether the scope ends by its failure (which stays the one
// told) or normally, and the next statement runs.
TEST_P(OdbcCommandServer, AResettingScopeLeavesTheCommandReadyHoweverItEnds)
{
    run("create table [R] ([Id] int primary key)");
    run("insert into [R] values (1), (2)");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    const auto readFirst = [&](bool fail) {
        // The guard resets the command when the lambda is left, by the exception or by the return,
        // so nothing after the throw has to do it.
        odbc::CommandResetting resetting(*command);
        odbc::Integer after(0), id;
        // The parameter binds the variable, not its value: execute() reads the 0 from it, and so
        // the row with Id 1 is the first found.
        command->bindIntegerParameter(1, SQL_PARAM_INPUT, after);
        command->execute("select [Id] from [R] where [Id] > ? order by [Id]");
        command->bindInteger(1, id);
        ASSERT_TRUE(command->fetch());
        EXPECT_EQ(1, id.value());
        if (fail)
            throw e::Failure("the row's own failure");
    };
    // Runs on the same command with no parameter and one column. A cursor or binding left by
    // readFirst() would disturb it, so the count of 2 shows that the guard cleared both.
    const auto count = [&] {
        odbc::Integer rows;
        command->execute("select count(*) from [R]");
        command->bindInteger(1, rows);
        EXPECT_TRUE(command->fetch());
        command->reset();
        return rows.value();
    };
    // The text must be the row's own failure: one raised by the reset on the way out would hide
    // the cause.
    EXPECT_NE(std::string::npos, testing_support::failureText([&] { readFirst(true); }).find("the row's own failure"));
    EXPECT_EQ(2, count());
    readFirst(false);
    EXPECT_EQ(2, count());
}

TEST_P(OdbcCommandServer, UpdateOfNoRowReportsNothingChanged)
{
    run("create table [T] ([Id] int primary key, [V] int)");
    run("insert into [T] values (1, 10)");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    // execute() turns an update or delete that matches no row into NothingChanged, also behind a
    // comment. executeDirect() reports the same case through its flag and does not raise.
    EXPECT_THROW(command->execute("UPDATE [T] set [V] = 2 where [Id] = 99"), e::NothingChanged);
    EXPECT_THROW(command->execute("  /* check */ update [T] set [V] = 2 where [Id] = 99"), e::NothingChanged);
    EXPECT_THROW(command->execute("delete from [T] where [Id] = 99"), e::NothingChanged);
    bool nothingChanged = false;
    command->executeDirect("update [T] set [V] = 2 where [Id] = 99", nothingChanged);
    EXPECT_TRUE(nothingChanged);
    command->execute("update [T] set [V] = 3 where [Id] = 1");
    // The flag is still true from the update before; a select has to clear it, or the caller would
    // take the read for a change that failed.
    command->executeDirect("select [V] from [T]", nothingChanged);
    EXPECT_FALSE(nothingChanged);
    command->reset();
    EXPECT_EQ("3\n", other("select " + quoted("V") + " from " + quoted("T")));
}

TEST_P(OdbcCommandServer, ParametersAndTypedReadsRoundTrip)
{
    run("create table [P] ([Id] int primary key, [Name] varchar(40), [Born] date)");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    odbc::Integer id(7);
    odbc::Char<40> name;
    // The quote and the semicolon would end the literal if the text were pasted into the
    // statement. As a parameter it is only data and comes back letter for letter.
    name.set("Ann O'Neil; drop table P");
    // The plain 1 here is SQL_PARAM_INPUT.
    command->bindIntegerParameter(1, 1, id);
    command->bindCharParameter(2, 1, name);
    command->execute("insert into [P] ([Id], [Name]) values (?, ?)");
    command->reset();
    command->execute("select [Id], [Name], [Born] from [P]");
    odbc::Integer readId;
    odbc::Char<40> readName;
    command->bindInteger(1, readId);
    command->bindChar(2, readName);
    ASSERT_TRUE(command->fetch());
    EXPECT_EQ(7, readId.value());
    EXPECT_STREQ("Ann O'Neil; drop table P", readName.text());
    odbc::Date born;
    born.setNull();
    // Columns 1 and 2 are bound and the third is read after the fetch. Reading an unbound column
    // behind the last bound one is the order ODBC guarantees with each driver. The insert left
    // Born out, so it is NULL.
    command->getDate(3, born);
    EXPECT_TRUE(born.isNull());
    command->reset();
}

// The lines of a failure, one a string.
std::vector<std::string> linesOf(const com::Exception& failure)
{
    std::vector<std::string> lines;
    // The lines of a failure are linked from the headline on, so the first string is what went
    // wrong and the later ones say where.
    for (e::Trace* line = failure.trace(); line != nullptr; line = line->next())
        lines.push_back(line->text().cString());
    return lines;
}

// A value the driver cuts to its buffer (01004) is never read as a value: bound or read after the
// fetch, it fails naming its table, column, length and row; the rows after it read, and a value
// that just fits is read whole. Long reads take any length in parts.
TEST_P(OdbcCommandServer, AValueLongerThanItsBufferIsNeverRead)
{
    run("create table [Wide] ([Id] int primary key, [Name] varchar(40))");
    run("insert into [Wide] values (1, 'ABCDEFGHIJKLMNOP'), (2, 'ABCDEFGHIJ'), (3, NULL)");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    const std::vector<std::string> cut = {" - Column: Name", " - Length: 16, at most 10", " - Row of the result: 1"};
    // The order of the lines is fixed: headline, function, the driver's own record with 01004,
    // then the table if known, the column, the length and the row. The optional table line is
    // taken out before the rest is compared, so that one expectation serves both drivers.
    auto expectCut = [&](const com::Exception& failure, const char* function) {
        std::vector<std::string> lines = linesOf(failure);
        ASSERT_GE(lines.size(), 3u) << failure.traceText().cString();
        EXPECT_EQ("A value read from the database is longer than its buffer", lines[0]);
        EXPECT_EQ(std::string(" - Function: ") + function, lines[1]);
        EXPECT_NE(std::string::npos, lines[2].find("01004")) << lines[2];
        // The table as the driver tells it: MariaDB's does, psqlODBC's only where it parsed the
        // statement.
        std::vector<std::string> place(lines.begin() + 3, lines.end());
        if (!place.empty() && place[0] == " - Table: Wide")
            place.erase(place.begin());
        else
            EXPECT_FALSE(isMariaDB()) << failure.traceText().cString();
        EXPECT_EQ(cut, place);
    };

    odbc::Integer id;
    odbc::Char<10> name;
    command->execute("select [Id], [Name] from [Wide] order by [Id]");
    command->bindInteger(1, id);
    command->bindChar(2, name);
    // With a bound column the driver cuts the value during the fetch, so the fetch itself raises;
    // with an unbound one, further down, it is the read.
    try {
        command->fetch();
        ADD_FAILURE() << "a cut value was fetched";
    } catch (e::Truncated& failure) {
        expectCut(failure, "SQLFetch()");
    }
    // The failed fetch has still moved the cursor: the next one gives row 2, not row 1 again. Its
    // ten letters just fill the buffer and count as whole.
    ASSERT_TRUE(command->fetch());
    EXPECT_EQ(2, id.value());
    EXPECT_STREQ("ABCDEFGHIJ", name.text());
    ASSERT_TRUE(command->fetch());
    EXPECT_TRUE(name.isNull());
    EXPECT_FALSE(command->fetch());
    command->reset();

    command->execute("select [Name], [Id] from [Wide] order by [Id]");
    ASSERT_TRUE(command->fetch());
    try {
        command->getChar(1, name);
        ADD_FAILURE() << "a cut value was read: " << name.text();
    } catch (e::Truncated& failure) {
        // The numbers are the column and the C type asked for: column 1 as SQL_C_CHAR, which is 1.
        expectCut(failure, "SQLGetData(1, 1)");
    }
    command->resetQuietly();

    const std::string longText(10000, 'x');
    command->execute(("select '" + longText + "'").c_str());
    ASSERT_TRUE(command->fetch());
    odbc::Memo memo;
    // A memo has no fixed size, so 10000 letters come whole where a Char would raise.
    command->getMemo(1, memo);
    EXPECT_EQ(10000, memo.length());
    command->reset();
}

TEST_P(OdbcCommandServer, ConstraintViolationsRaiseTheirKinds)
{
    run("create table [Parent] ([Id] int primary key)");
    run("create table [Child] ([Id] int primary key, [ParentId] int, constraint [FK_Child_Parent] foreign key "
        "([ParentId]) references [Parent] ([Id]))");
    run("insert into [Parent] values (1)");
    run("insert into [Child] values (1, 1)");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    // One statement for each kind: key 1 exists already, no parent 5 exists, and parent 1 still
    // has child 1. Callers tell the cases apart by the exception's type, not by the server's
    // words.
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
        // The sequence has to be called the table's name and "___identities", as that is the one
        // lastIdentity() asks for on PostgreSQL.
        run("create sequence [N___identities]");
        run("create table [N] ([Id] int primary key default nextval('\"N___identities\"'), [V] int)");
    }
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    odbc::Integer identity;
    for (int i = 1; i <= 5; ++i) {
        // False says that no number was drawn: both servers give it during the insert, so it is
        // read afterwards. That read must go over the same connection, since LAST_INSERT_ID() and
        // currval() answer for their own session.
        EXPECT_FALSE(command->nextIdentity("N", identity));
        command->execute(com::String::formatted("insert into [N] ([V]) values (%d)", i * 10));
        command->reset();
        command->lastIdentity("N", identity);
        EXPECT_EQ(i, identity.value());
    }
    com::String sql("select [V] from [N] order by [V]");
    // executeLimited() writes the limit into the string it is given, as the check of `sql` below
    // shows. Of 10 to 50 a limit of 2 after a skip of 1 gives 20 and 30.
    command->executeLimited(sql, 2, 1);
    std::vector<int> seen;
    odbc::Integer value;
    while (command->fetch()) {
        command->getInteger(1, value);
        seen.push_back(value.value());
    }
    command->reset();
    EXPECT_STREQ(isMariaDB() ? "select [V] from [N] order by [V] limit 1, 2"
                             : "select [V] from [N] order by [V] limit 2 offset 1",
                 sql.cString());
    EXPECT_EQ((std::vector<int>{20, 30}), seen);

    // Both servers here give the identity back with the insert itself.
    ASSERT_TRUE(command->insertReturnsRow());
    odbc::Integer value60(60);
    command->bindIntegerParameter(1, SQL_PARAM_INPUT, value60);
    // An insert with "returning" is read like a select: the row must be fetched before its
    // identity can be. Five rows came before it, so the number is 6.
    command->execute("insert into [N] ([V]) values (?) returning [Id]");
    ASSERT_TRUE(command->fetch());
    command->getInteger(1, identity);
    command->reset();
    EXPECT_EQ(6, identity.value());
    EXPECT_EQ("6\n", other("select " + quoted("Id") + " from " + quoted("N") + " where " + quoted("V") + " = 60"));
}

ODBC_ON_BOTH_SERVERS(OdbcCommandServer);

// A statement run again and again is prepared once on a handle its connection keeps for the text,
// and reads as one executed each time. The server's own count of preparations judges the first.
class OdbcRepeatedServer : public OdbcServerTest {
protected:
    void SetUp() override
    {
        // The fixture has to be set up first, as run() needs its connection.
        OdbcServerTest::SetUp();
        run("create table [R] ([Id] int primary key, [Name] varchar(40))");
        run("insert into [R] values (1, 'one'), (2, 'two'), (3, 'three')");
    }
    // The name of the row, by a select with its identity bound and its column bound.
    std::string nameOf(odbc::Command* command, int id)
    {
        odbc::Integer wanted(id);
        odbc::Char<40> name;
        command->bindIntegerParameter(1, SQL_PARAM_INPUT, wanted);
        command->bindChar(1, name);
        // Parameter and column are both bound before the statement has a handle of its own, so
        // executeRepeated() must bring the bindings to the handle kept for this text.
        command->executeRepeated("select [Name] from [R] where [Id] = ?");
        std::string found = command->fetch() ? name.text() : "(none)";
        // The identity is a primary key, so there is at most one row. The reset then lets go of
        // the two local buffers and ends the use of the kept handle before the next run.
        EXPECT_FALSE(command->fetch());
        command->reset();
        return found;
    }
    // The identity of the row of the name, read after the fetch.
    int idOf(odbc::Command* command, const char* name)
    {
        odbc::Char<40> wanted;
        wanted.set(name);
        command->bindCharParameter(1, SQL_PARAM_INPUT, wanted);
        command->executeRepeated("select [Id] from [R] where [Name] = ?");
        odbc::Integer id;
        // Starts as NULL so that a name not found ends as 0, which is no row's identity in these
        // tests.
        id.setNull();
        if (command->fetch())
            command->getInteger(1, id);
        command->reset();
        return id.isNull() ? 0 : id.value();
    }
    std::string preparations(odbc::Command* command)
    {
        // The pattern picks the two selects of nameOf() and idOf() by their text as the server
        // gets it, with the brackets already turned into quotes, and leaves out the inserts
        // between them.
        return OdbcServerTest::preparations(command, "%from \"R\" where%");
    }
};

TEST_P(OdbcRepeatedServer, TextsArePreparedOnceAndReadAsExecuted)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    // The two texts in turn, with statements of other kinds between them on the same command.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ("three", nameOf(command, 3));
        EXPECT_EQ("(none)", nameOf(command, 9));
        EXPECT_EQ(1, idOf(command, "one"));
        // 10, 11 and 12 in the three rounds, so that no key is used twice and none is one that
        // nameOf() looks for.
        command->execute(com::String::formatted("insert into [R] values (%d, 'more')", 10 + round));
        command->reset();
        command->tables(nullptr, nullptr, "R", nullptr);
        EXPECT_TRUE(command->fetch());
        command->reset();
    }
    std::string before = preparations(command);
    for (int round = 0; round < 5; ++round) {
        EXPECT_EQ("two", nameOf(command, 2));
        EXPECT_EQ(3, idOf(command, "three"));
    }
    if (isMariaDB()) {
        // The ten runs prepared nothing: the count grew by what a read of it alone adds.
        std::string alone = preparations(command);
        EXPECT_EQ(std::stoi(alone) - std::stoi(before), std::stoi(preparations(command)) - std::stoi(alone));
    } else {
        // One line for each text, with how often it ran: three rounds with one read by name and
        // two by identity give 3 and 6. Five more rounds add 5 to each, 8 and 11. A text prepared
        // again would show as another line or start its count anew.
        EXPECT_EQ("select \"Id\" from \"R\" where \"Name\" = $1: 3\nselect \"Name\" from \"R\" where \"Id\" = $1: 6\n",
                  before);
        EXPECT_EQ("select \"Id\" from \"R\" where \"Name\" = $1: 8\nselect \"Name\" from \"R\" where \"Id\" = $1: 11\n",
                  preparations(command));
    }
}

// A second command of the connection reading the same text while the first reads it gets a
// handle of its own; more texts than are kept each still read right.
TEST_P(OdbcRepeatedServer, NestedReadsAndManyTextsKeepTheirRows)
{
    com::AutoreleaseScope scope;
    odbc::Command* outer = database->queryCommand();
    // A command on the same connection as the outer one, so both look for the same text among the
    // same kept handles.
    odbc::Command* inner = outer->newCommand();
    odbc::Integer wanted(1);
    odbc::Char<40> name;
    outer->bindIntegerParameter(1, SQL_PARAM_INPUT, wanted);
    outer->bindChar(1, name);
    outer->executeRepeated("select [Name] from [R] where [Id] >= ? order by [Id]");
    std::vector<std::string> seen;
    while (outer->fetch()) {
        seen.push_back(name.text());
        odbc::Integer from(3);
        odbc::Char<40> innerName;
        inner->bindIntegerParameter(1, SQL_PARAM_INPUT, from);
        inner->bindChar(1, innerName);
        // The outer read is still open on the handle kept for this text. Running the inner one on
        // that handle would end the outer cursor, and the list below would stop short of "two".
        inner->executeRepeated("select [Name] from [R] where [Id] >= ? order by [Id]");
        ASSERT_TRUE(inner->fetch());
        seen.push_back(innerName.text());
        inner->reset();
    }
    outer->reset();
    EXPECT_EQ((std::vector<std::string>{"one", "three", "two", "three", "three", "three"}), seen);
    // Four more texts than a connection keeps, so some must give up their handle. The second round
    // asks for all of them again, also those given up, and each must be prepared anew without
    // mixing up rows.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < int(odbc::Connection::KeptStatements) + 4; ++i) {
            // The number in the text makes each one different, and the result proves which ran:
            // for i = 4 the identity is 2 and the value read is 2 + 4 = 6.
            odbc::Integer id(i % 3 + 1);
            odbc::Integer read;
            outer->bindIntegerParameter(1, SQL_PARAM_INPUT, id);
            outer->executeRepeated(com::String::formatted("select [Id] + %d from [R] where [Id] = ?", i));
            ASSERT_TRUE(outer->fetch());
            outer->getInteger(1, read);
            EXPECT_EQ(i % 3 + 1 + i, read.value());
            outer->reset();
        }
}

// A text the server refuses raises as executed, keeps nothing, and runs once it can; a lost
// connection takes the kept handles with it and the read is run again on a new one.
TEST_P(OdbcRepeatedServer, RefusalsAndLostConnectionsLeaveTheCommandUsable)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    odbc::Integer id(1);
    command->bindIntegerParameter(1, SQL_PARAM_INPUT, id);
    // The table does not exist yet, so the server refuses the text. Once the table is there the
    // very same text must work, which shows that no failed handle was kept for it.
    EXPECT_THROW(command->executeRepeated("select [V] from [Later] where [Id] = ?"), e::Odbc);
    command->reset();
    run("create table [Later] ([Id] int, [V] int)");
    run("insert into [Later] values (1, 5)");
    odbc::Integer value;
    // The reset dropped the parameter, so it is bound again before the second try.
    command->bindIntegerParameter(1, SQL_PARAM_INPUT, id);
    command->bindInteger(1, value);
    command->executeRepeated("select [V] from [Later] where [Id] = ?");
    ASSERT_TRUE(command->fetch());
    EXPECT_EQ(5, value.value());
    command->reset();
    EXPECT_EQ("two", nameOf(command, 2));
    // Lost with the text kept, and lost before a text is first prepared.
    killSession(command);
    std::string name;
    // What is run again must be the whole work: nameOf() binds, executes, fetches and resets by
    // itself, so a second run on a new connection depends on nothing from the first.
    odbc::retryAfterLostConnection(command, [&] { name = nameOf(command, 3); });
    EXPECT_EQ("three", name);
    killSession(command);
    int found = 0;
    try {
        // This test has not run idOf()'s text before, so here the loss is met while the text is
        // being prepared and not while a kept handle is run.
        odbc::retryAfterLostConnection(command, [&] { found = idOf(command, "one"); });
    } catch (com::Exception& failure) {
        FAIL() << failure.traceText().cString();
    }
    EXPECT_EQ(1, found);
    EXPECT_EQ("one", nameOf(command, 1));
}

// Columns bound before their statement runs, on a handle whose last statement had fewer columns
// (a field's suggestions after a one-column read): each read gets its rows.
TEST_P(OdbcRepeatedServer, ColumnsBoundBeforeTheStatementFollowOneOfFewerColumns)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    odbc::Integer id;
    odbc::Char<40> name;
    const auto firstOfTwo = [&](const char* how) {
        odbc::CommandResetting resetting(*command);
        // Both columns are bound while the handle may still know a result of one column. The
        // second binding must not be refused or lost because of that.
        command->bindInteger(1, id);
        command->bindChar(2, name);
        // The string cannot be const, as executeLimited() writes the limit into it.
        com::String sql("select [Id], [Name] from [R] where [Id] > 1 order by [Id]");
        if (std::string(how) == "repeated")
            command->executeRepeated(sql);
        else
            command->executeLimited(sql, 5, 0);
        EXPECT_TRUE(command->fetch()) << how;
        // The returned text is built before the guard resets the command, so it has its own copy
        // of what was fetched.
        return std::to_string(id.value()) + " " + name.text();
    };
    const auto oneColumn = [&] {
        command->execute("select [Name] from [R] where [Id] = 1");
        EXPECT_TRUE(command->fetch());
        command->reset();
    };
    oneColumn();
    EXPECT_EQ("2 two", firstOfTwo("limited"));
    // Back on the command's own handle after a read on a kept one.
    oneColumn();
    EXPECT_EQ("two", nameOf(command, 2));
    EXPECT_EQ("2 two", firstOfTwo("limited"));
    oneColumn();
    // The other way round: the one-column read used the command's own handle, and the bindings
    // have to follow to a kept one and then back.
    EXPECT_EQ("2 two", firstOfTwo("repeated"));
    EXPECT_EQ("2 two", firstOfTwo("limited"));
    // A catalog call's result too.
    oneColumn();
    odbc::Char<128> table;
    // The table's name is the third column of SQLTables, bound alone and before the call.
    command->bindChar(3, table);
    command->tables(nullptr, nullptr, "R", nullptr);
    ASSERT_TRUE(command->fetch());
    EXPECT_STREQ("R", table.text());
    command->reset();
}

ODBC_ON_BOTH_SERVERS(OdbcRepeatedServer);

// A long read the driver refuses (here a column the result does not have) raises instead of
// handing back NULL, which the record would write back over the stored value. Only PostgreSQL's
// driver refuses that read: MariaDB's does not refuse a column past the result.
using OdbcRefusedReadServer = OdbcServerTest;

TEST_P(OdbcRefusedReadServer, RefusedLongReadsRaise)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    command->execute("select 'kept'");
    ASSERT_TRUE(command->fetch());
    odbc::Memo memo;
    // Filled beforehand, so that a refused read which empties the memo would be seen: the check
    // after it wants the memo not NULL.
    memo.setText("kept", 4);
    odbc::Image image;
    std::string memoFailure = testing_support::failureText([&] { command->getMemo(9, memo); });
    // Column 9 of a result with one column. The second number is the C type: 1 for text here, -2
    // (SQL_C_BINARY) for the image below.
    EXPECT_NE(std::string::npos, memoFailure.find("SQLGetData(9, 1)")) << memoFailure;
    EXPECT_FALSE(memo.isNull());
    std::string imageFailure = testing_support::failureText([&] { command->getImage(9, image); });
    EXPECT_NE(std::string::npos, imageFailure.find("SQLGetData(9, -2)")) << imageFailure;
    command->resetQuietly();
}

INSTANTIATE_TEST_SUITE_P(Servers, OdbcRefusedReadServer, ::testing::Values(testsupport::Server::PostgreSQL),
                         serverParamName);

// The columns given of every remaining row, as text ("NULL" for NULL), read in the order given
// (which must be increasing); the command is reset afterwards.
std::vector<std::vector<std::string>> rowsOf(odbc::Command* command, std::initializer_list<int> columns)
{
    std::vector<std::vector<std::string>> rows;
    while (command->fetch()) {
        std::vector<std::string> row;
        for (int column : columns) {
            // A new buffer for each column, so no value is left over from the one before. Numbers
            // are asked for as text too, and the driver converts them.
            odbc::Char<255> text;
            command->getChar(std::uint16_t(column), text);
            row.push_back(text.isNull() ? "NULL" : text.text());
        }
        rows.push_back(row);
    }
    command->reset();
    return rows;
}

using Rows = std::vector<std::vector<std::string>>;

using OdbcCatalogServer = OdbcServerTest;

TEST_P(OdbcCatalogServer, TablesColumnsAndKeysAreThoseCreated)
{
    run("create table [Parent] ([Id] int primary key, [Code] varchar(10) not null)");
    run("create unique index [UX_Parent_Code] on [Parent] ([Code])");
    run("create table [Child] ([A] int not null, [B] int not null, [ParentId] int, [Note] varchar(40), "
        "primary key ([A], [B]), constraint [FK_Child_Parent] foreign key ([ParentId]) references [Parent] ([Id]))");
    run("create index [IX_Child_Note] on [Child] ([Note])");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();

    // A null catalog stands for every catalog: MariaDB then lists the tables of every database.
    command->tables(databaseName.c_str(), nullptr, "%", "TABLE");
    Rows tables = rowsOf(command, {3, 4});
    EXPECT_EQ((Rows{{"Child", "TABLE"}, {"Parent", "TABLE"}}), tables);

    // Name, data type, size and nullability, in the order of the table. MariaDB's Unicode
    // driver lists character columns as wide ones.
    std::string varchar = std::to_string(isMariaDB() ? SQL_WVARCHAR : SQL_VARCHAR);
    // Result columns 4, 5 and 11 are name, data type and nullability. The "4" in the rows is
    // SQL_INTEGER, and 0 or 1 says whether the column may be NULL.
    command->columns(nullptr, nullptr, "Child", nullptr);
    EXPECT_EQ((Rows{{"A", "4", "0"}, {"B", "4", "0"}, {"ParentId", "4", "1"}, {"Note", varchar, "1"}}),
              rowsOf(command, {4, 5, 11}));
    command->columns(nullptr, nullptr, "Parent", "Code");
    EXPECT_EQ((Rows{{"Code", varchar, "10"}}), rowsOf(command, {4, 5, 7}));

    command->primaryKeys(nullptr, nullptr, "Child");
    // Column 5 is the place within the key: A is first and B second, as the key was declared.
    EXPECT_EQ((Rows{{"Child", "A", "1"}, {"Child", "B", "2"}}), rowsOf(command, {3, 4, 5}));

    // Asks for the keys the given table holds, not for those that point to it: Child has one, and
    // Parent has none although Child refers to it. Columns 3 and 4 are the table and column
    // referred to, 7 and 8 the ones that refer.
    command->foreignKeys(nullptr, nullptr, "Child");
    EXPECT_EQ((Rows{{"Parent", "Id", "Child", "ParentId", "FK_Child_Parent"}}), rowsOf(command, {3, 4, 7, 8, 12}));
    command->foreignKeys(nullptr, nullptr, "Parent");
    EXPECT_TRUE(rowsOf(command, {3}).empty());

    // Index rows only (type 0 rows describe the table itself), as non-unique flag, name, column.
    auto indexes = [&](const char* table, bool uniqueOnly) {
        command->statistics(nullptr, nullptr, table, uniqueOnly);
        std::set<std::vector<std::string>> found;
        for (auto& row : rowsOf(command, {4, 6, 7, 9}))
            if (row[2] != "0")
                found.insert({row[0], row[1], row[3]});
        return found;
    };
    // Each server names the index of a primary key in its own way, so the expectations are put
    // together from it.
    std::string parentKey = isMariaDB() ? "PRIMARY" : "Parent_pkey";
    std::string childKey = isMariaDB() ? "PRIMARY" : "Child_pkey";
    using Set = std::set<std::vector<std::string>>;
    EXPECT_EQ((Set{{"0", parentKey, "Id"}, {"0", "UX_Parent_Code", "Code"}}), indexes("Parent", true));
    // An index over two columns gives one row for each, with the same name.
    EXPECT_EQ((Set{{"0", childKey, "A"}, {"0", childKey, "B"}}), indexes("Child", true));
    Set all = indexes("Child", false);
    EXPECT_TRUE(all.count({"1", "IX_Child_Note", "Note"})) << all.size();
    // The foreign key's own index (MariaDB makes one) may be listed too.
    EXPECT_GE(all.size(), 3u);
}

TEST_P(OdbcCatalogServer, ProceduresAndTheirParameters)
{
    if (isMariaDB())
        run("create procedure [AddOne] (in [Value] int, out [Result] int) begin set [Result] = [Value] + 1; end");
    else
        run("create function [AddOne] (in [Value] int, out [Result] int) as 'select $1 + 1' language sql");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    command->procedures(nullptr, nullptr, "AddOne");
    EXPECT_EQ((Rows{{"AddOne"}}), rowsOf(command, {3}));
    command->procedureColumns(nullptr, nullptr, "AddOne", nullptr);
    // Columns 3 to 6 are the procedure, the parameter, its direction and its data type, 4 being
    // SQL_INTEGER.
    Rows parameters = rowsOf(command, {3, 4, 5, 6});
    EXPECT_EQ((Rows{{"AddOne", "Value", std::to_string(SQL_PARAM_INPUT), "4"},
                    {"AddOne", "Result", std::to_string(SQL_PARAM_OUTPUT), "4"}}),
              parameters);
    // A name that matches nothing is an empty result, not a failure.
    command->procedures(nullptr, nullptr, "NoSuchProcedure");
    EXPECT_TRUE(rowsOf(command, {3}).empty());
}

TEST_P(OdbcCatalogServer, TypesAndResultColumnsAreDescribed)
{
    run("create table [P] ([Id] int primary key, [Name] varchar(40), [Born] date, [Seen] timestamp null)");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    command->getTypeInfo(SQL_INTEGER);
    Rows types = rowsOf(command, {1, 2});
    // A server may have several types for one SQL type, so only the code of each row is checked,
    // and that there is a row at all.
    ASSERT_FALSE(types.empty());
    for (auto& row : types)
        EXPECT_EQ("4", row[1]) << row[0];

    std::string alias(150, 'x');
    command->execute(("select [Id], [Name], [Born], [Seen], 1 as [" + alias + "] from [P]").c_str());
    EXPECT_EQ(5, command->columnCount());
    odbc::ColumnDescription d;
    // Describing needs no fetch: the columns are known once the statement has run.
    command->describeColumn(1, d);
    EXPECT_STREQ("Id", d.name);
    EXPECT_EQ(SQL_INTEGER, d.sqlType);
    EXPECT_FALSE(d.nullable);
    command->describeColumn(2, d);
    EXPECT_STREQ("Name", d.name);
    EXPECT_EQ(SQL_VARCHAR, d.sqlType);
    EXPECT_EQ(40u, d.columnSize);
    EXPECT_TRUE(d.nullable);
    command->describeColumn(3, d);
    EXPECT_STREQ("Born", d.name);
    EXPECT_EQ(SQL_TYPE_DATE, d.sqlType);
    command->describeColumn(4, d);
    EXPECT_EQ(SQL_TYPE_TIMESTAMP, d.sqlType);
    EXPECT_STREQ("date/time", odbc::sqlTypeName(d.sqlType));
    // A name longer than the description holds is cut, not written past its end. PostgreSQL
    // itself keeps 63 characters of a name.
    command->describeColumn(5, d);
    EXPECT_EQ(isMariaDB() ? std::string(99, 'x') : std::string(63, 'x'), d.name);
    // The result has five columns. The failure names the call with the column asked for, so a
    // wrong number can be found from the text alone.
    std::string failure = testing_support::failureText([&] { command->describeColumn(9, d); });
    EXPECT_NE(std::string::npos, failure.find(" - Function: SQLDescribeCol(9)")) << failure;
    command->reset();
}

TEST_P(OdbcCatalogServer, PatternArgumentsAndTheirEscapes)
{
    run("create table [a_b] ([x] int)");
    run("create table [acb] ([y] int)");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    EXPECT_TRUE(command->catalogByPattern());
    // As a pattern the name also matches the other table; escaped it matches only itself.
    command->columns(nullptr, nullptr, "a_b", nullptr);
    Rows both = rowsOf(command, {3, 4});
    std::sort(both.begin(), both.end());
    EXPECT_EQ((Rows{{"a_b", "x"}, {"acb", "y"}}), both);
    com::String escaped = command->escapePattern("a_b");
    EXPECT_STREQ("a\\_b", escaped.cString());
    command->columns(nullptr, nullptr, escaped.cString(), nullptr);
    EXPECT_EQ((Rows{{"a_b", "x"}}), rowsOf(command, {3, 4}));
    command->tables(nullptr, nullptr, escaped.cString(), nullptr);
    EXPECT_EQ((Rows{{"a_b"}}), rowsOf(command, {3}));

    // Names from elsewhere stay names in either mode: no quote reaches the catalog query.
    Rows none;
    // Each name would change the catalog query if its quotes or backslash got out. It must match
    // nothing and raise nothing, with patterns on and off, also for primary keys, which ODBC never
    // takes by pattern.
    for (bool byPattern : {true, false}) {
        command->setCatalogByPattern(byPattern);
        for (const char* name : {"x' or '1'='1", "a_b' or 'x'='x", "a_b\\' or 1=1 -- ", "a` or 1=1 or `x"}) {
            command->columns(nullptr, nullptr, name, nullptr);
            EXPECT_EQ(none, rowsOf(command, {3})) << name;
            command->primaryKeys(nullptr, nullptr, name);
            EXPECT_EQ(none, rowsOf(command, {3})) << name;
        }
    }

    // With patterns off a name matches only itself (MariaDB's driver cannot take names as
    // identifiers, so there the command escapes them as patterns).
    EXPECT_FALSE(command->catalogByPattern());
    command->columns(nullptr, nullptr, "a_b", nullptr);
    EXPECT_EQ((Rows{{"a_b", "x"}}), rowsOf(command, {3, 4}));
    command->tables(nullptr, nullptr, "a_b", nullptr);
    EXPECT_EQ((Rows{{"a_b"}}), rowsOf(command, {3}));
    // With patterns off the name of the column is matched as it is too, next to that of the table.
    command->columns(nullptr, nullptr, "a_b", "x");
    EXPECT_EQ((Rows{{"a_b", "x"}}), rowsOf(command, {3, 4}));
    command->setCatalogByPattern(true);
    EXPECT_TRUE(command->catalogByPattern());
}

TEST_P(OdbcCatalogServer, CatalogFailuresNameTheCallAndItsArguments)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    // A table name is required; the driver manager refuses a null one.
    std::string failure = testing_support::failureText([&] { command->statistics(nullptr, nullptr, nullptr, true); });
    EXPECT_NE(std::string::npos, failure.find(" - Function: SQLStatistics('(null)','(null)','(null)',true)"))
        << failure;
    // A null argument prints as '(null)' and an empty one as '', so the text of the failure tells
    // them apart.
    failure = testing_support::failureText([&] { command->primaryKeys("", nullptr, nullptr); });
    EXPECT_NE(std::string::npos, failure.find(" - Function: SQLPrimaryKeys('','(null)','(null)')")) << failure;
    command->reset();
}

TEST_P(OdbcCatalogServer, FlagFloatDoubleAndBytesRoundTrip)
{
    if (isMariaDB())
        run("create table [V] ([Id] int primary key, [F] bit(1), [R] float, [D] double, [B8] binary(8), "
            "[B16] binary(16))");
    else
        run("create table [V] ([Id] int primary key, [F] boolean, [R] real, [D] double precision, [B8] bytea, "
            "[B16] bytea)");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    odbc::Integer id;
    odbc::Bit flag;
    odbc::Float single;
    odbc::Double twice;
    odbc::Bytes8 eight;
    odbc::Bytes16 sixteen;
    // Zero bytes, a double quote, a backslash and a line end are among them: a path that took the
    // bytes for text would cut or change them.
    const unsigned char bytes[16] = {0x00, 0xff, 0x10, 0x80, 0x7f, 0x01, 0x00, 0xfe,
                                     0x9a, 0x27, 0x5c, 0x22, 0x00, 0x00, 0x0d, 0x0a};
    // The bindings come before the values on purpose: each execute() reads the buffers as they are
    // then, so both rows use the same six bindings.
    command->bindIntegerParameter(1, SQL_PARAM_INPUT, id);
    command->bindBitParameter(2, SQL_PARAM_INPUT, flag);
    command->bindFloatParameter(3, SQL_PARAM_INPUT, single);
    command->bindDoubleParameter(4, SQL_PARAM_INPUT, twice);
    command->bindBytes8Parameter(5, SQL_PARAM_INPUT, eight);
    command->bindBytes16Parameter(6, SQL_PARAM_INPUT, sixteen);
    id.set(1);
    flag.setBoolean(true);
    single.set(1.5f);
    // 1.5 and -1234567.890625 have an exact binary form, so the text the server prints and the
    // value read back can be compared for equality.
    twice.set(-1234567.890625);
    eight.set(bytes);
    sixteen.set(bytes);
    command->execute("insert into [V] values (?, ?, ?, ?, ?, ?)");
    // The same bindings carry the next row's values, NULLs included.
    id.set(2);
    flag.setBoolean(false);
    single.setNull();
    twice.set(0.1);
    eight.setNull();
    // Only 8 of the 16 bytes are given. MariaDB's binary(16) fills the row up with zero bytes and
    // PostgreSQL's bytea stores just the 8, hence the extra zeros expected of MariaDB alone.
    sixteen.set(bytes + 8, 8);
    command->execute("insert into [V] values (?, ?, ?, ?, ?, ?)");
    command->reset();

    // The other session sees the values as stored.
    std::string hex = isMariaDB() ? "hex" : "encode";
    std::string form = isMariaDB() ? "" : ", 'hex'";
    // Adding 0 makes MariaDB print its bit as a digit and not as a raw byte. The bytes are asked
    // for in hexadecimal, as they could not be compared as printed.
    std::string seen = other("select " + quoted("Id") + ", " + (isMariaDB() ? "0+" : "") + quoted("F") + ", " +
                             quoted("R") + ", " + quoted("D") + ", " + hex + "(" + quoted("B8") + form + "), " + hex +
                             "(" + quoted("B16") + form + ") from " + quoted("V") + " order by 1");
    std::string separator = isMariaDB() ? "\t" : "|";
    std::string null = isMariaDB() ? "NULL" : "";
    std::string flagOn = isMariaDB() ? "1" : "t";
    std::string flagOff = isMariaDB() ? "0" : "f";
    // The two servers write hexadecimal letters in different case, so both sides are raised to
    // capitals before comparing.
    auto upper = [](std::string text) {
        for (char& c : text)
            c = char(toupper((unsigned char)c));
        return text;
    };
    std::string expected = "1" + separator + flagOn + separator + "1.5" + separator + "-1234567.890625" + separator +
        "00FF10807F0100FE" + separator + "00FF10807F0100FE9A275C2200000D0A\n" + "2" + separator + flagOff + separator +
        null + separator + "0.1" + separator + null + separator + "9A275C2200000D0A" +
        (isMariaDB() ? "0000000000000000" : "") + "\n";
    EXPECT_EQ(upper(expected), upper(seen));

    // Read back through bound columns and through typed reads.
    odbc::Double readTwice;
    odbc::Bytes8 readEight;
    odbc::Bytes16 readSixteen;
    odbc::Bit readFlag;
    odbc::Float readSingle;
    // The first four columns are bound and the last is read after each fetch, so both ways are
    // used on the same row.
    command->execute("select [F], [R], [D], [B8], [B16] from [V] order by [Id]");
    command->bindBit(1, readFlag);
    command->bindFloat(2, readSingle);
    command->bindDouble(3, readTwice);
    command->bindBytes8(4, readEight);
    ASSERT_TRUE(command->fetch());
    ASSERT_TRUE(command->getBytes16(5, readSixteen));
    EXPECT_TRUE(readFlag.isTrue());
    EXPECT_EQ(1.5f, readSingle.value());
    EXPECT_EQ(-1234567.890625, readTwice.value());
    EXPECT_EQ(8, readEight.length());
    EXPECT_EQ(0, memcmp(bytes, readEight.data(), 8));
    EXPECT_EQ(16, readSixteen.length());
    EXPECT_EQ(0, memcmp(bytes, readSixteen.data(), 16));
    ASSERT_TRUE(command->fetch());
    ASSERT_TRUE(command->getBytes16(5, readSixteen));
    EXPECT_FALSE(readFlag.isTrue());
    // A stored false must not be taken for NULL: isTrue() is false for both, and only isNull()
    // tells them apart.
    EXPECT_FALSE(readFlag.isNull());
    EXPECT_TRUE(readSingle.isNull());
    EXPECT_EQ(0.1, readTwice.value());
    EXPECT_TRUE(readEight.isNull());
    // Only the first 8 bytes are compared, as MariaDB returns 16 for this row and PostgreSQL 8.
    EXPECT_EQ(0, memcmp(bytes + 8, readSixteen.data(), 8));
    EXPECT_FALSE(command->fetch());
    command->reset();

    command->execute("select [F], [R], [D], [B8] from [V] where [Id] = 1");
    ASSERT_TRUE(command->fetch());
    odbc::Bit f;
    odbc::Float r;
    odbc::Double d;
    odbc::Bytes8 b;
    EXPECT_TRUE(command->getBit(1, f) && command->getFloat(2, r) && command->getDouble(3, d) &&
                command->getBytes8(4, b));
    EXPECT_TRUE(f.isTrue());
    EXPECT_EQ(1.5f, r.value());
    EXPECT_EQ(-1234567.890625, d.value());
    EXPECT_EQ(8, b.length());
    EXPECT_EQ(0, memcmp(bytes, b.data(), 8));
    command->reset();
}

TEST_P(OdbcCatalogServer, NamedParametersStillBindByNumber)
{
    run("create table [N] ([Id] int primary key, [Name] varchar(20), [Score] double precision)");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    odbc::Integer id(3);
    odbc::Char<20> name;
    name.set("Named");
    odbc::Double score;
    score.set(2.25);
    // The last argument gives the parameter a name, but its number still decides which "?" it
    // fills. EveryByteIsStoredOrRefusedNamingItsColumn shows the name in use, as the column a
    // failure tells.
    command->bindIntegerParameter(1, SQL_PARAM_INPUT, id, "Id");
    command->bindCharParameter(2, SQL_PARAM_INPUT, name, "Name");
    command->bindDoubleParameter(3, SQL_PARAM_INPUT, score, "Score");
    command->execute("insert into [N] values (?, ?, ?)");
    command->reset();
    // After the reset the next statement's parameters are plain numbered ones again.
    id.set(4);
    name.set("Plain");
    command->bindIntegerParameter(1, SQL_PARAM_INPUT, id);
    command->bindCharParameter(2, SQL_PARAM_INPUT, name);
    command->bindDoubleParameter(3, SQL_PARAM_INPUT, score);
    command->execute("insert into [N] values (?, ?, ?)");
    command->reset();
    std::string separator = isMariaDB() ? "\t" : "|";
    EXPECT_EQ("3" + separator + "Named" + separator + "2.25\n4" + separator + "Plain" + separator + "2.25\n",
              other("select * from " + quoted("N") + " order by 1"));
}

ODBC_ON_BOTH_SERVERS(OdbcCatalogServer);

using OdbcCharsetServer = OdbcServerTest;

TEST_P(OdbcCharsetServer, WindowsTextIsStoredExactly)
{
    run("create table [C] ([Id] int primary key, [Name] varchar(40))");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    odbc::Char<40> name;
    // The buffer holds Windows-1252 bytes: E9 is é, 80 is € and EF is ï. The euro sign matters
    // most, since in plain Latin-1 the byte 80 is a control character and the other session would
    // not read €.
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
    EXPECT_STREQ("Caf\xe9 \x80 na\xefve", read.text());
    command->reset();
}

// Every byte from 0x20 to 0xFF, as a named parameter of a text column. MariaDB's latin1 keeps the
// five bytes Windows-1252 leaves undefined as the code points of the same number, as our own
// conversion does; PostgreSQL's WIN1252 has nothing to turn them into and refuses the write, and
// the failure names the column. A data source may name either of psqlODBC's two drivers.
TEST_P(OdbcCharsetServer, EveryByteIsStoredOrRefusedNamingItsColumn)
{
    std::vector<std::string> connections = {testsupport::connectionString(server(), databaseName)};
    if (!isMariaDB()) {
        // The same connection text with the driver's name exchanged: PostgreSQL goes through the
        // loop once for each driver and MariaDB once in all.
        std::string ansi = connections[0];
        ansi.replace(ansi.find("PostgreSQL Unicode"), std::strlen("PostgreSQL Unicode"), "PostgreSQL ANSI");
        connections.push_back(ansi);
    }
    const std::string undefined = "\x81\x8D\x8F\x90\x9D";
    for (const std::string& connection : connections) {
        SCOPED_TRACE(connection);
        com::AutoreleaseScope scope;
        odbc::Database* opened = odbc::Database::open(&critical, connection.c_str(), "shown");
        opened->queryCommand()->execute("create table [C] ([Id] int primary key, [Name] varchar(40))");
        std::string expected;
        for (int byte = 0x20; byte <= 0xFF; ++byte) {
            // A scope for each byte, so that what a round leaves for later release goes at its end
            // and does not pile up over 224 rounds.
            com::AutoreleaseScope each;
            odbc::Command* command = opened->queryCommand();
            odbc::Integer id(byte);
            odbc::Char<40> name;
            // The byte stands between two letters, so a blank such as 0x20 cannot be lost by
            // trimming at the end and a lost byte would show as "az".
            const char text[] = {'a', char(byte), 'z', 0};
            name.set(text);
            command->bindIntegerParameter(1, SQL_PARAM_INPUT, id, "Id");
            command->bindCharParameter(2, SQL_PARAM_INPUT, name, "Name");
            bool refused = !isMariaDB() && undefined.find(char(byte)) != std::string::npos;
            try {
                command->execute("insert into [C] ([Id], [Name]) values (?, ?)");
                EXPECT_FALSE(refused) << "stored 0x" << std::hex << byte;
                // Only stored bytes are added, so the list compared with the table below leaves
                // out those PostgreSQL refuses.
                expected += std::to_string(byte) + "=" + text + ";";
            } catch (e::Odbc& failure) {
                std::string message = failure.traceText().cString();
                EXPECT_TRUE(refused) << message;
                char character[64];
                std::snprintf(character, sizeof character, " - Character: 0x%02X (undefined in Windows-1252)", byte);
                // The character's line must directly follow that of its column, and Id, which was
                // sent with it, must not be named as the cause.
                EXPECT_NE(message.find("\n - Column: Name\n" + std::string(character)), std::string::npos) << message;
                EXPECT_EQ(message.find(" - Column: Id"), std::string::npos) << message;
            }
        }
        odbc::Command* command = opened->queryCommand();
        // Ordered by identity, which is the byte's number, so the rows come in the order the loop
        // wrote them.
        command->execute("select [Id], [Name] from [C] order by [Id]");
        std::string read;
        odbc::Integer id;
        odbc::Char<40> name;
        command->bindInteger(1, id);
        command->bindChar(2, name);
        while (command->fetch())
            read += std::to_string(id.value()) + "=" + name.text() + ";";
        command->reset();
        EXPECT_EQ(read, expected);
        // Stored as the characters themselves: the other session reads their UTF-8 form.
        if (isMariaDB()) {
            // 61 and 7A are the letters a and z. Between them byte 80 became E282AC, the UTF-8
            // form of €, and the undefined byte 81 became C281, the code point of the same number.
            // PostgreSQL is asked for 128 only, as it has no row 129.
            EXPECT_EQ(other("select hex(convert(Name using utf8mb4)) from C where Id = 128"), "61E282AC7A\n");
            EXPECT_EQ(other("select hex(convert(Name using utf8mb4)) from C where Id = 129"), "61C2817A\n");
        } else {
            EXPECT_EQ(other("select encode(convert_to(\"Name\", 'UTF8'), 'hex') from \"C\" where \"Id\" = 128"),
                      "61e282ac7a\n");
        }
        // The next connection creates a table of the same name in the same database, so this one
        // has to go first.
        command->execute("drop table [C]");
    }
}

ODBC_ON_BOTH_SERVERS(OdbcCharsetServer);

using OdbcIdentityNameServer = OdbcServerTest;

// A table name holding quotes reaches the sequence it names and no further.
TEST_P(OdbcIdentityNameServer, AwkwardTableNamesFindTheirSequence)
{
    // The table is called It's "odd". These statements quote the name by hand, the default
    // doubling the single quote once more because the sequence stands in a text literal there.
    other("create sequence \"It's \"\"odd\"\"___identities\"");
    other("create table \"It's \"\"odd\"\"\" (\"Id\" int primary key default nextval('\"It''s "
          "\"\"odd\"\"___identities\"'))");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    command->execute("insert into \"It's \"\"odd\"\"\" default values");
    command->execute("insert into \"It's \"\"odd\"\"\" default values");
    command->reset();
    odbc::Integer identity;
    // The name is passed as it is, with no quotes doubled: doing that is the command's work. Both
    // inserts ran on this command's connection, which currval() needs, and the second got number
    // 2.
    command->lastIdentity("It's \"odd\"", identity);
    EXPECT_EQ(2, identity.value());
}

INSTANTIATE_TEST_SUITE_P(Servers, OdbcIdentityNameServer, ::testing::Values(testsupport::Server::PostgreSQL),
                         serverParamName);

using OdbcStatementDiagnosticsServer = OdbcServerTest;

// The records of a command's statement handle: why a statement failed, which its failure carries
// (the failed handle is not used again: the command's next handle holds none), and the notes of one
// that went well.
TEST_P(OdbcStatementDiagnosticsServer, ReadStatementGivesTheCommandsRecords)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    try {
        command->execute("select [x] from [missing]");
        FAIL();
    } catch (e::Odbc& failure) {
        // The failure carries its own list of records, so the cause can be read after the command
        // has gone on to a new handle. Each server has its own state for a missing table, so a
        // test for only one of them would miss the other.
        const odbc::Error* list = failure.errors();
        ASSERT_GE(list->count(), 1);
        EXPECT_STREQ(list->record(0).state, isMariaDB() ? "42S02" : "42P01");
        EXPECT_NE(std::string(list->record(0).message).find("missing"), std::string::npos) << list->record(0).message;
        EXPECT_EQ(odbc::Error::readStatement(command)->count(), 0);
    }
    command->reset();
    // A statement that went well and had nothing to say leaves no records.
    command->execute("select 1");
    EXPECT_EQ(odbc::Error::readStatement(command)->count(), 0);
    command->reset();
    if (!isMariaDB()) {
        // PostgreSQL's notices come with the statement that raised them.
        command->execute("do $$ begin raise notice 'kept for the log'; end $$");
        // The statement does not raise for a notice, so the text has to be asked for, and before
        // the reset that ends the statement.
        odbc::Error* notes = odbc::Error::readStatement(command);
        ASSERT_EQ(notes->count(), 1);
        EXPECT_NE(std::string(notes->record(0).message).find("kept for the log"), std::string::npos)
            << notes->record(0).message;
        command->reset();
    }
    // A null command is a mistake of the caller and raises an assertion, not a database failure.
    EXPECT_THROW(odbc::Error::readStatement(nullptr), e::Assertion);
}

ODBC_ON_BOTH_SERVERS(OdbcStatementDiagnosticsServer);

}  // namespace odbc_command_test
