/*
 * Supports report threads with rights checks, opening the finished workbook and counting rows. Two
 * kinds of failure are kept rather than thrown on the spot: a denied right waits for
 * refuseIfDenied, and a document that did not open waits for showNotOpened.
 */
#include "Shared/WorkbookReportThread.h"

#include <string>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "odbc/odbcException.h"
#include "system/comProgress.h"
#include "toolkit/qvPage.h"

bool WorkbookReportThread::showNotOpened(qv::Page& page, const WorkbookReportThread* thread, e::Trace* trace,
                                         bool pageMakesWay)
{
    if (trace != nullptr || thread == nullptr || thread->notOpened() == nullptr)
        return false;
    com::Retained<qv::Page> said = fabrication::DocumentNotOpenedPage::create(*thread->notOpened());
    if (!pageMakesWay) {
        page.pushPageOnFore(said);
        return true;
    }
    // Moving on may release the page, so it is retained until the return, and its home page is
    // fetched and retained before nextStep.
    com::Retained<qv::Page> keep = &page;
    qv::Page* home = nullptr;
    page.homePage(home);
    com::Retained<qv::Page> root = home;
    page.nextStep();
    if (root)
        root->pushPageOnFore(said);
    return true;
}

void WorkbookReportThread::requireView(std::initializer_list<ViewRight> rights)
{
    // The first refusal is kept; later calls check nothing more.
    if (_refused)
        return;
    try {
        for (const ViewRight& right : rights)
            refuseRight(entryRight(right.entry, fabrication::Right::View),
                        com::String::formatted("View %s", right.caption).cString());
    } catch (const e::AccessDenied&) {
        _refused = std::current_exception();
    }
}

void WorkbookReportThread::refuseIfDenied() const
{
    if (_refused)
        std::rethrow_exception(_refused);
}

void WorkbookReportThread::openWritten(const file::Path& saved)
{
    _written = saved;
    try {
        fabrication::openWrittenList(_written);
    } catch (const fabrication::DocumentNotOpened& failure) {
        _notOpened = std::make_unique<fabrication::DocumentNotOpened>(failure);
    }
}

// Rounds up so that a last partial block counts: if Block were 100, 250 rows would give (250 + 99)
// / 100 = 3 items.
WorkbookReportThread::RowCount::RowCount(com::Progress* progress, const char* itemCaption, std::int32_t rows)
    : _step(progress->nextStepOfItems(com::String(itemCaption), (rows + Block - 1) / Block))
{}

void WorkbookReportThread::RowCount::next()
{
    // Rows inside a block still check for termination, so a cancel need not wait for the block's
    // end.
    if (++_rows % Block == 0)
        _step->nextItem();
    else
        _step->checkTerminated();
}
