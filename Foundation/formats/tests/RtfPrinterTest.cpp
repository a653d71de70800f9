/*
 * Prints small pieces of RTF through RtfPrinter and compares the bytes that reach its stream, then
 * has outside tools read one whole document back. A Printed ties an autorelease scope, a recording
 * stream and a printer together, so most tests just call the printer and compare text(). The
 * printer buffers, which is why text() flushes before it joins the recorded writes. Measures go in
 * as millimetres or points and come out as twips, with 567 twips for 10 mm, and many of the
 * expected numbers follow from that.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OutsideTool.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "formats/COMWord.h"
#include "formats/RtfPrinter.h"
#include "io/comMemoryStream.h"
#include "io/filePath.h"
#include "platform/System.h"

namespace rtf_printer_test {

using ole::COMWordApplication;
using rtf::RtfPrinter;
using rtf::RtfStyle;

// Collects what the printer hands to its stream, one write at a time.
class RecordingStream : public com::Stream {
public:
    // One element for each write call, so a test can check the sizes of the buffers as well as the
    // joined text.
    std::vector<std::string> writes;
    bool streamCanWrite() override { return true; }
    void write(const void* data, int32_t count, int32_t& written) override
    {
        // Copies the bytes, so the record does not depend on what the caller does with its buffer
        // afterwards.
        writes.emplace_back(static_cast<const char*>(data), size_t(count));
        // Reports the whole count as taken; a short write is never simulated.
        written = count;
    }
    std::string all() const
    {
        std::string text;
        for (const std::string& piece : writes)
            text += piece;
        return text;
    }
};

// The scope is the first member, so it is built before the stream and the printer and destroyed
// after them. The default style is the one most expected texts rest on: portrait A4 with margins
// of 567 twips.
struct Printed {
    com::AutoreleaseScope scope;
    RecordingStream* stream = new RecordingStream();
    RtfPrinter* printer;
    explicit Printed(const RtfStyle& style = RtfStyle())
    {
        printer = RtfPrinter::create(stream, style);
        // Gives up the creating reference. The stream pointer is still used later, so it relies on
        // the printer holding a reference of its own.
        stream->release();
    }
    // Returns everything written since construction, not just what came since an earlier call.
    std::string text()
    {
        printer->flush();
        return stream->all();
    }
};

// A pair of CR and LF in either order is one line break, and so is a lone CR. A tilde is markup
// before b or n, and stays text before another letter or at the end. Tab, DEL and bytes above
// ASCII become a hex escape followed by CR LF, as in E9 to \'e9.
TEST(RtfPrinter, EscapesTextAndBoldMarkup)
{
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"a{b}\\c", "a\\{b\\}\\\\c"},
        {"one\n\rtwo", "one\\line\r\ntwo"},
        {"one\r\ntwo\rthree", "one\\line\r\ntwo\\line\r\nthree"},
        {"~bTotal~n", "\\b Total\\b0 "},
        {"x~", "x~"},
        {"~x", "~x"},
        {"caf\xe9", "caf\\'e9\r\n"},
        {"a\tb", "a\\'09\r\nb"},
        {std::string("\x7f", 1), "\\'7f\r\n"},
    };
    for (const Case& c : cases) {
        Printed p;
        // Passes the length explicitly, so the text is not measured by a terminating NUL.
        p.printer->writeText(c.in.data(), int(c.in.size()));
        EXPECT_EQ(p.text(), c.out) << c.in;
    }
}

// One backslash in the input becomes two in the shown text, and each of those is escaped once
// more, so four reach the file.
TEST(RtfPrinter, DoubledTextShowsTwoBackslashesForOne)
{
    Printed p;
    p.printer->writeDoubledCText("C:\\x");
    EXPECT_EQ(p.text(), "C:\\\\\\\\x");
}

// Other characters turn into underscores, by the same rule for the start, the end and the
// references. "Sec 1.2" is Sec_1_2 in all three places, so a reference still meets its bookmark.
TEST(RtfPrinter, BookmarksAndFieldsNameOnlyLettersAndDigits)
{
    Printed p;
    p.printer->bookmarkStart("Sec 1.2");
    p.printer->bookmarkEnd("Sec 1.2");
    p.printer->pageReference("Sec 1.2");
    p.printer->bookmarkReference("a-b");
    EXPECT_EQ(p.text(),
              "{\\*\\bkmkstart Sec_1_2}{\\*\\bkmkend Sec_1_2}{\\field{\\*\\fldinst PAGEREF Sec_1_2}}"
              "{\\field{\\*\\fldinst REF a_b \\\\h}}");
}

TEST(RtfPrinter, DocumentHeaderOfAnEnvelope)
{
    RtfStyle style;
    style.page = RtfStyle::DlEnvelopeLandscape;
    style.firstPageTray = true;  // envelopes always come from the envelope bin
    Printed p(style);
    p.printer->beginDocument();
    p.printer->endDocument();
    // Reads the stream without a flush of its own, so this also shows that endDocument sends out
    // what is buffered.
    std::string text = p.stream->all();
    // A search from position 0 backwards can match just at the start, so this checks a prefix.
    EXPECT_EQ(text.rfind("{\\rtf1\\ansi \\deff2\\deflang1033{\\fonttbl\r\n{\\f0\\froman", 0), 0u);
    EXPECT_NE(text.find("{\\colortbl;\r\n\\red0\\green0\\blue0;\r\n"), std::string::npos);
    EXPECT_NE(text.find("\\red192\\green192\\blue192;\r\n}\r\n{\\stylesheet\r\n{\\f2\\fs22 \\snext0 Normal;}"
                        "{\\*\\cs10 \\additive Default Paragraph Font;}\r\n}\r\n"),
              std::string::npos);
    // The envelope measures 220 by 110 mm: 22 * 567 = 12474 and 11 * 567 = 6237 twips.
    EXPECT_NE(text.find("\\landscape\r\n\\paperw12474\\paperh6237\r\n\\margl567\\margr567\\margt567\\margb567\r\n"
                        "\\widowctrl\\ftnbj\\aenddoc\\formshade\\fet0\r\n\\sectd\r\n"
                        "\\headery567\\footery567\\linex0\\colsx709\\endnhere\r\n\\binfsxn5\\binsxn5\r\n}\r\n"),
              std::string::npos);
}

// The tray words come from the style in force before the section, here the base with its
// other-pages tray, while the page size and margins come from the new style. After the call the
// new style's tray setting is the current one.
TEST(RtfPrinter, SectionsWriteTheTraysInForceThenSwitch)
{
    RtfStyle base;
    base.otherPagesTray = true;
    Printed p(base);
    RtfStyle landscape;
    landscape.page = RtfStyle::A4Landscape;
    landscape.leftMargin = 1134;
    landscape.size = 40;  // not taken by a section
    p.printer->beginSection(landscape);
    EXPECT_EQ(p.text(),
              "\\sect\r\n\\sectd\r\n\\headery567\\footery567\\linex0\\colsx709\\endnhere\r\n"
              "\\binfsxn15\\binsxn260\r\n\\lndscpsxn\r\n\\pgwsxn16838\\pghsxn11906\r\n"
              "\\marglsxn1134\\margrsxn567\\margtsxn567\\margbsxn567\r\n");
    // 16838 - 1134 - 567 leaves 15137 twips between the margins.
    EXPECT_EQ(p.printer->textWidth(), 16838 - 1134 - 567);
    // The text size remains the base style's 22 half-points, though the section's style asked for
    // 40.
    EXPECT_EQ(p.printer->style().size, 22);
    EXPECT_FALSE(p.printer->style().otherPagesTray);

    p.printer->nextSection();  // back to the base style
    EXPECT_EQ(p.printer->paperWidth(), 11906);
    EXPECT_TRUE(p.printer->style().otherPagesTray);
}

TEST(RtfPrinter, ParagraphsTabsAndBorders)
{
    Printed p;
    // Must be set before the paragraph begins, as \keepn is written with the paragraph's opening
    // words.
    p.printer->keepWithNext = true;
    p.printer->beginDefaultParagraph();
    // 50 mm gives 2835 twips. Alignment 2 writes \tqc and leader 1 writes \tldot; the next stop,
    // with alignment 0 and leader 9, writes its position alone.
    p.printer->addTabStop(50, 2, 1);
    p.printer->addTabStop(10, 0, 9);
    EXPECT_TRUE(p.printer->writeParagraphBorder("\\brdrb", 4));
    // A border kind that is not accepted returns false and leaves no trace in the output: \brdrt
    // is missing from the text below.
    EXPECT_FALSE(p.printer->writeParagraphBorder("\\brdrt", 6));
    p.printer->writeGroup("i", "x{y}");
    p.printer->endParagraph();
    EXPECT_EQ(p.text(),
              "\\pard\\plain\\keepn\\f2\\fs22\r\n\\tqc\\tldot\\tx2835\r\n\\tx567\r\n"
              "\\brdrb\\brdrs\\brdrw5\\brdrcf16{\\i x\\{y\\}}\r\n\\par\r\n");
}

// The fixed column takes 20 mm, 1134 of the 10772 twips between the margins. The remaining 9638
// are shared 1 to 3, giving 2409 and 7229, and the three widths add up to 10772 again with no twip
// lost to rounding.
TEST(RtfPrinter, ProportionalColumnsShareTheRoomLeft)
{
    Printed p;
    p.printer->resetColumns();
    p.printer->addColumn(20, 0, 0);
    p.printer->addWeightedColumn(1, 0, 0);
    p.printer->addWeightedColumn(3, 0, 0);
    p.printer->beginRow(0, false);
    EXPECT_EQ(p.printer->column(0).width, 1134);
    EXPECT_EQ(p.printer->column(1).width, 2409);
    EXPECT_EQ(p.printer->column(2).width, 7229);
    EXPECT_EQ(p.printer->column(2).rightEdge, 11906 - 567 - 567);
    EXPECT_EQ(p.printer->tableWidth(), 10772);

    p.printer->resetColumns();
    // A width of zero makes the column proportional, and its width then reads 10 before a row has
    // been laid out.
    p.printer->addColumn(0, 0, 0);
    EXPECT_TRUE(p.printer->column(0).proportional);
    EXPECT_EQ(p.printer->column(0).width, 10);
}

// Column layout, vertical alignment and row height are set first because they are part of the row
// definition that precedes the cells. 12 points become 240 twips, and 30 mm put the first edge at
// 1701. The centring word appears on the second cell alone, and text after the row lands outside
// its closing brace.
TEST(RtfPrinter, RowsAndCells)
{
    Printed p;
    p.printer->defineTwoColumns(30, 0, 1);
    p.printer->setLastColumnVerticalAlignment(1);
    p.printer->setRowHeightPoints(12);
    p.printer->twoCellRow("Name", "A & B", 2, true);
    p.printer->writeString("after");
    EXPECT_EQ(p.text(),
              "{\\trowd\\trqr\\trgaph15\\trrh240\\trleft-15\r\n"
              "\\clshdng1000\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10"
              "\\clbrdrb\\brdrdot\\brdrw10\\cellx1701\r\n"
              "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10"
              "\\clbrdrb\\brdrdot\\brdrw10\\clvertalc\\cellx10772\r\n"
              "\\intbl{\r\n{Name\r\n\\cell}\r\n{A & B\r\n\\cell}\r\n}\\row}\r\nafter");
    EXPECT_FALSE(p.printer->inTable());
}

// A count of 0 leaves the third cell empty, 1 reads "1 record" and 7 reads "7 record(s)".
// Comparing the tail of the output ties that text to the last cell of the row.
TEST(RtfPrinter, TitleRowCountsRecords)
{
    for (int count : {0, 1, 7}) {
        Printed p;
        p.printer->titleRow("Title", "Sub", count);
        std::string text = p.text();
        const char* third = count == 0 ? "{\r\n\\cell}\r\n}\\row}\r\n"
            : count == 1               ? "{1 record\r\n\\cell}\r\n}\\row}\r\n"
                                       : "{7 record(s)\r\n\\cell}\r\n}\\row}\r\n";
        EXPECT_NE(text.find("\\intbl{\r\n\\b\\fs28\r\n{Title\r\n\\cell}\r\n{Sub\r\n\\cell}\r\n"), std::string::npos);
        EXPECT_EQ(text.substr(text.size() - std::strlen(third)), third) << count;
        EXPECT_NE(text.find("\\cellx1701\r\n"), std::string::npos);
        EXPECT_NE(text.find("\\cellx12304\r\n"), std::string::npos);
        EXPECT_NE(text.find("\\cellx14572\r\n"), std::string::npos);
    }
}

// The second row starts with \intbl and no new \trowd, so it uses the definition written for the
// first. The group opened by the header row is closed by endRow, not by nextRow.
TEST(RtfPrinter, NextRowKeepsTheRowGroupOpen)
{
    Printed p;
    p.printer->resetColumns();
    p.printer->addColumn(10, 0, 0);
    p.printer->beginHeaderRow(0, false);
    p.printer->cell("a");
    p.printer->nextRow();
    p.printer->cellFormat("%d", 2);
    p.printer->endRow();
    EXPECT_EQ(p.text(),
              "{\\trowd\\trgaph15\\trleft-15\\trhdr\r\n\\cellx567\r\n\\intbl{\r\n{a\r\n\\cell}\r\n"
              "}\\row\r\n\\intbl{\r\n{2\r\n\\cell}\r\n}\\row}\r\n");
}

TEST(RtfPrinter, TablesHoldAtMostThirtyTwoColumns)
{
    Printed p;
    p.printer->resetColumns();
    for (int i = 0; i < RtfPrinter::MaximumColumns; ++i)
        p.printer->addColumn(5, 0, 0);
    // The refused column is not counted, so the table keeps its valid columns after the exception.
    EXPECT_THROW(p.printer->addColumn(5, 0, 0), e::OutOfBounds);
    EXPECT_EQ(p.printer->columnCount(), RtfPrinter::MaximumColumns);
}

// Two full buffers of 4096 bytes leave 10000 - 8192 = 1808 bytes, and endDocument adds three of
// its own before sending the rest, 1811 in all.
TEST(RtfPrinter, StreamSeesWholeBuffersExceptTheLast)
{
    Printed p;
    std::string text(10000, 'x');
    p.printer->writeCText(text.c_str());
    p.printer->endDocument();
    ASSERT_EQ(p.stream->writes.size(), 3u);
    EXPECT_EQ(p.stream->writes[0].size(), 4096u);
    EXPECT_EQ(p.stream->writes[1].size(), 4096u);
    EXPECT_EQ(p.stream->writes[2].size(), 10000u - 8192u + 3u);
}

TEST(RtfPrinter, MillimetreConversions)
{
    EXPECT_EQ(RtfStyle::millimetresToTwips(10), 567);
    EXPECT_EQ(RtfStyle::millimetresToTwips(20), 1134);
    // One millimetre is about 56.7 twips, so the result is rounded rather than cut to 56.
    EXPECT_EQ(RtfStyle::millimetresToTwips(1), 57);
    EXPECT_EQ(RtfStyle::twipsToMillimetres(567), 10);
}

// A document using every feature, read back by outside tools: LibreOffice turns it into PDF
// (through the system's own conversion), pdftotext shows the texts in order, unrtf parses it.
TEST(RtfPrinter, WholeDocumentConvertsToPdf)
{
    // Takes in the objects the create calls return; none of them is released by hand here.
    com::AutoreleaseScope scope;
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("vanto-rtf-" + std::to_string(platform::system::processId()));
    fs::create_directories(folder);
    std::string rtf = (folder / "report.rtf").string();
    std::string pdf = (folder / "report.pdf").string();

    com::MemoryStream* stream = com::MemoryStream::create(0);
    RtfStyle wide;  // the title row is wider than a portrait page
    wide.page = RtfStyle::A4Landscape;
    RtfPrinter* printer = RtfPrinter::create(stream, wide);
    printer->beginDocument();
    printer->beginInfo();
    printer->endInfo();
    printer->beginHeader();
    printer->beginDefaultParagraph();
    printer->writeCText("Header Alpha");
    printer->endParagraph();
    printer->endHeader();
    printer->beginFooter();
    printer->beginDefaultParagraph();
    printer->writeCText("Footer Omega");
    printer->endParagraph();
    printer->endFooter();
    printer->titleRow("Report", "All intakes", 2);
    printer->beginParagraphWithSize(24);
    printer->bookmarkStart("First one");
    printer->writeCText("~bBravo~n caf\xe9 {braces}");
    printer->bookmarkEnd("First one");
    printer->endParagraph();
    printer->beginDefaultParagraph();
    printer->addTabStop(80, 1, 1);
    printer->writeCText("Charlie");
    printer->tab();
    printer->writeCText("page ");
    printer->pageReference("First one");
    printer->endParagraph();
    printer->resetColumns();
    printer->addColumn(40, 500, 1);
    printer->addWeightedColumn(1, 0, 1);
    printer->beginRow(1, false);
    printer->cell("Delta");
    printer->cell("Echo");
    printer->nextRow();
    printer->cell("Foxtrot");
    printer->cell("Golf");
    printer->endRow();
    RtfStyle portrait;
    printer->beginSection(portrait);
    printer->beginDefaultParagraph();
    printer->writeCText("Hotel");
    printer->endParagraph();
    printer->endDocument();
    // Printing left the position at the end of the stream, so it goes back to the start before
    // saving.
    stream->seekFromBeginning(0);
    stream->saveToFile(file::Path(rtf.c_str()), nullptr);

    platform::CapturedRun parsed = testing_support::runTool({"unrtf", "--text", rtf});
    EXPECT_EQ(parsed.exitCode, 0) << parsed.output;
    EXPECT_NE(parsed.output.find("Delta"), std::string::npos) << parsed.output;

    COMWordApplication::convertToPdf(rtf.c_str(), pdf.c_str());
    platform::CapturedRun converted = testing_support::runTool({"pdftotext", "-layout", pdf, "-"});
    EXPECT_EQ(converted.exitCode, 0) << converted.output;
    const std::string& text = converted.output;
    // Each search starts where the last word was found, so the words must come in this order. A
    // missing word leaves the position alone, and the later ones are still checked. The byte E9
    // printed above comes back as UTF-8, C3 A9.
    size_t at = 0;
    for (const char* word : {"Report", "2 record(s)", "Bravo", "caf\xc3\xa9 {braces}", "Charlie", "Delta", "Echo",
                             "Foxtrot", "Golf", "Hotel"}) {
        size_t found = text.find(word, at);
        EXPECT_NE(found, std::string::npos) << word << "\n" << text;
        if (found != std::string::npos)
            at = found;
    }
    // Looked for anywhere in the text, as header and footer belong to the page and not to the
    // order of the body.
    EXPECT_NE(text.find("Header Alpha"), std::string::npos);
    EXPECT_NE(text.find("Footer Omega"), std::string::npos);
    fs::remove_all(folder);
}

}  // namespace rtf_printer_test
