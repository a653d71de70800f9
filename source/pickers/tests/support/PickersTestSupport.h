// Helpers of the pickers' tests: an owner for a typed reference, a bare record over a table that
// refers to the table the reference leads to.
#pragma once

#include "RecordClassesTestSupport.h"

namespace pickerstest {

// A bare record that owns a reference to the table, through a column that no restriction ties to
// other values of its row.
struct PlainOwner {
    explicit PlainOwner(framework::ModelOfTable* table)
        : column(recordclassestest::referenceColumnTo(table, true)), record(column->table())
    {}
    framework::ModelOfTableRefer* column;
    fabrication::Record record;
};

}  // namespace pickerstest
