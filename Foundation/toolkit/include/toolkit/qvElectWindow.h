// The window of an elect: a top-most pop-up list that a page manager opens under a link with a
// copy of the page's elect. A press captures the mouse, moves highlight the row under the pointer
// and the release chooses the row's item when it is enabled: the window tells the page manager
// the choice and closes, and the page manager runs the item's action once the native window has
// gone. Separators, disabled items, the side margins and the space outside the rows choose
// nothing and leave the list open. The list has no keyboard handling and never takes the
// activation.
//
// The window retains its copy of the elect and its fonts; it does not retain its page manager,
// which forgets it when it goes. GUI thread only.
#pragma once

#include <cstdint>

#include "toolkit/qvElect.h"
#include "ui/winFont.h"
#include "ui/winWindow.h"

namespace qv {

class PageManager;

class ElectWindow : public win::Window {
public:
    static constexpr int SeparatorHeight = 7;
    static constexpr int Margin = 8;

    class Capture : public win::Capture {
    public:
        explicit Capture(ElectWindow* window) : _window(window) {}
        void dealloc() override;
        bool setCursor(int x, int y) override;
        void mouseMove(int x, int y) override;
        void mouseUp(int x, int y) override;

    private:
        com::Retained<ElectWindow> _window;
    };

    // Opens the list at the screen point, moved up to end at the screen's bottom when it would
    // pass it; autoreleased.
    static ElectWindow* open(PageManager* pageManager, Elect* elect, win::Point point);

    // The item row at a client point: false (row -1) in the side margins, on a separator and
    // outside the rows.
    bool rowAt(int x, int y, int& row) const;
    void choose(int x, int y);
    // The page manager is going: the window tells it nothing more.
    void forgetPageManager() { _pageManager = nullptr; }

    void dealloc() override;
    bool setCursor(int hitTest, int x, int y) override;
    win::Capture* mouseDown(int button, unsigned keyFlags, int x, int y) override;
    void mouseLeave() override;
    void mouseMove(int x, int y) override;
    void paint(win::Canvas::DC& dc) override;
    void didDetach() override;
    void adjustCreateParams(CreateParams& params) override;

    Elect* elect() const { return _elect; }
    int hot() const { return _hot; }
    int width() const { return _width; }
    int height() const { return _height; }
    int rowHeight() const { return _rowHeight; }

private:
    void layout();
    void setHot(int row);

    com::Retained<Elect> _elect;
    int32_t _count = 0;
    com::Retained<win::Font> _plainFont;
    com::Retained<win::Font> _boldFont;
    com::Retained<win::Font> _starFont;
    int32_t _height = 0;
    int32_t _rowHeight = 0;
    int32_t _hot = -1;
    PageManager* _pageManager = nullptr;
    int32_t _starWidth = 0;
    int32_t _width = 0;
};

}  // namespace qv
