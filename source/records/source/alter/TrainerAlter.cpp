// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/TrainerAlter.h"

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

TrainerAlter::TrainerAlter()
    : Record(schema::table::Trainer),
      createdBy(*this, schema::column::Trainer_createdBy),
      email(*this, schema::column::Trainer_email),
      mobile(*this, schema::column::Trainer_mobile),
      modifiedBy(*this, schema::column::Trainer_modifiedBy),
      person(*this, schema::column::Trainer_person),
      phone(*this, schema::column::Trainer_phone),
      archived(*this, schema::table::Trainer)
{
}

TrainerAlter::~TrainerAlter() = default;
