/*
 * Three pages that change a student's module enrolments: one adds or edits a single row, one
 * deletes a single row and one deletes several of the same enrolment. The edit page pairs five
 * values with a "use default" option, and fills them from the enrolment's defaults in afterLoad
 * when adding and in entryChangedOwn when an option is ticked. Adding shows the form once and then
 * saves by itself, so the record has to be complete by the end of afterLoad. The delete pages
 * write the rows concerned as their question; the single one also lists the module events when the
 * row is in use.
 */
#include "Modules/ModuleEnrolmentPages.h"

#include <vector>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "definition/schemaHandles.h"
#include "entries/FabricationApplication.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "records/RefusedKey.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comUuid.h"

namespace {

// A null pointer and an identity of 0 both count as no record, so callers test one condition
// before they load or open anything by it.
bool holds(var::Identity* identity) { return identity != nullptr && identity->identity() != 0; }

}  // namespace

// ---- EditModuleEnrolmentPage -------------------------------------------------------------------

EditModuleEnrolmentPage::EditModuleEnrolmentPage()
    : EditPage(record, com::String("{Add} {ModuleEnrolment}")),
      defaultDeliveryLocation(record.enrolment, schema::column::Enrolment_defaultDeliveryLocation),
      defaultDeliveryMethod(record.enrolment, schema::column::Enrolment_defaultDeliveryMethod),
      defaultAssessmentMethod(record.enrolment, schema::column::Enrolment_defaultAssessmentMethod),
      defaultConcessionType(record.enrolment, schema::column::Enrolment_defaultConcessionType),
      defaultFunding(record.enrolment, schema::column::Enrolment_defaultFunding),
      moduleNominalHours(record.module, schema::column::Module_nominalHours),
      folder(*this, record.folder, record.folder.name),
      deliveryLocationIsDefault(*this, record.deliveryLocationIsDefault),
      deliveryLocation(*this, record.deliveryLocation), deliveryMethodIsDefault(*this, record.deliveryMethodIsDefault),
      deliveryMethod(*this, record.deliveryMethod, record.deliveryMethod.name),
      assessmentMethodIsDefault(*this, record.assessmentMethodIsDefault),
      assessmentMethod(*this, record.assessmentMethod, record.assessmentMethod.name),
      concessionTypeIsDefault(*this, record.concessionTypeIsDefault), concessionType(*this, record.concessionType),
      fundingIsDefault(*this, record.fundingIsDefault), funding(*this, record.funding, record.funding.type.name),
      scheduledHours(*this, record.scheduledHours)
{}

EditModuleEnrolmentPage* EditModuleEnrolmentPage::create(var::Identity* identity)
{
    // The page is handed back autoreleased, so a caller that wants it beyond the current pool has
    // to retain it.
    EditModuleEnrolmentPage* page = com::autorelease(new EditModuleEnrolmentPage());
    page->setIdentity(identity);
    return page;
}

void EditModuleEnrolmentPage::open(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPageInProcess(create(identity));
}

// Adding goes through the same create as editing, with an identity of 0, and keeps the enrolment,
// folder and module aside until afterLoad reads them. The enrolment and the module are required
// there; the folder may be null.
EditModuleEnrolmentPage* EditModuleEnrolmentPage::createForAdding(var::Identity* identity, var::Identity* enrolment,
                                                                  var::Identity* folder, var::Identity* module)
{
    // A null identity gets a new holder. One that is given is reused and set to 0, so the caller's
    // own object changes: an identity of 57 passed in reads 0 afterwards.
    com::Retained<var::Identity> holder = identity != nullptr ? identity : var::Identity::create(0);
    holder->setIdentity(0);
    EditModuleEnrolmentPage* page = create(holder);
    page->_addWithEnrolment = enrolment;
    page->_addWithFolder = folder;
    page->_addWithModule = module;
    return page;
}

// The three references are dropped before the base's dealloc, which has to stay the last call.
void EditModuleEnrolmentPage::dealloc()
{
    _addWithEnrolment.clear();
    _addWithFolder.clear();
    _addWithModule.clear();
    EditPage::dealloc();
}

// Does nothing when editing, where the record comes with its own values. When adding, the order
// matters: the enrolment and the module are loaded first, because the default fields belong to
// record.enrolment and the nominal hours to record.module, and the steps below copy from them.
void EditModuleEnrolmentPage::afterLoad()
{
    if (!isAdding())
        return;
    if (!holds(_addWithEnrolment))
        throw e::Assertion("_addWithEnrolment", __FILE__, __LINE__);
    // The rows may have gone since the caller read them: that is a missing record, not our fault.
    if (!record.enrolment.loadReferred(_addWithEnrolment->identity()))
        throw e::RecordNotFound();
    // The folder is optional: none given leaves the record without one, while a folder that was
    // given and can't be loaded stops the page like a missing enrolment does.
    if (holds(_addWithFolder) && !record.folder.loadReferred(_addWithFolder->identity()))
        throw e::RecordNotFound();
    if (!holds(_addWithModule))
        throw e::Assertion("_addWithModule", __FILE__, __LINE__);
    if (!record.module.loadReferred(_addWithModule->identity()))
        throw e::RecordNotFound();
    // All five pairs start on their default, including the assessment method, which the form may
    // leave out by policy but the record still receives.
    for (int i = 0; i < PairCount; ++i) {
        const Pair each = pair(i);
        // The cast is unchecked, so each option in pair() has to be bound to a BooleanValue;
        // binding one to another kind of value would be undefined behaviour.
        static_cast<fabrication::BooleanValue&>(each.option.value()).storage().set(1);
        (this->*each.takeDefault)();
    }
    // The module's nominal hours are the starting value for the scheduled hours, which stay an
    // entry of their own: with 40 nominal hours the new row is scheduled for 40.
    record.scheduledHours.assign(moduleNominalHours);
    record.status.setItem(CHOICE(ModuleEnrolmentStatus, proposed));
    // Both columns are required and unique with the row: a new module enrolment takes a new
    // UUID, and without start dates the module date is the earliest, as the module enrolment
    // rule sets it.
    com::UUID uuid;
    uuid.generate();
    record.uuid.set(com::String(uuid.toString()));
    record.moduleDate.setMinimum();
}

// Ties each option to the entry it governs and to the method that copies the enrolment's default,
// so that loading, writing and change handling can share one loop. The index runs from 0 to
// PairCount - 1, and anything outside 0 to 3 gives the funding pair. A new pair needs its own case
// as well as a higher count, and writeForm refers to index 2 by number.
EditModuleEnrolmentPage::Pair EditModuleEnrolmentPage::pair(int index)
{
    switch (index) {
    case 0: return {deliveryLocationIsDefault, deliveryLocation, &EditModuleEnrolmentPage::takeDefaultDeliveryLocation};
    case 1: return {deliveryMethodIsDefault, deliveryMethod, &EditModuleEnrolmentPage::takeDefaultDeliveryMethod};
    case 2: return {assessmentMethodIsDefault, assessmentMethod, &EditModuleEnrolmentPage::takeDefaultAssessmentMethod};
    case 3: return {concessionTypeIsDefault, concessionType, &EditModuleEnrolmentPage::takeDefaultConcessionType};
    default: return {fundingIsDefault, funding, &EditModuleEnrolmentPage::takeDefaultFunding};
    }
}

void EditModuleEnrolmentPage::takeDefaultDeliveryLocation() { record.deliveryLocation.set(defaultDeliveryLocation); }

void EditModuleEnrolmentPage::takeDefaultDeliveryMethod() { record.deliveryMethod.set(defaultDeliveryMethod); }

void EditModuleEnrolmentPage::takeDefaultAssessmentMethod() { record.assessmentMethod.set(defaultAssessmentMethod); }

// The concession type is set from the default's code, where the other four pass the default field
// itself.
void EditModuleEnrolmentPage::takeDefaultConcessionType() { record.concessionType.set(defaultConcessionType.code()); }

void EditModuleEnrolmentPage::takeDefaultFunding() { record.funding.set(defaultFunding); }

// Writes one label for the pair, then the option and, on the next line, the entry it governs.
void EditModuleEnrolmentPage::writePair(fabrication::FormWriter& form, const Pair& each)
{
    form.writeEntryLabel(each.entry);
    form.makeDocument(each.option);
    form.breakLine();
    form.makeDocument(each.entry);
    // The entry is open for input only while its option is unticked. This is set at each writing,
    // so the form agrees with the record from the start, before any change event has come.
    each.entry.setEnabled(!each.option.booleanValue());
}

// What belongs to the enrolment is written as plain values, for reading only; the folder, the
// pairs and the scheduled hours are entries the user can change.
void EditModuleEnrolmentPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    EnrolmentRefer& enrolment = record.enrolment;
    form.writeReferValueWithLabel(enrolment.reportTo);
    form.writeLabelOf(enrolment.student);
    form.writeInlineValue(enrolment.student.identifier);
    form.writeReferValue(enrolment.student.person);
    form.writeReferValueWithLabel(enrolment.course);
    form.writeValueWithLabel(enrolment.enrolmentDate);
    form.writeEntry(folder);
    form.writeReferValueWithLabel(record.module);
    // Index 2 is the assessment method in pair(). With the policy off its option and entry are not
    // written, though the record keeps whatever value it has.
    const bool withAssessmentMethod = Policy::global().get(Policy::trainingPlanMethod);
    for (int i = 0; i < PairCount; ++i)
        if (i != 2 || withAssessmentMethod)
            writePair(form, pair(i));
    form.writeEntry(scheduledHours);
    // Adding asks nothing of the user: once the page is shown it saves and completes, and a save
    // that fails leaves it on this form.
    if (isAdding() && !_addingSaveAsked) {
        // The flag is set before the action is asked for and isn't reset here, so when the form is
        // written again after a failed save it doesn't start another save, and the user can
        // correct the entries.
        _addingSaveAsked = true;
        setPendingAction();
    }
}

// Reacts to the five options alone. The changed entry is matched by address, so a change to a
// governed entry, the folder or the hours runs through the loop without effect.
void EditModuleEnrolmentPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    for (int i = 0; i < PairCount; ++i) {
        const Pair each = pair(i);
        if (entry != &each.option)
            continue;
        const bool useDefault = each.option.booleanValue();
        // Ticking replaces what the user had entered with the enrolment's default. Unticking
        // copies nothing: the default stays as the starting value and the entry opens for input.
        if (useDefault) {
            (this->*each.takeDefault)();
            // The default was written to the record and not through the entry, so the entry has to
            // be refreshed to show it.
            each.entry.refresh();
        }
        each.entry.setEnabled(!useDefault);
        return;
    }
}

// Turns a refused duplicate key into sentences for the user. Returns false, with the words
// untouched, for a key it doesn't know, so the caller can tell that nothing was explained; for the
// two keys below it adds two sentences and returns true.
bool EditModuleEnrolmentPage::takenKeyWords(const fabrication::KeyTaken& taken, std::vector<com::String>& words)
{
    // The keys of the enrolment, the module and its date: the date is the module enrolment's start
    // (actual, else proposed, else none), which no page shows as such.
    if (taken.key() != schema::unique::ModuleEnrolment_moduleDate &&
        taken.key() != schema::unique::ModuleEnrolment_actualEndDate)
        return false;
    // The module's code and name joined by a space, as both wordings name it.
    const com::String module = com::String::formatted("%s %s", record.module.identifier.displayText().text(),
                                                      record.module.name.displayText().text());
    const odbc::Date& start = record.moduleDate.storage();
    // A new row without a start date carries the minimum date set in afterLoad, so a year up to
    // 1900 is read as no start date, just like null. A module date in 2024 takes the second
    // wording, which quotes the date.
    if (record.moduleDate.isNull() || start.year() <= 1900)
        words.push_back(com::String::formatted(
            "This Enrolment holds the Module %s already, and neither of the two has a start date: an Enrolment "
            "holds a Module twice only from different start dates.",
            module.text()));
    else
        words.push_back(com::String::formatted(
            "This Enrolment holds the Module %s already, from the same start date (%s): an Enrolment holds a Module "
            "twice only from different start dates.",
            module.text(), record.moduleDate.displayText().text()));
    words.push_back(com::String(
        "Open the Module Enrolment it holds to change it, or give that one its own start date before adding the Module "
        "again."));
    return true;
}

// ---- DeleteModuleEnrolmentPage -----------------------------------------------------------------

DeleteModuleEnrolmentPage::EventOfRow::EventOfRow(fabrication::ValueContainer& container,
                                                  framework::ModelOfTableRefer* column)
    : ReferValue(container, column), date(*this, schema::column::Event_date),
      subject(*this, schema::column::Event_subject), type(*this, schema::column::Event_type)
{}

// Rows are module events, each joined to its event through the reference. The sort's term reaches
// through that reference to the event's date, so the grid can order by a column that isn't in the
// module event's own table.
DeleteModuleEnrolmentPage::Events::Events()
    : Query(schema::table::ModuleEvent), attendedHours(*this, schema::column::ModuleEvent_attendedHours),
      event(*this, schema::column::ModuleEvent_event), mark(*this, schema::column::ModuleEvent_mark),
      moduleEnrolment(*this, schema::column::ModuleEvent_moduleEnrolment),
      proposedStartDate(*this, schema::column::ModuleEvent_proposedStartDate),
      proposedEndCount(*this, schema::column::ModuleEvent_proposedEndCount),
      proposedEndDate(*this, schema::column::ModuleEvent_proposedEndDate),
      proposedEndType(*this, schema::column::ModuleEvent_proposedEndType),
      type(*this, schema::column::ModuleEvent_type),
      byDate(*this, com::String("{Event.date}"), com::Atom::intern("date"), fabrication::Sort::Identity, true),
      _dateTerm(byDate, event.date, true)
{}

// Date and subject come straight from the event, while the detail is a custom column put together
// in writeCustomCell. The link rights are those of the enrolment entry.
DeleteModuleEnrolmentPage::EventGrid::EventGrid(DeleteModuleEnrolmentPage& page, Events& query)
    : SimpleGridEntry(page, com::String("{Event}"), query, entryLinkRights(CHOICE(Entry, enrolment)), 1, 0),
      _events(query)
{
    addColumn(query.event.date);
    addColumn(query.event.subject);
    setColumnWidth(query.event.subject, 300);
    addCustomColumn(detail);
}

// The identity is the event's, as rowIdentity gives it, and not that of the module event. The page
// is made by its name through the factories, with the identity passed both as a number and as the
// identity to start for.
void DeleteModuleEnrolmentPage::EventGrid::viewRecord(var::Identity* identity)
{
    if (!holds(identity))
        return;
    PageArguments arguments;
    arguments.number = identity->identity();
    arguments.object = pageContext();
    startPageForIdentity(identity, PageFactories::makePage("ViewEventPage", arguments));
}

// Gives the event behind the row, so that the view link leads to the event's page. Two module
// events of the same event therefore share one identity.
std::int32_t DeleteModuleEnrolmentPage::EventGrid::rowIdentity() { return _events.event.identity(); }

void DeleteModuleEnrolmentPage::EventGrid::writeLinks(fabrication::MenuWriter& writer,
                                                      const fabrication::GridLinkRights& rights, bool focused,
                                                      int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
}

void DeleteModuleEnrolmentPage::EventGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeText(com::String("Detail"));
}

void DeleteModuleEnrolmentPage::EventGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn&)
{
    writeModuleEventDetail(writer, _events, true);
}

// Writes the detail in two parts: what kind of module event it is, then when it is due. A trained
// row with a count of 5 and the type days reads as its title followed by ", due in 5 day(s)". The
// flag changes the spacing alone, never which values are chosen.
void writeModuleEventDetail(fabrication::GridWriter& writer, DeleteModuleEnrolmentPage::Events& row,
                            bool spacedAsDeleted)
{
    // Assessed, scheduled and trained rows go on to the due part; withdrawn rows and rows of
    // another type clear this and end after the first part.
    bool due = true;
    if (row.type.is(CHOICE(ModuleEventType, assessed))) {
        writer.writeText(com::String("{ModuleEventType.assessed} as "));
        writer.writeValue(row.mark);
    } else if (row.type.is(CHOICE(ModuleEventType, scheduled))) {
        writer.writeText(com::String("{ModuleEventType.scheduled}"));
        // With spacedAsDeleted the space and the value are written even for a null date; without
        // it a missing date leaves the title alone, with no trailing space.
        if (spacedAsDeleted || !row.proposedStartDate.isNull()) {
            writer.writeText(com::String(" "));
            writer.writeValue(row.proposedStartDate);
        }
    } else if (row.type.is(CHOICE(ModuleEventType, trained))) {
        writer.writeText(com::String("{ModuleEventType.trained}"));
    } else if (row.type.is(CHOICE(ModuleEventType, withdrawn))) {
        // The space moves between title and text. For a row without hours both settings give the
        // same result; with 12 hours the flag gives two spaces before "after 12 hour(s)", and
        // without it there is one.
        writer.writeText(com::String(spacedAsDeleted ? "{ModuleEventType.withdrawn} " : "{ModuleEventType.withdrawn}"));
        // Null hours mean the student did not start, whereas hours of 0 are a value and are
        // written as "after 0 hour(s)".
        if (row.attendedHours.isNull()) {
            writer.writeText(com::String(spacedAsDeleted ? "{ModuleEnrolmentStatus.didNotStart}"
                                                         : " {ModuleEnrolmentStatus.didNotStart}"));
        } else {
            writer.writeText(com::String(" after "));
            writer.writeValue(row.attendedHours);
            writer.writeText(com::String(" hour(s)"));
        }
        due = false;
    } else {
        due = false;
    }
    if (!due)
        return;
    // A due date stands by itself and ends the text; the other types need a count with a unit.
    if (row.proposedEndType.is(CHOICE(ProposedType, date))) {
        writer.writeText(com::String(", due "));
        writer.writeValue(row.proposedEndDate);
        return;
    }
    const char* unit = row.proposedEndType.is(CHOICE(ProposedType, days)) ? " day(s)"
        : row.proposedEndType.is(CHOICE(ProposedType, weeks))             ? " week(s)"
        : row.proposedEndType.is(CHOICE(ProposedType, months))            ? " month(s)"
                                                                          : nullptr;
    // A proposed end of none of the four types, a null one included, leaves the text without a due
    // part.
    if (unit == nullptr)
        return;
    writer.writeText(com::String(", due in "));
    writer.writeValue(row.proposedEndCount);
    writer.writeText(com::String(unit));
}

DeleteModuleEnrolmentPage::DeleteModuleEnrolmentPage()
    : DeletePage(record, com::String("Delete {ModuleEnrolment}?")),
      avetmissErrors(record, avetmissError, avetmissError.moduleEnrolment),
      commencementDate(record.enrolment, schema::column::Enrolment_commencementDate), eventGrid(*this, events)
{}

// The identity is given to the page and also kept in _kept, because writeInUse needs it to find
// the module events of the row.
DeleteModuleEnrolmentPage* DeleteModuleEnrolmentPage::create(var::Identity* identity)
{
    DeleteModuleEnrolmentPage* page = com::autorelease(new DeleteModuleEnrolmentPage());
    page->setIdentity(identity);
    page->_kept = identity;
    return page;
}

void DeleteModuleEnrolmentPage::open(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPageInProcess(create(identity));
}

void DeleteModuleEnrolmentPage::openFrom(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPage(create(identity));
}

void DeleteModuleEnrolmentPage::dealloc()
{
    _kept.clear();
    DeletePage::dealloc();
}

// Also called by writeInUse, so what is added here appears both in the question and above the list
// of events.
void DeleteModuleEnrolmentPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeReferValueWithLabel(record.enrolment.student);
    form.writeReferValueWithLabel(record.enrolment.course);
    form.writeValueWithLabel(commencementDate);
    form.writeReferValueWithLabel(record.module);
}

// Shown in place of the plain question when the row is still referred to. The message passed in is
// ignored: the grid of module events tells the user what holds the row.
void DeleteModuleEnrolmentPage::writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                                           const com::String&)
{
    writeQuestion(section, form);
    // The form's block is closed before the section writes its heading and grid, so that these
    // come after the form and not inside it.
    form.closeBlock();
    section.heading(com::String(InUseHeading));
    events.clear();
    // The filter is set anew on a cleared query at each writing. Without a kept identity it
    // compares with 0, which holds() takes as no record.
    events.moduleEnrolment.whereEquals(_kept ? _kept->identity() : 0);
    section.writeGridEntry(eventGrid);
}

// ---- DeleteMultipleModuleEnrolmentsPage --------------------------------------------------------

DeleteMultipleModuleEnrolmentsPage::Module::Module()
    : RecordChild(schema::column::ModuleEnrolment_enrolment), module(record(), schema::column::ModuleEnrolment_module),
      avetmissErrors(record(), avetmissError, avetmissError.moduleEnrolment)
{}

DeleteMultipleModuleEnrolmentsPage::DeleteMultipleModuleEnrolmentsPage()
    : DeleteMultiplePage(enrolment, modules, com::String("Delete {ModuleEnrolment|s}?")),
      enrolment(schema::table::Enrolment), commencementDate(enrolment, schema::column::Enrolment_commencementDate),
      course(enrolment, schema::column::Enrolment_course), student(enrolment, schema::column::Enrolment_student),
      modules(enrolment)
{}

// Copies the chosen identities into a set of the page's own, so later changes to the caller's set
// don't reach it. A null set gives an empty choice, and loadChildren then leaves no module
// enrolment to delete.
DeleteMultipleModuleEnrolmentsPage* DeleteMultipleModuleEnrolmentsPage::create(var::Identity* enrolment,
                                                                               adt::Set<unsigned int>* identities)
{
    DeleteMultipleModuleEnrolmentsPage* page = com::autorelease(new DeleteMultipleModuleEnrolmentsPage());
    page->_enrolment = enrolment;
    page->_chosen.adopt(new adt::Set<unsigned int>);
    if (identities != nullptr)
        page->_chosen->insertAll(identities);
    // The set is filled before the identity is given, so that the filter is in place by the time
    // the children load.
    page->setIdentity(enrolment, nullptr);
    return page;
}

void DeleteMultipleModuleEnrolmentsPage::open(fabrication::EntryStart& start, var::Identity* enrolment,
                                              adt::Set<unsigned int>* identities)
{
    start.startPageInProcess(create(enrolment, identities));
}

void DeleteMultipleModuleEnrolmentsPage::dealloc()
{
    _enrolment.clear();
    _chosen.clear();
    DeleteMultiplePage::dealloc();
}

void DeleteMultipleModuleEnrolmentsPage::loadChildren(std::int32_t parentIdentity)
{
    // The enrolment's own module enrolments, of which the chosen ones stay: an identity of
    // another enrolment's row never reaches the delete.
    DeleteMultiplePage::loadChildren(parentIdentity);
    // The children to drop are collected first and removed in a second loop, since removing while
    // the iterator walks the same collection would disturb the walk. With children 11, 12 and 13
    // and a choice of 12 and 99, this collects 11 and 13; 12 stays, and 99 isn't among the
    // children at all.
    std::vector<fabrication::RecordChild_*> others;
    fabrication::RecordChildren_::Children::Iterate walk(&modules);
    while (fabrication::RecordChild_* child = walk.next())
        if (!_chosen || !_chosen->contains(static_cast<unsigned int>(child->record().identity())))
            others.push_back(child);
    // The call is qualified, so it runs the Children version of remove whatever the collection
    // itself defines.
    for (fabrication::RecordChild_* child : others)
        modules.Children::remove(child);
}

// Lists the children left after loadChildren, so the user confirms exactly the rows the page still
// holds.
void DeleteMultipleModuleEnrolmentsPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeReferValueWithLabel(student);
    form.writeReferValueWithLabel(course);
    form.writeValueWithLabel(commencementDate);
    form.writeHeading(com::String("{Module|s}"));
    fabrication::RecordChildren<fabrication::Record, Module>::Iterate walk(modules);
    while (Module* each = walk.next())
        form.writeReferValueWithLabel(each->module);
}

fabrication::LinkRule DeleteModuleEnrolmentPage::deleteRule()
{
    return entryRight("moduleEnrolment", fabrication::Right::Delete);
}

fabrication::LinkRule DeleteMultipleModuleEnrolmentsPage::deleteRule()
{
    return entryRight("moduleEnrolment", fabrication::Right::Delete);
}

// The same page serves two rights: a user may be allowed to change module enrolments without being
// allowed to add them, or the other way round, so the rule follows isAdding() each time it is
// asked.
fabrication::LinkRule EditModuleEnrolmentPage::saveRule()
{
    return entryRight("moduleEnrolment", isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}
