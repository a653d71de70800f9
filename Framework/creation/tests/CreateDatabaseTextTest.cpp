// The statements of the products without a server here, as text: SQL Server's and Firebird's,
// with Firebird's judged by its own client on the embedded engine; and the heads and column
// types of all four products.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClassificationCatalogue.h"
#include "CreationTestSupport.h"
#include "FirebirdScript.h"
#include "SchemaTestSupport.h"
#include "core/comException.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

using namespace framework;
using creationtest::atom;
using creationtest::Dry;
using creationtest::lines;

namespace {

// Checks the SQL that the create workers write, mostly without a server: a test builds a model
// through the fixture's build, hands a table of it to CreateTable or ForeignKeys, and compares the
// statements gathered in a log with the expected text. The conversion and rename tests give the
// worker a snapshot of an existing database instead, and one test feeds the logged statements to
// Firebird's client. In the joined text of a log each statement ends with a newline, so the
// expected strings fix the order of statements as well as their words.
class CreateText : public ::testing::Test, public creationtest::SchemaFixture {
protected:
    // Agent (name, a nullable reference to the table given) and that table.
    ModelOfTable* agentSchema(const char* referred = "State")
    {
        // The referred table comes first because addReferField below needs its pointer.
        ModelOfTable* state = build.addTable(atom(referred), false, false, false, false);
        build.addStringField(state, atom("code"), frameworkType::string, 3, "QLD", 2);
        ModelOfTable* agent = build.addTable(atom("Agent"), false, false, false, false);
        build.addStringField(agent, atom("name"), frameworkType::string, 100, "Agent", 1);
        // Allowing null is what makes the column come out as "[state] integer" without "not null";
        // the other field keeps the constraint.
        build.allowNull(build.addReferField(agent, atom("state"), state, 0));
        return agent;
    }
};

TEST_F(CreateText, SqlServerWritesTheAgentTableAndItsKey)
{
    ModelOfTable* agent = agentSchema();
    Dry<CreateDatabaseSqlServer> dry;
    CreateTable(dry.worker).createTable(agent);
    ForeignKeys(dry.worker).createKeys(agent);
    // Creating the table writes no foreign key; that waits for the key step, so a table can be
    // created before the one it refers to. Names join table and column with two underscores: Agent
    // and state give Agent__state, Agent and _identity give Agent___identity with three.
    EXPECT_EQ("create table dbo.[Agent] ([_ordinal] integer not null, [_identity] int  identity not null, [name] "
              "varchar(100) not null, [state] integer, constraint [Agent___identity] primary key ([_identity]))\n"
              "alter table [Agent] add constraint [Agent__state] foreign key ([state]) references [State] "
              "([_identity])\n",
              lines(dry.log));
}

// One table of every column kind, created by each product.
TEST_F(CreateText, HeadsAndColumnTypesOfEachProduct)
{
    // With these flags the table also gets _singleton, _created and _modified, which the all-false
    // tables of the other tests do not have.
    ModelOfTable* table = build.addTable(atom("Kinds"), true, false, false, true);
    build.addBinaryField(table, atom("b"));
    build.addDateField(table, atom("d"));
    build.addMemoField(table, atom("m"));
    build.addTimeOfDayField(table, atom("o"));
    build.addTimeField(table, atom("t"));
    build.allowNull(build.addBooleanField(table, atom("y")));
    // The part the products share. A percent sign and a letter mark what differs: %K is the key
    // name, the others are column types, and case matters, as %D is date-time but %d is date.
    const std::string columns = ", [_singleton] integer not null, [_created] %D not null, [_modified] %D not null, "
                                "[b] %B not null, [d] %d not null, [m] %M not null, [o] %t not null, [t] %D not "
                                "null, [y] integer, constraint [%K] primary key ([_identity]))";
    struct Case {
        const char* product;
        std::vector<std::string> expected;
        std::string types;  // D d t B M: date-time, date, time, binary, memo
    };
    // Joins head, shared columns and tail, then fills in the marks. The types array must follow
    // the order of codes: for MySQL, %B is at index 3 of "DdtBM" and becomes longblob.
    auto expand = [&](const std::string& head, const char* key, const char* types[5], const char* tail) {
        std::string text = head + columns + tail;
        const char* codes = "DdtBM";
        // The search starts from the front again after each replacement and ends when no percent
        // sign is left, so neither a head, a tail nor a type may contain one. A mark other than K
        // must be in codes, or the index would be out of range.
        for (size_t at; (at = text.find('%')) != std::string::npos;) {
            char code = text[at + 1];
            std::string value = code == 'K' ? key : types[std::string(codes).find(code)];
            text.replace(at, 2, value);
        }
        return text;
    };
    const char* sqlServer[] = {"datetime", "date", "time", "image", "text"};
    // Here date and time of day both fall back to datetime; the worker below is made with true as
    // its second argument to get these types.
    const char* sqlServer2005[] = {"datetime", "datetime", "datetime", "image", "text"};
    const char* mySql[] = {"datetime", "date", "time", "longblob", "longtext"};
    const char* firebird[] = {"timestamp", "date", "time", "blob", "blob sub_type text"};
    const char* postgreSql[] = {"timestamp", "date", "time", "bytea", "text"};
    {
        Dry<CreateDatabaseSqlServer> dry;
        CreateTable(dry.worker).createTable(table);
        EXPECT_EQ(expand("create table dbo.[Kinds] ([_ordinal] integer not null, [_identity] int  identity not null",
                         "Kinds___identity", sqlServer, "\n"),
                  lines(dry.log));
    }
    {
        // Built by hand because the worker needs that second argument. Critical is declared before
        // the command that holds its address, so it is destroyed after it.
        com::Critical critical;
        com::Retained<odbc::Command> command;
        command.adopt(new odbc::Command(&critical));
        CreateDatabaseSqlServer worker(command, true);
        std::vector<std::string> log;
        worker.setStatementLog(&log);
        CreateTable(worker).createTable(table);
        EXPECT_EQ(expand("create table dbo.[Kinds] ([_ordinal] integer not null, [_identity] int  identity not null",
                         "Kinds___identity", sqlServer2005, "\n"),
                  lines(log));
    }
    {
        Dry<CreateDatabaseMySql> dry;
        CreateTable(dry.worker).createTable(table);
        EXPECT_EQ(expand("create table [Kinds] ([_ordinal] integer not null, [_identity] integer not null "
                         "auto_increment",
                         "Kinds___identity", mySql, " engine=InnoDB\n"),
                  lines(dry.log));
        // The log keeps growing from call to call, so the first creation is cleared before the
        // next one is examined.
        dry.log.clear();
        // While transferring, the identity column must not number itself; only the absence of
        // auto_increment is checked, not the rest of the statement.
        dry.worker.setTransferring(true);
        CreateTable(dry.worker).createTable(table);
        EXPECT_EQ(std::string::npos, lines(dry.log).find("auto_increment"));
    }
    {
        Dry<CreateDatabaseFirebird> dry;
        CreateTable(dry.worker).createTable(table);
        // The generator is a statement of its own ahead of the table. Its name is already in
        // double quotes, while the table's names still have the brackets that dialectText turns
        // into quotes later.
        EXPECT_EQ("create sequence \"Kinds_\"\n" +
                      expand("create table [Kinds] ([_ordinal] integer not null, [_identity] integer not null",
                             "Kinds___identity", firebird, "\n"),
                  lines(dry.log));
    }
    {
        Dry<CreateDatabasePostgreSql> dry;
        CreateTable(dry.worker).createTable(table);
        // The sequence has to exist before the table, whose default refers to it. The double
        // quotes inside the nextval literal keep the capital K, which PostgreSQL would otherwise
        // fold to lower case.
        EXPECT_EQ("create sequence if not exists \"Kinds___identities\"\n" +
                      expand("create table [Kinds] ([_ordinal] integer not null, [_identity] integer default "
                             "nextval('\"Kinds___identities\"') not null",
                             "Kinds___identity", postgreSql, "\n"),
                  lines(dry.log));
    }
}

// A unique key that allows nulls leaves rows with a null out on SQL Server; the others have no
// filter, and a key without allow-nulls none either.
TEST_F(CreateText, NullFilterOfUniqueIndexes)
{
    ModelOfTable* table = build.addTable(atom("T"), false, false, false, false);
    ModelOfTableField* a = build.addNumberField(table, atom("a"));
    ModelOfTableField* b = build.addNumberField(table, atom("b"));
    ModelOfTableField* c = build.addNumberField(table, atom("c"));
    build.allowNull(a);
    build.allowNull(b);
    // Takes a, c, b, not the order of the model, so the expected text shows that the index follows
    // the order in which fields were added to the key.
    ModelOfTableUnique* loose = build.addUnique(table, atom("loose"), true);
    build.addUniqueField(loose, a);
    build.addUniqueField(loose, c);
    build.addUniqueField(loose, b);
    // The field a is nullable, but this key does not allow nulls, so it gets no filter: the key's
    // flag decides, not the column alone.
    ModelOfTableUnique* strict = build.addUnique(table, atom("strict"), false);
    build.addUniqueField(strict, a);
    {
        Dry<CreateDatabaseSqlServer> dry;
        ForeignKeys(dry.worker).createKeys(table);
        // The filter names only the nullable columns of the key, a and b; c is indexed but cannot
        // be null. SQL Server treats nulls as equal in a unique index, so without the filter two
        // rows with a null in a and the same b and c would collide.
        EXPECT_EQ("create unique index [T_loose] on dbo.[T] ([a], [c], [b]) where [a] is not null and [b] is not "
                  "null\ncreate unique index [T_strict] on dbo.[T] ([a])\n",
                  lines(dry.log));
    }
    {
        Dry<CreateDatabaseMySql> dry;
        ForeignKeys(dry.worker).createKeys(table);
        // No filter is needed here, since MySQL lets nulls repeat in a unique index.
        EXPECT_EQ("create unique index [T_loose] on [T] ([a], [c], [b])\ncreate unique index [T_strict] on [T] "
                  "([a])\n",
                  lines(dry.log));
    }
}

// A key name past Firebird's 31 characters keeps its front and ends in four digits of its digest;
// the generator the layer draws from has the name the writer made.
TEST_F(CreateText, FirebirdNamesAreCutTo31Characters)
{
    ModelOfTable* method = build.addTable(atom("Method"), false, false, false, false);
    ModelOfTable* table = build.addTable(atom("EnrolmentOutcomeRecord"), false, false, false, false);
    build.addReferField(table, atom("assessmentMethod"), method, 0);
    Dry<CreateDatabaseFirebird> dry;
    ForeignKeys(dry.worker).createKeys(table);
    // The whole name, EnrolmentOutcomeRecord__assessmentMethod, has 40 characters. Each side of
    // the underscores keeps its own front, 13 and 11 characters, which with the two underscores
    // and the five of _bb4e makes 31.
    EXPECT_EQ("alter table [EnrolmentOutcomeRecord] add constraint [EnrolmentOutc__assessmentM_bb4e] foreign key "
              "([assessmentMethod]) references [Method] ([_identity])\n",
              lines(dry.log));
    dry.log.clear();
    ModelOfTable* longer = build.addTable(atom("PersonPersonPersonPersonPersonPerson"), false, false, false, false);
    CreateTable(dry.worker).createTable(longer);
    ASSERT_FALSE(dry.log.empty());
    // Here 26 characters of the table name and the five of _da45 make 31.
    EXPECT_EQ("create sequence \"PersonPersonPersonPersonPe_da45\"", dry.log[0]);
    // The query starts from the full table name and must arrive at the same cut name and digits as
    // the writer; if the two rules drift apart, new rows would ask for a generator that does not
    // exist.
    EXPECT_STREQ("select GEN_ID(\"PersonPersonPersonPersonPe_da45\", 1) from RDB$DATABASE",
                 dry.command->nextIdentityQuery(odbc::Firebird, "PersonPersonPersonPersonPersonPerson").cString());
}

// Firebird's own client takes the whole creation of a small schema: generators, tables of every
// kind, a choice table, keys, uniques and a singleton index.
TEST_F(CreateText, FirebirdClientAcceptsTheCreationOfASchema)
{
    ModelOfTable* agent = agentSchema("Region");
    ModelOfChoice* kind = build.addChoice(atom("AgentKind"), false, 2);
    build.setItemTitle(build.addChoiceItem(kind, atom("broker")), "Broker");
    build.addChoiceField(agent, atom("kind"), kind);
    build.addMemoField(agent, atom("notes"));
    build.addBinaryField(agent, atom("photo"));
    build.addDateField(agent, atom("born"));
    build.addTimeField(agent, atom("seen"));
    build.addTimeOfDayField(agent, atom("opens"));
    ModelOfTableUnique* unique = build.addUnique(agent, atom("name"), false);
    ModelOfTableField* name = nullptr;
    // Fills name by reference; the assertion ends the test before a null field could reach
    // addUniqueField.
    ASSERT_TRUE(agent->findFieldByName(name, atom("name")));
    build.addUniqueField(unique, name);
    // The flags that gave Kinds its _singleton column; the script must then hold an index named
    // Settings___singleton.
    build.addTable(atom("Settings"), true, false, false, true);
    Dry<CreateDatabaseFirebird> dry;
    creationtest::createSchema(dry.worker, framework, false);
    std::string script;
    for (const std::string& statement : dry.log) {
        int length = 0;
        // The log holds statements in the bracketed form common to the products; this gives the
        // Firebird form with double quotes. The semicolon is added because logged statements have
        // none and the client needs one to tell them apart.
        const char* text = dry.command->dialectText(odbc::Firebird, statement.c_str(), length);
        script += std::string(text) + ";\n";
    }
    EXPECT_NE(std::string::npos, script.find("create unique index \"Agent_name\" on \"Agent\" (\"name\")"));
    EXPECT_NE(std::string::npos, script.find("create unique index \"Settings___singleton\""));
    platform::CapturedRun run = testsupport::runFirebirdScript(script);
    EXPECT_EQ(0, run.exitCode) << run.output << script;
    // Checked besides the exit code, so that a refused statement fails the test even if the client
    // carries on and ends with 0.
    EXPECT_EQ(std::string::npos, run.output.find("Statement failed")) << run.output;
}

TEST_F(CreateText, FirebirdRenamesAndConversionsAreNotWritten)
{
    Dry<CreateDatabaseFirebird> dry;
    try {
        dry.worker.executeRenameTable("A", "B");
        // Reached only when the rename did not throw, so a silent success is a failure too.
        FAIL() << "renamed";
    } catch (com::Exception& failure) {
        EXPECT_TRUE(failure.traceText().hasPrefix("Not written yet!")) << failure.traceText().cString();
    }
    EXPECT_THROW(dry.worker.dropForeignKey("A", "A__b"), e::NotWrittenYet);
    EXPECT_THROW(dry.worker.convertBinaryToMemo("m", true), e::NotWrittenYet);
}

// A snapshot table of the columns (name, type) and indexes given.
MeasureTable* snapshotTable(MeasureDatabase* database, const char* name,
                            std::vector<std::pair<const char*, int>> columns)
{
    MeasureTable* table = database->addTable(name);
    for (auto [column, type] : columns)
        table->addColumn(column, type == 12 ? 1 : 0, true, type);
    return table;
}

// SQL Server moves image data to text through a parked column; every state a stopped conversion
// leaves behind is taken up where it stopped.
TEST_F(CreateText, SqlServerBinaryToMemoResumesFromEveryState)
{
    // First of four steps: the old column is parked under another name, leaving m free for the
    // text column. The new name is given bare, because sp_rename takes it literally.
    const std::string rename = "sp_rename 'dbo.T.m', 'm2text'\n";
    // The new column allows nulls, as it must be added to rows that have no value for it yet.
    const std::string add = "alter table dbo.[T] add [m] text\n";
    // Two casts, because SQL Server does not convert image to varchar directly; it goes through
    // varbinary.
    const std::string copy = "update dbo.[T] set [m] = CAST(CAST([m2text] AS VARBINARY(MAX)) AS VARCHAR(MAX))\n";
    // Comes last: until the copy is done, the parked column holds the only data.
    const std::string drop = "alter table dbo.[T] drop column [m2text]\n";
    struct Case {
        int memo, parked;  // types; 0 for no column
        // Either the statements to be written or, for a state that must be refused, the text of
        // the assertion that fails.
        std::string expected;
    };
    // The types found tell where to resume. With -1 and -4 both columns exist, and nothing shows
    // whether the copy finished, so it is repeated; that does no harm, as it writes the same data
    // again. With m alone at -1, or neither column there, nothing is left to do. Other mixtures
    // fail an assertion: a parked column must be of type -4, and m beside it must not be.
    const Case cases[] = {
        {-4, 0, rename + add + copy + drop},
        {0, -4, add + copy + drop},  // stopped after the image column was parked
        {-1, -4, copy + drop},
        {-1, 0, ""},
        {0, 0, ""},
        {4, 0, "column->type()==odbc::sqlType::LongVarBinary"},
        {-4, -4, "column->type()==odbc::sqlType::LongVarChar"},
        {-1, -1, "column2->type()==odbc::sqlType::LongVarBinary"},
        {0, -1, "column2->type()==odbc::sqlType::LongVarBinary"},
    };
    for (const Case& c : cases) {
        Dry<CreateDatabaseSqlServer> dry;
        com::Retained<MeasureDatabase> snapshot;
        snapshot.adopt(new MeasureDatabase());
        std::vector<std::pair<const char*, int>> columns;
        if (c.memo)
            columns.push_back({"m", c.memo});
        if (c.parked)
            columns.push_back({"m2text", c.parked});
        MeasureTable* table = snapshotTable(snapshot, "T", columns);
        dry.worker.setSnapshot(snapshot);
        // Selects the table for the conversion, which is given only a column name; the snapshot
        // has to be set before this.
        ASSERT_TRUE(dry.worker.findTable("T"));
        try {
            dry.worker.convertBinaryToMemo("m", true);
            EXPECT_EQ(c.expected, lines(dry.log)) << c.memo << " " << c.parked;
            MeasureColumn* column = nullptr;
            // The snapshot is changed along with the statements: afterwards m has the text type
            // and the parked column is gone. States with nothing to do are left out, since m may
            // not exist there.
            if (!c.expected.empty()) {
                EXPECT_TRUE(table->findColumn("m", column) && column->type() == -1);
                EXPECT_FALSE(table->findColumn("m2text", column));
            }
        } catch (e::Assertion& failure) {
            // Also catches an unexpected assertion, since its text would not match the expected
            // statements. The empty log shows that the state is refused before anything is
            // written.
            EXPECT_STREQ(c.expected.c_str(), failure.expression()) << c.memo << " " << c.parked;
            EXPECT_TRUE(dry.log.empty());
        }
    }
}

// Renaming a table drops its two foreign keys, its unique index and (SQL Server) its primary
// key, then renames it; the key step makes them again under the new name.
TEST_F(CreateText, SqlServerRenameTableDropsItsKeysFirst)
{
    Dry<CreateDatabaseSqlServer> dry;
    com::Retained<MeasureDatabase> snapshot;
    snapshot.adopt(new MeasureDatabase());
    MeasureTable* table = snapshotTable(snapshot, "Old", {{"_identity", 4}, {"_ordinal", 4}, {"a", 4}, {"b", 4}});
    // A referenced table makes the index a foreign key, which is dropped as a constraint; the
    // plain unique index below is dropped with "drop index" instead.
    for (const char* name : {"Old__a", "Old__b"})
        table->addIndex(name)->setReferencedTable("Other");
    table->addIndex("Old_u")->setUnique(true);
    MeasureIndex* key = table->addIndex("Old___identity");
    key->setPrimary(true);
    dry.worker.setSnapshot(snapshot);
    EXPECT_TRUE(dry.worker.renameTable("Old", "New"));
    // A table not in the snapshot gives false and adds nothing to the log compared below.
    EXPECT_FALSE(dry.worker.renameTable("Missing", "Other"));
    // The rename is last, so the drops can still name the table Old. The key names contain the
    // table name, and would otherwise stay Old__a on a table called New.
    EXPECT_EQ("alter table dbo.[Old] drop constraint [Old__a]\n"
              "alter table dbo.[Old] drop constraint [Old__b]\n"
              "drop index [Old_u] on dbo.[Old]\n"
              "alter table dbo.[Old] drop constraint [Old___identity]\n"
              "sp_rename 'dbo.Old', 'New'\n",
              lines(dry.log));
    // The snapshot follows too: no keys left under the old name, so the key step can see that they
    // have to be made.
    EXPECT_EQ(0, table->indexes().count());
    EXPECT_STREQ("New", table->name().cString());
}

}  // namespace

// The parts of an address are null as its street 1 is (those of a names field as its given name).
TEST(CreateColumns, CompositePartsFollowTheirLeadingPart)
{
    com::AutoreleaseScope scope;
    schematest::OpenCatalogue catalogue({schematest::countryClassification()});
    schematest::CurrentFramework framework;
    // The choices and the catalogue go into the framework before the tables are loaded.
    framework->addBuiltInChoices();
    catalogue.addTo(framework.get());
    // One address that allows null, a second with the prefix postal that does not, and a names
    // field that does not.
    schematest::loadTables(R"(<application><table name="Contact" modified="no"><address-field null="yes"/>
<address-field prefix="postal"/><names-field name="names"/></table></application>)");
    // Stops here if loading reported anything, so the list below is not judged on a faulty model.
    ASSERT_EQ(std::vector<std::string>{}, framework.messages());
    std::string nullable;
    ModelOfTable::Fields::Iterate walk(schematest::table("Contact"));
    while (ModelOfTableField* field = walk.next())
        if (field->isPart() && CreateDatabaseWorker::columnAllowsNull(*field))
            nullable += std::string(nullable.empty() ? "" : " ") + com::Atom::text(field->name());
    // All six parts of the first address follow its nullable street 1. Of the postal address only
    // postalAddress2 allows null, so the second street line is optional even when the first is
    // required. No part of the names field appears.
    EXPECT_EQ("address1 address2 country postalAddress2 postcode state suburb", nullable);
}
