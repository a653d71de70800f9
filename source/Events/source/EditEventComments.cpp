/*
 * Supplies the forms and views of comment, contact and evidence verified events, which differ
 * mainly in whether a trainer is shown and in which modules a new event starts with. The static
 * create() methods attach a delegate to the page, and its write methods then lay out the entries
 * followed by the module grid. A viewed contact can also be converted to a training event through
 * the editor.
 */
#include "Events/EditEventComments.h"

#include "Application/LinkRights.h"
#include "AttachDelegate.h"
#include "Events/EditEventPage.h"
#include "Events/ViewEventPage.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvLink.h"

void EditEventDelegate_comment::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_comment>(page, type);
}

// A new comment starts with the modules selected on the page, in contrast to evidence verified,
// which starts with none.
void EditEventDelegate_comment::fillNewFromEnrolment() { page().fillSelectedModules(); }

void EditEventDelegate_comment::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeDate(form);
    writeSubjectAndComment(form);
    writeModuleGrid(section);
}

void EditEventDelegate_contact::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_contact>(page, type);
}

void EditEventDelegate_contact::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeDate(form);
    writeTrainer(form);
    writeSubjectAndComment(form);
    writeModuleGrid(section);
}

void EditEventDelegate_evidenceVerified::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_evidenceVerified>(page, type);
}

// The units verified are added one by one: none is assumed.
void EditEventDelegate_evidenceVerified::fillNewFromEnrolment() { page().markChildrenFilled(); }

void ViewEventDelegate_comment::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_comment>(page, type);
}

void ViewEventDelegate_comment::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    writeFooter(form);
    writeModuleGrid(section);
}

void ViewEventDelegate_evidenceVerified::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_evidenceVerified>(page, type);
}

void ViewEventDelegate_contact::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_contact>(page, type);
}

void ViewEventDelegate_contact::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    writeTrainer(form);
    writeFooter(form);
    writeModuleGrid(section);
}

void ViewEventDelegate_contact::writeMenu(fabrication::MenuWriter& writer)
{
    // The link follows the page's Edit right for the event type, since the conversion goes through
    // the editor.
    writer.link(page().typeRight(fabrication::Right::Edit), com::String("Convert to {EventType.training}"));
    writer.linkAction().bind(this, &ViewEventDelegate_contact::convertToTraining);
}

void ViewEventDelegate_contact::convertToTraining(qv::Link*)
{
    // The view is made again for the training event the editor leaves behind.
    com::Retained<ViewEventDelegate_contact> self(this);
    // The editor is opened while this delegate is still attached, as page() and eventIdentity()
    // supply its arguments. The local reference keeps the object alive until detach() has
    // returned.
    EditEventPage::openAsTraining(page(), eventIdentity());
    detach();
}
