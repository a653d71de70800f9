// The pages that frame an import: the AVETMISS import step, which runs the import thread, shows
// its progress and, at its end, the errors it recorded; and the errors page every import opens,
// which lists them and saves them to a text file.
#pragma once

#include <cstddef>
#include <vector>

#include "containers/adtList.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "io/filePath.h"
#include "toolkit/qvPage.h"

namespace com {
class Progress;
}

class ImportOptions;
class ImportTally;

// The step after an import's options page: runs the import's thread each time the process comes
// forward to it, with a new error list and tally, and shows its progress. At its end the session
// reads again what the import changed, and the page becomes the import's end page: what was
// imported per kind of record and what was not, with the errors page over it when anything was
// listed ("Show Errors" opens it again); "Done" ends the import. An import that counts nothing
// and lists nothing goes on at once. Each import gives its title and its thread.
class ImportStepPage : public qv::Page {
public:
    void dealloc() override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void stepUndone() override;
    // Closing the window while the import runs (on the console, File > Exit) asks first, in a
    // lightbox: stopping the import, or going on with it.
    void mayStopThreadToClose(bool& allow) override;

    adt::List<e::Trace>* errors() const { return _errors; }
    ImportTally* tally() const { return _tally; }
    const file::Path& path() const { return _path; }
    // Whether the page shows the end of its import.
    bool finished() const { return _finished; }

    // The end page's lines: a heading ("Imported", "Not imported") is marked by `heading`. `listed`
    // is the number of entries of the error list, `warnings` of those that warn of a record
    // imported ("Warning: ...").
    struct SummaryLine {
        com::String text;
        bool heading = false;
    };
    static std::vector<SummaryLine> summaryLines(const ImportTally& tally, size_t listed, size_t warnings);
    // The same of the error list as it stands.
    static std::vector<SummaryLine> summaryLines(const ImportTally& tally, adt::List<e::Trace>* errors);

protected:
    ImportStepPage(const char* title, ImportOptions* options, const file::Path& path);
    // The import's thread over the new list.
    virtual qv::Thread* makeImport(ImportOptions* options, adt::List<e::Trace>* errors, com::Progress* display) = 0;

private:
    void cancelClicked(qv::Link*);
    void leavingAnswered(qv::Lightbox* lightbox, com::Object* answer, bool& ok);
    bool importRuns();
    void doneClicked(qv::Link*) { nextStep(); }
    void showErrorsClicked(qv::Link*);

    com::Retained<adt::List<e::Trace>> _errors;
    com::Retained<ImportTally> _tally;
    file::Path _path;
    com::Retained<ImportOptions> _options;
    com::Retained<com::Progress> _progressDisplay;
    bool _pending = true;
    bool _finished = false;
    // Cancel was clicked while the import ran.
    bool _cancelled = false;
    // Leaving the running import was agreed to: it is stopped.
    bool _leaving = false;
};

class ImportAvetmissPage : public ImportStepPage {
public:
    // The step after the options page, titled "Import from AVETMISS"; autoreleased.
    static ImportAvetmissPage* create(ImportOptions* options, const file::Path& path);

private:
    ImportAvetmissPage(ImportOptions* options, const file::Path& path);
    qv::Thread* makeImport(ImportOptions* options, adt::List<e::Trace>* errors, com::Progress* display) override;
};

class ImportErrorsPage : public qv::Page {
public:
    // "Import Errors" over the list (asserted); autoreleased.
    static ImportErrorsPage* create(adt::List<e::Trace>* errors);
    void dealloc() override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;

    // Each error behind a line of forty hyphens, a line of its own for each of its lines, each
    // line ended by CR LF.
    static void writeErrors(adt::List<e::Trace>* errors, const file::Path& path);
    adt::List<e::Trace>* errors() const { return _errors; }
    qv::Grid* grid() const { return _grid; }

private:
    explicit ImportErrorsPage(adt::List<e::Trace>* errors);
    void saveClicked(qv::Link*);

    com::Retained<adt::List<e::Trace>> _errors;
    qv::Grid* _grid = nullptr;  // in the document
};

// Registers "ImportAvetmissPage": the options of the release given, then the import of the path.
void registerImportAvetmissPages();
