// The toolkit demonstration: "vanto --toolkit-demo" shows what the user-interface toolkit draws,
// so that a person can look at it: a window with a menu bar (File > Exit, Help > About) and a
// pop-up menu on the right button, showing a sample sheet of the drawing layer (the theme's
// colours, frames, shadows, the focus ring and the fonts) or, from the View menu, a document of
// the glyph tree (headings, justified and centred text, key caps, an indent and a no-wrap
// paragraph). Without a display it says so. The sheet alone, the window as the headless window
// system draws it, or the document go to PNG files:
//
//     vanto --toolkit-demo
//     vanto --toolkit-demo --png sheet.png
//     vanto --toolkit-demo --window-png window.png
//     vanto --toolkit-demo --document-png document.png
//     vanto --toolkit-demo --page-png page.png
//     vanto --toolkit-demo --page          # the page window alone
//     vanto --toolkit-demo --fields        # the fields page alone
//     vanto --toolkit-demo --process       # pages of a three-step task
//     vanto --toolkit-demo --sign-ons      # a grid of sign-ons, their page, a worker's progress
//
// View > Page window opens the document in a page window: side menus, both scroll bars, the
// page window's menu bar, and links with shortcut keys, one of which opens an elect list.
// View > Fields opens a page of fields: edits (with suggestions, a password, a message), tick
// boxes, an option menu and a memo.
//
// The demonstration is an application of its own: main makes it when the switch is on the
// command line, before the process main runs, and the process main calls its main.
#pragma once

#include <cstdint>
#include <span>

#include "core/comString.h"
#include "system/comApplication.h"
#include "system/comArgument.h"

namespace win {
class Canvas;
}
namespace qv {
class Document;
class PageWindow;
}  // namespace qv

class ToolkitDemo : public com::Application {
public:
    static constexpr int SheetWidth = 760;
    static constexpr int SheetHeight = 560;
    static constexpr int DocumentWidth = 560;
    static constexpr int DocumentHeight = 300;
    static constexpr int PageWidth = 1000;
    static constexpr int PageHeight = 704;

    ToolkitDemo();
    // Whether the command line asks for the demonstration.
    static bool isRequested(int argc, char** argv);
    // The demonstration's options, --toolkit-demo first, for the program's usage text.
    static std::span<const com::Argument::Help> options();
    // Opens the window, or draws into the file named by --png or --window-png; 0 on success and
    // after --help or --version, 2 without a display or for an option it does not know.
    int main() override;

    // The sheet, on a canvas of SheetWidth x SheetHeight pixels, with the theme built.
    static void drawSheet(win::Canvas& canvas);
    // The demonstration document, autoreleased.
    static qv::Document* makeDocument();
    // A page window of the document, made longer and wider than the window, with two side menus;
    // shown, autoreleased.
    static qv::PageWindow* openPage();
    // A paragraph of links at the document's end: two with shortcut keys (Ctrl+N, F3) and one
    // (Ctrl+E) that opens an elect list under it; each click shows in the window's title.
    static void writeLinks(qv::Document* document, qv::PageWindow* page);
    // The fields page's document, autoreleased, and a page window of it, shown, autoreleased.
    static qv::Document* makeFieldsDocument();
    static qv::PageWindow* openFields();
    // The page window as the headless window system shows it, into a new PNG file.
    static void writePage(const com::String& path);
    static void writeImage(std::span<const uint32_t> pixels, int width, int height, const com::String& path);
    // The document laid out to DocumentWidth, into a new PNG file.
    static void writeDocument(const com::String& path);
    // Draws the sheet into a new PNG file.
    static void writeSheet(const com::String& path);
    // The demonstration's window as the headless window system shows it, into a new PNG file.
    static void writeWindow(const com::String& path);
    // Opens the window (or the page window or the fields page alone) on the display and runs the
    // loop until it closes; false without a display.
    static bool runWindow(bool pageOnly = false, bool fieldsOnly = false);
    // Opens the pages of a three-step task (a lightbox, a page thread) under a page controller
    // and runs the loop until the window closes; false without a display.
    static bool runProcess();
    // Opens the sign-ons page over a scratch key store (the grid of its sign-ons, the sign-on
    // page behind it, a memo, tick boxes and a worker's progress) and runs the loop until the
    // window closes; false without a display.
    static bool runSignOns();

    static constexpr const char* Title = "Vanto - Toolkit Demonstration";
    static constexpr const char* AboutCaption = "About Vanto";
};
