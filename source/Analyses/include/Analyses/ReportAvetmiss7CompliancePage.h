// The 2014 AVETMISS 7.0 address compliance: for every student with an enrolment enrolled or in
// training, the residential address and, when it differs, the postal address, each as stored,
// tidied, and as the AVETMISS address parser splits it, with a verdict (ERROR, WARNING or VALID)
// and the parser's messages as issues, in a workbook of one sheet.
//
// The workbook holds students' names and addresses: the run is refused without the right to view
// enrolments and students. A progress page over a worker thread that writes the workbook into a
// new temporary folder and hands it to the desktop; every student tests the stop request, so
// "Cancel" saves and opens nothing. GUI thread, apart from the thread's run.
#pragma once

#include "Shared/WorkbookReportPage.h"
#include "Shared/WorkbookReportThread.h"
#include "io/filePath.h"

class ReportAvetmiss7ComplianceThread : public WorkbookReportThread {
public:
    static constexpr const char* Title = "2014 AVETMISS 7.0 Compliance";

    // Autoreleased.
    static ReportAvetmiss7ComplianceThread* create(qv::Page* page, com::Progress* progress);

    int32_t run(com::Progress* progress) override;
    // The workbook, saved into a new temporary folder once every student is written; its path.
    static file::Path writeWorkbook(com::Progress* progress);

private:
    explicit ReportAvetmiss7ComplianceThread(qv::Page* page) : WorkbookReportThread(page) {}
};

class ReportAvetmiss7CompliancePage : public WorkbookReportPage {
public:
    static constexpr const char* FactoryName = "ReportAvetmiss7CompliancePage";

    // Autoreleased.
    static ReportAvetmiss7CompliancePage* create();

protected:
    WorkbookReportThread* newThread(com::Progress* progress) override;

private:
    ReportAvetmiss7CompliancePage();
};
