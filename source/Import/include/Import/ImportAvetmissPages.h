// The pages that frame an import: the AVETMISS import step, which runs the import thread, shows
// its progress and, at its end, the errors it recorded; and the errors page every import opens,
// which lists them and saves them to a text file.
#pragma once

#include "containers/adtList.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "io/filePath.h"
#include "toolkit/qvPage.h"

namespace com {
class Progress;
}

class ImportOptions;

// The step after an import's options page: runs the import's thread each time the process comes
// forward to it, with a new error list, shows its progress and, at its end, goes on when nothing
// was listed, else shows the errors page. Each import gives its title and its thread.
class ImportStepPage : public qv::Page {
public:
    void dealloc() override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void stepUndone() override;

    adt::List<e::Trace>* errors() const { return _errors; }
    const file::Path& path() const { return _path; }

protected:
    ImportStepPage(const char* title, ImportOptions* options, const file::Path& path);
    // The import's thread over the new list.
    virtual qv::Thread* makeImport(ImportOptions* options, adt::List<e::Trace>* errors, com::Progress* display) = 0;

private:
    void cancelClicked(qv::Link*) { previousStep(); }

    com::Retained<adt::List<e::Trace>> _errors;
    file::Path _path;
    com::Retained<ImportOptions> _options;
    com::Retained<com::Progress> _progressDisplay;
    bool _pending = true;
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
