/*
 * Checks the path from ODBC diagnostics to typed exceptions, part by part: the text an exception
 * shows, the kind of a DBMS taken from its name, the pattern matcher, the rule tables and then
 * raiseError, which throws. These tests make their own diagnostics and need no server. The last
 * test runs statements through an OdbcSession on a real MariaDB or PostgreSQL server; its run()
 * reads the driver's diagnostics and hands them to raiseError with a callback that sets `lost`.
 * The steps of that test build on one another: the tables are filled first, and the session is
 * killed from outside last.
 */
#include "odbc/odbcException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <sql.h>
#include <sqlext.h>

#include "TestDatabase.h"

namespace odbc_exception_test {

using testsupport::Server;

// Takes a const reference so that an exception made inside an expectation can be passed straight
// in.
com::String traceOf(const com::Exception& ex) { return ex.traceText(); }

// Makes an error list from records written in place, kept in the order given. An empty list is
// allowed and gives a list of no records, which is not the same as having no list.
odbc::Error* diagnostics(std::initializer_list<odbc::Error::Diagnostic> records)
{
    return odbc::Error::create(records.begin(), int(records.size()));
}

TEST(OdbcExceptionTest, ClassLines)
{
    EXPECT_EQ(traceOf(e::Odbc("SQLFetch()")), "Error accessing ODBC database\n - Function: SQLFetch()");
    // An empty function name leaves out the Function line altogether.
    EXPECT_EQ(traceOf(e::Odbc("")), "Error accessing ODBC database");
    // A list without records still adds a line of its own, unlike the calls above that pass no
    // list.
    EXPECT_EQ(traceOf(e::Odbc("select 1", diagnostics({}))),
              "Error accessing ODBC database\n - Function: select 1\n - No further error information");
    // Records show in list order as state, native number and message; a native number of 0 is
    // printed too.
    e::Odbc two("f", diagnostics({{"42S02", 1146, "no table"}, {"01000", 0, "note"}}));
    EXPECT_EQ(traceOf(two),
              "Error accessing ODBC database\n - Function: f\n - 42S02 #1146, no table\n - 01000 #0, note");
    // The 21 characters more are the heading "Lost ODBC connection" (20) and its line break: the
    // function and records of the wrapped exception are carried over.
    EXPECT_EQ(traceOf(e::LostConnection(two)).length(), traceOf(two).length() + 21);

    EXPECT_EQ(traceOf(e::Duplicate("u")),
              "Cannot save record because it would create a duplicate\n"
              " - Found by constraint: u");
    // Without a constraint name the "Found by" line is left out, not shown empty.
    EXPECT_EQ(traceOf(e::Duplicate()), "Cannot save record because it would create a duplicate");
    EXPECT_EQ(traceOf(e::ReferenceMissing("r")),
              "Cannot save record while it has a reference to another non-existant record\n - Found by constraint: r");
    EXPECT_EQ(traceOf(e::StillReferenced()), "Cannot delete record while it is still referenced");
    EXPECT_EQ(traceOf(e::AccessDenied("x")), "Access Denied\n - Access denied to: x");
    EXPECT_EQ(traceOf(e::AccessDenied()), "Access Denied");
    EXPECT_EQ(traceOf(e::RecordHasChanged()), "Record Has Changed");
    EXPECT_EQ(traceOf(e::RecordNotFound()), "Record Not Found");
    EXPECT_EQ(traceOf(e::NothingChanged()), "No records affected");

    // The list holds records 0 and 1. An index outside it, below or above, answers a blank record
    // with empty texts and native 0, so a reader may ask for a record without checking the count.
    odbc::Error* list = two.errors();
    EXPECT_STREQ(list->record(-1).state, "");
    EXPECT_STREQ(list->record(2).message, "");
    EXPECT_EQ(list->record(5).native, 0);
}

// Names are matched whatever their case, and MariaDB and MySQL share one kind and so one rule
// table. A name that is not known and a null pointer both give UnknownDbms.
TEST(OdbcExceptionTest, DbmsKinds)
{
    EXPECT_EQ(odbc::dbmsKindOfName("Microsoft SQL Server"), odbc::SqlServer);
    EXPECT_EQ(odbc::dbmsKindOfName("postgresql"), odbc::PostgreSql);
    EXPECT_EQ(odbc::dbmsKindOfName("MariaDB"), odbc::MySql);
    EXPECT_EQ(odbc::dbmsKindOfName("MYSQL"), odbc::MySql);
    EXPECT_EQ(odbc::dbmsKindOfName("SQLite"), odbc::UnknownDbms);
    EXPECT_EQ(odbc::dbmsKindOfName(nullptr), odbc::UnknownDbms);
}

// The small language of the patterns: plain words may start anywhere in the message, '*' passes
// over text, '$' passes over text and keeps it as the constraint name, and '#' at the end ties the
// pattern to the end of the message.
TEST(OdbcExceptionTest, Patterns)
{
    // `constraint` is the name expected from a match; for a case that must not match it is not
    // compared.
    struct Case {
        const char* pattern;
        const char* message;
        bool matches;
        const char* constraint;
    };
    // A capture runs up to the whole piece of pattern that follows it, not up to the next quote:
    // in the case with k1 and k2 it passes the quotes around x and stops at the one before " on ".
    // With two '$' the first capture is the one kept, "fk" and not "second". A quote that never
    // closes is no match, while an empty quoted name is a match with an empty name. Under '#',
    // blanks and line ends after the last quote are ignored, but further words are not.
    const Case cases[] = {
        {"", "anything", true, ""},
        {"Duplicate entry", "[ma]Duplicate entry '1' for key 'PRIMARY'", true, ""},
        {"index '$'", "with unique index 'ix_name'.", true, "ix_name"},
        {"index '$'", "with unique index ''.", true, ""},
        {"index '$'", "with unique index 'open", false, ""},
        {"constraint $", "violates constraint fk_a", true, "fk_a"},
        {"a*c", "xxabbbcyy", true, ""},
        {"a*c", "xxabbb", false, ""},
        {"\"$\" on \"*\"", "\"k1\" x \"k2\" on \"t\"", true, "k1\" x \"k2"},
        {"x $\" and '$'", "x fk\" and 'second'", true, "fk"},
        {"$\" and", "fk\" and", false, ""},
        // Tied to the end: a value before the capture, holding the words that end it, is passed.
        {"entry '*' for key '$'#", "entry 'x' for key 'Sibling'' for key 'Own'", true, "Own"},
        {"entry '*' for key '$'#", "entry 'it's' for key 'Own' \r\n", true, "Own"},
        {"entry '*' for key '$'#", "entry 'x' for key 'Own' and more", false, ""},
        {"entry '*' for key '$'#", "entry 'x' for key '", false, ""},
        {"key $#", "key a key b", true, "b"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so that a name captured by one case cannot make a later one
        // pass.
        com::String name;
        EXPECT_EQ(odbc::matchErrorPattern(c.pattern, c.message, name), c.matches) << c.pattern << " / " << c.message;
        // After a failed match the name is left unchecked, so nothing here promises what it holds
        // then.
        if (c.matches) {
            EXPECT_EQ(name, c.constraint) << c.pattern << " / " << c.message;
        }
    }
}

// Every rule's pattern takes time in step with the text: a long text that repeats a rule's words
// (tens of thousands of bytes, a refused value quoted in full) is read in one pass or two, where
// trying every place of every piece took time as the fourth power of its length.
TEST(OdbcExceptionTest, PatternsTakeTimeInStepWithTheText)
{
    for (const int dbms : {odbc::Access, odbc::SqlServer, odbc::PostgreSql, odbc::Firebird, odbc::MySql}) {
        // A rule table ends with a rule of kind End, so the walk needs no count; a table without
        // that rule would be read past its end.
        for (const odbc::ErrorRule* rule = odbc::errorRules(dbms); rule->kind != odbc::ErrorRule::End; ++rule) {
            // A rule may have no pattern, and then there is no text to build from it.
            if (rule->pattern == nullptr)
                continue;
            // The rule's own words over and over, with every quote of them, and no ending.
            std::string words(rule->pattern);
            // The signs of the pattern language become characters a message can hold. A pattern
            // such as entry '*' for key '$'# turns into entry '"' for key ''', full of places
            // where a piece could seem to start or end.
            std::replace(words.begin(), words.end(), '*', '"');
            std::replace(words.begin(), words.end(), '$', '\'');
            words.erase(std::remove(words.begin(), words.end(), '#'), words.end());
            // The five characters added after the words make the text grow even for an empty
            // pattern, so the loop ends.
            std::string text;
            while (text.size() < 40000)
                text += words + " \"'` ";
            // Match or no match is equally good here, so the answer is dropped. No clock is read:
            // a matcher that tried every place would show as a test that hardly ends.
            com::String name;
            (void)odbc::matchErrorPattern(rule->pattern, text.c_str(), name);
        }
    }
    // The repeated piece is 29 bytes long, so 1380 of them make a text of 40020 bytes.
    const std::string repeated = [] {
        std::string text;
        while (text.size() < 40000)
            text += "constraint \"FK\" on table \"E\" ";
        return text;
    }();
    com::String name;
    // The rule is picked by its position in the table, the third, so a rule put in before it
    // changes what is tested here. Its pattern needs closing words that the repeated text lacks,
    // so the matcher has to give up after 1380 promising starts.
    EXPECT_FALSE(odbc::matchErrorPattern(odbc::errorRules(odbc::Firebird)[2].pattern, repeated.c_str(), name));
    const std::string ended = repeated + "Foreign key reference target does not exist";
    // The same long text with the closing words added does match, which shows that the refusal
    // above came from the missing ending and not from the length.
    EXPECT_TRUE(odbc::matchErrorPattern(odbc::errorRules(odbc::Firebird)[2].pattern, ended.c_str(), name));
    EXPECT_EQ(name, "FK");
}

// Synthetic diagnostics of the products without a server here.
TEST(OdbcExceptionTest, TranslationTables)
{
    // `kind` is the rule kind expected from the translation; ErrorRule::End stands for no rule
    // having applied.
    struct Case {
        int dbms;
        odbc::Error::Diagnostic record;
        int kind;
        const char* constraint;
    };
    // Code and message decide together. Native 547 of SQL Server covers three outcomes: REFERENCE
    // gives StillReferenced, FOREIGN KEY gives ReferenceMissing, and CHECK gives none. State 08S01
    // is enough for a lost connection there, even with an empty message, but not for MySql, where
    // 2006 counts and 2055 does not. The PostgreSql records have the general state HY000, so their
    // messages tell them apart. A MySql 1062 without a message gives End, as there is no text for
    // its pattern.
    const Case cases[] = {
        {odbc::Access, {"23000", -1605, "dup"}, odbc::ErrorRule::Duplicate, ""},
        {odbc::Access, {"HY000", -1612, "ref"}, odbc::ErrorRule::StillReferenced, ""},
        {odbc::SqlServer,
         {"23000", 2601, "Cannot insert duplicate key row in object 'dbo.Person' with unique index 'Person_u'."},
         odbc::ErrorRule::Duplicate,
         "Person_u"},
        {odbc::SqlServer,
         {"23000", 547, "The DELETE statement conflicted with the REFERENCE constraint \"FK_x\". The conflict"},
         odbc::ErrorRule::StillReferenced,
         "FK_x"},
        {odbc::SqlServer,
         {"23000", 547, "statement conflicted with COLUMN REFERENCE constraint 'c1'"},
         odbc::ErrorRule::StillReferenced,
         "c1"},
        {odbc::SqlServer,
         {"23000", 547, "statement conflicted with COLUMN FOREIGN KEY constraint 'c2'"},
         odbc::ErrorRule::ReferenceMissing,
         "c2"},
        {odbc::SqlServer,
         {"23000", 547, "The INSERT statement conflicted with the CHECK constraint \"ck\""},
         odbc::ErrorRule::End,
         ""},
        {odbc::SqlServer, {"08S01", 10054, "Communication link failure"}, odbc::ErrorRule::LostConnection, ""},
        {odbc::SqlServer, {"08S01", 0, ""}, odbc::ErrorRule::LostConnection, ""},
        {odbc::Firebird,
         {"23000", -803, "violation of PRIMARY or UNIQUE KEY constraint \"INTEG_5\" on table \"T\""},
         odbc::ErrorRule::Duplicate,
         "INTEG_5"},
        {odbc::Firebird,
         {"23000", -803, "attempt to store duplicate value in unique index \"IX\" constraint \"C\""},
         odbc::ErrorRule::Duplicate,
         "IX"},
        {odbc::Firebird,
         {"23000", -530,
          "violation of FOREIGN KEY constraint \"FK1\" on table \"E\" Foreign key reference target does not exist"},
         odbc::ErrorRule::ReferenceMissing,
         "FK1"},
        {odbc::Firebird,
         {"23000", -530,
          "violation of FOREIGN KEY constraint \"FK2\" on table \"E\" Foreign key references are present for the "
          "record"},
         odbc::ErrorRule::StillReferenced,
         "FK2"},
        {odbc::PostgreSql,
         {"HY000", 7, "ERROR:  duplicate key violates unique constraint \"p_u\""},
         odbc::ErrorRule::Duplicate,
         "p_u"},
        {odbc::PostgreSql,
         {"HY000", 7, "ERROR:  fk1 referential integrity violation - key in p still referenced from c"},
         odbc::ErrorRule::StillReferenced,
         "fk1"},
        {odbc::MySql,
         {"HY000", 1452, "a foreign key constraint fails (CONSTRAINT \"f\" FOREIGN KEY"},
         odbc::ErrorRule::ReferenceMissing,
         "f"},
        {odbc::PostgreSql,
         {"HY000", 1,
          "FATAL:  terminating connection due to administrator command\nserver closed the connection "
          "unexpectedly"},
         odbc::ErrorRule::LostConnection,
         ""},
        {odbc::PostgreSql, {"HY000", 1, "ERROR:  relation \"Later\" does not exist"}, odbc::ErrorRule::End, ""},
        {odbc::MySql, {"08S01", 2006, "MySQL server has gone away"}, odbc::ErrorRule::LostConnection, ""},
        {odbc::MySql, {"08S01", 2055, "other"}, odbc::ErrorRule::End, ""},
        {odbc::MySql, {"23000", 1062, ""}, odbc::ErrorRule::End, ""},
        {odbc::MySql,
         {"23000", 1062, "[ma-3.1.11][10.11.6-MariaDB]Duplicate entry 's0001' for key 'Student_identifier'"},
         odbc::ErrorRule::Duplicate,
         "Student_identifier"},
        {odbc::MySql,
         {"23000", 1062, "Duplicate entry 'x' for key 'Agent.Agent_name'"},
         odbc::ErrorRule::Duplicate,
         "Agent.Agent_name"},
        // A refused value that holds the words of the text names no key of its own.
        {odbc::MySql,
         {"23000", 1062,
          "[ma-3.1.11][10.11.6-MariaDB]Duplicate entry 's1' for key 'Student_other' for key 'Student_identifier'"},
         odbc::ErrorRule::Duplicate,
         "Student_identifier"},
        {odbc::MySql,
         {"23000", 1062, "[ma-3.1.11][10.11.6-MariaDB]Duplicate entry 'O' for key '' for key 'Student_identifier'"},
         odbc::ErrorRule::Duplicate,
         "Student_identifier"},
        {odbc::OpenRdaDam, {"23000", 1062, "Duplicate entry"}, odbc::ErrorRule::End, ""},
        {odbc::UnknownDbms, {"08S01", 0, "x"}, odbc::ErrorRule::End, ""},
        {7, {"08S01", 0, "x"}, odbc::ErrorRule::End, ""},
    };
    for (const Case& c : cases) {
        com::AutoreleaseScope scope;
        // The name starts out filled to show that the translation empties it when it finds no
        // constraint, so a caller never reports one left from an earlier error.
        com::String name("stale");
        odbc::Error* list = odbc::Error::create(&c.record, 1);
        EXPECT_EQ(odbc::translateErrors(c.dbms, list, name), c.kind) << c.dbms << " " << c.record.message;
        EXPECT_EQ(name, c.constraint) << c.dbms << " " << c.record.message;
    }

    // The first record any rule applies to decides, whatever later records hold.
    com::AutoreleaseScope scope;
    com::String name;
    // The warning fits no rule and is passed over, so the second record decides. The third would
    // mean a lost connection if it stood alone, but it is not reached.
    odbc::Error* list = diagnostics({{"01000", 0, "warning"},
                                     {"23000", 547, "statement conflicted with COLUMN FOREIGN KEY constraint 'm'"},
                                     {"08S01", 0, "lost"}});
    EXPECT_EQ(odbc::translateErrors(odbc::SqlServer, list, name), odbc::ErrorRule::ReferenceMissing);
    EXPECT_EQ(name, "m");
}

// The typed heading and its constraint come first, followed by the full text of the plain ODBC
// error, so no detail of the driver is lost.
TEST(OdbcExceptionTest, RaiseErrorBuildsTypedMessages)
{
    com::AutoreleaseScope scope;
    odbc::Error* list =
        diagnostics({{"23000", 2601, "Cannot insert duplicate key row in object 'P' with unique index 'P_u'"}});
    try {
        // The callback is for lost connections; any other failure may pass nullptr. raiseError
        // must not return, hence the FAIL() after it.
        odbc::raiseError(odbc::SqlServer, list, "insert into [P] values (?)", nullptr);
        FAIL();
    } catch (e::Duplicate& ex) {
        EXPECT_EQ(ex.constraint(), "P_u");
        EXPECT_EQ(traceOf(ex),
                  "Cannot save record because it would create a duplicate\n"
                  " - Found by constraint: P_u\n"
                  "Error accessing ODBC database\n"
                  " - Function: insert into [P] values (?)\n"
                  " - 23000 #2601, Cannot insert duplicate key row in object 'P' with unique index 'P_u'");
    }

    // Set by the callback. It is true by the time the handler runs, so the connection's owner
    // knows of the loss before the exception gets to anyone.
    bool marked = false;
    odbc::Error* lost = diagnostics({{"08S01", 0, "gone"}});
    try {
        odbc::raiseError(odbc::SqlServer, lost, "select 0", [&] { marked = true; });
        FAIL();
    } catch (e::LostConnection& ex) {
        EXPECT_TRUE(marked);
        EXPECT_EQ(traceOf(ex),
                  "Lost ODBC connection\nError accessing ODBC database\n - Function: select 0\n"
                  " - 08S01 #0, gone");
        // Compares pointers: the exception hands back the very list it was raised with.
        EXPECT_EQ(ex.errors(), lost);
    }

    // A pattern needs a message; without one the failure stays plain e::Odbc.
    odbc::Error* bare = diagnostics({{"23000", 547, ""}});
    EXPECT_THROW(odbc::raiseError(odbc::SqlServer, bare, "delete", nullptr), e::Odbc);
    // EXPECT_THROW swallows the exception, so the call is repeated to read its text.
    try {
        odbc::raiseError(odbc::SqlServer, bare, "delete", nullptr);
    } catch (e::Odbc& ex) {
        // A context opened later goes above the text already there, so the outermost action is
        // read first. The record's empty message leaves the comma and blank after #547 in place.
        ex.beginContext();
        ex.add("Cannot delete");
        EXPECT_EQ(traceOf(ex), "Cannot delete\nError accessing ODBC database\n - Function: delete\n - 23000 #547, ");
    }
}

// ---------------------------------------------------------------------------------------------
// Diagnostics of the real drivers.

class OdbcSession {
public:
    // The ODBC version has to be set on the environment before a connection handle is allocated
    // from it. Prompting is off, so an incomplete connection string fails instead of opening a
    // dialog. The kind comes from the name the connected server gives, so the rules fit the server
    // and not the name of the driver.
    explicit OdbcSession(const std::string& connection)
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &_env);
        SQLSetEnvAttr(_env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, _env, &_dbc);
        SQLRETURN r = SQLDriverConnect(_dbc, nullptr, (SQLCHAR*)connection.c_str(), SQL_NTS, nullptr, 0, nullptr,
                                       SQL_DRIVER_NOPROMPT);
        if (!SQL_SUCCEEDED(r))
            throw e::Odbc("SQLDriverConnect(noPrompt)", SQL_HANDLE_DBC, _dbc);
        char name[256] = {0};
        SQLSMALLINT length = 0;
        SQLGetInfo(_dbc, SQL_DBMS_NAME, name, sizeof name, &length);
        _kind = odbc::dbmsKindOfName(name);
        odbc::internErrorRules(_kind);
    }
    // The order matters: a handle that is still connected cannot be freed, and an environment
    // cannot be freed while it has connections.
    ~OdbcSession()
    {
        SQLDisconnect(_dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, _dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, _env);
    }

    int kind() const { return _kind; }

    // Runs a statement; a failure goes through the translation as a command's would.
    std::string run(const std::string& sql)
    {
        SQLHSTMT stmt = SQL_NULL_HSTMT;
        // Without a statement handle the diagnostics can be read from the connection alone. A lost
        // connection may show here or in the execute below, so both places pass the callback that
        // sets the flag.
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, _dbc, &stmt)))
            odbc::raiseError(_kind, odbc::Error::read(SQL_HANDLE_DBC, _dbc), sql.c_str(), [this] { lost = true; });
        SQLRETURN r = SQLExecDirect(stmt, (SQLCHAR*)sql.c_str(), SQL_NTS);
        std::string value;
        if (!SQL_SUCCEEDED(r)) {
            // The diagnostics belong to the statement handle and go away with it, so they are read
            // before it is freed. The handle is freed before raiseError because that throws and
            // nothing after it would run. The Retained holder keeps the list alive meanwhile.
            com::Retained<odbc::Error> list(odbc::Error::read(SQL_HANDLE_STMT, stmt));
            SQLFreeHandle(SQL_HANDLE_STMT, stmt);
            odbc::raiseError(_kind, list, sql.c_str(), [this] { lost = true; });
        }
        // Answers the first column of the first row as text, cut to 99 characters. A statement
        // without a result, such as an insert, has nothing to fetch: that is no error here and
        // gives an empty string.
        if (SQL_SUCCEEDED(SQLFetch(stmt))) {
            char buffer[100] = {0};
            SQLLEN indicator = 0;
            SQLGetData(stmt, 1, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
            value = buffer;
        }
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        return value;
    }

    // Set by the callback when a connection is lost and never cleared by run(); whoever wants to
    // see a second loss resets it first.
    bool lost = false;

private:
    SQLHENV _env = SQL_NULL_HENV;
    SQLHDBC _dbc = SQL_NULL_HDBC;
    int _kind = 0;
};

// psqlODBC 13 takes attribute values literally (braces included), so the PostgreSQL string is
// written without them.
std::string connectionFor(Server server, const std::string& database)
{
    if (server == Server::PostgreSQL)
        return "Driver={PostgreSQL Unicode};Servername=" + testsupport::serverAddress(server) +
            ";Port=5432;Username=postgres;Database=" + database + ";";
    return testsupport::connectionString(server, database);
}

// The server is the parameter, so one test body checks the diagnostics of both drivers.
class OdbcDriverDiagnostics : public ::testing::TestWithParam<Server> {};

TEST_P(OdbcDriverDiagnostics, TranslateToTypedExceptions)
{
    com::AutoreleaseScope scope;
    Server server = GetParam();
    std::string database = testsupport::uniqueDatabaseName("odbcerr");
    testsupport::createDatabase(server, database);
    // One row in each table is enough to provoke the failures below. With its doubled quotes
    // undone, the text stored in u.a is v' for key 'u_b, which imitates the end of a MariaDB
    // duplicate message.
    testsupport::runSql(
        server, database,
        "create table p (id int primary key);"
        "create table c (id int primary key, p int, constraint fk_c_p foreign key (p) references p(id));"
        "insert into p values (1); insert into c values (1, 1);"
        "create table u (a varchar(60), b int, constraint u_a unique (a), constraint u_b unique (b));"
        "insert into u values ('v'' for key ''u_b', 1);");
    {
        // The block closes this session before the database is dropped at the end.
        OdbcSession session(connectionFor(server, database));
        EXPECT_EQ(session.kind(), server == Server::MariaDB ? odbc::MySql : odbc::PostgreSql);
        try {
            session.run("insert into p values (1)");
            FAIL();
        } catch (e::Duplicate& ex) {
            // The primary key was declared without a name, so each server reports the one it gives
            // by itself.
            EXPECT_EQ(ex.constraint(), server == Server::MariaDB ? "PRIMARY" : "p_pkey");
            EXPECT_NE(std::string(ex.traceText().cString()).find(" - Function: insert into p values (1)"),
                      std::string::npos);
        }
        // The refused value holds the words of the text and another key's name: the key is the
        // one the server refused by.
        try {
            // Column a repeats the stored text while b is new, so u_a alone is violated. MariaDB's
            // message then reads Duplicate entry 'v' for key 'u_b' for key 'u_a', and a pattern
            // not tied to the end would answer u_b.
            session.run("insert into u values ('v'' for key ''u_b', 2)");
            FAIL();
        } catch (e::Duplicate& ex) {
            EXPECT_EQ(ex.constraint(), "u_a");
        }
        try {
            // The row's own id is new and p has no row 7, so the foreign key is the one thing that
            // can refuse it.
            session.run("insert into c values (2, 7)");
            FAIL();
        } catch (e::ReferenceMissing& ex) {
            EXPECT_EQ(ex.constraint(), "fk_c_p");
        }
        try {
            // The row in c still points at p's row 1, so the same constraint is now met from the
            // other side.
            session.run("delete from p");
            FAIL();
        } catch (e::StillReferenced& ex) {
            EXPECT_EQ(ex.constraint(), "fk_c_p");
        }
        try {
            session.run("select nosuch from p");
            // Stands before the handler for e::Odbc, which would otherwise take a lost connection
            // as well and hide a wrong translation.
            FAIL();
        } catch (e::LostConnection&) {
            FAIL();
        } catch (e::Odbc& ex) {
            EXPECT_EQ(ex.errors()->count(), 1);
        }
        // The refusals so far were ordinary ones: none of them may mark the connection as lost.
        EXPECT_FALSE(session.lost);

        // The server ends the session from another one.
        std::string id = session.run(server == Server::MariaDB ? "select connection_id()" : "select pg_backend_pid()");
        // run() gives an empty string when it fetched nothing, and the kill below would then name
        // no session.
        ASSERT_FALSE(id.empty());
        if (server == Server::MariaDB)
            testsupport::runSql(server, "", "kill " + id);
        else
            testsupport::runSql(server, "", "select pg_terminate_backend(" + id + ")");
        EXPECT_THROW(session.run("select 1"), e::LostConnection);
        EXPECT_TRUE(session.lost);
        // The flag is cleared to show that a second statement on the dead connection is again
        // reported as a lost connection, and not as some other failure, though the drivers may
        // word it differently by then.
        session.lost = false;
        EXPECT_THROW(session.run("select 1"), e::LostConnection);
        EXPECT_TRUE(session.lost);
    }
    testsupport::dropDatabase(server, database);
}

// Names the test instances after their servers, so that a failure shows which driver it came from
// instead of a number.
INSTANTIATE_TEST_SUITE_P(Both, OdbcDriverDiagnostics, ::testing::Values(Server::MariaDB, Server::PostgreSQL),
                         [](const auto& instance) { return std::string(testsupport::serverName(instance.param)); });

}  // namespace odbc_exception_test
