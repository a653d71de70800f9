/*
 * Shows an enrolment's units of study as folder rows, each with its module enrolments as item
 * rows. Two queries feed it, folders and items; restrictTo limits both to one enrolment and ties
 * the items to the current folder row, so it has to run before the grid is written. The
 * constructor hands queries and columns to the base class, and the custom column methods write the
 * date and mark cells from the row each query currently holds. Viewing a row starts a page process
 * by name with the row's identity.
 */
#include "Events/UnitOfStudyEnrolmentsGrid.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "records/WhereRules.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvProcess.h"
#include "values/varVariable.h"

namespace {

// A row without an identity, null or 0, opens nothing. The page is made by name through
// PageFactories, so the name passed has to match one known there.
void openByName(UnitOfStudyEnrolmentsGrid& grid, const char* name, var::Identity* identity)
{
    if (identity == nullptr || identity->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = identity->identity();
    grid.startProcess(PageFactories::makeProcess(name, arguments));
}

}  // namespace

// Each order has tie-breakers: units with the same name are ordered by identifier and then by
// date, units with the same start by identifier. The four atoms are the same as in Items, so each
// sort name exists at both levels.
UnitOfStudyEnrolmentsGrid::Folders::Folders()
    : Query(schema::table::UnitOfStudyEnrolment),
      actualEndDate(*this, schema::column::UnitOfStudyEnrolment_actualEndDate),
      censusDate(*this, schema::column::UnitOfStudyEnrolment_censusDate),
      enrolment(*this, schema::column::UnitOfStudyEnrolment_enrolment),
      mark(*this, schema::column::UnitOfStudyEnrolment_mark),
      proposedEndDate(*this, schema::column::UnitOfStudyEnrolment_proposedEndDate),
      proposedStartDate(*this, schema::column::UnitOfStudyEnrolment_proposedStartDate),
      status(*this, schema::column::UnitOfStudyEnrolment_status),
      unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy),
      unitOfStudyDate(*this, schema::column::UnitOfStudyEnrolment_unitOfStudyDate),
      byIdentifier(*this, com::String("{UnitOfStudy.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{UnitOfStudy.name}"), com::Atom::intern("name")),
      byStart(*this, com::String("{UnitOfStudyEnrolment.proposedStartDate-}"), com::Atom::intern("startDate")),
      byEnd(*this, com::String("{UnitOfStudyEnrolment.proposedEndDate-}"), com::Atom::intern("endDate")),
      _identifierCode(byIdentifier, unitOfStudy.identifier), _identifierDate(byIdentifier, unitOfStudyDate),
      _nameName(byName, unitOfStudy.name), _nameCode(byName, unitOfStudy.identifier),
      _nameDate(byName, unitOfStudyDate), _startDate(byStart, proposedStartDate),
      _startCode(byStart, unitOfStudy.identifier), _endDate(byEnd, actualEndDate, proposedEndDate),
      _endCode(byEnd, unitOfStudy.identifier)
{}

UnitOfStudyEnrolmentsGrid::Folders::~Folders() = default;

// Start and end order by the actual and the proposed date together, the same pair from which
// writeCustomItemCell chooses. Units sort by proposed start alone, since Folders holds no actual
// start.
UnitOfStudyEnrolmentsGrid::Items::Items()
    : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
      enrolment(*this, schema::column::ModuleEnrolment_enrolment), mark(*this, schema::column::ModuleEnrolment_mark),
      module(*this, schema::column::ModuleEnrolment_module),
      moduleDate(*this, schema::column::ModuleEnrolment_moduleDate),
      proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
      proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
      status(*this, schema::column::ModuleEnrolment_status),
      unitOfStudyEnrolment(*this, schema::column::ModuleEnrolment_unitOfStudyEnrolment),
      byIdentifier(*this, com::String("{Module.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Module.name}"), com::Atom::intern("name")),
      byStart(*this, com::String("{ModuleEnrolment.actualStartDate-}"), com::Atom::intern("startDate")),
      byEnd(*this, com::String("{ModuleEnrolment.actualEndDate-}"), com::Atom::intern("endDate")),
      _identifierCode(byIdentifier, module.identifier), _identifierDate(byIdentifier, moduleDate),
      _nameName(byName, module.name), _nameCode(byName, module.identifier), _nameDate(byName, moduleDate),
      _startDate(byStart, actualStartDate, proposedStartDate), _startCode(byStart, module.identifier),
      _endDate(byEnd, actualEndDate, proposedEndDate), _endCode(byEnd, module.identifier)
{}

UnitOfStudyEnrolmentsGrid::Items::~Items() = default;

// The base class is constructed before the members folders and items, so its constructor may keep
// the references passed here but not read through them.
UnitOfStudyEnrolmentsGrid::UnitOfStudyEnrolmentsGrid(fabrication::EntryContainer& page, int flags)
    : FolderGridEntry(page, com::String("{UnitOfStudyEnrolment}"), com::String("{ModuleEnrolment}"), folders, items,
                      entryLinkRights(CHOICE(Entry, moduleEnrolment)), flags)
{
    addColumn(folders.unitOfStudy.identifier, items.module.identifier);
    addColumnWithWrap(folders.unitOfStudy.name, items.module.name, 40);
    // The custom columns are told apart later by address, so these very objects have to be passed
    // on, not copies. A further column needs its own branch in writeCustomHeader and
    // writeCustomFolderCell, where the last else stands for the mark.
    addCustomColumn(startColumn);
    addCustomColumn(censusColumn);
    addCustomColumn(endColumn);
    addCustomColumn(markColumn);
}

UnitOfStudyEnrolmentsGrid::~UnitOfStudyEnrolmentsGrid() = default;

void UnitOfStudyEnrolmentsGrid::restrictTo(std::int32_t enrolment)
{
    // Cleared first so that a second call replaces the restriction. Without this, a call for
    // enrolment 7 after one for 5 would leave the rule for 5 in place.
    folders.Where::clear();
    folders.enrolment.whereEquals(enrolment);
    // Each unit row's module enrolments: the rule reads the identity of the unit row being written.
    items.Where::clear();
    items.enrolment.whereEquals(enrolment);
    // The rule gets the address of the identity buffer, not a value: with unit row 12 current it
    // selects the module enrolments of 12, and it follows when the next unit is fetched. The
    // buffer has to exist as long as the rule.
    items.addRule(new fabrication::WhereRefer(items.unitOfStudyEnrolment, &folders.identityBuffer(), true));
}

void UnitOfStudyEnrolmentsGrid::viewFolder(var::Identity* identity)
{
    openByName(*this, "ViewUnitOfStudyEnrolmentPage", identity);
}

void UnitOfStudyEnrolmentsGrid::viewItem(var::Identity* identity)
{
    openByName(*this, "ViewModuleEnrolmentPage", identity);
}

void UnitOfStudyEnrolmentsGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    writer.writeText(com::String(&key == &startColumn        ? "{UnitOfStudyEnrolment.proposedStartDate-}"
                                     : &key == &censusColumn ? "{UnitOfStudyEnrolment.censusDate}"
                                     : &key == &endColumn    ? "{UnitOfStudyEnrolment.proposedEndDate-}"
                                                             : "{UnitOfStudyEnrolment.mark}"));
}

void UnitOfStudyEnrolmentsGrid::writeCustomFolderCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    // Only this branch sets the plain font, so the cells after it depend on the start column
    // staying first among the custom columns.
    if (&key == &startColumn) {
        // The folder row is bold; its dates and mark are not.
        writer.setPlainFont();
        writer.writeGreyedValue(folders.proposedStartDate);
    } else if (&key == &censusColumn) {
        writer.writeValue(folders.censusDate);
    } else if (&key == &endColumn) {
        if (folders.actualEndDate.isNull())
            writer.writeGreyedValue(folders.proposedEndDate);
        else
            writer.writeValue(folders.actualEndDate);
    } else if (folders.status.is(CHOICE(UnitOfStudyEnrolmentStatus, enrolled))) {
        writer.writeGreyedValue(folders.status);
    } else if (folders.status.is(CHOICE(UnitOfStudyEnrolmentStatus, assessed))) {
        writer.writeValue(folders.mark);
    } else {
        writer.writeValue(folders.status);
    }
}

// The census column has no branch here, so its cell gets nothing in module rows: Items holds no
// census date.
void UnitOfStudyEnrolmentsGrid::writeCustomItemCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &startColumn) {
        if (items.actualStartDate.isNull())
            writer.writeGreyedValue(items.proposedStartDate);
        else
            writer.writeValue(items.actualStartDate);
    } else if (&key == &endColumn) {
        if (items.actualEndDate.isNull())
            writer.writeGreyedValue(items.proposedEndDate);
        else
            writer.writeValue(items.actualEndDate);
    } else if (&key == &markColumn) {
        // In training without a mark the cell reads Started in grey, in training with a mark it
        // shows that mark in grey, and the mark is plain only once the module is assessed. The
        // test for a null mark has to come before the general training test, which would otherwise
        // take those rows too.
        if (items.status.is(CHOICE(ModuleEnrolmentStatus, proposed)))
            writer.writeGreyedText(com::String("Proposed"));
        else if (items.status.is(CHOICE(ModuleEnrolmentStatus, training)) && items.mark.isNull())
            writer.writeGreyedText(com::String("Started"));
        else if (items.status.is(CHOICE(ModuleEnrolmentStatus, training)))
            writer.writeGreyedValue(items.mark);
        else if (items.status.is(CHOICE(ModuleEnrolmentStatus, assessed)))
            writer.writeValue(items.mark);
        else
            writer.writeValue(items.status);
    }
}
