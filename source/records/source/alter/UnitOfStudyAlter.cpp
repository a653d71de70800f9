// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/UnitOfStudyAlter.h"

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

UnitOfStudyAlter::UnitOfStudyAlter()
    : Record(schema::table::UnitOfStudy),
      eftsl(*this, schema::column::UnitOfStudy_eftsl),
      fieldOfEducation(*this, schema::column::UnitOfStudy_fieldOfEducation),
      identifier(*this, schema::column::UnitOfStudy_identifier),
      name(*this, schema::column::UnitOfStudy_name),
      summary(*this, schema::column::UnitOfStudy_summary),
      tuitionFee(*this, schema::column::UnitOfStudy_tuitionFee),
      tuitionFeeSubsidised(*this, schema::column::UnitOfStudy_tuitionFeeSubsidised),
      archived(*this, schema::table::UnitOfStudy)
{
}

UnitOfStudyAlter::~UnitOfStudyAlter() = default;
