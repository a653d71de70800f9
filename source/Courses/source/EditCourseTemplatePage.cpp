#include "Courses/EditCourseTemplatePage.h"

#include <deque>
#include <string>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Courses/DateOrderChecks.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcCommand.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "values/AvetmissState.h"

namespace coursetemplate {

using Behaviour = const framework::ModelOfChoiceItem*;

bool isBehaviour(Behaviour behaviour, Behaviour item) { return behaviour != nullptr && behaviour == item; }

// The behaviours that add a training plan, whose enrolments may have units of study.
bool addsTrainingPlan(Behaviour behaviour)
{
    return isBehaviour(behaviour, CHOICE(CourseTemplateBehaviour, trainingPlan)) ||
        isBehaviour(behaviour, CHOICE(CourseTemplateBehaviour, noDates));
}

// The behaviours that fix a row's start (and for completion its end) to a count of days.
bool fixesDays(Behaviour behaviour)
{
    return isBehaviour(behaviour, CHOICE(CourseTemplateBehaviour, commencement)) ||
        isBehaviour(behaviour, CHOICE(CourseTemplateBehaviour, completion));
}

bool isDuration(const fabrication::ChoiceValue& type)
{
    return !type.isNull() &&
        type.isOneOf(CHOICE(ProposedType, days), CHOICE(ProposedType, weeks), CHOICE(ProposedType, months));
}

// The date an entry holds while it is valid and not empty.
OptionalDate dateOf(const fabrication::DateEntry& entry)
{
    OptionalDate out;
    const auto& value = static_cast<const fabrication::DateValue&>(entry.value());
    if (entry.isValid() && !value.isNull()) {
        out.date.assign(value.date());
        out.set = true;
    }
    return out;
}

const odbc::Date& noEventDate()
{
    // A template has no event: its rows are checked against its proposed commencement alone.
    static const odbc::Date none;
    return none;
}

// A picker of another module by name, given the reference entry's answer and typed text; none
// until that module registers it, when the entry searches as the user types.
qv::Page* pickerByName(const char* name, fabrication::ReferEntry& entry, fabrication::ReferValue& value,
                       const char* caption = nullptr, std::int32_t number = -1)
{
    if (!PageFactories::has(name))
        return nullptr;
    PageArguments arguments;
    arguments.object = entry.selectionAnswer();
    arguments.number = number >= 0 ? number : value.isNull() ? 0 : value.identity();
    arguments.text = entry.text().isNull() ? std::string() : std::string(entry.text().text());
    if (caption != nullptr) {
        // The placeholder, until the picker is built, is titled as the picker would be.
        std::string title = caption;
        if (const size_t at = title.find("{}"); at != std::string::npos && value.referTable() != nullptr)
            title.replace(at, 2, std::string("{") + value.referTable()->name()->text() + "}");
        arguments.caption = framework::localize(com::String(title.c_str())).cString();
    }
    return PageFactories::makePage(name, arguments);
}

}  // namespace coursetemplate

// ---- The module rows ----------------------------------------------------------------------------

EditCourseTemplatePage::ModuleEntry::ModuleEntry(EditCourseTemplatePage& page, CourseTemplateAlter::Module& child)
    : EntryRecord(page, child),
      start(*this, child.proposedStartType, child.proposedStartCount, child.proposedStartDate),
      end(*this, child.proposedEndType, child.proposedEndCount, child.proposedEndDate),
      trainer(*this, child.assignTrainer), scheduledHours(*this, child.scheduledHours), _child(child)
{}

qv::Page* EditCourseTemplatePage::ModuleEntry::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &trainer)
        return coursetemplate::pickerByName("SelectTrainerPage", trainer, _child.assignTrainer);
    return EntryRecord::pageFor(entry, action, argument);
}

bool EditCourseTemplatePage::ModuleEntry::accepts(fabrication::Entry* entry)
{
    if (!EntryRecord::accepts(entry))
        return false;
    EditCourseTemplatePage& page = ownerPage();
    if (entry == &start.datePart())
        return checkProposedStartDate(page, coursetemplate::noEventDate(), &page._commencement, start);
    if (entry == &end.datePart())
        return checkProposedEndDate(page, start, end);
    return true;
}

void EditCourseTemplatePage::ModuleEntry::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    ProposedDuration duration;
    if (start.durationOf(entry, duration)) {
        start.endFromDate(ownerPage().baseDate(), duration);
        endFromStart();
    } else if (entry == &start || end.durationOf(entry, duration)) {
        endFromStart();
    }
}

void EditCourseTemplatePage::ModuleEntry::endFromStart()
{
    ProposedDuration duration;
    if (!end.duration(duration))
        return;
    // The end counts from the start's date as it is now, computed or typed.
    OptionalDate from;
    if (!start.dateValue().isNull()) {
        from.date.assign(start.dateValue().date());
        from.set = true;
    }
    end.endFromDate(from, duration);
}

void EditCourseTemplatePage::ModuleEntry::applyBaseDate(const OptionalDate& base)
{
    ProposedDuration duration;
    if (start.duration(duration))
        start.endFromDate(base, duration);
    endFromStart();
}

void EditCourseTemplatePage::ModuleEntry::applyBehaviourModes(const framework::ModelOfChoiceItem* behaviour)
{
    if (coursetemplate::isBehaviour(behaviour, CHOICE(CourseTemplateBehaviour, trainingPlan))) {
        start.setMode(ProposedEntry::Free);
        end.setMode(ProposedEntry::Free);
    } else if (coursetemplate::isBehaviour(behaviour, CHOICE(CourseTemplateBehaviour, commencement))) {
        start.setMode(ProposedEntry::FixedZeroDays);
        end.setMode(ProposedEntry::Free);
    } else if (coursetemplate::isBehaviour(behaviour, CHOICE(CourseTemplateBehaviour, completion))) {
        start.setMode(ProposedEntry::FixedDays, 0);
        end.setMode(ProposedEntry::FixedDays, 1);
    } else if (coursetemplate::isBehaviour(behaviour, CHOICE(CourseTemplateBehaviour, noDates))) {
        start.setMode(ProposedEntry::NoDates);
        end.setMode(ProposedEntry::NoDates);
    }
    start.setEnabled(true);
    end.setEnabled(true);
}

void EditCourseTemplatePage::ModuleEntry::setSimpleDates(bool simpleDates)
{
    start.setSimpleDates(simpleDates);
    end.setSimpleDates(simpleDates);
}

// ---- The unit-of-study rows ---------------------------------------------------------------------

EditCourseTemplatePage::UnitOfStudyEntry::UnitOfStudyEntry(EditCourseTemplatePage& page,
                                                           CourseTemplateAlter::UnitOfStudy& child)
    : EntryRecord(page, child), start(*this, child.proposedStartDate), census(*this, child.censusDate),
      end(*this, child.proposedEndDate), _child(child)
{}

bool EditCourseTemplatePage::UnitOfStudyEntry::accepts(fabrication::Entry* entry)
{
    if (!EntryRecord::accepts(entry))
        return false;
    EditCourseTemplatePage& page = ownerPage();
    if (entry == &start)
        return checkStartDate(page, coursetemplate::noEventDate(), &page._commencement, start);
    if (entry == &census)
        return checkCensusDate(page, start, census, end);
    if (entry == &end)
        return checkEndDate(page, start, census, end);
    return true;
}

// ---- The grids ----------------------------------------------------------------------------------

EditCourseTemplatePage::ModuleGrid::ModuleGrid(EditCourseTemplatePage& page)
    : GridEntry(page, com::String("{CourseTemplateHasModule.module}"), 1), _page(page)
{}

void EditCourseTemplatePage::ModuleGrid::writeGrid(fabrication::GridWriter& writer)
{
    writer.addHeaderRow();
    const char* titles[] = {
        "{Module.identifier}",
        "{Module.name}",
        simpleDatesTick ? "{CourseTemplateHasModule.proposedStartDate-}"
                        : "{CourseTemplateHasModule.proposedStartDate}",
        simpleDatesTick ? "{CourseTemplateHasModule.proposedEndDate-}" : "{CourseTemplateHasModule.proposedEndDate}",
        showTrainer ? "{CourseTemplateHasModule.assignTrainer}" : nullptr,
        showHours ? "{CourseTemplateHasModule.scheduledHours}" : nullptr,
    };
    for (const char* title : titles)
        if (title != nullptr)
            writer.writeTextCell(com::String(title));
    for (ModuleEntry* row : _page.moduleRows())
        writeRow(writer, *row);
}

void EditCourseTemplatePage::ModuleGrid::writeRow(fabrication::GridWriter& writer, ModuleEntry& row)
{
    CourseTemplateAlter::Module& child = row.child();
    writer.addRowForIdentityAndObject(child.module.identity(), &row, 0);
    if (!row.present()) {
        writer.writeGreyedValueCell(child.module.identifier);
        writer.newIndentedCell(20);
        writer.writeGreyedValue(child.module.name);
        const int empty = 2 + (showTrainer ? 1 : 0) + (showHours ? 1 : 0);
        for (int cell = 0; cell < empty; ++cell)
            writer.writeTextCell(com::String());
        return;
    }
    writer.writeValueCell(child.module.identifier);
    writer.newIndentedCell(20);
    writer.writeValue(child.module.name);
    writer.newCell();
    row.start.writeColumns(writer);
    writer.newCell();
    row.end.writeColumns(writer);
    if (showTrainer)
        writer.writeFieldCell(row.trainer);
    if (showHours) {
        writer.writeFieldCell(row.scheduledHours);
        writer.writeFormat(" of %d", row.nominalHours);
    }
    row.applyBehaviourModes(_page.behaviour());
}

EditCourseTemplatePage::UnitOfStudyGrid::UnitOfStudyGrid(EditCourseTemplatePage& page)
    : GridEntry(page, com::String("{CourseTemplateHasUnitOfStudy.unitOfStudy}"), 1), _page(page)
{}

void EditCourseTemplatePage::UnitOfStudyGrid::writeGrid(fabrication::GridWriter& writer)
{
    writer.addHeaderRow();
    for (const char* title :
         {"{UnitOfStudy.identifier}", "{UnitOfStudy.name}", "{CourseTemplateHasUnitOfStudy.proposedStartDate-}",
          "{CourseTemplateHasUnitOfStudy.censusDate}", "{CourseTemplateHasUnitOfStudy.proposedEndDate-}"})
        writer.writeTextCell(com::String(title));
    for (UnitOfStudyEntry* row : _page.unitRows()) {
        CourseTemplateAlter::UnitOfStudy& child = row->child();
        writer.addRowForIdentityAndObject(child.unitOfStudy.identity(), row, 0);
        const bool deleted = !row->present();
        writer.writeValueCellMaybeGreyed(deleted, child.unitOfStudy.identifier);
        writer.writeValueCellMaybeGreyed(deleted, child.unitOfStudy.name);
        for (fabrication::DateEntry* date : {&row->start, &row->census, &row->end}) {
            if (deleted)
                writer.writeTextCell(com::String());
            else
                writer.writeFieldCell(*date);
        }
    }
}

// ---- Factories ----------------------------------------------------------------------------------

EditCourseTemplatePage* EditCourseTemplatePage::create(var::Identity* identity)
{
    return com::autorelease(new EditCourseTemplatePage(identity, nullptr, nullptr));
}

void EditCourseTemplatePage::open(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

void EditCourseTemplatePage::startFromGrid(fabrication::Entry& grid, var::Identity* identity)
{
    grid.startPage(create(identity));
}

EditCourseTemplatePage* EditCourseTemplatePage::createInCourse(var::Identity* identity, var::Identity* course)
{
    if (course == nullptr)
        throw e::Assertion("course", __FILE__, __LINE__);
    return com::autorelease(new EditCourseTemplatePage(identity, course, nullptr));
}

void EditCourseTemplatePage::startInCourse(fabrication::Entry& grid, var::Identity* identity, var::Identity* course)
{
    grid.startPage(createInCourse(identity, course));
}

EditCourseTemplatePage* EditCourseTemplatePage::createClone(var::Identity* identity, var::Identity* source)
{
    if (source == nullptr)
        throw e::Assertion("source", __FILE__, __LINE__);
    return com::autorelease(new EditCourseTemplatePage(identity, nullptr, source));
}

void EditCourseTemplatePage::startClone(fabrication::Entry& grid, var::Identity* identity, var::Identity* source)
{
    grid.startPage(createClone(identity, source));
}

EditCourseTemplatePage::EditCourseTemplatePage(var::Identity* identity, var::Identity* addIntoCourse,
                                               var::Identity* cloneTemplate)
    : EditPage(_template, com::String("{Add} {CourseTemplate}")), _addIntoCourse(addIntoCourse),
      _cloneTemplate(cloneTemplate), _name(*this, _template.name), _reportTo(*this, _template.reportTo),
      _intake(*this, _template.intake), _employer(*this, _template.employer),
      _deliveryLocation(*this, _template.deliveryLocation),
      _deliveryMethod(*this, _template.deliveryMethod, _template.deliveryMethod.name),
      _funding(*this, _template.funding), _assignTrainer(*this, _template.assignTrainer),
      _behaviour(*this, _template.behaviour), _enrolmentDate(*this, _template.enrolmentDate),
      _commencement(*this, _template.proposedCommencementDate), _completion(*this, _template.proposedCompletionDate),
      _mark(*this, _template.mark, _template.mark.name), _attendance(*this, _template.attendance),
      _uniqueSupervisedHours(*this, _template.uniqueSupervisedHours), _modules(*this, _template.modules),
      _unitsOfStudy(*this, _template.unitsOfStudy), _moduleGrid(*this), _unitOfStudyGrid(*this)
{
    setIdentity(identity != nullptr ? identity : var::Identity::create(0));
}

EditCourseTemplatePage::~EditCourseTemplatePage() = default;

void EditCourseTemplatePage::dealloc()
{
    _addIntoCourse.clear();
    _cloneTemplate.clear();
    EditPage::dealloc();
}

// ---- Reading the page ---------------------------------------------------------------------------

const framework::ModelOfChoiceItem* EditCourseTemplatePage::behaviour() const
{
    for (coursetemplate::Behaviour item :
         {CHOICE(CourseTemplateBehaviour, trainingPlan), CHOICE(CourseTemplateBehaviour, commencement),
          CHOICE(CourseTemplateBehaviour, completion), CHOICE(CourseTemplateBehaviour, noDates)})
        if (_template.behaviour.is(item))
            return item;
    return nullptr;
}

bool EditCourseTemplatePage::isLoanCourse() const
{
    const odbc::Integer& flag = _template.course.vetFeeHelp.storage();
    return !flag.isNull() && flag.value() != 0;
}

int EditCourseTemplatePage::reportToState() const
{
    if (_template.reportTo.isNull())
        return 0;
    const odbc::Integer& stored = _template.reportTo.state.storage();
    return stored.isNull() ? 0 : stored.value();
}

std::vector<EditCourseTemplatePage::ModuleEntry*> EditCourseTemplatePage::moduleRows() const
{
    std::vector<ModuleEntry*> rows;
    fabrication::EntryRecords_::Rows::Iterate walk(&_modules);
    while (fabrication::EntryRecord_* row = walk.next())
        rows.push_back(static_cast<ModuleEntry*>(row));
    return rows;
}

std::vector<EditCourseTemplatePage::UnitOfStudyEntry*> EditCourseTemplatePage::unitRows() const
{
    std::vector<UnitOfStudyEntry*> rows;
    fabrication::EntryRecords_::Rows::Iterate walk(&_unitsOfStudy);
    while (fabrication::EntryRecord_* row = walk.next())
        rows.push_back(static_cast<UnitOfStudyEntry*>(row));
    return rows;
}

OptionalDate EditCourseTemplatePage::baseDate() const
{
    OptionalDate base = coursetemplate::dateOf(_commencement);
    if (!base.set)
        base = coursetemplate::dateOf(_enrolmentDate);
    return base;
}

// ---- Loading and preparing ----------------------------------------------------------------------

void EditCourseTemplatePage::afterLoad()
{
    if (isAdding()) {
        if (_addIntoCourse) {
            _template.course.loadReferred(_addIntoCourse->identity());
        } else if (_cloneTemplate) {
            CourseTemplateAlter source;
            source.load(_cloneTemplate->identity());
            cloneRows(source);
        } else {
            throw e::Assertion("_addIntoCourse || _cloneTemplate", "source/CourseTemplate/Edit", __LINE__);
        }
    }
    bool anyTrainer = false, anyHours = false;
    CourseTemplateAlter::Module* child = nullptr;
    for (fabrication::RecordChildren<CourseTemplateAlter, CourseTemplateAlter::Module>::Iterate walk(_template.modules);
         (child = walk.next()) != nullptr;) {
        anyTrainer = anyTrainer || !child->assignTrainer.isNull();
        anyHours = anyHours || !child->scheduledHours.isNull();
    }
    _moduleGrid.showTrainer = _moduleGrid.showTrainer || anyTrainer;
    _moduleGrid.showHours = _moduleGrid.showHours || anyHours;
    decideSimpleDates();
}

void EditCourseTemplatePage::cloneRows(CourseTemplateAlter& source)
{
    _template.assign(source);
    CourseTemplateAlter::Module* module = nullptr;
    for (fabrication::RecordChildren<CourseTemplateAlter, CourseTemplateAlter::Module>::Iterate walk(source.modules);
         (module = walk.next()) != nullptr;) {
        CourseTemplateAlter::Module* copy = nullptr;
        _template.modules.addNew(copy);
        copy->record().assign(module->record());
        copy->record().setPresent(true);
    }
    CourseTemplateAlter::UnitOfStudy* unit = nullptr;
    for (fabrication::RecordChildren<CourseTemplateAlter, CourseTemplateAlter::UnitOfStudy>::Iterate walk(
             source.unitsOfStudy);
         (unit = walk.next()) != nullptr;) {
        CourseTemplateAlter::UnitOfStudy* copy = nullptr;
        _template.unitsOfStudy.addNew(copy);
        copy->record().assign(unit->record());
        copy->record().setPresent(true);
    }
    // A new template with new rows: the source keeps its own.
    _template.makeNew(true);
}

void EditCourseTemplatePage::decideSimpleDates()
{
    const coursetemplate::Behaviour chosen = behaviour();
    bool durations = false;
    CourseTemplateAlter::Module* child = nullptr;
    for (fabrication::RecordChildren<CourseTemplateAlter, CourseTemplateAlter::Module>::Iterate walk(_template.modules);
         (child = walk.next()) != nullptr;)
        durations = durations || coursetemplate::isDuration(child->proposedStartType) ||
            coursetemplate::isDuration(child->proposedEndType);
    if (coursetemplate::fixesDays(chosen) || durations)
        _moduleGrid.simpleDatesTick = false;
    else if (Policy::global().get(Policy::simpleDates))
        _moduleGrid.simpleDatesTick = true;
    else
        _moduleGrid.simpleDatesTick = _template.modules.count() > 0 &&
            !coursetemplate::isBehaviour(chosen, CHOICE(CourseTemplateBehaviour, noDates));
}

void EditCourseTemplatePage::afterPrepare()
{
    _unitsAllowed = coursetemplate::addsTrainingPlan(behaviour());
    refreshBehaviourChoices();
    loadNominalHours();
    const OptionalDate base = baseDate();
    for (ModuleEntry* row : moduleRows()) {
        row->setSimpleDates(_moduleGrid.simpleDatesTick);
        row->applyBaseDate(base);
    }
}

void EditCourseTemplatePage::refreshBehaviourChoices()
{
    bool present = false;
    for (UnitOfStudyEntry* row : unitRows())
        present = present || row->present();
    if (present == _hasUnits)
        return;
    _hasUnits = present;
    if (_hasUnits) {
        for (coursetemplate::Behaviour item :
             {CHOICE(CourseTemplateBehaviour, commencement), CHOICE(CourseTemplateBehaviour, completion)}) {
            // The menu shows nothing where the removed item was chosen: the template follows it.
            if (_template.behaviour.is(item))
                _template.behaviour.setNull();
            _behaviour.removeItem(item);
        }
    } else {
        _behaviour.prepare(isAdding());
        _behaviour.refresh();
    }
}

// ---- Nominal hours ------------------------------------------------------------------------------

com::String EditCourseTemplatePage::nominalHoursQuery(int modules)
{
    com::String sql("select [Module].[_identity], [Module].[nominalHours], [ModuleVariation].[nominalHours] from "
                    "[Module] left join [ModuleVariation] on [ModuleVariation].[module] = [Module].[_identity] and "
                    "[ModuleVariation].[reportTo] = ? where [Module].[_identity] in (");
    for (int each = 0; each < modules; ++each)
        sql.appendText(each == 0 ? "?" : ", ?");
    sql.appendText(")");
    return sql;
}

void EditCourseTemplatePage::loadNominalHours()
{
    const std::vector<ModuleEntry*> rows = moduleRows();
    std::vector<std::int32_t> modules;
    for (ModuleEntry* row : rows) {
        row->nominalHours = 0;
        if (!row->child().module.isNull())
            modules.push_back(row->child().module.identity());
    }
    if (modules.empty())
        return;
    com::AutoreleaseScope scope;
    odbc::Command& command = *Application::singleton()->queryCommand();
    // No report-to matches no variation: identity 0 is never a row's.
    odbc::Integer reportTo(_template.reportTo.isNull() ? 0 : _template.reportTo.identity());
    for (size_t first = 0; first < modules.size(); first += NominalHoursBatch) {
        const size_t count = std::min(modules.size() - first, size_t(NominalHoursBatch));
        // The bound parameters stay where they are while the select runs.
        std::deque<odbc::Integer> identities;
        std::uint16_t parameter = 0;
        command.bindIntegerParameter(++parameter, fabrication::InputParameter, reportTo);
        for (size_t each = 0; each < count; ++each) {
            identities.emplace_back(modules[first + each]);
            command.bindIntegerParameter(++parameter, fabrication::InputParameter, identities.back());
        }
        try {
            command.execute(nominalHoursQuery(int(count)));
            while (command.fetch()) {
                odbc::Integer module, own, variation;
                command.getInteger(1, module);
                command.getInteger(2, own);
                command.getInteger(3, variation);
                const odbc::Integer& hours = variation.isNull() ? own : variation;
                for (ModuleEntry* row : rows)
                    if (!module.isNull() && row->child().module.identity() == module.value())
                        row->nominalHours = hours.isNull() ? 0 : hours.value();
            }
        } catch (...) {
            command.reset();
            command.resetParameters();
            throw;
        }
        command.reset();
        command.resetParameters();
    }
}

// ---- The form -----------------------------------------------------------------------------------

void EditCourseTemplatePage::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    const Policy& policy = Policy::global();
    form.writeReferValueWithLabel(_template.course);
    form.writeEntry(_name);
    form.writeEntry(_reportTo);
    if (policy.intakesEnabled())
        form.writeEntry(_intake);
    if (policy.get(Policy::employer))
        form.writeEntry(_employer);
    form.writeEntry(_deliveryLocation);
    form.writeEntry(_deliveryMethod);
    form.writeEntry(_funding);
    form.writeEntry(_assignTrainer);
    form.writeEntry(_behaviour);
    form.writeEntry(_enrolmentDate);
    form.writeEntry(_commencement);
    form.writeEntry(_completion);
    form.writeEntry(_mark);
    const bool loan = isLoanCourse();
    if (loan) {
        form.writeHeading(com::String("{Title.vetFeeHelp}"));
        form.writeEntry(_attendance);
    }
    const int state = reportToState();
    if (state == 2) {
        form.writeSubheading(com::String(avetmiss::AvetmissState(state).title()));
        form.writeEntry(_uniqueSupervisedHours);
        form.writeText(com::String(" (PUSH)"));
    } else if (state == 3 && !loan) {
        form.writeSubheading(com::String(avetmiss::AvetmissState(state).title()));
        form.writeEntry(_attendance);
    }
    applyBehaviourRules();
    form.closeBlock();
    if (loan || _template.unitsOfStudy.count() > 0) {
        section.heading(com::String("{UnitOfStudy|s}"));
        section.writeGridEntry(_unitOfStudyGrid);
    }
    section.heading(com::String("{Module|s}"));
    section.writeGridEntry(_moduleGrid);
}

void EditCourseTemplatePage::applyBehaviourRules()
{
    const coursetemplate::Behaviour chosen = behaviour();
    const bool allowed = coursetemplate::addsTrainingPlan(chosen);
    if (allowed != _unitsAllowed) {
        _unitsAllowed = allowed;
        _unitOfStudyGrid.refreshMenu();
    }
    _moduleGrid.refreshMenu();
    _commencement.setEnabled(allowed);
    _completion.setEnabled(allowed);
    _mark.setEnabled(coursetemplate::isBehaviour(chosen, CHOICE(CourseTemplateBehaviour, completion)));
    const bool leaveSimpleDates = _moduleGrid.simpleDatesTick && coursetemplate::fixesDays(chosen);
    for (ModuleEntry* row : moduleRows()) {
        if (leaveSimpleDates)
            row->setSimpleDates(false);
        row->applyBehaviourModes(chosen);
    }
    if (leaveSimpleDates)
        _moduleGrid.simpleDatesTick = false;
}

void EditCourseTemplatePage::recomputeDurations(const OptionalDate& base)
{
    for (ModuleEntry* row : moduleRows()) {
        ProposedDuration duration;
        if (!row->start.duration(duration))
            continue;
        row->start.endFromDate(base, duration);
        row->endFromStart();
    }
}

void EditCourseTemplatePage::entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid)
{
    if (entry == &_behaviour) {
        applyBehaviourRules();
        // A mode that fixes a count does not report it: the dates follow the new counts here.
        const OptionalDate base = baseDate();
        for (ModuleEntry* row : moduleRows())
            row->applyBaseDate(base);
    } else if (entry == &_enrolmentDate) {
        if (coursetemplate::dateOf(_commencement).set)
            return;
        OptionalDate base = coursetemplate::dateOf(_enrolmentDate);
        if (!base.set) {
            base.date.setToday();
            base.set = true;
        }
        recomputeDurations(base);
    } else if (entry == &_commencement) {
        recomputeDurations(baseDate());
    } else if (entry == &_reportTo) {
        loadNominalHours();
        refresh();
    }
}

qv::Page* EditCourseTemplatePage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &_deliveryLocation)
        return coursetemplate::pickerByName("SelectDeliveryLocationPage", _deliveryLocation, _template.deliveryLocation,
                                            "Select {}");
    if (entry == &_employer)
        return coursetemplate::pickerByName("SelectEmployerPage", _employer, _template.employer);
    if (entry == &_funding)
        return coursetemplate::pickerByName("SelectFundingTypePage", _funding, _template.funding, "Select {}");
    if (entry == &_assignTrainer)
        return coursetemplate::pickerByName("SelectTrainerPage", _assignTrainer, _template.assignTrainer);
    if (entry == &_intake)
        // The intakes of the template's course only.
        return coursetemplate::pickerByName("SelectIntakePage", _intake, _template.intake, "Select {}",
                                            _template.course.isNull() ? 0 : _template.course.identity());
    return EditPage::pageFor(entry, action, argument);
}

// ---- Checking and the rows ----------------------------------------------------------------------

bool EditCourseTemplatePage::check()
{
    if (!EditPage::check())
        return false;
    bool anyPresent = false;
    const bool completion = coursetemplate::isBehaviour(behaviour(), CHOICE(CourseTemplateBehaviour, completion));
    for (ModuleEntry* row : moduleRows()) {
        if (!row->present())
            continue;
        anyPresent = true;
        if (completion && !row->child().proposedEndType.is(CHOICE(ProposedType, days)))
            return showAttention(com::String(
                "{CourseTemplateHasModule.proposedEndDate} must be in {ProposedType.days} if Behaviour is Completion"));
    }
    if (!anyPresent)
        return showAttention(com::String("{CourseTemplate} must contain some {Module|s}"));
    return true;
}

void EditCourseTemplatePage::markModule(ModuleEntry& row, bool present)
{
    row.child().record().setPresent(present);
    refresh();
}

void EditCourseTemplatePage::markUnitOfStudy(UnitOfStudyEntry& row, bool present)
{
    row.child().record().setPresent(present);
    refreshBehaviourChoices();
    refresh();
}

// ---- By name ------------------------------------------------------------------------------------

namespace coursetemplate {

var::Identity* receiverOf(const PageArguments& given)
{
    if (auto* identity = dynamic_cast<var::Identity*>(given.object))
        return identity;
    return var::Identity::create(0);
}

}  // namespace coursetemplate

void registerCourseTemplatePages()
{
    PageFactories::addPage("EditCourseTemplatePage", [](const PageArguments& given) -> qv::Page* {
        auto* identity = dynamic_cast<var::Identity*>(given.object);
        return EditCourseTemplatePage::create(identity != nullptr ? identity : var::Identity::create(given.number));
    });
    PageFactories::addPage("EditCourseTemplatePage.createInCourse", [](const PageArguments& given) -> qv::Page* {
        return EditCourseTemplatePage::createInCourse(coursetemplate::receiverOf(given),
                                                      var::Identity::create(given.number));
    });
    PageFactories::addPage("EditCourseTemplatePage.createClone", [](const PageArguments& given) -> qv::Page* {
        return EditCourseTemplatePage::createClone(coursetemplate::receiverOf(given),
                                                   var::Identity::create(given.number));
    });
}
