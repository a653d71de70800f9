#pragma once
// The window system on an X11 display through Xlib. The connection joins the GUI thread's
// message loop as one more source, so no second loop runs: X events become the Win32
// messages of WindowSystem.h, posted to the loop.
//
// Windows carry WM_CLASS, a UTF-8 title (WM_NAME and _NET_WM_NAME), _NET_WM_ICON, size hints
// and WM_DELETE_WINDOW; pop-ups are override-redirect. Images are copied to the window through
// a Cairo xlib surface. KeySyms map to virtual keys and characters to Windows-1252; double
// clicks are made from the timing of presses; wheel notches are +-120.
//
// The clipboard is the CLIPBOARD selection (never PRIMARY), offered as UTF8_STRING and STRING
// and served from the loop, large texts in INCR pieces; reading waits a bounded time for the
// owner, serving the caller's work meanwhile, and takes INCR answers whole. Notification-area
// icons dock into an XEmbed system tray when one runs. Announcements travel as a property of
// the root window that every instance watches.

#include <memory>
#include <string>

#include "platform/WindowSystem.h"

namespace platform {

// Opens the display (null: $DISPLAY) and joins the loop; null when it cannot be opened.
std::unique_ptr<WindowSystem> openX11WindowSystem(MessageLoop& loop, const char* display = nullptr);

// How long a clipboard read waits for the owner to answer (each INCR piece anew).
constexpr int ClipboardAnswerMilliseconds = 1500;

}  // namespace platform
