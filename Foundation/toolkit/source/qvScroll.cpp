/*
 * Models, paints and tracks the mouse for scroll bars in both directions, and paints the sizer
 * square in the corner. One set of arithmetic along the bar serves both directions: thumbLength
 * and thumbStart turn content, visible length and position into pixels, and hitTest, painting and
 * dragging build on them. Position changes from stepping and dragging go through setPosition,
 * which limits them and tells the host. A press creates a Capture, which repeats steps by timer or
 * maps the drag back to a position. The artwork is computed once into a sheet that bars and sizers
 * share.
 */
#include "toolkit/qvScroll.h"

#include <algorithm>
#include <cstdlib>

#include "core/comException.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvManager.h"
#include "ui/themeNamed.h"
#include "ui/winBitmap.h"

namespace qv {

namespace {

constexpr int T = ScrollBar::Thickness;

// ---- The sprite sheet -----------------------------------------------------------------------
//
// Our own artwork, drawn once from these rules into the 120 x 69 sheet where the tile table
// puts it: horizontal tiles in four state rows at x 69 to 119, vertical tiles in four state
// columns at y 0 to 50, the sizer at (0, 52). Along a strip of one state lie the back arrow
// (0-16), the thumb's start cap (17-20), its fill (21), its grip (22-29), its end cap (30-32),
// the track (33) and the forward arrow (34-50); across it the 17 pixels of the bar's thickness.

struct Palette {
    // The colours of one state. The index into the table below is also the state's row or column
    // in the sheet and the state number passed to tile.
    win::COLORREF face, edge, arrow, thumb, thumbEdge, grip, track;
};

// Normal, pressed, hot, disabled.
constexpr Palette palettes[4] = {
    {win::rgb(232, 232, 232), win::rgb(200, 200, 200), win::rgb(96, 96, 96), win::rgb(205, 205, 205),
     win::rgb(166, 166, 166), win::rgb(120, 120, 120), win::rgb(244, 244, 244)},
    {win::rgb(160, 160, 160), win::rgb(128, 128, 128), win::rgb(255, 255, 255), win::rgb(150, 150, 150),
     win::rgb(110, 110, 110), win::rgb(250, 250, 250), win::rgb(226, 226, 226)},
    {win::rgb(214, 228, 248), win::rgb(150, 180, 225), win::rgb(40, 70, 130), win::rgb(176, 198, 236),
     win::rgb(120, 150, 205), win::rgb(50, 80, 140), win::rgb(236, 240, 248)},
    {win::rgb(240, 240, 240), win::rgb(224, 224, 224), win::rgb(190, 190, 190), win::rgb(240, 240, 240),
     win::rgb(224, 224, 224), win::rgb(190, 190, 190), win::rgb(246, 246, 246)},
};

// An arrow tile: a frame and a triangle whose apex points to the lower end when `back`.
win::COLORREF arrowPixel(const Palette& p, int along, int across, bool back)
{
    if (along == 0 || along == T - 1 || across == 0 || across == T - 1)
        return p.edge;
    int depth = back ? along : T - 1 - along;  // from the apex side
    // The triangle grows from one pixel at depth 6 (across 8) to nine pixels at depth 10 (across 4
    // to 12).
    if (depth >= 6 && depth <= 10 && std::abs(across - 8) <= depth - 6)
        return p.arrow;
    return p.face;
}

// Takes strip coordinates, 17 to 32. The outermost pixels on all four sides are track colour, so
// the thumb looks narrower than the bar and slightly shorter than the length it occupies.
win::COLORREF thumbPixel(const Palette& p, int along, int across)
{
    if (across < 2 || across > 14)
        return p.track;
    if (along == 17 || along == 32)
        return p.track;
    if (along == 18 || along == 31 || across == 2 || across == 14)
        return p.thumbEdge;
    // The odd steps from 22 give four grip lines, at 23, 25, 27 and 29.
    if (along >= 22 && along <= 29 && (along - 22) % 2 == 1 && across >= 5 && across <= 11)
        return p.grip;
    return p.thumb;
}

win::COLORREF stripPixel(int state, int along, int across)
{
    const Palette& p = palettes[state];
    if (along < T)
        return arrowPixel(p, along, across, true);
    if (along <= 32)
        return thumbPixel(p, along, across);
    if (along == 33)
        return p.track;
    // The forward arrow starts at 34 in the strip, and arrowPixel counts from the tile's own edge.
    return arrowPixel(p, along - 34, across, false);
}

win::COLORREF sizerPixel(int x, int y)
{
    const int sum = x + y;
    // Leaves a triangle of single dots in the lower right half: (4, 14) and (6, 12) have the sum
    // 18 and are drawn, while (5, 13) has the same sum but an odd x and is not.
    if (x >= 4 && y >= 4 && sum >= 18 && sum % 4 == 2 && x % 2 == 0)
        return win::rgb(128, 128, 128);
    return win::rgb(232, 232, 232);
}

// Maps a sheet pixel to its tile. With T at 17, (70, 20) lies in the horizontal part: state 1, 1
// along and 3 across. In the vertical part x and y change roles. Pixels outside the tiles are
// white.
win::COLORREF sheetPixel(int x, int y)
{
    if (x >= 69 && y < 4 * T)
        return stripPixel(y / T, x - 69, y % T);
    if (x < 4 * T && y < 51)
        return stripPixel(x / T, y, x % T);
    if (x < T && y >= 52)
        return sizerPixel(x, y - 52);
    return win::rgb(255, 255, 255);
}

// Made at the first paint and retained from then on, so later calls get the same bitmap whatever
// canvas they pass.
win::Bitmap* spriteSheet = nullptr;

}  // namespace

win::Bitmap* ScrollBar::sprites(const win::Canvas& canvas)
{
    if (spriteSheet != nullptr)
        return spriteSheet;
    constexpr int Width = 120, Height = 69;
    void* bits = nullptr;
    win::Bitmap* sheet = win::Bitmap::createDIBSection(canvas, Width, Height, &bits);
    auto* pixels = static_cast<uint32_t*>(bits);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            win::COLORREF colour = sheetPixel(x, y);
            // Packs a pixel as opaque alpha, red, green, blue from the top byte down: rgb(40, 70,
            // 130) becomes 0xFF284682. A row is exactly Width pixels, with no padding between
            // rows.
            pixels[y * Width + x] = 0xFF000000u | uint32_t(win::redOf(colour)) << 16 |
                uint32_t(win::greenOf(colour)) << 8 | uint32_t(win::blueOf(colour));
        }
    }
    spriteSheet = com::retain(sheet);
    return spriteSheet;
}

// ---- Bar model ------------------------------------------------------------------------------

ScrollBar::ScrollBar(Glyph* host, bool vertical) : _host(host), _vertical(vertical)
{
    _back.adopt(new Button(this, Back));
    _thumb.adopt(new Button(this, Thumb));
    _forward.adopt(new Button(this, Forward));
}

void ScrollBar::dealloc()
{
    _back.clear();
    _thumb.clear();
    _forward.clear();
    Glyph::dealloc();
}

// The casts rely on the flag matching the class, so a bar constructed as vertical must be a
// Vertical.
void ScrollBar::tellHost()
{
    if (_host == nullptr)
        return;
    if (_vertical)
        _host->verticalDidScroll(static_cast<Vertical*>(this));
    else
        _host->horizontalDidScroll(static_cast<Horizontal*>(this));
}

// Pulls the position back when the content shrinks below what is shown: with 100 visible at
// position 250, a content of 300 gives position 200. The field is set directly, so unlike
// setPosition this does not tell the host.
void ScrollBar::setContent(int length)
{
    length = std::max(length, 0);
    if (length == _content)
        return;
    _content = length;
    if (length < _visible)
        _position = 0;
    else if (length < _visible + _position)
        _position = length - _visible;
}

void ScrollBar::setVisible(int length)
{
    length = std::max(length, MinimumVisible);
    if (length == _visible)
        return;
    _visible = length;
    // A longer visible part lowers the largest position, so the current one is run through the
    // limits again; the host hears of it if it moves.
    setPosition(_position);
}

// A negative position, or content shorter than the visible part, ends at 0, so callers may pass
// values beyond the ends. The host is told just when the position really changes, which also ends
// the exchange if it sets the same position in reply.
void ScrollBar::setPosition(int position)
{
    int p = 0;
    if (position >= 0 && _content >= _visible) {
        p = position;
        if (_snap) {
            // Rounds to the nearest line: with a step of 20, 47 becomes 40 and 50 becomes 60.
            p += _lineStep / 2;
            p -= p % _lineStep;
        }
        // Limited after rounding, so the very end can be reached even when it is not a multiple of
        // the line step.
        p = std::min(p, _content - _visible);
    }
    if (p == _position)
        return;
    _position = p;
    tellHost();
}

void ScrollBar::step(int hit)
{
    switch (hit) {
    case Back: setPosition(_position - _lineStep); break;
    case Forward: setPosition(_position + _lineStep); break;
    // A page is the visible length less the overlap, so some of the old content stays in view: 300
    // visible with an overlap of 20 moves by 280.
    case TrackBefore: setPosition(_position - _visible + overlap()); break;
    case TrackAfter: setPosition(_position + _visible - overlap()); break;
    default: break;
    }
}

// The lower limit of 1 matters: setPosition takes a remainder by this value when snapping.
void ScrollBar::setLineStep(int pixels) { _lineStep = std::clamp(pixels, 1, 50); }

void ScrollBar::setSnap(bool snap)
{
    _snap = snap;
    setPosition(_position);
}

void Vertical::setPageOverlap(int pixels) { _pageOverlap = std::clamp(pixels, 0, 50); }

// The thumb's share of the track equals the visible share of the content: 200 visible of 800 with
// a track of 166 gives 41. The product is taken in 64 bits because two long lengths can overflow
// an int, and MinimumThumb keeps the thumb large enough to grab.
int ScrollBar::thumbLength() const
{
    if (_content <= 0)
        return MinimumThumb;
    return std::max(static_cast<int>(int64_t(_visible) * (_visible - 2 * T) / _content), MinimumThumb);
}

// Spreads the scroll range over the track the thumb leaves free. With 200 visible of 800 and a
// thumb of 41, 125 pixels are free: position 300 of 600 gives 62 + 17 = 79, and position 600 gives
// 142, where the thumb ends exactly at the forward arrow.
int ScrollBar::thumbStart() const
{
    const int range = _content - _visible;
    if (range <= 0)
        return T;
    return static_cast<int>(int64_t(_visible - thumbLength() - 2 * T) * _position / range) + T;
}

// With those numbers 0 to 16 is the back arrow, 17 to 78 track, 79 to 119 thumb, 120 to 182 track,
// and from 183 the forward arrow. Values beyond the ends count as the arrows, so a caller that
// cares must check the bounds first, as Capture::hitAt does.
int ScrollBar::hitTest(int along) const
{
    if (!canScroll())
        return Nothing;
    if (along < T)
        return Back;
    if (along >= _visible - T)
        return Forward;
    const int start = thumbStart();
    if (along < start)
        return TrackBefore;
    if (along < start + thumbLength())
        return Thumb;
    return TrackAfter;
}

// ---- Bar glyph ------------------------------------------------------------------------------

void ScrollBar::background(theme::Color*& paper, bool& selected, win::Rect& area)
{
    if (_host != nullptr) {
        _host->background(paper, selected, area);
        return;
    }
    paper = &theme::named::paper;
    selected = false;
    area = win::Rect(size().width, size().height);
}

bool ScrollBar::manager(Manager*& out) { return _host != nullptr && _host->manager(out); }

win::Size ScrollBar::size() { return _vertical ? win::Size(T, _visible) : win::Size(_visible, T); }

// The arrows and the thumb have glyphs of their own; both track parts answer with the bar itself.
// A bar that cannot scroll has no glyph to hit.
Glyph* ScrollBar::glyphAt(int x, int y)
{
    switch (hitTest(_vertical ? y : x)) {
    case Nothing: return nullptr;
    case Back: return _back;
    case Thumb: return _thumb;
    case Forward: return _forward;
    default: return this;
    }
}

Glyph::Capture* ScrollBar::mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y)
{
    if (!canScroll() || button != 1)
        return nullptr;
    Capture* capture = com::autorelease(new Capture(this, support));
    capture->start(_vertical ? y : x);
    return capture;
}

// Draws one piece of the bar, with at and length measured along it and source measured along the
// strip. Pieces of unchanged length are copied; the one pixel wide fill and track are stretched.
// An empty piece is skipped, as happens to the track before a thumb at the start.
void ScrollBar::tile(Canvas& canvas, int x, int y, int at, int length, int source, int sourceLength, int state)
{
    if (length <= 0)
        return;
    win::Bitmap::DC sheet(sprites(canvas));
    if (_vertical) {
        if (length == sourceLength)
            canvas.copy(x, y + at, T, length, sheet, T * state, source);
        else
            canvas.stretch(x, y + at, T, length, sheet, T * state, source, T, sourceLength);
    } else {
        if (length == sourceLength)
            canvas.copy(x + at, y, length, T, sheet, 69 + source, T * state);
        else
            canvas.stretch(x + at, y, length, T, sheet, 69 + source, T * state, sourceLength, T);
    }
}

void ScrollBar::paintThumb(Canvas& canvas, int x, int y, int state)
{
    const int length = thumbLength();
    // Centres the eight pixel grip. A thumb of 41 puts it at 16, and the pieces 4 + 12 + 8 + 14 +
    // 3 add up to 41 again. The smallest thumb uses a fixed place just after the start cap.
    const int grip = length == MinimumThumb ? 5 : (length - 8) / 2;
    const int start = thumbStart();
    tile(canvas, x, y, start, 4, 17, 4, state);
    tile(canvas, x, y, start + 4, grip - 4, 21, 1, state);
    tile(canvas, x, y, start + grip, 8, 22, 8, state);
    tile(canvas, x, y, start + grip + 8, length - grip - 11, 21, 1, state);
    tile(canvas, x, y, start + length - 3, 3, 30, 3, state);
}

// Paints from the same thumb geometry that hitTest uses, so the parts respond where they are seen.
// The enabled bar is drawn in the normal state; paintPart adds the pressed and hot looks.
void ScrollBar::paint(Canvas& canvas, int x, int y)
{
    if (!canScroll()) {
        tile(canvas, x, y, 0, T, 0, T, 3);
        tile(canvas, x, y, T, _visible - 2 * T, 33, 1, 3);
        tile(canvas, x, y, _visible - T, T, 34, T, 3);
        return;
    }
    const int start = thumbStart(), end = start + thumbLength();
    tile(canvas, x, y, 0, T, 0, T, 0);
    tile(canvas, x, y, T, start - T, 33, 1, 0);
    paintThumb(canvas, x, y, 0);
    tile(canvas, x, y, end, _visible - T - end, 33, 1, 0);
    tile(canvas, x, y, _visible - T, T, 34, T, 0);
}

void ScrollBar::paintPart(Canvas& canvas, int x, int y, int kind, bool on)
{
    if (!canScroll())
        return;
    // A part that is on looks pressed during a capture and hot otherwise.
    const int state = !on ? 0 : _captureActive ? 1 : 2;
    const int start = thumbStart(), end = start + thumbLength();
    switch (kind) {
    case Back: tile(canvas, x, y, 0, T, 0, T, state); break;
    case TrackBefore: tile(canvas, x, y, T, start - T, 33, 1, state); break;
    case Thumb: paintThumb(canvas, x, y, state); break;
    case TrackAfter: tile(canvas, x, y, end, _visible - T - end, 33, 1, state); break;
    case Forward: tile(canvas, x, y, _visible - T, T, 34, T, state); break;
    default: break;
    }
}

Horizontal* Horizontal::create(Glyph* host) { return com::autorelease(new Horizontal(host)); }

void Horizontal::origin(win::Point& out)
{
    out = win::Point();
    if (host() != nullptr)
        host()->originOfHorizontal(out, this);
}

Vertical* Vertical::create(Glyph* host) { return com::autorelease(new Vertical(host)); }

void Vertical::origin(win::Point& out)
{
    out = win::Point();
    if (host() != nullptr)
        host()->originOfVertical(out, this);
}

// ---- Capture --------------------------------------------------------------------------------

ScrollBar::Capture::Capture(ScrollBar* bar, Glyph::Capture::Support* support) : Glyph::Capture(support), _bar(bar)
{
    _timer.setAction(Timer::Action::make(this, &Capture::repeat));
    _timer.setInterval(RepeatInterval);
}

// Begins the action for the part under the press. Arrows and track step once immediately, then
// again at each tick of the timer; the thumb records what mouseMove needs to follow the pointer.
void ScrollBar::Capture::start(int along)
{
    _hitType = _bar->hitTest(along);
    switch (_hitType) {
    case Back:
    case TrackBefore:
    case TrackAfter:
    case Forward:
        notifySupport(true);
        _timer.start();
        _bar->step(_hitType);
        _captureActive = true;
        break;
    case Thumb: {
        notifySupport(true);
        const int free = _bar->freeLength();
        const int range = _bar->content() - _bar->visible();
        // A bar with no free length (its thumb fills the track) cannot be dragged: the grab
        // keeps the position rather than dividing by the free length.
        const int start = free > 0 ? std::max(0, static_cast<int>(int64_t(free) * _bar->position() / range)) : 0;
        // The distance from the thumb's start to the press, so the thumb does not jump to the
        // pointer: a press at 90 on a thumb 62 pixels into the track gives 11.
        _grabOffset = along - start - T;
        // What rounding loses on the way to pixels and back. With 125 free, a range of 600 and
        // position 301, the start is 62, which maps back to 297, so the correction is -4.
        // Subtracting it in mouseMove returns 301 for a pointer that has not moved.
        _dragCorrection = free > 0 ? static_cast<int>(int64_t(start) * range / free) - _bar->position() : 0;
        _captureActive = true;
        break;
    }
    default:
        if (_bar->isVertical())
            throw e::Assertion("Invalid hit type in qv::Vertical::Capture::start()", __FILE__, __LINE__);
        throw e::Assertion("Invalid hit type in qv::Horizontal::Capture::start()", __FILE__, __LINE__);
    }
}

// Unlike hitTest this looks at both coordinates, so a pointer beside the bar or past its ends
// matches no part.
int ScrollBar::Capture::hitAt(int x, int y)
{
    const int across = _bar->isVertical() ? x : y;
    const int along = _bar->isVertical() ? y : x;
    if (across < 0 || across >= T || along < 0 || along >= _bar->visible())
        return Outside;
    return _bar->hitTest(along);
}

void ScrollBar::Capture::repeat() { _bar->step(_hitType); }

bool ScrollBar::Capture::setCursor(int x, int y)
{
    win::Window::showCursor(ArrowCursor);
    return true;
}

void ScrollBar::Capture::mouseMove(int x, int y)
{
    // A thumb drag looks just at the coordinate along the bar, so it goes on when the pointer
    // strays sideways.
    if (_hitType == Thumb) {
        const int free = _bar->freeLength();
        if (free <= 0)
            return;
        const int along = _bar->isVertical() ? y : x;
        const int range = _bar->content() - _bar->visible();
        const int offset = along - _grabOffset - T;
        // The correction keeps the thumb under the grab against rounding; at the track's start
        // the position is 0, whatever the rounding.
        if (offset <= 0) {
            _bar->setPosition(0);
            return;
        }
        _bar->setPosition(static_cast<int>(int64_t(offset) * range / free) - _dragCorrection);
        return;
    }
    // Repeating pauses while the pointer is off the pressed part and resumes with an immediate
    // step when it returns. The thumb moves as the bar steps, so a pressed piece of track can turn
    // into thumb under the pointer, which also pauses it here.
    if (hitAt(x, y) == _hitType) {
        hotOwner();
        if (!_timer.isRunning()) {
            _timer.start();
            _bar->step(_hitType);
        }
    } else {
        _timer.stop();
        unhot();
    }
}

void ScrollBar::Capture::mouseUp(int x, int y)
{
    _timer.stop();
    _captureActive = false;
    if (hitAt(x, y) != _hitType)
        unhot();
    else if (!hotOwner())
        notifySupport(true);
}

// Ends the repeat but keeps the position reached so far; the scroll is not undone.
void ScrollBar::Capture::cancel()
{
    _timer.stop();
    _bar->repaint();
    _captureActive = false;
}

// ---- Sizer ----------------------------------------------------------------------------------

Sizer* Sizer::create(Glyph* host) { return com::autorelease(new Sizer(host)); }

void Sizer::background(theme::Color*& paper, bool& selected, win::Rect& area)
{
    if (_host != nullptr) {
        _host->background(paper, selected, area);
        return;
    }
    paper = &theme::named::paper;
    selected = false;
    area = win::Rect(T, T);
}

bool Sizer::manager(Manager*& out) { return _host != nullptr && _host->manager(out); }

void Sizer::origin(win::Point& out)
{
    out = win::Point();
    if (_host != nullptr)
        _host->originOfSizer(out, this);
}

void Sizer::paint(Canvas& canvas, int x, int y)
{
    win::Bitmap::DC sheet(ScrollBar::sprites(canvas));
    // The place where sheetPixel puts the sizer tile; the two must agree.
    canvas.copy(x, y, T, T, sheet, 0, 52);
}

}  // namespace qv
