#include "Events/EditEventSent.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "AttachDelegate.h"
#include "Events/EditEventPage.h"
#include "Events/ViewEventPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvLink.h"

namespace editeventsent {

using Item = framework::ModelOfChoiceItem;

Item* typeOf(const fabrication::ChoiceValue& type)
{
    Item* item = nullptr;
    if (type.isNull() || !schema::EventType_->findItemByIdentity(item, type.itemNumber()))
        return nullptr;
    return item;
}

// "<type> sent" for the sent event's type.
com::String sentTitle(Item* type)
{
    const com::String title = type != nullptr ? framework::localize(type->title()) : com::String("");
    return com::String::formatted("%s sent", title.text());
}

}  // namespace editeventsent

void EditEventDelegate_sent::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_sent>(page, type);
}

void EditEventDelegate_sent::createWithSendee(EditEventPage& page, Item* type, var::Identity* sendee)
{
    events::attachNew<EditEventDelegate_sent>(page, type)->sendee = sendee;
}

void EditEventDelegate_sent::initNew()
{
    if (!sendee)
        throw e::Assertion("_addWithSendee", __FILE__, __LINE__);
    EventAlter::Sent& part = record().sent;
    part.setPresent(true);
    if (!part.sent.loadReferred(sendee->identity()))
        throw e::RecordNotFound();
    record().subject.set(editeventsent::sentTitle(editeventsent::typeOf(part.sent.type)));
}

void EditEventDelegate_sent::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeDate(form);
    form.writeValueWithLabel(record().sent.sent.type);
    writeSubjectAndComment(form);
}

void ViewEventDelegate_sent::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_sent>(page, type);
}

ViewEventDelegate_sent::Item* ViewEventDelegate_sent::sentType() const
{
    return editeventsent::typeOf(eventQuery().sentEventType);
}

void ViewEventDelegate_sent::writeTitle(fabrication::FormWriter& form)
{
    form.writeHeading(editeventsent::sentTitle(sentType()));
}

void ViewEventDelegate_sent::write(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeHeader(form);
    writeFooter(form);
    ViewEventQuery& query = eventQuery();
    sentEvent = query.sentEvent.isNull() ? 0 : query.sentEvent.identity();
    if (sentEvent == 0)
        return;
    form.writeSubheading(com::String("Event sent"));
    form.writeFieldLabel(com::String("{Event}"), true);
    form.writeInlineValue(query.sentEventDate);
    form.writeText(com::String(" "));
    Item* type = sentType();
    form.writeTextLink(fabrication::LinkRule(eventRight(type, fabrication::Right::View))
                           .greyedIf(type == nullptr, com::String("The sent {Event} is of no type.")),
                       query.sentEventSubject.isNull() ? com::String("") : query.sentEventSubject.displayText(),
                       com::String("View {Event}"));
    if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
        link->action().bind(this, &ViewEventDelegate_sent::openSent);
}

void ViewEventDelegate_sent::openSent(qv::Link*)
{
    // Asked again when the link is used: the rights may have changed since the page was written.
    Item* type = sentType();
    if (sentEvent == 0 || type == nullptr)
        return;
    page().startPageInProcess(ViewEventPage::create(var::Identity::create(sentEvent), nullptr));
}
