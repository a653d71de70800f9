/*
 * Checks how fonts are requested, cached, measured and drawn. A request names an owning theme
 * font, a face or style and a size in hundredths of a point; the owner keeps the resulting object
 * in a list, so an equal request gives the same pointer. The size asked for is scaled by the
 * owner's own size before the font is realised, and layout then works from a table of 256 widths
 * that must agree with what a canvas measures. The tests share the global owner below, so one that
 * changes it has to put it back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FailureText.h"
#include "UiTestSupport.h"
#include "core/comUnicode.h"
#include "ui/themeFont.h"
#include "ui/themeNamed.h"
#include "ui/winFont.h"
#include "ui/winGdi.h"

using testing_support::BitmapSurface;
using testing_support::failureText;
using testing_support::TestTheme;

// A theme font of 10 points, so that requested sizes are the realised ones.
theme::Font tenPoint("Ten Point Font", "Verdana", 1000);

namespace {

// googletest builds a new fixture for each test, so the theme exists before the test body runs and
// goes after it.
class Fonts : public testing_support::DrawingTest {
protected:
    TestTheme theme;
};

// Walks the owner's own list, so the result is the number of fonts cached for it. Tests compare
// two readings, because the list may already hold fonts from earlier tests.
int listLength(const theme::Font& owner)
{
    int length = 0;
    for (win::Font* font = owner.fonts(); font != nullptr; font = font->next())
        ++length;
    return length;
}

TEST_F(Fonts, SizesAreKeptWithinTheirRange)
{
    // 500 and 9000 lie outside the range of 600 to 8000 and are moved to its nearer end.
    win::Font* small = win::Font::plain(&tenPoint, 500);
    win::Font* large = win::Font::plain(&tenPoint, 9000);
    EXPECT_EQ(small->size(), 600);
    EXPECT_EQ(large->size(), 8000);
    // The limit applies before the cache is searched: asking for 500 and asking for 600 end at one
    // object.
    EXPECT_EQ(small, win::Font::plain(&tenPoint, 600));
    EXPECT_EQ(small->height(), win::Font::create("Verdana", 600, false, false, false)->height());
    EXPECT_EQ(large->height(), win::Font::create("Verdana", 8000, false, false, false)->height());
}

// "Default Font" is 9 points: step 2 (1000) realises at 9 points, step 9 as step 7 (2986) at 2687.
TEST_F(Fonts, SizeStepsScaleByTheDefaultFont)
{
    // The heights expected below are worked out for an owner of 9 points, so the test stops here
    // if that differs.
    ASSERT_EQ(theme::named::defaultFont.pointSize(), 900);
    win::Font* two = win::Font::plainByStep(2);
    // size() keeps the size asked for, while height() and the widths come from the realised one:
    // 1000 * 900 / 1000 = 900.
    EXPECT_EQ(two->size(), 1000);
    EXPECT_EQ(two->owner(), &theme::named::defaultFont);
    win::Font* ninePoints = win::Font::create("Verdana", 900, false, false, false);
    EXPECT_EQ(two->height(), ninePoints->height());
    // Equal heights could be chance; 256 equal widths show that both are the same realised font.
    EXPECT_EQ(std::vector<int32_t>(two->widths(), two->widths() + 256),
              std::vector<int32_t>(ninePoints->widths(), ninePoints->widths() + 256));
    // Steps above 7 count as 7. The realised size is 2986 * 900 / 1000 = 2687.4, rounded to 2687.
    win::Font* nine = win::Font::plainByStep(9);
    EXPECT_EQ(nine, win::Font::plainByStep(7));
    EXPECT_EQ(nine->size(), 2986);
    EXPECT_EQ(nine->height(), win::Font::create("Verdana", 2687, false, false, false)->height());
    // A step below the range still answers with a size instead of failing.
    EXPECT_EQ(win::Font::sizeOfStep(-3), 694);
}

TEST_F(Fonts, OneObjectPerRequestWhateverTheCaseOfTheFace)
{
    win::Font* bold = win::Font::bold(&tenPoint, 1200);
    EXPECT_EQ(bold, win::Font::bold(&tenPoint, 1200));
    EXPECT_EQ(bold->retainCount(), 1);  // held by the owner's list alone
    win::Font* named = win::Font::find(&tenPoint, "Verdana", 1200, true, false, false);
    EXPECT_EQ(named, win::Font::find(&tenPoint, "VERDANA", 1200, true, false, false));
    EXPECT_NE(named, bold);  // a named face is another request than the owner's face
    // Changing the style keeps owner and size and goes through the same cache, so it ends at the
    // object a direct request gives. asPlain drops bold and italic together.
    EXPECT_EQ(win::Font::asBold(win::Font::plain(&tenPoint, 1200)), bold);
    EXPECT_EQ(win::Font::asPlain(win::Font::boldItalic(&tenPoint, 1200)), win::Font::plain(&tenPoint, 1200));
}

TEST_F(Fonts, TabsAdvanceToTheNextStop)
{
    win::Font* font = win::Font::plain(&tenPoint, 1000);
    int a = font->width('a');
    // The rows below expect 'a' to end before the first stop at 40; a wider letter would make them
    // meaningless.
    ASSERT_LT(a, 40);
    struct Case {
        int x;
        const char* text;
        int tabWidth;
        int expected;
    };
    // Stops are the multiples of tabWidth. From 39 a tab goes to 40, but from 40, which is itself
    // a stop, it goes on to 80. Text that follows a tab adds its own width to the stop.
    const Case cases[] = {
        {0, "\t", 40, 40},      {40, "\t", 40, 80},  {39, "\t", 40, 40}, {0, "\t\t", 40, 80}, {0, "a\t", 40, 40},
        {0, "\ta", 40, 40 + a}, {7, nullptr, 40, 7}, {0, "\t", 0, 0},  // no stops: a tab moves nothing
    };
    // The null text is passed with a length of 5, so it is the pointer and not the length that has
    // to stop the loop; x comes back unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(font->advance(c.x, c.text, c.text ? int(std::strlen(c.text)) : 5, c.tabWidth), c.expected)
            << c.x << " '" << (c.text ? c.text : "null") << "' " << c.tabWidth;
}

TEST_F(Fonts, CharacterAtSplitsACharacterAtHalfItsWidth)
{
    win::Font* font = win::Font::plain(&tenPoint, 1000);
    const char* text = "WiW";
    int w = font->width('W'), i = font->width('i');
    // An offset up to half the width still belongs to the character, one pixel more belongs to the
    // next. With a width of 10, 5 answers 0 and 6 answers 1.
    EXPECT_EQ(font->characterAt(text, 3, w / 2), 0);
    EXPECT_EQ(font->characterAt(text, 3, w / 2 + 1), 1);
    EXPECT_EQ(font->characterAt(text, 3, w + i / 2 + 1), 2);
    // Past the end the answer is the number of characters, which is the caret position after the
    // last one.
    EXPECT_EQ(font->characterAt(text, 3, 1000), 3);
    // An empty run, a negative offset and a null text each answer 0.
    EXPECT_EQ(font->characterAt(text, 0, 5), 0);
    EXPECT_EQ(font->characterAt(text, 3, -1), 0);
    EXPECT_EQ(font->characterAt(nullptr, 3, 5), 0);
}

// The printable Windows-1252 characters: what layout may meet in a run.
std::string printableCharacters()
{
    std::string text;
    // 127 is left out, and from 128 to 159 a byte stays only if its Unicode value is 0xA0 or more.
    // 0x80, the euro sign, stays; a byte mapped to a C1 control does not.
    for (int c = 32; c < 256; ++c)
        if (c != 127 && (c >= 160 || c < 128 || com::windows1252ToUnicode(static_cast<unsigned char>(c)) >= 0xA0))
            text += char(c);
    return text;
}

// Layout sums the width table, drawing lays out whole runs: both must agree on every run.
TEST_F(Fonts, TableWidthsAddUpToTheDrawnWidthOfEveryRun)
{
    // The surface can be tiny, since the canvas is only asked for widths and nothing is drawn.
    BitmapSurface surface(4, 4);
    win::Canvas& canvas = surface.canvas();
    std::string printable = printableCharacters();
    using Family = win::Font* (*)(theme::Font*, int);
    for (Family family : {Family(win::Font::plain), Family(win::Font::bold), Family(win::Font::italic),
                          Family(win::Font::boldItalic), Family(win::Font::fixed)}) {
        for (int size : {700, 1000, 1450}) {
            win::Font* font = family(&tenPoint, size);
            canvas.selectFont(font);
            // The whole run comes first, as rounding or kerning inside it would show only in the
            // sum. The single characters after it then tell which table entry is wrong.
            EXPECT_EQ(font->width(printable.data(), int(printable.size())),
                      canvas.textWidth(printable.data(), int(printable.size())))
                << font->face().cString() << " " << size << (font->isBold() ? " bold" : "");
            for (char c : printable)
                ASSERT_EQ(font->width(c), canvas.textWidth(&c, 1)) << int(static_cast<unsigned char>(c));
        }
    }
    // Every pair, where kerning and ligatures would show.
    win::Font* font = win::Font::plain(&tenPoint, 1000);
    canvas.selectFont(font);
    // Well over thirty thousand pairs are measured, so the check is an ASSERT: a broken table
    // stops at its first bad pair instead of reporting thousands.
    for (char first : printable) {
        for (char second : printable) {
            char pair[2] = {first, second};
            ASSERT_EQ(font->width(pair, 2), canvas.textWidth(pair, 2)) << pair[0] << pair[1];
        }
    }
}

// The table is measured for all characters at once; each entry is still what the character
// measures alone, symbols, control characters and the upper half of the code page included.
TEST_F(Fonts, EveryTableEntryIsTheWidthOfItsCharacterAlone)
{
    BitmapSurface surface(4, 4);
    win::Canvas& canvas = surface.canvas();
    using Family = win::Font* (*)(theme::Font*, int);
    for (Family family :
         {Family(win::Font::plain), Family(win::Font::bold), Family(win::Font::italic), Family(win::Font::fixed),
          Family(win::Font::symbol), Family(win::Font::windings), Family(win::Font::windingsBold)}) {
        for (int size : {800, 1000, 1400}) {
            win::Font* font = family(&tenPoint, size);
            canvas.selectFont(font);
            // Control characters are included here, unlike in the run test above, because the
            // table has an entry for them too.
            for (int c = 0; c < 256; ++c) {
                const char character = static_cast<char>(c);
                ASSERT_EQ(font->width(character), canvas.textWidth(&character, 1))
                    << font->face().cString() << " " << size << (font->isBold() ? " bold" : "") << " character " << c;
            }
        }
    }
}

// A face that reports no underline thickness underlines with one pixel at -1.
TEST_F(Fonts, UnderlineWithoutThicknessIsOnePixelBelowTheBaseline)
{
    // Without this flag the test would also pass if no size reported a thickness of 0, and the
    // substitute values would go unchecked.
    bool sawNoThickness = false;
    for (int size = 600; size <= 2000; size += 100) {
        win::Font* font = win::Font::plain(&tenPoint, size);
        win::Font::DC dc;
        win::Canvas canvas(dc);
        // The metrics describe the font selected in the context, so it has to be applied before
        // they are read. The scope ends before the canvas and the context, being declared after
        // them.
        win::ApplyFont apply(canvas, font);
        win::OutlineTextMetrics metrics;
        ASSERT_TRUE(win::gdi::getOutlineTextMetrics(dc.handle(), metrics));
        if (metrics.underscoreSize == 0) {
            sawNoThickness = true;
            EXPECT_EQ(font->underlinePosition(), -1) << size;
            EXPECT_EQ(font->underlineThickness(), 1) << size;
        } else {
            EXPECT_EQ(font->underlinePosition(), metrics.underscorePosition) << size;
            EXPECT_EQ(font->underlineThickness(), metrics.underscoreSize) << size;
        }
    }
    EXPECT_TRUE(sawNoThickness);
}

TEST_F(Fonts, ChangingTheOwnerRealisesItsFontsInPlace)
{
    win::Font* font = win::Font::plain(&tenPoint, 1000);
    int height = font->height();
    int wide = font->width('i');
    // This changes the shared owner. The checks up to the reset are EXPECTs, so a failed one still
    // reaches reset() and later tests find 10 points again.
    tenPoint.set("Courier New", 2000);
    // The object stays the same while its realised font is replaced, so a pointer held by a caller
    // remains valid. At 20 points a request for 1000 is realised at 2000.
    EXPECT_EQ(win::Font::plain(&tenPoint, 1000), font);
    EXPECT_GT(font->height(), height);
    EXPECT_EQ(font->width('i'), font->width('W'));  // fixed pitch now
    EXPECT_NE(font->width('i'), wide);
    tenPoint.reset();
    EXPECT_EQ(font->height(), height);
}

TEST_F(Fonts, FailedRealisationCachesNothing)
{
    int before = listLength(tenPoint);
    // The failure strikes the next call only: the same request further down succeeds without
    // anything being cleared.
    win::gdi::injectFailure("CreateFontIndirect");
    // No other test here asks for the plain font at 1550. A size already cached would be answered
    // from the list and never reach the failing call.
    std::string text = failureText([] { win::Font::plain(&tenPoint, 1550); });
    EXPECT_NE(text.find(" - Function: CreateFontIndirect"), std::string::npos) << text;
    EXPECT_EQ(listLength(tenPoint), before);
    win::Font* font = win::Font::plain(&tenPoint, 1550);
    EXPECT_NE(font->handle(), nullptr);
    EXPECT_EQ(listLength(tenPoint), before + 1);
}

TEST_F(Fonts, TabbedTextIsDrawnFromTheOrigin)
{
    BitmapSurface surface(120, 30);
    win::Font* font = win::Font::plain(&tenPoint, 1000);
    surface.canvas().selectFont(font);
    surface.canvas().setTextColor(win::rgb(0, 0, 0));
    int x = 10;
    // Stops count from the origin 10, not from 0, so the tab after "ab" ends at 10 + 40 = 50. x is
    // passed by reference and is left behind the last character drawn.
    font->drawWithTabs(surface.canvas(), 10, x, 20, "ab\tc", 4, 40);
    EXPECT_EQ(x, 50 + font->width('c'));
    EXPECT_TRUE(surface.hasInk(win::Rect(10, 0, 10 + font->width("ab"), 30)));
    // The gap the tab leaves must stay empty; the column right after "ab" is not looked at.
    EXPECT_FALSE(surface.hasInk(win::Rect(10 + font->width("ab") + 1, 0, 50, 30)));
    EXPECT_TRUE(surface.hasInk(win::Rect(50, 0, x, 30)));
}

TEST_F(Fonts, SymbolFacesShowTheirSymbols)
{
    BitmapSurface surface(40, 30);
    win::Font* symbols = win::Font::windings(&tenPoint, 1400);
    EXPECT_TRUE(symbols->symbolCharset());
    surface.canvas().selectFont(symbols);
    surface.canvas().setTextColor(win::rgb(0, 0, 0));
    const char marks[] = {'\x6C', '\xFC', '\xAB'};
    int x = 2;
    for (char mark : marks) {
        EXPECT_GT(symbols->width(mark), 0);
        surface.canvas().drawText(x, 20, &mark, 1);
        // Each mark must leave ink inside its own cell, because x advances by the measured width
        // before the next one is drawn.
        EXPECT_TRUE(surface.hasInk(win::Rect(x, 0, x + symbols->width(mark), 30))) << int(mark);
        x += symbols->width(mark);
    }
    EXPECT_EQ(symbols->width('\x07'), 0);  // control characters are neither drawn nor measured
}

}  // namespace
