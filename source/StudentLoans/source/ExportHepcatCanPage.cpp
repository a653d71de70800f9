/*
 * Exports a list of notices to the HEPCAT files on a background thread while a page shows the
 * progress. The page hands its thread copies of the notices and a shared list of warnings, which
 * the thread fills after the files are finished. When the thread ends, the page goes to the next
 * step, stays to list the texts that were cut, or leaves a failure to its base class. The last
 * function ties this page and the other student loans pages to the names they are opened by.
 */
#include "StudentLoans/ExportHepcatCanPage.h"

#include <algorithm>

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
#include "entries/LinkRule.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvWrite.h"
#include "values/varVariable.h"

// ---- ExportHepcatCanThread ----------------------------------------------------------------------

ExportHepcatCanThread::ExportHepcatCanThread(qv::Page* page, std::vector<Notice> notices, Warnings warnings)
    : qv::Thread(page), _notices(std::move(notices)), _warnings(std::move(warnings))
{}

// The progress is set only when there is one; run() copes with its absence as well.
ExportHepcatCanThread* ExportHepcatCanThread::create(qv::Page* page, com::Progress* progress,
                                                     std::vector<Notice> notices, Warnings warnings)
{
    auto* thread = com::autorelease(new ExportHepcatCanThread(page, std::move(notices), std::move(warnings)));
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

// The order matters: earlier files are marked for deletion, notices written, the set finished, and
// only then are warnings copied out. A failure on the way leaves the shared warnings list as it
// was.
std::int32_t ExportHepcatCanThread::run(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    try {
        HEPCAT_CAN writer;
        writer.deleteFiles();
        // With no progress there is no step, hence the null check before each nextItem().
        com::Progress* step = progress != nullptr
            ? progress->stepOfItems(com::String("HEPCAT Export"), com::String("Notice"), std::int32_t(_notices.size()))
            : nullptr;
        // The notices' rows are read a few hundred notices at a time: a round trip for each of
        // a notice's three selects took most of an export's time.
        constexpr std::size_t ReadAhead = 500;
        // 1,200 notices are read as 0 to 499, 500 to 999 and 1,000 to 1,199, the last batch
        // clipped by std::min. With no notices the loop is skipped, but deleteFiles() and finish()
        // still run.
        for (std::size_t first = 0; first < _notices.size(); first += ReadAhead) {
            const std::size_t end = std::min(_notices.size(), first + ReadAhead);
            writer.readAhead(
                std::vector<Notice>(_notices.begin() + std::ptrdiff_t(first), _notices.begin() + std::ptrdiff_t(end)));
            for (std::size_t at = first; at < end; ++at) {
                // A scope for each notice lets its temporary objects go before the next, rather
                // than piling up until the export ends.
                com::AutoreleaseScope each;
                // A stop request ends the export here, before the set is moved in.
                if (step != nullptr)
                    step->nextItem();
                writer.write(_notices[at].first, _notices[at].second);
            }
        }
        writer.finish();
        // A caller may pass no list, and the warnings are then dropped. Errors are not copied
        // here.
        if (_warnings)
            for (const HEPCAT::Problem& each : writer.problems())
                if (each.isWarning)
                    _warnings->push_back(each.text());
    } catch (com::Exception& failure) {
        // The bare throw passes on the same exception object with the context added, so its type
        // and first message survive.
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

// Draws one of two states: progress until _written is set, and the list of cut texts after that.
qv::Document* ExportHepcatCanPage::makeDocument(qv::Glyph*& focus)
{
    if (!_written)
        return shared::documentWithProgress(*this, focus, _progress);
    // What the files hold cut, each text where it stands: a name the department's records will
    // show shortened is seen before the files are lodged.
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    // One warning reads "1 text cut to its field", three read "3 texts cut to their field".
    write->format("The HEPCAT files have been written with %d text%s cut to %s field:", int(_warnings->size()),
                  _warnings->size() == 1 ? "" : "s", _warnings->size() == 1 ? "its" : "their");
    for (const std::string& warning : *_warnings) {
        write->nextPara();
        write->text(warning.c_str());
    }
    write->close();
    return document;
}

qv::Menu* ExportHepcatCanPage::makeActionMenu()
{
    if (_written)
        return shared::oneLinkMenu(this, &ExportHepcatCanPage::doneClicked, fabrication::noRight(), "Done");
    return shared::cancelMenu(this, &ExportHepcatCanPage::cancelClicked);
}

void ExportHepcatCanPage::doneClicked(qv::Link*)
{
    // Holds the page until nextStep() returns, in case moving on releases it.
    com::Retained<ExportHepcatCanPage> keep = this;
    nextStep();
}

qv::Thread* ExportHepcatCanPage::makeThread()
{
    // Once: not again when the error page over it closes.
    if (!_pending)
        return nullptr;
    _pending = false;
    return ExportHepcatCanThread::create(this, _progress, _notices, _warnings);
}

// A trace means failure and goes to the base class. Without one, the page stays if there are
// warnings to read and otherwise moves on without a click.
void ExportHepcatCanPage::threadDidFinish(e::Trace* trace)
{
    if (trace != nullptr) {
        qv::Page::threadDidFinish(trace);
        return;
    }
    if (!_warnings->empty()) {
        // Has to be set before refresh(), since makeDocument() and makeActionMenu() choose by it.
        _written = true;
        refresh();
        return;
    }
    com::Retained<ExportHepcatCanPage> keep = this;
    nextStep();
}

void registerStudentLoansPages()
{
    PageFactories::addPage(ExportHepcatCanPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        std::vector<ExportHepcatCanThread::Notice> notices;
        // The cast gives null for a missing object or one of another type, and the page is then
        // made with an empty list.
        if (auto* event = dynamic_cast<var::Identity*>(given.object); event != nullptr)
            notices.emplace_back(given.number, event->identity());
        return ExportHepcatCanPage::create(std::move(notices));
    });
    unitofstudypages::registerPages();
    unitofstudypages::registerViewPages();
    unitofstudypages::registerEnrolmentPages();
    // The enrolment's identity.
    PageFactories::addPage(ExportEcafEnrolmentPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        // Zero names no enrolment, so no page is made.
        if (given.number == 0)
            return nullptr;
        return ExportEcafEnrolmentPage::create(given.number);
    });
    VetFeeHelpPage::registerPages();
}
