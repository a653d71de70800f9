#include "Import/ImportAvetmissPages.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Import/ImportAvetmissThread.h"
#include "Import/ImportBaseThread.h"
#include "Import/ImportOptions.h"
#include "Shared/ProgressDocument.h"
#include "entries/EntryLightbox.h"
#include "entries/LinkRule.h"
#include "entries/SectWriter.h"
#include "io/comFileStream.h"
#include "io/comStream.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvWrite.h"
#include "ui/winWindow.h"
#include "values/AvetmissSystem.h"

// ---- ImportStepPage ---------------------------------------------------------------------------

namespace {

// What the session read at sign-in that an import writes (the organisation, its report-to bodies,
// its brands) read again, and the page each other window shows built again over it, so that a
// home page or an export's set-up opened before the import shows the new rows.
void reloadAfterImport(qv::PageController* importsOwn)
{
    auto* application = dynamic_cast<Application*>(com::Application::singleton());
    if (application == nullptr || application->database() == nullptr)
        return;
    application->reloadTrainingOrganisation();
    // Taken out of the list first: a page built again may open or close a window.
    std::vector<com::Retained<qv::PageController>> others;
    com::Retained<win::Window> focused;
    {
        com::Critical::Enter lock(win::Window::windowListLock());
        for (win::Window* window = win::Window::firstWindow(); window != nullptr; window = window->nextWindow()) {
            if (window->hasFocus())
                focused = window;
            if (auto* pages = dynamic_cast<qv::PageWindow*>(window))
                if (auto* controller = dynamic_cast<qv::PageController*>(pages->content()))
                    if (controller != importsOwn)
                        others.emplace_back(controller);
        }
    }
    for (const com::Retained<qv::PageController>& controller : others)
        controller->rebuild();
    // A page built again focuses its first field, and its window with it: the keys stay where
    // the person was.
    if (focused && focused->listed())
        focused->setFocus();
}

// The question asked when the page of a running import is left.
class LeaveRunningImportLightbox : public fabrication::EntryLightbox {
public:
    static LeaveRunningImportLightbox* create() { return com::autorelease(new LeaveRunningImportLightbox()); }
    void writeBody(fabrication::SectWriter& writer) override
    {
        writer.writeText(com::String("The import is still running: stop it? What it has stored stays, and it "
                                     "imports nothing more."));
        writer.linkLine(fabrication::noRight(), com::String("Stop the Import"));
        if (qv::Link* link = writer.lastLink())
            link->action().bind(this, &LeaveRunningImportLightbox::stopClicked);
        writer.linkLine(fabrication::noRight(), com::String("Go On with the Import"));
        if (qv::Link* link = writer.lastLink())
            link->action().bind(this, &LeaveRunningImportLightbox::goOnClicked);
    }

private:
    LeaveRunningImportLightbox() = default;
    void stopClicked(qv::Link*) { accept(); }
    void goOnClicked(qv::Link*) { cancel(); }
};

}  // namespace

ImportStepPage::ImportStepPage(const char* title, ImportOptions* options, const file::Path& path)
    : qv::Page(com::String(title)), _path(path), _options(options)
{}

void ImportStepPage::dealloc()
{
    _errors.clear();
    _tally.clear();
    _options.clear();
    _progressDisplay.clear();
    qv::Page::dealloc();
}

qv::Document* ImportStepPage::makeDocument(qv::Glyph*& focus)
{
    if (!_finished)
        return shared::documentWithProgress(*this, focus, _progressDisplay);
    if (!_tally)
        _tally = ImportTally::create();
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    bool first = true;
    for (const SummaryLine& line : summaryLines(*_tally, _errors)) {
        if (!first)
            write->nextPara();
        first = false;
        if (line.heading) {
            write->setSpacingBefore(10);
            write->boldFont(1000);
        } else {
            write->setSpacingBefore(0);
            write->plainFont(1000);
        }
        write->textString(line.text);
    }
    write->close();
    return document;
}

qv::Menu* ImportStepPage::makeActionMenu()
{
    if (!_finished)
        return shared::cancelMenu(this, &ImportStepPage::cancelClicked);
    qv::Menu* menu = qv::Menu::create(0);
    menu->setTitle(com::String("I would like to"));
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    fabrication::writeLink(*write, fabrication::noRight(), com::String("Done"))
        ->action()
        .bind(this, &ImportStepPage::doneClicked);
    if (_errors && !_errors->isEmpty()) {
        write->nextPara();
        fabrication::writeLink(*write, fabrication::noRight(), com::String("Show Errors"))
            ->action()
            .bind(this, &ImportStepPage::showErrorsClicked);
    }
    write->close();
    return menu;
}

std::vector<ImportStepPage::SummaryLine> ImportStepPage::summaryLines(const ImportTally& tally,
                                                                      adt::List<e::Trace>* errors)
{
    size_t listed = 0, warnings = 0;
    if (errors != nullptr) {
        adt::List<e::Trace>::Iterate each(errors);
        e::Trace* trace = nullptr;
        while (each.next(trace)) {
            ++listed;
            if (trace != nullptr && trace->text().hasPrefix("Warning"))
                ++warnings;
        }
    }
    return summaryLines(tally, listed, warnings);
}

std::vector<ImportStepPage::SummaryLine> ImportStepPage::summaryLines(const ImportTally& tally, size_t listed,
                                                                      size_t warnings)
{
    std::vector<SummaryLine> lines;
    // An import that counted nothing says nothing of what it did: its errors say it.
    if (!tally.isEmpty()) {
        const auto section = [&](const char* heading, const char* none, int ImportTally::Kind::*number,
                                 const std::vector<com::String>& whole) {
            lines.push_back({com::String(heading), true});
            const size_t before = lines.size();
            for (const ImportTally::Kind& kind : tally.kinds())
                if (kind.*number > 0)
                    lines.push_back({com::String::formatted("%s: %d", kind.name.c_str(), kind.*number)});
            for (const com::String& what : whole)
                lines.push_back({com::String::formatted("%s.", what.text())});
            if (lines.size() == before)
                lines.push_back({com::String(none)});
        };
        // Records imported into rows the database held already are told apart from the new ones:
        // a set imported twice says it made nothing new.
        const bool foundAgain = std::any_of(tally.kinds().begin(), tally.kinds().end(),
                                            [](const ImportTally::Kind& kind) { return kind.foundAgain > 0; });
        section("Imported", foundAgain ? "Nothing new was imported." : "Nothing was imported.",
                &ImportTally::Kind::imported, {});
        if (foundAgain)
            section("Found again (already in the database)", "", &ImportTally::Kind::foundAgain, {});
        section("Not imported", "Nothing was refused or skipped.", &ImportTally::Kind::notImported,
                tally.refusedWhole());
    }
    // The list holds refusals and warnings of records imported all the same: each said as what it
    // is, so that a list of warnings alone is never called the reasons of records not imported.
    warnings = std::min(warnings, listed);
    const size_t errors = listed - warnings;
    const bool refusedSome = !tally.refusedWhole().empty() ||
        std::any_of(tally.kinds().begin(), tally.kinds().end(),
                    [](const ImportTally::Kind& kind) { return kind.notImported > 0; });
    const char* const refusals =
        refusedSome ? "the reason of each record it did not import" : "what it could not import";
    const char* const errorWord = errors == 1 ? "error" : "errors";
    const char* const warningWord = warnings == 1 ? "warning" : "warnings";
    if (errors > 0 && warnings > 0)
        lines.push_back({com::String::formatted(
            "The import listed %zu %s and %zu %s on the page \"Import Errors\": %s, and what it warns of records it "
            "imported. \"Show Errors\" opens it again.",
            errors, errorWord, warnings, warningWord, refusals)});
    else if (errors > 0)
        lines.push_back({com::String::formatted(
            "The import listed %zu %s on the page \"Import Errors\", with %s: \"Show Errors\" opens it again.", errors,
            errorWord, refusals)});
    else if (warnings > 0)
        lines.push_back({com::String::formatted("The import listed %zu %s on the page \"Import Errors\", of records it "
                                                "imported: \"Show Errors\" opens it again.",
                                                warnings, warningWord)});
    return lines;
}

bool ImportStepPage::importRuns()
{
    qv::PageController* controller = nullptr;
    return !_finished && findController(controller) && controller->foreThread() != nullptr;
}

void ImportStepPage::cancelClicked(qv::Link*)
{
    // The import stops where it is, in a wait for the database too (odbc::AnswerLimits::stopped),
    // and its end says what it stored; one that counted nothing goes back to the options.
    if (importRuns()) {
        _cancelled = true;
        stopThread();
        return;
    }
    previousStep();
}

void ImportStepPage::mayStopThreadToClose(bool& allow)
{
    if (_leaving)
        return;
    allow = false;
    // Agreed, the window closes (the lightbox's move to no page).
    com::Retained<qv::PageToBecomeFore> closing = qv::PageToBecomeFore::create(nullptr);
    showLightboxForAnswer(LeaveRunningImportLightbox::create(),
                          com::Closure<qv::Lightbox*, com::Object*, bool&>(this, &ImportStepPage::leavingAnswered),
                          this, closing);
}

void ImportStepPage::leavingAnswered(qv::Lightbox*, com::Object*, bool&)
{
    // The move asked for goes on (the window closes, and with the console the program ends) once
    // the import has stopped, which its wait for the database does not hold up for long.
    _leaving = true;
    _cancelled = true;
    stopThread();
}

void ImportStepPage::showErrorsClicked(qv::Link*)
{
    if (!_errors || _errors->isEmpty())
        return;
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(ImportErrorsPage::create(_errors));
    startProcess(process);
}

void ImportStepPage::stepUndone()
{
    qv::Page::stepUndone();
    _pending = true;
    _finished = false;
}

qv::Thread* ImportStepPage::makeThread()
{
    // Every build of the page asks; the import runs once each time the process comes to the step.
    if (!_pending)
        return nullptr;
    _pending = false;
    _finished = false;
    _cancelled = false;
    _leaving = false;
    _errors.adopt(new adt::List<e::Trace>());
    _tally = ImportTally::create();
    qv::Thread* thread = makeImport(_options, _errors, _progressDisplay);
    if (auto* import = dynamic_cast<ImportBaseThread*>(thread))
        import->setTally(_tally);
    return thread;
}

void ImportStepPage::threadDidFinish(e::Trace* trace)
{
    const bool cancelled = std::exchange(_cancelled, false);
    if (!_errors)
        _errors.adopt(new adt::List<e::Trace>());
    // Whatever the end, records committed before it stay: the pages open elsewhere show them. A
    // run that ended on a server that did not answer leaves them: the window would wait as long.
    if (_tally && _tally->unanswered()) {
        _errors->append(e::Trace::create(
            com::String(_tally->unansweredByTheStop()
                            ? "The pages already open were not read again: the database still kept the import waiting"
                            : "The pages already open were not read again: the database server did not answer")));
    } else {
        try {
            qv::PageController* own = nullptr;
            findController(own);
            reloadAfterImport(own);
        } catch (com::Exception& failure) {
            failure.beginContext();
            failure.add("Unable to show the imported records on the pages already open");
            _errors->append(failure.trace());
        }
    }
    // Stopped for the window's close, which follows: nothing more is shown.
    if (_leaving)
        return;
    // A cancelled import that counted nothing goes back to the options, as one never started.
    const bool counted = _tally && _tally->countedRecords();
    if (cancelled && !counted) {
        previousStep();
        return;
    }
    if (trace != nullptr && !cancelled) {
        // An unexpected failure shows itself; a stop asked for shows nothing.
        qv::Page::threadDidFinish(trace);
        return;
    }
    const bool listed = !_errors->isEmpty();
    if (!listed && (!_tally || _tally->isEmpty())) {
        nextStep();
        return;
    }
    _finished = true;
    if (!listed) {
        refresh();
        return;
    }
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(ImportErrorsPage::create(_errors));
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
        throw e::Assertion("errors", __FILE__, __LINE__);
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
    // Saves the errors the page lists to a file of the user's choice.
    return shared::oneLinkMenu(this, &ImportErrorsPage::saveClicked, fabrication::noRight(), "Save");
}

void ImportErrorsPage::writeErrors(adt::List<e::Trace>* errors, const file::Path& path)
{
    com::Retained<com::FileStream> file = com::FileStream::createPrivate(path);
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
