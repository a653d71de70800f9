/*
 * Asks whether an event is to be deleted, showing its main values and its module rows, and takes a
 * placement commencement's placement away with it. create() gives the identity to the page and
 * also keeps it in _kept, which writeQuestion() uses to filter the module grid. The item found by
 * eventType() decides the heading and the rights. The deletion hooks work as a pair inside the
 * transaction: beforeDelete() loads the placement and afterDeleteInTransaction() removes it, with
 * _placementLoaded carrying the decision between them.
 */
#include "Events/DeleteEventPage.h"

#include "Application/LinkRights.h"
#include "Events/EditEventPage.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/varVariable.h"

// Hangs the module reference beneath the enrolment reference, so the query can show and sort by
// the module that a row reaches through its enrolment.
DeleteEventPage::ModuleOfRow::ModuleOfRow(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column), module(*this, schema::column::ModuleEnrolment_module)
{}

// Sorting by name has the identifier as its second term, so two modules with the same name,
// identified A1 and B2, are listed with A1 first.
DeleteEventPage::Modules::Modules()
    : Query(schema::table::ModuleEvent), event(*this, schema::column::ModuleEvent_event),
      mark(*this, schema::column::ModuleEvent_mark),
      moduleEnrolment(*this, schema::column::ModuleEvent_moduleEnrolment),
      byIdentifier(*this, com::String("{Module.identifier}"), com::Atom::intern("identifier"),
                   fabrication::Sort::Identity),
      byName(*this, com::String("{Module.name}"), com::Atom::intern("name"), fabrication::Sort::Identity),
      _identifierTerm(byIdentifier, moduleEnrolment.module.identifier), _nameTerm(byName, moduleEnrolment.module.name),
      _nameIdentifier(byName, moduleEnrolment.module.identifier)
{}

DeleteEventPage::ModuleGrid::ModuleGrid(DeleteEventPage& page, Modules& query)
    : SimpleGridEntry(page, com::String("{ModuleEvent.moduleEnrolment}"), query, entryLinkRights(CHOICE(Entry, module)),
                      1, 0)
{
    addColumn(query.moduleEnrolment.module);
    addColumn(query.mark);
}

// The rights and the other arguments are left unused: this override writes the sort menu and
// nothing else.
void DeleteEventPage::ModuleGrid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights&, bool,
                                             int)
{
    writeSortMenu(writer);
}

DeleteEventPage::DeleteEventPage() : DeletePage(record, com::String("Delete {Event}?")), moduleGrid(*this, modules) {}

DeleteEventPage* DeleteEventPage::create(var::Identity* event)
{
    DeleteEventPage* page = com::autorelease(new DeleteEventPage());
    page->setIdentity(event);
    page->_kept = event;
    return page;
}

void DeleteEventPage::open(fabrication::EntryStart& caller, var::Identity* event)
{
    caller.startPageInProcess(create(event));
}

void DeleteEventPage::openThrough(fabrication::EntryStart& opener, var::Identity* event)
{
    opener.startPage(create(event));
}

void DeleteEventPage::dealloc()
{
    _kept.clear();
    DeletePage::dealloc();
}

framework::ModelOfChoiceItem* DeleteEventPage::eventType() const
{
    framework::ModelOfChoiceItem* type = nullptr;
    // The null test comes first because itemNumber() is read from the value. Callers get null both
    // for an event without a type and for a type number the schema does not hold.
    if (record.type.isNull() || !schema::EventType_->findItemByIdentity(type, record.type.itemNumber()))
        return nullptr;
    return type;
}

bool DeleteEventPage::mayDrop() const { return eventTypeRights(eventType()).drop == 0; }

fabrication::LinkRule DeleteEventPage::deleteRule()
{
    return fabrication::LinkRule(eventRight(eventType(), fabrication::Right::Delete))
        .greyedIf(isBulkMember(), com::String("The {Event} is one of a {BulkEvent}: delete it from the {BulkEvent}."));
}

void DeleteEventPage::beforeDelete(odbc::Transaction& transaction)
{
    // Both are reset before the early return, so an earlier attempt on the same page cannot make
    // afterDeleteInTransaction() remove a placement that this attempt did not load.
    _placementLoaded = false;
    placement.reset();
    if (!record.type.is(CHOICE(EventType, placementCommencement)) || record.placement.isNull())
        return;
    placement.loadInTransaction(transaction, record.placement.identity());
    _placementLoaded = true;
}

void DeleteEventPage::afterDeleteInTransaction(odbc::Transaction& transaction)
{
    // The placement goes after the event that refers to it, and in the same transaction. For other
    // event types, or a commencement without a placement, the flag is false and nothing more is
    // removed.
    if (_placementLoaded)
        placement.remove(transaction);
}

void DeleteEventPage::writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    EditEventPage::writeEnrolmentLines(form, record.enrolment);
    framework::ModelOfChoiceItem* type = eventType();
    const com::String title = type != nullptr ? framework::localize(type->title()) : com::String("");
    if (isBulkMember())
        form.writeHeading(com::String::formatted("Bulk %s", title.text()));
    else
        form.writeHeading(title);
    form.writeValueWithLabel(record.date);
    if (record.type.is(CHOICE(EventType, invoice)))
        form.writeValueWithLabel(record.invoice.number.number);
    if (record.type.is(CHOICE(EventType, placementCommencement)))
        form.writeReferValueWithLabel(record.placement.at);
    form.writeValueWithLabel(record.subject);
    form.closeBlock();
    section.subheading(com::String("{ModuleEvent.moduleEnrolment|s}"));
    // The query belongs to the page and outlives one writing of the question, so the previous
    // condition is cleared before the event is set again.
    modules.clear();
    modules.event.whereEquals(_kept ? _kept->identity() : 0);
    section.writeGridEntry(moduleGrid);
}
