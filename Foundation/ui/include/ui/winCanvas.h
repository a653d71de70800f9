// Drawing on one device context for one pass.
//
// A canvas borrows the context of a holder derived from win::Canvas::DC (a bitmap's memory
// context, a font's measuring context, later a window's) for one drawing pass. When it is made
// it puts the context into the toolkit's text conventions (text positioned by its baseline,
// transparent text background) and remembers what it changed; when it ends it puts back the
// text alignment, background mode, colours and font it found. Pens and brushes are not saved:
// scoped selection is the job of win::ApplyPen, win::ApplyBrush, win::ApplyNullBrush and
// win::ApplyFont, while selectPen and selectFont leave their object selected.
//
// The holder is made first and ended last; clips and Apply scopes nest inside the canvas and
// end before it, in the reverse order of their beginning.
//
// Failures: a failed call throws e::Win32 named after it ("FillRect", "LineTo" ...); missing
// arguments throw e::Assertion ("brush!=NULL", "text!=0" ...) before the context is touched.
// Copies, stretches, round rectangles, pixels and the pixel glyphs report nothing.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "ui/winGdi.h"
#include "ui/winRect.h"

namespace win {

class Bitmap;
class Brush;
class Font;
class Pen;

class Canvas : public com::DisableCopying {
public:
    // The holder of a device context: it makes the context, owns it and frees it when it ends.
    class DC : public com::DisableCopying {
    public:
        virtual HDC handle() const = 0;

    protected:
        DC() = default;
    };

    // A rectangular clip for the length of a scope, never wider than the clip it lies in.
    class Clip : public com::DisableCopying {
    public:
        Clip(Canvas& canvas, const Rect& rect);
        Clip(Canvas& canvas, int left, int top, int right, int bottom);
        ~Clip() override;

        Canvas& canvas() const { return *_canvas; }
        Clip* enclosing() const { return _enclosing; }
        // Already narrowed by the enclosing clip.
        const Rect& rect() const { return _rect; }

    private:
        Canvas* _canvas;
        Clip* _enclosing;
        Rect _rect;
        HRGN _region = nullptr;
    };

    // Prepares the context; a failure leaves it as it was and carries "Could not prepare
    // gui::Canvas".
    explicit Canvas(const DC& dc);
    ~Canvas() override;
    // Puts back what the canvas changed; the canvas has no context afterwards.
    void restore();

    HDC handle() const { return _handle; }
    Clip* clip() const { return _clip; }

    bool copy(int x, int y, int width, int height, const DC& source, int sourceX, int sourceY);
    bool copy(int x, int y, int width, int height, const Canvas& source, int sourceX, int sourceY);
    bool stretch(int x, int y, int width, int height, const DC& source, int sourceX, int sourceY, int sourceWidth,
                 int sourceHeight);
    bool stretch(int x, int y, int width, int height, const Canvas& source, int sourceX, int sourceY, int sourceWidth,
                 int sourceHeight);

    void fill(const Rect& rect, Brush* brush);
    void fill(const Rect& rect, Brush* brush, Point offset);
    // With the current pen and brush; the diameter of the corners is both ellipse extents.
    void roundRect(const Rect& rect, int diameter);
    // A closed one-pixel outline on the rectangle's outermost pixels, with the current pen.
    void frame(const Rect& rect);
    // The left and top edges, with the pen for the length of the call.
    void drawTopLeftEdge(const Rect& rect, Pen* pen);
    void moveTo(int x, int y);
    // Up to, and not including, (x, y).
    void lineTo(int x, int y);

    // CLR_INVALID outside the clip.
    COLORREF pixel(int x, int y) const;
    void setPixel(int x, int y, COLORREF colour);
    void setPixelSysColor(int x, int y, int sysColor);
    // Each pixel of the area inside the clip becomes what `change` makes of it.
    void mapPixels(const Rect& area, const std::function<COLORREF(COLORREF)>& change);

    void setBackgroundColor(COLORREF colour);
    void setBackgroundSysColor(int sysColor);
    void setTextColor(COLORREF colour);
    void setTextSysColor(int sysColor);
    void selectFont(Font* font);
    void selectPen(Pen* pen);

    // The height of "0" in the selected font.
    int textHeight();
    int textHeight(const com::String& text);
    int textHeight(const char* text, int length);
    int textWidth(const com::String& text);
    int textWidth(const char* text, int length);
    // (x, y) is on the baseline; a count of 0 draws nothing.
    void drawText(int x, int y, const char* text, int length);
    void drawText(int x, int y, const com::String& text);
    // At (rect.left + x, rect.top + y), clipped to the rectangle.
    void drawTextClipped(int x, int y, const char* text, int length, const Rect& rect);
    void drawTextClipped(int x, int y, const com::String& text, const Rect& rect);

    // Tiny glyphs around the reference point (x, y): three dots, a downward triangle, and an
    // upward triangle above a downward one.
    void drawEllipsis(int x, int y, COLORREF colour);
    void drawDownArrow(int x, int y, COLORREF colour);
    void drawUpDownArrows(int x, int y, COLORREF colour);

    // A soft shadow 3 pixels deep below and to the right of the rectangle, starting 6 pixels in
    // from its left and top edges, with a 3 x 3 corner below and right of its bottom-right
    // corner. Segments with no extent (a rectangle less than 7 pixels wide or high) are left out.
    void drawShadow(const Rect& rect);
    void drawShadow(int left, int top, int right, int bottom);

    // Hundredths of a point times a factor, or points, to pixels of the screen.
    static int toPixelsX(int n, int factor);
    static int toPixelsY(int n, int factor);
    static int toPixelsX(int n);
    static int toPixelsY(int n);

    // The screen's pixels per logical inch: 0 until the theme measures them.
    static inline std::atomic<int32_t> dpiX{0};
    static inline std::atomic<int32_t> dpiY{0};

    // The shadow's alpha strips, made on first use and kept for the life of the process.
    static Bitmap* shadowBottom();
    static Bitmap* shadowRight();

private:
    friend class Clip;
    Size textExtent(const char* text, int length);
    void blendShadow(HDC source, int x, int y, int width, int height, int sourceX, int sourceY);

    uint32_t _savedTextAlign = GDI_ERROR;
    COLORREF _savedBackgroundColor = CLR_INVALID;
    COLORREF _savedTextColor = CLR_INVALID;
    Clip* _clip = nullptr;
    HGDIOBJ _savedFont = nullptr;
    HDC _handle = nullptr;
    int _savedBackgroundMode = 0;
};

}  // namespace win
