/*
 * Enrols modules for one enrolment on a worker thread, as one step in a sequence of pages. The
 * page holds the inputs and starts the thread once per forward visit. The thread works from either
 * a set of chosen modules or a course template, and the presence of a template picks the path.
 * Both paths use a single transaction, skip modules already enrolled and put the new identities in
 * the results set that page and thread share. Success moves to the next step; a failure empties
 * the set and goes to the base page.
 */
#include "Enrolments/EnrolModulePage.h"

#include <vector>

#include "Courses/CourseFolderPages.h"
#include "Events/EnrolModule.h"
#include "Shared/ProgressDocument.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "system/comProgress.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvWrite.h"

namespace {

// The modules of a course template, each with its folder and the hours the template gives it.
class TemplateModules : public fabrication::Query {
public:
    TemplateModules()
        : Query(schema::table::CourseTemplateHasModule),
          courseFolder(*this, schema::column::CourseTemplateHasModule_courseFolder),
          module(*this, schema::column::CourseTemplateHasModule_module),
          scheduledHours(*this, schema::column::CourseTemplateHasModule_scheduledHours),
          courseTemplate(*this, schema::column::CourseTemplateHasModule_courseTemplate)
    {}
    fabrication::ReferValue courseFolder;
    fabrication::ReferValue module;
    fabrication::NumberValue scheduledHours;
    fabrication::ReferValue courseTemplate;
};

// One template row copied out of the query so that it outlives the fetch. hoursSet tells a null
// from a real 0: a row with 0 hours overrides the module's hours with 0, while a null leaves them
// as loaded.
struct TemplateRow {
    std::int32_t folder;
    std::int32_t module;
    bool hoursSet;
    std::int32_t hours;
};

}  // namespace

// ---- EnrolModuleThread --------------------------------------------------------------------------

EnrolModuleThread::EnrolModuleThread(qv::Page* page, adt::Set<unsigned int>* results, var::Identity* enrolment,
                                     ChosenCourseModules* chosen, var::Identity* courseTemplate)
    : qv::Thread(page), _results(results), _enrolment(enrolment), _chosen(chosen), _courseTemplate(courseTemplate)
{}

// Passes null for the template, which is what later sends enrolModules to enrolChosen. The
// required pointers are checked here, on the caller's side, rather than when the thread first uses
// them.
EnrolModuleThread* EnrolModuleThread::createForModules(qv::Page* page, com::Progress* progress,
                                                       adt::Set<unsigned int>* results, var::Identity* enrolment,
                                                       ChosenCourseModules* chosen)
{
    if (results == nullptr)
        throw e::Assertion("results", __FILE__, __LINE__);
    if (enrolment == nullptr)
        throw e::Assertion("enrolment", __FILE__, __LINE__);
    if (chosen == nullptr)
        throw e::Assertion("modules", __FILE__, __LINE__);
    auto* thread = com::autorelease(new EnrolModuleThread(page, results, enrolment, chosen, nullptr));
    // Progress is optional: without it the thread keeps whatever its base class starts with.
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

// The counterpart for a template: the chosen set stays null and is never read, because
// enrolModules tests the template first.
EnrolModuleThread* EnrolModuleThread::createForTemplate(qv::Page* page, com::Progress* progress,
                                                        adt::Set<unsigned int>* results, var::Identity* enrolment,
                                                        var::Identity* courseTemplate)
{
    if (results == nullptr)
        throw e::Assertion("results", __FILE__, __LINE__);
    if (enrolment == nullptr)
        throw e::Assertion("enrolment", __FILE__, __LINE__);
    if (courseTemplate == nullptr)
        throw e::Assertion("courseTemplate", __FILE__, __LINE__);
    auto* thread = com::autorelease(new EnrolModuleThread(page, results, enrolment, nullptr, courseTemplate));
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

void EnrolModuleThread::dealloc()
{
    _results.clear();
    _enrolment.clear();
    _chosen.clear();
    _courseTemplate.clear();
    qv::Thread::dealloc();
}

int32_t EnrolModuleThread::run(com::Progress*)
{
    enrolModules();
    return 0;
}

void EnrolModuleThread::enrolModules()
{
    // The set belongs to the whole step and may hold identities from an earlier run, so each run
    // starts it empty.
    _results->removeAll();
    try {
        if (_courseTemplate)
            enrolTemplate();
        else
            enrolChosen();
    } catch (com::Exception& failure) {
        // The transaction rolled back: none of the identities stands for a row.
        _results->removeAll();
        // The exception is caught by reference, so the context added here travels on with the bare
        // throw.
        failure.beginContext();
        failure.add("Could not enrol modules");
        throw;
    }
}

// Walks the folders and, within each, its modules. The folder and the loaded module are state on
// enrol, so setFolder and loadModule must come before findExisting and enrol, which take only the
// transaction.
void EnrolModuleThread::enrolChosen()
{
    // Declared first so that it is destroyed last, after the transaction and then enrol. The
    // transaction is built on enrol's command and must go before it.
    com::AutoreleaseScope scope;
    EnrolModule enrol;
    enrol.startTransaction();
    odbc::Transaction transaction(enrol.command());
    enrol.bindEnrolment(_enrolment->identity());
    ChosenCourseModules::Iterate folders(_chosen.get());
    for (CourseModules* folder = nullptr; folders.next(folder);) {
        enrol.setFolder(folder->folder);
        // The folder object is itself the set of module identities chosen in it.
        adt::Set<unsigned int>::Iterate modules(folder);
        for (unsigned int module = 0; modules.next(module);) {
            enrol.loadModule(static_cast<std::int32_t>(module));
            // The picker may offer a module the enrolment has already: it is not enrolled twice.
            if (enrol.findExisting(transaction))
                continue;
            _results->insert(static_cast<unsigned int>(enrol.enrol(transaction)));
        }
    }
    // One commit covers every folder: if the third module throws, the first two are not kept
    // either.
    transaction.commit();
}

// Follows the same order of calls as enrolChosen, but takes folders, modules and hours from the
// template's rows, so the folder is set again for each row.
void EnrolModuleThread::enrolTemplate()
{
    com::AutoreleaseScope scope;
    EnrolModule enrol;
    enrol.startTransaction();
    odbc::Transaction transaction(enrol.command());
    enrol.bindEnrolment(_enrolment->identity());
    // The rows are gathered first and the query closed before any enrolment, so no fetch is open
    // while enrol does its work in the same transaction.
    std::vector<TemplateRow> rows;
    {
        TemplateModules query;
        query.addReferEquals(query.courseTemplate, _courseTemplate->identity());
        // Reads inside the transaction, so the template rows and the enrolments made from them
        // belong to one unit of work.
        query.selectInTransaction(transaction);
        while (query.fetch())
            rows.push_back(TemplateRow{query.courseFolder.isNull() ? 0 : query.courseFolder.identity(),
                                       query.module.identity(), !query.scheduledHours.isNull(),
                                       query.scheduledHours.isNull() ? 0 : query.scheduledHours.storage().value()});
        query.close();
    }
    for (const TemplateRow& row : rows) {
        enrol.setFolder(row.folder);
        // The module with its variation for the enrolment's report-to; the template's own hours win.
        enrol.loadModule(row.module);
        // Has to follow loadModule, which would otherwise have the last word on the hours. A row
        // with 40 hours passes 40; a row with null skips this call.
        if (row.hoursSet)
            enrol.setModuleWithHours(row.module, odbc::Integer(row.hours));
        if (enrol.findExisting(transaction))
            continue;
        _results->insert(static_cast<unsigned int>(enrol.enrol(transaction)));
    }
    transaction.commit();
}

// ---- EnrolModulePage ----------------------------------------------------------------------------

EnrolModulePage::EnrolModulePage(adt::Set<unsigned int>* results, var::Identity* enrolment, ChosenCourseModules* chosen,
                                 var::Identity* courseTemplate)
    : qv::Page(com::String("Enrol Modules")), _results(results), _enrolment(enrolment), _chosen(chosen),
      _courseTemplate(courseTemplate)
{}

// The pointers are not checked here. A null one raises an assertion only when makeThread calls the
// thread's own factory.
EnrolModulePage* EnrolModulePage::createForModules(adt::Set<unsigned int>* results, var::Identity* enrolment,
                                                   ChosenCourseModules* chosen)
{
    return com::autorelease(new EnrolModulePage(results, enrolment, chosen, nullptr));
}

EnrolModulePage* EnrolModulePage::createForTemplate(adt::Set<unsigned int>* results, var::Identity* enrolment,
                                                    var::Identity* courseTemplate)
{
    return com::autorelease(new EnrolModulePage(results, enrolment, nullptr, courseTemplate));
}

void EnrolModulePage::dealloc()
{
    _results.clear();
    _enrolment.clear();
    _chosen.clear();
    _courseTemplate.clear();
    _progress.clear();
    qv::Page::dealloc();
}

qv::Document* EnrolModulePage::makeDocument(qv::Glyph*& focus)
{
    return shared::documentWithProgress(*this, focus, _progress);
}

qv::Menu* EnrolModulePage::makeActionMenu() { return shared::cancelMenu(this, &EnrolModulePage::cancelClicked); }

// Going back re-arms the step, so the next forward visit makes a new thread.
void EnrolModulePage::stepUndone()
{
    qv::Page::stepUndone();
    _pending = true;
}

qv::Thread* EnrolModulePage::makeThread()
{
    // Once each time the process comes forward to this step, not again when an error page over
    // it closes.
    if (!_pending)
        return nullptr;
    // Cleared before the thread exists, so a later call returns null until stepUndone sets it
    // again.
    _pending = false;
    if (_courseTemplate)
        return EnrolModuleThread::createForTemplate(this, _progress, _results, _enrolment, _courseTemplate);
    return EnrolModuleThread::createForModules(this, _progress, _results, _enrolment, _chosen);
}

void EnrolModulePage::threadDidFinish(e::Trace* trace)
{
    // A null trace means the thread ended without an error. Any other trace is left to the base
    // page, and the process stays short of nextStep.
    if (trace == nullptr) {
        nextStep();
        return;
    }
    qv::Page::threadDidFinish(trace);
}
