/*
 * Provides solid pens and a scope object that selects one into a canvas. A pen owns its GDI
 * handle, which dealloc gives up; ApplyPen selects the handle on construction and puts the
 * previous pen back on destruction, so the canvas must outlive it.
 */
#include "ui/winPen.h"

#include "ui/winCanvas.h"
#include "uiChecks.h"

namespace win {

void Pen::dealloc()
{
    deleteHandle(_handle);
    Object::dealloc();
}

void Pen::set(int sysColor, COLORREF colour)
{
    COLORREF value = sysColor == color::sys::UserDefined ? colour : gdi::getSysColor(sysColor);
    // Made before the old pen is deleted, so a failure throws with the old handle still in place.
    HPEN made = gdi::createPen(PS_SOLID, 0, value);
    if (made == nullptr)
        throwWin32("CreatePen");
    if (_handle != nullptr)
        gdi::deleteObject(_handle);
    _handle = made;
}

Pen* Pen::create(int sysColor, COLORREF colour) { return createForColour<Pen>(sysColor, colour); }

Pen* Pen::createSys(int sysColor)
{
    UI_CHECK(sysColor != color::sys::UserDefined, "sysColor!=color::sys::UserDefined");
    return create(sysColor, 0);
}

Pen* Pen::createUserDefined(COLORREF colour) { return create(color::sys::UserDefined, colour); }

ApplyPen::ApplyPen(Canvas& canvas, Pen* pen) : _canvas(&canvas)
{
    UI_CHECK(pen != nullptr, "pen!=0");
    select(pen->handle());
}

ApplyPen::ApplyPen(Canvas& canvas, Pen& pen) : _canvas(&canvas)
{
    UI_CHECK(isPresent(&pen), "&pen!=0");
    select(pen.handle());
}

void ApplyPen::select(HPEN pen) { _previous = selectForScope(*_canvas, pen, "SelectObject(PEN)"); }

ApplyPen::~ApplyPen() { gdi::selectObject(_canvas->handle(), _previous); }

}  // namespace win
