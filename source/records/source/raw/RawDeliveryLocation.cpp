// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawDeliveryLocation.h"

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

RawDeliveryLocation::RawDeliveryLocation()
    : Record(schema::table::DeliveryLocation),
      isEmployer(this),
      address(*this, schema::column::DeliveryLocation_address),
      identifier(*this, schema::column::DeliveryLocation_identifier),
      name(*this, schema::column::DeliveryLocation_name),
      summary(*this, schema::column::DeliveryLocation_summary),
      archived(*this, schema::table::DeliveryLocation)
{
}

RawDeliveryLocation::~RawDeliveryLocation() = default;

RawDeliveryLocation::IsEmployer::IsEmployer(RawDeliveryLocation* owner)
    : RecordExtend(owner, schema::column::DeliveryLocationIsEmployer_deliveryLocation),
      employer(*this, schema::column::DeliveryLocationIsEmployer_employer)
{
}

RawDeliveryLocation::IsEmployer::~IsEmployer() = default;
