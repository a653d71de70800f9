// The resume event (EditEventTrain.h): a suspended enrolment resumes; its open modules are
// scheduled again, with the trainer and the completion date the enrolment now works to.
// GUI thread only.
#pragma once

#include "Events/EditEventTrain.h"
#include "Events/EditEventTrainingPlan.h"

class EditEventDelegate_resumeEnrolment : public EditEventDelegate_train {
public:
    EditEventDelegate_resumeEnrolment(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);

    void fillNewFromEnrolment() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    qv::Page* selectPageFor(fabrication::Entry* entry, int action, int argument) override;

    TrainerEntry assignTrainerEntry;
    fabrication::DateEntry proposedCompletionEntry;
    ScheduledGrid scheduledGrid;
};

// The resumed enrolment as the event view shows it: its new schedule, as a training plan's.
class ViewEventDelegate_resumeEnrolment : public ViewEventDelegate_trainingPlan {
public:
    using ViewEventDelegate_trainingPlan::ViewEventDelegate_trainingPlan;
    static void create(ViewEventPage& page, Item* type);
};
