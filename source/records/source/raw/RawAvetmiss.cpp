// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawAvetmiss.h"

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

RawAvetmiss::RawAvetmiss()
    : Record(schema::table::Avetmiss),
      exported(*this, schema::column::Avetmiss_exported),
      isDraft(*this, schema::column::Avetmiss_isDraft),
      lineCounts(*this, schema::column::Avetmiss_lineCounts),
      release(*this, schema::column::Avetmiss_release),
      reportTo(*this, schema::column::Avetmiss_reportTo),
      system(*this, schema::column::Avetmiss_system),
      year(*this, schema::column::Avetmiss_year),
      zip(*this, schema::column::Avetmiss_zip),
      zipSize(*this, schema::column::Avetmiss_zipSize)
{
}

RawAvetmiss::~RawAvetmiss() = default;
