// The last step of a task whose work runs on a worker thread: the page's title with a progress
// bar, and "I would like to..." with "Cancel", which steps back. The thread (newThread) starts each
// time the process comes forward to the step, not again when an error page over it closes; a
// clean end completes the process, a failure shows on an error page and the page stays on its step.
// GUI thread only.
#pragma once

#include "core/comObject.h"
#include "system/comProgress.h"
#include "toolkit/qvPage.h"

class ThreadStepPage : public qv::Page {
public:
    explicit ThreadStepPage(const com::String& title);
    void dealloc() override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void stepUndone() override;

protected:
    // The run, reporting to the display of the document last made.
    virtual qv::Thread* newThread(com::Progress* progress) = 0;

private:
    void cancelClicked(qv::Link*) { previousStep(); }

    com::Retained<com::Progress> _progress;
    bool _pending = true;
};
