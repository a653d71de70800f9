#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdbcServerFixture.h"
#include "RecordTestSupport.h"
#include "core/comCritical.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/Where.h"
#include "records/WhereRules.h"

namespace where_test {

using namespace recordtest;
using fabrication::Where;
using fabrication::WhereRule;

// A condition that names its word: "[A].[_archived] is null" for "A".
WhereRule* named(const char* word)
{
    auto* rule = new fabrication::WhereNotArchived();
    rule->setAlias(com::Atom::intern(word));
    return rule;
}

// The expected text with each capital letter standing for its condition.
std::string spelled(const char* expected)
{
    std::string answer;
    for (const char* at = expected; *at; ++at) {
        bool word = *at >= 'A' && *at <= 'D' && (at == expected || at[-1] == ' ' || at[-1] == '(') &&
            (at[1] == 0 || at[1] == ' ' || at[1] == ')');
        answer += word ? std::string("[") + *at + "].[_archived] is null" : std::string(1, *at);
    }
    return answer;
}

class TestWhere : public Where {
public:
    framework::ModelOfTable* whereModel() const override { return nullptr; }
    com::Atom* whereAlias() const override { return com::Atom::intern("Person1"); }
    bool whereValueIsValid(const fabrication::Value*) const override { return true; }
};

// Builds a Where from a script: a word is a condition, "(" opens an or-bracket, "(&" an
// and-bracket, ")" closes.
void build(Where& where, const std::vector<const char*>& script)
{
    for (const char* step : script) {
        std::string s(step);
        if (s == "(")
            where.open(false);
        else if (s == "(&")
            where.open(true);
        else if (s == ")")
            where.close();
        else
            where.addRule(named(step));
    }
}

TEST(Where, WritesBracketsOnlyAroundWhatTheyHold)
{
    com::AutoreleaseScope scope;
    com::Critical critical;
    com::Retained<odbc::Command> command;
    command.adopt(new odbc::Command(&critical));
    struct Case {
        std::vector<const char*> script;
        bool whereWritten;
        const char* expected;
    } cases[] = {
        {{}, false, ""},
        {{}, true, ""},
        {{"A", "B"}, false, " where A and B"},
        {{"A", "B"}, true, " and A and B"},
        {{"A", "(", "B", "C", ")", "D"}, false, " where A and (B or C) and D"},
        {{"(", "B", "C", ")"}, false, " where (B or C)"},
        {{"A", "(", ")", "D"}, false, " where A and D"},
        {{"(", ")"}, false, ""},
        {{"(&", "(", "A", "B", ")", "C", ")"}, false, " where ((A or B) and C)"},
        {{"A", "(", "B"}, false, " where A and (B)"},
        {{"(", "B", ")"}, false, " where (B)"},
        {{"A", ")", ")", "B"}, false, " where A and B"},
    };
    for (const Case& each : cases) {
        TestWhere where;
        build(where, each.script);
        std::string script;
        for (const char* step : each.script)
            script += std::string(step) + " ";
        for (int pass = 0; pass < 2; ++pass) {
            com::String text("select");
            std::uint16_t parameter = 0;
            where.write(text, *command, parameter, each.whereWritten);
            EXPECT_EQ("select" + spelled(each.expected), recordtest::text(text)) << script << pass;
            EXPECT_EQ(0, parameter);
            EXPECT_EQ(0, where.depth());
        }
        // Conditions added after the first write stand outside the brackets it closed.
        if (each.script.size() == 3 && std::string(each.script[1]) == "(") {
            where.addRule(named("D"));
            com::String text;
            std::uint16_t parameter = 0;
            where.write(text, *command, parameter, false);
            EXPECT_EQ(spelled(" where A and (B) and D"), recordtest::text(text));
        }
        where.clear();
        com::String text;
        std::uint16_t parameter = 0;
        where.write(text, *command, parameter, false);
        EXPECT_EQ("", recordtest::text(text)) << script;
    }
}

// The identity restriction and the conditions' parameters are numbered in the order of their
// markers, the same on every write, after the parameters already bound in the statement.
class WhereServerTest : public OdbcServerTest {};

// The rows of Person: age and the person it is a friend of.
struct FriendQuery : fabrication::Query {
    explicit FriendQuery(Schema& schema)
        : Query(schema.person), age(*this, schema.age), friendOf(*this, schema.friendOf),
          friendOfNumber(*this, schema.friendOf)
    {}
    fabrication::NumberValue age;
    // The same column as a test kind, which tells the number it was bound under.
    IntegerValue friendOf;
    fabrication::NumberValue friendOfNumber;
};

TEST_P(WhereServerTest, NumbersParametersInTextOrderOnEveryWrite)
{
    run("create table [Person] ([_identity] integer, [age] integer, [friendOf] integer)");
    run("insert into [Person] values (7, 1, 2)");
    run("insert into [Person] values (8, 1, 2)");
    Schema schema;
    FriendQuery where(schema);
    where.setIdentity(7);
    where.addNumberEquals(where.age, 1);
    where.open(false);
    where.addEquals(where.friendOf);
    where.addNumberEquals(where.friendOfNumber, 99);
    where.friendOf.storage.set(2);

    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    for (int pass = 0; pass < 2; ++pass) {
        com::String text("select [Person].[_identity] from [Person]");
        std::uint16_t parameter = 0;
        where.Where::write(text, *command, parameter, false);
        EXPECT_EQ("select [Person].[_identity] from [Person] where [Person].[_identity] = ? and [Person].[age] = ? and "
                  "([Person].[friendOf] = ? or [Person].[friendOf] = ?)",
                  recordtest::text(text));
        EXPECT_EQ(4, parameter);
        // The value binds its own storage under the third number.
        EXPECT_EQ(3, where.friendOf.boundAs);
        command->execute(text);
        ASSERT_TRUE(command->fetch());
        odbc::Integer found;
        command->getInteger(1, found);
        EXPECT_EQ(7, found.value());
        EXPECT_FALSE(command->fetch());
        command->reset();
    }
    // Identity 0 lifts the restriction: both rows answer.
    where.setIdentity(0);
    com::String text("select count(*) from [Person]");
    std::uint16_t parameter = 0;
    where.Where::write(text, *command, parameter, false);
    EXPECT_EQ(3, parameter);
    command->execute(text);
    ASSERT_TRUE(command->fetch());
    odbc::Integer count;
    command->getInteger(1, count);
    EXPECT_EQ(2, count.value());
    command->reset();
}

ODBC_ON_BOTH_SERVERS(WhereServerTest);

}  // namespace where_test
