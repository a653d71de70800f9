/*
 * Lists, for each funding type with activity in a period, how many enrolments it had and how many
 * module hours were assessed, withdrawn, commenced and continued. The query runs over funding
 * types, with a grouped sub-query over module enrolments from which the figures are taken. The
 * entries write into the search criteria, and applyCriteria turns these into conditions on the
 * query just before the grid is written. Each figure carries its own conditions, so one module
 * enrolment can add to several columns or to none.
 */
#include "Analyses/StatisticsHoursByFundingPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "values/comCalendar.h"
#include "values/comClock.h"
#include "values/varVariable.h"

namespace hoursbyfunding {

using fabrication::Comparison;
// Passed to addDateCompare, which reads as column, relation, bound: rows.end, AtLeast, thru means
// that the end is on thru or later.
constexpr Comparison AtLeast = 2;
constexpr Comparison Below = 3;
constexpr Comparison AtMost = 4;

}  // namespace hoursbyfunding

// ---- The query ----------------------------------------------------------------------------------

StatisticsHoursByFundingPage::ModuleRows::ModuleRows(Types& types)
    : SubQuery(types, schema::table::ModuleEnrolment), funding(*this, schema::column::ModuleEnrolment_funding),
      type(funding, schema::column::Funding_type), start(*this, schema::column::ModuleEnrolment_actualStartDate),
      end(*this, schema::column::ModuleEnrolment_actualEndDate), status(*this, schema::column::ModuleEnrolment_status),
      scheduled(*this, schema::column::ModuleEnrolment_scheduledHours),
      attended(*this, schema::column::ModuleEnrolment_attendedHours),
      enrolment(*this, schema::column::ModuleEnrolment_enrolment),
      enrolmentDate(enrolment, schema::column::Enrolment_enrolmentDate)
{
    // A module enrolment reaches its funding type through its funding row, so the match is made on
    // that second link.
    matchOnIdentity(type);
    // Sixty types over a million rows: grouped by the type itself, not for each type in turn.
    groupByLink();
}

StatisticsHoursByFundingPage::ModuleRows::~ModuleRows() = default;

// The aggregates are built from rows and its columns, and the sort terms from byName and
// byReportTo, so those have to be constructed first. Withdrawn sums the attended hours, where the
// other three sums take the scheduled ones. Each sort order has the other column as its second
// term, which settles the order of types that share the first.
StatisticsHoursByFundingPage::Types::Types()
    : Query(schema::table::FundingType), name(*this, schema::column::FundingType_name),
      reportTo(*this, schema::column::FundingType_reportTo), rows(*this), assessed(rows, rows.scheduled),
      commenced(rows, rows.scheduled), continued(rows, rows.scheduled), withdrawn(rows, rows.attended),
      enrolments(rows), activity(rows, rows.start),
      byName(*this, com::String("{FundingType.name}"), com::Atom::intern("name")),
      byReportTo(*this, com::String("{FundingType.reportTo}"), com::Atom::intern("reportTo")), _nameTerm(byName, name),
      _nameReportToTerm(byName, reportTo), _reportToTerm(byReportTo, reportTo), _reportToNameTerm(byReportTo, name)
{
    // No column shows activity. It is joined because applyCriteria sets a condition on its result
    // that decides which types are listed.
    activity.joinGrouped();
}

StatisticsHoursByFundingPage::Types::~Types() = default;

// ---- The grid -----------------------------------------------------------------------------------

namespace hoursbyfunding {

using Types = StatisticsHoursByFundingPage::Types;
using Column = fabrication::TableColumn<Types>;
using fabrication::TableWriter;

// A sum or count of no rows is null: "0".
template <fabrication::IntegerOf& (*Of)(Types&)>
constexpr Column figure(const char* caption)
{
    // The accessor is a template argument, so the cell's lambda captures nothing and can stand in
    // a constexpr table.
    return {.caption = caption,
            .cell =
                [](Types& q, TableWriter& out) {
                    fabrication::IntegerOf& value = Of(q);
                    out.count(value.storage().isNull() ? 0 : value.storage().value());
                },
            .format = {12, 25, TableWriter::Align::Right}};
}

// The hour columns need not add up to a whole. A module that starts and is assessed well inside
// the period adds to Assessed Hours but not to Commenced Hours, which want it still open at the
// end.
constexpr Column Columns[] = {
    {.value = [](Types& q) -> fabrication::Value& { return q.reportTo; }},
    {.value = [](Types& q) -> fabrication::Value& { return q.name; }},
    figure<[](Types& q) -> fabrication::IntegerOf& { return q.enrolments.count; }>("# of Enrolments"),
    figure<[](Types& q) -> fabrication::IntegerOf& { return q.assessed.sum; }>("Assessed Hours"),
    figure<[](Types& q) -> fabrication::IntegerOf& { return q.withdrawn.sum; }>("Withdrawn Hours"),
    figure<[](Types& q) -> fabrication::IntegerOf& { return q.commenced.sum; }>("Commenced Hours"),
    figure<[](Types& q) -> fabrication::IntegerOf& { return q.continued.sum; }>("Continued Hours"),
};

}  // namespace hoursbyfunding

StatisticsHoursByFundingPage::Grid::Grid(StatisticsHoursByFundingPage& page, Types& query)
    : ListGrid(page, com::String("{FundingType}"), query, hoursbyfunding::Columns,
               entryLinkRights(CHOICE(Entry, fundingType)), 1, 0)
{
    setShowRecordCount(true);
}

void StatisticsHoursByFundingPage::Grid::viewRecord(var::Identity* identity)
{
    // No identity and identity 0 are treated alike: there is no record to view. The page is looked
    // up by name, so where no factory is registered under it the link does nothing.
    const std::int32_t type = identity != nullptr ? identity->identity() : 0;
    if (type == 0 || !PageFactories::has("ViewFundingTypePage"))
        return;
    PageArguments arguments;
    arguments.number = type;
    startPageInProcess(PageFactories::makePage("ViewFundingTypePage", arguments));
}

void StatisticsHoursByFundingPage::Grid::writeLinks(fabrication::MenuWriter& writer,
                                                    const fabrication::GridLinkRights& rights, bool focused,
                                                    int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, true);
    writeSortMenu(writer);
}

// ---- The page -----------------------------------------------------------------------------------

StatisticsHoursByFundingPage* StatisticsHoursByFundingPage::create()
{
    return com::autorelease(new StatisticsHoursByFundingPage());
}

StatisticsHoursByFundingPage::StatisticsHoursByFundingPage()
    : ListPage(com::String("Hours by {Funding}"), true, {}, 0), reportToEntry(*this, search.reportTo),
      datesFromEntry(*this, search.datesFrom), datesThruEntry(*this, search.datesThru), grid(*this, query)
{
    // The year to 30 June that ends in this calendar year, whatever the month.
    com::Calendar today;
    today.setToday();
    // In March 2024 this gives 1 July 2023 to 30 June 2024. October 2024 gives the same dates,
    // though that year is then over.
    com::Calendar thru = today;
    thru.month = 6;
    thru.day = 30;
    com::Calendar from = today;
    from.year = today.year - 1;
    from.month = 7;
    from.day = 1;
    search.datesFrom.storage().setSystemTime(from);
    search.datesThru.storage().setSystemTime(thru);
    prepareEntries();
}

// Leaving the report-to entry or the last date runs the search at once. The first date goes on by
// the usual order, since its period is still half entered.
void StatisticsHoursByFundingPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &reportToEntry || after == &datesThruEntry) {
        searchClicked();
        return;
    }
    EntryPage::advanceFrom(after);
}

bool StatisticsHoursByFundingPage::allowsNull(fabrication::Entry* entry)
{
    // An empty date is a criterion too: it lists nothing.
    if (entry == &datesFromEntry || entry == &datesThruEntry)
        return true;
    // The report-to entry keeps its own rule. Left empty, it adds no condition in applyCriteria,
    // so types of every report-to are listed.
    return entry->allowsNull();
}

void StatisticsHoursByFundingPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntry(reportToEntry);
    form.writeEntry(datesFromEntry);
    form.writeInlineEntry(datesThruEntry);
}

void StatisticsHoursByFundingPage::writeList(fabrication::SectWriter& writer)
{
    // The grid reads this same query object, so the criteria must be in place before it is
    // written.
    applyCriteria(query);
    writer.writeGridEntry(grid);
}

// Rebuilds all conditions from the search entries. The dates go into the condition of each
// aggregate and not into a filter on the shared rows, because every figure picks its module
// enrolments by a different rule.
void StatisticsHoursByFundingPage::applyCriteria(Types& types)
{
    using namespace hoursbyfunding;
    using fabrication::AggregateCondition;
    ModuleRows& rows = types.rows;
    // Both ends of the period are inclusive.
    const com::Clock from = search.datesFrom.storage().clock();
    const com::Clock thru = search.datesThru.storage().clock();
    // Still open at the end of the period: no end, or an end on its last day or later.
    auto openAtThru = [&](AggregateCondition& when) {
        // The brackets keep the two alternatives together, apart from the start conditions that
        // must hold as well.
        when.open(false);
        when.addNull(rows.end);
        when.addDateCompare(rows.end, AtLeast, thru);
        when.close();
    };
    // Started by the last day, not ended before the first.
    auto overlapping = [&](AggregateCondition& when) {
        when.addDateCompare(rows.start, AtMost, thru);
        when.open(false);
        when.addNull(rows.end);
        when.addDateCompare(rows.end, AtLeast, from);
        when.close();
    };
    // The query lives as long as the page and is used for each search. Without clearing it and the
    // aggregates below, the conditions of the last search would stay in force beside the new ones.
    types.Where::clear();
    if (!search.reportTo.isNull() && search.reportTo.identity() != 0)
        types.addReferEquals(types.reportTo, search.reportTo.identity());
    for (AggregateCondition* each : {&types.assessed.sum.when, &types.commenced.sum.when, &types.continued.sum.when,
                                     &types.withdrawn.sum.when, &types.enrolments.count.when, &types.activity.when})
        each->Where::clear();
    for (auto [each, status] : {std::pair{&types.assessed.sum.when, CHOICE(ModuleEnrolmentStatus, assessed)},
                                std::pair{&types.withdrawn.sum.when, CHOICE(ModuleEnrolmentStatus, withdrawn)}}) {
        // Only the end date and the status matter here; the start may lie before the period. With
        // a period to 30 June, an assessed module that started in August and ended on 30 June
        // counts both here and as commenced, while one that ended on 29 June counts only here.
        each->addDateCompare(rows.end, AtLeast, from);
        each->addDateCompare(rows.end, AtMost, thru);
        each->addChoiceEquals(rows.status, status);
    }
    // Commenced and continued are split by the first day of the period: a start on that day is
    // commenced, a start the day before is continued. No module enrolment is in both.
    AggregateCondition& commenced = types.commenced.sum.when;
    commenced.addDateCompare(rows.start, AtLeast, from);
    commenced.addDateCompare(rows.start, AtMost, thru);
    openAtThru(commenced);
    AggregateCondition& continued = types.continued.sum.when;
    continued.addDateCompare(rows.start, Below, from);
    openAtThru(continued);
    // An enrolment counts once, and only with its enrolment date.
    overlapping(types.enrolments.count.when);
    types.enrolments.count.when.addNotNull(rows.enrolmentDate);
    // Lists only types with a module enrolment overlapping the period. The enrolment date is not
    // asked for here, so a type can be listed with 0 enrolments when its overlapping ones lack
    // that date.
    overlapping(types.activity.when);
    types.activity.whereNotEquals(0);
}
