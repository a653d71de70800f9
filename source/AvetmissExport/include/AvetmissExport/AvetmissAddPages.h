// The enrolments and the funding types one export of the history covers: the last step of the
// add actions of the export's grids, after the picker that chooses them. The page shows a progress
// display while its worker thread inserts the rows, and completes the process when the thread
// ends cleanly.
//
// A run writes in one transaction on an alter command of its own. The pairs the export already
// holds are read first inside that transaction and skipped without an insert: a refused insert
// would abort the whole transaction on PostgreSQL. Any failure rolls the whole run back, so no row
// of it remains, and reaches the page as the thread's error with "Could not add Avetmiss
// enrolments" (or "... funding"); the identities handed back are then emptied (enrolments) or left
// as they were (funding), since none of the run's rows exist.
//
// The pages and threads retain the identities and sets they are given; the caller reads the
// results only once the process has completed. GUI thread only, apart from the threads' runs.
#pragma once

#include <cstdint>

#include "containers/adtSet.h"
#include "system/comProgress.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPage.h"
#include "values/varVariable.h"

namespace qv {
class Link;
}

// Inserts one AvetmissEnrolment row of the export for each enrolment of the set, in the set's
// order, skipping those already in the export; the new rows' identities go into addedRows.
class AvetmissAddEnrolmentsThread : public qv::Thread {
public:
    // Autoreleased, bound to the page; the progress display, when given, becomes the thread's.
    static AvetmissAddEnrolmentsThread* create(qv::Page* page, com::Progress* progress,
                                               adt::Set<unsigned int>* addedRows, var::Identity* exportIdentity,
                                               adt::Set<unsigned int>* chosenEnrolments);
    void dealloc() override;
    int32_t run(com::Progress* progress) override;

private:
    AvetmissAddEnrolmentsThread(qv::Page* page, adt::Set<unsigned int>* addedRows, var::Identity* exportIdentity,
                                adt::Set<unsigned int>* chosenEnrolments);

    com::Retained<var::Identity> _exportIdentity;
    com::Retained<adt::Set<unsigned int>> _chosenEnrolments;
    com::Retained<adt::Set<unsigned int>> _addedRows;
};

// Inserts the one AvetmissFunding row of the export for the funding type, unless the export
// already has it; the new row's identity goes into addedRow.
class AvetmissAddFundingThread : public qv::Thread {
public:
    static AvetmissAddFundingThread* create(qv::Page* page, com::Progress* progress, var::Identity* addedRow,
                                            var::Identity* exportIdentity, var::Identity* chosenFundingType);
    void dealloc() override;
    int32_t run(com::Progress* progress) override;

private:
    AvetmissAddFundingThread(qv::Page* page, var::Identity* addedRow, var::Identity* exportIdentity,
                             var::Identity* chosenFundingType);

    com::Retained<var::Identity> _exportIdentity;
    com::Retained<var::Identity> _addedRow;
    com::Retained<var::Identity> _chosenFundingType;
};

// What the add pages and the export page share: the title document with the progress display
// under it, the "Cancel" side menu (back to the previous step unless a page says otherwise), a
// thread run once each time the process comes forward to the page (not again when an error page
// over it closes), and the completion on a clean end.
class AvetmissProgressPage : public qv::Page {
public:
    void dealloc() override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void stepUndone() override;

    virtual void cancel() { previousStep(); }

protected:
    explicit AvetmissProgressPage(const com::String& title);
    virtual qv::Thread* makeRunThread(com::Progress* progress) = 0;

private:
    void cancelClicked(qv::Link*) { cancel(); }

    com::Retained<com::Progress> _progressDisplay;
    bool _pending = true;
};

class AvetmissAddEnrolmentsPage : public AvetmissProgressPage {
public:
    // Autoreleased; the step after the enrolment picker that fills chosenEnrolments.
    static AvetmissAddEnrolmentsPage* create(adt::Set<unsigned int>* addedRows, var::Identity* exportIdentity,
                                             adt::Set<unsigned int>* chosenEnrolments);
    void dealloc() override;

    adt::Set<unsigned int>* addedRows() const { return _addedRows; }

protected:
    qv::Thread* makeRunThread(com::Progress* progress) override;

private:
    AvetmissAddEnrolmentsPage(adt::Set<unsigned int>* addedRows, var::Identity* exportIdentity,
                              adt::Set<unsigned int>* chosenEnrolments);

    com::Retained<var::Identity> _exportIdentity;
    com::Retained<adt::Set<unsigned int>> _chosenEnrolments;
    com::Retained<adt::Set<unsigned int>> _addedRows;
};

class AvetmissAddFundingPage : public AvetmissProgressPage {
public:
    // Autoreleased; the step after the funding type picker that fills chosenFundingType.
    static AvetmissAddFundingPage* create(var::Identity* addedRow, var::Identity* exportIdentity,
                                          var::Identity* chosenFundingType);
    void dealloc() override;

protected:
    qv::Thread* makeRunThread(com::Progress* progress) override;

private:
    AvetmissAddFundingPage(var::Identity* addedRow, var::Identity* exportIdentity, var::Identity* chosenFundingType);

    com::Retained<var::Identity> _exportIdentity;
    com::Retained<var::Identity> _addedRow;
    com::Retained<var::Identity> _chosenFundingType;
};
