// Formula nodes and the formula parser: the parser's table of texts, each giving its tree or its
// message at its offset or range, and parsed formulas evaluated in a context with variables.
#include "formula/ModelOfFormulaBuilder.h"

#include <gtest/gtest.h>

#include "FormulaParserSupport.h"
#include "FunctionTestSupport.h"
#include "formula/FrameworkVariable.h"
#include "formula/ModelOfFormula.h"

namespace model_of_formula_test {

using namespace framework;
using namespace formulatest;
namespace type = framework::frameworkType;

// A model value that counts how often its value is asked for.
class Counting : public TestModel {
public:
    // The object is handed to the autorelease pool, so the test owns nothing and may use the
    // pointer only while its AutoreleaseScope is open.
    static Counting* create(FrameworkValue* answer)
    {
        auto* made = com::autorelease(new Counting(answer));
        return made;
    }
    // Each request adds one to asked and succeeds with the same answer, whatever the context, so
    // the count shows how often an evaluation reached this value.
    bool findValue(FrameworkValue*& out, FrameworkContext*) override
    {
        ++asked;
        out = _answer;
        return true;
    }
    int asked = 0;

private:
    // Its type is string, so it can stand as a candidate beside the string variable s, and its
    // name matches the key "k" under which the test adds it to the context.
    explicit Counting(FrameworkValue* answer) : TestModel(type::string, "k"), _answer(answer) {}
    FrameworkValue* _answer;
};

// The library, the Gender list in the framework, and names of every kind.
struct Formulas {
    // Gender has to be added to the framework before a text is parsed, since texts such as
    // "Gender.female" name the list itself and not a variable. The variable g has that list's
    // type, which lets it be compared with the items.
    Formulas()
    {
        library.framework()->addChoice(models.gender);
        context.names["x"] = TestModel::create(type::number, "x");
        context.names["s"] = TestModel::create(type::string, "s");
        context.names["d"] = TestModel::create(type::date, "d");
        context.names["g"] = TestModel::create(models.gender->type(), "g");
        // Three booleans are enough to show how logical operators associate: "a || b && c" must
        // give ||(a, &&(b, c)).
        for (const char* name : {"a", "b", "c"})
            context.names[name] = TestModel::create(type::boolean, name);
    }
    // The tree, or the errors recorded.
    std::string parse(const char* text, ModelOfValue** root = nullptr)
    {
        // One string carries either outcome, so a table row needs a single expected text. Each
        // recorded error is closed by ";", which makes a second, unexpected error change the
        // result.
        TextSource* source = TextSource::create(text);
        ModelOfFormulaBuilder builder(source, com::String(text), &context);
        ModelOfValue* out = nullptr;
        com::Success* result = builder.parseFormula(out);
        std::string errors;
        for (std::string const& error : source->errors())
            errors += error + ";";
        // Success is told by the address of the shared succeeded object. A failure that recorded
        // nothing gets a text of its own, so it cannot pass for an empty result.
        if (result != &com::Success::succeeded)
            return errors.empty() ? "(failed without an error)" : errors;
        // Success together with a recorded error is a contradiction, and the prefix makes it match
        // no expected tree or message.
        if (!errors.empty())
            return "(succeeded with errors) " + errors;
        // Root is written only after a clean parse. On failure the caller's pointer keeps its
        // former value, so a test that reuses one pointer would go on to evaluate the previous
        // tree.
        if (root)
            *root = out;
        return treeText(out);
    }
    Library library;
    Models models;
    NameContext context;
};

TEST(FormulaParser, TextsGiveTreesOrErrors)
{
    com::AutoreleaseScope pool;
    Formulas f;
    // With s this makes 21 parameters, one over the limit. The text before the last one is 4 + 19
    // * 5 = 99 characters, then come a comma and a space, so the error stands at 101, where the
    // 21st parameter begins.
    std::string many = "in(s";
    for (int i = 0; i < 20; ++i)
        many += ", 'a'";
    many += ")";
    // Six pairs with s and the default are 14 parameters, under the limit of 20 for a call, so the
    // limit on pairs is the one that is met.
    std::string sixPairs = "choice(s";
    for (int i = 0; i < 6; ++i)
        sixPairs += ", 'a', 1";
    // One pair, ", 'a', 1", is 8 characters, so cutting 8 leaves five pairs. The cut has to come
    // before sixPairs receives its own default and bracket on the next line.
    std::string fivePairs = sixPairs.substr(0, sixPairs.size() - 8) + ", 2)";
    sixPairs += ", 2)";
    // A range ends before its second number: "12ab" fails at 0-2, which covers "12". Money is kept
    // in cents and digits after the second are dropped, so "$12.349" gives 1234, while "$21474837"
    // would be 2147483700 cents, above the 32-bit maximum of 2147483647. In a string, \t becomes a
    // tab but \n just the letter n.
    struct Case {
        std::string text;
        std::string result;
    } const cases[] = {
        // Precedence, left association, brackets that leave no node.
        {"1+2*3", "+(1, *(2, 3))"},
        {"1-2-3", "-(-(1, 2), 3)"},
        {"(1+2)*3", "*(+(1, 2), 3)"},
        {"a==b==c", "==(==(a, b), c)"},
        {"!a&&b", "&&(!(a), b)"},
        {"a || b && c", "||(a, &&(b, c))"},
        {"1 & 2 ^ 3 | 4", "|(^(&(1, 2), 3), 4)"},
        {"x < 2 == (x >= 1)", "==(<(x, 2), >=(x, 1))"},
        {"!!a", "!(!(a))"},
        {"~x / 2", "/(~(x), 2)"},
        {"True || No", "||(True, No)"},
        {"x \r\n", "x"},
        {"2147483647", "2147483647"},
        // Literals.
        {"$12", "$1200"},
        {"$12.5", "$1250"},
        {"$12.34", "$1234"},
        {"$12.349", "$1234"},
        {"'it\\'s'", "'it's'"},
        {"'a\\tb'", "'a\tb'"},
        {"'a\\\\b\\n'", "'a\\bn'"},
        {"''", "''"},
        {"Null.number", "null"},
        {"Null.string", "null"},
        {"@Null.number", "null"},
        {"Gender.female", "Gender.female"},
        {"g == Gender.male", "==(g, Gender.male)"},
        {"lower(s + 'x')", "lower(+(s, 'x'))"},
        {"choice(s, x)", "choice[s; else x]"},
        {"choice(g, Gender.female, 'F', Gender.male, 'M', 'X')",
         "choice[g; Gender.female -> 'F'; Gender.male -> 'M'; else 'X']"},
        {"choice(s, 'a', 1, 2)", "choice[s; 'a' -> 1; else 2]"},
        {fivePairs, "choice[s; 'a' -> 1; 'a' -> 1; 'a' -> 1; 'a' -> 1; 'a' -> 1; else 2]"},
        // Errors, each at its offset or range.
        {"a = b", "2: Unexpected token in formula;"},
        {"12_", "2: Unexpected token in formula;"},
        {"", "0: Expecting primary value;"},
        {" \r\n ", "4: Expecting primary value;"},
        {"1.5", "1: Unexpected character '.';"},
        {"x\t", "1: Unexpected character '\\x09';"},
        {"@1", "1: Expecting name after '@';"},
        {"s.1", "0-2: Expecting alpha character or _ after dot;"},
        {"12ab", "0-2: Unexpected alpha character after number value;"},
        {"99999999999", "0-11: Number value does not fit 32 bits;"},
        {"$.5", "0-1: Expecting digits after '$';"},
        {"$5.", "0-3: Expecting digits after '.';"},
        {"$5x", "0-2: Unexpected alpha character after money value;"},
        {"$21474837", "0-9: Money value does not fit 32 bits;"},
        {"'abc", "0-4: Unexpected end of string;"},
        {"'ab\\", "0-4: Unexpected end of string (after escape);"},
        {"'a\tb'", "0-2: Character (in string) is not printable;"},
        {"'a\\\x01'", "0-3: Character (in string) is not printable (after escape);"},
        {"(1", "2: Expecting close bracket;"},
        {"*", "0: Unexpected token is not a primary value;"},
        {"@x(1)", "0: A function name cannot be fully qualified;"},
        {"Null.date", "0: Invalid Null type;"},
        {"Gender.other", "0: Invalid choice item;"},
        {"lower(1 2)", "8: Expecting comma or closing bracket;"},
        {"y + 1", "0: Name not found;"},
        {"lower()", "0: Cannot find function, lower();"},
        {"-2", "0: Cannot find function, -(Number);"},
        {"x + s", "2: Cannot find function, +(Number, String);"},
        {"Choice(x, s)", "0: Cannot find function, Choice(Number, String);"},
        {"in(s, 'a', 'b', 'c', 'd', 'e', 'f', 'g')", "0: Cannot find function, in(String, String, ...);"},
        {many, "101: A call cannot have more than 20 parameters;"},
        {"choice(x)", "0: Choice must have 2 or more (even) parameters;"},
        {"choice(x, 1, 2)", "0: Choice must have 2 or more (even) parameters;"},
        {"choice(x, 1, 2, 3)", "0: Type of choice parameter must be choice, classification or string;"},
        {"choice(s, 1, 'a', 'b')", "0: Type of choice parameter 2 must be same as parameter 1;"},
        {"choice(s, 'a', 'x', 'b', 2, 'z')", "0: Type of choice parameter 5 must be same as parameter 3;"},
        {"choice(s, 'a', 'x', 5)", "0: Type of choice parameter 4 must be same as parameter 3;"},
        {sixPairs, "0: Choice cannot have more than 5 pairs;"},
    };
    // The text is repeated in the failure message because all rows share this one expectation.
    for (const Case& c : cases)
        EXPECT_EQ(c.result, f.parse(c.text.c_str())) << c.text;
}

// Nesting is limited before the parser's recursion can exhaust the stack: a formula of 1,848 bytes,
// nearly all "(", overflowed it under the sanitizers.
TEST(FormulaParser, NestingDeeperThanTheLimitIsAnError)
{
    com::AutoreleaseScope pool;
    Formulas f;
    auto repeat = [](const char* text, int count) {
        std::string repeated;
        for (int i = 0; i < count; ++i)
            repeated += text;
        return repeated;
    };
    // The tree's text writes brackets around each operand, so 127 bare "!" in the formula must
    // come back as 127 nested "!(...)".
    std::string deepestNot = "a";
    for (int i = 0; i < 127; ++i)
        deepestNot = "!(" + deepestNot + ")";
    // Brackets, "!" and function calls count against the same limit: 127 levels pass and the 128th
    // fails. The error is placed after the 128th opening, which for "lower(" is 6 * 128 = 768. The
    // rows of 100,000 show that parsing stops there, however much text follows.
    struct Case {
        std::string text;
        std::string result;
    } const cases[] = {
        {repeat("(", 127) + "1" + repeat(")", 127), "1"},
        {repeat("(", 128) + "1" + repeat(")", 128), "128: Formula nested too deeply;"},
        {repeat("(", 100000), "128: Formula nested too deeply;"},
        {repeat("!", 127) + "a", deepestNot},
        {repeat("!", 100000) + "a", "128: Formula nested too deeply;"},
        {repeat("lower(", 200) + "s" + repeat(")", 200), "768: Formula nested too deeply;"},
    };
    // Only the first 40 characters go into the failure message, as a text here can be 100,001
    // characters long.
    for (const Case& c : cases)
        EXPECT_EQ(c.result, f.parse(c.text.c_str())) << c.text.substr(0, 40);
}

TEST(FormulaNodes, EvaluateInAContext)
{
    com::AutoreleaseScope pool;
    Formulas f;
    FrameworkContext context;
    context.reset();
    // A name in a parsed tree gets its value from a variable in the context's scope, so each one
    // must be entered before the tree is evaluated. The value returned is the live one: setting it
    // later changes what the next evaluation sees.
    auto bind = [&](const char* name) {
        FrameworkVariable* variable = FrameworkVariable::create(f.context.names[name]);
        variable->enterScope(&context);
        return variable->value();
    };
    // These casts are unchecked and rely on the types given to x, s and g in Formulas; changing a
    // type there means changing the cast here.
    static_cast<FrameworkValueNumber*>(bind("x"))->setNumber(5);
    static_cast<FrameworkValueString*>(bind("s"))->setString("a");
    auto* gender = static_cast<FrameworkValueChoice*>(bind("g"));

    ModelOfValue* root = nullptr;
    EXPECT_EQ("+(*(x, 2), 1)", f.parse("x * 2 + 1", &root));
    // The level is 3 for the trees here that name a variable and 2 for those built of constants
    // alone.
    EXPECT_EQ(3, root->valueLevel());
    EXPECT_EQ("11", resultText(root->value(&context)));
    EXPECT_EQ("+(1, 2)", f.parse("1 + 2", &root));
    EXPECT_EQ(2, root->valueLevel());
    // A tree of constants looks nothing up, so it can be evaluated without a context.
    EXPECT_EQ("3", resultText(root->value(nullptr)));
    f.parse("choice(s, 'a', 1, 2)", &root);
    EXPECT_EQ(3, root->valueLevel());
    EXPECT_EQ("1", resultText(root->value(&context)));
    // Male is not equal to the only candidate, female, so the default 'M' is the answer.
    f.parse("choice(Gender.male, Gender.female, 'F', 'M')", &root);
    EXPECT_EQ(2, root->valueLevel());
    EXPECT_EQ("M", resultText(root->value(&context)));

    // A choice stops at its first equal candidate: the later ones are never asked for.
    Counting* later = Counting::create(FrameworkConstantString::create("a"));
    // The name must be in the context before the next parse, or k would be reported as not found.
    f.context.names["k"] = later;
    // s holds "a", so 'b' fails and 'a' gives 2. Counting would also answer "a", so only its count
    // can show that it was left alone.
    f.parse("choice(s, 'b', 1, 'a', 2, k, 3, 4)", &root);
    EXPECT_EQ("2", resultText(root->value(&context)));
    EXPECT_EQ(0, later->asked);
    // As first candidate k has to be asked, exactly once, which also proves that the zero above
    // was not a counter that never moves.
    f.parse("choice(s, k, 1, 2)", &root);
    EXPECT_EQ("1", resultText(root->value(&context)));
    EXPECT_EQ(1, later->asked);

    // An in-test over a null choice is False; over a listed item True.
    ModelOfChoiceItem* items[] = {f.models.female};
    // The variable g was bound without an item, so this first evaluation meets a null choice. The
    // same node is then evaluated again after each setItem.
    ModelOfValue* in = ModelOfFormulaIn::create(nullptr, f.context.names["g"], items, 1);
    EXPECT_EQ(&frameworkConstant::False, in->value(&context));
    gender->setItem(f.models.female);
    EXPECT_EQ(&frameworkConstant::True, in->value(&context));
    gender->setItem(f.models.male);
    EXPECT_EQ(&frameworkConstant::False, in->value(&context));
    EXPECT_EQ(3, in->valueLevel());
    EXPECT_EQ(&type::boolean, &in->type());
    EXPECT_EQ("itemCount>0", assertionOf([&] { ModelOfFormulaIn::create(nullptr, f.context.names["g"], items, 0); }));

    // A parameter the function does not take names the function, the parameter and both types.
    ModelOfFunction* lower = f.library.find("lower", {FrameworkConstantString::create("x")});
    ModelOfValue* number = FrameworkConstantNumber::create(1);
    // Position 0 pins these lines to the start of the message, while the next check accepts its
    // lines anywhere in it.
    EXPECT_EQ(0u, failureOf([&] {
                      ModelOfFormulaFunction::create(nullptr, lower, &number, 1);
                  }).find("Assertion failed\n - Assertion: Type miss-match\n"));
    EXPECT_NE(std::string::npos, failureOf([&] {
                                     ModelOfFormulaFunction::create(nullptr, lower, &number, 1);
                                 }).find("\n - Function: lower\n - Parameter: 0\n - Type: Number\n - Expect: String"));
    // An email is accepted where the function expects a string, and the node's type is the
    // function's string, not the parameter's email.
    ModelOfValue* email = TestModel::create(type::email);
    EXPECT_EQ(&type::string, &ModelOfFormulaFunction::create(nullptr, lower, &email, 1)->type());
    EXPECT_EQ("function->parameterCount()==parameterCount",
              assertionOf([&] { ModelOfFormulaFunction::create(nullptr, lower, &email, 0); }));

    // The builders of default content find their functions in the current framework.
    ModelOfValue* test =
        ModelOfFormulaFunction::createNot(nullptr, ModelOfFormulaFunction::createIsEmpty(nullptr, email));
    EXPECT_EQ("not(isEmpty(x))", treeText(test));
    EXPECT_EQ("isNull(x)", treeText(ModelOfFormulaFunction::createIsNull(nullptr, email)));
    EXPECT_EQ("isOverseas(g)", treeText(ModelOfFormulaFunction::createIsOverseas(nullptr, f.context.names["g"])));
}

}  // namespace model_of_formula_test
