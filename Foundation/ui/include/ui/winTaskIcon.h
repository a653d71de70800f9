// A notification-area icon that belongs to one window (win::Window::addTaskIcon).
//
// The owner window keeps its icons in a list (newest first) without retaining them; the creator
// of an icon holds its only reference. Shown icons carry an id of their window, 1 plus the largest
// id among the window's icons; hidden ones have id 0. The window system's tray reports mouse
// messages on an icon through the registered message "win::TaskIcon", which the window turns
// into its taskIcon operations. The tip is cut to 127 characters.
//
// An icon that the notification area would not take (there is none, or it refused) stays
// hidden, so that showing it again tries again. Destroying the window removes its icons from
// the notification area; they live on ownerless and never show again.
//
// GUI thread only.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "ui/winWindow.h"

namespace win {

class TaskIcon : public com::Object {
public:
    static constexpr int TipLength = 127;

    explicit TaskIcon(Window* owner) : _owner(owner) {}
    void dealloc() override;

    void show();
    void remove();
    void setIcon(HICON icon);
    void setIconResource(int resource);
    void setTip(const com::String& tip);

    // A mouse message from the notification area on the icon `id` of the list.
    static void dispatch(TaskIcon* first, WPARAM wParam, LPARAM lParam);

    HICON icon() const { return _icon; }
    uint32_t id() const { return _id; }
    TaskIcon* next() const { return _next; }
    const com::String& tip() const { return _tip; }
    Window* owner() const { return _owner; }

private:
    friend class Window;
    std::string tipText() const;

    HICON _icon = nullptr;
    uint32_t _id = 0;
    TaskIcon* _next = nullptr;
    com::String _tip;
    Window* _owner;
};

}  // namespace win
