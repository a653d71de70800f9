#include "Import/ImportAvetmissPages.h"

#include "Application/PageFactories.h"
#include "Import/ImportAvetmissThread.h"
#include "Import/ImportOptions.h"
#include "Shared/ProgressDocument.h"
#include "io/comFileStream.h"
#include "io/comStream.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvWrite.h"
#include "values/AvetmissSystem.h"

// ---- ImportStepPage ---------------------------------------------------------------------------

ImportStepPage::ImportStepPage(const char* title, ImportOptions* options, const file::Path& path)
    : qv::Page(com::String(title)), _path(path), _options(options)
{}

void ImportStepPage::dealloc()
{
    _errors.clear();
    _options.clear();
    _progressDisplay.clear();
    qv::Page::dealloc();
}

qv::Document* ImportStepPage::makeDocument(qv::Glyph*& focus)
{
    return shared::documentWithProgress(*this, focus, _progressDisplay);
}

qv::Menu* ImportStepPage::makeActionMenu() { return shared::cancelMenu(this, &ImportStepPage::cancelClicked); }

void ImportStepPage::stepUndone()
{
    qv::Page::stepUndone();
    _pending = true;
}

qv::Thread* ImportStepPage::makeThread()
{
    // Every build of the page asks; the import runs once each time the process comes to the step.
    if (!_pending)
        return nullptr;
    _pending = false;
    _errors.adopt(new adt::List<e::Trace>());
    return makeImport(_options, _errors, _progressDisplay);
}

void ImportStepPage::threadDidFinish(e::Trace* trace)
{
    if (trace != nullptr) {
        // An unexpected failure shows itself; a stop asked for shows nothing.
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

// ---- ImportAvetmissPage -----------------------------------------------------------------------

ImportAvetmissPage::ImportAvetmissPage(ImportOptions* options, const file::Path& path)
    : ImportStepPage("Import from AVETMISS", options, path)
{}

ImportAvetmissPage* ImportAvetmissPage::create(ImportOptions* options, const file::Path& path)
{
    return com::autorelease(new ImportAvetmissPage(options, path));
}

qv::Thread* ImportAvetmissPage::makeImport(ImportOptions* options, adt::List<e::Trace>* errors, com::Progress* display)
{
    return ImportAvetmissThread::create(this, display, options, errors, path());
}

// ---- ImportErrorsPage -------------------------------------------------------------------------

ImportErrorsPage::ImportErrorsPage(adt::List<e::Trace>* errors)
    : qv::Page(com::String("Import Errors")), _errors(errors)
{}

ImportErrorsPage* ImportErrorsPage::create(adt::List<e::Trace>* errors)
{
    if (errors == nullptr)
        throw e::Assertion("errors", "ImportErrorsPage", __LINE__);
    return com::autorelease(new ImportErrorsPage(errors));
}

void ImportErrorsPage::dealloc()
{
    _errors.clear();
    qv::Page::dealloc();
}

qv::Document* ImportErrorsPage::makeDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    com::Retained<qv::Lay> lay = qv::Lay::create();
    write->newPara(document, false);
    qv::Grid* grid = write->grid(1);
    _grid = grid;
    adt::List<e::Trace>::Iterate each(_errors);
    e::Trace* trace = nullptr;
    int row = 0;
    while (each.next(trace)) {
        lay->addBlock(grid, qv::Block::Row, row++);
        write->newPara(lay->cell(), false);
        write->plainFont(1000);
        for (const e::Trace* line = trace; line != nullptr; line = line->next()) {
            if (line != trace)
                write->lineBreak();
            write->textString(line->text());
        }
        lay->releaseBlock();
    }
    write->close();
    return document;
}

qv::Menu* ImportErrorsPage::makeActionMenu()
{
    return shared::oneLinkMenu(this, &ImportErrorsPage::saveClicked, "Save");
}

void ImportErrorsPage::writeErrors(adt::List<e::Trace>* errors, const file::Path& path)
{
    com::Retained<com::FileStream> file = com::FileStream::createAlways(path);
    com::Retained<com::WriteToStream> out = com::WriteToStream::create(file);
    adt::List<e::Trace>::Iterate each(errors);
    e::Trace* trace = nullptr;
    while (each.next(trace)) {
        out->writeText("----------------------------------------");
        out->newLine();
        for (const e::Trace* line = trace; line != nullptr; line = line->next()) {
            out->writeString(line->text());
            out->newLine();
        }
    }
    // Closed here, so that a failure to write the last bytes reaches the user.
    file->close();
}

void ImportErrorsPage::saveClicked(qv::Link*)
{
    qv::PageWindow* window = findWindow();
    file::Path chosen;
    if (!chosen.requestFileToSaveAs(window != nullptr ? window->handle() : 0, com::String("Save Errors As"),
                                    com::String("Text (*.txt)|*.txt"), com::String("txt")))
        return;
    writeErrors(_errors, chosen);
}

// ---- Registration -----------------------------------------------------------------------------

void registerImportAvetmissPages()
{
    PageFactories::addSteps("ImportAvetmissPage", [](qv::Process& process, const PageFactories::Arguments& given) {
        ImportOptions* options = ImportOptions::createForRelease(avetmiss::AvetmissRelease(given.number));
        process.appendStep(ImportOptionsPage::createForAvetmiss(options));
        process.appendStep(ImportAvetmissPage::create(options, given.paths.at(0)));
    });
}
