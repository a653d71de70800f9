// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawUnitOfStudyHasModule.h"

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

RawUnitOfStudyHasModule::RawUnitOfStudyHasModule()
    : Record(schema::table::UnitOfStudyHasModule),
      module(*this, schema::column::UnitOfStudyHasModule_module),
      unitOfStudy(*this, schema::column::UnitOfStudyHasModule_unitOfStudy)
{
}

RawUnitOfStudyHasModule::~RawUnitOfStudyHasModule() = default;
