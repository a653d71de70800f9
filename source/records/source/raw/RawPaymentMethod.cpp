// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawPaymentMethod.h"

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

RawPaymentMethod::RawPaymentMethod()
    : Record(schema::table::PaymentMethod),
      name(*this, schema::column::PaymentMethod_name),
      archived(*this, schema::table::PaymentMethod)
{
}

RawPaymentMethod::~RawPaymentMethod() = default;
