// The remaining units and hours: for every funding row of an enrolment that is enrolled or in
// training, how many module enrolments and scheduled hours remain, those in training and those only
// proposed, in a workbook with a sheet for each trainer. A progress page over a worker thread that
// writes the workbook into a new temporary folder and hands it to the desktop.
//
// The rows come from one statement (the counts and hours its correlated sub-selects), in the order
// of the trainer's names and identity, so one trainer's rows stand together and two trainers whose
// names print alike each get a sheet of their own. Every row tests the stop request: "Cancel"
// ends the run at the next row, and nothing is saved or opened. GUI thread, apart from the
// thread's run.
#pragma once

#include "Shared/WorkbookReportPage.h"
#include "Shared/WorkbookReportThread.h"
#include "io/filePath.h"

class ReportRemainingUnitsAndHoursThread : public WorkbookReportThread {
public:
    static constexpr const char* Title = "Remaining Units and Hours";

    // Autoreleased.
    static ReportRemainingUnitsAndHoursThread* create(qv::Page* page, com::Progress* progress);

    int32_t run(com::Progress* progress) override;
    // The workbook, written to a new temporary file and saved once every row is written; the path
    // it was saved at.
    static file::Path writeWorkbook(com::Progress* progress);

private:
    explicit ReportRemainingUnitsAndHoursThread(qv::Page* page) : WorkbookReportThread(page) {}
};

class ReportRemainingUnitsAndHoursPage : public WorkbookReportPage {
public:
    static constexpr const char* FactoryName = "ReportRemainingUnitsAndHoursPage";

    // Autoreleased.
    static ReportRemainingUnitsAndHoursPage* create();

    ReportRemainingUnitsAndHoursThread* thread() const
    {
        return static_cast<ReportRemainingUnitsAndHoursThread*>(reportThread());
    }

protected:
    WorkbookReportThread* newThread(com::Progress* progress) override
    {
        return ReportRemainingUnitsAndHoursThread::create(this, progress);
    }

private:
    ReportRemainingUnitsAndHoursPage();
};
