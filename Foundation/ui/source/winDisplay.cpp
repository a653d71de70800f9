/*
 * Connects the program to an X11 display and hooks message boxes, the beep and the clipboard to
 * the toolkit. The beep hook looks up the current window system at each call, so it is not tied to
 * the one that was opened first. Closing removes the window system but leaves the hooks in place.
 */
#include "ui/winDisplay.h"

#include "platform/MessageBox.h"
#include "platform/WindowMessages.h"
#include "platform/X11WindowSystem.h"
#include "system/comClipboard.h"
#include "system/comProcess.h"
#include "ui/winMessageBox.h"
#include "values/comEditText.h"

namespace win {

bool Display::open(platform::MessageLoop& loop, const char* name)
{
    std::unique_ptr<platform::WindowSystem> system = platform::openX11WindowSystem(loop, name);
    bool opened = system != nullptr;
    if (opened)
        platform::WindowSystem::install(std::move(system));
    // Runs even when no display could be opened; the return value alone tells the caller which it
    // was.
    installServices();
    return opened;
}

void Display::installServices()
{
    MessageBox::install();
    com::edit::setBeepHook([] { platform::WindowSystem::current().beep(platform::MB_OK); });
    com::edit::setClipboardHook({[](const com::String& text) {
                                     com::Clipboard clipboard;
                                     clipboard.empty();
                                     clipboard.setText(text);
                                 },
                                 [](com::String& text) {
                                     com::Clipboard clipboard;
                                     return clipboard.getText(text);
                                 }});
    com::Broadcast::receiveAnnouncements();
}

void Display::close() { platform::WindowSystem::install(nullptr); }

}  // namespace win
