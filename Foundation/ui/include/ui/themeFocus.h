// The focus colour, which draws a soft ring around the focus by blending into what is there.
//
// Five rings lie around a rectangle: ring 0 on its own border pixels, ring 1 just outside it in
// the pure focus colour, rings 2 to 4 fading outwards. Ring j mixes weight(j) eighths of the
// focus colour into each channel of the pixel under it (weights 5, 8, 6, 4, 2); the mixes of
// every intensity are kept in a table rebuilt whenever the colour changes, so drawing a ring
// costs one read and one write a pixel.
#pragma once

#include <cstdint>

#include "ui/themeColor.h"
#include "ui/winRect.h"

namespace win {
class Canvas;
}

namespace theme {

class Focus : public Color {
public:
    static constexpr int RingCount = 5;
    static constexpr int ringWeights[RingCount] = {5, 8, 6, 4, 2};

    Focus(const char* name, win::COLORREF colour);

    // Rings 0 to 4.
    void draw(win::Canvas& canvas, const win::Rect& rect) const;
    // Ring 0 only.
    void drawThin(win::Canvas& canvas, const win::Rect& rect) const;
    // The pixels at distance `ring` outside the rectangle's outermost pixels.
    void drawRing(win::Canvas& canvas, const win::Rect& rect, int ring) const;

protected:
    void didChange(win::COLORREF colour) override;

private:
    // Red, green and blue of every intensity mixed for every ring.
    int32_t _blend[256][RingCount][3] = {};
};

}  // namespace theme
