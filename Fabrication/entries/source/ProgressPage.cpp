/*
 * Shows progress and a Cancel link while a thread works, and goes on to the next step once the
 * thread ends without a trace.
 */
#include "entries/ProgressPage.h"

#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvLightbox.h"

namespace fabrication {

ProgressPage::ProgressPage(const com::String& title) : EntryPage(title) {}

void ProgressPage::dealloc()
{
    _progress.clear();
    EntryPage::dealloc();
}

void ProgressPage::threadDidFinish(e::Trace* trace)
{
    // A null trace means the thread ended without an error; a real one is left to the base page.
    if (trace == nullptr) {
        nextStep();
        return;
    }
    EntryPage::threadDidFinish(trace);
}

void ProgressPage::writeBody(SectWriter& writer) { _progress = writer.writeProgress(); }

void ProgressPage::writeActionMenu(MenuWriter& writer)
{
    writer.link(noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &ProgressPage::cancelLink);
}

void ProgressPage::cancel() { stopThread(); }

}  // namespace fabrication
