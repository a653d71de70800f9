/*
 * Lists the module enrolments that are assessed and have an actual end date but no event recording
 * that their evidence was verified. The page joins a query, which carries a subquery on the
 * events, to a grid with an extra end date column. The conditions are put on the query in
 * addConditions, together with those of the base page; a policy date can leave out older
 * enrolments.
 */
#include "Modules/ModuleEnrolmentsNotVerifiedPage.h"

#include "Application/Policy.h"
#include "BySheetCells.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "values/comCalendar.h"

namespace notverified {

constexpr fabrication::Comparison AtLeast = 2;

}  // namespace notverified

ModuleEnrolmentsNotVerifiedPage::Verified::Verified(fabrication::ValueContainer& moduleEnrolments)
    : SubQuery(moduleEnrolments, schema::column::ModuleEvent_moduleEnrolment),
      event(*this, schema::column::ModuleEvent_event), type(event, schema::column::Event_type)
{
    // Narrows the subquery to verification events, so events of other types do not take an
    // enrolment off the list.
    addChoiceEquals(type, CHOICE(EventType, evidenceVerified));
}

ModuleEnrolmentsNotVerifiedPage::VerifiedRows::VerifiedRows() : verified(*this) {}

ModuleEnrolmentsNotVerifiedPage::Grid::Grid(ModuleEnrolmentsNotVerifiedPage& page, Rows& query)
    : BySheetGrid(page, query, bysheet::Columns),
      byEnd(query, com::String("{ModuleEnrolment.actualEndDate}"), com::Atom::intern("actualEndDate")),
      _end(byEnd, query.actualEndDate),
      _endNames(byEnd, query.enrolment.student.person.name.family, query.enrolment.student.person.name.given,
                query.enrolment.student.person.name.middle),
      _endIdentifier(byEnd, query.enrolment.student.identifier)
{
    // The base grid makes its own columns first, so the end date column has to be moved to stand
    // before them.
    byEnd.moveToFront();
}

ModuleEnrolmentsNotVerifiedPage* ModuleEnrolmentsNotVerifiedPage::create()
{
    return com::autorelease(new ModuleEnrolmentsNotVerifiedPage());
}

void ModuleEnrolmentsNotVerifiedPage::open(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

ModuleEnrolmentsNotVerifiedPage::ModuleEnrolmentsNotVerifiedPage()
    : ModuleEnrolmentsBySheetPage(Title), grid(*this, rows)
{
    setGrid(grid);
}

void ModuleEnrolmentsNotVerifiedPage::addConditions()
{
    rows.addChoiceEquals(rows.status, CHOICE(ModuleEnrolmentStatus, assessed));
    // An empty end date is never on or after the policy date.
    rows.addNotNull(rows.actualEndDate);
    // A policy value of 0 means no cut-off. Otherwise it is a day number, and an enrolment that
    // ended on that very day is still listed.
    if (const std::int32_t since = Policy::global().get(Policy::evidenceVerifiedSince); since != 0) {
        com::Calendar day;
        day.setDayNumber(since);
        rows.addDateCompare(rows.actualEndDate, notverified::AtLeast, com::Clock(day));
    }
    rows.addSubQueryNotExists(rows.verified);
    // The criteria the page shows narrow its list too.
    ModuleEnrolmentsBySheetPage::addConditions();
}
