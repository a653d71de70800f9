/*
 * Adds enrolments or a funding type to the claims of one export, as a step of a process that shows
 * only progress. A page builds its display, makes its thread once for each time it is pending, and
 * moves to the next step when that thread ends without a failure. The thread reads what the export
 * already claims, saves only what is new in one transaction, and hands back the new rows'
 * identities. It does so through objects that the page, the thread and the page's creator share,
 * so they are to be read after the run has ended.
 */
#include "AvetmissExport/AvetmissAddPages.h"

#include "AvetmissClaimRows.h"

#include "Application/Application.h"
#include "core/comException.h"
#include "entries/LinkRule.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/raw/RawAvetmissEnrolment.h"
#include "recordclasses/raw/RawAvetmissFunding.h"
#include "schema/Localize.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvWrite.h"

namespace {

// The file and line in the assertion are those of this helper, the same for each caller, so the
// name passed in is what tells which argument was null.
void requireArgument(const void* argument, const char* name)
{
    if (argument == nullptr)
        throw e::Assertion(name, __FILE__, __LINE__);
}

}  // namespace

// ---- AvetmissAddEnrolmentsThread --------------------------------------------------------------

AvetmissAddEnrolmentsThread::AvetmissAddEnrolmentsThread(qv::Page* page, adt::Set<unsigned int>* addedRows,
                                                         var::Identity* exportIdentity,
                                                         adt::Set<unsigned int>* chosenEnrolments)
    : qv::Thread(page), _exportIdentity(exportIdentity), _chosenEnrolments(chosenEnrolments), _addedRows(addedRows)
{}

// The arguments are checked before the thread is constructed, so a null one leaves nothing half
// made. The progress display may be null; the thread then keeps whatever it has by default.
AvetmissAddEnrolmentsThread* AvetmissAddEnrolmentsThread::create(qv::Page* page, com::Progress* progress,
                                                                 adt::Set<unsigned int>* addedRows,
                                                                 var::Identity* exportIdentity,
                                                                 adt::Set<unsigned int>* chosenEnrolments)
{
    requireArgument(addedRows, "addedRows");
    requireArgument(exportIdentity, "exportIdentity");
    requireArgument(chosenEnrolments, "chosenEnrolments");
    auto* thread = com::autorelease(new AvetmissAddEnrolmentsThread(page, addedRows, exportIdentity, chosenEnrolments));
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

// The shared objects are let go while this object is still whole; the base's dealloc comes last.
void AvetmissAddEnrolmentsThread::dealloc()
{
    _exportIdentity.clear();
    _chosenEnrolments.clear();
    _addedRows.clear();
    qv::Thread::dealloc();
}

// Saves a row for each chosen enrolment the export does not claim yet. With 4 and 7 claimed and 7
// and 9 chosen, only 9 is saved, and the set handed back holds the identity of that new row, not
// the 9. When nothing is new the run still succeeds, with an empty set.
int32_t AvetmissAddEnrolmentsThread::run(com::Progress*)
{
    com::AutoreleaseScope scope;
    // The set belongs to the caller as well and may hold an earlier run's rows; it is to tell of
    // this run alone.
    _addedRows->removeAll();
    try {
        odbc::Command* command = Application::singleton()->alterCommand();
        // Declared before the transaction, which calls them back when it rolls back.
        RawAvetmissEnrolment row;
        AvetmissClaimRows present(AvetmissClaimRows::Enrolments);
        // The enrolments the export claims, those saved by this run included. They are read
        // through the transaction's own command, so the comparison and the inserts belong to the
        // same transaction.
        com::Retained<adt::Set<unsigned int>> held;
        held.adopt(new adt::Set<unsigned int>);
        odbc::Transaction transaction(command);
        for (std::int32_t enrolment : present.claimedBy(transaction.command(), _exportIdentity->identity()))
            held->insert(static_cast<unsigned int>(enrolment));
        adt::Set<unsigned int>::Iterate each(_chosenEnrolments.get());
        // Without a controller there is nobody to ask, and the run goes through to its end.
        for (unsigned int enrolment = 0; each.next(enrolment);) {
            // A run the page no longer waits for stops here and rolls back.
            if (controller() != nullptr)
                checkStillWanted();
            if (held->contains(enrolment))
                continue;
            // One record object serves each insert, so it is emptied before it is filled again.
            row.reset();
            row.avetmiss.setIdentity(_exportIdentity->identity());
            row.enrolment.setIdentity(static_cast<std::int32_t>(enrolment));
            row.save(transaction);
            held->insert(enrolment);
            // Filled before the commit, so these identities are provisional until then; the
            // handler below empties the set if a later row or the commit fails.
            _addedRows->insert(static_cast<unsigned int>(row.identity()));
        }
        transaction.commit();
    } catch (com::Exception& failure) {
        // Nothing of the run remains, so nothing of it is handed back.
        _addedRows->removeAll();
        // Unwinding has already destroyed the uncommitted transaction here. The context is added
        // to the caught exception itself, and the bare throw passes on that same object with its
        // type and chain.
        failure.beginContext();
        failure.add("Could not add Avetmiss enrolments");
        throw;
    }
    return 0;
}

// ---- AvetmissAddFundingThread -----------------------------------------------------------------

AvetmissAddFundingThread::AvetmissAddFundingThread(qv::Page* page, var::Identity* addedRow,
                                                   var::Identity* exportIdentity, var::Identity* chosenFundingType)
    : qv::Thread(page), _exportIdentity(exportIdentity), _addedRow(addedRow), _chosenFundingType(chosenFundingType)
{}

// Three parameters have the same type, so the compiler does not notice a swap: first the identity
// to be filled in, then the export, then the funding type.
AvetmissAddFundingThread* AvetmissAddFundingThread::create(qv::Page* page, com::Progress* progress,
                                                           var::Identity* addedRow, var::Identity* exportIdentity,
                                                           var::Identity* chosenFundingType)
{
    requireArgument(addedRow, "addedRow");
    requireArgument(exportIdentity, "exportIdentity");
    requireArgument(chosenFundingType, "chosenFundingType");
    auto* thread = com::autorelease(new AvetmissAddFundingThread(page, addedRow, exportIdentity, chosenFundingType));
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

void AvetmissAddFundingThread::dealloc()
{
    _exportIdentity.clear();
    _addedRow.clear();
    _chosenFundingType.clear();
    qv::Thread::dealloc();
}

// Saves at most one row. If the export already claims the funding type, the transaction commits
// without an insert, the run succeeds and the identity to hand back keeps the value it came with.
// It is also untouched on failure, so the handler has nothing to undo.
int32_t AvetmissAddFundingThread::run(com::Progress*)
{
    com::AutoreleaseScope scope;
    try {
        odbc::Command* command = Application::singleton()->alterCommand();
        RawAvetmissFunding row;
        AvetmissClaimRows present(AvetmissClaimRows::FundingTypes);
        com::Retained<adt::Set<unsigned int>> held;
        held.adopt(new adt::Set<unsigned int>);
        odbc::Transaction transaction(command);
        for (std::int32_t type : present.claimedBy(transaction.command(), _exportIdentity->identity()))
            held->insert(static_cast<unsigned int>(type));
        const auto type = static_cast<unsigned int>(_chosenFundingType->identity());
        // The set is not extended after the save, because the same test is made again after the
        // commit to tell whether a row was added.
        if (!held->contains(type)) {
            row.reset();
            row.avetmiss.setIdentity(_exportIdentity->identity());
            row.type.setIdentity(static_cast<std::int32_t>(type));
            row.save(transaction);
        }
        transaction.commit();
        // Handed back only once the row is there for good.
        if (!held->contains(type))
            _addedRow->setIdentity(row.identity());
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not add Avetmiss funding");
        throw;
    }
    return 0;
}

// ---- AvetmissProgressPage ----------------------------------------------------------------------

// The toolkit shows a title as it is given: its schema names are filled in here.
AvetmissProgressPage::AvetmissProgressPage(const com::String& title) : qv::Page(framework::localize(title)) {}

void AvetmissProgressPage::dealloc()
{
    _progressDisplay.clear();
    qv::Page::dealloc();
}

// The display made here is the one makeThread passes on; each build of the document replaces it
// with its own.
qv::Document* AvetmissProgressPage::makeDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    _progressDisplay = write->progress();
    write->close();
    return document;
}

// The base's menu is not asked for, so Cancel is the only action offered while the run goes on.
qv::Menu* AvetmissProgressPage::makeActionMenu()
{
    qv::Menu* menu = qv::Menu::create(0);
    menu->setTitle(com::String("I would like to..."));
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    write->setSpacingBefore(10);
    fabrication::writeLink(*write, fabrication::noRight(), com::String("Cancel"))
        ->action()
        .bind(this, &AvetmissProgressPage::cancelClicked);
    write->close();
    return menu;
}

// Stepping back to this page makes it pending again, so the next build starts a new run. That run
// reads the claims afresh and skips what is still there.
void AvetmissProgressPage::stepUndone()
{
    qv::Page::stepUndone();
    _pending = true;
}

qv::Thread* AvetmissProgressPage::makeThread()
{
    // Every build of the page asks; the run is once each time the process comes forward to it.
    if (!_pending)
        return nullptr;
    // Cleared before the thread is made, so a rebuild during or after the run gets no second
    // thread, and a failure in making it is not repeated by the next build.
    _pending = false;
    return makeRunThread(_progressDisplay);
}

// A null trace means success, also when nothing was new, and the process moves on without the
// base's handling. A failure is left to the base, and the step is not taken.
void AvetmissProgressPage::threadDidFinish(e::Trace* trace)
{
    if (trace == nullptr) {
        nextStep();
        return;
    }
    qv::Page::threadDidFinish(trace);
}

// ---- AvetmissAddEnrolmentsPage ----------------------------------------------------------------

AvetmissAddEnrolmentsPage::AvetmissAddEnrolmentsPage(adt::Set<unsigned int>* addedRows, var::Identity* exportIdentity,
                                                     adt::Set<unsigned int>* chosenEnrolments)
    : AvetmissProgressPage(com::String("Add Avetmiss Enrolments")), _exportIdentity(exportIdentity),
      _chosenEnrolments(chosenEnrolments), _addedRows(addedRows)
{}

// Nothing is checked here: a null argument shows as an assertion only when the page makes its
// thread.
AvetmissAddEnrolmentsPage* AvetmissAddEnrolmentsPage::create(adt::Set<unsigned int>* addedRows,
                                                             var::Identity* exportIdentity,
                                                             adt::Set<unsigned int>* chosenEnrolments)
{
    return com::autorelease(new AvetmissAddEnrolmentsPage(addedRows, exportIdentity, chosenEnrolments));
}

void AvetmissAddEnrolmentsPage::dealloc()
{
    _exportIdentity.clear();
    _chosenEnrolments.clear();
    _addedRows.clear();
    AvetmissProgressPage::dealloc();
}

// The thread gets the page's own sets, not copies, which is how the added rows reach the page's
// creator.
qv::Thread* AvetmissAddEnrolmentsPage::makeRunThread(com::Progress* progress)
{
    return AvetmissAddEnrolmentsThread::create(this, progress, _addedRows, _exportIdentity, _chosenEnrolments);
}

// ---- AvetmissAddFundingPage -------------------------------------------------------------------

AvetmissAddFundingPage::AvetmissAddFundingPage(var::Identity* addedRow, var::Identity* exportIdentity,
                                               var::Identity* chosenFundingType)
    : AvetmissProgressPage(com::String("Add Avetmiss Funding")), _exportIdentity(exportIdentity), _addedRow(addedRow),
      _chosenFundingType(chosenFundingType)
{}

AvetmissAddFundingPage* AvetmissAddFundingPage::create(var::Identity* addedRow, var::Identity* exportIdentity,
                                                       var::Identity* chosenFundingType)
{
    return com::autorelease(new AvetmissAddFundingPage(addedRow, exportIdentity, chosenFundingType));
}

void AvetmissAddFundingPage::dealloc()
{
    _exportIdentity.clear();
    _addedRow.clear();
    _chosenFundingType.clear();
    AvetmissProgressPage::dealloc();
}

// The added row's identity is passed on as the page got it, so the thread writes its answer
// straight into the creator's object.
qv::Thread* AvetmissAddFundingPage::makeRunThread(com::Progress* progress)
{
    return AvetmissAddFundingThread::create(this, progress, _addedRow, _exportIdentity, _chosenFundingType);
}
