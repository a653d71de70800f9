#include "Shared/WorkbookReportPage.h"

qv::Thread* WorkbookReportPage::makeThread()
{
    // One run a page: a cancelled run is not started again by the next build.
    if (_thread || !progress())
        return nullptr;
    _thread = newThread(progress());
    return _thread.get();
}

void WorkbookReportPage::threadDidFinish(e::Trace* trace)
{
    if (!WorkbookReportThread::showNotOpened(*this, _thread, trace, true))
        ProgressPage::threadDidFinish(trace);
}

void WorkbookReportPage::dealloc()
{
    _thread.clear();
    ProgressPage::dealloc();
}
