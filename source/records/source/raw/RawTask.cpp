// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawTask.h"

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

RawTask::RawTask()
    : Record(schema::table::Task),
      introductionDate(*this, schema::column::Task_introductionDate),
      name(*this, schema::column::Task_name),
      process(*this, schema::column::Task_process),
      archived(*this, schema::table::Task)
{
}

RawTask::~RawTask() = default;
