// Percent bars: animated progress bars inside paragraphs, 62 to 402 pixels wide and 12 high.
//
// A new bar is busy: moving slanted stripes, until its first value arrives (and again after
// setIndeterminate). A value fills the inner area (the bar less a pixel all round) in
// proportion, with a tiled fill pattern that moves right by a pixel on every animation tick;
// the rest shows the empty track. Every bar shares one stripe image of 31 x 10 pixels (the fill
// pattern, the empty-track column and the busy pattern), made with the first canvas that paints
// a bar and kept for the life of the process.
//
// A body lists its bars for the animation (link, unlink). GUI thread only.
#pragma once

#include <cstdint>

#include "toolkit/qvBodyList.h"
#include "toolkit/qvPartOfPara.h"

namespace qv {

class Percent : public ItemOfPara, public BodyListed<Percent> {
public:
    static constexpr int MinimumWidth = 62;
    static constexpr int MaximumWidth = 402;
    static constexpr int Height = 12;
    static constexpr int TileWidth = 15;

    // A busy bar of width 0; autoreleased.
    static Percent* create();

    // A denominator of 0 or less counts as 1; the numerator is kept from 0 to the denominator.
    // Answers the filled width.
    int setValue(int numerator, int denominator);
    // Byte counts: above 2^28 both values are taken in units of 2^20.
    int setValue64(int64_t numerator, int64_t denominator);
    void setIndeterminate();
    // Moves the animation on; whether the bar has to be painted again.
    bool tick();

    int baseline() override { return 11; }
    bool asPercent(Percent*& out) override
    {
        out = this;
        return true;
    }
    void paint(Canvas& canvas, int x, int y) override;
    void paintAlone(Canvas& canvas, int x, int y) override { paintBody(canvas, x, y); }
    win::Size size() override { return win::Size(_width, Height); }
    void layout(int width) override;
    Glyph* glyphAt(int x, int y) override { return nullptr; }
    void itemSize(Metrics& out) override;

    bool busy() const { return _busy; }
    int phase() const { return _phase; }
    int numerator() const { return _numerator; }
    int denominator() const { return _denominator; }
    int filled() const { return _filled; }
    bool changed() const { return _changed; }
    int width() const { return _width; }
    Percent* nextPercent() const { return _listNext; }

    // The colour of a pixel of the stripe image (column 0 to 30, row 0 to 9).
    static win::COLORREF stripe(int column, int row);

private:
    void paintBody(Canvas& canvas, int x, int y);
    void paintTiles(Canvas& canvas, int x, int y, int source, int length);

    bool _busy = true;
    int32_t _phase = 0;
    int32_t _numerator = 0;
    int32_t _filled = 0;
    int32_t _denominator = 1;
    bool _changed = false;
    int32_t _width = 0;
};

}  // namespace qv
