/*
 * Checks the in-memory model of a database's tables, columns, indexes and generators, and the
 * measurement that fills it from a catalogue. The first test builds a model by hand; the later
 * ones put rows into a RecordedCatalogue under the text of the call that should fetch them, run
 * MeasureDatabase::create and compare the model, printed as lines, with the expected ones. The
 * catalogue also logs its calls and the display keeps the progress captions, so the order of the
 * work and its ending in a commit or a rollback are checked too. MySQL is read with five queries
 * over the whole database, the other kinds with catalogue functions called table by table. Tests
 * that expect a failure call create directly, because the measure() helper expects a commit.
 */
#include "query/MeasureDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FirebirdScript.h"
#include "MeasureTestSupport.h"
#include "OutsideTool.h"
#include "odbc/odbcException.h"
#include "system/comProcess.h"

namespace measure_database_test {

using framework::MeasureColumn;
using framework::MeasureDatabase;
using framework::MeasureGenerator;
using framework::MeasureIndex;
using framework::MeasureTable;
using querytest::catalogueRow;
using querytest::modelLines;
using querytest::RecordedCatalogue;
using querytest::Row;
using querytest::Value;

// These texts do two jobs: they are the keys under which a test records result rows, and the
// entries expected in the catalogue's log. They must therefore match what the measurement sends
// character for character, with "execute " in front as the log's mark of a plain query.
const char* const MySqlTables =
    "execute select table_name from INFORMATION_SCHEMA.tables where table_schema = DATABASE() and table_type = "
    "'BASE TABLE'";
// The binary comparison makes the table name match by its exact bytes, so that Agent and agent
// stay two tables. The inner select keeps out columns that belong to views, for which no table
// would be found in the model.
const char* const MySqlColumns =
    "execute select table_name, column_name, data_type, character_maximum_length, is_nullable from "
    "INFORMATION_SCHEMA.columns where table_schema = DATABASE() and binary table_name in (select table_name from "
    "INFORMATION_SCHEMA.tables where table_schema = DATABASE() and table_type = 'BASE TABLE')";
const char* const MySqlConstraints = "execute select constraint_name, table_name, constraint_type from "
                                     "INFORMATION_SCHEMA.table_constraints where table_schema = DATABASE()";
// The referenced table and column are null for a primary or unique key and filled for a foreign
// key, so one query serves the three kinds.
const char* const MySqlConstraintColumns =
    "execute select constraint_name, table_name, column_name, ordinal_position, referenced_table_name, "
    "referenced_column_name from INFORMATION_SCHEMA.key_column_usage where table_schema = DATABASE()";
// Asks only for non-unique indexes, as primary and unique keys already come from the constraints.
// The sort keeps the rows of one index together and in key order.
const char* const MySqlPlainIndexes =
    "execute select index_name, table_name, column_name, seq_in_index from INFORMATION_SCHEMA.statistics where "
    "table_schema = DATABASE() and non_unique = 1 order by table_name, index_name, seq_in_index";
// The pattern drops names with a dollar sign, such as RDB$1, which Firebird gives to the generator
// of an identity column.
const char* const FirebirdGenerators =
    "execute select rdb$generator_name from rdb$generators where rdb$generator_name not like '%$%'";

// Runs the body and returns the trace text of the com::Exception it throws, or a fixed text when
// it returns normally, so a missing failure shows up as a plain mismatch of strings. Exceptions of
// unrelated types pass through to the test.
std::string failureText(const std::function<void()>& body)
{
    try {
        body();
    } catch (com::Exception& failure) {
        return failure.traceText().cString();
    }
    return "(no failure)";
}

// Holds what a measurement needs around it. Members are built in the order they are declared and
// destroyed in reverse, so the autorelease root goes before the process does.
class MeasureTest : public ::testing::Test {
protected:
    // A progress of this (the GUI) thread whose display keeps the captions.
    com::Progress* progress()
    {
        // Each call makes a new display and replaces the pointer, so display->captions belongs to
        // the latest measurement only and has to be checked before the next one starts. The
        // display is autoreleased, so the fixture does not delete it.
        display = com::autorelease(new querytest::StepDisplay());
        com::Progress* root = display->rootProgress();
        root->start();
        return root;
    }
    // Measures the catalogue and returns the model as text lines. It also checks that the run
    // ended in a commit with no result left open, so it suits only measurements that should
    // succeed.
    std::vector<std::string> measure(RecordedCatalogue& catalogue)
    {
        MeasureDatabase* measured = MeasureDatabase::create(catalogue, progress());
        EXPECT_EQ(catalogue.log.back(), "commit");
        EXPECT_FALSE(catalogue.isOpen);
        return modelLines(measured);
    }

    com::Process process;
    com::AutoreleaseRoot autoreleaseRoot;
    querytest::StepDisplay* display = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The model and its operations

TEST_F(MeasureTest, FindersAddAndRemove)
{
    com::Retained<MeasureDatabase> database;
    database.adopt(new MeasureDatabase());
    // Two tables whose names differ only in case. The second gets no columns or indexes, so
    // searches in it must fail even for names that exist in the first.
    MeasureTable* person = database->addTable("Person");
    MeasureTable* lower = database->addTable("person");
    person->addColumn("id", 10, false, 4);
    person->addColumn("agent", 10, true, 4);
    person->addColumn("state", 10, true, 4);
    MeasureIndex* primary = person->addIndex("PK_Person");
    primary->setPrimary(true);
    primary->setUnique(true);
    primary->addColumn("id", 1);
    // The order of these additions matters further down. This key comes before FK_Agent, so it is
    // the first foreign key although it has two columns, and IX_state stands behind the primary
    // key and this one, so the search for a plain index has to pass over both.
    MeasureIndex* pair = person->addIndex("FK_Region");
    pair->setReferencedTable("Region");
    pair->addColumn("agent", 1, "id");
    pair->addColumn("state", 2, "state");
    MeasureIndex* plain = person->addIndex("IX_state");
    plain->addColumn("state", 1);
    MeasureIndex* agent = person->addIndex("FK_Agent");
    agent->setReferencedTable("Agent");
    agent->addColumn("agent", 1, "id");
    database->addGenerator("Person_");

    // Exact names only: letter case makes another name.
    MeasureTable* table = nullptr;
    EXPECT_TRUE(database->findTable("Person", table));
    EXPECT_EQ(person, table);
    EXPECT_TRUE(database->findTable("person", table));
    EXPECT_EQ(lower, table);
    // Cleared because the pointer still holds the table from the last hit; the null check below
    // could not otherwise tell a stale value from a wrong result.
    table = nullptr;
    EXPECT_FALSE(database->findTable("PERSON", table));
    EXPECT_EQ(nullptr, table);
    MeasureGenerator* generator = nullptr;
    EXPECT_TRUE(database->findGenerator("Person_", generator));
    EXPECT_FALSE(database->findGenerator("PERSON_", generator));
    MeasureColumn* column = nullptr;
    EXPECT_TRUE(person->findColumn("agent", column));
    EXPECT_FALSE(person->findColumn("Agent", column));
    EXPECT_FALSE(lower->findColumn("agent", column));
    MeasureIndex* index = nullptr;
    EXPECT_TRUE(person->findIndex("IX_state", index));
    EXPECT_EQ(plain, index);
    EXPECT_FALSE(person->findIndex("ix_state", index));
    framework::MeasureIndexColumn* key = nullptr;
    EXPECT_TRUE(pair->findColumn("state", key));
    EXPECT_EQ(2, key->ordinal());
    EXPECT_STREQ("state", key->referencedColumn().cString());
    EXPECT_FALSE(pair->findColumn("State", key));

    // Foreign keys of one column only; the two-column key is no key "on" its first column.
    EXPECT_TRUE(person->findForeignKeyOnColumn("agent", index));
    EXPECT_EQ(agent, index);
    index = nullptr;
    // "state" is the second column of FK_Region and the single column of IX_state. The first key
    // has two columns and the other index references no table, so neither counts.
    EXPECT_FALSE(person->findForeignKeyOnColumn("state", index));
    EXPECT_FALSE(person->findForeignKeyOnColumn("Agent", index));
    EXPECT_TRUE(person->findForeignKey("agent", "Agent", index));
    EXPECT_EQ(agent, index);
    // Column and referenced table must both fit the same one-column key. FK_Agent has the column
    // but points to Agent, and FK_Region points to Region but has two columns. The next line fails
    // on the letter case of the table name alone.
    EXPECT_FALSE(person->findForeignKey("agent", "Region", index));
    EXPECT_FALSE(person->findForeignKey("agent", "agent", index));
    EXPECT_TRUE(person->firstForeignKey(index));
    EXPECT_EQ(pair, index);
    EXPECT_TRUE(person->firstPlainIndex(index));
    EXPECT_EQ(plain, index);
    EXPECT_TRUE(person->primaryKey(index));
    EXPECT_EQ(primary, index);
    EXPECT_FALSE(lower->firstForeignKey(index) || lower->firstPlainIndex(index) || lower->primaryKey(index));

    // A column made by the caller goes last; a renamed one is found by its new name only.
    MeasureColumn* added = person->addColumn("born", 10, true, 91);
    EXPECT_EQ(added, person->columns().last());
    EXPECT_EQ(person, added->table());
    // The column is renamed in place, with no step to tell the table, so the finder has to compare
    // current names and not ones remembered from addColumn.
    added->setName("birth");
    EXPECT_TRUE(person->findColumn("birth", column));
    EXPECT_FALSE(person->findColumn("born", column));

    // Only a child of this parent can be removed.
    struct Case {
        std::function<void()> remove;
        const char* expression;
    } cases[] = {
        {[&] { person->removeColumn(nullptr); }, "child!=0"},
        {[&] { person->removeIndex(nullptr); }, "child!=0"},
        {[&] { database->removeTable(nullptr); }, "child!=0"},
        {[&] { lower->removeColumn(added); }, "item->_parent==static_cast<Parent*>(this)"},
        {[&] { lower->removeIndex(plain); }, "item->_parent==static_cast<Parent*>(this)"},
    };
    // Each refused removal must leave the model as it was: added and plain are still used and
    // removed below. The expected strings are the source text of the asserted conditions, so
    // rewording a condition in the model means changing them here.
    for (const Case& c : cases) {
        try {
            c.remove();
            ADD_FAILURE() << c.expression;
        } catch (const e::Assertion& assertion) {
            EXPECT_STREQ(c.expression, assertion.expression());
        }
    }
    // An empty second database, so that the table handed to it is a valid one whose parent is a
    // different object.
    com::Retained<MeasureDatabase> other;
    other.adopt(new MeasureDatabase());
    try {
        other->removeTable(person);
        ADD_FAILURE() << "removed a table of another database";
    } catch (const e::Assertion& assertion) {
        EXPECT_STREQ("item->_parent==static_cast<Parent*>(this)", assertion.expression());
    }
    // An upgrade clears a table key by key.
    while (person->firstForeignKey(index))
        person->removeIndex(index);
    // Each loop ends only when its finder no longer sees a removed index, so removal has to take
    // effect at once.
    while (person->firstPlainIndex(index))
        person->removeIndex(index);
    while (person->primaryKey(index))
        person->removeIndex(index);
    // Four indexes were added: two foreign keys, one plain index and one primary key. The three
    // loops cover these kinds between them, so nothing may be left.
    EXPECT_EQ(0, person->indexes().count());

    person->removeColumn(added);
    EXPECT_FALSE(person->findColumn("birth", column));
    database->removeTable(person);
    EXPECT_FALSE(database->findTable("Person", table));
    EXPECT_EQ(1, database->tables().count());
}

// ---------------------------------------------------------------------------------------------
// The catalogue path, from recorded rows

// Rows of the catalogue functions of a SQL Server database with two tables: one with a date
// column reported as a wide varchar, a name of 128 characters, and a primary key that is also
// its unique index.
RecordedCatalogue sqlServerCatalogue(std::int32_t kind)
{
    // The numbers in the rows below are the one-based positions of the columns in the result sets
    // of the ODBC catalogue functions. The key of each result is the function followed by its
    // argument, here a table name or the table type.
    std::string longName(128, 'n');
    RecordedCatalogue catalogue(kind);
    catalogue.results["tables TABLE"] = {catalogueRow({{1, "Vanto"}, {2, "dbo"}, {3, "Person"}, {4, "TABLE"}}),
                                         catalogueRow({{1, "Vanto"}, {2, "dbo"}, {3, "Region"}, {4, "TABLE"}})};
    // The numeric type and the type name are given separately because the date case needs both:
    // born and title share type -9, and only the names "date" and "nvarchar" tell them apart.
    auto column = [](const char* name, const char* type, const char* typeName, const char* size, const char* nullable) {
        return catalogueRow({{3, "Person"}, {4, name}, {5, type}, {6, typeName}, {7, size}, {11, nullable}});
    };
    catalogue.results["columns Person"] = {
        column("id", "4", "int", "10", "0"),          column("born", "-9", "date", "10", "1"),
        column("title", "-9", "nvarchar", "40", "1"), column(longName.c_str(), "12", "varchar", "20", "0"),
        column("state", "4", "int", "10", "1"),       column("code", "4", "int", "10", "1"),
    };
    // The helper writes Person in position 3 here as well, yet the columns are expected under
    // Region. A column belongs to the table the call asked for, not to the one its row names.
    catalogue.results["columns Region"] = {column("state", "4", "int", "10", "0"),
                                           column("code", "4", "int", "10", "0")};
    // The name and key are Value and not plain text because the row for the table itself has nulls
    // there. A "0" in position 4 means that the index is unique.
    auto statistic = [](const char* nonUnique, const Value& name, const char* ordinal, const Value& key) {
        return catalogueRow({{3, "Person"}, {4, nonUnique}, {6, name}, {8, ordinal}, {9, key}});
    };
    catalogue.results["statistics Person"] = {
        statistic("0", std::nullopt, "0", std::nullopt),  // the table's own statistics
        statistic("0", "PK_Person", "1", "id"),
        statistic("1", "IX_born", "1", "born"),
        statistic("1", "IX_born", "2", "title"),
    };
    catalogue.results["statistics Region"] = {
        catalogueRow({{4, "0"}, {6, "PK_Region"}, {8, "1"}, {9, "state"}}),
        catalogueRow({{4, "0"}, {6, "PK_Region"}, {8, "2"}, {9, "code"}}),
    };
    // Two rows with one key name make a single foreign key of two columns, with positions 1 and 2.
    // Positions 3 and 4 are the referenced side, 7 and 8 the referring side. Nothing is recorded
    // for the foreign keys of Region, which stands for an empty result.
    catalogue.results["foreignKeys Person"] = {
        catalogueRow({{3, "Region"}, {4, "state"}, {7, "Person"}, {8, "state"}, {9, "1"}, {12, "FK_Person_Region"}}),
        catalogueRow({{3, "Region"}, {4, "code"}, {7, "Person"}, {8, "code"}, {9, "2"}, {12, "FK_Person_Region"}}),
    };
    // The names repeat those of the statistics, so this pass has to find the existing index and
    // mark it primary. Adding a second index or a second key column would break the expected
    // lines.
    catalogue.results["primaryKeys Person"] = {catalogueRow({{3, "Person"}, {4, "id"}, {5, "1"}, {6, "PK_Person"}})};
    catalogue.results["primaryKeys Region"] = {catalogueRow({{4, "state"}, {5, "1"}, {6, "PK_Region"}}),
                                               catalogueRow({{4, "code"}, {5, "2"}, {6, "PK_Region"}})};
    return catalogue;
}

TEST_F(MeasureTest, SqlServerCatalogueRows)
{
    // Indexes appear in the order of the passes: statistics create PK_Person and IX_born, the
    // foreign key pass adds FK_Person_Region behind them, and the primary key pass only sets a
    // flag on PK_Person. The row without an index name adds no line.
    RecordedCatalogue catalogue = sqlServerCatalogue(odbc::SqlServer);
    std::vector<std::string> expected = {
        "table Person",
        "  column id type 4 length 10 not null",
        "  column born type 91 length 10 null",  // SQL Server's date, reported as a wide varchar
        "  column title type -9 length 40 null",
        "  column " + std::string(128, 'n') + " type 12 length 20 not null",  // whole, not cut at 100
        "  column state type 4 length 10 null",
        "  column code type 4 length 10 null",
        // The primary key is the unique index of the same name: one index, its column once.
        "  index PK_Person primary unique",
        "    key id #1",
        "  index IX_born",
        "    key born #1",
        "    key title #2",
        "  index FK_Person_Region -> Region",
        "    key state #1 -> state",
        "    key code #2 -> code",
        "table Region",
        "  column state type 4 length 10 not null",
        "  column code type 4 length 10 not null",
        "  index PK_Region primary unique",
        "    key state #1",
        "    key code #2",
    };
    EXPECT_EQ(expected, measure(catalogue));
    // Each pass reads every table, in order, in one transaction.
    EXPECT_EQ((std::vector<std::string>{"begin", "tables TABLE", "columns Person", "columns Region",
                                        "statistics Person", "statistics Region", "foreignKeys Person",
                                        "foreignKeys Region", "primaryKeys Person", "primaryKeys Region", "commit"}),
              catalogue.log);
    // The captions show each of the three table passes and the column pass starting at 0 of 2 and
    // then naming the table it is on. They come from the display made by the measure() call above,
    // so this check must stay ahead of the second measurement.
    EXPECT_EQ((std::vector<std::string>{
                  "Tables",
                  "Columns",
                  "Tables [Table 0/2]",
                  "Person [Table 1/2]",
                  "Region [Table 2/2]",
                  "Indexes",
                  "Tables [Table 0/2]",
                  "Person [Table 1/2]",
                  "Region [Table 2/2]",
                  "Foriegn Keys",
                  "Tables [Table 0/2]",
                  "Person [Table 1/2]",
                  "Region [Table 2/2]",
                  "Primary Keys",
                  "Tables [Table 0/2]",
                  "Person [Table 1/2]",
                  "Region [Table 2/2]",
              }),
              display->captions);

    // Only SQL Server's driver reports its dates so: elsewhere a wide varchar stays one.
    RecordedCatalogue other = sqlServerCatalogue(odbc::UnknownDbms);
    // Entry 2 is the line for born, after the table line and the one for id. With the same rows
    // and another product its type stays -9 instead of becoming 91, and the other lines do not
    // change.
    expected[2] = "  column born type -9 length 10 null";
    EXPECT_EQ(expected, measure(other));
}

TEST_F(MeasureTest, FirebirdGeneratorsComeLastWithoutTheirPadding)
{
    RecordedCatalogue catalogue(odbc::Firebird);
    // Only trailing spaces may go: "a b " becomes "a b" and keeps its inner space. The first name
    // is padded to 31 characters.
    catalogue.results[FirebirdGenerators] = {{"Person_" + std::string(24, ' ')}, {"Course_   "}, {"a b "}};
    EXPECT_EQ((std::vector<std::string>{"generator Person_", "generator Course_", "generator a b"}),
              measure(catalogue));
    // With no tables recorded, the per-table functions are not called and the generator query
    // follows the table list directly.
    EXPECT_EQ((std::vector<std::string>{"begin", "tables TABLE", FirebirdGenerators, "commit"}), catalogue.log);
    EXPECT_EQ((std::vector<std::string>{"Tables", "Columns", "Tables", "Indexes", "Tables", "Foriegn Keys", "Tables",
                                        "Primary Keys", "Tables", "Generators"}),
              display->captions);
}

// Firebird has no ODBC driver here: its own client, running the engine embedded, runs the
// generator query as a Firebird connection would be sent it, and its rows are measured.
TEST_F(MeasureTest, FirebirdGeneratorQueryOnTheEmbeddedEngine)
{
    // Cuts off the log's prefix, which is not SQL, so the engine runs exactly the text that the
    // measurement sends.
    std::string query = std::string(FirebirdGenerators).substr(strlen("execute "));
    // The quotes keep the lower-case letters, which Firebird would otherwise turn into capitals.
    // Without "set heading off" the heading lines would be read below as generator names.
    std::string script = "create generator \"Person_\";\ncreate generator \"course_\";\n"
                         "create table \"T\" (\"Id\" int generated by default as identity primary key);\n"
                         "commit;\nset heading off;\n" +
        query + ";\n";
    platform::CapturedRun run = testsupport::runFirebirdScript(script);
    ASSERT_EQ(0, run.exitCode) << run.output;
    // Every row is the CHAR column, padded with spaces; the identity column's own generator
    // (RDB$1) and the system's are left out by the query.
    RecordedCatalogue catalogue(odbc::Firebird);
    // Each line that is not empty becomes a row, with its padding left on, so the measurement and
    // not this loop has to trim the names.
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            catalogue.results[FirebirdGenerators].push_back({line});
    // Two rows means that the identity column's generator was filtered out. The test stops here on
    // another count because the next line reads the first row.
    ASSERT_EQ(2u, catalogue.results[FirebirdGenerators].size()) << run.output;
    EXPECT_EQ(' ', catalogue.results[FirebirdGenerators][0][0]->back()) << run.output;
    std::vector<std::string> measured = measure(catalogue);
    // The query has no order by, so the engine may return the names in either order. Sorting by
    // bytes puts the capital P before the small c.
    std::sort(measured.begin(), measured.end());
    EXPECT_EQ((std::vector<std::string>{"generator Person_", "generator course_"}), measured);
}

TEST_F(MeasureTest, DatabaseWithoutTablesMeasuresEmpty)
{
    struct Case {
        std::int32_t kind;
        std::vector<std::string> calls;
        std::vector<std::string> captions;
    } cases[] = {
        {odbc::MySql,
         {"begin", MySqlTables, MySqlColumns, MySqlConstraints, MySqlConstraintColumns, MySqlPlainIndexes, "commit"},
         {"Tables", "Columns", "Constraints", "Constraints Columns", "Indexes"}},
        {odbc::PostgreSql,
         {"begin", "tables TABLE", "commit"},
         {"Tables", "Columns", "Tables", "Indexes", "Tables", "Foriegn Keys", "Tables", "Primary Keys", "Tables"}},
        {odbc::UnknownDbms,
         {"begin", "tables TABLE", "commit"},
         {"Tables", "Columns", "Tables", "Indexes", "Tables", "Foriegn Keys", "Tables", "Primary Keys", "Tables"}},
    };
    // Nothing is recorded, so each call gives an empty result. MySQL still sends its five queries,
    // while the other kinds stop after the table list because their further calls are made per
    // table.
    for (const Case& c : cases) {
        RecordedCatalogue catalogue(c.kind);
        EXPECT_TRUE(measure(catalogue).empty()) << c.kind;
        EXPECT_EQ(c.calls, catalogue.log) << c.kind;
        EXPECT_EQ(c.captions, display->captions) << c.kind;
    }
}

// ---------------------------------------------------------------------------------------------
// The MySQL path, from recorded rows

RecordedCatalogue mySqlCatalogue()
{
    // Here the values of a row stand in the order of the query's select list, unlike the numbered
    // positions of the catalogue functions.
    RecordedCatalogue catalogue(odbc::MySql);
    catalogue.results[MySqlTables] = {{"Agent"}, {"agent"}};
    // An int or tinyint has no character length, so that value is null and is expected to be
    // measured as length 0.
    catalogue.results[MySqlColumns] = {
        {"Agent", "id", "int", std::nullopt, "NO"},
        {"Agent", "code", "varchar", "20", "YES"},
        {"agent", "n", "tinyint", std::nullopt, "NO"},
    };
    // These rows create the indexes and their kind; the key columns follow from the next result.
    // The CHECK row is accepted but must give no index, whereas an unknown kind such as PERIOD is
    // a failure.
    catalogue.results[MySqlConstraints] = {
        {"PRIMARY", "Agent", "PRIMARY KEY"},
        {"Agent_code", "Agent", "UNIQUE"},
        {"agent_Agent", "agent", "FOREIGN KEY"},
        {"CONSTRAINT_1", "agent", "CHECK"},
    };
    catalogue.results[MySqlConstraintColumns] = {
        {"PRIMARY", "Agent", "id", "1", std::nullopt, std::nullopt},
        {"Agent_code", "Agent", "code", "1", std::nullopt, std::nullopt},
        {"agent_Agent", "agent", "n", "1", "Agent", "id"},
    };
    // A plain index of two columns, and the index MariaDB made for the foreign key under its name.
    catalogue.results[MySqlPlainIndexes] = {
        {"Agent_codeId", "Agent", "code", "1"},
        {"Agent_codeId", "Agent", "id", "2"},
        {"agent_Agent", "agent", "n", "1"},
    };
    return catalogue;
}

TEST_F(MeasureTest, MySqlRows)
{
    // The index agent_Agent arrives twice, as a constraint and as a plain index, and must end as
    // one foreign key with its column n listed once. PRIMARY is expected without the unique mark,
    // since on this path that mark goes with a UNIQUE constraint. The type words become ODBC
    // codes: int gives 4, varchar 12 and tinyint -6.
    RecordedCatalogue catalogue = mySqlCatalogue();
    EXPECT_EQ((std::vector<std::string>{
                  "table Agent",
                  "  column id type 4 length 0 not null",
                  "  column code type 12 length 20 null",
                  "  index PRIMARY primary",
                  "    key id #1",
                  "  index Agent_code unique",
                  "    key code #1",
                  "  index Agent_codeId",
                  "    key code #1",
                  "    key id #2",
                  "table agent",
                  "  column n type -6 length 0 not null",
                  "  index agent_Agent -> Agent",
                  "    key n #1 -> id",
              }),
              measure(catalogue));
    EXPECT_EQ((std::vector<std::string>{"Tables", "Columns", "Constraints", "Constraints Columns", "Indexes"}),
              display->captions);
}

// Each failure of a row names the row; the transaction rolls back and no result stays open.
TEST_F(MeasureTest, MySqlRowFailuresNameTheirRow)
{
    struct Case {
        const char* result;
        Row row;
        const char* message;
    } cases[] = {
        {MySqlColumns,
         {"Agent", "spot", "geometry", std::nullopt, "YES"},
         "Unknown type!\nLoading table columns\n - Table: Agent\n - Column: spot\n - Type: geometry"},
        {MySqlColumns,
         {"Agent", "state", "enum", "3", "YES"},
         "Unknown type!\nLoading table columns\n - Table: Agent\n - Column: state\n - Type: enum"},
        {MySqlColumns,
         {"Missing", "id", "int", std::nullopt, "NO"},
         "Table not found!\nLoading table columns\n - Table: Missing\n - Column: id\n - Type: int"},
        {MySqlConstraints,
         {"Odd", "Agent", "PERIOD"},
         "Unknown type!\nLoading table constraints\n - Table: Agent\n - Constraint: Odd\n - Type: PERIOD"},
        {MySqlConstraints,
         {"PRIMARY", "Missing", "PRIMARY KEY"},
         "Table not found!\nLoading table constraints\n - Table: Missing\n - Constraint: PRIMARY\n - Type: PRIMARY "
         "KEY"},
        {MySqlConstraintColumns,
         {"Gone", "Agent", "id", "1", std::nullopt, std::nullopt},
         "Constrant not found!\nLoading table constraint columns\n - Table: Agent\n - Constraint: Gone\n - Column: id"},
        {MySqlConstraintColumns,
         {"PRIMARY", "Missing", "id", "1", std::nullopt, std::nullopt},
         "Table not found!\nLoading table constraint columns\n - Table: Missing\n - Constraint: PRIMARY\n - Column: "
         "id"},
        {MySqlPlainIndexes,
         {"Agent_name", "Missing", "name", "1"},
         "Table not found!\nLoading table indexes\n - Table: Missing\n - Index: Agent_name\n - Column: name"},
        {MySqlTables, {std::string(300, 't')}, nullptr},
    };
    for (const Case& c : cases) {
        RecordedCatalogue catalogue = mySqlCatalogue();
        // The bad row goes behind the good ones, so the measurement has already handled valid rows
        // of the same result when it fails and has real work to roll back.
        catalogue.results[c.result].push_back(c.row);
        std::string message = failureText([&] { MeasureDatabase::create(catalogue, progress()); });
        // A null message marks the case of the 300-character table name. Its message quotes the
        // first 256 characters followed by three dots, so it is put together here and not written
        // out in the table.
        if (c.message)
            EXPECT_EQ(c.message, message);
        else  // a name longer than any product allows is refused, not cut
            EXPECT_EQ("Name is too long!\n - Name: " + std::string(256, 't') + "...", message);
        EXPECT_EQ("rollback", catalogue.log.back()) << message;
        EXPECT_FALSE(catalogue.isOpen) << message;
    }
}

TEST_F(MeasureTest, CatalogueFailuresRollBack)
{
    // Measuring needs the worker's progress.
    RecordedCatalogue unused(odbc::PostgreSql);
    try {
        MeasureDatabase::create(unused, nullptr);
        ADD_FAILURE() << "measured without a progress";
    } catch (const e::Assertion& assertion) {
        // The check comes before any work: the log is empty, without even a "begin", so there is
        // no transaction to end.
        EXPECT_STREQ("progress!=0", assertion.expression());
        EXPECT_TRUE(unused.log.empty());
    }

    // The three calls fail at different depths: the first call of the measurement, the second
    // table within the index pass, and the last pass.
    for (const char* call : {"tables TABLE", "statistics Region", "primaryKeys Person"}) {
        RecordedCatalogue catalogue = sqlServerCatalogue(odbc::SqlServer);
        catalogue.failing = {call};
        EXPECT_EQ("Recorded failure", failureText([&] { MeasureDatabase::create(catalogue, progress()); }));
        // The failing call is the last entry but one and the rollback is the last, so nothing more
        // is read after a failure.
        EXPECT_EQ(call, catalogue.log[catalogue.log.size() - 2]);
        EXPECT_EQ("rollback", catalogue.log.back());
    }
    // A row failing half-way leaves its result closed too.
    RecordedCatalogue catalogue = sqlServerCatalogue(odbc::SqlServer);
    // A name of 257 characters is refused, while the 128 characters in the recorded rows pass
    // whole. The row comes after two good ones of the second table, so the result is open and
    // partly read when the failure happens.
    catalogue.results["columns Region"].push_back(catalogueRow({{4, std::string(257, 'c')}, {5, "4"}}));
    EXPECT_NE(std::string::npos,
              failureText([&] { MeasureDatabase::create(catalogue, progress()); }).find("Name is too long!"));
    EXPECT_FALSE(catalogue.isOpen);
    EXPECT_EQ("rollback", catalogue.log.back());
}

// ---------------------------------------------------------------------------------------------
// A stop request of the measuring worker

TEST_F(MeasureTest, StopRequestEndsTheMeasurementRolledBack)
{
    RecordedCatalogue catalogue = sqlServerCatalogue(odbc::SqlServer);
    bool returned = false;
    // The body runs with the worker's own progress, not the one from the fixture. It refers to the
    // local catalogue and flag, so both have to outlive the worker's run.
    processtest::Worker* worker = querytest::measureStoppedAt(process, "Indexes", [&](com::Progress* progress) {
        MeasureDatabase::create(catalogue, progress);
        returned = true;
    });
    ASSERT_NE(nullptr, worker);
    EXPECT_TRUE(worker->endedByStop()) << worker->trace_;
    // The flag is set only after create returns, so it shows that the stop left create early and
    // gave the caller no half-filled model.
    EXPECT_FALSE(returned);
    // Stops the test on an empty log, because the next line reads its last entry.
    ASSERT_FALSE(catalogue.log.empty());
    EXPECT_EQ("rollback", catalogue.log.back());
    EXPECT_EQ(catalogue.log.end(), std::find(catalogue.log.begin(), catalogue.log.end(), "commit"));
    EXPECT_FALSE(catalogue.isOpen);
    // The stop came while the indexes were announced: no table's indexes were read.
    EXPECT_EQ(catalogue.log.end(), std::find(catalogue.log.begin(), catalogue.log.end(), "statistics Person"));
}

}  // namespace measure_database_test
