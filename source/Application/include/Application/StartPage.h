// The first pages of the program's windows: the console, which runs the start-up steps (the
// shell's initialisation and the check of the export folders) each time it is written and says
// what it found, and the page a new window opens on.
//
// Every window of the program is an ApplicationWindow: its File menu carries "New &Window" and
// "&Console" before "E&xit", the console window hides instead of closing while another window is
// open and comes back when it is the last one left, and the last window to go ends the message
// loop. GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/qvPage.h"
#include "toolkit/qvPageWindow.h"

class StartPage : public qv::Page {
public:
    enum Kind { Console, Home };

    // A new window on a new page of the kind; the console's window becomes the application's
    // console window.
    static void startConsole();
    static void startHome();

    explicit StartPage(Kind kind);
    Kind kind() const { return _kind; }

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::PageWindow* makeWindow(qv::PageWindow::Content* content) override;

private:
    Kind _kind;
};

class ApplicationWindow : public qv::PageWindow {
public:
    // The window commands, each named as the system menus of the program know it.
    struct NamedCommand {
        const char* name;
        std::uint32_t id;
    };
    static constexpr NamedCommand NewWindow = {"File.NewWindow", 0xC001};
    static constexpr NamedCommand ShowConsole = {"File.Console", 0xC002};
    // The page window's Exit has the number 0, which a drawn menu answers when nothing was
    // chosen: here it has a number of its own.
    static constexpr NamedCommand Exit = {"File.Exit", 0xC003};

    // A new window for the content, opened; autoreleased.
    static ApplicationWindow* create(qv::PageWindow::Content* content, bool console);
    // The program's windows open now, oldest first.
    static const std::vector<ApplicationWindow*>& openWindows();
    static int openCount() { return static_cast<int>(openWindows().size()); }
    // Destroys the windows still open (the loop has ended).
    static void destroyAll();

    void appendFileItems(win::SafeMenu& menu) override;
    void command(win::WPARAM id) override;
    void close() override;
    void didDetach() override;
    bool isConsole() const { return _console; }

private:
    explicit ApplicationWindow(bool console) : _console(console) {}

    bool _console;
};
