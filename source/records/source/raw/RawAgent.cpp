// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawAgent.h"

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

RawAgent::RawAgent()
    : Record(schema::table::Agent),
      address(*this, schema::column::Agent_address),
      commission(*this, schema::column::Agent_commission),
      email(*this, schema::column::Agent_email),
      group(*this, schema::column::Agent_group),
      mailingAddress(*this, schema::column::Agent_mailingAddress),
      mailingAsAbove(*this, schema::column::Agent_mailingAsAbove),
      name(*this, schema::column::Agent_name),
      overseasAddress(*this, schema::column::Agent_overseasAddress),
      phone(*this, schema::column::Agent_phone),
      archived(*this, schema::table::Agent)
{
}

RawAgent::~RawAgent() = default;
