// The date cells of the grids that show one of several dates: the first set plain, else the
// next set greyed.
#pragma once

#include <initializer_list>

#include "entries/GridWriter.h"
#include "records/ScalarValues.h"

namespace bysheet {

// The grid's date cell: the first date, else the first of the others set, greyed; else empty.
void gridDate(fabrication::GridWriter& writer, fabrication::DateValue& first,
              std::initializer_list<fabrication::DateValue*> greyed);

}  // namespace bysheet
