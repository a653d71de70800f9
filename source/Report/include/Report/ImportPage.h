// Importing a report template: the hand-over object that the steps of one adding process share,
// the page "Import Template" that asks for the file, and its thread that reads, analyses and
// compresses it.
//
// A template is analysed before it is stored, so that a template with errors never becomes a
// version: the page shows the error list and, when it asked for its file, asks again once it is
// fore. A template of more than 64 MiB is refused before it is read, so that neither the memory
// nor the 32-bit size of a version is overrun.
//
// The import is filled by the thread and read by the later steps on the GUI thread only after the
// toolkit has reported the thread's end. The page lives on the GUI thread.
#pragma once

#include <cstdint>

#include "entries/EntryPage.h"
#include "io/comMemoryStream.h"
#include "io/filePath.h"
#include "recordclasses/alter/ReportAlter.h"
#include "report/ReportBase.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"

namespace com {
class Progress;
}
namespace qv {
class Link;
}

namespace reports {

class ImportReport : public com::Object {
public:
    // Kind RTF, no path, nothing analysed; autoreleased.
    static ImportReport* create();
    void dealloc() override;

    // Drops what an earlier file gave and takes the path.
    void setPath(const file::Path& path);
    const file::Path& path() const { return _path; }

    // The new report of an adding process, for the later steps to fill and save.
    ReportAlter& record() { return _record; }
    framework::ReportBase* report() const { return _report; }
    void setReport(framework::ReportBase* report) { _report = report; }
    com::MemoryStream* compressed() const { return _compressed; }
    void setCompressed(com::MemoryStream* compressed) { _compressed = compressed; }

    // The name a template file is analysed under: the text after the last "/" or "\" and before
    // the last ".".
    static com::String templateName(const com::String& path);

    // The largest template taken in.
    static constexpr std::int64_t MaximumSize = std::int64_t(64) << 20;

    int kind = 1;
    std::int32_t size = 0;

private:
    ImportReport() = default;

    ReportAlter _record;
    file::Path _path;
    com::Retained<framework::ReportBase> _report;
    com::Retained<com::MemoryStream> _compressed;
};

class ImportReportPage : public fabrication::EntryPage {
public:
    // e::Assertion "report" without an import. An import that has a path already is read at once
    // and the page cannot be revisited.
    static ImportReportPage* create(ImportReport* import);
    void dealloc() override;

    void didBecomeFore() override;
    qv::Thread* makeThread() override;
    bool canBeRevisited() override { return _mayBeRevisited; }
    void threadDidFinish(e::Trace* trace) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    ImportReport* import() const { return _report; }
    bool asksForFile() const { return _askForFile; }

    // The open dialog of a kind: its title, filter and default extension; e::ShouldNotGetHere
    // for a kind outside 0..2.
    struct Dialog {
        const char* title;
        const char* filter;
        const char* extension;
    };
    static Dialog dialogOf(int kind);

private:
    explicit ImportReportPage(ImportReport* import);
    void askForFile();
    void cancelClicked(qv::Link*) { previousStep(); }

    com::Retained<ImportReport> _report;
    bool _askForFile = true;
    bool _mayBeRevisited = true;
    bool _threadRunning = false;
    com::Retained<com::Progress> _progress;
};

// Reads the import's file, analyses it by the import's kind and compresses it. Failures gain
// "Could not import report template" and " - File: %s".
class ImportReportThread : public qv::Thread {
public:
    static ImportReportThread* create(qv::Page* page, com::Progress* progress, ImportReport* import);
    void dealloc() override;
    std::int32_t run(com::Progress* progress) override;

private:
    explicit ImportReportThread(qv::Page* page) : qv::Thread(page) {}
    void read(com::Progress* progress);

    com::Retained<ImportReport> _import;
};

}  // namespace reports
