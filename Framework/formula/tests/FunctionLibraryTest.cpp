// The function library of logic, comparison, arithmetic, null tests and membership: the catalogue
// and its look-ups, SQL templates, and one table of calls evaluated in memory and, written as SQL,
// on MariaDB and PostgreSQL (SQL Server's texts as text, Firebird's run by its embedded engine).
#include "formula/FunctionLibrary.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FunctionTestSupport.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "formula/FrameworkConstantIdentity.h"
#include "odbc/odbcConnection.h"
#include "schema/ModelOfTable.h"

namespace function_library_test {

using namespace framework;
using namespace formulatest;
namespace type = framework::frameworkType;

// The length goes along with the pointer, so the text must not be null: strlen reads it before
// fromWords is called.
com::Atomi::Chain* words(const char* text) { return com::Atomi::Chain::fromWords(text, int(strlen(text))); }

using Fixture = Models;

FrameworkValue* T() { return FrameworkConstantBoolean::create(true); }
FrameworkValue* F() { return FrameworkConstantBoolean::create(false); }
// A boolean without a value, the third state beside T and F; Nn, Sn, Dn and Tn are the same for
// number, text, date and time.
FrameworkValue* B() { return FrameworkConstantBoolean::createNull(); }
FrameworkValue* Nn() { return FrameworkConstantNumber::createNull(); }
FrameworkValue* Sn() { return FrameworkConstantString::createNull(); }
FrameworkValue* Dn() { return FrameworkConstantDate::createNull(); }
// Starts from the date that isoDate reads and adds the hours, so two results from one date differ
// by their hours alone: Tm("2020-01-01", 10) is one hour after Tm("2020-01-01", 9).
FrameworkValue* Tm(const char* iso, int hour)
{
    com::Clock clock = isoDate(iso);
    clock.addHours(hour);
    return FrameworkConstantTime::create(clock);
}
FrameworkValue* Tn() { return FrameworkConstantTime::createNull(); }

// One table of calls, each family in turn.
std::vector<Call> calls(Fixture& f)
{
    // The choices, and further down the identity types, come from the models in f. Each test that
    // calls this keeps its Fixture in scope for the whole loop over the rows.
    FrameworkValue* female = FrameworkConstantChoice::create(f.female);
    FrameworkValue* male = FrameworkConstantChoice::create(f.male);
    // A null choice still has to say which choice it is a null of, so it takes the gender model,
    // while the other null constants take no argument.
    FrameworkValue* noGender = FrameworkConstantChoice::createNull(f.gender);
    // The text may be null: the rows with code(nullptr) stand for a missing code. The cast makes
    // the lambda return the base pointer that the rows hold.
    auto code = [](const char* text) { return static_cast<FrameworkValue*>(ClassificationValue::create(text)); };
    // The type is a parameter because one table has three of them, and the rows compare identities
    // across those types.
    auto row = [&](int identity, FrameworkType const& of) {
        return static_cast<FrameworkValue*>(FrameworkConstantIdentity::create(identity, of));
    };
    // A row holds the name, the arguments, the answer as text and whether the databases must give
    // the same answer. False keeps a row in memory, as for the sums that leave the int range:
    // 65536 * 65536 is 2 to the power 32, which wraps to 0 in 32 bits, and INT_MAX + 1 wraps to
    // INT_MIN. A row whose memory answer rests on byte comparison, such as "11" against "11 ", has
    // to be false too. Each row needs at least one argument, since the Firebird test reads
    // values[0].
    return {
        // Logic: a false side decides "and", a true side "or", else null gives null.
        {"&&", {T(), T()}, "true", true},
        {"and", {T(), F()}, "false", true},
        {"and", {F(), B()}, "false", true},
        {"and", {B(), F()}, "false", true},
        {"and", {T(), B()}, "null", true},
        {"and", {B(), B()}, "null", true},
        {"||", {F(), F()}, "false", true},
        {"or", {T(), B()}, "true", true},
        {"or", {B(), T()}, "true", true},
        {"or", {F(), B()}, "null", true},
        {"!", {T()}, "false", true},
        {"not", {B()}, "null", true},
        {"==", {T(), T()}, "true", true},
        {"==", {T(), F()}, "false", true},
        {"==", {T(), B()}, "null", true},
        {"!=", {T(), F()}, "true", true},
        // Numbers.
        {"==", {N(2), N(2)}, "true", true},
        {"==", {Nn(), Nn()}, "null", true},
        {">", {N(3), N(2)}, "true", true},
        {">=", {N(2), N(2)}, "true", true},
        {"<", {N(-1), N(0)}, "true", true},
        {"<=", {N(3), N(2)}, "false", true},
        {"!=", {N(1), N(2)}, "true", true},
        {"!=", {N(1), Nn()}, "null", true},
        // Texts: bytes in memory; the database's collation may ignore case, so those stay here.
        {"<", {S("Z"), S("a")}, "true", false},
        {"==", {S("abc"), S("ABC")}, "false", false},
        {"==", {Sn(), Sn()}, "true", false},
        {"==", {S("abc"), S("abc")}, "true", true},
        {"<", {S("abc"), S("abd")}, "true", true},
        {">", {S("b"), S("a")}, "true", true},
        {">=", {S("ab"), S("abc")}, "false", true},
        {"<=", {S("ab"), S("ab")}, "true", true},
        {"!=", {S("x"), SuburbValue::create("y")}, "true", true},
        // Dates and times.
        {"==", {D("2020-02-29"), D("2020-02-29")}, "true", true},
        {"<", {D("2019-12-31"), D("2020-01-01")}, "true", true},
        {">=", {D("2019-12-31"), D("2020-01-01")}, "false", true},
        {"!=", {Dn(), D("2020-01-01")}, "null", true},
        {">", {Tm("2020-01-01", 10), Tm("2020-01-01", 9)}, "true", true},
        {"<=", {Tm("2020-01-01", 10), Tm("2020-01-01", 9)}, "false", true},
        {"==", {Tn(), Tm("2020-01-01", 9)}, "null", true},
        // Choices, classification codes against texts, identities of one table.
        {"==", {female, female}, "true", true},
        {"==", {female, male}, "false", true},
        {"!=", {female, male}, "true", true},
        {"==", {noGender, female}, "null", true},
        {"==", {code("11"), S("11")}, "true", true},
        {"!=", {code("11"), S("12")}, "true", true},
        // A missing code is the empty text, in SQL too: unequal to a code, never null.
        {"!=", {code(nullptr), S("11")}, "true", true},
        {"==", {code(nullptr), S("60")}, "false", true},
        {"==", {row(3, f.student->type()), row(3, f.student->alterType())}, "true", true},
        {"==", {row(3, f.student->type()), row(4, f.student->queryType())}, "false", true},
        // Arithmetic: wrap-around, truncation toward zero, nothing by 0.
        {"+", {N(2), N(3)}, "5", true},
        {"+", {N(INT_MAX), N(1)}, std::to_string(INT_MIN), false},
        {"-", {N(INT_MIN), N(1)}, std::to_string(INT_MAX), false},
        {"*", {N(65536), N(65536)}, "0", false},
        {"-", {N(5), N(8)}, "-3", true},
        {"*", {N(-4), N(6)}, "-24", true},
        {"/", {N(-7), N(2)}, "-3", true},
        {"/", {N(7), N(-2)}, "-3", true},
        {"/", {N(7), N(0)}, "null", true},
        {"/", {N(INT_MIN), N(-1)}, std::to_string(INT_MIN), false},
        {"/", {Nn(), N(1)}, "null", true},
        {"+", {N(1), Nn()}, "null", true},
        {"&", {N(12), N(10)}, "8", false},
        {"|", {N(12), N(10)}, "14", false},
        {"^", {N(12), N(10)}, "6", false},
        {"~", {N(0)}, "-1", false},
        {"~", {Nn()}, "null", false},
        // Null tests, never null.
        {"isNull", {Nn()}, "true", true},
        {"null", {S("x")}, "false", true},
        {"notNull", {Dn()}, "false", true},
        {"notNull", {female}, "true", true},
        // Membership.
        {"in", {code("11"), S("10"), S("11")}, "true", true},
        {"in", {code("11")}, "false", true},
        {"in", {code("11"), S("11 ")}, "false", false},
        {"in", {S("b"), S("a"), S("b"), S("c")}, "true", true},
        {"in", {S("d"), S("a"), S("b"), S("c"), S("e"), S("f"), S("g")}, "false", true},
        {"in", {S("g"), S("a"), S("b"), S("c"), S("e"), S("f"), S("g")}, "true", true},
        {"in", {S("a")}, "false", true},
    };
}

// Compares the whole catalogue, order included, so a function that is added, dropped, renamed,
// moved or given another parameter has to be entered here as well.
TEST(FunctionLibrary, CatalogueInRegistrationOrder)
{
    com::AutoreleaseScope pool;
    Library library;
    std::vector<std::string> entries;
    // The walk goes from last() back through previous(), which gives the functions in the order
    // they were registered; the list below is written in that order. The qualified name picks the
    // list of functions among what the framework holds.
    for (ModelOfFunction* function = library.framework()->Framework::Functions::last(); function;
         function = function->previous()) {
        // An entry is the name with the titles of its parameter types, such as "dateAdd(Date,
        // Number, Choice)". Overloads share a name, so the types are what tells them apart.
        std::string entry = com::Atom::text(function->name());
        entry += "(";
        // The comma goes before each parameter but the first, so a function without parameters
        // comes out as "today()".
        for (int i = 0; i < function->parameterCount(); ++i)
            entry += (i ? ", " : "") + std::string(function->parameterType(i).title().cString());
        entries.push_back(entry + ")");
    }
    std::vector<std::string> expected = {"&&(Boolean, Boolean)",
                                         "and(Boolean, Boolean)",
                                         "!(Boolean)",
                                         "not(Boolean)",
                                         "||(Boolean, Boolean)",
                                         "or(Boolean, Boolean)",
                                         "==(Boolean, Boolean)",
                                         "!=(Boolean, Boolean)",
                                         "==(Choice, Choice)",
                                         "!=(Choice, Choice)",
                                         "abbreviation(Choice)",
                                         "isOverseas(Choice)",
                                         "lower(Choice)",
                                         "upper(Choice)",
                                         "==(Classification, String)",
                                         "!=(Classification, String)",
                                         "code(Classification)",
                                         "lower(Classification)",
                                         "title(Classification)",
                                         "title(Classification, Choice)",
                                         "upper(Classification)"};
    // Membership is registered once for each length of list, from none to six texts after the
    // value that is looked for.
    auto lists = [&](const char* first) {
        // Each turn adds the 8 characters of ", String", so the list has 0, 8, 16 and so on up to
        // 48 characters: seven entries, from "in(String)" to the one with six more texts.
        for (std::string list = ""; list.size() <= 6 * 8; list += ", String")
            expected.push_back("in(" + std::string(first) + list + ")");
    };
    // Used for the types that have an order. Boolean, Choice, Classification and Identity have no
    // "<" or ">" in the catalogue, so their entries are written out by hand.
    auto comparisons = [&](const char* type) {
        for (const char* op : {"==", ">", ">=", "<", "<=", "!="})
            expected.push_back(std::string(op) + "(" + type + ", " + type + ")");
    };
    lists("Classification");
    comparisons("Date");
    for (const char* entry : {"today()", "dateAdd(Date, Number, Choice)", "dateAddDays(Date, Number)",
                              "dateDiffDays(Date, Date)", "year(Date)"})
        expected.push_back(entry);
    comparisons("Number");
    // The complement "~" takes one number, the other seven operators take two.
    for (const char* op : {"&", "~", "|", "^", "/", "-", "*", "+"})
        expected.push_back(std::string(op) + (std::string(op) == "~" ? "(Number)" : "(Number, Number)"));
    for (const char* test : {"isEmpty", "isFinished", "isFirst", "isLast", "isMiddle", "empty", "finished", "first",
                             "last", "middle", "notEmpty", "notFinished", "notFirst", "notLast", "notMiddle"})
        expected.push_back(std::string(test) + "(Query)");
    comparisons("String");
    for (const char* entry : {"+(String, String)", "isEmpty(String)", "empty(String)", "like(String, String)"})
        expected.push_back(entry);
    lists("String");
    for (const char* entry :
         {"left(String, Number)", "lower(String)", "right(String, Number)", "upper(String)", "breakInLines(String)"})
        expected.push_back(entry);
    comparisons("Time");
    for (const char* entry : {"isNull(Any)", "null(Any)", "notNull(Any)", "loanFeeApplicable(Classification)",
                              "loanFeeOf(Money, Boolean)", "loanFeeTotal(Money, Boolean)", "==(Identity, Identity)"})
        expected.push_back(entry);
    EXPECT_EQ(expected, entries);
    // The sum of the groups above: 21 written out, 7 for membership of a code, 11 for dates, 14
    // for numbers, 15 for queries, 10 for comparing and testing texts, 7 for membership of a text,
    // 5 for text functions, 6 for times and 7 at the end. A new function changes this number and
    // the list together.
    EXPECT_EQ(103u, entries.size());
}

TEST(FunctionLibrary, LookUps)
{
    com::AutoreleaseScope pool;
    Library library;
    Fixture f;
    Framework* framework = library.framework();
    // Look-ups go by types and need no values; the array must have as many entries as the count
    // passed with it.
    FrameworkType const* booleans[] = {&type::boolean, &type::boolean};
    ModelOfFunction* found = nullptr;
    EXPECT_TRUE(framework->findFunctionByNameAndTypes(found, com::Atom::intern("and"), booleans, 2));
    // The catalogue also has "&&" and "or" with the same two types, so the class of the answer is
    // checked and not just that there was one.
    EXPECT_NE(nullptr, dynamic_cast<Function_boolean_and*>(found));
    ModelOfFunction* none = nullptr;
    // The look-up by name respects case. It gets its own variable, because found must keep the
    // function that the captions below are compared with.
    EXPECT_FALSE(framework->findFunctionByNameAndTypes(none, com::Atom::intern("AND"), booleans, 2));
    // The look-up by path, unlike the one by name, ignores case: the three spellings must lead to
    // the very object found above, not just to one of the same kind.
    for (const char* caption : {"AND", "And", "and"}) {
        ModelOfFunction* byCaption = nullptr;
        EXPECT_TRUE(framework->findFunctionByPathAndTypes(byCaption, words(caption), booleans, 2)) << caption;
        EXPECT_EQ(found, byCaption) << caption;
    }
    FrameworkType const* nulls[] = {&type::content};
    // The caption is two words where the name is the single "isNull". Its parameter is listed as
    // Any in the catalogue, which is why a content type is accepted.
    EXPECT_TRUE(framework->findFunctionByPathAndTypes(found, words("is null"), nulls, 1));

    // Identities match only two of one table, through any of its three types.
    struct Pair {
        FrameworkType const* a;
        FrameworkType const* b;
        // Whether "==" must be found for this pair; two bare identity types do not match, since
        // neither says which table it belongs to.
        bool found;
    } const pairs[] = {
        {&f.student->type(), &f.student->type(), true}, {&f.student->alterType(), &f.student->queryType(), true},
        {&f.student->type(), &f.course->type(), false}, {&type::identity, &type::identity, false},
        {&f.student->type(), &type::identity, false},
    };
    for (const Pair& pair : pairs) {
        FrameworkType const* types[] = {pair.a, pair.b};
        // Declared inside the loop, so that a function found for an earlier pair cannot pass for
        // the answer to this one.
        ModelOfFunction* equal = nullptr;
        bool result = framework->findFunctionByNameAndTypes(equal, com::Atom::intern("=="), types, 2);
        EXPECT_EQ(pair.found, result) << pair.a->title().cString() << " " << pair.b->title().cString();
        // A pair that must not match has no function to look at, so the class is checked after a
        // hit alone.
        if (result) {
            EXPECT_NE(nullptr, dynamic_cast<Function__equal*>(equal));
        }
    }
    // A suburb is a string; a date and a time are not comparable.
    FrameworkType const* suburbs[] = {&type::suburb, &type::string};
    // No "<" is registered for a suburb with a string, so the look-up has to accept the suburb
    // where a string is expected and arrive at the comparison of texts.
    EXPECT_TRUE(framework->findFunctionByNameAndTypes(found, com::Atom::intern("<"), suburbs, 2));
    EXPECT_NE(nullptr, dynamic_cast<Function_string_less*>(found));
    FrameworkType const* mixed[] = {&type::date, &type::time};
    EXPECT_FALSE(framework->findFunctionByNameAndTypes(none, com::Atom::intern("=="), mixed, 2));
}

TEST(FunctionLibrary, SqlTemplates)
{
    com::AutoreleaseScope pool;
    // Eight entries, one more than a function may have, so that the attempt with eight parameters
    // further down still has a type to read for each. The array is static because a local struct
    // may not use the automatic variables of the function around it.
    static FrameworkType const* const numbers[8] = {&type::number, &type::number, &type::number, &type::number,
                                                    &type::number, &type::number, &type::number, &type::number};
    // A function with a chosen number of parameters and no SQL of its own, so that each template
    // below is set by the test. It is never evaluated here.
    struct Probe : Function {
        explicit Probe(int count) : Function(type::number, com::Atom::intern("t"), nullptr, numbers, count) {}
        FrameworkValue* evaluate(FrameworkValue* const*, int) override { return nullptr; }
    };
    // A template is cut at its placeholders, which gives one piece more than there are parameters:
    // piece 0 stands before the first and the last one after the last. Hence the loop runs up to
    // and including parameterCount(). An absent piece is a null pointer, shown as "(none)".
    auto pieces = [](ModelOfFunction* function) {
        std::string text;
        for (int i = 0; i <= function->parameterCount(); ++i)
            text += std::string(i ? "|" : "") + (function->sqlPiece(i) ? function->sqlPiece(i) : "(none)");
        return text;
    };
    com::Retained<Probe> one, none, two, seven;
    one.adopt(new Probe(1));
    none.adopt(new Probe(0));
    two.adopt(new Probe(2));
    seven.adopt(new Probe(7));
    // Without a template the pieces are null and SQL is off.
    EXPECT_FALSE(one->sqlEnabled());
    EXPECT_EQ("(none)|(none)", pieces(one));
    one->setSql("_");
    EXPECT_TRUE(one->sqlEnabled());
    // The template "_" has no text around its placeholder, so both pieces stay null although SQL
    // is now on. Whether a function has SQL must therefore be asked of sqlEnabled() and not be
    // concluded from the pieces.
    EXPECT_EQ("(none)|(none)", pieces(one));
    // With no parameters the whole template is the single piece 0.
    none->setSql("now()");
    EXPECT_EQ("now()", pieces(none));
    two->setSql("_ + INTERVAL _ DAY");
    // Nothing precedes the first placeholder, " + INTERVAL " lies between the two and " DAY"
    // follows the second, so three pieces serve two parameters.
    EXPECT_EQ("(none)| + INTERVAL | DAY", pieces(two));
    seven->setSql("_ in (_, _, _, _, _, _)");
    EXPECT_EQ("(none)| in (|, |, |, |, |, |)", pieces(seven));
    // The two ranges differ by one: with two parameters the pieces run from 0 to 2, the parameter
    // types from 0 to 1.
    EXPECT_EQ("at>=0 && at<=_parameterCount", assertionOf([&] { two->sqlPiece(3); }));
    EXPECT_EQ("at>=0 && at<_parameterCount", assertionOf([&] { two->parameterType(2); }));
    // The placeholders must match the parameters exactly. One for two parameters is noticed at the
    // end of the template, and two for one parameter, in the next check, as soon as the second is
    // met.
    EXPECT_EQ("sqlAt==_parameterCount", assertionOf([&] { two->setSql("abs(_)"); }));
    EXPECT_EQ("sqlAt<_parameterCount", assertionOf([&] { one->setSql("_ + _"); }));
    // The pieces are kept in a buffer of fixed size, and 300 characters do not fit; the rule is
    // broken before anything is written past its end.
    EXPECT_EQ("sqlBufferAt+1<sizeOfArray(_sqlBuffer)",
              assertionOf([&] { none->setSql(std::string(300, 'x').c_str()); }));
    // Seven parameters were accepted above, eight are one too many. That is just enough for the
    // longest membership: the value and six texts.
    EXPECT_EQ("parameterCount>=0 && parameterCount<=sizeOfArray(_parameterType)",
              assertionOf([&] { com::autorelease(new Probe(8)); }));

    // A dialect may name parameters by number, out of order or twice; a name keeps its underscore.
    com::String arguments[] = {"[d]", "[n]"};
    // Set again because the refused "abs(_)" above took the earlier template away with it.
    two->setSql("_ + INTERVAL _ DAY");
    // The number names the parameter and not the place in the text: _2 takes the second argument
    // "[n]", though it is written first. MySql has no template of its own at this point and falls
    // back on the general one.
    two->setSql(odbc::SqlServer, "DATEADD(day, _2, _1)");
    EXPECT_STREQ("DATEADD(day, [n], [d])", two->sqlText(odbc::SqlServer, arguments, 2).cString());
    EXPECT_STREQ("[d] + INTERVAL [n] DAY", two->sqlText(odbc::MySql, arguments, 2).cString());
    // A template that failed leaves none.
    EXPECT_FALSE(none->sqlEnabled());
    none->setSql("now()");
    // A template for one dialect goes before the general one, so "now()" is not used for MySql any
    // more.
    none->setSql(odbc::MySql, "CURRENT_DATE");
    EXPECT_STREQ("CURRENT_DATE", none->sqlText(odbc::MySql, nullptr, 0).cString());
    // Numbered placeholders have to cover the parameters too: _2 alone leaves the first of the two
    // unnamed.
    EXPECT_EQ("sqlAt==_parameterCount", assertionOf([&] { two->setSql(odbc::Firebird, "f(_2)"); }));
    // A null template switches SQL off again, and from then on asking for the text is a broken
    // rule, so callers have to check sqlEnabled() first.
    one->setSql(nullptr);
    EXPECT_FALSE(one->sqlEnabled());
    EXPECT_EQ("function->sqlEnabled()", assertionOf([&] { one->sqlText(odbc::MySql, arguments, 1); }));
}

TEST(FunctionLibrary, CallsInMemory)
{
    com::AutoreleaseScope pool;
    Library library;
    Fixture f;
    // Rows meant for memory alone run here as well; describe(call) names the row that fails.
    for (const Call& call : calls(f))
        EXPECT_EQ(call.memory, resultText(library.call(call.name, call.values))) << describe(call);

    // Membership answers the shared constants themselves.
    FrameworkValue* code = ClassificationValue::create("11");
    // The addresses are compared, not the values: membership hands out the shared Yes and No. The
    // second call has an empty list, in which nothing can be found, and the third shows that case
    // counts.
    EXPECT_EQ(&frameworkConstant::Yes, library.call("in", {code, S("10"), S("11")}));
    EXPECT_EQ(&frameworkConstant::No, library.call("in", {code}));
    EXPECT_EQ(&frameworkConstant::No, library.call("in", {S("a"), S("A")}));
    // A null content is null to the null tests.
    com::Retained<ContentValue> content;
    content.adopt(new ContentValue());
    // Says of itself that it is null, so the null tests get their answer from the virtual isNull()
    // and not from the kind of the value.
    struct NullContent : ContentValue {
        bool isNull() const override { return true; }
    };
    com::Retained<NullContent> nothing;
    nothing.adopt(new NullContent());
    EXPECT_EQ("true", resultText(library.call("isNull", {nothing.get()})));
    EXPECT_EQ("false", resultText(library.call("notNull", {nothing.get()})));

    // Arguments of another kind, or too few, are broken rules naming the argument.
    ModelOfFunction* plus = library.find("+", {N(1), N(2)});
    FrameworkValue* wrong[] = {N(1), S("2")};
    EXPECT_EQ("right!=0", assertionOf([&] { plus->evaluate(wrong, 2); }));
    // The array still has two values; the count passed with it is what the function goes by.
    EXPECT_EQ("parameterCount==2", assertionOf([&] { plus->evaluate(wrong, 1); }));
    // One value and three list entries, so the function expects 1+3 arguments. First the value is
    // of the wrong kind, then the count is one short although the kind is still wrong, which shows
    // that the count is checked first.
    ModelOfFunction* in3 = library.find("in", {S("a"), S("b"), S("c"), S("d")});
    FrameworkValue* list[] = {N(1), S("b"), S("c"), S("d")};
    EXPECT_EQ("left_!=0", assertionOf([&] { in3->evaluate(list, 4); }));
    EXPECT_EQ("parameterCount==(1+3)", assertionOf([&] { in3->evaluate(list, 3); }));
    ModelOfFunction* identities = library.find("==",
                                               {FrameworkConstantIdentity::create(1, f.student->type()),
                                                FrameworkConstantIdentity::create(1, f.student->type())});
    // The numbers in wrong are no identities, so the left argument is refused before the right one
    // is looked at.
    EXPECT_EQ("lhs!=0", assertionOf([&] { identities->evaluate(wrong, 2); }));
}

// Takes the connection and the question which server it is from the ODBC fixture, so that one test
// body serves both.
class FunctionSql : public OdbcServerTest {};

TEST_P(FunctionSql, CallsAnswerAsInMemory)
{
    com::AutoreleaseScope pool;
    Library library;
    Fixture f;
    odbc::DbmsKind const kind = isMariaDB() ? odbc::MySql : odbc::PostgreSql;
    odbc::Command* command = database->queryCommand();
    // The SQL below is written for kind; if the connection were of another kind, the rows would
    // test the wrong dialect.
    EXPECT_EQ(kind, database->queryConnection(0)->dbmsKind());
    int checked = 0;
    for (const Call& call : calls(f)) {
        if (!call.sql)
            continue;
        // The function is looked up with the same values as in memory, so both ways run the same
        // overload.
        SqlCall sql(library.find(call.name, call.values), call.values, kind);
        // The expected text is memory's answer put through sqlText(), so the answers held in the
        // table need no second column for the databases.
        EXPECT_EQ(sqlText(call.memory), sql.select(command)) << describe(call) << ": select " << sql.text;
        ++checked;
    }
    // A loop that skips its rows would pass without having tested anything; this lower bound makes
    // the test fail if too many rows are marked as memory only.
    EXPECT_LT(50, checked);
}

// A TEST_P body runs only for the parameters it is instantiated with, which happens here.
ODBC_ON_BOTH_SERVERS(FunctionSql);

// SQL Server runs nowhere here: its texts are compared as text.
TEST(FunctionSqlText, SqlServer)
{
    com::AutoreleaseScope pool;
    Library library;
    // SQL Server has no boolean value that "=" could compare, so a condition becomes 1 or 0
    // through CASE. With a null inside, neither the condition nor its NOT holds, and a CASE
    // without ELSE then gives null, as memory does. NULLIF turns a divisor of 0 into null, so the
    // quotient is null and not an error. An empty "in ()" is not valid SQL, hence a condition that
    // is false for a null value too.
    struct Case {
        const char* name;
        std::vector<FrameworkValue*> values;
        const char* text;
    } const cases[] = {
        {"==",
         {T(), F()},
         "(CASE WHEN (1 = 1) THEN 1 WHEN NOT (1 = 1) THEN 0 END) = "
         "(CASE WHEN (1 = 0) THEN 1 WHEN NOT (1 = 0) THEN 0 END)"},
        {"!=",
         {T(), B()},
         "(CASE WHEN (1 = 1) THEN 1 WHEN NOT (1 = 1) THEN 0 END) <> "
         "(CASE WHEN (1 = NULL) THEN 1 WHEN NOT (1 = NULL) THEN 0 END)"},
        {"/", {N(7), N(2)}, "7 / NULLIF(2, 0)"},
        {"in", {S("a")}, "('a' is null and 1 = 0)"},
        {"and", {T(), F()}, "(1 = 1) and (1 = 0)"},
    };
    // The last argument has the values written into the text as literals, so the whole statement
    // can be compared.
    for (const Case& c : cases)
        EXPECT_EQ(c.text, SqlCall(library.find(c.name, c.values), c.values, odbc::SqlServer, true).text) << c.name;
}

// Firebird has no ODBC driver here: its client runs the engine embedded over the texts written
// with literal arguments, and its answers must be memory's.
TEST(FunctionSqlText, FirebirdRunsTheCalls)
{
    com::AutoreleaseScope pool;
    Library library;
    Fixture f;
    // The texts are collected first and handed to the engine in a single run, with the expected
    // answers gathered in the same order.
    std::vector<std::string> texts;
    std::string expected;
    // Looking at the first argument is enough to leave the times out, because the rows with a time
    // have one on both sides.
    for (const Call& call : calls(f)) {
        // Firebird has no time-of-day in these literals; the rows that databases answer
        // differently from memory stay out as on the servers.
        if (!call.sql || dynamic_cast<FrameworkValueTime*>(call.values[0]))
            continue;
        texts.push_back(SqlCall(library.find(call.name, call.values), call.values, odbc::Firebird, true).text);
        // Each answer ends with a semicolon, the last one too, to match the joined output of the
        // run.
        expected += call.memory + ";";
    }
    EXPECT_EQ(expected, runOnFirebird(texts));
}

}  // namespace function_library_test
