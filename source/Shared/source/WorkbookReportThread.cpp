#include "Shared/WorkbookReportThread.h"

#include "Application/Application.h"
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
    for (const ViewRight& right : rights)
        if (_refused.isEmpty() && Application::singleton()->entryRights(right.entry).view != 0)
            _refused = com::String::formatted("View %s", right.caption);
}

void WorkbookReportThread::refuseIfDenied() const
{
    if (!_refused.isEmpty())
        throw e::AccessDenied(_refused);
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
