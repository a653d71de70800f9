// What the condition kinds share while they write: the text of a name and a value's column.
#pragma once

#include "AtomText.h"
#include "core/comString.h"
#include "records/Value.h"

namespace fabrication::wherewriting {

using atomtext::text;

// "[alias].[column]" of a value.
inline void appendColumn(com::String& out, const Value& value)
{
    out.appendFormat("[%s].[%s]", text(value.tableAlias()), text(value.name()));
}

}  // namespace fabrication::wherewriting
