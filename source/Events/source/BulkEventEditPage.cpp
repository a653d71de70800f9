/*
 * Edits one training event for many students at once and saves it as a bulk record with an event
 * for each student who has a module ticked. afterLoad fills the record and gives the loader its
 * scope; didBecomeFore then runs the load on a thread behind a lightbox, and loadDone makes the
 * entries of the loaded rows and writes the page again. The grids change nothing but the present
 * flags and marks in memory. On a save, check asks for a ticked row, afterStore copies the shared
 * values to the students' events, and afterSave writes or removes those events in the transaction.
 */
#include "Events/BulkEventEditPage.h"

#include <string>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Courses/CourseModulePages.h"
#include "Events/EditEventTrain.h"
#include "Events/EventTemplateCache.h"
#include "Modules/SelectModulePage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableString.h"
#include "system/comProgress.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvPageController.h"

namespace bulkeventedit {

namespace column = schema::column;

// Gives 0 when there is no application, which afterLoad treats as no known user.
std::int32_t currentUser()
{
    Application* application = Application::singleton();
    return application != nullptr ? application->loginIdentity() : 0;
}

// Writes into the cell that is already open, so the caller begins one first, with newCell or
// newCellSpan.
void writeNames(fabrication::GridWriter& writer, fabrication::Value& identifier, fabrication::Value& name)
{
    writer.setPlainFont();
    writer.writeValue(identifier);
    writer.writeText(com::String(" "));
    writer.setNoWrap(30);
    writer.writeValue(name);
}

}  // namespace bulkeventedit

using namespace bulkeventedit;

// ---- Rows ---------------------------------------------------------------------------------------

BulkEventEditPage::ModuleEvent::ModuleEvent(BulkEventEditLoader::Row* row)
    : tick(*this, row->child().record()), mark(*this, row->child().mark, row->child().mark.name), display(row->display),
      _row(row)
{}

// A row that goes while still in a list takes itself out of it, so the list is not left with a
// dead entry.
BulkEventEditPage::ModuleEvent::~ModuleEvent()
{
    if (ModuleEvents* rows = com::Contains<ModuleEvents, ModuleEvent>::Item::parent())
        rows->Rows::remove(this);
}

void BulkEventEditPage::ModuleEvent::dealloc()
{
    _row.clear();
    com::Object::dealloc();
}

// The page is reached through the list, so a row has to be appended before its entries ask for a
// page, a range or a right to be empty. A row outside a list throws here instead of returning
// null.
BulkEventEditPage& BulkEventEditPage::ModuleEvent::editPage() const
{
    ModuleEvents* rows = com::Contains<ModuleEvents, ModuleEvent>::Item::parent();
    if (rows == nullptr)
        throw e::Assertion("Parent::parent()", __FILE__, __LINE__);
    return rows->page();
}

fabrication::EntryBase* BulkEventEditPage::ModuleEvent::base() { return &editPage(); }

qv::Page* BulkEventEditPage::ModuleEvent::page() { return &editPage(); }

qv::Page* BulkEventEditPage::ModuleEvent::pageFor(fabrication::Entry* entry, int action, int argument)
{
    return editPage().pageFor(entry, action, argument);
}

bool BulkEventEditPage::ModuleEvent::numberRange(fabrication::Entry* entry, std::int32_t& minimum,
                                                 std::int32_t& maximum)
{
    return editPage().numberRange(entry, minimum, maximum);
}

// The mark may be left empty except on an assessment, where a present row needs one; the tick may
// be empty in either case. ModuleEvents::check skips rows that are not present, so their empty
// marks do not hold up a save.
bool BulkEventEditPage::ModuleEvent::allowsNull(fabrication::Entry* entry)
{
    return entry != &mark || editPage().moduleType() != CHOICE(ModuleEventType, assessed);
}

void BulkEventEditPage::ModuleEvent::entryChanged(fabrication::Entry* entry, bool, bool)
{
    // The links of the student grid follow the ticks.
    if (entry == &tick && tick.field() != nullptr)
        editPage().studentGrid().refreshMenu();
}

BulkEventEditPage::ModuleEvents::ModuleEvents(BulkEventEditPage& page) : EntryWithDefaultBehaviour(page), _page(page) {}

// The rows are taken out while the list is still whole, because a row's destructor turns to its
// parent list.
BulkEventEditPage::ModuleEvents::~ModuleEvents() { Rows::removeAll(); }

namespace bulkeventedit {

// The shared walk over a row's entries; the list methods below use it to pass a call on to the
// entries.
template <class Visit>
void eachEntryOf(fabrication::EntryContainer& row, Visit visit)
{
    fabrication::EntryContainer::Iterate walk(&row);
    while (fabrication::Entry* entry = walk.next())
        visit(*entry);
}

// Stops at the first entry that passes the test, so later entries are not asked. Tests that write
// to an output argument rely on this: the first answer stands.
template <class Test>
bool anyEntryOf(fabrication::EntryContainer& row, Test test)
{
    fabrication::EntryContainer::Iterate walk(&row);
    while (fabrication::Entry* entry = walk.next())
        if (test(*entry))
            return true;
    return false;
}

}  // namespace bulkeventedit

using ModuleEventRow = BulkEventEditPage::ModuleEvent;

namespace {

template <class Visit>
void eachRow(const BulkEventEditPage::ModuleEvents& rows, Visit visit)
{
    BulkEventEditPage::ModuleEvents::Rows::Iterate walk(&rows);
    while (ModuleEventRow* row = walk.next())
        visit(*row);
}

// Like anyEntryOf, ends at the first row that passes. Nested, the two stop the whole search at the
// first entry that answers true.
template <class Test>
bool anyRow(const BulkEventEditPage::ModuleEvents& rows, Test test)
{
    BulkEventEditPage::ModuleEvents::Rows::Iterate walk(&rows);
    while (ModuleEventRow* row = walk.next())
        if (test(*row))
            return true;
    return false;
}

}  // namespace

// True when no entry of a present row fails its check, so an empty list passes. The search ends at
// the first failure, and the entries after it are not checked in that call.
bool BulkEventEditPage::ModuleEvents::check()
{
    return !anyRow(*this, [](ModuleEventRow& row) {
        return row.present() && anyEntryOf(row, [](fabrication::Entry& entry) { return !entry.check(); });
    });
}

// The changed entry may belong to another row or to the page, so the news goes to the entries of
// each row and then to the row itself, whose entryChanged picks out its own tick.
void BulkEventEditPage::ModuleEvents::entryChanged(fabrication::Entry* changed, bool empty, bool valid)
{
    eachRow(*this, [&](ModuleEventRow& row) {
        eachEntryOf(row, [&](fabrication::Entry& entry) { entry.entryChanged(changed, empty, valid); });
        row.entryChanged(changed, empty, valid);
    });
}

// The entry that owns the field writes itself to out and ends the search; false means the field
// belongs to none of the rows.
bool BulkEventEditPage::ModuleEvents::entryForField(fabrication::Entry*& out, qv::Glyph* field)
{
    return anyRow(*this, [&](ModuleEventRow& row) {
        return anyEntryOf(row, [&](fabrication::Entry& entry) { return entry.entryForField(out, field); });
    });
}

bool BulkEventEditPage::ModuleEvents::focusedEntry(fabrication::Entry*& out)
{
    return anyRow(*this, [&](ModuleEventRow& row) {
        return anyEntryOf(row, [&](fabrication::Entry& entry) { return entry.focusedEntry(out); });
    });
}

namespace {

// The row's entries prepared; its mark picker takes the marks the picker of the row given read
// already, so that a page of thousands of rows reads the Mark rows once. The first row prepared
// reads them and is the one the others take them from.
void prepareRow(BulkEventEditPage::ModuleEvent& row, bool adding, BulkEventEditPage::ModuleEvent*& marked)
{
    eachEntryOf(row, [&](fabrication::Entry& entry) {
        if (&entry == &row.mark && marked != nullptr)
            row.mark.prepareLike(marked->mark, adding);
        else
            entry.prepare(adding);
    });
    // Set after the row's entries are prepared: set earlier, it would have the first row take the
    // marks from its own picker before that had read them.
    if (marked == nullptr)
        marked = &row;
}

}  // namespace

// marked starts at null, so the first row reads the marks again at each call and the rows after it
// take them from there.
void BulkEventEditPage::ModuleEvents::prepare(bool adding)
{
    ModuleEvent* marked = nullptr;
    eachRow(*this, [&](ModuleEventRow& row) {
        prepareRow(row, adding, marked);
        row.EntryContainerWithBehaviour::prepare(adding);
    });
}

void BulkEventEditPage::ModuleEvents::afterWrite()
{
    eachRow(*this, [](ModuleEventRow& row) {
        eachEntryOf(row, [](fabrication::Entry& entry) { entry.afterWrite(); });
        row.EntryBehaviour::afterWrite();
    });
}

// Entries come before the row itself, as in the other calls passed on here. Naming the base class
// calls its version directly, past an override in the row.
void BulkEventEditPage::ModuleEvents::releaseFields()
{
    eachRow(*this, [](ModuleEventRow& row) {
        eachEntryOf(row, [](fabrication::Entry& entry) { entry.releaseFields(); });
        row.EntryContainerWithBehaviour::releaseFields();
    });
}

void BulkEventEditPage::ModuleEvents::refresh()
{
    eachRow(*this, [](ModuleEventRow& row) {
        eachEntryOf(row, [](fabrication::Entry& entry) { entry.refresh(); });
        row.EntryContainerWithBehaviour::refresh();
    });
}

// current is handed by reference from entry to entry and row to row, and the walk ends at the
// first that answers true. That lets the focus pass from the last entry of one row into the next.
bool BulkEventEditPage::ModuleEvents::focusAfter(fabrication::Entry*& current)
{
    return anyRow(*this, [&](ModuleEventRow& row) {
        return anyEntryOf(row, [&](fabrication::Entry& entry) { return entry.focusAfter(current); });
    });
}

// Searches like focusAfter, with the field found given back in out.
bool BulkEventEditPage::ModuleEvents::fieldAfter(fabrication::Entry*& current, qv::Glyph*& out)
{
    return anyRow(*this, [&](ModuleEventRow& row) {
        return anyEntryOf(row, [&](fabrication::Entry& entry) { return entry.fieldAfter(current, out); });
    });
}

void BulkEventEditPage::ModuleEvents::store()
{
    // The present flag follows the tick as it is clicked and the links as they are used, so it is
    // already what is to be saved: the tick is not stored over it.
    eachRow(*this, [](ModuleEventRow& row) {
        row.mark.store();
        row.storeOwn();
    });
}

// Enters the row in the list and in the map by module event; find, and with it the student grid,
// depends on both. The local reference ends here, so the list is what keeps the row.
BulkEventEditPage::ModuleEvent* BulkEventEditPage::ModuleEvents::append(BulkEventEditLoader::Row* made)
{
    com::Retained<ModuleEvent> row;
    row.adopt(new ModuleEvent(made));
    Rows::add(row.get());
    _byChild[&made->child()] = row.get();
    return row.get();
}

// Null for a module event whose row has not been appended yet, which the student grid treats as an
// error.
BulkEventEditPage::ModuleEvent* BulkEventEditPage::ModuleEvents::find(const EventAlter::Module* child) const
{
    const auto found = _byChild.find(child);
    return found != _byChild.end() ? found->second : nullptr;
}

bool BulkEventEditPage::ModuleEvents::anyPresent() const
{
    return anyRow(*this, [](ModuleEventRow& row) { return row.present(); });
}

// ---- The page -----------------------------------------------------------------------------------

BulkEventEditPage::BulkEventEditPage(var::Identity* identity, std::int32_t intake, std::int32_t intakeGroup,
                                     Item* eventType, Item* moduleType, const com::String& subject)
    : EditPage(_record, com::String("{Add} Bulk Training Event")), _intake(intake), _intakeGroup(intakeGroup),
      _eventType(eventType), _moduleType(moduleType), _presetSubject(subject), _moduleEvents(*this),
      _date(*this, _record.date), _trainer(*this, _record.trainer), _subject(*this, _record.subject),
      _comment(*this, _record.comment), _proposedEndCount(*this, _record.proposedEndCount),
      _proposedEndDate(*this, _record.proposedEndDate), _proposedEndType(*this, _record.proposedEndType),
      _moduleGrid(*this), _studentGrid(*this)
{
    setIdentity(identity);
}

BulkEventEditPage::~BulkEventEditPage() = default;

// Reads just the course of an intake, which the form shows above the intake itself.
BulkEventEditPage::IntakeCourse::IntakeCourse() : Record(schema::table::Intake), course(*this, column::Intake_course) {}

BulkEventEditPage::IntakeCourse::~IntakeCourse() = default;

// Passes 0 for the group, as createForIntakeGroup passes 0 for the intake. afterLoad looks at the
// group first and falls back on the intake, so one of the two has to be set for a new event.
BulkEventEditPage* BulkEventEditPage::createForIntake(var::Identity* identity, std::int32_t intake, Item* eventType,
                                                      Item* moduleType, const com::String& subject)
{
    return com::autorelease(new BulkEventEditPage(identity, intake, 0, eventType, moduleType, subject));
}

BulkEventEditPage* BulkEventEditPage::createForIntakeGroup(var::Identity* identity, std::int32_t intakeGroup,
                                                           Item* eventType, Item* moduleType,
                                                           const com::String& subject)
{
    return com::autorelease(new BulkEventEditPage(identity, 0, intakeGroup, eventType, moduleType, subject));
}

// For a bulk event that is already stored: intake, types and subject are left empty here, and
// afterLoad takes the types from the record.
BulkEventEditPage* BulkEventEditPage::create(var::Identity* identity)
{
    return com::autorelease(new BulkEventEditPage(identity, 0, 0, nullptr, nullptr, com::String()));
}

void BulkEventEditPage::open(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

// The four openers differ in two choices, intake or group and assessed or trained, and the second
// also decides the preset subject. They hand over a new identity of 0, not that of a stored bulk
// event.
void BulkEventEditPage::openAssessmentForIntake(qv::Page& page, std::int32_t intake)
{
    page.pushPage(createForIntake(var::Identity::create(0), intake, CHOICE(EventType, training),
                                  CHOICE(ModuleEventType, assessed), EventTemplateCache::assessmentSubject()));
}

void BulkEventEditPage::openAssessmentForIntakeGroup(qv::Page& page, std::int32_t intakeGroup)
{
    page.pushPage(createForIntakeGroup(var::Identity::create(0), intakeGroup, CHOICE(EventType, training),
                                       CHOICE(ModuleEventType, assessed), EventTemplateCache::assessmentSubject()));
}

void BulkEventEditPage::openTrainingForIntake(qv::Page& page, std::int32_t intake)
{
    page.pushPage(createForIntake(var::Identity::create(0), intake, CHOICE(EventType, training),
                                  CHOICE(ModuleEventType, trained), EventTemplateCache::trainingSubject()));
}

void BulkEventEditPage::openTrainingForIntakeGroup(qv::Page& page, std::int32_t intakeGroup)
{
    page.pushPage(createForIntakeGroup(var::Identity::create(0), intakeGroup, CHOICE(EventType, training),
                                       CHOICE(ModuleEventType, trained), EventTemplateCache::trainingSubject()));
}

void BulkEventEditPage::dealloc()
{
    // Resetting to an empty scope lets go of the students, modules and rows before the page itself
    // is torn down.
    _loader.reset(BulkEventEditLoader::Scope());
    EntryPage::dealloc();
}

// The right depends on the event type, which for a stored bulk event is known once afterLoad has
// read it from the record.
int BulkEventEditPage::changeRight()
{
    const PermissionEntry& rights = eventTypeRights(_eventType);
    return isAdding() ? rights.add : rights.edit;
}

// Without the right "Save Changes" is greyed; a save that reaches here anyway (the page opened by
// name, or the right gone while it was open) writes neither the bulk row nor any student's event.
fabrication::LinkRule BulkEventEditPage::saveRule()
{
    return eventRight(_eventType, isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}

// Completes the record and works out what the loader shall read, without reading a student yet.
// For a new bulk event the constructor's arguments go into the record; for a stored one the types
// come out of it. From there on _moduleType and _eventType hold for both cases.
void BulkEventEditPage::afterLoad()
{
    const std::int32_t user = currentUser();
    // Without a user, or with one that cannot be read, the reference is set to null, so it does
    // not keep a name from an earlier save.
    if (user == 0 || !_record.modifiedBy.loadReferred(user))
        _record.modifiedBy.setNull();
    if (isAdding()) {
        if (user == 0 || !_record.createdBy.loadReferred(user))
            _record.createdBy.setNull();
        if (_intakeGroup != 0)
            _record.intakeGroup.loadReferred(_intakeGroup);
        else
            _record.intake.loadReferred(_intake);
        _record.subject.set(_presetSubject);
        if (_moduleType != nullptr)
            _record.moduleType.setItemNumber(std::uint32_t(_moduleType->identity()));
        if (_eventType != nullptr)
            _record.type.setItemNumber(std::uint32_t(_eventType->identity()));
    } else {
        _moduleType = _record.moduleType.item();
        _eventType = _record.type.item();
    }
    // Emptied first, so that a bulk event for a group shows no course left from before.
    _intakeCourse.reset();
    if (!_record.intake.isNull())
        _intakeCourse.load(_record.intake.identity());
    // What the load reads for, taken here on the GUI thread: the thread reads neither the page's
    // record nor the application.
    BulkEventEditLoader::Scope scope;
    // A 0 tells the loader that there are no stored events to read, so it goes straight to the
    // enrolments.
    scope.bulkEvent = isAdding() ? 0 : _record.identity();
    scope.intake = _record.intake.isNull() ? 0 : _record.intake.identity();
    scope.intakeGroup = _record.intakeGroup.isNull() ? 0 : _record.intakeGroup.identity();
    scope.moduleType = _moduleType;
    scope.user = user;
    // This only sets the scope and empties the loader; the reading starts in didBecomeFore.
    _loader.reset(scope);
}

// Runs whenever the page comes to the front, also on return from a picker, so the flags keep a
// finished or running load from being started again.
void BulkEventEditPage::didBecomeFore()
{
    EditPage::didBecomeFore();
    // A load that failed leaves the flag set: the page stays unloaded until the user discards it.
    if (_loaded || _loading)
        return;
    _loading = true;
    com::Retained<BulkEventEditLoad> box;
    box.adopt(new BulkEventEditLoad(*this));
    showLightboxForAnswer(box, qv::Lightbox::Completion(this, &BulkEventEditPage::loadDone), nullptr, nullptr);
}

void BulkEventEditPage::loadDone(qv::Lightbox*, com::Object*, bool& accepted)
{
    // The lightbox is accepted only when the thread ended without an error; a failed load keeps
    // the page unloaded under the error page.
    _loading = false;
    if (!accepted)
        return;
    // The order matters: loadFinished makes the row entries before refresh writes the grids,
    // because the student grid throws for a module event without one.
    _loaded = true;
    loadFinished();
    refresh();
}

void BulkEventEditPage::loadFinished()
{
    // The rows' entries are made and their mark pickers read their candidates on the GUI thread,
    // now that the thread is done.
    ModuleEvent* marked = nullptr;
    // Just the rows made since the last call are taken, so rows already on the page keep their
    // entries and what was typed in them.
    for (const com::Retained<BulkEventEditLoader::Row>& made : _loader.takeNewRows())
        prepareRow(*_moduleEvents.append(made.get()), isAdding(), marked);
}

// Reads on the GUI thread with a command of its own, unlike the first load. loadFinished runs
// whatever addModule returned, since stored module events may have been given rows even when the
// result is null; the caller refreshes the page afterwards.
BulkEventEditPage::Module* BulkEventEditPage::addModule(std::int32_t module, bool present)
{
    com::Retained<odbc::Command> command = Application::singleton()->queryCommand();
    Module* item = _loader.addModule(*command, module, present);
    loadFinished();
    return item;
}

// The value 1 stands for the identifier order, as fillSortOption sets it up; other values give the
// order by name.
void BulkEventEditPage::resortStudents() { _loader.sortStudents(_studentGrid.sortValue() == 1); }

// An intake is shown with its course, a group alone. The proposed end is written just for training
// events of the trained kind.
void BulkEventEditPage::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    if (_record.intakeGroup.isNull()) {
        form.writeReferValueWithLabel(_intakeCourse.course);
        form.writeReferValueWithLabel(_record.intake);
    } else {
        form.writeReferValueWithLabel(_record.intakeGroup);
    }
    com::String heading;
    heading.format("Bulk %s", _record.type.itemTitle().text());
    form.writeHeading(heading);
    form.writeEntry(_date);
    form.writeEntry(_trainer);
    form.writeEntry(_subject);
    form.writeEntry(_comment);
    if (_record.type.is(CHOICE(EventType, training)) && _record.moduleType.is(CHOICE(ModuleEventType, trained))) {
        form.writeFieldLabel(com::String("{ModuleEnrolment.proposedEndDate}"), true);
        form.writeField(_proposedEndType);
        form.writeText(com::String(" "));
        form.writeField(_proposedEndCount);
        form.writeText(com::String(" "));
        form.writeField(_proposedEndDate);
        // Called once by hand, after the three fields are written, so that they start enabled or
        // disabled to suit the type. The two flags are ignored by entryChangedOwn.
        entryChangedOwn(&_proposedEndType, _record.proposedEndType.isNull(), true);
    }
    form.closeBlock();
    section.heading(com::String("{Module|s}"));
    section.writeGridEntry(_moduleGrid);
    section.heading(com::String("{Student|s}"));
    section.writeGridEntry(_studentGrid);
}

// Keeps the count, the date and the type of the proposed end in agreement. With weeks chosen and a
// count of 3, the count is enabled, the date is disabled and worked out from the 3. With the type
// date it is the other way round, and with no type both are disabled.
void BulkEventEditPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &_proposedEndType) {
        // The field goes into the record first, because the tests below read the record and would
        // otherwise see the type before the change.
        _proposedEndType.storeField();
        const bool byCount =
            !_record.proposedEndType.isNull() && !_record.proposedEndType.is(CHOICE(ProposedType, date));
        _proposedEndCount.setEnabled(byCount);
        _proposedEndDate.setEnabled(_record.proposedEndType.is(CHOICE(ProposedType, date)));
        if (byCount && !_record.proposedEndCount.isNull())
            setProposedEndDate(_record.proposedEndCount.storage().value());
    } else if (entry == &_proposedEndCount) {
        _proposedEndCount.storeField();
        // An emptied count leaves the proposed date as it was.
        if (!_record.proposedEndCount.isNull())
            setProposedEndDate(_record.proposedEndCount.storage().value());
    }
}

// The period runs from the event's date, so that field is stored first, in case it was just typed.
// The type picks the unit: a count of 2 means two days, two weeks or two months. With other types
// the date is left alone.
void BulkEventEditPage::setProposedEndDate(std::int32_t count)
{
    _date.storeField();
    if (_record.proposedEndType.is(CHOICE(ProposedType, days)))
        _proposedEndDate.setPeriodEndDays(_record.date, count);
    else if (_record.proposedEndType.is(CHOICE(ProposedType, weeks)))
        _proposedEndDate.setPeriodEndWeeks(_record.date, count);
    else if (_record.proposedEndType.is(CHOICE(ProposedType, months)))
        _proposedEndDate.setPeriodEndMonths(_record.date, count);
}

// Also answers for the entries of the rows, which pass their requests to the page; what is not the
// trainer goes to the base page.
qv::Page* BulkEventEditPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &_trainer)
        return selectTrainerPageFor(_trainer, _record.trainer);
    return EditPage::pageFor(entry, action, argument);
}

// A bulk event without a ticked row would save no student's event, so this is tested before the
// entries. The focus goes to the student grid, where the ticks are, before the message is shown.
bool BulkEventEditPage::check()
{
    if (_moduleEvents.anyPresent())
        return EditPage::check();
    setFocusGrid(&_studentGrid, false);
    _studentGrid.focusGrid();
    return showAttention(framework::localize(com::String("At lease one {Student} must be ticked!")));
}

// Copies the values entered once on the page into the students' events, and decides who is saved.
// A student with two modules of which one is present is marked for saving; with neither present,
// save stays false. afterSave acts on that mark, so this has to run first.
void BulkEventEditPage::afterStore()
{
    for (const com::Retained<Student>& student : _loader.students()) {
        EventAlter& event = student->event;
        event.modifiedBy.assign(_record.modifiedBy);
        event.type.assign(_record.type);
        event.date.assign(_record.date);
        event.trainer.assign(_record.trainer);
        event.subject.assign(_record.subject);
        event.comment.assign(_record.comment);
        // Cleared before the walk, because the loop can turn the mark on but not off: one from an
        // earlier save would stay set after the last tick was removed.
        student->save = false;
        fabrication::RecordChildren<EventAlter, EventAlter::Module>::Iterate walk(event.modules);
        while (EventAlter::Module* child = walk.next()) {
            child->proposedEndCount.assign(_record.proposedEndCount);
            child->proposedEndDate.assign(_record.proposedEndDate);
            child->proposedEndType.assign(_record.proposedEndType);
            student->save = student->save || child->record().isPresent();
        }
    }
}

// Works in the transaction it is given, so the students' events stand or fall with the bulk
// record. A student left without a present module has the event removed.
void BulkEventEditPage::afterSave(odbc::Transaction& transaction)
{
    for (const com::Retained<Student>& student : _loader.students()) {
        if (student->save) {
            // The link is set here and not in afterStore, because a new bulk record has its
            // identity once it is saved.
            student->event.bulk.storeIdentity(_record.identity());
            student->event.save(transaction);
        } else {
            student->event.remove(transaction);
        }
    }
}

// ---- The module grid ----------------------------------------------------------------------------

BulkEventEditPage::ModuleGrid::ModuleGrid(BulkEventEditPage& page)
    : GridEntry(page, com::String("{Module}"), 1), _page(page)
{}

// The link asks for no right, as adding a module changes just the page in memory; the right is
// asked at the save.
void BulkEventEditPage::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool)
{
    writer.setTitle(com::String("{Module|s}"));
    writer.link(fabrication::noRight(), com::String("Add {Module}"));
    writer.linkAction().bind(this, &ModuleGrid::addModuleClicked);
}

void BulkEventEditPage::ModuleGrid::writeGrid(fabrication::GridWriter& writer)
{
    if (_page._loader.modules().empty()) {
        writer.addRow();
        writer.writeTextCell(com::String("No {Module|s}."));
        return;
    }
    writer.addHeaderRow();
    writer.writeTextCell(com::String("{Module.identifier}"));
    writer.writeTextCell(com::String("{Module.name}"));
    for (const com::Retained<Module>& module : _page._loader.modules()) {
        // The row carries the module's identity, by which moduleReturned can select a module just
        // added.
        writer.addRowForIdentityAndObject(module->identity, module.get(), 0);
        writer.writeTextCell(module->identifier);
        writer.writeTextCell(module->name);
    }
}

// Two pickers serve here. For an intake, the modules come from its course and several can be
// chosen, so the answer is a set; for a group, a single module comes back in an identity.
// moduleReturned tells them apart by the type of the answer.
void BulkEventEditPage::ModuleGrid::addModuleClicked(qv::Link*)
{
    const com::String title("Add {} to {BulkEvent}");
    qv::Page* picker = nullptr;
    // Holds the answer object past the branch that makes it, until the picker has been started
    // with it.
    com::Retained<com::Object> answer;
    if (_page._record.intakeGroup.isNull()) {
        com::Retained<adt::Set<CourseModules>> chosen;
        chosen.adopt(new adt::Set<CourseModules>);
        IntakeRefer& intake = _page._record.intake;
        picker = SelectCourseModulesPage::create(
            var::Identity::create(intake.course.isNull() ? 0 : intake.course.identity()), chosen, title, false);
        answer = chosen.get();
    } else {
        var::Identity* chosen = var::Identity::create(0);
        picker = SelectModulePage::createForIntakeGroup(chosen, _page._record.intakeGroup.identity(), title, false);
        answer = chosen;
    }
    if (picker != nullptr)
        startPageWithReturn(picker, qv::Page::Completion(this, &ModuleGrid::moduleReturned), answer);
}

// Adds what was picked with present set to true, so newly made rows begin ticked, unlike those
// made during the load. An identity of 0 means nothing was picked. Of a single module the row is
// selected, provided that somebody is enrolled in it.
void BulkEventEditPage::ModuleGrid::moduleReturned(qv::Page*, com::Object* answer, bool&)
{
    if (auto* identity = dynamic_cast<var::Identity*>(answer)) {
        if (identity->identity() == 0)
            return;
        if (Module* item = _page.addModule(identity->identity(), true))
            selectItem(item->identity, 0);
    } else if (auto* chosen = dynamic_cast<adt::Set<CourseModules>*>(answer)) {
        // The set is two levels deep: a set of folders, each itself a set of module numbers.
        // Modules already on the page are simply found again by the loader.
        adt::Set<CourseModules>::Iterate folders(chosen);
        CourseModules* folder = nullptr;
        while (folders.next(folder)) {
            adt::Set<unsigned int>::Iterate modules(folder);
            unsigned int module = 0;
            while (modules.next(module))
                _page.addModule(std::int32_t(module), true);
        }
    } else {
        return;
    }
    // Reached also when a module matched nobody; an answer of another type, null included, returns
    // above without a refresh.
    _page.refresh();
}

// ---- The student grid ---------------------------------------------------------------------------

BulkEventEditPage::StudentGrid::StudentGrid(BulkEventEditPage& page)
    : GridEntry(page, com::String("{ModuleEnrolment}"), 0), _page(page)
{}

// Called by the grid and by its menu, whichever is written first; a filled option is left alone,
// so the user's choice lasts through later writes. A setting other than "identifier" counts as the
// order by name.
void BulkEventEditPage::StudentGrid::fillSortOption()
{
    if (sortOption.itemCount() > 0)
        return;
    sortOption.addItem(0, framework::localize(com::String("{Person.name}")));
    sortOption.addItem(1, framework::localize(com::String("{Student.identifier}")));
    com::String stored;
    stringSettingOr(stored, "sortBy", com::String("name"));
    // A stored identifier order is the order the students are shown in from the start.
    if (!stored.isNull() && std::string(stored.text()) == "identifier") {
        // Selected before the sort, because resortStudents asks the option which order to use.
        sortOption.selectByValue(1);
        _page.resortStudents();
    } else {
        sortOption.selectByValue(0);
    }
}

// No selection counts as 0, the order by name, so this can be asked before the option is filled.
int BulkEventEditPage::StudentGrid::sortValue() const
{
    return sortOption.isNothingSelected() ? 0 : sortOption.selectedValue();
}

// Saves the choice as a setting, then sorts and writes the page again. A third item in the option
// would need a branch here, as a value other than 0 or 1 throws.
void BulkEventEditPage::StudentGrid::sortChanged(qv::OptionMenu*)
{
    const int value = sortValue();
    if (value == 0)
        setStringSetting("sortBy", com::String("name"));
    else if (value == 1)
        setStringSetting("sortBy", com::String("identifier"));
    else
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
    _page.resortStudents();
    _page.refresh();
}

// Picks the module event rows out of the selected blocks. The plain rows that head a student carry
// no ModuleEvent, so the cast passes over them. The result is empty before the grid exists.
std::vector<BulkEventEditPage::ModuleEvent*> BulkEventEditPage::StudentGrid::selectedRows() const
{
    std::vector<ModuleEvent*> rows;
    if (grid() == nullptr)
        return rows;
    qv::Grid::IterateSelected walk(grid());
    qv::Block* block = nullptr;
    while (walk.nextBlock(block))
        if (auto* row = dynamic_cast<ModuleEvent*>(block->parameterObject()))
            rows.push_back(row);
    return rows;
}

// With one module the grid has a line per student. With more, a student gets a plain line with the
// name and status, then a line for each module. A student with no module events keeps the plain
// line in both layouts, so nobody drops out of sight.
void BulkEventEditPage::StudentGrid::writeGrid(fabrication::GridWriter& writer)
{
    fillSortOption();
    if (_page._loader.students().empty()) {
        writer.addRow();
        writer.writeTextCell(com::String("No {Student|s}."));
        return;
    }
    const bool single = _page._loader.modules().size() == 1;
    writer.addHeaderRow();
    for (const char* title : {"Name", "Status", "Start Date", "End Date", "Status"})
        writer.writeTextCell(com::String(title));
    if (_page._moduleType == CHOICE(ModuleEventType, trained))
        writer.writeTextCell(com::String("Training?"));
    else if (_page._moduleType == CHOICE(ModuleEventType, assessed))
        writer.writeTextCell(com::String("{Mark}"));
    for (const com::Retained<Student>& student : _page._loader.students()) {
        EventAlter& event = student->event;
        if (!single || event.modules.count() == 0) {
            writer.addPlainRowForIdentity(student->enrolment(), 1);
            writer.newCell();
            writeNames(writer, event.enrolment.student.identifier, event.enrolment.student.person.name);
            writer.writeTextCell(student->status);
            // Name, status and four empty cells make six, the five titles and the column for the
            // tick or mark.
            for (int cell = 0; cell < 4; ++cell)
                writer.writeTextCell(com::String());
        }
        fabrication::RecordChildren<EventAlter, EventAlter::Module>::Iterate walk(event.modules);
        while (EventAlter::Module* child = walk.next()) {
            ModuleEvent* row = _page._moduleEvents.find(child);
            // A module event is found by its address, so this fails if the loader made a row that
            // loadFinished has not yet taken.
            if (row == nullptr)
                throw e::Assertion("_page._moduleEvents.find(entry, alter)", __FILE__, __LINE__);
            writer.addRowForIdentityAndObject(child->moduleEnrolment.identity(), row, 0);
            writeRow(writer, *student, *row, single);
        }
    }
}

// Writes six columns in both layouts: the name and the status take two, or the module's name spans
// the same two, and dates, status and tick or mark follow. rewriteRow uses it as well, so a row
// written again matches those around it.
void BulkEventEditPage::StudentGrid::writeRow(fabrication::GridWriter& writer, Student& student, ModuleEvent& row,
                                              bool single)
{
    EventAlter::Module& child = row.child();
    if (single) {
        writer.newCell();
        writeNames(writer, student.event.enrolment.student.identifier, student.event.enrolment.student.person.name);
        writer.writeTextCell(student.status);
    } else {
        writer.newCellSpan(2, 1);
        writeNames(writer, child.moduleEnrolment.module.identifier, child.moduleEnrolment.module.name);
    }
    Display& shown = row.display;
    // A date that has not happened yet is shown as the proposed one in grey, for the start and the
    // end separately: a started module can have a normal start beside a grey end.
    if (shown.actualStartDate.isNull())
        writer.writeGreyedValueCell(shown.proposedStartDate);
    else
        writer.writeValueCell(shown.actualStartDate);
    if (shown.actualEndDate.isNull())
        writer.writeGreyedValueCell(shown.proposedEndDate);
    else
        writer.writeValueCell(shown.actualEndDate);
    // The order of the tests matters. In training without a mark shows a grey "Started", while in
    // training with a mark falls through to the next test and shows the mark. A status outside
    // these cases is shown as itself.
    if (shown.status.is(CHOICE(ModuleEnrolmentStatus, proposed)))
        writer.writeGreyedTextCell(com::String("Proposed"));
    else if (shown.status.is(CHOICE(ModuleEnrolmentStatus, training)) && shown.mark.isNull())
        writer.writeGreyedTextCell(com::String("Started"));
    else if (shown.status.isOneOf(CHOICE(ModuleEnrolmentStatus, training), CHOICE(ModuleEnrolmentStatus, assessed)))
        writer.writeValueCell(shown.mark);
    else
        writer.writeValueCell(shown.status);
    // The last cell depends on the module type: a tick for training, a mark picker for an
    // assessment row that is present. A row that is not present gets an empty cell, which keeps
    // the columns complete.
    if (_page._moduleType == CHOICE(ModuleEventType, trained))
        writer.writeFieldCell(row.tick);
    else if (_page._moduleType != CHOICE(ModuleEventType, assessed))
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
    else if (row.present())
        writer.writeFieldCell(row.mark);
    else
        writer.writeTextCell(com::String());
}

// Chooses the links by how many selected rows are present. With three selected and two present,
// both "Delete" and "Un-delete" are written; with three selected and none present, just
// "Un-delete"; with nothing selected, just "Delete".
void BulkEventEditPage::StudentGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    int selected = 0, present = 0;
    for (ModuleEvent* row : selectedRows()) {
        ++selected;
        present += row->present() ? 1 : 0;
    }
    writer.setTitle(com::String("{Student|s}"));
    if (_page._moduleType == CHOICE(ModuleEventType, assessed)) {
        writer.link(fabrication::noRight(), com::String("Bulk Entry"));
        writer.linkAction().bind(this, &StudentGrid::bulkEntryClicked);
        writer.setLinkEnabled({fabrication::rowsHighlighted(focused, present)});
    }
    if (selected == 0 || present > 0) {
        writer.link(fabrication::noRight(), com::String("Delete {ModuleEnrolment|s}?"));
        writer.linkAction().bind(this, &StudentGrid::excludeClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused, present)});
    }
    if (selected > present) {
        writer.link(fabrication::noRight(), com::String("Un-delete {ModuleEnrolment|s}?"));
        writer.linkAction().bind(this, &StudentGrid::includeClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    }
    fillSortOption();
    writer.option(com::String("Sort by"), sortOption);
    writer.optionAction().bind(this, &StudentGrid::sortChanged);
}

// Sets the present flag of the selected rows and brings the page into line with it. The flags are
// those that check and afterStore read, so the change takes effect at the next save.
void BulkEventEditPage::StudentGrid::markSelected(bool present)
{
    qv::Grid* shown = grid();
    if (shown == nullptr)
        return;
    // Worked out as in writeGrid, so that a rewritten row gets the same layout as the one it
    // replaces.
    const bool single = _page._loader.modules().size() == 1;
    const bool ticks = _page._moduleType == CHOICE(ModuleEventType, trained);
    {
        // Only the rows whose flag changes are written again, with one relayout of the page for
        // all of them: a page of a thousand students is not built again for a click.
        qv::ContentChanging changing(_page);
        com::AutoreleaseScope scope;
        qv::Grid::IterateSelected walk(shown);
        qv::Block* block = nullptr;
        while (walk.nextBlock(block)) {
            auto* row = dynamic_cast<ModuleEvent*>(block->parameterObject());
            if (row == nullptr || row->present() == present)
                continue;
            // The flag changes before the tick is refreshed and the row rewritten, since both show
            // what the record says.
            row->child().record().setPresent(present);
            row->tick.refresh();
            // A training row's tick shows the change itself; an assessment row gains or loses its
            // mark picker, and the focus row keeps the focus its picker may have held. The row is
            // selected again beside the others, not alone: the rows just deleted stay selected
            // for an "Un-delete".
            if (ticks)
                continue;
            if (!present && block == shown->focusRow()) {
                shown->setBlockSelected(block, true);
                shown->focusBlock(block);
            }
            rewriteRow(block, *row, single);
        }
    }
    // The links depend on the counts of present rows, which have just changed.
    refreshMenu();
}

// The fields are let go before the cells that hold them are replaced, so no entry keeps pointing
// to a field that is gone.
void BulkEventEditPage::StudentGrid::rewriteRow(qv::Block* block, ModuleEvent& row, bool single)
{
    eachEntryOf(row, [](fabrication::Entry& entry) { entry.releaseFields(); });
    row.releaseFields();
    fabrication::GridWriter::rewriteRow(
        *this, *block, [&](fabrication::GridWriter& writer) { writeRow(writer, *row.student(), row, single); });
}

// Gathers the marks of the present rows to give the box its first value. Selected rows that are
// not present take no part, and with fewer than two left the box does not open.
void BulkEventEditPage::StudentGrid::bulkEntryClicked(qv::Link*)
{
    com::Retained<BulkEventEditBulk> box;
    box.adopt(new BulkEventEditBulk());
    int present = 0;
    for (ModuleEvent* row : selectedRows())
        if (row->present()) {
            box->gather(row->child());
            ++present;
        }
    if (present < 2)
        return;
    _page.showLightboxForAnswer(box, qv::Lightbox::Completion(this, &StudentGrid::bulkEntryReturned), nullptr, nullptr);
}

// The box is the answer or, without one, the lightbox itself; a cancelled box changes nothing.
void BulkEventEditPage::StudentGrid::bulkEntryReturned(qv::Lightbox* shown, com::Object* answer, bool& accepted)
{
    auto* box = dynamic_cast<BulkEventEditBulk*>(answer != nullptr ? answer : shown);
    if (box == nullptr || !accepted)
        return;
    // Brings the picked mark from the field into values, which the loop below reads.
    box->store();
    // The selection is read again instead of being kept from the click. Rows already holding the
    // mark are skipped, so their pickers are not refreshed for nothing.
    for (ModuleEvent* row : selectedRows()) {
        if (!row->present() || row->child().mark.sameAs(box->values.mark))
            continue;
        row->child().mark.assign(box->values.mark);
        row->mark.refresh();
    }
    _page.setFocusGrid(this, false);
    _page.refresh();
}

// ---- The load -----------------------------------------------------------------------------------

BulkEventEditLoad::BulkEventEditLoad(BulkEventEditPage& page) : _page(&page) {}

void BulkEventEditLoad::dealloc()
{
    _progress.clear();
    _page.clear();
    EntryLightbox::dealloc();
}

// The progress display is kept for makeThread to pass on; the thread also works without one.
void BulkEventEditLoad::writeBody(fabrication::SectWriter& writer) { _progress = writer.writeProgress(); }

qv::Thread* BulkEventEditLoad::makeThread()
{
    // Asked at every build: the load runs once.
    if (_started)
        return nullptr;
    _started = true;
    // The thread's command, with a connection of its own for the whole load so that no statement
    // of it shares a connection with the GUI thread's, is taken here: the thread reads nothing of
    // the application.
    com::Retained<odbc::Command> command = Application::singleton()->queryCommand();
    // The thread is given the page, the progress and the command here, so it does not have to look
    // them up while it runs.
    return com::autorelease(new BulkEventEditLoadThread(this, _page, _progress, command));
}

// Turns the end of the thread into the lightbox's answer. Without a trace it is accepted, and the
// page's loadDone goes on from there; with one it is cancelled and an error page is pushed.
void BulkEventEditLoad::threadDidFinish(e::Trace* trace)
{
    if (trace == nullptr) {
        accept();
        return;
    }
    // cancel may drop the last reference to this lightbox, so one is held until the method ends.
    // The controller is fetched beforehand, as it may no longer be reachable from a closed
    // lightbox.
    com::Retained<BulkEventEditLoad> keep = this;
    qv::PageController* shownOn = controller();
    cancel();
    if (shownOn != nullptr)
        shownOn->pushPageOnFore(qv::Error::create(trace));
}

BulkEventEditLoadThread::BulkEventEditLoadThread(qv::Lightbox* lightbox, BulkEventEditPage* page,
                                                 com::Progress* progress, odbc::Command* command)
    : qv::Thread(lightbox), _page(page), _command(command)
{
    if (progress != nullptr)
        setProgress(progress);
}

void BulkEventEditLoadThread::dealloc()
{
    _command.clear();
    _page.clear();
    qv::Thread::dealloc();
}

// Fills the page's loader off the GUI thread. The page takes the rows from it in loadDone, after
// the thread has ended, so the two do not work on it at once. An exception is not caught here; a 0
// means the load went through.
std::int32_t BulkEventEditLoadThread::run(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    if (progress != nullptr)
        progress->addStep(com::String("Loading..."));
    _page->loader().load(*_command);
    return 0;
}

// ---- The bulk mark ------------------------------------------------------------------------------

BulkEventEditBulk::BulkEventEditBulk() : mark(*this, values.mark, values.mark.name) {}

BulkEventEditBulk::~BulkEventEditBulk() = default;

void BulkEventEditBulk::dealloc() { BulkLightbox::dealloc(); }

// Finds the mark that the rows have in common. The first row, met while the flag is set, gives its
// mark; a later row with another one empties it. Marks of A and A leave A, while A, B, A leave
// null, since the emptied value no longer equals the third.
void BulkEventEditBulk::gather(EventAlter::Module& row)
{
    if (flag()) {
        values.mark.assign(row.mark);
        clearFlag();
    } else if (!values.mark.sameAs(row.mark)) {
        values.mark.setNull();
    }
}

void BulkEventEditBulk::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form) { form.writeEntry(mark); }

// The mark is required, because bulkEntryReturned would assign an empty one to the selected rows.
// Other entries follow the base class.
bool BulkEventEditBulk::allowsNull(fabrication::Entry* entry)
{
    return entry != &mark && BulkLightbox::allowsNull(entry);
}

// ---- Registration -------------------------------------------------------------------------------

void registerBulkEventEditPages()
{
    PageFactories::addPage(BulkEventEditPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        // A number of 0 names no stored bulk event, so no page is made.
        if (given.number == 0)
            return nullptr;
        return BulkEventEditPage::create(var::Identity::create(given.number));
    });
    // Describes one way of opening a new bulk event: the factory name, whether the number is a
    // group or an intake, and whether it is for assessment or training. Another way needs a line
    // in the list below and no code of its own.
    struct Opener {
        const char* name;
        bool group;
        bool assessment;
    };
    for (const Opener& opener : {Opener{"BulkEventEditPage.openAssessmentForIntake", false, true},
                                 Opener{"BulkEventEditPage.openAssessmentForIntakeGroup", true, true},
                                 Opener{"BulkEventEditPage.openTrainingForIntake", false, false},
                                 Opener{"BulkEventEditPage.openTrainingForIntakeGroup", true, false}}) {
        // The opener is captured by copy: the factory is called later, when the list that the loop
        // runs over is gone.
        PageFactories::addPage(opener.name, [opener](const PageArguments& given) -> qv::Page* {
            if (given.number == 0)
                return nullptr;
            // A caller can hand in an identity of its own for the page to use; with none, or an
            // object of another type, a new one of 0 is made.
            auto* identity = dynamic_cast<var::Identity*>(given.object);
            if (identity == nullptr)
                identity = var::Identity::create(0);
            BulkEventEditPage::Item* moduleType =
                opener.assessment ? CHOICE(ModuleEventType, assessed) : CHOICE(ModuleEventType, trained);
            const com::String subject =
                opener.assessment ? EventTemplateCache::assessmentSubject() : EventTemplateCache::trainingSubject();
            if (opener.group)
                return BulkEventEditPage::createForIntakeGroup(identity, given.number, CHOICE(EventType, training),
                                                               moduleType, subject);
            return BulkEventEditPage::createForIntake(identity, given.number, CHOICE(EventType, training), moduleType,
                                                      subject);
        });
    }
}
