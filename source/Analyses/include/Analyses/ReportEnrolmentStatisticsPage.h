// The five-year enrolment statistics: an RTF document with a column for this calendar year and
// each of the four before it, counting the enrolments commenced, active, completed and cancelled
// per course, the commenced ones per equity group and per residential postcode. A report page over
// a worker thread that writes "Enrolment Statistics.rtf" into a new temporary folder and hands it
// to the desktop; each row tests the stop request, so "Cancel" writes and opens nothing.
//
// An enrolment of a course not read before the pass (one added meanwhile) fails the run naming
// the course. GUI thread, apart from the thread's run.
#pragma once

#include "Shared/WorkbookReportPage.h"
#include "Shared/WorkbookReportThread.h"
#include "io/filePath.h"

class ReportEnrolmentStatisticsThread : public WorkbookReportThread {
public:
    static constexpr const char* Title = "Enrolment Statistics";

    // Autoreleased.
    static ReportEnrolmentStatisticsThread* create(qv::Page* page, com::Progress* progress);

    int32_t run(com::Progress* progress) override;
    // The document, counted and written; the path it was written at.
    static file::Path writeDocument(com::Progress* progress);

private:
    explicit ReportEnrolmentStatisticsThread(qv::Page* page) : WorkbookReportThread(page) {}
};

class ReportEnrolmentStatisticsPage : public WorkbookReportPage {
public:
    static constexpr const char* FactoryName = "ReportEnrolmentStatisticsPage";

    // Autoreleased.
    static ReportEnrolmentStatisticsPage* create();

protected:
    WorkbookReportThread* newThread(com::Progress* progress) override
    {
        return ReportEnrolmentStatisticsThread::create(this, progress);
    }

private:
    ReportEnrolmentStatisticsPage();
};
