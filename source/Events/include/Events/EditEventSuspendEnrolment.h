// The suspend event (EditEventTrain.h): the enrolment is suspended until a resume date, and the
// modules the suspend policies choose are withdrawn. GUI thread only.
#pragma once

#include "Events/EditEventTrain.h"
#include "Events/ViewEventDelegate.h"

class EditEventDelegate_suspendEnrolment : public EditEventDelegate_train {
public:
    EditEventDelegate_suspendEnrolment(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);

    void fillNewFromEnrolment() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    fabrication::DateEntry proposedResumeEntry;
    WithdrawnGrid withdrawnGrid;
};

// The suspended enrolment as the event view shows it.
class ViewEventDelegate_suspendEnrolment : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};
