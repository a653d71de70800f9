/*
 * Builds four search pages that list enrolments falling due before a date worked out from three
 * entries: a within flag, a count and a unit. A shared base page sets the defaults, draws the
 * entries beside a marker with the resulting date, and computes that date in dueByDate(). Each
 * concrete page owns its rows and grid, and its restrictQuery() runs the base restriction first
 * and then adds its own status and date conditions. The dueDate() of a page's rows gives the date
 * for one row, so its fallbacks and those in restrictQuery() have to stay in step.
 */
#include "Searches/SearchEnrolmentsDuePages.h"

#include "Application/DueType.h"
#include "Application/Policy.h"
#include "SearchPageMaking.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"

namespace duesearch {

// The four concrete restrictQuery() overrides pass this one value to their date tests, so the
// pages agree on how a row's date is compared with dueByDate().
constexpr fabrication::Comparison Before = 3;

// Leaves day untouched and reports false when the date is null, which lets callers chain several
// dates with || and keep the first one that is set.
bool dayOf(const fabrication::DateValue& date, com::Clock& day)
{
    if (date.isNull())
        return false;
    day = date.storage().clock();
    return true;
}

}  // namespace duesearch

// ---- The due frame ------------------------------------------------------------------------------

SearchEnrolmentsDuePage::Modules::Modules(fabrication::ValueContainer& enrolments)
    : SubQuery(enrolments, schema::column::ModuleEnrolment_enrolment),
      proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
      status(*this, schema::column::ModuleEnrolment_status)
{}

SearchEnrolmentsDuePage::DueGrid::DueGrid(SearchEnrolmentsDuePage& page, Rows& query) : BaseGrid(page, query)
{
    showDueColumn();
    setShowRecordCount(true);
}

// The grid belongs to the derived page and is not constructed yet, because bases are built before
// members; the reference may be passed on here but not used. The derived page chooses the defaults
// for within and count, while the unit starts as months for all of them.
SearchEnrolmentsDuePage::SearchEnrolmentsDuePage(BaseGridNotSorted& grid, const char* title, bool within,
                                                 std::int32_t count)
    : SearchEnrolmentsBasePage(grid, com::String(title)), dueEntry(*this, searchRecord.due),
      dueCountEntry(*this, searchRecord.dueCount), dueTypeEntry(*this, searchRecord.dueType)
{
    searchRecord.due.storage().set(within ? 1 : 0);
    searchRecord.dueCount.storage().set(count);
    searchRecord.dueType.setItem(CHOICE(DueType, months));
    // The marker's text comes from a callback, so it is worked out from the entries as they stand
    // when the marker is written.
    dueMarker.writer().bind(this, &SearchEnrolmentsDuePage::writeDueMarker);
    _today.setToday();
    addColumns(Place::Dates, searchmaking::DueColumns);
}

SearchEnrolmentsDuePage::~SearchEnrolmentsDuePage() = default;

// A missing flag counts as not within and a missing count as 0, so there is a date to show even
// while the entries are half filled in. Today is read afresh on each call.
com::Clock SearchEnrolmentsDuePage::dueByDate() const
{
    const bool within = !searchRecord.due.isNull() && searchRecord.due.storage().value() != 0;
    const std::int32_t count = searchRecord.dueCount.isNull() ? 0 : searchRecord.dueCount.storage().value();
    com::Calendar today;
    today.setToday();
    return dueDateFrom(today, within, count, searchRecord.dueType.item());
}

void SearchEnrolmentsDuePage::writeDueMarker(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    com::Calendar due;
    due.setClock(dueByDate());
    writer.text(com::String::formatted(" Due before %s", due.relativeDateText(true)));
}

// Rewrites just the marker when one of the three due entries changes, so the date shown follows
// what the user enters. The entries are told apart by address.
void SearchEnrolmentsDuePage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    SearchEnrolmentsBasePage::entryChanged(entry, empty, valid);
    if (entry == &dueEntry || entry == &dueCountEntry || entry == &dueTypeEntry)
        dueMarker.rewrite(this);
}

// The unit is the last of the three due entries, so leaving it runs the search again in place of
// the base's step. Leaving any other entry is handled by the base.
void SearchEnrolmentsDuePage::advanceFrom(fabrication::Entry* after)
{
    if (after == &dueTypeEntry) {
        refresh();
        return;
    }
    SearchEnrolmentsBasePage::advanceFrom(after);
}

// The due entries come ahead of the base criteria, with the unit last; advanceFrom() relies on
// that order when it refreshes after the unit.
void SearchEnrolmentsDuePage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntryAutoLabel(dueEntry);
    form.writeText(com::String(" "));
    form.makeDocument(dueCountEntry);
    form.writeText(com::String(" "));
    form.makeDocument(dueTypeEntry);
    form.writeMarker(dueMarker);
    SearchEnrolmentsBasePage::writeCriteria(form);
}

void SearchEnrolmentsDuePage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    // The workbook gets the computed date rather than the three entries, as "1 month" would mean
    // nothing to someone opening the file later.
    searchmaking::dayCriterion(writer, "Due by:", dueByDate());
    SearchEnrolmentsBasePage::writeExcelCriteria(writer);
}

// Derived pages call this before adding their own conditions. It also gives the rows the day
// number of _today, set in the constructor, as the day to count from.
void SearchEnrolmentsDuePage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    rows().countFrom = _today.dayNumber();
}

// ---- Due for assessment -------------------------------------------------------------------------

SearchEnrolmentsDueForAssessmentPage::DueRows::DueRows() : modules(*this), earliestEnd(modules, modules.proposedEndDate)
{}

// A found row can still have no date here, because restrictQuery() also accepts modules whose
// proposed end date is null.
bool SearchEnrolmentsDueForAssessmentPage::DueRows::dueDate(com::Clock& due)
{
    if (earliestEnd.isNull())
        return false;
    due = earliestEnd.storage().clock();
    return true;
}

SearchEnrolmentsDueForAssessmentPage::Grid::Grid(SearchEnrolmentsDueForAssessmentPage& page, DueRows& query)
    : DueGrid(page, query),
      byProposedEndDate(query, com::String("{ModuleEnrolment.proposedEndDate}"), com::Atom::intern("proposedEndDate")),
      _end(byProposedEndDate, query.earliestEnd),
      _endNames(byProposedEndDate, query.student.person.name.family, query.student.person.name.given,
                query.student.person.name.middle),
      _endIdentifier(byProposedEndDate, query.student.identifier)
{
    // The first order is the one used when no sort is chosen, so without a choice the rows come by
    // earliest proposed end date.
    byProposedEndDate.moveToFront();
}

SearchEnrolmentsDueForAssessmentPage::SearchEnrolmentsDueForAssessmentPage()
    : SearchEnrolmentsDuePage(_grid, Title, false, 1), _grid(*this, _rows)
{
    // Called from the body, when _grid and _rows exist; the base constructors ran before either of
    // them.
    prepareEntries();
}

SearchEnrolmentsDueForAssessmentPage::~SearchEnrolmentsDueForAssessmentPage() = default;

SearchEnrolmentsDueForAssessmentPage* SearchEnrolmentsDueForAssessmentPage::create()
{
    return searchmaking::made(new SearchEnrolmentsDueForAssessmentPage());
}

void SearchEnrolmentsDueForAssessmentPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchEnrolmentsDueForAssessmentPage::restrictQuery()
{
    SearchEnrolmentsDuePage::restrictQuery();
    const com::Clock due = dueByDate();
    Modules& modules = _rows.modules;
    // The sub-query holds conditions of its own. Without this, a second search would add its due
    // date beside the one from the search before.
    modules.Where::clear();
    modules.addChoiceEquals(modules.status, CHOICE(ModuleEnrolmentStatus, training));
    // open(false) groups alternatives: the end date is missing or lies before the due date. Joined
    // as "and", the group could never hold, since one column cannot be both null and early.
    modules.Where::open(false);
    modules.addNull(modules.proposedEndDate);
    modules.addDateCompare(modules.proposedEndDate, duesearch::Before, due);
    modules.Where::close();
    // One module that meets the conditions is enough to list the enrolment, whatever state its
    // other modules are in.
    _rows.addSubQueryExists(modules);
}

// ---- Due to commence ----------------------------------------------------------------------------

SearchEnrolmentsDueToCommencePage::SearchEnrolmentsDueToCommencePage()
    : SearchEnrolmentsDuePage(_grid, Title, false, 1), _grid(*this, _rows)
{
    _grid.setShowRecordCount(true);
    prepareEntries();
}

SearchEnrolmentsDueToCommencePage::~SearchEnrolmentsDueToCommencePage() = default;

SearchEnrolmentsDueToCommencePage* SearchEnrolmentsDueToCommencePage::create()
{
    return searchmaking::made(new SearchEnrolmentsDueToCommencePage());
}

void SearchEnrolmentsDueToCommencePage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

// The proposed commencement wins and the enrolment date is read only without one. With no proposal
// and an enrolment on 3 March, the first call reports false and the second sets 3 March.
bool SearchEnrolmentsDueToCommencePage::DueRows::dueDate(com::Clock& due)
{
    return duesearch::dayOf(proposedCommencementDate, due) || duesearch::dayOf(enrolmentDate, due);
}

void SearchEnrolmentsDueToCommencePage::restrictQuery()
{
    SearchEnrolmentsDuePage::restrictQuery();
    const com::Clock due = dueByDate();
    _rows.addChoiceEquals(_rows.status, CHOICE(EnrolmentStatus, enrolled));
    // The outer group holds alternatives and the inner one, opened with true, needs both its
    // conditions. With a due date of 1 June, an enrolment of 20 May without a proposal is found,
    // but the same enrolment with a proposed commencement of 10 June is not.
    _rows.Where::open(false);
    _rows.Where::open(true);
    _rows.addNull(_rows.proposedCommencementDate);
    _rows.addDateCompare(_rows.enrolmentDate, duesearch::Before, due);
    _rows.Where::close();
    _rows.addDateCompare(_rows.proposedCommencementDate, duesearch::Before, due);
    _rows.Where::close();
}

// ---- Due to complete ----------------------------------------------------------------------------

SearchEnrolmentsDueToCompletePage::DueRows::DueRows() : modules(*this), latestEnd(modules, modules.proposedEndDate) {}

// Uses the enrolment's own proposed completion first and the latest module end after that. False
// is possible for a found row, as restrictQuery() also lists enrolments without a matching module.
bool SearchEnrolmentsDueToCompletePage::DueRows::dueDate(com::Clock& due)
{
    if (duesearch::dayOf(proposedCompletionDate, due))
        return true;
    if (latestEnd.isNull())
        return false;
    due = latestEnd.storage().clock();
    return true;
}

SearchEnrolmentsDueToCompletePage::Grid::Grid(SearchEnrolmentsDueToCompletePage& page, DueRows& query)
    : DueGrid(page, query)
{}

SearchEnrolmentsDueToCompletePage::SearchEnrolmentsDueToCompletePage()
    : SearchEnrolmentsDuePage(_grid, Title, false, 1), _grid(*this, _rows)
{
    prepareEntries();
}

SearchEnrolmentsDueToCompletePage::~SearchEnrolmentsDueToCompletePage() = default;

SearchEnrolmentsDueToCompletePage* SearchEnrolmentsDueToCompletePage::create()
{
    return searchmaking::made(new SearchEnrolmentsDueToCompletePage());
}

void SearchEnrolmentsDueToCompletePage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchEnrolmentsDueToCompletePage::restrictQuery()
{
    SearchEnrolmentsDuePage::restrictQuery();
    const com::Clock due = dueByDate();
    Modules& modules = _rows.modules;
    // Both latestEnd and the not-exists test below work on this sub-query, so its status
    // conditions are put in place before either is added.
    modules.Where::clear();
    modules.addChoiceIn2(modules.status, CHOICE(ModuleEnrolmentStatus, training),
                         CHOICE(ModuleEnrolmentStatus, proposed));
    _rows.addChoiceEquals(_rows.status, CHOICE(EnrolmentStatus, training));
    // With a due date of 1 July, a proposed completion of 15 June is found and one of 10 July is
    // not, whatever its modules say. Without a proposed completion, the row is found if the latest
    // module end is before 1 July or if no module is in training or proposed.
    _rows.Where::open(false);
    _rows.addDateCompare(_rows.proposedCompletionDate, duesearch::Before, due);
    _rows.Where::open(true);
    _rows.addNull(_rows.proposedCompletionDate);
    _rows.Where::open(false);
    _rows.addDateMaxOfCompare(_rows.latestEnd, duesearch::Before, due);
    _rows.addSubQueryNotExists(modules);
    _rows.Where::close();
    _rows.Where::close();
    _rows.Where::close();
}

// ---- Traineeships and apprenticeships due to complete -------------------------------------------

SearchEnrolmentsApprenticeshipDueToCompletePage::DueRows::DueRows()
    : apprenticeshipCommencementDate(funding, schema::column::Funding_apprenticeshipCommencementDate),
      apprenticeshipCompletionDate(funding, schema::column::Funding_apprenticeshipCompletionDate)
{}

// There is no fallback date here, which matches restrictQuery(): it compares this same column and
// offers no alternative for a null.
bool SearchEnrolmentsApprenticeshipDueToCompletePage::DueRows::dueDate(com::Clock& due)
{
    return duesearch::dayOf(apprenticeshipCompletionDate, due);
}

SearchEnrolmentsApprenticeshipDueToCompletePage::Grid::Grid(SearchEnrolmentsApprenticeshipDueToCompletePage& page,
                                                            DueRows& query)
    : DueGrid(page, query)
{}

// Starts as within 2 months, where the other three pages start with the flag off and a count of 1.
SearchEnrolmentsApprenticeshipDueToCompletePage::SearchEnrolmentsApprenticeshipDueToCompletePage()
    : SearchEnrolmentsDuePage(_grid, Title, true, 2), _grid(*this, _rows)
{
    // These land after DueColumns, which the base constructor has already appended to the same
    // place.
    addColumns(Place::Dates, searchmaking::ApprenticeshipDateColumns<DueRows>);
    prepareEntries();
}

SearchEnrolmentsApprenticeshipDueToCompletePage::~SearchEnrolmentsApprenticeshipDueToCompletePage() = default;

SearchEnrolmentsApprenticeshipDueToCompletePage* SearchEnrolmentsApprenticeshipDueToCompletePage::create()
{
    return searchmaking::made(new SearchEnrolmentsApprenticeshipDueToCompletePage());
}

void SearchEnrolmentsApprenticeshipDueToCompletePage::start(fabrication::EntryStart& start)
{
    start.startPageInProcess(create());
}

void SearchEnrolmentsApprenticeshipDueToCompletePage::restrictQuery()
{
    SearchEnrolmentsDuePage::restrictQuery();
    _rows.addBooleanEquals(_rows.funding.type.isApprenticeship, true);
    _rows.addChoiceIn2(_rows.status, CHOICE(EnrolmentStatus, training), CHOICE(EnrolmentStatus, suspended));
    _rows.addDateCompare(_rows.apprenticeshipCompletionDate, duesearch::Before, dueByDate());
}

// Adds the apprenticeship date options to the inherited ones, so that the columns added in the
// constructor can be asked for along with the grid's ticks.
unsigned SearchEnrolmentsApprenticeshipDueToCompletePage::columnOptions() const
{
    return SearchEnrolmentsDuePage::columnOptions() | searchmaking::apprenticeshipDates();
}

void registerSearchesDuePages()
{
    searchmaking::addPage<SearchEnrolmentsDueForAssessmentPage>();
    searchmaking::addPage<SearchEnrolmentsDueToCommencePage>();
    searchmaking::addPage<SearchEnrolmentsDueToCompletePage>();
    searchmaking::addPage<SearchEnrolmentsApprenticeshipDueToCompletePage>();
}
