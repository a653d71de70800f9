// Lightboxes, the error page and page threads.
//
// A lightbox is a modal panel shown over the fore page in the same window; accepting runs its
// completion with an answer and may move fore to a page named in advance, cancelling tells that
// page the move was cancelled. The error page shows "Error" and the lines of a trace. A page
// thread (qv::Thread) runs while the page or lightbox that made it is shown; its GUI calls are
// refused with "Thread has been terminated" once its controller no longer expects it, and its end
// is reported to its maker on the GUI thread. The heartbeat beats for the whole window and
// relays each beat to the home page.
//
// GUI thread only, but for the threads' own work.
#pragma once

#include "core/comException.h"
#include "core/comObject.h"
#include "io/filePath.h"
#include "system/comClosure.h"
#include "system/comThread.h"
#include "toolkit/qvPage.h"

namespace qv {

class Lightbox : public com::Object {
public:
    using Completion = com::Closure<Lightbox*, com::Object*, bool&>;

    Lightbox() = default;
    ~Lightbox() override;
    void dealloc() override;

    virtual void mayClose(bool& allow) {}
    virtual void didClose() {}
    virtual Document* makeDocument(Glyph*& focus) = 0;
    virtual Thread* makeThread() { return nullptr; }
    virtual void threadDidFinish(e::Trace* trace);

    void accept();
    void cancel();
    void refresh();
    void runClosure(bool& accepted);
    bool hasThread();
    bool stopThread();
    void pushPage(Page* page);
    void showErrorMessage(const com::String& text);
    void showException(const com::Exception& exception);
    void showErrorObject(e::Trace* trace);
    void showMenuPanel(Menu* menu);
    void showAttention(const com::String& text);
    void showAttentionFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void showAttentionLines(e::Trace* trace);

    PageController* controller() const { return _controller; }
    Page* coveredPage() const { return _page; }
    PageToBecomeFore* pageToBecomeFore() const { return _pageToBecomeFore; }

private:
    friend class PageController;
    PageController* _controller = nullptr;
    Completion _completion;
    com::Retained<com::Object> _answer;
    com::Retained<PageToBecomeFore> _pageToBecomeFore;
    com::Retained<Page> _page;
};

// The page of an error: "Error" and the trace's lines, the first in bold 15 point. A document the
// desktop could not open was written: its page is "Document Written" with the lines naming it.
class Error : public Page {
public:
    static Error* create(e::Trace* trace);
    static Error* createFromMessage(const com::String& text);
    static Error* createFromException(const com::Exception& exception);
    // "Document Written" whatever the lines: what they tell of was written, only its opening (of
    // the folder that holds files, say) failed.
    static Error* createWritten(e::Trace* trace);
    explicit Error(e::Trace* trace);
    void dealloc() override;
    // The lines; below them, for a document the desktop could not open, a link to its folder.
    Document* makeDocument(Glyph*& focus) override;
    e::Trace* trace() const { return _trace; }
    // The folder of the document the lines say could not be opened (empty when they name none),
    // with no trailing "/".
    const file::Path& documentFolder() const { return _documentFolder; }
    // Opens that folder; a folder that cannot be opened either shows its own error.
    void openFolder(Link* link);

private:
    Error(e::Trace* trace, const com::String& title);

    com::Retained<e::Trace> _trace;
    file::Path _documentFolder;
};

class Thread : public com::Thread {
public:
    // Attaches to the controller of the page or lightbox, when there is one.
    explicit Thread(Page* page);
    explicit Thread(Lightbox* lightbox);
    void dealloc() override;

    // The controller starts the thread through this (a test's thread may only pretend to run).
    virtual void start() { threadStart(); }
    // While held, the threads the controllers start wait to be started until let go, so that a
    // test draws what a page shows while its work runs; letting go starts them in order. GUI thread
    // only.
    static void holdStarts(bool hold);
    static bool startsHeld();
    // Starts a thread now, or keeps it for startHeld while starts are held.
    static void startOrHold(Thread* thread);
    static void startHeld();
    PageWindow* window();
    void checkStillWanted();
    void willCallGui() override { checkStillWanted(); }
    void didFinish(e::Trace* trace) override;

    PageController* controller() const { return _controller; }
    Thread* nextThread() const { return _next; }

private:
    friend class PageController;
    com::Retained<PageController> _controller;
    Thread* _next = nullptr;
};

class Heartbeat : public com::Thread {
public:
    Heartbeat() = default;
    virtual void start() { threadStart(); }
    void beat();
    void willCallGui() override { beat(); }
    void didFinish(e::Trace* trace) override;
    PageController* controller() const { return _controller; }

private:
    friend class PageController;
    PageController* _controller = nullptr;
};

}  // namespace qv
