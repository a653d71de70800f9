// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawDefaultEntryPermission.h"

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

RawDefaultEntryPermission::RawDefaultEntryPermission()
    : Record(schema::table::DefaultEntryPermission),
      add(*this, schema::column::DefaultEntryPermission_add),
      drop(*this, schema::column::DefaultEntryPermission_drop),
      edit(*this, schema::column::DefaultEntryPermission_edit),
      role(*this, schema::column::DefaultEntryPermission_role),
      sequence(*this, schema::column::DefaultEntryPermission_sequence),
      view(*this, schema::column::DefaultEntryPermission_view)
{
}

RawDefaultEntryPermission::~RawDefaultEntryPermission() = default;
