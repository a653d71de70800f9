// The toolkit demonstration: "vanto --toolkit-demo" shows what the user-interface toolkit draws,
// so that a person can look at it: a window with a menu bar (File > Exit, Help > About) and a
// pop-up menu on the right button, showing a sample sheet of the drawing layer (the theme's
// colours, frames, shadows, the focus ring and the fonts). Without a display it says so. The
// sheet alone, or the window as the headless window system draws it, go to PNG files:
//
//     vanto --toolkit-demo
//     vanto --toolkit-demo --png sheet.png
//     vanto --toolkit-demo --window-png window.png
//
// The demonstration is an application of its own: main makes it when the switch is on the
// command line, before the process main runs, and the process main calls its main.
#pragma once

#include "core/comString.h"
#include "system/comApplication.h"

namespace win {
class Canvas;
}

class ToolkitDemo : public com::Application {
public:
    static constexpr int SheetWidth = 760;
    static constexpr int SheetHeight = 560;

    ToolkitDemo();
    // Whether the command line asks for the demonstration.
    static bool isRequested(int argc, char** argv);
    // Opens the window, or draws into the file named by --png or --window-png; 0 on success, 2
    // without a display or for a command line it cannot follow.
    int main() override;

    // The sheet, on a canvas of SheetWidth x SheetHeight pixels, with the theme built.
    static void drawSheet(win::Canvas& canvas);
    // Draws the sheet into a new PNG file.
    static void writeSheet(const com::String& path);
    // The demonstration's window as the headless window system shows it, into a new PNG file.
    static void writeWindow(const com::String& path);
    // Opens the window on the display and runs the loop until it closes; false without a display.
    static bool runWindow();

    static constexpr const char* Title = "Vanto - Toolkit Demonstration";
    static constexpr const char* AboutCaption = "About Vanto";
};
