// The frame of one side menu in a page window: a coloured title bar with cut-off top corners and
// the menu's title, the menu's body below it on the panel's paper, and a soft drop shadow around
// both. The page manager keeps its frames in a singly linked list in display order.
//
// A frame retains its menu; the manager holds the frames through its list. The title font and the
// metrics derived from its height are shared by all frames: made with the first frame, measured
// again at the next column layout after a theme change, released with the last frame. A title
// wider than the bar breaks at its spaces onto further lines, each a title font's height more,
// so that the whole title shows; a single word wider than the bar is clipped. GUI thread only.
#pragma once

#include <vector>

#include "toolkit/qvGlyph.h"
#include "toolkit/qvMenu.h"

namespace win {
class Font;
}

namespace qv {

class PageManager;

class MenuFrame : public Glyph {
public:
    static constexpr int Gap = 10;
    static constexpr int TitleInset = 5;

    // e::Failure "Cannot allocate a MenuFrame without a Body" for no menu.
    static MenuFrame* create(Menu* menu);
    void dealloc() override;

    // Assert "manager!=0" and "_manager==0". Linked after (before) the given frame, or at the
    // end when it is not in the list.
    void attachAfter(PageManager* manager, MenuFrame*& head, MenuFrame* after);
    void attachBefore(PageManager* manager, MenuFrame*& head, MenuFrame* before);
    void detach(PageManager* manager, MenuFrame*& head);
    // Asserts "with" and "_manager".
    void replaceBody(Menu* menu);
    void layoutColumn(int width, int& y);
    void offsetOfFrame(win::Point& point, MenuFrame* frame);
    void offsetOfBody(win::Point& point, Menu* menu);
    void advance(win::Point& point);
    void bodyRect(win::Rect& out, Menu* menu);
    bool contains(Glyph* glyph);
    MenuFrame* previous();

    void background(theme::Color*& paper, bool& selected, win::Rect& area) override;
    void paint(Canvas& canvas, int x, int y) override;
    bool manager(Manager*& out) override;
    win::Size size() override { return _size; }
    void layout(int width) override;
    void origin(win::Point& out) override;
    bool tracksHot() override { return true; }
    Glyph* glyphAt(int x, int y) override;

    Menu* body() const { return _body; }
    MenuFrame* next() const { return _next; }
    PageManager* pageManager() const { return _manager; }
    // The title colour of a menu kind: 1 "Menu Question", 2 "Menu Attention", else "Menu".
    static theme::Color* titlePaper(int kind);
    // The height of a one-line title bar.
    static int titleHeight();
    // The lines the title is shown in, from the last layout.
    const std::vector<com::String>& titleLines() const { return _titleLines; }

private:
    explicit MenuFrame(Menu* menu);
    void link(PageManager* manager, MenuFrame*& head, MenuFrame* mark, bool after);

    PageManager* _manager = nullptr;
    com::Retained<Menu> _body;
    MenuFrame* _next = nullptr;
    win::Size _size;
    std::vector<com::String> _titleLines;
};

}  // namespace qv
