/*
 * Draws on a device context through the gdi functions and hands the context back with the text and
 * background settings it came with: the constructor saves what it changes, the destructor restores
 * it. Fills, lines, text and selections throw a Win32 error on failure, while copies return a bool
 * and single pixels ignore the result. Clips nest, each linked to the one around it through the
 * canvas's current clip. Shadows are blended from two alpha strips which are made on first use and
 * shared by the canvases of every thread.
 */
#include "ui/winCanvas.h"

#include <algorithm>
#include <cstring>

#include "core/comCritical.h"
#include "ui/winBitmap.h"
#include "ui/winBrush.h"
#include "ui/winFont.h"
#include "ui/winMulDiv.h"
#include "ui/winPen.h"
#include "uiChecks.h"

namespace win {

// ---------------------------------------------------------------------------------------
// Preparing and restoring

Canvas::Canvas(const DC& dc)
{
    // If a step throws, the canvas was never fully constructed and its destructor does not run, so
    // the handler below has to undo the earlier steps itself.
    try {
        _handle = dc.handle();
        // With TA_BASELINE the y of later text calls is the baseline, not the top of the character
        // cell. The call sets the new value and returns the old one, so saving and changing are
        // one step.
        _savedTextAlign = gdi::setTextAlign(_handle, TA_BASELINE);
        if (_savedTextAlign == GDI_ERROR)
            throwWin32("SetTextAlign");
        _savedBackgroundColor = gdi::getBkColor(_handle);
        if (_savedBackgroundColor == CLR_INVALID)
            throwWin32("GetBkColor");
        _savedTextColor = gdi::getTextColor(_handle);
        if (_savedTextColor == CLR_INVALID)
            throwWin32("GetTextColor");
        // Only read here, not changed. However many fonts selectFont() puts in later, this is the
        // one that comes back.
        _savedFont = gdi::getCurrentObject(_handle, OBJ_FONT);
        if (_savedFont == nullptr)
            throwWin32("GetCurrentObject(OBJ_FONT)");
        _savedBackgroundMode = gdi::setBkMode(_handle, TRANSPARENT);
        if (_savedBackgroundMode == 0)
            throwWin32("SetBkMode");
    } catch (com::Exception& ex) {
        // Puts back just the steps that succeeded: if GetTextColor fails, the alignment and
        // background colour are restored, while the font and mode are skipped because they still
        // hold their "not saved" marks.
        restore();
        ex.beginContext();
        ex.add("Could not prepare gui::Canvas");
        // Rethrows the same exception object, which was caught by reference, so the context added
        // above travels with it.
        throw;
    }
}

Canvas::~Canvas() { restore(); }

// Each saved value has a mark for "nothing to restore": 0 for the mode, null for the font,
// CLR_INVALID for the colours and GDI_ERROR for the alignment. These are the values the getters
// return on failure, so a failed step needs no flag of its own.
void Canvas::restore()
{
    if (_savedBackgroundMode != 0)
        gdi::setBkMode(_handle, _savedBackgroundMode);
    if (_savedFont != nullptr)
        gdi::selectObject(_handle, _savedFont);
    if (_savedTextColor != CLR_INVALID)
        gdi::setTextColor(_handle, _savedTextColor);
    if (_savedBackgroundColor != CLR_INVALID)
        gdi::setBkColor(_handle, _savedBackgroundColor);
    if (_savedTextAlign != GDI_ERROR)
        gdi::setTextAlign(_handle, _savedTextAlign);
    // Setting the marks again makes a second call do nothing.
    _savedBackgroundMode = 0;
    _savedFont = nullptr;
    _savedTextColor = _savedBackgroundColor = CLR_INVALID;
    _savedTextAlign = GDI_ERROR;
    _handle = nullptr;
}

// ---------------------------------------------------------------------------------------
// Clips

Canvas::Clip::Clip(Canvas& canvas, const Rect& rect) : _canvas(&canvas), _enclosing(canvas._clip), _rect(rect)
{
    // An inner clip can only narrow the outer one: (50, 50, 200, 200) inside (0, 0, 100, 100)
    // becomes (50, 50, 100, 100).
    if (_enclosing != nullptr)
        _rect.intersect(_enclosing->_rect);
    HRGN region = gdi::createRectRgnIndirect(_rect);
    if (region == nullptr)
        throwWin32("CreateRectRgnIndirect");
    if (gdi::selectClipRgn(canvas._handle, region) == REGION_ERROR) {
        // The error code is read before deleteObject(), which may set its own. The region is freed
        // here because the destructor does not run after a throwing constructor.
        e::Win32 failure(gdi::lastError(), com::String("SelectClipRgn"));
        gdi::deleteObject(region);
        throw failure;
    }
    // The clip joins the chain only once its region is selected, so a failure above leaves the
    // canvas's current clip as it was.
    _region = region;
    canvas._clip = this;
}

Canvas::Clip::Clip(Canvas& canvas, int left, int top, int right, int bottom)
    : Clip(canvas, Rect(left, top, right, bottom))
{}

// Clips on one canvas must end in the reverse order of their making, because each puts back its
// enclosing clip without looking whether it is still the innermost. With no enclosing clip, the
// null region removes clipping altogether.
Canvas::Clip::~Clip()
{
    if (_region != nullptr) {
        // The context keeps a copy of the rectangle, not the region (gdi::selectClipRgn), so the
        // region can go before the enclosing one is selected.
        gdi::deleteObject(_region);
        gdi::selectClipRgn(_canvas->_handle, _enclosing != nullptr ? _enclosing->_region : nullptr);
    }
    _canvas->_clip = _enclosing;
}

// ---------------------------------------------------------------------------------------
// Copies, fills and lines

bool Canvas::copy(int x, int y, int width, int height, const DC& source, int sourceX, int sourceY)
{
    // Failure comes back as false instead of an exception. A copy that falls wholly outside the
    // clip or the source counts as success.
    return gdi::bitBlt(_handle, x, y, width, height, source.handle(), sourceX, sourceY, SRCCOPY);
}

bool Canvas::copy(int x, int y, int width, int height, const Canvas& source, int sourceX, int sourceY)
{
    return gdi::bitBlt(_handle, x, y, width, height, source._handle, sourceX, sourceY, SRCCOPY);
}

bool Canvas::stretch(int x, int y, int width, int height, const DC& source, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight)
{
    // All four sizes must be positive, or stretchBlt refuses the call and false comes back.
    return gdi::stretchBlt(_handle, x, y, width, height, source.handle(), sourceX, sourceY, sourceWidth, sourceHeight,
                           SRCCOPY);
}

bool Canvas::stretch(int x, int y, int width, int height, const Canvas& source, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight)
{
    return gdi::stretchBlt(_handle, x, y, width, height, source._handle, sourceX, sourceY, sourceWidth, sourceHeight,
                           SRCCOPY);
}

void Canvas::fill(const Rect& rect, Brush* brush)
{
    UI_CHECK(brush != nullptr, "brush!=NULL");
    // The right and bottom edges are exclusive: a rectangle from 0 to 10 fills pixels 0 to 9.
    if (!gdi::fillRect(_handle, rect, brush->handle()))
        throwWin32("FillRect");
}

void Canvas::fill(const Rect& rect, Brush* brush, Point offset)
{
    Rect moved = rect;
    moved.offset(offset);
    fill(moved, brush);
}

void Canvas::roundRect(const Rect& rect, int diameter)
{
    // The outline uses the selected pen and the inside the selected brush. One diameter serves
    // both directions, and the result is not checked.
    gdi::roundRect(_handle, rect.left, rect.top, rect.right, rect.bottom, diameter, diameter);
}

void Canvas::frame(const Rect& rect)
{
    // lineTo() leaves out its end pixel, so each corner is drawn by the side that starts there,
    // and the last line must return to the first corner. For (0, 0, 10, 5) the outline covers
    // columns 0 to 9 and rows 0 to 4.
    moveTo(rect.left, rect.top);
    lineTo(rect.right - 1, rect.top);
    lineTo(rect.right - 1, rect.bottom - 1);
    lineTo(rect.left, rect.bottom - 1);
    lineTo(rect.left, rect.top);
}

void Canvas::drawTopLeftEdge(const Rect& rect, Pen* pen)
{
    ApplyPen apply(*this, pen);
    // The first line stops short of the corner, which the second then draws. The second aims at
    // right, not right - 1: its end pixel is left out, so the last pixel drawn is right - 1.
    moveTo(rect.left, rect.bottom - 1);
    lineTo(rect.left, rect.top);
    lineTo(rect.right, rect.top);
}

namespace {

[[noreturn]] void throwLineFailure(const char* function, const char* what, int x, int y)
{
    // The last error is read first, before building the message can touch it.
    e::Win32 failure(gdi::lastError(), com::String(function));
    failure.add("%s", what);
    failure.add(" - x: %d", x);
    failure.add(" - y: %d", y);
    throw failure;
}

}  // namespace

void Canvas::moveTo(int x, int y)
{
    if (!gdi::moveToEx(_handle, x, y, nullptr))
        throwLineFailure("MoveToEx", "Move To", x, y);
}

// The context's current position is both the start of this line and, afterwards, (x, y), so joined
// lines need one moveTo() in front.
void Canvas::lineTo(int x, int y)
{
    if (!gdi::lineTo(_handle, x, y))
        throwLineFailure("LineTo", "Line To", x, y);
}

// ---------------------------------------------------------------------------------------
// Pixels, colours and objects

COLORREF Canvas::pixel(int x, int y) const { return gdi::getPixel(_handle, x, y); }

// A pixel outside the clip or the bitmap is dropped silently, so the glyphs below can be drawn
// across a clip's edge without checks of their own.
void Canvas::setPixel(int x, int y, COLORREF colour) { gdi::setPixel(_handle, x, y, colour); }

// Calls change once for each pixel of the area that the clip and the bitmap leave, and stores what
// it returns.
void Canvas::mapPixels(const Rect& area, const std::function<COLORREF(COLORREF)>& change)
{
    gdi::mapPixels(_handle, area, change);
}

void Canvas::setPixelSysColor(int x, int y, int sysColor) { gdi::setPixel(_handle, x, y, gdi::getSysColor(sysColor)); }

void Canvas::setBackgroundColor(COLORREF colour)
{
    if (gdi::setBkColor(_handle, colour) == CLR_INVALID)
        throwWin32("SetBkColor");
}

// The colour is looked up now; a later change of the system colour does not reach text already set
// up with it.
void Canvas::setBackgroundSysColor(int sysColor) { setBackgroundColor(gdi::getSysColor(sysColor)); }

void Canvas::setTextColor(COLORREF colour)
{
    if (gdi::setTextColor(_handle, colour) == CLR_INVALID)
        throwWin32("SetTextColor");
}

void Canvas::setTextSysColor(int sysColor) { setTextColor(gdi::getSysColor(sysColor)); }

// The font that was selected before is not kept here, since restore() goes back to the one the
// constructor saved.
void Canvas::selectFont(Font* font)
{
    UI_CHECK(font != nullptr, "font!=NULL");
    if (gdi::selectObject(_handle, font->handle()) == nullptr)
        throwWin32("SelectObject(Font)");
}

// The pen is not among the values restore() puts back, so it stays selected in the context after
// the canvas ends.
void Canvas::selectPen(Pen* pen)
{
    UI_CHECK(pen != nullptr, "pen!=NULL");
    if (gdi::selectObject(_handle, pen->handle()) == nullptr)
        throwWin32("SelectObject(Pen)");
}

// ---------------------------------------------------------------------------------------
// Text

namespace {

// Text must be non-null even when the length is 0.
void checkText(const char* text, int length)
{
    UI_CHECK(text != nullptr, "text!=0");
    UI_CHECK(length >= 0, "length>=0");
}

}  // namespace

int Canvas::textHeight() { return textHeight("0", 1); }

int Canvas::textHeight(const com::String& text) { return textHeight(text.text(), text.length()); }

// The width and height functions all end here, so they share its checks and its error.
Size Canvas::textExtent(const char* text, int length)
{
    checkText(text, length);
    Size size;
    if (!gdi::getTextExtentPoint32(_handle, text, length, size))
        throwWin32("GetTextExtentPoint32");
    return size;
}

int Canvas::textHeight(const char* text, int length) { return textExtent(text, length).height; }

int Canvas::textWidth(const com::String& text) { return textWidth(text.text(), text.length()); }

int Canvas::textWidth(const char* text, int length) { return textExtent(text, length).width; }

void Canvas::drawText(int x, int y, const char* text, int length)
{
    checkText(text, length);
    // An empty text is valid and draws nothing, without a call to textOut.
    if (length > 0 && !gdi::textOut(_handle, x, y, text, length))
        throwWin32("TextOut");
}

void Canvas::drawText(int x, int y, const com::String& text) { drawText(x, y, text.text(), text.length()); }

void Canvas::drawTextClipped(int x, int y, const char* text, int length, const Rect& rect)
{
    // Unlike in drawText(), x and y count from the rectangle's top left corner: with rect.left 20
    // and x 4 the text starts at 24. ETO_CLIPPED cuts glyphs off at the rectangle's edges.
    if (!gdi::extTextOut(_handle, rect.left + x, rect.top + y, ETO_CLIPPED, &rect, text, length, nullptr))
        throwWin32("ExtTextOut");
}

void Canvas::drawTextClipped(int x, int y, const com::String& text, const Rect& rect)
{
    drawTextClipped(x, y, text.text(), text.length(), rect);
}

// ---------------------------------------------------------------------------------------
// Pixel glyphs

void Canvas::drawEllipsis(int x, int y, COLORREF colour)
{
    // Three dots of 2 x 2 pixels with two blank columns between them: x-5 and x-4, x-1 and x, x+3
    // and x+4, all in rows y+6 and y+7.
    for (int column : {x - 5, x - 1, x + 3})
        for (int dx = 0; dx < 2; ++dx)
            for (int row = y + 6; row <= y + 7; ++row)
                setPixel(column + dx, row, colour);
}

void Canvas::drawDownArrow(int x, int y, COLORREF colour)
{
    // Each row loses a pixel at both ends: 7, 5, 3 and 1 pixels, with the tip at y + 3.
    for (int i = 0; i <= 3; ++i)
        for (int column = x - 3 + i; column <= x + 3 - i; ++column)
            setPixel(column, y + i, colour);
}

void Canvas::drawUpDownArrows(int x, int y, COLORREF colour)
{
    // Both arrows have their wide row inside and their tip outside: the upper runs from y up to y
    // - 3, the lower from y + 3 down to y + 6, with rows y + 1 and y + 2 blank between them.
    for (int i = 0; i <= 3; ++i) {
        for (int column = x - 3 + i; column <= x + 3 - i; ++column) {
            setPixel(column, y - i, colour);
            setPixel(column, y + 3 + i, colour);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Drop shadow

namespace {

// The strips' alphas, darkest next to the rectangle: three depths, each ramped over three
// pixels at both ends of a strip.
constexpr int ShadowBody = 100;
constexpr int ShadowRamp = 3;
// Indexed by depth, then by distance from the strip's end. At depth 0 a strip rises 60, 121, 155
// and then holds the body's 171.
constexpr uint8_t shadowRamps[3][ShadowRamp] = {{60, 121, 155}, {41, 91, 121}, {14, 41, 60}};
constexpr uint8_t shadowBody[3] = {171, 134, 69};

// The bottom strip: 106 x 3, depth by row. The right strip: 3 x 103, depth by column (the
// column next to the rectangle is the darkest), ramp at the top only.
uint8_t bottomAlpha(int row, int column)
{
    if (column < ShadowRamp)
        return shadowRamps[row][column];
    // The far end reads the ramp backwards: column 103 gives index 2 (155 in row 0) and column 105
    // gives index 0 (60).
    if (column >= ShadowRamp + ShadowBody)
        return shadowRamps[row][ShadowRamp + ShadowBody + ShadowRamp - 1 - column];
    return shadowBody[row];
}

// Here rows run along the strip and columns across it, so the ramp's indices swap. No ramp is
// needed at the bottom, where the last 3 x 3 piece of the bottom strip closes the corner.
uint8_t rightAlpha(int row, int column) { return row < ShadowRamp ? shadowRamps[column][row] : shadowBody[column]; }

// Null until the first shadow is drawn. Atomic, so drawShadow() can test them without taking
// shadowLock.
std::atomic<Bitmap*> bottomStrip{nullptr};
std::atomic<Bitmap*> rightStrip{nullptr};
com::Critical shadowLock;

Bitmap* makeStrip(const Canvas& canvas, int width, int height, uint8_t (*alpha)(int row, int column))
{
    void* bits = nullptr;
    Bitmap* strip = Bitmap::createDIBSection(canvas, width, height, &bits);
    // Rows of 32-bit pixels have no padding, so row * width + column finds a pixel without a
    // stride.
    auto* pixels = static_cast<uint32_t*>(bits);
    // Premultiplied black: only the alpha byte is set.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels[row * width + column] = uint32_t(alpha(row, column)) << 24;
    // The extra reference belongs to the shared pointer the strip is stored in, which outlives the
    // canvas it was made with.
    return com::retain(strip);
}

}  // namespace

Bitmap* Canvas::shadowBottom() { return bottomStrip.load(); }
Bitmap* Canvas::shadowRight() { return rightStrip.load(); }

void Canvas::blendShadow(HDC source, int x, int y, int width, int height, int sourceX, int sourceY)
{
    // A constant alpha of 255 leaves the strip's own alpha in charge. As its colour is black, the
    // blend only darkens: alpha 171 turns a channel of 255 into 84.
    BlendFunction blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    if (!gdi::alphaBlend(_handle, x, y, width, height, source, sourceX, sourceY, width, height, blend))
        throwWin32("AlphaBlend");
}

void Canvas::drawShadow(const Rect& rect) { drawShadow(rect.left, rect.top, rect.right, rect.bottom); }

void Canvas::drawShadow(int left, int top, int right, int bottom)
{
    // Once both strips exist no lock is taken. Inside the lock each pointer is tested again, since
    // another thread may have made the strip while this one waited.
    if (bottomStrip.load() == nullptr || rightStrip.load() == nullptr) {
        com::Critical::Enter enter(shadowLock);
        if (bottomStrip.load() == nullptr)
            bottomStrip.store(makeStrip(*this, ShadowRamp + ShadowBody + ShadowRamp, 3, bottomAlpha));
        if (rightStrip.load() == nullptr)
            rightStrip.store(makeStrip(*this, 3, ShadowRamp + ShadowBody, rightAlpha));
    }
    constexpr int first = ShadowRamp + ShadowBody;  // the first segment: the ramp and a body
    Bitmap::DC strip(bottomStrip.load());
    // A rectangle less than 7 pixels wide or high leaves the first segment of a strip without
    // extent; such a segment is left out, and nothing follows it.
    int x = left + 6;
    // The shadow starts 6 pixels in from the left. With left 0 and right 250, x is 6 and the first
    // segment takes min(244, 103) = 103 pixels, up to column 108.
    int width = std::min(right - x, first);
    if (width > 0) {
        blendShadow(strip.handle(), x, bottom, width, 3, 0, 0);
        // Further segments read from ShadowRamp on, so they repeat the even body without a second
        // ramp. In the same example they are 100 pixels at x 109 and 41 at x 209, which ends
        // exactly at right.
        for (int remainder = right - x - width; remainder > 0; remainder = right - x - width) {
            x += width;
            width = std::min(remainder, ShadowBody);
            blendShadow(strip.handle(), x, bottom, width, 3, ShadowRamp, 0);
        }
    }
    // The strip's closing ramp, columns 103 to 105, forms the corner below and to the right of the
    // rectangle. It is drawn even when no segment came before it.
    blendShadow(strip.handle(), right, bottom, 3, 3, first, 0);

    strip.reset(rightStrip.load());
    int y = top + 6;
    // The same scheme downwards: with top 0 and bottom 50, y is 6 and one segment of 44 rows
    // reaches the bottom.
    int height = std::min(bottom - y, first);
    if (height > 0) {
        blendShadow(strip.handle(), right, y, 3, height, 0, 0);
        for (int remainder = bottom - y - height; remainder > 0; remainder = bottom - y - height) {
            y += height;
            height = std::min(remainder, ShadowBody);
            blendShadow(strip.handle(), right, y, 3, height, 0, ShadowRamp);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Units

int Canvas::toPixelsX(int n, int factor) { return MulDiv(n, factor * dpiX.load(), 7200); }
// The unit of n is factor hundredths of a point: 1000 with factor 1 is 10 points, which at 96 dpi
// is 13.33 and rounds to 13 pixels.
int Canvas::toPixelsY(int n, int factor) { return MulDiv(n, factor * dpiY.load(), 7200); }
// Here n is in whole points: 12 at 96 dpi gives 16 pixels.
int Canvas::toPixelsX(int n) { return MulDiv(n, dpiX.load(), 72); }
int Canvas::toPixelsY(int n) { return MulDiv(n, dpiY.load(), 72); }

}  // namespace win
