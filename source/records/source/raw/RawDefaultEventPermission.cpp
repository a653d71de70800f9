// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawDefaultEventPermission.h"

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

RawDefaultEventPermission::RawDefaultEventPermission()
    : Record(schema::table::DefaultEventPermission),
      add(*this, schema::column::DefaultEventPermission_add),
      drop(*this, schema::column::DefaultEventPermission_drop),
      edit(*this, schema::column::DefaultEventPermission_edit),
      role(*this, schema::column::DefaultEventPermission_role),
      sequence(*this, schema::column::DefaultEventPermission_sequence),
      view(*this, schema::column::DefaultEventPermission_view)
{
}

RawDefaultEventPermission::~RawDefaultEventPermission() = default;
