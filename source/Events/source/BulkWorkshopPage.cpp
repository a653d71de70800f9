#include "Events/BulkWorkshopPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Courses/CourseFolderPages.h"
#include "Courses/CoursesPages.h"
#include "Events/EnrolModule.h"
#include "Events/EventTemplateCache.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "system/comProgress.h"
#include "toolkit/qvProcess.h"

namespace column = schema::column;

// ---- The run ------------------------------------------------------------------------------------

void BulkWorkshopRun::enrol(com::Progress* progress) const
{
    com::AutoreleaseScope scope;
    try {
        // Declared before the transaction, whose rollback calls its records back.
        EnrolModule enrolling;
        const auto count = static_cast<std::int32_t>(enrolments ? enrolments->count() : 0);
        com::Progress* step = progress != nullptr
            ? progress->stepOfItems(com::String("Enrolling..."), com::String("Student"), count)
            : nullptr;
        enrolling.startTransaction();
        odbc::Transaction transaction(enrolling.command());
        adt::Set<unsigned int>::Iterate each(enrolments.get());
        for (unsigned int enrolment = 0; each.next(enrolment);) {
            // A stop request ends the run here, before the commit.
            if (step != nullptr)
                step->nextItem();
            enrolling.bindEnrolment(static_cast<std::int32_t>(enrolment));
            enrolling.setFolder(folder);
            enrolling.loadModule(module);
            enrolling.enrol(transaction);
            enrolling.addAssessedEvent(transaction, date, mark, subject, user);
        }
        transaction.commit();
        if (step != nullptr) {
            com::Progress* parent = nullptr;
            if (!step->getParent(parent))
                throw e::Assertion("progress->findParent(progress)", __FILE__, __LINE__);
            parent->beginStep(com::String("Enrolling complete!"));
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not enrol modules");
        throw;
    }
}

BulkWorkshopThread::BulkWorkshopThread(qv::Page* page) : qv::Thread(page) {}

BulkWorkshopThread* BulkWorkshopThread::create(qv::Page* page, com::Progress* progress, const BulkWorkshopRun& run)
{
    if (!run.enrolments)
        throw e::Assertion("enrolments", __FILE__, __LINE__);
    auto* thread = com::autorelease(new BulkWorkshopThread(page));
    BulkWorkshopRun& own = thread->_run;
    own.folder = run.folder;
    own.module = run.module;
    own.date.date().assign(run.date.date());
    own.mark = run.mark;
    own.user = run.user;
    own.subject = run.subject;
    // A set of the thread's own: the page may change its list once the run has ended.
    own.enrolments.adopt(new adt::Set<unsigned int>);
    own.enrolments->insertAll(run.enrolments.get());
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

void BulkWorkshopThread::dealloc()
{
    _run.enrolments.clear();
    qv::Thread::dealloc();
}

std::int32_t BulkWorkshopThread::run(com::Progress* progress)
{
    _run.enrol(progress);
    return 0;
}

// ---- The grid -----------------------------------------------------------------------------------

BulkWorkshopPage::Enrolments::Enrolments()
    : Query(schema::table::Enrolment), course(*this, column::Enrolment_course),
      student(*this, column::Enrolment_student), byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      _nameTerm(byName, student.person.name.family, student.person.name.given, student.person.name.middle)
{}

BulkWorkshopPage::Enrolments::~Enrolments() = default;

BulkWorkshopPage::EnrolmentGrid::EnrolmentGrid(BulkWorkshopPage& page)
    : SimpleGridEntry(page, com::String("{Enrolment}"), page.enrolments, fabrication::GridLinkRights::allLinks, 0, 0),
      _page(page)
{
    addColumn(page.enrolments.student.identifier);
    addColumn(page.enrolments.student.person.name);
    addColumn(page.enrolments.course);
}

void BulkWorkshopPage::EnrolmentGrid::addRecordsTo(adt::Set<unsigned int>* identities)
{
    if (!_page.courseChosen() || identities == nullptr)
        return;
    PageArguments arguments;
    arguments.number = _page.parameters.course.identity();
    arguments.object = identities;
    arguments.text = "Add {} to Page";
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(PageFactories::makePage("SelectEnrolmentsPage.createForCourse", arguments));
    startProcess(process);
}

void BulkWorkshopPage::EnrolmentGrid::recordsReturned(adt::Set<unsigned int>* identities)
{
    // The set keeps each identity once, in the order first added.
    _page.chosen().insertAll(identities);
    _page.refresh();
}

void BulkWorkshopPage::EnrolmentGrid::deleteRecord(var::Identity* identity)
{
    if (identity != nullptr)
        _page.chosen().remove(static_cast<unsigned int>(identity->identity()));
    _page.refresh();
}

void BulkWorkshopPage::EnrolmentGrid::deleteRecords(adt::Set<unsigned int>* identities)
{
    if (identities != nullptr)
        _page.chosen().subtract(identities);
    _page.refresh();
}

void BulkWorkshopPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights&,
                                                 bool focused, int selectionState)
{
    writePluralAddLink(writer, fabrication::noRight(),
                       {_page.courseChosen(), "Choose the course of the workshop first."});
    writeDeleteLink(writer, fabrication::noRight(), focused, selectionState);
}

// ---- The page -----------------------------------------------------------------------------------

BulkWorkshopPage::BulkWorkshopPage()
    : EntryPage(com::String("Bulk Workshop")), courseEntry(*this, parameters.course),
      moduleEntry(*this, parameters.module), courseFolderEntry(*this, parameters.courseFolder),
      dateEntry(*this, parameters.date), markEntry(*this, parameters.mark, parameters.mark.name), grid(*this)
{
    _enrolments.adopt(new adt::Set<unsigned int>);
    fabrication::ReferEntry::Picker picker;
    picker.bind(this, &BulkWorkshopPage::modulePicker);
    moduleEntry.setPicker(picker);
}

BulkWorkshopPage::~BulkWorkshopPage() = default;

BulkWorkshopPage* BulkWorkshopPage::create() { return com::autorelease(new BulkWorkshopPage()); }

void BulkWorkshopPage::dealloc()
{
    _progress.clear();
    _enrolments.clear();
    EntryPage::dealloc();
}

void BulkWorkshopPage::writeBody(fabrication::SectWriter& writer)
{
    if (_started && _finished)
        return;
    if (_started) {
        _progress = writer.writeProgress();
        return;
    }
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(courseEntry);
        form.writeEntry(moduleEntry);
        form.writeEntry(courseFolderEntry);
        form.writeEntry(dateEntry);
        form.writeEntry(markEntry);
    }
    setRules();
    writer.writeGridEntry(grid);
}

void BulkWorkshopPage::setRules()
{
    enrolments.Where::clear();
    if (_enrolments->isEmpty()) {
        enrolments.addReferEquals(enrolments.course, 0);
        return;
    }
    enrolments.Where::open(false);
    adt::Set<unsigned int>::Iterate each(_enrolments.get());
    for (unsigned int identity = 0; each.next(identity);)
        enrolments.addIdentityEquals(static_cast<std::int32_t>(identity));
    enrolments.Where::close();
}

fabrication::LinkRule BulkWorkshopPage::runRule()
{
    return fabrication::LinkRule(entryRight(CHOICE(Entry, enrolment), fabrication::Right::Edit))
        .andRight(eventRight(CHOICE(EventType, training), fabrication::Right::Add));
}

void BulkWorkshopPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (!_started) {
        writer.link(runRule(), com::String("Save Workshop"));
        writer.linkAction().bind(this, &BulkWorkshopPage::saveClicked);
        writer.setLinkEnabled({{courseChosen(), "Choose the course of the workshop first."}});
        return;
    }
    if (!_finished) {
        writer.link(fabrication::noRight(), com::String("Cancel"));
        writer.linkAction().bind(this, &BulkWorkshopPage::cancelClicked);
        return;
    }
    writer.link(fabrication::noRight(), com::String("Start again"));
    writer.linkAction().bind(this, &BulkWorkshopPage::startAgainClicked);
    writer.link(fabrication::noRight(), com::String("Start again with reset"));
    writer.linkAction().bind(this, &BulkWorkshopPage::startAgainWithResetClicked);
}

void BulkWorkshopPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &courseEntry) {
        // Enrolments of the course before are no longer the course's.
        _enrolments->removeAll();
        refresh();
        return;
    }
    if (after == &markEntry) {
        saveClicked();
        return;
    }
    EntryPage::advanceFrom(after);
}

void BulkWorkshopPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    // The grid's add link follows the course.
    if (entry == &courseEntry)
        grid.refreshMenu();
}

qv::Page* BulkWorkshopPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    auto* refer = dynamic_cast<fabrication::ReferEntry*>(entry);
    if (entry == &courseEntry && refer != nullptr)
        return selectCoursePage(refer->selectionAnswer(), refer->text(), com::String("Select {}"), false);
    if (entry == &courseFolderEntry && refer != nullptr && courseChosen())
        return SelectCourseFolderPage::createForIdentity(var::Identity::create(parameters.course.identity()),
                                                         refer->selectionAnswer());
    return EntryPage::pageFor(entry, action, argument);
}

void BulkWorkshopPage::selectModules()
{
    if (!courseChosen() || !PageFactories::has("SelectCourseModulesPage"))
        return;
    com::Retained<adt::Set<CourseModules>> chosen;
    chosen.adopt(new adt::Set<CourseModules>);
    PageArguments arguments;
    arguments.number = parameters.course.identity();
    arguments.object = chosen.get();
    arguments.text = "Select {}";
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(PageFactories::makePage("SelectCourseModulesPage", arguments));
    process->setCompletion(qv::Page::Completion(this, &BulkWorkshopPage::modulesChosen), chosen.get());
    startProcess(process);
}

void BulkWorkshopPage::modulesChosen(qv::Page*, com::Object* answer, bool&)
{
    // The picker answers one CourseModules a folder; the first module of the first folder is
    // the workshop's, and that folder its folder.
    auto* modules = dynamic_cast<CourseModules*>(answer);
    if (auto* folders = dynamic_cast<adt::Set<CourseModules>*>(answer)) {
        CourseModules* first = nullptr;
        modules = folders->first(first) ? first : nullptr;
    }
    unsigned int module = 0;
    if (modules == nullptr || !modules->first(module))
        return;
    moduleEntry.setIdentity(static_cast<std::int32_t>(module));
    courseFolderEntry.setIdentity(modules->folder);
}

void BulkWorkshopPage::saveClicked(qv::Link*)
{
    if (_started || !courseChosen() || !check())
        return;
    if (_enrolments->isEmpty()) {
        grid.addRecords();
        return;
    }
    _started = true;
    _finished = false;
    _threadMade = false;
    refresh();
}

BulkWorkshopRun BulkWorkshopPage::makeRun() const
{
    BulkWorkshopRun run;
    run.folder = parameters.courseFolder.isNull() ? 0 : parameters.courseFolder.identity();
    run.module = parameters.module.isNull() ? 0 : parameters.module.identity();
    run.date.date().assign(parameters.date.storage());
    run.mark = parameters.mark.isNull() ? 0 : parameters.mark.identity();
    Application* application = Application::singleton();
    run.user = application != nullptr ? application->loginIdentity() : 0;
    // Read here, on the GUI thread, which alone may build or reset the template set.
    run.subject = EventTemplateCache::assessmentSubject();
    run.enrolments = _enrolments;
    return run;
}

qv::Thread* BulkWorkshopPage::makeThread()
{
    if (!_started || _finished || _threadMade || !_progress)
        return nullptr;
    _threadMade = true;
    return BulkWorkshopThread::create(this, _progress, makeRun());
}

void BulkWorkshopPage::threadDidFinish(e::Trace* trace)
{
    _finished = true;
    if (trace == nullptr) {
        refreshActionMenu();
        return;
    }
    refreshActionMenu();
    EntryPage::threadDidFinish(trace);
}

void BulkWorkshopPage::startAgainClicked(qv::Link*)
{
    _started = false;
    _finished = false;
    refresh();
}

void BulkWorkshopPage::startAgainWithResetClicked(qv::Link*)
{
    _started = false;
    _finished = false;
    _enrolments->removeAll();
    courseEntry.clear();
    courseFolderEntry.clear();
    moduleEntry.clear();
    dateEntry.clear();
    markEntry.clear();
    refresh();
}

void registerBulkWorkshopPage()
{
    PageFactories::addPage(BulkWorkshopPage::FactoryName,
                           [](const PageArguments&) { return BulkWorkshopPage::create(); });
}
