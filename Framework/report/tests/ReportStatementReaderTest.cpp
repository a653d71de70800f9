// The statement reader: the tokens of a statement text, and every fault of a text as the exact
// message over the exact characters.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "report/ReportAtoms.h"

namespace report_statement_reader_test {

using namespace framework;
using reporttest::ReportSchema;

// A token as "kind:text[start,end]": w a word, n a number (with its value), m a mark, $ money in
// cents, ' a string; atoms in small letters, since words are case-insensitive.
std::string describe(ReportToken const& token)
{
    std::string text;
    if (auto* number = dynamic_cast<FrameworkConstantNumber*>(token.held.get()))
        text = "n:" + std::string(com::Atomi::text(token.atom)) + "=" + std::to_string(number->number());
    else if (auto* money = dynamic_cast<FrameworkConstantMoney*>(token.held.get()))
        text = "$" + std::to_string(money->money());
    else if (auto* string = dynamic_cast<FrameworkConstantString*>(token.held.get()))
        text = "'" + std::string(string->string().cString()) + "'";
    else {
        text = token.word ? "w:" : "m:";
        for (char const* c = com::Atomi::text(token.atom); *c; ++c)
            text += char(std::tolower(static_cast<unsigned char>(*c)));
    }
    return text + "[" + std::to_string(token.start) + "," + std::to_string(token.end) + "]";
}

class ReportStatementReader : public ReportSchema {
protected:
    void SetUp() override
    {
        ReportSchema::SetUp();
        // The tokens alone: every statement is taken as read.
        interpreter.parse = [](reporttest::TestInterpreter&, ModelOfValue*&) { return &com::Success::succeeded; };
    }
    std::vector<std::string> tokensOf(std::string const& text)
    {
        read(text);
        std::vector<std::string> found;
        for (ReportToken const& token : interpreter.tokens)
            found.push_back(describe(token));
        return found;
    }
};

TEST_F(ReportStatementReader, Tokens)
{
    struct Case {
        char const* text;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        {"Student name", {"w:student[0,7]", "w:name[8,12]"}},
        {"  STUDENT   NAME ", {"w:student[2,9]", "w:name[12,16]"}},
        {"Done?", {"w:done?[0,5]"}},
        {"Student's Surname", {"w:student[0,7]", "m:'s[7,9]", "w:surname[10,17]"}},
        {"STUDENT'S x", {"w:student[0,7]", "m:'s[7,9]", "w:x[10,11]"}},
        {"a!=b&&c||d<=e==f>=g",
         {"w:a[0,1]", "m:!=[1,3]", "w:b[3,4]", "m:&&[4,6]", "w:c[6,7]", "m:||[7,9]", "w:d[9,10]", "m:<=[10,12]",
          "w:e[12,13]", "m:==[13,15]", "w:f[15,16]", "m:>=[16,18]", "w:g[18,19]"}},
        {"! & | < = > # % ( ) * + , - / : @ ^ ~",
         {"m:![0,1]", "m:&[2,3]", "m:|[4,5]", "m:<[6,7]", "m:=[8,9]", "m:>[10,11]", "m:#[12,13]", "m:%[14,15]",
          "m:([16,17]", "m:)[18,19]", "m:*[20,21]", "m:+[22,23]", "m:,[24,25]", "m:-[26,27]", "m:/[28,29]",
          "m::[30,31]", "m:@[32,33]", "m:^[34,35]", "m:~[36,37]"}},
        {"$5 $5.5 $5.05 $5.999", {"$500[0,2]", "$550[3,7]", "$505[8,13]", "$599[14,20]"}},
        {"12", {"n:12=12[0,2]"}},
        {"Line 2", {"w:line[0,4]", "n:2=2[5,6]"}},
        {"2147483647", {"n:2147483647=2147483647[0,10]"}},
        {"$21474836.47", {"$2147483647[0,12]"}},
        {"'It\\'s'", {"'It's'[0,7]"}},
        {"'\\t' '\\\\' ''", {"'\t'[0,4]", "'\\'[5,9]", "''[10,12]"}},
        {"@Student:Surname", {"m:@[0,1]", "w:student[1,8]", "m::[8,9]", "w:surname[9,16]"}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.tokens, tokensOf(each.text)) << each.text;
    EXPECT_EQ(std::vector<std::string>(), reportErrors());
}

TEST_F(ReportStatementReader, WordsAreTheSameAtomsWhateverTheirCase)
{
    read("student name");
    std::vector<ReportToken> lower = interpreter.tokens;
    read("STUDENT Name");
    ASSERT_EQ(2u, interpreter.tokens.size());
    EXPECT_EQ(lower[0].atom, interpreter.tokens[0].atom);
    EXPECT_EQ(lower[1].atom, interpreter.tokens[1].atom);
    EXPECT_EQ(com::Atomi::intern("Student"), interpreter.tokens[0].atom);
    read("Of");
    EXPECT_EQ(reportAtom::Of, interpreter.tokens[0].atom);
}

TEST_F(ReportStatementReader, EmptyBracesMakeNoStatementAndNoError)
{
    for (char const* text : {"", "   "}) {
        EXPECT_EQ(nullptr, read(text)) << text;
        EXPECT_EQ(0, interpreter.statements);
    }
    EXPECT_EQ(std::vector<std::string>(), reportErrors());
}

TEST_F(ReportStatementReader, AStatementHoldsAtMost999Tokens)
{
    std::string text;
    for (int count = 0; count < 999; ++count)
        text += "a ";
    EXPECT_NE(nullptr, read(text));
    EXPECT_EQ(999u, interpreter.tokens.size());
    EXPECT_EQ(std::vector<std::string>(), reportErrors());

    EXPECT_EQ(nullptr, read(text + "b"));
    EXPECT_EQ(std::vector<std::string>{"To many words in request [1998,1998]"}, reportErrors());
}

TEST_F(ReportStatementReader, Faults)
{
    // The reading faults first, then those of names, calls and 'in' lists.
    interpreter.parse = reporttest::TestInterpreter().parse;
    std::string twentyOne = "Upper(a";
    for (int count = 1; count < 21; ++count)
        twentyOne += ", a";
    twentyOne += ")";
    std::string twentyValues = "Code In ('v'";
    for (int count = 1; count < 20; ++count)
        twentyValues += ", 'v'";
    twentyValues += ")";
    std::string twentyOneItems = "Status In (Active";
    for (int count = 1; count < 21; ++count)
        twentyOneItems += ", Active";
    twentyOneItems += ")";
    struct Case {
        std::string text;
        char const* error;
    };
    const Case cases[] = {
        {"a\tb", "Unexpected character '\\x09' [1,2]"},
        {"a\xe9", "Unexpected character '\\xe9' [1,2]"},
        {"a.b", "Unexpected character '.' [1,2]"},
        {"a {b", "Unexpected character '{' [2,3]"},
        {"x Student2", "Unexpected digit at end of word [2,10]"},
        {"12ab", "Unexpected alpha character after number value [0,3]"},
        {"2147483648", "Number is too large [0,10]"},
        {"a + 99999999999999999999", "Number is too large [4,24]"},
        {"$.5", "Expecting digits after '$' [0,2]"},
        {"$", "Expecting digits after '$' [0,1]"},
        {"$5.", "Expecting digits after '.' [0,3]"},
        {"$5x", "Unexpected alpha character after money value [0,3]"},
        {"$5.50c", "Unexpected alpha character after money value [0,6]"},
        {"$21474836.48", "Money value is too large [0,12]"},
        {"$99999999999999999999", "Money value is too large [0,21]"},
        {"Students' Surname", "Unexpected apostrophe at end of word [0,9]"},
        {"Student's", "Unexpected apostrophe at end of word [0,8]"},
        {"Student'x", "Unexpected apostrophe at end of word [0,8]"},
        {"'abc", "Unexpected end of string [0,4]"},
        {"'ab\\", "Unexpected end of string (after escape) [0,4]"},
        {"'a\tb'", "Character (in string) is not printable [0,3]"},
        {"'a\\\tb'", "Character (in string) is not printable (after escape) [0,4]"},
        {"'\xe9'", "Character (in string) is not printable [0,2]"},
        {"a = b", "Unexpected at end of statement [2,3]"},
        {"a b", "Name not found [0,3]"},
        {"Student:", "Expecting rest of variable name after colon or possessive [8,8]"},
        {"Student's (x)", "Expecting rest of variable name after colon or possessive [10,11]"},
        {"Status In ((Active", "Expecting a closing bracket after variable name [18,18]"},
        {"@", "Expecting variable name. [1,1]"},
        {"a +", "Expecting primary value [3,3]"},
        {"(a + b", "Expecting close bracket [6,6]"},
        {"((a) + b", "Expecting close bracket [8,8]"},
        {")", "Unexpected token is not a primary value [0,1]"},
        {"Upper(Code", "Expecting comma or closing bracket [10,10]"},
        {"Upper(Code Code)", "Name not found [6,15]"},
        {"Upper(Code ; )", "Unexpected character ';' [11,12]"},
        {"@Student(x)", "Fully qualified (or punctuated) name can not be used as a function [0,8]"},
        {"Student:Name(x)", "Fully qualified (or punctuated) name can not be used as a function [0,12]"},
        {"Nobody()", "Cannot find function, Nobody() [0,6]"},
        {"Upper(a)", "Cannot find function, Upper(number) [0,5]"},
        {"Upper(a, Code)", "Cannot find function, Upper(number, string) [0,5]"},
        {"Upper(a, b, c)", "Cannot find function, Upper(number, number, ...) [0,5]"},
        {"Code + a", "Cannot find function, +(string, number) [5,6]"},
        {"! a", "Cannot find function, !(number) [0,1]"},
        {twentyOne, "Too many arguments [5,65]"},
        {"Nobody", "Name not found [0,6]"},
        {"Status In ()", "Expecting choice item [10,12]"},
        {"Status In (Active 'x')", "Expecting comma or closing bracket [18,21]"},
        {"Status In (Active, 'x')", "Expecting variable name. [19,22]"},
        {"Status In (@Active)", "Fully qualified (or punctuated) name cannot used in an 'in' clause [11,18]"},
        {"Status In (Active:Status)", "Fully qualified (or punctuated) name cannot used in an 'in' clause [11,24]"},
        {"Status In (Active, Gone)", "Unknown choice item [19,23]"},
        {twentyOneItems, "Too many choice items [169,170]"},
        {"a In (1)", "Value must be of type choice, classification or string when used in an 'in' clause [0,1]"},
        {"Fee In ($1, $2)", "Value must be of type choice, classification or string when used in an 'in' clause [0,3]"},
        {"Code In ('A', 1)", "Cannot find function, In(string, string, ...) [8,9]"},
        {"Code In ('A', 'B', 'C', 'D', 'E', 'F', 'G')", "Cannot find function, In(string, string, ...) [8,9]"},
        {twentyValues, "Too many values in an 'in' clause [8,103]"},
        {"Nobody In ('A')", "Name not found [0,6]"},
    };
    for (const Case& each : cases) {
        document.errors()->removeAll();
        EXPECT_EQ(nullptr, read(each.text)) << each.text;
        EXPECT_EQ(std::vector<std::string>{each.error}, reportErrors()) << each.text;
    }
}

}  // namespace report_statement_reader_test
