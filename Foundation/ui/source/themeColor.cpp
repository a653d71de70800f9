/*
 * Keeps a named colour's value together with its system colour number, and the brush and pen made
 * from them. Constructors meet in declare and setters in change, which updates brush and pen, lets
 * a derived class follow through didChange and then tells the theme. The theme calls prepare while
 * it is being built and release when it shuts down.
 */
#include "ui/themeColor.h"

#include "ui/themeTheme.h"
#include "uiChecks.h"

namespace theme {

Brush* Brush::create(int sysColor, win::COLORREF colour) { return win::createForColour<Brush>(sysColor, colour); }

Pen* Pen::create(int sysColor, win::COLORREF colour) { return win::createForColour<Pen>(sysColor, colour); }

Color::Color(const char* name, int sysColor)
{
    UI_CHECK(name != nullptr, "name!=0");
    UI_CHECK(sysColor != color::sys::UserDefined, "sysColor!=color::sys::UserDefined");
    declare(nullptr, name, sysColor, win::gdi::getSysColor(sysColor));
}

Color::Color(Color& partner, const char* name, int sysColor)
{
    UI_CHECK(name != nullptr, "name!=0");
    UI_CHECK(sysColor != color::sys::UserDefined, "sysColor!=color::sys::UserDefined");
    declare(&partner, name, sysColor, win::gdi::getSysColor(sysColor));
}

Color::Color(const char* name, win::COLORREF colour)
{
    UI_CHECK(name != nullptr, "name!=0");
    declare(nullptr, name, color::sys::UserDefined, colour);
}

Color::Color(Color& partner, const char* name, win::COLORREF colour)
{
    UI_CHECK(name != nullptr, "name!=0");
    declare(&partner, name, color::sys::UserDefined, colour);
}

// Registering comes first: it refuses a colour declared once the theme exists, and nothing is
// linked to this colour before it succeeds.
void Color::declare(Color* partner, const char* name, int sysColor, win::COLORREF colour)
{
    Theme::registerColor(this);
    _name = name;
    _value = _defaultValue = colour;
    _sysColor = _defaultSysColor = sysColor;
    if (partner != nullptr) {
        _partner = partner;
        partner->_partner = this;
    }
}

Color::~Color()
{
    // A partner that still points back here becomes its own partner, so it keeps no pointer to a
    // destroyed colour; one since paired with another colour is left alone.
    Theme::unregisterColor(this);
    if (_partner != this && _partner->_partner == this)
        _partner->_partner = _partner;
}

void Color::change(int sysColor, win::COLORREF colour)
{
    // A system colour's value has just been read again, so the same number still passes here once
    // the system's colour differs.
    if (sysColor == _sysColor && colour == _value)
        return;
    _sysColor = sysColor;
    _value = colour;
    // Without a theme there are no brush and pen yet; the theme makes them from these values.
    if (_brush)
        _brush->set(sysColor, colour);
    if (_pen)
        _pen->set(sysColor, colour);
    // Derived data must fit the new value before the theme's observers run and perhaps draw with
    // it.
    didChange(colour);
    Theme::colorDidChange(this);
}

void Color::set(int sysColor, win::COLORREF colour)
{
    change(sysColor, sysColor == color::sys::UserDefined ? colour : win::gdi::getSysColor(sysColor));
}

void Color::setSysColor(int sysColor)
{
    UI_CHECK(sysColor != color::sys::UserDefined, "sysColor!=color::sys::UserDefined");
    change(sysColor, win::gdi::getSysColor(sysColor));
}

void Color::setUserDefined(win::COLORREF colour) { change(color::sys::UserDefined, colour); }

// A system colour goes back to the value read at its declaration, not to the system's present one.
void Color::reset() { change(_defaultSysColor, _defaultValue); }

void Color::prepare()
{
    _brush = theme::Brush::create(_sysColor, _value);
    _pen = theme::Pen::create(_sysColor, _value);
    didPrepare(_value);
}

void Color::release()
{
    _brush.clear();
    _pen.clear();
    didRelease();
}

void Color::didChange(win::COLORREF) {}

// Preparing counts as a change, so a class that only computes data from the colour need override
// didChange alone.
void Color::didPrepare(win::COLORREF colour) { didChange(colour); }

void Color::didRelease() {}

}  // namespace theme
