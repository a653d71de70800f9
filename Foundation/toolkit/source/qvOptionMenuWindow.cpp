#include <algorithm>
#include <cctype>

#include "platform/MessageBox.h"
#include "platform/TickClock.h"
#include "platform/WindowMessages.h"
#include "platform/WindowSystem.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvOptionValue.h"
#include "ui/themeNamed.h"
#include "ui/winFont.h"

namespace qv {

namespace {

constexpr int ClickTime = 1000;
// Rows are painted, and hit, from this far below the list's top.
constexpr int RowsTop = 4;

}  // namespace

OptionMenu::Window::Window(OptionMenu* menu, win::Point screenOrigin, win::Rect margins, int width)
    : _margins(margins), _menu(menu), _screenOrigin(screenOrigin), _width(width)
{
    setActivateOnClick(false);
    const OptionValue& value = menu->value();
    for (OptionItem* item : value.value()->items) {
        item->retain();
        _items.push_back(item);
    }
    _selectedIndex = _hot = value.selectedIndex();
    _codeAfterText = menu->codeAfterText();
    _rowHeight = margins.top + win::Font::plain(1000)->height() + margins.bottom;
    _height = count() * _rowHeight + 8;
}

OptionMenu::Window* OptionMenu::Window::open(win::Window* parent, OptionMenu* menu, win::Point screenOrigin,
                                             win::Rect margins, int width)
{
    Window* window = com::autorelease(new Window(menu, screenOrigin, margins, width));
    // The selected row lies over the box; a list that would start above the screen opens below
    // the box, one that would end below it ends at the box's top, or at the screen's top when
    // that is not room enough: its first rows are never cut off.
    const platform::Bounds desktop = platform::WindowSystem::current().workArea();
    int y = screenOrigin.y - window->_selectedIndex * window->_rowHeight - RowsTop;
    if (y < desktop.y)
        y = screenOrigin.y + menu->height();
    else if (desktop.y + desktop.height < y + window->_height)
        y = std::max(desktop.y, screenOrigin.y - window->_height);
    window->_top = y;
    window->win::Window::create(parent, com::String(), width, window->_height, screenOrigin.x, y);
    return window;
}

void OptionMenu::Window::dealloc()
{
    for (OptionItem* item : _items)
        item->release();
    _items.clear();
    _menu.clear();
    win::Window::dealloc();
}

void OptionMenu::Window::adjustCreateParams(CreateParams& params)
{
    popupCreateParams(params);
    params.classStyle &= ~win::CS_DBLCLKS;
    // The menu keeps the keyboard focus.
    params.showCommand = platform::SW_SHOWNOACTIVATE;
}

bool OptionMenu::Window::rowAt(int x, int y, int& row) const
{
    row = -1;
    if (x < _margins.left || x >= _width - _margins.right)
        return false;
    // Hit where painted: a press on a row's top edge is that row, not the one above.
    const int offset = y - RowsTop;
    if (offset < 0 || offset / _rowHeight >= count())
        return false;
    row = offset / _rowHeight;
    return true;
}

void OptionMenu::Window::setHot(int row)
{
    if (row == _hot)
        return;
    _hot = row;
    invalidate();
}

void OptionMenu::Window::choose(int x, int y)
{
    com::Retained<Window> keep(this);
    int row = -1;
    if (rowAt(x, y, row))
        _menu->value().selectItem(_items[static_cast<size_t>(row)]);
    if (handle() != 0)
        sendClose();
}

bool OptionMenu::Window::setCursor(int hitTest, int x, int y)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return false;
    showCursor(HandCursor);
    return true;
}

bool OptionMenu::Window::Capture::setCursor(int x, int y)
{
    win::Window::showCursor(HandCursor);
    return true;
}

win::Capture* OptionMenu::Window::mouseDown(int button, unsigned keyFlags, int x, int y)
{
    if (button != 1)
        return nullptr;
    Capture* capture = com::autorelease(new Capture(this));
    int row = -1;
    rowAt(x, y, row);
    setHot(row);
    return capture;
}

void OptionMenu::Window::mouseMove(int x, int y)
{
    if (_ignoreNextMove) {
        _ignoreNextMove = false;
        return;
    }
    int row = -1;
    rowAt(x, y, row);
    setHot(row);
}

void OptionMenu::Window::didDetach()
{
    if (_menu)
        _menu->popupDidClose(this);
}

bool OptionMenu::Window::handleKey(int key)
{
    com::Retained<Window> keep(this);
    switch (key) {
    case platform::VK_RETURN:
        if (_hot != -1)
            _menu->value().selectItem(_items[static_cast<size_t>(_hot)]);
        if (handle() != 0)
            sendClose();
        return true;
    case platform::VK_ESCAPE:
        if (handle() != 0)
            sendClose();
        return true;
    case platform::VK_UP:
        if (_hot > 0)
            setHot(_hot - 1);
        else if (_hot == -1)
            setHot(count() - 1);
        return true;
    case platform::VK_DOWN:
        if (_hot == -1)
            setHot(count() > 0 ? 0 : -1);
        else if (_hot < count() - 1)
            setHot(_hot + 1);
        return true;
    default: return false;
    }
}

int OptionTypeAhead::search(const std::vector<OptionItem*>& items, bool codes) const
{
    const int count = static_cast<int>(items.size());
    auto matches = [&](int row) {
        const OptionItem* item = items[static_cast<size_t>(row)];
        const com::String& key = codes ? item->code() : item->text();
        return !key.isEmpty() && key.length() >= _typed.length() &&
            com::String(key.cString(), _typed.length()).equalsIgnoringCase(_typed);
    };
    if (_searchFrom == -1) {
        for (int row = 0; row < count; ++row)
            if (matches(row))
                return row;
        return -1;
    }
    for (int row = _searchFrom + 1; row < count; ++row)
        if (matches(row))
            return row;
    for (int row = 0; row < _searchFrom; ++row)
        if (matches(row))
            return row;
    return -1;
}

int OptionTypeAhead::find(const std::vector<OptionItem*>& items, int current, char c)
{
    const uint64_t now = platform::tickCount();
    if (_lastKeyTime == 0 || now - _lastKeyTime > Burst) {
        _typed = com::String();
        _searchFrom = current;
    }
    _lastKeyTime = now;
    _typed.appendCharacter(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    const int row = search(items, false);
    return row >= 0 ? row : search(items, true);
}

bool OptionMenu::Window::handleCharacter(char c)
{
    const int row = _typeAhead.find(_items, _hot, c);
    if (row < 0) {
        platform::WindowSystem::current().beep(platform::MB_OK);
        return true;
    }
    setHot(row);
    return true;
}

OptionMenu::Window::CaptureStart* OptionMenu::Window::startCapture(Glyph::Capture::Support* support,
                                                                   win::Point screenPoint, int x, int y)
{
    win::Point offset = screenPoint;
    screenToClient(offset);
    return com::autorelease(new CaptureStart(support, this, offset, win::Point(x, y)));
}

OptionMenu::Window::CaptureStart::CaptureStart(Glyph::Capture::Support* support, Window* window, win::Point offset,
                                               win::Point start)
    : Glyph::Capture(support), _offset(offset), _startPoint(start), _startTime(platform::tickCount()), _window(window)
{
    // The press itself reaches the list as its first move, which the list swallows.
    _window->mouseMove(start.x + offset.x, start.y + offset.y);
}

void OptionMenu::Window::CaptureStart::cancel()
{
    if (_window->handle() != 0)
        _window->sendClose();
}

bool OptionMenu::Window::CaptureStart::setCursor(int x, int y)
{
    win::Window::showCursor(HandCursor);
    return true;
}

void OptionMenu::Window::CaptureStart::mouseMove(int x, int y) { _window->mouseMove(x + _offset.x, y + _offset.y); }

void OptionMenu::Window::CaptureStart::mouseUp(int x, int y)
{
    // A quick click leaves the list open for a choice of its own.
    if (win::Point(x, y) == _startPoint && platform::tickCount() - _startTime < ClickTime)
        return;
    _window->choose(x + _offset.x, y + _offset.y);
}

void OptionMenu::Window::paint(win::Canvas::DC& dc)
{
    using namespace theme::named;
    qv::Canvas canvas(dc, nullptr);
    Canvas::Push push(canvas, &entry, &entryInk, false);
    canvas.fillPaper(win::Rect(_width, _height));
    canvas.frameShadow(win::Rect(_width, _height));
    win::Font* plain = win::Font::plain(1000);
    win::Font* bold = win::Font::bold(1000);
    win::Font* mark = win::Font::windings(2250);
    win::Font* star = win::Font::windingsBold(1000);
    int rowTop = RowsTop;
    int baseline = _margins.top + plain->ascent() + RowsTop;
    for (int i = 0; i < count(); ++i, rowTop += _rowHeight, baseline += _rowHeight) {
        const OptionItem* item = _items[static_cast<size_t>(i)];
        canvas.setSelected(i == _hot);
        if (i == _hot)
            canvas.fillPaper(win::Rect(0, rowTop, _width, rowTop + _rowHeight));
        int x = _margins.left;
        if (i == _selectedIndex) {
            canvas.selectFont(mark);
            canvas.drawText(x, baseline + plain->descent() + (mark->height() - plain->height()) / 2 - mark->descent(),
                            &MarkCharacter, 1);
        }
        x = _margins.left + OptionMenu::markWidth();
        if (!_codeAfterText && !item->code().isEmpty()) {
            canvas.selectFont(bold);
            canvas.drawText(x, baseline, item->code());
            x += bold->width(item->code()) + plain->spaceWidth();
        }
        if (item->marked()) {
            canvas.selectFont(star);
            canvas.drawText(x, baseline, &StarCharacter, 1);
            x += OptionMenu::starWidth();
        }
        canvas.selectFont(plain);
        canvas.drawText(x, baseline, item->text());
        if (_codeAfterText && !item->code().isEmpty()) {
            x += plain->width(item->text()) + plain->spaceWidth();
            canvas.selectFont(bold);
            canvas.drawText(x, baseline, item->code());
        }
    }
    canvas.setSelected(false);
}

}  // namespace qv
