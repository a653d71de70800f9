// The electronic records export for the national regulator: the training organisation's name and
// number, then a row for every module enrolment of every enrolment (one row for an enrolment
// without any) with the student's contact details, the course, the enrolment's dates and status,
// the unit's dates and outcome, the funding source, the report-to state and the award issued.
//
// The workbook holds every student's names, date of birth, addresses, e-mail and identifiers: the
// run is refused without the right to view enrolments and students. Rows past what one sheet holds
// continue on further sheets ("ASQA Electronic Records (2)", ...), each with the header and the
// headings of the first. A progress page over a worker thread that writes the workbook into a new
// temporary folder and hands it to the desktop; every row tests the stop request, so "Cancel"
// saves and opens nothing. GUI thread, apart from the thread's run.
#pragma once

#include "Shared/WorkbookReportPage.h"
#include "Shared/WorkbookReportThread.h"
#include "io/filePath.h"

class ReportASQAElectronicRecordsExportThread : public WorkbookReportThread {
public:
    static constexpr const char* Title = "ASQA Electronic Records";

    // Autoreleased.
    static ReportASQAElectronicRecordsExportThread* create(qv::Page* page, com::Progress* progress);

    int32_t run(com::Progress* progress) override;
    // The workbook, saved into a new temporary folder once every row is written; its path. The
    // statements of participation count as awards when `participation` (the policy of the run).
    static file::Path writeWorkbook(com::Progress* progress, bool participation);
    // The data rows a sheet takes below its header rows.
    static int rowsPerSheet();

private:
    explicit ReportASQAElectronicRecordsExportThread(qv::Page* page) : WorkbookReportThread(page) {}
};

class ReportASQAElectronicRecordsExportPage : public WorkbookReportPage {
public:
    static constexpr const char* FactoryName = "ReportASQAElectronicRecordsExportPage";

    // Autoreleased.
    static ReportASQAElectronicRecordsExportPage* create();

protected:
    WorkbookReportThread* newThread(com::Progress* progress) override;

private:
    ReportASQAElectronicRecordsExportPage();
};
