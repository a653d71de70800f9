#include "Events/EditEventResumeEnrolment.h"

#include "Events/EditEventPage.h"
#include "Events/ViewEventPage.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"

EditEventDelegate_resumeEnrolment::EditEventDelegate_resumeEnrolment(EditEventPage& page, Item* type)
    : EditEventDelegate_train(page, type), assignTrainerEntry(page, page.record.assignTrainer),
      proposedCompletionEntry(page, page.record.proposedCompletionDate), scheduledGrid(*this)
{}

void EditEventDelegate_resumeEnrolment::create(EditEventPage& page, Item* type)
{
    com::Retained<EditEventDelegate_resumeEnrolment> delegate;
    delegate.adopt(new EditEventDelegate_resumeEnrolment(page, type));
    delegate->attach();
}

void EditEventDelegate_resumeEnrolment::fillNewFromEnrolment() { page().fillModulesToResume(); }

qv::Page* EditEventDelegate_resumeEnrolment::selectPageFor(fabrication::Entry* entry, int, int)
{
    return entry == &assignTrainerEntry ? selectTrainerPageFor(assignTrainerEntry, record().assignTrainer) : nullptr;
}

void EditEventDelegate_resumeEnrolment::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeRevisedForm(section, form, assignTrainerEntry, proposedCompletionEntry, scheduledGrid);
}

void ViewEventDelegate_resumeEnrolment::create(ViewEventPage& page, Item* type)
{
    com::Retained<ViewEventDelegate_resumeEnrolment> delegate;
    delegate.adopt(new ViewEventDelegate_resumeEnrolment(page, type));
    delegate->attach();
}
