// The browsing of an export's collection and its comparison with the files of an earlier export.
//
// AvetmissExportBrowsePage, registered as "AvetmissExportBrowsePage" with the collection as the
// object, shows the collection's file table; its "Compare" asks for an earlier NAT00010.txt (or
// "RAPT Enrolment.txt" for RAPT) or a zip archive and opens AvetmissExportComparePage under
// itself. A chosen file that is no archive stands for its folder. The compare page reads the
// earlier files on AvetmissExportCompareThread, with the release and system of the export whatever
// they were made with, compares the export's collection with them and shows the tables of what
// was added, changed and deleted.
//
// The comparison writes its marks, base links and counts on the export's collection, so only one
// may run on a collection at a time: while one runs (also one whose page was left with "Cancel",
// which asks it to stop) every browse page of that collection greys its "Compare", and is drawn
// again when it ends. A comparison that stopped leaves the collection's counts cleared.
//
// Ownership: the pages retain their collections; the thread retains the collection it compares
// and the holder it hands the earlier collection back through, which the compare page reads only
// after the thread has ended. GUI thread only, apart from the thread's run.
#pragma once

#include <atomic>
#include <cstdint>

#include "Avetmiss/AvetmissPages.h"
#include "entries/EntryPage.h"
#include "io/filePath.h"
#include "toolkit/qvLightbox.h"
#include "values/AvetmissSystem.h"
#include "values/varPointer.h"

class AvetmissCollection;

namespace com {
class Progress;
}

namespace qv {
class Link;
}

class AvetmissExportBrowsePage : public fabrication::EntryPage {
public:
    static constexpr const char* FactoryName = "AvetmissExportBrowsePage";

    // Autoreleased; the collection is required (assertion "collection").
    static AvetmissExportBrowsePage* create(AvetmissCollection* collection);
    void dealloc() override;

    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    // "Compare": the open dialog for the system's files, then the compare page for the choice.
    void compareWithPreviousFiles();

    // The dialog's title and filter for a system.
    static const char* dialogTitle(avetmiss::AvetmissSystem system);
    static const char* dialogFilter(avetmiss::AvetmissSystem system);
    // What a chosen path is compared with: an archive as it is (".zip" in any letter case),
    // any other file its folder, with the trailing "/".
    static file::Path previousFiles(const file::Path& chosen);

    AvetmissCollection* collection() const { return _collection; }

private:
    explicit AvetmissExportBrowsePage(AvetmissCollection* collection);
    void compareClicked(qv::Link*) { compareWithPreviousFiles(); }

    com::Retained<AvetmissCollection> _collection;
    AvetmissCollectionNavigate _navigate;
};

using AvetmissCollectionHolder = var::Pointer<AvetmissCollection>;

class AvetmissExportCompareThread : public qv::Thread {
public:
    // Autoreleased, bound to the page; the progress display, when given, becomes the thread's.
    // The collection and the holder are required (assertions "current", "holder").
    static AvetmissExportCompareThread* create(qv::Page* page, com::Progress* progress, AvetmissCollection* current,
                                               const file::Path& path, AvetmissCollectionHolder* holder);
    void dealloc() override;
    // Reads the earlier files, compares the current collection with them and puts what was read
    // into the holder; a stop request ends it with e::ThreadTerminated and nothing in the holder.
    int32_t run(com::Progress* progress) override;
    void terminate() override;
    void didFinish(e::Trace* trace) override;

    // Whether a comparison of the collection has been made and has not ended. GUI thread.
    static bool isComparing(const AvetmissCollection* collection);

protected:
    AvetmissExportCompareThread(qv::Page* page, AvetmissCollection* current, const file::Path& path,
                                AvetmissCollectionHolder* holder);

private:
    void ended();

    com::Retained<AvetmissCollection> _current;
    file::Path _path;
    com::Retained<AvetmissCollectionHolder> _holder;
    // The comparison's own view of the stop request, which it looks at between records.
    std::atomic<bool> _stop{false};
    bool _registered = false;
};

class AvetmissExportComparePage : public AvetmissComparePage {
public:
    // Autoreleased; the collection is required (assertion "collection").
    static AvetmissExportComparePage* create(AvetmissCollection* collection, const file::Path& path);
    void dealloc() override;

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;

    // "Cancel": back to the browse page; the comparison is asked to stop.
    void cancel();

    const file::Path& path() const { return _path; }
    AvetmissCollection* current() const { return _current; }
    AvetmissCollection* previous() const { return _previous; }

private:
    AvetmissExportComparePage(AvetmissCollection* collection, const file::Path& path);
    void cancelClicked(qv::Link*) { cancel(); }

    file::Path _path;
    com::Retained<AvetmissCollection> _current;
    com::Retained<AvetmissCollection> _previous;
    com::Retained<AvetmissCollectionHolder> _holder;
    com::Retained<com::Progress> _progressDisplay;
    bool _withoutThread = false;
};
