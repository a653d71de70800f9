/*
 * Writes two tabs of an enrolment's view: its placements, and its tasks split into outstanding and
 * completed ones. On each write a tab clears its grids' conditions, narrows the queries to the
 * enrolment held in the shared ViewEnrolmentCommon, and hands the grids to the section. Adding a
 * placement, following one up or completing a task opens an event editing page, since these things
 * are recorded as events. When the page has a page context, the links for adding and completing
 * are left out.
 */
#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "Enrolments/ViewEnrolmentTabs.h"
#include "Events/EditEventPage.h"
#include "Events/ViewEventPage.h"
#include "containers/comAtom.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvLink.h"
#include "values/varVariable.h"

namespace {

constexpr const char* AddHours = "Add {EventType.placementHours} {Event}";
constexpr const char* AddComment = "Add {EventType.placementComment} {Event}";
constexpr const char* AddCompletion = "Add {EventType.placementCompletion} {Event}";

}  // namespace

// ---- Placements -----------------------------------------------------------------------------------

ViewEnrolment_placements::ViewEnrolment_placements(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{Placement|s}", true), grid(owner, state)
{}

void ViewEnrolment_placements::write(fabrication::SectWriter& section, fabrication::FormWriter&)
{
    // The grid's query outlives one write, so conditions from an earlier write must go first;
    // otherwise they would pile up beside the new one.
    grid.query.Where::clear();
    grid.query.addReferEquals(grid.query.enrolment, common->enrolment->identity());
    section.writeGridEntry(grid);
}

// Hours come from PlacementHours, found through its reference to the placement, not from the
// Placement row itself. Rows sort by commencementDate and then by at, which settles the order of
// placements that begin on the same date.
ViewEnrolment_placements::PlacementQuery::PlacementQuery()
    : Query(schema::table::Placement), at(*this, schema::column::Placement_at),
      commencementDate(*this, schema::column::Placement_commencementDate),
      completionDate(*this, schema::column::Placement_completionDate),
      hours(*this, schema::column::PlacementHours_placement, schema::column::PlacementHours_hours),
      enrolment(*this, schema::column::Placement_enrolment),
      byCommencementDate(*this, com::String("{Placement.commencementDate}"), com::Atom::intern("commencementDate")),
      _dateTerm(byCommencementDate, commencementDate, false), _employerTerm(byCommencementDate, at, false)
{}

ViewEnrolment_placements::PlacementQuery::~PlacementQuery() = default;

ViewEnrolment_placements::PlacementGrid::PlacementGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state)
    : SimpleGridEntry(page, com::String("Placement"), query, entryLinkRights(CHOICE(Entry, enrolment)), 0, 0),
      _page(&page), _common(&state)
{
    addCustomColumn(commencementColumn);
    addCustomColumn(completionColumn);
    addColumn(query.at);
    addColumn(query.hours);
}

void ViewEnrolment_placements::PlacementGrid::writeCustomHeader(fabrication::GridWriter& writer,
                                                                const CustomColumn& key)
{
    // Custom columns are told apart by address, and whatever is not commencementColumn counts as
    // completion. A third custom column would show the completion date unless this choice and the
    // one in writeCustomCell are both extended.
    writer.writeValueAbbreviation(&key == &commencementColumn ? query.commencementDate : query.completionDate);
}

void ViewEnrolment_placements::PlacementGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    fabrication::DateValue& date = &key == &commencementColumn ? query.commencementDate : query.completionDate;
    if (!date.isNull())
        writer.writeText(date.displayText());
}

void ViewEnrolment_placements::PlacementGrid::writeLinks(fabrication::MenuWriter& writer,
                                                         const fabrication::GridLinkRights& rights, bool focused,
                                                         int selectionState)
{
    if (hasPageContext()) {
        writeViewLink(writer, rights.view, focused, selectionState, false);
        return;
    }
    writeAddLink(writer, rights.add);
    // Keeps the event type whose right is asked, the link's text and the handler together. The
    // handler names its type again when it calls addFor, so a change of type has to be made in
    // both places.
    struct FollowUp {
        framework::ModelOfChoiceItem* type;
        const char* text;
        void (PlacementGrid::*action)(qv::Link*);
    } const followUps[] = {
        {CHOICE(EventType, placementHours), AddHours, &PlacementGrid::addHours},
        {CHOICE(EventType, placementComment), AddComment, &PlacementGrid::addComment},
        {CHOICE(EventType, placementCompletion), AddCompletion, &PlacementGrid::addCompletion},
    };
    for (const FollowUp& each : followUps) {
        // Each link asks the add right of its own event type, because rights.add covers
        // placementCommencement alone.
        writer.link(eventRight(each.type, fabrication::Right::Add), com::String(each.text));
        writer.linkAction().bind(this, each.action);
        writer.setLinkEnabled({fabrication::oneRowHighlighted(focused, selectionState)});
    }
    writeViewLink(writer, rights.view, focused, selectionState, false);
}

void ViewEnrolment_placements::PlacementGrid::addRecord(var::Identity* identity)
{
    EditEventPage::openAddOfType(*this, identity, _common->enrolment, CHOICE(EventType, placementCommencement));
}

// Add is asked of the placementCommencement event type because addRecord opens that event; the
// other rights remain those of the enrolment entry. The result refers to _rights, which the next
// call overwrites, so a caller that needs the old values must copy them.
const fabrication::GridLinkRights& ViewEnrolment_placements::PlacementGrid::linkRights()
{
    _rights = entryLinkRights(CHOICE(Entry, enrolment));
    _rights.add = eventLinkRights(CHOICE(EventType, placementCommencement)).add;
    return _rights;
}

void ViewEnrolment_placements::PlacementGrid::addComment(qv::Link*)
{
    addFor(CHOICE(EventType, placementComment), AddComment);
}

void ViewEnrolment_placements::PlacementGrid::addCompletion(qv::Link*)
{
    addFor(CHOICE(EventType, placementCompletion), AddCompletion);
}

void ViewEnrolment_placements::PlacementGrid::addHours(qv::Link*)
{
    addFor(CHOICE(EventType, placementHours), AddHours);
}

// Shared end of the three follow-up handlers. It looks up the selected placement itself, since
// they pass on no row, and opens nothing when the page has a context, no row is selected or the
// identity is 0.
void ViewEnrolment_placements::PlacementGrid::addFor(framework::ModelOfChoiceItem* type, const char* caption)
{
    if (hasPageContext())
        return;
    int selected = 0;
    if (!selectedIdentityNumber(selected) || selected == 0)
        return;
    EditEventPage::openForPlacement(*this, _common->enrolment, var::Identity::create(selected), type);
}

// The page is made by name, with the placement's identity as its number and this page's context
// passed on as its object.
void ViewEnrolment_placements::PlacementGrid::viewRecord(var::Identity* identity)
{
    if (identity == nullptr || identity->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = identity->identity();
    arguments.object = _page->pageContext();
    startPageInProcess(PageFactories::makePage("ViewPlacementPage", arguments));
}

// ---- Tasks ----------------------------------------------------------------------------------------

ViewEnrolment_tasks::ViewEnrolment_tasks(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{Task|s}", false), outstanding(owner, state), completed(owner, state)
{}

void ViewEnrolment_tasks::write(fabrication::SectWriter& section, fabrication::FormWriter&)
{
    section.heading(com::String("Outstanding {Task|s}"));
    outstanding.restrict();
    section.writeGridEntry(outstanding);
    section.heading(com::String("Completed {Task|s}"));
    completed.query.Where::clear();
    completed.query.addReferEquals(completed.query.enrolment, common->enrolment->identity());
    section.writeGridEntry(completed);
}

ViewEnrolment_tasks::OutstandingQuery::Completions::Completions(fabrication::ValueContainer& container)
    : SubQuery(container, schema::column::EventTask_task), event(*this, schema::column::EventTask_event),
      eventEnrolment(&event, schema::column::Event_enrolment)
{}

ViewEnrolment_tasks::OutstandingQuery::Completions::~Completions() = default;

ViewEnrolment_tasks::OutstandingQuery::OutstandingQuery()
    : Query(schema::table::Task), introductionDate(*this, schema::column::Task_introductionDate),
      name(*this, schema::column::Task_name), process(*this, schema::column::Task_process), completions(*this)
{}

ViewEnrolment_tasks::OutstandingQuery::~OutstandingQuery() = default;

ViewEnrolment_tasks::OutstandingTaskGrid::OutstandingTaskGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state)
    : SimpleGridEntry(page, com::String("Outstanding Task"), query, entryLinkRights(CHOICE(Entry, task)), 0, 0),
      _common(&state)
{
    addColumn(query.name);
    addColumn(query.process);
}

void ViewEnrolment_tasks::OutstandingTaskGrid::restrict()
{
    // The subquery has conditions of its own and is cleared separately; one left from an earlier
    // write would still decide which completions count.
    query.completions.Where::clear();
    query.completions.addReferEquals(query.completions.eventEnrolment, _common->enrolment->identity());
    query.Where::clear();
    query.addDateCompare(query.introductionDate, 4, _common->enrolmentDate);
    // Drops a task once an event of this enrolment has an EventTask row for it. If task 7 was
    // completed in enrolment 1 and not in enrolment 2, it leaves the list of 1 and can still stand
    // in the list of 2.
    query.addSubQueryNotExists(query.completions);
    using Items = std::initializer_list<framework::ModelOfChoiceItem*>;
    // An initializer_list does not own its elements, and assigning one copies just the reference
    // to them. The lists below are named so that their arrays last until the loop at the end;
    // assigning braces straight to processes would leave it pointing at a dead array.
    Items processes;
    framework::ModelOfChoiceItem* status = _common->status.get();
    const Items enrolled = {CHOICE(Process, enrolment)};
    const Items training = {CHOICE(Process, enrolment), CHOICE(Process, commencement)};
    const Items cancelled = {CHOICE(Process, enrolment), CHOICE(Process, commencement), CHOICE(Process, cancellation)};
    const Items unsuccessful = {CHOICE(Process, enrolment), CHOICE(Process, commencement),
                                CHOICE(Process, unsuccessfulCompletion)};
    const Items successful = {CHOICE(Process, enrolment), CHOICE(Process, commencement),
                              CHOICE(Process, successfulCompletion)};
    // The status decides which processes are due, and later stages include the earlier ones:
    // training gives enrolment and commencement, and cancelled adds cancellation to those two.
    // With a status outside these five the method returns before the bracket is opened, so the
    // process does not narrow the list.
    if (status == CHOICE(EnrolmentStatus, enrolled))
        processes = enrolled;
    else if (status == CHOICE(EnrolmentStatus, training))
        processes = training;
    else if (status == CHOICE(EnrolmentStatus, cancelled))
        processes = cancelled;
    else if (status == CHOICE(EnrolmentStatus, completedUnsuccessfully))
        processes = unsuccessful;
    else if (status == CHOICE(EnrolmentStatus, completedSuccessfully))
        processes = successful;
    else
        return;
    // A task holds one process, so the tests must be alternatives inside one bracket: for
    // training, enrolment or commencement. The conditions set above still apply beside it.
    query.Where::open(false);
    for (framework::ModelOfChoiceItem* each : processes)
        query.addChoiceEquals(query.process, each);
    query.Where::close();
}

void ViewEnrolment_tasks::OutstandingTaskGrid::writeLinks(fabrication::MenuWriter& writer,
                                                          const fabrication::GridLinkRights& rights, bool focused,
                                                          int selectionState)
{
    if (!hasPageContext()) {
        writer.link(rights.edit, com::String("Complete Task"));
        writer.linkAction().bind(this, &OutstandingTaskGrid::completeClicked);
    }
    writeViewLink(writer, rights.view, focused, selectionState, false);
}

// Opening a row starts completing the task, by the same path as the link, so the checks in
// complete cover both.
void ViewEnrolment_tasks::OutstandingTaskGrid::openRecord(var::Identity* identity)
{
    if (identity != nullptr)
        complete(identity->identity());
}

void ViewEnrolment_tasks::OutstandingTaskGrid::completeClicked(qv::Link*)
{
    int selected = 0;
    if (selectedIdentityNumber(selected))
        complete(selected);
}

void ViewEnrolment_tasks::OutstandingTaskGrid::complete(std::int32_t task)
{
    // The right again: a greyed link can still be reached.
    if (task == 0 || hasPageContext())
        return;
    // Must come before the page is opened, since openRecord gets here without going through the
    // link and the right it was written by.
    refuseDenied(fabrication::GridLinkRights::Edit, "Complete Task");
    EditEventPage::openTaskComplete(*this, _common->enrolment, var::Identity::create(task));
}

// Starts from Event and reaches the task through EventTask, so a row stands for an event and its
// identity is the event's, which viewRecord relies on.
ViewEnrolment_tasks::CompletedQuery::CompletedQuery()
    : Query(schema::table::Event), date(*this, schema::column::Event_date),
      enrolment(*this, schema::column::Event_enrolment), eventTask(*this, schema::column::EventTask_event),
      task(&eventTask, schema::column::EventTask_task)
{
    // Only the events with a task row.
    eventTask.outer = false;
}

ViewEnrolment_tasks::CompletedQuery::~CompletedQuery() = default;

ViewEnrolment_tasks::CompletedTaskGrid::CompletedTaskGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon&)
    : SimpleGridEntry(page, com::String("Completed Task"), query, entryLinkRights(CHOICE(Entry, task)), 0, 0)
{
    addColumn(query.date);
    addColumn(query.task.name);
    addColumn(query.task.process);
}

// Opens the event that completed the task, not the task itself, and passes no page context on.
void ViewEnrolment_tasks::CompletedTaskGrid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        ViewEventPage::open(*this, identity, nullptr);
}

void ViewEnrolment_tasks::CompletedTaskGrid::writeLinks(fabrication::MenuWriter& writer,
                                                        const fabrication::GridLinkRights& rights, bool focused,
                                                        int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
}
