// The assessment statistics by funding: the module enrolments assessed or withdrawn in a period
// of assessment end dates counted by funding code, purchasing contract, course, concession and
// mark, and by assessor when asked, a row a combination with its tally, in ascending order, in
// the workbook "Assessment Statistics by Funding.xls" of a new temporary folder, which is handed
// to the desktop. Namesake assessors each have their own rows. The sheet's name is cut to the 31
// characters a sheet name holds; the title row keeps the whole title. Every row tests the stop
// request: "Cancel" ends the run at the next row with nothing saved or opened. GUI thread, apart
// from the thread's run.
#pragma once

#include "Analyses/AnalyseAssessmentStatisticsPage.h"
#include "entries/ChoiceEntries.h"

class ReportAssessmentStatisticsByFundingThread : public WorkbookReportThread {
public:
    static constexpr const char* Title = "Assessment Statistics by Funding";

    // Autoreleased; the period of assessment end dates, both ends counted.
    static ReportAssessmentStatisticsByFundingThread* create(qv::Page* page, com::Progress* progress,
                                                             const com::Clock& from, const com::Clock& thru,
                                                             bool exportAssessor);

    int32_t run(com::Progress* progress) override;
    // The combinations of the period written to a new temporary file; its path. The failures
    // carry "Could not collect statistics" or "Could not print statistics", then "Could not print
    // Assessment Statistics by Funding".
    static file::Path writeReport(com::Progress* progress, const com::Clock& from, const com::Clock& thru,
                                  bool exportAssessor);

private:
    ReportAssessmentStatisticsByFundingThread(qv::Page* page, const com::Clock& from, const com::Clock& thru,
                                              bool exportAssessor)
        : WorkbookReportThread(page), _from(from), _thru(thru), _exportAssessor(exportAssessor)
    {}

    com::Clock _from;
    com::Clock _thru;
    bool _exportAssessor;
};

class ReportAssessmentStatisticsByFundingPage : public AssessmentPeriodPage {
public:
    static constexpr const char* FactoryName = "ReportAssessmentStatisticsByFundingPage";

    // Autoreleased; last month, assessors not exported.
    static ReportAssessmentStatisticsByFundingPage* create();

    ReportAssessmentStatisticsByFundingThread* thread() const
    {
        return static_cast<ReportAssessmentStatisticsByFundingThread*>(reportThread());
    }

    fabrication::BooleanEntry exportAssessorEntry;

protected:
    WorkbookReportThread* newThread(com::Progress* progress, const com::Clock& from, const com::Clock& thru) override;
    void writeMoreForm(fabrication::FormWriter& form) override;

private:
    ReportAssessmentStatisticsByFundingPage();
};
