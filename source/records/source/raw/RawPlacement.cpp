// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawPlacement.h"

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

RawPlacement::RawPlacement()
    : Record(schema::table::Placement),
      at(*this, schema::column::Placement_at),
      commencementDate(*this, schema::column::Placement_commencementDate),
      completionDate(*this, schema::column::Placement_completionDate),
      enrolment(*this, schema::column::Placement_enrolment)
{
}

RawPlacement::~RawPlacement() = default;
