// Loads, sequences and the application's commands on real servers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "ProcessTestSupport.h"
#include "RecordTestSupport.h"
#include "SignedInSupport.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "records/SequenceValue.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableUnique.h"

namespace record_load_test {

using namespace recordtest;

// A list's items, numbered in their list.
struct Item : fabrication::Record {
    explicit Item(framework::ModelOfTable* table)
        : Record(table), list(*this, field(table, "list")), label(*this, field(table, "label")),
          position(*this, static_cast<framework::ModelOfTableSequence*>(field(table, "position")))
    {}
    static framework::ModelOfTableField* field(framework::ModelOfTable* table, const char* name)
    {
        framework::ModelOfTableField* found = nullptr;
        table->findFieldByName(found, com::Atom::intern(name));
        return found;
    }
    IntegerValue list;
    TextValue label;
    fabrication::SequenceValue position;
};

// The records' loads and the application's database: a test application connected to the
// server's database for the test.
class RecordLoadTest : public ApplicationServerTest {
protected:
    void prepare() override
    {
        // The items of a list: their numbers run per list, on the key (list, position).
        items = schematest::makeTable("Item", false);
        auto* list =
            schematest::addField<framework::ModelOfTableStorage>(items, "list", &framework::frameworkType::number);
        schematest::addField<framework::ModelOfTableStorage>(items, "label", &framework::frameworkType::string);
        auto* position = schematest::addField<framework::ModelOfTableSequence>(items, "position");
        com::Retained<framework::ModelOfTableUnique> byList;
        byList.adopt(new framework::ModelOfTableUnique(nullptr));
        byList->setName(com::Atom::intern("byList"));
        byList->addField(list);
        byList->addField(position);
        items->addUnique(byList);
        position->setUnique(byList);
        ASSERT_EQ(std::vector<std::string>{}, schema.framework.messages());
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        createTable(*command, isMariaDB(), "Person", "[name] varchar(100) null, [age] integer null");
        createTable(*command, isMariaDB(), "Setting", "[value] varchar(100) null", true, true);
        createTable(*command, isMariaDB(), "Passport", "[holder] integer null, [number] varchar(100) null");
        createTable(*command, isMariaDB(), "Student", "[person] integer not null, [school] varchar(100) null");
        command->execute("create unique index [Student_school] on [Student] ([school])");
        createTable(*command, isMariaDB(), "Item",
                    "[list] integer not null, [label] varchar(100) null, [position] integer null");
        command->execute("create unique index [Item_u] on [Item] ([list], [position])");
    }

    std::int32_t saveNew(const char* name, int age)
    {
        com::AutoreleaseScope scope;
        Person person(schema);
        person.name.storage.set(name);
        person.age.storage.set(age);
        odbc::Transaction transaction(application.alterCommand());
        person.save(transaction);
        transaction.commit();
        return person.identity();
    }
    std::vector<std::string> positions(int list)
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        command->execute(com::String::formatted(
            "select [label], [position], [_ordinal] from [Item] where [list] = %d order by [position]", list));
        std::vector<std::string> rows;
        odbc::Char<100> label;
        odbc::Integer position, ordinal;
        while (command->fetch()) {
            command->getChar(1, label);
            command->getInteger(2, position);
            command->getInteger(3, ordinal);
            rows.push_back(std::string(label.text()) + "=" + std::to_string(position.value()) + "/" +
                           std::to_string(ordinal.value()));
        }
        command->reset();
        return rows;
    }
    Item* addItem(odbc::Transaction& transaction, int list, const char* label)
    {
        Item* item = new Item(items);
        item->list.storage.set(list);
        item->label.storage.set(label);
        item->save(transaction);
        return item;
    }

    void sequencesNumberAndMove();

    Schema schema;
    framework::ModelOfTable* items = nullptr;
};

TEST_P(RecordLoadTest, LoadsFindMissAndRaise)
{
    std::int32_t ann = saveNew("Ann", 30);
    saveNew("Bob", 30);
    Person person(schema);
    person.load(ann);
    EXPECT_STREQ("Ann", person.name.storage.text());
    EXPECT_EQ(1, person.rowVersion().value());
    EXPECT_TRUE(person.isPresent());

    // A deleted row raises and leaves the values as they were.
    {
        com::AutoreleaseScope scope;
        Person gone(schema);
        gone.load(ann);
        odbc::Transaction transaction(application.alterCommand());
        gone.remove(transaction);
        transaction.commit();
    }
    EXPECT_THROW(person.load(ann), e::RecordNotFound);
    EXPECT_STREQ("Ann", person.name.storage.text());

    // By values: the first match; no match leaves the record alone.
    Person byValue(schema);
    byValue.age.storage.set(30);
    EXPECT_TRUE(byValue.loadByValue(byValue.age));
    EXPECT_STREQ("Bob", byValue.name.storage.text());
    Person missing(schema);
    missing.name.storage.set("Nobody");
    missing.age.storage.set(30);
    EXPECT_FALSE(missing.loadByValues2(missing.name, missing.age));
    EXPECT_TRUE(missing.isNew());
    EXPECT_STREQ("Nobody", missing.name.storage.text());
    missing.name.storage.set("Bob");
    EXPECT_TRUE(missing.loadByValues2(missing.name, missing.age));
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = application.queryCommand();
        Person four(schema);
        four.name.storage.set("Bob");
        four.age.storage.set(30);
        EXPECT_TRUE(four.loadByValues4Using(command, four.name, four.age, four.name, four.age));
        EXPECT_FALSE(four.isNew());
    }

    // The singleton row, or none.
    Setting setting(schema);
    EXPECT_FALSE(setting.loadSingleton());
    run("insert into [Setting] ([_ordinal], [_singleton], [value]) values (3, 0, 'one')");
    EXPECT_TRUE(setting.loadSingleton());
    EXPECT_STREQ("one", setting.value.storage.text());
    EXPECT_EQ(3, setting.rowVersion().value());
}

// Through a reference: the passport of a person; none yet sets the reference so that a save
// inserts it; a missing person finds nothing.
TEST_P(RecordLoadTest, LoadsThroughAReference)
{
    std::int32_t ann = saveNew("Ann", 30);
    Passport passport(schema);
    EXPECT_FALSE(passport.loadThroughRefer(passport.holder, ann));
    EXPECT_FALSE(passport.isPresent());
    EXPECT_EQ(ann, passport.holder.identityBuffer().value());
    EXPECT_STREQ("Ann", passport.holderName.storage.text());
    passport.number.storage.set("P123");
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(application.alterCommand());
        passport.save(transaction);
        transaction.commit();
    }
    Passport again(schema);
    EXPECT_TRUE(again.loadThroughRefer(again.holder, ann));
    EXPECT_TRUE(again.isPresent());
    EXPECT_EQ(passport.identity(), again.identity());
    EXPECT_STREQ("P123", again.number.storage.text());
    EXPECT_STREQ("Ann", again.holderName.storage.text());
    Passport none(schema);
    EXPECT_FALSE(none.loadThroughRefer(none.holder, ann + 1000));
    EXPECT_TRUE(none.holder.isNull());
    // A reference that is not the record's own is refused.
    EXPECT_THROW(none.loadThroughRefer(again.holder, ann), e::Assertion);

    // By identity, the holder's name comes through the join.
    Passport byIdentity(schema);
    byIdentity.load(passport.identity());
    EXPECT_STREQ("Ann", byIdentity.holderName.storage.text());
    EXPECT_EQ(ann, byIdentity.holder.key());
}

// A killed query connection is re-established and the load succeeds; on an alter command the loss
// is raised.
TEST_P(RecordLoadTest, ALoadSurvivesALostQueryConnection)
{
    std::int32_t bob = saveNew("Bob", 25);
    com::AutoreleaseScope scope;
    odbc::Command* command = application.queryCommand();
    killSession(command);
    Person person(schema);
    person.loadUsing(command, bob);
    EXPECT_STREQ("Bob", person.name.storage.text());

    odbc::Command* alter = application.alterCommand();
    killSession(alter);
    // psqlODBC reports the loss inside a transaction as its failed internal savepoint (HY000),
    // which the layer does not take for a lost connection; either way it is raised, not retried.
    if (isMariaDB())
        EXPECT_THROW(person.loadUsing(alter, bob), e::LostConnection);
    else
        EXPECT_THROW(person.loadUsing(alter, bob), e::Odbc);
}

// A new student inserts its person first in the same transaction, and a failure leaves neither
// row; a load fills the person in the same fetch, and misses a student whose person is gone;
// assigning a super value loads the other's person by its identity.
TEST_P(RecordLoadTest, SuperValuesSaveLoadAndAssign)
{
    com::AutoreleaseScope scope;
    Student student(schema);
    Person& person = student.person.superRecord();
    person.name.storage.set("Dee");
    student.school.storage.set("North");
    EXPECT_TRUE(student.person.isNull());
    {
        odbc::Transaction transaction(application.alterCommand());
        student.save(transaction);
        transaction.commit();
    }
    EXPECT_FALSE(student.person.isNull());
    EXPECT_EQ("#" + std::to_string(person.identity()), text(student.person.displayText()));
    EXPECT_EQ(
        std::to_string(person.identity()),
        firstColumn(
            database,
            ("select [person] from [Student] where [_identity] = " + std::to_string(student.identity())).c_str()));

    // The school is taken: the person row inserted first goes with the failed student row.
    Student clash(schema);
    clash.person.superRecord().name.storage.set("Eve");
    clash.school.storage.set("North");
    try {
        odbc::Transaction transaction(application.alterCommand());
        clash.save(transaction);
        transaction.commit();
        ADD_FAILURE() << "a second student of the school was saved";
    } catch (e::Duplicate&) {
    }
    EXPECT_EQ("0", firstColumn(database, "select count(*) from [Person] where [name] = 'Eve'"));
    EXPECT_EQ("1", firstColumn(database, "select count(*) from [Student]"));
    EXPECT_TRUE(clash.isNew());
    EXPECT_TRUE(clash.person.isNull());

    Student again(schema);
    again.load(student.identity());
    EXPECT_STREQ("Dee", again.person.superRecord().name.storage.text());
    EXPECT_STREQ("North", again.school.storage.text());
    EXPECT_EQ(person.identity(), again.person.record().identity());

    Student copy(schema);
    copy.person.assign(student.person);
    EXPECT_EQ(person.identity(), copy.person.record().identity());
    EXPECT_STREQ("Dee", copy.person.superRecord().name.storage.text());

    run(("delete from [Person] where [_identity] = " + std::to_string(person.identity())).c_str());
    Student orphan(schema);
    EXPECT_THROW(orphan.load(student.identity()), e::RecordNotFound);
    EXPECT_THROW(copy.person.assign(student.person), e::RecordNotFound);
}

// Numbers start at 1 per group; moves exchange numbers with the neighbour.
TEST_P(RecordLoadTest, SequencesNumberAndMove)
{
    try {
        sequencesNumberAndMove();
    } catch (com::Exception& failure) {
        FAIL() << failure.traceText().text();
    }
}

void RecordLoadTest::sequencesNumberAndMove()
{
    com::AutoreleaseScope scope;
    std::vector<std::unique_ptr<Item>> made;
    {
        odbc::Transaction transaction(application.alterCommand());
        for (const char* label : {"a", "b", "c"})
            made.emplace_back(addItem(transaction, 1, label));
        made.emplace_back(addItem(transaction, 2, "other"));
        transaction.commit();
    }
    EXPECT_EQ((std::vector<std::string>{"a=1/2", "b=2/2", "c=3/2"}), positions(1));
    EXPECT_EQ((std::vector<std::string>{"other=1/2"}), positions(2));
    EXPECT_EQ(2, made[0]->rowVersion().value());

    // 3 and 5: down gives the neighbour 3 and the row 4; up gives the neighbour 4 and the row 3.
    run("update [Item] set [position] = 5 where [label] = 'c'");
    run("update [Item] set [position] = 3 where [label] = 'b'");
    Item& b = *made[1];
    Item& c = *made[2];
    b.position.number.set(3);
    {
        odbc::Transaction transaction(application.alterCommand());
        b.moveDownInSequence(transaction, b.position, b.identity());
        transaction.commit();
    }
    EXPECT_EQ(4, b.position.number.value());
    EXPECT_EQ((std::vector<std::string>{"a=1/2", "c=3/3", "b=4/3"}), positions(1));
    run("update [Item] set [position] = 5 where [label] = 'c'");
    run("update [Item] set [position] = 3 where [label] = 'b'");
    c.position.number.set(5);
    {
        odbc::Transaction transaction(application.alterCommand());
        c.moveUpInSequence(transaction, c.position, c.identity());
        transaction.commit();
    }
    EXPECT_EQ(3, c.position.number.value());
    EXPECT_EQ((std::vector<std::string>{"a=1/2", "c=3/4", "b=4/4"}), positions(1));

    // The last row down and the first row up keep their numbers; only their row versions move.
    Item& a = *made[0];
    a.position.number.set(1);
    a.moveUpInSequence(a.position);
    EXPECT_EQ(1, a.position.number.value());
    b.position.number.set(4);
    b.moveDownInSequence(b.position);
    EXPECT_EQ(4, b.position.number.value());
    EXPECT_EQ((std::vector<std::string>{"a=1/3", "c=3/4", "b=4/5"}), positions(1));

    // A row that is gone cannot move.
    run("delete from [Item] where [label] = 'a'");
    try {
        a.moveDownInSequence(a.position);
        ADD_FAILURE();
    } catch (e::RecordNotFound& failure) {
        EXPECT_NE(std::string::npos,
                  std::string(failure.traceText().text()).find("Failed to move 'Item' down for sequence 'Position'"));
    }
}

// The moves through the value: in a group numbered 1 and 5 the first moved down takes 2 and the
// other 1; a record whose number another user changed since it was read moves from the number the
// row holds now; a vanished row fails and leaves no row parked at -1.
TEST_P(RecordLoadTest, SequenceMovesStartFromTheStoredNumber)
{
    com::AutoreleaseScope scope;
    std::vector<std::unique_ptr<Item>> made;
    {
        odbc::Transaction transaction(application.alterCommand());
        for (const char* label : {"a", "b", "c"})
            made.emplace_back(addItem(transaction, 3, label));
        transaction.commit();
    }
    Item& a = *made[0];
    Item& b = *made[1];
    run("update [Item] set [position] = 5 where [label] = 'b'");
    run("update [Item] set [position] = 9 where [label] = 'c'");
    a.position.moveDown(a.identity());
    EXPECT_EQ("2", recordtest::text(a.position.displayText()));
    EXPECT_EQ((std::vector<std::string>{"b=1/3", "a=2/3", "c=9/2"}), positions(3));

    // b is 1 in the database but 5 in this record: moving it down exchanges it with a.
    b.position.number.set(5);
    {
        odbc::Transaction transaction(application.alterCommand());
        b.position.moveDown(transaction, b.identity());
        transaction.commit();
    }
    EXPECT_EQ(2, b.position.number.value());
    EXPECT_EQ((std::vector<std::string>{"a=1/4", "b=2/4", "c=9/2"}), positions(3));

    std::int32_t gone = a.identity();
    run(("delete from [Item] where [_identity] = " + std::to_string(gone)).c_str());
    try {
        a.position.moveUp(gone);
        ADD_FAILURE() << "a vanished row moved";
    } catch (e::RecordNotFound& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find("Failed to move 'Item' up for"));
    }
    EXPECT_EQ("0", firstColumn(database, "select count(*) from [Item] where [position] = -1"));
}

// Two connections inserting into one group at once end with every number once.
TEST_P(RecordLoadTest, ConcurrentInsertsNumberEachRowOnce)
{
    constexpr int PerWriter = 50;
    auto writer = [&](const char* prefix) {
        return com::autorelease(new processtest::Worker([&, prefix](com::Progress*) {
            com::AutoreleaseScope scope;
            odbc::Transaction transaction(application.alterCommand());
            for (int i = 0; i < PerWriter; ++i) {
                std::unique_ptr<Item> item(addItem(transaction, 7, (prefix + std::to_string(i)).c_str()));
                (void)item;
            }
            transaction.commit();
        }));
    };
    com::AutoreleaseScope scope;
    processtest::Worker* first = writer("x");
    processtest::Worker* second = writer("y");
    first->threadStart();
    second->threadStart();
    EXPECT_TRUE(processtest::pumpUntil(
        process, [&] { return first->finished.load() && second->finished.load(); }, 60000));
    EXPECT_EQ("", first->trace_);
    EXPECT_EQ("", second->trace_);
    std::vector<std::string> rows = positions(7);
    ASSERT_EQ(size_t(2 * PerWriter), rows.size());
    for (int i = 0; i < 2 * PerWriter; ++i) {
        std::string row = rows[size_t(i)];
        EXPECT_EQ(std::to_string(i + 1), row.substr(row.find('=') + 1, row.find('/') - row.find('=') - 1)) << row;
    }
}

TEST(RecordSequenceText, LocksPerProduct)
{
    com::String conditions(" where [list] = ?");
    com::Atom* item = com::Atom::intern("Item");
    struct Case {
        int kind;
        const char* text;
    } cases[] = {
        {odbc::MySql, "select [_identity] from [Item] where [list] = ? for update"},
        {odbc::PostgreSql, "select pg_advisory_xact_lock(hashtext(?))"},
        {odbc::SqlServer, "select [_identity] from [Item] with (updlock, holdlock) where [list] = ?"},
        {odbc::Firebird, "select [_identity] from [Item] where [list] = ? with lock"},
    };
    for (const Case& each : cases)
        EXPECT_STREQ(each.text, fabrication::Record::sequenceLockText(each.kind, item, conditions).cString());
}

ODBC_ON_BOTH_SERVERS(RecordLoadTest);

}  // namespace record_load_test
