// The statement reader: the tokens of a statement text, and every fault of a text as the exact
// message over the exact characters.
#include <gtest/gtest.h>

#include <strings.h>

#include <cctype>
#include <functional>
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
        // An atom keeps the spelling it was first interned with, so without lowering the result
        // would depend on which test ran earlier. The cast keeps bytes above 127 from reaching
        // tolower as negative values.
        for (char const* c = com::Atomi::text(token.atom); *c; ++c)
            text += char(std::tolower(static_cast<unsigned char>(*c)));
    }
    // Character offsets into the statement text, with end one past the last character.
    return text + "[" + std::to_string(token.start) + "," + std::to_string(token.end) + "]";
}

// The tests steer the reader through interpreter.parse, which receives the tokens once they are
// read. The set-up below replaces it with one that accepts anything, so a token test cannot fail
// over grammar; later tests put back the default or install their own.
class ReportStatementReader : public ReportSchema {
protected:
    void SetUp() override
    {
        ReportSchema::SetUp();
        // The tokens alone: every statement is taken as read.
        interpreter.parse = [](reporttest::TestInterpreter&, ModelOfValue*&) { return &com::Success::succeeded; };
    }
    // Ignores what read() returns and looks at the tokens it leaves in the interpreter. A fault in
    // the text is therefore not noticed here; the caller has to look at the reported errors.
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
    // The longest mark wins: "!=" is one token, while "! &" gives two. A question mark belongs to
    // its word, but a possessive 's is a mark of its own, so "Student's" splits at 7. Money
    // becomes cents: $5.5 is 550, $5.05 is 505, and $5.999 is cut to 599 though its token covers
    // all the digits. The largest values are 2147483647 and $21474836.47, the same number in
    // cents.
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
    // One check after the loop is enough, as the loop does not empty the error list between the
    // texts.
    EXPECT_EQ(std::vector<std::string>(), reportErrors());
}

TEST_F(ReportStatementReader, WordsAreTheSameAtomsWhateverTheirCase)
{
    read("student name");
    // A copy, since the next read() replaces the interpreter's tokens.
    std::vector<ReportToken> lower = interpreter.tokens;
    read("STUDENT Name");
    // Stops the test here on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(2u, interpreter.tokens.size());
    EXPECT_EQ(lower[0].atom, interpreter.tokens[0].atom);
    EXPECT_EQ(lower[1].atom, interpreter.tokens[1].atom);
    // A word read from a text and one interned directly share one atom, so parsers can compare
    // atoms and need not compare letters.
    EXPECT_EQ(com::Atomi::intern("Student"), interpreter.tokens[0].atom);
    read("Of");
    // Holds for keywords too: "Of" in a text is the very atom the parsers test for.
    EXPECT_EQ(reportAtom::Of, interpreter.tokens[0].atom);
}

TEST_F(ReportStatementReader, EmptyBracesMakeNoStatementAndNoError)
{
    for (char const* text : {"", "   "}) {
        EXPECT_EQ(nullptr, read(text)) << text;
        // A null answer also stands for a faulty text, so the count of statements and the empty
        // error list are what tell blank braces from a failure.
        EXPECT_EQ(0, interpreter.statements);
    }
    EXPECT_EQ(std::vector<std::string>(), reportErrors());
}

TEST_F(ReportStatementReader, AStatementHoldsAtMost999Tokens)
{
    // Each "a " is two characters, so 999 of them fill 0 to 1998 and the extra "b" starts at 1998.
    // The error sits there as an empty range, at the start of the token that no longer fits.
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
    // One argument and twenty more make 21. The arguments start at 6 and lie 3 apart, so the
    // twentieth covers 63 to 64 and its comma ends at 65. The expected range [5,65] thus runs from
    // the opening bracket through the comma that announces one argument too many.
    std::string twentyOne = "Upper(a";
    for (int count = 1; count < 21; ++count)
        twentyOne += ", a";
    twentyOne += ")";
    // Twenty values are already too many here. In is looked up as a function whose first argument
    // is the value on its left, so Code and twenty values make 21 arguments. The values start at 9
    // and lie 5 apart; the range ends at 103, after the comma behind the nineteenth.
    std::string twentyValues = "Code In ('v'";
    for (int count = 1; count < 20; ++count)
        twentyValues += ", 'v'";
    twentyValues += ")";
    // Choice items are counted without the value on the left, so it takes 21 to fail. Items start
    // at 11 and lie 8 apart; the twentieth ends at 169, and the error covers just the comma after
    // it, [169,170].
    std::string twentyOneItems = "Status In (Active";
    for (int count = 1; count < 21; ++count)
        twentyOneItems += ", Active";
    twentyOneItems += ")";
    struct Case {
        std::string text;
        // The whole message with its range. For a function that is not found it names the types of
        // at most two arguments and puts "..." for the rest.
        char const* error;
    };
    // The range tells where the reader gave up. A wrong character after a number is included, as
    // in "12ab" [0,3], and a string fault runs from the opening quote through the bad character.
    // Where a token is missing at the end of the text, the range is empty: "a +" gives [3,3].
    // Adjacent words join into one name, so "a b" is an unknown name over [0,3], whereas "a = b"
    // is a complete value followed by something unexpected.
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
        // Emptied for each text because the comparison below wants exactly one error; a follow-up
        // message after the first fault would fail the case.
        document.errors()->removeAll();
        EXPECT_EQ(nullptr, read(each.text)) << each.text;
        EXPECT_EQ(std::vector<std::string>{each.error}, reportErrors()) << each.text;
    }
}

// The names the statement parsers read: each reader's chain and token range, or its error.
TEST_F(ReportStatementReader, NameReaders)
{
    using Interpreter = reporttest::TestInterpreter;
    using Reader = std::function<com::Success*(Interpreter&, com::Atomi::Chain*&, ReportTokenRange&, bool&, bool&)>;
    // Brings the readers without flags to the common signature. The two flags stay false, so their
    // results show neither @ nor a trailing colon.
    auto plain = [](auto reader) -> Reader {
        return [reader](Interpreter& self, com::Atomi::Chain*& name, ReportTokenRange& range, bool&, bool&) {
            return (self.*reader)(name, range);
        };
    };
    // Same adapter for the readers that do report whether the name was qualified or punctuated.
    auto variable = [](auto reader) -> Reader {
        return [reader](Interpreter& self, com::Atomi::Chain*& name, ReportTokenRange& range, bool& qualified,
                        bool& punctuated) { return (self.*reader)(name, range, qualified, punctuated); };
    };
    Reader const name = [](Interpreter& self, com::Atomi::Chain*& chain, ReportTokenRange& range, bool&, bool&) {
        return self.readName(chain, range);
    };
    Reader const variableName = [](Interpreter& self, com::Atomi::Chain*& chain, ReportTokenRange& range,
                                   bool& qualified, bool& punctuated) {
        return self.readVariableName(chain, range, qualified, punctuated);
    };
    struct Case {
        Reader reader;
        char const* text;
        // The chain's words, "[first,last)", and the flags qualified (@) and punctuated (:), or the
        // error.
        char const* result;
    };
    // Ranges count tokens, brackets included: "(Start As) As Date" gives the name Start As over
    // [0,4), and the brackets keep the inner As from ending the name. A stop word ends the name
    // only for the reader that knows it, so readNameBeforeTyped takes As as part of the name. The
    // @ sets a flag and is left out of the chain, while a colon or 's sets a flag and stays in it.
    // A stop word at the very start is a success with no chain.
    const Case cases[] = {
        {name, "Start Date As Date", "Start Date As Date [0,4)"},
        {plain(&Interpreter::readNameBeforeAs), "Start Date As Date", "Start Date [0,2)"},
        {plain(&Interpreter::readNameBeforeAs), "As Date", "(none) [0,0)"},
        {plain(&Interpreter::readNameBeforeAs), "(Start As) As Date", "Start As [0,4)"},
        {plain(&Interpreter::readNameBeforeAsGloballyWithin), "Course Globally", "Course [0,1)"},
        {plain(&Interpreter::readNameBeforeAsGloballyWithin), "Course Within Student", "Course [0,1)"},
        {plain(&Interpreter::readNameBeforeAsTyped), "Student Typed Award", "Student [0,1)"},
        {plain(&Interpreter::readNameBeforeTyped), "Student As Typed Award", "Student As [0,2)"},
        {plain(&Interpreter::readNameBeforeWithin), "Line 2 Within x", "Line 2 [0,2)"},
        {name, "'x'", "Expecting name. [0,3]"},
        {name, "", "no statement"},
        {name, "(Start Date", "Expecting a closing bracket after name [11,11]"},
        {variableName, "@Student:Surname x", "Student : Surname x @ : [0,5)"},
        {variableName, "Student's Surname", "Student 's Surname : [0,3)"},
        {variableName, "(Enrolment Start Date)", "Enrolment Start Date [0,5)"},
        {variableName, "(@Enrolment) x", "Enrolment @ [0,4)"},
        {variable(&Interpreter::readVariableNameBeforeAnd), "Student And Course", "Student [0,1)"},
        {variable(&Interpreter::readVariableNameBeforeBy), "Total By 2", "Total [0,1)"},
        {variable(&Interpreter::readVariableNameBeforeIf), "Modules If Done", "Modules [0,1)"},
        {variable(&Interpreter::readVariableNameBeforeSpanning), "Rows Spanning 2", "Rows [0,1)"},
        {variableName, "2 Rows", "2 Rows [0,2)"},
        {variableName, "Student:'x'", "Expecting rest of variable name after colon or possessive [8,11]"},
        {variableName, "(Student", "Expecting a closing bracket after variable name [8,8]"},
        {variableName, "@ 'x'", "Expecting variable name. [2,5]"},
    };
    for (const Case& each : cases) {
        // Stays as it is when parse is never called, which is what the empty text must show.
        std::string result = "no statement";
        // Captures this pass's result and case by reference, so it is installed anew before each
        // read() and must not run after the pass ends.
        interpreter.parse = [&](Interpreter& self, ModelOfValue*&) {
            com::Atomi::Chain* chain = nullptr;
            // Impossible values, so a reader that succeeds without setting the range shows up as
            // [-1,-1).
            ReportTokenRange range{-1, -1};
            bool qualified = false;
            bool punctuated = false;
            com::Success* answer = each.reader(self, chain, range, qualified, punctuated);
            // After a failure nothing is formatted; the text to compare then comes from the error
            // list below.
            if (answer == &com::Success::succeeded) {
                result = chain ? "" : "(none)";
                for (com::Atomi::Chain* word = chain; word; word = word->next())
                    result += std::string(result.empty() ? "" : " ") + com::Atomi::text(word->atom());
                result += std::string(qualified ? " @" : "") + (punctuated ? " :" : "");
                result += " [" + std::to_string(range.first) + "," + std::to_string(range.last) + ")";
            }
            // Success may leave tokens unread: after readNameBeforeAs, "As Date" is still there
            // and read() reports nothing about it. Refusing leftovers is up to the parser, through
            // expectEnd().
            return answer;
        };
        document.errors()->removeAll();
        read(each.text);
        std::vector<std::string> errors = reportErrors();
        // A reported error takes the place of whatever the reader delivered, so a name that comes
        // with an error cannot pass as a good one.
        if (!errors.empty())
            result = errors[0];
        // Atoms keep the spelling they were first interned with: compared without regard to case.
        EXPECT_EQ(0, strcasecmp(each.result, result.c_str())) << each.text << ": " << result;
    }
}

// The token tests of the statement parsers, and the errors they report over the tokens.
TEST_F(ReportStatementReader, TokenTestsAndErrorPositions)
{
    using Interpreter = reporttest::TestInterpreter;
    struct Case {
        char const* text;
        // Stands in for a statement parser; its answer decides whether read() yields a statement.
        std::function<com::Success*(Interpreter&)> parse;
        char const* error;
    };
    // In "a b c" the tokens lie at [0,1], [2,3] and [4,5], which is what the expected ranges below
    // are built from. An unmet expectation covers the token found instead, or an empty range at
    // the end of the text when none is left.
    const Case cases[] = {
        {"Ask For", [](Interpreter& self) { return self.expect(reportAtom::As); }, "Expecting 'As'. [0,3]"},
        {"Ask",
         [](Interpreter& self) {
             // Called just to move past the word, so its answer is not looked at; the expectation
             // that follows then meets the end of the text at 3.
             self.accept(reportAtom::Ask);
             return self.expect(reportAtom::For);
         },
         "Expecting 'For'. [3,3]"},
        {"Repeat x",
         [](Interpreter& self) {
             self.accept(reportAtom::Repeat);
             int number = 0;
             return self.expectNumber(number);
         },
         "Expecting number. [7,8]"},
        {"Any Student Of",
         [](Interpreter& self) {
             self.accept(reportAtom::Any);
             self.accept(com::Atomi::intern("Student"));
             // Covers all that was accepted so far: "Any Student" is 11 characters, and the unread
             // Of stays outside.
             return self.notImplemented();
         },
         "Not implemented yet! [0,11]"},
        {"a b c",
         [](Interpreter& self) {
             self.accept(com::Atomi::intern("a"));
             // Runs from the given token up to the last one accepted, here token 0 alone.
             return self.errorFromToken(0, "From the start");
         },
         "From the start [0,1]"},
        {"a b c",
         [](Interpreter& self) {
             self.accept(com::Atomi::intern("a"));
             // Token 1 is the next unread one, so nothing lies between it and the index, and the
             // range is empty at its start, 2.
             return self.errorFromToken(1, "Here");
         },
         "Here [2,2]"},
        {"a b c", [](Interpreter& self) { return self.errorFromTokenFormat(2, "Ahead %d", 2); }, "Ahead 2 [4,5]"},
        {"a b c",
         [](Interpreter& self) {
             // Accepts every token by its own atom, which always matches, to bring the index past
             // the last one. The error then falls on the end of the text, 5.
             while (self.tokenIndex() < self.tokenCount())
                 self.accept(self.token(self.tokenIndex()).atom);
             return self.errorAtTokenFormat("At the end %s", "now");
         },
         "At the end now [5,5]"},
        {"a b c",
         [](Interpreter& self) {
             // An end beyond the three tokens is cut back to the last, giving b through c.
             return self.tokenRangeSource({1, 9})->error("Clamped");
         },
         "Clamped [2,5]"},
        {"a b c",
         [](Interpreter& self) {
             // A range whose end lies before its start becomes an empty one at the start of its
             // first token, 4.
             return self.tokenRangeSource({2, 1})->error("Empty");
         },
         "Empty [4,4]"},
    };
    for (const Case& each : cases) {
        // Refers to the case of this pass, so it is set again for each one.
        interpreter.parse = [&](Interpreter& self, ModelOfValue*&) { return each.parse(self); };
        document.errors()->removeAll();
        EXPECT_EQ(nullptr, read(each.text)) << each.text;
        EXPECT_EQ(std::vector<std::string>{each.error}, reportErrors()) << each.text;
    }

    // The tests that match advance; the others leave the index alone.
    interpreter.parse = [](Interpreter& self, ModelOfValue*&) {
        int number = 0;
        com::String text;
        // The first word matches and the second does not. Neither is consumed, otherwise the same
        // Ask could not match again in the next line.
        EXPECT_FALSE(self.acceptPair(reportAtom::Ask, reportAtom::As));
        EXPECT_TRUE(self.acceptPair(reportAtom::Ask, reportAtom::For));
        EXPECT_FALSE(self.acceptString(text));
        EXPECT_TRUE(self.acceptNumber(number));
        EXPECT_EQ(12, number);
        // The token here is the string 'x'; a refusal leaves it for acceptString below.
        EXPECT_FALSE(self.acceptNumber(number));
        EXPECT_TRUE(self.acceptString(text));
        EXPECT_STREQ("x", text.cString());
        EXPECT_EQ(&com::Success::succeeded, self.expect(reportAtom::comma));
        EXPECT_EQ(&com::Success::succeeded, self.expectNumber(number));
        EXPECT_EQ(3, number);
        // All tokens are used up by now, and a test at the end simply answers false.
        EXPECT_FALSE(self.accept(reportAtom::comma));
        EXPECT_EQ(&com::Success::succeeded, self.expectEnd());
        // Goes back to the first token, so a parser can try another reading of the same statement.
        self.rewind();
        EXPECT_EQ(0, self.tokenIndex());
        return &com::Success::succeeded;
    };
    document.errors()->removeAll();
    // A statement comes back only if the parse function ran and its success was taken, so the
    // checks inside it cannot have been passed over.
    EXPECT_NE(nullptr, read("ask FOR 12 'x', 3"));
    // The accept tests that answered false must leave no error behind; reporting is the part of
    // the expect functions.
    EXPECT_EQ(std::vector<std::string>(), reportErrors());
}

}  // namespace report_statement_reader_test
