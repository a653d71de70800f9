// The monthly enrolment statistics of this calendar year: a workbook "Monthly Enrolment
// Statistics.xls" of one sheet named by the year with, per course and month, the enrolments
// commenced, completed successfully or unsuccessfully and cancelled; then for all courses the
// difference of each month, the suspensions begun, ended and open at each month's end, and the
// enrolments active at each month's end. A report page over a worker thread that hands the
// workbook to the desktop; each row tests the stop request, so "Cancel" saves and opens nothing.
// GUI thread, apart from the thread's run.
#pragma once

#include "Shared/WorkbookReportPage.h"
#include "Shared/WorkbookReportThread.h"
#include "io/filePath.h"

class MonthlyEnrolmentStatisticsThread : public WorkbookReportThread {
public:
    static constexpr const char* Title = "Monthly Enrolment Statistics";

    // Autoreleased.
    static MonthlyEnrolmentStatisticsThread* create(qv::Page* page, com::Progress* progress);

    int32_t run(com::Progress* progress) override;
    // The workbook, counted and saved; the path it was saved at.
    static file::Path writeWorkbook(com::Progress* progress);

private:
    explicit MonthlyEnrolmentStatisticsThread(qv::Page* page) : WorkbookReportThread(page) {}
};

class MonthlyEnrolmentStatisticsPage : public WorkbookReportPage {
public:
    static constexpr const char* FactoryName = "MonthlyEnrolmentStatisticsPage";

    // Autoreleased.
    static MonthlyEnrolmentStatisticsPage* create();

protected:
    WorkbookReportThread* newThread(com::Progress* progress) override
    {
        return MonthlyEnrolmentStatisticsThread::create(this, progress);
    }

private:
    MonthlyEnrolmentStatisticsPage();
};
