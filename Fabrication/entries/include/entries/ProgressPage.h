// The page on which a long job runs on a worker thread of the toolkit and shows its progress.
// Import and report pages derive from it and supply the job through makeThread, reporting into
// progress(); the toolkit hands the job's end back on the GUI thread, where a clean end moves the
// page on to the next step and a failure shows on an error page.
//
// The page retains the progress display its body last wrote; the job's thread retains whatever it
// was given. The page itself is touched only on the GUI thread.
#pragma once

#include "core/comObject.h"
#include "entries/EntryPage.h"
#include "system/comProgress.h"

namespace fabrication {

class ProgressPage : public EntryPage {
public:
    explicit ProgressPage(const com::String& title);
    void dealloc() override;

    void threadDidFinish(e::Trace* trace) override;
    void writeBody(SectWriter& writer) override;
    void writeActionMenu(MenuWriter& writer) override;

    // The "Cancel" action: asks the running job to stop; once it has ended there is nothing to stop.
    void cancel();
    // The display of the body last written, or null before the first.
    com::Progress* progress() const { return _progress; }

private:
    void cancelLink(qv::Link* link) { cancel(); }

    com::Retained<com::Progress> _progress;
};

}  // namespace fabrication
