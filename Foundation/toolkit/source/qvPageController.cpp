/*
 * Runs one window for a home page and keeps what it shows in step with the fore page of the chain.
 * ForeChanging scopes count changes in _changeDepth, and when the count falls back to 0,
 * updateFore swaps the shown page and rebuild makes its document, menus and thread. A change asked
 * for while the page's thread runs is remembered, and is repeated when the thread ends. Page code
 * called during a build may start another build or move fore, so the flags and _shown are tested
 * again after such calls. Closing goes in rounds: the close is refused until the threads and the
 * heartbeat have ended, and the last of them asks for it again. The list of threads and the
 * heartbeat's slot are changed under _threadLock.
 */
#include "toolkit/qvPageController.h"

#include <algorithm>
#include <exception>

#include "platform/MessageBox.h"
#include "platform/WindowSystem.h"
#include "qvToolkitLinks.h"
#include "system/comProgress.h"
#include "system/comThread.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageManager.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvWrite.h"

namespace qv {

namespace {

constexpr int MenuSpacing = 10;
// Why a way back along the chain cannot be taken while a page's work runs.
const char* const StillWorking = "A page of the chain is still at work: wait until it has done.";

// A title wraps at its blanks in the narrow "Where am I" menu; a word wider than the menu (a class
// name, a long file name) could only be cut at the menu's edge, so it ends in an ellipsis instead.
com::String fitWords(win::Font* font, const com::String& text, int width)
{
    // Works word by word and keeps the blanks. With characters and ellipsis 10 wide and a width of
    // 100, a word of 12 characters is cut to 9 and an ellipsis, which fills the 100 exactly.
    const char* characters = text.cString();
    const int count = text.length();
    constexpr char Ellipsis = char(0x85);
    com::String fitted;
    for (int start = 0; start < count;) {
        int end = start;
        while (end < count && characters[end] != ' ')
            ++end;
        if (font->width(characters + start, end - start) <= width) {
            fitted.appendCharacters(characters + start, end - start);
        } else {
            int kept = end - start;
            // Stops at one character, so a word does not vanish even where the menu is narrower
            // than that character and the ellipsis.
            while (kept > 1 && font->width(characters + start, kept) + font->width(Ellipsis) > width)
                --kept;
            fitted.appendCharacters(characters + start, kept);
            fitted.appendCharacter(Ellipsis);
        }
        for (start = end; start < count && characters[start] == ' '; ++start)
            fitted.appendCharacter(' ');
    }
    return fitted;
}

Page* parentOf(Process* process) { return process != nullptr ? process->parentPage() : nullptr; }

}  // namespace

// ---- Changes of fore ----------------------------------------------------------------------------

ForeChanging::ForeChanging(Page* page) : Page::InteractionLock(page)
{
    // The base class has locked the window's interaction before this runs. A page outside a window
    // leaves _controller empty, and the may methods then refuse.
    PageController* controller = nullptr;
    if (page != nullptr && page->findController(controller))
        _controller = controller;
    enter();
}

// The lock is taken through the page above the process, while the controller is found through the
// process itself.
ForeChanging::ForeChanging(Process* process) : Page::InteractionLock(parentOf(process))
{
    PageController* controller = nullptr;
    if (process != nullptr && process->findController(controller))
        _controller = controller;
    enter();
}

ForeChanging::ForeChanging(PageController* controller)
    : Page::InteractionLock(controller != nullptr ? controller->homePage() : nullptr), _controller(controller)
{
    enter();
}

void ForeChanging::enter()
{
    // Counts the open scopes of this controller. Each constructor calls this once, to match the
    // one decrement in the destructor.
    if (_controller)
        ++_controller->_changeDepth;
}

ForeChanging::~ForeChanging()
{
    // Just the outermost scope updates the display, so a move made of several smaller ones shows
    // its end result and not the stages between.
    if (!_controller || --_controller->_changeDepth != 0)
        return;
    // The interaction lock in the base class is released after this body, so the person cannot act
    // on the window halfway through the update. An exception must not leave a destructor, as that
    // would end the program.
    try {
        _controller->updateFore();
    } catch (com::Exception& failure) {
        if (Page* home = _controller->homePage())
            home->showException(failure);
    } catch (...) {
        // A scope's end cannot fail: what the update could not show stays as it was.
    }
}

// This and the other may methods can have an effect: they may close the lightbox, stop the page's
// thread and store the request for later. Ask just before making the change, and make no change on
// false.
bool ForeChanging::mayBecomeFore(Page* page)
{
    return _controller && _controller->allowChange(PageController::BecomeFore, page, nullptr);
}

bool ForeChanging::mayGoToNextStep(Page* page)
{
    return _controller && _controller->allowChange(PageController::NextStep, page, nullptr);
}

bool ForeChanging::mayGoToPreviousStep(Page* page)
{
    return _controller && _controller->allowChange(PageController::PreviousStep, page, nullptr);
}

bool ForeChanging::mayCancelProcess(Page* page)
{
    return _controller && _controller->allowChange(PageController::CancelProcess, page, nullptr);
}

bool ForeChanging::mayStartProcess(Page* page, Process* process)
{
    return _controller && _controller->allowChange(PageController::StartProcess, page, process);
}

// Passes no page, because a close that has to wait is repeated through the window.
bool ForeChanging::mayClose()
{
    return _controller && _controller->allowChange(PageController::Close, nullptr, nullptr);
}

// Holds back painting alone, without the interaction lock or the change count of ForeChanging.
ContentChanging::ContentChanging(Page& page) : Window::PaintLock(page.findWindow()) {}
ContentChanging::ContentChanging(Page* page) : Window::PaintLock(page != nullptr ? page->findWindow() : nullptr) {}
ContentChanging::ContentChanging(Process* process)
    : Window::PaintLock(process != nullptr ? process->findWindow() : nullptr)
{}

// ---- Life ---------------------------------------------------------------------------------------

PageController::PageController() = default;

PageController::~PageController() = default;

void PageController::dealloc()
{
    // The page may outlive the controller, so its pointer back is cleared first.
    if (_home)
        _home->setController(nullptr);
    // Keeps rebuild and showLightbox from starting anything new while the parts are taken down.
    _closing = true;
    // Threads go before the display and before _window is cleared, because dropping one tells the
    // window to stop watching it.
    dropForeThread();
    dropLightboxThread();
    if (_window != nullptr)
        clearDisplay();
    _boldFont.clear();
    _plainFont.clear();
    _smallFont.clear();
    if (_lightbox) {
        _lightbox->_controller = nullptr;
        _lightbox->_page.clear();
    }
    _lightbox.clear();
    _shown.clear();
    if (_heartbeat)
        _heartbeat->_controller = nullptr;
    _heartbeat.clear();
    _home.clear();
    _waitingPage.clear();
    _waitingProcess.clear();
    _window = nullptr;
    com::Object::dealloc();
}

void PageController::start(Page* home)
{
    com::Object::assertValid(home, "home", __FILE__, __LINE__);
    _home = home;
    // Set before the window is made, so that the page and its steps can already find their
    // controller while makeWindow runs.
    home->setController(this);
    _boldFont = win::Font::bold(1000);
    _plainFont = win::Font::plain(1000);
    _smallFont = win::Font::plainByStep(1);
    PageWindow* window = home->makeWindow(this);
    // Gives back one level of change, if one is open, and shows the first page when that was the
    // last level. It has to follow makeWindow, since updateFore does nothing without a window, and
    // it precedes show, so that the window appears with its content.
    if (_changeDepth > 0 && --_changeDepth == 0)
        updateFore();
    if (window != nullptr)
        window->show();
}

// ---- The window's requests ----------------------------------------------------------------------

void PageController::showError(e::Trace* trace)
{
    // Before a page is shown, and after closing has cleared it, the home page takes the error.
    if (Page* page = _shown ? _shown.get() : _home.get())
        page->showErrorObject(trace);
}

void PageController::windowDidGo(PageWindow* window)
{
    // The comparison keeps a late message from another window from clearing the present one.
    if (window == _window)
        _window = nullptr;
}

void PageController::saveWindowSize(int width, int height)
{
    // The size belongs to the home page and its class, whichever step is on show.
    if (_home)
        _home->saveWindowSize(width, height);
}

void PageController::showHelp()
{
    if (_shown)
        _shown->showHelp();
}

void PageController::showAbout()
{
    if (_shown)
        _shown->showAbout();
}

void PageController::windowWillClose()
{
    if (_home)
        _home->windowWillClose();
}

void PageController::loadWindowSize(int& width, int& height)
{
    if (_home)
        _home->loadWindowSize(width, height);
}

// Decides whether the window may go now, and is called again for each close request. The order is:
// lightbox and fore thread, the pages above the home page, the questions to the lightbox and the
// home page, and last the background work.
void PageController::mayClose(bool& allow)
{
    com::Retained<PageController> keep = this;
    ForeChanging changing(this);
    if (!changing.mayClose()) {
        allow = false;
        return;
    }
    // A target without a page tells the steps that they give way to closing and not to another
    // page. With the home page shown there is nothing above it to revoke.
    if (_home && _shown != _home && !_home->revokeChildProcess(PageToBecomeFore::create(nullptr))) {
        allow = false;
        return;
    }
    // The questions are put once. After they are answered with yes, _closing stays set, and the
    // later rounds just wait for the work to end.
    if (!_closing) {
        if (_lightbox)
            _lightbox->mayClose(allow);
        if (allow && _home)
            _home->mayCloseWindow(allow);
        if (!allow)
            return;
        _closing = true;
    }
    // Declared after the ForeChanging and so released before it: the update at that scope's end
    // runs without the thread lock.
    com::Critical::Enter enter(_threadLock);
    if (_heartbeat) {
        if (_window != nullptr) {
            _window->restore();
            _window->bringToFront();
        }
        // The heartbeat is asked to stop and this close is refused. When it has ended,
        // heartbeatDidFinish leads to closeIfDone, which sends the close again.
        _heartbeat->terminate();
        allow = false;
    }
    if (_threads != nullptr)
        allow = false;
}

// ---- Changes ------------------------------------------------------------------------------------

bool PageController::allowChange(int kind, Page* page, Process* process)
{
    // Decides on a change of fore. An open lightbox has to go first, and when it stays, the change
    // is refused without being remembered.
    if (!dismissLightbox())
        return false;
    if (_foreThread) {
        // For a close, the page can object to having its work stopped. That is asked before the
        // thread is touched, so that a refusal leaves the work running.
        if (kind == Close && _shown) {
            bool allow = true;
            com::Retained<Page> shown = _shown;
            shown->mayStopThreadToClose(allow);
            if (!allow)
                return false;
        }
        _foreThread->terminate();
        // Remembers the request and shows the page as waiting. If Next is chosen while the thread
        // runs, NextStep is stored and refused; when the thread ends, runWaitingAction calls
        // nextStep again, and this time the way is free. A newer request replaces the one before
        // it.
        _waitingKind = kind;
        _waitingPage = page;
        _waitingProcess = process;
        rebuild();
        return false;
    }
    // A change that may go ahead ends the waiting. This also clears the stored request once it has
    // been repeated.
    _waitingKind = NoChange;
    _waitingPage.clear();
    _waitingProcess.clear();
    return true;
}

void PageController::runWaitingAction()
{
    // Taken into local references, because the repeated call passes through allowChange, which
    // clears the members while the page is still in use.
    com::Retained<Page> page = _waitingPage;
    com::Retained<Process> process = _waitingProcess;
    switch (_waitingKind) {
    case BecomeFore: page->becomeFore(); break;
    case NextStep: page->nextStep(); break;
    case PreviousStep: page->previousStep(); break;
    case CancelProcess: page->cancelProcess(); break;
    case StartProcess:
        com::Object::assertValid(process.get(), "_waitingProcess", __FILE__, __LINE__);
        page->startProcess(process);
        break;
    case Close:
        // Goes through the window, so that the whole of mayClose runs again.
        if (_window != nullptr)
            _window->sendClose();
        break;
    default: break;
    }
}

void PageController::dropForeThread() { dropThread(_foreThread); }

void PageController::dropLightboxThread() { dropThread(_lightboxThread); }

// Lets go of a thread whose result is no longer wanted. The slot is emptied before the thread is
// stopped, so checkThreadExpected rejects it from then on and its end is not reported to a page or
// lightbox.
void PageController::dropThread(com::Retained<Thread>& slot)
{
    if (!slot)
        return;
    if (_window != nullptr)
        _window->stopWatchingThread();
    com::Retained<Thread> thread = slot;
    slot.clear();
    thread->terminate();
}

// Brings the shown page in line with the chain and does nothing if it is already right. While the
// window closes, the fore page is null and the waiting document takes its place.
void PageController::updateFore()
{
    if (_window == nullptr || !_home)
        return;
    com::AutoreleaseScope scope;
    com::Retained<PageController> keep = this;
    Page* fore = nullptr;
    if (!_home->forePage(fore) || fore == _shown.get())
        return;
    com::Retained<Page> next = fore;
    // The fore thread worked for the page that is leaving, so it is dropped before the next page
    // can start its own.
    dropForeThread();
    if (_shown) {
        com::Retained<Page> old = _shown;
        // Saved while the old document is still in the window; rebuild reads them when the page is
        // shown again.
        old->setScrollPosition(_window->scrollPosition());
        old->setAnchor(_window->pageManager() != nullptr ? _window->pageManager()->followedAnchor() : LinkAnchor());
        old->didRevokeFore();
        Page* again = nullptr;
        // The old page may have changed the chain in didRevokeFore. The depth is 0 by now, so such
        // a change has run its own update, and this one must not overwrite it.
        if (!_home->forePage(again) || again != next.get())
            return;
    }
    _shown = next;
    // Shown again, the page keeps the link last followed on it where it stood; a refresh of the
    // page shown keeps its position alone.
    _anchorNext = true;
    _readAgainNext = true;
    if (_closing) {
        clearDisplay();
        if (_window != nullptr)
            _window->setDocument(waitingDocument(nullptr), nullptr);
        return;
    }
    rebuild();
}

// ---- Display ------------------------------------------------------------------------------------

void PageController::clearDisplay()
{
    if (_window != nullptr) {
        _window->removeDocument();
        _window->removeAllMenus();
    }
    // The references go together with the menus. writeLocation takes a set _stepsMenu to be one
    // made in the same build, so none may be left from before.
    _locationMenu.clear();
    _stepsMenu.clear();
    _documentMenu.clear();
    _actionMenu.clear();
    _focusMenu.clear();
    _lastMenu.clear();
    _gridMenus.clear();
    // A plain pointer into the document just removed, which must not be used after it.
    _focusedGrid = nullptr;
}

namespace {

// The grids below a glyph, top to bottom.
void collectGrids(Glyph* glyph, std::vector<Grid*>& grids)
{
    // Goes down depth first and adds a grid before its children, so nested grids are found too,
    // and the menus follow the order of the document.
    Grid* grid = nullptr;
    if (glyph->asGrid(grid))
        grids.push_back(grid);
    Glyph::Iterate* children = nullptr;
    if (!glyph->children(children) || children == nullptr)
        return;
    com::Retained<Glyph::Iterate> walk = children;
    while (Glyph* child = walk->next())
        collectGrids(child, grids);
}

}  // namespace

Menu* PageController::gridMenu(Grid* grid) const
{
    for (const auto& entry : _gridMenus)
        if (entry.first == grid)
            return entry.second;
    return nullptr;
}

// Asks the page for a menu for each grid and lists those it gets. Grids without a menu have no
// entry, and the later refreshes pass over them.
void PageController::addGridMenus(Page* page, Document* document)
{
    std::vector<Grid*> grids;
    collectGrids(document, grids);
    for (Grid* grid : grids) {
        com::Retained<Menu> menu = page->makeGridMenu(grid, grid->hasFocus());
        // Set when a build started from within makeGridMenu has finished. The window then shows
        // newer content, and this older build must add nothing more.
        if (_built)
            return;
        if (!menu || page != _shown.get())
            continue;
        if (menu->titleIsDefault())
            menu->setTitle(com::String("Grid Menu"));
        _gridMenus.emplace_back(grid, menu);
        _window->addMenu(menu);
    }
}

// Makes the menu again and swaps it in the same place. If the page gives none, removeWhenNone
// decides whether the old menu goes or stays.
void PageController::remakeGridMenu(Grid* grid, bool hasFocus, bool removeWhenNone)
{
    auto entry =
        std::find_if(_gridMenus.begin(), _gridMenus.end(), [&](const auto& each) { return each.first == grid; });
    if (entry == _gridMenus.end() || !_shown)
        return;
    com::Retained<Menu> menu = _shown->makeGridMenu(grid, hasFocus);
    if (menu) {
        if (menu->titleIsDefault())
            menu->setTitle(com::String("Grid Menu"));
        _window->replaceMenu(entry->second, menu);
        entry->second = menu;
    } else if (removeWhenNone) {
        _window->removeMenu(entry->second);
        _gridMenus.erase(entry);
    }
}

void PageController::refreshGridMenu(Grid* grid)
{
    if (!_shown || !_built || _window == nullptr || gridMenu(grid) == nullptr)
        return;
    Window::PaintLock lock(_window);
    Glyph* focus = nullptr;
    Block* block = nullptr;
    // The focus counts for the grid when it is on the grid itself or inside a block that belongs
    // to it.
    const bool hasFocus = _window->focus(focus) && focus != nullptr &&
        (focus == grid || (focus->findEnclosingBlock(block) && block != nullptr && block->grid() == grid));
    remakeGridMenu(grid, hasFocus, false);
}

void PageController::addMenu(Menu* menu, const char* defaultTitle)
{
    // A title the page chose itself is kept; the default just fills a gap.
    if (menu->titleIsDefault())
        menu->setTitle(com::String(defaultTitle));
    _window->addMenu(menu);
}

// Stands in for the page's own document while a thread winds down. A null page, as when the window
// closes, gets a general title.
Document* PageController::waitingDocument(Page* page)
{
    Document* document = Page::titleDocument(page != nullptr ? page->title() : com::String(WaitingTitle));
    com::Retained<Write> write = Write::create();
    write->setPara(document->lastPara());
    write->nextPara();
    write->plainFont(1000);
    // The progress shows the busy bar of one step while the fore thread winds down.
    com::Progress* progress = write->progress();
    // Without a process object (a bare test) there is no thread to own the step.
    if (progress != nullptr && com::Thread::current() != nullptr) {
        progress->start();
        // The step is the fore node now: its bar is the busy one.
        if (com::Progress* step = progress->nextStepNamed(com::String(WaitingText)))
            step->clearPercent();
    }
    write->close();
    return document;
}

// Writes the path from the home page down through the current step of each process. A page with a
// child process is covered by it and becomes a link back; the last one is where the person is and
// is written in bold.
void PageController::writeLocation()
{
    const bool waiting = _waitingKind != NoChange;
    com::String title, detail;
    _home->getTitle(title, detail);
    Menu* menu = Menu::create(0);
    menu->setTitle(com::String("Where am I"));
    com::Retained<Write> write = Write::create();
    write->newPara(menu, false);
    write->setSpacingBefore(MenuSpacing);
    // The menu's text is as wide as the navigation line in the plain font.
    const int width = win::Font::plain(1000)->width(PageManager::NavigationText);
    auto line = [&](Page* page, const com::String& text, const com::String& small, bool asLink) {
        if (asLink) {
            write->setFont(_plainFont);
            Link* link = write->link(ToolkitLinks::pass());
            link->action().bind(page, &Page::becomeForeFromLink);
            // While a request waits for the thread, the links stay visible but are disabled with a
            // reason.
            if (waiting)
                disableForReason(*link, text, com::String(StillWorking));
            write->textString(fitWords(_plainFont, text, width));
            write->endLink();
        } else {
            write->setFont(_boldFont);
            write->textString(fitWords(_boldFont, text, width));
        }
        if (!small.isEmpty()) {
            write->lineBreak();
            write->setFont(_smallFont);
            write->textString(fitWords(_smallFont, small, width));
        }
    };
    line(_home, title, detail, _home->childProcess() != nullptr);
    Page* step = nullptr;
    for (Process* process = _home->childProcess(); process != nullptr && process->currentStep(step);
         process = step->childProcess()) {
        com::String stepTitle, stepDetail;
        if (process->stepCount() > 1)
            stepDetail.format("Step %d of %d", process->indexOfCurrentStep() + 1, process->stepCount());
        process->getTitle(stepTitle, stepDetail);
        write->nextPara();
        write->setSpacingBefore(MenuSpacing);
        line(step, stepTitle, stepDetail, step->childProcess() != nullptr);
        // Just the innermost process lists its steps, and just when it has more than one.
        if (step->childProcess() == nullptr && process->stepCount() > 1)
            writeSteps(process);
    }
    write->close();
    _window->addMenu(menu);
    _locationMenu = menu;
    _lastMenu = menu;
    // The steps menu was made inside the loop but joins the window here, because it has to stand
    // after the location menu. The last of the two becomes the place after which the focus menu
    // goes.
    if (_stepsMenu) {
        _window->addMenuAfter(_stepsMenu, menu);
        _lastMenu = _stepsMenu;
    }
}

void PageController::writeSteps(Process* process)
{
    const bool waiting = _waitingKind != NoChange;
    Menu* menu = Menu::create(0);
    menu->setTitle(com::String("Steps in Task"));
    com::Retained<Write> write = Write::create();
    write->newPara(menu, false);
    write->setSpacingBefore(MenuSpacing);
    const int current = process->indexOfCurrentStep();
    int index = 0;
    for (Page* step = process->first(); step != nullptr; step = step->next(), ++index) {
        if (index > 0)
            write->nextPara();
        write->setFont(index == current ? _boldFont.get() : _plainFont.get());
        // The number is written whole, however many steps there are.
        write->format("%d. ", index + 1);
        com::String title, detail;
        step->getTitle(title, detail);
        // A link leads back to an earlier step that allows it. The current step, the later ones
        // and those that cannot be revisited are plain text.
        if (index < current && step->canBeRevisited()) {
            Link* link = write->link(ToolkitLinks::pass());
            link->action().bind(step, &Page::becomeForeFromLink);
            if (waiting)
                disableForReason(*link, title, com::String(StillWorking));
            write->textString(title);
            write->endLink();
        } else {
            write->textString(title);
        }
        if (!detail.isEmpty()) {
            write->lineBreak();
            write->setFont(_smallFont);
            write->textString(detail);
        }
    }
    write->close();
    _stepsMenu = menu;
}

void PageController::showCurrentFailure()
{
    if (!_home)
        return;
    try {
        // Throws the exception being handled once more to sort it by type. This works just from
        // within a catch block; called elsewhere, the bare throw would end the program.
        throw;
    } catch (com::Exception& failure) {
        _home->showException(failure);
    } catch (std::exception& failure) {
        _home->showErrorMessage(com::String(failure.what()));
    } catch (...) {
        _home->showErrorMessage(com::String("Unhandled exception"));
    }
}

void PageController::startThread(com::Retained<Thread>& slot, Thread* thread)
{
    // The slot is filled before the thread starts, so that checkThreadExpected and threadDidFinish
    // know the thread from its first moment.
    slot = thread;
    Thread::startOrHold(thread);
    _window->watchThread(thread);
}

// Builds the display of the shown page from nothing: document, location, question, actions, grids,
// options and details, and then the thread. While a request waits, it stops after a waiting
// document and the location menu.
void PageController::rebuild()
{
    if (_window == nullptr || _closing)
        return;
    com::Retained<PageController> keep = this;
    Window::PaintLock lock(_window);
    com::AutoreleaseScope scope;
    try {
        clearDisplay();
        com::Retained<Page> page = _shown;
        // Marks the build as open. If page code called below triggers another rebuild, that one
        // sets the flag on finishing, and this one sees it after the call and gives up.
        _built = false;
        if (!page)
            return;
        const bool waiting = _waitingKind != NoChange;
        // A waiting build does not use up the anchor, so the next full build of the page still
        // gets it.
        const bool anchored = _anchorNext && !waiting;
        if (!waiting)
            _anchorNext = false;
        // Shown again after another page was fore, however the person came back: what the page
        // sent the person to add is read again before the page is built.
        if (!waiting && _readAgainNext) {
            // Cleared before the readers run, so that a rebuild they cause does not read
            // everything a second time.
            _readAgainNext = false;
            page->readLackingAgain();
            // The readers can rebuild the page or bring another one fore, and in both cases this
            // build is out of date.
            if (_built || page != _shown)
                return;
        }
        Glyph* focus = nullptr;
        com::Retained<Document> document = waiting ? waitingDocument(page) : page->makeDocument(focus);
        if (_built || _window == nullptr)
            return;
        if (document && page == _shown) {
            if (document->titleIsDefault())
                document->setTitle(page->title());
            // The stored scroll position is used each time, but the anchor just when the page has
            // come back.
            _window->setDocumentAt(document, page->scrollPosition(), focus, anchored ? page->anchor() : LinkAnchor());
        }
        writeLocation();
        if (waiting) {
            if (page == _shown) {
                // Set before the page is told, so that a refresh it asks for in didBecomeFore
                // finds a finished build; the refreshes of single menus do nothing without it.
                _built = true;
                page->didBecomeFore();
            }
            return;
        }
        if (document && page == _shown && document->hasOwnView()) {
            if (Menu* view = document->viewMenu()) {
                _window->addMenu(view);
                _documentMenu = view;
                _lastMenu = view;
            }
        }
        struct Maker {
            Menu* (Page::*make)();
            const char* title;
        };
        // The order here is the order in the window. The titles are used for menus that bring none
        // of their own.
        const Maker makers[] = {{&Page::makeQuestionMenu, "Question"},
                                {&Page::makeActionMenu, "I would like to"},
                                {&Page::makeOptionsMenu, "Options"},
                                {&Page::makeDetailsMenu, "Details"}};
        for (const Maker& maker : makers) {
            com::Retained<Menu> menu = (page.get()->*maker.make)();
            if (_built)
                return;
            if (menu && page == _shown) {
                addMenu(menu, maker.title);
                if (maker.make == &Page::makeActionMenu)
                    _actionMenu = menu;
                // The focus menu goes after _lastMenu, so it comes below the question and the
                // actions but above the options and details.
                if (maker.make == &Page::makeQuestionMenu || maker.make == &Page::makeActionMenu)
                    _lastMenu = menu;
            }
            // The grids' menus come between the actions and the options.
            if (maker.make == &Page::makeActionMenu && document) {
                addGridMenus(page, document);
                if (_built)
                    return;
            }
        }
        // The thread starts once the document and the menus are in place, and so after the last
        // point where this build could have been given up.
        if (Thread* thread = page->makeThread())
            startThread(_foreThread, thread);
        if (page == _shown) {
            _built = true;
            page->didBecomeFore();
        }
    } catch (...) {
        // A failure in page code becomes an error page on top of the chain and does not reach the
        // window's caller.
        showCurrentFailure();
    }
}

void PageController::refreshActionMenu()
{
    if (!_shown || !_built || _window == nullptr)
        return;
    com::Retained<Menu> old = _actionMenu;
    com::Retained<Menu> menu = _shown->makeActionMenu();
    if (menu) {
        if (menu->titleIsDefault())
            menu->setTitle(com::String("I would like to"));
        // The new menu goes after the nearest one above it that exists: the document's view menu,
        // then the steps, then the location.
        Menu* after = _documentMenu ? _documentMenu.get() : _stepsMenu ? _stepsMenu.get() : _locationMenu.get();
        _window->addMenuAfter(menu, after);
    }
    _actionMenu = menu;
    // Later focus menus are placed after _lastMenu, so it must not go on pointing at the menu
    // removed below.
    if (old && old == _lastMenu)
        _lastMenu = menu;
    if (old)
        _window->removeMenu(old);
}

void PageController::refreshFocusMenu(Glyph* glyph)
{
    // A glyph without the focus has no focus menu on show, so there is nothing to refresh.
    if (_shown && _built && glyph != nullptr && glyph->hasFocus())
        focusDidChange(glyph);
}

void PageController::focusDidChange(Glyph* glyph)
{
    if (_window == nullptr || glyph == nullptr)
        return;
    Body* body = nullptr;
    // Passes over a glyph that lies outside the window's main document, since the menus handled
    // here belong to that document.
    if (!glyph->findEnclosingBody(body) || body == nullptr || body != _window->document())
        return;
    Window::PaintLock lock(_window);
    Grid* grid = nullptr;
    Block* block = nullptr;
    if (!glyph->asGrid(grid) && glyph->findEnclosingBlock(block) && block != nullptr)
        grid = block->grid();
    // A grid the page gave no menu for is treated like no grid at all.
    if (grid != nullptr && gridMenu(grid) == nullptr)
        grid = nullptr;
    // Leaving a grid makes its menu again without focus, and removes it if the page then offers
    // none. Moving within the same grid skips this step, and the menu is just made again with
    // focus below.
    if (_focusedGrid != nullptr) {
        if (_focusedGrid != grid)
            remakeGridMenu(_focusedGrid, false, true);
        _focusedGrid = nullptr;
    }
    if (_focusMenu) {
        _window->removeMenu(_focusMenu);
        _focusMenu.clear();
    }
    if (!_shown)
        return;
    com::Retained<Page> page = _shown;
    if (grid != nullptr) {
        remakeGridMenu(grid, true, false);
        _focusedGrid = grid;
    }
    if (Menu* menu = page->makeFocusMenu(glyph)) {
        if (menu->titleIsDefault())
            menu->setTitle(com::String("Focus Menu"));
        _focusMenu = menu;
        _window->addMenuAfter(menu, _lastMenu);
    }
    // The page hears of the change last, when the menus already match the new focus.
    page->focusDidChange(glyph);
}

// ---- Pages' requests ----------------------------------------------------------------------------

void PageController::showMenuPanel(Menu* menu)
{
    if (_window != nullptr && menu != nullptr)
        _window->showPanel(menu);
}

void PageController::pushPageOnFore(Page* page)
{
    if (_shown)
        _shown->pushPage(page);
}

void PageController::showElect(Link* link, Elect* elect)
{
    if (_window == nullptr || _window->pageManager() == nullptr)
        return;
    com::Object::assertValid(link, "link", __FILE__, __LINE__);
    com::Object::assertValid(elect, "elect", __FILE__, __LINE__);
    _window->pageManager()->showElect(link, elect);
}

void PageController::showPopup(Link* link, Body* content)
{
    if (_window == nullptr || _window->pageManager() == nullptr || _window->handle() == 0)
        return;
    com::Object::assertValid(link, "link", __FILE__, __LINE__);
    com::Object::assertValid(content, "content", __FILE__, __LINE__);
    _window->pageManager()->showPopup(link, content);
}

void PageController::closePopup()
{
    if (_window != nullptr && _window->pageManager() != nullptr)
        _window->pageManager()->closePopup();
}

bool PageController::focus(Glyph*& out)
{
    out = nullptr;
    return _window != nullptr && _window->focus(out);
}

void PageController::stopForeThread()
{
    // Keeps the slot, unlike dropForeThread. When the thread ends it still counts as the fore
    // thread, so the page is told and a waiting request runs.
    if (_foreThread)
        _foreThread->terminate();
}

void PageController::closeWindow()
{
    if (_window != nullptr)
        _window->sendClose();
}

// ---- Lightboxes ---------------------------------------------------------------------------------

void PageController::showLightbox(Lightbox* lightbox, PageToBecomeFore* target,
                                  const com::Closure<Lightbox*, com::Object*, bool&>& completion, com::Object* answer)
{
    if (_window == nullptr || _closing)
        return;
    com::Retained<PageController> keep = this;
    Window::PaintLock lock(_window);
    com::Object::assertValid(lightbox, "lightbox", __FILE__, __LINE__);
    // A lightbox with a page is already on show, here or elsewhere, and its completion must not be
    // overwritten.
    if (lightbox->_page)
        throw e::Assertion("lightbox->_page==0", __FILE__, __LINE__);
    com::Retained<Lightbox> shown = lightbox;
    lightbox->_completion = completion;
    lightbox->_answer = answer;
    lightbox->_pageToBecomeFore = target;
    if (_lightbox)
        closeLightbox(false);
    // Closing the old lightbox runs its own code, which may have opened another one. That one
    // stays, and the new request is dropped.
    if (_lightbox)
        return;
    _lightbox = lightbox;
    lightbox->_page = _shown;
    lightbox->_controller = this;
    showLightboxContent(lightbox);
}

// Makes the document and puts it on the window, and can be called again for the lightbox on show.
// _lightboxContentCurrent does for lightboxes what _built does for pages: it tells an outer call
// that an inner one has finished.
void PageController::showLightboxContent(Lightbox* lightbox)
{
    if (lightbox == nullptr || lightbox != _lightbox.get())
        return;
    com::Retained<PageController> keep = this;
    com::Retained<Lightbox> held = lightbox;
    com::AutoreleaseScope scope;
    try {
        _lightboxContentCurrent = false;
        Glyph* focus = nullptr;
        com::Retained<Document> document = lightbox->makeDocument(focus);
        if (_lightboxContentCurrent || _window == nullptr)
            return;
        // Making the document may have closed or replaced the lightbox, and its content must not
        // be shown then.
        if (_lightbox != lightbox) {
            _lightboxContentCurrent = true;
            return;
        }
        _window->showLightbox(document, focus);
        _lightboxContentCurrent = true;
        if (_lightbox == lightbox) {
            if (Thread* thread = lightbox->makeThread())
                startThread(_lightboxThread, thread);
        }
    } catch (...) {
        showCurrentFailure();
    }
}

// Takes the lightbox away and then settles its target. When it was not accepted, the target's page
// is told that it will not become fore; when it was, the completion runs first and can still
// refuse.
void PageController::closeLightbox(bool accepted)
{
    if (!_lightbox)
        return;
    com::Retained<PageController> keep = this;
    com::Retained<Lightbox> lightbox = _lightbox;
    try {
        lightbox->didClose();
    } catch (...) {
        // The lightbox goes all the same.
    }
    // If didClose itself closed the lightbox, the inner call has done the work, and doing it twice
    // would settle the target twice.
    if (_lightbox != lightbox)
        return;
    com::Retained<Page> shown = _shown;
    {
        Window::PaintLock lock(_window);
        // Detached in full before the completion runs, so that the completion can show another
        // lightbox, or this one again.
        lightbox->_page.clear();
        lightbox->_controller = nullptr;
        _lightbox.clear();
        if (_window != nullptr)
            _window->removeLightbox();
    }
    com::Retained<PageToBecomeFore> target = lightbox->_pageToBecomeFore;
    if (!accepted) {
        if (target && target->page() != nullptr)
            target->page()->becomeForeCancelled();
        return;
    }
    bool accept = true;
    lightbox->runClosure(accept);
    // Moves on just if the completion agreed and did not itself change the page on show, and if
    // the target is another page.
    if (!accept || shown != _shown || !target || target->page() == _shown.get())
        return;
    // A target without a page means that accepting the lightbox closes the window.
    if (target->page() == nullptr) {
        if (_window != nullptr)
            _window->sendClose();
    } else if (_shown && _shown->canReach(target->page())) {
        _shown->giveForeTo(target);
    }
}

bool PageController::dismissLightbox()
{
    if (!_lightbox)
        return true;
    bool allow = true;
    _lightbox->mayClose(allow);
    if (allow) {
        closeLightbox(false);
        // Tested again instead of answering true, since code run by the closing may have opened
        // another lightbox.
        return !_lightbox;
    }
    // The beep tells the person why nothing moved: the lightbox wants to be dealt with first.
    platform::WindowSystem::current().beep(platform::MB_OK);
    return false;
}

bool PageController::hasLightboxThread(Lightbox* lightbox) { return lightbox == _lightbox.get() && _lightboxThread; }

bool PageController::stopLightboxThread(Lightbox* lightbox)
{
    if (!hasLightboxThread(lightbox))
        return false;
    // Keeps the slot, so that the lightbox still hears through threadDidFinish that its thread has
    // ended.
    _lightboxThread->terminate();
    return true;
}

// ---- Threads ------------------------------------------------------------------------------------

bool PageController::hasThreads()
{
    com::Critical::Enter enter(_threadLock);
    return _threads != nullptr;
}

// Lists a running thread at the head of a chain linked through _next. Threads stay on it after
// they are dropped from their slot, which is why closing waits for them too.
void PageController::addThread(Thread* thread)
{
    com::Critical::Enter enter(_threadLock);
    thread->_next = _threads;
    _threads = thread;
    thread->_controller = this;
}

void PageController::removeThread(Thread* thread)
{
    // The thread's reference cleared below may be the last one to this controller, which is still
    // needed for closeIfDone.
    com::Retained<PageController> keep = this;
    {
        com::Critical::Enter enter(_threadLock);
        // Walks over the links and not the threads, so the first one needs no special case. To
        // take B out of A, B, C, the link inside A is made to point at C.
        for (Thread** link = &_threads; *link != nullptr; link = &(*link)->_next)
            if (*link == thread) {
                *link = thread->_next;
                thread->_next = nullptr;
                break;
            }
        if (thread->_controller.get() == this)
            thread->_controller.clear();
    }
    // Called after the block has released the lock, because closeIfDone takes it again.
    closeIfDone();
}

// Sends the close that mayClose refused earlier, once the last thread and the heartbeat are gone.
// The state is read under the lock, but the message goes out after it is released, since mayClose
// takes the same lock.
void PageController::closeIfDone()
{
    bool done = false;
    {
        com::Critical::Enter enter(_threadLock);
        done = _closing && _threads == nullptr && !_heartbeat;
    }
    if (done && _window != nullptr)
        _window->sendClose();
}

// Throws for a thread that has been dropped from both slots, which stops work whose page or
// lightbox has gone.
void PageController::checkThreadExpected(Thread* thread)
{
    if (thread == nullptr || (thread != _foreThread.get() && thread != _lightboxThread.get()))
        throw e::Failure("Thread has been terminated");
}

void PageController::threadDidFinish(Thread* thread, e::Trace* trace)
{
    com::Retained<PageController> keep = this;
    com::Retained<Thread> held = thread;
    // Read before the thread is taken off the list. It marks the trace below, so that
    // Page::threadDidFinish does not show a requested stop as an error.
    const bool stopped = thread->stopRequested() || thread->endedByStop();
    removeThread(thread);
    if (thread == _foreThread.get()) {
        // The slot has to be empty before the waiting request is repeated, or allowChange would
        // find the thread and put the request off again.
        dropForeThread();
        if (trace != nullptr && stopped)
            trace->markTerminated();
        if (_shown) {
            com::Retained<Page> shown = _shown;
            shown->threadDidFinish(trace);
        }
        // Follows the message to the page, so the page can deal with the result while it is still
        // on show. Without a waiting request this does nothing.
        runWaitingAction();
    } else if (thread == _lightboxThread.get()) {
        dropLightboxThread();
        if (_lightbox) {
            com::Retained<Lightbox> lightbox = _lightbox;
            lightbox->threadDidFinish(trace);
        }
    }
}

void PageController::attachHeartbeat(Heartbeat* heartbeat)
{
    com::Critical::Enter enter(_threadLock);
    _heartbeat = heartbeat;
    heartbeat->_controller = this;
}

void PageController::heartbeatBeat(Heartbeat* heartbeat)
{
    // Drops a late beat from a heartbeat that has been detached.
    if (heartbeat == _heartbeat.get() && _home)
        _home->heartbeat();
}

void PageController::heartbeatDidFinish(Heartbeat* heartbeat, e::Trace* trace)
{
    if (heartbeat == nullptr || heartbeat != _heartbeat.get())
        return;
    com::Retained<PageController> keep = this;
    com::Retained<Heartbeat> held = heartbeat;
    {
        // Both directions of the link are cut under the lock. The local reference keeps the
        // heartbeat alive past the clearing.
        com::Critical::Enter enter(_threadLock);
        heartbeat->_controller = nullptr;
        _heartbeat.clear();
    }
    if (_home)
        _home->heartbeatDidEnd(trace);
    // Comes after the home page has been told, so that it hears of the end before the window is
    // asked to close.
    closeIfDone();
}

}  // namespace qv
