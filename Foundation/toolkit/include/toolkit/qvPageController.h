// The page controller: one page chain shown in one page window. It owns the home page, builds
// the window's content for the fore page (its document and the side menus "Where am I", "Steps
// in Task", "Question", "I would like to", "Options", "Details" and, on focus, "Focus Menu"),
// runs the fore page's thread, and answers the window's requests.
//
// Every change of fore runs inside ForeChanging scopes; when the last one ends the window shows
// the new fore page, once. While the fore page's thread runs, a change is postponed: the thread
// is asked to stop, the window shows a waiting document, and the change (the last one asked for)
// is carried out when the thread has ended. Lightboxes, page threads and the heartbeat are the
// controller's too (qvLightbox.h).
//
// The window retains the controller through its content; the controller does not retain the
// window. GUI thread only, but for the thread list, which its lock guards.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/comCritical.h"
#include "core/comObject.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvPageWindow.h"
#include "ui/winFont.h"

namespace qv {

class Grid;
class PageController;

// A change of fore: it locks interaction on the window and, when the last scope of a controller
// ends, the window shows the fore page.
class ForeChanging : public Page::InteractionLock {
public:
    explicit ForeChanging(Page* page);
    explicit ForeChanging(Process* process);
    explicit ForeChanging(PageController* controller);
    ~ForeChanging() override;

    bool mayBecomeFore(Page* page);
    bool mayGoToNextStep(Page* page);
    bool mayGoToPreviousStep(Page* page);
    bool mayCancelProcess(Page* page);
    bool mayStartProcess(Page* page, Process* process);
    bool mayClose();
    PageController* controller() const { return _controller; }

private:
    void enter();
    com::Retained<PageController> _controller;
};

// A paint lock on the window of a page, held while application code rewrites a shown document.
class ContentChanging : public Window::PaintLock {
public:
    explicit ContentChanging(Page& page);
    explicit ContentChanging(Page* page);
    explicit ContentChanging(Process* process);
};

class PageController : public com::Object, public PageWindow::Content {
public:
    enum Change {
        NoChange = 0,
        BecomeFore = 1,
        NextStep = 2,
        PreviousStep = 3,
        CancelProcess = 4,
        StartProcess = 5,
        Close = 6
    };
    static constexpr const char* WaitingTitle = "Waiting...";
    static constexpr const char* WaitingText = "Waiting for background threads to complete...";

    PageController();
    ~PageController() override;
    void dealloc() override;

    // ---- The window's content --------------------------------------------------------------
    void showError(e::Trace* trace) override;
    void focusDidChange(Glyph* focus) override;
    bool dismissLightbox() override;
    void mayClose(bool& allow) override;
    void setWindow(PageWindow* window) override { _window = window; }
    void windowDidGo(PageWindow* window) override;
    void saveWindowSize(int width, int height) override;
    void showHelp() override;
    void showAbout() override;
    void windowWillClose() override;
    void loadWindowSize(int& width, int& height) override;

    // ---- For pages --------------------------------------------------------------------------
    // Asserts "home".
    void start(Page* home);
    bool allowChange(int kind, Page* page, Process* process);
    void runWaitingAction();
    void updateFore();
    void rebuild();
    void refreshActionMenu();
    void refreshFocusMenu(Glyph* glyph);
    void refreshGridMenu(Grid* grid);
    void showMenuPanel(Menu* menu);
    void pushPageOnFore(Page* page);
    void showElect(Link* link, Elect* elect);
    void showPopup(Link* link, Body* content);
    void closePopup();
    bool focus(Glyph*& out);
    void stopForeThread();
    void closeWindow();

    // ---- Lightboxes, threads, heartbeat (qvLightbox.h) ------------------------------------------
    void showLightbox(Lightbox* lightbox, PageToBecomeFore* target,
                      const com::Closure<Lightbox*, com::Object*, bool&>& completion, com::Object* answer);
    void showLightboxContent(Lightbox* lightbox);
    void closeLightbox(bool accepted);
    bool hasLightboxThread(Lightbox* lightbox);
    bool stopLightboxThread(Lightbox* lightbox);
    void addThread(Thread* thread);
    void removeThread(Thread* thread);
    void threadDidFinish(Thread* thread, e::Trace* trace);
    // Throws e::Failure "Thread has been terminated" for a thread no longer expected.
    void checkThreadExpected(Thread* thread);
    void attachHeartbeat(Heartbeat* heartbeat);
    void heartbeatBeat(Heartbeat* heartbeat);
    void heartbeatDidFinish(Heartbeat* heartbeat, e::Trace* trace);

    // ---- State ------------------------------------------------------------------------------
    bool isClosing() const { return _closing; }
    PageWindow* window() const { return _window; }
    Page* homePage() const { return _home; }
    Page* shownPage() const { return _shown; }
    Thread* foreThread() const { return _foreThread; }
    Thread* lightboxThread() const { return _lightboxThread; }
    Heartbeat* heartbeat() const { return _heartbeat; }
    Lightbox* lightbox() const { return _lightbox; }
    int waitingKind() const { return _waitingKind; }
    int changeDepth() const { return _changeDepth; }
    Menu* locationMenu() const { return _locationMenu; }
    Menu* stepsMenu() const { return _stepsMenu; }
    Menu* actionMenu() const { return _actionMenu; }
    Menu* focusMenu() const { return _focusMenu; }
    // The menu shown for a grid of the document, or null.
    Menu* gridMenu(Grid* grid) const;
    Grid* focusedGrid() const { return _focusedGrid; }
    bool hasThreads();

    // The document shown while a change waits for the fore page's thread, or while closing.
    Document* waitingDocument(Page* page);

private:
    friend class ForeChanging;
    void dropForeThread();
    void dropLightboxThread();
    void dropThread(com::Retained<Thread>& slot);
    void clearDisplay();
    void addMenu(Menu* menu, const char* defaultTitle);
    void writeLocation();
    void writeSteps(Process* process);
    // Shows the exception being handled on the home page as an error page.
    void showCurrentFailure();
    void startThread(com::Retained<Thread>& slot, Thread* thread);
    void closeIfDone();
    void addGridMenus(Page* page, Document* document);
    // Remakes a grid's menu; a menu returned replaces the old one, none removes it when asked.
    void remakeGridMenu(Grid* grid, bool hasFocus, bool removeWhenNone);

    bool _closing = false;
    // The next build shows a page that became fore: its anchor is put back.
    bool _anchorNext = false;
    // The next build shows a page that became fore: the parts it lacked are read again.
    bool _readAgainNext = false;
    com::Critical _threadLock;
    bool _built = true;
    com::Retained<Menu> _focusMenu;
    com::Retained<Menu> _lastMenu;
    com::Retained<win::Font> _boldFont;
    com::Retained<win::Font> _plainFont;
    com::Retained<win::Font> _smallFont;
    com::Retained<Page> _shown;
    int32_t _changeDepth = 1;
    com::Retained<Thread> _foreThread;
    Thread* _threads = nullptr;
    com::Retained<Heartbeat> _heartbeat;
    com::Retained<Page> _home;
    com::Retained<Menu> _actionMenu;
    com::Retained<Lightbox> _lightbox;
    bool _lightboxContentCurrent = true;
    com::Retained<Thread> _lightboxThread;
    com::Retained<Menu> _documentMenu;
    com::Retained<Menu> _stepsMenu;
    int32_t _waitingKind = NoChange;
    com::Retained<Page> _waitingPage;
    com::Retained<Process> _waitingProcess;
    com::Retained<Menu> _locationMenu;
    std::vector<std::pair<Grid*, com::Retained<Menu>>> _gridMenus;
    Grid* _focusedGrid = nullptr;
    PageWindow* _window = nullptr;
};

}  // namespace qv
