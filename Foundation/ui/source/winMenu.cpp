// Menus drawn by the toolkit: the menu bar at the top of a window, and drop-down and pop-up menus
// as pop-up windows run in a nested loop that keeps serving the GUI thread's queue.
//
// A pop-up menu grabs the pointer and the keys while it runs. Moving highlights the item under
// the pointer; releasing a button on an enabled item chooses it (so press on the bar, drag and
// release works as well as two clicks); a press outside every open menu dismisses it (0).
// Up and Down move the highlight over the enabled items, Enter chooses, Escape dismisses, Right
// opens a drop-down item's menu and, in a drop-down of the bar, Left and Right go to the
// neighbouring bar item, as moving the pointer onto another bar item does.
#include <algorithm>
#include <optional>

#include "core/comException.h"
#include "platform/WindowSystem.h"
#include "system/comProcess.h"
#include "ui/winBrush.h"
#include "ui/winPen.h"
#include "ui/winWindow.h"
#include "uiChecks.h"
#include "winGdiObjects.h"
#include "winModal.h"

namespace win {

namespace {

constexpr uint32_t CannotCreateMenu = 1401;
constexpr int ItemPaddingX = 7;
constexpr int SeparatorHeight = 8;
// Reserved on the left of each menu row whether or not the item is checked, so the texts of one
// menu line up.
constexpr int TextIndent = 22;  // room for a check mark left of the text
constexpr int ShortcutGap = 24;

// "&File" draws as "File".
std::string visibleText(const std::string& text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character after an ampersand is copied without being looked at, so "Save && Exit"
        // gives "Save & Exit". A lone ampersand at the very end has nothing to mark and stays.
        // Tabs pass through, since layout() and paint() split the shortcut off afterwards.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// The 6 extra pixels are 3 above and 3 below the text; paint() relies on this when it puts the
// baseline at r.top + 3 + ascent.
int itemHeight() { return menuFont()->height() + 6; }

// An item that opens a sub-menu counts as choosable too; choose() and menuBarPress() decide what
// choosing it means.
bool isChoosable(const Menu::Item& item) { return !(item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)); }

// Draws into a new bitmap and hands it to `present` as an image.
template <class Draw>
void drawImage(int width, int height, Draw draw, const std::function<void(const platform::ImageView&)>& present)
{
    HDC dc = gdi::createCompatibleDC(nullptr);
    // The size is raised to at least 1 by 1, so an empty width or height never asks for an empty
    // bitmap.
    HBITMAP bitmap = gdi::createCompatibleBitmap(dc, std::max(1, width), std::max(1, height));
    if (!dc || !bitmap) {
        if (dc)
            gdi::deleteDC(dc);
        return;
    }
    HGDIOBJ previous = gdi::selectObject(dc, bitmap);
    {
        // Canvas draws through the Canvas::DC interface, so this local type wraps the bare handle.
        // The enclosing block ends the canvas before the bitmap is selected out and the DC
        // deleted.
        struct Holder : Canvas::DC {
            HDC h;
            HDC handle() const override { return h; }
        } holder;
        holder.h = dc;
        Canvas canvas(holder);
        draw(canvas);
    }
    gdi::selectObject(dc, previous);
    gdi::deleteDC(dc);
    auto* object = static_cast<gdi::BitmapObject*>(bitmap);
    // Pending cairo drawing must reach the pixel buffer before it is read directly. The view
    // handed to `present` points into the bitmap, which is deleted right after the call, so the
    // callback must not keep the pointer.
    cairo_surface_flush(object->surface);
    present({cairo_image_surface_get_data(object->surface), object->width, object->height,
             cairo_image_surface_get_stride(object->surface)});
    gdi::deleteObject(bitmap);
}

void fillSys(Canvas& canvas, const Rect& rect, int sysColor) { canvas.fill(rect, Brush::createSys(sysColor)); }

// The pop-up window of one menu.
class MenuWindow : public Window {
public:
    MenuWindow(HMENU menu, Window* owner, std::function<int(int, int)> barItemAt)
        : _menu(menu), _owner(owner), _barItemAt(std::move(barItemAt))
    {
        _activateOnClick = false;
        standInForSystem();
        // Measured here rather than on creation, because trackMenuChoice() needs width() and
        // height() to place the window before it creates it.
        layout();
    }

    void adjustCreateParams(CreateParams& params) override
    {
        popupCreateParams(params);
        // Shown without being activated, so the window that opened the menu stays the active one.
        params.showCommand = platform::SW_SHOWNOACTIVATE;
    }

    int width() const { return _width; }
    int height() const { return _height; }
    bool done() const { return _done; }
    // The item's identifier once one was chosen; nothing when the menu closed without a choice.
    std::optional<uint32_t> chosen() const
    {
        // A separate flag tells a choice from a dismissal, because _result is 0 in both cases when
        // the chosen item's identifier is 0.
        return _done && _chosen ? std::optional<uint32_t>(_result) : std::nullopt;
    }
    int switchTo() const { return _switchTo; }

    void paint(Canvas::DC& dc) override
    {
        Canvas canvas(dc);
        fillSys(canvas, Rect(_width, _height), color::sys::Menu);
        {
            ApplyPen pen(canvas, Pen::createSys(color::sys::ButtonShadow));
            canvas.frame(Rect(_width, _height));
        }
        canvas.selectFont(menuFont());
        for (std::size_t i = 0; i < _menu->items.size(); ++i) {
            const Menu::Item& item = _menu->items[i];
            // _rects runs parallel to the menu's items, one entry for each, filled once by
            // layout(). Adding or removing items while the window is open would break this
            // pairing.
            const Rect& r = _rects[i];
            if (item.flags & MF_SEPARATOR) {
                // A dark line with a light one directly below, at offsets 3 and 4 of the 8 pixel
                // row, makes an engraved groove in its middle.
                fillSys(canvas, Rect(r.left + 1, r.top + 3, r.right - 1, r.top + 4), color::sys::ButtonShadow);
                fillSys(canvas, Rect(r.left + 1, r.top + 4, r.right - 1, r.top + 5), color::sys::ButtonHighlight);
                continue;
            }
            bool hot = static_cast<int>(i) == _hot;
            if (hot)
                fillSys(canvas, r, color::sys::Highlight);
            // The disabled test comes first: the pointer can highlight a greyed item, and its text
            // must still look grey on the highlight.
            int ink = !isChoosable(item) ? color::sys::GrayText
                : hot                    ? color::sys::HighlightText
                                         : color::sys::MenuText;
            canvas.setTextSysColor(ink);
            std::string text = visibleText(item.text);
            std::string shortcut;
            // "Open\tCtrl+O" is split into "Open" at the left and "Ctrl+O", set against the right
            // edge. Without a tab the whole text is drawn at the left.
            if (auto tab = text.find('\t'); tab != std::string::npos) {
                shortcut = text.substr(tab + 1);
                text.resize(tab);
            }
            const int baseline = r.top + 3 + menuFont()->ascent();
            canvas.drawText(r.left + TextIndent, baseline, text.c_str(), static_cast<int>(text.size()));
            if (!shortcut.empty())
                canvas.drawText(r.right - ItemPaddingX - 10 - menuFont()->width(shortcut.c_str()), baseline,
                                shortcut.c_str(), static_cast<int>(shortcut.size()));
            if (item.flags & MF_CHECKED)
                canvas.drawText(r.left + 6, baseline, "\xFC", 1);  // drawn as a tick by the symbol map
            if (item.sub)
                canvas.drawText(r.right - ItemPaddingX - 6, baseline, "\x9B", 1);
        }
    }

    LRESULT handleMessage(HWND handle, uint32_t message, WPARAM wParam, LPARAM lParam) override
    {
        using namespace platform;
        // While the pointer is captured these can lie outside the window, even be negative, which
        // is how presses elsewhere are noticed below.
        const int x = paramX(lParam), y = paramY(lParam);
        switch (message) {
        case WM_MOUSEMOVE: {
            int item = itemAt(x, y);
            // A separator leaves the previous highlight in place; a greyed item does take it,
            // though choose() will refuse it.
            if (item >= 0 && !(_menu->items[item].flags & MF_SEPARATOR))
                setHot(item);
            else if (item < 0 && _barItemAt) {
                int sx = x, sy = y;
                clientToScreen(sx, sy);
                int bar = _barItemAt(sx, sy);
                if (bar >= 0)
                    finish(0, bar);
            }
            return 0;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
            // A press inside the window does nothing by itself, not even on the thin border around
            // the items; the choice is made on release.
            if (itemAt(x, y) < 0 && !Rect(_width, _height).contains(x, y)) {
                int sx = x, sy = y;
                clientToScreen(sx, sy);
                int bar = _barItemAt ? _barItemAt(sx, sy) : -1;
                // A press on the bar item that opened the menu closes it, as on Windows.
                finish(0, bar >= 0 && bar != _openedFrom ? bar : -1);
            }
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: {
            int item = itemAt(x, y);
            // A release outside the items is ignored. That keeps the menu open when the button
            // that opened it from the bar is let go there, so a second click can choose.
            if (item >= 0)
                choose(item);
            return 0;
        }
        // Keys are consumed here whether or not key() has a use for them, so none reaches the
        // default handling while the menu has them.
        case WM_KEYDOWN: key(static_cast<int>(wParam)); return 0;
        case WM_CHAR: return 0;
        default: return Window::handleMessage(handle, message, wParam, lParam);
        }
    }

    void setOpenedFrom(int barItem) { _openedFrom = barItem; }
    // Closes the menu without a choice (0 is an identifier like any other: "E&xit" has it).
    void finish(uint32_t result, int switchTo = -1)
    {
        // Only records the outcome. The window is taken down by trackMenuChoice(), whose loop
        // tests done() before it takes the next message, so the handler that called this can still
        // finish on a live object.
        _result = result;
        _switchTo = switchTo;
        _done = true;
    }
    void finishChosen(uint32_t id)
    {
        finish(id);
        // Set apart from finish(), which leaves _chosen false and so reports a dismissal.
        _chosen = true;
    }

private:
    void layout()
    {
        Font* font = menuFont();
        // 80 is the least width of the content, and y starts below a 2 pixel border. With a font
        // 13 high, an item, a separator and an item get tops 2, 21 and 29, and the window becomes
        // 50 high.
        int width = 80, y = 2;
        for (const Menu::Item& item : _menu->items) {
            int h = item.flags & MF_SEPARATOR ? SeparatorHeight : itemHeight();
            _rects.push_back(Rect(2, y, 0, y + h));
            y += h;
            std::string text = visibleText(item.text);
            int textWidth = 0;
            // Both parts are measured without the tab and ShortcutGap is put between them. This
            // split must match the one in paint(), or text and shortcut could overlap.
            if (auto tab = text.find('\t'); tab != std::string::npos)
                textWidth =
                    font->width(text.substr(0, tab).c_str()) + ShortcutGap + font->width(text.substr(tab + 1).c_str());
            else
                textWidth = font->width(text.c_str());
            width = std::max(width, TextIndent + textWidth + ItemPaddingX + 24);
        }
        _width = width + 4;
        _height = y + 2;
        // The right edges wait for a second pass because the width is known only once the widest
        // item has been measured.
        for (Rect& r : _rects)
            r.right = _width - 2;
    }

    int itemAt(int x, int y) const
    {
        for (std::size_t i = 0; i < _rects.size(); ++i)
            if (_rects[i].contains(x, y))
                return static_cast<int>(i);
        return -1;
    }

    void setHot(int item)
    {
        // Pointer moves within one item end here, so the owner hears of a highlight only when it
        // changes.
        if (item == _hot)
            return;
        _hot = item;
        // The owner gets the item's position in the menu, not its identifier, together with the
        // menu's handle. Its handle is tested because the owner may have been destroyed while the
        // menu was open.
        if (_owner && _owner->handle() && item >= 0 && _owner->menuBar() != _menu)
            _owner->handleMessage(_owner->handle(), platform::WM_MENUSELECT, static_cast<WPARAM>(item),
                                  reinterpret_cast<LPARAM>(_menu));
        invalidate();
    }

    void choose(int item)
    {
        const Menu::Item& chosen = _menu->items[static_cast<std::size_t>(item)];
        // Greyed items and separators are ignored and the menu stays open.
        if (!isChoosable(chosen))
            return;
        if (chosen.sub) {
            openSub(item);
            return;
        }
        finishChosen(chosen.id);
    }

    void openSub(int item)
    {
        setHot(item);
        const Rect& r = _rects[static_cast<std::size_t>(item)];
        // Raised by the 2 pixel top border of a menu window, so that the sub-menu's first item
        // lines up with the item that opened it.
        int sx = r.right, sy = r.top - 2;
        clientToScreen(sx, sy);
        // Runs a nested loop until the sub-menu closes. A choice made there closes this menu with
        // the same identifier, and so passes up through every open level.
        if (std::optional<uint32_t> id =
                trackMenuChoice(_menu->items[static_cast<std::size_t>(item)].sub, _owner, sx, sy)) {
            finishChosen(*id);
            return;
        }
        // The sub-menu took the grab; this menu runs on.
        if (native())
            platform::WindowSystem::current().capture(native(), true);
    }

    void moveHot(int step)
    {
        const int count = static_cast<int>(_menu->items.size());
        // Tries each position once, wrapping at the ends, and stops at the first choosable one. If
        // there is none, or the menu is empty, the highlight stays where it was.
        for (int n = 1; n <= count; ++n) {
            // With 3 items and _hot at 2, a step down gives (2 + 1 + 3) % 3 = 0. With nothing
            // highlighted, the start lies just outside the list: down gives (-1 + 1 + 3) % 3 = 0,
            // up gives (3 - 1 + 3) % 3 = 2. Adding count keeps the remainder from being negative.
            int item = ((_hot < 0 ? (step > 0 ? -1 : count) : _hot) + step * n % count + count) % count;
            if (isChoosable(_menu->items[static_cast<std::size_t>(item)])) {
                setHot(item);
                return;
            }
        }
    }

    void key(int virtualKey)
    {
        using namespace platform;
        switch (virtualKey) {
        case VK_ESCAPE: finish(0); break;
        case VK_UP: moveHot(-1); break;
        case VK_DOWN: moveHot(1); break;
        case VK_RETURN:
            if (_hot >= 0)
                choose(_hot);
            break;
        case VK_RIGHT:
            // A highlighted item with a sub-menu takes the key first; otherwise it moves along the
            // bar. The position may run one past the last bar item, which menuBarPress() wraps to
            // the first.
            if (_hot >= 0 && _menu->items[static_cast<std::size_t>(_hot)].sub)
                openSub(_hot);
            else if (_openedFrom >= 0)
                finish(0, _openedFrom + 1);
            break;
        case VK_LEFT:
            if (_openedFrom >= 0)
                finish(0, _openedFrom - 1);
            break;
        default: break;
        }
    }

    // Borrowed, not owned: the menu has to outlive this window.
    HMENU _menu;
    Window* _owner;
    std::function<int(int, int)> _barItemAt;
    std::vector<Rect> _rects;
    int _width = 0;
    int _height = 0;
    // Index into the items and _rects, or -1 while nothing is highlighted.
    int _hot = -1;
    // The bar item this drop-down hangs from, or -1 for a menu not opened from the bar, where Left
    // and Right then do not switch menus.
    int _openedFrom = -1;
    bool _done = false;
    bool _chosen = false;
    uint32_t _result = 0;
    // The bar item to open next, or -1 for none. It has meaning only when the menu closed without
    // a choice.
    int _switchTo = -1;
};

}  // namespace

// ---- Shared pieces ------------------------------------------------------------------------

bool runModalLoop(const std::function<bool()>& done)
{
    // Returns true once `done` holds, and false when the thread has no message loop or is
    // quitting. `done` is asked before every message, so a handler that sets its condition ends
    // the loop before another message is taken.
    platform::MessageLoop* loop = platform::MessageLoop::current();
    if (!loop)
        return false;
    platform::Message message;
    while (!done()) {
        if (!loop->peek(message)) {
            loop->wait();
            continue;
        }
        if (message.message == platform::WM_QUIT) {
            // The quit message is posted again with its exit code so that the enclosing loop,
            // which may itself be a nested one, ends as well.
            loop->postQuit(static_cast<int>(static_cast<std::intptr_t>(message.wParam)));
            return false;
        }
        // One scope for each message, so that objects autoreleased by a handler do not pile up for
        // as long as the loop runs.
        com::AutoreleaseScope scope;
        com::Broadcast::dispatch(message.message);
        loop->dispatch(message);
    }
    return true;
}

Font* menuFont()
{
    static Font* font = [] {
        // Without a theme nobody has measured the screen yet.
        if (Canvas::dpiY.load() == 0) {
            // Stored before the font is created, and only when still zero, so that a resolution
            // already measured is not overwritten.
            Canvas::dpiX.store(gdi::screenDpi());
            Canvas::dpiY.store(gdi::screenDpi());
        }
        com::AutoreleaseScope scope;
        // Retained because the scope above would otherwise let the font go when the lambda
        // returns. The one font then serves all menus.
        return com::retain(Font::create("Tahoma", 800, false, false, false));
    }();
    return font;
}

uint32_t trackMenu(HMENU menu, Window* owner, int screenX, int screenY, int* switchTo,
                   const std::function<int(int, int)>& barItemAt)
{
    // Here a dismissal and an item with identifier 0 look the same; a caller that must tell them
    // apart uses trackMenuChoice().
    return trackMenuChoice(menu, owner, screenX, screenY, switchTo, barItemAt).value_or(0);
}

std::optional<uint32_t> trackMenuChoice(HMENU menu, Window* owner, int screenX, int screenY, int* switchTo,
                                        const std::function<int(int, int)>& barItemAt)
{
    // switchTo works both ways: it brings in the bar item the menu opens from and takes out the
    // one to open next. It is read before being reset, and the reset also covers the early return
    // for an empty menu.
    const int openedFrom = switchTo ? *switchTo : -1;
    if (switchTo)
        *switchTo = -1;
    if (!menu || menu->items.empty())
        return std::nullopt;
    com::Retained<MenuWindow> window;
    window.adopt(new MenuWindow(menu, owner, barItemAt));
    window->setOpenedFrom(openedFrom);
    // Kept on the work area: moved left and up where it would leave it.
    platform::Bounds area = platform::WindowSystem::current().workArea();
    // On an area 1920 wide starting at 0, a menu 200 wide asked for at 1800 moves to 1720. The
    // outer max wins for a menu wider than the area, so its left edge stays visible.
    int x = std::max(area.x, std::min(screenX, area.x + area.width - window->width()));
    int y = screenY;
    // A menu that would pass the bottom opens upwards from the same point: 300 high at 900 on an
    // area 1080 high, it goes to 600.
    if (y + window->height() > area.y + area.height)
        y = std::max(area.y, y - window->height());
    window->create(owner, com::String(), window->width(), window->height(), x, y);
    platform::WindowSystem::current().capture(window->native(), true);
    // The loop condition reads the owner's handle after each message, so the object must survive
    // even if a handler destroys its window.
    com::Retained<Window> keepOwner(owner);
    runModalLoop([&] { return window->done() || (owner && !owner->handle()); });
    // Another window may have taken the capture in the meantime, and that one must not lose it.
    if (platform::WindowSystem::current().captured() == window->native())
        platform::WindowSystem::current().releaseCapture();
    window->destroy();
    if (switchTo)
        *switchTo = window->switchTo();
    // Still readable after destroy(), because `window` holds a reference to the object until the
    // function returns.
    return window->chosen();
}

// ---- Menu handles -------------------------------------------------------------------------

Menu::~Menu()
{
    // A menu owns its sub-menus, so deleting the top one frees the whole tree; each menu may hang
    // in only one place.
    for (Item& item : items)
        delete item.sub;
}

Menu::Item* Menu::find(uint32_t id)
{
    for (Item& item : items) {
        // Separators and sub-menu items are appended with identifier 0, so they are passed over to
        // let a real item with 0 be found. The search goes depth first, and the first of several
        // equal identifiers wins. The pointer holds only until items are added to that menu.
        if (!item.sub && item.id == id && !(item.flags & MF_SEPARATOR))
            return &item;
        if (item.sub)
            if (Item* found = item.sub->find(id))
                return found;
    }
    return nullptr;
}

void SafeMenu::createMenuBar()
{
    UI_CHECK(_handle == nullptr, "_handle==0");
    // The non-throwing form returns null when memory runs out, which is then reported as the
    // toolkit's own exception.
    _handle = new (std::nothrow) Menu();
    if (!_handle)
        throw e::Win32(CannotCreateMenu, com::String("Cannot create a Windows Menu"));
    _handle->bar = true;
}

void SafeMenu::createPopup()
{
    UI_CHECK(_handle == nullptr, "_handle==0");
    _handle = new (std::nothrow) Menu();
    if (!_handle)
        throw e::Win32(CannotCreateMenu, com::String("Cannot create a Windows Menu"));
}

void SafeMenu::appendItem(const com::String& text, uint32_t id, uint32_t flags)
{
    UI_CHECK(_handle != nullptr, "_handle!=0");
    _handle->items.push_back(
        {std::string(text.cString(), static_cast<std::size_t>(text.length())), id, flags, nullptr});
}

void SafeMenu::appendSeparator()
{
    UI_CHECK(_handle != nullptr, "_handle!=0");
    _handle->items.push_back({std::string(), 0, MF_SEPARATOR, nullptr});
}

void SafeMenu::appendSubMenu(const com::String& text, SafeMenu& sub, uint32_t flags)
{
    UI_CHECK(_handle != nullptr, "_handle!=0");
    UI_CHECK(sub._handle != nullptr, "_handle!=0");
    _handle->items.push_back(
        {std::string(text.cString(), static_cast<std::size_t>(text.length())), 0, flags | MF_POPUP, sub._handle});
    // The parent menu owns the sub-menu from here on. Clearing the handle keeps sub.destroy() from
    // deleting it a second time, and leaves `sub` free for another createPopup().
    sub._handle = nullptr;
}

HMENU SafeMenu::giveUp()
{
    UI_CHECK(_handle != nullptr, "_handle!=0");
    // The caller becomes the owner and has to delete the menu; this object is empty afterwards.
    HMENU handle = _handle;
    _handle = nullptr;
    return handle;
}

void SafeMenu::destroy()
{
    delete _handle;
    _handle = nullptr;
}

void SafeMenu::enableItem(uint32_t id, bool enabled)
{
    if (!_handle)
        return;
    // An unknown identifier is ignored. Both flags are set and cleared together, since
    // isChoosable() refuses an item that has either.
    if (Menu::Item* item = _handle->find(id))
        item->flags = enabled ? (item->flags & ~(MF_DISABLED | MF_GRAYED)) : (item->flags | MF_DISABLED | MF_GRAYED);
}

uint32_t SafeMenu::trackAt(Window* window, int x, int y)
{
    COM_ASSERT_VALID(window);
    window->clientToScreen(x, y);
    return trackMenu(_handle, window, x, y);
}

void SafeMenu::track(Window* window, int x, int y)
{
    COM_ASSERT_VALID(window);
    window->clientToScreen(x, y);
    // The command is posted, not handled here, so it runs after the menu has closed. The window is
    // tested again because it may have been destroyed while the menu ran.
    if (uint32_t id = trackMenu(_handle, window, x, y); id != 0 && window->handle())
        platform::MessageLoop::current()->post(window->handle(), platform::WM_COMMAND, id, 0);
}

// ---- The menu bar of a window ---------------------------------------------------------------

int Window::menuBarHeight() const { return _menuBar ? itemHeight() + 2 : 0; }

void Window::setMenuBar(SafeMenu& menu)
{
    UI_CHECK(menu.handle() != nullptr, "menu.handle()!=0");
    delete _menuBar;
    // The window takes the menu over from `menu`, which is left empty, and deletes it when another
    // bar replaces it.
    _menuBar = menu.giveUp();
    invalidate();
    paintMenuBar();
}

void Window::enableMenuItem(uint32_t id, bool enabled)
{
    if (!_handle || !_menuBar)
        return;
    if (Menu::Item* item = _menuBar->find(id)) {
        item->flags = enabled ? (item->flags & ~(MF_DISABLED | MF_GRAYED)) : (item->flags | MF_DISABLED | MF_GRAYED);
        paintMenuBar();
    }
}

namespace {

// The left and right edges of each bar item.
std::vector<std::pair<int, int>> barItems(HMENU bar)
{
    std::vector<std::pair<int, int>> edges;
    int x = 0;
    for (const Menu::Item& item : bar->items) {
        // Neighbouring items touch: a text 20 wide takes 0 to 34 with its padding, and the next
        // item starts at 34. Callers treat the right edge as outside, so a point never belongs to
        // two items.
        int width = menuFont()->width(visibleText(item.text).c_str()) + 2 * ItemPaddingX;
        edges.emplace_back(x, x + width);
        x += width;
    }
    return edges;
}

}  // namespace

void Window::paintMenuBar()
{
    if (!_menuBar || !_native)
        return;
    // The bar is drawn as an image of its own across the full window width and presented at the
    // window's top left corner.
    const int width = std::max(1, _nativeWidth), height = menuBarHeight();
    auto edges = barItems(_menuBar);
    drawImage(
        width, height,
        [&](Canvas& canvas) {
            fillSys(canvas, Rect(width, height), color::sys::Menu);
            canvas.selectFont(menuFont());
            for (std::size_t i = 0; i < edges.size(); ++i) {
                const Menu::Item& item = _menuBar->items[i];
                bool hot = static_cast<int>(i) == _menuBarHot;
                if (hot)
                    fillSys(canvas, Rect(edges[i].first, 1, edges[i].second, height - 1), color::sys::Highlight);
                canvas.setTextSysColor(!isChoosable(item) ? color::sys::GrayText
                                           : hot          ? color::sys::HighlightText
                                                          : color::sys::MenuText);
                std::string text = visibleText(item.text);
                canvas.drawText(edges[i].first + ItemPaddingX, 4 + menuFont()->ascent(), text.c_str(),
                                static_cast<int>(text.size()));
            }
        },
        [&](const platform::ImageView& image) {
            platform::WindowSystem::current().present(_native, image, 0, 0, nullptr);
        });
}

void Window::menuBarPress(int x)
{
    if (!_menuBar)
        return;
    auto edges = barItems(_menuBar);
    int item = -1;
    for (std::size_t i = 0; i < edges.size(); ++i)
        if (x >= edges[i].first && x < edges[i].second)
            item = static_cast<int>(i);
    // Handlers run inside the loops below and may drop the last other reference to this window.
    com::Retained<Window> keep(this);
    // A bar item at a screen point, for the drop-downs to hand over to one another.
    auto barItemAt = [this](int sx, int sy) {
        // Called from within the drop-down's loop, when this window may already be gone.
        if (!_native)
            return -1;
        platform::Bounds bounds = platform::WindowSystem::current().bounds(_native);
        int bx = sx - bounds.x, by = sy - bounds.y;
        if (by < 0 || by >= menuBarHeight())
            return -1;
        auto places = barItems(_menuBar);
        for (std::size_t i = 0; i < places.size(); ++i)
            if (bx >= places[i].first && bx < places[i].second)
                return static_cast<int>(i);
        return -1;
    };
    // Each pass shows one bar item, and another follows only when a drop-down hands over to a
    // neighbour. A press beside the items leaves item at -1 and skips the loop, as does a window
    // destroyed by a handler.
    while (item >= 0 && item < static_cast<int>(edges.size()) && _handle) {
        Menu::Item& chosen = _menuBar->items[static_cast<std::size_t>(item)];
        _menuBarHot = item;
        paintMenuBar();
        handleMessage(_handle, platform::WM_MENUSELECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(_menuBar));
        // A greyed bar item is announced like the others but ends the run, also when it is reached
        // from a neighbour by key.
        if (!isChoosable(chosen))
            break;
        if (!chosen.sub) {
            _loop->post(_handle, platform::WM_COMMAND, chosen.id, 0);
            break;
        }
        int sx = edges[static_cast<std::size_t>(item)].first, sy = 0;
        clientToScreen(sx, sy);
        int next = item;
        // `next` goes in as the item being opened, so the drop-down knows its place on the bar,
        // and comes back as the item to go to.
        if (std::optional<uint32_t> id = trackMenuChoice(chosen.sub, this, sx, sy, &next, barItemAt)) {
            if (_handle)
                _loop->post(_handle, platform::WM_COMMAND, *id, 0);
            break;
        }
        if (next < 0 || next == item)
            break;
        // Going right from the last of 3 items gives next = 3, and (3 + 3) % 3 = 0 opens the
        // first.
        item = (next + static_cast<int>(edges.size())) % static_cast<int>(edges.size());
    }
    // Every way out of the loop comes through here, so the bar does not stay highlighted once the
    // menus are closed.
    _menuBarHot = -1;
    paintMenuBar();
}

}  // namespace win
