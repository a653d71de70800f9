// The EduPoint data export: the modules, students, enrolments, courses and module enrolments in
// one workbook "EduPoint Data.xls" of EduPoint's import layout, saved into a new temporary folder
// once every sheet is written and handed to the desktop.
//
// The workbook holds every student's names, date of birth, addresses, phones, e-mail and
// identifiers: the run is refused without the right to view enrolments and students. A progress
// page over a worker thread; every record tests the stop request, so "Cancel" saves and opens
// nothing. GUI thread, apart from the thread's run.
#pragma once

#include "Shared/WorkbookReportPage.h"
#include "Shared/WorkbookReportThread.h"
#include "io/filePath.h"

class ExportEduPointThread : public WorkbookReportThread {
public:
    // Autoreleased.
    static ExportEduPointThread* create(qv::Page* page, com::Progress* progress);

    int32_t run(com::Progress* progress) override;
    // The five sheets, each under its step of `progress`, then the save; the path saved at.
    static file::Path writeWorkbook(com::Progress* progress);

private:
    explicit ExportEduPointThread(qv::Page* page) : WorkbookReportThread(page) {}
};

class ExportEduPointPage : public WorkbookReportPage {
public:
    static constexpr const char* FactoryName = "ExportEduPointPage";

    // Autoreleased.
    static ExportEduPointPage* create();

protected:
    WorkbookReportThread* newThread(com::Progress* progress) override;

private:
    ExportEduPointPage();
};
