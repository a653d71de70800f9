// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/IntakeGroupAlter.h"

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

IntakeGroupAlter::Course::Course(IntakeGroupAlter& parent)
    : RecordChild(parent, schema::column::Intake_group),
      course(record(), schema::column::Intake_course),
      courseTemplate(record(), schema::column::Intake_courseTemplate),
      deliveryLocation(record(), schema::column::Intake_deliveryLocation),
      finishDate(record(), schema::column::Intake_finishDate),
      identifier(record(), schema::column::Intake_identifier),
      name(record(), schema::column::Intake_name),
      slot(record(), schema::column::Intake_slot),
      startDate(record(), schema::column::Intake_startDate),
      studyMode(record(), schema::column::Intake_studyMode),
      summary(record(), schema::column::Intake_summary)
{
}

IntakeGroupAlter::Course::~Course() = default;

IntakeGroupAlter::IntakeGroupAlter()
    : Record(schema::table::IntakeGroup),
      courses(*this, [this] { return new Course(*this); }),
      finishDate(*this, schema::column::IntakeGroup_finishDate),
      identifier(*this, schema::column::IntakeGroup_identifier),
      name(*this, schema::column::IntakeGroup_name),
      startDate(*this, schema::column::IntakeGroup_startDate),
      summary(*this, schema::column::IntakeGroup_summary),
      archived(*this, schema::table::IntakeGroup)
{
}

IntakeGroupAlter::~IntakeGroupAlter() = default;
