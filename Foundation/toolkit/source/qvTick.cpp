/*
 * Keeps a yes/no value and the square box that shows and changes it. The value holds two states:
 * ticked is what the box shows, reported is what the owner was last told. A mouse press changes
 * only the shown state while the pointer moves, and its end commits one of the two; the space key
 * sets and reports at once. Each reported change reaches tickValueDidChange, which redraws the box
 * and then calls the changed action.
 */
#include "toolkit/qvTick.h"

#include "core/comException.h"
#include "platform/WindowMessages.h"
#include "toolkit/qvCanvas.h"
#include "ui/themeNamed.h"
#include "ui/winFont.h"
#include "ui/winPen.h"

namespace qv {

namespace {

constexpr char TickMark = static_cast<char>(0xFC);

}  // namespace

// ---- Value ----------------------------------------------------------------------------------

void TickValue::Value::dealloc()
{
    owner = nullptr;
    com::Object::dealloc();
}

// Sets both states together, so the owner is told once and a repeated call with the same state
// does nothing.
void TickValue::Value::setTicked(bool state)
{
    if (state == ticked)
        return;
    ticked = reported = state;
    if (owner != nullptr)
        owner->tickValueDidChange();
}

// Compares with reported, not ticked, because a press has already shown the new state. With both
// false, a press shows true; commit(true) then finds reported still false and tells the owner,
// while commit(false) only puts ticked back and tells nobody.
void TickValue::Value::commit(bool state)
{
    ticked = state;
    if (state == reported)
        return;
    reported = state;
    if (owner != nullptr)
        owner->tickValueDidChange();
}

// ---- Handle ---------------------------------------------------------------------------------

TickValue::TickValue() : _value(new Value()) {}

TickValue::TickValue(Owner* owner) : _owner(owner)
{
    COM_ASSERT(owner != 0);
    _value = new Value(this, owner);
}

TickValue::TickValue(Owner* owner, TickValue& other) : _owner(owner)
{
    COM_ASSERT(owner != 0);
    Value* value = other._value;
    if (TickValue* previous = value->bound) {
        // An older box follows this value: it keeps a fresh value of its own, and the reference
        // it held passes to this handle.
        previous->_value = new Value(previous, previous->_owner);
    } else {
        // No handle follows the value yet, so the other handle keeps its own reference and this
        // one takes a second.
        value->retain();
    }
    value->bound = this;
    value->owner = owner;
    _value = value;
}

TickValue::~TickValue()
{
    // A value that has since been bound to a newer handle keeps that handle's links. Otherwise
    // they are cleared here, since the value may outlive this handle and must not call an owner
    // that is gone.
    if (_value->bound == this) {
        _value->bound = nullptr;
        _value->owner = nullptr;
    }
    _value->release();
}

// ---- Tick box -------------------------------------------------------------------------------

Tick* Tick::create() { return com::autorelease(new Tick()); }

Tick* Tick::create(TickValue& shared) { return com::autorelease(new Tick(shared)); }

void Tick::dealloc()
{
    _symbolFont.clear();
    _changed.clear();
    _enter.clear();
    Field::dealloc();
}

void Tick::setCursor(int x, int y) { win::Window::showCursor(HandCursor); }

// The box is a square as high as a line of the plain font. For example, with a plain ascent of 12
// and descent of 3, and a symbol ascent of 18 and descent of 4, the box is 15 wide and the offset
// is 3 + (22 - 15) / 2 - 4 = 2. The division drops the half.
void Tick::measure()
{
    if (!_symbolFont)
        _symbolFont = win::Font::windings(2250);
    win::Font* plain = win::Font::plain(1000);
    const int ascent = plain->ascent(), descent = plain->descent();
    _baseline = ascent;
    _size = win::Size(ascent + descent, ascent + descent);
    // Puts the middle of the symbol font's line on the middle of the box.
    _markOffset =
        descent + ((_symbolFont->ascent() + _symbolFont->descent()) - ascent - descent) / 2 - _symbolFont->descent();
}

void Tick::drawMark(Canvas& canvas, int x, int y)
{
    // The symbol font is made by measure; until then there is nothing to draw with.
    if (!_symbolFont)
        return;
    win::ApplyFont font(canvas, _symbolFont.get());
    canvas.drawText(x, y + _baseline + _markOffset, &TickMark, 1);
}

void Tick::paint(Canvas& canvas, int x, int y)
{
    Canvas::Push push(canvas, isEnabled() ? &theme::named::entry : &theme::named::entryInactive,
                      &theme::named::entryInk, false);
    const win::Rect box(x, y, x + _size.width, y + _size.height);
    canvas.fillPaper(box);
    canvas.drawTopLeftEdge(box, theme::named::entryShadow.pen());
    // A focused box gets its mark after the manager drew the focus ring over it.
    if (_value.isTicked() && canvas.focus() != this)
        drawMark(canvas, x, y);
}

void Tick::paintFocus(Canvas& canvas, int x, int y)
{
    Canvas::Push push(canvas, nullptr, &theme::named::entryInk, false);
    drawMark(canvas, x, y);
}

bool Tick::firstFocus(Glyph*& out)
{
    if (!mayTakeFocus())
        return false;
    out = this;
    return true;
}

bool Tick::keyDown(int key)
{
    // Enter is taken even when no action is set, and it leaves the tick as it is. The box is held
    // during the action, which may drop it.
    switch (key) {
    case platform::VK_RETURN:
        if (!_enter.isEmpty()) {
            com::Retained<Tick> keep(this);
            _enter.call(this);
        }
        return true;
    case platform::VK_SPACE: _value.setTicked(!_value.isTicked()); return true;
    default: return false;
    }
}

Glyph::Capture* Tick::mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y)
{
    if (!isEnabled() || button != 1)
        return nullptr;
    return com::autorelease(new Capture(this, support));
}

bool Tick::focusRect(win::Rect& out)
{
    win::Point at;
    origin(at);
    out = win::Rect(at.x, at.y, at.x + _size.width, at.y + _size.height);
    return true;
}

// Takes coordinates relative to the box, with the right and bottom edges outside. A disabled box
// is never hit, so a press on a box that is disabled meanwhile ends as if released outside.
Glyph* Tick::glyphAt(int x, int y)
{
    if (isEnabled() && x >= 0 && x < _size.width && y >= 0 && y < _size.height)
        return this;
    return nullptr;
}

void Tick::itemSize(Metrics& out)
{
    out.desired = out.minimum = out.natural = _size.height;
    out.maximum = _size.height;
}

void Tick::tickValueDidChange()
{
    com::Retained<Tick> keep(this);
    // The mark reaches beyond the box: taking it away needs the whole window drawn again.
    if (_value.isTicked())
        repaint();
    else
        invalidate();
    if (!_changed.isEmpty())
        _changed.call(this);
}

// ---- Press ----------------------------------------------------------------------------------

Tick::Capture::Capture(Tick* tick, Glyph::Capture::Support* support)
    : Glyph::Capture(support), _tick(tick), _startState(tick->_value.isTicked())
{
    // Shows the opposite state at once without telling the owner; the start state is kept for
    // moving off, cancelling and releasing.
    if (_startState) {
        tick->_value.setShown(false);
        if (!tick->setFocus())
            tick->invalidate();
        else
            tick->repaintField();
    } else {
        tick->setFocus();
        tick->_value.setShown(true);
        tick->repaintField();
    }
}

void Tick::Capture::cancel() { _tick->_value.commit(_startState); }

bool Tick::Capture::setCursor(int x, int y)
{
    win::Window::showCursor(HandCursor);
    return true;
}

void Tick::Capture::mouseMove(int x, int y)
{
    // Over the box the press shows the opposite of the start state, elsewhere the start state
    // itself. Moves that change nothing return before any repaint.
    const bool wanted = _tick->glyphAt(x, y) == _tick.get() ? !_startState : _startState;
    if (_tick->_value.isTicked() == wanted)
        return;
    _tick->_value.setShown(wanted);
    _tick->repaintField();
}

void Tick::Capture::mouseUp(int x, int y)
{
    if (_tick->glyphAt(x, y) == _tick.get()) {
        _tick->_value.commit(!_startState);
    } else if (_tick->_value.isTicked() != _startState) {
        // Off the box nothing is committed; what the press showed goes back quietly.
        _tick->_value.setShown(_startState);
        _tick->repaintField();
    }
}

}  // namespace qv
