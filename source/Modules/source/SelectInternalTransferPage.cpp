/*
 * Links one module enrolment to another of the same student and module, recorded as an internal
 * transfer. The page body loads the enrolment it was opened for, then narrows the grid's query by
 * module and student before handing over the grid, so those filters must be set before the rows
 * are fetched. Rows come out grouped by course enrolment. Applying a row reloads the page's
 * enrolment in a transaction, sets the link and the status, saves and commits, and after that the
 * page moves to its next step.
 */
#include "Modules/SelectInternalTransferPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "InternalTransferRow.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "records/Record.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvLink.h"

namespace {

// The multiple selection mode of a grid: "Apply" asks for exactly one row.
constexpr int TransferSelectionMode = 2;
constexpr int TransferNameWidth = 30;

// The actual date, else the proposed one greyed.
void writeTransferDateCell(fabrication::GridWriter& writer, fabrication::DateValue& actual,
                           fabrication::DateValue& proposed)
{
    // The cell is opened before the tests, so a row with neither date still gets an empty cell and
    // the mark stays in the fourth column.
    writer.newCell();
    if (!actual.isNull())
        writer.writeValue(actual);
    else if (!proposed.isNull())
        writer.writeGreyedValue(proposed);
}

void writeTransferCodeAndName(fabrication::GridWriter& writer, fabrication::Value& code, fabrication::Value& name)
{
    writer.newCell();
    writer.writeValue(code);
    writer.writeText(com::String(" "));
    writer.writeValue(name);
    writer.setNoWrap(TransferNameWidth);
}

}  // namespace

// ---- Queries ------------------------------------------------------------------------------------

SelectInternalTransferPage::EnrolmentOfRow::EnrolmentOfRow(fabrication::ValueContainer& container,
                                                           framework::ModelOfTableRefer* column)
    : ReferValue(container, column), student(*this, schema::column::Enrolment_student)
{}

// Reading the enrolment as a nested reference brings its student along, so one load by identity
// gives writeBody the enrolment, the module and the student.
SelectInternalTransferPage::EnrolmentQuery::EnrolmentQuery()
    : Query(schema::table::ModuleEnrolment), enrolment(*this, schema::column::ModuleEnrolment_enrolment),
      module(*this, schema::column::ModuleEnrolment_module)
{}

// The student is here for the filter set in writeBody and the enrolment date for the sort; the
// other columns fill the row that heads each enrolment.
SelectInternalTransferPage::EnrolmentOfItem::EnrolmentOfItem(fabrication::ValueContainer& container,
                                                             framework::ModelOfTableRefer* column)
    : ReferValue(container, column), commencementDate(*this, schema::column::Enrolment_commencementDate),
      completionDate(*this, schema::column::Enrolment_completionDate), course(*this, schema::column::Enrolment_course),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate), status(*this, schema::column::Enrolment_status),
      student(*this, schema::column::Enrolment_student)
{}

// The sort terms are enrolment date, enrolment identity, then module date. The identity keeps the
// rows of one enrolment together when two share a date: if enrolments 4 and 9 began on the same
// day, their rows would otherwise mix by module date. writeGrid relies on this, as it compares a
// row with just the one before it.
SelectInternalTransferPage::ItemQuery::ItemQuery()
    : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
      enrolment(*this, schema::column::ModuleEnrolment_enrolment),
      internalTransfer(*this, schema::column::ModuleEnrolment_internalTransfer),
      mark(*this, schema::column::ModuleEnrolment_mark), module(*this, schema::column::ModuleEnrolment_module),
      moduleDate(*this, schema::column::ModuleEnrolment_moduleDate),
      proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
      proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
      status(*this, schema::column::ModuleEnrolment_status), byEnrolment(*this, fabrication::Sort::Identity),
      _enrolmentDate(byEnrolment, enrolment.enrolmentDate), _enrolmentIdentity(byEnrolment, enrolment),
      _moduleDate(byEnrolment, moduleDate)
{}

// ---- The grid -----------------------------------------------------------------------------------

SelectInternalTransferPage::ModuleGrid::ModuleGrid(SelectInternalTransferPage& page)
    : GridEntry(page, com::String("{ModuleEnrolment}"), TransferSelectionMode), _page(page)
{}

// The link is written with the right from applyRight, the same one activate checks, so both ways
// of applying a row ask for one permission.
void SelectInternalTransferPage::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    writer.link(applyRight(), com::String("Apply {ModuleEnrolment}"));
    writer.linkAction().bind(this, &ModuleGrid::applyClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
}

// Walks the rows once and writes an enrolment row whenever the enrolment changes, with its module
// rows beneath. Rows of enrolments 4, 4 and 9 give a row for 4, two module rows, a row for 9 and
// one module row. With no rows, just the header is written.
void SelectInternalTransferPage::ModuleGrid::writeGrid(fabrication::GridWriter& writer)
{
    writer.addHeaderRow();
    for (const char* heading : {"{Enrolment}", "Start Date", "End Date", "Mark"}) {
        writer.newCell();
        writer.writeText(com::String(heading));
    }
    query.select();
    std::int32_t previous = 0;
    // Marks the first row explicitly, because previous starts at 0 and comparing against it alone
    // would lose the heading of an enrolment whose identity reads as 0.
    bool first = true;
    while (query.fetch()) {
        const std::int32_t enrolment = query.enrolment.identity();
        if (first || enrolment != previous) {
            writer.addRow();
            writeTransferCodeAndName(writer, query.enrolment.course.identifier, query.enrolment.course.name);
            writer.writeValueCell(query.enrolment.commencementDate);
            writer.writeValueCell(query.enrolment.completionDate);
            // The status of the enrolment shares the fourth column with the marks of the module
            // rows below it.
            writer.writeValueCell(query.enrolment.status);
        }
        first = false;
        previous = enrolment;
        // A row that already has an internal transfer is still listed, but through the plain row
        // call, and its last cell says Nested whatever its status or mark.
        const bool nested = !query.internalTransfer.isNull();
        if (nested)
            writer.addPlainRowForIdentity(query.identity(), 0);
        else
            writer.addRowForIdentity(query.identity(), 0);
        writeTransferCodeAndName(writer, query.module.identifier, query.module.name);
        writeTransferDateCell(writer, query.actualStartDate, query.proposedStartDate);
        writeTransferDateCell(writer, query.actualEndDate, query.proposedEndDate);
        writer.newCell();
        // The order of the tests decides the text. Training without a mark gives a greyed
        // "Started", training with a mark gives that mark greyed, and assessed gives it in the
        // normal style. A status that none of the tests match is written as its own value.
        fabrication::ChoiceValue& status = query.status;
        if (nested)
            writer.writeText(com::String("Nested"));
        else if (status.is(CHOICE(ModuleEnrolmentStatus, proposed)))
            writer.writeGreyedText(com::String("Proposed"));
        else if (status.is(CHOICE(ModuleEnrolmentStatus, training)) && query.mark.isNull())
            writer.writeGreyedText(com::String("Started"));
        else if (status.is(CHOICE(ModuleEnrolmentStatus, training)))
            writer.writeGreyedValue(query.mark);
        else if (status.is(CHOICE(ModuleEnrolmentStatus, assessed)))
            writer.writeValue(query.mark);
        else
            writer.writeValue(status);
    }
    query.close();
}

fabrication::Right SelectInternalTransferPage::ModuleGrid::applyRight()
{
    return entryRight(schema::item::Entry_enrolment, fabrication::Right::Edit);
}

void SelectInternalTransferPage::ModuleGrid::activate()
{
    // Enter on a row applies it past the link.
    refuseRight(applyRight(), "Apply {ModuleEnrolment}");
    apply();
}

// Changes the page's own enrolment, not the highlighted one. If the page was opened for 70 and row
// 55 is chosen, row 70 gets 55 as its internal transfer and the matching status, while row 55
// stays as it is.
void SelectInternalTransferPage::ModuleGrid::apply()
{
    bool several = false;
    int chosen = 0;
    // A failed selection count, several rows, no identity or an identity of 0 all end here
    // quietly: nothing is saved and the page stays open.
    if (!selectionCount(several) || several || !selectedIdentityNumber(chosen) || chosen == 0)
        return;
    {
        // The inner block ends the transaction and the autorelease scope before nextStep is
        // called, so the page moves on after the commit with neither still alive.
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(Application::singleton()->alterCommand());
        modules::InternalTransferRow row;
        // Loaded in the transaction that also saves it, so the test below looks at the stored row
        // and not at what the page showed earlier.
        row.loadInTransaction(transaction, _page.moduleEnrolment());
        // Another user linked it since the page was written: a fact of the stored row, not a
        // mistake of the program, so the user is told and nothing is saved.
        if (!row.internalTransfer.isNull())
            throw e::Failure(framework::localize(com::String(
                "The {ModuleEnrolment} is already an internal transfer (record_internalTransfer.isNull())")));
        // Link and status go into the same save, so a row is not stored with one and without the
        // other.
        row.internalTransfer.setIdentity(chosen);
        row.status.setItem(CHOICE(ModuleEnrolmentStatus, internalTransfer));
        row.save(transaction);
        transaction.commit();
    }
    _page.nextStep();
}

// ---- The page -----------------------------------------------------------------------------------

SelectInternalTransferPage* SelectInternalTransferPage::create(std::int32_t moduleEnrolment)
{
    // The page is autoreleased: a caller that needs it beyond the current autorelease scope must
    // keep its own reference.
    return com::autorelease(new SelectInternalTransferPage(moduleEnrolment));
}

void SelectInternalTransferPage::start(fabrication::EntryStart& start, std::int32_t moduleEnrolment)
{
    start.startPageInProcess(create(moduleEnrolment));
}

SelectInternalTransferPage::SelectInternalTransferPage(std::int32_t moduleEnrolment)
    : EntryPage(com::String("Apply {ModuleEnrolment.internalTransfer}")), _moduleEnrolment(moduleEnrolment),
      _grid(*this)
{}

void SelectInternalTransferPage::writeBody(fabrication::SectWriter& writer)
{
    EnrolmentQuery query;
    // This load comes first because the form and the grid filters below both take their values
    // from it.
    query.load(_moduleEnrolment);
    _enrolment = query.enrolment.identity();
    _module = query.module.identity();
    _student = query.enrolment.student.identity();
    {
        fabrication::FormWriter form(writer, false);
        form.writeLabelOf(query.enrolment.student);
        form.writeInlineValue(query.enrolment.student.identifier);
        form.writeValue(query.enrolment.student.person);
        form.writeReferValueWithLabel(query.module);
        form.closeBlock();
    }
    writer.heading(com::String("{ModuleEnrolment|s}"));
    ItemQuery& items = _grid.query;
    // The query belongs to the grid and outlives one writing of the body, so the old conditions go
    // first; without this they would pile up each time the body is written.
    items.Where::clear();
    // Keeps the enrolment from being offered as its own source. For enrolment 70 of student 5 in
    // module 12, the grid lists the other enrolments of student 5 in module 12, whichever course
    // enrolment they belong to.
    items.addIdentityNotEquals(_moduleEnrolment);
    items.module.whereEquals(_module);
    items.enrolment.student.whereEquals(_student);
    writer.writeGridEntry(_grid);
}

void SelectInternalTransferPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &SelectInternalTransferPage::cancelClicked);
}
