#include "StudentLoans/ExportHepcatCanPage.h"

#include "Application/PageFactories.h"
#include "Shared/ProgressDocument.h"
#include "StudentLoans/EcafFiles.h"
#include "StudentLoans/HEPCAT_CAN.h"
#include "StudentLoans/StudentLoansPages.h"
#include "StudentLoans/UnitOfStudyEnrolmentPages.h"
#include "StudentLoans/UnitOfStudyPages.h"
#include "StudentLoans/VetFeeHelpPage.h"
#include "StudentLoans/ViewUnitOfStudyPage.h"
#include "core/comException.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvWrite.h"
#include "values/varVariable.h"

// ---- ExportHepcatCanThread ----------------------------------------------------------------------

ExportHepcatCanThread::ExportHepcatCanThread(qv::Page* page, std::vector<Notice> notices)
    : qv::Thread(page), _notices(std::move(notices))
{}

ExportHepcatCanThread* ExportHepcatCanThread::create(qv::Page* page, com::Progress* progress,
                                                     std::vector<Notice> notices)
{
    auto* thread = com::autorelease(new ExportHepcatCanThread(page, std::move(notices)));
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

std::int32_t ExportHepcatCanThread::run(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    try {
        HEPCAT_CAN writer;
        writer.deleteFiles();
        com::Progress* step = progress != nullptr
            ? progress->stepOfItems(com::String("HEPCAT Export"), com::String("Notice"), std::int32_t(_notices.size()))
            : nullptr;
        for (const Notice& notice : _notices) {
            com::AutoreleaseScope each;
            // A stop request ends the export here, before the set is moved in.
            if (step != nullptr)
                step->nextItem();
            writer.write(notice.first, notice.second);
        }
        writer.finish();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("%s", "Could not export to HEPCAT");
        throw;
    }
    return 0;
}

// ---- ExportHepcatCanPage ------------------------------------------------------------------------

ExportHepcatCanPage::ExportHepcatCanPage(std::vector<ExportHepcatCanThread::Notice> notices)
    : qv::Page(com::String("HEPCAT Export")), _notices(std::move(notices))
{}

ExportHepcatCanPage* ExportHepcatCanPage::create(std::vector<ExportHepcatCanThread::Notice> notices)
{
    return com::autorelease(new ExportHepcatCanPage(std::move(notices)));
}

void ExportHepcatCanPage::dealloc()
{
    _progress.clear();
    qv::Page::dealloc();
}

qv::Document* ExportHepcatCanPage::makeDocument(qv::Glyph*& focus)
{
    return shared::documentWithProgress(*this, focus, _progress);
}

qv::Menu* ExportHepcatCanPage::makeActionMenu()
{
    return shared::cancelMenu(this, &ExportHepcatCanPage::cancelClicked);
}

qv::Thread* ExportHepcatCanPage::makeThread()
{
    // Once: not again when the error page over it closes.
    if (!_pending)
        return nullptr;
    _pending = false;
    return ExportHepcatCanThread::create(this, _progress, _notices);
}

void ExportHepcatCanPage::threadDidFinish(e::Trace* trace)
{
    if (trace != nullptr) {
        qv::Page::threadDidFinish(trace);
        return;
    }
    com::Retained<ExportHepcatCanPage> keep = this;
    nextStep();
}

void registerStudentLoansPages()
{
    PageFactories::addPage(ExportHepcatCanPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        std::vector<ExportHepcatCanThread::Notice> notices;
        if (auto* event = dynamic_cast<var::Identity*>(given.object); event != nullptr)
            notices.emplace_back(given.number, event->identity());
        return ExportHepcatCanPage::create(std::move(notices));
    });
    unitofstudypages::registerPages();
    unitofstudypages::registerViewPages();
    unitofstudypages::registerEnrolmentPages();
    // The enrolment's identity.
    PageFactories::addPage(ExportEcafEnrolmentPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        if (given.number == 0)
            return nullptr;
        return ExportEcafEnrolmentPage::create(given.number);
    });
    PageFactories::addPage(VetFeeHelpPage::FactoryName, [](const PageArguments&) { return VetFeeHelpPage::create(); });
}
