// The generation of revised training plans: one revised training plan event for every enrolment
// whose modules still in training are due to end before the first of next month, scheduling each
// such module again with a proposed end of the policy's months, and every such module listed in
// the workbook "Generated Training Plan Revised.xls", which is opened at the end.
//
// Each event is saved in a transaction of its own on a write connection of the thread, before the
// rows of the next enrolment are written, so a save that fails ends its own enrolment's last row
// with "ERROR" and the run goes on; events saved before a failure or a stop stay saved. A read
// failure or a stop saves and opens no workbook. The events carry the user who started the run.
//
// The thread reads on a query connection of its own and touches no page; the page is GUI thread
// only.
#pragma once

#include <cstdint>

#include "Shared/WorkbookReportThread.h"
#include "entries/ProgressPage.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/EventAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "values/comCalendar.h"

namespace fabrication {
class TableWriter;
}

class TrainingPlanRevisedGenerateThread : public WorkbookReportThread {
public:
    // The module enrolments in training whose proposed end is before the cutoff, by the student's
    // identifier, then by enrolment (then module code, so that an enrolment's rows keep one
    // order).
    class Due : public fabrication::Query {
    public:
        explicit Due(const com::Calendar& cutoff);
        ~Due() override;

        fabrication::DateValue actualStartDate;
        EnrolmentRefer enrolment;
        MarkRefer mark;
        ModuleRefer module;
        fabrication::DateValue proposedEndDate;
        fabrication::ChoiceValue status;
        fabrication::Sort byStudent;

    private:
        fabrication::SortBy _studentTerm, _enrolmentTerm, _moduleTerm;
    };

    // Autoreleased; on the GUI thread, which gives it the signed-in user (written into every
    // event) and the policy's months.
    static TrainingPlanRevisedGenerateThread* create(qv::Page* page, com::Progress* progress);

    int32_t run(com::Progress* progress) override;
    // The first day of the month after today's.
    static com::Calendar cutoffAfter(const com::Calendar& today);

    // Events saved and saves that failed, in this run.
    std::int32_t saved() const { return _saved; }
    std::int32_t failed() const { return _failed; }

private:
    TrainingPlanRevisedGenerateThread(qv::Page* page, std::int32_t user, std::int32_t months)
        : WorkbookReportThread(page), _user(user), _months(months)
    {}

    // The workbook, saved; its path into written.
    void generate(com::Progress* progress, file::Path& written);
    void writeRows(fabrication::TableWriter& writer, com::Progress* progress);
    // The next enrolment's event, made afresh.
    void startEvent(std::int32_t enrolment);
    // The event in a transaction of its own; "ERROR" at the end of the current row when it fails.
    void saveEvent(fabrication::TableWriter& writer);

    std::int32_t _user;
    std::int32_t _months;
    EventAlter _event;
    com::Calendar _today;
    com::Calendar _cutoff;
    std::int32_t _todayDays = 0;
    std::int32_t _saved = 0;
    std::int32_t _failed = 0;
};

class TrainingPlanRevisedGeneratePage : public fabrication::ProgressPage {
public:
    static constexpr const char* FactoryName = "TrainingPlanRevisedGeneratePage";
    static constexpr const char* Title = "Generate {EventType.trainingPlanRevised|s}";

    // Autoreleased.
    static TrainingPlanRevisedGeneratePage* create();
    static void open(fabrication::EntryStart& start);

    // "Cancel" steps the process back, which ends the run.
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void dealloc() override;

    void cancelClicked(qv::Link* link = nullptr);
    TrainingPlanRevisedGenerateThread* thread() const { return _thread; }

private:
    TrainingPlanRevisedGeneratePage();

    com::Retained<TrainingPlanRevisedGenerateThread> _thread;
};
