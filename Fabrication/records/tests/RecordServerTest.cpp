// Records saving and deleting their rows on real servers: identities, system columns, the row
// version between two connections, and rollback.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OdbcServerFixture.h"
#include "RecordTestSupport.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "records/RememberRowsRead.h"
#include "records/SqlSelect.h"

namespace record_server_test {

using namespace recordtest;

class RecordServerTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        createTable(*command, isMariaDB(), "Person", "[name] varchar(100) null, [age] integer null");
        command->execute("create unique index [Person_u] on [Person] ([name])");
        createTable(*command, isMariaDB(), "Setting", "[value] varchar(100) null", true, true);
        createTable(*command, isMariaDB(), "Student", "[person] integer not null, [school] varchar(100) null");
    }

    // Reads the row into the record, as a load will: the record's select columns, then its columns
    // read back in order.
    void load(fabrication::Record& record, std::int32_t identity)
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        fabrication::SqlSelect select(false);
        const char* alias = com::Atom::text(record.alias());
        select.setHeadFormat(2, "select [%s].[_identity], [%s].[_ordinal]", alias, alias);
        std::uint16_t column = 0;
        record.writeSelectColumns(select, *command, column);
        select.from(record.table());
        select.appendText(" where [%s].[_identity] = ?", alias);
        odbc::Integer wanted(identity);
        command->bindIntegerParameter(1, fabrication::InputParameter, wanted);
        command->execute(select.text());
        ASSERT_TRUE(command->fetch());
        column = 0;
        record.readColumns(*command, column);
        command->reset();
    }

    // The first column of the first row of a query, as text.
    std::string single(const char* sql) { return firstColumn(database, sql); }

    void saveNew(Person& person, const char* name, int age)
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        person.name.storage.set(name);
        person.age.storage.set(age);
        person.save(transaction);
        transaction.commit();
    }

    Schema schema;
};

// Each connection reads back the identity of its own insert, also when the other connection
// inserted in between.
TEST_P(RecordServerTest, NewRecordsReadTheirIdentityPerConnection)
{
    com::AutoreleaseScope scope;
    odbc::Command* first = database->alterCommand();
    odbc::Command* second = database->alterCommand();
    ASSERT_NE(first->connection(), second->connection());
    odbc::Transaction one(first);
    odbc::Transaction two(second);
    Person a(schema), b(schema), c(schema), d(schema);
    struct Step {
        Person* person;
        odbc::Transaction* transaction;
        const char* name;
    } steps[] = {{&a, &one, "a"}, {&b, &two, "b"}, {&c, &one, "c"}, {&d, &two, "d"}};
    for (const Step& step : steps) {
        step.person->name.storage.set(step.name);
        step.person->save(*step.transaction);
        EXPECT_FALSE(step.person->isNew()) << step.name;
        EXPECT_EQ(1, step.person->rowVersion().value());
    }
    one.commit();
    two.commit();
    for (const Step& step : steps) {
        std::string sql = "select [name] from [Person] where [_identity] = " + std::to_string(step.person->identity());
        EXPECT_EQ(step.name, single(sql.c_str()));
    }
}

TEST_P(RecordServerTest, StoresTheSystemColumns)
{
    Setting setting(schema);
    for (int save = 1; save <= 3; ++save) {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        setting.value.storage.set(std::to_string(save).c_str());
        setting.save(transaction);
        transaction.commit();
        EXPECT_EQ(save, setting.rowVersion().value());
        EXPECT_EQ(std::to_string(save),
                  single("select [_ordinal] from [Setting] where [_created] is not null and "
                         "[_modified] is not null and [_singleton] = 0"));
    }
    EXPECT_EQ("3", single("select [value] from [Setting]"));
    EXPECT_EQ("1", single("select count(*) from [Setting]"));

    // The one value alone: one more row version, _modified left as it was.
    std::string modified = single("select [_modified] from [Setting]");
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        setting.value.storage.set("alone");
        setting.updateValue(transaction, setting.value);
        transaction.commit();
    }
    EXPECT_EQ(4, setting.rowVersion().value());
    EXPECT_EQ("4", single("select [_ordinal] from [Setting] where [value] = 'alone'"));
    EXPECT_EQ(modified, single("select [_modified] from [Setting]"));
}

// Two connections hold the same row: the row version decides who wins.
TEST_P(RecordServerTest, TheRowVersionSeparatesTwoWriters)
{
    Person original(schema);
    saveNew(original, "Ann", 30);
    std::int32_t identity = original.identity();
    Person mine(schema), theirs(schema);
    load(mine, identity);
    load(theirs, identity);
    EXPECT_EQ(1, mine.rowVersion().value());

    theirs.age.storage.set(31);
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        theirs.save(transaction);
        transaction.commit();
    }
    mine.age.storage.set(40);
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        EXPECT_THROW(mine.save(transaction), e::RecordHasChanged);
    }
    EXPECT_EQ(1, mine.rowVersion().value());
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        EXPECT_THROW(mine.updateValue(transaction, mine.age), e::RecordHasChanged);
    }
    // A delete against the moved version fails and reads the version the row has now; the
    // transaction left without commit then puts back the version the record joined with.
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        EXPECT_THROW(mine.remove(transaction), e::RecordHasChanged);
        EXPECT_EQ(2, mine.rowVersion().value());
        EXPECT_FALSE(mine.isNew());
    }
    EXPECT_EQ(1, mine.rowVersion().value());
    EXPECT_EQ("31", single("select [age] from [Person]"));

    // Once they delete it, an update finds no row, and a delete has nothing left to do.
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        theirs.remove(transaction);
        transaction.commit();
    }
    EXPECT_TRUE(theirs.isNew());
    EXPECT_FALSE(theirs.isPresent());
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        EXPECT_THROW(mine.save(transaction), e::RecordNotFound);
    }
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        mine.remove(transaction);
        transaction.commit();
    }
    EXPECT_TRUE(mine.isNew());
    EXPECT_TRUE(mine.name.isNull());
    EXPECT_EQ("0", single("select count(*) from [Person]"));
}

// A save whose transaction fails after the insert leaves the record new, so saving it again
// inserts exactly one row.
TEST_P(RecordServerTest, AFailedSaveLeavesTheRecordNew)
{
    Person taken(schema);
    saveNew(taken, "Bob", 1);
    Person fresh(schema), clash(schema);
    fresh.name.storage.set("Cy");
    clash.name.storage.set("Bob");
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        fresh.save(transaction);
        EXPECT_FALSE(fresh.isNew());
        EXPECT_THROW(clash.save(transaction), e::Duplicate);
    }
    EXPECT_TRUE(fresh.isNew());
    EXPECT_TRUE(fresh.rowVersion().isNull());
    EXPECT_TRUE(clash.isNew());
    EXPECT_EQ("0", single("select count(*) from [Person] where [name] = 'Cy'"));
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        fresh.save(transaction);
        transaction.commit();
    }
    EXPECT_EQ("1", single("select count(*) from [Person] where [name] = 'Cy'"));
    EXPECT_EQ(std::to_string(fresh.identity()), single("select [_identity] from [Person] where [name] = 'Cy'"));
}

// A refused insert leaves none of the record's buffers bound: the command's next statement, once
// the record is gone, sends only its own parameters (the MariaDB client read a length out of the
// freed record and asked for an allocation of that size).
TEST_P(RecordServerTest, ARefusedInsertLeavesNoParameterBound)
{
    Person taken(schema);
    saveNew(taken, "Bob", 1);
    com::AutoreleaseScope scope;
    odbc::Command* command = database->alterCommand();
    {
        odbc::Transaction transaction(command);
        auto clash = std::make_unique<Person>(schema);
        clash->name.storage.set("Bob");
        EXPECT_THROW(clash->save(transaction), e::Duplicate);
    }
    odbc::Integer count;
    command->execute("select count(*) from [Person]");
    ASSERT_TRUE(command->fetch());
    command->getInteger(1, count);
    command->reset();
    EXPECT_EQ(count.value(), 1);
}

// The rows a connection adds to one table run one prepared insert: the server plans the text once,
// not once a row.
TEST_P(RecordServerTest, NewRowsOfATableShareOnePreparedInsert)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->alterCommand();
    auto preparations = [&] { return OdbcServerTest::preparations(command, "insert into%"); };
    Person first(schema);
    std::vector<std::unique_ptr<Person>> more;
    odbc::Transaction transaction(command);
    first.name.storage.set("Ann");
    first.save(transaction);
    // On MariaDB reading the count prepares statements of its own: two readings in a row tell what
    // one reading adds, and across the saves the count must grow by that alone.
    std::string before = preparations();
    std::string alone = preparations();
    for (const char* name : {"Bob", "Cy", "Dee"}) {
        more.push_back(std::make_unique<Person>(schema));
        more.back()->name.storage.set(name);
        more.back()->save(transaction);
    }
    if (isMariaDB())
        EXPECT_EQ(std::stoi(alone) - std::stoi(before), std::stoi(preparations()) - std::stoi(alone));
    else
        EXPECT_EQ("insert into \"Person\" (\"_ordinal\", \"name\", \"age\") values (1, $1, $2) returning "
                  "\"_identity\": 4\n",
                  preparations());
    transaction.commit();
}

// The super row is saved first, and the row that extends it holds its identity; both load in one
// select.
TEST_P(RecordServerTest, SavesTheSuperRowFirst)
{
    Student student(schema);
    student.person.superRecord().name.storage.set("Dee");
    student.school.storage.set("North");
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        student.save(transaction);
        transaction.commit();
    }
    Person& person = student.person.superRecord();
    EXPECT_FALSE(person.isNew());
    std::string sql = "select [person] from [Student] where [_identity] = " + std::to_string(student.identity());
    EXPECT_EQ(std::to_string(person.identity()), single(sql.c_str()));

    Student again(schema);
    load(again, student.identity());
    EXPECT_STREQ("Dee", again.person.superRecord().name.storage.text());
    EXPECT_EQ(person.identity(), again.person.record().identity());
    EXPECT_STREQ("North", again.school.storage.text());

    // A change to both rows updates both.
    again.person.superRecord().age.storage.set(20);
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        again.save(transaction);
        transaction.commit();
    }
    EXPECT_EQ(2, again.person.record().rowVersion().value());
    EXPECT_EQ(2, again.rowVersion().value());
    EXPECT_EQ("20", single("select [age] from [Person]"));
}

// While rows read are remembered, a row loaded and saved with the values it holds is not written,
// its super row neither, and a change to one of them writes that one alone; without, each save of
// the same values writes both rows again.
TEST_P(RecordServerTest, ARowReadWhileRowsReadAreRememberedIsWrittenOnlyWhenChanged)
{
    Student student(schema);
    student.person.superRecord().name.storage.set("Dee");
    student.school.storage.set("North");
    const auto save = [&](Student& record) {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        record.save(transaction);
        transaction.commit();
    };
    save(student);
    const auto versions = [&] {
        return single("select [_ordinal] from [Student]") + " " + single("select [_ordinal] from [Person]");
    };
    const auto loadAndSave = [&](const char* school) {
        Student again(schema);
        {
            com::AutoreleaseScope scope;
            again.loadUsing(database->queryCommand(), student.identity());
        }
        again.school.storage.set(school);
        save(again);
    };
    {
        fabrication::RememberRowsRead remembering;
        loadAndSave("North");
        EXPECT_EQ(versions(), "1 1");
        loadAndSave("South");
        EXPECT_EQ(versions(), "2 1");
    }
    EXPECT_FALSE(fabrication::RememberRowsRead::held());
    loadAndSave("South");
    EXPECT_EQ(versions(), "3 2");
}

// A commit whose answer is lost after the server committed or rolled back: the records stay as they
// wrote their rows, a read settles the commit, and saving them again writes each row once from
// where the database stands, a new student and its person as well as an update.
TEST_P(RecordServerTest, ASaveAfterALostCommitWritesEachRowOnce)
{
    for (odbc::CommitLoss loss : {odbc::CommitLoss::Committed, odbc::CommitLoss::RolledBack}) {
        const bool committed = loss == odbc::CommitLoss::Committed;
        SCOPED_TRACE(committed ? "committed" : "rolled back");
        other("delete from " + quoted("Student"));
        other("delete from " + quoted("Person"));
        auto saveLosing = [&](fabrication::Record& record) {
            com::AutoreleaseScope scope;
            odbc::Transaction transaction(database->alterCommand());
            record.save(transaction);
            odbc::injectCommitLoss(loss);
            EXPECT_THROW(transaction.commit(), e::CommitOutcomeUnknown);
        };
        auto save = [&](fabrication::Record& record) {
            com::AutoreleaseScope scope;
            odbc::Transaction transaction(database->alterCommand());
            record.save(transaction);
            transaction.commit();
        };
        Student student(schema);
        Person& person = student.person.superRecord();
        person.name.storage.set("Dee");
        saveLosing(student);
        // As written, whatever the server did.
        EXPECT_FALSE(student.isNew());
        EXPECT_FALSE(person.isNew());
        EXPECT_EQ(1, student.rowVersion().value());
        ASSERT_NE(nullptr, student.unsettledCommit());
        EXPECT_EQ(student.unsettledCommit(), person.unsettledCommit());
        const std::int32_t inserted = student.identity();
        save(student);
        EXPECT_EQ(nullptr, person.unsettledCommit());
        EXPECT_EQ("1", single("select count(*) from [Person]"));
        EXPECT_EQ("1", single("select count(*) from [Student]"));
        EXPECT_EQ(committed ? 2 : 1, student.rowVersion().value());
        EXPECT_EQ(committed, inserted == student.identity());

        // An update whose commit was lost, read again by the settling alone.
        person.age.storage.set(30);
        const int before = person.rowVersion().value();
        saveLosing(person);
        EXPECT_EQ(before + 1, person.rowVersion().value());
        {
            com::AutoreleaseScope scope;
            EXPECT_EQ(committed, person.unsettledCommit()->settle(*database->queryCommand()));
        }
        EXPECT_EQ(committed ? before + 1 : before, person.rowVersion().value());
        EXPECT_EQ(committed ? "30" : "NULL", single("select [age] from [Person]"));
        save(person);
        EXPECT_EQ("30", single("select [age] from [Person]"));
        EXPECT_EQ(std::to_string(person.rowVersion().value()), single("select [_ordinal] from [Person]"));

        // A delete whose commit was lost; a record read again meanwhile keeps what it read.
        Person gone(schema);
        load(gone, person.identity());
        {
            com::AutoreleaseScope scope;
            odbc::Transaction transaction(database->alterCommand());
            gone.remove(transaction);
            odbc::injectCommitLoss(loss);
            EXPECT_THROW(transaction.commit(), e::CommitOutcomeUnknown);
        }
        EXPECT_TRUE(gone.isNew());
        com::Retained<odbc::UnsettledCommit> unsettled = gone.unsettledCommit();
        com::AutoreleaseScope scope;
        EXPECT_EQ(committed, unsettled->settle(*database->queryCommand()));
        EXPECT_EQ(committed, gone.isNew());
        EXPECT_EQ(committed ? "0" : "1", single("select count(*) from [Person]"));
    }
}

ODBC_ON_BOTH_SERVERS(RecordServerTest);

}  // namespace record_server_test
