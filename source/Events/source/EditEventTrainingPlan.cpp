/*
 * Editing and viewing of training plans and revised plans. The plan counts its module dates from
 * the proposed commencement date when there is one and from the base class's date otherwise, and
 * counts them again when that date changes. Its menu can push a page to choose a course template;
 * the answer either fills in the rows the event already has or also adds the template's units of
 * study, and both paths then tie module rows to unit rows. The revised plan has neither the
 * commencement entry nor the template links. The views print the stored event.
 */
#include "Events/EditEventTrainingPlan.h"

#include <algorithm>

#include "Application/PageFactories.h"
#include "AttachDelegate.h"
#include "Courses/DateOrderChecks.h"
#include "Events/EditEventPage.h"
#include "Events/ViewEventPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "recordclasses/alter/CourseTemplateAlter.h"
#include "records/Query.h"
#include "schema/Localize.h"
#include "toolkit/qvLink.h"

namespace trainingplan {

// An empty reference reads as 0, which the template handlers and linkToTemplateUnit take as none.
std::int32_t identityOf(const fabrication::ReferValue& value) { return value.isNull() ? 0 : value.identity(); }

// An empty date reads as day 0, so setting and clearing a date both show up as a changed number in
// entryChanged.
std::int32_t dayOf(const fabrication::DateValue& date) { return date.isNull() ? 0 : date.storage().dayNumber(); }

// The modules of one unit of study.
class UnitModules : public fabrication::Query {
public:
    UnitModules()
        : Query(schema::table::UnitOfStudyHasModule),
          unitOfStudy(*this, schema::column::UnitOfStudyHasModule_unitOfStudy),
          module(*this, schema::column::UnitOfStudyHasModule_module)
    {}
    fabrication::ReferValue unitOfStudy;
    fabrication::ReferValue module;
};

// The row is shown again with each date the template's unit row has set.
void takeUnitDates(EditEventDelegate_train::UnitOfStudy& row, const CourseTemplateAlter::UnitOfStudy& from)
{
    // A row that was marked not present counts again once the template names its unit, even if the
    // template has no dates for it.
    row.child().record().setPresent(true);
    // Each date is tested by itself. A template row with a census date alone changes that one
    // entry and leaves the start and end as they were.
    if (!from.proposedStartDate.isNull())
        row.proposedStartEntry.setFromValue(from.proposedStartDate);
    if (!from.censusDate.isNull())
        row.censusEntry.setFromValue(from.censusDate);
    if (!from.proposedEndDate.isNull())
        row.proposedEndEntry.setFromValue(from.proposedEndDate);
}

}  // namespace trainingplan

// ---- The training plan --------------------------------------------------------------------------

EditEventDelegate_trainingPlan::EditEventDelegate_trainingPlan(EditEventPage& page, Item* type)
    : EditEventDelegate_train(page, type), trainerEntry(page, page.record.assignTrainer),
      commencementDateEntry(page, page.record.proposedCommencementDate),
      completionDateEntry(page, page.record.proposedCompletionDate), censusGrid(*this), planGrid(*this)
{}

void EditEventDelegate_trainingPlan::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_trainingPlan>(page, type);
}

// The flag is set on what attachNew returns, so neither the constructor nor the attaching sees it
// as true.
void EditEventDelegate_trainingPlan::createWithoutDates(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_trainingPlan>(page, type)->noDates = true;
}

// The proposed commencement date takes precedence, and the result is then true. Without one, both
// the date and the result are those of the base class.
bool EditEventDelegate_trainingPlan::baseDate(OptionalDate& out)
{
    const fabrication::DateValue& commencement = record().proposedCommencementDate;
    if (commencement.isNull())
        return EditEventDelegate_train::baseDate(out);
    out.date.assign(commencement.date());
    out.set = true;
    return true;
}

// Reacts to the commencement date only, and only when its day differs from the last one acted on.
// Going from day 45000 to an empty date is a change to 0 and counts the rows again from the base
// class's date; a second call with the same day returns at once.
void EditEventDelegate_trainingPlan::entryChanged(fabrication::Entry* entry, bool, bool)
{
    if (entry != &commencementDateEntry)
        return;
    const std::int32_t day = trainingplan::dayOf(record().proposedCommencementDate);
    if (day == _commencementDay)
        return;
    // Remembered before the rows are counted, so that a further call for the same day ends at the
    // test above.
    _commencementDay = day;
    // The rows count from the new base as they do from a new event date.
    EditEventDelegate_train::dateChanged(false, true);
    page().requestRefresh();
}

// The day the record came with is remembered here, so that entryChanged measures the first edit
// against the loaded date.
void EditEventDelegate_trainingPlan::afterPrepare()
{
    EditEventDelegate_train::afterPrepare();
    _commencementDay = trainingplan::dayOf(record().proposedCommencementDate);
    recomputeFromBaseDate();
}

// The trainer is the one entry with a page to select from; the others get nullptr.
qv::Page* EditEventDelegate_trainingPlan::selectPageFor(fabrication::Entry* entry, int, int)
{
    return entry == &trainerEntry ? selectTrainerPageFor(trainerEntry, record().assignTrainer) : nullptr;
}

// The plan's own checks run only on an entry the base class has accepted. The commencement date is
// checked with the event date, the completion date with the commencement entry.
bool EditEventDelegate_trainingPlan::validateEntry(fabrication::Entry* entry)
{
    if (!EditEventDelegate_train::validateEntry(entry))
        return false;
    if (entry == &commencementDateEntry)
        return checkProposedCommencementDate(page(), record().date.date(), commencementDateEntry);
    if (entry == &completionDateEntry)
        return checkProposedCompletionDate(page(), commencementDateEntry, completionDateEntry);
    return true;
}

void EditEventDelegate_trainingPlan::fillNewFromEnrolment() { page().fillModulesNotStarted(); }

// An empty flag counts as no. The answer decides both the census grid and the link that enrols
// units of study, so the two appear or stay away together.
bool EditEventDelegate_trainingPlan::vetFeeHelpCourse() const
{
    const fabrication::BooleanValue& flag = page().record.courseVetFeeHelp;
    return !flag.isNull() && flag.storage().value() != 0;
}

void EditEventDelegate_trainingPlan::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeDate(form);
    writeTrainer(form);
    writeSubjectAndComment(form);
    form.writeSubheading(com::String("Scheduled {Course} {Enrolment}"));
    form.writeEntry(trainerEntry);
    form.writeEntry(commencementDateEntry);
    form.writeEntry(completionDateEntry);
    form.closeBlock();
    if (vetFeeHelpCourse())
        censusGrid.writeSection(section);
    planGrid.writeSection(section);
}

void EditEventDelegate_trainingPlan::writeMenu(fabrication::MenuWriter& writer)
{
    // One rule serves both links, so they are enabled or disabled alike.
    const fabrication::LinkRule disabled = page().changeRule();
    writer.link(disabled, com::String("Apply {CourseTemplate}"));
    writer.linkAction().bind(this, &EditEventDelegate_trainingPlan::applyLink);
    if (!vetFeeHelpCourse())
        return;
    writer.link(disabled, com::String("Enrol {UnitOfStudy|s}"));
    writer.linkAction().bind(this, &EditEventDelegate_trainingPlan::enrolLink);
}

// Pushes the page that chooses a template and names the method to call with its answer. The
// identity object is both an argument of that page and the answer object, so the choice comes back
// in the object made here. The list is asked for by the course of the enrolment, or 0 when there
// is none.
void EditEventDelegate_trainingPlan::askForTemplate(const char* title,
                                                    void (EditEventDelegate_trainingPlan::*then)(qv::Page*,
                                                                                                 com::Object*, bool&))
{
    // A new object starts at 0 each time, so an earlier choice cannot be taken for an answer. The
    // member holds it while the pushed page is open.
    _chosenTemplate = var::Identity::create(0);
    PageArguments arguments;
    arguments.number = trainingplan::identityOf(record().enrolment.course);
    arguments.object = _chosenTemplate.get();
    arguments.text = framework::localize(com::String(title)).text();
    page().pushPageForAnswer(PageFactories::makePage("SelectCourseTemplatePage", arguments),
                             qv::Page::Completion(this, then), _chosenTemplate.get());
}

void EditEventDelegate_trainingPlan::applyLink(qv::Link*)
{
    askForTemplate("Apply from {}", &EditEventDelegate_trainingPlan::templateToApply);
}

void EditEventDelegate_trainingPlan::enrolLink(qv::Link*)
{
    askForTemplate("Enrol from {}", &EditEventDelegate_trainingPlan::templateToEnrol);
}

void EditEventDelegate_trainingPlan::templateToApply(qv::Page*, com::Object* answer, bool&)
{
    auto* chosen = dynamic_cast<var::Identity*>(answer);
    // The cast gives nullptr for a missing answer or one of another type, and 0 is the value
    // askForTemplate started with, so leaving without a choice applies nothing.
    if (chosen != nullptr && chosen->identity() != 0)
        applyCourseTemplate(chosen->identity());
}

void EditEventDelegate_trainingPlan::templateToEnrol(qv::Page*, com::Object* answer, bool&)
{
    auto* chosen = dynamic_cast<var::Identity*>(answer);
    if (chosen != nullptr && chosen->identity() != 0)
        enrolCourseTemplateUnits(chosen->identity());
}

// Searches by the unit of study itself, not by its enrolment, and gives the first row that matches
// or nullptr.
EditEventDelegate_train::UnitOfStudy* EditEventDelegate_trainingPlan::unitRowFor(std::int32_t unitOfStudy) const
{
    for (UnitOfStudy* row : unitRows())
        if (trainingplan::identityOf(row->child().unitOfStudyEnrolment.unitOfStudy) == unitOfStudy)
            return row;
    return nullptr;
}

// The same search for modules: by the module, not its enrolment, with nullptr when the event has
// no row for it.
EditEventDelegate_train::Module* EditEventDelegate_trainingPlan::moduleRowFor(std::int32_t module) const
{
    for (Module* row : rows())
        if (trainingplan::identityOf(row->child().moduleEnrolment.module) == module)
            return row;
    return nullptr;
}

// Keeps the enrolment in the record and the row's own unit in step, since both tell which unit a
// module belongs to. There are three outcomes: 0 removes the link, a unit with a row replaces it,
// and a unit without a row leaves the present link untouched.
void EditEventDelegate_trainingPlan::linkToTemplateUnit(Module& row, std::int32_t unitOfStudy)
{
    if (unitOfStudy == 0) {
        row.setUnitOfStudy(nullptr);
        row.child().unitOfStudyEnrolment.clearIdentity();
        return;
    }
    if (UnitOfStudy* unit = unitRowFor(unitOfStudy)) {
        row.child().unitOfStudyEnrolment.assign(unit->child().unitOfStudyEnrolment);
        row.setUnitOfStudy(unit);
    }
}

// Copies a template onto the plan. Unit and module rows are only matched, never added: whatever
// the template has that the event lacks is passed over.
void EditEventDelegate_trainingPlan::applyCourseTemplate(std::int32_t courseTemplate)
{
    // Counted dates start from the base the plan had before the template's dates.
    OptionalDate base;
    baseDate(base);
    CourseTemplateAlter source;
    source.load(courseTemplate);
    // The trainer and the two dates of the plan are passed on even where the template has none.
    // The unit and module rows below differ: they take just the values that are set.
    trainerEntry.setIdentity(trainingplan::identityOf(source.assignTrainer));
    commencementDateEntry.setFromValue(source.proposedCommencementDate);
    completionDateEntry.setFromValue(source.proposedCompletionDate);
    // Marks the template's date as already dealt with, so that a later change call for this day
    // does not count all the rows again over what is set below.
    _commencementDay = trainingplan::dayOf(record().proposedCommencementDate);

    fabrication::RecordChildren<CourseTemplateAlter, CourseTemplateAlter::UnitOfStudy>::Iterate units(
        source.unitsOfStudy);
    while (const CourseTemplateAlter::UnitOfStudy* from = units.next()) {
        UnitOfStudy* row = unitRowFor(trainingplan::identityOf(from->unitOfStudy));
        if (row == nullptr)
            continue;
        trainingplan::takeUnitDates(*row, *from);
    }

    fabrication::RecordChildren<CourseTemplateAlter, CourseTemplateAlter::Module>::Iterate modules(source.modules);
    while (const CourseTemplateAlter::Module* from = modules.next()) {
        Module* row = moduleRowFor(trainingplan::identityOf(from->module));
        if (row == nullptr)
            continue;
        row->child().record().setPresent(true);
        if (!from->assignTrainer.isNull())
            row->trainerEntry.setIdentity(from->assignTrainer.identity());
        // The type decides whether the template has a proposed start at all; type, count and date
        // are then handed over together because the entry needs them as one setting.
        if (!from->proposedStartType.isNull())
            row->proposedStartEntry.setFrom(from->proposedStartType, from->proposedStartCount, from->proposedStartDate);
        if (!from->proposedEndType.isNull())
            row->proposedEndEntry.setFrom(from->proposedEndType, from->proposedEndCount, from->proposedEndDate);
        // The start must be settled before the end, which counts from it. If a start 14 days after
        // a base of 1 March falls on 15 March, the end is measured from 15 March. The row's
        // entries are asked, not the template's, so a counted date the template left alone is
        // worked out again too.
        if (row->proposedStartEntry.usesDuration())
            row->startFromBase(base);
        if (row->proposedEndEntry.usesDuration())
            row->endFromStart();
        linkToTemplateUnit(*row, trainingplan::identityOf(from->unitOfStudy));
    }
    // Asked for once, after the last row, so the page is drawn with all of the template's values
    // in place.
    page().requestRefresh();
}

// Unlike applyCourseTemplate, this adds a row for each template unit the event does not have yet,
// and it leaves the trainer, the plan's dates and the module dates alone. The units go first and
// the modules second, because linkToTemplateUnit can only link to a unit that already has a row.
void EditEventDelegate_trainingPlan::enrolCourseTemplateUnits(std::int32_t courseTemplate)
{
    CourseTemplateAlter source;
    source.load(courseTemplate);
    fabrication::RecordChildren<CourseTemplateAlter, CourseTemplateAlter::UnitOfStudy>::Iterate units(
        source.unitsOfStudy);
    while (const CourseTemplateAlter::UnitOfStudy* from = units.next()) {
        const std::int32_t unitOfStudy = trainingplan::identityOf(from->unitOfStudy);
        UnitOfStudy* row = unitRowFor(unitOfStudy);
        if (row == nullptr) {
            // The page supplies the record, and makeRecordEntries then hands back the row of
            // entries over it through its first argument.
            EventAlter::UnitOfStudy* child = page().unitOfStudyRowFor(unitOfStudy);
            fabrication::EntryRecord_* made = nullptr;
            unitOfStudyRows.makeRecordEntries(made, child);
            row = dynamic_cast<UnitOfStudy*>(made);
            // Covers both a row that was not made and one of another class, since the cast gives
            // nullptr for either.
            if (row == nullptr)
                throw e::Assertion("enrol->as<UnitOfStudy>(unitOfStudy)", __FILE__, __LINE__);
            // The entries are prepared before the row is announced and before takeUnitDates writes
            // the template's dates into them.
            row->prepareEntries();
            row->added();
        }
        trainingplan::takeUnitDates(*row, *from);
    }
    fabrication::RecordChildren<CourseTemplateAlter, CourseTemplateAlter::Module>::Iterate modules(source.modules);
    // Modules of the template without a row on the event are skipped. A module the template lists
    // without a unit loses the link it had.
    while (const CourseTemplateAlter::Module* from = modules.next())
        if (Module* row = moduleRowFor(trainingplan::identityOf(from->module)))
            linkToTemplateUnit(*row, trainingplan::identityOf(from->unitOfStudy));
    page().requestRefresh();
}

// Ties the event's module rows to a unit that has just been added. The unit's modules are read
// first and the rows then compared with them: for a unit with modules 4 and 7 and rows for 4 and
// 5, row 4 is linked and row 5 keeps what it had. A row already linked to another unit moves to
// the new one.
void EditEventDelegate_trainingPlan::unitOfStudyRowAdded(EditEventDelegate::UnitOfStudy& row)
{
    auto* unit = dynamic_cast<UnitOfStudy*>(&row);
    // A unit row of another class is not one this plan can link to, so it is left alone.
    if (unit == nullptr)
        return;
    trainingplan::UnitModules modules;
    modules.unitOfStudy.whereEquals(trainingplan::identityOf(unit->child().unitOfStudyEnrolment.unitOfStudy));
    modules.select();
    std::vector<std::int32_t> wanted;
    while (modules.fetch())
        wanted.push_back(trainingplan::identityOf(modules.module));
    modules.close();
    for (Module* each : rows())
        if (std::find(wanted.begin(), wanted.end(), trainingplan::identityOf(each->child().moduleEnrolment.module)) !=
            wanted.end()) {
            each->child().unitOfStudyEnrolment.assign(unit->child().unitOfStudyEnrolment);
            each->setUnitOfStudy(unit);
        }
}

// ---- The revised plan ---------------------------------------------------------------------------

EditEventDelegate_trainingPlanRevised::EditEventDelegate_trainingPlanRevised(EditEventPage& page, Item* type)
    : EditEventDelegate_train(page, type), trainerEntry(page, page.record.assignTrainer),
      completionDateEntry(page, page.record.proposedCompletionDate), censusGrid(*this), scheduledGrid(*this)
{}

void EditEventDelegate_trainingPlanRevised::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_trainingPlanRevised>(page, type);
}

// The dates are counted only after the base class has done its own preparation.
void EditEventDelegate_trainingPlanRevised::afterPrepare()
{
    EditEventDelegate_train::afterPrepare();
    recomputeFromBaseDate();
}

qv::Page* EditEventDelegate_trainingPlanRevised::selectPageFor(fabrication::Entry* entry, int, int)
{
    return entry == &trainerEntry ? selectTrainerPageFor(trainerEntry, record().assignTrainer) : nullptr;
}

void EditEventDelegate_trainingPlanRevised::fillNewFromEnrolment() { page().fillModulesDueToEnd(); }

void EditEventDelegate_trainingPlanRevised::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    // The form itself is written by the base class; this class supplies the trainer, completion
    // date and module grid to put in it.
    writeRevisedForm(section, form, trainerEntry, completionDateEntry, scheduledGrid);
}

// ---- The views ----------------------------------------------------------------------------------

void ViewEventDelegate_trainingPlan::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_trainingPlan>(page, type);
}

void ViewEventDelegate_trainingPlan::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    writeTrainer(form);
    writeFooter(form);
    form.writeSubheading(com::String("Scheduled {Course} {Enrolment}"));
    form.writeReferValueWithLabel(eventQuery().assignTrainer);
    form.writeValueWithLabel(eventQuery().proposedCommencementDate);
    form.writeValueWithLabel(eventQuery().proposedCompletionDate);
    form.closeBlock();
    // The plain module section lists referenced modules only; a schedule's modules are scheduled.
    writeScheduledGrid(section);
}

void ViewEventDelegate_trainingPlanRevised::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_trainingPlanRevised>(page, type);
}

// Unlike the plan's view, this one prints no scheduled trainer or proposed dates, just the common
// parts and the scheduled modules.
void ViewEventDelegate_trainingPlanRevised::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    writeTrainer(form);
    writeFooter(form);
    writeScheduledGrid(section);
}
