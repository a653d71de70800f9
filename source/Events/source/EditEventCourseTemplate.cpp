// The event editor's part in applying a course template to an enrolment: the event of each step
// built from the template and the state, and after a save what the event did to the template's
// modules and which step follows. The enrolment view advances the state between the pages.
#include <algorithm>
#include <vector>

#include "Application/MissingAwards.h"
#include "Application/Policy.h"
#include "Events/EditEventPage.h"
#include "Events/EditEventTrainingPlan.h"
#include "Events/EnrolModule.h"
#include "Events/EventTemplateCache.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "query/ApplicationDatabase.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"

namespace coursetemplatestep {

using Item = framework::ModelOfChoiceItem;

// The steps after the first two, as the state numbers them.
enum Step { Completed = 2, NotCompleted = 3, Certificate = 4, StatementOfAttainment = 5, StatementOfParticipation = 6 };

// Null becomes 0, the value loadOrClear() takes to mean no row, so an empty reference can be
// carried through a plain number and come out empty again. As a sort key it puts rows without a
// reference first.
std::int32_t identityOf(const fabrication::ReferValue& value) { return value.isNull() ? 0 : value.identity(); }

bool isYes(const fabrication::BooleanValue& flag) { return !flag.isNull() && flag.storage().value() != 0; }

std::int32_t countOr(const fabrication::NumberValue& count, std::int32_t otherwise)
{
    // Lets an absent count differ from an entered 0: with an otherwise of 1, null gives 1 and 0
    // stays 0.
    return count.isNull() ? otherwise : count.storage().value();
}

// The referred row's display values, or null for none (or a row gone).
void loadOrClear(fabrication::ReferValue& to, std::int32_t identity)
{
    // The identity is tested first, so 0 clears the value without a load being tried. A failed
    // load also clears it, leaving no half-filled reference.
    if (identity == 0 || !to.loadReferred(identity))
        to.setNull();
}

// The date plus the count in the unit of the proposed type.
void addDuration(odbc::Date& out, const odbc::Date& from, const fabrication::ChoiceValue& type, std::int32_t count)
{
    // From 1 March a count of 2 gives 15 March in weeks, 1 May in months and 3 March in days. Days
    // is the fallback for any type other than weeks or months, so callers deal with a fixed date
    // or a null type beforehand.
    if (type.is(CHOICE(ProposedType, weeks)))
        out.setWeeksAfter(from, count);
    else if (type.is(CHOICE(ProposedType, months)))
        out.setMonthsAfter(from, count);
    else
        out.setDaysAfter(from, count);
}

// The template's rows in the order of their module (or unit of study): the record layer reads
// child rows in no order.
template <typename Child, typename Children, typename Key>
std::vector<const Child*> sortedRows(Children& children, Key key)
{
    // The pointers refer to rows still held by the children, so the template record must outlive
    // the list. The sort is stable: rows with equal keys keep the order in which they were read.
    std::vector<const Child*> rows;
    typename Children::Iterate each(children);
    while (const Child* child = each.next())
        rows.push_back(child);
    std::stable_sort(rows.begin(), rows.end(), [&](const Child* a, const Child* b) { return key(*a) < key(*b); });
    return rows;
}

}  // namespace coursetemplatestep

// Finds the row of a unit of study, or makes one, so a sequence of pages does not enrol the same
// unit twice. An existing enrolment is looked up first; failing that, a new enrolment row is added
// and its unit's display values are loaded.
EventAlter::UnitOfStudy* EditEventPage::unitOfStudyRowFor(std::int32_t unitOfStudy)
{
    EventAlter::UnitOfStudy* row = nullptr;
    EventAlterUnitsOfStudyInit enrolled;
    enrolled.whereEnrolment(record);
    enrolled.unitOfStudy.whereEquals(unitOfStudy);
    enrolled.select();
    if (enrolled.fetch())
        row = findOrAddUnitOfStudyRow(enrolled);
    enrolled.close();
    if (row == nullptr) {
        addUnitOfStudyToEnrol(row, unitOfStudy);
        row->unitOfStudyEnrolment.unitOfStudy.loadReferred(unitOfStudy);
    }
    return row;
}

EditEventPage* EditEventPage::createForCourseTemplate(var::Identity* enrolment, CourseTemplateState* state)
{
    // The page works on the caller's state object, so what it notes there while building and
    // saving an event is seen by the enrolment view and by the next page.
    EditEventPage* page = createNew(nullptr, enrolment);
    page->_courseTemplate = state;
    return page;
}

// Builds the event for the state's current step. Steps 2 to 6 have a fixed event type and a
// built-in subject; any other step, including the first, takes its event from the template. The
// date and trainer of the fixed steps come from the last event that recordCourseTemplateStep()
// noted.
void EditEventPage::startCourseTemplateStep()
{
    using namespace coursetemplatestep;
    CourseTemplateState& state = *_courseTemplate;
    struct Award {
        int step;
        Item* type;
        const char* key;
    } const awards[] = {
        {Completed, CHOICE(EventType, completeSuccessfully), "completeSuccessfully"},
        {NotCompleted, CHOICE(EventType, cancelled), "cancelled"},
        {Certificate, CHOICE(EventType, certificate), "certificate"},
        {StatementOfAttainment, CHOICE(EventType, statementOfAttainment), "statementOfAttainment"},
        {StatementOfParticipation, CHOICE(EventType, statementOfParticipation), "statementOfParticipation"},
    };
    const Award* found = nullptr;
    for (const Award& each : awards)
        if (each.step == state.step())
            found = &each;
    if (found == nullptr) {
        startFromCourseTemplate();
        return;
    }
    Item* type = found->type;
    const char* key = found->key;
    setType(type);
    record.subject.set(EventTemplateCache::builtinSubject(com::String(key)));
    // A state that never saw a saved event keeps the page's today.
    if (state.lastEventDate.value() != 0)
        record.date.storage().setClock(state.lastEventDate);
    loadOrClear(record.trainer, state.lastTrainer);
}

void EditEventPage::startFromCourseTemplate()
{
    using namespace coursetemplatestep;
    CourseTemplateState& state = *_courseTemplate;
    CourseTemplateAlter source;
    source.load(state.identity());
    // The enrolment date is the default for all behaviours; a later page of a completion sequence
    // replaces it below.
    record.date.assign(record.enrolment.enrolmentDate);
    const std::int32_t trainer = identityOf(source.assignTrainer);
    auto planValues = [&] {
        loadOrClear(record.trainer, trainer);
        loadOrClear(record.assignTrainer, trainer);
        record.proposedCommencementDate.assign(source.proposedCommencementDate);
        record.proposedCompletionDate.assign(source.proposedCompletionDate);
    };
    Item* behaviour = nullptr;
    if (!source.behaviour.isNull())
        schema::CourseTemplateBehaviour_->findItemByIdentity(behaviour, source.behaviour.itemNumber());
    if (behaviour == CHOICE(CourseTemplateBehaviour, trainingPlan)) {
        setType(CHOICE(EventType, trainingPlan));
        record.subject.set(EventTemplateCache::trainingPlanSubject());
        planValues();
    } else if (behaviour == CHOICE(CourseTemplateBehaviour, commencement)) {
        setType(CHOICE(EventType, training));
        record.subject.set(EventTemplateCache::trainingSubject());
        loadOrClear(record.trainer, trainer);
    } else if (behaviour == CHOICE(CourseTemplateBehaviour, completion)) {
        // Cleared before the modules are visited, because addCompletionModule() notes the days
        // still to come. Whatever is non-zero after this page makes recordCourseTemplateStep() ask
        // for another one.
        state.nextDueDay = 0;
        setType(CHOICE(EventType, training));
        record.subject.set(EventTemplateCache::trainingSubject());
        loadOrClear(record.trainer, trainer);
        // Step 0 marks the first page of the sequence, which begins the completion step and keeps
        // the enrolment date. On later pages the state must already be in that step; anything else
        // is an error in the sequence.
        if (state.step() == 0) {
            state.beginStep(CourseTemplateState::Completion);
        } else if (state.step() != CourseTemplateState::Completion) {
            throw e::Assertion("_courseTemplate->step()==CourseTemplateState::Completion", __FILE__, __LINE__);
        } else {
            odbc::Date last;
            last.setClock(state.lastEventDate);
            // The date moves on from the last saved event by the state's day step: after an event
            // on 3 March, a step of 3 gives 6 March.
            record.date.storage().setDaysAfter(last, state.dayStep);
        }
    } else if (behaviour == CHOICE(CourseTemplateBehaviour, noDates)) {
        // The variant without dates is created first, and setType() is then given that delegate's
        // own event type.
        EditEventDelegate_trainingPlan::createWithoutDates(*this, CHOICE(EventType, trainingPlan));
        setType(_delegate->eventType());
        record.subject.set(EventTemplateCache::trainingPlanSubject());
        planValues();
    } else {
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
    }

    // The units come before the modules, since the module loop looks for its unit among the rows
    // added here.
    for (const CourseTemplateAlter::UnitOfStudy* from : sortedRows<CourseTemplateAlter::UnitOfStudy>(
             source.unitsOfStudy,
             [](const CourseTemplateAlter::UnitOfStudy& row) { return identityOf(row.unitOfStudy); })) {
        // A later training page of the sequence finds the unit enrolled by the first.
        EventAlter::UnitOfStudy* row = unitOfStudyRowFor(identityOf(from->unitOfStudy));
        row->proposedStartDate.assign(from->proposedStartDate);
        row->censusDate.assign(from->censusDate);
        row->proposedEndDate.assign(from->proposedEndDate);
    }

    const std::int32_t reportTo = identityOf(record.enrolment.reportTo);
    const std::int32_t mark = identityOf(source.mark);
    for (const CourseTemplateAlter::Module* from : sortedRows<CourseTemplateAlter::Module>(
             source.modules, [](const CourseTemplateAlter::Module& row) { return identityOf(row.module); })) {
        EventAlter::Module* row = nullptr;
        auto enrolRow = [&] {
            const std::int32_t module = identityOf(from->module);
            ModuleHourValues hours;
            // The hours depend on the module and on where the enrolment reports to, so they are
            // read for that pair. The template contributes its scheduled hours separately.
            loadModuleHours(*framework::ApplicationDatabase::queryCommand(), module, reportTo, hours);
            addModuleToEnrol(row, identityOf(from->courseFolder), module, hours.moduleScheduled, hours.moduleNominal,
                             hours.variationScheduled, hours.variationNominal, from->scheduledHours.storage());
            row->moduleEnrolment.module.loadReferred(module);
            loadOrClear(row->moduleEnrolment.folder, identityOf(from->courseFolder));
        };
        // Copies the proposed end, which is either a fixed date or a count in some unit. With
        // countedDate the count is also turned into a date from the row's start: a start on 1
        // March and 2 weeks give 15 March. Without a start date or a count, the end date is not
        // computed.
        auto copyEnd = [&](bool countedDate) {
            row->proposedEndType.assign(from->proposedEndType);
            if (from->proposedEndType.isNull())
                return;
            if (from->proposedEndType.is(CHOICE(ProposedType, date))) {
                row->proposedEndDate.assign(from->proposedEndDate);
                return;
            }
            row->proposedEndCount.assign(from->proposedEndCount);
            if (countedDate && !row->proposedStartDate.isNull() && !from->proposedEndCount.isNull())
                addDuration(row->proposedEndDate.storage(), row->proposedStartDate.storage(), from->proposedEndType,
                            from->proposedEndCount.storage().value());
        };
        if (behaviour == CHOICE(CourseTemplateBehaviour, trainingPlan)) {
            enrolRow();
            loadOrClear(row->assignTrainer, identityOf(from->assignTrainer));
            row->proposedStartType.assign(from->proposedStartType);
            if (!from->proposedStartType.isNull()) {
                // A start is copied as a date or as a count, never both. With a count the start
                // date is not set here.
                if (from->proposedStartType.is(CHOICE(ProposedType, date)))
                    row->proposedStartDate.assign(from->proposedStartDate);
                else
                    row->proposedStartCount.assign(from->proposedStartCount);
            }
            copyEnd(true);
        } else if (behaviour == CHOICE(CourseTemplateBehaviour, commencement)) {
            enrolRow();
            row->type.setItem(CHOICE(ModuleEventType, trained));
            // A commencement copies no proposed start from the template, so the end count is
            // carried over without working out a date.
            copyEnd(false);
        } else if (behaviour == CHOICE(CourseTemplateBehaviour, completion)) {
            row = addCompletionModule(*from, mark);
        } else {
            enrolRow();
            loadOrClear(row->assignTrainer, identityOf(from->assignTrainer));
        }
        // The row is null when a completion module is already assessed or not yet due on this
        // page, so there is nothing to pair with a unit of study.
        if (row == nullptr || !_delegate || from->unitOfStudy.isNull())
            continue;
        decltype(record.unitsOfStudy)::Iterate units(record.unitsOfStudy);
        while (EventAlter::UnitOfStudy* unit = units.next())
            if (identityOf(unit->unitOfStudyEnrolment.unitOfStudy) == identityOf(from->unitOfStudy)) {
                _delegate->pairModuleWithUnitOfStudy(*row, *unit);
                break;
            }
    }
}

// Decides what this page does with one module of a completion sequence: nothing, training,
// assessment, or enrolment and assessment together. It returns null when the module has no row on
// this page, and notes the day to come back for it if work remains. With a start count of 2 and an
// end count of 4, the module is enrolled and trained on day 3 and assessed on day 6.
EventAlter::Module* EditEventPage::addCompletionModule(const CourseTemplateAlter::Module& from, std::int32_t mark)
{
    using namespace coursetemplatestep;
    CourseTemplateState& state = *_courseTemplate;
    const std::int32_t module = identityOf(from.module);
    CourseTemplateModule& item = state.moduleFor(module);
    // A module without an end count is assessed on the first page that trains it.
    const std::int32_t endCount = countOr(from.proposedEndCount, 1);
    // An assessed module is finished, so it is left out without noting another day.
    if (item.assessed)
        return nullptr;
    EventAlter::Module* row = nullptr;
    if (item.started) {
        // The training day counts as the first day: trained on day 3 with an end count of 4, the
        // module is due on 3 + 4 - 1 = 6.
        const std::int32_t due = item.trainedDay + endCount - 1;
        if (state.day < due) {
            state.noteDue(due);
            return nullptr;
        }
        // An earlier page enrolled the module, so this row refers to that enrolment by the
        // identity noted after the save instead of enrolling again.
        record.modules.addNew(row);
        row->record().setPresent(true);
        loadOrClear(row->moduleEnrolment, item.moduleEnrolment ? item.moduleEnrolment->identity() : 0);
        row->moduleEnrolment.module.loadReferred(module);
        loadOrClear(row->moduleEnrolment.folder, identityOf(from.courseFolder));
    } else {
        const std::int32_t startCount = countOr(from.proposedStartCount, 0);
        // The count is the number of days that pass first: 0 starts on day 1 and 2 starts on day
        // 3, hence the + 1 in the day noted.
        if (startCount >= state.day) {
            state.noteDue(startCount + 1);
            return nullptr;
        }
        ModuleHourValues hours;
        loadModuleHours(*framework::ApplicationDatabase::queryCommand(), module, identityOf(record.enrolment.reportTo),
                        hours);
        addModuleToEnrol(row, identityOf(from.courseFolder), module, hours.moduleScheduled, hours.moduleNominal,
                         hours.variationScheduled, hours.variationNominal, from.scheduledHours.storage());
        row->moduleEnrolment.module.loadReferred(module);
        loadOrClear(row->moduleEnrolment.folder, identityOf(from.courseFolder));
        // An end count of 1 ends on the day it starts, so such a module falls through to be
        // enrolled and assessed by the same row. A longer one is trained now, and its assessment
        // day is noted.
        if (endCount != 1) {
            row->type.setItem(CHOICE(ModuleEventType, trained));
            state.noteDue(state.day + endCount - 1);
            return row;
        }
    }
    row->type.setItem(CHOICE(ModuleEventType, assessed));
    loadOrClear(row->mark, mark);
    // One assessed row is enough to give the whole event the assessment subject, in place of the
    // training subject set earlier.
    record.subject.set(EventTemplateCache::assessmentSubject());
    return row;
}

// Moves what the event did into the state and chooses the step that follows. It handles the
// completion sequence and the successful completion; for other steps it changes nothing, and the
// last event's date and trainer stay as they were.
void EditEventPage::recordCourseTemplateStep()
{
    using namespace coursetemplatestep;
    CourseTemplateState& state = *_courseTemplate;
    if (state.step() != CourseTemplateState::Completion && state.step() != Completed)
        return;
    record.date.storage().getClock(state.lastEventDate);
    state.lastTrainer = identityOf(record.trainer);
    if (state.step() == Completed) {
        const com::String level = record.levelOfEducation.isNull() ? com::String("") : record.levelOfEducation.code();
        switch (awardForLevel(level)) {
        case LevelAward::StatementOfAttainment: state.setNextStep(StatementOfAttainment); break;
        case LevelAward::StatementOfParticipation:
            // A statement of participation follows only where the policy asks for one; otherwise
            // no next step is set here.
            if (Policy::global().get(Policy::statementOfParticipation))
                state.setNextStep(StatementOfParticipation);
            break;
        case LevelAward::Certificate: state.setNextStep(Certificate); break;
        case LevelAward::None: break;
        }
        return;
    }
    decltype(record.modules)::Iterate each(record.modules);
    while (EventAlter::Module* row = each.next()) {
        // Rows not marked present, and modules that are not part of the template state, have no
        // effect on the sequence.
        CourseTemplateModule* item = nullptr;
        if (!row->record().isPresent() || !state.findModule(identityOf(row->moduleEnrolment.module), item))
            continue;
        // Kept so that a later page can assess the module under this same enrolment.
        item->moduleEnrolment = var::Identity::create(identityOf(row->moduleEnrolment));
        if (row->type.is(CHOICE(ModuleEventType, trained))) {
            item->started = 1;
            // The starting point for the due day that addCompletionModule() works out on later
            // pages.
            item->trainedDay = state.day;
        } else if (row->type.is(CHOICE(ModuleEventType, assessed))) {
            item->started = 1;
            item->assessed = 1;
            // The mark chosen on the page may carry only its name: its outcome is read again.
            if (!row->mark.isNull())
                row->mark.reloadReferred();
            item->successful = isYes(row->mark.isSuccess) ? 1 : 0;
        }
    }
    // A noted day means that some module still has to be started or assessed, so the outcome is
    // not judged yet.
    if (state.nextDueDay != 0) {
        state.setNextStep(CourseTemplateState::Completion);
        return;
    }
    bool allSuccessful = true;
    CourseTemplateState::Modules::Iterate items(&state);
    // Modules without an enrolment do not count against the result. One enrolled module without a
    // successful mark is enough to lead to the cancelled event instead of the successful
    // completion.
    while (CourseTemplateModule* item = items.next())
        if (item->moduleEnrolment && item->moduleEnrolment->identity() != 0 && !item->successful)
            allSuccessful = false;
    state.setNextStep(allSuccessful ? Completed : NotCompleted);
}
