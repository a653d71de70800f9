/*
 * Paints a progress bar whose coloured inside is two pixels narrower than the whole. setValue
 * turns a fraction into filled pixels, setIndeterminate puts a slanted stripe over the whole
 * inside, and tick moves the pattern by one column. Painting copies tiles from one small shared
 * bitmap, shifted by the phase. The changed flag tells paintBody whether the empty rest must be
 * drawn again, and painting clears it.
 */
#include "toolkit/qvPercent.h"

#include <algorithm>

#include "toolkit/qvCanvas.h"
#include "ui/themeNamed.h"
#include "ui/winBitmap.h"
#include "ui/winMulDiv.h"

namespace qv {

namespace {

// The image holds three parts side by side: columns 0 to 14 are the fill tile, column 15 the empty
// grey that gets stretched, and columns 16 to 30 the busy tile.
constexpr int ImageWidth = 31;
constexpr int ImageHeight = 10;
constexpr int EmptyColumn = 15;
constexpr int BusyColumn = 16;

// The fill's bands from the top: darkest first, lighter and darker below, a pale bottom row.
constexpr int FillBands[ImageHeight][3] = {{69, 92, 142},   {96, 126, 188}, {120, 152, 214}, {132, 166, 226},
                                           {112, 146, 212}, {96, 130, 198}, {84, 118, 186},  {76, 108, 176},
                                           {92, 122, 184},  {178, 196, 228}};
constexpr int EmptyGreys[ImageHeight] = {180, 227, 232, 222, 224, 239, 245, 250, 222, 192};

win::COLORREF stripeColour(int column, int row)
{
    if (column < EmptyColumn) {
        // A slight ripple along each band; the pattern tiles every 15 columns.
        const int ripple = (column % 5 == 2) ? 6 : (column % 5 == 4) ? -4 : 0;
        const int* band = FillBands[row];
        auto lift = [&](int value) { return std::clamp(value + ripple, 0, 255); };
        return win::rgb(lift(band[0]), lift(band[1]), lift(band[2]));
    }
    if (column == EmptyColumn)
        return win::rgb(EmptyGreys[row], EmptyGreys[row], EmptyGreys[row]);
    // One blue stripe on a pale grey ground, slanting down to the right.
    const int x = column - BusyColumn;
    // Row 0 colours x 1 to 4 and row 9 colours x 10 to 13, so the stripe stays inside its tile.
    const int start = 1 + row;
    const bool onStripe = x >= start && x < start + 4;
    return onStripe ? win::rgb(110, 144, 210) : win::rgb(228, 230, 236);
}

// The one image every bar paints from, made with the first canvas that needs it.
win::Bitmap* stripeImage(const win::Canvas& canvas)
{
    static com::Retained<win::Bitmap> image;
    if (!image) {
        com::Retained<win::Bitmap> made = win::Bitmap::createCompatible(canvas, ImageWidth, ImageHeight);
        win::Bitmap::DC dc(made);
        win::Canvas drawing(dc);
        for (int row = 0; row < ImageHeight; ++row)
            for (int column = 0; column < ImageWidth; ++column)
                drawing.setPixel(column, row, stripeColour(column, row));
        drawing.restore();
        // Kept only once the pixels are drawn, so an exception on the way leaves it empty and the
        // next call starts over.
        image = made;
    }
    return image;
}

}  // namespace

win::COLORREF Percent::stripe(int column, int row) { return stripeColour(column, row); }

Percent* Percent::create() { return com::autorelease(new Percent()); }

int Percent::setValue(int numerator, int denominator)
{
    if (denominator <= 0)
        denominator = 1;
    numerator = std::clamp(numerator, 0, denominator);
    // At a width of 102 the inside is 100 pixels, so 1 of 4 fills 25.
    const int filled = win::MulDiv(_width - 2, numerator, denominator);
    _numerator = numerator;
    _denominator = denominator;
    // Leaving the busy state counts as a change even at the same pixel count, because the stripe
    // covered the empty rest too.
    if (_busy) {
        _busy = false;
        _filled = filled;
        _changed = true;
    } else if (filled != _filled) {
        _filled = filled;
        _changed = true;
    }
    return _filled;
}

int Percent::setValue64(int64_t numerator, int64_t denominator)
{
    // Totals above 2^28 drop 20 low bits on both sides, which nearly keeps the ratio: 2^29 of 2^30
    // becomes 512 of 1024.
    if (denominator > (int64_t(1) << 28)) {
        numerator >>= 20;
        denominator >>= 20;
    }
    return setValue(static_cast<int32_t>(numerator), static_cast<int32_t>(denominator));
}

void Percent::setIndeterminate()
{
    if (_busy)
        return;
    _busy = true;
    _changed = true;
}

bool Percent::tick()
{
    _phase = (_phase + 1) % TileWidth;
    // A partly filled bar moves with the phase as well, so only an empty, unchanged bar that is
    // not busy reports false.
    return _busy || _changed || _filled > 0;
}

void Percent::layout(int width)
{
    _width = std::clamp(width, MinimumWidth, MaximumWidth);
    // While busy the pixel count is left as it was; setValue works it out from the new width.
    if (!_busy)
        _filled = win::MulDiv(_width - 2, _numerator, _denominator);
}

void Percent::itemSize(Metrics& out)
{
    out.desired = MaximumWidth;
    out.minimum = MinimumWidth;
    out.natural = MaximumWidth;
    out.maximum = 102;
}

void Percent::paint(Canvas& canvas, int x, int y)
{
    // Cleared first so that paintBody skips the empty rest, which is then drawn once below.
    _changed = false;
    paintBody(canvas, x, y);
    if (!_busy && _filled < _width - 2) {
        win::Bitmap::DC source(stripeImage(canvas));
        canvas.stretch(x + 1 + _filled, y + 1, _width - 2 - _filled, ImageHeight, source, EmptyColumn, 0, 1,
                       ImageHeight);
    }
    theme::named::paper.draw(canvas, x, y, x + _width, y + Height);
}

void Percent::paintTiles(Canvas& canvas, int x, int y, int source, int length)
{
    win::Bitmap::DC image(stripeImage(canvas));
    const int p = _phase;
    // The end of the previous tile first, then whole tiles from the phase on.
    if (p > 0) {
        // With 15-column tiles, phase 4 and length 20, the tile's last 4 columns land on 0 to 3, a
        // whole tile on 4 to 18 and one column on 19.
        const int lead = std::min(p, length);
        canvas.copy(x, y, lead, ImageHeight, image, source + TileWidth - p, 0);
    }
    for (int at = p; at < length; at += TileWidth)
        canvas.copy(x + at, y, std::min(TileWidth, length - at), ImageHeight, image, source, 0);
}

void Percent::paintBody(Canvas& canvas, int x, int y)
{
    const int inner = _width - 2;
    if (inner <= 0)
        return;
    if (_busy) {
        paintTiles(canvas, x + 1, y + 1, BusyColumn, inner);
    } else {
        if (_filled > 0)
            paintTiles(canvas, x + 1, y + 1, 0, _filled);
        if (_changed && _filled < inner) {
            win::Bitmap::DC source(stripeImage(canvas));
            canvas.stretch(x + 1 + _filled, y + 1, inner - _filled, ImageHeight, source, EmptyColumn, 0, 1,
                           ImageHeight);
        }
    }
    _changed = false;
}

}  // namespace qv
