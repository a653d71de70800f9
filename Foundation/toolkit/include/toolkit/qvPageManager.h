// The manager of a page window: the fore page's document as a sheet of paper on the desk with
// its horizontal and vertical scroll bars and the corner box, the column of side menus on the
// left (each in a menu frame) with its own bar, a transient pop-up menu frame, and a lightbox: a
// modal body drawn above the dimmed page, with an overlay that catches every press outside it.
// It keeps the window title, scrolls glyphs into view, scrolls for the wheel and auto-scrolls
// drags beyond the view.
//
// It retains the document, the lightbox, the focus hints, the bars, the overlay, its dimming
// bitmap and, through the frame list, the menu frames. GUI thread only.
#pragma once

#include <string>
#include <vector>

#include "toolkit/qvManager.h"
#include "toolkit/qvMenuFrame.h"
#include "toolkit/qvScroll.h"
#include "toolkit/qvSect.h"

namespace qv {

class Elect;
class ElectWindow;
class PageManager;
class PopupWindow;

// Where a link of a document stood in the window: told from the other links by its words and the
// number of links of the same words before it, so that the document written again (sections come
// and gone above it) can be scrolled to put it back in its place. occurrence -1 is none.
struct LinkAnchor {
    std::string text;
    int occurrence = -1;
    int top = 0;
    bool isSet() const { return occurrence >= 0; }
};

// Covers everything outside a lightbox: the wait cursor, and a press dismisses the lightbox.
class Overlay : public Glyph {
public:
    explicit Overlay(PageManager* manager) : _manager(manager) {}
    void background(theme::Color*& paper, bool& selected, win::Rect& area) override;
    void setCursor(int x, int y) override;
    void paint(Canvas& canvas, int x, int y) override {}
    bool manager(Manager*& out) override;
    Glyph::Capture* mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y) override;
    void origin(win::Point& out) override { out = win::Point(); }
    Glyph* glyphAt(int x, int y) override { return this; }

private:
    PageManager* _manager;
};

// The menus of a page manager's frames, top to bottom; it holds the frame it is at.
class ManagerMenuIterate : public Glyph::Iterate {
public:
    explicit ManagerMenuIterate(MenuFrame* first) : _frame(first) {}
    // The next frame's menu, or null at the end.
    Glyph* next() override;

private:
    com::Retained<MenuFrame> _frame;
};

class PageManager : public Manager {
public:
    static constexpr int Margin = 10;
    static constexpr int MenuLeft = 13;
    static constexpr int DimmingAlpha = 0x66;
    static constexpr int LightboxMinimum = 50;
    static constexpr uintptr_t AutoScrollTimer = 1;
    // Runs a chosen elect item from the loop, once its window has gone.
    static constexpr uintptr_t ElectTimer = 3;
    // Shows the tip of the link the mouse rests on, this long after it came there.
    static constexpr uintptr_t TipTimer = 4;
    static constexpr int TipDelay = 500;
    static constexpr const char* NavigationText = "First - Prev - Record - Next - Last";

    // Recomputes the hot glyph and the cursor at the mouse when a scroll position changed over
    // its scope. Asserts "_manager!=0".
    class ScrollMayChange : public com::DisableCopying {
    public:
        explicit ScrollMayChange(PageManager* manager);
        ~ScrollMayChange() override;

    private:
        int _horizontal;
        PageManager* _manager;
        int _menu;
        int _vertical;
    };

    static PageManager* create(Window* window);
    explicit PageManager(Window* window);
    void dealloc() override;

    // ---- Content ----------------------------------------------------------------------------
    bool setDocument(Document* document, Glyph* focusHint);
    // The document at the scroll position; with an anchor whose link the document holds, scrolled
    // further so that the link stands where the anchor says, the page not moving under it.
    bool setDocumentAt(Document* document, win::Point scroll, Glyph* focusHint, const LinkAnchor& anchor = {});
    // The link of the document followed last, where it stands now; none when the last link
    // followed is not the document's.
    LinkAnchor followedAnchor();
    void removeDocument();
    Document* document() const { return _document; }
    bool showLightbox(Body* body, Glyph* focusHint);
    void closeLightbox();
    void dismissLightbox();
    Body* lightbox() const { return _lightbox; }
    bool addMenuAfter(Menu* menu, Body* body);
    bool addMenuBefore(Menu* menu, Body* body);
    void showPopupMenu(Menu* menu);
    void removeMenuFrame(MenuFrame* frame);
    void removeMenuOfBody(Body* body);
    bool findFrameOfBody(MenuFrame*& out, Body* body);
    MenuFrame* lastFrame();
    MenuFrame* firstFrame() const { return _menuFrames; }
    MenuFrame* popupFrame() const { return _popupFrame; }
    void replaceMenu(Body* body, Menu* menu);
    // A new autoreleased iterator over the frames' menus.
    ManagerMenuIterate* menuIterate();
    void removeAllMenus();
    win::Point scrollPosition() const;
    void updateTitle();
    // Opens a pop-up window showing the content below the link (asserts "link" and "content");
    // nothing without a window.
    void showPopup(Link* link, Body* content);
    void closePopup();
    PopupWindow* popupWindow() const { return _popupWindow; }
    // The pop-up window went: it is forgotten.
    void popupWindowDidGo(PopupWindow* window);
    // Opens an elect list below the link (asserts "link" and "elect"), in place of the one
    // shown before; a choice not yet run is dropped. Nothing without a window.
    void showElect(Link* link, Elect* elect);
    void closeElect();
    ElectWindow* electWindow() const { return _electWindow; }
    // The elect window's choice, run once the window has gone.
    void setElectAction(Elect* elect, int row);
    void electWindowDidClose(ElectWindow* window);
    // A link with a tip under the mouse, greyed or not, shows its tip in a pop-up below it once
    // the mouse has rested there (TipTimer); moving off, leaving the window, a press or new
    // content closes it. A pop-up a page opened is left alone.
    void hoverTip(int x, int y) override;
    void leaveTip() override;
    Link* tipLink() const { return _tipLink; }
    bool showsTip() const { return _tipShown; }
    void startAutoScroll();
    void stopAutoScroll();
    bool isAutoScrollTimer(uintptr_t id) const { return id == AutoScrollTimer; }
    bool isAutoScrollOff() const { return _autoScrollTimer == 0; }
    // Where a frame of the list lies in the client area.
    void frameOrigin(win::Point& out, MenuFrame* frame);
    // The title the window takes: "%s - %s (%s)", or "%s (%s)" without a document.
    com::String title() const;

    // ---- Geometry ---------------------------------------------------------------------------
    int menuWidth() const { return _menuWidth; }
    Horizontal* horizontal() const { return _horizontal; }
    Vertical* vertical() const { return _vertical; }
    Vertical* menuVertical() const { return _menuVertical; }
    Sizer* sizer() const { return _sizer; }
    Overlay* overlay() const { return _overlay; }
    win::Point lightboxOrigin() const { return _lightboxOrigin; }
    win::Size lightboxSize() const { return _lightboxSize; }
    bool menuBarNeeded() const { return _menuVertical->content() >= _menuVertical->visible(); }
    // The sheet of paper the document lies on, in client coordinates.
    win::Rect sheet() const;
    // The width a paragraph of the document's body is laid out in at the present size: the
    // document's width (the view less its margins) less the document's own margins; 0 before the
    // window has a size.
    int bodyTextWidth() const;

    // ---- Manager and glyph operations --------------------------------------------------------
    using Manager::paint;
    void paint(Canvas& canvas, int x, int y) override;
    void collectShortCuts(adt::Set<Link>* links, int key) override;
    bool keyDown(int key) override;
    void cancelMode() override
    {
        closePopup();
        closeElect();
    }
    void measure() override;
    void originOfHorizontal(win::Point& out, Horizontal* bar) override;
    void originOfSizer(win::Point& out, Sizer* sizer) override;
    void originOfVertical(win::Point& out, Vertical* bar) override;
    Glyph* glyphAt(int x, int y) override;
    void bodyNeedsLayout(Body* body) override;
    bool mayFocusIn(Glyph* glyph, Body* body) override;
    void dismissPopups(Glyph* glyph) override;
    void bodyArea(win::Rect& out, Body* body) override;
    // The percent bars of the document and the side menus move on every tick; behind a
    // lightbox the page is dimmed and still, so then only the lightbox's bars (and those of a
    // pop-up frame, drawn above the dimming) move.
    void paintAnimated(Canvas& canvas) override;
    bool hasAnimated() override;
    // The progress grids of the document, the lightbox and the side menus take their queued
    // changes (every tenth tick).
    void refreshProgress() override;
    void scrollIntoView(Glyph* glyph) override;
    void willMouseDown() override;
    void linkWillAct(Link* link) override;
    void wheelScroll(int delta, int x, int y) override;
    void bodyOrigin(win::Point& out, Body* body) override;
    void willUnlockPaint() override;
    void scrollTo(int x, int y) override;
    void nextBody(Body*& body) override;
    void previousBody(Body*& body) override;
    bool showsHorizontalBar() override;
    void themeDidChange() override;
    bool timer(uintptr_t id) override;
    void bodyTitleDidChange(Body* body) override;
    void resize(int width, int height) override;

private:
    void computeMenuWidth();
    // The first layout's anchor: the vertical position moved by as much as its link stands from
    // where it stood (nothing when the document lacks the link); where the scroll bar cannot go so
    // far, blank paper above or below the document makes up the difference.
    void placeAnchor();
    // The scroll content of a document of the height: the margins and the blank paper.
    int contentOf(int documentHeight) const { return documentHeight + 2 * Margin + _slackAbove + _slackBelow; }
    // The bodies the window shows undimmed, whose bars animate.
    std::vector<Body*> liveBodies();
    void layoutMenus();
    void layoutLightbox();
    // What was shown but not laid out yet (a question over the page, a document or menus built
    // again), laid out as the next paint would: a press hit-tests what the person sees once drawn,
    // though it came before the paint.
    void layoutPending();
    void placeContent();
    void repaintNow();
    void scrollBarToShow(ScrollBar* bar, int top, int bottom, int viewStart);
    MenuFrame* frameOfBody(Body* body);
    void dimPage(Canvas& canvas);
    void runElectAction();
    void showTip();
    int viewportHeight() const { return _vertical->visible(); }

    com::Retained<Document> _document;
    bool _documentNeedsLayout = false;
    bool _initialPlacementPending = false;
    com::Retained<Glyph> _documentFocusHint;
    win::Point _initialScroll;
    LinkAnchor _initialAnchor;
    // Blank paper above and below the document, kept until another document is shown: what a
    // section gone (or come) above the anchor's link took, on a page scrolled to its end.
    int _slackAbove = 0;
    int _slackBelow = 0;
    com::Retained<Link> _followed;
    MenuFrame* _menuFrames = nullptr;
    com::Retained<Horizontal> _horizontal;
    com::Retained<Body> _lightbox;
    bool _lightboxNeedsLayout = false;
    win::Point _lightboxOrigin;
    win::Size _lightboxSize;
    bool _lightboxFocusPending = false;
    com::Retained<Glyph> _lightboxFocusHint;
    com::Retained<Glyph> _focusBeforeLightbox;
    MenuFrame* _popupFrame = nullptr;
    win::Point _popupFrameOrigin;
    bool _menusNeedLayout = false;
    com::Retained<Vertical> _menuVertical;
    com::Retained<Overlay> _overlay;
    com::Retained<win::Bitmap> _overlayBitmap;
    PopupWindow* _popupWindow = nullptr;
    com::Retained<ElectWindow> _electWindow;
    com::Retained<Elect> _electChosen;
    int32_t _electRow = -1;
    com::Retained<Link> _tipLink;
    bool _tipShown = false;
    com::Retained<Sizer> _sizer;
    uintptr_t _autoScrollTimer = 0;
    win::Point _autoScrollAccumulator;
    com::Retained<Vertical> _vertical;
    int32_t _menuWidth = 0;
};

}  // namespace qv
