/*
 * Wraps GDI brushes and selects them for a scope. Brush holds a handle that set can renew, while
 * ApplyBrush selects a brush into a canvas and puts the former one back at its end. ApplyNullBrush
 * does the same with one shared hollow brush.
 */
#include "ui/winBrush.h"

#include <atomic>

#include "ui/winCanvas.h"
#include "uiChecks.h"

namespace win {

void Brush::dealloc()
{
    deleteHandle(_handle);
    Object::dealloc();
}

void Brush::set(int sysColor, COLORREF colour)
{
    // The new brush is made before the old one goes, so a failure leaves the old one in use.
    HBRUSH made;
    if (sysColor == color::sys::UserDefined) {
        made = gdi::createSolidBrush(colour);
        if (made == nullptr)
            throwWin32("CreateSolidBrush");
    } else {
        made = gdi::getSysColorBrush(sysColor);
        if (made == nullptr)
            throwWin32("GetSysColorBrush");
    }
    if (_handle != nullptr)
        gdi::deleteObject(_handle);
    _handle = made;
}

Brush* Brush::create(int sysColor, COLORREF colour) { return createForColour<Brush>(sysColor, colour); }

Brush* Brush::createSys(int sysColor)
{
    UI_CHECK(sysColor != color::sys::UserDefined, "sysColor!=color::sys::UserDefined");
    // The 0 is never used, since set takes a system brush by its number alone.
    return create(sysColor, 0);
}

Brush* Brush::createUserDefined(COLORREF colour) { return create(color::sys::UserDefined, colour); }

ApplyBrush::ApplyBrush(Canvas& canvas, HBRUSH brush) : _canvas(&canvas) { select(brush); }

ApplyBrush::ApplyBrush(Canvas& canvas, Brush* brush) : _canvas(&canvas)
{
    UI_CHECK(brush != nullptr, "brush!=0");
    select(brush->handle());
}

ApplyBrush::ApplyBrush(Canvas& canvas, Brush& brush) : _canvas(&canvas)
{
    UI_CHECK(isPresent(&brush), "&brush!=0");
    select(brush.handle());
}

void ApplyBrush::select(HBRUSH brush) { _previous = selectForScope(*_canvas, brush, "SelectObject(BRUSH)"); }

// Scopes on one canvas must end in reverse order, or an outer brush comes back too early; the
// canvas must outlive them.
ApplyBrush::~ApplyBrush() { gdi::selectObject(_canvas->handle(), _previous); }

namespace {

// Made on the GUI thread only; atomic so that a reader on another thread never sees half of it.
std::atomic<HBRUSH> hollow{nullptr};

}  // namespace

HBRUSH ApplyNullBrush::hollowBrush()
{
    // Made at first use and then kept for all later scopes, so no scope deletes it.
    HBRUSH brush = hollow.load();
    if (brush == nullptr) {
        brush = gdi::createBrushIndirect(BS_NULL, 0, 0);
        if (brush == nullptr)
            throwWin32("CreateBrushIndirect(BS_NULL)");
        hollow.store(brush);
    }
    return brush;
}

ApplyNullBrush::ApplyNullBrush(Canvas& canvas) : _apply(canvas, hollowBrush()) {}

}  // namespace win
