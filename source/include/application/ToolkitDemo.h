// The toolkit demonstration: "vanto --toolkit-demo" shows what the user-interface toolkit draws,
// so that a person can look at it. Today it draws a sample sheet of the drawing layer (the
// theme's colours, frames, shadows, the focus ring and the fonts) into a PNG file:
//
//     vanto --toolkit-demo --png sheet.png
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
    // Draws the sheet into the file named by --png; 0 on success, 2 for a command line it cannot
    // follow.
    int main() override;

    // The sheet, on a canvas of SheetWidth x SheetHeight pixels, with the theme built.
    static void drawSheet(win::Canvas& canvas);
    // Draws the sheet into a new PNG file.
    static void writeSheet(const com::String& path);
};
