// The monthly enrolment statistics of a calendar year (this year, or the year the home page's
// "Last Year" passes): a workbook "Monthly Enrolment Statistics.xls" of one sheet named by the year
// with, per course and month, the enrolments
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

    // Autoreleased; the year 0 is this year.
    static MonthlyEnrolmentStatisticsThread* create(qv::Page* page, com::Progress* progress, int year = 0);

    int32_t run(com::Progress* progress) override;
    // The workbook of the year (0: this year), counted and saved; the path it was saved at.
    static file::Path writeWorkbook(com::Progress* progress, int year = 0);

private:
    MonthlyEnrolmentStatisticsThread(qv::Page* page, int year) : WorkbookReportThread(page), _year(year) {}

    int _year;
};

class MonthlyEnrolmentStatisticsPage : public WorkbookReportPage {
public:
    static constexpr const char* FactoryName = "MonthlyEnrolmentStatisticsPage";

    // Autoreleased; the year 0 is this year.
    static MonthlyEnrolmentStatisticsPage* create(int year = 0);

protected:
    WorkbookReportThread* newThread(com::Progress* progress) override
    {
        return MonthlyEnrolmentStatisticsThread::create(this, progress, _year);
    }

private:
    explicit MonthlyEnrolmentStatisticsPage(int year);

    int _year;
};
