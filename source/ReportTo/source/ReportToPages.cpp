/*
 * Builds the pages that show, add, edit and delete a ReportTo row, and the enrolment step that
 * picks one. The view opens the editor and the delete page with a fresh identity of its own row,
 * so the pages share the stored row and no object. The editor takes its mode from that identity:
 * afterLoad() fills in a new row and leaves a loaded one alone, and saveRule() follows the same
 * test. The choosing step works from the application's table of bodies instead of a query, and
 * hands its result on through the enrolment detail.
 */
#include "ReportTo/ReportToPages.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Application/TableRights.h"
#include "Shared/AddEnrolmentDetail.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPara.h"
#include "values/AvetmissState.h"

namespace {

// The training organisation's right a link is written by: its bodies are its rows.
fabrication::Right organisationRight(fabrication::Right::Access access)
{
    return entryRight(schema::item::Entry_trainingOrganisation, access);
}

}  // namespace

// ---- ViewReportToPage ---------------------------------------------------------------------------

ViewReportToPage::ReportToQuery::ReportToQuery()
    : Query(schema::table::ReportTo), identifier(*this, schema::column::ReportTo_identifier),
      state(*this, schema::column::ReportTo_state),
      trainingOrganisation(*this, schema::column::ReportTo_trainingOrganisation)
{}

ViewReportToPage::ReportToQuery::~ReportToQuery() = default;

ViewReportToPage::ViewReportToPage(var::Identity* identity) : EntryPage(com::String("{ReportTo}")), _identity(identity)
{}

ViewReportToPage::~ViewReportToPage() = default;

ViewReportToPage* ViewReportToPage::create(var::Identity* identity)
{
    // writeBody() and both click handlers use the identity without a check, so a null one is
    // refused before a page exists.
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    return com::autorelease(new ViewReportToPage(identity));
}

void ViewReportToPage::dealloc()
{
    _identity.clear();
    EntryPage::dealloc();
}

void ViewReportToPage::writeBody(fabrication::SectWriter& writer)
{
    // Loaded afresh at each writing of the body, so the page keeps no copy of the row that an edit
    // could leave out of date.
    ReportToQuery query;
    query.load(_identity->identity());
    // The detail is taken here, so detail() has no number to give until the body has been written
    // once.
    _detail = query.identifier.displayText();
    fabrication::FormWriter form(writer, false);
    form.writeReferValueWithLabel(query.trainingOrganisation);
    form.writeValueWithLabel(query.state);
    form.writeValueWithLabel(query.identifier);
}

void ViewReportToPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // linkAction() is bound straight after its link is written; keep each pair together, or a
    // click handler ends up on the other link.
    writer.link(organisationRight(fabrication::Right::Edit), com::String("Edit {ReportTo}"));
    writer.linkAction().bind(this, &ViewReportToPage::editClicked);
    writer.link(organisationRight(fabrication::Right::Delete), com::String("Delete {ReportTo}"));
    writer.linkAction().bind(this, &ViewReportToPage::deleteClicked);
}

void ViewReportToPage::editClicked(qv::Link*)
{
    // No organisation is passed: the row has its own, and afterLoad() would look at one only when
    // adding.
    pushPage(EditReportToPage::create(var::Identity::create(_identity->identity()), nullptr));
}

void ViewReportToPage::deleteClicked(qv::Link*)
{
    // The view of a deleted row would have nothing to show: it steps back with the delete.
    pushPageThenPreviousStep(DeleteReportToPage::create(var::Identity::create(_identity->identity())));
}

// ---- EditReportToPage ---------------------------------------------------------------------------

EditReportToPage::EditReportToPage()
    : EditPage(_row, com::String("{Add} {ReportTo}")), _stateEntry(*this, _row.state),
      _identifierEntry(*this, _row.identifier)
{}

EditReportToPage::~EditReportToPage() = default;

EditReportToPage* EditReportToPage::create(var::Identity* identity, var::Identity* organisation)
{
    EditReportToPage* page = com::autorelease(new EditReportToPage());
    // A null identity counts as 0, which makes the page add a row.
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    page->_organisation = organisation;
    return page;
}

EditReportToPage* EditReportToPage::createNational(var::Identity* identity, var::Identity* organisation)
{
    EditReportToPage* page = create(identity, organisation);
    // Set before the page loads, since afterLoad() and writeForm() both read it.
    page->_national = true;
    return page;
}

void EditReportToPage::dealloc()
{
    _organisation.clear();
    EditPage::dealloc();
}

void EditReportToPage::afterLoad()
{
    // A stored row keeps its organisation and state, even on a page made by createNational():
    // there the flag merely shows the state as text.
    if (!isAdding())
        return;
    // A null organisation and one with identity 0 are treated alike: the new row is given none
    // here.
    if (_organisation && _organisation->identity() != 0)
        _row.trainingOrganisation.loadReferred(_organisation->identity());
    // The national form has no entry for the state, so this is where a new row gets it.
    if (_national)
        _row.state.set(avetmiss::AvetmissState(avetmiss::AvetmissState::NCVER));
}

void EditReportToPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    // Written as a value and not as an entry: the user sees which organisation the row belongs to
    // but can't change it here.
    form.writeReferValueWithLabel(_row.trainingOrganisation);
    if (_national)
        form.writeValueWithLabel(_row.state);
    else
        form.writeEntry(_stateEntry);
    form.writeEntry(_identifierEntry);
}

fabrication::LinkRule EditReportToPage::saveRule()
{
    // Asked of the organisation's entry, like the view's Edit link, so link and save agree. When
    // it is refused, save() throws and the row stays as stored.
    return entryRight(schema::item::Entry_trainingOrganisation,
                      isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}

// ---- DeleteReportToPage -------------------------------------------------------------------------

DeleteReportToPage::DeleteReportToPage() : DeletePage(_row, com::String("Delete {ReportTo}?")) {}

DeleteReportToPage::~DeleteReportToPage() = default;

DeleteReportToPage* DeleteReportToPage::create(var::Identity* identity)
{
    DeleteReportToPage* page = com::autorelease(new DeleteReportToPage());
    // Unlike the view, a null identity raises no assertion here; it becomes identity 0.
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    return page;
}

void DeleteReportToPage::dealloc() { DeletePage::dealloc(); }

void DeleteReportToPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    // The same three values as the view, so the user can tell which row the question is about.
    form.writeReferValueWithLabel(_row.trainingOrganisation);
    form.writeValueWithLabel(_row.state);
    form.writeValueWithLabel(_row.identifier);
}

fabrication::LinkRule DeleteReportToPage::deleteRule()
{
    return entryRight(schema::item::Entry_trainingOrganisation, fabrication::Right::Delete);
}

// ---- SelectReportToPage -------------------------------------------------------------------------

namespace {

// Both the check that greys the link and the click use this name, so they can't come to mean
// different pages. Going by name also spares this file that page's header.
constexpr const char* OrganisationPage = "ViewTrainingOrganisationPage";

}  // namespace

SelectReportToPage::SelectReportToPage(AddEnrolmentDetail* detail)
    : EntryPage(com::String("{ReportTo}")), _detail(detail)
{}

SelectReportToPage::~SelectReportToPage() = default;

SelectReportToPage* SelectReportToPage::create(AddEnrolmentDetail* detail)
{
    // The registered factory passes the result of a dynamic_cast, so an object of another type
    // arrives here as null too.
    if (detail == nullptr)
        throw e::Assertion("detail", __FILE__, __LINE__);
    return com::autorelease(new SelectReportToPage(detail));
}

void SelectReportToPage::dealloc()
{
    _links.clear();
    _detail.clear();
    EntryPage::dealloc();
}

void SelectReportToPage::writeBody(fabrication::SectWriter& writer)
{
    // The body can be written again, for instance on return from the organisation's page. Links
    // left from the last writing would hide that the step has become empty.
    _links.clear();
    const ReportToTable& bodies = Application::singleton()->reportToBodies();
    const bool reportToNcver = Policy::global().get(Policy::reportToNCVER);
    for (int index = 0; index < bodies.count(); ++index) {
        // A body held back still uses up its index. With index 0 held back and 1 written, the
        // first link carries 1, so a link's place in the list must not be taken for its body's
        // index.
        if (bodies.restrictByIndex(index, reportToNcver))
            continue;
        // Answers the choice of the body reported to: what follows asks its own rights.
        writer.headingLinkAligned(fabrication::noRight(), com::String(bodies.stateByIndex(index).title()),
                                  qv::Para::Centre);
        qv::Link* link = writer.lastLink();
        if (link == nullptr)
            continue;
        link->action().bind(this, &SelectReportToPage::bodyClicked);
        _links.emplace_back(link, index);
    }
    // True when the table is empty, and also when no body in it produced a link.
    if (_links.empty())
        writeWhatToSetUp(writer);
}

// An empty step would leave a new user with nothing to choose and no way on: it says what an
// enrolment needs first and leads to the page where the organisation and its bodies are made.
void SelectReportToPage::writeWhatToSetUp(fabrication::SectWriter& writer)
{
    // The bodies made meanwhile, on whatever page, are offered on the way back.
    readAgainWhenShown(this, [] { Application::singleton()->reloadTrainingOrganisation(); });
    writer.openParagraph();
    // Identity 0 means there is no organisation at all; otherwise one exists and lacks just the
    // bodies.
    if (Application::singleton()->trainingOrganisationIdentity() == 0)
        writer.writeText(com::String("No {TrainingOrganisation} has been set up yet. A new {Enrolment} reports to one "
                                     "of its bodies: add the {TrainingOrganisation} and a {ReportTo} first."));
    else
        writer.writeText(com::String("The {TrainingOrganisation} reports to no body yet. A new {Enrolment} reports to "
                                     "one of its bodies: add a {ReportTo} to it first."));
    writer.endParagraph();
    writer.openParagraph();
    // Greyed without the right to view the organisation, and also where its page is not
    // registered, as the click could not make it then.
    writer.link(fabrication::LinkRule(organisationRight(fabrication::Right::View))
                    .greyedIf(!PageFactories::has(OrganisationPage), com::String("This page is not available yet.")),
                com::String("Manage {TrainingOrganisation}"));
    if (qv::Link* link = writer.lastLink())
        link->action().bind(this, &SelectReportToPage::setUpClicked);
    writer.endParagraph();
}

void SelectReportToPage::setUpClicked(qv::Link*) { pushPage(PageFactories::makePage(OrganisationPage)); }

void SelectReportToPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &SelectReportToPage::cancelClicked);
}

void SelectReportToPage::bodyClicked(qv::Link* link)
{
    // The link is found by its address among those of the latest writing; one that isn't there
    // does nothing.
    for (const auto& [each, index] : _links) {
        if (each.get() != link)
            continue;
        // The index is looked up in the table as it stands at the click, so the table has to keep
        // its order while the links are on show.
        const ReportToTable& bodies = Application::singleton()->reportToBodies();
        // The detail is filled before nextStep(), so whatever follows finds the choice made.
        _detail->setReportTo(bodies.identityByIndex(index), bodies.stateByIndex(index));
        // The page holds on to itself until the return: nextStep() may drop the last other
        // reference while the loop still stands in _links.
        com::Retained<SelectReportToPage> keep = this;
        nextStep();
        return;
    }
}

// Leaves the detail as it was.
void SelectReportToPage::cancelClicked(qv::Link*) { previousStep(); }

// ---- Registration -------------------------------------------------------------------------------

void registerReportToPages()
{
    PageFactories::addPage("ViewReportToPage", [](const PageArguments& given) -> qv::Page* {
        return ViewReportToPage::create(var::Identity::create(given.number));
    });
    // No object, or one that is not an identity, gives identity 0 and so a new row. Number 5
    // without an object therefore adds a row to organisation 5, while an identity of 7 edits row 7
    // and the number goes unused.
    auto row = [](const PageArguments& given) {
        auto* identity = dynamic_cast<var::Identity*>(given.object);
        return identity != nullptr ? identity : var::Identity::create(0);
    };
    // The helper is captured by value because the factories outlive this function.
    PageFactories::addPage("EditReportToPage", [row](const PageArguments& given) -> qv::Page* {
        // Number 0 is turned into no organisation, not into an identity of 0.
        return EditReportToPage::create(row(given), given.number != 0 ? var::Identity::create(given.number) : nullptr);
    });
    PageFactories::addPage("EditReportToPage.forNcver", [row](const PageArguments& given) -> qv::Page* {
        return EditReportToPage::createNational(row(given),
                                                given.number != 0 ? var::Identity::create(given.number) : nullptr);
    });
    PageFactories::addPage("DeleteReportToPage", [](const PageArguments& given) -> qv::Page* {
        return DeleteReportToPage::create(var::Identity::create(given.number));
    });
    PageFactories::addPage("SelectReportToPage", [](const PageArguments& given) -> qv::Page* {
        return SelectReportToPage::create(dynamic_cast<AddEnrolmentDetail*>(given.object));
    });
}

// The entry is looked up from the table's name here, where the links and the save and delete rules
// name the organisation's entry directly.
fabrication::Right ViewReportToPage::pageRight()
{
    return entryRight(tablerights::entryOf("ReportTo"), fabrication::Right::View);
}
