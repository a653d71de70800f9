// The view of one saved AVETMISS export (a row of Avetmiss): its particulars, then either its
// error and warning rows in one grid a record kind, or its files (browse, save to the export
// folder, and for BERT a workbook), with the claimed enrolments (APL) or funding types (CSQ,
// BERT). Its menu repeats an APL or CSQ export as a new draft, deletes the export and prints it.
//
// Registered as "ViewAvetmissPage": the export's identity as the number and, after an export, its
// collection as the object (the files then count as saved). The pages it opens are opened by
// name: "AvetmissExportBrowsePage" (the collection as the object, in a window of its own,
// AvetmissExportBrowsePage.h), "DeleteAvetmissPage", and the view pages of the records at fault.
//
// Files are read and written on a page thread, ViewAvetmissThread, which hands back only through
// its ViewAvetmissDetail, read when the thread has ended. "Cancel" asks the thread to stop; a run
// that stopped changes nothing and opens nothing. Saving stages the whole file set and moves it
// into the export folder only when it is complete, so the folder keeps what it had until then. An
// export opened from the history is saved as its stored zip holds it, byte for byte: what an older
// export wrote is neither refused nor changed by today's writers.
//
// Ownership: the page retains its identity, collection, detail and progress display; the grids
// are members. GUI thread only, apart from the thread's run.
#pragma once

#include <cstdint>
#include <memory>

#include "ViewPage/ViewPage.h"
#include "io/comMemoryBlock.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/TimeValue.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"
#include "values/AvetmissSystem.h"
#include "values/varVariable.h"

class AvetmissCollection;

namespace com {
class Progress;
}  // namespace com

namespace qv {
class Link;
}

namespace fabrication {
class GridEntry;
}

// What one run of the view page's thread hands back: the collection it loaded (or the page's
// own, given to it), the stored zip it was read from (none for a collection an export handed
// over) and whether it wrote the files; `stopped` when a stop ended it.
class ViewAvetmissDetail : public com::Object {
public:
    static ViewAvetmissDetail* create(AvetmissCollection* collection, com::MemoryBlock* storedZip = nullptr);
    void dealloc() override;

    AvetmissCollection* collection() const { return _collection; }
    void setCollection(AvetmissCollection* collection) { _collection = collection; }
    com::MemoryBlock* storedZip() const { return _storedZip; }
    void setStoredZip(com::MemoryBlock* zip) { _storedZip = zip; }

    bool saved = false;
    bool stopped = false;

private:
    com::Retained<AvetmissCollection> _collection;
    com::Retained<com::MemoryBlock> _storedZip;
};

class ViewAvetmissThread : public qv::Thread {
public:
    enum Mode : int { ExportToExcel = 0, Open = 1, Save = 2 };

    // Autoreleased; the detail is required (assertion "detail").
    static ViewAvetmissThread* create(qv::Page* page, com::Progress* progress, ViewAvetmissDetail* detail,
                                      var::Identity* avetmiss, avetmiss::AvetmissRelease release,
                                      avetmiss::AvetmissSystem system, int mode);
    void dealloc() override;
    int32_t run(com::Progress* progress) override;

    // The workbook of the detail's collection, written to a new numbered temporary file and opened.
    void exportToExcel(com::Progress* progress);

protected:
    ViewAvetmissThread(qv::Page* page, ViewAvetmissDetail* detail, var::Identity* avetmiss,
                       avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system, int mode);

private:
    void loadCollection(com::Progress* progress);
    void saveFiles(com::Progress* progress);

    com::Retained<ViewAvetmissDetail> _detail;
    com::Retained<var::Identity> _avetmiss;
    avetmiss::AvetmissRelease _release;
    avetmiss::AvetmissSystem _system;
    int _mode;
};

class ViewAvetmissPage : public ViewPage {
public:
    fabrication::Right pageRight() override;
    static constexpr const char* FactoryName = "ViewAvetmissPage";

    class ErrorGrid;
    class EnrolmentGrid;
    class FundingGrid;

    // The export's row of Avetmiss, read again at every build.
    class AvetmissQuery : public fabrication::Query {
    public:
        AvetmissQuery();
        ~AvetmissQuery() override;
        fabrication::TimeValue exported;
        fabrication::StringValue lineCounts;
        fabrication::AvetmissReleaseValue release;
        fabrication::AvetmissSystemValue system;
        ReportToRefer reportTo;
        fabrication::NumberValue year;
        fabrication::NumberValue zipSize;
    };

    // Autoreleased; the identity is required (assertion "identity").
    static ViewAvetmissPage* create(var::Identity* identity, AvetmissCollection* collection, bool saved);
    ~ViewAvetmissPage() override;
    void dealloc() override;

    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    com::Object* pageIdentity() override { return _identity; }
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void documentTitle(com::String& out) override;
    void title(com::String& out) override;

    // The link actions.
    void cancel();
    void exportToExcel();
    void saveFiles();
    void browseFiles();
    void openFolder();
    void deleteExport();
    void repeatExport();
    // The completion of the process this page was a step of, after "Repeat": the new draft and its
    // continue process, started from the completing page. An answer that is no identity does
    // nothing.
    void repeatCompleted(qv::Page* sender, com::Object* answer, bool& handled);

    // The error grids in the order they are written (0 the organisation's ... 6 the module
    // enrolments').
    fabrication::GridEntry* errorGrid(int index) const;
    var::Identity* identity() const { return _identity; }
    AvetmissCollection* collection() const { return _collection; }
    bool saved() const { return _saved; }
    bool busy() const { return _busy; }
    int mode() const { return _mode; }
    bool hasErrors() const { return _hasErrors; }

private:
    ViewAvetmissPage(var::Identity* identity, AvetmissCollection* collection, bool saved);
    void startRun(int mode);
    void writeLinkLine(fabrication::SectWriter& writer, const fabrication::LinkRule& rule, const char* text,
                       void (ViewAvetmissPage::*clicked)(qv::Link*));
    void browseClicked(qv::Link*) { browseFiles(); }
    void openFolderClicked(qv::Link*) { openFolder(); }
    void saveClicked(qv::Link*) { saveFiles(); }
    void excelClicked(qv::Link*) { exportToExcel(); }
    void cancelClicked(qv::Link*) { cancel(); }
    void repeatClicked(qv::Link*) { repeatExport(); }
    void deleteClicked(qv::Link*) { deleteExport(); }

    com::Retained<var::Identity> _identity;
    com::Retained<AvetmissCollection> _collection;
    // The bytes the collection was read from, when it came from the history: saving writes them.
    com::Retained<com::MemoryBlock> _storedZip;
    com::Retained<ViewAvetmissDetail> _detail;
    com::Retained<com::Progress> _progressDisplay;
    AvetmissQuery _query;
    bool _hasErrors = false;
    avetmiss::AvetmissRelease _release{3};
    avetmiss::AvetmissSystem _system{9};
    bool _saved;
    bool _busy = false;
    // A run the user cancelled: what it hands back opens nothing.
    bool _cancelled = false;
    int _mode = ViewAvetmissThread::Save;
    std::unique_ptr<ErrorGrid> _errorGrids[7];
    std::unique_ptr<EnrolmentGrid> _enrolments;
    std::unique_ptr<FundingGrid> _fundings;
};
