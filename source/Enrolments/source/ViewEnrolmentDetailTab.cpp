/*
 * Writes the detail tab of one enrolment and handles its two links that give out new identifiers.
 * Each write loads a fresh query for the enrolment held in the shared common state, then puts out
 * dates, study details, a part that depends on the reporting state, the default funding and a grid
 * of archive box events. The link handlers work apart from that query: they save through small
 * one-column records inside a transaction and then refresh the page. The grid is a member of the
 * tab, so its query outlives a single write and has its conditions rebuilt every time.
 */
#include <cstdint>
#include <vector>

#include "Application/Application.h"
#include "Application/FundingRules.h"
#include "Application/LinkRights.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "Enrolments/ViewEnrolmentTabs.h"
#include "Events/ViewEventPage.h"
#include "TabValues.h"
#include "core/comObject.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "records/Record.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comUuid.h"
#include "toolkit/qvLink.h"
#include "values/varVariable.h"

namespace {

// The identifier of one row, loaded and written alone.
class UuidRow : public fabrication::Record {
public:
    // Table and column come from the caller, so the same record serves both enrolments and module
    // enrolments. The column has to belong to the table given.
    UuidRow(framework::ModelOfTable* table, framework::ModelOfTableString* column) : Record(table), uuid(*this, column)
    {}
    fabrication::StringValue uuid;
};

// Used for the values that are left out, label and all, when the row holds null.
bool isSet(const fabrication::Value& value) { return !value.isNull(); }

// Every call generates another identifier, so a caller that updates several rows must call it once
// per row to keep them distinct.
com::String newUuid()
{
    com::UUID made;
    made.generate();
    return made.asString();
}

}  // namespace

// ---- Queries ------------------------------------------------------------------------------------

ViewEnrolment_detail::Funding::Funding(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : FundingRefer(container, column),
      apprenticeshipCommencementDate(*this, schema::column::Funding_apprenticeshipCommencementDate),
      apprenticeshipCompletionDate(*this, schema::column::Funding_apprenticeshipCompletionDate),
      bookingId(*this, schema::column::Funding_bookingId),
      commencementOverride(*this, schema::column::Funding_commencementOverride),
      industryCode(*this, schema::column::Funding_industryCode),
      tuitionFeeRate(*this, schema::column::Funding_tuitionFeeRate),
      uniqueSupervisedHours(*this, schema::column::Funding_uniqueSupervisedHours)
{}

// Binds the enrolment columns that the tab shows. A new field on the tab needs its column bound
// here as well, because the write methods read nothing but this query.
ViewEnrolment_detail::EnrolmentQuery::EnrolmentQuery()
    : Query(schema::table::Enrolment), attendance(*this, schema::column::Enrolment_attendance),
      commencementDate(*this, schema::column::Enrolment_commencementDate),
      commencementOverride(*this, schema::column::Enrolment_commencementOverride),
      completionDate(*this, schema::column::Enrolment_completionDate),
      concessionReference(*this, schema::column::Enrolment_concessionReference),
      defaultConcessionType(*this, schema::column::Enrolment_defaultConcessionType),
      defaultDeliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation),
      defaultDeliveryMethod(*this, schema::column::Enrolment_defaultDeliveryMethod),
      defaultFunding(*this, schema::column::Enrolment_defaultFunding),
      eligibilityExemption(*this, schema::column::Enrolment_eligibilityExemption),
      enrolmentCategory(*this, schema::column::Enrolment_enrolmentCategory),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      proposedCommencementDate(*this, schema::column::Enrolment_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Enrolment_proposedCompletionDate),
      proposedResumeDate(*this, schema::column::Enrolment_proposedResumeDate),
      recentDate(*this, schema::column::Enrolment_recentDate), reportTo(*this, schema::column::Enrolment_reportTo),
      status(*this, schema::column::Enrolment_status), studyReason(*this, schema::column::Enrolment_studyReason),
      suspendedDate(*this, schema::column::Enrolment_suspendedDate),
      trainingPlanDeveloped(*this, schema::column::Enrolment_trainingPlanDeveloped),
      trainingType(*this, schema::column::Enrolment_trainingType),
      tuitionFee(*this, schema::column::Enrolment_tuitionFee), uuid(*this, schema::column::Enrolment_uuid),
      vetFeeHelp(*this, schema::column::Enrolment_vetFeeHelp),
      vetInSchools(*this, schema::column::Enrolment_vetInSchools)
{}

ViewEnrolment_detail::EnrolmentQuery::~EnrolmentQuery() = default;

// The sort named byDate is built before its term, which takes both the sort and the date column by
// reference. The members must therefore stay declared in that order, since C++ initialises them by
// declaration and not by the order of this list.
ViewEnrolment_detail::ArchiveBoxGrid::Events::Events()
    : Query(schema::table::Event), archiveBox(*this, schema::column::Event_archiveBox),
      date(*this, schema::column::Event_date), enrolment(*this, schema::column::Event_enrolment),
      byDate(*this, com::String("{Event.date}"), com::Atom::intern("date")), _dateTerm(byDate, date, true)
{}

ViewEnrolment_detail::ArchiveBoxGrid::Events::~Events() = default;

// ---- The archive boxes ----------------------------------------------------------------------------

ViewEnrolment_detail::ArchiveBoxGrid::ArchiveBoxGrid(ViewEnrolmentPage& page)
    : SimpleGridEntry(page, com::String("{EventType.archiveBox}"), query,
                      eventLinkRights(CHOICE(EventType, archiveBox)), 1, 0),
      _page(&page)
{
    addColumn(query.date);
    addColumn(query.archiveBox);
}

// Opens the event behind the chosen row, handing on the context of the enrolment page that holds
// the grid.
void ViewEnrolment_detail::ArchiveBoxGrid::viewRecord(var::Identity* identity)
{
    ViewEventPage::open(*this, identity, dynamic_cast<fabrication::PageContext*>(_page->pageContext()));
}

// Offers just a view link and the sort menu, so an archive box can't be added or edited through
// links written here.
void ViewEnrolment_detail::ArchiveBoxGrid::writeLinks(fabrication::MenuWriter& writer,
                                                      const fabrication::GridLinkRights& rights, bool focused,
                                                      int selectionState)
{
    // The rights of the moment, as the grid reads them again.
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeSortMenu(writer);
}

// ---- The tab ------------------------------------------------------------------------------------

ViewEnrolment_detail::ViewEnrolment_detail(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "Detail", false), archiveBoxes(owner)
{}

// Runs from top to bottom in display order, so moving a call moves the field on the page. The
// state and funding parts are split off but share the query loaded here.
void ViewEnrolment_detail::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    EnrolmentQuery query;
    query.load(common->enrolment->identity());
    // Taken as a plain number once, so that the state and funding parts below branch on the same
    // value.
    const int state = common->reportToState.value();

    form.writeShortValueWithLabel(query.enrolmentDate);
    form.writeShortValueWithLabel(query.proposedCommencementDate);
    form.writeShortValueWithLabel(query.commencementDate);
    // The suspension dates appear only while the status is suspended. For any other status they
    // are skipped even if the row still holds them.
    if (query.status.is(CHOICE(EnrolmentStatus, suspended))) {
        form.writeShortValueWithLabel(query.suspendedDate);
        form.writeShortValueWithLabel(query.proposedResumeDate);
    }
    form.writeShortValueWithLabel(query.proposedCompletionDate);
    form.writeShortValueWithLabel(query.completionDate);
    form.writeShortValueWithLabel(query.recentDate);
    form.writeValueWithLabel(query.vetInSchools);
    form.writeValueWithLabel(query.studyReason);
    form.writeReferValueWithLabel(query.defaultDeliveryLocation);
    form.writeReferValueWithLabel(query.defaultDeliveryMethod);
    // Also passed to writeState, so that attendance is written once at most. With the flag set it
    // stands under this heading and state 3 leaves it out; with the flag clear, state 3 writes it
    // and the other states don't show it.
    const bool vetFeeHelp = common->vetFeeHelpVisible;
    if (vetFeeHelp) {
        form.writeHeading(com::String("{Title.vetFeeHelp}"));
        form.writeValueWithLabel(query.attendance);
    }

    form.writeValueWithLabel(query.uuid);
    // The setting decides whether the links exist at all, while the edit right is passed along
    // with each link that is written.
    if (Application::singleton()->changeEnrolmentUuidEnabled()) {
        const fabrication::Right edit = entryRight(schema::item::Entry_enrolment, fabrication::Right::Edit);
        form.writeText(com::String(" "));
        form.writeTextLink(edit, com::String("Change"));
        // lastLink refers to the link just written, so the handler must be bound before anything
        // else adds a link. The cast gives null for another kind of link, and then nothing is
        // bound.
        if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
            link->action().bind(this, &ViewEnrolment_detail::changeClicked);
        form.writeText(com::String(" | "));
        form.writeTextLink(edit, com::String("Change All {Module|s}"));
        if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
            link->action().bind(this, &ViewEnrolment_detail::changeAllClicked);
    }
    form.writeText(com::String(" (SVTS's Program Enrolment identifier)"));

    // The title is asked for only when the state is valid; otherwise a fixed placeholder serves as
    // the heading.
    form.writeHeading(com::String(common->reportToState.isValid() ? common->reportToState.title() : "<AvetmissState>"));
    form.writeValueWithLabel(query.defaultConcessionType);
    if (Policy::global().get(Policy::concessionReference))
        form.writeValueWithLabel(query.concessionReference);
    writeState(form, query, state, vetFeeHelp);
    writeFunding(form, query, state);

    section.heading(com::String("Recent {ArchiveBox|s}"));
    // The grid's query keeps its conditions between writes. Without this clear, each write would
    // add the same two conditions again on top of the old ones.
    archiveBoxes.query.Where::clear();
    // Two conditions narrow the events: the archive box must be filled in, and the event must
    // belong to this enrolment.
    archiveBoxes.query.archiveBox.whereNotNull();
    archiveBoxes.query.addReferEquals(archiveBoxes.query.enrolment, common->enrolment->identity());
    section.writeGridEntry(archiveBoxes);
}

// Adds the fields that depend on the reporting state. State 1, for example, gets the tuition fee
// and then the training plan field, state 2 gets no fee but the exemption, and state 6 gets
// nothing at all.
void ViewEnrolment_detail::writeState(fabrication::FormWriter& form, EnrolmentQuery& query, int state,
                                      bool attendanceWritten)
{
    // This list and the switch below are independent. A state missing from both, such as 4, still
    // shows the tuition fee and then falls to the default.
    if (state != 2 && state != 3 && state != 5 && state != 6)
        form.writeValueWithLabel(query.tuitionFee);
    switch (state) {
    case 1: form.writeValueWithLabel(query.trainingPlanDeveloped); break;
    case 2:
        if (isSet(query.commencementOverride))
            form.writeValueWithLabel(query.commencementOverride);
        form.writeValueWithLabel(query.eligibilityExemption);
        break;
    case 3:
        if (!attendanceWritten)
            form.writeValueWithLabel(query.attendance);
        break;
    case 5:
        form.writeValueWithLabel(query.trainingType);
        form.writeValueWithLabel(query.enrolmentCategory);
        break;
    default: break;
    }
}

// Writes the default funding through the references of the loaded query, so no further load is
// asked for here. The order of the checks is the order on the page.
void ViewEnrolment_detail::writeFunding(fabrication::FormWriter& form, EnrolmentQuery& query, int state)
{
    Funding& funding = query.defaultFunding;
    form.writeHeading(com::String("Funding"));
    form.writeValueWithLabel(query.vetFeeHelp);
    form.writeLabelOf(funding);
    // Without a funding there is nothing to read through the reference, so the section ends with
    // its label and the word Empty. The fee help value above is the enrolment's own and has
    // already been written.
    if (funding.isNull()) {
        form.writeText(com::String("Empty"));
        return;
    }
    form.writeText(viewenrolment::textOf(funding.type.name));
    if (state == 2) {
        form.writeValueWithLabel(funding.uniqueSupervisedHours);
        form.writeText(com::String(" (PUSH)"));
    }
    if (isSet(funding.commencementOverride))
        form.writeValueWithLabel(funding.commencementOverride);
    // The flag belongs to the funding's type, not to the funding itself. The centre, contract,
    // student and date values are all skipped for other types.
    if (viewenrolment::isYes(funding.type.isApprenticeship)) {
        form.writeReferValueWithLabel(funding.apprenticeshipCentre);
        // The caption varies with the state, so label and value are written separately instead of
        // through writeValueWithLabel. The student identifier below follows the same pattern, but
        // only for states that have one.
        form.writeFieldLabel(fundingContractCaption(state), true);
        form.writeText(viewenrolment::textOf(funding.apprenticeshipContract));
        if (fundingHasStudentId(state)) {
            form.writeFieldLabel(fundingStudentIdCaption(state), true);
            form.writeText(viewenrolment::textOf(funding.apprenticeshipStudent));
        }
        if (Policy::global().get(Policy::apprenticeshipDates)) {
            form.writeText(viewenrolment::textOf(funding.apprenticeshipCommencementDate));
            form.writeText(viewenrolment::textOf(funding.apprenticeshipCompletionDate));
        }
    }
    // The type's code is examined only in state 2. An apprenticeship funding can reach this too,
    // because the checks from here on stand outside the block above.
    if (state == 2 && fundingIsVictorianGuarantee(state, viewenrolment::textOf(funding.type.code)))
        form.writeValueWithLabel(funding.industryCode);
    if (state == 1)
        form.writeValueWithLabel(funding.bookingId);
    if (isSet(funding.tuitionFeeRate))
        form.writeValueWithLabel(funding.tuitionFeeRate);
}

// Replaces the identifier of this enrolment alone; its module enrolments keep theirs.
void ViewEnrolment_detail::changeClicked(qv::Link*)
{
    {
        // The inner block ends the record, the transaction and the scope, in that order, before
        // the page is refreshed. The refresh thus runs after the commit, and an exception on the
        // way skips it.
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(Application::singleton()->alterCommand());
        UuidRow row(schema::table::Enrolment, schema::column::Enrolment_uuid);
        row.loadInTransaction(transaction, common->enrolment->identity());
        row.uuid.set(newUuid());
        row.saveAll(transaction);
        transaction.commit();
    }
    page->refresh();
}

// Gives every module enrolment of this enrolment its own new identifier. The enrolment's
// identifier is not touched.
void ViewEnrolment_detail::changeAllClicked(qv::Link*)
{
    {
        com::AutoreleaseScope scope;
        // The identities are collected first and the query is closed before the transaction
        // begins, so no row is changed while the select is still being read.
        std::vector<std::int32_t> rows;
        {
            fabrication::Query all(schema::table::ModuleEnrolment);
            fabrication::ReferValue ofEnrolment(all, schema::column::ModuleEnrolment_enrolment);
            ofEnrolment.whereEquals(common->enrolment->identity());
            all.select();
            while (all.fetch())
                rows.push_back(all.identity());
            all.close();
        }
        // All or none: a failure leaves every module enrolment with the identifier it had.
        odbc::Transaction transaction(Application::singleton()->alterCommand());
        // With three module enrolments this makes three loads, three different identifiers and
        // three saves, followed by one commit. With none, the loop is skipped and the commit has
        // no changes from here to store.
        for (std::int32_t identity : rows) {
            UuidRow row(schema::table::ModuleEnrolment, schema::column::ModuleEnrolment_uuid);
            row.loadInTransaction(transaction, identity);
            row.uuid.set(newUuid());
            row.saveAll(transaction);
        }
        transaction.commit();
    }
    // Reached only after the commit, so the page is written again with the stored values.
    page->refresh();
}
