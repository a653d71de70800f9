// The base of the bulk-entry lightboxes of the event editor's module grids (EditEventModules.h):
// the user highlights several module rows of one grid, which shows the rows of one module event
// type, and sets one value (a mark, a proposed start or end, a trainer, attended hours, a fee) on
// all of them at once. The lightbox knows the event's type and the grid's module event type and
// splits its two tasks by the latter: writing its entries, and gathering the selected rows'
// current values so that a value common to every row is shown. The grid gathers each selected
// row that is included in the event before the lightbox is shown, and applies the entered values
// to the rows once the lightbox is accepted.
//
// The lightbox's record is never saved: it only holds the values the entries edit, each with the
// change flag that says whether the value is applied. The types are the schema's own items, held
// without a count. A kind that does not define the operations of a module event type writes only
// the heading "Bulk Entry" and the link "Apply Changes". GUI thread only.
#pragma once

#include "entries/EntryLightbox.h"
#include "recordclasses/alter/EventAlter.h"
#include "recordclasses/alter/ModuleEventBulkAlter.h"

namespace framework {
class ModelOfChoiceItem;
}

class EditEventBulk : public fabrication::BulkLightbox {
public:
    using Item = framework::ModelOfChoiceItem;

    EditEventBulk(Item* eventType, Item* moduleEventType);
    void dealloc() override;

    // The entries of the grid's module event type, between the heading and "Apply Changes".
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override
    {
        writeBulkForm(section, form);
    }
    void writeBulkForm(fabrication::SectWriter& section, fabrication::FormWriter& form);
    // One selected row into the values: the module event type's gather, after which the first-row
    // flag is clear, so that the gathers take the first row as it is and compare the later ones.
    void gather(EventAlter::Module& row);

    virtual void writeAssessedForm(fabrication::SectWriter& section, fabrication::FormWriter& form) {}
    virtual void writeReferencedForm(fabrication::SectWriter& section, fabrication::FormWriter& form) {}
    virtual void writeScheduledForm(fabrication::SectWriter& section, fabrication::FormWriter& form) {}
    virtual void writeTrainedForm(fabrication::SectWriter& section, fabrication::FormWriter& form) {}
    virtual void writeWithdrawnForm(fabrication::SectWriter& section, fabrication::FormWriter& form) {}
    virtual void gatherAssessed(EventAlter::Module& row) {}
    virtual void gatherReferenced(EventAlter::Module& row) {}
    virtual void gatherScheduled(EventAlter::Module& row) {}
    virtual void gatherTrained(EventAlter::Module& row) {}
    virtual void gatherWithdrawn(EventAlter::Module& row) {}

    Item* eventType() const { return _eventType; }
    Item* moduleEventType() const { return _moduleEventType; }

    ModuleEventBulkAlter values;

private:
    Item* _eventType;
    Item* _moduleEventType;
};
