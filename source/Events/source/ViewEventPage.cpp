/*
 * Builds the view page of one event. Each build of the body loads the event by its identity, keeps
 * its type and the identities of its bulk event, enrolment and student, writes the enrolment rows,
 * and hands the rest to a delegate chosen by the event type. The menus and link actions work from
 * those kept values, so they speak of the event as the last body found it. The query classes at
 * the top give the event, its modules and its units of study, together with the sorts that the
 * grids offer.
 */
#include "Events/ViewEventPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Events/EventPrinting.h"
#include "Events/ViewEventDelegate.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/EntryPage.h"
#include "entries/FormWriter.h"
#include "entries/LinkNumber.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/SqlSelect.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"
#include "values/varVariable.h"

// ---- The event ----------------------------------------------------------------------------------

ViewEventQuery::ViewEventQuery()
    : ModifiedByQuery(schema::table::Event), academicTranscript(*this, schema::column::AcademicTranscript_event),
      academicTranscriptNumber(academicTranscript, schema::column::AcademicTranscript_number),
      administrationPayment(*this, schema::column::AdministrationPayment_event),
      archiveBox(*this, schema::column::Event_archiveBox), assignTrainer(*this, schema::column::Event_assignTrainer),
      statementOfAttendance(*this, schema::column::StatementOfAttendance_event),
      statementOfAttendanceNumber(statementOfAttendance, schema::column::StatementOfAttendance_number),
      bulk(*this, schema::column::Event_bulk), bulkIntakeGroup(bulk, schema::column::BulkEvent_intakeGroup),
      cancellationReason(*this, schema::column::Event_cancellationReason),
      certificate(*this, schema::column::Certificate_event),
      certificateNumber(certificate, schema::column::Certificate_number), comment(*this, schema::column::Event_comment),
      completionType(*this, schema::column::Event_completionType), date(*this, schema::column::Event_date),
      enrolment(*this, schema::column::Event_enrolment), letter(*this, schema::column::Letter_event),
      letterType(letter, schema::column::Letter_type),
      letterTypeNotSentSince(letterType, schema::column::LetterType_notSentSince),
      statementOfParticipation(*this, schema::column::StatementOfParticipation_event),
      statementOfParticipationNumber(statementOfParticipation, schema::column::StatementOfParticipation_number),
      placement(*this, schema::column::Event_placement), placementHours(*this, schema::column::PlacementHours_event),
      placementHoursHours(placementHours, schema::column::PlacementHours_hours),
      proposedCommencementDate(*this, schema::column::Event_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Event_proposedCompletionDate),
      refresherLetter(*this, schema::column::RefresherLetter_event),
      refresherLetterPrimary(refresherLetter, schema::column::RefresherLetter_primary),
      refresherLetterPrimaryEvent(refresherLetterPrimary, schema::column::RefresherLetter_event),
      sentCount(*this, schema::column::Sent_sent), sent(*this, schema::column::Sent_event),
      sentEvent(sent, schema::column::Sent_sent), sentEventDate(sentEvent, schema::column::Event_date),
      sentEventType(sentEvent, schema::column::Event_type), sentEventSubject(sentEvent, schema::column::Event_subject),
      subject(*this, schema::column::Event_subject),
      statementOfAttainment(*this, schema::column::StatementOfAttainment_event),
      statementOfAttainmentIsInterim(statementOfAttainment, schema::column::StatementOfAttainment_isInterim),
      statementOfAttainmentNumber(statementOfAttainment, schema::column::StatementOfAttainment_number),
      eventTask(*this, schema::column::EventTask_event), eventTaskTask(eventTask, schema::column::EventTask_task),
      trainer(*this, schema::column::Event_trainer), type(*this, schema::column::Event_type)
{}

ViewEventQuery::~ViewEventQuery() = default;

// Writes two sort terms so that nulls lead in both directions. The values 2, null and 1 come out
// as null, 1, 2 ascending and as null, 2, 1 descending.
void SortByNullsFirst::write(fabrication::SqlSelect& select, odbc::Command& command, std::uint16_t& parameter,
                             bool& first)
{
    begin(select, first);
    select.appendText("CASE WHEN ");
    // The column is referred to twice, in the CASE and as a term of its own, and both calls pass
    // the same parameter counter on, so the second carries on from where the first left it.
    value().columnReference(select, command, parameter);
    select.appendText(" IS NULL THEN 0 ELSE 1 END, ");
    value().columnReference(select, command, parameter);
    // DESC belongs to the second term only. On the CASE term it would move the nulls to the end.
    if (descending())
        select.appendText(" DESC");
}

// ---- The module and unit-of-study lines ---------------------------------------------------------

ViewEventModuleEnrolmentRefer::ViewEventModuleEnrolmentRefer(fabrication::ValueContainer& container,
                                                             framework::ModelOfTableRefer* column)
    : ReferValue(container, column), folder(this, schema::column::ModuleEnrolment_folder),
      module(this, schema::column::ModuleEnrolment_module),
      moduleDate(this, schema::column::ModuleEnrolment_moduleDate),
      scheduledHours(this, schema::column::ModuleEnrolment_scheduledHours)
{}

ViewEventModuleEnrolmentRefer::~ViewEventModuleEnrolmentRefer() = default;

// Both sorts name the type and the folder sequence before the identifier or name. That order keeps
// the modules of a folder next to each other, which writeModules needs for its folder rows. The
// name sort ends with the identifier, so modules of equal name still come in a settled order.
ViewEventModules::ViewEventModules()
    : Query(schema::table::ModuleEvent), attendedHours(*this, schema::column::ModuleEvent_attendedHours),
      event(*this, schema::column::ModuleEvent_event), mark(*this, schema::column::ModuleEvent_mark),
      moduleEnrolment(*this, schema::column::ModuleEvent_moduleEnrolment),
      folderSequence(moduleEnrolment.folder, schema::column::CourseFolder_sequence),
      proposedEndCount(*this, schema::column::ModuleEvent_proposedEndCount),
      proposedEndDate(*this, schema::column::ModuleEvent_proposedEndDate),
      proposedEndType(*this, schema::column::ModuleEvent_proposedEndType),
      proposedStartDate(*this, schema::column::ModuleEvent_proposedStartDate),
      type(*this, schema::column::ModuleEvent_type),
      byIdentifier(*this, com::String("{Module.identifier}"), com::Atom::intern("identifier")),
      byIdentifierType(byIdentifier, type), byIdentifierFolder(byIdentifier, folderSequence),
      byIdentifierCode(byIdentifier, moduleEnrolment.module.identifier),
      byName(*this, com::String("{Module.name}"), com::Atom::intern("name")), byNameType(byName, type),
      byNameFolder(byName, folderSequence), byNameName(byName, moduleEnrolment.module.name),
      byNameCode(byName, moduleEnrolment.module.identifier)
{}

ViewEventModules::~ViewEventModules() = default;

// The units have no folders, so their sorts start directly with the identifier or the name; equal
// names are ordered by identifier.
ViewEventUnitsOfStudy::ViewEventUnitsOfStudy()
    : Query(schema::table::UnitOfStudyEvent), censusDate(*this, schema::column::UnitOfStudyEvent_censusDate),
      event(*this, schema::column::UnitOfStudyEvent_event), mark(*this, schema::column::UnitOfStudyEvent_mark),
      proposedEndDate(*this, schema::column::UnitOfStudyEvent_proposedEndDate),
      proposedStartDate(*this, schema::column::UnitOfStudyEvent_proposedStartDate),
      unitOfStudyEnrolment(*this, schema::column::UnitOfStudyEvent_unitOfStudyEnrolment),
      byIdentifier(*this, com::String("{UnitOfStudy.identifier}"), com::Atom::intern("identifier")),
      byIdentifierCode(byIdentifier, unitOfStudyEnrolment.unitOfStudy.identifier),
      byName(*this, com::String("{UnitOfStudy.name}"), com::Atom::intern("name")),
      byNameName(byName, unitOfStudyEnrolment.unitOfStudy.name),
      byNameCode(byName, unitOfStudyEnrolment.unitOfStudy.identifier)
{}

ViewEventUnitsOfStudy::~ViewEventUnitsOfStudy() = default;

// ---- The page -----------------------------------------------------------------------------------

namespace viewevent {

// Gives null both for an event without a type and for a number the schema does not know. The page
// keeps the result in _type, and the menus and the print action test it for null.
framework::ModelOfChoiceItem* eventTypeOf(const fabrication::ChoiceValue& value)
{
    framework::ModelOfChoiceItem* item = nullptr;
    // The null test stands first, so the item number is read only from a value that has one.
    if (value.isNull() || !schema::EventType_->findItemByIdentity(item, value.itemNumber()))
        return nullptr;
    return item;
}

// The page a link of the enrolment rows opens, with the identity of its row.
class ReferredPage : public com::Object {
public:
    ReferredPage(const char* pageName, std::int32_t row, framework::ModelOfChoiceItem* rights, const char* link)
        : name(pageName), identity(row), entry(rights), caption(link)
    {}
    // Only the pointer is kept, so the text must outlive the link. The callers in writeBody pass
    // string literals, which do.
    const char* name;
    // 0 means that there is no row to open; viewReferred then does nothing.
    std::int32_t identity;
    // The schema's item, which outlives the page.
    framework::ModelOfChoiceItem* entry;
    // Kept as a bare pointer like the name, with the same condition on its lifetime.
    const char* caption;
};

}  // namespace viewevent

ViewEventPage::ModuleGrid::ModuleGrid(ViewEventPage& page) : GridEntry(page, com::String("{Module|s}"), 1) {}

// The sort entry and the unit grid are given the page's own queries, so the option a user changes
// and the query it sorts belong to the same page.
ViewEventPage::ViewEventPage(var::Identity* event, fabrication::PageContext* context)
    : ViewPage(com::String("{Event}")), _event(event), _moduleSort(*this, _modules), _mainGrid(*this),
      _scheduledGrid(*this), _trainedGrid(*this), _assessedGrid(*this), _withdrawnGrid(*this), _unitGrid(*this, _units)
{
    // A page made without a context keeps none, and that is what lets writeActionMenu write its
    // links.
    if (context != nullptr)
        setContext(context);
}

// The page is handed to the autorelease pool, so a caller that wants it beyond the pool's life
// must retain it.
ViewEventPage* ViewEventPage::create(var::Identity* event, fabrication::PageContext* context)
{
    return com::autorelease(new ViewEventPage(event, context));
}

void ViewEventPage::open(fabrication::EntryStart& opener, var::Identity* event, fabrication::PageContext* context)
{
    opener.startPageInProcess(create(event, context));
}

// The delegate goes first, while the page's queries and grids that it may refer to still exist;
// the invoice notice view, for one, is built on the page's unit query. The base comes last, as the
// page is not to be used after it.
void ViewEventPage::dealloc()
{
    _delegate.clear();
    _event.clear();
    // Not released: the type is an item of the schema, which the page only points to.
    _type = nullptr;
    ViewPage::dealloc();
}

// Leaves the text as it was given when no type has been loaded.
void ViewEventPage::detail(com::String& out)
{
    if (_type != nullptr)
        out = framework::localize(_type->title());
}

void ViewEventPage::setDelegate(ViewEventDelegate* delegate) { _delegate = delegate; }

// Lets go of the delegate only if it is the one in use, so a late call from a replaced delegate
// cannot remove its successor. The next build of the body then chooses a new one.
void ViewEventPage::dropDelegate(ViewEventDelegate* delegate)
{
    if (delegate == nullptr || _delegate.get() != delegate)
        return;
    // A delegate may call this from one of its own methods. The extra reference keeps it alive
    // until the pool drains; without it, clearing could destroy the object whose method is still
    // running.
    com::autorelease(com::retain(delegate));
    _delegate.clear();
}

// The factory attaches the delegate to the page itself and hands nothing back, which is why
// writeBody looks at _delegate afterwards.
void ViewEventPage::chooseDelegate() { ViewEventDelegate::factoryFor(_type)(*this, _type); }

// The row is passed apart from the shown value because the two can differ: the student line shows
// the person but opens the page with the identity of the student.
void ViewEventPage::writeReferLink(fabrication::FormWriter& form, fabrication::ReferValue& value, const char* pageName,
                                   std::int32_t row, framework::ModelOfChoiceItem* entry, const char* caption)
{
    form.writeValueLink(entryRight(entry, fabrication::Right::View), value, com::String(caption));
    qv::Link* link = nullptr;
    // The action and its parameter go to the link just written. If the form has no last link, or
    // it is not a qv::Link, the value stays without an action.
    if (form.lastLink() != nullptr && form.lastLink()->asLink(link)) {
        link->action().bind(this, &ViewEventPage::viewReferred);
        link->setParameterObject(com::autorelease(new viewevent::ReferredPage(pageName, row, entry, caption)));
    }
}

void ViewEventPage::writeBody(fabrication::SectWriter& section)
{
    // The load comes first because all the fields set below are read from the loaded row, and the
    // choice of the delegate needs the type among them.
    _query.load(_event->identity());
    loadHeader(_query);
    // 0 stands for an event that is not part of a bulk event; writeActionMenu decides by it which
    // links to show.
    _bulk = _query.bulk.isNull() ? 0 : _query.bulk.identity();
    _enrolment = _query.enrolment.identity();
    _student = _query.enrolment.student.identity();
    _type = viewevent::eventTypeOf(_query.type);
    // The delegate stays across refreshes with whatever state it holds. It is chosen on the first
    // build and again after dropDelegate.
    if (!_delegate)
        chooseDelegate();
    // Catches a factory that attached nothing, and a delegate kept from an earlier build when the
    // event now loaded has another type.
    if (_delegate == nullptr || _type != _delegate->type())
        throw e::Assertion("_type==_delegate->type()", __FILE__, __LINE__);

    fabrication::FormWriter form(section, false);
    EnrolmentRefer& enrolment = _query.enrolment;
    // The body the student reports to is a row of the training organisation's.
    form.writeLabelOf(enrolment.reportTo);
    writeReferLink(form, enrolment.reportTo, "ViewReportToPage", enrolment.reportTo.identity(),
                   CHOICE(Entry, trainingOrganisation), "View {ReportTo}");
    form.writeLabelOf(enrolment.student);
    form.writeInlineValue(enrolment.student.identifier);
    // The link is given the identity of the student, not of the person whose name it carries.
    writeReferLink(form, enrolment.student.person, "ViewStudentPage", enrolment.student.identity(),
                   CHOICE(Entry, student), "View {Student}");
    form.writeLabelOf(enrolment.course);
    writeReferLink(form, enrolment.course, "ViewCoursePage", enrolment.course.identity(), CHOICE(Entry, course),
                   "View {Course}");
    form.writeValueWithLabel(enrolment.enrolmentDate);
    // The delegate may drop itself while it writes; it lives until the pool drains.
    com::Retained<ViewEventDelegate> delegate = _delegate;
    // Called through the local reference, so the object outlives the call even if _delegate is
    // cleared meanwhile.
    delegate->write(section, form);
}

// Answers for the type that the last build loaded, so it has a meaning only once writeBody has
// run.
const PermissionEntry& ViewEventPage::rights() const
{
    return Application::singleton()->permissions().eventPermission(_type);
}

fabrication::Right ViewEventPage::typeRight(fabrication::Right::Access access) const
{
    return eventRight(_type, access);
}

void ViewEventPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // A page opened within a context gets none of these links, and neither does one whose event
    // type is unknown.
    if (pageContext() != nullptr || _type == nullptr)
        return;
    // An event of a bulk event is changed through that bulk event, so its links take the place of
    // the single event's edit and delete. With _bulk at 12, all three start their page with the
    // number 12.
    if (_bulk == 0) {
        writer.link(typeRight(fabrication::Right::Edit), com::String("Edit {Event}"));
        // linkAction speaks of the link written just before, so each bind must follow its own link
        // directly.
        writer.linkAction().bind(this, &ViewEventPage::editEvent);
        writer.link(typeRight(fabrication::Right::Delete), com::String("Delete {Event}"));
        writer.linkAction().bind(this, &ViewEventPage::deleteEvent);
    } else {
        // Viewing the bulk event follows the edit right of the type, as the bulk pages do.
        writer.link(typeRight(fabrication::Right::Edit), com::String("View {BulkEvent}"));
        writer.linkAction().bind(this, &ViewEventPage::viewBulkEvent);
        writer.link(typeRight(fabrication::Right::Edit), com::String("Edit {BulkEvent}"));
        writer.linkAction().bind(this, &ViewEventPage::editBulkEvent);
        writer.link(typeRight(fabrication::Right::Delete), com::String("Delete {BulkEvent}"));
        writer.linkAction().bind(this, &ViewEventPage::deleteBulkEvent);
    }
    // The six document types print their document: an event shows the link of its own type only.
    if (Parchment::forEventType(_type) != nullptr) {
        writer.linkFormat(typeRight(fabrication::Right::View), "Print {EventType.%s}", _type->name()->text());
        writer.linkAction().bind(this, &ViewEventPage::printDocument);
    }
    // These come for single and bulk events alike, and take the enrolment and student that
    // writeBody kept.
    writePrintMenu(writer, "Event", _type, _event->identity());
    writePrintMenu(writer, "Enrolment", _enrolment);
    writePrintMenu(writer, "Student", _student);
}

void ViewEventPage::writeOptionsMenu(fabrication::MenuWriter& writer)
{
    // Without a delegate, as before the first build or after it was dropped, the menu gets no
    // options.
    if (_delegate)
        _delegate->writeMenu(writer);
}

// ---- Link actions -------------------------------------------------------------------------------

void ViewEventPage::startNamed(const char* name, std::int32_t number, bool asChild)
{
    PageArguments arguments;
    arguments.number = number;
    // Of the actions here only deleteEvent takes the page branch; the others go through
    // makeProcess. The name must be one that PageFactories knows for the branch taken.
    if (asChild)
        startPage(PageFactories::makePage(name, arguments));
    else
        startProcess(PageFactories::makeProcess(name, arguments));
}

void ViewEventPage::editEvent(qv::Link*) { startNamed("EditEventPage", _event->identity(), false); }

void ViewEventPage::deleteEvent(qv::Link*) { startNamed("DeleteEventPage", _event->identity(), true); }

// Viewing the bulk event follows the edit right of the type, as its link does.
void ViewEventPage::viewBulkEvent(qv::Link*) { startNamed("BulkEventViewPage", _bulk, false); }

// The bulk actions use the number kept by the last build. Their links are written only when it is
// not 0, so these methods do not test it again.
void ViewEventPage::editBulkEvent(qv::Link*) { startNamed("BulkEventEditPage", _bulk, false); }

void ViewEventPage::deleteBulkEvent(qv::Link*) { startNamed("BulkEventDeletePage", _bulk, false); }

void ViewEventPage::printDocument(qv::Link*)
{
    // The type is tested again here because the action runs on its own, later than the menu that
    // wrote its link.
    if (_type == nullptr)
        return;
    printEventByKind(*this, _event->identity(), _type);
}

// The number carries the enrolment and the object carries the event, the reverse of what the edit
// link might suggest, where the number is the event.
void ViewEventPage::sendEvent(qv::Link*)
{
    PageArguments arguments;
    arguments.number = _enrolment;
    arguments.object = _event.get();
    startProcess(PageFactories::makeProcess("EditEventPage.openSend", arguments));
}

// The link's number is the identity of the sending event. A missing link or a number of 0 opens
// nothing.
void ViewEventPage::viewSentEvent(qv::Link* link)
{
    const int sending = link != nullptr ? fabrication::linkNumber(link) : 0;
    if (sending == 0)
        return;
    // Opened without a context, so the sending event's page shows its own action links.
    startPageInProcess(create(var::Identity::create(sending), nullptr));
}

void ViewEventPage::viewReferred(qv::Link* link)
{
    // The cast gives null for a link without a parameter object and for an object of another
    // class, and both end the action quietly.
    auto* referred = link != nullptr ? dynamic_cast<viewevent::ReferredPage*>(link->parameterObject()) : nullptr;
    if (referred == nullptr)
        return;
    if (referred->identity != 0)
        startNamed(referred->name, referred->identity, false);
}

// Asked once the event is loaded: the right of its type.
fabrication::Right ViewEventPage::pageRight() { return eventRight(_type, fabrication::Right::View); }
