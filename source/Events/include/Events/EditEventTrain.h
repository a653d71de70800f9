// The training family of the event editor (EditEventDelegate.h): what happened to each module of
// the enrolment on one date. A module is scheduled (proposed start, end and trainer), trained (a
// revised proposed end), assessed (a mark) or withdrawn (the hours attended); each of the four
// has a grid of its own over one list of module rows, and a unit-of-study grid shows census
// dates. The kinds (training, cancelled, resume, suspend, the training plans) derive from the
// family's delegate and choose which grids they write.
//
// Proposed dates are a plain date or a count of days, weeks or months: a scheduled row's start
// counts from the base date (the event date here) and its end from its start; the end of any
// other row counts from the base date. A row keeps only what its module event type uses when the
// page stores it, so that a module moved between grids takes no stale mark or dates along.
//
// The rows, grids and lightbox keep plain references to their delegate, which the page retains
// while they live. GUI thread only.
#pragma once

#include <vector>

#include "Courses/AttendedEntry.h"
#include "Courses/BulkEntry.h"
#include "Courses/ProposedEntry.h"
#include "Events/EditEventBulk.h"
#include "Events/EditEventModules.h"
#include "entries/DateEntries.h"
#include "entries/ReferOptionEntries.h"
#include "pickers/Pickers.h"
#include "toolkit/qvTick.h"

// The trainer picker for the entry over the trainer, while the picker's module has registered it.
qv::Page* selectTrainerPageFor(TrainerEntry& entry, TrainerRefer& trainer);

class EditEventDelegate_train : public EditEventDelegate {
public:
    class Module;
    class UnitOfStudy;
    class TrainGrid;
    class ScheduledGrid;
    class TrainedGrid;
    class AssessedGrid;
    class WithdrawnGrid;
    class CensusGrid;

    using ModuleRows = fabrication::EntryRecords<EditEventPage, Module, EventAlter, EventAlter::Module>;
    using UnitRows = fabrication::EntryRecords<EditEventPage, UnitOfStudy, EventAlter, EventAlter::UnitOfStudy>;

    EditEventDelegate_train(EditEventPage& page, Item* type);

    void pairModuleWithUnitOfStudy(EventAlter::Module& module, EventAlter::UnitOfStudy& unit) override;
    void dateChanged(bool empty, bool valid) override;
    void checkDates(bool& ok, bool& warned) override { checkEnrolmentPeriod(ok, warned); }
    void afterPrepare() override;
    // The two ticks start as the loaded rows say.
    void afterLoad() override;
    void initExisting() override;
    void beforeSave(odbc::Transaction& transaction) override;

    // The entry of the proposed commencement that bounds proposed starts; none in the family.
    virtual fabrication::DateEntry* commencementEntry() { return nullptr; }
    // The kind's scheduled grid menu made again, so that its ticks show their enabling.
    virtual void refreshScheduledMenu() {}
    // The date durations count from: the page's event date while it is on the form and set.
    virtual bool baseDate(OptionalDate& out);

    void initTrainerColumnTick();
    void initSimpleDatesTick();
    // Every row's counted dates from the base date, as an event is prepared.
    void recomputeFromBaseDate();
    void setSimpleDates(bool simple);

    // Whether the ticks may change now, remembered for the rows' change reports.
    bool computeTrainerTickEnabled();
    bool computeSimpleDatesTickEnabled();
    // The two ticks after the base grid's menu; the scheduled grids write them.
    void writeTicks(fabrication::MenuWriter& writer);
    // The form of a new schedule (resume, revised plan): date, trainer, subject and comment, the
    // trainer and completion the enrolment now works to, then the scheduled grid.
    void writeRevisedForm(fabrication::SectWriter& section, fabrication::FormWriter& form, TrainerEntry& assigned,
                          fabrication::DateEntry& completion, ScheduledGrid& grid);

    std::vector<Module*> rows() const;
    std::vector<UnitOfStudy*> unitRows() const;

    ModuleRows moduleRows;
    UnitRows unitOfStudyRows;
    qv::TickValue showTrainerColumn;
    qv::TickValue simpleDates;
    bool noDates = false;
    bool reviseProposedEnd = false;
    bool trainerTickEnabled = true;
    bool simpleDatesTickEnabled = true;
    com::Retained<Folder::List> folders;

private:
    void trainerTicked(qv::Tick*);
    void simpleDatesTicked(qv::Tick* tick);
};

// One module child of a training-family event.
class EditEventDelegate_train::Module : public EditEventDelegate::Module {
public:
    Module(EditEventPage& page, EventAlter::Module& record);

    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;
    bool accepts(fabrication::Entry* entry) override;
    void applyBulkAssessed(EditEventBulk& bulk) override;
    void applyBulkScheduled(EditEventBulk& bulk) override;
    void applyBulkTrained(EditEventBulk& bulk) override;
    void applyBulkWithdrawn(EditEventBulk& bulk) override;
    void typeAssigned(Item* type) override;
    bool isScheduledSimple() const;
    void writeCellsAssessed(fabrication::GridWriter& writer, bool present) override;
    void writeCellsScheduled(fabrication::GridWriter& writer, bool present) override;
    void writeCellsTrained(fabrication::GridWriter& writer, bool present) override;
    void writeCellsWithdrawn(fabrication::GridWriter& writer, bool present) override;
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    // The store rule: what the row's module event type does not use is cleared.
    void storeOwn() override { clearUnusedValues(); }
    void clearUnusedValues();

    // The counted dates: start from the base, end from the start or from the base.
    void startFromBase(const OptionalDate& base);
    void endFromStart();
    void endFromBase(const OptionalDate& base);
    // The proposed end follows the mark: off for none or a final assessment.
    void applyMarkToEnd();
    bool scheduled() const;

    EditEventDelegate_train* delegate() const;
    UnitOfStudy* unitOfStudyRow() const;

    fabrication::ReferEntryAsOption markEntry;
    AttendedEntry attendedEntry;
    ProposedEntry proposedStartEntry;
    ProposedEntry proposedEndEntry;
    TrainerEntry trainerEntry;
};

// One unit-of-study child: its start, census and end.
class EditEventDelegate_train::UnitOfStudy : public EditEventDelegate::UnitOfStudy {
public:
    UnitOfStudy(EditEventPage& page, EventAlter::UnitOfStudy& record);

    bool allowsNull(fabrication::Entry* entry) override;
    bool accepts(fabrication::Entry* entry) override;
    void writeCells(fabrication::GridWriter& writer, bool present) override;

    EditEventDelegate_train* delegate() const;

    fabrication::DateEntry proposedStartEntry;
    fabrication::DateEntry censusEntry;
    fabrication::DateEntry proposedEndEntry;
};

// The grid of the rows of one module event type, with the family's bulk entry and Move To.
class EditEventDelegate_train::TrainGrid : public EditEventDelegate::ModuleGrid {
public:
    TrainGrid(EditEventDelegate_train& delegate, Item* type);

    bool offersBulkEntry() override { return true; }
    EditEventBulk* makeBulkLightbox() override;
    void applyBulk(EditEventDelegate::Module& row, EditEventBulk& bulk) override;
    void writeMoveChoices(qv::Elect& elect) override;
    void writeCells(fabrication::GridWriter& writer, EditEventDelegate::Module& row, bool present) override;

    EditEventDelegate_train& train() const { return _train; }

protected:
    static Module& trainRow(EditEventDelegate::Module& row);

private:
    EditEventDelegate_train& _train;
};

class EditEventDelegate_train::ScheduledGrid : public TrainGrid {
public:
    explicit ScheduledGrid(EditEventDelegate_train& delegate);
    void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
    void writeHeaders(fabrication::GridWriter& writer) override;
    void applyBulk(EditEventDelegate::Module& row, EditEventBulk& bulk) override;
};

class EditEventDelegate_train::TrainedGrid : public TrainGrid {
public:
    explicit TrainedGrid(EditEventDelegate_train& delegate);
    void writeHeaders(fabrication::GridWriter& writer) override;
};

class EditEventDelegate_train::AssessedGrid : public TrainGrid {
public:
    explicit AssessedGrid(EditEventDelegate_train& delegate);
    void writeHeaders(fabrication::GridWriter& writer) override;
};

class EditEventDelegate_train::WithdrawnGrid : public TrainGrid {
public:
    explicit WithdrawnGrid(EditEventDelegate_train& delegate);
    void writeHeaders(fabrication::GridWriter& writer) override;
    // A module added here without an attendance is attended.
    void rowAdded(EventAlter::Module& record) override;
};

class EditEventDelegate_train::CensusGrid : public EditEventDelegate::UnitOfStudyGrid {
public:
    explicit CensusGrid(EditEventDelegate_train& delegate);
    void writeHeaders(fabrication::GridWriter& writer) override;
    void writeModuleCells(fabrication::GridWriter& writer, EditEventDelegate::Module& row, bool inUnit,
                          bool present) override;
    void writeUnitCells(fabrication::GridWriter& writer, EditEventDelegate::UnitOfStudy& row, bool present) override;
};

// The bulk entry of the family's grids: mark, proposed start and end, trainer, attendance.
class EditEventBulk_train : public EditEventBulk {
public:
    EditEventBulk_train(Item* eventType, Item* moduleEventType, bool noDates, const OptionalDate& base, bool simple);

    void writeAssessedForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void writeScheduledForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void writeTrainedForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void writeWithdrawnForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void gatherAssessed(EventAlter::Module& row) override;
    void gatherScheduled(EventAlter::Module& row) override;
    void gatherTrained(EventAlter::Module& row) override;
    void gatherWithdrawn(EventAlter::Module& row) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;
    using EditEventBulk::allowsNull;

    bool noDates;
    OptionalDate baseDate;
    BulkAttended attended;
    BulkMark mark;
    BulkProposed proposedStart;
    BulkProposed proposedEnd;
    BulkTrainer trainer;

private:
    void endFromStart();
};
