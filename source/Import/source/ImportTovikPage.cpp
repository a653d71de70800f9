/*
 * Offers the Tovik import as two pages in a row, one for the import's options and one that runs an
 * ImportTovikThread on the chosen path with those options.
 */
#include "Import/ImportTovikPage.h"

#include "Application/PageFactories.h"
#include "Import/ImportOptions.h"
#include "Import/ImportTovikThread.h"
#include "toolkit/qvProcess.h"

ImportTovikPage::ImportTovikPage(ImportOptions* options, const file::Path& path)
    : ImportStepPage("Import from Tovik", options, path)
{}

ImportTovikPage* ImportTovikPage::create(ImportOptions* options, const file::Path& path)
{
    return com::autorelease(new ImportTovikPage(options, path));
}

qv::Thread* ImportTovikPage::makeImport(ImportOptions* options, adt::List<e::Trace>* errors, com::Progress* display)
{
    return ImportTovikThread::create(this, display, options, errors, {com::String(path().text())});
}

void registerImportTovikPages()
{
    PageFactories::addSteps("ImportTovikPage", [](qv::Process& process, const PageFactories::Arguments& given) {
        // Both pages get this one options object, so the import reads the same options the first
        // page was made with. Only the first of the given paths is imported.
        ImportOptions* options = ImportOptions::create();
        process.appendStep(ImportOptionsPage::createForSystems(options));
        process.appendStep(ImportTovikPage::create(options, given.paths.at(0)));
    });
}
