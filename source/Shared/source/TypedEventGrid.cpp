/*
 * Shows a grid of events in which one bound value gives the row's identity and another its type,
 * and the type decides the link rights. View, edit and delete all go through open. Inside a page
 * with a context, editing and deleting do nothing and the edit link is not written.
 */
#include "Shared/TypedEventGrid.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/varVariable.h"

TypedEventGrid::TypedEventGrid(fabrication::EntryContainer& page, fabrication::Query& query,
                               fabrication::ReferValue& event, fabrication::ChoiceValue& type)
    : SimpleGridEntry(page, com::String("{Event}"), query, fabrication::GridLinkRights::noLinks, 1, 0), _event(event),
      _type(type)
{}

// An identity that is null or 0 opens nothing. Only viewing passes the context on, since the other
// two callers return early when there is one.
void TypedEventGrid::open(const char* name, var::Identity* identity, bool withContext)
{
    if (identity == nullptr || identity->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = identity->identity();
    if (withContext)
        arguments.object = pageContext();
    startPageForIdentity(identity, PageFactories::makePage(name, arguments));
}

void TypedEventGrid::viewRecord(var::Identity* identity) { open("ViewEventPage", identity, true); }

void TypedEventGrid::editRecord(var::Identity* identity)
{
    // A page with a context offers no edit; a click that still arrives changes nothing.
    if (pageContext() != nullptr)
        return;
    refuseDenied(fabrication::GridLinkRights::Edit);
    open("EditEventPage", identity, false);
}

void TypedEventGrid::deleteRecord(var::Identity* identity)
{
    if (pageContext() != nullptr)
        return;
    refuseDenied(fabrication::GridLinkRights::Delete);
    open("DeleteEventPage", identity, false);
}

std::int32_t TypedEventGrid::rowIdentity() { return _event.identity(); }

bool TypedEventGrid::rowObject(com::Object*& out)
{
    // The type item stands for the row, matching the kind of object that linkRights casts the
    // selection to.
    out = _type.item();
    return out != nullptr;
}

// Worked out afresh from the selected row's type, which is null when nothing suitable is selected.
// The result lives in _rights because a reference is returned, so a later call changes what an
// earlier caller still refers to.
const fabrication::GridLinkRights& TypedEventGrid::linkRights()
{
    com::Object* object = nullptr;
    auto* type = selectedObject(object) ? dynamic_cast<framework::ModelOfChoiceItem*>(object) : nullptr;
    _rights = eventLinkRights(type);
    return _rights;
}

void TypedEventGrid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                bool focused, int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    if (pageContext() == nullptr)
        writeEditLink(writer, rights.edit, focused, selectionState, false);
    writeSortMenu(writer);
}
