/*
 * Generates refresher letters on a thread of their own behind a progress page. The thread loads
 * the settings, then the model, and scans the completions of one student or, with student 0, of
 * all students. When it ends, the page asks it whether refreshers were defined and how many events
 * were written, and shows either a message or leaves the outcome to the progress page. The page
 * holds on to its thread for these questions, and also so that a later build does not start a
 * second run.
 */
#include "Parchments/RefresherLetterGeneratePage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Events/EventTemplateCache.h"
#include "Parchments/ModuleRefresherPages.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "system/comProgress.h"
#include "toolkit/qvLink.h"

// ---- The thread ---------------------------------------------------------------------------------

RefresherLetterGenerateThread::RefresherLetterGenerateThread(qv::Page* page, std::int32_t student, std::int32_t user)
    : qv::Thread(page), _event(_model, _settings), _student(student), _user(user)
{}

RefresherLetterGenerateThread* RefresherLetterGenerateThread::create(qv::Page* page, com::Progress* progress,
                                                                     std::int32_t student)
{
    // Without an application the user is 0, and the events are then written without a creator or
    // modifier.
    Application* application = Application::singleton();
    auto* thread = com::autorelease(
        new RefresherLetterGenerateThread(page, student, application != nullptr ? application->loginIdentity() : 0));
    thread->setProgress(progress);
    return thread;
}

void RefresherLetterGenerateThread::dealloc()
{
    // The entries of the map point at modules of the model, so they go before the model does.
    _event.releaseMap();
    _model.release();
    qv::Thread::dealloc();
}

std::int32_t RefresherLetterGenerateThread::run(com::Progress* progress)
{
    try {
        com::AutoreleaseScope scope;
        if (progress != nullptr) {
            progress->addStep(com::String("Setup"));
            progress->addStep(com::String("Generate"));
            progress->nextStep();
        }
        // Everything the run reads goes through the connections made for it, from the settings
        // of this moment on.
        odbc::Command* reading = Application::singleton()->queryCommand();
        // Settings come first, since the model is loaded by them.
        _settings.load();
        _model.load(_settings);
        com::Progress* step = progress != nullptr ? progress->nextStepOfItems(com::String("#"), 1) : nullptr;
        _event.setWriter(_user, EventTemplateCache::builtinSubject(com::String("refresherLetter")));
        _event.scanModuleEnrolments(reading, _student, step);
    } catch (const RefresherLetterGenerateModel::NoneDefined&) {
        // Counts as a normal end: the page gets no trace and learns of the missing refreshers from
        // this flag, so it can show a hint in place of an error.
        _noRefreshers = true;
    } catch (const e::ThreadTerminated&) {
        // Passed on without the context added below, so that a stop does not read as a failed
        // generation.
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not generate Refresher Letters");
        throw;
    }
    return 0;
}

// ---- The page -----------------------------------------------------------------------------------

RefresherLetterGeneratePage::RefresherLetterGeneratePage(std::int32_t student)
    : ProgressPage(com::String(Title)), _student(student)
{}

RefresherLetterGeneratePage* RefresherLetterGeneratePage::create(std::int32_t student)
{
    return com::autorelease(new RefresherLetterGeneratePage(student));
}

void RefresherLetterGeneratePage::open(qv::Page& page) { page.pushPage(create(0)); }

void RefresherLetterGeneratePage::open(qv::Page& page, std::int32_t student) { page.pushPage(create(student)); }

void RefresherLetterGeneratePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &RefresherLetterGeneratePage::cancelClicked);
}

void RefresherLetterGeneratePage::writeBody(fabrication::SectWriter& writer)
{
    // Both messages replace the progress display altogether; this one also offers the way to the
    // list where refreshers are defined.
    if (_noRefreshers) {
        writer.openParagraph();
        writer.writeCText(NoRefreshers);
        writer.openParagraph();
        writer.writeCText(WhereRefreshers);
        writer.writeLink(entryRight(CHOICE(Entry, module), fabrication::Right::View), true,
                         com::String(ManageRefreshers), 0);
        // The action is bound only if the writer has a link to give; the sentence is closed with
        // its full stop either way.
        if (qv::Link* link = writer.lastLink())
            link->action().bind(this, &RefresherLetterGeneratePage::manageRefreshersClicked);
        writer.writeCText(".");
        return;
    }
    if (!_noneGenerated) {
        ProgressPage::writeBody(writer);
        return;
    }
    writer.openParagraph();
    writer.writeCText(NoneGenerated);
    writer.openParagraph();
    writer.writeCText(WhenGenerated);
}

qv::Thread* RefresherLetterGeneratePage::makeThread()
{
    // One run a page: a stopped run is not started again by the next build.
    if (_thread || !progress())
        return nullptr;
    _thread = RefresherLetterGenerateThread::create(this, progress(), _student);
    return _thread.get();
}

void RefresherLetterGeneratePage::threadDidFinish(e::Trace* trace)
{
    // A stop (the user left the page) is no error.
    if (trace != nullptr && trace->isTerminated())
        return;
    // Asked before the count of events, because a run without refreshers writes none either and
    // would otherwise end in the message for nothing generated.
    if (trace == nullptr && _thread && _thread->noRefreshers()) {
        _noRefreshers = true;
        // Builds the page again with the message. makeThread finds _thread still set and starts
        // nothing.
        refresh();
        return;
    }
    if (trace == nullptr && _thread && _thread->letters().eventsWritten() == 0) {
        _noneGenerated = true;
        refresh();
        return;
    }
    // What remains is a failure, or a run that wrote at least one event.
    ProgressPage::threadDidFinish(trace);
}

void RefresherLetterGeneratePage::manageRefreshersClicked(qv::Link*)
{
    // Back from the list, the page runs again over the refreshers as they are then.
    _noRefreshers = false;
    // makeThread starts a run only while _thread is empty, so this is what lets the page run
    // again.
    _thread.clear();
    pushPage(ManageModuleRefreshersPage::create());
}

void RefresherLetterGeneratePage::dealloc()
{
    _thread.clear();
    ProgressPage::dealloc();
}
