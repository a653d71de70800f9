// The page of a report that runs at once on a worker thread and ends by handing its workbook to
// the desktop: a progress page whose thread the subclass makes (newThread), run once a page. A
// clean end moves the page's process on, a saved workbook the desktop could not open shows the
// page that offers its folder, and an error its error page.
//
// The page retains its thread once started; the thread retains the page's display. GUI thread.
#pragma once

#include "Shared/WorkbookReportThread.h"
#include "entries/ProgressPage.h"

class WorkbookReportPage : public fabrication::ProgressPage {
public:
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void dealloc() override;

    WorkbookReportThread* reportThread() const { return _thread; }

protected:
    explicit WorkbookReportPage(const com::String& title) : ProgressPage(title) {}
    // The run's thread over the page's display, autoreleased.
    virtual WorkbookReportThread* newThread(com::Progress* progress) = 0;

private:
    com::Retained<WorkbookReportThread> _thread;
};
