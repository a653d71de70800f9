// The toolkit's own scroll bars: a horizontal and a vertical bar, each 17 pixels thick with a
// 17 x 17 arrow at each end and a thumb on the track between, and the sizer in the corner
// between two bars.
//
// A bar is a model (the content length, the visible length, the position and the steps) and a
// view drawn from one sprite sheet (120 x 69, made on first paint and kept for the process). It
// belongs to a host glyph that places it (originOfHorizontal, originOfVertical, originOfSizer)
// and is told when its position changes (horizontalDidScroll, verticalDidScroll). Its three
// parts (the arrows and the thumb) are glyphs of their own so that the manager can make them hot.
// A left press starts a capture that steps, pages with a 200 ms repeat or drags the thumb.
//
// The bar retains its parts; the host is not retained. GUI thread only.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "toolkit/qvGlyph.h"
#include "toolkit/qvTimer.h"

namespace qv {

class ScrollBar : public Glyph {
public:
    static constexpr int Thickness = 17;
    static constexpr int MinimumVisible = 52;
    static constexpr int MinimumThumb = 18;
    static constexpr int RepeatInterval = 200;
    // Hit types along a bar.
    enum Hit { Nothing = 0, Back = 1, TrackBefore = 2, Thumb = 3, TrackAfter = 4, Forward = 5, Outside = 6 };

    // One of the three parts: the back arrow, the thumb or the forward arrow.
    class Button : public Glyph {
    public:
        Button(ScrollBar* bar, int kind) : _bar(bar), _kind(kind) {}
        void background(theme::Color*& paper, bool& selected, win::Rect& area) override
        {
            _bar->background(paper, selected, area);
        }
        bool manager(Manager*& out) override { return _bar->manager(out); }
        Glyph::Capture* mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x,
                                  int y) override
        {
            return _bar->mouseDown(support, button, keyFlags, x, y);
        }
        void origin(win::Point& out) override { _bar->origin(out); }
        bool tracksHot() override { return true; }
        Glyph* glyphAt(int x, int y) override { return this; }
        void paint(Canvas& canvas, int x, int y) override {}
        void paintHot(Canvas& canvas, int x, int y, bool on) override { _bar->paintPart(canvas, x, y, _kind, on); }
        int kind() const { return _kind; }

    private:
        ScrollBar* _bar;
        int _kind;
    };

    // Follows a left press on the bar until its release.
    class Capture : public Glyph::Capture {
    public:
        Capture(ScrollBar* bar, Glyph::Capture::Support* support);
        // Asserts "Invalid hit type in qv::Horizontal::Capture::start()" (or Vertical) where
        // nothing can be pressed.
        void start(int along);
        void cancel() override;
        bool setCursor(int x, int y) override;
        void mouseMove(int x, int y) override;
        void mouseUp(int x, int y) override;
        int hitType() const { return _hitType; }
        const Timer& timer() const { return _timer; }

    private:
        void repeat();
        int hitAt(int x, int y);
        int _dragCorrection = 0;
        int _grabOffset = 0;
        Timer _timer;
        int _hitType = Nothing;
        com::Retained<ScrollBar> _bar;
    };

    void dealloc() override;

    void setContent(int length);
    void setVisible(int length);
    void setPosition(int position);
    void step(int hit);
    void setLineStep(int pixels);
    void setSnap(bool snap);
    int hitTest(int along) const;
    // The thumb's length and its start after the back arrow.
    int thumbLength() const;
    int thumbStart() const;
    // The track length that the thumb can move over: visible - 34 - thumb.
    int freeLength() const { return _visible - 2 * Thickness - thumbLength(); }
    bool canScroll() const { return _visible < _content; }

    void paintPart(Canvas& canvas, int x, int y, int kind, bool on);

    void background(theme::Color*& paper, bool& selected, win::Rect& area) override;
    bool manager(Manager*& out) override;
    Glyph* glyphAt(int x, int y) override;
    Glyph::Capture* mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y) override;
    void paint(Canvas& canvas, int x, int y) override;
    win::Size size() override;

    Glyph* host() const { return _host; }
    bool snap() const { return _snap; }
    int content() const { return _content; }
    int position() const { return _position; }
    int lineStep() const { return _lineStep; }
    int visible() const { return _visible; }
    int overlap() const { return _vertical ? _pageOverlap : _lineStep; }
    bool isVertical() const { return _vertical; }
    Button* backButton() const { return _back; }
    Button* thumbButton() const { return _thumb; }
    Button* forwardButton() const { return _forward; }

    // Whether a bar capture runs: parts are drawn pressed rather than hot.
    static bool captureActive() { return _captureActive; }
    // The sprite sheet, made on first use.
    static win::Bitmap* sprites(const win::Canvas& canvas);

protected:
    ScrollBar(Glyph* host, bool vertical);
    int _pageOverlap = 0;

private:
    void tellHost();
    // Copies a tile of the sheet along the bar: `at` and `length` along it, `source` and
    // `sourceLength` along the sheet's strip of the state.
    void tile(Canvas& canvas, int x, int y, int at, int length, int source, int sourceLength, int state);
    void paintThumb(Canvas& canvas, int x, int y, int state);

    Glyph* _host;
    bool _vertical;
    bool _snap = false;
    int32_t _content = 0;
    int32_t _position = 0;
    int32_t _lineStep = 1;
    int32_t _visible = MinimumVisible;
    com::Retained<Button> _back;
    com::Retained<Button> _thumb;
    com::Retained<Button> _forward;
    static inline bool _captureActive = false;
};

class Horizontal : public ScrollBar {
public:
    static Horizontal* create(Glyph* host);
    explicit Horizontal(Glyph* host) : ScrollBar(host, false) {}
    void origin(win::Point& out) override;
};

class Vertical : public ScrollBar {
public:
    static Vertical* create(Glyph* host);
    explicit Vertical(Glyph* host) : ScrollBar(host, true) {}
    void setPageOverlap(int pixels);
    int pageOverlap() const { return _pageOverlap; }
    void origin(win::Point& out) override;
};

// The square between two bars, drawn from the sprite sheet.
class Sizer : public Glyph {
public:
    static Sizer* create(Glyph* host);
    explicit Sizer(Glyph* host) : _host(host) {}
    void background(theme::Color*& paper, bool& selected, win::Rect& area) override;
    bool manager(Manager*& out) override;
    void origin(win::Point& out) override;
    void paint(Canvas& canvas, int x, int y) override;
    Glyph* glyphAt(int x, int y) override { return this; }
    win::Size size() override { return win::Size(ScrollBar::Thickness, ScrollBar::Thickness); }

private:
    Glyph* _host;
};

}  // namespace qv
