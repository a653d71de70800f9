/*
 * Checks with GoogleTest how a qv::Para breaks its parts into lines, places them and reports its
 * sizes. A layout case builds a paragraph from text, boxes of known size or special parts, calls
 * layout() with a width, then reads back the line records, positions and sizes. The cases on size
 * limits and on no-wrap collapsing call measure() before layout(). Text expectations are computed
 * from the font's own widths, so no pixel width of a word is written down. Line records come from
 * a pool reached through static functions, so its test works from the counts it finds at the
 * start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "toolkit/qvField.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvPartOfPara.h"
#include "toolkit/qvSect.h"

namespace {

using namespace testing_support;
using qv::Para;

// Follows the next pointers from lines(), so the result holds the paragraph's own records in
// order, not copies. An empty paragraph gives an empty vector.
std::vector<Para::Line*> linesOf(Para* para)
{
    std::vector<Para::Line*> lines;
    for (Para::Line* line = para->lines(); line != nullptr; line = line->next)
        lines.push_back(line);
    return lines;
}

// The parts of a paragraph as "text:<text>", "break", "link" and so on.
std::vector<std::string> partsOf(Para* para)
{
    std::vector<std::string> parts;
    for (qv::PartOfPara* part = para->firstPart(); part != nullptr; part = part->nextPart()) {
        qv::Text* text = nullptr;
        qv::Link* link = nullptr;
        // The order of the checks decides the name. Whatever is neither a text, a link nor a line
        // break falls through to "item", which covers boxes, markers and the closing part of a
        // no-wrap link alike.
        if (part->asText(text))
            parts.push_back("text:" + std::string(text->text().cString()));
        else if (part->asLink(link))
            parts.push_back("link");
        else if (dynamic_cast<qv::LineBreak*>(part))
            parts.push_back("break");
        else
            parts.push_back("item");
    }
    return parts;
}

using Paragraphs = ToolkitDesk;

TEST_F(Paragraphs, AnEmptyParagraphHasNoLinesNoHeightAndBaselineZero)
{
    Para* para = Para::create();
    para->measure();
    para->layout(200);
    EXPECT_EQ(para->lines(), nullptr);
    // The width is the one given to layout() even with no content; only the height falls to zero.
    EXPECT_EQ(para->size(), win::Size(200, 0));
    EXPECT_EQ(para->baseline(), 0);
}

TEST_F(Paragraphs, LinesAreAlignedWithinTheRightLimit)
{
    struct Case {
        int alignment;
        int expectedX;
    };
    // A line of 101 in 200: left at the line start, centred +49, right +99.
    for (Case c : {Case{Para::Left, 0}, Case{Para::Centre, 49}, Case{Para::Right, 99}, Case{Para::Justified, 0}}) {
        Para* para = Para::create();
        para->appendPart(Box::create(101, 12, 10));
        para->setAlignment(c.alignment);
        para->layout(200);
        // An assertion rather than an expectation, because the next line dereferences lines(),
        // which is null when there are no lines.
        ASSERT_EQ(para->lineCount(), 1);
        EXPECT_EQ(para->lines()->x, c.expectedX) << "alignment " << c.alignment;
    }
    // The first-line indent is the line start.
    Para* indented = Para::create();
    indented->appendPart(Box::create(101, 12, 10));
    indented->setFirstIndent(10);
    indented->setAlignment(Para::Centre);
    indented->layout(200);
    // The indent counts as part of the line, so 10 + 101 = 111 is used and 89 is left. Half of
    // that, rounded down, is 44, and the line starts at 54.
    EXPECT_EQ(indented->lines()->x, 10 + (200 - 111) / 2);
}

TEST_F(Paragraphs, TwoLinesOfAscent10AndDescent3Make28WithASecondStepOf15)
{
    Para* para = Para::create();
    Box* first = Box::create(60, 13, 10);
    Box* second = Box::create(60, 13, 10);
    para->appendPart(first);
    para->appendPart(second);
    para->layout(100);
    auto lines = linesOf(para);
    ASSERT_EQ(lines.size(), 2u);
    // The first baseline is at 10, the second 15 lower at 25, and the descent of 3 below it gives
    // 28. The step of 15 is the descent 3 plus the ascent 10 plus 2 between the lines.
    EXPECT_EQ(para->size().height, 28);
    EXPECT_EQ(lines[0]->baselineStep, 10);
    EXPECT_EQ(lines[1]->baselineStep, 15);
    EXPECT_EQ(para->baseline(), 10);
    // Items are placed with their tops on the lines.
    EXPECT_EQ(first->position(), win::Point(0, 0));
    // The second baseline is at 25 and the box rises 10 above it, so its top is at 15.
    EXPECT_EQ(second->position(), win::Point(0, 15));
}

TEST_F(Paragraphs, SpacesAtABreakTakeNoRoomAndAWideWordOverflowsUnsplit)
{
    win::Font* font = win::Font::plain(1000);
    const int word = font->width("aaaa");
    Para* para = Para::create();
    para->appendText(font, "aaaa aaaa", -1);
    para->setAlignment(Para::Right);
    // Wide enough for one word but not for a word and a whole space. The space must therefore be
    // left out of the fit, or the first line would overflow.
    para->layout(word + font->spaceWidth() / 2);
    auto lines = linesOf(para);
    ASSERT_EQ(lines.size(), 2u);
    // The space is the first line's last unit but takes no room: both words are flush right.
    EXPECT_EQ(lines[0]->units, 5);
    EXPECT_EQ(lines[1]->units, 4);
    EXPECT_EQ(lines[0]->x, lines[1]->x);
    EXPECT_EQ(lines[0]->naturalSpaces, 0);

    Para* wide = Para::create();
    wide->appendText(font, "abcdefghijklmnop", -1);
    wide->layout(20);
    // There is no space to break at, so all 16 letters stay on one line although the limit is only
    // 20.
    ASSERT_EQ(wide->lineCount(), 1);
    EXPECT_EQ(wide->lines()->units, 16);
}

TEST_F(Paragraphs, JustifiedLinesStretchTheirSpacesToTheRightLimitButTheLastLineKeepsItsSpacing)
{
    win::Font* font = win::Font::plain(1000);
    Para* para = Para::create();
    para->appendText(font, "aa bb cc dd ee ff gg hh", -1);
    para->setAlignment(Para::Justified);
    // Exactly four words with their three spaces, plus 3 to spare. Those 3 are what justification
    // has to hand out on the first line.
    const int width = font->width("aa bb cc dd") + 3;
    para->layout(width);
    auto lines = linesOf(para);
    ASSERT_GE(lines.size(), 2u);
    const int space = font->spaceWidth();
    EXPECT_EQ(lines[0]->naturalSpaces, 3 * space);
    EXPECT_EQ(lines[0]->targetSpaces, 3 * space + 3);
    EXPECT_EQ(lines.back()->targetSpaces, lines.back()->naturalSpaces);

    // The spaces share the extra width in proportion, with the exact remainder: two spaces of
    // 4 with 6 extra are drawn 7 and 7.
    Para::LineCursor cursor;
    cursor.targetLeft = 14;
    cursor.naturalLeft = 8;
    // The first space is 4 of the 8 natural units left and gets half of 14. The second is all that
    // remains and gets the other 7, so rounding can never leave a gap at the right limit.
    EXPECT_EQ(cursor.stretch(4), 7);
    EXPECT_EQ(cursor.stretch(4), 7);
    EXPECT_EQ(cursor.targetLeft, 0);
}

TEST_F(Paragraphs, TextCutAtNewlinesBecomesTextsAndLineBreaksAndExtendsTheLastTextInTheSameFont)
{
    win::Font* plain = win::Font::plain(1000);
    Para* para = Para::create();
    para->appendText(plain, "a\nb", -1);
    EXPECT_EQ(partsOf(para), (std::vector<std::string>{"text:a", "break", "text:b"}));
    // Same font as the last text, so "c" is joined to "b" and no new part appears. The bold "c"
    // below has to start its own part.
    para->appendText(plain, "c", -1);
    EXPECT_EQ(partsOf(para), (std::vector<std::string>{"text:a", "break", "text:bc"}));
    para->appendText(win::Font::bold(1000), "c", 1);
    EXPECT_EQ(partsOf(para), (std::vector<std::string>{"text:a", "break", "text:bc", "text:c"}));
    para->appendText(plain, "d\n", -1);
    EXPECT_EQ(partsOf(para).back(), "break");
    para->appendText(plain, "ignored", 0);
    // A length of 0 adds nothing, while -1 takes the whole string. The six parts are a, break, bc,
    // bold c, d and break.
    EXPECT_EQ(partsOf(para).size(), 6u);
}

TEST_F(Paragraphs, LineBreaksInARowMakeOneBreakAndOneAtTheStartMakesNoEmptyLine)
{
    win::Font* font = win::Font::plain(1000);
    Para* para = Para::create();
    para->appendText(font, "\na\n\nb", -1);
    para->layout(400);
    auto lines = linesOf(para);
    ASSERT_EQ(lines.size(), 2u);
    // The leading break adds nothing above the first line, so its baseline is just one ascent
    // down.
    EXPECT_EQ(lines[0]->baselineStep, font->ascent());
    // Lines ended by a break are never justified.
    Para* justified = Para::create();
    justified->appendText(font, "a b\nc", -1);
    justified->setAlignment(Para::Justified);
    justified->layout(400);
    EXPECT_EQ(justified->lines()->targetSpaces, justified->lines()->naturalSpaces);
}

TEST_F(Paragraphs, IndentsAreClampedAtMinus15)
{
    Para* para = Para::create();
    para->setFirstIndent(-20);
    // Exactly at the limit, so it is kept; -20 and -100 are raised to it.
    para->setWrapIndent(-15);
    para->setRightIndent(-100);
    EXPECT_EQ(para->firstIndent(), -15);
    EXPECT_EQ(para->wrapIndent(), -15);
    EXPECT_EQ(para->rightIndent(), -15);
}

TEST_F(Paragraphs, AnIndentSpaceLinesTheTextUpWithTheWrapIndentAndTakesAtLeastTwoSpaces)
{
    win::Font* font = win::Font::plain(1000);
    Para* para = Para::create();
    para->setWrapIndent(40);
    para->appendText(font, "1.", -1);
    qv::IndentSpace* indent = qv::IndentSpace::create(font);
    para->appendPart(indent);
    para->appendText(font, "x", -1);
    para->layout(400);
    // The gap fills what "1." leaves of the 40, so "x" starts at 40, level with the wrapped lines.
    EXPECT_EQ(indent->width(), 40 - font->width("1."));

    Para* wide = Para::create();
    wide->setWrapIndent(5);
    wide->appendText(font, "Caption", -1);
    qv::IndentSpace* after = qv::IndentSpace::create(font);
    wide->appendPart(after);
    wide->layout(400);
    // "Caption" already reaches past the wrap indent of 5, which would leave a negative gap, so
    // the minimum of two spaces applies.
    EXPECT_EQ(after->width(), font->width("  ", 2));
}

TEST_F(Paragraphs, AHorizontalSkipMovesWhatFollowsByItsWidth)
{
    Para* para = Para::create();
    para->appendPart(Box::create(10, 12, 10));
    para->appendPart(qv::HorizontalSkip::create(25));
    Box* after = Box::create(10, 12, 10);
    para->appendPart(after);
    para->layout(400);
    EXPECT_EQ(after->position().x, 35);
    // A negative skip is cut to zero, so it cannot pull later parts back over earlier ones.
    EXPECT_EQ(qv::HorizontalSkip::create(-4)->width(), 0);

    // Painted where it was placed, not over the skip.
    BitmapSurface surface(60, 20);
    win::Bitmap::DC dc(surface.bitmap());
    qv::Canvas canvas(dc, nullptr);
    para->paint(canvas, 0, 0);
    ASSERT_EQ(after->painted.size(), 1u);
    EXPECT_EQ(after->painted[0], win::Point(35, 0));
}

TEST_F(Paragraphs, ItemsGrowIntoTheFreeWidthInProportionUpToTheirDesiredWidth)
{
    Para* para = Para::create();
    Box* a = Box::create(20, 10, 8);
    a->metrics.desired = 100;
    a->metrics.maximum = 120;
    Box* b = Box::create(20, 10, 8);
    b->metrics.desired = 100;
    b->metrics.maximum = 60;
    para->appendPart(a);
    para->appendPart(b);
    para->layout(100);
    // 60 free, shared 100 : 40 of the growth.
    EXPECT_EQ(a->size().width, 20 + 60 * 100 / 140);
    EXPECT_EQ(b->size().width, 20 + (60 - 60 * 100 / 140));
    EXPECT_EQ(b->position().x, a->size().width);
}

TEST_F(Paragraphs, ANoWrapParagraphCollapsesToItsFirstLineAndItsLinkTogglesIt)
{
    win::Font* font = win::Font::plain(1000);
    Para* para = Para::create();
    // Set before the text is added; the link and its end part still have to stay behind everything
    // appended later.
    para->setNoWrap(10);
    para->appendText(font, "one two three four five six seven eight nine ten", -1);
    EXPECT_EQ(para->noWrapLimit(), 10);
    qv::Link* link = para->noWrapLink();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(partsOf(para).back(), "item");  // the end of the "..." link stays last
    const int width = font->width("one two three");
    para->measure();
    para->layout(width);
    // The states seen here are 0 when nothing is collapsed for lack of need, 1 when collapsed to
    // one line and 2 when opened through the link.
    EXPECT_EQ(para->noWrapState(), 1);
    EXPECT_EQ(para->lineCount(), 1);
    ASSERT_NE(link->rects(), nullptr);
    win::Rect dots = link->rects()->rect;
    EXPECT_LE(dots.right, width);

    link->click();
    EXPECT_EQ(para->noWrapState(), 2);
    // Each click is followed by a new measure() and layout() before the lines are read again.
    para->measure();
    para->layout(width);
    EXPECT_GT(para->lineCount(), 2);
    // The link keeps its place in the opened paragraph, so a second click can collapse it again.
    EXPECT_NE(link->rects(), nullptr);
    link->click();
    para->measure();
    para->layout(width);
    EXPECT_EQ(para->lineCount(), 1);

    // Text that fits shows no link.
    Para* fits = Para::create();
    fits->setNoWrap(100);
    fits->appendText(font, "short", -1);
    fits->measure();
    fits->layout(400);
    EXPECT_EQ(fits->noWrapState(), 0);
    EXPECT_EQ(fits->noWrapLink()->rects(), nullptr);
    // The limit can be set only once on a paragraph; a second call raises an assertion.
    EXPECT_THROW(fits->setNoWrap(20), e::Assertion);
}

TEST_F(Paragraphs, ANoWrapParagraphWithALinkOrAFieldShowsEverything)
{
    win::Font* font = win::Font::plain(1000);
    // One kind of part per pass: a link, a label as the field, and a line break, which has the
    // same effect. Each stops the collapse that plain text with the same limit undergoes at this
    // width.
    for (int kind = 0; kind < 3; ++kind) {
        Para* para = Para::create();
        para->setNoWrap(10);
        para->appendText(font, "one two three four five six", -1);
        if (kind == 0)
            para->appendPart(qv::Link::create(qvtest::TestLinks::pass()));
        else if (kind == 1)
            para->appendPart(qv::Label::create());
        else
            para->appendPart(qv::LineBreak::create());
        para->appendText(font, "seven eight nine", -1);
        para->measure();
        para->layout(font->width("one two three"));
        EXPECT_EQ(para->noWrapState(), 0) << kind;
        EXPECT_GT(para->lineCount(), 2) << kind;
    }
}

TEST_F(Paragraphs, MeasureGivesTheLongestWordAndTheWidestLines)
{
    win::Font* font = win::Font::plain(1000);
    Para* para = Para::create();
    para->setFirstIndent(5);
    para->setRightIndent(7);
    para->appendText(font, "ab abcdef\nabc", -1);
    para->measure();
    // The 12 is the first indent 5 plus the right indent 7, and it is added to every width here.
    // The narrowest width is set by the longest word.
    EXPECT_EQ(para->minimumWidth(), font->width("abcdef") + 12);
    EXPECT_EQ(para->naturalWidth(), font->width("ab abcdef") + 12);
    EXPECT_EQ(para->desiredWidth(), font->width("ab abcdef") + 12);
    // Only the text is doubled; the indents are counted once.
    EXPECT_EQ(para->maximumWidth(), 12 + 2 * font->width("ab abcdef"));
}

TEST_F(Paragraphs, LineRecordsComeFromBlocksOfOneHundredAndACorruptRecordIsNeverUsed)
{
    // Exhaust what the pool holds, then one more opens a new block.
    const int blocks = Para::Line::blockCount();
    std::vector<Para::Line*> taken;
    // Read once before the loop, since each allocation lowers the count and a live check would
    // stop halfway.
    const int free = Para::Line::freeCount();
    for (int i = 0; i < free; ++i)
        taken.push_back(Para::Line::allocate());
    EXPECT_EQ(Para::Line::blockCount(), blocks);
    Para::Line* opening = Para::Line::allocate();
    EXPECT_EQ(Para::Line::blockCount(), blocks + 1);
    // The new block brings BlockSize records and one of them has just been handed out.
    EXPECT_EQ(Para::Line::freeCount(), Para::Line::BlockSize - 1);
    EXPECT_EQ(opening->magic, Para::Line::MagicUsed);
    EXPECT_EQ(opening->units, 0);

    // Freed twice: the second free is refused and the record is in the pool once.
    Para::Line::free(opening);
    const int afterFree = Para::Line::freeCount();
    EXPECT_THROW(Para::Line::free(opening), e::Assertion);
    EXPECT_EQ(Para::Line::freeCount(), afterFree);

    // A record at the head of the pool that is not marked free is refused and never handed out.
    Para::Line* next = Para::Line::allocate();
    Para::Line::free(next);
    // Overwrites the mark of a record already in the pool, to imitate a stray write. The first
    // allocate() then throws, and the next one must carry on with a different record.
    next->magic = Para::Line::MagicUsed;
    EXPECT_THROW(Para::Line::allocate(), e::Assertion);
    Para::Line* fresh = Para::Line::allocate();
    EXPECT_NE(fresh, next);
    Para::Line::free(fresh);
    // Gives back the records drained at the start, so that later users of the shared pool find
    // them again.
    for (Para::Line* line : taken)
        Para::Line::free(line);
}

TEST_F(Paragraphs, PartsAreOwnedOnceAndRemovedWithTheirWalk)
{
    Para* para = Para::create();
    Para* other = Para::create();
    Box* box = Box::create(10, 10, 10);
    para->appendPart(box);
    // A part belongs to one paragraph at a time, and the refused append leaves its owner
    // unchanged.
    EXPECT_THROW(other->appendPart(box), e::Assertion);
    EXPECT_EQ(box->para(), para);
    qv::Marker* marker = qv::Marker::create();
    para->insertPartBefore(box, marker);
    para->appendPart(qv::EndMarker::create());
    para->appendPart(Box::create(5, 5, 5));
    EXPECT_EQ(partsOf(para), (std::vector<std::string>{"item", "item", "item", "item"}));
    // Removes only what lies between the marker and its end marker, here the first box. Both
    // markers and the second box stay, which makes three.
    marker->clear();
    EXPECT_EQ(partsOf(para).size(), 3u);
    EXPECT_EQ(box->para(), nullptr);
    para->removePartsAfter(marker);
    EXPECT_EQ(partsOf(para).size(), 1u);
    // The box has already left the paragraph, so this call must do nothing rather than fail.
    para->removePartIfPresent(box);
    para->removeAllParts();
    EXPECT_EQ(para->firstPart(), nullptr);
}

}  // namespace
