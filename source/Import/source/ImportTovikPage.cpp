#include "Import/ImportTovikPage.h"

#include "Application/PageFactories.h"
#include "Import/ImportAvetmissPages.h"
#include "Import/ImportOptions.h"
#include "Import/ImportTovikThread.h"
#include "Shared/ProgressDocument.h"
#include "toolkit/qvProcess.h"

ImportTovikPage::ImportTovikPage(ImportOptions* options, const file::Path& path)
    : qv::Page(com::String("Import from Tovik")), _path(path), _options(options)
{}

ImportTovikPage* ImportTovikPage::create(ImportOptions* options, const file::Path& path)
{
    return com::autorelease(new ImportTovikPage(options, path));
}

void ImportTovikPage::dealloc()
{
    _errors.clear();
    _options.clear();
    _progressDisplay.clear();
    qv::Page::dealloc();
}

qv::Document* ImportTovikPage::makeDocument(qv::Glyph*& focus)
{
    return shared::documentWithProgress(*this, focus, _progressDisplay);
}

qv::Menu* ImportTovikPage::makeActionMenu() { return shared::cancelMenu(this, &ImportTovikPage::cancelClicked); }

void ImportTovikPage::stepUndone()
{
    qv::Page::stepUndone();
    _pending = true;
}

qv::Thread* ImportTovikPage::makeThread()
{
    if (!_pending)
        return nullptr;
    _pending = false;
    _errors.adopt(new adt::List<e::Trace>());
    return ImportTovikThread::create(this, _progressDisplay, _options, _errors, {com::String(_path.text())});
}

void ImportTovikPage::threadDidFinish(e::Trace* trace)
{
    if (trace != nullptr) {
        qv::Page::threadDidFinish(trace);
        return;
    }
    if (!_errors || _errors->isEmpty()) {
        nextStep();
        return;
    }
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(ImportErrorsPage::create(_errors));
    _errors.clear();
    startProcess(process);
}

void registerImportTovikPages()
{
    PageFactories::addSteps("ImportTovikPage", [](qv::Process& process, const PageFactories::Arguments& given) {
        ImportOptions* options = ImportOptions::create();
        process.appendStep(ImportOptionsPage::createForSystems(options));
        process.appendStep(ImportTovikPage::create(options, given.paths.at(0)));
    });
}
