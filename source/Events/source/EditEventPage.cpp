#include "Events/EditEventPage.h"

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

bool holds(const var::Identity* identity) { return identity != nullptr && identity->identity() != 0; }

bool isYes(const fabrication::BooleanValue& flag) { return !flag.isNull() && flag.storage().value() != 0; }

// The warning texts by warning; the back-dated one is written by the page's own date checks.
constexpr const char* WarningTexts[EditEventPage::WarningCount] = {
    "WARNING: {Event} {Event.date} is in the future! ",
    "WARNING: {Event} {Event.date} is prior to {Enrolment.enrolmentDate}! ",
    nullptr,
    "WARNING: {Event} {Event.date} is prior to {Enrolment.commencementDate}! ",
    "WARNING: {Event} {Event.date} is after {Enrolment.completionDate}! ",
};

}  // namespace editevent

// ---- The record ---------------------------------------------------------------------------------

EditEventAlter::EditEventAlter()
    : commencementDate(enrolment, schema::column::Enrolment_commencementDate),
      completionDate(enrolment, schema::column::Enrolment_completionDate),
      levelOfEducation(enrolment.course, schema::column::Course_levelOfEducation),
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
    _today.setToday();
    // Dates typed relative to today count from the page's today, as the warnings do.
    dateEntry.setToday(_today);
}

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

void EditEventPage::openFromTemplate(fabrication::EntryStart& opener, var::Identity* enrolment,
                                     EventTemplateCache* from, adt::SetOfInt* selected)
{
    EditEventPage* page = createNew(nullptr, enrolment);
    page->_eventTemplate = from;
    page->_selectedModules = selected;
    startFromOpener(opener, page);
}

void EditEventPage::openAdd(fabrication::EntryStart& opener, var::Identity* enrolment, TypeVariable* type)
{
    EditEventPage* page = createNew(nullptr, enrolment);
    page->_typeVariable = type;
    startFromOpener(opener, page);
}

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
    _selectedModules.clear();
    _typeVariable.clear();
    _delegate.clear();
    EditPage::dealloc();
}

// ---- Type and delegate --------------------------------------------------------------------------

EditEventPage::Item* EditEventPage::eventType() const
{
    Item* item = nullptr;
    if (record.type.isNull() || !schema::EventType_->findItemByIdentity(item, record.type.itemNumber()))
        return nullptr;
    return item;
}

void EditEventPage::setDelegate(EditEventDelegate* delegate) { _delegate = delegate; }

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

int EditEventPage::reportToState() const
{
    const odbc::Integer& state = record.enrolment.reportTo.state.storage();
    return state.isNull() ? 0 : state.value();
}

bool EditEventPage::mayChange() const
{
    const PermissionTables& tables = Application::singleton()->permissions();
    const PermissionEntry* found = nullptr;
    Item* type = eventType();
    const PermissionEntry& rights =
        type != nullptr && tables.eventPermissionFind(found, type) ? *found : tables.defaultEventPermission();
    return (_wasAdding ? rights.add : rights.edit) == 0;
}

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
    if (user == 0 || !record.modifiedBy.loadReferred(user))
        record.modifiedBy.setNull();
    _wasAdding = isAdding();
    if (_wasAdding) {
        if (!_newPrepared)
            loadNew();
    } else {
        loadExisting();
    }
    if (_delegate)
        _delegate->afterLoad();
}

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
    if (_delegateInstalled && _delegate)
        setType(_delegate->eventType());
    else if (_eventTemplate)
        setType(_eventTemplate->type.get());
    else if (_typeVariable && _typeVariable->object() != nullptr)
        setType(_typeVariable->object());
    else
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
    if (_eventTemplate && !_eventTemplate->subject.isEmpty())
        record.subject.set(_eventTemplate->subject);
    _newPrepared = true;
    if (!_delegate)
        return;
    if (!_childrenFilled && !_selectedModules)
        _delegate->fillNewFromEnrolment();
    _delegate->initNew();
}

void EditEventPage::loadExisting()
{
    Item* converted = _convertToContact ? CHOICE(EventType, contact)
        : _convertToTraining            ? CHOICE(EventType, training)
                                        : nullptr;
    if (converted != nullptr) {
        Item* moduleType = _convertToContact ? CHOICE(ModuleEventType, referenced) : CHOICE(ModuleEventType, trained);
        // The event's type is written although a plain save leaves an immutable column as stored.
        record.type.setItem(converted);
        record.type.setWriteImmutable(true);
        decltype(record.modules)::Iterate each(record.modules);
        while (EventAlter::Module* module = each.next())
            module->type.setItem(moduleType);
    }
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

void EditEventPage::detail(com::String& out)
{
    if (Item* type = eventType())
        out = framework::localize(type->title());
}

// ---- The form -----------------------------------------------------------------------------------

void EditEventPage::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    EnrolmentRefer& enrolment = record.enrolment;
    form.writeReferValueWithLabel(enrolment.reportTo);
    form.writeLabelOf(enrolment.student);
    form.writeInlineValue(enrolment.student.identifier);
    form.writeReferValue(enrolment.student.person);
    form.writeReferValueWithLabel(enrolment.course);
    form.writeValueWithLabel(enrolment.enrolmentDate);
    Item* type = eventType();
    const com::String title = type != nullptr ? framework::localize(type->title()) : com::String("");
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
    if (isAdding() && delegate && !delegate->checkForm(form))
        return;
    if (type != nullptr)
        form.writeHeading(type->title());
    if (delegate)
        delegate->writeForm(section, form);
    else
        form.writeText(com::String("This type of {Event} cannot be edited here."));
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
    if (!_raised[warning]) {
        _raised[warning] = true;
        _acknowledged[warning] = false;
        warned = true;
        ok = false;
    } else if (!_acknowledged[warning]) {
        ok = false;
    }
}

void EditEventPage::acknowledge(Warning warning)
{
    _acknowledged[warning] = true;
    warningMarker.rewrite(this);
}

void EditEventPage::acknowledgeLink(qv::Link* link)
{
    const int warning = fabrication::linkNumber(link) - 1;
    if (warning >= 0 && warning < WarningCount)
        acknowledge(static_cast<Warning>(warning));
}

void EditEventPage::writeWarnings(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    for (int warning = 0; warning < WarningCount; ++warning) {
        if (!_raised[warning] || editevent::WarningTexts[warning] == nullptr)
            continue;
        writer.breakLine();
        writer.text(com::String(editevent::WarningTexts[warning]));
        if (_acknowledged[warning]) {
            writer.text(com::String("Acknowledged"));
            continue;
        }
        writer.link(com::String("Acknowledge"));
        qv::Link* link = writer.lastLink();
        link->action().bind(this, &EditEventPage::acknowledgeLink);
        fabrication::setLinkNumber(link, warning + 1);
    }
}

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
    if (entry == &dateEntry) {
        clearWarnings();
        if (delegate)
            delegate->dateChanged(empty, valid);
    }
    if (delegate)
        delegate->entryChanged(entry, empty, valid);
    if (_refreshPending && !_refreshSuppressed) {
        _refreshPending = false;
        refresh();
    }
}

qv::Page* EditEventPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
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
    if (_delegate)
        _delegate->checkDates(ok, warned);
    if (ok)
        return true;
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
    if (!EditPage::check())
        return false;
    return !_delegate || _delegate->canSave();
}

// ---- Saving -------------------------------------------------------------------------------------

bool EditEventPage::canSave()
{
    // A bulk member, a type without a delegate and a right the user lacks are never saved here.
    if (isBulkMember() || !_delegate || !mayChange())
        return false;
    return !isAdding() || _delegate->canSaveNew();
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
    if (_delegate)
        _delegate->beforeSave(transaction);
}

void EditEventPage::finish()
{
    // A new invoice the student pays goes on to its payment where the policy asks for it.
    if (_wasAdding && record.type.is(CHOICE(EventType, invoice)) &&
        Policy::global().get(Policy::invoiceAutomaticPayment) && !_employerInvoiced) {
        PageArguments arguments;
        arguments.number = record.enrolment.identity();
        arguments.object = var::Identity::create(record.identity());
        startProcess(PageFactories::makeProcess("EditEventPage.openReceivePayment", arguments));
    }
    EditPage::finish();
}
