/*
 * Supplies the edit form and the view of a cancelled event. The editing delegate builds on the
 * training one, adding a cancellation reason and a grid of withdrawn modules, and asks for a
 * completion type when the enrolment reports to Victoria. Each static create() makes a delegate
 * for the page and attaches it.
 */
#include "Events/EditEventCancelled.h"

#include "Events/EditEventPage.h"
#include "Events/ViewEventPage.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfChoiceItem.h"

namespace {

constexpr int Victoria = 2;

}  // namespace

EditEventDelegate_cancelled::EditEventDelegate_cancelled(EditEventPage& page, Item* type)
    : EditEventDelegate_train(page, type),
      cancellationReasonEntry(page, page.record.cancellationReason, page.record.cancellationReason.name),
      withdrawnGrid(*this)
{}

void EditEventDelegate_cancelled::create(EditEventPage& page, Item* type)
{
    com::Retained<EditEventDelegate_cancelled> delegate;
    delegate.adopt(new EditEventDelegate_cancelled(page, type));
    delegate->attach();
}

bool EditEventDelegate_cancelled::entryAllowsNull(fabrication::Entry* entry)
{
    // Must agree with writeForm(), which shows the completion type under the same state test:
    // elsewhere the entry is not written, so the base rule decides and the user is not held to a
    // value they cannot see.
    if (isCompletionTypeEntry(entry) && page().reportToState() == Victoria)
        return false;
    return EditEventDelegate_train::entryAllowsNull(entry);
}

void EditEventDelegate_cancelled::fillNewFromEnrolment() { page().fillModulesToCancel(); }

void EditEventDelegate_cancelled::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeDate(form);
    if (page().reportToState() == Victoria) {
        // The completed types contradict a cancellation, so they are taken out of the choice
        // before the entry is written.
        for (Item* item : {CHOICE(CompletionType, completed), CHOICE(CompletionType, completedLocalSkillSet),
                           CHOICE(CompletionType, completedNested), CHOICE(CompletionType, completedAdditionalStream)})
            removeCompletionType(item);
        writeCompletionType(form);
    }
    writeAdministrationPaymentCancelled(form);
    form.writeEntry(cancellationReasonEntry);
    writeTrainer(form);
    writeSubjectAndComment(form);
    // The block of labelled entries is closed before the grid, which goes into the section and not
    // the form.
    form.closeBlock();
    withdrawnGrid.writeSection(section);
}

void ViewEventDelegate_cancelled::create(ViewEventPage& page, Item* type)
{
    com::Retained<ViewEventDelegate_cancelled> delegate;
    delegate.adopt(new ViewEventDelegate_cancelled(page, type));
    delegate->attach();
}

void ViewEventDelegate_cancelled::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    writeCompletionType(form);
    writeUserChoicePayment(form);
    form.writeReferValueWithLabel(eventQuery().cancellationReason);
    writeTrainer(form);
    writeFooter(form);
    form.closeBlock();
    writeWithdrawnGrid(section);
}
