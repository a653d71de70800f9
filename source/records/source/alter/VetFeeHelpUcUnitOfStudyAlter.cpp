// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/VetFeeHelpUcUnitOfStudyAlter.h"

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

VetFeeHelpUcUnitOfStudyAlter::VetFeeHelpUcUnitOfStudyAlter()
    : Record(schema::table::VetFeeHelpUcUnitOfStudy),
      mark(*this, schema::column::VetFeeHelpUcUnitOfStudy_mark),
      previous(*this, schema::column::VetFeeHelpUcUnitOfStudy_previous),
      submission(*this, schema::column::VetFeeHelpUcUnitOfStudy_submission),
      unitOfStudy(*this, schema::column::VetFeeHelpUcUnitOfStudy_unitOfStudy)
{
}

VetFeeHelpUcUnitOfStudyAlter::~VetFeeHelpUcUnitOfStudyAlter() = default;
