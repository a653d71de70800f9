// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawStatementOfAttendanceRule.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

// Maps a rule for statements of attendance onto the StatementOfAttendanceRule table. Its eight
// field names are the same as those of the attainment rule, but the column handles belong to a
// different table, so a value set in one kind of rule has no effect on the other. Code that
// handles both must pick the right class, as their shared base here is just Record.
RawStatementOfAttendanceRule::RawStatementOfAttendanceRule()
    : Record(schema::table::StatementOfAttendanceRule),
      brand(*this, schema::column::StatementOfAttendanceRule_brand),
      course(*this, schema::column::StatementOfAttendanceRule_course),
      isApprenticeship(*this, schema::column::StatementOfAttendanceRule_isApprenticeship),
      isDisclosed(*this, schema::column::StatementOfAttendanceRule_isDisclosed),
      report(*this, schema::column::StatementOfAttendanceRule_report),
      report2(*this, schema::column::StatementOfAttendanceRule_report2),
      report3(*this, schema::column::StatementOfAttendanceRule_report3),
      reportTo(*this, schema::column::StatementOfAttendanceRule_reportTo)
{
}

// No work is added here; the fields and then the base clean up after themselves.
RawStatementOfAttendanceRule::~RawStatementOfAttendanceRule() = default;
