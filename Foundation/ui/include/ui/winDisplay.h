// Connects the toolkit to a window system for the GUI thread: the X11 display when one can be
// opened, else the headless system stays. Either way the toolkit's services are installed: its
// drawn message boxes, the edit texts' clipboard (com::Clipboard) and beep (the window system's
// bell), and the arrival of other instances' announcements (such as "Quovis Theme Changed").
#pragma once

#include "platform/MessageLoop.h"

namespace win {

class Display {
public:
    // $DISPLAY when `name` is null. False when no display could be opened.
    static bool open(platform::MessageLoop& loop, const char* name = nullptr);
    static void installServices();
    // Back to the headless system; the windows made on the display must be gone.
    static void close();
};

}  // namespace win
