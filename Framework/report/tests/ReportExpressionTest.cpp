// The expression parser: the trees it builds from statement texts (every operator a call of the
// library function named by its mark), the 'in' clauses on choices and texts, and the positions
// the calls keep.
#include <gtest/gtest.h>

#include <string>

#include "ReportTestSupport.h"
#include "schema/Framework.h"
#include "schema/ModelOfFunction.h"

namespace report_expression_test {

using namespace framework;
using reporttest::ReportSchema;
using reporttest::tree;

// An operator the library leaves out, registered for the test: only its name and types matter.
class Operator : public ModelOfFunction {
public:
    Operator(char const* mark, FrameworkType const& result, FrameworkType const* const* types, int count)
        : ModelOfFunction(result, com::Atom::intern(mark), com::Atomi::Chain::create(com::Atomi::intern(mark), nullptr),
                          types, count)
    {}
    FrameworkValue* evaluate(FrameworkValue* const*, int) override { return nullptr; }
};

class ReportExpression : public ReportSchema {
protected:
    void SetUp() override
    {
        ReportSchema::SetUp();
        // The library has no prefix minus or plus and no remainder; its bit operators take numbers
        // only, so booleans get them here to chain every level in one expression.
        FrameworkType const* numbers[] = {&frameworkType::number, &frameworkType::number};
        FrameworkType const* booleans[] = {&frameworkType::boolean, &frameworkType::boolean};
        auto add = [&](char const* mark, FrameworkType const& result, FrameworkType const* const* types, int count) {
            com::Retained<ModelOfFunction> function;
            function.adopt(new Operator(mark, result, types, count));
            framework->addFunction(function);
        };
        add("-", frameworkType::number, numbers, 1);
        add("+", frameworkType::number, numbers, 1);
        add("%", frameworkType::number, numbers, 2);
        for (char const* mark : {"|", "^", "&"})
            add(mark, frameworkType::boolean, booleans, 2);
    }
    std::string parsed(std::string const& text)
    {
        reporttest::TestStatement* statement = read(text);
        return statement ? tree(statement->value) : "refused";
    }
};

TEST_F(ReportExpression, Trees)
{
    struct Case {
        char const* text;
        char const* tree;
    };
    const Case cases[] = {
        {"a - b - c", "-(-(a, b), c)"},
        {"a * b / c % x", "%(/(*(a, b), c), x)"},
        {"1 + 2 * 3", "+(1, *(2, 3))"},
        {"(1 + 2) * 3", "*(+(1, 2), 3)"},
        {"- - x", "-(-(x))"},
        {"-a * + b", "*(-(a), +(b))"},
        {"~a & b", "&(~(a), b)"},
        // The nine levels, loosest first, and each level binding its operands to the left.
        {"Done || Done && Done | Done ^ Done & Done == a < b + c * x",
         "||(done, &&(done, |(done, ^(done, &(done, ==(done, <(a, +(b, *(c, x)))))))))"},
        {"a * b + c < x == Done & Done ^ Done | Done && Done || Done",
         "||(&&(|(^(&(==(<(+(*(a, b), c), x), done), done), done), done), done), done)"},
        {"Done != a >= b - c", "!=(done, >=(a, -(b, c)))"},
        {"a * - b", "*(a, -(b))"},
        {"a <= b", "<=(a, b)"},
        {"a > b", ">(a, b)"},
        {"Title + 'x' == Code", "==(+(title, 'x'), code)"},
        {"Upper(Title)", "upper(title)"},
        {"UPPER ( (Title) )", "upper(title)"},
        {"Loan Fee Of($5.05, Done)", "loanFeeOf($505, done)"},
        {"Status In (Active, Withdrawn)", "In[status: active withdrawn]"},
        {"Status In ((Short Course))", "In[status: shortCourse]"},
        {"Code In ('A', 'B')", "in(code, 'A', 'B')"},
        {"Code In ()", "in(code)"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.tree, parsed(each.text)) << each.text;
    EXPECT_EQ(std::vector<std::string>(), reportErrors());
}

TEST_F(ReportExpression, AnExpressionStopsAtASingleEquals)
{
    interpreter.parse = [](reporttest::TestInterpreter& self, ModelOfValue*& value) {
        return self.parseExpression(value);
    };
    reporttest::TestStatement* statement = read("a = b");
    ASSERT_NE(nullptr, statement);
    EXPECT_EQ("a", tree(statement->value));
    EXPECT_EQ(1, interpreter.tokenIndex());
}

TEST_F(ReportExpression, ACallKeepsTheCharactersFromItsFirstOperandToItsLast)
{
    reporttest::TestStatement* statement = read("Code + Upper(Title) == 'A'  ");
    ASSERT_NE(nullptr, statement);
    auto* equal = dynamic_cast<ModelOfFormulaFunction*>(statement->value);
    ASSERT_NE(nullptr, equal);
    EXPECT_EQ("Code + Upper(Title) == 'A'  ", std::string(equal->ModelOfObject::source()->text().cString()));
    EXPECT_TRUE(equal->ModelOfObject::source()->isRange(0, 26));
    auto* upper =
        dynamic_cast<ModelOfFormulaFunction*>(dynamic_cast<ModelOfFormulaFunction*>(equal->parameter(0))->parameter(1));
    ASSERT_NE(nullptr, upper);
    EXPECT_TRUE(upper->ModelOfObject::source()->isRange(7, 19));
    // An in-test on a choice stands at its opening bracket.
    statement = read("Status In (Active)");
    ASSERT_NE(nullptr, statement);
    EXPECT_TRUE(dynamic_cast<ModelOfFormulaIn*>(statement->value)->ModelOfObject::source()->isRange(10, 11));
}

}  // namespace report_expression_test
