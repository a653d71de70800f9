#include "Events/EditEventPlacement.h"

#include "Application/PageFactories.h"
#include "AttachDelegate.h"
#include "Events/EditEventPage.h"
#include "Events/ViewEventPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "odbc/odbcTransaction.h"

namespace editeventplacement {

bool holds(const var::Identity* identity) { return identity != nullptr && identity->identity() != 0; }

template <class Kind>
void bindNew(EditEventPage& page, framework::ModelOfChoiceItem* type, var::Identity* placement)
{
    events::attachNew<Kind>(page, type)->placement = placement;
}

}  // namespace editeventplacement

// ---- The openers --------------------------------------------------------------------------------

EditEventPage* EditEventPage::createForPlacement(var::Identity* enrolment, var::Identity* placement, Item* type)
{
    EditEventDelegate_placement::PlacementFactory factory = EditEventDelegate_placement::placementFactoryFor(type);
    if (factory == nullptr || !editeventplacement::holds(placement))
        return nullptr;
    EditEventPage* page = createWithDelegate(nullptr, enrolment);
    factory(*page, type, placement);
    return page;
}

void EditEventPage::openForPlacement(fabrication::EntryStart& opener, var::Identity* enrolment,
                                     var::Identity* placement, Item* type)
{
    EditEventPage* page = createForPlacement(enrolment, placement, type);
    if (page == nullptr)
        throw e::Assertion("createForPlacement", __FILE__, __LINE__);
    startFromOpener(opener, page);
}

// ---- The follow-up kinds ------------------------------------------------------------------------

EditEventDelegate_placement::PlacementFactory EditEventDelegate_placement::placementFactoryFor(Item* type)
{
    if (type == CHOICE(EventType, placementComment))
        return &EditEventDelegate_placementComment::createForPlacement;
    if (type == CHOICE(EventType, placementCompletion))
        return &EditEventDelegate_placementCompletion::createForPlacement;
    if (type == CHOICE(EventType, placementHours))
        return &EditEventDelegate_placementHours::createForPlacement;
    return nullptr;
}

bool EditEventDelegate_placement::canSaveNew() { return !record().placement.isNull(); }

bool EditEventDelegate_placement::checkForm(fabrication::FormWriter& form)
{
    if (!record().placement.isNull())
        return true;
    form.writeHeading(com::String("{Placement} not specified!"));
    return false;
}

void EditEventDelegate_placement::initNew()
{
    if (!editeventplacement::holds(placement))
        return;
    // The placement may have gone since the opener read it: a missing record, not our fault.
    if (!record().placement.loadReferred(placement->identity()))
        throw e::RecordNotFound();
}

bool EditEventDelegate_placement::writePlacement(fabrication::FormWriter& form)
{
    if (record().placement.isNull()) {
        form.writeHeading(com::String("{Placement} not specified!"));
        return false;
    }
    form.writeReferValueWithLabel(record().placement.at);
    return true;
}

void EditEventDelegate_placement::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeDate(form);
    if (writePlacement(form))
        writeSubjectAndComment(form);
}

void EditEventDelegate_placementComment::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_placementComment>(page, type);
}

void EditEventDelegate_placementComment::createForPlacement(EditEventPage& page, Item* type, var::Identity* placement)
{
    editeventplacement::bindNew<EditEventDelegate_placementComment>(page, type, placement);
}

void EditEventDelegate_placementCompletion::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_placementCompletion>(page, type);
}

void EditEventDelegate_placementCompletion::createForPlacement(EditEventPage& page, Item* type,
                                                               var::Identity* placement)
{
    editeventplacement::bindNew<EditEventDelegate_placementCompletion>(page, type, placement);
}

EditEventDelegate_placementHours::EditEventDelegate_placementHours(EditEventPage& page, Item* type)
    : EditEventDelegate_placement(page, type), hoursEntry(page, page.record.placementHours.hours)
{}

void EditEventDelegate_placementHours::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_placementHours>(page, type);
}

void EditEventDelegate_placementHours::createForPlacement(EditEventPage& page, Item* type, var::Identity* placement)
{
    editeventplacement::bindNew<EditEventDelegate_placementHours>(page, type, placement);
}

void EditEventDelegate_placementHours::afterLoad()
{
    EventAlter::PlacementHours& part = record().placementHours;
    part.setPresent(true);
    part.placement.set(record().placement);
}

void EditEventDelegate_placementHours::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeDate(form);
    if (!writePlacement(form))
        return;
    form.writeEntry(hoursEntry);
    writeSubjectAndComment(form);
}

// ---- The commencement -----------------------------------------------------------------------------

EditEventDelegate_placementCommencement::EditEventDelegate_placementCommencement(EditEventPage& page, Item* type)
    : EditEventDelegate(page, type), employerEntry(page, entered.at)
{}

void EditEventDelegate_placementCommencement::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_placementCommencement>(page, type);
}

qv::Page* EditEventDelegate_placementCommencement::selectPageFor(fabrication::Entry* entry, int, int)
{
    // The employer picker is another module's; until one is registered the entry searches as the
    // user types.
    if (entry != &employerEntry || !PageFactories::has("SelectEmployerPage"))
        return nullptr;
    PageArguments arguments;
    arguments.object = employerEntry.selectionAnswer();
    arguments.number = entered.at.isNull() ? 0 : entered.at.identity();
    return PageFactories::makePage("SelectEmployerPage", arguments);
}

void EditEventDelegate_placementCommencement::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeDate(form);
    if (page().isAdding())
        form.writeEntry(employerEntry);
    else if (!record().placement.isNull())
        form.writeReferValueWithLabel(record().placement.at);
    writeSubjectAndComment(form);
}

void EditEventDelegate_placementCommencement::beforeSave(odbc::Transaction& transaction)
{
    if (!page().isAdding())
        return;
    PlacementAlter made;
    made.at.storeIdentity(entered.at.isNull() ? 0 : entered.at.identity());
    made.commencementDate.assign(record().date);
    made.enrolment.storeIdentity(record().enrolment.isNull() ? 0 : record().enrolment.identity());
    made.save(transaction);
    // The row is not committed yet: the reference takes it from the record, not from a read.
    record().placement.set(made);
}

// ---- The views ------------------------------------------------------------------------------------

void ViewEventDelegate_placement::write(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeHeader(form);
    ViewEventQuery& query = eventQuery();
    form.writeReferValueWithLabel(query.placement.at);
    if (type() == CHOICE(EventType, placementHours))
        form.writeValueWithLabel(query.placementHoursHours);
    writeFooter(form);
}

void ViewEventDelegate_placementCommencement::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_placementCommencement>(page, type);
}

void ViewEventDelegate_placementComment::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_placementComment>(page, type);
}

void ViewEventDelegate_placementCompletion::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_placementCompletion>(page, type);
}

void ViewEventDelegate_placementHours::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_placementHours>(page, type);
}
