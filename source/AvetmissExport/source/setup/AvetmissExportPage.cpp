#include "AvetmissExport/AvetmissExportPage.h"

#include "AvetmissExport/AvetmissExportThread.h"
#include "core/comException.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvWrite.h"

namespace {

const char* titleFor(const AvetmissExportDetail* detail)
{
    if (detail == nullptr)
        throw e::Assertion("detail", __FILE__, __LINE__);
    return detail->national ? "{AvetmissSystem.NCVER} {Avetmiss}" : "{Avetmiss}";
}

}  // namespace

AvetmissExportPage::AvetmissExportPage(AvetmissExportDetail* detail)
    : qv::Page(com::String(titleFor(detail))), _detail(detail)
{}

AvetmissExportPage* AvetmissExportPage::create(AvetmissExportDetail* detail)
{
    return com::autorelease(new AvetmissExportPage(detail));
}

void AvetmissExportPage::dealloc()
{
    _detail.clear();
    _progress.clear();
    qv::Page::dealloc();
}

qv::Document* AvetmissExportPage::makeDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    _progress = write->progress();
    write->close();
    return document;
}

qv::Menu* AvetmissExportPage::makeActionMenu()
{
    qv::Menu* menu = qv::Menu::create(0);
    menu->setTitle(com::String("I would like to..."));
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    write->link()->action().bind(this, &AvetmissExportPage::cancelClicked);
    write->text("Cancel");
    write->endLink();
    write->close();
    return menu;
}

void AvetmissExportPage::stepUndone()
{
    qv::Page::stepUndone();
    _pending = true;
}

qv::Thread* AvetmissExportPage::makeThread()
{
    // One run each time the process comes forward to this step, not again when an error page
    // over it closes.
    if (!_pending)
        return nullptr;
    _pending = false;
    _detail->clearCollection();
    return AvetmissExportThread::create(this, _progress, _detail);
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
