// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/ModuleEventBulkAlter.h"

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

ModuleEventBulkAlter::ModuleEventBulkAlter()
    : Record(schema::table::ModuleEventBulk),
      assignTrainer(*this, schema::column::ModuleEventBulk_assignTrainer),
      assignTrainerChange(*this, schema::column::ModuleEventBulk_assignTrainerChange),
      attended(*this, schema::column::ModuleEventBulk_attended),
      attendedChange(*this, schema::column::ModuleEventBulk_attendedChange),
      attendedHours(*this, schema::column::ModuleEventBulk_attendedHours),
      hours(*this, schema::column::ModuleEventBulk_hours),
      hoursChange(*this, schema::column::ModuleEventBulk_hoursChange),
      mark(*this, schema::column::ModuleEventBulk_mark),
      markChange(*this, schema::column::ModuleEventBulk_markChange),
      proposedEndChange(*this, schema::column::ModuleEventBulk_proposedEndChange),
      proposedEndCount(*this, schema::column::ModuleEventBulk_proposedEndCount),
      proposedEndDate(*this, schema::column::ModuleEventBulk_proposedEndDate),
      proposedEndType(*this, schema::column::ModuleEventBulk_proposedEndType),
      proposedStartChange(*this, schema::column::ModuleEventBulk_proposedStartChange),
      proposedStartCount(*this, schema::column::ModuleEventBulk_proposedStartCount),
      proposedStartDate(*this, schema::column::ModuleEventBulk_proposedStartDate),
      proposedStartType(*this, schema::column::ModuleEventBulk_proposedStartType),
      resourceFee(*this, schema::column::ModuleEventBulk_resourceFee),
      resourceFeeChange(*this, schema::column::ModuleEventBulk_resourceFeeChange),
      tuitionFee(*this, schema::column::ModuleEventBulk_tuitionFee),
      tuitionFeeChange(*this, schema::column::ModuleEventBulk_tuitionFeeChange)
{
}

ModuleEventBulkAlter::~ModuleEventBulkAlter() = default;
