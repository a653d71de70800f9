// A colour that frames a rectangle with open corners: a one-pixel frame on the rectangle's
// outermost pixels with its four corner pixels left out. It keeps an extra pen that always
// holds its current colour as a user-defined colour, made when the theme starts and dropped
// when it ends.
#pragma once

#include "ui/themeColor.h"
#include "ui/winRect.h"

namespace win {
class Canvas;
}

namespace theme {

class Surround : public Color {
public:
    Surround(const char* name, win::COLORREF colour);
    Surround(Color& partner, const char* name, win::COLORREF colour);

    void draw(win::Canvas& canvas, int left, int top, int right, int bottom) const;
    void draw(win::Canvas& canvas, const win::Rect& rect) const
    {
        draw(canvas, rect.left, rect.top, rect.right, rect.bottom);
    }

    theme::Pen* surroundPen() const { return _surroundPen; }

protected:
    void didChange(win::COLORREF colour) override;
    void didPrepare(win::COLORREF colour) override;
    void didRelease() override;

private:
    com::Retained<theme::Pen> _surroundPen;
};

}  // namespace theme
