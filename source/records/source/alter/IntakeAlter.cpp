// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/IntakeAlter.h"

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

IntakeAlter::IntakeAlter()
    : Record(schema::table::Intake),
      course(*this, schema::column::Intake_course),
      courseTemplate(*this, schema::column::Intake_courseTemplate),
      deliveryLocation(*this, schema::column::Intake_deliveryLocation),
      finishDate(*this, schema::column::Intake_finishDate),
      group(*this, schema::column::Intake_group),
      identifier(*this, schema::column::Intake_identifier),
      name(*this, schema::column::Intake_name),
      slot(*this, schema::column::Intake_slot),
      startDate(*this, schema::column::Intake_startDate),
      studyMode(*this, schema::column::Intake_studyMode),
      summary(*this, schema::column::Intake_summary),
      archived(*this, schema::table::Intake)
{
}

IntakeAlter::~IntakeAlter() = default;
