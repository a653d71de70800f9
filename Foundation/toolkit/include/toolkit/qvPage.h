// Pages: the screens of the application, chained per window.
//
// The home page is the root of a chain shown by a page controller (qvPageController.h); any page
// may run a child process (qvProcess.h) of step pages below itself, and the fore page, the one
// the window shows, is found by following the child processes down to their current steps.
// Every move of fore is a request that each page losing fore may refuse (mayRevokeFore); the
// operations answer whether the move happened, and the controller may postpone a move while the
// fore page's thread runs. A page is asked nothing about the moves it starts itself
// (WillRevokeForeTemporarily).
//
// A page makes its document and side menus when the controller asks; application pages override
// the virtual operations. The window's size is remembered per page class in the key store,
// under the application's key, "Window\<class name less "Page">".
//
// A page retains its child process; a process retains its steps; a controller its home page.
// GUI thread only.
#pragma once

#include <cstdarg>
#include <functional>
#include <utility>
#include <vector>

#include "containers/comContains.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "system/comClosure.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvWindow.h"
#include "ui/winPoint.h"

namespace qv {

class Document;
class Elect;
class Glyph;
class Grid;
class Heartbeat;
class ItemOfPara;
class Lightbox;
class Link;
class Menu;
class Block;
class Body;
class Page;
class PageController;
class PageWindow;
class Process;
class Thread;

// Where fore goes after a change: a page, or none, which closes the window instead.
class PageToBecomeFore : public com::Object {
public:
    static PageToBecomeFore* create(Page* page);
    void dealloc() override;
    Page* page() const;

private:
    com::Retained<Page> _page;
};

class Page : public com::Object, public com::Contains<Process, Page>::Item {
public:
    // Completion of a pushed page: (parent page, answer, accepted).
    using Completion = com::Closure<Page*, com::Object*, bool&>;

    // Around a move the page starts itself: it gives up fore without being asked.
    class WillRevokeForeTemporarily : public com::DisableCopying {
    public:
        explicit WillRevokeForeTemporarily(Page* page);
        ~WillRevokeForeTemporarily() override;

    private:
        com::Retained<Page> _page;
        bool _saved;
    };

    // Locks on the window of the page's chain (nothing without one).
    class PaintLock : public Window::PaintLock {
    public:
        explicit PaintLock(Page& page);
        explicit PaintLock(Page* page);
    };
    class InteractionLock : public Window::InteractionLock {
    public:
        explicit InteractionLock(Page& page);
        explicit InteractionLock(Page* page);
    };

    explicit Page(const com::String& title);
    ~Page() override;
    void dealloc() override;

    // ---- What application pages override ---------------------------------------------------
    virtual void becomeForeCancelled() {}
    virtual void didBecomeFore() {}
    virtual void focusDidChange(Glyph* glyph) {}
    virtual void heartbeat() {}
    virtual void heartbeatDidEnd(e::Trace* trace) {}
    virtual void showHelp();
    virtual void showAbout();
    // The title document unless overridden; `focus` names a glyph to focus (left alone here).
    virtual Document* makeDocument(Glyph*& focus);
    // A document of the title alone, centred in bold 25 point (titleDocument).
    virtual Document* makeTitleDocument(const com::String& title);
    static Document* titleDocument(const com::String& title);
    virtual Menu* makeDetailsMenu() { return nullptr; }
    virtual Menu* makeFocusMenu(Glyph* glyph) { return nullptr; }
    virtual Menu* makeGridMenu(Grid* grid, bool hasFocus) { return nullptr; }
    virtual Menu* makeActionMenu() { return nullptr; }
    virtual Menu* makeOptionsMenu() { return nullptr; }
    virtual Menu* makeQuestionMenu() { return nullptr; }
    // A thread returned runs while the page is fore.
    virtual Thread* makeThread() { return nullptr; }
    virtual void getTitle(com::String& title, com::String& detail);
    virtual void willRefresh() {}
    virtual void didRevokeFore() {}
    virtual bool canBeRevisited() { return true; }
    virtual void stepUndone() {}
    virtual void mayRevokeFore(bool& allow, PageToBecomeFore* target) {}
    // Pushes an error page for a trace, unless its first line tells of a stop request.
    virtual void threadDidFinish(e::Trace* trace);
    virtual void mayCloseWindow(bool& allow) {}
    // The window is to close while this fore page's thread runs, which the close stops first. The
    // page may refuse (allow = false) to ask the person before; agreed, it closes the window again.
    virtual void mayStopThreadToClose(bool& allow) {}
    // A stored size is used only when both values are integers from 1 to 32767.
    virtual void saveWindowSize(int width, int height);
    virtual void windowWillClose() {}
    virtual void loadWindowSize(int& width, int& height);
    virtual PageWindow* makeWindow(PageWindow::Content* content);
    // The name the window size is stored under, less a trailing "Page": the class's own name
    // (without namespaces) from its run-time type, unless the class gives one.
    virtual com::String className() const;

    // ---- The chain ---------------------------------------------------------------------------
    com::String title();
    bool parentProcess(Process*& out) const;
    bool parentPage(Page*& out) const;
    bool homePage(Page*& out);
    bool findController(PageController*& out);
    bool findControllerViaProcess(PageController*& out);
    PageWindow* findWindow();
    // The width a paragraph of the page's document is laid out in at its window's present size;
    // 0 without a window.
    int bodyTextWidth();
    bool forePage(Page*& out);
    bool isFore();
    bool isCurrentStep();
    bool isForeStep();
    bool hasAncestor(Page* page);
    bool hasHeartbeat();
    Process* childProcess() const { return _childProcess; }
    PageController* controller() const { return _controller; }
    void setController(PageController* controller) { _controller = controller; }
    win::Point scrollPosition() const { return _scrollPosition; }
    void setScrollPosition(win::Point position) { _scrollPosition = position; }
    // The link of the page followed last, where it stood as the page stopped being shown: shown
    // again, the page is scrolled so that the link stands there, however the sections above it
    // came and went meanwhile, and a click aimed where it stood still finds it.
    const LinkAnchor& anchor() const { return _anchor; }
    void setAnchor(const LinkAnchor& anchor) { _anchor = anchor; }
    bool revokingTemporarily() const { return _revokingTemporarily; }
    // A part of the page that found nothing to offer and sends the person to add it (a list with
    // no row to choose, beside the link to where its rows are kept) is read again before the page
    // is next built once another page was fore, whichever way the person came back: "Where am I",
    // Back, or the return of the page it opened. Asked as the part is written; one part (its key)
    // is read once however often it was written. The controller reads them as the page is shown
    // again, so that no page can leave them unread.
    void readAgainWhenShown(const void* part, std::function<void()> readAgain);
    // Whether a part of the page, as last built, waits to be read again.
    bool readsAgainWhenShown() const { return !_lacking.empty(); }
    // Reads those parts again, each once, and forgets them (the controller, the page shown again).
    void readLackingAgain();
    // The key-store sub-key of the window size: "Window\" and the class name less "Page".
    com::String windowSizeKey() const;

    // ---- Moving fore -------------------------------------------------------------------------
    bool becomeFore();
    void becomeForeFromLink(Link* link) { becomeFore(); }
    bool nextStep();
    bool previousStep();
    bool firstStep();
    bool cancelProcess();
    // Asserts "process!=0" and "process->hasGotAtLeastOneStep()".
    bool startProcess(Process* process);
    bool pushPage(Page* page);
    bool pushPageOnFore(Page* page);
    bool pushPageForAnswer(Page* page, const Completion& completion, com::Object* answer);
    bool pushPageThenPreviousStep(Page* page);
    bool giveForeTo(PageToBecomeFore* target);
    bool completeProcess(PageToBecomeFore* target, Process* process);
    bool revokeChildProcess(PageToBecomeFore* target);
    bool abandonChildProcess(PageToBecomeFore* target);
    bool agreesToRevokeFore(PageToBecomeFore* target);
    bool canReach(Page* page);

    // ---- Showing things on the window --------------------------------------------------------
    void refresh();
    void refreshFocusMenu(Glyph* glyph);
    void refreshActionMenu();
    void refreshGridMenu(Grid* grid);
    // Asserts "lightbox".
    void showLightbox(Lightbox* lightbox, PageToBecomeFore* target);
    void showLightboxForAnswer(Lightbox* lightbox, const com::Closure<Lightbox*, com::Object*, bool&>& completion,
                               com::Object* answer, PageToBecomeFore* target);
    void showElect(Link* link, Elect* elect);
    void showPopup(Link* link, Body* content);
    void closePopup();
    bool focus(Glyph*& out);
    // The block enclosing the focused glyph, while the page is fore.
    bool focusedBlock(Block*& out);
    void stopThread();
    // Asserts "heartbeat", "_controller" and "_heartbeat==0".
    void startHeartbeat(Heartbeat* heartbeat);
    void showAttention(const com::String& text);
    void showAttentionFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void showAttentionLines(e::Trace* trace);
    void showAttentionForException(const com::Exception& exception);
    void showMenuPanel(Menu* menu);
    void showErrorMessage(const com::String& text);
    void showException(const com::Exception& exception);
    void showErrorObject(e::Trace* trace);
    void closeWindow();
    // Makes the page the home page of a new window; failures show in a message box.
    void startToInteract();

    // An "Attention" panel of text lines (shared with lightboxes).
    static Menu* attentionPanel(e::Trace* lines);

private:
    void thenPreviousStep(Page* parent, com::Object* answer, bool& accepted) { previousStep(); }

    win::Point _scrollPosition;
    LinkAnchor _anchor;
    com::Retained<Process> _childProcess;
    PageController* _controller = nullptr;
    com::String _title;
    bool _revokingTemporarily = false;
    std::vector<std::pair<const void*, std::function<void()>>> _lacking;
};

}  // namespace qv
