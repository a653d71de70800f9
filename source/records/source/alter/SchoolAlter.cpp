// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/SchoolAlter.h"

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

SchoolAlter::SchoolAlter()
    : Record(schema::table::School),
      address(*this, schema::column::School_address),
      email(*this, schema::column::School_email),
      facsimile(*this, schema::column::School_facsimile),
      mailingAddress(*this, schema::column::School_mailingAddress),
      mailingAsAbove(*this, schema::column::School_mailingAsAbove),
      name(*this, schema::column::School_name),
      phone(*this, schema::column::School_phone),
      type(*this, schema::column::School_type),
      waSchoolNumber(*this, schema::column::School_waSchoolNumber),
      archived(*this, schema::table::School)
{
}

SchoolAlter::~SchoolAlter() = default;
