// The report of the modules whose nominal hours differ from the nationally agreed nominal hours
// the register gives the unit of competency of the same code: a progress page over a worker thread
// that writes the differing modules into an Excel workbook and opens it.
//
// The thread reads the modules on a query connection of its own and the register through one unit
// cursor for the whole run; every progress call checks for "Cancel", so a cancelled or failed run
// stops at the next module and neither saves nor opens a workbook. The page retains its thread
// once started (one run a page); the thread retains its page's display. GUI thread, apart from the
// thread's run.
#pragma once

#include "Shared/WorkbookReportThread.h"
#include "entries/Entry.h"
#include "entries/ProgressPage.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvPageController.h"

class ReportAgreedNominalHoursThread : public WorkbookReportThread {
public:
    // Autoreleased.
    static ReportAgreedNominalHoursThread* create(qv::Page* page, com::Progress* progress);

    int32_t run(com::Progress* progress) override;
    // The workbook, written to a new temporary file; saved only once every row is written. The
    // path it was saved at.
    file::Path writeWorkbook(com::Progress* progress);

private:
    explicit ReportAgreedNominalHoursThread(qv::Page* page) : WorkbookReportThread(page) {}
};

class ReportAgreedNominalHoursPage : public fabrication::ProgressPage {
public:
    static constexpr const char* FactoryName = "ReportAgreedNominalHoursPage";

    static ReportAgreedNominalHoursPage* create();
    // Started in a new page process from an entry of the opening page.
    static void open(fabrication::Entry& start);

    qv::Thread* makeThread() override;
    // A saved workbook the desktop could not open shows the page that offers its folder.
    void threadDidFinish(e::Trace* trace) override;
    void dealloc() override;

    ReportAgreedNominalHoursThread* thread() const { return _thread; }

private:
    ReportAgreedNominalHoursPage();

    com::Retained<ReportAgreedNominalHoursThread> _thread;
};
