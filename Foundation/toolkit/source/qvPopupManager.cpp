/*
 * Hosts a single body as the whole content of a popup and keeps the client size equal to the size
 * of that body. setContent and bodyNeedsLayout both go through layoutContent, and painting and hit
 * testing pass straight to the body, which sits at the client origin.
 */
#include "toolkit/qvPopupManager.h"

#include <algorithm>

#include "core/comException.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvWindow.h"

namespace qv {

PopupManager* PopupManager::create(Window* window)
{
    PopupManager* manager = com::autorelease(new PopupManager(window));
    theme::Theme::addObserver(manager);
    return manager;
}

void PopupManager::dealloc()
{
    // The body is told to let go of this manager before the reference is dropped, so it keeps no
    // pointer to a dead one.
    if (_content)
        _content->detachManager(this);
    _content.clear();
    Manager::dealloc();
}

void PopupManager::layoutContent()
{
    _content->measure();
    // The natural width is known only after measuring; wider content is laid out again within the
    // limit, and the height follows from that.
    _content->layout(std::min(_content->naturalWidth(), MaximumWidth));
    const win::Size size = _content->size();
    setClientSize(size.width, size.height);
}

void PopupManager::setContent(Body* body)
{
    if (_content)
        _content->detachManager(this);
    // Null is allowed and leaves the popup without content, at its previous client size.
    _content = body;
    if (!_content)
        return;
    layoutContent();
    if (!_content->insertIntoManager(this))
        throw e::Assertion("_content->insertIntoManager(this)", __FILE__, __LINE__);
}

// Content that changes (a link that rewrites it, progress that grows) is measured and laid out
// again and the window takes its new size, rather than failing.
void PopupManager::bodyNeedsLayout(Body* body)
{
    if (body == nullptr || body != _content.get())
        return;
    layoutContent();
    Window* popup = window();
    // Before the window has a handle there is nothing to resize; the new client size is simply
    // kept.
    if (popup != nullptr && popup->handle() != 0) {
        const win::Size size = clientSize();
        popup->resize(size.width, size.height);
    }
    invalidateAll();
}

void PopupManager::refreshProgress() { invalidateAll(); }

void PopupManager::paint(Canvas& canvas, int x, int y)
{
    const win::Size size = clientSize();
    const win::Rect all(size.width, size.height);
    canvas.fillPaper(all);
    canvas.frame(all);
    if (_content)
        _content->paint(canvas, 0, 0);
}

void PopupManager::collectShortCuts(adt::Set<Link>* links, int key)
{
    if (_content)
        _content->collectShortCuts(links, key);
}

Glyph* PopupManager::glyphAt(int x, int y)
{
    const win::Size size = clientSize();
    // The right and bottom edges are outside: at a width of 200, x 199 still hits and x 200 does
    // not.
    if (!_content || x < 0 || y < 0 || x >= size.width || y >= size.height)
        return nullptr;
    return _content->glyphAt(x, y);
}

void PopupManager::bodyArea(win::Rect& out, Body* body)
{
    if (body != _content.get())
        throw e::Assertion("body==_content", __FILE__, __LINE__);
    out = win::Rect(clientSize().width, clientSize().height);
}

void PopupManager::bodyOrigin(win::Point& out, Body* body)
{
    if (body != _content.get())
        throw e::Assertion("body==_content", __FILE__, __LINE__);
    out = win::Point();
}

}  // namespace qv
