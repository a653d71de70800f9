/*
 * Paints in theme colours: the canvas remembers a paper, an ink and a selected flag, and passes
 * the resulting colour values to the device context. While selected, fills and text take the
 * partner of each colour, so _paper and _ink keep the unselected pair. Push and PushGrid save
 * these three values, change them for a scope and set them back in their destructors, so nested
 * scopes must end in reverse order.
 */
#include "toolkit/qvCanvas.h"

#include "ui/themeColor.h"
#include "ui/themeNamed.h"
#include "ui/winPen.h"

namespace qv {

namespace {

theme::Color* partnerIf(theme::Color* colour, bool selected) { return selected ? colour->partner() : colour; }

}  // namespace

Canvas::Canvas(const win::Canvas::DC& dc, Glyph* focus)
    : win::Canvas(dc), _focus(focus), _ink(&theme::named::paperInk), _paper(&theme::named::paper)
{
    // A fresh context's colours are GDI's, not the theme's: text drawn before any change of
    // colour must still come out in the paper's ink.
    setBackgroundColor(_paper->value());
    setTextColor(_ink->value());
}

void Canvas::fillInk(const win::Rect& rect) { fill(rect, currentInk()->brush()); }

void Canvas::fillPaper(const win::Rect& rect) { fill(rect, currentPaper()->brush()); }

void Canvas::fillPaperAt(const win::Rect& rect, win::Point at)
{
    win::Rect moved = rect;
    moved.offset(at);
    fill(moved, currentPaper()->brush());
}

theme::Color* Canvas::currentInk() const { return partnerIf(_ink, _selected); }

theme::Color* Canvas::currentPaper() const { return partnerIf(_paper, _selected); }

void Canvas::setColours(theme::Color* paper, theme::Color* ink, bool selected)
{
    // A null colour keeps the current one. _selected changes last, because both tests below
    // compare against the old flag: when only the flag flips, the paper and the ink must both be
    // sent to the context again.
    if (paper == nullptr)
        paper = _paper;
    if (ink == nullptr)
        ink = _ink;
    if (paper != _paper || selected != _selected) {
        _paper = paper;
        setBackgroundColor(partnerIf(paper, selected)->value());
    }
    if (ink != _ink || selected != _selected) {
        _ink = ink;
        setTextColor(partnerIf(ink, selected)->value());
    }
    _selected = selected;
}

void Canvas::setInk(theme::Color* ink)
{
    if (ink == nullptr || ink == _ink)
        return;
    _ink = ink;
    setTextColor(partnerIf(ink, _selected)->value());
}

void Canvas::setSelected(bool selected)
{
    if (selected == _selected)
        return;
    _selected = selected;
    setBackgroundColor(partnerIf(_paper, selected)->value());
    setTextColor(partnerIf(_ink, selected)->value());
}

void Canvas::setPixelInk(int x, int y)
{
    if (_ink != nullptr)
        setPixel(x, y, _ink->value());
}

void Canvas::frameShadow(const win::Rect& rect)
{
    win::ApplyPen pen(*this, theme::named::shadow.pen());
    frame(rect);
}

Canvas::Push::Push(Canvas& canvas, theme::Color* paper, bool selected)
    : _canvas(&canvas), _savedInk(canvas._ink), _savedPaper(canvas._paper), _savedSelected(canvas._selected)
{
    canvas.setColours(paper, canvas._ink, selected);
}

Canvas::Push::Push(Canvas& canvas, theme::Color* paper, theme::Color* ink, bool selected)
    : _canvas(&canvas), _savedInk(canvas._ink), _savedPaper(canvas._paper), _savedSelected(canvas._selected)
{
    canvas.setColours(paper, ink, selected);
}

Canvas::Push::~Push()
{
    // Destructors are noexcept, so an exception from setColours that got past this block would
    // terminate the program.
    try {
        _canvas->setColours(_savedPaper, _savedInk, _savedSelected);
    } catch (...) {
        // A colour that cannot be set back leaves the next paint step to set its own.
    }
}

bool Canvas::Push::once()
{
    bool first = _once;
    _once = false;
    return first;
}

Canvas::PushGrid::PushGrid(Canvas& canvas, theme::Color* paper, bool selected)
    : _canvas(&canvas), _savedInk(canvas._ink), _savedPaper(canvas._paper), _savedSelected(canvas._selected)
{
    // Only the outermost PushGrid on a canvas takes effect. An inner one returns here with
    // _pushGrid still pointing at the outer, so its destructor finds another object there and
    // leaves the colours alone.
    if (canvas._pushGrid != nullptr)
        return;
    canvas._pushGrid = this;
    canvas.setColours(paper, canvas._ink, selected);
    _active = true;
}

Canvas::PushGrid::~PushGrid()
{
    if (_canvas->_pushGrid != this)
        return;
    _canvas->_pushGrid = nullptr;
    try {
        _canvas->setColours(_savedPaper, _savedInk, _savedSelected);
    } catch (...) {
    }
}

}  // namespace qv
