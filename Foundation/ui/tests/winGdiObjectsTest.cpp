/*
 * Checks the pens, brushes and bitmaps that wrap GDI handles, the scopes that select them into a
 * canvas, and the pixel transfers beneath them. Objects are drawn onto a small bitmap surface and
 * single pixels are read back. Failures are provoked by making a named GDI call fail once, after
 * which an object must still have its former handle. The transfers are compared with a second,
 * plain calculation of each pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FailureText.h"
#include "UiTestSupport.h"
#include "io/comMemoryStream.h"
#include "ui/winBitmap.h"
#include "ui/winBrush.h"
#include "ui/winCanvas.h"
#include "ui/winGdi.h"
#include "ui/winPen.h"

namespace win_gdi_objects_test {

using testing_support::assertionText;
using testing_support::BitmapSurface;
using testing_support::failureText;
using win::rgb;

constexpr win::COLORREF red = rgb(255, 0, 0);
constexpr win::COLORREF green = rgb(0, 255, 0);

// System colours outlive a single test, so the fixture remembers the highlight colour and restores
// it.
class GdiObjects : public testing_support::DrawingTest {
protected:
    void TearDown() override
    {
        // The base class cleans up first; the colour is put back after that.
        DrawingTest::TearDown();
        win::gdi::setSysColor(color::sys::Highlight, highlight);
    }
    // Read while the fixture is constructed, before a test body can change the colour.
    win::COLORREF highlight = win::gdi::getSysColor(color::sys::Highlight);
};

TEST_F(GdiObjects, SystemColourFactoriesRefuseTheUserDefinedMark)
{
    // The expected text is the asserted expression as written in the source, so renaming the
    // parameter there changes it.
    EXPECT_EQ(assertionText([] { win::Pen::createSys(color::sys::UserDefined); }), "sysColor!=color::sys::UserDefined");
    EXPECT_EQ(assertionText([] { win::Brush::createSys(color::sys::UserDefined); }),
              "sysColor!=color::sys::UserDefined");
}

// A pen takes a system colour's value when it is made; a system colour's brush follows it.
TEST_F(GdiObjects, SystemAndUserDefinedColoursDraw)
{
    BitmapSurface surface(10, 10);
    win::Canvas& canvas = surface.canvas();
    win::gdi::setSysColor(color::sys::Highlight, rgb(1, 2, 3));
    win::Pen* systemPen = win::Pen::createSys(color::sys::Highlight);
    win::Brush* systemBrush = win::Brush::createSys(color::sys::Highlight);
    // The colour changes after both objects are made and before anything is drawn. That separates
    // the pen, which shows (1, 2, 3), from the brush, which shows (4, 5, 6).
    win::gdi::setSysColor(color::sys::Highlight, rgb(4, 5, 6));
    {
        win::ApplyPen apply(canvas, systemPen);
        // A GDI line leaves out its end point: from 0 to 2 it covers columns 0 and 1. Column 1 is
        // therefore the last one drawn and the one read below.
        canvas.moveTo(0, 0);
        canvas.lineTo(2, 0);
    }
    {
        win::ApplyPen apply(canvas, win::Pen::createUserDefined(red));
        canvas.moveTo(0, 1);
        canvas.lineTo(2, 1);
    }
    // Each object draws in a row of its own, as the rectangle's bottom edge is not filled.
    canvas.fill(win::Rect(0, 2, 2, 3), systemBrush);
    canvas.fill(win::Rect(0, 3, 2, 4), win::Brush::createUserDefined(green));
    EXPECT_EQ(surface.at(1, 0), rgb(1, 2, 3));
    EXPECT_EQ(surface.at(1, 1), red);
    EXPECT_EQ(surface.at(1, 2), rgb(4, 5, 6));
    EXPECT_EQ(surface.at(1, 3), green);
}

TEST_F(GdiObjects, FailedChangesKeepTheOldObject)
{
    BitmapSurface surface(4, 4);
    win::Pen* pen = win::Pen::createUserDefined(red);
    // The handle is noted before the failing change. If the old object were given up before the
    // new one exists, the pen would be left with nothing to select.
    win::HPEN oldPen = pen->handle();
    win::gdi::injectFailure("CreatePen");
    EXPECT_NE(failureText([&] { pen->set(color::sys::UserDefined, green); }).find(" - Function: CreatePen"),
              std::string::npos);
    EXPECT_EQ(pen->handle(), oldPen);

    win::Brush* brush = win::Brush::createUserDefined(red);
    win::HBRUSH oldBrush = brush->handle();
    win::gdi::injectFailure("CreateSolidBrush");
    EXPECT_NE(failureText([&] { brush->set(color::sys::UserDefined, green); }), "");
    EXPECT_EQ(brush->handle(), oldBrush);

    win::Bitmap* bitmap = win::Bitmap::createCompatible(surface.canvas(), 8, 8);
    win::HBITMAP oldBitmap = bitmap->handle();
    bitmap->setSize(surface.canvas(), 8, 8);
    EXPECT_EQ(bitmap->handle(), oldBitmap);  // same size: nothing made
    // The failure is set only after the call with the same size. That call makes no bitmap, so it
    // could not have used the failure up.
    win::gdi::injectFailure("CreateCompatibleBitmap");
    std::string text = failureText([&] { bitmap->setSize(surface.canvas(), 16, 8); });
    // rfind with position 0 tests how the text begins: what could not be done comes first, then
    // the cause.
    EXPECT_EQ(text.rfind("Could not reset Bitmap size\nWin32 error\n", 0), 0u) << text;
    EXPECT_EQ(bitmap->handle(), oldBitmap);
    // The size must stay with the old handle; a width of 16 here would describe a bitmap that was
    // never made.
    EXPECT_EQ(bitmap->width(), 8);
    // The failure has been used up, so the same request now goes through.
    bitmap->setSize(surface.canvas(), 16, 8);
    EXPECT_NE(bitmap->handle(), nullptr);
    EXPECT_EQ(bitmap->width(), 16);
}

TEST_F(GdiObjects, ContextOfABitmapWithoutImageIsRefused)
{
    com::Retained<win::Bitmap> bitmap;
    // The bitmap has a size but no image yet, so its handle is null. adopt takes over the
    // reference that new created.
    bitmap.adopt(new win::Bitmap(10, 10));
    std::string text = failureText([&] { win::Bitmap::DC dc(bitmap); });
    EXPECT_EQ(text.rfind("Could not prepare Bitmap::DC\nAssertion failed\n - Assertion: bitmap->handle()!=0\n", 0), 0u)
        << text;
    // A null bitmap is caught by an assertion of its own, before its handle is asked for.
    EXPECT_NE(failureText([&] { win::Bitmap::DC dc(nullptr); }).find(" - Assertion: bitmap!=0\n"), std::string::npos);
}

TEST_F(GdiObjects, ScopesPutBackExactlyWhatWasSelected)
{
    BitmapSurface surface(4, 4);
    win::Canvas& canvas = surface.canvas();
    win::HGDIOBJ before = win::gdi::getCurrentObject(canvas.handle(), win::OBJ_PEN);
    {
        win::ApplyPen apply(canvas, win::Pen::createUserDefined(red));
        // The pen is changed behind the back of the outer scope. At its end that scope must
        // restore what it found at its start, not what was selected last.
        canvas.selectPen(win::Pen::createUserDefined(green));
        // The inner scope is given a reference instead of a pointer. It ends first and brings back
        // the green pen, then the outer one restores the original.
        win::ApplyPen inner(canvas, *win::Pen::createUserDefined(red));
    }
    EXPECT_EQ(win::gdi::getCurrentObject(canvas.handle(), win::OBJ_PEN), before);

    win::HGDIOBJ brush = win::gdi::getCurrentObject(canvas.handle(), win::OBJ_BRUSH);
    {
        // Two scopes in a row check that the end of the first leaves the shared hollow brush
        // usable for the second.
        win::ApplyNullBrush first(canvas);
        EXPECT_EQ(win::gdi::getCurrentObject(canvas.handle(), win::OBJ_BRUSH), win::ApplyNullBrush::hollowBrush());
    }
    {
        win::ApplyNullBrush second(canvas);
        EXPECT_EQ(win::gdi::getCurrentObject(canvas.handle(), win::OBJ_BRUSH), win::ApplyNullBrush::hollowBrush());
    }
    EXPECT_EQ(win::gdi::getCurrentObject(canvas.handle(), win::OBJ_BRUSH), brush);
}

// A pen released while it is still selected lives on until it is selected out.
TEST_F(GdiObjects, ObjectReleasedWhileSelectedEndsWhenSelectedOut)
{
    BitmapSurface surface(4, 4);
    win::Canvas& canvas = surface.canvas();
    {
        com::Retained<win::Pen> pen;
        // The holder has the sole reference, so at the end of this block only the canvas keeps the
        // pen alive.
        pen.adopt(new win::Pen());
        pen->set(color::sys::UserDefined, red);
        canvas.selectPen(pen);
    }
    canvas.moveTo(0, 0);
    canvas.lineTo(3, 0);
    EXPECT_EQ(surface.at(2, 0), red);
    // Selecting another pen drops the canvas's reference to the red one; the line after it shows
    // that the canvas still draws.
    canvas.selectPen(win::Pen::createUserDefined(green));
    canvas.moveTo(0, 1);
    canvas.lineTo(3, 1);
    EXPECT_EQ(surface.at(2, 1), green);
}

TEST_F(GdiObjects, BitmapWritesAPng)
{
    BitmapSurface surface(3, 2);
    surface.fill(win::Rect(1, 0, 2, 1), red);
    com::MemoryStream* stream = com::MemoryStream::create(256);
    surface.bitmap()->writePng(stream);
    std::string png(stream->bytes(), size_t(stream->getSize()));
    // The name follows one leading byte of the signature. The size stands at offset 16, after 8
    // bytes of signature, 4 of chunk length and 4 of chunk type, as two big-endian numbers.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // IHDR: width 3, height 2.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\3\0\0\0\2", 8));
}

// Premultiplied "over" as Win32's AlphaBlend documents it, one channel at a time, and the source
// pixel by nearest neighbour: what the transfers must give, stretched or not, over one bitmap or two.
uint32_t scaled(uint32_t x, uint32_t a) { return (x * a + 127) / 255; }
// Each channel is the scaled source plus what the alpha lets through of the destination.
// 0x80402010 over 0xFF808080 at constant 255 has alpha 128. Its red is 64 + scaled(128, 127) = 64
// + 64 = 128.
uint32_t over(uint32_t to, uint32_t from, win::BlendFunction blend)
{
    const bool perPixel = (blend.alphaFormat & win::AC_SRC_ALPHA) != 0;
    const uint32_t constant = blend.sourceConstantAlpha;
    const uint32_t alpha = perPixel ? scaled(from >> 24, constant) : constant;
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Without per-pixel alpha the source counts as opaque, so its own top byte is ignored and
        // the constant stands in for it.
        uint32_t s = !perPixel && shift == 24 ? constant : scaled(from >> shift & 255, constant);
        // The sum can pass 255 when a source colour exceeds its alpha. 0x00FF0000 over 0x7F7F7F7F
        // gives red 255 + 127 = 382, which would spill into the alpha channel if it were not
        // limited.
        result |= std::min(255u, s + scaled(to >> shift & 255, 255 - alpha)) << shift;
    }
    return result;
}

TEST_F(GdiObjects, BlendsAndStretchesGiveEachPixelItsSourcePixel)
{
    // Among these are an opaque pixel, an empty one, partly transparent ones and one with colour
    // but no alpha.
    const std::vector<uint32_t> source = {0xFF102030u, 0u, 0x80402010u, 0x00FF0000u, 0x40404040u, 0xFFFFFFFFu};
    const std::vector<uint32_t> under = {0xFF808080u, 0xFF00FF00u, 0x00000000u, 0xFF123456u,
                                         0x7F7F7F7Fu, 0xFFFFFFFFu, 0xFF000000u, 0xFFA0B0C0u};
    struct Case {
        const char* what;
        int x, width, sourceX, sourceWidth;
        uint8_t constant, format;  // format 0: the constant alpha alone
        bool copy;
    };
    // Two rows leave their bitmap on purpose. From column 5 a width of 6 reaches past the 8
    // columns, so three pixels are written. A source starting at -2 has two columns with nothing
    // to read.
    const Case cases[] = {
        {"per pixel, one to one", 1, 6, 0, 6, 255, win::AC_SRC_ALPHA, false},
        {"per pixel, half strength", 0, 6, 0, 6, 128, win::AC_SRC_ALPHA, false},
        {"constant only", 2, 4, 1, 4, 100, 0, false},
        {"stretched wider", 0, 8, 1, 3, 255, win::AC_SRC_ALPHA, false},
        {"squeezed narrower", 3, 2, 0, 6, 200, win::AC_SRC_ALPHA, false},
        {"past the destination's edge", 5, 6, 0, 6, 255, win::AC_SRC_ALPHA, false},
        {"a copy, stretched", 0, 8, 0, 3, 255, 0, true},
        {"a copy from left of the source", 0, 5, -2, 5, 255, 0, true},
    };
    for (const Case& c : cases) {
        // The second round reads and writes the same bitmap, where the two rows must not disturb
        // each other.
        for (bool oneBitmap : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (oneBitmap ? ", within one bitmap" : ""));
            win::HDC to = win::gdi::createCompatibleDC(nullptr), from = win::gdi::createCompatibleDC(nullptr);
            void* toBits = nullptr;
            void* fromBits = nullptr;
            // Within one bitmap the source is the first row and the destination the second.
            win::HBITMAP target = win::gdi::createDIBSection(to, 8, 2, &toBits);
            // Within one bitmap there is no separate picture, and the clean-up below skips it.
            win::HBITMAP picture = oneBitmap ? nullptr : win::gdi::createDIBSection(from, 6, 1, &fromBits);
            win::HGDIOBJ oldTo = win::gdi::selectObject(to, target);
            win::HGDIOBJ oldFrom = win::gdi::selectObject(from, oneBitmap ? target : picture);
            auto* pixels = static_cast<uint32_t*>(toBits);
            auto* sourcePixels = oneBitmap ? pixels : static_cast<uint32_t*>(fromBits);
            std::copy(source.begin(), source.end(), sourcePixels);
            // The target is 8 pixels wide, so index 8 is where row 1 begins. That row is the
            // destination in both rounds.
            std::copy(under.begin(), under.end(), pixels + 8);
            const int y = 1, sourceY = 0;
            win::BlendFunction blend;
            blend.sourceConstantAlpha = c.constant;
            blend.alphaFormat = c.format;
            ASSERT_TRUE(c.copy ? win::gdi::stretchBlt(to, c.x, y, c.width, 1, oneBitmap ? to : from, c.sourceX, sourceY,
                                                      c.sourceWidth, 1, win::SRCCOPY)
                               : win::gdi::alphaBlend(to, c.x, y, c.width, 1, oneBitmap ? to : from, c.sourceX, sourceY,
                                                      c.sourceWidth, 1, blend));
            for (int column = 0; column < 8; ++column) {
                // Columns outside the transfer must keep what was under them.
                uint32_t expected = under[size_t(column)];
                if (column >= c.x && column < c.x + c.width) {
                    // The integer division picks the nearest source pixel to the left. With 3
                    // pixels stretched over 8 from source column 1, column 5 takes 1 + 5 * 3 / 8 =
                    // 2 and column 7 takes 3.
                    const int taken = c.sourceX + (column - c.x) * c.sourceWidth / c.width;
                    // A position outside the six source pixels reads as 0, as columns 0 and 1 do
                    // when the source starts at -2.
                    const uint32_t pixel = taken >= 0 && taken < 6 ? source[size_t(taken)] : 0;
                    expected = c.copy ? pixel : over(expected, pixel, blend);
                }
                EXPECT_EQ(pixels[8 + column], expected) << "column " << column;
            }
            // Both bitmaps are selected out before anything is deleted, because GDI does not
            // delete a bitmap that a context still holds.
            win::gdi::selectObject(from, oldFrom);
            win::gdi::selectObject(to, oldTo);
            win::gdi::deleteDC(from);
            win::gdi::deleteDC(to);
            win::gdi::deleteObject(target);
            if (picture)
                win::gdi::deleteObject(picture);
        }
    }
}

}  // namespace win_gdi_objects_test
