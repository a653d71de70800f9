// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawEntryPermission.h"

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

RawEntryPermission::RawEntryPermission()
    : Record(schema::table::EntryPermission),
      add(*this, schema::column::EntryPermission_add),
      drop(*this, schema::column::EntryPermission_drop),
      edit(*this, schema::column::EntryPermission_edit),
      entry(*this, schema::column::EntryPermission_entry),
      role(*this, schema::column::EntryPermission_role),
      sequence(*this, schema::column::EntryPermission_sequence),
      view(*this, schema::column::EntryPermission_view)
{
}

RawEntryPermission::~RawEntryPermission() = default;
