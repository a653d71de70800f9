#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordTestSupport.h"
#include "records/SubQueryValue.h"

namespace record_model_test {

using fabrication::TableAlias;

TableAlias holder(const char* table, const char* alias)
{
    TableAlias pair;
    pair.setTable(com::Atom::intern(table));
    pair.setAlias(alias);
    return pair;
}

// The candidate after every existing holder of a statement was visited in the order given.
TEST(TableAlias, AvoidRaisesTheCandidatePastEveryHolderOfTheTable)
{
    com::AutoreleaseScope scope;
    struct Case {
        std::vector<std::pair<const char*, const char*>> holders;  // table, alias
        const char* expected;
    } cases[] = {
        {{{"Person", "Person"}}, "Person1"},
        {{{"Person", "Person"}, {"Person", "Person1"}}, "Person2"},
        {{{"Person", "Person1"}, {"Person", "Person"}}, "Person2"},
        {{{"Person", "Person1"}, {"Person", "Person2"}, {"Person", "Person"}}, "Person3"},
        {{{"Person", "Person9"}}, "Person:"},
        // Another table's alias, and an alias the candidate already sorts after, change nothing.
        {{{"Course", "Person"}}, "Person"},
        {{{"Person", "Perso"}}, "Person"},
    };
    for (const Case& each : cases) {
        TableAlias naming;
        naming.setTable(com::Atom::intern("Person"));
        com::String candidate("Person");
        std::string visited;
        for (auto [table, alias] : each.holders) {
            holder(table, alias).avoid(naming, candidate);
            visited += std::string(alias) + " ";
        }
        EXPECT_EQ(each.expected, recordtest::text(candidate)) << visited;
    }
    // The holder being named never raises its own candidate.
    TableAlias self = holder("Person", "Person");
    com::String candidate("Person");
    self.avoid(self, candidate);
    EXPECT_EQ("Person", recordtest::text(candidate));
}

// Two references of a Person record to Person: the first joined row is Person1, the second
// Person2; a reference to another table keeps that table's name.
TEST(TableAlias, RecordNamesItsJoinedTablesApart)
{
    com::AutoreleaseScope scope;
    recordtest::Schema schema;
    struct Friends : fabrication::Record {
        explicit Friends(recordtest::Schema& s)
            : Record(s.person), first(*this, s.friendOf, s.person), second(*this, s.age, s.person),
              setting(*this, s.name, s.setting)
        {}
        recordtest::ReferValue first;
        recordtest::ReferValue second;
        recordtest::ReferValue setting;
    } record(schema);
    EXPECT_STREQ("Person", com::Atom::text(record.alias()));
    EXPECT_STREQ("Person1", com::Atom::text(record.first.joined.alias()));
    EXPECT_STREQ("Person2", com::Atom::text(record.second.joined.alias()));
    EXPECT_STREQ("Setting", com::Atom::text(record.setting.joined.alias()));
    EXPECT_TRUE(record.second.joined.isAliased());
    EXPECT_FALSE(record.setting.joined.isAliased());
}

// assign copies the row of a record of the same table and needs every value there; assignCommon
// copies what the other record holds; a record of another table is refused.
TEST(Record, AssignCopiesTheRow)
{
    com::AutoreleaseScope scope;
    recordtest::Schema schema;
    recordtest::Person from(schema);
    from.identityBuffer().set(4);
    from.rowVersion().set(2);
    from.setPresent(true);
    from.name.storage.set("Eve");
    from.age.storage.set(9);

    recordtest::Person to(schema);
    to.assign(from);
    EXPECT_EQ(4, to.identity());
    EXPECT_EQ(2, to.rowVersion().value());
    EXPECT_TRUE(to.isPresent());
    EXPECT_STREQ("Eve", to.name.storage.text());
    EXPECT_EQ(9, to.age.storage.value());

    struct NameOnly : fabrication::Record {
        explicit NameOnly(recordtest::Schema& s) : Record(s.person), name(*this, s.name), friendOf(*this, s.friendOf) {}
        recordtest::TextValue name;
        recordtest::IntegerValue friendOf;
    } partial(schema);
    partial.friendOf.storage.set(1);
    EXPECT_THROW(partial.assign(from), e::Assertion);
    partial.assignCommon(from);
    EXPECT_STREQ("Eve", partial.name.storage.text());
    EXPECT_EQ(1, partial.friendOf.storage.value());
    EXPECT_EQ(4, partial.identity());

    recordtest::Setting other(schema);
    EXPECT_THROW(other.assignCommon(from), e::Assertion);

    // reset blanks the row and every value; makeNew keeps the values for a new insert.
    to.makeNew(true);
    EXPECT_TRUE(to.isNew());
    EXPECT_TRUE(to.rowVersion().isNull());
    EXPECT_STREQ("Eve", to.name.storage.text());
    to.reset();
    EXPECT_FALSE(to.isPresent());
    EXPECT_TRUE(to.name.isNull());
    EXPECT_TRUE(to.age.isNull());
}

// A variable of the table model is found in the record, directly or through a reference; a
// reference's values are found deep, not by the plain search.
TEST(Record, FindsTheValuesOfVariables)
{
    com::AutoreleaseScope scope;
    recordtest::Schema schema;
    recordtest::Passport passport(schema);
    framework::ModelOfTableVariable* number = nullptr;
    framework::ModelOfTableVariable* holderName = nullptr;
    ASSERT_EQ(&com::Success::succeeded, schema.passport->resolveVariable(number, nullptr, com::Atom::intern("number")));
    ASSERT_EQ(&com::Success::succeeded,
              schema.passport->resolveVariable(holderName, nullptr, com::Atom::intern("holder.name")));
    fabrication::Value* found = nullptr;
    ASSERT_TRUE(passport.findValueOfVariable(found, number));
    EXPECT_EQ(&passport.number, found);
    ASSERT_TRUE(passport.findValueOfVariable(found, holderName));
    EXPECT_EQ(&passport.holderName, found);
    EXPECT_THROW(passport.findValueOfVariable(found, nullptr), e::Assertion);

    EXPECT_FALSE(passport.findValue(found, schema.name));
    EXPECT_TRUE(passport.findDeepValue(found, schema.name));
    EXPECT_EQ(&passport.holderName, found);
    recordtest::TextValue* text = nullptr;
    EXPECT_TRUE(passport.findDeepValueOf(text, schema.name));
    recordtest::IntegerValue* wrongKind = nullptr;
    EXPECT_THROW(passport.findDeepValueOf(wrongKind, schema.name), e::Assertion);
    EXPECT_THROW(passport.holderName.frameworkValue(), e::NotWrittenYet);
}

// A super value needs a reference field that never holds null, in a record; its face answers
// the super row's identity and cannot set it.
TEST(SuperValue, ChecksItsFieldAndContainer)
{
    com::AutoreleaseScope scope;
    recordtest::Schema schema;
    fabrication::Record holder(schema.student);
    recordtest::Person person(schema);
    auto* loose = recordtest::Schema::referTo(schema.student, "loose", schema.person);
    loose->setNullable(true);
    fabrication::Query people(schema.person);
    fabrication::SubQuery students(people, schema.student);
    EXPECT_EQ("model", recordtest::assertionOf([&] { fabrication::SuperValue none(holder, nullptr, person); }));
    EXPECT_EQ("!model->nullable()",
              recordtest::assertionOf([&] { fabrication::SuperValue nullable(holder, loose, person); }));
    EXPECT_EQ("container.inRecord(record)",
              recordtest::assertionOf([&] { fabrication::SuperValue outside(students, schema.personField, person); }));
    EXPECT_EQ("container->inRecord(record)", recordtest::assertionOf([&] {
                  fabrication::SuperValue outside(static_cast<fabrication::ValueContainer*>(nullptr),
                                                  schema.personField, person);
              }));
    EXPECT_EQ(nullptr, holder.fabrication::Record::Supers::first());

    recordtest::Student student(schema);
    EXPECT_EQ(&student.person, student.fabrication::Record::Supers::first());
    EXPECT_EQ("#0", recordtest::text(student.person.displayText()));
    auto* face = dynamic_cast<framework::FrameworkValueIdentity*>(student.person.frameworkValue());
    ASSERT_NE(nullptr, face);
    EXPECT_TRUE(face->isNull());
    EXPECT_FALSE(face->nullable());
    student.person.record().identityBuffer().set(8);
    EXPECT_EQ(8, face->identity());
    EXPECT_EQ("#8", recordtest::text(student.person.displayText()));
    EXPECT_THROW(face->setIdentity(9, schema.person), e::NotWrittenYet);
    // Clearing the super value blanks the whole super record.
    student.person.superRecord().name.storage.set("Dee");
    student.person.clear();
    EXPECT_TRUE(student.person.isNull());
    EXPECT_TRUE(student.person.superRecord().name.storage.isNull());
    EXPECT_EQ("(as=dynamic_cast<SuperValue const*>(&value))!=0",
              recordtest::assertionOf([&] { student.person.assign(student.school); }));
}

}  // namespace record_model_test
