/*
 * Writes the parts of an event view that depend on the event's type. A table maps the names of
 * event types to factories, and factoryFor falls back on the generic one. The generic factory
 * builds a delegate for a page and type and attaches it to the page; its write method then puts
 * out the view with the shared writers here. A delegate reads the page's own queries through
 * pointers, so it writes whatever row they hold at that time.
 */
#include "Events/ViewEventDelegate.h"

#include <map>
#include <string>

#include "Application/Application.h"
#include "Application/Policy.h"
#include "Events/ViewEventPage.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/LinkNumber.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "system/comApplication.h"
#include "toolkit/qvLink.h"
#include "values/varVariable.h"

namespace vieweventdelegate {

// The factories by the name of their EventType item, registered for the application's life: the
// items are made anew with each schema (a test's application, say), their names stay.
std::map<std::string, ViewEventDelegate::Factory>& factories()
{
    static com::ApplicationLocal<std::map<std::string, ViewEventDelegate::Factory>> table;
    return table.get();
}

std::string keyOf(framework::ModelOfChoiceItem* type) { return type != nullptr ? type->name()->text() : ""; }

// The AVETMISS state of the enrolment's report-to body, 0 without one.
int reportToState(ViewEventQuery& query)
{
    // With no state the result is 0, which equals neither of the two constants below, so the
    // writers that depend on the state treat it like any other state.
    const odbc::Integer& state = query.enrolment.reportTo.state.storage();
    return state.isNull() ? 0 : state.value();
}

constexpr int Victoria = 2;
constexpr int Queensland = 3;

}  // namespace vieweventdelegate

// The queries belong to the page and are only pointed to, so the page has to outlive the
// delegate's use of them. The type may be null; writeTitle and writeHeader test for it.
ViewEventDelegate::ViewEventDelegate(ViewEventPage& page, Item* type)
    : _page(&page), _eventQuery(&page.eventQuery()), _moduleQuery(&page.moduleQuery()), _unitQuery(&page.unitQuery()),
      _type(type)
{}

var::Identity* ViewEventDelegate::eventIdentity() const { return _page->eventIdentity(); }

void ViewEventDelegate::writeTitle(fabrication::FormWriter& form)
{
    if (_type != nullptr)
        form.writeHeading(_type->title());
}

void ViewEventDelegate::writeModulesHeading(fabrication::SectWriter& section)
{
    section.subheading(com::String("{ModuleEventType.referenced} {Module|s}"));
}

void ViewEventDelegate::writeUnitsOfStudyHeading(fabrication::SectWriter& section)
{
    section.subheading(com::String("{UnitOfStudy|s}"));
}

void ViewEventDelegate::attach() { _page->setDelegate(this); }

void ViewEventDelegate::detach() { _page->dropDelegate(this); }

// ---- Shared writers -----------------------------------------------------------------------------

void ViewEventDelegate::writeHeader(fabrication::FormWriter& form)
{
    ViewEventQuery& query = *_eventQuery;
    // A bulk event is headed by Bulk and the localized type title, any other by the type's title
    // alone. The intake group's label appears even when the group is empty; only the link needs a
    // group.
    if (_page->bulkIdentity() != 0) {
        form.writeHeading(
            com::String::formatted("Bulk %s", _type != nullptr ? framework::localize(_type->title()).text() : ""));
        form.writeLabelOf(query.bulkIntakeGroup);
        if (!query.bulkIntakeGroup.isNull())
            _page->writeReferLink(form, query.bulkIntakeGroup, "ViewIntakeGroupPage", query.bulkIntakeGroup.identity(),
                                  CHOICE(Entry, intake), "View {IntakeGroup}");
    } else {
        writeTitle(form);
    }
    form.writeValueWithLabel(query.date);
}

void ViewEventDelegate::writeFooter(fabrication::FormWriter& form)
{
    form.writeValueWithLabel(_eventQuery->subject);
    form.writeValueWithLabel(_eventQuery->comment);
}

void ViewEventDelegate::writeTrainer(fabrication::FormWriter& form)
{
    TrainerRefer& trainer = _eventQuery->trainer;
    form.writeLabelOf(trainer);
    if (!trainer.isNull())
        _page->writeReferLink(form, trainer, "ViewTrainerPage", trainer.identity(), CHOICE(Entry, trainer),
                              "View {Trainer}");
}

// In Victoria the field is shown even when empty; elsewhere it appears only if it has a value.
// State 3 with no completion type therefore writes nothing.
void ViewEventDelegate::writeCompletionType(fabrication::FormWriter& form)
{
    if (vieweventdelegate::reportToState(*_eventQuery) == vieweventdelegate::Victoria ||
        !_eventQuery->completionType.isNull())
        form.writeValueWithLabel(_eventQuery->completionType);
}

void ViewEventDelegate::writeUserChoicePayment(fabrication::FormWriter& form)
{
    // The state has to be Queensland and the policy switched on. With state 2, or with the policy
    // off, not even the label is written.
    if (vieweventdelegate::reportToState(*_eventQuery) != vieweventdelegate::Queensland ||
        !Policy::global().get(Policy::administrationPayment))
        return;
    form.writeFieldLabel(com::String("SRTO1"), true);
    form.writeYesNo(_eventQuery->administrationPayment);
    form.writeText(com::String(" User Choice payment - Prepare for training"));
}

// sent refers to the event that was sent and event to the one that records the sending. Date and
// subject are read through event, so a listed line describes the sending and not the original.
ViewEventDelegate::SentQuery::SentQuery()
    : Query(schema::table::Sent), sent(*this, schema::column::Sent_sent), event(*this, schema::column::Sent_event),
      date(event, schema::column::Event_date), subject(event, schema::column::Event_subject),
      byDate(*this, com::String("{Event.date}"), com::Atom::intern("date"), fabrication::Sort::Identity),
      byDateTerm(byDate, date)
{}

ViewEventDelegate::SentQuery::~SentQuery() = default;

void ViewEventDelegate::writeSentState(fabrication::FormWriter& form, bool allowSend)
{
    const auto sent = [](fabrication::Right::Access access) { return eventRight(CHOICE(EventType, sent), access); };
    int written = 0;
    if (_eventQuery->sentCount.count() >= 1) {
        SentQuery sending;
        sending.sent.whereEquals(eventIdentity()->identity());
        sending.select();
        while (sending.fetch()) {
            // The first sending gets the label and later ones a new line. written counts rows
            // actually fetched, and after the loop it decides between Send again and Send: two
            // rows leave it at 2, no rows at 0.
            if (written++ == 0)
                form.writeFieldLabel(com::String("Sent"), true);
            else
                form.breakLine();
            form.writeValue(sending.date);
            form.writeText(com::String(" "));
            form.writeValueLink(sent(fabrication::Right::View), sending.subject, com::String("View {Event}"));
            qv::Link* link = nullptr;
            if (form.lastLink() != nullptr && form.lastLink()->asLink(link)) {
                // The links share one handler, so each carries the identity of its own sending
                // event as its number.
                link->action().bind(_page, &ViewEventPage::viewSentEvent);
                fabrication::setLinkNumber(link, sending.event.identity());
            }
        }
        sending.close();
    }
    // When sending is not allowed, earlier sendings are still listed, but neither a send link nor
    // Not sent appears.
    if (!allowSend)
        return;
    if (written > 0) {
        form.breakLine();
        form.writeTextLink(sent(fabrication::Right::Add), com::String("Send again"));
    } else {
        form.writeFieldLabel(com::String("Not sent"), true);
        form.writeTextLink(sent(fabrication::Right::Add), com::String("Send"));
    }
    qv::Link* link = nullptr;
    if (form.lastLink() != nullptr && form.lastLink()->asLink(link))
        link->action().bind(_page, &ViewEventPage::sendEvent);
}

void ViewEventDelegate::writeDocumentSentState(fabrication::FormWriter& form, std::int32_t policyDate)
{
    // A policy date of 0 turns sending off but keeps the list of earlier sendings.
    writeSentState(form, policyDate != 0);
}

void ViewEventDelegate::writeModuleGrid(fabrication::SectWriter& section)
{
    section.writeGrid(_page->moduleSort(), qv::Para::Justified);
    _page->writeReferencedModules(section, _page->mainGrid(), true);
}

void ViewEventDelegate::writeScheduledGrid(fabrication::SectWriter& section)
{
    section.writeGrid(_page->moduleSort(), qv::Para::Justified);
    _page->writeScheduledModules(section, true);
}

void ViewEventDelegate::writeTrainingGrids(fabrication::SectWriter& section)
{
    // Four lists share the one grid started here, so the order of the calls is their order in it:
    // scheduled, trained, assessed, withdrawn.
    section.writeGrid(_page->moduleSort(), qv::Para::Justified);
    _page->writeScheduledModules(section, false);
    _page->writeTrainedModules(section, false);
    _page->writeAssessedModules(section, false);
    _page->writeWithdrawnModules(section, false);
}

void ViewEventDelegate::writeWithdrawnGrid(fabrication::SectWriter& section)
{
    section.writeGrid(_page->moduleSort(), qv::Para::Justified);
    _page->writeWithdrawnModules(section, true);
}

void ViewEventDelegate::writeUnitOfStudyGrid(fabrication::SectWriter& section)
{
    _page->writeUnitsOfStudy(section, true);
}

// ---- The table of factories ---------------------------------------------------------------------

void ViewEventDelegate::registerFactory(Item* type, Factory factory)
{
    // A null factory removes the entry and is never stored, so factoryFor can return what it finds
    // without a test. Registering a name again replaces its factory.
    if (factory == nullptr)
        vieweventdelegate::factories().erase(vieweventdelegate::keyOf(type));
    else
        vieweventdelegate::factories()[vieweventdelegate::keyOf(type)] = factory;
}

ViewEventDelegate::Factory ViewEventDelegate::factoryFor(Item* type)
{
    auto found = vieweventdelegate::factories().find(vieweventdelegate::keyOf(type));
    return found != vieweventdelegate::factories().end() ? found->second : &ViewEventDelegate_generic::create;
}

bool ViewEventDelegate::hasOwnFactory(Item* type)
{
    // Looks in the table itself, since factoryFor gives the generic factory for an unregistered
    // type and so cannot show the difference.
    return vieweventdelegate::factories().count(vieweventdelegate::keyOf(type)) != 0;
}

// ---- The generic delegate -----------------------------------------------------------------------

void ViewEventDelegate_generic::create(ViewEventPage& page, Item* type)
{
    // The local reference ends with this method, so the delegate lives on only if attach leaves
    // the page with a reference of its own.
    com::Retained<ViewEventDelegate_generic> delegate;
    delegate.adopt(new ViewEventDelegate_generic(page, type));
    delegate->attach();
}

// A type without its own factory still gets its heading and date, but no footer or modules.
void ViewEventDelegate_generic::write(fabrication::SectWriter&, fabrication::FormWriter& form) { writeHeader(form); }
