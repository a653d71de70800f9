/*
 * Pages form a chain: a home page holds the controller of a window, a page may have one child
 * process, and a process has a current step that is again a page. The questions about the chain
 * walk up to the page with a controller, or down through child processes to the fore page. A move
 * first asks a ForeChanging scope or the parent process for leave, then changes the chain, and the
 * end of the outermost scope lets the controller show what is fore by then. Requests to show
 * something are passed to the controller, most of them just while the page is fore. The window's
 * size is stored under a key made from the page's class name.
 */
#include "toolkit/qvPage.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <typeinfo>

#include "platform/MessageBox.h"
#include "system/comApplication.h"
#include "system/comRegistry.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvWrite.h"

namespace qv {

namespace {

constexpr int AttentionSpacing = 10;

void assertThis(const Page* page) { com::Object::assertValid(page, "this", __FILE__, __LINE__); }

// A stored size dimension, or nothing: the key may hold another kind of value, or one no window
// can have, and neither may keep the window from opening.
bool storedDimension(com::Registry* key, const char* name, int& out)
{
    // Writes out on success alone, so the caller's value stays as it was when the key lacks the
    // name, holds another type or holds a number outside 1 to 32767.
    int32_t value = 0;
    try {
        if (!key->getInteger(value, com::String(name)))
            return false;
    } catch (const com::Exception&) {
        return false;
    }
    if (value < 1 || value > 32767)
        return false;
    out = value;
    return true;
}

// Callers open an AutoreleaseScope first, so that the key made here goes when they return. An
// application without a registry name falls back on its general name.
com::Registry* windowKey(const Page* page)
{
    com::Application* application = com::Application::singleton();
    const char* registryName = application != nullptr && application->registryName() != nullptr
        ? application->registryName()
        : com::Application::name();
    com::String path;
    path.format("Software\\Tessaveron\\%s\\%s", registryName, page->windowSizeKey().cString());
    com::Registry* key = com::Registry::create();
    key->createCurrentUser(path);
    return key;
}

}  // namespace

// ---- Page to become fore ------------------------------------------------------------------------

PageToBecomeFore* PageToBecomeFore::create(Page* page)
{
    // The target is autoreleased: whoever needs it beyond the current scope has to retain it, as
    // giveForeTo and completeProcess do. A target whose page is null stands for closing the
    // window.
    PageToBecomeFore* target = com::autorelease(new PageToBecomeFore());
    target->_page = page;
    return target;
}

void PageToBecomeFore::dealloc()
{
    _page.clear();
    com::Object::dealloc();
}

Page* PageToBecomeFore::page() const { return _page; }

// ---- Scopes -------------------------------------------------------------------------------------

Page::WillRevokeForeTemporarily::WillRevokeForeTemporarily(Page* page) : _page(page), _saved(page->_revokingTemporarily)
{
    // While the flag is set, agreesToRevokeFore answers yes without asking mayRevokeFore, because
    // the page itself asked for the move.
    page->_revokingTemporarily = true;
}

// Puts back the saved value instead of false, so that an inner scope on the same page, which saved
// true, does not end the outer one early.
Page::WillRevokeForeTemporarily::~WillRevokeForeTemporarily() { _page->_revokingTemporarily = _saved; }

Page::PaintLock::PaintLock(Page& page) : Window::PaintLock(page.findWindow()) {}
// A null page gives a null window here, where the form taking a reference expects a page.
Page::PaintLock::PaintLock(Page* page) : Window::PaintLock(page != nullptr ? page->findWindow() : nullptr) {}
Page::InteractionLock::InteractionLock(Page& page) : Window::InteractionLock(page.findWindow()) {}
Page::InteractionLock::InteractionLock(Page* page)
    : Window::InteractionLock(page != nullptr ? page->findWindow() : nullptr)
{}

// ---- Life ---------------------------------------------------------------------------------------

Page::Page(const com::String& title) : _title(title) {}

Page::~Page() = default;

void Page::dealloc()
{
    _lacking.clear();
    _controller = nullptr;
    // The child process may be held elsewhere and outlive this page, so its pointer back is cut
    // before the reference is dropped.
    if (_childProcess)
        _childProcess->forgetParent(this);
    _childProcess.clear();
    com::Object::dealloc();
}

// ---- Base behaviour -----------------------------------------------------------------------------

void Page::showHelp()
{
    if (com::Application* application = com::Application::singleton())
        application->showHelp(this);
}

void Page::showAbout()
{
    if (com::Application* application = com::Application::singleton())
        application->showAbout(this);
}

// The default document shows the title alone: the detail is dropped and focus is left untouched.
Document* Page::makeDocument(Glyph*& focus)
{
    com::String title, detail;
    getTitle(title, detail);
    return makeTitleDocument(title);
}

Document* Page::makeTitleDocument(const com::String& title) { return titleDocument(title); }

Document* Page::titleDocument(const com::String& title)
{
    Document* document = Document::create();
    document->setTitle(title);
    com::Retained<Write> write = Write::create();
    // The writer is closed before the document is returned. A caller who wants to add text, such
    // as the controller's waiting document, opens another writer on the last paragraph.
    write->newPara(document, false);
    write->setAlignment(Para::Centre);
    write->boldFont(2500);
    write->textString(title);
    write->close();
    return document;
}

// Leaves detail as the caller passed it.
void Page::getTitle(com::String& title, com::String& detail) { title = _title; }

void Page::threadDidFinish(e::Trace* trace)
{
    // A trace marked as terminated belongs to work that was stopped on request, which is no error
    // to show. The controller sets that mark before it calls here.
    if (trace != nullptr && !trace->isTerminated())
        showErrorObject(trace);
}

// Takes the name from the dynamic type, so a derived page gets its own name without overriding
// this. When demangling fails, the mangled name is used as it is.
com::String Page::className() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    com::String name(status == 0 && readable != nullptr ? readable : mangled);
    // The demangler allocates its result with malloc, so it is released with free; a null pointer
    // is fine there.
    std::free(readable);
    // The class's own name: its namespaces are not part of it.
    const char* text = name.cString();
    const char* last = text;
    // Moves last past each double colon, so that "qv::OrderPage" ends as "OrderPage". Reading
    // at[1] stays in bounds, since at[0] is not the terminator.
    for (const char* at = text; *at != '\0'; ++at)
        if (at[0] == ':' && at[1] == ':')
            last = at + 2;
    return com::String(last);
}

// Turns the class name into a stable key. A name left mangled can start with an asterisk or with
// its length in digits, and both are skipped: "9OrderPage" becomes "OrderPage", loses its "Page"
// ending and gives "Window\Order". Changing this rule loses the sizes people have stored.
com::String Page::windowSizeKey() const
{
    com::String name = className();
    const char* text = name.cString();
    while (*text == '*')
        ++text;
    while (*text >= '0' && *text <= '9')
        ++text;
    com::String cut(text);
    const int length = cut.length();
    // The length is tested first, since a name shorter than four characters would make the
    // comparison start before the string.
    if (length >= 4 && std::strcmp(cut.cString() + length - 4, "Page") == 0)
        cut = com::String(cut.cString(), length - 4);
    com::String key;
    key.format("Window\\%s", cut.cString());
    return key;
}

void Page::saveWindowSize(int width, int height)
{
    com::AutoreleaseScope scope;
    com::Registry* key = windowKey(this);
    key->setInteger(com::String("width"), width);
    key->setInteger(com::String("height"), height);
}

// Takes both dimensions or neither: with a width of 800 stored but a height of 0, the caller's own
// width and height both stand.
void Page::loadWindowSize(int& width, int& height)
{
    com::AutoreleaseScope scope;
    com::Registry* key = windowKey(this);
    int storedWidth = 0, storedHeight = 0;
    if (storedDimension(key, "width", storedWidth) && storedDimension(key, "height", storedHeight)) {
        width = storedWidth;
        height = storedHeight;
    }
}

PageWindow* Page::makeWindow(PageWindow::Content* content) { return PageWindow::create(content); }

// ---- The chain ----------------------------------------------------------------------------------

com::String Page::title()
{
    com::String title, detail;
    getTitle(title, detail);
    return title;
}

bool Page::parentProcess(Process*& out) const
{
    out = Item::parent();
    return out != nullptr;
}

// A page's direct parent is a process, so the page above is two links up. A process without a
// parent page gives null and false.
bool Page::parentPage(Page*& out) const
{
    Process* process = Item::parent();
    out = process != nullptr ? process->parentPage() : nullptr;
    return out != nullptr;
}

// Climbs until a page has a controller. A chain that is not attached to a window has no such page
// and gives null and false.
bool Page::homePage(Page*& out)
{
    for (Page* page = this; page != nullptr;) {
        if (page->_controller != nullptr) {
            out = page;
            return true;
        }
        // The page is both the object asked and the place for the answer. That works because
        // parentPage writes its result after it has read its own parent.
        if (!page->parentPage(page))
            break;
    }
    out = nullptr;
    return false;
}

bool Page::findController(PageController*& out)
{
    assertThis(this);
    if (_controller != nullptr) {
        out = _controller;
        return true;
    }
    return findControllerViaProcess(out);
}

// Skips this page's own controller and goes on with the page above, which looks at its own first.
// The two methods call each other up to the home page.
bool Page::findControllerViaProcess(PageController*& out)
{
    Page* parent = nullptr;
    if (!parentPage(parent)) {
        out = nullptr;
        return false;
    }
    return parent->findController(out);
}

PageWindow* Page::findWindow()
{
    PageController* controller = nullptr;
    return findController(controller) ? controller->window() : nullptr;
}

// Gives 0 while there is no window or no page manager to measure with, so callers have to expect
// that.
int Page::bodyTextWidth()
{
    PageWindow* window = findWindow();
    return window != nullptr && window->pageManager() != nullptr ? window->pageManager()->bodyTextWidth() : 0;
}

// Finds the page at the lower end of the chain. True with a null page means that the window is
// closing and no page is fore; false means that the page is not a current part of a chain. Callers
// must test both the result and the pointer before they use the page.
bool Page::forePage(Page*& out)
{
    assertThis(this);
    out = nullptr;
    if (_controller != nullptr) {
        if (_controller->isClosing())
            return true;
        if (!_childProcess) {
            out = this;
            return true;
        }
        return _childProcess->forePage(out);
    }
    // A step that is not the home asks its process for the current step, which may be another
    // page, and goes on down from that one.
    Process* parent = Item::parent();
    Page* step = nullptr;
    if (parent == nullptr || !parent->currentStep(step))
        return false;
    if (step->_childProcess)
        return step->_childProcess->forePage(out);
    out = step;
    return true;
}

bool Page::isFore()
{
    Page* fore = nullptr;
    return forePage(fore) && fore == this;
}

// Stays true while a child process covers the page, where isFore is already false.
bool Page::isCurrentStep()
{
    Process* parent = Item::parent();
    Page* current = nullptr;
    return parent != nullptr && parent->currentStep(current) && current == this;
}

// The home page has no parent process and so never counts as a step, even when it is fore.
bool Page::isForeStep() { return Item::parent() != nullptr && isFore(); }

// Begins with the page above, so a page is not its own ancestor.
bool Page::hasAncestor(Page* page)
{
    Page* up = nullptr;
    for (Page* at = this; at->parentPage(up); at = up)
        if (up == page)
            return true;
    return false;
}

bool Page::hasHeartbeat()
{
    PageController* controller = nullptr;
    return findController(controller) && controller->heartbeat() != nullptr;
}

// ---- Moving fore --------------------------------------------------------------------------------

bool Page::agreesToRevokeFore(PageToBecomeFore* target)
{
    // This shortcut also skips the test for a child process below.
    if (_revokingTemporarily)
        return true;
    bool allow = true;
    mayRevokeFore(allow, target);
    // A page that answers by starting a child process (a question) thereby refuses.
    return allow && !_childProcess;
}

// Gives up what lies above this page, so that it can be fore again. When the child refuses, the
// chain is left linked as it was.
bool Page::revokeChildProcess(PageToBecomeFore* target)
{
    if (!_childProcess)
        return true;
    // The local reference keeps the process alive while its pages are asked and until it has
    // forgotten this page.
    com::Retained<Process> child = _childProcess;
    if (!child->revokeToFirst(target))
        return false;
    child->forgetParent(this);
    _childProcess.clear();
    return true;
}

// Works like revokeChildProcess but asks with revokeAll instead of revokeToFirst. It serves
// completeProcess, where this page's child has to go before the answer is handed over.
bool Page::abandonChildProcess(PageToBecomeFore* target)
{
    if (!_childProcess)
        return true;
    com::Retained<Process> child = _childProcess;
    if (!child->revokeAll(target))
        return false;
    child->forgetParent(this);
    _childProcess.clear();
    return true;
}

// The home page brings itself back by revoking its child process under its own ForeChanging. A
// step leaves the decision to its process, as other steps may have to go first.
bool Page::becomeFore()
{
    assertThis(this);
    com::Retained<Page> keep = this;
    if (_controller != nullptr) {
        ForeChanging changing(this);
        if (!changing.mayBecomeFore(this))
            return false;
        return revokeChildProcess(PageToBecomeFore::create(this));
    }
    Process* parent = Item::parent();
    return parent != nullptr && parent->becomeForeStep(PageToBecomeFore::create(this));
}

// The home page has no next step and answers false. A page that is not fore, or has no process,
// answers true without moving.
bool Page::nextStep()
{
    assertThis(this);
    WillRevokeForeTemporarily self(this);
    if (_controller != nullptr)
        return false;
    Process* parent = Item::parent();
    if (parent == nullptr || !isFore())
        return true;
    return parent->forward();
}

// Unlike nextStep, this answers false in each case where no step back can be tried.
bool Page::previousStep()
{
    assertThis(this);
    WillRevokeForeTemporarily self(this);
    Process* parent = Item::parent();
    if (_controller != nullptr || _childProcess || parent == nullptr || !isFore())
        return false;
    return parent->back(this);
}

bool Page::firstStep()
{
    assertThis(this);
    WillRevokeForeTemporarily self(this);
    if (!isForeStep())
        return false;
    return Item::parent()->toFirstStep(this);
}

bool Page::cancelProcess()
{
    assertThis(this);
    WillRevokeForeTemporarily self(this);
    if (!isForeStep())
        return false;
    // By the rules of forePage a fore step has no child process, so finding one here means that
    // the chain is broken.
    if (_childProcess)
        throw e::Assertion("childProcess()==0", __FILE__, __LINE__);
    return Item::parent()->cancel(this);
}

// Puts a process on top of this page. False can also mean that the request waits: when the shown
// page's thread is still running, the controller remembers the request and repeats it once the
// thread has ended.
bool Page::startProcess(Process* process)
{
    assertThis(this);
    if (process == nullptr)
        throw e::Assertion("process!=0", __FILE__, __LINE__);
    if (!process->hasGotAtLeastOneStep())
        throw e::Assertion("process->hasGotAtLeastOneStep()", __FILE__, __LINE__);
    // These references are declared before the scope and so outlive it: the update at the scope's
    // end still finds the page and the process alive.
    com::Retained<Page> keep = this;
    com::Retained<Process> started = process;
    ForeChanging changing(this);
    PageController* controller = nullptr;
    if (findController(controller)) {
        controller->closePopup();
        controller->closeLightbox(false);
    }
    if (!changing.mayStartProcess(this, process))
        return false;
    // Clears away an earlier child process first. The ForeChanging inside becomeFore takes the
    // depth from 1 to 2 and back to 1, so the controller does not show this bare page before the
    // new child is linked below.
    if (!becomeFore())
        return false;
    // Both directions of the link are set before the scope ends, because the controller then looks
    // for the new fore page through them.
    process->setParent(this);
    _childProcess = process;
    return true;
}

bool Page::pushPage(Page* page)
{
    Process* process = Process::create(nullptr);
    process->appendStep(page);
    return startProcess(process);
}

// The fore page can be null while the window closes, and then the page is not pushed.
bool Page::pushPageOnFore(Page* page)
{
    Page* fore = nullptr;
    return forePage(fore) && fore != nullptr && fore->pushPage(page);
}

bool Page::pushPageForAnswer(Page* page, const Completion& completion, com::Object* answer)
{
    Process* process = Process::create(nullptr);
    process->appendStep(page);
    // The completion is set before the start, so that the process has it from its first moment in
    // the chain.
    process->setCompletion(completion, answer);
    return startProcess(process);
}

bool Page::pushPageThenPreviousStep(Page* page)
{
    return pushPageForAnswer(page, Completion(this, &Page::thenPreviousStep), nullptr);
}

// Hands fore to the target's page. For a step, a target without a page closes the window; for the
// home page, that is an assertion.
bool Page::giveForeTo(PageToBecomeFore* target)
{
    assertThis(this);
    if (_controller != nullptr) {
        if (target == nullptr)
            return false;
        if (target->page() == nullptr)
            throw e::Assertion("pageToBecomeFore->page()", __FILE__, __LINE__);
        return target->page()->becomeFore();
    }
    if (target == nullptr || !isForeStep())
        return false;
    // Moving the target's page may release the process that holds the target, so it is kept until
    // the move is over.
    com::Retained<PageToBecomeFore> keep = target;
    WillRevokeForeTemporarily self(this);
    if (Page* page = target->page())
        return page->becomeFore();
    closeWindow();
    return true;
}

// Runs the completion of a child process and then moves on to the target. False means that this
// page's child process refused to go; true says that the completion was dealt with, not that the
// target became fore.
bool Page::completeProcess(PageToBecomeFore* target, Process* process)
{
    assertThis(this);
    com::Retained<Process> held = process;
    com::Retained<PageToBecomeFore> heldTarget = target;
    if (!abandonChildProcess(target))
        return false;
    com::Retained<Page> keep = this;
    bool accepted = true;
    try {
        process->complete(this, accepted);
    } catch (com::Exception& failure) {
        // The waiting target is told first that it will not become fore, and then the error page
        // goes on top. Other kinds of exception pass through to the caller.
        if (target != nullptr && target->page() != nullptr)
            target->page()->becomeForeCancelled();
        showException(failure);
        return true;
    }
    // A completion may refuse, or may itself have put another page fore. In both cases the earlier
    // target no longer applies.
    if (!accepted || !isFore()) {
        if (target != nullptr && target->page() != nullptr)
            target->page()->becomeForeCancelled();
        return true;
    }
    if (target != nullptr && target->page() != this) {
        Page* page = target->page();
        if (page == nullptr || canReach(page))
            return giveForeTo(target);
    }
    return true;
}

// The home page can reach itself alone, while a step asks its process about pages other than
// itself.
bool Page::canReach(Page* page)
{
    if (_controller != nullptr)
        return page == this;
    if (page == this)
        return true;
    Process* parent = Item::parent();
    return parent != nullptr && parent->reaches(this, page);
}

// Registers a reader under the address of a part. The address is just compared, and a second call
// for the same part replaces the reader, so the part is read once when the page is shown again.
void Page::readAgainWhenShown(const void* part, std::function<void()> readAgain)
{
    for (auto& [known, read] : _lacking)
        if (known == part) {
            read = std::move(readAgain);
            return;
        }
    _lacking.emplace_back(part, std::move(readAgain));
}

void Page::readLackingAgain()
{
    // A part still lacking asks again as it is written.
    std::vector<std::pair<const void*, std::function<void()>>> lacking;
    // The list is emptied before the readers run. A reader that registers again then adds to the
    // new list and cannot disturb the loop: with three parts of which one is still lacking, one
    // entry is left for the next time.
    lacking.swap(_lacking);
    for (auto& [part, read] : lacking)
        read();
}

// ---- Showing things -----------------------------------------------------------------------------

void Page::refresh()
{
    // The page is told even when it is not fore. A covered page needs no rebuild, because it is
    // built anew when it becomes fore.
    willRefresh();
    PageController* controller = nullptr;
    if (isFore() && findController(controller))
        controller->rebuild();
}

void Page::refreshFocusMenu(Glyph* glyph)
{
    PageController* controller = nullptr;
    if (isFore() && findController(controller))
        controller->refreshFocusMenu(glyph);
}

void Page::refreshActionMenu()
{
    PageController* controller = nullptr;
    if (isFore() && findController(controller))
        controller->refreshActionMenu();
}

void Page::refreshGridMenu(Grid* grid)
{
    PageController* controller = nullptr;
    if (isFore() && findController(controller))
        controller->refreshGridMenu(grid);
}

void Page::showLightbox(Lightbox* lightbox, PageToBecomeFore* target)
{
    showLightboxForAnswer(lightbox, Lightbox::Completion(), nullptr, target);
}

void Page::showLightboxForAnswer(Lightbox* lightbox, const com::Closure<Lightbox*, com::Object*, bool&>& completion,
                                 com::Object* answer, PageToBecomeFore* target)
{
    // The lightbox is checked in any case, but a page that is not fore shows nothing and the
    // completion is not stored.
    com::Object::assertValid(lightbox, "lightbox", __FILE__, __LINE__);
    PageController* controller = nullptr;
    if (isFore() && findController(controller))
        controller->showLightbox(lightbox, target, completion, answer);
}

void Page::showElect(Link* link, Elect* elect)
{
    PageController* controller = nullptr;
    if (elect != nullptr && isFore() && findController(controller))
        controller->showElect(link, elect);
}

void Page::showPopup(Link* link, Body* content)
{
    PageController* controller = nullptr;
    if (content != nullptr && isFore() && findController(controller))
        controller->showPopup(link, content);
}

void Page::closePopup()
{
    if (_controller != nullptr && isFore())
        _controller->closePopup();
}

bool Page::focus(Glyph*& out)
{
    PageController* controller = nullptr;
    out = nullptr;
    return isFore() && findController(controller) && controller->focus(out);
}

bool Page::focusedBlock(Block*& out)
{
    out = nullptr;
    Glyph* glyph = nullptr;
    return focus(glyph) && glyph != nullptr && glyph->findEnclosingBlock(out);
}

// Asks the thread to stop and does not wait for it; its end comes back through threadDidFinish.
void Page::stopThread()
{
    PageController* controller = nullptr;
    if (isFore() && findController(controller))
        controller->stopForeThread();
}

void Page::startHeartbeat(Heartbeat* heartbeat)
{
    if (heartbeat == nullptr)
        throw e::Assertion("heartbeat", __FILE__, __LINE__);
    if (_controller == nullptr)
        throw e::Assertion("_controller", __FILE__, __LINE__);
    // A controller has room for one heartbeat, and just the home page may start it, as the test
    // before this one demands.
    if (_controller->heartbeat() != nullptr)
        throw e::Assertion("_heartbeat==0", __FILE__, __LINE__);
    // Attached before it starts, because the controller ignores beats from a heartbeat it does not
    // hold.
    _controller->attachHeartbeat(heartbeat);
    heartbeat->start();
}

// Writes each line of the trace as its own paragraph. With a null trace the panel has its title
// and one empty paragraph.
Menu* Page::attentionPanel(e::Trace* lines)
{
    Menu* menu = Menu::create(2);
    menu->setTitle(com::String("Attention"));
    com::Retained<Write> write = Write::create();
    write->newPara(menu, false);
    write->setSpacingBefore(AttentionSpacing);
    for (e::Trace* line = lines; line != nullptr; line = line->next()) {
        if (line != lines)
            write->nextPara();
        write->linesString(line->text());
    }
    write->close();
    return menu;
}

void Page::showAttention(const com::String& text) { showMenuPanel(attentionPanel(e::Trace::create(text))); }

void Page::showAttentionFormat(const char* format, ...)
{
    com::String text;
    va_list arguments;
    va_start(arguments, format);
    text.formatList(format, arguments);
    va_end(arguments);
    showAttention(text);
}

void Page::showAttentionLines(e::Trace* trace) { showMenuPanel(attentionPanel(trace)); }

void Page::showAttentionForException(const com::Exception& exception)
{
    com::Retained<e::Trace> trace(exception.trace());
    showAttentionLines(trace);
}

// Does not ask whether the page is fore, so a covered page can still show a panel in its window.
void Page::showMenuPanel(Menu* menu)
{
    PageController* controller = nullptr;
    if (findController(controller))
        controller->showMenuPanel(menu);
}

void Page::showErrorMessage(const com::String& text) { showErrorObject(e::Trace::create(text)); }

// The error becomes a page on top of the fore page. While the window closes there is no fore page,
// and the error is then not shown.
void Page::showException(const com::Exception& exception) { pushPageOnFore(Error::createFromException(exception)); }

void Page::showErrorObject(e::Trace* trace) { pushPageOnFore(Error::create(trace)); }

// Reaches the window through the home page's controller, which sends it a close request. Pages and
// threads can still refuse or delay the closing.
void Page::closeWindow()
{
    Page* home = nullptr;
    if (homePage(home) && home->_controller != nullptr)
        home->_controller->closeWindow();
}

// Opens a window for a home page. A page that already has a controller is left alone, so a second
// call does no harm. A failure here may come before there is a window to show it, so it goes into
// a message box.
void Page::startToInteract()
{
    if (Item::parent() != nullptr)
        throw e::Assertion("Parent::parent()==0", __FILE__, __LINE__);
    if (_controller != nullptr)
        return;
    com::String caption;
    // The precision cuts the application's name to 180 characters, which bounds the caption.
    caption.format("%.180s - Start to Interact", com::Application::name());
    try {
        com::Retained<PageController> controller;
        controller.adopt(new PageController());
        controller->start(this);
    } catch (com::Exception& failure) {
        platform::messageBox(caption.cString(), failure.traceText().cString(),
                             platform::MB_TASKMODAL | platform::MB_ICONWARNING);
    } catch (std::exception& failure) {
        platform::messageBox(caption.cString(), failure.what(), platform::MB_TASKMODAL | platform::MB_ICONWARNING);
    } catch (...) {
        platform::messageBox(caption.cString(), "Unhandled Exception",
                             platform::MB_TASKMODAL | platform::MB_ICONWARNING);
    }
}

}  // namespace qv
