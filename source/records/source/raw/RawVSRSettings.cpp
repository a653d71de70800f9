// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawVSRSettings.h"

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

RawVSRSettings::RawVSRSettings()
    : Record(schema::table::VSRSettings),
      dayDue(*this, schema::column::VSRSettings_dayDue),
      pass(*this, schema::column::VSRSettings_pass),
      user(*this, schema::column::VSRSettings_user)
{
}

RawVSRSettings::~RawVSRSettings() = default;
