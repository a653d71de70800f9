/*
 * Loads or starts the record of one event of an enrolment, fills its module and unit-of-study rows
 * from queries, and leaves the type-specific part of the form, checks and save to a delegate
 * picked by the event's type. The openers only store on the page what a new event starts from; the
 * load turns that into type, delegate and rows, in that order. Fills go through the find-or-add
 * methods, so a repeated fill meets the rows already there. Enrolments still to be made wait in
 * two lists until the save makes them in its own transaction. Date warnings are flags on the page
 * that hold up the date entry until acknowledged.
 */
#include "Events/EditEventPage.h"
#include "Application/LinkRights.h"
#include "Events/EventPrinting.h"

#include <algorithm>
#include <map>
#include <set>

#include "Events/EnrolModule.h"
#include "Events/EnrolUnitOfStudy.h"

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/LinkNumber.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/SimpleGridEntry.h"
#include "odbc/odbcException.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvProcess.h"

namespace editevent {

// An Identity whose number is 0 counts as holding nothing, the same as no object: createNew gives
// a new event exactly such an Identity until the save fills it in.
bool holds(const var::Identity* identity) { return identity != nullptr && identity->identity() != 0; }

// A null flag reads as no, so callers need no null test of their own.
bool isYes(const fabrication::BooleanValue& flag) { return !flag.isNull() && flag.storage().value() != 0; }

// The warning texts by warning; the back-dated one is a format of the policy's day count.
constexpr const char* WarningTexts[EditEventPage::WarningCount] = {
    "WARNING: {Event} {Event.date} is in the future! ",
    "WARNING: {Event} {Event.date} is prior to {Enrolment.enrolmentDate}! ",
    nullptr,
    "WARNING: {Event} {Event.date} is prior to {Enrolment.commencementDate}! ",
    "WARNING: {Event} {Event.date} is after {Enrolment.completionDate}! ",
};

}  // namespace editevent

// ---- The record and the fills' queries -----------------------------------------------------------

EventAlterModulesInit::EventAlterModulesInit()
    : Query(schema::table::ModuleEnrolment), enrolment(*this, schema::column::ModuleEnrolment_enrolment),
      folder(*this, schema::column::ModuleEnrolment_folder),
      internalTransfer(*this, schema::column::ModuleEnrolment_internalTransfer),
      module(*this, schema::column::ModuleEnrolment_module),
      moduleDate(*this, schema::column::ModuleEnrolment_moduleDate),
      scheduledHours(*this, schema::column::ModuleEnrolment_scheduledHours),
      status(*this, schema::column::ModuleEnrolment_status), mark(*this, schema::column::ModuleEnrolment_mark),
      markOutcome(&mark, schema::column::Mark_outcome),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
      actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
      proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
      byIdentity(*this, fabrication::Sort::Identity)
{}

EventAlterModulesInit::~EventAlterModulesInit() = default;

// Without an enrolment the query still gets a condition, on identity 0, rather than running over
// the modules of other enrolments. Modules with an internal transfer are kept out here, and so out
// of every fill built on fillModules.
void EventAlterModulesInit::whereEnrolment(const EventAlter& record)
{
    clear();
    enrolment.whereEquals(record.enrolment.isNull() ? 0 : record.enrolment.identity());
    internalTransfer.whereNull();
}

// Gives an empty string when there is no mark or the mark has no outcome, so applyFeeRule and the
// fills can compare codes and prefixes without testing for null.
com::String EventAlterModulesInit::outcome() const
{
    return mark.isNull() || markOutcome.isNull() ? com::String("") : markOutcome.code();
}

EventAlterUnitsOfStudyInit::EventAlterUnitsOfStudyInit()
    : Query(schema::table::UnitOfStudyEnrolment), enrolment(*this, schema::column::UnitOfStudyEnrolment_enrolment),
      unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy),
      unitOfStudyDate(*this, schema::column::UnitOfStudyEnrolment_unitOfStudyDate),
      mark(*this, schema::column::UnitOfStudyEnrolment_mark),
      censusDate(*this, schema::column::UnitOfStudyEnrolment_censusDate),
      actualEndDate(*this, schema::column::UnitOfStudyEnrolment_actualEndDate),
      proposedEndDate(*this, schema::column::UnitOfStudyEnrolment_proposedEndDate),
      byIdentity(*this, fabrication::Sort::Identity)
{}

EventAlterUnitsOfStudyInit::~EventAlterUnitsOfStudyInit() = default;

void EventAlterUnitsOfStudyInit::whereEnrolment(const EventAlter& record)
{
    clear();
    enrolment.whereEquals(record.enrolment.isNull() ? 0 : record.enrolment.identity());
}

// A rolled back save leaves no module enrolment behind, so the row must not go on naming the
// number it was given. enrolPending leaves the item in its list, and the next save enrols it
// afresh.
void EditEventPageEnrolModule::rollback() { row->moduleEnrolment.storeIdentity(0); }

void EditEventPageEnrolUnitOfStudy::rollback() { row->unitOfStudyEnrolment.storeIdentity(0); }

// ---- The record ---------------------------------------------------------------------------------

EditEventAlter::EditEventAlter()
    : commencementDate(enrolment, schema::column::Enrolment_commencementDate),
      completionDate(enrolment, schema::column::Enrolment_completionDate),
      levelOfEducation(enrolment.course, schema::column::Course_levelOfEducation),
      courseVetFeeHelp(enrolment.course, schema::column::Course_vetFeeHelp),
      courseReportAs(enrolment.course, schema::column::Course_reportAs),
      defaultDeliveryLocation(enrolment, schema::column::Enrolment_defaultDeliveryLocation),
      defaultFunding(enrolment, schema::column::Enrolment_defaultFunding),
      status(enrolment, schema::column::Enrolment_status)
{}

EditEventAlter::~EditEventAlter() = default;

// ---- Openers ------------------------------------------------------------------------------------

EditEventPage::EditEventPage()
    : EditPage(record, com::String("{Add} {Event}")), dateEntry(*this, record.date),
      completionTypeEntry(*this, record.completionType),
      administrationPaymentEntry(*this, record.administrationPayment), trainerEntry(*this, record.trainer),
      subjectEntry(*this, record.subject), commentEntry(*this, record.comment)
{
    warningMarker.writer().bind(this, &EditEventPage::writeWarnings);
    // Taken once when the page is built: the default date, the warnings and the fills count from
    // the same day even if the page stays open past midnight.
    _today.setToday();
    // Dates typed relative to today count from the page's today, as the warnings do.
    dateEntry.setToday(_today);
    // The limit is the earliest day that passes without a warning. With 14 days and today as day
    // 20000 it is 19986: a date on day 19986 passes, day 19985 warns. A policy of zero or less
    // sets no limit, and checkOwnDates reads a limit of 0 as none.
    if (const int days = Policy::global().eventBackDated(); days > 0)
        _backDatedLimit = _today.dayNumber() - days;
}

// The page comes back autoreleased, so a caller has to start or retain it before the pool drains.
EditEventPage* EditEventPage::create(var::Identity* event)
{
    EditEventPage* page = com::autorelease(new EditEventPage());
    page->setIdentity(event);
    return page;
}

void EditEventPage::open(fabrication::EntryStart& caller, var::Identity* event)
{
    caller.startPageInProcess(create(event));
}

// The flag has to be set before the page starts, because loadExisting reads it while loading. The
// conversion changes only the loaded record; the stored event stays as it was until the user
// saves.
void EditEventPage::openAsContact(fabrication::EntryStart& caller, var::Identity* event)
{
    EditEventPage* page = create(event);
    page->_convertToContact = true;
    caller.startPageInProcess(page);
}

void EditEventPage::openAsTraining(fabrication::EntryStart& caller, var::Identity* event)
{
    EditEventPage* page = create(event);
    page->_convertToTraining = true;
    caller.startPageInProcess(page);
}

// The caller's Identity is used if there is one, and its number is overwritten with 0, so a caller
// that still needs the old number must copy it first. The enrolment is only kept here; loadNew
// reads its record later and throws RecordNotFound if it has gone.
EditEventPage* EditEventPage::createNew(var::Identity* identity, var::Identity* enrolment)
{
    com::Retained<var::Identity> holder = identity != nullptr ? identity : var::Identity::create(0);
    holder->setIdentity(0);
    EditEventPage* page = create(holder);
    page->_enrolmentIdentity = enrolment;
    return page;
}

void EditEventPage::startFromOpener(fabrication::EntryStart& opener, EditEventPage* page)
{
    // A grid acts on the new row when the page completes: it is told the Event table and the
    // identity that the save fills in.
    if (auto* grid = dynamic_cast<fabrication::SimpleGridEntry*>(&opener))
        grid->startPageFor(schema::table::Event, page->identity(), page);
    else
        opener.startPageInProcess(page);
}

// The template and the selection are only stored; startFromTemplate reads them when the page loads
// and decides there which modules become rows.
void EditEventPage::openFromTemplate(fabrication::EntryStart& opener, var::Identity* enrolment,
                                     EventTemplateCache* from, adt::SetOfInt* selected)
{
    EditEventPage* page = createNew(nullptr, enrolment);
    page->_eventTemplate = from;
    page->_selectedModules = selected;
    startFromOpener(opener, page);
}

// The type is read from the variable when the page loads, not here, so the variable must hold one
// by then: with no template and no delegate installed, loadNew throws on an empty one.
void EditEventPage::openAdd(fabrication::EntryStart& opener, var::Identity* enrolment, TypeVariable* type)
{
    EditEventPage* page = createNew(nullptr, enrolment);
    page->_typeVariable = type;
    startFromOpener(opener, page);
}

// The selection makes loadNew fill from the chosen module enrolments instead of calling the
// delegate's fillNewFromEnrolment.
void EditEventPage::openAddForSelection(fabrication::EntryStart& opener, var::Identity* enrolment, Item* type,
                                        adt::SetOfInt* selected)
{
    EditEventPage* page = createNew(nullptr, enrolment);
    page->_typeVariable = TypeVariable::create(type);
    page->_selectedModules = selected;
    startFromOpener(opener, page);
}

EditEventPage* EditEventPage::createAddOfType(var::Identity* identity, var::Identity* enrolment, Item* type)
{
    EditEventPage* page = createNew(identity, enrolment);
    page->_typeVariable = TypeVariable::create(type);
    return page;
}

void EditEventPage::openAddOfType(fabrication::EntryStart& opener, var::Identity* identity, var::Identity* enrolment,
                                  Item* type)
{
    startFromOpener(opener, createAddOfType(identity, enrolment, type));
}

void EditEventPage::openAddVetFeeHelpIn(fabrication::EntryStart& opener, var::Identity* identity,
                                        var::Identity* enrolment)
{
    openAddOfType(opener, identity, enrolment, CHOICE(EventType, vetFeeHelpIn));
}

// The caller must call setDelegate before the page loads. loadNew then asks that delegate for the
// type; without it the page has no source for a type and loadNew throws.
EditEventPage* EditEventPage::createWithDelegate(var::Identity* identity, var::Identity* enrolment)
{
    EditEventPage* page = createNew(identity, enrolment);
    page->_delegateInstalled = true;
    return page;
}

void EditEventPage::dealloc()
{
    _enrolmentIdentity.clear();
    _eventTemplate.clear();
    _courseTemplate.clear();
    _selectedModules.clear();
    _typeVariable.clear();
    _delegate.clear();
    EditPage::dealloc();
}

// ---- Type and delegate --------------------------------------------------------------------------

EditEventPage::Item* EditEventPage::eventType() const
{
    Item* item = nullptr;
    // Null is the answer both for an unset type and for a stored number that the EventType choice
    // does not contain, so each use of the result has to allow for null.
    if (record.type.isNull() || !schema::EventType_->findItemByIdentity(item, record.type.itemNumber()))
        return nullptr;
    return item;
}

void EditEventPage::setDelegate(EditEventDelegate* delegate) { _delegate = delegate; }

// While refreshes are suppressed, several requests shrink to one flag and so to a single refresh
// later on.
void EditEventPage::requestRefresh()
{
    if (_refreshSuppressed) {
        _refreshPending = true;
        return;
    }
    refresh();
}

// Both flags are reset before refresh runs, so a request made during that refresh is carried out
// as a new one instead of being held back.
void EditEventPage::releaseRefreshes()
{
    _refreshSuppressed = false;
    if (!_refreshPending)
        return;
    _refreshPending = false;
    refresh();
}

// The record gets its type and default subject before a delegate is made or told, since both may
// read them. A delegate already installed stays, and no factory runs. The factory returns nothing
// used here: the delegate is expected in _delegate afterwards, and a type without a factory leaves
// the page without one. A caller with a better subject, such as startFromTemplate, must set it
// after this call.
void EditEventPage::setType(Item* type)
{
    record.type.setItem(type);
    record.subject.set(type != nullptr ? framework::localize(type->title()) : com::String(""));
    if (!_delegate)
        if (EditEventDelegate::Factory factory = EditEventDelegate::factoryFor(type))
            factory(*this, type);
    if (_delegate)
        _delegate->typeChanged();
}

// Unlike setType this leaves the record's type and subject alone and always drops the present
// delegate. The old one is cleared before the factory is looked up, so a type without a factory
// ends with no delegate rather than with one made for another type.
void EditEventPage::replaceType(Item* type)
{
    // The old delegate may be the caller; it lives on until the pool drains.
    if (_delegate)
        com::autorelease(com::retain(_delegate.get()));
    _delegate.clear();
    if (EditEventDelegate::Factory factory = EditEventDelegate::factoryFor(type))
        factory(*this, type);
    if (_delegate)
        _delegate->typeChanged();
}

// A reporting body without a state gives 0.
int EditEventPage::reportToState() const
{
    const odbc::Integer& state = record.enrolment.reportTo.state.storage();
    return state.isNull() ? 0 : state.value();
}

// Goes by the state at loading, not by isAdding, so the answer stays the same once the save has
// given the new event its identity.
int EditEventPage::changeRight() const
{
    const PermissionEntry& rights = eventTypeRights(eventType());
    return _wasAdding ? rights.add : rights.edit;
}

// Counting rows would not do: a row can be in the list with its record marked as not present, and
// such a row does not make the event contain a module.
bool EditEventPage::checkModulesIncluded()
{
    decltype(record.modules)::Iterate each(record.modules);
    while (EventAlter::Module* module = each.next())
        if (module->record().isPresent())
            return true;
    showAttention(com::String("{Event} must contain some {Module|s}"));
    return false;
}

// ---- Loading ------------------------------------------------------------------------------------

void EditEventPage::load()
{
    // A new event built once keeps what the user entered when the page is built again after a
    // step back; the base would start it afresh and lose the rows already filled.
    if (_newPrepared && isAdding())
        return;
    EditPage::load();
}

void EditEventPage::afterLoad()
{
    Application* application = Application::singleton();
    const std::int32_t user = application != nullptr ? application->loginIdentity() : 0;
    // No login, or a login whose user record cannot be loaded, leaves the field null instead of
    // stopping the page.
    if (user == 0 || !record.modifiedBy.loadReferred(user))
        record.modifiedBy.setNull();
    // Remembered because finish runs after the save, when the record already has an identity, and
    // still has to tell a new event from an edited one.
    _wasAdding = isAdding();
    if (_wasAdding) {
        if (!_newPrepared)
            loadNew();
    } else {
        loadExisting();
    }
    // Runs on each build of the page, also when a new event was prepared earlier and loadNew is
    // skipped, so a delegate must not treat this call as a sign of a fresh record.
    if (_delegate)
        _delegate->afterLoad();
}

// The order matters. The enrolment comes first because the trainer default and the row queries
// depend on it, the date is set before the type so that a delegate may change it, rows are filled
// once there is a delegate to prepare them, and initNew comes last, when the rows are there.
void EditEventPage::loadNew()
{
    const std::int32_t user = Application::singleton()->loginIdentity();
    if (user == 0 || !record.createdBy.loadReferred(user))
        record.createdBy.setNull();
    if (editevent::holds(_enrolmentIdentity)) {
        // The enrolment may have gone since the opener read it: a missing record, not our fault.
        if (!record.enrolment.loadReferred(_enrolmentIdentity->identity()))
            throw e::RecordNotFound();
        if (Policy::global().get(Policy::trainerDefault) && !record.enrolment.trainer.isNull())
            record.trainer.set(record.enrolment.trainer);
    }
    record.date.storage().setSystemTime(_today);
    _newPrepared = true;
    // The first source that is set wins: an installed delegate, a course template, an event
    // template, then the type variable. A page for a new event that has none of them throws, so
    // each way of opening one must set a source before the page starts.
    if (_delegateInstalled && _delegate)
        setType(_delegate->eventType());
    else if (_courseTemplate)
        startCourseTemplateStep();
    else if (_eventTemplate)
        startFromTemplate();
    else if (_typeVariable && _typeVariable->object() != nullptr)
        setType(_typeVariable->object());
    else
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
    if (!_delegate)
        return;
    // setting the type or starting from a template may already have filled the rows. Filling again
    // would run the preparation of each row a second time and could undo what was set since. The
    // flag is also set by a fill that found nothing, so an empty result is not tried again.
    if (!_childrenFilled) {
        if (_selectedModules)
            fillSelectedModules();
        else
            _delegate->fillNewFromEnrolment();
    }
    _delegate->initNew();
}

// The type is set before any fill: each filled row is handed to the delegate, and
// fillSelectedModules looks at the record's type to decide on the fee rule.
void EditEventPage::startFromTemplate()
{
    EventTemplateCache& from = *_eventTemplate;
    setType(from.type.get());
    com::String subject = framework::localize(from.subject);
    // The subject falls back in steps: the template's own subject, then the title of its module
    // type, then the title of its event type. This replaces the plain type title that setType has
    // just written.
    if (subject.isEmpty()) {
        Item* captioned = from.moduleType ? from.moduleType.get() : from.type.get();
        subject = captioned != nullptr ? framework::localize(captioned->title()) : com::String("");
    }
    record.subject.set(subject);
    // Any value other than the three named ones, an unset one included, leaves the choice of
    // modules to the delegate.
    Item* modules = from.modules.get();
    if (modules == CHOICE(EventTemplateModules, all))
        fillAllModules();
    else if (modules == CHOICE(EventTemplateModules, selected))
        fillSelectedModules();
    else if (modules != CHOICE(EventTemplateModules, none) && _delegate)
        _delegate->fillNewFromEnrolment();
}

void EditEventPage::loadExisting()
{
    Item* converted = _convertToContact ? CHOICE(EventType, contact)
        : _convertToTraining            ? CHOICE(EventType, training)
                                        : nullptr;
    if (converted != nullptr) {
        // The rows follow the event: a contact only refers to its modules, while a training marks
        // them as trained. Each loaded row is changed, whatever type it had before.
        Item* moduleType = _convertToContact ? CHOICE(ModuleEventType, referenced) : CHOICE(ModuleEventType, trained);
        // The event's type is written although a plain save leaves an immutable column as stored.
        record.type.setItem(converted);
        record.type.setWriteImmutable(true);
        decltype(record.modules)::Iterate each(record.modules);
        while (EventAlter::Module* module = each.next())
            module->type.setItem(moduleType);
    }
    // Comes after the conversion, so the delegate is made for the new type. Using replaceType
    // rather than setType keeps the subject stored with the event.
    replaceType(eventType());
    if (_delegate)
        _delegate->initExisting();
}

void EditEventPage::afterPrepare()
{
    if (_delegate)
        _delegate->afterPrepare();
}

void EditEventPage::didBecomeFore()
{
    EditPage::didBecomeFore();
    if (_delegate)
        _delegate->didBecomeFore();
}

// With no template name and no known type, out is left as the caller passed it.
void EditEventPage::detail(com::String& out)
{
    // The second title line names what the form is headed with: the template the person chose
    // ("Add Event / Assessment"), else the type.
    if (isAdding() && _eventTemplate && !_eventTemplate->name.isEmpty())
        out = framework::localize(_eventTemplate->name);
    else if (Item* type = eventType())
        out = framework::localize(type->title());
}

// ---- The form -----------------------------------------------------------------------------------

void EditEventPage::writeEnrolmentLines(fabrication::FormWriter& form, EnrolmentRefer& enrolment)
{
    form.writeReferValueWithLabel(enrolment.reportTo);
    form.writeLabelOf(enrolment.student);
    form.writeInlineValue(enrolment.student.identifier);
    form.writeReferValue(enrolment.student.person);
    form.writeReferValueWithLabel(enrolment.course);
    form.writeValueWithLabel(enrolment.enrolmentDate);
}

void EditEventPage::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeEnrolmentLines(form, record.enrolment);
    Item* type = eventType();
    const com::String title = type != nullptr ? framework::localize(type->title()) : com::String("");
    // A member of a bulk event is shown as plain values without entries and without asking the
    // delegate. saveRule greys the save for the same case, so the two tests have to stay in step.
    if (isBulkMember()) {
        form.writeHeading(com::String::formatted("Bulk %s", title.text()));
        form.writeValueWithLabel(record.date);
        form.writeReferValueWithLabel(record.trainer);
        form.writeValueWithLabel(record.subject);
        form.writeValueWithLabel(record.comment);
        return;
    }
    // The delegate may replace itself while it writes; the one writing lives until the pool drains.
    com::Retained<EditEventDelegate> delegate = _delegate;
    // A new event may be refused by its delegate. It is handed the form so that it can write there
    // what is wrong, and nothing more is added, not even the heading.
    if (isAdding() && delegate && !delegate->checkForm(form))
        return;
    // A new event from a template is headed with the template's name: "Assessment" makes an event
    // of the type Training, and the person chose "Assessment".
    if (isAdding() && _eventTemplate && !_eventTemplate->name.isEmpty())
        form.writeHeading(_eventTemplate->name);
    else if (type != nullptr)
        form.writeHeading(type->title());
    if (delegate)
        delegate->writeForm(section, form);
    else
        // A row of its own: written into the heading's cell it ran on from the heading's text.
        form.writeWideText(com::String("This type of {Event} cannot be edited here."));
}

void EditEventPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    EditPage::writeActionMenu(writer);
    if (_delegate)
        _delegate->writeMenu(writer);
}

void EditEventPage::writeOptionsMenu(fabrication::MenuWriter& writer)
{
    if (_delegate)
        _delegate->writeOptionsMenu(writer);
}

// ---- Date warnings ------------------------------------------------------------------------------

void EditEventPage::applyWarning(Warning warning, bool holds, bool& ok, bool& warned)
{
    if (!holds)
        return;
    // The first time a warning holds it is raised, blocks the date and asks for the marker to be
    // redrawn; while it stays unacknowledged it blocks without a redraw; once acknowledged it lets
    // the date pass. ok and warned are only ever changed in one direction, so several warnings can
    // share one pair that starts as true and false.
    if (!_raised[warning]) {
        _raised[warning] = true;
        _acknowledged[warning] = false;
        warned = true;
        ok = false;
    } else if (!_acknowledged[warning]) {
        ok = false;
    }
}

void EditEventPage::checkOwnDates(bool& ok, bool& warned)
{
    const fabrication::DateValue& date = record.date;
    // An empty date raises no warning here; whether the entry may be left empty is asked through
    // allowsNull.
    if (date.isNull())
        return;
    const std::int32_t day = date.storage().dayNumber();
    // Today itself is not in the future: with today as day 20000, day 20001 is the first to warn.
    applyWarning(Future, day > _today.dayNumber(), ok, warned);
    const fabrication::DateValue& enrolled = record.enrolment.enrolmentDate;
    const bool beforeEnrolment = !enrolled.isNull() && date.isBefore(enrolled);
    applyWarning(BeforeEnrolment, beforeEnrolment, ok, warned);
    // A date before the enrolment is old enough to say so once; the limit would only repeat it.
    if (!beforeEnrolment && _backDatedLimit != 0)
        applyWarning(BackDated, day < _backDatedLimit, ok, warned);
}

// Only the flag and the marker change here. The date is accepted when accepts next runs and finds
// the warning acknowledged.
void EditEventPage::acknowledge(Warning warning)
{
    _acknowledged[warning] = true;
    warningMarker.rewrite(this);
}

void EditEventPage::acknowledgeLink(qv::Link* link)
{
    // writeWarnings numbers its links from 1, so the warning at index 1 has link number 2 and
    // comes back as 1 here. The range test keeps any other number from indexing past the flag
    // arrays.
    const int warning = fabrication::linkNumber(link) - 1;
    if (warning >= 0 && warning < WarningCount)
        acknowledge(static_cast<Warning>(warning));
}

void EditEventPage::writeWarnings(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    for (int warning = 0; warning < WarningCount; ++warning) {
        if (!_raised[warning])
            continue;
        writer.breakLine();
        // This warning has a null entry in WarningTexts and must be caught before that table is
        // read. Its text carries the number of days from the policy.
        if (warning == BackDated)
            writer.text(com::String::formatted("WARNING: {Event} {Event.date} more than %d days in the past! ",
                                               Policy::global().eventBackDated()));
        else
            writer.text(com::String(editevent::WarningTexts[warning]));
        if (_acknowledged[warning]) {
            writer.text(com::String("Acknowledged"));
        } else {
            writer.link(fabrication::noRight(), com::String("Acknowledge"));
            qv::Link* link = writer.lastLink();
            link->action().bind(this, &EditEventPage::acknowledgeLink);
            fabrication::setLinkNumber(link, warning + 1);
        }
        if (warning == BackDated) {
            writer.text(com::String(" (adjust days/disable in "));
            // The policy page is the management page's, seen by the users' view right.
            writer.link(entryRight(CHOICE(Entry, user), fabrication::Right::View), com::String("Manage Policy"));
            writer.lastLink()->action().bind(this, &EditEventPage::managePolicyLink);
            writer.text(com::String(")"));
        }
    }
}

void EditEventPage::managePolicyLink(qv::Link*)
{
    // Where no such page is registered the link does nothing.
    if (PageFactories::has("ManagePolicyPage"))
        pushPageOnFore(PageFactories::makePage("ManagePolicyPage"));
}

// Only the raised flags are reset. That is enough, because applyWarning withdraws the
// acknowledgement when it raises a warning anew, so a changed date has to be acknowledged again.
// The marker is redrawn only if something was showing.
void EditEventPage::clearWarnings()
{
    bool any = false;
    for (bool& raised : _raised) {
        any = any || raised;
        raised = false;
    }
    if (any)
        warningMarker.rewrite(this);
}

// ---- Entries ------------------------------------------------------------------------------------

void EditEventPage::entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid)
{
    // The page's own entry may be the cause of a new delegate; the one told lives on.
    com::Retained<EditEventDelegate> delegate = _delegate;
    // Old warnings belong to the old date and go before the delegate hears of the change. The
    // delegate is then told twice about the date entry, first through dateChanged and then through
    // the general entryChanged.
    if (entry == &dateEntry) {
        clearWarnings();
        if (delegate)
            delegate->dateChanged(empty, valid);
    }
    if (delegate)
        delegate->entryChanged(entry, empty, valid);
    // A refresh still pending runs only after the delegate has dealt with the change, so the
    // rebuilt page shows what the delegate made of it.
    if (_refreshPending && !_refreshSuppressed) {
        _refreshPending = false;
        refresh();
    }
}

qv::Page* EditEventPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // A null answer means that there is no page to open for the entry. The picker is given the
    // present trainer's identity, or 0 when none is set.
    if (entry == &trainerEntry) {
        // The trainer picker is another module's; until it is registered the entry searches as
        // the user types.
        if (!PageFactories::has("SelectTrainerPage"))
            return nullptr;
        PageArguments arguments;
        arguments.object = trainerEntry.selectionAnswer();
        arguments.number = record.trainer.isNull() ? 0 : record.trainer.identity();
        return PageFactories::makePage("SelectTrainerPage", arguments);
    }
    return _delegate ? _delegate->selectPageFor(entry, action, argument) : nullptr;
}

bool EditEventPage::accepts(fabrication::Entry* entry)
{
    if (entry != &dateEntry)
        return _delegate ? _delegate->validateEntry(entry) : true;
    bool ok = true;
    bool warned = false;
    // The page's own checks and the delegate's both run even if the first fails, so every warning
    // that applies to the date shows up at once instead of one after the other.
    checkOwnDates(ok, warned);
    if (_delegate)
        _delegate->checkDates(ok, warned);
    if (ok)
        return true;
    // Redrawn only for a newly raised warning; one already showing blocks the entry again without
    // a redraw, and the focus goes back to the date either way.
    if (warned)
        warningMarker.rewrite(this);
    setFocusEntry(&dateEntry, false);
    return false;
}

bool EditEventPage::allowsNull(fabrication::Entry* entry)
{
    return _delegate ? _delegate->entryAllowsNull(entry) : EditPage::allowsNull(entry);
}

bool EditEventPage::check()
{
    // The delegate is asked only once the base has found the entries in order. A page without a
    // delegate passes here, and saveRule is what keeps it from being saved.
    if (!EditPage::check())
        return false;
    return !_delegate || _delegate->canSave();
}

// ---- Module and unit-of-study rows -------------------------------------------------------------

EventAlter::Module* EditEventPage::findOrAddModuleRow(EventAlterModulesInit& query, Item* type)
{
    // The query must stand on a fetched row. A row for the same module enrolment is looked up
    // first, so a second fill works on it again instead of adding a duplicate.
    EventAlter::Module* row = nullptr;
    {
        // The inner block ends the iteration before addNew changes the list being walked.
        decltype(record.modules)::Iterate each(record.modules);
        while (EventAlter::Module* module = each.next())
            if (!module->moduleEnrolment.isNull() && module->moduleEnrolment.identity() == query.identity()) {
                row = module;
                break;
            }
    }
    if (row == nullptr) {
        record.modules.addNew(row);
        row->record().setPresent(true);
        row->moduleEnrolment.set(query);
    }
    // Set before prepareModuleRow, which gives the type referenced only to a row that still has
    // none. A null type leaves an existing row's type as it is.
    if (type != nullptr)
        row->type.setItem(type);
    Item* status = nullptr;
    if (!query.status.isNull())
        schema::ModuleEnrolmentStatus_->findItemByIdentity(status, query.status.itemNumber());
    prepareModuleRow(*row, status);
    return row;
}

// The template's module type wins over the caller's, and referenced is the last resort. The
// delegate comes after both and may change the row. This also runs for rows found again, so
// initModuleRow has to bear being called more than once on the same row.
void EditEventPage::prepareModuleRow(EventAlter::Module& row, Item* status)
{
    EventTemplateCache* from = _eventTemplate.get();
    if (from != nullptr && from->moduleType) {
        Item* type = from->moduleType.get();
        row.type.setItem(type);
        const bool assessed = type == CHOICE(ModuleEventType, assessed);
        if (assessed)
            row.mark.set(from->mark());
        if (type == CHOICE(ModuleEventType, scheduled)) {
            if (from->proposedStartType)
                row.proposedStartType.setItem(from->proposedStartType.get());
            // Tested on the row and not on the template, so a kind of start that the row already
            // has counts when the template names none. The kind date copies the template's date;
            // any other kind copies its count, and a null count leaves the row's own.
            if (!row.proposedStartType.isNull()) {
                if (row.proposedStartType.is(CHOICE(ProposedType, date)))
                    row.proposedStartDate.storage().setClock(from->proposedStartDate);
                else if (!from->proposedStartCountIsNull)
                    row.proposedStartCount.storage().set(from->proposedStartCount);
            }
        }
        // An assessed row takes a proposed end only if the template's mark is set and is not a
        // final assessment. With a final assessment the end fields are left alone, while scheduled
        // and trained rows take the end whatever the mark.
        const bool interimMark = !from->mark().isNull() && !from->mark().type.is(CHOICE(MarkType, finalAssessment));
        if (type == CHOICE(ModuleEventType, scheduled) || type == CHOICE(ModuleEventType, trained) ||
            (assessed && interimMark)) {
            if (from->proposedEndType)
                row.proposedEndType.setItem(from->proposedEndType.get());
            if (!row.proposedEndType.isNull()) {
                if (row.proposedEndType.is(CHOICE(ProposedType, date)))
                    row.proposedEndDate.storage().setClock(from->proposedEndDate);
                else if (!from->proposedEndCountIsNull)
                    row.proposedEndCount.storage().set(from->proposedEndCount);
            }
        }
    } else if (row.type.isNull()) {
        row.type.setItem(CHOICE(ModuleEventType, referenced));
    }
    if (_delegate)
        _delegate->initModuleRow(row);
    // Comes last because the template or the delegate may have just made the row a withdrawal. A
    // module still proposed was never begun and gets didNotStart; any other status, an unknown one
    // included, gets attended.
    if (row.type.is(CHOICE(ModuleEventType, withdrawn)))
        row.attended.setItem(status == CHOICE(ModuleEnrolmentStatus, proposed) ? CHOICE(AttendedType, didNotStart)
                                                                               : CHOICE(AttendedType, attended));
}

EventAlter::UnitOfStudy* EditEventPage::findOrAddUnitOfStudyRow(EventAlterUnitsOfStudyInit& query)
{
    // Matches by enrolment identity like findOrAddModuleRow. The delegate prepares a found row as
    // well as a new one, so its initUnitOfStudyRow may meet a row that already has values.
    EventAlter::UnitOfStudy* row = nullptr;
    {
        decltype(record.unitsOfStudy)::Iterate each(record.unitsOfStudy);
        while (EventAlter::UnitOfStudy* unit = each.next())
            if (!unit->unitOfStudyEnrolment.isNull() && unit->unitOfStudyEnrolment.identity() == query.identity()) {
                row = unit;
                break;
            }
    }
    if (row == nullptr) {
        record.unitsOfStudy.addNew(row);
        row->record().setPresent(true);
        row->unitOfStudyEnrolment.set(query);
    }
    if (_delegate)
        _delegate->initUnitOfStudyRow(*row);
    return row;
}

// place goes in and out: a null pointer is filled with the new row, and one already set makes the
// call do nothing, so a caller that keeps the pointer can call again without adding the module
// twice. The row has folder and module but no enrolment identity until enrolPending stores one.
void EditEventPage::addModuleToEnrol(EventAlter::Module*& place, std::int32_t folder, std::int32_t module,
                                     const odbc::Integer& moduleScheduled, const odbc::Integer& moduleNominal,
                                     const odbc::Integer& variationScheduled, const odbc::Integer& variationNominal,
                                     const odbc::Integer& templateScheduled)
{
    if (place != nullptr)
        return;
    record.modules.addNew(place);
    place->record().setPresent(true);
    place->type.setItem(CHOICE(ModuleEventType, scheduled));
    place->moduleEnrolment.folder.storeIdentity(folder);
    place->moduleEnrolment.module.storeIdentity(module);
    const odbc::Integer hours = moduleHoursWithOverride(templateScheduled, moduleScheduled, moduleNominal,
                                                        variationScheduled, variationNominal);
    com::Retained<EditEventPageEnrolModule> item;
    item.adopt(new EditEventPageEnrolModule(place, folder, module, hours));
    // Adding at the front means that enrolPending works from the newest back: with A added before
    // B, B is enrolled first.
    _modulesToEnrol.addFirst(item.get());
    // Hours that cannot be worked out stay null, so they are not taken for a module of zero hours.
    if (hours.isNull())
        place->moduleEnrolment.scheduledHours.storage().setNull();
    else
        place->moduleEnrolment.scheduledHours.storage().set(hours.value());
}

// As with modules, a place already set makes this do nothing, and the row names its unit of study
// only until enrolPending has made the enrolment.
void EditEventPage::addUnitOfStudyToEnrol(EventAlter::UnitOfStudy*& place, std::int32_t unitOfStudy)
{
    if (place != nullptr)
        return;
    record.unitsOfStudy.addNew(place);
    place->record().setPresent(true);
    place->unitOfStudyEnrolment.unitOfStudy.storeIdentity(unitOfStudy);
    com::Retained<EditEventPageEnrolUnitOfStudy> item;
    item.adopt(new EditEventPageEnrolUnitOfStudy(place, unitOfStudy));
    _unitsOfStudyToEnrol.addFirst(item.get());
}

void EditEventPage::enrolPending(odbc::Transaction& transaction)
{
    const std::int32_t enrolment = record.enrolment.isNull() ? 0 : record.enrolment.identity();
    EnrolUnitOfStudy units;
    units.bindEnrolment(enrolment);
    for (EditEventPageEnrolUnitOfStudy* item = _unitsOfStudyToEnrol.first(); item != nullptr; item = item->next()) {
        // A row that is no longer present when the event is saved is passed over, so no enrolment
        // is made for it.
        if (!item->row->record().isPresent())
            continue;
        units.setUnitOfStudy(item->unitOfStudy);
        const std::int32_t made = units.enrol(transaction);
        // The item joins the transaction before the row receives the new number. If a later step
        // fails, rollback can then put each number handed out so far back to 0.
        if (!transaction.add(item))
            throw e::Assertion("transaction.onRollback(unitOfStudy)", __FILE__, __LINE__);
        item->row->unitOfStudyEnrolment.storeIdentity(made);
    }
    // Without modules to enrol, no further command is taken from the transaction.
    if (_modulesToEnrol.first() == nullptr)
        return;
    EnrolModule modules;
    // The save's own connection, whose transaction sees what it wrote, rather than a second one.
    modules.setCommand(transaction.newCommand());
    modules.bindEnrolment(enrolment);
    for (EditEventPageEnrolModule* item = _modulesToEnrol.first(); item != nullptr; item = item->next()) {
        if (!item->row->record().isPresent())
            continue;
        modules.setFolder(item->folder);
        modules.setModuleWithHours(item->module, item->hours);
        const std::int32_t made = modules.enrol(transaction);
        if (!transaction.add(item))
            throw e::Assertion("transaction.onRollback(module)", __FILE__, __LINE__);
        item->row->moduleEnrolment.storeIdentity(made);
    }
}

// ---- Fills --------------------------------------------------------------------------------------

void EditEventPage::applyFeeRule(EventAlter::Module& row, const com::String& outcome)
{
    // A statement keeps its rows' fees in its own part; the invoice part is never written for it.
    const bool statement = record.type.is(CHOICE(EventType, statementOfFees));
    fabrication::ChoiceValue& type = statement ? row.statementOfFees.type : row.invoice.type;
    fabrication::NumberValue& hours = statement ? row.statementOfFees.hours : row.invoice.hours;
    // The first digit of the outcome decides. An outcome of 51 sets rpl and leaves the hours; 60
    // sets creditTransfer and makes the hours 0; 20 or an empty outcome changes nothing.
    if (outcome.hasPrefix("5")) {
        type.setItem(CHOICE(FeeModuleType, rpl));
    } else if (outcome.hasPrefix("6")) {
        hours.storage().set(0);
        type.setItem(CHOICE(FeeModuleType, creditTransfer));
    }
}

// The module fills all run through here: keeps picks the enrolments, and a null type leaves each
// row's type to the template or the default. The fee rule is applied after the row was prepared,
// so it overrides a fee type set by the delegate. Rows already in the record that keeps turns down
// are not removed.
void EditEventPage::fillModules(const std::function<bool(EventAlterModulesInit&)>& keeps, Item* type, bool feeRule)
{
    EventAlterModulesInit query;
    query.whereEnrolment(record);
    query.select();
    while (query.fetch()) {
        if (!keeps(query))
            continue;
        EventAlter::Module* row = findOrAddModuleRow(query, type);
        if (feeRule)
            applyFeeRule(*row, query.outcome());
    }
    query.close();
    _childrenFilled = true;
}

namespace editevent {

bool isStatus(const EventAlterModulesInit& query, framework::ModelOfChoiceItem* status)
{
    return query.status.is(status);
}

// A null date gives 0, which is smaller than a real day number, so a test for an early date must
// check for null first or it would take in rows without a date.
std::int32_t dayOf(const fabrication::DateValue& date) { return date.isNull() ? 0 : date.storage().dayNumber(); }

}  // namespace editevent

void EditEventPage::fillAllModules()
{
    fillModules([](EventAlterModulesInit&) { return true; }, nullptr, false);
}

void EditEventPage::fillSelectedModules()
{
    // With no selection the rows do not count as filled, so loadNew can still turn to the
    // delegate's own fill.
    if (!_selectedModules)
        return;
    const adt::SetOfInt& selected = *_selectedModules;
    fillModules([&](EventAlterModulesInit& query) { return selected.contains(query.identity()); }, nullptr,
                record.type.is(CHOICE(EventType, invoice)));
}

// Modules that did not start carry no fee and are always left out. The year limit is worked out
// from the page's today, as the day numbers of 1 January of this year and the next.
void EditEventPage::fillFeeModules(bool currentYearOnly)
{
    com::Calendar first;
    first.year = _today.year;
    first.month = 1;
    first.day = 1;
    const std::int32_t thisYear = first.dayNumber();
    first.year = std::uint16_t(_today.year + 1);
    const std::int32_t nextYear = first.dayNumber();
    fillModules(
        [&](EventAlterModulesInit& query) {
            using editevent::dayOf;
            if (editevent::isStatus(query, CHOICE(ModuleEnrolmentStatus, didNotStart)))
                return false;
            if (!currentYearOnly)
                return true;
            // A module ended on 31 December of last year is out, one ended on 1 January of this
            // year is in. One that has actually started passes the start test whatever the date;
            // one that has not must be proposed to start before 1 January of next year, so having
            // no start date at all leaves it out.
            const bool notEndedBefore = query.actualEndDate.isNull() || dayOf(query.actualEndDate) >= thisYear;
            const bool startsBy = !query.actualStartDate.isNull() ||
                (!query.proposedStartDate.isNull() && dayOf(query.proposedStartDate) < nextYear);
            return notEndedBefore && startsBy;
        },
        nullptr, true);
}

void EditEventPage::fillModulesNotStarted()
{
    // A proposed start is enough to leave a module out: this takes those with no start date of
    // either kind and makes them rows to be scheduled.
    fillModules(
        [](EventAlterModulesInit& query) { return query.proposedStartDate.isNull() && query.actualStartDate.isNull(); },
        CHOICE(ModuleEventType, scheduled), false);
}

void EditEventPage::fillModulesDueToEnd()
{
    // With today as day 20000, due is 20030. A started module proposed to end on day 20030 is
    // taken, one on day 20031 is not, nor is one without a proposed end. A module not yet started
    // is taken whatever its proposed end, and one with an actual end never is.
    const std::int32_t due = _today.dayNumber() + 30;
    fillModules(
        [&](EventAlterModulesInit& query) {
            return query.actualEndDate.isNull() &&
                (query.actualStartDate.isNull() ||
                 (!query.proposedEndDate.isNull() && editevent::dayOf(query.proposedEndDate) <= due));
        },
        CHOICE(ModuleEventType, scheduled), false);
}

void EditEventPage::fillModulesToResume()
{
    fillModules(
        [](EventAlterModulesInit& query) {
            return query.status.isOneOf(CHOICE(ModuleEnrolmentStatus, proposed),
                                        CHOICE(ModuleEnrolmentStatus, training),
                                        CHOICE(ModuleEnrolmentStatus, didNotStart));
        },
        CHOICE(ModuleEventType, scheduled), false);
}

void EditEventPage::fillModulesWithoutResult()
{
    fillModules(
        [](EventAlterModulesInit& query) {
            // Having a mark does not by itself leave a module out: only the status didNotStart and
            // the outcomes 60 and 65 do. A module with outcome 20 is therefore filled too.
            if (query.status.is(CHOICE(ModuleEnrolmentStatus, didNotStart)))
                return false;
            const com::String outcome = query.outcome();
            return query.mark.isNull() || (outcome != com::String("60") && outcome != com::String("65"));
        },
        nullptr, false);
}

void EditEventPage::fillSuccessfulModules()
{
    fillModules(
        [](EventAlterModulesInit& query) { return !query.mark.isNull() && query.mark.isSuccess.storage().isTrue(); },
        nullptr, false);
}

void EditEventPage::fillModulesToCancel()
{
    fillModules(
        [](EventAlterModulesInit& query) {
            // The withdrawn type passed below makes prepareModuleRow set the attendance: a
            // proposed module gets didNotStart and one in training gets attended, unless a
            // template gives the row another module type.
            return query.status.is(CHOICE(ModuleEnrolmentStatus, proposed)) ||
                query.status.is(CHOICE(ModuleEnrolmentStatus, training));
        },
        CHOICE(ModuleEventType, withdrawn), false);
}

void EditEventPage::fillModulesToWithdraw()
{
    // Each policy opens the fill to one status, training or proposed. With both switched off no
    // row is added, yet the rows count as filled, so loadNew does not go on to another fill.
    const Policy& policy = Policy::global();
    const bool active = policy.get(Policy::suspendActiveWithdrawn);
    const bool remaining = policy.get(Policy::suspendRemainingDidNotStart);
    fillModules(
        [&](EventAlterModulesInit& query) {
            return (active && query.status.is(CHOICE(ModuleEnrolmentStatus, training))) ||
                (remaining && query.status.is(CHOICE(ModuleEnrolmentStatus, proposed)));
        },
        CHOICE(ModuleEventType, withdrawn), false);
}

// ---- Unit-of-study fills ------------------------------------------------------------------------

namespace editevent {

// The unit-of-study enrolments a VET student loan notice already covers.
class CoveredUnits : public fabrication::Query {
public:
    CoveredUnits()
        : Query(schema::table::VetFeeHelpInUnitOfStudy),
          unitOfStudyEvent(*this, schema::column::VetFeeHelpInUnitOfStudy_unitOfStudy),
          unitOfStudyEnrolment(&unitOfStudyEvent, schema::column::UnitOfStudyEvent_unitOfStudyEnrolment)
    {}
    // The constructor hands this field to the next one, and members are built in the order of
    // their declaration, so it has to stay first.
    fabrication::ReferValue unitOfStudyEvent;
    fabrication::ReferValue unitOfStudyEnrolment;
};

// The module enrolments of the enrolment that belong to a unit-of-study enrolment.
class UnitModules : public fabrication::Query {
public:
    UnitModules()
        : Query(schema::table::ModuleEnrolment), enrolment(*this, schema::column::ModuleEnrolment_enrolment),
          unitOfStudyEnrolment(*this, schema::column::ModuleEnrolment_unitOfStudyEnrolment),
          status(*this, schema::column::ModuleEnrolment_status), mark(*this, schema::column::ModuleEnrolment_mark),
          markOutcome(&mark, schema::column::Mark_outcome),
          actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate)
    {}
    fabrication::ReferValue enrolment;
    fabrication::ReferValue unitOfStudyEnrolment;
    fabrication::ChoiceValue status;
    MarkRefer mark;
    fabrication::ClassificationValue markOutcome;
    fabrication::DateValue actualEndDate;
};

// What the modules of one unit of study say together.
struct UnitResult {
    // mark is the first module's mark and means something only while agreed is true; a null mark
    // says that the module has no final result yet. ended counts the modules with an actual end
    // date, and lastEnd stays 0 while there are none.
    int modules = 0;
    int ended = 0;
    std::int32_t lastEnd = 0;
    framework::ModelOfChoiceItem* mark = nullptr;
    bool agreed = true;
};

// The order of the tests decides. A module withdrawn or never started gives withdrawn even if it
// has a mark; one not finally assessed gives null; outcome 60 is taken as creditTransfer before
// success is looked at, so it never ends up as successful or failed.
framework::ModelOfChoiceItem* moduleMark(const UnitModules& row)
{
    if (row.status.is(CHOICE(ModuleEnrolmentStatus, withdrawn)) ||
        row.status.is(CHOICE(ModuleEnrolmentStatus, didNotStart)))
        return CHOICE(UnitOfStudyMark, withdrawn);
    if (!row.status.is(CHOICE(ModuleEnrolmentStatus, assessed)) || row.mark.isNull() ||
        !row.mark.type.is(CHOICE(MarkType, finalAssessment)))
        return nullptr;
    if (!row.markOutcome.isNull() && row.markOutcome.code() == com::String("60"))
        return CHOICE(UnitOfStudyMark, creditTransfer);
    return row.mark.isSuccess.storage().isTrue() ? CHOICE(UnitOfStudyMark, successful)
                                                 : CHOICE(UnitOfStudyMark, failed);
}

std::map<std::int32_t, UnitResult> unitResults(std::int32_t enrolment)
{
    std::map<std::int32_t, UnitResult> results;
    UnitModules modules;
    modules.enrolment.whereEquals(enrolment);
    modules.unitOfStudyEnrolment.whereNotNull();
    modules.select();
    while (modules.fetch()) {
        UnitResult& unit = results[modules.unitOfStudyEnrolment.identity()];
        framework::ModelOfChoiceItem* mark = moduleMark(modules);
        // The first module sets the mark and each later one must equal it, null included. Two
        // successful modules agree; a successful one and one without a result do not, and the unit
        // then gets no mark.
        if (unit.modules++ == 0)
            unit.mark = mark;
        else if (unit.mark != mark)
            unit.agreed = false;
        if (!modules.actualEndDate.isNull()) {
            ++unit.ended;
            unit.lastEnd = std::max(unit.lastEnd, modules.actualEndDate.storage().dayNumber());
        }
    }
    modules.close();
    return results;
}

}  // namespace editevent

void EditEventPage::fillUnitsOfStudyNextCensus(fabrication::DateValue& date)
{
    // The units already covered are read completely and that query closed before the units are
    // walked. It has no condition on the enrolment, so the set also holds units of other
    // enrolments, which simply never match.
    std::set<std::int32_t> covered;
    {
        editevent::CoveredUnits notices;
        notices.select();
        while (notices.fetch())
            if (!notices.unitOfStudyEnrolment.isNull())
                covered.insert(notices.unitOfStudyEnrolment.identity());
        notices.close();
    }
    EventAlterUnitsOfStudyInit units;
    units.whereEnrolment(record);
    fabrication::Sort byCensus(units);
    fabrication::SortBy byCensusTerm(byCensus, units.censusDate);
    units.selectSorted(&byCensus);
    bool first = true;
    std::int32_t census = 0;
    while (units.fetch()) {
        if (covered.count(units.identity()) != 0)
            continue;
        // A withdrawn unit still counts if it actually ended after its proposed end. A unit with
        // no mark or any other mark counts regardless of its dates.
        const bool open = units.mark.isNull() || !units.mark.is(CHOICE(UnitOfStudyMark, withdrawn)) ||
            units.actualEndDate.isAfter(units.proposedEndDate);
        if (!open)
            continue;
        const std::int32_t day = editevent::dayOf(units.censusDate);
        // The units come sorted by census date, so the first one kept gives the date and the first
        // different one ends the fill. Census days 100, 100 and 130 give two rows and the date of
        // day 100. A missing census date counts as day 0 and forms a group of its own. If no unit
        // is kept, the caller's date stays as it was.
        if (first) {
            first = false;
            census = day;
            date.assign(units.censusDate);
        } else if (day != census) {
            break;
        }
        EventAlter::UnitOfStudy* row = findOrAddUnitOfStudyRow(units);
        // Set after the row was prepared, so the delegate's preparation cannot overwrite it.
        if (units.mark.is(CHOICE(UnitOfStudyMark, creditTransfer)))
            row->vetFeeHelpIn.creditTransfer.storage().set(1);
    }
    units.close();
    _childrenFilled = true;
}

void EditEventPage::fillUnitsOfStudyOfSet(const adt::SetOfInt* set)
{
    // No set means that there is nothing to fill, which still counts as filled so that no other
    // fill steps in.
    if (set == nullptr) {
        _childrenFilled = true;
        return;
    }
    const std::map<std::int32_t, editevent::UnitResult> results =
        editevent::unitResults(record.enrolment.isNull() ? 0 : record.enrolment.identity());
    int modules = 0;
    int ended = 0;
    std::int32_t lastEnd = 0;
    EventAlterUnitsOfStudyInit units;
    units.whereEnrolment(record);
    units.select();
    while (units.fetch()) {
        if (!set->contains(units.identity()))
            continue;
        EventAlter::UnitOfStudy* row = findOrAddUnitOfStudyRow(units);
        const auto found = results.find(units.identity());
        Item* mark = nullptr;
        if (found != results.end()) {
            const editevent::UnitResult& unit = found->second;
            // Modules that disagree leave the unit without a mark, and so does a unit that has no
            // modules. The mark is then set to null on purpose, which clears a value left in a row
            // by an earlier fill.
            mark = unit.agreed ? unit.mark : nullptr;
            modules += unit.modules;
            ended += unit.ended;
            lastEnd = std::max(lastEnd, unit.lastEnd);
        }
        if (mark != nullptr)
            row->mark.setItem(mark);
        else
            row->mark.setNull();
    }
    units.close();
    // The event takes the latest module end only when every module of the chosen units has ended.
    // Ends on days 100, 110 and 120 give day 120; with one of the three still open the date stays.
    // Without the test for modules, a set of units that have none would write day 0.
    if (modules > 0 && ended == modules)
        record.date.storage().setDayNumber(lastEnd);
    _childrenFilled = true;
}

void EditEventPage::fillUnitsOfStudyEndedOn(const fabrication::DateValue& date)
{
    if (date.isNull()) {
        _childrenFilled = true;
        return;
    }
    const std::int32_t day = date.storage().dayNumber();
    const std::map<std::int32_t, editevent::UnitResult> results =
        editevent::unitResults(record.enrolment.isNull() ? 0 : record.enrolment.identity());
    com::Retained<adt::SetOfInt> ended;
    ended.adopt(new adt::SetOfInt());
    EventAlterUnitsOfStudyInit units;
    units.whereEnrolment(record);
    units.select();
    while (units.fetch()) {
        const auto found = results.find(units.identity());
        if (found == results.end())
            continue;
        const editevent::UnitResult& unit = found->second;
        // A unit whose own end is on or after the day has been closed already and is not offered
        // again. For day 120, a unit with module ends 100 and 120 is taken if its own end is
        // missing or is day 110, but not if it is day 120.
        const bool ownEndBefore = units.actualEndDate.isNull() || editevent::dayOf(units.actualEndDate) < day;
        if (unit.ended == unit.modules && unit.lastEnd == day && ownEndBefore)
            ended->insert(units.identity());
    }
    units.close();
    // The results are worked out again there. Since each chosen unit had its last module end on
    // the given day, the event's date comes out as that same day; an empty set leaves the date
    // alone.
    fillUnitsOfStudyOfSet(ended.get());
}

// ---- Saving -------------------------------------------------------------------------------------

fabrication::LinkRule EditEventPage::changeRule() const
{
    // Uses the state at loading, like changeRight, so the right asked for does not switch from Add
    // to Edit once the save has given the event its identity.
    return eventRight(eventType(), _wasAdding ? fabrication::Right::Add : fabrication::Right::Edit);
}

// A bulk member, a type without a delegate and a right the user lacks are never saved here; a new
// event whose form says it cannot be added is not saved either.
fabrication::LinkRule EditEventPage::saveRule()
{
    return changeRule()
        .greyedIf(isBulkMember(), com::String("The {Event} is one of a {BulkEvent}: change it from the {BulkEvent}."))
        .greyedIf(!_delegate, com::String("Events of this type have no form."))
        .greyedIf(isAdding() && _delegate && !_delegate->canSaveNew(),
                  com::String("The form says why this {Event} cannot be added."));
}

void EditEventPage::afterStore()
{
    // Read before the save, which blanks an invoice part that is not kept.
    _employerInvoiced = editevent::isYes(record.invoice.employerInvoiced);
    if (_delegate)
        _delegate->afterStore();
}

void EditEventPage::beforeSave(odbc::Transaction& transaction)
{
    // Pending enrolments are made before the delegate's part of the save, so by then the rows hold
    // the identities of real enrolments.
    if (_unitsOfStudyToEnrol.first() != nullptr || _modulesToEnrol.first() != nullptr)
        enrolPending(transaction);
    if (_delegate)
        _delegate->beforeSave(transaction);
}

void EditEventPage::finish()
{
    // A new invoice that goes on to its payment is not printed here; other new events are handed
    // to printing, and an edited event gets neither. Whether an employer was invoiced comes from
    // afterStore, because the record no longer tells it reliably after the save.
    if (_courseTemplate)
        recordCourseTemplateStep();
    // A new invoice the student pays goes on to its payment where the policy asks for it.
    if (_wasAdding && record.type.is(CHOICE(EventType, invoice)) &&
        Policy::global().get(Policy::invoiceAutomaticPayment) && !_employerInvoiced) {
        PageArguments arguments;
        arguments.number = record.enrolment.identity();
        arguments.object = var::Identity::create(record.identity());
        startProcess(PageFactories::makeProcess("EditEventPage.openReceivePayment", arguments));
    } else if (_wasAdding) {
        printEventAfterSave(*this, record.identity(), eventType());
    }
    EditPage::finish();
}
