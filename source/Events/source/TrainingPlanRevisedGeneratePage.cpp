/*
 * Lists module enrolments in training, picked by a cutoff date, in a workbook and saves one
 * revised training plan event for each enrolment among them. The page makes the thread once; its
 * run calls generate, which fixes date, cutoff and workbook, and writeRows then reads the rows
 * sorted so that an enrolment's modules follow one another. A single _event collects these
 * modules, passing through startEvent and saveEvent at each change of enrolment. A failed save is
 * marked in the workbook and the run goes on.
 */
#include "Events/TrainingPlanRevisedGeneratePage.h"

#include "Application/Application.h"
#include "Application/Policy.h"
#include "Events/FailureContext.h"
#include "Shared/WorkbookTableWriter.h"
#include "definition/schemaHandles.h"
#include "entries/MenuWriter.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"
#include "schema/ModelOfChoiceItem.h"
#include "system/comProgress.h"
#include "values/comClock.h"

namespace generaterevised {

using fabrication::Comparison;
constexpr Comparison Before = 3;

}  // namespace generaterevised

// ---- The query ----------------------------------------------------------------------------------

TrainingPlanRevisedGenerateThread::Due::Due(const com::Calendar& cutoff)
    : Query(schema::table::ModuleEnrolment), actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
      enrolment(*this, schema::column::ModuleEnrolment_enrolment), mark(*this, schema::column::ModuleEnrolment_mark),
      module(*this, schema::column::ModuleEnrolment_module),
      proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
      status(*this, schema::column::ModuleEnrolment_status), byStudent(*this),
      _studentTerm(byStudent, enrolment.student.identifier), _enrolmentTerm(byStudent, enrolment),
      _moduleTerm(byStudent, module.identifier)
{
    // Both conditions are set in the constructor, so countOn and selectUsing in writeRows work
    // under the same restriction and the count can serve as the progress total.
    addChoiceEquals(status, CHOICE(ModuleEnrolmentStatus, training));
    addDateCompare(proposedEndDate, generaterevised::Before, com::Clock(cutoff));
}

TrainingPlanRevisedGenerateThread::Due::~Due() = default;

// ---- The thread ---------------------------------------------------------------------------------

TrainingPlanRevisedGenerateThread* TrainingPlanRevisedGenerateThread::create(qv::Page* page, com::Progress* progress)
{
    // Login and policy are read here and stored in the thread, so the run works with the values
    // from its start. Without an application the login is 0, and startEvent then leaves createdBy
    // and modifiedBy unset.
    Application* application = Application::singleton();
    auto* thread = com::autorelease(
        new TrainingPlanRevisedGenerateThread(page, application != nullptr ? application->loginIdentity() : 0,
                                              Policy::global().generateTrainingPlanRevisedMonths()));
    thread->setProgress(progress);
    return thread;
}

// Gives the first day of the month after today. For 31 January 2025 that is 1 February 2025; for
// 15 December 2024 the month wraps to 1 and the year goes up, giving 1 January 2025.
com::Calendar TrainingPlanRevisedGenerateThread::cutoffAfter(const com::Calendar& today)
{
    com::Calendar cutoff;
    cutoff.setYear(today.month == 12 ? today.year + 1 : today.year);
    cutoff.setMonth(today.month == 12 ? 1 : today.month + 1);
    cutoff.setDay(1);
    return cutoff;
}

int32_t TrainingPlanRevisedGenerateThread::run(com::Progress* progress)
{
    progress->setCaption(com::String("Generate"));
    // generate gets this path by reference, so it is still at hand for openWritten once the writer
    // is gone. An exception that leaves the wrapped call skips the opening.
    file::Path written;
    events::withContext("Could not generate Training Plan Revised", [&] { generate(progress, written); });
    openWritten(written);
    return 0;
}

void TrainingPlanRevisedGenerateThread::generate(com::Progress* progress, file::Path& written)
{
    com::AutoreleaseScope scope;
    // Today is read once, so the cutoff, the durations and the event dates agree even when a run
    // passes midnight.
    _today.setToday();
    _todayDays = _today.dayNumber();
    _cutoff = cutoffAfter(_today);
    WorkbookTableWriter writer(
        written, {.sheet = "Generated", .dated = "Generated:", .gap = false, .rows = "module enrolments"});
    writer.begin(com::String("Generated Training Plan Revised"));
    const WorkbookTableWriter::Caption captions[] = {
        {"Student", 10}, {"Name", 20},     {"Course", 10}, {"Name", 30}, {"Enrolment", 10}, {"Module", 10},
        {"Name", 30},    {"Duration", 10}, {"Start", 10},  {"End", 10},  {"Mark", 20}};
    writer.captions(captions);
    writeRows(writer, progress);
    writer.end();
}

void TrainingPlanRevisedGenerateThread::writeRows(fabrication::TableWriter& writer, com::Progress* progress)
{
    _event.reset();
    // Reading uses the query command and saveEvent the alter command, because events are saved
    // while this result is still being fetched.
    odbc::Command* reading = Application::singleton()->queryCommand();
    Due rows(_cutoff);
    const std::int32_t count = events::withContext("Could not load Enrolments", [&] { return rows.countOn(reading); });
    RowCount counting(progress, "#", count);
    if (count == 0)
        return;
    events::withContext("Could not load Enrolments",
                        [&] { rows.selectUsing(reading, &rows.byStudent, nullptr, 0, 0); });
    fabrication::QueryClosing closing(rows);
    while (events::withContext("Could not load Enrolments", [&] { return rows.fetch(); })) {
        com::AutoreleaseScope row;
        counting.next();
        // The enrolment before is saved first, so that a failure marks its own last row.
        if (_event.enrolment.identity() != rows.enrolment.identity()) {
            // Before the first row the event was only reset and has no enrolment, so there is
            // nothing to save yet.
            if (!_event.enrolment.isNull())
                saveEvent(writer);
            startEvent(rows.enrolment.identity());
        }
        // Eleven cells follow, one for each caption set in generate; a missing duration or mark
        // goes through skip so that later cells stay under their captions. A module started ten
        // days ago shows a duration of 10, one started today 0.
        writer.row(rows.identity());
        writer.value(rows.enrolment.student.identifier);
        writer.text(rows.enrolment.student.person.name.surnameFirst());
        writer.value(rows.enrolment.course.identifier);
        writer.value(rows.enrolment.course.name);
        writer.date(rows.enrolment.enrolmentDate.storage().clock());
        writer.value(rows.module.identifier);
        writer.value(rows.module.name);
        // A module not started has no duration: its cell stays empty.
        if (rows.actualStartDate.isNull())
            writer.skip();
        else
            writer.count(_todayDays - rows.actualStartDate.storage().dayNumber());
        writer.date(rows.actualStartDate.storage().clock());
        writer.date(rows.proposedEndDate.storage().clock());
        if (rows.mark.isNull())
            writer.skip();
        else
            writer.value(rows.mark.name);
        EventAlter::Module* scheduled = nullptr;
        _event.modules.addNew(scheduled);
        scheduled->record().setPresent(true);
        scheduled->moduleEnrolment.storeIdentity(rows.identity());
        scheduled->type.setItem(CHOICE(ModuleEventType, scheduled));
        scheduled->proposedEndType.setItem(CHOICE(ProposedType, months));
        scheduled->proposedEndCount.storage().set(_months);
    }
    // The loop saves only when the enrolment changes, so the last one is saved here. With rows for
    // enrolments 5, 5 and 8, the event for 5 is saved on the third row and the one for 8 here.
    if (!_event.enrolment.isNull())
        saveEvent(writer);
}

void TrainingPlanRevisedGenerateThread::startEvent(std::int32_t enrolment)
{
    // The same event object serves one enrolment after another, so it is reset first; otherwise
    // modules of the enrolment before would be saved again under this one.
    _event.reset();
    if (_user != 0) {
        _event.createdBy.storeIdentity(_user);
        _event.modifiedBy.storeIdentity(_user);
    }
    _event.date.storage().setSystemTime(_today);
    _event.enrolment.storeIdentity(enrolment);
    _event.subject.set(com::String("trainingPlanRevised"));
    _event.type.setItem(CHOICE(EventType, trainingPlanRevised));
}

void TrainingPlanRevisedGenerateThread::saveEvent(fabrication::TableWriter& writer)
{
    com::AutoreleaseScope scope;
    try {
        odbc::Transaction transaction(Application::singleton()->alterCommand());
        _event.save(transaction);
        transaction.commit();
        ++_saved;
    } catch (const e::ThreadTerminated&) {
        // This handler comes first because handlers are tried in order: a stopped thread has to
        // end the run and not count as a failed save.
        throw;
    } catch (const com::Exception&) {
        // The enrolment's modules stay listed; the next enrolment is generated all the same.
        writer.text(com::String("ERROR"));
        ++_failed;
    }
}

// ---- The page -----------------------------------------------------------------------------------

TrainingPlanRevisedGeneratePage* TrainingPlanRevisedGeneratePage::create()
{
    return com::autorelease(new TrainingPlanRevisedGeneratePage());
}

void TrainingPlanRevisedGeneratePage::open(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

TrainingPlanRevisedGeneratePage::TrainingPlanRevisedGeneratePage() : ProgressPage(com::String(Title)) {}

void TrainingPlanRevisedGeneratePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &TrainingPlanRevisedGeneratePage::cancelClicked);
}

void TrainingPlanRevisedGeneratePage::cancelClicked(qv::Link*) { previousStep(); }

qv::Thread* TrainingPlanRevisedGeneratePage::makeThread()
{
    // One run a page: a stopped run is not started again by the next build.
    if (_thread || !progress())
        return nullptr;
    // Keeping the thread in _thread makes the test above refuse a second one, and threadDidFinish
    // still needs it after the run.
    _thread = TrainingPlanRevisedGenerateThread::create(this, progress());
    return _thread.get();
}

void TrainingPlanRevisedGeneratePage::threadDidFinish(e::Trace* trace)
{
    if (!WorkbookReportThread::showNotOpened(*this, _thread, trace, true))
        ProgressPage::threadDidFinish(trace);
}

void TrainingPlanRevisedGeneratePage::dealloc()
{
    _thread.clear();
    ProgressPage::dealloc();
}
