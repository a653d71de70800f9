/*
 * Exports a stored template version into the user's documents folder and opens it there, taking
 * nothing back from the file. The page shows progress while a worker loads, writes and opens the
 * template, and moves on by itself when the worker succeeds. _threadRunning and _done, together
 * with the progress made by writeBody, decide whether makeThread starts a worker.
 */
#include "Application/Application.h"
#include "Report/TemplatePages.h"
#include "ReportTemplate/TemplateFile.h"
#include "core/comException.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "system/comProgress.h"

namespace reports {

// ---- OpenReportTemplatePage ---------------------------------------------------------------------

OpenReportTemplatePage::OpenReportTemplatePage(std::int32_t version)
    : EntryPage(com::String("Open {Report} Template")), _version(version)
{}

OpenReportTemplatePage* OpenReportTemplatePage::create(std::int32_t version)
{
    return com::autorelease(new OpenReportTemplatePage(version));
}

void OpenReportTemplatePage::dealloc()
{
    _progress.clear();
    EntryPage::dealloc();
}

qv::Thread* OpenReportTemplatePage::makeThread()
{
    // The toolkit asks after every build: one worker at a time, none once done.
    if (_done || _threadRunning || !_progress)
        return nullptr;
    _threadRunning = true;
    return OpenReportTemplateThread::create(this, _progress, _version);
}

void OpenReportTemplatePage::threadDidFinish(e::Trace* trace)
{
    // Cleared on a failure too, while _done then stays false: the page has not moved on and Cancel
    // remains its way out.
    _threadRunning = false;
    if (trace != nullptr) {
        EntryPage::threadDidFinish(trace);
        return;
    }
    // Set before moving on, so that a build made from here on neither writes a progress nor starts
    // a second worker.
    _done = true;
    nextStep();
}

void OpenReportTemplatePage::writeBody(fabrication::SectWriter& writer)
{
    // The progress of the last build is dropped first. Once done there is none, which also keeps
    // makeThread from starting.
    _progress.clear();
    if (!_done)
        _progress = writer.writeProgress();
}

void OpenReportTemplatePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &OpenReportTemplatePage::cancelClicked);
}

// ---- OpenReportTemplateThread -------------------------------------------------------------------

OpenReportTemplateThread* OpenReportTemplateThread::create(qv::Page* page, com::Progress* progress,
                                                           std::int32_t version)
{
    auto* thread = com::autorelease(new OpenReportTemplateThread(page));
    thread->_version = version;
    thread->setProgress(progress);
    return thread;
}

std::int32_t OpenReportTemplateThread::run(com::Progress* progress)
{
    try {
        com::AutoreleaseScope scope;
        ReportVersionAlter version;
        ReportAlter report;
        loadTemplateVersion(progress, _version, version, report);
        file::Path folder;
        Application::singleton()->documentsFolder(folder, com::String("Report Templates"));
        // The name comes from the report's name and type, not from the version: opening version 3
        // after version 2 replaces the copy of version 2.
        const file::Path path = templateFileIn(folder, report);
        // A copy open in its editor may hold the user's changes: it is not replaced.
        if (lockFileOf(path).fileExists()) {
            e::Failure inUse("The report template is open in another program");
            inUse.add(" - File: %s", path.text());
            throw inUse;
        }
        // The export writes a new file, so an older copy has to go first. Unlike in the edit
        // worker, a deletion that fails is not caught here and ends the opening.
        if (path.fileExists())
            path.deleteFile();
        exportTemplate(progress, version, path);
        path.openDocument();
    } catch (com::Exception& failure) {
        failure.add("Error opening report template");
        throw;
    }
    return 0;
}

}  // namespace reports
