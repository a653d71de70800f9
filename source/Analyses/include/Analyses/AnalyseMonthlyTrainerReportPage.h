// The monthly trainer report: for every trainer, the students and units to act on in one month
// (units not begun whose first contact is due or overdue, units in training whose assessment is
// due, overdue or urgent, or that need only the monthly contact), an RTF document with a section
// a trainer, its header naming the trainer and the month and its pages counted a trainer. A
// progress page over a worker thread that writes the document into a new temporary folder and
// hands it to the desktop.
//
// The rows come from one statement in the order of the trainer's names and identity, then the
// student's names and identity, so two namesakes never interleave: each trainer has one section
// and each student one block. The module enrolments without a trainer have a section headed
// "Unknown". Every row tests the stop request: "Cancel" ends the run at the next row, and nothing
// is opened. GUI thread, apart from the thread's run.
#pragma once

#include <cstdint>

#include "Shared/WorkbookReportPage.h"
#include "Shared/WorkbookReportThread.h"
#include "io/filePath.h"

class AnalyseMonthlyTrainerReportThread : public WorkbookReportThread {
public:
    static constexpr const char* Title = "Monthly Trainer Report";

    // Autoreleased; the month of the day number (days since 1 January 1601) of its first day.
    static AnalyseMonthlyTrainerReportThread* create(qv::Page* page, com::Progress* progress, std::int32_t monthStart);

    int32_t run(com::Progress* progress) override;
    // The document of the month, written to a new temporary file; the path it was written at.
    static file::Path writeReport(com::Progress* progress, std::int32_t monthStart);

private:
    AnalyseMonthlyTrainerReportThread(qv::Page* page, std::int32_t monthStart)
        : WorkbookReportThread(page), _monthStart(monthStart)
    {}

    std::int32_t _monthStart;
};

class AnalyseMonthlyTrainerReportPage : public WorkbookReportPage {
public:
    static constexpr const char* FactoryName = "AnalyseMonthlyTrainerReportPage";

    // Autoreleased; the home page gives the day number of the month's first day.
    static AnalyseMonthlyTrainerReportPage* create(std::int32_t monthStart);

    AnalyseMonthlyTrainerReportThread* thread() const
    {
        return static_cast<AnalyseMonthlyTrainerReportThread*>(reportThread());
    }

protected:
    WorkbookReportThread* newThread(com::Progress* progress) override
    {
        return AnalyseMonthlyTrainerReportThread::create(this, progress, _monthStart);
    }

private:
    explicit AnalyseMonthlyTrainerReportPage(std::int32_t monthStart);

    std::int32_t _monthStart;
};
