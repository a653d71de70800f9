// The module enrolment statistics workbook: per module, the module enrolments active, started,
// successful, unsuccessful and withdrawn in each of the periods of the enrolment statistics
// workbook, a sheet a kind of period. A report page over a worker thread that writes "Module
// Enrolment Statistics.xls" into a new temporary folder and hands it to the desktop; each row
// tests the stop request, so "Cancel" saves and opens nothing. A module enrolment of a module not
// read before the pass (one added meanwhile) fails the run naming the module. GUI thread, apart
// from the thread's run.
#pragma once

#include "Shared/WorkbookReportPage.h"
#include "Shared/WorkbookReportThread.h"
#include "io/filePath.h"

class ReportModuleEnrolmentStatisticsExcelThread : public WorkbookReportThread {
public:
    static constexpr const char* Title = "{ModuleEnrolment} Statistics (Excel)";

    // Autoreleased.
    static ReportModuleEnrolmentStatisticsExcelThread* create(qv::Page* page, com::Progress* progress);

    int32_t run(com::Progress* progress) override;
    // The workbook, counted and saved; the path it was saved at.
    static file::Path writeWorkbook(com::Progress* progress);

private:
    explicit ReportModuleEnrolmentStatisticsExcelThread(qv::Page* page) : WorkbookReportThread(page) {}
};

class ReportModuleEnrolmentStatisticsExcelPage : public WorkbookReportPage {
public:
    static constexpr const char* FactoryName = "ReportModuleEnrolmentStatisticsExcelPage";

    // Autoreleased.
    static ReportModuleEnrolmentStatisticsExcelPage* create();

protected:
    WorkbookReportThread* newThread(com::Progress* progress) override
    {
        return ReportModuleEnrolmentStatisticsExcelThread::create(this, progress);
    }

private:
    ReportModuleEnrolmentStatisticsExcelPage();
};
