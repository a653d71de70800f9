/*
 * Opens a popup window at a given point around one body and tells its page manager once when it
 * goes. The popup manager lays out the body first, so the window is created at its final size.
 */
#include "toolkit/qvPopupWindow.h"

#include "platform/WindowMessages.h"

namespace qv {

PopupWindow* PopupWindow::create(PageManager* pageManager, Body* content, win::Point point)
{
    com::Object::assertValid(pageManager, "pageManager", __FILE__, __LINE__);
    com::Object::assertValid(content, "content", __FILE__, __LINE__);
    com::Retained<PopupWindow> window;
    window.adopt(new PopupWindow());
    // Set before open, which takes the owner window from it. If open fails, the retained reference
    // releases the new window on return.
    window->_pageManager = pageManager;
    if (!window->open(content, point))
        return nullptr;
    return com::autorelease(window.take());
}

bool PopupWindow::open(Body* content, win::Point point)
{
    _popupManager = PopupManager::create(this);
    _popupManager->setContent(content);
    const win::Size size = _popupManager->size();
    win::Window::create(_pageManager->window(), com::String(""), size.width, size.height, point.x, point.y);
    unlockManagerPaint();
    return true;
}

void PopupWindow::adjustCreateParams(CreateParams& params)
{
    win::Window::popupCreateParams(params);
    // Set after the popup defaults so that it stands: the popup appears without taking activation
    // from the current window.
    params.showCommand = platform::SW_SHOWNOACTIVATE;
}

Manager* PopupWindow::manager()
{
    com::Object::assertValid(_popupManager.get(), "_manager", __FILE__, __LINE__);
    return _popupManager;
}

void PopupWindow::didDetach()
{
    if (_pageManager) {
        _pageManager->popupWindowDidGo(this);
        // Clearing the reference keeps dealloc from reporting the same window a second time.
        _pageManager.clear();
    }
}

void PopupWindow::dealloc()
{
    if (_pageManager)
        _pageManager->popupWindowDidGo(this);
    _pageManager.clear();
    _popupManager.clear();
    Window::dealloc();
}

}  // namespace qv
