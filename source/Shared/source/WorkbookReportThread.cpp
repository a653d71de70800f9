#include "Shared/WorkbookReportThread.h"

#include <string>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "odbc/odbcException.h"
#include "system/comProgress.h"
#include "toolkit/qvPage.h"

bool WorkbookReportThread::showNotOpened(qv::Page& page, const WorkbookReportThread* thread, e::Trace* trace)
{
    if (trace != nullptr || thread == nullptr || thread->notOpened() == nullptr)
        return false;
    page.pushPageOnFore(fabrication::DocumentNotOpenedPage::create(*thread->notOpened()));
    return true;
}

void WorkbookReportThread::requireView(std::initializer_list<ViewRight> rights)
{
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

WorkbookReportThread::RowCount::RowCount(com::Progress* progress, const char* itemCaption, std::int32_t rows)
    : _step(progress->nextStepOfItems(com::String(itemCaption), (rows + Block - 1) / Block))
{}

void WorkbookReportThread::RowCount::next()
{
    if (++_rows % Block == 0)
        _step->nextItem();
    else
        _step->checkTerminated();
}
