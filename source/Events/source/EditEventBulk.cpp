/*
 * Edits module rows in bulk according to one module event type, which is fixed when the lightbox
 * is constructed. writeBulkForm() writes that type's entries and gather() later moves what was
 * entered into a row. Both choose by the same five types, so a new type needs a branch in each;
 * anything else throws.
 */
#include "Events/EditEventBulk.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"

EditEventBulk::EditEventBulk(Item* eventType, Item* moduleEventType)
    : _eventType(eventType), _moduleEventType(moduleEventType)
{}

void EditEventBulk::dealloc()
{
    _eventType = nullptr;
    _moduleEventType = nullptr;
    BulkLightbox::dealloc();
}

void EditEventBulk::writeBulkForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    Item* type = _moduleEventType;
    if (type == CHOICE(ModuleEventType, assessed))
        writeAssessedForm(section, form);
    else if (type == CHOICE(ModuleEventType, referenced))
        writeReferencedForm(section, form);
    else if (type == CHOICE(ModuleEventType, scheduled))
        writeScheduledForm(section, form);
    else if (type == CHOICE(ModuleEventType, trained))
        writeTrainedForm(section, form);
    else if (type == CHOICE(ModuleEventType, withdrawn))
        writeWithdrawnForm(section, form);
    else
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
}

void EditEventBulk::gather(EventAlter::Module& row)
{
    Item* type = _moduleEventType;
    if (type == CHOICE(ModuleEventType, assessed))
        gatherAssessed(row);
    else if (type == CHOICE(ModuleEventType, referenced))
        gatherReferenced(row);
    else if (type == CHOICE(ModuleEventType, scheduled))
        gatherScheduled(row);
    else if (type == CHOICE(ModuleEventType, trained))
        gatherTrained(row);
    else if (type == CHOICE(ModuleEventType, withdrawn))
        gatherWithdrawn(row);
    else
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
    // Reached when the type's own gather method has returned normally; an exception from it, or an
    // unknown type, leaves the flag as it was.
    clearFlag();
}
