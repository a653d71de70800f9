/*
 * A colour with an additional pen that draws a frame with open corners; the pen follows the colour
 * and lives from didPrepare to didRelease.
 */
#include "ui/themeSurround.h"

#include "ui/winCanvas.h"

namespace theme {

Surround::Surround(const char* name, win::COLORREF colour) : Color(name, colour) {}

Surround::Surround(Color& partner, const char* name, win::COLORREF colour) : Color(partner, name, colour) {}

void Surround::didPrepare(win::COLORREF colour) { _surroundPen = theme::Pen::create(color::sys::UserDefined, colour); }

void Surround::didChange(win::COLORREF colour)
{
    // The colour may change before a theme exists; didPrepare then makes the pen from the new
    // value.
    if (_surroundPen)
        _surroundPen->set(color::sys::UserDefined, colour);
}

void Surround::didRelease() { _surroundPen.clear(); }

void Surround::draw(win::Canvas& canvas, int left, int top, int right, int bottom) const
{
    win::ApplyPen apply(canvas, _surroundPen.get());
    // Each line leaves out its end point, so the four corner pixels stay untouched.
    canvas.moveTo(left + 1, top);
    // With left 10 and right 20 this covers 11 to 18, leaving 10 and 19 to the corners.
    canvas.lineTo(right - 1, top);
    canvas.moveTo(left, top + 1);
    canvas.lineTo(left, bottom - 1);
    canvas.moveTo(left + 1, bottom - 1);
    canvas.lineTo(right - 1, bottom - 1);
    canvas.moveTo(right - 1, top + 1);
    canvas.lineTo(right - 1, bottom - 1);
}

}  // namespace theme
