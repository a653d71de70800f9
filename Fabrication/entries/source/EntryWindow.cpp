/*
 * Keeps track of the main window, mode 1, and of how many other windows are open, so that the main
 * one can hide while it is still needed. Windows sign on in didCreate and off in didDetach or
 * dealloc, with pointer and count guarded by one lock. When the last secondary window goes, a
 * hidden main window is shown again and asked to close. The file menu of the other windows and the
 * task icon bring windows back to the front.
 */
#include "entries/EntryWindow.h"

#include "core/comCritical.h"
#include "entries/FabricationApplication.h"
#include "system/comApplication.h"

namespace fabrication {

namespace {

// Does not keep the window alive; unregister clears it before the window is gone. Read and written
// under windowsLock, as is the count.
EntryWindow* mainOne = nullptr;
int secondaries = 0;

// The application's section; before there is an application (tests of the window alone) one of
// our own stands in for it.
com::Critical& windowsLock()
{
    if (com::Application* application = com::Application::singleton())
        return application->critical();
    static com::Critical standIn;
    return standIn;
}

constexpr int SizeMinimized = 1;
constexpr int LeftButton = 1;

}  // namespace

EntryWindow* EntryWindow::create(std::int32_t windowMode, qv::PageWindow::Content* content)
{
    com::Retained<EntryWindow> window;
    // adopt takes over the reference that new returns, so the window is released if open throws.
    // take then passes that reference on to autorelease.
    window.adopt(new EntryWindow(windowMode));
    window->open(content);
    return com::autorelease(window.take());
}

EntryWindow* EntryWindow::mainWindow()
{
    com::Critical::Enter enter(windowsLock());
    return mainOne;
}

int EntryWindow::secondaryCount()
{
    com::Critical::Enter enter(windowsLock());
    return secondaries;
}

bool EntryWindow::didCreate(const CreateStruct& create)
{
    if (!qv::PageWindow::didCreate(create))
        return false;
    com::Critical::Enter enter(windowsLock());
    if (_windowMode == 1) {
        mainOne = this;
    } else if (!_counted) {
        // The mark makes a window count once even if didCreate runs again, and lets unregister
        // take off only what was added.
        _counted = true;
        ++secondaries;
    }
    return true;
}

void EntryWindow::didDetach()
{
    qv::PageWindow::didDetach();
    unregister();
}

void EntryWindow::dealloc()
{
    unregister();
    qv::PageWindow::dealloc();
}

// Runs from didDetach and again from dealloc. The second run finds the pointer and the mark
// already cleared and changes nothing.
void EntryWindow::unregister()
{
    bool lastSecondary = false;
    {
        com::Critical::Enter enter(windowsLock());
        if (mainOne == this)
            mainOne = nullptr;
        if (_counted) {
            _counted = false;
            // True only for the call that takes the count from 1 to 0.
            lastSecondary = --secondaries == 0;
        }
    }
    // Done after the lock is left, since it calls into another window.
    if (lastSecondary)
        closeHiddenMainWindow();
}

void EntryWindow::closeHiddenMainWindow()
{
    com::Retained<EntryWindow> main;
    {
        com::Critical::Enter enter(windowsLock());
        // The reference is taken under the lock, so the window stays alive for the calls that
        // follow outside it.
        main = mainOne;
    }
    // A visible main window is in use and stays open; one without a handle has nothing left to
    // close.
    if (!main || main->handle() == 0 || main->isVisible())
        return;
    // Shown before it is asked to close, so that a question its page raises can be seen.
    main->restore();
    main->bringToFront();
    main->sendClose();
}

void EntryWindow::showMainWindow()
{
    com::Retained<EntryWindow> main;
    {
        com::Critical::Enter enter(windowsLock());
        main = mainOne;
    }
    if (!main || main->handle() == 0)
        return;
    main->restore();
    main->bringToFront();
}

void EntryWindow::didSize(int type, int width, int height)
{
    qv::PageWindow::didSize(type, width, height);
    // With other windows open, a minimized main window disappears altogether; the Console item of
    // those windows brings it back.
    if (type == SizeMinimized && _windowMode == 1 && secondaryCount() > 0)
        hide();
}

void EntryWindow::appendFileItems(win::SafeMenu& menu)
{
    // The main window gets neither item. New Window appears only where the application offers it,
    // while Console is there in each of the other windows.
    if (_windowMode != 1) {
        FabricationApplication* application = FabricationApplication::instance();
        if (application != nullptr && application->offersNewWindow()) {
            menu.appendItem(com::String("New &Window"), NewWindow, 0);
            menu.appendSeparator();
        }
        menu.appendItem(com::String("&Console"), ShowConsole, 0);
        menu.appendSeparator();
    }
    qv::PageWindow::appendFileItems(menu);
}

void EntryWindow::command(win::WPARAM id)
{
    if (id == ShowConsole) {
        showMainWindow();
    } else if (id == NewWindow) {
        if (FabricationApplication* application = FabricationApplication::instance())
            application->goHome();
    }
    // Reached for this class's own ids as well, not just for the rest.
    qv::PageWindow::command(id);
}

void EntryWindow::taskIconDoubleClick(win::TaskIcon* icon, int button, unsigned keyFlags, int x, int y)
{
    // The button press before a double click has already restored the window, so bringing it to
    // the front is enough.
    if (button == LeftButton)
        bringToFront();
    else
        qv::PageWindow::taskIconDoubleClick(icon, button, keyFlags, x, y);
}

void EntryWindow::taskIconButtonDown(win::TaskIcon* icon, int button, unsigned keyFlags, int x, int y)
{
    if (button == LeftButton) {
        restore();
        bringToFront();
    } else {
        qv::PageWindow::taskIconButtonDown(icon, button, keyFlags, x, y);
    }
}

}  // namespace fabrication
