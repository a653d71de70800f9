// A save or a delete the server refused by a key, told in the words of the schema. A save refused
// by a unique key is told in the words of the value the key holds. The
// refusal (e::Duplicate) names the key as database creation named its index (the table, "_" and
// the key's name, kept within the server's length of names); a key of one column is the value's
// own, so a page can say at that value's entry which other row holds what was typed, as it does
// for a code found taken before the save (CodeTaken). Nothing here checks before a save: the
// server's key compares as it compares (MariaDB's collation without case and trailing blanks,
// PostgreSQL byte for byte), and the row found after the refusal is the one it compared equal.
#pragma once

#include <cstdint>

#include "core/comString.h"

namespace odbc {
class Command;
}

namespace e {
class Duplicate;
}

namespace framework {
class ModelOfTableField;
}

namespace fabrication {

class Value;

// Whether the refusal names the unique key that holds the value's column alone, on a server of the
// kind (odbc's dbms kinds). MySQL 8 writes the key after its table and a dot; both forms are read.
bool refusedByKeyOf(const e::Duplicate& refused, const Value& value, std::int32_t dbmsKind);

// The text another row holds in the value's column where the server finds it equal to the value,
// read on the command (outside the refused transaction); empty when no other row does.
com::String heldByAnotherRow(odbc::Command& command, const Value& value);

// The reference whose foreign key the server named (a refused delete's holder: database creation
// names a table's key on its column "Table__column", kept within the server's length of names);
// null for a name of no reference of the current schema.
framework::ModelOfTableField* referenceOfKey(const com::String& constraint, std::int32_t dbmsKind);

}  // namespace fabrication
