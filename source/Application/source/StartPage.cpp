/*
 * Opens the program's windows and keeps track of them, from the start-up console to the quit
 * message. The kind of a StartPage decides its course: the console page registers its window with
 * Application and runs the start-up steps while its document is built, whereas a Home page shows
 * one line of text. ApplicationWindow::create adds the window to a shared list and didDetach
 * removes it; hiding or showing the console and ending the program are decided from the length of
 * that list.
 */
#include "Application/StartPage.h"

#include <algorithm>

#include "Application/Application.h"
#include "core/comException.h"
#include "system/comProcess.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWrite.h"
#include "ui/winWindow.h"

namespace {

// Plain pointers that keep nothing alive: didDetach has to take a window out before it is
// destroyed.
std::vector<ApplicationWindow*> windows;

void start(StartPage::Kind kind)
{
    com::Retained<StartPage> page;
    page.adopt(new StartPage(kind));
    page->startToInteract();
}

}  // namespace

void StartPage::startConsole() { start(Console); }

void StartPage::startHome() { start(Home); }

StartPage::StartPage(Kind kind) : qv::Page(com::String(kind == Console ? "Console" : "Home")), _kind(kind) {}

qv::PageWindow* StartPage::makeWindow(qv::PageWindow::Content* content)
{
    ApplicationWindow* window = ApplicationWindow::create(content, _kind == Console);
    if (_kind == Console)
        Application::singleton()->setConsoleWindow(window);
    return window;
}

qv::Document* StartPage::makeDocument(qv::Glyph*&)
{
    qv::Document* document = makeTitleDocument(title());
    com::Retained<qv::Write> write = qv::Write::create();
    write->setPara(document->lastPara());
    write->nextPara();
    write->setAlignment(qv::Para::Left);
    write->plainFont(1000);
    Application* application = Application::singleton();
    // Home returns early, so that opening another window does not run the start-up steps again.
    if (_kind == Home) {
        write->text("A new window of the program.");
        write->close();
        return document;
    }
    // The start-up walk: a step that fails is shown here and runs again the next time.
    try {
        application->initialize();
        application->checkExportFolder(this);
        com::String where;
        application->describeDocumentsFolder(where, "Reports");
        write->textString(com::String::formatted("Exported files go %s.", where.text()));
    } catch (com::Exception& failure) {
        // A throw skips the remaining steps, and its trace stands on the page in place of the
        // folder line.
        write->textString(failure.traceText());
    }
    write->close();
    return document;
}

ApplicationWindow* ApplicationWindow::create(qv::PageWindow::Content* content, bool console)
{
    com::Retained<ApplicationWindow> window;
    window.adopt(new ApplicationWindow(console));
    window->open(content);
    windows.push_back(window);
    return com::autorelease(window.take());
}

const std::vector<ApplicationWindow*>& ApplicationWindow::openWindows() { return windows; }

void ApplicationWindow::destroyAll()
{
    // destroy leads to didDetach, which erases from windows, so the loop runs over a copy; its
    // references keep the windows alive meanwhile.
    std::vector<com::Retained<ApplicationWindow>> open(windows.begin(), windows.end());
    for (auto& window : open)
        window->destroy();
}

void ApplicationWindow::appendFileItems(win::SafeMenu& menu)
{
    if (Application::singleton()->allowsNewWindow())
        menu.appendItem(com::String("New &Window"), NewWindow.id, 0);
    menu.appendItem(com::String("&Console"), ShowConsole.id, 0);
    menu.appendSeparator();
    menu.appendItem(com::String("E&xit"), Exit.id, 0);
}

void ApplicationWindow::command(win::WPARAM id)
{
    if (id == NewWindow.id)
        Application::singleton()->goHome();
    else if (id == ShowConsole.id)
        Application::singleton()->showConsole();
    else if (id == Exit.id)
        qv::PageWindow::command(qv::PageWindow::Exit);
    else
        qv::PageWindow::command(id);
}

void ApplicationWindow::close()
{
    // The console stays while another window needs it: it comes back through the Console command.
    if (_console && windows.size() > 1) {
        // With the console and one Home window open the size is 2, so the console hides; alone, at
        // 1, it closes.
        hide();
        return;
    }
    qv::PageWindow::close();
}

void ApplicationWindow::didDetach()
{
    qv::PageWindow::didDetach();
    auto found = std::find(windows.begin(), windows.end(), this);
    if (found == windows.end())
        return;
    // A window that is not in the list has returned above, so the checks below run once for a
    // listed window.
    windows.erase(found);
    if (windows.empty())
        com::Process::postQuitMessage(0);
    // A hidden console left alone comes back, so that the program can still be ended.
    else if (windows.size() == 1 && windows.front()->isConsole() && !windows.front()->isVisible())
        Application::singleton()->showConsole();
}
