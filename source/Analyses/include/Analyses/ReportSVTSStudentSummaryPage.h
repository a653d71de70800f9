// The SVTS student summary: every funding row whose funding type reports to Victoria and is
// disclosed, of an enrolment not completed three months ago or more, with the hours of its module
// enrolments assessed (no credit transfer), withdrawn (their attended hours), in training and
// proposed. A report page over a worker thread that writes the workbook into a new temporary
// folder and hands it to the desktop; one statement, each row testing the stop request, so
// "Cancel" saves and opens nothing. GUI thread, apart from the thread's run.
#pragma once

#include "Shared/WorkbookReportPage.h"
#include "Shared/WorkbookReportThread.h"
#include "io/filePath.h"

class ReportSVTSStudentSummaryThread : public WorkbookReportThread {
public:
    static constexpr const char* Title = "SVTS Student Summary";

    // Autoreleased.
    static ReportSVTSStudentSummaryThread* create(qv::Page* page, com::Progress* progress);

    int32_t run(com::Progress* progress) override;
    // The workbook, saved once every row is written; the path it was saved at.
    static file::Path writeWorkbook(com::Progress* progress);

private:
    explicit ReportSVTSStudentSummaryThread(qv::Page* page) : WorkbookReportThread(page) {}
};

class ReportSVTSStudentSummaryPage : public WorkbookReportPage {
public:
    static constexpr const char* FactoryName = "ReportSVTSStudentSummaryPage";

    // Autoreleased.
    static ReportSVTSStudentSummaryPage* create();

    ReportSVTSStudentSummaryThread* thread() const
    {
        return static_cast<ReportSVTSStudentSummaryThread*>(reportThread());
    }

protected:
    WorkbookReportThread* newThread(com::Progress* progress) override
    {
        return ReportSVTSStudentSummaryThread::create(this, progress);
    }

private:
    ReportSVTSStudentSummaryPage();
};
