// The command a record selects with when it is given none: the application's database.
#pragma once

#include "odbc/odbcCommand.h"
#include "query/ApplicationDatabase.h"

namespace fabrication {

inline odbc::Command* applicationQueryCommand() { return framework::ApplicationDatabase::queryCommand(); }

}  // namespace fabrication
