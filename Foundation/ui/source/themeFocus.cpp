/*
 * Draws focus rings that tint what lies under them. didChange works out every mixture beforehand,
 * so drawRing only looks up three table entries for a pixel.
 */
#include "ui/themeFocus.h"

#include "ui/winCanvas.h"

namespace theme {

// Color's constructor does not call didChange, so the table is filled here and is valid even
// before a theme exists.
Focus::Focus(const char* name, win::COLORREF colour) : Color(name, colour) { didChange(colour); }

void Focus::didChange(win::COLORREF colour)
{
    const int channels[3] = {win::redOf(colour), win::greenOf(colour), win::blueOf(colour)};
    // Weights count in eighths: with a weight of 4, a channel of 142 over an intensity of 255
    // gives (4 * 255 + 4 * 142) / 8 = 198.
    for (int intensity = 0; intensity < 256; ++intensity)
        for (int ring = 0; ring < RingCount; ++ring)
            for (int channel = 0; channel < 3; ++channel)
                _blend[intensity][ring][channel] =
                    ((8 - ringWeights[ring]) * intensity + ringWeights[ring] * channels[channel]) / 8;
}

void Focus::drawRing(win::Canvas& canvas, const win::Rect& rect, int ring) const
{
    // Edges are inclusive here: for a rect from 10 to 20, ring 0 runs from 10 to 19 and ring 1
    // from 9 to 20.
    const int left = rect.left - ring, right = rect.right + ring - 1;
    const int top = rect.top - ring, bottom = rect.bottom + ring - 1;
    const auto mixed = [this, ring](win::COLORREF under) {
        // This ring is solid and ignores what is under it.
        if (ring == 1)
            return value();
        return win::rgb(_blend[win::redOf(under)][ring][0], _blend[win::greenOf(under)][ring][1],
                        _blend[win::blueOf(under)][ring][2]);
    };
    // Rows and columns, not pixels: a pixel read and written through the context took a look-up
    // of the context each, and every focused page draws its rings at every paint.
    canvas.mapPixels(win::Rect(left, top, right + 1, top + 1), mixed);
    canvas.mapPixels(win::Rect(left, bottom, right + 1, bottom + 1), mixed);
    // The columns leave out the corners, which the rows have already mixed; a second pass would
    // tint them twice.
    canvas.mapPixels(win::Rect(left, top + 1, left + 1, bottom), mixed);
    canvas.mapPixels(win::Rect(right, top + 1, right + 1, bottom), mixed);
}

void Focus::draw(win::Canvas& canvas, const win::Rect& rect) const
{
    for (int ring = 0; ring < RingCount; ++ring)
        drawRing(canvas, rect, ring);
}

void Focus::drawThin(win::Canvas& canvas, const win::Rect& rect) const { drawRing(canvas, rect, 0); }

}  // namespace theme
