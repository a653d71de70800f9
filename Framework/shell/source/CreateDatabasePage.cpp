#include "shell/CreateDatabasePage.h"

#include "core/comException.h"
#include "creation/CreateDatabaseJob.h"
#include "shell/FrameworkApplication.h"
#include "toolkit/qvProcess.h"

namespace framework {

CreateDatabasePage* CreateDatabasePage::create() { return com::autorelease(new CreateDatabasePage()); }

qv::Document* CreateDatabasePage::makeDocument(qv::Glyph*& focus)
{
    if (_run)
        return StepsPage::makeDocument(focus);
    return qv::Page::makeDocument(focus);
}

qv::Thread* CreateDatabasePage::makeThread()
{
    if (!_run)
        return nullptr;
    return CreateDatabaseThread::create(this, display());
}

void CreateDatabasePage::threadDidFinish(e::Trace* trace)
{
    _run = false;
    if (!trace)
        completeAtOnce();
    else
        StepsPage::threadDidFinish(trace);
}

// The process ends here even when steps follow: the database is ready for them.
void CreateDatabasePage::completeAtOnce()
{
    qv::Process* process = parent();
    if (!process || !process->parentPage())
        return;
    // The window shows the page that becomes fore when the change ends.
    qv::ForeChanging changing(process);
    process->parentPage()->completeProcess(process->pageToBecomeForeOnCompletion(), process);
}

CreateDatabaseThread* CreateDatabaseThread::create(qv::Page* page, StepsDisplay* display)
{
    CreateDatabaseThread* thread = com::autorelease(new CreateDatabaseThread(page));
    if (display)
        thread->setProgress(display->rootProgress());
    return thread;
}

int32_t CreateDatabaseThread::run(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    FrameworkApplication* application = FrameworkApplication::singleton();
    // Without a schema there is nothing to create the structure from.
    COM_ASSERT(application->framework());
    CreateDatabaseJob(application->framework(), application).run(application->alterCommand(), progress, com::String());
    return 0;
}

}  // namespace framework
