// The tuition fee summary of a calendar year: a line for each invoice event of the year, with the
// student and postal address, the course, the enrolment's funding type and concession, the
// invoiced hours, the hourly rate and the fee; this year's has no upper bound, last year's ends
// with the year. An installation may ask for the compact layout: two courses of one student, day
// and rate on a line, their hours summed, without the address, funding and concession columns.
//
// A report page over a worker thread that writes the workbook into a new temporary folder and
// hands it to the desktop; one statement, each row testing the stop request, so "Cancel" saves and
// opens nothing. A fee is hours times rate in 64 bits: one beyond what a money cell holds fails
// the run, naming the student and the day. GUI thread, apart from the thread's run.
#pragma once

#include "Shared/WorkbookReportPage.h"
#include "Shared/WorkbookReportThread.h"
#include "io/filePath.h"

class ReportTuitionFeeSummaryThread : public WorkbookReportThread {
public:
    static constexpr const char* Title = "Tuition Fee Summary";

    // Autoreleased.
    static ReportTuitionFeeSummaryThread* create(qv::Page* page, com::Progress* progress, bool lastYear);

    int32_t run(com::Progress* progress) override;
    // The workbook of this year or the last, in the installation's layout, saved once every row
    // is written; the path it was saved at.
    static file::Path writeWorkbook(com::Progress* progress, bool lastYear);

private:
    ReportTuitionFeeSummaryThread(qv::Page* page, bool lastYear) : WorkbookReportThread(page), _lastYear(lastYear) {}

    bool _lastYear;
};

class ReportTuitionFeeSummaryPage : public WorkbookReportPage {
public:
    static constexpr const char* FactoryName = "ReportTuitionFeeSummaryPage";

    // Autoreleased.
    static ReportTuitionFeeSummaryPage* create(bool lastYear);
    // The page of a year the home page names: a year before the current one is last year's.
    static ReportTuitionFeeSummaryPage* createForYear(int year);

    bool lastYear() const { return _lastYear; }
    ReportTuitionFeeSummaryThread* thread() const
    {
        return static_cast<ReportTuitionFeeSummaryThread*>(reportThread());
    }

protected:
    WorkbookReportThread* newThread(com::Progress* progress) override
    {
        return ReportTuitionFeeSummaryThread::create(this, progress, _lastYear);
    }

private:
    explicit ReportTuitionFeeSummaryPage(bool lastYear);

    bool _lastYear;
};
