// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/CourseTemplateBulkAlter.h"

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

CourseTemplateBulkAlter::CourseTemplateBulkAlter()
    : Record(schema::table::CourseTemplateBulk),
      assignTrainer(*this, schema::column::CourseTemplateBulk_assignTrainer),
      assignTrainerChange(*this, schema::column::CourseTemplateBulk_assignTrainerChange),
      proposedEndChange(*this, schema::column::CourseTemplateBulk_proposedEndChange),
      proposedEndCount(*this, schema::column::CourseTemplateBulk_proposedEndCount),
      proposedEndDate(*this, schema::column::CourseTemplateBulk_proposedEndDate),
      proposedEndType(*this, schema::column::CourseTemplateBulk_proposedEndType),
      proposedStartChange(*this, schema::column::CourseTemplateBulk_proposedStartChange),
      proposedStartCount(*this, schema::column::CourseTemplateBulk_proposedStartCount),
      proposedStartDate(*this, schema::column::CourseTemplateBulk_proposedStartDate),
      proposedStartType(*this, schema::column::CourseTemplateBulk_proposedStartType)
{
}

CourseTemplateBulkAlter::~CourseTemplateBulkAlter() = default;
