// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/FeaturePermissionAlter.h"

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

FeaturePermissionAlter::FeaturePermissionAlter()
    : Record(schema::table::FeaturePermission),
      execute(*this, schema::column::FeaturePermission_execute),
      feature(*this, schema::column::FeaturePermission_feature),
      role(*this, schema::column::FeaturePermission_role),
      sequence(*this, schema::column::FeaturePermission_sequence)
{
}

FeaturePermissionAlter::~FeaturePermissionAlter() = default;
