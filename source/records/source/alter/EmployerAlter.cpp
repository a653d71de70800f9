// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/EmployerAlter.h"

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

EmployerAlter::EmployerAlter()
    : Record(schema::table::Employer),
      address(*this, schema::column::Employer_address),
      email(*this, schema::column::Employer_email),
      facsimile(*this, schema::column::Employer_facsimile),
      group(*this, schema::column::Employer_group),
      mailingAddress(*this, schema::column::Employer_mailingAddress),
      mailingAsAbove(*this, schema::column::Employer_mailingAsAbove),
      name(*this, schema::column::Employer_name),
      phone(*this, schema::column::Employer_phone),
      primaryContact(*this, schema::column::Employer_primaryContact),
      useAsDeliveryLocation(*this, schema::column::Employer_useAsDeliveryLocation),
      archived(*this, schema::table::Employer)
{
}

EmployerAlter::~EmployerAlter() = default;
