#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdbcServerFixture.h"
#include "RecordTestSupport.h"
#include "core/comCritical.h"
#include "records/Where.h"

namespace {

using fabrication::Where;
using fabrication::WhereRule;

// Stands in for the condition kinds: its name as the condition, and, when it holds a value, a
// parameter that it binds and whose number it remembers.
class StandIn : public WhereRule {
public:
    StandIn(const char* text, odbc::Integer* bound = nullptr) : _text(text), _bound(bound) {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override
    {
        level->beginCondition(text);
        text.appendText(_text);
        if (_bound) {
            numbers.push_back(fabrication::nextNumber(parameter));
            command.bindIntegerParameter(numbers.back(), fabrication::InputParameter, *_bound);
            text.appendText(" = ?");
        }
    }
    std::vector<int> numbers;

private:
    const char* _text;
    odbc::Integer* _bound;
};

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
            where.addRule(new StandIn(step));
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
            EXPECT_EQ(std::string("select") + each.expected, recordtest::text(text)) << script << pass;
            EXPECT_EQ(0, parameter);
            EXPECT_EQ(0, where.depth());
        }
        // Conditions added after the first write stand outside the brackets it closed.
        if (each.script.size() == 3 && std::string(each.script[1]) == "(") {
            where.addRule(new StandIn("D"));
            com::String text;
            std::uint16_t parameter = 0;
            where.write(text, *command, parameter, false);
            EXPECT_EQ(" where A and (B) and D", recordtest::text(text));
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

TEST_P(WhereServerTest, NumbersParametersInTextOrderOnEveryWrite)
{
    run("create table [Person] ([_identity] integer, [a] integer, [b] integer)");
    run("insert into [Person] values (7, 1, 2)");
    run("insert into [Person] values (8, 1, 2)");
    odbc::Integer one(1), two(2);
    TestWhere where;
    where.setIdentity(7);
    auto* a = new StandIn("[Person1].[a]", &one);
    auto* b = new StandIn("[Person1].[b]", &two);
    where.addRule(a);
    where.open(false);
    where.addRule(b);
    where.addRule(new StandIn("1 = 0"));

    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    for (int pass = 0; pass < 2; ++pass) {
        com::String text("select [Person1].[_identity] from [Person] [Person1]");
        std::uint16_t parameter = 0;
        where.write(text, *command, parameter, false);
        EXPECT_EQ("select [Person1].[_identity] from [Person] [Person1] where [Person1].[_identity] = ? and "
                  "[Person1].[a] = ? and ([Person1].[b] = ? or 1 = 0)",
                  recordtest::text(text));
        EXPECT_EQ(3, parameter);
        EXPECT_EQ(std::vector<int>({2}), std::vector<int>(a->numbers.begin() + pass, a->numbers.begin() + pass + 1));
        EXPECT_EQ(3, b->numbers.back());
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
    com::String text("select count(*) from [Person] [Person1]");
    std::uint16_t parameter = 0;
    where.write(text, *command, parameter, false);
    EXPECT_EQ(2, parameter);
    command->execute(text);
    ASSERT_TRUE(command->fetch());
    odbc::Integer count;
    command->getInteger(1, count);
    EXPECT_EQ(2, count.value());
    command->reset();
}

ODBC_ON_BOTH_SERVERS(WhereServerTest);

}  // namespace
