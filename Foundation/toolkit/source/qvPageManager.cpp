/*
 * Runs one page view: a scrolling document on the right, a column of menu frames on the left, an
 * optional lightbox over both, and the scroll bars, focus, pop-ups, tips and timers around them. A
 * change to the content sets a needs-layout flag and invalidates; the layout itself runs later,
 * when painting is unlocked or just before a paint or hit test. Layout, painting and hit testing
 * share the same scroll positions, margins and menu width, so a change to the geometry in one has
 * to be made in the others too. While a lightbox is up it takes over hit testing, shortcuts and
 * the focus cycle. Menu frames sit in a linked list that holds one reference to each of them.
 */
#include "toolkit/qvPageManager.h"

#include <algorithm>
#include <vector>

#include "containers/adtSet.h"
#include "core/comException.h"
#include "platform/WindowMessages.h"
#include "platform/WindowSystem.h"
#include "system/comApplication.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvElectWindow.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvPartOfPara.h"
#include "toolkit/qvPercent.h"
#include "toolkit/qvPopupWindow.h"
#include "toolkit/qvProgress.h"
#include "ui/themeNamed.h"
#include "ui/winFont.h"
#include "values/comVersion.h"

namespace qv {

namespace {

constexpr int T = ScrollBar::Thickness;

// The program's file version, or nothing without an application or a version block.
com::String programVersion()
{
    // The title is built from this string, so a failure to read the version gives an empty string
    // here and does not reach the caller.
    com::Application* application = com::Application::singleton();
    if (application == nullptr)
        return com::String();
    try {
        return application->versionInfo()->fileVersion().toString();
    } catch (const com::Exception&) {
        return com::String();
    }
}

}  // namespace

// ---- Overlay --------------------------------------------------------------------------------

void Overlay::background(theme::Color*& paper, bool& selected, win::Rect& area)
{
    _manager->background(paper, selected, area);
}

void Overlay::setCursor(int x, int y) { win::Window::showCursor(WaitCursor); }

bool Overlay::manager(Manager*& out)
{
    out = _manager;
    return true;
}

// glyphAt returns the overlay for a point outside the open lightbox, so this is where a press
// beside the box asks for it to go. The null result means that no capture follows the press.
Glyph::Capture* Overlay::mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y)
{
    _manager->dismissLightbox();
    return nullptr;
}

// ---- Scroll watch ---------------------------------------------------------------------------

PageManager::ScrollMayChange::ScrollMayChange(PageManager* manager) : _manager(manager)
{
    if (manager == nullptr)
        throw e::Assertion("_manager!=0", __FILE__, __LINE__);
    // The three positions are kept so that the destructor can tell whether anything moved between
    // the two moments.
    _horizontal = manager->_horizontal->position();
    _menu = manager->_menuVertical->position();
    _vertical = manager->_vertical->position();
}

// Scrolling slides other glyphs under a pointer that has not moved, so the hover is worked out
// again if one of the bars has a new position. Exceptions are swallowed because one leaving a
// destructor would end the program.
PageManager::ScrollMayChange::~ScrollMayChange()
{
    if (_horizontal == _manager->_horizontal->position() && _menu == _manager->_menuVertical->position() &&
        _vertical == _manager->_vertical->position())
        return;
    try {
        _manager->hoverAtCursor();
    } catch (...) {
    }
}

// ---- Life -----------------------------------------------------------------------------------

PageManager* PageManager::create(Window* window)
{
    // The result is autoreleased: a caller that wants to keep the manager has to retain it.
    PageManager* manager = com::autorelease(new PageManager(window));
    theme::Theme::addObserver(manager);
    return manager;
}

PageManager::PageManager(Window* window)
    : Manager(window), _horizontal(new Horizontal(this)), _menuVertical(new Vertical(this)),
      _overlay(new Overlay(this)), _sizer(new Sizer(this)), _vertical(new Vertical(this))
{
    // The holders retained what `new` made: give back the creation's own reference.
    _horizontal->release();
    _menuVertical->release();
    _overlay->release();
    _sizer->release();
    _vertical->release();
    // Steps are in pixels. The overlap of 10 keeps a strip of the old view in sight when the
    // document is paged.
    _horizontal->setLineStep(16);
    _vertical->setLineStep(16);
    _vertical->setPageOverlap(10);
}

// Takes the manager apart while its own fields still work: painting is locked first, then timers,
// frames and bodies go, and the base class comes last. Bodies are told to detach before the
// holders let go of them, so they do not keep a pointer to a manager that is gone.
void PageManager::dealloc()
{
    lockPaint();
    stopAutoScroll();
    _tipLink.clear();
    // The loop ends because detach takes the list head by reference and moves it on. The release
    // gives back the reference taken when the frame was added.
    while (_menuFrames != nullptr) {
        MenuFrame* frame = _menuFrames;
        frame->detach(this, _menuFrames);
        frame->release();
    }
    // This is a plain pointer to a frame of the list just emptied, so it must not outlive the
    // loop.
    _popupFrame = nullptr;
    if (_lightbox)
        _lightbox->detachManager(this);
    _lightbox.clear();
    if (_document)
        _document->detachManager(this);
    _document.clear();
    _followed.clear();
    _documentFocusHint.clear();
    _lightboxFocusHint.clear();
    _focusBeforeLightbox.clear();
    _horizontal.clear();
    _menuVertical.clear();
    _vertical.clear();
    _overlay.clear();
    _overlayBitmap.clear();
    _sizer.clear();
    if (_electWindow) {
        // The window is cut loose from the manager before it is destroyed, so that its closing
        // does not call back into an object that is being torn down.
        _electWindow->forgetPageManager();
        _electWindow->destroy();
        _electWindow.clear();
    }
    _electChosen.clear();
    Manager::dealloc();
}

// ---- Geometry -------------------------------------------------------------------------------

void PageManager::computeMenuWidth()
{
    _menuWidth = 200;
    // The column follows the width of the navigation text in the current font, which is why a
    // theme change has to come through here again.
    _menuWidth = win::Font::plain(1000)->width(NavigationText) + 63;
}

// The paper's rectangle in window coordinates, moved by the scroll positions and then drawn in by
// Margin on each side. It is at least as tall as the view: with a content of 500 and a view of 700
// it spans 700 before the margins are taken off, so a short document still lies on a full sheet.
win::Rect PageManager::sheet() const
{
    win::Rect rect(win::Point(_menuWidth, 0),
                   win::Size(_horizontal->content(), std::max(_vertical->content(), _vertical->visible())));
    rect.offset(-_horizontal->position(), -_vertical->position());
    rect.deflate(Margin, Margin);
    return rect;
}

// What is left for text once the margins of the sheet and of the document are taken off both
// sides. A window too narrow for them gives 0, not a negative width.
int PageManager::bodyTextWidth() const
{
    const int width = _horizontal->visible() - 2 * Margin - 2 * Document::Margin;
    return width > 0 ? width : 0;
}

win::Point PageManager::scrollPosition() const { return win::Point(_horizontal->position(), _vertical->position()); }

// No separate flag exists for the horizontal bar. Layout shortens the vertical bar's visible
// height by T when the document is too wide, and that difference from the client height is the
// sign read here. Code that sets the visible height therefore also decides whether this bar is
// drawn and hit.
bool PageManager::showsHorizontalBar() { return _vertical->visible() != clientSize().height; }

void PageManager::originOfHorizontal(win::Point& out, Horizontal* bar)
{
    out = win::Point(_menuWidth, clientSize().height - T);
}

void PageManager::originOfSizer(win::Point& out, Sizer* sizer)
{
    out = win::Point(clientSize().width - T, clientSize().height - T);
}

void PageManager::originOfVertical(win::Point& out, Vertical* bar)
{
    // Both vertical bars share this callback and are told apart by pointer: one ends at the right
    // edge of the menu column, the other at the right edge of the window.
    out = bar == _menuVertical.get() ? win::Point(_menuWidth - T, 0) : win::Point(clientSize().width - T, 0);
}

void PageManager::frameOrigin(win::Point& out, MenuFrame* frame)
{
    out = win::Point(MenuLeft, Margin - _menuVertical->position());
    // Over a lightbox the pop-up frame is drawn apart from the column, at the place that paint
    // recorded, so that record is the answer here.
    if (frame == _popupFrame && _lightbox) {
        out = _popupFrameOrigin;
        return;
    }
    if (_menuFrames != nullptr)
        _menuFrames->offsetOfFrame(out, frame);
}

// Returns null for a body that is in no frame, such as the document or the lightbox. Several
// callers use that null as the test for "not a menu".
MenuFrame* PageManager::frameOfBody(Body* body)
{
    for (MenuFrame* frame = _menuFrames; frame != nullptr; frame = frame->next()) {
        if (static_cast<Body*>(frame->body()) == body)
            return frame;
    }
    return nullptr;
}

bool PageManager::findFrameOfBody(MenuFrame*& out, Body* body)
{
    MenuFrame* frame = frameOfBody(body);
    if (frame == nullptr)
        return false;
    out = frame;
    return true;
}

MenuFrame* PageManager::lastFrame()
{
    MenuFrame* last = _menuFrames;
    while (last != nullptr && last->next() != nullptr)
        last = last->next();
    return last;
}

// Gives the part of the window a body may draw in, which paintAnimated uses as its clip. The
// document is cut to its view and sheet, the lightbox to the window's right and bottom edges, a
// menu to the column. A body found nowhere gets an empty area if there are menus, and the whole
// client area if there are none.
void PageManager::bodyArea(win::Rect& out, Body* body)
{
    const win::Size size = clientSize();
    if (body != nullptr && body == _document.get()) {
        out = win::Rect(win::Point(_menuWidth, 0), win::Size(_horizontal->visible(), _vertical->visible()));
        out.intersect(sheet());
    } else if (body != nullptr && body == _lightbox.get()) {
        out = win::Rect(_lightboxOrigin, _lightboxSize);
        out.right = std::min(out.right, size.width);
        out.bottom = std::min(out.bottom, size.height);
    } else if (_menuFrames != nullptr) {
        MenuFrame* frame = frameOfBody(body);
        if (frame != nullptr) {
            _menuFrames->bodyRect(out, frame->body());
            out.intersect(0, 0, _menuWidth, size.height);
        } else {
            out = win::Rect();
        }
    } else {
        out = win::Rect(size.width, size.height);
    }
}

void PageManager::bodyOrigin(win::Point& out, Body* body)
{
    if (body != nullptr && body == _document.get()) {
        // Scrolling moves the origin up and left. _slackAbove pushes the document down when
        // placeAnchor needed room above it; glyphAt undoes the same sum, so the two have to change
        // together.
        out = win::Point(_menuWidth + Margin - _horizontal->position(), Margin + _slackAbove - _vertical->position());
        return;
    }
    if (body != nullptr && body == _lightbox.get()) {
        out = _lightboxOrigin;
        return;
    }
    MenuFrame* frame = frameOfBody(body);
    if (frame != nullptr && frame == _popupFrame && _lightbox) {
        out = _popupFrameOrigin;
        out.y += frame->size().height;
        return;
    }
    out = win::Point(MenuLeft, Margin - _menuVertical->position());
    if (_menuFrames != nullptr && frame != nullptr)
        _menuFrames->offsetOfBody(out, frame->body());
}

// ---- Layout ---------------------------------------------------------------------------------

void PageManager::resize(int width, int height)
{
    // The width is still 0 before the first resize, and the horizontal bar's visible width below
    // depends on it.
    if (_menuWidth == 0)
        computeMenuWidth();
    const win::Size old = clientSize();
    setClientSize(width, height);
    _horizontal->setVisible(width - T - _menuWidth);
    // A new width changes how text wraps, so it takes a full layout. A change of height alone just
    // refits the document to the view and moves the bars, without wrapping the text again.
    if (width != old.width) {
        relayout();
        _menuVertical->setVisible(height);
    } else if (height != old.height && _document) {
        const bool wide = _horizontal->content() > _horizontal->visible();
        _vertical->setVisible(wide ? height - T : height);
        int used = 0;
        _document->expandToFill(_vertical->visible() - contentOf(_document->size().height), used);
        _vertical->setContent(contentOf(_document->size().height));
        const int content = _menuVertical->content();
        const bool barWas = content >= _menuVertical->visible();
        // The menus are laid out again only if the new height changes whether they overflow. With
        // a content of 600, going from 700 to 550 turns the test from false to true and they are;
        // going from 700 to 650 leaves it false and they are not. The old visible height is needed
        // for this, so the bar is updated afterwards.
        if (barWas != (content >= height))
            layoutMenus();
        _menuVertical->setVisible(height);
    } else {
        _vertical->setVisible(height);
        _menuVertical->setVisible(height);
    }
    repaintNow();
}

// Lays out the document, sets both bars from its size, then lays out the menus and the lightbox.
// Without a document or a bitmap the horizontal content equals the view, so there is nothing to
// scroll sideways. The first run after a new document also sets its scroll position and focus.
void PageManager::measure()
{
    const int height = clientSize().height;
    if (!_document || bitmap() == nullptr) {
        _horizontal->setContent(_horizontal->visible());
        _vertical->setContent(0);
        _vertical->setVisible(height);
    } else {
        _document->measure();
        // The document gets the view's width less the margins, but not less than its own minimum.
        // If the minimum wins, the content grows wider than the view and the horizontal bar
        // appears.
        _document->layout(std::max(_horizontal->visible() - 2 * Margin, _document->minimumWidth()));
        int documentHeight = _document->size().height;
        _horizontal->setContent(_document->size().width + 2 * Margin);
        // The horizontal bar takes T pixels from the bottom of the view, so the horizontal content
        // has to be set before this line.
        _vertical->setVisible(_horizontal->content() > _horizontal->visible() ? height - T : height);
        const int spare = _vertical->visible() - contentOf(documentHeight);
        // A document shorter than the view is offered the spare height, and the amount it took is
        // added. The content height is set after that, so it includes the growth.
        if (spare > 0) {
            int used = 0;
            _document->expandToFill(spare, used);
            documentHeight += used;
        }
        _vertical->setContent(contentOf(documentHeight));
        // The flag is dropped before the work, so scroll and focus are placed once per document
        // and later layouts leave the user's position alone. It comes after the contents are set
        // because the positions refer to them.
        if (_initialPlacementPending) {
            _initialPlacementPending = false;
            _horizontal->setPosition(_initialScroll.x);
            _vertical->setPosition(_initialScroll.y);
            Glyph* focus = nullptr;
            // A glyph that already has the focus keeps it. Otherwise the lightbox's hint is tried,
            // then the document's, and if neither takes the focus it goes to the first place
            // focusNext finds.
            if (!getFocus(focus)) {
                if (!(_lightboxFocusHint && setFocus(_lightboxFocusHint)) &&
                    !(_documentFocusHint && setFocus(_documentFocusHint)))
                    focusNext();
            }
            _documentFocusHint.clear();
            // After the focus, which may scroll to its field: the link aimed at has the last word.
            placeAnchor();
        }
    }
    layoutMenus();
    layoutLightbox();
}

// The menus have a wide layout without a scroll bar and a narrow one that leaves room for it. The
// layout for the current state is tried first and redone in the other width if its height
// disagrees: in a window 600 high, a wide column that ends at 640 is laid out again narrow.
// Layouts that agree with the state cost one pass.
void PageManager::layoutMenus()
{
    const int height = clientSize().height;
    int y = Margin;
    if (_menuFrames != nullptr) {
        if (!menuBarNeeded()) {
            _menuFrames->layoutColumn(_menuWidth - 16, y);
            if (y >= height) {
                y = Margin;
                _menuFrames->layoutColumn(_menuWidth - 43, y);
            }
        } else {
            _menuFrames->layoutColumn(_menuWidth - 43, y);
            if (y < height) {
                // y has run down to the end of the first pass, so it goes back to the top margin
                // before the second.
                y = Margin;
                _menuFrames->layoutColumn(_menuWidth - 16, y);
            }
        }
    }
    _menuVertical->setContent(_menuFrames != nullptr ? y : 0);
}

void PageManager::layoutLightbox()
{
    if (!_lightbox)
        return;
    const win::Size size = clientSize();
    _lightbox->measure();
    // The box takes the width it wants, up to two thirds of the window. In a window 900 wide, a
    // wish for 700 gives 600, and a wish for 450 gives 450 with a left edge at (900 - 450) / 2 =
    // 225. LightboxMinimum keeps the top left corner inside a window too small for the box.
    _lightbox->layout(std::min(size.width * 2 / 3, _lightbox->desiredWidth()));
    _lightboxSize = _lightbox->size();
    _lightboxOrigin = win::Point(std::max((size.width - _lightboxSize.width) / 2, LightboxMinimum),
                                 std::max((size.height - _lightboxSize.height) / 2, LightboxMinimum));
    // Focus waits until the box has been laid out, and is placed once for each box shown.
    if (_lightboxFocusPending) {
        _lightboxFocusPending = false;
        Glyph* focus = nullptr;
        if (!getFocus(focus) && !(_lightboxFocusHint && setFocus(_lightboxFocusHint)))
            focusNext();
        _lightboxFocusHint.clear();
    }
}

// Just marks which part is out of date and invalidates, so many changes in a row cost one layout.
// A body that is not shown by this manager is ignored.
void PageManager::bodyNeedsLayout(Body* body)
{
    if (body == nullptr)
        return;
    if (body == _document.get())
        _documentNeedsLayout = true;
    else if (body == _lightbox.get())
        _lightboxNeedsLayout = true;
    else if (frameOfBody(body) != nullptr)
        _menusNeedLayout = true;
    else
        return;
    invalidateAll();
}

// Runs the waiting layout of the document, or else of the menus. The lightbox's flag, and a menu
// flag that waits beside the document's, stay set for layoutPending at the next paint or hit test.
void PageManager::willUnlockPaint()
{
    if (_documentNeedsLayout) {
        _documentNeedsLayout = false;
        relayout();
    } else if (_menusNeedLayout) {
        _menusNeedLayout = false;
        layoutMenus();
    } else {
        return;
    }
    invalidateAll();
}

void PageManager::themeDidChange()
{
    // The menu width comes from the font, and the document's view starts where the menus end, so
    // both are renewed before the document is marked for layout.
    computeMenuWidth();
    _horizontal->setVisible(clientSize().width - T - _menuWidth);
    _documentNeedsLayout = true;
    Manager::themeDidChange();
}

// ---- Painting -------------------------------------------------------------------------------

void PageManager::dimPage(Canvas& canvas)
{
    const win::Size size = clientSize();
    if (!_overlayBitmap) {
        _overlayBitmap = win::Bitmap::createCompatible(canvas, size.width, size.height);
    } else if (_overlayBitmap->width() < size.width || _overlayBitmap->height() < size.height) {
        // The bitmap is kept between paints and grows but does not shrink. A cached 800 by 600 in
        // a window of 700 by 700 becomes 800 by 700, so resizing to and fro does not create it
        // anew.
        _overlayBitmap->setSize(canvas, std::max(size.width, _overlayBitmap->width()),
                                std::max(size.height, _overlayBitmap->height()));
    }
    // A compatible bitmap starts opaque black here as on Windows; the dimming is that black at a
    // constant alpha of 0x66 over the page.
    win::Bitmap::DC source(_overlayBitmap);
    win::BlendFunction blend;
    blend.sourceConstantAlpha = DimmingAlpha;
    if (!win::gdi::alphaBlend(canvas.handle(), 0, 0, size.width, size.height, source.handle(), 0, 0, size.width,
                              size.height, blend))
        throw e::Win32(win::gdi::lastError(), com::String("AlphaBlend"));
}

// Paint and hit testing both start here, so they work on the same geometry. A flag is cleared
// before its layout runs, so a request made during the layout is kept for the next time.
void PageManager::layoutPending()
{
    if (_documentNeedsLayout) {
        _documentNeedsLayout = false;
        _menusNeedLayout = false;
        relayout();
    } else if (_menusNeedLayout) {
        _menusNeedLayout = false;
        layoutMenus();
    }
    if (_lightboxNeedsLayout) {
        _lightboxNeedsLayout = false;
        layoutLightbox();
    }
}

// Paints from back to front: desk, bars, sheet and document, menus, then the dimming with the
// lightbox above it, and the focus ring last. Clips keep a scrolled body from drawing over its
// neighbours.
void PageManager::paint(Canvas& canvas, int x, int y)
{
    layoutPending();
    const win::Size size = clientSize();
    canvas.fill(win::Rect(size.width, size.height), theme::named::desk.brush());
    win::Point at;
    _vertical->origin(at);
    _vertical->paint(canvas, at.x, at.y);
    if (showsHorizontalBar()) {
        _horizontal->origin(at);
        _horizontal->paint(canvas, at.x, at.y);
        _sizer->origin(at);
        _sizer->paint(canvas, at.x, at.y);
    }
    {
        win::Canvas::Clip viewport(
            canvas, win::Rect(win::Point(_menuWidth, 0), win::Size(_horizontal->visible(), _vertical->visible())));
        const win::Rect paper = sheet();
        canvas.fill(paper, theme::named::paper.brush());
        canvas.drawShadow(paper);
        if (_document) {
            win::Canvas::Clip clip(canvas, paper);
            bodyOrigin(at, _document);
            _document->paint(canvas, at.x, at.y);
        }
    }
    if (_menuFrames != nullptr) {
        win::Canvas::Clip column(canvas, win::Rect(0, 0, _menuWidth, size.height));
        if (menuBarNeeded()) {
            _menuVertical->origin(at);
            _menuVertical->paint(canvas, at.x, at.y);
        }
        win::Point place(MenuLeft, Margin - _menuVertical->position());
        for (MenuFrame* frame = _menuFrames; frame != nullptr; frame = frame->next()) {
            // With a lightbox up, the pop-up frame is held back and just its place is noted, since
            // the dimming still to come would cover it. The place moves on past it all the same,
            // so the frames below do not shift.
            if (frame == _popupFrame && _lightbox)
                _popupFrameOrigin = place;
            else
                frame->paint(canvas, place.x, place.y);
            frame->advance(place);
        }
    }
    if (_lightbox) {
        dimPage(canvas);
        // Drawn after the dimming, so a pop-up menu opened from the lightbox stays bright, yet
        // still clipped to the menu column.
        if (_popupFrame != nullptr) {
            win::Canvas::Clip column(canvas, win::Rect(0, 0, _menuWidth, size.height));
            _popupFrame->paint(canvas, _popupFrameOrigin.x, _popupFrameOrigin.y);
        }
        const win::Rect box(_lightboxOrigin, _lightboxSize);
        canvas.fill(box, theme::named::paper.brush());
        canvas.drawShadow(box);
        win::Canvas::Clip clip(canvas, box);
        _lightbox->paint(canvas, _lightboxOrigin.x, _lightboxOrigin.y);
    }
    if (Glyph* focus = canvas.focus()) {
        theme::Color* paper = nullptr;
        bool selected = false;
        win::Rect area;
        // The focused glyph names the area it lies in, and the ring is clipped to that, so a field
        // scrolled half out of sight does not leave a ring over the bars.
        focus->background(paper, selected, area);
        win::Canvas::Clip clip(canvas, area);
        win::Rect ring;
        if (focus->focusRect(ring))
            theme::named::focus.draw(canvas, ring);
        if (focus != captureGlyph() && focus->paintsFocus()) {
            focus->origin(at);
            focus->paintFocus(canvas, at.x, at.y);
        }
    }
}

// ---- Hit testing ----------------------------------------------------------------------------

Glyph* PageManager::glyphAt(int x, int y)
{
    // A press that comes before the paint of what was just shown (a question put up by the click
    // before, the pointer still) finds it where it will be drawn, not the page under it.
    layoutPending();
    const win::Size size = clientSize();
    if (x < 0 || y < 0 || x >= size.width || y >= size.height)
        return nullptr;
    // The lightbox is modal for the mouse: a point in the box goes to its body, and a point
    // elsewhere in the window goes to the overlay, so the page below cannot be reached.
    if (_lightbox) {
        const int lx = x - _lightboxOrigin.x, ly = y - _lightboxOrigin.y;
        if (lx >= 0 && ly >= 0 && lx <= _lightboxSize.width && ly <= _lightboxSize.height)
            return _lightbox->glyphAt(lx, ly);
        return _overlay;
    }
    if (x < _menuWidth) {
        if (!menuBarNeeded() || x < _menuWidth - 16) {
            // Undoes the column's origin: the left inset and top margin come off and the scrolled
            // distance is added, which gives a point in the frames' own coordinates.
            const int fx = x - MenuLeft, fy = y + _menuVertical->position() - Margin;
            if (fx < 0 || fx >= _menuWidth - 16 || fy < 0 || _menuFrames == nullptr)
                return nullptr;
            return _menuFrames->glyphAt(fx, fy);
        }
        return _menuVertical->glyphAt(x - _menuWidth + T, y);
    }
    // The strip along the bottom is tested before the right-hand bar, so the corner where the two
    // meet belongs to the sizer.
    if (showsHorizontalBar() && y >= size.height - 16) {
        if (x < size.width - 16)
            return _horizontal->glyphAt(x - _menuWidth, y - (size.height - T));
        return _sizer;
    }
    if (x >= size.width - 16)
        return _vertical->glyphAt(x - size.width + T, y);
    if (!_document)
        return nullptr;
    // The reverse of bodyOrigin for the document. If the origin is at y = 12 and the point at y =
    // 112, dy comes to 100.
    const int dx = x - _menuWidth - Margin + _horizontal->position();
    const int dy = y - Margin - _slackAbove + _vertical->position();
    // contentOf(0) is the content height for a document of no height, so taking it from the real
    // content leaves the document's own height as the limit.
    if (dx < 0 || dy < 0 || dx >= _horizontal->content() - 2 * Margin || dy >= _vertical->content() - contentOf(0))
        return nullptr;
    return _document->glyphAt(dx, dy);
}

// Gathers the links that answer to a key. An open lightbox hides the shortcuts of the document and
// the menus, as it does for the mouse.
void PageManager::collectShortCuts(adt::Set<Link>* links, int key)
{
    if (_lightbox) {
        _lightbox->collectShortCuts(links, key);
        return;
    }
    if (_document)
        _document->collectShortCuts(links, key);
    for (MenuFrame* frame = _menuFrames; frame != nullptr; frame = frame->next())
        frame->body()->collectShortCuts(links, key);
}

// ---- Focus order ----------------------------------------------------------------------------

bool PageManager::mayFocusIn(Glyph* glyph, Body* body)
{
    // Null is refused first, because an empty document or lightbox holder also yields null and
    // would match it.
    return body != nullptr && (body == _document.get() || body == _lightbox.get() || frameOfBody(body) != nullptr);
}

// Steps through the bodies in focus order, with null as both the start and the end: null,
// document, first menu, next menus, null. Without a document the cycle starts at the first menu.
// Under a lightbox it is null, lightbox, null, so tabbing cannot leave the box.
void PageManager::nextBody(Body*& body)
{
    if (_lightbox) {
        body = body == nullptr ? _lightbox.get() : nullptr;
        return;
    }
    if (body == nullptr) {
        body = _document;
        if (body == nullptr && _menuFrames != nullptr)
            body = _menuFrames->body();
        return;
    }
    if (body == _document.get()) {
        body = _menuFrames != nullptr ? _menuFrames->body() : nullptr;
        return;
    }
    MenuFrame* frame = frameOfBody(body);
    body = frame != nullptr && frame->next() != nullptr ? frame->next()->body() : nullptr;
}

// Walks the order of nextBody backwards: null, last menu, earlier menus, document, null. The two
// have to stay mirror images, or tabbing back would not retrace the way forward.
void PageManager::previousBody(Body*& body)
{
    if (_lightbox) {
        body = body == nullptr ? _lightbox.get() : nullptr;
        return;
    }
    if (body == nullptr) {
        MenuFrame* last = lastFrame();
        body = last != nullptr ? static_cast<Body*>(last->body()) : _document.get();
        return;
    }
    if (body == _document.get()) {
        body = nullptr;
        return;
    }
    MenuFrame* frame = frameOfBody(body);
    MenuFrame* before = frame != nullptr ? frame->previous() : nullptr;
    body = before != nullptr ? static_cast<Body*>(before->body()) : _document.get();
}

// ---- Scrolling ------------------------------------------------------------------------------

// Brings [top, bottom) of the view's coordinates into a bar's view with a 32-pixel margin.
void PageManager::scrollBarToShow(ScrollBar* bar, int top, int bottom, int viewStart)
{
    // Both edges are made relative to the start of the bar's view, which for the horizontal bar is
    // the right edge of the menu column and not 0.
    top -= viewStart;
    bottom -= viewStart;
    const int visible = bar->visible();
    if (top <= 31) {
        // With a position of 100 and a target 10 pixels below the top of the view, the bar goes to
        // 100 + 10 - 32 = 78, and the target then stands 32 pixels down.
        bar->setPosition(bar->position() + top - 32);
    } else if (bottom >= visible - 31) {
        // In a view of 400, a target from 300 to 390 needs 390 - 400 + 32 = 22 pixels. The limit
        // of top matters for a target taller than the view: its start stays in sight and the end
        // is cut off.
        const int by = std::min(bottom - visible + 32, top);
        if (by > 0)
            bar->setPosition(bar->position() + by);
    }
}

void PageManager::scrollIntoView(Glyph* glyph)
{
    if (glyph == nullptr)
        return;
    Body* body = nullptr;
    if (!glyph->findEnclosingBody(body))
        return;
    // Made before a bar moves, so that leaving the function by whatever way brings the hover up to
    // date after a scroll.
    ScrollMayChange watch(this);
    win::Rect target;
    // A glyph without a focus rectangle is stood in for by an empty one at its origin, so that
    // point at least comes into view.
    if (!glyph->focusRect(target)) {
        win::Point at;
        glyph->origin(at);
        target = win::Rect(at);
    }
    // The document may need both directions and a menu just the vertical one. The lightbox has no
    // bars, so nothing is scrolled for a glyph inside it.
    if (body == _document.get()) {
        scrollBarToShow(_vertical, target.top, target.bottom, 0);
        scrollBarToShow(_horizontal, target.left, target.right, _menuWidth);
    } else if (body != _lightbox.get() && frameOfBody(body) != nullptr) {
        scrollBarToShow(_menuVertical, target.top, target.bottom, 0);
    }
}

void PageManager::wheelScroll(int delta, int x, int y)
{
    // The bar under the pointer is the one that moves. A usual wheel notch of 120 scrolls by 30
    // pixels, and a positive delta goes towards the top.
    ScrollBar* bar = x < _menuWidth ? static_cast<ScrollBar*>(_menuVertical) : _vertical;
    bar->setPosition(bar->position() - delta / 4);
}

void PageManager::scrollTo(int x, int y)
{
    ScrollMayChange watch(this);
    _horizontal->setPosition(x);
    _vertical->setPosition(y);
}

void PageManager::willMouseDown()
{
    // A press ends the tip, and takes the keyboard focus for the window if it does not have it
    // yet.
    leaveTip();
    Window* page = window();
    if (page != nullptr && page->handle() != 0 && !page->hasFocus())
        page->setFocus();
}

bool PageManager::keyDown(int key)
{
    // Escape asks the lightbox to go, but the key still travels on to the base class, whose result
    // is returned.
    if (_lightbox && key == platform::VK_ESCAPE)
        dismissLightbox();
    return Manager::keyDown(key);
}

// A glyph inside the pop-up menu leaves it open; for another one the frame is removed. The field
// is emptied first, so nothing called during the removal finds a pop-up that is on its way out.
void PageManager::dismissPopups(Glyph* glyph)
{
    if (_popupFrame == nullptr || _popupFrame->contains(glyph))
        return;
    MenuFrame* frame = _popupFrame;
    _popupFrame = nullptr;
    removeMenuFrame(frame);
}

// ---- Auto-scroll ----------------------------------------------------------------------------

void PageManager::startAutoScroll()
{
    // A second start while the timer runs changes nothing, so callers need not keep track. The
    // accumulator is reset so that no distance from an earlier drag is carried over.
    if (_autoScrollTimer != 0 || window() == nullptr || window()->handle() == 0)
        return;
    _autoScrollAccumulator = win::Point();
    window()->setTimer(AutoScrollTimer, 200);
    _autoScrollTimer = AutoScrollTimer;
}

// May be called when no timer runs. The id is reset even if the window is already gone, so that a
// later start is not refused.
void PageManager::stopAutoScroll()
{
    if (_autoScrollTimer == 0)
        return;
    if (window() != nullptr && window()->handle() != 0)
        window()->killTimer(_autoScrollTimer);
    _autoScrollTimer = 0;
}

bool PageManager::timer(uintptr_t id)
{
    // The base class sees the timer first, and this class handles what it leaves.
    if (Manager::timer(id))
        return true;
    if (id == ElectTimer) {
        runElectAction();
        return true;
    }
    if (id == TipTimer) {
        // Window timers repeat until killed, and a tip should come once, so the timer is stopped
        // before the tip is shown.
        if (window() != nullptr && window()->handle() != 0)
            window()->killTimer(TipTimer);
        showTip();
        return true;
    }
    if (id != AutoScrollTimer || _autoScrollTimer == 0 || window() == nullptr)
        return true;
    int x = 0, y = 0;
    platform::WindowSystem::current().pointer(x, y);
    window()->screenToClient(x, y);
    const win::Size size = clientSize();
    // Speed grows with the distance from the view, up to 48 pixels. 20 pixels below the bottom
    // gives -100, and the document moves down by 100 / 4 = 25 at each tick; beyond 48 it is 240 /
    // 4 = 60.
    const int dy = y < 0 ? 5 * std::min(-y, 48) : y > size.height ? -5 * std::min(y - size.height, 48) : 0;
    // The document's left edge is the end of the menu column, so a pointer over the menus already
    // counts as outside and scrolls to the left.
    const int dx = x < _menuWidth ? 5 * std::min(_menuWidth - x, 48)
        : x > size.width          ? -5 * std::min(x - size.width, 48)
                                  : 0;
    if (dx == 0 && dy == 0)
        return true;
    _autoScrollAccumulator.offset(dx, dy);
    // Small distances are saved up over several ticks. At 5 pixels outside, the first tick gives
    // 25 and does nothing; the second makes it 50 and scrolls by 12.
    if (std::abs(_autoScrollAccumulator.y) > 30) {
        _vertical->setPosition(_vertical->position() - _autoScrollAccumulator.y / 4);
        _autoScrollAccumulator.y = 0;
    }
    if (std::abs(_autoScrollAccumulator.x) > 30) {
        _horizontal->setPosition(_horizontal->position() - _autoScrollAccumulator.x / 4);
        _autoScrollAccumulator.x = 0;
    }
    return true;
}

// A full repaint, and the window invalidated at once once it has been painted.
void PageManager::repaintNow()
{
    invalidateAll();
    if (bitmap() != nullptr)
        invalidate();
}

// ---- Content --------------------------------------------------------------------------------

// New content: a double click whose first press brought it reaches nothing, and the hot glyph
// is gone with the old content.
void PageManager::placeContent()
{
    setContentReplaced(true);
    forgetHot();
    leaveTip();
}

// Swaps the document under a paint lock, so the moment without one is not painted. The old
// document is detached before the new one is inserted; if that insertion fails, the result is
// false and the manager is left with no document. Success resets scroll, anchor, slack and the
// followed link, which all belonged to the old document.
bool PageManager::setDocument(Document* document, Glyph* focusHint)
{
    if (document == nullptr)
        return false;
    PaintLock lock(this);
    placeContent();
    if (_document) {
        _document->detachManager(this);
        _document.clear();
    }
    _documentNeedsLayout = true;
    // The focus would otherwise stay on a glyph of the document that has just left.
    setFocus(nullptr);
    if (!document->insertIntoManager(this))
        return false;
    _document = document;
    _initialPlacementPending = true;
    _documentFocusHint = focusHint;
    _initialScroll = win::Point();
    _initialAnchor = LinkAnchor();
    _slackAbove = 0;
    _slackBelow = 0;
    _followed.clear();
    updateTitle();
    repaintNow();
    return true;
}

bool PageManager::setDocumentAt(Document* document, win::Point scroll, Glyph* focusHint, const LinkAnchor& anchor)
{
    if (!setDocument(document, focusHint))
        return false;
    // setDocument resets both of these values, so they have to be written after it and not before.
    _initialScroll = scroll;
    _initialAnchor = anchor;
    return true;
}

namespace {

// The links of a glyph's tree in document order, each with its words.
void linksOf(Glyph* glyph, std::vector<std::pair<Link*, std::string>>& out, Link*& open)
{
    Link* link = nullptr;
    // A link is a marker in the glyph sequence and its words are the text that comes after it, up
    // to an EndOfLink. Link, "Sign ", "up", EndOfLink gives one entry with "Sign up". The open
    // link is passed by reference because its end may be met at another level of the recursion
    // than its start.
    if (glyph->asLink(link)) {
        open = link;
        out.emplace_back(link, std::string());
        return;
    }
    if (dynamic_cast<EndOfLink*>(glyph) != nullptr) {
        open = nullptr;
        return;
    }
    if (auto* text = dynamic_cast<Text*>(glyph)) {
        if (open != nullptr && !out.empty())
            out.back().second += text->text().cString();
        return;
    }
    if (Glyph::Iterate* children = glyph->iterate())
        while (Glyph* child = children->next())
            linksOf(child, out, open);
}

// The entries are plain pointers into the glyph tree, so they are good for as long as the tree is
// left unchanged.
std::vector<std::pair<Link*, std::string>> linksOf(Glyph* glyph)
{
    std::vector<std::pair<Link*, std::string>> found;
    Link* open = nullptr;
    com::AutoreleaseScope scope;
    linksOf(glyph, found, open);
    return found;
}

// The top of a placed link in the window's coordinates.
bool topOf(Link* link, int& top)
{
    // A link that has no rectangles yet has no place; the result is then false and top is left as
    // it was.
    if (link->rects() == nullptr)
        return false;
    win::Point origin;
    link->origin(origin);
    top = origin.y + link->rects()->rect.top;
    return true;
}

}  // namespace

// Remembers the link being followed for followedAnchor. Links in menus or in the lightbox are
// passed over, since a place in the document cannot be described by them.
void PageManager::linkWillAct(Link* link)
{
    if (_document && link != nullptr && link->isInBody(_document))
        _followed = link;
}

// Describes the followed link so that it can be found again in a newly built document: by its
// words, its number among links with the same words, and its height in the window. The result is
// an unset anchor if the link has since left the document.
LinkAnchor PageManager::followedAnchor()
{
    LinkAnchor anchor;
    if (!_followed || !_document || !_followed->isInBody(_document))
        return anchor;
    const std::vector<std::pair<Link*, std::string>> links = linksOf(_document);
    auto followed = std::find_if(links.begin(), links.end(), [&](const std::pair<Link*, std::string>& each) {
        return each.first == _followed.get();
    });
    if (followed == links.end() || !topOf(followed->first, anchor.top))
        return anchor;
    anchor.text = followed->second;
    // Counting stops just before the followed link, so the number starts at 0: the third of three
    // links reading "Details" gets 2.
    anchor.occurrence = int(std::count_if(links.begin(), followed, [&](const std::pair<Link*, std::string>& each) {
        return each.second == anchor.text;
    }));
    return anchor;
}

// Scrolls so that the link described by the anchor stands at the window height it had before. The
// anchor is taken and cleared first, so later layouts do not pull the page back. If no link
// matches, the scroll position stays as it is.
void PageManager::placeAnchor()
{
    const LinkAnchor anchor = _initialAnchor;
    _initialAnchor = LinkAnchor();
    if (!anchor.isSet() || !_document)
        return;
    int occurrence = 0;
    for (const auto& [link, text] : linksOf(_document)) {
        // The counter goes up only for links with the right words, because the second test is
        // skipped when the first one has already decided.
        if (text != anchor.text || occurrence++ != anchor.occurrence)
            continue;
        int top = 0;
        if (!topOf(link, top))
            return;
        // With a position of 0, a link now at 500 that stood at 120 needs a position of 380. If
        // the last possible position is 300, 80 pixels of slack are needed below. A link now at 50
        // gives -70: the position stays 0 and the document moves down by 70.
        const int wanted = _vertical->position() + top - anchor.top;
        const int last = _vertical->content() - _vertical->visible();
        if (wanted < 0)
            _slackAbove = -wanted;
        else if (wanted > last)
            _slackBelow = wanted - last;
        // The content is set again with the new slack before the position, which may lie beyond
        // the old end.
        if (_slackAbove != 0 || _slackBelow != 0)
            _vertical->setContent(contentOf(_document->size().height));
        _vertical->setPosition(std::max(wanted, 0));
        return;
    }
}

// Leaves the manager without a document. The hot glyph, the focus and the title all referred to
// it, so they are renewed as well.
void PageManager::removeDocument()
{
    _followed.clear();
    if (!_document)
        return;
    forgetHot();
    _document->detachManager(this);
    _document.clear();
    updateTitle();
    setFocus(nullptr);
    _documentNeedsLayout = true;
    repaintNow();
}

// Puts a body over the page, replacing a lightbox that is already up. If the new body cannot be
// inserted, the result is false and no lightbox is shown, the old one having gone already.
bool PageManager::showLightbox(Body* body, Glyph* focusHint)
{
    if (body == nullptr)
        return false;
    PaintLock lock(this);
    Glyph* focusOnEntry = nullptr;
    getFocus(focusOnEntry);
    // The focused glyph is read and retained before the focus is cleared, so that closeLightbox
    // can give it back even if nothing else holds it by then.
    com::Retained<Glyph> entry(focusOnEntry);
    placeContent();
    if (_lightbox) {
        _lightbox->detachManager(this);
        _lightbox.clear();
        _focusBeforeLightbox.clear();
    }
    _lightboxNeedsLayout = true;
    setFocus(nullptr);
    if (!body->insertIntoManager(this))
        return false;
    _lightbox = body;
    _lightboxFocusPending = true;
    _lightboxFocusHint = focusHint;
    _focusBeforeLightbox = entry;
    repaintNow();
    return true;
}

void PageManager::closeLightbox()
{
    if (!_lightbox)
        return;
    PaintLock lock(this);
    forgetHot();
    _lightbox->detachManager(this);
    _lightbox.clear();
    // Moved to a local holder, so the field is already empty while setFocus runs and the glyph
    // stays alive through the call. The lightbox is gone by now, so focus can return to the page.
    com::Retained<Glyph> back = _focusBeforeLightbox;
    _focusBeforeLightbox.clear();
    setFocus(back);
    // The page under the pointer is reachable again although the pointer has not moved.
    hoverAtCursor();
    repaintNow();
}

// A PageWindow is given the decision about closing. Another kind of window, or none, closes the
// box at once.
void PageManager::dismissLightbox()
{
    if (auto* page = dynamic_cast<PageWindow*>(window()))
        page->mayCloseLightbox();
    else
        closeLightbox();
}

// Adds a frame after the one that holds the body. A body in no frame gives a null place;
// showPopupMenu passes null and then takes the last frame for the new one, so that has to mean the
// end of the list.
bool PageManager::addMenuAfter(Menu* menu, Body* body)
{
    MenuFrame* frame = MenuFrame::create(menu);
    frame->attachAfter(this, _menuFrames, frameOfBody(body));
    // This is the list's own reference, since create gives none to keep. removeMenuFrame or
    // dealloc gives it back.
    frame->retain();
    _menusNeedLayout = true;
    invalidateAll();
    return true;
}

bool PageManager::addMenuBefore(Menu* menu, Body* body)
{
    MenuFrame* frame = MenuFrame::create(menu);
    frame->attachBefore(this, _menuFrames, frameOfBody(body));
    frame->retain();
    _menusNeedLayout = true;
    invalidateAll();
    return true;
}

void PageManager::showPopupMenu(Menu* menu)
{
    // There is one pop-up frame at a time: an older one is removed before the new one is added at
    // the end.
    dismissPopups(nullptr);
    addMenuAfter(menu, nullptr);
    _popupFrame = lastFrame();
}

void PageManager::removeMenuFrame(MenuFrame* frame)
{
    // A frame that has been taken out already, or belongs to another manager, is left alone;
    // releasing it here would give back a reference this list does not hold.
    if (frame == nullptr || frame->pageManager() != this)
        return;
    forgetHot();
    frame->detach(this, _menuFrames);
    _menusNeedLayout = true;
    if (frame == _popupFrame)
        _popupFrame = nullptr;
    // The release may destroy the frame, so it comes after the last use of the pointer.
    frame->release();
    invalidateAll();
}

void PageManager::removeMenuOfBody(Body* body) { removeMenuFrame(frameOfBody(body)); }

// Puts another menu into the same frame, so its place in the column is kept. Nothing happens if
// the body is in no frame.
void PageManager::replaceMenu(Body* body, Menu* menu)
{
    MenuFrame* frame = body != nullptr ? frameOfBody(body) : nullptr;
    if (frame == nullptr)
        return;
    forgetHot();
    frame->replaceBody(menu);
    _menusNeedLayout = true;
    invalidateAll();
}

void PageManager::removeAllMenus()
{
    // Each removal moves the list head on. This relies on the frames in the list belonging to this
    // manager, as removeMenuFrame would otherwise return without removing one.
    while (_menuFrames != nullptr)
        removeMenuFrame(_menuFrames);
}

ManagerMenuIterate* PageManager::menuIterate() { return com::autorelease(new ManagerMenuIterate(_menuFrames)); }

Glyph* ManagerMenuIterate::next()
{
    MenuFrame* frame = _frame.get();
    if (frame == nullptr)
        return nullptr;
    // The current frame's reference goes to the autorelease pool and the next frame is held before
    // the body is returned. A caller may therefore remove the menu it was just given and go on
    // iterating.
    com::autorelease(_frame.take());
    _frame = frame->next();
    return frame->body();
}

// ---- Pop-up window --------------------------------------------------------------------------

void PageManager::showPopup(Link* link, Body* content)
{
    if (window() == nullptr || window()->handle() == 0)
        return;
    com::Object::assertValid(link, "link", __FILE__, __LINE__);
    com::Object::assertValid(content, "content", __FILE__, __LINE__);
    // One pop-up window at a time. The new one opens a pixel below the link, after the point has
    // been turned from client into screen coordinates.
    closePopup();
    win::Point below;
    link->pointBelow(below);
    window()->clientToScreen(below);
    below.y += 1;
    _popupWindow = PopupWindow::create(this, content, below);
}

// ---- Tips -----------------------------------------------------------------------------------

void PageManager::hoverTip(int x, int y)
{
    Link* link = nullptr;
    {
        // The search object lives just for this block, so the hit test for the tip runs with it in
        // place and later ones do not.
        Link::TipSearch search;
        if (Glyph* glyph = glyphAt(x, y))
            glyph->asLink(link);
    }
    if (link != nullptr && link->tip().isEmpty())
        link = nullptr;
    // Moving within the same link neither restarts the delay nor closes a tip that is already up.
    // Two points without a tip also count as equal, and nothing happens.
    if (link == _tipLink.get())
        return;
    leaveTip();
    if (link == nullptr || window() == nullptr || window()->handle() == 0)
        return;
    _tipLink = link;
    window()->setTimer(TipTimer, TipDelay);
}

void PageManager::leaveTip()
{
    if (!_tipLink)
        return;
    if (window() != nullptr && window()->handle() != 0)
        window()->killTimer(TipTimer);
    // The pop-up window is shared with the page's own pop-ups, so it is closed only if a tip put
    // it there.
    if (_tipShown)
        closePopup();
    _tipShown = false;
    _tipLink.clear();
}

void PageManager::showTip()
{
    // A link gone with its paragraph, or a pop-up of the page's own, shows no tip.
    if (!_tipLink || _tipShown || _tipLink->para() == nullptr || _popupWindow != nullptr)
        return;
    Document* content = Document::create();
    Para* para = Para::create();
    para->appendText(win::Font::plain(1000), _tipLink->tip().cString(), -1);
    content->appendPara(para);
    showPopup(_tipLink, content);
    // showPopup may return without opening a window, so the flag follows the result and not the
    // attempt.
    _tipShown = _popupWindow != nullptr;
}

// Just asks the window to close. The pointer is cleared in popupWindowDidGo, once the window
// reports that it has gone.
void PageManager::closePopup()
{
    if (_popupWindow != nullptr)
        _popupWindow->sendClose();
}

void PageManager::popupWindowDidGo(PopupWindow* popup)
{
    // An old pop-up may report after a newer one has taken its place; the comparison keeps the
    // newer one's pointer.
    if (_popupWindow == popup)
        _popupWindow = nullptr;
}

// ---- Animation ------------------------------------------------------------------------------

std::vector<Body*> PageManager::liveBodies()
{
    std::vector<Body*> bodies;
    // Under a lightbox the page is dimmed, and a bar painted on it directly would stand out
    // bright. Only the box and a pop-up menu, both drawn above the dimming, count as live then.
    if (_lightbox) {
        bodies.push_back(_lightbox.get());
        if (_popupFrame != nullptr && _popupFrame->body() != nullptr)
            bodies.push_back(_popupFrame->body());
        return bodies;
    }
    if (_document)
        bodies.push_back(_document.get());
    for (MenuFrame* frame = _menuFrames; frame != nullptr; frame = frame->next())
        if (frame->body() != nullptr)
            bodies.push_back(frame->body());
    return bodies;
}

// Looks at the same bodies as paintAnimated, so the answer matches what that method would paint.
bool PageManager::hasAnimated()
{
    for (Body* body : liveBodies())
        if (body->firstPercent() != nullptr)
            return true;
    return false;
}

void PageManager::paintAnimated(Canvas& canvas)
{
    for (Body* body : liveBodies()) {
        if (body->firstPercent() == nullptr)
            continue;
        // A bar scrolled out of its body's view must not draw over the bars or the other column.
        win::Rect area;
        bodyArea(area, body);
        win::Canvas::Clip clip(canvas, area);
        for (Glyph* glyph = body->firstPercent(); glyph != nullptr;) {
            Percent* percent = nullptr;
            glyph->asPercent(percent);
            // The next bar is read before tick runs, so the walk does not depend on what the tick
            // does to this one. Only bars whose tick reports a change are painted.
            glyph = percent->nextPercent();
            if (percent->tick())
                paintAnimatedGlyph(canvas, percent);
        }
    }
}

// Updates the progress items in the document, lightbox and menus. Unlike the animation it includes
// a page hidden behind a lightbox, so its figures are current when the box closes. The bodies are
// retained because an update may replace the very body it came from.
void PageManager::refreshProgress()
{
    std::vector<com::Retained<Body>> bodies;
    if (_document)
        bodies.emplace_back(_document.get());
    if (_lightbox)
        bodies.emplace_back(_lightbox.get());
    for (MenuFrame* frame = _menuFrames; frame != nullptr; frame = frame->next())
        if (frame->body() != nullptr)
            bodies.emplace_back(frame->body());
    bool any = false;
    for (const com::Retained<Body>& body : bodies)
        any = any || body->firstProgress() != nullptr;
    // Without progress items it leaves before taking the paint lock, so there is no unlock and no
    // layout that goes with it.
    if (!any)
        return;
    Glyph::PaintLock lock(this);
    for (const com::Retained<Body>& body : bodies) {
        // An update may add or take grids (a caption that rewrites the page): take them first.
        std::vector<com::Retained<Progress>> items;
        for (Glyph* glyph = body->firstProgress(); glyph != nullptr;) {
            Progress* item = nullptr;
            glyph->asProgress(item);
            items.emplace_back(item);
            glyph = item->nextProgress();
        }
        for (const com::Retained<Progress>& item : items)
            item->update();
    }
}

// ---- Elect lists ----------------------------------------------------------------------------

void PageManager::showElect(Link* link, Elect* elect)
{
    if (window() == nullptr || window()->handle() == 0)
        return;
    com::Object::assertValid(link, "link", __FILE__, __LINE__);
    com::Object::assertValid(elect, "elect", __FILE__, __LINE__);
    // A choice still waiting from an earlier list is dropped, together with its timer, before that
    // list is closed. Its closing then finds nothing chosen and starts no action.
    _electChosen.clear();
    _electRow = -1;
    window()->killTimer(ElectTimer);
    closeElect();
    win::Point below;
    link->pointBelow(below);
    window()->clientToScreen(below);
    below.y += 1;
    _electWindow = ElectWindow::open(this, elect, below);
}

void PageManager::closeElect()
{
    if (_electWindow)
        _electWindow->sendClose();
}

// Just notes the choice. It is carried out by runElectAction after the list's window has closed.
void PageManager::setElectAction(Elect* elect, int row)
{
    _electChosen = elect;
    _electRow = row;
}

void PageManager::electWindowDidClose(ElectWindow* electWindow)
{
    // A window that has already been replaced must not clear the holder of its successor.
    if (electWindow == _electWindow.get())
        _electWindow.clear();
    // The action may open pages, lightboxes or another elect: it runs from the loop, once the
    // window's own messages are over.
    if (_electChosen && window() != nullptr && window()->handle() != 0)
        window()->setTimer(ElectTimer, 0);
    else
        _electChosen.clear();
}

void PageManager::runElectAction()
{
    if (window() != nullptr && window()->handle() != 0)
        window()->killTimer(ElectTimer);
    com::Retained<Elect> elect;
    // The choice moves into locals before it runs, because the action may open another list, and
    // showElect resets both fields.
    elect = _electChosen;
    _electChosen.clear();
    const int row = _electRow;
    _electRow = -1;
    if (!elect)
        return;
    try {
        elect->item(row).run();
    } catch (com::Exception& failure) {
        com::Retained<e::Trace> trace(failure.trace());
        // The action runs from a timer, with no caller to catch its failure, so the error is shown
        // on the page itself when the window is a PageWindow.
        if (auto* page = dynamic_cast<PageWindow*>(window()))
            page->showError(trace);
    }
}

// ---- Title ----------------------------------------------------------------------------------

com::String PageManager::title() const
{
    com::String text;
    if (_document)
        text.format("%s - %s (%s)", com::Application::name(), _document->title().cString(), programVersion().cString());
    else
        text.format("%s (%s)", com::Application::name(), programVersion().cString());
    return text;
}

void PageManager::updateTitle()
{
    Window* page = window();
    if (page != nullptr && page->handle() != 0)
        page->setTitle(title());
}

void PageManager::bodyTitleDidChange(Body* body)
{
    // The document's title appears in the window's caption and not in the page layout, so no
    // layout is needed for it.
    if (body != nullptr && body == _document.get()) {
        updateTitle();
        return;
    }
    // A side menu's title may take another number of lines.
    layoutMenus();
    invalidateAll();
}

}  // namespace qv
