/*
 * Runs a step's work on a thread while showing progress and a cancel menu, then moves on if the
 * thread ends without a trace. Undoing the step sets _pending again, which lets makeThread start
 * another run.
 */
#include "Shared/ThreadStepPage.h"

#include "Shared/ProgressDocument.h"

ThreadStepPage::ThreadStepPage(const com::String& title) : qv::Page(title) {}

void ThreadStepPage::dealloc()
{
    _progress.clear();
    qv::Page::dealloc();
}

qv::Document* ThreadStepPage::makeDocument(qv::Glyph*& focus)
{
    return shared::documentWithProgress(*this, focus, _progress);
}

qv::Menu* ThreadStepPage::makeActionMenu() { return shared::cancelMenu(this, &ThreadStepPage::cancelClicked); }

void ThreadStepPage::stepUndone()
{
    qv::Page::stepUndone();
    _pending = true;
}

qv::Thread* ThreadStepPage::makeThread()
{
    if (!_pending)
        return nullptr;
    // Cleared so that a repeated call returns null instead of starting a second thread.
    _pending = false;
    return newThread(_progress);
}

void ThreadStepPage::threadDidFinish(e::Trace* trace)
{
    if (trace == nullptr) {
        nextStep();
        return;
    }
    qv::Page::threadDidFinish(trace);
}
