// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawDeliveryMethodQuery.h"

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

RawDeliveryMethodQuery::RawDeliveryMethodQuery()
    : Query(schema::table::DeliveryMethod),
      avetmiss7(*this, schema::column::DeliveryMethod_avetmiss7),
      external(*this, schema::column::DeliveryMethod_external),
      help(*this, schema::column::DeliveryMethod_help),
      internal(*this, schema::column::DeliveryMethod_internal),
      keyValue(*this, schema::column::DeliveryMethod_key),
      name(*this, schema::column::DeliveryMethod_name),
      predominant(*this, schema::column::DeliveryMethod_predominant),
      rapt7(*this, schema::column::DeliveryMethod_rapt7),
      raptPredominant(*this, schema::column::DeliveryMethod_raptPredominant),
      raptSupplementary1(*this, schema::column::DeliveryMethod_raptSupplementary1),
      raptSupplementary2(*this, schema::column::DeliveryMethod_raptSupplementary2),
      workplace(*this, schema::column::DeliveryMethod_workplace),
      archived(*this, schema::table::DeliveryMethod)
{
}

RawDeliveryMethodQuery::~RawDeliveryMethodQuery() = default;
