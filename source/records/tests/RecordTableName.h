// The table a record reads and writes, by its name in the schema.
#pragma once

#include <string>

#include "RecordClassesTestSupport.h"
#include "records/Record.h"

namespace recordtablename {

inline std::string tableOf(const fabrication::Record& record)
{
    return recordclassestest::text(record.model()->name()->text());
}

}  // namespace recordtablename
