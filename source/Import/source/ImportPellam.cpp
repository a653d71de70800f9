// The customer e-learning import's page and the thread of one run.
#include "Import/ImportPellam.h"

#include "Shared/ProgressDocument.h"
#include "core/comException.h"
#include "io/filePath.h"
#include "system/comProgress.h"
#include "toolkit/qvPageController.h"
#include "values/varVariable.h"

// ---- The page -----------------------------------------------------------------------------------

ImportPellamPage::ImportPellamPage() : qv::Page(com::String("Import Pellam's Moodle")) {}

ImportPellamPage* ImportPellamPage::create() { return com::autorelease(new ImportPellamPage()); }

void ImportPellamPage::open(qv::Page* home) { home->pushPage(create()); }

void ImportPellamPage::dealloc()
{
    _progress.clear();
    _report.clear();
    qv::Page::dealloc();
}

qv::Document* ImportPellamPage::makeDocument(qv::Glyph*& focus)
{
    // A new showing is a new run: its own holder and display.
    _report.clear();
    return shared::documentWithProgress(*this, focus, _progress);
}

qv::Menu* ImportPellamPage::makeActionMenu() { return shared::cancelMenu(this, &ImportPellamPage::cancel); }

void ImportPellamPage::cancel(qv::Link*) { previousStep(); }

qv::Thread* ImportPellamPage::makeThread()
{
    _report = var::String::create();
    return ImportPellamThread::create(this, _progress.get(), _report.get());
}

void ImportPellamPage::threadDidFinish(e::Trace* trace)
{
    if (trace != nullptr) {
        qv::Page::threadDidFinish(trace);
        return;
    }
    if (_report && !_report->text().isEmpty())
        file::Path(_report->text()).openDocument();
    previousStep();
}

// ---- The thread ---------------------------------------------------------------------------------

ImportPellamThread::ImportPellamThread(qv::Page* page)
    : qv::Thread(page), _core(&_event, &_log), _event(&_core, &_log), _activity(&_core, &_event, &_log),
      _engagement(&_core, &_event, &_log), _feedback(&_core, &_event, &_log), _grade(&_core, &_event, &_log),
      _submission(&_core, &_event, &_log)
{}

ImportPellamThread* ImportPellamThread::create(qv::Page* page, com::Progress* progress, var::String* report)
{
    com::Object::assertValid(report, "report", __FILE__, __LINE__);
    auto* thread = com::autorelease(new ImportPellamThread(page));
    thread->setProgress(progress);
    thread->_log.setReport(report);
    return thread;
}

void ImportPellamThread::dealloc()
{
    _activity.dispose();
    _engagement.dispose();
    _feedback.dispose();
    _grade.dispose();
    _submission.dispose();
    _event.dispose();
    _log.dispose();
    _core.dispose();
    qv::Thread::dealloc();
}

std::int32_t ImportPellamThread::run(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    try {
        for (const char* step : Steps)
            progress->addStep(step);
        _core.initialise();
        _log.writeHeader();
        try {
            _core.initialiseHosting(progress->nextStep());
            progress->nextStep();
            _core.initialiseMarks();
            _core.initialiseModules();
            _core.initialiseRubrics();
            progress->nextStep();
            _core.initialiseStudents();
            progress->nextStep();
            _core.initialiseTrainers();
            _core.initialiseSite(progress->nextStep());
            _activity.initialise(progress->nextStep());
            _engagement.initialise(progress->nextStep());
            _submission.initialise(progress->nextStep());
            _feedback.initialise(progress->nextStep());
            _grade.initialise(progress->nextStep());
            const int days = _core.dayCount();
            com::Progress* import = progress->nextStepOfItems("Day", days);
            for (int day = 0; day < days; ++day) {
                com::AutoreleaseScope dayScope;
                _log.reset();
                _core.beginDay();
                import->nextItemNamed(_core.dayText());
                importJobs(import);
                if (_log.stop)
                    break;
                _core.nextDay();
            }
        } catch (com::Exception& failure) {
            // The workbook tells what failed; what was imported before stays, each job's restart
            // point as far as it got.
            _log.writeException(failure);
        }
        _log.save();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to Import Pellam's Moodle");
        throw;
    }
    return 0;
}

void ImportPellamThread::importJobs(com::Progress* progress)
{
    for (const char* step : {"Activity", "Engagement", "Submission", "Feedback", "Grade"})
        progress->addStep(step);
    _log.reset();
    _activity.importDay(progress->nextStep());
    if (_log.stop)
        return;
    _log.reset();
    _engagement.importDay(progress->nextStep());
    if (_log.stop)
        return;
    _log.reset();
    _submission.importDay(progress->nextStep());
    if (_log.stop)
        return;
    _log.reset();
    _feedback.importDay(progress->nextStep());
    if (_log.stop)
        return;
    _log.reset();
    _grade.importDay(progress->nextStep());
}
