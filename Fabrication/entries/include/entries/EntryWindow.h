// The window entry pages are shown in. One window is the main one (the console's, mode 1); the
// others are secondary and counted. While secondary windows are open the main window does not
// close but hides (its page refuses the close), and minimizing it hides it too; when the last
// secondary window goes, a hidden main window is restored, raised and sent the close request
// again, so that the program ends as the user asked. A secondary window's File menu offers
// "New &Window" (when the application does) and "&Console", which brings the main window back.
//
// The main window and the count are process-wide and read and written only inside the
// application's critical section; the close request is sent after it is left. On X11 the close
// request is WM_DELETE_WINDOW, restore and raise map the window with _NET_ACTIVE_WINDOW, and a
// minimized window is the iconic WM_STATE (all in the platform layer). A notification-area icon
// needs a tray host; without one there is simply no icon to click. GUI thread only.
#pragma once

#include <cstdint>

#include "toolkit/qvPageWindow.h"

namespace fabrication {

class EntryWindow : public qv::PageWindow {
public:
    // Any two numbers that no other window command uses.
    enum Command : std::uint32_t { NewWindow = 0xC101, ShowConsole = 0xC102 };

    // A new window for the content, opened; autoreleased.
    static EntryWindow* create(std::int32_t windowMode, qv::PageWindow::Content* content);

    // The main window (not retained), or none.
    static EntryWindow* mainWindow();
    static int secondaryCount();
    // Restores the main window and brings it to the front.
    static void showMainWindow();

    std::int32_t windowMode() const { return _windowMode; }

    bool didCreate(const CreateStruct& create) override;
    void didDetach() override;
    void dealloc() override;
    void didSize(int type, int width, int height) override;
    void appendFileItems(win::SafeMenu& menu) override;
    void command(win::WPARAM id) override;
    void taskIconDoubleClick(win::TaskIcon* icon, int button, unsigned keyFlags, int x, int y) override;
    void taskIconButtonDown(win::TaskIcon* icon, int button, unsigned keyFlags, int x, int y) override;

private:
    explicit EntryWindow(std::int32_t windowMode) : _windowMode(windowMode) {}
    // Unregisters the window; the last secondary window to go asks a hidden main window to close.
    void unregister();
    static void closeHiddenMainWindow();

    std::int32_t _windowMode;
    bool _counted = false;
};

}  // namespace fabrication
