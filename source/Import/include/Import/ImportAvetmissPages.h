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

class ImportAvetmissPage : public qv::Page {
public:
    // The step after the options page, titled "Import from AVETMISS"; autoreleased.
    static ImportAvetmissPage* create(ImportOptions* options, const file::Path& path);
    void dealloc() override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    // A run each time the process comes forward to the step, with a new error list.
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void stepUndone() override;

    adt::List<e::Trace>* errors() const { return _errors; }
    const file::Path& path() const { return _path; }

private:
    ImportAvetmissPage(ImportOptions* options, const file::Path& path);
    void cancelClicked(qv::Link*) { previousStep(); }

    com::Retained<adt::List<e::Trace>> _errors;
    file::Path _path;
    com::Retained<ImportOptions> _options;
    com::Retained<com::Progress> _progressDisplay;
    bool _pending = true;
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
