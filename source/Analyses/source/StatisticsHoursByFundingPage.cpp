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
constexpr Comparison AtLeast = 2;
constexpr Comparison Below = 3;
constexpr Comparison AtMost = 4;

}  // namespace hoursbyfunding

// ---- The query ----------------------------------------------------------------------------------

StatisticsHoursByFundingPage::Hours::Hours(Types& types, framework::ModelOfTableNumber* summed)
    : SubQuery(types, schema::table::ModuleEnrolment), funding(*this, schema::column::ModuleEnrolment_funding),
      type(funding, schema::column::Funding_type), start(*this, schema::column::ModuleEnrolment_actualStartDate),
      end(*this, schema::column::ModuleEnrolment_actualEndDate), status(*this, schema::column::ModuleEnrolment_status),
      hours(*this, summed), sum(*this, hours)
{}

StatisticsHoursByFundingPage::Hours::~Hours() = default;

StatisticsHoursByFundingPage::Enrolments::Overlapping::Overlapping(Enrolments& enrolments)
    : SubQuery(enrolments, schema::column::ModuleEnrolment_enrolment),
      funding(*this, schema::column::ModuleEnrolment_funding), type(funding, schema::column::Funding_type),
      start(*this, schema::column::ModuleEnrolment_actualStartDate),
      end(*this, schema::column::ModuleEnrolment_actualEndDate)
{}

StatisticsHoursByFundingPage::Enrolments::Overlapping::Overlapping(Types& types)
    : SubQuery(types, schema::table::ModuleEnrolment), funding(*this, schema::column::ModuleEnrolment_funding),
      type(funding, schema::column::Funding_type), start(*this, schema::column::ModuleEnrolment_actualStartDate),
      end(*this, schema::column::ModuleEnrolment_actualEndDate)
{}

StatisticsHoursByFundingPage::Enrolments::Overlapping::~Overlapping() = default;

StatisticsHoursByFundingPage::Enrolments::Enrolments(Types& types)
    : SubQuery(types, schema::table::Enrolment), enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      overlapping(*this), count(*this, enrolmentDate)
{}

StatisticsHoursByFundingPage::Enrolments::~Enrolments() = default;

StatisticsHoursByFundingPage::Types::Types()
    : Query(schema::table::FundingType), name(*this, schema::column::FundingType_name),
      reportTo(*this, schema::column::FundingType_reportTo),
      assessed(*this, schema::column::ModuleEnrolment_scheduledHours),
      commenced(*this, schema::column::ModuleEnrolment_scheduledHours),
      continued(*this, schema::column::ModuleEnrolment_scheduledHours),
      withdrawn(*this, schema::column::ModuleEnrolment_attendedHours), enrolments(*this), activity(*this),
      byName(*this, com::String("{FundingType.name}"), com::Atom::intern("name")),
      byReportTo(*this, com::String("{FundingType.reportTo}"), com::Atom::intern("reportTo")), _nameTerm(byName, name),
      _nameReportToTerm(byName, reportTo), _reportToTerm(byReportTo, reportTo), _reportToNameTerm(byReportTo, name)
{}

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
    return {.caption = caption,
            .cell =
                [](Types& q, TableWriter& out) {
                    fabrication::IntegerOf& value = Of(q);
                    out.count(value.storage().isNull() ? 0 : value.storage().value());
                },
            .format = {12, 25, TableWriter::Align::Right}};
}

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
    writeViewLink(writer, rights.view != 0, focused, selectionState, true);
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
    applyCriteria(query);
    writer.writeGridEntry(grid);
}

void StatisticsHoursByFundingPage::applyCriteria(Types& types)
{
    using namespace hoursbyfunding;
    const com::Clock from = search.datesFrom.storage().clock();
    const com::Clock thru = search.datesThru.storage().clock();
    // Still open at the end of the period: no end, or an end on its last day or later.
    auto openAtThru = [&](fabrication::Where& where, fabrication::DateValue& end) {
        where.open(false);
        where.addNull(end);
        where.addDateCompare(end, AtLeast, thru);
        where.close();
    };
    // Started by the last day, not ended before the first.
    auto overlapping = [&](Enrolments::Overlapping& rows) {
        rows.Where::clear();
        rows.addReferInQuery(rows.type, types);
        rows.addDateCompare(rows.start, AtMost, thru);
        rows.open(false);
        rows.addNull(rows.end);
        rows.addDateCompare(rows.end, AtLeast, from);
        rows.close();
    };
    types.Where::clear();
    if (!search.reportTo.isNull() && search.reportTo.identity() != 0)
        types.addReferEquals(types.reportTo, search.reportTo.identity());
    for (Hours* each : {&types.assessed, &types.commenced, &types.continued, &types.withdrawn}) {
        each->Where::clear();
        each->addReferInQuery(each->type, types);
    }
    for (auto [each, status] : {std::pair{&types.assessed, CHOICE(ModuleEnrolmentStatus, assessed)},
                                std::pair{&types.withdrawn, CHOICE(ModuleEnrolmentStatus, withdrawn)}}) {
        each->addDateCompare(each->end, AtLeast, from);
        each->addDateCompare(each->end, AtMost, thru);
        each->addChoiceEquals(each->status, status);
    }
    types.commenced.addDateCompare(types.commenced.start, AtLeast, from);
    types.commenced.addDateCompare(types.commenced.start, AtMost, thru);
    openAtThru(types.commenced, types.commenced.end);
    types.continued.addDateCompare(types.continued.start, Below, from);
    openAtThru(types.continued, types.continued.end);
    types.enrolments.Where::clear();
    overlapping(types.enrolments.overlapping);
    types.enrolments.overlapping.whereExists();
    overlapping(types.activity);
    types.activity.whereExists();
}
