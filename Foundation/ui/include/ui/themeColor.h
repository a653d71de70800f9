// The named colours of the interface.
//
// Each named colour is a global object declared once in the program (themeNamed.h), with a
// display name such as "Paper (Selected)" and a default value. Colours are not counted: they
// live as globals, and declaring one once the theme exists throws "theme::Color can only be
// declared as global variables!". While a theme exists every colour has exactly one brush and
// one pen, changed in place when the colour changes, so drawing never makes GDI objects for
// theme colours. Colours live in memory only; they are not stored.
//
// A colour whose name ends in "(Selected)" and the colour of the same name without it are
// partners, pointing at each other (the one declared second names the first); an unpaired
// colour is its own partner. Toolkit code fills with the brush, draws lines with the pen, sets
// text colours from the value and uses the partner for selected content.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "ui/winBrush.h"
#include "ui/winGdi.h"
#include "ui/winPen.h"

namespace theme {

// The brush and the pen of a theme colour.
class Brush : public win::Brush {
public:
    static Brush* create(int sysColor, win::COLORREF colour);
};

class Pen : public win::Pen {
public:
    static Pen* create(int sysColor, win::COLORREF colour);
};

class Color : public com::DisableCopying {
public:
    // A system colour (an index for GetSysColor, never color::sys::UserDefined).
    Color(const char* name, int sysColor);
    Color(Color& partner, const char* name, int sysColor);
    // A user-defined colour (pass a COLORREF, as win::rgb gives).
    Color(const char* name, win::COLORREF colour);
    Color(Color& partner, const char* name, win::COLORREF colour);
    ~Color() override;

    // Nothing when both equal the current ones; else stores them, changes the brush and the
    // pen, calls didChange and tells the theme.
    void change(int sysColor, win::COLORREF colour);
    // change, the colour taken from the system colour unless the index is UserDefined.
    void set(int sysColor, win::COLORREF colour);
    void setSysColor(int sysColor);
    void setUserDefined(win::COLORREF colour);
    // Back to the declared index and colour.
    void reset();
    // Makes the brush and the pen for the current colour (the theme starts).
    void prepare();
    // Drops the brush and the pen (the theme ends).
    void release();

    theme::Brush* brush() const { return _brush; }
    win::COLORREF value() const { return _value; }
    win::COLORREF defaultValue() const { return _defaultValue; }
    int defaultSysColor() const { return _defaultSysColor; }
    const char* name() const { return _name; }
    Color* next() const { return _next; }
    theme::Pen* pen() const { return _pen; }
    Color* partner() const { return _partner; }
    int sysColor() const { return _sysColor; }

protected:
    // After every change; empty here.
    virtual void didChange(win::COLORREF colour);
    // When the theme starts; calls didChange here.
    virtual void didPrepare(win::COLORREF colour);
    // When the theme ends, to drop extra resources; empty here.
    virtual void didRelease();

private:
    friend class Theme;
    void declare(Color* partner, const char* name, int sysColor, win::COLORREF colour);

    com::Retained<theme::Brush> _brush;
    win::COLORREF _value = 0;
    win::COLORREF _defaultValue = 0;
    int32_t _defaultSysColor = color::sys::UserDefined;
    const char* _name = nullptr;
    Color* _next = nullptr;
    com::Retained<theme::Pen> _pen;
    Color* _partner = this;
    int32_t _sysColor = color::sys::UserDefined;
};

}  // namespace theme
