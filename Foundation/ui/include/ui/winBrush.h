// Brushes, and the scopes that select a brush, or the hollow brush, into a canvas.
//
// A brush owns one GDI brush handle and deletes it when its last reference goes. A brush for a
// user-defined colour is a solid brush of the colour; a brush for a system colour is the
// system's brush of that colour, which paints in the colour's current value. The factories
// return autoreleased brushes.
#pragma once

#include "core/comObject.h"
#include "ui/winGdi.h"

namespace win {

class Canvas;

class Brush : public com::Object {
public:
    Brush() = default;
    void dealloc() override;

    // The new brush is made before the old one goes, so a failure ("CreateSolidBrush",
    // "GetSysColorBrush") keeps the old one.
    void set(int sysColor, COLORREF colour);
    static Brush* create(int sysColor, COLORREF colour);
    static Brush* createSys(int sysColor);
    static Brush* createUserDefined(COLORREF colour);

    HBRUSH handle() const { return _handle; }

private:
    HBRUSH _handle = nullptr;
};

// Selects a brush into a canvas and the previous one back when it ends.
class ApplyBrush : public com::DisableCopying {
public:
    ApplyBrush(Canvas& canvas, Brush* brush);
    ApplyBrush(Canvas& canvas, Brush& brush);
    ~ApplyBrush() override;

private:
    friend class ApplyNullBrush;
    ApplyBrush(Canvas& canvas, HBRUSH brush);
    void select(HBRUSH brush);

    HGDIOBJ _previous = nullptr;
    Canvas* _canvas;
};

// Selects the hollow brush (one for the process, made on first use and never deleted), so that
// shapes are outlined only.
class ApplyNullBrush : public com::DisableCopying {
public:
    explicit ApplyNullBrush(Canvas& canvas);

    static HBRUSH hollowBrush();

private:
    ApplyBrush _apply;
};

}  // namespace win
