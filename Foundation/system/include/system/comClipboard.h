// The clipboard as plain text, open for the scope of the object.
//
// On Linux the clipboard is the window system's CLIPBOARD selection (never PRIMARY), which the
// GUI thread's loop serves while the program owns it. Text inside is Windows-1252; it crosses
// as UTF-8 (and Latin-1 for clients that ask for STRING). Opening locks the clipboard for the
// process: while one scope is open, another thread's opening fails ("Cannot lock the
// Clipboard"); the thread that holds it may open it again.
//
//     com::Clipboard clipboard(window);
//     clipboard.empty();
//     clipboard.setText(text);
//
// A text that cannot be placed (the selection could not be owned) raises e::Win32
// "SetClipboardData". Reading from an owner that does not answer in time gives no text; the
// wait keeps serving work that other threads hand to the GUI thread. Large texts arrive whole.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"

namespace com {

class Clipboard : public DisableCopying {
public:
    using WindowHandle = std::uintptr_t;

    // Without an owner window (for reading).
    Clipboard();
    explicit Clipboard(WindowHandle window);
    // A window of the toolkit (anything with a handle()), or none when null.
    template <class W>
    explicit Clipboard(const W* window) : Clipboard(window ? static_cast<WindowHandle>(window->handle()) : 0)
    {
        _withoutOwner = false;
    }
    ~Clipboard() override;

    void empty();
    // False, with the string untouched, when the clipboard holds no text.
    bool getText(String& text);
    void setText(const char* text, int length);
    void setText(const char* text);
    void setText(const String& text);

    bool withoutOwner() const { return _withoutOwner; }

private:
    bool _withoutOwner;
};

}  // namespace com
