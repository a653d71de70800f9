// The parts every report document and sentence share: the safe name, the error list, the global
// statements and what the structure check records in a sentence.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "core/comException.h"

namespace report_document_test {

using namespace framework;
using reporttest::TestDocument;
using reporttest::TestSentence;

// Runs the callable and gives back the text of the condition that failed, so a test can name the
// exact assertion it expects. A run that ends normally gives "no assertion", which matches none of
// the expected texts; exceptions of other types pass through to the test.
std::string assertionText(std::function<void()> const& run)
{
    try {
        run();
    } catch (e::Assertion const& assertion) {
        return assertion.expression();
    }
    return "no assertion";
}

TEST(ReportDocument, StartMakesTheNameSafeAsAFileName)
{
    com::AutoreleaseScope scope;
    struct Case {
        char const* name;
        char const* safe;
    };
    // One replaced character gives one underscore, so the length stays the same: the last name has
    // seven characters, from the quotation mark to \x7f, and gives seven underscores. The byte
    // \xe9 is replaced as well.
    const Case cases[] = {
        {"a/b:c", "a_b_c"},
        {"Caf\xe9 letter", "Caf_ letter"},
        {"What*? now", "What*? now"},
        {"\"<\\|>\x01\x7f", "_______"},
    };
    for (const Case& each : cases) {
        // A new document per name, because start asserts when it is called on a started one.
        TestDocument document;
        document.start(com::String(each.name));
        EXPECT_STREQ(each.safe, document.name().cString()) << each.name;
        ASSERT_NE(nullptr, document.errors());
        EXPECT_STREQ(each.safe, document.errors()->templateName().cString());
        EXPECT_FALSE(document.hasErrors());
        EXPECT_EQ(0, document.globalStatements()->count());
    }
}

TEST(ReportDocument, IsStartedOnceAndTakesGlobalStatementsOnlyThen)
{
    com::AutoreleaseScope scope;
    TestDocument document;
    com::Retained<ReportStatementAsk> ask;
    com::Retained<ReportStatementDeclare> declare;
    ask.adopt(new ReportStatementAsk(nullptr));
    declare.adopt(new ReportStatementDeclare(nullptr, nullptr, nullptr));
    // Before start there is no global set. The assertion comes before the statement is marked, so
    // the refused ask stays non-global.
    EXPECT_EQ("_globalStatementSet!=0", assertionText([&] { document.addGlobalStatement(ask); }));
    EXPECT_FALSE(ask->isGlobal());

    document.start(com::String("Letter"));
    EXPECT_EQ("_errors==0", assertionText([&] { document.start(com::String("Again")); }));
    EXPECT_STREQ("Letter", document.name().cString());
    EXPECT_EQ("statement!=0", assertionText([&] { document.addGlobalStatement(nullptr); }));

    document.addGlobalStatement(ask);
    document.addGlobalStatement(declare);
    // Adding the ask again changes nothing: the walk below still gives ask and declare, in the
    // order they were first added.
    document.addGlobalStatement(ask);
    EXPECT_TRUE(ask->isGlobal());
    EXPECT_TRUE(declare->isGlobal());
    std::vector<ReportStatement*> order;
    adt::Set<ReportStatement>::Iterate walk(document.globalStatements());
    ReportStatement* each = nullptr;
    while (walk.next(each))
        order.push_back(each);
    EXPECT_EQ((std::vector<ReportStatement*>{ask, declare}), order);
    EXPECT_FALSE(ask->isValue());
}

TEST(ReportDocumentSentence, KeepsTheTextOfAStatementOnly)
{
    struct Case {
        bool statement;
        std::string characters;
        bool blank;
        std::string text;
    };
    // Blankness follows the characters whether or not a statement was begun, while the text is
    // gathered only after beginStatement. In the third case three characters go in, the null one
    // is dropped and the text is "ab".
    const Case cases[] = {
        {true, " \t\r\n ", true, " \t\r\n "}, {true, "", true, ""},     {true, std::string("a\0b", 3), false, "ab"},
        {false, "Dear ", false, ""},          {false, " \n", true, ""},
    };
    for (const Case& each : cases) {
        TestSentence sentence;
        if (each.statement)
            sentence.beginStatement();
        for (char c : each.characters)
            sentence.addCharacter(c);
        EXPECT_EQ(each.statement, sentence.isStatement());
        EXPECT_EQ(each.blank, sentence.isBlank()) << each.characters;
        EXPECT_EQ(each.text, sentence.text().cString()) << each.characters;
    }
    // No character was added here, so it is clearBlank alone that makes the sentence count as not
    // blank.
    TestSentence cleared;
    cleared.clearBlank();
    EXPECT_FALSE(cleared.isBlank());
}

}  // namespace report_document_test
