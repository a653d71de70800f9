// "Import from Tovik": the step after the options page that runs the Tovik import over the chosen
// file, shows its progress and, at its end, closes when nothing was listed, else shows the errors.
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

class ImportTovikPage : public qv::Page {
public:
    // Over the options of the page before it and the chosen file; autoreleased.
    static ImportTovikPage* create(ImportOptions* options, const file::Path& path);
    void dealloc() override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    // A run each time the process comes forward to the step, with a new error list.
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void stepUndone() override;

    adt::List<e::Trace>* errors() const { return _errors; }

private:
    ImportTovikPage(ImportOptions* options, const file::Path& path);
    void cancelClicked(qv::Link*) { previousStep(); }

    com::Retained<adt::List<e::Trace>> _errors;
    file::Path _path;
    com::Retained<ImportOptions> _options;
    com::Retained<com::Progress> _progressDisplay;
    bool _pending = true;
};

// Registers "ImportTovikPage": the options of the other systems' imports, then the import of the
// chosen file.
void registerImportTovikPages();
