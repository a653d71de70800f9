/*
 * Lists proposed module enrolments whose expected start lies before a due date. The expected start
 * is the first date filled in among the module enrolment's proposed start, the enrolment's
 * proposed commencement and the enrolment date. The base page supplies the due date, while this
 * page adds its conditions and a grid whose first sort uses the same three dates.
 */
#include "Modules/ModuleEnrolmentsDueToStartPage.h"

#include "BySheetCells.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"

namespace duetostart {

using namespace bysheet;

constexpr fabrication::Comparison Before = 3;

// The expected start headed "Due", the sheets' days only from the module enrolment's own
// proposed start.
constexpr Column Columns[] = {
    Identifier, Student,     Email,
    Module,     DaysToStart, {.caption = "Due", .cell = proposedStartCell, .format = {10}},
    Hours,      Intake,      FundingType,
    Trainer,
};

}  // namespace duetostart

ModuleEnrolmentsDueToStartPage::Grid::Grid(ModuleEnrolmentsDueToStartPage& page, Rows& query)
    : BySheetGrid(page, query, duetostart::Columns),
      byStart(query, com::String("{ModuleEnrolment.proposedStartDate}"), com::Atom::intern("proposedStartDate")),
      _start(byStart, query.proposedStartDate, query.enrolment.proposedCommencementDate, query.enrolment.enrolmentDate),
      _startNames(byStart, query.enrolment.student.person.name.family, query.enrolment.student.person.name.given,
                  query.enrolment.student.person.name.middle),
      _startIdentifier(byStart, query.enrolment.student.identifier)
{
    // Puts this sort ahead of the others the query already holds.
    byStart.moveToFront();
}

ModuleEnrolmentsDueToStartPage* ModuleEnrolmentsDueToStartPage::create()
{
    return com::autorelease(new ModuleEnrolmentsDueToStartPage());
}

void ModuleEnrolmentsDueToStartPage::open(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

ModuleEnrolmentsDueToStartPage::ModuleEnrolmentsDueToStartPage()
    : ModuleEnrolmentsBySheetDuePage(Title), grid(*this, rows)
{
    // Done in the body because the base page is built before the grid member exists.
    setGrid(grid);
}

void ModuleEnrolmentsDueToStartPage::addDueConditions(const com::Clock& due)
{
    Rows::Enrolment& enrolment = rows.enrolment;
    rows.addChoiceEquals(rows.status, CHOICE(ModuleEnrolmentStatus, proposed));
    // The expected start strictly before the due date, from whichever date gives it.
    rows.Where::open(false);
    // The outer group joins alternatives, the inner ones join tests that must hold together. The
    // null tests stop a fallback date from counting while a preferred one is filled: with a due
    // date of 10 May, a proposed start of 20 May keeps the row out even if the enrolment date is 1
    // May.
    rows.Where::open(true);
    rows.addNull(rows.proposedStartDate);
    rows.addNull(enrolment.proposedCommencementDate);
    rows.addDateCompare(enrolment.enrolmentDate, duetostart::Before, due);
    rows.Where::close();
    rows.Where::open(true);
    rows.addNull(rows.proposedStartDate);
    rows.addDateCompare(enrolment.proposedCommencementDate, duetostart::Before, due);
    rows.Where::close();
    rows.addDateCompare(rows.proposedStartDate, duetostart::Before, due);
    rows.Where::close();
}
