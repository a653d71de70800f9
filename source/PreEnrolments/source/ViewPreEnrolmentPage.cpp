/*
 * Shows one pre-enrolment as a page: a form with its details and funding, then three grids for its
 * pre-events, the tasks still to do and the tasks done. writeBody loads the record, keeps the
 * numbers of the linked records in page fields and resets the filters of the grid queries; the
 * click handlers later work from those fields and not from the query. The grids are members of the
 * page and ask it for the pre-enrolment number when they add a pre-event or complete a task.
 * Changes go out to other pages, except the change of course, which this page saves itself in a
 * transaction after a picker process has finished.
 */
#include "PreEnrolments/ViewPreEnrolmentPage.h"

#include <vector>

#include "Application/Application.h"
#include "Application/FundingRules.h"
#include "Application/LinkRights.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "Courses/ListCoursesPage.h"
#include "Lookups/ContactPages.h"
#include "Lookups/EmployerPages.h"
#include "People/SchoolPages.h"
#include "PreEnrolments/PreEnrolmentLinks.h"
#include "PreEnrolments/PreEnrolmentPages.h"
#include "PreEnrolments/PreEventPages.h"
#include "PreEnrolments/TaskPages.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/EntryPage.h"
#include "entries/FormWriter.h"
#include "entries/LinkNumber.h"
#include "entries/Marker.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "records/Record.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

#include "PreEnrolmentRights.h"

using preenrolments::holds;
using preenrolments::preEnrolmentRights;
using preenrolments::preEventDeleteRight;

namespace preenrolmentview {

// The last link the form wrote, bound to the page's handler.
void bindLastLink(fabrication::FormWriter& form, ViewPreEnrolmentPage* page,
                  void (ViewPreEnrolmentPage::*handler)(qv::Link*))
{
    // Does nothing when the form has no last link or when that entry is not a link, so callers
    // need not test first. It looks at the most recent link, so call it straight after the write
    // that made the link; another link written in between would receive the handler instead.
    qv::Link* link = nullptr;
    if (form.lastLink() == nullptr || !form.lastLink()->asLink(link))
        return;
    link->action().bind(page, handler);
}

// Zero stands for "no reference" in the page's number fields, and the click handlers test for it
// before they open anything.
std::int32_t identityOf(const fabrication::ReferValue& value) { return value.isNull() ? 0 : value.identity(); }

// The pre-event types a user adds from the view, in their order: every one but "Task Complete".
std::vector<framework::ModelOfChoiceItem*> addableTypes()
{
    // Positions in this list serve as item values in the pre-event grid: addEventClicked numbers
    // the items by it and typeChosen looks the number up in a new list. Both must therefore get
    // the same types in the same order.
    std::vector<framework::ModelOfChoiceItem*> types;
    framework::ModelOfChoice::Items::Iterate walk(schema::PreEventType_);
    // The walk ends at the null item that next() returns after the last one.
    while (framework::ModelOfChoiceItem* item = walk.next())
        if (item != CHOICE(PreEventType, taskComplete))
            types.push_back(item);
    return types;
}

// Only the course of a pre-enrolment: a change of course writes that column and no other.
class CourseOnly : public fabrication::Record {
public:
    // Declares a single column on the PreEnrolment table, so the record has no other field that a
    // save could overwrite with an older value.
    CourseOnly() : Record(schema::table::PreEnrolment), course(*this, schema::column::PreEnrolment_course) {}
    fabrication::ReferValue course;
};

}  // namespace preenrolmentview

// ---- The queries --------------------------------------------------------------------------------

ViewPreEnrolmentPage::PreEnrolmentQuery::PreEnrolmentQuery()
    : Query(schema::table::PreEnrolment), course(*this, schema::column::PreEnrolment_course),
      employer(*this, schema::column::PreEnrolment_employer),
      employerContact(*this, schema::column::PreEnrolment_employerContact),
      employmentAgency(*this, schema::column::PreEnrolment_employmentAgency),
      intake(*this, schema::column::PreEnrolment_intake), reportTo(*this, schema::column::PreEnrolment_reportTo),
      school(*this, schema::column::PreEnrolment_school), startDate(*this, schema::column::PreEnrolment_startDate),
      status(*this, schema::column::PreEnrolment_status), student(*this, schema::column::PreEnrolment_student),
      trainer(*this, schema::column::PreEnrolment_trainer)
{}

ViewPreEnrolmentPage::PreEnrolmentQuery::~PreEnrolmentQuery() = default;

ViewPreEnrolmentPage::PreFundingQuery::PreFundingQuery()
    : Query(schema::table::PreFunding), apprenticeshipCentre(*this, schema::column::PreFunding_apprenticeshipCentre),
      apprenticeshipCommencementDate(*this, schema::column::PreFunding_apprenticeshipCommencementDate),
      apprenticeshipCompletionDate(*this, schema::column::PreFunding_apprenticeshipCompletionDate),
      apprenticeshipContract(*this, schema::column::PreFunding_apprenticeshipContract),
      apprenticeshipStudent(*this, schema::column::PreFunding_apprenticeshipStudent),
      enrolment(*this, schema::column::PreFunding_enrolment), type(*this, schema::column::PreFunding_type)
{}

ViewPreEnrolmentPage::PreFundingQuery::~PreFundingQuery() = default;

ViewPreEnrolmentPage::PreEventGrid::Events::Events()
    : Query(schema::table::PreEvent), date(*this, schema::column::PreEvent_date),
      enrolment(*this, schema::column::PreEvent_enrolment), subject(*this, schema::column::PreEvent_subject),
      byDate(*this, com::String("{PreEvent.date}"), com::Atom::intern("date"), fabrication::Sort::Identity, true),
      _date(byDate, date, true)
{}

ViewPreEnrolmentPage::PreEventGrid::Events::~Events() = default;

// The subquery is tied to the outer task through the link row's task column. Its event reference
// leads on to the pre-event, which is how writeBody can restrict it to one pre-enrolment.
ViewPreEnrolmentPage::OutstandingTaskGrid::Tasks::Completions::Completions(fabrication::ValueContainer& tasks)
    : SubQuery(tasks, schema::column::PreEventTask_task), task(*this, schema::column::PreEventTask_task),
      event(*this, schema::column::PreEventTask_event)
{}

ViewPreEnrolmentPage::OutstandingTaskGrid::Tasks::Tasks()
    : Query(schema::table::PreTask), introductionDate(*this, schema::column::PreTask_introductionDate),
      name(*this, schema::column::PreTask_name), completions(*this)
{}

ViewPreEnrolmentPage::OutstandingTaskGrid::Tasks::~Tasks() = default;

// The rows are pre-events, joined to their link row through its event column and from there to the
// task. A row's identity is thus that of the pre-event, and viewRecord opens the pre-event page
// with it, not the task page.
ViewPreEnrolmentPage::CompletedTaskGrid::Completed::Completed()
    : Query(schema::table::PreEvent), date(*this, schema::column::PreEvent_date),
      enrolment(*this, schema::column::PreEvent_enrolment), eventTask(*this, schema::column::PreEventTask_event),
      task(eventTask, schema::column::PreEventTask_task)
{
    // Only the pre-events that completed a task.
    eventTask.outer = false;
}

ViewPreEnrolmentPage::CompletedTaskGrid::Completed::~Completed() = default;

// ---- The pre-event grid -------------------------------------------------------------------------

ViewPreEnrolmentPage::PreEventGrid::PreEventGrid(ViewPreEnrolmentPage& page)
    : SimpleGridEntry(page, com::String("{Event}"), query, fabrication::GridLinkRights::allLinks, 1, 0), _page(page)
{
    addColumn(query.date);
    addColumn(query.subject);
}

// The rights are worked out again at each call and kept in a member, because the caller receives a
// reference that has to outlive this function.
const fabrication::GridLinkRights& ViewPreEnrolmentPage::PreEventGrid::linkRights()
{
    _rights = entryLinkRights(CHOICE(Entry, preEnrolment));
    // The delete asks the edit right (preEventDeleteRight), and is read again from it.
    _rights.remove = _rights.edit;
    return _rights;
}

void ViewPreEnrolmentPage::PreEventGrid::writeLinks(fabrication::MenuWriter& writer,
                                                    const fabrication::GridLinkRights& rights, bool focused,
                                                    int selectionState)
{
    // With a page context the grid offers viewing and nothing that changes data. The early return
    // also leaves out the sort menu.
    if (hasPageContext()) {
        writeViewLink(writer, rights.view, focused, selectionState, false);
        return;
    }
    // Adding needs no selected row, so this link takes neither the focus nor the selection state,
    // unlike the view, edit and delete links below.
    writer.linkWithClose(preenrolments::preEnrolmentRight(fabrication::Right::Edit), false, com::String("Add {Event}"));
    writer.linkAction().bind(this, &PreEventGrid::addEventClicked);
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeEditLink(writer, rights.edit, focused, selectionState, false);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

void ViewPreEnrolmentPage::PreEventGrid::addEventClicked(qv::Link* link)
{
    fabrication::ElectWriter writer;
    const std::vector<framework::ModelOfChoiceItem*> types = preenrolmentview::addableTypes();
    for (std::size_t at = 0; at < types.size(); ++at) {
        writer.elect()->addItem(framework::localize(types[at]->title()));
        // The item carries its position and not the type itself. With three addable types the
        // values are 0, 1 and 2, and choosing the second calls typeChosen with 1.
        writer.elect()->setItemValue(static_cast<int>(at));
        writer.elect()->setItemClosure(com::Closure<int, com::Object*>(this, &PreEventGrid::typeChosen));
    }
    _page.showElect(writer.elect(), link);
}

void ViewPreEnrolmentPage::PreEventGrid::typeChosen(int value, com::Object*)
{
    // Chosen in the list the link showed, after its right may have gone.
    refuseRight(preenrolments::preEnrolmentRight(fabrication::Right::Edit), "Add {PreEvent}");
    // The list is built again because the closure hands back just the number. Negative values are
    // rejected before the cast to an unsigned size, where -1 would turn into a huge number; a
    // value equal to the size is out of range too.
    const std::vector<framework::ModelOfChoiceItem*> types = preenrolmentview::addableTypes();
    if (value < 0 || static_cast<std::size_t>(value) >= types.size())
        return;
    // The first identity is zero because no pre-event exists yet; the second is the pre-enrolment
    // that the new one belongs to.
    EditPreEventPage::openWithType(*this, var::Identity::create(0), var::Identity::create(_page.preEnrolment()),
                                   types[static_cast<std::size_t>(value)]);
}

void ViewPreEnrolmentPage::PreEventGrid::deleteRecord(var::Identity* identity)
{
    if (holds(identity))
        DeletePreEventPage::open(*this, identity);
}

void ViewPreEnrolmentPage::PreEventGrid::editRecord(var::Identity* identity)
{
    if (holds(identity))
        EditPreEventPage::open(*this, identity);
}

void ViewPreEnrolmentPage::PreEventGrid::viewRecord(var::Identity* identity)
{
    // The cast gives null when the grid has no page context or one of another type, and the
    // pre-event page is then opened without a context.
    if (holds(identity))
        ViewPreEventPage::open(*this, identity, dynamic_cast<fabrication::PageContext*>(pageContext()));
}

// ---- The outstanding tasks ----------------------------------------------------------------------

ViewPreEnrolmentPage::OutstandingTaskGrid::OutstandingTaskGrid(ViewPreEnrolmentPage& page)
    : SimpleGridEntry(page, com::String("Outstanding Task"), query, fabrication::GridLinkRights::allLinks, 1, 0),
      _page(page)
{
    addColumn(query.name);
}

const fabrication::GridLinkRights& ViewPreEnrolmentPage::OutstandingTaskGrid::linkRights()
{
    // Starts from the rights on pre-enrolments and replaces just the view right, since viewing a
    // row here opens the pre-task and not something of the pre-enrolment.
    _rights = entryLinkRights(CHOICE(Entry, preEnrolment));
    // The pre-task's view: the template the row stands for.
    _rights.view = entryLinkRights(CHOICE(Entry, preTask)).view;
    return _rights;
}

void ViewPreEnrolmentPage::OutstandingTaskGrid::writeLinks(fabrication::MenuWriter& writer,
                                                           const fabrication::GridLinkRights& rights, bool focused,
                                                           int selectionState)
{
    // The completing link is left out under a page context, while the view link below is written
    // in both cases.
    if (!hasPageContext()) {
        writer.link(preenrolments::preEnrolmentRight(fabrication::Right::Edit), com::String("Complete Task"));
        writer.linkAction().bind(this, &OutstandingTaskGrid::completeTaskClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    }
    writeViewLink(writer, rights.view, focused, selectionState, false);
}

void ViewPreEnrolmentPage::OutstandingTaskGrid::completeTaskClicked(qv::Link*)
{
    // Completing works on one task at a time. With no row or several rows selected there is no
    // single row identity to pass on, so the click is ignored.
    if (selectionState() != 1)
        return;
    completeTask(rowIdentity());
}

// Shared end of the link and of openRecord. The task is not marked here: the edit page opens for a
// new pre-event (identity zero) tied to this pre-enrolment and task. The row leaves this grid once
// a link between such a pre-event and the task is stored, because the query tests for exactly
// that.
void ViewPreEnrolmentPage::OutstandingTaskGrid::completeTask(std::int32_t task)
{
    // Zero means that no task row stands behind the call.
    if (task == 0)
        return;
    EditPreEventPage::openForTask(*this, var::Identity::create(0), var::Identity::create(_page.preEnrolment()),
                                  var::Identity::create(task));
}

void ViewPreEnrolmentPage::OutstandingTaskGrid::openRecord(var::Identity* identity)
{
    // Enter and a double click complete the task past the link.
    refuseRight(preenrolments::preEnrolmentRight(fabrication::Right::Edit), "Complete {Task}");
    if (holds(identity))
        completeTask(identity->identity());
}

void ViewPreEnrolmentPage::OutstandingTaskGrid::viewRecord(var::Identity* identity)
{
    if (holds(identity))
        ViewPreTaskPage::open(*this, identity);
}

// ---- The completed tasks ------------------------------------------------------------------------

ViewPreEnrolmentPage::CompletedTaskGrid::CompletedTaskGrid(ViewPreEnrolmentPage& page)
    : SimpleGridEntry(page, com::String("Completed Task"), query, fabrication::GridLinkRights::allLinks, 1, 0)
{
    addColumn(query.date);
    // The name comes from the joined task, not from the pre-event that the row stands for.
    addColumn(query.task.name);
}

const fabrication::GridLinkRights& ViewPreEnrolmentPage::CompletedTaskGrid::linkRights()
{
    // The full set of pre-enrolment rights is returned, but writeLinks uses the view right alone,
    // so this grid stays a list to read.
    _rights = entryLinkRights(CHOICE(Entry, preEnrolment));
    return _rights;
}

void ViewPreEnrolmentPage::CompletedTaskGrid::writeLinks(fabrication::MenuWriter& writer,
                                                         const fabrication::GridLinkRights& rights, bool focused,
                                                         int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
}

void ViewPreEnrolmentPage::CompletedTaskGrid::viewRecord(var::Identity* identity)
{
    // No context is passed on here, whereas the pre-event grid hands over its own.
    if (holds(identity))
        ViewPreEventPage::open(*this, identity, nullptr);
}

// ---- The page -----------------------------------------------------------------------------------

ViewPreEnrolmentPage::ViewPreEnrolmentPage(var::Identity* shown)
    : ViewPage(com::String("{PreEnrolment}")), preEvents(*this), outstandingTasks(*this), completedTasks(*this),
      _identity(shown != nullptr ? shown : var::Identity::create(0))
{}

// The page is returned autoreleased, so a caller that wants to keep it beyond the current scope
// must hand it to something that retains it, as open and push do by passing it on at once. A null
// context leaves the page without one, and writeActionMenu then writes the full menu.
ViewPreEnrolmentPage* ViewPreEnrolmentPage::create(var::Identity* shown, fabrication::PageContext* context)
{
    ViewPreEnrolmentPage* page = com::autorelease(new ViewPreEnrolmentPage(shown));
    if (context != nullptr)
        page->setContext(context);
    return page;
}

void ViewPreEnrolmentPage::open(fabrication::EntryStart& opener, var::Identity* shown,
                                fabrication::PageContext* context)
{
    opener.startPageInProcess(create(shown, context));
}

// Puts the view on top of a page that is already running, where open starts it in a process of its
// own. No context is given, so the page comes with its action menu.
void ViewPreEnrolmentPage::push(qv::Page* page, var::Identity* shown)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPage(create(shown, nullptr));
}

void ViewPreEnrolmentPage::dealloc()
{
    // The identity goes before the base class is torn down; preEnrolment() dereferences it and
    // must not be called from here on.
    _identity.clear();
    ViewPage::dealloc();
}

// Needs no null test, because the constructor replaces a null identity with one that holds zero.
std::int32_t ViewPreEnrolmentPage::preEnrolment() const { return _identity->identity(); }

// Reads the record afresh at each drawing. The order matters: the number fields are filled before
// the form is written, because writeDetails puts the agency's number on its link. The grid queries
// live as long as the page, so their conditions are cleared before new ones are added; otherwise
// they would pile up with each redraw.
void ViewPreEnrolmentPage::writeBody(fabrication::SectWriter& section)
{
    using preenrolmentview::identityOf;
    PreEnrolmentQuery query;
    query.load(preEnrolment());
    // The state of the report-to record decides the funding captions. Zero is passed when there is
    // no such record or when it has no state.
    const int state = query.reportTo.isNull() || query.reportTo.state.isNull() ? 0 : query.reportTo.state.get().value();
    _course = identityOf(query.course);
    _employer = identityOf(query.employer);
    _employerContact = identityOf(query.employerContact);
    _employmentAgency = identityOf(query.employmentAgency);
    _school = identityOf(query.school);
    _student = identityOf(query.student);
    {
        // The braces end the form writer's life before the first grid heading is written to the
        // same section.
        fabrication::FormWriter form(section, false);
        writeDetails(form, query);
        writeFunding(form, state);
    }

    section.heading(com::String("{Event|s}"));
    preEvents.query.Where::clear();
    preEvents.query.addReferEquals(preEvents.query.enrolment, preEnrolment());
    section.writeGridEntry(preEvents);

    section.heading(com::String("Outstanding {Task|s}"));
    OutstandingTaskGrid::Tasks& tasks = outstandingTasks.query;
    // A task is outstanding when no pre-event of this pre-enrolment is linked to it. The enrolment
    // condition belongs inside the subquery: with tasks 1, 2 and 3, and a link to 2 from this
    // pre-enrolment and to 3 from another, the grid shows 1 and 3. Without that condition, 3 would
    // vanish as well.
    tasks.completions.Where::clear();
    tasks.completions.addReferEquals(tasks.completions.event.enrolment, preEnrolment());
    tasks.Where::clear();
    tasks.addSubQueryNotExists(tasks.completions);
    section.writeGridEntry(outstandingTasks);

    section.heading(com::String("Completed {Task|s}"));
    completedTasks.query.Where::clear();
    completedTasks.query.addReferEquals(completedTasks.query.enrolment, preEnrolment());
    // Drops pre-events whose link leads to no task, as such a row would have no name to show.
    completedTasks.query.addNotNull(completedTasks.query.task);
    section.writeGridEntry(completedTasks);
}

void ViewPreEnrolmentPage::writeDetails(fabrication::FormWriter& form, PreEnrolmentQuery& query)
{
    using preenrolmentview::bindLastLink;
    _links.writeReportTo(form, query.reportTo);
    _links.writeStudent(form, query.student);
    _links.writeCourse(form, query.course);
    // The link follows the course on the same line, after a comma, and appears only when the
    // module for changing courses is switched on. The edit right is asked separately, so both
    // conditions count.
    if (Application::singleton()->changeCourseModuleEnabled()) {
        form.writeText(com::String(", "));
        form.writeTextLink(preenrolments::preEnrolmentRight(fabrication::Right::Edit), com::String("Change"));
        bindLastLink(form, this, &ViewPreEnrolmentPage::changeClicked);
    }
    // An empty intake, trainer, school, employer, contact or agency is left out together with its
    // label, while start date and status are written even when empty.
    if (!query.intake.isNull())
        form.writeReferValueWithLabel(query.intake);
    form.writeValueWithLabel(query.startDate);
    form.writeValueWithLabel(query.status);
    if (!query.trainer.isNull())
        form.writeReferValueWithLabel(query.trainer);
    // Shared by the employer, its contact and the agency, as the links for all three ask the right
    // to view employers. The school asks its own.
    const fabrication::Right viewEmployers = entryRight(CHOICE(Entry, employer), fabrication::Right::View);
    if (!query.school.isNull()) {
        form.writeLabelOf(query.school);
        form.writeValueLink(entryRight(CHOICE(Entry, school), fabrication::Right::View), query.school.name,
                            com::String("View {School}"));
        bindLastLink(form, this, &ViewPreEnrolmentPage::schoolClicked);
    }
    if (!query.employer.isNull()) {
        form.writeLabelOf(query.employer);
        form.writeValueLink(viewEmployers, query.employer.name, com::String("View {Employer}"));
        bindLastLink(form, this, &ViewPreEnrolmentPage::employerClicked);
    }
    if (!query.employerContact.isNull()) {
        form.writeLabelOf(query.employerContact);
        form.writeValueLink(viewEmployers, query.employerContact.person.name, com::String("View {Contact}"));
        bindLastLink(form, this, &ViewPreEnrolmentPage::contactClicked);
    }
    if (!query.employmentAgency.isNull()) {
        form.writeLabelOf(query.employmentAgency);
        form.writeValueLink(viewEmployers, query.employmentAgency.name, com::String("View {Employer}"));
        qv::Link* link = nullptr;
        if (form.lastLink() != nullptr && form.lastLink()->asLink(link)) {
            // The agency opens through the same handler as the employer, so its link must carry a
            // number to tell the two apart. That is why bindLastLink is not enough here: the link
            // itself is needed to set the number.
            link->action().bind(this, &ViewPreEnrolmentPage::employerClicked);
            fabrication::setLinkNumber(link, _employmentAgency);
        }
    }
}

// Writes one block for each funding row of the pre-enrolment: the type's name, then the
// apprenticeship fields if the type is one. The state passed in selects the captions and decides
// whether a student number is shown.
void ViewPreEnrolmentPage::writeFunding(fabrication::FormWriter& form, int state)
{
    form.writeFieldLabel(com::String("{Funding}"), true);
    PreFundingQuery funding;
    funding.addReferEquals(funding.enrolment, preEnrolment());
    // Read once ahead of the loop, so all rows of one drawing follow the same setting.
    const bool dates = Policy::global().get(Policy::apprenticeshipDates);
    funding.select();
    // Declared after the query and so destroyed before it, also when writing a row throws.
    fabrication::QueryClosing closing(funding);
    while (funding.fetch()) {
        form.writeValue(funding.type.name);
        form.breakLine();
        // A type with no value in this column counts as not being an apprenticeship, the same as
        // zero. The loop goes on to the next row, so later apprenticeship rows still get their
        // fields.
        if (funding.type.isApprenticeship.isNull() || funding.type.isApprenticeship.storage().value() == 0)
            continue;
        form.writeReferValueWithLabel(funding.apprenticeshipCentre);
        form.writeFieldLabel(fundingContractCaption(state), true);
        form.writeValue(funding.apprenticeshipContract);
        if (fundingHasStudentId(state)) {
            form.writeFieldLabel(fundingStudentIdCaption(state), true);
            form.writeValue(funding.apprenticeshipStudent);
        }
        if (dates) {
            form.writeValueWithLabel(funding.apprenticeshipCommencementDate);
            form.writeValueWithLabel(funding.apprenticeshipCompletionDate);
        }
    }
}

void ViewPreEnrolmentPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    // Opened from another page's grid, that page acts.
    if (pageContext() != nullptr)
        return;
    menu.link(preenrolments::preEnrolmentRight(fabrication::Right::Edit), com::String("Edit {PreEnrolment}"));
    // linkAction() refers to the link written just before, so each pair of lines has to stay
    // together.
    menu.linkAction().bind(this, &ViewPreEnrolmentPage::editClicked);
    menu.link(preenrolments::preEnrolmentRight(fabrication::Right::Delete), com::String("Delete {PreEnrolment}"));
    menu.linkAction().bind(this, &ViewPreEnrolmentPage::deleteClicked);
    writePrintMenu(menu, "PreEnrolment", preEnrolment());
    // Uses the student number that writeBody stored, which is zero when the record has no student.
    writePrintMenu(menu, "Student", _student);
}

void ViewPreEnrolmentPage::editClicked(qv::Link*)
{
    // The edit page gets an identity object of its own, so it does not share the one this page
    // keeps.
    EditPreEnrolmentPage::open(*this, var::Identity::create(preEnrolment()));
}

void ViewPreEnrolmentPage::deleteClicked(qv::Link*)
{
    DeletePreEnrolmentPage::start(*this, var::Identity::create(preEnrolment()));
}

void ViewPreEnrolmentPage::schoolClicked(qv::Link*)
{
    // The number is the one kept at the last drawing, since the query that supplied it is gone by
    // the time of the click. Zero means there is no school to open.
    if (_school != 0)
        ViewSchoolPage::push(*this, var::Identity::create(_school));
}

void ViewPreEnrolmentPage::employerClicked(qv::Link* link)
{
    // The agency's link carries its number; the employer's none.
    const std::int32_t agency = link != nullptr ? fabrication::linkNumber(link) : 0;
    // A number on the link wins over the stored employer. With employer 12 and agency 40, the
    // agency's link gives 40 and the employer's link, which reads as 0, falls back to 12.
    const std::int32_t employer = agency != 0 ? agency : _employer;
    if (employer != 0)
        ViewEmployerPage::open(*this, var::Identity::create(employer));
}

void ViewPreEnrolmentPage::contactClicked(qv::Link*)
{
    if (_employerContact != 0)
        ViewContactPage::open(*this, var::Identity::create(_employerContact), nullptr);
}

// ---- The course change --------------------------------------------------------------------------

void ViewPreEnrolmentPage::changeClicked(qv::Link*)
{
    // One identity object serves the whole process: the picker step receives it and the completion
    // passes it to courseChosen as the answer. It starts at zero, which stands for no course
    // chosen.
    var::Identity* chosen = var::Identity::create(0);
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(SelectCoursePage::create(chosen, com::String(), com::String("Change {}"), true));
    // The course is saved from the completion and not here, as startProcess only begins the
    // picking.
    process->setCompletion(qv::Page::Completion(this, &ViewPreEnrolmentPage::courseChosen), chosen);
    process->setName(framework::localize(com::String("Change {Course}")));
    startProcess(process);
}

void ViewPreEnrolmentPage::courseChosen(qv::Page*, com::Object* answer, bool&)
{
    // The answer arrives as a plain object. If it is not an identity, or is one that holds no
    // number, nothing is saved and the page is not redrawn.
    auto* chosen = dynamic_cast<var::Identity*>(answer);
    if (!holds(chosen))
        return;
    changeCourse(chosen->identity());
    // Comes after changeCourse has committed, so that the redrawn details show the new course. If
    // the change throws, this line is not reached.
    refresh();
}

// Loads and saves the row within one transaction, so the load and the write belong together. An
// exception before the commit leaves the function without committing.
void ViewPreEnrolmentPage::changeCourse(std::int32_t course)
{
    // The course was chosen in the picker the link opened, after its right may have gone.
    refuseRight(preenrolments::preEnrolmentRight(fabrication::Right::Edit), "Change {Course}");
    // Declared first and therefore destroyed last, after the transaction and the row, so objects
    // autoreleased during the work stay alive until both are gone.
    com::AutoreleaseScope scope;
    preenrolmentview::CourseOnly row;
    odbc::Transaction transaction(Application::singleton()->alterCommand());
    row.loadInTransaction(transaction, preEnrolment());
    row.course.storeIdentity(course);
    row.saveAll(transaction);
    transaction.commit();
}

fabrication::Right ViewPreEnrolmentPage::pageRight()
{
    // Viewing is all that the page itself requires; the edit and delete rights are asked link by
    // link and again where a choice is made later.
    return entryRight(schema::item::Entry_preEnrolment, fabrication::Right::View);
}
