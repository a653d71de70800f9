/*
 * Shows icons of a window in the notification area and turns their mouse messages into calls on
 * that window. Each icon is linked into its owner's list, and its _id is 0 while hidden, otherwise
 * the number that dispatch looks up from wParam. A new picture or tip is stored at once but passed
 * to the system just for an icon on show.
 */
#include "ui/winTaskIcon.h"

#include <algorithm>

#include "core/comUnicode.h"
#include "platform/WindowSystem.h"

namespace win {

namespace {

const platform::IconData& dataOf(HICON icon)
{
    // Static, so that the returned reference stays valid when there is no icon.
    static const platform::IconData none;
    return icon ? icon->data : none;
}

}  // namespace

void TaskIcon::dealloc()
{
    // Needs _owner and its native window, so it precedes the unlinking.
    remove();
    if (_owner)
        _owner->removeTaskIcon(this);
    _owner = nullptr;
    Object::dealloc();
}

std::string TaskIcon::tipText() const { return com::utf8FromAnsi(_tip.cString(), std::min(_tip.length(), TipLength)); }

void TaskIcon::show()
{
    if (!_owner || _id != 0 || !_owner->native())
        return;
    // One above the largest number in the owner's list avoids a clash: beside icons 1 and 3 the
    // new one becomes 4.
    uint32_t largest = 0;
    for (TaskIcon* icon = _owner->firstTaskIcon(); icon; icon = icon->_next)
        largest = std::max(largest, icon->_id);
    uint32_t id = largest + 1;
    // An icon the notification area did not take stays hidden, so showing it again tries again.
    if (platform::WindowSystem::current().addTrayIcon(_owner->native(), id, Window::taskIconMessage(), dataOf(_icon),
                                                      tipText()))
        _id = id;
}

void TaskIcon::remove()
{
    if (!_owner || _id == 0)
        return;
    if (_owner->native())
        platform::WindowSystem::current().deleteTrayIcon(_owner->native(), _id);
    _id = 0;
}

void TaskIcon::setIcon(HICON icon)
{
    if (icon == _icon)
        return;
    _icon = icon;
    if (_id != 0 && _owner && _owner->native())
        platform::WindowSystem::current().modifyTrayIcon(_owner->native(), _id, dataOf(_icon), tipText());
}

void TaskIcon::setIconResource(int resource) { setIcon(Icon::load(resource, 16)); }

void TaskIcon::setTip(const com::String& tip)
{
    if (tip.compareTo(_tip) == 0)
        return;
    _tip = tip;
    if (_id != 0 && _owner && _owner->native())
        platform::WindowSystem::current().modifyTrayIcon(_owner->native(), _id, dataOf(_icon), tipText());
}

void TaskIcon::dispatch(TaskIcon* first, WPARAM wParam, LPARAM lParam)
{
    using namespace platform;
    WindowSystem& system = WindowSystem::current();
    int x = 0, y = 0;
    system.pointer(x, y);
    unsigned flags = (system.isKeyDown(VK_SHIFT) ? MK_SHIFT : 0) | (system.isKeyDown(VK_CONTROL) ? MK_CONTROL : 0);
    TaskIcon* icon = first;
    while (icon && icon->_id != static_cast<uint32_t>(wParam))
        icon = icon->_next;
    const auto mouse = static_cast<uint32_t>(lParam);
    if (!icon || !icon->_owner || mouse < WM_MOUSEMOVE || mouse > WM_MBUTTONDBLCLK)
        return;
    Window* owner = icon->_owner;
    if (mouse == WM_MOUSEMOVE) {
        owner->taskIconMouseMove(icon, flags, x, y);
        return;
    }
    // Each button has three consecutive messages, left button first: WM_RBUTTONUP lies 4 above
    // WM_LBUTTONDOWN, and 4 % 3 = 1 means up.
    const unsigned offset = (mouse - WM_LBUTTONDOWN) % 3;  // down, up, double click
    const int button = mouse <= WM_LBUTTONDBLCLK ? 1 : mouse <= WM_RBUTTONDBLCLK ? 2 : 16;
    if (offset == 0)
        owner->taskIconButtonDown(icon, button, flags, x, y);
    else if (offset == 1)
        owner->taskIconButtonUp(icon, button, flags, x, y);
    else
        owner->taskIconDoubleClick(icon, button, flags, x, y);
}

}  // namespace win
