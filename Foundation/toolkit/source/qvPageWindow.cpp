#include "toolkit/qvPageWindow.h"

#include <algorithm>

#include "platform/WindowMessages.h"
#include "platform/WindowSystem.h"
#include "system/comApplication.h"
#include "ui/themeNamed.h"

namespace qv {

namespace {

constexpr int SizeRestored = 0;
constexpr int EditMenu = 1;

// The application's title; its name alone when the program carries no version block (the page
// manager sets the full title once a document shows).
com::String applicationTitle()
{
    com::Application* application = com::Application::singleton();
    if (application != nullptr) {
        try {
            return application->title();
        } catch (const com::Exception&) {
        }
    }
    return com::String(com::Application::name());
}

}  // namespace

PageWindow* PageWindow::create(Content* content)
{
    com::Retained<PageWindow> window;
    window.adopt(new PageWindow());
    window->open(content);
    return com::autorelease(window.take());
}

win::Size PageWindow::openingSize(int storedWidth, int storedHeight, const platform::Bounds& workArea)
{
    const int width = std::max(storedWidth, DefaultWidth);
    const int height = std::max(storedHeight, DefaultHeight);
    return win::Size(std::min(width, workArea.width - 24), std::min(height, workArea.height - 64));
}

void PageWindow::open(Content* content)
{
    if (content == nullptr)
        throw e::Assertion("content!=0", __FILE__, __LINE__);
    int width = 0, height = 0;
    content->loadWindowSize(width, height);
    const win::Size size = openingSize(width, height, platform::WindowSystem::current().workArea());
    _content = content;
    _pageManager = PageManager::create(this);
    win::Window::create(nullptr, applicationTitle(), size.width, size.height, win::CW_USEDEFAULT, win::CW_USEDEFAULT);
    win::SafeMenu bar, file, edit, tools, help;
    bar.createMenuBar();
    file.createPopup();
    appendFileItems(file);
    edit.createPopup();
    edit.appendItem(com::String("&Undo\tCtrl+Z"), Undo, 0);
    edit.appendItem(com::String("&Redo\tShift+Ctrl+Z"), Redo, 0);
    edit.appendSeparator();
    edit.appendItem(com::String("Cu&t\tCtrl+X"), Cut, 0);
    edit.appendItem(com::String("&Copy\tCtrl+C"), Copy, 0);
    edit.appendItem(com::String("&Paste\tCtrl+V"), Paste, 0);
    edit.appendItem(com::String("&Delete\tDel"), Delete, 0);
    edit.appendSeparator();
    edit.appendItem(com::String("&Se&lect All\tCtrl+A"), SelectAll, 0);
    tools.createPopup();
    tools.appendItem(com::String("&Display Options..."), DisplayOptions, 0);
    help.createPopup();
    help.appendItem(com::String("&Help\tF1"), Help, 0);
    help.appendItem(com::String("&About..."), About, 0);
    bar.appendSubMenu(com::String("&File"), file, 0);
    bar.appendSubMenu(com::String("&Edit"), edit, 0);
    bar.appendSubMenu(com::String("&Tools"), tools, 0);
    bar.appendSubMenu(com::String("&Help"), help, 0);
    setMenuBar(bar);
    win::Rect client;
    clientRect(client);
    _pageManager->resize(client.width(), client.height());
    unlockManagerPaint();
    content->setWindow(this);
}

void PageWindow::appendFileItems(win::SafeMenu& menu) { menu.appendItem(com::String("E&xit"), Exit, 0); }

void PageWindow::dealloc()
{
    _pageManager.clear();
    if (Content* content = _content) {
        com::Dynamic<Content> keep = _content;
        _content = nullptr;
        content->windowDidGo(this);
    }
    Window::dealloc();
}

Manager* PageWindow::manager()
{
    com::Object::assertValid(_pageManager.get(), "_manager", __FILE__, __LINE__);
    return _pageManager;
}

void PageWindow::showError(e::Trace* trace)
{
    if (Content* content = _content)
        content->showError(trace);
}

bool PageWindow::mayCloseLightbox()
{
    Content* content = _content;
    return content != nullptr && content->dismissLightbox();
}

void PageWindow::close()
{
    Content* content = _content;
    if (_pageManager && content != nullptr) {
        bool allow = true;
        content->mayClose(allow);
        if (!allow)
            return;
    }
    if (content != nullptr)
        content->windowWillClose();
    destroy();
}

void PageWindow::command(win::WPARAM id)
{
    switch (id) {
    case Exit: sendClose(); break;
    case Undo: manager()->undo(); break;
    case Redo: manager()->redo(); break;
    case Cut: manager()->cut(); break;
    case Copy: manager()->copy(); break;
    case Paste: manager()->paste(); break;
    case Delete: manager()->deleteSelection(); break;
    case SelectAll: manager()->selectAll(); break;
    case DisplayOptions: theme::named::defaultFont.choose(this); break;
    case Help:
        if (Content* content = _content)
            content->showHelp();
        break;
    case About:
        if (Content* content = _content)
            content->showAbout();
        break;
    default: break;
    }
}

bool PageWindow::keyDown(int key)
{
    if (Window::keyDown(key))
        return true;
    if (key != platform::VK_F1)
        return false;
    command(Help);
    return true;
}

void PageWindow::menuSelect(int item)
{
    if (item != EditMenu || !_pageManager)
        return;
    const bool copy = _pageManager->canCopy(), paste = _pageManager->canPaste();
    enableMenuItem(Undo, _pageManager->canUndo());
    enableMenuItem(Redo, _pageManager->canRedo());
    enableMenuItem(Copy, copy);
    enableMenuItem(Cut, copy && paste);
    enableMenuItem(Paste, paste);
    enableMenuItem(Delete, copy && paste);
    enableMenuItem(SelectAll, _pageManager->canSelectAll());
}

win::LRESULT PageWindow::handleMessage(win::HWND window, uint32_t message, win::WPARAM wParam, win::LPARAM lParam)
{
    if (!_content)
        return Window::handleMessage(window, message, wParam, lParam);
    try {
        return Window::handleMessage(window, message, wParam, lParam);
    } catch (com::Exception& failure) {
        com::Retained<e::Trace> trace(failure.trace());
        showError(trace);
        return 0;
    }
}

void PageWindow::didDetach()
{
    if (Content* content = _content) {
        com::Dynamic<Content> keep = _content;
        _content = nullptr;
        content->windowDidGo(this);
    }
}

void PageWindow::didSize(int type, int width, int height)
{
    Window::didSize(type, width, height);
    Content* content = _content;
    if (type != SizeRestored || content == nullptr || native() == 0)
        return;
    const platform::Bounds outer = platform::WindowSystem::current().bounds(native());
    content->saveWindowSize(outer.width, outer.height);
}

void PageWindow::focusDidChange(Glyph* focus)
{
    if (Content* content = _content)
        content->focusDidChange(focus);
}

// ---- For the page controller ----------------------------------------------------------------

bool PageWindow::setDocument(Document* document, Glyph* focus)
{
    return _pageManager && _pageManager->setDocument(document, focus);
}

bool PageWindow::setDocumentAt(Document* document, win::Point scroll, Glyph* focus, const LinkAnchor& anchor)
{
    return _pageManager && _pageManager->setDocumentAt(document, scroll, focus, anchor);
}

void PageWindow::removeDocument()
{
    if (_pageManager)
        _pageManager->removeDocument();
}

Document* PageWindow::document() { return _pageManager ? _pageManager->document() : nullptr; }

win::Point PageWindow::scrollPosition() { return _pageManager ? _pageManager->scrollPosition() : win::Point(); }

bool PageWindow::focus(Glyph*& out) { return _pageManager && _pageManager->getFocus(out); }

void PageWindow::addMenuAfter(Menu* menu, Menu* existing)
{
    if (_pageManager)
        _pageManager->addMenuAfter(menu, existing);
}

void PageWindow::addMenuBefore(Menu* menu, Menu* existing)
{
    if (_pageManager)
        _pageManager->addMenuBefore(menu, existing);
}

void PageWindow::removeMenu(Menu* menu)
{
    if (_pageManager)
        _pageManager->removeMenuOfBody(menu);
}

void PageWindow::replaceMenu(Menu* existing, Menu* menu)
{
    if (_pageManager)
        _pageManager->replaceMenu(existing, menu);
}

void PageWindow::removeAllMenus()
{
    if (_pageManager)
        _pageManager->removeAllMenus();
}

void PageWindow::showPanel(Menu* menu)
{
    if (_pageManager)
        _pageManager->showPopupMenu(menu);
}

void PageWindow::dismissPanel()
{
    if (_pageManager)
        _pageManager->dismissPopups(nullptr);
}

bool PageWindow::showLightbox(Document* lightbox, Glyph* focus)
{
    return _pageManager && _pageManager->showLightbox(lightbox, focus);
}

void PageWindow::removeLightbox()
{
    if (_pageManager)
        _pageManager->closeLightbox();
}

}  // namespace qv
