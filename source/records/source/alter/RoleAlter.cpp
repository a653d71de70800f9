// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/RoleAlter.h"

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

RoleAlter::Builtin::Builtin(RoleAlter& parent)
    : RecordExtend(parent, schema::column::RoleBuiltin_role),
      name(*this, schema::column::RoleBuiltin_name)
{
}

RoleAlter::Builtin::~Builtin() = default;

RoleAlter::Inherit::Inherit(RoleAlter& parent)
    : RecordChild(parent, schema::column::RoleInherit_role),
      inherit(record(), schema::column::RoleInherit_inherit)
{
}

RoleAlter::Inherit::~Inherit() = default;

RoleAlter::RoleAlter()
    : Record(schema::table::Role),
      builtin(*this),
      inherits(*this, [this] { return new Inherit(*this); }),
      name(*this, schema::column::Role_name),
      archived(*this, schema::table::Role)
{
}

RoleAlter::~RoleAlter() = default;
