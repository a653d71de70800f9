// Reverse values: the row of another table that refers to the query's row, joined with its own
// columns; their join texts, and on both servers the rows they find or leave out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KindsTestSupport.h"
#include "OdbcServerFixture.h"
#include "core/comCritical.h"
#include "records/ReverseValue.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfTableUnique.h"

namespace {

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
    EXPECT_THROW(twice.again.assign(twice.trainer), e::NotWrittenYet);
}

class ReverseValueServerTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        com::AutoreleaseScope inner;
        for (framework::ModelOfTable* table : {t.person, t.trainer})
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

ODBC_ON_BOTH_SERVERS(ReverseValueServerTest);

}  // namespace
