#include "ui/themeFocus.h"

#include "ui/winCanvas.h"

namespace theme {

Focus::Focus(const char* name, win::COLORREF colour) : Color(name, colour) { didChange(colour); }

void Focus::didChange(win::COLORREF colour)
{
    const int channels[3] = {win::redOf(colour), win::greenOf(colour), win::blueOf(colour)};
    for (int intensity = 0; intensity < 256; ++intensity)
        for (int ring = 0; ring < RingCount; ++ring)
            for (int channel = 0; channel < 3; ++channel)
                _blend[intensity][ring][channel] =
                    ((8 - ringWeights[ring]) * intensity + ringWeights[ring] * channels[channel]) / 8;
}

void Focus::blendPixel(win::Canvas& canvas, int x, int y, int ring) const
{
    if (ring == 1) {
        canvas.setPixel(x, y, value());
        return;
    }
    win::COLORREF under = canvas.pixel(x, y);
    canvas.setPixel(x, y,
                    win::rgb(_blend[win::redOf(under)][ring][0], _blend[win::greenOf(under)][ring][1],
                             _blend[win::blueOf(under)][ring][2]));
}

void Focus::drawRing(win::Canvas& canvas, const win::Rect& rect, int ring) const
{
    const int left = rect.left - ring, right = rect.right + ring - 1;
    const int top = rect.top - ring, bottom = rect.bottom + ring - 1;
    for (int x = left; x <= right; ++x) {
        blendPixel(canvas, x, top, ring);
        blendPixel(canvas, x, bottom, ring);
    }
    for (int y = top + 1; y <= bottom - 1; ++y) {
        blendPixel(canvas, left, y, ring);
        blendPixel(canvas, right, y, ring);
    }
}

void Focus::draw(win::Canvas& canvas, const win::Rect& rect) const
{
    for (int ring = 0; ring < RingCount; ++ring)
        drawRing(canvas, rect, ring);
}

void Focus::drawThin(win::Canvas& canvas, const win::Rect& rect) const { drawRing(canvas, rect, 0); }

}  // namespace theme
