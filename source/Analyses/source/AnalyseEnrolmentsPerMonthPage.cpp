/*
 * Spreads enrolments, module enrolments or scheduled hours over Past, twelve months from the
 * current one, and Other, with a row for each course, employer, report-to or trainer. The analysis
 * grid collects the items that pass the page's filters into a map of rows keyed by group identity,
 * and sums the same numbers into the column totals. One write routine then serves screen, print
 * and workbook: it walks the sorted groups, looks up each one's row and lets the derived grid
 * write the group's cells. A derived page owns its grid and hands it to the base page, which
 * invalidates it when a filter changes.
 */
#include "Analyses/AnalyseEnrolmentsPerMonthPage.h"

#include <vector>

#include "Application/PageFactories.h"
#include "Courses/ListCoursesPage.h"
#include "People/TrainerPages.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridTableWriter.h"
#include "entries/GridWriter.h"
#include "entries/SectWriter.h"
#include "records/AggregateValues.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "values/AvetmissState.h"

namespace permonth {

// The collecting methods and the heading lines in write() ask the same question here, so the
// criteria shown are the ones that were applied.
bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

// Items without a group share key 0, the row that write() puts last as "Not assigned".
std::uint32_t groupKey(const fabrication::ReferValue& value)
{
    return value.isNull() ? 0u : static_cast<std::uint32_t>(value.identity());
}

// The enrolments in training, with what decides their group and their window: the latest end of
// their module enrolments, the actual end where there is one and else the proposed one.
class EnrolmentItems : public fabrication::Query {
public:
    EnrolmentItems()
        : Query(schema::table::Enrolment), course(*this, schema::column::Enrolment_course),
          employer(*this, schema::column::Enrolment_employer), reportTo(*this, schema::column::Enrolment_reportTo),
          trainer(*this, schema::column::Enrolment_trainer),
          enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
          status(*this, schema::column::Enrolment_status),
          latestEnd(*this, schema::column::ModuleEnrolment_enrolment, schema::column::ModuleEnrolment_actualEndDate,
                    schema::column::ModuleEnrolment_proposedEndDate)
    {}
    fabrication::ReferValue course;
    fabrication::ReferValue employer;
    fabrication::ReferValue reportTo;
    fabrication::ReferValue trainer;
    fabrication::DateValue enrolmentDate;
    fabrication::ChoiceValue status;
    fabrication::DateMax2 latestEnd;
};

// The module enrolments proposed or in training, with their enrolment's course, employer and
// report-to, their own trainer, their dates and hours.
class ModuleItems : public fabrication::Query {
public:
    class Enrolment : public fabrication::ReferValue {
    public:
        // The three values are built on this reference, not on the query, so they are columns of
        // the enrolment reached through the module enrolment.
        explicit Enrolment(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::ModuleEnrolment_enrolment),
              course(*this, schema::column::Enrolment_course), employer(*this, schema::column::Enrolment_employer),
              reportTo(*this, schema::column::Enrolment_reportTo)
        {}
        fabrication::ReferValue course;
        fabrication::ReferValue employer;
        fabrication::ReferValue reportTo;
    };

    ModuleItems()
        : Query(schema::table::ModuleEnrolment),
          actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
          proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
          proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
          status(*this, schema::column::ModuleEnrolment_status),
          trainer(*this, schema::column::ModuleEnrolment_trainer), enrolment(*this),
          scheduledHours(*this, schema::column::ModuleEnrolment_scheduledHours)
    {}
    fabrication::DateValue actualStartDate;
    fabrication::DateValue proposedStartDate;
    fabrication::DateValue proposedEndDate;
    fabrication::ChoiceValue status;
    fabrication::ReferValue trainer;
    Enrolment enrolment;
    fabrication::NumberValue scheduledHours;
};

using fabrication::TableWriter;
using Align = TableWriter::Align;

// The group's column, on the screen and in the print one of 95 mm, in the workbook three of 10
// characters (a course's code, its name, one left empty); then Past, the twelve months and Other.
void columns(TableWriter& writer)
{
    std::vector<TableWriter::Column> all;
    // With the 14 number columns this makes 15 columns, or 17 in the workbook. The headings and
    // each row in write() must fill the same number.
    const int groupColumns = writer.output() == TableWriter::Workbook ? 3 : 1;
    for (int at = 0; at < groupColumns; ++at)
        all.push_back({10, 95, Align::Left});
    // The number columns keep the workbook's own width.
    for (int at = 0; at < AnalyseEnrolmentsPerMonthPage::Months + 2; ++at)
        all.push_back({0, 13, Align::Right});
    writer.columns(all);
}

}  // namespace permonth

const char* AnalyseEnrolmentsPerMonthPage::titleOf(int measure)
{
    switch (measure) {
    case Enrolments: return "{Enrolment|s} per Month";
    case ModuleEnrolments: return "{ModuleEnrolment|s} per Month";
    case ScheduledHours: return "{ModuleEnrolment.scheduledHours} per Month";
    default: return "Analyse per Month";
    }
}

// ---- The analysis -------------------------------------------------------------------------------

AnalyseEnrolmentsPerMonthPage::AnalysisGrid::AnalysisGrid(AnalyseEnrolmentsPerMonthPage& page, int measure,
                                                          fabrication::Query& groups, fabrication::Sort& order,
                                                          const char* itemName)
    : GridEntry(page, com::String(itemName), 1), _groups(groups), _order(order), _page(page), _measure(measure),
      _itemName(itemName)
{}

AnalyseEnrolmentsPerMonthPage::AnalysisGrid::~AnalysisGrid() = default;

// Looks up without creating, so drawing adds no empty rows. Null means that nothing was counted
// for the group, or that there is no map yet.
const AnalyseEnrolmentsPerMonthPage::AnalysisGrid::Row*
AnalyseEnrolmentsPerMonthPage::AnalysisGrid::rowOf(std::uint32_t group) const
{
    Row* row = nullptr;
    if (!_rows || !_rows->find(row, group))
        return nullptr;
    return row;
}

// Creates the group's row on its first item, so the map holds just the groups that have something
// to show. prepare() must have set the map before this is called.
AnalyseEnrolmentsPerMonthPage::AnalysisGrid::Row&
AnalyseEnrolmentsPerMonthPage::AnalysisGrid::rowFor(std::uint32_t group)
{
    Row* row = nullptr;
    if (!_rows->find(row, group)) {
        row = Row::create();
        _rows->insert(group, row);
    }
    return *row;
}

void AnalyseEnrolmentsPerMonthPage::AnalysisGrid::prepare()
{
    // Stays false until everything is collected, so a failed query leaves the grid to be prepared
    // again at the next write.
    _prepared = false;
    com::AutoreleaseScope scope;
    // A new map drops the rows of the earlier preparation, whose groups and counts may no longer
    // match the filters.
    _rows.adopt(new adt::Map<unsigned int, Row>());
    _calendar.setToday();
    // From the first of the month each step of addMonths(1) lands on the first of the next one,
    // whatever day today is.
    _calendar.setDay(1);
    _rangeStart = _calendar.dayNumber();
    // A month's end is the first day after it. Prepared on 15 March 2024, the window starts on 1
    // March 2024, the first month ends at 1 April 2024 and the twelfth at 1 March 2025, which
    // becomes _rangeEnd.
    for (Bucket& month : _months) {
        month.month = _calendar.month;
        month.year = _calendar.year;
        _calendar.addMonths(1);
        month.end = _calendar.dayNumber();
        month.count = 0;
    }
    _rangeEnd = _months[Months - 1].end;
    _past = 0;
    _other = 0;
    // Collecting comes after the buckets and both outer counters are reset, since it places items
    // by the buckets' ends and only ever adds.
    switch (_measure) {
    case Enrolments: collectEnrolments(); break;
    case ModuleEnrolments: collectModuleEnrolments(false); break;
    case ScheduledHours: collectModuleEnrolments(true); break;
    default: throw e::ShouldNotGetHere(__FILE__, __LINE__);
    }
    _prepared = true;
}

// An item is counted once in each month it touches, so the months of a row can add up to more than
// its number of items. In a window from March 2024, an item from 10 April to 5 June adds one to
// April, May and June.
void AnalyseEnrolmentsPerMonthPage::AnalysisGrid::count(std::uint32_t group, std::int32_t start, std::int32_t end)
{
    Row& row = rowFor(group);
    // Other before Past: an item with no start counts there even when it has ended.
    if (start == 0 || start >= _rangeEnd) {
        ++_other;
        ++row.other;
        return;
    }
    if (end < _rangeStart) {
        ++_past;
        ++row.past;
        return;
    }
    // From the month of the start (or the first, for an earlier start) up to and including the
    // month of the end; an end before the start still counts the start's month.
    int at = 0;
    // Stops inside the array, because the start was found to lie before _rangeEnd, the end of the
    // last month.
    while (_months[at].end <= start)
        ++at;
    for (; at < Months; ++at) {
        ++_months[at].count;
        ++row.months[at];
        // Strictly later, as a month's end already belongs to the next month: an item ending on 1
        // May is counted in April and again in May.
        if (_months[at].end > end)
            break;
    }
}

// Chooses Past, Other or the months by the same tests as count(), but places an amount instead of
// one. In Past and Other the amount goes in whole.
void AnalyseEnrolmentsPerMonthPage::AnalysisGrid::addAmount(std::uint32_t group, std::int32_t start, std::int32_t end,
                                                            std::int32_t amount)
{
    Row& row = rowFor(group);
    if (start == 0 || start >= _rangeEnd) {
        _other += amount;
        row.other += amount;
        return;
    }
    if (end < _rangeStart) {
        _past += amount;
        row.past += amount;
        return;
    }
    // The amount is shared over the calendar months from the start's to the end's, the remainder
    // going to the end's; what falls outside the window is not shown.
    _calendar.setDayNumber(start);
    // Numbers the months without a gap at the new year: December 2024 and January 2025 differ by
    // one.
    const int first = _calendar.year * 12 + _calendar.month;
    _calendar.setDayNumber(end);
    const int last = _calendar.year * 12 + _calendar.month;
    std::int32_t share = 0, remainder = amount;
    // When the end lies in an earlier month than the start, the share stays 0 and the remainder is
    // the whole amount, which the loop below then puts into the start's month. This also avoids
    // dividing by zero or by a negative count.
    if (first <= last) {
        // 100 hours from 10 April to 5 June cover 3 months: the share is 33 and the remainder 1,
        // so April and May get 33 and June gets 34.
        share = amount / (last - first + 1);
        remainder = amount % (last - first + 1);
    }
    int at = 0;
    while (_months[at].end <= start)
        ++at;
    // The share was worked out over all the item's months, not just the visible ones. 100 hours
    // from January to May in a window starting in March give 20 each to March, April and May; the
    // other 40 appear nowhere, not even in Past.
    for (; at < Months; ++at) {
        _months[at].count += share;
        row.months[at] += share;
        // Reached only when the item ends inside the window; for a later end the loop runs out and
        // the remainder is not placed.
        if (_months[at].end > end) {
            _months[at].count += remainder;
            row.months[at] += remainder;
            break;
        }
    }
}

void AnalyseEnrolmentsPerMonthPage::AnalysisGrid::collectEnrolments()
{
    permonth::EnrolmentItems items;
    items.Where::clear();
    items.addChoiceIn2(items.status, schema::item::EnrolmentStatus_enrolled, schema::item::EnrolmentStatus_training);
    SearchAlter& search = _page.search;
    if (permonth::chosen(search.course))
        items.addReferEquals(items.course, search.course.identity());
    if (permonth::chosen(search.employer))
        items.addReferEquals(items.employer, search.employer.identity());
    if (permonth::chosen(search.reportTo))
        items.addReferEquals(items.reportTo, search.reportTo.identity());
    if (permonth::chosen(search.trainer))
        items.addReferEquals(items.trainer, search.trainer.identity());
    // Indexed by the page's group number, so the order must follow Course, Employer, ReportTo,
    // Trainer. The key refers to a value inside the query and therefore reads the current row
    // after each fetch.
    fabrication::ReferValue* const keys[] = {&items.course, &items.employer, &items.reportTo, &items.trainer};
    const fabrication::ReferValue& key = *keys[_page.group()];
    items.select();
    fabrication::QueryClosing closing(items);
    // Without a module end date the end is 0: an enrolment begun in the window is then Past.
    while (items.fetch())
        count(permonth::groupKey(key), items.enrolmentDate.storage().dayNumber(), items.latestEnd.date().dayNumber());
}

void AnalyseEnrolmentsPerMonthPage::AnalysisGrid::collectModuleEnrolments(bool hours)
{
    permonth::ModuleItems items;
    items.Where::clear();
    items.addChoiceIn2(items.status, schema::item::ModuleEnrolmentStatus_proposed,
                       schema::item::ModuleEnrolmentStatus_training);
    SearchAlter& search = _page.search;
    if (permonth::chosen(search.course))
        items.addReferEquals(items.enrolment.course, search.course.identity());
    if (permonth::chosen(search.employer))
        items.addReferEquals(items.enrolment.employer, search.employer.identity());
    if (permonth::chosen(search.reportTo))
        items.addReferEquals(items.enrolment.reportTo, search.reportTo.identity());
    // The trainer of the module enrolment itself, not its enrolment's.
    if (permonth::chosen(search.trainer))
        items.addReferEquals(items.trainer, search.trainer.identity());
    // Same order as in collectEnrolments(), but the first three are read through the enrolment,
    // while the trainer is the module enrolment's own.
    fabrication::ReferValue* const keys[] = {&items.enrolment.course, &items.enrolment.employer,
                                             &items.enrolment.reportTo, &items.trainer};
    const fabrication::ReferValue& key = *keys[_page.group()];
    items.select();
    fabrication::QueryClosing closing(items);
    while (items.fetch()) {
        // The actual start wins and the proposed one stands in when it is missing. With neither,
        // the start remains 0 and the item goes to Other.
        std::int32_t start = items.actualStartDate.storage().dayNumber();
        if (start == 0)
            start = items.proposedStartDate.storage().dayNumber();
        // The actual end is not looked at: a proposed or training row has none that counts.
        std::int32_t end = items.proposedEndDate.storage().dayNumber();
        // An end of 0 would lie before the window and send the item to Past. Taking the start
        // instead places an item that starts on 10 April in April alone.
        if (end == 0)
            end = start;
        if (hours)
            addAmount(permonth::groupKey(key), start, end, items.scheduledHours.storage().value());
        else
            count(permonth::groupKey(key), start, end);
    }
}

// Pads the group's cells to the three that the workbook has, so that the counts begin under Past:
// after one written cell two are skipped. The other outputs have a single group column and need
// nothing.
void AnalyseEnrolmentsPerMonthPage::AnalysisGrid::skipGroupColumns(Writer& writer, int written)
{
    if (writer.output() == Writer::Workbook)
        writer.skip(3 - written);
}

void AnalyseEnrolmentsPerMonthPage::AnalysisGrid::writeNotAssigned(Writer& writer)
{
    writer.text(com::String("Not assigned"));
    skipGroupColumns(writer, 1);
}

// The cells must follow the order of the headings: Past, the months, Other.
void AnalyseEnrolmentsPerMonthPage::AnalysisGrid::writeCounts(Writer& writer, const Row& row)
{
    writer.count(row.past);
    for (std::int32_t month : row.months)
        writer.count(month);
    writer.count(row.other);
}

void AnalyseEnrolmentsPerMonthPage::AnalysisGrid::write(Writer& writer)
{
    com::AutoreleaseScope scope;
    // Prepared here rather than when the page is made, so the screen, the print and the workbook
    // share one set of counts until the grid is invalidated.
    if (!_prepared)
        prepare();
    writer.begin(framework::localize(com::String(titleOf(_measure))));
    SearchAlter& search = _page.search;
    const bool print = writer.output() == Writer::Print;
    if (permonth::chosen(search.course)) {
        // The print has the code in bold before the name; the workbook a cell each.
        const Writer::Part parts[] = {
            {print ? Writer::Part::Bold : Writer::Part::Plain, search.course.identifier.displayText()},
            {Writer::Part::Plain, search.course.name.displayText()}};
        writer.criterionParts(com::String("Course:"), parts);
    }
    if (permonth::chosen(search.employer))
        writer.criterion(com::String("Employer:"), search.employer.name.displayText());
    if (permonth::chosen(search.reportTo))
        writer.criterion(com::String("Report To:"), com::String(search.reportTo.state.get().title()));
    if (permonth::chosen(search.trainer))
        writer.criterion(com::String("Trainer:"), search.trainer.person.name.surnameFirst());

    permonth::columns(writer);
    // The screen and the print show each month's year above it, the workbook beside it.
    const bool book = writer.output() == Writer::Workbook;
    std::vector<Writer::Heading> headings{{framework::localize(com::String(_itemName))}};
    // Two empty headings over the workbook's second and third group columns keep Past and the
    // months over their numbers.
    if (book)
        headings.insert(headings.end(), {{com::String()}, {com::String()}});
    headings.push_back({com::String("Past"), 1, Writer::Align::Right});
    for (const Bucket& month : _months)
        headings.push_back(
            {com::String::formatted(book ? "%d %s" : "%d\n%s", month.year, com::monthAbbreviation(month.month)), 1,
             Writer::Align::Right});
    headings.push_back({com::String("Other"), 1, Writer::Align::Right});
    writer.headings(headings);

    // The query supplies the names and the order, the map the numbers. It reads the whole group
    // table, and groups without a row are passed over.
    _groups.selectSorted(&_order);
    {
        fabrication::QueryClosing closing(_groups);
        while (_groups.fetch()) {
            const Row* row = rowOf(static_cast<std::uint32_t>(_groups.identity()));
            if (row == nullptr)
                continue;
            // The row takes the group's own identity; 0 is left for the unassigned row below.
            writer.row(_groups.identity());
            writeGroup(writer);
            writeCounts(writer, *row);
        }
    }
    // After every named group, whatever the order.
    if (const Row* unassigned = rowOf(0)) {
        writer.row(0);
        writeNotAssigned(writer);
        writeCounts(writer, *unassigned);
    }
    // Past, the months and Other were summed while collecting, together with the rows, so nothing
    // is added up here.
    writer.totalRow(com::String("Total:"));
    writer.count(_past);
    for (const Bucket& month : _months)
        writer.count(month.count);
    writer.count(_other);
    writer.end();
}

void AnalyseEnrolmentsPerMonthPage::AnalysisGrid::writeGrid(fabrication::GridWriter& writer)
{
    // Puts _screen back to null when the call ends, also when write() throws, so that no pointer
    // to a finished writer is kept. The derived grids reach the writer through screen() for
    // formatting that the table writer does not offer.
    struct Screen {
        fabrication::GridWriter*& held;
        ~Screen() { held = nullptr; }
    } screen{_screen};
    _screen = &writer;
    fabrication::GridTableWriter table(writer);
    write(table);
}

// ---- The page -----------------------------------------------------------------------------------

AnalyseEnrolmentsPerMonthPage::AnalyseEnrolmentsPerMonthPage(int measure, int group)
    : ListPage(com::String(titleOf(measure)), true, {.totalLabelColumn = 2}), courseEntry(*this, search.course),
      employerEntry(*this, search.employer), reportToEntry(*this, search.reportTo), trainerEntry(*this, search.trainer),
      _measure(measure), _group(group)
{}

// Each group has its own derived page, because the query, the sort order and the group's cells
// differ; the measure is only passed on. An unknown group throws.
AnalyseEnrolmentsPerMonthPage* AnalyseEnrolmentsPerMonthPage::create(int measure, int group)
{
    switch (group) {
    case Course: return com::autorelease(new AnalyseEnrolmentsPerMonthPage_Course(measure));
    case Employer: return com::autorelease(new AnalyseEnrolmentsPerMonthPage_Employer(measure));
    case ReportTo: return com::autorelease(new AnalyseEnrolmentsPerMonthPage_ReportTo(measure));
    case Trainer: return com::autorelease(new AnalyseEnrolmentsPerMonthPage_Trainer(measure));
    default: throw e::Assertion("Unknown AnalyseEnrolmentsPerMonthPage::Group", __FILE__, __LINE__);
    }
}

// Called from the derived constructors' bodies. The grid is a member of the derived page and does
// not exist while the base is being constructed, so the entries can be prepared only now.
void AnalyseEnrolmentsPerMonthPage::setGrid(AnalysisGrid& grid)
{
    _grid = &grid;
    prepareEntries();
}

void AnalyseEnrolmentsPerMonthPage::dealloc() { ListPage::dealloc(); }

void AnalyseEnrolmentsPerMonthPage::writeCriteria(fabrication::FormWriter& form)
{
    // Indexed by the group number, so the order must match Course to Trainer. The page's own group
    // is left out: an analysis by course offers no course filter.
    fabrication::ValueEntry* const filters[] = {&courseEntry, &employerEntry, &reportToEntry, &trainerEntry};
    for (int group = Course; group <= Trainer; ++group)
        if (group != _group)
            form.writeEntry(*filters[group]);
}

void AnalyseEnrolmentsPerMonthPage::writeList(fabrication::SectWriter& writer) { writer.writeGridEntry(*_grid); }

void AnalyseEnrolmentsPerMonthPage::writeTo(fabrication::TableWriter& writer) { _grid->write(writer); }

void AnalyseEnrolmentsPerMonthPage::advanceFrom(fabrication::Entry* after)
{
    // The numbers depend on the filters, so the grid is invalidated before the page is refreshed;
    // the other way round the refresh could draw the old counts. The base's own advance is skipped
    // for these four entries.
    if (after == &courseEntry || after == &employerEntry || after == &reportToEntry || after == &trainerEntry) {
        _grid->invalidate();
        refresh();
        return;
    }
    ListPage::advanceFrom(after);
}

// Only the course, the trainer and, where its page is registered, the employer get a picker here;
// everything else, the report-to filter included, is left to the base page.
qv::Page* AnalyseEnrolmentsPerMonthPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &courseEntry)
        return SelectCoursePage::create(courseEntry.selectionAnswer(), courseEntry.text(),
                                        com::String("Select {} for Analysis"), false);
    if (entry == &trainerEntry)
        return SelectTrainerPage::create(trainerEntry.selectionAnswer(), trainerEntry.text());
    // The employer picker is the reference lists' (found by name); without it the entry searches
    // as the user types.
    if (entry == &employerEntry && PageFactories::has("SelectEmployerPage")) {
        PageArguments arguments;
        arguments.object = employerEntry.selectionAnswer();
        arguments.text = "Select {}";
        return PageFactories::makePage("SelectEmployerPage", arguments);
    }
    return ListPage::pageFor(entry, action, argument);
}

// A new search may have other filters, so the counts made for the earlier ones are given up.
void AnalyseEnrolmentsPerMonthPage::searched() { _grid->invalidate(); }

// ---- By course ----------------------------------------------------------------------------------

AnalyseEnrolmentsPerMonthPage_Course::Grid::Courses::Courses()
    : Query(schema::table::Course), identifier(*this, schema::column::Course_identifier),
      name(*this, schema::column::Course_name), byName(*this, com::String("{Course.name}"), com::Atom::intern("name")),
      _nameTerm(byName, name)
{}

AnalyseEnrolmentsPerMonthPage_Course::Grid::Courses::~Courses() = default;

// The base is constructed before the courses member, so its constructor may only keep the
// references to the query and its order and must not use them yet. The other three grids follow
// the same pattern.
AnalyseEnrolmentsPerMonthPage_Course::Grid::Grid(AnalyseEnrolmentsPerMonthPage& page, int measure)
    : AnalysisGrid(page, measure, courses, courses.byName, "{Course}")
{}

// Fills the group's columns itself for each output: two texts and a skip make the workbook's three
// cells, while the screen and the print put code and name into one.
void AnalyseEnrolmentsPerMonthPage_Course::Grid::writeGroup(Writer& writer)
{
    switch (writer.output()) {
    case Writer::Workbook:
        writer.text(courses.identifier.displayText());
        writer.text(courses.name.displayText());
        writer.skip();
        break;
    case Writer::Screen:
        // The code in bold, a blank and the name, kept to one line.
        writer.text(com::String());
        // The empty text has opened the cell; the code, the blank and the name are then written
        // into it directly, as the bold part needs the grid's own writer.
        if (fabrication::GridWriter* grid = screen()) {
            grid->writeValueBold(courses.identifier);
            grid->writeFormat(" ");
            grid->writeValue(courses.name);
            grid->setNoWrap(40);
        }
        break;
    default: {
        const Writer::Part parts[] = {{Writer::Part::Bold, courses.identifier.displayText()},
                                      {Writer::Part::Plain, courses.name.displayText()}};
        writer.textParts(parts);
        break;
    }
    }
}

AnalyseEnrolmentsPerMonthPage_Course::AnalyseEnrolmentsPerMonthPage_Course(int measure)
    : AnalyseEnrolmentsPerMonthPage(measure, Course), grid(*this, measure)
{
    // By now the grid member is constructed, which setGrid() relies on.
    setGrid(grid);
}

// ---- By employer --------------------------------------------------------------------------------

AnalyseEnrolmentsPerMonthPage_Employer::Grid::Employers::Employers()
    : Query(schema::table::Employer), name(*this, schema::column::Employer_name),
      byName(*this, com::String("{Employer.name}"), com::Atom::intern("name")), _nameTerm(byName, name)
{}

AnalyseEnrolmentsPerMonthPage_Employer::Grid::Employers::~Employers() = default;

AnalyseEnrolmentsPerMonthPage_Employer::Grid::Grid(AnalyseEnrolmentsPerMonthPage& page, int measure)
    : AnalysisGrid(page, measure, employers, employers.byName, "{Employer}")
{}

void AnalyseEnrolmentsPerMonthPage_Employer::Grid::writeGroup(Writer& writer)
{
    // Written through the table writer, so one call serves the three outputs; only the line
    // wrapping is particular to the screen.
    writer.value(employers.name);
    if (fabrication::GridWriter* grid = screen())
        grid->setNoWrap(40);
    // One cell is written, so the workbook skips two before the counts.
    skipGroupColumns(writer, 1);
}

AnalyseEnrolmentsPerMonthPage_Employer::AnalyseEnrolmentsPerMonthPage_Employer(int measure)
    : AnalyseEnrolmentsPerMonthPage(measure, Employer), grid(*this, measure)
{
    setGrid(grid);
}

// ---- By report-to -------------------------------------------------------------------------------

AnalyseEnrolmentsPerMonthPage_ReportTo::Grid::Bodies::Bodies()
    : Query(schema::table::ReportTo), state(*this, schema::column::ReportTo_state),
      byState(*this, com::String("{ReportTo.state}"), com::Atom::intern("state")), _stateTerm(byState, state)
{}

AnalyseEnrolmentsPerMonthPage_ReportTo::Grid::Bodies::~Bodies() = default;

AnalyseEnrolmentsPerMonthPage_ReportTo::Grid::Grid(AnalyseEnrolmentsPerMonthPage& page, int measure)
    : AnalysisGrid(page, measure, bodies, bodies.byState, "{ReportTo}")
{}

void AnalyseEnrolmentsPerMonthPage_ReportTo::Grid::writeGroup(Writer& writer)
{
    // The documents name the state by its AVETMISS title, as their filter line does (a body
    // reporting to NCVER is "NCVER", not "Other"); the screen shows the state as its value reads.
    if (writer.output() == Writer::Screen)
        writer.value(bodies.state);
    else
        writer.text(com::String(bodies.state.get().title()));
    // Needed after either branch, since both write exactly one cell.
    skipGroupColumns(writer, 1);
}

AnalyseEnrolmentsPerMonthPage_ReportTo::AnalyseEnrolmentsPerMonthPage_ReportTo(int measure)
    : AnalyseEnrolmentsPerMonthPage(measure, ReportTo), grid(*this, measure)
{
    setGrid(grid);
}

// ---- By trainer ---------------------------------------------------------------------------------

AnalyseEnrolmentsPerMonthPage_Trainer::Grid::Trainers::Trainers()
    : Query(schema::table::Trainer), person(*this, schema::column::Trainer_person),
      byNames(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      _namesTerm(byNames, person.name.family, person.name.given, person.name.middle)
{}

AnalyseEnrolmentsPerMonthPage_Trainer::Grid::Trainers::~Trainers() = default;

AnalyseEnrolmentsPerMonthPage_Trainer::Grid::Grid(AnalyseEnrolmentsPerMonthPage& page, int measure)
    : AnalysisGrid(page, measure, trainers, trainers.byNames, "{Trainer}")
{}

// The rows are sorted by family, given and middle name whatever the output, so the screen can show
// the names in another form without changing their order.
void AnalyseEnrolmentsPerMonthPage_Trainer::Grid::writeGroup(Writer& writer)
{
    // The grid reads the names as the person's display does; the documents surname first, as
    // their filter line names a trainer.
    if (writer.output() == Writer::Screen)
        writer.value(trainers.person);
    else
        writer.text(trainers.person.name.surnameFirst());
    // As with employers, the single name cell is followed by two skipped ones in the workbook.
    skipGroupColumns(writer, 1);
}

AnalyseEnrolmentsPerMonthPage_Trainer::AnalyseEnrolmentsPerMonthPage_Trainer(int measure)
    : AnalyseEnrolmentsPerMonthPage(measure, Trainer), grid(*this, measure)
{
    setGrid(grid);
}
