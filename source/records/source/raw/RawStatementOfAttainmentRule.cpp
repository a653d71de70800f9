// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawStatementOfAttainmentRule.h"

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

// Binds a rule for statements of attainment to its own table, with eight fields and no child
// records. The brand, course, isApprenticeship and isDisclosed fields sit beside the report fields
// in the same row, but no matching of rules is done here. The three report fields are fixed
// columns and not a list, so a fourth would need a new column.
RawStatementOfAttainmentRule::RawStatementOfAttainmentRule()
    : Record(schema::table::StatementOfAttainmentRule),
      brand(*this, schema::column::StatementOfAttainmentRule_brand),
      course(*this, schema::column::StatementOfAttainmentRule_course),
      isApprenticeship(*this, schema::column::StatementOfAttainmentRule_isApprenticeship),
      isDisclosed(*this, schema::column::StatementOfAttainmentRule_isDisclosed),
      report(*this, schema::column::StatementOfAttainmentRule_report),
      report2(*this, schema::column::StatementOfAttainmentRule_report2),
      report3(*this, schema::column::StatementOfAttainmentRule_report3),
      reportTo(*this, schema::column::StatementOfAttainmentRule_reportTo)
{
}

// Destroys the eight fields in reverse order of declaration and then the Record base.
RawStatementOfAttainmentRule::~RawStatementOfAttainmentRule() = default;
