// Positions in a report template: narrowing, what an error records through them, and the error
// page of a template's list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "core/comException.h"
#include "report/FrameworkSourceReport.h"
#include "shell/ErrorPage.h"

namespace framework_source_report_test {

using namespace framework;
using reporttest::ReportSchema;
using reporttest::TestDocument;
using reporttest::TestSentence;

struct Recorded {
    std::string message;
    std::string text;
    char delimiter;
    bool hasStretch;
    int start, end;
    std::string location;
    int line, column;
    bool operator==(Recorded const&) const = default;
};

std::vector<Recorded> recorded(ReportDocument const& document)
{
    std::vector<Recorded> found;
    FrameworkErrorContainer::Iterate walk(document.errors());
    while (FrameworkError* error = walk.next())
        found.push_back({error->message().cString(), error->sourceText().cString(), error->openingDelimiter(),
                         error->hasStretch(), error->stretchStart(), error->stretchEnd(), error->location().cString(),
                         error->line(), error->column()});
    return found;
}

TEST(FrameworkSourceReport, NarrowingKeepsTheTextAndNeverChangesTheOrigin)
{
    com::AutoreleaseScope scope;
    TestDocument document;
    document.start(com::String("Letter"));
    FrameworkSourceReport::At statement(document, com::String("Ask For Start Date"));
    EXPECT_FALSE(statement->hasRange());
    EXPECT_EQ('{', statement->delimiter());

    FrameworkSource* narrowed = statement->range(3, 7);
    EXPECT_NE(statement.source(), narrowed);
    EXPECT_TRUE(narrowed->isRange(3, 7));
    EXPECT_EQ(narrowed, narrowed->range(3, 7));
    EXPECT_EQ(narrowed, narrowed->range(3, 7));
    FrameworkSource* inner = narrowed->range(4, 5);
    EXPECT_TRUE(inner->isRange(4, 5));
    EXPECT_STREQ("Ask For Start Date", inner->text().cString());
    EXPECT_EQ(dynamic_cast<FrameworkSourceReport*>(inner)->errors(), document.errors());
    EXPECT_TRUE(statement->range(0)->isRange(0, 0));
    EXPECT_FALSE(statement->hasRange());
    EXPECT_TRUE(narrowed->isRange(3, 7));
    EXPECT_STREQ("Letter", narrowed->documentName().cString());
    com::String description("x");
    narrowed->describe(description);
    EXPECT_TRUE(description.isEmpty());
    try {
        narrowed->xml();
        ADD_FAILURE() << "a template position has no XML";
    } catch (e::Assertion const& assertion) {
        EXPECT_STREQ("FrameworkSource is not XML!", assertion.expression());
    }
}

TEST(FrameworkSourceReport, ErrorsRecordTheStatementTheRangeTheNameAndThePlace)
{
    com::AutoreleaseScope scope;
    TestDocument document;
    document.start(com::String("Letter"));
    std::unique_ptr<TestSentence> sentence = TestSentence::make("Ask For Start Date", 3, 5);
    FrameworkSourceReport::At statement(document, *sentence);
    EXPECT_EQ(&com::Success::failed, statement->range(8, 18)->error("Variable already exists"));
    EXPECT_EQ(&com::Success::failed, statement->error("Whole statement"));
    FrameworkSourceReport::At unplaced(document, com::String("Dear "), '\'');
    unplaced->range(0, 4)->errorBetween(1, 2, "Text not alowed");
    FrameworkError* withLines = nullptr;
    EXPECT_EQ(&com::Success::failed, statement->range(4, 7)->errorWithLines(withLines, "Name is ambiguous"));
    ASSERT_NE(nullptr, withLines);
    withLines->addComment("Could be {@Enrolment.start}");
    EXPECT_EQ((std::vector<Recorded>{
                  {"Variable already exists", "Ask For Start Date", '{', true, 8, 18, "Letter", 3, 5},
                  {"Whole statement", "", '"', false, 0, 0, "Letter", 3, 5},
                  {"Text not alowed", "Dear ", '\'', true, 1, 2, "Letter", 0, 0},
                  {"Name is ambiguous", "Ask For Start Date", '{', true, 4, 7, "Letter", 3, 5},
              }),
              recorded(document));
    EXPECT_TRUE(document.hasErrors());
}

class FrameworkSourceReportPage : public ReportSchema {};

TEST_F(FrameworkSourceReportPage, TheErrorPageListsTheStatementErrorsInTheirOrder)
{
    EXPECT_EQ(nullptr, read("Title + Nobody", 2, 9));
    EXPECT_EQ(nullptr, read("Upper(a)", 4, 1));
    EXPECT_EQ(nullptr, read("a + $5x"));
    std::vector<std::string> lines;
    for (PageParagraph const& paragraph : ErrorPage::create(document.errors())->document())
        lines.push_back(paragraph.text());
    EXPECT_EQ((std::vector<std::string>{
                  "Error: Name not found",
                  "<9F>\tLetter @ 2:9",
                  "<9F>\t{Title + <C4>Nobody<C3>}",
                  "Error: Cannot find function, Upper(number)",
                  "<9F>\tLetter @ 4:1",
                  "<9F>\t{<C4>Upper<C3>(a)}",
                  "Error: Unexpected alpha character after money value",
                  "<9F>\tLetter",
                  "<9F>\t{a + <C4>$5x<C3>}",
              }),
              lines);
}

}  // namespace framework_source_report_test
