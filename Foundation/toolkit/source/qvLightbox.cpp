#include "toolkit/qvLightbox.h"

#include <vector>

#include "qvToolkitLinks.h"
#include "system/comApplication.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvWrite.h"

namespace qv {

// ---- Lightbox -----------------------------------------------------------------------------------

Lightbox::~Lightbox() = default;

void Lightbox::dealloc()
{
    _controller = nullptr;
    _completion.clear();
    _answer.clear();
    _pageToBecomeFore.clear();
    _page.clear();
    com::Object::dealloc();
}

void Lightbox::threadDidFinish(e::Trace* trace)
{
    if (trace != nullptr)
        showErrorObject(trace);
}

void Lightbox::accept()
{
    if (_controller != nullptr)
        _controller->closeLightbox(true);
}

void Lightbox::cancel()
{
    if (_controller != nullptr)
        _controller->closeLightbox(false);
}

void Lightbox::refresh()
{
    if (_controller != nullptr)
        _controller->showLightboxContent(this);
}

void Lightbox::runClosure(bool& accepted)
{
    Completion completion = _completion;
    com::Retained<com::Object> answer = _answer;
    completion.call(this, answer.get(), accepted);
}

bool Lightbox::hasThread() { return _controller != nullptr && _controller->hasLightboxThread(this); }

bool Lightbox::stopThread() { return _controller != nullptr && _controller->stopLightboxThread(this); }

void Lightbox::pushPage(Page* page)
{
    if (_controller != nullptr)
        _controller->pushPageOnFore(page);
}

void Lightbox::showErrorMessage(const com::String& text) { showErrorObject(e::Trace::create(text)); }

void Lightbox::showException(const com::Exception& exception) { pushPage(Error::createFromException(exception)); }

void Lightbox::showErrorObject(e::Trace* trace) { pushPage(Error::create(trace)); }

void Lightbox::showMenuPanel(Menu* menu)
{
    if (_controller != nullptr)
        _controller->showMenuPanel(menu);
}

void Lightbox::showAttention(const com::String& text) { showMenuPanel(Page::attentionPanel(e::Trace::create(text))); }

void Lightbox::showAttentionFormat(const char* format, ...)
{
    com::String text;
    va_list arguments;
    va_start(arguments, format);
    text.formatList(format, arguments);
    va_end(arguments);
    showAttention(text);
}

void Lightbox::showAttentionLines(e::Trace* trace) { showMenuPanel(Page::attentionPanel(trace)); }

// ---- Error page ---------------------------------------------------------------------------------

Error* Error::create(e::Trace* trace) { return com::autorelease(new Error(trace)); }

Error* Error::createFromMessage(const com::String& text) { return create(e::Trace::create(text)); }

Error* Error::createFromException(const com::Exception& exception)
{
    com::Retained<e::Trace> trace(exception.trace());
    return create(trace);
}

namespace {

// A document the desktop could not open was written all the same: its page says so in its title,
// not "Error".
com::String titleOf(const e::Trace* trace)
{
    file::Path folder;
    return com::String(file::Path::folderOfDocumentNotOpened(trace, folder) ? "Document Written" : "Error");
}

}  // namespace

Error* Error::createWritten(e::Trace* trace)
{
    return com::autorelease(new Error(trace, com::String("Document Written")));
}

Error::Error(e::Trace* trace) : Error(trace, titleOf(trace)) {}

Error::Error(e::Trace* trace, const com::String& title) : Page(title), _trace(trace)
{
    if (!file::Path::folderOfDocumentNotOpened(trace, _documentFolder))
        _documentFolder = file::Path();
}

void Error::dealloc()
{
    _trace.clear();
    Page::dealloc();
}

Document* Error::makeDocument(Glyph*& focus)
{
    Document* page = makeTitleDocument(title());
    if (!_trace)
        return page;
    com::Retained<Write> write = Write::create();
    write->newPara(page, false);
    write->setSpacingBefore(20);
    write->boldFont(1500);
    for (e::Trace* line = _trace; line != nullptr; line = line->next()) {
        write->para(line->text().cString());
        if (line == _trace.get())
            write->plainFont(1000);
    }
    if (!_documentFolder.isEmpty()) {
        write->newPara(page, false);
        write->setSpacingBefore(20);
        write->plainFont(1000);
        Link* link = write->link(ToolkitLinks::pass());
        link->action().bind(this, &Error::openFolder);
        write->text("Open the folder");
        write->endLink();
        // Prints and exports are written to the process's own temporary folder, which goes with it.
        com::Application* application = com::Application::singleton();
        const std::string temporary = application ? application->temporaryFolder().cString() : "";
        if (!temporary.empty() && (std::string(_documentFolder.cString()) + "/").rfind(temporary, 0) == 0)
            write->para(com::String::formatted("The folder is emptied when %s closes: copy the document to keep it.",
                                               com::Application::name())
                            .cString());
        focus = link;
    }
    write->close();
    return page;
}

void Error::openFolder(Link*)
{
    try {
        _documentFolder.explore();
    } catch (const com::Exception& failure) {
        showException(failure);
    }
}

// ---- Page threads -------------------------------------------------------------------------------

namespace {

bool startsAreHeld = false;

std::vector<com::Retained<Thread>>& heldThreads()
{
    static std::vector<com::Retained<Thread>> held;
    return held;
}

}  // namespace

void Thread::holdStarts(bool hold) { startsAreHeld = hold; }

bool Thread::startsHeld() { return startsAreHeld; }

void Thread::startOrHold(Thread* thread)
{
    if (startsAreHeld)
        heldThreads().emplace_back(thread);
    else
        thread->start();
}

void Thread::startHeld()
{
    std::vector<com::Retained<Thread>> held;
    held.swap(heldThreads());
    for (com::Retained<Thread>& thread : held)
        thread->start();
}

Thread::Thread(Page* page)
{
    PageController* controller = nullptr;
    if (page != nullptr && page->findController(controller))
        controller->addThread(this);
}

Thread::Thread(Lightbox* lightbox)
{
    if (lightbox != nullptr && lightbox->controller() != nullptr)
        lightbox->controller()->addThread(this);
}

void Thread::dealloc()
{
    if (_controller) {
        com::Retained<PageController> controller = _controller;
        controller->removeThread(this);
    }
    com::Thread::dealloc();
}

PageWindow* Thread::window() { return _controller ? _controller->window() : nullptr; }

void Thread::checkStillWanted()
{
    if (!_controller)
        throw e::Failure("Thread has been terminated");
    _controller->checkThreadExpected(this);
}

void Thread::didFinish(e::Trace* trace)
{
    if (_controller) {
        com::Retained<PageController> controller = _controller;
        controller->threadDidFinish(this, trace);
    }
}

// ---- Heartbeat ----------------------------------------------------------------------------------

void Heartbeat::beat()
{
    if (_controller != nullptr)
        _controller->heartbeatBeat(this);
}

void Heartbeat::didFinish(e::Trace* trace)
{
    if (_controller != nullptr)
        _controller->heartbeatDidFinish(this, trace);
}

}  // namespace qv
