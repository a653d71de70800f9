// RTF templates without a database: the lexer's tokens, the output's escaping and filtered copy,
// the structure reader over hand-written and LibreOffice-written templates, the document's blocks
// and outline, and the row formats with their border merging.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ReportRunSupport.h"
#include "io/comStream.h"
#include "report/RtfReportDocument.h"
#include "report/RtfReportOutput.h"

namespace rtf_report_test {

using namespace framework;
using Kind = RtfReportToken::Kind;
using reporttest::assertionOf;
using reporttest::failureOf;

// Built from the source directory given at compile time, so the tests find their fixtures from
// whatever directory they are started in.
std::filesystem::path fixture(char const* name)
{
    return std::filesystem::path(VANTO_SOURCE_DIR) / "Framework/report/tests/fixtures/rtf" / name;
}

// Binary mode keeps line ends as they are, which matters because token and outline positions count
// bytes. A file that cannot be opened gives "" and no error, so callers that need content must
// check for it.
std::string readFile(std::filesystem::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Collects a dump in memory. A new line is a bare "\n" on every platform, so outlines compare
// equal to golden files read in binary.
struct Lines : com::StreamWriter {
    void newLine() override { text += "\n"; }
    void write(const void* data, int32_t count) override { text.append(static_cast<const char*>(data), size_t(count)); }
    std::string text;
};

// The first token after Junk, as "Kind code value parameter length".
std::string firstToken(std::string const& text)
{
    // The lexer is bound to this token and next() fills it in place, so the token has to be
    // declared first and is read only after next() has returned true.
    RtfReportToken token;
    RtfReportLexer lexer(token);
    lexer.start(text.data(), text.data() + text.size());
    if (!lexer.next())
        return "end";
    // The last part is the offset of the token from the start of the text, which shows how much
    // was passed over: "\r\n{" gives "@2" because the line end is skipped.
    return std::string(RtfReportToken::kindName(token.kind)) + " " + std::to_string(token.subKind) + " " +
        std::to_string(token.value) + " " + std::to_string(token.parameter) + " " + std::to_string(token.length) +
        " @" + std::to_string(token.start - text.data());
}

TEST(RtfReportLexer, TokensOfControlWordsSymbolsAndText)
{
    // Length shows where a word stops. One blank after it belongs to it, so "\cellx-1440 " has 12,
    // while "\cellx200\cell" stops at 9. The whole word is read before it is looked up, so "\bold"
    // is an unknown Keyword and not \b. A number too large is held at 2147483647, with all its
    // digits still counted in the 17.
    struct Case {
        char const* text;
        char const* token;
    } const cases[] = {
        {"\\cellx-1440 ", "CellDef 1 0 -1440 12 @0"},
        {"\\cellx", "CellDef 1 0 0 6 @0"},
        {"\\cellx200\\cell", "CellDef 1 0 200 9 @0"},
        {"\\b0", "TextFormat 0 0 0 3 @0"},
        {"\\bold", "Keyword 0 0 0 5 @0"},
        {"\\'e9", "Text 0 0 0 4 @0"},
        {"\\'E9x", "Text 0 0 0 4 @0"},
        // The apostrophe without its digits is passed over as Junk.
        {"\\'g", "Char 0 0 0 1 @2"},
        {"\\\\par", "Keyword 0 0 0 5 @0"},
        {"\\{", "Start 0 0 0 2 @0"},
        {"\\}", "End 0 0 0 2 @0"},
        {"\\*", "Star 0 0 0 2 @0"},
        {"\r\n{", "Open 0 0 0 1 @2"},
        {"}", "Close 0 0 0 1 @0"},
        {"\x01", "Data 0 0 0 1 @0"},
        {"\xe9", "Data 0 0 0 1 @0"},
        {"a", "Char 0 0 0 1 @0"},
        {"\\pa", "Keyword 0 0 0 3 @0"},
        {"\\par", "Par 0 0 0 4 @0"},
        {"\\pard ", "Pard 0 0 0 6 @0"},
        {"\\trleft-5x", "RowDef 5 0 -5 9 @0"},
        {"\\li-x", "Keyword 0 0 0 4 @0"},
        {"\\clbrdrt", "CellDef 2 4 0 8 @0"},
        {"\\trbrdrv", "RowDef 1 6 0 8 @0"},
        {"\\sbkpage", "SectFormat 2 5 0 8 @0"},
        {"\\chbrdr", "TextFormat 1 1 0 7 @0"},
        {"\\clvmrg", "CellDef 9 1 0 7 @0"},
        {"\\cellx99999999999", "CellDef 1 0 2147483647 17 @0"},
        {"\\tab x", "Text 0 0 0 5 @0"},
        {"\\header", "Footer 0 0 0 7 @0"},
        {"\\rtlrow", "Table 0 0 0 7 @0"},
        {"\\", "end"},
    };
    for (auto const& each : cases)
        EXPECT_EQ(each.token, firstToken(each.text)) << each.text;

    // The style words in order, and the two words of no border.
    for (int style = 1; style <= 30; ++style) {
        // styleWord gives the word without its backslash. Lexing it must return the same number,
        // so the lexer's table and the writer's table have to stay in the same order.
        std::string word = std::string("\\") + RtfReportBorderFormat::styleWord(style);
        EXPECT_EQ("BorderDef 2 " + std::to_string(style) + " 0 " + std::to_string(word.size()) + " @0",
                  firstToken(word));
    }
    // \brdrnil is a second spelling that gives 13, the number the loop has just checked for
    // styleWord(13).
    EXPECT_EQ("BorderDef 2 13 0 8 @0", firstToken("\\brdrnil"));
    // 34 is the last kind with a name. Numbers outside the range on either side return the type's
    // own name and do not index past the names.
    EXPECT_EQ("report::RtfReportToken", std::string(RtfReportToken::kindName(35)));
    EXPECT_EQ("report::RtfReportToken", std::string(RtfReportToken::kindName(-1)));
    EXPECT_EQ("Trowd", std::string(RtfReportToken::kindName(34)));
}

// Looking ahead must not consume anything, and the token must end in a defined state when the text
// runs out.
TEST(RtfReportLexer, PeekMatchesAndRanges)
{
    RtfReportToken token;
    RtfReportLexer lexer(token);
    // With allowStar the peek looks through \* at the word behind it, and reports that word's kind
    // if it is known: \bkmkstart gives Object. An unknown word, or allowStar false, leaves Star.
    // Nothing after the star gives Junk.
    struct Case {
        char const* text;
        bool allowStar;
        int kind;
    } const cases[] = {
        {"\\*\\bkmkstart a", true, Kind::Object}, {"\\*\r\n\\fldinst", true, Kind::Skip},
        {"\\*\\unknown", true, Kind::Star},       {"\\*\\bkmkstart", false, Kind::Star},
        {"\r\n\\par", false, Kind::Par},          {"\\*", true, Kind::Junk},
    };
    for (auto const& each : cases) {
        // The lexer is given raw pointers into the text, so the string must live until the last
        // next() of the round.
        std::string text = each.text;
        lexer.start(text.data(), text.data() + text.size());
        EXPECT_EQ(each.kind, lexer.peekKind(each.allowStar)) << each.text;
        // The peeked token is still the next one.
        if (each.kind != Kind::Junk) {
            // After peekKind the first real next() must still succeed. The Junk case is left out
            // because its text has no word after the star.
            ASSERT_TRUE(lexer.next());
            EXPECT_NE(Kind::Junk, token.kind);
        }
    }

    std::string text = "\\pard \\par";
    lexer.start(text.data(), text.data() + text.size());
    ASSERT_TRUE(lexer.next());
    // The blank that belongs to the token is optional in the comparison, but the word must be
    // complete: "\pard " matches "\pard" and not its beginning "\par".
    EXPECT_TRUE(token.matches("\\pard"));
    EXPECT_TRUE(token.matches("\\pard "));
    EXPECT_FALSE(token.matches("\\par"));
    EXPECT_EQ("\\pard ", std::string(token.text().cString()));
    ASSERT_TRUE(lexer.next());
    EXPECT_FALSE(lexer.next());
    // At the end the token is empty and stands at the end of the text, so start still points to a
    // usable position.
    EXPECT_EQ(text.data() + text.size(), token.start);
    EXPECT_EQ(0, token.length);

    // assertionOf returns the text of the failed condition, so these strings follow the wording of
    // the assertions and change with them.
    EXPECT_EQ("s", assertionOf([&] { token.matches(nullptr); }));
    EXPECT_EQ("tail>head", assertionOf([&] { lexer.start(text.data(), text.data()); }));
    // The -1 would show any write. The token is \pard, so cellDef answers false and must leave its
    // argument alone.
    int out = -1;
    lexer.start(text.data(), text.data() + text.size());
    lexer.next();
    EXPECT_FALSE(token.cellDef(out));
    EXPECT_EQ(-1, out);
}

// ---------------------------------------------------------------------------------------------

// Keeps what reaches it and the number of writes.
class TextStream : public com::Stream {
public:
    bool streamCanWrite() override { return true; }
    // Reports the full count as written, so the output never sees a partial write. The number of
    // calls is kept to show how the output gathers its text.
    void write(const void* data, int32_t count, int32_t& written) override
    {
        text.append(static_cast<const char*>(data), size_t(count));
        written = count;
        ++writes;
    }
    // Resets the count along with the text, since both are compared from zero in the next case.
    void clear()
    {
        text.clear();
        writes = 0;
    }
    std::string text;
    int writes = 0;
};

class RtfOutput : public ::testing::Test {
protected:
    // The output holds text back until it is flushed, so reading the stream directly could miss
    // the end of what was written.
    std::string written()
    {
        output.flush();
        return stream->text;
    }
    // Declared before output, which is built from this stream's pointer; members are built in
    // order and destroyed in reverse, so the stream also outlives the output.
    com::Retained<TextStream> stream = makeStream();
    RtfReportOutput output{stream.get()};

private:
    // Static, because it runs as a member initializer while the fixture is still being built.
    static com::Retained<TextStream> makeStream()
    {
        com::Retained<TextStream> made;
        made.adopt(new TextStream());
        return made;
    }
};

TEST_F(RtfOutput, ValuesAreEscapedForRtf)
{
    // Bytes from 0x80 up become \' and two lower-case hex digits. A \r\n pair gives one \line, as
    // does either byte alone. Other control bytes are dropped. The literal with \x7f is split
    // because the b after it would otherwise be read as part of the hex number.
    struct Case {
        std::string value;
        std::string written;
    } const cases[] = {
        {"a{b}c\\d", "a\\{b\\}c\\\\d"},
        // Windows-1252, as the templates declare.
        {"Jos\xe9", "Jos\\'e9"},
        {"\x80 \xff", "\\'80 \\'ff"},
        {"a\tb", "a\\tab b"},
        {"a\r\nb\nc\rd", "a\\line b\\line c\\line d"},
        {"a\x01\x7f"
         "b",
         "ab"},
        {"plain text", "plain text"},
    };
    for (auto const& each : cases) {
        stream->clear();
        // The length is passed beside the pointer, and the output is shared by all cases, so only
        // the stream is cleared between them.
        output.writeText(each.value.data(), int(each.value.size()));
        EXPECT_EQ(each.written, written()) << each.value;
    }
}

TEST_F(RtfOutput, SkippedTemplateKeepsItsShapeButNoText)
{
    // Groups, their formatting and the cell and row marks stay, so that what follows still fits.
    // Text, \par, fields, bookmarks and pictures go: "{\b Hello}\par " becomes "{\b }". A font
    // table or generator group is copied whole. Groups left open at the end of the range are
    // accepted.
    struct Case {
        std::string text;
        std::string copied;
    } const cases[] = {
        {"{\\b Hello}\\par ", "{\\b }"},
        {"{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}x", ""},
        {"{\\*\\bkmkstart a}{\\*\\bkmkend a}", ""},
        {"{\\fonttbl{\\f0 Arial;}}", "{\\fonttbl{\\f0 Arial;}}"},
        {"{\\*\\generator me;}", "{\\*\\generator me;}"},
        {"a\\cell b\\cell\\row ", "\\cell \\cell\\row "},
        {"\\{Name\\} \\'e9\\lquote ", ""},
        {"{\r\nHello}", "{\r\n}"},
        {"{", "{"},
        {"{\\*", "{\\*"},
        {"{\\pict 0a0b", ""},
    };
    for (auto const& each : cases) {
        stream->clear();
        // Sets the position and its group depth without writing. The advance then covers the whole
        // text with skipping on, so what arrives in the stream is what skipping lets through.
        output.setInput(each.text.data(), 0);
        output.advance(each.text.data() + each.text.size(), 0, true);
        EXPECT_EQ(each.copied, written()) << each.text;
    }
    // Not skipping, the template goes unchanged and in one piece with what follows it.
    std::string text = "{\\b Hello}\\par ";
    stream->clear();
    output.setInput(text.data(), 0);
    // Four characters in, the position is just after "{\b " and one group deep, hence depth 1. The
    // second advance starts there, and since the two ranges touch they are expected to leave as
    // one write.
    output.advance(text.data() + 4, 1, false);
    output.advance(text.data() + text.size(), 0, false);
    EXPECT_EQ(text, written());
    EXPECT_EQ(1, stream->writes);
}

// Moving the input from one place to another must leave the written groups balanced, and may only
// go to the same or a shallower depth.
TEST_F(RtfOutput, JumpsCloseGroupsAndFixedWords)
{
    std::string text = "{{x";
    // The input stands at the x, inside two groups. Jumping to the start at depth 0 first writes
    // "}}", the two closing braces at the head of the expected text.
    output.setInput(text.data() + 2, 2);
    output.jumpTo(text.data(), 0);
    output.writeSectionBreak();
    output.writeLineEnd();
    output.writeOpenGroup();
    output.writeCloseGroup();
    EXPECT_EQ("}}\\sect \r\n{}", written());
    EXPECT_EQ(text.data(), output.input());
    EXPECT_EQ(0, output.inputDepth());
    // The depth is now 0, so a jump to depth 1 would need a group that was never opened.
    EXPECT_EQ("_inputDepth>=depth", assertionOf([&] { output.jumpTo(text.data(), 1); }));
}

// ---------------------------------------------------------------------------------------------

RtfReportDocument* parse(std::string const& text, char const* name = "Template")
{
    // The text is wrapped in the block type that the reader takes. Failures come out as
    // exceptions, which the callers catch through failureOf.
    return RtfReportDocument::create(reporttest::templateBlock(text), com::String(name));
}

std::string outline(RtfReportDocument* document)
{
    Lines lines;
    document->dump(lines);
    return lines.text;
}

// The outline without positions: the shape a word processor's upgrade must keep.
std::string shape(std::string const& outline)
{
    // Each block in the outline has a name line and a " - at:" line. Dropping the second kind
    // leaves only the names and their order, such as "section", "paragraph", "sentence".
    std::istringstream in(outline);
    std::string line, result;
    while (std::getline(in, line))
        if (line.rfind(" - at:", 0) != 0)
            result += line + "\n";
    return result;
}

// The message alone, without the context lines.
std::string messageOf(std::string const& text)
{
    // The message is the last line of the trace. Without any line break rfind gives npos, and
    // adding 1 wraps it to 0, so the whole text is returned.
    std::string trace = failureOf([&] { parse(text); });
    return trace.substr(trace.rfind('\n') + 1);
}

// Checks the full context once, then only the message for each way a template can be malformed.
TEST(RtfReportStructure, FailuresNameTheTokenAndItsPlace)
{
    EXPECT_EQ("Structure of template is invalid\n"
              " - Template: Letter\n"
              " - Token: Char, \"H\"\n"
              " - At: 00000007 (7)\n"
              " - Before: \"{\\rtf1 \"\n"
              " - After: \"ello}\"\n"
              "Unexpected token looking for first section",
              failureOf([] { parse("{\\rtf1 Hello}", "Letter"); }));
    // The context is cut to a fixed width: the sixteen characters before \cell begin in the middle
    // of the first \keep, and the run of z after it is shortened too.
    std::string trace =
        failureOf([&] { parse("{\\rtf1 \\sectd \\keep\\keep\\keep\\keep\\cell zzzzzzzzzzzzzzzzzzzz}"); });
    EXPECT_NE(std::string::npos, trace.find(" - Before: \"p\\keep\\keep\\keep\"\n")) << trace;
    EXPECT_NE(std::string::npos, trace.find(" - After: \"zzzzzzzzzzzzzzzz\"\n")) << trace;

    // The message names the level at which reading stopped, so the same stray \cell is reported
    // differently in a section and in a paragraph. Empty text gets the ordinary failure, although
    // the lexer's start would assert on an empty range.
    struct Case {
        char const* text;
        char const* message;
    } const cases[] = {
        {"hello", "File is not of type Rich Text Format"},
        {"", "File is not of type Rich Text Format"},
        {"{\\rtf1", "Report template has no sections!"},
        {"{\\rtf1}", "Report template has no sections!"},
        {"{\\rtf1 \\pard Hello", "Unexpected end of document"},
        {"{\\rtf1 {\\b x}}", "Unexpected token (after open) in base level"},
        {"{\\rtf1 Hello}", "Unexpected token looking for first section"},
        {"{\\rtf1 \\sectd {\\par}}", "Unexpected token (after open) in section"},
        {"{\\rtf1 \\sectd \\cell}", "Unexpected token in Section"},
        {"{\\rtf1 \\pard \\rtf}", "Unexpected token in Paragraph"},
        {"{\\rtf1 \\trowd\\cellx100\\pard\\intbl a\\pard b\\cell\\row}", "Expecting \\intbl in Cell"},
        {"{\\rtf1 \\pard a\\cellx100 b\\par}", "Unexpected token in Sentence"},
        {"{\\rtf1 \\pard a\\} b\\par}", "End token without matching Start"},
        {"{\\rtf1 \\trowd\\cellx100\\pard\\intbl a\\cell\\pard b\\row}", "Expecting \\intbl in Row"},
        {"{\\rtf1 \\trowd\\cellx100\\pard\\intbl a\\cell\\trowd\\cellx100\\pard\\par}",
         "Expecting \\row after \\trowd section at end of row"},
        {"{\\rtf1 \\trowd\\rtlrow\\cellx100\\pard\\intbl a\\cell\\row}", "Unexpected table token"},
        {"{\\rtf1 \\trowd\\cellx100\\pard\\intbl a\\cell\\trowd\\taprtl\\row}", "Unexpected table token"},
        // Input that would loop for ever or break an internal check ends in a failure.
        {"{\\rtf1 \\pard a\\par \\cell}", "Unexpected token in Paragraph"},
        {"{\\rtf1 \\trowd\\cellx100\\pard\\intbl a\\row}", "Unexpected token in Paragraph"},
        {"{\\rtf1 \\sectd {\\footer \\pard a\\sect}\\pard b\\par}", "Unexpected token in Paragraph"},
    };
    for (auto const& each : cases)
        EXPECT_EQ(each.message, messageOf(each.text)) << each.text;

    // Writes 33 cell edges, 100 to 3300. The row format holds 32, and the reader must refuse the
    // 33rd with a message before the format's own assertion is reached.
    std::string wide = "{\\rtf1 \\trowd";
    for (int cell = 1; cell <= 33; ++cell)
        wide += "\\cellx" + std::to_string(cell * 100);
    EXPECT_EQ("Table rows may have at most 32 cells", messageOf(wide + "\\pard\\intbl a\\cell\\row}"));
}

// Compares the complete outlines, positions included, so a change in where a block starts or ends
// is noticed as well as a change in structure.
TEST(RtfReportStructure, TemplatesParseToTheirOutlines)
{
    // With VANTO_UPDATE_GOLDEN=1 the outlines are written first, to be read and checked in.
    for (char const* name : {"word-table", "letter"}) {
        RtfReportDocument* document = parse(readFile(fixture((std::string(name) + ".rtf").c_str())));
        std::filesystem::path golden = fixture((std::string(name) + ".outline").c_str());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when it is read back. With the variable set the comparison below sees the outline just
        // written and therefore cannot show a difference.
        if (platform::system::environmentValue("VANTO_UPDATE_GOLDEN"))
            std::ofstream(golden, std::ios::binary) << outline(document);
        EXPECT_EQ(readFile(golden), outline(document)) << name;
    }
}

TEST(RtfReportStructure, LibreOfficeStillWritesTheShapeWeRead)
{
    // Cleared before use as well as after, so a letter.rtf left by an interrupted run is not taken
    // for the new one. The folder also holds the profile, which keeps the conversion apart from
    // the user's own settings.
    std::filesystem::path folder = reporttest::temporaryPath("rtf-fodt");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_EQ(
        0,
        reporttest::runTool({"soffice", "-env:UserInstallation=file://" + folder.string() + "/profile", "--headless",
                             "--convert-to", "rtf", "--outdir", folder.string(), fixture("letter.fodt").string()})
            .exitCode);
    // Read before the folder is removed. A missing file would read as "", which the next assertion
    // catches before it is parsed.
    std::string fresh = readFile(folder / "letter.rtf");
    std::filesystem::remove_all(folder);
    ASSERT_FALSE(fresh.empty());
    // Only the shape is compared, as the byte positions shift with every difference in what
    // LibreOffice writes around the text.
    EXPECT_EQ(shape(readFile(fixture("letter.outline"))), shape(outline(parse(fresh))));
}

TEST(RtfReportStructure, ShapesOfParagraphsTablesAndFooters)
{
    // A \pard inside a paragraph starts the next one.
    RtfReportDocument* document = parse("{\\rtf1 \\pard Hello \\{Name\\}\\pard World\\par}");
    // The qualified name picks the list base whose first() is meant; the same form is used for
    // paragraphs and footers below.
    auto* section = document->RtfReportDocument::Sections::first();
    ASSERT_TRUE(section->isSection());
    auto* body = static_cast<RtfReportSection*>(section);
    ASSERT_EQ(2, body->RtfReportParagraphContainer::Items::count());
    auto* first = static_cast<RtfReportParagraph*>(body->RtfReportParagraphContainer::Items::first());
    // "Hello " and the escaped statement are separate sentences of one paragraph. The statement's
    // text is "Name" without its braces, while its end lies behind the closing one.
    ASSERT_EQ(2, first->Sentences::count());
    RtfReportSentence* statement = first->Sentences::last();
    EXPECT_TRUE(statement->isStatement());
    EXPECT_EQ("Name", std::string(statement->text().cString()));
    // It ends just after the escaped closing brace.
    EXPECT_EQ("\\}", std::string(statement->end() - 2, 2));

    // Spaces are blank; a picture is not.
    auto sentences = [](char const* text) {
        // Counts only in the first paragraph of the first section, which is all that these
        // one-paragraph templates have.
        auto* doc = parse(text);
        return static_cast<RtfReportSection*>(doc->RtfReportDocument::Sections::first())
            ->RtfReportParagraphContainer::Items::first()
            ->nonBlankSentenceCount();
    };
    EXPECT_EQ(0, sentences("{\\rtf1 \\pard    \\tab \\par}"));
    EXPECT_EQ(1, sentences("{\\rtf1 \\pard  {\\pict 0a0b} \\par}"));

    // A table followed by \sect ends where its last row ends.
    document = parse("{\\rtf1 \\trowd\\cellx100\\pard\\intbl a\\cell\\row\\sect}");
    // Both the position and the depth must agree with the last row, since a copy of the table's
    // range stops there and the \sect has to stay outside it.
    body = static_cast<RtfReportSection*>(document->RtfReportDocument::Sections::first());
    auto* table = body->RtfReportParagraphContainer::Items::first();
    ASSERT_TRUE(table->isTable());
    auto* row = static_cast<RtfReportTable*>(table)->RowItems::last();
    ASSERT_TRUE(row->isRow());
    EXPECT_EQ(row->end(), table->end());
    EXPECT_EQ(row->endDepth(), table->endDepth());

    // A header group ends after its brace, at the depth before it; \par does not take its brace.
    document = parse("{\\rtf1 \\sectd{\\header\\pard\\plain {\\loch text}\\par }\\pard body\\par}");
    // A \header is lexed as the Footer kind, so it is found in the Footers list. Its paragraph
    // belongs to the header, and the section itself counts only the one with "body".
    body = static_cast<RtfReportSection*>(document->RtfReportDocument::Sections::first());
    RtfReportFooter* footer = body->Footers::first();
    ASSERT_TRUE(footer);
    EXPECT_EQ('}', footer->end()[-1]);
    EXPECT_EQ(0, footer->endDepth());
    EXPECT_EQ(1, body->RtfReportParagraphContainer::Items::count());
}

// ---------------------------------------------------------------------------------------------

TEST(RtfReportDocument, FindingAndMarkingRepeatedBlocks)
{
    // Two \sect marks give three sections, called a, b and c here after their text.
    RtfReportDocument* document = parse("{\\rtf1 \\pard a\\par\\sect \\pard b\\par\\sect \\pard c\\par}");
    std::vector<RtfReportSection*> sections;
    // The cast needs no check yet because no markers have been inserted. Later walks over this
    // list would meet markers that are not sections.
    for (auto* item = document->RtfReportDocument::Sections::first(); item; item = item->next())
        sections.push_back(static_cast<RtfReportSection*>(item));
    ASSERT_EQ(3u, sections.size());
    RtfReportSection* found = sections[0];
    // The span counts the starting section, so a span of 1 from b ends at b itself.
    EXPECT_TRUE(document->findSection(found, sections[1], 1));
    EXPECT_EQ(sections[1], found);
    com::Retained<ReportStatementRtfSections> statement;
    statement.adopt(new ReportStatementRtfSections(nullptr));
    // The order is now a, start marker, b, end marker, c, with both markers carrying the same
    // statement.
    document->insertSectionsBefore(statement.get(), sections[1]);
    document->insertSectionsEndAfter(statement.get(), sections[1]);
    // Markers between sections are not counted.
    EXPECT_TRUE(document->findSection(found, sections[0], 3));
    EXPECT_EQ(sections[2], found);
    // From b only two sections are left, so a span of 3 fails and also sets found to null,
    // replacing the c from the call before.
    EXPECT_FALSE(document->findSection(found, sections[1], 3));
    EXPECT_EQ(nullptr, found);
    com::Retained<RtfReportSection> stranger;
    stranger.adopt(new RtfReportSection());
    // A section outside the document is simply not found, whereas a span below 1 is an assertion.
    // Inserting beside such a section asserts as well, as checked further down.
    EXPECT_FALSE(document->findSection(found, stranger.get(), 1));
    EXPECT_EQ("spanning>=1", assertionOf([&] { document->findSection(found, sections[0], 0); }));

    RtfReportSection* head = nullptr;
    // The call hands back the first section through head, here a. It may be done once only:
    // afterwards the first item is a marker, and the second call asserts on that.
    document->insertSectionsAtHead(statement.get(), head);
    EXPECT_EQ(sections[0], head);
    EXPECT_EQ("head->isSection(starting)", assertionOf([&] { document->insertSectionsAtHead(statement.get(), head); }));
    RtfReportSection* tail = nullptr;
    // The mirror of the call at the head: tail receives c, and the end marker becomes the last
    // item of the document.
    document->insertSectionsEndAtTail(statement.get(), tail);
    EXPECT_EQ(sections[2], tail);
    EXPECT_TRUE(document->RtfReportDocument::Sections::last()->isSectionsEnd());
    EXPECT_EQ("beforeItem->_parent==this",
              assertionOf([&] { document->insertSectionsBefore(statement.get(), stranger.get()); }));

    // One \trowd serves all three rows, so the first and the last row must share the same setting
    // object.
    std::string rows = "\\trowd\\cellx100 ";
    for (char name : std::string("abc"))
        rows += std::string("\\pard\\intbl ") + name + "\\cell\\row ";
    document = parse("{\\rtf1 " + rows + "\\pard x\\par}");
    auto* table =
        static_cast<RtfReportTable*>(static_cast<RtfReportSection*>(document->RtfReportDocument::Sections::first())
                                         ->RtfReportParagraphContainer::Items::first());
    std::vector<RtfReportRow*> tableRows;
    // The row list also holds items that are not rows, so isRow has to be asked before the cast.
    for (auto* item = table->RowItems::first(); item; item = item->next())
        if (item->isRow())
            tableRows.push_back(static_cast<RtfReportRow*>(item));
    ASSERT_EQ(3u, tableRows.size());
    EXPECT_EQ(tableRows[0]->setting(), tableRows[2]->setting());
    RtfReportRow* last = nullptr;
    RtfReportRow* next = nullptr;
    // Gives the last row of the span and the row after it. Two rows from a end at b with c next;
    // two from b end at c with nothing next, which is a null and still a success. Three from b run
    // out of rows.
    EXPECT_TRUE(table->findRows(last, next, tableRows[0], 2));
    EXPECT_EQ(tableRows[1], last);
    EXPECT_EQ(tableRows[2], next);
    EXPECT_TRUE(table->findRows(last, next, tableRows[1], 2));
    EXPECT_EQ(tableRows[2], last);
    EXPECT_EQ(nullptr, next);
    EXPECT_FALSE(table->findRows(last, next, tableRows[1], 3));
    com::Retained<ReportStatementRtfList> list;
    list.adopt(new ReportStatementRtfList(nullptr));
    // Solid is what a list statement starts with when no separator has been given.
    EXPECT_EQ(ReportStatementRtfList::Solid, list->separator);
    // Both marks are placed around the same row, giving a, list, b, list end, c. The item before b
    // is therefore the list's mark and not row a.
    table->insertRowList(list.get(), tableRows[1]);
    table->insertRowEndList(list.get(), tableRows[1]);
    EXPECT_TRUE(tableRows[1]->previous()->isListOf(list.get()));
    // A block may not leave the block around it.
    EXPECT_FALSE(table->findRows(last, next, tableRows[0], 3));
    // Row a alone ends before the list around b begins, so this shorter span is still found.
    EXPECT_TRUE(table->findRows(last, next, tableRows[0], 1));
    EXPECT_EQ("list!=0", assertionOf([&] { table->insertRowList(nullptr, tableRows[0]); }));
    list->setFirstRow(tableRows[1]);
    list->setLastRow(tableRows[1]);
}

TEST(RtfReportDocument, OutlinePositions)
{
    // A tab byte where the reader passes over it: in a starred group.
    RtfReportDocument* document = parse("{\\rtf1 \\pard{\\*\\x\t}b\r\n\\par}");
    // A start line shows the eight characters from its position, an end line the eight before it.
    // The sentence starts at 12, the brace, and ends at 22, past the line end. The tab is printed
    // as \009, and \r\n counts among the eight but is not printed, which leaves six for the end of
    // the sentence.
    EXPECT_EQ("section\n"
              " - at:     7 depth: 0 has: \"\\pard{\\*\"\n"
              "paragraph\n"
              " - at:     7 depth: 0 has: \"\\pard{\\*\"\n"
              "sentence\n"
              " - at:    12 depth: 0 has: \"{\\*\\x\\009}b\"\n"
              "end sentence\n"
              " - at:    22 depth: 0 has: \"*\\x\\009}b\"\n"
              "end paragraph\n"
              " - at:    26 depth: 0 has: \"}b\\par\"\n"
              "end section\n"
              " - at:    26 depth: 0 has: \"}b\\par\"\n",
              outline(document));
}

// unrtf, a reader of its own, takes a template whose body was skipped as RTF with no text left.
TEST(RtfReportOutput, SkippedBodyStillReadsAsRtf)
{
    // Runs the real templates through the skipping copy, where the small cases above cover only
    // single constructs.
    for (char const* name : {"word-table.rtf", "letter.rtf"}) {
        RtfReportDocument* document = parse(readFile(fixture(name)));
        const char* begin = document->textBegin();
        const char* end = document->textEnd();
        const char* body = document->RtfReportDocument::Sections::first()->start();
        const char* last = end;
        // Walks back over whatever follows the final brace, so that last ends just behind it and
        // last - 1 is the brace itself.
        while (last > begin && *(last - 1) != '}')
            --last;
        ASSERT_GT(last, body);
        com::Retained<TextStream> stream;
        stream.adopt(new TextStream());
        {
            // The inner block ends the output's life before stream->text is read; no flush is
            // called here, so the held text has to arrive by then.
            RtfReportOutput output(stream.get());
            output.setInput(begin, 0);
            // Three ranges: everything before the first section is copied, the body is skipped,
            // and the final brace with what follows is copied again. Without the last copy the
            // outer group would stay open.
            output.advance(body, 0, false);
            output.advance(last - 1, 0, true);
            output.advance(end, 0, false);
        }
        EXPECT_EQ(0, reporttest::rtfGroupBalance(stream->text)) << name;
        std::filesystem::path file = reporttest::temporaryPath("skipped.rtf");
        std::ofstream(file, std::ios::binary) << stream->text;
        platform::CapturedRun read = reporttest::runTool({"unrtf", "--text", file.string()});
        std::filesystem::remove(file);
        // Checked before the words, because a reader that failed and printed nothing would also
        // contain none of them.
        EXPECT_EQ(0, read.exitCode) << name;
        std::string const& text = read.output;
        for (char const* word : {"Dear", "Result", "Yours", "Module", "sincerely"})
            EXPECT_EQ(std::string::npos, text.find(word)) << name << ": " << word << "\n" << text;
    }
}

// ---------------------------------------------------------------------------------------------

com::Retained<RtfReportRowFormat> rowOf(int left, std::vector<int> edges, int topStyle = 0, int bottomStyle = 0)
{
    // Builds a row from its left edge and the right edges of its cells; each cell begins where the
    // one before ends. All cells get the same top and bottom preset, and 0 means no line.
    com::Retained<RtfReportRowFormat> row = RtfReportRowFormat::create();
    row->left = left;
    for (int edge : edges) {
        com::Retained<RtfReportCellFormat> cell = RtfReportCellFormat::create();
        cell->rightEdge = edge;
        cell->border(rtfReportCellBorder::Top).setPreset(topStyle);
        cell->border(rtfReportCellBorder::Bottom).setPreset(bottomStyle);
        row->addCell(cell.get());
    }
    return row;
}

TEST(RtfReportRowFormat, RenderingInterningAndPresets)
{
    com::Retained<RtfReportRowFormat> row = rowOf(0, {2000});
    row->gap = 108;
    row->border(rtfReportRowBorder::Top).setPreset(3);
    // The text is built by render() from the fields as they stand, so it comes after they are set.
    // Borders without a line leave no words: only the row's top is written here.
    row->render();
    EXPECT_EQ("\r\n\\trowd\\trgaph108\\trleft0\\trbrdrt\\brdrs\\brdrw10\r\n\\clvertalt\\cltxlrtb\\cellx2000\r\n",
              std::string(row->text().cString()));

    RtfReportDocument* document = parse("{\\rtf1 \\pard a\\par}");
    // The document keeps a copy of its own, so the address differs from the row's, and an equal
    // format later gets that same copy. Changing the shading of row leaves the copy alone and
    // leads to a second entry, which makes the count 2.
    RtfReportRowFormat const* interned = document->internRowFormat(*row);
    EXPECT_NE(row.get(), interned);
    EXPECT_EQ(interned, document->internRowFormat(*row));
    row->cell(0).shading = 20;
    EXPECT_NE(interned, document->internRowFormat(*row));
    EXPECT_EQ(2, document->rowFormatCount());

    struct Case {
        int preset;
        char const* written;
    } const presets[] = {
        {1, "\\x\\brdrdot\\brdrw10"},
        {2, "\\x\\brdrdash\\brdrw10"},
        {3, "\\x\\brdrs\\brdrw10"},
        {4, "\\x\\brdrs\\brdrw30"},
        {5, "\\x\\brdrs\\brdrw10\\brdrcf16"},
        {6, "\\x\\brdrs\\brdrw10\\brdrcf15"},
        {0, ""},
    };
    for (auto const& each : presets) {
        // Preset 3 is set first so that each preset has to replace every part of an earlier one.
        // Preset 0 must then write nothing at all, and 4 must change the width from 10 to 30.
        RtfReportBorderFormat border;
        border.setPreset(3);
        border.setPreset(each.preset);
        com::String text;
        border.write(text, "x");
        EXPECT_EQ(each.written, std::string(text.cString())) << each.preset;
    }

    // Width and colour count only when there is a line. With no style, or with None on both sides,
    // a width of 30 or a colour of 4 makes no difference; once both are Single, the same values
    // make them unequal.
    RtfReportBorderFormat a, b;
    b.width = 30;
    EXPECT_TRUE(a.equals(b));
    a.style = b.style = RtfReportBorderFormat::None;
    a.colour = 4;
    EXPECT_TRUE(a.equals(b));
    a.style = b.style = RtfReportBorderFormat::Single;
    EXPECT_FALSE(a.equals(b));

    // The loop tries 33 cells. The first 32 fill the array, and the last one must hit the
    // assertion before anything is written past its end.
    EXPECT_EQ("_cellCount<sizeOfArray(_cell)", assertionOf([] {
                  com::Retained<RtfReportRowFormat> wide = RtfReportRowFormat::create();
                  for (int cell = 0; cell <= 32; ++cell)
                      wide->addCell(RtfReportCellFormat::create().get());
              }));
    // This row was built with the single edge 2000, so 0 is its only valid index.
    EXPECT_EQ("index>=0 && index<_cellCount", assertionOf([&] { row->cell(1); }));
}

TEST(RtfReportRowFormat, BordersMergeWhereRowsMeet)
{
    RtfReportBorderFormat single, heavy, none, merged;
    single.setPreset(3);
    heavy.setPreset(4);
    // The first argument is the upper row's border, the second the lower row's. Where only one of
    // them has a line, that line is the result, whichever side it is on.
    merged.merge(single, none);
    EXPECT_TRUE(merged.equals(single));
    merged.merge(none, heavy);
    EXPECT_TRUE(merged.equals(heavy));
    // Two different lines: the upper row's is kept.
    merged.merge(heavy, single);
    EXPECT_TRUE(merged.equals(heavy));

    RtfReportBorderMerge merge;
    // A top row is required before segments can be computed. The bottom one may be null, as used
    // further down.
    EXPECT_EQ("_top!=0", assertionOf([&] { merge.computeSegments(); }));
    // The rows are shifted by 500 so that their edges interleave. The upper row's bottom lines
    // have width 10 and the lower row's top lines width 30, which tells from the width alone whose
    // line was taken.
    auto top = rowOf(0, {1000, 2000}, 0, 3);
    auto bottom = rowOf(500, {1500, 2500}, 4, 0);
    merge.setTop(top.get());
    merge.setBottom(bottom.get());
    merge.computeSegments();
    std::string segments;
    for (int index = 0; index < merge.segmentCount(); ++index)
        segments +=
            std::to_string(merge.segmentRight(index)) + ":" + std::to_string(merge.segmentBorder(index).width) + " ";
    EXPECT_EQ(0, merge.leftEdge());
    // Every edge of either row starts a new segment. From 0 to 500 there is only the upper row,
    // from 500 to 2000 both meet and the upper row's 10 is kept, and from 2000 to 2500 only the
    // lower row is left with its 30.
    EXPECT_EQ("500:10 1000:10 1500:10 2000:10 2500:30 ", segments);

    // A span covered equally by two segments takes the left one.
    auto even = rowOf(0, {30, 60});
    // Two cells of 30 each, with width 10 on the left and 30 on the right, so the span from 0 to
    // 60 is shared equally and only the tie rule decides.
    even->cell(1).border(rtfReportCellBorder::Bottom).setPreset(4);
    even->cell(0).border(rtfReportCellBorder::Bottom).setPreset(3);
    merge.setTop(even.get());
    // With no row below, the segments come from the bottom borders of the upper row alone.
    merge.setBottom(nullptr);
    merge.computeSegments();
    RtfReportBorderFormat picked;
    merge.pickBorder(picked, 0, 60);
    EXPECT_EQ(10, picked.width);
    RtfReportBorderFormat untouched;
    // The span lies wholly to the left of the row, so no segment covers it and the border passed
    // in keeps its initial state.
    merge.pickBorder(untouched, -100, -50);
    EXPECT_EQ(0, untouched.style);

    // Rows that do not meet: the gap between them gets no border.
    auto left = rowOf(0, {1000}, 0, 3);
    auto right = rowOf(2000, {3000}, 3, 0);
    merge.setTop(left.get());
    merge.setBottom(right.get());
    merge.computeSegments();
    ASSERT_EQ(3, merge.segmentCount());
    EXPECT_EQ(2000, merge.segmentRight(1));
    EXPECT_EQ(0, merge.segmentBorder(1).style);
    // The merged borders are written into a copy, so the row used for merging stays as it was. Its
    // one cell covers 0 to 1000, where only its own single line exists, and gets that line back.
    auto copy = RtfReportRowFormat::create(*left);
    merge.applyToBottom(*copy);
    EXPECT_EQ(RtfReportBorderFormat::Single, copy->cell(0).border(rtfReportCellBorder::Bottom).style);
}

}  // namespace rtf_report_test
