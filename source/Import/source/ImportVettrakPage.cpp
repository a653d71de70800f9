/*
 * Puts the VETtrak import in reach as two process steps, an options page and this import page, and
 * makes the worker thread for it. Both steps hold the same ImportOptions object, created when the
 * process is built, and makeImport hands the thread the options it is given.
 */
#include "Import/ImportVettrakPage.h"

#include "Application/PageFactories.h"
#include "Import/ImportOptions.h"
#include "Import/ImportVettrakThread.h"
#include "toolkit/qvProcess.h"

ImportVettrakPage::ImportVettrakPage(ImportOptions* options)
    : ImportStepPage("Import from VETtrak", options, file::Path())
{}

ImportVettrakPage* ImportVettrakPage::create(ImportOptions* options)
{
    return com::autorelease(new ImportVettrakPage(options));
}

qv::Thread* ImportVettrakPage::makeImport(ImportOptions* options, adt::List<e::Trace>* errors, com::Progress* display)
{
    return ImportVettrakThread::create(this, display, options, errors);
}

void registerImportVettrakPages()
{
    PageFactories::addSteps("ImportVettrakPage", [](qv::Process& process, const PageFactories::Arguments&) {
        ImportOptions* options = ImportOptions::create();
        process.appendStep(ImportOptionsPage::createForSystems(options));
        process.appendStep(ImportVettrakPage::create(options));
    });
}
