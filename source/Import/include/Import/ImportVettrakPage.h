// "Import from VETtrak": the step after the options page that runs the VETtrak import over the
// machine's data source "VETtrak" (Import/ImportAvetmissPages.h: the step pages of the imports).
#pragma once

#include "Import/ImportAvetmissPages.h"

class ImportVettrakPage : public ImportStepPage {
public:
    // Over the options of the page before it; autoreleased.
    static ImportVettrakPage* create(ImportOptions* options);

private:
    explicit ImportVettrakPage(ImportOptions* options);
    qv::Thread* makeImport(ImportOptions* options, adt::List<e::Trace>* errors, com::Progress* display) override;
};

// Registers "ImportVettrakPage": the options of the other systems' imports, then the import.
void registerImportVettrakPages();
