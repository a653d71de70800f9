// The schema writer on real MariaDB and PostgreSQL servers: creation from nothing, new tables
// made whole, a second run, completing and widening columns, the upgrade operations, the conversions and the choice tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CreationTestSupport.h"
#include "MeasureTestSupport.h"
#include "OdbcServerFixture.h"
#include "core/comException.h"
#include "creation/CreateDatabaseJob.h"
#include "odbc/odbcLongData.h"
#include "odbc/odbcTransaction.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableIndex.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "schema/ModelOfTableUnique.h"

using namespace framework;
using creationtest::atom;
using creationtest::lines;

namespace {

// The fill hook of the application: every new not-null column gets a value the test chose.
class FillHooks : public CreateDatabaseHooks {
public:
    void fillNewColumn(CreateDatabaseWorker* worker, ModelOfTableField* field) override
    {
        log->push_back("fill " + std::string(com::Atom::text(field->name())));
        com::AutoreleaseScope scope;
        bool ignored = false;
        worker->command()->executeDirect(com::String::formatted("update [%s] set [%s] = %s",
                                                                worker->currentTableName().text(),
                                                                com::Atom::text(field->name()), value),
                                         ignored);
        worker->command()->reset();
    }
    std::vector<std::string>* log = nullptr;
    const char* value = "7";
};

class CreateServer : public creationtest::ProcessOfTheTest, public OdbcServerTest, public creationtest::SchemaFixture {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        com::AutoreleaseScope taking;
        command = database->alterCommand();
        worker = CreateDatabaseWorker::create(command);
        ASSERT_TRUE(worker);
        worker->setStatementLog(&log);
        hooks.log = &log;
        worker->setHooks(&hooks);
        display.adopt(new querytest::StepDisplay());
        display->rootProgress()->start();
    }
    void TearDown() override
    {
        worker.reset();
        command.clear();
        OdbcServerTest::TearDown();
    }

    void measure() { worker->readExistingTables(display->rootProgress()); }
    // Measures, then runs the creation steps over the whole schema; the statements they wrote.
    std::string runCreation(bool items = true)
    {
        measure();
        log.clear();
        creationtest::createSchema(*worker, framework, items);
        return lines(log);
    }
    // The statements of the creation steps, without the reads and updates of the choice items.
    std::string structureStatements()
    {
        std::string text;
        for (const std::string& statement : log)
            if (statement.rfind("select", 0) != 0 && statement.rfind("update", 0) != 0)
                text += statement + "\n";
        return text;
    }
    MeasureTable* measuredTable(const char* name)
    {
        measure();
        EXPECT_TRUE(worker->findTable(name)) << name;
        return worker->currentTable();
    }
    MeasureColumn* measuredColumn(const char* table, const char* column)
    {
        MeasureTable* measured = measuredTable(table);
        MeasureColumn* found = nullptr;
        if (measured)
            measured->findColumn(column, found);
        return found;
    }
    bool hasIndex(const char* table, const char* index)
    {
        MeasureTable* measured = measuredTable(table);
        MeasureIndex* found = nullptr;
        return measured && measured->findIndex(index, found);
    }
    std::string trace(com::Exception& failure) { return failure.traceText().cString(); }
    // The columns of the server's index of that name on the table, as its catalogue lists them.
    std::string catalogueIndex(const char* table, const char* index)
    {
        return isMariaDB() ? other(std::string("select group_concat(column_name order by seq_in_index) from "
                                               "information_schema.statistics where table_schema = database() and "
                                               "table_name = '") +
                                   table + "' and index_name = '" + index + "'")
                           : other(std::string("select string_agg(a.attname, ',' order by k.n) from pg_index i "
                                               "join pg_class c on c.oid = i.indexrelid, unnest(i.indkey) with "
                                               "ordinality k(attnum, n) join pg_attribute a on a.attnum = k.attnum "
                                               "where c.relname = '") +
                                   index + "' and a.attrelid = i.indrelid");
    }
    // While a transaction that changed a column of the index led by the key's column is open,
    // another session updates the row the key refers to: it must not wait for the key's lock (a
    // short wait, so that a regression fails at once).
    void expectReferredRowFree(const char* update, const char* referred)
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(command);
        command->execute(update);
        command->reset();
        std::string wait = isMariaDB() ? "set session innodb_lock_wait_timeout = 1; " : "set lock_timeout = '1s'; ";
        try {
            other(wait + "update " + quoted(referred) + " set " + quoted("_ordinal") + " = " + quoted("_ordinal") +
                  " + 1");
        } catch (std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
    }
    std::string primaryKey(const char* table) { return isMariaDB() ? "PRIMARY" : std::string(table) + "___identity"; }

    com::Retained<odbc::Command> command;
    std::unique_ptr<CreateDatabaseWorker> worker;
    std::vector<std::string> log;
    FillHooks hooks;
    com::Retained<querytest::StepDisplay> display;
};

// From nothing: choice tables with their items, tables with _ordinal, a generated _identity and
// keys named by the rule (a name past PostgreSQL's 63 characters shortened), declared
// nullability; the model learns the items' identities; a second run writes no statement.
TEST_P(CreateServer, CreatesFromNothingAndASecondRunWritesNothing)
{
    ModelOfChoice* kind = build.addChoice(atom("AgentKind"), false, 2);
    for (const char* name : {"broker", "partner"}) {
        ModelOfChoiceItem* item = build.addChoiceItem(kind, atom(name));
        build.setItemIdentifier(item, name[0] == 'b' ? "BR" : "PA");
    }
    ModelOfChoice* state = build.stateChoice();
    ModelOfTable* agent = build.addTable(atom("Agent"), true, false, false, false);
    ModelOfTableField* name = build.addStringField(agent, atom("name"), frameworkType::string, 60, "Agent", 1);
    build.addChoiceField(agent, atom("kind"), kind);
    build.allowNull(build.addChoiceField(agent, atom("state"), state));
    build.allowNull(build.addMemoField(agent, atom("notes")));
    build.allowNull(build.addBinaryField(agent, atom("photo")));
    build.addDateField(agent, atom("born"));
    build.allowNull(build.addTimeOfDayField(agent, atom("opens")));
    build.addUniqueField(build.addUnique(agent, atom("name"), false), name);
    const char* longName = "StudentPlacementAgreementWithAnEmployerOfTheStudent";  // 51 characters
    ModelOfTable* placement = build.addTable(atom(longName), false, false, false, false);
    build.addReferField(placement, atom("hostOrganisationAgent"), agent, 0);
    build.addTable(atom("Settings"), false, false, false, true);

    runCreation();
    MeasureTable* table = measuredTable("Agent");
    ASSERT_NE(nullptr, table);
    struct Expected {
        const char* column;
        int type;
        bool nullable;
    };
    for (const Expected& c : {Expected{"_ordinal", 4, false}, Expected{"_identity", 4, false},
                              Expected{"_created", 93, false}, Expected{"name", 12, false}, Expected{"kind", 4, false},
                              Expected{"state", 4, true}, Expected{"notes", -1, true}, Expected{"photo", -4, true},
                              Expected{"born", 91, false}, Expected{"opens", 92, true}}) {
        MeasureColumn* column = nullptr;
        ASSERT_TRUE(table->findColumn(c.column, column)) << c.column;
        EXPECT_EQ(c.type, column->type()) << c.column;
        EXPECT_EQ(c.nullable, column->nullable()) << c.column;
    }
    for (const std::string& index :
         {primaryKey("Agent"), std::string("Agent_name"), std::string("Agent__kind"), std::string("Agent__state")})
        EXPECT_TRUE(hasIndex("Agent", index.c_str())) << index;
    EXPECT_TRUE(hasIndex("Settings", "Settings___singleton"));
    // Past PostgreSQL's limit the key's name is shortened by the rule, and found again.
    std::string key =
        odbc::shortenedName(longName, "__", "hostOrganisationAgent", odbc::nameLimit(command->dbmsKind())).cString();
    EXPECT_EQ(size_t(odbc::nameLimit(command->dbmsKind())), key.size());
    EXPECT_TRUE(hasIndex(longName, key.c_str())) << key;

    // The items' identities, as the model learnt them and as the database holds them.
    std::string held = other("select " + quoted("_identity") + ", " + quoted("name") + ", " + quoted("identifier") +
                             " from " + quoted("AgentKind") + " order by 1");
    ModelOfChoiceItem* broker = nullptr;
    ModelOfChoiceItem* partner = nullptr;
    ASSERT_TRUE(kind->findItemByName(broker, atom("broker")) && kind->findItemByName(partner, atom("partner")));
    std::string separator = isMariaDB() ? "\t" : "|";
    EXPECT_EQ(std::to_string(broker->identity()) + separator + "broker" + separator + "BR\n" +
                  std::to_string(partner->identity()) + separator + "partner" + separator + "PA\n",
              held);
    EXPECT_NE(0, broker->identity());
    ModelOfChoiceItem* queensland = nullptr;
    ASSERT_TRUE(state->findItemByName(queensland, atom("queensland")));
    EXPECT_EQ(std::to_string(queensland->identity()) + "\n",
              other("select " + quoted("_identity") + " from " + quoted("State") + " where " + quoted("name") +
                    " = 'queensland'"));

    // Rows take generated identities, read back through the layer (the long table's sequence too).
    for (const char* tableName : {"Agent", longName}) {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(command);
        if (tableName == std::string("Agent"))
            command->execute(com::String::formatted(
                "insert into [Agent] ([_ordinal], [_created], [_modified], [name], [kind], [born]) values (1, "
                "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'Smith', %d, CURRENT_DATE)",
                broker->identity()));
        else
            command->execute(com::String::formatted(
                "insert into [%s] ([_ordinal], [hostOrganisationAgent]) values (1, (select max([_identity]) from "
                "[Agent]))",
                tableName));
        odbc::Integer identity;
        command->lastIdentity(tableName, identity);
        transaction.commit();
        EXPECT_EQ(1, identity.value()) << tableName;
    }

    // The same schema again: the structure is complete, the items are only read and refreshed.
    int brokerIdentity = broker->identity();
    runCreation();
    EXPECT_EQ("", structureStatements());
    EXPECT_EQ(brokerIdentity, broker->identity());
}

// New tables made whole, as the job makes them, measure as tables made bare and keyed after: the
// same indexes and keys under the same names, over the same columns. The schema has unique keys
// (one led by a key's column), a key to a table made later in the run, a self-reference, a key to
// a choice list and a singleton. On MariaDB each table is one statement; PostgreSQL adds only the
// key to the later table afterwards. The keys hold, and a second run writes nothing.
TEST_P(CreateServer, NewTablesMadeWholeMeasureAsTablesKeyedAfter)
{
    ModelOfChoice* kind = build.addChoice(atom("Kind"), false, 0);
    build.addChoiceItem(kind, atom("broker"));
    ModelOfTable* agent = build.addTable(atom("Agent"), true, false, false, false);
    ModelOfTable* later = build.addTable(atom("Later"), false, false, false, false);
    ModelOfTableField* name = build.addStringField(agent, atom("name"), frameworkType::string, 60, "", 1);
    ModelOfTableField* code = build.addStringField(agent, atom("code"), frameworkType::string, 10, "", 1);
    ModelOfTableField* kindField = build.addChoiceField(agent, atom("kind"), kind);
    build.allowNull(build.addReferField(agent, atom("later"), later, 0));
    build.allowNull(build.addReferField(agent, atom("parent"), agent, 0));
    build.addUniqueField(build.addUnique(agent, atom("name"), false), name);
    ModelOfTableUnique* kindCode = build.addUnique(agent, atom("kindCode"), false);
    build.addUniqueField(kindCode, kindField);
    build.addUniqueField(kindCode, code);
    build.addStringField(later, atom("label"), frameworkType::string, 20, "", 1);
    build.addTable(atom("Settings"), false, false, false, true);

    // Every index of every table as measured, with its columns, a sorted line each.
    auto structure = [&] {
        measure();
        std::vector<std::string> found;
        MeasureDatabase::Tables::Iterate tables(worker->snapshot());
        while (MeasureTable* table = tables.next()) {
            MeasureTable::Indexes::Iterate indexes(table);
            while (MeasureIndex* index = indexes.next()) {
                std::string line = std::string(table->name().text()) + " " + index->name().text() +
                    (index->primary() ? " primary" : "") + (index->unique() ? " unique" : "") +
                    (index->isForeignKey() ? std::string(" -> ") + index->referencedTable().text() : "") + " (";
                MeasureIndex::Columns::Iterate columns(index);
                while (MeasureIndexColumn* column = columns.next())
                    line += std::string(column->name().text()) + " ";
                found.push_back(line + ")");
            }
        }
        std::sort(found.begin(), found.end());
        std::string text;
        for (const std::string& line : found)
            text += line + "\n";
        return text;
    };
    runCreation(false);
    std::string keyedAfter = structure();
    for (const char* table : {"Agent", "Later", "Settings", "Kind"})
        run(("drop table [" + std::string(table) + "]").c_str());

    measure();
    log.clear();
    creationtest::createSchema(*worker, framework, true, true);
    std::string statements = structureStatements();
    EXPECT_EQ(keyedAfter, structure()) << statements;
    for (const char* index : {"Agent Agent__later -> Later (later )", "Agent Agent__parent -> Agent (parent )",
                              "Agent Agent_kindCode unique (kind code )", "Kind Kind_title unique (title )",
                              "Settings Settings___singleton unique (_singleton )"})
        EXPECT_NE(std::string::npos, keyedAfter.find(index)) << index << "\n" << keyedAfter;
    if (isMariaDB()) {
        EXPECT_EQ(std::string::npos, statements.find("create unique index")) << statements;
        EXPECT_EQ(std::string::npos, statements.find("alter table")) << statements;
    } else {
        EXPECT_EQ(1,
                  std::count(log.begin(), log.end(),
                             "alter table [Agent] add constraint [Agent__later] foreign key ([later]) references "
                             "[Later] ([_identity])"))
            << statements;
        EXPECT_EQ(std::string::npos, statements.find("alter table [Agent] add constraint [Agent__kind]")) << statements;
        // PostgreSQL indexes no referring column by itself: each gets its own, but the one a
        // unique key already leads with.
        for (const char* index : {"Agent Agent__by_later (later )", "Agent Agent__by_parent (parent )"})
            EXPECT_NE(std::string::npos, keyedAfter.find(index)) << index << "\n" << keyedAfter;
        EXPECT_EQ(std::string::npos, keyedAfter.find("Agent__by_kind")) << keyedAfter;
    }
    if (isMariaDB()) {
        EXPECT_EQ(std::string::npos, keyedAfter.find("__by_")) << keyedAfter;
    }
    EXPECT_EQ(4,
              std::count_if(log.begin(), log.end(),
                            [](const std::string& statement) { return statement.rfind("create table", 0) == 0; }))
        << statements;

    // The keys hold once the run is over, the one to the later table too.
    run("insert into [Later] ([_ordinal], [label]) values (1, 'x')");
    const std::string insert = "insert into [Agent] ([_ordinal], [_created], [_modified], [name], [code], [kind], ";
    const std::string values = "select 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, ";
    run((insert + "[later]) " + values + "'a', 'c', min([_identity]), 1 from [Kind]").c_str());
    EXPECT_THROW(run((insert + "[later]) " + values + "'b', 'd', min([_identity]), 99 from [Kind]").c_str()),
                 com::Exception);
    EXPECT_THROW(run((insert + "[parent]) " + values + "'e', 'f', min([_identity]), 99 from [Kind]").c_str()),
                 com::Exception);
    EXPECT_THROW(run((insert + "[later]) " + values + "'a', 'g', min([_identity]), 1 from [Kind]").c_str()),
                 com::Exception);
    runCreation();
    EXPECT_EQ("", structureStatements());
    if (isMariaDB())
        return;

    // A database made before the indexes gets them from the next upgrade, once.
    run("drop index [Agent__by_later]");
    runCreation();
    EXPECT_EQ("create index [Agent__by_later] on [Agent] ([later])\n", structureStatements());
    EXPECT_EQ(keyedAfter, structure());
    runCreation();
    EXPECT_EQ("", structureStatements());
}

// Plain indexes of the schema: made with a new table (on MariaDB after an index of the foreign
// key's own, which would otherwise move onto the plain index led by its column), found again by a
// second run, made again where an upgrade finds one missing, and remade where the one of its name
// has other columns.
TEST_P(CreateServer, PlainIndexesAreMadeFoundAgainAndRemade)
{
    ModelOfTable* later = build.addTable(atom("Later"), false, false, false, false);
    ModelOfTable* agent = build.addTable(atom("Agent"), false, false, false, false);
    ModelOfTableField* name = build.addStringField(agent, atom("name"), frameworkType::string, 60, "", 1);
    ModelOfTableField* code = build.addStringField(agent, atom("code"), frameworkType::string, 10, "", 1);
    ModelOfTableField* refer = build.addReferField(agent, atom("later"), later, 0);
    ModelOfTableIndex* laterName = build.addIndex(agent, atom("laterName"));
    build.addIndexField(laterName, refer);
    build.addIndexField(laterName, name);
    ModelOfTableIndex* codeName = build.addIndex(agent, atom("codeName"));
    build.addIndexField(codeName, code);
    build.addIndexField(codeName, name);
    // The index of that name as measured: unique or not, its columns in their order.
    auto measured = [&](const char* index) {
        MeasureTable* table = measuredTable("Agent");
        MeasureIndex* found = nullptr;
        if (!table || !table->findIndex(index, found))
            return std::string("none");
        std::vector<std::string> columns(size_t(found->columns().count()));
        MeasureIndex::Columns::Iterate keys(found);
        while (MeasureIndexColumn* key = keys.next())
            if (key->ordinal() >= 1 && size_t(key->ordinal()) <= columns.size())
                columns[size_t(key->ordinal() - 1)] = key->name().text();
        std::string line = found->isPlain() && !found->unique() ? "plain" : "keyed";
        for (const std::string& column : columns)
            line += " " + column;
        return line;
    };

    measure();
    log.clear();
    creationtest::createSchema(*worker, framework, false, true);
    EXPECT_EQ("plain later name", measured("Agent_laterName"));
    EXPECT_EQ("plain code name", measured("Agent_codeName"));
    if (isMariaDB()) {
        EXPECT_EQ("later\n", catalogueIndex("Agent", "Agent__later"));
    }
    // Rows the indexes' columns share: an index refuses none.
    run("insert into [Later] ([_ordinal]) values (1)");
    for (int row = 1; row <= 2; ++row)
        run(("insert into [Agent] ([_ordinal], [name], [code], [later]) select " + std::to_string(row) +
             ", 'Smith', 'S', min([_identity]) from [Later]")
                .c_str());
    expectReferredRowFree("update [Agent] set [name] = 'Jones'", "Later");
    runCreation(false);
    EXPECT_EQ("", structureStatements());

    const std::string drop = "drop index [Agent_codeName]" + std::string(isMariaDB() ? " on [Agent]" : "");
    run(drop.c_str());
    EXPECT_EQ("none", measured("Agent_codeName"));
    runCreation(false);
    EXPECT_EQ("create index [Agent_codeName] on [Agent] ([code], [name])\n", structureStatements());
    EXPECT_EQ("plain code name", measured("Agent_codeName"));

    run(drop.c_str());
    run("create index [Agent_codeName] on [Agent] ([name], [code])");
    runCreation(false);
    EXPECT_EQ(drop + "\ncreate index [Agent_codeName] on [Agent] ([code], [name])\n", structureStatements());
    EXPECT_EQ("plain code name", measured("Agent_codeName"));
    runCreation(false);
    EXPECT_EQ("", structureStatements());
}

// An upgrade gives an existing table a plain index led by a foreign key's column. On MariaDB the
// key keeps an index of its own: the one MariaDB made for it is replaced under its name before
// the plain index is made, and one declared already is left as it is. Either way changing the
// plain index's other column leaves the referred row free.
TEST_P(CreateServer, AnUpgradesPlainIndexLeavesTheForeignKeyItsOwnIndex)
{
    ModelOfTable* later = build.addTable(atom("Later"), false, false, false, false);
    ModelOfTable* agent = build.addTable(atom("Agent"), false, false, false, false);
    ModelOfTableField* name = build.addStringField(agent, atom("name"), frameworkType::string, 60, "", 1);
    ModelOfTableField* refer = build.addReferField(agent, atom("later"), later, 0);
    if (isMariaDB()) {
        // As a database made before plain indexes has it: the key's index made by MariaDB.
        run("create table [Later] ([_ordinal] integer not null, [_identity] integer not null auto_increment, "
            "constraint primary key ([_identity])) engine=InnoDB");
        run("create table [Agent] ([_ordinal] integer not null, [_identity] integer not null auto_increment, "
            "[name] varchar(60), [later] integer, constraint primary key ([_identity]), constraint [Agent__later] "
            "foreign key ([later]) references [Later] ([_identity])) engine=InnoDB");
    }
    runCreation(false);
    ModelOfTableIndex* laterName = build.addIndex(agent, atom("laterName"));
    build.addIndexField(laterName, refer);
    build.addIndexField(laterName, name);
    run("insert into [Later] ([_ordinal]) values (1)");
    run("insert into [Agent] ([_ordinal], [name], [later]) select 1, 'Smith', min([_identity]) from [Later]");

    runCreation(false);
    if (isMariaDB()) {
        EXPECT_EQ("create index [Agent__later_keep] on [Agent] ([later])\n"
                  "alter table [Agent] rename index [Agent__later_keep] to [Agent__later]\n"
                  "create index [Agent_laterName] on [Agent] ([later], [name])\n",
                  structureStatements());
        EXPECT_EQ("later\n", catalogueIndex("Agent", "Agent__later"));
    } else {
        EXPECT_EQ("create index [Agent_laterName] on [Agent] ([later], [name])\n", structureStatements());
    }
    EXPECT_EQ("later,name\n", catalogueIndex("Agent", "Agent_laterName"));
    expectReferredRowFree("update [Agent] set [name] = 'Jones'", "Later");
    runCreation(false);
    EXPECT_EQ("", structureStatements());

    // Made again where it went: the key's index is its own already, so the kept one goes.
    run(isMariaDB() ? "drop index [Agent_laterName] on [Agent]" : "drop index [Agent_laterName]");
    runCreation(false);
    if (isMariaDB()) {
        EXPECT_EQ("create index [Agent__later_keep] on [Agent] ([later])\n"
                  "drop index [Agent__later_keep] on [Agent]\n"
                  "create index [Agent_laterName] on [Agent] ([later], [name])\n",
                  structureStatements());
        EXPECT_EQ("later\n", catalogueIndex("Agent", "Agent__later"));
        EXPECT_EQ("NULL\n", catalogueIndex("Agent", "Agent__later_keep"));
    }
    expectReferredRowFree("update [Agent] set [name] = 'Brown'", "Later");
    runCreation(false);
    EXPECT_EQ("", structureStatements());
}

// A failure part-way through the new tables (an existing table of the wrong type) leaves MySQL's
// foreign key checks back on for the job's connection, which they were off for: a table made
// whole before it refers to one not made yet.
class CreateMariaDBServer : public CreateServer {};

TEST_P(CreateMariaDBServer, FailureAmongNewTablesLeavesForeignKeyChecksOn)
{
    ModelOfTable* agent = build.addTable(atom("Agent"), false, false, false, false);
    ModelOfTable* later = build.addTable(atom("Later"), false, false, false, false);
    build.addReferField(agent, atom("later"), later, 0);
    build.addNumberField(build.addTable(atom("Zone"), false, false, false, false), atom("count"));
    run("create table [Zone] ([_ordinal] integer not null, [_identity] integer not null, [count] varchar(5))");
    std::vector<std::string> jobLog;
    try {
        CreateDatabaseJob job(framework, nullptr);
        job.setStatementLog(&jobLog);
        job.run(command, display->rootProgress(), "");
        FAIL() << "created";
    } catch (com::Exception& failure) {
        EXPECT_NE(std::string::npos, trace(failure).find("Field mismatch")) << trace(failure);
    }
    EXPECT_NE(jobLog.end(), std::find(jobLog.begin(), jobLog.end(), "set foreign_key_checks = 0")) << lines(jobLog);
    com::AutoreleaseScope scope;
    command->execute("select @@foreign_key_checks");
    ASSERT_TRUE(command->fetch());
    odbc::Integer checks;
    command->getInteger(1, checks);
    command->reset();
    EXPECT_EQ(1, checks.value());
}

// An existing table is completed and its columns changed as the schema asks; a type it cannot
// change gives "Field mismatch".
TEST_P(CreateServer, CompletesAndChangesColumnsOfAnExistingTable)
{
    run((std::string("create table [T] ([_ordinal] integer not null, [_identity] integer not null, [code] "
                     "varchar(50) not null, [seen] ") +
         (isMariaDB() ? "datetime" : "timestamp") + ", [other] varchar(50), [notes] text)")
            .c_str());
    run("insert into [T] ([_ordinal], [_identity], [code], [seen]) values (1, 1, 'a', '2024-03-05 10:11:12')");
    ModelOfTable* table = build.addTable(atom("T"), false, false, false, false);
    build.addStringField(table, atom("code"), frameworkType::string, 100, "", 1);
    build.allowNull(build.addDateField(table, atom("seen")));
    build.addNumberField(table, atom("count"));
    build.allowNull(build.addStringField(table, atom("other"), frameworkType::string, 50, "", 1));
    build.allowNull(build.addMemoField(table, atom("notes")));  // MariaDB's text stays as it is
    measure();
    log.clear();
    CreateTable(*worker).createTable(table);
    std::string expected;
    if (isMariaDB())
        expected = "alter table [T] modify [code] varchar(100) not null\nalter table [T] add [count] integer\n"
                   "fill count\nalter table [T] modify [count] integer not null\nalter table [T] modify [seen] date\n";
    else
        expected = "alter table [T] alter column [code] type varchar(100)\n"
                   "alter table [T] alter column [code] set not null\n"
                   "alter table [T] add [count] integer\nfill count\n"
                   "alter table [T] alter column [count] type integer\n"
                   "alter table [T] alter column [count] set not null\n"
                   "alter table [T] alter column [seen] type date\n"
                   "alter table [T] alter column [seen] drop not null\n";
    expected += "alter table [T] add constraint [T___identity] primary key ([_identity])\n";
    EXPECT_EQ(expected, lines(log));
    EXPECT_EQ("1\ta\t2024-03-05\t7\n", [&] {
        std::string rows = other("select " + quoted("_identity") + ", " + quoted("code") + ", " + quoted("seen") +
                                 ", " + quoted("count") + " from " + quoted("T"));
        for (char& c : rows)
            if (c == '|')
                c = '\t';
        return rows;
    }());
    MeasureColumn* code = measuredColumn("T", "code");
    ASSERT_NE(nullptr, code);
    EXPECT_EQ(100, code->length());
    MeasureColumn* count = measuredColumn("T", "count");
    ASSERT_NE(nullptr, count);
    EXPECT_FALSE(count->nullable());

    // Integer asked of a varchar(50) column.
    ModelOfTable* mismatch = build.addTable(atom("T"), false, false, false, false);
    build.allowNull(build.addNumberField(mismatch, atom("other")));
    measure();
    try {
        CreateTable(*worker).createTable(mismatch);
        FAIL() << "created";
    } catch (com::Exception& failure) {
        EXPECT_EQ("Field mismatch\n - Table: T\n - Field: other\n - Found: character varying (50)\n - Expect: integer",
                  trace(failure));
    }
}

// A renamed table gets its two foreign keys, its unique and its primary key back under its new
// name from the creation steps; renames and drops of columns, uniques, keys and tables.
TEST_P(CreateServer, RenamesAndDropsKeepTheSnapshotInStep)
{
    ModelOfTable* a = build.addTable(atom("A"), false, false, false, false);
    ModelOfTable* b = build.addTable(atom("B"), false, false, false, false);
    ModelOfTable* old = build.addTable(atom("Old"), false, false, false, false);
    build.addReferField(old, atom("a"), a, 0);
    build.addReferField(old, atom("b"), b, 0);
    ModelOfTableField* code = build.addStringField(old, atom("code"), frameworkType::string, 10, "", 1);
    build.addUniqueField(build.addUnique(old, atom("code"), false), code);
    runCreation();
    run("insert into [A] ([_ordinal]) values (1)");
    run("insert into [B] ([_ordinal]) values (1)");
    run("insert into [Old] ([_ordinal], [a], [b], [code]) values (1, 1, 1, 'x')");

    // The schema as the upgrade wants it: Old is now New, its column code is key.
    old->setName(atom("New"));
    ModelOfTableField* codeField = nullptr;
    ASSERT_TRUE(old->findFieldByName(codeField, atom("code")));
    codeField->setName(atom("key"));
    ModelOfTableUnique* unique = nullptr;
    ASSERT_TRUE(old->firstUnique(unique));
    unique->setName(atom("key"));
    measure();
    log.clear();
    EXPECT_TRUE(worker->renameTableTo("Old", old));
    worker->renameStringField("code", codeField);
    worker->renameStringField("missing", codeField);  // no such column: nothing
    creationtest::createSchema(*worker, framework);
    for (const std::string& index :
         {primaryKey("New"), std::string("New__a"), std::string("New__b"), std::string("New_key")})
        EXPECT_TRUE(hasIndex("New", index.c_str())) << index << "\n" << lines(log);
    for (const char* index : {"Old__a", "Old__b", "Old_code", "Old___identity", "Old__by_a", "Old__by_b"})
        EXPECT_FALSE(hasIndex("New", index)) << index;
    if (!isMariaDB()) {
        for (const char* index : {"New__by_a", "New__by_b"})
            EXPECT_TRUE(hasIndex("New", index)) << index << "\n" << lines(log);
    }
    EXPECT_EQ("1\tx\n", [&] {
        std::string rows = other("select " + quoted("_identity") + ", " + quoted("key") + " from " + quoted("New"));
        for (char& c : rows)
            if (c == '|')
                c = '\t';
        return rows;
    }());
    // The identity goes on after the renamed table's rows.
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(command);
        command->execute("insert into [New] ([_ordinal], [a], [b], [key]) values (1, 1, 1, 'y')");
        odbc::Integer identity;
        command->lastIdentity("New", identity);
        transaction.commit();
        EXPECT_EQ(2, identity.value());
    }
    log.clear();
    runCreation();
    EXPECT_EQ("", structureStatements());

    // Drops.
    measure();
    worker->dropForeignKeyOnColumn("New", "a");
    worker->dropForeignKeyTo("New", "b", "A");  // b refers to B: stays
    worker->dropForeignKeyTo("New", "b", "B");
    worker->dropUniqueIndex("New", "key");
    worker->dropColumn("New", "key");
    worker->dropForeignKeyIndex("New", "a");
    MeasureTable* table = measuredTable("New");
    MeasureIndex* index = nullptr;
    EXPECT_FALSE(table->firstForeignKey(index));
    EXPECT_FALSE(table->findIndex("New_key", index));
    EXPECT_FALSE(worker->hasColumn("key"));
    log.clear();
    worker->dropTable("New");
    worker->dropTable("New");  // gone: nothing more
    EXPECT_EQ("drop table [New]\n", lines(log));
    EXPECT_FALSE(measuredTable("B") == nullptr);
    measure();
    EXPECT_FALSE(worker->findTable("New"));
}

// A renamed reference column keeps one index, under its new name, and its key.
TEST_P(CreateServer, ARenamedReferenceKeepsOneIndex)
{
    ModelOfTable* a = build.addTable(atom("A"), false, false, false, false);
    ModelOfTable* t = build.addTable(atom("T"), false, false, false, false);
    ModelOfTableField* field = build.addReferField(t, atom("a"), a, 0);
    runCreation();
    field->setName(atom("owner"));
    measure();
    worker->renameReferenceField("a", field);
    creationtest::createSchema(*worker, framework);
    MeasureTable* table = measuredTable("T");
    ASSERT_TRUE(table);
    std::vector<std::string> onOwner;
    MeasureTable::Indexes::Iterate indexes(table);
    while (MeasureIndex* index = indexes.next()) {
        MeasureIndex::Columns::Iterate columns(index);
        MeasureIndexColumn* column = columns.next();
        if (column && column->name().equalsText("owner") && !index->primary())
            onOwner.push_back(std::string(index->name().text()) + (index->isForeignKey() ? " key" : ""));
    }
    std::sort(onOwner.begin(), onOwner.end());
    // MariaDB's key is its own index; PostgreSQL's key has one beside it.
    const std::vector<std::string> expected = isMariaDB() ? std::vector<std::string>{"T__owner key"}
                                                          : std::vector<std::string>{"T__by_owner", "T__owner key"};
    EXPECT_EQ(expected, onOwner) << lines(log);
    runCreation();
    EXPECT_EQ("", structureStatements());
}

// A classification column of 'Y', 'N', ' ', '' and NULL becomes 1, 0, 0, 0 and NULL; a stray 'X'
// fails the conversion and stays as it was.
TEST_P(CreateServer, ClassificationBecomesBoolean)
{
    run("create table [C] ([_ordinal] integer not null, [_identity] integer not null, [flag] varchar(1))");
    const char* values[] = {"'Y'", "'N'", "' '", "''", "NULL"};
    for (int i = 0; i < 5; ++i)
        run(("insert into [C] ([_ordinal], [_identity], [flag]) values (1, " + std::to_string(i + 1) + ", " +
             values[i] + ")")
                .c_str());
    measure();
    ASSERT_TRUE(worker->findTable("C"));
    worker->convertClassificationToBoolean("flag", true);
    EXPECT_EQ(isMariaDB() ? "1\t1\n2\t0\n3\t0\n4\t0\n5\tNULL\n" : "1|1\n2|0\n3|0\n4|0\n5|\n",
              other("select " + quoted("_identity") + ", " + quoted("flag") + " from " + quoted("C") + " order by 1"));
    MeasureColumn* column = measuredColumn("C", "flag");
    ASSERT_NE(nullptr, column);
    EXPECT_EQ(4, column->type());
    worker->findTable("C");
    log.clear();
    worker->convertClassificationToBoolean("flag", true);  // integer already: nothing
    EXPECT_TRUE(log.empty());

    run("create table [D] ([_ordinal] integer not null, [_identity] integer not null, [flag] varchar(1))");
    run("insert into [D] ([_ordinal], [_identity], [flag]) values (1, 1, 'X')");
    measure();
    ASSERT_TRUE(worker->findTable("D"));
    try {
        worker->convertClassificationToBoolean("flag", true);
        FAIL() << "converted";
    } catch (com::Exception& failure) {
        std::string text = trace(failure);
        EXPECT_NE(std::string::npos,
                  text.find("Could not convert field\n - Table: D\n - Field: flag\n - Type: classification -> boolean"))
            << text;
    }
    EXPECT_EQ("X\n", other("select " + quoted("flag") + " from " + quoted("D")));
}

// A binary column of 100 KiB of Windows-1252 text becomes a memo that holds the same characters.
TEST_P(CreateServer, BinaryBecomesMemoKeepingItsText)
{
    run((std::string("create table [M] ([_ordinal] integer not null, [_identity] integer not null, [body] ") +
         (isMariaDB() ? "longblob" : "bytea") + ")")
            .c_str());
    std::string text;
    for (int i = 0; text.size() < 100 * 1024; ++i)
        text += "Caf\xe9 line " + std::to_string(i) + "\n";
    text.resize(100 * 1024);
    {
        com::AutoreleaseScope scope;
        odbc::Command* insert = database->alterCommand();
        odbc::DataN body(int(text.size()));
        body.set(text.data(), int(text.size()));
        odbc::Transaction transaction(insert);
        insert->bindDataParameter(1, 1, body);
        insert->execute("insert into [M] ([_ordinal], [_identity], [body]) values (1, 1, ?)");
        insert->resetParameters();
        transaction.commit();
    }
    measure();
    ASSERT_TRUE(worker->findTable("M"));
    worker->convertBinaryToMemo("body", true);
    MeasureColumn* column = measuredColumn("M", "body");
    ASSERT_NE(nullptr, column);
    EXPECT_EQ(-1, column->type());
    com::AutoreleaseScope scope;
    odbc::Command* read = database->queryCommand();
    read->execute("select [body] from [M]");
    ASSERT_TRUE(read->fetch());
    odbc::Memo memo;
    read->getMemo(1, memo);
    read->reset();
    EXPECT_EQ(text.size(), size_t(memo.length()));
    EXPECT_TRUE(std::string(memo.text(), size_t(memo.length())) == text);
}

// A title a user changed survives a second run and an item rename; an item dropped leaves its
// list; a list with fixed identities keeps the program's identities.
TEST_P(CreateServer, ChoiceItemsKeepCustomisedTitles)
{
    ModelOfChoice* kind = build.addChoice(atom("Kind"), false, 0);
    ModelOfChoiceItem* broker = build.addChoiceItem(kind, atom("broker"));
    build.setItemTitle(broker, "Broker");
    build.setItemAbbreviation(broker, "B");
    ModelOfChoiceItem* gone = build.addChoiceItem(kind, atom("gone"));
    build.setItemTitle(gone, "Gone");
    ModelOfChoice* state = build.stateChoice();
    runCreation();
    run("update [Kind] set [title] = 'Agent broker', [titleIsCustom] = 1 where [name] = 'broker'");

    build.setItemAbbreviation(broker, "Br");
    runCreation();
    auto row = [&](const char* name) {
        std::string rows = other("select " + quoted("_ordinal") + ", " + quoted("name") + ", " + quoted("title") +
                                 ", " + quoted("abbreviation") + " from " + quoted("Kind") + " where " +
                                 quoted("name") + " = '" + name + "'");
        for (char& c : rows)
            if (c == '|')
                c = '\t';
        return rows;
    };
    EXPECT_EQ("2\tbroker\tAgent broker\tBr\n", row("broker"));

    broker->setName(atom("agency"));
    broker->setTitle("Agency");
    broker->setAbbreviation("A");
    measure();
    worker->renameChoiceItem("broker", broker);
    worker->dropChoiceItem(kind, "gone");
    EXPECT_EQ("2\tagency\tAgent broker\tA\n", row("agency"));
    EXPECT_EQ("", row("gone"));

    // The state list's identities are the program's.
    std::string held =
        other("select " + quoted("_identity") + ", " + quoted("name") + " from " + quoted("State") + " order by 1");
    std::string expected;
    ModelOfChoice::Items::Iterate items(state);
    std::vector<std::pair<int, std::string>> states;
    while (ModelOfChoiceItem* item = items.next())
        states.push_back({item->identity(), com::Atom::text(item->name())});
    std::sort(states.begin(), states.end());
    for (auto& [identity, name] : states)
        expected += std::to_string(identity) + (isMariaDB() ? "\t" : "|") + name + "\n";
    EXPECT_EQ(expected, held);

    // A renamed list: its table and unique indexes follow the new name.
    kind->setName(atom("AgentKind"));
    measure();
    worker->renameChoice("Kind", kind);
    runCreation();
    EXPECT_TRUE(hasIndex("AgentKind", "AgentKind_name"));
    EXPECT_TRUE(hasIndex("AgentKind", "AgentKind_title"));
    EXPECT_FALSE(hasIndex("AgentKind", "Kind_name"));
}

ODBC_ON_BOTH_SERVERS(CreateServer);
// The checks are MySQL's own.
INSTANTIATE_TEST_SUITE_P(Servers, CreateMariaDBServer, ::testing::Values(testsupport::Server::MariaDB),
                         serverParamName);

}  // namespace
