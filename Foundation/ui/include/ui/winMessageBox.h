// Message boxes drawn by the toolkit: a window with the caption as its title, the text and the
// buttons of the box's type (OK; OK and Cancel; Yes and No; Yes, No and Cancel), run in a nested
// loop that keeps serving the GUI thread's queue until a button is chosen. Enter and Space choose
// the focused button (the first at first), Tab and the arrows move the focus, Escape and the
// close button answer Cancel where the box has one (OK for a box of OK alone).
//
// `install` makes these boxes the program's message boxes (platform::messageBox). Where no
// window can be shown (the headless system, a thread other than the GUI thread) the box goes to
// standard error as before; the headless system records it and answers as its test asks.
#pragma once

#include <string>

namespace win {

class MessageBox {
public:
    // Caption and text are UTF-8; answers IDOK, IDCANCEL, IDYES or IDNO.
    static int run(const std::string& caption, const std::string& text, unsigned flags);
    static void install();
    // The handler installed by `install`.
    static int handler(const std::string& caption, const std::string& text, unsigned flags);
};

}  // namespace win
