// Measurement of real databases made with plain DDL, judged by what each server's own client
// reports of the same database.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "MeasureTestSupport.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "query/MeasureDatabase.h"
#include "system/comProcess.h"

namespace measure_server_test {

class MeasureServer : public OdbcServerTest {
protected:
    // Measures the test's database on a query command, with a progress of this thread.
    // Null after a failure, which the test reports.
    framework::MeasureDatabase* measure()
    {
        display.adopt(new querytest::StepDisplay());
        com::Progress* progress = display->rootProgress();
        progress->start();
        try {
            return framework::MeasureDatabase::create(database->queryCommand(), progress);
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().cString();
            return nullptr;
        }
    }

public:
    void runSql(const char* sql) { run(sql); }
    // The rows the server's own client answers, split into their values (NULL as the client
    // writes it).
    std::vector<std::vector<std::string>> clientRows(const std::string& sql)
    {
        std::vector<std::vector<std::string>> rows;
        std::istringstream in(other(sql));
        char separator = isMariaDB() ? '\t' : '|';
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> values;
            size_t start = 0;
            for (size_t at; (at = line.find(separator, start)) != std::string::npos; start = at + 1)
                values.push_back(line.substr(start, at - start));
            values.push_back(line.substr(start));
            rows.push_back(values);
        }
        return rows;
    }

protected:
    com::Process process;
    com::Retained<querytest::StepDisplay> display;
};

// The test's database: tables with every mapped type, nullable and not, a primary key, a unique
// key, foreign keys of one and of two columns, a plain index, a view, two tables whose names differ
// only in letter case and two that a name pattern would mix up; on MariaDB also a tinyint column,
// a JSON column and a CHECK constraint (both are CHECK constraints there).
void makeSchema(MeasureServer& test, bool mariaDB)
{
    std::vector<std::string> statements;
    if (mariaDB) {
        statements = {
            "create table [Region] ([state] int not null, [code] int not null, [title] varchar(40), primary key "
            "([state], [code]))",
            "create table [Agent] ([id] int not null, [code] varchar(20) not null, [name] varchar(60), primary key "
            "([id]), unique key [Agent_code] ([code]))",
            "create table [Student] ([id] int not null, [agent] int, [state] int not null, [region] int, [born] date "
            "not null, [enrolled] datetime, [starts] time, [notes] text, [memo] longtext not null, [photo] longblob, "
            "[flag] tinyint not null, [settings] json, primary key ([id]), unique key [Student_pair] ([state], [id]), "
            "constraint [Student_agent] foreign key ([agent]) references [Agent] ([id]), constraint [Student_region] "
            "foreign key ([state], [region]) references [Region] ([state], [code]), key [Student_born] ([born]), "
            "constraint [Student_flag] check ([flag] in (0, 1)))",
            "create table [Extras] ([a] smallint not null, [b] mediumint, [c] bigint, [d] decimal(10,2), [e] float, "
            "[f] double, [g] char(3) not null, [h] tinytext, [i] mediumtext, [j] tinyblob, [k] blob, [l] mediumblob, "
            "[m] timestamp null)",
        };
    } else {
        statements = {
            "create table [Region] ([state] integer not null, [code] integer not null, [title] varchar(40), primary "
            "key ([state], [code]))",
            "create table [Agent] ([id] integer not null, [code] varchar(20) not null, [name] varchar(60), constraint "
            "[Agent_pkey] primary key ([id]), constraint [Agent_code] unique ([code]))",
            "create table [Student] ([id] integer not null, [agent] integer, [state] integer not null, [region] "
            "integer, [born] date not null, [enrolled] timestamp, [starts] time, [notes] text, [memo] text not null, "
            "[photo] bytea, [flag] smallint not null, primary key ([id]), constraint [Student_pair] unique ([state], "
            "[id]), constraint [Student_agent] foreign key ([agent]) references [Agent] ([id]), constraint "
            "[Student_region] foreign key ([state], [region]) references [Region] ([state], [code]))",
            "create index [Student_born] on [Student] ([born])",
            "create table [Extras] ([a] smallint not null, [c] bigint, [d] numeric(10,2), [e] real, [f] double "
            "precision, [g] char(3) not null, [l] boolean)",
        };
    }
    for (const char* more : {"create table [Note] ([id] int)", "create table [note] ([id] int, [text] varchar(9))",
                             "create table [a_b] ([x] int)", "create table [acb] ([y] int)",
                             "create view [Students] as select [id], [born] from [Student]"})
        statements.push_back(more);
    for (const std::string& sql : statements)
        test.runSql(sql.c_str());
}

// The ODBC code (and, where no character length applies, the size) of each type as its driver
// reports it: MariaDB's data types, and psqlODBC's for PostgreSQL's.
struct TypeCode {
    const char* name;
    int code;
    int size;  // PostgreSQL only: the driver's column size for a type without a character length
};
const TypeCode mariaDBTypes[] = {
    {"date", 91, 0},       {"datetime", 93, 0},  {"int", 4, 0},         {"longblob", -4, 0}, {"text", -1, 0},
    {"longtext", -1, 0},   {"time", 92, 0},      {"varchar", 12, 0},    {"tinyint", -6, 0},  {"smallint", 5, 0},
    {"mediumint", 4, 0},   {"bigint", -5, 0},    {"decimal", 3, 0},     {"float", 7, 0},     {"double", 8, 0},
    {"char", 1, 0},        {"tinytext", -1, 0},  {"mediumtext", -1, 0}, {"tinyblob", -4, 0}, {"blob", -4, 0},
    {"mediumblob", -4, 0}, {"timestamp", 93, 0},
};
const TypeCode postgreSQLTypes[] = {
    {"integer", 4, 10},
    {"character varying", 12, 0},
    {"text", -1, 8190},
    {"date", 91, 10},
    {"timestamp without time zone", 93, 26},
    {"time without time zone", 92, 8},
    {"bytea", -4, -4},
    {"smallint", 5, 5},
    {"bigint", -5, 19},
    {"numeric", 2, 10},
    {"real", 7, 9},
    {"double precision", 6, 17},
    {"character", 1, 0},
    {"boolean", 12, 5},
};

// The model in canonical lines, sorted: every column, index and key column on a line of its own.
std::vector<std::string> canonical(const framework::MeasureDatabase* database)
{
    std::vector<std::string> lines;
    auto text = [](const com::String& s) { return std::string(s.text()); };
    framework::MeasureDatabase::Tables::Iterate tables(database);
    while (framework::MeasureTable* table = tables.next()) {
        std::string t = text(table->name());
        lines.push_back("table " + t);
        framework::MeasureTable::Columns::Iterate columns(table);
        while (framework::MeasureColumn* column = columns.next())
            lines.push_back("column " + t + "." + text(column->name()) + " type " + std::to_string(column->type()) +
                            " length " + std::to_string(column->length()) +
                            (column->nullable() ? " null" : " not null"));
        framework::MeasureTable::Indexes::Iterate indexes(table);
        while (framework::MeasureIndex* index = indexes.next()) {
            std::string i = t + "." + text(index->name());
            lines.push_back("index " + i + (index->primary() ? " primary" : "") + (index->unique() ? " unique" : "") +
                            (index->isForeignKey() ? " -> " + text(index->referencedTable()) : ""));
            framework::MeasureIndex::Columns::Iterate keys(index);
            while (framework::MeasureIndexColumn* key = keys.next())
                lines.push_back("key " + i + "." + text(key->name()) + " #" + std::to_string(key->ordinal()) +
                                (key->referencedColumn().isEmpty() ? "" : " -> " + text(key->referencedColumn())));
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// An index as the server's client describes it.
struct ClientIndex {
    bool primary = false;
    bool unique = false;
    std::string referencedTable;
    std::vector<std::string> keys;
};

// The same lines made from what the server's own client reports of the database.
std::vector<std::string> reported(MeasureServer& test, bool mariaDB)
{
    std::vector<std::string> lines;
    std::map<std::string, ClientIndex> indexes;
    auto code = [&](const std::string& type, int& size) {
        for (const TypeCode& known :
             mariaDB ? std::span<const TypeCode>(mariaDBTypes) : std::span<const TypeCode>(postgreSQLTypes))
            if (type == known.name) {
                size = known.size;
                return known.code;
            }
        ADD_FAILURE() << "type " << type;
        return 0;
    };
    // Tables and columns: the base tables only.
    for (const auto& row : test.clientRows(std::string("select table_name from information_schema.tables where ") +
                                           (mariaDB ? "table_schema = database()" : "table_schema = 'public'") +
                                           " and table_type = 'BASE TABLE'"))
        lines.push_back("table " + row[0]);
    for (const auto& row : test.clientRows(
             std::string("select c.table_name, c.column_name, c.data_type, ") + (mariaDB ? "ifnull" : "coalesce") +
             "(c.character_maximum_length, 0), c.is_nullable from information_schema.columns c join "
             "information_schema.tables t on t.table_schema = c.table_schema and t.table_name = " +
             (mariaDB ? "binary c.table_name where c.table_schema = database()"
                      : "c.table_name where c.table_schema = 'public'") +
             " and t.table_type = 'BASE TABLE'")) {
        int size = 0;
        int type = code(row[2], size);
        // Longer texts than a 32-bit length can tell (MariaDB's 4294967295) are measured as the
        // longest.
        std::string length = row[3] == "0"        ? std::to_string(size)
            : std::stoull(row[3]) > 2147483647ull ? "2147483647"
                                                  : row[3];
        lines.push_back("column " + row[0] + "." + row[1] + " type " + std::to_string(type) + " length " + length +
                        (row[4] == "YES" ? " null" : " not null"));
    }
    if (mariaDB) {
        for (const auto& row : test.clientRows(
                 "select c.table_name, c.constraint_name, c.constraint_type, k.column_name, k.ordinal_position, "
                 "ifnull(k.referenced_table_name, ''), ifnull(k.referenced_column_name, '') from "
                 "information_schema.table_constraints c join information_schema.key_column_usage k on "
                 "k.constraint_schema = c.constraint_schema and k.table_name = c.table_name and k.constraint_name = "
                 "c.constraint_name where c.table_schema = database() and c.constraint_type <> 'CHECK'")) {
            ClientIndex& index = indexes[row[0] + "." + row[1]];
            index.primary = row[2] == "PRIMARY KEY";
            index.unique = row[2] == "UNIQUE";
            index.referencedTable = row[5];
            index.keys.push_back(row[3] + " #" + row[4] + (row[6].empty() ? "" : " -> " + row[6]));
        }
        // The non-unique indexes that are no constraint: the index made for a foreign key is the key.
        for (const auto& row : test.clientRows(
                 "select s.table_name, s.index_name, s.column_name, s.seq_in_index from information_schema.statistics "
                 "s where s.table_schema = database() and s.non_unique = 1 and not exists (select 1 from "
                 "information_schema.table_constraints c where c.table_schema = s.table_schema and c.table_name = "
                 "s.table_name and c.constraint_name = s.index_name)"))
            indexes[row[0] + "." + row[1]].keys.push_back(row[2] + " #" + row[3]);
    } else {
        // Every index of pg_indexes, with its columns from pg_index.
        for (const auto& row : test.clientRows(
                 "select x.tablename, x.indexname, i.indisunique, a.attname, k.n from pg_indexes x join pg_class c on "
                 "c.relname = x.indexname join pg_namespace s on s.oid = c.relnamespace and s.nspname = x.schemaname "
                 "join pg_index i on i.indexrelid = c.oid cross join lateral unnest(i.indkey) with ordinality as "
                 "k(attnum, n) join pg_attribute a on a.attrelid = i.indrelid and a.attnum = k.attnum where "
                 "x.schemaname = 'public' order by 1, 2, 5")) {
            ClientIndex& index = indexes[row[0] + "." + row[1]];
            index.unique = row[2] == "t";
            index.keys.push_back(row[3] + " #" + row[4]);
        }
        // Primary and foreign key constraints: a key named as an index is that index.
        for (const auto& row : test.clientRows(
                 "select t.relname, k.conname, k.contype, coalesce(r.relname, ''), a.attname, c.n, "
                 "coalesce(ra.attname, '') from pg_constraint k join pg_class t on t.oid = k.conrelid join "
                 "pg_namespace s on s.oid = t.relnamespace left join pg_class r on r.oid = k.confrelid cross join "
                 "lateral unnest(k.conkey, coalesce(k.confkey, k.conkey)) with ordinality as c(attnum, refnum, n) "
                 "join pg_attribute a on a.attrelid = k.conrelid and a.attnum = c.attnum left join pg_attribute ra on "
                 "ra.attrelid = k.confrelid and ra.attnum = c.refnum where s.nspname = 'public' and k.contype in "
                 "('p', 'f') order by 1, 2, 6")) {
            ClientIndex& index = indexes[row[0] + "." + row[1]];
            if (row[2] == "p") {
                index.primary = true;
                continue;  // its columns are those of its index
            }
            index.referencedTable = row[3];
            index.keys.push_back(row[4] + " #" + row[5] + " -> " + row[6]);
        }
    }
    for (const auto& [name, index] : indexes) {
        lines.push_back("index " + name + (index.primary ? " primary" : "") + (index.unique ? " unique" : "") +
                        (index.referencedTable.empty() ? "" : " -> " + index.referencedTable));
        for (const std::string& key : index.keys)
            lines.push_back("key " + name + "." + key);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST_P(MeasureServer, ModelEqualsWhatTheClientReports)
{
    makeSchema(*this, isMariaDB());
    com::AutoreleaseScope scope;
    framework::MeasureDatabase* measured = measure();
    ASSERT_NE(nullptr, measured);
    std::vector<std::string> model = canonical(measured);
    std::vector<std::string> client = reported(*this, isMariaDB());
    EXPECT_EQ(client, model);

    // What the comparison rests on, stated outright.
    framework::MeasureTable* student = nullptr;
    ASSERT_TRUE(measured->findTable("Student", student));
    std::vector<std::string> indexNames;
    framework::MeasureTable::Indexes::Iterate indexes(student);
    while (framework::MeasureIndex* index = indexes.next())
        indexNames.push_back(index->name().cString());
    std::sort(indexNames.begin(), indexNames.end());
    if (isMariaDB()) {
        // The plain index made here is measured; those made for the foreign keys are the keys, and
        // the CHECK constraint is none.
        EXPECT_EQ(
            (std::vector<std::string>{"PRIMARY", "Student_agent", "Student_born", "Student_pair", "Student_region"}),
            indexNames);
        EXPECT_NE(model.end(), std::find(model.begin(), model.end(), "column Student.flag type -6 length 0 not null"));
        EXPECT_NE(model.end(),
                  std::find(model.begin(), model.end(), "column Student.memo type -1 length 2147483647 not null"));
    } else {
        EXPECT_EQ((std::vector<std::string>{"Student_agent", "Student_born", "Student_pair", "Student_pkey",
                                            "Student_region"}),
                  indexNames);
    }
    framework::MeasureIndex* index = nullptr;
    ASSERT_TRUE(student->primaryKey(index));
    EXPECT_EQ(1, index->columns().count());  // its unique index and the key are one, its column once
    EXPECT_EQ(!isMariaDB(), index->unique());
    ASSERT_TRUE(student->findForeignKey("agent", "Agent", index));
    EXPECT_STREQ("Student_agent", index->name().cString());
    EXPECT_FALSE(student->findForeignKeyOnColumn("region", index));  // two columns
    ASSERT_TRUE(student->findIndex("Student_region", index));
    EXPECT_EQ(2, index->columns().count());
    ASSERT_TRUE(student->findIndex("Student_born", index));
    EXPECT_TRUE(index->isPlain());
    EXPECT_FALSE(index->unique());
    EXPECT_EQ(1, index->columns().count());
    // Letter case makes other names; a pattern character is no pattern.
    framework::MeasureTable* table = nullptr;
    ASSERT_TRUE(measured->findTable("note", table));
    EXPECT_EQ(2, table->columns().count());
    ASSERT_TRUE(measured->findTable("Note", table));
    EXPECT_EQ(1, table->columns().count());
    ASSERT_TRUE(measured->findTable("a_b", table));
    EXPECT_EQ(1, table->columns().count());
    EXPECT_FALSE(measured->findTable("Students", table));  // a view
}

TEST_P(MeasureServer, DatabaseWithoutTablesMeasuresEmpty)
{
    com::AutoreleaseScope scope;
    framework::MeasureDatabase* measured = measure();
    ASSERT_NE(nullptr, measured);
    EXPECT_EQ(0, measured->tables().count());
    EXPECT_EQ(isMariaDB() ? 5u : 9u, display->captions.size());
}

// A stop request of the measuring worker ends the measurement and leaves no transaction open.
TEST_P(MeasureServer, StopRequestLeavesNoTransaction)
{
    makeSchema(*this, isMariaDB());
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    bool returned = false;
    processtest::Worker* worker =
        querytest::measureStoppedAt(process, isMariaDB() ? "Constraints" : "Indexes", [&](com::Progress* progress) {
            framework::MeasureDatabase::create(command, progress);
            returned = true;
        });
    ASSERT_NE(nullptr, worker);
    EXPECT_TRUE(worker->endedByStop()) << worker->trace_;
    EXPECT_FALSE(returned);
    if (!isMariaDB()) {
        EXPECT_EQ("0\n",
                  other("select count(*) from pg_stat_activity where datname = current_database() and state "
                        "like 'idle in transaction%'"));
    }
    // The command takes the next statement.
    command->execute("select 1");
    command->reset();
}

// The MySQL steps, which run on MariaDB only.
class MeasureMariaDB : public MeasureServer {};

// A column type the MySQL steps do not know stops the measurement, naming its row.
TEST_P(MeasureMariaDB, UnknownMySqlTypeNamesItsColumn)
{
    runSql("create table [Odd] ([id] int, [size] enum('S', 'M', 'L'))");
    com::AutoreleaseScope scope;
    display.adopt(new querytest::StepDisplay());
    com::Progress* progress = display->rootProgress();
    progress->start();
    try {
        framework::MeasureDatabase::create(database->queryCommand(), progress);
        ADD_FAILURE() << "measured";
    } catch (com::Exception& failure) {
        EXPECT_STREQ("Unknown type!\nLoading table columns\n - Table: Odd\n - Column: size\n - Type: enum",
                     failure.traceText().cString());
    }
    // The command is left ready for the next statement.
    database->queryCommand()->execute("select 1");
}

ODBC_ON_BOTH_SERVERS(MeasureServer);
INSTANTIATE_TEST_SUITE_P(Server, MeasureMariaDB, ::testing::Values(testsupport::Server::MariaDB), serverParamName);

}  // namespace measure_server_test
