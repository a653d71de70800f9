/*
 * Builds the EduPoint workbook on a report thread and opens it once it is saved. The page creates
 * the thread and names the views it requires; run checks access first, then writes five sheets
 * into a temporary file.
 */
#include "Analyses/ExportEduPointPage.h"

#include "Analyses/ExportEduPointSheets.h"
#include "Application/Application.h"
#include "spreadsheets/ExcelWriter.h"
#include "system/comProgress.h"

ExportEduPointThread* ExportEduPointThread::create(qv::Page* page, com::Progress* progress)
{
    auto* thread = com::autorelease(new ExportEduPointThread(page));
    thread->setProgress(progress);
    return thread;
}

int32_t ExportEduPointThread::run(com::Progress* progress)
{
    refuseIfDenied();
    // The workbook is opened after writeWorkbook returns, so a sheet that fails leaves nothing to
    // open.
    openWritten(writeWorkbook(progress));
    return 0;
}

file::Path ExportEduPointThread::writeWorkbook(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    // Listed before any work starts, in the order the sheets are written.
    for (const char* step : {"Module", "Student", "Enrolment", "Course", "Module Enrolment"})
        progress->addStep(com::String(step));
    file::Path path;
    Application::singleton()->temporaryFilePath(path, com::String("EduPoint Data.xls"));
    excel::ExcelWriter book;
    book.beginBook();
    edupoint::writeModuleSheet(book, progress);
    edupoint::writeStudentSheet(book, progress);
    edupoint::writeEnrolmentSheet(book, progress);
    edupoint::writeCourseSheet(book, progress);
    edupoint::writeModuleEnrolmentSheet(book, progress);
    book.saveAs(path);
    return path;
}

ExportEduPointPage* ExportEduPointPage::create() { return com::autorelease(new ExportEduPointPage()); }

ExportEduPointPage::ExportEduPointPage() : WorkbookReportPage(com::String("Export EduPoint Data")) {}

WorkbookReportThread* ExportEduPointPage::newThread(com::Progress* progress)
{
    WorkbookReportThread* thread = ExportEduPointThread::create(this, progress);
    // Set before the thread is handed back, so the requirement is in place when run checks access.
    thread->requireView({{"enrolment", "Enrolments"}, {"student", "Students"}});
    return thread;
}
