/*
 * Shows an enrolment's VET FEE-HELP state as two grids: census dates with their invoice and
 * assistance notices, and the unit-of-study enrolments. The tab's write narrows both grids to the
 * enrolment before they are written, and their links then open pages or start processes for
 * notices, marks, adding and deleting. In the census grid a row is known by its invoice notice and
 * carries its assistance notice as an attached object, and the link handlers read the selection
 * back through those two. An identity of 0 stands for "none" throughout, so handlers test for it
 * before they open a notice.
 */
#include "Enrolments/ViewEnrolmentVetFeeHelpTab.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Courses/CourseUnitOfStudyPages.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "Events/EditEventPage.h"
#include "Events/ViewEventPage.h"
#include "containers/adtSetOfInt.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"
#include "values/varVariable.h"

namespace viewenrolmentvetfeehelp {

using TypeItem = framework::ModelOfChoiceItem;

const PermissionEntry& rightsOf(TypeItem* type) { return eventTypeRights(type); }

// Gives 0 for a null reference, so callers test one number instead of asking about null
// separately.
std::int32_t identityOf(const fabrication::ReferValue& refer) { return refer.isNull() ? 0 : refer.identity(); }

// Treats a null pointer and an identity of 0 alike as nothing held, matching the 0 that identityOf
// gives.
bool held(const var::Identity* identity) { return identity != nullptr && identity->identity() != 0; }

}  // namespace viewenrolmentvetfeehelp

// ---- The census grid ----------------------------------------------------------------------------

ViewEnrolment_vetFeeHelp::CensusQuery::CensusQuery()
    : Query(schema::table::VetFeeHelpIn), inEvent(*this, schema::column::VetFeeHelpIn_event),
      inDate(inEvent, schema::column::Event_date), unitEvent(inEvent, schema::column::UnitOfStudyEvent_event),
      unitOfStudyEnrolment(unitEvent, schema::column::UnitOfStudyEvent_unitOfStudyEnrolment),
      censusDate(unitOfStudyEnrolment, schema::column::UnitOfStudyEnrolment_censusDate),
      enrolment(unitOfStudyEnrolment, schema::column::UnitOfStudyEnrolment_enrolment),
      can(*this, schema::column::VetFeeHelpCan_in), canEvent(can, schema::column::VetFeeHelpCan_event),
      canDate(canEvent, schema::column::Event_date), byCensus(*this), _censusTerm(byCensus, censusDate),
      _inTerm(byCensus, inDate), _canTerm(byCensus, canDate)
{
    // Every unit-of-study enrolment takes part, also one that no invoice notice covers.
    unitOfStudyEnrolment.rightJoin = true;
    // The grid reads these values back from the current row. inEvent is null for a unit-of-study
    // enrolment that the right join brings in without an invoice notice, and canEvent is null when
    // there is no assistance notice, so both are tested before use.
    selectValue(inEvent);
    selectValue(inDate);
    selectValue(canEvent);
    selectValue(canDate);
    selectValue(censusDate);
}

ViewEnrolment_vetFeeHelp::CensusQuery::~CensusQuery() = default;

void ViewEnrolment_vetFeeHelp::CensusQuery::restrictTo(std::int32_t enrolled)
{
    // Dropping the earlier conditions lets the same query be narrowed again at each write; without
    // this, conditions from successive calls would add up.
    Where::clear();
    addReferEquals(enrolment, enrolled);
    // Unit-of-study enrolments without a census date are left out. Both conditions test the side
    // that the right join preserves, so rows without an invoice notice still pass.
    addNotNull(censusDate);
}

ViewEnrolment_vetFeeHelp::CensusGrid::CensusGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state)
    : SimpleGridEntry(page, com::String("{UnitOfStudyEnrolment.censusDate}"), query,
                      fabrication::GridLinkRights::noLinks, 1, 0),
      _page(&page), _common(&state)
{
    setOfferArchived(false);
    addColumn(query.censusDate);
    // The two notice columns are custom, so their headings and cells come from writeCustomHeader
    // and writeCustomCell, which tell them apart by the address of the column object.
    addCustomColumn(invoicedColumn);
    addCustomColumn(chargedColumn);
}

// The row's identity is its invoice notice, not the unit-of-study enrolment. For example, a row
// covered by notice 501 gives 501 and an uncovered row gives 0, which addRecord, openRecord and
// viewInvoiceNotice all turn away.
std::int32_t ViewEnrolment_vetFeeHelp::CensusGrid::rowIdentity()
{
    return viewenrolmentvetfeehelp::identityOf(query.inEvent);
}

// Attaches the assistance notice to the row as a second identity beside the invoice notice.
// Returns false and leaves out untouched when the row has none; selectedAssistanceNotice depends
// on this pairing.
bool ViewEnrolment_vetFeeHelp::CensusGrid::rowObject(com::Object*& out)
{
    if (query.canEvent.isNull())
        return false;
    out = var::Identity::create(query.canEvent.identity());
    return true;
}

void ViewEnrolment_vetFeeHelp::CensusGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    writer.writeText(com::String(&key == &invoicedColumn ? "{UnitOfStudyEnrolmentStatus.invoiced}"
                                                         : "{UnitOfStudyEnrolmentStatus.charged}"));
}

void ViewEnrolment_vetFeeHelp::CensusGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    // Writing the cells also gathers state: one row without an invoice notice is enough to set
    // censusWithoutInvoiceNotice, which writeLinks reads for its "Add" link. The flag therefore
    // describes the rows written so far, not a particular row.
    if (&key == &invoicedColumn) {
        if (query.inEvent.isNull())
            censusWithoutInvoiceNotice = true;
        else
            writer.writeValue(query.inDate);
    } else if (!query.canEvent.isNull()) {
        writer.writeValue(query.canDate);
    }
}

// Reads back what rowObject attached. No selected object, or one that is not an identity, gives 0,
// so callers need only a single test.
std::int32_t ViewEnrolment_vetFeeHelp::CensusGrid::selectedAssistanceNotice() const
{
    com::Object* object = nullptr;
    if (!selectedObject(object))
        return 0;
    auto* identity = dynamic_cast<var::Identity*>(object);
    return identity != nullptr ? identity->identity() : 0;
}

void ViewEnrolment_vetFeeHelp::CensusGrid::writeLinks(fabrication::MenuWriter& writer,
                                                      const fabrication::GridLinkRights&, bool focused,
                                                      int selectionState)
{
    const auto in = [](fabrication::Right::Access access) {
        return eventRight(CHOICE(EventType, vetFeeHelpIn), access);
    };
    const auto can = [](fabrication::Right::Access access) {
        return eventRight(CHOICE(EventType, vetFeeHelpCan), access);
    };
    const bool one = selectionState == 1 && hasSelection();
    // The assistance notice is looked up only when a single row is selected. With invoice notice
    // 501 and no assistance notice, charged is 0: "Add" for the assistance notice passes its
    // second condition and "View" fails it. Without a single row charged is also 0, but the row
    // condition listed first then fails for both links.
    const std::int32_t charged = one ? selectedAssistanceNotice() : 0;
    writer.link(in(fabrication::Right::Add), com::String("Add {a VetFeeHelpIn}"));
    writer.linkAction().bind(this, &CensusGrid::addInvoiceNotice);
    writer.setLinkEnabled(
        {fabrication::aRowHighlighted(focused),
         {censusWithoutInvoiceNotice, "The census date highlighted has its invoice notice already."}});
    writer.linkStyled(in(fabrication::Right::View), false, com::String("View {VetFeeHelpIn}"));
    writer.linkAction().bind(this, &CensusGrid::viewInvoiceNotice);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused && one)});
    writer.link(can(fabrication::Right::Add), com::String("Add {a VetFeeHelpCan}"));
    writer.linkAction().bind(this, &CensusGrid::addAssistanceNotice);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused && one),
                           {charged == 0, "The census date highlighted has its assistance notice already."}});
    writer.link(can(fabrication::Right::View), com::String("View {VetFeeHelpCan}"));
    writer.linkAction().bind(this, &CensusGrid::viewAssistanceNotice);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused && one),
                           {charged != 0, "The census date highlighted has no assistance notice."}});
}

void ViewEnrolment_vetFeeHelp::CensusGrid::addInvoiceNotice(qv::Link*)
{
    // The mode has to be set before add(), because addRecord receives only an identity and picks
    // the kind of notice from addMode.
    addMode = AddInvoiceNotice;
    add();
}

void ViewEnrolment_vetFeeHelp::CensusGrid::addAssistanceNotice(qv::Link*)
{
    addMode = AddAssistanceNotice;
    add();
}

void ViewEnrolment_vetFeeHelp::CensusGrid::addRecord(var::Identity* identity)
{
    // An invoice notice needs only the enrolment and the identity passed in, so this branch comes
    // before the checks on the selection.
    if (addMode == AddInvoiceNotice) {
        EditEventPage::openAddVetFeeHelpIn(*this, identity, _common->enrolment);
        return;
    }
    // An assistance notice is made for one invoice notice. Nothing opens when no row or several
    // rows are selected, or when the selected row has no invoice notice and so gives 0.
    int invoiceNotice = 0;
    bool several = false;
    if (!selectionCount(several) || several || !selectedIdentityNumber(invoiceNotice) || invoiceNotice == 0)
        return;
    EditEventPage::openVetFeeHelpCan(*this, _common->enrolment, var::Identity::create(invoiceNotice));
}

void ViewEnrolment_vetFeeHelp::CensusGrid::openRecord(var::Identity* identity)
{
    // Rows without an invoice notice have identity 0 and open nothing; this return also comes
    // before the check of the viewing right.
    if (!viewenrolmentvetfeehelp::held(identity))
        return;
    // The row's invoice notice, as "View {VetFeeHelpIn}" opens it, past that link.
    refuseRight(eventRight(CHOICE(EventType, vetFeeHelpIn), fabrication::Right::View), "View {VetFeeHelpIn}");
    ViewEventPage::open(*this, identity, nullptr);
}

void ViewEnrolment_vetFeeHelp::CensusGrid::viewInvoiceNotice(qv::Link*)
{
    int invoiceNotice = 0;
    if (selectedIdentityNumber(invoiceNotice) && invoiceNotice != 0)
        ViewEventPage::open(*this, var::Identity::create(invoiceNotice), nullptr);
}

void ViewEnrolment_vetFeeHelp::CensusGrid::viewAssistanceNotice(qv::Link*)
{
    // Asks for the attached assistance notice, since the row's own identity would open the invoice
    // notice instead.
    const std::int32_t charged = selectedAssistanceNotice();
    if (charged != 0)
        ViewEventPage::open(*this, var::Identity::create(charged), nullptr);
}

// ---- The unit-of-study grid ---------------------------------------------------------------------

ViewEnrolment_vetFeeHelp::UnitOfStudyGrid::UnitOfStudyGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state)
    : UnitOfStudyEnrolmentsGrid(page, 0), _common(&state)
{}

bool ViewEnrolment_vetFeeHelp::UnitOfStudyGrid::selectedUnits(adt::Set<unsigned int>* identities) const
{
    return selectedFolders(identities);
}

void ViewEnrolment_vetFeeHelp::UnitOfStudyGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    // Module enrolment rows cannot be highlighted: the view is of the unit-of-study enrolment.
    if (pageContext() != nullptr) {
        // With a page context the menu stops at viewing and sorting; the links to add, mark and
        // delete are written only without one.
        writeViewFolderLink(writer, focused, false);
        writeSortMenus(writer);
        return;
    }
    writeAddFolderLink(writer);
    writeViewFolderLink(writer, focused, false);
    // This set is filled only to learn whether any units are selected; addMark gathers its own
    // when the link is followed.
    com::Retained<adt::Set<unsigned int>> chosen;
    chosen.adopt(new adt::Set<unsigned int>);
    writer.link(eventRight(CHOICE(EventType, vetFeeHelpMark), fabrication::Right::Add),
                com::String("Add {a EventType.vetFeeHelpMark}"));
    writer.linkAction().bind(this, &UnitOfStudyGrid::addMark);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused && selectedUnits(chosen.get()))});
    writeDeleteFolderLink(writer, focused);
    writeSortMenus(writer);
}

void ViewEnrolment_vetFeeHelp::UnitOfStudyGrid::addMark(qv::Link*)
{
    com::Retained<adt::Set<unsigned int>> chosen;
    chosen.adopt(new adt::Set<unsigned int>);
    if (!selectedUnits(chosen.get()))
        return;
    // The identities are copied one by one because the mark's page is given a set of int, while
    // the grid selects into a set of unsigned int.
    com::Retained<adt::SetOfInt> set;
    set.adopt(new adt::SetOfInt);
    adt::Set<unsigned int>::Iterate each(chosen.get());
    unsigned int identity = 0;
    while (each.next(identity))
        set->insert(identity);
    EditEventPage::openVetFeeHelpMark(*this, _common->enrolment, set.get());
}

void ViewEnrolment_vetFeeHelp::UnitOfStudyGrid::addFolder() { addFolders(); }

void ViewEnrolment_vetFeeHelp::UnitOfStudyGrid::addFoldersTo(adt::Set<unsigned int>* identities)
{
    // One set joins the two steps of the process: the selection page is given it to work on, and
    // the enrolling page holds it inside UnitsOfStudyToEnrol. Both pages are created here, before
    // anything is chosen, so they must keep sharing this set; separate sets would lose the choice
    // between the steps.
    com::Retained<adt::Set<unsigned int>> chosenUnits;
    chosenUnits.adopt(new adt::Set<unsigned int>);
    const com::String name = framework::localize(com::String("Add {UnitOfStudy|s} to {Enrolment}"));
    com::Retained<UnitsOfStudyToEnrol> enrol;
    enrol.adopt(new UnitsOfStudyToEnrol(chosenUnits.get(), identities));
    PageArguments arguments;
    arguments.number = _common->enrolment->identity();
    arguments.object = enrol.get();
    arguments.caption = name.text();
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(SelectCourseUnitsOfStudyPage::create(var::Identity::create(_common->course), chosenUnits.get(),
                                                             com::String("Add {} to {Enrolment}"), false));
    process->appendStep(PageFactories::makePage("EnrolUnitOfStudyPage", arguments));
    process->setName(name);
    startProcess(process);
}

// Wraps the one identity in a set so that deleting one row takes the same route as deleting
// several. A null or 0 identity ends here and never enters the set.
void ViewEnrolment_vetFeeHelp::UnitOfStudyGrid::deleteFolder(var::Identity* identity)
{
    if (!viewenrolmentvetfeehelp::held(identity))
        return;
    com::Retained<adt::Set<unsigned int>> one;
    one.adopt(new adt::Set<unsigned int>);
    one->insert(static_cast<unsigned int>(identity->identity()));
    deleteFolders(one.get());
}

// Removes nothing itself: it starts the deletion page with the set of identities and the
// enrolment. A null or empty set starts no page.
void ViewEnrolment_vetFeeHelp::UnitOfStudyGrid::deleteFolders(adt::Set<unsigned int>* identities)
{
    if (identities == nullptr || identities->isEmpty())
        return;
    PageArguments arguments;
    arguments.number = _common->enrolment->identity();
    arguments.object = identities;
    arguments.caption = "Delete {UnitOfStudyEnrolment|s}";
    startPage(PageFactories::makePage("DeleteMultipleUnitOfStudyEnrolmentsPage", arguments));
}

// ---- The tab ------------------------------------------------------------------------------------

ViewEnrolment_vetFeeHelp::ViewEnrolment_vetFeeHelp(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{Title.vetFeeHelp}", false), census(owner, state), units(owner, state)
{}

void ViewEnrolment_vetFeeHelp::write(fabrication::SectWriter& section, fabrication::FormWriter&)
{
    const std::int32_t enrolment = common->enrolment->identity();
    section.heading(com::String("{UnitOfStudyEnrolment.censusDate|s}"));
    census.query.restrictTo(enrolment);
    // Must be cleared before the grid is written, because the cells only ever set it to true;
    // otherwise an uncovered row from an earlier write would keep the "Add" link enabled.
    census.censusWithoutInvoiceNotice = false;
    section.writeGridEntry(census);
    section.heading(com::String("{UnitOfStudy|s}"));
    units.restrictTo(enrolment);
    section.writeGridEntry(units);
}

void ViewEnrolment_vetFeeHelp::writeActionMenu(fabrication::MenuWriter& writer)
{
    // The export is offered under the right to edit enrolments, not under an event type's right as
    // the notice links are.
    writer.link(entryRight(CHOICE(Entry, enrolment), fabrication::Right::Edit), com::String("Export to eCAF"));
    writer.linkAction().bind(this, &ViewEnrolment_vetFeeHelp::exportToEcaf);
}

void ViewEnrolment_vetFeeHelp::exportToEcaf(qv::Link*)
{
    PageArguments arguments;
    arguments.number = common->enrolment->identity();
    arguments.caption = "Export to eCAF";
    page->startProcess(PageFactories::makeProcess("ExportEcafEnrolmentPage", arguments));
}
