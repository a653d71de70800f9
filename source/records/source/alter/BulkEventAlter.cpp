// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/BulkEventAlter.h"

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

BulkEventAlter::BulkEventAlter()
    : Record(schema::table::BulkEvent),
      comment(*this, schema::column::BulkEvent_comment),
      createdBy(*this, schema::column::BulkEvent_createdBy),
      date(*this, schema::column::BulkEvent_date),
      intake(*this, schema::column::BulkEvent_intake),
      intakeGroup(*this, schema::column::BulkEvent_intakeGroup),
      modifiedBy(*this, schema::column::BulkEvent_modifiedBy),
      moduleType(*this, schema::column::BulkEvent_moduleType),
      proposedEndCount(*this, schema::column::BulkEvent_proposedEndCount),
      proposedEndDate(*this, schema::column::BulkEvent_proposedEndDate),
      proposedEndType(*this, schema::column::BulkEvent_proposedEndType),
      subject(*this, schema::column::BulkEvent_subject),
      trainer(*this, schema::column::BulkEvent_trainer),
      type(*this, schema::column::BulkEvent_type)
{
}

BulkEventAlter::~BulkEventAlter() = default;
