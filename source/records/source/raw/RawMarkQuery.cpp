// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawMarkQuery.h"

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

RawMarkQuery::RawMarkQuery()
    : Query(schema::table::Mark),
      code(*this, schema::column::Mark_code),
      isSuccess(*this, schema::column::Mark_isSuccess),
      name(*this, schema::column::Mark_name),
      outcome(*this, schema::column::Mark_outcome),
      type(*this, schema::column::Mark_type),
      archived(*this, schema::table::Mark)
{
}

RawMarkQuery::~RawMarkQuery() = default;
