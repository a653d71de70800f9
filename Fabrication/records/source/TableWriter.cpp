#include "records/TableWriter.h"

#include "records/Value.h"

namespace fabrication {

void TableWriter::value(Value& value) { text(value.displayText()); }

}  // namespace fabrication
