// Reverse values: the row of another table that refers to the query's row, joined with its own
// columns; inject values: a row of an unrelated table beside every row. Their join texts, and on
// both servers the rows they find, leave out or multiply.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "KindsTestSupport.h"
#include "OdbcServerFixture.h"
#include "core/comCritical.h"
#include "records/InjectValue.h"
#include "records/ReverseValue.h"
#include "records/SqlSelect.h"
#include "records/WhereRules.h"
#include "schema/ModelOfTableUnique.h"

namespace reverse_value_test {

using namespace kindstest;

// People, and the trainer rows that refer to them.
struct Tables {
    Tables()
    {
        unique.adopt(new framework::ModelOfTableUnique(nullptr));
        unique->setName(com::Atom::intern("byPerson"));
        unique->addField(trainerPerson);
        unique->addField(retired);
        trainer->addUnique(unique);
    }
    schematest::CurrentFramework framework;
    framework::ModelOfTable* person = makeTable("Person", false);
    framework::ModelOfTableString* name = stringField(person, "name", 20, true);
    framework::ModelOfTable* trainer = makeTable("Trainer", false);
    framework::ModelOfTableRefer* trainerPerson = referField(trainer, "person", person, false);
    framework::ModelOfTableString* code = stringField(trainer, "code", 10, true);
    framework::ModelOfTableNumber* level = nullableField<framework::ModelOfTableNumber>(trainer, "level");
    framework::ModelOfTableNumber* retired = nullableField<framework::ModelOfTableNumber>(trainer, "retired");
    framework::ModelOfTable* lesson = makeTable("Lesson", false);
    framework::ModelOfTableRefer* lessonTrainer = referField(lesson, "trainer", trainer, true);
    framework::ModelOfTableString* topic = stringField(lesson, "topic", 20, true);
    com::Retained<framework::ModelOfTableUnique> unique;
};

struct People : fabrication::Query {
    explicit People(Tables& t, framework::ModelOfTableUnique* unique = nullptr)
        : Query(t.person), name(*this, t.name), trainer(*this, t.trainerPerson, unique), code(trainer, t.code)
    {}
    fabrication::StringValue name;
    fabrication::ReverseValue trainer;
    fabrication::StringValue code;
};

TEST(ReverseValueText, JoinsConditionsAndAliases)
{
    com::AutoreleaseScope scope;
    Tables t;
    People people(t, t.unique);
    people.trainer.setAndCondition(t.level, 3);
    EXPECT_EQ("select [Person].[_ordinal], [Person].[_identity], [Person].[name], [Trainer].[_identity], "
              "[Trainer].[code] from [Person] left join [Trainer] on [Trainer].[person] = [Person].[_identity] and "
              "[Trainer].[retired] is null and [Trainer].[level] = 3",
              recordtest::selectText(people));
    people.trainer.outer = false;
    EXPECT_NE(std::string::npos, recordtest::selectText(people).find(" inner join [Trainer] on "));

    // A second reverse value of the same table joins under its own alias.
    struct Twice : People {
        explicit Twice(Tables& tables) : People(tables), again(*this, tables.trainerPerson) {}
        fabrication::ReverseValue again;
    } twice(t);
    EXPECT_NE(std::string::npos,
              recordtest::selectText(twice).find(
                  " left join [Trainer] [Trainer1] on [Trainer1].[person] = [Person].[_identity]"));

    // No lesson may refer to the trainer found.
    twice.again.whereNotExists(t.lessonTrainer);
    EXPECT_NE(std::string::npos,
              recordtest::selectText(twice).find(" where not exists (select * from [Lesson] [x] where "
                                                 "[x].[trainer] = [Trainer1].[_identity])"));

    EXPECT_EQ("refer", recordtest::assertionOf([&] { twice.again.whereNotExists(nullptr); }));
    EXPECT_EQ("refer->refer()==base.model()->table()",
              recordtest::assertionOf([&] { twice.again.whereNotExists(t.trainerPerson); }));
    EXPECT_EQ("_model->table()==andModel->table()",
              recordtest::assertionOf([&] { twice.again.setAndCondition(t.name, 1); }));
    EXPECT_EQ("model", recordtest::assertionOf([&] { fabrication::ReverseValue none(twice, nullptr); }));
    // A reverse value takes the row another holds, value for value: one of another kind, or one
    // without a value it holds, is our own mistake.
    EXPECT_NO_THROW(twice.again.assign(twice.trainer));
    EXPECT_EQ("(as=dynamic_cast<ReverseValue const*>(&value))!=0",
              recordtest::assertionOf([&] { twice.again.assign(twice.name); }));
    EXPECT_EQ("Reverse value not found in ReverseValue::assign()",
              recordtest::assertionOf([&] { twice.trainer.assign(twice.again); }));
}

// People with one lesson of every lesson, or no lesson value at all.
struct PeopleAndLesson : fabrication::Query {
    PeopleAndLesson(Tables& t, bool withTopic)
        : Query(t.person), name(*this, t.name), lesson(*this, t.lesson),
          topic(withTopic ? std::make_unique<fabrication::StringValue>(lesson, t.topic) : nullptr)
    {}
    fabrication::StringValue name;
    fabrication::InjectValue lesson;
    std::unique_ptr<fabrication::StringValue> topic;
};

TEST(InjectValueText, CrossJoinAliasesAndConditions)
{
    com::AutoreleaseScope scope;
    Tables t;
    // Without inner values the inject value adds nothing.
    PeopleAndLesson bare(t, false);
    EXPECT_EQ("select [Person].[_ordinal], [Person].[_identity], [Person].[name] from [Person]",
              recordtest::selectText(bare));
    PeopleAndLesson people(t, true);
    EXPECT_EQ("select [Person].[_ordinal], [Person].[_identity], [Person].[name], [Lesson].[_identity], "
              "[Lesson].[topic] from [Person] cross join [Lesson]",
              recordtest::selectText(people));

    // A second inject value of the same table joins under its own alias.
    struct Twice : PeopleAndLesson {
        explicit Twice(Tables& tables)
            : PeopleAndLesson(tables, true), again(*this, tables.lesson), againTopic(again, tables.topic),
              trainer(*this, tables.trainerPerson)
        {}
        fabrication::InjectValue again;
        fabrication::StringValue againTopic;
        fabrication::ReverseValue trainer;
    } twice(t);
    EXPECT_EQ("select [Person].[_ordinal], [Person].[_identity], [Person].[name], [Lesson].[_identity], "
              "[Lesson].[topic], [Lesson1].[_identity], [Lesson1].[topic], [Trainer].[_identity] from [Person] cross "
              "join [Lesson] cross join [Lesson] [Lesson1] left join [Trainer] on [Trainer].[person] = "
              "[Person].[_identity]",
              recordtest::selectText(twice));

    // The conditions land in the holder's Where: the reverse value's identity as it is now.
    twice.again.whereEqualsReverse(twice.trainer);
    auto* rule = dynamic_cast<fabrication::WhereInjectConst*>(twice.Where::Rules::last());
    ASSERT_NE(nullptr, rule);
    EXPECT_TRUE(rule->buffer().isNull());

    // The injected row as a container of its columns, and as a value.
    fabrication::ValueContainer* found = nullptr;
    EXPECT_TRUE(twice.findContainerOfTable(found, t.lesson));
    EXPECT_EQ(&twice.lesson, found);
    EXPECT_TRUE(twice.again.containsValue(&twice.againTopic));
    EXPECT_FALSE(twice.again.containsValue(twice.topic.get()));
    EXPECT_EQ("", recordtest::text(twice.lesson.displayText()));
    twice.lesson.identityBuffer().set(5);
    twice.topic->storage().set("Knots");
    EXPECT_EQ("#5", recordtest::text(twice.lesson.displayText()));
    twice.lesson.setNull();
    EXPECT_TRUE(twice.lesson.isNull());
    EXPECT_TRUE(twice.topic->isNull());
    EXPECT_EQ("model", recordtest::assertionOf([&] { fabrication::InjectValue none(twice, nullptr); }));
    EXPECT_THROW(twice.again.assign(twice.lesson), e::NotWrittenYet);
    EXPECT_THROW(twice.again.frameworkValue(), e::NotWrittenYet);
}

class ReverseValueServerTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        com::AutoreleaseScope inner;
        for (framework::ModelOfTable* table : {t.person, t.trainer, t.lesson})
            createTable(*database->queryCommand(), isMariaDB(), table);
        run("insert into [Person] ([_ordinal], [name]) values (1, 'Ann')");
        run("insert into [Person] ([_ordinal], [name]) values (1, 'Bob')");
        run("insert into [Trainer] ([_ordinal], [person], [code]) select 1, [_identity], 'T1' from [Person] where "
            "[name] = 'Ann'");
    }
    // name/trainer code/display of the reverse value, for each row the query gives.
    std::vector<std::string> rows(People& people)
    {
        com::AutoreleaseScope inner;
        people.selectOn(database->queryCommand());
        std::vector<std::string> seen;
        while (people.fetch())
            seen.push_back(text(people.name.displayText()) + "/" + text(people.code.displayText()) + "/" +
                           (people.trainer.isNull() ? "null" : "#"));
        std::sort(seen.begin(), seen.end());
        return seen;
    }
    Tables t;
};

TEST_P(ReverseValueServerTest, FoundMissingAndMultiplied)
{
    People people(t);
    EXPECT_EQ((std::vector<std::string>{"Ann/T1/#", "Bob//null"}), rows(people));
    people.trainer.outer = false;
    EXPECT_EQ((std::vector<std::string>{"Ann/T1/#"}), rows(people));
    run("insert into [Trainer] ([_ordinal], [person], [code]) select 1, [_identity], 'T2' from [Person] where "
        "[name] = 'Ann'");
    EXPECT_EQ((std::vector<std::string>{"Ann/T1/#", "Ann/T2/#"}), rows(people));
}

// No inner values: the people as they are; no condition: every person with every lesson; one
// identity: every person with that lesson.
TEST_P(ReverseValueServerTest, InjectedRowsBesideEveryRow)
{
    run("insert into [Lesson] ([_ordinal], [topic]) values (1, 'Knots')");
    run("insert into [Lesson] ([_ordinal], [topic]) values (1, 'Sails')");
    auto rows = [&](PeopleAndLesson& people) {
        com::AutoreleaseScope inner;
        people.selectOn(database->queryCommand());
        std::vector<std::string> seen;
        while (people.fetch())
            seen.push_back(text(people.name.displayText()) + "/" +
                           (people.topic ? text(people.topic->displayText()) : "-") + "/" +
                           (people.lesson.isNull() ? "null" : "#"));
        std::sort(seen.begin(), seen.end());
        return seen;
    };
    PeopleAndLesson bare(t, false);
    EXPECT_EQ((std::vector<std::string>{"Ann/-/null", "Bob/-/null"}), rows(bare));
    PeopleAndLesson all(t, true);
    EXPECT_EQ((std::vector<std::string>{"Ann/Knots/#", "Ann/Sails/#", "Bob/Knots/#", "Bob/Sails/#"}), rows(all));
    PeopleAndLesson one(t, true);
    one.lesson.whereEquals(
        std::stoi(recordtest::firstColumn(database, "select [_identity] from [Lesson] where [topic] = 'Sails'")));
    {
        com::AutoreleaseScope inner;
        fabrication::SqlSelect select(true);
        std::uint16_t parameter = 0;
        odbc::Command* command = database->queryCommand();
        one.writeSelectText(select, *command, parameter, nullptr, nullptr);
        EXPECT_EQ("select [Person].[_ordinal], [Person].[_identity], [Person].[name], [Lesson].[_identity], "
                  "[Lesson].[topic] from [Person] cross join [Lesson] where [Lesson].[_identity] = ?",
                  text(select.text()));
        EXPECT_EQ(1, parameter);
        command->resetParameters();
    }
    EXPECT_EQ((std::vector<std::string>{"Ann/Sails/#", "Bob/Sails/#"}), rows(one));
    // An unsaved record names no lesson at all.
    PeopleAndLesson none(t, true);
    fabrication::Record unsaved(t.lesson);
    none.lesson.whereEqualsRecord(unsaved);
    EXPECT_EQ(std::vector<std::string>{}, rows(none));
}

// A page of pairs: the people in name order with the lessons their rule keeps (Ann all three, Bob
// and Dee one, Cy none), read page by page, the pairs of one person in lesson order; a count of
// every pair alike.
TEST_P(ReverseValueServerTest, APageOfInjectedRowsTakesTheFirstRecordsThatHaveOne)
{
    for (const char* topic : {"Knots", "Sails", "Ropes"})
        run(com::String::formatted("insert into [Lesson] ([_ordinal], [topic]) values (1, '%s')", topic).text());
    for (const char* name : {"Dee", "Cy"})
        run(com::String::formatted("insert into [Person] ([_ordinal], [name]) values (1, '%s')", name).text());
    struct Paired : PeopleAndLesson {
        explicit Paired(Tables& tables) : PeopleAndLesson(tables, true), byName(*this), _nameTerm(byName, name)
        {
            pageByRecords(lesson);
            open(false);
            addStringEquals(name, com::String("Ann"));
            open(true);
            addStringEquals(*topic, com::String("Sails"));
            addStringCompare(name, 5, com::String("Cy"));
            close();
            close();
        }
        fabrication::Sort byName;
        fabrication::SortBy _nameTerm;
    } paired(t);
    auto pagesOf = [&](Paired& query) {
        std::vector<std::string> pages;
        for (int skip = 0; skip < 8; skip += 2) {
            com::AutoreleaseScope inner;
            query.selectUsing(database->queryCommand(), &query.byName, nullptr, 2, skip);
            std::string page;
            while (query.fetch())
                page += text(query.name.displayText()) + "/" + text(query.topic->displayText()) + " ";
            pages.push_back(page);
        }
        return pages;
    };
    const std::vector<std::string> pages{"Ann/Knots Ann/Sails ", "Ann/Ropes Bob/Sails ", "Dee/Sails ", ""};
    EXPECT_EQ(pages, pagesOf(paired));
    // The same pages when the records' own part of the rule narrows the records first.
    Paired narrowed(t);
    narrowed.recordConditions().addStringCompare(narrowed.name, 5, com::String("Cy"));
    EXPECT_EQ(pages, pagesOf(narrowed));
    EXPECT_EQ(5, paired.countOn(database->queryCommand()));
    // MariaDB chooses the records first: a sort by the lessons could not be answered so.
    if (isMariaDB()) {
        struct ByTopic : Paired {
            explicit ByTopic(Tables& tables) : Paired(tables), byTopic(*this), _topicTerm(byTopic, *topic) {}
            fabrication::Sort byTopic;
            fabrication::SortBy _topicTerm;
        } byTopic(t);
        EXPECT_EQ("the sort names the injected table", recordtest::assertionOf([&] {
                      com::AutoreleaseScope inner;
                      byTopic.selectUsing(database->queryCommand(), &byTopic.byTopic, nullptr, 2, 0);
                  }));
        // Nor could the records' own conditions name a lesson.
        Paired named(t);
        named.recordConditions().addStringEquals(*named.topic, com::String("Sails"));
        EXPECT_EQ("the record conditions name the injected table", recordtest::assertionOf([&] {
                      com::AutoreleaseScope inner;
                      named.selectUsing(database->queryCommand(), &named.byName, nullptr, 2, 0);
                  }));
    }
}

ODBC_ON_BOTH_SERVERS(ReverseValueServerTest);

}  // namespace reverse_value_test
