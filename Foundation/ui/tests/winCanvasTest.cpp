/*
 * Checks drawing through a canvas on a device context: what it sets and puts back, how clips nest,
 * and which pixels lines, glyphs, text and shadows reach. A canvas restores the context's state at
 * its end, and a clip restores the clip around it, so inner scopes let the tests look before and
 * after. Pixels are read back from a surface and compared with pictures or computed colours.
 * Failures are brought about by arming a named GDI call and then reading the text of the
 * exception.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "FailureText.h"
#include "UiTestSupport.h"
#include "ui/winBitmap.h"
#include "ui/winBrush.h"
#include "ui/winCanvas.h"
#include "ui/winFont.h"
#include "ui/winGdi.h"
#include "ui/winPen.h"

using testing_support::BitmapSurface;
using testing_support::failureText;
using win::rgb;

namespace {

constexpr win::COLORREF white = rgb(255, 255, 255);
constexpr win::COLORREF red = rgb(255, 0, 0);
constexpr win::COLORREF blue = rgb(0, 0, 255);

using Canvas = testing_support::DrawingTest;

TEST_F(Canvas, PutsBackWhatItChangedButLeavesASelectedPen)
{
    win::Font::DC dc;
    win::HDC handle = dc.handle();
    // Neither colour is a new context's default, so the checks at the end tell a true restore from
    // a mere reset to the defaults.
    win::gdi::setTextColor(handle, blue);
    win::gdi::setBkColor(handle, red);
    win::HGDIOBJ font = win::gdi::getCurrentObject(handle, win::OBJ_FONT);
    win::Pen* pen = win::Pen::createUserDefined(red);
    {
        win::Canvas canvas(dc);
        EXPECT_EQ(win::gdi::getTextAlign(handle), win::TA_BASELINE);
        EXPECT_EQ(win::gdi::getBkMode(handle), win::TRANSPARENT);
        canvas.setTextColor(white);
        canvas.setBackgroundColor(white);
        canvas.selectFont(win::Font::create("Verdana", 900, true, false, false));
        canvas.selectPen(pen);
    }
    EXPECT_EQ(win::gdi::getTextAlign(handle), win::TA_LEFT | win::TA_TOP);
    EXPECT_EQ(win::gdi::getBkMode(handle), win::OPAQUE);
    EXPECT_EQ(win::gdi::getTextColor(handle), blue);
    EXPECT_EQ(win::gdi::getBkColor(handle), red);
    EXPECT_EQ(win::gdi::getCurrentObject(handle, win::OBJ_FONT), font);
    EXPECT_EQ(win::gdi::getCurrentObject(handle, win::OBJ_PEN), pen->handle());
}

// Every step of the preparation may fail; the context is then left as it was found.
TEST_F(Canvas, FailedPreparationLeavesTheContextAsFound)
{
    for (const char* step : {"SetTextAlign", "GetBkColor", "GetTextColor", "GetCurrentObject", "SetBkMode"}) {
        win::Font::DC dc;
        win::gdi::injectFailure(step);
        // The destructor does not run for an object whose constructor throws, so the constructor
        // itself has to undo the steps that came before the failing one.
        std::string text = failureText([&] { win::Canvas canvas(dc); });
        EXPECT_EQ(text.rfind("Could not prepare gui::Canvas\nWin32 error\n", 0), 0u) << text;
        std::string function = std::string(step) == "GetCurrentObject" ? "GetCurrentObject(OBJ_FONT)" : step;
        EXPECT_NE(text.find(" - Function: " + function), std::string::npos) << text;
        EXPECT_EQ(win::gdi::getTextAlign(dc.handle()), win::TA_LEFT | win::TA_TOP) << step;
        EXPECT_EQ(win::gdi::getBkMode(dc.handle()), win::OPAQUE) << step;
    }
}

TEST_F(Canvas, NestedClipsNeverWidenAndEndingOneRestoresTheOneAround)
{
    BitmapSurface surface(100, 100);
    win::Canvas& canvas = surface.canvas();
    {
        win::Canvas::Clip outer(canvas, 10, 10, 50, 50);
        {
            // Asks for (30, 30)-(80, 80) but gets only the part that also lies in the outer clip,
            // (30, 30)-(50, 50).
            win::Canvas::Clip inner(canvas, win::Rect(30, 30, 80, 80));
            EXPECT_EQ(inner.rect(), win::Rect(30, 30, 50, 50));
            EXPECT_EQ(canvas.clip(), &inner);
            surface.fill(win::Rect(100, 100), red);
            // Reading is clipped as well: a pixel outside gives CLR_INVALID, so the pixels around
            // the clips can be compared only after both have ended.
            EXPECT_EQ(canvas.pixel(29, 40), win::CLR_INVALID);
        }
        EXPECT_EQ(canvas.clip(), &outer);
        // Asks for the full width but colours just (10, 10)-(50, 30): the outer clip is in force
        // again, not removed along with the inner one.
        surface.fill(win::Rect(0, 0, 100, 30), blue);
    }
    EXPECT_EQ(canvas.clip(), nullptr);
    surface.fill(win::Rect(90, 90, 100, 100), red);
    struct Expected {
        int x, y;
        win::COLORREF colour;
    };
    const Expected pixels[] = {
        {30, 30, red},  {49, 49, red},  {50, 49, white}, {29, 40, white},  // the inner clip, narrowed
        {10, 10, blue}, {49, 29, blue}, {9, 20, white},  {60, 20, white},  // the outer clip again
        {95, 95, red},  // no clip at all
    };
    for (const Expected& pixel : pixels)
        EXPECT_EQ(surface.at(pixel.x, pixel.y), pixel.colour) << pixel.x << ", " << pixel.y;
}

TEST_F(Canvas, FailedClipLeavesTheClipAsItWas)
{
    BitmapSurface surface(40, 40);
    win::Canvas& canvas = surface.canvas();
    win::Canvas::Clip outer(canvas, 0, 0, 20, 20);
    win::gdi::injectFailure("SelectClipRgn");
    std::string text = failureText([&] { win::Canvas::Clip inner(canvas, 5, 5, 10, 10); });
    EXPECT_NE(text.find(" - Function: SelectClipRgn"), std::string::npos) << text;
    EXPECT_EQ(canvas.clip(), &outer);
    surface.fill(win::Rect(40, 40), red);
    // (0, 0) lies outside the (5, 5)-(10, 10) of the failed clip, so red here shows that its
    // region did not stay behind. The unreadable (20, 20) shows that the outer clip still holds.
    EXPECT_EQ(surface.at(0, 0), red);
    EXPECT_EQ(surface.at(19, 19), red);
    EXPECT_EQ(surface.at(20, 20), win::CLR_INVALID);
}

TEST_F(Canvas, LinesLeaveOutTheirEndPixel)
{
    BitmapSurface surface(8, 6);
    win::Canvas& canvas = surface.canvas();
    canvas.selectPen(win::Pen::createUserDefined(red));
    // Right and bottom are exclusive, so the frame takes columns 1 to 4 and rows 1 to 3. The line
    // from (6, 0) to (6, 5) likewise ends in row 4, and the one from (0, 5) to (3, 5) in column 2.
    canvas.frame(win::Rect(1, 1, 5, 4));
    canvas.moveTo(6, 0);
    canvas.lineTo(6, 5);
    canvas.moveTo(0, 5);
    canvas.lineTo(3, 5);
    EXPECT_EQ(surface.picture(win::Rect(8, 6)),
              "......#.\n"
              ".####.#.\n"
              ".#..#.#.\n"
              ".####.#.\n"
              "......#.\n"
              "###.....\n");
}

TEST_F(Canvas, TopLeftEdgeAndPixelGlyphs)
{
    BitmapSurface surface(24, 14);
    win::Canvas& canvas = surface.canvas();
    canvas.drawTopLeftEdge(win::Rect(0, 0, 4, 3), win::Pen::createUserDefined(red));
    // The dots are two pixels square and start six rows below the given y, so -6 puts them in rows
    // 0 and 1. With x = 12 they begin in columns 7, 11 and 15.
    canvas.drawEllipsis(12, -6, blue);
    canvas.drawDownArrow(20, 0, blue);
    // The y given is the base row of the upper arrow: its tip is at (12, 3) and its widest row is
    // 6. Two rows stay free, then the lower arrow narrows from row 9 to its tip at (12, 12).
    canvas.drawUpDownArrows(12, 6, blue);
    EXPECT_EQ(surface.picture(win::Rect(24, 14)),
              "####...##..##..#########\n"
              "#......##..##..##.#####.\n"
              "#..................###..\n"
              "............#.......#...\n"
              "...........###..........\n"
              "..........#####.........\n"
              ".........#######........\n"
              "........................\n"
              "........................\n"
              ".........#######........\n"
              "..........#####.........\n"
              "...........###..........\n"
              "............#...........\n"
              "........................\n");
}

TEST_F(Canvas, FailedLineNamesTheCallAndThePoint)
{
    BitmapSurface surface(30, 30);
    win::gdi::injectFailure("LineTo");
    std::string text = failureText([&] { surface.canvas().lineTo(10, 20); });
    EXPECT_NE(text.find(" - Function: LineTo\nLine To\n - x: 10\n - y: 20"), std::string::npos) << text;
}

TEST_F(Canvas, MissingArgumentsAreRefusedBeforeTheContextIsTouched)
{
    BitmapSurface surface(10, 10);
    win::Canvas& canvas = surface.canvas();
    struct Case {
        const char* expression;
        std::function<void()> call;
    };
    // A null text is refused even with length 0, although a real text of length 0 is simply not
    // drawn: the arguments are checked before that shortcut is taken.
    const Case cases[] = {
        {"brush!=NULL", [&] { canvas.fill(win::Rect(5, 5), nullptr); }},
        {"font!=NULL", [&] { canvas.selectFont(nullptr); }},
        {"pen!=NULL", [&] { canvas.selectPen(nullptr); }},
        {"text!=0", [&] { canvas.drawText(0, 0, nullptr, 0); }},
        {"text!=0", [&] { canvas.textWidth(nullptr, 1); }},
        {"length>=0", [&] { canvas.drawText(0, 0, "a", -1); }},
        {"length>=0", [&] { canvas.textHeight("a", -1); }},
    };
    for (const Case& c : cases)
        EXPECT_NE(failureText(c.call).find(std::string(" - Assertion: ") + c.expression + "\n"), std::string::npos)
            << c.expression;
    // Nothing to draw cannot fail, even on a context that would fail.
    win::gdi::injectFailure("TextOut");
    EXPECT_EQ(failureText([&] { canvas.drawText(0, 0, "abc", 0); }), "");
}

TEST_F(Canvas, TextHeightIsTheFontsWhateverTheText)
{
    BitmapSurface surface(10, 10);
    win::Canvas& canvas = surface.canvas();
    canvas.selectFont(win::Font::create("Verdana", 1200, false, false, false));
    int height = canvas.textHeight();
    EXPECT_GT(height, 0);
    EXPECT_EQ(canvas.textHeight("Wg|", 3), height);
    EXPECT_EQ(canvas.textHeight(""), height);
}

TEST_F(Canvas, ClippedTextStaysInItsRectangle)
{
    BitmapSurface surface(120, 40);
    win::Canvas& canvas = surface.canvas();
    canvas.selectFont(win::Font::create("Verdana", 1800, false, false, false));
    canvas.setTextColor(rgb(0, 0, 0));
    win::Rect rect(10, 5, 40, 35);
    // The text starts at x = 2, left of the rectangle, and eight wide letters run past its right
    // edge at 40, so both sides have something to cut off.
    canvas.drawTextClipped(2, 22, "WWWWWWWW", 8, rect);
    EXPECT_TRUE(surface.hasInk(rect));
    EXPECT_FALSE(surface.hasInk(win::Rect(40, 0, 120, 40)));
    EXPECT_FALSE(surface.hasInk(win::Rect(0, 0, 10, 40)));
}

// The shadow's alphas: the bottom strip's three rows, the right strip's three columns.
constexpr int rampOf[3][3] = {{60, 121, 155}, {41, 91, 121}, {14, 41, 60}};
// The alphas of the shadow's steady part by distance from the rectangle, the strongest next to it.
// Over grey 200, alpha 171 gives (200 * 84 + 127) / 255 = 66.
constexpr int bodyOf[3] = {171, 134, 69};

// The destination after premultiplied black of alpha a over an opaque channel d.
int blended(int d, int a) { return (d * (255 - a) + 127) / 255; }

TEST_F(Canvas, ShadowUnderAWideRectangleIsDrawnInSegments)
{
    const int grey = 200;
    BitmapSurface surface(220, 220, rgb(grey, grey, grey));
    surface.canvas().drawShadow(0, 0, 200, 110);
    for (int depth = 0; depth < 3; ++depth) {
        int y = 110 + depth;
        std::vector<int> expected(220, grey);
        for (int x = 6; x < 9; ++x)
            expected[size_t(x)] = blended(grey, rampOf[depth][x - 6]);  // the ramp that starts the first segment
        // The two segments must meet exactly between 108 and 109. A gap would leave a column at
        // 200, and an overlap would blend twice, turning 66 into 22 in the first row.
        for (int x = 9; x < 200; ++x)
            expected[size_t(x)] = blended(grey, bodyOf[depth]);  // 6-108 and 109-199
        // The corner runs the ramp backwards, from index 2 at x = 200 to index 0 at x = 202, so
        // the shadow fades out to the right as it does downwards.
        for (int x = 200; x < 203; ++x)
            expected[size_t(x)] = blended(grey, rampOf[depth][202 - x]);  // the corner
        for (int x = 0; x < 220; ++x)
            ASSERT_EQ(surface.at(x, y), rgb(expected[size_t(x)], expected[size_t(x)], expected[size_t(x)]))
                << "x " << x << " depth " << depth;
    }
    // The right edge: ramp from row 6, then the body down to the bottom edge.
    for (int depth = 0; depth < 3; ++depth) {
        int x = 200 + depth;
        for (int y = 0; y < 110; ++y) {
            int value = y < 6 ? grey : y < 9 ? blended(grey, rampOf[depth][y - 6]) : blended(grey, bodyOf[depth]);
            ASSERT_EQ(surface.at(x, y), rgb(value, value, value)) << "y " << y << " depth " << depth;
        }
    }
    EXPECT_EQ(surface.at(199, 109), rgb(grey, grey, grey));
    EXPECT_EQ(surface.at(203, 110), rgb(grey, grey, grey));
}

TEST_F(Canvas, ShadowUnderATinyRectangleDrawsOnlyWhatHasExtent)
{
    // The strips begin 6 pixels in from the left and the top. A width or height of 5 puts that
    // start beyond the end and one of 6 exactly on it, so in both cases that strip has nothing to
    // draw.
    for (win::Rect rect : {win::Rect(10, 10, 15, 13), win::Rect(10, 10, 16, 40), win::Rect(10, 10, 40, 16)}) {
        BitmapSurface surface(60, 60);
        EXPECT_EQ(failureText([&] { surface.canvas().drawShadow(rect); }), "");
        // The corner is always there; nothing lies left of or above the 6-pixel inset.
        EXPECT_NE(surface.at(rect.right, rect.bottom), white);
        // The inset is cut at the rectangle's right edge, because the corner starts there: for the
        // width of 5 it is column 15, not 16.
        EXPECT_FALSE(surface.hasInk(win::Rect(0, rect.bottom, std::min(rect.left + 6, rect.right), rect.bottom + 3)));
        EXPECT_FALSE(surface.hasInk(win::Rect(rect.right, 0, rect.right + 3, std::min(rect.top + 6, rect.bottom))));
    }
}

TEST_F(Canvas, PointsAndHundredthsBecomeScreenPixels)
{
    win::Canvas::dpiX = 96;
    win::Canvas::dpiY = 120;
    EXPECT_EQ(win::Canvas::toPixelsX(9), 12);
    EXPECT_EQ(win::Canvas::toPixelsY(9), 15);
    // The second argument says how many hundredths of a point one unit stands for: 900 times 1 is
    // 9 points, or 9 * 96 / 72 = 12 pixels, and 75 times 10 is 7.5 points, or 7.5 * 120 / 72 =
    // 12.5.
    EXPECT_EQ(win::Canvas::toPixelsX(900, 1), 12);
    EXPECT_EQ(win::Canvas::toPixelsY(75, 10), 13);  // 12.5 rounds up
    win::Canvas::dpiX = 0;
    win::Canvas::dpiY = 0;
}

}  // namespace
