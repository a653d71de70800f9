/*
 * Sets up the bases shared by the enrolment's tabs and writes the events tab, a grid of the
 * enrolment's events. The event type of the selected row decides its rights, so each row hands its
 * type to the grid and linkRights reads it back. Events are added by two routes: a pop-up of
 * templates, continued through "More...", and a lightbox of other event types. Both end on the
 * event editing page with the enrolment from the shared state.
 */
#include "Enrolments/ViewEnrolmentTabs.h"
#include "Application/LinkRights.h"
#include "TabValues.h"

#include <vector>

#include "Application/Application.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "Events/AddOtherEventLightbox.h"
#include "Events/DeleteEventPage.h"
#include "Events/EditEventPage.h"
#include "Events/EventPrinting.h"
#include "Events/EventTemplateCache.h"
#include "Events/ViewEventPage.h"
#include "containers/comAtom.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/EntryPage.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvLink.h"

namespace {

using TypeItem = framework::ModelOfChoiceItem;

fabrication::GridLinkRights noLinks() { return fabrication::GridLinkRights::noLinks; }

using viewenrolment::isOneOf;

}  // namespace

ViewEnrolmentTab::ViewEnrolmentTab(ViewEnrolmentPage& owner, const char* title)
    : ViewPageTab(owner, title), page(&owner)
{}

// common points at the caller's state and copies nothing, so tabs given the same object share it,
// and it must outlive their use of it.
ViewEnrolmentCommonTab::ViewEnrolmentCommonTab(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state, const char* title,
                                               bool secondary)
    : ViewEnrolmentTab(owner, title), common(&state)
{
    inMore = secondary;
}

ViewEnrolment_events::ViewEnrolment_events(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{Event|s}", false), grid(owner, state)
{}

void ViewEnrolment_events::write(fabrication::SectWriter& section, fabrication::FormWriter&)
{
    grid.query.Where::clear();
    grid.query.addReferEquals(grid.query.enrolment, common->enrolment->identity());
    section.writeGridEntry(grid);
}

ViewEnrolment_events::EventQuery::EventQuery()
    : Query(schema::table::Event), date(*this, schema::column::Event_date),
      enrolment(*this, schema::column::Event_enrolment), subject(*this, schema::column::Event_subject),
      type(*this, schema::column::Event_type), byDate(*this, com::String("{Event.date}"), com::Atom::intern("date")),
      _dateTerm(byDate, date, true)
{}

ViewEnrolment_events::EventQuery::~EventQuery() = default;

// The grid starts with no links because the rights depend on the selected event's type; linkRights
// works them out.
ViewEnrolment_events::EventGrid::EventGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state, int rowLimit)
    : SimpleGridEntry(page, com::String("{Event}"), query, noLinks(), 1, rowLimit), _page(&page), _common(&state)
{
    addColumn(query.date);
    addColumn(query.subject);
}

bool ViewEnrolment_events::EventGrid::rowObject(com::Object*& out)
{
    TypeItem* type = query.type.item();
    if (type == nullptr)
        return false;
    out = type;
    return true;
}

// With no row selected, or an object that is not an event type, the rights are asked for a null
// type. Each call overwrites _selected, so a reference returned earlier shows the newest
// selection.
const fabrication::GridLinkRights& ViewEnrolment_events::EventGrid::linkRights()
{
    com::Object* object = nullptr;
    TypeItem* type = selectedObject(object) ? dynamic_cast<TypeItem*>(object) : nullptr;
    _selected = eventLinkRights(type);
    return _selected;
}

void ViewEnrolment_events::EventGrid::viewRecord(var::Identity* identity)
{
    ViewEventPage::open(*this, identity, dynamic_cast<fabrication::PageContext*>(_page->pageContext()));
}

void ViewEnrolment_events::EventGrid::editRecord(var::Identity* identity) { EditEventPage::open(*this, identity); }

void ViewEnrolment_events::EventGrid::deleteRecord(var::Identity* identity) { DeleteEventPage::open(*this, identity); }

void ViewEnrolment_events::EventGrid::writeLinks(fabrication::MenuWriter& writer,
                                                 const fabrication::GridLinkRights& rights, bool focused,
                                                 int selectionState)
{
    if (_page->pageContext() != nullptr) {
        writeViewLink(writer, rights.view, focused, selectionState, false);
        writeSortMenu(writer);
        return;
    }
    // Both adds follow the default right to add events; the types offered then follow each type's own.
    const fabrication::Right add =
        eventRight(static_cast<framework::ModelOfChoiceItem*>(nullptr), fabrication::Right::Add);
    writer.writeLink(add, false, true, com::String("Add {Event}"));
    writer.linkAction().bind(this, &EventGrid::addFromTemplateClicked);
    writer.writeLink(add, true, true, com::String("Add Other {Event}"));
    writer.linkAction().bind(this, &EventGrid::addOtherClicked);
    // The add links come before this test because they need no row, while the view, edit and
    // delete links below act on one.
    if (!writesRowLinks())
        return;
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeEditLink(writer, rights.edit, focused, selectionState, false);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

// Returns true in each case, so these rules grey a template out and do not drop it. enabled is set
// just for the types named here, so the caller must start it at true. A cancelled template, for
// instance, is enabled while the enrolment's status is enrolled or training and greyed otherwise.
bool ViewEnrolment_events::EventGrid::offersTemplate(EventTemplateCache* cached, bool& enabled)
{
    TypeItem* type = cached->type.get();
    if (type == CHOICE(EventType, training))
        enabled = cached->modules.get() != CHOICE(EventTemplateModules, selected);
    else if (isOneOf(type,
                     {CHOICE(EventType, completeSuccessfully), CHOICE(EventType, completeUnsuccessfully),
                      CHOICE(EventType, cancelled)}))
        enabled =
            isOneOf(_common->status.get(), {CHOICE(EnrolmentStatus, enrolled), CHOICE(EnrolmentStatus, training)});
    return true;
}

qv::Elect* ViewEnrolment_events::EventGrid::templateList(int from)
{
    struct Offered {
        EventTemplateCache* cached;
        bool enabled;
    };
    std::vector<Offered> offered;
    EventTemplateCache::Iterate walk;
    EventTemplateCache* cached = nullptr;
    while (walk.next(cached)) {
        TypeItem* type = cached->type.get();
        // A template is left out altogether when its type is withheld for this enrolment or its
        // add right is other than 0.
        if (isEventTypeWithheld(type, _common->reportToState.value(), _common->vetFeeHelpVisible) ||
            eventTypeRights(type).add != 0)
            continue;
        bool enabled = true;
        if (offersTemplate(cached, enabled))
            offered.push_back(Offered{cached, enabled});
    }
    // A pop-up holds twenty items: past that the last one is "More...", which lists the rest, so
    // that every template stays within reach.
    qv::Elect* elect = qv::Elect::create();
    // The list is built anew on each call and may have shrunk since from was worked out. The test
    // keeps the unsigned subtraction from wrapping: from 19 with 12 templates gives 0.
    const size_t remaining = offered.size() > size_t(from) ? offered.size() - size_t(from) : 0;
    // With 45 templates the first pop-up lists positions 0 to 18 and "More...", the second 19 to
    // 37 and "More...", and the third the last 7. Exactly twenty fit without a "More..." item.
    const size_t shown = remaining > PopupItems ? PopupItems - 1 : remaining;
    for (size_t at = size_t(from); at < size_t(from) + shown; ++at) {
        elect->addItem(offered[at].cached->name);
        elect->setItemEnabled(offered[at].enabled);
        elect->setItemObject(offered[at].cached);
        elect->setItemClosure(qv::Elect::Action(this, &EventGrid::templateChosen));
    }
    if (shown < remaining) {
        elect->addItem(com::String("More..."));
        // The value is the position of the next template, which moreTemplatesChosen receives as
        // its from.
        elect->setItemValue(from + static_cast<int>(shown));
        elect->setItemClosure(qv::Elect::Action(this, &EventGrid::moreTemplatesChosen));
    }
    return elect;
}

void ViewEnrolment_events::EventGrid::addFromTemplateClicked(qv::Link* link)
{
    // Kept so that the pop-ups after "More..." open on the same link, which their handler is not
    // given.
    _addLink = link;
    _page->showElect(templateList(0), link);
}

void ViewEnrolment_events::EventGrid::moreTemplatesChosen(int from, com::Object*)
{
    _page->showElect(templateList(from), _addLink.get());
}

void ViewEnrolment_events::EventGrid::templateChosen(int, com::Object* object)
{
    auto* chosen = dynamic_cast<EventTemplateCache*>(object);
    // An item without a template is a programming error, as templateList attaches one to each item
    // that uses this handler.
    if (chosen == nullptr)
        throw e::Assertion("eventTemplate", __FILE__, __LINE__);
    EditEventPage::openFromTemplate(*this, _common->enrolment, chosen, nullptr);
}

void ViewEnrolment_events::EventGrid::addOtherClicked(qv::Link*)
{
    // One variable serves both ends: the lightbox is created on it, and it is passed along as the
    // answer that otherAnswered casts back. The Retained holds it while the two are being set up.
    com::Retained<AddOtherEventLightbox::TypeVariable> variable = AddOtherEventLightbox::TypeVariable::create(nullptr);
    AddOtherEventLightbox* box =
        AddOtherEventLightbox::create(variable.get(), _common->reportToState.value(), _common->vetFeeHelpVisible);
    _page->showLightboxForAnswer(box, qv::Lightbox::Completion(this, &EventGrid::otherAnswered), variable.get(),
                                 nullptr);
}

void ViewEnrolment_events::EventGrid::otherAnswered(qv::Lightbox*, com::Object* answer, bool&)
{
    auto* variable = dynamic_cast<AddOtherEventLightbox::TypeVariable*>(answer);
    // While no type has been chosen the variable's object is null, and then no page is opened.
    if (variable == nullptr || variable->object() == nullptr)
        return;
    EditEventPage::openAdd(*this, _common->enrolment, variable);
}
