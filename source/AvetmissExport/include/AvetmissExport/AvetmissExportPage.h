// The second step of every export: the page that runs the export thread over the detail the setup
// step filled, its progress shown in the page's one paragraph. When the thread ends cleanly with a
// collection the process moves on (and, as this is its last step, completes); a clean end without
// one (a stop asked by "Cancel", or a run that stored errors and so kept no collection) goes back
// to the setup step; a failure shows on the toolkit's error page over this one.
//
// The page retains the detail; the thread owns it while it runs, and the page reads its result
// only in threadDidFinish, after the thread has ended. GUI thread only.
#pragma once

#include "AvetmissExport/AvetmissAddPages.h"
#include "AvetmissExport/AvetmissExport.h"

class AvetmissExportPage : public AvetmissProgressPage {
public:
    // Autoreleased; the detail is required (assertion "detail").
    static AvetmissExportPage* create(AvetmissExportDetail* detail);
    void dealloc() override;
    void threadDidFinish(e::Trace* trace) override;

    // Asks the running thread to stop.
    void cancel() override { stopThread(); }
    AvetmissExportDetail* detail() const { return _detail; }

protected:
    qv::Thread* makeRunThread(com::Progress* progress) override;

private:
    explicit AvetmissExportPage(AvetmissExportDetail* detail);

    com::Retained<AvetmissExportDetail> _detail;
};
