// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawImportStandIn.h"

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

RawImportStandIn::RawImportStandIn()
    : Record(schema::table::ImportStandIn),
      natField(*this, schema::column::ImportStandIn_natField),
      natFile(*this, schema::column::ImportStandIn_natFile),
      record(*this, schema::column::ImportStandIn_record),
      source(*this, schema::column::ImportStandIn_source),
      stored(*this, schema::column::ImportStandIn_stored),
      type(*this, schema::column::ImportStandIn_type),
      written(*this, schema::column::ImportStandIn_written)
{
}

RawImportStandIn::~RawImportStandIn() = default;
