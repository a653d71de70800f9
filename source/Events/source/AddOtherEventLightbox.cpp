/*
 * Shows event types as links in two columns and stores the clicked one in the caller's variable.
 * offeredTypes filters the types by the values given to create, writeBody pairs each link with its
 * item in _links, and typeChosen finds the clicked link there.
 */
#include "Events/AddOtherEventLightbox.h"

#include "Events/EventPrinting.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvLink.h"

AddOtherEventLightbox* AddOtherEventLightbox::create(TypeVariable* typeVariable, int reportToState, bool vetFeeHelp)
{
    // Refused here because typeChosen later uses the variable without a check.
    if (typeVariable == nullptr)
        throw e::Assertion("eventType", __FILE__, __LINE__);
    return com::autorelease(new AddOtherEventLightbox(typeVariable, reportToState, vetFeeHelp));
}

AddOtherEventLightbox::AddOtherEventLightbox(TypeVariable* typeVariable, int reportToState, bool vetFeeHelp)
    : _typeVariable(typeVariable), _reportToState(reportToState), _vetFeeHelp(vetFeeHelp)
{}

void AddOtherEventLightbox::dealloc()
{
    _typeVariable.clear();
    _links.clear();
    EntryLightbox::dealloc();
}

std::vector<AddOtherEventLightbox::Item*> AddOtherEventLightbox::offeredTypes() const
{
    std::vector<Item*> offered;
    framework::ModelOfChoice::Items::Iterate walk(schema::EventType_);
    while (Item* item = walk.next())
        if (!isEventTypeWithheld(item, _reportToState, _vetFeeHelp))
            offered.push_back(item);
    return offered;
}

void AddOtherEventLightbox::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Add {Event}"));
    const std::vector<Item*> offered = offeredTypes();
    // Rounded up, so the left column takes the odd one: 5 types split 3 and 2.
    const size_t firstColumn = (offered.size() + 1) / 2;
    // The size of _links decides the column break, so pairs left from an earlier writing would
    // misplace it.
    _links.clear();
    fabrication::ColumnWriter columns(writer, 2);
    for (Item* item : offered) {
        if (_links.size() == firstColumn)
            columns.nextColumn();
        columns.linkLine(fabrication::noRight(), item->title());
        if (qv::Link* link = columns.lastLink()) {
            link->action().bind(this, &AddOtherEventLightbox::typeChosen);
            _links.emplace_back(link, item);
        }
    }
}

void AddOtherEventLightbox::typeChosen(qv::Link* link)
{
    for (const auto& [written, item] : _links) {
        if (written != link)
            continue;
        // Set before accept, so that whatever accept triggers already finds the choice.
        _typeVariable->setObject(item);
        accept();
        return;
    }
}
