/*
 * Reports pre-enrolments that are finished but carry no enrolment, lists them, and lets the user
 * repair one at a time. The check runs in two passes, one that writes the count query and one that
 * reads its result, and its line opens the list page. A row there leads to the fix page, which
 * offers the enrolments of the same student and course. Choosing one writes its identity into the
 * pre-enrolment, which then no longer meets the check's conditions. The fix page remembers the row
 * version it showed, and the save goes ahead only while that version still stands.
 */
#include "Audit/AuditPreEnrolmentsNotEnrolled.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Audit/AuditLists.h"
#include "containers/comAtom.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "records/Record.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "shell/FrameworkApplication.h"
#include "toolkit/qvLink.h"

namespace {

// Read again as they are now where the grid keeps them.
fabrication::GridLinkRights gridRights(framework::ModelOfChoiceItem* entry) { return audit::gridRights(entry); }

// The grid's one selected row, opened; nothing when none or several are selected.
void openSelected(fabrication::SimpleGridEntry& grid)
{
    // The identity made with 0 is a holder for selectedIdentity to fill; it is used only when that
    // call answers true.
    com::Retained<var::Identity> identity = var::Identity::create(0);
    if (grid.selectedIdentity(identity))
        grid.openRecord(identity);
}

// "View %s", the grid's own action on the one selected row, then "Sort by".
template <class Grid>
void writeRowLinks(Grid& grid, fabrication::MenuWriter& writer, const fabrication::LinkRule& viewRule, bool focused,
                   int selectionState, const fabrication::LinkRule& actionRule, const char* pattern,
                   void (Grid::*action)(qv::Link*))
{
    grid.writeViewLink(writer, viewRule, focused, selectionState, false);
    // The binding and the enabling that follow belong to this link, so they have to stay ahead of
    // the sort menu, which writes links of its own.
    writer.writeLink(actionRule, true, false, com::String::formatted(pattern, grid.itemName().text()));
    writer.linkAction().bind(&grid, action);
    // The rule passed with the link deals with the user's right; this deals with the selection,
    // because the action works on a single row.
    writer.setLinkEnabled({fabrication::oneRowHighlighted(focused, selectionState)});
    grid.writeSortMenu(writer);
}

void openByName(fabrication::SimpleGridEntry& grid, const char* name, var::Identity* identity, com::Object* context)
{
    // The target page is made by name and gets the row's number. The context travels along as the
    // object and may be null, as it is for the pre-enrolment's view.
    PageArguments arguments;
    arguments.number = identity->identity();
    arguments.object = context;
    grid.startPage(PageFactories::makePage(name, arguments));
}

}  // namespace

// ---- The check ----------------------------------------------------------------------------------

AuditPreEnrolmentsNotEnrolledQuery::AuditPreEnrolmentsNotEnrolledQuery()
    : Query(schema::table::PreEnrolment), enrolment(*this, schema::column::PreEnrolment_enrolment),
      course(*this, schema::column::PreEnrolment_course), status(*this, schema::column::PreEnrolment_status),
      student(*this, schema::column::PreEnrolment_student),
      byIdentifier(*this, "{Student.identifier}", com::Atom::intern("identifier")),
      identifierTerm(byIdentifier, student.identifier), byName(*this, "{Student.name}", com::Atom::intern("name")),
      nameTerms(byName, student.person.name.family, student.person.name.given, student.person.name.middle)
{}

AuditPreEnrolmentsNotEnrolledQuery::~AuditPreEnrolmentsNotEnrolledQuery() = default;

// Both conditions must hold: a finished row whose enrolment is 12 is left out, and one whose
// enrolment is null is kept. Linking an enrolment on the fix page is therefore enough to take the
// row off the list.
void AuditPreEnrolmentsNotEnrolledQuery::applyConditions()
{
    clear();
    addChoiceEquals(status, schema::item::PreEnrolmentStatus_finished);
    addNull(enrolment);
}

AuditPreEnrolmentsNotEnrolled::AuditPreEnrolmentsNotEnrolled(qv::Page* page) : Audit(page) {}

// Called once to collect and once to report. The collecting pass sets the conditions and writes
// the count query but no text; the reporting pass only reads the number back, so the conditions
// are not set again.
void AuditPreEnrolmentsNotEnrolled::run(AuditWriter& writer)
{
    if (writer.isCollecting()) {
        _query.applyConditions();
        _query.writeCount(writer);
        return;
    }
    const std::int32_t count = _query.readCount(writer);
    // Without a finding not even the heading is written. A count of 3 gives the heading, the label
    // and one line that starts with 3.
    if (count <= 0)
        return;
    writer.heading("{PreEnrolment|s} marked as finished but not Enrolled");
    writer.label("{PreEnrolment|s}");
    writer.lineFormat(schema::item::Entry_preEnrolment, "%d {PreEnrolmentStatus.finished}", count);
}

void AuditPreEnrolmentsNotEnrolled::open(qv::Page* page, qv::Link*)
{
    page->pushPage(AuditPreEnrolmentsNotEnrolledPage::create());
}

// ---- The list page ------------------------------------------------------------------------------

AuditPreEnrolmentsNotEnrolledPage::EnrolmentGrid::EnrolmentGrid(AuditPreEnrolmentsNotEnrolledPage& page,
                                                                AuditPreEnrolmentsNotEnrolledQuery& query)
    : SimpleGridEntry(page, "{PreEnrolment}", query, gridRights(schema::item::Entry_enrolment), 1, 0)
{
    addColumn(query.student);
    addColumn(query.course);
}

void AuditPreEnrolmentsNotEnrolledPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                                  const fabrication::GridLinkRights& rights,
                                                                  bool focused, int selectionState)
{
    // The middle link is drawn under the grid's edit right, the same kind of right that openRecord
    // asks for again when the link is followed.
    writeRowLinks(*this, writer, rights.view, focused, selectionState, rights.edit, "Fix %s",
                  &EnrolmentGrid::fixClicked);
}

void AuditPreEnrolmentsNotEnrolledPage::EnrolmentGrid::fixClicked(qv::Link*) { openSelected(*this); }

void AuditPreEnrolmentsNotEnrolledPage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    openByName(*this, "ViewPreEnrolmentPage", identity, nullptr);
}

void AuditPreEnrolmentsNotEnrolledPage::EnrolmentGrid::openRecord(var::Identity* identity)
{
    // "Fix", Enter and a double click: the right that greys the link, asked at the click.
    refuseDenied(fabrication::GridLinkRights::Edit, "Fix {PreEnrolment}");
    // Reached only once the refusal above has let the user through, so the fix page is not made
    // for someone without the right.
    startPage(FixPreEnrolmentsNotEnrolledPage::create(identity));
}

AuditPreEnrolmentsNotEnrolledPage* AuditPreEnrolmentsNotEnrolledPage::create()
{
    return com::autorelease(new AuditPreEnrolmentsNotEnrolledPage());
}

AuditPreEnrolmentsNotEnrolledPage::AuditPreEnrolmentsNotEnrolledPage()
    : EntryPage("{PreEnrolment|s} marked as finished but not Enrolled"), grid(*this, query)
{}

// The conditions are set anew for each build, so a pre-enrolment linked in the meantime is gone
// when the page is next drawn.
void AuditPreEnrolmentsNotEnrolledPage::writeBody(fabrication::SectWriter& section)
{
    query.applyConditions();
    section.writeGridEntry(grid);
}

// ---- The fix page -------------------------------------------------------------------------------

FixPreEnrolmentsNotEnrolledPage::PreEnrolmentQuery::PreEnrolmentQuery()
    : Query(schema::table::PreEnrolment), course(*this, schema::column::PreEnrolment_course),
      finishDate(*this, schema::column::PreEnrolment_finishDate),
      startDate(*this, schema::column::PreEnrolment_startDate), status(*this, schema::column::PreEnrolment_status),
      student(*this, schema::column::PreEnrolment_student)
{}

FixPreEnrolmentsNotEnrolledPage::PreEnrolmentQuery::~PreEnrolmentQuery() = default;

// The date term names its three dates in the order in which writeCustomCell falls back from one to
// the next. Keep the two in step, or the rows will seem out of order beside the dates shown. The
// course identifier is the second term of the same sort.
FixPreEnrolmentsNotEnrolledPage::EnrolmentQuery::EnrolmentQuery()
    : Query(schema::table::Enrolment), commencementDate(*this, schema::column::Enrolment_commencementDate),
      completionDate(*this, schema::column::Enrolment_completionDate), course(*this, schema::column::Enrolment_course),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      proposedCommencementDate(*this, schema::column::Enrolment_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Enrolment_proposedCompletionDate),
      status(*this, schema::column::Enrolment_status), student(*this, schema::column::Enrolment_student),
      byDate(*this, "{Enrolment.enrolmentDate}", com::Atom::intern("enrolmentDate")),
      dateTerm(byDate, commencementDate, proposedCommencementDate, enrolmentDate), courseTerm(byDate, course.identifier)
{}

FixPreEnrolmentsNotEnrolledPage::EnrolmentQuery::~EnrolmentQuery() = default;

FixPreEnrolmentsNotEnrolledPage::EnrolmentGrid::EnrolmentGrid(FixPreEnrolmentsNotEnrolledPage& page,
                                                              EnrolmentQuery& query)
    : SimpleGridEntry(page, "{Enrolment}", query, gridRights(schema::item::Entry_enrolment), 1, 0), _page(page)
{
    // These two are custom columns because a cell may have to show a different field from the one
    // in its title.
    addCustomColumn(_commencement);
    addCustomColumn(_completion);
    addColumn(query.status);
    addColumn(query.course);
}

void FixPreEnrolmentsNotEnrolledPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                                const fabrication::GridLinkRights& rights, bool focused,
                                                                int selectionState)
{
    // The link writes the pre-enrolment: the right that counts is the pre-enrolment's.
    writeRowLinks(*this, writer, rights.view, focused, selectionState, preEnrolmentEditRight(), "Link to %s",
                  &EnrolmentGrid::linkClicked);
}

void FixPreEnrolmentsNotEnrolledPage::EnrolmentGrid::linkClicked(qv::Link*) { openSelected(*this); }

// Unlike the pre-enrolment's view, this one hands the page's own context on to the page it starts.
void FixPreEnrolmentsNotEnrolledPage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    openByName(*this, "ViewEnrolmentPage", identity, pageContext());
}

// Links the chosen enrolment to the pre-enrolment the page was opened for. The identity passed in
// is the enrolment's, while the record loaded and saved is the pre-enrolment.
void FixPreEnrolmentsNotEnrolledPage::EnrolmentGrid::openRecord(var::Identity* identity)
{
    // The link, Enter and a double click: the right that greys the link.
    refuseRight(preEnrolmentEditRight(), "Link to {Enrolment}");
    {
        // The inner block ends the transaction, then the record and the autorelease scope, before
        // the page moves on.
        com::AutoreleaseScope scope;
        fabrication::Record record(schema::table::PreEnrolment);
        fabrication::ReferValue enrolment(record, schema::column::PreEnrolment_enrolment);
        odbc::Transaction transaction(framework::FrameworkApplication::singleton()->alterCommand());
        // The row is read inside the transaction that saves it, so the version compared below is
        // the one the save starts from.
        record.loadInTransaction(transaction, _page.preEnrolment->identity());
        // Another user's change since the page showed the row (a link of their own, another
        // status) is not overwritten.
        if (record.rowVersion().value() != _page._shownVersion)
            throw e::RecordHasChanged();
        // Reached only with an unchanged version. If the page showed version 5 and the row now has
        // 6, the throw above leaves before the save and the commit, and the other user's change
        // stands.
        enrolment.setIdentity(identity->identity());
        record.save(transaction);
        transaction.commit();
    }
    // The page moves on only after the commit; an exception in the block leaves the user on this
    // page.
    _page.nextStep();
}

// Columns are told apart by address, and whatever is not the commencement column counts as
// completion. A third custom column needs a branch of its own here and in writeCustomCell.
void FixPreEnrolmentsNotEnrolledPage::EnrolmentGrid::writeCustomHeader(fabrication::GridWriter& writer,
                                                                       const CustomColumn& key)
{
    // The cast is unchecked and relies on the constructor, which takes nothing but an
    // EnrolmentQuery.
    auto& shown = static_cast<EnrolmentQuery&>(query());
    writer.writeValueTitle(&key == &_commencement ? shown.commencementDate : shown.completionDate);
}

// Shows the actual date plainly and a substitute greyed. With no commencement date but a proposed
// one of 1 March, the cell holds a greyed 1 March; with neither, the enrolment date takes its
// place, greyed too. Completion has no third choice, so its cell stays empty when both dates are
// null.
void FixPreEnrolmentsNotEnrolledPage::EnrolmentGrid::writeCustomCell(fabrication::GridWriter& writer,
                                                                     const CustomColumn& key)
{
    auto& shown = static_cast<EnrolmentQuery&>(query());
    if (&key == &_commencement) {
        if (!shown.commencementDate.isNull())
            writer.writeValue(shown.commencementDate);
        else if (!shown.proposedCommencementDate.isNull())
            writer.writeGreyedValue(shown.proposedCommencementDate);
        else
            writer.writeGreyedValue(shown.enrolmentDate);
        return;
    }
    if (!shown.completionDate.isNull())
        writer.writeValue(shown.completionDate);
    else if (!shown.proposedCompletionDate.isNull())
        writer.writeGreyedValue(shown.proposedCompletionDate);
}

FixPreEnrolmentsNotEnrolledPage* FixPreEnrolmentsNotEnrolledPage::create(var::Identity* preEnrolment)
{
    return com::autorelease(new FixPreEnrolmentsNotEnrolledPage(preEnrolment));
}

// Wraps the plain number in an identity for callers that hold no identity object.
FixPreEnrolmentsNotEnrolledPage* FixPreEnrolmentsNotEnrolledPage::create(std::int32_t preEnrolment)
{
    return create(var::Identity::create(preEnrolment));
}

FixPreEnrolmentsNotEnrolledPage::FixPreEnrolmentsNotEnrolledPage(var::Identity* preEnrolment_)
    : ViewPage("Fix {PreEnrolment} marked as finished but not Enrolled"), grid(*this, enrolments),
      preEnrolment(preEnrolment_)
{}

// The page gives up its identity before the base class's part runs, while its own members are
// still there to use.
void FixPreEnrolmentsNotEnrolledPage::dealloc()
{
    preEnrolment.clear();
    ViewPage::dealloc();
}

// Asked both when the link is drawn and when it is followed, so a right withdrawn in between is
// noticed at the click.
fabrication::Right FixPreEnrolmentsNotEnrolledPage::preEnrolmentEditRight()
{
    return entryRight(schema::item::Entry_preEnrolment, fabrication::Right::Edit);
}

// Loads the pre-enrolment afresh for each build, which is why the page keeps only its identity.
// The load has to come first, since the texts, the stored version and the grid's conditions are
// all taken from it.
void FixPreEnrolmentsNotEnrolledPage::writeBody(fabrication::SectWriter& section)
{
    PreEnrolmentQuery shown;
    shown.load(preEnrolment->identity());
    // This is the version openRecord compares with. Taking it from the same load as the values
    // shown ties the check to what the user actually saw.
    _shownVersion = shown.rowVersion().value();
    fabrication::FormWriter form(section, false);
    form.writeReferValueWithLabel(shown.student);
    form.writeReferValueWithLabel(shown.course);
    section.heading("{PreEnrolment}");
    form.restart(section, false);
    form.writeValueWithLabel(shown.status);
    form.writeValueWithLabel(shown.startDate);
    form.writeValueWithLabel(shown.finishDate);
    form.closeBlock();
    section.heading("Link to {Enrolment}");
    // The clear drops the conditions of an earlier build. For student 7 on course 3, the grid then
    // offers just the enrolments that have both.
    enrolments.clear();
    enrolments.course.whereEquals(shown.course.identity());
    enrolments.student.whereEquals(shown.student.identity());
    section.writeGridEntry(grid);
}
