// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawEmailSettings.h"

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

RawEmailSettings::RawEmailSettings()
    : Record(schema::table::EmailSettings),
      domain(*this, schema::column::EmailSettings_domain),
      enabled(*this, schema::column::EmailSettings_enabled),
      keyValue(*this, schema::column::EmailSettings_key)
{
}

RawEmailSettings::~RawEmailSettings() = default;
