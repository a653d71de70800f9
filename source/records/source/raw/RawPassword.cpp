// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawPassword.h"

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

RawPassword::RawPassword()
    : Record(schema::table::Password),
      change(*this, schema::column::Password_change),
      confirm(*this, schema::column::Password_confirm),
      isRequired(*this, schema::column::Password_isRequired),
      verify(*this, schema::column::Password_verify)
{
}

RawPassword::~RawPassword() = default;
