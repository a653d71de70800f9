// The enrolment statistics workbook: per course, the enrolments active, commenced, completed
// successfully, completed unsuccessfully and cancelled in each of the last twelve months, five
// calendar years and five financial years, a sheet each; for all enrolments, those with a funding
// row of one funding type, or those of indigenous students. A report page over a worker thread
// that writes "Enrolment Statistics.xls" into a new temporary folder and hands it to the desktop;
// each row tests the stop request, so "Cancel" saves and opens nothing. An enrolment of a course
// not read before the pass (one added meanwhile) fails the run naming the course.
//
// The funding type comes from the step before the page: the funding types of the default body,
// or, without one, of the body asked for first. GUI thread, apart from the thread's run.
#pragma once

#include "Shared/WorkbookReportPage.h"
#include "Shared/WorkbookReportThread.h"
#include "io/filePath.h"
#include "values/varVariable.h"

namespace qv {
class Process;
}

class ReportEnrolmentStatisticsExcelThread : public WorkbookReportThread {
public:
    static constexpr const char* Title = "Enrolment Statistics (Excel)";

    // Autoreleased; a funding type of 0 restricts nothing.
    static ReportEnrolmentStatisticsExcelThread* create(qv::Page* page, com::Progress* progress,
                                                        std::int32_t fundingType, bool indigenousOnly);

    int32_t run(com::Progress* progress) override;
    // The workbook, counted and saved; the path it was saved at.
    static file::Path writeWorkbook(com::Progress* progress, std::int32_t fundingType, bool indigenousOnly);

private:
    ReportEnrolmentStatisticsExcelThread(qv::Page* page, std::int32_t fundingType, bool indigenousOnly)
        : WorkbookReportThread(page), _fundingType(fundingType), _indigenousOnly(indigenousOnly)
    {}

    std::int32_t _fundingType;
    bool _indigenousOnly;
};

class ReportEnrolmentStatisticsExcelPage : public WorkbookReportPage {
public:
    static constexpr const char* FactoryName = "ReportEnrolmentStatisticsExcelPage";
    static constexpr const char* ByFundingTypeName = "ReportEnrolmentStatisticsByFundingTypeProcess";

    // Autoreleased; the funding type is the holder's when the run starts (none for all).
    static ReportEnrolmentStatisticsExcelPage* create(var::Identity* fundingType);
    static ReportEnrolmentStatisticsExcelPage* createIndigenous();
    // The steps of the report by funding type: the funding type of the default body, then the
    // report; without a default body the body is asked for first.
    static void appendByFundingTypeSteps(qv::Process& process);
    void dealloc() override;

    bool indigenousOnly() const { return _indigenousOnly; }

protected:
    WorkbookReportThread* newThread(com::Progress* progress) override
    {
        return ReportEnrolmentStatisticsExcelThread::create(this, progress, _fundingType ? _fundingType->identity() : 0,
                                                            _indigenousOnly);
    }

private:
    ReportEnrolmentStatisticsExcelPage(var::Identity* fundingType, bool indigenousOnly);

    com::Retained<var::Identity> _fundingType;
    bool _indigenousOnly;
};
