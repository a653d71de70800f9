// The cancelled event (EditEventTrain.h): the enrolment was cancelled and its open modules are
// withdrawn. In Victoria the event also says how the program ended, without the completed items.
// GUI thread only.
#pragma once

#include "Events/EditEventTrain.h"
#include "Events/ViewEventDelegate.h"

class EditEventDelegate_cancelled : public EditEventDelegate_train {
public:
    EditEventDelegate_cancelled(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);

    bool entryAllowsNull(fabrication::Entry* entry) override;
    void fillNewFromEnrolment() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    fabrication::ReferEntryAsOption cancellationReasonEntry;
    WithdrawnGrid withdrawnGrid;
};

// The cancelled event as the event view shows it.
class ViewEventDelegate_cancelled : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};
