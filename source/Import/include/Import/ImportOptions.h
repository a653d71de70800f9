// The options of an import of AVETMISS files or of another student-management system, and the
// page on which the user sets them before the import starts.
//
// The options travel from the console page's steps factory, through the page (the process's first
// step), to the import's progress page (the second), each holding a reference. The page copies
// its entries into the options only through "Start Import"; "Cancel" leaves the process, and the
// options stay as they were. The page reads and writes no row: its record lives in memory only.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "entries/ChoiceEntries.h"
#include "entries/EntryPage.h"
#include "entries/NumberEntries.h"
#include "recordclasses/alter/ImportOptionsAlter.h"
#include "values/AvetmissSystem.h"

class ImportOptions : public com::Object {
public:
    // New options with the defaults, autoreleased; the second for the release given.
    static ImportOptions* create();
    static ImportOptions* createForRelease(const avetmiss::AvetmissRelease& release);

    avetmiss::AvetmissSystem avetmissSystem{9};  // NCVER
    avetmiss::AvetmissRelease avetmissRelease{2};  // "Release 7.0"
    int32_t monthsWithoutActivity = 48;
    bool cancelIfNoLongerTraining = true;
    bool didNotStartIfWithdrawnHoursIsZero = false;
    bool didNotStartProposedInCancelled = true;
    bool didNotStartProposedInCompletedSuccessfully = true;
    bool didNotStartProposedInCompletedUnsuccessfully = true;
    bool didNotStartStartedInCancelled = true;
    bool didNotStartStartedInCompletedSuccessfully = true;
    bool didNotStartStartedInCompletedUnsuccessfully = true;
    bool mergeEnrolments = false;
    bool singleModuleEnrolments = false;
    bool unsuccessfulIfNoWithdrawn = false;
};

class ImportOptionsPage : public fabrication::EntryPage {
public:
    // A new page titled "Import Options" over the options, autoreleased; for AVETMISS it shows the
    // reporting system with the release and the single-module tick.
    static ImportOptionsPage* create(ImportOptions* options, bool forAvetmiss);
    static ImportOptionsPage* createForAvetmiss(ImportOptions* options) { return create(options, true); }
    static ImportOptionsPage* createForSystems(ImportOptions* options) { return create(options, false); }

    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    // The months may be left empty: the import then counts none.
    bool allowsNull(fabrication::Entry* entry) override;

    // "Start Import": checks the entries, copies them into the options and moves on.
    void startImport(qv::Link* link);
    void cancel(qv::Link* link);

    ImportOptions* options() const { return _options; }
    bool forAvetmiss() const { return _forAvetmiss; }

    ImportOptionsAlter form;
    fabrication::ChoiceEntry systemEntry;
    fabrication::NumberEntry monthsEntry;
    fabrication::BooleanEntry cancelIfNoLongerTrainingEntry;
    fabrication::BooleanEntry didNotStartIfWithdrawnHoursIsZeroEntry;
    fabrication::BooleanEntry didNotStartProposedInCancelledEntry;
    fabrication::BooleanEntry didNotStartProposedInCompletedSuccessfullyEntry;
    fabrication::BooleanEntry didNotStartProposedInCompletedUnsuccessfullyEntry;
    fabrication::BooleanEntry didNotStartStartedInCancelledEntry;
    fabrication::BooleanEntry didNotStartStartedInCompletedSuccessfullyEntry;
    fabrication::BooleanEntry didNotStartStartedInCompletedUnsuccessfullyEntry;
    fabrication::BooleanEntry mergeEnrolmentsEntry;
    fabrication::BooleanEntry singleModuleEnrolmentsEntry;
    fabrication::BooleanEntry unsuccessfulIfNoWithdrawnEntry;

private:
    ImportOptionsPage(ImportOptions* options, bool forAvetmiss);

    com::Retained<ImportOptions> _options;
    bool _forAvetmiss;
};
