/*
 * Edits, shows and deletes a single pre-event through three pages, whose static create functions
 * swap a null identity holder for one that holds 0. The open functions build a page this way and
 * hand it to the opener's startPageInProcess. The editor fills a new record from what its caller
 * passed once loading is done, and after a save it settles whether closing the page goes on to the
 * enrolment process. The view runs its own query while writing its body and keeps the event's type
 * for the print menu. The three pages write the same links to the body, student and course above
 * the event itself.
 */
#include "PreEnrolments/PreEventPages.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/Permissions.h"
#include "Enrolments/AddEnrolmentProcess.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "recordclasses/raw/RawPreEnrolment.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvLink.h"
#include "values/comClock.h"

#include "PreEnrolmentRights.h"

using preenrolments::holds;
using preenrolments::preEnrolmentRights;
using preenrolments::preEventDeleteRight;
using preenrolments::saveRight;

namespace {

std::int32_t signedInUser()
{
    // Without an application there is no user, so this gives 0, which afterLoad treats like a user
    // whose row cannot be loaded.
    Application* application = Application::singleton();
    return application != nullptr ? application->loginIdentity() : 0;
}

com::String typeTitle(const fabrication::ChoiceValue& type)
{
    // A type not yet set has no item to ask for a title, so the null test must come first; the
    // pages then show an empty heading.
    return type.isNull() ? com::String("") : framework::localize(type.itemTitle());
}

}  // namespace

// ---- The editor ---------------------------------------------------------------------------------

EditPreEventPage::EditPreEventPage()
    : EditPage(record, com::String("{Add} {PreEvent}")), dateEntry(*this, record.date),
      subjectEntry(*this, record.subject), commentEntry(*this, record.comment)
{}

EditPreEventPage* EditPreEventPage::create(var::Identity* identity)
{
    EditPreEventPage* page = com::autorelease(new EditPreEventPage());
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    return page;
}

EditPreEventPage* EditPreEventPage::createWithType(var::Identity* identity, var::Identity* preEnrolment,
                                                   framework::ModelOfChoiceItem* type)
{
    // The pre-enrolment and the type are only stored here and are first read in afterLoad, so they
    // have to be set before the page loads its record.
    EditPreEventPage* page = create(identity);
    page->_preEnrolment = preEnrolment;
    page->_type = type;
    return page;
}

EditPreEventPage* EditPreEventPage::createForTask(var::Identity* identity, var::Identity* preEnrolment,
                                                  var::Identity* task)
{
    // The type is left unset on purpose of the order in afterLoad: a held task is tested first
    // there and brings both the type and the subject with it.
    EditPreEventPage* page = create(identity);
    page->_preEnrolment = preEnrolment;
    page->_task = task;
    return page;
}

void EditPreEventPage::open(fabrication::EntryStart& opener, var::Identity* identity)
{
    opener.startPageInProcess(create(identity));
}

void EditPreEventPage::openWithType(fabrication::EntryStart& opener, var::Identity* identity,
                                    var::Identity* preEnrolment, framework::ModelOfChoiceItem* type)
{
    opener.startPageInProcess(createWithType(identity, preEnrolment, type));
}

void EditPreEventPage::openForTask(fabrication::EntryStart& opener, var::Identity* identity,
                                   var::Identity* preEnrolment, var::Identity* task)
{
    opener.startPageInProcess(createForTask(identity, preEnrolment, task));
}

void EditPreEventPage::dealloc()
{
    // The page lets go of its own holders before the base class takes the rest apart; the base
    // call stays last.
    _preEnrolment.clear();
    _task.clear();
    EditPage::dealloc();
}

void EditPreEventPage::afterLoad()
{
    EditPage::afterLoad();
    const std::int32_t user = signedInUser();
    // The modifier is replaced on each load, for an edit as well as for an add, so a save records
    // the person now signed in. With no user, or one whose row does not load, the field is null
    // rather than keeping the earlier modifier.
    if (user == 0 || !record.modifiedBy.loadReferred(user))
        record.modifiedBy.setNull();
    // An existing event keeps its creator, date, type and subject; the steps below are defaults
    // for a new one.
    if (!isAdding())
        return;
    if (user == 0 || !record.createdBy.loadReferred(user))
        record.createdBy.setNull();
    // A row gone since the caller chose it is a record not found, not our mistake.
    if (holds(_preEnrolment) && !record.enrolment.loadReferred(_preEnrolment->identity()))
        throw e::RecordNotFound();
    com::Clock today;
    today.setToday();
    record.date.storage().setClock(today);
    // A task wins over a type. For a task named "Collect forms" the new event gets the type
    // taskComplete and the subject "Collect forms"; given a type alone, the subject is that type's
    // localized title. With neither, both stay as loaded.
    if (holds(_task)) {
        // The task part of the record is marked present before the task is loaded into it; events
        // of other types go without this part.
        record.task.setPresent(true);
        if (!record.task.task.loadReferred(_task->identity()))
            throw e::RecordNotFound();
        record.type.setItem(CHOICE(PreEventType, taskComplete));
        record.subject.set(record.task.task.name.displayText());
    } else if (_type != nullptr) {
        record.type.setItem(_type);
        record.subject.set(framework::localize(record.type.itemTitle()));
    }
}

void EditPreEventPage::getTitle(com::String& title, com::String& detail)
{
    EditPage::getTitle(title, detail);
    detail = typeTitle(record.type);
}

void EditPreEventPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    _links.write(form, record.enrolment.reportTo, record.enrolment.student, record.enrolment.course);
    form.writeHeading(typeTitle(record.type));
    form.writeEntry(dateEntry);
    // The task is written as a value and not as an entry, so it can be seen but not changed here.
    // Events of other types have no task to show.
    if (record.type.is(CHOICE(PreEventType, taskComplete)))
        form.writeReferValueWithLabel(record.task.task);
    form.writeEntry(subjectEntry);
    form.writeEntry(commentEntry);
}

fabrication::LinkRule EditPreEventPage::saveRule() { return saveRight(isAdding()); }

void EditPreEventPage::afterSave(odbc::Transaction&)
{
    // A pre-enrolment already enrolled is not enrolled again when its finish is corrected.
    _startsEnrolment = false;
    // Only a finish that belongs to a pre-enrolment can lead to an enrolment; for other events the
    // flag stays false.
    if (!record.type.is(CHOICE(PreEventType, finished)) || record.enrolment.isNull())
        return;
    // The pre-enrolment is read again by its identity to see its enrolment column. If that is null
    // the flag becomes true; if an enrolment is already there it stays false. Nothing is started
    // here, because the save's transaction is still at hand: finish() acts on the flag.
    RawPreEnrolment preEnrolment;
    preEnrolment.load(record.enrolment.identity());
    _startsEnrolment = preEnrolment.enrolment.isNull();
}

void EditPreEventPage::finish()
{
    // What is needed after closing is gathered first: the opener, the pre-enrolment's identity and
    // the flag. EditPage::finish() ends this page, so its record should not be read after that
    // call.
    qv::Page* opener = nullptr;
    const bool opened = parentPage(opener);
    const std::int32_t preEnrolment = record.enrolment.isNull() ? 0 : record.enrolment.identity();
    const bool starts = _startsEnrolment && opened && preEnrolment != 0;
    // Holds on to the opener while this page closes, since the process is started from it
    // afterwards.
    com::Retained<qv::Page> keep = opener;
    EditPage::finish();
    if (starts)
        opener->startProcess(AddEnrolmentProcess::create(AddEnrolmentProcess::detailFromPreEnrolment(preEnrolment)));
}

// ---- The view -----------------------------------------------------------------------------------

ViewPreEventPage::DetailQuery::DetailQuery() : ModifiedByQuery(schema::table::PreEvent) {}

ViewPreEventPage::DetailQuery::~DetailQuery() = default;

// The task is no column of the pre-event. It is reached through the PreEventTask row whose event
// column points at this event, and from there by that row's task column.
ViewPreEventPage::PreEventQuery::PreEventQuery()
    : comment(*this, schema::column::PreEvent_comment), date(*this, schema::column::PreEvent_date),
      enrolment(*this, schema::column::PreEvent_enrolment), subject(*this, schema::column::PreEvent_subject),
      eventTask(*this, schema::column::PreEventTask_event), task(eventTask, schema::column::PreEventTask_task),
      type(*this, schema::column::PreEvent_type)
{}

ViewPreEventPage::PreEventQuery::~PreEventQuery() = default;

ViewPreEventPage::ViewPreEventPage() : ViewPage(com::String("{PreEvent}")) {}

ViewPreEventPage* ViewPreEventPage::create(var::Identity* identity, fabrication::PageContext* context)
{
    ViewPreEventPage* page = com::autorelease(new ViewPreEventPage());
    // The holder is never null from here on, so the body, the menu and the click handlers use it
    // without a test. The context is set only when given, and having one takes away the action
    // menu.
    page->_identity = identity != nullptr ? identity : var::Identity::create(0);
    if (context != nullptr)
        page->setContext(context);
    return page;
}

void ViewPreEventPage::open(fabrication::EntryStart& opener, var::Identity* identity, fabrication::PageContext* context)
{
    opener.startPageInProcess(create(identity, context));
}

void ViewPreEventPage::dealloc()
{
    _identity.clear();
    ViewPage::dealloc();
}

void ViewPreEventPage::writeBody(fabrication::SectWriter& section)
{
    // The query is local, so each writing of the body reads the row afresh and shows what an edit
    // has changed.
    PreEventQuery query;
    query.load(_identity->identity());
    loadHeader(query);
    _type = query.type.isNull() ? nullptr : query.type.item();
    _detail = typeTitle(query.type);
    fabrication::FormWriter form(section, false);
    _links.write(form, query.enrolment.reportTo, query.enrolment.student, query.enrolment.course);
    form.writeValueWithLabel(query.enrolment.startDate);
    form.writeHeading(_detail);
    form.writeValueWithLabel(query.date);
    if (query.type.is(CHOICE(PreEventType, taskComplete)))
        form.writeReferValueWithLabel(query.task);
    form.writeValueWithLabel(query.subject);
    form.writeValueWithLabel(query.comment);
}

void ViewPreEventPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    // Opened from a pre-enrolment page that has a context of its own, that page acts.
    if (pageContext() != nullptr)
        return;
    // Each linkAction() belongs to the link written just before it, so a link and its bind must
    // stay together and in this order.
    menu.link(preenrolments::preEnrolmentRight(fabrication::Right::Edit), com::String("Edit {PreEvent}"));
    menu.linkAction().bind(this, &ViewPreEventPage::editClicked);
    menu.link(preEventDeleteRight(), com::String("Delete {PreEvent}"));
    menu.linkAction().bind(this, &ViewPreEventPage::deleteClicked);
    // Uses the type that writeBody stored, so the menu depends on the body having been written
    // first.
    writePrintMenu(menu, "PreEvent", _type, _identity->identity());
}

void ViewPreEventPage::editClicked(qv::Link*)
{
    EditPreEventPage::open(*this, var::Identity::create(_identity->identity()));
}

void ViewPreEventPage::deleteClicked(qv::Link*)
{
    startPage(DeletePreEventPage::create(var::Identity::create(_identity->identity())));
}

// ---- The delete page ----------------------------------------------------------------------------

DeletePreEventPage::DeletePreEventPage() : DeletePage(record, com::String("Delete {PreEvent}?")) {}

DeletePreEventPage* DeletePreEventPage::create(var::Identity* identity)
{
    DeletePreEventPage* page = com::autorelease(new DeletePreEventPage());
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    return page;
}

void DeletePreEventPage::open(fabrication::EntryStart& opener, var::Identity* identity)
{
    opener.startPageInProcess(create(identity));
}

void DeletePreEventPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    // The question shows enough of the event to recognise it: its links, the start date, the type,
    // the date and the subject.
    _links.write(form, record.enrolment.reportTo, record.enrolment.student, record.enrolment.course);
    form.writeValueWithLabel(record.enrolment.startDate);
    form.writeHeading(typeTitle(record.type));
    form.writeValueWithLabel(record.date);
    form.writeValueWithLabel(record.subject);
}

fabrication::LinkRule DeletePreEventPage::deleteRule() { return preEventDeleteRight(); }

// A pre-enrolment's event is part of it: seen by the right to view pre-enrolments.
fabrication::Right ViewPreEventPage::pageRight()
{
    return entryRight(schema::item::Entry_preEnrolment, fabrication::Right::View);
}
