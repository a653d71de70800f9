/*
 * Imports a report template: the page asks for a file, a thread reads, analyses and compresses it,
 * and the page then moves on or shows the errors found in it. ImportReport is the state they
 * share: the page puts the path in, the thread adds the report, the size and the compressed bytes.
 * _askForFile decides whether the page shows the dialog or a progress display, and a thread starts
 * only once a progress display has been written. When the thread ends, the page sets its flags for
 * either another choice or the next step.
 */
#include "Report/ImportPage.h"

#include <algorithm>

#include "Report/Execute.h"
#include "archives/Gzip.h"
#include "core/comException.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "io/comFileStream.h"
#include "platform/System.h"
#include "report/RtfReport.h"
#include "report/TxtReport.h"
#include "report/XmlReport.h"
#include "system/comProgress.h"
#include "toolkit/qvWindow.h"

namespace reports {

// ---- ImportReport -------------------------------------------------------------------------------

ImportReport* ImportReport::create() { return com::autorelease(new ImportReport()); }

void ImportReport::dealloc()
{
    _report.clear();
    _compressed.clear();
    com::Object::dealloc();
}

// Drops the results of the previous file together with its path, so a new path is never paired
// with an old report, size or compressed copy.
void ImportReport::setPath(const file::Path& path)
{
    _report.clear();
    _compressed.clear();
    size = 0;
    _path = path;
}

// Accepts both kinds of slash and cuts only at the last dot of the file part:
// "C:\Letters\Offer.v2.rtf" gives "Offer.v2", and "a.b/c" gives "c". A name that is only ".rtf"
// gives an empty one.
com::String ImportReport::templateName(const com::String& path)
{
    const std::string text = path.text();
    const size_t slash = text.find_last_of("/\\");
    const std::string file = slash == std::string::npos ? text : text.substr(slash + 1);
    const size_t dot = file.rfind('.');
    return com::String((dot == std::string::npos ? file : file.substr(0, dot)).c_str());
}

// ---- ImportReportPage ---------------------------------------------------------------------------

ImportReportPage::ImportReportPage(ImportReport* import) : EntryPage(com::String("Import Template")), _report(import)
{
    // The caller has already chosen the file, so the dialog is skipped. With _mayBeRevisited off,
    // it is not shown after a failed reading either.
    if (!import->path().isEmpty()) {
        _askForFile = false;
        _mayBeRevisited = false;
    }
}

ImportReportPage* ImportReportPage::create(ImportReport* import)
{
    if (import == nullptr)
        throw e::Assertion("report", __FILE__, __LINE__);
    return com::autorelease(new ImportReportPage(import));
}

void ImportReportPage::dealloc()
{
    _progress.clear();
    _report.clear();
    EntryPage::dealloc();
}

ImportReportPage::Dialog ImportReportPage::dialogOf(int kind)
{
    switch (kind) {
    case RtfKind: return {"Open Report Template", "Report Template (*.rtf)|*.rtf", "rtf"};
    case SmsKind: return {"Open SMS Template", "SMS Template (*.txt)|*.txt", "txt"};
    case EmailKind: return {"Open Email Template", "Email Template (*.zip)|*.zip", "zip"};
    default: COM_SHOULD_NOT_GET_HERE();
    }
}

// Runs whenever the page comes to the front, so returning from the error page opens the dialog
// again if the flag is still set.
void ImportReportPage::didBecomeFore()
{
    EntryPage::didBecomeFore();
    if (_askForFile)
        askForFile();
}

void ImportReportPage::askForFile()
{
    const Dialog dialog = dialogOf(_report->kind);
    qv::PageWindow* window = findWindow();
    file::Path chosen;
    if (!chosen.requestFileToOpen(window != nullptr ? window->handle() : 0, com::String(dialog.title),
                                  com::String(dialog.filter), com::String(dialog.extension))) {
        // The flag stays set on cancel, so coming back to this page asks again.
        previousStep();
        return;
    }
    _report->setPath(chosen);
    // Must be cleared before refresh, because writeBody makes the progress display only when no
    // file is being asked for, and makeThread needs that display.
    _askForFile = false;
    refresh();
}

qv::Thread* ImportReportPage::makeThread()
{
    // The toolkit asks after every build: one reading at a time.
    if (_askForFile || _threadRunning || !_progress)
        return nullptr;
    // Set here and not in the thread itself, so a build that happens before the thread gets going
    // does not start a second one.
    _threadRunning = true;
    return ImportReportThread::create(this, _progress, _report);
}

// Sets the flag for the unsuccessful outcomes first: after an exception or a template with errors,
// the page may ask for another file. Only the successful path at the end turns this off again.
void ImportReportPage::threadDidFinish(e::Trace* trace)
{
    _threadRunning = false;
    _askForFile = _mayBeRevisited;
    if (trace != nullptr) {
        EntryPage::threadDidFinish(trace);
        return;
    }
    if (_report->report() == nullptr)
        throw e::Assertion("_report->report()", __FILE__, __LINE__);
    if (_report->report()->hasErrors()) {
        pushPage(_report->report()->errorPage());
        return;
    }
    // Both are cleared before leaving, so returning to the page after a successful import does not
    // open the dialog.
    _askForFile = false;
    _mayBeRevisited = false;
    nextStep();
}

// The progress display belongs to one build of the page, so the old one is dropped first. While a
// file is still to be chosen it stays null, which keeps makeThread from starting.
void ImportReportPage::writeBody(fabrication::SectWriter& writer)
{
    _progress.clear();
    if (!_askForFile)
        _progress = writer.writeProgress();
}

void ImportReportPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &ImportReportPage::cancelClicked);
}

// ---- ImportReportThread -------------------------------------------------------------------------

ImportReportThread* ImportReportThread::create(qv::Page* page, com::Progress* progress, ImportReport* import)
{
    auto* thread = com::autorelease(new ImportReportThread(page));
    thread->_import = import;
    thread->setProgress(progress);
    return thread;
}

void ImportReportThread::dealloc()
{
    _import.clear();
    qv::Thread::dealloc();
}

std::int32_t ImportReportThread::run(com::Progress* progress)
{
    try {
        // Ends before the catch block runs or the method returns, so what is needed after the
        // reading has to be handed to _import inside read.
        com::AutoreleaseScope scope;
        read(progress);
    } catch (com::Exception& failure) {
        failure.add("Could not import report template");
        failure.add(" - File: %s", _import->path().text());
        throw;
    }
    return 0;
}

void ImportReportThread::read(com::Progress* progress)
{
    const file::Path& path = _import->path();
    const com::String name = ImportReport::templateName(path);

    progress->beginStep(com::String("Opening..."));
    com::FileStream* file = com::FileStream::openForReadShared(path);
    // Measured before anything is read: a larger file would overrun the memory and the version's
    // 32-bit size.
    platform::Result<struct stat> info = platform::system::fstat(file->descriptor());
    // A file of exactly MaximumSize is still accepted.
    if (info && info->st_size > ImportReport::MaximumSize) {
        e::Failure refused("Report template is larger than 64 MiB");
        refused.add(" - File: %s", path.text());
        throw refused;
    }

    com::Progress* reading = progress->beginStep(com::String("Reading..."));
    com::MemoryStream* bytes = file->toMemoryStream(reading);
    file->close();

    progress->beginStep(com::String("Analyzing..."));
    com::MemoryStreamBlock* block = bytes->takeBlock();
    framework::ReportBase* analysed = nullptr;
    switch (_import->kind) {
    case RtfKind: analysed = framework::RtfReport::create(block, name); break;
    case SmsKind: analysed = framework::TxtReport::create(block, name); break;
    case EmailKind: analysed = framework::XmlReport::create(block, name); break;
    default: COM_SHOULD_NOT_GET_HERE();
    }
    // Handed over even when the template has errors; threadDidFinish looks for them and shows the
    // report's own error page.
    _import->setReport(analysed);

    // The size before compression.
    _import->size = block->size();
    com::MemoryStream* compressed = com::MemoryStream::create(block->size() / 4);
    _import->setCompressed(compressed);

    com::Progress* compressing = progress->beginStep(com::String("Compressing..."));
    {
        com::Stream::Sink out(compressed);
        GzipSink gzip(out);
        constexpr std::int32_t chunk = 1 << 20;
        // Works in pieces of 1 MiB so that progress can be shown and a cancel noticed between
        // them. A block of 2.5 MiB is written as 1, 1 and 0.5 MiB, with progress set to 0, 40 and
        // 80 percent. An empty block skips the loop but still reaches finish.
        for (std::int32_t at = 0; at < block->size(); at += chunk) {
            gzip.writeAll(block->data() + at, std::min(chunk, block->size() - at));
            if (compressing != nullptr) {
                compressing->setPercent(at, block->size());
                compressing->checkTerminated();
            }
        }
        // Completes the gzip data; without it the compressed copy would lack its end.
        gzip.finish();
    }
    // Rewound after the sinks are gone, so whoever reads the compressed copy starts at its first
    // byte.
    compressed->seekFromBeginning(0);
}

}  // namespace reports
