/*
 * Shows the files of one AVETMISS export and compares them with files made earlier. Choosing
 * earlier files starts a process with a compare page, whose thread reads and compares them on a
 * worker and hands the earlier collection back through a shared holder; the page then draws itself
 * again with both sides. A list under a lock records which collections are being compared. Browse
 * pages grey their "Compare" from that list, and are refreshed when a comparison is made and when
 * it ends.
 */
#include "AvetmissExport/AvetmissExportBrowsePage.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissCompare.h"
#include "core/comException.h"
#include "entries/LinkRule.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "system/comProgress.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWrite.h"

namespace avetmissbrowse {

constexpr int RAPT = 12;
// The plain and bold fonts of the compare page's lines: 10 point.
constexpr int TenPoint = 1000;

// The comparisons made and not yet ended, by the collection they write on (one entry a thread),
// and the browse pages open, whose "Compare" follows them. The lock is for a thread released on
// its worker; everything else happens on the GUI thread.
std::mutex comparingLock;
// Raw pointers, compared and not followed. Each thread adds its entry in its constructor and takes
// it out once, in ended or dealloc.
std::vector<const AvetmissCollection*> comparing;
std::vector<AvetmissExportBrowsePage*> browsePages;

// Draws the browse pages of the collection again, so that their "Compare" follows a comparison's
// start and end.
void refreshBrowsePages(const AvetmissCollection* collection)
{
    // The pages are copied and retained first, since a refresh may open or release pages and so
    // change browsePages under the loop.
    std::vector<com::Retained<AvetmissExportBrowsePage>> pages;
    for (AvetmissExportBrowsePage* page : browsePages)
        if (page->collection() == collection)
            pages.emplace_back(page);
    for (com::Retained<AvetmissExportBrowsePage>& page : pages)
        page->refresh();
}

void writeShowing(qv::Write* write, const AvetmissCollection& collection)
{
    write->plainFont(TenPoint);
    write->text("Showing ");
    write->boldFont(TenPoint);
    write->text(collection.system.title());
    write->plainFont(TenPoint);
    write->text(" specific AVETMISS ");
    write->boldFont(TenPoint);
    write->text(collection.release.title());
    write->plainFont(TenPoint);
    write->text(" fields.");
}

}  // namespace avetmissbrowse

namespace ab = avetmissbrowse;

// ---- AvetmissExportBrowsePage -------------------------------------------------------------------

AvetmissExportBrowsePage::AvetmissExportBrowsePage(AvetmissCollection* collection)
    : EntryPage(com::String("Browse AVETMISS Export")), _collection(collection), _navigate(this)
{
    _navigate.setCollection(collection);
    ab::browsePages.push_back(this);
}

AvetmissExportBrowsePage* AvetmissExportBrowsePage::create(AvetmissCollection* collection)
{
    com::Object::assertValid(collection, "collection", __FILE__, __LINE__);
    return com::autorelease(new AvetmissExportBrowsePage(collection));
}

void AvetmissExportBrowsePage::dealloc()
{
    // Out of the list first, so that no refresh can reach a page being taken apart.
    std::erase(ab::browsePages, this);
    _navigate.releaseCollection();
    _collection.clear();
    EntryPage::dealloc();
}

void AvetmissExportBrowsePage::writeBody(fabrication::SectWriter& writer)
{
    writer.openParagraph();
    writer.writeText(com::String("Showing "));
    writer.writeBoldText(com::String(_collection->system.title()));
    writer.writeText(com::String(" specific AVETMISS "));
    writer.writeBoldText(com::String(_collection->release.title()));
    writer.writeText(com::String(" fields."));
    writer.endParagraph();
    _navigate.write(writer.sect());
}

void AvetmissExportBrowsePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // One comparison at a time writes on the collection.
    writer.link(fabrication::LinkRule().greyedIf(AvetmissExportCompareThread::isComparing(_collection),
                                                 com::String("A comparison of these files is running.")),
                com::String("Compare"));
    writer.linkAction().bind(this, &AvetmissExportBrowsePage::compareClicked);
}

const char* AvetmissExportBrowsePage::dialogTitle(avetmiss::AvetmissSystem system)
{
    return system.identity() == ab::RAPT ? "Select a RAPT Enrolment file" : "Select an AVETMISS file";
}

// Labels and patterns alternate between bars, with semicolons between the patterns of one label;
// leaving out one part would shift the pairs after it.
const char* AvetmissExportBrowsePage::dialogFilter(avetmiss::AvetmissSystem system)
{
    return system.identity() == ab::RAPT
        ? "RAPT Files|RAPT Enrolment.txt;Enrol.txt;*.zip|RAPT Archive (*.zip)|*.zip|RAPT File (RAPT "
          "Enrolment.txt)|RAPT Enrolment.txt;Enrol.txt"
        : "AVETMISS Files|NAT00010.txt;*.zip|AVETMISS File (NAT00010.txt)|NAT00010.txt|AVETMISS Archive "
          "(*.zip)|*.zip";
}

// A zip is read as a file and anything else as a folder, so the path to a text file is cut after
// its last slash, which is kept. C:/old/NAT00010.txt has that slash at index 6, and the first 7
// characters give C:/old/. A path without a slash comes back whole.
file::Path AvetmissExportBrowsePage::previousFiles(const file::Path& chosen)
{
    file::Path files = chosen;
    int slash = 0;
    if (!chosen.hasSuffixIgnoringCase(".zip") && chosen.findLast('/', slash))
        files.setLeft(chosen, slash + 1);
    return files;
}

void AvetmissExportBrowsePage::compareWithPreviousFiles()
{
    if (AvetmissExportCompareThread::isComparing(_collection))
        return;
    qv::PageWindow* window = findWindow();
    file::Path chosen;
    if (!chosen.requestFileToOpen(window != nullptr ? window->handle() : 0,
                                  com::String(dialogTitle(_collection->system)),
                                  com::String(dialogFilter(_collection->system)), com::String()))
        return;
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(AvetmissExportComparePage::create(_collection, previousFiles(chosen)));
    startProcess(process);
}

// ---- AvetmissExportCompareThread ----------------------------------------------------------------

AvetmissExportCompareThread::AvetmissExportCompareThread(qv::Page* page, AvetmissCollection* current,
                                                         const file::Path& path, AvetmissCollectionHolder* holder)
    : qv::Thread(page), _current(current), _path(path), _holder(holder)
{
    // Entered on construction and not in run, so that a second comparison is refused even before
    // the worker starts.
    std::lock_guard<std::mutex> lock(ab::comparingLock);
    ab::comparing.push_back(current);
    _registered = true;
}

AvetmissExportCompareThread* AvetmissExportCompareThread::create(qv::Page* page, com::Progress* progress,
                                                                 AvetmissCollection* current, const file::Path& path,
                                                                 AvetmissCollectionHolder* holder)
{
    com::Object::assertValid(current, "current", __FILE__, __LINE__);
    com::Object::assertValid(holder, "holder", __FILE__, __LINE__);
    auto* thread = com::autorelease(new AvetmissExportCompareThread(page, current, path, holder));
    if (progress != nullptr)
        thread->setProgress(progress);
    // Done after the constructor has given up the lock: drawing a page calls isComparing, which
    // takes the same lock, and one thread cannot take a std::mutex twice.
    ab::refreshBrowsePages(current);
    return thread;
}

void AvetmissExportCompareThread::dealloc()
{
    // A thread that never ran has no end to say so.
    {
        // After ended has run, _registered is false and nothing is done. No page is refreshed
        // here, as the last release may happen on the worker.
        std::lock_guard<std::mutex> lock(ab::comparingLock);
        if (_registered) {
            auto at = std::find(ab::comparing.begin(), ab::comparing.end(), _current.get());
            if (at != ab::comparing.end())
                ab::comparing.erase(at);
            _registered = false;
        }
    }
    _current.clear();
    _holder.clear();
    qv::Thread::dealloc();
}

// Takes the lock itself, so it must not be called with the lock held.
bool AvetmissExportCompareThread::isComparing(const AvetmissCollection* collection)
{
    std::lock_guard<std::mutex> lock(ab::comparingLock);
    return std::find(ab::comparing.begin(), ab::comparing.end(), collection) != ab::comparing.end();
}

// The flag goes up first; compare watches it between records, so a long comparison can end without
// reaching its last record.
void AvetmissExportCompareThread::terminate()
{
    _stop.store(true);
    qv::Thread::terminate();
}

// Runs on the worker and hands its result over through the holder alone. The release and system of
// the current export decide how the earlier files are read, so both sides are read by the same
// rules.
int32_t AvetmissExportCompareThread::run(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    const avetmiss::AvetmissRelease release = _current->release;
    const avetmiss::AvetmissSystem system = _current->system;
    // Read as the export's files are made, whatever made the earlier ones.
    AvetmissCollection* previous = _path.hasSuffixIgnoringCase(".zip")
        ? AvetmissCollection::createFromZipFile(release, system, _path, progress)
        : AvetmissCollection::createFromFolder(release, system, _path, progress);
    checkTerminated();
    if (!AvetmissCompare(previous, _current).compare(&_stop)) {
        // Stopped between records: the counts are cleared, and the run ends as a stopped one.
        checkTerminated();
        throw e::ThreadTerminated();
    }
    // The last step, so a run that was stopped or failed leaves the holder empty.
    _holder->setObject(previous);
    return 0;
}

// A second call finds _registered false and returns. The lock covers just the list and is given up
// before the refresh, which asks isComparing and would otherwise block on it.
void AvetmissExportCompareThread::ended()
{
    {
        std::lock_guard<std::mutex> lock(ab::comparingLock);
        if (!_registered)
            return;
        auto at = std::find(ab::comparing.begin(), ab::comparing.end(), _current.get());
        if (at != ab::comparing.end())
            ab::comparing.erase(at);
        _registered = false;
    }
    ab::refreshBrowsePages(_current);
}

void AvetmissExportCompareThread::didFinish(e::Trace* trace)
{
    // Keeps the thread alive through the refresh and the base call, in case its other owners let
    // go of it on the way.
    com::Retained<AvetmissExportCompareThread> keep = this;
    ended();
    qv::Thread::didFinish(trace);
}

// ---- AvetmissExportComparePage ------------------------------------------------------------------

AvetmissExportComparePage::AvetmissExportComparePage(AvetmissCollection* collection, const file::Path& path)
    : AvetmissComparePage(com::String("Compare AVETMISS Export")), _path(path), _current(collection)
{}

AvetmissExportComparePage* AvetmissExportComparePage::create(AvetmissCollection* collection, const file::Path& path)
{
    com::Object::assertValid(collection, "collection", __FILE__, __LINE__);
    return com::autorelease(new AvetmissExportComparePage(collection, path));
}

void AvetmissExportComparePage::dealloc()
{
    _current.clear();
    _previous.clear();
    _holder.clear();
    _progressDisplay.clear();
    AvetmissComparePage::dealloc();
}

// Has two forms. Until _previous is set it holds just a progress display, which makeThread passes
// to the thread, so the document must be made first. Once the result is in, it shows both
// collections, the earlier one as the base.
qv::Document* AvetmissExportComparePage::makeDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    if (!_previous) {
        write->newPara(document, false);
        _progressDisplay = write->progress();
        write->close();
        return document;
    }
    navigate.setBase(_previous);
    navigate.setWith(_current);
    write->newPara(document, false);
    write->plainFont(ab::TenPoint);
    write->text("Compare previous files from ");
    write->boldFont(ab::TenPoint);
    write->textString(_path);
    write->plainFont(ab::TenPoint);
    write->text(".");
    write->close();
    write->newPara(document, false);
    ab::writeShowing(write, *_current);
    write->close();
    navigate.write(document);
    return document;
}

qv::Menu* AvetmissExportComparePage::makeActionMenu()
{
    // With the result in, there is nothing left to cancel.
    if (_previous)
        return nullptr;
    qv::Menu* menu = qv::Menu::create(0);
    menu->setTitle(com::String("I would like to..."));
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    write->setSpacingBefore(10);
    fabrication::writeLink(*write, fabrication::noRight(), com::String("Cancel"))
        ->action()
        .bind(this, &AvetmissExportComparePage::cancelClicked);
    write->close();
    return menu;
}

// Runs at most one thread at a time. _previous means the result is in, _holder that a thread is
// under way, and _withoutThread that the run failed or was cancelled.
qv::Thread* AvetmissExportComparePage::makeThread()
{
    if (_previous || _holder || _withoutThread)
        return nullptr;
    _holder = AvetmissCollectionHolder::create(nullptr);
    return AvetmissExportCompareThread::create(this, _progressDisplay, _current, _path, _holder);
}

void AvetmissExportComparePage::threadDidFinish(e::Trace* trace)
{
    // The local reference keeps the holder, and with it the result, while _holder is cleared
    // below.
    com::Retained<AvetmissCollectionHolder> holder = _holder;
    if (trace != nullptr) {
        // The page keeps no result and stays without a thread; it can only be left.
        _withoutThread = true;
        _holder.clear();
        qv::Page::threadDidFinish(trace);
        return;
    }
    _holder.clear();
    // A cancelled page drops even a finished result.
    if (_withoutThread || !holder || holder->object() == nullptr)
        return;
    _previous = holder->object();
    // Draws again with _previous set, so makeDocument now writes the comparison and makeThread
    // returns null.
    refresh();
}

// _withoutThread is set before the stop, so that a finish arriving during it is thrown away and no
// new thread is made.
void AvetmissExportComparePage::cancel()
{
    _withoutThread = true;
    stopThread();
    previousStep();
}
