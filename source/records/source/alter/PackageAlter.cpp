// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/PackageAlter.h"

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

PackageAlter::PackageAlter()
    : Record(schema::table::Package),
      identifier(*this, schema::column::Package_identifier),
      name(*this, schema::column::Package_name),
      summary(*this, schema::column::Package_summary),
      archived(*this, schema::table::Package)
{
}

PackageAlter::~PackageAlter() = default;
