// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawXeroSettings.h"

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

RawXeroSettings::RawXeroSettings()
    : Record(schema::table::XeroSettings),
      customerKey(*this, schema::column::XeroSettings_customerKey),
      customerSecret(*this, schema::column::XeroSettings_customerSecret),
      enabled(*this, schema::column::XeroSettings_enabled)
{
}

RawXeroSettings::~RawXeroSettings() = default;
