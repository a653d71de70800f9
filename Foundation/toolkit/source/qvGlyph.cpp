/*
 * Connects a glyph to the manager that hosts it and to the glyphs above it. Requests for focus,
 * repainting and the caret look the manager up through findManager() on each call, and do nothing
 * or return false when there is none. The two lock classes keep a manager retained and locked for
 * a scope. walk() spreads the news of an attached or detached subtree to the glyphs in it and to
 * the ancestors above it.
 */
#include "toolkit/qvGlyph.h"

#include "core/comObject.h"
#include "toolkit/qvManager.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWindow.h"

namespace qv {

// ---- Capture --------------------------------------------------------------------------------

bool Glyph::Capture::setCursor(int x, int y)
{
    win::Window::showCursor(ArrowCursor);
    return true;
}

void Glyph::Capture::notifySupport(bool on)
{
    if (_support != nullptr)
        _support->highlightCapture(on);
}

void Glyph::Capture::unhot()
{
    if (_support != nullptr)
        _support->clearHot();
}

bool Glyph::Capture::hotOwner() { return _support != nullptr && _support->makeCaptureHot(); }

uint32_t Glyph::Capture::showMenu(win::SafeMenu& menu, int x, int y)
{
    return _support != nullptr ? _support->trackMenu(menu, x, y) : 0;
}

// ---- Glyph ----------------------------------------------------------------------------------

void Glyph::setCursor(int x, int y) { win::Window::showCursor(ArrowCursor); }

// ---- Locks ----------------------------------------------------------------------------------

Glyph::PaintLock::PaintLock(Glyph* glyph) : PaintLock(glyph != nullptr ? glyph->findManager() : nullptr) {}

// The manager is retained because the glyph may leave it, or other references to it may go, while
// the lock is held. A null manager makes a lock that does nothing.
Glyph::PaintLock::PaintLock(Manager* manager) : _manager(manager)
{
    if (_manager != nullptr) {
        _manager->retain();
        _manager->lockPaint();
    }
}

Glyph::PaintLock::~PaintLock()
{
    if (_manager == nullptr)
        return;
    // An exception must not leave a destructor, and release() below has to run even when unlocking
    // fails.
    try {
        _manager->unlockPaint();
    } catch (...) {
        // The pending layout failed; the next paint lays out again.
    }
    _manager->release();
}

Glyph::InteractionLock::InteractionLock(Glyph* glyph)
    : InteractionLock(glyph != nullptr ? glyph->findManager() : nullptr)
{}

Glyph::InteractionLock::InteractionLock(Manager* manager) : _manager(manager)
{
    if (_manager != nullptr) {
        _manager->retain();
        _manager->lockInteraction();
    }
}

Glyph::InteractionLock::~InteractionLock()
{
    if (_manager == nullptr)
        return;
    // Unlocking comes first, since release() may free the manager.
    _manager->unlockInteraction();
    _manager->release();
}

// ---- Walks ----------------------------------------------------------------------------------

// Every ancestor from the parent up hears of every glyph of the subtree.
void Glyph::walk(Glyph* parent, bool attaching)
{
    if (attaching)
        attached(parent);
    else
        detached(parent);
    for (Glyph* ancestor = parent; ancestor != nullptr;) {
        if (attaching)
            ancestor->descendantAttached(this);
        else
            ancestor->descendantDetached(this);
        Glyph* up = nullptr;
        if (!ancestor->parent(up))
            break;
        ancestor = up;
    }
    // Children are walked with the same outer parent, not with this glyph. When a block is put
    // into a grid, its cells are reported to the grid and upwards, and the block itself is not
    // told about them.
    Iterate* children = iterate();
    if (children == nullptr)
        return;
    while (Glyph* child = children->next())
        child->walk(parent, attaching);
}

void Glyph::walkFromParent(bool attaching)
{
    Glyph* up = nullptr;
    // Without a parent there is no walk at all, so the glyph's own attached() or detached() is not
    // called either.
    if (!parent(up))
        return;
    // Iterators may be handed out autoreleased, one for each glyph visited; the scope lets them go
    // when the walk ends.
    com::AutoreleaseScope scope;
    walk(up, attaching);
}

// ---- Tree and manager -----------------------------------------------------------------------

Manager* Glyph::findManager()
{
    Manager* found = nullptr;
    return manager(found) ? found : nullptr;
}

// out is written only on success, so a caller's pointer survives a glyph that has nothing to
// iterate.
bool Glyph::children(Iterate*& out)
{
    Iterate* iterator = iterate();
    if (iterator == nullptr)
        return false;
    out = iterator;
    return true;
}

void Glyph::scrollIntoView()
{
    if (Manager* found = findManager())
        found->scrollIntoView(this);
}

// Climbs through parent() until the conversion `as` succeeds. The search starts at this glyph
// itself, so a glyph that converts is its own answer.
template <class T>
bool Glyph::findUp(bool (Glyph::*as)(T*&), T*& out)
{
    for (Glyph* glyph = this; glyph != nullptr;) {
        if ((glyph->*as)(out))
            return true;
        Glyph* up = nullptr;
        if (!glyph->parent(up))
            break;
        glyph = up;
    }
    return false;
}

bool Glyph::findEnclosingBlock(Block*& out) { return findUp(&Glyph::asBlock, out); }

bool Glyph::findEnclosingBody(Body*& out) { return findUp(&Glyph::asBody, out); }

// Compares with the nearest body only: a glyph in a body nested inside another one gives false for
// the outer body.
bool Glyph::isInBody(Body* body)
{
    Body* found = nullptr;
    return findEnclosingBody(found) && found == body;
}

bool Glyph::managerFocus(Glyph*& out)
{
    Manager* found = findManager();
    return found != nullptr && found->getFocus(out);
}

bool Glyph::managerWindow(Window*& out)
{
    Manager* found = findManager();
    return found != nullptr && found->getWindow(out);
}

Window* Glyph::nativeWindow()
{
    Window* window = nullptr;
    return managerWindow(window) ? window : nullptr;
}

bool Glyph::hasFocus()
{
    Glyph* focus = nullptr;
    return managerFocus(focus) && focus == this;
}

bool Glyph::setFocus()
{
    Manager* found = findManager();
    return found != nullptr && found->setFocus(this);
}

void Glyph::focusNext()
{
    if (Manager* found = findManager())
        found->focusNext();
}

void Glyph::focusPrevious()
{
    if (Manager* found = findManager())
        found->focusPrevious();
}

void Glyph::repaint()
{
    if (Manager* found = findManager())
        found->repaintGlyph(this);
}

// Unlike repaint(), this also refreshes the manager's focus when this glyph holds it.
void Glyph::repaintField()
{
    Manager* found = findManager();
    if (found == nullptr)
        return;
    found->repaintGlyph(this);
    if (hasFocus())
        found->refreshFocus();
}

void Glyph::invalidate()
{
    if (Manager* found = findManager())
        found->invalidateAll();
}

// Null stands for everything: the whole manager is invalidated instead of one glyph.
void Glyph::invalidate(Glyph* glyph)
{
    Manager* found = findManager();
    if (found == nullptr)
        return;
    if (glyph != nullptr)
        found->repaintGlyph(glyph);
    else
        found->invalidateAll();
}

void Glyph::clearCaret()
{
    if (Manager* found = findManager())
        found->clearCaretOf(this);
}

void Glyph::createCaret(int width, int height)
{
    if (Manager* found = findManager())
        found->createCaretFor(this, width, height);
}

void Glyph::setCaretPosition(int x, int y)
{
    if (Manager* found = findManager())
        found->setCaretPositionFor(x, y, this);
}

void Glyph::createCaretAt(int x, int y, int width, int height)
{
    if (Manager* found = findManager())
        found->createCaretAt(x, y, width, height, this);
}

}  // namespace qv
