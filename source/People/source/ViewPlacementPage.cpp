/*
 * Shows one placement as a read-only form with a grid of its events below. writeBody loads the
 * placement by the identity the page was created with, writes the form, then filters the grid's
 * query to the same placement. The grid takes its link rights from the type of the selected event
 * and opens separate pages to add, view, edit or delete. With a page context the event links
 * shrink to viewing: the add, edit and delete links are left out and their handlers return early
 * too. The employer's number is kept from writeBody so that a later click can use it.
 */
#include "People/ViewPlacementPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/EntryPage.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvLink.h"
#include "values/varVariable.h"

namespace {

// Turns the stored item number into its event type item. A null value and a number that EventType_
// cannot find both give nullptr, so callers need a single test.
framework::ModelOfChoiceItem* eventTypeOf(const fabrication::ChoiceValue& type)
{
    framework::ModelOfChoiceItem* item = nullptr;
    if (type.isNull() || !schema::EventType_->findItemByIdentity(item, type.itemNumber()))
        return nullptr;
    return item;
}

}  // namespace

// ---- Queries ------------------------------------------------------------------------------------

ViewPlacementPage::PlacementQuery::PlacementQuery()
    : Query(schema::table::Placement), employer(*this, schema::column::Placement_at),
      commencementDate(*this, schema::column::Placement_commencementDate),
      completionDate(*this, schema::column::Placement_completionDate),
      enrolment(*this, schema::column::Placement_enrolment),
      totalHours(*this, schema::column::PlacementHours_placement, schema::column::PlacementHours_hours)
{}

ViewPlacementPage::PlacementQuery::~PlacementQuery() = default;

// _dateTerm is built from byDate and date, so the class has to declare it after both: members are
// constructed in declaration order, whatever the order of this list.
ViewPlacementPage::EventQuery::EventQuery()
    : Query(schema::table::Event), date(*this, schema::column::Event_date),
      placement(*this, schema::column::Event_placement), subject(*this, schema::column::Event_subject),
      type(*this, schema::column::Event_type), byDate(*this, com::String("{Event.date}"), com::Atom::intern("date")),
      _dateTerm(byDate, date, true)
{}

ViewPlacementPage::EventQuery::~EventQuery() = default;

// ---- The event grid -----------------------------------------------------------------------------

ViewPlacementPage::EventGrid::EventGrid(ViewPlacementPage& page)
    : SimpleGridEntry(page, com::String("{Event}"), query, fabrication::GridLinkRights(), 1, 0), _page(page)
{
    addColumn(query.date);
    addColumn(query.subject);
}

// The rights follow the type of the selected event. When selectionState() is 1 and an object is
// selected, that object is cast back to the item rowObject supplies; otherwise type is nullptr and
// eventLinkRights decides on that. The reference returned is to _selected, which the next call
// overwrites.
const fabrication::GridLinkRights& ViewPlacementPage::EventGrid::linkRights()
{
    com::Object* object = nullptr;
    auto* type =
        selectionState() == 1 && selectedObject(object) ? dynamic_cast<framework::ModelOfChoiceItem*>(object) : nullptr;
    _selected = eventLinkRights(type);
    return _selected;
}

// The object of a row is its event type, not the event itself, and the cast in linkRights relies
// on that. A row whose type is null or unknown reports false.
bool ViewPlacementPage::EventGrid::rowObject(com::Object*& out)
{
    out = eventTypeOf(query.type);
    return out != nullptr;
}

void ViewPlacementPage::EventGrid::writeLinks(fabrication::MenuWriter& writer,
                                              const fabrication::GridLinkRights& rights, bool focused,
                                              int selectionState)
{
    if (!hasPageContext()) {
        const struct {
            const char* caption;
            framework::ModelOfChoiceItem* type;
            void (EventGrid::*clicked)(qv::Link*);
        } adds[] = {
            {"Add {EventType.placementHours} {Event}", schema::item::EventType_placementHours,
             &EventGrid::addHoursClicked},
            {"Add {EventType.placementComment} {Event}", schema::item::EventType_placementComment,
             &EventGrid::addCommentClicked},
            {"Add {EventType.placementCompletion} {Event}", schema::item::EventType_placementCompletion,
             &EventGrid::addCompletionClicked},
        };
        for (const auto& add : adds) {
            // The right is asked for each event type separately, so one user may be able to add a
            // comment but not a completion.
            writer.link(eventRight(add.type, fabrication::Right::Add), com::String(add.caption));
            // The action belongs to the link written just before, so this binding has to stay
            // directly after it.
            writer.linkAction().bind(this, add.clicked);
        }
    }
    // Viewing is offered with a page context too; viewRecord hands that context on to the page it
    // opens.
    writeViewLink(writer, rights.view, focused, selectionState, true);
    if (!hasPageContext()) {
        writeEditLink(writer, rights.edit, focused, selectionState, true);
        writeDeleteLink(writer, rights.remove, focused, selectionState);
    }
    writeSortMenu(writer);
}

void ViewPlacementPage::EventGrid::addHours() { addFor(schema::item::EventType_placementHours); }

void ViewPlacementPage::EventGrid::addComment() { addFor(schema::item::EventType_placementComment); }

void ViewPlacementPage::EventGrid::addCompletion() { addFor(schema::item::EventType_placementCompletion); }

void ViewPlacementPage::EventGrid::addFor(framework::ModelOfChoiceItem* type)
{
    // A page with a context offers no add link; a click that still arrives changes nothing.
    if (hasPageContext())
        return;
    PageArguments arguments;
    arguments.number = _page.enrolment();
    // The identity is held here because arguments.object gets the bare pointer from get(); it has
    // to live until makePage has used the arguments.
    com::Retained<var::Identity> placement = var::Identity::create(_page._identity->identity());
    arguments.object = placement.get();
    arguments.text = type->name()->text();
    startPage(PageFactories::makePage("EditEventPage.openForPlacement", arguments));
}

// A null identity or the number 0 stands for no record and is ignored. The right is checked again
// at the click, before the page is made, so the link having been written is not relied on.
void ViewPlacementPage::EventGrid::viewRecord(var::Identity* identity)
{
    if (identity == nullptr || identity->identity() == 0)
        return;
    refuseDenied(fabrication::GridLinkRights::View);
    PageArguments arguments;
    arguments.number = identity->identity();
    arguments.object = pageContext();
    startPage(PageFactories::makePage("ViewEventPage", arguments));
}

// Besides a missing record, a page context also ends the call here, in step with writeLinks, which
// offers no edit link then.
void ViewPlacementPage::EventGrid::editRecord(var::Identity* identity)
{
    if (identity == nullptr || identity->identity() == 0 || hasPageContext())
        return;
    refuseDenied(fabrication::GridLinkRights::Edit);
    PageArguments arguments;
    arguments.number = identity->identity();
    startPage(PageFactories::makePage("EditEventPage", arguments));
}

// Nothing is deleted here: the number is passed to DeleteEventPage. The same early returns as in
// editRecord apply.
void ViewPlacementPage::EventGrid::deleteRecord(var::Identity* identity)
{
    if (identity == nullptr || identity->identity() == 0 || hasPageContext())
        return;
    refuseDenied(fabrication::GridLinkRights::Delete);
    PageArguments arguments;
    arguments.number = identity->identity();
    startPage(PageFactories::makePage("DeleteEventPage", arguments));
}

// ---- The page -----------------------------------------------------------------------------------

ViewPlacementPage::ViewPlacementPage(var::Identity* shown)
    : ViewEnrolmentPartPage(com::String("{Placement}")), _identity(shown), _events(*this)
{}

// Refuses a null identity at once, since writeBody, writeActionMenu and addFor use _identity
// without testing it. The page is autoreleased, so a caller that keeps it must retain it.
ViewPlacementPage* ViewPlacementPage::create(var::Identity* shown, fabrication::PageContext* context)
{
    if (shown == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    ViewPlacementPage* page = com::autorelease(new ViewPlacementPage(shown));
    page->setContext(context);
    return page;
}

void ViewPlacementPage::startInProcess(fabrication::EntryStart& start, var::Identity* shown,
                                       fabrication::PageContext* context)
{
    start.startPageInProcess(create(shown, context));
}

void ViewPlacementPage::dealloc()
{
    // The page's own reference goes first; the base dealloc comes last because the object must not
    // be touched after it.
    _identity.clear();
    ViewEnrolmentPartPage::dealloc();
}

com::Object* ViewPlacementPage::pageIdentity() { return _identity.get(); }

void ViewPlacementPage::writeBody(fabrication::SectWriter& section)
{
    PlacementQuery placement;
    placement.load(_identity->identity());
    {
        // The block destroys the form before the section goes on to the heading and the grid, so
        // the two writers do not overlap.
        fabrication::FormWriter form(section, false);
        writeEnrolmentSummary(form, placement.enrolment);
        form.writeHeading(com::String("{Placement}"));
        // The query is a local and is gone when the click comes, so the number is kept in the
        // page. 0 means no employer: the label is still written, but without value or link.
        _employer = placement.employer.isNull() ? 0 : placement.employer.identity();
        form.writeLabelOf(placement.employer);
        if (_employer != 0) {
            form.writeValueLink(entryRight(schema::item::Entry_employer, fabrication::Right::View),
                                placement.employer.name, com::String("View {Employer}"));
            qv::Link* link = nullptr;
            // The click is bound only if the form reports a last link and it really is a qv::Link;
            // otherwise the value stands without an action.
            if (form.lastLink() != nullptr && form.lastLink()->asLink(link))
                link->action().bind(this, &ViewPlacementPage::employerClicked);
        }
        form.writeValueWithLabel(placement.commencementDate);
        form.writeValueWithLabel(placement.completionDate);
        // No hours rows give no total, not a total of 0.
        form.writeLabelOf(placement.totalHours);
        if (!placement.totalHours.isNull())
            form.writeValue(placement.totalHours);
    }
    section.heading(com::String("{Event|s}"));
    // The grid's query outlives this call, so the old conditions are cleared first. Without this,
    // writing placement 7 twice would add the condition for 7 a second time.
    _events.query.Where::clear();
    _events.query.addReferEquals(_events.query.placement, _identity->identity());
    section.writeGridEntry(_events);
}

void ViewPlacementPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    writePrintMenu(menu, "Placement", _identity->identity());
}

void ViewPlacementPage::employerClicked(qv::Link*)
{
    // 0 is what writeBody stores for a placement without an employer, so there is no page to open.
    if (_employer == 0)
        return;
    PageArguments arguments;
    arguments.number = _employer;
    startPageInProcess(PageFactories::makePage("ViewEmployerPage", arguments));
}

// A placement is part of its enrolment: seen by the right to view enrolments.
fabrication::Right ViewPlacementPage::pageRight()
{
    return entryRight(schema::item::Entry_enrolment, fabrication::Right::View);
}
