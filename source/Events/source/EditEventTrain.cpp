#include "Events/EditEventTrain.h"

#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Courses/DateOrderChecks.h"
#include "Events/EditEventPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvElect.h"

namespace {

using Item = framework::ModelOfChoiceItem;

bool usesDuration(const fabrication::ChoiceValue& type)
{
    return type.isOneOf(CHOICE(ProposedType, days), CHOICE(ProposedType, weeks), CHOICE(ProposedType, months));
}

bool finalOrNone(const MarkRefer& mark) { return mark.isNull() || mark.type.is(CHOICE(MarkType, finalAssessment)); }

}  // namespace

qv::Page* selectTrainerPageFor(TrainerEntry& entry, TrainerRefer& trainer)
{
    // The trainer picker is another module's; until it is registered the entry searches as the
    // user types.
    if (!PageFactories::has("SelectTrainerPage"))
        return nullptr;
    PageArguments arguments;
    arguments.object = entry.selectionAnswer();
    arguments.number = trainer.isNull() ? 0 : trainer.identity();
    return PageFactories::makePage("SelectTrainerPage", arguments);
}

// ---- The delegate ------------------------------------------------------------------------------

EditEventDelegate_train::EditEventDelegate_train(EditEventPage& page, Item* type)
    : EditEventDelegate(page, type), moduleRows(page, page.record.modules),
      unitOfStudyRows(page, page.record.unitsOfStudy)
{}

std::vector<EditEventDelegate_train::Module*> EditEventDelegate_train::rows() const
{
    return editeventmodules::rowsOf<Module>(moduleRows, "module->as<Module>(entry)");
}

std::vector<EditEventDelegate_train::UnitOfStudy*> EditEventDelegate_train::unitRows() const
{
    return editeventmodules::rowsOf<UnitOfStudy>(unitOfStudyRows, "unit->as<UnitOfStudy>(entry)");
}

bool EditEventDelegate_train::baseDate(OptionalDate& out)
{
    initOptionalDate(out);
    if (page().dateEntry.field() == nullptr || record().date.isNull())
        return false;
    out.date.assign(record().date.date());
    out.set = true;
    return true;
}

void EditEventDelegate_train::pairModuleWithUnitOfStudy(EventAlter::Module& module, EventAlter::UnitOfStudy& unit)
{
    fabrication::EntryRecord_* found = nullptr;
    Module* row = nullptr;
    if (moduleRows.findRecord(found, &module))
        row = dynamic_cast<Module*>(found);
    if (row == nullptr)
        row = moduleRows.add(module);
    UnitOfStudy* unitRow = nullptr;
    if (unitOfStudyRows.findRecord(found, &unit))
        unitRow = dynamic_cast<UnitOfStudy*>(found);
    if (unitRow == nullptr)
        unitRow = unitOfStudyRows.add(unit);
    module.unitOfStudyEnrolment.assign(unit.unitOfStudyEnrolment);
    row->setUnitOfStudy(unitRow);
}

void EditEventDelegate_train::dateChanged(bool, bool)
{
    OptionalDate base;
    baseDate(base);
    for (Module* row : rows()) {
        if (row->scheduled()) {
            // A plain-date start keeps its end, even one counted from it.
            if (!row->proposedStartEntry.usesDuration())
                continue;
            row->startFromBase(base);
            if (!row->proposedStartEntry.dateValue().isNull())
                row->endFromStart();
        } else {
            row->endFromBase(base);
        }
    }
}

void EditEventDelegate_train::recomputeFromBaseDate()
{
    OptionalDate base;
    baseDate(base);
    for (Module* row : rows()) {
        row->startFromBase(base);
        if (row->scheduled())
            row->endFromStart();
        else
            row->endFromBase(base);
    }
}

void EditEventDelegate_train::afterPrepare()
{
    // A module keeps its unit of study only while the event shows that unit.
    const std::vector<UnitOfStudy*> units = unitRows();
    for (Module* row : rows()) {
        EventAlter::Module& child = row->child();
        if (child.unitOfStudyEnrolment.isNull())
            continue;
        UnitOfStudy* match = nullptr;
        for (UnitOfStudy* unit : units)
            if (unit->child().unitOfStudyEnrolment.identity() == child.unitOfStudyEnrolment.identity()) {
                match = unit;
                break;
            }
        if (match != nullptr)
            row->setUnitOfStudy(match);
        else
            child.unitOfStudyEnrolment.clearIdentity();
    }
    if (eventType() == CHOICE(EventType, training) || eventType() == CHOICE(EventType, trainingPlan) ||
        eventType() == CHOICE(EventType, trainingPlanRevised)) {
        fabrication::RecordChildren<EventAlter, EventAlter::Module>::Iterate each(record().modules);
        while (EventAlter::Module* child = each.next()) {
            if (!child->assignTrainer.isNull())
                showTrainerColumn.setTicked(true);
            if (!finalOrNone(child->mark))
                reviseProposedEnd = true;
        }
    }
    if (simpleDates.isTicked())
        setSimpleDates(true);
}

void EditEventDelegate_train::initExisting()
{
    int without = 0;
    int with = 0;
    fabrication::RecordChildren<EventAlter, EventAlter::Module>::Iterate each(record().modules);
    while (EventAlter::Module* child = each.next()) {
        if (child->proposedStartType.isNull() && child->proposedEndType.isNull())
            ++without;
        else
            ++with;
    }
    if (eventType() == CHOICE(EventType, trainingPlan) && without > 0 && with == 0)
        noDates = true;
}

void EditEventDelegate_train::beforeSave(odbc::Transaction&)
{
    for (Module* row : rows()) {
        if (UnitOfStudy* unit = row->unitOfStudyRow())
            row->child().unitOfStudyEnrolment.assign(unit->child().unitOfStudyEnrolment);
        else
            row->child().unitOfStudyEnrolment.clearIdentity();
    }
}

void EditEventDelegate_train::afterLoad()
{
    initTrainerColumnTick();
    initSimpleDatesTick();
}

void EditEventDelegate_train::initTrainerColumnTick()
{
    fabrication::RecordChildren<EventAlter, EventAlter::Module>::Iterate each(record().modules);
    while (EventAlter::Module* child = each.next())
        if (!child->assignTrainer.isNull()) {
            showTrainerColumn.setTicked(true);
            return;
        }
}

void EditEventDelegate_train::initSimpleDatesTick()
{
    bool seen = false;
    fabrication::RecordChildren<EventAlter, EventAlter::Module>::Iterate each(record().modules);
    while (EventAlter::Module* child = each.next()) {
        if (!child->type.is(CHOICE(ModuleEventType, scheduled)))
            continue;
        if (usesDuration(child->proposedStartType) || usesDuration(child->proposedEndType))
            return;
        seen = true;
    }
    if (Policy::global().get(Policy::simpleDates))
        simpleDates.setTicked(true);
    else if (seen && !page().isAdding())
        simpleDates.setTicked(true);
}

void EditEventDelegate_train::setSimpleDates(bool simple)
{
    for (Module* row : rows())
        if (row->scheduled()) {
            row->proposedStartEntry.setSimpleDates(simple);
            row->proposedEndEntry.setSimpleDates(simple);
        }
}

bool EditEventDelegate_train::computeTrainerTickEnabled()
{
    trainerTickEnabled = true;
    for (Module* row : rows())
        if (!row->child().assignTrainer.isNull())
            trainerTickEnabled = false;
    return trainerTickEnabled;
}

bool EditEventDelegate_train::computeSimpleDatesTickEnabled()
{
    simpleDatesTickEnabled = true;
    for (Module* row : rows())
        if (row->scheduled() && (row->proposedStartEntry.usesDuration() || row->proposedEndEntry.usesDuration()))
            simpleDatesTickEnabled = false;
    return simpleDatesTickEnabled;
}

void EditEventDelegate_train::writeTicks(fabrication::MenuWriter& writer)
{
    writer.tick(com::String("Show Trainer Column?"), showTrainerColumn);
    writer.setTickEnabled(computeTrainerTickEnabled());
    writer.tickAction().bind(this, &EditEventDelegate_train::trainerTicked);
    writer.tick(com::String("Simple Dates?"), simpleDates);
    writer.setTickEnabled(computeSimpleDatesTickEnabled());
    writer.tickAction().bind(this, &EditEventDelegate_train::simpleDatesTicked);
}

void EditEventDelegate_train::writeRevisedForm(fabrication::SectWriter& section, fabrication::FormWriter& form,
                                               TrainerEntry& assigned, fabrication::DateEntry& completion,
                                               ScheduledGrid& grid)
{
    writeDate(form);
    writeTrainer(form);
    writeSubjectAndComment(form);
    form.writeSubheading(com::String("Revised {Course} {Enrolment}"));
    form.writeEntry(assigned);
    form.writeEntry(completion);
    form.closeBlock();
    grid.writeSection(section);
}

void EditEventDelegate_train::trainerTicked(qv::Tick*) { page().requestRefresh(); }

void EditEventDelegate_train::simpleDatesTicked(qv::Tick*)
{
    setSimpleDates(simpleDates.isTicked());
    page().requestRefresh();
}

// ---- Module rows -------------------------------------------------------------------------------

EditEventDelegate_train::Module::Module(EditEventPage& page, EventAlter::Module& record)
    : EditEventDelegate::Module(page, record), markEntry(*this, record.mark, record.mark.name),
      attendedEntry(*this, record.attended, record.attendedHours),
      proposedStartEntry(*this, record.proposedStartType, record.proposedStartCount, record.proposedStartDate),
      proposedEndEntry(*this, record.proposedEndType, record.proposedEndCount, record.proposedEndDate),
      trainerEntry(*this, record.assignTrainer)
{}

EditEventDelegate_train* EditEventDelegate_train::Module::delegate() const
{
    return dynamic_cast<EditEventDelegate_train*>(ownerPage().delegate());
}

EditEventDelegate_train::UnitOfStudy* EditEventDelegate_train::Module::unitOfStudyRow() const
{
    return static_cast<UnitOfStudy*>(unitOfStudy());
}

bool EditEventDelegate_train::Module::scheduled() const { return child().type.is(CHOICE(ModuleEventType, scheduled)); }

qv::Page* EditEventDelegate_train::Module::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &trainerEntry)
        return selectTrainerPageFor(trainerEntry, child().assignTrainer);
    return EditEventDelegate::Module::pageFor(entry, action, argument);
}

bool EditEventDelegate_train::Module::allowsNull(fabrication::Entry* entry)
{
    if (entry == &attendedEntry)
        return !child().type.is(CHOICE(ModuleEventType, withdrawn));
    if (entry == &markEntry)
        return !child().type.is(CHOICE(ModuleEventType, assessed));
    if (entry == &proposedStartEntry || entry == &proposedEndEntry) {
        EditEventDelegate_train* train = delegate();
        return (train != nullptr && train->noDates) || ownerPage().eventType() != CHOICE(EventType, trainingPlan);
    }
    return EditEventDelegate::Module::allowsNull(entry);
}

bool EditEventDelegate_train::Module::accepts(fabrication::Entry* entry)
{
    if (entry == &attendedEntry && !child().type.is(CHOICE(ModuleEventType, withdrawn)))
        return true;
    if (!EditEventDelegate::Module::accepts(entry))
        return false;
    EditEventPage& host = ownerPage();
    if (entry == &proposedStartEntry || entry == &proposedStartEntry.datePart()) {
        EditEventDelegate_train* train = delegate();
        fabrication::DateEntry* commencement = train != nullptr ? train->commencementEntry() : nullptr;
        return checkProposedStartDate(host, host.record.date.date(), commencement, proposedStartEntry);
    }
    if (entry == &proposedEndEntry || entry == &proposedEndEntry.datePart())
        return checkProposedEndDate(host, proposedStartEntry, proposedEndEntry);
    return true;
}

void EditEventDelegate_train::Module::clearUnusedValues()
{
    EventAlter::Module& row = child();
    const bool scheduledRow = row.type.is(CHOICE(ModuleEventType, scheduled));
    const bool assessed = row.type.is(CHOICE(ModuleEventType, assessed));
    const bool withdrawn = row.type.is(CHOICE(ModuleEventType, withdrawn));
    if (!assessed)
        row.mark.clearIdentity();
    if (!withdrawn) {
        row.attended.setNull();
        row.attendedHours.setNull();
    } else if (row.attended.isNull()) {
        row.attended.setItem(CHOICE(AttendedType, attended));
    }
    if (!scheduledRow) {
        row.proposedStartType.setNull();
        row.proposedStartCount.setNull();
        row.proposedStartDate.setNull();
    }
    if (withdrawn) {
        row.proposedEndType.setNull();
        row.proposedEndCount.setNull();
        row.proposedEndDate.setNull();
    }
}

void EditEventDelegate_train::Module::startFromBase(const OptionalDate& base)
{
    ProposedDuration duration;
    if (proposedStartEntry.duration(duration) && base.set)
        proposedStartEntry.endFromDate(base, duration);
}

void EditEventDelegate_train::Module::endFromStart()
{
    ProposedDuration duration;
    if (!proposedEndEntry.duration(duration) || proposedStartEntry.dateValue().isNull())
        return;
    OptionalDate from;
    from.date.assign(proposedStartEntry.dateValue().date());
    from.set = true;
    proposedEndEntry.endFromDate(from, duration);
}

void EditEventDelegate_train::Module::endFromBase(const OptionalDate& base)
{
    ProposedDuration duration;
    if (proposedEndEntry.duration(duration) && base.set)
        proposedEndEntry.endFromDate(base, duration);
}

void EditEventDelegate_train::Module::applyMarkToEnd()
{
    if (finalOrNone(child().mark)) {
        proposedEndEntry.setNoDates(true);
        proposedEndEntry.setEnabled(false);
        return;
    }
    proposedEndEntry.setNoDates(false);
    proposedEndEntry.setEnabled(true);
    EditEventDelegate_train* train = delegate();
    if (train != nullptr && !train->reviseProposedEnd) {
        train->reviseProposedEnd = true;
        ownerPage().setRefreshPending();
    }
}

void EditEventDelegate_train::Module::entryChanged(fabrication::Entry* entry, bool, bool)
{
    EditEventDelegate_train* train = delegate();
    if (train == nullptr)
        return;
    OptionalDate base;
    ProposedDuration duration;
    if (entry == &trainerEntry) {
        if (child().assignTrainer.isNull() != train->trainerTickEnabled)
            train->refreshScheduledMenu();
    } else if (entry == &markEntry) {
        applyMarkToEnd();
    } else if (entry == &proposedStartEntry || entry == &proposedEndEntry) {
        const bool plain = !proposedStartEntry.usesDuration() && !proposedEndEntry.usesDuration();
        if (scheduled() && plain != train->simpleDatesTickEnabled)
            train->refreshScheduledMenu();
    } else if (proposedStartEntry.durationOf(entry, duration)) {
        // Only a change of the state or count counts again: the composite reports every change
        // of its parts, a typed date among them, as its own.
        train->baseDate(base);
        startFromBase(base);
        endFromStart();
    } else if (proposedEndEntry.durationOf(entry, duration)) {
        if (scheduled()) {
            endFromStart();
        } else {
            train->baseDate(base);
            endFromBase(base);
        }
    }
}

namespace {

EditEventBulk_train& trainBulk(EditEventBulk& bulk, int line)
{
    auto* train = dynamic_cast<EditEventBulk_train*>(&bulk);
    if (train == nullptr)
        throw e::Assertion("bulk->as<EditEventBulk_train>(lightbox)", __FILE__, line);
    return *train;
}

}  // namespace

void EditEventDelegate_train::Module::applyBulkAssessed(EditEventBulk& bulk)
{
    EditEventBulk_train& train = trainBulk(bulk, __LINE__);
    if (train.mark.applies()) {
        markEntry.selectIdentity(train.values.mark.isNull() ? 0 : train.values.mark.identity());
        child().mark.assign(train.values.mark);
    }
    if (train.proposedEnd.applies())
        proposedEndEntry.copyFrom(train.proposedEnd.entry());
}

void EditEventDelegate_train::Module::applyBulkScheduled(EditEventBulk& bulk)
{
    EditEventBulk_train& train = trainBulk(bulk, __LINE__);
    if (train.proposedStart.applies())
        proposedStartEntry.copyFrom(train.proposedStart.entry());
    if (train.proposedEnd.applies())
        proposedEndEntry.copyFrom(train.proposedEnd.entry());
    if (train.trainer.applies())
        child().assignTrainer.assign(train.values.assignTrainer);
}

void EditEventDelegate_train::Module::applyBulkTrained(EditEventBulk& bulk)
{
    EditEventBulk_train& train = trainBulk(bulk, __LINE__);
    if (train.proposedEnd.applies())
        proposedEndEntry.copyFrom(train.proposedEnd.entry());
}

void EditEventDelegate_train::Module::applyBulkWithdrawn(EditEventBulk& bulk)
{
    EditEventBulk_train& train = trainBulk(bulk, __LINE__);
    if (train.attended.applies())
        attendedEntry.copyFrom(train.attended.entry());
}

bool EditEventDelegate_train::Module::isScheduledSimple() const
{
    EditEventDelegate_train* train = delegate();
    return scheduled() && train != nullptr && train->simpleDates.isTicked();
}

void EditEventDelegate_train::Module::typeAssigned(Item*)
{
    const bool simple = isScheduledSimple();
    proposedStartEntry.setSimpleDates(simple);
    proposedEndEntry.setSimpleDates(simple);
}

void EditEventDelegate_train::Module::writeCellsScheduled(fabrication::GridWriter& writer, bool present)
{
    EditEventDelegate_train* train = delegate();
    const bool trainer = train != nullptr && train->showTrainerColumn.isTicked();
    writer.newCell();
    if (present) {
        proposedStartEntry.writeColumns(writer);
        proposedStartEntry.setEnabled(!(train != nullptr && train->noDates));
    }
    writer.newCell();
    if (present) {
        proposedEndEntry.writeColumns(writer);
        proposedEndEntry.setEnabled(!(train != nullptr && train->noDates));
    }
    if (trainer) {
        writer.newCell();
        if (present)
            writer.writeField(trainerEntry);
    }
}

void EditEventDelegate_train::Module::writeCellsTrained(fabrication::GridWriter& writer, bool present)
{
    writer.newCell();
    if (present) {
        proposedEndEntry.writeColumns(writer);
        proposedEndEntry.setEnabled(true);
    }
}

void EditEventDelegate_train::Module::writeCellsAssessed(fabrication::GridWriter& writer, bool present)
{
    EditEventDelegate_train* train = delegate();
    writer.newCell();
    if (present)
        writer.writeField(markEntry);
    if (train != nullptr && train->reviseProposedEnd) {
        writer.newCell();
        if (present)
            proposedEndEntry.writeColumns(writer);
    }
    if (present)
        applyMarkToEnd();
}

void EditEventDelegate_train::Module::writeCellsWithdrawn(fabrication::GridWriter& writer, bool present)
{
    writer.newCell();
    if (!present)
        return;
    attendedEntry.writeColumns(writer);
    attendedEntry.setEnabled(true);
    writer.writeText(com::String(" of "));
    writer.writeValue(child().moduleEnrolment.scheduledHours);
}

// ---- Unit-of-study rows ------------------------------------------------------------------------

EditEventDelegate_train::UnitOfStudy::UnitOfStudy(EditEventPage& page, EventAlter::UnitOfStudy& record)
    : EditEventDelegate::UnitOfStudy(page, record), proposedStartEntry(*this, record.proposedStartDate),
      censusEntry(*this, record.censusDate), proposedEndEntry(*this, record.proposedEndDate)
{}

EditEventDelegate_train* EditEventDelegate_train::UnitOfStudy::delegate() const
{
    return dynamic_cast<EditEventDelegate_train*>(ownerPage().delegate());
}

bool EditEventDelegate_train::UnitOfStudy::allowsNull(fabrication::Entry* entry)
{
    if (entry == &proposedStartEntry || entry == &censusEntry || entry == &proposedEndEntry)
        return false;
    return EditEventDelegate::UnitOfStudy::allowsNull(entry);
}

bool EditEventDelegate_train::UnitOfStudy::accepts(fabrication::Entry* entry)
{
    if (!EditEventDelegate::UnitOfStudy::accepts(entry))
        return false;
    EditEventPage& host = ownerPage();
    if (entry == &proposedStartEntry) {
        EditEventDelegate_train* train = delegate();
        fabrication::DateEntry* commencement = train != nullptr ? train->commencementEntry() : nullptr;
        return checkStartDate(host, host.record.date.date(), commencement, proposedStartEntry);
    }
    if (entry == &censusEntry)
        return checkCensusDate(host, proposedStartEntry, censusEntry, proposedEndEntry);
    if (entry == &proposedEndEntry)
        return checkEndDate(host, proposedStartEntry, censusEntry, proposedEndEntry);
    return true;
}

void EditEventDelegate_train::UnitOfStudy::writeCells(fabrication::GridWriter& writer, bool present)
{
    for (fabrication::DateEntry* entry : {&proposedStartEntry, &censusEntry, &proposedEndEntry}) {
        writer.newCell();
        if (present)
            writer.writeField(*entry);
    }
}

// ---- Grids -------------------------------------------------------------------------------------

EditEventDelegate_train::TrainGrid::TrainGrid(EditEventDelegate_train& delegate, Item* type)
    : ModuleGrid(delegate, delegate.folders, delegate.moduleRows, type), _train(delegate)
{}

EditEventDelegate_train::Module& EditEventDelegate_train::TrainGrid::trainRow(EditEventDelegate::Module& row)
{
    auto* train = dynamic_cast<Module*>(&row);
    if (train == nullptr)
        throw e::Assertion("module->as<Module>(entry)", __FILE__, __LINE__);
    return *train;
}

EditEventBulk* EditEventDelegate_train::TrainGrid::makeBulkLightbox()
{
    OptionalDate base;
    _train.baseDate(base);
    const bool simple = type() == CHOICE(ModuleEventType, scheduled) && _train.simpleDates.isTicked();
    return com::autorelease(new EditEventBulk_train(_train.eventType(), type(), _train.noDates, base, simple));
}

void EditEventDelegate_train::TrainGrid::applyBulk(EditEventDelegate::Module& row, EditEventBulk& bulk)
{
    if (type() == CHOICE(ModuleEventType, assessed))
        row.applyBulkAssessed(bulk);
    else if (type() == CHOICE(ModuleEventType, scheduled))
        row.applyBulkScheduled(bulk);
    else if (type() == CHOICE(ModuleEventType, trained))
        row.applyBulkTrained(bulk);
    else if (type() == CHOICE(ModuleEventType, withdrawn))
        row.applyBulkWithdrawn(bulk);
    page().requestRefresh();
}

void EditEventDelegate_train::TrainGrid::writeMoveChoices(qv::Elect& elect)
{
    for (Item* item : {CHOICE(ModuleEventType, scheduled), CHOICE(ModuleEventType, trained),
                       CHOICE(ModuleEventType, assessed), CHOICE(ModuleEventType, withdrawn)})
        writeMoveChoice(elect, item, type());
}

void EditEventDelegate_train::TrainGrid::writeCells(fabrication::GridWriter& writer, EditEventDelegate::Module& row,
                                                    bool present)
{
    if (type() == CHOICE(ModuleEventType, assessed))
        row.writeCellsAssessed(writer, present);
    else if (type() == CHOICE(ModuleEventType, scheduled))
        row.writeCellsScheduled(writer, present);
    else if (type() == CHOICE(ModuleEventType, trained))
        row.writeCellsTrained(writer, present);
    else
        row.writeCellsWithdrawn(writer, present);
}

EditEventDelegate_train::ScheduledGrid::ScheduledGrid(EditEventDelegate_train& delegate)
    : TrainGrid(delegate, CHOICE(ModuleEventType, scheduled))
{}

void EditEventDelegate_train::ScheduledGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    ModuleGrid::writeGridMenu(writer, focused);
    train().writeTicks(writer);
}

void EditEventDelegate_train::ScheduledGrid::writeHeaders(fabrication::GridWriter& writer)
{
    writer.writeTextCell(com::String("{ModuleEvent.proposedStartDate-}"));
    writer.writeTextCell(com::String("{ModuleEvent.proposedEndDate-}"));
    if (train().showTrainerColumn.isTicked())
        writer.writeTextCell(com::String("{ModuleEvent.assignTrainer}"));
}

void EditEventDelegate_train::ScheduledGrid::applyBulk(EditEventDelegate::Module& row, EditEventBulk& bulk)
{
    Module& module = trainRow(row);
    TrainGrid::applyBulk(row, bulk);
    module.proposedStartEntry.setNoDates(train().noDates);
    module.proposedEndEntry.setNoDates(train().noDates);
}

EditEventDelegate_train::TrainedGrid::TrainedGrid(EditEventDelegate_train& delegate)
    : TrainGrid(delegate, CHOICE(ModuleEventType, trained))
{}

void EditEventDelegate_train::TrainedGrid::writeHeaders(fabrication::GridWriter& writer)
{
    writer.writeTextCell(com::String("Revise {ModuleEvent.proposedEndDate}"));
}

EditEventDelegate_train::AssessedGrid::AssessedGrid(EditEventDelegate_train& delegate)
    : TrainGrid(delegate, CHOICE(ModuleEventType, assessed))
{}

void EditEventDelegate_train::AssessedGrid::writeHeaders(fabrication::GridWriter& writer)
{
    writer.writeTextCell(com::String("{ModuleEvent.mark}"));
    if (train().reviseProposedEnd)
        writer.writeTextCell(com::String("Revise {ModuleEvent.proposedEndDate}"));
}

EditEventDelegate_train::WithdrawnGrid::WithdrawnGrid(EditEventDelegate_train& delegate)
    : TrainGrid(delegate, CHOICE(ModuleEventType, withdrawn))
{}

void EditEventDelegate_train::WithdrawnGrid::writeHeaders(fabrication::GridWriter& writer)
{
    writer.writeTextCell(com::String("{ModuleEvent.attendedHours}"));
}

void EditEventDelegate_train::WithdrawnGrid::rowAdded(EventAlter::Module& record)
{
    if (record.attended.isNull())
        record.attended.setItem(CHOICE(AttendedType, attended));
}

EditEventDelegate_train::CensusGrid::CensusGrid(EditEventDelegate_train& delegate)
    : UnitOfStudyGrid(delegate, delegate.unitOfStudyRows, delegate.moduleRows)
{}

void EditEventDelegate_train::CensusGrid::writeHeaders(fabrication::GridWriter& writer)
{
    writer.writeTextCell(com::String("{UnitOfStudyEvent.proposedStartDate-}"));
    writer.writeTextCell(com::String("{UnitOfStudyEvent.censusDate}"));
    writer.writeTextCell(com::String("{UnitOfStudyEvent.proposedEndDate-}"));
}

void EditEventDelegate_train::CensusGrid::writeModuleCells(fabrication::GridWriter& writer,
                                                           EditEventDelegate::Module& row, bool, bool present)
{
    writer.newCell();
    if (present)
        writer.writeValue(row.child().proposedStartDate);
    writer.newCell();
    writer.newCell();
    if (present)
        writer.writeValue(row.child().proposedEndDate);
}

void EditEventDelegate_train::CensusGrid::writeUnitCells(fabrication::GridWriter& writer,
                                                         EditEventDelegate::UnitOfStudy& row, bool present)
{
    row.writeCells(writer, present);
}

// ---- Bulk entry --------------------------------------------------------------------------------

EditEventBulk_train::EditEventBulk_train(Item* eventType, Item* moduleEventType, bool withoutDates,
                                         const OptionalDate& base, bool simple)
    : EditEventBulk(eventType, moduleEventType), noDates(withoutDates), baseDate(base),
      attended(*this, values.attendedChange, values.attended, values.attendedHours),
      mark(*this, values.markChange, values.mark),
      proposedStart(*this, values.proposedStartChange, values.proposedStartType, values.proposedStartCount,
                    values.proposedStartDate, ProposedEntry::Free, 0),
      proposedEnd(*this, values.proposedEndChange, values.proposedEndType, values.proposedEndCount,
                  values.proposedEndDate, ProposedEntry::Free, 0),
      trainer(*this, values.assignTrainerChange, values.assignTrainer)
{
    proposedStart.entry().setSimpleDates(simple);
    proposedEnd.entry().setSimpleDates(simple);
}

void EditEventBulk_train::writeAssessedForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    mark.write(form);
    proposedEnd.write(form);
}

void EditEventBulk_train::writeScheduledForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    proposedStart.entry().setNoDates(noDates);
    proposedEnd.entry().setNoDates(noDates);
    proposedStart.write(form);
    proposedEnd.write(form);
    trainer.write(form);
    proposedStart.setEnabled(true);
    proposedEnd.setEnabled(true);
}

void EditEventBulk_train::writeTrainedForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    proposedEnd.write(form);
}

void EditEventBulk_train::writeWithdrawnForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    attended.write(form);
    attended.setEnabled(true);
}

void EditEventBulk_train::gatherAssessed(EventAlter::Module& row)
{
    mark.gather(row.mark);
    proposedEnd.gather(row.proposedEndType, row.proposedEndCount, row.proposedEndDate);
}

void EditEventBulk_train::gatherScheduled(EventAlter::Module& row)
{
    proposedStart.gather(row.proposedStartType, row.proposedStartCount, row.proposedStartDate);
    proposedEnd.gather(row.proposedEndType, row.proposedEndCount, row.proposedEndDate);
    trainer.gather(row.assignTrainer);
}

void EditEventBulk_train::gatherTrained(EventAlter::Module& row)
{
    proposedEnd.gather(row.proposedEndType, row.proposedEndCount, row.proposedEndDate);
}

void EditEventBulk_train::gatherWithdrawn(EventAlter::Module& row) { attended.gather(row.attended, row.attendedHours); }

void EditEventBulk_train::endFromStart()
{
    ProposedDuration duration;
    if (!proposedEnd.entry().duration(duration) || proposedStart.entry().dateValue().isNull())
        return;
    OptionalDate from;
    from.date.assign(proposedStart.entry().dateValue().date());
    from.set = true;
    proposedEnd.entry().endFromDate(from, duration);
}

void EditEventBulk_train::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    ProposedDuration duration;
    if (proposedStart.entry().durationOf(entry, duration)) {
        if (baseDate.set)
            proposedStart.entry().endFromDate(baseDate, duration);
        endFromStart();
    } else if (proposedEnd.entry().durationOf(entry, duration)) {
        if (moduleEventType() == CHOICE(ModuleEventType, scheduled))
            endFromStart();
        else if (baseDate.set)
            proposedEnd.entry().endFromDate(baseDate, duration);
    }
}

qv::Page* EditEventBulk_train::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &trainer.entry())
        return selectTrainerPageFor(trainer.entry(), values.assignTrainer);
    return EditEventBulk::pageFor(entry, action, argument);
}

bool EditEventBulk_train::allowsNull(fabrication::Entry* entry)
{
    if (entry == &attended.entry())
        return moduleEventType() != CHOICE(ModuleEventType, withdrawn);
    if (entry == &mark.entry())
        return moduleEventType() != CHOICE(ModuleEventType, assessed);
    return EditEventBulk::allowsNull(entry);
}
