/*
 * Shows one enrolment as a summary above a row of tabs, and carries out the actions its links and
 * menus offer. On each draw, writeBody runs one wide query, copies the result into the
 * ViewEnrolmentCommon object that the tabs share, and only then writes the summary and tabs from
 * it. Link actions work from those copied row numbers, because the query no longer exists by the
 * time a link is followed. The same shared object keeps the viewer's display options and starts
 * the chain of event pages that a course template asks for. Changing the course is a separate
 * flow: a selection page answers with a course, and courseChosen moves the enrolment and its
 * module enrolments to it in one transaction.
 */
#include "Enrolments/ViewEnrolmentPage.h"

#include <map>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Courses/CourseTemplateState.h"
#include "Courses/ListCoursesPage.h"
#include "Enrolments/EditEnrolmentPage.h"
#include "Enrolments/ViewEnrolmentVetFeeHelpTab.h"
#include "ModuleEnrolmentRows.h"
#include "TabValues.h"
#include "core/comException.h"
#include "core/comInteger.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "formats/Json.h"
#include "odbc/odbcTransaction.h"
#include "records/Record.h"
#include "records/SequenceValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace viewenrolment {

// Indexed by the layout constants from SingleColumn to DatesRight, so the order here must follow
// theirs. These words are also what gets written to the page settings: if one is reworded, a
// choice saved under the old word matches nothing in prepareOptions and the layout stays at its
// default.
const char* const SummaryTexts[] = {"single-column", "dates-to-the-left", "dates-to-the-right"};

}  // namespace viewenrolment

// ---- The query -----------------------------------------------------------------------------------

ViewEnrolmentCourse::ViewEnrolmentCourse(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : CourseRefer(container, column), basedOn(this, schema::column::Course_basedOn)
{}

ViewEnrolmentCourse::~ViewEnrolmentCourse() = default;

// Both extra values are read through the reference itself, so they are the course and date of the
// enrolment pointed to, not of the row being viewed.
ViewEnrolmentLinked::ViewEnrolmentLinked(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column), course(this, schema::column::Enrolment_course),
      enrolmentDate(this, schema::column::Enrolment_enrolmentDate)
{}

ViewEnrolmentLinked::~ViewEnrolmentLinked() = default;

// This class and ViewEnrolmentSupersede differ only in the column they follow; what is loaded
// about the other enrolment is the same.
ViewEnrolmentRecommence::ViewEnrolmentRecommence(fabrication::ValueContainer& container)
    : ViewEnrolmentLinked(container, schema::column::Enrolment_recommence)
{}

ViewEnrolmentSupersede::ViewEnrolmentSupersede(fabrication::ValueContainer& container)
    : ViewEnrolmentLinked(container, schema::column::Enrolment_supersede)
{}

// Each member binds one column to the query, so a column that load or the summary needs must have
// its value here. employerGroup hangs on employer rather than on the query, which makes it the
// group of the enrolment's employer; for the same reason it has to be initialised after employer.
ViewEnrolmentQuery::ViewEnrolmentQuery()
    : ModifiedByQuery(schema::table::Enrolment), archiveBox(*this, schema::column::Enrolment_archiveBox),
      cancellationReason(*this, schema::column::Enrolment_cancellationReason),
      commencementDate(*this, schema::column::Enrolment_commencementDate),
      completionDate(*this, schema::column::Enrolment_completionDate), course(*this, schema::column::Enrolment_course),
      defaultAssessmentMethod(*this, schema::column::Enrolment_defaultAssessmentMethod),
      defaultConcessionType(*this, schema::column::Enrolment_defaultConcessionType),
      defaultDeliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation),
      defaultDeliveryMethod(*this, schema::column::Enrolment_defaultDeliveryMethod),
      defaultFunding(*this, schema::column::Enrolment_defaultFunding),
      employer(*this, schema::column::Enrolment_employer), employerGroup(employer, schema::column::Employer_group),
      employerIsPlacement(*this, schema::column::Enrolment_employerIsPlacement),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate), intake(*this, schema::column::Enrolment_intake),
      program(*this, schema::column::Enrolment_program),
      proposedCommencementDate(*this, schema::column::Enrolment_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Enrolment_proposedCompletionDate),
      proposedResumeDate(*this, schema::column::Enrolment_proposedResumeDate),
      recentDate(*this, schema::column::Enrolment_recentDate), recommence(*this),
      recommencedCount(*this, schema::column::Enrolment_recommence),
      reportTo(*this, schema::column::Enrolment_reportTo), school(*this, schema::column::Enrolment_school),
      status(*this, schema::column::Enrolment_status), student(*this, schema::column::Enrolment_student),
      studyMode(*this, schema::column::Enrolment_studyMode),
      suspendedDate(*this, schema::column::Enrolment_suspendedDate), supersede(*this),
      supersededCount(*this, schema::column::Enrolment_supersede), trainer(*this, schema::column::Enrolment_trainer),
      vetFeeHelp(*this, schema::column::Enrolment_vetFeeHelp)
{}

ViewEnrolmentQuery::~ViewEnrolmentQuery() = default;

// ---- The shared state ----------------------------------------------------------------------------

ViewEnrolmentCommon::ViewEnrolmentCommon(ViewEnrolmentPage& owner) : page(&owner) {}

ViewEnrolmentCommon::~ViewEnrolmentCommon()
{
    courseTemplate.clear();
    status.clear();
    enrolment.clear();
}

// Copies what the tabs and link actions need out of a query that has already been loaded. The
// query lives only as long as writeBody's local SummaryWriter, so nothing here may keep a pointer
// to one of its values. A row number of 0 is what the link actions take to mean that there is
// nothing to open.
void ViewEnrolmentCommon::load(ViewEnrolmentQuery& query)
{
    archiveBox = viewenrolment::identityOf(query.archiveBox);
    commencementDate = query.commencementDate.storage().clock();
    completionDate = query.completionDate.storage().clock();
    course = viewenrolment::identityOf(query.course);
    basedOnCourse = viewenrolment::identityOf(query.course.basedOn);
    defaultAssessmentMethodName = viewenrolment::textOf(query.defaultAssessmentMethod.name);
    defaultAssessmentMethod = viewenrolment::identityOf(query.defaultAssessmentMethod);
    // Code and title are asked for only when a concession type is set; otherwise both become empty
    // text, so readers of these fields need no null test of their own.
    defaultConcessionTypeCode =
        query.defaultConcessionType.isNull() ? com::String("") : query.defaultConcessionType.code();
    defaultConcessionTypeTitle =
        query.defaultConcessionType.isNull() ? com::String("") : query.defaultConcessionType.lookupTitle();
    defaultDeliveryLocation = viewenrolment::identityOf(query.defaultDeliveryLocation);
    defaultDeliveryLocationIdentifier = viewenrolment::textOf(query.defaultDeliveryLocation.identifier);
    defaultDeliveryLocationName = viewenrolment::textOf(query.defaultDeliveryLocation.name);
    defaultDeliveryMethodName = viewenrolment::textOf(query.defaultDeliveryMethod.name);
    defaultDeliveryMethod = viewenrolment::identityOf(query.defaultDeliveryMethod);
    defaultFundingContract = viewenrolment::textOf(query.defaultFunding.apprenticeshipContract);
    defaultFunding = viewenrolment::identityOf(query.defaultFunding);
    defaultFundingIsApprenticeship = viewenrolment::isYes(query.defaultFunding.type.isApprenticeship);
    defaultFundingTypeName = viewenrolment::textOf(query.defaultFunding.type.name);
    employer = viewenrolment::identityOf(query.employer);
    employerGroup = viewenrolment::identityOf(query.employerGroup);
    enrolmentDate = query.enrolmentDate.storage().clock();
    // Unlike the texts above, a missing status stays a null pointer, so whoever uses it has to
    // test it first.
    status = query.status.isNull() ? nullptr : query.status.item();
    recommence = viewenrolment::identityOf(query.recommence);
    reportToState = query.reportTo.state.get();
    school = viewenrolment::identityOf(query.school);
    student = viewenrolment::identityOf(query.student);
    supersede = viewenrolment::identityOf(query.supersede);
    // Takes both the flag on the course and the policy: a flagged course still has the tab hidden
    // while the policy is off. writeBody passes the result to the tab.
    vetFeeHelpVisible = viewenrolment::isYes(query.course.vetFeeHelp) && Policy::global().get(Policy::vetFeeHelp);
}

// Runs on each draw but does its two jobs once. optionsLoaded stops the saved settings from being
// read again over a choice made since, and the item counts stop the menus from being filled twice.
void ViewEnrolmentCommon::prepareOptions()
{
    if (!optionsLoaded) {
        json::JsonObject* settings = nullptr;
        // Without saved settings both options keep the values they already had, and the menus
        // below are set to those.
        if (page->settings(settings, false) && settings != nullptr) {
            com::String text;
            // Zero is saved as the word "none", and other values as digits. So "none" gives 0 and
            // "4" gives 4, which selects Four below. A number without an item, such as "7", is
            // kept in recentEvents while the menu shows nothing selected.
            if (settings->findString(text, "recent-events"))
                recentEvents = text.equals(com::String("none")) ? 0 : com::integerOrZero(text.cString());
            // A text that matches none of the known words leaves summaryLayout as it was.
            if (settings->findString(text, "summary"))
                for (int layout = SingleColumn; layout <= DatesRight; ++layout)
                    if (text.equals(com::String(viewenrolment::SummaryTexts[layout])))
                        summaryLayout = layout;
        }
        optionsLoaded = true;
    }
    if (recentEventsOption.itemCount() == 0) {
        recentEventsOption.addItem(0, com::String("None"));
        recentEventsOption.addItem(3, com::String("Three"));
        recentEventsOption.addItem(4, com::String("Four"));
        if (!recentEventsOption.selectByValue(recentEvents))
            recentEventsOption.selectNothing();
    }
    if (summaryLayoutOption.itemCount() == 0) {
        summaryLayoutOption.addItem(SingleColumn, com::String("Single column"));
        summaryLayoutOption.addItem(DatesLeft, com::String("Dates to the left"));
        summaryLayoutOption.addItem(DatesRight, com::String("Dates to the right"));
        if (!summaryLayoutOption.selectByValue(summaryLayout))
            summaryLayoutOption.selectNothing();
    }
}

// An option is offered only when there is something to choose between, so before prepareOptions
// has filled the lists nothing is written. optionAction belongs to the option written just before
// it, so each bind must directly follow its own writer.option call.
void ViewEnrolmentCommon::writeOptionsMenu(fabrication::MenuWriter& writer)
{
    if (summaryLayoutOption.itemCount() > 1) {
        writer.option(com::String("Summary"), summaryLayoutOption);
        writer.optionAction().bind(this, &ViewEnrolmentCommon::summaryLayoutChanged);
    }
    if (recentEventsOption.itemCount() > 1) {
        writer.option(com::String("Recent {Event|s}"), recentEventsOption);
        writer.optionAction().bind(this, &ViewEnrolmentCommon::recentEventsChanged);
    }
}

// Tries to replace first and adds only when the key was not there, so a key is not entered twice.
// If the settings cannot be had, the choice is not saved, but the callers still apply it to the
// page on screen.
void ViewEnrolmentCommon::store(const char* key, const com::String& text)
{
    json::JsonObject* settings = nullptr;
    if (!page->settings(settings, true) || settings == nullptr)
        return;
    if (!settings->replaceString(key, text))
        settings->addString(key, text);
}

// An empty selection counts as 0, the same as None. Choosing the current value again ends here
// without a write or a redraw. Otherwise 3 is saved as "3" and 0 as "none", the forms that
// prepareOptions reads back.
void ViewEnrolmentCommon::recentEventsChanged(qv::OptionMenu*)
{
    const int value = recentEventsOption.isNothingSelected() ? 0 : recentEventsOption.selectedValue();
    if (value == recentEvents)
        return;
    store("recent-events", value == 0 ? com::String("none") : com::String(com::integerText(value)));
    recentEvents = value;
    page->refresh();
}

void ViewEnrolmentCommon::summaryLayoutChanged(qv::OptionMenu*)
{
    const int value = summaryLayoutOption.isNothingSelected() ? 0 : summaryLayoutOption.selectedValue();
    if (value == summaryLayout)
        return;
    // The range test keeps the index inside SummaryTexts. A value outside it is not saved but
    // still becomes the layout, and writeBody's default case then draws the dates to the left.
    if (value >= SingleColumn && value <= DatesRight)
        store("summary", com::String(viewenrolment::SummaryTexts[value]));
    summaryLayout = value;
    page->refresh();
}

// Returns true when it has pushed the first event page, which tells writeBody to draw nothing this
// time. The template is cleared before the push, so the next draw, once the sequence is over, gets
// false and shows the enrolment as usual. Without a template, or with one whose number is 0,
// nothing starts.
bool ViewEnrolmentCommon::startCourseTemplate()
{
    if (!courseTemplate || courseTemplate->identity() == 0)
        return false;
    // Once a page: the state goes with the sequence.
    CourseTemplateState* state = CourseTemplateState::create(courseTemplate->identity());
    courseTemplate.clear();
    pushCourseTemplatePage(state);
    return true;
}

// The state is handed over twice: as an argument, so that the event page can work on it, and as
// the answer, so that courseTemplateStepDone gets the same object back when that page finishes.
void ViewEnrolmentCommon::pushCourseTemplatePage(com::Object* state)
{
    PageArguments arguments;
    arguments.number = enrolment ? enrolment->identity() : 0;
    arguments.object = state;
    page->pushPageForAnswer(PageFactories::makePage("EditEventPage.openForCourseTemplate", arguments),
                            qv::Page::Completion(this, &ViewEnrolmentCommon::courseTemplateStepDone), state);
}

// Together with pushCourseTemplatePage this forms a loop, one page per step: a finished page
// leaves the number of the following step in nextStep, and that step's page is pushed from here.
// The loop ends when nextStep is 0 or when the answer is no CourseTemplateState, which includes a
// null answer.
void ViewEnrolmentCommon::courseTemplateStepDone(qv::Page*, com::Object* answer, bool&)
{
    auto* state = dynamic_cast<CourseTemplateState*>(answer);
    if (state == nullptr || state->nextStep == 0)
        return;
    state->beginStep(state->nextStep);
    state->advanceTo(state->nextDueDay);
    pushCourseTemplatePage(state);
}

void ViewEnrolmentCommon::showEventsTab()
{
    if (page->eventsTab != nullptr)
        page->selectTab(page->eventsTab);
}

// ---- The enrolments that recommence or supersede this one ----------------------------------------

ViewEnrolmentPage::LinkedEnrolmentsPage::Grid::RowQuery::RowQuery()
    : Query(schema::table::Enrolment), commencementDate(*this, schema::column::Enrolment_commencementDate),
      completionDate(*this, schema::column::Enrolment_completionDate), course(*this, schema::column::Enrolment_course),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      recommence(*this, schema::column::Enrolment_recommence), status(*this, schema::column::Enrolment_status),
      supersede(*this, schema::column::Enrolment_supersede),
      byEnrolmentDate(*this, com::String("{Enrolment.enrolmentDate}"), com::Atom::intern("enrolmentDate")),
      _dateTerm(byEnrolmentDate, enrolmentDate), _courseTerm(byEnrolmentDate, course.identifier)
{}

ViewEnrolmentPage::LinkedEnrolmentsPage::Grid::RowQuery::~RowQuery() = default;

ViewEnrolmentPage::LinkedEnrolmentsPage::Grid::Grid(LinkedEnrolmentsPage& page)
    : SimpleGridEntry(page, com::String("{Enrolment}"), query, entryLinkRights(schema::item::Entry_enrolment), 1, 0)
{
    // The columns appear in the order they are added. They are added in the body because the
    // values of query exist only after the base class has been initialised.
    addColumn(query.enrolmentDate);
    addColumn(query.commencementDate);
    addColumn(query.completionDate);
    addColumn(query.status);
    addColumn(query.course);
}

// Opens the chosen enrolment without a page context. That matters for its menu, since
// writeActionMenu writes nothing on a page that has one.
void ViewEnrolmentPage::LinkedEnrolmentsPage::Grid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        ViewEnrolmentPage::open(*this, identity, nullptr);
}

// Only the view link is written, whatever other rights the user has, so this list can be read but
// not edited from.
void ViewEnrolmentPage::LinkedEnrolmentsPage::Grid::writeLinks(fabrication::MenuWriter& writer,
                                                               const fabrication::GridLinkRights& rights, bool focused,
                                                               int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
}

ViewEnrolmentPage::LinkedEnrolmentsPage::LinkedEnrolmentsPage(std::int32_t enrolment, bool superseding)
    : EntryPage(com::String(superseding ? "{Enrolment|s} superseding this {Enrolment}"
                                        : "{Enrolment|s} recommencing this {Enrolment}")),
      grid(*this), _enrolment(enrolment), _superseding(superseding)
{}

// The page is returned autoreleased: the caller does not own it and should pass it on at once, as
// listRecommenced and listSuperseded do with pushPage.
ViewEnrolmentPage::LinkedEnrolmentsPage* ViewEnrolmentPage::LinkedEnrolmentsPage::create(std::int32_t enrolment,
                                                                                         bool superseding)
{
    return com::autorelease(new LinkedEnrolmentsPage(enrolment, superseding));
}

fabrication::Right ViewEnrolmentPage::LinkedEnrolmentsPage::pageRight()
{
    return entryRight(schema::item::Entry_enrolment, fabrication::Right::View);
}

void ViewEnrolmentPage::LinkedEnrolmentsPage::writeBody(fabrication::SectWriter& writer)
{
    // The body can be written more than once, and the old condition has to go before the new one
    // is set, or the conditions would pile up. For enrolment 12 with _superseding set, the grid
    // then lists the enrolments whose supersede column holds 12.
    grid.query.Where::clear();
    (_superseding ? grid.query.supersede : grid.query.recommence).whereEquals(_enrolment);
    writer.writeGridEntry(grid);
}

// ---- The page ------------------------------------------------------------------------------------

ViewEnrolmentPage::ViewEnrolmentPage() : ViewPage(com::String("{Enrolment}")), common(*this) {}

// Construction is in two steps, because the tabs are built with a reference to the finished page
// and its shared state. A page made without prepare would have neither tabs nor an enrolment, so
// new pages should come through here.
ViewEnrolmentPage* ViewEnrolmentPage::create(var::Identity* enrolment, bool openOnInvoices, com::Object* context)
{
    ViewEnrolmentPage* page = com::autorelease(new ViewEnrolmentPage());
    page->prepare(enrolment, openOnInvoices, context);
    return page;
}

void ViewEnrolmentPage::prepare(var::Identity* enrolment, bool openOnInvoices, com::Object* context)
{
    // A null argument is replaced by an identity of 0, so common.enrolment is set from here on.
    // writeBody, the menus and the link actions rely on this and call identity() on it without a
    // test.
    common.enrolment = enrolment != nullptr ? enrolment : var::Identity::create(0);
    // A context of another type, or none, becomes null, and the page then behaves as an ordinary
    // page with its full action menu.
    setContext(dynamic_cast<fabrication::PageContext*>(context));
    addTabs(openOnInvoices);
}

void ViewEnrolmentPage::open(fabrication::Entry& grid, var::Identity* enrolment, com::Object* context)
{
    grid.startPage(create(enrolment, false, context));
}

void ViewEnrolmentPage::openOnInvoices(fabrication::Entry& grid, var::Identity* enrolment, com::Object* context)
{
    grid.startPage(create(enrolment, true, context));
}

void ViewEnrolmentPage::push(qv::Page& from, var::Identity* enrolment, com::Object* context)
{
    from.pushPage(create(enrolment, false, context));
}

// Only stores the template. The sequence begins when the page is first drawn, since pushing an
// event page needs this page to be running already.
ViewEnrolmentPage* ViewEnrolmentPage::createForCourseTemplate(var::Identity* enrolment, var::Identity* courseTemplate)
{
    ViewEnrolmentPage* page = create(enrolment, false, nullptr);
    page->common.courseTemplate = courseTemplate;
    return page;
}

// The tab pointers are dropped before the base class takes the page down. Code that uses them
// tests for null first, so a late call finds nothing rather than a tab that has gone.
void ViewEnrolmentPage::dealloc()
{
    detailTab = nullptr;
    eventsTab = nullptr;
    invoicesTab = nullptr;
    vetFeeHelpTab = nullptr;
    ViewPage::dealloc();
}

com::Object* ViewEnrolmentPage::pageIdentity() { return common.enrolment.get(); }

// The order of the calls is the order in which the tabs are added. The modules tab is attached as
// the current one; with onInvoices the invoices tab is attached as current too, and it relies on
// coming later to win, so keep it behind the modules tab. Policies are read once here, so a tab
// that depends on one appears or not for the whole life of the page.
void ViewEnrolmentPage::addTabs(bool onInvoices)
{
    const Policy& policy = Policy::global();
    // Returns the tab with its own type, so the result can be stored in the typed members.
    // Autorelease gives up the reference from new, which leaves the page as the holder of the tab
    // and the members as plain pointers into it.
    auto attach = [this](auto* tab, bool current) {
        addTab(com::autorelease(tab), current);
        return tab;
    };
    detailTab = attach(new ViewEnrolment_detail(*this, common), false);
    attach(new ViewEnrolment_modules(*this, common), true);
    eventsTab = attach(new ViewEnrolment_events(*this, common), false);
    vetFeeHelpTab = attach(new ViewEnrolment_vetFeeHelp(*this, common), false);
    invoicesTab = attach(new ViewEnrolment_invoices(*this, common), onInvoices);
    attach(new ViewEnrolment_concessionTypes(*this, common), false);
    attach(new ViewEnrolment_folders(*this, common), false);
    attach(new ViewEnrolment_fundings(*this, common), false);
    attach(new ViewEnrolment_deliveryLocations(*this, common), false);
    attach(new ViewEnrolment_deliveryMethods(*this, common), false);
    if (policy.get(Policy::placement))
        attach(new ViewEnrolment_placements(*this, common), false);
    if (policy.get(Policy::subcontractor))
        attach(new ViewEnrolment_subcontractors(*this, common), false);
    attach(new ViewEnrolment_trainers(*this, common), false);
    if (policy.get(Policy::task))
        attach(new ViewEnrolment_tasks(*this, common), false);
}

void ViewEnrolmentPage::writeBody(fabrication::SectWriter& section)
{
    // Must come first: when a sequence has just been started, another page lies on top and this
    // one has nothing to show yet.
    if (common.startCourseTemplate())
        return;
    common.prepareOptions();
    SummaryWriter summary(*this);
    // The header, common.load and the summary below all read the row fetched here, so the load has
    // to precede them.
    summary.load(common.enrolment->identity());
    loadHeader(static_cast<ViewPage::ModifiedByQuery&>(summary.query));
    common.load(summary.query);
    // Two-sided: a full-width row (the tab line) then spans both pairs of the summary, not the
    // left pair alone, where it wrapped at half the page.
    fabrication::FormWriter form(1, section);
    switch (common.summaryLayout) {
    case ViewEnrolmentCommon::SingleColumn: summary.writeSingleColumn(form); break;
    case ViewEnrolmentCommon::DatesRight: summary.writeDatesRight(form); break;
    default: summary.writeDatesLeft(form); break;
    }
    form.setSidesDisabled(true);
    // Set on each draw, after common.load and before writeTabs, because the enrolment may have
    // moved to a course with another flag since the last draw.
    if (vetFeeHelpTab != nullptr)
        vetFeeHelpTab->visible = common.vetFeeHelpVisible;
    writeTabs(section, form);
}

// A page opened within a context offers no actions at all. Otherwise each link is written with the
// right it needs, and linkAction binds to the link written just before it. The student's print
// menu uses the number that common.load copied.
void ViewEnrolmentPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (pageContext() != nullptr)
        return;
    writer.link(entryRight(schema::item::Entry_enrolment, fabrication::Right::Edit), com::String("Edit {Enrolment}"));
    writer.linkAction().bind(this, &ViewEnrolmentPage::editEnrolment);
    writer.link(entryRight(schema::item::Entry_enrolment, fabrication::Right::Delete),
                com::String("Delete {Enrolment}"));
    writer.linkAction().bind(this, &ViewEnrolmentPage::deleteEnrolment);
    writePrintMenu(writer, "Enrolment", common.enrolment->identity());
    writePrintMenu(writer, "Student", common.student);
    writeTabActionMenu(writer);
}

void ViewEnrolmentPage::writeOptionsMenu(fabrication::MenuWriter& writer) { common.writeOptionsMenu(writer); }

// ---- The links' actions ---------------------------------------------------------------------------

void ViewEnrolmentPage::startNamed(const char* name, std::int32_t row, com::Object* object)
{
    // Row 0 stands for a reference that is not set. The test here lets viewCourse, viewEmployer
    // and the others pass their number on unchecked.
    if (row == 0)
        return;
    PageArguments arguments;
    arguments.number = row;
    arguments.object = object;
    startPageInProcess(PageFactories::makePage(name, arguments));
}

void ViewEnrolmentPage::editEnrolment(qv::Link*)
{
    // The edit page gets an identity object of its own with the same number, so it does not share
    // the one this page holds.
    EditEnrolmentPage::startEdit(*this, var::Identity::create(common.enrolment->identity()));
}

void ViewEnrolmentPage::deleteEnrolment(qv::Link*)
{
    PageArguments arguments;
    arguments.number = common.enrolment->identity();
    pushPageThenPreviousStep(PageFactories::makePage("DeleteEnrolmentPage", arguments));
}

// The summary's links to the rows it names are written by the right to view each, which they ask
// again when followed.
void ViewEnrolmentPage::viewStudent(qv::Link*)
{
    if (common.student == 0)
        return;
    PageArguments arguments;
    arguments.number = common.student;
    pushPage(PageFactories::makePage("ViewStudentPage", arguments));
}

void ViewEnrolmentPage::viewCourse(qv::Link*) { startNamed("ViewCoursePage", common.course); }

// Follows this enrolment's own recommence column to the one enrolment it names. listRecommenced
// goes the other way.
void ViewEnrolmentPage::viewRecommenceEnrolment(qv::Link*)
{
    if (common.recommence != 0)
        push(*this, var::Identity::create(common.recommence), nullptr);
}

void ViewEnrolmentPage::viewSupersedeEnrolment(qv::Link*)
{
    if (common.supersede != 0)
        push(*this, var::Identity::create(common.supersede), nullptr);
}

void ViewEnrolmentPage::viewBasedOnCourse(qv::Link*) { startNamed("ViewCoursePage", common.basedOnCourse); }

void ViewEnrolmentPage::viewArchiveBox(qv::Link*) { startNamed("ViewArchiveBoxPage", common.archiveBox); }

// The centre is not among the values in ViewEnrolmentCommon, so the link itself carries its
// identity. A missing sender or a parameter of another type is ignored.
void ViewEnrolmentPage::viewApprenticeshipCentre(qv::Link* sender)
{
    auto* centre = dynamic_cast<var::Identity*>(sender != nullptr ? sender->parameterObject() : nullptr);
    if (centre != nullptr)
        startNamed("ViewApprenticeshipCentrePage", centre->identity());
}

void ViewEnrolmentPage::viewEmployer(qv::Link*) { startNamed("ViewEmployerPage", common.employer); }

void ViewEnrolmentPage::viewEmployerGroup(qv::Link*) { startNamed("ViewEmployerGroupPage", common.employerGroup); }

void ViewEnrolmentPage::viewSchool(qv::Link*)
{
    if (common.school == 0)
        return;
    PageArguments arguments;
    arguments.number = common.school;
    pushPage(PageFactories::makePage("ViewSchoolPage", arguments));
}

void ViewEnrolmentPage::showDetailTab(qv::Link*)
{
    if (detailTab != nullptr)
        selectTab(detailTab);
}

// Lists the enrolments whose recommence column points at this one, of which there may be several;
// the false picks that column and the matching title. listSuperseded passes true for the supersede
// column.
void ViewEnrolmentPage::listRecommenced(qv::Link*)
{
    pushPage(LinkedEnrolmentsPage::create(common.enrolment->identity(), false));
}

void ViewEnrolmentPage::listSuperseded(qv::Link*)
{
    pushPage(LinkedEnrolmentsPage::create(common.enrolment->identity(), true));
}

// ---- Change of course -------------------------------------------------------------------------------

void ViewEnrolmentPage::changeCourse(qv::Link*)
{
    // The same object goes to the selection page, which is to fill it, and to the completion,
    // which reads it. It starts at 0, so if no course is chosen, courseChosen finds 0 and leaves
    // everything as it is.
    var::Identity* answer = var::Identity::create(0);
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(SelectCoursePage::create(answer, com::String(), com::String("Change {}"), true));
    process->setName(framework::localize(com::String("Change {Course}")));
    process->setCompletion(qv::Page::Completion(this, &ViewEnrolmentPage::courseChosen), answer);
    startProcess(process);
}

namespace viewenrolment {

// One value of one row, loaded and written alone.
class EnrolmentCourseRow : public fabrication::Record {
public:
    EnrolmentCourseRow() : Record(schema::table::Enrolment), course(*this, schema::column::Enrolment_course) {}
    fabrication::ReferValue course;
};

// The first folder of the course by sequence; 0 when it has none.
std::int32_t firstFolder(std::int32_t course)
{
    fabrication::Query folders(schema::table::CourseFolder);
    fabrication::ReferValue ofCourse(folders, schema::column::CourseFolder_course);
    fabrication::SequenceValue sequence(folders, schema::column::CourseFolder_sequence);
    fabrication::Sort bySequence(folders, com::String("{CourseFolder.sequence}"), com::Atom::intern("sequence"));
    fabrication::SortBy term(bySequence, sequence);
    ofCourse.whereEquals(course);
    // Sorted by sequence, so a single fetch is enough: of folders with the sequences 20, 10 and
    // 30, the one with 10 is returned. The remaining rows are never read, hence the explicit
    // close.
    folders.selectSorted(&bySequence);
    const std::int32_t first = folders.fetch() ? folders.identity() : 0;
    folders.close();
    return first;
}

}  // namespace viewenrolment

// Reads first and writes afterwards. The folders of the new course and the module enrolments of
// this enrolment are gathered into two maps, then the course and the folders are changed together.
// An answer of 0 or of another type changes nothing.
void ViewEnrolmentPage::courseChosen(qv::Page*, com::Object* answer, bool&)
{
    auto* chosen = dynamic_cast<var::Identity*>(answer);
    if (chosen == nullptr || chosen->identity() == 0)
        return;
    const std::int32_t course = chosen->identity();
    // Found before any write, because a module enrolment whose module is not in the new course
    // still needs a folder to go to. A course without folders is therefore refused here, with a
    // message.
    const std::int32_t fallback = viewenrolment::firstFolder(course);
    if (fallback == 0) {
        showAttention(com::String("The chosen {Course} has no {CourseFolder-|s}; nothing was changed."));
        return;
    }
    // Maps each module of the new course to its folder. emplace does not overwrite, so if a module
    // is in several folders, the first row fetched decides.
    std::map<std::int32_t, std::int32_t> folderOfModule;
    {
        fabrication::Query rows(schema::table::CourseFolderHasModule);
        fabrication::ReferValue ofCourse(rows, schema::column::CourseFolderHasModule_course);
        fabrication::ReferValue module(rows, schema::column::CourseFolderHasModule_module);
        fabrication::ReferValue folder(rows, schema::column::CourseFolderHasModule_courseFolder);
        ofCourse.whereEquals(course);
        rows.select();
        while (rows.fetch())
            folderOfModule.emplace(viewenrolment::identityOf(module), viewenrolment::identityOf(folder));
    }
    // Maps each module enrolment to its module. The rows are read to the end before the
    // transaction starts, so this query is not still running over the table while its rows are
    // being changed.
    std::map<std::int32_t, std::int32_t> moduleOfEnrolment;
    {
        fabrication::Query rows(schema::table::ModuleEnrolment);
        fabrication::ReferValue ofEnrolment(rows, schema::column::ModuleEnrolment_enrolment);
        fabrication::ReferValue module(rows, schema::column::ModuleEnrolment_module);
        ofEnrolment.whereEquals(common.enrolment->identity());
        rows.select();
        while (rows.fetch())
            moduleOfEnrolment.emplace(rows.identity(), viewenrolment::identityOf(module));
    }
    {
        // One transaction covers the enrolment and its module enrolments, so that the enrolment is
        // not left on the new course with modules still in folders of the old one. commit is
        // reached only after the last save, and an exception on the way skips it.
        odbc::Transaction transaction(Application::singleton()->alterCommand());
        viewenrolment::EnrolmentCourseRow row;
        row.loadInTransaction(transaction, common.enrolment->identity());
        row.course.storeIdentity(course);
        row.saveAll(transaction);
        for (const auto& [moduleEnrolment, module] : moduleOfEnrolment) {
            const auto placed = folderOfModule.find(module);
            viewenrolment::ModuleEnrolmentFolderRow folder;
            folder.loadInTransaction(transaction, moduleEnrolment);
            // Suppose the new course has module 7 in folder 31 and its first folder is 30. A
            // module enrolment for module 7 goes to 31, while one for module 9, which the course
            // lacks, goes to 30 and is kept rather than removed.
            folder.folder.storeIdentity(placed != folderOfModule.end() ? placed->second : fallback);
            folder.saveAll(transaction);
        }
        transaction.commit();
    }
    // The shared values still describe the old course; the redraw loads them again, including
    // basedOnCourse and the visibility of the VET FEE-HELP tab.
    refresh();
}

fabrication::Right ViewEnrolmentPage::pageRight()
{
    return entryRight(schema::item::Entry_enrolment, fabrication::Right::View);
}
