/*
 * Counts records by when they started, ended and were active, per month, per year and per
 * financial year, and writes the counts to an Excel workbook. periodsOfToday sets the period
 * boundaries, Rows loads the lines to count under, count adds one record to its line and to the
 * total, and writeWorkbook prints the result. The counting has to be finished before the workbook
 * is written. All three period tables are filled in the same pass over a record.
 */
#include "Analyses/StatisticsPeriods.h"

#include <algorithm>

#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "schema/ModelOfTableString.h"
#include "shell/FrameworkApplication.h"
#include "spreadsheets/ExcelWriter.h"
#include "values/comCalendar.h"

namespace statistics {

// Period i runs from day[i] up to but not including day[i + 1], so a table of count periods holds
// count + 1 boundaries. A day before the first boundary, or on or after the last, gives -1.
int PeriodTable::periodOf(std::int32_t dayNumber) const
{
    if (dayNumber < day[0])
        return -1;
    for (int i = 0; i < count; ++i)
        if (dayNumber < day[i + 1])
            return i;
    return -1;
}

com::String PeriodTable::heading(int period) const
{
    // This test comes first because a monthly table can hold a June too, which would otherwise get
    // a financial year's heading.
    if (count == Most)
        return com::String(com::monthAbbreviation(month[period]));
    // The stored year is the one the financial year ends in: 2024 gives "2023/24". The two-digit
    // part holds for years from 2000 to 2099.
    if (month[period] == 6)
        return com::String::formatted("%04d/%02d", year[period] - 1, year[period] - 2000);
    return com::String::formatted("%d", year[period]);
}

namespace {

// Boundaries from the first day on, a step of months apart; the month and year stored as given.
void fill(PeriodTable& table, int count, com::Calendar day, int months, int storedMonth, int yearAfter)
{
    table.count = count;
    // Runs one past the last period to store the boundary that closes it.
    for (int i = 0; i <= count; ++i) {
        table.day[i] = day.dayNumber();
        table.month[i] = storedMonth != 0 ? storedMonth : day.month;
        // With yearAfter 1, a financial year starting in July 2023 is stored as 2024, as heading
        // expects.
        table.year[i] = day.year + yearAfter;
        day.addMonths(months);
    }
}

}  // namespace

Periods periodsOfToday()
{
    com::Calendar today;
    today.setToday();
    Periods periods;
    com::Calendar first;
    first.setDayNumber(today.dayNumber());
    first.setDay(1);
    // The current month is left out until the 10th. On 10 May 2024 the table starts at 1 June
    // 2023, on 9 May at 1 May 2023. The day is set to 1 beforehand so that stepping by months
    // starts from a day every month has.
    first.addMonths(today.day > 9 ? -11 : -12);
    fill(periods.table[Months], PeriodTable::Most, first, 1, 0, 0);

    first.setDayNumber(today.dayNumber());
    first.setDay(1);
    first.setMonth(1);
    // The current year joins in from March: March 2024 gives 2020 to 2024, February 2024 gives
    // 2019 to 2023.
    first.setYear(today.year - 5 + (today.month > 2 ? 1 : 0));
    fill(periods.table[Years], 5, first, 12, 12, 0);

    // The call above worked on its own copy, so first is still on day 1. The new financial year
    // joins in from September: September 2024 ends with 2024/25, August 2024 with 2023/24.
    first.setMonth(7);
    first.setYear(today.year - 5 + (today.month > 8 ? 1 : 0));
    fill(periods.table[FinancialYears], 5, first, 12, 6, 1);

    // Either table can reach back further: in May 2024 the financial years start in July 2019 and
    // the years in January 2020, in February 2024 the years start first. The months start later
    // than both.
    periods.windowStart = std::min(periods.table[Years].day[0], periods.table[FinancialYears].day[0]);
    return periods;
}

namespace {

class Named : public fabrication::Query {
public:
    Named(framework::ModelOfTable* table, framework::ModelOfTableIdentifier* identifierColumn,
          framework::ModelOfTableString* nameColumn)
        : Query(table), identifier(*this, identifierColumn), name(*this, nameColumn), order(*this), _name(order, name)
    {}
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::Sort order;

private:
    fabrication::SortBy _name;
};

}  // namespace

// Reads the whole table in name order, which is also the order of the lines on the sheets.
Rows::Rows(framework::ModelOfTable* table, framework::ModelOfTableIdentifier* identifier,
           framework::ModelOfTableString* name)
{
    Named named(table, identifier, name);
    named.selectSorted(&named.order);
    fabrication::QueryClosing closing(named);
    while (named.fetch()) {
        Counts row;
        row.code = named.identifier.displayText();
        row.key = named.identity();
        row.name = named.name.displayText();
        // The index keeps positions, not pointers, because the vector may move its elements as it
        // grows. The size before the push is the new row's position.
        _index[row.key] = rows.size();
        rows.push_back(std::move(row));
    }
}

// Gives null for an identity that was not in the table when it was read. The pointer holds only
// while no rows are added.
Counts* Rows::find(std::int32_t identity)
{
    const auto found = _index.find(identity);
    return found == _index.end() ? nullptr : &rows[found->second];
}

// Adds one record to its row and to the total, for each kind of period. Dates are day numbers, and
// an end of 0 means that the record is still open.
void count(const Periods& periods, Counts& row, Counts& total, std::int32_t start, std::int32_t end, Block outcome)
{
    for (int kind = 0; kind < Kinds; ++kind) {
        const PeriodTable& table = periods.table[kind];
        const auto add = [&](Block block, int period) {
            for (Counts* each : {&row, &total}) {
                ++each->counts[block][kind][period];
                // The slot after the largest possible period holds the sum over the table.
                ++each->counts[block][kind][PeriodTable::Most];
            }
        };
        int a = table.periodOf(start);
        if (a >= 0)
            add(Commenced, a);
        else
            a = 0;
        int b = table.count - 1;
        // Without an end the record stays active through the last period. An end before the table
        // gives -1, below any a, so it is not active at all.
        if (end != 0) {
            b = table.periodOf(end);
            if (b >= 0 && outcome != Active)
                add(outcome, b);
        }
        if (b < a)
            continue;
        for (Counts* each : {&row, &total}) {
            for (int period = a; period <= b; ++period)
                ++each->counts[Active][kind][period];
            // Counted once however many periods it spans: active in periods 2 to 4 adds one to
            // each of the three and one to the total, so the total is not the sum of its columns.
            ++each->counts[Active][kind][PeriodTable::Most];
        }
    }
}

namespace {

void writeTable(excel::ExcelWriter& book, const Layout& layout, const PeriodTable& table, Kind kind, Block block,
                const Rows& rows)
{
    book.nextSubtitleRow();
    book.writeString(com::String(layout.tables[block]));
    book.nextHeadingRow();
    book.writeString(com::String(layout.code));
    book.setColumnWidth(11);
    book.writeString(com::String(layout.name));
    book.setColumnWidth(50);
    for (int period = 0; period < table.count; ++period) {
        book.writeHeadingCentred(table.heading(period));
        book.setColumnWidth(8);
    }
    book.writeHeadingCentred(com::String("Total"));
    book.setColumnWidth(8);
    const auto counts = [&](const Counts& row) {
        for (int period = 0; period < table.count; ++period)
            book.writeInteger(row.counts[block][kind][period]);
        book.writeIntegerHeading(row.total(block, kind));
    };
    for (const Counts& row : rows.rows) {
        // Lines with nothing in this block are left out, which does not change the totals.
        if (row.total(block, kind) <= 0)
            continue;
        book.newRow();
        book.writeString(row.code);
        book.writeString(row.name);
        counts(row);
    }
    book.nextHeadingRow();
    // Leaves the code column empty so that "Total:" stands under the names and the sums under
    // their periods.
    book.skipCell();
    book.writeHeadingRight(com::String("Total:"));
    counts(rows.total);
}

}  // namespace

file::Path writeWorkbook(const Layout& layout, const Periods& periods, const Rows& rows)
{
    file::Path path;
    framework::FrameworkApplication::singleton()->temporaryFilePath(path, com::String(layout.fileName));
    excel::ExcelWriter book;
    book.beginBook();
    // Indexed by kind, so the order has to follow the Kind values.
    const char* const sheets[Kinds] = {"per Month", "per Year", "per Financial Year"};
    for (int kind = 0; kind < Kinds; ++kind) {
        book.addSheet(com::String(sheets[kind]));
        book.nextTitleRow();
        // The title is a format string and must have one place for the sheet's name.
        book.writeString(com::String::formatted(layout.title, sheets[kind]));
        if (layout.variant != nullptr) {
            book.newRow();
            book.writeHeading(com::String(layout.variant));
        }
        book.newRow();
        for (int block = 0; block < Blocks; ++block)
            writeTable(book, layout, periods.table[kind], Kind(kind), Block(block), rows);
    }
    book.saveAs(path);
    return path;
}

}  // namespace statistics
