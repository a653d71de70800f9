/*
 * Counts, per employer or per trainer, the module enrolments that were due to start or due for
 * assessment last month, and how many of them have no actual date. The analysis grid runs one
 * query, sorts its rows into counters by group key and keeps the result until the page invalidates
 * it. Writing then walks the employers or trainers in name order and picks up their counters, for
 * screen and documents alike. The two concrete pages differ in their mode, which selects the key
 * and the filters, and in the query that names the groups.
 */
#include "Modules/ModuleEnrolmentsMissedPage.h"

#include "Application/PageFactories.h"
#include "ModulesPickers.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridTableWriter.h"
#include "entries/SectWriter.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "values/comMoney.h"

namespace missed {

// Together with AtMost this makes a period that includes both its first and its last day, as
// within does for rows already fetched.
constexpr fabrication::Comparison AtLeast = 2;
constexpr fabrication::Comparison AtMost = 4;

// The module enrolments due last month, with what decides their group and their counts.
class DueRows : public fabrication::Query {
public:
    class Enrolment : public fabrication::ReferValue {
    public:
        explicit Enrolment(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::ModuleEnrolment_enrolment),
              course(*this, schema::column::Enrolment_course), employer(*this, schema::column::Enrolment_employer),
              reportTo(*this, schema::column::Enrolment_reportTo)
        {}
        fabrication::ReferValue course;
        fabrication::ReferValue employer;
        fabrication::ReferValue reportTo;
    };

    DueRows()
        : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
          actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate), enrolment(*this),
          trainer(*this, schema::column::ModuleEnrolment_trainer),
          proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
          proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate)
    {}
    fabrication::DateValue actualEndDate;
    fabrication::DateValue actualStartDate;
    Enrolment enrolment;
    fabrication::ReferValue trainer;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
};

// Null and identity 0 both mean that no filter was picked.
bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

// Repeats in memory the test addWithin puts into the query, because a row selected for one of its
// dates may have the other outside the month. An empty date is never within.
bool within(const fabrication::DateValue& date, const com::Clock& start, const com::Clock& end)
{
    if (date.isNull())
        return false;
    const std::int64_t day = date.storage().clock().value();
    return day >= start.value() && day <= end.value();
}

// The two comparisons form a group of their own that must hold together, so that compute can offer
// two such groups as alternatives.
void addWithin(DueRows& rows, fabrication::DateValue& date, const com::Clock& start, const com::Clock& end)
{
    rows.Where::open(true);
    rows.addDateCompare(date, AtLeast, start);
    rows.addDateCompare(date, AtMost, end);
    rows.Where::close();
}

using fabrication::TableWriter;
using Align = TableWriter::Align;

// The group's name, then due, missed and the missed share under each of the two groups.
constexpr TableWriter::Column Columns[] = {{20, 147, Align::Left}, {10, 20, Align::Right}, {10, 20, Align::Right},
                                           {10, 25, Align::Right}, {10, 20, Align::Right}, {10, 20, Align::Right},
                                           {10, 25, Align::Right}};

void headings(TableWriter& writer, const com::String& caption)
{
    writer.columns(Columns);
    // The spans have to add up to the seven columns: one for the name and three for each of the
    // two groups.
    const TableWriter::Heading groups[] = {{framework::localize(caption)},
                                           {com::String("Due to Start"), 3, Align::Centre},
                                           {com::String("Due for Assessment"), 3, Align::Centre}};
    writer.headings(groups);
    const com::String due("Due"), missing("Missed"), share("Missed %");
    const TableWriter::Heading captions[] = {
        {com::String()},        {due, 1, Align::Right},     {missing, 1, Align::Right}, {share, 1, Align::Right},
        {due, 1, Align::Right}, {missing, 1, Align::Right}, {share, 1, Align::Right}};
    writer.headings(captions);
}

// Due, missed and the missed share of each group; a share of nothing due stays empty.
void counterCells(TableWriter& writer, const ModuleEnrolmentsMissedPage::Counter& counter)
{
    // The pairs stand in the order of the headings, start before assessment.
    const std::int32_t cells[2][2] = {{counter.startDue, counter.startMissed},
                                      {counter.assessmentDue, counter.assessmentMissed}};
    for (const auto& pair : cells) {
        writer.count(pair[0]);
        writer.count(pair[1]);
        // With 8 due and 2 missed the share is that of 2 in 8, 25 percent. With nothing due there
        // is no division, and skip still uses up the cell, so the assessment figures stay under
        // their headings.
        if (pair[0] != 0)
            writer.percent(com::percentOf(pair[1], pair[0]));
        else
            writer.skip();
    }
}

}  // namespace missed

// ---- Counts -------------------------------------------------------------------------------------

void ModuleEnrolmentsMissedPage::Counter::countStart(bool missed)
{
    // A missed start also counts as due, so the missed number cannot exceed the due one.
    ++startDue;
    if (missed)
        ++startMissed;
}

void ModuleEnrolmentsMissedPage::Counter::countAssessment(bool missed)
{
    ++assessmentDue;
    if (missed)
        ++assessmentMissed;
}

void ModuleEnrolmentsMissedPage::Counter::clear() { assessmentDue = assessmentMissed = startDue = startMissed = 0; }

// ---- The analysis -------------------------------------------------------------------------------

ModuleEnrolmentsMissedPage::AnalysisGrid::AnalysisGrid(ModuleEnrolmentsMissedPage& page, fabrication::Query& groups,
                                                       fabrication::Sort& order, const char* title)
    : GridEntry(page, com::String(title), 1), _groups(groups), _order(order), _page(page), _title(title)
{}

ModuleEnrolmentsMissedPage::AnalysisGrid::~AnalysisGrid() = default;

// Works out the first and last day of the month before today's. For 15 March 2024 the day becomes
// 1 March, then 1 February as the start; a month forward and a day back give 29 February as the
// end. In January the start falls in December of the year before.
void ModuleEnrolmentsMissedPage::AnalysisGrid::periodOf(const com::Calendar& today, com::Clock& start, com::Clock& end)
{
    com::Calendar day;
    day.setYear(today.year);
    day.setMonth(today.month);
    // Set to the first before any month is added, since a day such as the 31st has no counterpart
    // in a shorter month.
    day.setDay(1);
    day.addMonths(-1);
    start = com::Clock(day);
    day.addMonths(1);
    day.addDays(-1);
    end = com::Clock(day);
}

// Returns null both before the first count and for a key under which nothing was due. Key 0 holds
// the rows without an employer or trainer.
const ModuleEnrolmentsMissedPage::AnalysisGrid::Group*
ModuleEnrolmentsMissedPage::AnalysisGrid::groupOf(std::uint32_t key) const
{
    Group* group = nullptr;
    if (!_groupMap || !_groupMap->find(group, key))
        return nullptr;
    return group;
}

// Fills the period, the group counters and the totals in one pass. Callers may ask as often as
// they like: once counted, it returns at once until the page calls invalidate.
void ModuleEnrolmentsMissedPage::AnalysisGrid::compute()
{
    if (_computed)
        return;
    com::AutoreleaseScope scope;
    missed::DueRows rows;
    // A new map and cleared totals make a recount start from zero, so earlier figures are not
    // added to.
    _groupMap.adopt(new adt::Map<unsigned int, Group>());
    _totals.clear();
    com::Calendar today;
    today.setToday();
    periodOf(today, _periodStart, _periodEnd);

    SearchAlter& search = _page.search;
    if (missed::chosen(search.employer))
        rows.addReferEquals(rows.enrolment.employer, search.employer.identity());
    if (missed::chosen(search.reportTo))
        rows.addReferEquals(rows.enrolment.reportTo, search.reportTo.identity());
    if (missed::chosen(search.trainer))
        rows.addReferEquals(rows.trainer, search.trainer.identity());
    // Either date falling in the month is enough. A row with both in the month is still fetched
    // once and counted under both headings below.
    rows.Where::open(false);
    missed::addWithin(rows, rows.proposedStartDate, _periodStart, _periodEnd);
    missed::addWithin(rows, rows.proposedEndDate, _periodStart, _periodEnd);
    rows.Where::close();

    rows.select();
    // Closes the query on leaving the method, also when an exception ends the loop.
    fabrication::QueryClosing closing(rows);
    while (rows.fetch()) {
        // Mode 0 groups by the enrolment's employer, any other mode by the trainer. The key must
        // match the identities of the query that later names the groups.
        const fabrication::ReferValue& keyed = _page.mode() == 0 ? rows.enrolment.employer : rows.trainer;
        // A null reference goes under key 0, which writeTo lists as "Not assigned".
        const std::uint32_t key = keyed.isNull() ? 0u : static_cast<std::uint32_t>(keyed.identity());
        Group* group = nullptr;
        if (!_groupMap->find(group, key)) {
            group = Group::create();
            _groupMap->insert(key, group);
        }
        // In March, a proposed start of 3 February and a proposed end of 24 February raise both
        // due counts of the same group.
        if (missed::within(rows.proposedStartDate, _periodStart, _periodEnd)) {
            // Missed means that no actual date is recorded at all; a late start, once entered, is
            // not counted as missed.
            const bool missing = rows.actualStartDate.isNull();
            group->counter.countStart(missing);
            _totals.countStart(missing);
        }
        if (missed::within(rows.proposedEndDate, _periodStart, _periodEnd)) {
            const bool missing = rows.actualEndDate.isNull();
            group->counter.countAssessment(missing);
            _totals.countAssessment(missing);
        }
    }
    // Set last, so a count broken off by an exception is not taken as complete and the next call
    // begins again.
    _computed = true;
}

void ModuleEnrolmentsMissedPage::AnalysisGrid::writeTo(fabrication::TableWriter& writer)
{
    // Has to come first: the period, the counters and the totals written below are filled by it.
    compute();
    com::AutoreleaseScope scope;
    writer.begin(framework::localize(com::String(ModuleEnrolmentsMissedPage::Title)));
    writer.period(com::String("Due last month:"), _periodStart, _periodEnd);
    SearchAlter& search = _page.search;
    if (missed::chosen(search.employer))
        writer.criterion(com::String("Employer:"), search.employer.name.displayText());
    if (missed::chosen(search.reportTo))
        writer.criterion(com::String("Report To:"), com::String(search.reportTo.state.get().title()));
    if (missed::chosen(search.trainer))
        writer.criterion(com::String("Trainer:"), search.trainer.person.name.surnameFirst());
    missed::headings(writer, _title);
    // The rows follow the sorted group query and not the map. Employers or trainers without a
    // counter are passed over, so those with nothing due do not appear.
    _groups.selectSorted(&_order);
    {
        fabrication::QueryClosing closing(_groups);
        while (_groups.fetch()) {
            if (const Group* group = groupOf(static_cast<std::uint32_t>(_groups.identity())))
                writeGroupRow(writer, group->counter);
        }
    }
    // Key 0 belongs to no record of the group query, so its row is written separately, after the
    // named ones and before the total.
    if (const Group* unassigned = groupOf(0)) {
        writer.row(0);
        writer.text(com::String("Not assigned"));
        missed::counterCells(writer, unassigned->counter);
    }
    writer.totalRow(com::String("Total:"));
    missed::counterCells(writer, _totals);
    writer.end();
}

// Wraps the grid writer as a table writer, so that the screen and the documents share writeTo and
// cannot drift apart in rows or figures.
void ModuleEnrolmentsMissedPage::AnalysisGrid::writeGrid(fabrication::GridWriter& writer)
{
    fabrication::GridTableWriter table(writer);
    writeTo(table);
}

// ---- The page -----------------------------------------------------------------------------------

ModuleEnrolmentsMissedPage::ModuleEnrolmentsMissedPage(int mode)
    : ListPage(com::String(Title), true, {.spaceUnderTitle = true}), employerEntry(*this, search.employer),
      reportToEntry(*this, search.reportTo), trainerEntry(*this, search.trainer), _mode(mode)
{}

// Called from the constructors of the concrete pages, because their grid does not exist yet while
// this base is being built. The page keeps a plain pointer, which must be set before anything is
// written.
void ModuleEnrolmentsMissedPage::setGrid(AnalysisGrid& grid)
{
    _grid = &grid;
    prepareEntries();
}

void ModuleEnrolmentsMissedPage::dealloc() { ListPage::dealloc(); }

void ModuleEnrolmentsMissedPage::writeCriteria(fabrication::FormWriter& form)
{
    // The period printed here comes from the count, and the criteria may be written ahead of the
    // grid. The grid's own call then finds the work done.
    _grid->compute();
    form.writeFieldLabel(com::String("Due"), false);
    form.writeFormat("Last month (%s .. ", _grid->periodStart().dateText());
    form.writeFormat("%s)", _grid->periodEnd().dateText());
    // Each mode offers the filter it does not group by: the trainer page filters by employer, the
    // employer page by trainer.
    if (_mode == 1)
        form.writeEntry(employerEntry);
    form.writeEntry(reportToEntry);
    if (_mode == 0)
        form.writeEntry(trainerEntry);
}

void ModuleEnrolmentsMissedPage::writeList(fabrication::SectWriter& writer) { writer.writeGridEntry(*_grid); }

void ModuleEnrolmentsMissedPage::writeTo(fabrication::TableWriter& writer) { _grid->writeTo(writer); }

void ModuleEnrolmentsMissedPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &employerEntry || after == &reportToEntry || after == &trainerEntry) {
        // The kept counts must be dropped before the refresh, or the page would show the figures
        // of the previous filters.
        _grid->invalidate();
        refresh();
        return;
    }
    ListPage::advanceFrom(after);
}

// The report-to entry has no picker of its own here and is left to the base page.
qv::Page* ModuleEnrolmentsMissedPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    qv::Page* picker = nullptr;
    if (entry == &employerEntry)
        picker = modules::pickerPage("SelectEmployerPage", employerEntry, search.employer);
    else if (entry == &trainerEntry)
        picker = modules::pickerPage("SelectTrainerPage", trainerEntry, search.trainer);
    return picker != nullptr ? picker : ListPage::pageFor(entry, action, argument);
}

// The kept counts rest on the old search values, so they are dropped and the next writing counts
// again.
void ModuleEnrolmentsMissedPage::searched() { _grid->invalidate(); }

// ---- By employer --------------------------------------------------------------------------------

ModuleEnrolmentsMissedPage_Employer::Grid::Employers::Employers()
    : Query(schema::table::Employer), name(*this, schema::column::Employer_name),
      byName(*this, com::String("{Employer.name}"), com::Atom::intern("name")), _nameTerm(byName, name)
{}

ModuleEnrolmentsMissedPage_Employer::Grid::Employers::~Employers() = default;

// The base fetches through this query in name order, and writeGroupRow reads the row just fetched
// from the same object.
ModuleEnrolmentsMissedPage_Employer::Grid::Grid(ModuleEnrolmentsMissedPage& page)
    : AnalysisGrid(page, employers, employers.byName, "{Employer}")
{}

// Relies on employers standing on the row that writeTo has just fetched; the counter passed in was
// looked up by that row's identity.
void ModuleEnrolmentsMissedPage_Employer::Grid::writeGroupRow(fabrication::TableWriter& writer, const Counter& counter)
{
    writer.row(employers.identity());
    writer.text(employers.name.displayText());
    missed::counterCells(writer, counter);
}

ModuleEnrolmentsMissedPage_Employer* ModuleEnrolmentsMissedPage_Employer::create()
{
    return com::autorelease(new ModuleEnrolmentsMissedPage_Employer());
}

void ModuleEnrolmentsMissedPage_Employer::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

// Mode 0 has to go with the employers query: with the other mode the keys would be trainer
// identities looked up among employers.
ModuleEnrolmentsMissedPage_Employer::ModuleEnrolmentsMissedPage_Employer() : ModuleEnrolmentsMissedPage(0), grid(*this)
{
    setGrid(grid);
}

// ---- By trainer ---------------------------------------------------------------------------------

ModuleEnrolmentsMissedPage_Trainer::Grid::Trainers::Trainers()
    : Query(schema::table::Trainer), person(*this, schema::column::Trainer_person),
      byNames(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      _namesTerm(byNames, person.name.family, person.name.given, person.name.middle)
{}

ModuleEnrolmentsMissedPage_Trainer::Grid::Trainers::~Trainers() = default;

// The sort runs by family, given and middle name, so the rows stay in surname order even on
// screen, where the full name is shown.
ModuleEnrolmentsMissedPage_Trainer::Grid::Grid(ModuleEnrolmentsMissedPage& page)
    : AnalysisGrid(page, trainers, trainers.byNames, "{Trainer}")
{}

void ModuleEnrolmentsMissedPage_Trainer::Grid::writeGroupRow(fabrication::TableWriter& writer, const Counter& counter)
{
    writer.row(trainers.identity());
    // The grid reads its names as they are spoken; the documents list them surname first, as
    // their filter line names a trainer.
    writer.text(writer.output() == fabrication::TableWriter::Screen ? trainers.person.name.fullName()
                                                                    : trainers.person.name.surnameFirst());
    missed::counterCells(writer, counter);
}

ModuleEnrolmentsMissedPage_Trainer* ModuleEnrolmentsMissedPage_Trainer::create()
{
    return com::autorelease(new ModuleEnrolmentsMissedPage_Trainer());
}

void ModuleEnrolmentsMissedPage_Trainer::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

// Mode 1 makes compute key the counters by trainer, which the trainers query in this grid depends
// on.
ModuleEnrolmentsMissedPage_Trainer::ModuleEnrolmentsMissedPage_Trainer() : ModuleEnrolmentsMissedPage(1), grid(*this)
{
    setGrid(grid);
}
