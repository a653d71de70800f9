#include "toolkit/qvElectWindow.h"

#include "core/comException.h"
#include "platform/WindowSystem.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvGlyph.h"
#include "toolkit/qvPageManager.h"
#include "toolkit/qvWindow.h"
#include "ui/themeNamed.h"

namespace qv {

namespace {

constexpr char Star = '\xAB';

}  // namespace

// ---- Capture ------------------------------------------------------------------------------------

void ElectWindow::Capture::dealloc()
{
    _window.clear();
    win::Capture::dealloc();
}

bool ElectWindow::Capture::setCursor(int x, int y)
{
    win::Window::showCursor(HandCursor);
    return true;
}

void ElectWindow::Capture::mouseMove(int x, int y) { _window->mouseMove(x, y); }

void ElectWindow::Capture::mouseUp(int x, int y) { _window->choose(x, y); }

// ---- Opening ------------------------------------------------------------------------------------

ElectWindow* ElectWindow::open(PageManager* pageManager, Elect* elect, win::Point point)
{
    com::Object::assertValid(pageManager, "pageManager", __FILE__, __LINE__);
    com::Object::assertValid(elect, "elect", __FILE__, __LINE__);
    com::Retained<ElectWindow> window;
    window.adopt(new ElectWindow());
    window->_elect = elect->copy();
    window->_plainFont = win::Font::plain(1000);
    window->_boldFont = win::Font::bold(1000);
    window->_starFont = win::Font::windingsBold(1000);
    window->_pageManager = pageManager;
    window->_starWidth = window->_starFont->width(Star);
    window->layout();
    window->setActivateOnClick(false);

    // The whole screen, as the desktop window's rectangle gave it.
    const platform::Bounds desktop = platform::WindowSystem::current().workArea();
    if (desktop.width <= 0 || desktop.height <= 0)
        throw e::Assertion("::GetWindowRect(::GetDesktopWindow(), &desktop)", __FILE__, __LINE__);
    int y = point.y;
    if (point.y + window->_height > desktop.y + desktop.height)
        y = desktop.y + desktop.height - window->_height;
    window->create(pageManager->window(), com::String(""), window->_width, window->_height, point.x, y);
    return com::autorelease(window.take());
}

void ElectWindow::layout()
{
    _count = _elect->count();
    _rowHeight = _plainFont->height() + 4;
    _width = _plainFont->width("Minimal Size");
    _height = 4;
    if (_count == 0) {
        _height = 8;
        return;
    }
    const int space = _plainFont->width(' ');
    for (int i = 0; i < _count; ++i) {
        const Elect::Item& item = _elect->item(i);
        if (item.separator()) {
            _height += SeparatorHeight;
            continue;
        }
        int w = item.marked() ? _starWidth + Margin : Margin;
        if (!item.detail().isEmpty())
            w += _boldFont->width(item.detail()) + space;
        w += _plainFont->width(item.text()) + Margin;
        if (w > _width)
            _width = w;
        _height += _rowHeight;
    }
    _height += 4;
}

// ---- Choosing -----------------------------------------------------------------------------------

bool ElectWindow::rowAt(int x, int y, int& row) const
{
    row = -1;
    if (!(x > Margin - 1 && x < _width - Margin))
        return false;
    int top = 6;
    for (int i = 0; i < _count; ++i) {
        const Elect::Item& item = _elect->item(i);
        const int step = item.separator() ? SeparatorHeight : _rowHeight;
        if (y >= top && y < top + step) {
            if (item.separator())
                return false;
            row = i;
            return true;
        }
        top += step;
    }
    return false;
}

void ElectWindow::choose(int x, int y)
{
    int row = -1;
    if (!rowAt(x, y, row) || !_elect->item(row).enabled())
        return;
    if (_pageManager != nullptr)
        _pageManager->setElectAction(_elect, row);
    sendClose();
}

void ElectWindow::setHot(int row)
{
    if (row == _hot)
        return;
    _hot = row;
    if (handle() != 0)
        invalidate();
}

// ---- Window operations --------------------------------------------------------------------------

void ElectWindow::dealloc()
{
    _elect.clear();
    _plainFont.clear();
    _boldFont.clear();
    _starFont.clear();
    _pageManager = nullptr;
    win::Window::dealloc();
}

bool ElectWindow::setCursor(int hitTest, int x, int y)
{
    if (hitTest != platform::HTCLIENT)
        return false;
    win::Window::showCursor(HandCursor);
    return true;
}

win::Capture* ElectWindow::mouseDown(int button, unsigned keyFlags, int x, int y)
{
    if (button != 1)
        return nullptr;
    Capture* capture = com::autorelease(new Capture(this));
    mouseMove(x, y);
    return capture;
}

void ElectWindow::mouseLeave() { setHot(-1); }

void ElectWindow::mouseMove(int x, int y)
{
    int row = -1;
    rowAt(x, y, row);
    setHot(row);
}

void ElectWindow::paint(win::Canvas::DC& dc)
{
    using namespace theme::named;
    Canvas canvas(dc, nullptr);
    Canvas::Push colours(canvas, &entry, &entryInk, false);
    const win::Rect all(0, 0, _width, _height);
    canvas.fillPaper(all);
    canvas.frame(all);
    int rowTop = 4;
    int baseline = _plainFont->ascent() + 6;
    const int space = _plainFont->width(' ');
    for (int i = 0; i < _count; ++i) {
        const Elect::Item& item = _elect->item(i);
        if (item.separator()) {
            canvas.moveTo(0, rowTop + 3);
            canvas.lineTo(_width, rowTop + 3);
            rowTop += SeparatorHeight;
            baseline += SeparatorHeight;
            continue;
        }
        const bool hot = i == _hot;
        if (hot) {
            canvas.setSelected(true);
            canvas.fillPaper(win::Rect(0, rowTop, _width, rowTop + _rowHeight));
        }
        int x = Margin;
        if (item.marked()) {
            canvas.selectFont(_starFont);
            canvas.drawText(Margin, baseline, &Star, 1);
            x += _starWidth;
        }
        if (!item.detail().isEmpty()) {
            canvas.selectFont(_boldFont);
            canvas.drawText(x, baseline, item.detail());
            x += _boldFont->width(item.detail()) + space;
        }
        canvas.selectFont(_plainFont);
        if (item.enabled()) {
            canvas.drawText(x, baseline, item.text());
        } else {
            Canvas::Push inactive(canvas, &entry, &entryInactive, false);
            canvas.drawText(x, baseline, item.text());
        }
        if (hot)
            canvas.setSelected(false);
        rowTop += _rowHeight;
        baseline += _rowHeight;
    }
}

void ElectWindow::didDetach()
{
    PageManager* manager = _pageManager;
    _pageManager = nullptr;
    if (manager != nullptr)
        manager->electWindowDidClose(this);
}

void ElectWindow::adjustCreateParams(CreateParams& params)
{
    win::Window::popupCreateParams(params);
    params.classStyle &= ~win::CS_DBLCLKS;
    params.showCommand = platform::SW_SHOWNOACTIVATE;
}

}  // namespace qv
