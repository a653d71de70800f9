// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawUser.h"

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

// Binds a login account to the User table. The person and role are columns of the account, so an
// account has one field for each and no list of roles. The archived member is built from the table
// handle, where its neighbours take a column handle.
RawUser::RawUser()
    : Record(schema::table::User),
      login(*this, schema::column::User_login),
      pass(*this, schema::column::User_pass),
      person(*this, schema::column::User_person),
      role(*this, schema::column::User_role),
      summary(*this, schema::column::User_summary),
      type(*this, schema::column::User_type),
      archived(*this, schema::table::User)
{
}

// Defaulted, with no account logic in this class.
RawUser::~RawUser() = default;
