#include "toolkit/qvMenuFrame.h"

#include <algorithm>

#include "core/comException.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvPageManager.h"
#include "ui/themeNamed.h"
#include "ui/themeTheme.h"
#include "ui/winFont.h"

namespace qv {

namespace {

struct Shared {
    com::Retained<win::Font> titleFont;
    int liveFrames = 0;
    int titleHeight = 0;
    int32_t generation = 0;

    void measure() { titleHeight = titleFont->height() + 10; }
};

Shared& shared()
{
    static Shared metrics;
    return metrics;
}

}  // namespace

MenuFrame* MenuFrame::create(Menu* menu)
{
    if (menu == nullptr)
        throw e::Failure("Cannot allocate a MenuFrame without a Body");
    return com::autorelease(new MenuFrame(menu));
}

MenuFrame::MenuFrame(Menu* menu) : _body(menu)
{
    Shared& metrics = shared();
    if (metrics.liveFrames++ == 0) {
        metrics.titleFont = win::Font::bold(1000);
        metrics.measure();
        theme::Theme::changedSince(metrics.generation);
    }
}

void MenuFrame::dealloc()
{
    _body.clear();
    Shared& metrics = shared();
    if (--metrics.liveFrames == 0)
        metrics.titleFont.clear();
    Glyph::dealloc();
}

int MenuFrame::titleHeight() { return shared().titleHeight; }

theme::Color* MenuFrame::titlePaper(int kind)
{
    switch (kind) {
    case 1: return &theme::named::menuQuestion;
    case 2: return &theme::named::menuAttention;
    default: return &theme::named::menu;
    }
}

void MenuFrame::link(PageManager* manager, MenuFrame*& head, MenuFrame* mark, bool after)
{
    bool found = false;
    for (MenuFrame* frame = head; frame != nullptr; frame = frame->_next)
        found = found || frame == mark;
    MenuFrame** slot = &head;
    if (!found) {
        while (*slot != nullptr)
            slot = &(*slot)->_next;
    } else {
        while (*slot != mark)
            slot = &(*slot)->_next;
        if (after)
            slot = &mark->_next;
    }
    _next = *slot;
    *slot = this;
    _manager = manager;
    _body->insertIntoManager(manager);
}

void MenuFrame::attachAfter(PageManager* manager, MenuFrame*& head, MenuFrame* after)
{
    if (manager == nullptr)
        throw e::Assertion("manager!=0", __FILE__, __LINE__);
    if (_manager != nullptr)
        throw e::Assertion("_manager==0", __FILE__, __LINE__);
    link(manager, head, after, true);
}

void MenuFrame::attachBefore(PageManager* manager, MenuFrame*& head, MenuFrame* before)
{
    if (manager == nullptr)
        throw e::Assertion("manager!=0", __FILE__, __LINE__);
    if (_manager != nullptr)
        throw e::Assertion("_manager==0", __FILE__, __LINE__);
    link(manager, head, before, false);
}

void MenuFrame::detach(PageManager* manager, MenuFrame*& head)
{
    if (_manager == nullptr || _manager != manager)
        return;
    for (MenuFrame** slot = &head; *slot != nullptr; slot = &(*slot)->_next) {
        if (*slot == this) {
            *slot = _next;
            break;
        }
    }
    _body->detachManager(manager);
    _manager = nullptr;
    _next = nullptr;
}

void MenuFrame::replaceBody(Menu* menu)
{
    if (menu == nullptr)
        throw e::Assertion("with", __FILE__, __LINE__);
    if (_manager == nullptr)
        throw e::Assertion("_manager", __FILE__, __LINE__);
    if (menu == _body.get())
        return;
    _body->detachManager(_manager);
    _body = menu;
    _body->insertIntoManager(_manager);
}

void MenuFrame::layoutColumn(int width, int& y)
{
    Shared& metrics = shared();
    for (MenuFrame* frame = this; frame != nullptr; frame = frame->_next) {
        if (theme::Theme::changedSince(metrics.generation))
            metrics.measure();
        frame->layout(width);
        frame->_body->measure();
        frame->_body->layout(std::max(width, frame->_body->minimumWidth()));
        y += frame->_size.height + Gap + frame->_body->size().height;
    }
}

void MenuFrame::offsetOfFrame(win::Point& point, MenuFrame* frame)
{
    for (MenuFrame* each = this; each != nullptr && each != frame; each = each->_next)
        point.y += each->_size.height + each->_body->size().height + Gap;
}

void MenuFrame::offsetOfBody(win::Point& point, Menu* menu)
{
    for (MenuFrame* each = this; each != nullptr; each = each->_next) {
        point.y += each->_size.height;
        if (each->_body.get() == menu)
            return;
        point.y += each->_body->size().height + Gap;
    }
}

void MenuFrame::advance(win::Point& point) { point.y += _body->size().height + _size.height + Gap; }

void MenuFrame::bodyRect(win::Rect& out, Menu* menu)
{
    for (MenuFrame* each = this; each != nullptr; each = each->_next) {
        if (each->_body.get() == menu) {
            win::Point at;
            each->origin(at);
            out = win::Rect(win::Point(at.x, at.y + each->_size.height), each->_body->size());
            return;
        }
    }
    out = win::Rect();
}

bool MenuFrame::contains(Glyph* glyph) { return glyph != nullptr && (glyph == this || glyph->isInBody(_body)); }

MenuFrame* MenuFrame::previous()
{
    if (_manager == nullptr)
        return nullptr;
    MenuFrame* before = nullptr;
    for (MenuFrame* each = _manager->firstFrame(); each != nullptr && each != this; each = each->_next)
        before = each;
    return before;
}

void MenuFrame::background(theme::Color*& paper, bool& selected, win::Rect& area)
{
    if (_manager != nullptr) {
        _manager->background(paper, selected, area);
        return;
    }
    paper = &theme::named::paper;
    selected = false;
    area = win::Rect(_size.width, _size.height);
}

bool MenuFrame::manager(Manager*& out)
{
    if (_manager == nullptr)
        return false;
    out = _manager;
    return true;
}

void MenuFrame::layout(int width)
{
    Shared& metrics = shared();
    _titleLines.clear();
    // The title starts two insets in and keeps as much room on the right.
    const int room = width - 4 * TitleInset;
    const com::String& title = _body->title();
    const char* text = title.cString();
    const int length = title.length();
    int start = 0;
    while (start < length) {
        // The longest run of whole words from start that fits; a word alone that does not fit
        // still gets its line.
        int end = start;
        int at = start;
        while (at < length) {
            int next = at;
            while (next < length && text[next] != ' ')
                ++next;
            if (end > start && metrics.titleFont->width(com::String(text + start, next - start)) > room)
                break;
            end = next;
            at = next + 1;
        }
        _titleLines.emplace_back(text + start, end - start);
        start = end;
        while (start < length && text[start] == ' ')
            ++start;
    }
    if (_titleLines.empty())
        _titleLines.emplace_back("");
    const int lines = static_cast<int>(_titleLines.size());
    _size = win::Size(width, metrics.titleHeight + (lines - 1) * metrics.titleFont->height());
}

void MenuFrame::origin(win::Point& out)
{
    out = win::Point();
    if (_manager != nullptr)
        _manager->frameOrigin(out, this);
}

Glyph* MenuFrame::glyphAt(int x, int y)
{
    for (MenuFrame* each = this; each != nullptr; each = each->_next) {
        if (y < each->_size.height)
            return each;
        y -= each->_size.height;
        const int height = each->_body->size().height;
        if (y < height)
            return each->_body->glyphAt(x, y);
        y -= height + Gap;
        if (y < 0)
            return nullptr;
    }
    return nullptr;
}

void MenuFrame::paint(Canvas& canvas, int x, int y)
{
    Shared& metrics = shared();
    canvas.selectFont(metrics.titleFont);
    win::Rect title(x, y, x + _size.width, y + _size.height);
    {
        Canvas::Push push(canvas, titlePaper(_body->type()), &theme::named::menuInk, false);
        // The top corners are cut: the first row is 3 pixels in, the next two 1 pixel.
        canvas.fillPaper(win::Rect(title.left + 3, title.top, title.right - 3, title.top + 1));
        canvas.fillPaper(win::Rect(title.left + 1, title.top + 1, title.right - 1, title.top + 3));
        canvas.fillPaper(win::Rect(title.left, title.top + 3, title.right, title.bottom));
        int baseline = metrics.titleHeight - TitleInset - metrics.titleFont->descent();
        for (const com::String& line : _titleLines) {
            canvas.drawTextClipped(2 * TitleInset, baseline, line, title);
            baseline += metrics.titleFont->height();
        }
    }
    win::Rect whole = title;
    whole.bottom += _body->size().height;
    canvas.drawShadow(whole);
    win::Rect body(title.left, title.bottom, title.right, whole.bottom);
    canvas.fillPaper(body);
    win::Canvas::Clip clip(canvas, body);
    _body->paint(canvas, x, y + _size.height);
}

}  // namespace qv
