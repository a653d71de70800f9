// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/ModuleRefresherAlter.h"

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

ModuleRefresherAlter::Include::Include(ModuleRefresherAlter& parent)
    : RecordChild(parent, schema::column::ModuleRefresherInclude_refresher),
      include(record(), schema::column::ModuleRefresherInclude_include),
      isOptional(record(), schema::column::ModuleRefresherInclude_isOptional)
{
}

ModuleRefresherAlter::Include::~Include() = default;

ModuleRefresherAlter::ModuleRefresherAlter()
    : Record(schema::table::ModuleRefresher),
      includes(*this, [this] { return new Include(*this); }),
      module(*this, schema::column::ModuleRefresher_module),
      refreshCount(*this, schema::column::ModuleRefresher_refreshCount),
      refreshType(*this, schema::column::ModuleRefresher_refreshType),
      shortName(*this, schema::column::ModuleRefresher_shortName),
      supersededBy(*this, schema::column::ModuleRefresher_supersededBy),
      archived(*this, schema::table::ModuleRefresher)
{
}

ModuleRefresherAlter::~ModuleRefresherAlter() = default;
