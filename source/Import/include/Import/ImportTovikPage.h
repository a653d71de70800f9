// "Import from Tovik": the step after the options page that runs the Tovik import over the chosen
// file (Import/ImportAvetmissPages.h: the step pages of the imports).
#pragma once

#include "Import/ImportAvetmissPages.h"

class ImportTovikPage : public ImportStepPage {
public:
    // Over the options of the page before it and the chosen file; autoreleased.
    static ImportTovikPage* create(ImportOptions* options, const file::Path& path);

private:
    ImportTovikPage(ImportOptions* options, const file::Path& path);
    qv::Thread* makeImport(ImportOptions* options, adt::List<e::Trace>* errors, com::Progress* display) override;
};

// Registers "ImportTovikPage": the options of the other systems' imports, then the import of the
// chosen file.
void registerImportTovikPages();
