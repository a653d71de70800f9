// The Worksafe Victoria export: the students of one course who received a statement of
// attainment in a period (both days included), written as "Applications.xml" into the export
// folder "Worksafe Victoria", in the element layout the Victorian workplace safety regulator takes
// in, whose folder is then opened on the desktop.
//
// The page ("WorksafeVictoriaExportPage") asks for the period and the course; "Export" (or Enter
// in the course entry) checks the entries and, when they pass, shows the thread's progress in
// place of the form. A finished export steps back to where the page came from; a failure shows
// on an error page over it.
//
// The file names the students, their dates of birth, addresses and numbers: it is the user's own
// to read (mode 0600), and it is written whole beside its place and renamed over the earlier file
// only when complete, so a failure part-way leaves the earlier export as it was. A run that finds
// nothing fails with "No records found in date range!" and removes the earlier file, which no
// longer tells the period asked for.
//
// The page owns its criteria record and entries; the thread takes the period and the course by
// value and touches nothing of the page while it runs. GUI thread only, but for run().
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/EntryPage.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SearchAlter.h"
#include "toolkit/qvLightbox.h"
#include "values/comClock.h"

namespace com {
class Progress;
}
namespace file {
class Path;
}
namespace xml {
class Item;
}

// A postal street line that begins with a delivery box ("PO Box 12", "Locked Bag 7"): true with
// `type` the box's normal form ("PO BOX", "GPO BOX", "PRIVATE BAG", "LOCKED BAG") and `line` the
// rest, trimmed; false with both unchanged.
bool splitPostalDelivery(com::String& line, com::String& type);

class WorksafeVictoriaExportPage : public fabrication::EntryPage {
public:
    static constexpr const char* FactoryName = "WorksafeVictoriaExportPage";

    // Autoreleased; the period last month.
    static WorksafeVictoriaExportPage* create();

    void dealloc() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void advanceFrom(fabrication::Entry* after) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;

    // "Export": the entries checked; when they pass, the page shows the thread's progress.
    void startExport(qv::Link* link = nullptr);
    bool started() const { return _started; }

    SearchAlter search;
    fabrication::ChoiceEntry datesTypeEntry;
    fabrication::DateEntry datesFromEntry;
    fabrication::DateEntry datesThruEntry;
    CourseEntry courseEntry;

private:
    WorksafeVictoriaExportPage();

    bool _started = false;
    com::Retained<com::Progress> _progress;
};

class WorksafeVictoriaExportThread : public qv::Thread {
public:
    static constexpr const char* FolderName = "Worksafe Victoria";
    static constexpr const char* FileName = "Applications.xml";
    static constexpr const char* NothingFound = "No records found in date range!";

    // The thread of the page, reporting on the page's progress display; autoreleased.
    static WorksafeVictoriaExportThread* create(qv::Page* page, com::Progress* progress, const com::Clock& from,
                                                const com::Clock& thru, std::int32_t course);
    std::int32_t run(com::Progress* progress) override;

    // The export without a thread: the document of the rows, saved over the folder's file, and the
    // folder opened; `path` becomes the file's.
    static void exportApplications(std::int32_t course, const com::Clock& from, const com::Clock& thru,
                                   file::Path& path);
    // The document of the course's statements in the period; null when there are none.
    static xml::Item* applications(std::int32_t course, const com::Clock& from, const com::Clock& thru);

private:
    WorksafeVictoriaExportThread(qv::Page* page, const com::Clock& from, const com::Clock& thru, std::int32_t course);

    com::Clock _from;
    com::Clock _thru;
    std::int32_t _course;
};
