#include "Enrolments/DeleteEnrolmentPage.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Events/DeleteEventPage.h"
#include "Events/ViewEventPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvLink.h"

// ---- The event grid -------------------------------------------------------------------------------

DeleteEnrolmentPage::EventGrid::Events::ModuleEvents::ModuleEvents(Events& events)
    : SubQuery(events, schema::column::ModuleEvent_event)
{}

DeleteEnrolmentPage::EventGrid::Events::Events()
    : Query(schema::table::Event), date(*this, schema::column::Event_date),
      enrolment(*this, schema::column::Event_enrolment), subject(*this, schema::column::Event_subject),
      type(*this, schema::column::Event_type), moduleEvents(*this),
      byDate(*this, com::String("{Event.date}"), com::Atom::intern("date"), fabrication::Sort::Identity, true),
      _dateTerm(byDate, date, true)
{}

DeleteEnrolmentPage::EventGrid::Events::~Events() = default;

DeleteEnrolmentPage::EventGrid::EventGrid(DeleteEnrolmentPage& page)
    : SimpleGridEntry(page, com::String("{Event}"), events, fabrication::GridLinkRights::allLinks, 1, 0)
{
    addColumn(events.date);
    addColumn(events.subject);
}

bool DeleteEnrolmentPage::EventGrid::rowObject(com::Object*& out)
{
    out = events.type.item();
    return out != nullptr;
}

const fabrication::GridLinkRights& DeleteEnrolmentPage::EventGrid::linkRights()
{
    com::Object* object = nullptr;
    auto* type = selectedObject(object) ? dynamic_cast<framework::ModelOfChoiceItem*>(object) : nullptr;
    _rights = eventLinkRights(type);
    return _rights;
}

void DeleteEnrolmentPage::EventGrid::writeLinks(fabrication::MenuWriter& writer,
                                                const fabrication::GridLinkRights& rights, bool focused,
                                                int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

void DeleteEnrolmentPage::EventGrid::viewRecord(var::Identity* identity)
{
    refuseDenied(fabrication::GridLinkRights::View);
    if (identity != nullptr && identity->identity() != 0)
        ViewEventPage::open(*this, identity, dynamic_cast<fabrication::PageContext*>(pageContext()));
}

void DeleteEnrolmentPage::EventGrid::deleteRecord(var::Identity* identity)
{
    refuseDenied(fabrication::GridLinkRights::Delete);
    if (identity != nullptr && identity->identity() != 0)
        DeleteEventPage::open(*this, identity);
}

// ---- The module grid ------------------------------------------------------------------------------

void DeleteEnrolmentPage::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    writeViewLink(writer, focused, false);
    writeDeleteItemLink(writer, focused);
}

void DeleteEnrolmentPage::ModuleGrid::deleteItem(var::Identity* identity)
{
    if (identity == nullptr || identity->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = identity->identity();
    startPageForItem(identity, PageFactories::makePage("DeleteModuleEnrolmentPage", arguments));
}

// ---- The enrolment as the in-use listing reads it -------------------------------------------------

DeleteEnrolmentPage::EnrolmentQuery::EnrolmentQuery()
    : Query(schema::table::Enrolment), commencementDate(*this, schema::column::Enrolment_commencementDate),
      completionDate(*this, schema::column::Enrolment_completionDate), course(*this, schema::column::Enrolment_course),
      defaultFunding(*this, schema::column::Enrolment_defaultFunding),
      employer(*this, schema::column::Enrolment_employer),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate), program(*this, schema::column::Enrolment_program),
      proposedCommencementDate(*this, schema::column::Enrolment_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Enrolment_proposedCompletionDate),
      recentDate(*this, schema::column::Enrolment_recentDate), reportTo(*this, schema::column::Enrolment_reportTo),
      school(*this, schema::column::Enrolment_school), status(*this, schema::column::Enrolment_status),
      student(*this, schema::column::Enrolment_student), trainer(*this, schema::column::Enrolment_trainer)
{}

DeleteEnrolmentPage::EnrolmentQuery::~EnrolmentQuery() = default;

// ---- The page -------------------------------------------------------------------------------------

DeleteEnrolmentPage::DeleteEnrolmentPage()
    : DeletePage(record, com::String("Delete {Enrolment}?")), eventGrid(*this), moduleGrid(*this),
      _avetmissEnrolmentGoes(record, avetmissEnrolment, avetmissEnrolment.enrolment),
      _avetmissErrorGoes(record, avetmissError, avetmissError.enrolment)
{}

DeleteEnrolmentPage* DeleteEnrolmentPage::create(var::Identity* identity, com::Object* context)
{
    auto* page = com::autorelease(new DeleteEnrolmentPage());
    page->_identity = identity != nullptr ? identity : var::Identity::create(0);
    page->setIdentity(page->_identity);
    if (auto* given = dynamic_cast<fabrication::PageContext*>(context))
        page->setContext(given);
    return page;
}

void DeleteEnrolmentPage::dealloc()
{
    _identity.clear();
    DeletePage::dealloc();
}

void DeleteEnrolmentPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeReferValueWithLabel(record.student);
    form.writeReferValueWithLabel(record.reportTo);
    form.writeReferValueWithLabel(record.course);
    form.writeValueWithLabel(record.enrolmentDate);
    form.writeValueWithLabel(record.commencementDate);
    form.writeValueWithLabel(record.completionDate);
}

void DeleteEnrolmentPage::beforeDelete(odbc::Transaction& transaction)
{
    // The default funding is one of the enrolment's own fundings, which go as its children next.
    record.defaultFunding.setNull();
    record.updateValue(transaction, record.defaultFunding);
}

void DeleteEnrolmentPage::writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                                     const com::String&)
{
    const std::int32_t enrolment = _identity->identity();
    EnrolmentQuery loaded;
    loaded.Where::clear();
    loaded.addIdentityEquals(enrolment);
    loaded.select(1);
    const std::int32_t course = loaded.fetch() ? loaded.course.identity() : 0;
    loaded.close();
    writeQuestion(section, form);
    form.closeBlock();
    moduleGrid.folders.Where::clear();
    moduleGrid.folders.course.whereEquals(course);
    moduleGrid.items.Where::clear();
    moduleGrid.items.enrolment.whereEquals(enrolment);
    EventGrid::Events& events = eventGrid.events;
    events.Where::clear();
    events.addReferEquals(events.enrolment, enrolment);
    events.moduleEvents.Where::clear();
    events.addSubQueryNotExists(events.moduleEvents);
    // Held by a row of neither list, such as the pre-enrolment it was made from: that row is named
    // in words, with the way to it, and a list is shown only where it holds rows, since an empty
    // one under "Unable to delete while these ... exist." says what is not so.
    // (A module enrolment or an event holds the enrolment by a reference to it or to one of its own
    // rows, a funding.)
    const framework::ModelOfTableField* holder = holdingReference();
    const framework::ModelOfTable* holding = holder != nullptr ? holder->table() : nullptr;
    const bool listed =
        holding == nullptr || holding == schema::table::ModuleEnrolment || holding == schema::table::Event;
    if (!listed) {
        section.heading(com::String("Unable to delete while record is in use"));
        section.writeFormat("Record in use by %s.", holderInWords().text());
        section.endParagraph();
        if (holder == schema::column::PreEnrolment_enrolment)
            writePreEnrolmentLink(section, enrolment);
    }
    if (listed || moduleGrid.items.count() > 0) {
        section.heading(com::String(ModulesHeading));
        section.writeGridEntry(moduleGrid);
    }
    if (listed || events.count() > 0) {
        section.heading(com::String(EventsHeading));
        section.writeGridEntry(eventGrid);
    }
}

void DeleteEnrolmentPage::writePreEnrolmentLink(fabrication::SectWriter& section, std::int32_t enrolment)
{
    PreEnrolmentQuery made;
    made.addReferEquals(made.enrolment, enrolment);
    made.select(1);
    _preEnrolment = made.fetch() ? made.identity() : 0;
    made.close();
    if (_preEnrolment == 0)
        return;
    section.writeCText("It was made from that {PreEnrolment}, which names it as its {Enrolment}: ");
    section.writeLink(entryRight(CHOICE(Entry, preEnrolment), fabrication::Right::View), true,
                      com::String(ViewPreEnrolment), 0);
    if (qv::Link* link = section.lastLink())
        link->action().bind(this, &DeleteEnrolmentPage::preEnrolmentClicked);
    section.writeCText(".");
    section.endParagraph();
}

void DeleteEnrolmentPage::preEnrolmentClicked(qv::Link*)
{
    PageArguments arguments;
    arguments.number = _preEnrolment;
    arguments.object = pageContext();
    if (qv::Page* view = PageFactories::makePage("ViewPreEnrolmentPage", arguments))
        pushPage(view);
}

DeleteEnrolmentPage::PreEnrolmentQuery::PreEnrolmentQuery()
    : Query(schema::table::PreEnrolment), enrolment(*this, schema::column::PreEnrolment_enrolment)
{}

DeleteEnrolmentPage::PreEnrolmentQuery::~PreEnrolmentQuery() = default;

void registerDeleteEnrolmentPage()
{
    PageFactories::addPage(DeleteEnrolmentPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        if (given.number == 0)
            return nullptr;
        return DeleteEnrolmentPage::create(var::Identity::create(given.number), given.object);
    });
}

fabrication::LinkRule DeleteEnrolmentPage::deleteRule() { return entryRight("enrolment", fabrication::Right::Delete); }
