// What the enrolment and module enrolment statistics workbooks share: the three kinds of period
// fixed by today's date (twelve months, five calendar years, five financial years), the counts of
// one course or module in each, and the workbook of three sheets of five tables that shows them.
//
// From the 10th of a month the months end with this one, before it with the last; from March the
// years end with this one; from September the financial years end with the one begun on 1 July
// of this year. On the stack of a report thread.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/comString.h"
#include "io/filePath.h"

namespace com {
class Progress;
}
namespace framework {
class ModelOfTable;
class ModelOfTableIdentifier;
class ModelOfTableString;
}  // namespace framework

namespace statistics {

// One kind of period: period i runs from boundary i up to, not including, boundary i + 1.
struct PeriodTable {
    static constexpr int Most = 12;
    int count = 0;
    std::int32_t day[Most + 1] = {};
    int month[Most + 1] = {};
    int year[Most + 1] = {};

    // The period of a day number, -1 for none (0 is a null date).
    int periodOf(std::int32_t dayNumber) const;
    com::String heading(int period) const;
};

enum Kind { Months, Years, FinancialYears, Kinds };

struct Periods {
    PeriodTable table[Kinds];
    // The earlier of the first year and the first financial year.
    std::int32_t windowStart = 0;
};
// The periods of today.
Periods periodsOfToday();

// The five tables, in the order they are written.
enum Block { Active, Commenced, Successful, Unsuccessful, Ended, Blocks };

// One course or module, or the total: a row a kind of period of each table, twelve counters and
// the row total.
struct Counts {
    std::int32_t counts[Blocks][Kinds][PeriodTable::Most + 1] = {};
    com::String code;
    std::int32_t key = 0;
    com::String name;

    std::int32_t& total(Block block, Kind kind) { return counts[block][kind][PeriodTable::Most]; }
    std::int32_t total(Block block, Kind kind) const { return counts[block][kind][PeriodTable::Most]; }
};

// The rows of a table of codes and names, sorted by name, and the total; a row is found by its
// identity.
class Rows {
public:
    Rows(framework::ModelOfTable* table, framework::ModelOfTableIdentifier* identifier,
         framework::ModelOfTableString* name);
    // The row of the identity; null for one not read.
    Counts* find(std::int32_t identity);

    std::vector<Counts> rows;
    Counts total;

private:
    std::map<std::int32_t, std::size_t> _index;
};

// Counts a start and end (day numbers, 0 for none) into every kind of period of the row and the
// total; the outcome is the table the end counts in, Active for none.
void count(const Periods& periods, Counts& row, Counts& total, std::int32_t start, std::int32_t end, Block outcome);

// How one workbook names its file, sheets' titles, tables and first two columns.
struct Layout {
    const char* fileName;
    // "... (%s)" of the sheet's name.
    const char* title;
    // A heading under each sheet's title; null for none.
    const char* variant;
    const char* tables[Blocks];
    const char* code;
    const char* name;
};
// The workbook saved into a new temporary folder; its path.
file::Path writeWorkbook(const Layout& layout, const Periods& periods, const Rows& rows);

}  // namespace statistics
