#include "Events/EditEventSuspendEnrolment.h"

#include "Events/EditEventPage.h"
#include "Events/ViewEventPage.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"

EditEventDelegate_suspendEnrolment::EditEventDelegate_suspendEnrolment(EditEventPage& page, Item* type)
    : EditEventDelegate_train(page, type), proposedResumeEntry(page, page.record.proposedCompletionDate),
      withdrawnGrid(*this)
{}

void EditEventDelegate_suspendEnrolment::create(EditEventPage& page, Item* type)
{
    com::Retained<EditEventDelegate_suspendEnrolment> delegate;
    delegate.adopt(new EditEventDelegate_suspendEnrolment(page, type));
    delegate->attach();
}

void EditEventDelegate_suspendEnrolment::fillNewFromEnrolment() { page().fillModulesToWithdraw(); }

void EditEventDelegate_suspendEnrolment::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeDate(form);
    writeSubjectAndComment(form);
    form.writeSubheading(com::String("Scheduled"));
    form.writeFieldLabel(com::String("{Enrolment.proposedResumeDate}"), true);
    form.writeField(proposedResumeEntry);
    form.closeBlock();
    withdrawnGrid.writeSection(section);
}

void ViewEventDelegate_suspendEnrolment::create(ViewEventPage& page, Item* type)
{
    com::Retained<ViewEventDelegate_suspendEnrolment> delegate;
    delegate.adopt(new ViewEventDelegate_suspendEnrolment(page, type));
    delegate->attach();
}

void ViewEventDelegate_suspendEnrolment::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    writeFooter(form);
    form.writeSubheading(com::String("Scheduled"));
    form.writeTextWithValue(com::String("{Enrolment.proposedResumeDate}"), eventQuery().proposedCompletionDate);
    form.closeBlock();
    writeModuleGrid(section);
}
