/*
 * Lists the units of one enrolment as folder rows with their module enrolments beneath, drawn from
 * two queries that work in step. The restrictTo method sets the conditions of both and has to run
 * before the grid is written. The item query follows the folder query through the identity of the
 * unit row being written. Start, census, end and mark are custom columns, told apart by the
 * address of their key object, so the header and cell writers must agree on which key means what.
 */
#include "Enrolments/UnitOfStudyEnrolmentsGrid.h"

#include "Application/PageFactories.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "records/WhereRules.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvProcess.h"
#include "values/varVariable.h"

// Members are constructed in the order the class declares them, not in the order of this list, so
// each sort must be declared ahead of the terms that attach to it. Rows that tie on the leading
// term are separated by later ones: identifier then date, name then identifier then date, or start
// date then end date then identifier.
UnitOfStudyEnrolmentsGrid::Folders::Folders()
    : Query(schema::table::UnitOfStudyEnrolment), enrolment(*this, schema::column::UnitOfStudyEnrolment_enrolment),
      unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy),
      unitOfStudyDate(*this, schema::column::UnitOfStudyEnrolment_unitOfStudyDate),
      proposedStartDate(*this, schema::column::UnitOfStudyEnrolment_proposedStartDate),
      censusDate(*this, schema::column::UnitOfStudyEnrolment_censusDate),
      proposedEndDate(*this, schema::column::UnitOfStudyEnrolment_proposedEndDate),
      mark(*this, schema::column::UnitOfStudyEnrolment_mark),
      byIdentifier(*this, com::String("{UnitOfStudy.identifier}"), com::Atom::intern("identifier"),
                   fabrication::Sort::Identity),
      byName(*this, com::String("{UnitOfStudy.name}"), com::Atom::intern("name"), fabrication::Sort::Identity),
      byDates(*this, com::String("{UnitOfStudyEnrolment.proposedStartDate}"), com::Atom::intern("date"),
              fabrication::Sort::Identity),
      _identifierCode(byIdentifier, unitOfStudy.identifier), _identifierDate(byIdentifier, unitOfStudyDate),
      _nameName(byName, unitOfStudy.name), _nameCode(byName, unitOfStudy.identifier),
      _nameDate(byName, unitOfStudyDate), _datesStart(byDates, proposedStartDate), _datesEnd(byDates, proposedEndDate),
      _datesCode(byDates, unitOfStudy.identifier)
{}

UnitOfStudyEnrolmentsGrid::Folders::~Folders() = default;

// The end term is given both the actual and the proposed end date, the same pair between which the
// end column chooses. Module identifier and module date then order the modules that end together.
UnitOfStudyEnrolmentsGrid::Items::Items()
    : Query(schema::table::ModuleEnrolment), enrolment(*this, schema::column::ModuleEnrolment_enrolment),
      unitOfStudyEnrolment(*this, schema::column::ModuleEnrolment_unitOfStudyEnrolment),
      module(*this, schema::column::ModuleEnrolment_module),
      moduleDate(*this, schema::column::ModuleEnrolment_moduleDate),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
      actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
      proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
      mark(*this, schema::column::ModuleEnrolment_mark), status(*this, schema::column::ModuleEnrolment_status),
      byEnd(*this, com::String("{ModuleEnrolment.actualEndDate}"), com::Atom::intern("end"),
            fabrication::Sort::Identity),
      _endTerm(byEnd, actualEndDate, proposedEndDate), _codeTerm(byEnd, module.identifier), _dateTerm(byEnd, moduleDate)
{}

UnitOfStudyEnrolmentsGrid::Items::~Items() = default;

UnitOfStudyEnrolmentsGrid::UnitOfStudyEnrolmentsGrid(fabrication::EntryContainer& page,
                                                     const fabrication::GridLinkRights& rights)
    : FolderGridEntry(page, com::String("{UnitOfStudy}"), com::String("{ModuleEnrolment}"), folders, items, rights, 0)
{
    // Each call pairs a folder value with an item value, so a unit's identifier and its modules'
    // identifiers share one column.
    addColumn(folders.unitOfStudy.identifier, items.module.identifier);
    addColumn(folders.unitOfStudy.name, items.module.name);
    // These four have no single value to bind. Their headers and cells come from the writeCustom
    // methods below.
    addCustomColumn(startColumn);
    addCustomColumn(censusColumn);
    addCustomColumn(endColumn);
    addCustomColumn(markColumn);
}

UnitOfStudyEnrolmentsGrid::~UnitOfStudyEnrolmentsGrid() = default;

void UnitOfStudyEnrolmentsGrid::restrictTo(std::int32_t enrolment)
{
    // Clearing first lets the grid be restricted again to another enrolment without the earlier
    // conditions staying in force.
    folders.Where::clear();
    folders.enrolment.whereEquals(enrolment);
    // Each unit row's module enrolments: the rule reads the identity of the unit row being written.
    items.Where::clear();
    items.enrolment.whereEquals(enrolment);
    // The rule gets the address of the folder's identity rather than a number, so it need not be
    // rebuilt for each unit row.
    items.addRule(new fabrication::WhereRefer(items.unitOfStudyEnrolment, &folders.identityBuffer(), true));
}

// Opens the module enrolment in a process of its own. A null or zero identity opens nothing.
void UnitOfStudyEnrolmentsGrid::viewItem(var::Identity* identity)
{
    if (identity == nullptr || identity->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = identity->identity();
    startProcess(PageFactories::makeProcess("ViewModuleEnrolmentPage", arguments));
}

// The last branch takes any key that is not start, census or end, so a further custom column needs
// a branch of its own here and in the folder cells, or it would be titled and filled as the mark.
void UnitOfStudyEnrolmentsGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    writer.writeText(com::String(&key == &startColumn        ? "{UnitOfStudyEnrolment.proposedStartDate-}"
                                     : &key == &censusColumn ? "{UnitOfStudyEnrolment.censusDate}"
                                     : &key == &endColumn    ? "{UnitOfStudyEnrolment.proposedEndDate-}"
                                                             : "{UnitOfStudyEnrolment.mark}"));
}

void UnitOfStudyEnrolmentsGrid::writeCustomFolderCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &startColumn)
        writer.writeValue(folders.proposedStartDate);
    else if (&key == &censusColumn)
        writer.writeValue(folders.censusDate);
    else if (&key == &endColumn)
        writer.writeValue(folders.proposedEndDate);
    else
        writer.writeValue(folders.mark);
}

// A module's actual date wins over its proposed one: proposed 1 March and actually started 8 March
// shows 8 March. The census column has no branch, so its item cells stay empty.
void UnitOfStudyEnrolmentsGrid::writeCustomItemCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &startColumn)
        writer.writeValue(items.actualStartDate.isNull() ? items.proposedStartDate : items.actualStartDate);
    else if (&key == &endColumn)
        writer.writeValue(items.actualEndDate.isNull() ? items.proposedEndDate : items.actualEndDate);
    else if (&key == &markColumn) {
        // Until a mark is recorded, the mark column shows the module's status instead.
        if (items.mark.isNull())
            writer.writeValue(items.status);
        else
            writer.writeValue(items.mark);
    }
}
