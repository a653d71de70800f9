/*
 * Feeds command lines to com::Argument and checks how they are split, which words count as options
 * and how the queries answer. Parsing fills a list that belongs to the class, not to an object, so
 * parse copies what it finds into plain std::string records and the fixture empties the list after
 * each test. The query tests walk the list themselves, because the position of the Iterate decides
 * which argument getValueOrNext may take as a value.
 */
#include "system/comArgument.h"
#include "core/comException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace com_argument_test {

struct Parsed {
    std::string text, plain, name, value;
    bool option, hasValue;
};

// The program name is not among the records: "p --" gives one record, for the two dashes. A new
// call replaces the list of the call before, which lets the case loop expect exactly one record
// each time.
std::vector<Parsed> parse(const char* line)
{
    com::Argument::parseCommandLine(line);
    std::vector<Parsed> result;
    com::Argument::Iterate iterate;
    com::Argument* argument;
    while (iterate.next(argument)) {
        auto text = [](const com::String& s) { return std::string(s.text()); };
        result.push_back({text(argument->text()), text(argument->plain()), text(argument->name()),
                          text(argument->value()), argument->isOption(), argument->hasValue()});
    }
    return result;
}

std::string failureText(const com::Exception& exception)
{
    // The std::string is built before the scope is left, so no text released by the scope is read
    // afterwards.
    com::AutoreleaseScope scope;
    return e::Trace::text(exception.trace()).cString();
}

class ArgumentTest : public ::testing::Test {
protected:
    void TearDown() override { com::Argument::clearAll(); }
};

TEST_F(ArgumentTest, CommandLinesSplitIntoOptionsAndPlainArguments)
{
    // The quoted program path counts as one word in spite of its space, which leaves four
    // arguments, numbered from 0.
    auto args = parse("  \"C:\\Program Files\\Vanto\\vanto.exe\" --catalogue=C:\\x.cff plain \"two  words\" --user");
    ASSERT_EQ(args.size(), 4u);
    EXPECT_TRUE(args[0].option && args[0].hasValue);
    EXPECT_EQ(args[0].name, "catalogue");
    EXPECT_EQ(args[0].value, "C:\\x.cff");
    EXPECT_FALSE(args[1].option);
    EXPECT_EQ(args[1].plain, "plain");
    EXPECT_EQ(args[2].plain, "two  words");
    // text keeps the quotes as they were typed, while plain drops them and keeps both inner
    // spaces.
    EXPECT_EQ(args[2].text, "\"two  words\"");
    EXPECT_TRUE(args[3].option && !args[3].hasValue);
    EXPECT_EQ(args[3].name, "user");
    EXPECT_EQ(com::Argument::at(3)->index(), 3);
    EXPECT_THROW(com::Argument::at(4), e::Assertion);

    // Quoting decides where the name ends: in --na"me=x" the equals sign is inside quotes, so the
    // whole of name=x is the name. Otherwise the first equals sign splits, and --a=b=c gives a and
    // b=c. A third dash or an empty name makes the word a plain argument. A doubled quote inside
    // quotes yields one quote.
    struct Case {
        const char* line;
        bool option;
        const char* name;
        bool hasValue;
        const char* value;
        const char* plain;
    } cases[] = {
        {"p --name=\"a b\"", true, "name", true, "a b", "--name=a b"},
        {"p --na\"me=x\"", true, "name=x", false, "", "--name=x"},
        {"p ---x", false, "", false, "", "---x"},
        {"p --", false, "", false, "", "--"},
        {"p --=a", false, "", false, "", "--=a"},
        {"p --9", true, "9", false, "", "--9"},
        {"p \"say \"\"hi\"\"\"", false, "", false, "", "say \"hi\""},
        {"p \"unclosed to the end", false, "", false, "", "unclosed to the end"},
        {"p --a=b=c", true, "a", true, "b=c", "--a=b=c"},
    };
    for (const Case& c : cases) {
        auto parsed = parse(c.line);
        ASSERT_EQ(parsed.size(), 1u) << c.line;
        EXPECT_EQ(parsed[0].option, c.option) << c.line;
        EXPECT_EQ(parsed[0].name, c.name) << c.line;
        EXPECT_EQ(parsed[0].hasValue, c.hasValue) << c.line;
        EXPECT_EQ(parsed[0].value, c.value) << c.line;
        EXPECT_EQ(parsed[0].plain, c.plain) << c.line;
    }
    EXPECT_TRUE(parse("").empty());
    EXPECT_TRUE(parse("   program.exe   ").empty());
}

TEST_F(ArgumentTest, QueriesByName)
{
    parse("p --user bob --other --no-update=1 --User");
    com::Argument::Iterate iterate;
    com::Argument* argument;
    ASSERT_TRUE(iterate.next(argument));
    com::String value;
    // The value comes from the following word, and the iterator moves past it, so the next step
    // lands on --other rather than on bob.
    EXPECT_TRUE(argument->getValueOrNext("user", iterate, value));
    EXPECT_STREQ(value.cString(), "bob");
    ASSERT_TRUE(iterate.next(argument));
    EXPECT_TRUE(argument->isSwitch("other"));
    EXPECT_FALSE(argument->isSwitch("user"));
    // --other followed by an option has no value to take.
    com::Argument::Iterate again;
    ASSERT_TRUE(again.next(argument));
    ASSERT_TRUE(again.next(argument));  // bob
    ASSERT_TRUE(again.next(argument));  // --other
    try {
        // The failed call must not use up the option that follows: the next step still gives
        // --no-update=1.
        argument->getValueOrNext("other", again, value);
        FAIL();
    } catch (const e::Failure& failure) {
        EXPECT_EQ(failureText(failure), "Missing value after command line option --other");
    }
    ASSERT_TRUE(again.next(argument));
    EXPECT_EQ(argument->plain(), com::String("--no-update=1"));
    try {
        // A switch that carries a value fails instead of answering false, and the message quotes
        // the whole argument.
        argument->isSwitch("no-update");
        FAIL();
    } catch (const e::Failure& failure) {
        EXPECT_EQ(failureText(failure), "Unexpected value after command line option --no-update=1");
    }
    bool hasValue = false;
    EXPECT_TRUE(argument->getOption("no-update", hasValue, value));
    EXPECT_TRUE(hasValue);
    EXPECT_STREQ(value.cString(), "1");
    ASSERT_TRUE(again.next(argument));
    EXPECT_FALSE(argument->isOption("user"));  // case counts
    EXPECT_THROW(argument->getValue("User", value), e::Failure);
    EXPECT_FALSE(again.next(argument));
    // At the end of the list next also clears the pointer, so the last argument is not left in it.
    EXPECT_EQ(argument, nullptr);
}

TEST_F(ArgumentTest, ProcessArgumentsAreTakenAsTheShellSplitThem)
{
    // The space in the path needs no quotes here, as each entry is already one argument. The count
    // of 4 leaves out the closing null.
    const char* argv[] = {"/usr/bin/vanto", "--catalogue=/tmp/a b.cff", "caf\xc3\xa9", "--user", nullptr};
    com::Argument::parseArguments(4, const_cast<char**>(argv));
    com::String value;
    EXPECT_TRUE(com::Argument::at(0)->getValue("catalogue", value));
    EXPECT_STREQ(value.cString(), "/tmp/a b.cff");
    EXPECT_STREQ(com::Argument::at(1)->plain().cString(), "caf\xe9");  // Windows-1252 inside
    EXPECT_TRUE(com::Argument::at(2)->isSwitch("user"));
}

}  // namespace com_argument_test
