// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawContact.h"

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

RawContact::RawContact()
    : Record(schema::table::Contact),
      createdBy(*this, schema::column::Contact_createdBy),
      email(*this, schema::column::Contact_email),
      employer(*this, schema::column::Contact_employer),
      facsimile(*this, schema::column::Contact_facsimile),
      mobile(*this, schema::column::Contact_mobile),
      modifiedBy(*this, schema::column::Contact_modifiedBy),
      person(*this, schema::column::Contact_person),
      phone(*this, schema::column::Contact_phone),
      position(*this, schema::column::Contact_position),
      archived(*this, schema::table::Contact)
{
}

RawContact::~RawContact() = default;
