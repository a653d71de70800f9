// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawRole.h"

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

// Binds a role to the Role table and shows both ways of attaching further tables. The builtin
// extension is a direct member built with the role, whereas Inherit children are made by a factory
// when it is called. The archived member takes the table handle instead of a column handle.
RawRole::RawRole()
    : Record(schema::table::Role),
      builtin(this),
      inherit(*this, [this] { return new Inherit(this); }),
      name(*this, schema::column::Role_name),
      archived(*this, schema::table::Role)
{
}

RawRole::~RawRole() = default;

// Its name is bound to RoleBuiltin_name and is separate from the role's own name, which is bound
// to Role_name.
RawRole::Builtin::Builtin(RawRole* owner)
    : RecordExtend(owner, schema::column::RoleBuiltin_role),
      name(*this, schema::column::RoleBuiltin_name)
{
}

RawRole::Builtin::~Builtin() = default;

// RoleInherit_role holds the owning role, and RoleInherit_inherit is the field for the other side
// of the link; swapping them would reverse the inheritance.
RawRole::Inherit::Inherit(RawRole* owner)
    : RecordChild(owner, schema::column::RoleInherit_role),
      inherit(record(), schema::column::RoleInherit_inherit)
{
}

RawRole::Inherit::~Inherit() = default;
