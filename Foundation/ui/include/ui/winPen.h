// Solid one-pixel pens, and the scope that selects one into a canvas.
//
// A pen owns one GDI pen handle and deletes it when its last reference goes. It is made for a
// system colour (an index for GetSysColor, taken when the pen is made) or for a user-defined
// colour (color::sys::UserDefined and a COLORREF). The factories return autoreleased pens.
#pragma once

#include "core/comObject.h"
#include "ui/winGdi.h"

namespace win {

class Canvas;

class Pen : public com::Object {
public:
    Pen() = default;
    void dealloc() override;

    // The new pen is made before the old one goes, so a failure ("CreatePen") keeps the old one.
    void set(int sysColor, COLORREF colour);
    static Pen* create(int sysColor, COLORREF colour);
    static Pen* createSys(int sysColor);
    static Pen* createUserDefined(COLORREF colour);

    HPEN handle() const { return _handle; }

private:
    HPEN _handle = nullptr;
};

// Selects a pen into a canvas and the previous one back when it ends.
class ApplyPen : public com::DisableCopying {
public:
    ApplyPen(Canvas& canvas, Pen* pen);
    ApplyPen(Canvas& canvas, Pen& pen);
    ~ApplyPen() override;

private:
    void select(HPEN pen);

    Canvas* _canvas;
    HGDIOBJ _previous = nullptr;
};

}  // namespace win
