/*
 * Runs the export behind a progress page and moves on by its outcome. makeRunThread picks the
 * thread by the detail's system, and threadDidFinish then reads the collection on the shared
 * _detail: one there leads to the next step, none leads back to the previous step, and an error
 * trace goes to the base page.
 */
#include "AvetmissExport/AvetmissExportPage.h"

#include "Avetmiss/AvetmissLayout.h"
#include "AvetmissExport/AvetmissExportRAPTThread.h"
#include "AvetmissExport/AvetmissExportThread.h"
#include "core/comException.h"

namespace {

const char* titleFor(const AvetmissExportDetail* detail)
{
    if (detail == nullptr)
        throw e::Assertion("detail", __FILE__, __LINE__);
    return detail->national ? "{AvetmissSystem.NCVER} {Avetmiss}" : "{Avetmiss}";
}

}  // namespace

AvetmissExportPage::AvetmissExportPage(AvetmissExportDetail* detail)
    : AvetmissProgressPage(com::String(titleFor(detail))), _detail(detail)
{}

AvetmissExportPage* AvetmissExportPage::create(AvetmissExportDetail* detail)
{
    return com::autorelease(new AvetmissExportPage(detail));
}

void AvetmissExportPage::dealloc()
{
    _detail.clear();
    AvetmissProgressPage::dealloc();
}

qv::Thread* AvetmissExportPage::makeRunThread(com::Progress* progress)
{
    // Western Australia's RAPT system writes its own two files; every other system the NAT files.
    _detail->clearCollection();
    // The collection is emptied before either thread is made, so threadDidFinish cannot take one
    // left from an earlier run for this run's result.
    if (_detail->system.identity() == avetmisslayout::RAPT)
        return AvetmissExportRAPTThread::create(this, progress, _detail);
    return AvetmissExportThread::create(this, progress, _detail);
}

void AvetmissExportPage::threadDidFinish(e::Trace* trace)
{
    if (trace != nullptr) {
        qv::Page::threadDidFinish(trace);
        return;
    }
    if (_detail->collection() != nullptr)
        nextStep();
    else
        previousStep();
}
