// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawEventPermission.h"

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

RawEventPermission::RawEventPermission()
    : Record(schema::table::EventPermission),
      add(*this, schema::column::EventPermission_add),
      drop(*this, schema::column::EventPermission_drop),
      edit(*this, schema::column::EventPermission_edit),
      event(*this, schema::column::EventPermission_event),
      role(*this, schema::column::EventPermission_role),
      sequence(*this, schema::column::EventPermission_sequence),
      view(*this, schema::column::EventPermission_view)
{
}

RawEventPermission::~RawEventPermission() = default;
