// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/SessionAlter.h"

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

SessionAlter::SessionAlter()
    : Record(schema::table::Session),
      heartbeat(*this, schema::column::Session_heartbeat),
      start(*this, schema::column::Session_start),
      user(*this, schema::column::Session_user)
{
}

SessionAlter::~SessionAlter() = default;
